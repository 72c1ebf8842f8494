// Compares the game's desktop program with a bare web-view host, run in turns
// on the display in $DISPLAY (bench/desktop-bench starts an Xvfb for it):
//   - start-up: from the fork to the first frame on the screen that shows text
//     (a pixel in a text green, brighter than any background either draws);
//   - memory: the proportional set size of the process and its descendants
//     (the WebKit web and network processes) five seconds after that;
//   - CPU at rest: user and system time of that process tree over ten seconds,
//     once the game has finished typing its menu.
// Usage: desktop_bench <runs> <program> <bare host>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <bit>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

// Both pages draw their text in green on a near-black screen: the bare page in
// #3f6, the game its first lines in #1f9a43, which its scanlines and vignette
// darken by up to two thirds in the top left corner. A pixel counts as text when
// it is clearly greener than grey: the game's screen gradient (#0a160c at its
// brightest), its window colour and a grey window that no page has painted yet
// all fall short.
bool is_text(unsigned long pixel, const XImage& image) {
  const auto channel = [&](unsigned long mask) {
    const int shift = std::countr_zero(mask);
    return static_cast<int>((pixel & mask) >> shift);
  };
  const int red = channel(image.red_mask);
  const int green = channel(image.green_mask);
  const int blue = channel(image.blue_mask);
  return green > 0x30 && green - red > 0x18 && green - blue > 0x10;
}

constexpr auto first_paint_limit = 60s;
// Counted from the first text, since a loaded machine can delay it by seconds;
// by the rest the game has finished typing its title and menu.
constexpr auto memory_after = 5s;
constexpr auto rest_from = 20s;
constexpr auto rest_for = 10s;

struct Sample {
  double first_paint_ms = 0;
  double pss_mib = 0;
  double cpu_percent = 0;
};

struct ProcStat {
  int parent = 0;
  unsigned long long ticks = 0;
};

std::optional<ProcStat> read_stat(int pid) {
  std::ifstream file("/proc/" + std::to_string(pid) + "/stat");
  std::string text;
  if (!std::getline(file, text)) return std::nullopt;
  // The command name may hold blanks and parentheses; the fields follow its last ')'.
  std::istringstream fields(text.substr(text.rfind(')') + 2));
  std::string skipped;
  ProcStat stat;
  unsigned long long user = 0;
  unsigned long long system = 0;
  fields >> skipped >> stat.parent;
  for (int field = 5; field < 14; ++field) fields >> skipped;
  fields >> user >> system;
  stat.ticks = user + system;
  return stat;
}

// The process and every descendant, with their CPU ticks so far.
std::map<int, unsigned long long> process_tree(int root) {
  std::map<int, ProcStat> all;
  for (const auto& entry : fs::directory_iterator("/proc")) {
    const std::string name = entry.path().filename();
    if (name.find_first_not_of("0123456789") != std::string::npos) continue;
    if (auto stat = read_stat(std::stoi(name))) all[std::stoi(name)] = *stat;
  }
  std::map<int, unsigned long long> tree;
  if (all.contains(root)) tree[root] = all[root].ticks;
  for (bool grew = true; grew;) {
    grew = false;
    for (const auto& [pid, stat] : all) {
      if (!tree.contains(pid) && tree.contains(stat.parent)) {
        tree[pid] = stat.ticks;
        grew = true;
      }
    }
  }
  return tree;
}

double tree_pss_mib(int root) {
  double kib = 0;
  for (const auto& [pid, ticks] : process_tree(root)) {
    std::ifstream file("/proc/" + std::to_string(pid) + "/smaps_rollup");
    for (std::string line; std::getline(file, line);) {
      if (line.starts_with("Pss:")) kib += std::stod(line.substr(4));
    }
  }
  return kib / 1024;
}

double tree_cpu_percent(int root, std::chrono::duration<double> span) {
  const auto before = process_tree(root);
  std::this_thread::sleep_for(span);
  unsigned long long used = 0;
  for (const auto& [pid, ticks] : process_tree(root)) {
    const auto earlier = before.find(pid);
    used += ticks - (earlier != before.end() ? earlier->second : 0);
  }
  return 100.0 * static_cast<double>(used) / static_cast<double>(sysconf(_SC_CLK_TCK)) / span.count();
}

bool screen_shows_text(Display* display) {
  const Window root = DefaultRootWindow(display);
  XWindowAttributes attributes;
  XGetWindowAttributes(display, root, &attributes);
  XImage* image = XGetImage(display, root, 0, 0, attributes.width, attributes.height, AllPlanes, ZPixmap);
  if (image == nullptr) return false;
  bool found = false;
  for (int y = 0; y < image->height && !found; y += 2) {
    for (int x = 0; x < image->width && !found; ++x) {
      found = is_text(XGetPixel(image, x, y), *image);
    }
  }
  XDestroyImage(image);
  return found;
}

