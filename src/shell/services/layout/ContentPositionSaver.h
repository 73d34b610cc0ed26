#pragma once

#include "engine/Engine.h"
#include "engine/canvas/controls/ScrollView.h"
#include "shell/services/layout/ScreenClasses.h"

namespace Common {

// The layers of a list's content that move at speeds of their own: a vehicle game's scroller.
class IContentScroller {
 public:
  virtual ~IContentScroller() = default;

  virtual int ContentLength() const = 0;
  virtual float GetPositionXById(int id) const = 0;
  virtual void SetContentPosition(int id, float xPosition, float changedDistance) = 0;
};

struct AspectRationClamper {
  Cars2::_Utils::ScreenType screenType{};
  // The content's highest and lowest anchored x.
  float clampLeftValue = 0, clampRightValue = 0;

  ENGINE_RECORD(AspectRationClamper, Fields(screenType, clampLeftValue, clampRightValue));
};

// Reopens a list of vehicles at the item that was tapped, unless the child comes from the menu.
class ContentPositionSaver : public Component {
 public:
  void SaveTransformContentsPosition(Ref<SceneObject> itemTransform);
  void SaveContentScrollerPosition();
  // For the scroll view's change event: keeps the content within this screen's limits.
  void OnScrollChange();

 private:
  void OnFirstFrame() override;

  void UpdateCurrentAspectRationValues();
  void SwitchEnabledScrollRect(bool enable);
  void SetPositionByX();
  void SetContentScrollerPosition(float changedDistance);

  Ref<ScrollView> _scrollRect;
  Ref<RectTransform> _contentTransform;
  std::vector<AspectRationClamper> aspectRationClampers;
  size_t _clamperId = 0;
  float _elastic = 0;

  ENGINE_COMPONENT(ContentPositionSaver, Component,
                   Fields(_scrollRect, _contentTransform, aspectRationClampers),
                   Operations(SaveTransformContentsPosition, SaveContentScrollerPosition,
                              OnScrollChange));
};

}  // namespace Common
