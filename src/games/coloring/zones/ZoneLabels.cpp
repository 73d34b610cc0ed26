/*
 * Measures texts at font size 1 and scales the result, so that the packing step and the label in
 * play reckon sizes by the same rule. Prepare gathers the modes' texts, takes the widest shape
 * among them, searches each zone for the largest clear box of that shape and stores it in the
 * zone's place, where Fit later reads it. The search samples the sprites on a grid and keeps
 * running sums of the blocked cells, so that a box of whatever size is tested with four lookups.
 */
#include "games/coloring/zones/ZoneLabels.h"

#include <cmath>
#include <limits>
#include <optional>
#include <set>

#include "engine/render/renderers/SpriteRenderer.h"
#include "games/coloring/play/Zones.h"

namespace Coloring {

void ZoneLabelPlace::OnCreate() {
  // A room of 0 means that no box was stored, and the object then stays where it is.
  if (_room.x > 0) Object().SetLocalPosition({_centre, Object().LocalPosition().z});
}

// Ink grows in proportion to the font size, so the room divided by the ink at size 1 is the size
// that fills it. A room of 2 by 1 and ink of 4 by 1 allow 2 * 0.92 / 4 = 0.46 by width and 0.92 by
// height, so the answer is 0.46. An ink side of 0 sets no limit.
float ZoneLabelPlace::SizeFor(Vec2 ink) const {
  float size = LargestSize;
  if (ink.x > 0) size = std::min(size, _room.x * Fill / ink.x);
  if (ink.y > 0) size = std::min(size, _room.y * Fill / ink.y);
  return size;
}

Rect ZoneLabelPlace::InkAtSizeOne(WorldText& label) {
  label.SetFontSize(1);
  std::span<const TextGlyph> glyphs = label.Layout().Glyphs();
  if (glyphs.empty()) return {};
  // The bounds start from a real corner and not from zero, which would stretch ink lying wholly to
  // one side of the origin.
  Vec2 low(glyphs.front().corners[0]), high = low;
  for (const TextGlyph& glyph : glyphs) {
    for (Vec3 corner : glyph.corners) {
      low = glm::min(low, Vec2(corner));
      high = glm::max(high, Vec2(corner));
    }
  }
  return Rect::FromCorners(low - OutlineEms, high + OutlineEms);
}

void ZoneLabelPlace::Fit(WorldText& label) const {
  // This comes before the measuring, which leaves the label at size 1, so a label without a box
  // keeps its own size.
  if (_room.x <= 0) return;
  Rect ink = InkAtSizeOne(label);
  float size = SizeFor(ink.Size());
  label.SetFontSize(size);
  Vec3 place = label.Object().Parent()->InverseTransformPoint(Object().Position());
  // The middle of the ink may lie off the label's origin, so the label is moved back by that
  // offset, scaled from size 1 to the chosen size.
  label.Object().SetLocalPosition(place - Vec3(ink.Center() * size, 0));
}

namespace {

// Each side of a zone's picture is looked at in at most so many steps.
constexpr int Steps = 220;

// Turns the world point into a fraction of the sprite's drawn area and samples the alpha there. A
// point outside the area, or a renderer without a sprite, shows nothing.
bool Shows(const SpriteRenderer& renderer, Vec2 world, float opacity) {
  const std::shared_ptr<Sprite>& sprite = renderer.GetSprite();
  if (!sprite) return false;
  Rect area = sprite->Area(renderer.Size());
  Vec3 local = renderer.Object().InverseTransformPoint(Vec3(world, 0));
  Vec2 place((local.x - area.x) / area.width, (local.y - area.y) / area.height);
  if (place.x < 0 || place.y < 0 || place.x > 1 || place.y > 1) return false;
  return sprite->Sample(place).a > opacity;
}

Rect Covered(const SpriteRenderer& renderer) {
  Bounds bounds = renderer.WorldBounds();
  return Rect::FromCorners(Vec2(bounds.min), Vec2(bounds.max));
}

bool Overlap(const Rect& a, const Rect& b) {
  return a.x <= b.x + b.width && b.x <= a.x + a.width && a.y <= b.y + b.height &&
         b.y <= a.y + a.height;
}

}  // namespace

std::set<std::string> ZoneLabelsFitter::Texts(const ColoringStrategyCollection& modes) {
  std::set<std::string> texts;
  for (const ColoringStrategyData& mode : modes.GameStrategyPatterns()) {
    if (!mode.exerciseStrategy || !mode.paintColorButtonStartValueOccurenceData) continue;
    for (const std::string& value :
         mode.paintColorButtonStartValueOccurenceData->ValuesData().GetValue()) {
      for (std::string& text : mode.exerciseStrategy->SolutionTexts(value)) texts.insert(text);
    }
  }
  return texts;
}

std::pair<Vec2, Vec2> ZoneLabelsFitter::LargestBox(const ColoringZone& zone,
                                                   const SceneObject& picture, float aspect) {
  std::vector<const SpriteRenderer*> own;
  for (const Ref<SpriteRenderer>& renderer : zone.SpriteRenderers()) {
    if (renderer) own.push_back(renderer.Get());
  }
  if (own.empty()) return {};
  Rect area = Covered(*own.front());
  SortingPlace lowest = own.front()->Place();
  for (const SpriteRenderer* renderer : own) {
    Rect more = Covered(*renderer);
    area = Rect::FromCorners(glm::min(area.Min(), more.Min()), glm::max(area.Max(), more.Max()));
    // The lowest of the zone's own sprites sets the limit, so a foreign sprite drawn between two
    // of them counts as lying over the zone too.
    lowest = std::min(lowest, renderer->Place());
  }
  // What is drawn over the zone there: the lines, and any zone above it.
  std::vector<const SpriteRenderer*> over;
  for (const Ref<SpriteRenderer>& renderer :
       picture.GetComponentsInChildren<SpriteRenderer>(Search::All)) {
    if (std::ranges::find(own, renderer.Get()) != own.end()) continue;
    if (renderer->Place() < lowest || !Overlap(Covered(*renderer), area)) continue;
    over.push_back(renderer.Get());
  }
  // The cells are square and take their side from the longer dimension: an area of 4 by 1 gets
  // about 220 columns and 55 rows.
  float step = std::max(area.width, area.height) / Steps;
  if (step <= 0) return {};
  int columns = static_cast<int>(std::ceil(area.width / step));
  int rows = static_cast<int>(std::ceil(area.height / step));
  auto middle = [&](int column, int row) { return area.Min() + (Vec2(column, row) + 0.5f) * step; };
  // How many cells are out below and to the left of each corner of the cells, the edges counting
  // as out.
  std::vector<int> out(static_cast<size_t>(columns + 1) * (rows + 1), 0);
  auto outAt = [&](int column, int row) -> int& { return out[row * (columns + 1) + column]; };
  for (int row = 0; row < rows; ++row) {
    for (int column = 0; column < columns; ++column) {
      Vec2 point = middle(column, row);
      // A covering sprite blocks a cell from a tenth of opacity on, while the zone's own must be
      // more than half opaque, so the soft edge of a line already counts as line.
      bool inside = std::ranges::any_of(own, [&](auto* r) { return Shows(*r, point, 0.5f); }) &&
                    std::ranges::none_of(over, [&](auto* r) { return Shows(*r, point, 0.1f); });
      outAt(column + 1, row + 1) =
          !inside + outAt(column, row + 1) + outAt(column + 1, row) - outAt(column, row);
    }
  }
  // The cell at the middle of a box that is `high` cells high and clear, if there is one.
  auto clear = [&](int high) -> std::optional<Vec2Int> {
    // The width follows from the height and is at least one cell: with an aspect of 2.5, a box 3
    // cells high is 8 wide, 7.5 rounded. The final size below repeats this rounding and must stay
    // the same as here.
    int wide = std::max(1, static_cast<int>(std::lround(high * aspect)));
    if (wide > columns || high > rows) return {};
    std::optional<Vec2Int> found;
    for (int row = 0; row + high <= rows; ++row) {
      for (int column = 0; column + wide <= columns; ++column) {
        int count = outAt(column + wide, row + high) - outAt(column, row + high) -
                    outAt(column + wide, row) + outAt(column, row);
        if (count != 0) continue;
        // Of the places that hold it, the one nearest the zone's middle of what shows.
        Vec2Int place{column, row};
        // Both corners are measured against the corner that a centred box would have, which ranks
        // them as their middles would. On a tie the first one found stays.
        if (!found || glm::length(Vec2(place) - Vec2(columns - wide, rows - high) / 2.f) <
                          glm::length(Vec2(*found) - Vec2(columns - wide, rows - high) / 2.f)) {
          found = place;
        }
      }
    }
    return found;
  };
  // `low` is a height that fits, or 0, and `high` one that does not, as rows + 1 cannot. Halving
  // works because a lower box is never wider, so it fits wherever a taller one does.
  int low = 0, high = rows + 1;
  while (high - low > 1) {
    int mid = (low + high) / 2;
    (clear(mid) ? low : high) = mid;
  }
  if (low == 0) return {};
  // A `low` above 0 has already passed `clear`, so there is a value to take.
  Vec2Int corner = *clear(low);
  Vec2 size(std::max(1, static_cast<int>(std::lround(low * aspect))), low);
  return {area.Min() + (Vec2(corner) + size / 2.f) * step, size * step};
}

std::vector<IPackStep::Change> ZoneLabelsFitter::Prepare() {
  auto* container = Object().GetComponent<ColoringZonesContainer>().Get();
  if (!container) throw std::runtime_error("ZoneLabelsFitter stands beside no zones' container");
  std::vector<Change> changes;
  // What each text draws in the zones' own font at size 1, and the shape of the widest.
  std::vector<std::pair<std::string, Vec2>> inks;
  // Starting from 1 keeps the box at least as wide as it is high, even when each text is narrower
  // than that.
  float aspect = 1;
  if (_modes && !container->ColoringZones().empty()) {
    // One label measures the texts for the whole picture, so the sizes hold for the other zones
    // only as long as their labels draw in the same font.
    WorldText& label = container->ColoringZones().front()->ZoneExerciseText();
    for (const std::string& text : Texts(*_modes)) {
      label.SetText(text);
      Vec2 ink = ZoneLabelPlace::InkAtSizeOne(label).Size();
      inks.emplace_back(text, ink);
      if (ink.y > 0) aspect = std::max(aspect, ink.x / ink.y);
    }
  }
  for (const Ref<ColoringZone>& zone : container->ColoringZones()) {
    Ref<ZoneLabelPlace> place = zone->ZoneExerciseTransform().GetComponent<ZoneLabelPlace>();
    if (!place) {
      throw std::runtime_error(fmt::format("the zone {} has no ZoneLabelPlace where its text goes",
                                           zone->Object().Name()));
    }
    auto [centre, room] = LargestBox(*zone, Object(), aspect);
    // The box was found in world units but is kept in those of the place's parent. The absolute
    // scale keeps the room positive when the parent is mirrored.
    SceneObject& parent = *place->Object().Parent();
    place->Place(Vec2(parent.InverseTransformPoint(Vec3(centre, 0))),
                 room / glm::abs(Vec2(parent.WorldScale())));
    // The text with the smallest fitting size is the hardest to hold; if it passes the check
    // below, the others do too.
    auto smallest = std::ranges::min_element(
        inks, {}, [&](const auto& text) { return place->SizeFor(text.second); });
    if (smallest == inks.end()) continue;
    float size = place->SizeFor(smallest->second);
    Log::Info("[ZoneLabelsFitter] {} has room {:.2f} x {:.2f}; \"{}\" takes size {:.2f}",
              zone->Object().Name(), place->Room().x, place->Room().y, smallest->first, size);
    // A zone with no clear box has a room of 0, which gives size 0 for a text with ink, and so it
    // is refused here as well.
    if (size < SmallestSize) {
      throw std::runtime_error(fmt::format(
          "the zone {} has room for \"{}\" at size {:.2f}, below the smallest, {}: make the "
          "zone larger or the modes' texts shorter",
          zone->Object().Name(), smallest->first, size, SmallestSize));
    }
    changes.push_back({place, {"centre", "room"}});
  }
  return changes;
}

}  // namespace Coloring
