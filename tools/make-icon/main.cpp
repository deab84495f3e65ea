// make-icon OUTPUT.ico: draws the program icon and writes it as an .ico file.
#include <cstdio>
#include <fstream>

#include "ico_writer.h"
#include "icon_art.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: make-icon OUTPUT.ico\n");
    return 2;
  }
  const std::vector<std::uint8_t> bytes = zuk::encodeIco(zuk::drawIcon());
  std::ofstream out(argv[1], std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  out.close();
  if (!out) {
    std::fprintf(stderr, "make-icon: cannot write %s\n", argv[1]);
    return 1;
  }
  return 0;
}
