/*
 * Runs the sticker page from reward to stored sticker. The controller hears the reward signal and
 * has the strip make an offer; a sticker dragged or tapped from there flies to the board, which
 * writes its record to UserPreferences and rebuilds its stickers from those records on the
 * controller's first frame. A sticker must leave the strip's list before the strip is hidden,
 * because hiding destroys whatever is still listed. The board's borders and the drawing order for
 * dragged stickers are static, shared by the board, its stickers and the controller.
 */
#include "shell/stickers/Stickers.h"

#include "analytics/AppTrackZolt.h"
#include "bookplayer/Player.h"
#include "core/extensions/NDebug.h"
#include "engine/assets/Assets.h"
#include "engine/device/Device.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Template.h"
#include "shell/books/player/PlayerManager.h"
#include "shell/services/preferences/UserPreferences.h"
#include "shell/services/scenes/OpenBook.h"

using Vezododod::ZoltGame::Legacy::PlayerManager;

// A sticker

void StickerObject::Initialize(int renderOrder, StickerState state, std::string number) {
  // The enlargement comes before _initialScale is recorded below, so the resting scale includes
  // it: a template of scale 1 rests at 1.2 and is dragged at 1.2 * 1.25 = 1.5. A second call would
  // enlarge the sticker again.
  Object().SetLocalScale(Object().LocalScale() * 1.2f);
  _spriteRenderer = GetComponent<SpriteRenderer>();
  if (_spriteRenderer) {
    _spriteRenderer->SetSortingLayer(SortingLayer::Popup);
    _spriteRenderer->SetOrder(renderOrder);
  }
  _collider2D = GetComponent<Collider>();
  if (state == StickerState::OnBoard) {
    SetStickerAnimation();
    _isPassedStickerOnBoard = true;
  }
  // Only an offered sticker gets an id, under which the board will store it. One put back from
  // storage is not stored again and keeps an empty id.
  if (state == StickerState::OnChoosingContainer) id = engine::Device::NewGuid();
  _startDragPos = Object().Position();
  _initialScale = Object().LocalScale();
  _lastUniqueNumber = std::move(number);
  stickerKey = Object().Name();
  stickerState = state;
}

void StickerObject::SetUserInteractionEnabled(bool enabled) {
  if (!_collider2D) return NDebug::LogError("The sticker's contact area is not initialised");
  _collider2D->SetEnabled(enabled);
}

void StickerObject::SetStickerAnimation() {
  Object().SetLocalAngles(StartRot);
  Tweens::LocalRotate(Object(), EndRot, RockSeconds)
      .Ease(Ease::InOutSine)
      .Loops(Forever, LoopType::BackAndForth);
}

// Also ends the endless rocking, so whoever calls this for a sticker that stays on the board has
// to start the rocking again.
void StickerObject::KillTweens() {
  Tweens::Kill(Object());
  _dragMove.Kill();
}

// Reads the first touch, or screen point 0,0 when there is none, and flattens z to 0, the depth at
// which stickers are moved. Without a camera it answers 1,1,1, and the log is the only sign of it.
Vec3 StickerObject::GetTouchWorldPosition() const {
  if (!_sceneCamera) {
    NDebug::LogError("Sticker camera is null!");
    return {1, 1, 1};
  }
  auto touches = Input::Touches();
  Vec2 screen = touches.empty() ? Vec2(0) : touches.front().position;
  Vec3 world = _sceneCamera->ScreenToWorld({screen.x, screen.y, 0});
  return {world.x, world.y, 0};
}

