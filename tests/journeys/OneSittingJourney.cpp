#include <algorithm>
#include <functional>
#include <map>
#include <regex>
#include <set>

#include "support/ThroughTheMenu.h"

using testing::IsEmpty;

namespace {

// A child who plays everything in one sitting: from the ring every platform opens its game, the
// game is played to an end (or through each of its places), and Home brings the child back to the
// ring at the same platform. A second round goes the other way.
class OneSittingJourney : public ThroughTheMenu {
 protected:
  struct Visit {
    std::string platform;
    // Empty for a game that this journey does not know: it is opened, and left by its home button.
    std::string scene;
    void (OneSittingJourney::*play)();
  };

  // What the graphics device holds, the ring's objects and what the app's code holds through
  // `new`, after a round, are what the test means by memory left behind; they come back the same
  // from round to round, within a few hundred kilobytes. The heap as a whole does not: the software
  // rasteriser keeps the storage of textures that were let go of for as long as a frame that it has
  // not reused yet names them, some 10 to 50 MB, more under load, and its own caches grow as it
  // meets new states. The resident size adds pages of packs read in place, and memory that the
  // allocator keeps for later.
  static constexpr double MostOwnHeapGrowthMb = 2;
  static constexpr double MostDeviceGrowthMb = 1;
  // Long enough for a tune or a loop left behind by the game to show as started.
  static constexpr const char* Listen = "wait 3";

  void PlayThrough(const Visit& visit) {
    SCOPED_TRACE(visit.platform);
    try {
      if (visit.scene.empty()) {
        Download(visit.platform);
        Play({"tap Platform." + visit.platform, "wait 1"});
        ASSERT_TRUE(Soon([&] { return SceneName() != "Menu"; }, 10)) << "it did not open";
        Play({"until gone LoadingScreen", "wait 1", "tap Home"});
      } else {
        Open(visit.platform, visit.scene);
        (this->*visit.play)();
      }
      AwaitMenu();
    } catch (const std::exception& failure) {
      // Where the child was stuck tells more than the command that waited in vain.
      ADD_FAILURE() << visit.platform << ", in " << SceneName() << ": " << failure.what();
      throw;
    }
    EXPECT_EQ(SceneName(), "Menu");
    EXPECT_EQ(CentredPlatform(), visit.platform);
    // What the ring itself plays on the way back is fine; nothing of the game may go on, neither
    // started anew nor still sounding.
    TakeOutputs("sound_keys");
    Do(Listen);
    std::vector<std::string> heard = TakeOutputs("sound_keys");
    std::ranges::copy(Playing(), std::back_inserter(heard));
    for (const std::string& sound : heard) EXPECT_TRUE(IsTheRings(sound)) << sound;
    EXPECT_THAT(TakeOutputs("errors"), IsEmpty());
  }

  static bool IsTheRings(const std::string& sound) {
    std::string pack = sound.substr(0, sound.find('/'));
    return pack == "menu" || pack == "common" || pack == "start";
  }

  Json Memory() {
    Json stats = Do("stats 0.5");
    ++_rounds;
    for (const char* key : {"rss_mb", "rss_anon_mb", "rss_file_mb", "heap_mb", "least_heap_mb",
                            "own_heap_mb", "device_mb"}) {
      RecordProperty(fmt::format("{}_after_round_{}", key, _rounds), stats[key].Dump());
    }
    return stats;
  }
  int _rounds = 0;

  void Tile(const std::string& tile, const std::string& scene) {
    Play({"wait 1", "tap Tile." + tile, "until scene " + scene, "until gone LoadingScreen"});
  }
  // A game of the drag puzzles ends with its party and the way to play again.
  void ToTheFinaleAndHome(const std::string& menu) {
    Play({"until visible Restart", "wait 0.5", "tap Home", "until scene " + menu,
          "until gone LoadingScreen", "wait 1", "tap Home"});
  }

  void Puzzles() {
    Tile("Robot", "Puzzles");
    for (const char* piece : {"Legs", "Body", "LeftArm", "RightArm", "Head"}) {
      DragTo(piece, fmt::format("{}Shadow", piece));
    }
    Play({"until visible Apply", "wait 0.5", "tap Apply", "until visible Next", "wait 0.5",
          "tap Next"});
    ToTheFinaleAndHome("PuzzlesMenu");
  }

