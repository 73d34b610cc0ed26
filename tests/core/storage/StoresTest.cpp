/*
 * Covers four ways of keeping data: JSON under prefixed keys, one file per key with queued calls,
 * an enciphered preferences file, and an id held in nested folders. Most tests save, restart and
 * read again, so that the value comes from the device and not from memory. Broken or missing data
 * mostly gives an empty value and a log entry, while some mistakes of the caller are thrown.
 */
#include "core/storage/AutoPrefs.h"
#include "core/storage/FileStorage.h"
#include "core/storage/KeyValueStorage.h"
#include "core/storage/KeychainSupport.h"
#include "engine/device/Device.h"
#include "engine/device/KeyValueStore.h"
#include "support/EngineTest.h"

namespace Toys {

using testing::HasSubstr;
using testing::Not;
using testing::SizeIs;
namespace DeviceID = KeychainSupport::AndroidDeviceID;

struct Toy : Owner {
  int age = 0;
  ENGINE_TYPE(Toy, Owner, Fields(age));
};
// Adds no fields, so only the stored type name can tell it from a Toy after loading.
struct Drum : Toy {
  ENGINE_TYPE(Drum, Toy);
};
struct Chest {
  std::vector<std::unique_ptr<Toy>> toys;
  ENGINE_RECORD(Chest, Fields(toys));
};

struct StoresTest : EngineTest {
  // Starts a new run whose proxy opens the file left by the last one. The returned reference is
  // good only until the next Relaunch, which replaces the proxy.
  AutoPrefsProxy& Relaunch(std::string_view password = "open") {
    Restart();
    LoadYaml(fmt::format("[{{name: A, components: [AutoPrefsProxy: {{password: {}, salt: s}}]}}]",
                         password));
    return *AutoPrefsProxy::Instance;
  }

