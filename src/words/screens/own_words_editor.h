// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The player's own words in the game itself (the desktop's answer to the companion app): the
// list with removal, a form that adds a word and its meaning, and the import of a CSV file
// dropped on the window or chosen in the desktop's file dialog. Every change follows the rules
// of the words command (words/own_words.h).

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "device/file_chooser.h"
#include "engine/engine.h"
#include "engine/ui.h"
#include "words/learn_word.h"
#include "words/screens/companion_link.h"

class OwnWordsEditor : public engine::Behaviour<OwnWordsEditor> {
 public:
  static constexpr int kRows = 5;  // words shown on one page of the list

  engine::Ref<engine::GameObject> panel;  // opened by a dropped file
  engine::Ref<engine::InputField> wordInput, meaningInput;
  engine::Ref<engine::Text> statusLabel, listTitle, pageLabel;
  std::array<engine::Ref<engine::GameObject>, kRows> rows;  // hidden when there is no word for them
  std::array<engine::Ref<engine::Text>, kRows> rowLabels;
  engine::Ref<engine::GameObject> chooseButton;  // shown when the desktop has a file dialog
  engine::Ref<engine::Button> addButton;         // centred when chooseButton is not shown
  engine::Ref<engine::Button> prevButton, nextButton;
  engine::Ref<OwnWordCount> count;  // told of every change

  OwnWordsEditor() {
    expose("AddWord", &OwnWordsEditor::AddWord);
    expose("RemoveWord", &OwnWordsEditor::RemoveWord);
    expose("NextPage", &OwnWordsEditor::NextPage);
    expose("PrevPage", &OwnWordsEditor::PrevPage);
    expose("ChooseFile", &OwnWordsEditor::ChooseFile);
  }
  void start() override;
  void update() override;
  void fields(engine::FieldVisitor& f) override;

  // Adds the word and meaning typed in the form; the form empties when it was added.
  void AddWord();
  // Removes the word on this row (0 to kRows - 1) of the page shown.
  void RemoveWord(int row);
  void NextPage();
  void PrevPage();
  // Opens the desktop's file dialog; the chosen file is imported when it closes.
  void ChooseFile();
  // Imports a CSV file (one dropped on the window, or chosen).
  void importFile(const std::string& path);

  // The words of the list, read again from the database.
  const std::vector<LearnWord>& words() const { return words_; }

 private:
  void reload();
  void showPage();
  void tell(const std::string& message, bool good);

  std::vector<LearnWord> words_;
  int page_ = 0;
  struct Choice;  // a file dialog's answer, filled on a thread of its own
  std::optional<device::FileChooser> chooser_;
  std::shared_ptr<Choice> choosing_;
};
