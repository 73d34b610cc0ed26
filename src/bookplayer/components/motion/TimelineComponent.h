#pragma once

#include <functional>

#include "bookplayer/components/BaseComponent.h"
#include "ui/tween/EaseType.h"

namespace TweenUI {
class Base;
}  // namespace TweenUI

namespace BookPlayer {

class MeshComponent;

// The kind "timeline": tracks of keys that move, turn, scale and fade other nodes of the book,
// shown at any time or played through. With "swf" it is a drawing of frames instead: pieces
// (characters) that each frame places, turns, tints and stacks anew on the nodes below it that
// bear their names.
class TimelineComponent : public BaseComponent {
 public:
  // Frame data counts 50 units to one of the book's.
  static constexpr float SwfUnitsPerUnit = 50;

  struct SwfFrame {
    // The entry's table, read when the frame is first shown.
    Hashtable h = nullptr;
    bool ready = false;
    int16_t depth = 0;
    float translateX = 0, translateY = 0, rotate0 = 0, rotate1 = 0, scaleX = 1, scaleY = 1;
    formats::Color32 color{255, 255, 255, 255};
  };
  struct SwfCharacter {
    float width = 0, height = 0, pivotX = 0, pivotY = 0;
  };
  struct SwfTimeline {
    // The character's id, with "_1", "_2" for its further timelines.
    std::string name;
    int character = 0;
    Ref<MeshComponent> meshComponent;
    // One for each frame; none where the character is not shown.
    std::vector<std::optional<SwfFrame>> frames;
    // Null where the character is not shown in frame n. Values an entry leaves out are those of the
    // frame before.
    const SwfFrame* GetFrame(int n);
  };
  struct SwfData {
    int currentFrame = -1, framesCount = 0, minDepth = 0, maxDepth = 0;
    float frameRate = 0;
    std::vector<SwfCharacter> characters;
    std::vector<SwfTimeline> timelines;
  };
  static std::unique_ptr<SwfData> ReadSwf(Hashtable table);

  struct Pose {
    Vec3 position{0}, rotation{0}, scale{1};
  };
  using Writer = void (*)(Node& target, Pose& pose, float value);
  struct Key {
    TweenUI::EaseFunction ease = nullptr;
    float time = 0, value = 0;
  };
  struct Track {
    int targetId = 0;
    Ref<Node> target;
    std::string key;
    Writer write = nullptr;
    size_t currentIndex = 0;
    std::vector<Key> keys;
    Pose initial;
    float initialOpacity = 1;
  };

  void Initialize(Hashtable data) override;
  void Reset() override;

  // Nothing before a track's first key is applied; after its last, the last value stays.
  void SetTime(float time);
  // From `startTime` to the end, a second of the timeline a second; at the natural end the targets
  // go back to where they were when it began.
  void Play(float startTime, std::function<void()> onComplete = nullptr);
  void Pause();
  void Resume(std::function<void()> onComplete = nullptr) {
    Play(currentTime, std::move(onComplete));
  }
  void Stop();
  bool IsPlaying() const { return tween != nullptr; }
  // Shows one whole frame of the drawing, clamped to those there are; nothing without one.
  void SetFrame(int frame);

  // Eases by the names that timelines use; any other eases linearly. "None" holds until the next
  // key.
  static TweenUI::EaseFunction GetEasyFunction(std::string_view name);
  // Null for a property that no track changes.
  static Writer GetUpdateCallback(std::string_view key);

  float TotalTime() const { return totalTime; }
  float CurrentTime() const { return currentTime; }
  bool HasData() const { return !tracks.empty() || swfData; }
  bool IsSWF() const { return swfData != nullptr; }
  float FrameRate() const { return frameRate; }
  int FramesCount() const { return framesCount; }
  int CurrentFrame() const { return swfData ? swfData->currentFrame : 0; }

  // Each descendant of `node` by its name, the first of a name winning, depth first.
  static void PopulateNodes(BaseBehaviour& node, std::map<std::string, Ref<Node>>& map);

  std::vector<Track> tracks;
  std::unique_ptr<SwfData> swfData;

 protected:
  void OnEnable() override;
  void OnDisable() override { Stop(); }

 private:
  void BindSwf();

  float totalTime = 0, currentTime = 0, frameRate = 0;
  int framesCount = 0;
  // The playback of `Play`; the stretches that actions play have tweens of their own.
  std::shared_ptr<TweenUI::Base> tween;

  ENGINE_COMPONENT(TimelineComponent, BaseComponent);
};

}  // namespace BookPlayer
