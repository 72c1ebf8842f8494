#include "platform/folder_viewer.h"

#include "platform/detached_process.h"

namespace talewright::platform {

Result<void, IoError> ProgramFolderViewer::show(const Path& folder) {
  return start_detached(program_, {folder.string()});
}

}  // namespace talewright::platform
