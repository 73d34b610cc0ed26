#pragma once

#include <functional>
#include <memory>
#include <typeindex>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/tasks/Cancellation.h"

namespace engine {

class ContainerBuilder;

// Nothing is registered as a type that is needed, or a service needs itself.
class InjectionError : public std::logic_error {
 public:
  using logic_error::logic_error;
};

// The services of one scope (see LifetimeScope.h). Each is made once, on first use, from what its
// own scope and those above it have registered.
class ServiceContainer : public Owner {
 public:
  // One registration. Only `ContainerBuilder` fills these in.
  struct Entry {
    using Instance = std::shared_ptr<void>;

    const std::type_info* type;
    std::function<Instance(ServiceContainer&)> make;
    // The types that it is resolved as, each with the cast that leads there.
    std::vector<std::pair<std::type_index, void* (*)(void*)>> faces;
    void (*dispose)(void*) = nullptr;
    Instance instance;
    bool beingMade = false;
  };

  ServiceContainer(const ServiceContainer&) = delete;
  ~ServiceContainer() override { Dispose(); }

  // The last one registered, in the nearest scope that has any. Throws `InjectionError`.
  template <class T>
  T& Resolve() {
    return *static_cast<T*>(Require(typeid(T)).get());
  }
  // The same, or null.
  template <class T>
  std::shared_ptr<T> TryResolve() {
    return std::static_pointer_cast<T>(Find(typeid(T)));
  }
  // Those of the outermost scope first, each scope's in the order of their registration.
  template <class T>
  std::vector<T*> ResolveAll() {
    std::vector<T*> all;
    for (void* each : FindAll(typeid(T), Reach::WithParents)) all.push_back(static_cast<T*>(each));
    return all;
  }

  // Initialises, then starts, then starts asynchronously this scope's own entry points. One that
  // fails is logged, and the others still run.
  void StartEntryPoints();

  // Disposes the containers below it, cancels the asynchronous starts, and then disposes and
  // destroys its services, the last made first.
  void Dispose();

 private:
  friend class ContainerBuilder;
  friend class ConstructorArguments;

  enum class Reach { Own, WithParents };

  ServiceContainer(std::vector<std::shared_ptr<Entry>> entries, Ref<ServiceContainer> parent);

  Entry::Instance Find(std::type_index type);
  Entry::Instance Require(const std::type_info& type);
  std::vector<void*> FindAll(std::type_index type, Reach reach);
  Entry::Instance InstanceAs(Entry& entry, std::type_index type);

  std::vector<std::shared_ptr<Entry>> _entries;
  // In the order in which they were made.
  std::vector<Entry*> _made;
  Ref<ServiceContainer> _parent;
  std::vector<Ref<ServiceContainer>> _children;
  CancellationSource _disposal;
};

}  // namespace engine
