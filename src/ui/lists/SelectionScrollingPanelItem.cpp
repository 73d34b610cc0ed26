/*
 * Gives the item a button if it has none, passes clicks on with the item itself, and keeps one
 * selection shared by the items of all lists. `Select` only adds to it, so a caller that wants a
 * single selected item calls `Deselect` first.
 */
#include "ui/lists/SelectionScrollingPanelItem.h"

#include "engine/animation/Animator.h"
#include "engine/canvas/controls/Button.h"

namespace {

// Leaves the item's looks to its animator.
class UntintedButton : public Button {
  void ShowState(State, float) override {}

  ENGINE_COMPONENT(UntintedButton, Button);
};

std::vector<Ref<SelectionScrollingPanelItem>> lastSelectedItems;

}  // namespace

void SelectionScrollingPanelItem::OnCreate() {
  if (!GetComponent<Button>()) Object().AddComponent<UntintedButton>();
}

void SelectionScrollingPanelItem::OnFirstFrame() {
  if (auto button = GetComponent<Button>())
    button->Clicked.Add(this, [this] { onItemClick(this); });
}

void SelectionScrollingPanelItem::Select() {
  Mark(true);
  lastSelectedItems.push_back(this);
}

void SelectionScrollingPanelItem::Deselect() {
  // An item selected twice is listed twice and merely cleared twice; one destroyed since is
  // skipped.
  for (const auto& item : std::exchange(lastSelectedItems, {})) {
    if (item) item->Mark(false);
  }
}

void SelectionScrollingPanelItem::Mark(bool selected) {
  if (auto animator = GetComponent<Animator>()) animator->SetBool("IsActive", selected);
}