void end_tree(int root) {
  const auto tree = process_tree(root);
  for (const auto& [pid, ticks] : tree) kill(pid, SIGTERM);
  std::this_thread::sleep_for(500ms);
  for (const auto& [pid, ticks] : tree) kill(pid, SIGKILL);
  waitpid(root, nullptr, 0);
}

std::optional<Sample> measure(Display* display, const std::string& program) {
  if (screen_shows_text(display)) {
    std::fprintf(stderr, "the screen already shows text; is another program open?\n");
    return std::nullopt;
  }
  // A fresh data and cache folder per run: default settings, no saves, no warm cache.
  char folder_template[] = "/tmp/desktop-bench-XXXXXX";
  const fs::path home = mkdtemp(folder_template);
  const auto start = Clock::now();
  const int pid = fork();
  if (pid == 0) {
    setenv("XDG_DATA_HOME", (home / "data").c_str(), 1);
    setenv("XDG_CACHE_HOME", (home / "cache").c_str(), 1);
    execl(program.c_str(), program.c_str(), nullptr);
    _exit(127);
  }
  Sample sample;
  while (!screen_shows_text(display)) {
    if (Clock::now() - start > first_paint_limit || waitpid(pid, nullptr, WNOHANG) == pid) {
      std::fprintf(stderr, "%s showed no text\n", program.c_str());
      end_tree(pid);
      fs::remove_all(home);
      return std::nullopt;
    }
    std::this_thread::sleep_for(2ms);
  }
  const auto painted = Clock::now();
  sample.first_paint_ms = std::chrono::duration<double, std::milli>(painted - start).count();
  std::this_thread::sleep_until(painted + memory_after);
  sample.pss_mib = tree_pss_mib(pid);
  std::this_thread::sleep_until(painted + rest_from);
  sample.cpu_percent = tree_cpu_percent(pid, rest_for);
  end_tree(pid);
  fs::remove_all(home);
  return sample;
}

struct Spread {
  double median = 0;
  double low = 0;
  double high = 0;
};

Spread spread(std::vector<double> values) {
  std::ranges::sort(values);
  const std::size_t middle = values.size() / 2;
  const double median =
      values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
  return {median, values.front(), values.back()};
}

void report(const char* what, const char* unit, const std::vector<Sample>& program, const std::vector<Sample>& bare,
            double Sample::* field) {
  std::vector<double> ours;
  std::vector<double> theirs;
  std::vector<double> ratios;
  for (std::size_t run = 0; run < program.size(); ++run) {
    ours.push_back(program[run].*field);
    theirs.push_back(bare[run].*field);
    ratios.push_back(program[run].*field / std::max(bare[run].*field, 1e-9));
  }
  const Spread a = spread(ours);
  const Spread b = spread(theirs);
  const Spread r = spread(ratios);
  std::printf("%-18s program %8.1f %-4s (%.1f-%.1f)   bare %8.1f %-4s (%.1f-%.1f)   ratio %6.2fx (%.2f-%.2f)\n",
              what, a.median, unit, a.low, a.high, b.median, unit, b.low, b.high, r.median, r.low, r.high);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: %s <runs> <program> <bare host>\n", argv[0]);
    return 2;
  }
  const int runs = std::atoi(argv[1]);
  const std::string program = argv[2];
  const std::string bare = argv[3];
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) {
    std::fprintf(stderr, "no display; run it through bench/desktop-bench\n");
    return 2;
  }
  std::vector<Sample> ours;
  std::vector<Sample> theirs;
  // One run of each first, unrecorded, so that neither pays alone for cold file caches.
  for (int run = -1; run < runs; ++run) {
    // Each pair starts with the other program than the pair before it.
    const bool program_first = run % 2 == 0;
    std::optional<Sample> a = measure(display, program_first ? program : bare);
    std::optional<Sample> b = measure(display, program_first ? bare : program);
    if (!a || !b) return 1;
    if (run < 0) continue;
    ours.push_back(program_first ? *a : *b);
    theirs.push_back(program_first ? *b : *a);
    const Sample& o = ours.back();
    const Sample& t = theirs.back();
    std::printf("run %d: program %.0f ms %.1f MiB %.1f%%   bare %.0f ms %.1f MiB %.1f%%\n", run + 1,
                o.first_paint_ms, o.pss_mib, o.cpu_percent, t.first_paint_ms, t.pss_mib, t.cpu_percent);
    std::fflush(stdout);
  }
  std::printf("\nmedian (min-max) over %d runs; ratio = program / bare, per pair\n", runs);
  report("first text", "ms", ours, theirs, &Sample::first_paint_ms);
  report("PSS", "MiB", ours, theirs, &Sample::pss_mib);
  report("CPU at rest", "%", ours, theirs, &Sample::cpu_percent);
  XCloseDisplay(display);
  return 0;
}
