/*
 * Reports contact with an object of the wanted name through `OnEnter` and leaves the sticking to
 * its listener. It remembers two homes: the `_temp` one, which `Init` can retake and a let-go
 * returns to, and the `_origin` one, taken once in `OnCreate` for a full reset.
 */
#include "games/cars/goo/GooStickTrigger.h"

#include "engine/tween/Tweens.h"

namespace Cars {

namespace {

constexpr std::string_view NameOf(StickToObjects target) {
  switch (target) {
    case StickToObjects::FrontWheel:
      return "FrontWheel";
    case StickToObjects::MiddleFrontWheel:
      return "MiddleFrontWheel";
    case StickToObjects::MiddleRearWheel:
      return "MiddleRearWheel";
    case StickToObjects::RearWheel:
      return "RearWheel";
    case StickToObjects::Road:
      return "Road";
  }
  return "";
}

}  // namespace

bool GooStickTrigger::Matches(StickToObjects target, std::string_view objectName) {
  // A prefix is enough: "RearWheel2" matches `RearWheel`, but "MiddleRearWheel" doesn't.
  return objectName.starts_with(NameOf(target));
}

void GooStickTrigger::OnCreate() {
  Init();
  // Brings the collider into line with the flag's starting value.
  SetIsActive(_isActive);
  _originParent = Object().Parent();
  _originLocalPosition = Object().LocalPosition();
  _originIsActive = _isActive;
  _originTargetStickObject = targetStickObject;
}

void GooStickTrigger::Init() {
  _tempParent = Object().Parent();
  _tempLocalPosition = Object().LocalPosition();
}

void GooStickTrigger::SetIsActive(bool active) {
  _isActive = active;
  if (Ref<Collider> trigger = GetComponent<Collider>()) trigger->SetEnabled(active);
}

void GooStickTrigger::OnTriggerEnter(Collider& other) {
  // The flag is tested as well as the collider being switched, so a disarmed end reports nothing
  // even if a contact still arrives.
  if (!_isActive || !Matches(targetStickObject, other.Object().Name())) return;
  OnEnter(&Object(), &other);
}

void GooStickTrigger::ResetParent() {
  Object().SetParent(_tempParent);
  ShowParticle();
}

void GooStickTrigger::ShowParticle() {
  if (!_unstickParticle) return;
  Ref<SceneObject> splash = Instantiate(_unstickParticle, {.position = Object().Position()});
  splash->SetActive(true);
}

Tween GooStickTrigger::MoveToLastPosition(Callback<> onComplete, float seconds) {
  return Tweens::LocalMove(&Object(), _tempLocalPosition, seconds)
      .OnComplete(std::move(onComplete));
}

void GooStickTrigger::ResetTrigger() {
  // A tween left running would carry the end off the position restored below.
  Tweens::Kill(&Object());
  Object().SetParent(_originParent);
  Object().SetLocalPosition(_originLocalPosition);
  SetIsActive(_originIsActive);
  // A torn pair gives its halves new targets, so the first one has to be put back too.
  targetStickObject = _originTargetStickObject;
}

}  // namespace Cars
