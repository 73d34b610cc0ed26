#include "games/dressing/flow/DressingEvents.h"

#include "games/dressing/cloth/DraggableCloth.h"
#include "shell/services/preferences/UserPreferences.h"
#include "shell/services/scenes/GlobalSceneManager.h"

namespace Dressing {

void DressingEvents::SetCurrentMovingCloth(Ref<DraggableCloth> cloth) {
  _currentMovingCloth = cloth;
  _currentMovingClothName = cloth->GetClothName();
  _currentMovingClothType = cloth->GetClothType();
  _currentMovingClothEmotion = cloth->Emotion;
}

void DressingEvents::ResetCurrentMovingCloth() {
  _currentMovingCloth = {};
  _currentMovingClothName = ClothName::None;
  _currentMovingClothType = ClothType::None;
  _currentMovingClothEmotion = EmotionType::None;
}

void DressingEvents::OnCreate() {
  Instance = this;
  // The scene manager completes a load before any first frame, so the game has to say at once
  // that it hides the loading screen itself.
  if (GlobalSceneManager::Instance) GlobalSceneManager::Instance->SelfInitializeScreen = true;
}

void DressingEvents::OnFirstFrame() { UserPreferences::Instance()->IsFromMainMenu = false; }

}  // namespace Dressing
