/*
 * Plays the app's popups the way a user would, tapping buttons in the Popups scene and dispatching
 * screen signals, then checks which popups are active, what was saved and which links were opened.
 * The app is pointed at a local test server, so a test decides through the /generate_204 reply
 * whether a connection counts as present. Requests are sent first and frames are run afterwards,
 * as popups take time to come and go; several tests skip that wait to catch a popup in mid-change.
 * Gate questions are solved from the text on the screen.
 */
#include "core/app/UserPreferences.h"
#include "core/signals/AppSignals.h"
#include "engine/canvas/controls/Button.h"
#include "engine/device/Links.h"
#include "engine/net/Network.h"
#include "server/TestServer.h"
#include "support/EngineTest.h"
#include "ui/screens/ParentGateScreen.h"
#include "ui/screens/PrivacyPolicyAlert.h"
#include "ui/screens/PrivacyPolicyWindow.h"
#include "ui/screens/ScreenController.h"
#include "ui/screens/rate/RateUs.h"

using namespace VelmoCore::UI;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

using Rate::RatePrefs;
using VelmoCore::Utils::PrivacyPolicy::PrivacyPolicyWindow;
using VelmoCore::Utils::UserPrefs::UserPreferences;

// The popup is allowed until it has been shown once in the session, so a second TryShowRate in the
// same run is refused.
struct OnceASession : Rate::RateUs {
  bool CanShowRatePopUp() override { return !IsRateInSessionShown(); }
  ENGINE_COMPONENT(OnceASession, Rate::RateUs);
};

struct ScreensTest : EngineTest {
  ScreensTest() { Begin(); }

  // Runs in the constructor and again after Restart, so that a new launch gets the server address,
  // the link listener and the scene too. The server is a member and therefore already built when
  // the constructor body starts.
  void Begin() {
    Application::Launch().server = server.Address();
    Links::Opened().Add(this, [this](const std::string& address) { opened.push_back(address); });
    LoadScene("Popups");
  }

  static SceneObject& Popup(const std::string& path) { return Get("/Screens/Default/" + path); }
  // Runs no frames itself, so several requests, or a request and a hide, can meet in one frame.
  // Open is the form that waits.
  static void Ask(std::string_view screen) {
    Signals::Get<ShowScreenSignal>().Dispatch(ScreenInternalID(screen).ID());
  }
  void Open(std::string_view screen) { Ask(screen), RunFor(0.5f); }
  void Touch(const SceneObject& button) { Tap(button.Position()); }
  void Click(const SceneObject& button) { Touch(button), RunFor(0.6f); }
  // Waits for the popup itself rather than for a fixed time, because these screens come after a
  // reply from the server. The extra half second lets it finish appearing before it is tapped.
  void AwaitShown(const std::string& screen) {
    RunUntil([&] { return Popup(screen).IsActive(); });
    RunFor(0.5f);
  }
  static int StackSize() { return Get<ScreenController>("/Screens").GetActiveScreensCount(); }

  // From back to front.
  static std::vector<std::string> Shown() {
    std::vector<std::string> names;
    for (SceneObject& screen : Get("/Screens/Default").Children()) {
      if (screen.IsActive()) names.push_back(screen.Name());
    }
    return names;
  }

  static std::string TextOf(const std::string& path) {
    return Popup(path).GetComponent<Text>()->GetText();
  }
  // Returns the first button whose label equals the sum, or with right false the first whose label
  // differs. The question must have one-digit numbers at positions 0 and 2: "3+4" gives 3 + 4 = 7.
  // The loop has no bound of its own, so the gate has to hold a fitting button.
  static SceneObject& Answer(const std::string& gate, bool right) {
    std::string question = TextOf(gate + "/Panel/Question");
    std::string sum = std::to_string(question.at(0) - '0' + question.at(2) - '0');
    for (int i = 1;; ++i) {
      std::string button = fmt::format("{}/Panel/Answer{}", gate, i);
      if ((TextOf(button + "/Label") == sum) == right) return Popup(button);
    }
  }

