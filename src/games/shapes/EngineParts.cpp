#include "engine/assets/Assets.h"
#include "engine/canvas/graphics/Text.h"
#include "engine/device/Device.h"
#include "engine/localization/Localization.h"
#include "games/shapes/Config.h"
#include "kit/gamebase/GameBase.h"

namespace Shapes {

// Runs, one an operation, the parts of the game's small engine that the game itself leaves unused
// for now, each through the kernel's own services, and tells how each went on its label.
class EngineParts : public Component {
 public:
  // A text of the pack's table, in the app's language or else in English.
  void ShowText() {
    GameBase::Localization texts;
    texts.Path = _textsPath;
    bool loaded = texts.Load(engine::Localization::CurrentLanguageCode()) || texts.Load("en");
    Tell(loaded ? texts.Get(_textId) : "The texts could not be read");
  }
  // Three steps, the second after a pause, then the end.
  void RunQueue() {
    auto* routines = GameBase::IoC::Resolve<GameBase::RoutineManager>();
    if (!routines) return Tell("No routines");
    Tell("Queue: 1");
    routines->StartQueue()
        .AddAction(Later("Queue: 2"))
        .AddAction(_pauseSeconds, Later("Queue: 3"))
        .OnDone(Later("Queue: done"));
  }
  // Two waits one after the other, then the end.
  void RunAsyncQueue() {
    auto* routines = GameBase::IoC::Resolve<GameBase::RoutineManager>();
    if (!routines) return Tell("No routines");
    // The queue lives as long as its run, which the kernel's routines hold.
    auto queue = std::make_shared<GameBase::AsyncQueue>(routines);
    for (const char* step : {"Async queue: 1", "Async queue: 2"}) {
      queue->Add(GameBase::RoutineManager::WaitAction(_pauseSeconds, Later(step)));
    }
    queue->Start([queue, done = Later("Async queue: done")] { done(); });
  }
  // The three level files from the app's server into a folder of their own, one after another.
  void DownloadFiles() {
    auto* downloads = GameBase::IoC::Resolve<GameBase::DownloadManager>();
    auto* config = GameBase::IoC::Resolve<Config>();
    if (!downloads || !config) return Tell("No downloads");
    _downloadQueue = std::make_unique<GameBase::DownloadQueue>(downloads);
    std::string folder = (Device::DataFolder() / "parts").generic_string();
    for (const std::string* page :
         {&config->ColorGameUrl, &config->SizeGameUrl, &config->NameGameUrl}) {
      std::string name = Path(*page).filename().generic_string();
      _downloadQueue->Add(Config::AddressOf(*page), GameBase::PathEx::Combine(folder, name));
    }
    _downloadQueue->DoneEvent.Add(this, [this](GameBase::DownloadQueue& queue) {
      Tell(queue.IsFail() ? "Download failed" : "Downloaded");
    });
    if (!_downloadQueue->Download()) Tell("Download failed");
  }
  // This scene's own pack, opened again as a bundle.
  void LoadBundle() {
    auto* bundles = GameBase::IoC::Resolve<GameBase::AssetBundleManager>();
    std::optional<Path> file;
    for (const auto& pack : Assets::Packs()) {
      if (pack->name == _packName) file = Assets::FileOf(*pack);
    }
    if (!bundles || !file) return Tell("No pack to load");
    std::string path = file->generic_string();
    bundles->LoadedEvent.RemoveAllOf(this);
    bundles->LoadedEvent.Add(this, [this, path](GameBase::AssetBundleManager& manager) {
      Tell(manager.Get(path) ? "Bundle loaded" : "Bundle failed");
    });
    if (!bundles->Load(path)) Tell(bundles->Get(path) ? "Bundle loaded already" : "Bundle busy");
  }

 private:
  // The kernel's routines outlive this scene: a step that comes after it says nothing.
  std::function<void()> Later(std::string text) {
    return [self = Ref<EngineParts>(this), text] {
      if (self) self->Tell(text);
    };
  }
  void Tell(const std::string& text) {
    Log::Info("{}", text);
    if (_label) _label->SetText(text);
  }

  Ref<Text> _label;
  std::string _textsPath, _textId, _packName;
  float _pauseSeconds = 0.5f;
  std::unique_ptr<GameBase::DownloadQueue> _downloadQueue;

  ENGINE_COMPONENT(EngineParts, Component, Fields(_label, _textsPath, _textId, _packName),
                   Operations(ShowText, RunQueue, RunAsyncQueue, DownloadFiles, LoadBundle));
};

}  // namespace Shapes
