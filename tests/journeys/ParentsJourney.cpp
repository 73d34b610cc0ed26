#include <regex>

#include "analytics/StoredRows.h"
#include "server/TestServer.h"
#include "support/ThroughTheMenu.h"

namespace {

class ParentsJourney : public ThroughTheMenu {
 protected:
  void OpenSettings() {
    Do("tap Settings");
    PassTheGate();
    Do("until visible SettingsTab");
  }
  std::string TextOf(std::string_view target) {
    Json seen = Seen(target);
    if (seen.IsNull()) ADD_FAILURE() << target << " is not to be seen";
    return seen.IsNull() || seen["text"].IsNull() ? "" : seen["text"].AsText();
  }
  // Until the target says something, as a form does once the service has answered it. While a
  // request is under way time passes only as fast as the service answers, so a wait of fixed
  // length may end before the answer, or, begun before it, leave less time for what follows.
  void AwaitText(std::string_view target) {
    for (int waits = 0; waits < 600; ++waits) {
      Json seen = Seen(target);
      if (!seen.IsNull() && seen["text"].IsText() && !seen["text"].AsText().empty()) return;
      Do("wait 0.1");
    }
  }
  // Scrolls the downloads list down in short strokes until the target shows: where a row stands
  // depends on how many packs lie before it.
  void ScrollDownTo(std::string_view target) {
    for (int stroke = 0; stroke < 12 && !Sees(target); ++stroke) {
      Play({"drag 500,600 500,450 0.4", "wait 0.6"});
    }
  }
};

TEST_F(ParentsJourney, TheFirstStartAsksOnceAndTheSettingsSpeakTheChosenLanguage) {
  Launch({"--size", "1024x768"});
  Play({"until scene Menu", "until visible Accept"});
  Play({"wait 0.5", "tap PrivacyLink", "wait 1.5"});
  EXPECT_THAT(TakeOutputs("opened"), testing::ElementsAre(testing::HasSubstr("/privacy.html")));
  Play({"tap Accept", "until gone Accept", "wait 0.5"});

  OpenSettings();
  EXPECT_EQ(TextOf("SettingsTab/Label"), "Settings");
  Play({"tap German", "wait 0.5"});
  EXPECT_EQ(TextOf("SettingsTab/Label"), "Einstellungen");
  EXPECT_EQ(TextOf("German/Label"), "Deutsch");
  EXPECT_EQ(TextOf("English/Label"), "English");
  Play({"tap DownloadsTab", "wait 0.5"});
  EXPECT_TRUE(Sees("Downloads/Body/List/View/Content/Sizes"));
  EXPECT_FALSE(Sees("LanguageTitle"));

  Launch({"--size", "1560x720"});
  AwaitMenu();
  EXPECT_FALSE(Sees("Accept"));
  OpenSettings();
  EXPECT_EQ(TextOf("SettingsTab/Label"), "Einstellungen");
  Play({"tap English", "wait 0.5"});
  EXPECT_EQ(TextOf("SettingsTab/Label"), "Settings");
  // Online, the web app is asked for its sign-in, which here, with no display, it cannot show.
  Play({"tap CreateAccount", "wait 1"});
  EXPECT_THAT(LogText(), testing::HasSubstr("Placement authButtonTap declined"));

  // The menu's button records each tap, and the gate tells that it was opened for the settings.
  Quit();
  std::vector<std::string> rows;
  for (const formats::Hashtable& row : StoredRows(DataFolder())) rows.push_back(Summary(row));
  EXPECT_EQ(std::ranges::count(rows, "tap_on_settings_button"), 2);
  EXPECT_EQ(std::ranges::count(rows, "parent_gate_popup|true|settings"), 2)
      << testing::PrintToString(rows);
}

// The connection check answers only after the back key has closed the settings.
TEST_F(ParentsJourney, ALinkTappedAsTheSettingsCloseOpensNothingOnceTheyHaveClosed) {
  StartAtMenu({"--size", "1024x768"});
  for (const char* link : {"Contact", "PrivacyLink", "TermsLink", "RateApp"}) {
    OpenSettings();
    Play({"wait 0.5", fmt::format("tap {}", link), "back", "wait 2"});
    EXPECT_FALSE(Sees("SettingsTab")) << link;
    EXPECT_THAT(TakeOutputs("opened"), testing::IsEmpty()) << link;
  }
}

TEST_F(ParentsJourney, OfflineTheFirstStartShowsItsOwnPagesAndTheBackKeyClosesOnlyThePage) {
  Launch({"--size", "1560x720", "--server", TestServer::DeadAddress()});
  Play({"until scene Menu", "until visible Accept", "wait 0.5", "tap TermsLink",
        "until visible Terms/Panel/Title", "wait 0.6", "back", "until gone Terms/Panel/Title",
        "wait 0.6"});
  EXPECT_TRUE(Sees("Accept"));
  Play({"tap PrivacyLink", "until visible Privacy/Panel/Title", "wait 0.6",
        "tap Privacy/Panel/Close", "until gone Privacy/Panel/Title", "wait 0.6"});
  EXPECT_TRUE(Sees("Accept"));
  EXPECT_THAT(TakeOutputs("opened"), testing::IsEmpty());
}

TEST_F(ParentsJourney, AParentSignsUpSignsOutAndBackInAndDeletesTheAccount) {
  StartAtMenu({"--size", "1024x768"});
  OpenSettings();
  Play({"tap AccountTab", "wait 0.5", "tap Anonymous/SignUp", "until visible Consent", "wait 0.6"});
  Play({"tap Email", "type Ann.Lee@Example.org", "tap Password", "type abc-def", "tap Consent",
        "tap Submit"});
  EXPECT_EQ(TextOf("Warning"), "Use only letters, digits and _ in the password.");
  // Closing a form empties it.
  Play({"tap SignUp/Panel/Close", "until gone Consent", "wait 0.6", "tap Anonymous/SignUp",
        "until visible Consent", "wait 0.6"});
  Play({"tap Email", "type Ann.Lee@Example.org", "tap Password", "type secret1", "tap Consent",
        "tap Submit", "until visible Ok"});
  EXPECT_EQ(TextOf("MailSentNotify/Panel/Text"),
            "Please look in the mailbox of Ann.Lee@Example.org.");
  Play({"wait 0.6", "tap Ok", "until gone Ok", "wait 0.5"});
  EXPECT_EQ(TextOf("Signed/Address"), "ann.lee@example.org");
  // The settings offer to create an account only to a parent who has none.
  Play({"tap SettingsTab", "wait 0.5"});
  EXPECT_FALSE(Sees("CreateAccount"));
  EXPECT_TRUE(Sees("TermsLink"));

  // The account's panel changes while the flow is still under way; the form that started it goes
  // only at the flow's end.
  Play({"tap AccountTab", "wait 0.5", "tap Signed/SignOut", "until visible Logout/Panel/SignOut",
        "wait 0.6", "tap Logout/Panel/SignOut", "until gone Logout/Panel/SignOut",
        "until visible Anonymous/SignIn", "wait 0.5"});
  Play({"tap SettingsTab", "wait 0.5"});
  EXPECT_TRUE(Sees("CreateAccount"));
  Play({"tap AccountTab", "wait 0.5"});
  Play({"tap Anonymous/SignIn", "until visible Forgot", "wait 0.6", "tap Email",
        "type ann.lee@example.org", "tap Password", "type wrong12", "tap Submit"});
  AwaitText("Warning");
  EXPECT_EQ(TextOf("Warning"), "The address or the password is not right.");
  Play({"wait 0.6", "tap SignIn/Panel/Close", "until gone Forgot", "wait 0.6",
        "tap Anonymous/SignIn", "until visible Forgot", "wait 0.6", "tap Email",
        "type ann.lee@example.org", "tap Password", "type secret1", "tap Submit",
        "until gone Forgot", "until visible Signed/Address"});

  Play({"wait 0.6", "tap DeleteAccount", "until visible ConfirmDelete/Panel/Email", "wait 0.6",
        "tap Email", "type someone@example.org", "tap Submit", "wait 0.5"});
  EXPECT_EQ(TextOf("Warning"), "This is not the account's address.");
  Play({"tap ConfirmDelete/Panel/Close", "until gone ConfirmDelete/Panel/Email", "wait 0.6",
        "tap DeleteAccount", "until visible ConfirmDelete/Panel/Email", "wait 0.6", "tap Email",
        "type ANN.LEE@EXAMPLE.ORG", "tap Submit", "until visible Ok"});
  EXPECT_EQ(TextOf("DeleteComplete/Panel/Title"), "Account deleted");
  EXPECT_THAT(LogText(), testing::Not(testing::HasSubstr("secret1")));
}

TEST_F(ParentsJourney, ADownloadIsDeletedOnlyWhenMarkedAndConfirmed) {
  StartAtMenu({"--size", "1560x720"});
  OpenSettings();
  Play({"tap DownloadsTab", "wait 0.5", "tap Sizes/DownloadView/Download",
        "until visible Sizes/DownloadView/Done", "wait 0.6", "tap Trash", "wait 0.6"});
  EXPECT_FALSE(Sees("Lullaby/Name"));
  Play({"tap DeleteMode/Delete", "wait 0.6"});
  EXPECT_FALSE(Sees("DeleteDownloads/Panel/Yes"));
  Play({"tap Sizes/DeleteView", "tap DeleteMode/Delete", "until visible DeleteDownloads/Panel/No",
        "wait 0.6", "tap DeleteDownloads/Panel/No", "until gone DeleteDownloads/Panel/No"});
  EXPECT_TRUE(Sees("Sizes/DownloadView/Done"));
  Play({"wait 0.6", "tap Trash", "wait 0.6", "tap Sizes/DeleteView", "tap DeleteMode/Delete",
        "until visible DeleteDownloads/Panel/Yes", "wait 0.6", "tap DeleteDownloads/Panel/Yes",
        "until visible Sizes/DownloadView/Download"});
  EXPECT_TRUE(Sees("Lullaby/Name"));
}

TEST_F(ParentsJourney, ARowOfBooksFetchesEveryBookOfTheShelfAndDeletesThemAllWhenConfirmed) {
  StartAtMenu({"--size", "1024x768"});
  OpenSettings();
  Play({"tap DownloadsTab", "wait 0.5"});
  ScrollDownTo("Farm/DownloadView/Download");
  EXPECT_EQ(TextOf("Farm/DownloadView/Size"), "2.5");
  Play({"tap Farm/DownloadView/Download", "until visible Farm/DownloadView/Done", "wait 0.6",
        "tap Trash", "wait 0.6"});
  EXPECT_TRUE(exists(DataFolder() / "files/105-en") && exists(DataFolder() / "files/106-en"));
  EXPECT_FALSE(Sees("Dinosaurs/Name"));
  EXPECT_EQ(TextOf("Farm/DeleteView/Size"), "2.5");
  Play({"tap Farm/DeleteView", "tap DeleteMode/Delete", "until visible DeleteDownloads/Panel/Yes",
        "wait 0.6", "tap DeleteDownloads/Panel/Yes", "until gone DeleteDownloads/Panel/Yes",
        "wait 0.5"});
  ScrollDownTo("Farm/DownloadView/Download");
  EXPECT_TRUE(Sees("Farm/DownloadView/Download"));
  EXPECT_FALSE(exists(DataFolder() / "files/105-en") || exists(DataFolder() / "files/106-en"));

  // The support mail names the account, so that support can find it.
  TakeOutputs("opened");
  Play({"tap SettingsTab", "wait 0.5", "tap Contact", "wait 1"});
  EXPECT_THAT(TakeOutputs("opened"),
              testing::ElementsAre(testing::MatchesRegex("mailto:.*body=User%20ID%3A%20[1-9].*")));
}

}  // namespace

