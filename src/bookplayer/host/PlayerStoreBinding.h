#pragma once

#include <string>

#include "engine/Engine.h"

namespace BookPlayer {

class Player;

// All that a book can ask of the app around it. What the host has not set does nothing, or is
// complete at once.
class PlayerStoreBinding : public Component {
 public:
  static inline Ref<PlayerStoreBinding> instance;

  float SoundFXVolume() const { return _soundFxVolume; }
  void SetSoundFXVolume(float volume);
  float MusicVolume() const { return _musicVolume; }
  void SetMusicVolume(float volume);

  bool IsRated() const;
  // Opens the store's page once a parent has passed the gate. It calls back either way.
  void Rate(Callback<> onComplete = {}) { StartRoutine(RateBehindGate(onComplete)); }
  void OpenScene(const std::string& id, int page, int totalPages) {
    onOpenScene(id, page, totalPages);
  }
  void OpenSocialPage(const std::string& url, Callback<> onComplete = {});
  void OpenURL(const std::string& url) { onOpenUrl(url); }
  void SwitchBackToStore() { onSwitchBackToStore(); }

  Ref<Player> player;

  // It answers through its argument.
  Callback<bool&> isRated;
  Callback<Callback<>> onRate;
  // The book's id, the page's index or -1, and the number of pages.
  Callback<const std::string&, int, int> onOpenScene;
  Callback<const std::string&, Callback<>> onOpenSocialPage;
  Callback<const std::string&> onOpenUrl;
  // The reader wants to leave the book.
  Event<> onSwitchBackToStore;
  // The path of a JPEG file.
  Callback<const std::string&> onScreenshot;

 private:
  void OnCreate() override { instance = this; }
  Task<> RateBehindGate(Callback<> onComplete);

  float _soundFxVolume = 1, _musicVolume = 1;

  ENGINE_COMPONENT(PlayerStoreBinding, Component,
                   Fields(player, (_soundFxVolume, AtLeast(0)), (_musicVolume, AtLeast(0))),
                   Operations(SwitchBackToStore));
};

}  // namespace BookPlayer
