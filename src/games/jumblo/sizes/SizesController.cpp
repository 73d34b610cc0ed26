/*
 * Runs a game of rounds in which pieces are dragged to their places in the figure.
 * `SizesController` deals a round's pieces to random spawn places, and each piece reports back
 * through `PastedObjects` when it is put down, which leads to the next round or the finale. The
 * pieces' resting poses must be read by `TakeComponentProperties` before the first round moves
 * them. Music and the final sound are faded separately.
 */
#include "games/jumblo/sizes/SizesController.h"

#include "engine/render/view/Camera.h"
#include "games/jumblo/decor/MoveCloud.h"

namespace Jumblo {
namespace {

// Added to a piece's own order: one with order 3 waits at 13, is dragged at 23, and goes back to 3
// when pasted.
constexpr int WaitingOrder = 10, DraggedOrder = 20;

}  // namespace

void DragObjectSize::SetObjectController(Ref<SizesController> controller) {
  _sizesController = controller;
  TakeProperties();
}

void DragObjectSize::TakeProperties() {
  // The pose in the template is the solution, so it has to be read before `ActivateObject` moves,
  // turns and shrinks the piece.
  _targetPosition = Object().Position();
  _startScale = Object().LocalScale();
  _startAngle = Object().LocalAngles();
  _initialSortOrder = Sorting().Order();
  _pasteSound = GetComponent<AudioSource>();
  _animator = GetComponent<Animator>();
  _animateTarget = GetComponent<SetAnimationTrigger>();
  _sprite = GetComponent<SpriteRenderer>();
}

std::string DragObjectSize::ZoneName() const { return EnumName(_positionPaste); }

void DragObjectSize::ActivateObject(Vec3 position, bool isFirst) {
  // A restart can catch the piece in mid-flight, and an old motion would fight the new pose.
  StopMotions();
  if (_animator) {
    _animator->Rebind();
    if (_needDisableAnimator) _animator->SetEnabled(false);
  }
  if (_sprite) _sprite->SetColor(Color::White);
  Object().SetActive(true);
  Object().SetLocalAngles({0, 0, _previewAngle});
  Object().SetPosition(position);
  Object().SetLocalScale(Vec3(0));
  _startSpawnPosition = position;
  Sorting().SetOrder(_initialSortOrder + WaitingOrder);

  // The first round of a visit leaves the collider as the template has it; later rounds and
  // restarts switch it on once the piece has popped in.
  bool keepsTemplateCollider = isFirst && !_sizesController->IsOnRestart;
  PopIn(_magnificationFactor, TimeTween, Ease::InSine, Ease::OutQuad)
      .Ease(Ease::OutSine)
      .OnComplete(this, [this, keepsTemplateCollider] {
        if (!keepsTemplateCollider) Handle().SetEnabled(true);
      });
}

void DragObjectSize::OnPickedUp() {
  _sizesController->CheckFlowerObjectAnimating();
  Sorting().SetOrder(_initialSortOrder + DraggedOrder);
}

void DragObjectSize::PasteObject() {
  Sorting().SetOrder(_initialSortOrder);
  FlyTo(_targetPosition, _pasteTweenType).OnComplete(this, [this] {
    if (_pasteSound) _pasteSound->Play();
  });
  if (_animateTarget) _animateTarget->SetTrigger();
  // With an animator, its "Play" state takes over; otherwise a tween brings the scale back to the
  // template's.
  if (_animator) {
    _animator->SetEnabled(true);
    _animator->Play("Play");
  } else {
    Motion(Tweens::Scale(Object(), _startScale, TimeTween));
  }
  Motion(Tweens::LocalRotate(Object(), _startAngle, TimeTween));
  // Reported at once, not on arrival, so the next round may appear while this piece is still
  // flying.
  _sizesController->PastedObjects();
}

void DragObjectSize::ReturnObject(bool isMistake) {
  if (isMistake && SizesSoundsController::instance) {
    SizesSoundsController::instance->PlayWrongSound();
  }
  // Keeps the dragged order on the way back, so that the piece passes above the waiting ones.
  ShakeAndReturn(_startSpawnPosition).OnComplete(this, [this] {
    Sorting().SetOrder(_initialSortOrder + WaitingOrder);
  });
}

void SizesController::TakeComponentProperties() {
  _finalScene = GetComponent<Animator>();
  for (const StackSize& set : _stackSize) {
    for (const Ref<DragObjectSize>& piece : set._objectSize) piece->SetObjectController(this);
  }
}

void SizesController::PlayScene() {
  if (auto sounds = SizesSoundsController::instance) {
    sounds->PlayMusic(_sceneMusic);
    sounds->StopFinalSound();
  }
  if (Camera::Main()->Aspect() < NarrowAspect) {
    // The narrow list needs an x for every spawn place, since `at` throws when one is lacking.
    for (size_t i = 0; i < _spawnPosition.size(); ++i) {
      _spawnPosition[i]->SetLocalPosition({_spawnPositionXOnNarrowScreen.at(i), 0, 0});
    }
  }
  MoveCloud::Use(_useClouds);

  _currentStack = 0;
  for (const StackSize& set : _stackSize) {
    // On a restart the pieces of earlier rounds are still in the figure, so they are hidden here.
    for (const Ref<DragObjectSize>& piece : set._objectSize) piece->Object().SetActive(false);
  }
  _pastedObjects = 0;
  FillList();
  ShowRound();
}

// `_currentStack` is the index of the next set, and so also the number of rounds dealt. Calling
// this with no set left throws.
void SizesController::FillList() {
  if (_currentStack > 0) _previousObjects = _stackSize.at(_currentStack - 1)._objectSize;
  _listObjects = _stackSize.at(_currentStack)._objectSize;
  ++_currentStack;
}

void SizesController::ShowRound() {
  for (int i = 0; i < PiecesPerRound; ++i) {
    auto chosen = _listObjects.begin() + Random::Range(0, static_cast<int>(_listObjects.size()));
    (*chosen)->ActivateObject(_spawnPosition.at(i)->Position(), _pastedObjects == 0);
    // Taken off the working list, so no piece is dealt twice in a round.
    _listObjects.erase(chosen);
  }
}

void SizesController::CheckFlowerObjectAnimating() {
  constexpr int FirstRoundThatHides = 3;
  // From the third round on, picking up a piece before any has landed hides the round before. In
  // round three `_currentStack` is 3, so the second set goes and the first stays.
  if (!_useHide || _pastedObjects > 0 || _currentStack < FirstRoundThatHides) return;
  // The exchange empties the list, so a second pick-up in the same round hides nothing again.
  for (const Ref<DragObjectSize>& piece : std::exchange(_previousObjects, {})) {
    Tweens::Scale(piece->Object(), 0, DraggablePiece::TimeTween);
    Tweens::DelayedCall(DraggablePiece::TimeTween, this,
                        [piece] { piece->Object().SetActive(false); });
  }
}

void SizesController::PastedObjects() {
  if (++_pastedObjects < PiecesPerRound) return;
  // With three sets the count is 1, 2 and 3 as the rounds are played, so the finale follows the
  // third.
  if (_currentStack < std::ssize(_stackSize)) {
    // Shown before the count starts over, so that only a visit's first round is taken as first.
    FillList();
    ShowRound();
    _pastedObjects = 0;
    return;
  }
  CallAfter(_delayBeforeShowRaccoon, [this] { GameCompleted(); });
  if (_finalSound) SizesSoundsController::instance->PlayFinalSound(_finalSound);
  _finalScene->SetEnabled(true);
}

void SizesController::ResetScene() {
  // Rebound while still enabled, so that the figure is back in its starting pose before the
  // animator is switched off.
  _finalScene->Rebind();
  _finalScene->SetEnabled(false);
  for (const Ref<Animator>& animator : _animatorsToRebind) animator->Rebind();
}

void SizesSoundsController::PlayMusic(std::shared_ptr<AudioClip> clip) {
  // A restart asks for the same tune, which then plays on without a break.
  if (music->Clip() == clip) return;
  FadeOverTo(std::move(clip));
}

void SizesSoundsController::StopFinalSound() {
  _finalFade.Kill();
  _finalFade =
      Tweens::To(final, &AudioSource::Volume, &AudioSource::SetVolume, 0.f, FinalFadeSeconds)
          .OnComplete(this, [this] { final->Stop(); });
}

void SizesSoundsController::PlayFinalSound(std::shared_ptr<AudioClip> clip) {
  // A running fade would otherwise silence and stop the new clip. The volume is restored because a
  // finished fade leaves it at 0.
  _finalFade.Kill();
  final->SetVolume(1);
  final->SetClip(std::move(clip));
  final->Play();
}

}  // namespace Jumblo
