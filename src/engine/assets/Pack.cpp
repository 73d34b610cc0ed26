/*
 * Writes and reads packs laid out as signature, index length, index hash, index and then the
 * entries' bytes end to end. Opening verifies the header and index and keeps each entry's
 * description by kind and name; an entry's bytes are fetched and hashed anew on each Read. Encode
 * and the constructor must agree on this layout.
 */
#include "engine/assets/Pack.h"

#include <fmt/core.h>

namespace engine {
namespace {

constexpr std::string_view Signature = "ZOLTPAK1";
constexpr size_t HashLength = 64;
// Comes to 76 bytes: 8, 4 and 64, the hash being stored as text.
constexpr size_t HeaderSize = Signature.size() + sizeof(uint32_t) + HashLength;

}  // namespace

Bytes Pack::Encode(const std::vector<PackEntry>& entries) {
  Json::List listed;
  // Offsets count from the end of the index, whose own length is not known yet. Entries of 10, 0
  // and 5 bytes get 0, none and 10, and a total of 15.
  size_t offset = 0;
  for (const auto& [name, kind, meta, bytes] : entries) {
    Json entry = Json::Map{{"name", name}, {"kind", kind}, {"meta", meta}};
    if (!bytes.empty())
      entry.Set("at", offset).Set("size", bytes.size()).Set("sha256", Sha256(bytes));
    listed.push_back(std::move(entry));
    offset += bytes.size();
  }
  std::string index = Json(Json::Map{{"size", offset}, {"entries", std::move(listed)}}).Dump();

  Bytes file;
  Append(file, AsBytes(Signature));
  AppendNumber<uint32_t>(file, index.size());
  Append(file, AsBytes(Sha256(AsBytes(index))));
  Append(file, AsBytes(index));
  for (const PackEntry& entry : entries) Append(file, entry.bytes);
  return file;
}

Pack::Pack(const Path& path) : _path(path), _file(path) {
  if (_file.Size() < HeaderSize) Refuse("it is cut short");
  Bytes header = _file.Read(0, HeaderSize);
  ByteReader reader(header);
  if (AsText(reader.Take(Signature.size())) != Signature) Refuse("it is not a pack");
  _dataStart = HeaderSize + reader.Read<uint32_t>();
  // The stored length is checked against the file before it sizes a read.
  if (_file.Size() < _dataStart) Refuse("it is cut short");

  Bytes text = _file.Read(HeaderSize, _dataStart - HeaderSize);
  if (Sha256(text) != AsText(reader.Take(HashLength))) Refuse("its index has been altered");
  Json index = Json::Parse(AsText(text));
  // An exact match catches a lost or added tail here, before any entry is read.
  uint64_t size = _dataStart + index.At("size").AsInt64();
  if (_file.Size() != size) Refuse(_file.Size() < size ? "it is cut short" : "it is too long");
  for (const Json& entry : index.At("entries").Items()) {
    _index[{entry.At("kind").AsText(), entry.At("name").AsText()}] = entry;
  }
}

const Json& Pack::IndexOf(const std::string& kind, const std::string& name) const {
  auto entry = _index.find({kind, name});
  if (entry == _index.end()) Refuse(fmt::format("it has no {} '{}'", kind, name));
  return entry->second;
}

const Json& Pack::Meta(const std::string& kind, const std::string& name) const {
  return IndexOf(kind, name)["meta"];
}

Bytes Pack::Read(const std::string& kind, const std::string& name) const {
  const Json& entry = IndexOf(kind, name);
  // Encode gives an entry without bytes no size, offset or hash.
  if (!entry.Find("size")) return {};
  Bytes bytes = _file.Read(_dataStart + entry.At("at").AsInt64(), entry.At("size").AsInt64());
  if (Sha256(bytes) != entry.At("sha256").AsText()) {
    Refuse(fmt::format("the {} '{}' has been altered", kind, name));
  }
  return bytes;
}

void Pack::Refuse(std::string_view reason) const {
  throw DamagedPack(fmt::format("The pack {} is damaged: {}", _path.string(), reason));
}

}  // namespace engine
