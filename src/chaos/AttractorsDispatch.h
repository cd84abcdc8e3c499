#pragma once

#include <array>

namespace vorlane {

struct Session;

// Control names of the Attractors page of the Math Graphics window.
namespace attractors {
inline constexpr const char* kCyclesGroup = "MGLCRG";
inline constexpr const char* kStrangeGroup = "MGARG";
inline constexpr const char* kChemicalsGroup = "MGACRG";
inline constexpr const char* kStrangerGroup = "MGASARG";
inline constexpr std::array<const char*, 4> kGroups{kStrangeGroup, kCyclesGroup, kStrangerGroup,
                                                    kChemicalsGroup};
// A, Epsilon, Step, Views, Points.
inline constexpr std::array<const char*, 5> kKanekoEdits{"KEdit1", "KEdit2", "KEdit3", "KEdit4",
                                                         "KEdit5"};
// A, B, Step, Views, Points.
inline constexpr std::array<const char*, 5> kKaneko2Edits{"k2Edit1", "k2Edit2", "k2Edit3",
                                                          "k2Edit4", "k2Edit5"};
// Angle, Step, Views.
inline constexpr std::array<const char*, 3> kHenonRangeEdits{"AHREdit1", "AHREdit2", "AHREdit3"};
inline constexpr int kAlphabetSoupItem = 7;
}  // namespace attractors

// The Display button of the Attractors page: runs the item chosen in the first group that
// has a choice, in the order strange attractors, stranger attractors, chemicals, cycles.
void MGAOKClick(Session& s);

}  // namespace vorlane
