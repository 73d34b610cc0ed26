// Components that tell the local analytics the account's id, once the launcher has the store's
// data.
#include "analytics/AppTrackZolt.h"
#include "analytics/local/Ruzud.h"
#include "backend/scope/RavoWrapper.h"
#include "backend/scope/ServerSignals.h"
#include "shell/services/preferences/UserPreferences.h"

namespace Utils::Analytics {

using VelmoCore::Analytics::Ruzud;
using VelmoCore::Server::OnGetStoreStateSignal;
using VelmoCore::Server::RavoWrapper;
using VezodOdod::PlayerService::StoreData;

class StoreStateListener : public Component {
 protected:
  static int64_t MainID() { return RavoWrapper::Instance->UserService()->UserData().MainID(); }

 private:
  virtual void OnStoreState(const std::optional<StoreData>& state) = 0;

  void OnEnable() final {
    Signals::Get<OnGetStoreStateSignal>().AddListener(this, &StoreStateListener::OnStoreState);
  }
  void OnDisable() final { Signals::Get<OnGetStoreStateSignal>().RemoveListenersOf(this); }
};

// Puts the id into every later row. It stands on the hub's object.
class UserIdAnalytics : public StoreStateListener {
  void OnCreate() override { _collector = GetComponent<Ruzud>(); }

  // An id too large for the column counts as none.
  void OnStoreState(const std::optional<StoreData>&) override {
    int id = std::in_range<int>(MainID()) ? static_cast<int>(MainID()) : 0;
    _collector->SetUserProperty("param_int_9", id);
  }

  Ref<Ruzud> _collector;

  ENGINE_COMPONENT(UserIdAnalytics, Component);
};

// Records the event "user_id", once for each installation.
class UserIdSendProxy : public StoreStateListener {
  void OnStoreState(const std::optional<StoreData>& state) override {
    if (!state || UserPreferences::Instance()->IsSendUserId()) return;
    UserPreferences::Instance()->SetIsSendUserId(true);
    AppTrackZolt::Current().SendUserIdEvent(std::to_string(MainID()));
  }

  ENGINE_COMPONENT(UserIdSendProxy, Component);
};

}  // namespace Utils::Analytics
