// The gameplay kit's name, and the small interfaces by which its components know each other.
// Its modules are inline namespaces, so `kit::SoundPlayer` names a class of any of them.
#pragma once

#include "engine/Engine.h"

namespace VezodOdod::CoreFramework {

struct IDisposable {
  virtual ~IDisposable() = default;
  virtual void Dispose() = 0;
};

inline namespace UtilsModule {

inline namespace Providers {
template <class T>
struct IProvider {
  virtual ~IProvider() = default;
  virtual T Get() = 0;
};
}  // namespace Providers

inline namespace Factories {
template <class TResult, class TArg>
struct IFactory {
  virtual ~IFactory() = default;
  virtual TResult Create(TArg argument) = 0;
};
}  // namespace Factories

template <class TIn, class TOut>
struct IValueTransferer {
  virtual ~IValueTransferer() = default;
  virtual TOut Transfer(TIn value) = 0;
};

}  // namespace UtilsModule

inline namespace CommonBehaviourModule {

template <class T>
struct IValueGetter {
  virtual ~IValueGetter() = default;
  virtual T GetValue() = 0;
};

template <class T>
struct IValueSetter {
  virtual ~IValueSetter() = default;
  virtual void SetValue(T value) = 0;
};

template <class T>
struct IValueGetSet : IValueGetter<T>, IValueSetter<T> {};

struct IResettableBehaviour {
  virtual ~IResettableBehaviour() = default;
  virtual void ResetToDefault() = 0;
};

}  // namespace CommonBehaviourModule

// Points a field that data left empty at the fitting component beside `self`.
template <class T>
void DefaultToOwn(Ref<T>& field, const Component& self) {
  if (!field) field = self.GetComponent<T>();
}

}  // namespace VezodOdod::CoreFramework

namespace kit = VezodOdod::CoreFramework;
