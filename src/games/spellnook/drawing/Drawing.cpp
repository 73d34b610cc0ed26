/*
 * Turns touches into strokes on the current guide line and runs the round from the first line to
 * the finale. A touch is projected onto the line's path; its point goes to the PathLine for
 * painting, and its path time goes into a list of strokes whose union is measured when the finger
 * lifts. Coroutines and tween callbacks carry the round onward, while _isDrawingStarted keeps
 * strokes and demonstrations out between lines. The demonstration paints on the same line as the
 * child, so it is stopped and its paint removed before a touch is handled.
 */
#include "games/spellnook/drawing/Drawing.h"

#include <algorithm>

#include "engine/render/view/Camera.h"
#include "engine/tasks/Waits.h"
#include "engine/tween/Tweens.h"
#include "games/spellnook/scrollmenu/ScrollMenuDragManager.h"
#include "games/spellnook/ui/TutorialSignals.h"
#include "ui/screens/ScreenSignals.h"

namespace Spellnook {

using namespace Common;

// --- Measuring --------------------------------------------------------------------------------

int LinePoint::CompareTo(const LinePoint& other) const {
  if (Approximately(Value, other.Value)) return Type > other.Type ? -1 : Type == other.Type ? 0 : 1;
  return Value < other.Value ? -1 : 1;
}

RandomIndex::RandomIndex(int length) {
  for (int i = 0; i < length; ++i) randomNumbers.push_back(i);
}

// A drawn number leaves the list, which is what keeps it from coming up again. With length 3,
// index 1 gives 1 and leaves 0 and 2; index 1 again then gives 2.
int RandomIndex::GetRandomIndex() {
  if (randomNumbers.empty()) return -1;
  int at = Random::Range(0, static_cast<int>(randomNumbers.size()));
  int number = randomNumbers[at];
  randomNumbers.erase(randomNumbers.begin() + at);
  return number;
}

// Sweeps over the sorted ends and adds up the stretches where at least one stroke is open, so
// overlaps count once. With a radius of 0.05, strokes 0.2 to 0.5 and 0.4 to 0.7 widen to 0.15 to
// 0.55 and 0.35 to 0.75; their union is 0.6, less 0.1 gives 0.5. Without strokes the result is
// negative.
float DrawnLineLength(std::vector<LineSegment>& segments, float radiusTime) {
  std::vector<LinePoint> points;
  for (LineSegment& segment : segments) {
    // The strokes are changed in place and measured again after later touches, so the flag keeps
    // them from being widened twice.
    if (!segment.isFormated) {
      float s = segment.StartPoint.Value, e = segment.EndPoint.Value;
      if (s < e) {
        segment.StartPoint = {s - radiusTime, 1};
        segment.EndPoint = {e + radiusTime, -1};
      } else {
        // Drawn towards smaller times, the stroke's start is its upper end, so the start closes
        // and the end opens.
        segment.StartPoint = {s + radiusTime, -1};
        segment.EndPoint = {e - radiusTime, 1};
      }
      segment.isFormated = true;
    }
    points.push_back(segment.StartPoint);
    points.push_back(segment.EndPoint);
  }
  // By value, then openings first: an order that sorting can rely on, unlike `CompareTo`.
  std::ranges::sort(points, [](const LinePoint& a, const LinePoint& b) {
    // With openings first, strokes that merely touch stay joined and the depth does not drop to 0
    // between them.
    return a.Value != b.Value ? a.Value < b.Value : a.Type > b.Type;
  });
  float total = 0;
  int depth = 0;
  for (size_t i = 0; i < points.size(); ++i) {
    if (i > 0 && depth > 0 && points[i].Value > points[i - 1].Value)
      total += points[i].Value - points[i - 1].Value;
    depth += points[i].Type;
  }
  return total - 2 * radiusTime;
}

// --- The finger -------------------------------------------------------------------------------

void TutorialFinger::Show(Callback<> onComplete) {
  _fade.Kill();
  if (!_fingerSprite) return;
  _fade = Tweens::Tint(_fingerSprite, Color(1, 1, 1, 1), 0.3f);
  if (onComplete) _fade.OnComplete(std::move(onComplete));
}

void TutorialFinger::Hide(Callback<> onComplete) {
  _fade.Kill();
  if (!_fingerSprite) return;
  _fade = Tweens::Tint(_fingerSprite, Color(0, 0, 0, 0), 0.3f);
  if (onComplete) _fade.OnComplete(std::move(onComplete));
}

void TutorialFinger::FingerReset() {
  if (_fingerAnimator) _fingerAnimator->Rebind();
  Trigger("reset");
}

// --- The game ---------------------------------------------------------------------------------

void Drawing::OnFirstFrame() {
  Signals::Get<ShowScreenSignal>().Dispatch(_wandPopUp.ID());
  Signals::Get<HideScrollPanelSignal>().Dispatch(true, 0.3f);
  if (_brushTexture) _lineDiameter = _brushTexture->Width() * 0.01f;
  // The remembered state starts as true, so this first call does reach the particle object.
  ActivateParticles(false);
}

void Drawing::OnEnable() { Subscribe(true); }
void Drawing::OnDisable() {
  Subscribe(false);
  // Calls still waiting would otherwise go on to open panels and add counts for a room that is
  // switched off.
  for (Tween& call : _delayedCalls) call.Kill();
  _delayedCalls.clear();
}

void Drawing::Subscribe(bool on) {
  // Repeated calls with the same state do nothing, so no listener is added twice.
  if (on == _subscribed) return;
  _subscribed = on;
  auto& start = Signals::Get<StartDrawingGameSignal>();
  auto& setup = Signals::Get<SetupMagicWandFinalAnimationSignal>();
  auto& stop = Signals::Get<StopMagicWandFinalAnimationSignal>();
  auto& tutorial = Signals::Get<ShowTutorialSignal>();
  if (on) {
    start.AddListener(this, &Drawing::StartDrawing);
    setup.AddListener(this, &Drawing::SetupMagicWandAnimation);
    stop.AddListener(this, &Drawing::StopFinalEffects);
    tutorial.AddListener(this, &Drawing::StartTutorialImmediately);
    Gestures::On(GestureType::TouchStart).Add(this, &Drawing::OnTouchStart);
    Gestures::On(GestureType::TouchHeld).Add(this, &Drawing::OnTouchHeld);
    Gestures::On(GestureType::TouchEnd).Add(this, &Drawing::OnTouchEnd);
  } else {
    start.RemoveListener(this, &Drawing::StartDrawing);
    setup.RemoveListener(this, &Drawing::SetupMagicWandAnimation);
    stop.RemoveListener(this, &Drawing::StopFinalEffects);
    tutorial.RemoveListener(this, &Drawing::StartTutorialImmediately);
    Gestures::On(GestureType::TouchStart).Remove(this, &Drawing::OnTouchStart);
    Gestures::On(GestureType::TouchHeld).Remove(this, &Drawing::OnTouchHeld);
    Gestures::On(GestureType::TouchEnd).Remove(this, &Drawing::OnTouchEnd);
  }
}

void Drawing::StartDrawing(std::vector<ColorSet> colors) {
  // A start during a running line is ignored. The check on the number of paths also ensures that
  // the three draws below never yield -1, which would index outside _paths.
  if (_isDrawingStarted || _paths.size() < PathCount || colors.size() < PathCount) return;
  _waitingForWand = false;
  _currentPathIndex = 0;
  ClearLines();
  _colors = std::move(colors);
  ShowShape();
  RandomIndex draw(static_cast<int>(_paths.size()));
  _rndPaths.clear();
  for (int i = 0; i < PathCount; ++i) _rndPaths.push_back(_paths[draw.GetRandomIndex()]);
  ShowLine(0);
}

// The strokes belong to the line before and are dropped first. The demonstration is set going only
// when the line has finished appearing, by which time _isDrawingStarted is set, as StartTutorial
// requires.
void Drawing::ShowLine(int index) {
  ClearLines();
  _line = _rndPaths[index];
  _line->SetUpDrawing(_colors[index], _brushTexture);
  _line->Show(1, {this, &Drawing::StartTutorialWithDelay});
  _isDrawingStarted = true;
  _lineRadiusTime = _lineDiameter / _line->Path().Length() * 0.5f;
}

// --- Strokes ----------------------------------------------------------------------------------

void Drawing::OnTouchStart(Gesture& gesture) {
  // Until a wand is chosen there is nothing to draw.
  if (_waitingForWand) return;
  // One finger draws at a time; others are ignored until it lifts or focus is lost.
  if (_fingerIndex != -1) return;
  _fingerIndex = gesture.fingerIndex;
  DragStart(gesture.WorldPoint(0));
}

void Drawing::OnTouchHeld(Gesture& gesture) {
  if (gesture.fingerIndex == _fingerIndex) Drag(gesture.WorldPoint(0));
}

void Drawing::OnTouchEnd(Gesture& gesture) {
  if (gesture.fingerIndex != _fingerIndex) return;
  _fingerIndex = -1;
  DragEnd();
}

void Drawing::OnFocus(bool focused) {
  // Losing focus ends the stroke as lifting the finger would, without waiting for a touch end.
  if (focused || _fingerIndex == -1) return;
  _fingerIndex = -1;
  DragEnd();
}

void Drawing::DragStart(Vec3 world) {
  // This has to come before any painting: it resets the line to its snapshot and would wipe a
  // stamp made earlier in this call.
  StopTutorial();
  if (!_isDrawingStarted || !_line) return;
  world.z = 0;
  const BezierPath& path = _line->Path();
  Vec3 p = path.ClosestPoint(world);
  float t = path.ClosestTime(p);
  _lastPathPosition = p;
  ActivateParticles(false);
  SetParticlesPosition(p);
  // A touch more than one unit off the line is refused until the next touch start, even if the
  // finger slides onto the line later.
  if (glm::distance(Vec2(world), Vec2(p)) > MinTouchOffset) {
    _canProcessDrag = false;
    return;
  }
  _line->StartDrag(p);
  // The snapshot takes in the child's paint at once, so that clearing a demonstration later leaves
  // it in place.
  _line->UpdateClearPixels();
  _canProcessDrag = true;
  // The stroke opens with no length. Its types stay 0 until DrawnLineLength works out which end
  // opens and which closes.
  _segment = LineSegment{.StartPoint = {t, 0}, .EndPoint = {t, 0}};
  _drawDirection = _lastDrawDirection = DrawDirection::Unknown;
  _lastPathTime = t;
  PlaySound(_drawSound);
}

// Stores a copy and leaves _segment set; the callers then replace or reset it.
void Drawing::CloseSegment(float at) {
  if (!_segment) return;
  _segment->EndPoint.Value = at;
  _segments.push_back(*_segment);
}

void Drawing::AddSegment(float from, float to) {
  _segments.push_back({.StartPoint = {from, 0}, .EndPoint = {to, 0}});
}

void Drawing::Drag(Vec3 world) {
  StopTutorial();
  if (!_isDrawingStarted || !_canProcessDrag || !_line) return;
  world.z = 0;
  const BezierPath& path = _line->Path();
  Vec3 p = path.ClosestPoint(world);
  // The finger cannot jump to another part of the line.
  if (glm::distance(Vec2(p), Vec2(_lastPathPosition)) > MinTouchOffset) return;
  float t = path.ClosestTime(p);
  if (t != _lastPathTime) {
    ActivateParticles(true);
    SetParticlesPosition(p);
    _drawDirection = t > _lastPathTime ? DrawDirection::Clockwise : DrawDirection::CounterClockwise;
    float l = _lastPathTime;
    // A step of more than half the loop is taken as the short way over the point where 1 meets 0.
    // From 0.95 to 0.05 the open stroke closes at 1, a piece from 0 to 0.05 is added and a new
    // stroke opens at 0.05.
    if (std::abs(t - l) > 0.5f) {
      // Across the start of the loop.
      CloseSegment(t > l ? 0 : 1);
      AddSegment(t > l ? 1 : 0, t);
      _segment = LineSegment{.StartPoint = {t, 0}, .EndPoint = {t, 0}};
    } else if (_lastDrawDirection != DrawDirection::Unknown &&
               _lastDrawDirection != _drawDirection) {
      // Turned back.
      CloseSegment(l);
      // A stroke keeps only its two ends, so the farthest point has to be stored before going
      // back. From 0.2 up to 0.6 and back to 0.55 this stores 0.2 to 0.6 and 0.6 to 0.55;
      // otherwise lifting at 0.3 would leave only 0.2 to 0.3. Extra splits do not alter the union.
      AddSegment(l, t);
      _segment = LineSegment{.StartPoint = {t, 0}, .EndPoint = {t, 0}};
    }
    _lastPathTime = t;
    // The projected point is painted, not the finger's own, which keeps the paint on the line.
    _line->ProcessDrag(p);
    _line->UpdateClearPixels();
  }
  _lastPathPosition = p;
  _lastDrawDirection = _drawDirection;
}

void Drawing::DragEnd() {
  ActivateParticles(false);
  if (!_isDrawingStarted || !_canProcessDrag) return;
  // A stroke without length, as after a tap or straight after a turn, adds nothing to the measure.
  if (_segment && !Approximately(_segment->StartPoint.Value, _lastPathTime))
    CloseSegment(_lastPathTime);
  _canProcessDrag = false;
  _drawDirection = _lastDrawDirection = DrawDirection::Unknown;
  _segment.reset();
  float drawn = GetDrawedLineLength();
  if (kit::SoundManager* sounds = GameSounds())
    sounds->FadeOutAllOfGroup(_drawSound.Sound().SoundGroupName().Name(), 0.5f);
  // Between 0.95 and 1.05 counts as complete. The flag is cleared before filling in, so that no
  // touch or demonstration disturbs the automatic stroke.
  if (std::abs(drawn - 1) <= Epsilon) {
    _isDrawingStarted = false;
    _sequence = StartRoutine(FillIn());
  } else {
    StartTutorial(_tutorialStartDeleay, true);
  }
}

// Paints ten steps, one a frame, at times 0.09, 0.19 and so on to 0.99. It ends short of 1, which
// is the same place as the 0 it started from.
Task<> Drawing::FillIn() {
  Ref<PathLine> line = _line;
  const BezierPath& path = line->Path();
  line->StartDrag(path.PointAtTime(0));
  for (int i = 1; i <= 10; ++i) {
    line->ProcessDrag(path.PointAtTime(i / 10.f - 0.01f));
    co_await EndOfFrame();
  }
  OnLineFilled();
}

void Drawing::OnLineFilled() {
  // Counted up before hiding, because the callback reads it: after the first line it is 1 and the
  // next line shows, after the third it is 3 and the finale starts.
  ++_currentPathIndex;
  CompleteShape();
  if (!_line) return;
  _line->Hide(1, {this, [this] {
                    if (_currentPathIndex <= PathCount - 1) {
                      ShowLine(_currentPathIndex);
                      ShowShape();
                    } else {
                      _sequence = StartRoutine(FinalSequence());
                    }
                  }});
}

// --- The finale -------------------------------------------------------------------------------

Task<> Drawing::FinalSequence() {
  ClearLines();
  if (_onLinesDrawCompleteEffect) _onLinesDrawCompleteEffect->SetActive(true);
  Signals::Get<HideTutorialButtonSignal>().Dispatch();
  CompleteAllShapes();
  Vec3 start = _showUpStartPosition ? _showUpStartPosition->Position() : Vec3(0);
  auto place = [this](int i) {
    return i < static_cast<int>(_showUpPositions.size()) && _showUpPositions[i]
               ? _showUpPositions[i]->Position()
               : Vec3(0);
  };
  // Each comes out when the one before has grown; all go back to the middle together.
  auto backInTheMiddle = std::make_shared<bool>(false);
  // The delays 3, 2 and 1 make the returns coincide. With moves of one second the lines set out at
  // 0, 1 and 2 seconds, so all turn back at 3 and arrive at 4. A changed duration needs changed
  // delays. The flag is shared because the callbacks and this coroutine both hold it.
  _rndPaths[0]->Move({this,
                      [this, start, place, backInTheMiddle] {
                        _rndPaths[1]->Move(
                            {this,
                             [this, start, place, backInTheMiddle] {
                               _rndPaths[2]->Move(
                                   {this,
                                    [this] {
                                      if (_onLinesCombineEffect)
                                        _onLinesCombineEffect->SetActive(true);
                                    }},
                                   {this, [backInTheMiddle] { *backInTheMiddle = true; }}, start,
                                   place(2), 0.7f, 1, 1);
                             }},
                            {}, start, place(1), 0.7f, 1, 2);
                      }},
                     {}, start, place(0), 0.7f, 1, 3);
  while (!*backInTheMiddle) co_await NextFrame();
  auto hidden = std::make_shared<bool>(false);
  _rndPaths[0]->Hide(1);
  _rndPaths[1]->Hide(1);
  // All three hide with the same timing, so waiting for the last one is enough.
  _rndPaths[2]->Hide(1, {this, [hidden] { *hidden = true; }});
  while (!*hidden) co_await NextFrame();
  _delayedCalls.push_back(Tweens::DelayedCall(5.5f, this, &Drawing::ShowScrollPanel));
  Signals::Get<StartMagicWandFinalAnimationSignal>().Dispatch();
  StartFinalAnimation();
  // The data is updated at once, while the count in the panel follows in AddWandCount after the
  // panel has come in.
  AddWandCountToData();
  for (const Ref<PathLine>& line : _rndPaths)
    if (line) line->Drawer().DestroyTexture();
}

// The data, the centring and the panel's count all use this name as their key, so they have to get
// it from here.
std::string Drawing::GetCurrentWandUniqueName() const {
  return std::string(EnumName(GameType::MagicWand)) + std::string(EnumName(_magicWandType));
}

void Drawing::AddWandCountToData() {
  Signals::Get<AddElementCountDataSignal>().Dispatch(GetCurrentWandUniqueName(), 1);
}

void Drawing::ShowScrollPanel() {
  Signals::Get<ElementToCenterSignal>().Dispatch(GetCurrentWandUniqueName());
  Signals::Get<HideScrollPanelSignal>().Dispatch(false, 0.3f);
  MoveWandToScroll();
  // The panel is given 0.3 seconds to appear, so the count changes after that.
  _delayedCalls.push_back(Tweens::DelayedCall(0.6f, this, &Drawing::AddWandCount));
}

void Drawing::AddWandCount() {
  Signals::Get<AddToElementCountSignal>().Dispatch(GetCurrentWandUniqueName(), 1, true);
}

void Drawing::StopFinalEffects() {
  _delayedCalls.push_back(Tweens::DelayedCall(1, this, &Drawing::DelayedStopFinalEffects));
}

void Drawing::DelayedStopFinalEffects() {
  if (_onLinesDrawCompleteEffect) _onLinesDrawCompleteEffect->SetActive(false);
  if (_onLinesCombineEffect) _onLinesCombineEffect->SetActive(false);
  Signals::Get<ShowScreenSignal>().Dispatch(_wandPopUp.ID());
  Signals::Get<HideScrollPanelSignal>().Dispatch(true, 0.3f);
  // Touches are ignored from here until StartDrawing begins the next round.
  _waitingForWand = true;
}

// --- The demonstration ------------------------------------------------------------------------

void Drawing::StartTutorial(float delay, bool looped) {
  if (!_isDrawingStarted) return;
  // Ends a demonstration that is waiting or running, so two never paint together.
  StopTutorial();
  _tutorialRoutine = StartRoutine(Demonstrate(_line, delay, looped));
}

void Drawing::StopTutorial() {
  if (!_tutorialRoutine.IsRunning()) return;
  if (_tutorialFinger) {
    _tutorialFinger->Hide();
    _tutorialFinger->FingerReset();
  }
  // The tween runs apart from the coroutine; stopping the routine alone would leave it painting
  // after the line is cleared.
  _tutorialTweener.Kill();
  if (_line) _line->Clear();
  _tutorialRoutine.Stop();
  _tutorialRoutine = {};
  ActivateParticles(false);
}

float Drawing::TutorialLerp(float start, float t) {
  float a = 1 - start;
  if (t < a) return start + a * Clamp01(t / a);
  float rest = Clamp01((t - a) / start);
  if (Approximately(start, 1)) return start - start * rest;
  return start * rest;
}

// One round takes 4.6 seconds plus half the start delay, 2.5 seconds by default. The line is
// checked again after the waits because it may be gone by then.
Task<> Drawing::Demonstrate(Ref<PathLine> line, float delay, bool looped) {
  co_await Seconds(delay);
  if (!line) co_return;
  line->Clear();
  do {
    float b = line->TutorialBeginPoint();
    Vec3 q = line->Path().PointAtTime(b, BezierPath::EndOfPath::Stop);
    if (_tutorialFinger) {
      _tutorialFinger->Object().SetPosition(q);
      _tutorialFinger->Show();
    }
    co_await Seconds(0.3f);
    if (_tutorialFinger) _tutorialFinger->FingerDown();
    co_await Seconds(0.3f);
    ActivateParticles(true);
    line->StartDrag(q);
    SetParticlesPosition(q);
    co_await Seconds(0.5f);
    _tutorialTweener.Kill();
    _tutorialTweener = Tweens::Value<float>(this, 0, 1, 3, [this, line, b](float value) {
      if (!line) return;
      Vec3 at = line->Path().PointAtTime(TutorialLerp(b, value), BezierPath::EndOfPath::Stop);
      if (_tutorialFinger) _tutorialFinger->Object().SetPosition(at);
      SetParticlesPosition(at);
      line->ProcessDrag(at);
    });
    // The same three seconds as the tween above; the two have to change together, or the finger
    // lifts before or after the end of its way.
    co_await Seconds(3);
    if (_tutorialFinger) _tutorialFinger->FingerUp();
    co_await Seconds(0.5f);
    if (!line) co_return;
    // The demonstration never takes a snapshot, so this removes its paint and keeps the child's.
    line->Clear();
    ActivateParticles(false);
    if (_tutorialFinger) _tutorialFinger->Hide();
    co_await Seconds(_tutorialStartDeleay * 0.5f);
  } while (looped && line);
}

void Drawing::ActivateParticles(bool enable) {
  // Called on each step of a drag, so it acts only when the state changes.
  if (!_particleSystem || enable == _lastParticlesEnableState) return;
  _particleSystem->SetActive(enable);
  _lastParticlesEnableState = enable;
}

void Drawing::SetParticlesPosition(Vec3 position) {
  if (_particleSystem) _particleSystem->SetPosition(position);
}

}  // namespace Spellnook
