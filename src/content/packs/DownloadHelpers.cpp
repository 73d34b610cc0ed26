/*
 * Looks up how much of a pack is still to be fetched, reports a running download and explains a
 * failed one, with signals as the way out to tiles and screens. `CacheSize` builds on `GetSize`
 * and stores the figure that it left in the member. `StartUpdateRoutine` keeps a single polling
 * routine, which ends by itself once the operation is done.
 */
#include "content/packs/DownloadHelpers.h"

#include "shell/services/preferences/UserPreferences.h"
#include "ui/screens/ScreenSignals.h"

namespace Common::ContentPackDownload {

Task<bool> DownloadSizeGetter::GetSize(ContentLabel label) {
  constexpr float Mebibyte = 1 << 20;
  co_await NextFrame();
  std::string key = ContentKeyExtensions::GetRuntimeKey(label);
  if (!Delivery::IsKnown(key)) {
    Log::Warning("[DownloadSizeGetter] No catalog lists '{}'", key);
    co_return false;
  }
  // The divisor is a float, so fractions survive: 1572864 bytes give 1.5.
  _assetSizeInMegaBytes = Delivery::DownloadSize(key) / Mebibyte;
  Log::Debug("[DownloadSizeGetter] Size of {}: {}", key, _assetSizeInMegaBytes);
  Signals::Get<SizeReceivedSignal>().Dispatch(key, _assetSizeInMegaBytes);
  co_return true;
}

Task<bool> DownloadSizeGetter::CacheSize(ContentLabel label) {
  if (!co_await GetSize(label)) co_return false;
  TryCacheSize(ContentKeyExtensions::GetRuntimeKey(label), _assetSizeInMegaBytes);
  co_return true;
}

void DownloadSizeGetter::TryCacheSize(const std::string& key, float size) {
  // A negative value stands for no stored size, so a stored 0 is kept too.
  if (UserPreferences::GetCachedSizeOfContentPack(key) < 0) {
    UserPreferences::SetCachedSizeOfContentPack(key, size);
  }
}

void DownloadProgressUpdater::StartUpdateRoutine(const Delivery::Download& operation,
                                                 const std::string& key) {
  StopUpdateRoutine();
  _updatePercentRoutine = StartRoutine(UpdatePercent(operation, key));
}

// Both parameters are copies, because the routine runs on after its caller's references may have
// ended.
Task<> DownloadProgressUpdater::UpdatePercent(Delivery::Download operation, std::string key) {
  while (!operation.IsDone()) {
    SetPercent(key, operation.Progress());
    co_await NextFrame();
  }
}

void DownloadProgressUpdater::SetPercent(const std::string& key, float fraction) const {
  // Raises small fractions to the minimum: with 0.05, a progress of 0.01 is sent as 0.05.
  Signals::Get<UpdateDownloadSignal>().Dispatch(key, std::max(fraction, _minimumPercent));
}

void DownloadErrorHandler::Handle(const Delivery::Download& operation,
                                  const std::string& key) const {
  std::string failure = operation.Failure();
  // The kind of failure is told by its text alone; one that matches neither phrase is logged
  // without a screen.
  auto says = [&](std::string_view text) { return failure.find(text) != std::string::npos; };
  std::string_view kind = "OnUnknownError";
  if (says("Failed to receive data")) {
    kind = "OnConnectionError";
    OnConnectionError();
  } else if (says("Unable to write data")) {
    kind = "OnSpaceError";
    OnSpaceError();
  }
  Log::Warning("[Asset Download] OnDownloadFail {} {}: {}", kind, key, failure);
}

void DownloadErrorHandler::OnConnectionError() const {
  Signals::Get<ShowScreenSignal>().Dispatch(_connectionErrorScreenID.ID());
}

void DownloadErrorHandler::OnSpaceError() const {
  Signals::Get<ShowScreenSignal>().Dispatch(_diskSpaceAlertScreenID.ID());
}

}  // namespace Common::ContentPackDownload
