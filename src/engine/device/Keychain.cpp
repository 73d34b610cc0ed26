/*
 * Keeps the secrets of all groups as one encoded map, either in a single entry of the secret
 * service or in a file in the data folder. A `Keychain` holds only a prefix for its names; all of
 * them work on the one `vault`, which is opened on first use. A change is made on a copy of the
 * map, and `Vault::Replace` tries to save that copy before it takes the old map's place.
 */
#include "engine/device/Keychain.h"

#include <libsecret/secret.h>

#include "engine/base/Strings.h"
#include "engine/device/StoredMap.h"
#include "engine/scene/Application.h"
#include "engine/tasks/Phase.h"

namespace engine {
namespace {

constexpr const char* Attribute = "application";
// Lookup and store both pass the launch's identifier as the one attribute. It must be the same in
// both, or a stored secret would not be found again.
const SecretSchema Schema{
    "com.zolt.Keychain", SECRET_SCHEMA_NONE, {{Attribute, SECRET_SCHEMA_ATTRIBUTE_STRING}}};

void ThrowIfSet(GError* error) {
  if (!error) return;
  // Owns the error before the throw, so that it is freed after its message has gone into the
  // exception.
  std::unique_ptr<GError, decltype(&g_error_free)> owned(error, g_error_free);
  throw IoError(fmt::format("The secret service failed: {}", error->message));
}

StoredMap ReadFromService() {
  GError* error = nullptr;
  std::unique_ptr<char, decltype(&secret_password_free)> secret(
      secret_password_lookup_sync(&Schema, nullptr, &error, Attribute,
                                  Application::Launch().identifier.c_str(), nullptr),
      secret_password_free);
  ThrowIfSet(error);
  // Null without an error means that nothing has been stored yet. That is an empty map, and the
  // service stays in use.
  return secret ? DecodeStoredMap(secret.get()) : StoredMap();
}

void WriteToService(const std::string& text) {
  const LaunchInfo& launch = Application::Launch();
  GError* error = nullptr;
  bool stored = secret_password_store_sync(&Schema, SECRET_COLLECTION_DEFAULT,
                                           launch.productName.c_str(), text.c_str(), nullptr,
                                           &error, Attribute, launch.identifier.c_str(), nullptr);
  ThrowIfSet(error);
  if (!stored) throw IoError("The secret service did not store the keychain");
}

// All groups are one secret, so the service is asked once in a run.
class Vault {
 public:
  Vault() {
    // Once there is a file it stays in use, lest the device change its identity back and forth.
    std::error_code ignored;
    if (Application::Launch().ownsDataFolder || std::filesystem::exists(_file, ignored)) {
      _entries = ReadStoredMap(_file);
      return;
    }
    try {
      _entries = ReadFromService();
      // Reached only when the read did not throw. Otherwise this stays false, and `Replace` goes
      // straight to the file.
      _inService = true;
    } catch (const std::runtime_error&) {
      Log::Info("No secret service answers; the keychain is kept in {}", _file.string());
    }
  }

  const StoredMap& Entries() const { return _entries; }

  void Replace(StoredMap entries) {
    // Setting the value that is already held, or deleting a missing one, ends here without a
    // write.
    if (entries == _entries) return;
    std::string text = EncodeStoredMap(entries);
    try {
      if (_inService) WriteToService(text);
    } catch (const IoError& error) {
      Log::Warning("{}; the keychain is kept in {}", error.what(), _file.string());
      // The same call now goes on to write the file, with all entries and not just the changed
      // one. Once that file exists, the next run reads it and no longer asks the service.
      _inService = false;
    }
    // As the other stores do on a full or read-only disk, the change holds for this run, and the
    // next one writes them all again: a secret that is thrown away would only be made anew.
    if (!_inService) {
      try {
        ReplaceFile(_file, AsBytes(text), FileAccess::OwnerOnly);
      } catch (const IoError& error) {
        Log::Warning("The keychain was not saved, and holds its change for this run only. {}",
                     error.what());
      }
    }
    _entries = std::move(entries);
  }

 private:
  Path _file = Application::Launch().dataFolder / "keychain.json";
  bool _inService = false;
  StoredMap _entries;
};

std::optional<Vault> vault;
// Nothing is left to write here, since `Replace` tries to save before it returns.
const FrameStep forget(Phase::Shutdown, [] { vault.reset(); });

Vault& Open() { return vault ? *vault : vault.emplace(); }

}  // namespace

// Service "mail" and group "team" without sync give the prefix "mail/team/local/", so the key
// "token" is held as "mail/team/local/token".
Keychain::Keychain(std::string_view service, std::string_view appGroup, bool isSync)
    : _group(fmt::format("{}/{}/{}/", PercentEncode(service), PercentEncode(appGroup),
                         isSync ? "sync" : "local")) {}

std::string Keychain::GetValue(std::string_view key) const {
  const StoredMap& entries = Open().Entries();
  auto found = entries.find(EntryName(key));
  // An entry that is not a text reads as if it were missing.
  return found != entries.end() && found->second.IsText() ? found->second.AsText() : "";
}

void Keychain::SetValue(std::string_view key, std::string value) const {
  // Copied, since `Replace` compares the new map with the one still held to see whether anything
  // changed.
  StoredMap entries = Open().Entries();
  entries[EntryName(key)] = std::move(value);
  Open().Replace(std::move(entries));
}

void Keychain::DeleteValue(std::string_view key) const {
  StoredMap entries = Open().Entries();
  entries.erase(EntryName(key));
  Open().Replace(std::move(entries));
}

}  // namespace engine
