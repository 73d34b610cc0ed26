// The actions that play a stretch of a node's timeline, and that make a player of buttons for it.
#include "bookplayer/actions/BaseAction.h"
#include "bookplayer/components/camera/CameraComponent.h"
#include "bookplayer/components/drawing/MeshComponent.h"
#include "bookplayer/components/motion/TimelineComponent.h"
#include "bookplayer/model/Node.h"
#include "bookplayer/model/Scene.h"
#include "ui/tween/TweenUI.h"

namespace BookPlayer {
namespace {

// Shared by the tweens of all Timeline actions, so that one action can stop what another runs on
// the same timeline.
constexpr const char* TimelineTag = "timeline";

// Plays the seconds "from" to "to" of its "object"'s timeline (both 0 for all of it), forwards
// whichever is larger, "speed" times as fast: once, with "loop" again and again, with "pingpong"
// there and back. It completes at the end.
class TimelineAction : public BaseAction {
 public:
  bool isPlaying = false;

 private:
  void Initialize(const Hashtable& data) override {
    BaseAction::Initialize(data);
    _loop = data.Get("loop", false);
    _pingPong = data.Get("pingpong", false);
    // Negative values become 0. The two are whole seconds, or frame numbers when the timeline is
    // an SWF.
    _from = std::max(data.Get("from", 0), 0);
    _to = std::max(data.Get("to", 0), 0);
    // The lower bound keeps the division of the duration by the speed away from zero.
    _speed = std::clamp(data.GetFloat("speed", 1), 0.001f, 100.f);
    isPlaying = false;
  }

  // Only the settings are copied; the tween stays with the source, and the copy begins as not
  // playing.
  void Initialize(const BaseAction& source) override {
    BaseAction::Initialize(source);
    if (const auto* other = dynamic_cast<const TimelineAction*>(&source)) {
      std::tie(_loop, _pingPong, _from, _to, _speed) =
          std::tie(other->_loop, other->_pingPong, other->_from, other->_to, other->_speed);
    }
    isPlaying = false;
  }

  void Start() override {
    StopPlaying();
    Ref<TimelineComponent> timeline =
        targetNode ? targetNode->GetComponent<TimelineComponent>() : nullptr;
    if (timeline && timeline->HasData()) Play(timeline);
    BaseAction::Start();
  }

  void Play(const Ref<TimelineComponent>& timeline) {
    // One stretch of a timeline plays at a time.
    for (const Ref<BaseAction>& action : scene->allSceneActions) {
      auto* other = dynamic_cast<TimelineAction*>(action.Get());
      // Actions on other nodes are left to play, since each node has its own timeline.
      if (other && other != this && other->targetNode == targetNode && other->isPlaying) {
        other->StopPlaying();
      }
    }
    int from = _from, to = _to;
    isPlaying = true;
    TweenUI::Stop(timeline.Get(), TimelineTag);
    float start = 0, end = 0, duration = 0;
    TweenUI::Handle tween;
    if (timeline->IsSWF()) {
      // Frames count from 0, so all of a timeline of 100 frames is 0 to 99.
      if (from == 0 && to == 0) to = timeline->FramesCount() - 1;
      int low = std::min(from, to), high = std::max(from, to);
      // Shows the first frame at once, without waiting for the first update of the tween.
      timeline->SetFrame(from);
      // Backwards when "from" is the later frame.
      start = to > from ? 0 : 1;
      end = 1 - start;
      float rate = timeline->FrameRate();
      // Both ends are shown, hence the one more: frames 4 to 10 are 7 frames and last half a
      // second at a rate of 14.
      duration = rate > 0 ? static_cast<float>(high - low + 1) / rate : 0;
      tween = TweenUI::Value(duration / _speed)
                  ->From(start)
                  ->To(end)
                  ->OnUpdate(timeline.Get(), [shown = timeline, low, high](float value) {
                    // Gives the frames equal shares of the way from 0 to 1. With low 4 and high
                    // 10, 0.5 gives 7.5, so frame 7, and 1 gives 11, which the clamp brings back
                    // to 10.
                    int frame = static_cast<int>(std::floor((high - low + 1) * value + low));
                    if (shown) shown->SetFrame(std::clamp(frame, low, high));
                  });
    } else {
      // Rounded up so that the last part of a second is not cut: 7.3 becomes 8, and the clamp
      // below brings the end back to 7.3.
      if (from == 0 && to == 0) to = static_cast<int>(std::ceil(timeline->TotalTime()));
      // Here the order of the two does not matter: 8 to 3 plays from 3 to 8. Only an SWF runs
      // backwards.
      start = std::clamp(float(std::min(from, to)), 0.f, timeline->TotalTime());
      end = std::clamp(float(std::max(from, to)), 0.f, timeline->TotalTime());
      timeline->SetTime(start);
      duration = end - start;
      tween = TweenUI::Value(duration / _speed)
                  ->From(start)
                  ->To(end)
                  ->OnUpdate(timeline.Get(), [shown = timeline](float value) {
                    if (shown) shown->SetTime(value);
                  });
    }
    // A looping stretch of no length would begin again within the same frame, without end: it
    // holds its one moment instead, and, like any loop, never completes.
    if (_loop && duration <= 0) return;
    _tween = tween->SetPingPong(_pingPong)
                 ->SetLoop(_loop)
                 ->OnComplete(this, [this] { Complete(); })
                 ->Tags({TimelineTag, scene->tweenSceneTag});
    _tween->Start(timeline.Get());
    // The tween is started even on a paused page and then held, so that it is there to be resumed.
    if (scene->IsPaused()) _tween->Pause();
  }

