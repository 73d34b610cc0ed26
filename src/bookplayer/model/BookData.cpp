/*
 * Reads numbers and localized resource keys from book data, with fallbacks.
 */
#include "bookplayer/model/BookData.h"

namespace BookPlayer {

int NumberOf(const Value& value, int fallback) {
  return value.Is<int>() || value.Is<float>() || value.Is<double>() ? value.ToInt() : fallback;
}

std::string LocalizedKey(const Value& value, const std::string& locale) {
  Hashtable byLocale = TableOf(value);
  if (!byLocale) return value.Or("");
  // With "en" empty and "default" set to "a.png", "en" gives "a.png".
  std::string key = byLocale.Get(locale, "");
  return key.empty() ? byLocale.Get("default", "") : key;
}

}  // namespace BookPlayer
