#include "core/web/WebRequestSender.h"

#include "core/extensions/Extensions.h"
#include "engine/net/Http.h"

namespace VelmoCore::Utils {

std::string RequestData::ToJsonText() const {
  int64_t id = Extensions::DateTimeExtension::UnixTime(Time::Calendar());
  return Json(Json::Map{{"JsonRpc", "2.0"}, {"Id", id}, {"Params", Params}}).Dump();
}

Task<Json> WebRequestSender::Send(HttpRequest request) {
  HttpResponse reply = co_await Http::Fetch(std::move(request));
  if (!reply.Ok()) throw WebRequestError(std::move(reply));
  try {
    co_return Json::Parse(reply.body);
  } catch (const DecodeError&) {
    co_return Json();
  }
}

}  // namespace VelmoCore::Utils
