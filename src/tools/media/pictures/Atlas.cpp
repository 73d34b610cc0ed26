/*
 * Packs pictures into shared textures and describes each one as a sprite. PackPictures goes from
 * the tallest to the lowest: a repeating or very large picture gets its own texture, and the
 * others go into the first atlas with room, or a new one. The atlases are written after the last
 * picture is placed, because a texture is cropped to the area used and the outlines are traced
 * from the finished texture. Atlases hold pointers to the caller's pictures, which must therefore
 * stay in place until then.
 */
#include "tools/media/pictures/Atlas.h"

#include <algorithm>
#include <climits>

#include "engine/physics/colliders/Trace.h"

namespace tools {

using namespace engine;

namespace {

constexpr int AtlasSide = 2048;
// With cells on a grid of twice the padding, neighbours stay apart down to an eighth of the size.
constexpr int Padding = 4;
constexpr int Grid = 2 * Padding;
// 699050 pixels: a cell of 832 x 832 (692224) may share an atlas, one of 840 x 840 (705600) may
// not.
constexpr int LargestSharedArea = AtlasSide * AtlasSide / 6;
// Filtering spreads a pixel this far.
constexpr int HullMargin = 2;

// Adds the padding on both sides and rounds up to the grid: a side of 100 becomes 108 and then
// 112. Since cell sizes are multiples of 8 and the first corner is (0, 0), later corners stay on
// the grid too.
Vec2Int CellSize(const Image& image) {
  return (Vec2Int(image.width, image.height) + 2 * Padding + Grid - 1) / Grid * Grid;
}

// A repeating picture wraps at the edges of its texture, so it cannot have neighbours. The side
// test comes before the area test, which keeps the product of two sides within an int.
bool NeedsOwnTexture(const Picture& picture) {
  Vec2Int cell = CellSize(picture.image);
  return picture.repeat || std::max(cell.x, cell.y) > AtlasSide ||
         cell.x * cell.y > LargestSharedArea;
}

// The box around the visible pixels with its corners cut at 45 degrees, anticlockwise.
Json Hull(const Image& image) {
  // The extremes of x, y, x + y and x - y.
  glm::ivec4 low(INT_MAX), high(INT_MIN);
  // A pixel covers the square from x to x + 1, hence the extra 1 at the far side. Clamping to the
  // image keeps the hull inside the sprite's rectangle.
  auto cover = [&](int x, int y) {
    for (int cornerX : {std::max(x - HullMargin, 0), std::min(x + 1 + HullMargin, image.width)}) {
      for (int cornerY :
           {std::max(y - HullMargin, 0), std::min(y + 1 + HullMargin, image.height)}) {
        glm::ivec4 measures(cornerX, cornerY, cornerX + cornerY, cornerX - cornerY);
        low = glm::min(low, measures);
        high = glm::max(high, measures);
      }
    }
  };
  // The first and last visible pixels of a row are enough, because x, x + y and x - y take their
  // extremes within a row at its ends.
  for (int y = 0; y < image.height; ++y) {
    int first = 0, last = image.width - 1;
    while (first <= last && !image.Alpha(first, y)) ++first;
    if (first > last) continue;
    while (!image.Alpha(last, y)) --last;
    cover(first, y);
    cover(last, y);
  }
  // A picture with nothing visible gets a small hull at its lower left corner, as the untouched
  // extremes would overflow in the sums below.
  if (low.x == INT_MAX) cover(0, 0);

  // Each diagonal is met with a side of the box; on the bottom edge, for example, x is the least x
  // + y minus the lowest y. A fully visible 10 x 10 image gives (0,0), (10,0), (10,0), (10,10),
  // (10,10), (0,10), (0,10), (0,0), and dropping each corner that equals its successor leaves the
  // four of the square.
  std::vector<Vec2Int> corners = {{low.z - low.y, low.y},    {high.w + low.y, low.y},
                                  {high.x, high.x - high.w}, {high.x, high.z - high.x},
                                  {high.z - high.y, high.y}, {low.w + high.y, high.y},
                                  {low.x, low.x - low.w},    {low.x, low.z - low.x}};
  Json hull;
  for (size_t i = 0; i < corners.size(); ++i) {
    if (corners[i] != corners[(i + 1) % corners.size()])
      hull.Add(Json::List{corners[i].x, corners[i].y});
  }
  return hull;
}

bool IsOpaque(const Image& image) {
  for (size_t alpha = 3; alpha < image.pixels.size(); alpha += Image::PixelSize) {
    if (image.pixels[alpha] != 255) return false;
  }
  return true;
}

PackEntry TextureEntry(const std::string& name, const Image& image, bool repeat) {
  return {name, "texture",
          Json::Map{{"width", image.width}, {"height", image.height}, {"repeat", repeat}},
          CompressLzf(image.pixels)};
}

// Only the alpha, which is all that the tracer reads.
std::shared_ptr<Texture> AlphaTexture(const Image& image) {
  engine::Image alpha({image.width, image.height});
  for (size_t i = 0; i < alpha.Pixels().size(); ++i) {
    alpha.Pixels()[i].a = image.pixels[i * Image::PixelSize + 3];
  }
  return Texture::Create(std::move(alpha));
}

// Traced from the packed texture, as a concave collider would trace it when loaded.
Json TracedOutline(const std::shared_ptr<Texture>& alpha, const Picture& picture, Vec2Int corner) {
  auto sprite =
      Sprite::Create(alpha, {.rect = {float(corner.x), float(corner.y), float(picture.image.width),
                                      float(picture.image.height)},
                             .pivot = picture.pivot,
                             .pixelsPerUnit = picture.pixelsPerUnit});
  Json outline;
  for (Vec2 point : TraceOutline(*sprite)) {
    // Measures the point from the lower corner of the sprite's area and in pixels, so the stored
    // outline does not depend on the pivot or the scale.
    point = (point - sprite->Area().Min()) * sprite->PixelsPerUnit();
    outline.Add(Json::List{point.x, point.y});
  }
  return outline;
}

// `corner` is where the picture itself begins in the texture, past any padding, and `alpha` must
// belong to the texture of that name, since the outline is traced from it at this rectangle.
PackEntry SpriteEntry(const Picture& picture, const std::string& texture, Vec2Int corner,
                      const std::shared_ptr<Texture>& alpha) {
  const Image& image = picture.image;
  return {picture.name, "sprite",
          Json::Map{{"texture", texture},
                    {"rect", Json::List{corner.x, corner.y, image.width, image.height}},
                    {"pivot", Json::List{picture.pivot.x, picture.pivot.y}},
                    {"pixelsPerUnit", picture.pixelsPerUnit},
                    {"border", Json::List(picture.border.begin(), picture.border.end())},
                    {"opaque", IsOpaque(image)},
                    {"hull", Hull(image)},
                    {"outline", TracedOutline(alpha, picture, corner)}}};
}

// One texture, filled by halving its free spaces. Pictures must come tallest first.
class Atlas {
 public:
  // Takes the first space that fits and splits the rest in two. A 112 x 64 cell in an empty atlas
  // leaves 1936 x 64 to its right and 2048 x 1984 above. The strip on the right is only as high as
  // the cell, which is why a taller picture must not come later.
  bool TryAdd(const Picture& picture) {
    Vec2Int size = CellSize(picture.image);
    auto space = std::ranges::find_if(
        _free, [&](const Space& free) { return size.x <= free.size.x && size.y <= free.size.y; });
    if (space == _free.end()) return false;

    auto [corner, room] = *space;
    *space = {corner + Vec2Int(0, size.y), {room.x, room.y - size.y}};
    // The strip goes in front of the space above it, so it is tried first. Spaces of zero width or
    // height may remain, but match nothing, as a cell is at least 8 by 8.
    _free.insert(space, {corner + Vec2Int(size.x, 0), {room.x - size.x, size.y}});
    _cells.emplace_back(&picture, corner);
    _used = glm::max(_used, corner + size);
    return true;
  }

