#pragma once

#include <span>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/render/view/View.h"

namespace engine {

// What triangles are painted with.
struct Paint {
  // Null for the material's main texture, or plain white when it has none.
  const Texture* texture = nullptr;
  // Null for ordinary alpha blending.
  const Material* material = nullptr;
  // Promises that texture and colours are nowhere transparent, so that blending can be left off.
  bool opaque = false;
  // Texture pixels to one local unit, along x and y. When given, a picture shown small is drawn
  // from a reduced copy of its texture and so does not shimmer.
  Vec2 texelsPerUnit;
};

// Gathers what renderers draw, in order. Neighbours with the same paint become one draw call.
// `matrix` always takes the given local coordinates to the world.
class Batcher {
 public:
  explicit Batcher(DrawList& list) : _list(list) {}

  const View& GetView() const { return _view; }

  void AddQuad(const Paint& paint, const Mat4& matrix, const Rect& area, const Rect& uv,
               Color32 color);
  // Four vertices to a quad, in order around it. `tint` multiplies their colours.
  void AddQuads(const Paint& paint, const Mat4& matrix, std::span<const Vertex> vertices,
                Color32 tint = {});
  // A convex outline, in order around it.
  void AddPolygon(const Paint& paint, const Mat4& matrix, std::span<const Vertex> vertices,
                  Color32 tint = {});
  // Three indices to a triangle; each must be below `vertices.size()`.
  void AddTriangles(const Paint& paint, const Mat4& matrix, std::span<const Vertex> vertices,
                    std::span<const int> indices, Color32 tint = {});

  // Limits drawing to the upright screen rectangle around `area`. Clips nest, and are far cheaper
  // than masks.
  void PushClip(const Mat4& matrix, const Rect& area);
  void PopClip();

  // Limits drawing to the inside (or the outside) of a shape. Masks nest. The inside of a shape
  // that is one upright rectangle of plain colour or of a picture is kept by clipping to the
  // rectangle, and for a picture by leaving out the pixels where it is too transparent: that keeps
  // the frame off the stencil, and so on the rasteriser's fast path.
  //
  //   batcher.BeginMask();
  //   sprite.Draw(batcher, ...);  // Not shown: its pixels make the shape.
  //   batcher.ApplyMask();
  //   DrawChildren(batcher);
  //   batcher.EndMask();
  void BeginMask(float cutoff = 0.5f);
  // The least alpha that counts, for the pieces of the shape that follow.
  void SetMaskCutoff(float cutoff);
  void ApplyMask(bool inside = true);
  void EndMask();

  // For the frame's builder.
  void BeginPass(const View& view, const Texture* target, std::optional<Color> background);
  void EndPass();
  // Takes back all that the pass has drawn, which must have no clip or mask open.
  void RestartPass();
  // Adds what another batcher drew in its one pass after what this one has drawn, as if this one
  // had drawn it, but for its vertices and indices: the room that they take is to be filled with
  // `Fill`, from any thread, once all are added and before the list is read. Neither batcher may
  // have a clip or mask open.
  struct Room {
    size_t vertexAt = 0, indexAt = 0;
  };
  Room Append(const DrawList& drawn);
  void Fill(const Room& room, const DrawList& drawn) const;
  // Ends all clips, and all masks but the outermost few.
  void EndOpen(size_t masksToKeep) {
    if (!_clips.empty() || _masks.size() > masksToKeep) EndAllOpen(masksToKeep);
  }

 private:
  struct Mask {
    // The calls that drew its shape, to be played again to rub it out.
    size_t firstCall, endCall;
    StencilState outer;
    size_t firstIndex = 0;
  };

  // The pixels of the upright rectangle that what is drawn is clipped to, and the picture that it
  // shows through, if any.
  struct Cut {
    Rect pixels;
    std::optional<DrawList::Cutout> cutout;
    // The number of masks open when it was applied.
    size_t depth = 0;
  };
  // The shape of the mask being drawn, while it may still be a rectangle.
  struct Shape {
    bool recording = false, fits = true;
    int count = 0;
    Vertex corners[4];
  };

  // Makes the last call fit the paint and adds the vertices; returns the first one's index.
  uint32_t AddVertices(const Paint& paint, const Mat4& matrix, std::span<const Vertex> vertices,
                       Color32 tint);
  template <size_t Count>
  uint32_t AddVertices(const Paint& paint, const Mat4& matrix, const Vertex* vertices, size_t count,
                       Color32 tint);
  DrawList::Call& CallFor(const Paint& paint, const Mat4& matrix);
  // All of the state but the reduction, which depends on the matrix.
  DrawList::State StateFor(const Paint& paint) const;
  template <size_t Count>
  void AddIndices(const uint32_t (&indices)[Count]);
  // To be called whenever clips or masks change, or calls are added otherwise than by `CallFor`.
  void Forget();
  // A software rasteriser fills upright rectangles much faster, but looks for them only in calls
  // whose triangles come in pairs.
  void PadToPairs() {
    if (_list.calls.back().indexCount % 6 != 0) PadLastPair();
  }
  void PadLastPair();
  void EndAllOpen(size_t masksToKeep);
  void RecordShape(const Mat4& matrix, std::span<const Vertex> vertices, bool isQuad);
  // Whether the shape just drawn can be applied as a cut, which it then is.
  bool ApplyAsCut();

  DrawList& _list;
  View _view;
  std::vector<Rect> _clips;
  std::vector<Mask> _masks;
  // What the open masks ask for; while there is one, it overrides the material's.
  StencilState _stencil;
  float _cutoff = 0;
  Shape _shape;
  std::optional<Cut> _cut;
  // Calls before this one take no more triangles.
  size_t _firstOpenCall = 0;
  // Where the pass began in the lists of vertices and indices.
  size_t _passVertices = 0, _passIndices = 0;
  // The paint that `_lastState` is for, and whether the last call has that state.
  std::optional<Paint> _lastPaint;
  DrawList::State _lastState;
  bool _lastIsReducible = false, _lastCallFits = false;
  // The list's indices may be in memory that is only written, such as a device's buffer.
  uint32_t _lastIndex = 0;
};

}  // namespace engine
