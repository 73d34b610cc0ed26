/*
 * Keeps the messages of an account as numbered files in a folder of its own, so that forgetting
 * the account is removing that folder.
 */
#include "service/Outbox.h"

#include <fmt/core.h>

namespace service {

void Outbox::Write(int64_t account, std::string_view to, std::string_view subject,
                   std::string_view text) {
  engine::Path file;
  // The empty path forces a first round; with 1.eml and 2.eml present, the loop ends at 3.eml.
  for (int number = 1; file.empty() || exists(file); ++number) {
    file = _folder / fmt::format("{}/{}.eml", account, number);
  }
  std::string message = fmt::format(
      "To: {}\nSubject: {}\nContent-Type: text/plain; charset=utf-8\n\n{}\n", to, subject, text);
  engine::ReplaceFile(file, engine::AsBytes(message), engine::FileAccess::OwnerOnly);
}

void Outbox::Forget(int64_t account) { remove_all(_folder / std::to_string(account)); }

}  // namespace service
