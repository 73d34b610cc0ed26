#include "core/web/WebRequestSender.h"

#include "core/extensions/Extensions.h"
#include "engine/net/Http.h"
#include "engine/tasks/Worker.h"

namespace VelmoCore::Utils {
namespace {

// These replies are JSON of some kilobytes: a longer one is refused unread, unless the request sets
// its own limit, and one of more than the second is read off the frame.
constexpr int64_t LargestReply = 4 << 20;
constexpr size_t LargestReadInFrame = 64 << 10;

Json ParseOrNull(const std::string& body) {
  try {
    return Json::Parse(body);
  } catch (const DecodeError&) {
    return Json();
  }
}

}  // namespace

std::string RequestData::ToJsonText() const {
  int64_t id = Extensions::DateTimeExtension::UnixTime(Time::Calendar());
  return Json(Json::Map{{"JsonRpc", "2.0"}, {"Id", id}, {"Params", Params}}).Dump();
}

Task<Json> WebRequestSender::Send(HttpRequest request) {
  if (!request.sizeLimit) request.sizeLimit = LargestReply;
  HttpResponse reply = co_await Http::Fetch(std::move(request));
  if (!reply.Ok()) throw WebRequestError(std::move(reply));
  if (reply.body.size() <= LargestReadInFrame) co_return ParseOrNull(reply.body);
  co_return co_await RunOnWorker([body = std::move(reply.body)] { return ParseOrNull(body); });
}

}  // namespace VelmoCore::Utils
