#include "kit/gamebase/Files.h"

#include <algorithm>
#include <system_error>

#include "engine/device/Device.h"

namespace GameBase::PathEx {

std::string Path2Fs(std::string path) {
  std::ranges::replace(path, '\\', '/');
  return path;
}

std::string Path2Bs(std::string path) {
  std::ranges::replace(path, '/', '\\');
  return path;
}

std::string Combine(const std::string& first, const std::string& second) {
  std::string a = Path2Fs(first), b = Path2Fs(second);
  if (a.empty() || b.starts_with('/')) return b;
  if (b.empty()) return a;
  return a.ends_with('/') ? a + b : a + "/" + b;
}

std::string Combine(const std::string& first, const std::string& second, const std::string& third) {
  return Combine(Combine(first, second), third);
}

}  // namespace GameBase::PathEx

namespace GameBase::FileEx {

namespace {

std::optional<std::string> ShippedFile(const std::string& name) {
  if (name.empty() || !Assets::Exists<FileAsset>(name)) return std::nullopt;
  try {
    return std::string(AsText(Assets::Load<FileAsset>(name)->bytes));
  } catch (const std::exception& error) {
    Log::Warning("The file '{}' could not be read: {}", name, error.what());
    return std::nullopt;
  }
}

}  // namespace

std::optional<std::string> OpenRead(const std::string& path) {
  Path local = Device::DataFolder() / Path(PathEx::Path2Fs(path));
  std::error_code error;
  if (std::filesystem::is_regular_file(local, error)) {
    try {
      return ReadTextFile(local);
    } catch (const IoError& failure) {
      Log::Warning("{}", failure.what());
    }
  }
  std::string name = PathEx::Path2Fs(path);
  if (auto shipped = ShippedFile(name)) return shipped;
  Path resource = Path(name).parent_path() / Path(name).stem();
  return ShippedFile(resource.generic_string());
}

bool Write(const std::string& path, std::string_view content) {
  try {
    ReplaceFile(Path(PathEx::Path2Fs(path)), AsBytes(content));
    return true;
  } catch (const IoError& error) {
    Log::Warning("{}", error.what());
    return false;
  }
}

bool Copy(const std::string& sourcePath, const std::string& destinationPath) {
  std::optional<std::string> content = OpenRead(sourcePath);
  return content && Write(destinationPath, *content);
}

}  // namespace GameBase::FileEx
