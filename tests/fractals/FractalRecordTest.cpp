/*
 * Tests writing and reading a fractal record: a 150-byte file named after ImageFileName with an
 * .RCD extension, or .TMP while FractalKeyStop is set. Each test runs in a fresh folder from
 * FractalFixture, with a 64 by 48 picture named F_MANSET003.BMP. Round trips fill ProgramState and
 * the elevation model, call WriteFractalRecord, reset the state and compare after
 * ReadFractalRecord. Damaged records are built from encodeFractalRecord and patched one ten-byte
 * field at a time. Failures are checked through the messages the recording host keeps.
 */
#include "fractals/FractalRecord.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cmath>
#include <fstream>
#include <limits>

#include "core/ExtendedCodec.h"
#include "elevation/ElevationModel.h"
#include "fractals/FractalState.h"
#include "fractals/FractalTestSupport.h"

namespace vorlane {
namespace {

using testing::FractalFixture;

// The default of 150 writes the whole record; a smaller size gives a truncated file.
void writeBytes(const std::string& file, const FractalRecordBytes& bytes, std::size_t size = 150) {
  std::ofstream(file, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(size));
}

// Each field takes ten bytes, so field 6 starts at byte 60. The value is stored in extended
// encoding, whatever the field's type in ProgramState.
void setField(FractalRecordBytes& bytes, int field, long double value) {
  const ExtendedBytes e = encodeExtended(value);
  std::copy(e.begin(), e.end(), bytes.begin() + field * 10);
}

struct RecordTest : ::testing::Test, FractalFixture {
  // The 64-column width bounds the resume column the read accepts, and the .BMP name fixes the
  // record name F_MANSET003.RCD.
  RecordTest() : FractalFixture(64, 48) { s.state.ImageFileName = "F_MANSET003.BMP"; }
};

TEST_F(RecordTest, RoundTripKeepsTheBlockInOneHundredFiftyBytes) {
  ProgramState& st = s.state;
  // 0.1/3 has no exact binary form, so exact equality after reading shows the ten-byte encoding
  // keeps full precision.
  st.FXMax = 0.1L / 3;
  st.FXMin = -1.75L;
  st.FYMax = 1e-300L;
  st.FYMin = -0.3L;
  st.FHQ = -0.003483L;
  st.FVP = 0.268545L;
  st.Iterations = 64;
  st.FractalColorScheme = 2;
  st.FractalResumeColumn = 0;
  elevationModel(s).ElevationWidth = 640;
  elevationModel(s).ElevationHeight = 480;
  ASSERT_TRUE(WriteFractalRecord(s));
  EXPECT_EQ(sizeOf("F_MANSET003.RCD"), 150u);
  EXPECT_EQ(st.FractalCaller, 66);
  const ProgramState written = st;
  // Resetting to defaults means every value compared below must come from the file.
  st = defaultProgramState();
  st.ImageFileName = "F_MANSET003.BMP";
  elevationModel(s) = ElevationModel{};
  ASSERT_TRUE(ReadFractalRecord(s));
  EXPECT_EQ(st.FXMax, written.FXMax);
  EXPECT_EQ(st.FXMin, written.FXMin);
  EXPECT_EQ(st.FYMax, written.FYMax);
  EXPECT_EQ(st.FYMin, written.FYMin);
  EXPECT_EQ(st.FHQ, written.FHQ);
  EXPECT_EQ(st.FVP, written.FVP);
  EXPECT_EQ(st.Iterations, 64);
  EXPECT_EQ(st.FractalColorScheme, 2);
  EXPECT_EQ(st.FractalResumeColumn, 0);
  EXPECT_EQ(elevationModel(s).ElevationWidth, 640);
  EXPECT_EQ(elevationModel(s).ElevationHeight, 480);
  EXPECT_EQ(st.FractalCaller, 99);
  EXPECT_EQ(s.controls.lines("Memo1")[10], "File Loader Caller");
  EXPECT_TRUE(exists("F_MANSET003.RCD"));
}

// With FractalKeyStop the write goes to .TMP, and reading it deletes it. When both files exist,
// the .RCD is read and the .TMP stays.
TEST_F(RecordTest, StopRecordIsReadOnceAndTheRcdWinsWhenBothExist) {
  fractalState(s).FractalKeyStop = 1;
  s.state.FractalResumeColumn = 17;
  ASSERT_TRUE(WriteFractalRecord(s));
  ASSERT_TRUE(exists("F_MANSET003.TMP"));
  s.state.FractalResumeColumn = 0;
  ASSERT_TRUE(ReadFractalRecord(s));
  EXPECT_EQ(s.state.FractalResumeColumn, 17);
  EXPECT_FALSE(exists("F_MANSET003.TMP"));
  // Neither file is left now. The read reports this in one message but still returns true and sets
  // FractalCaller to 99.
  ASSERT_TRUE(ReadFractalRecord(s));
  ASSERT_EQ(host.messages.size(), 1u);
  EXPECT_EQ(host.messages[0].text, "HELP on the TMP file\r\nUnable to find Image Record files ?!?");
  EXPECT_EQ(host.messages[0].caption, "uk File Error");
  EXPECT_EQ(s.state.FractalCaller, 99);

  ASSERT_TRUE(WriteFractalRecord(s));  // ".TMP" with resume column 17
  fractalState(s).FractalKeyStop = 0;
  s.state.FractalResumeColumn = 5;
  ASSERT_TRUE(WriteFractalRecord(s));  // ".RCD" with 5
  s.state.FractalResumeColumn = 0;
  ASSERT_TRUE(ReadFractalRecord(s));
  EXPECT_EQ(s.state.FractalResumeColumn, 5);
  EXPECT_TRUE(exists("F_MANSET003.TMP"));
}

// Each case damages one field, or the length, of a good record. The read must fail, show one
// message under kProgramCaption and leave the state untouched.
TEST_F(RecordTest, UnsoundRecordsAreReportedAndLeaveTheBlockAlone) {
  const FractalRecordBytes good = encodeFractalRecord(s.state, elevationModel(s));
  struct Case {
    const char* what;
    int field;
    long double value;
    std::size_t size;
  };
  const long double nan = std::numeric_limits<long double>::quiet_NaN();
  // 4294967296 is 2^32, beyond an int. Resume column 64 equals the picture width, so with -1 also
  // refused, columns 0 to 63 pass.
  const Case cases[] = {
      {"short file", 0, 0, 100},
      {"long file", 0, 0, 151},
      {"NaN edge", 0, nan, 150},
      {"infinite constant", 5, std::numeric_limits<long double>::infinity(), 150},
      {"absurd iterations", 6, 4294967296.0L, 150},
      {"resume column at the width", 8, 64, 150},
      {"negative resume column", 8, -1, 150},
      {"absurd elevation width", 13, 1e6L, 150},
      {"impossible elevation size", 14, 40000, 150},
  };
  for (const Case& c : cases) {
    FractalRecordBytes bytes = good;
    // Size cases keep the good bytes, and the resize below cuts them or pads them with zeros.
    if (c.size == 150) setField(bytes, c.field, c.value);
    // The height case also sets the width to 40000, so the refusal comes from a 40000 by 40000
    // grid.
    if (c.field == 14) setField(bytes, 13, 40000);
    std::vector<std::uint8_t> file(bytes.begin(), bytes.end());
    file.resize(c.size, 0);
    std::ofstream("F_MANSET003.RCD", std::ios::binary)
        .write(reinterpret_cast<const char*>(file.data()), static_cast<std::streamsize>(c.size));
    ProgramState before = s.state;
    // The record does not hold this value, so a partial load would change it.
    before.FXMax = 0.5L;
    s.state.FXMax = 0.5L;
    host.messages.clear();
    EXPECT_FALSE(ReadFractalRecord(s)) << c.what;
    ASSERT_EQ(host.messages.size(), 1u) << c.what;
    EXPECT_EQ(host.messages[0].caption, kProgramCaption);
    EXPECT_EQ(s.state.FXMax, 0.5L) << c.what;
    EXPECT_EQ(s.state.Iterations, before.Iterations) << c.what;
    EXPECT_EQ(s.state.FractalResumeColumn, before.FractalResumeColumn) << c.what;
    EXPECT_EQ(elevationModel(s).ElevationWidth, 0) << c.what;
  }
  // The unchanged record still reads, so each failure above comes from its edit.
  writeBytes("F_MANSET003.RCD", good);
  EXPECT_TRUE(ReadFractalRecord(s));
}

// A run takes a negative iteration count; its record gives it back.
TEST_F(RecordTest, NegativeIterationsReadBackRounded) {
  FractalRecordBytes bytes = encodeFractalRecord(s.state, elevationModel(s));
  // -7.6 must read back as -8: rounded to nearest, not cut toward zero.
  setField(bytes, 6, -7.6L);
  writeBytes("F_MANSET003.RCD", bytes);
  ASSERT_TRUE(ReadFractalRecord(s));
  EXPECT_EQ(s.state.Iterations, -8);
}

TEST_F(RecordTest, AFifoAsRecordIsRefusedAtOnce) {
  // Opening a FIFO for reading blocks until a writer appears. The read must refuse it without
  // waiting and name the file.
  ASSERT_EQ(::mkfifo("F_MANSET003.RCD", 0600), 0);
  EXPECT_FALSE(ReadFractalRecord(s));
  ASSERT_EQ(host.messages.size(), 1u);
  EXPECT_NE(host.messages[0].text.find("F_MANSET003.RCD"), std::string::npos);
}

TEST_F(RecordTest, UnwritableRecordIsReported) {
  // The missing folder makes the record unwritable, so FractalCaller must not reach the success
  // value 66.
  s.state.ImageFileName = "no-such-folder/F_MANSET000.BMP";
  EXPECT_FALSE(WriteFractalRecord(s));
  ASSERT_EQ(host.messages.size(), 1u);
  EXPECT_NE(s.state.FractalCaller, 66);
}

}  // namespace
}  // namespace vorlane
