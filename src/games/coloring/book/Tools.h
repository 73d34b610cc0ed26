// The colouring book's tool bar: one tool is chosen at a time, it stands a little raised, it gives
// the canvas its mode, and the palette that goes with it slides in.
#pragma once

#include <vector>

#include "engine/Engine.h"
#include "engine/canvas/RectTransform.h"
#include "engine/pointers/PointerEvent.h"
#include "engine/render/renderers/SpriteRenderer.h"
#include "games/coloring/book/Palette.h"
#include "games/coloring/book/Sounds.h"
#include "kit/painting/PaintButtons.h"

namespace ColoringBook {

using VezodOdod::CoreFramework::RUBrush;

enum class ToolTypes { Brush, Pencil, Crayon, Spray, MagicStick, Stickers, Patterns, Default };

// Says which tools a palette serves.
class TypeOfTools : public Component {
 public:
  bool Serves(ToolTypes type) const;

 private:
  std::vector<ToolTypes> toolTypes;

  ENGINE_COMPONENT(TypeOfTools, Component, Fields(toolTypes));
};

// What slides: out to `startPosition`, and back to `endPosition`.
struct AnimationPanel {
  Ref<RectTransform> rectTransform;
  Vec2 startPosition, endPosition;

  ENGINE_RECORD(AnimationPanel, Fields(rectTransform, startPosition, endPosition));
};

// Swaps the palettes: the panels slide out, the palettes of the chosen tool take the place of the
// others halfway, and the panels slide back in, when some palette serves that tool.
class ScrollBarSelect : public Component {
 public:
  void ScrollMovement(ToolTypes type);

 private:
  void OnFirstFrame() override;

  std::vector<Ref<TypeOfTools>> typeOfToolsPaint;
  std::vector<AnimationPanel> panel;
  float _duration = 0.2f;
  Tween _panelTween;

  ENGINE_COMPONENT(ScrollBarSelect, Component,
                   Fields(typeOfToolsPaint, panel, (_duration, AtLeast(0))));
};

class PaletteToolsController;

// A tool of the bar. Tapped when it is not the chosen one, it gives the canvas its mode (through
// its `brush`, which listens to no taps itself), tells of the choice and brings its palette. Its
// `paletteObjectparts` show what its palette last chose: a colour tints them, a pattern fills them.
class PaletteTool : public Component, public PointerClickHandler {
 public:
  void Choose(bool tapped);
  void OnToggleChange(bool isChanged);
  bool IsSelected() const { return isSelected; }
  ToolTypes Type() const { return toolTypes; }
  // Its face rests at `place` from now on, and rises from there while the tool is chosen.
  void SetRestPlace(Vec2 place);
  // What the canvas keeps of the tool chosen last: the name of its brush.
  std::string BrushName() const;
  int toolId = 0;

 private:
  void OnCreate() override;
  void OnFirstFrame() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnPointerClick(PointerEvent&) override {
    if (!isSelected) Choose(true);
  }
  void ShowPaint();

  static constexpr float RaiseSeconds = 0.3f;

  ToolTypes toolTypes = ToolTypes::Default;
  Ref<RUBrush> brush;
  Ref<SceneObject> selectedObject;
  // How far the tool's face rises when it is chosen, in its own units.
  float _endPosition = 0.25f;
  bool isSelected = false;
  // Of its brush.
  float scale = 1;
  Sounding player;
  Ref<SceneObject> _childObject;
  float _startPosition = 0;
  Ref<PaletteToolsController> parent;
  Ref<PaletteSelector> paintsSelector;
  std::vector<Ref<SpriteRenderer>> paletteObjectparts;

  ENGINE_COMPONENT(PaletteTool, Component,
                   Fields(toolTypes, brush, selectedObject, _endPosition, isSelected,
                          (scale, AtLeast(0.1f)), player, paintsSelector, paletteObjectparts),
                   Operations(OnToggleChange));
};

// The brush tools: the pencil, crayon, spray, magic stick and brush, whose dab shows the colour
// that their palette chose last.
class BrushToolController : public PaletteTool {
 private:
  ENGINE_COMPONENT(BrushToolController, PaletteTool);
};

// The pattern tool, whose swatch shows the pattern chosen last; the line turns white under it.
class PatternToolController : public PaletteTool {
 private:
  ENGINE_COMPONENT(PatternToolController, PaletteTool);
};

// The sticker tool.
class StickerToolController : public PaletteTool {
 private:
  ENGINE_COMPONENT(StickerToolController, PaletteTool);
};

// The tools below it, numbered in their order.
class PaletteToolsController : public Component {
 public:
  void ShowCurrentTool(int id, ToolTypes type);

 private:
  void OnCreate() override;

  Ref<ScrollBarSelect> scrollBar;
  std::vector<Ref<PaletteTool>> tools;

  ENGINE_COMPONENT(PaletteToolsController, Component, Fields(scrollBar));
};

}  // namespace ColoringBook
