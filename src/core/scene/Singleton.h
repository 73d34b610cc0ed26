#pragma once

#include "engine/Engine.h"

// Base of a component `T` that can be reached from anywhere. Unlike `ComponentSingleton` it leaves
// duplicates alone, lets one that was found go with its scene, and replaces one that is destroyed.
template <class T>
class Singleton : public Component {
 public:
  // Found in the loaded scenes, or else created to survive scene loads.
  static Ref<T> Instance() {
    if (!_instance) _instance = FindComponent<T>();
    if (!_instance) {
      std::string typeName = ReplaceAll(QualifiedName(typeid(T)), "::", ".");
      Ref<SceneObject> object = SceneObject::Create(typeName + " (Singleton)");
      object->KeepAcrossScenes();
      _instance = object->AddComponent<T>();
    }
    return _instance;
  }

 private:
  static inline Ref<T> _instance;
};
