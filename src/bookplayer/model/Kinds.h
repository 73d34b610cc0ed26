#pragma once

#include <map>
#include <string>
#include <string_view>

namespace BookPlayer {

// The ways to make each kind of one family, by name. `ComponentKind`, `ActionKind`, `PopupKind` and
// `EffectKind` fill these from the kinds' own source files.
template <class Maker>
class Kinds {
 public:
  static void Add(std::string name, Maker maker) { All().emplace(std::move(name), maker); }

  // Null for a name that no kind has.
  static const Maker* Find(std::string_view name) {
    auto found = All().find(name);
    return found == All().end() ? nullptr : &found->second;
  }

 private:
  static auto& All() {
    static std::map<std::string, Maker, std::less<>> all;
    return all;
  }
};

}  // namespace BookPlayer
