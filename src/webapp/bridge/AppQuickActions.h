// The app's two launcher entries: a mail to the makers, and another app of theirs, which the
// backend switches on and names.
#pragma once

#include "webapp/bridge/QuickActions.h"

namespace VelmoCore::Utils::Mail {
class MailConfiguration;
}
namespace VezodOdod::Ravo {
class EventService;
class GameCustomDataService;
}  // namespace VezodOdod::Ravo

namespace webapp {

struct QuickActionCrossPromoData {
  bool Enabled = false;
  std::string BundleId;

  ENGINE_RECORD(QuickActionCrossPromoData, Fields((Enabled, "enabled"), (BundleId, "bundleId")));
};

class IInternetChecker;

// Registers both with the manager. They are the Android entries, as the app is Android wherever it
// asks for the platform. Each service may be missing; without a checker the backend's entry stays
// off.
class QuickActionsProviderAndroid : public QuickActionsProviderBase {
 public:
  QuickActionsProviderAndroid(VezodOdod::Ravo::EventService* events,
                              std::shared_ptr<const VelmoCore::Utils::Mail::MailConfiguration> mail,
                              VezodOdod::Ravo::GameCustomDataService* customData,
                              IInternetChecker* checker);

 protected:
  Task<> InitializeInternal(IQuickActionsBuilder* builder, CancellationToken token) override;

 private:
  std::shared_ptr<IQuickActionItem> _feedbackQuickAction, _crossPromoQuickAction;
};

}  // namespace webapp
