// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A small object mapper over SQLite (SQLiteCpp underneath, kept out of this header).
//
// A record type lists its columns once, as (column name, member pointer) pairs:
//
//   struct Word {
//     std::int32_t ID = 0;
//     std::string NAME;
//     static constexpr auto columns() {
//       return std::tuple{device::column("ID", &Word::ID), device::column("NAME", &Word::NAME)};
//     }
//   };
//   auto words = db.query<Word>("select * from word where NAME = ?", name);
//
// Each result column is matched to the member of the same name, case-sensitively; result columns
// without a member are ignored, members without a column keep their default value.

#include <array>
#include <concepts>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

namespace device {

// Open flags, with SQLite's own values.
struct OpenFlags {
  static constexpr int ReadOnly = 0x1;
  static constexpr int ReadWrite = 0x2;
  static constexpr int Create = 0x4;
};

// Raised for every failure: opening, preparing, running, binding, mapping a value. `code` is
// SQLite's primary result code (the values of sqlite3.h), or 0 for a failure of the mapper itself.
struct SqliteError : std::runtime_error {
  explicit SqliteError(const std::string& what, int c = 0) : std::runtime_error(what), code(c) {}
  int code;
  // The primary result codes that callers tell apart.
  static constexpr int kBusy = 5;      // another connection holds a lock
  static constexpr int kLocked = 6;    // a lock inside this process
  static constexpr int kCorrupt = 11;  // a damaged database file
  static constexpr int kFull = 13;     // the disk is full
  static constexpr int kNotADb = 26;   // the file is not a database
};

template <class Record, class Member>
struct Column {
  const char* name;
  Member Record::*member;
};

template <class Record, class Member>
constexpr Column<Record, Member> column(const char* name, Member Record::*member) {
  return {name, member};
}

// A type whose rows the mapper can build.
template <class T>
concept MappedRecord = std::default_initializable<T> && requires {
  T::columns();
};

// One value of the current result row.
class SqliteCell {
 public:
  bool isNull() const;
  std::int64_t asInt64() const;
  // Throws SqliteError when the value does not fit 32 bits.
  std::int32_t asInt32() const;
  double asDouble() const;
  // NULL reads as the empty text.
  std::string asText() const;

 private:
  friend class SqliteConnection;
  SqliteCell(void* statement, int index) : statement_(statement), index_(index) {}
  void* statement_;
  int index_;
};

using SqlValue = std::variant<std::nullptr_t, std::int64_t, double, std::string>;

namespace mapper_detail {

template <class>
inline constexpr bool kUnsupported = false;

template <class M>
void assign(M& member, const SqliteCell& cell) {
  if constexpr (std::is_same_v<M, std::string>)
    member = cell.asText();
  else if constexpr (std::is_same_v<M, std::int32_t>)
    member = cell.asInt32();
  else if constexpr (std::is_same_v<M, std::int64_t>)
    member = cell.asInt64();
  else if constexpr (std::is_same_v<M, double>)
    member = cell.asDouble();
  else if constexpr (std::is_same_v<M, bool>)
    member = cell.asInt64() != 0;
  else
    static_assert(kUnsupported<M>, "column member must be string, int32, int64, double or bool");
}

template <class T>
using Setter = void (*)(T&, const SqliteCell&);

template <class T, std::size_t... I>
constexpr auto setters(std::index_sequence<I...>) {
  return std::array<Setter<T>, sizeof...(I)>{+[](T& record, const SqliteCell& cell) {
    assign(record.*(std::get<I>(T::columns()).member), cell);
  }...};
}

template <class T, std::size_t... I>
constexpr auto names(std::index_sequence<I...>) {
  return std::array<const char*, sizeof...(I)>{std::get<I>(T::columns()).name...};
}

template <class P>
SqlValue toValue(const P& p) {
  if constexpr (std::is_same_v<P, std::nullptr_t>) {
    return nullptr;
  } else if constexpr (std::is_same_v<P, bool>) {
    return std::int64_t{p ? 1 : 0};
  } else if constexpr (std::is_integral_v<P>) {
    static_assert(std::is_signed_v<P> || sizeof(P) < sizeof(std::int64_t),
                  "unsigned 64-bit values do not fit SQLite integers");
    return static_cast<std::int64_t>(p);
  } else if constexpr (std::is_floating_point_v<P>) {
    return static_cast<double>(p);
  } else {
    static_assert(std::is_convertible_v<const P&, std::string_view>, "unsupported parameter type");
    return std::string(std::string_view(p));
  }
}

}  // namespace mapper_detail

// One open database file. Not copyable; closes the file when destroyed.
class SqliteConnection {
 public:
  // Opens `path` with OpenFlags (ReadWrite alone: a missing file throws and nothing is created).
  SqliteConnection(const std::string& path, int flags);
  ~SqliteConnection();
  SqliteConnection(SqliteConnection&&) noexcept;
  SqliteConnection& operator=(SqliteConnection&&) noexcept;

