// The magic-wand drawing room. A wand is chosen in the popup; three different guide lines, drawn at
// random from those of the room, are then traced one after another, each in its colours. A stroke
// paints only along the line; once the strokes cover the whole loop, the rest fills in by itself,
// the line flies off and the next one shows. After the third the lines gather, merge, the wand's
// finale plays and one wand of that kind is earned. Left unfinished, a finger shows the way again.
//
// Progress is measured in path time: every line is a closed loop whose time runs from 0 to 1 by
// length, 0 and 1 being the same place.
#pragma once

#include "engine/animation/Animator.h"
#include "engine/physics/touch/Gestures.h"
#include "engine/render/renderers/SpriteRenderer.h"
#include "games/spellnook/drawing/PathLine.h"
#include "games/spellnook/sounds/Sounds.h"
#include "ui/screens/ScreenController.h"

namespace Spellnook {

enum class DrawDirection { Unknown, Clockwise, CounterClockwise };

// An end of a stroke on the loop: +1 opens, -1 closes.
struct LinePoint {
  float Value = 0;
  int Type = 0;

  // Approximate equality of values puts openings first; so this is no strict order to sort by.
  int CompareTo(const LinePoint& other) const;
};

struct LineSegment {
  LinePoint StartPoint, EndPoint;
  bool isFormated = false;
};

// Distinct numbers of 0 .. length - 1, drawn at random; -1 once none is left.
class RandomIndex {
 public:
  explicit RandomIndex(int length);
  int GetRandomIndex();

 private:
  std::vector<int> randomNumbers;
};

// How much of the loop the strokes cover, each widened by the brush's radius: the length of their
// union less the two radii at its ends. A loop traced all round measures exactly 1.
float DrawnLineLength(std::vector<LineSegment>& segments, float radiusTime);

// The demonstration's finger.
class TutorialFinger : public Component {
 public:
  void Show(Callback<> onComplete = {});
  void Hide(Callback<> onComplete = {});
  void FingerClick() { Trigger("press"); }
  void FingerDown() { Trigger("down"); }
  void FingerUp() { Trigger("up"); }
  void FingerReset();

 private:
  void Trigger(const std::string& name) {
    if (_fingerAnimator) _fingerAnimator->SetTrigger(name);
  }

  Ref<SpriteRenderer> _fingerSprite;
  Ref<Animator> _fingerAnimator;
  Tween _fade;

  ENGINE_COMPONENT(TutorialFinger, Component, Fields(_fingerSprite, _fingerAnimator));
};

class Drawing : public Component {
 public:
  static constexpr float MinTouchOffset = 1.0f;
  static constexpr float Epsilon = 0.05f;
  static constexpr int PathCount = 3;

  void StartDrawing(std::vector<ColorSet> colors);
  void SetupMagicWandAnimation(MagicWandType type) { _magicWandType = type; }
  void ClearLines() { _segments.clear(); }
  void StartTutorial(float delay, bool looped);
  void StartTutorialWithDelay() { StartTutorial(_tutorialStartDeleay, true); }
  void StartTutorialImmediately() { StartTutorial(0, true); }
  void StopTutorial();
  static float TutorialLerp(float start, float t);
  void ActivateParticles(bool enable);
  void SetParticlesPosition(Vec3 position);
  float GetDrawedLineLength() { return DrawnLineLength(_segments, _lineRadiusTime); }
  void OnLineFilled();
  void ShowScrollPanel();
  std::string GetCurrentWandUniqueName() const;
  void AddWandCount();
  void AddWandCountToData();
  void StopFinalEffects();
  void DelayedStopFinalEffects();

  bool IsDrawingStarted() const { return _isDrawingStarted; }
  int CurrentPathIndex() const { return _currentPathIndex; }
  Ref<PathLine> CurrentLine() const { return _line; }
  const std::vector<Ref<PathLine>>& LinesInPlay() const { return _rndPaths; }
  bool IsDemonstrating() const { return _tutorialRoutine.IsRunning(); }

  Event<> ShowShape, CompleteShape, CompleteAllShapes, StartFinalAnimation, MoveWandToScroll;

 private:
  void OnFirstFrame() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnFocus(bool focused) override;
  void Subscribe(bool on);

  void OnTouchStart(Gesture& gesture);
  void OnTouchHeld(Gesture& gesture);
  void OnTouchEnd(Gesture& gesture);
  void DragStart(Vec3 world);
  void Drag(Vec3 world);
  void DragEnd();
  void ShowLine(int index);
  void CloseSegment(float at);
  void AddSegment(float from, float to);
  Task<> FillIn();
  Task<> FinalSequence();
  Task<> Demonstrate(Ref<PathLine> line, float delay, bool looped);

  std::vector<Ref<PathLine>> _paths;
  Ref<SceneObject> _showUpStartPosition;
  std::vector<Ref<SceneObject>> _showUpPositions;
  VelmoCore::UI::ScreenInternalID _wandPopUp;
  std::shared_ptr<Texture> _brushTexture;
  Ref<SceneObject> _onLinesDrawCompleteEffect, _onLinesCombineEffect;
  float _tutorialStartDeleay = 5;
  Ref<TutorialFinger> _tutorialFinger;
  Ref<SceneObject> _particleSystem;
  SoundPlayerItem _drawSound;

  bool _isDrawingStarted = false;
  std::vector<Ref<PathLine>> _rndPaths;
  std::vector<ColorSet> _colors;
  int _currentPathIndex = 0;
  Ref<PathLine> _line;
  Vec3 _lastPathPosition{0};
  bool _canProcessDrag = false;
  std::optional<LineSegment> _segment;
  std::vector<LineSegment> _segments;
  float _lastPathTime = 0;
  DrawDirection _drawDirection = DrawDirection::Unknown,
                _lastDrawDirection = DrawDirection::Unknown;
  MagicWandType _magicWandType = MagicWandType::RedWand;
  Task<> _tutorialRoutine, _sequence;
  Tween _tutorialTweener;
  std::vector<Tween> _delayedCalls;
  float _lineDiameter = 0.5f;
  float _lineRadiusTime = 0;
  bool _lastParticlesEnableState = true;
  // No wand is in play and none is being chosen: the popup was closed without a choice.
  bool _waitingForWand = true;
  bool _subscribed = false;
  int _fingerIndex = -1;

  ENGINE_COMPONENT(Drawing, Component,
                   Fields(_paths, _showUpStartPosition, _showUpPositions, _wandPopUp, _brushTexture,
                          _onLinesDrawCompleteEffect, _onLinesCombineEffect,
                          (_tutorialStartDeleay, AtLeast(0)), _tutorialFinger, _particleSystem,
                          _drawSound, ShowShape, CompleteShape, CompleteAllShapes,
                          StartFinalAnimation, MoveWandToScroll),
                   Operations(StartTutorialImmediately));
};

}  // namespace Spellnook
