// What colour by numbers says: a picture's name, a greeting and the mode's name when a picture
// opens, and a paint's value when it is picked. The voice lives in the game's scene, so that
// swapping the screens does not cut it; the screens reach it over `VoiceChannel`.
#pragma once

#include "games/coloring/menu/Progress.h"
#include "games/coloring/model/Collections.h"
#include "games/coloring/play/Paints.h"
#include "kit/audio/SoundPlayer.h"

namespace Coloring {

struct VoiceChannel : VezodOdod::SimpleIoC::Modules::Signals::BaseChannel {
  // The child chose a picture in the menu.
  struct PictureChosen : VezodOdod::SimpleIoC::Modules::Signals::ASignal<> {};
  // "Next" was tapped: the next picture's name comes before its greeting.
  struct NextChosen : VezodOdod::SimpleIoC::Modules::Signals::ASignal<> {};
  // The menu is up.
  struct MenuShown : VezodOdod::SimpleIoC::Modules::Signals::ASignal<> {};
  // A picture is up, or has gone.
  struct PictureShown : VezodOdod::SimpleIoC::Modules::Signals::ASignal<> {};
  struct PictureLeft : VezodOdod::SimpleIoC::Modules::Signals::ASignal<> {};
};

static_assert(VezodOdod::SimpleIoC::Modules::Signals::Bus::Declare<
              VoiceChannel, VoiceChannel::PictureChosen, VoiceChannel::NextChosen,
              VoiceChannel::MenuShown, VoiceChannel::PictureShown, VoiceChannel::PictureLeft>());

// A sound named by its group and id, made at load.
class NamedSound : public Owner, public kit::ISoundIdentifier {
 public:
  NamedSound(std::string groupId, std::string soundId)
      : _groupId(std::move(groupId)), _soundId(std::move(soundId)) {}
  const std::string& GetGroupId() const override { return _groupId; }
  const std::string& GetSoundId() const override { return _soundId; }

 private:
  std::string _groupId, _soundId;
};

// The collection and the picture that a sound is wanted for.
struct IPaintIndexProvider {
  virtual ~IPaintIndexProvider() = default;
  virtual int GetCollectionIndex() = 0;
  virtual int GetPaintIndex() = 0;
};

// The ones stored when the child chose, or that "Next" moved on to.
class CurrentPaintIndexProvider : public Component, public IPaintIndexProvider {
 public:
  int GetCollectionIndex() override;
  int GetPaintIndex() override;

 private:
  PrefsKeySelector _collectionIDKey, _paintIDKey;

  ENGINE_COMPONENT(CurrentPaintIndexProvider, Component, Fields(_collectionIDKey, _paintIDKey));
};

// The ones of a menu tile's picture.
class SelectedPaintIndexProvider : public Component, public IPaintIndexProvider {
 public:
  int GetCollectionIndex() override { return _selectCollection->SelectedCollection(); }
  int GetPaintIndex() override { return _selectCollection->SelectedPaint(); }

 private:
  Ref<SelectCollection> _selectCollection;

  ENGINE_COMPONENT(SelectedPaintIndexProvider, Component, Fields(_selectCollection));
};

class ColoringSoundItem {
 public:
  ColoringSoundItem() = default;
  ColoringSoundItem(int paintIndex, std::string paintName, std::string groupId);
  int SelectedPaint() const { return _selectedPaint; }
  const std::string& PaintName() const { return _paintName; }
  Ref<kit::ISoundIdentifier> SoundIdentifier() const { return _soundIdentifier.get(); }

 private:
  std::string _paintName;
  int _selectedPaint = 0;
  std::shared_ptr<NamedSound> _soundIdentifier;
};

class SoundCategory {
 public:
  SoundCategory(std::string categoryName, int collectionIndex, std::vector<ColoringSoundItem> items)
      : _selectedCollectionName(std::move(categoryName)),
        _selectedCollectionIndex(collectionIndex),
        _sounds(std::move(items)) {}
  int SelectedCollectionIndex() const { return _selectedCollectionIndex; }
  const std::string& Name() const { return _selectedCollectionName; }
  const std::vector<ColoringSoundItem>& Sounds() const { return _sounds; }
  // The first item of that picture's index, or none.
  Ref<kit::ISoundIdentifier> GetSoundByIndex(int sound) const;

 private:
  std::string _selectedCollectionName;
  int _selectedCollectionIndex;
  std::vector<ColoringSoundItem> _sounds;
};

// Each picture's name, collection by collection. It is built from the collections when it loads:
// a picture's sound is the one of `groupId` that its readable name gives, in lower case and
// without spaces ("AppleTree" is listed as "Apple Tree" and says "appletree").
class ColoringSoundsData : public ConfigAsset {
 public:
  // None for a picture that has no sound.
  Ref<kit::ISoundIdentifier> GetSound(int category, int sound) const;
  void ConfigureCategories();
  const std::vector<SoundCategory>& Categories() const { return _sounds; }

