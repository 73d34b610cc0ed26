#include "core/web/CachedLoaders.h"

#include "core/storage/DiskUtils.h"
#include "engine/device/Device.h"
#include "engine/net/Http.h"
#include "formats/BOR.h"

namespace VelmoCore::Utils::LocalLoaders {
namespace {

using formats::ArrayList;
using formats::Hashtable;
using formats::Value;

// As for the covers that the shelves download: a longer reply is refused and nothing is saved.
constexpr int64_t LargestCover = 8 << 20;

// Numbers pass through single precision, but for 32-bit integers.
Value ToTree(const Json& data) {
  if (data.IsBool()) return data.AsBool();
  if (data.IsInteger() && std::in_range<int32_t>(data.AsInt64())) return data.AsInt();
  if (data.IsNumber()) return data.AsFloat();
  if (data.IsText()) return data.AsText();
  if (data.IsList()) {
    ArrayList list;
    for (const Json& item : data.Items()) list.Add(ToTree(item));
    return list;
  }
  if (data.IsNull()) return {};
  Hashtable table;
  for (const auto& [name, member] : data.Members()) table.Set(name, ToTree(member));
  return table;
}

// Other writers store every number as a float, so whole ones are read as integers.
Json NumberOf(float number) {
  constexpr float Largest = 1e18f;
  bool whole = std::abs(number) < Largest && number == std::trunc(number);
  return whole ? Json(static_cast<int64_t>(number)) : Json(number);
}

Json FromTree(const Value& value) {
  Json data;
  if (value.Is<bool>()) return value.As<bool>();
  if (value.Is<int32_t>()) return value.As<int32_t>();
  if (value.Is<float>() || value.Is<double>()) return NumberOf(value.ToFloat());
  if (value.Is<std::string>()) return value.As<std::string>();
  if (value.Is<ArrayList>()) {
    data = Json::List{};
    for (const Value& item : value.As<ArrayList>()) data.Add(FromTree(item));
  } else if (value.Is<Hashtable>()) {
    data = Json::Map{};
    for (const auto& [key, member] : value.As<Hashtable>())
      data.Set(key.ToString(), FromTree(member));
  }
  return data;
}

bool IsInDataFolder(const Path& path) {
  Path root = Device::DataFolder();
  return PathInside(root, path.lexically_relative(root).native()).has_value();
}

}  // namespace

CacheJsonLoader::CacheJsonLoader(std::string directoryFolderName)
    : _directoryFolderName(std::move(directoryFolderName)), _dataPath(Device::DataFolder()) {
  CreateDirectory(_dataPath / "files");
}

void CacheJsonLoader::CreateDirectory(const Path& path) {
  // If this fails, so does the write that follows, which is logged.
  std::error_code ignored;
  std::filesystem::create_directories(path, ignored);
}

Path CacheJsonLoader::GetTemporaryCachePathByPlatform(const std::string& key) const {
  auto path = PathInside(_dataPath / _directoryFolderName, key + "_data.bor");
  if (!path) throw IoError(fmt::format("'{}' is no name for a cache file", key));
  CreateDirectory(_dataPath / _directoryFolderName);
  return *path;
}

std::optional<Json> CacheJsonLoader::Load(const std::string& key) const {
  Path path = GetTemporaryCachePathByPlatform(key);
  try {
    if (!exists(path)) return std::nullopt;
    Value tree = formats::BOR::Decode(ReadFile(path));
    return tree.Is<Hashtable>() ? FromTree(tree) : Json();
  } catch (const std::runtime_error& error) {
    Log::Warning("Ignoring the damaged cache file {}: {}", path.string(), error.what());
    return std::nullopt;
  }
}

void CacheJsonLoader::Save(const std::string& key, const Json& data) const {
  DiskUtils::WriteBytes(formats::BOR::Encode(data.IsMap() ? ToTree(data) : Value()),
                        GetTemporaryCachePathByPlatform(key));
}

Task<> TextureDownloader::StartLoadPack(std::vector<std::pair<Path, std::string>> imageProps) {
  for (const auto& [path, url] : imageProps) co_await LoadTexture(url, path);
}

Task<> TextureDownloader::LoadTexture(std::string urlToDownload, Path pathToSave) {
  if (!IsInDataFolder(pathToSave)) co_return SaveTexture({}, pathToSave);
  if (!co_await _internetChecker.CheckConnectionAsync()) co_return Log::Info("error network");
  if (std::error_code ignored; exists(pathToSave, ignored)) co_return;

  HttpResponse reply = co_await Http::Fetch({.url = urlToDownload, .sizeLimit = LargestCover});
  if (!reply.Ok()) SendError(fmt::format("url - {}\n error: {}", urlToDownload, reply.error));
  SaveTexture(reply.Ok() ? AsBytes(reply.body) : ByteView(), pathToSave);
}

void TextureDownloader::SaveTexture(ByteView data, const Path& path) {
  if (data.empty()) return SendError("cant save data texture to " + path.string());
  DiskUtils::WriteBytes(data, path);
}

}  // namespace VelmoCore::Utils::LocalLoaders

std::shared_ptr<Texture> VelmoCore::UtilsLocal::LocalLoad::LoadTextureFromCache::GetTextureByPath(
    const Path& path) {
  if (std::error_code ignored; !exists(path, ignored)) {
    Log::Warning("{}", path.empty() ? "empty load path" : path.string() + " - path doesn't exist");
    return nullptr;
  }
  Image picture({1, 1});
  try {
    picture = Image::Decode(ReadFile(path));
  } catch (const DecodeError&) {
    // The caller shows the blank one.
  }
  std::shared_ptr<Texture> texture = Texture::Create(picture);
  texture->SetName("LocalTexture");
  return texture;
}

Task<std::shared_ptr<Texture>> VelmoCore::Utils::LocalLoad::LoadTextureFromCache::GetTextureByPath(
    Path path) {
  if (path.empty()) co_return UtilsLocal::LocalLoad::LoadTextureFromCache::GetTextureByPath(path);
  co_return Texture::Create(co_await RunOnWorker([path] { return Image::Decode(ReadFile(path)); }));
}
