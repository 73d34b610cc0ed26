#include <gtest/gtest.h>

#include <latch>
#include <thread>

#include "engine/base/io/Files.h"
#include "service/Database.h"

namespace service {
namespace {

// A second service on the same data folder, as when the app is started twice: whichever comes
// first creates the file, and neither may pull it away from under the other.
TEST(DatabaseTest, TwoOpeningAFreshFileAtOnceBothWork) {
  constexpr int Rounds = 40;
  int failures = 0;
  for (int round = 0; round < Rounds; ++round) {
    engine::TemporaryFolder folder;
    engine::Path file = folder / "service.sqlite";
    std::latch ready(2);
    std::atomic<int> failed = 0;
    auto open = [&] {
      ready.arrive_and_wait();
      try {
        Database database(file);
        database.Run("INSERT INTO accounts (email) VALUES (NULL)");
      } catch (const std::exception&) {
        ++failed;
      }
    };
    std::jthread first(open), second(open);
    first.join();
    second.join();
    failures += failed;
  }
  EXPECT_EQ(failures, 0);
}

TEST(DatabaseTest, MakesItsFolderAndADamagedFileIsSetAsideForANewOne) {
  engine::TemporaryFolder folder;
  engine::Path file = folder / "service/service.sqlite";
  {
    Database(file).Run("INSERT INTO accounts (email) VALUES ('mum@example.org')");
  }
  const std::string whole = engine::ReadTextFile(file);
  for (const std::string& damaged : {std::string(4096, 'z'), whole.substr(0, 100)}) {
    engine::ReplaceFile(file, engine::AsBytes(damaged));
    Database database(file);
    EXPECT_EQ(database.Run("SELECT * FROM accounts").size(), 0u);
    EXPECT_EQ(engine::ReadTextFile(file.string() + ".damaged"), damaged);
  }
}

// As on a read-only or full disk: a regular file stands where the folder should be.
TEST(DatabaseTest, KeepsItsTablesInMemoryWhereTheFileCannotBeMade) {
  engine::TemporaryFolder folder;
  engine::ReplaceFile(folder / "service", engine::AsBytes("not a folder"));
  Database database(folder / "service/service.sqlite");
  database.Run("INSERT INTO accounts (email) VALUES ('mum@example.org')");
  EXPECT_EQ(database.Run("SELECT * FROM accounts").size(), 1u);
  EXPECT_EQ(engine::ReadTextFile(folder / "service"), "not a folder");
}

}  // namespace
}  // namespace service
