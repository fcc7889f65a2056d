// SPDX-License-Identifier: GPL-3.0-or-later
#include "words/screens/companion_link.h"

#include <cstdint>
#include <exception>
#include <stdexcept>
#include <tuple>

#include "device/host.h"
#include "device/sqlite_mapper.h"
#include "engine/error_text.h"
#include "engine/log.h"
#include "words/conn.h"
#include "words/db_helper.h"

namespace {

// Opens the companion app and shows the number of own words. Both checkZuvovOvez methods treat a
// launch that does not throw as success; otherwise init_db tries the store page and BtnDict
// activates its panel. OwnWordCount asks Conn for the same database name that init_db::start hands
// to DBHelper, and writes either the count or a failure text to its label.
const char* const kDatabase = "tudien";

// Receives the single row of the count query; the column name has to match the alias N in that
// statement.
struct RowCount {
  std::int64_t N = 0;
  static constexpr auto columns() { return std::tuple{device::column("N", &RowCount::N)}; }
};

}  // namespace

const std::string& companionPackageId() {
  static const std::string id = FERNWICK_COMPANION_PACKAGE;
  return id;
}

std::string companionStoreUrl() { return "market://details?id=" + companionPackageId(); }

// The constructor does all the work; the helper is gone when start() returns.
void init_db::start() { DBHelper helper(kDatabase); }

void init_db::checkZuvovOvez() {
  try {
    device::host().launchPackage(companionPackageId());
    return;
  } catch (const std::exception& e) {
    engine::log(engine::errorMessage(e));
  } catch (...) {
    engine::log(engine::currentErrorTrace());
  }
  try {
    device::host().openUrl(companionStoreUrl());
  } catch (const std::exception& e) {
    engine::log(engine::stackTrace(e));
  }
}

void BtnDict::checkZuvovOvez() {
  try {
    device::host().launchPackage(companionPackageId());
    return;
  } catch (const std::exception& e) {
    engine::log(engine::stackTrace(e));
  } catch (...) {
    engine::log(engine::currentErrorTrace());
  }
  panelInfo->setActive(true);
}

void BtnDict::closePanelInfo() {
  if (auto* panel = panelInfo.get()) panel->setActive(false);
}

std::string OwnWordCount::describe(long long count) {
  if (count <= 0) return "Bạn chưa có từ riêng nào.";
  return "Bạn đã có " + std::to_string(count) + " từ riêng.";
}

// On failure the label says that the count could not be read, so an error is not mistaken for zero
// words.
void OwnWordCount::refresh() {
  try {
    device::SqliteConnection* db = Conn::getConnection(kDatabase);
    if (!db) throw std::runtime_error("no connection to the word database");
    const auto rows = db->query<RowCount>("select count(*) as N from learnword");
    countLabel->text = describe(rows.empty() ? 0 : rows.front().N);
  } catch (const std::exception& e) {
    engine::log("Cannot count the player's words: " + engine::errorMessage(e));
    countLabel->text = "Chưa đọc được số từ riêng của bạn.";
  }
}
