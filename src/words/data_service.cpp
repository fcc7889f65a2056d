// SPDX-License-Identifier: GPL-3.0-or-later
#include "words/data_service.h"

#include <filesystem>
#include <system_error>

#include "device/host.h"
#include "engine/log.h"
#include "words/package_file.h"

namespace {
std::string provision(const std::string& databaseName) {
  const std::string path = device::host().persistentDataPath() + "/" + databaseName;
  std::error_code ec;
  if (!std::filesystem::exists(path, ec)) {
    engine::log("Database not in Persistent path");
    // Written whole or not at all: a half copy would be opened (and kept) as the database.
    words::writeWholeFile(path, words::readPackageAsset(databaseName));
    engine::log("Database written");
  }
  return path;
}
}  // namespace

DataService::DataService(const std::string& DatabaseName)
    : _connection(provision(DatabaseName), device::OpenFlags::ReadWrite | device::OpenFlags::Create) {
  engine::log("Final PATH: " + _connection.path());
}
