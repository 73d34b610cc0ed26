/*
 * Animates one transform property of several nodes at once, with one tween for each node. Start()
 * has SetupTweens() note the present values and build the tweens, hangs the callbacks on the last
 * of them, and then starts them all. The noted values serve offsets, the reset at each repeat and
 * the reset on stop. Other code may also build the tweens through SetupTweens() and drive them
 * itself, after aiming them with Retarget().
 */
#pragma once

#include "bookplayer/actions/BaseAction.h"
#include "bookplayer/actions/motion/EaseNames.h"
#include "bookplayer/actions/motion/TemplateMotion.h"
#include "bookplayer/model/Node.h"
#include "bookplayer/model/Scene.h"
#include "ui/tween/TweenUI.h"

namespace BookPlayer {

// Takes the position, rotation or scale of its "objects" to "target_vector", or by it with
// "is_offset", over "time"; there and back with "ping_pong", for ever with "loop".
class TransformAction : public BaseAction, public ITemplateMotion {
 public:
  void Initialize(const Hashtable& data) override {
    BaseAction::Initialize(data);
    _type = data.Get("transform_type", "");
    _loop = data.Get("loop", false);
    _pingPong = data.Get("ping_pong", false);
    _isLocal = data.Get("is_local", true);
    _isOffset = data.Get("is_offset", false);
    _resetOnStop = data.Get("reset_on_stop", false);
    std::optional<TweenUI::EaseType> ease = EaseOf(data);
    if (!ease) return;
    _ease = *ease;
    targetVector = data.Get("target_vector", Vec3(0));
    // The data gives angles in radians and the tweens take degrees: 3.14159 becomes about 180.
    if (_type == "rotation") targetVector = glm::degrees(targetVector);
  }

  // Copies the settings only, with the angles already in degrees. The copy begins without tweens,
  // noted values or a running state.
  void Initialize(const BaseAction& source) override {
    BaseAction::Initialize(source);
    const auto& other = static_cast<const TransformAction&>(source);
    std::tie(_type, _loop, _pingPong, _isLocal, _isOffset, _resetOnStop, _ease, targetVector) =
        std::tie(other._type, other._loop, other._pingPong, other._isLocal, other._isOffset,
                 other._resetOnStop, other._ease, other.targetVector);
  }

  void Start() override {
    // A start during a run is ignored; the run goes on undisturbed.
    if (targetNodes.empty() || _playing) return;
    _playing = true;
    BaseAction::Start();
    DropTweens();
    if (!SetupTweens()) return;

    // One tween speaks for all, so that completion and repeats are reported once and not once for
    // each node. When the type is unknown all handles are null, and the action completes at once.
    auto last = std::ranges::find_if(_tweens.rbegin(), _tweens.rend(),
                                     [](const TweenUI::Handle& tween) { return bool(tween); });
    if (last == _tweens.rend()) return Complete();
    TweenUI::Handle& final = *last;
    if (_loop) {
      final->OnRepeat(this, [this] {
        ResetState();
        InvokeRelations("Repeat");
      });
    } else {
      final->OnStop(this, [this] { _playing = false; });
      final->OnComplete(this, [this] {
        // The list is emptied first, then each tween is finished, so every node stands at its end
        // before Complete() fires what follows.
        for (const TweenUI::Handle& tween : std::exchange(_tweens, {})) {
          if (tween) tween->Finish();
        }
        Complete();
      });
    }
    if (_pingPong) final->OnReverse(this, [this] { InvokeRelations("Reverse"); });
    // Walks a copy, because a callback during a start may empty the list itself.
    for (const TweenUI::Handle& tween : std::vector(_tweens)) {
      if (tween) tween->Start();
    }
  }

  void Stop() override {
    // The sizes differ before the first setup and after Retarget(), when there is nothing to go
    // back to.
    if (_resetOnStop && _initial.size() == targetNodes.size()) ResetState();
    BaseAction::Stop();
  }

  void StopPlaying() override {
    _playing = false;
    DropTweens();
  }

  void ResetAction() override {
    BaseAction::ResetAction();
    _playing = false;
  }

  // Where the influence of a finger sends it.
  Vec3 targetVector;

  // For what drives it directly: the tweens, made and kept until they are dropped; false when a
  // target has gone.
  bool SetupTweens();
  // Entries are null when the transform type is unknown.
  const std::vector<TweenUI::Handle>& Tweens() const { return _tweens; }
  // Aims it anew: from where the nodes stand, in the world.
  void Retarget(Vec3 target) {
    // Tweens that exist keep their old aim, since SetupTweens() builds none while the list is
    // filled. They must be dropped before the new target counts.
    targetVector = target;
    _isLocal = false;
    _initial.clear();
  }

 private:
  void DropTweens() {
    // Taking the list away first keeps a callback of Stop() from meeting tweens that are being
    // dropped.
    for (const TweenUI::Handle& tween : std::exchange(_tweens, {})) {
      if (tween) tween->Stop();
    }
  }

  Vec3 ValueOf(Node& node) const {
    if (_type == "rotation") return node.LocalRotation();
    if (_type == "scale") return node.Object().LocalScale();
    return node.Object().LocalPosition();
  }

  void ResetState() {
    for (size_t i = 0; i < std::min(_initial.size(), targetNodes.size()); ++i) {
      const Ref<Node>& node = targetNodes[i];
      if (!node) continue;
      if (_type == "rotation") {
        node->SetLocalRotation(_initial[i]);
      } else if (_type == "scale") {
        node->Object().SetLocalScale(_initial[i]);
      } else if (_type == "position") {
        node->Object().SetLocalPosition(_initial[i]);
      }
    }
  }

  std::string _type;
  bool _loop = false, _pingPong = false, _isLocal = true, _isOffset = false, _resetOnStop = false;
  bool _playing = false;
  TweenUI::EaseType _ease = TweenUI::EaseType::linear;
  std::vector<Vec3> _initial;
  std::vector<TweenUI::Handle> _tweens;
};

}  // namespace BookPlayer
