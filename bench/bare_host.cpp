// The yardstick of bench/desktop-bench: the least a GTK 3 + WebKitGTK program
// can be, a window of the game's size with one web view on a tiny page, painted
// as the program paints (without compositing). Whatever the game costs above
// this is the game's own.
//
// Usage: bare_host <static|dimming|typing> <font folder> [letters]
//   static   one paragraph of green VT323 text at the game's size and column width
//   dimming  the same, dimmed as the game's screen flickers
//   typing   the same; a key starts typing the given number of letters after its
//            text, one every 25 ms, as the game's typewriter does
#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

// The game's text as its screen sets it: VT323 at 1.6rem, line height 1.25,
// within the screen's padding of 2rem by 3.5rem.
constexpr std::string_view head = R"(<!doctype html><html lang="en"><head><meta charset="utf-8"><title>Bare host</title>
<style>
@font-face { font-family: VT323; src: url(vt323-latin-400-normal.woff2) format("woff2"); font-display: swap; }
body { margin: 0; background: #000; color: #3f6; font: 1.6rem/1.25 VT323, monospace; }
p { margin: 0; padding: 2rem 3.5rem; white-space: pre-wrap; overflow-wrap: anywhere; }
</style>)";

constexpr std::string_view passage =
    "The Quarter Day rides at anchor off the Reach, her lamps low, her ledgers open on the purser's table. "
    "Rain works at the stern windows while the captain's steps come and go on the deck above. ";

// The game's flicker: a black shade over the page, 6 % dark for 60 ms at 92.5 % of six seconds.
constexpr std::string_view dimming_style = R"(<style>
body::after { position: fixed; inset: 0; content: ''; animation: flicker 6s infinite; }
@keyframes flicker {
  0% { background-color: rgb(0 0 0 / 0%); animation-timing-function: steps(1, end); }
  92.5% { background-color: rgb(0 0 0 / 6%); animation-timing-function: steps(1, end); }
  93.5% { background-color: rgb(0 0 0 / 0%); animation-timing-function: steps(1, end); }
  100% { background-color: rgb(0 0 0 / 0%); }
}
</style>)";

// One letter of the passage every 25 ms from the first key on, until the count is typed.
std::string typing_script(long letters) {
  return "<script>const letters = " + std::to_string(letters) + ";\nconst passage = \"" + std::string(passage) +
         R"(";
addEventListener('keydown', () => {
  const text = document.querySelector('p').appendChild(document.createTextNode(''));
  let typed = 0;
  const beat = setInterval(() => {
    text.appendData(passage[typed % passage.length]);
    typed += 1;
    if (typed >= letters) clearInterval(beat);
  }, 25);
}, { once: true });
</script>)";
}

std::string page_for(std::string_view mode, long letters) {
  std::string page(head);
  if (mode == "dimming") page += dimming_style;
  if (mode == "typing") page += typing_script(letters);
  page += "</head><body><p>";
  page += passage;
  page += "</p></body></html>";
  return page;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string_view mode = argc >= 3 ? argv[1] : "";
  if (mode != "static" && mode != "dimming" && mode != "typing") {
    std::fprintf(stderr, "usage: %s <static|dimming|typing> <font folder> [letters]\n", argv[0]);
    return 2;
  }
  const long letters = argc >= 4 ? std::atol(argv[3]) : 0;
  const std::string fonts = "file://" + std::string(argv[2]) + "/";
  gtk_init(&argc, &argv);
  GtkWidget* window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
  gtk_window_set_title(GTK_WINDOW(window), "Bare host");
  gtk_window_set_default_size(GTK_WINDOW(window), 1280, 800);
  g_signal_connect(window, "destroy", G_CALLBACK(gtk_main_quit), nullptr);
  GtkWidget* view = webkit_web_view_new();
  // As the program does: its screen is painted without WebKit's compositor.
  webkit_settings_set_hardware_acceleration_policy(webkit_web_view_get_settings(WEBKIT_WEB_VIEW(view)),
                                                   WEBKIT_HARDWARE_ACCELERATION_POLICY_NEVER);
  gtk_container_add(GTK_CONTAINER(window), view);
  webkit_web_view_load_html(WEBKIT_WEB_VIEW(view), page_for(mode, letters).c_str(), fonts.c_str());
  gtk_widget_show_all(window);
  gtk_main();
  return 0;
}
