#pragma once

namespace service {

// Thrown to refuse a call; it becomes the "Error" of the reply.
struct Refusal {
  int code;
  const char* key;
  const char* description;
};

// Codes 400, 1204 and 1404 make the app sign the parent out, so a mere mistake must not use them.
namespace refusals {

inline constexpr Refusal AccountNotFound{1201, "NOT_FOUND_ACCOUNT", "There is no such account"};
inline constexpr Refusal IncorrectPassword{1202, "INCORRECT_PASSWORD", "The password is wrong"};
inline constexpr Refusal AddressTaken{1203, "ACCOUNT_ALREADY_EXIST", "That address has an account"};
inline constexpr Refusal AlreadySigned{1203, "ALREADY_SIGNED", "This account has an address"};
inline constexpr Refusal NoSession{1204, "NO_SESSION", "The session or token is not valid"};
inline constexpr Refusal AccountRemoved{1404, "ACCOUNT_REMOVED", "The account has been deleted"};
inline constexpr Refusal Malformed{1220, "MALFORMED_REQUEST", "The request has the wrong form"};
inline constexpr Refusal InvalidEmail{1221, "INVALID_EMAIL", "That is not an e-mail address"};
inline constexpr Refusal ShortPassword{1222, "SHORT_PASSWORD", "A password needs six characters"};
inline constexpr Refusal UnknownStore{1223, "UNKNOWN_STORE", "The store key is not this service's"};
inline constexpr Refusal NotFound{1224, "NOT_FOUND", "There is no such entry"};
inline constexpr Refusal UnknownProvider{1225, "UNKNOWN_PROVIDER", "That sign-in is not offered"};
inline constexpr Refusal DeadLink{1226, "DEAD_LINK", "This link has been used or has expired"};

}  // namespace refusals
}  // namespace service
