#include "window/page_loss_driver.h"

#include <gtest/gtest.h>
#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include <signal.h>
#include <unistd.h>

#include <fstream>
#include <sstream>

#include "gtk/web_view_runtime.h"
#include "window/driving.h"

namespace talewright::testing {

namespace {

using driving::Ending;
using driving::find_window;
using driving::poll;
using driving::run_visit;
using driving::script_outcome;

int count_visible_windows() {
  int count = 0;
  GList* windows = gtk_window_list_toplevels();
  for (GList* item = windows; item != nullptr; item = item->next) {
    count += gtk_widget_get_visible(GTK_WIDGET(item->data)) ? 1 : 0;
  }
  g_list_free(windows);
  return count;
}

// Reads the program's error dialog, if it is shown, and answers it with OK.
bool answer_error_dialog(ErrorDialogSeen& seen) {
  GtkWindow* dialog = find_window(GTK_TYPE_MESSAGE_DIALOG);
  if (dialog == nullptr) {
    return false;
  }
  seen.title = gtk_window_get_title(dialog);
  gchar* text = nullptr;
  gchar* secondary = nullptr;
  GtkMessageType type = GTK_MESSAGE_OTHER;
  g_object_get(dialog, "text", &text, "secondary-text", &secondary, "message-type", &type, nullptr);
  seen.text = text != nullptr ? text : "";
  seen.secondary_text = secondary != nullptr ? secondary : "";
  g_free(text);
  g_free(secondary);
  seen.error_icon = type == GTK_MESSAGE_ERROR;
  seen.other_windows = count_visible_windows() - 1;
  gtk_dialog_response(GTK_DIALOG(dialog), GTK_RESPONSE_OK);
  return true;
}

// Kills the web processes that WebKit started for this process's web views,
// as a crash would end them; how many it killed.
int kill_web_processes() {
  int killed = 0;
  for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
    std::ifstream stat_file(entry.path() / "stat");
    std::string stat;
    if (!std::getline(stat_file, stat)) {
      continue;
    }
    // "pid (name) state parent …"; the kernel cuts the name at 15 bytes.
    const auto name_start = stat.find('(');
    const auto name_end = stat.rfind(')');
    if (name_start == std::string::npos || name_end == std::string::npos) {
      continue;
    }
    std::istringstream rest(stat.substr(name_end + 1));
    char state = 0;
    pid_t parent = 0;
    rest >> state >> parent;
    const std::string name = stat.substr(name_start + 1, name_end - name_start - 1);
    if (parent == ::getpid() && name == "WebKitWebProces" && state != 'Z') {
      killed += ::kill(std::stoi(entry.path().filename().string()), SIGKILL) == 0 ? 1 : 0;
    }
  }
  return killed;
}

// The window's clock for the losses of its page, standing at one moment.
shell::PageRecovery::Clock::time_point standing_clock() { return {}; }

struct PageLossDriver {
  static constexpr std::size_t kills = 2;

  std::string script;
  Ending ending;
  PageLossVisit visit;

  bool start_when_loaded() {
    if (!ending.find_loaded_window()) {
      return false;
    }
    run_script();
    return true;
  }

  void run_script() {
    webkit_web_view_call_async_javascript_function(ending.view, script.c_str(), -1, nullptr, nullptr, nullptr,
                                                   nullptr, &PageLossDriver::on_script_done, this);
  }

  static void on_script_done(GObject* source, GAsyncResult* result, gpointer data) {
    auto& driver = *static_cast<PageLossDriver*>(data);
    auto outcome = script_outcome(source, result);
    const bool ran = outcome.has_value();
    driver.visit.script_results.push_back(ran ? std::move(outcome).value() : std::move(outcome).error());
    if (!ran || driver.visit.killed.size() == kills) {
      gtk_window_close(driver.ending.window);
      return;
    }
    g_signal_connect(driver.ending.view, "load-changed", G_CALLBACK(&PageLossDriver::on_load_changed), data);
    driver.visit.killed.push_back(kill_web_processes());
    if (driver.visit.killed.size() == 1) {
      poll([&driver] { return answer_error_dialog(driver.visit.dialog); });
    }
  }

  static void on_load_changed(WebKitWebView* view, WebKitLoadEvent event, gpointer data) {
    if (event != WEBKIT_LOAD_FINISHED) {
      return;
    }
    g_signal_handlers_disconnect_by_data(view, data);
    static_cast<PageLossDriver*>(data)->run_script();
  }
};

}  // namespace

DialogVisit visit_missing_runtime_dialog(const std::filesystem::path& runtime_folder) {
  DialogVisit visit;
  visit.ended = run_visit([&visit] { return answer_error_dialog(visit.dialog); }, runtime_folder);
  return visit;
}

PageLossVisit lose_the_page_twice(const std::string& script) {
  PageLossDriver driver{script, {}, {}};
  driver.visit.ended = run_visit([&driver] { return driver.start_when_loaded(); }, gtk::installed_runtime_folder(),
                                 &shell::build_context, &standing_clock);
  return driver.visit;
}

}  // namespace talewright::testing
