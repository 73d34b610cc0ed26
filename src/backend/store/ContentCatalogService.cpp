#include "backend/store/ContentCatalogService.h"

namespace VezodOdod::PlayerService {
namespace {

constexpr std::string_view AddressKey = "user_version_data_url";

}  // namespace

void ContentCatalogService::Init() {
  try {
    _targetAddress = _storage.Load<std::string>(AddressKey);
  } catch (const DecodeError& error) {
    Log::Warning("ContentCatalogService {}", error.what());
  }
  Delivery::SetAddressRewrite(
      this, [this](const Delivery::Location& location) { return ReplaceInternalId(location); });
  _active = true;
}

Task<> ContentCatalogService::ChangeLinkAsync() {
  if (!_active) co_return;
  auto reply = co_await _playerService->GetContentLocationAsync(_config->Version);
  std::string address =
      reply.Data && reply.Data->GoogleContent ? reply.Data->GoogleContent->Location : "";
  if (address.empty()) co_await FailForWantOfCatalog();
  _targetAddress = address;
  Log::Info("ContentCatalogService New link {}", address);
  _storage.Save(AddressKey, address);
}

Task<> ContentCatalogService::UpdateCatalogAsync(CancellationToken cancellationToken) {
  if (!_active) co_return;
  Delivery::RemoteCatalog remote = co_await Delivery::LoadCatalog(
      _targetAddress + "/" + _config->CatalogName(), cancellationToken);
  // Any JSON object reads as a catalog; one without packs would leave the app with nothing.
  if (remote.catalog.packs.empty()) co_await FailForWantOfCatalog();
  _removableIds.push_back(remote.id);
  for (const std::string& id : _removableIds) Delivery::RemoveCatalog(id);
  Delivery::AddCatalog(remote);
  Log::Info("ContentCatalogService Updated resource {}", remote.id);
}

std::string ContentCatalogService::ReplaceInternalId(const Delivery::Location& location) const {
  const std::string& prefix = _config->ContentChangeLinkId;
  bool applies = !_targetAddress.empty() && !prefix.empty() &&
                 location.kind == Delivery::Location::Kind::Pack &&
                 location.internalId.starts_with(prefix);
  return applies ? ReplaceAll(location.internalId, prefix, _targetAddress) : location.internalId;
}

Task<> ContentCatalogService::FailForWantOfCatalog() {
  co_await _errorPopup.ShowContentServiceFault();
  throw std::runtime_error("ContentCatalogService Catalog does not exist");
}

}  // namespace VezodOdod::PlayerService
