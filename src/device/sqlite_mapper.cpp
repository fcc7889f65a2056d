// SPDX-License-Identifier: GPL-3.0-or-later
#include "device/sqlite_mapper.h"

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Exception.h>
#include <sqlite3.h>

#include <cctype>
#include <limits>
#include <random>

namespace device {

// Opening and closing go through SQLiteCpp; statements use SQLite's own calls on its handle, so
// that mapping hundreds of rows costs no more than reading them.

namespace {

// Runs SQL text against one database file and hands result rows to the templates in the header,
// which turn cells into record members. A one-off statement is prepared, bound, stepped and
// finalized within a single call, while SqlitePrepared keeps its statement and resets it around
// each run. Both share the same binding code and report SQLite's failures as SqliteError with the
// message, the SQL and the primary code. Statement handles cross the header as void*, so it needs
// no SQLite types; they are cast back here.
sqlite3_stmt* rawOf(void* p) { return static_cast<sqlite3_stmt*>(p); }

struct StatementCloser {
  void operator()(sqlite3_stmt* s) const { sqlite3_finalize(s); }
};
using Statement = std::unique_ptr<sqlite3_stmt, StatementCloser>;

// Must run before another call on the connection replaces its last error. The mask cuts an
// extended code to its primary one: 261 (busy during recovery) becomes 5, which callers can
// compare with kBusy.
[[noreturn]] void fail(sqlite3* db, std::string_view sql) {
  throw SqliteError(std::string(sqlite3_errmsg(db)) + " [" + std::string(sql) + "]",
                    sqlite3_errcode(db) & 0xff);
}

void bindParams(sqlite3* db, sqlite3_stmt* raw, std::string_view sql, const std::vector<SqlValue>& params) {
  // Checked up front because SQLite reads an unbound parameter as NULL, so a missing value would
  // otherwise go unnoticed.
  if (static_cast<std::size_t>(sqlite3_bind_parameter_count(raw)) != params.size())
    throw SqliteError("statement has " + std::to_string(sqlite3_bind_parameter_count(raw)) + " parameters, " +
                      std::to_string(params.size()) + " given [" + std::string(sql) + "]");
  for (std::size_t i = 0; i < params.size(); ++i) {
    // SQLite numbers parameters from 1, the vector from 0.
    const int index = static_cast<int>(i) + 1;
    const int rc = std::visit(
        [&](const auto& v) {
          using V = std::decay_t<decltype(v)>;
          // The branch is picked at compile time for each alternative of SqlValue. Text is bound
          // with SQLITE_TRANSIENT, so SQLite takes its own copy and the vector need not outlive
          // the binding.
          if constexpr (std::is_same_v<V, std::nullptr_t>)
            return sqlite3_bind_null(raw, index);
          else if constexpr (std::is_same_v<V, std::int64_t>)
            return sqlite3_bind_int64(raw, index, v);
          else if constexpr (std::is_same_v<V, double>)
            return sqlite3_bind_double(raw, index, v);
          else
            return sqlite3_bind_text64(raw, index, v.data(), v.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
        },
        params[i]);
    if (rc != SQLITE_OK) fail(db, sql);
  }
}

Statement prepare(sqlite3* db, std::string_view sql, const std::vector<SqlValue>& params) {
  sqlite3_stmt* raw = nullptr;
  const char* tail = nullptr;
  if (sqlite3_prepare_v2(db, sql.data(), static_cast<int>(sql.size()), &raw, &tail) != SQLITE_OK)
    fail(db, sql);
  // Takes ownership before the checks below, so each throw still finalizes the statement.
  Statement statement(raw);
  // Blank text or a lone comment prepares without an error but yields no statement.
  if (!statement) throw SqliteError("empty statement [" + std::string(sql) + "]");
  // One statement per call: trailing statements would be dropped without a word.
  for (; tail && tail < sql.data() + sql.size(); ++tail)
    if (!std::isspace(static_cast<unsigned char>(*tail)) && *tail != ';')
      throw SqliteError("more than one statement [" + std::string(sql) + "]");
  bindParams(db, raw, sql, params);
  return statement;
}

}  // namespace

bool SqliteCell::isNull() const { return sqlite3_column_type(rawOf(statement_), index_) == SQLITE_NULL; }

std::int64_t SqliteCell::asInt64() const { return sqlite3_column_int64(rawOf(statement_), index_); }

// Range-checked rather than cut off: 2147483648 throws, whereas a plain cast would give
// -2147483648. NULL reads as 0.
std::int32_t SqliteCell::asInt32() const {
  const std::int64_t v = asInt64();
  if (v < std::numeric_limits<std::int32_t>::min() || v > std::numeric_limits<std::int32_t>::max())
    throw SqliteError("column " + std::string(sqlite3_column_name(rawOf(statement_), index_)) + ": value " +
                      std::to_string(v) + " does not fit a 32-bit integer");
  return static_cast<std::int32_t>(v);
}

double SqliteCell::asDouble() const { return sqlite3_column_double(rawOf(statement_), index_); }

std::string SqliteCell::asText() const {
  sqlite3_stmt* stmt = rawOf(statement_);
  // The text is fetched before its length, since fetching may convert the value and change its
  // byte count. Using that length also keeps zero bytes inside the text.
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, index_));
  if (!text) return {};
  return std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(stmt, index_)));
}

