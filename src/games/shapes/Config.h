// The shapes game's settings: where its level files and the maker's pages are. Bare paths lie on
// the app's own server.
#pragma once

#include "engine/Engine.h"
#include "ui/screens/WebPages.h"

namespace Shapes {

class Config : public ConfigAsset {
 public:
  static std::string AddressOf(const std::string& page) {
    return VelmoCore::UI::WebPages::AddressOf(page);
  }

  std::string CompanyUrl = "/";
  std::string PrivacyPolicyUrl = VelmoCore::UI::WebPages::Privacy;
  std::string TermOfUseUrl = VelmoCore::UI::WebPages::Terms;
  std::string SupportMail = "support@zolt.example";
  std::string AndroidStoreUrl = "/rate.html";
  std::string IosStoreUrl = "/rate.html";
  bool DownloadLevels = true;
  std::string ColorGameUrl = "/shapes/colors.xml";
  std::string SizeGameUrl = "/shapes/sizes.xml";
  std::string NameGameUrl = "/shapes/names.xml";

  ENGINE_TYPE(Config, ConfigAsset,
              Fields(CompanyUrl, PrivacyPolicyUrl, TermOfUseUrl, SupportMail,
                     (AndroidStoreUrl, Formerly("AndroidShopUrl")),
                     (IosStoreUrl, Formerly("IosShopUrl")), DownloadLevels, ColorGameUrl,
                     SizeGameUrl, NameGameUrl));
};

}  // namespace Shapes
