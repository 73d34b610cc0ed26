/*
 * Builds the ring of rides, decides whether the park tours by itself, and moves the scenery behind
 * it. Creation instantiates and links the rides and hands the strip over; the first frame then
 * collects the rides with new content and starts a tour if one is due. A tour is a routine that
 * pushes the strip's position a little each frame until the wanted ride is in focus. The two
 * parallax classes only read that same position, so they follow a finger and a tour alike.
 */
#include "shell/park/ParkMenu.h"

#include "analytics/AppTrackZolt.h"
#include "engine/device/KeyValueStore.h"
#include "shell/services/Placements.h"
#include "shell/services/preferences/UserPreferences.h"
#include "shell/services/scenes/GlobalSceneManager.h"
#include "ui/tween/TweenUI.h"

namespace KeyValueStore = engine::KeyValueStore;

void MainMenuController::OnCreate() {
  instance = this;
  InitMenuItems();
}

void MainMenuController::OnDestroy() {
  TweenUI::Stop("Rate");
  if (instance.Get() == this) instance = {};
}

// Leaving the park completes the first tutorial step if the tour has not done so, and the
// first-session tour, which needs step 0, is then not offered again.
void MainMenuController::OnDisable() {
  if (UserPreferences::Instance()->TutorialStepsComplete() == 0) {
    UserPreferences::Instance()->SetTutorialStepsComplete(1);
  }
}

void MainMenuController::InitMenuItems() {
  OnSceneReset();
  for (size_t i = 0; i < _attractions.size(); ++i) {
    Ref<Attraction> item = Instantiate(_attractions[i], Placement{});
    // Rides stand 12 units apart starting one step left of the middle: ride 0 at -12, ride 1 at 0,
    // ride 2 at 12.
    item->Object().SetPosition({-Step + Step * i, -3, 0});
    // Its scale controller has taken the template's size as its own; from here it grows the ride.
    item->Object().SetLocalScale(StartScale);
    item->index = static_cast<int>(i);
    _menuItems.push_back(item);
  }
  // Even rides take the first rail variant and odd rides the second; a variant that is not set
  // leaves its rides without rails.
  for (size_t i = 0; i < _menuItems.size(); ++i) {
    const Ref<AttractionRails>& variant = i % 2 == 0 ? railwayVariant1 : railwaysVariant2;
    if (!variant) continue;
    Ref<AttractionRails> rails = Instantiate(variant, Placement{});
    rails->Object().SetPosition({-21.5f + Step * i, -2, 0});
    rails->Object().SetLocalScale({0.8f, 0.8f, 1});
    _menuItems[i]->rails = rails;
    rails->_attraction = _menuItems[i];
    rails->Object().SetParent(&_menuItems[i]->Object(), Keep::World);
  }
  // The neighbours form a closed ring, and a single ride is its own neighbour. Adding n before
  // subtracting 1 keeps the unsigned index from wrapping below zero: with five rides, ride 0 gets
  // (0 + 5 - 1) % 5 = 4 as its previous one.
  size_t n = _menuItems.size();
  for (size_t i = 0; i < n; ++i) {
    _menuItems[i]->NextAttraction = _menuItems[(i + 1) % n];
    _menuItems[i]->PrevAttraction = _menuItems[(i + n - 1) % n];
  }
  if (n == 0) return;
  int last = MainMenuManager::lastPosition;
  // -1 stands for no remembered ride; any other value outside the list is logged and also falls
  // back to the first ride.
  if (last == -1) {
    MainMenuManager::currentAttraction = _menuItems[0];
  } else if (last < 0 || static_cast<size_t>(last) >= n) {
    Log::Error("Invalid attraction index! {}", last);
    MainMenuManager::currentAttraction = _menuItems[0];
  } else {
    // The remembered ride comes to the front so that page 0 shows it: with five rides and last = 2
    // the order becomes 2, 3, 4, 0, 1. The links made above still hold, since the ring order is
    // unchanged.
    std::rotate(_menuItems.begin(), _menuItems.begin() + last, _menuItems.end());
  }
  for (auto& item : _menuItems) item->Object().SetParent(menuItemsPparent, Keep::World);
  if (menuScroll) menuScroll->InitScroll(0);
  // `isInit` is static, so the first park of the run skips this and each later one, built on
  // coming back, starts it.
  if (isInit) StartRoutine(AutoScrollNext());
  isInit = true;
}