  void Sizes() {
    Tile("Shelf", "Sizes");
    Do("wait 1");
    for (const char* set : {"Bear", "Ball", "Duck"}) {
      for (int size = 1; size <= 3; ++size) {
        DragTo(fmt::format("{}{}", set, size), fmt::format("{}{}Shadow", set, size));
      }
    }
    ToTheFinaleAndHome("SizesMenu");
  }

  void Lullaby() {
    Tile("Panda", "Lullaby");
    Do("wait 11");
    Vec2 bed = RectOf("Bed/Frame").Center();
    Do(fmt::format("drag {0:.0f},{1:.0f} {0:.0f},{2:.0f} 0.4", bed.x, bed.y - 60, bed.y + 60));
    Do("tap Lamp");
    Do(fmt::format("drag {0:.0f},{1:.0f} {0:.0f},{2:.0f} 0.4", bed.x, bed.y + 20, bed.y - 180));
    Play({"wait 2", "until visible Closed", "until visible Sheep1", "wait 2", "tap Sheep1",
          "wait 0.5", "tap Home", "until scene LullabyMenu", "until gone LoadingScreen", "wait 1",
          "tap Home"});
  }

  void Categories() {
    Tile("Kitchen", "Categories");
    const std::set<std::string> vegetables{"Carrot", "Broccoli", "Tomato", "Eggplant"};
    for (int thing = 0; thing < 8; ++thing) {
      Do("wait 0.7");
      std::vector<std::string> shown = Waiting({"Things"});
      ASSERT_EQ(shown.size(), 1u) << "thing " << thing;
      DragTo(shown.front(),
             vegetables.contains(NameOf(shown.front())) ? "Pot/Picture" : "Bowl/Picture");
    }
    ToTheFinaleAndHome("CategoriesMenu");
  }

  void Animals() {
    Tile("Farm", "Animals");
    Do("wait 3");
    for (int round = 0; round < 3; ++round) {
      std::vector<std::string> waiting = Waiting({"Up", "Middle", "Down"});
      ASSERT_EQ(waiting.size(), 3u) << "round " << round;
      for (const std::string& animal : waiting) DragTo(animal, NameOf(animal) + "Home");
      Do("wait 0.6");
    }
    ToTheFinaleAndHome("AnimalsMenu");
  }

  void Dressing() {
    Play({"until visible Choose.Cat", "wait 0.5", "tap Choose.Cat",
          "until visible Hats/Clothes/Santa", "until gone LoadingScreen", "wait 1"});
    Rect head = RectOf("Cat/Body/Head");
    Play({fmt::format("drag Hats/Clothes/Santa {:.0f},{:.0f} 1", head.Center().x,
                      head.y + head.height * 0.12f),
          "wait 0.6", "tap Costumes/Clothes/Wizard", "wait 1", "tap Photo", "wait 0.6",
          "tap 60,700", "wait 0.4", "tap Home"});
  }

  // Each of the hall's doors in turn: into the room, once it is there, and back to the hall, which
  // brings the hero back into view.
  void Spellnook() {
    Do("wait 8");
    // A door counts as in view once its sign is wholly on the screen: the glow that runs round a
    // door can show a sliver of it at the screen's edge while the door itself is still beyond it,
    // and a tap there falls on the room.
    auto inView = [this](const std::string& door) {
      const std::string sign = door + "/Sign";
      if (!Sees(sign)) return false;
      Rect rect = RectOf(sign);
      return rect.x > 0 && rect.x + rect.width < RectOf("Room").width;
    };
    // Left of the hero, then right of it.
    for (auto [door, arrow] :
         std::vector<std::pair<std::string, std::string>>{{"Door.Potions", "ScrollLeft"},
                                                          {"Door.Crystals", "ScrollLeft"},
                                                          {"Door.Dressing", "ScrollRight"},
                                                          {"Door.MagicWands", "ScrollRight"},
                                                          {"Door.FlightOnBroom", "ScrollRight"}}) {
      SCOPED_TRACE(door);
      for (int step = 0; step < 12 && !inView(door); ++step) Play({"tap " + arrow, "wait 1.5"});
      // Under load the room takes longer to be made than the child waits for it, and the back
      // key in the hall leaves the game.
      const std::string room = "/" + door.substr(door.find('.') + 1) + "(Clone)/HomeButton/Home";
      Play({"tap " + door + "/Sign", "until visible " + room, "wait 1.5", "back",
            "until visible Room", "wait 1.5"});
    }
    Do("tap Home");
  }

