#include "backend/scope/RavoWrapper.h"

#include <algorithm>
#include <optional>

#include "engine/device/KeyValueStore.h"

namespace VelmoCore::Server {
namespace {

constexpr std::string_view NewUserKey = "cached_new_user";
constexpr std::string_view AttractionsKey = "saved_opened_attractions";
constexpr const char* IslandsProperty = "islands_opened_count";

template <class T>
void Take(ServiceContainer& services, Ref<T>& service) {
  service = services.TryResolve<T>().get();
}

// A damaged value counts as none: it must not keep the app's scope from being built.
template <class T>
std::optional<T> Stored(const KeyValueStorage& storage, std::string_view key) try {
  return storage.IsExists(key) ? std::optional<T>(storage.Load<T>(key)) : std::nullopt;
} catch (const DecodeError& error) {
  Log::Warning("[RavoWrapper] The stored '{}' cannot be read: {}", key, error.what());
  return std::nullopt;
}

}  // namespace

void RavoWrapper::OnCreate() {
  Log::Info("Moving Ravo to don't destroy");
  Instance = this;
  (_target ? *_target : Object()).KeepAcrossScenes();
}

void RavoWrapper::OnFirstFrame() {
  Ref<LifetimeScope> previous;
  for (const Ref<LifetimeScope>& scope : _scopes) {
    if (scope) scope->Build(previous);
    previous = scope;
  }
}

void RavoWrapper::Inject(ServiceContainer& services) {
  Take(services, _userService);
  Take(services, _storeData);
  Take(services, _customData);
  Take(services, _analyticsConfig);
  auto events = services.TryResolve<IEventService>();
  if (events && _eventService != events.get()) SetEventService(*events);
}

void RavoWrapper::SetEventService(IEventService& eventService) {
  _eventService = eventService;
  eventService.AddExternalProperty("is_new_user", GetNewUser());
  auto opened = Stored<std::vector<std::string>>(_storage, AttractionsKey);
  if (!opened) return;
  _openedAttractions = std::move(*opened);
  eventService.AddExternalProperty(IslandsProperty, _openedAttractions.size());
}

bool RavoWrapper::GetNewUser() const {
  if (std::optional<bool> cached = Stored<bool>(_storage, NewUserKey)) return *cached;
  bool isNew = !KeyValueStore::Has("last_attraction_id");
  _storage.Save(NewUserKey, isNew);
  return isNew;
}

void RavoWrapper::UpdateAttractionsUserProperty(const std::string& attractionName) {
  // Without analytics the stored list has not been read, and must not be overwritten.
  if (!_eventService || std::ranges::count(_openedAttractions, attractionName) > 0) return;
  _openedAttractions.push_back(attractionName);
  _storage.Save(AttractionsKey, _openedAttractions);
  _eventService->UpdateExternalProperty(IslandsProperty, _openedAttractions.size());
}

}  // namespace VelmoCore::Server