  // Ends the tween only; nothing here takes the timeline back to its start.
  void StopPlaying() override {
    isPlaying = false;
    if (TweenUI::Handle tween = std::exchange(_tween, nullptr)) tween->Stop();
    BaseAction::StopPlaying();
  }

  bool _loop = false, _pingPong = false;
  int _from = 0, _to = 0;
  float _speed = 1;
  TweenUI::Handle _tween;
};

// Makes a player of the page's panel that has "timeline_controls": its "PlayButton", "PauseButton"
// and "StopButton" play, pause and stop its "object"'s timeline, and the handle "ProgressButton"
// follows the time along the "points" of "ProgressBar"; dragging the handle, or tapping the bar
// "ProgressHandler", seeks.
class TimelineControlsAction : public BaseAction {
  // Without a timeline, or without a panel, it makes no player and listens to nothing.
  void Start() override {
    BaseAction::Start();
    _timeline = targetNode ? targetNode->GetComponent<TimelineComponent>() : nullptr;
    if (!_timeline || !FindControls()) return;
    Listen(_playButton, PointerEventType::Click, &TimelineControlsAction::PlayClicked);
    // The two buttons take each other's place, so this is done only when both are there. A play
    // button alone stays as it is.
    if (_playButton && _pauseButton) {
      Listen(_pauseButton, PointerEventType::Click, &TimelineControlsAction::PauseClicked);
      ShowPlay(true);
    }
    Listen(_progressHandler, PointerEventType::Click, &TimelineControlsAction::ClickOnProgress);
    Listen(_stopButton, PointerEventType::Click, &TimelineControlsAction::StopClicked);
    Listen(_progressButton, PointerEventType::Drag, &TimelineControlsAction::Drag);
    Listen(_progressButton, PointerEventType::Down, &TimelineControlsAction::PointerDown);
    Listen(_progressButton, PointerEventType::Up, &TimelineControlsAction::PointerUp);
  }

  void StopPlaying() override {
    BaseAction::StopPlaying();
    // StopClicked uses _timeline unchecked, hence the test. It puts the handle and the buttons
    // back before the listeners go.
    if (_timeline) StopClicked({});
    for (auto& [mesh, type, method] : _listening) {
      if (mesh) mesh->RemoveEvent(type, this, method);
    }
    _listening.clear();
  }

