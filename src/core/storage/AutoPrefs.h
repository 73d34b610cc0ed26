// Named values in one enciphered file, which is rewritten at every change.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/storage/CryptographyUtils.h"
#include "engine/Engine.h"
#include "formats/Value.h"

// Describes a field that is a preference. The store itself goes by names alone.
struct PrefAttribute {
  const std::string Alias;
  const bool Save;
};

class AutoPrefsInjector {
 public:
  // A file that cannot be read is logged, and the store starts empty.
  explicit AutoPrefsInjector(CryptographyUtils::Password password);

  // Null when there is none.
  formats::Value GetSavedData(std::string_view fieldId) const { return _savedPrefs[fieldId]; }
  void SavePrefData(std::string_view fieldId, formats::Value value);

  // Writes while the file fits with a megabyte to spare. Otherwise it only warns, and the values
  // wait in memory for the next write. Throws `IoError` when the write fails.
  void SaveData() const;
  void Dispose() const { SaveData(); }

 private:
  CryptographyUtils::Password _password;
  formats::Hashtable _savedPrefs;
};

// The games' way to the store. The start scene holds one, and gives it its password and salt.
class AutoPrefsProxy : public Component {
 public:
  static inline Ref<AutoPrefsProxy> Instance;

  // The type's zero for an unknown name; throws `CastError` for a value of another kind.
  template <formats::Storable T>
  T GetPrefData(std::string_view prefName) const {
    return _autoPrefs.value().GetSavedData(prefName).OrZero<T>();
  }
  void SavePrefData(std::string_view prefName, formats::Value value) {
    _autoPrefs.value().SavePrefData(prefName, std::move(value));
  }

  void CheckData() override;

 private:
  void OnCreate() override;
  void OnPause(bool paused) override;

  // Changing either makes the files that exist unreadable.
  std::string _password, _salt;
  std::optional<AutoPrefsInjector> _autoPrefs;

  ENGINE_COMPONENT(AutoPrefsProxy, Component, Fields(_password, _salt));
};
