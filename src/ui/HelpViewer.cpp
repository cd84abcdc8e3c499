/*
 * Shows help topics in a window with a keyword search list beside a text browser and a
 * back/forward history. load reads the topics from the help file in the program folder and refills
 * the found list. showTopic falls back to topic 0 for an unknown number, cuts off any forward
 * history and appends the topic, and display then renders it wrapped in the shared style. Links
 * such as "#topic12" go through showTopic and so join the history; links with a scheme go to the
 * desktop. One window is kept behind a QPointer and reused by showHelpTopic and showHelpSearch,
 * which reload the file each time before showing anything.
 */
#include "ui/HelpViewer.h"

#include <QDesktopServices>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QSplitter>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

#include "ui/ContextHelp.h"

namespace vorlane::ui {

namespace {

constexpr const char* kStyle =
    "<style>h1,h2{color:#203870} img{margin:4px} .caption{color:#555555;font-size:small}"
    " td,th{padding:2px 6px} th{text-align:left}</style>";

QPushButton* toolButton(QWidget* parent, const QString& caption, QHBoxLayout* row) {
  auto* button = new QPushButton(caption, parent);
  button->setAutoDefault(false);
  row->addWidget(button);
  return button;
}

}  // namespace

HelpWindow::HelpWindow() {
  setObjectName("HelpWindow");
  setWindowTitle("Vorlane Help");
  setProperty(kHelpTopicProperty, kHowToUseHelpTopic);  // F1 in here: how to use help
  resize(820, 560);
  auto* layout = new QVBoxLayout(this);
  auto* buttons = new QHBoxLayout;
  auto* contents = toolButton(this, "&Contents", buttons);
  back_ = toolButton(this, "&Back", buttons);
  forward_ = toolButton(this, "&Forward", buttons);
  auto* howTo = toolButton(this, "&How to Use Help", buttons);
  buttons->addStretch();
  layout->addLayout(buttons);

  auto* splitter = new QSplitter(this);
  auto* side = new QWidget(splitter);
  auto* sideLayout = new QVBoxLayout(side);
  sideLayout->setContentsMargins(0, 0, 0, 0);
  sideLayout->addWidget(new QLabel("&Search for a word:", side));
  search_ = new QLineEdit(side);
  search_->setObjectName("HelpSearchEdit");
  search_->setClearButtonEnabled(true);
  // The label was added first, so item 0 is the label; making the edit its buddy lets the label's
  // mnemonic move focus to the search field.
  qobject_cast<QLabel*>(sideLayout->itemAt(0)->widget())->setBuddy(search_);
  sideLayout->addWidget(search_);
  found_ = new QListWidget(side);
  found_->setObjectName("HelpFoundList");
  sideLayout->addWidget(found_);
  browser_ = new QTextBrowser(splitter);
  browser_->setObjectName("HelpBrowser");
  // The browser never follows links itself; every click arrives through anchorClicked at
  // followLink.
  browser_->setOpenLinks(false);
  splitter->addWidget(side);
  splitter->addWidget(browser_);
  // Only the browser at index 1 takes extra width when the window grows.
  splitter->setStretchFactor(1, 1);
  splitter->setSizes({220, 600});
  layout->addWidget(splitter, 1);

  connect(contents, &QPushButton::clicked, this, [this] { showTopic(0); });
  connect(howTo, &QPushButton::clicked, this, [this] { showTopic(kHowToUseHelpTopic); });
  connect(back_, &QPushButton::clicked, this, [this] { step(-1); });
  connect(forward_, &QPushButton::clicked, this, [this] { step(1); });
  connect(search_, &QLineEdit::textChanged, this, &HelpWindow::listFound);
  // Setting the current row fires currentItemChanged, which shows the first found topic.
  connect(search_, &QLineEdit::returnPressed, this, [this] {
    if (found_->count() > 0) found_->setCurrentRow(0);
  });
  connect(found_, &QListWidget::currentItemChanged, this, [this](QListWidgetItem* item) {
    // The topic number was stored under Qt::UserRole by listFound.
    if (item != nullptr) showTopic(item->data(Qt::UserRole).toInt());
  });
  connect(browser_, &QTextBrowser::anchorClicked, this, &HelpWindow::followLink);
  // Nothing has been shown yet, so both Back and Forward start disabled.
  updateButtons();
}

// Reads the topics afresh on every call and sets the browser's search path to the program folder,
// so relative names such as images in topic HTML resolve there. True only when at least one topic
// was read; otherwise a message box names the file that was looked for.
bool HelpWindow::load(const std::filesystem::path& programFolder) {
  const std::filesystem::path file = programFolder / kHelpFileName;
  topics_ = readHelpTopics(file);
  browser_->setSearchPaths({QString::fromStdString(programFolder.string())});
  listFound();
  if (!topics_.empty()) return true;
  QMessageBox::information(nullptr, "Vorlane",
                           "Help file not found:\n" + QString::fromStdString(file.string()));
  return false;
}

void HelpWindow::showTopic(int number) {
  // Example: with history [3, 7, 9] and at_ 1 after Back, showTopic(5) cuts to [3, 7] and appends
  // 5, so 9 is dropped and at_ becomes 2. Showing the current topic again only redisplays it, with
  // no duplicate entry.
  if (findHelpTopic(topics_, number) == nullptr) number = 0;
  if (!history_.empty() && history_[at_] == number) return display(number);
  if (!history_.empty()) history_.resize(at_ + 1);
  history_.push_back(number);
  at_ = history_.size() - 1;
  display(number);
}

void HelpWindow::search(const QString& keyword) {
  // Blocking the edit's signals keeps textChanged from running listFound a second time.
  const QSignalBlocker quiet(search_);
  search_->setText(keyword);
  listFound();
}

void HelpWindow::listFound() {
  // Blocked so that clearing and refilling the list does not fire currentItemChanged and jump to a
  // topic.
  const QSignalBlocker quiet(found_);
  found_->clear();
  for (const HelpTopic* topic : searchHelpTopics(topics_, search_->text().toStdString())) {
    auto* item = new QListWidgetItem(QString::fromStdString(topic->title), found_);
    item->setData(Qt::UserRole, topic->number);
  }
}

void HelpWindow::display(int number) {
  const HelpTopic* topic = findHelpTopic(topics_, number);
  const QString html = topic != nullptr ? QString::fromStdString(topic->html)
                                        : QString("<p>This help file has no contents.</p>");
  // The style goes into every page, because setHtml replaces the whole document.
  browser_->setHtml(QString("<html><head>") + kStyle + "</head><body>" + html + "</body></html>");
  updateButtons();
}

void HelpWindow::followLink(const QUrl& url) {
  // Example: "#topic12" has no scheme, so mid(5) gives "12" and topic 12 is shown; any text after
  // "topic" that is not a number gives 0, the contents. A link with no scheme that is not a topic
  // link is ignored.
  const QString fragment = url.fragment();
  if (url.scheme().isEmpty() && fragment.startsWith("topic")) {
    showTopic(fragment.mid(5).toInt());
  } else if (!url.scheme().isEmpty()) {
    QDesktopServices::openUrl(url);
  }
}

void HelpWindow::step(int by) {
  // Done in signed arithmetic, so at_ 0 with by -1 gives -1 and is rejected instead of wrapping
  // around.
  const long long to = static_cast<long long>(at_) + by;
  if (to < 0 || to >= static_cast<long long>(history_.size())) return;
  at_ = static_cast<std::size_t>(to);
  // Stepping only moves within the history, so the entries ahead stay for Forward.
  display(history_[at_]);
}

void HelpWindow::updateButtons() {
  back_->setEnabled(at_ > 0);
  forward_->setEnabled(at_ + 1 < history_.size());
}

HelpWindow& helpWindow() {
  // The QPointer becomes null if the window is deleted, so the next call builds a new one.
  static QPointer<HelpWindow> window;
  if (window == nullptr) window = new HelpWindow;
  return *window;
}

void showHelpTopic(const std::filesystem::path& programFolder, int topic) {
  HelpWindow& help = helpWindow();
  if (!help.load(programFolder)) return;
  help.showTopic(topic);
  help.show();
  help.raise();
  help.activateWindow();
}

void showHelpSearch(const std::filesystem::path& programFolder, const QString& keyword) {
  HelpWindow& help = helpWindow();
  if (!help.load(programFolder)) return;
  help.search(keyword);
  // When nothing has been shown yet, the contents appear beside the found list.
  if (help.currentTopic() < 0) help.showTopic(0);
  help.show();
  help.raise();
  help.activateWindow();
  help.searchEdit()->setFocus();
}

}  // namespace vorlane::ui
