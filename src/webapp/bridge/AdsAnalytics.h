// Turns the moments of ads, shown or tapped, into analytics events for whoever listens.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/Engine.h"

namespace webapp {

class AdsAnalytics {
 public:
  // A scene of these names counts as a menu; with none, whatever is not gameplay does.
  AdsAnalytics(std::vector<std::string> menuSceneNames, std::optional<bool> isSandbox);

  void OnBannerAdsShown();
  void OnBannerAdsTap();
  void ResetBannerCounter() { _bannerTaps = 0; }
  void OnInterstitialShow() { Send("ad_interstitial_shown", {}); }
  void OnInterstitialTap() { Send("ad_interstitial_tap", {{"tap_counter", ++_interstitialTaps}}); }
  void ResetInterstitialCounter() { _interstitialTaps = 0; }
  void OnRewardedShow() { Send("ad_rewarded_shown", {}); }
  void OnRewardedTap() { Send("ad_rewarded_tap", {{"tap_counter", ++_rewardedTaps}}); }
  void ResetRewardedCounter() { _rewardedTaps = 0; }
  void OnRewardedInterstitialShow() { Send("ad_rewarded_interstitial_shown", {}); }
  void OnRewardedInterstitialTap() {
    Send("ad_rewarded_interstitial_tap", {{"tap_counter", ++_rewardedInterstitialTaps}});
  }
  void ResetRewardedInterstitialCounter() { _rewardedInterstitialTaps = 0; }

  bool inGameplay = false;
  Event<const Json&> OnAdsAnalyticsEvent;

 private:
  std::string Where() const;
  void Send(const char* eventName, Json::Map parameters);

  std::vector<std::string> _menuSceneNames;
  std::optional<bool> _isSandbox;
  int _bannerTaps = 0, _interstitialTaps = 0, _rewardedTaps = 0, _rewardedInterstitialTaps = 0;
};

}  // namespace webapp