  const std::string& path() const;

  // Runs `sql` with `params` bound to its "?" places in order, and maps every row to a T.
  template <MappedRecord T, class... P>
  std::vector<T> query(std::string_view sql, const P&... params) {
    using Index = std::make_index_sequence<std::tuple_size_v<decltype(T::columns())>>;
    static constexpr auto kNames = mapper_detail::names<T>(Index{});
    static constexpr auto kSetters = mapper_detail::setters<T>(Index{});

    std::vector<T> rows;
    std::vector<mapper_detail::Setter<T>> byColumn;
    run(
        sql, {mapper_detail::toValue(params)...},
        [&](const std::vector<std::string>& columnNames) {
          for (const auto& name : columnNames) {
            mapper_detail::Setter<T> setter = nullptr;
            for (std::size_t i = 0; i < kNames.size(); ++i)
              if (name == kNames[i]) setter = kSetters[i];
            byColumn.push_back(setter);
          }
        },
        [&](void* statement) {
          T& record = rows.emplace_back();
          for (std::size_t c = 0; c < byColumn.size(); ++c)
            if (byColumn[c]) byColumn[c](record, SqliteCell(statement, static_cast<int>(c)));
        });
    return rows;
  }

  // Runs a statement that returns no rows; returns the number of rows it changed.
  template <class... P>
  int execute(std::string_view sql, const P&... params) {
    return executeValues(sql, {mapper_detail::toValue(params)...});
  }

  std::int64_t lastInsertRowId() const;

  // Called with the text of every statement before it runs (diagnostics and tests).
  void setStatementTrace(std::function<void(const std::string&)> trace);

  // From now on RANDOM() in this connection's statements draws from a generator started at
  // `seed` instead of SQLite's own unseeded one, so that a run can be repeated exactly.
  void seedRandom(std::uint64_t seed);

 private:
  void run(std::string_view sql, const std::vector<SqlValue>& params,
           const std::function<void(const std::vector<std::string>&)>& onColumns,
           const std::function<void(void*)>& onRow);
  int executeValues(std::string_view sql, const std::vector<SqlValue>& params);

  friend class SqlitePrepared;
  void* handle() const;
  void traceStatement(const std::string& sql) const;

  struct Impl;
  std::unique_ptr<Impl> impl_;
};

// One statement prepared once and run many times with new parameters (an import's INSERT): the
// statement is parsed once instead of once per row. Belongs to its connection; destroy it first.
class SqlitePrepared {
 public:
  SqlitePrepared(SqliteConnection& connection, std::string_view sql);
  ~SqlitePrepared();
  SqlitePrepared(const SqlitePrepared&) = delete;
  SqlitePrepared& operator=(const SqlitePrepared&) = delete;

  // Runs the statement with `params`; returns the number of rows it changed.
  template <class... P>
  int execute(const P&... params) {
    return executeValues({mapper_detail::toValue(params)...});
  }
  // Runs the statement with `params`; whether it returned at least one row.
  template <class... P>
  bool any(const P&... params) {
    return anyValues({mapper_detail::toValue(params)...});
  }
  // execute() with parameters made at run time (a statement of many rows' values).
  int executeValues(const std::vector<SqlValue>& params);

 private:
  bool anyValues(const std::vector<SqlValue>& params);
  int step(const std::vector<SqlValue>& params);

  SqliteConnection& connection_;
  std::string sql_;
  void* statement_ = nullptr;
};

// A transaction on a connection: rolled back when destroyed unless commit() was called.
class SqliteTransaction {
 public:
  explicit SqliteTransaction(SqliteConnection& connection);
  ~SqliteTransaction();
  SqliteTransaction(const SqliteTransaction&) = delete;
  SqliteTransaction& operator=(const SqliteTransaction&) = delete;
  void commit();

 private:
  SqliteConnection& connection_;
  bool open_ = true;
};

}  // namespace device
