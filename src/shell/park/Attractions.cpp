/*
 * Drives a park ride from two sides: the train's contact with it and the player's tap.
 * AttractionAnimator turns trigger contacts into OnFocus and OnUnFocus, which raise OnScaleUp and
 * OnScaleDown for the layer controller; its static enter and exit events switch the shared rail
 * animator. A tap is recorded in MainMenuManager's statics, and the ride subclasses hand it to
 * their platform, which loads a scene at once or after an animation. Scaling stands apart: it
 * follows the ride's world x each frame and reads no focus state.
 */
#include "shell/park/Attractions.h"

#include "analytics/AppTrackZolt.h"
#include "content/zip/AssetsManager.h"
#include "engine/describe/Enum.h"
#include "shell/books/player/PlayerManager.h"
#include "shell/park/ParkMenu.h"
#include "shell/services/Placements.h"
#include "shell/services/preferences/UserPreferences.h"
#include "shell/services/scenes/OpenBook.h"
#include "shell/services/screens/UIController.h"
#include "ui/tween/TweenUI.h"

using namespace Common::ContentPackDownload;

namespace {

// The train, which a ride's stop feels.
const DeclaredTag PlayerTag("Player");

}  // namespace

// Platform

bool GamePlatformBrio::IsNewContent() {
  if (!_newContentGamePlatform) return false;
  _newContentGamePlatform->Initialize();
  return _newContentGamePlatform->IsNew();
}

bool GamePlatformBrio::TryAnimateNewContent() {
  // The event is raised only when the mark really starts to animate; the result tells
  // OnItemDownloaded whether the scene load has to wait.
  if (!_newContentGamePlatform || !_newContentGamePlatform->TryAnimate()) return false;
  _onAnimateNewContent();
  return true;
}

void GamePlatformBrio::OnItemDownloaded() {
  if (TryAnimateNewContent()) {
    StartRoutine(AnimateThenLoad());
  } else {
    OnSceneLoadInvoked();
  }
}

// The two dispatches are a pair: leaving between them would keep input blocked. The wait counts
// real seconds, and the blocker is lifted before the load is invoked.
Task<> GamePlatformBrio::AnimateThenLoad() {
  Signals::Get<MenuSignals::ToggleInputBlockerSignal>().Dispatch(true);
  co_await RealSeconds(DelayAfterNewContentAnimation);
  Signals::Get<MenuSignals::ToggleInputBlockerSignal>().Dispatch(false);
  OnSceneLoadInvoked();
}

void GamePlatformBrio::OnItemNotDownloaded() {
  // Raised first, so that the listener from Attraction::PrepareIslandEvent drops the pending
  // island report. No scene load follows here, so the animation's result is not needed.
  ContentDownloadedAction();
  TryAnimateNewContent();
}

// Attraction

int Attraction::HashOf(std::string_view id) {
  // Two running hashes take the UTF-16 units in turn, even places in `first` and odd ones in
  // `second`. For "ab", `first` becomes 5381 * 33 ^ 97 = 177604 and `second` 5381 * 33 ^ 98 =
  // 177607.
  uint32_t first = 5381, second = 5381;
  std::u16string units;
  for (char32_t c : DecodeUtf8(id)) {
    // A code point past 0xFFFF counts as two units, a surrogate pair: 0x1F600 less 0x10000 is
    // 0xF600, which gives 0xD83D and 0xDE00.
    if (c >= 0x10000) {
      c -= 0x10000;
      units.push_back(static_cast<char16_t>(0xD800 + (c >> 10)));
      units.push_back(static_cast<char16_t>(0xDC00 + (c & 0x3FF)));
    } else {
      units.push_back(static_cast<char16_t>(c));
    }
  }
  for (size_t i = 0; i < units.size() && units[i] != 0; i += 2) {
    first = (first * 33) ^ units[i];
    if (i + 1 >= units.size() || units[i + 1] == 0) break;
    second = (second * 33) ^ units[i + 1];
  }
  // Unsigned arithmetic lets the sum wrap without undefined behaviour; after the cast an id may be
  // negative.
  return static_cast<int>(first + second * 1566083941u);
}

int Attraction::ID() const { return HashOf(_id); }

bool Attraction::HasFirstBook() const { return store && !store->ProductsList.empty(); }

bool Attraction::IsBookReady(int projectId) const {
  if (!HasFirstBook() || !store->ProductsList.front()) return false;
  const auto& first = store->ProductsList.front()->GetBookData();
  auto* assets = Vezododod::ZoltGame::AssetsManager::instance.Get();
  // Only the first book of the shelf counts: the id of a later one gives false, as do a null entry
  // and a missing assets manager.
  if (!first || !assets || first->ProjectID != projectId) return false;
  return !assets->IsBookNotLoaded(first.get()) && !assets->IsBookNeedUpdate(first.get());
}

