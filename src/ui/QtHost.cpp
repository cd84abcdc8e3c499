/*
 * Implements the Host interface on Qt: message boxes, file, colour, font and print dialogs, the
 * main window's panels, the clipboard, sound and help. attach must run first. It stores the
 * session and the windows and fills the session's desktop link with help search, program start and
 * document opening. Every call that runs a modal dialog or the event loop checks afterwards
 * whether the session is quitting, and then throws RunAborted so the running code unwinds. Panel
 * calls go through mainWindow() and do nothing until the main window exists.
 */
#include "ui/QtHost.h"

#include <cstring>

#include <QApplication>
#include <QClipboard>
#include <QColorDialog>
#include <QFileDialog>
#include <QFontDialog>
#include <QGuiApplication>
#include <QImage>
#include <QMessageBox>
#include <QMimeData>
#include <QPageSetupDialog>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QScrollArea>

#include "core/DesktopLink.h"
#include "core/Session.h"
#include "ui/HelpViewer.h"
#include "ui/ProgramLauncher.h"
#include "ui/ProgramWindows.h"
#include "ui/QtSound.h"
#include "ui/dialogs/TJPEGForm.h"
#include "ui/fractal/BlanketPage.h"
#include "ui/fractal/TFractalForm.h"
#include "ui/main/TMainForm.h"
#include "ui/widgets/FileFilter.h"
#include "ui/widgets/PictureView.h"
#include "ui/widgets/RasterImage.h"

