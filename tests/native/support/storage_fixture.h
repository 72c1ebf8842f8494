#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "support/fakes.h"
#include "support/temp_folder.h"

namespace talewright::testing {

// A test with its own application-data folder, a file system that can be
// made to fail, and a clock that moves only when told.
class StorageTest : public ::testing::Test {
 protected:
  // 2026-01-01 00:00:00 UTC.
  static constexpr std::chrono::seconds start_time{1'767'225'600};

  void tick() { clock.set(clock.now() + std::chrono::seconds(1)); }

  TempFolder temp;
  Path base = temp.path() / "dev.quillmark.talewright";
  FaultyFileSystem files;
  FakeClock clock{std::chrono::system_clock::time_point(start_time)};
};

// The names in a folder, in descending order: newest first for backups.
[[nodiscard]] std::vector<std::string> names_newest_first(const Path& folder);
// The texts of those files, in the same order.
[[nodiscard]] std::vector<std::string> texts_newest_first(const Path& folder);

}  // namespace talewright::testing
