/*
 * Checks sounds, volume fades and narration with lit words, using generated sounds of known length
 * in place of recordings. A case adds its sound before opening the book that names it, then
 * compares events, volume, highlight or captured output as time runs. Tags switched in the audio
 * manager hold sounds back, and a paused page does the same for its narration.
 */
#include "bookplayer/BookTest.h"
#include "bookplayer/components/drawing/MeshComponent.h"
#include "bookplayer/components/reading/AudioComponent.h"
#include "bookplayer/components/reading/KaraokeComponent.h"
#include "bookplayer/resources/AudioManager.h"

namespace BookPlayer {
namespace {

using AudioActionsTest = BookTest;

TEST_F(AudioActionsTest, ASoundCompletesWhenItEndsAndAMissingOneAtOnce) {
  AddSound("bell", 0.5f);
  Open(R"(
  - id: 1
    actions:
      - {id: 2, type: Audio, audio: {key: bell}, watch: [Start, Complete, Stop]}
      - {id: 3, type: Audio, audio: {key: nothing}, watch: [Start, Complete]})");
  // With no such sound to wait for, the action completes within the call, so a chain that depends
  // on it is not stuck.
  Invoke(3);
  EXPECT_EQ(Fired(), "3.Start 3.Complete");
  Invoke(2);
  RunFor(0.3f);
  EXPECT_EQ(Fired(), "2.Start");
  RunFor(0.4f);
  EXPECT_EQ(Fired(), "2.Complete");
  // The sound has already ended, so stopping it now reports nothing.
  Invoke(2, "Stop");
  EXPECT_EQ(Fired(), "");
}

TEST_F(AudioActionsTest, ASingletonSilencesTheOthersAndATagOffHoldsItBack) {
  AddSound("tune", 2);
  Open(R"(
  - id: 1
    actions:
      - {id: 2, type: Audio, singleton: true, audio: {key: tune}, watch: [Stop]}
      - {id: 3, type: Audio, audio: {key: tune}, watch: [Stop]}
      - {id: 4, type: Audio, singleton: true, tag: music, audio: {key: tune},
         watch: [Complete]})");
  Invoke(2);
  Invoke(3);
  player->audioManager->Set("music", false);
  Invoke(4);
  // Only action 2 reports a Stop. Action 3 is not a singleton and is left alone, and action 4
  // waits, since its tag is off.
  EXPECT_EQ(Fired(), "2.Stop");
  // Three seconds outlast the two-second tune, so a sound that ran on unheard would have completed
  // here. It completes only after the tag is on again.
  RunFor(3);
  EXPECT_EQ(Fired(), "");
  player->audioManager->Set("music", true);
  RunFor(2.5f);
  EXPECT_EQ(Fired(), "4.Complete");
}

TEST_F(AudioActionsTest, AVolumeActionFadesAnAudioActionOnly) {
  AddSound("tune", 3);
  Open(R"(
  - id: 1
    actions:
      - {id: 2, type: Audio, audio: {key: tune}}
      - {id: 3, type: Volume, action: 2, volume: 0.2, time: 0.5, watch: [Start, Complete]}
      - {id: 4, type: Volume, action: 3, time: 0.5, watch: [Start, Complete]})");
  Invoke(2);
  Invoke(3);
  // Action 3 is itself a volume action, not a sound: action 4 starts but has nothing to fade, and
  // never completes.
  Invoke(4);
  RunFor(0.6f);
  EXPECT_EQ(Fired(), "3.Start 4.Start 3.Complete");
  EXPECT_NEAR(Get<AudioSource>("audio").Volume(), 0.2f, 1e-3f);
}

using KaraokeTest = BookTest;

// A sound of three seconds in which the first word takes the first second, and the second word the
// next one and a half.
std::string Narrated(std::string_view type) {
  std::string book = R"(
  - id: 1
    nodes:
      - id: 10
        box: [6, 2]
        components:
          audio: {key: words}
          karaoke: {highlight_color: "#ff0000", timings: [{from: 0, to: 1}, {from: 1, to: 2.5}]}
    actions:
      - {id: 2, type: Karaoke, object: 10, highlight_type: %s, watch: [Start, Complete]}
      - {id: 3, type: Karaoke, object: 10, watch: [Complete]})";
  // Plain replacement is used instead of fmt, so the braces of the book need no doubling.
  return book.replace(book.find("%s"), 2, type);
}

TEST_F(KaraokeTest, LightsTheSpokenWordOrAllUpToIt) {
  struct Case {
    const char* type;
    float at;
    Vec2 range;
  };
  // The range runs from the first lit word up to, but not including, the last number. At 1.7
  // seconds the second word is spoken: fill gives 0 to 2, word gives 1 to 2. At 2.7 both words are
  // over: fill keeps them lit, while -1 to 0 lights none.
  for (const Case& c : {Case{"fill", 1.7f, {0, 2}}, Case{"word", 1.7f, {1, 2}},
                        Case{"fill", 2.7f, {0, 2}}, Case{"word", 2.7f, {-1, 0}}}) {
    AddSound("words", 3);
    Open(Narrated(c.type));
    Invoke(2);
    EXPECT_EQ(Fired(), "2.Start");
    RunFor(c.at);
    const Material& text = *Find(10).meshComponent->MaterialsClone().at(0);
    EXPECT_EQ(Vec2(text.GetFloat("_From"), text.GetFloat("_To")), c.range) << c.type << c.at;
    EXPECT_EQ(text.GetVector("_HighlightColor"), Vec4(1, 0, 0, 1));
    Close();
  }
}

TEST_F(KaraokeTest, CompletesOnceAndOnlyOneReadsAtATime) {
  AddSound("words", 1);
  Open(Narrated("word"));
  Invoke(2);
  // The second reading takes over the same node, so the first never completes.
  Invoke(3);
  RunFor(1.5f);
  EXPECT_EQ(Fired(), "2.Start 3.Complete");
  // Playing the sound directly, after the action has completed, must not make it report again.
  Find(10).audioComponent->Play(false);
  RunFor(1.5f);
  EXPECT_EQ(Fired(), "");
}

// A child who reads alone hears no word of the narration that each page starts.
TEST_F(KaraokeTest, WithItsTagOffTheNarrationIsNotHeardUntilTheTagComesOn) {
  AddSound("words", 3);
  std::string book = Narrated("word");
  // The first highlight_type belongs to action 2, so that action alone gets the tag.
  Open(book.insert(book.find("highlight_type"), "tag: narration, "));
  player->audioManager->Set("narration", false);
  auto loudest = [](const AudioCapture& capture) {
    float peak = 0;
    for (Vec2 frame : capture.frames) peak = std::max({peak, std::abs(frame.x), std::abs(frame.y)});
    return peak;
  };
  {
    // The scope ends this capture before the next begins, keeping the silent stretch apart from
    // the audible one.
    AudioCapture capture;
    Invoke(2);
    RunFor(1);
    EXPECT_EQ(loudest(capture), 0);
  }
  AudioCapture capture;
  player->audioManager->Set("narration", true);
  RunFor(0.5f);
  EXPECT_GT(loudest(capture), 0.1f);
}

TEST_F(KaraokeTest, APausedPageHoldsTheWordsAndTheEnd) {
  AddSound("words", 1);
  Open(Narrated("word"));
  Invoke(2);
  // Reads and drops the Start, so that the next check sees only what happens during the pause.
  Fired();
  RunFor(0.5f);
  Find<Scene>(1).SetPaused(true);
  RunFor(2);
  EXPECT_EQ(Fired(), "");
  EXPECT_TRUE(Find(10).audioComponent->IsPaused());
  Find<Scene>(1).SetPaused(false);
  // Half of the one-second sound was left at the pause, so one more second is enough to end it.
  RunFor(1);
  EXPECT_EQ(Fired(), "2.Complete");
}

}  // namespace
}  // namespace BookPlayer
