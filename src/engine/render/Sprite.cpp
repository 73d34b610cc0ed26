/*
 * Makes sprites from packed data or textures and draws them. The constructor settles once, from
 * pixels, the texture coordinates, the size in units and the polygon to draw, which is the hull or
 * its box. In simple mode `Draw` stretches that polygon over the area; otherwise `DrawPatches`
 * cuts each axis into spans with a `Slicer` and draws quads where they cross. `Outline` gives the
 * hull even when the box is drawn.
 */
#include "engine/render/Sprite.h"

#include "engine/assets/Assets.h"

namespace engine {
namespace {

// Slanted edges make pixels dearer, so a hull must save this share of its box to be worth drawing.
constexpr float LeastHullSaving = 0.15f;
constexpr int MostTilesInARow = 512;

std::vector<Vec2> Corners(const Rect& rect) {
  return {rect.Min(), {rect.Max().x, rect.y}, rect.Max(), {rect.x, rect.Max().y}};
}

std::vector<Vec2> CheapestShape(const std::vector<Vec2>& hull) {
  // Starting from the last point counts the edge that closes the hull in the area; `abs` below
  // allows for either direction. `hull` must not be empty.
  Vec2 min = hull.front(), max = min, previous = hull.back();
  float twiceArea = 0;
  for (Vec2 point : hull) {
    min = glm::min(min, point);
    max = glm::max(max, point);
    twiceArea += previous.x * point.y - previous.y * point.x;
    previous = point;
  }
  Rect box = Rect::FromCorners(min, max);
  // In a box of 10 by 10 pixels a hull of 80 stays, being under 85, while one of 90 gives way to
  // the four corners.
  bool saves = std::abs(twiceArea) / 2 < box.width * box.height * (1 - LeastHullSaving);
  return saves ? hull : Corners(box);
}

// A stretch along one axis, in local units and in texture coordinates.
struct Span {
  float from, to, uvFrom, uvTo;
  bool isBorder = false;
};

// Cuts one axis of a sliced or tiled sprite into its borders and what lies between.
struct Slicer {
  Span whole;
  // In pixels.
  float length, lowBorder, highBorder;
  float unitsPerPixel;
  bool tiled;

