// What the characters do with what the child brings them: a mouth that opens for food on its way,
// eating, a stack eaten whole, a sneeze, cream on the face, a drink held in the hand, and the
// reactions that the whole company shares.
#pragma once

#include "engine/render/renderers/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "games/cooking/bar/Bar.h"
#include "games/cooking/characters/Characters.h"

namespace Cooking {

// Opens its character's mouth for food that is being carried in, and shuts it when it leaves.
class CharacterMouthStateController : public Component {
 public:
  void OpenMouth(Ref<Collider> collidedObject);
  void CloseMouth(Ref<Collider> collidedObject);

 private:
  void OnCreate() override { kit::DefaultToOwn(_animator, *this); }

  Ref<CommonCharacterAnimator> _animator;

  ENGINE_COMPONENT(CharacterMouthStateController, Component, Fields(_animator),
                   Operations(OpenMouth, CloseMouth));
};

// Feeds a character the meal of its own identifiers.
class EatReactionDispatcher : public Component {
 public:
  void Feed(Ref<SceneObject> character);
  void FeedAnimator(Ref<CommonCharacterAnimator> animator);

 private:
  Ref<IObjectIdentifier> _mealId;
  Event<> _eatDispatched;

  ENGINE_COMPONENT(EatReactionDispatcher, Component, Fields(_mealId, _eatDispatched),
                   Operations(Feed, FeedAnimator));
};

// Feeds a character a whole stack: a tall one freezes it, or delights it.
class StackReactionDispatcher : public Component {
 public:
  void Freeze(Ref<SceneObject> character);
  void EatStack(Ref<SceneObject> character);

 private:
  bool IsTall();
  // Opens the mouth and eats; what follows depends on the stack.
  static CommonCharacterAnimator& BeginEating(const Ref<SceneObject>& character);

  Ref<IObjectIdentifier> _mealId;
  Ref<IConfigurableObjectsStack<Piece>> _objectStack;
  int _minStack = 3;

  ENGINE_COMPONENT(StackReactionDispatcher, Component, Fields(_mealId, _objectStack, _minStack),
                   Operations(Freeze, EatStack));
};

// Finds the character behind a collider, once for each new collider.
template <class Animator>
class CachedCharacter {
 public:
  Ref<Animator> Of(const Ref<Collider>& collider) {
    if (collider != _lastCachedCollider) {
      _lastCachedCollider = collider;
      _lastCachedAnimator = collider->Object().GetComponentInChildren<Animator>();
    }
    return _lastCachedAnimator;
  }

 private:
  Ref<Collider> _lastCachedCollider;
  Ref<Animator> _lastCachedAnimator;
};

// Makes the character that a spice touched sneeze, now and then.
class SneezeReactionDispatcher : public Component {
 public:
  void React(Ref<Collider> characterCollider);

 private:
  CachedCharacter<CommonCharacterAnimator> _cache;

  ENGINE_COMPONENT(SneezeReactionDispatcher, Component, Operations(React));
};

// The colour that a cream leaves on a face.
struct CreamColor {
  IdentifiersData _creamIdentifier;
  Color _color;

  const IdentifiersData& CreamId() const { return _creamIdentifier; }

  ENGINE_RECORD(CreamColor, Fields((_creamIdentifier, "creamIdentifier"), (_color, "color")));
};

// Puts cream of the right colour on a character's face, unless it is busy.
class CreamFaceAnimator : public Component {
 public:
  void PlayCream(Ref<IObjectIdentifier> creamId);

 private:
  void OnCreate() override { kit::DefaultToOwn(_animator, *this); }

  Ref<SpriteRenderer> _creamFaceSprite;
  Ref<CommonCharacterAnimator> _animator;
  std::vector<CreamColor> _creamColors;

