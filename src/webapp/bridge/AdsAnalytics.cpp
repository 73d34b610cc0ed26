#include "webapp/bridge/AdsAnalytics.h"

namespace webapp {

AdsAnalytics::AdsAnalytics(std::vector<std::string> menuSceneNames, std::optional<bool> isSandbox)
    : _menuSceneNames(std::move(menuSceneNames)), _isSandbox(isSandbox) {
  if (!_isSandbox) Log::Error("sandbox is not set in AdsAnalytics");
}

void AdsAnalytics::OnBannerAdsShown() { Send("ad_banner_shown", {{"where", Where()}}); }

void AdsAnalytics::OnBannerAdsTap() {
  Send("ad_banner_tap", {{"where", Where()}, {"tap_counter", ++_bannerTaps}});
}

std::string AdsAnalytics::Where() const {
  bool menu =
      _menuSceneNames.empty()
          ? !inGameplay
          : std::ranges::find(_menuSceneNames, Scenes::Active().Name()) != _menuSceneNames.end();
  return menu ? "menu" : "gameplay";
}

void AdsAnalytics::Send(const char* eventName, Json::Map parameters) {
  OnAdsAnalyticsEvent(Json::Map{{"eventName", eventName},
                                {"parameters", std::move(parameters)},
                                {"sandbox", _isSandbox ? Json(*_isSandbox) : Json(nullptr)}});
}

}  // namespace webapp
