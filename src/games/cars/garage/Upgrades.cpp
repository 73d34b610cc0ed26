/*
 * Takes an upgrade from a platform's queue to the car and back. UpgradePlatform loads one template
 * at a time, sinks, shows the new upgrade and rises with it; from then on the pointer events of
 * DragableUpgrade carry it. The release, or a lost focus, decides between snapping onto the car
 * and falling with the key queued again. The two classes steer each other through upgradeState,
 * platformState and balloonsList, while CarView lists what the car carries. Code that takes an
 * upgrade off the car for good also has to hand its key back to the platform, or the garage stops
 * offering it.
 */
#include "games/cars/garage/Upgrades.h"

#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/physics/colliders/Collider.h"
#include "engine/render/renderers/SortingGroup.h"
#include "engine/render/view/Camera.h"
#include "games/cars/car/CarView.h"
#include "games/cars/garage/PaintTools.h"
#include "games/cars/race/HeroAnimation.h"
#include "games/cars/utilities/RandomizeExtensions.h"
#include "games/vehicles/sounds/Sound.h"

namespace Cars {

namespace {

constexpr float SnapSeconds = 0.3f, AwaySeconds = 1.3f, PopSeconds = 0.75f;
// Added to the sorting order when a drag begins and taken off again in Attach, so the two must
// stay paired: order 5 is carried at 205 and lands at 5.
constexpr int CarriedOrderRaise = 200;
// The content's templates have no extension in their keys.
constexpr std::string_view UpgradeTemplateExtension = "";
const DeclaredTag BalloonTag("Ballon");
constexpr std::string_view CarTag = "Car";

bool InGarage() { return Scenes::Active().Name().starts_with("Garage"); }

bool CarriesKey(const std::string& key) {
  Ref<CarView> view = CarView::instance;
  if (!view) return false;
  for (const Ref<DragableUpgrade>& each : view->draggableUpgrades) {
    if (each && each->key == key) return true;
  }
  return false;
}

void EnableCarUpgrades(bool enabled) {
  if (Ref<CarView> view = CarView::instance) view->SetEnabledUpgradesColliders(enabled);
}

// Attached upgrades hang under the car's "Upgrades" object, or under the car itself where it has
// none.
Ref<SceneObject> UpgradesOf(CarView& view) {
  Ref<SceneObject> holder = view.Object().FindDescendant("Upgrades");
  return holder ? holder : Ref<SceneObject>(view.Object());
}

}  // namespace

// --- Department ---

void UpgradeDepartment::OnCreate() {
  Instance = this;
  // The platforms are collected once, here; GetUpgradesPlatform searches this list and skips
  // entries that have gone since.
  _upgradePlatforms = FindComponents<UpgradePlatform>();
}

void UpgradeDepartment::PrepareCar() {
  Ref<PaintDepartment> paint = PaintDepartment::Instance;
  if (paint && paint->ridadUduzu) paint->ridadUduzu->SetEnabled(false);
  if (Ref<CarView> view = CarView::instance) {
    if (auto collider = view->Object().GetComponent<PolygonCollider>()) collider->SetEnabled(true);
  }
}

Ref<UpgradePlatform> UpgradeDepartment::GetUpgradesPlatform(const std::string& upgradeType) const {
  for (const Ref<UpgradePlatform>& each : _upgradePlatforms) {
    if (each && each->upgradeType == upgradeType) return each;
  }
  return {};
}

// --- Platform ---

std::string UpgradePlatform::TemplateKey(const std::string& upgradeKey) const {
  // mainPath is joined as it stands, so it has to bring its own closing slash: "a/", family "b"
  // and key "c" give "a/b/c", followed by the extension.
  return mainPath + upgradeType + "/" + upgradeKey + std::string(UpgradeTemplateExtension);
}

// Builds the queue from the shuffled keys minus those the car already carries: with a, b, c on
// offer and b on the car, a and c are queued. A balloon platform also refills balloonsList from
// the car, so that the limit in Attach counts balloons put on before this garage opened.
void UpgradePlatform::OnFirstFrame() {
  platformState = UpgradePlatformState::Empty;
  RandomizeExtensions::Shuffle(upgradesKeys);
  _upgradesKeysQueue.clear();
  balloonsList.clear();
  Ref<CarView> view = CarView::instance;
  bool mineOnCar = false;
  for (const std::string& key : upgradesKeys) {
    if (!CarriesKey(key)) {
      _upgradesKeysQueue.push_back(key);
      continue;
    }
    mineOnCar = true;
    if (upgradesAttachingBehavior != UpgradesAttachingBehavior::Balloon || !view) continue;
    for (const Ref<DragableUpgrade>& each : view->draggableUpgrades) {
      if (each && each->key == key) balloonsList.push_back(each);
    }
  }
  if (upgradesAttachingBehavior != UpgradesAttachingBehavior::Disposable || !mineOnCar) {
    CreateNextUpgrade();
  }
}

void UpgradePlatform::CreateNextUpgrade() {
  // Safe to call at any moment, since it returns while an upgrade stands here, while the queue is
  // empty or while a load is running. The last case needs _isNext, because platformState turns
  // NotEmpty only once the load is done.
  if (platformState == UpgradePlatformState::NotEmpty || _upgradesKeysQueue.empty() || !_isNext) {
    return;
  }
  std::string key = _upgradesKeysQueue.front();
  _upgradesKeysQueue.pop_front();
  _isNext = false;
  _instantiateOperation = engine::Delivery::Instantiate(TemplateKey(key));
  _instantiateOperation.OnCompleted(
      {this,
       [this, key](const engine::Delivery::InstanceHandle& handle) { OnCreated(handle, key); }});
}

void UpgradePlatform::OnCreated(const engine::Delivery::InstanceHandle& handle,
                                const std::string& key) {
  Ref<SceneObject> made = handle.Succeeded() ? handle.Result() : Ref<SceneObject>();
  Ref<DragableUpgrade> upgrade = made ? made->GetComponent<DragableUpgrade>() : nullptr;
  // Cleared before the result is checked, so that a failed load does not block later calls.
  _isNext = true;
  if (!upgrade) {
    // What could not be made waits at the back of the queue.
    if (made) made->Destroy();
    _upgradesKeysQueue.push_back(key);
    return;
  }
  upgrade->key = key;
  upgrade->type = upgradeType;
  // OnInstantiated has to run before the new parent is set: it records the template's own scale,
  // which SetNewParentOnGarageScene then overwrites with garageSize.
  upgrade->OnInstantiated();
  upgrade->SetNewParentOnGarageScene(Object());
  upgrade->upgradeState = UpgradeState::OnPlatform;
  upgrade->_upgradePlatform = this;
  platformState = UpgradePlatformState::NotEmpty;
  // The upgrade stays hidden while the platform sinks, appears at the lowest point and rises with
  // it. Its collider, switched off in OnInstantiated, comes on only when the platform is back at
  // rest.
  made->SetActive(false);
  PopIn({this, [this, upgrade] {
           if (!upgrade) return;
           upgrade->Object().SetActive(true);
           PopUp({this, [upgrade] {
                    if (upgrade && upgrade->_collider2D) upgrade->_collider2D->SetEnabled(true);
                  }});
         }});
}

void UpgradePlatform::AddUpgradeToQueue(const std::string& upgradeKey) {
  // The key joins the back of the queue. If the platform is empty and nothing else waits, the same
  // key is loaded again at once, as a new object.
  _upgradesKeysQueue.push_back(upgradeKey);
  if (platformState == UpgradePlatformState::Empty) CreateNextUpgrade();
}

void UpgradePlatform::OnQueueAdd() {
  if (platformState == UpgradePlatformState::Empty) CreateNextUpgrade();
}

void UpgradePlatform::PopIn(Callback<> onComplete) {
  // The present height is taken as the resting height PopUp returns to, so PopIn has to start with
  // the platform at rest. From 40 it sinks to -460 and comes back to 40.
  _platformStartYPosition = Object().LocalPosition().y;
  _pop.Kill();
  _pop = Tweens::LocalMoveY(Ref<SceneObject>(Object()), _platformStartYPosition - 500, PopSeconds)
             .OnComplete(std::move(onComplete));
}

void UpgradePlatform::PopUp(Callback<> onComplete) {
  _pop.Kill();
  _pop = Tweens::LocalMoveY(Ref<SceneObject>(Object()), _platformStartYPosition, PopSeconds)
             .OnComplete(std::move(onComplete));
}

// --- Upgrade ---

void DragableUpgrade::Start() {
  // An upgrade made by a platform already has its link from OnCreated and keeps it. One that came
  // in on the car finds its platform by type, and stays without one if no platform offers that
  // type.
  if (InGarage() && !_upgradePlatform && UpgradeDepartment::Instance) {
    _upgradePlatform = UpgradeDepartment::Instance->GetUpgradesPlatform(type);
  }
}

void DragableUpgrade::OnInstantiated() {
  _startScale = Vec2(Object().LocalScale());
  _sortingGroup = GetComponent<SortingGroup>();
  _collider2D = GetComponent<engine::Collider>();
  if (_collider2D) _collider2D->SetEnabled(false);
}

void DragableUpgrade::SetNewParentOnGarageScene(SceneObject& parent) {
  // The scale is set first and kept as a local value, so garageSize counts relative to the
  // platform.
  Object().SetLocalScale({garageSize, garageSize, 0});
  Object().SetParent(Ref<SceneObject>(parent), Keep::Local);
  Object().SetLocalPosition({0, 0, 0});
}

void DragableUpgrade::OnEnable() {
  // An upgrade on its way out that was switched off before its tween ended is destroyed when
  // switched on again, instead of reappearing halfway.
  if (!_shouldBeDestroyed) return;
  KillTweens();
  Object().Destroy();
}

void DragableUpgrade::OnDestroy() {
  KillTweens();
  if (Ref<CarView> view = CarView::instance) {
    std::erase_if(view->draggableUpgrades,
                  [this](const Ref<DragableUpgrade>& each) { return each && &*each == this; });
  }
}

void DragableUpgrade::KillTweens() {
  for (Tween& each : _tweens) each.Kill();
  _tweens.clear();
}

Vec3 DragableUpgrade::TouchPosition() const {
  Ref<Camera> camera = Camera::Main();
  // Without a main camera the origin is returned. The first finger counts, or the pointer when no
  // finger is down.
  if (!camera) return {};
  Vec2 screen =
      Input::TouchCount() > 0 ? Input::Touches().front().position : Input::PointerPosition();
  Vec3 world = camera->ScreenToWorld(Vec3(screen, 0));
  return {world.x, world.y, 0};
}

Vec3 DragableUpgrade::AttachPosition() const {
  return attachPoint ? attachPoint->Position() : Object().Position();
}

void DragableUpgrade::OnPointerDown(PointerEvent&) {
  if (Ref<PaintDepartment> paint = PaintDepartment::Instance) paint->SetActivePaint(false);
}

void DragableUpgrade::OnPointerUp(PointerEvent&) {
  Ref<PaintDepartment> paint = PaintDepartment::Instance;
  if (paint && paint->paintCarMesh) paint->paintCarMesh->SetActive(true);
}

void DragableUpgrade::OnBeginDrag(PointerEvent&) {
  KillTweens();
  // A balloon keeps the height at which it was grabbed: held at 3 by a finger at 1, it gets an
  // offset of 2. Other upgrades use the offset set in their fields.
  if (isBalloon) yOffset = Object().Position().y - TouchPosition().y;
  // Returning here leaves upgradeState as it was, and OnDrag and OnEndDrag then ignore the rest of
  // the gesture.
  if (!_upgradePlatform || Input::TouchCount() != 1) return;
  UpgradePlatform& platform = *_upgradePlatform;
  // Pulled off the platform, the upgrade frees it for the next one, except on a disposable
  // platform, which waits until the key is queued again. A balloon pulled off the car leaves the
  // list, so it is not counted against itself when it is attached again.
  if (upgradeState == UpgradeState::OnPlatform) {
    platform.platformState = UpgradePlatformState::Empty;
    if (platform.upgradesAttachingBehavior != UpgradesAttachingBehavior::Disposable) {
      platform.CreateNextUpgrade();
    }
  } else if (platform.upgradesAttachingBehavior == UpgradesAttachingBehavior::Balloon) {
    std::erase_if(platform.balloonsList,
                  [this](const Ref<DragableUpgrade>& each) { return each && &*each == this; });
  }
  if (_sortingGroup) _sortingGroup->SetOrder(_sortingGroup->Order() + CarriedOrderRaise);
  Object().SetParent({}, Keep::World);
  // Only the first pull changes the size, from the platform's to the one worn on the car. It
  // follows the detaching above, so with no parent the scale counts in world units.
  if (!_isScaled) {
    float size = _startScale.x * upgradeSizeOffset;
    _tweens.push_back(Tweens::Scale(Ref<SceneObject>(Object()), Vec3(size, size, 0), 1));
    _isScaled = true;
  }
  // The colliders of the car's upgrades stay off during the drag; the end of the snap, a miss or a
  // lost focus turns them on again.
  EnableCarUpgrades(false);
  upgradeState = UpgradeState::Dragging;
  if (Ref<CarView> view = CarView::instance) view->RemoveUpgrade(key);
}

void DragableUpgrade::OnDrag(PointerEvent&) {
  if (upgradeState != UpgradeState::Dragging) return;
  Vec3 touch = TouchPosition();
  _tweens.push_back(
      Tweens::Move(Ref<SceneObject>(Object()), {touch.x, touch.y + yOffset, 0}, SnapSeconds));
}

std::optional<Vec2> DragableUpgrade::Raycast(Vec2 attachPoint) {
  // On the car, the attach point stays where it is.
  for (const Ref<engine::Collider>& each : Physics::OverlapPointAll(attachPoint)) {
    if (each && each->Object().Tag() == CarTag) return attachPoint;
  }
  // Widens the circle by 0.1 until it touches the car, so the point found is close to the nearest
  // one. With the car 0.25 away, 0.1 and 0.2 miss and 0.3 hits; the last radius tried is about
  // 0.9.
  for (float radius = 0.1f; radius < AttachReach; radius += 0.1f) {
    for (const RayHit& hit : Physics::CircleCastAll(attachPoint, radius, {0, 0}, 0)) {
      if (hit.collider && hit.collider->Object().Tag() == CarTag) return hit.point;
    }
  }
  return std::nullopt;
}

void DragableUpgrade::OnEndDrag(PointerEvent&) {
  if (upgradeState != UpgradeState::Dragging) return;
  if (std::optional<Vec2> hit = Raycast(Vec2(AttachPosition()))) return Attach(*hit);
  if (_upgradePlatform && Object().Tag() == BalloonTag.name) {
    std::erase_if(_upgradePlatform->balloonsList, [this](const Ref<DragableUpgrade>& each) {
      return each && each->Object().Name() == Object().Name();
    });
  }
  if (Ref<CarView> view = CarView::instance) view->RemoveUpgrade(key);
  EnableCarUpgrades(true);
  if (_upgradePlatform) {
    // This starts a load if the platform is empty; the call below then finds that load running or
    // the platform taken, and returns.
    _upgradePlatform->AddUpgradeToQueue(key);
    _upgradePlatform->CreateNextUpgrade();
  }
  FallDown();
}

void DragableUpgrade::Attach(Vec2 hit) {
  Vec3 position = Object().Position();
  // Shifts the whole upgrade so that its attach point lands on the hit. With the upgrade at (2,
  // 3), its attach point at (2, 1) and a hit at (2.2, 1), it moves to (2.2, 3).
  Vec3 target(hit - Vec2(AttachPosition()) + Vec2(position), position.z);
  if (_sortingGroup) _sortingGroup->SetOrder(_sortingGroup->Order() - CarriedOrderRaise);
  // Drag tweens still running would pull against the snap.
  KillTweens();
  _tweens.push_back(Tweens::Move(Ref<SceneObject>(Object()), target, SnapSeconds)
                        .OnComplete({this, [this] {
                                       Ref<CarView> view = CarView::instance;
                                       if (!view) return;
                                       // The upgrade joins the car only after the snap, keeping
                                       // its place in the world.
                                       Object().SetParent(UpgradesOf(*view), Keep::World);
                                       view->AddUpgrade(this);
                                       if (_collider2D) _collider2D->SetEnabled(true);
                                       EnableCarUpgrades(true);
                                     }}));
  UpgradePlatform* platform = _upgradePlatform ? &*_upgradePlatform : nullptr;
  if (platform && platform->upgradesAttachingBehavior == UpgradesAttachingBehavior::Balloon) {
    if (Object().Tag() == BalloonTag.name) {
      std::vector<Ref<DragableUpgrade>> balloons;
      for (const Ref<DragableUpgrade>& each : platform->balloonsList) {
        if (each && each->Object().Tag() == BalloonTag.name) balloons.push_back(each);
      }
      // This balloon is not in the list yet, so two others mean it is the third. The front one
      // leaves: with A and B on the car, attaching C sends A up and leaves B and C.
      if (balloons.size() >= 2) {
        Ref<DragableUpgrade> first = balloons.front();
        std::erase(platform->balloonsList, first);
        if (Ref<CarView> view = CarView::instance) view->RemoveUpgrade(first->key);
        platform->AddUpgradeToQueue(first->key);
        platform->CreateNextUpgrade();
        if (first->_collider2D) first->_collider2D->SetEnabled(false);
        first->_shouldBeDestroyed = true;
        first->upgradeState = UpgradeState::FlyingUp;
        first->KillTweens();
        Ref<SceneObject> away(first->Object());
        first->_tweens.push_back(Tweens::MoveY(away, 15, AwaySeconds)
                                     .Ease(Ease::InCubic)
                                     .OnComplete({&*first, [away] {
                                                    if (away) away->Destroy();
                                                  }}));
      }
    }
    platform->balloonsList.push_back(this);
  }
  // Set before the snap has finished, so a focus lost in those 0.3 seconds does not make the
  // upgrade fall.
  upgradeState = UpgradeState::Attached;
  if (auto sound = GetComponent<Vehicles::Sound>()) sound->PlaySound();
  if (Ref<HeroAnimation> hero = HeroAnimation::instance) hero->PlayAnimOnPaste();
}

void DragableUpgrade::OnFocus(bool focused) {
  // A drag cut short by a lost focus ends like a miss. FallDown changes the state, so an end of
  // drag arriving later does nothing.
  if (focused || upgradeState != UpgradeState::Dragging) return;
  if (_upgradePlatform) {
    _upgradePlatform->AddUpgradeToQueue(key);
    _upgradePlatform->CreateNextUpgrade();
  }
  EnableCarUpgrades(true);
  FallDown();
}

// Out of the screen, and gone.
void DragableUpgrade::FallDown() {
  upgradeState = UpgradeState::Falling;
  if (_collider2D) _collider2D->SetEnabled(false);
  _shouldBeDestroyed = true;
  // A leftover drag or scale tween would work against the fall.
  KillTweens();
  for (const auto& each : Object().GetComponentsInChildren<engine::Collider>(Search::All)) {
    each->SetEnabled(false);
  }
  Ref<SceneObject> self(Object());
  _tweens.push_back(
      Tweens::MoveY(self, -15, AwaySeconds).Ease(Ease::InCubic).OnComplete({this, [self] {
                                                                              if (self)
                                                                                self->Destroy();
                                                                            }}));
}

}  // namespace Cars
