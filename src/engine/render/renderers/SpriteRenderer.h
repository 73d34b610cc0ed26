#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace engine {

class SpriteRenderer;

// What drawing a sprite renderer takes, copied from it whenever its fields change, so that a frame
// walks these side by side and touches no component that did not change.
struct SpriteDrawing {
  // Null once it is gone.
  SpriteRenderer* renderer = nullptr;
  SceneObject* object = nullptr;
  // Its age, as among all renderers; kept once it is gone.
  uint64_t id = 0;
  // Active and enabled.
  bool running = false;
  // Whether what follows is as the renderer's fields are.
  bool current = false;
  // It has a sprite and some alpha.
  bool shown = false;
  bool mirrored = false;
  MaskInteraction maskInteraction = MaskInteraction::None;
  SortingPlace place;
  const Sprite* sprite = nullptr;
  SpriteStyle style;
  // The style's colour in bytes, as the vertices take it.
  Color32 color;
  // What the sprite fills before flips, and its box after them, in local units.
  Rect area, localRect;
  Vec2 mirror{1};
  // The object's, read again only after it moved or changed layer (see `SpriteRenderer::Locate`).
  int layer = 0;
  const Mat4* world = nullptr;

  Bounds WorldBounds() const {
    return Bounds{{localRect.Min(), 0}, {localRect.Max(), 0}}.Transformed(*world);
  }
  void Draw(Batcher& batcher) const;
};

// A sprite laid out on an object, with its pivot on the object's position: what `SpriteRenderer`
// and `SpriteMask` have in common.
class SpriteShape : public Renderer {
 public:
  const std::shared_ptr<Sprite>& GetSprite() const { return _sprite; }
  void SetSprite(std::shared_ptr<Sprite> sprite) {
    _sprite = std::move(sprite);
    DrawingChanged();
  }

  Color GetColor() const { return _color; }
  void SetColor(Color color) {
    _color = color;
    DrawingChanged();
  }
  float Alpha() const { return _color.a; }
  void SetAlpha(float alpha) {
    _color.a = alpha;
    DrawingChanged();
  }

  // Flips mirror it about the pivot.
  bool FlipX() const { return _flipX; }
  void SetFlipX(bool flip) {
    _flipX = flip;
    DrawingChanged();
  }
  bool FlipY() const { return _flipY; }
  void SetFlipY(bool flip) {
    _flipY = flip;
    DrawingChanged();
  }

  DrawMode GetDrawMode() const { return _drawMode; }
  void SetDrawMode(DrawMode mode) {
    _drawMode = mode;
    DrawingChanged();
  }

  // The width and height that are drawn, in local units.
  Vec2 Size() const;
  // A sliced or tiled sprite takes exactly this size. A simple one has its own size for (0, 0), and
  // keeps its proportions when one side is 0, or when both are equal: that is then its longer side.
  void SetSize(Vec2 size) {
    _size = size;
    DrawingChanged();
  }

  // In local units, with flips.
  Rect LocalRect() const;
  // Its convex outline in local units: the shape for a collider that is given none.
  std::vector<Vec2> LocalOutline() const;

  Bounds WorldBounds() const override;
  void Draw(Batcher& batcher) override;
  bool IsBlank() const override { return !_sprite || _color.a <= 0; }
  void OnFieldsChanged() override { DrawingChanged(); }

 protected:
  SpriteShape() = default;
  explicit SpriteShape(Unlisted unlisted) : Renderer(unlisted) {}

  // What `Draw` needs, in the form in which a frame keeps it.
  void CopyDrawing(SpriteDrawing& drawing) const;

 private:
  Vec2 Mirror() const { return {_flipX ? -1 : 1, _flipY ? -1 : 1}; }

  std::shared_ptr<Sprite> _sprite;
  Color _color;
  Vec2 _size;
  bool _flipX = false, _flipY = false;
  DrawMode _drawMode = DrawMode::Simple;
  // Multiplies the size of borders and tiles.
  float _borderScale = 1;

  ENGINE_COMPONENT(SpriteShape, Renderer,
                   Fields(_sprite, _color, _size, _flipX, _flipY, _drawMode, _borderScale),
                   Operations(SetSprite, SetColor, SetAlpha, SetFlipX, SetFlipY));
};

// Shows a sprite.
//
//   SpriteRenderer: {sprite: apple, size: 2, order: 10}
//   SpriteRenderer: {sprite: fence, drawMode: Tiled, size: [20, 1.5], color: "#ffffff80"}
//
// A frame reads these from a table of their drawing fields (see `SpriteDrawing`), which each of
// them keeps current as its fields change, and not from the components themselves.
class SpriteRenderer : public SpriteShape {
 public:
  SpriteRenderer();
  ~SpriteRenderer() override;

  // All of them, oldest first. Those that are gone stay, with no renderer, until `Compact`.
  static std::span<SpriteDrawing> Drawings() { return _table->drawings; }
  // Brings the drawing of one that is running up to date with its fields.
  static void Refresh(SpriteDrawing& drawing) {
    if (!drawing.current) drawing.renderer->CopyDrawing(drawing);
  }
  // Brings the world matrix and layer of the one at `place`, which is running, up to date with its
  // object's. One that moves in every frame borrows its object's matrix, which is read anyway; one
  // that stood still for a frame has its own copy, and its object is not read until it changes.
  static void Locate(size_t place) {
    Placing& placing = _table->watches[place].placing;
    if (placing == Placing::Copied) return;
    SpriteDrawing& drawing = _table->drawings[place];
    if (placing == Placing::Changed) {
      drawing.world = &drawing.object->LocalToWorld();
      drawing.layer = drawing.object->Layer();
      placing = Placing::Borrowed;
    } else {
      Mat4& copy = _table->copies[place];
      copy = *drawing.world;
      drawing.world = &copy;
      placing = Placing::Copied;
    }
  }
  // Drops those that are gone, when they are many. Not while anybody holds a place in the table.
  static void Compact();

 protected:
  // A derived class that overrides these calls them.
  void OnEnable() override;
  void OnDisable() override;
  void DrawingChanged() override;

 private:
  enum class Placing : uint8_t { Changed, Borrowed, Copied };
  struct Watch {
    // The place + 1 of the next running one on the same object, or 0.
    uint32_t next = 0;
    // How its drawing's `world` stands.
    Placing placing = Placing::Changed;
  };
  // Place for place: the drawings, what their objects' changes reach, and the copies. The two
  // beside the drawings are small or rarely read: an object that moves touches no drawing.
  struct Table {
    std::vector<SpriteDrawing> drawings;
    std::vector<Watch> watches;
    std::vector<Mat4> copies;
  };
  // Never freed, since objects may outlive any static.
  static inline Table* _table = new Table;
  // Each running one is told by its object when the object moves or changes layer: an object's mark
  // is the place + 1 of the first of its own, which lead to the others.
  static void ObjectChanged(SceneObject& object);
  static void StartWatching(size_t place);
  static void StopWatching(size_t place);
  static inline size_t _gone = 0;

  // Its place in `Drawings()`.
  size_t _place;

  ENGINE_COMPONENT(SpriteRenderer, SpriteShape);
};

}  // namespace engine
