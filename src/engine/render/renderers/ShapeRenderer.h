#pragma once

#include <vector>

#include "engine/render/Renderer.h"

namespace engine {

// A closed outline drawn filled, and stroked along its edge when the stroke has a width. The
// outline may be concave, in either direction around, but must not cross itself.
//
//   ShapeRenderer: {points: [[0, 0], [3, 0], [3, 2], [1, 1], [0, 2]], color: $sand,
//                   outlineColor: $wood-dark, outlineWidth: 0.1}
class ShapeRenderer : public Renderer {
 public:
  // Local to the object. After changing them, call `PointsChanged`.
  std::vector<Vec2>& Points() { return _points; }
  const std::vector<Vec2>& Points() const { return _points; }
  void PointsChanged();

  // The fill's colour.
  Color GetColor() const { return _color; }
  void SetColor(Color color) { _color = color; }
  Color OutlineColor() const { return _outlineColor; }
  void SetOutlineColor(Color color) { _outlineColor = color; }
  // Centred on the outline.
  float OutlineWidth() const { return _outlineWidth; }
  void SetOutlineWidth(float width) { _outlineWidth = width; }

  // Three indices into `Points()` to a triangle of the fill.
  const std::vector<int>& FillTriangles();

  Bounds WorldBounds() const override;
  void Draw(Batcher& batcher) override;
  bool IsBlank() const override { return _points.size() < 3; }

 private:
  void CheckData() override { PointsChanged(); }
  void DrawOutline(Batcher& batcher);

  std::vector<Vec2> _points;
  Color _color, _outlineColor{0, 0, 0, 1};
  float _outlineWidth = 0;
  // Made again when the points change.
  std::vector<int> _triangles;
  bool _triangulated = false;

  ENGINE_COMPONENT(ShapeRenderer, Renderer,
                   Fields((_points, "points"), (_color, "color"), (_outlineColor, "outlineColor"),
                          (_outlineWidth, "outlineWidth", AtLeast(0))),
                   Operations(SetColor, SetOutlineColor));
};

}  // namespace engine
