// The rides of the park, their rails and what makes them move when the train stops by.
#pragma once

#include <optional>

#include "analytics/GamesType.h"
#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Contacts.h"
#include "engine/render/renderers/SpriteMask.h"
#include "shell/books/shelves/BookStores.h"
#include "shell/menu/GamePlatforms.h"
#include "shell/park/NightMode.h"

class Attraction;
class AttractionRails;
class ParallaxCustom;

// What the park and its rides share across scene loads.
class MainMenuManager : public Component {
 public:
  static inline int lastPosition = -1;
  static inline Ref<Attraction> currentAttraction, lastAttraction;
  static inline bool IsLongScroll = false;

  ENGINE_COMPONENT(MainMenuManager, Component);
};

// A ride's platform: opens its scene at once, or after the new-content mark has played.
class GamePlatformBrio : public Common::ContentPackDownload::GamePlatform {
 public:
  bool IsNewContent();
  bool TryAnimateNewContent();

  Event<> _onAnimateNewContent;

 protected:
  void OnItemDownloaded() override;
  void OnItemNotDownloaded() override;

 private:
  Task<> AnimateThenLoad();

  static constexpr float DelayAfterNewContentAnimation = 1.5f;

  Ref<Common::NewContentMarking::NewContentGamePlatform> _newContentGamePlatform;

  ENGINE_COMPONENT(GamePlatformBrio, GamePlatform,
                   Fields(_newContentGamePlatform, _onAnimateNewContent));
};

// What the animations of a ride call as they play: its sounds, its animator's layers, and the
// event that hands the ride on.
class AttractionAnimationEventsHandler : public Component {
 public:
  void PlayNext() { OnPlayNext(); }
  void PlayMenuSound(int id);
  void PlayMenuSoundLooped(int id);
  void MuteSounds();
  void SetLayerWeightZero();
  void SetLayerWeightOne();
  void PlayButtonAnimation();
  // The lullaby's ride: its sheep come out, which its data wires to `OnShowSheeps`.
  void LullabyShowSheeps() { OnShowSheeps(); }

  Event<> OnPlayNext, OnShowSheeps;

 private:
  void OnFirstFrame() override { _animator = GetComponent<Animator>(); }
  std::shared_ptr<AudioClip> ClipAt(int id) const;

  Ref<AudioSource> _menuAudioSource, _loopedAudioSource;
  std::vector<std::shared_ptr<AudioClip>> _audioClips;
  Ref<Animator> _animator;

  ENGINE_COMPONENT(AttractionAnimationEventsHandler, Component,
                   Fields(_menuAudioSource, _loopedAudioSource, _audioClips, OnPlayNext,
                          OnShowSheeps),
                   Operations(PlayNext, PlayMenuSound, PlayMenuSoundLooped, MuteSounds,
                              SetLayerWeightZero, SetLayerWeightOne, PlayButtonAnimation,
                              LullabyShowSheeps));
};

// One ride: tracks whether the train stands at it, and reports taps. A ride of books names its
// shelf in `store`, whose first book its platform downloads or opens.
class Attraction : public Component, public Common::ContentPackDownload::IBookAttraction {
 public:
  virtual void OnStart() {}
  virtual void OnClick();
  virtual void OnFocus();
  virtual void OnUnFocus();

  int ID() const;
  GamesType GetGamesType() const { return _gamesType; }
  const Ref<Vezododod::ZoltGame::BaseStore>& Store() const { return store; }

  bool HasFirstBook() const override;
  bool IsBookReady(int projectId) const override;
  bool IsStoreInitialized() const override { return store && store->IsInitData(); }
  // The id hash: the same in every run.
  static int HashOf(std::string_view id);

  bool isInFocus = false;
  int focusCount = 0;
  int index = 0;
  Ref<AttractionRails> rails;
  Ref<Attraction> NextAttraction, PrevAttraction;
  Event<> OnScaleUp, OnScaleDown;

 protected:
  Ref<Vezododod::ZoltGame::BaseStore> store;
  using Component::OnFocus;
  void OnFirstFrame() override;
  Ref<Common::ContentPackDownload::BaseMenuGamePlatform> Platform() const;
  void PrepareIslandEvent();

  std::string _id;
  GamesType _gamesType = GamesType::MainMenu;
  Ref<AttractionAnimationEventsHandler> _animationEventsHandler;
  bool _isSendEvent = false;

  ENGINE_COMPONENT(Attraction, Component,
                   Fields(store, _id, _gamesType, _animationEventsHandler, OnScaleUp, OnScaleDown),
                   Operations(OnClick));
};

// The common pattern of the game rides: the base tap, then the platform's.
class AttractionBrio : public Attraction {
 public:
  void OnStart() override { _gamePlatform = GetComponent<GamePlatformBrio>(); }
  void OnClick() override;

 protected:
  Ref<GamePlatformBrio> _gamePlatform;

  ENGINE_COMPONENT(AttractionBrio, Attraction);
};

class SortingAttraction : public AttractionBrio {
  ENGINE_COMPONENT(SortingAttraction, AttractionBrio);
};
class ShapesAttraction : public AttractionBrio {
  ENGINE_COMPONENT(ShapesAttraction, AttractionBrio);
};
class PuzzlesAttraction : public AttractionBrio {
  ENGINE_COMPONENT(PuzzlesAttraction, AttractionBrio);
};
class ColoringAttraction : public AttractionBrio {
  ENGINE_COMPONENT(ColoringAttraction, AttractionBrio);
};
// When the train leaves, the lullaby's sheep go back to their pen: the ride's data wires them to
// `OnLeft`.
class LullabyAttraction : public AttractionBrio {
 public:
  void OnUnFocus() override;

