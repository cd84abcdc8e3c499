#pragma once

#include <cstdint>
#include <string_view>

namespace vorlane {

struct Session;

// An edit's text as a number; a bad number is reported through Codefx and the converted value
// is used all the same.
std::int32_t editInt(Session& s, std::string_view control);
long double editReal(Session& s, std::string_view control);

}  // namespace vorlane
