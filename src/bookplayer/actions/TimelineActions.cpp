// The action that plays a stretch of a node's timeline.
#include "bookplayer/actions/BaseAction.h"
#include "bookplayer/components/TimelineComponent.h"
#include "bookplayer/model/Node.h"
#include "bookplayer/model/Scene.h"
#include "ui/tween/TweenUI.h"

namespace BookPlayer {
namespace {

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
    _from = std::max(data.Get("from", 0), 0);
    _to = std::max(data.Get("to", 0), 0);
    _speed = std::clamp(data.GetFloat("speed", 1), 0.001f, 100.f);
    isPlaying = false;
  }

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
      if (other && other != this && other->targetNode == targetNode && other->isPlaying) {
        other->StopPlaying();
      }
    }
    int from = _from, to = _to;
    isPlaying = true;
    if (from == 0 && to == 0) to = static_cast<int>(std::ceil(timeline->TotalTime()));
    TweenUI::Stop(timeline.Get(), TimelineTag);
    float start = std::clamp(float(std::min(from, to)), 0.f, timeline->TotalTime());
    float end = std::clamp(float(std::max(from, to)), 0.f, timeline->TotalTime());
    timeline->SetTime(start);
    float duration = (end - start) / _speed;
    // A stretch of no length would begin again within the same frame, without end.
    bool loop = _loop && duration > 0;
    _tween = TweenUI::Value(duration)
                 ->From(start)
                 ->To(end)
                 ->SetPingPong(_pingPong)
                 ->SetLoop(loop)
                 ->OnUpdate(timeline.Get(),
                            [shown = timeline](float value) {
                              if (shown) shown->SetTime(value);
                            })
                 ->OnComplete(this, [this] { Complete(); })
                 ->Tags({TimelineTag, scene->tweenSceneTag});
    _tween->Start(timeline.Get());
    if (scene->IsPaused()) _tween->Pause();
  }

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

const ActionKind<TimelineAction> kind("TimeLine");

}  // namespace
}  // namespace BookPlayer
