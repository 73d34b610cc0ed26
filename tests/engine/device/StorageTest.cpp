/*
 * Checks that stored values and keychain secrets outlast restarts, damaged files, failed writes
 * and a killed process. Changes to the values are gathered in memory and written shortly after or
 * at once on a pause, whereas the keychain tries to write with each change. The tests provoke
 * failures by putting a directory where the file belongs, then look at the file, the log and the
 * values read back after a restart.
 */
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "engine/device/Device.h"
#include "engine/device/KeyValueStore.h"
#include "engine/device/Keychain.h"
#include "support/EngineTest.h"

namespace {

namespace fs = std::filesystem;

class StorageTest : public EngineTest {
 protected:
  Path StoreFile() const { return DataFolder() / "key-values.json"; }
  // Checks the type first, because one test puts a directory in the place of the file.
  bool IsOnDisk(std::string_view text) const {
    return is_regular_file(StoreFile()) && Contains(ReadTextFile(StoreFile()), text);
  }
};

TEST_F(StorageTest, ValuesSurviveARestartAndStayOutOfThePersistentFolder) {
  KeyValueStore::SetString("text", "Привет\n\"");
  KeyValueStore::SetInt("int", -7);
  KeyValueStore::SetFloat("float", 0.1f);
  KeyValueStore::SetInt("gone", 1);
  KeyValueStore::Remove("gone");
  Keychain("zolt", "own", false).SetValue("token", "secret");
  Restart();

  EXPECT_EQ(KeyValueStore::GetString("text"), "Привет\n\"");
  EXPECT_EQ(KeyValueStore::GetInt("int"), -7);
  EXPECT_EQ(KeyValueStore::GetFloat("float"), 0.1f);
  // The key exists but holds text, so the given default comes back.
  EXPECT_EQ(KeyValueStore::GetInt("text", 5), 5);
  EXPECT_FALSE(KeyValueStore::Has("gone"));
  EXPECT_EQ(Keychain("zolt", "own", false).GetValue("token"), "secret");
  EXPECT_EQ(Keychain("zolt", "shared", false).GetValue("token"), "");
  EXPECT_TRUE(fs::is_empty(Device::DataFolder()));
  for (const Path& file : {StoreFile(), DataFolder() / "keychain.json"}) {
    EXPECT_EQ(fs::status(file).permissions(), fs::perms::owner_read | fs::perms::owner_write);
  }
}

TEST_F(StorageTest, SavesSoonAfterAChangeAndAtOnceOnPause) {
  KeyValueStore::SetString("key", "first");
  EXPECT_FALSE(IsOnDisk("first"));
  RunUntil([&] { return IsOnDisk("first"); });

  // The write that is under way must not undo the later ones.
  KeyValueStore::SetString("key", "second");
  KeyValueStore::Save();
  KeyValueStore::SetString("key", "third");
  // No frame runs between the pause and the check, so pausing has to write by itself.
  Loop().SetPaused(true);
  EXPECT_TRUE(IsOnDisk("third"));
  KeyValueStore::SetString("key", "fourth");
  RunUntil([] { return !BackgroundWork::IsPending(); });
  EXPECT_TRUE(IsOnDisk("fourth"));
}

TEST_F(StorageTest, SetsADamagedFileAsideAndTriesAFailedWriteAgain) {
  ReplaceFile(StoreFile(), AsBytes(R"({"cookie":"sec)"));
  KeyValueStore::SetString("key", "value");
  EXPECT_TRUE(exists(DataFolder() / "key-values.json.damaged"));

  // A file cannot replace a directory, so the write fails. Once the directory is gone, the value
  // must reach the disk without another change.
  create_directory(StoreFile());
  RunUntil([&] { return Contains(LogText(), "was not saved"); });
  fs::remove(StoreFile());
  RunUntil([&] { return IsOnDisk("value"); });
}

TEST_F(StorageTest, AKillDuringAWriteLeavesTheOldOrTheNewContent) {
  const std::string old(1 << 18, 'o'), fresh(1 << 18, 'n');
  KeyValueStore::SetString("key", old);
  // Puts the old value on disk and forgets the loaded one. The parent must not read the store
  // again before the kill, or it would answer from its own memory.
  Restart();
  pid_t writer = fork();
  if (writer == 0) {
    // While paused, each change is written at once, so the child keeps rewriting the file with 256
    // KiB values. The loop never ends, and the child never reaches the fixture's teardown.
    Loop().SetPaused(true);
    while (true) {
      for (const std::string& value : {fresh, old}) KeyValueStore::SetString("key", value);
    }
  }
  // A second file shows that a write has begun.
  while (std::ranges::distance(fs::directory_iterator(DataFolder())) < 2) std::this_thread::yield();
  kill(writer, SIGKILL);
  waitpid(writer, nullptr, 0);
  std::string found = KeyValueStore::GetString("key");
  EXPECT_TRUE(found == old || found == fresh);
}

// A read-only or full disk: the run goes on with the new value, the file stays as it was, and the
// next change writes both.
TEST_F(StorageTest, TheKeychainHoldsAChangeThatCannotBeWrittenForTheRun) {
  Keychain keychain("zolt", "own", false);
  keychain.SetValue("token", "old");
  Path file = DataFolder() / "keychain.json";
  fs::rename(file, DataFolder() / "saved");
  create_directory(file);
  EXPECT_NO_THROW(keychain.SetValue("token", "new"));
  EXPECT_EQ(keychain.GetValue("token"), "new");
  EXPECT_TRUE(Contains(LogText(), "The keychain was not saved"));

  fs::remove(file);
  fs::rename(DataFolder() / "saved", file);
  EXPECT_TRUE(Contains(ReadTextFile(file), "old"));
  keychain.SetValue("device", "laptop");
  Restart();
  EXPECT_EQ(keychain.GetValue("token"), "new");
  EXPECT_EQ(keychain.GetValue("device"), "laptop");
}

}  // namespace