// A board directly under the point gives the point back unchanged. One found by the rings gives
// the contact point instead, so the sticker is drawn onto the board and not left beside it.
std::pair<Ref<StickersDropArea>, Vec3> StickerObject::Raycast(Vec3 point) {
  Vec2 at{point.x, point.y};
  for (const Ref<Collider>& each : Physics::OverlapPointAll(at)) {
    if (auto board = each->GetComponent<StickersDropArea>()) return {board, point};
  }
  // A drop just beside the board still counts: ten ever wider rings, the last of 1.8.
  for (int ring = 0; ring < 10; ++ring) {
    // With no direction and no length the cast stays in place and tests the circle itself; ring 3,
    // for example, has a radius of 0.6. As the rings grow outwards, the first hit belongs to the
    // nearest ring that touches a board.
    for (const RayHit& hit : Physics::CircleCastAll(at, ring * 0.2f, Vec2(0), 0)) {
      if (auto board = hit.collider->GetComponent<StickersDropArea>()) {
        return {board, {hit.point.x, hit.point.y, 0}};
      }
    }
  }
  // An empty board reference means nothing was found, and the position beside it then has no
  // meaning.
  return {};
}

void StickerObject::OnBeginDrag(PointerEvent&) {
  // Lifts the sticker over the stuck ones: with 5 stored stickers these are drawn at 1 to 5 and
  // the dragged one at 106.
  if (_spriteRenderer) _spriteRenderer->SetOrder(StickersDropArea::overLayingRenderOrder);
  // A failed drop, or a return from the background, sends the sticker back to this point.
  _startDragPos = Object().Position();
  // The book's own camera, through which the page is seen.
  if (Ref<SceneObject> lens = FindObject("Start Scene (Scene2D)/Camera/_Camera")) {
    // When the lens or its camera is not found, the camera set before stays in use.
    if (Ref<Camera> found = lens->GetComponent<Camera>()) _sceneCamera = found;
  }
  _lastParent = Object().Parent();
  // Has to be saved before the state becomes OnDrag, since the drop is handled by where the
  // sticker came from.
  _lastStickerState = stickerState;
  stickerState = StickerState::OnDrag;
  _initialScale = Object().LocalScale();
  _draggingScale = _initialScale * SCALING_FACTOR;
  // The rocking has to stop before the turn upright, or both tweens would work on the same
  // rotation.
  KillTweens();
  Tweens::LocalRotate(Object(), Vec3(0), TurnSeconds);
  Tweens::Scale(Object(), _draggingScale, TurnSeconds);
}

void StickerObject::OnDrag(PointerEvent&) {
  if (stickerState != StickerState::OnDrag) return;
  Vec3 target = GetTouchWorldPosition();
  // A stuck sticker cannot be pulled off the board: with a right border of 4, a finger at x = 6
  // leaves the target at 4. An offered one follows the finger freely, as it starts outside the
  // board.
  if (_lastStickerState == StickerState::OnBoard) {
    target.x = Clamp(target.x, StickersDropArea::LEFT_BORDER_X, StickersDropArea::RIGHT_BORDER_X);
    target.y = Clamp(target.y, StickersDropArea::BOTTOM_BORDER_Y, StickersDropArea::TOP_BORDER_Y);
  }
  // Each drag event replaces the running move with a new one of 0.3 seconds, so the sticker trails
  // the finger smoothly and moves do not pile up.
  _dragMove.Kill();
  _dragMove = Tweens::Move(Object(), {target.x, target.y, 0}, TurnSeconds);
}

