#pragma once

#include <cstdint>
#include <string_view>

#include "engine/base/io/Files.h"

namespace service {

// The service sends no mail. It writes each message to "<account id>/<number>.eml" in a folder,
// for its owner's eyes only, since the links in them open accounts.
class Outbox {
 public:
  explicit Outbox(engine::Path folder) : _folder(std::move(folder)) {}

  void Write(int64_t account, std::string_view to, std::string_view subject, std::string_view text);
  void Forget(int64_t account);

 private:
  engine::Path _folder;
};

}  // namespace service
