// The registry in which a game's services are filed and found, by their exact class and a name.
// The small engine layer that the shapes and vehicle games stand on begins here.
//
//   IoC::AddInstance(statistics);
//   StatisticManager* found = nullptr;
//   if (IoC::TryResolve(found)) found->Save();
//
// An instance is filed under the class it is at run time, so asking for a base class or an
// interface finds nothing. The registry does not own what it holds: whoever registers a service
// removes it, or calls `Init`, before the service dies. Components are held by `Ref`, so a
// destroyed component reads as absent.
#pragma once

#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/Engine.h"

namespace GameBase {

class IoC {
 public:
  // What `GetAllItem` gives: the instance, and its component when it is one.
  struct Item {
    std::type_index type;
    std::string name;
    void* instance;
    Ref<Component> component;
  };

  // The current registry, made empty on first use.
  static IoC& Singleton();
  // Forgets the registry; the next use makes a new, empty one.
  static void Init();

  // False when the name is taken for that class; the first one stays.
  template <class T>
  bool Add(T& instance, const std::string& name = "") {
    Component* component = nullptr;
    void* pointer = &instance;
    if constexpr (std::is_polymorphic_v<T>) {
      pointer = dynamic_cast<void*>(&instance);
      component = dynamic_cast<Component*>(&instance);
    }
    return AddEntry(typeid(instance), name, pointer, component);
  }
  template <class T>
  bool TryGet(T*& instance, const std::string& name = "") const {
    instance = static_cast<T*>(Find(typeid(T), name));
    return instance != nullptr;
  }
  bool Remove(std::type_index type, const std::string& name = "");
  // Every instance: class by class in the order the classes came, then by name.
  std::vector<Item> GetAllItem() const;
  void Clear();

  template <class T>
  static bool AddInstance(T& instance, const std::string& name = "") {
    return Singleton().Add(instance, name);
  }
  template <class T>
  static bool TryResolve(T*& instance, const std::string& name = "") {
    return Singleton().TryGet(instance, name);
  }
  // The instance, or null.
  template <class T>
  static T* Resolve(const std::string& name = "") {
    T* instance = nullptr;
    TryResolve(instance, name);
    return instance;
  }
  static bool RemoveInstance(std::type_index type, const std::string& name = "") {
    return Singleton().Remove(type, name);
  }
  // The instance itself is not looked at: only its class and the name count.
  template <class T>
  static bool RemoveInstance(const T*, const std::string& name = "") {
    return Singleton().Remove(typeid(T), name);
  }

 private:
  struct Entry {
    std::string name;
    void* instance;
    // Set for a component, whose death empties the entry.
    Ref<Component> component;
    bool isComponent;
  };
  struct Table {
    std::type_index type;
    // In name order, as the lookups and `GetAllItem` want them.
    std::vector<Entry> entries;
  };

  bool AddEntry(std::type_index type, const std::string& name, void* instance,
                Component* component);
  void* Find(std::type_index type, const std::string& name) const;

  // In the order the classes were first registered; a class's table stays when it empties.
  std::vector<Table> _items;
};

}  // namespace GameBase
