// What one autosave costs the window's thread: a save slot written, read back
// and its backups listed, through the commands, on the real file system.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "commands/dispatch.h"
#include "commands/system_context.h"

namespace {

using talewright::commands::dispatch_command;
using talewright::commands::Json;
using talewright::commands::SystemCommandContext;

constexpr std::size_t save_bytes = 100 * 1024;

std::string save_text() {
  std::string text = R"({"version":1,"payload":")";
  while (text.size() < save_bytes - 2) {
    text += "The ledger of Vael Reach lies open. ";
  }
  text.resize(save_bytes - 2);
  return text + "\"}";
}

void require_success(const std::optional<talewright::commands::CommandAnswer>& answer,
                     benchmark::State& state) {
  if (!answer || !*answer) {
    state.SkipWithError(answer ? answer->error().c_str() : "not handled");
  }
}

void save_write_read_and_list_backups(benchmark::State& state) {
  const SystemCommandContext system;
  const Json slot{{"storyId", "charter-in-arrears"}, {"slot", "autosave-1"}};
  Json write = slot;
  write["text"] = save_text();
  for (auto _ : state) {
    require_success(dispatch_command(system.context(), "save_write", write), state);
    const auto read = dispatch_command(system.context(), "save_read", slot);
    require_success(read, state);
    const auto backups = dispatch_command(system.context(), "save_backups", slot);
    require_success(backups, state);
    benchmark::DoNotOptimize(read);
    benchmark::DoNotOptimize(backups);
  }
  state.SetItemsProcessed(state.iterations());
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(save_bytes));
}

// Wall time: most of a write is spent waiting for the disk to flush.
BENCHMARK(save_write_read_and_list_backups)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
  // Every run stores into a fresh data folder of its own, never the player's.
  std::string folder = (std::filesystem::temp_directory_path() / "talewright-bench-XXXXXX").string();
  if (::mkdtemp(folder.data()) == nullptr || ::setenv("XDG_DATA_HOME", folder.c_str(), 1) != 0) {
    return 1;
  }
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  std::filesystem::remove_all(folder);
  return 0;
}
