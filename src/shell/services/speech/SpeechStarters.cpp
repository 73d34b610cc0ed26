// The components that have a scene speak when it opens.
#include "shell/services/preferences/UserPreferences.h"
#include "shell/services/scenes/OpenBook.h"
#include "shell/services/speech/SpeechPlayers.h"
#include "shell/services/speech/VoiceOverSpeechPreferences.h"

namespace Common::VoiceOverSpeech {

// Speaks so many real seconds after its first frame.
class PlaySpeechProxy : public Component {
 protected:
  void PlayAfterDelay() {
    Tweens::DelayedCall(_initialDelay, this, [this] { speechPlayer->PlaySpeech(); });
  }

 private:
  void OnFirstFrame() override { PlayAfterDelay(); }

  Ref<SpeechPlayer> speechPlayer;
  float _initialDelay = 0;

  ENGINE_COMPONENT(PlaySpeechProxy, Component, Fields(speechPlayer, (_initialDelay, AtLeast(0))));
};

// The same, but only when the child comes from the menu.
class GameTypeSpeech : public PlaySpeechProxy {
  // Read now, since this scene's own setter changes it on its first frame.
  void OnCreate() override { _isFromMenu = UserPreferences::Instance()->IsPreviousSceneMenu; }
  void OnFirstFrame() override { _isFromMenu ? PlayAfterDelay() : OnLoadFromGame(); }

  Event<> OnLoadFromGame;
  bool _isFromMenu = false;

  ENGINE_COMPONENT(GameTypeSpeech, PlaySpeechProxy, Fields(OnLoadFromGame));
};

// Speaks on the first page of the penguin's book, when that was opened from the menu.
class NuboGameVoiceOver : public PlaySpeechProxy {
  void OnCreate() override {
    _canPlayOnNubo = UserPreferences::Instance()->IsPreviousSceneMenu && OpenBook::IsNubo;
    Signals::Get<OpenBook::PageSwitchedSignal>().AddListener(this,
                                                             &NuboGameVoiceOver::TryPlayNuboSpeech);
  }
  void OnFirstFrame() override {}

  void TryPlayNuboSpeech() {
    Signals::Get<OpenBook::PageSwitchedSignal>().RemoveListenersOf(this);
    _canPlayOnNubo ? PlayAfterDelay() : NotNuboGameLoaded();
  }

  Event<> NotNuboGameLoaded;
  bool _canPlayOnNubo = false;

  ENGINE_COMPONENT(NuboGameVoiceOver, PlaySpeechProxy, Fields(NotNuboGameLoaded));
};

// For a scene that several games share: gives a player without phrases those of the game that was
// opened last.
class CurrentSpeechDataSetter : public Component {
  void OnCreate() override {
    if (_speechPlayer->Container().CurrentLocalizableData()) return;
    std::string path = VoiceOverSpeechPreferences::GetCurrentSpeechData();
    if (path.empty() || !Assets::Exists<SpeechData>(path)) return;
    _speechPlayer->SetCurrentSpeechData(Assets::Load<SpeechData>(path));
  }

  Ref<SpeechPlayer> _speechPlayer;

  ENGINE_COMPONENT(CurrentSpeechDataSetter, Component, Fields(_speechPlayer));
};

}  // namespace Common::VoiceOverSpeech
