#include "webapp/bridge/QuickActions.h"

#include "engine/device/Phone.h"
#include "engine/localization/Localization.h"

namespace webapp {

void QuickActionsLog(const std::string& message) { Log::Info("[QuickActions] {}", message); }
void QuickActionsLog(const std::string& actionId, const std::string& message) {
  Log::Info("[QuickActions] [{}]: {}", actionId, message);
}

std::optional<std::string> QuickActionsService::GetCurrentItem() {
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

void QuickActionsManager::RegisterAction(std::shared_ptr<IQuickActionItem> item) {
  _items[item->GetQuickActionId()] = item;
  InitializeItemAsync(item);
}

Task<> QuickActionsManager::InitializeItemAsync(std::shared_ptr<IQuickActionItem> item) {
  co_await item->InitializeAsync(_cts.Token());
  if (_cts.Token().IsCancelled()) co_return;
  UpdateAction(*item);
  // Labels follow the language.
  Localization::LanguageChanged().Add(this, [this, id = item->GetQuickActionId()] {
    if (auto found = _items.find(id); found != _items.end()) UpdateAction(*found->second);
  });
}

void QuickActionsManager::UpdateAction(const IQuickActionItem& item) {
  QuickActionsLog(item.GetQuickActionId(), "Call action update");
  if (item.GetQuickActionState() == EQuickActionState::Disabled) {
    _service.RemoveItem(item.GetQuickActionId());
    QuickActionsLog(item.GetQuickActionId(), "Call item remove");
  } else {
    _service.SetItem(item);
    QuickActionsLog(item.GetQuickActionId(), "Call item setup");
  }
}

Task<bool> QuickActionsManager::Listen() {
  if (!_providerInitialized) {
    QuickActionsLog("Wait for initialization of provider");
    co_await Until([this] { return _providerInitialized; }, _cts.Token());
  }
  std::optional<std::string> id = _service.GetCurrentItem();
  if (!id) {
    QuickActionsLog("Try to listen item: No item now");
    co_return false;
  }
  auto found = _items.find(*id);
  if (found == _items.end()) {
    QuickActionsLog(*id, "Action not found when listen");
    co_return false;
  }
  std::shared_ptr<IQuickActionItem> item = found->second;
  if (!item->IsInitialized()) {
    QuickActionsLog(*id, "Wait for initialization when listen");
    co_await Until([item] { return item->IsInitialized(); }, _cts.Token());
  }
  if (item->GetQuickActionState() == EQuickActionState::Disabled) {
    QuickActionsLog(*id, "Quick Action was disabled. Skip perform");
    co_return false;
  }
  QuickActionsLog(*id, "Call item listen");
  co_await item->PerformActionAsync(_cts.Token());
  co_return true;
}

void QuickActionsManager::Dispose() {
  _cts.Cancel();
  _items.clear();
}

}  // namespace webapp
