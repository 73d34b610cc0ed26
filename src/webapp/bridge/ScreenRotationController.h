// Turns the screen when a page asks for the other orientation: "rotateScreen" true allows only the
// two portrait orientations, false only the two landscape ones. The main view is fitted to the
// turned screen a moment later, and the page is answered "rotationComplete" after a further pause.
// Nothing checks that the screen did turn, and the allowed orientations stay as set.
#pragma once

#include "webapp/bridge/Messaging.h"

namespace webapp {

class ScreenRotationController : public Owner {
 public:
  explicit ScreenRotationController(WebMessagingService& messaging);

  // Completes once the page has been answered. Two requests in a row run side by side.
  Task<> RotateAsync(bool vertical);
  void RotateVertical();
  void RotateHorizontal();

  // Once per request, after the orientations have been set and the system has had time to turn.
  Event<> OnScreenRotation;

  // In milliseconds, between the turn and the answer.
  static constexpr int Delay = 1500;
  // What the system is given to turn.
  static constexpr float TurnSeconds = 0.3f;

 private:
  WebMessagingService& _messagesToWeb;
};

}  // namespace webapp
