/*
 * Counts games entered, for the session in a member and for good in `RatePrefs`, and weighs those
 * counts against the configuration. The configuration sits in one pointer for the whole file,
 * filled by the instance when it awakes or by the first caller before that.
 */
#include "ui/screens/rate/RateUs.h"

#include "core/app/UserPreferences.h"
#include "core/connectivity/InternetChecker.h"
#include "ui/screens/ScreenSignals.h"

namespace VelmoCore::UI::Rate {
namespace {

using Utils::UserPrefs::UserPreferences;
using UtilsLocal::InternetConnection::InternetChecker;

std::shared_ptr<IRateConfiguration> configuration;
const FrameStep forgetConfiguration(Phase::Shutdown, [] { configuration = nullptr; });

std::shared_ptr<IRateConfiguration> LoadDefault() {
  return Assets::Load<RateConfiguration>("RateConfiguration");
}

}  // namespace

const IRateConfiguration& RateUs::Configuration() {
  // Callers should not hold on to the reference, because `OnAwakened` replaces the object behind
  // it.
  if (!configuration) configuration = LoadDefault();
  return *configuration;
}

std::shared_ptr<IRateConfiguration> RateUs::LoadRateConfiguration() { return LoadDefault(); }

void RateUs::OnAwakened() { configuration = LoadRateConfiguration(); }

void RateUs::EnterGame() {
  ++gameEntersInSession;
  RatePrefs::GameEnterCount.Set(RatePrefs::GameEnterCount() + 1);
}

void RateUs::TryShowRate() {
  if (!CanShowRatePopUp()) return;
  // Set before the dispatch, so listeners already find the popup marked as shown.
  _isRateInSessionShown = true;
  Signals::Get<ShowRateSignal>().Dispatch();
}

bool RateUs::CanShowRateStarButton() {
  return InternetChecker::Instance()->IsInternetAvailable() && !RatePrefs::IsStarDiscarded() &&
         UserPreferences::Session() >= Configuration().ForStarMinSession() &&
         (IsMinGameForStarReached() || RatePrefs::IsStarShown());
}

void RateUs::CheckRateShowQueue() {
  for (int session : Configuration().ForPopupMinSession()) {
    // A session listed twice adds two, and so does calling this twice in one session.
    if (UserPreferences::Session() == session) RatePrefs::ShowQueue.Set(RatePrefs::ShowQueue() + 1);
  }
}

bool RateUs::IsMinGameForStarReached() const {
  return RatePrefs::GameEnterCount() >= Configuration().ForStarMinGameEnterAmount();
}

bool RateUs::IsMinGameForSessionReached() const {
  return gameEntersInSession >= Configuration().MinGameEnterForSession();
}

}  // namespace VelmoCore::UI::Rate
