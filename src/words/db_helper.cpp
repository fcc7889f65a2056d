// SPDX-License-Identifier: GPL-3.0-or-later
#include "words/db_helper.h"

#include <filesystem>
#include <stdexcept>
#include <system_error>

#include "device/zip_extractor.h"
#include "engine/log.h"
#include "storage/path_app.h"
#include "words/package_file.h"

// Makes sure the word database is in the app data folder: the constructor looks for the file and,
// when it is missing, writes the package's zip beside it and unpacks it there. Paths are built
// from dbName at each call, so setDBName() redirects later calls but copies nothing itself.
DBHelper::DBHelper(std::string db) : dbName(std::move(db)) {
  engine::logDetail("DBHelper: Bat dau tao db");
  if (!exist()) copyDB();
}

bool DBHelper::exist() const {
  const std::string path = getPathDB();
  engine::logDetail("PathApp: " + path);
  std::error_code ec;
  const bool found = std::filesystem::is_regular_file(path, ec);
  engine::logDetail(std::string("PathApp: isExist: ") + (found ? "True" : "False"));
  return found;
}

std::string DBHelper::getPathDB() const { return PathApp::getPathFolder() + dbName + ".db"; }

void DBHelper::copyDB() const {
  const std::string folder = PathApp::getPathFolder();
  const std::string zipPath = folder + dbName + ".zip";
  const std::string archiveName = dbName + ".zip";

  engine::log("DBHelper: copy zip file from : " + words::packageAssetUrl(archiveName));
  const std::string bytes = words::readPackageAsset(archiveName);

  std::error_code ec;
  // The error is ignored because there is often no old zip; a real problem with the path shows up
  // in the write that follows.
  std::filesystem::remove(zipPath, ec);
  words::writeWholeFile(zipPath, bytes);
  engine::log("DBHelper: zip is copied to: " + zipPath);

  engine::log("DBHelper: unzip to " + folder);
  device::extractZip(zipPath, folder);
  // An archive can unpack without error and still hold a differently named file, so the expected
  // name is checked before the copy counts as done.
  if (!std::filesystem::is_regular_file(folder + dbName + ".db", ec))
    throw std::runtime_error("archive " + zipPath + " holds no " + dbName + ".db");
}
