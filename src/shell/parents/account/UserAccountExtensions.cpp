#include "shell/parents/account/UserAccountExtensions.h"

#include <regex>

#include "engine/Engine.h"

namespace UserAccountExtensions {

bool IsValidEmail(const std::string& email) {
  // Dotted groups, a single letter, or two or more word characters; then a dotted quad of numbers
  // up to 255, or labels and a top-level label of 2 to 4 letters.
  static const std::regex pattern(
      R"(^(([\w-]+\.)+[\w-]+|[a-zA-Z]|[\w-]{2,})@)"
      R"(((([01]?\d{1,2}|25[0-5]|2[0-4]\d)\.){3}([01]?\d{1,2}|25[0-5]|2[0-4]\d)|)"
      R"(([a-zA-Z]+[\w-]+\.)+[a-zA-Z]{2,4})$)");
  return !email.empty() && std::regex_match(email, pattern);
}

std::string CutEmail(const std::string& email, int maxLength) {
  std::u32string text = engine::DecodeUtf8(email);
  if (static_cast<int>(text.size()) <= maxLength) return email;
  return engine::EncodeUtf8(text.substr(0, maxLength)) + "...";
}

}  // namespace UserAccountExtensions
