/*
 * Shows the host a message naming where a number's text went wrong, and the text itself.
 */
#include "core/Codefx.h"

#include <string>

#include "core/NumberText.h"
#include "core/Session.h"

namespace vorlane {

void Codefx(Session& s, std::string_view text, int position) {
  // Positions of 0 or below report nothing.
  if (position <= 0) return;
  std::string message = "Error in File data Number: \r\n";
  message += intToText(position);
  message += "\r\n";
  message += text;
  s.host.message(message, kProgramCaption);
}

}  // namespace vorlane
