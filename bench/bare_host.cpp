// The yardstick of bench/desktop-bench: the least a GTK 3 + WebKitGTK program
// can be, a window of the game's size with one web view on a tiny static page.
// Whatever the game costs above this is the game's own.
#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

namespace {

constexpr const char* page =
    "<!doctype html><html lang=\"en\"><head><meta charset=\"utf-8\"><title>Bare host</title></head>"
    "<body style=\"margin:0;background:#000;color:#3f6;font:1.6rem monospace\">"
    "<p style=\"padding:2rem 3.5rem;margin:0\">A bare web view.</p></body></html>";

}  // namespace

int main(int argc, char** argv) {
  gtk_init(&argc, &argv);
  GtkWidget* window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
  gtk_window_set_title(GTK_WINDOW(window), "Bare host");
  gtk_window_set_default_size(GTK_WINDOW(window), 1280, 800);
  g_signal_connect(window, "destroy", G_CALLBACK(gtk_main_quit), nullptr);
  GtkWidget* view = webkit_web_view_new();
  gtk_container_add(GTK_CONTAINER(window), view);
  webkit_web_view_load_html(WEBKIT_WEB_VIEW(view), page, nullptr);
  gtk_widget_show_all(window);
  gtk_main();
  return 0;
}