  void Cooking() {
    for (const char* room : {"SoupRoom", "IceCreamRoom", "BarRoom"}) {
      Play({std::string("tap Menu/") + room, "wait 1.5"});
      if (room == std::string("BarRoom")) {
        for (const char* fruit : {"Strawberry", "Banana", "Kiwi"}) {
          Play({std::string("drag Bar/") + fruit + " Blender/Jar 0.4", "wait 1"});
        }
        Play({"tap Blender/Button", "wait 5"});
      }
      Play({"tap Buttons/Safe/Back", "wait 1.5"});
    }
    Do("tap HomeButton/Home");
  }

  // The boat's picture, painted number by number.
  void ColoringByCode() {
    Play({"until visible Tile3", "wait 1", "tap Tile3", "until visible Paint1/Number", "wait 1"});
    Json look = Do("look");
    std::vector<std::pair<std::string, std::string>> paints;
    std::vector<std::pair<std::string, Rect>> zones;
    for (const Json& object : look["objects"].Items()) {
      std::string path = object["path"].AsText();
      std::string text = object["text"].IsNull() ? "" : object["text"].AsText();
      if (path.ends_with("/Number")) paints.emplace_back(text, path.substr(0, path.rfind('/')));
      if (path.find("/Picture/") != std::string::npos && path.ends_with("/Label")) {
        zones.emplace_back(text, FromJson<Rect>(object["rect"]));
      }
    }
    for (const auto& [value, paint] : paints) {
      Play({"tap " + paint, "wait 0.3"});
      for (const auto& [number, place] : zones) {
        if (number != value) continue;
        Play({fmt::format("tap {:.0f},{:.0f}", place.Center().x, place.Center().y), "wait 0.6"});
      }
    }
    Play({"until visible Finished/Next", "wait 0.5", "tap Finished/Menu", "until visible Tile3",
          "until gone LoadingScreen", "wait 1", "tap Home"});
  }

  void Coloring() {
    Play({"wait 0.8", "tap Animals", "wait 1.7", "tap Cat", "until scene PaintPicture",
          "until gone LoadingScreen", "wait 0.5", "tap spring", "wait 0.4",
          "drag 510,300 710,380 0.5", "wait 0.3", "tap Home", "until scene ColoringMenu",
          "until gone LoadingScreen", "wait 0.5", "tap Home"});
  }

  // A plane from the yard through the garage into the sky, and home from there.
  void Planes() {
    Play({"wait 1", "tap City", "wait 1.5", "tap Biplane/Item",
          "until scene PaintingGarageIndoorPlanes", "until gone LoadingScreen", "wait 0.5"});
    for (int press = 0; press < 6 && !Sees("RaceButton"); ++press) {
      Play({"tap Ui/Right", "wait 1.5"});
    }
    Play({"tap Ui/Race/RaceButton", "until scene Planes", "wait 2", "tap 640,300", "wait 2",
          "tap 640,300", "wait 6", "tap Home"});
  }

  // A race in the spooky town to its photo, then home from the garage.
  void Cars() {
    Play({"wait 2", "tap RacerTile", "until scene Garage_Standart", "wait 4", "tap Map",
          "until scene Map", "wait 3", "tap SpookyTown", "until scene City_Halloween",
          "until visible Safe/Start/Button", "tap Safe/Start/Button", "touch 0 down 1200,400",
          "until visible Photo/Frame/Picture", "touch 0 up 1200,400", "until scene Garage_Standart",
          "wait 3", "tap Home"});
  }