void StickerObject::OnEndDrag(PointerEvent&) {
  if (stickerState != StickerState::OnDrag) return;
  // An offered sticker is judged by the finger, since the sticker itself may still be trailing
  // behind it. A stuck one is judged by its own place, which was held within the borders while the
  // finger may be outside them.
  Vec3 drop = _lastStickerState == StickerState::OnChoosingContainer ? GetTouchWorldPosition()
                                                                     : Object().Position();
  KillTweens();
  auto [board, hit] = Raycast(drop);
  if (!board) {
    // The parent is set only once the scale has settled: the tween works towards a local scale,
    // which a change of parent with Keep::World may recompute.
    Tweens::Scale(Object(), _initialScale, TurnSeconds).OnComplete(this, [this] {
      if (_lastParent) Object().SetParent(_lastParent, Keep::World);
    });
    if (_lastStickerState != StickerState::OnBoard) OnStickerFail();
    return;
  }
  // Contact stays off during the flight, so the sticker cannot be grabbed again before it has
  // landed and been recorded.
  SetUserInteractionEnabled(false);
  Ref<StickersDropArea> found = board;
  // The record made when the move ends holds a local position, which counts from the board only
  // after this change of parent. Both tweens last 0.3 seconds and this one is started first; keep
  // that in mind when changing either duration.
  Tweens::Scale(Object(), _initialScale, TurnSeconds).OnComplete(this, [this, found] {
    if (found) Object().SetParent(&found->Object(), Keep::World);
  });
  _dragMove = Tweens::Move(Object(), {hit.x, hit.y, 0}, TurnSeconds)
                  .OnStart(this,
                           [this] {
                             if (_collider2D) _collider2D->SetEnabled(false);
                           })
                  .OnComplete(this, [this, hit] {
                    OnStickerPastedAfterDrag(hit);
                    SetUserInteractionEnabled(true);
                  });
  AfterDrop();
}

// What a drop or a tap that reached the board does at once.
void StickerObject::AfterDrop() {
  // A sticker that has already left the strip only takes up its rocking again, which KillTweens
  // ended. The strip and the reward event are not touched a second time.
  if (_isPassedStickerOnBoard) {
    if (_lastStickerState == StickerState::OnBoard || stickerState == StickerState::OnDrag) {
      SetStickerAnimation();
      stickerState = StickerState::OnBoard;
    }
    return;
  }
  auto controller = StickersController::Instance;
  // Off the list first: HideStickersContainer below destroys the stickers still listed, and this
  // one has to survive.
  if (controller && controller->newStickersContainer) {
    controller->newStickersContainer->RemoveStickerFromList(this);
  }
  if (controller) controller->HideStickersContainer(true);
  _isPassedStickerOnBoard = true;
}

// Flies the sticker back to where the drag began, with contact off on the way, so that a new drag
// cannot take a point in mid-flight as its start. The state becomes OnChoosingContainer at once,
// before the flight ends.
void StickerObject::OnStickerFail() {
  if (stickerState == StickerState::OnDrag) {
    SetUserInteractionEnabled(false);
    Tweens::Move(Object(), _startDragPos, FailSeconds).OnComplete(this, [this] {
      SetUserInteractionEnabled(true);
    });
  }
  stickerState = StickerState::OnChoosingContainer;
}

void StickerObject::OnStickerPastedAfterDrag(Vec3 hit) {
  // A sticker that was on the board before the drag stops here, so its stored record stays as it
  // was written when it was first stuck.
  if (_lastStickerState == StickerState::OnBoard) return;
  stickerState = StickerState::OnBoard;
  // From here on the place and scale on the board are the ones to return to, no longer those in
  // the strip.
  _initialScale = Object().LocalScale();
  _startDragPos = Object().Position();
  if (_collider2D) _collider2D->SetEnabled(true);
  // Looks the board up again from the landing point, as the one found at the drop is not passed
  // on.
  auto [board, _] = Raycast(hit);
  if (board) {
    board->OnStickerPasted(id, stickerKey, Object().LocalPosition(), _lastUniqueNumber);
  }
  if (_lastStickerState == StickerState::OnChoosingContainer) SetStickerAnimation();
}

