/*
 * Gives the base reader's answers: a reference, an asset or a wiring entry fails at the JSON that
 * names it, while `ResolveKey` hands back the name's text, whatever the kind.
 */
#include "engine/describe/DataReader.h"

namespace engine {
namespace {

[[noreturn]] void NeedsScene(const Json& place) {
  place.Fail("only scene data can refer to objects and assets");
}

}  // namespace

Owner& DataReader::Resolve(const Json& path, bool (*)(Owner&), const std::type_info&) {
  NeedsScene(path);
}
std::shared_ptr<Asset> DataReader::LoadAsset(const Json& name, std::string_view) {
  NeedsScene(name);
}
std::string DataReader::ResolveKey(const Json& name, std::string_view) { return name.AsText(); }
EventBase::Connection DataReader::Connect(const Json& entry, const std::type_info*) {
  NeedsScene(entry);
}

}  // namespace engine
