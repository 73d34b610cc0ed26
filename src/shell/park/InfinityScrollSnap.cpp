/*
 * Moves a ring of pages by drag, coasting and snapping. `_position` is the one source of truth:
 * page n lies at n * `_step`, and Layout works out each child's place from it. Movement goes
 * through SetPosition, which also updates the current page. In OnFrame a held drag or a running
 * snap comes first, then coasting, then the snap to a page.
 */
#include "shell/park/InfinityScrollSnap.h"

#include <cmath>

#include "engine/input/Input.h"
#include "shell/park/ParkMenu.h"

void CustomInfinityScrollSnap::OnDestroy() {
  if (Instance.Get() == this) Instance = {};
}

void CustomInfinityScrollSnap::InitScroll(int page) {
  OnPageFixed(GetRelativePage());
  OnPageChange(GetRelativePage());
  if (page > 0) {
    _currentPage = page;
    SetPosition(_step * page);
  }
  _totalPages = _screensContainer ? _screensContainer->ChildCount() : 0;
  // Five pages give a step of 0.25, so 0 to 1 spans pages 0 to 4 and 1.25 shows page 0 again. The
  // fallback of 1 avoids dividing by zero.
  _step = _totalPages > 1 ? 1.f / (_totalPages - 1) : 1.f;
  _position = 0;
  Layout();
}

int CustomInfinityScrollSnap::GetRelativePage(std::optional<int> nextPage) const {
  int page = nextPage.value_or(_currentPage);
  if (_totalPages <= 0) return 0;
  if (page < 0) {
    // In C++ the remainder keeps the sign: with five pages, -1 gives -1 and so page 4, while -5
    // gives 0.
    int rest = page % _totalPages;
    return rest != 0 ? _totalPages + rest : 0;
  }
  return page >= _totalPages ? page % _totalPages : page;
}

void CustomInfinityScrollSnap::SetPosition(float position) {
  _position = position;
  OnScrollValueChange();
  Layout();
}

// Page i stands at its own place plus whole turns of the ring, whichever is nearest the middle.
void CustomInfinityScrollSnap::Layout() {
  if (!_screensContainer || _totalPages == 0) return;
  float offset = -_position / _step * _childSize;
  float turn = _childSize * _totalPages;
  int index = 0;
  for (SceneObject& child : _screensContainer->Children()) {
    float x = _childSize * index++ + offset;
    // Brings x to within half a turn of the middle. With five children of size 10, page 4 at 40
    // moves to -10, just left of page 0.
    x -= std::floor((x + turn / 2) / turn) * turn;
    Vec3 place = child.LocalPosition();
    child.SetLocalPosition({x, place.y, place.z});
  }
}

void CustomInfinityScrollSnap::OnScrollValueChange() {
  int page = static_cast<int>(std::nearbyint(_position / _step));
  // The page is not wrapped and may be negative. `_currentPage` changes only when the nearest page
  // does, so a value set by hand survives small moves.
  if (page != _lastPage) _currentPage = page;
  _lastPage = page;
}

void CustomInfinityScrollSnap::StopMove() {
  _moveScroll.Stop();
  _moveScroll = {};
}

void CustomInfinityScrollSnap::OnBeginDrag(PointerEvent& event) {
  StopMove();
  CanMoveToClosest = true;
  _held = true;
  _velocity = 0;
  _lastWorldPoint = event.WorldPoint();
}

void CustomInfinityScrollSnap::OnDrag(PointerEvent& event) {
  Vec3 point = event.WorldPoint();
  float moved = point.x - _lastWorldPoint.x;
  _lastWorldPoint = point;
  SetPosition(_position - moved / _childSize * _step);
  // Averaged with the last velocity to even out jumps; a zero Delta would divide by zero. It is
  // based on the event's delta, which the coasting below divides by PixelsPerUnit.
  if (Time::Delta() > 0) _velocity = Lerp(_velocity, event.delta.x / Time::Delta(), 0.5f);
}

void CustomInfinityScrollSnap::OnEndDrag(PointerEvent&) { _held = false; }

