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
  // Ends, with the item initialised or not, when the token is cancelled.
  virtual Task<> InitializeAsync(CancellationToken token) = 0;
  virtual std::string GetQuickActionId() const = 0;
  virtual EQuickActionState GetQuickActionState() const = 0;
  virtual Task<> PerformActionAsync(CancellationToken token) = 0;
  virtual std::string GetLocalizedShortLabel() const = 0;
  virtual std::string GetLocalizedLongLabel() const = 0;
  // Empty for the app's own icon.
  virtual Path GetIcon() const { return {}; }
  virtual int GetRank() const = 0;

  // Raised by the item when its state or labels change.
  Event<> OnStateUpdate;
};

// The launcher, through the device layer.
class QuickActionsService {
 public:
  // The entry that opened the app, once.
  std::optional<std::string> GetCurrentItem();
  void SetItem(const IQuickActionItem& item);
  void RemoveItem(const std::string& itemId);
};

class QuickActionsManager;

// Keeps the launcher's entry of one initialised item in step with its state and the language.
class QuickActionSubscription : public Owner {
 public:
  QuickActionSubscription(QuickActionsManager& manager, std::shared_ptr<IQuickActionItem> action)
      : _manager(&manager), _action(std::move(action)) {}

  void Initialize();
  void Dispose();

 private:
  void Update();

  QuickActionsManager* _manager;
  std::shared_ptr<IQuickActionItem> _action;
};

class QuickActionsManager : public Owner {
 public:
  // The longest that the app's start waits for the entry it was opened with to be ready.
  static constexpr float ListenSeconds = 5;

  void RegisterAction(std::shared_ptr<IQuickActionItem> item);
  // Done once the provider has registered its items.
  void SetProviderInitialized() { _providerInitialized = true; }
  // Whether an entry was performed. An entry that is not ready within `ListenSeconds` is not.
  Task<bool> Listen();
  void Dispose();

 private:
  friend class QuickActionSubscription;

  Task<> InitializeItemAsync(std::shared_ptr<IQuickActionItem> item);
  void UpdateAction(const IQuickActionItem& item);

  QuickActionsService _service;
  std::map<std::string, std::shared_ptr<IQuickActionItem>> _items;
  std::map<std::string, std::unique_ptr<QuickActionSubscription>> _subscriptions;
  bool _providerInitialized = false;
  CancellationSource _cts;
};

struct QuickActionsLogger {
  static void Log(const std::string& message);
  static void Log(const std::string& actionId, const std::string& message);
};

}  // namespace webapp
