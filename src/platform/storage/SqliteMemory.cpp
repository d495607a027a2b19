#include "platform/storage/SqliteMemory.h"

#include <sqlite3.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <new>

namespace gy {

namespace {

// Blocks are powers of two from 16 bytes to 128 KiB, each behind a header that remembers its class; bigger
// requests (SQLite makes none on this path) go straight to the heap. Freed blocks wait in their class's list
// for the next request, so the lists hold at most what SQLite ever had in use at once.
constexpr int kClasses = 14;
constexpr std::size_t kSmallest = 16;
constexpr int kUnpooled = kClasses;

struct alignas(16) Header {
    int sizeClass;
    std::size_t size;  // what the block can hold
};
struct FreeBlock {
    FreeBlock* next;
};

std::mutex mutex;  // SQLite may call from any thread that uses it
std::array<FreeBlock*, kClasses> freeBlocks{};

int ClassOf(std::size_t size) {
    int sizeClass = 0;
    for (std::size_t capacity = kSmallest; capacity < size && sizeClass < kClasses; capacity *= 2) ++sizeClass;
    return sizeClass;
}
std::size_t CapacityOf(int sizeClass) { return kSmallest << sizeClass; }

Header* HeaderOf(void* block) { return static_cast<Header*>(block) - 1; }

void* Allocate(int bytes) {
    if (bytes <= 0) return nullptr;
    const auto size = static_cast<std::size_t>(bytes);
    const int sizeClass = ClassOf(size);
    if (sizeClass < kClasses) {
        std::lock_guard lock(mutex);
        if (FreeBlock* block = freeBlocks[static_cast<std::size_t>(sizeClass)]) {
            freeBlocks[static_cast<std::size_t>(sizeClass)] = block->next;
            return block;
        }
    }
    const std::size_t capacity = sizeClass < kClasses ? CapacityOf(sizeClass) : size;
    auto* header = static_cast<Header*>(std::malloc(sizeof(Header) + capacity));
    if (!header) return nullptr;
    *header = Header{sizeClass < kClasses ? sizeClass : kUnpooled, capacity};
    return header + 1;
}

void Free(void* block) {
    if (!block) return;
    Header* header = HeaderOf(block);
    if (header->sizeClass == kUnpooled) {
        std::free(header);
        return;
    }
    std::lock_guard lock(mutex);
    FreeBlock*& head = freeBlocks[static_cast<std::size_t>(header->sizeClass)];
    head = new (block) FreeBlock{head};
}

int Size(void* block) { return block ? static_cast<int>(HeaderOf(block)->size) : 0; }

void* Reallocate(void* block, int bytes) {
    if (!block) return Allocate(bytes);
    if (bytes <= Size(block)) return block;
    void* grown = Allocate(bytes);
    if (!grown) return nullptr;
    std::memcpy(grown, block, static_cast<std::size_t>(Size(block)));
    Free(block);
    return grown;
}

int Roundup(int bytes) {
    const int sizeClass = ClassOf(static_cast<std::size_t>(std::max(bytes, 1)));
    return sizeClass < kClasses ? static_cast<int>(CapacityOf(sizeClass)) : bytes;
}

int Init(void*) { return SQLITE_OK; }
void Shutdown(void*) {}

const sqlite3_mem_methods kMethods{Allocate, Free, Reallocate, Size, Roundup, Init, Shutdown, nullptr};

}  // namespace

void UseRecyclingSqliteMemory() {
    [[maybe_unused]] static const int refusedIfLate = sqlite3_config(SQLITE_CONFIG_MALLOC, &kMethods);
}

}  // namespace gy