  // Moves the handle to the share of the time gone by: 3 seconds of 12 put it a quarter of the way
  // along. The test of the total time also keeps the division from zero.
  void Update() override {
    BaseAction::Update();
    if (!_isPlaying || !_timeline || _timeline->TotalTime() <= 0 || !_progressButton ||
        !_progressBar) {
      return;
    }
    float p = std::clamp(_timeline->CurrentTime() / _timeline->TotalTime(), 0.f, 1.f);
    auto [a, b] = Track();
    _progressButton->Object().SetPosition(a + p * (b - a));
  }

  using Handler = void (TimelineControlsAction::*)(const PointerEvent&);

  // Takes the first child of the scene whose data has the key. The buttons and the bar must be
  // direct children of that panel, while the handle and the tap area lie one level deeper, in
  // "ProgressStateMask". Of two controls with the same name the later one counts.
  bool FindControls() {
    Ref<BaseBehaviour> panel;
    for (const Ref<BaseBehaviour>& at : scene->ChildrenEnumerator()) {
      if (at && TableOf(at->data).ContainsKey("timeline_controls")) {
        panel = at;
        break;
      }
    }
    if (!panel) return false;
    for (const Ref<BaseBehaviour>& child : panel->children) {
      Ref<Node> control = child.As<Node>();
      if (!control) continue;
      const std::string& name = control->Object().Name();
      if (name == "PlayButton") _playButton = control;
      if (name == "PauseButton") _pauseButton = control;
      if (name == "StopButton") _stopButton = control;
      if (name == "ProgressBar") {
        _progressBar = control;
        ArrayList points = ListOf(TableOf(control->data)["points"]);
        // A missing point stays at the origin of the bar, and with both missing the track has no
        // length, so Seek does nothing.
        if (points.Count() > 0) _point0 = points[0].Or(Vec3(0));
        if (points.Count() > 1) _point1 = points[1].Or(Vec3(0));
      }
      if (name == "ProgressStateMask") {
        for (const Ref<BaseBehaviour>& inner : control->children) {
          Ref<Node> part = inner.As<Node>();
          if (!part || !part->meshComponent) continue;
          if (part->Object().Name() == "ProgressHandler") _progressHandler = part;
          if (part->Object().Name() == "ProgressButton") _progressButton = part;
        }
      }
    }
    return true;
  }

  // A control that is absent or has no mesh is passed over, so a panel may have only some of the
  // buttons. What is added is noted down, because removal needs the same type and method again.
  void Listen(const Ref<Node>& control, PointerEventType type, Handler method) {
    if (!control || !control->meshComponent) return;
    control->meshComponent->AddEvent(type, this, method);
    _listening.push_back({control->meshComponent, type, method});
  }

  void ShowPlay(bool play) {
    if (!_playButton || !_pauseButton) return;
    _playButton->SetVisible(play);
    if (!play) _pauseButton->SetOpacity(1);
    _pauseButton->SetVisible(!play);
  }

  // Used by the play button and after a drag, so the callback that brings the play button back is
  // given both times.
  void Resume() {
    _timeline->Resume([this] { ShowPlay(true); });
  }

  void PlayClicked(const PointerEvent&) {
    Resume();
    ShowPlay(false);
    _isPlaying = true;
  }

  void PauseClicked(const PointerEvent&) {
    _timeline->Pause();
    // Must come before _isPlaying is cleared, or Update would return without placing the handle at
    // the moment of the pause.
    Update();
    ShowPlay(true);
    _isPlaying = false;
  }

  void StopClicked(const PointerEvent&) {
    _timeline->Stop();
    // Once more, so that the handle goes back to the start of the bar.
    _isPlaying = true;
    Update();
    ShowPlay(true);
    _isPlaying = false;
  }

  // The ends of the bar in the world.
  std::pair<Vec3, Vec3> Track() const {
    // Worked out anew at each call, so the track follows the bar when it moves or is scaled.
    const Mat4& toWorld = _progressBar->Object().LocalToWorld();
    return {Vec3(toWorld * Vec4(_point0, 1)), Vec3(toWorld * Vec4(_point1, 1))};
  }

