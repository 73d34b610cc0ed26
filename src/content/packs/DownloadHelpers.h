// The three components that stand beside the `ContentPackDownloader`.
#pragma once

#include "content/packs/DownloadableGame.h"
#include "engine/delivery/Downloads.h"
#include "ui/screens/ScreenConfiguration.h"

namespace Common::ContentPackDownload {

// Sizes are in MiB, of what is still to be fetched. A query fails, and then neither reports nor
// stores anything, when no catalog lists the label.
class DownloadSizeGetter : public Component {
 public:
  // Reports through `SizeReceivedSignal`. Both tell whether the query succeeded.
  Task<bool> GetSize(ContentLabel label);
  Task<bool> CacheSize(ContentLabel label);
  // The first size of a pack is kept for good.
  static void TryCacheSize(const std::string& key, float size);

 private:
  float _assetSizeInMegaBytes = 0;

  ENGINE_COMPONENT(DownloadSizeGetter, Component);
};

// Reports the progress of one download at a time, every frame.
class DownloadProgressUpdater : public Component {
 public:
  void StartUpdateRoutine(const Delivery::Download& operation, const std::string& key);
  void StopUpdateRoutine() { _updatePercentRoutine.Stop(); }
  void SetPercent(const std::string& key, float fraction) const;
  void SetMinimumPercent(const std::string& key) const { SetPercent(key, _minimumPercent); }

 private:
  Task<> UpdatePercent(Delivery::Download operation, std::string key);

  float _minimumPercent = 0.05f;
  Task<> _updatePercentRoutine;

  ENGINE_COMPONENT(DownloadProgressUpdater, Component, Fields(_minimumPercent));
};

// Shows the screen that explains a failure, if there is one.
class DownloadErrorHandler : public Component {
 public:
  void Handle(const Delivery::Download& operation, const std::string& key) const;
  void OnConnectionError() const;
  void OnSpaceError() const;

 private:
  ScreenInternalID _connectionErrorScreenID, _diskSpaceAlertScreenID;

  ENGINE_COMPONENT(DownloadErrorHandler, Component,
                   Fields(_connectionErrorScreenID, _diskSpaceAlertScreenID));
};

}  // namespace Common::ContentPackDownload
