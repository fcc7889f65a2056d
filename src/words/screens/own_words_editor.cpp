// SPDX-License-Identifier: GPL-3.0-or-later
#include "words/screens/own_words_editor.h"

#include <algorithm>
#include <exception>
#include <mutex>
#include <thread>

#include "engine/error_text.h"
#include "engine/log.h"
#include "kit/palette.h"
#include "kit/text_fit.h"
#include "words/conn.h"
#include "words/own_words.h"
#include "words/user_text.h"
#include "words/user_word_store.h"

// Runs the own-words panel. words_ holds the list as last read and page_ the page shown, counted
// from 0; after a change in the database, reload() reads the list again, refreshes the counter and
// redraws the page. The file dialog runs on its own thread, which hands over its result through a
// Choice: the thread sets path and done under the lock, and update() polls for them, so the thread
// itself touches neither words nor widgets. Both sides hold the Choice by shared pointer, so it
// lasts until the later of them lets go.
struct OwnWordsEditor::Choice {
  std::mutex lock;
  bool done = false;
  std::string path;
};

namespace {

device::SqliteConnection& database() {
  device::SqliteConnection* db = Conn::getConnection("tudien");
  if (!db) throw std::runtime_error("no connection to the word database");
  return *db;
}

// Shown for any exception while adding, removing or importing; the details go to the log only.
const char* const kTrouble = "Chưa làm được: không mở được cơ sở dữ liệu từ.";

}  // namespace

// The names "row1", "rowLabel1" and so on belong to index 0 upwards, matching the object names in
// the panel.
void OwnWordsEditor::fields(engine::FieldVisitor& f) {
  f("panel", panel)("wordInput", wordInput)("meaningInput", meaningInput);
  f("statusLabel", statusLabel)("listTitle", listTitle)("pageLabel", pageLabel);
  for (int i = 0; i < kRows; ++i) {
    f(("row" + std::to_string(i + 1)).c_str(), rows[i]);
    f(("rowLabel" + std::to_string(i + 1)).c_str(), rowLabels[i]);
  }
  f("prevButton", prevButton)("nextButton", nextButton)("addButton", addButton);
  f.optional("chooseButton", chooseButton);
  f.optional("count", count);
}

void OwnWordsEditor::start() {
  chooser_ = device::findFileChooser("Chọn tệp CSV có từ của bạn");
  if (auto* b = chooseButton.get()) b->setActive(chooser_.has_value());
  if (auto* b = addButton.get(); b && !chooser_) {
    engine::Vec3 p = b->transform().localPosition();
    // Only x changes: with the file button hidden, the add button moves to the middle of its line.
    p.x = 0;
    b->transform().setLocalPosition(p);
  }
  reload();
}

void OwnWordsEditor::update() {
  const auto& dropped = engine().input().droppedFiles;
  if (!dropped.empty()) {
    // Opens the panel first, so that the outcome of the import can be seen.
    if (auto* p = panel.get()) p->setActive(true);
    // One file at a time: each import is all or nothing by itself.
    for (const auto& path : dropped) importFile(path);
  }
  if (choosing_) {
    std::string path;
    {
      std::lock_guard<std::mutex> hold(choosing_->lock);
      // Not finished yet: look again at the next update. The lock is held just long enough to copy
      // the path, not during the import.
      if (!choosing_->done) return;
      path = choosing_->path;
    }
    // Cleared even when the path is empty, since ChooseFile refuses a new dialog while this is
    // set.
    choosing_.reset();
    if (!path.empty()) importFile(path);
  }
}

void OwnWordsEditor::tell(const std::string& message, bool good) {
  if (auto* l = statusLabel.get()) {
    l->text = message;
    l->color = good ? kit::palette::right : kit::palette::wrong;
    kit::fitLabelOrShorten(*l, 38, 26, 3);
  }
}

void OwnWordsEditor::AddWord() {
  try {
    const auto outcome = words::addOwnWord(database(), wordInput->text(), meaningInput->text());
    tell(outcome.message, outcome.ok);
    // After a refusal or an exact repeat the typed text stays, so the player can correct it.
    if (!outcome.changed) return;
    wordInput->setText("");
    meaningInput->setText("");
    // From the keyboard, the next word is typed straight away.
    if (engine().focus().visible()) engine().focus().focus(engine(), &wordInput->gameObject());
    reload();
    // If a page had 5 rows, 11 words would give (11 - 1) / 5 = 2, the third page, and 10 words
    // would give 1. The max covers a list left empty by a failed reload.
    page_ = std::max(0, (static_cast<int>(words_.size()) - 1) / kRows);  // the new word is last
    showPage();
  } catch (const std::exception& e) {
    engine::log("Cannot add the word: " + engine::errorMessage(e));
    tell(kTrouble, false);
  }
}

