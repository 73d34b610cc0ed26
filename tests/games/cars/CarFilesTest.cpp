/*
 * Checks that a car written to disk comes back equal, or not at all when its file or its key can't
 * be relied on. Each car has a file of its own, named after its key, in one folder under the data
 * folder. The tests save and read through the manager that the fixture loads, but write the file
 * directly where they need bytes that saving a good car would not give.
 */
#include "games/cars/files/CarFiles.h"

#include <filesystem>

#include "engine/base/Errors.h"
#include "engine/device/Device.h"
#include "support/EngineTest.h"

namespace {

using namespace Cars;
namespace fs = std::filesystem;

class CarFilesTest : public EngineTest {
 protected:
  CarFilesTest() {
    LoadYaml("- {name: Files, components: [AppFilesManager]}");
    folder = Device::DataFolder() / "Cars2";
  }

  // The zero and the 255 inside the texture bytes must survive the trip, so the data can't be
  // handled as text that ends at a zero.
  static CarModel Painted() {
    CarModel car;
    car.key = "CarTuk";
    car.mainTextureRawData = {1, 2, 3, 0, 255};
    car.firstLoadTextureRawData = {9, 8};
    car.frontWheelKey = "big";
    car.rearWheelKey = "small";
    car.upgrades = {{"box", "roof", {1.5f, -2, 7}}, {"ballon", "Ballon", {0, 3.25f, 0}}};
    return car;
  }

  static AppFilesManager& Files() { return Get<AppFilesManager>("Files"); }
  Path folder;
};

TEST_F(CarFilesTest, ACarComesBackAsItWasKeptAndReplacesItsOldFileWhole) {
  EXPECT_TRUE(fs::is_directory(folder));
  EXPECT_TRUE(fs::is_empty(folder));
  CarModel car = Painted();
  ASSERT_TRUE(Files().SaveCar(car));
  EXPECT_TRUE(fs::exists(folder / "CarTuk.velmocar"));
  EXPECT_EQ(Files().GetCar("CarTuk"), car);

  // A smaller car written over a larger one leaves nothing of the old one behind.
  CarModel plain;
  plain.key = "CarTuk";
  ASSERT_TRUE(Files().SaveCar(plain));
  EXPECT_EQ(Files().GetCar("CarTuk"), plain);

  Files().DeleteSavedCars();
  EXPECT_FALSE(Files().GetCar("CarTuk"));
  EXPECT_TRUE(fs::is_empty(folder));
}

TEST_F(CarFilesTest, ReadingAMissingCarMakesNoFile) {
  EXPECT_FALSE(Files().GetCar("CarRacer"));
  EXPECT_TRUE(fs::is_empty(folder));
}

TEST_F(CarFilesTest, ADamagedOrForeignFileIsNoCar) {
  engine::Bytes good = Binary::Encode(Painted());
  // Overwrites bytes in place and keeps the length, so `at` plus the number of bytes must stay
  // within `good`.
  auto with = [&](size_t at, std::initializer_list<uint8_t> bytes) {
    engine::Bytes out = good;
    std::copy(bytes.begin(), bytes.end(), out.begin() + static_cast<long>(at));
    return out;
  };
  engine::Bytes longer = good;
  longer.push_back(0);
  engine::Bytes nan = good;
  // Four 0xff bytes read as a float are NaN. The case counts on the encoding ending with the last
  // upgrade's position.
  std::fill(nan.end() - 4, nan.end(), 0xff);
  struct Case {
    const char* name;
    engine::Bytes bytes;
  };
  for (const Case& c : {
           Case{"empty", {}},
           Case{"cut short", engine::Bytes(good.begin(), good.end() - 1)},
           Case{"longer", longer},
           Case{"another magic", with(0, {'X'})},
           Case{"another version", with(4, {2})},
           // The key's length claims four gigabytes.
           Case{"huge key", with(8, {0xff, 0xff, 0xff, 0xff})},
           Case{"a position that is no number", nan},
       }) {
    SCOPED_TRACE(c.name);
    EXPECT_THROW(Binary::Decode(c.bytes), DecodeError);
    // Written under a valid name, so the refusal below comes from the content: the decoder throws,
    // while the manager answers with no car.
    ReplaceFile(folder / "CarTuk.velmocar", c.bytes);
    EXPECT_FALSE(Files().GetCar("CarTuk"));
  }
  // Nor does a file hold a car under another car's name.
  ReplaceFile(folder / "CarRacer.velmocar", good);
  // These bytes decode well, but the key inside them is CarTuk.
  EXPECT_FALSE(Files().GetCar("CarRacer"));
}

TEST_F(CarFilesTest, AKeyNamesAFileInTheCarFolderOnly) {
  for (const char* key : {"", "../evil", "a/b", "..\\evil", "/tmp/evil"}) {
    SCOPED_TRACE(key);
    CarModel car = Painted();
    car.key = key;
    EXPECT_FALSE(Files().SaveCar(car));
    EXPECT_FALSE(Files().GetCar(key));
  }
  EXPECT_TRUE(fs::is_empty(folder));
  // From the car folder, "../evil" would land here, one level up, where the check for an empty
  // folder would miss it.
  EXPECT_FALSE(fs::exists(Device::DataFolder() / "evil.velmocar"));
}

}  // namespace
