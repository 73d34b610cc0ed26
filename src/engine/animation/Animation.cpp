#include "engine/animation/Animation.h"

#include "engine/base/Log.h"

namespace engine {

std::shared_ptr<AnimationClip> Animation::FindClip(AnimationName name) const {
  if (auto found = _clips.find(std::string_view(name)); found != _clips.end()) return found->second;
  return _clip && _clip->Name() == name ? _clip : nullptr;
}

bool Animation::Play(AnimationName name) {
  std::shared_ptr<AnimationClip> clip = FindClip(name);
  if (!clip) {
    Log::Warning("{} has no clip '{}'", LogName(), std::string_view(name));
    return false;
  }
  if (clip != _playing) PlayClip(clip);
  return true;
}

void Animation::Restart() { PlayClip(_clip); }

void Animation::PlayClip(std::shared_ptr<AnimationClip> clip) {
  _playing = std::move(clip);
  _time = _playing ? _playing->PickStart() : 0;
}

void Animation::CheckData() {
  if (_clip) Rig::Check(Object(), *_clip);
  for (const auto& [name, clip] : _clips) {
    if (clip) Rig::Check(Object(), *clip);
  }
}

void Animation::OnEnable() {
  if (_autoPlay && !_playing) Restart();
}

void Animation::OnDisable() {
  if (!Object().IsActive()) Stop();
}

void Animation::Step(float seconds) {
  if (!_playing) return;
  Rig& rig = GetRig();
  double before = _time;
  _time += seconds / _playing->Seconds();
  rig.Pass(_playing, before, _time);
  rig.Mix(_playing, _time, 1);
  rig.EndLayer();

  // Before the clip's last calls, which may play another.
  bool ended = !_playing->Loops() && (seconds < 0 ? _time <= 0 : _time >= 1);
  if (ended) Stop();
  rig.Apply(Rig::Released::Stays);
  if (ended && IsAlive()) Finished();
}

}  // namespace engine
