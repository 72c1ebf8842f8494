#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <random>
#include <thread>

#include "storage/atomic_write.h"
#include "storage/reading.h"
#include "support/storage_fixture.h"

namespace {

using namespace talewright::storage;
using namespace talewright::testing;

constexpr int kills = 200;
constexpr auto time_limit = std::chrono::seconds(25);
constexpr auto longest_delay = std::chrono::microseconds(4000);

class Crash : public StorageTest {
 protected:
  // Two texts of different lengths, so that a torn write cannot pass for
  // either.
  const std::string first = "first:" + std::string(64 * 1024, 'a');
  const std::string second = "second:" + std::string(100 * 1024, 'b');
  const Path save_file = base / "saves" / "charter" / "slot-1.json";

  [[noreturn]] void write_forever(int ready_fd) {
    talewright::platform::PosixFileSystem real_files;
    talewright::platform::SystemClock real_clock;
    const char ready = 1;
    static_cast<void>(::write(ready_fd, &ready, 1));
    for (;;) {
      for (const auto* text : {&first, &second}) {
        if (!write_save(real_files, real_clock, base, "charter", "slot-1", *text)) {
          ::_exit(1);
        }
      }
    }
  }

  // Starts a writer, lets it run for a random moment and kills it.
  void kill_a_writer(std::mt19937& random) {
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t writer = ::fork();
    ASSERT_GE(writer, 0);
    if (writer == 0) {
      ::close(ready[0]);
      write_forever(ready[1]);
    }
    ::close(ready[1]);
    char byte = 0;
    ASSERT_EQ(::read(ready[0], &byte, 1), 1);
    ::close(ready[0]);
    std::uniform_int_distribution<long> delay(0, longest_delay.count());
    std::this_thread::sleep_for(std::chrono::microseconds(delay(random)));
    ASSERT_EQ(::kill(writer, SIGKILL), 0);
    int status = 0;
    ASSERT_EQ(::waitpid(writer, &status, 0), writer);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the writer failed on its own";
  }
};

TEST_F(Crash, AKilledWriterLeavesOneCompleteTextAndTheNextWriteSucceeds) {
  ASSERT_TRUE(write_save(files, clock, base, "charter", "slot-1", first));
  const unsigned seed = std::random_device()();
  SCOPED_TRACE("seed " + std::to_string(seed));
  std::mt19937 random(seed);
  const auto deadline = std::chrono::steady_clock::now() + time_limit;

  for (int kill = 0; kill < kills; ++kill) {
    ASSERT_LT(std::chrono::steady_clock::now(), deadline) << "after " << kill << " kills";
    kill_a_writer(random);
    if (HasFatalFailure()) {
      return;
    }

    const std::string left = read_text(save_file);
    ASSERT_TRUE(left == first || left == second) << "kill " << kill << " left " << left.size() << " bytes";

    const std::string& next = kill % 2 == 0 ? first : second;
    ASSERT_TRUE(write_save(files, clock, base, "charter", "slot-1", next)) << "kill " << kill;
    const auto read = read_optional_text(files, save_file);
    ASSERT_TRUE(read && read.value() && *read.value() == next) << "kill " << kill;
    EXPECT_LE(list_save_backups(files, base, "charter", "slot-1").value().size(), 3u);
    EXPECT_FALSE(std::filesystem::exists(save_file.string() + ".tmp"));
  }
}

}  // namespace
