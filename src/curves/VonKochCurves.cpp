/*
 * Defines the Von Koch family as turtle programs handed to drawProgramCurve, each paired with a
 * closed polygon whose sides the generator replaces. Each program is parsed once into a
 * function-local static. The eight-segment program is shared through koch8Program by a square
 * curve and a hexagon curve. The per-curve settings fields and the brace argument after the
 * program differ from curve to curve.
 */
#include "curves/VonKochCurves.h"

#include "curves/ProgramCurve.h"

namespace vorlane {

namespace {

// Each polygon repeats its first vertex at the end so that the last side closes it: five points
// give the square's four sides.
constexpr CurvePoint kSquare130[] = {
    {-130, 130}, {130, 130}, {130, -130}, {-130, -130}, {-130, 130}};
constexpr CurvePoint kSquare100[] = {
    {-100, 100}, {100, 100}, {100, -100}, {-100, -100}, {-100, 100}};
constexpr CurvePoint kHexagon[] = {{-75, 115},  {75, 115}, {150, 0},  {75, -115},
                                   {-75, -115}, {-150, 0}, {-75, 115}};
constexpr CurvePoint kTriangle[] = {{-150, -75}, {0, 185}, {150, -75}, {-150, -75}};
constexpr CurvePoint kGosperHexagon[] = {{0, 150},    {130, 75},  {130, -75}, {0, -150},
                                         {-130, -75}, {-130, 75}, {0, 150}};

const GeneratorProgram& koch8Program() {
  // It is built on the first call and then shared by VonKoch8Curve and KochHex8Curve, so both draw
  // the same generator over different polygons.
  static const GeneratorProgram program("F +90 F -90 F -90 F F +90 F +90 F");
  return program;
}

// The snowflake's frame is the other way round: a fixed level in entry 4 waits for a click,
// the automatic series takes the level's entry and does not wait.
int snowflakeColour(int level, bool automatic) {
  // Example: level 3 in the automatic series gives entry 3, and any fixed level gives entry 4.
  return automatic ? level : 4;
}

}  // namespace

bool VonKoch3Curve(Session& s, int level) {
  static const GeneratorProgram program("+26.56 F -90 F");
  return drawProgramCurve(s, {.caption = "Von Koch 3 Level: ", .bringForward = false}, level,
                          program, {5, true}, kSquare130);
}

bool VonKoch8Curve(Session& s, int level) {
  return drawProgramCurve(s, {.caption = "Von Koch 8 Level: "}, level, koch8Program(), {4},
                          kSquare130);
}

bool KochHex8Curve(Session& s, int level) {
  return drawProgramCurve(s, {.caption = "Hexagonal Snowflake Level: "}, level, koch8Program(), {4},
                          kHexagon);
}

bool VonKoch18Curve(Session& s, int level) {
  static const GeneratorProgram program(
      "F +90 F F -90 F F -90 F -90 F +90 F +90 F F -90 F -90 F +90 F +90 F F +90 F F");
  return drawProgramCurve(s, {.caption = "Von Koch 18 Level: "}, level, program, {6}, kSquare130);
}

bool VonKoch32Curve(Session& s, int level) {
  static const GeneratorProgram program(
      "+90 F -90 F +90 F +90 F -90 F -90 F F +90 F -90 F -90 F F -90 F +90 F +90 F F -90 F F "
      "+90 F F -90 F -90 F +90 F F +90 F +90 F -90 F F +90 F +90 F -90 F -90 F");
  // The larger generators limit their automatic series: levels 1 to 3 here, and only 1 and 2 for
  // the 50-segment curve.
  return drawProgramCurve(s, {.caption = "Von Koch 32 Level: ", .automaticLevels = {1, 2, 3}},
                          level, program, {8}, kSquare100);
}

bool VonKoch50Curve(Session& s, int level) {
  static const GeneratorProgram program(
      "F +90 F -90 F -90 F F F +90 F F -90 F F +90 F +90 F F F +90 F F -90 F F F F -90 F -90 F "
      "F F +90 F F -90 F F F +90 F +90 F F F F +90 F F -90 F F F -90 F -90 F F +90 F F -90 F F "
      "F +90 F +90 F");
  return drawProgramCurve(s, {.caption = "Von Koch 50 Level: ", .automaticLevels = {1, 2}}, level,
                          program, {10}, kSquare100);
}

bool SnowflakeCurve(Session& s, int level) {
  static const GeneratorProgram program("F +60 F -120 F");
  // Only the snowflake turns waiting off in the series and on after a fixed level, which pairs
  // with snowflakeColour's choice of entry.
  return drawProgramCurve(s,
                          {.caption = " Snowflake Level: ",
                           .waitInSeries = false,
                           .waitAfterFixed = true,
                           .colourEntry = snowflakeColour},
                          level, program, {3}, kTriangle);
}

bool GosperCurve(Session& s, int level) {
  static const GeneratorProgram program("+19.1 F -60 F");
  // Only the Gosper curve passes an explicit centre, (320, 175).
  return drawProgramCurve(s, {.caption = "Gosper Level: "}, level, program, {7, true},
                          kGosperHexagon, {.cx = 320, .cy = 175});
}

}  // namespace vorlane
