// Reads what the app has written to the disk below its data folder.
#pragma once

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "formats/BinMsg.h"

inline Path StoreFile(const Path& dataFolder, const std::string& id) {
  return dataFolder / "files" / ("prefs-" + id + ".txt");
}

inline formats::Hashtable StoredTable(const Path& dataFolder, const std::string& id) {
  Path file = StoreFile(dataFolder, id);
  if (!exists(file)) return {};
  return formats::BinMsg::Decode(ReadFile(file)).As<formats::Hashtable>();
}

// The local analytics' rows, the oldest first.
inline std::vector<formats::Hashtable> StoredRows(const Path& dataFolder) {
  std::vector<formats::Hashtable> rows;
  for (const auto& [_, row] : StoredTable(dataFolder, "user-prefs-sync")) {
    rows.push_back(row.As<formats::Hashtable>());
  }
  return rows;
}

inline std::vector<std::string> StoredEvents(const Path& dataFolder) {
  std::vector<std::string> names;
  for (const formats::Hashtable& row : StoredRows(dataFolder))
    names.push_back(row.Get("event", ""));
  return names;
}

// "photo|CarsGame|Taxi": a row's event and its text columns.
inline std::string Summary(const formats::Hashtable& row) {
  std::string text = row.Get("event", "");
  for (int i = 0; row.ContainsKey(fmt::format("param_str_{}", i)); ++i) {
    text += "|" + row.Get(fmt::format("param_str_{}", i), "?");
  }
  return text;
}
