// Components through which scene data reaches the tracker.
#include "analytics/AppTrackZolt.h"

namespace Utils::Analytics {

// Passes only the event's name; the parameters are left to the tracker.
class AppTrackBackInGameEventSender : public Component {
 public:
  void SendEventBackToGameMenu() {
    AppTrackZolt::Current().SendEventWithThreeParams("tapon_backingame");
  }

  ENGINE_COMPONENT(AppTrackBackInGameEventSender, Component, Operations(SendEventBackToGameMenu));
};

// Works in two steps on the shared tracker: first the object's name is saved, then one of the send
// operations passes an event name and nothing else. A name meant for an event therefore has to be
// saved before it is sent.
class AppTrackEventWithThreeParamsNameSaver : public Component {
 public:
  void SaveParamsBySceneObjectName(Ref<SceneObject> object) {
    AppTrackZolt& tracker = AppTrackZolt::Current();
    // Both fields receive the same name.
    tracker.CurrentMiniGameType = tracker.NameOfObject = object->Name();
  }
  void SendTapOnSubGame() {
    AppTrackZolt::Current().SendEventWithTwoParams("indoor_tapon_subgame");
  }
  void SendTapOnMiniGame() {
    AppTrackZolt::Current().SendEventWithThreeParams(AppTrackZolt::TapOnMiniGameEvent);
  }

  ENGINE_COMPONENT(AppTrackEventWithThreeParamsNameSaver, Component,
                   Operations(SaveParamsBySceneObjectName, SendTapOnSubGame, SendTapOnMiniGame));
};

// Saves NameOfObject alone and leaves CurrentMiniGameType as it was. It sends nothing itself.
class AppTrackPressedNameSaver : public Component {
 public:
  void SaveAnalyticObjectName(Ref<SceneObject> object) {
    // Until the first frame has set the tracker, a name is dropped.
    if (_tracker) _tracker->NameOfObject = object->Name();
  }

 private:
  void OnFirstFrame() override { _tracker = AppTrackZolt::Current(); }

  Ref<AppTrackZolt> _tracker;

  ENGINE_COMPONENT(AppTrackPressedNameSaver, Component, Operations(SaveAnalyticObjectName));
};

}  // namespace Utils::Analytics