  template <class Visit>
  void ForEachSpan(Visit visit) const {
    float room = whole.to - whole.from, borders = lowBorder + highBorder;
    if (!(room > 0)) return;
    // Borders too thick for the room shrink together until they just fill it: 20 and 20 pixels at
    // 0.01 units each need 0.4, so in a room of 0.2 a pixel gets 0.005 and the middle is left
    // empty.
    float borderScale = borders * unitsPerPixel > room ? room / borders : unitsPerPixel;
    float uvPerPixel = (whole.uvTo - whole.uvFrom) / length;
    Span middle{whole.from + lowBorder * borderScale, whole.to - highBorder * borderScale,
                whole.uvFrom + lowBorder * uvPerPixel, whole.uvTo - highBorder * uvPerPixel};

    if (lowBorder > 0) visit(Span{whole.from, middle.from, whole.uvFrom, middle.uvFrom, true});
    if (highBorder > 0) visit(Span{middle.to, whole.to, middle.uvTo, whole.uvTo, true});
    if (!tiled) return visit(middle);

    // The floor keeps `tile` above 0 when the borders take up the whole picture, and bounds the
    // number of tiles.
    float tile = std::max((length - borders) * unitsPerPixel, room / MostTilesInARow);
    for (int i = 0; i < MostTilesInARow && middle.from + i * tile < middle.to; ++i) {
      float from = middle.from + i * tile, to = std::min(middle.from + (i + 1) * tile, middle.to);
      // The last tile is cut, and its texture with it: a middle of 2.5 and tiles of 1 give two
      // whole ones and one that shows the first half.
      visit(Span{from, to, middle.uvFrom, Lerp(middle.uvFrom, middle.uvTo, (to - from) / tile)});
    }
  }
};

SpriteLayout LayoutOf(const Json& meta) {
  return {.rect = FromJson<Rect>(meta.At("rect")),
          .pivot = FromJson<Vec2>(meta.At("pivot")),
          .pixelsPerUnit = meta.At("pixelsPerUnit").AsFloat(),
          .border = meta.Find("border") ? FromJson<Vec4>(meta["border"]) : Vec4(),
          .opaque = meta["opaque"].Or(false),
          .hull = FromJson<std::vector<Vec2>>(meta["hull"]),
          .outline = FromJson<std::vector<Vec2>>(meta["outline"])};
}

const AssetLoader loader(
    Sprite::Kind,
    [](const AssetSource& source) -> std::shared_ptr<Asset> {
      std::string textureKey = source.pack->name + "/" + source.Meta().At("texture").AsText();
      return Sprite::Create(Assets::Load<Texture>(textureKey), LayoutOf(source.Meta()));
    },
    // Its texture lies in its own pack.
    [](const AssetSource& source) {
      LayoutOf(source.Meta());
      source.file->Meta(std::string(Texture::Kind), source.Meta().At("texture").AsText());
    });

const BuiltInAsset white(Sprite::Kind, "white", [] {
  return Sprite::Create(Texture::Create(Image({4, 4}, {})), {.pixelsPerUnit = 4, .opaque = true});
});

}  // namespace

Sprite::Sprite(std::shared_ptr<Texture> texture, SpriteLayout layout)
    : _texture(std::move(texture)), _layout(std::move(layout)) {
  if (!_texture) throw std::invalid_argument("A sprite needs a texture");
  Vec2 textureSize = _texture->Size();
  Rect& rect = _layout.rect;
  if (rect == Rect()) rect = Rect::FromCorners({}, textureSize);
  if (!(rect.width > 0 && rect.height > 0 && _layout.pixelsPerUnit > 0)) {
    throw std::invalid_argument("A sprite needs a size");
  }
  _uv = Rect::FromCorners(rect.Min() / textureSize, rect.Max() / textureSize);
  _size = rect.Size() / _layout.pixelsPerUnit;

  if (_layout.hull.size() < 3) _layout.hull = Corners(Rect::FromCorners({}, rect.Size()));
  for (Vec2 point : CheapestShape(_layout.hull)) {
    // Hull points count from the rectangle's corner: with a rectangle of 64 by 64 at (32, 0) in a
    // texture of 128 by 128, the point (64, 64) gets the position (1, 1) and the texture
    // coordinates (0.75, 0.5).
    _shape.push_back({{point / rect.Size(), 0}, (rect.Min() + point) / textureSize});
  }
}

std::vector<Vec2> Sprite::Outline() const { return InUnits(_layout.hull); }

std::vector<Vec2> Sprite::TracedOutline() const { return InUnits(_layout.outline); }

std::vector<Vec2> Sprite::InUnits(std::vector<Vec2> pixels) const {
  for (Vec2& point : pixels) point = point / PixelsPerUnit() + Area().Min();
  return pixels;
}

Color Sprite::Sample(Vec2 place) const {
  return _texture->Pixels().Sample(_uv.Min() + glm::clamp(place, 0.f, 1.f) * _uv.Size());
}

void Sprite::Draw(Batcher& batcher, const Mat4& matrix, const Rect& area, const SpriteStyle& style,
                  Color32 color) const {
  // Even an opaque picture is not passed as opaque once the colour's alpha is below 255.
  Paint paint{_texture.get(), style.material, _layout.opaque && color.a == 255};
  if (style.mode != DrawMode::Simple)
    return DrawPatches(batcher, paint, matrix, area, style, color);

  // Scales and shifts within the matrix, so that (0, 0) of the shape lands on the area's low
  // corner and (1, 1) on its high one.
  Mat4 toWorld(matrix[0] * area.width, matrix[1] * area.height, matrix[2],
               matrix[0] * area.x + matrix[1] * area.y + matrix[3]);
  paint.texelsPerUnit = _layout.rect.Size();
  batcher.AddPolygon(paint, toWorld, _shape, color);
}

void Sprite::DrawPatches(Batcher& batcher, Paint paint, const Mat4& matrix, const Rect& area,
                         const SpriteStyle& style, Color32 color) const {
  float unitsPerPixel = style.borderScale / PixelsPerUnit();
  // Axis 0 takes left and right from the border, entries 0 and 2; axis 1 takes bottom and top,
  // entries 1 and 3.
  auto slicer = [&](int axis) {
    return Slicer{{area.Min()[axis], area.Max()[axis], _uv.Min()[axis], _uv.Max()[axis]},
                  _layout.rect.Size()[axis],
                  _layout.border[axis],
                  _layout.border[axis + 2],
                  unitsPerPixel,
                  style.mode == DrawMode::Tiled};
  };
  paint.texelsPerUnit = Vec2(1 / unitsPerPixel);
  slicer(1).ForEachSpan([&](Span y) {
    slicer(0).ForEachSpan([&](Span x) {
      // Leaves out just the patches that lie in the middle of both axes, so the frame stays whole.
      if (!style.fillsCenter && !x.isBorder && !y.isBorder) return;
      batcher.AddQuad(paint, matrix, Rect::FromCorners({x.from, y.from}, {x.to, y.to}),
                      Rect::FromCorners({x.uvFrom, y.uvFrom}, {x.uvTo, y.uvTo}), color);
    });
  });
}

}  // namespace engine
