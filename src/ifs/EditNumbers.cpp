/*
 * Reads a control's text, converts it, and hands the text and error position to Codefx, returning
 * the converted value whatever Codefx reports.
 */
#include "ifs/EditNumbers.h"

#include "core/Codefx.h"
#include "core/NumberText.h"
#include "core/Session.h"

namespace vorlane {

std::int32_t editInt(Session& s, std::string_view control) {
  const std::string text = s.controls.text(control);
  const Converted<std::int32_t> n = textToInt(text);
  Codefx(s, text, n.errorPos);
  return n.value;
}

long double editReal(Session& s, std::string_view control) {
  const std::string text = s.controls.text(control);
  const Converted<long double> v = textToReal(text);
  Codefx(s, text, v.errorPos);
  return v.value;
}

}  // namespace vorlane
