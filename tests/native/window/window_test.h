#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>

#include "support/temp_folder.h"

namespace talewright::testing {

// Keeps whatever a test's run writes in a folder of its own.
class WindowTest : public ::testing::Test {
 protected:
  WindowTest() {
    for (const auto* variable : {"XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_CONFIG_HOME"}) {
      std::filesystem::create_directories(temp.path() / variable);
      ::setenv(variable, (temp.path() / variable).c_str(), 1);
    }
  }
  ~WindowTest() override {
    for (const auto* variable : {"XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_CONFIG_HOME"}) {
      ::unsetenv(variable);
    }
  }

  TempFolder temp;
};

}  // namespace talewright::testing
