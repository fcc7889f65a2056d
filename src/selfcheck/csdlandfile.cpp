// SPDX-License-Identifier: GPL-3.0-or-later
#include "selfcheck/csdlandfile.h"

#include <exception>
#include <stdexcept>

#include "engine/error_text.h"
#include "engine/log.h"
#include "selfcheck/data_repair.h"
#include "storage/ghi_log.h"
#include "storage/path_app.h"
#include "storage/thao_tac_file.h"
#include "words/get_data.h"

namespace {

// Runs four checks in a row when the scene starts. Each check catches its own exceptions, so a
// failure ends in that check's label or log and the next one still runs. The last check fills
// damaged_, which the repair handler later passes to DataRepair. After a repair the database and
// damage checks run again, so that the labels and damaged_ describe the files as they now are, and
// only then does the repair summary replace the damage list.
const char* const kStorageOk = "Đọc thẻ nhớ thành công!";
const char* const kFileOk = "Đọc ghi file thành công!";
const char* const kStorageFail = "Không đọc thẻ nhớ!";
const char* const kFileFail = "Không thể đọc ghi file!";
const char* const kDatabaseOk = "Truy vấn cơ sở dữ liệu thành công!";
const char* const kDatabaseFail = "Không thể truy vấn csdl!";
const char* const kSpeechOk = "Test to speed thành công!";
const char* const kSpeechFail = "Test to speed lỗi!";

// Deleted and created anew by each storage check, so nothing worth keeping can live under this
// name in the storage root.
const char* const kTestFile = "test.txt";

const engine::Color kOkColor{0.12f, 0.5f, 0.2f, 1};
const engine::Color kFailColor{0.78f, 0.16f, 0.14f, 1};

void show(engine::Ref<engine::Text>& label, engine::Ref<engine::Image>& mark, const char* text, bool ok) {
  label->text = text;
  label->color = ok ? kOkColor : kFailColor;
  // The marks are the screen's own addition: a scene without them still runs the check.
  if (engine::Image* m = mark.get()) {
    m->sprite = ok ? csdlandfile::kTickSprite : csdlandfile::kCrossSprite;
    m->gameObject().setActive(true);
  }
}

// The failure logs may live on the very storage that failed: that must not stop the check.
void appendLog(const std::string& name, const std::string& line) {
  try {
    GhiLog::ghiLogFile(name, line);
  } catch (const std::exception& e) {
    engine::log("Cannot write log " + name + ": " + engine::errorMessage(e));
  }
}

}  // namespace

csdlandfile::csdlandfile() {
  expose("NoiLai", &csdlandfile::NoiLai);
  expose("SuaTep", &csdlandfile::SuaTep);
}

void csdlandfile::start() {
  kiemTraTheNho();
  kiemTraCsdl();
  kiemTraTextToSpeech();
  kiemTraTepHong();
}

void csdlandfile::kiemTraTheNho() {
  // Both storage labels share one try and so turn green or red together: a root that is found but
  // cannot be written also fails the first label.
  try {
    const std::string root = PathApp::getPathSDCard();
    ThaoTacFile old;
    old.setPathFile(root);
    old.setFileName(kTestFile);
    // The writer only logs a failed delete or create: check the outcome, so that a read-only
    // card is not reported as working.
    if (old.exist() && !old.deleteFile()) throw std::runtime_error("cannot delete " + root + kTestFile);
    ThaoTacFile created(root, kTestFile);
    // The old file is gone by now, so a file found here was made by this run.
    if (!created.exist()) throw std::runtime_error("cannot create " + root + kTestFile);
    // Written directly and not through appendLog: an exception here counts as a storage failure
    // and reaches the catch before either label turns green.
    GhiLog::ghiLogFile("Tim SDcard Thanh Cong", root);
    show(ktdocthenho, marks.ktdocthenho, kStorageOk, true);
    show(ktdocfile, marks.ktdocfile, kFileOk, true);
  } catch (const std::exception& e) {
    engine::log(engine::errorMessage(e));
    show(ktdocthenho, marks.ktdocthenho, kStorageFail, false);
    show(ktdocfile, marks.ktdocfile, kFileFail, false);
    appendLog("Tim SDcard Loi", engine::stackTrace(e));
  }
}

void csdlandfile::kiemTraCsdl() {
  try {
    // The query absorbs database failures itself (its own log "laycsdl"), so its return alone
    // proves nothing: the database must also pass SQLite's quick check and answer real queries.
    GetData::getListLearnWord(5);
    // Thrown so that a reported problem takes the same way through the red label and the log as an
    // exception does.
    if (const std::string problem = selfcheck::DataRepair::wordDatabaseProblem(); !problem.empty())
      throw std::runtime_error("The word database does not work: " + problem);
    show(ktcsdl, marks.ktcsdl, kDatabaseOk, true);
  } catch (const std::exception& e) {
    engine::log(engine::errorMessage(e));
    show(ktcsdl, marks.ktcsdl, kDatabaseFail, false);
    appendLog("Truy cap csdl Loi", engine::stackTrace(e));
  }
}

