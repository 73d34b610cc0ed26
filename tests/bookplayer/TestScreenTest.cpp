/*
 * Drives the screen on which a developer picks a book, watches it load and jumps between its
 * scenes. The fixture builds by hand the objects the screen refers to, and the tests point
 * streamingFolder at a place where a symbolic link gives the written book the folder name the
 * screen looks for. Loading takes many frames, so the tests wait with RunUntil and then check the
 * state again, because the wait may also end by running out of time. The static helpers for
 * addresses and build times are called without a screen.
 */
#include <filesystem>

#include "bookplayer/BookTest.h"
#include "bookplayer/PlayerTest.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/controls/Button.h"
#include "engine/canvas/controls/Toggle.h"
#include "engine/canvas/graphics/Text.h"
#include "engine/device/Links.h"

namespace BookPlayer {
namespace {

// The developers' screen, with a start screen, a list of scenes and a button to copy into it.
class TestScreenTest : public BookTest {
 protected:
  // The references must be set before frames run, since the screen works through them. The
  // lowQuality toggle is left unset, so the screen has to do without one unless a test adds it.
  TestScreenTest() {
    Ref<SceneObject> root = SceneObject::Create("TestScreen");
    screen = root->AddComponent<BookPlayer::PlayerTest>();
    screen->player = player;
    screen->playerStoreBinding = host;
    screen->fadeScreen = SceneObject::Create("Fade", root)->AddComponent<CanvasGroup>();
    screen->uiGo = SceneObject::Create("Start", root);
    screen->uiBook = SceneObject::Create("Controls", root);
    screen->contents = SceneObject::Create("Contents", root);
    screen->contentsWrapper = SceneObject::Create("List", screen->contents);
    screen->contentsButton = SceneObject::Create("Template", screen->contentsWrapper);
    screen->contentsButton->AddComponent<Button>();
    for (const char* name : {"Label", "Note"}) {
      SceneObject::Create(name, screen->contentsButton)->AddComponent<Text>();
    }
    RunFor(0.1f);
  }

  // The labels of the list, with "(red)" or "(yellow)" after those in colour.
  std::string Listed() const {
    std::string listed;
    for (SceneObject& button : screen->contentsWrapper->Children()) {
      // The template lives in the same parent as its copies and is no entry of the list.
      if (&button == screen->contentsButton.Get()) continue;
      Text& label = *button.GetComponentInChildren<Text>();
      Color color = label.GetColor();
      // Pure red also has some red and no blue, so it must be asked for before yellow.
      listed += fmt::format("{}:{}{} ", button.Name(), label.GetText(),
                            color == Color(1, 0, 0)       ? "(red)"
                            : color.r > 0 && color.b == 0 ? "(yellow)"
                                                          : "");
    }
    return listed;
  }

