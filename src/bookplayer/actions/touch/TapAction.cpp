/*
 * Listens for presses and clicks on the meshes of its target nodes and answers a valid tap with
 * what its data holds. Start attaches the handlers; Stop only detaches them, while StopPlaying
 * also destroys the sound object and the words still showing. Those objects share one list, which
 * owns the cleanup. A bounce delays "Complete" to its end; without one it fires right after
 * "Start".
 */
#include "bookplayer/Player.h"
#include "bookplayer/actions/touch/FloatingText.h"
#include "bookplayer/actions/touch/Touches.h"
#include "bookplayer/components/drawing/MeshComponent.h"
#include "bookplayer/model/Node.h"
#include "bookplayer/model/Scene.h"
#include "bookplayer/resources/AssetsManager.h"
#include "bookplayer/resources/AudioManager.h"
#include "ui/tween/TweenUI.h"

namespace BookPlayer {

// Once started, it answers every tap on one of its "objects" with a sound, a floating word and a
// bounce, as far as it has them, and fires "Start" and "Complete".
class TapAction : public BaseAction {
  void Initialize(const Hashtable& data) override {
    BaseAction::Initialize(data);
    _answer = {.word = FloatingText::Read(data, *player),
               .animate = data.Get("animate", false),
               .scale = data.Get("scale", DefaultBounce),
               .audioTag = data.Get("tag", ""),
               .volume = data.Get("volume", 1.f)};
    // The clip comes through the callback; until then taps are answered without sound.
    player->assetsManager->Register<AudioClip>(
        scene, TableOf(data["audio"]).Get("key", ""),
        {this, [this](std::shared_ptr<AudioClip> clip) { _clip = clip; }});
    player->audioManager->onChange.Add(this, &TapAction::UpdateMute);
  }

  void Initialize(const BaseAction& source) override {
    BaseAction::Initialize(source);
    // The cast is unchecked, so the source must be a TapAction.
    _answer = static_cast<const TapAction&>(source)._answer;
  }

  void Start() override {
    StopPlaying();
    for (const Ref<Node>& node : targetNodes) {
      if (!node || !node->meshComponent) continue;
      // Keeps the mesh itself, so that StopListening detaches from the same one even if the node's
      // component has changed.
      _listenedTo.push_back(node->meshComponent);
      node->meshComponent->AddEvent(PointerEventType::Down, this, &TapAction::DownEvent);
      node->meshComponent->AddEvent(PointerEventType::Click, this, &TapAction::TapEvent);
    }
  }

  // Its sound and words go on.
  void Stop() override {
    StopListening();
    InvokeRelations("Stop");
  }

  void StopPlaying() override {
    StopListening();
    // The source sits on one of the objects destroyed below, so it is forgotten first.
    _source = nullptr;
    for (const Ref<SceneObject>& object : std::exchange(_tempSceneObjects, {})) {
      // Tweens are stopped before their object goes. An entry may be null by now, as words destroy
      // themselves.
      TweenUI::Stop(object);
      if (object) object->Destroy();
    }
  }

  void StopListening() {
    for (const Ref<MeshComponent>& mesh : std::exchange(_listenedTo, {})) {
      if (!mesh) continue;
      mesh->RemoveEvent(PointerEventType::Down, this, &TapAction::DownEvent);
      mesh->RemoveEvent(PointerEventType::Click, this, &TapAction::TapEvent);
    }
  }

  void Pause() override {
    BaseAction::Pause();
    UpdateMute();
  }

  void Unpause() override {
    BaseAction::Unpause();
    UpdateMute();
  }

  void UpdateMute() {
    if (!_source) return;
    // Silent while the scene is paused or the sound's tag is switched off; with no source yet
    // there is nothing to mute.
    _source->SetMuted(scene->IsPaused() || !player->audioManager->Get(_answer.audioTag));
  }

  // Of several on one node, only the first fires it.
  void DownEvent(const PointerEvent& event) {
    if (!std::exchange(event.used, true)) InvokeRelations("MouseDown");
  }

  void TapEvent(const PointerEvent& event) {
    Ref<Node> node = TappedNode(event);
    // A tap during this action's own bounce is dropped; otherwise Bounce would take a half-scaled
    // size as the one to restore.
    if (!node || scene->IsPaused() || TweenUI::IsRunning(node, BounceTag())) return;

    // Drops words that have already destroyed themselves, so the list doesn't grow with every tap.
    std::erase_if(_tempSceneObjects, [](const Ref<SceneObject>& object) { return !object; });
    if (_clip && player->audioManager->Get(_answer.audioTag)) PlaySound();
    if (!_answer.word.text.empty()) {
      _tempSceneObjects.push_back(_answer.word.Show(*scene, *node, event.hit.worldPosition));
    }
    if (_answer.animate) Bounce(*node);
    InvokeRelations("Start");
    if (!_answer.animate) InvokeRelations("Complete");
  }

  void PlaySound() {
    // One source serves all taps, and is made on the first that needs it.
    if (!_source) {
      _tempSceneObjects.push_back(SceneObject::Create("audio", scene->Object()));
      _source = _tempSceneObjects.back()->AddComponent<AudioSource>();
    }
    _source->SetClip(_clip);
    // The source may still be muted from an earlier pause; TapEvent has already checked that sound
    // is allowed now.
    _source->SetMuted(false);
    _source->SetVolume(_answer.volume * player->audioManager->SoundFXVolume());
    _source->Play();
  }

  // Whatever else scales the node stands still meanwhile.
  void Bounce(Node& node) {
    SceneObject& object = node.Object();
    TweenUI::Handle held;
    // Finds a running scale tween on the same object; if there are several, the last one found is
    // held.
    for (const TweenUI::Handle& tween : TweenUI::GetTweens()) {
      bool scales = dynamic_cast<TweenUI::TweenScale*>(tween.get()) != nullptr;
      if (scales && !tween->stop && tween->transform == &object) held = tween;
    }
    if (held) held->Pause();

    // Read after the pause, so the other tween can't change the scale between this and the bounce.
    Vec3 rest = object.LocalScale();
    // Puts back the exact scale before the held tween goes on from it.
    auto restore = [&object, rest, held] {
      object.SetLocalScale(rest);
      if (held) held->Unpause();
    };
    TweenUI::Scale(node, time)
        ->To(rest.x * _answer.scale.x, rest.y * _answer.scale.y)
        ->PingPong()
        ->Tags({"tap-bounce", BounceTag(), scene->tweenSceneTag})
        ->OnFinal(&object, restore)
        ->OnComplete(this, [this] { InvokeRelations("Complete"); })
        ->Start();
  }

  // Holds the action's id, so two of these actions on one node don't block each other's taps.
  std::string BounceTag() const { return fmt::format("tap-bounce-{}", id); }

  static constexpr Vec2 DefaultBounce{0.9f, 1.1f};

  // Kept together so that initializing from another action copies it in one assignment.
  struct Answer {
    FloatingText word;
    bool animate = false;
    Vec2 scale;
    std::string audioTag;
    float volume = 1;
  } _answer;
  std::shared_ptr<AudioClip> _clip;

  std::vector<Ref<MeshComponent>> _listenedTo;
  Ref<AudioSource> _source;
  std::vector<Ref<SceneObject>> _tempSceneObjects;
};

namespace {

const ActionKind<TapAction> kind("TapTween");

}  // namespace
}  // namespace BookPlayer
