#pragma once

#include <functional>
#include <vector>

#include "engine/Engine.h"
#include "formats/Value.h"

namespace VelmoCore::Utils {

// Gathers the parameters that several providers know into one table.
class HashDataCollector : public Component {
 public:
  // `provider` is a method of `owner` or a lambda that returns a table. It ends with its owner.
  template <class Self, class Provider>
  void LinkData(Self* owner, Provider provider) {
    _collect.Add(owner, [=](formats::Hashtable all) {
      formats::Hashtable provided;
      if constexpr (std::is_member_function_pointer_v<Provider>) {
        provided = (owner->*provider)();
      } else {
        provided = provider();
      }
      for (const auto& [key, value] : provided) all.AddValue(key, value);
    });
  }

  // Throws `DuplicateKey` when two providers give the same key.
  formats::Hashtable GetData() const {
    formats::Hashtable all;
    _collect.RaiseUnguarded(all);
    return all;
  }

 private:
  Event<formats::Hashtable> _collect;

  ENGINE_COMPONENT(HashDataCollector, Component);
};

}  // namespace VelmoCore::Utils
