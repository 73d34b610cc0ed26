#pragma once

#include <optional>

#include "bookplayer/components/BaseComponent.h"

namespace BookPlayer {

// The kind "karaoke": lights the words of a text while the node's own sound speaks them. The text's
// shader is told a range of word numbers, [`_From`, `_To`); each glyph carries its word's number.
class KaraokeComponent : public BaseComponent {
 public:
  enum class HighlightType { Word, Fill };

  // A word's number from 0, and when it is spoken, in seconds into the sound.
  struct Item {
    int index = 0;
    float from = 0, to = 0;
  };

  void Initialize(Hashtable data) override;
  void Reset() override;
  void UpdateMaterial(int from, int to);

  HighlightType highlightType = HighlightType::Word;
  // Once, when the sound next stops.
  std::function<void()> onComplete;
  std::vector<Item> items;
  Color highlightColor = Color::White;
  bool isPlaying = false;
  std::optional<Item> currentItem;
  // The number of this text among the read page's blocks; -1 until it is first needed.
  int karaokeIndex = -1;

 private:
  void OnFrame() override;
  void OnDisable() override { isPlaying = false; }
  int ComputeKaraokeIndex() const;

  ENGINE_COMPONENT(KaraokeComponent, BaseComponent);
};

}  // namespace BookPlayer
