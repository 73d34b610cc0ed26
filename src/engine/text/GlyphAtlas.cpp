#include "engine/text/GlyphAtlas.h"

#include "engine/tasks/Phase.h"

namespace engine::GlyphAtlas {
namespace {

constexpr int PageSide = 1024;
// An entry takes in a clear pixel on every side, so that its edges fade out when it is stretched.
constexpr int Border = 1;
constexpr size_t UsualPages = 4;
// Glyphs of about one height share a shelf.
constexpr int ShelfStep = 8;

using Key = std::array<int, 6>;

struct KeyHash {
  size_t operator()(const Key& key) const {
    return std::hash<std::string_view>()({reinterpret_cast<const char*>(&key), sizeof key});
  }
};

struct Shelf {
  Texture* page;
  Vec2Int next;
};

struct Atlas {
  std::unordered_map<Key, Entry, KeyHash> entries;
  std::vector<std::shared_ptr<Texture>> pages;
  // The open shelf of each height, and where the last page's next one goes.
  std::map<int, Shelf> shelves;
  int freeFrom = PageSide;
  // Twice what the first frame needed, so that a crowded screen does not start afresh every frame.
  size_t mostPages = 0;
} atlas;

const FrameStep trim(Phase::Audio, [] {
  if (atlas.mostPages == 0) atlas.mostPages = std::max(UsualPages, 2 * atlas.pages.size());
  if (atlas.pages.size() > atlas.mostPages) atlas = {};
});
const FrameStep forget(Phase::Shutdown, [] { atlas = {}; });

Shelf Reserve(Vec2Int size) {
  int height = (size.y + ShelfStep - 1) / ShelfStep * ShelfStep;
  Shelf& shelf = atlas.shelves[height];
  if (!shelf.page || shelf.next.x + size.x > PageSide) {
    if (atlas.freeFrom + height > PageSide) {
      atlas.pages.push_back(Texture::Create(Image(Vec2Int(PageSide))));
      atlas.freeFrom = 0;
    }
    shelf = {atlas.pages.back().get(), {0, atlas.freeFrom}};
    atlas.freeFrom += height;
  }
  Shelf place = shelf;
  shelf.next.x += size.x;
  return place;
}

Entry Store(const GlyphCoverage& coverage) {
  if (coverage.alphas.empty()) return {};
  Vec2Int size = coverage.size + 2 * Border;
  auto [page, corner] = Reserve(size);
  Rect place = Rect::FromCorners(corner, corner + size);
  Image& pixels = page->Edit(place);
  const uint8_t* alpha = coverage.alphas.data();
  for (int y = coverage.size.y - 1; y >= 0; --y) {
    Color32* row = &pixels.At(corner.x + Border, corner.y + Border + y);
    for (int x = 0; x < coverage.size.x; ++x) row[x] = {.a = *alpha++};
  }
  return {page, Rect::FromCorners(coverage.corner - Border, coverage.corner - Border + size),
          Rect::FromCorners(place.Min() / float{PageSide}, place.Max() / float{PageSide})};
}

}  // namespace

const Entry& Find(const FontFace& face, uint32_t glyph, const GlyphRendering& how) {
  auto steps = [](float pixels) { return RoundToInt(pixels * StepsPerPixel); };
  auto [entry, isNew] =
      atlas.entries.try_emplace({face.Id(), static_cast<int>(glyph), steps(how.em),
                                 steps(how.shift), steps(how.thickening), steps(how.outline)});
  if (isNew) entry->second = Store(face.Render(glyph, how, PageSide - 2 * Border));
  return entry->second;
}

int PageCount() { return atlas.pages.size(); }

}  // namespace engine::GlyphAtlas
