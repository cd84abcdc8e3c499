/*
 * Lists the fourteen Math Graphics pages in tab order. Each entry gives the registry name of the
 * page, its tab caption with '&' before accelerator letters, its help topic number and a hint.
 * Only the Iterated Fun page has a hint.
 */
#pragma once

#include <array>

namespace vorlane {

class Registry;

// The pages of the Math Graphics window in tab order.
struct MathPage {
  const char* name;
  const char* caption;
  int helpTopic;
  const char* hint;
};

inline constexpr std::array<MathPage, 14> kMathPages{{
    {"Population", "&Population", 2200, ""},
    {"Attractors", "&Attractors", 2100, ""},
    {"RandomPage", "&Random", 2250, ""},
    {"Curves", "&Curves", 2300, ""},
    {"Turtles", "&Turtles", 3100, ""},
    {"Bumps", "&Bumps", 2450, ""},
    {"Mtns", "&Mtns", 2900, ""},
    {"IteratedFun", "&Iterated Fun", 2400, "Pete and Repeate were sitting on a log..."},
    {"TreeDFern", "&Tree &D Fern", 2600, ""},
    {"Sky2D", "&Sky 2D", 2700, ""},
    {"Numb3D", "&Numb 3D", 2800, ""},
    {"Collage", "Collag&e", 3000, ""},
    {"Torso", "Tors&o", 2750, ""},
    {"DIY", "DI&Y", 2500, ""},
}};

}  // namespace vorlane
