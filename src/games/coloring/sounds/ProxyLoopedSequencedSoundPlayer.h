// The background tunes: a looped player plays them one after another, in an order that a
// randomizer draws, such as one kept across visits so that each tune comes before any repeats.
#pragma once

#include "engine/Engine.h"
#include "kit/audio/SequencePlayers.h"
#include "kit/utils/Randomizers.h"

namespace Coloring {

class ProxyLoopedSequencedSoundPlayer : public Component,
                                        public kit::IProvider<Ref<kit::SequenceSoundItem>> {
 public:
  // Gives the randomizer as many choices as there are tunes.
  void Initialize();
  void PlayByProvider();
  // The tune at the randomizer's next index.
  Ref<kit::SequenceSoundItem> Get() override;

 private:
  Ref<kit::LoopedSequencedSoundPlayer> _sequenced;
  Ref<kit::SequenceSoundItems> _sounds;
  Ref<kit::IRandomizer> _randomizer;

  ENGINE_COMPONENT(ProxyLoopedSequencedSoundPlayer, Component,
                   Fields(_sequenced, _sounds, _randomizer),
                   Operations(Initialize, PlayByProvider));
};

}  // namespace Coloring