  // A boat through the garage and the chart to the pirates' port; the finish opens the garage.
  void Boats() {
    Play({"wait 1", "tap Superhero", "until scene GarageBoats", "until gone LoadingScreen",
          "wait 1"});
    for (int press = 0; press < 6 && !Sees("Ui/Race/RaceButton"); ++press) {
      Play({"tap Ui/Right", "wait 1.5"});
    }
    Play({"tap Ui/Race/RaceButton", "until scene Map", "until gone LoadingScreen", "wait 1",
          "tap Routes/PortPirate", "until scene Boats", "until gone LoadingScreen", "wait 4",
          "tap Ui/Start/Button", "wait 1"});
    // Pushing the sea ahead, a finger at a time, as a child does, until the finish sends the boat
    // back to its garage.
    for (int push = 0; push < 16 && SceneName() == "Boats"; ++push) {
      Play({"touch 0 down 1200,400", "wait 12", "touch 0 up 1200,400", "wait 0.5"});
    }
    Play({"until scene GarageBoats", "until gone LoadingScreen", "wait 1", "tap Home"});
  }

  void Shapes() {
    Play({"wait 1", "tap Colors", "until scene Game_Shapes_MainGame", "wait 3.5"});
    auto pieces = [this](std::string_view kind) {
      std::vector<Vec2> centres;
      Json look = Do("look");
      for (const Json& object : look["objects"].Items()) {
        if (object["path"].AsText().find(kind) != std::string::npos) {
          centres.push_back(FromJson<Rect>(object["rect"]).Center());
        }
      }
      return centres;
    };
    for (int fitted = 0; fitted < 4 && !Sees("MainGameMenu/Panel/PlayNext"); ++fitted) {
      std::vector<Vec2> shapes = pieces("/Field/Shapes/"), holes = pieces("/Field/Holes/");
      ASSERT_FALSE(shapes.empty()) << "step " << fitted;
      for (Vec2 hole : holes) {
        Do(fmt::format("drag {:.0f},{:.0f} {:.0f},{:.0f} 0.3", shapes[0].x, shapes[0].y, hole.x,
                       hole.y));
        Do("wait 0.8");
        if (pieces("/Field/Shapes/").size() < shapes.size()) break;
      }
      Do("wait 2.5");
    }
    Play({"until visible MainGameMenu/Panel/Home", "tap MainGameMenu/Panel/Home",
          "until scene Game_Shapes_MainMenu", "wait 1", "tap Home"});
  }

  // Looks again every tenth of a second of the app's time, for up to `seconds`.
  bool Soon(const std::function<bool()>& seen, float seconds) {
    for (float waited = 0; waited < seconds; waited += 0.1f) {
      if (seen()) return true;
      Do("wait 0.1");
    }
    return seen();
  }

  // The page that the book player shows, by its name in the book.
  std::string PageShown() {
    static const std::regex page(R"(/Player/[^/]+/(.+) \((\w+)\))");
    Json look = Do("look");
    for (const Json& object : look["objects"].Items()) {
      std::smatch match;
      const std::string& path = object["path"].AsText();
      if (std::regex_match(path, match, page) && match[2] != "HUD" && match[2] != "Popup") {
        return match[1];
      }
    }
    return "";
  }

