#include "commands/system_context.h"

#include <cstdio>

#include "storage/locations.h"

namespace talewright::commands {

namespace {

// One write of the whole line, so that it does not interleave with other
// output on the error stream.
void print_warning(const std::string& warning) {
  std::fputs(("talewright: warning: " + warning + "\n").c_str(), stderr);
}

}  // namespace

SystemCommandContext::SystemCommandContext()
    : folder_viewer_("xdg-open"),
      context_{
          .app_data_dir = &storage::app_data_dir,
          .files = files_,
          .clock = clock_,
          .folder_viewer = folder_viewer_,
          .report_warning = &print_warning,
      } {}

}  // namespace talewright::commands