void StickerObject::OnPointerClick(PointerEvent&) {
  if (stickerState != StickerState::OnChoosingContainer) return;
  KillTweens();
  SetUserInteractionEnabled(false);
  auto controller = StickersController::Instance;
  if (!controller || !controller->stickersDropArea) return;
  Ref<StickersDropArea> board = controller->stickersDropArea;
  // Joins the board before the flight, keeping its place on the screen, so the position recorded
  // on landing is measured from the board. The flight ends at the board's own position, so a
  // tapped sticker is stored at about 0,0.
  Object().SetParent(&board->Object(), Keep::World);
  Tweens::Move(Object(), board->Object().Position(), TapFlightSeconds)
      .OnStart(this,
               [this] {
                 if (_collider2D) _collider2D->SetEnabled(false);
               })
      .OnComplete(this, [this, board] {
        OnStickerPasted(board);
        SetUserInteractionEnabled(true);
      });
  // Done at once and not on landing: the strip closes while the sticker is in the air, and the
  // sticker must be off the list by then.
  if (!_isPassedStickerOnBoard) {
    if (controller->newStickersContainer)
      controller->newStickersContainer->RemoveStickerFromList(this);
    controller->HideStickersContainer(true);
    _isPassedStickerOnBoard = true;
  }
}

// The landing of a tapped sticker. The checks keep one that is already stuck from being recorded
// again.
void StickerObject::OnStickerPasted(Ref<StickersDropArea> board) {
  if (!board || _lastStickerState == StickerState::OnBoard ||
      stickerState == StickerState::OnBoard) {
    return;
  }
  Object().SetParent(&board->Object(), Keep::World);
  _initialScale = Object().LocalScale();
  _startDragPos = Object().Position();
  if (_collider2D) _collider2D->SetEnabled(true);
  stickerState = StickerState::OnBoard;
  board->OnStickerPasted(id, stickerKey, Object().LocalPosition(), _lastUniqueNumber);
  SetStickerAnimation();
}

// Back from the background, a sticker that was being pulled goes back where it came from.
void StickerObject::OnPause(bool paused) {
  if (paused) return;
  if (_lastStickerState != StickerState::OnChoosingContainer &&
      stickerState != StickerState::OnDrag) {
    return;
  }
  KillTweens();
  SetUserInteractionEnabled(false);
  Tweens::Move(Object(), _startDragPos, TurnSeconds).OnComplete(this, [this] {
    SetUserInteractionEnabled(true);
  });
  Tweens::Scale(Object(), _initialScale, TurnSeconds);
}

// The board

void StickersDropArea::OnCreate() {
  auto box = GetComponent<BoxCollider>();
  if (!box) return;
  // The centre goes through the full transform, but the half sizes use the scale alone, so the
  // borders suit a board that is not rotated. They are worked out once, when the board is created.
  Vec3 centre = Object().LocalToWorld() * Vec4(box->Offset(), 0, 1);
  Vec3 scale = Object().WorldScale();
  // The absolute value keeps left below right on a mirrored board: a width of 10 at scale -0.5
  // gives a half width of 2.5, and with the centre at x = 1 the borders are -1.5 and 3.5.
  float halfWidth = box->Size().x * std::abs(scale.x) / 2;
  float halfHeight = box->Size().y * std::abs(scale.y) / 2;
  LEFT_BORDER_X = centre.x - halfWidth;
  RIGHT_BORDER_X = centre.x + halfWidth;
  TOP_BORDER_Y = centre.y + halfHeight;
  BOTTOM_BORDER_Y = centre.y - halfHeight;
}

// Makes a copy for each stored record without clearing earlier copies, so it is meant to run once
// for a board.
void StickersDropArea::GenerateGainedStickers() {
  onBoardStickers = UserPreferences::Instance()->PastedStickers();
  // Leaves a wide gap above the stuck stickers, which take the orders from 1 up to their number.
  overLayingRenderOrder = static_cast<int>(onBoardStickers.size()) + 101;
  Log::Info("Get {} count pasted stickers", onBoardStickers.size());
  int order = 1;
  for (const StickerModel& record : onBoardStickers) {
    std::string key = BrioGame::NewStickersContainer::StickerTemplatePath + record.lastUniqueNumber;
    // A design that this version lacks is left out, and the rest still come back.
    if (!Assets::Exists(Template::Kind, key)) {
      Log::Warning("No sticker {} to put back on the board", key);
      // The place in the order is used up even for a skipped record, so the others keep the orders
      // they would have had.
      ++order;
      continue;
    }
    Ref<SceneObject> copy = Instantiate(key, Placement{});
    if (auto sticker = copy->GetComponent<StickerObject>()) {
      sticker->Initialize(order, StickerState::OnBoard, record.lastUniqueNumber);
    }
    // Keep::Local leaves the local values as they are, and the stored position then applies
    // relative to the board, just as it was saved.
    copy->SetParent(&Object(), Keep::Local);
    copy->SetLocalPosition({record.localPositionX, record.localPositionY, 0});
    ++order;
  }
}

