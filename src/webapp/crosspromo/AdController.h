#pragma once

#include <map>

#include "webapp/crosspromo/AdData.h"

namespace VelmoCore::Advertising {

// One row of the key table: a placement key, and where its ad document lies on each platform.
class AdvertisingKeyProperty {
 public:
  const std::string& ADKeyNames() const { return adKeyNames; }
  const std::string& UrlJsonIos() const { return urlJsonIos; }
  const std::string& UrlJsonAndroid() const { return urlJsonAndroid; }

 private:
  std::string adKeyNames = "None", urlJsonIos = "Empty", urlJsonAndroid = "Empty";

  ENGINE_RECORD(AdvertisingKeyProperty, Fields(adKeyNames, urlJsonIos, urlJsonAndroid));
};

// The placement keys of the app, from which each user of a key copies its row.
class AdvertisingKeysConfiguration : public ConfigAsset {
 public:
  const std::vector<AdvertisingKeyProperty>& ADKeyProperties() const { return adKeyProperties; }

 private:
  std::vector<AdvertisingKeyProperty> adKeyProperties{1};

  ENGINE_TYPE(AdvertisingKeysConfiguration, ConfigAsset, Fields(adKeyProperties));
};

// A copy of one row of the key table, with the row's index. Only the copy is read.
struct AdvertisingInternalID {
  int selectedId = 0;
  std::string keyName = "None", urlJsonIos = "Empty", urlJsonAndroid = "Empty";

  ENGINE_RECORD(AdvertisingInternalID, Fields(selectedId, keyName, urlJsonIos, urlJsonAndroid));
};

// One key that a controller serves.
class AdJsonProperty {
 public:
  const std::string& JsonPropertyKey() const { return jsonPropertyKey.keyName; }
  const std::string& JsonPropertyUrlJsonIos() const { return jsonPropertyKey.urlJsonIos; }
  const std::string& JsonPropertyUrlJsonAndroid() const { return jsonPropertyKey.urlJsonAndroid; }
  // A name that the scene may give the key's files; the files are named by the key.
  const std::string& LocalPathName() const { return localPathName; }
  // Whether ads of apps that are installed here stay in the key's list.
  bool CanDownloadInstalledApps() const { return canDownloadInstalledApps; }

 private:
  AdvertisingInternalID jsonPropertyKey;
  std::string localPathName;
  bool canDownloadInstalledApps = false;

  ENGINE_RECORD(AdJsonProperty, Fields(jsonPropertyKey, localPathName, canDownloadInstalledApps));
};

// Loads the ad document of each key, from the network or, offline, from its cache, downloads the
// pictures of the ads it accepts, and hands the ready ads of a key to whoever asks for them. `T`
// is the document, an `AdvertisingProperty` or one derived from it; a derived controller hears of
// each document and chooses the ads. This one takes none. Its code is compiled for the documents
// that AdController.cpp lists.
template <class T>
class BaseAdController : public Component {
 public:
  void StartInitJsonProperty();
  bool GetCanDownloadInstalledAppsByKey(const std::string& key) const;
  // The local file of an ad's picture; empty for one whose fields could lead elsewhere.
  static std::string PictureFileName(const std::string& key, const AdContainer& ad,
                                     const ImagesProperty& image);

 protected:
  virtual void IsActiveJsonData(const std::string& key, const T& data) {}
  virtual void IsNotActiveJsonData(const std::string& key, const T& data) {}
  virtual bool CanInitAdContainer(const std::string& key, const AdContainer& ad) const {
    return false;
  }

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
  void ReceiveData(const std::string& key, T data, bool isLoadFromCache);
  void InitDownloadedData(const std::string& key, const T& data);
  void StartDownloadAdContainerTextures(const std::string& key, const AdContainer& ad);
  Task<> DownloadTexturesAsync(std::string key, AdContainer ad, int document);
  void OnDownloadComplete(const std::string& key, AdContainer ad);
  bool IsAllAdsDownloaded(const std::string& key) const;
  void ReceiveContainersToAdComponents(const std::string& key);

  std::vector<AdJsonProperty> adJsonProperties;
  bool _initBySelfOnStart = true;
  bool _testLocalJson = false;
  std::map<std::string, KeyState> _keys;

  // Described without a type of its own: scenes hold the controllers derived from it.
  ENGINE_DESCRIBE(BaseAdController, Component,
                  Fields(adJsonProperties, _initBySelfOnStart, _testLocalJson),
                  Operations(StartInitJsonProperty), , )
  static_assert(true);
};

// Leaves out the ads of apps that are installed here, unless the key keeps them.
class AdController : public BaseAdController<AdvertisingProperty> {
 protected:
  void IsActiveJsonData(const std::string& key, const AdvertisingProperty& data) override;
  void IsNotActiveJsonData(const std::string& key, const AdvertisingProperty& data) override;
  bool CanInitAdContainer(const std::string& key, const AdContainer& ad) const override;

 private:
  // The last document received, active or not.
  AdvertisingProperty _advertisingProperty;

  ENGINE_COMPONENT(AdController, BaseAdController<AdvertisingProperty>);
};

}  // namespace VelmoCore::Advertising
