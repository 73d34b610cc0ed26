// Events and A/B tests.
#include <algorithm>
#include <random>

#include "engine/base/Strings.h"
#include "service/Endpoints.h"
#include "service/Refusal.h"

namespace service {
namespace {

Json ListEvents(Call& call) {
  Json::List events;
  for (const auto& [name, enabled] : call.site.events.Members()) {
    events.push_back(Json::Map{{"Name", name}, {"Enabled", enabled}});
  }
  return events;
}

// Late events of a deleted account are dropped, or its data would come back.
bool KeepEvent(Call& call, const Json& event) {
  const Json& name = event["event"];
  const Json& properties = event["properties"];
  if (!name.IsText() || !call.site.events[name.AsText()].Or(false)) return false;
  Json account = properties["account_id"].IsInteger() ? properties["account_id"] : Json();
  Json device = properties["distinct_id"].IsText() ? properties["distinct_id"] : Json();
  Json kept = call.database.Row(
      "INSERT INTO events (account, device, name, properties) SELECT ?1, ?2, ?3, ?4"
      " WHERE ?1 IS NULL OR ?1 IN (SELECT id FROM accounts) RETURNING id",
      {account, device, name, properties.Dump()});
  return !kept.IsNull();
}

// The app never sends a batch twice, so one bad event must not cost the others.
Json ReceiveEvents(Call& call) {
  int kept = 0;
  for (const Json& event : call.body.Items()) kept += KeepEvent(call, event);
  return kept;
}

Json DescribeTest(const Json& test) {
  Json::List variants;
  for (const Json& name : test["variants"].Items()) variants.push_back(Json::Map{{"Data", name}});
  return Json::Map{{"Id", test["id"]},
                   {"Name", test["name"]},
                   {"Enabled", test["enabled"]},
                   {"Variants", std::move(variants)}};
}

// Needs no session: the app asks while it is still finding out who it is.
Json ListTests(Call& call) {
  Json::List tests;
  for (const Json& test : call.site.abTests.Items()) tests.push_back(DescribeTest(test));
  return tests;
}

// Drawn once and kept by name, so that editing the list moves nobody whose group is still in it.
size_t VariantOf(Call& call, const Json& test) {
  AccountId account = call.Account();
  const Json::List& names = test["variants"].Items();
  Json drawn = call.database.Row("SELECT name FROM variants WHERE account = ? AND test = ?",
                                 {account, test["id"]});
  size_t index = std::ranges::find(names, drawn["name"]) - names.begin();
  if (index == names.size()) {
    index = std::random_device()() % names.size();
    call.database.Run("REPLACE INTO variants VALUES (?, ?, ?)",
                      {account, test["id"], names[index]});
  }
  return index;
}

Json AssignVariant(Call& call) {
  for (const Json& test : call.site.abTests.Items()) {
    if (test["id"].AsInt() != engine::ParseNumber<int>(call.argument)) continue;
    Json answer = DescribeTest(test);
    answer.Set("Variant", test["enabled"].AsBool() ? VariantOf(call, test) : 0);
    return answer;
  }
  throw refusals::NotFound;
}

Json DeviceGroups(Call& call) {
  const Json& groups = call.site.deviceGroups;
  const std::string& device = call.body.At("Params").At("deviceid").AsText();
  return Json::Map{{"device_groups", groups["devices"][device].Items()},
                   {"available_groups", groups["available"].Items()}};
}

constexpr Endpoint Table[] = {
    {"GET", "/v1/events", ListEvents},
    {"GET", "/v1/abtest", ListTests},
    {"GET", "/v1/abtest/*", AssignVariant},
    {"POST", "/track", ReceiveEvents},
    {"POST", "/api/device_groups", DeviceGroups, Format::RemoteCall},
};

}  // namespace

std::span<const Endpoint> AnalyticsEndpoints() { return Table; }

}  // namespace service
