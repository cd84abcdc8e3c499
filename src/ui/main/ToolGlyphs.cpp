/*
 * Supplies tool bar icons by button name. Four names map to the current style's standard icons.
 * The others are looked up in a static table of painting functions, each drawing onto a fresh
 * transparent 20x20 antialiased pixmap. Unknown names get a null icon. The table is built once, on
 * the first lookup.
 */
#include "ui/main/ToolGlyphs.h"

#include <QApplication>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QStyle>
#include <functional>
#include <map>

namespace vorlane::ui {

namespace {

using Painter = std::function<void(QPainter&)>;

// The painting function draws straight onto the pixmap through this painter; the icon is made from
// the pixmap afterwards.
QIcon painted(const Painter& paint) {
  QPixmap pixmap(20, 20);
  pixmap.fill(Qt::transparent);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  paint(p);
  return QIcon(pixmap);
}

// Taken from the application's current style, so these icons follow the platform theme rather than
// being drawn here.
QIcon standard(QStyle::StandardPixmap which) {
  return QApplication::style()->standardIcon(which);
}

// A white 12x16 page outline, used under the help contents mark.
void page(QPainter& p) {
  p.setPen(QPen(Qt::darkGray, 1));
  p.setBrush(Qt::white);
  p.drawRect(4, 2, 12, 16);
}

// Bold 11-pixel text centred in the whole 20x20 square; one or two characters fit.
void letter(QPainter& p, const QString& text, const QColor& colour) {
  QFont f = p.font();
  f.setBold(true);
  f.setPixelSize(11);
  p.setFont(f);
  p.setPen(colour);
  p.drawText(QRect(0, 0, 20, 20), Qt::AlignCenter, text);
}

// A function-local static, so the map is built on first use and shared by every later call.
const std::map<QString, Painter>& paintedGlyphs() {
  static const std::map<QString, Painter> glyphs{
      {"PrintBtn",
       [](QPainter& p) {
         // Printer body with a sheet above and a tray below.
         p.setPen(Qt::darkGray);
         p.setBrush(Qt::lightGray);
         p.drawRect(2, 8, 16, 7);
         p.setBrush(Qt::white);
         p.drawRect(5, 3, 10, 6);
         p.drawRect(5, 13, 10, 5);
       }},
      {"PrintSetupBtn",
       [](QPainter& p) {
         p.setPen(Qt::darkGray);
         p.setBrush(Qt::lightGray);
         p.drawRect(2, 8, 16, 7);
         // Printer body with a question mark over it.
         letter(p, "?", Qt::darkBlue);
       }},
      {"CropBtn",
       [](QPainter& p) {
         // Dashed frame with a red corner bracket at the top left.
         p.setPen(QPen(Qt::black, 1, Qt::DashLine));
         p.drawRect(4, 4, 12, 12);
         p.setPen(QPen(Qt::darkRed, 2));
         p.drawLine(2, 6, 6, 6);
         p.drawLine(6, 2, 6, 6);
       }},
      {"CutBtn", [](QPainter& p) { letter(p, QString(QChar(0x2702)), Qt::black); }},
      {"CopyBtn",
       [](QPainter& p) {
         // Two overlapping pages; the second is drawn later, so it covers the first.
         p.setPen(Qt::darkGray);
         p.setBrush(Qt::white);
         p.drawRect(3, 3, 10, 12);
         p.drawRect(7, 6, 10, 12);
       }},
      {"PasteBtn",
       [](QPainter& p) {
         // Brown board with a white sheet on it.
         p.setPen(Qt::darkGray);
         p.setBrush(QColor(190, 150, 90));
         p.drawRect(3, 4, 14, 15);
         p.setBrush(Qt::white);
         p.drawRect(6, 7, 8, 10);
       }},
      {"PasteAreaBtn",
       [](QPainter& p) {
         p.setPen(QPen(Qt::black, 1, Qt::DashLine));
         p.drawRect(2, 2, 16, 16);
         p.setPen(Qt::darkGray);
         p.setBrush(Qt::white);
         p.drawRect(6, 6, 8, 8);
       }},
      {"DrawBtn",
       [](QPainter& p) {
         p.setPen(QPen(Qt::darkBlue, 2));
         p.drawLine(3, 17, 17, 3);
       }},
      {"AnnotateBtn", [](QPainter& p) { letter(p, "Ab", Qt::black); }},
      {"SelectFontBtn", [](QPainter& p) { letter(p, "F", Qt::darkRed); }},
      {"AlarmBtn",
       [](QPainter& p) {
         // The bell is two cubic curves from the left rim up to the top and down to the right rim,
         // closed along the bottom. The clapper is a circle of radius 2 centred at (10, 16.5).
         p.setPen(Qt::darkGray);
         p.setBrush(QColor(230, 190, 40));
         QPainterPath bell;
         bell.moveTo(4, 15);
         bell.cubicTo(6, 12, 5, 3, 10, 3);
         bell.cubicTo(15, 3, 14, 12, 16, 15);
         bell.closeSubpath();
         p.drawPath(bell);
         p.drawEllipse(QPointF(10, 16.5), 2, 2);
       }},
      {"HelpContentsBtn",
       [](QPainter& p) {
         page(p);
         letter(p, "?", Qt::darkBlue);
       }},
      {"TopicSearchBtn",
       [](QPainter& p) {
         // Magnifier: a ring with a handle running off its lower right.
         p.setPen(QPen(Qt::darkGray, 2));
         p.drawEllipse(3, 3, 10, 10);
         p.drawLine(12, 12, 17, 17);
       }},
      {"HowToUseHelpBtn", [](QPainter& p) { letter(p, "??", Qt::darkBlue); }},
      {"AboutBtn", [](QPainter& p) { letter(p, "i", Qt::darkBlue); }},
  };
  return glyphs;
}

}  // namespace

QIcon toolGlyph(const QString& name) {
  // Standard names are checked first, so they never reach the painted table.
  if (name == "OpenBtn") return standard(QStyle::SP_DialogOpenButton);
  if (name == "SaveBtn") return standard(QStyle::SP_DialogSaveButton);
  if (name == "SaveAsBtn") return standard(QStyle::SP_DriveFDIcon);
  if (name == "ExitBtn") return standard(QStyle::SP_DialogCloseButton);
  const auto& glyphs = paintedGlyphs();
  const auto it = glyphs.find(name);
  // An unknown name gives a null icon; the button then shows only its text.
  return it == glyphs.end() ? QIcon() : painted(it->second);
}

}  // namespace vorlane::ui
