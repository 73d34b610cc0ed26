/*
 * Spaces the row's icons evenly and slides the whole row so that a chosen one comes to the middle.
 * LayOut runs once, whichever caller comes first, and gives the manager the ends between which
 * icons wrap. CenterAnElement turns a name into a distance, and Glide gives that same distance to
 * every icon, so the spacing holds.
 */
#include "games/spellnook/scrollmenu/ScrollCentering.h"

#include "games/spellnook/scrollmenu/ScrollMenuDragManager.h"

namespace Spellnook {

void ScrollCentering::OnFirstFrame() {
  LayOut();
  Signals::Get<ElementToCenterSignal>().AddListener(this, &ScrollCentering::CenterAnElement);
}

void ScrollCentering::OnDestroy() { Signals::Get<ElementToCenterSignal>().RemoveListenersOf(this); }

void ScrollCentering::LayOut() {
  // A second layout would throw away the scrolling done since the first.
  if (std::exchange(_laidOut, true)) return;
  elementsDictionary.clear();
  for (const Ref<BaseElement>& element : elementsToScroll)
    if (element) elementsDictionary.emplace(element->GetUniqueName(), element);
  if (elementsToScroll.empty()) return;
  int count = static_cast<int>(elementsToScroll.size());
  float offset = _startXOffset != 0 ? _startXOffset : _xdifference * (count - 1) / 6.f;
  // Five icons 3.35 apart give an offset of about 2.23, so the first lies at -6.7 and the last at
  // 6.7.
  float first = -3 * offset;
  for (int i = 0; i < count; ++i)
    if (elementsToScroll[i])
      elementsToScroll[i]->Object().SetLocalPosition({first + _xdifference * i, 0, 0});
  // The left end lies one spacing before the first icon, which makes the distance between the ends
  // count times the spacing. Five icons wrap over 16.75, so one that passes the right end keeps
  // its gap to its neighbours.
  _startPos = {first - _xdifference, 0, 0};
  _endPos = {first + _xdifference * (count - 1), 0, 0};
  if (_scrollManager) {
    _scrollManager->startPos = _startPos;
    if (count > 1) _scrollManager->endPos = _endPos;
  }
}

void ScrollCentering::CenterAnElement(const std::string& uniqueName) {
  LayOut();
  auto found = elementsDictionary.find(uniqueName);
  if (found == elementsDictionary.end() || !found->second) {
    Log::Error("Element with id: {} not found!", uniqueName);
    return;
  }
  // A glide would carry it away again.
  if (_scrollManager) _scrollManager->StopFling();
  SceneObject& element = found->second->Object();
  Vec3 centre = _centeralTransform ? _centeralTransform->Position() : Object().Position();
  Ref<SceneObject> row = element.Parent();
  // Icons are placed in their parent's space, so the middle is converted to it before the two are
  // subtracted.
  float there = row ? row->InverseTransformPoint(centre).x : centre.x;
  Glide(there - element.LocalPosition().x);
}

void ScrollCentering::Glide(float dx) {
  if (_scrollManager) _scrollManager->canCheckBorders = true;
  Ref<BaseElement> last;
  // The last icon present is found beforehand, because the list may end in empty entries and one
  // icon has to switch the border check off.
  for (const Ref<BaseElement>& element : elementsToScroll)
    if (element) last = element;
  for (const Ref<BaseElement>& element : elementsToScroll) {
    if (!element) continue;
    Callback<> done;
    if (element == last)
      done = {this, [this] {
                if (_scrollManager) _scrollManager->canCheckBorders = false;
              }};
    element->DoExtraMove(dx, CenterSeconds, std::move(done), Ease::OutBack);
  }
}

void ScrollCentering::Centralization(const std::vector<Ref<BaseElement>>& elements) {
  Vec3 centre = _centeralTransform ? _centeralTransform->Position() : Object().Position();
  Ref<BaseElement> nearest;
  // On a tie the earlier element stays; a list without elements moves nothing.
  for (const Ref<BaseElement>& element : elements)
    if (element && (!nearest || distance(element->Object().Position(), centre) <
                                    distance(nearest->Object().Position(), centre)))
      nearest = element;
  if (nearest) CenterAnElement(nearest->GetUniqueName());
}

}  // namespace Spellnook
