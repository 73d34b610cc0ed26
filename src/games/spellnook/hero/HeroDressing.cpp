/*
 * Keeps one hat, one face attribute and one body costume on the hero, falling back to a default
 * cloth for each kind. `OnCreate` must find the defaults before `InitializeCurrentClothes` puts on
 * the saved set. From then on the dressing events change what is worn: lifting a worn cloth brings
 * its default back, and dropping one on a fitting slot puts it on. The colour signals recolour
 * whatever is in `_currentClothes`, so each change of clothes has to keep that record in step with
 * what is shown.
 */
#include "games/spellnook/hero/HeroDressing.h"

#include "games/spellnook/common/GameDataPrefs.h"
#include "games/spellnook/hero/HeroSignals.h"

namespace Spellnook {

namespace {

// The loops over clothes go through this list, so a kind missing here would be neither put on nor
// recoloured.
constexpr ClothType Kinds[] = {ClothType::Hat, ClothType::FaceAttribute, ClothType::BodyCostume};

std::string SavedName(ClothType type) {
  switch (type) {
    case ClothType::Hat:
      return GameDataPrefs::CurrentHeroHat();
    case ClothType::FaceAttribute:
      return GameDataPrefs::CurrentHeroFaceAttribute();
    // Anything but a hat or a face attribute is read as a body costume; a further kind needs its
    // own case here and in `InitializeCurrentClothes`.
    default:
      return GameDataPrefs::CurrentHeroBodyCostume();
  }
}

}  // namespace

void HeroDressing::OnCreate() {
  Instance = this;
  _clothesContainer = Object().GetComponent<HeroClothesContainer>();
  // Each kind's default is the container's cloth named so.
  if (!_clothesContainer) return;
  for (ClothType type : Kinds) {
    for (HeroCloth* cloth : _clothesContainer->GetClothesByType(type)) {
      if (cloth->name != ClothName::Default) continue;
      if (type == ClothType::Hat) _defaultClothes.hat = static_cast<Hat*>(cloth);
      if (type == ClothType::FaceAttribute)
        _defaultClothes.faceAttribute = static_cast<FaceAttribute*>(cloth);
      if (type == ClothType::BodyCostume)
        _defaultClothes.bodyCostume = static_cast<BodyCostume*>(cloth);
      // The first default found for a kind is the one kept.
      break;
    }
  }
}

void HeroDressing::OnEnable() { Subscribe(true); }
void HeroDressing::OnDisable() { Subscribe(false); }

void HeroDressing::Subscribe(bool on) {
  // Makes repeated calls harmless: no listener is added twice, and none is removed that was not
  // added.
  if (on == _subscribed) return;
  _subscribed = on;
  if (on) {
    // An assignment, not a comparison. The instance is kept so that the listeners are later
    // removed from the same object they were added to.
    if ((_dressingEvents = DressingEvents::Instance)) {
      _dressingEvents->DropClothAtPosition.Add(this, &HeroDressing::TryApplyCloth);
      _dressingEvents->MoveStartAppliedObject.Add(this, &HeroDressing::ToggleDefaultClothes);
    }
    Signals::Get<HeroChangeToBlackColorSignal>().AddListener(
        this, &HeroDressing::ChangeCurrentClothesToBlackColor);
    Signals::Get<HeroChangeToDefaultColorSignal>().AddListener(
        this, &HeroDressing::ChangeCurrentClothesToDefaultColor);
    return;
  }
  if (_dressingEvents) {
    _dressingEvents->DropClothAtPosition.Remove(this, &HeroDressing::TryApplyCloth);
    _dressingEvents->MoveStartAppliedObject.Remove(this, &HeroDressing::ToggleDefaultClothes);
  }
  Signals::Get<HeroChangeToBlackColorSignal>().RemoveListener(
      this, &HeroDressing::ChangeCurrentClothesToBlackColor);
  Signals::Get<HeroChangeToDefaultColorSignal>().RemoveListener(
      this, &HeroDressing::ChangeCurrentClothesToDefaultColor);
}

// A costume also colours renderers outside itself, which switching on its own components does not
// do.
void HeroDressing::Wear(HeroCloth* cloth) {
  cloth->ToggleComponents(true);
  if (cloth->type() == ClothType::BodyCostume)
    static_cast<BodyCostume*>(cloth)->ApplyColorsTo(_costumeRendererContainer);
}

void HeroDressing::InitializeCurrentClothes() {
  // All defaults are hidden first, so none shows beneath a saved cloth. Where the default is the
  // one to wear, `Wear` switches it on again.
  for (ClothType type : Kinds)
    if (HeroCloth* fallback = _defaultClothes.GetCloth(type)) fallback->ToggleComponents(false);
  if (!_clothesContainer) return;
  for (ClothType type : Kinds) {
    std::string saved = SavedName(type);
    HeroCloth* worn = nullptr;
    for (HeroCloth* cloth : _clothesContainer->GetClothesByType(type))
      if (EnumName(cloth->name) == saved) worn = cloth;
    // An unknown name wears the default; what is saved stays, for a set that may know it again.
    if (!worn) worn = _defaultClothes.GetCloth(type);
    // With neither a saved match nor a default, the kind keeps what it had.
    if (!worn) continue;
    // Matters when this runs again: the earlier cloth goes off, unless it is the very one being
    // put on.
    if (HeroCloth* old = _currentClothes.GetCloth(type); old && old != worn)
      old->ToggleComponents(false);
    switch (type) {
      case ClothType::Hat:
        _currentClothes.hat = static_cast<Hat*>(worn);
        break;
      case ClothType::FaceAttribute:
        _currentClothes.faceAttribute = static_cast<FaceAttribute*>(worn);
        break;
      default:
        _currentClothes.bodyCostume = static_cast<BodyCostume*>(worn);
    }
    Wear(worn);
  }
  for (ClothType type : Kinds)
    if (HeroCloth* cloth = _currentClothes.GetCloth(type)) cloth->SaveDefaultColors();
}

Ref<DressingClothSlot> HeroDressing::GetSlotByType(ClothType type) const {
  for (const Ref<DressingClothSlot>& slot : _slots)
    if (slot && slot->slotType == type) return slot;
  return {};
}

// Tries every slot of the kind, where `GetSlotByType` would give only the first, so a kind may
// have several places to drop on.
bool HeroDressing::CanApplyCloth(Vec3 position, ClothType type) const {
  for (const Ref<DressingClothSlot>& slot : _slots)
    if (slot && slot->slotType == type && slot->Contains(position)) return true;
  return false;
}

void HeroDressing::TryApplyCloth(Vec3 objectDroppedPosition, Ref<SceneObject>) {
  if (!_dressingEvents) return;
  // The dropped object itself is not looked at. Its kind and name come from the dressing events,
  // which must still describe it at this point.
  ClothType type = _dressingEvents->currentMovingClothType;
  if (!CanApplyCloth(objectDroppedPosition, type)) {
    _dressingEvents->DropFail();
    return;
  }
  if (_clothesContainer)
    ApplyCloth(_dressingEvents->currentMovingClothName, _clothesContainer->GetClothesByType(type));
  // Both success events follow the change, so their listeners find the new cloth already on.
  ClothDropSuccess();
  _dressingEvents->DropSuccess();
  GameDataPrefs::SetIsDressingTutorialPassed(true);
}

void HeroDressing::ApplyCloth(ClothName clothName, const std::vector<HeroCloth*>& clothes) {
  for (HeroCloth* cloth : clothes) {
    if (cloth->name != clothName) continue;
    // The old cloth goes off before the new one comes on. If the same cloth is dropped again they
    // are one object, and the other order would leave it hidden.
    if (HeroCloth* old = _currentClothes.GetCloth(cloth->type())) old->ToggleComponents(false);
    cloth->ToggleComponents(true);
    cloth->SaveDefaultColors();
    _currentClothes.SetCloth(cloth, cloth->type());
    if (cloth->type() == ClothType::BodyCostume)
      static_cast<BodyCostume*>(cloth)->ApplyColorsTo(_costumeRendererContainer);
  }
}

void HeroDressing::ToggleDefaultClothes() {
  if (!_dressingEvents) return;
  ClothType type = _dressingEvents->currentMovingClothType;
  HeroCloth* fallback = _defaultClothes.GetCloth(type);
  // Leaves before anything is hidden, so a kind without a default keeps its cloth on.
  if (!fallback) return;
  // Off before on here too, because the worn cloth may already be the default.
  if (HeroCloth* worn = _currentClothes.GetCloth(type)) worn->ToggleComponents(false);
  fallback->ToggleComponents(true);
  _currentClothes.SetCloth(fallback, type);
  if (type == ClothType::BodyCostume)
    static_cast<BodyCostume*>(fallback)->ApplyColorsTo(_costumeRendererContainer);
}

void HeroDressing::ChangeCurrentClothesToBlackColor() {
  constexpr Color Black{0, 0, 0, 1};
  for (ClothType type : Kinds)
    if (HeroCloth* cloth = _currentClothes.GetCloth(type)) cloth->ChangeSpritesToColor(Black);
  // The costume's own sprites were blackened in the loop; the shared costume renderers are painted
  // separately.
  if (_currentClothes.bodyCostume)
    _currentClothes.bodyCostume->ApplyColorsTo(_costumeRendererContainer, Black);
}

void HeroDressing::ChangeCurrentClothesToDefaultColor() {
  for (ClothType type : Kinds)
    if (HeroCloth* cloth = _currentClothes.GetCloth(type)) cloth->ChangeSpritesToDefaultColor();
  // Without a colour given, the costume applies its own colours, undoing the black on the shared
  // renderers.
  if (_currentClothes.bodyCostume)
    _currentClothes.bodyCostume->ApplyColorsTo(_costumeRendererContainer);
}

}  // namespace Spellnook
