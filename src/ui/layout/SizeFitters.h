// Components that pass a size on whenever their own rectangle changes.
#pragma once

#include "engine/Engine.h"
#include "engine/canvas/graphics/RawImage.h"
#include "engine/canvas/graphics/Text.h"
#include "engine/canvas/layout/LayoutElement.h"

// Makes a layout element's minimum size that of something else plus a padding.
class BaseParentSizeFit : public UiComponent {
 public:
  // Sets the minimum only along the axes that are switched on. The padding is added once, not for
  // each side: a needed width of 120 with a padding of 16 gives 136.
  void OnRectChanged() override {
    if (_horizontal) _parent->SetMin(0, NeededSize().x + _horizontalPadding);
    if (_vertical) _parent->SetMin(1, NeededSize().y + _verticalPadding);
  }

 private:
  // Sets the minimum even if the rectangle never changes after it is loaded.
  void OnFirstFrame() override { OnRectChanged(); }
  virtual Vec2 NeededSize() const = 0;

  Ref<LayoutElement> _parent;
  bool _vertical = false, _horizontal = false;
  int _verticalPadding = 0, _horizontalPadding = 0;

  ENGINE_COMPONENT(BaseParentSizeFit, UiComponent,
                   Fields(_parent, _vertical, _horizontal, _verticalPadding, _horizontalPadding));
};

// Goes by the size that the child's rectangle has at the moment this component's own rectangle
// changes.
class ParentSizeFit : public BaseParentSizeFit {
  Vec2 NeededSize() const override { return _child->Size(); }

  Ref<RectTransform> _child;

  ENGINE_COMPONENT(ParentSizeFit, BaseParentSizeFit, Fields(_child));
};

// Goes by the size that the text asks for, not by the rectangle that it has now.
class ParentSizeFitToText : public BaseParentSizeFit {
  Vec2 NeededSize() const override { return {_text->PreferredWidth(), _text->PreferredHeight()}; }

  Ref<Text> _text;

  ENGINE_COMPONENT(ParentSizeFitToText, BaseParentSizeFit, Fields(_text));
};

// Takes the height at which its texture keeps its proportions.
class RawImageAspectRatio : public RawImage {
 public:
  // A texture of 512 by 256 in a rectangle 300 wide gives a height of 150. Without a texture, or
  // at no width, the height stays as it is.
  void OnRectChanged() override {
    Vec2 texture = GetTexture() ? Vec2(GetTexture()->Size()) : Vec2();
    float width = GetRect().Width();
    if (width == 0 || texture.x == 0) return;
    float height = width * texture.y / texture.x;
    // Setting the height changes the rectangle and so leads back here; the second time the height
    // already fits, which ends the round.
    if (!Approximately(height, GetRect().Height())) GetRect().SetSizeAlong(1, height);
  }

 private:
  void OnFirstFrame() override { OnRectChanged(); }

  ENGINE_COMPONENT(RawImageAspectRatio, RawImage);
};
