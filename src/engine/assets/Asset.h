#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/describe/Describe.h"

namespace engine {

// Shared content: a sprite, a sound, a template. It is held by `std::shared_ptr`, and stays loaded
// for as long as anybody holds it. A derived class names its kind of pack entry:
//
//   static constexpr std::string_view Kind = "sprite";
class Asset {
 public:
  virtual ~Asset() = default;

  // "cloud", for the key "menu/art/cloud".
  const std::string& Name() const { return _name; }
  void SetName(std::string name) { _name = std::move(name); }
  // Empty for an asset that was made by code.
  const std::string& Key() const { return _key; }

 private:
  friend class Assets;

  std::string _name, _key;
};

// Base of assets that are described classes, written as `Name.asset.yaml` with a "type", or in
// place as the value of a field. All who name the same file share one mutable instance.
class ConfigAsset : public Asset, public Owner {
 public:
  static constexpr std::string_view Kind = "asset";

  // Called once its fields have been read.
  virtual void OnLoaded() {}

  // The templates that its fields refer to.
  std::vector<std::shared_ptr<Asset>> dependencies;
};

// The key of an asset that is loaded later, perhaps from a pack that has yet to be downloaded.
// Like any name in data, it is checked when the packs are built.
template <class T>
struct AssetKey {
  std::string key;

  explicit operator bool() const { return !key.empty(); }
  bool operator==(const AssetKey&) const = default;
};

template <class T>
struct Codec<AssetKey<T>> : PlainCodec<AssetKey<T>> {
  static void Read(AssetKey<T>& value, const Json& data, DataReader& reader) {
    value.key = data.IsNull() ? "" : reader.ResolveKey(data, T::Kind);
  }
  static Json Write(const AssetKey<T>& value) { return value.key; }
};

// An asset by name, or a configuration asset in place. `T` may be an interface of the latter.
template <class T>
struct Codec<std::shared_ptr<T>> : PlainCodec<std::shared_ptr<T>> {
  static void Read(std::shared_ptr<T>& value, const Json& data, DataReader& reader) {
    value = nullptr;
    if (data.IsMap()) {
      value = detail::Downcast<T>(detail::ReadPolymorphic(data, typeid(T), reader), data);
      if (auto* config = dynamic_cast<const ConfigAsset*>(value.get())) {
        const_cast<ConfigAsset*>(config)->OnLoaded();
      }
    } else if (!data.IsNull()) {
      std::shared_ptr<Asset> asset = reader.LoadAsset(data, KindOf());
      value = std::dynamic_pointer_cast<T>(asset);
      if (const Asset& found = *asset; !value)
        detail::FailWrongType(data, typeid(found), typeid(T));
    }
  }

 private:
  static std::string_view KindOf() {
    if constexpr (std::is_base_of_v<Asset, T>) {
      return T::Kind;
    } else {
      return ConfigAsset::Kind;
    }
  }
};

}  // namespace engine
