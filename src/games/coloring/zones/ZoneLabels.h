// Where each zone's text goes and how large it is, so that every number of a picture lies inside
// its zone, clear of the outlines and of the other numbers. When the pack is made,
// `ZoneLabelsFitter` finds in each zone the largest box of a text's shape that lies in what the
// child sees of it (the zone less its lines and whatever is drawn over it) and gives it to the
// zone's `ZoneLabelPlace`; it refuses a zone whose box cannot hold every text of every mode at the
// smallest size. In play the place sizes each text to its box.
//
//   Fish (ColoringZonesContainer, ZoneLabelsFitter: {modes: Modes})
//     Body (ColoringZone: {zoneExerciseText: Label, zoneExerciseTransform: LabelPlace})
//       Label (WorldText)
//       LabelPlace (ZoneLabelPlace)
#pragma once

#include <set>

#include "engine/scene/PackStep.h"
#include "engine/text/WorldText.h"
#include "games/coloring/model/Strategies.h"

namespace Coloring {

class ColoringZone;

// A box in the zone's own units, with a text laid in it.
class ZoneLabelPlace : public Component {
 public:
  // The size of a text at most: one fitting to a large zone stops there.
  static constexpr float LargestSize = 0.62f;
  // A text's outline, in ems, as the pictures draw it.
  static constexpr float OutlineEms = 0.06f;
  // Of the box, what a text may take.
  static constexpr float Fill = 0.92f;

  Vec2 Centre() const { return _centre; }
  Vec2 Room() const { return _room; }
  void Place(Vec2 centre, Vec2 room) {
    _centre = centre;
    _room = room;
  }
  // Sizes `label`, a sibling, to its text, as large as the box holds and at most `LargestSize`,
  // and lays the middle of its ink on the box's.
  void Fit(WorldText& label) const;
  // The size at which a text whose ink at size 1 is `ink` fits.
  float SizeFor(Vec2 ink) const;
  // What `label` draws at size 1, with its outline; it is left at that size.
  static Rect InkAtSizeOne(WorldText& label);

 private:
  void OnCreate() override;

  Vec2 _centre, _room;

  ENGINE_COMPONENT(ZoneLabelPlace, Component, Fields(_centre, _room));
};

// Runs when the pack is made, on a picture's root beside its zones' container.
class ZoneLabelsFitter : public Component, public IPackStep {
 public:
  // The smallest size of a text, in the zones' units, that a child's parent still reads at a
  // glance on a phone: about 20 pixels on a screen 720 high.
  static constexpr float SmallestSize = 0.24f;

  // Every text that a zone can show in any of the modes.
  static std::set<std::string> Texts(const ColoringStrategyCollection& modes);
  // The largest box as `aspect` wide as it is high in what the child sees of `zone`, in world
  // units: its middle and its size, which is 0 when nothing of it shows.
  static std::pair<Vec2, Vec2> LargestBox(const ColoringZone& zone, const SceneObject& picture,
                                          float aspect);

  std::vector<Change> Prepare() override;

 private:
  kit::Config<ColoringStrategyCollection> _modes;

  ENGINE_COMPONENT(ZoneLabelsFitter, Component, Fields(_modes));
};

}  // namespace Coloring
