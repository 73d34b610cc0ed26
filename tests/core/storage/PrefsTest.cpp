/*
 * Tests the preference stores, which keep typed values in memory under an id and write them to one
 * file per id. Owners that load the same id share one store until a restart, so the tests use
 * Restart to force a read from disk. Failures of the disk are logged and reported by a return
 * value, not thrown.
 */
#include "core/storage/Prefs.h"

#include "core/storage/DiskUtils.h"
#include "engine/device/Device.h"
#include "support/EngineTest.h"

namespace {

using formats::Hashtable;
using testing::HasSubstr;

struct PrefsTest : EngineTest {};

TEST_F(PrefsTest, OwnersOfOneStoreKeepEachOthersValues) {
  // Both are loaded before either saves. With separate copies, the second Save would overwrite the
  // first and lose "a".
  auto first = Prefs::Load("user-prefs"), second = Prefs::Load("user-prefs");
  first->Set("a", int64_t{1});
  first->Save();
  second->Set("b", "two");
  second->Save();
  Prefs::Set("c", 3);
  Prefs::Save();
  // Loading with true gives a store without the saved values, and the check after the restart
  // shows that it left the file alone.
  EXPECT_FALSE(Prefs::Load("user-prefs", true)->HasKey("a"));
  Restart();

  auto again = Prefs::Load("user-prefs");
  EXPECT_NE(again, first);
  EXPECT_EQ(again->GetData(), (Hashtable{{"a", int64_t{1}}, {"b", "two"}}));
  // The value was stored as int64_t, and types are not converted. Asking for an int gives the
  // fallback when there is one and throws when there is none.
  EXPECT_EQ(again->Get("a", 5), 5);
  EXPECT_THROW(again->Get<int>("a"), formats::CastError);
  EXPECT_EQ(Prefs::Get<int>("c"), 3);
}

TEST_F(PrefsTest, WritesOnlyAfterAChange) {
  const struct {
    void (*change)(Prefs::Data&);
    bool writesWhenEmpty, writesWhenFilled;
  } cases[] = {{[](Prefs::Data&) {}, false, false},
               {[](Prefs::Data& store) { store.Set("k", nullptr); }, true, true},
               {[](Prefs::Data& store) { store.Set("old", 1); }, true, false},
               {[](Prefs::Data& store) { store.Set("old", int64_t{1}); }, true, true},
               {[](Prefs::Data& store) { store.DeleteKey("absent"); }, false, true},
               {[](Prefs::Data& store) { store.DeleteAll(); }, false, true},
               {[](Prefs::Data& store) { store.SetData({}); }, false, true}};
  for (const auto& each : cases) {
    for (bool filled : {false, true}) {
      // The file is written, loaded and then deleted, so whether it exists after the second Save
      // tells whether that call wrote anything.
      Prefs::Save("s", filled ? Hashtable{{"old", 1}} : Hashtable());
      // Setting 1 over an equal 1 is no change, but the same number as int64_t is. Deleting an
      // absent key counts as a change only when the store holds something.
      auto store = Prefs::Load("s");
      Prefs::Remove("s");
      each.change(*store);
      store->Save();
      EXPECT_EQ(exists(Prefs::GetPath("s")), filled ? each.writesWhenFilled : each.writesWhenEmpty)
          << &each - cases;
    }
  }
  // Passing true writes the file even though nothing was changed.
  Prefs::Save(true);
  EXPECT_TRUE(exists(Prefs::GetPath("defaults")));
}

TEST_F(PrefsTest, ATableChangedInPlaceIsWrittenWhenSetAgain) {
  auto store = Prefs::Load("s");
  Hashtable table{{"a", 1}};
  store->Set("t", table);
  store->Save();
  table.Set("a", 2);
  // The key and the table object are the same as before, yet this Set must count as a change. The
  // restart ensures that the 2 comes from disk.
  store->Set("t", table);
  store->Save();
  Restart();
  EXPECT_EQ(Prefs::Load("s")->Get<Hashtable>("t"), (Hashtable{{"a", 2}}));
}

TEST_F(PrefsTest, AFailedSaveIsLoggedAndTriedAgain) {
  auto store = Prefs::Load("s");
  store->Set("stars", 3);
  // A folder in the file's place makes the write fail. The change has to stay pending, so that the
  // second Save writes without another Set.
  create_directory(Prefs::GetPath("s"));
  store->Save();
  EXPECT_THAT(LogText(), HasSubstr("DiskUtils: Error occured while trying write bytes"));

  remove(Prefs::GetPath("s"));
  store->Save();
  EXPECT_EQ(Prefs::Load<Hashtable>("s").Get<int>("stars"), 3);
}

TEST_F(PrefsTest, AnIdCannotLeaveItsFolder) {
  // The length is given because the id contains a zero character, which would otherwise end it.
  // Slashes become %2F and the zero %00.
  EXPECT_EQ(Prefs::GetPath(std::string_view("app-/../x\0y", 11)),
            Device::DataFolder() / "prefs-app-%2F..%2Fx%00y.txt");
  // The percent sign must be escaped too, or these two ids would share a file.
  EXPECT_NE(Prefs::GetPath("a%2Fb"), Prefs::GetPath("a/b"));
  Prefs::Save("", 1);
  EXPECT_FALSE(exists(Prefs::GetPath("")));
}

TEST_F(PrefsTest, DiskFailuresAreLoggedNotThrown) {
  EXPECT_GT(DiskUtils::CheckAvailableSpace({}, true), DiskUtils::CheckAvailableSpace());
  EXPECT_EQ(DiskUtils::CheckAvailableSpace(DataFolder() / "absent"), -1);
  EXPECT_THAT(LogText(), HasSubstr("available disk space"));
  // A failed write returns false and does not create the missing folder.
  EXPECT_FALSE(DiskUtils::WriteBytes({}, DataFolder() / "absent/file"));
  EXPECT_FALSE(exists(DataFolder() / "absent"));
}

}  // namespace
