#include "platform/tween/TweenDriver.h"

#include <array>
#include <new>

namespace gy {

namespace {

constexpr std::size_t kSizeStep = 32;
constexpr std::size_t kLargestPooled = 512;  // bigger drivers (none so far) use the heap as usual

// Freed blocks of each size class, linked through their first bytes. Main thread only, as tweens are; the
// blocks are kept for the next driver of that size, so the pool never holds more than the most drivers that
// were ever alive at once.
struct FreeBlock {
    FreeBlock* next;
};
std::array<FreeBlock*, kLargestPooled / kSizeStep> freeBlocks{};

std::size_t SizeClass(std::size_t size) { return (size + kSizeStep - 1) / kSizeStep - 1; }

}  // namespace

void* TweenDriver::operator new(std::size_t size) {
    if (size > kLargestPooled) return ::operator new(size);
    FreeBlock*& head = freeBlocks[SizeClass(size)];
    if (!head) return ::operator new((SizeClass(size) + 1) * kSizeStep);
    FreeBlock* block = head;
    head = block->next;
    return block;
}

void TweenDriver::operator delete(void* block, std::size_t size) {
    if (!block) return;
    if (size > kLargestPooled) {
        ::operator delete(block);
        return;
    }
    FreeBlock*& head = freeBlocks[SizeClass(size)];
    head = new (block) FreeBlock{head};
}

}  // namespace gy
