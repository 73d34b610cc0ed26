/*
 * Turns screen signals into queued work and keeps the stack of open screens.
 * `ShowHideScreensUpdate` starts on the first frame and drains both queues, with a routine for
 * each requested id. That routine checks the connection if needed, then shows either the screen or
 * the gate, in which case the wanted id waits in `_currentScreenType`. Screens enter the stack
 * through `ShowScreen` alone, but leave it as soon as a hide is requested, before `Hide` runs. The
 * processing screen uses neither the queues nor the stack.
 */
#include "ui/screens/ScreenController.h"

#include "core/connectivity/InternetChecker.h"
#include "core/signals/AppSignals.h"
#include "engine/canvas/Canvas.h"
#include "engine/input/Input.h"

namespace VelmoCore::UI {
namespace {

using UtilsLocal::InternetConnection::InternetChecker;

constexpr std::string_view ConfigurationName = "ScreenConfiguration";

void BringToFront(BaseScreen& screen) {
  screen.Object().SetActive(true);
  screen.Object().SetAsLastSibling();
}

template <class T>
T TakeFirst(std::deque<T>& queue) {
  T first = queue.front();
  queue.pop_front();
  return first;
}

}  // namespace

// Enabling and disabling share this list, so a signal added here is both subscribed and
// unsubscribed.
template <class Visit>
void ScreenController::ForEachSignal(Visit visit) {
  visit(Signals::Get<ShowScreenSignal>(), &ScreenController::Show);
  visit(Signals::Get<ParentalGatePassedSignal>(), &ScreenController::OnParentalGatePassed);
  visit(Signals::Get<ParentGateCloseSignal>(), &ScreenController::ResetCurrentScreenType);
  visit(Signals::Get<ShowRateSignal>(), &ScreenController::OnRateSignal);
  visit(Signals::Get<HideActiveScreenSignal>(), &ScreenController::HideLastActive);
  visit(Signals::Get<HideAllScreensSignal>(), &ScreenController::HideAllScreens);
  visit(Signals::Get<EnableScreenControllerSignal>(), &ScreenController::SetCanShowScreens);
  visit(Signals::Get<ShowProcessingSignal>(), &ScreenController::OnShowProcessingSignal);
}

void ScreenController::OnCreate() {
  if (!_config && Assets::Exists<ScreenConfiguration>(ConfigurationName)) {
    _config = Assets::Load<ScreenConfiguration>(ConfigurationName);
  }
  for (const std::shared_ptr<ScreenSet>& set : _sceneSets) Build(*set);
  // The empty name selects the configuration's default set.
  if (_initilizeSelf) SetScreenSetName("");
}

void ScreenController::OnEnable() {
  ForEachSignal([this](auto& signal, auto handler) { signal.AddListener(this, handler); });
}

void ScreenController::OnDisable() {
  ForEachSignal([this](auto& signal, auto handler) { signal.RemoveListener(this, handler); });
}

void ScreenController::OnDestroy() {
  if (!_parentsScreens.empty()) Log::Info("The parents' area is closed");
  for (const auto& [id, screen] : _screens) {
    if (screen) screen->OnDestroyScreenByScreenController();
  }
}

void ScreenController::OnFrame() {
  if (!_processBackButtonPress || !_enableBackButtonProcessing) return;
  if (!Input::WasKeyPressed(Key::Back)) return;
  // The exit screen joins the stack, so a second press closes it. Away from the main scene, a
  // press with nothing open has no effect.
  if (_activeScreens.empty() && _isOnMainScene) {
    ShowScreen(GetScreen(_exitScreenID.ID()));
  } else {
    HideLastActive();
  }
}

Ref<BaseScreen> ScreenController::GetScreen(int id) const {
  for (const auto& [screenId, screen] : _screens) {
    if (screenId == id) return screen;
  }
  return {};
}

void ScreenController::SetScreenSetName(const std::string& name) {
  if (!_config) return;
  if (const std::shared_ptr<ScreenSet>& set = _config->GetScreenSet(name)) Build(*set);
}

void ScreenController::Build(const ScreenSet& set) {
  for (const ScreenData& data : set.ScreenDatas()) {
    if (GetScreen(data.ID())) continue;
    Ref<SceneObject> object = Instantiate(data.ScreenTemplate(), LayerFor(data.SortingLayer()));
    object->SetName(data.ScreenTemplate()->Name());
    Ref<BaseScreen> screen = object->GetComponent<BaseScreen>();
    // Runs before the screen is registered, so `GetScreen` does not find it yet, and screens that
    // it adds meanwhile come ahead of it in `_screens`.
    screen->OnInstantiatedScreen();
    _screens.emplace_back(data.ID(), screen);
  }
}

Ref<SceneObject> ScreenController::LayerFor(SortingLayer sortingLayer) {
  // Creates an empty entry for a new layer. The reference stays valid while the entry is filled,
  // as a map does not move its elements.
  Ref<SceneObject>& layer = _screensLayers[sortingLayer];
  if (layer) return layer;
  layer = Instantiate(_screensLayerTemplate, Object());
  layer->SetName(std::string(EnumName(sortingLayer)));
  Ref<Canvas> canvas = layer->GetComponent<Canvas>();
  canvas->SetCamera(_renderingCamera ? _renderingCamera : Camera::Main());
  canvas->SetSortingLayer(sortingLayer);
  return layer;
}

Task<> ScreenController::ShowHideScreensUpdate() {
  while (true) {
    while (!_screensToHideQueue.empty()) {
      Ref<BaseScreen> screen = TakeFirst(_screensToHideQueue);
      // One faulty screen must not end this loop, and with it every popup.
      Guarded("hiding a screen", screen.Get(), [&] { screen->Hide(); });
      // A hide also stops the show routine started last, so a screen still waiting for its
      // connection check does not appear after the user has closed something.
      std::exchange(_screenShowRoutine, {}).Stop();
    }
    co_await NextFrame();
    while (!_screensToShowQueue.empty()) {
      _screenShowRoutine = StartRoutine(ShowScreenRoutine(TakeFirst(_screensToShowQueue)));
    }
    co_await NextFrame();
  }
}

Task<> ScreenController::ShowScreenRoutine(int id) {
  Ref<BaseScreen> screen = GetScreen(id);
  if (!screen) co_return Log::Warning("Screen is null");

  if (screen->NeedConnectionCheckout()) {
    // Shared, since the answer may come after this routine has been stopped.
    auto online = std::make_shared<std::optional<bool>>();
    InternetChecker::Instance()->CheckConnection({this, [online](bool is) { *online = is; }});
    co_await Until([&] { return online->has_value(); });
    // Offline, the alert takes the place of the screen, and the gate is not opened.
    if (!**online) co_return ShowScreen(GetScreen(_connectionAlertScreenID.ID()));
  }
  if (!screen->IsThroughParentGate()) co_return ShowScreen(screen);

  ShowScreen(GetScreen(_parentalGateScreenID.ID()));
  Signals::Get<ParentalGateSignal>().Dispatch();
  // Waits for a right answer. A wrong one leaves the id in place for another try, while the gate's
  // close button resets it.
  _currentScreenType = id;
}

void ScreenController::ShowScreen(Ref<BaseScreen> screen) {
  if (!screen) return Log::Error("Screen is null");
  // Listeners hear this before the screen is activated or put on the stack.
  Signals::Get<ScreenShowedSignal>().Dispatch();
  // A hide that is still queued would leave it on the stack, unseen.
  if (std::erase(_screensToHideQueue, screen)) screen->Hide();
  BringToFront(*screen);
  // Keeps one entry for each screen, so that a single hide takes it off the stack.
  if (std::ranges::find(_activeScreens, screen) == _activeScreens.end()) {
    _activeScreens.push_back(screen);
  }
  screen->Show();
}

Task<bool> ScreenController::PassParentalGate() {
  Ref<BaseScreen> gate = GetScreen(_parentalGateScreenID.ID());
  bool passed = false;
  Owner listener;
  Signals::Get<ParentalGatePassedSignal>().AddListener(&listener, [&](bool is) { passed = is; });
  // Otherwise a right answer would also open a screen left waiting by an earlier request.
  ResetCurrentScreenType();
  ShowScreen(gate);
  Signals::Get<ParentalGateSignal>().Dispatch();
  // The last answer before the gate closes counts: wrong, then right, gives true. Without a gate
  // the wait ends at once, and the result is false.
  co_await Until([&] { return !gate || !std::ranges::count(_activeScreens, gate); });
  co_return passed;
}

void ScreenController::Show(int id) {
  // The switch acts on new requests alone. Those already queued, and direct calls of `ShowScreen`,
  // still go ahead.
  if (_canShowScreens) _screensToShowQueue.push_back(id);
}

void ScreenController::HideLastActive() {
  if (_activeScreens.empty()) return;
  // The stack changes now and `Hide` follows later, so two calls in one frame close two different
  // screens.
  _screensToHideQueue.push_back(_activeScreens.back());
  _activeScreens.pop_back();
  ForgetClosedParentsScreens();
  if (_activeScreens.empty()) Signals::Get<LastActiveScreenHidedSignal>().Dispatch();
}

void ScreenController::HideAllScreens() {
  // Shows still in the queue are dropped, or they would appear after everything has closed.
  _screensToShowQueue.clear();
  // Queued from the top down: with A, B and C open, C hides first and A last.
  _screensToHideQueue.insert(_screensToHideQueue.end(), _activeScreens.rbegin(),
                             _activeScreens.rend());
  _activeScreens.clear();
  ForgetClosedParentsScreens();
  Signals::Get<LastActiveScreenHidedSignal>().Dispatch();
}

void ScreenController::OnShowProcessingSignal(bool show) {
  // Set before the lookup, so the back key is switched even if there is no processing screen.
  _enableBackButtonProcessing = !show;
  Ref<BaseScreen> screen = GetScreen(_processingScreenID.ID());
  if (!screen) return Log::Error("ProcessingScreen is null");
  if (!show) return screen->Hide();
  BringToFront(*screen);
  screen->Show();
}

void ScreenController::OnRateSignal() {
  // Goes through the signal rather than `ShowScreen`, so the popup gets the queue, the connection
  // check and the gate like other requests.
  Signals::Get<ShowScreenSignal>().Dispatch(_androidRatePopupID.ID());
}

void ScreenController::OnParentalGatePassed(bool passed) {
  // The id is 0 when the gate was opened by `PassParentalGate`, whose caller acts on the result
  // itself.
  if (!passed || _currentScreenType == 0) return;
  // Cleared before the screen is shown, so a repeated pass does not open it twice.
  Ref<BaseScreen> screen = GetScreen(std::exchange(_currentScreenType, 0));
  ShowScreen(screen);
  if (!screen || std::ranges::count(_parentsScreens, screen)) return;
  if (_parentsScreens.empty()) Log::Info("The parents' area is open");
  _parentsScreens.push_back(screen);
}

void ScreenController::ForgetClosedParentsScreens() {
  // Callers shorten the stack first, since a screen counts as closed once it is missing there.
  // With two passed screens open, closing one logs nothing.
  if (_parentsScreens.empty()) return;
  std::erase_if(_parentsScreens, [&](const Ref<BaseScreen>& screen) {
    return !std::ranges::count(_activeScreens, screen);
  });
  if (_parentsScreens.empty()) Log::Info("The parents' area is closed");
}

}  // namespace VelmoCore::UI
