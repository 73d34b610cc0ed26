/*
 * Checks the server from outside, with real requests for pages, content files, parts of files and
 * TLS connections. The tests write their files below the fixture's folder, where "files" is what
 * the server offers under "/content/". The TLS test starts a second server of its own with changed
 * options.
 */
#include "server/Identity.h"
#include "service/ServiceFixture.h"

namespace service {
namespace {

using ServerTest = ServiceFixture;

TEST_F(ServerTest, ServesProbesPagesAndContentButNothingOutsideThem) {
  Write("files/catalog_1.2.json", "{}");
  Write("files/empty.pack", "");
  Write("files-private/secret", "secret");
  // The link lies inside the served folder but points out of it, so checking the name alone would
  // not be enough.
  create_symlink(folder / "files-private/secret", folder / "files/link");
  // "%2e%2e%2f" stands for "../", so the path has to be checked after it is unescaped. The case
  // with a full path matters because joining a folder with an absolute path drops the folder.
  const std::pair<std::string, int> cases[] = {
      {"/", 200},
      {"/generate_204", 204},
      {"/terms.html", 200},
      {"/privacy.html", 200},
      {"/content/catalog_1.2.json", 200},
      {"/content/empty.pack", 200},
      {"/content/missing.pack", 404},
      {"/content/", 404},
      {"/content/link", 404},
      {"/content/../files-private/secret", 404},
      {"/content/%2e%2e%2fdata/service.sqlite", 404},
      {"/content/" + (folder / "files-private/secret").string(), 404},
      {"/../store.yaml", 404},
      {"/v1/unknown", 404},
  };
  for (const auto& [path, status] : cases) {
    httplib::Result reply = Device(server).Connect().Get(path);
    ASSERT_TRUE(reply) << path;
    EXPECT_EQ(reply->status, status) << path;
    EXPECT_TRUE(reply->has_header("Date")) << path;
  }
}

TEST_F(ServerTest, ServesRanges) {
  std::string pack;
  // Each number fills six bytes, so number n starts at byte 6n and the whole is 600,000 bytes
  // long; bytes 6 to 11 are "000001".
  for (int number = 0; number < 100'000; ++number) pack += fmt::format("{:06}", number);
  Write("files/game.pack", pack);
  auto get = [&](httplib::Headers headers) {
    return Device(server).Connect().Get("/content/game.pack", headers).value();
  };
  // An end past the file is cut to its last byte, while a start at its size is refused with 416. A
  // request for several ranges gets the whole file with 200.
  const std::tuple<const char*, int, const char*, std::string> cases[] = {
      {"bytes=6-11", 206, "bytes 6-11/600000", "000001"},
      {"bytes=7-", 206, "bytes 7-599999/600000", pack.substr(7)},
      {"bytes=-6", 206, "bytes 599994-599999/600000", "099999"},
      {"bytes=599994-700000", 206, "bytes 599994-599999/600000", "099999"},
      {"bytes=600000-", 416, "bytes */600000", ""},
      {"bytes=0-1,4-5", 200, "", pack},
  };
  for (const auto& [range, status, contentRange, body] : cases) {
    httplib::Response reply = get({{"Range", range}});
    EXPECT_EQ(reply.status, status) << range;
    EXPECT_EQ(reply.get_header_value("Content-Range"), contentRange);
    // Compared as a plain truth value, so that a failure does not print 600,000 characters.
    EXPECT_TRUE(reply.body == body) << range;
  }

  // The tag is that of the file as it is now. Once the file is replaced, the same headers must
  // bring all of "another" and not "other", its part from byte 2.
  httplib::Headers resume{{"Range", "bytes=2-"}, {"If-Range", get({}).get_header_value("ETag")}};
  EXPECT_EQ(get(resume).status, 206);
  Write("files/game.pack", "another");
  EXPECT_EQ(get(resume).body, "another");
}

TEST_F(ServerTest, OverTlsServesOnlyClientsWithATrustedCertificate) {
  Path own = MakeIdentity(folder / "server.pem");
  Path trusted = MakeIdentity(folder / "client.pem");
  // The client's certificate is self-signed, so it also serves as the authority that the server
  // checks clients against.
  options.tls = TlsOptions{own, own, trusted};
  Server secure(options);
  secure.Start();
  auto askAs = [&](const Path& identity) {
    httplib::Client client(secure.Address(), identity, identity);
    // The server's certificate is self-signed too, so the client has to be given it as its
    // authority.
    client.set_ca_cert_path(own);
    return client.Post("/v1/store/contentAssets", R"({"storeKey":"zolt","version":"1"})",
                       "application/json");
  };
  httplib::Result reply = askAs(trusted);
  ASSERT_TRUE(reply);
  EXPECT_THAT(reply->body, testing::HasSubstr(fmt::format("https://127.0.0.1:{}/", secure.Port())));
  // Without a certificate, or with one the authority does not vouch for, no HTTP reply comes at
  // all.
  EXPECT_FALSE(askAs({}));
  EXPECT_FALSE(askAs(MakeIdentity(folder / "stranger.pem")));

  // The key no longer belongs to the certificate, which must fail at the start and not at the
  // first connection.
  options.tls->key = trusted;
  EXPECT_THROW(Server(options).Start(), engine::IoError);
}

}  // namespace
}  // namespace service
