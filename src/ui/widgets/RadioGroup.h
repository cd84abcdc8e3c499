#pragma once

#include <QButtonGroup>
#include <QGroupBox>
#include <QStringList>

namespace vorlane::ui {

// A captioned group of radio buttons with one index (-1: none chosen), laid out in columns.
class RadioGroup : public QGroupBox {
  Q_OBJECT
 public:
  RadioGroup(const QString& name, const QString& caption, const QStringList& items, int columns = 1,
             QWidget* parent = nullptr);

  int index() const;
  // Sets the index without emitting indexChosen; an index outside the items clears it.
  void setIndex(int index);
  int count() const { return static_cast<int>(buttons_.buttons().size()); }

 signals:
  // The user chose an item.
  void indexChosen(int index);

 private:
  QButtonGroup buttons_;
};

}  // namespace vorlane::ui
