#pragma once

#include "ui/screens/WebPages.h"

namespace VelmoCore::UI::Rate {

// When parents may be asked to rate the app. Sessions count from 1.
class IRateConfiguration {
 public:
  virtual ~IRateConfiguration() = default;

  virtual std::string StoreUrl() const = 0;
  virtual int ForStarMinSession() const = 0;
  // For the first, the second and the third popup.
  virtual const std::vector<int>& ForPopupMinSession() const = 0;
  virtual int MaxNativeRateShowCount() const = 0;
  // Games entered: in this session, and in all for the first popup and for the star.
  virtual int MinGameEnterForSession() const = 0;
  virtual int ForPopupMinGameEnterAmount() const = 0;
  virtual int ForStarMinGameEnterAmount() const = 0;
};

class RateConfiguration : public ConfigAsset, public IRateConfiguration {
 public:
  std::string StoreUrl() const override { return WebPages::AddressOf(_rateUrl); }
  int ForStarMinSession() const override { return _forStarMinSession; }
  const std::vector<int>& ForPopupMinSession() const override { return _forPopupMinSession; }
  int MaxNativeRateShowCount() const override { return _maxNativeRateShowCount; }
  int MinGameEnterForSession() const override { return _minGameEnterForSession; }
  int ForPopupMinGameEnterAmount() const override { return _forPopupMinGameEnterAmount; }
  int ForStarMinGameEnterAmount() const override { return _forStarMinGameEnterAmount; }

 private:
  std::string _rateUrl = "/rate.html";
  int _forStarMinSession = 2;
  std::vector<int> _forPopupMinSession{2, 8, 16};
  int _maxNativeRateShowCount = 4;
  int _minGameEnterForSession = 1, _forPopupMinGameEnterAmount = 2, _forStarMinGameEnterAmount = 1;

  ENGINE_TYPE(RateConfiguration, ConfigAsset,
              Fields(_rateUrl, _forStarMinSession, _forPopupMinSession,
                     (_maxNativeRateShowCount, AtLeast(0)), _minGameEnterForSession,
                     _forPopupMinGameEnterAmount, _forStarMinGameEnterAmount));
};

}  // namespace VelmoCore::UI::Rate
