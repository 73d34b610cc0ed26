// This frame's touches and keys, for polling. Positions are pixels from the bottom left.
#pragma once

#include <span>
#include <string>

#include "engine/window/WindowEvent.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

// The mouse is finger 0 while its button is down. A touch is still listed in the frame it ends,
// and never begins and ends in the same frame.
struct Touch {
  int fingerId = 0;
  TouchPhase phase = TouchPhase::Began;
  Vec2 position;
  // Since the last frame.
  Vec2 delta;
  float radius = 0;

  bool IsOver() const { return phase == TouchPhase::Ended || phase == TouchPhase::Canceled; }
};

namespace Input {

// In the order they began.
std::span<const Touch> Touches();
inline int TouchCount() { return static_cast<int>(Touches().size()); }
const Touch* FindTouch(int fingerId);

// The pointer is the oldest touch; without one, it stays where the mouse or a finger last was.
Vec2 PointerPosition();
bool IsPointerDown();
bool WasPointerPressed();
bool WasPointerReleased();

// The wheel's notches in this frame, as in `WheelEvent`. It turns at `PointerPosition`.
Vec2 WheelDelta();

// While off, a finger that comes down beside another is ignored.
bool IsMultiTouchEnabled();
void SetMultiTouchEnabled(bool enabled);

bool IsKeyDown(Key key);
bool WasKeyPressed(Key key);
bool WasKeyReleased(Key key);
// Pressed, or repeated because it is held.
bool WasKeyTyped(Key key);
// UTF-8. It never comes in the same frame as a key, so the order of the two is kept.
const std::string& TypedText();

// The one queue for real and driven input. Events of other kinds are ignored.
void Queue(const WindowEvent& event);
bool HasQueuedEvents();
// Ends every touch as cancelled, as when the app is paused.
void CancelTouches();

}  // namespace Input
}  // namespace engine
