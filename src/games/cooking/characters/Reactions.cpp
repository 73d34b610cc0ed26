/*
 * Connects food, colliders and scene events to the characters' reactions, and moves or colours the
 * objects involved. The feeding dispatchers work on the character handed to them, while those
 * built on RegistryUser fetch the scene's registry at the first frame and address all characters
 * through it. SpriteColorSetter stacks coloured layers to fill a glass and may ask its listeners
 * for more renderers halfway through.
 */
#include "games/cooking/characters/Reactions.h"

#include "core/scene/ServiceLocator.h"
#include "engine/tween/Tweens.h"
#include "games/cooking/navigation/MiniGamesChannel.h"

namespace Cooking {

using VezodOdod::SimpleIoC::Modules::Signals::Bus;

namespace {

// Food that is still carried and may be eaten.
bool IsEatable(const Ref<Collider>& collider) {
  if (!collider) return false;
  auto eatable = collider->GetComponent<IEatable>();
  auto draggable = collider->GetComponent<IDraggable>();
  // Both components must be on the collider's object; food that lacks either one is not eatable
  // here.
  return eatable && draggable && eatable->CanEat() && draggable->IsDragging();
}

std::vector<int> IdentifiersOf(const Ref<IObjectIdentifier>& identifier) {
  // With an empty list PlayEatMeal finds no special reaction and falls back to the default
  // triggers.
  if (!identifier) return {};
  auto ids = identifier->Identifiers();
  return {ids.begin(), ids.end()};
}

}  // namespace

void CharacterMouthStateController::OpenMouth(Ref<Collider> collidedObject) {
  if (_animator && IsEatable(collidedObject)) _animator->OpenMouth();
}

void CharacterMouthStateController::CloseMouth(Ref<Collider> collidedObject) {
  // Food that has just been let go no longer counts as dragged, so its leaving does not shut the
  // mouth here.
  if (_animator && IsEatable(collidedObject)) _animator->CloseMouth();
}

void EatReactionDispatcher::Feed(Ref<SceneObject> character) {
  // Looks on the object itself and not in its children, so the caller must pass the object that
  // carries the animator.
  FeedAnimator(character->GetComponent<CommonCharacterAnimator>());
}

void EatReactionDispatcher::FeedAnimator(Ref<CommonCharacterAnimator> animator) {
  animator->PlayEatMeal(IdentifiersOf(_mealId));
  // Raised once the triggers are set, not when the eating animation has ended.
  _eatDispatched();
}

bool StackReactionDispatcher::IsTall() {
  // The minimum itself counts as tall: with 3, three items are tall and two are not. Without a
  // stack nothing is tall.
  return _objectStack && static_cast<int>(_objectStack->GetObjectsStack().size()) >= _minStack;
}

CommonCharacterAnimator& StackReactionDispatcher::BeginEating(const Ref<SceneObject>& character) {
  CommonCharacterAnimator& animator = *character->GetComponent<CommonCharacterAnimator>();
  // OpenMouth respects the lock of DisableOpenMouth, but the eat trigger that follows is set
  // either way.
  animator.OpenMouth();
  animator.PlayEat();
  return animator;
}

void StackReactionDispatcher::Freeze(Ref<SceneObject> character) {
  CommonCharacterAnimator& animator = BeginEating(character);
  if (IsTall())
    animator.PlayFreeze();
  else
    animator.PlayDelicious();
}

void StackReactionDispatcher::EatStack(Ref<SceneObject> character) {
  CommonCharacterAnimator& animator = BeginEating(character);
  if (IsTall())
    animator.PlayDelicious();
  else
    animator.PlayEatMeal(IdentifiersOf(_mealId));
}

void SneezeReactionDispatcher::React(Ref<Collider> characterCollider) {
  if (!characterCollider) return;
  // PlaySneeze still makes its draw, so not every touch ends in a sneeze.
  if (auto animator = _cache.Of(characterCollider)) animator->PlaySneeze();
}

void CreamFaceReactionDispatcher::React(Ref<Collider> characterCollider) {
  if (!characterCollider) return;
  if (auto animator = _cache.Of(characterCollider)) animator->PlayCream(_identifier);
}

void CreamFaceAnimator::PlayCream(Ref<IObjectIdentifier> creamId) {
  // Cream that lands during a reaction is ignored altogether, colour included.
  if (!_animator || _animator->IsBusy() || !creamId) return;
  for (const CreamColor& cream : _creamColors) {
    if (!cream.CreamId().Compare(creamId->Identifiers())) continue;
    // Coloured before the trigger, so the face does not appear in the colour of an earlier cream.
    // The colour changes even when the draw in PlayCreamFace comes to nothing.
    if (_creamFaceSprite) _creamFaceSprite->SetColor(cream._color);
    _animator->PlayCreamFace();
    return;
  }
}

// CharacterDependencyContainer registers the registry in its OnCreate, hence the lookup at the
// first frame. If the field stays null, the dispatchers below do nothing.
void RegistryUser::OnFirstFrame() {
  if (Ref<ServiceLocator> locator = ServiceLocator::Current())
    _characterSetter = locator->Get<GlobalGameplayVisualization>();
}

void HappyReactionDispatcher::DispatchHappyAnimation() {
  if (_characterSetter) _characterSetter->DispatchHappyAnimation();
}

void LookAtReactionDispatcher::DispatchLookAtAnimation() {
  if (_characterSetter) _characterSetter->DispatchLookAtAnimation();
}

void OpenMouthStateDisabler::DisableOpenMouthState() {
  if (_characterSetter) _characterSetter->DisableOpenMouthAnimation(duration);
}

Task<> CloseMouthDispatcher::CloseMouths() {
  for (;;) {
    // Waiting at the head of the loop means that a round refused by the filter still pauses;
    // otherwise the loop would spin without giving way. It has no end of its own.
    co_await Seconds(_delay);
    if (_characterSetter && (!_filter || _filter->IsPermitted()))
      _characterSetter->DispatchCloseMouthAnimation();
  }
}

void CloudHintShowDispatcher::DispatchCloudHintShow() {
  Bus::GetSignal<MiniGamesChannel::CloudHintShowSignal>().Dispatch();
}

void ItemAttachment::Attach(Ref<SceneObject> character) {
  auto container = character->GetComponent<AttachmentContainer>();
  // The position is read once, so the move heads for where the place was at the start, even if the
  // character moves on.
  Ref<SceneObject> place = container->GetItemPlace();
  // Stops a move still under way, so that two do not pull at the same target.
  _move.Kill();
  _move =
      Tweens::Move(_targetTransform, place->Position(), _attachDuration).OnComplete({this, [this] {
                                                                                       _attached();
                                                                                     }});
}

void SpriteColorSetter::SetValue(ColorData colors) {
  _colors = std::move(colors.Colors);
  // An empty drink only empties the glass.
  if (_colors.empty()) {
    ResetToDefault();
    return;
  }
  int missing = static_cast<int>(_colors.size()) - static_cast<int>(_spriteRenderers.size());
  // Listeners may add renderers through AddSpriteRenderer during this call, which is why the sizes
  // are compared again below.
  if (missing > 0) _wantingColorsCount(missing);
  // Lowers every layer first, the new ones included, so those beyond the number of colours stay at
  // the empty level.
  ResetToDefault();
  size_t count = std::min(_colors.size(), _spriteRenderers.size());
  if (count == 0) return;
  // Divides by the number of colours, not of layers. With a range of 1 and four colours the step
  // is 0.25 and the layers sit at -0.75, -0.5, -0.25 and 0; with only three layers the last stops
  // at -0.25.
  float step = _range / static_cast<float>(_colors.size());
  int order = _spriteRenderers[0]->Order();
  for (size_t i = 0; i < count; ++i) {
    SpriteRenderer& layer = *_spriteRenderers[i];
    layer.SetColor(_colors[i]);
    layer.Object().SetLocalPosition({0, -_range + step * static_cast<float>(i + 1), 0});
    layer.SetOrder(order);
    // Each higher layer is drawn behind the one below it, so the lower colour stays visible where
    // they overlap. From order 2 the layers get 2, 1, 0, 0. The first keeps its order, so repeated
    // calls start from the same value.
    if (order > 0) --order;
  }
}

void SpriteColorSetter::AddSpriteRenderer(Ref<SceneObject> spawnedObject) {
  // The order of adding is the order from the bottom up; an object without a renderer is passed
  // over.
  if (auto renderer = spawnedObject->GetComponent<SpriteRenderer>())
    _spriteRenderers.push_back(renderer);
}

void SpriteColorSetter::ResetToDefault() {
  for (const Ref<SpriteRenderer>& layer : _spriteRenderers) {
    if (!layer) continue;
    Vec3 at = layer->Object().LocalPosition();
    // Only the height changes: x, z, the colour and the drawing order stay as they were.
    layer->Object().SetLocalPosition({at.x, -_range, at.z});
  }
}

}  // namespace Cooking
