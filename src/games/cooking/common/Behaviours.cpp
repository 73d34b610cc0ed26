/*
 * Small behaviours that other components drive through setters, actions and events, mostly
 * independent of one another. The most involved is SequencedDelayedAnimationPlayer: SetValue
 * collects pieces, BeginScale starts a routine over a copy of them, and EndScaling cancels it
 * through a shared token. The rest relay a call to an event, a sound, a collider, a tween or a
 * colour, and mostly do nothing when their reference is unset.
 */
#include "games/cooking/common/Behaviours.h"

#include <algorithm>

#include "engine/tween/Tweens.h"

namespace Cooking {

void SequencedDelayedAnimationPlayer::SetValue(Ref<SceneObject> piece) {
  // A piece without a scaling behaviour is left out, and so doesn't count towards the minimum
  // either.
  if (auto scaling = piece ? piece->GetComponent<kit::ISmoothScalingBehaviour>() : nullptr)
    _scaleBehavioursPool.push_back(scaling);
}

void SequencedDelayedAnimationPlayer::BeginScale() {
  // A run under way keeps its own source, so that an end stops it.
  if (std::cmp_less(_scaleBehavioursPool.size(), _scaleData->MinPiecesInStackForScaling()) ||
      _scalingStarted)
    return;
  // Each run gets a new source and holds it itself: an ended run that is still waiting finds its
  // own source cancelled, even if another has begun.
  _tokenSource = std::make_shared<CancellationSource>();
  _scalingStarted = true;
  StartRoutine(Scale(_tokenSource));
}

Task<> SequencedDelayedAnimationPlayer::Scale(std::shared_ptr<CancellationSource> source) {
  // A copy, since the pool may change during the waits. Pieces A, B, C, D with two loops bounce as
  // D C B A, then D C B.
  std::vector pieces(_scaleBehavioursPool.rbegin(), _scaleBehavioursPool.rend());
  size_t count = pieces.size();
  // The count is unsigned, so it is held at 0 rather than wrapped when there are more loops than
  // pieces.
  for (int loop = 0; loop < _scaleData->Loops(); ++loop, count = count ? count - 1 : 0) {
    for (size_t j = 0; j < count; ++j) {
      co_await Seconds(_scaleData->OncePieceScaleDuration());
      // Leaves _scalingStarted alone: EndScaling has cleared it, and a newer run may have set it
      // again.
      if (source->IsCancelled()) co_return;
      if (pieces[j]) pieces[j]->SetScale();
    }
  }
  _scalingStarted = false;
}

// Works through the pool, so it must come before ResetToDefault, which empties it.
void SequencedDelayedAnimationPlayer::EndScaling() {
  for (const auto& scaling : _scaleBehavioursPool)
    if (scaling) scaling->EndScaling();
  if (_tokenSource && !_tokenSource->IsCancelled()) _tokenSource->Cancel();
  _scalingStarted = false;
  for (const auto& scaling : _scaleBehavioursPool)
    if (auto bounce = dynamic_cast<kit::BounceScaler*>(scaling.Get())) bounce->ResetToDefault();
}

std::vector<Ref<Collider>> EventDispatchByCapturedColliders::GetCastedColliders() {
  return _rayCastTrigger ? _rayCastTrigger->RayCastDetect(&Object()) : std::vector<Ref<Collider>>{};
}

const EventColliderData* EventDispatchByCapturedColliders::GetEventColliderData(
    const Ref<Collider>& collider) const {
  auto identifier = collider ? collider->GetComponent<IObjectIdentifier>() : nullptr;
  if (!identifier) return nullptr;
  // The first matching entry wins. The pointer leads into _eventCollidersData and holds only while
  // that list is unchanged.
  for (const EventColliderData& data : _eventCollidersData)
    if (data.Identifiers().Compare(identifier->Identifiers())) return &data;
  return nullptr;
}

void EventDispatchByCapturedColliders::DispatchEventByCollider() {
  // Colliders without a match are passed over: if only the second and third match, the second's
  // event is raised, and the default isn't.
  for (const Ref<Collider>& collider : GetCastedColliders()) {
    if (const EventColliderData* data = GetEventColliderData(collider)) {
      data->Collider2DEvent()(collider);
      return;
    }
  }
  InvokeDefaultEvent();
}

void CallActionOnce::DoAction() {
  // The flag is set before the event goes out, so a listener that calls back in here does nothing.
  if (std::exchange(_isCalled, true)) return;
  _actionInvoked();
}

void SoundItemPlayer::PlayAtIndex(int index) {
  if (_soundPlayer && index >= 0 && std::cmp_less(index, _soundItems.size()))
    _soundPlayer->Play(Ref<kit::ISoundItem>(_soundItems[index]));
}

void SoundItemPlayer::PlayOneShotAtIndex(int index) {
  if (_soundPlayer && index >= 0 && std::cmp_less(index, _soundItems.size()))
    _soundPlayer->PlayOneShot(Ref<kit::ISoundItem>(_soundItems[index]));
}

// The index chooses an entry of the separate random list, not a sound within it.
void SoundItemPlayer::PlayRandomAtIndex(int index) {
  if (_soundPlayer && index >= 0 && std::cmp_less(index, _randomSoundItems.size()))
    _soundPlayer->PlayOneShot(Ref<kit::ISoundItem>(_randomSoundItems[index]));
}

void TriggerStateToggler::SetValue(bool value) {
  if (_currentCollider) _currentCollider->SetTrigger(value);
}

void TweenMover::SetPosition(Vec2 target) {
  _moveTween.Kill();
  _moveStarted();
  // The target's depth goes to 0 as well, in local or world space as _local says.
  Vec3 to(target, 0);
  _moveTween =
      (_local ? Tweens::LocalMove(_target, to, _duration) : Tweens::Move(_target, to, _duration))
          .OnComplete({this, [this] { _completed(); }});
}

void ColorizersModifier::ChangeColors(Color color) {
  for (const Ref<kit::IColorizer>& colorizer : _colorizers)
    if (colorizer) colorizer->SetColor(color);
}

Color NonRepeatableColorData::GetValue() {
  // With no other colour to draw, the last one stays.
  bool another = std::ranges::any_of(_colors, [&](Color c) { return c != _lastColor; });
  // Also covers an empty list, and one such as red, red after red, where the loop below would
  // never end.
  if (!another) return _lastColor;
  Color color;
  do color = Random::Pick(_colors);
  while (color == _lastColor);
  return _lastColor = color;
}

Color ParticleSystemColorSetter::GetColor() {
  return _particleSystem ? _particleSystem->color.max : Color();
}

void ParticleSystemColorSetter::SetColor(Color color) {
  if (_particleSystem) _particleSystem->color = ParticleColor(color);
}

void SmoothSpritesColorChanger::SetColor(Color color) {
  // Set before the fade, so GetColor already gives the new colour while the sprites are still
  // changing.
  _currentColor = color;
  // Without this an earlier fade would go on tinting the same sprites.
  _sequence.Kill();
  Sequence sequence = Tweens::Sequence();
  for (const Ref<SpriteRenderer>& sprite : _sprite)
    if (sprite) sequence = sequence.Join(Tweens::Tint(sprite, color, _duration));
  _sequence = sequence;
}

}  // namespace Cooking
