// The actions that play drawings of several frames, and halos.
#include "bookplayer/Player.h"
#include "bookplayer/actions/BaseAction.h"
#include "bookplayer/actions/motion/EaseNames.h"
#include "bookplayer/components/drawing/FrameAnimationComponent.h"
#include "bookplayer/components/drawing/GlowMeshComponent.h"
#include "bookplayer/model/Node.h"
#include "bookplayer/model/Scene.h"
#include "engine/base/Random.h"
#include "ui/tween/TweenUI.h"

namespace BookPlayer {

// Plays the frames "from" to "to" (from 1; both 1 for all) of its "object", "time" seconds each:
// once, with "loop" again after "interval", with "pingpong" there and back, with "random" one
// frame by chance, or with "sequence" one frame a start.
class AnimateAction : public BaseAction {
  void Initialize(const Hashtable& data) override {
    BaseAction::Initialize(data);
    _interval = data.GetFloat("interval", 0.1f);
    _loop = data.Get("loop", false);
    _pingPong = data.Get("pingpong", false);
    _random = data.Get("random", false);
    _sequence = data.Get("sequence", false);
    // Frames count from 1 in the data, so zero and negative numbers become 1.
    _from = std::max(data.Get("from", 1), 1);
    _to = std::max(data.Get("to", 1), 1);
  }

  // Copies the settings but not the run: the copy has no animation or tween yet and steps
  // forwards.
  void Initialize(const BaseAction& source) override {
    BaseAction::Initialize(source);
    const auto& other = static_cast<const AnimateAction&>(source);
    std::tie(_interval, _loop, _pingPong, _random, _sequence, _from, _to) =
        std::tie(other._interval, other._loop, other._pingPong, other._random, other._sequence,
                 other._from, other._to);
  }

  void Start() override {
    StopPlaying();
    BaseAction::Start();
    if (!targetNode || !targetNode->frameAnimationComponent) return;
    _animation = targetNode->frameAnimationComponent;
    int total = _animation->TotalFrames();
    // The cut values stay in the fields for later starts. A drawing without frames makes them 0,
    // but then the next test ends the start.
    _from = std::min(_from, total);
    _to = std::min(_to, total);
    if (total <= 1) return Complete();
    // "sequence" is tested first and so wins over "random", and both win over the timed run. Both
    // complete within the start.
    if (_sequence) {
      Step();
      return Complete();
    }
    if (_random) {
      bool all = _from == 1 && _to == 1;
      int low = all ? 1 : std::min(_from, _to), high = all ? total : std::max(_from, _to);
      // The range's upper end is left out, hence the + 1, and the component counts from 0, hence
      // the - 1. Frames 5 to 3 are put in order and give an index from 2 to 4.
      _animation->SetCurrentFrame(Random::Range(low, high + 1) - 1);
      return Complete();
    }
    Animate(0);
  }

  // The last frame, counted from 1. "from" and "to" both at 1 stand for the whole drawing.
  int Last() const { return _from == 1 && _to == 1 ? _animation->TotalFrames() : _to; }

  void Animate(float wait) {
    int last = Last();
    _animation->SetCurrentFrame(_from - 1);
    Ref<FrameAnimationComponent> shown = _animation;
    int total = _animation->TotalFrames();
    // Frames 1 to 4 at 0.1 seconds take 0.3 seconds, while the value runs from 1 to 5.
    _tween = TweenUI::Value(time * std::abs(last - _from), wait)
                 ->From(float(_from))
                 ->To(float(last + 1))
                 ->SetPingPong(_pingPong)
                 ->OnUpdate(this,
                            [shown, last, total](float value) {
                              int frame = static_cast<int>(std::floor(value));
                              // The value rounds down to the frame number, and last + 1 is reached
                              // only at the very end. Without this test, frame 5 of a drawing of
                              // four would wrap round and flash the first frame.
                              if (shown && frame != last + 1) {
                                // Adding the total keeps the index from going negative: in a
                                // drawing of four, frame 0 gives (-1 + 4) % 4 = 3.
                                shown->SetCurrentFrame(((frame - 1) % total + total) % total);
                              }
                            })
                 ->OnStop(this, [this] { ShowEnd(); })
                 ->OnComplete(this, [this] { Finished(); })
                 ->Tags({scene->tweenSceneTag});
    _tween->Start();
    if (scene->IsPaused()) _tween->Pause();
  }

