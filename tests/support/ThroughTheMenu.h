#pragma once

#include <regex>

#include "support/Journey.h"

// Base of journeys that start the whole app and reach a game as a child does. A platform is named
// without its prefix:
//
//   StartAtMenu();
//   Open("Sizes", "SizesMenu");
class ThroughTheMenu : public Journey {
 public:
  // What the built packs give the ring and the park, in their order, as each game's pack declares
  // it: the platforms from right to left ("Boats" for Platform.Boats), and the rides ("Puzzles" for
  // the PuzzlesRide).
  static std::vector<std::string> RingPlatforms();
  static std::vector<std::string> ParkRides();

 protected:
  // Launches the app, and returns when the ring has come to rest.
  void StartAtMenu(std::vector<std::string> options = {});
  // Waits for the menu to be there and to take touches again.
  void AwaitMenu();

  std::string CentredPlatform();
  // The first group of `pattern` in the path of the object whose box is centred across the box of
  // `around`, within `tolerance` pixels; empty for none.
  std::string CentredAcross(const std::regex& pattern, const std::string& around, float tolerance);
  // By drags, so that nothing is downloaded or opened on the way; the shorter way round for one in
  // sight.
  void TurnTo(const std::string& platform);
  // Drags the ring one place to the right, which brings the platform on the left to the middle, or
  // to the left.
  void TurnOnePlace(bool leftwards = false);

  // Turns to it, and downloads its pack unless that is there.
  void Download(const std::string& platform);
  // The same, then taps it and waits until `scene` takes touches.
  void Open(const std::string& platform, const std::string& scene);
  void GoHome();
  // Answers the parental gate's sum as a parent would.
  void PassTheGate();

  // The target of its "Download", "Progress" or "Play".
  static std::string Badge(const std::string& platform, const std::string& state);

  // Drags the piece onto the middle of the target, as a finger does, and lets it settle.
  void DragTo(const std::string& piece, const std::string& target);
  // The paths of what can be dragged now right under these containers of a game.
  std::vector<std::string> Waiting(std::initializer_list<std::string_view> containers);
  static std::string NameOf(const std::string& path) { return path.substr(path.rfind('/') + 1); }
};
