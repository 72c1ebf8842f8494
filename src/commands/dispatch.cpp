/*
 * Turns a command name and its JSON arguments into an answer from the game's storage.
 * `dispatch_command` looks the name up, reads the string arguments that command needs, resolves
 * the app data folder, and hands all three to `run_on_files`. That function calls the matching
 * storage function, and one of the `answer` overloads turns its result into JSON or a failure
 * text. A name not in the table yields no answer at all, which callers can tell apart from a
 * failed command.
 */
#include "commands/dispatch.h"

#include <array>
#include <vector>

#include "config/app_config.h"
#include "storage/atomic_write.h"
#include "storage/confinement.h"
#include "storage/locations.h"
#include "storage/reading.h"

namespace talewright::commands {

namespace {

using platform::Path;
using storage::StorageError;

enum class Command { GetAppInfo, SaveRead, SaveWrite, SaveBackups, FileRead, FileWrite, OpenSavesFolder };

struct CommandName {
  std::string_view name;
  Command command;
};

// `find_command` searches this table in order, so a name listed twice would always resolve to its
// first entry.
constexpr std::array<CommandName, 7> command_names{{
    {"get_app_info", Command::GetAppInfo},
    {"save_read", Command::SaveRead},
    {"save_write", Command::SaveWrite},
    {"save_backups", Command::SaveBackups},
    {"file_read", Command::FileRead},
    {"file_write", Command::FileWrite},
    {"open_saves_folder", Command::OpenSavesFolder},
}};

std::optional<Command> find_command(std::string_view name) {
  for (const auto& entry : command_names) {
    if (entry.name == name) {
      return entry.command;
    }
  }
  // An unknown name is reported as not handled rather than as a failure.
  return std::nullopt;
}

// The keys each command reads, in the order it reads them; the first one
// missing or not a string ends the call.
std::vector<std::string_view> argument_keys(Command command) {
  switch (command) {
    case Command::SaveRead:
    case Command::SaveBackups:
      return {"storyId", "slot"};
    case Command::SaveWrite:
      return {"storyId", "slot", "text"};
    case Command::FileRead:
      return {"name"};
    case Command::FileWrite:
      return {"name", "text"};
    case Command::GetAppInfo:
    case Command::OpenSavesFolder:
      break;
  }
  return {};
}

using Arguments = std::vector<std::string>;

// When `object` is not a JSON object, every key counts as missing, so the first key fails. A
// command with no keys gets an empty list whatever it was sent.
Result<Arguments, std::string> read_arguments(std::string_view name, Command command, const Json& object) {
  Arguments values;
  for (const auto key : argument_keys(command)) {
    const auto found = object.is_object() ? object.find(key) : object.end();
    if (found == object.end() || !found->is_string()) {
      return failure("command " + std::string(name) + " needs the argument `" + std::string(key) + "` as a string");
    }
    // Values are kept in key order, which is the order `run_on_files` indexes them: `args[0]` is
    // "storyId" or "name", and the text comes last.
    values.push_back(found->get_ref<const std::string&>());
  }
  return values;
}

// Answers null on success. A folder that could not be flushed does not fail the write; it only
// raises a warning through the context.
CommandAnswer answer(const CommandContext& context, Result<storage::Written, StorageError> written) {
  if (!written) {
    return failure(written.error().display_text());
  }
  if (const auto& unflushed = written.value().unflushed_folder) {
    context.report_warning(unflushed->text());
  }
  return Json(nullptr);
}

CommandAnswer answer(Result<std::optional<std::string>, StorageError> read) {
  if (!read) {
    return failure(read.error().display_text());
  }
  const auto& text = read.value();
  // A missing file answers null, which is not a failure. Any text, even an empty one, answers as a
  // string.
  return text ? Json(*text) : Json(nullptr);
}

CommandAnswer answer(Result<std::vector<storage::SaveBackup>, StorageError> listed) {
  if (!listed) {
    return failure(listed.error().display_text());
  }
  // An empty listing still answers an empty array, never null. Each backup becomes an object with
  // "id" and "text", in the order storage listed them.
  Json records = Json::array();
  for (const auto& backup : listed.value()) {
    records.push_back(Json{{"id", backup.id}, {"text", backup.text}});
  }
  return records;
}

CommandAnswer app_info() {
  return Json{{"name", config::product_name}, {"version", config::version}};
}

// A name or slot that storage refuses to turn into a path fails here, before any read is tried.
CommandAnswer read_file(platform::FileSystem& files, const Path& base, Result<Path, StorageError> path) {
  if (!path) {
    return failure(path.error().display_text());
  }
  return answer(storage::read_optional_text(files, base, path.value()));
}

CommandAnswer open_saves_folder(const CommandContext& context, const Path& base) {
  const Path folder = storage::saves_dir(base);
  // The saves folder is created if it is missing, but only inside `base`.
  if (auto created = storage::open_folder_within(context.files, base, folder, platform::FileSystem::Missing::Create);
      !created) {
    return failure(created.error().text());
  }
  // The player can still open the folder by hand, once told where it is.
  if (auto shown = context.folder_viewer.show(folder); !shown) {
    return failure(shown.error().text() + "; the folder is " + folder.string());
  }
  return Json(nullptr);
}

// `args` must already hold one value for each key of `argument_keys(command)`, as
// `dispatch_command` ensures.
CommandAnswer run_on_files(const CommandContext& context, Command command, const Path& base, const Arguments& args) {
  switch (command) {
    case Command::SaveRead:
      return read_file(context.files, base, storage::save_path(base, args[0], args[1]));
    case Command::SaveWrite:
      return answer(context, storage::write_save(context.files, context.clock, base, args[0], args[1], args[2]));
    case Command::SaveBackups:
      return answer(storage::list_save_backups(context.files, base, args[0], args[1]));
    case Command::FileRead:
      return read_file(context.files, base, storage::game_file_path(base, args[0]));
    case Command::FileWrite:
      return answer(context, storage::write_game_file(context.files, context.clock, base, args[0], args[1]));
    case Command::OpenSavesFolder:
      return open_saves_folder(context, base);
    case Command::GetAppInfo:
      break;
  }
  // `GetAppInfo` only gets here if called directly; `dispatch_command` answers it earlier without
  // any folder.
  return app_info();
}

}  // namespace

std::optional<CommandAnswer> dispatch_command(const CommandContext& context, std::string_view name,
                                              const Json& arguments) {
  const auto command = find_command(name);
  if (!command) {
    return std::nullopt;
  }
  // App info needs neither arguments nor the data folder, so it cannot fail on either.
  if (*command == Command::GetAppInfo) {
    return app_info();
  }
  auto values = read_arguments(name, *command, arguments);
  if (!values) {
    // The first argument that is missing or not a string ends the call, before the data folder is
    // looked up.
    return CommandAnswer(failure(std::move(values).error()));
  }
  // The folder is resolved before any argument's value is judged.
  auto base = context.app_data_dir();
  if (!base) {
    return CommandAnswer(failure(std::move(base).error()));
  }
  return run_on_files(context, *command, base.value(), values.value());
}

}  // namespace talewright::commands
