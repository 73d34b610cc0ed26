#pragma once

#include <any>
#include <map>
#include <string>

#include "engine/Engine.h"

namespace VezodOdod::SimpleIoC::Core {

// Where a component publishes services for others to fetch:
//
//   ServiceLocator::CurrentOrNew().Register<IClock>(_clock);  // and `Unregister` when destroyed
//   Ref<IClock> clock = ServiceLocator::Current()->Get<IClock>();
//
// Services are told apart by the short name of their type alone.
class ServiceLocator : public Owner {
 public:
  // An interface or an `Owner` is referred to, and its publisher keeps it; the rest is copied.
  template <class T>
  using Service = std::conditional_t<std::is_polymorphic_v<T>, Ref<T>, T>;

  // Becomes the current one.
  ServiceLocator() { _current = this; }

  static Ref<ServiceLocator> Current() { return _current; }
  // Without a current one, makes one that lasts for the run.
  static ServiceLocator& CurrentOrNew();

  // Throws `std::invalid_argument` when the name is taken.
  template <class T>
  void Register(Service<T> service) {
    Add(typeid(T), std::move(service));
  }
  // Throws `std::out_of_range` when there is none, and `std::bad_any_cast` for a namesake.
  template <class T>
  Service<T> Get() const {
    return std::any_cast<Service<T>>(At(typeid(T)));
  }
  template <class T>
  void Unregister() {
    _services.erase(ShortName(typeid(T)));
  }

 private:
  void Add(const std::type_info& type, std::any service);
  const std::any& At(const std::type_info& type) const;

  static inline Ref<ServiceLocator> _current;
  std::map<std::string, std::any> _services;
};

}  // namespace VezodOdod::SimpleIoC::Core

using VezodOdod::SimpleIoC::Core::ServiceLocator;
