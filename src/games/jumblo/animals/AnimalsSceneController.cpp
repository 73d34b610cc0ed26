/*
 * Runs a sorting game in which animals are dragged from circles to their places.
 * TakeComponentProperties has to fill the groups first; PlayScene then previews the animals, and
 * the first group to finish leads to BeginRounds. A round draws one animal from each group that
 * has any left and spreads them over the circles. Each pasted animal reports to PastedObjects,
 * which deals the next round or ends the game. Circles, sounds and small scene effects are reached
 * through shared instances or scene events.
 */
#include "games/jumblo/animals/AnimalsSceneController.h"

#include "engine/canvas/RectTransform.h"
#include "engine/render/view/Camera.h"
#include "games/jumblo/decor/MoveCloud.h"

namespace Jumblo {
namespace {

constexpr float PreviewShortest = 1.2f, PreviewLongest = 1.5f, PreviewShrinkSeconds = 0.2f;

}  // namespace

// Has to run while the animal still stands as placed in the scene, because TakeProperties records
// that pose as the goal for pasting, and the preview and the rounds change it.
void DragAnimal::SetObjectController(Ref<AnimalsSceneController> controller) {
  _controller = controller;
  TakeProperties();
}

void DragAnimal::TakeProperties() {
  _targetPosition = Object().LocalPosition();
  if (_isChangePosition && Camera::Main()->Aspect() <= NarrowAspect) {
    if (auto narrow = GetComponent<ChangePosOnNarrowScreen>()) {
      _targetPosition = {narrow->replacePosition, 0};
    }
  }
  _startAngle = Object().LocalAngles();
  _startScale = Object().LocalScale();
  _onChooseScale = Flat(_onChooseScaleFactor);
  _biggerScale = Flat(_onChooseScaleFactor + PopMargin);
  _playSource = GetComponent<AudioSource>();
  _initialSortOrder = Sorting().Order();
  // Kept for ActivateObjectToDrag, which restores this state in the first round.
  _templateColliderOn = Handle().IsEnabled();
  _animator = Object().GetComponentInChildren<Animator>(Search::All);
  if (_isFly) _moveOutAnimal = GetComponent<MoveTransport>();
}

// The target is stored in the parent's space and converted here; without a parent, local and world
// are the same.
Vec3 DragAnimal::Destination() const {
  const SceneObject* parent = Object().Parent().Get();
  return parent ? parent->TransformPoint(_targetPosition) : _targetPosition;
}

void DragAnimal::PlayFromRandomPoint(const char* state) {
  if (!_animator) return;
  _animator->SetEnabled(true);
  // The random starting point keeps animals with the same animation from moving in step.
  if (_animator->HasState(state)) _animator->PlayFrom(state, Random::Range(0.f, 1.f));
}

void DragAnimal::ShowAnimalPreview(Callback<> onComplete) {
  StopMotions();
  Handle().SetEnabled(false);
  Object().SetLocalScale(Vec3(1));
  Object().SetLocalPosition(_targetPosition);
  Object().SetActive(true);
  // PasteObject hides the home of a flying animal, so a replay has to bring it back.
  if (_home) _home->SetActive(true);
  Sorting().SetOrder(_initialSortOrder);
  PlayFromRandomPoint("Play");
  if (_moveOutAnimal) _moveOutAnimal->TweenMoveTransport();
  // The animal stays for 1.2 to 1.5 s and shrinks for 0.2 s, so the callback comes 1.4 to 1.7 s
  // after the start.
  Motion(Tweens::Scale(Object(), 0, PreviewShrinkSeconds)
             .Delay(Random::Range(PreviewShortest, PreviewLongest))
             .Ease(Ease::InOutSine))
      .OnComplete(std::move(onComplete));
}

// Takes a world position, which is also where Return sends the animal after a wrong drop. The
// handle, off since the preview, is set when the growth ends.
void DragAnimal::ActivateObjectToDrag(Vec3 position, bool isFirst) {
  StopMotions();
  if (_moveOutAnimal) _moveOutAnimal->StopTween();
  Object().SetActive(true);
  Object().SetPosition(position);
  Object().SetLocalScale(Vec3(0));
  Object().SetLocalAngles(_startAngle);
  _startPosition = position;
  if (_animator && _animator->HasState("Default")) _animator->Play("Default");
  Sorting().SetOrder(CircleOrder);
  // In the first round, outside a restart, a handle that was off in the scene stays off; in later
  // rounds it is turned on regardless.
  bool keepsTemplateCollider = isFirst && !_controller->IsOnRestart;
  PopIn(_onChooseScaleFactor, GrowSeconds, Ease::OutSine, Ease::InSine)
      .OnComplete(this, [this, keepsTemplateCollider] {
        Handle().SetEnabled(!keepsTemplateCollider || _templateColliderOn);
      });
}

// IsReturned stays false until the motion in Return has finished.
void DragAnimal::OnPickedUp() {
  IsReturned = false;
  Motion(Tweens::Scale(Object(), DragScale, GrowSeconds));
  Handle().SetEnabled(false);
}

void DragAnimal::PasteObject() {
  IsPasted = true;
  Handle().SetEnabled(false);
  Motion(Tweens::Scale(Object(), _startScale, TimeTween));
  Motion(Tweens::LocalRotate(Object(), _startAngle, GrowSeconds));
  // Scale, angle and position move together, but the end of this move alone restores the sort
  // order and starts the animation and sound.
  Motion(Tweens::LocalMove(Object(), _targetPosition, TimeTween)).OnComplete(this, [this] {
    Sorting().SetOrder(_initialSortOrder);
    if (_moveOutAnimal) _moveOutAnimal->TweenMoveTransport();
    if (_moveOutAnimal && _home) _home->SetActive(false);
    if (_animator) {
      _animator->Rebind();
      PlayFromRandomPoint("Play");
    }
    if (_playSource && !_animalsClips.empty())
      _playSource->PlayOneShot(Random::Pick(_animalsClips));
  });
  // Reported at once, not on landing, so the next round can appear while this animal is still
  // gliding.
  _controller->PastedObjects();
}

// No sound: a wrong place is only a little shake.
void DragAnimal::Return() {
  IsPasted = false;
  ShakeAndReturn(_startPosition)
      .Join(Tweens::Scale(Object(), _onChooseScale, TimeTween))
      .OnComplete(this, [this] { IsReturned = true; });
  // The handle works again right away, while the shake is still running.
  Handle().SetEnabled(true);
}

void AnimalsSceneController::TakeComponentProperties() {
  for (StackAnimals& group : _stackAnimals) {
    group.DragAnimals = group.animalsContainer->GetComponentsInChildren<DragAnimal>(Search::All);
    for (const Ref<DragAnimal>& animal : group.DragAnimals) animal->SetObjectController(this);
    if (auto sounds = AnimalsSoundController::instance; sounds && !group.DragAnimals.empty()) {
      // The clips of the first animal stand for the whole group. They are appended, so a second
      // call would add them again.
      const auto& clips = group.DragAnimals.front()->AnimalsClips();
      sounds->audioSources.insert(sounds->audioSources.end(), clips.begin(), clips.end());
    }
  }
}

void AnimalsSceneController::PlayScene() {
  if (auto circles = PositionSpawnObjects::instance) circles->StartAnimate();
  if (auto sounds = AnimalsSoundController::instance) sounds->PlayMusic(_music);
  _isInitialized = false;
  MoveCloud::Use(_useCloud);

  _previewsLeft.assign(_stackAnimals.size(), 0);
  for (size_t group = 0; group < _stackAnimals.size(); ++group) {
    const auto& animals = _stackAnimals[group].DragAnimals;
    // The count is set before the group's previews start, since their callbacks count it down. A
    // group without animals never reports.
    _previewsLeft[group] = std::ssize(animals);
    for (const Ref<DragAnimal>& animal : animals) {
      animal->ShowAnimalPreview({this, [this, group] { PreviewEnded(static_cast<int>(group)); }});
    }
  }
  if (auto sounds = AnimalsSoundController::instance) sounds->PlaySoundWithDelay();
}

// Each group's last animal ends the preview, but only the first of them starts the game.
void AnimalsSceneController::PreviewEnded(int group) {
  // With groups of 3 and 2 animals, the one that reaches 0 first starts the game, and the other
  // then finds the flag set. The decrement comes first in the test, so counting goes on after the
  // start.
  if (--_previewsLeft.at(group) > 0 || _isInitialized) return;
  _isInitialized = true;
  CallAfter(HeroesShowDelayDuration, [this] { BeginRounds(); });
}

void AnimalsSceneController::BeginRounds() {
  for (StackAnimals& group : _stackAnimals) {
    // Rounds use up this copy, while DragAnimals stays whole for the next preview.
    group.ListAnimalsStack = group.DragAnimals;
    for (const Ref<DragAnimal>& animal : group.DragAnimals) animal->Object().SetActive(false);
  }
  _pastedObjects = 0;
  FillRound();
  ShowRound();
}

// Draws without putting back, so an animal comes up once per game: three groups of two animals
// give two rounds of three.
void AnimalsSceneController::FillRound() {
  for (StackAnimals& group : _stackAnimals) {
    if (group.ListAnimalsStack.empty()) continue;
    auto chosen = group.ListAnimalsStack.begin() +
                  Random::Range(0, static_cast<int>(group.ListAnimalsStack.size()));
    _listAnimals.push_back(*chosen);
    group.ListAnimalsStack.erase(chosen);
  }
}

void AnimalsSceneController::ShowRound() {
  const auto& circles = PositionSpawnObjects::instance->Circles();
  for (size_t i = 0; !_listAnimals.empty(); ++i) {
    auto chosen = _listAnimals.begin() + Random::Range(0, static_cast<int>(_listAnimals.size()));
    (*chosen)->ActivateObjectToDrag(circles.at(i)->Object().Position(), _pastedObjects == 0);
    _listAnimals.erase(chosen);
  }
}

void AnimalsSceneController::PastedObjects() {
  ++_pastedObjects;
  // The first group speaks for the others, so the groups are expected to be equal in size. Its
  // stack is already empty while its last animal is in play.
  bool lastRound = _stackAnimals.front().ListAnimalsStack.empty();
  // The round goes on until the count exceeds the minimum: if that were 2, the third paste would
  // end it.
  if (_pastedObjects <= MinAnimalsInQueue) return;
  if (lastRound) {
    CallAfter(RacconEnableDelayDuration, [this] { GameCompleted(); });
    if (auto circles = PositionSpawnObjects::instance) circles->HideCircles();
    return;
  }
  FillRound();
  ShowRound();
  // Reset after ShowRound, which would otherwise take this for the first round and bring back the
  // handles' scene state.
  _pastedObjects = 0;
}

void AnimalsSceneController::ResetScene() {
  for (StackAnimals& group : _stackAnimals) group.ListAnimalsStack.clear();
}

void PositionSpawnObjects::OnFirstFrame() {
  constexpr float FarX = 10;
  if (!point) return;
  // A screen canvas measures in pixels.
  auto corners = RectTransform::Of(*point).WorldCorners();
  // The middle of two opposite corners is the centre: (100, 40) and (300, 80) give (200, 60).
  Vec2 screen = (Vec2(corners[0]) + Vec2(corners[2])) / 2.f;
  float x = Camera::Main()->ScreenToPlane(screen).x;
  // A spot too far right is pulled in by one unit, so 10.5 becomes 9.5.
  if (x > FarX) x -= 1;
  Object().SetPosition({x, 0, 0});
}

void PositionSpawnObjects::StopAnimate() {
  for (const Ref<Animator>& circle : animateCircles) circle->SetEnabled(false);
}

void PositionSpawnObjects::PlayAll(const char* state) {
  for (const Ref<Animator>& circle : animateCircles) {
    // StopAnimate switches the animators off, so they are turned on before a state is played.
    circle->SetEnabled(true);
    circle->Play(state);
  }
}

// Ends the running fade first, so that two fades do not pull at the volume together. The tween is
// returned for PlayMusic to hang the change of clip on.
Tween AnimalsSoundController::FadeMusic(float volume) {
  _fade.Kill();
  return _fade = Tweens::To(music, &AudioSource::Volume, &AudioSource::SetVolume, volume,
                            SoundFadeDuration);
}

void AnimalsSoundController::PlayMusic(std::shared_ptr<AudioClip> clip) {
  if (!music->Clip()) {
    music->SetClip(std::move(clip));
    music->Play();
    FadeMusic(SoundFadeEnableValue);
    return;
  }
  // Music that is already set fades out before the swap. The lambda holds its own share of the
  // clip, which keeps it alive until then.
  FadeMusic(0).OnComplete(this, [this, clip] { ChangeMusic(clip); });
}

void AnimalsSoundController::ChangeMusic(std::shared_ptr<AudioClip> clip) {
  music->Stop();
  music->SetClip(std::move(clip));
  music->Play();
  FadeMusic(SoundFadeEnableValue);
}

void AnimalsSoundController::PlaySoundWithDelay() {
  // Playing the scene again would otherwise add a second repeating timer. The first sound comes
  // after a full interval.
  CancelCalls();
  CallEvery(SoundRepeatDuration, SoundRepeatDuration, [this] {
    // Checked at each tick, because there is nothing to pick from an empty pool.
    if (!audioSources.empty()) PlayRandomSound(Random::Pick(audioSources));
  });
}

void AnimalsSoundController::PlayRandomSound(std::shared_ptr<AudioClip> clip) {
  randomSourcePlay->PlayOneShot(clip);
}

// Moves its object to its place for screens that are nearly square.
class ChangeObjectPositions : public Component {
  void OnFirstFrame() override {
    constexpr float NarrowAspect = 1.4f;
    // A 4:3 screen (1.33) is moved, a 16:9 one (1.78) is not. The position is in world space,
    // unlike the local one DragAnimal takes.
    if (Camera::Main()->Aspect() <= NarrowAspect) Object().SetPosition({replacePosition, 0});
  }

  Vec2 replacePosition;

  ENGINE_COMPONENT(ChangeObjectPositions, Component, Fields(replacePosition));
};

// Sends an animal off to somewhere, for a scene event.
class MoveOutAnimal : public Component {
 public:
  // Takes one second, and the easing draws back a little before it sets off.
  void MoveOut() { Tweens::Move(Object(), tagetMovePosition->Position(), 1).Ease(Ease::InBack); }

 private:
  Ref<SceneObject> tagetMovePosition;

  ENGINE_COMPONENT(MoveOutAnimal, Component, Fields(tagetMovePosition), Operations(MoveOut));
};

// A flash of the whole scene, for a scene event.
class StartFlash : public Component {
 public:
  static inline Ref<StartFlash> instance;

  // Starts at the beginning, so an event during a flash restarts it.
  void PlayAniation() { _animator->PlayFrom("Play", 0); }

 private:
  void OnCreate() override {
    // The first one created keeps the place; later ones do not replace it.
    if (!instance) instance = this;
    _animator = GetComponent<Animator>();
  }

  Ref<Animator> _animator;

  ENGINE_COMPONENT(StartFlash, Component, Operations(PlayAniation));
};

}  // namespace Jumblo
