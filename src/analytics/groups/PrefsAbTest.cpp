/*
 * Keeps the drawn groups in one preferences store, which is loaded at the first use and let go at
 * shutdown. Each test has two keys, one for its group and one for the mark that it was drawn; the
 * leave to draw and the list of used groups are shared by all tests. Setting a group or a mark
 * saves at once.
 */
#include "analytics/groups/PrefsAbTest.h"

#include "analytics/groups/AbTestConfiguration.h"
#include "core/storage/Prefs.h"
#include "engine/tasks/Phase.h"

namespace VelmoCore::AbTest::PrefsAbTest {
namespace {

constexpr std::string_view CanTakeKey = "needTakeABTest";
constexpr std::string_view UsedKey = "Used_ABTests_For_Props";

std::shared_ptr<Prefs::Data> store;
const FrameStep closeStore(Phase::Shutdown, [] { store.reset(); });

Prefs::Data& Store() {
  if (!store) store = Prefs::Load("user-prefs-ab-test");
  return *store;
}

std::string TestKey(const std::string& test) {
  return ConstantsAbTest::AbTestPrefix + GroupName(test);
}
std::string ActivityKey(const std::string& test) {
  return TestKey(test) + ConstantsAbTest::AbTestIsInit;
}

}  // namespace

std::string GetAbTestVariant(const std::string& test) {
  return Store().Get(TestKey(test), ConstantsAbTest::IsNotActive);
}

void SetAbTestVariant(const std::string& test, const std::string& group) {
  std::vector<std::string> used = UsingAbTests();
  // A group is listed once and never taken off, so after a replacement both the old and the new
  // one stand here.
  if (std::ranges::count(used, group) == 0) used.push_back(group);
  Store().Set(TestKey(test), group);
  Store().Set(UsedKey, used);
  Store().Set("Used_ABTests", Join(used, ", "));
  Store().Save();
}

bool AbTestIsActive(const std::string& test) { return Store().Get(ActivityKey(test), false); }

void SetAbTestActive(const std::string& test) {
  Store().Set(ActivityKey(test), true);
  Store().Save();
}

bool CanTakeAbTest() { return Store().Get(CanTakeKey, false); }

void SetCanTakeAbTest(bool canTake) {
  // An unset flag reads as false, so clearing it then writes nothing.
  if (canTake == CanTakeAbTest()) return;
  Store().Set(CanTakeKey, canTake);
  // A draw has saved it as true; left so, it would let an old user draw in a later run.
  if (!canTake) Store().Save();
}

std::vector<std::string> UsingAbTests() { return Store().Get(UsedKey, std::vector<std::string>()); }

}  // namespace VelmoCore::AbTest::PrefsAbTest
