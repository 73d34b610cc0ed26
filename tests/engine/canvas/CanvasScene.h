#pragma once

#include "engine/canvas/RectTransform.h"
#include "support/EngineTest.h"

// A scene with an event system and a screen canvas, whose units are pixels, around `children`.
inline std::string OnCanvas(std::string_view children) {
  return fmt::format("- name: Canvas\n  components: [Canvas, EventSystem]\n  children:{}",
                     ReplaceAll(children, "\n", "\n    "));
}

inline Rect WorldRect(SceneObject& object) {
  auto corners = RectTransform::On(object)->WorldCorners();
  return Rect::FromCorners(corners[0], corners[2]);
}

inline Vec4 Numbers(const Rect& rect) { return {rect.x, rect.y, rect.width, rect.height}; }

inline auto IsRect(float x, float y, float width, float height) {
  return testing::ResultOf(Numbers, IsNear(Vec4(x, y, width, height), 0.02f));
}