  // Fills whole cells, repeating a picture's edge pixels into the padding so that filtering at its
  // border does not pick up a neighbour. For a width of 100 in a cell of 112, columns 0 to 3
  // repeat column 0, 4 to 103 are the picture, and 104 to 111 repeat column 99.
  void Write(const std::string& name, std::vector<PackEntry>& entries) const {
    Image texture(_used.x, _used.y);
    for (auto [picture, corner] : _cells) {
      const Image& image = picture->image;
      Vec2Int size = CellSize(image);
      for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
          const uint8_t* nearest = image.At(Clamp(x - Padding, 0, image.width - 1),
                                            Clamp(y - Padding, 0, image.height - 1));
          std::memcpy(texture.At(corner.x + x, corner.y + y), nearest, Image::PixelSize);
        }
      }
    }
    std::shared_ptr<Texture> alpha = AlphaTexture(texture);
    for (auto [picture, corner] : _cells) {
      entries.push_back(SpriteEntry(*picture, name, corner + Padding, alpha));
    }
    entries.push_back(TextureEntry(name, texture, false));
  }

 private:
  struct Space {
    Vec2Int corner, size;
  };

  std::vector<Space> _free = {{{0, 0}, {AtlasSide, AtlasSide}}};
  std::vector<std::pair<const Picture*, Vec2Int>> _cells;
  Vec2Int _used;
};

}  // namespace

std::vector<PackEntry> PackPictures(const std::vector<Picture>& pictures) {
  std::vector<const Picture*> tallestFirst;
  for (const Picture& picture : pictures) tallestFirst.push_back(&picture);
  // Pointers into one vector compare in its order, so pictures of equal height keep their input
  // order and the same input gives the same atlases.
  std::ranges::sort(tallestFirst, {}, [](auto* p) { return std::pair(-p->image.height, p); });

  std::vector<PackEntry> entries;
  std::vector<Atlas> atlases;
  for (const Picture* picture : tallestFirst) {
    if (NeedsOwnTexture(*picture)) {
      std::string texture = "texture:" + picture->name;
      entries.push_back(TextureEntry(texture, picture->image, picture->repeat));
      entries.push_back(SpriteEntry(*picture, texture, {0, 0}, AlphaTexture(picture->image)));
    } else if (std::ranges::none_of(atlases,
                                    [&](Atlas& atlas) { return atlas.TryAdd(*picture); })) {
      // An empty atlas has room for this cell, because NeedsOwnTexture has already taken out sides
      // above AtlasSide.
      atlases.emplace_back().TryAdd(*picture);
    }
  }
  for (size_t i = 0; i < atlases.size(); ++i)
    atlases[i].Write("atlas:" + std::to_string(i), entries);
  return entries;
}

}  // namespace tools
