/*
 * Carries out one request with a curl easy handle on the transport's thread. The constructor sets
 * all options and adds the handle to the multi handle; curl then calls `TakeHeader` and `TakeBody`
 * as data arrives, and the transport calls `Finish` with the result. Problems go through `Fail`,
 * which keeps the first one. Setting `finished` is the last step, as it hands the response to the
 * main thread.
 */
#include "engine/net/Transfer.h"

#include <fmt/core.h>

#include "engine/base/Errors.h"

namespace engine {
namespace {

constexpr long SilenceSeconds = 30;
constexpr long MostRedirects = 8;
constexpr int OkStatus = 200, FirstErrorStatus = 400;

// Results not listed become `UnknownError`. That includes the write error curl reports when a
// callback stops the transfer, but by then `Fail` has recorded the real reason.
HttpFailure FailureOf(CURLcode result) {
  using enum HttpFailure;
  static constexpr std::pair<CURLcode, HttpFailure> Kinds[] = {
      {CURLE_OPERATION_TIMEDOUT, Timeout},
      {CURLE_COULDNT_RESOLVE_HOST, NameResolutionFailure},
      {CURLE_COULDNT_RESOLVE_PROXY, NameResolutionFailure},
      {CURLE_COULDNT_CONNECT, ConnectFailure},
      {CURLE_SSL_CONNECT_ERROR, SecureChannelFailure},
      {CURLE_SSL_CERTPROBLEM, SecureChannelFailure},
      {CURLE_SSL_CACERT_BADFILE, SecureChannelFailure},
      {CURLE_PEER_FAILED_VERIFICATION, TrustFailure},
      {CURLE_SEND_ERROR, SendFailure},
      {CURLE_RECV_ERROR, ReceiveFailure},
      {CURLE_HTTP2_STREAM, ReceiveFailure},
      {CURLE_PARTIAL_FILE, ConnectionClosed},
      {CURLE_GOT_NOTHING, ConnectionClosed},
      {CURLE_WEIRD_SERVER_REPLY, ServerProtocolViolation},
      {CURLE_TOO_MANY_REDIRECTS, ServerProtocolViolation},
  };
  auto found = std::ranges::find(Kinds, result, &std::pair<CURLcode, HttpFailure>::first);
  return found == std::end(Kinds) ? UnknownError : found->second;
}

// The environment's exceptions from its proxies, and this machine.
std::string HostsWithoutProxy() {
  const char* listed = std::getenv("no_proxy");
  if (!listed) listed = std::getenv("NO_PROXY");
  std::string hosts = listed ? listed : "";
  return hosts == "*" ? hosts : "localhost,127.0.0.0/8,::1," + hosts;
}

bool BreaksTheLine(std::string_view text) {
  // The length is given because the view would otherwise end at the zero byte. That byte counts
  // too, since it would cut the line short where curl reads it as a C string.
  return text.find_first_of(std::string_view("\r\n\0", 3)) != text.npos;
}

}  // namespace

// A failure while preparing keeps the handle out of the multi handle, so nothing is sent. `Finish`
// then closes the exchange at once, and the first failure stays the one reported.
Transfer::Transfer(CURLM* multi, std::shared_ptr<Exchange> exchange)
    : _multi(multi), _exchange(std::move(exchange)) {
  EVP_DigestInit(_hash.get(), EVP_sha256());
  // `Of` finds the way back through this pointer, and the callbacks get it too, so a transfer must
  // not move in memory.
  Set(CURLOPT_PRIVATE, this);
  Set(CURLOPT_ERRORBUFFER, _errorText);
  Set(CURLOPT_NOSIGNAL, 1L);
  // Otherwise dropping a transfer waits for a name lookup that hangs.
  Set(CURLOPT_QUICK_EXIT, 1L);
  Set(CURLOPT_HEADERDATA, this);
  // The plus turns the lambda into a plain function pointer, which a variadic C function needs.
  // Returning less than `size` makes curl stop the transfer.
  Set(
      CURLOPT_HEADERFUNCTION, +[](char* data, size_t, size_t size, void* self) {
        return static_cast<Transfer*>(self)->TakeHeader({data, size}) ? size : 0;
      });
  Set(CURLOPT_WRITEDATA, this);
  Set(
      CURLOPT_WRITEFUNCTION, +[](char* data, size_t, size_t size, void* self) {
        return static_cast<Transfer*>(self)->TakeBody({data, size}) ? size : 0;
      });
  SetRoute();
  SetMessage();
  SetTls();
  try {
    if (!_request.saveTo.empty()) _file.emplace(_request.saveTo);
  } catch (const IoError& error) {
    Fail(HttpFailure::WriteFailure, error.what());
  }
  if (!_response.Ok() || curl_multi_add_handle(_multi, _handle.get())) Finish(CURLE_FAILED_INIT);
}

// The handle must leave the multi handle before the members' destructors clean it up.
Transfer::~Transfer() { curl_multi_remove_handle(_multi, _handle.get()); }

Transfer& Transfer::Of(CURL* handle) {
  Transfer* transfer = nullptr;
  curl_easy_getinfo(handle, CURLINFO_PRIVATE, &transfer);
  return *transfer;
}

void Transfer::SetRoute() {
  bool secure = ToLower(_request.url).starts_with("https:");
  Set(CURLOPT_URL, _request.url.c_str());
  Set(CURLOPT_PROTOCOLS_STR, _request.allowLocalFile ? "http,https,file" : "http,https");
  // With other methods a redirect is the final reply, and its status below 400 counts as success.
  Set(CURLOPT_FOLLOWLOCATION, static_cast<long>(_request.method == "GET"));
  Set(CURLOPT_REDIR_PROTOCOLS_STR, secure ? "https" : "http,https");
  Set(CURLOPT_MAXREDIRS, MostRedirects);
  Set(CURLOPT_NOPROXY, HostsWithoutProxy().c_str());
  if (_request.timeoutSeconds > 0) {
    // Rounded up, because curl takes 0 as no limit: 0.0004 seconds become 1 millisecond.
    Set(CURLOPT_TIMEOUT_MS, static_cast<long>(std::ceil(_request.timeoutSeconds * 1000)));
  } else {
    // Allows 30 seconds to connect, and afterwards ends a transfer that stays below one byte per
    // second for 30 seconds.
    Set(CURLOPT_CONNECTTIMEOUT, SilenceSeconds);
    Set(CURLOPT_LOW_SPEED_TIME, SilenceSeconds);
    Set(CURLOPT_LOW_SPEED_LIMIT, 1L);
  }
}

void Transfer::SetMessage() {
  const std::string& method = _request.method;
  // A POST or PUT without a body still announces a length of 0.
  if (!_request.body.empty() || method == "POST" || method == "PUT") {
    // The size lets the body hold zero bytes. Curl does not copy the body, so it must stay
    // unchanged in the exchange until the transfer is gone.
    Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(_request.body.size()));
    Set(CURLOPT_POSTFIELDS, _request.body.data());
  }
  if (method == "HEAD") Set(CURLOPT_NOBODY, 1L);
  // Changes only the word in the request line. How the exchange runs follows from the options
  // above, so HEAD needs `NOBODY` or curl would wait for a body.
  Set(CURLOPT_CUSTOMREQUEST, method.c_str());