// Lives on the heap behind impl_, so its members keep their addresses when the connection is
// moved; seedRandom() relies on that.
struct SqliteConnection::Impl {
  Impl(const std::string& p, int flags) : path(p), db(p, flags) {}
  std::string path;
  SQLite::Database db;
  std::function<void(const std::string&)> trace;
  std::mt19937_64 random;
};

SqliteConnection::SqliteConnection(const std::string& path, int flags) {
  // Create alone (0x4) is refused here with code 0, before any file is touched.
  if (!(flags & (OpenFlags::ReadOnly | OpenFlags::ReadWrite)))
    throw SqliteError("cannot open database '" + path + "': flags need ReadOnly or ReadWrite");
  try {
    impl_ = std::make_unique<Impl>(path, flags);
  } catch (const SQLite::Exception& e) {
    // Translated so that callers need to catch only SqliteError and never see SQLiteCpp's type.
    throw SqliteError("cannot open database '" + path + "': " + e.what(), e.getErrorCode() & 0xff);
  }
}

// The destructor and moves are defaulted here, where Impl is complete; unique_ptr cannot delete it
// from the header.
SqliteConnection::~SqliteConnection() = default;
SqliteConnection::SqliteConnection(SqliteConnection&&) noexcept = default;
SqliteConnection& SqliteConnection::operator=(SqliteConnection&&) noexcept = default;

const std::string& SqliteConnection::path() const { return impl_->path; }

void* SqliteConnection::handle() const { return impl_->db.getHandle(); }

void SqliteConnection::traceStatement(const std::string& sql) const {
  if (impl_->trace) impl_->trace(sql);
}

std::int64_t SqliteConnection::lastInsertRowId() const { return impl_->db.getLastInsertRowid(); }

void SqliteConnection::setStatementTrace(std::function<void(const std::string&)> trace) {
  impl_->trace = std::move(trace);
}

void SqliteConnection::seedRandom(std::uint64_t seed) {
  // Seeding again with the same number restarts the same sequence.
  impl_->random.seed(seed);
  // An application function of the same name and argument count takes the place of the built-in.
  auto draw = [](sqlite3_context* context, int, sqlite3_value**) {
    // SQLite passes back the pointer given at registration, so every RANDOM() call on this
    // connection advances one shared generator.
    auto* generator = static_cast<std::mt19937_64*>(sqlite3_user_data(context));
    sqlite3_result_int64(context, static_cast<sqlite3_int64>((*generator)()));
  };
  if (sqlite3_create_function_v2(impl_->db.getHandle(), "random", 0, SQLITE_UTF8, &impl_->random, draw,
                                 nullptr, nullptr, nullptr) != SQLITE_OK)
    fail(impl_->db.getHandle(), "random()");
}

void SqliteConnection::run(std::string_view sql, const std::vector<SqlValue>& params,
                           const std::function<void(const std::vector<std::string>&)>& onColumns,
                           const std::function<void(void*)>& onRow) {
  // Traced before preparing, so a statement that fails to parse is reported too.
  if (impl_->trace) impl_->trace(std::string(sql));
  sqlite3* db = impl_->db.getHandle();
  Statement statement = prepare(db, sql, params);
  sqlite3_stmt* raw = statement.get();

  std::vector<std::string> names;
  for (int c = 0; c < sqlite3_column_count(raw); ++c) names.emplace_back(sqlite3_column_name(raw, c));
  // Called once before the first step, even when no row follows, so query() has its setters ready
  // in column order.
  onColumns(names);
  for (;;) {
    const int rc = sqlite3_step(raw);
    if (rc == SQLITE_DONE) return;
    if (rc != SQLITE_ROW) fail(db, sql);
    // The row is valid only during this callback, as the next step overwrites it. If the callback
    // throws, `statement` is still finalized.
    onRow(raw);
  }
}

