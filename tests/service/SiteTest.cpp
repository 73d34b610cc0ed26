/*
 * Writes the site's YAML files and content into a temporary folder, restarts the service so that
 * it reads them, and checks its answers. Calls under /v1/ go through Device, which checks the
 * envelope and carries the cookie from one call to the next. The two paths outside /v1/ go through
 * Post, and stored events are read straight from the database.
 */
#include "service/Database.h"
#include "service/ServiceFixture.h"

namespace service {
namespace {

class SiteTest : public ServiceFixture {
 protected:
  // Device::Send would put /v1/ before the path, so these calls use a plain connection and carry
  // no cookie.
  Json Post(const char* path, const std::string& body) {
    return Json::Parse(device.Connect().Post(path, body, "application/json")->body);
  }

  // Device copies the address once. The base constructor has started the server by then, and
  // Restart must come back at the same address.
  Device device{server};
};

TEST_F(SiteTest, PointsTheAppAtItsOwnContentFolder) {
  Write("site/store.yaml", R"(
    Key: zolt
    Projects:
      - Assets: [{Location: books/ball.zip}, {Location: "https://books.example/cat.zip"},
                 {Location: books/dog.zip, Size: "99"}, {Location: books/missing.zip}])");
  // Five bytes here give the Size "5" below; the three bytes of dog.zip give way to the "99" in
  // the YAML.
  Write("files/books/ball.zip", "12345");
  Write("files/books/dog.zip", "123");
  Restart();
  Json assets = device.Data("store/state")["Projects"].Items().at(0)["Assets"];
  EXPECT_EQ(assets.Items().at(0)["Location"], server.Address() + "/content/books/ball.zip");
  EXPECT_EQ(assets.Items().at(1)["Location"], "https://books.example/cat.zip");
  // Its own files are given their sizes, unless the site gives one.
  EXPECT_EQ(assets.Items().at(0)["Size"], "5");
  EXPECT_FALSE(assets.Items().at(1).Find("Size"));
  EXPECT_EQ(assets.Items().at(2)["Size"], "99");
  // No missing.zip was written, so there is nothing to measure and the field stays out.
  EXPECT_FALSE(assets.Items().at(3).Find("Size"));
  Json content =
      device.Data("store/contentAssets", Json::Map{{"storeKey", "zolt"}, {"version", "1.2"}});
  EXPECT_EQ(content["GoogleContent"]["Location"], server.Address() + "/content");
}

TEST_F(SiteTest, AnswersFromItsFiles) {
  Write("site/deprecated-versions.yaml", R"(["0.9"])");
  Write("site/device-groups.yaml",
        "{available: [A_android, B_android], devices: {d1: [B_android]}}");
  Restart();
  EXPECT_EQ(device.Data("user/checkVersion", Json::Map{{"version", "0.9"}})["NeedUpdate"], true);
  EXPECT_EQ(device.Data("user/checkVersion", Json::Map{{"version", "1.0"}})["NeedUpdate"], false);
  Json routing = device.Data("store/getData", Json::Map{{"key", "mixPanelUsageType"}});
  EXPECT_EQ(routing["Json"]["AppPanelOnly"], true);
  EXPECT_EQ(device.Code("store/getData", Json::Map{{"key", "unknown"}}), 1224);

  Json reply = Post("/api/device_groups", R"({"Id":77,"Params":{"deviceid":"d1"}})");
  EXPECT_EQ(reply["Id"], 77);
  EXPECT_EQ(reply["Result"].Dump(),
            R"({"device_groups":["B_android"],"available_groups":["A_android","B_android"]})");
  EXPECT_EQ(Post("/api/device_groups", "{")["Error"]["Code"], 1220);
}

TEST_F(SiteTest, KeepsOnlyAllowedEvents) {
  Write("site/events.yaml", "{wanted: true, retired: false}");
  Restart();
  EXPECT_EQ(device.Data("events").Dump(),
            R"([{"Name":"wanted","Enabled":true},{"Name":"retired","Enabled":false}])");
  // Only "wanted" is stored: "retired" is switched off, 7 is no object and "unknown" is not
  // listed. The bad entries do not spoil the batch.
  Post("/track", R"([{"event":"retired"}, 7, {"event":"wanted","properties":{"idx":1}},
                     {"event":"unknown"}])");
  // The brackets balance, but half a million levels would exhaust the stack of a parser that
  // recursed without a limit.
  EXPECT_EQ(Post("/track", std::string(500'000, '[') + std::string(500'000, ']'))["Error"]["Code"],
            1220);
  Json rows =
      Database(options.dataDir / "service.sqlite").Run("SELECT name, properties FROM events");
  EXPECT_EQ(rows.Dump(), R"([{"name":"wanted","properties":"{\"idx\":1}"}])");
}

TEST_F(SiteTest, AnAccountKeepsItsVariantWhenTheListChanges) {
  // The answer's Variant is an index into Variants, so the text behind it is compared.
  auto variantAmong = [&](const std::string& variants) {
    Write("site/ab-tests.yaml",
          "[{id: 5, name: Menu, enabled: true, variants: [" + variants + "]}]");
    Restart();
    Json answer = device.Data("abtest/5");
    return answer["Variants"].Items().at(answer["Variant"].AsInt())["Data"].AsText();
  };
  device.Identify();
  EXPECT_EQ(variantAmong("B"), "B");
  // B moves from index 0 to 6, so a remembered index would now give A.
  EXPECT_EQ(variantAmong("A, C, D, E, F, G, B, H"), "B");
  // With B gone from the list, the account falls to a variant that exists.
  EXPECT_EQ(variantAmong("A"), "A");
  EXPECT_EQ(device.Code("abtest/6"), 1224);
  EXPECT_EQ(Device(server).Data("abtest").Items().at(0)["Name"], "Menu");
}

TEST_F(SiteTest, DoesNotStartWithAFaultyFile) {
  Write("site/ab-tests.yaml", "[{id: 5, name: Menu, enabled: true, variants: []}]");
  EXPECT_THAT([&] { Restart(); },
              testing::ThrowsMessage<engine::DecodeError>(testing::HasSubstr("ab-tests.yaml")));
}

}  // namespace
}  // namespace service
