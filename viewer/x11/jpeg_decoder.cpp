#include "jpeg_decoder.h"

#include <csetjmp>
#include <cstdio>

#include <jpeglib.h>

namespace zuk {

namespace {

// libjpeg reports failures by calling back; these callbacks keep the
// message and jump back to the caller, which throws once libjpeg's state is
// released. No C++ object with a destructor lives between setjmp and
// longjmp.
struct ErrorManager {
  jpeg_error_mgr base;
  std::jmp_buf jump;
  char message[JMSG_LENGTH_MAX];
};

[[noreturn]] void failWithMessage(j_common_ptr info) {
  auto* manager = reinterpret_cast<ErrorManager*>(info->err);
  (*info->err->format_message)(info, manager->message);
  std::longjmp(manager->jump, 1);
}

void onMessage(j_common_ptr info, int level) {
  if (level < 0) {  // a warning: the data is corrupt
    failWithMessage(info);
  }
}

// Runs the header (and, with `pixels`, the whole decoding) of `jpeg`.
// Returns false with the decoder's message in `manager`.
bool run(std::span<const std::uint8_t> jpeg, ErrorManager& manager, JpegSize& size, std::uint8_t* pixels,
         std::size_t rowBytes) {
  jpeg_decompress_struct info;
  info.err = jpeg_std_error(&manager.base);
  manager.base.error_exit = failWithMessage;
  manager.base.emit_message = onMessage;
  if (setjmp(manager.jump) != 0) {
    jpeg_destroy_decompress(&info);
    return false;
  }
  jpeg_create_decompress(&info);
  jpeg_mem_src(&info, jpeg.data(), static_cast<unsigned long>(jpeg.size()));
  jpeg_read_header(&info, TRUE);
  size = {static_cast<int>(info.image_width), static_cast<int>(info.image_height)};
  if (pixels != nullptr) {
    info.out_color_space = JCS_EXT_BGRX;
    jpeg_start_decompress(&info);
    while (info.output_scanline < info.output_height) {
      JSAMPROW row = pixels + rowBytes * info.output_scanline;
      jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
  }
  jpeg_destroy_decompress(&info);
  return true;
}

}  // namespace

JpegSize readJpegSize(std::span<const std::uint8_t> jpeg) {
  ErrorManager manager;
  JpegSize size{};
  if (!run(jpeg, manager, size, nullptr, 0)) {
    throw JpegError(manager.message);
  }
  return size;
}

void decodeJpeg(std::span<const std::uint8_t> jpeg, std::uint8_t* pixels, std::size_t rowBytes) {
  ErrorManager manager;
  JpegSize size{};
  if (!run(jpeg, manager, size, pixels, rowBytes)) {
    throw JpegError(manager.message);
  }
}

}  // namespace zuk
