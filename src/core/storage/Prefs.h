#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/Engine.h"
#include "formats/Value.h"

// Named preferences, a file for each store. Nothing is saved until an owner says so.
//
//   std::shared_ptr<Prefs::Data> _prefs = Prefs::Load("user-prefs-rates");
//   _prefs->Set("shown", _prefs->Get("shown", 0) + 1);
//   _prefs->Save();
class Prefs {
 public:
  using Value = formats::Value;
  using Hashtable = formats::Hashtable;

  // An open store. The reads are those of `Hashtable`: kinds are exact.
  class Data {
   public:
    Value operator[](std::string_view key) const { return _data[key]; }
    // The type's zero for an absent key; throws `CastError` for a value of another kind.
    template <formats::Storable T>
    T Get(std::string_view key) const {
      return _data.Get<T>(key);
    }
    template <formats::Storable T>
    T Get(std::string_view key, T defaultValue) const {
      return _data.Get<T>(key, std::move(defaultValue));
    }
    std::string Get(std::string_view key, const char* defaultValue) const {
      return _data.Get(key, defaultValue);
    }
    bool HasKey(std::string_view key) const { return _data.ContainsKey(key); }

    void Set(std::string_view key, Value value);
    void DeleteKey(std::string_view key);
    void DeleteAll();

    // The live table, not a copy. Changes made through it do not count as changes to save.
    Hashtable GetData() const { return _data; }
    void SetData(Hashtable table);
    auto begin() const { return _data.begin(); }
    auto end() const { return _data.end(); }

    // Rewrites the file if anything has changed. A failure is logged, and the next save tries
    // again.
    void Save();

   private:
    friend class Prefs;
    Data(std::string id, bool temporary);

    std::string _id;
    bool _temporary;
    Hashtable _data;
    bool _dirty = false;
    size_t _initialSize = 256;
  };

  // All who hold a store share one copy, so that no save undoes another's. A file that is missing
  // or damaged gives an empty store; one with an empty id has no file. A temporary store lies in
  // the cache folder.
  static std::shared_ptr<Data> Load(std::string_view id, bool temporary = false);

  // The same store, kept open until the app ends.
  static Data& ForTheRun(std::string_view id);

  // These work on the file alone, whatever copy is open. `Load` throws `DecodeError`.
  template <formats::Storable T>
  static T Load(std::string_view id, bool temporary = false) {
    return ReadRoot(id, temporary).OrZero<T>();
  }
  static void Save(std::string_view id, const Value& o, bool temporary = false);
  static void Remove(std::string_view id, bool temporary = false);
  static Path GetPath(std::string_view id, bool temporary = false);

  // Shortcuts to the store "defaults".
  static Value Get(std::string_view key) { return Defaults()[key]; }
  template <formats::Storable T>
  static T Get(std::string_view key) {
    return Defaults().Get<T>(key);
  }
  template <formats::Storable T>
  static T Get(std::string_view key, T defaultValue) {
    return Defaults().Get<T>(key, std::move(defaultValue));
  }
  static std::string Get(std::string_view key, const char* defaultValue) {
    return Defaults().Get(key, defaultValue);
  }
  static bool HasKey(std::string_view key) { return Defaults().HasKey(key); }
  static void Set(std::string_view key, Value value) { Defaults().Set(key, std::move(value)); }
  static void DeleteKey(std::string_view key) { Defaults().DeleteKey(key); }
  static void DeleteAll() { Defaults().DeleteAll(); }
  static void Save(bool force = false);

 private:
  static Data& Defaults();
  static Value ReadRoot(std::string_view id, bool temporary);
};

// Marks a text field as holding the name of a scene, for tools that offer the scenes to pick from.
// It has no state and changes nothing.
struct SceneSelectorAttribute {};
