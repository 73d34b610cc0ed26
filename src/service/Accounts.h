#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "service/Database.h"
#include "service/Outbox.h"

namespace service {

using AccountId = int64_t;

// The domain of the placeholder address by which the app tells an anonymous account.
inline constexpr std::string_view AnonymousDomain = "anonymous.zolt.invalid";

// A kind of link that is mailed to an account, and works once.
struct MailedLink {
  const char* path;
  const char* lifetime;  // As SQLite's date functions read it.
  const char* subject;
  const char* invitation;
};
inline constexpr MailedLink ConfirmLink{"/confirm", "+7 days", "Confirm your address for Zolt",
                                        "To confirm your address, open this link within a week:"};
inline constexpr MailedLink RestoreLink{"/restore", "+1 hour", "Choose a password for Zolt",
                                        "To choose a new password, open this link within an hour:"};

// Who the users are and how they prove it. Call inside a transaction; all may throw `Refusal`.
//
// A device holds a lasting token, and trades it for a session at each start. Withdrawing a token
// ends its sessions.
class Accounts {
 public:
  // Mailed links begin with `address`.
  Accounts(Database& database, Outbox outbox, std::string address)
      : _database(database), _outbox(std::move(outbox)), _address(std::move(address)) {}

  AccountId CreateAnonymous();
  AccountId WithEmail(std::string_view email);
  bool IsTaken(std::string_view email);
  // None while the account is anonymous.
  std::optional<std::string> Email(AccountId account);
  void Delete(AccountId account);

  std::string IssueToken(AccountId account);
  // The session for a token, in place of the caller's `current` one.
  std::string OpenSession(std::string_view token, const std::string& current);
  void CloseSession(std::string_view session);
  AccountId OfSession(std::string_view session);
  // Signs out every device but the one with this session.
  void WithdrawTokens(AccountId account, std::string_view keptSession = {});

  void SetEmail(AccountId account, std::string_view email);
  void SetPassword(AccountId account, std::string_view password);
  void CheckPassword(AccountId account, std::string_view password);

  // The earlier link of the same kind stops working.
  void Mail(AccountId account, const MailedLink& link);
  // Uses the link up. That proves the address, too.
  AccountId Redeem(const MailedLink& link, std::string_view code);

 private:
  Database& _database;
  Outbox _outbox;
  std::string _address;
};

}  // namespace service