void MainMenuController::OnFirstFrame() {
  AppTrackZolt::Current().CurrentGameSceneName = "MainMenu";
  // The games and books opened from the park come home to it.
  if (auto scenes = GlobalSceneManager::Instance) scenes->ReturnMenu = scenes->CurrentSceneName();
  if (blocker) blocker->SetActive(false);
  // This list must be filled before StartScrollBehaviour, whose tour picks its target from it.
  for (auto& item : _menuItems) {
    if (auto platform = item->GetComponent<GamePlatformBrio>();
        platform && platform->IsNewContent()) {
      _newContentAttractions.push_back(item);
    }
  }
  Signals::Get<ToggleLoadingScreenSignal>().Dispatch(false);
  StartScrollBehaviour();
}

void MainMenuController::StartScrollBehaviour() {
  UserPreferences& preferences = *UserPreferences::Instance();
  if (preferences.TutorialStepsComplete() == 0 && preferences.Session() == 1) {
    // The first day's tour is the run's one tour: back from a ride the child stays at it.
    KeyValueStore::SetInt(CanScrollToNewContentId, 0);
    if (blocker) blocker->SetActive(true);
    StartRoutine(StartScrollOnFirstSession());
    return;
  }
  // A missing key reads as 1, so the tour is allowed until a 0 has been stored.
  if (KeyValueStore::GetInt(CanScrollToNewContentId, 1) == 0) return;
  if (blocker) blocker->SetActive(true);
  KeyValueStore::SetInt(CanScrollToNewContentId, 0);
  StartRoutine(StartScroll());
}

static bool IsLoadingScene() { return Scenes::IsLoading(); }

Task<> MainMenuController::StartScrollOnFirstSession() {
  co_await Seconds(0.5f);
  if (IsLoadingScene()) co_return;
  Ref<Attraction> dino;
  for (auto& item : _menuItems) {
    if (item->GetComponent<DinoAttraction>()) {
      dino = item;
      break;
    }
  }
  if (!dino) {
    if (blocker) blocker->SetActive(false);
    co_return;
  }
  // StartScroll reads the same key to find where its turn through the new rides stands.
  KeyValueStore::SetInt(LastAttractionId, dino->ID());
  co_await ScrollTo(dino, {this, &MainMenuController::OnFirstSessionScrolled}, 1);
}

void MainMenuController::OnFirstSessionScrolled() {
  Placements::Host().ShowPlacementMainScreenStartAsync(DestroyToken());
  UserPreferences::Instance()->SetTutorialStepsComplete(1);
}

Task<> MainMenuController::StartScroll() {
  co_await Seconds(0.5f);
  if (IsLoadingScene() || _menuItems.empty()) co_return;
  if (!_newContentAttractions.empty()) {
    // New rides take turns: the one after the stored ride is next, and the last is followed by the
    // first. With three new rides and the third stored, next is (2 + 1) % 3 = 0. A stored ride
    // that is not among them leaves next at 0.
    size_t next = 0;
    if (KeyValueStore::Has(LastAttractionId)) {
      int stored = KeyValueStore::GetInt(LastAttractionId);
      for (size_t i = 0; i < _newContentAttractions.size(); ++i) {
        if (_newContentAttractions[i]->ID() == stored) {
          next = (i + 1) % _newContentAttractions.size();
          break;
        }
      }
    }
    _target = _newContentAttractions[next];
    KeyValueStore::SetInt(LastAttractionId, _target->ID());
    co_await ScrollTo(_target, {this, &MainMenuController::OnScrolledToNewContent}, 0);
    co_return;
  }
  // With nothing new to show, the tour goes to a random ride other than the dino one.
  std::vector<Ref<Attraction>> choices;
  for (auto& item : _menuItems) {
    if (!item->GetComponent<DinoAttraction>()) choices.push_back(item);
  }
  if (choices.empty()) {
    if (blocker) blocker->SetActive(false);
    co_return;
  }
  _target = Random::Pick(choices);
  co_await ScrollTo(_target, {this, &MainMenuController::OnAutoScrolled}, 0);
}

