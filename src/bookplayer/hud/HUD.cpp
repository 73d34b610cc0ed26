#include "bookplayer/hud/HUD.h"

#include "bookplayer/Player.h"

namespace BookPlayer {

void HUD::Initialize() {
  if (popupButtons) popupButtons->Initialize();
}

void HUD::Unload() {
  if (popupButtons) popupButtons->Unload();
}

void HUD::SetLoadingProgress(float progress) {
  if (loadingProgress) loadingProgress->SetValue(progress);
}

}  // namespace BookPlayer
