#include "frame_files.h"

std::string frameFile(int frame) {
  return "frames/" + window_facts::frameFileName(frame);
}
