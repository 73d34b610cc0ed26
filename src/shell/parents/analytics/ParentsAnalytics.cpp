/*
 * Turns parental gate results, settings taps, mini-game scrolling and rate popup actions into
 * analytics events. The two gate listeners fetch their sender once on creation and hear signals
 * only while enabled. `TypeShow` labels their events with what led to the popup, so it has to be
 * set before the signals arrive. Rate results also go to the backend's event service.
 */
#include "shell/parents/analytics/ParentsAnalytics.h"

#include "analytics/AppTrackZolt.h"
#include "analytics/local/AnalyticCompositor.h"
#include "backend/scope/RavoWrapper.h"
#include "ui/screens/ScreenSignals.h"

namespace {

using VelmoCore::Analytics::EventProperties;
using VelmoCore::Analytics::RuzudColumns;

// Null when there is no compositor, so users of the result test it before sending.
Ref<VelmoCore::Analytics::ISender> FirstSender() {
  Ref<VelmoCore::Analytics::AnalyticCompositor> hub =
      VelmoCore::Analytics::AnalyticCompositor::Instance();
  return hub ? hub->ReceiveSender() : nullptr;
}

}  // namespace

namespace Common::Analytics {

void ParentGateAnalytics::OnCreate() { _sender = FirstSender(); }

void ParentGateAnalytics::OnEnable() {
  Signals::Get<ParentalGatePassedSignal>().AddListener(this, &ParentGateAnalytics::OnPassed);
  Signals::Get<ParentGateCloseSignal>().AddListener(this, &ParentGateAnalytics::OnClosed);
}

void ParentGateAnalytics::OnDisable() {
  Signals::Get<ParentalGatePassedSignal>().RemoveListenersOf(this);
  Signals::Get<ParentGateCloseSignal>().RemoveListenersOf(this);
}

void ParentGateAnalytics::OnPassed(bool passed) {
  if (!_sender) return;
  // A pass and a failure share one event name and differ in "answer"; `OnClosed` adds "close" as a
  // third value in the same column.
  _sender->SendEvent(
      "parent_gate_popup",
      EventProperties{{"answer", RuzudColumns::param_str_0, passed ? "true" : "false"},
                      {"scene", RuzudColumns::param_str_1, TypeShow}});
}

void ParentGateAnalytics::OnClosed() {
  if (!_sender) return;
  _sender->SendEvent("parent_gate_popup",
                     EventProperties{{"answer", RuzudColumns::param_str_0, "close"},
                                     {"scene", RuzudColumns::param_str_1, TypeShow}});
}

}  // namespace Common::Analytics

namespace Game::Analytics {

void SettingsButton::TapOnButton() {
  // Set at the tap, so that gate events which follow carry "settings". The value is static and
  // stays until something assigns another.
  Common::Analytics::ParentGateAnalytics::TypeShow = "settings";
  AppTrackZolt::Current().SendEventOnTapSettingButton();
}

void MiniGameScrollAnalytics::OnBeginDrag(PointerEvent&) {
  // Reads the old flag and sets it in one step: the first drag finds false and sends, and later
  // ones find true and return.
  if (std::exchange(_isSent, true)) return;
  (_tracker ? *_tracker : AppTrackZolt::Current()).SendEventInDoorScroll();
}

void RatePopupAnalytics::OnCreate() {
  _screen = GetComponent<VelmoCore::UI::RateParentGateScreen>();
  _sender = FirstSender();
}

void RatePopupAnalytics::OnEnable() {
  Signals::Get<ParentGateCloseSignal>().AddListener(this, &RatePopupAnalytics::OnClosed);
  Signals::Get<ParentalGatePassedSignal>().AddListener(this, &RatePopupAnalytics::OnPassed);
  Signals::Get<ShowNativeRateSignal>().AddListener(this, &RatePopupAnalytics::OnNativeRate);
}

void RatePopupAnalytics::OnDisable() {
  Signals::Get<ParentGateCloseSignal>().RemoveListenersOf(this);
  Signals::Get<ParentalGatePassedSignal>().RemoveListenersOf(this);
  Signals::Get<ShowNativeRateSignal>().RemoveListenersOf(this);
}

void RatePopupAnalytics::OnClosed() {
  // Sent before the screen is told to hide, because the event reads the count of tries from that
  // screen.
  SendRateEvent("close");
  Signals::Get<HideActiveScreenSignal>().Dispatch();
}

void RatePopupAnalytics::OnPassed(bool passed) {
  // A failed attempt sends no event of its own; the count of tries goes out with the later pass or
  // close.
  if (passed) SendRateEvent("true");
}

void RatePopupAnalytics::OnNativeRate() {
  if (!_sender) return;
  _sender->SendEvent("native_rate_show",
                     EventProperties{{"type_rate", RuzudColumns::param_str_0, TypeShow}});
}

void RatePopupAnalytics::SendRateEvent(const std::string& status) {
  if (_sender) {
    // Without a screen the count is sent as 0.
    int tries = _screen ? _screen->FailTriesCount() : 0;
    _sender->SendEvent("rate_popup_with_gate",
                       EventProperties{{"variant", RuzudColumns::param_str_0, status},
                                       {"type_rate", RuzudColumns::param_str_1, TypeShow},
                                       {"try", RuzudColumns::param_int_0, tries}});
  }
  // The two destinations are independent, so a missing sender does not hold back this event.
  // Status "true" gives `parental_gate_passed` true, and "close" gives false.
  Ref<VelmoCore::Server::RavoWrapper> ravo = VelmoCore::Server::RavoWrapper::Instance;
  if (Ref<IEventService> events = ravo ? ravo->EventService() : nullptr) {
    events->SendEvent("rate_star_tap", {{"parental_gate_passed", status == "true"}});
  }
}

}  // namespace Game::Analytics
