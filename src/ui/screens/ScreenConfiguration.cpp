/*
 * Derives screen numbers from names, finds screen sets and reads screen references from data.
 * Equal names give equal numbers, which lets separate data files refer to the same screen.
 */
#include "ui/screens/ScreenConfiguration.h"

namespace VelmoCore::UI {
namespace {

// FNV-1a, made positive.
int NumberOf(std::string_view name) {
  uint32_t hash = 2166136261u;
  for (unsigned char letter : name) hash = (hash ^ letter) * 16777619u;
  // The remainder lies between 0 and INT32_MAX - 1, so adding one cannot overflow and never gives
  // 0, the number of no screen.
  return static_cast<int>(hash % INT32_MAX) + 1;
}

}  // namespace

ScreenInternalID::ScreenInternalID(std::string_view name)
    : _id(name.empty() ? 0 : NumberOf(name)), _name(name) {}

const std::shared_ptr<ScreenSet>& ScreenConfiguration::GetScreenSet(std::string_view name) const {
  for (const std::shared_ptr<ScreenSet>& set : _screenSets) {
    // An empty name skips every set and so selects the default one.
    if (!name.empty() && set && set->Name() == name) return set;
  }
  return _defaultScreenSet;
}

}  // namespace VelmoCore::UI

void engine::Codec<ScreenInternalID>::Read(ScreenInternalID& value, const Json& data,
                                           DataReader& reader) {
  // A map carries its own number, text is hashed, and null gives number 0.
  if (data.IsMap()) {
    VelmoCore::UI::ScreenName fixed;
    Codec<VelmoCore::UI::ScreenName>::Read(fixed, data, reader);
    value = {fixed.ID(), fixed.Name()};
  } else {
    value = data.IsNull() ? ScreenInternalID() : ScreenInternalID(data.AsText());
  }
}
