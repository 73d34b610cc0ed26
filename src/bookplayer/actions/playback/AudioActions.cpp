// The actions that sound.
#include "bookplayer/Player.h"
#include "bookplayer/actions/BaseAction.h"
#include "bookplayer/components/reading/AudioComponent.h"
#include "bookplayer/model/Node.h"
#include "bookplayer/model/Project.h"
#include "bookplayer/model/Scene.h"
#include "bookplayer/resources/AssetsManager.h"
#include "bookplayer/resources/AudioManager.h"
#include "bookplayer/resources/GlobalAudio.h"
#include "ui/tween/TweenUI.h"

namespace BookPlayer {

// Plays the sound of its "object", or its own "audio", or with "global" the one sound of the book
// that outlives pages. It keeps quiet while its "tag" is off or its page is paused, and completes
// when the sound ends.
class AudioAction : public BaseAction {
 public:
  // A key under "locales" for the player's locale wins over the plain one. With key "a" and a "fr"
  // entry of "b", a French player loads "b" and the others "a".
  void Initialize(const Hashtable& data) override {
    BaseAction::Initialize(data);
    _loop = data.Get("loop", false);
    _singleton = data.Get("singleton", false);
    _global = data.Get("global", false);
    _tag = data.Get("tag", "");
    if (Hashtable audio = TableOf(data["audio"])) {
      _audioKey = audio.Get("key", "");
      Hashtable ofLocale = TableOf(TableOf(audio["locales"])[player->locale]);
      _audioKey = ofLocale.Get("key", _audioKey);
      // The clip comes through a callback, so Start can run before it is there. With no clip and
      // no audio component, Start has nothing to sound and completes at once.
      player->assetsManager->Register<AudioClip>(scene, _audioKey,
                                                 {this, [this](std::shared_ptr<AudioClip> clip) {
                                                    _clip = clip;
                                                    if (_source) _source->SetClip(clip);
                                                  }});
    }
    // A global sound hands its tag to GlobalAudio when it plays, so it needs no listener here.
    if (!_global) player->audioManager->onChange.Add(this, &AudioAction::OnTagStateChange);
  }

  // The flags are set before the tag and the page are looked at, because PauseAudio does nothing
  // unless _playing is set and _paused is clear.
  void Start() override {
    if (_singleton) {
      for (const Ref<BaseAction>& other : scene->allSceneActions) {
        // Only sounds that are singletons themselves are silenced. Stop, not StopPlaying, is
        // called, so those that were playing also fire their "Stop" relation.
        Ref<AudioAction> sound = other.As<AudioAction>();
        if (sound && sound.Get() != this && sound->_singleton) sound->Stop();
      }
    }
    // This path leaves _playing unset, so Update and the pausing below pass a global sound by. Its
    // end comes through the callback given in StartGlobal.
    if (_global) return StartGlobal();

    // The audio component of the node goes first; the action's own clip is used only without one.
    Ref<AudioComponent> audio = targetNode ? targetNode->audioComponent : nullptr;
    if (audio) {
      _audioNode = targetNode;
      audio->Play(_loop, _volume);
    } else if (_clip) {
      // The source is made once and kept for later starts, until StopPlaying destroys its object.
      if (!_source) {
        _sourceObject = SceneObject::Create("audio", scene->Object());
        _source = _sourceObject->AddComponent<AudioSource>();
        _source->SetOutput(scene->type == Scene::Type::Popup ? player->popupAudioGroup
                                                             : player->sceneAudioGroup);
      }
      _source->Stop();
      _source->SetClip(_clip);
      _source->SetLoop(_loop);
      _source->SetPosition(0);
      // The two volumes multiply: 0.5 here and 0.8 for the tag sound at 0.4.
      _source->SetVolume(_volume * player->audioManager->VolumeByTag(_tag));
      _source->Play();
    }
    bool sounding = audio || _clip;
    _hwPlaying = false;
    _playing = sounding;
    _paused = false;
    // A sound that may not be heard yet is started and then paused, so that UnpauseAudio has
    // something to resume when the tag comes on or the page goes on.
    if (!player->audioManager->Get(_tag)) {
      OnTagStateChange(_tag, false);
    } else if (scene->IsPaused()) {
      PauseAudio();
    }
    BaseAction::Start();
    // Without a sound _playing is false and Update returns early, so completion has to come from
    // here.
    if (!sounding) Complete();
  }

  void Stop() override {
    // Read first, because StopPlaying clears the flag that decides whether "Stop" is fired.
    bool wasPlaying = _playing;
    if (_global) GlobalAudio::Of(*player)->Stop();
    StopPlaying();
    if (wasPlaying) InvokeRelations("Stop");
  }

  // Leaves the global sound alone; only Stop ends that one. This is what lets it play on after its
  // page.
  void StopPlaying() override {
    _hwPlaying = _playing = _paused = false;
    // _audioNode is set only when Start played the node's component, so a component that this
    // action did not start is not stopped.
    if (Ref<Node> node = std::exchange(_audioNode, nullptr); node && node->audioComponent) {
      node->audioComponent->Stop();
    }
    // Tweens on the source end before its object is destroyed, so none is left working on it.
    if (_source) TweenUI::Stop(_source);
    if (Ref<SceneObject> object = std::exchange(_sourceObject, nullptr)) object->Destroy();
    _source = nullptr;
  }

  void ResetAction() override {
    BaseAction::ResetAction();
    _hwPlaying = _playing = _paused = false;
    // Goes back to the node's own volume, so a fade made by a Volume action does not carry over.
    if (targetNode && targetNode->audioComponent) _volume = targetNode->audioComponent->volume;
  }