  static bool Saved(std::string_view store, std::string_view key) {
    return Prefs::Load<Prefs::Hashtable>(store).Get(key, false);
  }

  TestServer server;
  std::vector<std::string> opened;
};

// Asking for a screen that is already open brings it to the front without adding to the stack,
// which is why Terms ends up above Privacy with a count of 2. The unknown name between the two
// requests is logged and must not disturb them.
TEST_F(ScreensTest, ADoubleTapClosesOnePopupAndOneReshownWhileHidingClosesAgain) {
  Ask("Terms"), Ask("Nothing"), Open("Privacy");
  EXPECT_THAT(LogText(), HasSubstr("Screen is null"));
  Open("Terms");
  EXPECT_THAT(Shown(), ElementsAre("Privacy", "Terms"));
  EXPECT_EQ(StackSize(), 2);
  Signals::Get<HideAllScreensSignal>().Dispatch();
  RunFor(0.5f);

  Ask("Terms"), Open("Privacy");
  // The position is read once, so that the second tap lands on the same spot while Privacy is
  // already closing. It must not close Terms as well, hence the count of 1.
  Vec2 close = Popup("Privacy/Panel/Close").Position();
  Tap(close), Tap(close);
  EXPECT_EQ(StackSize(), 1);
  // Privacy is asked for again before its hiding has had time to end. The tap after this proves
  // that its close button works once more.
  Open("Privacy"), RunFor(0.2f);
  EXPECT_THAT(Shown(), ElementsAre("Terms", "Privacy"));
  Tap(close), RunFor(0.6f);
  EXPECT_THAT(Shown(), ElementsAre("Terms"));
}

TEST_F(ScreensTest, AScreenClosedAndAskedForInOneFrameStaysWhicheverPhaseIsNext) {
  Open("Terms");
  // The rounds begin 0, 40 and 81 frames after the first, so both an even and an odd frame offset
  // are tried. The hide and the request share a frame, and the request has to win each time.
  for (int frames : {40, 41, 41}) {
    Signals::Get<HideActiveScreenSignal>().Dispatch();
    Ask("Terms");
    Step(frames);
    EXPECT_THAT(Shown(), ElementsAre("Terms"));
    EXPECT_EQ(StackSize(), 1);
  }
}

// Terms is dropped by the hide-all that follows it, and Privacy because it is asked for while the
// controller is off. Neither may turn up later, when the controller is on again and Exit opens.
TEST_F(ScreensTest, RequestsAreDroppedWhileSwitchedOffAndByHidingAll) {
  int emptied = 0;
  Signals::Get<LastActiveScreenHidedSignal>().AddListener(this, [&] { ++emptied; });
  Signals::Get<HideActiveScreenSignal>().Dispatch();
  Ask("Terms");
  Signals::Get<HideAllScreensSignal>().Dispatch();
  Signals::Get<EnableScreenControllerSignal>().Dispatch(false);
  Ask("Privacy");
  Signals::Get<EnableScreenControllerSignal>().Dispatch(true);
  Open("Exit");
  EXPECT_THAT(Shown(), ElementsAre("Exit"));
  // Two hide signals were sent with no popup on the screen, yet the listener hears of an emptied
  // stack just once.
  EXPECT_EQ(emptied, 1);
}

