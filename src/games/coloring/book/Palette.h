// The colouring book's palette: a column of colours that scrolls without end and settles on the
// colour at its centre when the finger lets go. The centred colour is the one the canvas paints.
//
//   Palette (ScrollView, UiScrollBase, UiInfiniteScroll, Snaping, ColorOnSelect)
//     View/Content (ArrangementObjects)
//       Template (BrushColorToggleController), copied once for each colour of `SetupColors`
#pragma once

#include <string_view>
#include <vector>

#include "engine/Engine.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/controls/ScrollView.h"
#include "engine/pointers/PointerEvent.h"
#include "kit/painting/RidadUduzu.h"
#include "ui/lists/UiScrollBase.h"

namespace ColoringBook {

using VezodOdod::CoreFramework::RidadUduzu;

// Lays its items one below (or above) another, `spacing` apart. The item `freeObjectId` takes the
// seventh slot, and the others follow it round.
class ArrangementObjects : public Component {
 public:
  enum class DirectionOfArrangement { Up, Down };

  void OnArrangement();
  // Which item the slot holds, of `count`.
  static int ItemInSlot(int freeObjectId, int count, int slot);

  // Its children, when no items were given.
  std::vector<Ref<RectTransform>> Items() const;
  float Spacing() const { return spacing; }
  int FreeObjectId() const { return freeObjectId; }

 private:
  void OnCreate() override { OnArrangement(); }

  static constexpr int ChosenSlot = 6;

  DirectionOfArrangement direction = DirectionOfArrangement::Down;
  float startPoint = 0;
  float spacing = 100;
  int freeObjectId = 0;
  std::vector<Ref<RectTransform>> childs;

  ENGINE_COMPONENT(ArrangementObjects, Component,
                   Fields(direction, startPoint, spacing, freeObjectId, childs),
                   Operations(OnArrangement));
};

class PaletteItem;

// The items of a palette, numbered in their order: it marks the chosen one, which gives the canvas
// its colour, pattern or sticker.
class PaletteSelector : public Component {
 public:
  void ShowCurrent(int id);
  const std::vector<Ref<PaletteItem>>& Items() const { return paintsObjects; }
  int Current() const { return _current; }
  void InitObjects();

  Event<> onChangePaints;

 private:
  void OnCreate() override { InitObjects(); }

  Ref<ArrangementObjects> paintingObjectsContainer;
  std::vector<Ref<PaletteItem>> paintsObjects;
  int _current = -1;

  ENGINE_COMPONENT(PaletteSelector, Component, Fields(paintingObjectsContainer, onChangePaints),
                   Operations(ShowCurrent));
};

class ColorOnSelect : public PaletteSelector {
 public:
  void ShowCurrentColor(int id) { ShowCurrent(id); }

  ENGINE_COMPONENT(ColorOnSelect, PaletteSelector, Operations(ShowCurrentColor));
};

class SelectPatternOnClick : public PaletteSelector {
 public:
  void ShowCurrentObject(int id) { ShowCurrent(id); }

  ENGINE_COMPONENT(SelectPatternOnClick, PaletteSelector, Operations(ShowCurrentObject));
};

class SelectStickerOnClick : public PaletteSelector {
 public:
  void ShowCurrentObject(int id) { ShowCurrent(id); }

  ENGINE_COMPONENT(SelectStickerOnClick, PaletteSelector, Operations(ShowCurrentObject));
};

class Snaping;

// One item of a palette. Tapped, the list brings it to its centre; chosen, it sits a little to the
// left with its marker shown, and gives the canvas what it holds.
class PaletteItem : public Component, public PointerClickHandler {
 public:
  void OnToggleChange(bool isSelected);
  int Id() const { return _id; }
  void SetId(int id) { _id = id; }

 protected:
  virtual void Configure(RidadUduzu&) {}
  void OnCreate() override;

 private:
  void OnPointerClick(PointerEvent&) override;

  static constexpr float ChosenShift = 8;
  static constexpr float CentreSeconds = 0.3f;

  Ref<Snaping> parentForSelect;
  // The canvas, whose line takes what the item holds; the one in the scene when none is set.
  Ref<RidadUduzu> LineConfig;
  Ref<SceneObject> selected;
  Ref<PaletteSelector> _selector;
  // Played by the scene's sound controller.
  std::shared_ptr<AudioClip> tapSound;
  Ref<RectTransform> _rectTransform;
  float startPosition = 0, endPosition = 0;
  bool isInit = false;
  int _id = 0;

