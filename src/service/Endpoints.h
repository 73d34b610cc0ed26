// What the service does for each request, apart from how requests travel.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "service/Accounts.h"
#include "service/Database.h"
#include "service/Site.h"

namespace service {

inline constexpr std::string_view ContentPath = "/content";

// One request. It runs in a transaction of its own, which a `Refusal` undoes.
struct Call {
  // The account in session; refuses the call when there is none.
  AccountId Account() const { return accounts.OfSession(session); }
  // A text that the body must have.
  const std::string& Text(std::string_view name) const { return body.At(name).AsText(); }
  // Refuses the call unless the body has this store's "storeKey".
  void CheckStore() const;

  Database& database;
  Accounts& accounts;
  const Site& site;
  // Scheme, host and port, as the caller knows them.
  std::string origin;
  // The folder served under the content path.
  Path files;
  // What the "*" of the endpoint's path matched.
  std::string argument;
  Json body;
  // The caller's session, or empty. What is here afterwards goes back as the cookie.
  std::string session;
};

enum class Format {
  Envelope,    // {"Data": ..., "Error": ..., "Description": ...}
  RemoteCall,  // {"Id": ..., "JsonRpc": "2.0", "Result": ..., "Error": ...}
  Page,        // For a browser: the body is a form's fields, and the answer is a piece of HTML.
};

struct Endpoint {
  std::string_view method;
  // A last "*" matches any rest.
  std::string_view path;
  Json (*answer)(Call&);
  Format format = Format::Envelope;
};

std::span<const Endpoint> AccountEndpoints();
std::span<const Endpoint> PersonalDataEndpoints();
std::span<const Endpoint> StoreEndpoints();
std::span<const Endpoint> AnalyticsEndpoints();

}  // namespace service
