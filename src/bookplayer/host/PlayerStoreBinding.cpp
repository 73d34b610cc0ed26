/*
 * Passes a book's requests on to the callbacks set by the host, and its volumes to the audio
 * manager. Where a request brings its own completion callback, that is called here if no handler
 * took it over.
 */
#include "bookplayer/host/PlayerStoreBinding.h"

#include "bookplayer/Player.h"
#include "bookplayer/resources/AudioManager.h"
#include "engine/device/Links.h"
#include "ui/screens/ScreenController.h"
#include "ui/screens/rate/RateUs.h"

namespace BookPlayer {

void PlayerStoreBinding::SetSoundFXVolume(float volume) {
  // The exchange stores the new volume even when there is no audio manager; an unchanged one is
  // not passed on.
  if (std::exchange(_soundFxVolume, volume) != volume && player->audioManager) {
    player->audioManager->SetSoundFXVolume(volume);
  }
}

void PlayerStoreBinding::SetMusicVolume(float volume) {
  if (std::exchange(_musicVolume, volume) != volume && player->audioManager) {
    player->audioManager->SetMusicVolume(volume);
  }
}

bool PlayerStoreBinding::IsRated() const {
  bool rated = false;
  isRated(rated);
  return rated;
}

Task<> PlayerStoreBinding::RateBehindGate(Callback<> onComplete) {
  auto screens = FindComponent<VelmoCore::UI::ScreenController>();
  // Without a screen controller the gate counts as not passed: no page opens, but the caller still
  // hears back.
  if (!screens || !co_await screens->PassParentalGate()) co_return onComplete();
  Links::Open(VelmoCore::UI::Rate::RateUs::Configuration().StoreUrl());
  onRate ? onRate(onComplete) : onComplete();
}

void PlayerStoreBinding::OpenSocialPage(const std::string& url, Callback<> onComplete) {
  onOpenSocialPage ? onOpenSocialPage(url, onComplete) : onComplete();
}

}  // namespace BookPlayer
