// The entries of the launcher's icon: they are kept in step with the app's items, and the one the
// app was opened with is performed when the app asks.
#pragma once

#include <map>
#include <memory>

#include "engine/Engine.h"

namespace webapp {

enum class EQuickActionState { Enabled, Disabled };

class IQuickActionItem {
 public:
  virtual ~IQuickActionItem() = default;
  virtual bool IsInitialized() const = 0;
  virtual Task<> InitializeAsync(CancellationToken token) = 0;
  virtual std::string GetQuickActionId() const = 0;
  virtual EQuickActionState GetQuickActionState() const = 0;
  virtual Task<> PerformActionAsync(CancellationToken token) = 0;
  virtual std::string GetLocalizedShortLabel() const = 0;
  virtual std::string GetLocalizedLongLabel() const = 0;
  // Empty for the app's own icon.
  virtual Path GetIcon() const { return {}; }
  virtual int GetRank() const = 0;
};

// The launcher, through the device layer.
class QuickActionsService {
 public:
  // The entry that opened the app, once.
  std::optional<std::string> GetCurrentItem();
  void SetItem(const IQuickActionItem& item);
  void RemoveItem(const std::string& itemId);
};

class QuickActionsManager : public Owner {
 public:
  void RegisterAction(std::shared_ptr<IQuickActionItem> item);
  // Done once the provider has registered its items.
  void SetProviderInitialized() { _providerInitialized = true; }
  // Whether an entry was performed.
  Task<bool> Listen();
  void Dispose();

 private:
  Task<> InitializeItemAsync(std::shared_ptr<IQuickActionItem> item);
  void UpdateAction(const IQuickActionItem& item);

  QuickActionsService _service;
  std::map<std::string, std::shared_ptr<IQuickActionItem>> _items;
  bool _providerInitialized = false;
  CancellationSource _cts;
};

void QuickActionsLog(const std::string& message);
void QuickActionsLog(const std::string& actionId, const std::string& message);

}  // namespace webapp
