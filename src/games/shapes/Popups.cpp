#include "games/shapes/Popups.h"

#include <algorithm>

#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/RectTransform.h"

namespace Shapes {

namespace {

Ref<RectTransform> PanelOf(SceneObject& popup) {
  Ref<SceneObject> panel = popup.Find("Panel");
  return panel ? panel->GetComponent<RectTransform>() : nullptr;
}

}  // namespace

void PopupsContainer::OnCreate() {
  Instance = this;
  for (SceneObject& child : Object().Children()) child.SetActive(false);
}

void PopupsContainer::OnDestroy() {
  // A popup cut off in the middle of its move must not leave the scene deaf.
  if (_moving > 0 && _eventSystem) _eventSystem->SetEnabled(true);
  _moving = 0;
}

PopupsContainer::Motion& PopupsContainer::MotionOf(const Ref<SceneObject>& popup) {
  auto place = std::ranges::find_if(_motions, [&](const Motion& m) { return m.popup == popup; });
  if (place != _motions.end()) return *place;
  Motion& motion = _motions.emplace_back();
  motion.popup = popup;
  if (Ref<RectTransform> panel = PanelOf(*popup)) motion.shownAt = panel->AnchoredPosition();
  return motion;
}

void PopupsContainer::Moving(bool started) {
  if (started) {
    if (_moving++ == 0) {
      if (!_eventSystem) _eventSystem = EventSystem::Current();
      if (_eventSystem) _eventSystem->SetEnabled(false);
    }
  } else if (_moving > 0 && --_moving == 0 && _eventSystem) {
    _eventSystem->SetEnabled(true);
  }
}

bool PopupsContainer::Open(const std::string& name, std::function<void()> afterClose) {
  Ref<SceneObject> popup = Object().Find(name);
  if (!popup || IsOpen(name)) return false;
  Motion& motion = MotionOf(popup);
  // One still leaving is put away at once.
  motion.fade.Complete();
  motion.slide.Complete();
  popup->SetAsLastSibling();
  popup->SetActive(true);
  _open.push_back(popup);
  motion.afterClose = std::move(afterClose);
  Appear(motion);
  return true;
}

void PopupsContainer::Appear(Motion& motion) {
  SceneObject& popup = *motion.popup;
  auto group = popup.GetComponent<CanvasGroup>();
  Ref<RectTransform> panel = PanelOf(popup);
  if (!group || !panel) return;
  group->SetAlpha(0);
  panel->SetAnchoredPosition(_hiddenAt);
  Moving(true);
  motion.fade = Tweens::Fade(group, 1.f, _fadeSeconds);
  motion.slide = Tweens::To(panel, &RectTransform::AnchoredPosition,
                            &RectTransform::SetAnchoredPosition, motion.shownAt, _fadeSeconds)
                     .Delay(_slideDelay)
                     .Ease(Ease::OutQuad)
                     .OnComplete(this, [this] { Moving(false); });
}

void PopupsContainer::Hide(const std::string& name) {
  auto place = std::ranges::find_if(
      _open, [&](const Ref<SceneObject>& popup) { return popup && popup->Name() == name; });
  if (place == _open.end()) return;
  Ref<SceneObject> popup = *place;
  _open.erase(place);
  Disappear(MotionOf(popup));
}

void PopupsContainer::Disappear(Motion& motion) {
  motion.fade.Complete();
  motion.slide.Complete();
  SceneObject& popup = *motion.popup;
  auto group = popup.GetComponent<CanvasGroup>();
  Ref<RectTransform> panel = PanelOf(popup);
  if (!group || !panel) {
    Gone(motion);
    return;
  }
  Moving(true);
  Ref<SceneObject> object = motion.popup;
  motion.fade =
      Tweens::Fade(group, 0.f, _fadeSeconds).Delay(_slideDelay).OnComplete(this, [this, object] {
        Moving(false);
        if (object) Gone(MotionOf(object));
      });
  motion.slide = Tweens::To(panel, &RectTransform::AnchoredPosition,
                            &RectTransform::SetAnchoredPosition, _hiddenAt, _fadeSeconds)
                     .Ease(Ease::InQuad);
}

void PopupsContainer::Gone(Motion& motion) {
  motion.popup->SetActive(false);
  // The handler may open another popup, which may move this record.
  if (auto afterClose = std::exchange(motion.afterClose, {})) afterClose();
}

bool PopupsContainer::HideTop() {
  std::erase_if(_open, [](const Ref<SceneObject>& popup) { return !popup; });
  if (_open.empty()) return false;
  Hide(_open.back()->Name());
  return true;
}

bool PopupsContainer::IsOpen(const std::string& name) const {
  return std::ranges::any_of(
      _open, [&](const Ref<SceneObject>& popup) { return popup && popup->Name() == name; });
}

void Popup::Close() {
  if (PopupsContainer::Instance) PopupsContainer::Instance->Hide(Object().Name());
}

}  // namespace Shapes
