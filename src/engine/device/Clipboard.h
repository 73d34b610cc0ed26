#pragma once

#include <functional>
#include <string>

namespace engine::Clipboard {

std::string Text();
void SetText(const std::string& text);

// The program connects its window, which must stay until shutdown. Without one, and under the
// driver, the text is only kept in memory.
void Connect(std::function<std::string()> read, std::function<void(const std::string&)> write);

}  // namespace engine::Clipboard
