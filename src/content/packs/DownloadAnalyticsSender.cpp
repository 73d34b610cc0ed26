/*
 * Forwards the start and success of downloads, and taps on sub-games, to `AppTrackZolt`, and marks
 * each game in `UserPreferences` as started and then as downloaded, listening only between
 * `OnEnable` and `OnDisable`.
 */
#include "content/packs/DownloadAnalyticsSender.h"

#include "analytics/AppTrackZolt.h"
#include "shell/services/preferences/UserPreferences.h"

namespace Game::Analytics {
namespace {

using namespace Common::ContentPackDownload;

void OnDownloadStarted(const DownloadableGame& game) {
  AppTrackZolt& tracker = AppTrackZolt::Current();
  // The event below takes no arguments, so both names are set on the tracker before it is sent.
  tracker.CurrentGameType = EnumName(game.GamesType());
  tracker.CurrentMiniGameType = EnumName(game.MiniGamesType());
  tracker.SendEventStartDownloadGame();
  UserPreferences::Instance()->SetStartDownloadCurrentGame(tracker.CurrentGameType, true);
}

// Unlike the start, this passes both names as arguments and leaves the tracker's current ones as
// they were.
void OnDownloadSucceeded(const DownloadableGame& game) {
  std::string name(EnumName(game.GamesType())), miniGame(EnumName(game.MiniGamesType()));
  AppTrackZolt::Current().SendEventFinishDownloadedGame(miniGame, name);
  UserPreferences::Instance()->SetIsDownloadCurrentGame(name, true);
}

void OnSubGameTapped(const std::string& subGame, const std::string& object) {
  AppTrackZolt& tracker = AppTrackZolt::Current();
  tracker.CurrentMiniGameType = subGame;
  tracker.NameOfObject = object;
  tracker.SendEventWithTwoParams("indoor_tapon_subgame");
}

}  // namespace

void DownloadAnalyticsSender::OnEnable() {
  // The handlers are free functions, so `this` serves only as the owner by which `OnDisable`
  // removes them.
  Signals::Get<DownloadStartedSignal>().AddListener(this, OnDownloadStarted);
  Signals::Get<DownloadSucceededSignal>().AddListener(this, OnDownloadSucceeded);
  Signals::Get<SendSubGameTapEventSignal>().AddListener(this, OnSubGameTapped);
}

void DownloadAnalyticsSender::OnDisable() {
  Signals::Get<DownloadStartedSignal>().RemoveListenersOf(this);
  Signals::Get<DownloadSucceededSignal>().RemoveListenersOf(this);
  Signals::Get<SendSubGameTapEventSignal>().RemoveListenersOf(this);
}

}  // namespace Game::Analytics
