/*
 * Mirrors the app's quick actions into the phone's launcher shortcuts and performs the one that
 * the app was launched with. The provider registers items with the manager, which initialises them
 * and then lets a subscription push state and labels through `UpdateAction` into the service. In
 * the other direction `TryListenActions` waits for the hook that the manager sets, and `Listen`
 * takes the launch shortcut, looks it up in `_items` and performs it. `Dispose` cancels the token
 * that both directions share.
 */
#include "webapp/bridge/QuickActions.h"

#include "engine/device/Phone.h"
#include "engine/localization/Localization.h"

namespace webapp {

void QuickActionsLogger::Log(const std::string& message) {
  Log::Info("[QuickActions] {}", message);
}
void QuickActionsLogger::Log(const std::string& actionId, const std::string& message) {
  Log::Info("[QuickActions] [{}]: {}", actionId, message);
}

std::optional<std::string> QuickActionsService::GetCurrentItem() {
  // Taking the shortcut also clears it, so a second call gives nothing until the device layer sets
  // another.
  return std::exchange(Phone::LaunchShortcut(), std::nullopt);
}

void QuickActionsService::SetItem(const IQuickActionItem& item) {
  Phone::Shortcuts()[item.GetQuickActionId()] = {.shortLabel = item.GetLocalizedShortLabel(),
                                                 .longLabel = item.GetLocalizedLongLabel(),
                                                 .icon = item.GetIcon(),
                                                 .rank = item.GetRank()};
  Log::Info("[Shortcut] Added {}", item.GetQuickActionId());
}

void QuickActionsService::RemoveItem(const std::string& itemId) {
  Phone::Shortcuts().erase(itemId);
  Log::Info("[Shortcut] Removed {}", itemId);
}

Task<> QuickActionsProviderBase::Initialize(IQuickActionsBuilder* builder,
                                            CancellationToken token) {
  co_await InitializeInternal(builder, token);
  // After a cancelled start the flag stays false, and `Listen` goes on treating the provider as
  // not ready.
  if (!token.IsCancelled()) _isInitialized = true;
}

void QuickActionSubscription::Initialize() {
  // The first push is made by hand, since the item may raise no event after its initialisation.
  Update();
  _action->OnStateUpdate.Add(this, &QuickActionSubscription::Update);
  // Labels follow the language.
  Localization::LanguageChanged().Add(this, &QuickActionSubscription::Update);
}

void QuickActionSubscription::Dispose() {
  _action->OnStateUpdate.RemoveAllOf(this);
  Localization::LanguageChanged().RemoveAllOf(this);
}

void QuickActionSubscription::Update() { _manager->UpdateAction(*_action); }

void QuickActionsManager::Initialize() {
  QuickActionsAPI::ListenRequest = [this] { return Listen(); };
  _listening = true;
  _provider->Initialize(this, _cts.Token());
}

void QuickActionsManager::RegisterAction(std::shared_ptr<IQuickActionItem> item) {
  std::string id = item->GetQuickActionId();
  // The old subscription must stop listening before the new one replaces and destroys it. Its
  // launcher entry stays until the new item's first update overwrites or removes it.
  if (auto old = _subscriptions.find(id); old != _subscriptions.end()) old->second->Dispose();
  _items[id] = item;
  _subscriptions[id] = std::make_unique<QuickActionSubscription>(*this, item);
  InitializeItemAsync(item);
}

Task<> QuickActionsManager::InitializeItemAsync(std::shared_ptr<IQuickActionItem> item) {
  co_await item->InitializeAsync(_cts.Token());
  if (_cts.Token().IsCancelled()) co_return;
  // Unless a later item of the same id has taken this one's place.
  auto found = _items.find(item->GetQuickActionId());
  if (found != _items.end() && found->second == item) {
    _subscriptions.at(found->first)->Initialize();
  }
}

void QuickActionsManager::UpdateAction(const IQuickActionItem& item) {
  QuickActionsLogger::Log(item.GetQuickActionId(), "Call action update");
  if (item.GetQuickActionState() == EQuickActionState::Disabled) {
    _service.RemoveItem(item.GetQuickActionId());
    QuickActionsLogger::Log(item.GetQuickActionId(), "Call item remove");
  } else {
    _service.SetItem(item);
    QuickActionsLogger::Log(item.GetQuickActionId(), "Call item setup");
  }
}

// One deadline covers both waits: if the provider takes 3 of the 5 seconds, the item has 2 left.
// The action itself runs without that bound.
Task<bool> QuickActionsManager::Listen() {
  // The app's start waits for the answer, so it is given within a bound.
  double deadline = Time::RealNow() + ListenSeconds;
  auto late = [deadline] { return Time::RealNow() >= deadline; };
  if (!_provider->IsInitialized()) {
    QuickActionsLogger::Log("Wait for initialization of provider");
    co_await Until([&] { return _provider->IsInitialized() || late(); }, _cts.Token());
    if (!_provider->IsInitialized()) {
      QuickActionsLogger::Log("The provider was not initialized in time");
      co_return false;
    }
  }
  // Taken only once the provider is ready, so giving up earlier leaves the shortcut for another
  // call. From here on it is spent, whatever the result.
  std::optional<std::string> id = _service.GetCurrentItem();
  if (!id) {
    QuickActionsLogger::Log("Try to listen item: No item now");
    co_return false;
  }
  auto found = _items.find(*id);
  if (found == _items.end()) {
    QuickActionsLogger::Log(*id, "Action not found when listen");
    co_return false;
  }
  // This copy keeps the item alive during the wait. If another is registered under the same id
  // meanwhile, the one found here is still the one performed.
  std::shared_ptr<IQuickActionItem> item = found->second;
  if (!item->IsInitialized()) {
    QuickActionsLogger::Log(*id, "Wait for initialization when listen");
    co_await Until([&] { return item->IsInitialized() || late(); }, _cts.Token());
    if (!item->IsInitialized()) {
      QuickActionsLogger::Log(*id, "Quick Action was not initialized in time. Skip perform");
      co_return false;
    }
  }
  if (item->GetQuickActionState() == EQuickActionState::Disabled) {
    QuickActionsLogger::Log(*id, "Quick Action was disabled. Skip perform");
    co_return false;
  }
  QuickActionsLogger::Log(*id, "Call item listen");
  co_await item->PerformActionAsync(_cts.Token());
  co_return true;
}

void QuickActionsManager::Dispose() {
  // Guards against a second run, as the destructor calls `Dispose` again, and keeps a manager that
  // was never initialised from clearing a hook that another one set.
  if (std::exchange(_listening, false)) {
    QuickActionsAPI::ListenRequest = {};
    _provider->Dispose();
  }
  _cts.Cancel();
  for (auto& [id, subscription] : _subscriptions) subscription->Dispose();
  _subscriptions.clear();
  _items.clear();
}

std::function<Task<bool>()> QuickActionsAPI::ListenRequest;

Task<bool> QuickActionsAPI::TryListenActions() {
  if (!ListenRequest) {
    // This wait has its own limit, apart from the one in `Listen`: a hook set after 4 seconds
    // still leaves `Listen` its full 5.
    for (double start = Time::RealNow(); !ListenRequest; co_await NextFrame()) {
      if (Time::RealNow() - start > QuickActionsManager::ListenSeconds) {
        Log::Warning("[QuickActions] No launcher entries are known yet");
        co_return false;
      }
    }
    QuickActionsLogger::Log(
        "Trying to call TryListenActions before initialization of QuickActionsManager");
  }
  co_return co_await ListenRequest();
}

}  // namespace webapp