void Attraction::OnFirstFrame() {
  // Subclasses fetch their platform in OnStart, so `_gamePlatform` is null before the first frame,
  // and their OnClick methods check for that.
  OnStart();
  _isSendEvent = false;
}

Ref<BaseMenuGamePlatform> Attraction::Platform() const {
  if (auto platform = GetComponent<GamePlatform>()) return platform;
  return GetComponent<LegacyGamePlatform>();
}

void Attraction::PrepareIslandEvent() {
  Ref<BaseMenuGamePlatform> platform = Platform();
  if (!platform) return;
  // The listener's id is known only once Add returns, yet the listener needs it to remove itself,
  // so both closures share a holder that is filled afterwards. One scene load gives one report; a
  // download event instead cancels it.
  auto island = std::make_shared<ListenerId>();
  *island = platform->SceneLoadedAction.Add(this, [this, island] {
    AppTrackZolt::Current().TapOnIslandEvent(EnumName(_gamesType));
    if (auto platform = Platform()) platform->SceneLoadedAction.Remove(*island);
  });
  platform->ContentDownloadedAction.Add(this, [this, island] {
    if (auto platform = Platform()) platform->SceneLoadedAction.Remove(*island);
  });
}

void Attraction::OnClick() {
  MainMenuManager::lastPosition = index;
  MainMenuManager::lastAttraction = this;
  // The listeners must be in place before a subclass passes the tap to the platform, whose events
  // may follow at once.
  PrepareIslandEvent();
  AppTrackZolt& tracker = AppTrackZolt::Current();
  tracker.CurrentGameType = EnumName(_gamesType);
  tracker.SendEventOutdoorTapOnGame();
  tracker.CurrentGameSceneName = EnumName(_gamesType);
}

void Attraction::OnFocus() {
  OnScaleUp();
  // Must be set before the rails start: StartAnimation(false) returns at once while the ride is
  // out of focus.
  isInFocus = true;
  ++focusCount;
  MainMenuManager::currentAttraction = this;
  if (rails) rails->StartAnimation(false);
  // Reported once until OnFirstFrame clears the flag. A ride passed during a long scroll leaves
  // the flag unset, so a later stop still counts.
  if (!MainMenuManager::IsLongScroll && !_isSendEvent) {
    AppTrackZolt::Current().SendEventOutdoorScroll(_gamesType);
    _isSendEvent = true;
  }
}

// MainMenuManager::currentAttraction is left alone, so this ride stays the current one until
// another takes the focus.
void Attraction::OnUnFocus() {
  OnScaleDown();
  isInFocus = false;
  if (_animationEventsHandler) _animationEventsHandler->MuteSounds();
}

// Rides

void AttractionBrio::OnClick() {
  Attraction::OnClick();
  if (_gamePlatform) _gamePlatform->OnClick();
}

void FermAttraction::OnClick() {
  AttractionBrio::OnClick();
  Placements::Host().SetCurrentIsland(EnumName(_gamesType));
}

void DinoAttraction::OnClick() {
  Attraction::OnClick();
  // Stored between the base tap and the platform's, which is why AttractionBrio::OnClick is not
  // called: the platform may go on to load a scene.
  UserPreferences::Instance()->SetTutorialStepsComplete(2);
  if (_gamePlatform) _gamePlatform->OnClick();
  Placements::Host().SetCurrentIsland(EnumName(_gamesType));
}

void FairyTailAttraction::OnClick() {
  AttractionBrio::OnClick();
  Placements::Host().SetCurrentIsland(EnumName(_gamesType));
}

void NuboAttraction::OnStart() {
  // The same flag is kept in two places. OpenFirstBook raises both, and both are lowered here when
  // the ride starts again; change them together.
  OpenBook::IsNubo = false;
  if (auto manager = Vezododod::ZoltGame::Legacy::PlayerManager::instance) manager->IsNubo = false;
  _gamePlatform = GetComponent<LegacyGamePlatform>();
}

void NuboAttraction::OnClick() {
  // Attraction::OnClick is not called. The position and ride are recorded in OpenFirstBook, once
  // the platform runs the callback, so a tap that does not get that far leaves them unchanged.
  PrepareIslandEvent();
  if (_gamePlatform) _gamePlatform->OnClick(Callback<>(this, &NuboAttraction::OpenFirstBook));
  Placements::Host().SetCurrentIsland(EnumName(_gamesType));
}

