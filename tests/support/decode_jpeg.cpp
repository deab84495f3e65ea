#include "decode_jpeg.h"

#include <csetjmp>
#include <cstdio>
#include <stdexcept>

#include <jpeglib.h>

namespace zuk {

namespace {

// The library reports a fatal error by calling error_exit, which must not
// return: jump back to decodeJpegRgb, whose frame holds no object that needs
// destroying between the jump and its target.
struct ErrorTrap {
  jpeg_error_mgr manager;
  std::jmp_buf jump;
  char message[JMSG_LENGTH_MAX];
};

[[noreturn]] void jumpOut(j_common_ptr info) {
  auto* trap = reinterpret_cast<ErrorTrap*>(info->err);
  (*info->err->format_message)(info, trap->message);
  std::longjmp(trap->jump, 1);
}

// Returns false with trap.message set when libjpeg fails.
bool decodeInto(std::span<const std::uint8_t> bytes, DecodedImage& image, jpeg_decompress_struct& cinfo,
                ErrorTrap& trap) {
  if (setjmp(trap.jump) != 0) return false;
  jpeg_create_decompress(&cinfo);
  jpeg_mem_src(&cinfo, bytes.data(), static_cast<unsigned long>(bytes.size()));
  jpeg_read_header(&cinfo, TRUE);
  cinfo.out_color_space = JCS_RGB;
  jpeg_start_decompress(&cinfo);
  image.width = static_cast<int>(cinfo.output_width);
  image.height = static_cast<int>(cinfo.output_height);
  image.components = cinfo.num_components;
  const std::size_t stride = static_cast<std::size_t>(cinfo.output_width) * 3;
  image.rgb.resize(stride * cinfo.output_height);
  while (cinfo.output_scanline < cinfo.output_height) {
    JSAMPROW row = &image.rgb[cinfo.output_scanline * stride];
    jpeg_read_scanlines(&cinfo, &row, 1);
  }
  jpeg_finish_decompress(&cinfo);
  return true;
}

}  // namespace

std::uint32_t DecodedImage::rgbAt(int x, int y) const {
  const std::size_t at = static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x);
  const std::uint8_t* p = &rgb[at * 3];
  return std::uint32_t{p[0]} << 16 | std::uint32_t{p[1]} << 8 | p[2];
}

DecodedImage decodeJpegRgb(std::span<const std::uint8_t> bytes) {
  jpeg_decompress_struct cinfo{};
  ErrorTrap trap{};
  cinfo.err = jpeg_std_error(&trap.manager);
  trap.manager.error_exit = jumpOut;
  DecodedImage image;
  const bool decoded = decodeInto(bytes, image, cinfo, trap);
  jpeg_destroy_decompress(&cinfo);
  if (!decoded) throw std::runtime_error(trap.message);
  return image;
}

}  // namespace zuk