  // Chooses the frame that remains: the first of the range after going there and back, otherwise
  // the last. When "to" is 1, as for the whole drawing, it is the drawing's first frame.
  void ShowEnd() {
    if (!_animation) return;
    if (_to > 1) {
      _animation->SetCurrentFrame(_pingPong ? _from - 1 : _to - 1);
    } else {
      _animation->SetCurrentFrame(0);
    }
  }

  void Finished() {
    _tween = nullptr;
    if (!_loop) {
      ShowEnd();
      return Complete();
    }
    _animation->SetCurrentFrame(_from - 1);
    // A loop needs a run or a wait that takes time; with neither it would restart without end, so
    // it stops here.
    if (time > 0 || _interval > 0) return Animate(_interval);
    Log::Error("Invalid timing for animate action");
  }

  void Step() {
    // The whole drawing is written out as a real range, which stays for later starts.
    if (_from == 1 && _to == 1) _to = _animation->TotalFrames();
    int lo = std::min(_from, _to) - 1, hi = std::max(_from, _to) - 1;
    int current = _animation->CurrentFrame();
    // A frame outside the range is first brought to its beginning, and the step below then goes on
    // from there.
    if (current < lo || current > hi) {
      _animation->SetCurrentFrame(_from - 1);
      current = _from - 1;
    }
    if (lo == hi) return;
    bool ascending = _to > _from;
    // Gives +1 for a rising range stepped forwards or a falling one stepped back, and -1 for the
    // other two cases.
    int step = _reversed != ascending ? 1 : -1;
    if (current + step >= lo && current + step <= hi)
      return _animation->SetCurrentFrame(current + step);
    if (!_loop) {
      // Without "loop" it turns back once and then rests at the beginning; without "pingpong" it
      // rests at the last frame.
      if (_pingPong && !_reversed) {
        _reversed = true;
        _animation->SetCurrentFrame(current - step);
      }
    } else if (_pingPong) {
      _reversed = !_reversed;
      // The step is taken the other way at once, so the end frame isn't held for two starts: 1, 2,
      // 3, 2, 1.
      _animation->SetCurrentFrame(current - step);
    } else {
      _animation->SetCurrentFrame(_from - 1);
    }
  }

  void Stop() override {
    // The tween goes first because its OnStop sets a frame of its own; the first frame must be set
    // after that to remain.
    StopPlaying();
    InvokeRelations("Stop");
    if (_animation) _animation->SetCurrentFrame(0);
  }

  void StopPlaying() override {
    if (TweenUI::Handle tween = std::exchange(_tween, nullptr)) tween->Stop();
  }

  void ResetAction() override {
    BaseAction::ResetAction();
    _reversed = false;
  }

  float _interval = 0.1f;
  bool _loop = false, _pingPong = false, _random = false, _sequence = false, _reversed = false;
  int _from = 1, _to = 1;
  Ref<FrameAnimationComponent> _animation;
  TweenUI::Handle _tween;
};

// Brings up the halo of its "object" and lets it go again, over "time".
class GlowAction : public BaseAction {
  void Initialize(const Hashtable& data) override {
    BaseAction::Initialize(data);
    std::optional<TweenUI::EaseType> ease = EaseOf(data);
    if (!ease) return;
    _ease = *ease;
    // Each pair holds a value for the beginning in x and one for the end in y, and Play() blends
    // between them.
    _size = data.Get("size", Vec2(0));
    _opacity = data.Get("opacity", Vec2(1));
    _center = data.Get("center", Vec2(0));
    // Keeps the exponent above zero and bounded: the default 0 becomes 0.0001.
    _power = glm::clamp(data.Get("power", Vec2(0)), Vec2(0.0001f), Vec2(1000));
    _interval = data.GetFloat("interval", 0);
    _loop = data.Get("loop", false);
    _pingPong = data.Get("ping_pong", false);
  }