void NuboAttraction::OpenFirstBook() {
  UserPreferences::Instance()->SetTutorialStepsComplete(2);
  if (HasFirstBook() && store->ProductsList.front()) {
    // The flags go up before OpenBook, since code that runs while the book opens may read them.
    // With an empty shelf nothing opens, but the steps below still run.
    OpenBook::IsNubo = true;
    if (auto manager = Vezododod::ZoltGame::Legacy::PlayerManager::instance) manager->IsNubo = true;
    store->ProductsList.front()->OpenBook();
  }
  UserPreferences::Instance()->IsFromMainMenu = false;
  MainMenuManager::lastPosition = index;
  MainMenuManager::lastAttraction = this;
}

void NuboAttraction::OnFocus() {
  Attraction::OnFocus();
  if (_particleSystem) _particleSystem->SetActive(true);
}

void NuboAttraction::OnUnFocus() {
  Attraction::OnUnFocus();
  if (_particleSystem) _particleSystem->SetActive(false);
}

void LullabyAttraction::OnUnFocus() {
  AttractionBrio::OnUnFocus();
  OnLeft();
}

// Rails

void AttractionRails::StartAnimation(bool isNext) {
  // `isNext` says who asks: false is for the ride in focus, true for a neighbour that must be out
  // of focus. Any other pairing is ignored.
  if (!_attraction || _attraction->isInFocus == isNext) return;
  // An enabled animator means a trolley is already riding, so a repeated start does not throw it
  // back to the beginning.
  if (!_animator || _animator->IsEnabled()) return;
  _animator->SetEnabled(true);
  _animator->PlayFrom("Riding", 0);
}

// Passes the trolley between neighbours. With ride A in focus, A's rails start those of the next
// ride B; when B's rails call this, B is out of focus, so they start A's again.
void AttractionRails::StartNextAnimation() {
  if (_attraction && _attraction->isInFocus) {
    if (auto next = _attraction->NextAttraction; next && next->rails) {
      next->rails->StartAnimation(true);
    }
  } else if (_attraction) {
    if (auto previous = _attraction->PrevAttraction; previous && previous->rails) {
      previous->rails->StartAnimation(false);
    }
  }
  // Switching off its own animator last is what lets StartAnimation accept these rails again.
  if (_animator) _animator->SetEnabled(false);
}

void AttractionRails::StopAnimation() {
  if (!_animator) {
    Log::Error("Animataor is null {}", _attraction ? _attraction->Object().Name() : "");
    return;
  }
  TweenUI::Stop("1");
  _animator->SetEnabled(false);
}

void AttractionRails::ChangeSkinByMode(Mode mode) {
  for (auto& sprite : _sprites) {
    if (sprite) sprite->SetColor(mode == Mode::night ? _colorNightTrolley : _colorDayTrolley);
  }
}

// Focus and the ride's animations

// A tour past many rides may carry the train past a ride's stop within two physics steps, so
// that the contact begins and ends without a step between: the ride is focused as it begins.
void AttractionAnimator::OnTriggerEnter(Collider& other) {
  if (other.Object().Tag() != PlayerTag.name) return;
  // Enter and Stay both check isInFocus, so one visit focuses the ride once and adds one to
  // focusCount.
  if (attraction && !attraction->isInFocus) attraction->OnFocus();
}

void AttractionAnimator::OnTriggerStay(Collider& other) {
  if (other.Object().Tag() != PlayerTag.name) return;
  // Raised on each stay callback, not once a visit, so listeners must bear repeats;
  // RailWaysController only enables its animator again.
  OnAttractionEnter();
  grow = true;
  MainMenuController::waitTime = animationDuration;
  if (attraction && !attraction->isInFocus) attraction->OnFocus();
  // `_stayTime` counts down to the start. It begins at 0, so on the first visit one call takes it
  // below zero and the next starts the animations. The 10000 then holds off a restart during the
  // same stay.
  if (_stayTime < 0) {
    StartAnimations();
    _stayTime = 10000;
  } else {
    _stayTime -= Time::Delta();
  }
}

void AttractionAnimator::OnTriggerExit(Collider& other) {
  if (other.Object().Tag() != PlayerTag.name) return;
  OnAttractionExit();
  grow = false;
  // Drops what is left of the 10000 and makes the next stay last about half a second before the
  // animations start.
  _stayTime = 0.5f;
  if (attraction && attraction->isInFocus) attraction->OnUnFocus();
  StopAnimations();
}