void StickersDropArea::OnStickerPasted(const std::string& id, const std::string& stickerKey,
                                       Vec3 localPosition, const std::string& number) {
  StickerModel model{id, number, stickerKey, localPosition.x, localPosition.y};
  // A record with the same id is replaced, not doubled. The new one goes to the end of the list
  // and so is drawn on top when the board is next rebuilt.
  std::erase_if(onBoardStickers, [&](const StickerModel& other) { return other.id == id; });
  onBoardStickers.push_back(model);
  UserPreferences::Instance()->SetPastedStickers(onBoardStickers);
  // The next sticker to be dragged is drawn above this one.
  ++overLayingRenderOrder;
}

// The strip of new stickers

namespace BrioGame {

void NewStickersContainer::GenerateRandomStickers(int renderOrder) {
  // A new offer lets go of whatever the last one still shows.
  HideStickers();
  // Numbers the designs from 1 and shuffles them. Taking the first few means that one offer does
  // not show a design twice.
  std::vector<int> numbers(std::max(_stikcerSourcesCount, 0));
  std::iota(numbers.begin(), numbers.end(), 1);
  numbers = RandomExt::RandomizeOrder(numbers);
  _stickerObjectsList.emplace();
  // Has to change before the routines start, as each carries the number of its offer along to
  // compare later.
  ++_offer;
  for (int i = 0; i < _maxStickersForChoosing; ++i) {
    // More places than designs: the offer shows the designs there are, and the book goes on.
    if (i >= std::ssize(numbers)) {
      Log::Error("An offer of {} stickers has only {} designs to show", _maxStickersForChoosing,
                 numbers.size());
      return;
    }
    // With the default padding of 1.52 the divisor is 350 - 349.6 = 0.4, so three stickers stand
    // at -2.5, 0 and 2.5. The spacing is very sensitive to the padding: at 1.5 the divisor is 5
    // and the step only 0.2.
    float x = (i - 1) / (350 - 230 * _stickersPading);
    StartRoutine(InstantiateStickerObject(numbers[i], renderOrder, {x, 0, 0}, _offer));
  }
}

Task<> NewStickersContainer::InstantiateStickerObject(int stickerIndex, int renderOrder,
                                                      Vec3 position, int offer) {
  // The content arrives in a later frame, as a download would.
  co_await NextFrame();
  std::string number = std::to_string(stickerIndex);
  Ref<SceneObject> copy = Instantiate(StickerTemplatePath + number, Placement{});
  Ref<StickerObject> sticker = copy->GetComponent<StickerObject>();
  if (!sticker) {
    copy->Destroy();
    throw std::runtime_error("A sticker's template has no StickerObject");
  }
  // Set before the check below, because Release destroys the copy through this handle.
  sticker->SetLoadOperationHandle(copy);
  // The offer may have ended during the wait: a sticker made for offer 2 finds _offer at 3 once
  // the strip has been hidden, and is let go without being shown.
  if (offer != _offer || !_stickerObjectsList) {
    Release(sticker);
    co_return;
  }
  _stickerObjectsList->push_back(sticker);
  sticker->Initialize(renderOrder, StickerState::OnChoosingContainer, number);
  copy->SetParent(&Object(), Keep::Local);
  copy->SetLocalPosition(position);
}

void NewStickersContainer::SetLayout() {
  Ref<Camera> camera = Camera::Main();
  if (!camera) return;
  // A lower screen edge at y = -5 puts the strip at about -0.09.
  float bottom = camera->ViewportToWorld({0.5f, 0, 0}).y;
  Object().SetPosition({0, bottom / LayoutDivisor, 0});
}

void NewStickersContainer::RemoveStickerFromList(Ref<StickerObject> sticker) {
  if (_stickerObjectsList) std::erase(*_stickerObjectsList, sticker);
}

void NewStickersContainer::Release(Ref<StickerObject> sticker) {
  if (!sticker) return;
  // Switched off first, so it is out of sight whenever the destruction takes effect. Without a
  // handle it is only switched off.
  sticker->Object().SetActive(false);
  if (auto handle = sticker->LoadOperationHandle()) handle->Destroy();
}

void NewStickersContainer::HideStickers() {
  // Counts up even when there is no list, which also turns away stickers still on their way.
  ++_offer;
  if (!_stickerObjectsList) return;
  for (auto& sticker : *_stickerObjectsList) Release(sticker);
  _stickerObjectsList.reset();
}

}  // namespace BrioGame

