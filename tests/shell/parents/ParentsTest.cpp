/*
 * Covers the parents' area: the connection check, address rules, the sign-up form, the language
 * chooser, the back key and the lookup of error terms. Plain functions are tried with tables of
 * input and expected output. The form's tests share a scene built by AccountFormTest and drive it
 * through its components, while a local TestServer stands in for the service. Much of the
 * behaviour unfolds over time, so the order of actions and waits is part of what is tested.
 */
#include "core/app/UserPreferences.h"
#include "engine/canvas/controls/Button.h"
#include "engine/canvas/controls/TextField.h"
#include "engine/localization/Localization.h"
#include "server/TestServer.h"
#include "shell/books/language/LocaleManager.h"
#include "shell/parents/ReadyToPlayScreen.h"
#include "shell/parents/ShellUtilities.h"
#include "shell/parents/account/AccountScreens.h"
#include "shell/parents/account/UserAccountExtensions.h"
#include "shell/services/scenes/AndroidNativeBackButtonEventProvider.h"
#include "shell/services/scenes/GlobalSceneManager.h"
#include "support/EngineTest.h"

namespace {

using Fenra::Common::Screens::SettingsMenu::BaseValidator;
using Fenra::Common::Screens::SettingsMenu::SignInScreen;
using Fenra::Common::Screens::SettingsMenu::SignUpScreen;
constexpr Color Red{1, 0, 0, 1};

class ReadyToPlayCheckerTest : public EngineTest {};

// Only an empty 204 counts: a captive network's page answers 200, a dead address nothing.
TEST_F(ReadyToPlayCheckerTest, OnlyTheAnswerWithNoContentCountsAsAConnection) {
  using UI::ReadyToPlayPopup::InternetChecker;
  TestServer server;
  server.Handle("/generate_204",
                [](const TestServer::Request&) { return TestServer::Reply{.status = 204}; });
  server.Handle("/portal", [](const TestServer::Request&) {
    return TestServer::Reply{.body = "<html>Sign in to the network</html>"};
  });
  EXPECT_TRUE(Await(InternetChecker(server.Address("/generate_204")).CheckConnectionAsync()));
  EXPECT_FALSE(Await(InternetChecker(server.Address("/portal")).CheckConnectionAsync()));
  EXPECT_FALSE(Await(InternetChecker(TestServer::DeadAddress()).CheckConnectionAsync()));
}

TEST(UserAccountExtensionsTest, TellsAddressesFromOtherText) {
  struct Case {
    const char* address;
    bool valid;
  };
  // The number address is held to 255 in its last part, so 256 is refused. Among endings, two to
  // four letters pass (co, org, info), while one and six do not. A single letter will do before
  // the @, but a single digit will not.
  for (auto [address, valid] : std::initializer_list<Case>{
           {"a@example.org", true},
           {"ann.lee@mail.example.co", true},
           {"ann_lee-2@example.info", true},
           {"ab@192.168.0.255", true},
           {"ab@192.168.0.256", false},
           {"7@example.org", false},
           {"ann@example.o", false},
           {"ann@example.online", false},
           {"ann@@example.org", false},
           {"ann lee@example.org", false},
           {"", false},
       }) {
    EXPECT_EQ(UserAccountExtensions::IsValidEmail(address), valid) << address;
  }
}

TEST(UserAccountExtensionsTest, CutsLongAddressesAfterTheirNineteenthCharacter) {
  EXPECT_EQ(UserAccountExtensions::CutEmail("abcdef", 3), "abc...");
  // A text exactly as long as the limit stays whole and gets no dots.
  EXPECT_EQ(UserAccountExtensions::CutEmail("abc", 3), "abc");
  EXPECT_EQ(UserAccountExtensions::CutEmail("annabel.lee@example.org", 19),
            "annabel.lee@example...");
  // The limit counts characters, not bytes. These letters take two bytes each in UTF-8, so a cut
  // after 19 bytes would split the tenth letter; here 19 of the 21 letters remain.
  EXPECT_EQ(UserAccountExtensions::CutEmail("äöüäöüäöüäöüäöüäöüäöü", 19), "äöüäöüäöüäöüäöüäöüä...");
}

class AccountFormTest : public EngineTest {
 protected:
  // Each validator uses its own object's image as the outline, which is why Outline can read a
  // mark from the field itself. The warnings are set to short words that come back unchanged in
  // the warning text, so a test can tell which rule spoke.
  void SetUp() override {
    LoadYaml(R"(
- name: Canvas
  components: [Canvas, EventSystem]
  children:
    - name: Form
      components:
        - RectTransform
        - CanvasGroup
        - SignUpScreen:
            content: .
            fadeScreen: .
            type: SignUp
            email: Email
            password: Password
            submitButton: Submit
            warningText: Warning
            privacyPolicyToggle: Consent
            incorrectEmailWarning: bad_character
            shortPassword: short
            emptyFieldWarning: empty
            invalidPasswordWarning: characters
            privacyAcceptWarning: consent
      children:
        - name: Email
          components: [Image, TextField, InputFieldValidator: {outline: ., inputField: .}]
        - name: Password
          components:
            - Image
            - TextField: {masked: true}
            - InputFieldValidator: {outline: ., inputField: .}
            - PasswordDisplayToggle:
                password: .
                displayPasswordObject: Eye
                displayPasswordObjectOpenState: Eye/Open
                displayPasswordObjectCloseState: Eye/Closed
                showTerm: show
                hideTerm: hide
          children:
            - name: Eye
              children: [{name: Open}, {name: Closed}]
        - name: Submit
          components: [Image, ButtonValidator: {outline: .}]
        - name: Consent
          components: [Image, Toggle, ToggleValidator: {outline: ., toggle: .}]
        - name: Warning
          components: [Text]
)");
    Step();
  }
  static TextField& Field(std::string_view name) {
    return Get<TextField>("Canvas/Form/" + std::string(name));
  }
  static std::string Warning() { return Get<Text>("Canvas/Form/Warning").GetText(); }
  static Color Outline(std::string_view name) {
    return Get<UiImage>("Canvas/Form/" + std::string(name)).GetColor();
  }
};

TEST_F(AccountFormTest, TheEyeShowsAPasswordInClearAndMasksItAgainAndGoesWithTheLastCharacter) {
  using Fenra::Common::Screens::SettingsMenu::PasswordDisplayToggle;
  // Without an argument this asks about the eye as a whole, with one about its open or closed
  // picture. IsActiveSelf reads the object's own switch, whatever its parents' state.
  auto eye = [](std::string_view part = "") {
    return Get("Canvas/Form/Password/Eye" + std::string(part)).IsActiveSelf();
  };
  EXPECT_FALSE(eye());
  // SetText, unlike the silent setter used further down, lets the toggle hear of the change, and
  // that is what brings the eye up.
  Field("Password").SetText("secret1");
  ASSERT_TRUE(eye());
  EXPECT_TRUE(Field("Password").IsMasked());
  Get<PasswordDisplayToggle>("Canvas/Form/Password").OnClick();
  EXPECT_FALSE(Field("Password").IsMasked());
  EXPECT_TRUE(eye("/Open"));
  EXPECT_FALSE(eye("/Closed"));
  Get<PasswordDisplayToggle>("Canvas/Form/Password").OnClick();
  EXPECT_TRUE(Field("Password").IsMasked());
  EXPECT_TRUE(eye("/Closed"));
  Field("Password").SetText("");
  EXPECT_FALSE(eye());
}

TEST_F(AccountFormTest, TheSubmitButtonShakesStaysRedAMomentAndFadesBack) {
  Color start = Outline("Submit");
  Vec3 home = Get("Canvas/Form/Submit").LocalPosition();
  Get<BaseValidator>("Canvas/Form/Submit").SetInvalidColor();
  // Counted from the mistake, the checks fall at 0.3 s in the shake, 1.9 s in the still red, 2.9 s
  // in the fade and 4.1 s after its end at 4 s.
  RunFor(0.3f);
  EXPECT_NE(Get("Canvas/Form/Submit").LocalPosition(), home);
  // 1.5 s of shaking and 0.5 s of red, then 2 s back to the colour it had.
  RunFor(1.6f);
  EXPECT_EQ(Get("Canvas/Form/Submit").LocalPosition(), home);
  EXPECT_EQ(Outline("Submit"), Red);
  RunFor(1);
  EXPECT_NE(Outline("Submit"), Red);
  EXPECT_NE(Outline("Submit"), start);
  RunFor(1.2f);
  EXPECT_EQ(Outline("Submit"), start);

  // A second mistake during the shake starts it anew from where the button rests.
  Get<BaseValidator>("Canvas/Form/Submit").SetInvalidColor();
  RunFor(0.3f);
  Get<BaseValidator>("Canvas/Form/Submit").SetInvalidColor();
  // Counted from the second mistake, 4.5 s outlast the full 4 s. Had the new shake taken the
  // shaken place or the red as its starting point, the button would not end at home in its first
  // colour.
  RunFor(4.5f);
  EXPECT_EQ(Get("Canvas/Form/Submit").LocalPosition(), home);
  EXPECT_EQ(Outline("Submit"), start);
}

TEST(InputFocusTest, TheKeyboardMovesOnlyFieldsThatRestLowOnTheScreen) {
  using VezodOdod::Brio::UserInput::Focus::InputFocusExtensions;
  // The expected values fit 513 less half the first argument plus the second: 513 - 540 + 100 =
  // 73, and 513 - 360 = 153.
  EXPECT_EQ(InputFocusExtensions::Threshold(1080, 100), 73);
  EXPECT_EQ(InputFocusExtensions::Threshold(720, 0), 153);
  EXPECT_EQ(InputFocusExtensions::Threshold(768, 0), 129);
  // Halves go to the even neighbour.
  EXPECT_EQ(InputFocusExtensions::Threshold(1081, 0), -28);
  // The two odd heights are needed together: -27.5 gives -28 and -26.5 gives -26. Rounding halves
  // up would fail the first, and rounding them away from zero the second.
  EXPECT_EQ(InputFocusExtensions::Threshold(1079, 0), -26);
}

TEST_F(AccountFormTest, TheAddressFieldTakesOnlyWhatAnAddressMayHold) {
  struct Case {
    const char* typed;
    const char* kept;
  };
  // What is not allowed is dropped and the rest kept: the second of two dots in a row, a second @,
  // blanks and letters outside ASCII. A dot at the very start stays.
  for (auto [typed, kept] : std::initializer_list<Case>{
           {"a.b", "a.b"},
           {"a..b", "a.b"},
           {".a", ".a"},
           {"x@y@z", "x@yz"},
           {"ann lee", "annlee"},
           {"änn", "nn"},
           {"a+b_c~d", "a+b_c~d"},
       }) {
    // Type adds to what the field holds, so text left from the row before would spoil the
    // comparison.
    Field("Email").SetTextSilently("");
    Field("Email").Type(typed);
    EXPECT_EQ(Field("Email").GetText(), kept) << typed;
  }
  Field("Email").SetTextSilently("");
  Field("Email").Type("a ");
  EXPECT_EQ(Warning(), "bad_character");
}

TEST_F(AccountFormTest, ASignUpIsCheckedBeforeAnythingIsSent) {
  struct Case {
    const char* email;
    const char* password;
    bool consent;
    const char* warning;
    const char* marked;
  };
  auto& form = Get<SignUpScreen>("Canvas/Form");
  // Five characters are too short and six are enough; a hyphen is refused even at a sufficient
  // length. In the last row both password and consent are wrong: the password is still marked, but
  // the warning is the one about consent, so one failed check does not end the others.
  for (auto [email, password, consent, warning, marked] : std::initializer_list<Case>{
           {"ann@example.org", "", true, "empty", "Password"},
           {"ann@example.org", "abcde", true, "short", "Password"},
           {"ann@example.org", "abc-def", true, "characters", "Password"},
           {"ann@example.org", "abc123", false, "consent", "Consent"},
           {"ann@example.org", "abc", false, "consent", "Password"},
       }) {
    // Set silently, the fields do not react by themselves, so the warning and the red come from
    // ValidateSign.
    Field("Email").SetTextSilently(email);
    Field("Password").SetTextSilently(password);
    Get<Toggle>("Canvas/Form/Consent").SetOnSilently(consent);
    form.ValidateSign();
    EXPECT_EQ(Warning(), warning) << password;
    EXPECT_EQ(Outline(marked), Red) << password;
    EXPECT_FALSE(form.IsWaitingForResponse()) << password;
    // The first three rows all mark the password; red left over from one would let the next pass
    // without a mark of its own.
    Get<BaseValidator>("Canvas/Form/" + std::string(marked)).ResetColor();
  }
}

// The service is asked whether it can be reached before a form is sent. A form closed meanwhile
// has been emptied: it sends nothing, and opened anew it can be sent again.
TEST_F(AccountFormTest, AFormClosedWhileTheServiceIsAskedSendsNothingAndCanBeSentAgain) {
  TestServer server;
  server.On("/generate_204", {.status = 204});
  // The form is already loaded at this point, so the address only has to be in place before the
  // first submit.
  Application::Launch().server = server.Address();
  auto& form = Get<SignUpScreen>("Canvas/Form");
  // Hide leaves the form emptied, so each attempt activates and shows it again and fills in every
  // field before sending.
  auto submit = [&] {
    Get("Canvas/Form").SetActive(true);
    form.Show();
    Field("Email").SetTextSilently("ann@example.org");
    Field("Password").SetTextSilently("secret1");
    Get<Toggle>("Canvas/Form/Consent").SetOnSilently(true);
    form.ValidateSign();
  };
  submit();
  ASSERT_TRUE(form.IsWaitingForResponse());
  form.Hide();
  // Both conditions matter: the question has reached the server, and the form has stopped waiting
  // even though it was closed before the answer.
  RunUntil([&] { return server.Requests().size() == 1 && !form.IsWaitingForResponse(); });
  // Gives a wrongly sent form time to arrive. It would raise the count of requests, and the wait
  // for exactly two at the end would then not be met.
  RunFor(1);

  // Offline this time, which the form is told.
  server.On("/generate_204", {.status = 503});
  submit();
  EXPECT_TRUE(form.IsWaitingForResponse());
  RunUntil([&] { return server.Requests().size() == 2 && !form.IsWaitingForResponse(); });
}

// A screen without fields, as the sign-out, that asks for one thing once the service answers.
struct AskingScreen : Fenra::Common::Screens::SettingsMenu::UserSignScreen {
  int asked = 0;
  void Ask() {
    OnConnectionAction({this, [this] { ++asked; }});
  }
  void UserSignHandler(Fenra::Common::Screens::SettingsMenu::AccountUpdateType,
                       Fenra::Common::Screens::SettingsMenu::Failure) override {}
  ENGINE_COMPONENT(AskingScreen, UserSignScreen);
};

// The parent who signs out and closes the screen before the service has answered is signed out
// all the same: only a form, which closing empties, gives up what it was about to send.
TEST_F(AccountFormTest, AScreenWithoutFieldsClosedWhileTheServiceIsAskedStillDoesWhatWasAsked) {
  TestServer server;
  server.On("/generate_204", {.status = 204});
  Application::Launch().server = server.Address();
  LoadYaml(R"(
- name: Canvas
  components: [Canvas, EventSystem]
  children:
    - {name: SignOut, components: [RectTransform, CanvasGroup, AskingScreen: {content: ., fadeScreen: .}]}
)");
  Step();
  auto& screen = Get<AskingScreen>("Canvas/SignOut");
  screen.Show();
  screen.Ask();
  // Hidden before any frame has run since the question, so the answer can only reach a screen that
  // is already closed.
  screen.Hide();
  RunUntil([&] { return screen.asked == 1; });
}

class LanguageChooserTest : public EngineTest {};

TEST_F(LanguageChooserTest, EachButtonNamesItsLanguageInItAndATapSwitchesTheAppByCode) {
  UseBuiltContent();
  Localization::SetLanguage("en");
  // Both buttons use the same term, and each has to look it up in its own language and not the
  // current one. That is why the German button reads Deutsch while the app is still in English.
  LoadYaml(R"(
- name: Canvas
  components:
    - Canvas
    - EventSystem
    - Common.UI.LanguageChooser.LanguageChanger:
        selectedColor: "#0074ba"
        deSelectedTextColor: "#321b41"
        deSelectedColor: "#ffdea7"
        languageParameters:
          - {languageCode: English, languageTerm: parents_language_name, languageButton: English, languageText: English}
          - {languageCode: German, languageTerm: parents_language_name, languageButton: German, languageText: German}
  children:
    - {name: English, components: [Text, Button]}
    - {name: German, components: [Text, Button]}
    - name: Pictures
      components:
        - Common.UI.LanguageChooser.LanguageContent:
            languageSettings: [{currentLanguage: English, currentImage: English}, {currentLanguage: German, currentImage: German}]
      children: [{name: English}, {name: German}]
- {name: Books, components: [Vezododod.ZoltGame.Legacy.LocaleManager]}
)");
  Step();
  EXPECT_EQ(Get<Text>("Canvas/German").GetText(), "Deutsch");
  EXPECT_EQ(Get<Text>("Canvas/English").GetText(), "English");
  EXPECT_EQ(Get<Text>("Canvas/English").GetColor(), Color::White);
  std::string booksHeard;
  // Stands for the books, which must be told the code "de" and not the name German that the button
  // is set up with.
  Vezododod::ZoltGame::Legacy::LocaleManager::instance->OnLanguageChange.Add(
      this, [&](const std::string& code) { booksHeard = code; });
  Get<Button>("Canvas/German").Click();
  EXPECT_EQ(booksHeard, "de");
  EXPECT_EQ(Localization::CurrentLanguageCode(), "de");
  EXPECT_EQ(VelmoCore::Utils::UserPrefs::UserPreferences::Language(), "de");
  EXPECT_EQ(Get<Text>("Canvas/German").GetText(), "Deutsch");
  // The text of the language just left takes deSelectedTextColor, #321b41, in place of the white
  // it had while selected.
  EXPECT_EQ(Get<Text>("Canvas/English").GetColor(), Color::FromBytes(0x32, 0x1b, 0x41));
  EXPECT_TRUE(Get("Canvas/Pictures/German").IsActiveSelf());
  EXPECT_FALSE(Get("Canvas/Pictures/English").IsActiveSelf());
  // The language is set through static calls and not on an object of the scene, so it is put back
  // for the tests that follow.
  Localization::SetLanguage("en");
}

}  // namespace

