#include "core/storage/AutoPrefs.h"

#include "core/storage/DiskUtils.h"
#include "engine/device/Device.h"
#include "formats/BinMsg.h"

namespace {

constexpr std::string_view SavesDataFile = "SavedPrefsData.dat";
constexpr int64_t Kilo = 1024;
// The kilobytes that must stay free after a write. A file of a few hundred bytes is written on a
// nearly full disk too: what it holds, a finished picture, would otherwise be lost at the quit.
constexpr int64_t ReservedMemorySize = 1024;

Path FilePath() { return Device::DataFolder() / SavesDataFile; }

}  // namespace

AutoPrefsInjector::AutoPrefsInjector(CryptographyUtils::Password password)
    : _password(std::move(password)) {
  try {
    if (!exists(FilePath())) return;
    Bytes clear = CryptographyUtils::Decrypt(ReadFile(FilePath()), _password);
    _savedPrefs = formats::BinMsg::Decode(clear).Or(_savedPrefs);
  } catch (const std::runtime_error& error) {
    Log::Error("[AutoPrefs] Reseted {}\n{}", SavesDataFile, error.what());
  }
}

void AutoPrefsInjector::SavePrefData(std::string_view fieldId, formats::Value value) {
  _savedPrefs.Set(fieldId, std::move(value));
  SaveData();
}

void AutoPrefsInjector::SaveData() const {
  int64_t freeKilobytes = DiskUtils::CheckAvailableSpace() * Kilo;
  Bytes cipher = CryptographyUtils::Encrypt(formats::BinMsg::Encode(_savedPrefs), _password);
  if (ReservedMemorySize + std::ssize(cipher) / Kilo > freeKilobytes) {
    Log::Warning("[AutoPrefsInjector] Not enough space on the device. Free size: {}",
                 freeKilobytes);
    return;
  }
  ReplaceFile(FilePath(), cipher);
}

void AutoPrefsProxy::CheckData() {
  if (_password.empty() || _salt.empty()) {
    throw std::runtime_error("AutoPrefsProxy needs a password and a salt");
  }
}

void AutoPrefsProxy::OnCreate() {
  Instance = this;
  Object().KeepAcrossScenes();
  _autoPrefs.emplace(CryptographyUtils::Password{_password, _salt});
}

void AutoPrefsProxy::OnPause(bool paused) {
  if (paused) _autoPrefs->SaveData();
}
