// Small components on and around popups.
#include "core/storage/DiskUtils.h"
#include "engine/canvas/controls/Selectable.h"
#include "engine/tasks/Phase.h"
#include "shell/services/screens/UIController.h"
#include "ui/screens/ScreenSignals.h"
#include "ui/widgets/ShellSignals.h"

// Locks controls for a moment, against a second tap.
class ButtonInteractableTrigger : public Component {
  void DisableButtonInteractable() {
    SetInteractable(false);
    // Not a tween: a scene load kills those, and would leave lasting controls locked.
    _unlocking.Stop();
    _unlocking = UnlockLater();
  }
  void EnableInteractable() { SetInteractable(true); }
  void HideActiveScreen() { Signals::Get<HideActiveScreenSignal>().Dispatch(); }

  void OnPause(bool paused) override {
    if (!paused) EnableInteractable();
  }
  void OnDestroy() override { _unlocking.Stop(); }

  Task<> UnlockLater() {
    co_await RealSeconds(LockSeconds);
    EnableInteractable();
  }

  void SetInteractable(bool interactable) {
    for (const Ref<Selectable>& button : _buttons) button->SetInteractable(interactable);
  }

  static constexpr float LockSeconds = 0.6f;

  std::vector<Ref<Selectable>> _buttons;
  Task<> _unlocking;

  ENGINE_COMPONENT(ButtonInteractableTrigger, Component, Fields(_buttons),
                   Operations(DisableButtonInteractable, EnableInteractable, HideActiveScreen));
};

class HideScreenWhenTabClicked : public Component {
  void OnCreate() override {
    Signals::Get<TabClickedSignal>().AddListener(this, [this] {
      if (Object().IsActive()) Signals::Get<HideActiveScreenSignal>().Dispatch();
    });
  }

  ENGINE_COMPONENT(HideScreenWhenTabClicked, Component);
};

class BlockInputController : public Component {
  void OnCreate() override {
    Signals::Get<MenuSignals::ToggleInputBlockerSignal>().AddListener(
        this, [this](bool blocks) { _blockObject->SetActive(blocks); });
  }

  Ref<SceneObject> _blockObject;

  ENGINE_COMPONENT(BlockInputController, Component, Fields(_blockObject));
};

// Silences a sound group when the last popup closes.
class StopSoundGroupOnScreenHide : public Component {
  void OnFirstFrame() override {
    Signals::Get<LastActiveScreenHidedSignal>().AddListener(
        this, [this] { Signals::Get<StopSoundGroupSignal>().Dispatch(_soundGroupName); });
  }

  std::string _soundGroupName;

  ENGINE_COMPONENT(StopSoundGroupOnScreenHide, Component, Fields(_soundGroupName));
};

namespace Common {

// Warns, once in a run, that the device is nearly full. A folder whose space cannot be measured
// is not called full.
class ShowStorageFullScreen : public Component {
  void OnFirstFrame() override {
    if (_isShowed) return;
    int64_t megabytes = DiskUtils::CheckAvailableSpace();
    if (megabytes < 0 || megabytes >= _minStorageSize) return;
    _isShowed = true;
    Signals::Get<ShowScreenSignal>().Dispatch(_screenId.ID());
  }

  static inline bool _isShowed = false;
  static inline const FrameStep _forget{Phase::Shutdown, [] { _isShowed = false; }};

  ScreenInternalID _screenId;
  // In megabytes.
  int _minStorageSize = 50;

  ENGINE_COMPONENT(ShowStorageFullScreen, Component, Fields(_screenId, _minStorageSize));
};

}  // namespace Common
