/*
 * Draws the shapes of the pieces, white on one atlas, and describes each piece as a rectangle with
 * two sets of texture coordinates: `uv0` finds its shape in the atlas, `uv1` its share of the
 * picture. Both files go straight into the media's `files` under names made from the type, without
 * a hash, so cutting the same grid again replaces them.
 */
#include "tools/books/JigsawCutter.h"

#include <cmath>

#include "engine/render/Image.h"
#include "formats/BOR.h"

namespace tools {
namespace {

using engine::Vec2;
using engine::Vec3;
using formats::ArrayList;
using formats::Hashtable;

constexpr float PictureWidth = 1024, PictureHeight = 768;
// Pixels of the shapes for each unit of the picture.
constexpr float Resolution = 0.5f;

// Which way the tab between two neighbours points: +1 out of the first, -1 into it.
int TabBetween(int column, int row, bool vertical) {
  // Depends on the first cell and the direction alone, so both neighbours work out the same tab.
  // One of them turns its sign, which makes a tab on one a hole in the other.
  return ((column * 7 + row * 3 + (vertical ? 1 : 0)) % 2) ? 1 : -1;
}

}  // namespace

std::string CutJigsaw(BookMedia& media, const engine::Json& value) {
  value.AllowOnly({"columns", "rows"});
  int columns = value["columns"].AsInt(), rows = value["rows"].AsInt();
  if (columns < 1 || rows < 1 || columns * rows > 64) {
    value.Fail("a jigsaw has from 1 to 64 pieces, in at least one column and one row");
  }
  std::string type = fmt::format("{}x{}", columns, rows);
  float cellW = PictureWidth / columns, cellH = PictureHeight / rows;
  float tab = 0.22f * std::min(cellW, cellH);
  // Each piece gets room for tabs on four sides, even at the picture's edge. For 4 by 3 the cells
  // are 256 wide, the tab is 56.32 and w is 368.64, which takes 185 pixels.
  float w = cellW + 2 * tab, h = cellH + 2 * tab;
  int pixelsW = static_cast<int>(std::ceil(w * Resolution)),
      pixelsH = static_cast<int>(std::ceil(h * Resolution));
  engine::Image atlas({pixelsW * columns, pixelsH * rows});
  Vec2 atlasSize(atlas.Width(), atlas.Height());

  ArrayList pieces;
  for (int row = 0; row < rows; ++row) {
    for (int column = 0; column < columns; ++column) {
      // The tabs of the four sides, left, bottom, right and top: 0 on the picture's edge.
      int sides[4] = {column > 0 ? -TabBetween(column - 1, row, false) : 0,
                      row > 0 ? -TabBetween(column, row - 1, true) : 0,
                      column < columns - 1 ? TabBetween(column, row, false) : 0,
                      row < rows - 1 ? TabBetween(column, row, true) : 0};
      // In the order of `sides`; the odd ones are vertical, so they use half.y below.
      Vec2 outward[4] = {{-1, 0}, {0, -1}, {1, 0}, {0, 1}};
      Vec2 half(cellW / 2, cellH / 2);
      auto inside = [&](Vec2 p) {
        bool in = std::abs(p.x) <= half.x && std::abs(p.y) <= half.y;
        for (int side = 0; side < 4; ++side) {
          if (!sides[side]) continue;
          Vec2 edge = outward[side] * (side % 2 ? half.y : half.x);
          // A tab's circle lies 0.4 of `tab` outwards and a hole's as far inwards, so both
          // neighbours get the same circle. With a radius of 0.55 it ends 0.95 of `tab` beyond the
          // edge, within the room left for it.
          Vec2 centre = edge + outward[side] * (tab * 0.4f * float(sides[side]));
          if (glm::distance(p, centre) < tab * 0.55f) in = sides[side] > 0;
        }
        return in;
      };
      Vec2 corner(column * pixelsW, row * pixelsH);
      for (int y = 0; y < pixelsH; ++y) {
        for (int x = 0; x < pixelsW; ++x) {
          Vec2 p = (Vec2(x + 0.5f, y + 0.5f) / Resolution) - Vec2(w, h) / 2.f;
          if (inside(p)) atlas.At(int(corner.x) + x, int(corner.y) + y) = {255, 255, 255, 255};
        }
      }

      // The centre of the cell, measured from that of the picture: (-384, -256) for the first of 4
      // by 3.
      Vec2 home(-PictureWidth / 2 + cellW * (column + 0.5f),
                -PictureHeight / 2 + cellH * (row + 0.5f));
      ArrayList vertices, uv0, uv1;
      for (Vec2 unit : {Vec2(-1, -1), Vec2(-1, 1), Vec2(1, 1), Vec2(1, -1)}) {
        Vec2 offset = unit * Vec2(w, h) / 2.f;
        vertices.Add(Vec3(offset / 100.f, 0));
        // Uses the exact size, such as 184.32 of 185 pixels, so that shape and picture stay
        // aligned.
        Vec2 pixel = corner + (unit + 1.f) / 2.f * Vec2(w, h) * Resolution;
        uv0.Add(pixel / atlasSize);
        // Falls outside 0 to 1 in the tab room at the picture's edge, where no shape is drawn.
        uv1.Add((home + offset + Vec2(PictureWidth, PictureHeight) / 2.f) /
                Vec2(PictureWidth, PictureHeight));
      }
      pieces.Add(Hashtable{{"duplicate_index", -1},
                           {"atlas", 0},
                           {"x", static_cast<int>(std::lround(home.x))},
                           {"y", static_cast<int>(std::lround(home.y))},
                           {"w", static_cast<int>(std::lround(w))},
                           {"h", static_cast<int>(std::lround(h))},
                           {"vertices", vertices},
                           {"uv0", uv0},
                           {"uv1", uv1}});
    }
  }
  media.files[fmt::format("jigsaw/{}/0.png", type)] = atlas.EncodePng();
  media.files[fmt::format("jigsaw/{}/data.bor", type)] =
      formats::BOR::Encode(Hashtable{{"atlas_count", 1}, {"pieces", pieces}});
  return type;
}

}  // namespace tools
