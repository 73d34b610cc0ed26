#pragma once

#include "bookplayer/model/BaseBehaviour.h"
#include "core/storage/Prefs.h"

namespace BookPlayer {

// A behaviour with a preferences store, which it saves whenever the app may be about to end.
class SettingsBehaviour : public BaseBehaviour {
 public:
  // Opens the store of the book in `data`, or else the one that all books share.
  void Initialize() override;
  virtual void UnloadSettings();

  // Null while no book is open.
  std::shared_ptr<Prefs::Data> settings;

 protected:
  virtual void OnDestroyed() {}

 private:
  void OnPause(bool paused) final;
  void OnDestroy() final;

  ENGINE_COMPONENT(SettingsBehaviour, BaseBehaviour);
};

}  // namespace BookPlayer
