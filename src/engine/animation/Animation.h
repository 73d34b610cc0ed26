#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/animation/ClipPlayer.h"

namespace engine {

// Plays one clip at a time. What a clip has set stays when it ends or another begins.
//
//   Animation: {clip: Sway}
//   Animation: {clip: {seconds: 2, waves: {y: 0.1}}}
//   Animation: {clips: {Jump: OwlJump, Blink: {seconds: 0.2, keys: {Eyes:scale.y: [1, 0, 1]}}}}
class Animation : public ClipPlayer {
 public:
  // From its start, unless it is playing already. An unknown name is logged and gives false.
  bool Play(AnimationName name);
  // The default clip, from its start.
  void Restart();
  void PlayClip(std::shared_ptr<AnimationClip> clip);
  // Leaves the pose as it is.
  void Stop() { _playing = nullptr; }

  bool IsPlaying() const { return _playing != nullptr; }
  bool IsPlaying(AnimationName name) const { return _playing && _playing == FindClip(name); }
  // In lengths of the clip; it goes on rising in a loop.
  float NormalizedTime() const { return _time; }
  void SetNormalizedTime(float time) { _time = time; }

  // One of `clips`, or the default clip by its asset's name; null when there is none.
  std::shared_ptr<AnimationClip> FindClip(AnimationName name) const;

  // A clip that does not loop has played to its end.
  Event<> Finished;

  void CheckData() override;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void Step(float seconds) override;

  // The default: with `autoPlay`, it starts whenever the object is activated.
  std::shared_ptr<AnimationClip> _clip;
  std::map<std::string, std::shared_ptr<AnimationClip>, std::less<>> _clips;
  bool _autoPlay = true;

  std::shared_ptr<AnimationClip> _playing;
  double _time = 0;

  ENGINE_COMPONENT(Animation, ClipPlayer, Fields(_clip, _clips, _autoPlay, Finished),
                   Operations(Play, Restart, PlayClip, Stop));
};

}  // namespace engine
