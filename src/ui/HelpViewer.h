#pragma once

#include <QWidget>
#include <filesystem>
#include <vector>

#include "core/HelpTopics.h"

class QLineEdit;
class QListWidget;
class QPushButton;
class QTextBrowser;
class QUrl;

namespace vorlane::ui {

// The help viewer: the topics of FRACTAL.HLP one at a time, with a keyword search beside them
// and a history to go back and forward in.
class HelpWindow : public QWidget {
  Q_OBJECT
 public:
  HelpWindow();

  // Reads the help file; false (with the file's name told) when there is none.
  bool load(const std::filesystem::path& programFolder);
  // Shows the topic (the contents when there is no such topic) and records it in the history.
  void showTopic(int number);
  // Fills the search with `keyword` and lists the topics it finds.
  void search(const QString& keyword);

  int currentTopic() const { return history_.empty() ? -1 : history_[at_]; }
  QLineEdit* searchEdit() const { return search_; }
  QListWidget* foundList() const { return found_; }
  QTextBrowser* browser() const { return browser_; }

 private:
  void listFound();
  void display(int number);
  void followLink(const QUrl& url);
  void step(int by);
  void updateButtons();

  std::vector<HelpTopic> topics_;
  std::vector<int> history_;
  std::size_t at_ = 0;
  QLineEdit* search_;
  QListWidget* found_;
  QTextBrowser* browser_;
  QPushButton* back_;
  QPushButton* forward_;
};

// The one help window of the program, made at its first use.
HelpWindow& helpWindow();

// Shows the help file of the program folder at a topic number (0: contents).
void showHelpTopic(const std::filesystem::path& programFolder, int topic);
// Opens the help file's keyword search with `keyword`.
void showHelpSearch(const std::filesystem::path& programFolder, const QString& keyword);

}  // namespace vorlane::ui
