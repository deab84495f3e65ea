#include "die.h"

#include <cstdlib>
#include <iostream>

namespace zuk {

void die(const std::string& line) {
  std::cerr << "zuk-rack-vcr: " << line << std::endl;
  std::_Exit(1);
}

}  // namespace zuk
