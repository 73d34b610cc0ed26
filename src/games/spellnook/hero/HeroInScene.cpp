/*
 * Places the hero by what it hears. Each finished switch of places runs `SetHeroInScene`, which
 * first resets the hero and then shows, moves or hides it by the scene's name. The first visit's
 * entrance works through two signals instead, one that puts the hero on its start spot and one
 * that ends in the hall placing.
 */
#include "games/spellnook/hero/HeroInScene.h"

#include "games/spellnook/common/GameDataPrefs.h"
#include "games/spellnook/common/SpellnookScenesManager.h"
#include "games/spellnook/hero/HeroSignals.h"

namespace Spellnook {

void HeroInScene::OnFirstFrame() {
  if (SpellnookScenesManager::Instance)
    SpellnookScenesManager::Instance->LoadSceneCompleted.Add(this, &HeroInScene::SetHeroInScene);
  Signals::Get<StartSceneAnimationMenuScrolledSignal>().AddListener(
      this, &HeroInScene::HandleInStartScene);
  Signals::Get<StartSceneAnimationEndSignal>().AddListener(this, &HeroInScene::HandleHeroInMenu);
  // Written before the first placing below, because `HandleHeroInMenu` reads its place and size
  // back from these prefs and not from the fields.
  GameDataPrefs::SetHeroPosition(Vec2(_inMenuPosition));
  GameDataPrefs::SetHeroScale(Vec2(_inMenuScale));
  // Out of sight until the first place is there.
  if (!SpellnookScenesManager::Instance ||
      SpellnookScenesManager::Instance->CurrentSceneName() == SceneName::Splash)
    Object().SetActive(false);
  else
    SetHeroInScene();
}

void HeroInScene::OnDestroy() {
  if (SpellnookScenesManager::Instance)
    SpellnookScenesManager::Instance->LoadSceneCompleted.Remove(this, &HeroInScene::SetHeroInScene);
  Signals::Get<StartSceneAnimationMenuScrolledSignal>().RemoveListener(
      this, &HeroInScene::HandleInStartScene);
  Signals::Get<StartSceneAnimationEndSignal>().RemoveListener(this, &HeroInScene::HandleHeroInMenu);
}

void HeroInScene::SetHeroInScene() {
  // The reset comes before any move, so that no drag or fall goes on from the old place; it also
  // runs when the hero is about to be hidden.
  ResetHeroComponents();
  SceneName scene = SpellnookScenesManager::Instance
                        ? SpellnookScenesManager::Instance->CurrentSceneName()
                        : SceneName::Menu;
  if (scene == SceneName::Dressing) return HandleHeroInDressing();
  if (scene != SceneName::Menu) return Object().SetActive(false);
  // Before the entrance has been shown nothing is placed here: a hero hidden at Splash stays
  // hidden until the entrance's signals show it.
  if (GameDataPrefs::HasShownStartScene()) HandleHeroInMenu();
}

void HeroInScene::ResetHeroComponents() {
  Signals::Get<HeroResetDragSignal>().Dispatch();
  Signals::Get<HeroChangeToDefaultColorSignal>().Dispatch();
}

void HeroInScene::HandleInStartScene() {
  Object().SetActive(true);
  Object().SetPosition(_inStartScenePosition);
  Object().SetLocalScale(_inStartSceneScale);
}

void HeroInScene::HandleHeroInMenu() {
  Object().SetActive(true);
  Vec2 at = GameDataPrefs::HeroPosition(), scale = GameDataPrefs::HeroScale();
  Object().SetPosition({at.x, at.y, 0});
  // Flat in depth, as the hall's sprites are.
  Object().SetLocalScale({scale.x, scale.y, 0});
}

void HeroInScene::HandleHeroInDressing() {
  Object().SetActive(true);
  Object().SetPosition(_inDressingPosition);
  Object().SetLocalScale(_inDressingScale);
}

}  // namespace Spellnook
