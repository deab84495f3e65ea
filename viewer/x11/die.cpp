/*
 * Writes the program's name and the line, then exits with status 1.
 */
#include "die.h"

#include <cstdlib>
#include <iostream>

#include "window_facts.h"

namespace zuk {

void die(const std::string& line) {
  std::cerr << window_facts::kProgramName << ": " << line << std::endl;
  std::_Exit(1);
}

}  // namespace zuk
