#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Engine.h"
#include "engine/scene/FrameLoop.h"

// Base of tests that run the engine in their own process, without a window, on a clock that moves
// only when told to. Each gets an empty data folder, and fails if the engine catches an error that
// the test does not take.
class EngineTest : public testing::Test, public Owner {
 protected:
  EngineTest();
  ~EngineTest() override;

  // Shuts the engine down and starts it anew on the same data folder.
  void Restart();
  // Makes every pack of the app, and the fixture packs of tests/fixtures, loadable.
  void UseBuiltContent();

  // Loads a scene that is written in place, and runs its first frame.
  void LoadYaml(std::string_view yaml, std::string name = "Test");
  // Loads a scene of the built content, and runs its first frame.
  void LoadScene(std::string_view key);

  void Step(int frames = 1);
  void RunFor(float seconds);
  // Steps until the condition holds, and fails the test after `seconds` of app time. Time does not
  // race ahead of a worker or a request.
  bool RunUntil(const std::function<bool()>& condition, float seconds = 60);
  template <class T>
  T Await(Task<T> task, float seconds = 60) {
    RunUntil([&] { return task.IsDone(); }, seconds);
    return task.Result();
  }

  // The object of that name or path, active or not, or its component. Throws when there is none.
  static SceneObject& Get(std::string_view path);
  template <class T>
  static T& Get(std::string_view path) {
    return *Get(path).GetComponent<T>();
  }

  // Whether an object of that name stands anywhere in the loaded scenes, active or not.
  static bool Exists(std::string_view name);

  // Each takes a frame or more. Positions are pixels from the bottom left.
  void Press(Vec2 position, int finger = 0);
  void MoveFinger(Vec2 position, int finger = 0);
  void Release(Vec2 position, int finger = 0);
  void Tap(Vec2 position);
  void Drag(Vec2 from, Vec2 to, float seconds = 0.3f);
  void PressBack();

  // All that has been logged, a line each.
  std::string LogText();
  // The errors that the engine has caught since the last call.
  std::vector<std::string> TakeCaughtErrors();

  FrameLoop& Loop() { return *_loop; }
  const Path& DataFolder() const { return _data.Location(); }

 private:
  void Start();
  void Record(const Log::Line& line);
  void Finish(const SceneLoad& load);

  TemporaryFolder _data;
  std::optional<FrameLoop> _loop;
  std::string _log;
  std::vector<std::string> _caught;
};

// The build folder, with the programs and their content.
Path BuildFolder();

MATCHER_P2(IsNear, expected, tolerance, "") { return glm::distance(arg, expected) <= tolerance; }
auto IsNear(auto expected) { return IsNear(expected, 1e-3f); }

namespace glm {

template <int N, class T>
void PrintTo(const vec<N, T>& vector, std::ostream* out) {
  for (int i = 0; i < N; ++i) *out << (i ? ", " : "(") << vector[i];
  *out << ")";
}

}  // namespace glm
