#pragma once

namespace vorlane {

class Registry;

// The DI&Y page's vista list, the memo DIYMemo, on its own: other pages append report lines
// to it. The page's other controls and commands are not here.
void registerVistaListMemo(Registry& registry);

}  // namespace vorlane
