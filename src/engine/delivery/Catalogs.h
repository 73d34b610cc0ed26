// Which catalogs are in use, and where their packs are fetched from.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/tasks/Cancellation.h"
#include "engine/tasks/Task.h"

namespace engine::Delivery {

// A catalog or a pack could not be fetched. The message holds "Failed to receive data" when the
// connection was at fault, and "Unable to write data" when the disk was.
class Error : public std::runtime_error {
 public:
  using runtime_error::runtime_error;
};

// The id of the catalog that ships with the app.
inline constexpr const char* MainCatalogId = "main";
// The addresses of that catalog's packs begin with this. Unless the rewrite puts something else in
// its place, it stands for "<Launch().server>/content".
inline constexpr std::string_view ContentPrefix = "{content}";

// For the program. Its packs that lie in `folder` stay usable after the catalog has been replaced.
void AddMainCatalog(const Path& folder, std::string_view version,
                    Assets::Holds holds = Assets::Holds::ShippedPacks);

struct RemoteCatalog {
  // Its address. Its packs lie beside it.
  std::string id;
  Catalog catalog;
};

// Fetches a catalog, without adding it. Packs that it marks as shipped are fetched too if the app
// came with other versions of them, since they must load without waiting. Throws `Error`,
// `DecodeError` or `Cancelled`.
Task<RemoteCatalog> LoadCatalog(std::string address, CancellationToken token = {});

// Its packs take the place of earlier ones of the same name.
void AddCatalog(const RemoteCatalog& remote);
void RemoveCatalog(const std::string& id);
// Of those added here, the oldest first.
std::vector<std::string> CatalogIds();

struct Location {
  enum class Kind { Catalog, Pack };

  Kind kind;
  std::string internalId;
};

// Gives the address to use for everything that is about to be fetched. The last one set counts,
// for as long as its owner lives.
void SetAddressRewrite(const Owner* owner, std::function<std::string(const Location&)> rewrite);

// Where a pack of the catalogs in use is fetched from.
std::string AddressOf(const PackInfo& pack);

}  // namespace engine::Delivery
