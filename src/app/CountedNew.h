#pragma once

#include <cstdint>

namespace app {

// What C++ code holds of the heap through `new`, in bytes as the allocator sized its blocks: the
// app's objects, containers, pictures and sounds. The C allocations of libraries are not in it,
// above all the graphics driver's storage of textures, which the software rasteriser keeps for a
// while after they are deleted, for as long as a frame it may reuse still names them. So it tells
// what the app itself holds, the same from run to run. Zero under the address sanitizer, which
// counts the heap itself.
int64_t HeldThroughNew();

}  // namespace app
