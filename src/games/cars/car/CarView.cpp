/*
 * Keeps the car's look and its physical state in step with the scene it is in. The scene events
 * drive most of it: a garage stills the animator, the particles and the motor and refits the
 * collider, the map makes the bodies static, and a track sets them moving again. The remaining
 * methods serve the changes made to the car: a writable copy of its picture, the wheels in its
 * slots and the upgrades fixed to it. Slots are found by object name, and wheel bodies through the
 * joints of the car's CarWheel.
 */
#include "games/cars/car/CarView.h"

#include "core/extensions/Extensions.h"
#include "engine/animation/Animator.h"
#include "engine/input/Input.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/joints/Joints.h"
#include "engine/render/Texture.h"
#include "engine/render/renderers/SpriteRenderer.h"
#include "games/cars/car/CarWheel.h"
#include "games/cars/garage/Upgrades.h"
#include "games/cars/garage/Wheels.h"
#include "games/cars/scenes/ScenesManager.h"
#include "ui/widgets/TextureExtension.h"

namespace Cars {

using engine::BodyType;

namespace {

// Twice this is 4094, so a doubled picture stays below 4096 pixels in width.
constexpr int LargestScaledWidth = 2047;

std::shared_ptr<engine::Texture> NamedTexture(Image pixels, const std::string& name) {
  auto texture = engine::Texture::Create(std::move(pixels));
  texture->SetName(name);
  texture->SetRepeats(false);
  return texture;
}

}  // namespace

// These must equal the names of the slot objects in the car's hierarchy, since SetWheel searches
// by them; a slot under another name is left unchanged. Front is covered by the default case.
std::string_view CarView::SlotName(WheelPosition wheelPosition) {
  switch (wheelPosition) {
    case WheelPosition::Rear:
      return "RearWheel";
    case WheelPosition::MiddleFront:
      return "MiddleFrontWheel";
    case WheelPosition::MiddleRear:
      return "MiddleRearWheel";
    default:
      return "FrontWheel";
  }
}

void CarView::OnCreate() {
  // The newest car takes over here, even if another is still alive.
  instance = this;
  _currentCarWheel = GetComponent<CarWheel>();
  _body = GetComponent<Body>();
  if (!carAnimator) carAnimator = GetComponent<engine::Animator>();
  draggableUpgrades.clear();
  _carsParticle = Object().GetComponentsInChildren<engine::ParticleSystem>();
  if (_body && _currentCarWheel && _currentCarWheel->centerOfMass) {
    // The marker's local position becomes the body's centre of mass, so moving the marker changes
    // how the car balances.
    _body->SetCenterOfMass(Vec2(_currentCarWheel->centerOfMass->LocalPosition()));
  }
  _collider = GetComponent<engine::PolygonCollider>();
  // With no scenes manager the car stands alone: it takes no scene events, and OnDestroy has none
  // to remove.
  if (!ScenesManager::instance) return;
  _subscribed = true;
  ScenesManager::OnGarageLoaded.Add(this, &CarView::DisableCarAnimator);
  ScenesManager::OnGarageLoaded.Add(this, &CarView::ResetCollider);
  ScenesManager::OnLoadingDone.Add(this, &CarView::DisableMotor);
  ScenesManager::OnTrackLoaded.Add(this, &CarView::EnableCarAnimator);
  ScenesManager::OnTrackLoaded.Add(this, &CarView::SetCollider);
  ScenesManager::OnTrackLoaded.Add(this, &CarView::EnablePhysics);
  ScenesManager::OnMapLoaded.Add(this, &CarView::DisablePhysics);
}

void CarView::OnDestroy() {
  MainTexture.reset();
  FirstLoadTexture.reset();
  // A newer car may have taken the place already, and its entry must survive the end of this one.
  if (instance && &*instance == this) instance = {};
  if (!_subscribed) return;
  for (Event<>* event : {&ScenesManager::OnGarageLoaded, &ScenesManager::OnLoadingDone,
                         &ScenesManager::OnTrackLoaded, &ScenesManager::OnMapLoaded}) {
    event->RemoveAllOf(this);
  }
}

// Gathered anew at each garage and track, because a change of wheels can add particle systems
// after the car was created.
void CarView::RefreshParticles() {
  _carsParticle = Object().GetComponentsInChildren<engine::ParticleSystem>(Search::All);
}

void CarView::EnableCarAnimator() {
  if (carAnimator) carAnimator->SetEnabled(true);
  RefreshParticles();
  // The second argument leaves the particles on the wheels as they are; only the others are
  // switched on.
  ChangeParticleEnable(true, false);
  if (_body) {
    // Undoes the hold that the garage puts on the body; without this the car could not move along
    // x on the track.
    _body->SetFreezeX(false);
    _body->SetFreezeY(false);
    _body->SetFreezeRotation(false);
  }
}

void CarView::DisableCarAnimator() {
  if (carAnimator) {
    // Rebinding comes before switching off, so the car rests in its default pose and not in the
    // middle of a movement.
    carAnimator->Rebind();
    carAnimator->SetEnabled(false);
  }
  RefreshParticles();
  ChangeParticleEnable(false, false);
  if (_body) _body->SetFreezeX(true);
}

void CarView::ChangeParticleEnable(bool enable, bool disableWheelParticles) {
  for (const Ref<engine::ParticleSystem>& particles : _carsParticle) {
    if (!particles) continue;
    Ref<SceneObject> parent = particles->Object().Parent();
    // A particle system belongs to a wheel if its direct parent's name contains "Wheel", as
    // "RearWheel" does. The match is case-sensitive, so renaming a slot changes which particles
    // are switched.
    bool onWheel = parent && parent->Name().find("Wheel") != std::string::npos;
    if (onWheel && !disableWheelParticles) continue;
    particles->Object().SetActive(enable);
  }
}

void CarView::ChangeEnableAnimator(bool enable) {
  for (const auto& animator : Object().GetComponentsInChildren<engine::Animator>(Search::All)) {
    animator->SetEnabled(enable);
  }
}

void CarView::WheelParticleEnable(bool enable) {
  if (!_currentCarWheel) return;
  for (const Ref<engine::WheelJoint>& joint : _currentCarWheel->wheels) {
    if (!joint || !joint->ConnectedBody()) continue;
    SceneObject& wheel = joint->ConnectedBody()->Object();
    std::vector<Ref<SceneObject>> list;
    for (SceneObject& child : wheel.Children()) list.push_back(&child);
    // A wheel takes part only if it has at least two children and the first is a particle system.
    // The two then act as alternatives: enabling shows the second and hides the first, disabling
    // does the reverse.
    if (list.size() < 2 || !list[0]->GetComponent<engine::ParticleSystem>()) continue;
    list[0]->SetActive(!enable);
    list[1]->SetActive(enable);
  }
}

void CarView::DisableMotor() {
  // The loading event comes for other scenes too, and there the motor must be left alone. Any
  // scene name containing "Garage" counts, such as "Garage_Standart".
  if (ScenesManager::CurrentSceneName().find("Garage") == std::string::npos) return;
  if (!_currentCarWheel) return;
  for (const Ref<engine::WheelJoint>& joint : _currentCarWheel->wheels) {
    if (!joint) continue;
    joint->SetUseMotor(false);
    Ref<Body> wheel = joint->ConnectedBody();
    if (!wheel) continue;
    if (wheel->Type() == BodyType::Static) break;
    // Switching the motor off does not take away the speed a wheel already has, so that is cleared
    // as well.
    wheel->SetVelocity({0, 0});
    wheel->SetAngularVelocity(0);
  }
}

void CarView::SetCollider() {
  // With no points stored, the collider keeps the shape it has.
  if (_collider && !carColliderPoints.empty()) _collider->SetPoints(carColliderPoints);
}

void CarView::ResetCollider() {
  // Removed at once, so that the old shape and the new one are not on the car together. _collider
  // then points to the new one, and that is what SetCollider reshapes on the next track.
  if (_collider) _collider->DestroyComponentNow();
  // Fitted again to what the car's picture shows, hollows and all.
  _collider = Object().AddComponent<engine::PolygonCollider>();
  _collider->SetConcave(true);
}

void CarView::EnablePhysics() { ChangePhysicsWheels(BodyType::Dynamic); }

void CarView::DisablePhysics() { ChangePhysicsWheels(BodyType::Static); }

// The body and its wheels change type together, as they are joined: a dynamic wheel on a static
// body would still move by itself.
void CarView::ChangePhysicsWheels(BodyType type) {
  if (_body) _body->SetType(type);
  if (!_currentCarWheel) return;
  for (const Ref<engine::WheelJoint>& joint : _currentCarWheel->wheels) {
    if (joint && joint->ConnectedBody()) joint->ConnectedBody()->SetType(type);
  }
}

// Holds the wheels only; the body's own hold along x is set through SetFreezeX.
void CarView::FreezeWheelsByX() {
  if (!_currentCarWheel) return;
  for (const Ref<engine::WheelJoint>& joint : _currentCarWheel->wheels) {
    if (joint && joint->ConnectedBody()) joint->ConnectedBody()->SetFreezeX(true);
  }
}

void CarView::SetFreezeX(bool freeze) {
  if (_body) _body->SetFreezeX(freeze);
}

void CarView::SetFreezeRotation(bool freeze) {
  if (_body) _body->SetFreezeRotation(freeze);
}

void CarView::SetMainTexture() {
  // The picture is prepared once per car. The flag is raised only after a sprite has been found,
  // so a call that comes too early can be repeated.
  if (isTextureSet) return;
  auto renderer = GetComponent<SpriteRenderer>();
  if (!renderer || !renderer->GetSprite()) return;
  const Sprite& sprite = *renderer->GetSprite();
  Rect area = sprite.PixelRect();
  MainTexture.reset();
  isTextureSet = true;
  // The sprite's own texture is not written to; the work is done on a copy whose pixels can be
  // read.
  std::shared_ptr<engine::Texture> readable = TextureExtension::DeCompress(*sprite.GetTexture());
  Vec2Int size(static_cast<int>(area.width), static_cast<int>(area.height));
  // A sprite may be one area of a larger sheet, so only that area is cut out. An area without
  // width or height takes the whole texture instead.
  Image pixels = size.x > 0 && size.y > 0
                     ? readable->Pixels().Cropped(Vec2Int(area.x, area.y), size)
                     : readable->Pixels();
  // Taken again from the result, since the whole texture may have been used in place of an empty
  // area.
  size = pixels.Size();
  MainTexture = NamedTexture(pixels, "Cars_DeCompress_SetMainTexture_" + Object().Name());
  // Made from the same pixels but as a separate texture, so that changes to MainTexture do not
  // reach it.
  FirstLoadTexture = NamedTexture(pixels, "Cars_FirstLoadTexture_" + Object().Name());
  // The test is on the width of the whole sheet, not of the cut-out. A cut-out of 500 by 300 from
  // a sheet 1024 wide becomes 1000 by 600; from a sheet 2048 wide it keeps its size.
  if (readable->Width() <= LargestScaledWidth) {
    MainTexture = ScaleTexture(*MainTexture, size.x * 2, size.y * 2);
    FirstLoadTexture = ScaleTexture(*FirstLoadTexture, size.x * 2, size.y * 2);
  }
  // Left until last, because it replaces the sprite that the steps above read from.
  SetMainSprite();
}

std::shared_ptr<engine::Texture> CarView::ScaleTexture(const engine::Texture& source,
                                                       int targetWidth, int targetHeight) {
  const Image& from = source.Pixels();
  Image scaled(Vec2Int(targetWidth, targetHeight));
  for (int i = 0; i < targetHeight; ++i) {
    for (int j = 0; j < targetWidth; ++j) {
      // The place is a fraction of the source, from 0 to just under 1: a target width of 4 samples
      // at 0, 0.25, 0.5 and 0.75. Without the cast the whole-number division would give 0 for
      // every pixel.
      Vec2 place(static_cast<float>(j) / targetWidth, static_cast<float>(i) / targetHeight);
      scaled.At(j, i) = Color32::From(from.Sample(place));
    }
  }
  return NamedTexture(std::move(scaled), source.Name() + "_scaledup_clone");
}

void CarView::SetMainSprite() {
  auto renderer = GetComponent<SpriteRenderer>();
  if (!renderer || !MainTexture) return;
  // At 100 pixels a unit, a texture 1000 pixels wide is 10 units across, centred on the object.
  renderer->SetSprite(Sprite::Create(MainTexture, {.pivot = Vec2(0.5f), .pixelsPerUnit = 100}));
}

// Only records which wheel is in the slot; SetWheel is what changes the slot's look.
void CarView::ChangeWheel(const std::string& wheelKey, WheelPosition wheelPosition) {
  switch (wheelPosition) {
    case WheelPosition::Front:
      frontWheelKey = wheelKey;
      break;
    case WheelPosition::Rear:
      rearWheelKey = wheelKey;
      break;
    case WheelPosition::MiddleFront:
      middleFrontWheelKey = wheelKey;
      break;
    case WheelPosition::MiddleRear:
      middleRearWheelKey = wheelKey;
      break;
  }
}

// The reference is to the field itself, so it shows a later ChangeWheel; copy it to keep the old
// key.
const std::string& CarView::GetWheelKey(WheelPosition wheelPosition) const {
  switch (wheelPosition) {
    case WheelPosition::Rear:
      return rearWheelKey;
    case WheelPosition::MiddleFront:
      return middleFrontWheelKey;
    case WheelPosition::MiddleRear:
      return middleRearWheelKey;
    default:
      return frontWheelKey;
  }
}

// The slot object stays and takes on the wheel's children, picture and collider size. Its body and
// joint are therefore not replaced, and the given wheel is only a model to read from.
void CarView::SetWheel(WheelPosition wheelPosition, const SceneObject& wheel) {
  auto templateRenderer = wheel.GetComponent<SpriteRenderer>();
  Ref<SceneObject> slot = Object().FindDescendant(SlotName(wheelPosition));
  if (!slot) return;
  if (isSkiingCar) {
    for (SceneObject& child : slot->Children()) child.DestroyNow();
  }
  VelmoCore::Utils::Extensions::ExtensionTransform::AddChildrenOf(*slot, wheel, false);
  if (auto renderer = slot->GetComponent<SpriteRenderer>(); renderer && templateRenderer) {
    renderer->SetSprite(templateRenderer->GetSprite());
  }
  if (isSkiingCar) {
    // A ski's collider is a box and a wheel's a circle, so each kind of car copies its own
    // measure. The slot's scale is adjusted for wheels only.
    auto box = slot->GetComponent<BoxCollider>();
    auto templateBox = wheel.GetComponent<BoxCollider>();
    if (box && templateBox) box->SetSize(templateBox->Size());
  } else {
    auto circle = slot->GetComponent<CircleCollider>();
    auto templateCircle = wheel.GetComponent<CircleCollider>();
    if (circle && templateCircle) circle->SetRadius(templateCircle->Radius());
    auto cell = slot->GetComponent<WheelDropCell>();
    auto model = wheel.GetComponent<DraggableWheel>();
    // The cell's default scale is the base, so changing wheels again and again does not add up. A
    // default of 0.5 and a percentOfScale of 0.2 give 0.5 + 0.1 = 0.6; a wheel with no
    // DraggableWheel adds nothing.
    float s = cell ? cell->defaultWheelScale : slot->LocalScale().x;
    float p = model ? model->percentOfScale : 0;
    slot->SetLocalScale(Vec3(s + s * p));
  }
  if (slot->GetComponentInChildren<engine::ParticleSystem>(Search::All)) {
    if (auto renderer = slot->GetComponent<SpriteRenderer>()) renderer->SetOrder(3);
    for (SceneObject& child : slot->Children()) {
      if (auto particles = child.GetComponent<engine::ParticleSystem>()) {
        // In world space, particles already emitted stay where they are instead of turning and
        // travelling with the wheel.
        particles->Settings().space = engine::ParticleSettings::Space::World;
      }
    }
  }
}

void CarView::AddUpgrade(Ref<DragableUpgrade> upgrade) {
  if (!upgrade) return;
  // Each upgrade is entered in both lists at the same moment: the record holds its key, type and
  // place, the other the live object. The place is relative to the parent and loses its depth, so
  // (1.5, 2, 3) is stored as (1.5, 2, 0).
  upgrades.push_back(
      {upgrade->key, upgrade->type,
       ConvertVector3ToCustomVector3(upgrade->Object().LocalPosition() * Vec3(1, 1, 0))});
  draggableUpgrades.push_back(upgrade);
}

void CarView::RemoveUpgrade(const std::string& upgradeKey) {
  for (size_t i = 0; i < draggableUpgrades.size();) {
    if (draggableUpgrades[i] && draggableUpgrades[i]->key == upgradeKey) {
      draggableUpgrades.erase(draggableUpgrades.begin() + i);
      if (i < upgrades.size()) upgrades.erase(upgrades.begin() + i);
    }
    ++i;
  }
}

void CarView::SetEnabledUpgradesColliders(bool value) {
  for (const Ref<DragableUpgrade>& upgrade : draggableUpgrades) {
    // References that have become empty are passed over, and so are upgrades without a collider.
    if (!upgrade) continue;
    if (auto collider = upgrade->GetComponent<Collider>()) collider->SetEnabled(value);
  }
}

}  // namespace Cars
