/*
 * Exercises the music of a location: its own tracks in turn, switches to other music and back, the
 * choice of songs by the loaded vehicle's island, and music that depends on height. The fixture
 * finds the player on the object named "Music" and reads the current track from its source's clip,
 * so the scenes that use it need that name. Fades run over game time, so the tests advance the
 * clock a little past a fade before they look at its result.
 */
#include "games/vehicles/sounds/MusicPlayer.h"

#include "games/vehicles/VehicleData.h"
#include "games/vehicles/sounds/Sound.h"
#include "support/EngineTest.h"

namespace {

using namespace Vehicles;
using Location = Vehicles::Audio::MusicPlayer;

class BoatKind : public VehicleData<BoatKind> {
  ENGINE_COMPONENT(BoatKind, VehicleDataBase);
};

class PlaneKind : public VehicleData<PlaneKind> {
  // Puts planes after boats, which keep the default order. With both loaded the boat's island
  // supplies the songs, even though the plane comes first in the scene.
  int IslandOrder() const override { return 1; }
  ENGINE_COMPONENT(PlaneKind, VehicleDataBase);
};

class MusicTest : public EngineTest {
 protected:
  MusicTest() { UseBuiltContent(); }

  static Location& Player() { return Get<Location>("Music"); }
  static std::string Playing() {
    const auto& clip = Player().Source()->Clip();
    // A source without a clip reads as an empty name, which differs from every track.
    return clip ? clip->Name() : "";
  }
};

// Without a sound device the tracks still take their time, and each is followed by the next.
TEST_F(MusicTest, ALocationPlaysItsTracksOneAfterAnother) {
  LoadYaml(R"(
- name: Music
  components:
    - AudioSource
    - Vehicles.Audio.MusicPlayer: {musicSongs: [vehicles/music/harbour, vehicles/music/breeze, vehicles/music/islands]}
)");
  const std::vector<std::string> order{"harbour", "breeze", "islands"};
  std::vector<std::string> heard{Playing()};
  RunUntil(
      [&] {
        // Polling adds a name only when it changes, so a track gives one entry however many frames
        // it lasts.
        if (Playing() != heard.back()) heard.push_back(Playing());
        // Four entries from three tracks take in the step from the last track back to the first.
        return heard.size() == 4;
      },
      120);
  auto first = std::ranges::find(order, heard[0]);
  // The starting track may be any of the three, so the expected order is counted from it. If
  // "breeze" (index 1) comes first, the next ones are (1 + 1) % 3 = 2 "islands", then 0 "harbour",
  // then 1 "breeze".
  ASSERT_NE(first, order.end()) << heard[0];
  for (size_t i = 1; i < heard.size(); ++i) {
    EXPECT_EQ(heard[i], order[(first - order.begin() + i) % order.size()]);
  }
}

TEST_F(MusicTest, ASecondSwitchDuringOneOnlyInterruptsIt) {
  LoadYaml(R"(
- name: Music
  components:
    - AudioSource
    - Vehicles.Audio.MusicPlayer: {musicSongs: [vehicles/music/harbour]}
- name: Space
  components: [Vehicles.Audio.ExternalMusic: {clips: [vehicles/music/clouds, vehicles/music/row]}]
)");
  auto& space = Get<Vehicles::Audio::ExternalMusic>("Space");
  space.PlayMusic(0);
  RunFor(0.3f);
  // After 0.3 s the fade-out is still under way, which the next call relies on to count as an
  // interruption.
  EXPECT_TRUE(Player().IsChangingPlayer());
  EXPECT_LT(Player().Source()->Volume(), 1);
  space.PlayMusic(1);
  // The flag drops within the call itself. The requested "row" is not started, and the volume
  // climbs back to 1 on the track that was there.
  EXPECT_FALSE(Player().IsChangingPlayer());
  RunFor(1.05f);
  EXPECT_EQ(Player().Source()->Volume(), 1);
  EXPECT_EQ(Playing(), "harbour");

  // Left alone, a switch fades the location's track out and the other in.
  space.PlayMusic(1);
  RunFor(3.1f);
  EXPECT_EQ(Playing(), "row");
  EXPECT_EQ(Player().Source()->Volume(), 1);
  // Music from outside loops until ContinueMusic, while the location's own tracks must not loop,
  // or none would end and give way to the next.
  EXPECT_TRUE(Player().Source()->Loops());
  space.ContinueMusic();
  RunFor(3.1f);
  EXPECT_EQ(Playing(), "harbour");
  EXPECT_FALSE(Player().Source()->Loops());
}

// The boats' island answers before the planes'; with no vehicle there is no music.
TEST_F(MusicTest, AnIslandsLocationPlaysTheTunesOfTheLoadedVehiclesIsland) {
  // The expected songs are empty both with no vehicle and with a boat whose island, City, has no
  // tunes.
  struct Case {
    const char* kinds;
    std::vector<std::string> songs;
  } cases[] = {
      {"[]", {}},
      {"[{name: Boat, components: [BoatKind: {islandType: BoatPirate}]}]", {"breeze", "islands"}},
      {"[{name: Plane, components: [PlaneKind: {islandType: PlaneFuture}]}]",
       {"clouds", "harbour"}},
      {"[{name: Plane, components: [PlaneKind: {islandType: PlaneFuture}]},"
       " {name: Boat, components: [BoatKind: {islandType: BoatIndustrial}]}]",
       {"harbour", "islands"}},
      {"[{name: Boat, components: [BoatKind: {islandType: City}]}]", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kinds);
    LoadYaml(c.kinds);
    // Loaded after the vehicles, since the location takes its songs from the vehicle data present
    // by then.
    LoadYaml("[{template: LocationMusic}]", "Location");
    RunFor(0.5f);
    std::vector<std::string> songs;
    for (const auto& clip : Player().Songs()) songs.push_back(clip->Name());
    EXPECT_EQ(songs, c.songs);
    EXPECT_EQ(Player().Source()->IsPlaying(), !c.songs.empty());
    // The instances are static, so a vehicle left over from one case could answer in the next. The
    // step afterwards gives the destruction a frame to finish.
    if (BoatKind::instance) BoatKind::instance->DestroySelf();
    if (PlaneKind::instance) PlaneKind::instance->DestroySelf();
    Step();
  }
}

}  // namespace

