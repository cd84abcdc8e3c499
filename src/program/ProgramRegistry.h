#pragma once

namespace vorlane {

class Registry;

// The registry of the whole program: every module's pages, menus and commands, built once.
const Registry& programRegistry();

}  // namespace vorlane
