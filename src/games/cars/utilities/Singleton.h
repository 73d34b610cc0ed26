// Base of a component `T` of which there is to be one: found in the loaded scenes, or else made
// on an object of its own that survives scene loads. Once any of them has been destroyed, as when
// the app quits, it is never made again. The cars game's managers take the plain one of core.
#pragma once

#include <mutex>

#include "engine/Engine.h"

namespace Cars {

template <class T>
class Singleton : public Component {
 public:
  static Ref<T> Instance() {
    std::string typeName = ReplaceAll(QualifiedName(typeid(T)), "::", ".");
    if (applicationIsQuitting) {
      Log::Warning(
          "[Singleton] Instance '{}' already destroyed on application quit. Won't create again - "
          "returning null.",
          typeName);
      return nullptr;
    }
    std::lock_guard hold(_lock);
    if (!_instance) _instance = FindComponent<T>();
    if (FindComponents<T>().size() > 1) {
      Log::Error(
          "[Singleton] Something went really wrong  - there should never be more than 1 "
          "singleton! Reopenning the scene might fix it.");
    } else if (!_instance) {
      Ref<SceneObject> object = SceneObject::Create("~" + typeName.substr(typeName.rfind('.') + 1));
      _instance = object->AddComponent<T>();
      object->KeepAcrossScenes();
      Log::Info(
          "[Singleton] An instance of {} is needed in the scene, so '{}' was created to survive "
          "scene loads.",
          typeName, object->Name());
    } else {
      Log::Info("[Singleton] Using instance already created: {}", _instance->Object().Name());
    }
    return _instance;
  }

  static inline bool applicationIsQuitting = false;

 protected:
  void OnDestroy() override { applicationIsQuitting = true; }

 private:
  static inline Ref<T> _instance;
  static inline std::mutex _lock;
};

}  // namespace Cars
