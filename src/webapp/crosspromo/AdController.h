#pragma once

#include <map>

#include "webapp/crosspromo/AdData.h"

namespace VelmoCore::Advertising {

// One key that a controller serves.
struct AdJsonProperty {
  std::string keyName = "None", urlJsonIos = "Empty", urlJsonAndroid = "Empty";
  // Whether ads of apps that are installed here stay in the key's list.
  bool canDownloadInstalledApps = false;

  ENGINE_RECORD(AdJsonProperty,
                Fields(keyName, urlJsonIos, urlJsonAndroid, canDownloadInstalledApps));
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
  Task<> LoadData(std::string key, std::string url);
  void ReceiveData(const std::string& key, AdvertisingProperty data, bool isLoadFromCache);
  bool CanInitAdContainer(const std::string& key, const AdContainer& ad) const;
  void StartDownloadAdContainerTextures(const std::string& key, const AdContainer& ad);
  Task<> DownloadTexturesAsync(std::string key, AdContainer ad, int document);
  void ReceiveContainersToAdComponents(const std::string& key);

  std::vector<AdJsonProperty> adJsonProperties;
  bool _initBySelfOnStart = true;
  bool _testLocalJson = false;
  std::map<std::string, KeyState> _keys;
  AdvertisingProperty _advertisingProperty;

  ENGINE_COMPONENT(AdController, Component,
                   Fields(adJsonProperties, _initBySelfOnStart, _testLocalJson),
                   Operations(StartInitJsonProperty));
};

}  // namespace VelmoCore::Advertising