void MainMenuController::OnAutoScrolled() {
  if (_target) _target->OnFocus();
}

void MainMenuController::OnScrolledToNewContent() {
  // Runs as a routine of its own, so the ride gets its focus without waiting for the placement.
  StartRoutine(PlacementOrAction());
  OnAutoScrolled();
}

// The placement is shown only when TryListenActions yields false. A standard exception from either
// call ends the routine quietly.
Task<> MainMenuController::PlacementOrAction() {
  try {
    if (!co_await Placements::Host().TryListenActions()) {
      Log::Info("Showing PlacementMainScreenStart");
      co_await Placements::Host().ShowPlacementMainScreenStartAsync(DestroyToken());
    }
  } catch (const std::exception&) {
  }
}

// Moves the strip until the wanted ride is current and its focusCount exceeds `cyclesCount`: with
// 0 a count of 1 is enough, with 1 it takes 2. It also stops when a scene is loading or the strip
// is gone, and `onComplete` is called in those cases too.
Task<> MainMenuController::ScrollTo(Ref<Attraction> attractionToScroll, Callback<> onComplete,
                                    int cyclesCount) {
  // While this is set, the balcony trumpets of the rides stay silent.
  MainMenuManager::IsLongScroll = true;
  if (blocker) blocker->SetActive(true);
  while (menuScroll) {
    if (IsLoadingScene()) break;
    if (MainMenuManager::currentAttraction == attractionToScroll && attractionToScroll &&
        attractionToScroll->focusCount > cyclesCount) {
      break;
    }
    // The step is 0.008 of position a frame, whatever the frame's length.
    menuScroll->SetPosition(menuScroll->Position() + 0.4f * 0.02f);
    bool screenOpen = _screenController && _screenController->GetActiveScreensCount() > 0;
    // The blocker must be the opposite of an open screen, so when the two are equal it is flipped;
    // otherwise it is left alone.
    if (blocker && blocker->IsActiveSelf() == screenOpen) blocker->SetActive(!screenOpen);
    co_await NextFrame();
  }
  if (blocker) blocker->SetActive(false);
  MainMenuManager::IsLongScroll = false;
  if (menuScroll) {
    menuScroll->CanMoveToClosest = true;
    menuScroll->ScrollMoveToClosest(false, true, Ease::InOutSine);
  }
  if (onComplete) onComplete();
  co_await Seconds(1.5f);
}

Task<> MainMenuController::AutoScrollNext() {
  co_await Seconds(waitTime);
  if (!menuScroll) co_return;
  co_await menuScroll->Tween();
  // Waits for the strip to finish settling, or to disappear, before the placement is shown.
  co_await Until([this] { return !menuScroll || !menuScroll->CanMoveToClosest; });
  co_await Seconds(0.8f);
  Placements::Host().ShowPlacementMainScreenReturnAsync(DestroyToken());
}

// Parallax

void Parallax::OnCreate() {
  // The parts are laid out from left to right at -_step, 0 and _step. An unset part is skipped
  // without leaving a gap.
  float x = -_step;
  for (auto* part : {&part1, &part2, &part3}) {
    if (!*part) continue;
    Vec3 place = (*part)->LocalPosition();
    (*part)->SetLocalPosition({x, place.y, 0});
    parts.push_back(*part);
    x += _step;
  }
}

