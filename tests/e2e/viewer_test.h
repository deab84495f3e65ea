#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "e2e_config.h"
#include "viewer_session.h"

namespace zuk {

// A test that runs with the viewer started and showing its frames, in an X
// server set up as the parameter says.
class ViewerTest : public ::testing::TestWithParam<ViewerSetup> {
 protected:
  void SetUp() override {
    session_ = std::make_unique<ViewerSession>(GetParam());
    ASSERT_TRUE(session_->start(e2e::kViewer)) << session_->viewer().standardError();
  }

  std::unique_ptr<ViewerSession> session_;
};

// Once in a bare X server and once with openbox, at 24 bits.
#define ZUK_ON_BOTH_DESKTOPS(Suite)                                                                                    \
  INSTANTIATE_TEST_SUITE_P(Desktops, Suite,                                                                            \
                           ::testing::Values(ViewerSetup{Desktop::Bare, 24}, ViewerSetup{Desktop::WindowManager, 24}), \
                           [](const auto& info) { return setupName(info.param); })

// As above, and once more in a bare X server of 16 bits (red, green, blue
// in 5, 6 and 5 bits), where the frames must keep their colours.
#define ZUK_ON_BOTH_DESKTOPS_AND_16_BITS(Suite)                                                                       \
  INSTANTIATE_TEST_SUITE_P(Desktops, Suite,                                                                           \
                           ::testing::Values(ViewerSetup{Desktop::Bare, 24}, ViewerSetup{Desktop::WindowManager, 24}, \
                                             ViewerSetup{Desktop::Bare, 16}),                                         \
                           [](const auto& info) { return setupName(info.param); })

}  // namespace zuk