void AttractionAnimator::StartAnimations() {
  // StartAnimations can also be called as an operation, so an earlier sequence is stopped lest two
  // run side by side.
  _sequence.Stop();
  _sequence = StartRoutine(Sequence());
}

Task<> AttractionAnimator::Sequence() {
  // Each time is a wait after the previous entry, not from the start. Times of 1, 2, -1 and 0.5
  // enable animation 0 after about 1 s, 1 after 3 s and 3 after 3.5 s; the -1 entry adds no wait
  // and is skipped.
  for (size_t i = 0; i < animationTime.size(); ++i) {
    co_await Seconds(std::max(animationTime[i], 0.f));
    if (i < animations.size() && animations[i] && animationTime[i] != -1 && grow) {
      animations[i]->SetEnabled(true);
    }
  }
}

void AttractionAnimator::StopAnimations() {
  // Stopped before the loop, or the sequence could enable an animator again after it was switched
  // off.
  _sequence.Stop();
  for (auto& animation : animations) {
    if (!animation) continue;
    animation->Rebind();
    animation->SetEnabled(false);
  }
}

int RailWaysController::GetPartIndex(int i) const {
  return _parallax ? _parallax->GetPart(i)._index : 0;
}

void RailWaysController::OnDestroy() {
  // A newer controller may have taken `instance` over in its OnCreate; its entry must not be wiped
  // here.
  if (instance.Get() == this) instance = {};
}

void RailWaysController::OnEnable() {
  AttractionAnimator::OnAttractionEnter.Add(this, [this] {
    if (_animator) _animator->SetEnabled(true);
  });
  AttractionAnimator::OnAttractionExit.Add(this, [this] {
    if (_animator) _animator->SetEnabled(false);
  });
}

void RailWaysController::OnDisable() {
  // The events are static and outlive this component, while their closures hold a bare `this`, so
  // they must be removed here.
  AttractionAnimator::OnAttractionEnter.RemoveAllOf(this);
  AttractionAnimator::OnAttractionExit.RemoveAllOf(this);
}

// Scale by position

void AttractionScaleContoller::OnCreate() {
  _minScale = Object().LocalScale().x;
  _maxScale = _minScale * maxScaleMultiplier;
  _deltaScale = _maxScale - _minScale;
  _maxY = _minY + deltaY;
}

std::optional<std::pair<float, float>> AttractionScaleContoller::TargetFor(float x) const {
  // Written as a negated test so that a NaN position also yields nothing.
  if (!(std::abs(x) < SCALING_RANGE)) return std::nullopt;
  float scale, y;
  if (x <= 0) {
    // `t` climbs from 0 at the left edge to 1 in the middle. With scales from 1 to 1.5, x = -6.5
    // gives t = 0.5 and scale 1.25; the other branch gives the same at 6.5.
    float t = x / SCALING_RANGE + 1;
    scale = _minScale + _deltaScale * t;
    y = _minY + t * deltaY;
  } else {
    float t = x / SCALING_RANGE;
    scale = _maxScale - t * _deltaScale;
    y = _maxY - t * deltaY;
  }
  // Never flat or turned inside out, whatever the multiplier.
  return std::pair{std::max(scale, 0.01f), y};
}

// The rails hang under their ride but lie along the one track: they keep their size and place.
static void SetScaleKeepingRails(SceneObject& self, Vec3 scale) {
  float before = self.LocalScale().x;
  self.SetLocalScale(scale);
  // A zero on either side would divide by zero or shrink the rails to nothing for good, since
  // later factors only multiply.
  if (before == 0 || scale.x == 0 || before == scale.x) return;
  // The inverse of the ride's change: growing from 1 to 1.25 gives k = 0.8, so a rail at x = 2
  // moves to 1.6, and 1.6 * 1.25 is 2 again. The x scale serves both axes, so x and y must change
  // alike.
  float k = before / scale.x;
  for (SceneObject& child : self.Children()) {
    if (!child.GetComponent<AttractionRails>()) continue;
    Vec3 place = child.LocalPosition(), size = child.LocalScale();
    child.SetLocalPosition({place.x * k, place.y * k, place.z});
    child.SetLocalScale({size.x * k, size.y * k, size.z});
  }
}

