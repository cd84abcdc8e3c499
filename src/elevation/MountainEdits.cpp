/*
 * Reads the Mtns page's edits into MountainEdits, converting each one with the matching text
 * conversion and reporting each failure through Codefx.
 */
#include "elevation/MountainEdits.h"

#include <string>

#include "core/Codefx.h"
#include "core/NumberText.h"
#include "core/Session.h"

namespace vorlane {

namespace {

// Looks up the edit's text, converts it and reports any error. ok is only ever cleared, never set,
// so one failure among several edits keeps it false. The converted value is returned either way.
template <typename T>
T readEdit(Session& s, const char* edit, Converted<T> (*convert)(std::string_view), bool& ok) {
  const std::string& text = s.controls.text(edit);
  const Converted<T> v = convert(text);
  Codefx(s, text, v.errorPos);
  ok = ok && v.ok();
  return v.value;
}

}  // namespace

std::optional<MountainEdits> readMountainEdits(Session& s) {
  MountainEdits e;
  bool ok = true;
  // Zx and Zy clear only sizesOk, which is never checked, so all eight edits are read and reported
  // before the result is decided.
  bool sizesOk = true;  // Zx and Zy are reported only
  e.X = readEdit(s, "MtnsXEdit", textToInt, ok);
  e.Y = readEdit(s, "MtnsYEdit", textToInt, ok);
  e.Zx = readEdit(s, "MtnsZxEdit", textToInt, sizesOk);
  e.Zy = readEdit(s, "MtnsZyEdit", textToInt, sizesOk);
  e.i = readEdit(s, "MtnsIEdit", textToInt, ok);
  e.h = readEdit(s, "MtnsHEdit", textToInt, ok);
  e.r = readEdit(s, "MtnsREdit", textToReal, ok);
  e.d = readEdit(s, "MtnsDEdit", textToReal, ok);
  if (!ok) return std::nullopt;
  return e;
}

}  // namespace vorlane
