#pragma once

#include <chrono>
#include <string>

#include "engine/Engine.h"
#include "engine/render/Image.h"

// Colours in hexadecimal, counts of days, and the device's language and system level.
struct Misc {
  // "FF0010": six digits, without alpha or "#". Reading throws `std::logic_error` for less.
  static std::string ColorToHex(Color32 color);
  static Color HexToColor(std::string_view hex);

  static int UnixTime(std::chrono::system_clock::time_point date);
  // "3 days" in the app's language; with a `size` above 0, the number is in a size tag.
  static std::string GetDaysString(int days, int size);

  static int GetSDKInt();
  // One of the older content's codes; "en" for a language that it lacks.
  static std::string GetSystemLanguage();
};
