/*
 * Checks the spoken guidance of the menu: which phrases are heard, in what language, when hints
 * follow and what a cancel does. Most tests load the menu's voice, run app time past a phrase and
 * compare the clips heard or the completion signals. Play counts are kept in the data folder, so
 * they outlast a new scene and a restart, and several tests rest on that.
 */
#include "engine/audio/AudioSource.h"
#include "engine/localization/Localization.h"
#include "shell/services/ShellTest.h"
#include "shell/services/speech/SpeechPlayers.h"
#include "shell/services/speech/VoiceOverSpeechPreferences.h"

using namespace Common::VoiceOverSpeech;
using testing::ElementsAre;
using testing::StartsWith;

namespace {

class SpeechTest : public ShellTest {
 protected:
  void OpenMenu() { LoadYaml("- template: MenuVoice"); }
  // Sends the signal without running a frame, so a test can ask for another phrase before the
  // player has had a frame to react.
  void Cancel(SpeakerType type = SpeakerType::InstructionSpeaker) {
    Signals::Get<CancelSpeakerSpeechSignal>().Dispatch(type);
  }
};

TEST_F(SpeechTest, GivesTheFullIntroductionFiveTimesAndThenTheShortOne) {
  for (int run = 1; run <= 6; ++run) {
    OpenMenu();
    RunFor(9.9f);
    // Runs 1 to 5 have all three phrases; run 6 leaves out "menu-turn".
    EXPECT_EQ(TakeHeard(), (run <= 5 ? Names{"menu-hello", "menu-turn", "menu-choose"}
                                     : Names{"menu-hello", "menu-choose"}))
        << run;
    // The data folder stays, so the play count carries over while everything in memory starts
    // anew.
    Restart();
    Prepare();
  }
}

TEST_F(SpeechTest, EndsItsIntroductionBeforeTheFirstHintInEveryLanguage) {
  // French has no speech of its own here and falls back to English.
  for (auto [language, spoken] :
       {std::pair{"en", "en/"}, {"ru", "ru/"}, {"de", "de/"}, {"fr", "en/"}}) {
    SCOPED_TRACE(language);
    Localization::SetLanguage(language);
    OpenMenu();
    RunFor(9.9f);
    EXPECT_THAT(TakeHeard(2),
                testing::AllOf(testing::SizeIs(3), testing::Each(StartsWith(spoken))));
    EXPECT_FALSE(Get<AudioSource>("Speaker").IsPlaying());
    // The introduction is over at 9.9 s and the first hint has come by 10.3 s. The next ten
    // seconds bring exactly one more.
    for (float seconds : {0.4f, 10.f}) {
      RunFor(seconds);
      EXPECT_THAT(TakeHeard(), ElementsAre(StartsWith("menu-hint")));
      EXPECT_EQ(Get<AudioSource>("Speaker").Volume(), 1);
    }
  }
}

TEST_F(SpeechTest, DoesNotGreetAChildWhoComesBackFromAGame) {
  // This scene must come before the menu: having been there makes the menu say one phrase of
  // return instead of its introduction.
  LoadYaml("- {name: Game, components: [IsPreviousSceneMenuSetter]}");
  OpenMenu();
  RunFor(9);
  EXPECT_THAT(TakeHeard(), ElementsAre(testing::AnyOf("menu-again", "menu-more")));
}

TEST_F(SpeechTest, ACancelEndsItsOwnSpeakersSequenceAlsoWhenAnotherPhraseFollowsAtOnce) {
  std::vector<SpeechType> completed;
  Signals::Get<SpeechCompletedSignal>().AddListener(
      this, [&](const std::string&, SpeechType type) { completed.push_back(type); });
  OpenMenu();
  RunFor(1);
  // The menu speaks as the instruction speaker, so a cancel for another speaker must complete
  // nothing.
  Cancel(SpeakerType::ObjectSpeaker);
  Step(2);
  EXPECT_THAT(completed, testing::IsEmpty());

  // No frame runs between the cancel and the next phrase. The greeting must still report its end,
  // and do so before the phrase that replaced it.
  Cancel();
  Get<SingleSpeechPlayer>("MenuVoice").PlaySpeechByType(SpeechType::IntroductionEnd);
  RunFor(6);
  EXPECT_THAT(completed, ElementsAre(SpeechType::Greeting, SpeechType::IntroductionEnd));
  // The cancel leaves the speaker at volume 0 although a phrase came after it.
  EXPECT_EQ(Get<AudioSource>("Speaker").Volume(), 0);
  // A greeting that was cut short still counts as one play.
  EXPECT_EQ(VoiceOverSpeechPreferences::GetSpeechPlayCount("menu", SpeechType::Greeting), 1);
}

TEST_F(SpeechTest, ASetWithoutEnglishSaysNothingInAnotherLanguage) {
  LoadYaml(R"(
- template: Narrator
  components:
    - SpeechDataContainer:
        speechData:
          type: SpeechData
          speechLocalizableData:
            - speechDataLocaleType: ru
              speechClipData: [{speechType: Greeting, clipsReference: [ru/menu-hello]}]
)");
  RunFor(3);
  EXPECT_EQ(TakeHeard(), Names{});
  // Taking the error is also what lets the test pass, since the base class fails a test that
  // leaves one behind.
  EXPECT_EQ(TakeCaughtErrors().size(), 1u);
}

TEST_F(SpeechTest, ScenesBranchOnWhatHasBeenHeard) {
  // Both passes share one data folder. The first finds the greeting unplayed and shows New; when
  // its introduction ends, SetPlayedState is called, and so the second pass shows Known instead.
  for (bool isFirstVisit : {true, false}) {
    LoadYaml(R"(
- template: MenuVoice
- name: Branches
  components:
    - OnPlayCountReachedInvoker:
        speechDataContainer: /MenuVoice
        speechType: Greeting
        PlayCountNotReached: [{target: /New, call: SetActive, with: true}]
    - OnIntroductionSpeechPlayCountReachedInvoker:
        gameAsset: .
        PlayCountReached: [{target: /Known, call: SetActive, with: true}]
    - PlayedIntroductionSpeechStateSetter: {gameAsset: .}
    - SpeechCompletedEventInvoker:
        speechDataContainer: /MenuVoice
        speechType: IntroductionEnd
        SpeechCompleted: [{call: SetPlayedState}]
- {name: New, active: false}
- {name: Known, active: false}
)");
    // Long enough for the introduction to end, without which SetPlayedState would not be called
    // for the next pass.
    RunFor(9.9f);
    EXPECT_EQ(Get("New").IsActive(), isFirstVisit);
    EXPECT_EQ(Get("Known").IsActive(), !isFirstVisit);
  }
}

}  // namespace