namespace {

// Faded back in, an object's own source returns to the volume it was made with.
TEST_F(MusicTest, AnObjectsOwnSourceFadesBackToItsFirstVolume) {
  LoadYaml(R"(
- name: Bell
  components:
    - AudioSource
    - Vehicles.Sound: {volume: 0.7, audioSource: .}
)");
  auto& bell = Get<Vehicles::Sound>("Bell");
  auto& source = Get<AudioSource>("Bell");
  // True fades the source out and false brings it back.
  bell.FadeOwnAudioSource(true, 0.5f);
  RunFor(0.6f);
  EXPECT_EQ(source.Volume(), 0);
  bell.FadeOwnAudioSource(false, 0.5f);
  RunFor(0.6f);
  // The volume of 0.7 set in the scene is the target, not full volume.
  EXPECT_FLOAT_EQ(source.Volume(), 0.7f);
}

}  // namespace

namespace {

// The space music starts at the height itself, and stops only below it, with the next stay up
// there playing the other clip.
TEST_F(MusicTest, SpaceMusicPlaysFromItsHeightUpAndTakesTurns) {
  LoadYaml(R"(
- name: Music
  components:
    - AudioSource
    - Vehicles.Audio.MusicPlayer: {musicSongs: [vehicles/music/harbour]}
- {name: Plane, position: [0, 10]}
- name: Space
  components:
    - CosmicMusicController:
        {clips: [vehicles/music/clouds, vehicles/music/row], cosmosHeight: 60, plane: /Plane}
)");
  // Moves the plane and waits long enough for a whole switch, out and in, so the name returned is
  // that of the settled track.
  auto fly = [&](float y) {
    Get("Plane").SetPosition({0, y, 0});
    RunFor(3.2f);
    return Playing();
  };
  EXPECT_EQ(fly(59.9f), "harbour");
  // Either clip may come first, so the later checks compare with this name instead of a fixed one.
  std::string first = fly(60);
  EXPECT_NE(first, "harbour");
  // Climbing further belongs to the same stay and does not change the clip.
  EXPECT_EQ(fly(70), first);
  EXPECT_EQ(fly(59.9f), "harbour");
  std::string second = fly(61);
  EXPECT_NE(second, first);
  EXPECT_NE(second, "harbour");
}

}  // namespace
