/*
 * Swaps the game's screens and holds back the hand-over until the new one is ready.
 * LoadContentSignal reaches LoadContentScene, which releases the old instance, makes the new one,
 * switches it on and awaits its task waiter. TaskOperationHolder, one such waiter, gathers tasks
 * from AddTaskToWait while enabled, so it must be enabled before a part sends one. The _isLoading
 * filter turns away a second request while a load runs.
 */
#include "games/coloring/menu/ContentScenes.h"

#include "games/coloring/effects/Leaving.h"
#include "shell/services/Placements.h"

namespace Coloring {

using VezodOdod::SimpleIoC::Modules::Signals::Bus;

void TaskOperationHolder::OnEnable() {
  Bus::GetSignal<LoadChannel::AddTaskToWait>().AddListener(this, &TaskOperationHolder::Add);
}

void TaskOperationHolder::OnDisable() {
  Bus::GetSignal<LoadChannel::AddTaskToWait>().RemoveListener(this, &TaskOperationHolder::Add);
}

Task<> TaskOperationHolder::WaitCompletion() {
  co_await Seconds(_delay);
  // Copied because Add may grow _tasks while a wait is suspended, which would invalidate the
  // loop's iterators. Tasks added during the delay are still in the copy.
  std::vector<Task<>> waits = _tasks;
  for (const Task<>& wait : waits) co_await wait;
  _tasks.clear();
}

void LoadStatusTaskHolder::AddTask() {
  // A status set to true earlier still counts, as nothing here resets it.
  Bus::GetSignal<LoadChannel::AddTaskToWait>().Dispatch(StartRoutine(UntilLoaded()));
}

Task<> LoadStatusTaskHolder::UntilLoaded() {
  co_await Until([this] { return _isLoaded; });
}

void TaskAwaitVisualization::OnEnable() {
  Bus::GetSignal<LoadChannel::AssetsLoadWaitSignal>().AddListener(
      this, &TaskAwaitVisualization::WaitTasks);
}

void TaskAwaitVisualization::OnDisable() {
  Bus::GetSignal<LoadChannel::AssetsLoadWaitSignal>().RemoveListener(
      this, &TaskAwaitVisualization::WaitTasks);
}

void TaskAwaitVisualization::WaitTasks() {
  if (_isLoading->IsPermitted()) return Log::Warning("[LoadContentScene] Loading is in progress!");
  // Set before the begin event, so that a listener asking again from there is refused.
  _isLoading->SetState(true);
  _beginLoading();
  StartRoutine(WaitTasksAsync());
}

Task<> TaskAwaitVisualization::WaitTasksAsync() {
  co_await _taskWaiter->WaitCompletion();
  _completeLoading();
  _isLoading->SetState(false);
}

void LoadContentScene::OnEnable() {
  Bus::GetSignal<LoadChannel::LoadContentSignal>().AddListener(this, &LoadContentScene::Load);
  Bus::GetSignal<LoadChannel::LoadPreviousContentSceneSignal>().AddListener(
      this, &LoadContentScene::LoadPrevious);
  Bus::GetSignal<LoadChannel::CancelLoading>().AddListener(this, &LoadContentScene::CancelLoading);
}

void LoadContentScene::OnDisable() {
  Bus::GetSignal<LoadChannel::LoadContentSignal>().RemoveListener(this, &LoadContentScene::Load);
  Bus::GetSignal<LoadChannel::LoadPreviousContentSceneSignal>().RemoveListener(
      this, &LoadContentScene::LoadPrevious);
  Bus::GetSignal<LoadChannel::CancelLoading>().RemoveListener(this,
                                                              &LoadContentScene::CancelLoading);
}

void LoadContentScene::OnDestroy() {
  CancelLoading();
  ContentExtensions::ReleaseIfValid(_operationHandle);
}

void LoadContentScene::Load(TemplateKey reference) {
  if (_isLoading->IsPermitted()) return Log::Warning("[LoadContentScene] Loading is in progress!");
  CancelLoading();
  CancellationToken token = _cancelLoading.emplace().Token();
  _isLoading->SetState(true);
  _beginLoading();
  // After loads of A and then B, previous is A and current is B; LoadPrevious then swaps the two.
  // After the first load previous is still empty.
  _previousReference = std::exchange(_currentAssetReference, reference);
  StartRoutine(LoadAsync(std::move(reference), token));
}

void LoadContentScene::LoadPrevious() {
  // Load takes its key by value, which matters here: it overwrites _previousReference while the
  // key is in use.
  if (!_previousReference.key.empty()) Load(_previousReference);
}

void LoadContentScene::CancelLoading() {
  if (_cancelLoading) _cancelLoading->Cancel();
  _cancelLoading.reset();
}

Task<> LoadContentScene::LoadAsync(TemplateKey reference, CancellationToken token) {
  try {
    ContentExtensions::ReleaseIfValid(_operationHandle);
    _operationHandle = Delivery::Instantiate(reference);
    Ref<SceneObject> screen = co_await _operationHandle.Completion();
    // The token is checked after each wait, since a cancel, also the one from OnDestroy, can come
    // while this is suspended.
    if (token.IsCancelled()) co_return;
    // Switched on before the wait, so that the screen's parts can run and register their tasks.
    screen->SetActive(true);
    co_await _taskWaiter->WaitCompletion();
    if (token.IsCancelled()) co_return;
    // Raised while the filter is still set, so a listener that asks for another screen from here
    // is refused.
    _completeLoading(screen);
    _isLoading->SetState(false);
  } catch (const std::exception& error) {
    // A screen that cannot be made must not leave an empty scene that refuses every later request.
    Log::Error("[LoadContentScene] '{}' could not be loaded: {}", reference.key, error.what());
    // Cleared before the fallback is asked for, or Load would refuse it.
    _isLoading->SetState(false);
    // A fallback that fails itself is not tried again, which would loop without end.
    if (_fallbackReference.key != reference.key) Load(_fallbackReference);
  }
}

void AssetReferenceDispatcher::Dispatch() {
  if (blocker) return;
  Bus::GetSignal<LoadChannel::LoadContentSignal>().Dispatch(_assetReference);
  Placements::Host().ShowCustomPlacementAsync("InterTrigger", _placement.Token(), "");
}

}  // namespace Coloring
