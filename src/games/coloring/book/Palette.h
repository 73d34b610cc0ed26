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

class BrushColorToggleController;

// The colours of a palette, numbered in their order; it marks the chosen one and paints with it.
class ColorOnSelect : public Component {
 public:
  void ShowCurrentColor(int id);
  const std::vector<Ref<BrushColorToggleController>>& Colours() const { return paintsObjects; }
  int Current() const { return _current; }
  void InitObjects();

  Event<> onChangePaints;

 private:
  void OnCreate() override { InitObjects(); }

  Ref<ArrangementObjects> paintingObjectsContainer;
  std::vector<Ref<BrushColorToggleController>> paintsObjects;
  int _current = -1;

  ENGINE_COMPONENT(ColorOnSelect, Component, Fields(paintingObjectsContainer, onChangePaints),
                   Operations(ShowCurrentColor));
};

class Snaping;

// One colour of the palette. Tapped, the list brings it to its centre; chosen, it sits a little to
// the left with its marker shown, and the canvas paints in it.
class BrushColorToggleController : public Component, public PointerClickHandler {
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
  void OnToggleChange(bool isSelected);

  const std::string& ColorName() const { return _ColorName; }
  Color GetColor() const { return _Color; }
  int colorId = 0;

 private:
  void OnCreate() override;
  void OnPointerClick(PointerEvent&) override;

  static constexpr float ChosenShift = 8;
  static constexpr float CentreSeconds = 0.3f;

  Ref<Snaping> parentForSelect;
  Ref<RidadUduzu> _canvas;
  std::string _ColorName;
  Color _Color{1, 1, 1, 1};
  Ref<SceneObject> selected;
  Ref<ColorOnSelect> colorSelected;
  Ref<AudioSource> tapSound;
  Ref<RectTransform> _rectTransform;
  float startPosition = 0, endPosition = 0;
  bool isInit = false;

  ENGINE_COMPONENT(BrushColorToggleController, Component,
                   Fields(parentForSelect, _canvas, _ColorName, _Color, selected, colorSelected,
                          tapSound),
                   Operations(OnToggleChange));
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
  float _distanceStep = 0, _currentDistance = 0;
  int _stepCounterId = 0, _currentId = 0;
  Tween _selectTween;

  ENGINE_COMPONENT(Snaping, Component, Fields(isSelected, objectType));
};

}  // namespace ColoringBook