  Ref<GlowMeshComponent> Glow() const {
    return targetNode ? targetNode->Object().GetComponent<GlowMeshComponent>() : nullptr;
  }

  void Start() override {
    BaseAction::Start();
    Play();
  }

  void Play() {
    Ref<GlowMeshComponent> glow = Glow();
    if (!glow) return;
    if (TweenUI::Handle running = std::exchange(_tween, nullptr)) {
      bool wasRunning = !running->stop && !running->paused;
      running->Stop();
      // A halo caught in the middle of a run is hidden before the new run; one that was paused or
      // had stopped is left as it is.
      if (wasRunning) glow->Hide();
    }
    // The pair (0.2, 1) at 0.5 gives 0.2 + 0.5 * 0.8 = 0.6.
    auto lerp = [](Vec2 v, float f) { return v.x + f * (v.y - v.x); };
    _tween = TweenUI::Value(time)
                 ->Ease(_ease)
                 ->SetPingPong(_pingPong)
                 ->Target(targetNode)
                 ->OnUpdate(this,
                            [this, glow, lerp](float value) {
                              if (!glow) return;
                              // An ease may overshoot its range, which would carry the values
                              // beyond both given ends.
                              float f = std::clamp(value, 0.f, 1.f);
                              for (const auto& material : glow->MaterialsClone()) {
                                material->SetFloat("_Opacity", lerp(_opacity, f));
                                material->SetFloat("_Center", lerp(_center, f));
                                material->SetFloat("_Size", lerp(_size, f));
                                material->SetFloat("_Pow", lerp(_power, f));
                              }
                            })
                 ->OnComplete(this, [this] { Finished(); })
                 ->Tags({scene->tweenSceneTag});
    _tween->Start();
    if (scene->IsPaused()) _tween->Pause();
  }

  // A loop without a pause goes round at most once a frame.
  void Finished() {
    if (!_loop) {
      _tween = nullptr;
      return Complete();
    }
    if (_interval > 0) {
      // The wait takes the place of the tween in _tween, so pausing and stopping reach it as well.
      _tween = TweenUI::Delay(_interval, this, [this] { Play(); })->Tags({scene->tweenSceneTag});
      return;
    }
    // With a "time" of 0 a run may end in the frame that began it. If one ends in frame 10 and its
    // successor does too, the second only sets the flag, and Update() plays on in frame 11.
    if (_restartFrame == Time::Frame()) {
      _restartPending = true;
      return;
    }
    _restartFrame = Time::Frame();
    Play();
  }

  void Update() override {
    if (!_restartPending || _restartFrame == Time::Frame()) return;
    _restartPending = false;
    _restartFrame = Time::Frame();
    Play();
  }

  void Pause() override {
    BaseAction::Pause();
    if (_tween) _tween->Pause();
  }

  void Unpause() override {
    BaseAction::Unpause();
    if (_tween) _tween->Unpause();
  }

  void StopPlaying() override {
    // A restart that is still waiting must be forgotten, or the next Update() would bring the halo
    // back after the stop.
    _restartPending = false;
    if (Ref<GlowMeshComponent> glow = Glow()) glow->Hide();
    if (TweenUI::Handle tween = std::exchange(_tween, nullptr)) tween->Stop();
  }

  TweenUI::EaseType _ease = TweenUI::EaseType::linear;
  Vec2 _size{0}, _center{0}, _power{0}, _opacity{1};
  float _interval = 0;
  bool _loop = false, _pingPong = false, _restartPending = false;
  // No frame has the number -1, so the first restart isn't held back.
  int64_t _restartFrame = -1;
  TweenUI::Handle _tween;
};

// A film takes part in the page's graph, and plays nothing.
class VideoAction : public BaseAction {};

namespace {

const ActionKind<AnimateAction> animate("Animate");
const ActionKind<GlowAction> glow("Glow");
const ActionKind<VideoAction> video("Video");

}  // namespace

}  // namespace BookPlayer
