#pragma once

#include <string_view>

namespace vorlane {

struct Session;

// The report of a bad number: with a position above 0 (the 1-based place of the first
// character that does not belong to the number) a message names the position and the text;
// with 0 nothing happens. The caller goes on with the converted value either way.
void Codefx(Session& s, std::string_view text, int position);

}  // namespace vorlane
