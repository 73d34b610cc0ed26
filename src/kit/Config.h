#pragma once

#include <memory>

#include "kit/Kit.h"

namespace VezodOdod::CoreFramework {

// A field for a configuration asset, by name or in place. Like a `Ref`, it throws when it is used
// while data has left it empty.
template <class T>
struct Config : std::shared_ptr<T> {
  T& operator*() const {
    if (!*this) EmptyReference::Throw(typeid(T*));
    return *this->get();
  }
  T* operator->() const { return &**this; }
};

}  // namespace VezodOdod::CoreFramework

template <class T>
struct engine::Codec<kit::Config<T>> : PlainCodec<kit::Config<T>> {
  static void Read(kit::Config<T>& value, const Json& data, DataReader& reader) {
    Codec<std::shared_ptr<T>>::Read(value, data, reader);
  }
};