  Vec3 PointerInWorld(const PointerEvent& event) const {
    // The camera that the press went through comes first, then that of the scene. With neither,
    // the screen position is taken as it is.
    Ref<Camera> camera = event.pressHit.camera;
    if (!camera && scene->sceneCamera) camera = scene->sceneCamera->renderCamera;
    return camera ? camera->ScreenToPlane(event.position, 0) : Vec3(event.position, 0);
  }

  void PointerDown(const PointerEvent& event) {
    if (!_progressButton) return;
    // Keeps the distance between handle and pointer, so that the handle does not jump. With the
    // handle at 5 and the pointer at 5.2 it is -0.2, and dragging to 7.2 puts the handle at 7.
    _deltaPosition = _progressButton->Object().Position() - PointerInWorld(event);
    _resumeAfterDrag = _timeline->IsPlaying();
    if (_resumeAfterDrag) _timeline->Pause();
  }

  void Drag(const PointerEvent& event) { Seek(PointerInWorld(event) + _deltaPosition); }

  // Moves the handle itself, since Update does not while the player is paused. On a track from 0
  // to 10, a wish for (4, 3) lands on (4, 0), and a timeline of 20 seconds goes to second 8.
  void Seek(Vec3 wanted) {
    if (!_progressButton || !_progressBar) return;
    auto [a, b] = Track();
    float length = glm::length(b - a);
    if (length <= 0) return;
    Vec3 closest = FindClosestPointToLine(a, b, wanted);
    _progressButton->Object().SetPosition(closest);
    _timeline->SetTime(glm::length(closest - a) / length * _timeline->TotalTime());
  }

  void PointerUp(const PointerEvent&) {
    // Resumes only what the press had paused, and only once, as the flag is cleared by reading it.
    if (!std::exchange(_resumeAfterDrag, false)) return;
    Resume();
  }

  void ClickOnProgress(const PointerEvent& event) {
    if (!_progressButton || !_progressBar) return;
    auto [a, b] = Track();
    // Tested before the timeline is paused, because Seek would do nothing on such a track.
    if (glm::length(b - a) <= 0) return;
    _resumeAfterDrag = _timeline->IsPlaying();
    if (_resumeAfterDrag) _timeline->Pause();
    Seek(PointerInWorld(event) + _deltaPosition);
    PointerUp(event);
  }

 public:
  // The point of the segment from `start` to `end` nearest `point`; `start` for a segment too short
  // to have a direction.
  static Vec3 FindClosestPointToLine(Vec3 start, Vec3 end, Vec3 point) {
    Vec3 d = end - start;
    float length = glm::length(d);
    Vec3 u = length > 1e-5f ? d / length : Vec3(0);
    // The clamp keeps the point within the segment. From (0, 0) to (10, 0), the point (12, 5)
    // gives 12, cut to 10, which is the end. For a very short segment u is zero, so t is 0 and the
    // result is the start.
    float t = std::clamp(glm::dot(point - start, u), 0.f, length);
    return start + u * t;
  }

 private:
  // One handler that was added, kept with its mesh so that StopPlaying can remove just that one.
  struct Listening {
    Ref<MeshComponent> mesh;
    PointerEventType type;
    Handler method;
  };

  Ref<TimelineComponent> _timeline;
  Ref<Node> _playButton, _pauseButton, _stopButton, _progressHandler, _progressButton, _progressBar;
  // The two points are in the bar's own space; Track turns them into world positions.
  Vec3 _point0{0}, _point1{0}, _deltaPosition{0};
  // _isPlaying follows the buttons and lets Update move the handle. It stays set while a drag
  // holds the timeline, so it can differ from the timeline's own IsPlaying.
  bool _isPlaying = false, _resumeAfterDrag = false;
  std::vector<Listening> _listening;
};

const ActionKind<TimelineAction> kind("TimeLine");
const ActionKind<TimelineControlsAction> controls("TimeLinePlayer");

}  // namespace
}  // namespace BookPlayer
