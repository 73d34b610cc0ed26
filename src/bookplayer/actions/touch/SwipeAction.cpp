/*
 * Recognizes a stroke from the pointer's press, path and release, and fires the exit named after
 * its direction. Update records the press and judges the stroke on release; Swipe then ends the
 * wait before it fires. StopSwipe may drop the press at any time in between, after which the
 * release counts for nothing.
 */
#include "bookplayer/actions/touch/SwipeAction.h"

#include "bookplayer/Player.h"
#include "bookplayer/model/Scene.h"
#include "engine/input/Input.h"
#include "engine/pointers/EventSystem.h"

namespace BookPlayer {
namespace {

// A swipe covers more than this part of the screen's width, in less than this time.
constexpr int ScreenParts = 6;
constexpr double LongestSeconds = 1;
// Weight of the old speed in the Lerp, times the frame's length: at 0.02 s it is 0.003, so the
// speed is nearly the last step.
constexpr float SpeedKeptPerSecond = 0.15f;

const ActionKind<SwipeAction> kind("Swipe");

SwipeAction::Direction DirectionOf(Vec2 way) {
  using enum SwipeAction::Direction;
  // An exact diagonal counts as vertical.
  if (std::abs(way.x) > std::abs(way.y)) return way.x < 0 ? Left : Right;
  return way.y < 0 ? Down : Up;
}

}  // namespace

void SwipeAction::Start() {
  if (Ref<Scene> page = player->GetCurrentPage()) {
    // Stops another swipe action found on the current page, so that this one takes over.
    auto other = page->FindAction<SwipeAction>([this](auto& swipe) { return &swipe != this; });
    if (other) other->StopPlaying();
  }
  _active = true;
  _pressed = false;
}

void SwipeAction::Update() {
  if (scene->IsPaused()) return;
  bool isCovered = player->CurrentPopup && scene == player->GetCurrentPage();
  if (!_active || !EventSystem::Current() || isCovered) return StopSwipe();

  Vec2 pointer = Input::PointerPosition();
  if (Input::WasPointerPressed()) {
    _initialPosition = _position = pointer;
    _pressTime = Time::RealNow();
    _pressed = true;
  }
  if (Input::IsPointerDown()) {
    Vec2 step = pointer - std::exchange(_position, pointer);
    _speed = Lerp(step, _speed, SpeedKeptPerSecond * Time::Delta());
  }
  if (!_pressed || !Input::WasPointerReleased()) return;

  Vec2 way = pointer - _initialPosition;
  // On a screen 1080 wide the stroke must be longer than 180.
  bool isLong = length(way) > static_cast<float>(Screen::Width() / ScreenParts);
  if (!isLong || Time::RealNow() - _pressTime >= LongestSeconds || _speed == Vec2(0)) return;
  _pressed = false;
  Swipe(DirectionOf(way));
}

void SwipeAction::Swipe(Direction direction) {
  std::string exit(EnumName(direction));
  if (!HasRelation(exit) || scene->IsPaused()) return;
  // Stops before firing, so that a relation which starts this action again isn't undone. Without a
  // relation for the direction it goes on waiting.
  StopPlaying();
  InvokeRelations(exit);
}

}  // namespace BookPlayer
