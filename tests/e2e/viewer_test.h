#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "e2e_config.h"
#include "viewer_session.h"

// A test that runs once in a bare X server and once with openbox, each
// time with the viewer started and showing its frames.
class ViewerTest : public ::testing::TestWithParam<Desktop> {
 protected:
  void SetUp() override {
    session_ = std::make_unique<ViewerSession>(GetParam());
    ASSERT_TRUE(session_->start(e2e::kViewer)) << session_->viewer().standardError();
  }

  std::unique_ptr<ViewerSession> session_;
};

#define ZUK_ON_BOTH_DESKTOPS(Suite)                                                                \
  INSTANTIATE_TEST_SUITE_P(Desktops, Suite, ::testing::Values(Desktop::Bare, Desktop::WindowManager), \
                           [](const auto& info) { return desktopName(info.param); })