  Event<> OnLeft;

  ENGINE_COMPONENT(LullabyAttraction, AttractionBrio, Fields(OnLeft));
};
class FermAttraction : public AttractionBrio {
 public:
  void OnClick() override;

  ENGINE_COMPONENT(FermAttraction, AttractionBrio);
};
// The dinosaurs' ride also counts as a step of the park's first tour.
class DinoAttraction : public AttractionBrio {
 public:
  void OnClick() override;

  ENGINE_COMPONENT(DinoAttraction, AttractionBrio);
};
class FairyTailAttraction : public AttractionBrio {
 public:
  void OnClick() override;

  ENGINE_COMPONENT(FairyTailAttraction, AttractionBrio);
};
// The penguin's ride, whose sparkles play while the train stands at it. A tap fetches the
// penguin's book, or opens it once it is there.
class NuboAttraction : public Attraction {
 public:
  void OnStart() override;
  void OnClick() override;
  void OnFocus() override;
  void OnUnFocus() override;

 private:
  void OpenFirstBook();

  Ref<SceneObject> _particleSystem;
  Ref<Common::ContentPackDownload::LegacyGamePlatform> _gamePlatform;

  ENGINE_COMPONENT(NuboAttraction, Attraction, Fields(_particleSystem));
};

// Grows a ride as it nears the middle of the screen, where the train stands, and shrinks it
// towards either side. With `normalize` it also lifts the ride by up to `deltaY` there.
class AttractionScaleContoller : public Component {
 public:
  static constexpr float SCALING_RANGE = 13.0f;

  // The scale and height for a world x, before easing; nothing outside the range.
  std::optional<std::pair<float, float>> TargetFor(float x) const;

 private:
  void OnCreate() override;
  void OnFrame() override;

  float maxScaleMultiplier = 1.5f;
  float deltaY = 0;
  float _minY = 0;
  bool normalize = false;

  bool _isMinSize = false;
  float _minScale = 1, _maxScale = 1, _deltaScale = 0, _maxY = 0;

  ENGINE_COMPONENT(AttractionScaleContoller, Component,
                   Fields(maxScaleMultiplier, deltaY, _minY, normalize));
};

// Lifts everything drawn below it to the focus layer while its ride stands at the train, so that
// the ride in front is drawn over its neighbours, and puts it back when the train leaves.
class AttractionLayerController : public Component {
 public:
  void Apply(SortingLayer layer);

 private:
  void OnFirstFrame() override;
  void OnEnable() override;
  void OnDisable() override;

  Ref<Attraction> attration;
  SortingLayer _defaultLayer = SortingLayer::Default, _focusLayer = SortingLayer::ItemFocus;
  std::vector<Ref<Sortable>> _sortables;
  std::vector<Ref<SpriteMask>> _spriteMasks;

  ENGINE_COMPONENT(AttractionLayerController, Component,
                   Fields(attration, _defaultLayer, _focusLayer));
};

// The rails below a ride, whose trolleys ride while the train stands at it.
class AttractionRails : public NightModeSkin {
 public:
  void StartAnimation(bool isNext);
  void StartNextAnimation();
  void StopAnimation();
  void ChangeSkinByMode(Mode mode) override;

  Ref<Attraction> _attraction;
  Ref<Animator> _animator;

 private:
  std::vector<Ref<SpriteRenderer>> _sprites;
  Color _colorDayTrolley = Color::White, _colorNightTrolley = Color::White;

  ENGINE_COMPONENT(AttractionRails, NightModeSkin,
                   Fields(_animator, _sprites, _colorDayTrolley, _colorNightTrolley),
                   Operations(StartNextAnimation, StopAnimation));
};

// Focuses its ride while the train stays, and plays the ride's animations one after another.
class AttractionAnimator : public Component, public TriggerHandler {
 public:
  static inline Event<> OnAttractionEnter, OnAttractionExit;

  void StartAnimations();
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerStay(Collider& other) override;
  void OnTriggerExit(Collider& other) override;

  bool grow = false;

 private:
  Task<> Sequence();
  void StopAnimations();

  std::vector<Ref<Animator>> animations;
  std::vector<float> animationTime;
  float animationDuration = 3;
  Ref<Attraction> attraction;
  float _stayTime = 0;
  Task<> _sequence;

  ENGINE_COMPONENT(AttractionAnimator, Component,
                   Fields(animations, animationTime, (animationDuration, AtLeast(0)), attraction),
                   Operations(StartAnimations));
};

// The trolleys of every rail roll while the train stands at any ride.
class RailWaysController : public Component {
 public:
  static inline Ref<RailWaysController> instance;

  // The index of the scenery's part at place i.
  int GetPartIndex(int i) const;

 private:
  void OnCreate() override { instance = this; }
  void OnDestroy() override;
  void OnEnable() override;
  void OnDisable() override;

  Ref<ParallaxCustom> _parallax;
  Ref<Animator> _animator;

  ENGINE_COMPONENT(RailWaysController, Component, Fields(_parallax, _animator));
};