TEST_F(ScreensTest, TheDotsBlockTheBackKeyEvenAfterAHideThatCameFirst) {
  // The hide comes first, with nothing to hide. It must not leave the dots shrunk for the show
  // that follows, which is what the scale of 1 below checks.
  for (bool show : {false, true}) {
    Signals::Get<ShowProcessingSignal>().Dispatch(show);
    RunFor(0.5f);
  }
  PressBack();
  EXPECT_THAT(Shown(), ElementsAre("Processing"));
  EXPECT_THAT(Popup("Processing/Dots").LocalScale(), IsNear(Vec3(1)));

  Signals::Get<ShowProcessingSignal>().Dispatch(false);
  // The back key is pressed with no wait after the hide, so the block has to end with the signal
  // and not with the animation. Exit is what the back key opens when no popup is up.
  PressBack(), RunFor(0.5f);
  EXPECT_THAT(Shown(), ElementsAre("Exit"));
  // A looping dot left running would go on working on a hidden popup.
  EXPECT_FALSE(Tweens::IsTweening(Popup("Processing/Dots/Dot1")));
}

TEST_F(ScreensTest, AGuardedScreenNeedsAConnectionAndThenTheRightAnswer) {
  // Getting a reply is not enough: a plain 200 leads to the connection alert just as a 204 with
  // hold set does. The gate appears only in the later part, where a 204 is sent without it.
  for (TestServer::Reply reply :
       {TestServer::Reply{.status = 200}, {.status = 204, .hold = true}}) {
    server.On("/generate_204", reply);
    Ask("Guarded"), AwaitShown("ConnectionAlert");
    EXPECT_THAT(Shown(), ElementsAre("ConnectionAlert"));
    Click(Popup("ConnectionAlert/Panel/Ok"));
  }

  server.On("/generate_204", {.status = 204});
  Ask("Guarded"), AwaitShown("ParentGate");
  // There is no wait between the two answers, so the right one arrives while the gate is still
  // closing after the wrong one. It must not open Guarded.
  Touch(Answer("ParentGate", false));
  Click(Answer("ParentGate", true));
  EXPECT_THAT(Shown(), IsEmpty()) << "a question takes one answer";

  Ask("Guarded"), AwaitShown("ParentGate");
  Click(Popup("ParentGate/Panel/Close"));
  // The gate is opened directly this time, with no guarded screen asked for. If the earlier
  // request had outlived the close button, the right answer would now bring up Guarded.
  Open("ParentGate");
  Click(Answer("ParentGate", true));
  EXPECT_THAT(Shown(), IsEmpty()) << "closing the gate gave up on the screen behind it";

  Ask("Guarded"), AwaitShown("ParentGate");
  Click(Answer("ParentGate", true));
  EXPECT_THAT(Shown(), ElementsAre("Guarded"));
}

TEST_F(ScreensTest, TheLogTellsHowLongTheScreenThatAPassOpenedStaysOpen) {
  auto times = [this](std::string_view words) {
    std::string log = LogText();
    int count = 0;
    // Searching on from at + 1 steps past the match just found; starting at the same place would
    // find it for ever.
    for (size_t at = log.find(words); at != log.npos; at = log.find(words, at + 1)) ++count;
    return count;
  };
  server.On("/generate_204", {.status = 204});
  Ask("Guarded"), AwaitShown("ParentGate");
  Click(Answer("ParentGate", true));
  ASSERT_THAT(Shown(), ElementsAre("Guarded"));
  EXPECT_EQ(times("The parents' area is open"), 1);
  // A screen over it is inside the area.
  Open("ConnectionAlert");
  // Closing the alert uncovers Guarded, which is still open, so the log must not yet speak of a
  // closed area.
  Click(Popup("ConnectionAlert/Panel/Ok"));
  EXPECT_THAT(Shown(), ElementsAre("Guarded"));
  EXPECT_EQ(times("The parents' area is closed"), 0);
  Signals::Get<HideActiveScreenSignal>().Dispatch();
  RunFor(0.6f);
  EXPECT_EQ(times("The parents' area is closed"), 1);
  // Without a pass nothing opens an area.
  Open("ConnectionAlert");
  Click(Popup("ConnectionAlert/Panel/Ok"));
  // The count is still the 1 from the first pass, as an alert opened by itself adds nothing.
  EXPECT_EQ(times("The parents' area is open"), 1);
}