  // "SeaColoringTaskData" reads "Sea".
  static std::string ReadableName(std::string_view assetName);

 private:
  void OnLoaded() override { ConfigureCategories(); }

  kit::Config<ColoringCollectionHolder> _coloringCollectionHolder;
  std::string _groupId;
  std::vector<SoundCategory> _sounds;

  ENGINE_TYPE(ColoringSoundsData, ConfigAsset, Fields(_coloringCollectionHolder, _groupId),
              Operations(ConfigureCategories));
};

// Says the name of the picture that its provider names.
class PaintSoundPlayer : public Component {
 public:
  void PlaySelected() { StartRoutine(Play()); }

 private:
  Task<> Play();

  Ref<IPaintIndexProvider> _indexProvider;
  kit::Config<ColoringSoundsData> _soundsData;
  Ref<kit::SoundPlayer> _soundPlayer;
  Event<> _played;

  ENGINE_COMPONENT(PaintSoundPlayer, Component,
                   Fields(_indexProvider, _soundsData, _soundPlayer, _played),
                   Operations(PlaySelected));
};

// Waits until its player has had its say, and a moment more.
class SoundPlayerWaiter : public Component {
 public:
  // A cancellation ends it at once, quietly.
  Task<> WaitTargets(CancellationToken token);
  void WaitForPlayEnd();
  void StopWaiting();

 private:
  void OnDisable() override { StopWaiting(); }
  Task<> WaitAndTell(CancellationToken token);

  Ref<kit::SoundPlayer> _player;
  bool _waitForStartPlaying = true;
  float _waitAfterPlayed = 0;
  Event<> _played;
  std::optional<CancellationSource> _cancellationToken;

  ENGINE_COMPONENT(SoundPlayerWaiter, Component,
                   Fields(_player, _waitForStartPlaying, (_waitAfterPlayed, AtLeast(0)), _played),
                   Operations(WaitForPlayEnd, StopWaiting));
};

// The sound of the mode that the child chose.
class StrategySoundProvider final : public Component,
                                    public kit::IProvider<Ref<kit::ISoundIdentifier>> {
 public:
  // None when no item carries the stored mode.
  Ref<kit::ISoundIdentifier> Get() override;

  struct StrategySound {
    int strategyIndex = 0;
    std::string label;
    kit::HeldSoundIdentifier soundIdentifier;

    ENGINE_RECORD(StrategySound, Fields(strategyIndex, label, soundIdentifier));
  };

 private:
  PrefsKeySelector _strategyIdKey;
  std::vector<StrategySound> _strategySounds;

  ENGINE_COMPONENT(StrategySoundProvider, Component, Fields(_strategyIdKey, _strategySounds));
};

// As a picture opens: after "Next" its name, then a greeting, then the mode's name, each after
// the one before has been said. A name still being said from the menu's tap (`_namePlayer`) is
// let end first. A new start or `Stop` cuts the rest short.
class EntrySoundPlayer : public Component {
 public:
  void Play();
  void Stop();

 private:
  void OnDisable() override { Stop(); }
  Task<> Sequence(CancellationToken token);

  Ref<kit::SoundPlayer> _soundPlayer, _namePlayer;
  Ref<SoundPlayerWaiter> _waiter;
  Ref<PaintSoundPlayer> _paintSoundPlayer;
  Ref<kit::IFilterBehaviour> _paintSoundFilter, _greetingSoundFilter;
  Ref<kit::RandomSoundItem> _greetingSound;
  Ref<kit::IProvider<Ref<kit::ISoundIdentifier>>> _strategySoundProvider;
  std::optional<CancellationSource> _cancellationToken;

  ENGINE_COMPONENT(EntrySoundPlayer, Component,
                   Fields(_soundPlayer, _namePlayer, _waiter, _paintSoundPlayer, _paintSoundFilter,
                          _greetingSound, _greetingSoundFilter, _strategySoundProvider),
                   Operations(Play, Stop));
};

// Says the value of the paint that was picked.
class AnswerSoundPlayer : public Component {
 public:
  // `target` holds a paint button.
  void CacheButtonSound(Ref<SceneObject> target);
  void PlaySound();

  struct AnswerSoundData {
    std::string soundName;
    kit::HeldSoundIdentifier soundIdentifier;

    ENGINE_RECORD(AnswerSoundData, Fields(soundName, soundIdentifier));
  };

 private:
  // Logs a name that has no sound.
  Ref<kit::ISoundIdentifier> GetSoundIdentifierByName(const std::string& name) const;

  Ref<kit::SoundPlayer> _player;
  std::vector<AnswerSoundData> _answersSoundData;
  Ref<kit::ISoundIdentifier> _currentSound;

  ENGINE_COMPONENT(AnswerSoundPlayer, Component, Fields(_player, _answersSoundData),
                   Operations(CacheButtonSound, PlaySound));
};

}  // namespace Coloring
