#pragma once

#include <cstddef>

namespace gy {

// Memory for objects that play makes and drops many times a second (routine frames, tween drivers): blocks
// are recycled by size class (64-byte steps up to 4 KiB) instead of going back to the heap, so once the
// first of each size has been made, making more allocates nothing. A class keeps at most the most blocks
// that were ever in use at once; bigger requests go to the heap. Main thread only; pass Free the size that
// was asked of Allocate.
namespace recycled_blocks {

void* Allocate(std::size_t size);
void Free(void* block, std::size_t size);

}  // namespace recycled_blocks
}  // namespace gy
