// Components that leave only the running platform's objects active. That is always Android.
#include "engine/Engine.h"

namespace {

using Objects = std::vector<Ref<SceneObject>>;

void SetAllActive(const Objects& objects, bool active) {
  for (const Ref<SceneObject>& object : objects) object->SetActive(active);
}

}  // namespace

namespace VelmoCore::Utils::DependentObjects {

class PlatformDependentObjects : public Component {
  void OnCreate() override { InitObjects(); }

  void InitObjects() {
    SetAllActive(_iosObjects, false);
    SetAllActive(_androidObjects, false);
    SetAllActive(_androidObjects, true);
  }

  Objects _iosObjects, _androidObjects;

  ENGINE_COMPONENT(PlatformDependentObjects, Component, Fields(_iosObjects, _androidObjects),
                   Operations(InitObjects));
};

}  // namespace VelmoCore::Utils::DependentObjects

enum class BuildPlatform { Android, Ios };

struct TargetPlatform {
  BuildPlatform buildPlatform{};
  Objects dependentObjects;

  ENGINE_RECORD(TargetPlatform, Fields(buildPlatform, dependentObjects));
};

class PlatformDependentObjects : public Component {
  void OnCreate() override { InitObjects(); }

  void InitObjects() {
    for (const TargetPlatform& target : targetPlatforms)
      SetAllActive(target.dependentObjects, false);
    auto own =
        std::ranges::find(targetPlatforms, BuildPlatform::Android, &TargetPlatform::buildPlatform);
    if (own == targetPlatforms.end()) return Log::Error("{} has no entry for Android", LogName());
    SetAllActive(own->dependentObjects, true);
  }

  std::vector<TargetPlatform> targetPlatforms;

  ENGINE_COMPONENT(PlatformDependentObjects, Component, Fields(targetPlatforms),
                   Operations(InitObjects));
};

// Marks a button that only the other platform's builds hide. It remembers its own object and, on
// this platform, leaves it shown.
class HideAtiOS : public Component {
  void OnCreate() override { _button = &Object(); }

  Ref<SceneObject> _button;

  ENGINE_COMPONENT(HideAtiOS, Component);
};
