// The actions that show, hide and light up nodes.
#include "bookplayer/Player.h"
#include "bookplayer/actions/BaseAction.h"
#include "bookplayer/actions/motion/TemplateMotion.h"
#include "bookplayer/components/reading/AudioComponent.h"
#include "bookplayer/components/reading/KaraokeComponent.h"
#include "bookplayer/model/Node.h"
#include "bookplayer/model/Scene.h"
#include "bookplayer/resources/AudioManager.h"
#include "ui/tween/TweenUI.h"

namespace BookPlayer {

// Fades its "objects" out ("hide"), in ("show") or the other way from how they stand
// ("hideAndShow") over "time".
class HideShowAction : public BaseAction, public ITemplateMotion {
 public:
  enum class ActionType { Hide, Show, Toggle };

 private:
  static constexpr char OpacityTag[] = "opacity";
  // A fade takes one frame at least.
  static constexpr float ShortestSeconds = 1.f / 60;

  void Initialize(const Hashtable& data) override {
    BaseAction::Initialize(data);
    // A missing or unknown type hides.
    _type = Choose(data["action_type"],
                   {{"hide", ActionType::Hide},
                    {"show", ActionType::Show},
                    {"hideAndShow", ActionType::Toggle}},
                   ActionType::Hide);
  }

  // Copies the type only, so the copy begins with no fades running.
  void Initialize(const BaseAction& source) override {
    BaseAction::Initialize(source);
    _type = static_cast<const HideShowAction&>(source)._type;
  }

  // What starts with the page at once is so from its first frame.
  void Awake() override {
    BaseAction::Awake();
    if (!autoStart || time != 0 || parent) return;
    for (const Ref<Node>& node : targetNodes) {
      if (!node) continue;
      if (_type == ActionType::Hide) node->SetVisible(false);
      if (_type == ActionType::Toggle) node->SetVisible(!node->Visible());
    }
  }

  void Start() override {
    // Earlier fades end first, so that their completions are not counted against the new _running.
    StopFades();
    BaseAction::Start();
    if (targetNodes.empty()) return Complete();
    if (time == 0) time = ShortestSeconds;
    _running = 0;
    _isPlaying = true;
    // Goes through a copy, so a change to the list while the fades are being started does not
    // upset the loop.
    for (const Ref<Node>& node : std::vector(targetNodes)) {
      if (node) Fade(*node);
    }
    // Reached with no fade begun when the list holds only null nodes. No tween would then ever
    // call Finish.
    if (_running == 0) Finish();
  }

  // Starts from the opacity the node has now, so a half-faded node goes on from there. When
  // toggling, 0.7 fades out to 0 and 0.3 fades in to 1.
  void Fade(Node& node) {
    // An invisible node may still have full opacity. Setting it to 0 lets it fade in from nothing,
    // and makes a toggle see it as hidden.
    if (!node.Visible()) node.SetOpacity(0);
    bool hides =
        _type == ActionType::Hide || (_type == ActionType::Toggle && node.Opacity() > 0.5f);
    // Made visible before the fade, or nothing would be seen of it. A node that hides turns
    // invisible only when its fade is over.
    if (!hides) node.SetVisible(true);
    ++_running;
    Ref<Node> faded = node;
    TweenUI::Value(time)
        ->From(node.Opacity())
        ->To(hides ? 0.f : 1.f)
        ->OnUpdate(&node, &Node::SetOpacity)
        ->Tags({OpacityTag, scene->tweenSceneTag})
        ->Target(node)
        ->OnComplete(this,
                     [this, faded, hides] {
                       if (faded && hides) faded->SetVisible(false);
                       // The last fade to end completes the action, so three nodes complete it
                       // once.
                       if (--_running == 0) Finish();
                     })
        ->Start();
  }

  void Finish() {
    _isPlaying = false;
    Complete();
  }

  void Stop() override {
    // When nothing is fading, "Stop" is not fired either.
    if (!_isPlaying) return;
    StopPlaying();
    InvokeRelations("Stop");
  }

  void StopPlaying() override {
    StopFades();
    _isPlaying = false;
  }

  // Goes by node and tag, not by handle, since the action keeps no handles of its fades.
  void StopFades() {
    for (const Ref<Node>& node : targetNodes) {
      if (node) TweenUI::Stop(node, OpacityTag);
    }
  }

  ActionType _type = ActionType::Hide;
  bool _isPlaying = false;
  int _running = 0;
};

// Reads its "object" aloud and lights each word as it is spoken. Only one does at a time on a page.
class KaraokeAction : public BaseAction {
  void Initialize(const Hashtable& data) override {
    BaseAction::Initialize(data);
    _tag = data.Get("tag", "");
    _type = data.Get("highlight_type", "fill") == std::string("word")
                ? KaraokeComponent::HighlightType::Word
                : KaraokeComponent::HighlightType::Fill;
    player->audioManager->onChange.Add(this, &KaraokeAction::OnTagStateChange);
  }

  void Start() override {
    // The loop meets this action too, so a restart drops its own reading first. It has to run
    // before onComplete is set below, because StopPlaying clears that callback.
    for (const Ref<BaseAction>& action : scene->allSceneActions) {
      if (Ref<KaraokeAction> other = action.As<KaraokeAction>()) other->StopPlaying();
    }
    if (Suitable()) {
      KaraokeComponent& karaoke = *targetNode->karaokeComponent;
      AudioComponent& audio = *targetNode->audioComponent;
      karaoke.highlightType = _type;
      audio.Play(false);
      _playing = true;
      karaoke.onComplete = [this, self = Ref<BaseAction>(this)] {
        if (!self || !_playing) return;
        // Cleared before Complete, so a new start that follows from it is not marked as over.
        _playing = false;
        Complete();
      };
      // Playing begins even when it may not be heard, and is held at once, so that Unpause or the
      // tag can let it go on.
      if (!player->audioManager->Get(_tag) || scene->IsPaused()) audio.Pause();
    }
    BaseAction::Start();
  }

  void StopPlaying() override {
    bool was = std::exchange(_playing, false);
    if (!Suitable()) return;
    // Taken away before the audio is stopped, so that stopping cannot count as having read to the
    // end.
    targetNode->karaokeComponent->onComplete = nullptr;
    // The audio component can be played by other actions as well, so it is stopped only if this
    // one was playing.
    if (was) targetNode->audioComponent->Stop();
  }

  void Pause() override {
    BaseAction::Pause();
    if (_playing && Suitable()) targetNode->audioComponent->Pause();
  }

  void Unpause() override {
    BaseAction::Unpause();
    // With the tag off the reading stays held, and OnTagStateChange lets it go on later.
    if (_playing && Suitable() && player->audioManager->Get(_tag)) {
      targetNode->audioComponent->UnPause();
    }
  }

  void OnTagStateChange(const std::string& tag, bool on) {
    if (!_playing || tag != _tag || !Suitable()) return;
    on ? targetNode->audioComponent->UnPause() : targetNode->audioComponent->Pause();
  }

  // Both components are needed, and the methods that reach through targetNode ask this first.
  bool Suitable() const {
    return targetNode && targetNode->karaokeComponent && targetNode->audioComponent;
  }

  std::string _tag;
  KaraokeComponent::HighlightType _type = KaraokeComponent::HighlightType::Fill;
  bool _playing = false;
};

namespace {

const ActionKind<HideShowAction> hideShow("HideShow");
const ActionKind<KaraokeAction> karaoke("Karaoke");

}  // namespace

}  // namespace BookPlayer
