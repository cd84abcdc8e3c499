/*
 * Converts a string of description and pattern parts separated by bars into Qt's name filter list,
 * with the parts joined by ";;". Each pattern is also given in lower case and in upper case.
 */
#include "ui/widgets/FileFilter.h"

#include <QStringList>

namespace vorlane::ui {

namespace {

QString patternsOfBothCases(const QString& patterns) {
  QStringList out;
  for (const QString& p : patterns.split(';', Qt::SkipEmptyParts)) {
    const QString trimmed = p.trimmed();
    out << trimmed;
    if (trimmed.toLower() != trimmed) out << trimmed.toLower();
    if (trimmed.toUpper() != trimmed) out << trimmed.toUpper();
  }
  out.removeDuplicates();
  return out.join(' ');
}

}  // namespace

QString qtFileFilter(const std::string& filter) {
  const QStringList parts = QString::fromStdString(filter).split('|');
  QStringList filters;
  // Parts are taken in pairs. A last part with no pattern after it is dropped, so "A|*.x|B" gives
  // only "A (*.x *.X)".
  for (int i = 0; i + 1 < parts.size(); i += 2)
    filters << parts[i] + " (" + patternsOfBothCases(parts[i + 1]) + ")";
  return filters.join(";;");
}

}  // namespace vorlane::ui