  ENGINE_COMPONENT(CreamFaceAnimator, Component, Fields(_creamFaceSprite, _animator, _creamColors),
                   Operations(PlayCream));
};

class CreamFaceReactionDispatcher : public Component {
 public:
  void React(Ref<Collider> characterCollider);

 private:
  Ref<IObjectIdentifier> _identifier;
  CachedCharacter<CreamFaceAnimator> _cache;

  ENGINE_COMPONENT(CreamFaceReactionDispatcher, Component, Fields(_identifier), Operations(React));
};

// The scene's registry, taken on the first frame.
class RegistryUser : public Component {
 protected:
  void OnFirstFrame() override;

  Ref<GlobalGameplayVisualization> _characterSetter;
};

class HappyReactionDispatcher : public RegistryUser {
 public:
  void DispatchHappyAnimation();

 private:
  ENGINE_COMPONENT(HappyReactionDispatcher, Component, Operations(DispatchHappyAnimation));
};

class LookAtReactionDispatcher : public RegistryUser {
 public:
  void DispatchLookAtAnimation();

 private:
  ENGINE_COMPONENT(LookAtReactionDispatcher, Component, Operations(DispatchLookAtAnimation));
};

// Keeps every mouth shut for a moment.
class OpenMouthStateDisabler : public RegistryUser {
 public:
  void DisableOpenMouthState();

 private:
  float duration = 0.1f;

  ENGINE_COMPONENT(OpenMouthStateDisabler, Component, Fields(duration),
                   Operations(DisableOpenMouthState));
};

// Shuts every mouth every so often, while its filter permits.
class CloseMouthDispatcher : public Component {
 private:
  void OnFirstFrame() override { StartRoutine(CloseMouths()); }
  Task<> CloseMouths();

  Ref<GlobalGameplayVisualization> _characterSetter;
  Ref<kit::IFilterBehaviour> _filter;
  float _delay = 1;

  ENGINE_COMPONENT(CloseMouthDispatcher, Component, Fields(_characterSetter, _filter, _delay));
};

class CloudHintShowDispatcher : public Component {
 public:
  void DispatchCloudHintShow();

 private:
  ENGINE_COMPONENT(CloudHintShowDispatcher, Component, Operations(DispatchCloudHintShow));
};

// Where a character holds what it is given.
class AttachmentContainer : public Component {
 public:
  Ref<SceneObject> GetItemPlace() const { return _itemPlace; }

 private:
  Ref<SceneObject> _itemPlace;

  ENGINE_COMPONENT(AttachmentContainer, Component, Fields(_itemPlace));
};

// Carries an item into a character's hand.
class ItemAttachment : public Component, public kit::IResettableBehaviour {
 public:
  void Attach(Ref<SceneObject> character);
  void ResetToDefault() override { _move.Kill(); }

 private:
  void OnDestroy() override { _move.Kill(); }

  Ref<SceneObject> _targetTransform;
  float _attachDuration = 0.5f;
  Event<> _attached;
  Tween _move;

  ENGINE_COMPONENT(ItemAttachment, Component, Fields(_targetTransform, _attachDuration, _attached),
                   Operations(Attach, ResetToDefault));
};

// A drink held by a character, in layers of its colours from the bottom up, the first in front.
class SpriteColorSetter : public Component,
                          public kit::IValueSetter<ColorData>,
                          public kit::IResettableBehaviour {
 public:
  void SetValue(ColorData colors) override;
  void AddSpriteRenderer(Ref<SceneObject> spawnedObject);
  void ResetToDefault() override;

 private:
  float _range = 4;
  // Asks for so many more layers.
  Event<int> _wantingColorsCount;
  std::vector<Color> _colors;
  std::vector<Ref<SpriteRenderer>> _spriteRenderers;

  ENGINE_COMPONENT(SpriteColorSetter, Component,
                   Fields(_range, _wantingColorsCount, _spriteRenderers),
                   Operations(SetValue, AddSpriteRenderer, ResetToDefault));
};

}  // namespace Cooking
