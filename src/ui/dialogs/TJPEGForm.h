#pragma once

#include <QDialog>

class QCheckBox;

namespace vorlane::ui {

// JPEG options shown before a picture is saved as JPEG; its choices do not change the file.
class TJPEGForm : public QDialog {
  Q_OBJECT
 public:
  TJPEGForm();
  bool incrementalDisplay() const;

 private:
  QCheckBox* incremental_;
};

}  // namespace vorlane::ui
