// A list of downloads with their sizes. Only its row does anything: the list never fills itself.
#pragma once

#include "engine/Engine.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/canvas/graphics/Text.h"

class ShopScrollList : public Component {
 public:
  // The size is text without its unit, which the row adds when it shows the item.
  struct Item {
    std::string itemName, itemSize;
    std::shared_ptr<Sprite> icon;

    ENGINE_RECORD(Item, Fields(itemName, itemSize, icon));
  };

  void RefreshDisplay() {}
  void AddPanels() {}

  std::vector<Item> itemList;
  Ref<SceneObject> contentPanel, panelObjectPool;

  ENGINE_COMPONENT(ShopScrollList, Component, Fields(itemList, contentPanel, panelObjectPool),
                   Operations(RefreshDisplay, AddPanels));
};

// One row of the list. It shows nothing of an item until Setup is called, and a further call
// overwrites the name, icon and size, so a row can be given another item.
class GamePanelController : public Component {
 public:
  void Setup(const ShopScrollList::Item& item, Ref<ShopScrollList> list) {
    nameLabel->SetText(item.itemName);
    iconImage->SetSprite(item.icon);
    // The suffix is Russian for megabytes: an itemSize of "25" is shown as "25 мб".
    sizeLable->SetText(item.itemSize + " мб");
    _scrollList = list;
  }
  void ClickOnDeleteButton() {}

 private:
  Ref<UiImage> iconImage;
  Ref<Text> nameLabel, sizeLable;
  // Set by Setup and not registered as a field, unlike the labels and the image.
  Ref<ShopScrollList> _scrollList;

  ENGINE_COMPONENT(GamePanelController, Component, Fields(iconImage, nameLabel, sizeLable),
                   Operations(ClickOnDeleteButton));
};

// Carries a reference to its pool and has no behaviour of its own.
class PooledObject : public Component {
 public:
  Ref<SceneObject> pool;

  ENGINE_COMPONENT(PooledObject, Component, Fields(pool));
};