  // To the library "Name;" is an empty header, and "Name:" takes away one of its own.
  std::vector<std::string> lines;
  for (const auto& [name, value] : _request.headers) {
    lines.push_back(value.empty() ? name + ";" : name + ": " + value);
  }
  // Curl would add these two by itself for some bodies. They are sent only if the caller names
  // them.
  for (const char* name : {"Expect", "Content-Type"}) {
    if (!FindHeader(_request.headers, name)) lines.push_back(fmt::format("{}:", name));
  }
  for (const std::string& line : lines) {
    // Only records the failure; the constructor checks for it before the handle is added.
    if (BreaksTheLine(line)) Fail(HttpFailure::SendFailure, "A header holds a line break");
    _headers.reset(curl_slist_append(_headers.release(), line.c_str()));
  }
  Set(CURLOPT_HTTPHEADER, _headers.get());
}

void Transfer::SetTls() {
  const Network::TlsFiles& tls = _exchange->tls;
  // The system's authorities are still found through its folder of them.
  if (!tls.extraAuthority.empty()) Set(CURLOPT_CAINFO, tls.extraAuthority.c_str());

  if (const Bytes& identity = _request.clientIdentity; !identity.empty()) {
    // Curl makes its own copy and does not write to these bytes, which is why the const can be
    // cast away.
    curl_blob blob{const_cast<uint8_t*>(identity.data()), identity.size(), CURL_BLOB_COPY};
    Set(CURLOPT_SSLCERTTYPE, IsPem(identity) ? "PEM" : "P12");
    Set(CURLOPT_SSLCERT_BLOB, &blob);
  } else if (!tls.clientCertificate.empty()) {
    Set(CURLOPT_SSLCERT, tls.clientCertificate.c_str());
    if (!tls.clientKey.empty()) Set(CURLOPT_SSLKEY, tls.clientKey.c_str());
  }
}

