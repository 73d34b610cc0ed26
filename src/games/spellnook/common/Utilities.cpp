/*
 * Most of these helpers stand alone. The repeating timer runs on tweens, killed before they are
 * started anew so that two never run side by side. The trail edits the line renderer's points in
 * place, adding at the back and dropping from the front. The server's date passes through a
 * connection probe, a fetch and a parse before the callback hears whether it succeeded.
 */
#include "games/spellnook/common/Utilities.h"

#include <ctime>
#include <iomanip>
#include <locale>
#include <sstream>

#include "core/connectivity/InternetChecker.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/RectTransform.h"
#include "engine/net/Http.h"
#include "engine/scene/Application.h"
#include "engine/tween/Tweens.h"

namespace Spellnook {
namespace {

std::string FormatDateTime(std::chrono::sys_seconds at) {
  using namespace std::chrono;
  // Floor goes to the earlier day even before 1970, so the remainder is never negative: one second
  // before the epoch is day -1 at 23:59:59. The initial date in year 1 relies on this.
  sys_days day = floor<days>(at);
  year_month_day date{day};
  hh_mm_ss<seconds> time{at - day};
  char text[40];
  std::snprintf(text, sizeof text, "%04d-%02u-%02u %02ld:%02ld:%02ld",
                static_cast<int>(date.year()), static_cast<unsigned>(date.month()),
                static_cast<unsigned>(date.day()), static_cast<long>(time.hours().count()),
                static_cast<long>(time.minutes().count()),
                static_cast<long>(time.seconds().count()));
  return text;
}

}  // namespace

void RepetitiveDelayedEventInvoke::OnFirstFrame() {
  if (!_invokeOnStart) return;
  _startInvokeTween.Kill();
  _startInvokeTween =
      Tweens::DelayedCall(_startDelay, this, [this] { InitializeRepetitiveInvoke(); });
}

// Calling it while it runs starts the rhythm over, with the event raised anew. The loop has no end
// of its own, so only a kill stops it.
void RepetitiveDelayedEventInvoke::InitializeRepetitiveInvoke() {
  _invokeSequence.Kill();
  _invokeSequence = Tweens::Sequence()
                        .AppendCall(this, [this] { Event(); })
                        .AppendInterval(_invokeDelay)
                        .Loops(-1);
}

// Both must go: with the sequence alone killed, a start delay still pending would begin the
// repetition later.
void RepetitiveDelayedEventInvoke::StopRepetitiveInvoke() {
  _startInvokeTween.Kill();
  _invokeSequence.Kill();
}

void TrailRendererSpaceChanger::OnFirstFrame() {
  if (!_myLine) return;
  // The points are local positions, so the line must not read them as world coordinates.
  _myLine->SetWorldSpace(false);
  Reset();
}

void TrailRendererSpaceChanger::Reset() {
  if (!_myLine || !objToFollow) return;
  _myLine->Points().clear();
  AddPoint(objToFollow->LocalPosition());
}

void TrailRendererSpaceChanger::AddPoint(Vec3 point) {
  if (!_myLine) return;
  _myLine->Points().push_back(point);
  if (_limitTrailLength && static_cast<int>(_myLine->Points().size()) > _maxPositions)
    TruncatePositions(_maxPositions);
  _lastPosition = point;
  // The shrinking at rest counts down from here, so each new point sets it back to the real
  // length.
  _cacheValue = static_cast<int>(_myLine->Points().size());
}

void TrailRendererSpaceChanger::TruncatePositions(int newLength) {
  if (!_myLine) return;
  std::vector<Vec3>& points = _myLine->Points();
  size_t keep = static_cast<size_t>(std::max(newLength, 0));
  // The oldest points are at the front: with 12 points and 10 to keep, the first two go.
  if (points.size() > keep) points.erase(points.begin(), points.end() - keep);
}

void TrailRendererSpaceChanger::OnFrame() {
  if (!_myLine || !objToFollow) return;
  Vec3 at = objToFollow->LocalPosition();
  // The distance is measured from the last point added, not from the last frame, so slow movement
  // adds up until it earns a point.
  if (glm::length(at - _lastPosition) > distIncrement) return AddPoint(at);
  if (_cacheValue <= 0) return;
  float t = Clamp01(Time::Delta());
  // Rounding down takes at least one point in each resting frame with time passing: 10 points at
  // 0.016 s give 9.84, so 9 stay. With a delta of 0 the trail keeps its length.
  _cacheValue = static_cast<int>(_cacheValue * (1 - t));
  TruncatePositions(_cacheValue);
}

void FPS::OnCreate() {
  // Its own canvas above everything, the top three tenths of the screen, text centred at the top.
  Ref<SceneObject> overlay = SceneObject::Create("FPS");
  overlay->SetParent(&Object());
  overlay->AddComponent<Canvas>()->SetOrder(1000);
  Ref<SceneObject> label = SceneObject::Create("Text");
  label->SetParent(overlay);
  _text = label->AddComponent<Text>();
  RectTransform& rect = *label->GetComponent<RectTransform>();
  rect.SetAnchors({0, 0.7f}, {1, 1});
  rect.SetOffsets({0, 0}, {0, 0});
  _text->SetAlignment(TextAlignment::Top);
  _text->SetFontSize(static_cast<float>(Screen::Height() * 6 / 100));
  _text->SetColor(Color::Black);
  _text->SetRaycastTarget(false);
}

void FPS::OnFrame() {
  if (_text) _text->SetText(_fpsString);
  if (Time::Now() < lastTime) return;
  lastTime = Time::Now() + delay;
  // The figure comes from this one frame, not from an average: 0.017 s gives 58.8, shown as 58. A
  // delta of zero would divide by zero, so the previous figure is kept.
  if (Time::RealDelta() > 0) _fps = std::trunc(1 / Time::RealDelta());
  _fpsString = std::to_string(static_cast<int>(_fps));
}

void DateTimeLoader::RequestCurrentDateTime(Callback<bool> requestSuccessful) {
  using VelmoCore::UtilsLocal::InternetConnection::InternetChecker;
  Ref<InternetChecker> checker = InternetChecker::Instance();
  if (!checker) return requestSuccessful(false);
  // Only a server that answers the probe is asked: a network that merely reports itself may be a
  // captive portal's, whose pages carry a date too.
  checker->CheckConnection({this, [this, requestSuccessful](bool online) {
                              if (!online) return requestSuccessful(false);
                              // A request still under way is stopped first, so that an older reply
                              // does not overwrite the date of a newer one.
                              _requestCurrentDateTimeRoutine.Stop();
                              _requestCurrentDateTimeRoutine =
                                  StartRoutine(RequestRoutine(requestSuccessful));
                            }});
}

std::string DateTimeLoader::Address() const {
  if (!_webRequestPath.starts_with('/')) return _webRequestPath;
  return Application::Launch().server + _webRequestPath;
}

Task<> DateTimeLoader::RequestRoutine(Callback<bool> requestSuccessful) {
  HttpResponse reply =
      co_await Http::Fetch({.url = Address(), .timeoutSeconds = static_cast<float>(_timeout)});
  std::optional<DateTime> date;
  if (reply.Ok())
    if (std::optional<std::string> header = reply.Header("date")) date = ParseHttpDate(*header);
  // Without a date the earlier value stays, and the log below prints that one; only the flag given
  // to the callback tells the two cases apart.
  if (date) _currentDateTime = *date;
  Log::Info("*** Requested time: {} ***", FormatDateTime(_currentDateTime));
  requestSuccessful(date.has_value());
}

std::optional<DateTimeLoader::DateTime> DateTimeLoader::ParseHttpDate(std::string_view text) {
  std::tm parts{};
  std::istringstream in{std::string(text)};
  // The day and month names in the header are English, so the parse must not depend on the
  // program's global locale.
  in.imbue(std::locale::classic());
  in >> std::get_time(&parts, "%a, %d %b %Y %H:%M:%S GMT");
  if (in.fail()) return std::nullopt;
  using namespace std::chrono;
  // `tm_year` counts from 1900 and `tm_mon` from 0: November 1994 arrives as 94 and 10.
  year_month_day day{year{parts.tm_year + 1900}, month(parts.tm_mon + 1),
                     std::chrono::day(parts.tm_mday)};
  // The parse takes each field by itself, so a day such as 30 February gets this far and is turned
  // away here.
  if (!day.ok()) return std::nullopt;
  return sys_days{day} + hours{parts.tm_hour} + minutes{parts.tm_min} + seconds{parts.tm_sec};
}

int DateTimeLoader::GetPassedDays(DateTime dateTime1, DateTime dateTime2) {
  using namespace std::chrono;
  // Each date is cut to its day before subtracting, so 00:01 counts as one day after 23:59 of the
  // evening before, though two minutes have passed. Days are those of UTC.
  int days = static_cast<int>(
      (floor<std::chrono::days>(dateTime1) - floor<std::chrono::days>(dateTime2)).count());
  Log::Info("*** {} \t {} \t {} days ***", FormatDateTime(dateTime1), FormatDateTime(dateTime2),
            days);
  return days;
}

std::vector<std::string> ClothesUnlockSet::GetClothes() const {
  std::vector<std::string> names;
  for (ClothName name : _clothNames) names.emplace_back(EnumName(name));
  return names;
}

}  // namespace Spellnook
