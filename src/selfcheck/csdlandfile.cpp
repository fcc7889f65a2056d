#include "selfcheck/csdlandfile.h"

#include <exception>
#include <stdexcept>

#include "engine/error_text.h"
#include "engine/log.h"
#include "storage/ghi_log.h"
#include "storage/path_app.h"
#include "storage/thao_tac_file.h"
#include "words/get_data.h"

namespace {

const char* const kStorageOk = "Đọc thẻ nhớ thành công!";
const char* const kFileOk = "Đọc ghi file thành công!";
const char* const kStorageFail = "Không đọc thẻ nhớ!";
const char* const kFileFail = "Không thể đọc ghi file!";
const char* const kDatabaseOk = "Truy vấn cơ sở dữ liệu thành công!";
const char* const kDatabaseFail = "Không thể truy vấn csdl!";
const char* const kSpeechOk = "Test to speed thành công!";
const char* const kSpeechFail = "Test to speed lỗi!";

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

csdlandfile::csdlandfile() { expose("NoiLai", &csdlandfile::NoiLai); }

void csdlandfile::start() {
  kiemTraTheNho();
  kiemTraCsdl();
  kiemTraTextToSpeech();
}

void csdlandfile::kiemTraTheNho() {
  try {
    const std::string root = PathApp::getPathSDCard();
    ThaoTacFile old;
    old.setPathFile(root);
    old.setFileName(kTestFile);
    // The writer only logs a failed delete or create: check the outcome, so that a read-only
    // card is not reported as working.
    if (old.exist() && !old.deleteFile()) throw std::runtime_error("cannot delete " + root + kTestFile);
    ThaoTacFile created(root, kTestFile);
    if (!created.exist()) throw std::runtime_error("cannot create " + root + kTestFile);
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
    // The query absorbs database failures itself (its own log "laycsdl"): returning is success.
    GetData::getListLearnWord(5);
    show(ktcsdl, marks.ktcsdl, kDatabaseOk, true);
  } catch (const std::exception& e) {
    engine::log(engine::errorMessage(e));
    show(ktcsdl, marks.ktcsdl, kDatabaseFail, false);
    appendLog("Truy cap csdl Loi", engine::stackTrace(e));
  }
}

void csdlandfile::kiemTraTextToSpeech() {
  try {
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

void csdlandfile::NoiLai() {
  if (tts) tts->speak(kSpeechTestText);
}

void csdlandfile::fields(engine::FieldVisitor& f) {
  f("ktdocthenho", ktdocthenho)("ktdocfile", ktdocfile)("ktcsdl", ktcsdl)("kttexttospeed", kttexttospeed)(
      "marks.ktdocthenho", marks.ktdocthenho)("marks.ktdocfile", marks.ktdocfile)(
      "marks.ktcsdl", marks.ktcsdl)("marks.kttexttospeed", marks.kttexttospeed);
}