void Parallax::OnFrame() {
  if (!_scrollRect || parts.size() < 2) return;
  float now = _scrollRect->Position();
  float moved = now - _last;
  _last = now;
  if (moved == 0) return;
  auto x = [](const Ref<SceneObject>& part) { return part->LocalPosition().x; };
  auto moveX = [](const Ref<SceneObject>& part, float to) {
    Vec3 place = part->LocalPosition();
    part->SetLocalPosition({to, place.y, place.z});
  };
  // `parts` is kept in order from left to right, so only its ends need checking. With a step of 20
  // and parts at -9, 11 and 31, the last is past 30, goes to -29 and becomes the first.
  if (moved < 0 && x(parts.back()) > 1.5f * _step) {
    moveX(parts.back(), x(parts.front()) - _step);
    std::rotate(parts.rbegin(), parts.rbegin() + 1, parts.rend());
  } else if (moved > 0 && x(parts.front()) < -1.5f * _step) {
    moveX(parts.front(), x(parts.back()) + _step);
    std::rotate(parts.begin(), parts.begin() + 1, parts.end());
  }
  // The scenery moves against the position: at speed 1, a change of 0.333 shifts it by one whole
  // step.
  float shift = -moved * _speed * _step / 0.333f;
  for (auto& part : parts) moveX(part, x(part) + shift);
}

// The parts glide towards where the park's movement puts them.

void ParallaxCustom::OnCreate() {
  float x = -_step;
  for (Part* part : {&part1, &part2, &part3}) {
    // Throwing here lets Move use every part's transform without checking it.
    if (!part->_transform) throw std::runtime_error("A part of the scenery is missing");
    Vec3 place = part->_transform->LocalPosition();
    part->_transform->SetLocalPosition({x, place.y, 0});
    parts.push_back(*part);
    x += _step;
  }
}

void ParallaxCustom::OnFrame() {
  if (!_scrollRect) return;
  float now = _scrollRect->Position();
  if (now < _lastScrollPosition) {
    Move(MoveDirection::MoveRight, now);
  } else if (now > _lastScrollPosition) {
    Move(MoveDirection::MoveLeft, now);
  } else {
    _isMoving = false;
  }
  _lastScrollPosition = now;
}

void ParallaxCustom::Move(MoveDirection direction, float now) {
  _isMoving = true;
  bool right = direction == MoveDirection::MoveRight;
  if (right && X(parts.back()) > 1.5f * _step) {
    Vec3 place = parts.back()._transform->LocalPosition();
    // The new place is measured from the opposite end, so it has to be set before CycleParts
    // changes which parts are at the ends.
    parts.back()._transform->SetLocalPosition({X(parts.front()) - _step, place.y, place.z});
    CycleParts(direction);
  } else if (!right && X(parts.front()) < -1.5f * _step) {
    Vec3 place = parts.front()._transform->LocalPosition();
    parts.front()._transform->SetLocalPosition({X(parts.back()) + _step, place.y, place.z});
    CycleParts(direction);
  }
  // The distance is positive in both directions; the sign is put back when the target is computed.
  // With a step of 24, a change of 0.01 puts the target 0.01 * 5 * 24 = 1.2 units away.
  _deltaX = right ? _lastScrollPosition - now : now - _lastScrollPosition;
  float t = Clamp(Time::Delta(), 0.f, 1.f);
  for (Part& part : parts) {
    Vec3 current = part._transform->LocalPosition();
    Vec3 target{current.x + (right ? _deltaX : -_deltaX) * 5 * _step, current.y, 0};
    part._transform->SetLocalPosition(target + (current - target) * t);
  }
}

// Restores the left-to-right order after a part has jumped: moving left, the first part has become
// the last; moving right, the last has become the first.
void ParallaxCustom::CycleParts(MoveDirection direction) {
  if (direction == MoveDirection::MoveLeft) {
    std::rotate(parts.begin(), parts.begin() + 1, parts.end());
  } else {
    std::rotate(parts.rbegin(), parts.rbegin() + 1, parts.rend());
  }
}
