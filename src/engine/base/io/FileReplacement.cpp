/*
 * Writes new content to a temporary file and renames it over the real one on `Commit`. The open
 * descriptor doubles as the sign that nothing is committed yet: while it is held, the destructor
 * deletes the temporary file. `RemoveLeftovers` finds files of interrupted runs by the mark in
 * their names.
 */
#include "engine/base/io/FileReplacement.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "engine/base/Errors.h"

namespace engine {
namespace {

constexpr std::string_view TemporaryMark = ".unfinished-";

}  // namespace

FileReplacement::FileReplacement(Path path, FileAccess access)
    : _path(std::move(path)),
      _access(access),
      _temporary(fmt::format("{}{}XXXXXX", _path.string(), TemporaryMark)) {
  // If the folder cannot be made, the next call fails and its error is the one reported.
  std::error_code ignored;
  std::filesystem::create_directories(_path.parent_path(), ignored);
  // Replaces the six X in `_temporary` with the real name. Being in the same folder keeps the
  // later rename within one file system.
  _file = FileDescriptor(mkostemp(_temporary.data(), O_CLOEXEC));
  if (!_file) Fail();
}

FileReplacement::~FileReplacement() {
  if (_file) unlink(_temporary.c_str());
}

void FileReplacement::Append(ByteView bytes) {
  while (!bytes.empty()) {
    // A write may take only part of the bytes, hence the loop.
    ssize_t written = TEMP_FAILURE_RETRY(write(_file.Get(), bytes.data(), bytes.size()));
    if (written < 0) Fail();
    bytes = bytes.subspan(written);
  }
}

void FileReplacement::Commit() {
  // `mkostemp` makes the file readable by its owner only, so only shared files need a new mode.
  // The sync must precede the rename, or a crash could leave the real name on incomplete content.
  bool done = (_access == FileAccess::OwnerOnly || fchmod(_file.Get(), 0644) == 0) &&
              fsync(_file.Get()) == 0 && rename(_temporary.c_str(), _path.c_str()) == 0;
  if (!done) Fail();
  _file = FileDescriptor();
}

void FileReplacement::RemoveLeftovers(const Path& folder) {
  using Options = std::filesystem::directory_options;
  std::error_code walking, ignored;
  // Links are not followed: what they lead to is not the app's to sweep.
  std::filesystem::recursive_directory_iterator entry(folder, Options::skip_permission_denied,
                                                      walking);
  for (; !walking && entry != std::filesystem::recursive_directory_iterator();
       entry.increment(walking)) {
    // For "a.txt.unfinished-Ab12Cd" the extension is ".unfinished-Ab12Cd".
    if (entry->path().extension().string().starts_with(TemporaryMark) &&
        entry->symlink_status(ignored).type() == std::filesystem::file_type::regular) {
      remove(entry->path(), ignored);
    }
  }
}

void FileReplacement::Fail() const {
  // Taken first, before formatting can change `errno`.
  std::string reason = std::generic_category().message(errno);
  throw IoError(fmt::format("Cannot write {}: {}", _path.string(), reason));
}

}  // namespace engine
