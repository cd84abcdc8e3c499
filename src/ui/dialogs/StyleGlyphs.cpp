/*
 * Paints the small icons of the drawing style palette into 20×20 pixmaps. Each public function
 * passes a drawing lambda to painted, which prepares a transparent antialiased canvas with a
 * 1.5-pixel black pen. Each lambda draws the glyph for one button position, and may change the pen
 * or antialiasing first.
 */
#include "ui/dialogs/StyleGlyphs.h"

#include <QPainter>
#include <QPixmap>
#include <array>
#include <functional>

namespace vorlane::ui {

namespace {

// The lambda runs on the prepared painter and may override any of its settings.
QIcon painted(const std::function<void(QPainter&)>& paint) {
  QPixmap pixmap(20, 20);
  pixmap.fill(Qt::transparent);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(Qt::black, 1.5));
  paint(p);
  return QIcon(pixmap);
}

}  // namespace

QIcon toolGlyph(int index) {
  return painted([index](QPainter& p) {
    switch (index) {
      case 0:
        p.drawLine(3, 17, 17, 3);
        break;
      case 1:
        p.drawRect(3, 5, 14, 10);
        break;
      case 2:
        p.drawEllipse(2, 5, 16, 10);
        break;
      case 3:
        p.drawRoundedRect(3, 5, 14, 10, 4, 4);
        break;
      // Index 4, and any index not listed, gives a filled black circle.
      default:
        p.setBrush(Qt::black);
        p.drawEllipse(5, 5, 10, 10);
        break;
    }
  });
}

QIcon penStyleGlyph(int index) {
  static constexpr std::array<Qt::PenStyle, 6> kStyles{
      Qt::SolidLine, Qt::DashLine, Qt::DotLine, Qt::DashDotLine, Qt::DashDotDotLine, Qt::NoPen};
  return painted([index](QPainter& p) {
    p.setRenderHint(QPainter::Antialiasing, false);
    // at() throws std::out_of_range for an index outside 0..5.
    p.setPen(QPen(Qt::black, 2, kStyles.at(static_cast<std::size_t>(index))));
    p.drawLine(1, 10, 19, 10);
    // Qt::NoPen draws no line, so a dotted gray frame shows that this button is there.
    if (index == 5) {
      p.setPen(QPen(Qt::gray, 1, Qt::DotLine));
      p.drawRect(2, 6, 16, 8);
    }
  });
}

QIcon brushStyleGlyph(int index) {
  static constexpr std::array<Qt::BrushStyle, 8> kStyles{
      Qt::SolidPattern, Qt::NoBrush,      Qt::HorPattern,   Qt::VerPattern,
      Qt::FDiagPattern, Qt::BDiagPattern, Qt::CrossPattern, Qt::DiagCrossPattern};
  return painted([index](QPainter& p) {
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(QPen(Qt::black, 1));
    // Indices 0..7 use the table; a negative index also passes this test and makes at() throw.
    if (index < 8) {
      p.setBrush(QBrush(Qt::black, kStyles.at(static_cast<std::size_t>(index))));
      p.drawRect(2, 2, 15, 15);
      return;
    }
    // The bitmap brush: a small tiled picture.
    for (int y = 0; y < 4; ++y)
      for (int x = 0; x < 4; ++x)
        p.fillRect(2 + x * 4, 2 + y * 4, 4, 4, (x + y) % 2 ? QColor(0, 128, 255) : Qt::yellow);
    // Clears the brush so the frame is drawn as an outline only.
    p.setBrush(Qt::NoBrush);
    p.drawRect(2, 2, 15, 15);
  });
}

QIcon penBarGlyph() {
  return painted([](QPainter& p) {
    p.setPen(QPen(Qt::black, 2));
    p.drawLine(4, 16, 16, 4);
    p.setBrush(Qt::black);
    p.drawEllipse(14, 2, 4, 4);
  });
}

QIcon brushBarGlyph() {
  return painted([](QPainter& p) {
    p.setBrush(QColor(180, 120, 40));
    p.drawRect(8, 2, 4, 9);
    p.setBrush(Qt::black);
    p.drawRoundedRect(5, 11, 10, 7, 2, 2);
  });
}

}  // namespace vorlane::ui
