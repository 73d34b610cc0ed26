#pragma once

#include <string>
#include <vector>

#include "backend/account/UserService.h"
#include "backend/account/requests/GameCustomDataService.h"
#include "backend/scope/IEventService.h"
#include "backend/scope/Installers.h"
#include "backend/store/StoreDataService.h"
#include "engine/inject/LifetimeScope.h"

namespace VelmoCore::Server {

// Builds the app's scopes on its first frame, each under the one before it, and is the door to the
// backend for scene code. The innermost scope must list this object among those that it injects.
class RavoWrapper : public Component, public IInjectable {
 public:
  static inline Ref<RavoWrapper> Instance;

  // Each is none until the scopes are built, and stays so if no scope registers it.
  Ref<VezodOdod::Ravo::User::UserService> UserService() const { return _userService; }
  Ref<VezodOdod::PlayerService::IStoreData> StoreDataService() const { return _storeData; }
  Ref<VezodOdod::Ravo::GameCustomDataService> GameCustomDataService() const { return _customData; }
  Ref<VezodOdod::Ravo::IAnalyticsConfig> AnalyticsConfig() const { return _analyticsConfig; }
  Ref<IEventService> EventService() const { return _eventService; }

  // Whether the child had not yet been to the menu when this was first asked.
  bool GetNewUser() const;
  // Counts an island for the analytics, the first time that it is opened.
  void UpdateAttractionsUserProperty(const std::string& attractionName);
  const std::vector<std::string>& OpenedAttractions() const { return _openedAttractions; }

  void Inject(ServiceContainer& services) override;
  void SetEventService(IEventService& eventService);

 private:
  void OnCreate() override;
  void OnFirstFrame() override;

  // Survives scene loads; by default this object.
  Ref<SceneObject> _target;
  std::vector<Ref<LifetimeScope>> _scopes;

  Ref<VezodOdod::Ravo::User::UserService> _userService;
  Ref<VezodOdod::PlayerService::IStoreData> _storeData;
  Ref<VezodOdod::Ravo::GameCustomDataService> _customData;
  Ref<VezodOdod::Ravo::IAnalyticsConfig> _analyticsConfig;
  Ref<IEventService> _eventService;
  std::vector<std::string> _openedAttractions;
  KeyValueStorage _storage{"ravo_wrapper"};

  ENGINE_COMPONENT(RavoWrapper, Component, Fields(_target, _scopes));
};

}  // namespace VelmoCore::Server
