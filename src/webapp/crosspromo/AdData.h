// The maker's other apps, as the ad documents of the cross-promotion describe them, and the
// signals that carry them from the controller to the tiles and on to the store.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/signals/Signals.h"
#include "engine/Engine.h"

namespace VelmoCore::Advertising {

enum class ImagePropertyType { banner, icon, iconbutton };

struct ImagesProperty {
  std::string ImageType, ImagePath;
  int Version = 0;
  std::string Locale, ButtonText, ButtonMainColor, ButtonOutlineColor;
  // Set by the controller for the pictures that it has chosen.
  std::string LocalPathImage;

  ENGINE_RECORD(ImagesProperty,
                Fields((ImageType, "imageType"), (ImagePath, "imagePath"), (Version, "version"),
                       (Locale, "locale"), (ButtonText, "buttonText"),
                       (ButtonMainColor, "buttonmainColor"),
                       (ButtonOutlineColor, "buttonoutlineColor")));
};

struct AdContainer {
  bool IsActive = false;
  std::string AppName, AppleId, ProviderToken, CampaignToken, UrlScheme, URLAppsStore,
      URLGoogleStore;
  std::vector<ImagesProperty> Images;

  ENGINE_RECORD(AdContainer,
                Fields((IsActive, "isActive"), (AppName, "appName"), (AppleId, "appleid"),
                       (ProviderToken, "providerToken"), (CampaignToken, "campaignToken"),
                       (UrlScheme, "urlscheme"), (URLAppsStore, "urlappstore"),
                       (URLGoogleStore, "urlandroid"), (Images, "images")));
};

struct AdvertisingProperty {
  bool IsActive = false;
  std::vector<AdContainer> AdContainers;

  ENGINE_RECORD(AdvertisingProperty,
                Fields((IsActive, "isActive"), (AdContainers, "adContainers")));
};

// The ads of a key, shared by the controller and the components that show them.
using AdList = std::shared_ptr<std::vector<AdContainer>>;

// The first picture of the type in the locale, or none, which is logged.
const ImagesProperty* GetImagePropByType(const std::vector<ImagesProperty>& images,
                                         ImagePropertyType type, std::string_view locale = "en");

struct TryGetAdContainers : ASignal<std::string> {};
struct WaitAdContainers : ASignal<std::string, AdList> {};
// Starts the picture downloads of one ad of a key.
struct StartDownloadedTexturesPackSignal : ASignal<std::string, AdContainer> {};
struct OpenAppStore : ASignal<AdContainer> {};
struct OpeningStoreSignal : ASignal<std::string> {};
struct AppInstalledSignal : ASignal<std::string> {};

}  // namespace VelmoCore::Advertising
