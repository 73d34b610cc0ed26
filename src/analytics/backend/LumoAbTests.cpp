/*
 * Gets the backend's group for each enabled test that has none yet, and publishes the groups.
 * `StartAsync` restores the stored groups, fetches and merges the new ones, and only then
 * publishes, reports and stores the whole set, so an exception on the way leaves the published set
 * as it was. A stored group is not asked for again. `InjectAbTestVariant` later alters the
 * published set in memory.
 */
#include "analytics/backend/LumoAbTests.h"

#include <set>

#include "analytics/backend/Restore.h"
#include "engine/device/Device.h"

namespace VezodOdod::Ravo {
namespace {

// Cuts at the last underscore: "big_shop_a" gives "big_shop". A name that ends with an underscore,
// or has none, is returned unchanged.
std::string TestNameOf(const std::string& group) {
  return group.ends_with('_') ? group : group.substr(0, group.rfind('_'));
}

// Empty unless the version begins with digits, a point and digits.
std::string MajorMinor(const std::string& version) {
  auto digitsEnd = [&](size_t from) {
    return std::min(version.find_first_not_of("0123456789", from), version.size());
  };
  // For "12.4.1" the point is at 2 and the second run of digits ends at 4, giving "12.4". For "7"
  // the index equals the size, where a string yields its terminator, so the result is empty.
  size_t point = digitsEnd(0);
  if (point == 0 || version[point] != '.' || digitsEnd(point + 1) == point + 1) return "";
  return version.substr(0, digitsEnd(point + 1));
}

}  // namespace

Task<> LumoAbTests::StartAsync(CancellationToken) {
  auto groups = std::make_shared<AbTestGroups>(
      Restore<AbTestGroups>(_playerStorage, AbTestGroups::StorageKey).value_or(AbTestGroups()));
  CheckNewUser();

  co_await _internetChecker.AwaitConnectionAsync();
  auto tests = co_await _networkRequests.GetAbTests();
  groups->Merge(co_await GetAbVariants(tests.Payload(), *groups));
  if (auto words = Split(Device::Info().operatingSystem, ' '); words.size() > 2) {
    Log::Info("os {}", words[2]);
  }

  AbTestsSyncronized = true;
  _activeAbTest.Set(groups);
  OnAbTestReception(*groups);
  _playerStorage.Save(AbTestGroups::StorageKey, *groups);
  _abTestService.AddExternalActiveAbtests(*groups);
}

void LumoAbTests::CheckNewUser() {
  // Relies on `EventDataService::Init` having added this run's version: one entry means a new
  // user, two or more an old one.
  IsOldUser = _eventDataService.Data.AppAllVersion().size() > 1;
  Log::Info("is old {}", IsOldUser ? "True" : "False");
}

Task<AbTestGroups> LumoAbTests::GetAbVariants(std::vector<DataModel::AbTest> tests,
                                              AbTestGroups known) {
  AbTestGroups added;
  for (const DataModel::AbTest& test : tests) {
    // A test for which no group came back is not recorded, so the next run asks again.
    if (!test.Enabled || known.Contains(test.Id)) continue;
    if (added.Contains(test.Id)) throw DecodeError(fmt::format("Test {} is listed twice", test.Id));
    auto group = co_await GetAbtestVariant(_networkRequests, test.Id, test.Name);
    if (group) added.Set(test.Id, *group);
  }
  co_return added;
}

void LumoAbTests::OnAbTestReception(const AbTestGroups& groups) {
  if (groups.empty()) return;
  groups.SetAsUserProperty(_eventService);
  Log::Info("[InAppAbTest] Selected variants: '{}'", groups.Names());
  SendAllAbTestEvents(groups);
}

void LumoAbTests::SendAllAbTestEvents(const AbTestGroups& groups) {
  for (const auto& [_, group] : groups) {
    // The marker belongs to the group and not to the test, so a different group of the same test
    // is reported too.
    std::string marker = group + "_isSend_key";
    if (_playerStorage.IsExists(marker)) continue;
    SendAbTestEvent(_eventService, TestNameOf(group), group);
    _playerStorage.Save(marker, true);
  }
}

void LumoAbTests::InjectAbTestVariant(const std::string& variant) {
  if (variant.empty()) return;
  std::string name = TestNameOf(variant);
  Log::Info("abtest variant to inject {}", variant);
  Log::Info("search for abtest {}", name);

  // Changes the shared object in place and does not store it. Before `StartAsync` has published,
  // the set is empty and nothing is replaced.
  AbTestGroups& groups = *_activeAbTest.Value();
  std::optional<int> target;
  for (const auto& [test, group] : groups) {
    if (!Contains(group, name)) continue;
    Log::Info("target key is {}", test);
    target = test;
  }
  if (!target) return;
  Log::Info("replace abtest {} to {}", groups.Get(*target), variant);
  groups.Set(*target, variant);
  VariantInjected();
}

bool LumoAbTests::HasOnlyOneMinorVersion(const std::vector<std::string>& versions) {
  if (versions.empty()) throw std::invalid_argument("App version list is empty");
  std::set<std::string> minors;
  for (const std::string& version : versions) minors.insert(MajorMinor(version));
  // Versions without a "major.minor" are left out: "1.2.0", "1.2.5" and "beta" give true, "1.2"
  // and "1.3" false.
  minors.erase("");
  if (minors.empty()) throw std::runtime_error("App version set is empty");
  return minors.size() == 1;
}

}  // namespace VezodOdod::Ravo
