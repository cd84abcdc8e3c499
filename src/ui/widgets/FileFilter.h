#pragma once

#include <QString>
#include <string>

namespace vorlane::ui {

// "Description|*.A;*.B|Description|*.C" as a Qt name filter list. Patterns match either case.
QString qtFileFilter(const std::string& filter);

}  // namespace vorlane::ui
