#pragma once

#include "engine/render/Camera.h"
#include "support/EngineTest.h"

// A Jumblo scene in miniature: its camera with the drag controller, and whatever a test adds.
class JumbloTest : public EngineTest {
 protected:
  void LoadGame(std::string_view objects) {
    LoadYaml(
        fmt::format("- name: Camera\n"
                    "  tag: MainCamera\n"
                    "  position: [0, 0, -10]\n"
                    "  components: [Camera: {{size: 5}}, ColliderRaycaster, EventSystem,"
                    " Jumblo.DragController]\n"
                    "{}",
                    objects));
    Step();
  }

  // Pixels from the bottom left.
  static Vec2 ScreenOf(Vec3 world) { return Camera::Main()->WorldToScreen(world); }
  static Vec2 ScreenOf(std::string_view path) { return ScreenOf(Get(path).Position()); }
  static Vec3 World(Vec2 screen) { return Camera::Main()->ScreenToPlane(screen); }
};
