#include "device/sqlite_mapper.h"

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Exception.h>
#include <SQLiteCpp/Statement.h>

#include <limits>

namespace device {

namespace {

SQLite::Statement& statementOf(void* p) { return *static_cast<SQLite::Statement*>(p); }

void bindAll(SQLite::Statement& statement, const std::vector<SqlValue>& params) {
  for (std::size_t i = 0; i < params.size(); ++i) {
    const int index = static_cast<int>(i) + 1;
    std::visit(
        [&](const auto& v) {
          using V = std::decay_t<decltype(v)>;
          if constexpr (std::is_same_v<V, std::nullptr_t>) statement.bind(index);
          else if constexpr (std::is_same_v<V, std::string>) statement.bindNoCopy(index, v);
          else statement.bind(index, v);
        },
        params[i]);
  }
}

[[noreturn]] void rethrow(const std::exception& e, std::string_view sql) {
  throw SqliteError(std::string(e.what()) + " [" + std::string(sql) + "]");
}

}  // namespace

bool SqliteCell::isNull() const { return statementOf(statement_).getColumn(index_).isNull(); }

std::int64_t SqliteCell::asInt64() const {
  return statementOf(statement_).getColumn(index_).getInt64();
}

std::int32_t SqliteCell::asInt32() const {
  const std::int64_t v = asInt64();
  if (v < std::numeric_limits<std::int32_t>::min() || v > std::numeric_limits<std::int32_t>::max())
    throw SqliteError("column " + std::string(statementOf(statement_).getColumnName(index_)) +
                      ": value " + std::to_string(v) + " does not fit a 32-bit integer");
  return static_cast<std::int32_t>(v);
}

double SqliteCell::asDouble() const { return statementOf(statement_).getColumn(index_).getDouble(); }

std::string SqliteCell::asText() const {
  return statementOf(statement_).getColumn(index_).getString();
}

struct SqliteConnection::Impl {
  Impl(const std::string& p, int flags) : path(p), db(p, flags) {}
  std::string path;
  SQLite::Database db;
  std::function<void(const std::string&)> trace;
};

SqliteConnection::SqliteConnection(const std::string& path, int flags) {
  if (!(flags & (OpenFlags::ReadOnly | OpenFlags::ReadWrite)))
    throw SqliteError("cannot open database '" + path + "': flags need ReadOnly or ReadWrite");
  try {
    impl_ = std::make_unique<Impl>(path, flags);
  } catch (const SQLite::Exception& e) {
    throw SqliteError("cannot open database '" + path + "': " + e.what());
  }
}

SqliteConnection::~SqliteConnection() = default;
SqliteConnection::SqliteConnection(SqliteConnection&&) noexcept = default;
SqliteConnection& SqliteConnection::operator=(SqliteConnection&&) noexcept = default;

const std::string& SqliteConnection::path() const { return impl_->path; }

std::int64_t SqliteConnection::lastInsertRowId() const { return impl_->db.getLastInsertRowid(); }

void SqliteConnection::setStatementTrace(std::function<void(const std::string&)> trace) {
  impl_->trace = std::move(trace);
}

void SqliteConnection::run(std::string_view sql, const std::vector<SqlValue>& params,
                           const std::function<void(const std::vector<std::string>&)>& onColumns,
                           const std::function<void(void*)>& onRow) {
  const std::string text(sql);
  if (impl_->trace) impl_->trace(text);
  try {
    SQLite::Statement statement(impl_->db, text);
    bindAll(statement, params);
    std::vector<std::string> names;
    for (int c = 0; c < statement.getColumnCount(); ++c) names.emplace_back(statement.getColumnName(c));
    onColumns(names);
    while (statement.executeStep()) onRow(&statement);
  } catch (const SqliteError&) {
    throw;
  } catch (const SQLite::Exception& e) {
    rethrow(e, sql);
  }
}

int SqliteConnection::executeValues(std::string_view sql, const std::vector<SqlValue>& params) {
  const std::string text(sql);
  if (impl_->trace) impl_->trace(text);
  try {
    SQLite::Statement statement(impl_->db, text);
    bindAll(statement, params);
    return statement.exec();
  } catch (const SQLite::Exception& e) {
    rethrow(e, sql);
  }
}

SqliteTransaction::SqliteTransaction(SqliteConnection& connection) : connection_(connection) {
  connection_.execute("BEGIN");
}

SqliteTransaction::~SqliteTransaction() {
  if (!open_) return;
  try {
    connection_.execute("ROLLBACK");
  } catch (const SqliteError&) {
    // Nothing to undo if SQLite already rolled back on its own (e.g. after a full disk).
  }
}

void SqliteTransaction::commit() {
  connection_.execute("COMMIT");
  open_ = false;
}

}  // namespace device
