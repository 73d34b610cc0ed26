#pragma once

#include "engine/Engine.h"

// A list item that reports taps, and shows through its animator's "IsActive" that it is selected.
class SelectionScrollingPanelItem : public Component {
 public:
  void Select();
  // Clears the marks of all items.
  static void Deselect();

  int platfromIndex = 0;
  Event<Ref<SelectionScrollingPanelItem>> onItemClick;

 private:
  void OnCreate() override;
  void OnFirstFrame() override;
  void Mark(bool selected);

  ENGINE_COMPONENT(SelectionScrollingPanelItem, Component, Fields(platfromIndex, onItemClick),
                   Operations(Select));
};
