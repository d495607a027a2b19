#include "platform/core/RecycledBlocks.h"

#include <array>
#include <new>
#include <utility>

namespace gy::recycled_blocks {

namespace {

constexpr std::size_t kClassSize = 64;
constexpr std::size_t kClasses = 64;

// Freed blocks of each class, linked through their first bytes, so keeping one allocates nothing.
struct FreeBlock {
    FreeBlock* next;
};
struct FreeLists {
    std::array<FreeBlock*, kClasses> heads{};
    // Handed back at exit, so leak checkers see a clean heap.
    ~FreeLists() {
        for (FreeBlock*& head : heads) {
            while (head) ::operator delete(std::exchange(head, head->next));
        }
    }
};
FreeLists& Lists() {
    static FreeLists lists;
    return lists;
}

// Class c holds blocks of (c + 1) × 64 bytes.
std::size_t ClassOf(std::size_t size) { return size == 0 ? 0 : (size - 1) / kClassSize; }

}  // namespace

void* Allocate(std::size_t size) {
    const std::size_t sizeClass = ClassOf(size);
    if (sizeClass >= kClasses) return ::operator new(size);
    FreeBlock*& head = Lists().heads[sizeClass];
    if (!head) return ::operator new((sizeClass + 1) * kClassSize);
    return std::exchange(head, head->next);
}

void Free(void* block, std::size_t size) {
    if (!block) return;
    const std::size_t sizeClass = ClassOf(size);
    if (sizeClass >= kClasses) {
        ::operator delete(block);
        return;
    }
    FreeBlock*& head = Lists().heads[sizeClass];
    head = new (block) FreeBlock{head};
}

}  // namespace gy::recycled_blocks