void AttractionScaleContoller::OnFrame() {
  SceneObject& self = Object();
  auto target = TargetFor(self.Position().x);
  if (!target) {
    // Out of range, the smallest size is set once and later frames do nothing until the ride comes
    // back.
    if (_isMinSize) return;
    SetScaleKeepingRails(self, {_minScale, _minScale, 1});
    if (normalize) self.SetLocalPosition({self.LocalPosition().x, _minY, 0});
    _isMinSize = true;
    return;
  }
  _isMinSize = false;
  // `t` is the share of the remaining gap that is kept: a Delta of 0.02 covers 98% of the way in
  // one frame. Past 1 the ride would move away from its target, hence the clamp.
  float t = Clamp(Time::Delta(), 0.f, 1.f);
  Vec3 scale{target->first, target->first, 1};
  SetScaleKeepingRails(self, scale + (self.LocalScale() - scale) * t);
  if (normalize) {
    Vec3 place{self.LocalPosition().x, target->second, 0};
    self.SetLocalPosition(place + (self.LocalPosition() - place) * t);
  }
}

// Sorting layers

void AttractionLayerController::OnFirstFrame() {
  // Renderers, canvases and sorting groups alike; masks also move the reach of their shape.
  for (const Ref<Sortable>& each : Object().GetComponentsInChildren<Sortable>(Search::All)) {
    if (Ref<SpriteMask> mask = each.As<SpriteMask>()) {
      _spriteMasks.push_back(mask);
    } else {
      _sortables.push_back(each);
    }
  }
  // Focus may have come before this frame, when the lists were still empty and Apply moved
  // nothing, so the layer follows the present state.
  Apply(attration && attration->isInFocus ? _focusLayer : _defaultLayer);
}

void AttractionLayerController::Apply(SortingLayer layer) {
  for (const Ref<Sortable>& each : _sortables) {
    if (each) each->SetSortingLayer(layer);
  }
  for (const Ref<SpriteMask>& mask : _spriteMasks) {
    if (!mask) continue;
    mask->SetSortingLayer(layer);
    // Only the layer changes and the order within it is kept; an end that was not set gets order 0
    // and counts as set from then on.
    SortingPlace front = mask->Front().value_or(SortingPlace{layer, 0});
    SortingPlace back = mask->Back().value_or(SortingPlace{layer, 0});
    mask->SetFront(SortingPlace{layer, front.order});
    mask->SetBack(SortingPlace{layer, back.order});
  }
}

void AttractionLayerController::OnEnable() {
  if (!attration) return;
  attration->OnScaleUp.Add(this, [this] { Apply(_focusLayer); });
  attration->OnScaleDown.Add(this, [this] { Apply(_defaultLayer); });
}

void AttractionLayerController::OnDisable() {
  if (!attration) return;
  attration->OnScaleUp.RemoveAllOf(this);
  attration->OnScaleDown.RemoveAllOf(this);
}

// Animation events

std::shared_ptr<AudioClip> AttractionAnimationEventsHandler::ClipAt(int id) const {
  // An id out of range gives null, on which the callers return and leave the current sound alone.
  if (id < 0 || id >= static_cast<int>(_audioClips.size())) return nullptr;
  return _audioClips[id];
}

void AttractionAnimationEventsHandler::PlayMenuSound(int id) {
  if (MainMenuManager::IsLongScroll) return;
  if (!_menuAudioSource || !_menuAudioSource->IsEnabled()) return;
  auto clip = ClipAt(id);
  if (!clip) return;
  _menuAudioSource->SetLoop(false);
  _menuAudioSource->SetClip(clip);
  _menuAudioSource->Play();
}

void AttractionAnimationEventsHandler::PlayMenuSoundLooped(int id) {
  if (MainMenuManager::IsLongScroll) return;
  // The menu source's enabled state governs the looped sound too, so disabling that one source
  // keeps new sounds of both kinds from starting.
  if (!_loopedAudioSource || !_menuAudioSource || !_menuAudioSource->IsEnabled()) return;
  auto clip = ClipAt(id);
  if (!clip) return;
  _loopedAudioSource->SetLoop(true);
  _loopedAudioSource->SetClip(clip);
  _loopedAudioSource->Play();
}

void AttractionAnimationEventsHandler::MuteSounds() {
  if (_menuAudioSource) _menuAudioSource->Stop();
  if (_loopedAudioSource) _loopedAudioSource->Stop();
}

void AttractionAnimationEventsHandler::SetLayerWeightZero() {
  if (_animator) _animator->SetLayerWeight(2, 0);
}

void AttractionAnimationEventsHandler::SetLayerWeightOne() {
  if (!_animator) return;
  _animator->PlayOnLayer("CatShakingHead-1", 2);
  _animator->SetLayerWeight(2, 1);
}

void AttractionAnimationEventsHandler::PlayButtonAnimation() {
  if (_animator) _animator->Play("ButtonsScale");
}
