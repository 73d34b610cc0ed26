#pragma once

#include <gmock/gmock.h>
#include <httplib.h>

#include "engine/base/data/Json.h"
#include "service/Server.h"

namespace service {

using engine::Json;
using engine::Path;

// Talks to the service as the app does: it keeps the whole Set-Cookie value and sends it back.
class Device {
 public:
  explicit Device(const Server& server) : _address(server.Address()) {}

  // The envelope. With a body the method is POST, unless another is given.
  Json Send(const std::string& path, const Json& body = {}, const char* method = nullptr) {
    httplib::Request request;
    request.method = method ? method : body.IsNull() ? "GET" : "POST";
    request.path = "/v1/" + path;
    request.headers = {{"Content-Type", "application/json"}, {"Cookie", cookie}};
    if (!body.IsNull()) request.body = body.Dump();
    httplib::Result reply = Connect().send(request);
    if (!reply || reply->status != 200) throw std::runtime_error("No envelope from " + path);
    EXPECT_EQ(reply->body.find('\n'), std::string::npos);
    Json envelope = Json::Parse(reply->body);
    if (envelope["Error"].IsNull()) cookie = reply->get_header_value("Set-Cookie");
    return envelope;
  }

  // The payload of a call that must succeed.
  Json Data(const std::string& path, const Json& body = {}, const char* method = nullptr) {
    Json envelope = Send(path, body, method);
    EXPECT_EQ(envelope["Error"].Dump(), "null") << path;
    return envelope["Data"];
  }

  // The error code, or 0.
  int Code(const std::string& path, const Json& body = {}, const char* method = nullptr) {
    return Send(path, body, method)["Error"]["Code"].Or(0);
  }

  httplib::Client Connect() const {
    httplib::Client client(_address);
    client.set_url_encode(false);
    client.set_read_timeout(std::chrono::minutes(2));
    return client;
  }

  int SilentLogin() {
    return Code("account/silentLogin", Json::Map{{"VJWT", token}, {"storeKey", "zolt"}});
  }

  Json Identity() { return Data("user/whoami")["VelmoAuthAccount"]; }

  // A first start; gives the new account's id.
  int Identify() {
    Data("account/logout");
    token = Data("account/silentSignup", Json::Map{{"storeKey", "zolt"}})["Vjwt"].AsText();
    EXPECT_EQ(SilentLogin(), 0);
    return Identity()["ID"].AsInt();
  }

  int SignUp(const std::string& email, const std::string& password) {
    return Code("account/updateAccountEmailAuth",
                Json::Map{{"email", email}, {"newPassword", password}});
  }

  int LogIn(const std::string& email, const std::string& password) {
    Json envelope = Send("account/login",
                         Json::Map{{"storeKey", "zolt"}, {"email", email}, {"password", password}});
    token = envelope["Data"]["Vjwt"].Or(token);
    return envelope["Error"]["Code"].Or(0);
  }

  std::string cookie;
  std::string token;

 private:
  std::string _address;
};

// A running service with a copy of the product's site.
class ServiceFixture : public testing::Test {
 protected:
  ServiceFixture() {
    copy(canonical(Path("site")), options.siteDir, std::filesystem::copy_options::recursive);
    server.Start();
  }

  void Write(const Path& name, std::string_view text) {
    engine::ReplaceFile(folder / name, engine::AsBytes(text));
  }

  void Restart() {
    server.Stop();
    server.Start();
  }

  // Every byte that the service has written.
  std::string Stored() const {
    std::string all;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(options.dataDir)) {
      if (entry.is_regular_file()) all += engine::ReadTextFile(entry);
    }
    return all;
  }

  engine::TemporaryFolder folder;
  ServerOptions options{folder / "data", folder / "files", folder / "site"};
  Server server{options};
};

}  // namespace service
