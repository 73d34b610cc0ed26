/*
 * Fits the garage's scenery to the stored garage type and to the screen, and turns its gears. The
 * props, the shine and the row spacing are each settled once at the start, so a later change of
 * screen shape does not reach them; only the gears work on each frame, and only while isAnimate is
 * set.
 */
#include "games/cars/garage/GarageScenery.h"

#include "engine/canvas/layout/LinearLayoutGroup.h"
#include "engine/render/view/Camera.h"
#include "shell/services/preferences/UserPreferences.h"

namespace Cars {

using Utils::UserPrefs::UserPreferences;

void GarageActivator::OnFirstFrame() {
  auto preferences = UserPreferences::Instance();
  // Without preferences the props stay as the scene has them.
  if (!preferences) return;
  IslandType garage = preferences->GarageName();
  for (const GarageElement& element : elements) {
    for (const Ref<SceneObject>& each : element.objectsToActivate) {
      if (each) each->SetActive(element.garage == garage);
    }
  }
}

GarageParticleShine::ScreenType GarageParticleShine::TypeFor(float aspect) {
  // Both bounds are strict. 4:3 is about 1.33 and 16:9 about 1.78; an 18:9 screen, at 2.0, also
  // counts as 16:9 here.
  if (aspect > 2.1f) return ScreenType::Type19_5x9;
  return aspect > 1.6f ? ScreenType::Type16x9 : ScreenType::Type4x3;
}

void GarageParticleShine::OnFirstFrame() {
  Ref<Camera> camera = Camera::Main();
  // No camera gives an aspect of 0, which falls to 4:3.
  screenType = TypeFor(camera ? camera->Aspect() : 0);
  float width = _shapeX16_9, x = _positionX16_9;
  if (screenType == ScreenType::Type4x3) width = _shapeX4_3, x = _positionX4_3;
  if (screenType == ScreenType::Type19_5x9) width = _shapeX_19_5_9, x = _positionX19_5_9;
  if (_particleSystem) {
    Vec3& box = _particleSystem->Settings().box;
    box = {width, box.y, 0};
  }
  Object().SetLocalPosition({x, Object().LocalPosition().y, 0});
}

void GarageParticleShine::PlayParticle() {
  if (_particleSystem) _particleSystem->Play();
}

std::optional<float> GarageListSpacing::SpacingFor(ScreenType type, float tall, float middle,
                                                   float wide) {
  switch (type) {
    case ScreenType::Type4x3:
      return tall;
    case ScreenType::Type16x9:
      return middle;
    case ScreenType::Type19_5x9:
      return wide;
    case ScreenType::Type18x9:
      break;
  }
  return std::nullopt;
}

void GarageListSpacing::OnCreate() {
  auto group = GetComponent<LinearLayoutGroup>();
  std::optional<float> spacing = SpacingFor(Cars2::_Utils::CurrentScreenType(), tall, middle, wide);
  if (group && spacing) group->SetSpacing(*spacing);
}

void GearRotation::OnFrame() {
  if (!isAnimate) return;
  for (const Gear& each : gears) {
    if (!each.gear) continue;
    Vec3 angles = each.gear->LocalAngles();
    // Scaling by the frame's time keeps the speed the same at any frame rate: 90 degrees a second
    // over 0.02 seconds adds 1.8. The x and y angles are set to zero.
    each.gear->SetLocalAngles({0, 0, angles.z + engine::Time::Delta() * each.speed});
  }
}

}  // namespace Cars
