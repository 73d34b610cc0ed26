// Making secrets, and the forms in which they are stored.
#pragma once

#include <string>
#include <string_view>

namespace service {

// 256 random bits in hexadecimal.
std::string NewSecret();
// What is stored of such a secret: enough to recognise it, not to use it.
std::string Fingerprint(std::string_view secret);

// "scrypt$<cost>$<salt>$<key>", with a salt of its own each time.
std::string HashPassword(std::string_view password);
bool MatchesPassword(std::string_view password, std::string_view hash);

}  // namespace service
