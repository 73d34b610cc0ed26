// Engine callbacks of the colouring screens turned into wired events, and the game's clock stopped
// and started again.
#pragma once

#include "engine/Engine.h"
#include "engine/pointers/PointerEvent.h"

namespace Coloring {

// Tells when the app gains or loses the focus.
class ApplicationFocusProxy : public Component {
 public:
  // Tells of the focus as it is now.
  void UpdateFocusState() { OnFocus(Application::IsFocused()); }

 private:
  void OnFocus(bool focused) override { (focused ? _focused : _defocused)(); }

  Event<> _focused, _defocused;

  ENGINE_COMPONENT(ApplicationFocusProxy, Component, Fields(_focused, _defocused),
                   Operations(UpdateFocusState));
};

// Tells when a drag on its object begins and ends.
class BeginEndDragProxy : public Component, public BeginDragHandler, public EndDragHandler {
 private:
  void OnBeginDrag(PointerEvent& event) override { _beginDrag(event); }
  void OnEndDrag(PointerEvent& event) override { _endDrag(event); }

  Event<PointerEvent&> _beginDrag, _endDrag;

  ENGINE_COMPONENT(BeginEndDragProxy, Component, Fields(_beginDrag, _endDrag));
};

// Stops the game's time, and so every wait in it, and starts it again. The time is the whole
// app's, so one that it stopped starts again when it goes, lest the next screen stand still.
class TimeScaleChanger final : public Component {
 public:
  static constexpr float DefaultTimeScale = 1, StoppedTimeScale = 0;

  void StopTime();
  void ResetTime();

 private:
  void OnDestroy() override;

  bool _stopped = false;

  ENGINE_COMPONENT(TimeScaleChanger, Component, Operations(StopTime, ResetTime));
};

}  // namespace Coloring
