#pragma once

namespace vorlane {

struct Session;

// Searches, by stepping the rate, the superstable rates of the logistic map for the periods
// 2^1 .. 2^19 and estimates Feigenbaum's delta from each three in a row. Every tested rate
// is reported ("lambda: ..., delta: ...") on HiddenFX and as a new line of the vista list
// DIYMemo, and events are processed; a release over the picture ends the search at the next
// report.
void FeigenbaumNumbers(Session& s);

}  // namespace vorlane
