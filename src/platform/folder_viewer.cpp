#include "platform/folder_viewer.h"

#include "platform/detached_process.h"

namespace talewright::platform {

Result<void, IoError> ProgramFolderViewer::show(const Path& folder) {
  auto ended = start_detached(program_, {folder.string()}, patience_);
  if (!ended) {
    return failure(IoError::without_code(program_ + " could not be started: " + ended.error().text(), "execvp"));
  }
  if (ended.value() && *ended.value() != 0) {
    return failure(
        IoError::without_code(program_ + " could not show it and ended with status " + std::to_string(*ended.value()),
                              "waitpid"));
  }
  return {};
}

}  // namespace talewright::platform
