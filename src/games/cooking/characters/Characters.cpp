/*
 * Turns gameplay calls into animator triggers for single characters, and passes scene-wide events
 * on to the registered ones. Triggers go through Play, which raises StartPlaying before it touches
 * the animator, so listeners can still read the earlier state. The registry keeps each character
 * with the identifiers found on its object and visits them in order of registration.
 * CharacterDependencyContainer must have published that registry before a CharacterSetter without
 * a reference of its own can add or remove anyone.
 */
#include "games/cooking/characters/Characters.h"

#include <algorithm>
#include <cmath>

#include "core/scene/ServiceLocator.h"
#include "games/cooking/navigation/MiniGamesChannel.h"
#include "kit/tasks/Quiz.h"

namespace Cooking {

using VezodOdod::SimpleIoC::Modules::Signals::Bus;
using VezodOdod::TaskBasedGameplayFramework::QuizFramework::CollidedIdentifierPair;

namespace {

// True when one id stands in both lists. An empty list on either side gives false, so a meal
// without ids matches no reaction.
bool Share(std::span<const int> some, std::span<const int> others) {
  return std::ranges::any_of(some,
                             [&](int id) { return std::ranges::find(others, id) != others.end(); });
}

}  // namespace

bool CommonCharacterAnimator::IsOpenMouth() const {
  return _animator && _animator->GetBool(_isOpenMouthBool);
}

bool CommonCharacterAnimator::IsBusy() const {
  if (!_animator) return false;
  AnimatorStateInfo state = _animator->CurrentState(DefaultLayerIndex);
  // A state named in this list counts as rest, however far it has played.
  if (std::ranges::find(_possibleTransitionStates, state.name) != _possibleTransitionStates.end())
    return false;
  // Only the fraction of the time counts: 2.5 leaves 0.5, which is busy under the default limit of
  // 0.99, while 0.995 is not.
  return std::fmod(state.normalizedTime, 1.f) < _animationMaxNormalizedTime;
}

void CommonCharacterAnimator::Play(const std::string& trigger) {
  // Listeners hear of the request even when there is no animator to carry it out.
  StartPlaying();
  if (_animator) _animator->SetTrigger(trigger);
}

void CommonCharacterAnimator::PlaySometimes(const std::string& trigger) {
  // A higher value makes the reaction rarer: 0.8 lets about one call in five through, and 1 lets
  // none through, as no draw exceeds it.
  if (Random::Range(0.f, 1.f) > _playAnimationProbability) Play(trigger);
}

// The first reaction that shares an id wins, so the order of the list matters: for meal ids 3 and
// 7, a reaction to 7 listed before one to 3 is taken. The result refers into the list or to
// `otherwise` and lives no longer than they do.
const std::string& CommonCharacterAnimator::Find(const std::vector<EatAnimationState>& reactions,
                                                 const std::vector<int>& mealIds,
                                                 const std::string& otherwise) {
  for (const EatAnimationState& reaction : reactions)
    if (Share(reaction.MealId(), mealIds)) return reaction.EatState();
  return otherwise;
}

// Eating and its aftermath are looked up separately, so a meal may have its own reaction for one
// and the default for the other. The triggers are set in one go, without waiting for an animation
// between them.
void CommonCharacterAnimator::PlayEatMeal(std::vector<int> mealIds) {
  const std::string& eat = Find(_uniqueEatReactionTypes, mealIds, _defaultEatTrigger);
  const std::string& afterEat =
      Find(_uniqueAfterEatReactionTypes, mealIds, _defaultAfterEatTrigger);
  // This goes straight to Play and so passes by `_canOpenMouth`: a character that is being fed
  // opens its mouth even while DisableOpenMouth holds.
  if (!IsOpenMouth()) Play(_openMouthTrigger);
  Play(eat);
  Play(afterEat);
}

void CommonCharacterAnimator::OpenMouth() {
  if (!IsOpenMouth() && _canOpenMouth) SetMouthState(true);
}

void CommonCharacterAnimator::SetMouthState(bool isOpen) {
  Play(isOpen ? _openMouthTrigger : _closeMouthTrigger);
  // A request the other way that is still pending goes.
  if (_animator) _animator->ResetTrigger(isOpen ? _closeMouthTrigger : _openMouthTrigger);
}

void CommonCharacterAnimator::DisableOpenMouth(float duration) { LockMouth(duration); }

// The flag is read by OpenMouth alone; closing the mouth and eating a meal go on as usual
// meanwhile.
Task<> CommonCharacterAnimator::LockMouth(float duration) {
  _canOpenMouth = false;
  co_await Seconds(duration);
  _canOpenMouth = true;
}

void CommonCharacterAnimator::ToMenu() {
  // The return to the menu concerns the main character only, whereas NextRoom plays on whichever
  // character hears its signal.
  if (_isMainCharacter) Play(_toMenuTrigger);
}

// Each listener added here has its match in OnDisable, so a disabled character answers neither
// signal.
void CommonCharacterAnimator::OnEnable() {
  Bus::GetSignal<MiniGamesChannel::ReturnBeganSignal>().AddListener(
      this, &CommonCharacterAnimator::ToMenu);
  Bus::GetSignal<MiniGamesChannel::EffectBeganSignal>().AddListener(
      this, &CommonCharacterAnimator::NextRoom);
}

void CommonCharacterAnimator::OnDisable() {
  Bus::GetSignal<MiniGamesChannel::ReturnBeganSignal>().RemoveListener(
      this, &CommonCharacterAnimator::ToMenu);
  Bus::GetSignal<MiniGamesChannel::EffectBeganSignal>().RemoveListener(
      this, &CommonCharacterAnimator::NextRoom);
}

void GlobalGameplayVisualization::Add(Ref<CommonCharacterAnimator> character) {
  // A second entry would make the character react twice to each event.
  if (!character || std::ranges::find(_characters, character, &Entry::first) != _characters.end())
    return;
  // The identifiers component is looked up once, here, and may be null; Done then passes the
  // character over.
  _characters.emplace_back(character, character->GetComponent<IObjectIdentifier>());
  // With several main characters, the one added last is the one asked in IsMainCharactersBusy.
  if (character->IsMainCharacter()) _mainCharacter = character;
}

void GlobalGameplayVisualization::Remove(Ref<CommonCharacterAnimator> character) {
  std::erase_if(_characters, [&](const Entry& entry) { return entry.first == character; });
}

bool GlobalGameplayVisualization::IsMainCharactersBusy() {
  return _mainCharacter && _mainCharacter->IsBusy();
}

void GlobalGameplayVisualization::Failed(Ref<ITaskPurposeData>) {
  // Each character makes its own draw in PlaySad, so some may sulk while others keep still.
  ForEach([](CommonCharacterAnimator& character, auto&) { character.PlaySad(); });
}

void GlobalGameplayVisualization::Done(Ref<ITaskPurposeData> data) {
  // Needs data that is not null and holds a collided pair. If the pair names id 4, a character
  // with id 4 keeps still and one with id 9 may react, subject to its draw.
  auto& pair = data->GetData<CollidedIdentifierPair>();
  ForEach([&](CommonCharacterAnimator& character, const Ref<IObjectIdentifier>& identifier) {
    // One without identifiers cannot be told from the one fed, and keeps still.
    if (!identifier || Share(identifier->Identifiers(), pair.CollidedObjectIdentifiers())) return;
    character.PlayOnOtherHeroDrop();
  });
}

void GlobalGameplayVisualization::DispatchLookAtAnimation() {
  ForEach([](CommonCharacterAnimator& character, auto&) { character.PlayLookAt(); });
}

void GlobalGameplayVisualization::DispatchHappyAnimation() {
  ForEach([](CommonCharacterAnimator& character, auto&) { character.PlayHappy(); });
}

void GlobalGameplayVisualization::DispatchCloseMouthAnimation() {
  // CloseMouth does not ask whether the mouth is open, so characters with a shut mouth get the
  // trigger too.
  ForEach([](CommonCharacterAnimator& character, auto&) { character.CloseMouth(); });
}

void GlobalGameplayVisualization::DisableOpenMouthAnimation(float duration) {
  ForEach([&](CommonCharacterAnimator& character, auto&) { character.DisableOpenMouth(duration); });
}

// Looks the registry up on first use and keeps it; a reference already set in the field is used as
// it is. The lookup needs a current locator with the registry in it.
GlobalGameplayVisualization& CharacterSetter::Registry() {
  if (!_characterSetter)
    _characterSetter = ServiceLocator::Current()->Get<GlobalGameplayVisualization>();
  return *_characterSetter;
}

void CharacterDependencyContainer::OnCreate() {
  // Makes a locator if there is none yet, so this need not wait for another object to set one up.
  ServiceLocator::CurrentOrNew().Register<GlobalGameplayVisualization>(_sourceProvider);
}

void CharacterDependencyContainer::OnDestroy() {
  // The locator may be gone already when the scene is torn down, and then there is nothing to take
  // back.
  if (Ref<ServiceLocator> locator = ServiceLocator::Current())
    locator->Unregister<GlobalGameplayVisualization>();
}

}  // namespace Cooking
