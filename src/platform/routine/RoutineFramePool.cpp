#include <array>
#include <exception>
#include <new>
#include <vector>

#include "platform/core/Log.h"
#include "platform/routine/Routine.h"

namespace gy {

namespace {
// Routine frames are recycled by size class (64-byte steps up to 2 KiB), so a game that keeps starting the
// same routines stops touching the heap once warm.
constexpr std::size_t kClassSize = 64;
constexpr std::size_t kClasses = 32;
struct FramePool {
    std::array<std::vector<void*>, kClasses> lists;
    ~FramePool() {
        for (auto& list : lists) {
            for (void* block : list) ::operator delete(block);
        }
    }
};
std::array<std::vector<void*>, kClasses>& FreeLists() {
    static FramePool pool;
    return pool.lists;
}
std::size_t ClassOf(std::size_t size) { return (size + kClassSize - 1) / kClassSize; }
}  // namespace

void* Routine::promise_type::operator new(std::size_t size) {
    std::size_t cls = ClassOf(size);
    if (cls < kClasses) {
        auto& list = FreeLists()[cls];
        if (!list.empty()) {
            void* block = list.back();
            list.pop_back();
            return block;
        }
        return ::operator new(cls * kClassSize);
    }
    return ::operator new(size);
}

void Routine::promise_type::operator delete(void* block, std::size_t size) {
    std::size_t cls = ClassOf(size);
    if (cls < kClasses) {
        FreeLists()[cls].push_back(block);
        return;
    }
    ::operator delete(block);
}

void Routine::promise_type::unhandled_exception() {
    try {
        std::rethrow_exception(std::current_exception());
    } catch (const std::exception& e) {
        Log::Error("A routine ended with an exception: {}", e.what());
    } catch (...) {
        Log::Error("A routine ended with an unknown exception");
    }
}

}  // namespace gy
