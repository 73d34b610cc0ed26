/*
 * Turns an HTTP request into a reply and logs the outcome. `Answer` wraps `Route`, which tries the
 * endpoint tables first and falls back to fixed replies and files. An endpoint runs inside a
 * database transaction, and its answer or refusal is then written in the format that its table
 * entry names. Refusals are part of normal traffic and are handled in `CallEndpoint`; other
 * exceptions, such as a failed database, climb up to `Answer` and become a 500.
 */
#include "service/Router.h"

#include <algorithm>
#include <ctime>

#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "service/FileReply.h"
#include "service/Refusal.h"

namespace service {
namespace {

using httplib::Request;
using httplib::Response;

constexpr std::string_view CookiePrefix = "session=";

const Endpoint* FindEndpoint(std::string_view method, std::string_view path) {
  for (auto table :
       {AccountEndpoints(), PersonalDataEndpoints(), StoreEndpoints(), AnalyticsEndpoints()}) {
    for (const Endpoint& endpoint : table) {
      std::string_view pattern = endpoint.path;
      bool matches = pattern.ends_with('*')
                         ? path.starts_with(pattern.substr(0, pattern.size() - 1))
                         : path == pattern;
      if (matches && endpoint.method == method) return &endpoint;
    }
  }
  return nullptr;
}

// The app sends the whole Set-Cookie value back, attributes included.
std::string SessionOf(const Request& request) {
  // From "session=abc; Path=/; HttpOnly" this takes "abc"; trimming removes the space that follows
  // a semicolon. The attributes are passed over because they lack the prefix.
  for (const std::string& piece : engine::Split(request.get_header_value("Cookie"), ';')) {
    std::string_view cookie = engine::Trim(piece);
    if (cookie.starts_with(CookiePrefix)) return std::string(cookie.substr(CookiePrefix.size()));
  }
  return {};
}

Json BodyOf(const Request& request, Format format) {
  // Outside pages only a POST has its body parsed; other methods leave it null.
  if (format != Format::Page) return request.method == "POST" ? Json::Parse(request.body) : Json();
  Json fields;
  for (const auto& [name, value] : request.params) fields.Set(name, value);
  return fields;
}

// A refusal still travels with HTTP status 200 and shows only in "Error". It sets no cookie,
// because a session that the endpoint began was undone with the transaction.
void WriteEnvelope(const Call& call, const Json& answer, const Refusal* refusal,
                   Response& response) {
  Json error;
  if (refusal) {
    error = Json::Map{{"Code", refusal->code},
                      {"Description", refusal->description},
                      {"StatusCode", refusal->key}};
  } else {
    // On every success: where the app keeps the cookie, a reply without one wipes its session.
    response.set_header("Set-Cookie",
                        fmt::format("{}{}; Path=/; HttpOnly; SameSite=Strict{}", CookiePrefix,
                                    call.session, call.session.empty() ? "; Max-Age=0" : ""));
  }
  Json envelope = Json::Map{{"Data", answer}, {"Error", error}, {"Description", nullptr}};
  response.set_content(envelope.Dump(), "application/json");
}

// The caller's "Id" is echoed so that it can pair the reply with its request.
void WriteResult(const Call& call, const Json& answer, const Refusal* refusal, Response& response) {
  Json error;
  if (refusal) {
    error = Json::Map{
        {"Code", refusal->code}, {"Message", refusal->description}, {"Data", refusal->key}};
  }
  Json reply =
      Json::Map{{"Id", call.body["Id"]}, {"JsonRpc", "2.0"}, {"Result", answer}, {"Error", error}};
  response.set_content(reply.Dump(), "application/json");
}

// The answer goes into the page as it is, so an endpoint must already have escaped the values that
// it puts into its HTML. After a refusal there is no answer, and the description takes its place.
void WritePage(const Json& answer, const Refusal* refusal, Response& response) {
  if (refusal) response.status = 400;
  response.set_content(
      fmt::format(R"(<!doctype html><html lang="en"><meta charset="utf-8"><title>Zolt</title>
<meta name="viewport" content="width=device-width"><link rel="stylesheet" href="/style.css">
<h1>Your Zolt account</h1>
{}
</html>)",
                  refusal ? fmt::format("<p>{}.</p>", refusal->description) : answer.AsText()),
      "text/html; charset=utf-8");
}

// Without the query, which may hold the code of a mailed link.
std::string LoggedPath(const Request& request) {
  std::string path = request.target.substr(0, request.target.find('?'));
  // Control characters would let a request break up the log line, so whatever is not printable
  // ASCII becomes a question mark.
  std::ranges::replace_if(path, [](unsigned char c) { return c < ' ' || c > '~'; }, '?');
  return path;
}

// "Sun, 06 Nov 1994 08:49:37 GMT", in English whatever the machine's language.
std::string HttpDate(std::time_t now) {
  static constexpr const char* Days[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
  static constexpr const char* Months[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                           "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  std::tm at{};
  gmtime_r(&now, &at);
  return fmt::format("{}, {:02} {} {} {:02}:{:02}:{:02} GMT", Days[at.tm_wday], at.tm_mday,
                     Months[at.tm_mon], at.tm_year + 1900, at.tm_hour, at.tm_min, at.tm_sec);
}

}  // namespace

Router::Router(const ServerOptions& options, std::string address)
    : _address(std::move(address)),
      _files(options.filesDir),
      _site(options.siteDir),
      _database(options.dataDir / "service.sqlite"),
      _accounts(_database, Outbox(options.dataDir / "outbox"), _address) {}

void Router::Answer(const Request& request, Response& response) {
  std::string_view refusal;
  // Set beforehand, since most successful paths leave the status alone and the log line below
  // reads it.
  response.status = 200;
  try {
    refusal = Route(request, response);
  } catch (const std::exception& error) {
    engine::Log::Error("[Service] {}", error.what());
    // `WriteEnvelope` sets the cookie before it builds the body, so a failure in between would
    // otherwise send a session along with the 500.
    response.headers.erase("Set-Cookie");
    response.status = 500;
  }
  // Every reply is dated, so that a device can tell the day whatever its own clock says.
  response.set_header("Date", HttpDate(std::time(nullptr)));
  // The app probes before every event that it records.
  bool isProbe = request.path == "/" || request.path == "/generate_204";
  // The refusal's key is logged as well, because an enveloped refusal has status 200 and would
  // look like a success.
  engine::Log::Write(isProbe ? engine::Log::Level::Debug : engine::Log::Level::Info,
                     fmt::format("[Service] {} {} {}{}{}", request.method, LoggedPath(request),
                                 response.status, refusal.empty() ? "" : " ", refusal));
}

std::string_view Router::Route(const Request& request, Response& response) {
  // The library would cut any reply to these ranges, without holding them against its size.
  httplib::Ranges ranges = std::exchange(const_cast<Request&>(request).ranges, {});

  std::string_view path = request.path;
  if (const Endpoint* endpoint = FindEndpoint(request.method, path)) {
    return CallEndpoint(*endpoint, request, response);
  }
  std::string contentPrefix = fmt::format("{}/", ContentPath);
  // The check for the slash also protects `substr(1)` below, which throws on an empty path.
  if ((request.method != "GET" && request.method != "HEAD") || !path.starts_with('/')) {
    response.status = 404;
  } else if (path == "/") {
    response.set_content("zolt-service\n", "text/plain");
  } else if (path == "/generate_204") {
    response.status = 204;
  } else if (path.starts_with(contentPrefix)) {
    // "/content/a/b.zip" asks for "a/b.zip". A bare "/content" lacks the final slash and is looked
    // up among the pages.
    ReplyWithFile(_files, path.substr(contentPrefix.size()), ranges, request, response);
  } else if (path.starts_with("/webapp/")) {
    std::string_view name = path.substr(strlen("/webapp/"));
    ReplyWithFile(_site.webApp, name.empty() ? "index.html" : name, ranges, request, response);
  } else {
    ReplyWithFile(_site.pages, path.substr(1), ranges, request, response);
  }
  return {};
}

std::string_view Router::CallEndpoint(const Endpoint& endpoint, const Request& request,
                                      Response& response) {
  Call call{_database, _accounts, _site, Origin(request), _files};
  call.session = SessionOf(request);
  if (endpoint.path.ends_with('*')) call.argument = request.path.substr(endpoint.path.size() - 1);

  Json answer;
  std::optional<Refusal> refused;
  try {
    call.body = BodyOf(request, endpoint.format);
    // Begun after parsing, so a malformed body never takes the database lock. The lock lets one
    // endpoint run at a time, and leaving this block by an exception rolls back its changes.
    Database::Transaction transaction(_database);
    answer = endpoint.answer(call);
    // Committed before a reply is written, so that a failed commit cannot be reported as a
    // success.
    transaction.Commit();
  } catch (const Refusal& refusal) {
    refused = refusal;
  } catch (const engine::DecodeError&) {
    // Its message is not passed on, since it may quote a password.
    refused = refusals::Malformed;
  }

  const Refusal* refusal = refused ? &*refused : nullptr;
  response.set_header("Cache-Control", "no-store");
  switch (endpoint.format) {
    case Format::Envelope:
      WriteEnvelope(call, answer, refusal, response);
      break;
    case Format::RemoteCall:
      WriteResult(call, answer, refusal, response);
      break;
    case Format::Page:
      WritePage(answer, refusal, response);
      break;
  }
  // The key points to a string literal, so the view stays valid after `refused` is gone.
  return refusal ? refusal->key : "";
}

// The caller's own name for this host is the one that it checks the certificate against.
std::string Router::Origin(const Request& request) const {
  if (!request.has_header("Host")) return _address;
  // Only the scheme, the part before the first colon, is taken from the service's own address.
  return fmt::format("{}://{}", _address.substr(0, _address.find(':')),
                     request.get_header_value("Host"));
}

}  // namespace service