  // A shelf's first book, fetched if need be. The first time it is read alone from its cover to
  // `lastPage`, a page at a time with the arrow, and closed from there with the player's own home
  // button; the second time it is opened at its cover and closed again, since its pages wait on
  // the clock of the web app's placements. `where` is the place to tap, `book` the tile that shows
  // its badge.
  void Shelf(const std::string& shelf, const std::string& where, const std::string& book,
             const std::string& lastPage) {
    if (Sees(book + "/Badge/Download")) {
      Play({"tap " + where, "until gone " + book + "/Badge/Download",
            "until gone " + book + "/Badge/Progress", "wait 0.5"});
    }
    Play({"tap " + where, "until scene Plova_Player", "until gone LoadingScreen",
          "until visible ReadMyself", "wait 1"});
    if (!_booksRead.insert(shelf).second) {
      Play({"tap Exit", "until scene " + shelf, "until gone LoadingScreen", "wait 1", "tap Home"});
      return;
    }
    Play({"tap ReadMyself", "until visible Next", "wait 1"});
    constexpr int MostPages = 30;
    for (int turned = 0; Sees("Next"); ++turned) {
      ASSERT_LT(turned, MostPages) << "at " << PageShown();
      std::string page = PageShown();
      Do("tap Next");
      ASSERT_TRUE(Soon([&] { return PageShown() != page; }, 4)) << page << " did not turn";
      Do("wait 0.3");
    }
    EXPECT_EQ(PageShown(), lastPage);
    Play({"tap \"Layout Template (HUD)/Button\"", "until scene " + shelf,
          "until gone LoadingScreen", "wait 1", "tap Home"});
  }
  // The tales' tiles share one name; the first of the case is the tale that the app ships.
  void Tales() {
    Play({"until visible BookTile(Clone)", "wait 1"});
    Json look = Do("look");
    for (const Json& object : look["objects"].Items()) {
      if (!object["path"].AsText().ends_with("/Books/BookTile(Clone)")) continue;
      Vec2 centre = FromJson<Rect>(object["rect"]).Center();
      Shelf("TalesShelf", fmt::format("{:.0f},{:.0f}", centre.x, centre.y), "", "Myself");
      return;
    }
  }
  void Farm() {
    Play({"until visible Slot105", "wait 1"});
    Shelf("FarmShelf", "Slot105", "Slot105/FarmBook(Clone)", "Sleep");
  }
  void Dinosaurs() {
    Play({"until visible Slot103", "wait 1"});
    Shelf("DinosaursShelf", "Slot103", "Slot103/SlotBook(Clone)", "Mama");
  }

  // The ride that stands at the train, by the name of its game: "Puzzles" for the PuzzlesRide.
  std::string RideAtTheTrain() {
    static const std::regex ride(R"(.*/Rides/(\w+)Ride\(Clone\)/Stage)");
    return CentredAcross(ride, "/Park", 40);
  }

  // Along the park's rides, a swipe at a time, into each ride's game or book and back to the park
  // at the same ride; the ride's first tap fetches its pack where it is still on the server. A
  // ride of a game that this journey does not know is left by its home button.
  void Park() {
    // Each ride's game, and the way out of it that a child finds.
    static const std::map<std::string, std::pair<std::string, std::string>> games{
        {"Puzzles", {"PuzzlesMenu", "tap Home"}},
        {"Dinosaurs", {"DinosaursShelf", "tap Home"}},
        {"Sizes", {"SizesMenu", "tap Home"}},
        {"Tales", {"TalesShelf", "tap Home"}},
        {"Lullaby", {"LullabyMenu", "tap Home"}},
        {"Farm", {"FarmShelf", "tap Home"}},
        {"Categories", {"CategoriesMenu", "tap Home"}},
        {"Animals", {"AnimalsMenu", "tap Home"}},
        {"Penguin", {"Plova_Player", "tap Exit"}},
    };
    const std::vector<std::string> rides = ParkRides();
    Play({"wait 6", "until gone Blocker"});
    std::set<std::string> ridden;
    for (size_t ride = 0; ride < rides.size(); ++ride) {
      std::string at = RideAtTheTrain();
      SCOPED_TRACE(at);
      ASSERT_TRUE(std::ranges::count(rides, at)) << "at ride " << ride;
      ridden.insert(at);
      const std::string stage = at + "Ride(Clone)/Stage", badge = stage + "/Sign/Badge/";
      if (Sees(badge + "Download")) {
        Play({"tap " + stage, "until visible " + badge + "Play", "wait 0.5"});
      }
      Do("tap " + stage);
      if (auto game = games.find(at); game != games.end()) {
        const auto& [scene, out] = game->second;
        Play({"until scene " + scene, "until gone LoadingScreen", "wait 0.5", out});
      } else {
        ASSERT_TRUE(Soon([&] { return SceneName() != "BrioA_Menu"; }, 10)) << "it did not open";
        Play({"until gone LoadingScreen", "wait 0.5", "tap Home"});
      }
      Play({"until scene BrioA_Menu", "until gone LoadingScreen"});
      // Back from a ride the strip stands at it, gives itself a nudge and settles again, and takes
      // no swipe until its blocker has gone a moment later.
      EXPECT_EQ(RideAtTheTrain(), at);
      EXPECT_TRUE(Soon([&] { return RideAtTheTrain() != at; }, 6)) << "no nudge";
      EXPECT_TRUE(Soon([&] { return RideAtTheTrain() == at; }, 3)) << "not back at the train";
      EXPECT_THAT(TakeOutputs("errors"), IsEmpty());
      Play({"wait 1", "drag 700,450 380,450 0.4"});
      Soon([&] { return !RideAtTheTrain().empty() && RideAtTheTrain() != at; }, 3);
      Do("wait 0.3");
    }
    EXPECT_EQ(ridden.size(), rides.size());
    Do("tap Home");
  }

