#pragma once

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "games/jumblo/drag/DraggablePiece.h"
#include "games/jumblo/scene/SceneController.h"

namespace Jumblo {

class AttachmentsController;
class ChangeAimationByTap;
class PuzzleController;

// Marks a puzzle's template.
class PuzzleTemplate : public Component {
  ENGINE_COMPONENT(PuzzleTemplate, Component);
};

// Parts of the figure that belong to a piece but live elsewhere in the figure, such as a hand that
// is drawn above the body: they travel with the piece, and go home when it lands.
class PuzzleSetParentDrag : public Component {
 public:
  void SetInitialPosition();
  // Gathers the parts below the piece.
  void SetToPrepareDrag();
  // Sends each part back to its place in the figure.
  void SetPasteToTargetParent();

 private:
  std::vector<Ref<SceneObject>> objectToSet;
  Vec2 _dragSetPosition;
  std::vector<Ref<SceneObject>> _parentsObject;
  std::vector<Vec3> _initialPosition;

  ENGINE_COMPONENT(PuzzleSetParentDrag, Component, Fields(objectToSet));
};

// A loose part of the figure. While it is held, its place shows, and so does one place that is not.
class DragPuzzleObjects : public DraggablePiece {
 public:
  void SetObjectController(Ref<PuzzleController> controller);
  void ActivateObject(Vec3 position);
  void PasteObject();
  // Only a mistake sounds: a touch that the system took away is none.
  void ReturnPuzzle(bool isMistake = true);
  void ShowHint();
  void ResetObject();
  Vec3 Destination() const override;

 private:
  std::string ZoneName() const override { return tagObject; }
  void OnPickedUp() override;
  void OnPasted(Vec2) override;
  void OnMissed(bool) override;
  void TakeProperties();
  void HideMarkers();

  static constexpr int OffsetOrder = 100;

  std::string tagObject;
  // Its scale while loose.
  float magnificationFactor = 1;
  Ref<SceneObject> targetPointSprite;
  std::vector<Ref<SceneObject>> falsePointSprites;
  float previewAngleZ = 0;

  Vec3 _targetTakeObjectPosition, _initialRotation, _initialScale, _targetRotation, _onChooseScale;
  Vec3 _initialPosition;
  int _initialSortingOrder = 0;
  Ref<PuzzleSetParentDrag> _setParent;
  Ref<SceneObject> _choosedFalseSprite;
  Ref<PuzzleController> _controller;

  ENGINE_COMPONENT(DragPuzzleObjects, DraggablePiece,
                   Fields(tagObject, magnificationFactor, targetPointSprite, falsePointSprites,
                          previewAngleZ));
};

// The puzzles game: the figure is put together, dressed, and comes alive.
class PuzzleController : public SceneController {
 public:
  void TakeComponentProperties() override;
  void PlayScene() override;
  void ResetScene() override;

  // A piece has landed.
  void CheckCompletePuzzle();
  // The show begins.
  void ChangeToShow();

  Event<> PuzzleCompleted;

 private:
  void OnEnable() override;
  void OnDisable() override;

  Ref<SceneObject> _spawnPoints, _targetPoints, _stackObjects;
  Ref<Animator> _targetAnimator;
  Ref<AttachmentsController> _attachmentsController;
  std::shared_ptr<AudioClip> _playClip;
  bool _isChangeAnimationByTap = false;
  Ref<ChangeAimationByTap> _changeAnimationByTap;

  std::vector<Ref<DragPuzzleObjects>> _listObjects;
  std::vector<Vec3> _listSpawnPositions;
  std::vector<Ref<class PositionProperty>> _positionsList;
  int _pastedPuzzleObjects = 0;
  bool _isGenerated = false;

  ENGINE_COMPONENT(PuzzleController, SceneController,
                   Fields(_spawnPoints, _targetPoints, _stackObjects, _targetAnimator,
                          _attachmentsController, _playClip, _isChangeAnimationByTap,
                          _changeAnimationByTap, PuzzleCompleted),
                   Operations(ChangeToShow));
};

}  // namespace Jumblo