// The page

void StickersController::OnDestroy() {
  // Clears the shared reference only if it is still this page, as another one may have taken its
  // place in the meantime.
  if (Instance.Get() == this) Instance = {};
}

void StickersController::OnFirstFrame() {
  if (auto manager = PlayerManager::instance) {
    manager->onStikcersSceneLoaded.Add(this, &StickersController::OnStikcersSceneLoaded);
    manager->onStartPlayerSceneChange.Add(this, &StickersController::OnCallSceneChange);
  }
  Signals::Get<OpenBook::RewardWithNewStickersSignal>().AddListener(
      this, &StickersController::RewardWithNewStickers);
  if (stickersDropArea) stickersDropArea->GenerateGainedStickers();
}

// Subscribed on the first frame only: once disabled, page events no longer reach it.
void StickersController::OnDisable() {
  if (auto manager = PlayerManager::instance) {
    manager->onStikcersSceneLoaded.RemoveAllOf(this);
    manager->onStartPlayerSceneChange.RemoveAllOf(this);
  }
  Signals::Get<OpenBook::RewardWithNewStickersSignal>().RemoveListenersOf(this);
}

void StickersController::OnStikcersSceneLoaded() {
  // A hide still waiting from the last page switch would otherwise close the page that has just
  // opened.
  _hiding.Stop();
  SetActiveView(true);
  AppTrackZolt::Current().SendEventOneParam("nubo_tapon_stickercollection");
}

void StickersController::OnCallSceneChange() {
  // A further switch starts the wait afresh, so at most one hide is pending.
  _hiding.Stop();
  _hiding = StartRoutine(HideAfterSceneChange());
}

Task<> StickersController::HideAfterSceneChange() {
  co_await Seconds(HideSeconds);
  SetActiveView(false);
}

void StickersController::SetActiveView(bool value) {
  if (newStickersContainer) newStickersContainer->Object().SetActive(value);
  if (stickersDropArea) stickersDropArea->Object().SetActive(value);
  // Showing the page clears the strip as well as hiding it does, so an old offer does not come
  // back. False, since no sticker was pasted and no reward event is due.
  HideStickersContainer(false);
}

void StickersController::RewardWithNewStickers() {
  // With 14 stored stickers there is still an offer, with 15 there is none.
  if (UserPreferences::Instance()->PastedStickers().size() <= 14 && newStickersContainer) {
    // Another 101 above the order for dragged stickers: 106 there gives 207 here.
    newStickersContainer->GenerateRandomStickers(StickersDropArea::overLayingRenderOrder + 101);
  }
  // Called whether or not an offer was made.
  if (BookPlayer::Player::instance) BookPlayer::Player::instance->CallMethod("DecrementSticker");
}

void StickersController::HideStickersContainer(bool isStickerPasted) {
  if (isStickerPasted) AppTrackZolt::Current().SendEventOneParam("nubo_get_stickerreward");
  if (newStickersContainer) newStickersContainer->HideStickers();
}
