/*
 * Keeps the marks' state as flat keys in one preferences store, which is loaded on first use and
 * released at shutdown. An item's keys end in the app version, so each version has its own
 * entries. Getters return a default for a key that was never written, and setters go through
 * Write, which saves only a real change.
 */
#include "content/marks/NewContentPreferences.h"

#include "core/storage/Prefs.h"
#include "engine/tasks/Phase.h"

namespace Common::NewContentMarking {
namespace {

constexpr std::string_view LastIndexKey = "last_new_content_platform_index";

std::shared_ptr<Prefs::Data> store;
// Releases the store in the shutdown phase instead of leaving it to static destruction.
const FrameStep closeStore(Phase::Shutdown, [] { store = nullptr; });

Prefs::Data& Store() {
  if (!store) store = Prefs::Load("NewContentPreferences");
  return *store;
}

// Marks write at every visit to a menu, and seldom anything new.
template <class T>
void Write(std::string_view key, T value) {
  // HasKey matters for a first write of false or 0, which equals the default T() and would
  // otherwise pass for no change and never be stored.
  if (Store().HasKey(key) && Store().Get(key, T()) == value) return;
  Store().Set(key, value);
  Store().Save();
}

// For a type Puzzle, asset 42 and version 1.3 the key is
// "is_new_content_initially_setPuzzle421.3". Changing the format of any of these keys would lose
// what devices have already stored.
std::string DecidedKey(const NewContentData& item, const std::string& version) {
  return fmt::format("is_new_content_initially_set{}{}{}", EnumName(item._gameType), item.AssetName,
                     version);
}

std::string NewKey(const NewContentData& item, const std::string& version) {
  return fmt::format("is_new_content_item_new{}{}{}", EnumName(item._gameType), item.AssetName,
                     version);
}

// Leaves out the asset name, so the items of one game type share a single entrance in each
// version.
std::string AnimatedKey(const NewContentData& item, const std::string& version) {
  return fmt::format("is_new_content_item_animated{}{}", EnumName(item._gameType), version);
}

}  // namespace

bool NewContentPreferences::GetItemInitialStateSaved(const NewContentData& item,
                                                     const std::string& version) {
  return Store().Get(DecidedKey(item, version), false);
}

void NewContentPreferences::SetItemInitialStateSaved(const NewContentData& item,
                                                     const std::string& version) {
  Write(DecidedKey(item, version), true);
}

bool NewContentPreferences::GetNewContentItemState(const NewContentData& item,
                                                   const std::string& version) {
  return Store().Get(NewKey(item, version), false);
}

void NewContentPreferences::SetNewContentItemState(const NewContentData& item,
                                                   const std::string& version) {
  // Stores the item's own flag, so the caller must set IsNew before the call.
  Write(NewKey(item, version), item.IsNew);
}

bool NewContentPreferences::GetItemAnimationState(const NewContentData& item,
                                                  const std::string& version) {
  return Store().Get(AnimatedKey(item, version), false);
}

void NewContentPreferences::SetItemAnimationState(const NewContentData& item,
                                                  const std::string& version) {
  Write(AnimatedKey(item, version), true);
}

int NewContentPreferences::LastNewContentPlatformIndex() { return Store().Get(LastIndexKey, -1); }

void NewContentPreferences::SetLastNewContentPlatformIndex(int index) {
  Write(LastIndexKey, index);
}

}  // namespace Common::NewContentMarking
