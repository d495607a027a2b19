#pragma once

namespace gy {

// Hands SQLite a memory allocator that keeps the blocks it frees for its next requests of that size, so a
// write made in the middle of play (each one opens and drops a pager's worth of structures) asks the heap
// for nothing once the first few writes have run. Process-wide: call it before the first connection opens;
// once SQLite has started the call changes nothing. Safe to call more than once.
void UseRecyclingSqliteMemory();

}  // namespace gy
