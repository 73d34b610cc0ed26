// Small pieces that the shapes game's scenes share: pools that make objects from named templates
// and take them back, the particle trails that follow moving shapes, the objects switched on for
// the platform the app runs on, and colour and system text conversions.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/particles/ParticleSystem.h"
#include "kit/gamebase/AssetLists.h"

namespace Shapes::Settings {

// The templates a pool makes its objects from, found by name in any case.
class TemplateCatalog : public GameBase::AssetList<Ref<SceneObject>> {
 public:
  using AssetList::AssetList;

  Ref<SceneObject> Find(const std::string& typeName) const;

 private:
  ENGINE_TYPE(TemplateCatalog, ConfigAsset, Fields(_items));
};

}  // namespace Shapes::Settings

namespace Shapes::Common {

// Makes objects from the templates of its catalogue, as children of its own object named by their
// template, and keeps the ones given back, switched off, for the next allocation of that name. Only
// the resettable components on an object itself are exposed and disposed on the way.
class ObjectPool : public Component {
 public:
  const std::shared_ptr<Settings::TemplateCatalog>& Templates() const { return mTemplates; }
  void SetTemplates(std::shared_ptr<Settings::TemplateCatalog> templates) {
    mTemplates = std::move(templates);
  }
  // None without a template of that name.
  Ref<SceneObject> Allocate(const std::string& typeName);
  // Nothing for an object that this pool did not make.
  void Free(const Ref<SceneObject>& object);

 private:
  std::shared_ptr<Settings::TemplateCatalog> mTemplates;
  std::map<std::string, std::vector<Ref<SceneObject>>> mPool;

  ENGINE_COMPONENT(ObjectPool, Component, Fields(mTemplates));
};

enum class PlatformType : int32_t { Android = 0, Ios = 1 };

struct PlatformData {
  PlatformType platform = PlatformType::Android;
  std::vector<Ref<SceneObject>> objects;
  ENGINE_RECORD(PlatformData, Fields(platform, objects));
};

// Switches on, when created, the objects of the platform the app runs on and off all others. The
// desktop counts as Android.
class PlatformDependencies : public Component {
 public:
  static PlatformType GetPlatformType();
  void SelectPlatform(PlatformType platform);
  void DisableAllObjects();

 private:
  void OnCreate() override { SelectPlatform(GetPlatformType()); }

  std::vector<PlatformData> platforms;

  ENGINE_COMPONENT(PlatformDependencies, Component, Fields(platforms));
};

namespace Misc {
// "RRGGBB", without alpha.
std::string ColorToHex(Color color);
// Alpha 1.
Color HexToColor(std::string_view hex);
// The system's name and version, without the details after a slash.
std::string GetOperationSystemInfo();
std::string GetOperationSystemInfo(const std::string& description);
}  // namespace Misc

}  // namespace Shapes::Common

namespace Shapes::Trails {

// Particles that follow their source; once the source is gone and the last particle has faded, the
// manager takes the trail back.
class Trail : public Component {
 public:
  const Ref<engine::ParticleSystem>& Particles() const { return mParticleSystem; }
  const Ref<SceneObject>& Source() const { return mSource; }
  void SetSource(Ref<SceneObject> source) { mSource = std::move(source); }
  // While it emits, or particles are still out.
  bool IsPlaying() const;
  bool IsBusy() const { return IsPlaying() || mSource; }
  void Play();
  void Stop();

 private:
  void OnLateFrame() override;

  Ref<engine::ParticleSystem> mParticleSystem;
  Ref<SceneObject> mSource;

  ENGINE_COMPONENT(Trail, Component, Fields(mParticleSystem));
};

class TrailManager : public Component {
 public:
  // None without a pool or a trail template of that name.
  Trail* CreateTrail(const std::string& typeName);
  int Count() const { return static_cast<int>(mTrails.size()); }

 private:
  void OnFrame() override;

  Ref<Common::ObjectPool> mPool;
  std::vector<Ref<Trail>> mTrails;

  ENGINE_COMPONENT(TrailManager, Component, Fields(mPool));
};

}  // namespace Shapes::Trails

namespace Shapes::Banner::Json {

struct Item {
  std::string language, imagePath, url;
  ENGINE_RECORD(Item, Fields(language, imagePath, url));
};
struct Group {
  std::vector<Item> bannersLocalized;
  ENGINE_RECORD(Group, Fields(bannersLocalized));
};
// The marketing banners of each language; the field keeps its published spelling.
struct Container {
  std::vector<Group> marketingBannersLocolized;
  ENGINE_RECORD(Container, Fields(marketingBannersLocolized));
};

}  // namespace Shapes::Banner::Json

namespace Shapes::Banner::Data {
struct Container {
  ENGINE_RECORD(Container, Fields());
};
}  // namespace Shapes::Banner::Data
