/*
 * Keeps a row of dots in step with a scroll view while this component is enabled. Enabling copies
 * the template once per child, so the number of dots is fixed until the next enabling. A report of
 * a newly centred child then repaints them through the subclass's `Highlight`.
 */
#include "ui/lists/ScrollRectDots.h"

void BaseScrollRectDots::OnEnable() {
  _scrollRect->onCenterOnChild.Add(this, &BaseScrollRectDots::OnCenterOnChild);
  for (int left = _scrollRect->Content()->Object().ChildCount(); left > 0; --left) {
    Ref<SceneObject> dot = _dots.emplace_back(Instantiate(_dotTemplate, Object()));
    dot->SetLocalScale(Vec3(1));
    dot->SetLocalAngles({});
    dot->SetLocalPosition({});
    dot->SetActive(true);
  }
}

void BaseScrollRectDots::OnDisable() {
  if (_scrollRect) _scrollRect->onCenterOnChild.RemoveAllOf(this);
  for (const Ref<SceneObject>& dot : std::exchange(_dots, {})) {
    if (dot) dot->Destroy();
  }
  // Forgets the lit dot, so that the next copies are painted even if the same child is centred
  // again.
  _activeIndex = -1;
}

void BaseScrollRectDots::OnCenterOnChild(int index) {
  if (index == _activeIndex || index < 0 || index > std::ssize(_dots)) return;
  for (int i = 0; i < std::ssize(_dots); ++i) Highlight(*_dots[i], i == index);
  _activeIndex = index;
}

void ScrollRectDots::Highlight(SceneObject& dot, bool active) {
  if (auto graphic = dot.GetComponent<Graphic>()) graphic->SetColor(active ? _colorActive : _color);
}

void ScrollRectDotsSprite::Highlight(SceneObject& dot, bool active) {
  if (auto image = dot.GetComponent<UiImage>()) image->SetSprite(active ? _spriteActive : _sprite);
}
