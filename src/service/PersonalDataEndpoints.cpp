// What an account keeps with the service: its devices, language and data.
#include "service/Endpoints.h"
#include "service/Refusal.h"

namespace service {
namespace {

constexpr const char* Ok = "ok";

Json ListDevices(Call& call) {
  // The aliases become the keys of the reply. REPLACE gives a row a new rowid, so a device that is
  // added again moves to the end of the list.
  return call.database.Run(
      "SELECT id AS deviceId, name AS deviceName, os AS deviceOS FROM devices"
      " WHERE account = ? ORDER BY rowid",
      {call.Account()});
}

Json AddDevice(Call& call) {
  // Braces evaluate from left to right, so a call without a session is refused before the body is
  // looked at. Only the id is required; a missing name is kept as "" and a missing system as 0.
  call.database.Run("REPLACE INTO devices VALUES (?, ?, ?, ?)",
                    {call.Account(), call.Text("deviceId"), call.body["deviceName"].Or(""),
                     call.body["deviceOS"].Or(0)});
  return Ok;
}

// An unlisted device is no error: every login begins by removing the device that logs in.
Json RemoveDevice(Call& call) {
  call.database.Run("DELETE FROM devices WHERE account = ? AND id = ?",
                    {call.Account(), call.argument});
  return Ok;
}

Json SetLanguage(Call& call) {
  // The numbered marks let the account stay first in the list, and thus be checked first, though
  // the SQL names it last.
  call.database.Run("UPDATE accounts SET language = ?2 WHERE id = ?1",
                    {call.Account(), call.Text("language")});
  return Ok;
}

Json GetData(Call& call) {
  Json row = call.database.Row("SELECT data FROM accounts WHERE id = ?", {call.Account()});
  // The column is NULL until the first `SetData`, and the default has the same two fields that it
  // writes.
  return Json::Parse(row["data"].Or(R"({"age":0,"interests":[]})"));
}

Json SetData(Call& call) {
  AccountId account = call.Account();
  const Json& data = call.body.At("data");
  // Only these two fields are kept, and they replace the old value whole: a body without "age"
  // resets it to 0.
  Json kept = Json::Map{{"age", data["age"].Or(0)}, {"interests", data["interests"].Items()}};
  call.database.Run("UPDATE accounts SET data = ? WHERE id = ?", {kept.Dump(), account});
  return Ok;
}

// The app expects the whole as a text that holds JSON.
Json GetAllCustomData(Call& call) {
  Json entries = call.database.Run(
      "SELECT key AS Key, value AS Value FROM custom_data WHERE account = ? ORDER BY key",
      {call.Account()});
  return entries.Dump();
}

Json GetCustomData(Call& call) {
  Json entry = call.database.Row(
      "SELECT key AS Key, value AS Value FROM custom_data WHERE account = ? AND key = ?",
      {call.Account(), call.argument});
  if (entry.IsNull()) throw refusals::NotFound;
  return entry;
}

Json SetCustomData(Call& call) {
  // The "*" also matches an empty rest, so a POST to "/v1/account/customData/" arrives here
  // without a key.
  if (call.argument.empty()) throw refusals::Malformed;
  call.database.Run("REPLACE INTO custom_data VALUES (?, ?, ?)",
                    {call.Account(), call.argument, call.Text("value")});
  return Ok;
}

constexpr Endpoint Table[] = {
    {"GET", "/v1/account/devices", ListDevices},
    {"POST", "/v1/account/devices", AddDevice},
    {"DELETE", "/v1/account/devices/*", RemoveDevice},
    {"POST", "/v1/account/language", SetLanguage},
    {"GET", "/v1/account/data", GetData},
    {"POST", "/v1/account/data", SetData},
    {"GET", "/v1/account/customData/", GetAllCustomData},
    {"GET", "/v1/account/customData/*", GetCustomData},
    {"POST", "/v1/account/customData/*", SetCustomData},
};

}  // namespace

std::span<const Endpoint> PersonalDataEndpoints() { return Table; }

}  // namespace service
