#include "commands/system_context.h"

#include "storage/locations.h"

namespace talewright::commands {

SystemCommandContext::SystemCommandContext()
    : folder_viewer_("xdg-open"),
      context_{
          .app_data_dir = &storage::app_data_dir,
          .files = files_,
          .clock = clock_,
          .folder_viewer = folder_viewer_,
      } {}

}  // namespace talewright::commands
