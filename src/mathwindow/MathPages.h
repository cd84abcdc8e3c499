#pragma once

#include <array>
#include <string_view>

namespace vorlane {

// Everything the Math Graphics window's frame knows of a page, read by the engine and the
// window alike. Each button's handler is its name + "Click".
struct MathPage {
  const char* name;
  const char* caption;
  int helpTopic;
  const char* hint = "";
  const char* helpButton = nullptr;
  const char* helpHint = "";
  const char* mouseButton = nullptr;  // toggles centred mouse coordinates; null: none
  // The four vista colour panels, named prefix + 1..4 + suffix; null prefix: none.
  const char* colourPrefix = nullptr;
  const char* colourSuffix = "";
};

// The pages in tab order.
inline constexpr std::array<MathPage, 14> kMathPages{{
    {.name = "Population", .caption = "&Population", .helpTopic = 2200, .helpButton = "MGPHelp"},
    {.name = "Attractors", .caption = "&Attractors", .helpTopic = 2100, .helpButton = "MGAHelp"},
    {.name = "RandomPage", .caption = "&Random", .helpTopic = 2250, .helpButton = "MGBMHelpBtn"},
    {.name = "Curves", .caption = "&Curves", .helpTopic = 2300, .helpButton = "MGCHelp"},
    {.name = "Turtles",
     .caption = "&Turtles",
     .helpTopic = 3100,
     .hint = "Turtle graphic lines",
     .helpButton = "THelpBtn",
     .helpHint = "Help|Turtle Help",
     .mouseButton = "TMouseBtn"},
    {.name = "Bumps", .caption = "&Bumps", .helpTopic = 2450, .helpButton = "FHelp"},
    {.name = "Mtns", .caption = "&Mtns", .helpTopic = 2900, .helpButton = "MtnsHelp"},
    {.name = "IteratedFun",
     .caption = "&Iterated Fun",
     .helpTopic = 2400,
     .hint = "Pete and Repeate were sitting on a log...",
     .helpButton = "MGIFHelp"},
    {.name = "TreeDFern",
     .caption = "&Tree &D Fern",
     .helpTopic = 2600,
     .helpButton = "MGTreeHelp",
     .mouseButton = "TreeMouser",
     .colourPrefix = "TDColor"},
    {.name = "Sky2D",
     .caption = "&Sky 2D",
     .helpTopic = 2700,
     .helpButton = "SkyHelp",
     .mouseButton = "SkyMouser",
     .colourPrefix = "SkyColor"},
    {.name = "Numb3D",
     .caption = "&Numb 3D",
     .helpTopic = 2800,
     .helpButton = "NFHelp",
     .mouseButton = "NumbMouser",
     .colourPrefix = "NFColor"},
    {.name = "Collage",
     .caption = "Collag&e",
     .helpTopic = 3000,
     .helpButton = "CollageHelp",
     .mouseButton = "CollageMouse",
     .colourPrefix = "CollageColor"},
    {.name = "Torso",
     .caption = "Tors&o",
     .helpTopic = 2750,
     .helpButton = "TorsoHelp",
     .mouseButton = "TorsoMouse"},
    {.name = "DIY",
     .caption = "DI&Y",
     .helpTopic = 2500,
     .helpButton = "DIYHelp",
     .colourPrefix = "V",
     .colourSuffix = "Colorbox"},
}};

inline constexpr const char* kMathWindow = "TMathForm";

// The page of that name; null when there is none.
inline const MathPage* mathPage(std::string_view name) {
  for (const MathPage& p : kMathPages)
    if (name == p.name) return &p;
  return nullptr;
}

}  // namespace vorlane
