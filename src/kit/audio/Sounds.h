// How scenes name sounds: identifiers, and the items that hand them to players.
//
//   - SoundItem: {soundIdentifier: {groupId: Common, soundId: pop}}
#pragma once

#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "kit/Held.h"

namespace VezodOdod::CoreFramework::inline AudioModule {

inline namespace Interfaces {

struct IGroupIdentifier {
  virtual ~IGroupIdentifier() = default;
  virtual const std::string& GetGroupId() const = 0;
};

// Loads are shared by identifier object, not by its ids.
struct ISoundIdentifier {
  virtual ~ISoundIdentifier() = default;
  virtual const std::string& GetGroupId() const = 0;
  virtual const std::string& GetSoundId() const = 0;
};

// An identifier that also knows its asset, so a clip can be found from it without a lookup by ids.
struct ISoundData : ISoundIdentifier {
  virtual const AssetKey<AudioClip>& GetAssetReference() const = 0;
};

// A fixed or a random sound, so that one operation of a player takes either.
struct ISoundItem {
  virtual ~ISoundItem() = default;
  virtual Ref<ISoundIdentifier> GetIdentifier() const = 0;
};

}  // namespace Interfaces

inline namespace Sounds {

// Writes the two id getters once for whichever interface is passed in. SoundData thus becomes an
// ISoundData, while the two plain identifiers stop at ISoundIdentifier.
template <class Interface>
class SoundIds : public Interface {
 public:
  // Both getters return references into this object, so a caller that may outlive it must copy the
  // string.
  const std::string& GetGroupId() const override { return _groupId; }
  const std::string& GetSoundId() const override { return _soundId; }

 protected:
  // Protected, so that each derived class can list the ids among its own Fields.
  std::string _groupId, _soundId;
};

class SoundIdentifier : public Component, public SoundIds<ISoundIdentifier> {
  ENGINE_COMPONENT(SoundIdentifier, Component, Fields(_groupId, _soundId));
};

// Carries the same ids as SoundIdentifier without being a component. HeldSoundIdentifier names it
// as its second type.
class SerializedSoundIdentifier : public Owner, public SoundIds<ISoundIdentifier> {
  ENGINE_TYPE(SerializedSoundIdentifier, Owner, Fields(_groupId, _soundId));
};

// An entry of a play list.
class SoundData : public Owner, public SoundIds<ISoundData> {
 public:
  // Must be spelled out, since the constructor below suppresses the implicit one. It leaves both
  // ids empty.
  SoundData() = default;
  SoundData(AssetKey<AudioClip> clip, std::string groupId, std::string soundId);

  const AssetKey<AudioClip>& GetAssetReference() const override { return _soundAssetReference; }

 private:
  AssetKey<AudioClip> _soundAssetReference;

  ENGINE_TYPE(SoundData, Owner, Fields(_soundAssetReference, _groupId, _soundId));
};

using HeldSoundIdentifier = Held<ISoundIdentifier, SerializedSoundIdentifier>;

// The fixed kind of item: each call returns the identifier held in the field.
class SoundItem : public Component, public ISoundItem {
 public:
  Ref<ISoundIdentifier> GetIdentifier() const override { return _soundIdentifier; }

 private:
  HeldSoundIdentifier _soundIdentifier;

  ENGINE_COMPONENT(SoundItem, Component, Fields(_soundIdentifier));
};

// Picks anew at each call, so the same sound may come twice.
class RandomSoundItem : public Component, public ISoundItem {
 public:
  Ref<ISoundIdentifier> GetIdentifier() const override { return Random::Pick(_soundIdentifiers); }

 private:
  std::vector<HeldSoundIdentifier> _soundIdentifiers;

  ENGINE_COMPONENT(RandomSoundItem, Component, Fields(_soundIdentifiers));
};

// Hands out its whole list in order, duplicates included. It is no ISoundItem, so a player's Play
// cannot take it.
class SoundItems : public Component {
 public:
  std::vector<Ref<ISoundIdentifier>> GetIdentifiers() const;

 private:
  // Holds a list despite the singular name, and is registered in Fields under that name.
  std::vector<HeldSoundIdentifier> _soundIdentifier;

  ENGINE_COMPONENT(SoundItems, Component, Fields(_soundIdentifier));
};

// One step of a sequence. It has a GetIdentifier but is no ISoundItem, so whoever plays it must
// also read the delay and the volume.
class SequenceSoundItem : public Component {
 public:
  Ref<ISoundIdentifier> GetIdentifier() const { return _soundIdentifier; }
  double StartDelay() const { return _startDelay; }
  float Volume() const { return _volume; }

 private:
  HeldSoundIdentifier _soundIdentifier;
  double _startDelay = 0;
  // Fields bounds this from below only, so data may give more than 1, unlike a group's volume in
  // SoundManager.
  float _volume = 1;

  ENGINE_COMPONENT(SequenceSoundItem, Component,
                   Fields(_soundIdentifier, (_startDelay, AtLeast(0)), (_volume, AtLeast(0))));
};

using SoundSequence = std::vector<Ref<SequenceSoundItem>>;

class SequenceSoundItems : public Component, public IProvider<SoundSequence> {
 public:
  // Returns a copy of the list, so a caller may reorder it freely, but the references still lead
  // to the same items.
  SoundSequence Get() override { return _soundItems; }

 private:
  SoundSequence _soundItems;

  ENGINE_COMPONENT(SequenceSoundItems, Component, Fields(_soundItems));
};

}  // namespace Sounds
}  // namespace VezodOdod::CoreFramework::inline AudioModule
