/*
 * Shows presents with a random part and puts them back for the next use. The random ones share a
 * cycle: a call makes the choice and sets `_appeared`, further calls do nothing, and the return to
 * the parent they had at creation clears the flag. The gift toy has no such cycle and works
 * through events and its place being switched on.
 */
#include "games/planes/props/Presents.h"

#include "games/planes/camera/PlaneCamera.h"
#include "games/planes/heroes/HeroPieces.h"
#include "games/planes/places/PlaceSeams.h"

namespace Planes::Presents {

void PresentRandomPrefab::SelectRandomPresent() {
  if (_appeared || _presents.empty()) return;
  _appeared = true;
  // The box's own hero reaction is off for as long as the present is on show; OnParentChanged
  // turns it on again.
  if (Ref<HeroObjectAnimation> reaction = GetComponent<HeroObjectAnimation>()) {
    reaction->SetEnabled(false);
  }
  _selectedPresent = _presents[Random::Range(0, static_cast<int>(_presents.size()))];
  if (_selectedPresent) {
    _selectedPresent->SetActive(true);
    Ref<PresentEdibility> chosen = _selectedPresent->GetComponent<PresentEdibility>();
    Ref<PresentEdibility> own = GetComponent<PresentEdibility>();
    // The box answers for what it holds, so it takes over whether the chosen present can be eaten.
    if (chosen && own) own->IsEdible = chosen->IsEdible;
  }
  if (_shine) _shine->SetActive(true);
  SetStaticTopPosition();
}

void PresentRandomPrefab::SetStaticTopPosition() {
  Ref<PlaneCamera> camera = PlaneCamera::instance;
  if (!camera) return;
  SceneObject& eye = camera->Object();
  Object().SetParent(&eye, Keep::World);
  // Undoing the camera's depth puts the present in the plane of z 0: with an unturned camera at z
  // -10 the local z is 10.
  Object().SetLocalPosition({0, LocalPositionY, -eye.Position().z});
}

void PresentRandomPrefab::OnParentChanged() {
  // Moving under the camera also changes the parent, so only a return to the first one counts as
  // the end of the show.
  if (!_appeared || Object().Parent() != _initialTransform) return;
  if (Ref<HeroObjectAnimation> reaction = GetComponent<HeroObjectAnimation>()) {
    reaction->SetEnabled(true);
  }
  if (_shine) _shine->SetActive(false);
  if (_selectedPresent) _selectedPresent->SetActive(false);
  _appeared = false;
}

void PresentRandomColor::OnCreate() {
  // Without a candy or a colour there is nothing to paint, so the component switches itself off
  // before looking anything up.
  if (!_candyColor || _colors.empty()) {
    Log::Warning("{} disabled due to NullReference", Object().Name());
    SetEnabled(false);
    return;
  }
  _initialParent = Object().Parent();
  _candyAnimator = GetComponent<Animator>();
  _spriteRenderer = _candyColor->GetComponent<SpriteRenderer>();
}

void PresentRandomColor::SetPresentColor() {
  if (_appeared || _colors.empty()) return;
  // Its animator runs all along: stopped, it would leave the candy in sight before it appears.
  if (_candyAnimator) _candyAnimator->SetEnabled(true);
  _appeared = true;
  if (_spriteRenderer) {
    _spriteRenderer->SetColor(_colors[Random::Range(0, static_cast<int>(_colors.size()))]);
  }
  if (_candyDrone) _candyDrone->SetTrigger(CandyDroneTap);
}

void PresentRandomColor::OnParentChanged() {
  if (!_appeared || Object().Parent() != _initialParent) return;
  _appeared = false;
}

}  // namespace Planes::Presents

namespace Planes {

// The object under the release is preferred; the one under the press stands in when the release
// hit nothing.
void GiftToyOpen::OnPointerClick(PointerEvent& event) {
  // By name: a click on another object of the same name opens it too.
  Ref<SceneObject> under = event.hit.object ? event.hit.object : event.pressHit.object;
  if (under && under->Name() == Object().Name()) _onGiftOpen();
}

void GiftToyPlace::OnEnable() {
  if (_toy) _toy->SetActive(false);
  if (_gift) _gift->SetActive(true);
}

}  // namespace Planes
