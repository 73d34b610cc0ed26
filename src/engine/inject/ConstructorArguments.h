// How a constructor is called without a list of its parameters: each is offered a value that
// converts to any class, and the conversion that the compiler picks tells which one is wanted.
#pragma once

#include <concepts>
#include <memory>
#include <utility>
#include <vector>

#include "engine/inject/ServiceContainer.h"

namespace engine {

// What is handed to a registration: a `shared_ptr` is shared, a pointer is borrowed and must
// outlive the scope, and anything else is copied.
template <class T>
std::shared_ptr<T> AsShared(std::shared_ptr<T> object) {
  return object;
}
template <class T>
std::shared_ptr<T> AsShared(T* object) {
  return {std::shared_ptr<void>(), object};
}
template <class T>
std::shared_ptr<T> AsShared(T value) {
  return std::make_shared<T>(std::move(value));
}

class ConstructorArguments {
 public:
  // Those given with the registration, by their types. They win over the container's.
  using Given = std::vector<std::pair<std::type_index, std::shared_ptr<void>>>;

  ConstructorArguments(ServiceContainer& container, const Given& given)
      : _container(container), _given(given) {}

  // By the longest constructor whose parameters are all of class types.
  template <class Service, size_t Count = std::is_aggregate_v<Service> ? 0 : 12>
  std::shared_ptr<Service> Construct() {
    return [this]<size_t... Index>(std::index_sequence<Index...>) {
      if constexpr (std::is_constructible_v<Service, Any<Service, Index>...>) {
        return std::make_shared<Service>(Any<Service, Index>{*this}...);
      } else {
        static_assert(Count > 0, "No constructor can be injected: use RegisterFactory");
        return Construct<Service, (Count > 0 ? Count - 1 : 0)>();
      }
    }(std::make_index_sequence<Count>());
  }

 private:
  template <class Service, size_t>
  struct Any {
    template <class T>
      requires(std::is_class_v<T> && !std::same_as<std::remove_cv_t<T>, Service>)
    operator T&() const {
      return arguments.Get(std::type_identity<std::remove_cv_t<T>>());
    }

    ConstructorArguments& arguments;
  };

  template <class T>
  std::shared_ptr<T> Find() {
    for (const auto& [type, object] : _given) {
      if (type == typeid(T)) return std::static_pointer_cast<T>(object);
    }
    return std::static_pointer_cast<T>(_container.Require(typeid(T)));
  }

  // Holds an argument until the constructor has returned.
  template <class T>
  T& Keep(T value) {
    auto kept = std::make_shared<T>(std::move(value));
    _kept.push_back(kept);
    return *kept;
  }

  template <class T>
  T& Get(std::type_identity<T>) {
    std::shared_ptr<T> found = Find<T>();
    if (!found) EmptyReference::Throw(typeid(T));
    return *found;
  }
  ServiceContainer& Get(std::type_identity<ServiceContainer>) { return _container; }
  template <class T>
  Ref<T>& Get(std::type_identity<Ref<T>>) {
    return Keep(Ref<T>(Find<T>().get()));
  }
  template <class T>
  std::shared_ptr<T>& Get(std::type_identity<std::shared_ptr<T>>) {
    return Keep(Find<T>());
  }
  template <class T>
  std::vector<T*>& Get(std::type_identity<std::vector<T*>>) {
    return Keep(_container.ResolveAll<T>());
  }
  template <class T>
  std::vector<Ref<T>>& Get(std::type_identity<std::vector<Ref<T>>>) {
    std::vector<T*> all = _container.ResolveAll<T>();
    return Keep(std::vector<Ref<T>>(all.begin(), all.end()));
  }

  ServiceContainer& _container;
  const Given& _given;
  std::vector<std::shared_ptr<void>> _kept;
};

}  // namespace engine
