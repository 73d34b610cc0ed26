/*
 * Decides when the rate popup is due and labels each showing for the analytics. A scene's proxy
 * raises a signal shortly after its first frame, and `RateUsZolt` answers it with the inherited
 * `TryShowRate`. `IsConditionReached` picks the occasion, marks it as used and stores its reason
 * in `RatePopupAnalytics::TypeShow`. The star screen sets its own reason there.
 */
#include "shell/parents/rate/RateUsZolt.h"

#include "core/app/UserPreferences.h"
#include "core/connectivity/InternetChecker.h"
#include "engine/device/Links.h"
#include "shell/parents/analytics/ParentsAnalytics.h"
#include "shell/services/preferences/UserPreferences.h"

namespace Game::Rate {
namespace {

using Game::Analytics::RatePopupAnalytics;
using VelmoCore::UI::Rate::RatePrefs;
using VelmoCore::UtilsLocal::InternetConnection::InternetChecker;

constexpr float CheckDelaySeconds = 0.2f;

int Session() { return VelmoCore::Utils::UserPrefs::UserPreferences::Session(); }

}  // namespace

bool RatePrefsZolt::IsUniqueCase() {
  if (!IsRateShownFirstTime() || !::UserPreferences::Instance()->UserUpdatedFromBrio())
    return false;
  // An entry that was never stored reads as true.
  return Store().Get<bool>("is_unique_case_rate_shown", true);
}

std::shared_ptr<VelmoCore::UI::Rate::IRateConfiguration> RateUsZolt::LoadRateConfiguration() {
  _rateConfigurationZolt = Assets::Load<RateConfigurationZolt>(ConfigurationName);
  return _rateConfigurationZolt;
}

void RateUsZolt::OnEnabled() {
  Signals::Get<RateShowSceneSignals>().AddListener(this, &RateUsZolt::TryShowRate);
}

void RateUsZolt::OnDisabled() { Signals::Get<RateShowSceneSignals>().RemoveListenersOf(this); }

bool RateUsZolt::CanShowRatePopUp() {
  // The order matters: `IsConditionReached` uses up an occasion when it returns true, so it must
  // not be asked once a popup has been shown this session.
  if (IsRateInSessionShown() || !IsConditionReached()) return false;
  RatePrefs::ShowQueue.Set(RatePrefs::ShowQueue() - 1);
  return true;
}

bool RateUsZolt::CanShowRateStarButton() { return RateUs::CanShowRateStarButton(); }

void RateUsZolt::CheckRateShowQueue() { RateUs::CheckRateShowQueue(); }

bool RateUsZolt::IsConditionReached() {
  const auto& config = Configuration();
  // Checked before any flag is set, so being offline does not use up an occasion.
  if (!InternetChecker::Instance()->IsInternetAvailable()) return false;
  auto met = [](std::string reason) {
    RatePopupAnalytics::TypeShow = std::move(reason);
    return true;
  };
  // Without a loaded configuration the threshold is 3, the same as the configuration's own
  // default.
  int fromSettings =
      _rateConfigurationZolt ? _rateConfigurationZolt->InSettingNativeRateShowSession() : 3;
  // Stands before the check on games in the session, so asking from the settings does not depend
  // on games played.
  if (IsRateFromSettings && !RatePrefsZolt::IsInSettingsRateShown() && Session() >= fromSettings) {
    RatePrefsZolt::IsInSettingsRateShown.Set(true);
    return met("in_settings");
  }
  if (!IsMinGameForSessionReached()) return false;
  const std::vector<int>& sessions = config.ForPopupMinSession();
  // A stage with no entry in the list is not reached: with sessions {2, 5}, `reached(2)` is false
  // at any session.
  auto reached = [&](size_t stage) {
    return stage < sessions.size() && Session() >= sessions[stage];
  };
  // Each stage fires once, since its flag is set before returning. With sessions {2, 5, 9} and
  // enough games entered, session 6 yields "first_time" on one call and "in_the_game" on the next,
  // while the third stage waits for session 9.
  if (!RatePrefs::IsRateShownFirstTime() &&
      RatePrefs::GameEnterCount() >= config.ForPopupMinGameEnterAmount() && reached(0)) {
    RatePrefs::IsRateShownFirstTime.Set(true);
    return met("first_time");
  }
  if (!RatePrefs::IsRateShownSecondTime() && reached(1)) {
    RatePrefs::IsRateShownSecondTime.Set(true);
    return met("in_the_game");
  }
  if (!RatePrefs::IsRateShownThirdTime() && reached(2)) {
    RatePrefs::IsRateShownThirdTime.Set(true);
    return met("in_the_game");
  }
  return false;
}

void RateShowSceneProxy::OnFirstFrame() {
  // The tween is kept so that `KillTween` can still call off the check during the delay.
  _delay = Tweens::DelayedCall(CheckDelaySeconds, this,
                               [] { Signals::Get<RateShowSceneSignals>().Dispatch(); });
}

void FromStarRateScreenZolt::OnShow() {
  FromStarRateScreen::OnShow();
  RatePopupAnalytics::TypeShow = "tap_star";
}

void RateParentGateScreenZolt::OnAwakened() {
  RateParentGateScreen::OnAwakened();
  if (_titleIOS) _titleIOS->SetActive(false);
  if (_titleAndroid) _titleAndroid->SetActive(true);
}

void RateParentGateScreenZolt::AppRated() {
  Signals::Get<DiscardStarSignal>().Dispatch();
  // The signal tells current listeners, while the stored flag records that the star was discarded;
  // both are done before leaving for the store.
  RatePrefs::IsStarDiscarded.Set(true);
  GoToStore();
}

}  // namespace Game::Rate
