// The language of the books on the shelves, which the player follows when a book opens. Setting it
// does not change the app's language; whoever sets it does that too, if at all.
#pragma once

#include "engine/Engine.h"

namespace Vezododod::ZoltGame::Legacy {

class LocaleManager : public Component {
 public:
  static inline Ref<LocaleManager> instance;

  // The app's language until one is set.
  std::string LanguageCode();
  void SetLanguageCode(const std::string& code);
  Event<const std::string&> OnLanguageChange;

 private:
  void OnCreate() override { instance = this; }

  std::string _currentLanguageCode;

  ENGINE_COMPONENT(LocaleManager, Component, Operations(SetLanguageCode));
};

}  // namespace Vezododod::ZoltGame::Legacy
