#include "core/extensions/Conversions.h"

#include "core/extensions/Extensions.h"
#include "engine/device/Device.h"
#include "engine/localization/Localization.h"

std::string Misc::ColorToHex(Color32 color) {
  return fmt::format("{:02X}{:02X}{:02X}", color.r, color.g, color.b);
}

Color Misc::HexToColor(std::string_view hex) {
  if (hex.size() < 6) throw std::out_of_range("A colour has six digits");
  auto byteAt = [hex](size_t at) {
    uint8_t byte = 0;
    const char* end = hex.data() + at + 2;
    if (std::from_chars(end - 2, end, byte, 16).ptr != end) {
      throw std::invalid_argument("A colour's digits are hexadecimal");
    }
    return byte;
  };
  return Color::FromBytes(byteAt(0), byteAt(2), byteAt(4));
}

int Misc::UnixTime(std::chrono::system_clock::time_point date) {
  return static_cast<int>(VelmoCore::Utils::Extensions::DateTimeExtension::UnixTime(date));
}

std::string Misc::GetDaysString(int days, int size) {
  const char* term = days == 1 ? "days_1" : days >= 2 && days <= 4 ? "days_234" : "days_4";
  std::string number =
      size > 0 ? fmt::format("<size={}>{}</size>", size, days) : std::to_string(days);
  return Localization::Format(term, {number});
}

int Misc::GetSDKInt() { return Device::Info().apiLevel; }

std::string Misc::GetSystemLanguage() {
  static const std::map<std::string, std::string> Codes = {
      {"zh", "ch"}, {"cs", "cz"}, {"nl", "nl"}, {"fr", "fr"}, {"de", "de"},
      {"it", "it"}, {"ja", "jp"}, {"pl", "pl"}, {"ru", "ru"}, {"es", "es"}};
  const Device::Description& device = Device::Info();
  // With a region, Chinese is simplified or traditional, and has no code.
  bool particularChinese = device.language == "zh" && !device.region.empty();
  auto code = Codes.find(device.language);
  return code == Codes.end() || particularChinese ? "en" : code->second;
}
