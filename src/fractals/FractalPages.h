#pragma once

#include <array>
#include <string>

namespace vorlane {

class Registry;

// The generator pages of the Fractals window share one layout; their control names differ by
// a prefix: FM (Mandelbrot), FD (Dragon), FP (Phoenix), FB (Newton), FDO (Working).
struct FractalPage {
  const char* name;  // page component
  const char* caption;
  const char* prefix;
  int helpTopic;
  const char* fxMax;
  const char* fxMin;
  const char* fyMax;
  const char* fyMin;
  const char* fhq;
  const char* fvp;
  const char* fifthSetItem;
  const char* fifthColourItem;  // empty: the page has four colour items
  int initialSetSelection;
};

inline constexpr std::array<FractalPage, 5> kFractalPages{{
    {.name = "Mandelbrot",
     .caption = "&Mandelbrot",
     .prefix = "FM",
     .helpTopic = 1100,
     .fxMax = "1.2",
     .fxMin = "-2.0",
     .fyMax = "1.2",
     .fyMin = "-1.2",
     .fhq = "-0.003483",
     .fvp = "0.268545",
     .fifthSetItem = "Generate a Julia Point",
     .fifthColourItem = "Julia Points Hysteria",
     .initialSetSelection = 2},
    {.name = "Dragons",
     .caption = "&Dragon",
     .prefix = "FD",
     .helpTopic = 1200,
     .fxMax = "4.2",
     .fxMin = "-2.2",
     .fyMax = "2.4",
     .fyMin = "-2.4",
     .fhq = "-0.924069",
     .fvp = "2.447261",
     .fifthSetItem = "Gen a Dragon Point",
     .fifthColourItem = "Talon Points Hysteria",
     .initialSetSelection = 2},
    {.name = "Phoenix",
     .caption = "&Phoenix",
     .prefix = "FP",
     .helpTopic = 1400,
     .fxMax = "2.67",
     .fxMin = "-2.67",
     .fyMax = "2.0",
     .fyMin = "-2.0",
     .fhq = "-1.209169",
     .fvp = "0.356338",
     .fifthSetItem = "Gen a Phoenix Point",
     .fifthColourItem = "Pickled Points Hysteria",
     .initialSetSelection = 2},
    {.name = "Newton",
     .caption = "&Newton",
     .prefix = "FB",
     .helpTopic = 1500,
     .fxMax = "3.6",
     .fxMin = "-3.5",
     .fyMax = "2.7",
     .fyMin = "-2.625",
     .fhq = "-0.003483",
     .fvp = "0.268545",
     .fifthSetItem = "Generate a _ Point?",
     .fifthColourItem = "",
     .initialSetSelection = 0},
    {.name = "Out3D",
     .caption = "&Working",
     .prefix = "FDO",
     .helpTopic = 1300,
     .fxMax = "4.2",
     .fxMin = "-2.2",
     .fyMax = "2.4",
     .fyMin = "-2.4",
     .fhq = "-0.924069",
     .fvp = "2.447261",
     .fifthSetItem = "Gen a _____ Point",
     .fifthColourItem = "",
     .initialSetSelection = 2},
}};

// Control names of a generator page.
inline std::string pageControl(const FractalPage& page, const char* role) {
  return std::string(page.prefix) + role;
}
const FractalPage& fractalPage(const char* prefix);

// The caption texts of the Set Selection and Colors groups.
inline constexpr std::array<const char*, 4> kSetSelectionItems{
    "Generate Base", "Input Coordinates", "Expand File Section", "Complete a Stop File"};
inline constexpr std::array<const char*, 4> kColourItems{
    "Auto Rotate 16 Colors", "Rotate 256 Color Rangers", "Horde of Rotating Rangettes",
    "256th Binary Decomposition"};

// Pages and controls of the Fractals window.
void registerFractalWindowPages(Registry& registry);

}  // namespace vorlane
