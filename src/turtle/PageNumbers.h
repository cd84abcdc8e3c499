#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/Codefx.h"
#include "core/NumberText.h"
#include "core/Session.h"

namespace vorlane::turtle {

// The integer in a text; a bad number is reported through Codefx and the converted value used.
inline int reportedNumber(Session& s, std::string_view text) {
  const Converted<std::int32_t> n = textToInt(text);
  Codefx(s, text, n.errorPos);
  return n.value;
}

// The same for an edit of the page.
inline int editNumber(Session& s, std::string_view edit) {
  const std::string text = s.controls.text(edit);
  return reportedNumber(s, text);
}

}  // namespace vorlane::turtle
