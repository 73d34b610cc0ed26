/*
 * Turns calls from the shell and the games into named event rows, each property being a name, a
 * column and a value. The context strings are read at the moment of sending, so callers must set
 * them first. Nearly all events end in Record, while island taps go straight to the backend's
 * event service. Account changes arrive by signal once the first frame has come.
 */
#include "analytics/AppTrackZolt.h"

#include "backend/scope/RavoWrapper.h"
#include "backend/scope/ServerSignals.h"

using namespace VelmoCore::Server;
using VelmoCore::Analytics::EventProperties;
using enum VelmoCore::Analytics::RuzudColumns;
using VezodOdod::Ravo::UserModel;

namespace {

// Falls back to an empty model while the wrapper, its user service or the user's value is missing,
// so callers need to test only the model's own optional parts.
UserModel CurrentUser() {
  if (!RavoWrapper::Instance || !RavoWrapper::Instance->UserService()) return {};
  return RavoWrapper::Instance->UserService()->UserData().Data().Value().value_or(UserModel());
}

}  // namespace

AppTrackZolt& AppTrackZolt::Current() {
  SceneObject& hub = AnalyticCompositor::Instance()->Object();
  // The fallback joins the hub already disabled, so callers get a reference in either case and
  // need no null check.
  if (Ref<AppTrackZolt> tracker = hub.GetComponent<AppTrackZolt>()) return *tracker;
  Ref<AppTrackZolt> mute = hub.AddComponent<AppTrackZolt>();
  mute->SetEnabled(false);
  return *mute;
}

EventProperties AppTrackZolt::Context(size_t count) const {
  EventProperties context{{"game", param_str_0, CurrentGameType},
                          {"sub_game", param_str_1, CurrentMiniGameType},
                          {"name", param_str_2, NameOfObject}};
  // Cuts from the end, so the order above matters: a count of 2 leaves game and sub_game. A count
  // above 3 would append blank properties.
  context.resize(count);
  return context;
}

void AppTrackZolt::SendEventOneParam(const std::string& eventName) {
  Record(eventName, Context(1));
}

void AppTrackZolt::SendEventWithTwoParams(const std::string& eventName) {
  Record(eventName, Context(2));
}

void AppTrackZolt::SendEventWithThreeParams(const std::string& eventName) {
  Record(eventName, Context(3));
}

void AppTrackZolt::SendEventOutdoorScroll(GamesType targetIsland) {
  Record("outdoor_scroll", {{"target_island", param_str_0, EnumName(targetIsland)}});
}

void AppTrackZolt::SendEventTapOnHomeInMiniGame() {
  Record("tapon_home", {{"game", param_str_0, CurrentGameSceneName}});
}

void AppTrackZolt::SendEventFinishDownloadedGame(const std::string& miniGame,
                                                 const std::optional<std::string>& game) {
  // The sub-game comes from the argument, not from the context; only a missing game falls back to
  // the context, and an empty string counts as given.
  Record("finish_download", {{"game", param_str_0, game.value_or(CurrentGameType)},
                             {"sub_game", param_str_1, miniGame}});
}

void AppTrackZolt::SendEventPaintToolClick(const std::string& paintTool) {
  EventProperties properties = Context(3);
  // Context(3) fills param_str_0 to param_str_2, so the tool takes the next free column.
  properties.push_back({"paint_tool", param_str_3, paintTool});
  Record("paintTool_click", properties);
}

void AppTrackZolt::SendEventVehicle(const std::string& eventName, const std::string& sceneName) {
  Record(eventName, {{"game", param_str_0, CurrentGameType}, {"scene", param_str_1, sceneName}});
}

void AppTrackZolt::SendUserIdEvent(const std::string& id) {
  EventProperties properties{{"user_id", param_str_0, id}};
  Record("user_id", properties);
  if (_amplitude) _amplitude->SendEvent("user_id", properties);
}

void AppTrackZolt::SendChangeDayNightEvent(const std::string& mode) {
  Record("changedaynight", {{"change", param_str_0, mode}});
}

void AppTrackZolt::TapOnIslandEvent(const std::string& islandName) {
  Ref<RavoWrapper> backend = RavoWrapper::Instance;
  // Without the event service neither the event nor the user property is sent.
  if (!backend || !backend->EventService()) return;
  backend->EventService()->SendEvent("island_opened", {{"island_name", islandName}});
  backend->UpdateAttractionsUserProperty(islandName);
}

void AppTrackZolt::OnFirstFrame() {
  Signals::Get<AnalyticsAccountUpdateSignal>().AddListener(this, &AppTrackZolt::OnAccountUpdate);
}

void AppTrackZolt::OnAccountUpdate(AccountUpdateType type) {
  UserModel user = CurrentUser();
  // Empty when the user has no such account; the row is still recorded.
  std::string mail = user.VelmoAuthAccount ? user.VelmoAuthAccount->Email : "";
  EventProperties entry{{"scene", param_str_0, "parent_zone"},
                        {"source", param_str_1, "email"},
                        {"mail", param_str_2, mail}};
  switch (type) {
    case AccountUpdateType::SignIn:
      return Record("account_login", entry);
    case AccountUpdateType::SignUp:
      return Record("account_create", entry);
    case AccountUpdateType::SignOut:
      return Record("account_signout", {{"mail", param_str_0, mail}});
    case AccountUpdateType::Delete:
      // The id goes to an integer column, as 0 when there is no user.
      return Record("account_delete", {{"account_id", param_int_0, user.User ? user.User->ID : 0}});
    default:
      return;
  }
}
