// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/png.h"

#include <png.h>

#include <fstream>
#include <stdexcept>

namespace engine {

namespace {
// Turns an RGB image into PNG bytes in memory and, on request, writes them to a file. savePng
// relies on encodePng, which checks the image, sets up libpng and leaves the encoding to
// writeRows. libpng hands its output to appendBytes, which finds the target vector through the
// pointer given to png_set_write_fn. A libpng error comes back as false from writeRows, so
// encodePng can release the libpng structs before it throws.
void appendBytes(png_structp png, png_bytep data, png_size_t length) {
  auto* out = static_cast<std::vector<std::uint8_t>*>(png_get_io_ptr(png));
  out->insert(out->end(), data, data + length);
}
void noFlush(png_structp) {}

// libpng reports errors by longjmp; nothing with a destructor lives between setjmp and the writes.
bool writeRows(png_structp png, png_infop info, const RgbImage& image) {
  // setjmp gives 0 on the direct call and non-zero when a libpng call below jumps back here.
  if (setjmp(png_jmpbuf(png))) return false;
  png_set_IHDR(png, info, image.width, image.height, 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_set_compression_level(png, 6);
  png_write_info(png, info);
  // Rows are packed without padding, three bytes per pixel: at width 4, row 2 starts at byte 24.
  for (int y = 0; y < image.height; ++y)
    png_write_row(png,
                  const_cast<png_bytep>(image.rgb.data() + static_cast<std::size_t>(y) * image.width * 3));
  png_write_end(png, nullptr);
  return true;
}
}  // namespace

std::vector<std::uint8_t> encodePng(const RgbImage& image) {
  if (image.width <= 0 || image.height <= 0 ||
      image.rgb.size() != static_cast<std::size_t>(image.width) * image.height * 3)
    throw std::runtime_error("encodePng: image size does not match its pixels");
  std::vector<std::uint8_t> out;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  if (!png || !info) {
    // Also frees png when only the info struct could not be created.
    png_destroy_write_struct(&png, &info);
    throw std::runtime_error("encodePng: out of memory");
  }
  png_set_write_fn(png, &out, appendBytes, noFlush);
  const bool ok = writeRows(png, info, image);
  png_destroy_write_struct(&png, &info);
  if (!ok) throw std::runtime_error("encodePng: libpng failed to encode the image");
  return out;
}

void savePng(const RgbImage& image, const std::string& path) {
  // Encoding comes before opening, so a malformed image throws while an existing file is still
  // intact.
  const auto bytes = encodePng(image);
  std::ofstream f(path, std::ios::binary | std::ios::trunc);
  if (!f) throw std::runtime_error("cannot write " + path);
  f.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  if (!f) throw std::runtime_error("cannot write " + path);
}

}  // namespace engine
