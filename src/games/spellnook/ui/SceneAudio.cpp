#include "games/spellnook/common/SpellnookScenesManager.h"
#include "kit/audio/SoundManager.h"

namespace Spellnook {

// Each place plays the playlist of its name; the effects of the place being left stop when the
// switch starts, while its music plays on until the new place changes it.
class SceneAudio : public Component {
 private:
  void OnFirstFrame() override {
    auto& scenes = *SpellnookScenesManager::Instance;
    scenes.LoadSceneCompleted.Add(this, &SceneAudio::PlayPlacePlaylist);
    scenes.LoadSceneStarted.Add(this, &SceneAudio::StopEffects);
  }
  void OnDestroy() override {
    if (!SpellnookScenesManager::Instance) return;
    auto& scenes = *SpellnookScenesManager::Instance;
    scenes.LoadSceneCompleted.Remove(this, &SceneAudio::PlayPlacePlaylist);
    scenes.LoadSceneStarted.Remove(this, &SceneAudio::StopEffects);
  }

  void PlayPlacePlaylist() {
    if (kit::SoundManager::Instance)
      kit::SoundManager::Instance->ChangePlaylistByName(
          EnumName(SpellnookScenesManager::Instance->CurrentSceneName()));
  }
  void StopEffects() {
    if (kit::SoundManager::Instance) kit::SoundManager::Instance->StopAllSoundEffects();
  }

  ENGINE_COMPONENT(SceneAudio, Component);
};

}  // namespace Spellnook
