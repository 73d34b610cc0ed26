#include "backend/account/keychain/TokenHolder.h"

#include <algorithm>

#include "backend/requests/AppSecrets.h"

namespace VezodOdod::Ravo::User {
namespace {

constexpr const char* TokensKey = "velmo_token_second1";
constexpr const char* CurrentIdKey = "velmo_token_id";
constexpr const char* OlderTokensKey = "velmo_token1";

// The error does not quote the text, which in a damaged store could be a token.
int64_t ParseId(std::string_view text) {
  std::optional<int64_t> id = ParseNumber<int64_t>(text);
  if (!id) throw DecodeError("An account id is not a number");
  return *id;
}

TokenMap ParseTokens(const std::string& text) {
  if (text.empty()) return {};
  Json map = Json::Parse(text);
  if (!map.IsMap() && !map.IsNull()) throw DecodeError("The tokens are not a map");
  TokenMap tokens;
  for (const auto& [id, token] : map.Members()) tokens.emplace_back(ParseId(id), token.Or(""));
  return tokens;
}

auto Find(auto& tokens, int64_t id) {
  return std::ranges::find(tokens, id, &TokenMap::value_type::first);
}

bool CheckId(int64_t id) {
  if (id == -1) Log::Error("Wrong user id for token");
  return id != -1;
}

}  // namespace

TokenHolder::TokenHolder(Keychain shared, Keychain local, std::string prefix)
    : _keychainSync(std::move(shared)),
      _keychainLocal(std::move(local)),
      _prefix(std::move(prefix)) {
  try {
    _tokens = ParseTokens(Read(_keychainSync, TokensKey));
    if (std::string id = Read(_keychainLocal, CurrentIdKey); !id.empty()) _currentID = ParseId(id);
  } catch (const DecodeError& error) {
    Log::Warning("[TokenHolder] {}", error.what());
  }
  std::string ids;
  for (const auto& [id, token] : _tokens) ids += fmt::format("\n{}", id);
  Log::Info("[TokenHolder] Stored accounts:{}", ids);
}

std::string TokenHolder::GetTokenFirst() const try {
  TokenMap older = ParseTokens(Read(_keychainSync, OlderTokensKey));
  return older.empty() ? "" : older.front().second;
} catch (const DecodeError& error) {
  Log::Info("[TokenHolder] {}", error.what());
  return "";
}

void TokenHolder::SetCurrentID(int64_t id) {
  _currentID = id;
  Write(_keychainLocal, CurrentIdKey, std::to_string(id));
}

std::string TokenHolder::GetToken() const {
  if (_currentID < 1) {
    Log::Info("[TokenHolder] Device without account id");
    return "";
  }
  Log::Info("[TokenHolder] Current device account id: {}", _currentID);
  auto found = Find(_tokens, _currentID);
  return found == _tokens.end() ? "" : found->second;
}

void TokenHolder::SaveToken(int64_t id, const std::string& token) {
  if (!CheckId(id)) return;
  if (auto found = Find(_tokens, id); found != _tokens.end()) {
    found->second = token;
  } else {
    _tokens.emplace_back(id, token);
  }
  StoreTokens();
}

void TokenHolder::DeleteToken(int64_t id) {
  if (!CheckId(id)) return;
  std::erase_if(_tokens, [id](const auto& entry) { return entry.first == id; });
  StoreTokens();
}

std::string TokenHolder::Read(const Keychain& keychain, const std::string& key) const {
  if (_prefix.empty()) return keychain.GetValue(key);
  std::string json = keychain.GetValue(_prefix + "." + key);
  return json.empty() ? "" : FromJson<std::string>(Json::Parse(json));
}

void TokenHolder::Write(const Keychain& keychain, const std::string& key,
                        const std::string& text) const {
  if (_prefix.empty()) return keychain.SetValue(key, text);
  keychain.SetValue(_prefix + "." + key, Json(text).Dump());
}

void TokenHolder::StoreTokens() const {
  Json map = Json::Map{};
  for (const auto& [id, token] : _tokens) map.Set(std::to_string(id), token);
  Write(_keychainSync, TokensKey, map.Dump());
}

TokenHolderWithoutKeychain::TokenHolderWithoutKeychain(std::string storagePrefix)
    : TokenHolder(AppSecrets(), AppSecrets(), std::move(storagePrefix)) {}

}  // namespace VezodOdod::Ravo::User