  Path folder = Device::DataFolder();
};

TEST_F(StoresTest, KeyValueStorageKeepsOneLineOfJsonUnderItsPrefix) {
  KeyValueStorage storage("sign_data");
  Chest chest;
  chest.toys.push_back(std::make_unique<Toy>());
  chest.toys.push_back(std::make_unique<Drum>());
  storage.Save("k", chest);
  Restart();
  // A Toy is what the list declares and is written plainly. The Drum differs from the declared
  // type and carries "$type", without which it would come back as a Toy.
  EXPECT_EQ(KeyValueStore::GetString("sign_data.k"),
            R"({"toys":[{"age":0},{"age":0,"$type":"Toys.Drum"}]})");
  EXPECT_TRUE(dynamic_cast<Drum*>(storage.Load<Chest>("k").toys.at(1).get()));

  // Saving null removes the key. A missing value then reads as an empty string but cannot be read
  // as an int, and a text of blanks counts as missing.
  storage.Save("k", nullptr);
  EXPECT_FALSE(KeyValueStore::Has("sign_data.k"));
  EXPECT_EQ(storage.Load<std::string>("k"), "");
  EXPECT_THROW(storage.Load<int>("k"), DecodeError);
  KeyValueStore::SetString("sign_data.k", "  ");
  EXPECT_FALSE(storage.IsExists("k"));
}

TEST_F(StoresTest, FileStorageWorksInTheOrderOfTheCallsAndOnlyLogsFailures) {
  FileStorage storage({"Zolt", folder});
  // These saves are not awaited. The load is queued behind them, so it sees 2 and not 1. A save
  // without a key goes under the type's name, Toys.Chest.
  storage.SaveAsync("score", 1);
  storage.SaveAsync(Chest{});
  storage.SaveAsync("score", 2);
  EXPECT_EQ(Await(storage.LoadAsync<int>("score")), 2);
  EXPECT_EQ(ReadTextFile(folder / "Zoltscore"), "2");
  EXPECT_TRUE(storage.IsExistsAsync("Toys.Chest").Result());

  // Each await returns in spite of the failures: a list read from a number comes back empty, and
  // the last load gives 0. Three errors are caught in all.
  EXPECT_EQ(Await(storage.LoadAsync<std::vector<int>>("score")).size(), 0u);
  Await(storage.SaveAsync("/../../out", 1));
  storage.SaveAsync("score", std::optional<int>());
  EXPECT_EQ(Await(storage.LoadAsync<int>("score")), 0);
  EXPECT_THAT(TakeCaughtErrors(), SizeIs(3));
}

TEST_F(StoresTest, AutoPrefsSurviveARestartEncipheredAndStartEmptyWhenUnreadable) {
  const Path file = folder / "SavedPrefsData.dat";
  Relaunch().SavePrefData("picture", 3);
  EXPECT_THAT(ReadTextFile(file), Not(HasSubstr("picture")));
  EXPECT_EQ(Relaunch().GetPrefData<int>("picture"), 3);
  EXPECT_THROW(Relaunch().GetPrefData<float>("picture"), formats::CastError);
  EXPECT_THAT(LogText(), Not(HasSubstr("Reseted")));

  // A wrong password does not throw; the prefs start empty and the reset is logged. The file is
  // still there afterwards to be cut to 5 bytes, which has the same outcome.
  EXPECT_EQ(Relaunch("wrong").GetPrefData<int>("picture"), 0);
  EXPECT_THAT(LogText(), HasSubstr("[AutoPrefs] Reseted SavedPrefsData.dat"));
  resize_file(file, 5);
  EXPECT_EQ(Relaunch().GetPrefData<int>("picture"), 0);
}

// A disk with 25 MB free still takes a file of a few hundred bytes; one without a megabyte to spare
// keeps the value in memory until a later write finds room.
TEST_F(StoresTest, AutoPrefsAreWrittenWhileTheFileFitsWithAMegabyteToSpare) {
  constexpr int64_t Megabyte = 1 << 20;
  // The limit is met at exactly 1 << 20 = 1048576 free bytes; 1048575 is one too few, and the
  // value is lost with the restart.
  for (auto [free, expected] :
       {std::pair{25 * Megabyte, 4}, {Megabyte, 4}, {Megabyte - 1, 0}, {int64_t{0}, 0}}) {
    AutoPrefsProxy& prefs = Relaunch();
    Device::SetFreeBytes(free);
    prefs.SavePrefData("picture", 4);
    EXPECT_EQ(prefs.GetPrefData<int>("picture"), 4);
    EXPECT_EQ(Relaunch().GetPrefData<int>("picture"), expected) << free;
    // Without this, the next row could read the 4 written by this one.
    remove(folder / "SavedPrefsData.dat");
  }
  EXPECT_THAT(LogText(), HasSubstr("Not enough space on the device. Free size: 0"));

  AutoPrefsProxy& prefs = Relaunch();
  Device::SetFreeBytes(0);
  prefs.SavePrefData("picture", 5);
  Device::SetFreeBytes(2 * Megabyte);
  // Pausing is the only thing that happens once there is room, so it has to write the value that
  // was held back.
  Loop().SetPaused(true);
  EXPECT_EQ(Relaunch().GetPrefData<int>("picture"), 5);
}

TEST_F(StoresTest, TheFirstSoundDeviceIdStaysInOwnerOnlyFolders) {
  // A good text is an object with a numeric key and a value of three or more parts split by dots.
  // An empty part or one with a slash is refused, since the parts become folder names.
  for (const char* bad : {"", "{}", "[1]", R"({"x":"A.B.C"})", R"({"1":2})", R"({"1":""})",
                          R"({"1":"A..C"})", R"({"1":"A./tmp.C"})"}) {
    EXPECT_THROW(DeviceID::SetIdVJWTPare(bad), DecodeError) << bad;
  }
  EXPECT_FALSE(exists(folder / "Tiflo"));
  EXPECT_EQ(DeviceID::IdVJWTPare(), "");

  DeviceID::SetIdVJWTPare(R"({"42":"A.B.C.D"})");
  // The second id replaces the first in memory only. After the restart the first one is back, cut
  // from A.B.C.D to its three leading parts.
  DeviceID::SetIdVJWTPare(R"({"7":"X.Y.Z"})");
  EXPECT_EQ(DeviceID::IdVJWTPare(), R"({"7":"X.Y.Z"})");
  EXPECT_EQ(status(folder / "Tiflo").permissions(), std::filesystem::perms::owner_all);
  Restart();
  EXPECT_EQ(DeviceID::IdVJWTPare(), R"({"42":"A.B.C"})");

  // The id is rebuilt from the folders 42/A/B/C, so losing the innermost one leaves no id at all.
  remove_all(folder / "Tiflo/42/A/B/C");
  Restart();
  EXPECT_EQ(DeviceID::IdVJWTPare(), "");
}

}  // namespace Toys
