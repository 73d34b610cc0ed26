#include "games/spellnook/scrollmenu/Elements.h"

#include <algorithm>

#include "games/spellnook/common/GameDataPrefs.h"
#include "games/spellnook/scrollmenu/ScrollMenuDragManager.h"

namespace Spellnook {

void BaseElement::OnFirstFrame() {
  if (_numbers.empty() && ScrollMenuDragManager::instance)
    _numbers = ScrollMenuDragManager::instance->Numbers();
  SetNumbersFromData();
}

void BaseElement::OnEnable() {
  Signals::Get<AddElementCountDataSignal>().AddListener(this,
                                                        &BaseElement::AddElementCountDataPrefs);
}
void BaseElement::OnDisable() {
  Signals::Get<AddElementCountDataSignal>().RemoveListener(this,
                                                           &BaseElement::AddElementCountDataPrefs);
}

void BaseElement::Bounce() {
  if (!elementTransform) return;
  _effect.Complete();
  _effect = Tweens::PunchScale(elementTransform, Vec3(0.35f), 0.5f);
}

void BaseElement::SetNumbersFromData() {
  _itemCount = GameDataPrefs::GetElementCountByUniqueName(GetUniqueName());
  SetNumbers();
}

void BaseElement::AddToItemCount(int amount) {
  _itemCount = std::clamp(_itemCount + amount, 0, GameDataPrefs::MaxElementCount);
  SetNumbers();
  if (amount < 0) GameDataPrefs::AddCountByUniqueName(GetUniqueName(), amount);
}

void BaseElement::GiveBackOne() {
  GameDataPrefs::AddCountByUniqueName(GetUniqueName(), 1);
  AddToItemCount(1);
}

void BaseElement::AddElementCountDataPrefs(std::string uniqueName, int amount) {
  if (uniqueName != GetUniqueName()) return;
  GameDataPrefs::AddCountByUniqueName(uniqueName, amount);
  if (amount < 0 || GameDataPrefs::GetElementsParticlesState(uniqueName) > 0) return;
  GameDataPrefs::SetElementsParticlesState(uniqueName, 1);
  if (ScrollMenuDragManager::instance) ScrollMenuDragManager::instance->ShowExclamationMark(0);
}

void BaseElement::SetNumbers() {
  if (_innerCircle) _innerCircle->SetActive(_itemCount > 0);
  if (_greyoutSprite) _greyoutSprite->SetActive(_itemCount == 0);
  if (_number && _itemCount < static_cast<int>(_numbers.size()))
    _number->SetSprite(_numbers[_itemCount]);
}

}  // namespace Spellnook
