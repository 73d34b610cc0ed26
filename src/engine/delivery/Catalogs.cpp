#include "engine/delivery/Catalogs.h"

#include "engine/base/Strings.h"
#include "engine/delivery/PackFetch.h"
#include "engine/scene/Application.h"
#include "engine/tasks/Phase.h"
#include "engine/tasks/Waits.h"
#include "engine/tasks/Worker.h"

namespace engine::Delivery {
namespace {

// A catalog of a few hundred packs takes less than a mebibyte.
constexpr int64_t LargestCatalog = 8 << 20;

struct AddedCatalog {
  std::string id;
  // The address of its packs' folder.
  std::string root;
  std::set<std::string> files;
};

struct State {
  std::vector<AddedCatalog> catalogs;
  Ref<const Owner> rewriteOwner;
  std::function<std::string(const Location&)> rewrite;
} state;

const FrameStep forget(Phase::Shutdown, [] { state = {}; });

void Remember(const std::string& id, std::string_view root, const Catalog& catalog) {
  AddedCatalog& added = state.catalogs.emplace_back(id, std::string(root));
  for (const PackInfo& pack : catalog.packs) added.files.insert(pack.file);
}

std::string Resolve(const Location& location) {
  std::string address = state.rewriteOwner ? state.rewrite(location) : location.internalId;
  if (address.starts_with(ContentPrefix)) {
    address.replace(0, ContentPrefix.size(), Application::Launch().server + "/content");
  }
  return address;
}

std::string_view FolderOf(std::string_view address) {
  return address.substr(0, address.rfind('/', address.find('?')));
}

std::string AddressIn(std::string_view root, const PackInfo& pack) {
  return Resolve({Location::Kind::Pack, fmt::format("{}/{}", root, PercentEncode(pack.file))});
}

}  // namespace

void AddMainCatalog(const Path& folder, std::string_view version, Assets::Holds holds) {
  Catalog catalog = Catalog::Parse(ReadTextFile(folder / Catalog::FileName(version)));
  RemoveCatalog(MainCatalogId);
  Assets::AddCatalog(MainCatalogId, catalog, folder, holds);
  Remember(MainCatalogId, ContentPrefix, catalog);
}

Task<RemoteCatalog> LoadCatalog(std::string address, CancellationToken token) {
  HttpResponse reply = co_await Http::Fetch(
      {.url = Resolve({Location::Kind::Catalog, address}), .sizeLimit = LargestCatalog}, token);
  ThrowIfFailed(reply, "the catalog");
  // Off the frame: a large one would stall it.
  Catalog catalog =
      co_await RunOnWorker([body = std::move(reply.body)] { return Catalog::Parse(body); });
  for (const PackInfo& pack : catalog.packs) {
    if (pack.shipped && !Assets::FileOf(pack) && !Assets::IsRefused(pack)) {
      Task<> fetch = FetchPack(pack, AddressIn(FolderOf(address), pack));
      try {
        co_await Cancellable(fetch, token);
      } catch (const Error& error) {
        // The shipped version stands in for one that does not load.
        if (!Assets::IsRefused(pack)) throw;
        Log::Warning("{}", error.what());
      }
    }
  }
  co_return RemoteCatalog{address, std::move(catalog)};
}

void AddCatalog(const RemoteCatalog& remote) {
  RemoveCatalog(remote.id);
  Assets::AddCatalog(remote.id, remote.catalog);
  Remember(remote.id, FolderOf(remote.id), remote.catalog);
}

void RemoveCatalog(const std::string& id) {
  if (std::erase_if(state.catalogs, [&](const AddedCatalog& each) { return each.id == id; })) {
    Assets::RemoveCatalog(id);
  }
}

std::vector<std::string> CatalogIds() {
  std::vector<std::string> ids;
  for (const AddedCatalog& each : state.catalogs) ids.push_back(each.id);
  return ids;
}

void SetAddressRewrite(const Owner* owner, std::function<std::string(const Location&)> rewrite) {
  state.rewriteOwner = owner;
  state.rewrite = std::move(rewrite);
}

std::string AddressOf(const PackInfo& pack) {
  std::string_view root = ContentPrefix;
  for (const AddedCatalog& each : state.catalogs) {
    if (each.files.contains(pack.file)) root = each.root;
  }
  return AddressIn(root, pack);
}

}  // namespace engine::Delivery
