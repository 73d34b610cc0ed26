// The envelope of every message between the app and the web app's page. The app sends one as a
// script call, `eventFn('signal', '<json>')`; the page sends one by going to a `zolt://` address
// whose text after "?data=" is the Base64 of its JSON.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/Engine.h"

namespace webapp {

struct WebViewMessage {
  std::string eventName, instance, reqId;
  // A map, or null.
  Json payload;

  // Compact, with the members in this order.
  std::string ToJson() const;
  // Names are matched ignoring case. Throws `DecodeError` unless the payload is a map or null.
  static WebViewMessage FromJson(const Json& json);
};

// The sender of the messages that the app starts on its own.
inline constexpr const char* Lumo = "lumo";

// The script that hands the message to the page.
std::string ScriptFor(const WebViewMessage& message);

// The message of a page's address, or none; logs why there is none. An undecodable text is
// logged with its length only, since it may hold a session token.
std::optional<WebViewMessage> GetMessageData(std::string_view rawMessage);

// The first member of the payload as text: a string's content, a number's digits, "True" or
// "False", nothing for null, or the JSON of a map or a list. Empty when there is none.
std::string GetFirstValue(const Json& payload);
// These throw `DecodeError` when there is no first member, or it is not of the kind.
bool GetFirstFlag(const Json& payload);
// A list may also come as a string that holds its JSON.
std::vector<std::string> GetFirstTexts(const Json& payload);
std::vector<int> GetFirstIntegers(const Json& payload);
// The member of a record's field, matched ignoring case; null when there is none.
const Json& Field(const Json& payload, std::string_view name);

// Writes a text as a JSON string, escaping also the three line ends that scripts do not allow.
std::string JsonText(std::string_view text);

}  // namespace webapp
