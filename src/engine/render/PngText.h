// Lines of text in a PNG file, which readers of pictures pass over: a note of what a picture was
// made from, say.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/base/data/Bytes.h"

namespace engine::PngText {

// `png` with `text` under `key` (1 to 79 characters) before its end. Throws `DecodeError` for a
// file that is no whole PNG.
Bytes With(ByteView png, std::string_view key, std::string_view text);
// The text under `key`, none when there is none or the file is no PNG.
std::optional<std::string> Read(ByteView png, std::string_view key);

}  // namespace engine::PngText