  Ref<BookPlayer::PlayerTest> screen;
};

TEST_F(TestScreenTest, AnEmptyIdPlaysTheBuiltBookAndItsListJumpsToAScene) {
  Write(R"(
  - {id: 1, name: First}
  - {id: 2, name: Second}
  - {id: 3, name: Window, type: popup, popup: custom})");
  // The link makes the book appear as "out" under streamingFolder, which is where an empty id
  // leads.
  std::filesystem::create_directory_symlink(Folder(), Folder().parent_path() / "out");
  screen->streamingFolder = Folder().parent_path().string();
  screen->LoadBook();
  // A loaded player is not enough: the controls appear later, and the checks below need them.
  RunUntil([&] { return player->Loaded() && screen->uiBook->IsActive(); }, 20);
  ASSERT_TRUE(player->Loaded());
  EXPECT_FALSE(screen->uiGo->IsActive());
  EXPECT_FALSE(screen->fadeScreen->Object().IsActive()) << "faded out";
  EXPECT_EQ(Listed(), "1:First (Scene2D) 2:Second (Scene2D) 3:Window (Popup)(yellow) ");

  screen->ShowContents();
  // The buttons carry the scene's id as their name. An unknown name gives an empty reference.
  auto button = [&](const char* name) {
    for (SceneObject& each : screen->contentsWrapper->Children()) {
      if (each.Name() == name) return each.GetComponent<Button>();
    }
    return Ref<Button>();
  };
  EXPECT_FALSE(button("1")->IsInteractable()) << "the current page";
  EXPECT_TRUE(button("2")->IsInteractable());
  button("2")->Click();
  Settle();
  EXPECT_EQ(CurrentSceneId(), 2);
  EXPECT_FALSE(screen->contents->IsActive());
  screen->ShowContents();
  // Scene 3 is a popup, so the jump shows up in CurrentPopup. The assertion guards the dereference
  // after it.
  button("3")->Click();
  Settle();
  ASSERT_TRUE(player->CurrentPopup);
  EXPECT_EQ(player->CurrentPopup->id, 3);
}

TEST_F(TestScreenTest, TheLowQualityToggleChoosesTheLowResolutionEdition) {
  Write("[{id: 1, name: First}]");
  // There is no "out" beside it, so the load can succeed only if the toggle was read.
  std::filesystem::create_directory_symlink(Folder(), Folder().parent_path() / "out-lowres");
  screen->streamingFolder = Folder().parent_path().string();
  screen->lowQuality = SceneObject::Create("LowQuality")->AddComponent<Toggle>();
  screen->lowQuality->SetOn(true);
  screen->LoadDefault();
  RunUntil([&] { return player->Loaded(); }, 20);
  EXPECT_TRUE(player->Loaded()) << "there is only an edition of low resolution";
}

TEST_F(TestScreenTest, ABookThatFailsToLoadReturnsToTheStartScreen) {
  screen->streamingFolder = (Folder().parent_path() / "missing").string();
  screen->LoadDefault();
  // The start screen hides as soon as loading begins. Without this check the wait below could be
  // met by a screen that had never gone away.
  EXPECT_FALSE(screen->uiGo->IsActive());
  RunUntil([&] { return screen->uiGo->IsActive(); }, 20);
  EXPECT_TRUE(screen->uiGo->IsActive());
  EXPECT_TRUE(screen->fadeScreen->Object().IsActive());
  EXPECT_FALSE(player->Loaded());
}

TEST_F(TestScreenTest, OnlyWebAddressesFromTheBookAreOpened) {
  std::vector<std::string> opened;
  // Declared after the list its handler fills, the owner is destroyed before that list.
  Owner watch;
  Links::Opened().Add(&watch, [&](const std::string& address) { opened.push_back(address); });
  // The scheme is compared without regard to case and the spaces around the address are dropped,
  // while the space inside it stays. A web scheme with nothing after it is refused, as are other
  // schemes and text without one.
  for (auto [address, opens] : {std::pair<std::string, bool>("https://example.org/a b", true),
                                {"  HTTP://example.org  ", true},
                                {"file:///etc/passwd", false},
                                {"mailto:someone@example.org", false},
                                {"javascript:alert(1)", false},
                                {"example.org; rm -rf ~", false},
                                {"https:", false},
                                {"", false}}) {
    EXPECT_EQ(BookPlayer::PlayerTest::OpenAddress(address), opens) << address;
  }
  // What is opened is the trimmed text with its capitals kept, and the refused addresses leave no
  // trace.
  EXPECT_EQ(opened, (std::vector<std::string>{"https://example.org/a b", "HTTP://example.org"}));
}

// A book that says when it was built has that time after the app's build; one that does not,
// nothing.
TEST(TestScreenBuildDateTest, NamesTheBooksBuildTimeOnlyWhenItHasOne) {
  using namespace std::chrono;
  EXPECT_EQ(BookPlayer::PlayerTest::BuildSuffix(formats::DateTime()), "");
  // The 250 milliseconds are dropped and the day is padded to two digits, so 8 reads 08.
  formats::DateTime built = sys_days(2026y / December / 8) + 20h + 14min + 31s + 250ms;
  EXPECT_EQ(BookPlayer::PlayerTest::BuildSuffix(built), ", Book: Dec 08 20:14:31 2026");
}

}  // namespace
}  // namespace BookPlayer