namespace {

class BackKeyRelayTest : public EngineTest {};

TEST_F(BackKeyRelayTest, IsRelayedOnceAMomentAndNeverDuringALoad) {
  LoadYaml(R"(
- name: Loader
  components: [GlobalSceneManager]
- name: Back
  components:
    - Image
    - Button
    - AndroidNativeBackButtonEventProvider: {ClickFilterInterval: 0.5, buttonToTrigger: .}
)");
  int clicks = 0, relays = 0;
  Get<Button>("Back").Clicked.Add(this, [&] { ++clicks; });
  Get<AndroidNativeBackButtonEventProvider>("Back").BackButtonClicked().Add(this,
                                                                            [&] { ++relays; });
  Get<GlobalSceneManager>("Loader").IsLoadingScreenHidden = true;
  PressBack();
  // Six steps stay within the 0.5 s filter and forty go past it, so of the three presses the
  // middle one is swallowed and both counts stand at 2.
  Step(6);
  PressBack();
  Step(40);
  PressBack();
  EXPECT_EQ(relays, 2);
  EXPECT_EQ(clicks, 2);
  Get<GlobalSceneManager>("Loader").IsLoadingScreenHidden = false;
  // Waiting out the filter first leaves the loading screen as the only reason for this press to be
  // ignored.
  Step(40);
  PressBack();
  // With the button disabled, a press is still relayed to listeners but clicks nothing: relays go
  // to 3 and clicks stay at 2.
  Get<Button>("Back").SetInteractable(false);
  Get<GlobalSceneManager>("Loader").IsLoadingScreenHidden = true;
  Step(40);
  PressBack();
  EXPECT_EQ(relays, 3);
  EXPECT_EQ(clicks, 2);
}

TEST(ErrorTermTest, MatchesTheWordsAtTheStartInAnyCaseWithBlanksOrUnderscores) {
  ErrorTerm term{._findText = "Not_Found_Account", ._term = {"parents_account_no_account"}};
  struct Case {
    const char* text;
    bool matches;
  };
  // Case and leading blanks do not matter, a blank and an underscore count as the same, and more
  // text may follow the words. They must come first, though, so "the not found account" does not
  // match, and a text without a match gives an empty term.
  for (auto [text, matches] : std::initializer_list<Case>{{"not found account", true},
                                                          {"NOT_FOUND_ACCOUNT: ann", true},
                                                          {"  not_found account", true},
                                                          {"the not found account", false},
                                                          {"", false}}) {
    EXPECT_EQ(term.GetTerm(text), matches ? "parents_account_no_account" : "") << text;
  }
}

}  // namespace
