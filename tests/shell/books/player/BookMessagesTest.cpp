#include "bookplayer/BookTest.h"
#include "shell/services/preferences/UserPreferences.h"

namespace BookPlayer {
namespace {

using Utils::UserPrefs::UserPreferences;
using BookMessagesTest = BookTest;

// A book's node that places the app's receiver of messages, and the messages that it is sent.
TEST_F(BookMessagesTest, ABooksMessageReachesTheAppThroughTheReceiverItPlaces) {
  Open(R"(
  - id: 1
    nodes: [{id: 10, components: {orrin_prefab: {path: Prefabs/Any}}}]
    actions:
      - {id: 20, type: SendMessage, object: 10, method: RecieveMessage, argument: method=Ovi}
      - {id: 21, type: SendMessage, object: 10, method: RecieveMessage, argument: method=x}
      - {id: 22, type: SendMessage, object: 10, method: Unload, argument: method=Stego}
      - {id: 23, type: SendMessage, method: RecieveMessage, argument: method=Igua, watch: [Complete]})");
  Step(2);
  UserPreferences& preferences = *UserPreferences::Instance();
  ASSERT_FALSE(preferences.IsOviraptor());
  Invoke(20);
  EXPECT_TRUE(preferences.IsOviraptor());
  Invoke(21);
  EXPECT_THAT(LogText(), testing::HasSubstr("Action with this method name 'x' is not defined"));
  // Only the receiving method may be called by name.
  Invoke(22);
  EXPECT_FALSE(preferences.IsStegozavr());
  // Sent to no node, it goes to the player, which does not pass it on.
  Invoke(23);
  EXPECT_EQ(Fired(), "23.Complete");
  EXPECT_FALSE(preferences.IsIguanodon());
  EXPECT_THAT(TakeCaughtErrors(), testing::IsEmpty());
}

}  // namespace
}  // namespace BookPlayer
