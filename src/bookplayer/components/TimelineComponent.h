#pragma once

#include <functional>

#include "bookplayer/components/BaseComponent.h"
#include "ui/tween/EaseType.h"

namespace BookPlayer {

// The kind "timeline": tracks of keys that move, turn, scale and fade other nodes of the book,
// shown at any time or played through.
class TimelineComponent : public BaseComponent {
 public:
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
  bool IsPlaying() const { return playing; }

  // Eases by the names that timelines use; any other eases linearly. "None" holds until the next
  // key.
  static TweenUI::EaseFunction GetEasyFunction(std::string_view name);
  // Null for a property that no track changes.
  static Writer GetUpdateCallback(std::string_view key);

  float TotalTime() const { return totalTime; }
  float CurrentTime() const { return currentTime; }
  bool HasData() const { return !tracks.empty(); }

  std::vector<Track> tracks;

 protected:
  void OnDisable() override { Stop(); }

 private:
  float totalTime = 0, currentTime = 0;
  bool playing = false;

  ENGINE_COMPONENT(TimelineComponent, BaseComponent);
};

}  // namespace BookPlayer
