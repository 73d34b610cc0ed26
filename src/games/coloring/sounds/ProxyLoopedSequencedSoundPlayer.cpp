/*
 * Passes itself to the looped player as the provider of tunes, with Initialize setting the
 * randomizer's range to match the list that Get indexes.
 */
#include "games/coloring/sounds/ProxyLoopedSequencedSoundPlayer.h"

namespace Coloring {

void ProxyLoopedSequencedSoundPlayer::Initialize() {
  _randomizer->SetMax(static_cast<int>(_sounds->Get().size()));
}

void ProxyLoopedSequencedSoundPlayer::PlayByProvider() {
  _sequenced->PlaySoundItems(Ref<kit::IProvider<Ref<kit::SequenceSoundItem>>>(this));
}

Ref<kit::SequenceSoundItem> ProxyLoopedSequencedSoundPlayer::Get() {
  return _sounds->Get().at(_randomizer->GetIndex());
}

}  // namespace Coloring
