/*
 * Holds test groups as a list of id and name pairs, fetches a group from the backend, and converts
 * the list to and from JSON. Lookups are linear, and Set keeps ids unique, which Merge and Read
 * rely on.
 */
#include "analytics/backend/AbTestGroups.h"

namespace VezodOdod::Ravo {

std::string AbTestGroups::Get(int test) const {
  auto found = std::ranges::find(_groups, test, &Entry::first);
  return found == _groups.end() ? "" : found->second;
}

void AbTestGroups::Set(int test, std::string group) {
  // A known id is overwritten in place and keeps its position; a new one goes to the end.
  auto found = std::ranges::find(_groups, test, &Entry::first);
  (found == _groups.end() ? _groups.emplace_back() : *found) = {test, std::move(group)};
}

void AbTestGroups::Merge(const AbTestGroups& others) {
  // On a shared id the incoming group wins.
  for (const auto& [test, group] : others) Set(test, group);
}

std::string AbTestGroups::Names() const {
  std::vector<std::string> names;
  for (const auto& [_, group] : _groups) {
    if (!engine::Contains(group, OfflineSuffix)) names.push_back(group);
  }
  return Join(names, ", ");
}

Task<std::optional<std::string>> GetAbtestVariant(Ref<RavoRequests> requests, int id,
                                                  std::string name) {
  try {
    DataModel::AbTestWithVariant answer = (co_await requests->GetAbTestVariant(id)).Payload();
    if (answer.Enabled) co_return answer.Variants.at(answer.Variant).Data;
  } catch (const Cancelled&) {
    // Cancelling must reach the caller, not pass for a test without a group.
    throw;
  } catch (const std::exception&) {
    Log::Warning("[ABTestService] Abtest - {} is not working", id);
  }
  // Failures come here too, after their own warning.
  Log::Warning("[ABTestService] Abtest - {} is disabled", name);
  co_return std::nullopt;
}

void SendAbTestEvent(IEventService& events, const std::string& test, const std::string& group) {
  events.SendEvent("ab_test", {{"test_name", test}, {"group_name", group}});
}

}  // namespace VezodOdod::Ravo

using VezodOdod::Ravo::AbTestGroups;

void engine::Codec<AbTestGroups>::Read(AbTestGroups& groups, const Json& data, DataReader&) {
  for (const auto& [test, group] : data.Members()) groups.Set(FromJson<int>(test), group.AsText());
}

Json engine::Codec<AbTestGroups>::Write(const AbTestGroups& groups) {
  Json data = Json::Map{};
  // JSON keys are text, so id 7 is written as "7" and Read turns it back into a number.
  for (const auto& [test, group] : groups) data.Set(std::to_string(test), group);
  return data;
}
