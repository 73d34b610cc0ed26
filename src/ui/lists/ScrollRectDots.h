// Page dots: one copy of `dotTemplate` for each child of a view's content, with that of the centred
// child lit. The template is an inactive child of this object, whose layout group places the dots.
#pragma once

#include "engine/canvas/graphics/Image.h"
#include "ui/lists/CustomScrollRect.h"

class BaseScrollRectDots : public Component {
 public:
  void OnCenterOnChild(int index);
  virtual void Highlight(SceneObject& dot, bool active) = 0;

 private:
  void OnEnable() override;
  void OnDisable() override;

  Ref<CustomScrollRect> _scrollRect;
  Ref<SceneObject> _dotTemplate;
  std::vector<Ref<SceneObject>> _dots;
  int _activeIndex = -1;

  ENGINE_COMPONENT(BaseScrollRectDots, Component, Fields(_scrollRect, _dotTemplate));
};

class ScrollRectDots : public BaseScrollRectDots {
 public:
  void Highlight(SceneObject& dot, bool active) override;

 private:
  Color _colorActive = Color::White;
  Color _color{0.7f, 0.7f, 0.7f, 0.7f};

  ENGINE_COMPONENT(ScrollRectDots, BaseScrollRectDots, Fields(_colorActive, _color));
};

class ScrollRectDotsSprite : public BaseScrollRectDots {
 public:
  void Highlight(SceneObject& dot, bool active) override;

 private:
  std::shared_ptr<Sprite> _spriteActive, _sprite;

  ENGINE_COMPONENT(ScrollRectDotsSprite, BaseScrollRectDots, Fields(_spriteActive, _sprite));
};
