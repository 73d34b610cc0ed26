#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/Asset.h"

namespace engine {

class AudioMixer;

// One group of a mixer, or none. It keeps its mixer loaded. Data writes {mixer: main, group:
// Music}.
class AudioMixerGroup {
 public:
  AudioMixerGroup() = default;

  explicit operator bool() const { return _mixer != nullptr; }
  const std::shared_ptr<AudioMixer>& Mixer() const { return _mixer; }
  // "Music", for the path "Master/Music". Empty for none.
  std::string Name() const;
  // The factor by which this group and those above it scale a sound.
  float Gain() const;

  bool operator==(const AudioMixerGroup&) const = default;

 private:
  friend class AudioMixer;

  std::shared_ptr<AudioMixer> _mixer;
  size_t _index = 0;
};

template <>
struct Codec<AudioMixerGroup> : PlainCodec<AudioMixerGroup> {
  static void Read(AudioMixerGroup& value, const Json& data, DataReader& reader);
};

// A tree of groups that sources play through, each with a volume that code can set by name.
//
//   type: AudioMixer
//   groups:
//     - {path: Master}
//     - {path: Master/Music, decibels: -6, parameter: musicVolume}
class AudioMixer : public ConfigAsset, public std::enable_shared_from_this<AudioMixer> {
 public:
  // At or below this, a group is silent.
  static constexpr float SilentDecibels = -80;

  // The groups whose paths hold `subPath` as whole names: first those that end with it, then the
  // groups below them. An empty `subPath` finds all.
  std::vector<AudioMixerGroup> FindGroups(std::string_view subPath);

  // False, and none, when no group exposes the parameter.
  bool SetParameter(std::string_view name, float decibels);
  std::optional<float> Parameter(std::string_view name) const;

 private:
  friend class AudioMixerGroup;

  struct Group {
    std::string path;
    float decibels = 0;
    std::string parameter;

    ENGINE_RECORD(Group, Fields(path, decibels, parameter));
  };

  std::vector<Group> _groups;

  ENGINE_TYPE(AudioMixer, ConfigAsset, Fields((_groups, "groups")));
};

}  // namespace engine
