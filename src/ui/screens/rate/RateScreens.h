// The parental gate in front of the app's store page.
#pragma once

#include "engine/device/Links.h"
#include "ui/screens/ParentGateScreen.h"
#include "ui/screens/rate/RateUs.h"

namespace VelmoCore::UI {

class RateParentGateScreen : public ParentGateScreen {
 public:
  void GoToStore() { Links::Open(Rate::RateUs::Configuration().StoreUrl()); }

 protected:
  virtual void AppRated() { GoToStore(); }

  void OnQuizComplete(bool passed) override {
    ParentGateScreen::OnQuizComplete(passed);
    if (passed) AppRated();
  }

 private:
  ENGINE_COMPONENT(RateParentGateScreen, ParentGateScreen, Operations(GoToStore));
};

// The one that the star opens; passing it retires the star.
class FromStarRateScreen : public RateParentGateScreen {
 protected:
  void AppRated() override {
    GoToStore();
    Signals::Get<DiscardStarSignal>().Dispatch();
  }

 private:
  ENGINE_COMPONENT(FromStarRateScreen, RateParentGateScreen);
};

}  // namespace VelmoCore::UI
