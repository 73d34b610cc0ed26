#pragma once

#include "engine/base/Event.h"
#include "engine/inject/ConstructorArguments.h"
#include "engine/inject/EntryPoints.h"

namespace engine {

// Collects a scope's registrations (see LifetimeScope.h). Each is one instance, resolved as its own
// type and as the interfaces named with `As`.
class ContainerBuilder {
  using Entry = ServiceContainer::Entry;

 public:
  template <class T>
  class Registration {
   public:
    explicit Registration(Entry& entry) : _entry(entry) {}

    template <class... Interfaces>
    Registration As() {
      (_entry.faces.emplace_back(typeid(Interfaces), Cast<Interfaces>), ...);
      return *this;
    }

   private:
    template <class Interface>
    static void* Cast(void* instance) {
      Interface* cast = static_cast<T*>(instance);
      return cast;
    }

    Entry& _entry;
  };

  // Made by constructor injection. `given` are arguments, in any order, for the parameters of just
  // their types; see `AsShared`.
  template <class T, class... Arguments>
  Registration<T> Register(Arguments... given) {
    ConstructorArguments::Given shared{Typed(AsShared(std::move(given)))...};
    return RegisterFactory([shared](ServiceContainer& container) {
      return ConstructorArguments(container, shared).Construct<T>();
    });
  }

  // Made by `make(container)`, which returns a `shared_ptr`.
  template <class Factory,
            class T = typename std::invoke_result_t<Factory&, ServiceContainer&>::element_type>
  Registration<T> RegisterFactory(Factory make) {
    Registration<T> registration = Add<T>(std::move(make));
    if constexpr (requires(T& service) { service.Dispose(); }) {
      _entries.back()->dispose = [](void* service) { static_cast<T*>(service)->Dispose(); };
    }
    return registration;
  }

  // An object that exists already; see `AsShared`. The container does not dispose it.
  template <class Object>
  auto RegisterInstance(Object object) {
    auto shared = AsShared(std::move(object));
    return Add<typename decltype(shared)::element_type>([shared](auto&) { return shared; });
  }

  // Raised inside `Build`, before any entry point. A listener's failure fails the build.
  Event<ServiceContainer&> Built;

  // For the scope, and for tests.
  std::unique_ptr<ServiceContainer> Build(Ref<ServiceContainer> parent = {}) {
    std::unique_ptr<ServiceContainer> container(new ServiceContainer(std::move(_entries), parent));
    Built.RaiseUnguarded(*container);
    return container;
  }

 private:
  template <class T>
  static ConstructorArguments::Given::value_type Typed(std::shared_ptr<T> object) {
    return {typeid(T), std::move(object)};
  }

  template <class T>
  Registration<T> Add(std::function<Entry::Instance(ServiceContainer&)> make) {
    _entries.push_back(std::make_shared<Entry>(&typeid(T), std::move(make)));
    Registration<T> registration(*_entries.back());
    registration.template As<T>();
    AddEntryPoint<IInitializable>(registration);
    AddEntryPoint<IStartable>(registration);
    AddEntryPoint<IAsyncStartable>(registration);
    return registration;
  }

  template <class Interface, class T>
  static void AddEntryPoint(Registration<T> registration) {
    if constexpr (std::derived_from<T, Interface>) registration.template As<Interface>();
  }

  std::vector<std::shared_ptr<Entry>> _entries;
};

}  // namespace engine
