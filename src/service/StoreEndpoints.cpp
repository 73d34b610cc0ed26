// The store: its catalogue, its settings and where its content is. None of it needs a session.
#include <algorithm>

#include "engine/base/Strings.h"
#include "service/Endpoints.h"
#include "service/Refusal.h"

namespace service {
namespace {

std::string ContentAddress(const Call& call) { return call.origin + std::string(ContentPath); }

// The site cannot know the service's address, so its locations may be names in the content folder.
// Such a file is given its size too, unless the site gives one, so that the app can hold a download
// to it.
Json ResolveLocations(Json value, const Call& call) {
  if (value.IsList()) {
    Json::List items = value.Items();
    for (Json& item : items) item = ResolveLocations(std::move(item), call);
    return items;
  }
  if (!value.IsMap()) return value;
  Json::Map members = value.Members();
  std::optional<std::string> size;
  for (auto& [name, member] : members) {
    bool isFile =
        name == "Location" && member.IsText() && !engine::Contains(member.AsText(), "://");
    if (!isFile) {
      member = ResolveLocations(std::move(member), call);
      continue;
    }
    std::error_code error;
    std::optional<Path> file = engine::PathInside(call.files, member.AsText());
    if (uintmax_t bytes = file ? file_size(*file, error) : 0; file && !error) {
      size = std::to_string(bytes);
    }
    member = ContentAddress(call) + "/" + member.AsText();
  }
  auto given = [](const auto& member) { return member.first == "Size"; };
  if (size && std::ranges::none_of(members, given)) members.emplace_back("Size", *size);
  return members;
}

Json State(Call& call) { return ResolveLocations(call.site.store, call); }

// One folder holds every version, since a catalog has its version in its name.
Json ContentAssets(Call& call) {
  call.CheckStore();
  Json content = Json::Map{{"Name", call.Text("version")}, {"Location", ContentAddress(call)}};
  return Json::Map{{"AppleContent", content}, {"GoogleContent", content}};
}

Json CustomData(Call& call) {
  const Json::Map& entries = call.site.customData.Members();
  auto entry = std::ranges::find(entries, call.Text("key"), &Json::Member::first);
  if (entry == entries.end()) throw refusals::NotFound;
  return Json::Map{
      {"Id", entry - entries.begin() + 1}, {"Key", entry->first}, {"Json", entry->second}};
}

Json MoreApps(Call& call) { return call.site.customData["more_apps"]; }

Json CheckVersion(Call& call) {
  const Json::List& deprecated = call.site.deprecatedVersions.Items();
  return Json::Map{{"NeedUpdate", std::ranges::count(deprecated, Json(call.Text("version"))) > 0}};
}

constexpr Endpoint Table[] = {
    {"GET", "/v1/store/state", State},
    {"POST", "/v1/store/contentAssets", ContentAssets},
    {"POST", "/v1/store/getData", CustomData},
    {"GET", "/v1/moreapps/*", MoreApps},
    {"POST", "/v1/user/checkVersion", CheckVersion},
};

}  // namespace

void Call::CheckStore() const {
  if (body["storeKey"] != site.store["Key"]) throw refusals::UnknownStore;
}

std::span<const Endpoint> StoreEndpoints() { return Table; }

}  // namespace service
