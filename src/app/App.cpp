#include "app/App.h"

#include <fcntl.h>
#include <sys/file.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "bookplayer/Player.h"
#include "bookplayer/PlayerTest.h"
#include "bookplayer/host/FolderHost.h"
#include "engine/Engine.h"
#include "engine/base/io/FileReplacement.h"
#include "engine/delivery/Catalogs.h"
#include "engine/device/Clipboard.h"
#include "engine/device/Device.h"
#include "engine/device/Links.h"
#include "engine/device/Phone.h"
#include "engine/input/Input.h"
#include "shell/services/scenes/GlobalSceneManager.h"

namespace app {
namespace {

using Clock = std::chrono::steady_clock;
using Duration = std::chrono::duration<double>;

constexpr int StartScene = 0;
constexpr float LongestPausedSleep = 1;

Path UsersDataFolder() {
  if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data) return Path(data) / "zolt";
  if (const char* home = std::getenv("HOME")) return Path(home) / ".local/share/zolt";
  throw std::runtime_error("There is no home folder; name one for the app's data with --data-dir");
}

void AddContent(const Options& options) {
  const LaunchInfo& launch = Application::Launch();
  std::string builtVersion = LaunchInfo().version;
  bool alone = !options.scene.empty();
  Assets::SetCacheFolder(Device::PackFolder());
  Delivery::AddMainCatalog(launch.installFolder / "content", builtVersion,
                           alone ? Assets::Holds::AllPacks : Assets::Holds::ShippedPacks);
  if (Path fixtures = launch.installFolder / "fixtures"; alone && exists(fixtures)) {
    Assets::AddFolder(fixtures, builtVersion, Assets::Holds::AllPacks);
  }
  // A scene played alone leads by its own pack's aliases, where a fixture and a game share them.
  if (alone) {
    if (auto scene = Assets::Find("scene", options.scene))
      Assets::PreferAliasesOf(scene->pack->name);
  }
}

// Two copies on one folder would each rewrite the stores from their own copy, and the last to save
// would undo the other's changes. The lock ends with the process, however it ends.
void LockDataFolder(const Path& folder) {
  static FileDescriptor lock;
  std::error_code ignored;
  std::filesystem::create_directories(folder, ignored);
  Path file = folder / "lock";
  lock = FileDescriptor(open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600));
  // A folder that cannot hold the lock is read-only, and a second copy can do no harm there.
  if (!lock) {
    Log::Warning("Zolt cannot write to {} ({}). It plays from what it has, and saves nothing",
                 folder.string(), std::generic_category().message(errno));
    return;
  }
  if (flock(lock.Get(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
    throw std::runtime_error(fmt::format(
        "Another copy of Zolt is using {}. Close it first, or name another folder with --data-dir",
        folder.string()));
  }
}

// A scene opened alone goes on to others as it would after the app's start, through the shell's
// loader, which a start scene would have made; it is there before the scene, as it would be, with
// its loading screen hidden. A scene that makes a loader of its own keeps that one.
Ref<SceneObject> MakeLoaderForSceneAlone() {
  Ref<SceneObject> loader = Instantiate("SceneLoader", {});
  if (GlobalSceneManager::Instance) GlobalSceneManager::Instance->ToggleLoadingScreen(false);
  return loader;
}

void KeepOneLoader(const Ref<SceneObject>& loader) {
  Ref<GlobalSceneManager> current = GlobalSceneManager::Instance;
  if (loader && current && &current->Object() != &*loader) loader->Destroy();
}

SceneLoad LoadFirstScene(const Options& options) {
  if (!options.book.empty() || options.bookTest) {
    return Scenes::Load(BookPlayer::Player::SceneName);
  }
  return options.scene.empty() ? Scenes::Load(StartScene) : Scenes::Load(options.scene);
}

}  // namespace

// The service is started first, so that it loads while the window opens.
std::optional<backend::LocalService> App::PrepareLaunch(const Options& options) {
  LaunchInfo& launch = Application::Launch();
  launch.installFolder = std::filesystem::canonical("/proc/self/exe").parent_path();
  launch.ownsDataFolder = !options.dataFolder.empty();
  launch.dataFolder = launch.ownsDataFolder ? absolute(options.dataFolder) : UsersDataFolder();
  launch.driven = options.drive;
  LockDataFolder(launch.dataFolder);
  // What a write cut short by a crash left behind. No other copy can be writing now.
  FileReplacement::RemoveLeftovers(launch.dataFolder);
  if (!options.appVersion.empty()) launch.version = options.appVersion;
  if (!options.server.empty()) return std::nullopt;
  return std::make_optional<backend::LocalService>(
      launch.installFolder / "zolt-service", launch.dataFolder / "service",
      launch.installFolder / "content", launch.installFolder / "site");
}

App::App(const Options& options)
    : _service(PrepareLaunch(options)),
      _window({.title = Application::Launch().productName,
               .size = options.size,
               .fullscreen = options.fullscreen,
               .headless = options.headless}),
      _graphics(_window) {
  Application::Launch().server = _service ? _service->Address() : options.server;
  Network::ServerTls() = options.serverTls;
  Links::LaunchAddress() = options.link;
  Device::Info().graphicsDevice = _graphics.DeviceName();
  Clipboard::Connect(std::bind_front(&Window::ClipboardText, &_window),
                     std::bind_front(&Window::SetClipboardText, &_window));
  if (options.seed) Random::Seed(*options.seed);
  Phone::LaunchShortcut() = options.shortcut;
  if (!options.headless && !options.drive) _audio.emplace();
  Screen::Resize(_window.Size(), _window.Dpi());
  AddContent(options);
  Ref<SceneObject> loader = options.scene.empty() ? nullptr : MakeLoaderForSceneAlone();
  _firstLoad = LoadFirstScene(options);
  Frame(Time::FrameSeconds, Drawing::None);
  _firstLoad.Completion().Result();
  KeepOneLoader(loader);
  if (!options.book.empty()) BookPlayer::FolderHost::Play(options.book, StartScene);
  if (options.bookTest) BookPlayer::PlayerTest::Open(Application::Launch().installFolder / "books");
}

void App::Run() {
  Clock::time_point last = Clock::now(), due = last;
  while (HandleWindowEvents(), !Application::IsQuitRequested()) {
    if (Application::IsPaused()) {
      _window.WaitForEvent(LongestPausedSleep);
      continue;
    }
    // Frames that are on time count exactly one period, so that sleeping's jitter is not seen.
    auto period = std::chrono::round<Clock::duration>(Duration(1.0 / Application::FrameRate()));
    if (Clock::time_point now = Clock::now(); now > due + period / 2) due = now;
    Frame(Duration(due - std::exchange(last, due)).count(), Drawing::Shown);
    std::this_thread::sleep_until(due += period);
  }
}

App::FrameCost App::Frame(double realSeconds, Drawing drawing) {
  FrameCost cost;
  if (_service) _service->KeepRunning();
  _pausedSeconds += realSeconds;
  if (Application::IsPaused()) return cost;

  Clock::time_point start = Clock::now();
  _loop.Simulate(std::exchange(_pausedSeconds, 0));
  Clock::time_point drawStart = Clock::now();
  if (drawing != Drawing::None) {
    cost.drawCalls = _graphics.DrawFrame().drawCalls;
    if (drawing == Drawing::Measured) _graphics.Finish();
    _window.Swap();
  }
  Duration drawTime = Clock::now() - drawStart;
  _loop.Finish();
  cost.totalSeconds = Duration(Clock::now() - start).count();
  cost.logicSeconds = cost.totalSeconds - drawTime.count();
  return cost;
}

void App::SetPaused(bool paused) {
  if (paused == Application::IsPaused()) return;
  if (paused) {
    Input::CancelTouches();
    _loop.SetFocused(false);
    _loop.SetPaused(true);
  } else {
    _loop.SetPaused(false);
    _loop.SetFocused(true);
  }
}

void App::HandleWindowEvents() {
  while (auto event = _window.Poll()) Handle(*event);
  _window.KeepScreenAwake(Device::KeepsScreenAwake() && !Application::IsPaused());
}

void App::Handle(const WindowEvent& event) {
  if (auto* minimize = std::get_if<MinimizeEvent>(&event)) {
    SetPaused(minimize->minimized);
  } else if (auto* focus = std::get_if<FocusEvent>(&event)) {
    _loop.SetFocused(focus->focused);
  } else if (auto* resize = std::get_if<ResizeEvent>(&event)) {
    Screen::Resize(resize->size, _window.Dpi());
  } else if (std::holds_alternative<CloseEvent>(event)) {
    Application::Quit();
  } else if (!Application::IsPaused()) {
    Input::Queue(event);
  }
}

}  // namespace app
