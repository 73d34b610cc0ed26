/*
 * Turns a sound kind into a played sound: a table of kinds and their sounds is copied from a
 * config asset on the first frame, and each play call looks its kind up there. The named play
 * methods and the random laugh go through the same lookup, so a kind without a row ends in a
 * logged error and silence. Apart from playing, the component fades a whole sound group down and
 * up as places and screens change.
 */
#include "engine/assets/Asset.h"
#include "engine/tween/Tweens.h"
#include "games/spellnook/common/SpellnookScenesManager.h"
#include "games/spellnook/sounds/Sounds.h"
#include "kit/audio/SoundManager.h"
#include "ui/screens/ScreenSignals.h"

namespace Spellnook {

// Numbered as the hero's animations call them.
enum class HeroSoundType {
  // The values count up from 0 in this order, `ClothDropSuccess` being 1 and `Flight_Clash` 58. A
  // kind put in the middle would shift each one after it, and the animations' numbers would then
  // name other sounds, so new kinds belong at the end.
  None,
  ClothDropSuccess,
  StartAnimation,
  HeroDrag,
  Dressing_Displeased,
  Dressing_No,
  Dressing_Watching,
  Dressing_Pleased,
  Dressing_Yes,
  MagicWands_Amazing,
  MagicWands_Fright,
  MagicWands_JumpScare,
  MagicWands_Magic,
  Flight_ChewingStart,
  Flight_ChewingFinish,
  Flight_Chewing,
  Flight_Fun,
  RoundPotions_GrowSmall,
  RoundPotions_GrowBig,
  RoundPotions_Levitation,
  RoundPotions_Bat,
  RoundPotions_DisapearFinish,
  RoundPotions_DisapearStart,
  RoundPotions_FireOut,
  RoundPotions_FlyFairy,
  RoundPotions_FairyWingsStart,
  RoundPotions_HappyBat,
  RoundPotions_LazerFromEyes,
  Standart_Joy,
  Standart_Jump,
  Standart_Laugh1,
  Standart_Laugh2,
  Standart_Laugh3,
  Standart_Laugh4,
  Standart_Laugh5,
  Standart_Laugh6,
  Standart_Laugh7,
  Standart_LaughStart,
  Standart_Giggles,
  Standart_LookSide,
  Standart_ShowCloud,
  Standart_ShowSides,
  Standart_Sleep,
  Standart_SplashHands,
  Potions_Hiccups1,
  Potions_Hiccups2,
  Potions_BeardGrow,
  Potions_BunnyEarsGrown1,
  Potions_BunnyEarsGrown2,
  Potions_FireUp,
  Potions_GrownTail,
  Potions_InIceFinish,
  Potions_InIceStart,
  Potions_InIceIdle,
  Potions_RedAndSmokeFromEars,
  Potions_SadBunnyEar1,
  Potions_SadBunnyEar2,
  Potions_BunnyEarsGrow,
  Flight_Clash,
};

struct HeroSoundItem {
  HeroSoundType _soundType = HeroSoundType::None;
  SoundItem _sound;

  HeroSoundType SoundType() const { return _soundType; }
  const SoundItem& Sound() const { return _sound; }

  ENGINE_RECORD(HeroSoundItem, Fields(_soundType, _sound));
};

// The hero's sound table.
class HeroSoundConfiguration : public ConfigAsset {
 public:
  const std::vector<HeroSoundItem>& HeroSounds() const { return _heroSounds; }

 private:
  std::vector<HeroSoundItem> _heroSounds;
  ENGINE_TYPE(HeroSoundConfiguration, ConfigAsset, Fields(_heroSounds));
};

// Plays the hero's sounds by kind, as its animations ask, and hushes the group "Hero" while the
// child switches places or looks at a screen.
class HeroSounds : public Component {
 public:
  void PlaySoundByType(HeroSoundType type) {
    const SoundItem* item = GetSoundByType(type);
    if (!item) {
      Log::Error("Hero sound is not found! Type: {}", EnumName(type));
      return;
    }
    PlaySound(*item);
  }
  void PlaySoundOnClothDropSuccess() { PlaySoundByType(HeroSoundType::ClothDropSuccess); }
  void PlayHeroDragSound() { PlaySoundByType(HeroSoundType::HeroDrag); }
  void PlayRandomLaughSound() {
    if (_laughSounds.empty()) return;
    // The upper bound is left out of the draw: three laughs give an index of 0, 1 or 2. The kind
    // drawn still needs its row in the table.
    PlaySoundByType(_laughSounds[Random::Range(0, static_cast<int>(_laughSounds.size()))]);
  }
  const SoundItem* GetSoundByType(HeroSoundType type) const {
    // The first row of a kind wins, so a second one is never reached. The pointer leads into
    // `_heroSounds` and holds only while that vector is unchanged.
    for (const HeroSoundItem& item : _heroSounds)
      if (item.SoundType() == type) return &item.Sound();
    return nullptr;
  }

 private:
  static constexpr const char* Group = "Hero";
  static constexpr float FadeSeconds = 0.1f;

  void OnFirstFrame() override {
    // Without a configuration the table stays empty and each lookup finds nothing.
    if (_heroSoundConfiguration) _heroSounds = _heroSoundConfiguration->HeroSounds();
    if (SpellnookScenesManager* scenes = SpellnookScenesManager::Instance.Get()) {
      scenes->LoadSceneButtonPressed.Add(this, &HeroSounds::FadeOutHeroSounds);
      scenes->LoadSceneCompleted.Add(this, &HeroSounds::FadeInHeroSounds);
    }
    Signals::Get<ShowScreenSignal>().AddListener(this, &HeroSounds::FadeOutHeroSoundsOnScreenShow);
    Signals::Get<LastActiveScreenHidedSignal>().AddListener(this, &HeroSounds::FadeInHeroSounds);
  }
  void OnDestroy() override {
    if (SpellnookScenesManager* scenes = SpellnookScenesManager::Instance.Get()) {
      scenes->LoadSceneButtonPressed.Remove(this, &HeroSounds::FadeOutHeroSounds);
      scenes->LoadSceneCompleted.Remove(this, &HeroSounds::FadeInHeroSounds);
    }
    Signals::Get<ShowScreenSignal>().RemoveListener(this,
                                                    &HeroSounds::FadeOutHeroSoundsOnScreenShow);
    Signals::Get<LastActiveScreenHidedSignal>().RemoveListener(this, &HeroSounds::FadeInHeroSounds);
  }

  void FadeOutHeroSounds() { FadeTo(0); }
  void FadeInHeroSounds() { FadeTo(1); }
  // Takes the int that `ShowScreenSignal` carries and ignores it: any screen hushes the hero.
  void FadeOutHeroSoundsOnScreenShow(int) { FadeTo(0); }
  // No count of callers is kept: each call just asks for its own target, 0 or 1, whichever event
  // came before.
  void FadeTo(float volume) {
    if (kit::SoundManager* sounds = kit::SoundManager::Instance.Get())
      sounds->FadeGroupVolume(Group, volume, FadeSeconds);
  }

  std::shared_ptr<HeroSoundConfiguration> _heroSoundConfiguration;
  std::vector<HeroSoundItem> _heroSounds;
  // Kinds, not sounds; a kind listed twice is drawn twice as often.
  std::vector<HeroSoundType> _laughSounds;

  ENGINE_COMPONENT(HeroSounds, Component, Fields(_heroSoundConfiguration, _laughSounds),
                   Operations(PlaySoundByType, PlaySoundOnClothDropSuccess, PlayHeroDragSound,
                              PlayRandomLaughSound));
};

}  // namespace Spellnook
