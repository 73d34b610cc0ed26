#include "engine/tween/Tweens.h"
#include "games/spellnook/common/SpellnookScenesManager.h"
#include "games/spellnook/sounds/Sounds.h"

namespace Spellnook {

// The sound of the light that runs round the doors: in the hall, 4 s after it has opened, it
// plays `_magicLineAnimationDuration` seconds, fades over one, and is quiet for `_waitDuration`,
// over and over, in step with the doors' glow. Every completed switch starts it afresh.
class MenuSoundPlayer : public Component {
 public:
  void StartStopAudio() {
    StopAllSounds();
    if (!SpellnookScenesManager::Instance ||
        SpellnookScenesManager::Instance->CurrentSceneName() != SceneName::Menu)
      return;
    _start = Tweens::Sequence()
                 .AppendInterval(StartDelay)
                 .AppendCall(this, &MenuSoundPlayer::PlayMagicLineSound);
  }
  void StopAllSounds() {
    _start.Kill();
    _sequence.Kill();
    if (GameSounds()) GameSounds()->FadeOutAllOfGroup(menuSoundGroup, StopFadeSeconds);
  }
  void PlayMagicLineSound() {
    _sequence.Kill();
    _sequence = Tweens::Sequence()
                    .AppendCall(this,
                                [this] {
                                  if (GameSounds())
                                    GameSounds()->PlaySound(menuSoundGroup, _MagicLineClipName,
                                                            Volume, 1, 0);
                                })
                    .AppendInterval(_magicLineAnimationDuration)
                    .AppendCall(this,
                                [this] {
                                  if (GameSounds())
                                    GameSounds()->FadeOutAllOfGroup(menuSoundGroup, EndFadeSeconds);
                                })
                    .AppendInterval(_waitDuration)
                    .Loops(Forever);
  }

 private:
  static constexpr float StartDelay = 4, Volume = 0.5f;
  static constexpr float StopFadeSeconds = 0.3f, EndFadeSeconds = 1;

  // The hall is made as a switch completes, so it starts at once as well.
  void OnFirstFrame() override {
    if (SpellnookScenesManager::Instance)
      SpellnookScenesManager::Instance->LoadSceneCompleted.Add(this,
                                                               &MenuSoundPlayer::StartStopAudio);
    StartStopAudio();
  }
  void OnDestroy() override {
    if (SpellnookScenesManager::Instance)
      SpellnookScenesManager::Instance->LoadSceneCompleted.Remove(this,
                                                                  &MenuSoundPlayer::StartStopAudio);
    StopAllSounds();
  }

  std::string menuSoundGroup, _MagicLineClipName;
  float _magicLineAnimationDuration = 4;
  float _waitDuration = 16;
  Tween _start, _sequence;

  ENGINE_COMPONENT(MenuSoundPlayer, Component,
                   Fields(menuSoundGroup, _MagicLineClipName,
                          (_magicLineAnimationDuration, AtLeast(0)), (_waitDuration, AtLeast(0))),
                   Operations(StartStopAudio, StopAllSounds, PlayMagicLineSound));
};

}  // namespace Spellnook
