#include "games/shapes/Popups.h"

#include <algorithm>

namespace Shapes {

void PopupsContainer::OnCreate() {
  Instance = this;
  for (SceneObject& child : Object().Children()) child.SetActive(false);
}

bool PopupsContainer::Show(const std::string& name) {
  Ref<SceneObject> popup = Object().Find(name);
  if (!popup || IsOpen(name)) return false;
  popup->SetAsLastSibling();
  popup->SetActive(true);
  _open.push_back(popup);
  return true;
}

void PopupsContainer::Hide(const std::string& name) {
  auto place = std::ranges::find_if(
      _open, [&](const Ref<SceneObject>& popup) { return popup && popup->Name() == name; });
  if (place == _open.end()) return;
  Ref<SceneObject> popup = *place;
  _open.erase(place);
  popup->SetActive(false);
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
