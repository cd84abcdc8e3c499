#pragma once

namespace vorlane {

struct Session;

// Writes `rows` rows of `columns` columns of the grid held to the ".BIN" named after
// ImageFileName, column by column with progress, measuring the highest and lowest height; the
// metadata then describes that file. Heights the grid does not hold are written as 0. False
// when the file could not be written (reported).
bool writeHeldGrid(Session& s, int columns, int rows);

// "Save" of the Mtns page: the grid on show is written, a new mountain of the same type is
// generated and drawn, then the model file is written.
void MtnsSaveClick(Session& s);

}  // namespace vorlane
