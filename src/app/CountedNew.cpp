#include "app/CountedNew.h"

#include <malloc.h>

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

std::atomic<int64_t> held{0};

}  // namespace

namespace app {

int64_t HeldThroughNew() { return held.load(std::memory_order_relaxed); }

}  // namespace app

#if !__has_feature(address_sanitizer)

// The rest of the family (arrays, sizes, no-throw) comes to these two; the aligned forms go to the
// allocator directly and are not counted, coming and going alike.
void* operator new(std::size_t size) {
  for (;;) {
    if (void* block = std::malloc(size ? size : 1)) {
      held.fetch_add(static_cast<int64_t>(malloc_usable_size(block)), std::memory_order_relaxed);
      return block;
    }
    std::new_handler handler = std::get_new_handler();
    if (!handler) throw std::bad_alloc();
    handler();
  }
}

void operator delete(void* block) noexcept {
  if (!block) return;
  held.fetch_sub(static_cast<int64_t>(malloc_usable_size(block)), std::memory_order_relaxed);
  std::free(block);
}

void operator delete(void* block, std::size_t) noexcept { operator delete(block); }

#endif
