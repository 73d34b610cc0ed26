/*
 * Takes a parent from the like button through the gate to the store page. `LikeApp` opens the gate
 * and subscribes to its answer and its closing; whichever comes first ends both subscriptions, and
 * a passed gate opens the link. The button, view and opener below work on their own objects.
 */
#include "shell/parents/rate/OlderRate.h"

#include "engine/device/Links.h"
#include "engine/localization/Localization.h"
#include "ui/screens/rate/RateUs.h"

namespace Game::Rate {

void RatePopup::LikeApp() {
  Signals::Get<ShowScreenSignal>().Dispatch(parentalGateID.ID());
  Signals::Get<ParentalGateSignal>().Dispatch();
  // A second tap waits for the same answer, and opens the store once.
  Unsubscribe();
  Signals::Get<ParentalGatePassedSignal>().AddListener(this, &RatePopup::OpenStore);
  Signals::Get<ParentGateCloseSignal>().AddListener(this, &RatePopup::Unsubscribe);
  Signals::Get<DiscardStarSignal>().Dispatch();
  Signals::Get<HideActiveScreenSignal>().Dispatch();
}

void RatePopup::OpenStore(bool passed) {
  // Ends the waiting before acting, so one tap gets one answer; after a failed gate, another
  // `LikeApp` is needed.
  Unsubscribe();
  if (passed) Links::Open(VelmoCore::UI::Rate::RateUs::Configuration().StoreUrl());
}

void RatePopup::Unsubscribe() {
  Signals::Get<ParentalGatePassedSignal>().RemoveListener(this, &RatePopup::OpenStore);
  Signals::Get<ParentGateCloseSignal>().RemoveListener(this, &RatePopup::Unsubscribe);
}

void RateButton::OnCreate() {
  Object().SetActive(false);
  RatePopup::OnLikeApp.Add(this, [this](bool liked) { Object().SetActive(liked); });
  RatePopup::OnRateApp.Add(this, [this] { Object().SetActive(false); });
}

void RateView::OnEnable() {
  // Translated at each enable, so the text follows a change of language the next time the page
  // appears.
  if (isRateUsView && requestText) requestText->SetText(Localization::Translate(RequestTerm));
}

void ShowRateButton::OpenScreen() {
  Signals::Get<ShowScreenSignal>().Dispatch(_androidRatePopup.ID());
}

}  // namespace Game::Rate