TEST_F(ScreensTest, AGateReopenedWhileHidingAsksAnew) {
  Open("ParentGate");
  std::string question = TextOf("ParentGate/Panel/Question");
  // A new question can equal the old one by chance, so up to five reopenings are allowed before
  // the test fails. Each one answers wrongly and asks for the gate again at once, while it is
  // still hiding.
  for (int tries = 0; tries < 5 && TextOf("ParentGate/Panel/Question") == question; ++tries) {
    Touch(Answer("ParentGate", false));
    Open("ParentGate");
  }
  EXPECT_NE(TextOf("ParentGate/Panel/Question"), question);
}

TEST_F(ScreensTest, APatientGateCountsWrongAnswersAndMayMarkTheRightOne) {
  // The gate sits at the path that Popup reads, but no screen controller is set up beside it. The
  // hide signal is therefore merely recorded, and the gate stays there to be answered again.
  LoadYaml(R"(
    - name: Screens
      children:
        - name: Default
          children:
            - template: popups/ParentGate
              active: true
              components:
                - ParentGateScreen:
                    {mayUpdateOnFail: true, buttonsColorMode: RightAnswerColorTint,
                     rightAnswerColor: "#000000"})");
  std::string heard;
  Signals::Get<HideActiveScreenSignal>().AddListener(this, [&] { heard += "hide "; });
  Signals::Get<ParentalGatePassedSignal>().AddListener(
      this, [&](bool passed) { heard += passed ? "right" : "wrong "; });
  // Answer reads the question anew in every round, so the test holds even if a wrong answer
  // changes the numbers. The right button alone must be tinted black.
  for (bool right : {false, false, true}) {
    SceneObject& button = Answer("ParentGate", right);
    EXPECT_EQ(button.GetComponent<UiImage>()->GetColor() == Color::Black, right);
    button.GetComponent<Button>()->Click();
  }
  // The order matters: the hide request goes out before the pass is announced, and wrong answers
  // send no hide at all.
  EXPECT_EQ(heard, "wrong wrong hide right");
  EXPECT_EQ(Get<ParentGateScreen>("ParentGate").FailTriesCount(), 2);
}

TEST(ParentGateNumbersTest, OffersDistinctAnswersOfWhichOneIsRight) {
  ParentGateNumbers numbers;
  // 360 rounds try each count from 1 to 18 twenty times. With 18 answers every number from 1 to 18
  // is used up, so a count of 19 cannot be met with distinct values and throws.
  for (int round = 0; round < 360; ++round) {
    std::vector<int> answers = numbers.GenerateValues(1 + round % 18);
    std::set distinct(answers.begin(), answers.end());
    ASSERT_EQ(distinct.size(), answers.size());
    ASSERT_TRUE(*distinct.begin() >= 1 && *distinct.rbegin() <= 18);
    // Operands of at most 8 keep the sum at 16 or less, inside the range of the answers.
    ASSERT_LE(std::max(numbers.FirstNumber(), numbers.SecondNumber()), 8);
    ASSERT_TRUE(distinct.contains(numbers.FirstNumber() + numbers.SecondNumber()));
  }
  EXPECT_THROW(numbers.GenerateValues(19), std::invalid_argument);
}

TEST_F(ScreensTest, TheConsentAlertShowsItsTextsEitherWayAndNeverReturnsOnceAccepted) {
  Click(Get("OpenPrivacyAlert"));
  // No 204 has been set up yet, so the link falls back to the Terms popup inside the app. Once the
  // server replies with 204, the same link opens the web page instead.
  Touch(Popup("PrivacyAlert/Panel/TermsLink")), AwaitShown("Terms");
  Click(Popup("Terms/Panel/Close"));

  server.On("/generate_204", {.status = 204});
  Touch(Popup("PrivacyAlert/Panel/TermsLink"));
  RunUntil([&] { return !opened.empty(); });
  EXPECT_THAT(opened, ElementsAre(server.Address("/terms.html")));

  Click(Popup("PrivacyAlert/Panel/Accept"));
  EXPECT_TRUE(Saved("user-prefs-privacy-policy", "privacy_Policy_Accepted"));
  // The alert and the window save their consent in different stores, so accepting one leaves the
  // other unanswered.
  EXPECT_FALSE(PrivacyPolicyWindow::IsAcceptedPrivacyPolicy());
  Restart(), Begin();
  Click(Get("OpenPrivacyAlert"));
  EXPECT_THAT(Shown(), IsEmpty());
}

