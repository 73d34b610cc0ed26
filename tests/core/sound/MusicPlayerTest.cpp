/*
 * Plays a list of two clips through a scene's music player, noting the name of each clip as it
 * starts, and then stops and restarts it.
 */
#include "engine/audio/AudioSource.h"
#include "engine/scene/SceneReader.h"
#include "support/EngineTest.h"

namespace {

using MusicPlayerTest = EngineTest;

TEST_F(MusicPlayerTest, GoesRoundItsListAndIsHeardAgainAfterAStop) {
  UseBuiltContent();
  std::vector<std::string> played;
  Audio::Started().Add(this, [&](const AudioClip& clip) { played.push_back(clip.Name()); });
  LoadYaml(R"([{name: Music, components: [AudioSource,
    Sounds.MusicPlayer: {musicClips: [common/sounds/pop, common/sounds/chime], musicPlayer: ., volume: 0.5}]}])");
  auto call = [](const char* name) {
    // The player's methods are found by name, as its type is not included here.
    auto found = SceneReader::FindOperation(Get("Music"), name);
    found.operation->call(*found.target, nullptr);
  };
  RunUntil([&] { return played.size() == 3; });
  // The starting clip is left open; two clips in turn mean that the third start repeats the first.
  EXPECT_NE(played[0], played[1]);
  EXPECT_EQ(played[0], played[2]);

  auto& source = Get<AudioSource>("Music");
  call("StopPlaying");
  RunFor(2);
  EXPECT_FALSE(source.IsPlaying());
  call("StartPlay");
  EXPECT_TRUE(source.IsPlaying());
  // Playing again has to bring back the configured volume, whatever stopping did to it.
  EXPECT_EQ(source.Volume(), 0.5f);
}

}  // namespace
