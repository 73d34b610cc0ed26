// Moves UI elements to places chosen by the shape of the screen, such as a back button that keeps
// clear of the rounded corners of a long phone.
#pragma once

#include "engine/audio/AudioClip.h"

#include <optional>
#include <vector>

#include "engine/Engine.h"
#include "engine/canvas/RectTransform.h"
#include "shell/services/layout/ScreenClasses.h"

namespace ColoringBook {

using Common::UI::ScreenResolutionType;

// A value for one shape of screen.
template <class T>
struct AspectRatioData {
  ScreenResolutionType _resolutionType = ScreenResolutionType::Type16X9;
  T _value{};

  ScreenResolutionType ResolutionType() const { return _resolutionType; }
  const T& Value() const { return _value; }
};

struct AspectRatioVector : AspectRatioData<Vec2> {
  ENGINE_RECORD(AspectRatioVector, Fields(_resolutionType, _value));
};

// When created, the first entry for the screen's shape gives the element its anchored position;
// with none, it stays where it was placed.
class AspectDependentRectTransformPosition : public Component {
 public:
  void Apply(ScreenResolutionType type);

 private:
  void OnCreate() override { Apply(Common::UI::ScreenResolution().Type); }

  Ref<RectTransform> _targetRectTransform;
  std::vector<AspectRatioVector> _ratioSizes;

  ENGINE_COMPONENT(AspectDependentRectTransformPosition, Component,
                   Fields(_targetRectTransform, _ratioSizes));
};

// The camera and save buttons of the painting scene keep the places they were given on a screen
// of 4:3 or narrower. On a wider one, the save button goes to the top-left corner and the camera
// button to the bottom-left corner, at the positions given for them.
class SystemToolController : public Component {
 public:
  static constexpr float NarrowAspect = 1.34f;

  // With no camera to tell the screen's shape, the buttons move as on a wide screen.
  void Apply(std::optional<float> aspect);
  // Tells that the child called the page done, and answers with a hop of the tick and the sound
  // controller's chime.
  void TapSaveButton();

 private:
  void OnFirstFrame() override;

  Ref<RectTransform> cameraButton;
  Ref<RectTransform> saveButton;
  Vec2 cameraButtonPosition;
  Vec2 saveButtonPosition;
  std::shared_ptr<AudioClip> doneSound;

  static constexpr float HopSeconds = 0.45f;

  ENGINE_COMPONENT(SystemToolController, Component,
                   Fields(cameraButton, saveButton, cameraButtonPosition, saveButtonPosition,
                          doneSound),
                   Operations(TapSaveButton));
};

}  // namespace ColoringBook
