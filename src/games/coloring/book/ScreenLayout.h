// The painting scene's tool bar follows the shape of the screen: how far it stands above the
// bottom, how far apart its tools stand and how large they are, from a table of screen shapes.
#pragma once

#include <memory>
#include <vector>

#include "engine/Engine.h"
#include "engine/assets/Asset.h"
#include "engine/render/view/Camera.h"
#include "games/coloring/book/Tools.h"

namespace ColoringBook {

// What one tool takes on a screen of a given shape: its scale, and the rest place of its face
// (its first child) within it.
struct PaletteParameters {
  ColoringBook::ToolTypes _toolTypes = ColoringBook::ToolTypes::Default;
  Vec2 _paletteAnchorMin;
  Vec2 _paletteLocalScale{1, 1};

  ColoringBook::ToolTypes ToolTypes() const { return _toolTypes; }
  Vec2 PaletteAnchorMin() const { return _paletteAnchorMin; }
  Vec2 PaletteLocalScale() const { return _paletteLocalScale; }

  ENGINE_RECORD(PaletteParameters, Fields(_toolTypes, _paletteAnchorMin, _paletteLocalScale));
};

// The layout for screens wider than `Aspect` (width over height).
struct AspectParameters {
  float _aspect = 0;
  // The gap between neighbouring tools.
  float _verticalLayoutGroupSpacing = 0;
  // Where the tool bar stands, from the middle of the bottom of the view.
  Vec2 _toolsOffset;
  // The box of the row of tools within the bar, from its lower-left to its upper-right corner;
  // the row is centred in it.
  Vec2 _paletteToolsOffsetMin, _paletteToolsOffsetMax;
  // The scale of every tool, unless an entry of the list gives its own.
  Vec2 _paletteDefaultScale{1, 1};
  std::vector<PaletteParameters> _parametersList;

  float Aspect() const { return _aspect; }
  float VerticalLayoutGroupSpacing() const { return _verticalLayoutGroupSpacing; }
  Vec2 ToolsOffset() const { return _toolsOffset; }
  Vec2 PaletteToolsOffsetMin() const { return _paletteToolsOffsetMin; }
  Vec2 PaletteToolsOffsetMax() const { return _paletteToolsOffsetMax; }
  Vec2 PaletteDefaultScale() const { return _paletteDefaultScale; }
  const std::vector<PaletteParameters>& ParametersList() const { return _parametersList; }

  ENGINE_RECORD(AspectParameters,
                Fields(_aspect, _verticalLayoutGroupSpacing, _toolsOffset, _paletteToolsOffsetMin,
                       _paletteToolsOffsetMax, _paletteDefaultScale, _parametersList));
};

// The layouts of the tool bar, from the widest screen down.
class AspectData : public ConfigAsset {
 public:
  const std::vector<AspectParameters>& Parameters() const { return _aspectParameters; }
  // The first layout for screens narrower than `aspect`; none for a screen narrower than all.
  const AspectParameters* For(float aspect) const;

 private:
  std::vector<AspectParameters> _aspectParameters;

  ENGINE_TYPE(AspectData, ConfigAsset, Fields(_aspectParameters));
};

// Lays the tool bar out for the main camera's shape of view when created, and again whenever the
// screen changes its shape. A screen narrower than every layout keeps the last one laid.
class ResizingByAspectRation : public Component {
 public:
  void Apply(const AspectParameters& parameters);
  void Resize();
  const std::shared_ptr<AspectData>& Data() const { return _aspectData; }

 private:
  void OnCreate() override;
  void OnDestroy() override;
  // The row of tools, centred in its box, each `spacing` from the next.
  void Arrange(Vec2 min, Vec2 max, float spacing);

  Ref<SceneObject> toolsPanel;
  Ref<SceneObject> paletteTools;
  std::shared_ptr<AspectData> _aspectData;
  Ref<Camera> _camera;
  std::vector<Ref<PaletteTool>> palettes;

  ENGINE_COMPONENT(ResizingByAspectRation, Component,
                   Fields(toolsPanel, paletteTools, _aspectData, palettes), Operations(Resize));
};

}  // namespace ColoringBook
