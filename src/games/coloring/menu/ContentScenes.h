// The game runs in one scene and swaps its screens, the menu and the picture, in and out of it.
// A request names the screen's template; parts of the new screen that need time register a wait,
// and the screen is handed over once they are all ready.
#pragma once

#include "core/signals/Bus.h"
#include "engine/delivery/Delivery.h"
#include "kit/filters/Filters.h"

namespace Coloring {

struct LoadChannel : VezodOdod::SimpleIoC::Modules::Signals::BaseChannel {
  struct LoadContentSignal : VezodOdod::SimpleIoC::Modules::Signals::ASignal<TemplateKey> {};
  struct LoadPreviousContentSceneSignal : VezodOdod::SimpleIoC::Modules::Signals::ASignal<> {};
  struct AddTaskToWait : VezodOdod::SimpleIoC::Modules::Signals::ASignal<Task<>> {};
  struct CancelLoading : VezodOdod::SimpleIoC::Modules::Signals::ASignal<> {};
  struct AssetsLoadWaitSignal : VezodOdod::SimpleIoC::Modules::Signals::ASignal<> {};
  struct CompleteLoading : VezodOdod::SimpleIoC::Modules::Signals::ASignal<> {};
};

// Switches the menu's tiles off (false) and on again (true); only scenes send and hear it.
struct MenuChannel : VezodOdod::SimpleIoC::Modules::Signals::BaseChannel {
  struct ToggleButtonCollider : VezodOdod::SimpleIoC::Modules::Signals::ASignal<bool> {};
};

static_assert(VezodOdod::SimpleIoC::Modules::Signals::Bus::Declare<
              LoadChannel, LoadChannel::CompleteLoading, LoadChannel::CancelLoading, MenuChannel,
              MenuChannel::ToggleButtonCollider>());

struct ITaskWaiter {
  virtual ~ITaskWaiter() = default;
  virtual Task<> WaitCompletion() = 0;
};

// Waits a while, then for the waits that the new screen's parts registered.
class TaskOperationHolder : public Component, public ITaskWaiter {
 public:
  Task<> WaitCompletion() override;
  void Add(Task<> task) { _tasks.push_back(std::move(task)); }

 private:
  void OnEnable() override;
  void OnDisable() override;

  float _delay = 0;
  std::vector<Task<>> _tasks;

  ENGINE_COMPONENT(TaskOperationHolder, Component, Fields((_delay, AtLeast(0))));
};

// A part that is ready only once told so.
class LoadStatusTaskHolder : public Component {
 public:
  void AddTask();
  void SetLoadStatus(bool loaded) { _isLoaded = loaded; }

 private:
  Task<> UntilLoaded();

  bool _isLoaded = false;

  ENGINE_COMPONENT(LoadStatusTaskHolder, Component, Operations(AddTask, SetLoadStatus));
};

// Shows a wait sign while the waits of a new screen run: raises its begin event, awaits them, then
// raises its complete event. A second request meanwhile is refused with a warning.
class TaskAwaitVisualization : public Component {
 public:
  void WaitTasks();

 private:
  void OnEnable() override;
  void OnDisable() override;
  Task<> WaitTasksAsync();

  Ref<kit::DefaultFilter> _isLoading;
  Ref<ITaskWaiter> _taskWaiter;
  Event<> _beginLoading, _completeLoading;

  ENGINE_COMPONENT(TaskAwaitVisualization, Component,
                   Fields(_isLoading, _taskWaiter, _beginLoading, _completeLoading),
                   Operations(WaitTasks));
};

class LoadContentScene : public Component {
 public:
  // Refused, with a warning, while a load runs.
  void Load(TemplateKey reference);
  // The screen before this one; nothing before a second load.
  void LoadPrevious();
  void CancelLoading();

 private:
  void OnEnable() override;
  void OnDisable() override;
  // The screen goes with the game.
  void OnDestroy() override;
  Task<> LoadAsync(TemplateKey reference, CancellationToken token);

  Ref<ITaskWaiter> _taskWaiter;
  Ref<kit::DefaultFilter> _isLoading;
  Event<> _beginLoading;
  Event<Ref<SceneObject>> _completeLoading;
  Delivery::InstanceHandle _operationHandle;
  TemplateKey _previousReference, _currentAssetReference;
  // Where a screen that cannot be made leads instead.
  TemplateKey _fallbackReference;
  std::optional<CancellationSource> _cancelLoading;

  ENGINE_COMPONENT(LoadContentScene, Component,
                   Fields(_taskWaiter, _isLoading, _beginLoading, _completeLoading,
                          _fallbackReference),
                   Operations(Load, LoadPrevious, CancelLoading));
};

// Asks for a screen, and tells the web app that the child moves on.
class AssetReferenceDispatcher : public Component {
 public:
  void Dispatch();

  bool blocker = false;

 private:
  void OnDestroy() override { _placement.Cancel(); }

  TemplateKey _assetReference;
  CancellationSource _placement;

  ENGINE_COMPONENT(AssetReferenceDispatcher, Component, Fields(_assetReference, blocker),
                   Operations(Dispatch));
};

}  // namespace Coloring
