// How the panel's row lies: its icons evenly spaced about the middle of the screen, its two ends,
// and bringing one icon to the middle.
#pragma once

#include <map>

#include "games/spellnook/scrollmenu/Elements.h"

namespace Spellnook {

class ScrollMenuDragManager;

class ScrollCentering : public Component {
 public:
  // Once: every icon at its place, and the row's ends told to the manager.
  void LayOut();
  // The element of that name to the middle. A name that no element has moves nothing.
  void CenterAnElement(const std::string& uniqueName);
  // The element nearest the middle to it.
  void Centralization(const std::vector<Ref<BaseElement>>& elements);

 private:
  void OnFirstFrame() override;
  void OnDestroy() override;
  // Moves every icon by `dx` along the row, round its ends, in a short glide that overshoots a
  // little and settles.
  void Glide(float dx);

  static constexpr float CenterSeconds = 0.1f;

  Ref<ScrollMenuDragManager> _scrollManager;
  Ref<SceneObject> _scrollMenuHandle;
  std::vector<Ref<BaseElement>> elementsToScroll;
  Vec3 _startPos, _endPos;
  float _xdifference = 3.35f;
  // How far left of the middle, in thirds, the first icon lies; 0 puts the row's middle there.
  float _startXOffset = 0;
  // The point an element is brought to.
  Ref<SceneObject> _centeralTransform;
  std::map<std::string, Ref<BaseElement>> elementsDictionary;
  bool _laidOut = false;

  ENGINE_COMPONENT(ScrollCentering, Component,
                   Fields(_scrollManager, _scrollMenuHandle, elementsToScroll,
                          (_xdifference, AtLeast(0)), _startXOffset, _centeralTransform));
};

}  // namespace Spellnook
