#pragma once

#include <httplib.h>

#include <string_view>

#include "engine/base/io/Files.h"

namespace service {

// Streams the file `name` of `folder`, or the one range of it that is asked for. A folder stands
// for its "index.html". Whatever lies outside `folder`, also by a symbolic link, is not found.
void ReplyWithFile(const engine::Path& folder, std::string_view name, const httplib::Ranges& ranges,
                   const httplib::Request& request, httplib::Response& response);

}  // namespace service
