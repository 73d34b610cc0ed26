// A guide line of the drawing room: a closed loop, its dotted guide, and the area that the child's
// stroke is painted on. The painting is a picture in memory that a brush is stamped into at points
// of the loop; between two distant points the stroke follows the loop, not the straight way. A
// snapshot of what the child painted lets a demonstration's strokes be wiped without touching it.
#pragma once

#include "engine/curves/BezierPath.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Texture.h"
#include "engine/render/renderers/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "games/spellnook/drawing/WandChoice.h"

namespace Spellnook {

// The size of a line's painting, 100 pixels to a unit.
class DrawTextureSizeConfigurator : public Component {
 public:
  int Width() const { return _width; }
  int Height() const { return _height; }

 private:
  int _width = 512, _height = 512;

  ENGINE_COMPONENT(DrawTextureSizeConfigurator, Component,
                   Fields((_width, AtLeast(1)), (_height, AtLeast(1))));
};

class LineDrawer : public Component {
 public:
  static constexpr int LineDrawSegmentsCount = 5;
  static constexpr float AlphaStrength = 0.004f;
  static constexpr float MinBrushOffset = 5;
  static constexpr int PixelsPerUnit = 100;

  void CreateDrawingArea(std::shared_ptr<Texture> texture, const Image& brush, Color32 color);
  void DestroyTexture();
  void ApplyColorToBrush(Color32 color);
  // Points are places in the world on the area's plane.
  void StartDrag(Vec3 world);
  void ProcessDrag(Vec3 world, const BezierPath& path);
  void DrawBrush(int x, int y);
  void DrawLine(Vec2 start, Vec2 end);
  // Path times on a loop, the short way round: across the start when they lie within `epsilon`
  // of a whole loop apart.
  static float Lerp(float start, float end, float t, float epsilon);
  void UpdateClearPixels();
  void Clear();
  void UpdateTexture();

  const std::shared_ptr<Texture>& PaintTexture() const { return _paintTexture; }
  const std::vector<Color32>& PaintPixels() const { return _paintPixels; }
  Vec2Int Size() const { return {_paintTexWidth, _paintTexHeight}; }

 private:
  void OnCreate() override { _renderer = GetComponent<SpriteRenderer>(); }
  void OnLateFrame() override { UpdateTexture(); }
  void OnDestroy() override { DestroyTexture(); }
  // The pixel under a place of the world, if the area holds it.
  std::optional<Vec2> PixelAt(Vec3 world) const;

  Ref<SpriteRenderer> _renderer;
  std::shared_ptr<Texture> _paintTexture;
  std::vector<Color32> _paintPixels, _clearPixels, _brushPixels;
  int _brushWidth = 0, _brushHeight = 0, _brushWidthHalf = 0, _brushHeightHalf = 0;
  int _paintTexWidth = 0, _paintTexHeight = 0;
  bool _needUpdate = false;
  bool _hitOutside = false;
  Vec2 _uvPos{0}, _lastUvPos{0};
  Vec3 _worldPos{0}, _lastWorldPos{0};

  ENGINE_COMPONENT(LineDrawer, Component);
};

class PathLine : public Component {
 public:
  // Shared by every line, so that all fade together: the painted strokes, the dotted guides and
  // the guides' tint.
  static inline float LineAlphaFactor = 1, DotsAlphaFactor = 1;
  static inline Color DotsTintColor{1};

  void SetUpDrawing(const ColorSet& colors, const std::shared_ptr<Texture>& brush);
  void StartDrag(Vec3 world);
  void ProcessDrag(Vec3 world);
  void UpdateClearPixels() { _drawer->UpdateClearPixels(); }
  void Clear();
  void Show(float scale, Callback<> onComplete = {});
  void Hide(float scale, Callback<> onComplete = {});
  void Move(Callback<> onScaleComplete, Callback<> onComplete, Vec3 start, Vec3 end, float scale,
            float durationToMove, float delayToMoveToCenter);

  // In the world, as the line now stands.
  const BezierPath& Path();
  float TutorialBeginPoint() const { return _tutorialBeginPoint; }
  LineDrawer& Drawer() const { return *_drawer; }
  Ref<ParticleSystem> Particles() const { return _particleSystem; }

 private:
  void OnCreate() override;
  void OnDestroy() override;
  void OnLateFrame() override;
  void KillTweens();
  Task<> HideRoutine(float scale, Callback<> onComplete);

  std::vector<Vec3> _anchors;
  float _roundness = 0.5f;
  Ref<LineDrawer> _drawer;
  Ref<DrawTextureSizeConfigurator> _size;
  Ref<ParticleSystem> _particleSystem;
  float _tutorialBeginPoint = 0.25f;
  Ref<SpriteRenderer> _dot;
  float _dotSpacing = 0.3f;
  Event<> _onIncreaseIn, _onIncreaseOut;

  BezierPath _localPath, _worldPath;
  Mat4 _worldPathMatrix{0};
  std::vector<Ref<SpriteRenderer>> _dots;
  Vec3 _initialPosition{0};
  std::vector<Tween> _tweens;
  Task<> _routine;

  ENGINE_COMPONENT(PathLine, Component,
                   Fields(_anchors, _roundness, _drawer, _size, _particleSystem,
                          _tutorialBeginPoint, _dot, _dotSpacing, _onIncreaseIn, _onIncreaseOut));
};

}  // namespace Spellnook
