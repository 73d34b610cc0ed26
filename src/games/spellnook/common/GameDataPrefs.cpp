/*
 * Keeps the element counts, the hints already shown and the hero's looks and place as values under
 * text keys in one named store. Getters go through `Read`, which gives a fallback when the store
 * throws, and setters through `Write`, which saves at once, so callers need no save of their own.
 * Element names serve as keys beside the fixed ones and must not equal any of them.
 */
#include "games/spellnook/common/GameDataPrefs.h"

#include <algorithm>

#include "core/storage/Prefs.h"

namespace Spellnook {
namespace {

constexpr std::string_view StoreName = "game-data-manager";
constexpr std::string_view ParticlesSuffix = "particles";
constexpr const char* DefaultCloth = "Default";

Prefs::Data& Store() { return Prefs::ForTheRun(StoreName); }

// `T` follows from the fallback, so the fallback also fixes the type asked of the store: `0.f`
// reads a float, `false` a bool.
template <class T>
T Read(std::string_view key, T fallback) {
  try {
    return Store().Get<T>(key, fallback);
  } catch (const std::exception&) {
    return fallback;
  }
}

// Names `std::string` outright, since a literal fallback would otherwise make `T` a `const char*`.
std::string ReadText(std::string_view key, const char* fallback) {
  return Read<std::string>(key, fallback);
}

// Each call saves the store, so a run of setters saves once per value.
void Write(std::string_view key, Prefs::Value value) {
  Store().Set(key, std::move(value));
  Store().Save();
}

// Keeps an element's particles state apart from its count, which lies under the bare name: "fire"
// has its state under "fireparticles".
std::string ParticlesKey(std::string_view uniqueName) {
  return std::string(uniqueName) + std::string(ParticlesSuffix);
}

}  // namespace

int GameDataPrefs::GetElementCountByUniqueName(std::string_view uniqueName) {
  // The count picks one of ten digits: a file written elsewhere must not point past them.
  return std::clamp(Read<int>(uniqueName, 0), 0, MaxElementCount);
}

// A negative `value` takes elements away. The sum stays within the limits: a count of 2 with -5
// added is stored as 0.
void GameDataPrefs::AddCountByUniqueName(std::string_view uniqueName, int value) {
  Write(uniqueName,
        std::clamp(GetElementCountByUniqueName(uniqueName) + value, 0, MaxElementCount));
}

int GameDataPrefs::GetElementsParticlesState(std::string_view uniqueName) {
  return Read<int>(ParticlesKey(uniqueName), 0);
}
void GameDataPrefs::SetElementsParticlesState(std::string_view uniqueName, int value) {
  Write(ParticlesKey(uniqueName), value);
}

// Getter and setter must spell the key alike, and changing it in both makes values saved under the
// old key unreachable; this holds for the pairs below too.
std::string GameDataPrefs::LastElementUniqueName() {
  return ReadText("last_element_unique_name", "none");
}
void GameDataPrefs::SetLastElementUniqueName(std::string_view name) {
  Write("last_element_unique_name", std::string(name));
}
bool GameDataPrefs::HasShownElementHint() { return Read("has_shown_element_hint", false); }
void GameDataPrefs::SetHasShownElementHint(bool shown) { Write("has_shown_element_hint", shown); }
bool GameDataPrefs::HasShownStartScene() { return Read("has_shown_start_scene", false); }
void GameDataPrefs::SetHasShownStartScene(bool shown) { Write("has_shown_start_scene", shown); }
std::string GameDataPrefs::CurrentHeroHat() { return ReadText("current_hat", DefaultCloth); }
void GameDataPrefs::SetCurrentHeroHat(std::string_view name) {
  Write("current_hat", std::string(name));
}
std::string GameDataPrefs::CurrentHeroFaceAttribute() {
  return ReadText("current_face_attribute", DefaultCloth);
}
void GameDataPrefs::SetCurrentHeroFaceAttribute(std::string_view name) {
  Write("current_face_attribute", std::string(name));
}
std::string GameDataPrefs::CurrentHeroBodyCostume() {
  return ReadText("current_body_costume", DefaultCloth);
}
void GameDataPrefs::SetCurrentHeroBodyCostume(std::string_view name) {
  Write("current_body_costume", std::string(name));
}
bool GameDataPrefs::IsDressingTutorialPassed() {
  return Read("is_dressing_tutorial_passed", false);
}
void GameDataPrefs::SetIsDressingTutorialPassed(bool passed) {
  Write("is_dressing_tutorial_passed", passed);
}
Vec2 GameDataPrefs::HeroPosition() { return Read("hero_position", Vec2(0, 0)); }
void GameDataPrefs::SetHeroPosition(Vec2 position) { Write("hero_position", position); }
// Falls back to 1 on both axes, as a scale of 0 would shrink the hero to nothing.
Vec2 GameDataPrefs::HeroScale() { return Read("hero_scale", Vec2(1, 1)); }
void GameDataPrefs::SetHeroScale(Vec2 scale) { Write("hero_scale", scale); }
float GameDataPrefs::CameraPositionX() { return Read("camera_position", 0.f); }
void GameDataPrefs::SetCameraPositionX(float x) { Write("camera_position", x); }

}  // namespace Spellnook
