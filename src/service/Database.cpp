#include "service/Database.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sqlite3.h>
#include <unistd.h>

#include "engine/base/Log.h"

namespace service {
namespace {

constexpr int BusyMilliseconds = 5000;
const Path InMemory = ":memory:";

bool CannotBeWritten(int result) {
  switch (result & 0xff) {
    case SQLITE_CANTOPEN:
    case SQLITE_READONLY:
    case SQLITE_FULL:
    case SQLITE_IOERR:
    case SQLITE_PERM:
      return true;
    default:
      return false;
  }
}

// All that belongs to an account goes with it. Only its tokens stay, without an owner, so that
// its other devices can be told what happened. Tokens, sessions and links are kept as hashes.
constexpr const char* Schema = R"(
  PRAGMA foreign_keys = ON;
  PRAGMA secure_delete = ON;
  BEGIN IMMEDIATE;
  CREATE TABLE IF NOT EXISTS accounts (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    email TEXT UNIQUE, verified INTEGER NOT NULL DEFAULT 0, password_hash TEXT,
    language TEXT, data TEXT,
    created_at TEXT DEFAULT CURRENT_TIMESTAMP, updated_at TEXT DEFAULT CURRENT_TIMESTAMP,
    login_at TEXT DEFAULT CURRENT_TIMESTAMP, email_at TEXT);
  CREATE TABLE IF NOT EXISTS tokens (
    hash TEXT PRIMARY KEY, account INTEGER REFERENCES accounts ON DELETE SET NULL);
  CREATE TABLE IF NOT EXISTS sessions (
    hash TEXT PRIMARY KEY, token TEXT NOT NULL REFERENCES tokens ON DELETE CASCADE);
  CREATE TABLE IF NOT EXISTS links (
    hash TEXT PRIMARY KEY, account INTEGER NOT NULL REFERENCES accounts ON DELETE CASCADE,
    purpose TEXT NOT NULL, expires_at TEXT NOT NULL, UNIQUE (account, purpose));
  CREATE TABLE IF NOT EXISTS devices (
    account INTEGER NOT NULL REFERENCES accounts ON DELETE CASCADE,
    id TEXT NOT NULL, name TEXT, os INTEGER, PRIMARY KEY (account, id));
  CREATE TABLE IF NOT EXISTS custom_data (
    account INTEGER NOT NULL REFERENCES accounts ON DELETE CASCADE,
    key TEXT NOT NULL, value TEXT, PRIMARY KEY (account, key));
  CREATE TABLE IF NOT EXISTS variants (
    account INTEGER NOT NULL REFERENCES accounts ON DELETE CASCADE,
    test INTEGER NOT NULL, name TEXT NOT NULL, PRIMARY KEY (account, test));
  CREATE TABLE IF NOT EXISTS events (
    id INTEGER PRIMARY KEY, account INTEGER REFERENCES accounts ON DELETE CASCADE,
    device TEXT, name TEXT NOT NULL, properties TEXT NOT NULL,
    received_at TEXT DEFAULT CURRENT_TIMESTAMP);
  CREATE INDEX IF NOT EXISTS events_by_account ON events (account);
  COMMIT;
)";

int Bind(sqlite3_stmt* statement, int index, const Json& value) {
  if (value.IsNull()) return sqlite3_bind_null(statement, index);
  if (value.IsInteger()) return sqlite3_bind_int64(statement, index, value.AsInt64());
  const std::string& text = value.AsText();
  return sqlite3_bind_text64(statement, index, text.data(), text.size(), SQLITE_STATIC,
                             SQLITE_UTF8);
}

Json Column(sqlite3_stmt* statement, int index) {
  switch (sqlite3_column_type(statement, index)) {
    case SQLITE_NULL:
      return {};
    case SQLITE_INTEGER:
      return sqlite3_column_int64(statement, index);
    default:
      auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, index));
      return std::string(text, sqlite3_column_bytes(statement, index));
  }
}

}  // namespace

Database::Database(const Path& file) : _connection(nullptr, sqlite3_close) {
  int result = Open(file);
  if (result == SQLITE_NOTADB || result == SQLITE_CORRUPT) {
    // Nothing in it can be trusted, and without a database the app has no backend at all. Devices
    // sign up afresh; the old file stays beside for whoever wants to look into it.
    _connection.reset();
    std::error_code ignored;
    for (const char* suffix : {"", "-journal"}) {
      Path part = Path(file) += suffix;
      if (exists(part, ignored)) std::filesystem::rename(part, Path(part) += ".damaged", ignored);
    }
    engine::Log::Warning("[Service] {} is damaged; it is set aside, and a new one begins",
                         file.string());
    result = Open(file);
  }
  if (CannotBeWritten(result)) {
    // A full disk or a read-only folder: the app still needs a backend, and its accounts last
    // for this run only. A later start finds the folder as it was.
    engine::Log::Warning("[Service] {} cannot be written ({}); this run keeps its data in memory",
                         file.string(), sqlite3_errstr(result));
    _connection.reset();
    result = Open(InMemory);
  }
  Check(result);
}

int Database::Open(const Path& file) {
  // Made in place, owner-only, and never replaced: another service on the same folder may have
  // just opened it.
  std::error_code ignored;
  if (file != InMemory) {
    std::filesystem::create_directories(file.parent_path(), ignored);
    if (int made = open(file.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600); made >= 0) {
      close(made);
    }
  }
  sqlite3* connection = nullptr;
  int result = sqlite3_open(file.c_str(), &connection);
  _connection.reset(connection);
  if (result != SQLITE_OK) return result;
  sqlite3_busy_timeout(connection, BusyMilliseconds);
  return sqlite3_exec(connection, Schema, nullptr, nullptr, nullptr);
}

Json::List Database::Run(const char* sql, const Json::List& values) {
  sqlite3_stmt* statement = nullptr;
  Check(sqlite3_prepare_v2(_connection.get(), sql, -1, &statement, nullptr));
  std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> owner(statement, sqlite3_finalize);
  for (int index = 1; const Json& value : values) Check(Bind(statement, index++, value));

  Json::List rows;
  int result;
  while ((result = sqlite3_step(statement)) == SQLITE_ROW) {
    Json& row = rows.emplace_back();
    for (int index = 0; index < sqlite3_column_count(statement); ++index) {
      row.Set(sqlite3_column_name(statement, index), Column(statement, index));
    }
  }
  Check(result);
  return rows;
}

Json Database::Row(const char* sql, const Json::List& values) {
  Json::List rows = Run(sql, values);
  return rows.empty() ? Json() : std::move(rows.front());
}

void Database::Check(int result) const {
  if (result == SQLITE_OK || result == SQLITE_DONE) return;
  throw engine::IoError(fmt::format("The database failed: {}", sqlite3_errmsg(_connection.get())));
}

Database::Transaction::Transaction(Database& database)
    : _database(database), _lock(database._mutex) {
  _database.Run("BEGIN IMMEDIATE");
}

Database::Transaction::~Transaction() {
  sqlite3* connection = _database._connection.get();
  if (!sqlite3_get_autocommit(connection)) {
    sqlite3_exec(connection, "ROLLBACK", nullptr, nullptr, nullptr);
  }
}

void Database::Transaction::Commit() { _database.Run("COMMIT"); }

}  // namespace service
