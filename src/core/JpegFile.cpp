#include "core/JpegFile.h"

// jpeglib.h needs FILE and size_t declared first.
#include <csetjmp>
#include <cstdio>
#include <new>
#include <string>

#include <jerror.h>
#include <jpeglib.h>

#include "core/PictureLimits.h"
#include "core/RegularFile.h"

namespace vorlane {
namespace {

constexpr int kQuality = 90;
constexpr std::size_t kChunkBytes = 64 * 1024;

// libjpeg reports a fatal error by calling error_exit, which must not return: jump back to
// the compressing function with the message instead of letting the library end the program.
struct JumpingErrorManager {
  jpeg_error_mgr base;
  std::jmp_buf jump;
  char message[JMSG_LENGTH_MAX];
};

void jumpOnError(j_common_ptr info) {
  auto* manager = reinterpret_cast<JumpingErrorManager*>(info->err);
  manager->base.format_message(info, manager->message);
  std::longjmp(manager->jump, 1);
}

void ignoreMessage(j_common_ptr) {}

// Collects the compressed bytes in a string through a fixed chunk.
struct StringDestination {
  jpeg_destination_mgr base;
  std::string* out;
  JOCTET chunk[kChunkBytes];
};

StringDestination* destinationOf(j_compress_ptr info) {
  return reinterpret_cast<StringDestination*>(info->dest);
}

void startDestination(j_compress_ptr info) {
  StringDestination* d = destinationOf(info);
  d->base.next_output_byte = d->chunk;
  d->base.free_in_buffer = kChunkBytes;
}

bool appendChunk(StringDestination* d, std::size_t count) {
  try {
    d->out->append(reinterpret_cast<const char*>(d->chunk), count);
    return true;
  } catch (const std::bad_alloc&) {
    return false;
  }
}

boolean flushFullChunk(j_compress_ptr info) {
  StringDestination* d = destinationOf(info);
  if (!appendChunk(d, kChunkBytes)) ERREXIT1(info, JERR_OUT_OF_MEMORY, 0);
  startDestination(info);
  return TRUE;
}

void flushLastChunk(j_compress_ptr info) {
  StringDestination* d = destinationOf(info);
  if (!appendChunk(d, kChunkBytes - d->base.free_in_buffer)) ERREXIT1(info, JERR_OUT_OF_MEMORY, 0);
}

void writeRows(jpeg_compress_struct& info, const Raster& raster) {
  while (info.next_scanline < info.image_height) {
    // libjpeg takes non-const rows but only reads them.
    JSAMPROW row = const_cast<JSAMPROW>(raster.row(static_cast<int>(info.next_scanline)));
    jpeg_write_scanlines(&info, &row, 1);
  }
}

// Compresses the raster into `out`; false with `error` set when libjpeg gives up. No object
// with a destructor lives in this frame between setjmp and the jumps.
bool compress(const Raster& raster, std::string& out, std::string& error) {
  jpeg_compress_struct info;
  JumpingErrorManager errors;
  StringDestination destination;
  info.err = jpeg_std_error(&errors.base);
  errors.base.error_exit = jumpOnError;
  errors.base.output_message = ignoreMessage;
  if (setjmp(errors.jump)) {
    jpeg_destroy_compress(&info);
    error = errors.message;
    return false;
  }
  jpeg_create_compress(&info);
  destination.out = &out;
  destination.base.init_destination = startDestination;
  destination.base.empty_output_buffer = flushFullChunk;
  destination.base.term_destination = flushLastChunk;
  info.dest = &destination.base;
  info.image_width = static_cast<JDIMENSION>(raster.width());
  info.image_height = static_cast<JDIMENSION>(raster.height());
  info.input_components = 3;
  info.in_color_space = JCS_EXT_BGR;  // the raster's byte order; stored as YCbCr
  jpeg_set_defaults(&info);
  jpeg_set_quality(&info, kQuality, TRUE);
  jpeg_start_compress(&info, TRUE);
  writeRows(info, raster);
  jpeg_finish_compress(&info);
  jpeg_destroy_compress(&info);
  return true;
}

// ---- reading ------------------------------------------------------------------------------

// A compressed picture is smaller than the largest picture's raw pixels.
constexpr std::size_t kMaxJpegFileBytes = kMaxPicturePixels * 3;

// Why a picture cannot be taken, found after the header was read; null when it can.
const char* refusedSize(const jpeg_decompress_struct& info) {
  if (!pictureSizeAllowed(info.image_width, info.image_height)) return "picture too large";
  return nullptr;
}

void readRows(jpeg_decompress_struct& info, Raster& raster) {
  while (info.output_scanline < info.output_height) {
    JSAMPROW row = raster.row(static_cast<int>(info.output_scanline));
    jpeg_read_scanlines(&info, &row, 1);
  }
}

// Decompresses into `raster`; false with `error` set when libjpeg gives up or the picture is
// refused. No object with a destructor lives in
// this frame between setjmp and the jumps.
bool decompress(const std::string& bytes, Raster& raster, std::string& error) {
  jpeg_decompress_struct info;
  JumpingErrorManager errors;
  info.err = jpeg_std_error(&errors.base);
  errors.base.error_exit = jumpOnError;
  errors.base.output_message = ignoreMessage;
  if (setjmp(errors.jump)) {
    jpeg_destroy_decompress(&info);
    error = errors.message;
    return false;
  }
  jpeg_create_decompress(&info);
  jpeg_mem_src(&info, reinterpret_cast<const unsigned char*>(bytes.data()),
               static_cast<unsigned long>(bytes.size()));
  jpeg_read_header(&info, TRUE);
  if (const char* refused = refusedSize(info)) {
    jpeg_destroy_decompress(&info);
    error = refused;
    return false;
  }
  info.out_color_space = JCS_EXT_BGR;  // the raster's byte order
  jpeg_start_decompress(&info);
  try {
    raster.setSize(static_cast<int>(info.output_width), static_cast<int>(info.output_height));
  } catch (const std::bad_alloc&) {
    jpeg_destroy_decompress(&info);
    error = "not enough memory for the picture";
    return false;
  }
  readRows(info, raster);
  jpeg_finish_decompress(&info);
  jpeg_destroy_decompress(&info);
  return true;
}

}  // namespace

JpegReadResult readJpeg(const std::filesystem::path& path, Raster& raster) {
  JpegReadResult result;
  const ReadResult file = readRegularFile(path, kMaxJpegFileBytes);
  if (!file.ok) {
    result.error = file.error;
    return result;
  }
  Raster decoded;
  if (!decompress(file.bytes, decoded, result.error)) return result;
  decoded.canvas().copyStateFrom(raster.canvas());
  raster = std::move(decoded);
  result.ok = true;
  return result;
}

WriteResult writeJpeg(const std::filesystem::path& path, const Raster& raster) {
  if (raster.empty()) return {false, "the picture is empty"};
  std::string bytes;
  std::string error;
  if (!compress(raster, bytes, error)) return {false, error};
  return writeWholeFile(path, bytes);
}

}  // namespace vorlane
