#pragma once

#include <map>

#include "webapp/crosspromo/AdData.h"

namespace VelmoCore::Advertising {

// A placement key, and where its ad document lies on each platform.
struct AdvertisingInternalID {
  std::string keyName = "None", urlJsonIos = "Empty", urlJsonAndroid = "Empty";

  ENGINE_RECORD(AdvertisingInternalID, Fields(keyName, urlJsonIos, urlJsonAndroid));
};

// One key that a controller serves.
class AdJsonProperty {
 public:
  const std::string& JsonPropertyKey() const { return jsonPropertyKey.keyName; }
  const std::string& JsonPropertyUrlJsonIos() const { return jsonPropertyKey.urlJsonIos; }
  const std::string& JsonPropertyUrlJsonAndroid() const { return jsonPropertyKey.urlJsonAndroid; }
  // Whether ads of apps that are installed here stay in the key's list.
  bool CanDownloadInstalledApps() const { return canDownloadInstalledApps; }

 private:
  AdvertisingInternalID jsonPropertyKey;
  bool canDownloadInstalledApps = false;

  ENGINE_RECORD(AdJsonProperty, Fields(jsonPropertyKey, canDownloadInstalledApps));
};

// Loads the ad document of each key, from the network or, offline, from its cache, downloads the
// pictures of the ads it accepts, and hands the ready ads of a key to whoever asks for them.
class AdController : public Component {
 public:
  void StartInitJsonProperty();
  bool GetCanDownloadInstalledAppsByKey(const std::string& key) const;
  // The local file of an ad's picture; empty for one whose fields could lead elsewhere.
  static std::string PictureFileName(const std::string& key, const AdContainer& ad,
                                     const ImagesProperty& image);

 private:
  struct KeyState {
    AdList downloaded = std::make_shared<std::vector<AdContainer>>();
    int expected = 0;
    // Counts the documents, so that the downloads of a replaced one are dropped.
    int document = 0;
  };

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnFirstFrame() override;

  void Load(std::string key, std::string url);
  // Offline: the cached document now, and the network's once the connection is back.
  void LoadCatchData(const std::string& key, const std::string& url);
  Task<> LoadData(std::string key, std::string url);
  void ReceiveData(const std::string& key, AdvertisingProperty data, bool isLoadFromCache);
  void IsActiveJsonData(const std::string& key, const AdvertisingProperty& data);
  void IsNotActiveJsonData(const std::string& key, const AdvertisingProperty& data);
  void InitDownloadedData(const std::string& key, const AdvertisingProperty& data);
  bool CanInitAdContainer(const std::string& key, const AdContainer& ad) const;
  void StartDownloadAdContainerTextures(const std::string& key, const AdContainer& ad);
  Task<> DownloadTexturesAsync(std::string key, AdContainer ad, int document);
  void OnDownloadComplete(const std::string& key, AdContainer ad);
  bool IsAllAdsDownloaded(const std::string& key) const;
  void ReceiveContainersToAdComponents(const std::string& key);

  std::vector<AdJsonProperty> adJsonProperties;
  bool _initBySelfOnStart = true;
  bool _testLocalJson = false;
  std::map<std::string, KeyState> _keys;
  // The last document received, active or not.
  AdvertisingProperty _advertisingProperty;

  ENGINE_COMPONENT(AdController, Component,
                   Fields(adJsonProperties, _initBySelfOnStart, _testLocalJson),
                   Operations(StartInitJsonProperty));
};

}  // namespace VelmoCore::Advertising
