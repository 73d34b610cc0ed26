// How triangles combine with what is already on the target.
#pragma once

#include "engine/describe/Describe.h"

namespace engine {

enum class BlendMode { Alpha, Additive, Multiply, Screen, Erase, Opaque };

// `Test` hides what lies behind depth that was written; `Write` also hides what comes later.
enum class DepthMode { Off, Test, Write };

enum class StencilTest { Always, Equal, NotEqual };
enum class StencilWrite { Keep, Replace, Increment, Decrement };

// Every pixel has a stencil value, which is 0 when a camera begins.
struct StencilState {
  int reference = 0;
  StencilTest test = StencilTest::Always;
  // Done where the test passes.
  StencilWrite write = StencilWrite::Keep;

  bool IsUsed() const { return test != StencilTest::Always || write != StencilWrite::Keep; }
  bool operator==(const StencilState&) const = default;

  ENGINE_RECORD(StencilState, Fields(reference, test, write));
};

}  // namespace engine
