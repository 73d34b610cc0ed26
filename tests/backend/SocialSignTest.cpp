/*
 * Checks the JSON form of a provider's record, and that the sign-in buttons of a loaded scene do
 * no more than raise signals.
 */
#include "backend/account/flows/SocialSignDispatchers.h"
#include "support/EngineTest.h"

namespace {

using namespace VelmoCore::Server;

// Members without a value are written as null and not left out.
TEST(SocialSignTest, AProviderRecordIsWrittenWithEveryMemberInOrder) {
  GoogleSignUp::GoogleUserData google{.email = "ann@example.org"};
  EXPECT_EQ(
      google.ToJson(),
      R"({"name":null,"email":"ann@example.org","authCode":null,"idToken":null,"userId":null})");
}

class SocialSignComponentTest : public EngineTest {};

TEST_F(SocialSignComponentTest, TheButtonsOnlyRaiseTheirSignalsAndNothingIsStored) {
  LoadYaml(
      "- {name: Buttons, components: [GoogleSignDispatcher, FacebookSignDispatcher, "
      "FacebookSignUp]}");
  int raised = 0;
  Owner listener;
  // Only Facebook's signal has a listener, so of the two presses below one is counted.
  Signals::Get<FacebookSignUp::FacebookSignSignal>().AddListener(&listener, [&] { ++raised; });
  Get<GoogleSignUp::GoogleSignDispatcher>("Buttons").SignIn();
  Get<FacebookSignUp::FacebookSignDispatcher>("Buttons").SignIn();
  EXPECT_EQ(raised, 1);
  EXPECT_FALSE(Get<FacebookSignUp::FacebookSignUp>("Buttons").GetFacebookUserData());
}

}  // namespace
