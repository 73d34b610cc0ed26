#pragma once

#include "core/scene/ComponentSingleton.h"
#include "ui/screens/rate/RateConfiguration.h"
#include "ui/screens/rate/RatePrefs.h"

namespace VelmoCore::UI::Rate {

// Counts the games entered, and decides when the rate star may show. The app's subclass decides
// about the popup; `Instance` is none until a scene has brought that subclass.
class RateUs : public ComponentSingleton<RateUs> {
 public:
  // The one that the instance has loaded; before that, the asset "RateConfiguration".
  static const IRateConfiguration& Configuration();

  void EnterGame();
  // Opens the rate popup if it is due.
  virtual void TryShowRate();
  virtual bool CanShowRateStarButton();
  // Adds the popups that fall due in this session to `RatePrefs::ShowQueue`.
  virtual void CheckRateShowQueue();

  bool IsMinGameForStarReached() const;
  bool IsMinGameForSessionReached() const;
  bool IsRateInSessionShown() const { return _isRateInSessionShown; }
  void SetIsRateInSessionShown(bool shown) { _isRateInSessionShown = shown; }

 protected:
  // Asked once by each `TryShowRate`; it may note in `RatePrefs` that the popup was shown.
  virtual bool CanShowRatePopUp() = 0;
  virtual std::shared_ptr<IRateConfiguration> LoadRateConfiguration();
  virtual void OnEnabled() {}
  virtual void OnDisabled() {}
  void OnAwakened() override;

  int gameEntersInSession = 0;

 private:
  void OnEnable() final { OnEnabled(); }
  void OnDisable() final { OnDisabled(); }

  bool _isRateInSessionShown = false;

  ENGINE_COMPONENT(RateUs, ComponentSingleton<RateUs>,
                   Operations(EnterGame, TryShowRate, CheckRateShowQueue));
};

}  // namespace VelmoCore::UI::Rate
