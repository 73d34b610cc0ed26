// The shapes game's counters and marks, kept in "Statistics.bytes" in the data folder: how often
// the game was started, the highest levels opened, the endless game's best score, the rating and
// agreement marks.
#pragma once

#include <string>

#include "kit/gamebase/GameBase.h"

namespace Shapes {

enum class StatisticKey {
  Start,
  Rate,
  GoToStore,
  DoNotLike,
  ThirdRating,
  EightRating,
  SixteenRating,
  ExtraGameBestScore,
  Agreement,
  ColorsLevel,
  SizesLevel,
  NamesLevel,
  IsPlayedGame,
};

struct StatisticItem : Engine::DataBlock, Engine::IOwnerId<std::string>, Engine::IChild {
  StatisticItem() = default;
  explicit StatisticItem(std::string id) : Id(std::move(id)) {}

  std::string GetId() const override { return Id; }
  void SetId(std::string id) override { Id = std::move(id); }
  const void* Parent() const override { return _parent; }
  void SetParent(const void* parent) override { _parent = parent; }
  // Letters before case, as people sort.
  int CompareTo(const StatisticItem& other) const;
  void WriteData(Engine::BlockWriter& block) override { block.Write(Id), block.Write(Value); }
  void ReadData(Engine::BlockReader& block) override {
    Id = block.ReadString();
    Value = block.ReadInt();
  }

  std::string Id = "null";
  int32_t Value = 0;

 private:
  const void* _parent = nullptr;
};

class StatisticManager : public Engine::SortedStoredList<std::string, StatisticItem> {
 public:
  static constexpr const char* FileName = "Statistics.bytes";

  int32_t GetValue(StatisticKey key) { return GetValue(EnumName(key)); }
  int32_t GetValue(const std::string& id);
  // Nothing is saved.
  bool SetValue(StatisticKey key, int32_t value) { return SetValue(EnumName(key), value); }
  bool SetValue(const std::string& id, int32_t value);
  bool IncValue(StatisticKey key) { return SetValue(key, GetValue(key) + 1); }

  using SortedStoredList::Load;
  using SortedStoredList::Save;
  // A missing or unreadable file leaves an empty table.
  bool Load();
  // Replaces the file whole, or leaves the old one.
  bool Save();

  std::string GetUniqueItemId() override { return NextFreeId(*this, "item{:02}", "null"); }
  std::string GetInvalidItemId() override { return "null"; }

  // Not stored: false at every start of the app.
  bool IsShowedRate = false;
  bool IsMiniGameWasRun = false;
};

}  // namespace Shapes
