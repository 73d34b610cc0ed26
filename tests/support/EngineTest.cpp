/*
 * Runs the engine inside the test on a clock of 60 frames a second that moves only through Step.
 * Loading, waiting and finger input all come down to stepping frames, so a test decides exactly
 * how much app time passes. Log lines are gathered along the way, and caught errors are kept apart
 * until a test takes them or the destructor fails the test over them.
 */
#include "support/EngineTest.h"

#include <thread>

#include "engine/input/Input.h"

namespace {

constexpr double FrameSeconds = 1.0 / 60;

// Rounds to whole frames: 9.9 s are 594.
int FramesIn(float seconds) { return RoundToInt(seconds * 60); }

}  // namespace

Path BuildFolder() {
  // The running program lies one folder below the build folder, so its path loses two parts: the
  // file name and that folder.
  return std::filesystem::canonical("/proc/self/exe").parent_path().parent_path();
}

EngineTest::EngineTest() {
  // Drops lines that were logged before this test, so that they are not counted as its own.
  Log::TakeLines();
  Start();
}

EngineTest::~EngineTest() {
  // The engine goes first, so that errors logged while it shuts down are still found by the check
  // below.
  _loop.reset();
  EXPECT_THAT(TakeCaughtErrors(), testing::IsEmpty());
}

void EngineTest::Start() {
  _loop.emplace();
  // The same seed at every start, also after Restart, makes random choices repeat from run to run.
  Random::Seed(1);
  Application::Launch() = {.installFolder = BuildFolder(),
                           .dataFolder = DataFolder(),
                           .ownsDataFolder = true,
                           .driven = true};
  Application::LogWritten().Add(this, &EngineTest::Record);
}

// The data folder, the gathered log and the errors not yet taken all outlast the restart.
void EngineTest::Restart() {
  _loop.reset();
  Start();
}

void EngineTest::UseBuiltContent() {
  for (const char* folder : {"content", "fixtures"}) {
    Assets::AddFolder(BuildFolder() / folder, LaunchInfo().version, Assets::Holds::AllPacks);
  }
}

void EngineTest::LoadYaml(std::string_view yaml, std::string name) {
  auto document = std::make_shared<SceneDocument>();
  document->objects = Json::ParseYaml(yaml);
  document->SetName(std::move(name));
  Finish(Scenes::Load(document));
}

void EngineTest::LoadScene(std::string_view key) {
  // Folders are added only while no pack is known, so a test may load several scenes or add the
  // content itself.
  if (Assets::Packs().empty()) UseBuiltContent();
  Finish(Scenes::Load(key));
}

void EngineTest::Finish(const SceneLoad& load) { Await(load.Completion()); }

void EngineTest::Step(int frames) {
  while (frames-- > 0) _loop->Step(FrameSeconds);
}

void EngineTest::RunFor(float seconds) { Step(FramesIn(seconds)); }

// The condition is checked before the first step, so one that already holds costs no frame. A
// limit of 1 s allows 60 steps. Running out marks the test as failed but does not throw, so the
// caller goes on.
bool EngineTest::RunUntil(const std::function<bool()>& condition, float seconds) {
  for (int frames = FramesIn(seconds); !condition(); --frames) {
    if (frames == 0) {
      ADD_FAILURE() << "Still waiting after " << seconds << " s";
      return false;
    }
    // While work is pending, waits for its news for at most 1/60 s of real time before each step.
    // Otherwise the frames would be used up long before a worker could finish.
    if (BackgroundWork::IsPending()) {
      BackgroundWork::WaitForNews(std::chrono::steady_clock::now() +
                                  std::chrono::round<std::chrono::steady_clock::duration>(
                                      std::chrono::duration<double>(FrameSeconds)));
    }
    Step();
  }
  return true;
}

// The first part of the path may name a root or anything below one; the rest is looked up from
// there. If the rest is not found, the search goes on with the next root, so equal names under
// different roots do not hide each other.
SceneObject& EngineTest::Get(std::string_view path) {
  path.remove_prefix(path.starts_with('/'));
  size_t slash = path.find('/');
  std::string_view first = path.substr(0, slash);
  for (const Ref<SceneObject>& root : Scenes::Roots()) {
    Ref<SceneObject> found = root->Name() == first ? root : root->FindDescendant(first);
    if (found && slash != path.npos) found = found->Find(path.substr(slash + 1));
    if (found) return *found;
  }
  throw std::out_of_range(fmt::format("There is no object '{}'", path));
}

bool EngineTest::Exists(std::string_view name) {
  return std::ranges::any_of(Scenes::Roots(), [&](const Ref<SceneObject>& root) {
    return root->Name() == name || root->FindDescendant(name);
  });
}

void EngineTest::Press(Vec2 position, int finger) {
  Input::Queue(FingerEvent{FingerEvent::Action::Down, finger, position});
  Step();
}

void EngineTest::MoveFinger(Vec2 position, int finger) {
  Input::Queue(FingerEvent{FingerEvent::Action::Move, finger, position});
  Step();
}

void EngineTest::Release(Vec2 position, int finger) {
  Input::Queue(FingerEvent{FingerEvent::Action::Up, finger, position});
  Step();
}

void EngineTest::Tap(Vec2 position) {
  Press(position);
  Release(position);
}

// 0.4 s give 24 moves, the last of them exactly on the target, plus a frame each for press and
// release. Even a drag of no length makes one move, so the finger reaches the target before it
// lifts.
void EngineTest::Drag(Vec2 from, Vec2 to, float seconds) {
  Press(from);
  int frames = std::max(FramesIn(seconds), 1);
  for (int frame = 1; frame <= frames; ++frame) MoveFinger(Lerp(from, to, float(frame) / frames));
  Release(to);
}

void EngineTest::PressBack() {
  Input::Queue(KeyEvent{Key::Back, true});
  Input::Queue(KeyEvent{Key::Back, false});
  Step(2);
}

void EngineTest::Record(const Log::Line& line) {
  _log += line.text + "\n";
  if (line.level == Log::Level::Exception) _caught.push_back(line.text);
}

std::string EngineTest::LogText() {
  for (const Log::Line& line : Log::TakeLines()) Record(line);
  return _log;
}

std::vector<std::string> EngineTest::TakeCaughtErrors() {
  // Called for its effect: it records lines still waiting in the log, so that errors among them
  // are not missed.
  LogText();
  return std::exchange(_caught, {});
}
