/*
 * Serves drivers from recycled_blocks; the virtual destructor makes delete receive the derived
 * driver's real size.
 */
#include "platform/tween/TweenDriver.h"

#include "platform/core/RecycledBlocks.h"

namespace gy {

void* TweenDriver::operator new(std::size_t size) { return recycled_blocks::Allocate(size); }

void TweenDriver::operator delete(void* block, std::size_t size) { recycled_blocks::Free(block, size); }

}  // namespace gy
