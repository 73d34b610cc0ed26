#pragma once

#include <optional>
#include <string>

#include "analytics/GamesType.h"
#include "analytics/local/AppTrack.h"

namespace VelmoCore::Server {
enum class AccountUpdateType;
}

// The events of the shell and the games. Set the context, then send:
//
//   AppTrackZolt& tracker = AppTrackZolt::Current();
//   tracker.CurrentMiniGameType = EnumName(MiniGamesType::FarmWild);
//   tracker.SendEventWithTwoParams("indoor_tapon_subgame");
class AppTrackZolt : public VelmoCore::Analytics::AppTrack {
 public:
  // The hub's tracker. A scene that is played alone gets one that records nothing.
  static AppTrackZolt& Current();

  // The context, which lasts across scenes. The first is the name of a `GamesType`.
  std::string CurrentGameType = "MainMenu";
  std::string CurrentMiniGameType = "MainMenu";
  // For the home event only.
  std::string CurrentGameSceneName = "MainMenu";
  std::string NameOfObject;

  // With the game; with the sub-game too; with the object too.
  void SendEventOneParam(const std::string& eventName);
  void SendEventWithTwoParams(const std::string& eventName);
  void SendEventWithThreeParams(const std::string& eventName);
  // The leading blank is part of this event's name.
  static constexpr const char* TapOnMiniGameEvent = " indoor_taponminigame";

  void SendEventOutdoorScroll(GamesType targetIsland);
  void SendEventOutdoorTapOnGame() { SendEventOneParam("outdoor_tapon_game"); }
  void SendEventInDoorScroll() { SendEventOneParam("indoor_scroll"); }
  void SendEventOnTapSettingButton() { Record("tap_on_settings_button"); }
  void SendEventTapOnHomeInMiniGame();
  void SendEventStartDownloadGame() { SendEventWithTwoParams("start_download"); }
  void SendEventFinishDownloadedGame(const std::string& miniGame,
                                     const std::optional<std::string>& game = {});
  void SendEventPaintToolClick(const std::string& paintTool);
  void SendEventVehicle(const std::string& eventName, const std::string& sceneName);
  void SendUserIdEvent(const std::string& id);
  void SendChangeDayNightEvent(const std::string& mode);
  // Goes to the backend, and makes no row.
  void TapOnIslandEvent(const std::string& islandName);

 private:
  void OnFirstFrame() override;
  void OnAccountUpdate(VelmoCore::Server::AccountUpdateType type);
  // The first so many of game, sub-game and object.
  VelmoCore::Analytics::EventProperties Context(size_t count) const;

  ENGINE_COMPONENT(AppTrackZolt, VelmoCore::Analytics::AppTrack,
                   Operations(SendEventOneParam, SendEventWithTwoParams, SendEventWithThreeParams,
                              SendEventOutdoorScroll, SendEventOutdoorTapOnGame,
                              SendEventInDoorScroll, SendEventOnTapSettingButton,
                              SendEventTapOnHomeInMiniGame, SendEventStartDownloadGame));
};
