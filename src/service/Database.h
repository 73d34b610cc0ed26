#pragma once

#include <memory>
#include <mutex>

#include "engine/base/data/Json.h"
#include "engine/base/io/Files.h"

struct sqlite3;

namespace service {

using engine::Json;
using engine::Path;

// The service's SQLite file, with its tables. Failures throw `IoError`.
class Database {
 public:
  // Has the database to itself while it lives, and undoes what was not committed.
  class Transaction {
   public:
    explicit Transaction(Database& database);
    ~Transaction();
    void Commit();

   private:
    Database& _database;
    std::lock_guard<std::mutex> _lock;
  };

  // Creates the file, for its owner's eyes only, if need be. A file that is not a database, or a
  // damaged one, is renamed "<file>.damaged" and a new one takes its place. Where the file cannot
  // be made or written, the tables live in memory until the database is closed.
  explicit Database(const Path& file);

  // Runs one statement. `values` (null, integers or texts) fill its "?" marks; each row comes as
  // a map from column names.
  Json::List Run(const char* sql, const Json::List& values = {});
  // The first row, or null.
  Json Row(const char* sql, const Json::List& values = {});

 private:
  // Opens and sets up the tables; gives SQLite's result.
  int Open(const Path& file);
  void Check(int result) const;

  std::unique_ptr<sqlite3, int (*)(sqlite3*)> _connection;
  std::mutex _mutex;
};

}  // namespace service
