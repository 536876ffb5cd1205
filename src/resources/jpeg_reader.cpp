#include "resources/jpeg_reader.h"

#include <csetjmp>
#include <cstdio>
#include <vector>

#include <jpeglib.h>

#include "base/exception.h"

namespace nt {

namespace {

// Far beyond any texture; keeps hostile headers from costing gigabytes.
constexpr uint64_t MaxJpegPixels = uint64_t(1) << 26;
constexpr long MaxJpegWorkMemory = 512L << 20;

struct TJpegErrorManager {
  jpeg_error_mgr Base;  // first, so libjpeg's pointer converts back
  std::jmp_buf Jump;
  char Message[JMSG_LENGTH_MAX];
};

extern "C" void OnJpegError(j_common_ptr info) {
  auto* manager = reinterpret_cast<TJpegErrorManager*>(info->err);
  info->err->format_message(info, manager->Message);
  std::longjmp(manager->Jump, 1);
}

// Corrupt-data warnings are not failures; libjpeg would print them.
extern "C" void IgnoreJpegMessage(j_common_ptr) {}

class TJpegDecompressor {
 public:
  TJpegDecompressor() {
    info_.err = jpeg_std_error(&errors_.Base);
    errors_.Base.error_exit = OnJpegError;
    errors_.Base.output_message = IgnoreJpegMessage;
    Call([](j_decompress_ptr info, void*) { jpeg_create_decompress(info); }, nullptr);
    created_ = true;
  }
  ~TJpegDecompressor() {
    if (created_) jpeg_destroy_decompress(&info_);
  }
  TJpegDecompressor(const TJpegDecompressor&) = delete;
  TJpegDecompressor& operator=(const TJpegDecompressor&) = delete;

  jpeg_decompress_struct& Info() { return info_; }

  // Runs one libjpeg step; a libjpeg error becomes an nt::Exception.
  void Call(void (*step)(j_decompress_ptr, void*), void* argument) {
    if (!Guarded(step, argument)) throw Exception(errors_.Message);
  }

 private:
  // libjpeg reports errors by longjmp to here. Nothing between this frame and
  // libjpeg's has a destructor, so the jump skips no cleanup.
  bool Guarded(void (*step)(j_decompress_ptr, void*), void* argument) {
    if (setjmp(errors_.Jump)) return false;
    step(&info_, argument);
    return true;
  }

  jpeg_decompress_struct info_{};
  TJpegErrorManager errors_{};
  bool created_ = false;
};

struct TJpegInput {
  const uint8_t* Data;
  unsigned long Size;
};

}  // namespace

TBitmap DecodeJpeg(TStream& stream) {
  std::vector<uint8_t> data(size_t(stream.Remaining()));
  stream.ReadBuffer(data.data(), data.size());

  TJpegDecompressor jpeg;
  TJpegInput input{data.data(), static_cast<unsigned long>(data.size())};
  jpeg.Call(
      [](j_decompress_ptr info, void* arg) {
        const auto* in = static_cast<TJpegInput*>(arg);
        jpeg_mem_src(info, in->Data, in->Size);
        jpeg_read_header(info, TRUE);
      },
      &input);

  jpeg_decompress_struct& info = jpeg.Info();
  if (uint64_t(info.image_width) * info.image_height > MaxJpegPixels) {
    throw Exception(Format("JPEG picture too large: %u x %u", info.image_width, info.image_height));
  }
  info.out_color_space = JCS_EXT_BGR;
  info.mem->max_memory_to_use = MaxJpegWorkMemory;
  jpeg.Call([](j_decompress_ptr i, void*) { jpeg_start_decompress(i); }, nullptr);

  TBitmap bitmap(int32_t(info.output_width), int32_t(info.output_height), 24);
  jpeg.Call(
      [](j_decompress_ptr i, void* arg) {
        auto& target = *static_cast<TBitmap*>(arg);
        while (i->output_scanline < i->output_height) {
          JSAMPROW row = target.Row(int32_t(i->output_scanline)).data();
          jpeg_read_scanlines(i, &row, 1);
        }
      },
      &bitmap);
  return bitmap;
}

}  // namespace nt
