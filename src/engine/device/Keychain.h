#pragma once

#include <string>
#include <string_view>

namespace engine {

// One group of secrets, such as session tokens. They are kept by the desktop's secret service; or
// in a file that only the user can read, where there is no such service or the data folder was
// chosen. Nothing is synchronised between devices: `isSync` only tells groups apart.
class Keychain {
 public:
  Keychain(std::string_view service, std::string_view appGroup, bool isSync);

  // Empty when there is none.
  std::string GetValue(std::string_view key) const;

  // Both have stored the change when they return. Where it cannot be stored, that is logged, and
  // the change holds for this run; the next change stores them all.
  void SetValue(std::string_view key, std::string value) const;
  void DeleteValue(std::string_view key) const;

 private:
  std::string EntryName(std::string_view key) const { return _group + std::string(key); }

  std::string _group;
};

}  // namespace engine
