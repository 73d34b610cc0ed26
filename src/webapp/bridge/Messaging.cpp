/*
 * Routes messages between the page and the app. An incoming message is decoded, kept in a slot if
 * its kind is answered later, and raised as an event by Handle. The answering methods take the
 * instance and request id back from that slot through Reply, so that the answer carries the ids of
 * its request. The service's own messages leave through Send, which raises Sent and runs a script
 * in the view. Opening a placement joins both directions: it sends a request, then waits for the
 * events that Handle raises.
 */
#include "webapp/bridge/Messaging.h"

#include "engine/device/Clipboard.h"
#include "engine/device/Device.h"

namespace webapp {
namespace {

// The kinds whose last request is kept for a later answer.
bool IsAnsweredLater(const std::string& name) {
  // A strict Reply throws for a slot that is not filled, so a kind with a strict answer has to be
  // listed here: without "rotateScreen", RotationComplete could not find its request.
  static const std::set<std::string> Kinds = {"getData",
                                              "close",
                                              "storageGet",
                                              "checkInstalledApps",
                                              "openSubView",
                                              "rotateScreen",
                                              "providePromoGames",
                                              "isRewardedVideoReady",
                                              "isRewardedInterstitialReady",
                                              "openMediatorAd",
                                              "createStripe",
                                              "createStickers"};
  return Kinds.contains(name);
}

// One placement that waits for the page.
struct Opening : Owner {
  std::string name;
  Callback<> openCallback;
  CompletionSource<bool> result;
  // The page answers in its own time, by the wall clock; an app whose time is driven keeps to
  // that clock until it has.
  BackgroundWork awaited;