  ENGINE_COMPONENT(PaletteItem, Component,
                   Fields(parentForSelect, LineConfig, selected, _selector, tapSound),
                   Operations(OnToggleChange));
};

// A colour, which the canvas then paints in.
class BrushColorToggleController : public PaletteItem {
 public:
  struct Entry {
    std::string name;
    Color colour;
  };
  // "Name { background-color: #RRGGBB; }" a line; lines that say no colour are passed over.
  static std::vector<Entry> ReadPalette(std::string_view text);

  // Copies this toggle once for each colour of `text`, each copy put first under the parent, so
  // that the parent lists the colours last to first, then what it held before.
  void SetupColors(std::string_view text);

  const std::string& ColorName() const { return _ColorName; }
  Color GetColor() const { return _Color; }

 private:
  void Configure(RidadUduzu& canvas) override { canvas.SetColor(_Color); }

  std::string _ColorName;
  Color _Color{1, 1, 1, 1};

  ENGINE_COMPONENT(BrushColorToggleController, PaletteItem, Fields(_ColorName, _Color));
};

// A pattern, which the canvas then paints in its own colours over a white line.
class ChangeLineTextureOnClickController : public PaletteItem {
 public:
  // Shows the pattern in the item's first child, in place of any text there.
  void SetupIcon();

 private:
  void Configure(RidadUduzu& canvas) override;

  static constexpr int PatternBrushSize = 20;

  std::shared_ptr<Texture> Texture;
  // The pattern tiled over the canvas, made at its first choice.
  std::shared_ptr<const Image> m_Pixels;

  ENGINE_COMPONENT(ChangeLineTextureOnClickController, PaletteItem, Fields(Texture),
                   Operations(SetupIcon));
};

// A sticker, which a touch then stamps.
class ChangeStickerOnClick : public PaletteItem {
 public:
  // Shows the sticker in the item's first child.
  void SetupIcon();

 private:
  void Configure(RidadUduzu& canvas) override;

  std::shared_ptr<Texture> Texture;

  ENGINE_COMPONENT(ChangeStickerOnClick, PaletteItem, Fields(Texture), Operations(SetupIcon));
};

// Builds a palette from its text when the scene loads: the template toggle, the content's first
// child, is copied once for each colour and then goes, and the items are laid out anew.
class PaletteColors : public Component {
 private:
  void OnCreate() override;

  Ref<BrushColorToggleController> _template;
  std::string _colors;

  ENGINE_COMPONENT(PaletteColors, Component, Fields(_template, _colors));
};

// Makes a scrolling list settle on an item: once a released list moves slower than `SnapSpeed`,
// it springs to the last whole step it passed and chooses the item there. A tapped item is brought
// to the centre first.
class Snaping : public Component, public BeginDragHandler, public EndDragHandler {
 public:
  enum class ObjectType { Default, Pattern, Sticker, Color };

  void MoveToObjectByTransform(Ref<RectTransform> target, float duration);
  void SetSelectedObjectsInCenter(int id, ObjectType type);
  int CurrentId() const { return _currentId; }

 private:
  void OnFirstFrame() override { Init(); }
  void OnEnable() override;
  void OnFrame() override;
  void Init();
  void InitObjects();
  void UpdateId();
  void OnBeginDrag(PointerEvent&) override;
  void OnEndDrag(PointerEvent&) override { _isdraging = false; }

  // Canvas units a second.
  static constexpr float SnapSpeed = 1500;
  static constexpr float SnapSeconds = 1;
  static constexpr float ListWakeSeconds = 0.2f;

  bool isSelected = false;
  ObjectType objectType = ObjectType::Default;
  std::vector<Ref<RectTransform>> _objects;
  Ref<RectTransform> _content;
  Ref<ScrollView> _scrollRect;
  Ref<VelmoCore::Scroll::UI::UiScrollBase> _infiniteScroll;
  bool _isAnmation = true, _isdraging = false, _isInitialized = false;
  // A drag since the last snap: a choice that it changes clicks, as a tap on an item does.
  bool _draggedSinceSnap = false;
  float _distanceStep = 0, _currentDistance = 0;
  int _stepCounterId = 0, _currentId = 0;
  Tween _selectTween;

  ENGINE_COMPONENT(Snaping, Component, Fields(isSelected, objectType));
};

}  // namespace ColoringBook
