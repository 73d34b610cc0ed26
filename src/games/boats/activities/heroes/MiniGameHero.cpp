/*
 * Chooses and creates an island's hero figure, then swaps it with the boat's hero by switching one
 * on and the other off. Initialize has to come before EnableHero and DisableHero, and
 * HelicopterHero keeps that order in OnEnter.
 */
#include "games/boats/activities/heroes/MiniGameHero.h"

#include "games/boats/selection/BoatData.h"
#include "games/boats/voyage/VoyageShared.h"

namespace Boats {

IslandType ChosenGarageType() {
  return BoatData::instance ? BoatData::instance->GarageType : IslandType::None;
}

// The result points into `figures`, so it holds only while that list is unchanged. Of two entries
// with the same type the first wins.
const HeroDatum* PickHeroFigure(const std::vector<HeroDatum>& figures, IslandType type) {
  if (figures.empty()) return nullptr;
  for (const HeroDatum& each : figures) {
    if (each.garageType == type) return &each;
  }
  return &figures.front();
}

Ref<SceneObject> CreateHeroFigure(const std::vector<HeroDatum>& figures, SceneObject& parent) {
  const HeroDatum* figure = PickHeroFigure(figures, ChosenGarageType());
  if (!figure || !figure->heroTemplate) return {};
  Ref<SceneObject> copy = Instantiate(figure->heroTemplate, &parent);
  copy->SetLocalPosition({0, 0, 0});
  copy->SetActive(false);
  return copy;
}

void MiniGameHero::Initialize() {
  if (hero) return;
  hero = CreateHeroFigure(_heroDatum, Object());
  // With no figure made, `hero` stays empty and the next call tries again.
  if (!hero) return;
  heroAnimator = hero->GetComponentInChildren<Animator>(Search::All);
  // Hidden and shown again, the figure goes on where it was.
  if (heroAnimator) heroAnimator->SetKeepsStateWhenInactive(true);
}

void MiniGameHero::EnableHero() {
  // Without a figure the boat's hero stays visible, so the swap never leaves the scene with
  // neither.
  if (!hero) return;
  hero->SetActive(true);
  if (Ref<HeroShared> boatHero = HeroShared::instance) {
    boatHero->AsComponent().Object().SetActive(false);
  }
}

void MiniGameHero::DisableHero() {
  if (!hero) return;
  hero->SetActive(false);
  if (Ref<HeroShared> boatHero = HeroShared::instance) {
    boatHero->AsComponent().Object().SetActive(true);
  }
}

void HelicopterHero::OnEnter() {
  Initialize();
  EnableHero();
  if (hero && _heroPos) hero->SetPosition(_heroPos->Position());
}

void HelicopterHero::OnExit() { DisableHero(); }

void HelicopterHero::OnHeliMovement(bool moving) {
  if (heroAnimator) heroAnimator->SetBool(_craneAnimatorTag, moving);
}

}  // namespace Boats