int64_t Transfer::SizeLimit() const {
  if (_request.sizeLimit) return *_request.sizeLimit;
  // Asks `_file` rather than `saveTo`, so it holds only once the constructor has opened the file.
  // In memory the limit is 33,554,432 bytes.
  return _file ? std::numeric_limits<int64_t>::max() : HttpRequest::DefaultSizeLimit;
}

bool Transfer::TakeHeader(std::string_view line) {
  // Each redirect begins anew.
  if (line.starts_with("HTTP/")) {
    _response.headers.clear();
  } else if (size_t colon = line.find(':'); colon != line.npos) {
    std::string_view name = line.substr(0, colon), value = Trim(line.substr(colon + 1));
    _response.headers.emplace_back(name, value);
    long status = Get<long>(CURLINFO_RESPONSE_CODE);
    bool redirect = status >= 300 && status < 400;
    auto length = ParseNumber<int64_t>(value);
    // A length that is no number compares as less than any limit and passes here; `TakeBody` still
    // counts the bytes. A redirect's length says nothing about the final content.
    if (!redirect && EqualsIgnoringCase(name, "Content-Length") && length > SizeLimit()) {
      Fail(HttpFailure::WrongContent, "The content is longer than expected");
      return false;
    }
  }
  return true;
}

// The catch keeps exceptions from passing through curl's C code.
bool Transfer::TakeBody(std::string_view bytes) try {
  int64_t received = _exchange->receivedBytes + std::ssize(bytes);
  // Checked before anything is stored: with a limit of 10 and 8 bytes received, 5 more make 13 and
  // the transfer stops.
  if (received > SizeLimit()) {
    Fail(HttpFailure::WrongContent, "The content is longer than expected");
    return false;
  }
  _exchange->receivedBytes = received;
  // An error reply is kept in memory, so it reaches neither the file nor the hash.
  if (Get<long>(CURLINFO_RESPONSE_CODE) >= FirstErrorStatus) {
    _response.body += bytes;
    return true;
  }
  if (!_request.sha256.empty()) EVP_DigestUpdate(_hash.get(), bytes.data(), bytes.size());
  if (_file) {
    _file->Append(AsBytes(bytes));
  } else {
    _response.body += bytes;
  }
  _exchange->expectedBytes = Get<curl_off_t>(CURLINFO_CONTENT_LENGTH_DOWNLOAD_T);
  return true;
} catch (const std::exception& error) {
  Fail(HttpFailure::WriteFailure, error.what());
  return false;
}

void Transfer::CheckAndKeepBody() try {
  std::array<uint8_t, 32> hash;
  EVP_DigestFinal(_hash.get(), hash.data(), nullptr);
  if (!_request.sha256.empty() && !EqualsIgnoringCase(ToHex(hash), _request.sha256)) {
    Fail(HttpFailure::WrongContent, "The content does not have the expected SHA-256");
  } else if (_file && !_exchange->cancelled) {
    _file->Commit();
  }
} catch (const IoError& error) {
  Fail(HttpFailure::WriteFailure, error.what());
}

void Transfer::Finish(CURLcode result) {
  _response.status = static_cast<int>(Get<long>(CURLINFO_RESPONSE_CODE));
  _response.requestWasSent = Get<long>(CURLINFO_REQUEST_SIZE) > 0;
  if (const char* url = Get<char*>(CURLINFO_EFFECTIVE_URL)) _response.url = url;

  if (result != CURLE_OK) {
    // Curl does not fill the buffer for every error, so its general text stands in.
    Fail(FailureOf(result), *_errorText ? _errorText : curl_easy_strerror(result));
  } else if (_response.status >= FirstErrorStatus) {
    Fail(HttpFailure::ProtocolError, fmt::format("The server answered {}", _response.status));
  } else {
    // A local file has no status of its own.
    if (_response.status == 0) _response.status = OkStatus;
    CheckAndKeepBody();
  }
  // The file is let go before `finished` is set, so the main thread never sees a finished request
  // whose file is still open here.
  _file.reset();
  _exchange->finished = true;
}

void Transfer::Fail(HttpFailure failure, std::string error) {
  if (!_response.Ok()) return;
  _response.failure = failure;
  _response.error = std::move(error);
}

}  // namespace engine
