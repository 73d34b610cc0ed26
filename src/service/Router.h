#pragma once

#include <httplib.h>

#include <string>

#include "service/Endpoints.h"
#include "service/Server.h"

namespace service {

// Turns a request into a probe's answer, a call of an endpoint or a file, and logs it. Safe on any
// thread; probes and files never wait for the database.
class Router {
 public:
  Router(const ServerOptions& options, std::string address);

  void Answer(const httplib::Request& request, httplib::Response& response);

 private:
  // These give the key of the refusal, or an empty text.
  std::string_view Route(const httplib::Request& request, httplib::Response& response);
  std::string_view CallEndpoint(const Endpoint& endpoint, const httplib::Request& request,
                                httplib::Response& response);
  std::string Origin(const httplib::Request& request) const;

  std::string _address;
  Path _files;
  Site _site;
  Database _database;
  Accounts _accounts;
};

}  // namespace service
