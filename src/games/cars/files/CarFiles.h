// A car kept on the device: its key, its paint, its wheels and its upgrades. A car file lies in the
// folder "Cars2" of the app's data folder, named by the car's key and ".velmocar". A file is read
// as data from outside: only the listed fields, every length checked, and a file that is not
// exactly a car is refused.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/base/data/Bytes.h"
#include "engine/base/io/Files.h"
#include "games/cars/car/CarView.h"

namespace Cars {

struct CarModel {
  std::string key;
  engine::Bytes mainTextureRawData, firstLoadTextureRawData;
  std::string frontWheelKey, middleFrontWheelKey, middleRearWheelKey, rearWheelKey;
  std::vector<UpgradeModel> upgrades;

  bool operator==(const CarModel&) const = default;
};

namespace Binary {

// The largest key, picture and upgrade list a car file may hold.
inline constexpr size_t MaxTextLength = 256;
inline constexpr size_t MaxTextureBytes = size_t{64} << 20;
inline constexpr size_t MaxUpgrades = 256;

engine::Bytes Encode(const CarModel& carModel);
// Throws `DecodeError` when the bytes are not exactly one car.
CarModel Decode(engine::ByteView bytes);

// Replaces the whole file of the car's key in `folder`. False when the key cannot name a file
// there, or the file cannot be written.
bool SerializeCar(const CarModel& carModel, const engine::Path& folder);
// The car of that key in `folder`; none when there is no such file or it holds no car. Makes
// nothing.
std::optional<CarModel> DeSerializeCar(const std::string& carKey, const engine::Path& folder);
// Where the car of that key lies in `folder`; none when the key is not a plain file name.
std::optional<engine::Path> CarFilePath(const std::string& carKey, const engine::Path& folder);

}  // namespace Binary

// Makes the app's own folders for car files when it is created, and reads and writes cars there.
class AppFilesManager : public Component {
 public:
  static inline Ref<AppFilesManager> instance;
  static constexpr std::string_view CarsFolder = "Cars2";

  engine::Path GetFolderPath(std::string_view folder) const;
  std::optional<CarModel> GetCar(const std::string& carKey) const;
  bool SaveCar(const CarModel& carModel) const;
  // Deletes every file directly in the car folder.
  void DeleteSavedCars() const;

 private:
  void OnCreate() override;
  void OnDestroy() override;

  engine::Path _dataPath;
  std::vector<std::string> _folders{std::string(CarsFolder)};

  ENGINE_COMPONENT(AppFilesManager, Component, Fields(_folders));
};

}  // namespace Cars
