/*
 * Collects the views of a list on first use and logs what a plain view is told.
 */
#include "ui/scroll/Content.h"

namespace VelmoCore::Scroll {

void ContentView::SetIdOfObject(int id) {
  _objectIdentifier = id;
  Log::Debug("Set scroll object id {}", id);
}

void ContentView::OnCenterPosition() {
  Log::Debug("ContentView with id {}, on center of scroll", _objectIdentifier);
}

void ContentHolder::RemoveContent(Ref<IContentView> view) {
  auto& views = Views();
  if (auto found = std::ranges::find(views, view); found != views.end()) views.erase(found);
}

std::vector<Ref<IContentView>>& ContentHolder::Views() {
  // The flag is set here, so the scene's objects are read once, even when the first call adds or
  // removes a view.
  if (!std::exchange(_isFilled, true)) {
    for (const Ref<SceneObject>& item : _contents) {
      if (item) _contentViewList.push_back(item->GetComponent<IContentView>());
    }
  }
  // Runs at every call, so an empty reference given to `AddContent` is gone by the next.
  std::erase_if(_contentViewList, [](const auto& view) { return !view; });
  return _contentViewList;
}

}  // namespace VelmoCore::Scroll