int SqliteConnection::executeValues(std::string_view sql, const std::vector<SqlValue>& params) {
  if (impl_->trace) impl_->trace(std::string(sql));
  sqlite3* db = impl_->db.getHandle();
  Statement statement = prepare(db, sql, params);
  const int rc = sqlite3_step(statement.get());
  // Only an actual row is refused: a SELECT that matches nothing ends with SQLITE_DONE and passes.
  if (rc == SQLITE_ROW) throw SqliteError("statement returns rows: use query [" + std::string(sql) + "]");
  if (rc != SQLITE_DONE) fail(db, sql);
  return sqlite3_changes(db);
}

SqlitePrepared::SqlitePrepared(SqliteConnection& connection, std::string_view sql)
    : connection_(connection), sql_(sql) {
  sqlite3* db = static_cast<sqlite3*>(connection.handle());
  sqlite3_stmt* raw = nullptr;
  const char* tail = nullptr;
  // Prepared from the member copy, so neither the statement nor `tail` depends on the caller's
  // text.
  if (sqlite3_prepare_v2(db, sql_.data(), static_cast<int>(sql_.size()), &raw, &tail) != SQLITE_OK)
    fail(db, sql_);
  // A throwing constructor skips the destructor, so this local owner guards the statement until
  // release() hands it over.
  Statement statement(raw);
  if (!statement) throw SqliteError("empty statement [" + sql_ + "]");
  for (; tail && tail < sql_.data() + sql_.size(); ++tail)
    if (!std::isspace(static_cast<unsigned char>(*tail)) && *tail != ';')
      throw SqliteError("more than one statement [" + sql_ + "]");
  statement_ = statement.release();
}

SqlitePrepared::~SqlitePrepared() { sqlite3_finalize(rawOf(statement_)); }

// Steps once and returns SQLITE_ROW or SQLITE_DONE; further rows are not fetched. The statement is
// left reset on either result.
int SqlitePrepared::step(const std::vector<SqlValue>& params) {
  connection_.traceStatement(sql_);
  sqlite3* db = static_cast<sqlite3*>(connection_.handle());
  sqlite3_stmt* raw = rawOf(statement_);
  // SQLite refuses to bind to a statement that is still running, so the reset comes first.
  sqlite3_reset(raw);
  sqlite3_clear_bindings(raw);
  bindParams(db, raw, sql_, params);
  const int rc = sqlite3_step(raw);
  if (rc != SQLITE_ROW && rc != SQLITE_DONE) {
    // The message is copied before the reset, while it still describes this step.
    const SqliteError error(std::string(sqlite3_errmsg(db)) + " [" + sql_ + "]", sqlite3_errcode(db) & 0xff);
    sqlite3_reset(raw);
    throw error;
  }
  // A statement stopped at a row would otherwise stay active and could hold its read lock.
  sqlite3_reset(raw);
  return rc;
}

int SqlitePrepared::executeValues(const std::vector<SqlValue>& params) {
  // The step has already run by the time a returned row is noticed.
  if (step(params) == SQLITE_ROW) throw SqliteError("statement returns rows: use any [" + sql_ + "]");
  return sqlite3_changes(static_cast<sqlite3*>(connection_.handle()));
}

bool SqlitePrepared::anyValues(const std::vector<SqlValue>& params) { return step(params) == SQLITE_ROW; }

// If BEGIN fails, as it does inside an open transaction, the constructor throws and no rollback
// follows.
SqliteTransaction::SqliteTransaction(SqliteConnection& connection) : connection_(connection) {
  connection_.execute("BEGIN");
}

SqliteTransaction::~SqliteTransaction() {
  if (!open_) return;
  // An exception leaving a destructor would end the process, so a failed rollback is swallowed.
  try {
    connection_.execute("ROLLBACK");
  } catch (const SqliteError&) {
    // Nothing to undo if SQLite already rolled back on its own (e.g. after a full disk).
  }
}

void SqliteTransaction::commit() {
  connection_.execute("COMMIT");
  // Cleared only after COMMIT succeeds; if it throws, for example on a busy database, the
  // destructor still rolls back.
  open_ = false;
}

}  // namespace device
