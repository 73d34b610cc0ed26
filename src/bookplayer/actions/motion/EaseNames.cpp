/*
 * Turns the two ease names of a data table into one curve of the tween library. The function name
 * picks a family from a small table, and the type name picks the member within it.
 */
#include "bookplayer/actions/motion/EaseNames.h"

#include <array>

namespace BookPlayer {
namespace {

using TweenUI::EaseType;

struct Family {
  std::string_view function;
  EaseType in;
};

// Each family's "In" form; "Out" and "InOut" follow it in the enumeration.
constexpr std::array Families = {
    Family{"Power1", EaseType::easeInQuad},  Family{"Power2", EaseType::easeInCubic},
    Family{"Power3", EaseType::easeInQuart}, Family{"Power4", EaseType::easeInQuint},
    Family{"Sine", EaseType::easeInSine},    Family{"Expo", EaseType::easeInExpo},
    Family{"Circ", EaseType::easeInCirc},    Family{"Bounce", EaseType::easeInBounce},
};

}  // namespace

std::optional<EaseType> EaseOf(const Hashtable& data) {
  std::string type = data.Get("ease_type", ""), function = data.Get("ease_function", "");
  // "Power0" is linear whatever the type says, and "easeNone" whatever the function says.
  if (type == "easeNone" || function == "Power0") return EaseType::linear;
  auto family = std::ranges::find(Families, function, &Family::function);
  if (family == Families.end()) return std::nullopt;
  int step = type == "easeIn" ? 0 : type == "easeOut" ? 1 : type == "easeInOut" ? 2 : -1;
  if (step < 0) return std::nullopt;
  // "Sine" with "easeOut" gives easeInSine + 1, so the order of the enumeration matters here.
  return static_cast<EaseType>(static_cast<int>(family->in) + step);
}

}  // namespace BookPlayer
