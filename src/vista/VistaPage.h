#pragma once

namespace vorlane {

class Registry;

// The DI&Y page of the Math Graphics window: for now its vista list, the memo DIYMemo, which
// other pages append report lines to.
void registerVistaPage(Registry& registry);

inline constexpr const char* kVistaListMemo = "DIYMemo";
inline constexpr const char* kVistaListHeader = "Vista List";

}  // namespace vorlane