TEST_F(ScreensTest, TheConsentWindowKeepsAnAnswerOfItsOwn) {
  Click(Get("OpenPrivacyWindow"));
  // This window lives outside /Screens/Default, so Popup cannot reach it and full paths are used.
  Touch(Get("/PrivacyWindow/Consent/Panel/PrivacyLink"));
  RunUntil([] { return Get("/PrivacyWindow/Privacy").IsActive(); });
  Click(Get("/PrivacyWindow/Privacy/Panel/Close"));
  Click(Get("/PrivacyWindow/Consent/Panel/Accept"));
  EXPECT_FALSE(Get("/PrivacyWindow/Consent").IsActive());
  EXPECT_TRUE(Saved("defaults", "is_accepted_privacy_policy"));
  EXPECT_FALSE(PrivacyPolicyAlertPrefs::IsPolicyAccepted());
}

TEST_F(ScreensTest, TheStarComesInTheSecondSessionAfterAGameAndGoesOnceRated) {
  Ref<OnceASession> rateUs = SceneObject::Create("Rate")->AddComponent<OnceASession>();
  // The scene is loaded afresh for each question, after the session and the network are set, so
  // that the star decides under the new conditions.
  auto starShows = [&](int session, Network::Reachability network) {
    UserPreferences::SetSession(session);
    Network::SetReachability(network);
    LoadScene("Popups"), RunFor(0.6f);
    return Get("RateStar/Star").IsActive();
  };
  using enum Network::Reachability;
  // Each refusal lacks one thing: first a game played, then the second session, then a network.
  // The fourth call has all three.
  EXPECT_FALSE(starShows(2, LocalNetwork));
  rateUs->EnterGame();
  EXPECT_FALSE(starShows(1, LocalNetwork));
  EXPECT_FALSE(starShows(2, None));
  ASSERT_TRUE(starShows(2, LocalNetwork));
  EXPECT_TRUE(Saved("user-prefs-rates", "is_star_shown"));

  // A wrong answer leaves the star in place for another try. The right one opens the rating page
  // and removes the star for later sessions too.
  for (bool right : {false, true}) {
    Click(Get("RateStar/Star"));
    Click(Answer("RateFromStar", right));
    EXPECT_EQ(Get("RateStar/Star").IsActive(), !right);
  }
  EXPECT_THAT(opened, ElementsAre(server.Address("/rate.html")));
  EXPECT_TRUE(Saved("user-prefs-rates", "is_star_discarded"));
  EXPECT_FALSE(starShows(3, LocalNetwork));
}

TEST_F(ScreensTest, TheRatePopupOpensWhenTheAppAllowsAndFallsDueInSetSessions) {
  Ref<OnceASession> rateUs = SceneObject::Create("Rate")->AddComponent<OnceASession>();
  for (int expected : {1, 0}) {
    rateUs->TryShowRate(), RunFor(0.5f);
    EXPECT_EQ(Popup("RatePopup").IsActive(), expected);
    Click(Popup("RatePopup/Panel/Close"));
  }
  for (int session : {7, 8, 9}) {
    UserPreferences::SetSession(session);
    rateUs->CheckRateShowQueue();
  }
  // Three sessions in a row were checked, yet the queue reads 1 and not 3, so a check does not
  // count a showing for each session.
  EXPECT_EQ(RatePrefs::ShowQueue(), 1);
}

}  // namespace