void OwnWordsEditor::RemoveWord(int row) {
  // From a row on the visible page to an index in the whole list: with 5 rows a page, row 2 of
  // page 1 would be word 7.
  const std::size_t at = static_cast<std::size_t>(page_) * kRows + static_cast<std::size_t>(row);
  if (row < 0 || row >= kRows || at >= words_.size()) return;
  const LearnWord word = words_[at];
  try {
    // If remove() returns false no message is shown, but the list is still read again.
    if (words::UserWordStore(database()).remove(word.LEARNWORD_ID))
      tell("Đã xoá: " + words::printableText(word.LEARNWORD_NAME) + " = " +
               words::printableText(word.LEARNWORD_MEAN) + ".",
           true);
    reload();
  } catch (const std::exception& e) {
    engine::log("Cannot remove the word: " + engine::errorMessage(e));
    tell(kTrouble, false);
  }
}

void OwnWordsEditor::NextPage() {
  // May step past the last page; showPage() brings the number back into range, as it does for
  // PrevPage().
  ++page_;
  showPage();
}

void OwnWordsEditor::PrevPage() {
  --page_;
  showPage();
}

void OwnWordsEditor::ChooseFile() {
  // One dialog at a time: choosing_ stays set until update() has taken the result.
  if (!chooser_ || choosing_) return;
  auto choice = std::make_shared<Choice>();
  choosing_ = choice;
  tell("Đang chờ bạn chọn tệp…", true);
  // The dialog waits for the player: the game goes on drawing meanwhile.
  std::thread([choice, chooser = *chooser_] {
    // Waits for the player without holding the lock, so update() is not blocked. The thread
    // captures copies and no `this`, so it does not depend on the editor still existing.
    std::string path = device::runFileChooser(chooser);
    std::lock_guard<std::mutex> hold(choice->lock);
    choice->path = std::move(path);
    choice->done = true;
  }).detach();
}

void OwnWordsEditor::importFile(const std::string& path) {
  try {
    const auto outcome = words::importOwnWordFile(database(), path);
    tell(outcome.message, outcome.ok);
    reload();
  } catch (const std::exception& e) {
    engine::log("Cannot import " + path + ": " + engine::errorMessage(e));
    tell(kTrouble, false);
  }
}

void OwnWordsEditor::reload() {
  try {
    words_ = words::UserWordStore(database()).list();
  } catch (const std::exception& e) {
    engine::log("Cannot list the player's words: " + engine::errorMessage(e));
    // An unreadable list is shown as empty, so no outdated row stays on screen to be removed.
    words_.clear();
  }
  if (auto* c = count.get()) c->refresh();
  showPage();
}

void OwnWordsEditor::showPage() {
  // Rounds up: with 5 rows a page, 11 words give 15 / 5 = 3 pages. An empty list still counts as
  // one page, which keeps the clamp below valid.
  const int pages = std::max(1, (static_cast<int>(words_.size()) + kRows - 1) / kRows);
  // Needed after a removal too: when the only word of the last page goes, the view falls back to
  // the page before.
  page_ = std::clamp(page_, 0, pages - 1);
  if (auto* t = listTitle.get())
    t->text = words_.empty() ? "Bạn chưa có từ nào. Hãy thêm từ ở trên."
                             : "Từ của bạn (" + std::to_string(words_.size()) + " từ):";
  for (int i = 0; i < kRows; ++i) {
    const std::size_t at = static_cast<std::size_t>(page_) * kRows + static_cast<std::size_t>(i);
    engine::GameObject* row = rows[i].get();
    if (!row) continue;
    // Rows beyond the end of the list are hidden, and the next line skips them before words_ is
    // indexed.
    row->setActive(at < words_.size());
    if (at >= words_.size()) continue;
    if (auto* l = rowLabels[i].get()) {
      l->text = words::printableText(words_[at].LEARNWORD_NAME) + " = " +
                words::printableText(words_[at].LEARNWORD_MEAN);
      kit::fitLabelOrShorten(*l, 40, 26, 2);
    }
  }
  // Shown counting from 1, so page_ 0 of 3 pages reads "1/3".
  if (auto* p = pageLabel.get()) p->text = std::to_string(page_ + 1) + "/" + std::to_string(pages);
  if (auto* b = prevButton.get()) b->gameObject().setActive(page_ > 0);
  if (auto* b = nextButton.get()) b->gameObject().setActive(page_ + 1 < pages);
  if (auto* p = pageLabel.get()) p->gameObject().setActive(pages > 1);
}
