/*
 * Turns a car into one flat run of bytes and back, and keeps such files in the app's car folder.
 * Encode and Decode walk the fields in the same order, so neither can change without the other.
 * SerializeCar and DeSerializeCar both find the file through CarFilePath, and turn a refused key
 * or a failed read or write into false or an empty result with a log line where something went
 * wrong. AppFilesManager adds only the folder to these calls, and its OnCreate must have run
 * first, because it sets the data path they build on.
 */
#include "games/cars/files/CarFiles.h"

#include <cmath>
#include <filesystem>

#include "engine/base/Errors.h"
#include "engine/device/Device.h"

namespace Cars {

namespace {

constexpr std::string_view Magic = "ZCAR";
// Decode accepts this number alone, so a change in the order or kind of fields needs a new one,
// and cars saved under the old number are then refused.
constexpr uint32_t Version = 1;
constexpr std::string_view Extension = ".velmocar";

// The length goes first as four bytes, so a three-letter key takes 4 + 3 = 7 bytes and an empty
// block is just a zero length.
void AppendBlock(engine::Bytes& out, engine::ByteView block) {
  engine::AppendNumber<uint32_t>(out, static_cast<uint32_t>(block.size()));
  engine::Append(out, block);
}

void AppendText(engine::Bytes& out, const std::string& text) {
  AppendBlock(out, engine::AsBytes(text));
}

// The length comes from the file, so it is held against the limit before a single byte of the
// block is taken. TakeText and TakeTexture then copy the bytes into storage of the car's own.
engine::ByteView TakeBlock(engine::ByteReader& in, size_t limit) {
  auto length = in.Read<uint32_t>();
  if (length > limit) throw DecodeError("A car file holds a field longer than allowed");
  return in.Take(length);
}

std::string TakeText(engine::ByteReader& in) {
  auto bytes = TakeBlock(in, Binary::MaxTextLength);
  return std::string(engine::AsText(bytes));
}

engine::Bytes TakeTexture(engine::ByteReader& in) {
  auto bytes = TakeBlock(in, Binary::MaxTextureBytes);
  return {bytes.begin(), bytes.end()};
}

// Any four bytes read as some float, infinity and NaN included, so those two have to be turned
// away here before they become a position.
float TakeCoordinate(engine::ByteReader& in) {
  auto value = in.Read<float>();
  if (!std::isfinite(value)) throw DecodeError("A car file holds a position that is no number");
  return value;
}

}  // namespace

engine::Bytes Binary::Encode(const CarModel& carModel) {
  engine::Bytes out;
  engine::Append(out, engine::AsBytes(Magic));
  engine::AppendNumber<uint32_t>(out, Version);
  AppendText(out, carModel.key);
  AppendBlock(out, carModel.mainTextureRawData);
  AppendBlock(out, carModel.firstLoadTextureRawData);
  // Front to rear, as Decode reads them. All four are plain texts, so a swapped order would still
  // decode without an error and give the wheels each other's keys.
  for (const std::string* wheel : {&carModel.frontWheelKey, &carModel.middleFrontWheelKey,
                                   &carModel.middleRearWheelKey, &carModel.rearWheelKey}) {
    AppendText(out, *wheel);
  }
  engine::AppendNumber<uint32_t>(out, static_cast<uint32_t>(carModel.upgrades.size()));
  for (const UpgradeModel& upgrade : carModel.upgrades) {
    AppendText(out, upgrade.key);
    AppendText(out, upgrade.type);
    for (float value : {upgrade.position.x, upgrade.position.y, upgrade.position.z}) {
      engine::AppendNumber<float>(out, value);
    }
  }
  return out;
}

CarModel Binary::Decode(engine::ByteView bytes) {
  engine::ByteReader in(bytes);
  if (engine::AsText(in.Take(Magic.size())) != Magic) throw DecodeError("Not a car file");
  if (in.Read<uint32_t>() != Version) throw DecodeError("A car file of another version");
  CarModel car;
  car.key = TakeText(in);
  car.mainTextureRawData = TakeTexture(in);
  car.firstLoadTextureRawData = TakeTexture(in);
  car.frontWheelKey = TakeText(in);
  car.middleFrontWheelKey = TakeText(in);
  car.middleRearWheelKey = TakeText(in);
  car.rearWheelKey = TakeText(in);
  auto count = in.Read<uint32_t>();
  if (count > MaxUpgrades) throw DecodeError("A car file holds too many upgrades");
  // Each upgrade takes at least its two lengths and its three coordinates.
  in.Require(count, 2 * sizeof(uint32_t) + 3 * sizeof(float));
  // Room is made only after both checks, since the count comes from the file. At 8 + 12 = 20 bytes
  // an upgrade, a count of 256 must have 5120 bytes behind it, and 257 is refused outright.
  car.upgrades.resize(count);
  for (UpgradeModel& upgrade : car.upgrades) {
    upgrade.key = TakeText(in);
    upgrade.type = TakeText(in);
    upgrade.position.x = TakeCoordinate(in);
    upgrade.position.y = TakeCoordinate(in);
    upgrade.position.z = TakeCoordinate(in);
  }
  if (!in.AtEnd()) throw DecodeError("A car file goes on past its car");
  return car;
}

std::optional<engine::Path> Binary::CarFilePath(const std::string& carKey,
                                                const engine::Path& folder) {
  // The length limit is the one TakeText applies, so a key too long to be read back gets no file
  // in the first place. The key "red" gives "red.velmocar".
  if (carKey.empty() || carKey.size() > MaxTextLength) return std::nullopt;
  // One plain name: no folder of its own, nothing outside `folder`.
  if (carKey.find_first_of("/\\") != std::string::npos) return std::nullopt;
  return engine::PathInside(folder, carKey + std::string(Extension));
}

bool Binary::SerializeCar(const CarModel& carModel, const engine::Path& folder) {
  auto path = CarFilePath(carModel.key, folder);
  if (!path) {
    Log::Warning("A car with the key '{}' cannot be kept", carModel.key);
    return false;
  }
  // Only IoError becomes false; any other exception goes on to the caller.
  try {
    engine::ReplaceFile(*path, Encode(carModel));
    return true;
  } catch (const IoError& error) {
    Log::Warning("The car '{}' could not be kept: {}", carModel.key, error.what());
    return false;
  }
}

std::optional<CarModel> Binary::DeSerializeCar(const std::string& carKey,
                                               const engine::Path& folder) {
  auto path = CarFilePath(carKey, folder);
  std::error_code error;
  // A missing file is an ordinary answer and is not logged, unlike a file that is there but cannot
  // be used. The error argument keeps the check itself from throwing.
  if (!path || !std::filesystem::is_regular_file(*path, error)) return std::nullopt;
  try {
    auto bytes = engine::ReadFile(*path);
    // A file may hold a car only under its own key.
    if (CarModel car = Decode(bytes); car.key == carKey) return car;
    Log::Warning("The car file '{}' holds another car", path->string());
  } catch (const DecodeError& failure) {
    Log::Warning("The car file '{}' is damaged: {}", path->string(), failure.what());
  } catch (const IoError& failure) {
    Log::Warning("The car file '{}' cannot be read: {}", path->string(), failure.what());
  }
  return std::nullopt;
}

void AppFilesManager::OnCreate() {
  if (!instance) instance = this;
  _dataPath = engine::Device::DataFolder();
  for (const std::string& folder : _folders) {
    auto path = engine::PathInside(_dataPath, folder);
    std::error_code error;
    // create_directories also returns false when the folder is already there, so only the error
    // tells a failure from that. One folder failing does not stop the next from being tried.
    if (path && !std::filesystem::create_directories(*path, error) && error) {
      Log::Warning("The folder '{}' cannot be made: {}", path->string(), error.message());
    }
  }
}

void AppFilesManager::OnDestroy() {
  if (instance && &*instance == this) instance = {};
}

engine::Path AppFilesManager::GetFolderPath(std::string_view folder) const {
  return _dataPath / folder;
}

std::optional<CarModel> AppFilesManager::GetCar(const std::string& carKey) const {
  return Binary::DeSerializeCar(carKey, GetFolderPath(CarsFolder));
}

bool AppFilesManager::SaveCar(const CarModel& carModel) const {
  return Binary::SerializeCar(carModel, GetFolderPath(CarsFolder));
}

void AppFilesManager::DeleteSavedCars() const {
  std::error_code error;
  // When the folder cannot be opened, the error argument makes the loop run over nothing instead
  // of throwing. A file that cannot be removed is passed over.
  for (const auto& entry : std::filesystem::directory_iterator(GetFolderPath(CarsFolder), error)) {
    // A link goes, never what it points at; folders stay.
    if (entry.is_symlink(error) || entry.is_regular_file(error)) {
      std::filesystem::remove(entry.path(), error);
    }
  }
}

}  // namespace Cars