void CustomInfinityScrollSnap::OnFrame() {
  // A drag whose end never came, since the strip was switched off or covered in the meantime.
  if (_held && !Input::IsPointerDown()) _held = false;
  if (_held || _moveScroll.IsRunning()) return;
  if (std::abs(_velocity) / SlowestCoast >= 1) {
    SetPosition(_position - _velocity * Time::Delta() / (_childSize * PixelsPerUnit) * _step);
    // The power makes the slowdown independent of frame rate: at 0.1, a second leaves a tenth of
    // the speed however many frames it took.
    _velocity *= std::pow(_deceleration, Time::Delta());
    return;
  }
  _velocity = 0;
  // Whatever stopped it between two rides, a snap that was cut short or a drag that never ended,
  // the strip comes to rest on one once nothing else moves it.
  float page = _position / _step;
  // exchange stores this position and returns the last frame's. Only a strip that stood still away
  // from a page is armed again, so a settled one does not start a snap each frame.
  bool still = std::exchange(_positionLastFrame, _position) == _position;
  if (still && std::abs(page - std::nearbyint(page)) > OnPage) CanMoveToClosest = true;
  ScrollMoveToClosest(_velocity > 0, true, Ease::InOutSine);
}

void CustomInfinityScrollSnap::ScrollMoveToClosest(bool right, bool isAlignToCurrentPage, Ease ease,
                                                   Callback<> callback) {
  if (!CanMoveToClosest) return;
  // One arming gives one snap. When it is not armed, the return above also drops the callback.
  CanMoveToClosest = false;
  int offset = isAlignToCurrentPage ? 0 : (right ? 1 : -1);
  StopMove();
  _moveScroll =
      StartRoutine(MovePosition(_step * (_currentPage + offset), SnapSeconds, ease, callback));
}

Task<> CustomInfinityScrollSnap::MovePosition(float target, float seconds, Ease ease,
                                              Callback<> callback) {
  float from = _position;
  for (float elapsed = 0; elapsed < seconds;) {
    co_await NextFrame();
    elapsed += Time::Delta();
    // The cap at 1 keeps a long last frame from carrying the strip past its target.
    SetPosition(Lerp(from, target, Evaluate(ease, std::min(elapsed / seconds, 1.f))));
    _lastNormalizedPosition = _position;
  }
  if (callback) callback();
}

void CustomInfinityScrollSnap::ShowItems(int from, int to) {
  if (_lastPage != 0) return;
  _currentPage = to;
  _lastPage = 1;
  GoThroughItems(from, to);
}

void CustomInfinityScrollSnap::GoThroughItems(int from, int to, Callback<> onComplete) {
  if (_totalPages == 0) return;
  SetPosition(static_cast<float>(from) / _totalPages);
  StopMove();
  _moveScroll = StartRoutine(MovePosition(_step * _currentPage, 2, Ease::OutQuad, {}));
  if (onComplete) onComplete();
}

Task<> CustomInfinityScrollSnap::Tween(Callback<> callback) {
  // Disarmed during the push, or OnFrame could start a snap against it.
  CanMoveToClosest = false;
  Ref<SceneObject> blocker =
      MainMenuController::instance ? MainMenuController::instance->blocker : Ref<SceneObject>{};
  if (blocker) blocker->SetActive(true);
  // The push may pass half a page when the ring is long; the strip still settles where it was.
  int page = _currentPage;
  double end = Time::RealNow() + 0.5;
  while (Time::RealNow() < end) {
    // Adds 0.12 * 0.02 = 0.0024 a frame, so 30 frames push the strip by 0.072.
    SetPosition(_position + ((_position + 0.12f) - _position) * 0.02f);
    co_await NextFrame();
  }
  CanMoveToClosest = true;
  _currentPage = page;
  if (blocker) StartRoutine(HideAfter(blocker, 0.8f));
  ScrollMoveToClosest(true, true, Ease::OutQuad, callback);
}

Task<> CustomInfinityScrollSnap::HideAfter(Ref<SceneObject> blocker, float realSeconds) {
  co_await RealSeconds(realSeconds);
  if (blocker) blocker->SetActive(false);
}
