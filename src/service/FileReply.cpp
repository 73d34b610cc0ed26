/*
 * Answers a request for a file under a folder, whole or as one byte range, streaming it in chunks
 * instead of loading it all into memory. The name is first resolved to a real path, then the
 * status and headers are settled, and last a provider is handed to the library, which calls it
 * after the function has returned. The status for a whole file is the one the caller has set; only
 * a missing file or a range changes it here.
 */
#include "service/FileReply.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/base/Errors.h"

namespace service {
namespace {

using engine::Path;

constexpr size_t ChunkBytes = 256 * 1024;

constexpr std::pair<std::string_view, const char*> MediaTypes[] = {
    {".html", "text/html; charset=utf-8"},
    {".css", "text/css"},
    {".js", "text/javascript"},
    {".json", "application/json"},
    {".svg", "image/svg+xml"},
    {".png", "image/png"},
    {".jpg", "image/jpeg"},
    {".zip", "application/zip"},
};

const char* MediaType(const Path& file) {
  for (auto [extension, type] : MediaTypes) {
    if (file.extension() == extension) return type;
  }
  return "application/octet-stream";
}

std::optional<Path> FindFile(const Path& folder, std::string_view name) {
  std::error_code error;
  Path root = canonical(folder, error);
  std::optional<Path> file = engine::PathInside(root, name);
  if (error || !file) return std::nullopt;
  if (is_directory(*file, error)) *file /= "index.html";
  Path real = canonical(*file, error);
  if (error || !is_regular_file(real, error)) return std::nullopt;
  // Both paths are canonical and are compared part by part, so a link that leads outside is
  // refused, and a sibling "content-old" does not pass for "content".
  if (std::ranges::mismatch(root, real).in1 != root.end()) return std::nullopt;
  return real;
}

// From `begin` up to, but without, `end`.
struct Span {
  uint64_t begin;
  uint64_t end;
};

// A missing bound is -1, and "-N" means the last N bytes.
Span Resolve(httplib::Range range, uint64_t size) {
  auto [first, last] = range;
  // With 1000 bytes, "-200" gives 800 to 1000, "900-" gives 900 to 1000, and "1500-" gives 1500 to
  // 1000, an empty span that the caller answers with 416.
  if (first < 0) return {size - std::min<uint64_t>(last, size), size};
  return {uint64_t(first), last < 0 ? size : std::min(uint64_t(last) + 1, size)};
}

}  // namespace

void ReplyWithFile(const Path& folder, std::string_view name, const httplib::Ranges& ranges,
                   const httplib::Request& request, httplib::Response& response) {
  std::optional<Path> path = FindFile(folder, name);
  if (!path) {
    response.status = 404;
    return;
  }
  auto file = std::make_shared<engine::ReadableFile>(*path);
  uint64_t size = file->Size();
  std::string version = fmt::format("\"{:x}-{:x}\"", size,
                                    uint64_t(last_write_time(*path).time_since_epoch().count()));
  response.set_header("ETag", version);
  response.set_header("Accept-Ranges", "bytes");

  Span span{0, size};
  // A partial copy of another version must not be continued, so a different tag gets the whole
  // file, as does a request for several ranges.
  bool hasChanged =
      request.has_header("If-Range") && request.get_header_value("If-Range") != version;
  if (ranges.size() == 1 && !hasChanged) {
    span = Resolve(ranges.front(), size);
    if (span.begin >= span.end) {
      response.status = 416;
      response.set_header("Content-Range", fmt::format("bytes */{}", size));
      return;
    }
    response.status = 206;
    response.set_header("Content-Range",
                        fmt::format("bytes {}-{}/{}", span.begin, span.end - 1, size));
  }
  // The library takes a provider of length 0 for one of unknown length.
  if (size == 0) return response.set_content("", MediaType(*path));

  // The captured pointer keeps the file open until the library drops the provider. A call may
  // write less than `length`; the library then calls again with a later offset, which counts from
  // the start of the span.
  auto provide = [file, span](size_t offset, size_t length, httplib::DataSink& sink) {
    try {
      engine::Bytes chunk = file->Read(span.begin + offset, std::min(length, ChunkBytes));
      return sink.write(engine::AsText(chunk).data(), chunk.size());
    } catch (const engine::IoError&) {
      return false;
    }
  };
  response.set_content_provider(span.end - span.begin, MediaType(*path), provide);
}

}  // namespace service
