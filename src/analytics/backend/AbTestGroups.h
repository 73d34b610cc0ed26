// What the two clients of the backend's A/B tests share.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "backend/account/requests/RavoRequests.h"
#include "backend/scope/IEventService.h"

namespace VezodOdod::Ravo {

// This user's groups by the ids of their tests, in the order of their assignment.
class AbTestGroups {
 public:
  // Ends the group of a user whom a test's audience rule has refused.
  static constexpr const char* OfflineSuffix = "_offline";
  static constexpr std::string_view StorageKey = "selected_abtest";

  bool Contains(int test) const { return std::ranges::count(_groups, test, &Entry::first) > 0; }
  // Empty when there is none.
  std::string Get(int test) const;
  void Set(int test, std::string group);
  void Merge(const AbTestGroups& others);

  bool empty() const { return _groups.empty(); }
  auto begin() const { return _groups.begin(); }
  auto end() const { return _groups.end(); }

  // Joined by ", ", without the refused ones.
  std::string Names() const;
  void SetAsUserProperty(IEventService& events) const {
    events.SetUserProperty("ab_tests_group_names", Names());
  }

 private:
  using Entry = std::pair<int, std::string>;
  std::vector<Entry> _groups;
};

// Observers hear of a new map, but not of changes within one. Only its owner sets it.
using PublishedAbTests = Observable<std::shared_ptr<AbTestGroups>>;

// Asks the backend. None, with a warning, for a failure, a bad index or a test that is switched
// off.
Task<std::optional<std::string>> GetAbtestVariant(Ref<RavoRequests> requests, int id,
                                                  std::string name);

void SendAbTestEvent(IEventService& events, const std::string& test, const std::string& group);

}  // namespace VezodOdod::Ravo

template <>
struct engine::Codec<VezodOdod::Ravo::AbTestGroups> : PlainCodec<VezodOdod::Ravo::AbTestGroups> {
  static void Read(VezodOdod::Ravo::AbTestGroups& groups, const Json& data, DataReader& reader);
  static Json Write(const VezodOdod::Ravo::AbTestGroups& groups);
};