  void Pause() override {
    BaseAction::Pause();
    if (!_global) PauseAudio();
  }

  void Unpause() override {
    BaseAction::Unpause();
    if (!_global) UnpauseAudio();
  }

  // Finds the end by watching the source. Just after Play a 3 second clip may report that it is
  // not playing at position 0; _hwPlaying is still false, so that counts as starting. Once it has
  // been seen playing at 0.2, the same report means that it has ended.
  void Update() override {
    if (!_playing || _paused) return;
    Ref<AudioSource> source = Watched();
    if (!source) return;
    if (source->IsPlaying() && source->Position() != 0) _hwPlaying = true;
    const auto& clip = source->Clip();
    bool starting = !_hwPlaying && clip && clip->Seconds() > 0 && source->Position() == 0;
    if (source->IsPlaying() || starting) return;
    // Cleared before Complete, so that if completion starts this action again, the flags set by
    // that Start stay.
    _hwPlaying = _playing = false;
    Complete();
  }

  float Volume() const { return _volume; }
  // The tween of a Volume action calls this as it runs. The value is kept even in silence, and the
  // next Start uses it.
  void SetVolume(float value) {
    if (value == _volume) return;
    _volume = value;
    float tagged = value * player->audioManager->VolumeByTag(_tag);
    if (_playing) {
      if (_source) _source->SetVolume(tagged);
      if (targetNode && targetNode->audioComponent && targetNode->audioComponent->audioSource) {
        targetNode->audioComponent->audioSource->SetVolume(tagged);
      }
    }
    if (_globalSound && _globalSound->IsPlaying()) _globalSound->SetVolume(tagged);
  }

 private:
  void StartGlobal() {
    Ref<AudioComponent> audio = targetNode ? targetNode->audioComponent : nullptr;
    std::string key = audio ? audio->audioKey : _audioKey;
    float pitch = audio ? audio->pitch : 1, volume = audio ? audio->volume : 1;
    if (!key.empty()) {
      // The volume of the component and that of the action are multiplied here, while the tag goes
      // along separately.
      _globalSound = GlobalAudio::Of(*player)->Play(key, _loop, volume * _volume, pitch, _tag,
                                                    {this, [this] { Complete(); }});
    }
    BaseAction::Start();
  }

  Ref<AudioSource> Watched() const {
    if (targetNode && targetNode->audioComponent && targetNode->audioComponent->audioSource) {
      return targetNode->audioComponent->audioSource;
    }
    return _clip ? _source : nullptr;
  }

  void OnTagStateChange(const std::string& tag, bool on) {
    // On a paused page a change of any tag ends in a pause, so switching a tag on cannot make a
    // paused page sound.
    if (scene->IsPaused()) return PauseAudio();
    if (!_playing || tag != _tag) return;
    on ? UnpauseAudio() : PauseAudio();
  }

  void PauseAudio() {
    if (!_playing || _paused) return;
    if (targetNode && targetNode->audioComponent) {
      targetNode->audioComponent->Pause();
    } else if (_source) {
      _source->Pause();
    }
    _paused = true;
  }

  void UnpauseAudio() {
    // The tag must be on as well. If the page goes on while the tag is off, the sound stays paused
    // until the tag changes.
    if (!_playing || !_paused || !player->audioManager->Get(_tag)) return;
    if (targetNode && targetNode->audioComponent) {
      targetNode->audioComponent->UnPause();
    } else if (_source) {
      _source->Resume();
    }
    _paused = false;
  }

  bool _loop = false, _singleton = false, _global = false;
  // _playing is what the action asked for; _hwPlaying says that the source has since been seen to
  // move.
  bool _playing = false, _paused = false, _hwPlaying = false;
  std::string _tag, _audioKey;
  float _volume = 1;
  std::shared_ptr<AudioClip> _clip;
  Ref<SceneObject> _sourceObject;
  Ref<AudioSource> _source;
  Ref<Node> _audioNode;
  Ref<GlobalAudio::SubAudio> _globalSound;

  friend class VolumeAction;
};

// Fades the Audio action "action" to "volume" over "time".
class VolumeAction : public BaseAction {
  void Initialize(const Hashtable& data) override {
    BaseAction::Initialize(data);
    _soundActionId = NumberOf(data["action"], -1);
    _volume = data.GetFloat("volume", 1);
  }

  void Start() override {
    // A second start replaces the running fade; otherwise two tweens would set the same volume.
    StopPlaying();
    BaseAction::Start();
    Ref<AudioAction> sound =
        _soundActionId < 0 ? nullptr : project->Find<AudioAction>(_soundActionId);
    if (!sound) return;
    // The fade begins at the volume the sound has now, so it makes no jump at the start.
    _tween = TweenUI::Value(time)
                 ->From(sound->Volume())
                 ->To(_volume)
                 ->OnUpdate(sound.Get(), &AudioAction::SetVolume)
                 ->Tags({scene->tweenSceneTag})
                 ->Target(sound)
                 ->OnComplete(this, [this] {
                   // Dropped before Complete, so that a StopPlaying or Start that follows from it
                   // finds no finished tween to stop.
                   _tween = nullptr;
                   Complete();
                 });
    _tween->Start();
    if (scene->IsPaused()) _tween->Pause();
  }

  void StopPlaying() override {
    if (TweenUI::Handle tween = std::exchange(_tween, nullptr)) tween->Stop();
  }

  int _soundActionId = -1;
  float _volume = 1;
  TweenUI::Handle _tween;
};

namespace {

const ActionKind<AudioAction> audio("Audio");
const ActionKind<VolumeAction> volume("Volume");

}  // namespace

}  // namespace BookPlayer
