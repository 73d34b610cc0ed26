#pragma once

#include <cstddef>

namespace engine {

// Splits work that has to be done within a frame between the calling thread and a few others kept
// for it. The work must be short and stand on its own: it touches no scene, owner or other
// main-thread state but what the caller hands each part, allocates nothing, and does not throw.
//
//   Parallel::ForEachPart(pieces.size(), [&](size_t part) { Draw(pieces[part]); });
class Parallel {
 public:
  // How many parts run at once at most: the calling thread and the team's.
  static size_t Width();

  // Lets the core's other thread run while this one waits a moment for another core.
  static void Pause() {
#if defined(__x86_64__) || defined(__i386__)
    __builtin_ia32_pause();
#elif defined(__aarch64__)
    asm volatile("yield");
#endif
  }

  // Calls `work(part)` for every part below `parts`, on this thread and the team's, and returns
  // once all have returned. From one thread at a time.
  template <class Work>
  static void ForEachPart(size_t parts, Work&& work) {
    Run(parts, [](void* context, size_t part) { (*static_cast<Work*>(context))(part); }, &work);
  }

 private:
  static void Run(size_t parts, void (*call)(void*, size_t), void* context);
};

}  // namespace engine
