/*
 * Chooses where the ring starts and runs its opening turn. On the first setup it picks a target
 * platform and stores an id several platforms away from it; the turn then covers that distance,
 * and its end stores the target's id. Setup has to come before the turn, since it fixes the
 * distance and duration that the turn uses. Flags in the shared preferences keep both steps from
 * repeating when the menu is opened again.
 */
#include "shell/menu/MenuScroll.h"

#include "analytics/AppTrackZolt.h"
#include "core/app/UserPreferences.h"
#include "shell/menu/GamePlatforms.h"
#include "shell/menu/MenuSignals.h"
#include "shell/services/Placements.h"
#include "shell/services/preferences/UserPreferences.h"

using Common::ContentPackDownload::BaseGameItem;
using Common::ContentPackDownload::GamePlatform;
using Common::NewContentMarking::NewContentPreferences;

void MenuScroll::CheckData() {
  // A wheel goes to its target the shorter way.
  if (_scrollConfiguration->DistanceObjectsValue() * ScrollMaxDistance >= 180) {
    throw std::runtime_error("The opening turn of ten platforms must be under half a circle");
  }
}

void MenuScroll::OnInitScrollBehaviour() {
  if (_platformObjects.empty()) {
    for (const auto& view : GetContentHolder()->GetContentViews()) {
      _platformObjects.push_back(view->GetTransform());
    }
  }
  std::vector<int> newPlatforms = NewContentPlatformIndices();
  // Must come before the id is read below, because it overwrites that id.
  if (!std::exchange(UserPreferences::Instance()->IsInitialScrollItemSet, true)) {
    SetInitialScrollItem(newPlatforms);
  }
  _scrollBehaviourZolt->SetCurrentIdOfObject(
      Wrap(UserPreferences::ZoltMenuScrollCurrentId, PlatformCount()));
  SetContentRoot();
  _scrollBehaviourZolt->SubscribeToUpdateContent(this, [this] { _contentMoveHandle(); });
}

// The result follows the show order, not the ring's, with at most one platform for each advertised
// mark: the first of its type that is still new. Marks are initialised on the way, before they are
// asked whether they are new.
std::vector<int> MenuScroll::NewContentPlatformIndices() const {
  std::vector<int> indices;
  for (const Ref<Mark>& advertised : _newContentShowOrder) {
    for (int index = 0; index < PlatformCount(); ++index) {
      Ref<Mark> mark = _platformObjects[index]->GetComponent<Mark>();
      if (!mark || mark->GameType() != advertised->GameType()) continue;
      if (!mark->IsInitialized()) mark->Initialize();
      if (!mark->IsNew()) continue;
      indices.push_back(index);
      break;
    }
  }
  return indices;
}

// Only platforms with a GamePlatform count, which leaves out the legacy ones for single books.
// Without any, index 0 is returned.
int MenuScroll::RandomPlayablePlatform() const {
  std::vector<int> playable;
  for (int index = 0; index < PlatformCount(); ++index) {
    if (_platformObjects[index]->GetComponent<GamePlatform>()) playable.push_back(index);
  }
  return playable.empty() ? 0 : playable[Random::Range(0, static_cast<int>(playable.size()))];
}

int MenuScroll::GetPlatformIndexByType(GamesType type) const {
  for (int index = 0; index < PlatformCount(); ++index) {
    auto item = _platformObjects[index]->GetComponent<BaseGameItem>();
    if (item && item->GameType() == type) return index;
  }
  Log::Error("[MenuScroll] Platform of type {} not found!", EnumName(type));
  return 0;
}

void MenuScroll::SetInitialScrollItem(const std::vector<int>& newPlatforms) {
  bool isFirstSession = UserPreferences::Instance()->Session() == 1;
  _scrollDistance = isFirstSession ? ScrollMaxDistance : ScrollMinDistance;
  _scrollDuration = isFirstSession ? ScrollMaxDuration : ScrollMinDuration;

  // A newcomer is led to the configured platform even when there is new content. An old user in a
  // first session gets new content first, and the configured platform only if there is none.
  bool isNewcomer = isFirstSession && !VelmoCore::Utils::UserPrefs::UserPreferences::IsOldUser();
  int target;
  if (!isNewcomer && !newPlatforms.empty()) {
    // Takes the new platforms in rotation, one for each opening turn. The saved position is an
    // index into this list, not into the ring: with three entries, 1 is followed by 2, and then 0.
    // The range check also covers a list that has become shorter since.
    int position = NewContentPreferences::LastNewContentPlatformIndex() + 1;
    if (position < 0 || position >= std::ssize(newPlatforms)) position = 0;
    NewContentPreferences::SetLastNewContentPlatformIndex(position);
    target = newPlatforms[position];
  } else {
    target = isFirstSession ? GetPlatformIndexByType(_initialPlatformGameType)
                            : RandomPlayablePlatform();
  }
  // For target 3, a distance of 5 and 8 platforms the ring starts at 0.
  UserPreferences::ZoltMenuScrollCurrentId = GetPlatformIdToStartScrollFrom(target);
}

void MenuScroll::StartInitialScroll() {
  // MenuScrollInitiator and the start signal both lead here; whichever comes first uses up the
  // flag.
  if (!std::exchange(UserPreferences::Instance()->IsInitialScrollNeed, false)) return;
  SetInputState(false);
  float angle = _scrollConfiguration->DistanceObjectsValue() * _scrollDistance;
  _scrollBehaviourZolt->ScrollContentToTarget(angle, _scrollDuration, Ease::InOutQuad,
                                              {this, &MenuScroll::FinishInitialScroll});
}

void MenuScroll::FinishInitialScroll() {
  SetInputState(true);
  Signals::Get<MenuScrollFinishSignal>().Dispatch();
  StartRoutine(AnnounceStartAsync());
  int& current = UserPreferences::ZoltMenuScrollCurrentId;
  // Undoes the offset of the start: from 0, a distance of 5 among 8 platforms wraps back to 3, the
  // target.
  current = Wrap(current - _scrollDistance, PlatformCount());
}

// Unless a launcher entry opened the app and has been performed.
Task<> MenuScroll::AnnounceStartAsync() {
  if (!co_await Placements::Host().TryListenActions())
    co_await Placements::Host().ShowPlacementMainScreenStartAsync(DestroyToken());
}

void MenuScroll::OnEnable() {
  Signals::Get<MenuScrollStartSignal>().AddListener(this, &MenuScroll::StartInitialScroll);
}

void MenuScroll::OnDisable() { Signals::Get<MenuScrollStartSignal>().RemoveListenersOf(this); }

void MenuScroll::OnFirstFrame() {
  AppTrackZolt::Current().CurrentGameSceneName = EnumName(GamesType::MainMenu);
  // The camera draws back only if the flag was false on arrival, and the flag is left true. Input
  // stays off from the start of that movement until its end.
  if (std::exchange(UserPreferences::Instance()->IsFromMainMenu, true)) return;
  Signals::Get<MenuCameraZoomOutSignal>().Dispatch({this, [this] { SetInputState(false); }},
                                                   {this, [this] { SetInputState(true); }});
}

void MenuScroll::OnFocus(bool focused) {
  // A new window gains the focus without having lost it, which must not cut the opening turn short.
  if (focused == _isPaused) PauseScroll(!focused);
}

void MenuScroll::PauseScroll(bool pause) {
  _isPaused = pause;
  PauseScrollBehaviour()->OnPauseScroll(pause);
  SetInputState(!pause);
}
