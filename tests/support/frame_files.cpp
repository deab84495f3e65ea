#include "frame_files.h"

std::string frameFile(int frame) {
  const int number = frame + 1;
  return "frames/image" + std::to_string(number / 10) + std::to_string(number % 10) + ".jpg";
}