void csdlandfile::kiemTraTextToSpeech() {
  try {
    // If the constructor throws, emplace leaves tts empty, which is the state NoiLai tests for.
    tts.emplace(engine());
    engine::log("Khoi tao text to speech trong csdl");
    // Speaking absorbs its own failures: only a wrapper that cannot be made fails the test.
    tts->speak(kSpeechTestText);
    show(kttexttospeed, marks.kttexttospeed, kSpeechOk, true);
  } catch (const std::exception& e) {
    engine::log(engine::errorMessage(e));
    show(kttexttospeed, marks.kttexttospeed, kSpeechFail, false);
    appendLog("TextToSpeechLoi", engine::stackTrace(e));
  }
}

void csdlandfile::kiemTraTepHong() {
  try {
    damaged_ = selfcheck::DataRepair::findDamage();
  } catch (const std::exception& e) {
    engine::log(std::string("Cannot look for damaged files: ") + e.what());
    // A search that fails is shown like one that found nothing: the list and the button are hidden
    // and SuaTep has nothing to work on.
    damaged_.clear();
  }
  if (damaged_.empty()) {
    if (tephong) tephong->gameObject().setActive(false);
    if (Sua) Sua->setActive(false);
    return;
  }
  std::string list;
  for (const auto& d : damaged_) {
    list += (list.empty() ? "" : ", ") + d.name;
    if (!d.badLines.empty()) {
      list += " (dòng";
      for (std::size_t i = 0; i < d.badLines.size(); ++i)
        list += (i ? ", " : " ") + std::to_string(d.badLines[i]);
      list += ")";
    }
    engine::log("Damaged file " + d.path + ": " + d.problem);
  }
  if (tephong) {
    tephong->text = std::string(kDamagedPrefix) + list;
    tephong->color = kFailColor;
    tephong->gameObject().setActive(true);
  }
  if (Sua) Sua->setActive(true);
}

void csdlandfile::SuaTep() {
  if (damaged_.empty()) return;
  // Works on damaged_ as the last check left it, without a new search, so it touches just the
  // files that check found.
  const selfcheck::RepairReport report = selfcheck::DataRepair::repair(damaged_);
  // The database label follows the repaired file.
  kiemTraCsdl();
  // Refills damaged_, so a file that could not be repaired keeps the button visible for another
  // press. It also rewrites or hides tephong, which is why the summary below has to come after it.
  kiemTraTepHong();
  if (!tephong) return;
  std::string text;
  if (!report.repaired.empty()) {
    text = "Đã sửa: ";
    for (std::size_t i = 0; i < report.repaired.size(); ++i) text += (i ? ", " : "") + report.repaired[i];
    text += ". Bản cũ được giữ với đuôi .hong-<ngày giờ>.";
    // Repairs of record files add nothing to these counts, so the sentence about words appears
    // only when a database repair carried or lost some.
    if (report.wordsCarried > 0 || report.wordsLost > 0)
      text += " Giữ lại " + std::to_string(report.wordsCarried) + " từ của bạn" +
              (report.wordsLost > 0 ? ", mất " + std::to_string(report.wordsLost) : std::string()) + ".";
  }
  if (!report.failed.empty()) {
    // Each entry has the form "name: reason". Cutting at the first colon turns "info.txt: Cannot
    // move ..." into "info.txt"; the reason stays in the log.
    text += std::string(text.empty() ? "" : " ") + "Chưa sửa được: ";
    for (std::size_t i = 0; i < report.failed.size(); ++i)
      text += (i ? ", " : "") + report.failed[i].substr(0, report.failed[i].find(':'));
    text += ".";
  }
  tephong->text = text;
  tephong->color = report.failed.empty() ? kOkColor : kFailColor;
  // The check above hides the label once no file is damaged, so it must be shown again for the
  // summary.
  tephong->gameObject().setActive(true);
}

void csdlandfile::NoiLai() {
  // Does nothing while tts is empty: before the speech check has run, or when its wrapper could
  // not be made.
  if (tts) tts->speak(kSpeechTestText);
}

void csdlandfile::fields(engine::FieldVisitor& f) {
  f("ktdocthenho", ktdocthenho)("ktdocfile", ktdocfile)("ktcsdl", ktcsdl)("kttexttospeed", kttexttospeed);
  f("tephong", tephong)("Sua", Sua);
  // The marks share their member names with the labels, so their keys end in "Mark" to stay
  // distinct.
  f("ktdocthenhoMark", marks.ktdocthenho)("ktdocfileMark", marks.ktdocfile);
  f("ktcsdlMark", marks.ktcsdl)("kttexttospeedMark", marks.kttexttospeed);
}
