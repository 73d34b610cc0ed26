/*
 * Reads and replaces whole files, checks names from outside, and owns descriptors and temporary
 * folders. Reading goes through `ReadableFile`, which fixes the size when it opens; replacing goes
 * through `FileReplacement`. System errors become `IoError` in `Fail`.
 */
#include "engine/base/io/Files.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "engine/base/Errors.h"
#include "engine/base/io/FileReplacement.h"

namespace engine {
namespace {

// The default is evaluated at each call, so it picks up the error of the call that just failed;
// others pass a code themselves.
[[noreturn]] void Fail(std::string_view action, const Path& path, int error = errno) {
  throw IoError(fmt::format("Cannot {} {}: {}", action, path.string(),
                            std::generic_category().message(error)));
}

}  // namespace

Bytes ReadFile(const Path& path) {
  ReadableFile file(path);
  return file.Read(0, file.Size());
}

std::string ReadTextFile(const Path& path) { return std::string(AsText(ReadFile(path))); }

void ReplaceFile(const Path& path, ByteView content, FileAccess access) {
  FileReplacement file(path, access);
  file.Append(content);
  file.Commit();
}

std::optional<Path> PathInside(const Path& root, std::string_view name) {
  // Joining an absolute path would discard `root`, and a NUL would cut the name short in system
  // calls.
  if (name.empty() || name.front() == '/' || name.find('\0') != name.npos) return std::nullopt;
  Path relative(name);
  // Compares whole segments: "a/../b" is refused, "a..b" is not.
  if (std::ranges::find(relative, "..") != relative.end()) return std::nullopt;
  return root / relative;
}

TemporaryFolder::TemporaryFolder() {
  std::string pattern = std::filesystem::temp_directory_path() / "zolt-XXXXXX";
  if (!mkdtemp(pattern.data())) Fail("create", pattern);
  _path = pattern;
}

TemporaryFolder::~TemporaryFolder() {
  // Errors are swallowed because a destructor must not throw.
  std::error_code ignored;
  std::filesystem::remove_all(_path, ignored);
}

FileDescriptor::~FileDescriptor() {
  if (_descriptor >= 0) close(_descriptor);
}

ReadableFile::ReadableFile(const Path& path)
    : _path(path), _file(open(path.c_str(), O_RDONLY | O_CLOEXEC)) {
  struct stat status;
  if (!_file || fstat(_file.Get(), &status) != 0) Fail("read", path);
  // Opening a folder for reading succeeds, so it has to be refused here.
  if (S_ISDIR(status.st_mode)) Fail("read", path, EISDIR);
  _size = status.st_size;
}

Bytes ReadableFile::Read(uint64_t offset, uint64_t count) const {
  // Subtracting after the first check cannot wrap, while `offset + count` could. With size 10 and
  // offset 8, a count of 3 exceeds the 2 left.
  if (offset > _size || count > _size - offset) Fail("read", _path, ENODATA);
  Bytes bytes(count);
  for (size_t done = 0; done < count;) {
    // `pread` leaves the shared file position alone, so threads do not disturb each other.
    ssize_t got = pread(_file.Get(), bytes.data() + done, count - done, offset + done);
    // The file has become shorter since it was opened.
    if (got == 0) Fail("read", _path, ENODATA);
    if (got < 0 && errno != EINTR) Fail("read", _path);
    if (got > 0) done += got;
  }
  return bytes;
}

}  // namespace engine
