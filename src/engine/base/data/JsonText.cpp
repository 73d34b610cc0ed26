/*
 * Reads JSON text into `Json` and writes it back, with nlohmann/json doing the syntax. For
 * reading, `Builder` keeps a stack of the containers still open; each finished value goes into the
 * top one, or becomes the result when the stack is empty. For writing, `Convert` copies the value
 * into the library's ordered tree, which keeps the order of members.
 */
#include <nlohmann/json.hpp>

#include "engine/base/data/Json.h"

namespace engine {
namespace {

// Bounds the recursion of whatever walks a parsed value later, such as `Convert` and the
// destructor.
constexpr size_t DeepestNesting = 200;

// Receives the parser's events and builds the document without an intermediate tree.
class Builder {
 public:
  Json Result() { return std::move(_result); }

  bool null() { return Put({}); }
  bool boolean(bool value) { return Put(value); }
  bool number_integer(int64_t value) { return Put(value); }
  bool number_unsigned(uint64_t value) {
    // Up to 9223372036854775807 the number stays whole; one more and it becomes a double, which
    // may round it.
    return std::in_range<int64_t>(value) ? Put(value) : Put(static_cast<double>(value));
  }
  bool number_float(double value, const std::string&) { return Put(value); }
  bool string(std::string& value) { return Put(std::move(value)); }
  bool binary(nlohmann::json::binary_t&) { return false; }

  bool start_object(size_t) { return Open(Json::Map{}); }
  bool start_array(size_t) { return Open(Json::List{}); }
  bool end_object() { return Close(); }
  bool end_array() { return Close(); }
  bool key(std::string& name) {
    // The name waits beside its own container until the value is complete, so keys of nested maps
    // do not overwrite it.
    _open.back().key = std::move(name);
    return true;
  }

  // The parser's own message quotes the text, which may hold a secret.
  bool parse_error(size_t position, const std::string&, const std::exception&) {
    throw DecodeError("The text is not JSON (at byte " + std::to_string(position) + ")");
  }

 private:
  struct Container {
    Json value;
    std::string key;
  };

  bool Open(Json container) {
    if (_open.size() == DeepestNesting) throw DecodeError("The JSON is nested too deeply");
    _open.push_back({std::move(container)});
    return true;
  }

  bool Close() {
    // The container must leave the stack before `Put`, which then finds the parent on top. In
    // {"a":[1]} the closed list goes into the map under "a", and the closed map becomes the
    // result.
    Json finished = std::move(_open.back().value);
    _open.pop_back();
    return Put(std::move(finished));
  }

  bool Put(Json value) {
    if (_open.empty()) {
      _result = std::move(value);
    } else if (Container& parent = _open.back(); parent.value.IsMap()) {
      // A repeated key replaces the earlier value: {"a":1,"a":2} gives 2.
      parent.value.Set(parent.key, std::move(value));
    } else {
      parent.value.Add(std::move(value));
    }
    return true;
  }

  std::vector<Container> _open;
  Json _result;
};

nlohmann::ordered_json Convert(const Json& value) {
  if (value.IsBool()) return value.AsBool();
  // Must come before `IsNumber`, which is also true for whole numbers and would turn them into
  // fractions.
  if (value.IsInteger()) return value.AsInt64();
  if (value.IsNumber()) return value.AsDouble();
  if (value.IsText()) return value.AsText();
  nlohmann::ordered_json result;
  if (value.IsList()) {
    // Set explicitly, or an empty list would be written as null; the same goes for the map below.
    result = nlohmann::ordered_json::array();
    for (const Json& item : value.Items()) result.push_back(Convert(item));
  } else if (value.IsMap()) {
    result = nlohmann::ordered_json::object();
    for (const auto& [name, member] : value.Members()) result[name] = Convert(member);
  }
  return result;
}

}  // namespace

Json Json::Parse(std::string_view text) {
  Builder builder;
  // The returned flag is not needed, since syntax errors and excess depth leave the builder as
  // exceptions.
  nlohmann::json::sax_parse(text, &builder);
  return builder.Result();
}

std::string Json::Dump(int indent) const {
  // An indent of -1 means one line. Invalid UTF-8 is replaced by U+FFFD, where the default handler
  // would throw.
  return Convert(*this).dump(indent > 0 ? indent : -1, ' ', false,
                             nlohmann::json::error_handler_t::replace);
}

}  // namespace engine
