#include "webapp/bridge/AppQuickActions.h"

#include "analytics/backend/EventService.h"
#include "backend/account/requests/GameCustomDataService.h"
#include "core/platform/MailConfiguration.h"
#include "engine/device/Links.h"
#include "engine/localization/Localization.h"
#include "webapp/bridge/ExtraViews.h"

namespace webapp {
namespace {

using namespace VezodOdod::Ravo;
using VelmoCore::Utils::Mail::MailConfiguration;

std::string TermOr(std::string_view term, std::string_view fallback) {
  std::string text = Localization::Translate(term);
  return text.empty() || text == term ? std::string(fallback) : text;
}

class FeedbackQuickActionAndroid : public IQuickActionItem {
 public:
  FeedbackQuickActionAndroid(EventService* events, std::shared_ptr<const MailConfiguration> mail)
      : _events(events), _mail(std::move(mail)) {}

  bool IsInitialized() const override { return _initialized; }
  Task<> InitializeAsync(CancellationToken) override { return _initialized = true, Task<>(); }
  std::string GetQuickActionId() const override { return "com.quick_actions.feedback"; }
  EQuickActionState GetQuickActionState() const override { return EQuickActionState::Enabled; }
  std::string GetLocalizedShortLabel() const override {
    return TermOr("quick_action_feedback_short", "Write to us");
  }
  std::string GetLocalizedLongLabel() const override {
    return TermOr("quick_action_feedback_long", "Write to the makers of Zolt");
  }
  int GetRank() const override { return 1; }

  Task<> PerformActionAsync(CancellationToken) override {
    if (_events) {
      _events->SendEvent("quick_action_feedback_tapped");
      _events->SendEventsForced();
    }
    if (_mail) Links::Open(_mail->GetMailRequest());
    return {};
  }

 private:
  EventService* _events;
  std::shared_ptr<const MailConfiguration> _mail;
  bool _initialized = false;
};

class CrossPromoQuickActionAndroid : public Owner, public IQuickActionItem {
 public:
  CrossPromoQuickActionAndroid(EventService* events, GameCustomDataService* customData,
                               IInternetChecker* checker)
      : _events(events), _customData(customData), _checker(checker) {}

  bool IsInitialized() const override { return _initialized; }
  // The backend's data waits for a connection, and the entry is not worth waiting for: offline it
  // stays off for this run.
  Task<> InitializeAsync(CancellationToken token) override {
    if (_customData && _checker && co_await _checker->IsInternetAvailable(false)) {
      Task<std::optional<QuickActionCrossPromoData>> read =
          _customData->GetCustomDataAsync<QuickActionCrossPromoData>("quick_action_cross_promo");
      co_await Until([&] { return read.IsDone(); }, token);
      _data = read.Result();
    } else if (_customData) {
      QuickActionsLogger::Log(GetQuickActionId(), "No connection: the entry stays off");
    }
    _initialized = true;
  }
  std::string GetQuickActionId() const override { return "com.quick_actions.cross_promo"; }
  EQuickActionState GetQuickActionState() const override {
    return _data && _data->Enabled ? EQuickActionState::Enabled : EQuickActionState::Disabled;
  }
  std::string GetLocalizedShortLabel() const override {
    return TermOr("quick_action_cross_promo_short", "Another game");
  }
  std::string GetLocalizedLongLabel() const override {
    return TermOr("quick_action_cross_promo_long", "Another game from the makers of Zolt");
  }
  int GetRank() const override { return 3; }

  Task<> PerformActionAsync(CancellationToken) override {
    if (_events) {
      _events->SendEvent("quick_action_cross_promo_tapped");
      _events->SendEventsForced();
    }
    if (_data) Links::OpenStorePage(_data->BundleId);
    return {};
  }

 private:
  EventService* _events;
  GameCustomDataService* _customData;
  IInternetChecker* _checker;
  std::optional<QuickActionCrossPromoData> _data;
  bool _initialized = false;
};

}  // namespace

QuickActionsProviderAndroid::QuickActionsProviderAndroid(
    EventService* events, std::shared_ptr<const MailConfiguration> mail,
    GameCustomDataService* customData, IInternetChecker* checker)
    : _feedbackQuickAction(std::make_shared<FeedbackQuickActionAndroid>(events, std::move(mail))),
      _crossPromoQuickAction(
          std::make_shared<CrossPromoQuickActionAndroid>(events, customData, checker)) {}

Task<> QuickActionsProviderAndroid::InitializeInternal(IQuickActionsBuilder* builder,
                                                       CancellationToken) {
  builder->RegisterAction(_feedbackQuickAction);
  builder->RegisterAction(_crossPromoQuickAction);
  return {};
}

}  // namespace webapp
