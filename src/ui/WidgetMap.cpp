/*
 * Writes a JSON snapshot of the on-screen widget tree to a file on a fixed timer, for tests.
 * startIfRequested creates the writer only when the environment variable holds a path. A QTimer
 * then calls write every interval. Each call walks the visible top-level windows, their visible
 * child widgets and their menu items into three flat arrays that refer back to their window by
 * index, then replaces the file whole.
 */
#include "ui/WidgetMap.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QSaveFile>
#include <QTextEdit>
#include <QTimer>

namespace vorlane::ui {

namespace {

// 200 ms, so about five maps a second.
constexpr int kIntervalMs = 200;
// Caps text taken from the two multi-line editors, which can grow without bound.
constexpr int kMaxTextLength = 4000;

// Moves the rectangle's top-left corner to global screen coordinates and keeps its size, giving
// [x, y, width, height]. An empty rectangle such as an empty visible region still maps its origin,
// with zero size.
QJsonArray screenRect(const QWidget* w, QRect local) {
  const QPoint topLeft = w->mapToGlobal(local.topLeft());
  return {topLeft.x(), topLeft.y(), local.width(), local.height()};
}

// The text a person reads on the widget; long texts keep their end.
QString textOf(const QWidget* w) {
  // A QLineEdit yields its whole text; only the plain and rich text editors below are cut, with
  // right() keeping the last kMaxTextLength characters.
  if (auto* b = qobject_cast<const QAbstractButton*>(w)) return b->text();
  if (auto* l = qobject_cast<const QLabel*>(w)) return l->text();
  if (auto* e = qobject_cast<const QLineEdit*>(w)) return e->text();
  if (auto* c = qobject_cast<const QComboBox*>(w)) return c->currentText();
  if (auto* g = qobject_cast<const QGroupBox*>(w)) return g->title();
  if (auto* p = qobject_cast<const QProgressBar*>(w)) return QString::number(p->value());
  if (auto* p = qobject_cast<const QPlainTextEdit*>(w))
    return p->toPlainText().right(kMaxTextLength);
  if (auto* t = qobject_cast<const QTextEdit*>(w)) return t->toPlainText().right(kMaxTextLength);
  return {};
}

// parentWidget() is dereferenced without a check, so callers pass only non-window children, which
// always have a parent widget. "visible" is the bounding box of the part not covered, which can be
// smaller than "rect".
QJsonObject widgetEntry(const QWidget* w, int window) {
  QJsonObject o{{"win", window},
                {"class", w->metaObject()->className()},
                {"name", w->objectName()},
                {"parent", w->parentWidget()->objectName()},
                {"rect", screenRect(w, w->rect())},
                {"visible", screenRect(w, w->visibleRegion().boundingRect())},
                {"enabled", w->isEnabled()}};
  const QString text = textOf(w);
  // Empty text is left out rather than written as an empty string.
  if (!text.isEmpty()) o["text"] = text;
  // "checked" appears only for checkable buttons, so a missing key means the button cannot be
  // checked at all.
  if (auto* b = qobject_cast<const QAbstractButton*>(w); b && b->isCheckable())
    o["checked"] = b->isChecked();
  return o;
}

// menu must be a QMenuBar or a QMenu; anything else would be wrongly taken as a QMenu by the
// static_cast below.
void addMenuItems(const QWidget* menu, const QList<QAction*>& actions, int window,
                  QJsonArray& items) {
  for (QAction* a : actions) {
    // Hidden actions and separators are not items a test can click.
    if (!a->isVisible() || a->isSeparator()) continue;
    QRect r;
    if (auto* bar = qobject_cast<const QMenuBar*>(menu))
      r = bar->actionGeometry(a);
    else
      r = static_cast<const QMenu*>(menu)->actionGeometry(a);
    // An action with no geometry, such as one not laid out on screen, is skipped.
    if (r.isEmpty()) continue;
    QJsonObject o{{"win", window},
                  {"menu", menu->objectName()},
                  {"text", a->text()},
                  {"rect", screenRect(menu, r)},
                  {"enabled", a->isEnabled()},
                  {"submenu", a->menu() != nullptr}};
    if (a->isCheckable()) o["checked"] = a->isChecked();
    items.append(o);
  }
}

}  // namespace

// An unset or empty variable starts nothing; otherwise the writer lives until parent deletes it.
void WidgetMap::startIfRequested(QObject* parent) {
  const QString path = qEnvironmentVariable(kVariable);
  if (!path.isEmpty()) new WidgetMap(path, parent);
}

// The constructor is private, so startIfRequested is the only way a writer comes to exist.
WidgetMap::WidgetMap(QString path, QObject* parent) : QObject(parent), path_(std::move(path)) {
  auto* timer = new QTimer(this);
  // The timer is a child of this object, so it stops when the writer is destroyed.
  connect(timer, &QTimer::timeout, this, &WidgetMap::write);
  timer->start(kIntervalMs);
}

void WidgetMap::write() {
  QJsonArray windows, widgets, items;
  // Hidden top-level windows are skipped and take no index.
  for (QWidget* top : QApplication::topLevelWidgets()) {
    if (!top->isVisible()) continue;
    // Read before the append, so index is this window's position in windows, the value that "win"
    // in widgets and items refers to.
    const int index = windows.size();
    windows.append(QJsonObject{{"title", top->windowTitle()},
                               {"class", top->metaObject()->className()},
                               {"name", top->objectName()},
                               {"xid", QString::number(top->internalWinId())},
                               {"modal", top->isModal()},
                               {"rect", screenRect(top, top->rect())}});
    // A popup menu is itself a top-level window, so its items are taken here; a menu bar's items
    // are taken below among the children.
    if (auto* menu = qobject_cast<QMenu*>(top)) addMenuItems(menu, menu->actions(), index, items);
    for (QWidget* w : top->findChildren<QWidget*>()) {
      // Children that are windows themselves are left out of widgets.
      if (!w->isVisible() || w->isWindow()) continue;
      widgets.append(widgetEntry(w, index));
      if (auto* bar = qobject_cast<QMenuBar*>(w)) addMenuItems(bar, bar->actions(), index, items);
    }
  }
  const QWidget* focus = QApplication::focusWidget();
  const QWidget* active = QApplication::activeWindow();
  // sequence_ rises by one on every call, even when the file cannot be opened, so a reader can
  // tell a fresh map from one already read.
  const QJsonObject map{{"sequence", ++sequence_},
                        {"focus", focus ? focus->objectName() : QString()},
                        {"active", active ? active->windowTitle() : QString()},
                        {"busy", QApplication::overrideCursor() != nullptr},
                        {"windows", windows},
                        {"widgets", widgets},
                        {"items", items}};
  // QSaveFile writes to a temporary file and only replaces path_ on commit, so a reader never sees
  // a half-written map.
  QSaveFile file(path_);
  // A failed open drops this snapshot silently; the next tick tries again.
  if (!file.open(QIODevice::WriteOnly)) return;
  file.write(QJsonDocument(map).toJson(QJsonDocument::Compact));
  file.commit();
}

}  // namespace vorlane::ui
