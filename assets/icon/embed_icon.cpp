// embed-icon INPUT.ico OUTPUT.cpp: writes the pictures of the icon file as the
// C++ source of programIcon(), so that the program carries its icon.
#include <cstdio>
#include <exception>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

#include "ico_file.h"

namespace zuk {

namespace {

// Reads the whole file in binary mode. An empty file gives an empty vector, which decodeIco
// rejects as truncated.
std::vector<std::uint8_t> readFile(const char* path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error(std::string("cannot read ") + path);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The source defines programIcon() over the pictures in their decoded order, and its header line
// names program.ico whatever the input path was.
void writeSource(std::FILE* out, const std::vector<IcoPicture>& pictures) {
  std::fprintf(
      out, "// Made by embed-icon from program.ico.\n#include \"program_icon.h\"\n\nnamespace zuk {\n\nnamespace {\n");
  for (std::size_t i = 0; i < pictures.size(); ++i) {
    std::fprintf(out, "\nconstexpr std::uint32_t kPicture%zu[] = {", i);
    for (std::size_t p = 0; p < pictures[i].argb.size(); ++p) {
      // Eight words a line: each index that is a multiple of 8 starts a new indented line, so
      // pixel 8 begins the second line. The trailing comma after each word is valid in a C++
      // initialiser.
      std::fprintf(out, "%s0x%08X,", p % 8 == 0 ? "\n    " : " ", static_cast<unsigned>(pictures[i].argb[p]));
    }
    std::fprintf(out, "\n};\n");
  }
  std::fprintf(out, "\nconstexpr IconImage kPictures[] = {\n");
  for (std::size_t i = 0; i < pictures.size(); ++i) {
    std::fprintf(out, "    {%d, %d, kPicture%zu},\n", pictures[i].width, pictures[i].height, i);
  }
  std::fprintf(out,
               "};\n\n}  // namespace\n\nstd::span<const IconImage> programIcon() { return kPictures; }\n\n}  // "
               "namespace zuk\n");
}

}  // namespace

}  // namespace zuk

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: embed-icon INPUT.ico OUTPUT.cpp\n");
    return 2;
  }
  try {
    // Decoding comes before fopen, so a bad icon never creates or truncates the output file.
    const std::vector<zuk::IcoPicture> pictures = zuk::decodeIco(zuk::readFile(argv[1]));
    std::FILE* out = std::fopen(argv[2], "w");
    if (out == nullptr) throw std::runtime_error(std::string("cannot write ") + argv[2]);
    zuk::writeSource(out, pictures);
    // fclose flushes the buffered text, so a write error may first show here; checking it makes
    // the tool exit with 1 instead of 0.
    if (std::fclose(out) != 0) throw std::runtime_error(std::string("cannot write ") + argv[2]);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "embed-icon: %s\n", error.what());
    return 1;
  }
  return 0;
}
