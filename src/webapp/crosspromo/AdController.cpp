#include "webapp/crosspromo/AdController.h"

#include "core/connectivity/InternetChecker.h"
#include "core/platform/InstalledAppChecker.h"
#include "core/web/CachedLoaders.h"
#include "core/web/WebRequestSender.h"
#include "engine/device/Device.h"
#include "engine/localization/Localization.h"

namespace VelmoCore::Advertising {
namespace {

using Utils::AppChecker::InstalledAppChecker;
using Utils::LocalLoaders::CacheJsonLoader;
using Utils::LocalLoaders::TextureDownloader;
using UtilsLocal::InternetConnection::InternetChecker;

const CacheJsonLoader& Cache() {
  static const CacheJsonLoader cache("Advertising");
  return cache;
}

}  // namespace

const ImagesProperty* GetImagePropByType(const std::vector<ImagesProperty>& images,
                                         ImagePropertyType type, std::string_view locale) {
  std::string name(EnumName(type));
  for (const ImagesProperty& image : images) {
    if (image.ImageType == name && image.Locale == locale) return &image;
  }
  Log::Error("Invalid image type: {}", name);
  return nullptr;
}

std::string AdController::PictureFileName(const std::string& key, const AdContainer& ad,
                                          const ImagesProperty& image) {
  // The document comes from the network: none of its names may reach another folder.
  for (const std::string* part : {&key, &ad.AppName, &image.Locale, &image.ImageType}) {
    if (part->find_first_of(std::string_view("/\\\0", 3)) != std::string::npos) return {};
  }
  return (Device::DataFolder() / fmt::format("ad{}_Version{}_{}_{}_{}.png", key, image.Version,
                                             image.Locale, ad.AppName, image.ImageType))
      .string();
}

void AdController::OnCreate() { Object().KeepAcrossScenes(); }

void AdController::OnEnable() {
  Signals::Get<TryGetAdContainers>().AddListener(this,
                                                 &AdController::ReceiveContainersToAdComponents);
  Signals::Get<StartDownloadedTexturesPackSignal>().AddListener(
      this, &AdController::StartDownloadAdContainerTextures);
}

void AdController::OnDisable() {
  Signals::Get<TryGetAdContainers>().RemoveListenersOf(this);
  Signals::Get<StartDownloadedTexturesPackSignal>().RemoveListenersOf(this);
}

void AdController::OnFirstFrame() {
  if (_initBySelfOnStart) StartInitJsonProperty();
}

void AdController::StartInitJsonProperty() {
  for (const AdJsonProperty& property : adJsonProperties) {
    KeyState& state = _keys[property.JsonPropertyKey()];
    state.expected = 0;
    state.downloaded = std::make_shared<std::vector<AdContainer>>();
    ++state.document;
    if (_testLocalJson) continue;
    std::string url = Device::Info().platform == "Android" ? property.JsonPropertyUrlJsonAndroid()
                                                           : property.JsonPropertyUrlJsonIos();
    if (url.starts_with('/')) url = Application::Launch().server + url;
    Load(property.JsonPropertyKey(), url);
  }
}

void AdController::Load(std::string key, std::string url) {
  Ref<InternetChecker> checker = InternetChecker::Instance();
  if (!checker) {
    LoadData(key, url);
    return;
  }
  checker->CheckConnection({this, [this, key, url](bool online) {
                              if (online) return void(LoadData(key, url));
                              LoadCatchData(key, url);
                            }});
}

void AdController::LoadCatchData(const std::string& key, const std::string& url) {
  Cache().LoadLocalData<AdvertisingProperty>(key, [&](std::optional<AdvertisingProperty> data) {
    if (data) ReceiveData(key, std::move(*data), true);
  });
  InternetChecker::Instance()->InvokeOnConnection({this, [this, key, url] { LoadData(key, url); }});
}

Task<> AdController::LoadData(std::string key, std::string url) {
  std::optional<AdvertisingProperty> data;
  try {
    data = co_await Utils::WebRequestSender::GetRequest<AdvertisingProperty>(url);
  } catch (const std::exception& error) {
    Log::Warning("[Advertising] The ads of '{}' did not load: {}", key, error.what());
    co_return;
  }
  if (data) ReceiveData(key, std::move(*data), false);
}

void AdController::ReceiveData(const std::string& key, AdvertisingProperty data,
                               bool isLoadFromCache) {
  KeyState& state = _keys[key];
  state.downloaded->clear();
  ++state.document;
  if (!isLoadFromCache) Cache().SaveDataInCacheFile(key, data);
  if (!data.IsActive) return IsNotActiveJsonData(key, data);
  IsActiveJsonData(key, data);
  InitDownloadedData(key, data);
}

void AdController::IsActiveJsonData(const std::string&, const AdvertisingProperty& data) {
  _advertisingProperty = data;
}

void AdController::IsNotActiveJsonData(const std::string&, const AdvertisingProperty& data) {
  _advertisingProperty = data;
}

void AdController::InitDownloadedData(const std::string& key, const AdvertisingProperty& data) {
  if (data.AdContainers.empty()) return;
  KeyState& state = _keys[key];
  state.expected = static_cast<int>(data.AdContainers.size());
  for (const AdContainer& ad : data.AdContainers) {
    if (CanInitAdContainer(key, ad)) {
      Signals::Get<StartDownloadedTexturesPackSignal>().Dispatch(key, ad);
    } else {
      --state.expected;
    }
  }
}

bool AdController::CanInitAdContainer(const std::string& key, const AdContainer& ad) const {
  return !InstalledAppChecker::CheckInstallApp(ad.UrlScheme) ||
         GetCanDownloadInstalledAppsByKey(key);
}

bool AdController::GetCanDownloadInstalledAppsByKey(const std::string& key) const {
  for (const AdJsonProperty& property : adJsonProperties) {
    if (property.JsonPropertyKey() == key) return property.CanDownloadInstalledApps();
  }
  return false;
}

// The pictures belong to the document of the key that is in force now.
void AdController::StartDownloadAdContainerTextures(const std::string& key, const AdContainer& ad) {
  auto found = _keys.find(key);
  if (found != _keys.end()) DownloadTexturesAsync(key, ad, found->second.document);
}

Task<> AdController::DownloadTexturesAsync(std::string key, AdContainer ad, int document) {
  std::string language = Localization::CurrentLanguageCode();
  auto onServer = [](const std::string& url) {
    return url.starts_with('/') ? Application::Launch().server + url : url;
  };
  std::vector<std::pair<Path, std::string>> downloads;
  for (ImagesProperty& image : ad.Images) {
    if (image.Locale != language && image.Locale != "en") continue;
    image.LocalPathImage = PictureFileName(key, ad, image);
    if (image.LocalPathImage.empty()) {
      Log::Warning("[Advertising] Skipped a picture of '{}' whose name could leave its folder",
                   ad.AppName);
      continue;
    }
    // Two pictures of one file name are one download.
    if (std::ranges::find(downloads, Path(image.LocalPathImage),
                          &std::pair<Path, std::string>::first) == downloads.end()) {
      downloads.emplace_back(image.LocalPathImage, onServer(image.ImagePath));
    }
  }
  TextureDownloader downloader;
  co_await downloader.StartLoadPack(std::move(downloads));
  // A newer document has replaced the one that this ad came from.
  if (_keys[key].document != document) co_return;
  OnDownloadComplete(key, std::move(ad));
}

void AdController::OnDownloadComplete(const std::string& key, AdContainer ad) {
  _keys[key].downloaded->push_back(std::move(ad));
  ReceiveContainersToAdComponents(key);
}

bool AdController::IsAllAdsDownloaded(const std::string& key) const {
  auto found = _keys.find(key);
  if (found == _keys.end()) return false;
  const KeyState& state = found->second;
  return !state.downloaded->empty() && int(state.downloaded->size()) >= state.expected;
}

void AdController::ReceiveContainersToAdComponents(const std::string& key) {
  if (!IsAllAdsDownloaded(key) || _keys.at(key).expected == 0) return;
  Log::Info("[Advertising] The ads of '{}' are ready", key);
  Signals::Get<WaitAdContainers>().Dispatch(key, _keys.at(key).downloaded);
}

}  // namespace VelmoCore::Advertising