  // The one way to end the wait, shared by the close, the cancel and the token; the first argument
  // serves the log alone.
  void Complete(const char* how, bool value) {
    Log::Info("[Lumo] Placement {} {}", name, how);
    result.SetResult(value);
  }
};

// The menu comes as its number or its name, alone or as the first member of the payload.
WebMessagingService::MoreAppsMenuType ReadMoreAppsMenuType(const Json& payload) {
  using enum WebMessagingService::MoreAppsMenuType;
  const Json& value =
      payload.IsMap() && !payload.Members().empty() ? payload.Members().front().second : payload;
  // The value is tested before it is converted to the enum, so a number such as 2 falls through to
  // the throw instead of becoming an unnamed menu. Names are compared exactly: "ads" is refused.
  if (value.IsNumber() && (value.AsInt() == 0 || value.AsInt() == 1)) {
    return value.AsInt() == 0 ? Ads : Auth;
  }
  if (value.IsText() && (value.AsText() == "Ads" || value.AsText() == "0")) return Ads;
  if (value.IsText() && (value.AsText() == "Auth" || value.AsText() == "1")) return Auth;
  throw DecodeError("moreAppsMenu needs Ads or Auth");
}

}  // namespace

// SvCLose leaves the slot in place, so the id stays known after its answer, until the next
// "openSubView" replaces it.
std::string WebMessagingService::LastOpenSubViewReqId() const {
  auto slot = _slots.find("openSubView");
  return slot == _slots.end() ? std::string() : slot->second.reqId;
}

void WebMessagingService::WebViewOnMessageReceived(const IWebView::Message& message) {
  // Passed over before decoding, so that this path does not end as a parse error in the log.
  if (message.path == "loaded") return;
  std::optional<WebViewMessage> decoded = GetMessageData(message.rawMessage);
  if (!decoded) return;
  // A session token is never written down.
  bool secret = decoded->eventName == "applyVJWT";
  Log::Info("lumo message: {} | {}", decoded->eventName,
            secret || decoded->payload.IsNull() ? "" : decoded->payload.Dump(2));
  // A payload of the wrong shape, or a listener that throws, ends in the log here, and the next
  // message is handled as usual. What Handle did before the throw stays done, such as the stored
  // slot.
  try {
    Handle(*decoded);
  } catch (const std::exception& error) {
    Log::Error("[Lumo] Message '{}' not handled: {}", decoded->eventName, error.what());
  }
}

// Message names are matched exactly, unlike the field names inside a payload. A name without a
// branch raises nothing and is no error.
void WebMessagingService::Handle(const WebViewMessage& message) {
  const std::string& name = message.eventName;
  const Json& payload = message.payload;
  // Stored before the event is raised, because a listener may answer at once and Reply needs the
  // slot by then. A second request of a kind replaces the first, so a later answer carries the ids
  // of the newest.
  if (IsAnsweredLater(name)) _slots[name] = message;

  if (name == "getData") {
    GetData();
    // Set after the listeners have run, so a waiting DeepLinkData is not released ahead of the
    // answer that they may send.
    _firstDataRequestDone = true;
  } else if (name == "ready") {
    // Counted before the listeners run; OpenPageByPlacementAsync compares this count with an
    // earlier one to learn that it may ask again.
    ++_readies;
    Ready();
  } else if (name == "openBrowser") {
    // The literal id "empty" is accepted for whatever is open; another id must be that of the
    // latest placement, so a late message about a replaced one is ignored.
    if (message.reqId == "empty" || message.reqId == _placementGuid) OpenBrowser();
  } else if (name == "cancelBrowser") {
    if (message.reqId == "empty") CancelBrowser();
    if (message.reqId == _placementGuid) {
      // Forgotten before the event is raised, so a repeat of the same cancel no longer matches. A
      // cancel with the id "empty" leaves the id in place.
      _placementGuid.clear();
      CancelBrowser();
    }
  } else if (name == "close") {
    // The reply is built now and carries its own copy of the ids, so a newer "close" cannot change
    // whom it answers. The task is not awaited: the listeners of Close run without waiting for the
    // page.
    SendCloseAsync(Reply("close", "close", false));
    Close();
  } else if (name == "refreshAccountData") {
    RefreshAccountData();
  } else if (name == "openLink") {
    OpenLink(GetFirstValue(payload));
  } else if (name == "openStore") {
    OpenStore(GetFirstValue(payload));
  } else if (name == "playSound") {
    PlaySound(GetFirstValue(payload));
  } else if (name == "mixpanelEvent") {
    MixpanelEvent(GetFirstValue(payload));
  } else if (name == "applyVJWT") {
    std::string token = GetFirstValue(payload);
    // A token equal to the last one raises nothing, so listeners hear of changes only. The cache
    // starts empty, so an empty first token is passed over too.
    if (token == _cachedVJWT) return;
    _cachedVJWT = token;
    ApplyVJWT(token);
  } else if (name == "storageGet") {
    StorageGet(GetFirstValue(payload));
  } else if (name == "storageSet") {
    if (!payload.IsMap()) throw DecodeError("storageSet needs a key and a value");
    auto text = [](const Json& value) { return value.IsNull() ? std::string() : value.AsText(); };
    StorageSet(text(Field(payload, "key")), text(Field(payload, "value")));
  } else if (name == "shareText") {
    // Read only for whoever shares.
    if (ShareText.HasListeners()) ShareText(GetFirstIntegers(payload));
  } else if (name == "openSubView") {
    CreateSubWebView(GetFirstValue(payload));
  } else if (name == "closeSubView") {
    CloseSubView();
  } else if (name == "rotateScreen") {
    RotateScreen(GetFirstFlag(payload));
  } else if (name == "checkInstalledApps") {
    UrlSchemesToCheck(GetFirstTexts(payload));
  } else if (name == "providePromoGames") {
    PromoGamesRequested();
  } else if (name == "showSticker" || name == "hideSticker") {
    // One event serves both names: "hideSticker" with ["a"] raises it with false and the list
    // {"a"}.
    ShowSticker(name == "showSticker", GetFirstTexts(payload));
  } else if (name == "isRewardedVideoReady") {
    CheckIsRewardedVideoReady();
  } else if (name == "isRewardedInterstitialReady") {
    CheckIsRewardedInterstitialReady();
  } else if (name == "openMediatorAd" || name == "openNetworkAd") {
    OpenMediatorAd(GetFirstValue(payload));
  } else if (name == "enableAllAds") {
    EnableAllAds(GetFirstFlag(payload));
  } else if (name == "hideBanner") {
    HideBanner(GetFirstFlag(payload));
  } else if (name == "blockBanner") {
    BlockBanner(GetFirstFlag(payload));
  } else if (name == "logout") {
    LogOut();
  } else if (name == "deleteAccount") {
    DeleteAccount();
  } else if (name == "removeDevice") {
    RemoveDevice(GetFirstValue(payload));
  } else if (name == "contactUs") {
    ContactUS();
  } else if (name == "openMyGames") {
    OpenMyGames();
  } else if (name == "changeLanguage") {
    ChangeLanguage(GetFirstValue(payload));
  } else if (name == "createStripe") {
    if (!payload.IsMap()) throw DecodeError("createStripe needs its settings");
    CreateStripe(payload);
  } else if (name == "showStripe" || name == "hideStripe") {
    ShowStripe(name == "showStripe");
  } else if (name == "eventToStripe") {
    // Listeners hear one message twice: {"a":1} comes first as {"payload":{"a":1}}, then as it is.
    EventToStripe(Json(Json::Map{{"payload", payload}}));
    EventToStripe(payload);
  } else if (name == "createStickers") {
    if (!payload.IsMap()) throw DecodeError("createStickers needs its stickers");
    CreateSticker(payload);
  } else if (name == "closeStoreOverlay") {
    CloseStoreOverlay();
  } else if (name == "openStoreOverlay") {
    if (!payload.IsMap()) throw DecodeError("openStoreOverlay needs a key and a value");
    auto text = [](const Json& value) { return value.IsNull() ? std::string() : value.AsText(); };
    // A missing member or one of another kind counts as false; the kind is tested before the value
    // is read.
    const Json& plashka = Field(payload, "withPlashka");
    OpenStoreOverlay(text(Field(payload, "key")), text(Field(payload, "value")),
                     plashka.IsBool() && plashka.AsBool());
  } else if (name == "moreAppsMenu") {
    MoreAppsMenu(ReadMoreAppsMenuType(payload));
  } else if (name == "copyToClipboard") {
    Clipboard::SetText(GetFirstValue(payload));
  }
}

Task<IWebView::ScriptResult> WebMessagingService::Send(WebViewMessage message) {
  // Raised before the message is moved away on the next line, and before the view is looked at, so
  // listeners hear of a message even when there is no view.
  Sent(message);
  return SendMessageToWebViewAsync(_view, std::move(message));
}

Task<IWebView::ScriptResult> WebMessagingService::SendMessageToWebViewAsync(
    IWebView* view, WebViewMessage message) {
  // Without a view the result is a failure, not a throw, so callers that wait for a page to run
  // the script can tell.
  if (!view) co_return IWebView::ScriptResult{false, "There is no view"};
  Log::Info("[WebViewHelper] Start sending message to view: key='{}'", message.eventName);
  // The message is a by-value parameter and so lives in the coroutine; its name is still needed
  // for the log after this wait.
  IWebView::ScriptResult result = co_await view->Evaluate(ScriptFor(message));
  Log::Info("[WebViewHelper] Sent message to view: key='{}'", message.eventName);
  co_return result;
}

// Builds an answer and leaves the slot alone; erasing is up to the caller. A "getData" with
// instance "a" and id "7" gives a "data" with the same two. Without a request, a strict answer
// throws, and another goes out with both ids empty.
WebViewMessage WebMessagingService::Reply(const std::string& slot, std::string eventName,
                                          bool strict, Json payload) const {
  auto request = _slots.find(slot);
  if (request == _slots.end()) {
    if (strict) throw std::logic_error(fmt::format("'{}' answers no request", eventName));
    return {std::move(eventName), "", "", std::move(payload)};
  }
  return {std::move(eventName), request->second.instance, request->second.reqId,
          std::move(payload)};
}

void WebMessagingService::SendData(Json data) {
  Send(Reply("getData", "data", false, std::move(data)));
  // Erased once the reply has taken its ids, so a further call without a new "getData" goes out
  // with empty ids.
  _slots.erase("getData");
}

Task<> WebMessagingService::CloseAsync() { return SendCloseAsync(Reply("close", "close", false)); }

Task<> WebMessagingService::SendCloseAsync(WebViewMessage reply) {
  // Sent as a copy, because the ids are compared after the wait. If "close" 1 is being answered
  // when "close" 2 arrives, the slot holds 2 and must stay for its own answer. A script that
  // failed leaves the slot too, so CloseAsync can answer again.
  IWebView::ScriptResult result = co_await Send(reply);
  auto slot = _slots.find("close");
  if (result.ok && slot != _slots.end() && slot->second.reqId == reply.reqId &&
      slot->second.instance == reply.instance) {
    _slots.erase(slot);
  }
}

void WebMessagingService::AppFocus() { Send({"appFocus", Lumo, "", {}}); }

void WebMessagingService::SvCLose() {
  // It answers the last "openSubView", and only its id.
  Send({"svClose", Lumo, Reply("openSubView", "svClose", true).reqId, {}});
}

void WebMessagingService::RotationComplete() {
  Send(Reply("rotateScreen", "rotationComplete", true));
}

void WebMessagingService::InstalledApps(const Json::Map& installed) {
  Send(Reply("checkInstalledApps", "installedApps", true, Json(installed)));
}

void WebMessagingService::StorageReturn(const std::string& value) {
  Send(Reply("storageGet", "storageReturn", true, Json::Map{{"value", value}}));
}

// Not strict: before any "createStripe" it still goes out, with empty ids.
void WebMessagingService::SendStripeIsReady() { Send(Reply("createStripe", "stripeReady", false)); }

void WebMessagingService::SendStripeMessageToLumo(Json data) {
  Send({"eventFromStripe", Lumo, "", std::move(data)});
}

void WebMessagingService::SendStickerIsReady(const std::string& id) {
  Send(Reply("createStickers", "stickerReady", true, Json::Map{{"id", id}}));
}

void WebMessagingService::SendStickerMessageToLumo(Json data, const std::string& id) {
  // Checked before Set, so that an id of the event's own is not mistaken for the sticker's or
  // lost.
  if (data.Find("id")) throw std::logic_error("The sticker's event has an id already");
  data.Set("id", id);
  Send({"eventFromSticker", Lumo, "", std::move(data)});
}

// Carries the id of the latest placement, which is empty before the first one and after a cancel
// by that id.
Task<> WebMessagingService::Open() { co_await Send({"open", Lumo, _placementGuid, {}}); }

// Sends a request under a fresh id and waits until a handler sets the result. The parameters are
// taken by value because the coroutine runs on after the caller's arguments may be gone.
Task<bool> WebMessagingService::OpenPageByPlacementAsync(std::string placement,
                                                         CancellationToken token,
                                                         std::optional<std::string> contentId,
                                                         Callback<> openCallback) {
  Log::Info("[Lumo] Start open placement : {}", placement);
  // Set before anything is sent, since Handle compares the ids in the page's answers with it.
  _placementGuid = Device::NewGuid();
  WebViewMessage request{"openPageByPlacement", Lumo, _placementGuid,
                         Json::Map{{"placement", placement},
                                   {"contentId", contentId ? Json(*contentId) : Json(nullptr)}}};

  // The handlers below capture a bare pointer, so this local is what keeps the object alive across
  // the waits.
  auto opening = std::make_shared<Opening>();
  opening->name = placement;
  opening->openCallback = openCallback;
  Opening* self = opening.get();
  // The handlers are added before the first send, so an answer that comes while the script still
  // runs is not missed.
  OpenBrowser.Add(self, [self] {
    Log::Info("[Lumo] Placement {} opened", self->name);
    self->openCallback();
  });
  // These events carry no id. Handle has already checked the id of a cancel, while a close counts
  // whatever its id.
  Close.Add(self, [self] { self->Complete("closed", true); });
  CancelBrowser.Add(self, [self] { self->Complete("cancelled", false); });
  token.OnCancel({self, [self] { self->Complete("token cancelled", false); }});

  // A copy of its own, because a cancel may clear the member, or another opening replace it,
  // before the erase at the end.
  std::string reqId = _placementGuid;
  _openings.insert(reqId);
  // A page whose script has not run yet fails the request and would never answer it, so it is
  // asked again once it says that it is ready, for as long as the placement waits: once it has
  // ended, what the page says of it no longer counts.
  while (!opening->result.IsDone()) {
    // Taken before the send, so that a "ready" arriving during it counts: with 0 here and 1 by the
    // time the script fails, the second wait ends at once. Read after the send, that "ready" would
    // be missed and the wait could go on.
    int readies = _readies;
    Task<IWebView::ScriptResult> sent = Send(request);
    // Waits for either one, so a script that is slow to finish cannot hold up a placement that has
    // ended.
    co_await Until([&] { return sent.IsDone() || opening->result.IsDone(); });
    // The result is tested first: awaiting the script of an ended placement could still block. A
    // script that ran ends the loop, and the page's answer is awaited below.
    if (opening->result.IsDone() || (co_await sent).ok) break;
    co_await Until([&] { return _readies != readies || opening->result.IsDone(); });
  }
  bool result = co_await opening->result.GetTask();
  _openings.erase(reqId);
  Log::Info("[Lumo] Placement {} finished with result: {}", placement, result ? "True" : "False");
  co_return result;
}

// Looks once a frame until the first "getData" has been handled. The flag is not reset, so later
// links go out without that wait.
Task<> WebMessagingService::DeepLinkData(std::string data) {
  while (!_firstDataRequestDone) co_await NextFrame();
  co_await Send({"deepLink", Lumo, "", Json::Map{{"value", std::move(data)}}});
}

// No games still make an answer, with an empty list under "value".
void WebMessagingService::ProvidePromoGames(const std::vector<PromoGamesData>& games) {
  Json::List list;
  for (const PromoGamesData& game : games) {
    list.push_back(Json::Map{{"Image", game.Image},
                             {"UrlScheme", game.UrlScheme},
                             {"AppStoreUrl", game.AppStoreUrl},
                             {"AppIdentifier", game.AppIdentifier},
                             {"Installed", game.Installed}});
  }
  Send(Reply("providePromoGames", "promoGames", true, Json::Map{{"value", std::move(list)}}));
}

Task<> WebMessagingService::RewardedVideoComplete() {
  // Both completions answer from the "openMediatorAd" slot, which stays filled, so they carry the
  // ids of its latest request.
  co_await Send(Reply("openMediatorAd", "rewardedVideoComplete", false));
}

Task<> WebMessagingService::RewardedInterstitialComplete() {
  co_await Send(Reply("openMediatorAd", "rewardedInterstitialComplete", false));
}

Task<> WebMessagingService::SendRewardedVideoReady(bool isReady) {
  // Each readiness question has its own slot, so the video and the interstitial can be asked about
  // at the same time without mixing up ids.
  co_await Send(
      Reply("isRewardedVideoReady", "rewardedVideoIsReady", false, Json::Map{{"ready", isReady}}));
}

Task<> WebMessagingService::SendRewardedInterstitialReady(bool isReady) {
  co_await Send(Reply("isRewardedInterstitialReady", "rewardedInterstitialIsReady", false,
                      Json::Map{{"ready", isReady}}));
}

Task<> WebMessagingService::SendAdsAnalytics(Json data) {
  co_await Send({"eventMediatorAd", Lumo, "", std::move(data)});
}

// This and the three below send empty ids: no slot is kept for the requests to log out, delete the
// account or remove a device.
Task<> WebMessagingService::LogoutComplete() { co_await Send({"logoutComplete", "", "", {}}); }

Task<> WebMessagingService::DeleteAccountComplete() {
  co_await Send({"deleteAccountComplete", "", "", {}});
}

Task<> WebMessagingService::RemoveDeviceComplete() {
  co_await Send({"removeDeviceComplete", "", "", {}});
}

Task<> WebMessagingService::ShowDeviceLimitPopUp() {
  co_await Send({"showDeviceLimitPopup", "", "", {}});
}

}  // namespace webapp
