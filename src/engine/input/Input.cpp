/*
 * Turns queued window events into a state that stays the same for a whole frame. Queue only stores
 * an event; BeginFrame, in the input phase, clears what belonged to the last frame and then
 * applies events from the front until one refuses. The polling functions read the result. Shutdown
 * resets the whole state.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <bitset>
#include <deque>
#include <vector>

#include "engine/scene/Application.h"
#include "engine/tasks/Phase.h"

namespace engine::Input {
namespace {

// Multiplied by the dots per inch, this gives a touch radius in pixels: 24 at 160 dpi.
constexpr float FingertipInches = 0.15f;

using Keys = std::bitset<32>;

struct State {
  std::deque<WindowEvent> queue;
  std::vector<Touch> touches;
  Vec2 pointer, wheel;
  bool multiTouch = true;
  bool cancelRequested = false;
  Keys down, pressed, released, typed;
  std::string text;
} state;

size_t Bit(Key key) { return static_cast<size_t>(key); }

// Each of these returns false when the event must wait for the next frame, lest game code miss
// the one before it.

bool Apply(const FingerEvent& event) {
  using enum FingerEvent::Action;
  auto touch = std::ranges::find(state.touches, event.finger, &Touch::fingerId);
  if (touch == state.touches.end()) {
    if (event.action == Hover && state.touches.empty()) state.pointer = event.position;
    // A finger that is turned away here has no touch, so its later moves and its Up also end in
    // this branch and are dropped.
    if (event.action == Down && (state.multiTouch || state.touches.empty())) {
      state.touches.push_back({.fingerId = event.finger,
                               .position = event.position,
                               .radius = FingertipInches * Screen::Dpi()});
    }
    return true;
  }
  if (event.action == Hover) return true;
  // A double tap that arrives at once is spread over four frames: Down, Up, Down, Up. The first Up
  // waits because the touch has just begun, and the second Down waits until the ended touch has
  // been erased.
  if (touch->phase == TouchPhase::Began || touch->IsOver()) return false;

  touch->delta += event.position - touch->position;
  touch->position = event.position;
  // Several moves in one frame add up. One from 10 to 14 and back leaves a delta of 0, but the
  // phase stays Moved.
  if (touch->delta != Vec2()) touch->phase = TouchPhase::Moved;
  if (event.action == Up) touch->phase = TouchPhase::Ended;
  return true;
}

bool Apply(const WheelEvent& event) {
  state.wheel += event.notches;
  return true;
}

bool Apply(const KeyEvent& event) {
  // A frame takes one key press at most, while releases of different keys can share it: A up, B up
  // and C down fit together, and the next key event waits.
  if (state.typed.any() || state.released[Bit(event.key)] || !state.text.empty()) return false;
  state.down[Bit(event.key)] = state.typed[Bit(event.key)] = event.down;
  // A repeat counts as typed but not as pressed, so holding a key gives one press.
  if (!event.repeated) (event.down ? state.pressed : state.released).set(Bit(event.key));
  return true;
}

bool Apply(const TextEvent& event) {
  if (state.typed.any()) return false;
  state.text += event.text;
  return true;
}

bool Apply(const auto&) { return true; }

void BeginFrame() {
  // Ended touches must go before the loop below, which would otherwise turn them back into
  // Stationary ones.
  std::erase_if(state.touches, [](const Touch& touch) { return touch.IsOver(); });
  // A requested cancel shows as Canceled for one frame, and the touch is erased in the next.
  bool cancel = std::exchange(state.cancelRequested, false);
  for (Touch& touch : state.touches) {
    touch.phase = cancel ? TouchPhase::Canceled : TouchPhase::Stationary;
    touch.delta = {};
  }
  state.pressed = state.released = state.typed = {};
  state.text.clear();
  state.wheel = {};

  // A refused event stays in front and holds back those behind it, which keeps their order.
  while (!state.queue.empty() &&
         std::visit([](const auto& event) { return Apply(event); }, state.queue.front())) {
    state.queue.pop_front();
  }
  if (!state.touches.empty()) state.pointer = state.touches.front().position;
}

const FrameStep beginFrame(Phase::Input, BeginFrame);
const FrameStep forget(Phase::Shutdown, [] { state = {}; });

}  // namespace

std::span<const Touch> Touches() { return state.touches; }

const Touch* FindTouch(int fingerId) {
  auto touch = std::ranges::find(state.touches, fingerId, &Touch::fingerId);
  return touch == state.touches.end() ? nullptr : &*touch;
}

Vec2 PointerPosition() { return state.pointer; }
Vec2 WheelDelta() { return state.wheel; }
bool IsPointerDown() { return !std::ranges::all_of(state.touches, &Touch::IsOver); }
bool WasPointerPressed() {
  // Only the oldest touch counts, so a second finger coming down is not a press.
  return TouchCount() > 0 && Touches().front().phase == TouchPhase::Began;
}
// True once no listed touch is still down; lifting one of two fingers does not count.
bool WasPointerReleased() { return TouchCount() > 0 && !IsPointerDown(); }

bool IsMultiTouchEnabled() { return state.multiTouch; }
void SetMultiTouchEnabled(bool enabled) { state.multiTouch = enabled; }

bool IsKeyDown(Key key) { return state.down[Bit(key)]; }
bool WasKeyPressed(Key key) { return state.pressed[Bit(key)]; }
bool WasKeyReleased(Key key) { return state.released[Bit(key)]; }
bool WasKeyTyped(Key key) { return state.typed[Bit(key)]; }
const std::string& TypedText() { return state.text; }

void Queue(const WindowEvent& event) { state.queue.push_back(event); }
bool HasQueuedEvents() { return !state.queue.empty(); }

void CancelTouches() {
  state.queue.clear();
  state.cancelRequested = true;
}

}  // namespace engine::Input
