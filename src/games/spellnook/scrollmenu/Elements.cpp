/*
 * Keeps an icon's digit, sparkles and glide in step with its saved count. The saved count lives in
 * GameDataPrefs under the unique name, and _itemCount is the copy that the icon draws. Earning
 * changes the saved count through a signal, while taking one away changes both through
 * AddToItemCount. The sparkle states are shared with ScrollMenuDragManager, which also lends the
 * digit sprites and wraps gliding icons round the row.
 */
#include "games/spellnook/scrollmenu/Elements.h"

#include <algorithm>

#include "engine/tween/Tweens.h"
#include "games/spellnook/common/GameDataPrefs.h"
#include "games/spellnook/scrollmenu/ScrollMenuDragManager.h"

namespace Spellnook {

void BaseElement::OnFirstFrame() {
  if (GameDataPrefs::GetElementsParticlesState(GetUniqueName()) == 1) SwitchParticleState(true);
  if (_numbers.empty() && ScrollMenuDragManager::instance)
    _numbers = ScrollMenuDragManager::instance->Numbers();
  SetNumbersFromData();
}

void BaseElement::SwitchParticleState(bool on) {
  if (!particles) return;
  if (on)
    particles->Play();
  else
    particles->Stop();
}

void BaseElement::DoExtraMove(float distance, float duration, Callback<> onComplete, Ease ease) {
  _extraMove.Kill();
  _extraMoved = 0;
  _extraMove =
      Tweens::Value<float>(this, 0.f, distance, duration, [this](float moved) {
        // Only the step since the last update is added, so a wrap by CheckBorders in mid-glide is
        // kept. If moved goes from 0.5 to 1.2, the icon shifts by 0.7 from wherever it now lies.
        Object().SetLocalPosition(Object().LocalPosition() + Vec3(moved - _extraMoved, 0, 0));
        _extraMoved = moved;
        if (ScrollMenuDragManager::instance) ScrollMenuDragManager::instance->CheckBorders(*this);
      }).Ease(Ease::Linear);
  if (onComplete) _extraMove.OnComplete(std::move(onComplete));
}

int BaseElement::CompareTo(const BaseElement& other) const {
  // Pairs compare by game first: a potion with ID 9 is (0, 9) and sorts before a crystal with ID
  // 0, (1, 0).
  auto order = [](const BaseElement& e) { return std::pair(e.GetGameID(), e.GetElementID()); };
  return order(*this) < order(other) ? -1 : order(other) < order(*this) ? 1 : 0;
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
  // Finishing the running punch first lets the next one start from the resting scale, not from a
  // swollen one.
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
  // The saved count gets the amount as given, not the clamped change, so a caller checks
  // ItemCount() before taking one away. A positive amount touches only the shown count.
  if (amount < 0) GameDataPrefs::AddCountByUniqueName(GetUniqueName(), amount);
}

void BaseElement::GiveBackOne() {
  GameDataPrefs::AddCountByUniqueName(GetUniqueName(), 1);
  AddToItemCount(1);
}

void BaseElement::AddElementCountDataPrefs(std::string uniqueName, int amount) {
  if (uniqueName != GetUniqueName()) return;
  GameDataPrefs::AddCountByUniqueName(uniqueName, amount);
  int state = GameDataPrefs::GetElementsParticlesState(uniqueName);
  // State 0 becomes 1 and starts the sparkles. State -1, already seen, becomes 1 again without
  // starting them here. State 1 needs nothing more.
  if (amount < 0 || state > 0) return;
  SwitchParticleState(state == 0);
  GameDataPrefs::SetElementsParticlesState(uniqueName, 1);
  // The mark is worked out from the saved states, so the new state has to be stored before this.
  if (ScrollMenuDragManager::instance) ScrollMenuDragManager::instance->ShowExclamationMark(0);
}

void BaseElement::SetNumbers() {
  if (_innerCircle) _innerCircle->SetActive(_itemCount > 0);
  if (_greyoutSprite) _greyoutSprite->SetActive(_itemCount == 0);
  // A count with no sprite in the list leaves the previous digit standing.
  if (_number && _itemCount < static_cast<int>(_numbers.size()))
    _number->SetSprite(_numbers[_itemCount]);
}

namespace {

void CopyLook(const SpriteRenderer& from, SpriteRenderer& to) {
  to.SetSprite(from.GetSprite());
  to.SetColor(from.GetColor());
  to.SetSize(from.Size());
}

}  // namespace

void BaseElement::ShowIconOn(SceneObject& picture) const {
  Ref<SpriteRenderer> look = picture.GetComponent<SpriteRenderer>();
  Ref<SpriteRenderer> icon = Icon() ? Icon()->GetComponent<SpriteRenderer>() : nullptr;
  if (!look || !icon) return;
  CopyLook(*icon, *look);
  int layers = 0;
  for (SceneObject& child : Icon()->Children()) {
    Ref<SpriteRenderer> part = child.GetComponent<SpriteRenderer>();
    if (!part) continue;
    Ref<SceneObject> layer = layers < picture.ChildCount() ? picture.Child(layers)
                                                           : SceneObject::Create("Layer", &picture);
    Ref<SpriteRenderer> drawn = layer->GetOrAddComponent<SpriteRenderer>();
    CopyLook(*part, *drawn);
    drawn->SetSortingLayer(look->GetSortingLayer());
    // The layer keeps its distance from the icon's order: icon 5, part 7 and picture 20 give 22.
    drawn->SetOrder(look->Order() + part->Order() - icon->Order());
    layer->SetLocalPosition(child.LocalPosition());
    layer->SetLocalScale(child.LocalScale());
    layer->SetActive(true);
    ++layers;
  }
  // A picture dressed before may have more layers than this icon needs; they are hidden and can be
  // reused by a later call.
  for (int extra = layers; extra < picture.ChildCount(); ++extra)
    picture.Child(extra)->SetActive(false);
}

}  // namespace Spellnook
