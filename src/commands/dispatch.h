#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "core/result.h"
#include "platform/clock.h"
#include "platform/file_system.h"
#include "platform/folder_viewer.h"

// The seven commands through which the page reaches its files.
namespace talewright::commands {

// Objects keep their keys in the order they were written, as the page expects.
using Json = nlohmann::ordered_json;

// A handled call's answer: a JSON value, or the error text the page receives.
using CommandAnswer = Result<Json, std::string>;

// What the commands reach the outside world through, so tests can swap each.
struct CommandContext {
  std::function<Result<platform::Path, std::string>()> app_data_dir;
  platform::FileSystem& files;
  const platform::Clock& clock;
  platform::FolderViewer& folder_viewer;
  // Takes what a command that succeeded still has to tell the player, such
  // as a save whose folder could not be flushed.
  std::function<void(const std::string& warning)> report_warning;
};

// Runs the command named exactly `name` with the JSON object `arguments`. A
// name that is not one of the seven is not handled (none), and the shell
// answers the call itself.
[[nodiscard]] std::optional<CommandAnswer> dispatch_command(const CommandContext& context, std::string_view name,
                                                            const Json& arguments);

}  // namespace talewright::commands