TEST_F(ParentsJourney, TheStarAndTheRatePopupComeInTheSecondSessionAfterGamesWereEntered) {
  // A game is played from its menu; a visit to the menu alone plays none.
  auto play = [this](bool game) {
    Open("Puzzles", "PuzzlesMenu");
    if (game) {
      Play({"wait 0.5", "tap Tile.Robot", "until scene Puzzles", "until gone LoadingScreen",
            "wait 0.5", "tap Home", "until scene PuzzlesMenu", "until gone LoadingScreen"});
    }
    Play({"wait 0.5"});
    GoHome();
    Play({"wait 0.5"});
  };
  StartAtMenu({"--size", "1024x768"});
  EXPECT_FALSE(Sees("RateStar/Star"));
  play(true);
  EXPECT_FALSE(Sees("RateStar/Star"));
  Quit();

  StartAtMenu({"--size", "1560x720"});
  EXPECT_TRUE(Sees("RateStar/Star"));
  EXPECT_FALSE(Sees("RatePopup"));
  play(false);
  EXPECT_FALSE(Sees("RatePopup")) << "a game's menu is no game";
  // The first game of the session makes two in all: the popup comes once, and a close ends it.
  for (int entry = 1; entry <= 2; ++entry) {
    play(true);
    EXPECT_EQ(Sees("RatePopup"), entry == 1) << entry;
    if (entry == 1) Play({"tap RatePopup/Panel/Close", "until gone RatePopup", "wait 0.5"});
  }
  Quit();
  std::vector<std::string> rows;
  for (const formats::Hashtable& row : StoredRows(DataFolder())) rows.push_back(Summary(row));
  EXPECT_EQ(std::ranges::count_if(rows,
                                  [](const std::string& row) {
                                    return row.starts_with("rate_popup_with_gate|close|");
                                  }),
            1)
      << testing::PrintToString(rows);
}
