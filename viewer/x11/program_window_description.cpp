/*
 * Gathers the window's fixed facts from window_facts, with the frames and icon the executable
 * carries, into one WindowDescription built fresh at each call.
 */
#include "program_window_description.h"

#include "embedded_frames.h"
#include "program_icon.h"
#include "window_facts.h"

namespace zuk {

WindowDescription programWindowDescription() {
  return {
      .programName = std::string(window_facts::kProgramName),
      .title = std::string(window_facts::kTitle),
      .innerWidth = window_facts::kInnerWidth,
      .innerHeight = window_facts::kInnerHeight,
      .areaHeight = window_facts::kAreaHeight,
      .edgeWidth = window_facts::kEdgeWidth,
      .holderPictures = embeddedFrames(),
      .icon = programIcon(),
  };
}

}  // namespace zuk
