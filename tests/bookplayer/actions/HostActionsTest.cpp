/*
 * Checks the actions that leave the book: messages to components, links, the rating prompt and
 * screenshots. The tests put their own handlers on the host or on Links and compare what arrives
 * there with the exits that Fired reports. Fired hands over what has gathered since it was last
 * asked, so each call covers one stretch of the test.
 */
#include "bookplayer/BookTest.h"
#include "bookplayer/components/Roles.h"
#include "engine/canvas/graphics/Text.h"
#include "engine/device/Links.h"
#include "ui/screens/ParentGateScreen.h"

namespace BookPlayer {
namespace {

using testing::ElementsAre;

using HostActionsTest = BookTest;
using ScreenshotTest = BookRenderTest;

TEST_F(HostActionsTest, AMessageReachesOnlyReceivers) {
  struct Receiver : Component, IMessageReceiver {
    void RecieveMessage(const std::string& message) override { heard += message; }
    std::string heard;
  };
  // Action 3 names no object, so its message goes to the player's object. Action 4 names a method
  // of the player itself: nobody hears "c" and no page turns, yet the action completes.
  Open(R"([{id: 1, nodes: [{id: 10}], actions: [
    {id: 2, type: SendMessage, object: 10, method: RecieveMessage, argument: a},
    {id: 3, type: SendMessage, method: RecieveMessage, argument: b},
    {id: 4, type: SendMessage, method: NextPage, argument: c, watch: [Complete]}]}, {id: 5}])");
  Ref<Receiver> onNode = Find(10).Object().AddComponent<Receiver>();
  Ref<Receiver> onPlayer = player->Object().AddComponent<Receiver>();
  for (int action : {2, 3, 4}) Invoke(action);
  EXPECT_EQ(onNode->heard + "|" + onPlayer->heard, "a|b");
  EXPECT_FALSE(player->loading);
  EXPECT_EQ(Fired(), "4.Complete");
}

TEST_F(HostActionsTest, ALinkGoesToTheHostAtEveryTapUntilItIsStopped) {
  std::vector<std::string> opened;
  host->onOpenUrl = {this, [&](const std::string& url) { opened.push_back(url); }};
  Open(R"([{id: 1, nodes: [{id: 10, box: [9, 9]}], actions: [
    {id: 2, type: Url, object: 10, url: " /a ", autostart: true, watch: [Complete]}]}])");
  // The action is already running by autostart, and starting it again must not make one tap open
  // the link twice. The drag of 40 is no tap and the tap after Stop is ignored, which leaves two.
  Invoke(2);
  TapNode(10);
  Drag(ScreenPointOf(10), ScreenPointOf(10) + Vec2(40, 0));
  TapNode(10);
  Invoke(2, "Stop");
  TapNode(10);
  EXPECT_THAT(opened, ElementsAre("/a", "/a"));
  EXPECT_EQ(Fired(), "2.Complete 2.Complete");
}

TEST_F(HostActionsTest, RatingOpensTheStoreOnlyPastTheGate) {
  int opened = 0, completed = 0;
  Links::Opened().Add(this, [&] { ++opened; });
  Application::Launch().driven = true;
  auto ask = [&] {
    host->Rate({this, [&] { ++completed; }});
    RunFor(1);
  };
  ask();
  PressBack();
  Step(2);
  // Backing out of the gate still completes the request, so whoever asked is not left waiting.
  EXPECT_EQ(std::pair(opened, completed), std::pair(0, 1));

  ask();
  auto gate = FindComponent<VelmoCore::UI::ParentGateScreen>();
  const std::string& sum =
      gate->Object().FindDescendant("Question")->GetComponent<Text>()->GetText();
  Ref<Text> answer = SceneObject::Create("Answer")->AddComponent<Text>();
  // stoi stops at the plus sign. For "3+4" it reads 3, the part after the sign gives 4, and the
  // answer is 7.
  answer->SetText(std::to_string(std::stoi(sum) + std::stoi(Split(sum, '+')[1])));
  gate->CheckAnswer(answer);
  Step(2);
  EXPECT_EQ(std::pair(opened, completed), std::pair(1, 2));
}

TEST_F(ScreenshotTest, HandsTheHostAPictureOfThePageAndNeverAStaleFile) {
  Open(R"([{id: 1, nodes: [{box: [9, 9], color: "#00ff00"}],
            actions: [{id: 2, type: TakeScreenShot, watch: [Complete]}]}])");
  auto shoot = [&] {
    Invoke(2);
    Step(3);
    return Fired();
  };
  RunFor(0.6f);
  // Without a handler on the host the action does not complete.
  EXPECT_EQ(shoot(), "");

  Path file;
  host->onScreenshot = {this, [&](const std::string& path) { file = path; }};
  EXPECT_EQ(shoot(), "2.Complete");
  EXPECT_THAT(Image::Decode(ReadFile(file)).At(640, 360), IsColor(Color(0, 1, 0)));

  // A folder in its place makes the write fail.
  remove(file);
  // The exchange empties the variable as it yields the old path, so a path reported afterwards
  // would be noticed. The inner folder keeps the outer one from being removed like a file.
  create_directories(std::exchange(file, {}) / "taken");
  EXPECT_EQ(shoot(), "2.Complete");
  EXPECT_TRUE(file.empty());
}

}  // namespace
}  // namespace BookPlayer
