#include <malloc.h>

#include <csignal>
#include <iostream>

#include "app/App.h"
#include "app/Driver.h"
#include "engine/Engine.h"

int main(int argc, char** argv) try {
  auto parsed = app::Options::Parse(argc, argv);
  if (int* status = std::get_if<int>(&parsed)) return *status;
  const auto& options = std::get<app::Options>(parsed);

  // A peer that hangs up is an error of that one write.
  std::signal(SIGPIPE, SIG_IGN);
  // Left alone, the allocator raises this limit and then keeps what unpacked pictures have used.
  mallopt(M_MMAP_THRESHOLD, 2 << 20);
  // The software rasteriser takes some 2 MB from the top of the heap for its frames and frees it.
  // Given back to the system at once, it was faulted in again by the next frames, which made each
  // draw call in the menu cost the main thread 50 us instead of 10.
  mallopt(M_TRIM_THRESHOLD, 3 << 20);

  if (!options.drive) {
    app::App(options).Run();
    return 0;
  }
  app::Driver(options).Serve(std::cin, std::cout);
  return CaughtErrorCount() == 0 ? 0 : 1;
} catch (const std::exception& error) {
  fmt::print(stderr, "zolt: {}\n", error.what());
  return 2;
}
