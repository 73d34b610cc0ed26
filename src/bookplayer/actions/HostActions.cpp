// The actions by which a book reaches the app around it.
#include "bookplayer/Player.h"
#include "bookplayer/actions/touch/Touches.h"
#include "bookplayer/components/Roles.h"
#include "bookplayer/components/drawing/MeshComponent.h"
#include "bookplayer/host/PlayerStoreBinding.h"
#include "bookplayer/model/Node.h"
#include "bookplayer/model/Scene.h"
#include "core/extensions/NDebug.h"
#include "core/storage/DiskUtils.h"
#include "engine/device/Device.h"
#include "engine/render/Graphics.h"
#include "engine/scene/Notify.h"

namespace BookPlayer {

// Hands a text to the message receivers on its node or, without one, on the player.
class SendMessageAction : public BaseAction {
  void Initialize(const Hashtable& data) override {
    BaseAction::Initialize(data);
    _method = data.Get("method", "");
    _argument = data.Get("argument", "");
  }

  void Start() override {
    BaseAction::Start();
    if (!targetNode) NDebug::Log(fmt::format(" *** method:{} argument:{}", _method, _argument));
    if (_method == IMessageReceiver::Method) {
      Notify(Receiver(), "a book's message", &IMessageReceiver::RecieveMessage, _argument);
    }
    Complete();
  }

  Ref<SceneObject> Receiver() const {
    if (!targetNode) return player->Object();
    auto holder = targetNode->meshComponent.As<ITemplateHolder>();
    return holder ? holder->Instance() : targetNode->Object();
  }

  std::string _method, _argument;
};

// Once started, it gives the host its address at every tap on its node.
class OpenURL : public BaseAction {
  void Initialize(const Hashtable& data) override {
    BaseAction::Initialize(data);
    _url = data.Get("url", "");
  }

  void Start() override {
    StopPlaying();
    if (targetNode) _link = targetNode->meshComponent;
    if (_link) _link->AddEvent(PointerEventType::Click, this, &OpenURL::TapEvent);
  }

  void StopPlaying() override {
    if (_link) _link->RemoveEvent(PointerEventType::Click, this, &OpenURL::TapEvent);
    _link = nullptr;
  }

  void TapEvent(const PointerEvent& event) {
    if (!TappedNode(event)) return;
    if (!_url.empty() && player->playerStoreBinding) {
      player->playerStoreBinding->OpenURL(std::string(Trim(_url)));
    }
    InvokeRelations("Start");
    InvokeRelations("Complete");
  }

  std::string _url;
  Ref<MeshComponent> _link;
};

// Gives the host a picture of the screen. For a host that takes none, it never completes.
class ScreenshotAction : public BaseAction {
  void Start() override {
    BaseAction::Start();
    const Ref<PlayerStoreBinding>& host = player->playerStoreBinding;
    if (host && host->onScreenshot && _capture.IsDone()) {
      _capture = scene->StartRoutine(MakeScreenshot(host));
    }
  }

  Task<> MakeScreenshot(Ref<PlayerStoreBinding> host) {
    Path file = Device::CacheFolder() / "screenshot.jpg";
    // A failed write must not pass off an earlier picture as this one.
    std::error_code absent;
    std::filesystem::remove(file, absent);

    co_await EndOfFrame();
    bool written = DiskUtils::WriteBytes(Graphics::CaptureScreen().EncodeJpeg(), file);
    co_await NextFrame();
    _capture = {};
    if (written) host->onScreenshot(file.string());
    Complete();
  }

  Task<> _capture;
};

namespace {

const ActionKind<SendMessageAction> sendMessage("SendMessage");
const ActionKind<OpenURL> url("Url");
const ActionKind<ScreenshotAction> screenshot("TakeScreenShot");

}  // namespace
}  // namespace BookPlayer
