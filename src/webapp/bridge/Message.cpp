/*
 * Turns messages into text and back. Outward, a message becomes JSON, and that JSON the quoted
 * argument of a script call. Inward, an address is cut at its marker, then decoded, parsed and
 * checked for shape. The payload readers share one convention: the value is the first member,
 * whatever its key, while Field looks a member up by name. Nothing is kept between calls, and a
 * wrong shape is thrown as DecodeError, which GetMessageData turns into an empty result.
 */
#include "webapp/bridge/Message.h"

#include "engine/base/Strings.h"
#include "engine/base/data/Bytes.h"

namespace webapp {
namespace {

// What JSON allows raw but a script's string does not, or what some readers take for a line end.
std::string EscapeLineEnds(std::string text) {
  // Must run on finished JSON: these bytes can stand there only inside a string, where the escape
  // is valid, while text escaped before Dump would have its new backslash escaped again.
  for (auto [raw, escaped] : {std::pair{"\xc2\x85", "\\u0085"},
                              {"\xe2\x80\xa8", "\\u2028"},
                              {"\xe2\x80\xa9", "\\u2029"}}) {
    // The search goes on behind the escape just written: three raw bytes at 4 become six
    // characters, and the next search starts at 10.
    for (size_t at = 0; (at = text.find(raw, at)) != text.npos; at += strlen(escaped)) {
      text.replace(at, strlen(raw), escaped);
    }
  }
  return text;
}

const Json& First(const Json& payload) {
  if (!payload.IsMap() || payload.Members().empty()) throw DecodeError("The payload has no value");
  return payload.Members().front().second;
}

// Returned by value, since a parsed text has no home in the payload to refer to.
Json FirstAsJson(const Json& payload) {
  const Json& first = First(payload);
  return first.IsText() ? Json::Parse(first.AsText()) : first;
}

}  // namespace

std::string JsonText(std::string_view text) { return EscapeLineEnds(Json(text).Dump()); }

std::string WebViewMessage::ToJson() const {
  // Doubled braces are fmt's way to write one brace. The texts bring their own quotes from
  // JsonText, so the placeholders have none.
  return fmt::format(R"({{"eventName":{},"instance":{},"reqId":{},"payload":{}}})",
                     JsonText(eventName), JsonText(instance), JsonText(reqId),
                     EscapeLineEnds(payload.IsMap() ? payload.Dump() : "null"));
}

// A missing name and an explicit null both read as an empty text, because Field gives null for
// either.
WebViewMessage WebViewMessage::FromJson(const Json& json) {
  if (!json.IsMap()) throw DecodeError("A message is a map");
  WebViewMessage message;
  auto text = [](const Json& value) { return value.IsNull() ? std::string() : value.AsText(); };
  message.eventName = text(Field(json, "eventName"));
  message.instance = text(Field(json, "instance"));
  message.reqId = text(Field(json, "reqId"));
  message.payload = Field(json, "payload");
  if (!message.payload.IsNull() && !message.payload.IsMap())
    throw DecodeError("A payload is a map or null");
  return message;
}

// A script reads one level of escapes before the JSON is parsed, so that level is added here: it's
// becomes it\'s, and a JSON \" becomes \\". MockWebView::Evaluate undoes exactly this form, so the
// two must change together.
std::string ScriptFor(const WebViewMessage& message) {
  std::string quoted;
  for (char c : message.ToJson()) {
    switch (c) {
      case '\\':
        quoted += "\\\\";
        break;
      case '\'':
        quoted += "\\'";
        break;
      case '\r':
        quoted += "\\r";
        break;
      case '\n':
        quoted += "\\n";
        break;
      default:
        quoted += c;
    }
  }
  return "eventFn('signal', '" + quoted + "');";
}

std::optional<WebViewMessage> GetMessageData(std::string_view rawMessage) {
  constexpr std::string_view Marker = "?data=";
  size_t start = rawMessage.find(Marker);
  if (start == rawMessage.npos) {
    Log::Error("message parse error");
    return std::nullopt;
  }
  std::string_view data = rawMessage.substr(start + Marker.size());
  // Text after a second marker is dropped: "?data=QQ==?data=QQ==" leaves "QQ==". Without a second
  // marker the whole rest stays.
  data = data.substr(0, data.find(Marker));
  try {
    Bytes bytes = FromBase64(data);
    Json json = Json::Parse(EncodeUtf8(
        DecodeUtf8(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()))));
    if (json.IsNull()) return std::nullopt;
    return WebViewMessage::FromJson(json);
  } catch (const DecodeError&) {
    // The text may be a session token: only its length is told.
    Log::Error("web view message parse error ({} characters)", data.size());
    return std::nullopt;
  }
}

// Does not go through First, so an empty payload gives an empty text instead of a throw, and looks
// the same as a null value.
std::string GetFirstValue(const Json& payload) {
  if (!payload.IsMap() || payload.Members().empty()) return {};
  const Json& first = payload.Members().front().second;
  if (first.IsText()) return first.AsText();
  if (first.IsBool()) return first.AsBool() ? "True" : "False";
  if (first.IsNull()) return {};
  return first.Dump();
}

bool GetFirstFlag(const Json& payload) {
  const Json& first = First(payload);
  if (first.IsBool()) return first.AsBool();
  if (first.IsNumber()) return first.AsDouble() != 0;
  // The two words are compared exactly before the text is tried as a number, so "1" gives true and
  // "0" false.
  if (first.IsText()) {
    if (first.AsText() == "true") return true;
    if (first.AsText() == "false") return false;
    Json number = Json::Parse(first.AsText());
    if (number.IsNumber()) return number.AsDouble() != 0;
  }
  throw DecodeError("The value is not a flag");
}

std::vector<std::string> GetFirstTexts(const Json& payload) {
  std::vector<std::string> texts;
  // Held in a local so that the list outlives the loop over its items.
  Json list = FirstAsJson(payload);
  for (const Json& item : list.Items()) texts.push_back(item.AsText());
  return texts;
}

std::vector<int> GetFirstIntegers(const Json& payload) {
  std::vector<int> integers;
  Json list = FirstAsJson(payload);
  for (const Json& item : list.Items()) integers.push_back(item.AsInt());
  return integers;
}

// The first match in member order wins. The result refers into the payload, which must outlive it,
// or to one shared null.
const Json& Field(const Json& payload, std::string_view name) {
  static const Json none;
  if (!payload.IsMap()) return none;
  for (const auto& [key, value] : payload.Members()) {
    if (ToLower(key) == ToLower(name)) return value;
  }
  return none;
}

}  // namespace webapp
