/*
 * Keeps accounts, tokens, sessions and mailed links in the database, and reports each failed check
 * by throwing a refusal. Secrets are handed out once in plain form and stored as fingerprints, so
 * every lookup hashes what the caller brings. A session row points to a token, and the token to an
 * account; finding the user follows that chain. Changes of address or password also delete the
 * links that they make stale.
 */
#include "service/Accounts.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/base/Strings.h"
#include "service/Refusal.h"
#include "service/Secrets.h"

namespace service {
namespace {

constexpr size_t ShortestPassword = 6;
constexpr size_t LongestEmail = 254;

// Also keeps out what would add a header or a recipient to a message.
bool IsEmail(std::string_view text) {
  // Takes `unsigned char` because the bytes of non-ASCII letters would be negative as signed
  // `char`, and would count as below the space.
  auto isForbidden = [](unsigned char c) {
    return c <= ' ' || std::string_view("<>,;:\"\x7f").find(c) != std::string_view::npos;
  };
  std::vector<std::string> halves = engine::Split(text, '@');
  return text.size() <= LongestEmail && std::ranges::none_of(text, isForbidden) &&
         halves.size() == 2 && !halves[0].empty() && engine::Contains(halves[1], ".") &&
         !engine::Contains(text, AnonymousDomain);
}

AccountId OwnerOf(const Json& token) {
  // No row means that the token or session is unknown. A row without an account is told apart, so
  // that the app can learn that the account was removed.
  if (token.IsNull()) throw refusals::NoSession;
  if (token["account"].IsNull()) throw refusals::AccountRemoved;
  return token["account"].AsInt64();
}

}  // namespace

AccountId Accounts::CreateAnonymous() {
  return _database.Row("INSERT INTO accounts DEFAULT VALUES RETURNING id")["id"].AsInt64();
}

AccountId Accounts::WithEmail(std::string_view email) {
  // Addresses are stored in lower case, so lookups must lower theirs too.
  Json row = _database.Row("SELECT id FROM accounts WHERE email = ?", {engine::ToLower(email)});
  if (row.IsNull()) throw refusals::AccountNotFound;
  return row["id"].AsInt64();
}

bool Accounts::IsTaken(std::string_view email) {
  return !_database.Run("SELECT 1 FROM accounts WHERE email = ?", {engine::ToLower(email)}).empty();
}

std::optional<std::string> Accounts::Email(AccountId account) {
  Json row = _database.Row("SELECT email FROM accounts WHERE id = ?", {account});
  if (row["email"].IsNull()) return std::nullopt;
  return row["email"].AsText();
}

void Accounts::Delete(AccountId account) {
  // Events that were recorded before the device knew its account carry only the device's id.
  _database.Run(
      "DELETE FROM events WHERE account IS NULL"
      " AND device IN (SELECT id FROM devices WHERE account = ?)",
      {account});
  // Comes after the events, which are found through the devices that belong to this account.
  _database.Run("DELETE FROM accounts WHERE id = ?", {account});
  _outbox.Forget(account);
}

std::string Accounts::IssueToken(AccountId account) {
  std::string token = NewSecret();
  _database.Run("INSERT INTO tokens VALUES (?, ?)", {Fingerprint(token), account});
  // The last chance to read the token: the table holds only its fingerprint.
  return token;
}

std::string Accounts::OpenSession(std::string_view token, const std::string& current) {
  std::string tokenHash = Fingerprint(token);
  AccountId account = OwnerOf(_database.Row("SELECT * FROM tokens WHERE hash = ?", {tokenHash}));
  // Done even when the session is kept below, so each start of the app counts as a login.
  _database.Run("UPDATE accounts SET login_at = datetime() WHERE id = ?", {account});

  // A starting app has other requests under way with the session of its last run.
  Json kept = _database.Row("SELECT 1 FROM sessions WHERE hash = ? AND token = ?",
                            {Fingerprint(current), tokenHash});
  // Kept only if it belongs to this same token. A session of another token is closed and replaced.
  if (!kept.IsNull()) return current;

  CloseSession(current);
  std::string session = NewSecret();
  _database.Run("INSERT INTO sessions VALUES (?, ?)", {Fingerprint(session), tokenHash});
  return session;
}

void Accounts::CloseSession(std::string_view session) {
  _database.Run("DELETE FROM sessions WHERE hash = ?", {Fingerprint(session)});
}

AccountId Accounts::OfSession(std::string_view session) {
  // The join drops a session whose token has been withdrawn, which then reads as no session at
  // all.
  return OwnerOf(_database.Row(
      "SELECT account FROM sessions JOIN tokens ON tokens.hash = token WHERE sessions.hash = ?",
      {Fingerprint(session)}));
}

void Accounts::WithdrawTokens(AccountId account, std::string_view keptSession) {
  _database.Run(
      "DELETE FROM tokens WHERE account = ?"
      " AND hash NOT IN (SELECT token FROM sessions WHERE sessions.hash = ?)",
      {account, Fingerprint(keptSession)});
}

void Accounts::SetEmail(AccountId account, std::string_view email) {
  // Lowered before the check, because `IsEmail` compares with the anonymous domain in lower case.
  std::string address = engine::ToLower(email);
  if (!IsEmail(address)) throw refusals::InvalidEmail;
  if (IsTaken(address)) throw refusals::AddressTaken;
  _database.Run(
      "UPDATE accounts SET email = ?, verified = 0, email_at = datetime(), updated_at = datetime()"
      " WHERE id = ?",
      {address, account});
  // Links mailed to the old address must not confirm the new one. A new link therefore has to be
  // mailed after this call.
  _database.Run("DELETE FROM links WHERE account = ?", {account});
}

void Accounts::SetPassword(AccountId account, std::string_view password) {
  // Counts characters, not bytes: "äöü" takes six bytes in UTF-8 but is only three characters, and
  // is refused.
  if (engine::DecodeUtf8(password).size() < ShortestPassword) throw refusals::ShortPassword;
  _database.Run("UPDATE accounts SET password_hash = ?, updated_at = datetime() WHERE id = ?",
                {HashPassword(password), account});
  // Restore links end with the password that they were meant to replace; a pending confirmation
  // stays valid.
  _database.Run("DELETE FROM links WHERE account = ? AND purpose = ?", {account, RestoreLink.path});
}

void Accounts::CheckPassword(AccountId account, std::string_view password) {
  Json row = _database.Row("SELECT password_hash FROM accounts WHERE id = ?", {account});
  if (!MatchesPassword(password, row["password_hash"].Or(""))) throw refusals::IncorrectPassword;
}

void Accounts::Mail(AccountId account, const MailedLink& link) {
  std::string code = NewSecret();
  _database.Run("REPLACE INTO links VALUES (?, ?, ?, datetime('now', ?))",
                {Fingerprint(code), account, link.path, link.lifetime});
  // `value()` throws when the account has no address, so callers set one first.
  _outbox.Write(account, Email(account).value(), link.subject,
                fmt::format("{}\n\n{}{}?code={}\n\nIf you did not ask for this, do nothing.",
                            link.invitation, _address, link.path, code));
}

AccountId Accounts::Redeem(const MailedLink& link, std::string_view code) {
  // Finding and deleting are one statement, so a second use finds no row. The purpose must match
  // as well: a confirmation code, valid for a week, cannot be used to set a password.
  Json row = _database.Row(
      "DELETE FROM links WHERE hash = ? AND purpose = ? AND expires_at > datetime()"
      " RETURNING account",
      {Fingerprint(code), link.path});
  if (row.IsNull()) throw refusals::DeadLink;
  // The code was sent to the account's address, so a restore link proves it just as a confirmation
  // does.
  _database.Run("UPDATE accounts SET verified = 1 WHERE id = ?", {row["account"]});
  return row["account"].AsInt64();
}

}  // namespace service
