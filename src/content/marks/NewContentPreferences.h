#pragma once

#include <string>

#include "analytics/GamesType.h"
#include "engine/Engine.h"

namespace Common::NewContentMarking {

struct NewContentData {
  GamesType _gameType{};
  // Tells items of one game type apart.
  std::string AssetName;
  bool IsNew = false;

  ENGINE_RECORD(NewContentData, Fields(_gameType, AssetName));
};

// What is remembered of the marks, for each version of the app. Every change is saved at once.
class NewContentPreferences {
 public:
  // Whether it has been decided that the item is new or not.
  static bool GetItemInitialStateSaved(const NewContentData& item, const std::string& version);
  static void SetItemInitialStateSaved(const NewContentData& item, const std::string& version);

  static bool GetNewContentItemState(const NewContentData& item, const std::string& version);
  static void SetNewContentItemState(const NewContentData& item, const std::string& version);

  // Whether a marker of the item's game type has made its entrance.
  static bool GetItemAnimationState(const NewContentData& item, const std::string& version);
  static void SetItemAnimationState(const NewContentData& item, const std::string& version);

  // Which of the new platforms the menu opened on last; -1 before the first.
  static int LastNewContentPlatformIndex();
  static void SetLastNewContentPlatformIndex(int index);
};

}  // namespace Common::NewContentMarking
