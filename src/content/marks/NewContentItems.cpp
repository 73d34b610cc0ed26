/*
 * Decides whether an item is new, shows it through the view and clears the mark when the item is
 * entered. Initialize names the item before it touches the stored state, because the name is part
 * of the storage keys.
 */
#include "content/marks/NewContentItems.h"

#include "core/app/UserPreferences.h"
#include "shell/services/Placements.h"

namespace Common::NewContentMarking {
namespace {

using Stored = NewContentPreferences;

const std::string& Version() { return Application::Launch().version; }
auto VersionHistory() { return VelmoCore::Utils::UserPrefs::UserPreferences::AppAllVersions(); }

}  // namespace

void BaseNewContentItem::OnFirstFrame() {
  if (!_isInitialized) Initialize();
  OnStarted();
}

void BaseNewContentItem::Initialize() {
  if (newContentData.AssetName.empty()) SetAssetName();
  InitData();
  if (view) view->UpdateState(IsNew());
  OnInitialized();
  _isInitialized = true;
}

void BaseNewContentItem::InitData() {
  // Only the first run in a version decides; later runs read the result back, so an entered item
  // stays entered even if isNewForCurrentVersion is set.
  newContentData.IsNew = Stored::GetItemInitialStateSaved(newContentData, Version())
                             ? Stored::GetNewContentItemState(newContentData, Version())
                             : GetInitialState();
  Stored::SetNewContentItemState(newContentData, Version());
  Stored::SetItemInitialStateSaved(newContentData, Version());
}

bool BaseNewContentItem::GetInitialState() const {
  if (isNewForCurrentVersion) return true;
  std::vector<std::string> earlier = VersionHistory();
  // The last entry is taken as the running version and dropped: of 1.0, 1.1 and 1.2, the first two
  // are searched.
  if (!earlier.empty()) earlier.pop_back();
  return std::ranges::any_of(earlier, [this](const std::string& version) {
    return Stored::GetNewContentItemState(newContentData, version);
  });
}

void BaseNewContentItem::OnEntered() {
  newContentData.IsNew = false;
  Placements::Host().SetCurrentIsland(std::string(EnumName(GameType())));
  // Clears earlier versions too, or GetInitialState would find the mark there after an update and
  // bring it back.
  for (const std::string& version : VersionHistory()) {
    Stored::SetNewContentItemState(newContentData, version);
  }
}

void NewContentGamePlatform::OnStarted() {
  if (view) view->TryInitMarker(Stored::GetItemAnimationState(newContentData, Version()));
}

void NewContentGamePlatform::SetAssetName() {
  if (!_singleContainerData) return;
  newContentData.AssetName = std::to_string(_singleContainerData->GetProjectId());
}

bool NewContentGamePlatform::AnimateMarker() {
  // Only an entrance that began is recorded, so a failed try can be repeated.
  if (!view || !view->TryAnimateMarker()) return false;
  Stored::SetItemAnimationState(newContentData, Version());
  return true;
}

void NewContentLegacyItem::ReinitializeData(int id, bool isNew) {
  isNewForCurrentVersion = isNew;
  newContentData.AssetName = std::to_string(id);
  // Leaves the view alone. A later Initialize keeps this name, as it is no longer empty, and
  // updates the view.
  InitData();
}

}  // namespace Common::NewContentMarking
