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

// Takes the app's items.
class IQuickActionsBuilder {
 public:
  virtual ~IQuickActionsBuilder() = default;
  // An item of an id already registered takes that one's place.
  virtual void RegisterAction(std::shared_ptr<IQuickActionItem> item) = 0;
};

// Registers the app's items with the manager, once.
class QuickActionsProviderBase {
 public:
  virtual ~QuickActionsProviderBase() = default;

  // Set once `InitializeInternal` has ended without the token being cancelled.
  bool IsInitialized() const { return _isInitialized; }
  Task<> Initialize(IQuickActionsBuilder* builder, CancellationToken token);
  virtual void Dispose() {}

 protected:
  virtual Task<> InitializeInternal(IQuickActionsBuilder* builder, CancellationToken token) = 0;

 private:
  bool _isInitialized = false;
};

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

// Performs the launcher's entries for `QuickActionsAPI` once `Initialize` has run, with the items
// of its provider.
class QuickActionsManager : public Owner, public IQuickActionsBuilder {
 public:
  // The longest that the app's start waits for the entry it was opened with to be ready.
  static constexpr float ListenSeconds = 5;

  explicit QuickActionsManager(QuickActionsProviderBase& provider) : _provider(&provider) {}
  ~QuickActionsManager() override { Dispose(); }

  void Initialize();
  void RegisterAction(std::shared_ptr<IQuickActionItem> item) override;
  // Whether an entry was performed. An entry that is not ready within `ListenSeconds` is not.
  Task<bool> Listen();
  void Dispose();

 private:
  friend class QuickActionSubscription;

  Task<> InitializeItemAsync(std::shared_ptr<IQuickActionItem> item);
  void UpdateAction(const IQuickActionItem& item);

  QuickActionsService _service;
  QuickActionsProviderBase* _provider;
  std::map<std::string, std::shared_ptr<IQuickActionItem>> _items;
  std::map<std::string, std::unique_ptr<QuickActionSubscription>> _subscriptions;
  CancellationSource _cts;
  bool _listening = false;
};

// How the app asks for the entry that it was opened or brought back with to be performed.
struct QuickActionsAPI {
  // Set by the manager while it is initialised.
  static std::function<Task<bool>()> ListenRequest;
  // Whether an entry was performed. Waits for a manager, but not beyond `ListenSeconds`.
  static Task<bool> TryListenActions();
};

struct QuickActionsLogger {
  static void Log(const std::string& message);
  static void Log(const std::string& actionId, const std::string& message);
};

}  // namespace webapp
