// The session tokens of the accounts that this device has entered. They are never logged.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "backend/account/keychain/KeychainDevices.h"

namespace VezodOdod::Ravo::User {

// Account ids with their tokens, in the order in which they were first stored.
using TokenMap = std::vector<std::pair<int64_t, std::string>>;

// Every change is stored at once.
class ITokenHolder {
 public:
  virtual ~ITokenHolder() = default;

  virtual const TokenMap& Tokens() const = 0;
  // The account in use; below 1 for none.
  virtual int64_t CurrentID() const = 0;
  // The first token that an older version of the app left behind, or empty.
  virtual std::string GetTokenFirst() const = 0;
  virtual void SetCurrentID(int64_t id) = 0;
  // That of the current account, or empty.
  virtual std::string GetToken() const = 0;
  virtual void SaveToken(int64_t id, const std::string& token) = 0;
  virtual void DeleteToken(int64_t id) = 0;
};

// Keeps the tokens in the keychain group that the maker's apps share, and the current id in this
// app's own. What cannot be read counts as absent.
class TokenHolder : public Owner, public ITokenHolder {
 public:
  TokenHolder(const KeychainConfig& shared, const KeychainConfig& local)
      : TokenHolder(OpenKeychain(shared), OpenKeychain(local), "") {}

  const TokenMap& Tokens() const override { return _tokens; }
  int64_t CurrentID() const override { return _currentID; }
  std::string GetTokenFirst() const override;
  void SetCurrentID(int64_t id) override;
  std::string GetToken() const override;
  void SaveToken(int64_t id, const std::string& token) override;
  void DeleteToken(int64_t id) override;

 protected:
  // With a prefix, keys and values take the form that `KeyValueStorage` gives them.
  TokenHolder(Keychain shared, Keychain local, std::string prefix);

 private:
  std::string Read(const Keychain& keychain, const std::string& key) const;
  void Write(const Keychain& keychain, const std::string& key, const std::string& text) const;
  void StoreTokens() const;

  Keychain _keychainSync, _keychainLocal;
  std::string _prefix;
  TokenMap _tokens;
  int64_t _currentID = 0;
};

// Uses no keychain group: all lies under `storagePrefix` among the app's own secrets.
class TokenHolderWithoutKeychain final : public TokenHolder {
 public:
  explicit TokenHolderWithoutKeychain(std::string storagePrefix);
};

}  // namespace VezodOdod::Ravo::User
