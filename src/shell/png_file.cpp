/*
 * Writes a picture to a PNG file through libpng. WritePng checks the size, opens the file and
 * fills a job record, and Encode streams the rows. On a libpng error, OnPngError copies the
 * message into the job and jumps back into Encode, where the failure becomes a thrown exception.
 */
#include "shell/png_file.h"

#include <png.h>

#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <memory>

#include "render/exception.h"

namespace nt {
namespace {

struct TFileCloser {
  void operator()(std::FILE* f) const { std::fclose(f); }
};

struct TPngJob {
  std::FILE* file;
  int width, height, colorType;
  size_t rowBytes;
  const uint8_t* pixels;
  // Starts as "out of memory": when a libpng struct cannot be created, Encode fails without
  // OnPngError ever running, and this text is what gets reported.
  char error[200];
};

void OnPngError(png_structp png, png_const_charp message) {
  auto* job = static_cast<TPngJob*>(png_get_error_ptr(png));
  std::snprintf(job->error, sizeof job->error, "%s", message);
  png_longjmp(png, 1);
}

// libpng can only report errors by longjmp; it is confined to this function,
// which holds nothing that needs destroying.
bool Encode(TPngJob& job) {
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, &job, OnPngError, nullptr);
  if (!png) return false;
  png_infop info = png_create_info_struct(png);
  // A later libpng error longjmps back here with setjmp returning nonzero, and both structs are
  // released.
  if (!info || setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    return false;
  }
  png_init_io(png, job.file);
  png_set_IHDR(png, info, png_uint_32(job.width), png_uint_32(job.height), 8, job.colorType,
               PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  for (int y = 0; y < job.height; ++y) png_write_row(png, job.pixels + size_t(y) * job.rowBytes);
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return true;
}

}  // namespace

void WritePng(const std::string& path, int width, int height, int channels, std::span<const uint8_t> pixels) {
  // Indexed by channel count. Entries 0 and 2 are never reached, because the check below refuses
  // those counts.
  static constexpr int colorTypes[] = {0, PNG_COLOR_TYPE_GRAY, 0, PNG_COLOR_TYPE_RGB, PNG_COLOR_TYPE_RGBA};
  if (channels < 1 || channels > 4 || channels == 2 || width < 1 || height < 1 ||
      pixels.size() < size_t(width) * size_t(height) * size_t(channels))
    throw Exception("PNG write failed: bad picture size");
  std::unique_ptr<std::FILE, TFileCloser> file(std::fopen(path.c_str(), "wb"));
  if (!file) throw Exception(Format("Unable to create %s", path.c_str()));
  TPngJob job{file.get(), width, height, colorTypes[channels], size_t(width) * size_t(channels), pixels.data(), "out of memory"};
  if (!Encode(job)) throw Exception(Format("PNG write failed: %s", job.error));
}

}  // namespace nt
