#include "backend/requests/PlayerServiceRequest.h"

#include <algorithm>

#include "backend/requests/AppSecrets.h"
#include "engine/net/Http.h"
#include "engine/tasks/Worker.h"

namespace VezodOdod::PlayerService {
namespace {

constexpr std::string_view CookieKey = "service-cookie";
constexpr int LostConnection = 400, TimedOut = 408;
// The largest envelope read, and the largest read on the main thread.
constexpr int64_t LargestReply = 4 << 20;
constexpr size_t LargestReadInFrame = 64 << 10;
constexpr std::string_view TransportFailures[] = {
    "NameResolutionFailure", "ConnectFailure",          "SecureChannelFailure", "TrustFailure",
    "SendFailure",           "ReceiveFailure",          "ConnectionClosed",     "KeepAliveFailure",
    "RequestCanceled",       "ServerProtocolViolation", "UnknownError"};

std::string PathOf(std::string_view url) {
  url = url.substr(0, url.find('?'));
  size_t slash = url.find('/', url.find("//") + 2);
  return slash == url.npos ? "/" : std::string(url.substr(slash));
}

ErrorDescription DescribeFailure(const HttpResponse& reply) {
  int code = reply.failure == HttpFailure::ProtocolError ? reply.status
             : reply.failure == HttpFailure::Timeout     ? TimedOut
                                                         : LostConnection;
  return {code, reply.error, std::string(NameOf(reply.failure))};
}

// The service sends its envelope on one line.
Json ReadEnvelope(std::string_view body) try {
  Json envelope = Json::Parse(body.substr(0, body.find_first_of("\r\n")));
  return envelope.IsMap() ? envelope : Json();
} catch (const DecodeError&) {
  return {};
}

}  // namespace

PlayerRequestException::PlayerRequestException(Models::ErrorDescription error, std::string path)
    : runtime_error(fmt::format("Description: {} | Code: {} | StatusCode: {}\n", error.Description,
                                error.Code, error.StatusCode)),
      ErrorDescription(std::move(error)),
      Path(std::move(path)) {}

bool PlayerRequestException::IsTransportFailure() const {
  return ErrorDescription.Code == LostConnection &&
         std::ranges::count(TransportFailures, ErrorDescription.StatusCode) > 0;
}

PlayerServiceRequest::PlayerServiceRequest(std::string baseUrl, Bytes certificateBytes,
                                           bool sendLogs, int defaultTimeOut)
    : _baseUrl(std::move(baseUrl)),
      _certificate(std::move(certificateBytes)),
      _sendLogs(sendLogs),
      _defaultTimeOut(defaultTimeOut) {
  if (!_certificate.empty() && !Http::IsReadableIdentity(_certificate)) {
    throw DecodeError("The client certificate or its key cannot be read");
  }
}

std::string PlayerServiceRequest::CookiePrefs() const { return AppSecrets().GetValue(CookieKey); }

void PlayerServiceRequest::SetCookiePrefs(const std::string& cookie) {
  AppSecrets().SetValue(CookieKey, cookie);
  OnCookiesUpdated(cookie);
}

Task<PlayerServiceRequest::Envelope> PlayerServiceRequest::Exchange(std::string method,
                                                                    std::string url, Json body,
                                                                    Cookie cookie, int timeOut) {
  if (_sendLogs) Log::Info("Request {} to {}", method, url);
  HttpResponse reply = co_await Http::Fetch(
      {.url = _baseUrl + url,
       .method = method,
       .headers = {{"Content-Type", "application/json"}, {"Cookie", CookiePrefs()}},
       .body = body.IsNull() ? "" : body.Dump(),
       .timeoutSeconds = static_cast<float>(timeOut ? timeOut : _defaultTimeOut) / 1000,
       .clientIdentity = _certificate,
       .sizeLimit = LargestReply});

  std::string path = PathOf(_baseUrl + url);
  if (!reply.Ok()) {
    if (!body.IsNull() && !reply.requestWasSent) {
      throw ConnectionException(fmt::format("{}: {}", NameOf(reply.failure), reply.error));
    }
    throw PlayerRequestException(DescribeFailure(reply), path);
  }
  if (reply.body.empty()) throw DecodeError(fmt::format("The reply of {} is empty", path));
  bool large = reply.body.size() > LargestReadInFrame;
  Json envelope =
      !large ? ReadEnvelope(reply.body)
             : co_await RunOnWorker([body = std::move(reply.body)] { return ReadEnvelope(body); });
  if (_sendLogs) Log::Info("Received {} | Method : {}", reply.url, method);

  if (auto error = ForgivingReader().Read<Response<Json>>(envelope).Error) {
    throw PlayerRequestException(*error, path);
  }
  if (cookie == Cookie::Save && !envelope.IsNull()) {
    SetCookiePrefs(reply.Header("Set-Cookie").value_or(""));
  }
  co_return Envelope{std::move(envelope), large};
}

}  // namespace VezodOdod::PlayerService
