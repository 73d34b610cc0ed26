// What the desktop tells the app. Positions are pixels from the window's bottom left corner.
#pragma once

#include <string>
#include <variant>

#include "engine/base/Math.h"

namespace engine {

enum class Key {
  Back,  // Escape on a keyboard.
  Backspace,
  Delete,
  Enter,
  Tab,
  Left,
  Right,
  Up,
  Down,
  Home,
  End,
  Paste,
};

struct FingerEvent {
  // `Hover` is the mouse moving while its button is up.
  enum class Action { Down, Move, Up, Hover };

  Action action;
  // A new finger takes the lowest free number. The mouse is finger 0.
  int finger = 0;
  Vec2 position;
};

// The mouse wheel, in notches: y away from the user, x to the right. Touch pads give fractions.
struct WheelEvent {
  Vec2 notches;
};

struct KeyEvent {
  Key key;
  bool down = true;
  // Sent again because the key is held.
  bool repeated = false;
};

struct TextEvent {
  std::string text;
};

struct ResizeEvent {
  Vec2Int size;
};

struct MinimizeEvent {
  // False when the window has been restored.
  bool minimized;
};

struct FocusEvent {
  bool focused;
};

struct CloseEvent {};

using WindowEvent = std::variant<FingerEvent, WheelEvent, KeyEvent, TextEvent, ResizeEvent,
                                 MinimizeEvent, FocusEvent, CloseEvent>;

}  // namespace engine
