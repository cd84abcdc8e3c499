#pragma once

#include <QObject>
#include <filesystem>

namespace vorlane::ui {

// The help key (F1) opens the help topic of the widget with the focus, or of the nearest of
// its parents that carries one (property "helpTopic").
class ContextHelp : public QObject {
  Q_OBJECT
 public:
  ContextHelp(std::filesystem::path programFolder, QObject* parent);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  std::filesystem::path programFolder_;
};

inline constexpr const char* kHelpTopicProperty = "helpTopic";

}  // namespace vorlane::ui
