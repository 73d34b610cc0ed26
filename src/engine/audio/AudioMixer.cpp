#include "engine/audio/AudioMixer.h"

#include <fmt/core.h>

#include "engine/assets/Assets.h"
#include "engine/base/Strings.h"

namespace engine {

std::string AudioMixerGroup::Name() const {
  return _mixer ? Split(_mixer->_groups[_index].path, '/').back() : "";
}

float AudioMixerGroup::Gain() const {
  if (!_mixer) return 1;
  const std::string& path = _mixer->_groups[_index].path;
  float decibels = 0;
  for (const AudioMixer::Group& group : _mixer->_groups) {
    size_t length = group.path.size();
    if (!path.starts_with(group.path) || (path.size() > length && path[length] != '/')) continue;
    if (group.decibels <= AudioMixer::SilentDecibels) return 0;
    decibels += group.decibels;
  }
  return std::pow(10.f, decibels / 20);
}

void Codec<AudioMixerGroup>::Read(AudioMixerGroup& value, const Json& data, DataReader& reader) {
  value = {};
  if (data.IsNull()) return;
  data.AllowOnly({"mixer", "group"});
  auto mixer = ReadValue<std::shared_ptr<AudioMixer>>(data.At("mixer"), reader);
  if (!mixer) data.Fail("expected the name of a mixer");
  const std::string& name = data.At("group").AsText();
  std::vector<AudioMixerGroup> found = mixer->FindGroups(name);
  if (found.empty()) {
    std::vector<std::string> names;
    for (const AudioMixerGroup& group : mixer->FindGroups("")) names.push_back(group.Name());
    data.Fail(fmt::format("the mixer has no group '{}'{}", name, DidYouMean(name, names)));
  }
  value = found.front();
}

std::vector<AudioMixerGroup> AudioMixer::FindGroups(std::string_view subPath) {
  std::string wanted = subPath.empty() ? "/" : fmt::format("/{}/", subPath);
  // One that was read from a pack is owned through its base, and so does not know its owner.
  std::shared_ptr<AudioMixer> self = weak_from_this().lock();
  if (!self) self = Assets::Load<AudioMixer>(Key());

  std::vector<AudioMixerGroup> found;
  for (bool atEnd : {true, false}) {
    for (size_t i = 0; i < _groups.size(); ++i) {
      std::string path = "/" + _groups[i].path + "/";
      if (!Contains(path, wanted) || path.ends_with(wanted) != atEnd) continue;
      AudioMixerGroup& group = found.emplace_back();
      group._mixer = self;
      group._index = i;
    }
  }
  return found;
}

bool AudioMixer::SetParameter(std::string_view name, float decibels) {
  if (!Parameter(name)) return false;
  for (Group& group : _groups) {
    if (group.parameter == name) group.decibels = decibels;
  }
  return true;
}

std::optional<float> AudioMixer::Parameter(std::string_view name) const {
  auto group = std::ranges::find(_groups, name, &Group::parameter);
  if (name.empty() || group == _groups.end()) return std::nullopt;
  return group->decibels;
}

}  // namespace engine
