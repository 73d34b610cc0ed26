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

template <class T>
std::string BaseAdController<T>::PictureFileName(const std::string& key, const AdContainer& ad,
                                                 const ImagesProperty& image) {
  // The document comes from the network: none of its names may reach another folder.
  for (const std::string* part : {&key, &ad.AppName, &image.Locale, &image.ImageType}) {
    if (part->find_first_of(std::string_view("/\\\0", 3)) != std::string::npos) return {};
  }
  return (Device::DataFolder() / fmt::format("ad{}_Version{}_{}_{}_{}.png", key, image.Version,
                                             image.Locale, ad.AppName, image.ImageType))
      .string();
}

template <class T>
void BaseAdController<T>::OnCreate() {
  Object().KeepAcrossScenes();
}

template <class T>
void BaseAdController<T>::OnEnable() {
  Signals::Get<TryGetAdContainers>().AddListener(
      this, &BaseAdController::ReceiveContainersToAdComponents);
  Signals::Get<StartDownloadedTexturesPackSignal>().AddListener(
      this, &BaseAdController::StartDownloadAdContainerTextures);
}

template <class T>
void BaseAdController<T>::OnDisable() {
  Signals::Get<TryGetAdContainers>().RemoveListenersOf(this);
  Signals::Get<StartDownloadedTexturesPackSignal>().RemoveListenersOf(this);
}

template <class T>
void BaseAdController<T>::OnFirstFrame() {
  if (_initBySelfOnStart) StartInitJsonProperty();
}

template <class T>
void BaseAdController<T>::StartInitJsonProperty() {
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

template <class T>
void BaseAdController<T>::Load(std::string key, std::string url) {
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

template <class T>
void BaseAdController<T>::LoadCatchData(const std::string& key, const std::string& url) {
  Cache().LoadLocalData<T>(key, [&](std::optional<T> data) {
    if (data) ReceiveData(key, std::move(*data), true);
  });
  InternetChecker::Instance()->InvokeOnConnection({this, [this, key, url] { LoadData(key, url); }});
}

template <class T>
Task<> BaseAdController<T>::LoadData(std::string key, std::string url) {
  std::optional<T> data;
  try {
    data = co_await Utils::WebRequestSender::GetRequest<T>(url);
  } catch (const std::exception& error) {
    Log::Warning("[Advertising] The ads of '{}' did not load: {}", key, error.what());
    co_return;
  }
  if (data) ReceiveData(key, std::move(*data), false);
}

template <class T>
void BaseAdController<T>::ReceiveData(const std::string& key, T data, bool isLoadFromCache) {
  KeyState& state = _keys[key];
  state.downloaded->clear();
  ++state.document;
  if (!isLoadFromCache) Cache().SaveDataInCacheFile(key, data);
  if (!data.IsActive) return IsNotActiveJsonData(key, data);
  IsActiveJsonData(key, data);
  InitDownloadedData(key, data);
}

template <class T>
void BaseAdController<T>::InitDownloadedData(const std::string& key, const T& data) {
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

template <class T>
bool BaseAdController<T>::GetCanDownloadInstalledAppsByKey(const std::string& key) const {
  for (const AdJsonProperty& property : adJsonProperties) {
    if (property.JsonPropertyKey() == key) return property.CanDownloadInstalledApps();
  }
  return false;
}

// The pictures belong to the document of the key that is in force now.
template <class T>
void BaseAdController<T>::StartDownloadAdContainerTextures(const std::string& key,
                                                           const AdContainer& ad) {
  auto found = _keys.find(key);
  if (found != _keys.end()) DownloadTexturesAsync(key, ad, found->second.document);
}

template <class T>
Task<> BaseAdController<T>::DownloadTexturesAsync(std::string key, AdContainer ad, int document) {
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

template <class T>
void BaseAdController<T>::OnDownloadComplete(const std::string& key, AdContainer ad) {
  _keys[key].downloaded->push_back(std::move(ad));
  ReceiveContainersToAdComponents(key);
}

template <class T>
bool BaseAdController<T>::IsAllAdsDownloaded(const std::string& key) const {
  auto found = _keys.find(key);
  if (found == _keys.end()) return false;
  const KeyState& state = found->second;
  return !state.downloaded->empty() && int(state.downloaded->size()) >= state.expected;
}

template <class T>
void BaseAdController<T>::ReceiveContainersToAdComponents(const std::string& key) {
  if (!IsAllAdsDownloaded(key) || _keys.at(key).expected == 0) return;
  Log::Info("[Advertising] The ads of '{}' are ready", key);
  Signals::Get<WaitAdContainers>().Dispatch(key, _keys.at(key).downloaded);
}

void AdController::IsActiveJsonData(const std::string&, const AdvertisingProperty& data) {
  _advertisingProperty = data;
}

void AdController::IsNotActiveJsonData(const std::string&, const AdvertisingProperty& data) {
  _advertisingProperty = data;
}

bool AdController::CanInitAdContainer(const std::string& key, const AdContainer& ad) const {
  return !InstalledAppChecker::CheckInstallApp(ad.UrlScheme) ||
         GetCanDownloadInstalledAppsByKey(key);
}

template class BaseAdController<AdvertisingProperty>;

}  // namespace VelmoCore::Advertising
