// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/share.h"

#include <cstdio>
#include <filesystem>

#include "device/host.h"
#include "engine/log.h"
#include "engine/png.h"

Share::Share() { expose("btShare_click", &Share::btShare_click); }

void Share::btShare_click() { startCoroutine(CaptureAndSave()); }

engine::Routine Share::CaptureAndSave() {
  // The screen holds the finished picture of this frame only once it has been drawn.
  co_await engine::endOfFrame();
  auto* toast = gameObject().getComponent<ShareToast>();
  std::string path;
  try {
    const engine::RgbImage picture = engine().captureScreen();
    device::Host& host = device::host();
    path = (std::filesystem::path(host.persistentDataPath()) / shell::screenshotFileName(host.localTime()))
               .string();
    engine::savePng(picture, path);
  } catch (...) {
    // Nothing is shared; the frame loop logs the error. The player is told it did not work.
    if (toast) toast->failed();
    throw;
  }
  // A desktop user looks for pictures in the pictures folder: a copy goes there, and the notice
  // names it. The file of the data folder stays the one shared.
  std::string shown = path;
  if (const std::string pictures = device::host().picturesFolder(); !pictures.empty()) {
    const std::filesystem::path copy =
        std::filesystem::path(pictures) / std::filesystem::path(path).filename();
    std::error_code ec;
    std::filesystem::copy_file(path, copy, std::filesystem::copy_options::overwrite_existing, ec);
    if (ec)
      engine::log("Cannot copy the screenshot to " + copy.string() + ": " + ec.message());
    else
      shown = copy.string();
  }
  if (toast) toast->saved(shown);
  device::host().shareFile(path, "image/png", "Fernwick", "FernwickTeam");
}

void ShareToast::saved(const std::string& path) {
  show("Đã lưu ảnh màn hình vào:", shell::breakPathForDisplay(path, 40));
}

void ShareToast::failed() { show("Không lưu được ảnh màn hình", "Hãy thử lại sau."); }

void ShareToast::show(const std::string& title, const std::string& detail) {
  if (shareToastTitle) shareToastTitle->text = title;
  if (shareToastPath) shareToastPath->text = detail;
  if (shareToast) shareToast->setActive(true);
  // A later picture shows for its own few seconds.
  if (hiding_) stopCoroutine(hiding_);
  hiding_ = startCoroutine(hideLater());
}

engine::Routine ShareToast::hideLater() {
  // Real seconds: the toast goes away on a paused screen too.
  co_await engine::waitRealSeconds(kShowSeconds);
  if (shareToast) shareToast->setActive(false);
  hiding_ = 0;
}

void ShareToast::fields(engine::FieldVisitor& f) {
  f("shareToast", shareToast)("shareToastTitle", shareToastTitle)("shareToastPath", shareToastPath);
}

namespace shell {

std::string generalDateTimeText(const std::tm& t) {
  const int hour12 = t.tm_hour % 12 == 0 ? 12 : t.tm_hour % 12;
  char text[64];
  std::snprintf(text, sizeof text, "%d/%d/%d %d:%02d:%02d %s", t.tm_mon + 1, t.tm_mday, t.tm_year + 1900,
                hour12, t.tm_min, t.tm_sec, t.tm_hour < 12 ? "AM" : "PM");
  return text;
}

std::string screenshotFileName(const std::tm& t) {
  std::string stamp = generalDateTimeText(t);
  for (char& c : stamp)
    if (c == '/' || c == ' ' || c == ':') c = '_';
  return "Screenshot" + stamp + ".png";
}

std::string breakPathForDisplay(const std::string& path, std::size_t lineLength) {
  std::string out;
  std::size_t lineStart = 0;  // in out
  std::size_t i = 0;
  while (i < path.size()) {
    // The next piece runs up to and including the next separator.
    std::size_t end = path.find('/', i + 1);
    end = end == std::string::npos ? path.size() : end + 1;
    const std::string piece = path.substr(i, end - i);
    if (out.size() > lineStart && out.size() - lineStart + piece.size() > lineLength) {
      out += '\n';
      lineStart = out.size();
    }
    out += piece;
    i = end;
  }
  return out;
}

}  // namespace shell
