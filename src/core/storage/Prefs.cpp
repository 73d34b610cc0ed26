#include "core/storage/Prefs.h"

#include <set>

#include "core/storage/DiskUtils.h"
#include "engine/device/Device.h"
#include "engine/tasks/Phase.h"
#include "formats/BinMsg.h"

namespace BinMsg = formats::BinMsg;

namespace {

// A little more than the file held, so that encoding seldom has to grow its buffer.
constexpr size_t RoomToGrow = 32;

std::map<std::pair<std::string, bool>, std::weak_ptr<Prefs::Data>> openStores;
std::shared_ptr<Prefs::Data> defaultPrefs;
std::set<std::shared_ptr<Prefs::Data>> keptStores;

const FrameStep closeStores(Phase::Shutdown, [] {
  openStores.clear();
  defaultPrefs.reset();
  keptStores.clear();
});

Bytes ReadStore(std::string_view id, bool temporary) {
  Path path = Prefs::GetPath(id, temporary);
  std::error_code ignored;
  return !id.empty() && exists(path, ignored) ? ReadFile(path) : Bytes();
}

bool WriteStore(std::string_view id, bool temporary, ByteView bytes) {
  return id.empty() || DiskUtils::WriteBytes(bytes, Prefs::GetPath(id, temporary));
}

}  // namespace

Prefs::Data::Data(std::string id, bool temporary) : _id(std::move(id)), _temporary(temporary) {
  try {
    Bytes bytes = ReadStore(_id, _temporary);
    if (!bytes.empty()) _initialSize = bytes.size();
    _data = BinMsg::Decode(bytes).Or(_data);
  } catch (const std::runtime_error& error) {
    Log::Warning("The preferences '{}' cannot be read and start empty: {}", _id, error.what());
  }
}

void Prefs::Data::Set(std::string_view key, Value value) {
  // A table or list may have been changed in place, and then it equals itself.
  if (!value.Identity() && _data.ContainsKey(key) && _data[key] == value) return;
  _data.Set(key, std::move(value));
  _dirty = true;
}

void Prefs::Data::DeleteKey(std::string_view key) {
  _dirty |= _data.Count() > 0;
  _data.Remove(key);
}

void Prefs::Data::DeleteAll() {
  _dirty |= _data.Count() > 0;
  _data.Clear();
}

void Prefs::Data::SetData(Hashtable table) {
  if (_data.Count() == 0 && table.Count() == 0) return;
  _data = table ? std::move(table) : Hashtable();
  _dirty = true;
}

void Prefs::Data::Save() {
  if (!_dirty) return;
  _dirty = !WriteStore(_id, _temporary, BinMsg::Encode(_data, _initialSize + RoomToGrow));
}

std::shared_ptr<Prefs::Data> Prefs::Load(std::string_view id, bool temporary) {
  std::weak_ptr<Data>& open = openStores[{std::string(id), temporary}];
  std::shared_ptr<Data> store = open.lock();
  if (!store) store.reset(new Data(std::string(id), temporary));
  if (!id.empty()) open = store;
  return store;
}

Prefs::Data& Prefs::ForTheRun(std::string_view id) { return **keptStores.insert(Load(id)).first; }

void Prefs::Save(std::string_view id, const Value& o, bool temporary) {
  WriteStore(id, temporary, BinMsg::Encode(o));
}

void Prefs::Remove(std::string_view id, bool temporary) {
  if (!id.empty()) std::filesystem::remove(GetPath(id, temporary));
}

Path Prefs::GetPath(std::string_view id, bool temporary) {
  // An id may come from downloaded data, and must stay within one file name. The escape comes
  // first, so that no two ids share a file.
  std::string name = ReplaceAll(id, "%", "%25");
  name = ReplaceAll(ReplaceAll(name, "/", "%2F"), std::string_view("\0", 1), "%00");
  Path folder = temporary ? Device::CacheFolder() : Device::DataFolder();
  return folder / ("prefs-" + name + ".txt");
}

void Prefs::Save(bool force) {
  Defaults()._dirty |= force;
  Defaults().Save();
}

Prefs::Data& Prefs::Defaults() {
  if (!defaultPrefs) defaultPrefs = Load("defaults");
  return *defaultPrefs;
}

Prefs::Value Prefs::ReadRoot(std::string_view id, bool temporary) {
  return BinMsg::Decode(ReadStore(id, temporary));
}