  // The shelves whose book has been read to its end.
  std::set<std::string> _booksRead;

  // The ring from its first platform on, as the packs give it.
  static std::vector<Visit> Visits() {
    static const std::map<std::string, std::pair<std::string, void (OneSittingJourney::*)()>> plays{
        {"Puzzles", {"PuzzlesMenu", &OneSittingJourney::Puzzles}},
        {"Sizes", {"SizesMenu", &OneSittingJourney::Sizes}},
        {"Tales", {"TalesShelf", &OneSittingJourney::Tales}},
        {"Lullaby", {"LullabyMenu", &OneSittingJourney::Lullaby}},
        {"Farm", {"FarmShelf", &OneSittingJourney::Farm}},
        {"Dressing", {"Dressing", &OneSittingJourney::Dressing}},
        {"Spellnook", {"Spellnook", &OneSittingJourney::Spellnook}},
        {"Cooking", {"Cooking", &OneSittingJourney::Cooking}},
        {"ColoringByCode", {"ColoringByCode", &OneSittingJourney::ColoringByCode}},
        {"Coloring", {"ColoringMenu", &OneSittingJourney::Coloring}},
        {"Categories", {"CategoriesMenu", &OneSittingJourney::Categories}},
        {"Planes", {"OutDoor", &OneSittingJourney::Planes}},
        {"Cars", {"OutDoorHD", &OneSittingJourney::Cars}},
        {"Boats", {"BoatsSelectionMenu", &OneSittingJourney::Boats}},
        {"Shapes", {"Game_Shapes_MainMenu", &OneSittingJourney::Shapes}},
        {"Dinosaurs", {"DinosaursShelf", &OneSittingJourney::Dinosaurs}},
        {"Park", {"BrioA_Menu", &OneSittingJourney::Park}},
        {"Animals", {"AnimalsMenu", &OneSittingJourney::Animals}},
    };
    std::vector<Visit> visits;
    for (const std::string& platform : RingPlatforms()) {
      auto known = plays.find(platform);
      if (known == plays.end()) {
        visits.push_back({platform, "", nullptr});
      } else {
        visits.push_back({platform, known->second.first, known->second.second});
      }
    }
    return visits;
  }
};

TEST_F(OneSittingJourney, EveryGameTwiceOverLeavesNoSoundNoErrorAndLittleMemoryBehind) {
  const std::vector<Visit> visits = Visits();
  StartAtMenu({"--size", "1280x720"});
  for (const Visit& visit : visits) PlayThrough(visit);
  Json first = Memory();
  // The second round in another order: every other one, then the rest, from the far end.
  std::vector<Visit> again;
  for (size_t at = 1; at < visits.size(); at += 2) again.push_back(visits[at]);
  for (size_t at = visits.size() - visits.size() % 2; at >= 2; at -= 2)
    again.push_back(visits[at - 2]);
  for (const Visit& visit : again) PlayThrough(visit);
  Json second = Memory();
  EXPECT_EQ(second["objects"].AsInt(), first["objects"].AsInt());
  EXPECT_LE(second["device_mb"].AsDouble(), first["device_mb"].AsDouble() + MostDeviceGrowthMb);
#if !__has_feature(address_sanitizer)
  // The address sanitizer keeps the heap itself, and the app counts nothing through `new` there.
  EXPECT_LE(second["own_heap_mb"].AsDouble(),
            first["own_heap_mb"].AsDouble() + MostOwnHeapGrowthMb);
#endif
  EXPECT_THAT(TakeOutputs("errors"), IsEmpty());
}

}  // namespace