namespace vorlane::ui {

namespace {

QString qs(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Message texts use CR LF line breaks.
QString messageText(std::string_view text) {
  return qs(text).remove('\r');
}

// The last return covers values outside the enum.
QMessageBox::StandardButtons standardButtons(Buttons b) {
  switch (b) {
    case Buttons::Ok:
      return QMessageBox::Ok;
    case Buttons::OkCancel:
      return QMessageBox::Ok | QMessageBox::Cancel;
    case Buttons::YesNo:
      return QMessageBox::Yes | QMessageBox::No;
    case Buttons::YesNoCancel:
      return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    case Buttons::YesNoAll:
      return QMessageBox::Yes | QMessageBox::No | QMessageBox::NoToAll | QMessageBox::YesToAll;
  }
  return QMessageBox::Ok;
}

// Any button not listed, Cancel included, is reported as Cancel.
Answer answerOf(int button) {
  switch (button) {
    case QMessageBox::Ok:
      return Answer::Ok;
    case QMessageBox::Yes:
      return Answer::Yes;
    case QMessageBox::No:
      return Answer::No;
    case QMessageBox::NoToAll:
      return Answer::NoToAll;
    case QMessageBox::YesToAll:
      return Answer::YesToAll;
    default:
      return Answer::Cancel;
  }
}

}  // namespace

QtHost::QtHost() = default;
QtHost::~QtHost() = default;

void QtHost::attach(Session& session, ProgramWindows& windows) {
  session_ = &session;
  windows_ = &windows;
  DesktopLink& desktop = desktopLink(session);
  // Reads the shipped folder only when the search is made, through the session reference.
  desktop.searchHelp = [&session](std::string_view keyword) {
    showHelpSearch(session.state.shippedFolder,
                   QString::fromUtf8(keyword.data(), static_cast<qsizetype>(keyword.size())));
  };
  desktop.startProgram = startDetachedProgram;
  desktop.openDocument = openWithDesktop;
}

void QtHost::throwIfQuitting() const {
  if (session_ != nullptr && session_->quitting) throw RunAborted{};
}

void QtHost::processEvents() {
  throwIfQuitting();
  if (TMainForm* m = mainWindow()) m->picture()->refreshThrottled();
  // The flag is used up here, so one stopPoint(Wait) makes exactly one pump block until an event
  // arrives; later calls only poll.
  const bool wait = waitingForClick_;
  waitingForClick_ = false;
  QCoreApplication::processEvents(wait ? QEventLoop::WaitForMoreEvents : QEventLoop::AllEvents);
  throwIfQuitting();
}

void QtHost::message(std::string_view text, std::string_view caption) {
  QMessageBox box(QMessageBox::Information, qs(caption), messageText(text), QMessageBox::Ok,
                  mainWindow());
  box.exec();
  throwIfQuitting();
}

Answer QtHost::ask(std::string_view text, std::string_view caption, Buttons buttons) {
  QMessageBox box(QMessageBox::Question, qs(caption), messageText(text), standardButtons(buttons),
                  mainWindow());
  const int result = box.exec();
  throwIfQuitting();
  return answerOf(result);
}

// The main window is being created while its creation steps already report; until it
// exists there is nothing to show them on.
TMainForm* QtHost::mainWindow() const {
  return windows_ != nullptr ? windows_->main : nullptr;
}

void QtHost::setHiddenFX(std::string_view text) {
  if (TMainForm* m = mainWindow()) m->setHiddenFX(qs(text));
}

void QtHost::setMousePanel(std::string_view text) {
  if (TMainForm* m = mainWindow()) m->setMousePanel(qs(text));
}

void QtHost::setHintPanel(std::string_view text) {
  if (TMainForm* m = mainWindow()) m->setHintPanel(qs(text));
}

void QtHost::setProgress(bool visible, int position) {
  if (TMainForm* m = mainWindow()) m->setProgress(visible, position);
}

void QtHost::setMainTitle(std::string_view text) {
  if (TMainForm* m = mainWindow()) m->setWindowTitle(qs(text));
}

// Each busyCursor(true) pushes one override cursor and each false pops one. The depth keeps
// surplus false calls from popping cursors this host never pushed. Example: on, on, off, off, off
// gives depths 1, 2, 1, 0, and the last off is ignored.
void QtHost::busyCursor(bool on) {
  if (on) {
    ++busyDepth_;
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
  } else if (busyDepth_ > 0) {
    --busyDepth_;
    QGuiApplication::restoreOverrideCursor();
  }
}

void QtHost::bringMainWindowForward() {
  if (TMainForm* m = mainWindow()) {
    m->show();
    m->raise();
  }
}

void QtHost::showWindow(std::string_view className) {
  // Uses windows_ directly, so attach must have run; an unknown class name does nothing.
  if (QWidget* w = windows_->byClassName(className)) {
    w->show();
    w->raise();
    w->activateWindow();
  }
}

void QtHost::hideWindow(std::string_view className) {
  if (QWidget* w = windows_->byClassName(className)) w->hide();
}

void QtHost::closeMainWindow() {
  if (TMainForm* m = mainWindow()) m->close();
}

void QtHost::pictureChanged() {
  if (TMainForm* m = mainWindow()) m->picture()->pictureChanged();
}

Size QtHost::scrollBoxSize() {
  TMainForm* m = mainWindow();
  // Before the main window exists, the base Host's size is returned.
  if (m == nullptr) return Host::scrollBoxSize();
  return {m->scrollBox()->width(), m->scrollBox()->height()};
}

void QtHost::beep(int hz, int ms) {
  playTone(hz, ms);
}

void QtHost::playSoundFile(const std::filesystem::path& file) {
  playWaveFile(file);
}

std::vector<std::filesystem::path> QtHost::fileDialog(const FileDialogRequest& r) {
  QFileDialog dialog(mainWindow(), qs(r.title), QString::fromStdString(r.initialFolder.string()),
                     qtFileFilter(r.filter));
  const bool open = r.kind == FileDialogRequest::Kind::Open;
  dialog.setAcceptMode(open ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
  // Open dialogs allow several existing files, one existing file, or any name; save dialogs keep
  // Qt's default file mode.
  if (open)
    dialog.setFileMode(r.multiSelect ? QFileDialog::ExistingFiles
                       : r.mustExist ? QFileDialog::ExistingFile
                                     : QFileDialog::AnyFile);
  if (!r.defaultExtension.empty()) dialog.setDefaultSuffix(qs(r.defaultExtension));
  if (!r.promptOverwrite) dialog.setOption(QFileDialog::DontConfirmOverwrite);
  if (!r.fileName.empty()) dialog.selectFile(qs(r.fileName));
  // A cancelled dialog gives an empty list.
  const bool accepted = dialog.exec() == QDialog::Accepted;
  throwIfQuitting();
  std::vector<std::filesystem::path> files;
  if (accepted)
    for (const QString& f : dialog.selectedFiles()) files.emplace_back(f.toStdString());
  return files;
}

std::optional<Colour> QtHost::colourDialog(Colour initial) {
  const QColor chosen = QColorDialog::getColor(
      QColor(redOf(initial), greenOf(initial), blueOf(initial)), mainWindow());
  throwIfQuitting();
  // The colour is invalid when the dialog was cancelled.
  if (!chosen.isValid()) return std::nullopt;
  return composeColour(chosen.red(), chosen.green(), chosen.blue());
}

std::optional<Font> QtHost::fontDialog(const Font& initial) {
  QFont start(QString::fromStdString(initial.name), initial.size);
  start.setBold(initial.bold);
  start.setItalic(initial.italic);
  start.setUnderline(initial.underline);
  start.setStrikeOut(initial.strikeOut);
  bool ok = false;
  const QFont chosen = QFontDialog::getFont(&ok, start, mainWindow());
  throwIfQuitting();
  if (!ok) return std::nullopt;
  Font f = initial;
  f.name = chosen.family().toStdString();
  // pointSize is -1 for a font sized in pixels, so the old size is kept then; fields not set here
  // keep their values from initial.
  f.size = chosen.pointSize() > 0 ? chosen.pointSize() : initial.size;
  f.bold = chosen.bold();
  f.italic = chosen.italic();
  f.underline = chosen.underline();
  f.strikeOut = chosen.strikeOut();
  return f;
}

bool QtHost::jpegOptions() {
  const bool ok = windows_->jpeg->exec() == QDialog::Accepted;
  throwIfQuitting();
  return ok;
}

void QtHost::openMedia(const std::filesystem::path& file) {
  windows_->fractal->blanket()->open(QString::fromStdString(file.string()));
}

void QtHost::showHelp(int topic) {
  showHelpTopic(session_->state.shippedFolder, topic);
}

void QtHost::copyTextToClipboard(std::string_view text) {
  QGuiApplication::clipboard()->setText(qs(text));
}

bool QtHost::printText(const std::vector<std::string>& lines) {
  QPrinter printer;
  QPainter painter;
  // Prints on a default printer with no dialog. Lines start 10 units from the left, the first
  // baseline sits at 10 plus the ascent, and each further line is one line spacing lower, all on
  // one page.
  if (!painter.begin(&printer)) return false;
  const int lineHeight = painter.fontMetrics().lineSpacing();
  int y = 10 + painter.fontMetrics().ascent();
  for (const std::string& line : lines) {
    painter.drawText(10, y, QString::fromStdString(line));
    y += lineHeight;
  }
  return painter.end();
}

namespace {

QImage clipboardImage() {
  const QMimeData* data = QGuiApplication::clipboard()->mimeData();
  if (data == nullptr || !data->hasImage()) return {};
  return qvariant_cast<QImage>(data->imageData());
}

}  // namespace

bool QtHost::clipboardHasBitmap() {
  const QMimeData* data = QGuiApplication::clipboard()->mimeData();
  return data != nullptr && data->hasImage();
}

std::optional<Size> QtHost::clipboardBitmapSize() {
  const QImage image = clipboardImage();
  if (image.isNull()) return std::nullopt;
  return Size{image.width(), image.height()};
}

// Any image on the clipboard, whatever its depth, becomes 24 bits.
bool QtHost::clipboardBitmap(Raster& into) {
  // Any source format becomes three bytes per pixel, and each row is copied stride bytes at a time
  // from its scanline. An empty clipboard gives a null image and false.
  const QImage image = clipboardImage().convertToFormat(QImage::Format_BGR888);
  if (image.isNull()) return false;
  Raster bitmap(image.width(), image.height());
  for (int y = 0; y < image.height(); ++y)
    std::memcpy(bitmap.row(y), image.constScanLine(y), static_cast<std::size_t>(bitmap.stride()));
  into.assign(bitmap);
  return true;
}

void QtHost::setClipboardBitmap(const Raster& bitmap) {
  QGuiApplication::clipboard()->setImage(rasterImage(bitmap));
}

QPrinter& QtHost::printer() {
  // Created on first use and then kept, so choices made in the setup dialog carry over to later
  // prints.
  if (!printer_) printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
  return *printer_;
}

PrintDocument QtHost::beginPrintDocument() {
  QPrintDialog dialog(&printer(), mainWindow());
  const bool accepted = dialog.exec() == QDialog::Accepted;
  throwIfQuitting();
  if (!accepted) return {};
  // A cancelled dialog returns a default PrintDocument; on success the page size is in printer
  // device pixels.
  if (!printPainter_.begin(&printer())) return {false, {}, "The printer could not be started"};
  return {true, {printer().width(), printer().height()}, {}};
}

void QtHost::printPicture(const Raster& picture, const Rect& dest) {
  // Draws only while a document is open, so any number of pictures can go onto the same page.
  if (!printPainter_.isActive() || picture.empty()) return;
  printPainter_.drawImage(QRect(dest.left, dest.top, dest.width(), dest.height()),
                          rasterImage(picture));
}

WriteResult QtHost::endPrintDocument() {
  // Ending when nothing was begun, for example after a cancelled dialog, counts as success.
  if (!printPainter_.isActive()) return {true, {}};
  if (!printPainter_.end()) return {false, "The page could not be printed"};
  return {true, {}};
}

void QtHost::printSetupDialog() {
  QPageSetupDialog dialog(&printer(), mainWindow());
  dialog.exec();
  throwIfQuitting();
}

}  // namespace vorlane::ui
