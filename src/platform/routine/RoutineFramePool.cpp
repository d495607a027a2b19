/*
 * Takes coroutine frames from recycled_blocks and hands them back with their size, and logs an
 * exception that escapes a routine's body.
 */
#include <exception>

#include "platform/core/Log.h"
#include "platform/core/RecycledBlocks.h"
#include "platform/routine/Routine.h"

namespace gy {

void* Routine::promise_type::operator new(std::size_t size) { return recycled_blocks::Allocate(size); }

void Routine::promise_type::operator delete(void* block, std::size_t size) { recycled_blocks::Free(block, size); }

void Routine::promise_type::unhandled_exception() {
    // Rethrown only to learn its type. Returning normally takes the coroutine to its final
    // suspend, where Resume finds it done and frees it.
    try {
        std::rethrow_exception(std::current_exception());
    } catch (const std::exception& e) {
        Log::Error("A routine ended with an exception: {}", e.what());
    } catch (...) {
        Log::Error("A routine ended with an unknown exception");
    }
}

}  // namespace gy
