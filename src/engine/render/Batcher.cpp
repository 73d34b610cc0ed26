/*
 * Turns quads, polygons and triangle lists into world-space vertices, indices and draw calls at
 * the end of a `DrawList`. The adding methods store vertices first, because `AddVertices` goes
 * through `CallFor`, which continues the last call or opens a new one, and `AddIndices` then
 * lengthens that call. Clips, masks and the cut are folded into a call's state by `StateFor`; its
 * result is cached, so what changes them ends in `Forget`. `_firstOpenCall` bars new triangles
 * from joining calls that belong to an earlier pass or to a mask's shape.
 */
#include "engine/render/Batcher.h"

#include "engine/render/Material.h"
#include "engine/render/Texture.h"

namespace engine {
namespace {

// Bilinear filtering looks clean until nearly two texels fall on a pixel.
constexpr float MostTexelsPerPixel = 1.8f;
// One step of 8-bit alpha. As the floor for a mask's cutoff it keeps wholly transparent pixels out
// of the shape even when a cutoff of 0 is asked for.
constexpr float SmallestCutoff = 1.f / 255;

// The less dense axis decides, so a picture squeezed along one axis is not blurred along the
// other. With 100 texels and 25 pixels to a unit the density is 4: above 1.8 and 3.6 but not 7.2,
// which gives 2 halvings if `MostReductions` allows them. That bound also ends the loop when the
// density is infinite.
uint8_t ReductionFor(Vec2 texelsPerUnit, Vec2 pixelsPerUnit) {
  Vec2 density = texelsPerUnit / pixelsPerUnit;
  uint8_t reduction = 0;
  while (reduction < Texture::MostReductions &&
         std::min(density.x, density.y) > MostTexelsPerPixel * (1 << reduction)) {
    ++reduction;
  }
  return reduction;
}

// Whether the world is shown upright and flat, so that an upright rectangle in it is one on screen.
bool ShowsUpright(const Mat4& worldToClip) {
  // The matrix is indexed by column. World x must not move clip y, nor y move x, nor z move
  // either, and w must stay 1, which rules out perspective. The comparisons are exact, so the
  // slightest tilt counts as not upright.
  return worldToClip[0].y == 0 && worldToClip[1].x == 0 && worldToClip[2].x == 0 &&
         worldToClip[2].y == 0 && worldToClip[0].w == 0 && worldToClip[1].w == 0 &&
         worldToClip[2].w == 0 && worldToClip[3].w == 1;
}

}  // namespace

template <size_t Count>
[[gnu::always_inline]] inline void Batcher::AddIndices(const uint32_t (&indices)[Count]) {
  std::ranges::copy(indices, _list.indices.Grow(Count));
  // The indices belong to whichever call is last, so `AddVertices` must have run just before.
  _list.calls.back().indexCount += Count;
  _lastIndex = indices[Count - 1];
}

void Batcher::AddQuad(const Paint& paint, const Mat4& matrix, const Rect& area, const Rect& uv,
                      Color32 color) {
  Vec2 min = area.Min(), max = area.Max(), uvMin = uv.Min(), uvMax = uv.Max();
  const Vertex corners[] = {{{min, 0}, uvMin},
                            {{max.x, min.y, 0}, {uvMax.x, uvMin.y}},
                            {{max, 0}, uvMax},
                            {{min.x, max.y, 0}, {uvMin.x, uvMax.y}}};
  AddQuads(paint, matrix, corners, color);
}

void Batcher::AddQuads(const Paint& paint, const Mat4& matrix, std::span<const Vertex> vertices,
                       Color32 tint) {
  // Leaving before `AddVertices` avoids opening a call that would have no triangles.
  if (vertices.size() < 4) return;
  // Two or more quads in one span are reported as no quad, which rules the shape out as a cut.
  if (_shape.recording) RecordShape(matrix, vertices, vertices.size() == 4);
  uint32_t first = AddVertices(paint, matrix, vertices, tint);
  for (uint32_t i = first; i + 3 < first + vertices.size(); i += 4) {
    AddIndices<6>({i, i + 1, i + 2, i, i + 2, i + 3});
  }
}

void Batcher::AddPolygon(const Paint& paint, const Mat4& matrix, std::span<const Vertex> vertices,
                         Color32 tint) {
  if (vertices.size() < 3) return;
  if (_shape.recording) RecordShape(matrix, vertices, vertices.size() == 4);
  uint32_t first = AddVertices(paint, matrix, vertices, tint);
  // Most are quads, whose two triangles are written at once.
  if (vertices.size() == 4) {
    AddIndices<6>({first, first + 1, first + 2, first, first + 2, first + 3});
  } else {
    // A fan around the first vertex, which is right only for convex outlines. Five vertices give
    // (0, 1, 2), (0, 2, 3) and (0, 3, 4): 9 indices, which the padding below brings to 12.
    for (uint32_t i = first + 1; i + 1 < first + vertices.size(); ++i) {
      AddIndices<3>({first, i, i + 1});
    }
  }
  PadToPairs();
}

void Batcher::AddTriangles(const Paint& paint, const Mat4& matrix, std::span<const Vertex> vertices,
                           std::span<const int> indices, Color32 tint) {
  if (indices.size() < 3) return;
  if (_shape.recording) RecordShape(matrix, vertices, false);
  uint32_t first = AddVertices(paint, matrix, vertices, tint);
  for (size_t i = 0; i + 2 < indices.size(); i += 3) {
    AddIndices<3>({first + indices[i], first + indices[i + 1], first + indices[i + 2]});
  }
  PadToPairs();
}

// `Count`, when not 0, is the number of vertices made known to the compiler.
template <size_t Count>
[[gnu::always_inline]] inline uint32_t Batcher::AddVertices(const Paint& paint, const Mat4& matrix,
                                                            const Vertex* vertices, size_t count,
                                                            Color32 tint) {
  if (Count) count = Count;
  constexpr Color32 White;
  bool tinted = false;
  size_t first = _list.vertices.size();
  Vertex* added = _list.vertices.Grow(count);
  PointTransform transform(matrix);
  // Started inside out so that the first vertex sets both. With no vertices they stay so, and
  // merging them into the call changes nothing.
  Vec2 uvMin(std::numeric_limits<float>::max()), uvMax(std::numeric_limits<float>::lowest());
  for (const Vertex& vertex : std::span(vertices, count)) {
    Color32 color = vertex.color == White ? tint : vertex.color * tint;
    // Judged after tinting, so a white vertex with a coloured tint counts, and one such vertex
    // marks the whole call.
    tinted |= color != White;
    uvMin = glm::min(uvMin, vertex.uv);
    uvMax = glm::max(uvMax, vertex.uv);
    *added++ = {transform(vertex.position), vertex.uv, color, vertex.uv2};
  }
  DrawList::Call& call = CallFor(paint, matrix);
  call.tinted |= tinted;
  call.uvMin = glm::min(call.uvMin, uvMin);
  call.uvMax = glm::max(call.uvMax, uvMax);
  return first;
}

uint32_t Batcher::AddVertices(const Paint& paint, const Mat4& matrix,
                              std::span<const Vertex> vertices, Color32 tint) {
  // Most are quads, whose loop is then unrolled.
  if (vertices.size() == 4) return AddVertices<4>(paint, matrix, vertices.data(), 4, tint);
  return AddVertices<0>(paint, matrix, vertices.data(), vertices.size(), tint);
}

// Works in two steps: the state is rebuilt only when the paint differs, while the reduction is
// found anew for each addition, since it varies with the matrix. The reference returned holds
// until the next call is pushed.
DrawList::Call& Batcher::CallFor(const Paint& paint, const Mat4& matrix) {
  // Neighbours mostly share their paint, and so all of their state but the reduction.
  if (!_lastPaint || _lastPaint->texture != paint.texture ||
      _lastPaint->material != paint.material || _lastPaint->opaque != paint.opaque) {
    _lastPaint = paint;
    _lastState = StateFor(paint);
    _lastIsReducible = _lastState.texture && _lastState.texture->IsReducible();
    _lastCallFits = false;
  }
  uint8_t reduction = paint.texelsPerUnit.x > 0 && _lastIsReducible
                          ? ReductionFor(paint.texelsPerUnit, _view.PixelsPerUnit(matrix))
                          : 0;
  if (_lastCallFits && _list.calls.back().state.reduction == reduction) return _list.calls.back();

  DrawList::State state = _lastState;
  state.reduction = reduction;
  // Equal sizes mean that no call is open, which also keeps `back()` from being used on an empty
  // list. The states are compared even after the paint changed, since different paints can give
  // the same state, such as one naming a material's main texture and one leaving it null.
  if (_list.calls.size() == _firstOpenCall || _list.calls.back().state != state) {
    // The call starts at the present end of the indices, so its own must be added after this.
    _list.calls.push_back({state, static_cast<uint32_t>(_list.indices.size())});
    _list.calls.back().solid = !state.texture;
  }
  _lastCallFits = true;
  return _list.calls.back();
}

// The order matters: the material sets the defaults, the cut narrows the clip, and open masks
// override the stencil last.
DrawList::State Batcher::StateFor(const Paint& paint) const {
  DrawList::State state{.material = paint.material, .texture = paint.texture};
  if (const Material* material = paint.material) {
    if (!state.texture) state.texture = material->MainTexture().get();
    state.blend = material->Blend();
    state.depth = material->Depth();
    state.stencil = material->Stencil();
    state.writesColor = material->WritesColor();
    state.cutoff = material->Cutoff();
  } else if (paint.opaque) {
    state.blend = BlendMode::Opaque;
  }
  // The innermost clip is enough, as `PushClip` has already intersected it with those around it.
  if (!_clips.empty()) state.clip = _clips.back();
  if (_cut) {
    state.cutout = _cut->cutout;
    Rect clip = state.clip ? state.clip->Intersection(_cut->pixels) : _cut->pixels;
    // Without overlap the clip becomes an empty rectangle rather than no value, which would mean
    // no clipping at all.
    state.clip = clip.width > 0 && clip.height > 0 ? clip : Rect();
  }
  if (!_masks.empty()) {
    state.stencil = _stencil;
    // A stencil that writes means that a mask's shape is being drawn: it must leave colour and
    // depth alone, and the mask's cutoff replaces the material's.
    if (_stencil.write != StencilWrite::Keep) {
      state.writesColor = false;
      state.depth = DepthMode::Off;
      state.cutoff = _cutoff;
    }
  }
  return state;
}

// Makes the next `CallFor` work out the state again. That alone does not split a call: if the
// state comes out the same and the last call is still open, it goes on.
void Batcher::Forget() {
  _lastPaint.reset();
  _lastCallFits = false;
}

// A triangle with all three corners in one point covers no pixels.
void Batcher::PadLastPair() { AddIndices<3>({_lastIndex, _lastIndex, _lastIndex}); }

void Batcher::PushClip(const Mat4& matrix, const Rect& area) {
  Rect exact = _view.ToPixels({{area.Min(), 0}, {area.Max(), 0}}, matrix);
  Rect outer = _clips.empty() ? Rect::FromCorners({}, _view.Size()) : _clips.back();
  // Rounded to whole pixels: edges at 10.4 and 20.6 become 10 and 21. Clips that share an edge
  // round it alike and so neither overlap nor leave a gap.
  Rect clip = outer.Intersection(Rect::FromCorners(round(exact.Min()), round(exact.Max())));
  // Pushed even when nothing is left of it, so that each `PopClip` still meets its own entry.
  _clips.push_back(clip.width > 0 && clip.height > 0 ? clip : Rect());
  Forget();
}

void Batcher::PopClip() {
  if (_clips.empty()) return;
  _clips.pop_back();
  Forget();
}

// Pixels that the open masks let through hold `_stencil.reference`. A shape raises those of them
// that it covers by one.
void Batcher::BeginMask(float cutoff) {
  // The shape must start a call of its own, since `EndMask` replays whole calls and would
  // otherwise replay earlier drawing too.
  _firstOpenCall = _list.calls.size();
  _masks.push_back({_firstOpenCall, _firstOpenCall, _stencil, _list.indices.size()});
  // With a reference of 0, a covered pixel goes from 0 to 1. A second piece over the same pixel
  // then fails the test, so overlaps are raised only once.
  _stencil = {_stencil.reference, StencilTest::Equal, StencilWrite::Increment};
  // Only one mask at a time is applied as a cut.
  _shape = {.recording = !_cut};
  SetMaskCutoff(cutoff);
}

void Batcher::SetMaskCutoff(float cutoff) {
  _cutoff = std::max(cutoff, SmallestCutoff);
  Forget();
}

void Batcher::RecordShape(const Mat4& matrix, std::span<const Vertex> vertices, bool isQuad) {
  if (!_shape.fits) return;
  // Only a first quad passes. Anything after it, or anything else, clears `fits` for the rest of
  // this shape.
  _shape.fits = isQuad && _shape.count++ == 0;
  if (!_shape.fits) return;
  PointTransform transform(matrix);
  for (int i = 0; i < 4; ++i) {
    _shape.corners[i] = {transform(vertices[i].position), vertices[i].uv};
  }
}

bool Batcher::ApplyAsCut() {
  Mask& mask = _masks.back();
  // A count of 0, when nothing was drawn, is refused here, as `fits` starts out true.
  if (!_shape.fits || _shape.count != 1 || _list.calls.size() != mask.firstCall + 1 ||
      !ShowsUpright(_view.WorldToClip())) {
    return false;
  }
  const DrawList::Call& call = _list.calls.back();
  const DrawList::State& state = call.state;
  // A cutout holds a texture and a cutoff but no colour, material or further clip, so a shape that
  // uses those stays with the stencil.
  if (call.indexCount != 6 || call.tinted || state.material || state.clip || state.cutout ||
      state.cutoff > 1) {
    return false;
  }
  // The corners must make an upright rectangle, across which the picture is upright too.
  const auto& corners = _shape.corners;
  Vec2 from = corners[0].position, to = from;
  for (const Vertex& corner : corners) {
    from = glm::min(from, Vec2(corner.position));
    to = glm::max(to, Vec2(corner.position));
  }
  // Written as a negation so that NaN is refused along with a rectangle of no width or height.
  if (!(from.x < to.x && from.y < to.y)) return false;
  Vec2 uvAt[2][2];
  bool seen[2][2] = {};
  for (const Vertex& corner : corners) {
    Vec2 place = corner.position;
    bool atX = place.x == to.x, atY = place.y == to.y;
    // Every corner must lie exactly on an extreme of both axes, and no two in the same place, so
    // the four fill all four places. A diamond fails at its first corner.
    if ((!atX && place.x != from.x) || (!atY && place.y != from.y) || seen[atX][atY]) return false;
    seen[atX][atY] = true;
    uvAt[atX][atY] = corner.uv;
  }
  // Here u may change only with x and v only with y. A mirrored picture passes, one turned by a
  // quarter does not.
  if (uvAt[0][0].x != uvAt[0][1].x || uvAt[1][0].x != uvAt[1][1].x ||
      uvAt[0][0].y != uvAt[1][0].y || uvAt[0][1].y != uvAt[1][1].y) {
    return false;
  }

  // The pixels that the rectangle covers are those whose centres are inside it: kept by a clip,
  // unless an edge is so near a centre that the rasteriser might round it either way.
  Rect exact = _view.ToPixels({{from, 0}, {to, 0}});
  Vec2 edges[] = {exact.Min(), exact.Max()};
  constexpr float Doubt = 1.f / 64;
  for (Vec2 edge : edges) {
    // Centres lie at halves. An edge at 10.505 is 0.005 from one, less than 1/64, and is refused;
    // an edge at 10 is half a pixel away and passes.
    Vec2 offCentre = abs(edge - 0.5f - round(edge - 0.5f));
    if (offCentre.x < Doubt || offCentre.y < Doubt) return false;
  }
  // Edges at 10.3 and 20.7 give 10 and 21, so pixels 10 to 20, whose centres run from 10.5 to
  // 20.5.
  Rect pixels = Rect::FromCorners(ceil(edges[0] - 0.5f), ceil(edges[1] - 0.5f))
                    .Intersection(Rect::FromCorners({}, _view.Size()));

  std::optional<DrawList::Cutout> cutout;
  if (!call.solid) {
    // Copied before the call is removed below, because `state` refers into it. Plain colour needs
    // no cutout, as its alpha is the same all over.
    cutout = {state.texture, state.reduction, state.cutoff, from, to, uvAt[0][0], uvAt[1][1]};
  }
  // The shape is not drawn.
  _list.calls.pop_back();
  // The shape's vertices stay in the list, with no index left that uses them.
  _list.indices.Truncate(mask.firstIndex);
  _cut = {pixels.width > 0 && pixels.height > 0 ? pixels : Rect(), cutout, _masks.size()};
  // The mask's range of calls is now empty, so `EndMask` has nothing to rub out.
  mask.endCall = _firstOpenCall = _list.calls.size();
  // What follows is still tested against the masks further out, if there are any.
  _stencil = mask.outer;
  Forget();
  return true;
}

void Batcher::ApplyMask(bool inside) {
  if (_masks.empty()) return;
  bool recorded = _shape.recording;
  _shape.recording = false;
  if (inside && recorded && ApplyAsCut()) return;
  _masks.back().endCall = _firstOpenCall = _list.calls.size();
  // With an outer reference of 0, the inside is where the stencil is 1, and the outside where it
  // is still 0. Nothing is written from here on, so the mask holds while its contents are drawn.
  _stencil = {_stencil.reference + inside, StencilTest::Equal};
  Forget();
}

void Batcher::EndMask() {
  if (_masks.empty()) return;
  // Compared before the mask is removed, as the depth was counted with it open. Masks nested
  // inside leave the cut in place.
  if (_cut && _cut->depth == _masks.size()) _cut.reset();
  _shape.recording = false;
  Mask mask = _masks.back();
  _masks.pop_back();
  for (size_t i = mask.firstCall; i < mask.endCall; ++i) {
    // A copy, since `push_back` may move the calls. It uses the same indices again, so no geometry
    // is added.
    DrawList::Call call = _list.calls[i];
    // Lowers by one what the shape raised: with an outer reference of 0, pixels at 1 return to 0.
    // Where pieces overlap, the second finds 0 and leaves it.
    call.state.stencil = {mask.outer.reference + 1, StencilTest::Equal, StencilWrite::Decrement};
    _list.calls.push_back(call);
  }
  _firstOpenCall = _list.calls.size();
  _stencil = mask.outer;
  Forget();
}

void Batcher::EndAllOpen(size_t masksToKeep) {
  // Only the clips need this, as `EndMask` forgets for itself.
  if (!_clips.empty()) Forget();
  _clips.clear();
  while (_masks.size() > masksToKeep) EndMask();
}

void Batcher::BeginPass(const View& view, const Texture* target, std::optional<Color> background) {
  _view = view;
  Forget();
  // Keeps this pass from adding to the last call of the one before, even if their states are
  // equal.
  _firstOpenCall = _list.calls.size();
  _passVertices = _list.vertices.size();
  _passIndices = _list.indices.size();
  _list.passes.push_back({target, view.Size(), view.WorldToClip(), background, _firstOpenCall});
}

// The pass's own entry stays, so drawing can start over without another `BeginPass`.
void Batcher::RestartPass() {
  _firstOpenCall = _list.passes.back().firstCall;
  _list.calls.resize(_firstOpenCall);
  _list.vertices.Truncate(_passVertices);
  _list.indices.Truncate(_passIndices);
  Forget();
}

Batcher::Room Batcher::Append(const DrawList& drawn) {
  Room room{_list.vertices.size(), _list.indices.size()};
  if (drawn.calls.empty()) return room;
  _list.vertices.Grow(drawn.vertices.size());
  _list.indices.Grow(drawn.indices.size());
  for (DrawList::Call call : drawn.calls) {
    // With 600 indices already here, a call that began at 12 now begins at 612.
    call.firstIndex += room.indexAt;
    // Looked up anew for each call, since `push_back` may have moved them.
    DrawList::Call* last = _list.calls.size() > _firstOpenCall ? &_list.calls.back() : nullptr;
    // One call draws one unbroken run of indices, so equal states are not enough to join two.
    if (last && last->state == call.state &&
        last->firstIndex + last->indexCount == call.firstIndex) {
      last->indexCount += call.indexCount;
      last->tinted |= call.tinted;
      last->uvMin = glm::min(last->uvMin, call.uvMin);
      last->uvMax = glm::max(last->uvMax, call.uvMax);
    } else {
      _list.calls.push_back(call);
    }
  }
  // Read from `drawn`, since this list's own room is not filled yet, and shifted as `Fill` will
  // shift it.
  if (!drawn.indices.empty()) _lastIndex = drawn.indices.end()[-1] + room.vertexAt;
  Forget();
  return room;
}

// Writes only within its own room, so different rooms can be filled at the same time. Addresses
// are taken here rather than in `Append`, because adding more may move the lists. With a room at
// vertex 100, index 2 becomes 102.
void Batcher::Fill(const Room& room, const DrawList& drawn) const {
  std::ranges::copy(drawn.vertices, _list.vertices.data() + room.vertexAt);
  uint32_t* indices = _list.indices.data() + room.indexAt;
  auto firstVertex = static_cast<uint32_t>(room.vertexAt);
  for (uint32_t index : drawn.indices) *indices++ = index + firstVertex;
}

// Clips and masks must have ended by now, as the calls that rub out a mask belong to the pass and
// are counted here.
void Batcher::EndPass() {
  DrawList::Pass& pass = _list.passes.back();
  pass.callCount = _list.calls.size() - pass.firstCall;
  pass.needsDepthOrStencil =
      std::ranges::any_of(std::span(_list.calls).subspan(pass.firstCall), [](const auto& call) {
        return call.state.depth != DepthMode::Off || call.state.stencil.IsUsed();
      });
}

}  // namespace engine
