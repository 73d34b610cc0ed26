#pragma once

#include <string>

#include "engine/Engine.h"
#include "engine/net/Http.h"

namespace VezodOdod::Ravo {

class ICurrencyConverter {
 public:
  virtual ~ICurrencyConverter() = default;

  // The list of rates as its server writes it. Fails with `IoError`.
  virtual Task<std::string> ReadRatesAsync() = 0;
};

class CurrencyConverter final : public Owner, public ICurrencyConverter {
 public:
  explicit CurrencyConverter(std::string url) : _url(std::move(url)) {}

  Task<std::string> ReadRatesAsync() override {
    HttpResponse reply = co_await Http::Fetch({.url = _url});
    if (!reply.Ok()) throw IoError(reply.error);
    co_return reply.body;
  }

 private:
  std::string _url;
};

}  // namespace VezodOdod::Ravo
