#pragma once

#include "engine/audio/Audio.h"
#include "engine/render/view/Camera.h"
#include "games/jumblo/scene/SceneController.h"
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

  // Loads the game and starts it as its scene does: the controller at that path takes its pieces,
  // then plays. The names of the sounds started from then on gather in `sounds`.
  void PlayGame(std::string_view objects, std::string_view controller) {
    LoadGame(objects);
    Audio::Started().Add(this, [this](const AudioClip& clip) { sounds.push_back(clip.Name()); });
    auto& game = Get<Jumblo::SceneController>(controller);
    game.TakeComponentProperties();
    game.PlayScene();
  }

  // Fingers 0 and 1 press at their starts and move together to their ends, and stay down there.
  void CarryTwo(Vec2 from0, Vec2 to0, Vec2 from1, Vec2 to1) {
    Press(from0, 0);
    Press(from1, 1);
    for (int step = 1; step <= 10; ++step) {
      MoveFinger(Lerp(from0, to0, step / 10.f), 0);
      MoveFinger(Lerp(from1, to1, step / 10.f), 1);
    }
  }

  void TearDown() override { Audio::Started().RemoveAllOf(this); }

  // Pixels from the bottom left.
  static Vec2 ScreenOf(Vec3 world) { return Camera::Main()->WorldToScreen(world); }
  static Vec2 ScreenOf(std::string_view path) { return ScreenOf(Get(path).Position()); }
  static Vec3 World(Vec2 screen) { return Camera::Main()->ScreenToPlane(screen); }

  std::vector<std::string> sounds;
};
