#pragma once

#include <memory>

#include "kit/Kit.h"

namespace VezodOdod::CoreFramework {

// A field for an interface that both components and records implement. Data gives a path to a
// component, or a record in place: a `Usual` unless its "type" says otherwise. If that class has a
// `Shorthand`, from which it can be constructed, a list stands for one.
template <class T, class Usual>
class Held : public Ref<T> {
 public:
  Held() = default;
  Held(Ref<T> component) : Ref<T>(component) {}
  Held(std::shared_ptr<T> record) : Ref<T>(record.get()), _record(std::move(record)) {}

 private:
  friend struct engine::Codec<Held>;

  std::shared_ptr<T> _record;
};

}  // namespace VezodOdod::CoreFramework

template <class T, class Usual>
struct engine::Codec<kit::Held<T, Usual>> : PlainCodec<kit::Held<T, Usual>> {
  using Held = kit::Held<T, Usual>;

  static void Read(Held& value, const Json& data, DataReader& reader) {
    if constexpr (requires { typename Usual::Shorthand; }) {
      if (data.IsList()) {
        value = Held(std::make_shared<Usual>(ReadValue<typename Usual::Shorthand>(data, reader)));
        return;
      }
    }
    value = data.IsMap() ? Keep(detail::ReadPolymorphic(data, typeid(Usual), reader), data)
                         : Held(ReadValue<Ref<T>>(data, reader));
  }

  static void Copy(Held& to, const Held& from, Copier& copier) {
    if (auto* record = dynamic_cast<const Owner*>(from._record.get())) {
      to = Keep(detail::CopyPolymorphic(*record, copier), {});
    } else {
      to = {};
      Codec<Ref<T>>::Copy(to, from, copier);
    }
  }

 private:
  static Held Keep(std::unique_ptr<Owner> record, const Json& place) {
    return Held(std::shared_ptr<T>(detail::Downcast<T>(std::move(record), place)));
  }
};
