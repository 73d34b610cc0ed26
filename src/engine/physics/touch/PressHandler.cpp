/*
 * Follows one finger at a time from the frame it comes down, and tells the press handlers of the
 * collider it pressed and of the one now under it. Dispatch drives this through the shared
 * `press`, which is emptied when the touch ends or vanishes. After that, a finger must newly come
 * down to be followed.
 */
#include "engine/physics/touch/PressHandler.h"

#include "engine/input/Input.h"
#include "engine/physics/touch/Picking.h"
#include "engine/scene/Notify.h"
#include "engine/tasks/Phase.h"

namespace engine {
namespace {

struct Press {
  std::optional<int> finger;
  Ref<SceneObject> pressed, hovered;
} press;

void Tell(Ref<SceneObject> object, void (PressHandler::*method)()) {
  if (object && object->IsActive()) Notify(object, "a press handler", method);
}

void Hover(Ref<SceneObject> object) {
  if (object != press.hovered) {
    Tell(std::exchange(press.hovered, object), &PressHandler::OnFingerExit);
    Tell(object, &PressHandler::OnFingerEnter);
  }
  Tell(object, &PressHandler::OnFingerOver);
}

void Dispatch() {
  if (!press.finger) {
    auto began = std::ranges::find(Input::Touches(), TouchPhase::Began, &Touch::phase);
    if (began == Input::Touches().end()) return;
    press.finger = began->fingerId;
  }
  const Touch* touch = Input::FindTouch(*press.finger);
  Ref<SceneObject> under = touch ? Picking::At(touch->position).object : nullptr;

  if (!touch || touch->IsOver()) {
    bool lifted = touch && touch->phase == TouchPhase::Ended;
    // A touch that was cancelled or has vanished releases without a click.
    if (lifted && under == press.pressed) Tell(under, &PressHandler::OnPressClick);
    Tell(press.pressed, &PressHandler::OnRelease);
    Hover({});
    press = {};
    return;
  }
  if (touch->phase != TouchPhase::Began) {
    Tell(press.pressed, &PressHandler::OnPressHeld);
  } else if (!Raycaster::IsInterfaceAt(touch->position)) {
    // When the finger lands on the interface, `pressed` stays null, so the rest of this press
    // reaches nobody, though hovering still does.
    Tell(press.pressed = under, &PressHandler::OnPress);
  }
  Hover(under);
}

const FrameStep dispatch(Phase::Pointers, Dispatch, 1);
const FrameStep forget(Phase::Shutdown, [] { press = {}; });

}  // namespace
}  // namespace engine
