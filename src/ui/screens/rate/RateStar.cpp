/*
 * Shows the star on the scene's first frame when `RateUs` permits, and hides it once the discard
 * signal arrives; both facts are stored in `RatePrefs`.
 */
#include "ui/screens/rate/RateStar.h"

#include "ui/screens/ScreenSignals.h"
#include "ui/screens/rate/RateUs.h"

namespace VelmoCore::UI::Rate {

void RateStar::OnFirstFrame() {
  Ref<RateUs> rateUs = RateUs::Instance();
  if (!rateUs || !rateUs->CanShowRateStarButton()) return;
  Show();
  // Once this is stored, `CanShowRateStarButton` no longer asks for the minimum of games entered,
  // though its other conditions still hold.
  RatePrefs::IsStarShown.Set(true);
}

void RateStar::OnEnable() {
  Signals::Get<DiscardStarSignal>().AddListener(this, &RateStar::DiscardStarButton);
}

void RateStar::OnDisable() {
  Signals::Get<DiscardStarSignal>().RemoveListener(this, &RateStar::DiscardStarButton);
}

void RateStar::DiscardStarButton() {
  if (RatePrefs::IsStarDiscarded()) return;
  RatePrefs::IsStarDiscarded.Set(true);
  Hide();
}

void RateStar::Show() {
  SetShown(true);
  _animator->Rebind();
}

void RateStar::SetShown(bool shown) {
  for (const Ref<SceneObject>& part : _starParts) {
    if (part) part->SetActive(shown);
  }
  _animator->SetEnabled(shown);
}

}  // namespace VelmoCore::UI::Rate
