// Measures the game's desktop program on the display in $DISPLAY
// (bench/desktop-bench starts an Xvfb for it). Two phases:
//
// compare: the program against a bare web-view host, run in turns:
//   - start-up: from the fork to the first frame on the screen that shows text
//     (a pixel in a text green, brighter than any background either draws);
//   - memory: the proportional set size of the process and its descendants
//     (the WebKit web and network processes) five seconds after that;
//   - CPU at rest: user and system time of that process tree over two of the
//     flicker's six-second periods, once the game has finished typing its menu.
//
// play: the program alone, played from the keyboard (XTest) through a fixed
// script of keys that moves in menus, makes a character and plays into the
// story; it measures the CPU of the process tree at rest on the main menu and
// over the whole script, split by process (the program's own, which puts each
// frame on the screen, and WebKit's web process, which lays out and paints the
// page) and per paint, and every area of the screen repainted (XDamage),
// counted per key: what one menu move repaints, what one beat of the typing
// repaints. Typing paints at a fixed rate, so CPU time a paint compares runs on
// a loaded machine better than the share of a core.
//
// Usage: desktop_bench compare <runs> <program> <bare host>
//        desktop_bench play <runs> <program> [default|typing-off|flicker-off|effects-off|glow-off|scanlines-off]
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/Xdamage.h>
#include <X11/extensions/Xfixes.h>
#include <poll.h>
#include <sched.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <bit>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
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
// Two whole periods of the flicker, so that every measure holds the same share of its dips.
constexpr auto rest_for = 12s;
// Six for the rest mode, whose pages use so little that two periods hold only a few tens of
// milliseconds of it, and a thread that ends meanwhile is counted to the clock tick.
constexpr auto long_rest_for = 36s;

struct ProcStat {
  int parent = 0;
  unsigned long long ticks = 0;
};

std::optional<ProcStat> read_stat_file(const fs::path& path) {
  std::ifstream file(path);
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

std::optional<ProcStat> read_stat(int pid) { return read_stat_file("/proc/" + std::to_string(pid) + "/stat"); }

// The CPU seconds a process has used: its live threads' to the nanosecond, as the scheduler counts
// them, and those of its ended threads in the clock ticks of its own count, which holds them too.
// Ticks alone (10 ms) would leave the few dozen milliseconds a page uses at rest uncounted by a third.
double process_cpu_seconds(int pid, unsigned long long process_ticks) {
  const double tick = 1.0 / static_cast<double>(sysconf(_SC_CLK_TCK));
  double live = 0;
  unsigned long long live_ticks = 0;
  std::error_code error;
  for (const auto& entry : fs::directory_iterator("/proc/" + std::to_string(pid) + "/task", error)) {
    unsigned long long nanoseconds = 0;
    if (std::ifstream(entry.path() / "schedstat") >> nanoseconds) live += static_cast<double>(nanoseconds) / 1e9;
    if (const auto stat = read_stat_file(entry.path() / "stat")) live_ticks += stat->ticks;
  }
  return live + static_cast<double>(process_ticks > live_ticks ? process_ticks - live_ticks : 0) * tick;
}

// The process and every descendant, with the CPU seconds each has used so far.
std::map<int, double> process_tree(int root) {
  std::map<int, ProcStat> all;
  for (const auto& entry : fs::directory_iterator("/proc")) {
    const std::string name = entry.path().filename();
    if (name.find_first_not_of("0123456789") != std::string::npos) continue;
    if (auto stat = read_stat(std::stoi(name))) all[std::stoi(name)] = *stat;
  }
  std::map<int, double> tree;
  if (all.contains(root)) tree[root] = 0;
  for (bool grew = true; grew;) {
    grew = false;
    for (const auto& [pid, stat] : all) {
      if (!tree.contains(pid) && tree.contains(stat.parent)) {
        tree[pid] = 0;
        grew = true;
      }
    }
  }
  for (auto& [pid, seconds] : tree) seconds = process_cpu_seconds(pid, all[pid].ticks);
  return tree;
}

double tree_pss_mib(int root) {
  double kib = 0;
  for (const auto& [pid, seconds] : process_tree(root)) {
    std::ifstream file("/proc/" + std::to_string(pid) + "/smaps_rollup");
    for (std::string line; std::getline(file, line);) {
      if (line.starts_with("Pss:")) kib += std::stod(line.substr(4));
    }
  }
  return kib / 1024;
}

// The CPU a process tree has used since an earlier look at it, as a share of one core.
struct CpuWatch {
  int root;
  std::map<int, double> before = process_tree(root);
  Clock::time_point since = Clock::now();

  double percent() const {
    double used = 0;
    for (const auto& [name, seconds] : seconds_by_process()) used += seconds;
    const std::chrono::duration<double> span = Clock::now() - since;
    return 100.0 * used / span.count();
  }

  // CPU seconds since then by the name of the process that used them: the program itself, the
  // web process that lays out and paints the page, the network process.
  std::map<std::string, double> seconds_by_process() const {
    std::map<std::string, double> used;
    for (const auto& [pid, seconds] : process_tree(root)) {
      const auto earlier = before.find(pid);
      std::string name;
      std::getline(std::ifstream("/proc/" + std::to_string(pid) + "/comm"), name);
      used[name] += seconds - (earlier != before.end() ? earlier->second : 0);
    }
    return used;
  }
};

double tree_cpu_percent(int root, std::chrono::duration<double> span) {
  const CpuWatch watch{root};
  std::this_thread::sleep_for(span);
  return watch.percent();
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
  for (const auto& [pid, seconds] : tree) kill(pid, SIGTERM);
  std::this_thread::sleep_for(500ms);
  for (const auto& [pid, seconds] : tree) kill(pid, SIGKILL);
  waitpid(root, nullptr, 0);
}

// With BENCH_CPUS set to a list of cores ("6,7"), every program measured runs on those alone, so
// that each pays the same for sharing them with whatever else the machine runs.
void pin_to_bench_cpus() {
  const char* list = std::getenv("BENCH_CPUS");
  if (list == nullptr) return;
  cpu_set_t cpus;
  CPU_ZERO(&cpus);
  std::istringstream cores(list);
  for (std::string core; std::getline(cores, core, ',');) CPU_SET(std::stoi(core), &cpus);
  sched_setaffinity(0, sizeof(cpus), &cpus);
}

// One start of a program with a fresh data and cache folder (no saves, no
// warm cache), ended with its whole tree when it goes out of scope.
class Launch {
 public:
  // The program and its arguments. With settings, the program finds them already saved, as a player's own.
  Launch(const std::vector<std::string>& command, std::optional<std::string_view> settings) {
    char folder_template[] = "/tmp/desktop-bench-XXXXXX";
    home_ = mkdtemp(folder_template);
    if (settings) {
      const fs::path folder = home_ / "data" / "dev.quillmark.talewright";
      fs::create_directories(folder);
      std::ofstream(folder / "settings.json") << *settings;
    }
    started_ = Clock::now();
    pid_ = fork();
    if (pid_ == 0) {
      pin_to_bench_cpus();
      setenv("XDG_DATA_HOME", (home_ / "data").c_str(), 1);
      setenv("XDG_CACHE_HOME", (home_ / "cache").c_str(), 1);
      std::vector<char*> arguments;
      for (const std::string& argument : command) arguments.push_back(const_cast<char*>(argument.c_str()));
      arguments.push_back(nullptr);
      execv(arguments[0], arguments.data());
      _exit(127);
    }
  }
  Launch(const Launch&) = delete;
  Launch& operator=(const Launch&) = delete;
  ~Launch() {
    end_tree(pid_);
    fs::remove_all(home_);
  }

  int pid() const { return pid_; }
  Clock::time_point started() const { return started_; }

  // When the first text showed, or nothing if the program ended or showed none in time.
  std::optional<Clock::time_point> wait_for_text(Display* display) const {
    while (!screen_shows_text(display)) {
      if (Clock::now() - started_ > first_paint_limit || waitpid(pid_, nullptr, WNOHANG) == pid_) {
        return std::nullopt;
      }
      std::this_thread::sleep_for(2ms);
    }
    return Clock::now();
  }

 private:
  fs::path home_;
  Clock::time_point started_;
  int pid_ = -1;
};

// The machine's load over the last minute: the figures of a run mean little without it.
double load_average() {
  double load = 0;
  std::ifstream("/proc/loadavg") >> load;
  return load;
}

struct Spread {
  double median = 0;
  double low = 0;
  double high = 0;
};

Spread spread(std::vector<double> values) {
  if (values.empty()) return {};
  std::ranges::sort(values);
  const std::size_t middle = values.size() / 2;
  const double median =
      values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
  return {median, values.front(), values.back()};
}

// ---- compare ----

struct Sample {
  double first_paint_ms = 0;
  double pss_mib = 0;
  double cpu_percent = 0;
};

using Command = std::vector<std::string>;

std::optional<Sample> measure(Display* display, const Command& command) {
  if (screen_shows_text(display)) {
    std::fprintf(stderr, "the screen already shows text; is another program open?\n");
    return std::nullopt;
  }
  const Launch launch(command, std::nullopt);
  const auto painted = launch.wait_for_text(display);
  if (!painted) {
    std::fprintf(stderr, "%s showed no text\n", command[0].c_str());
    return std::nullopt;
  }
  Sample sample;
  sample.first_paint_ms = std::chrono::duration<double, std::milli>(*painted - launch.started()).count();
  std::this_thread::sleep_until(*painted + memory_after);
  sample.pss_mib = tree_pss_mib(launch.pid());
  std::this_thread::sleep_until(*painted + rest_from);
  sample.cpu_percent = tree_cpu_percent(launch.pid(), rest_for);
  return sample;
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

int compare(Display* display, int runs, const Command& program, const Command& bare) {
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
    std::printf("run %d: program %.0f ms %.1f MiB %.1f%%   bare %.0f ms %.1f MiB %.1f%%   load %.1f\n", run + 1,
                o.first_paint_ms, o.pss_mib, o.cpu_percent, t.first_paint_ms, t.pss_mib, t.cpu_percent, load_average());
    std::fflush(stdout);
  }
  std::printf("\nmedian (min-max) over %d runs; ratio = program / bare, per pair\n", runs);
  report("first text", "ms", ours, theirs, &Sample::first_paint_ms);
  report("PSS", "MiB", ours, theirs, &Sample::pss_mib);
  report("CPU at rest", "%", ours, theirs, &Sample::cpu_percent);
  return 0;
}

// ---- play ----

// What a key does to the screen: moves the selection in a menu, or sets off
// text to type (or a character in a text field: a small change all the same).
enum class KeyKind { menu_move, typing };

struct Step {
  const char* key;  // an X keysym name
  KeyKind kind;
  std::chrono::milliseconds wait;  // at least, until the next key: its text types in it at normal speed
};

// From the main menu: up and down in it, a new game, a character named wren,
// of the first origin, background and build, addressed as they, then the
// first two scenes, in whose choices the selection moves before each choice.
// Each wait lets the typing at normal speed end with a few seconds to spare.
const std::vector<Step> play_script = {
    {"Down", KeyKind::menu_move, 1500ms}, {"Down", KeyKind::menu_move, 1500ms},
    {"Up", KeyKind::menu_move, 1500ms},   {"Up", KeyKind::menu_move, 1500ms},
    {"1", KeyKind::typing, 23000ms},      {"Return", KeyKind::typing, 2000ms},
    {"w", KeyKind::typing, 1000ms},       {"r", KeyKind::typing, 1000ms},
    {"e", KeyKind::typing, 1000ms},       {"n", KeyKind::typing, 1000ms},
    {"Return", KeyKind::typing, 14000ms}, {"1", KeyKind::typing, 16000ms},
    {"1", KeyKind::typing, 7000ms},       {"1", KeyKind::typing, 2000ms},
    {"3", KeyKind::typing, 11000ms},      {"1", KeyKind::typing, 18000ms},
    {"Down", KeyKind::menu_move, 1500ms}, {"Up", KeyKind::menu_move, 1500ms},
    {"1", KeyKind::typing, 16000ms},      {"Down", KeyKind::menu_move, 1500ms},
    {"Up", KeyKind::menu_move, 1500ms},   {"2", KeyKind::typing, 18000ms},
};

// Typing paints the screen 40 times a second; a second without a paint means it has ended (the
// flicker's dips paint once or twice in six seconds).
constexpr auto typing_done_after = 1000ms;

// Settings saved before the start, for the variants that single out a cost.
std::optional<std::optional<std::string_view>> variant_settings(std::string_view variant) {
  const std::map<std::string_view, std::optional<std::string_view>> variants = {
      {"default", std::nullopt},
      {"typing-off",
       R"({"flicker":true,"fontSize":"medium","glow":true,"highContrast":false,"scanlines":true,"speed":"off","theme":"green"})"},
      {"flicker-off",
       R"({"flicker":false,"fontSize":"medium","glow":true,"highContrast":false,"scanlines":true,"speed":"normal","theme":"green"})"},
      {"effects-off",
       R"({"flicker":false,"fontSize":"medium","glow":false,"highContrast":false,"scanlines":false,"speed":"normal","theme":"green"})"},
      {"glow-off",
       R"({"flicker":true,"fontSize":"medium","glow":false,"highContrast":false,"scanlines":true,"speed":"normal","theme":"green"})"},
      {"scanlines-off",
       R"({"flicker":true,"fontSize":"medium","glow":true,"highContrast":false,"scanlines":false,"speed":"normal","theme":"green"})"},
  };
  const auto found = variants.find(variant);
  if (found == variants.end()) return std::nullopt;
  return found->second;
}

// Every area of the screen the X server is told was drawn, in pixels, one
// entry per report; a report is one paint of the window, or a few at most
// when they come faster than the reports are read.
class DamageMeter {
 public:
  explicit DamageMeter(Display* display) : display_(display) {
    int error_base = 0;
    if (!XDamageQueryExtension(display, &event_base_, &error_base)) return;
    damage_ = XDamageCreate(display, DefaultRootWindow(display), XDamageReportNonEmpty);
    parts_ = XFixesCreateRegion(display, nullptr, 0);
  }
  DamageMeter(const DamageMeter&) = delete;
  DamageMeter& operator=(const DamageMeter&) = delete;
  ~DamageMeter() {
    if (damage_ == 0) return;
    XDamageDestroy(display_, damage_);
    XFixesDestroyRegion(display_, parts_);
  }

  bool works() const { return damage_ != 0; }

  Clock::time_point last_paint() const { return last_paint_; }

  // Collects the paints reported until then.
  std::vector<long> paints_until(Clock::time_point until) { return paints_until_quiet(until, 0ms, until); }

  // Collects the paints reported until `until`, and on while the screen has been painted in the
  // last `quiet` (text still typing on a slow machine), though never past `limit`.
  std::vector<long> paints_until_quiet(Clock::time_point until, std::chrono::milliseconds quiet,
                                       Clock::time_point limit) {
    std::vector<long> paints;
    while (true) {
      while (XPending(display_) > 0) {
        XEvent event;
        XNextEvent(display_, &event);
        if (event.type == event_base_ + XDamageNotify) {
          paints.push_back(take_area());
          last_paint_ = Clock::now();
        }
      }
      const auto now = Clock::now();
      if (now >= limit || (now >= until && now - last_paint_ >= quiet)) return paints;
      pollfd connection{ConnectionNumber(display_), POLLIN, 0};
      poll(&connection, 1, 20);
    }
  }

 private:
  long take_area() {
    XDamageSubtract(display_, damage_, None, parts_);
    int count = 0;
    XRectangle* rectangles = XFixesFetchRegion(display_, parts_, &count);
    long area = 0;
    for (int index = 0; index < count; ++index) {
      area += static_cast<long>(rectangles[index].width) * rectangles[index].height;
    }
    if (rectangles != nullptr) XFree(rectangles);
    return area;
  }

  Display* display_;
  int event_base_ = 0;
  Damage damage_ = 0;
  XserverRegion parts_ = 0;
  Clock::time_point last_paint_ = Clock::now();
};

std::optional<Window> find_window_named(Display* display, std::string_view title) {
  Window root = 0;
  Window parent = 0;
  Window* children = nullptr;
  unsigned int count = 0;
  if (!XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count)) return std::nullopt;
  std::optional<Window> found;
  for (unsigned int index = 0; index < count && !found; ++index) {
    char* name = nullptr;
    if (XFetchName(display, children[index], &name) && name != nullptr) {
      if (title == name) found = children[index];
      XFree(name);
    }
  }
  if (children != nullptr) XFree(children);
  return found;
}

void press_key(Display* display, const char* name) {
  const KeyCode code = XKeysymToKeycode(display, XStringToKeysym(name));
  XTestFakeKeyEvent(display, code, True, CurrentTime);
  XTestFakeKeyEvent(display, code, False, CurrentTime);
  XFlush(display);
}

struct KeyResult {
  const Step* step = nullptr;
  std::vector<long> paints;
};

struct PlayRun {
  double load_before = 0;
  double rest_cpu_percent = 0;
  double play_cpu_percent = 0;
  double play_seconds = 0;
  std::map<std::string, double> play_cpu_seconds;
  std::vector<KeyResult> keys;
};

double median_of(const std::vector<long>& values) {
  return spread(std::vector<double>(values.begin(), values.end())).median;
}

std::optional<PlayRun> play(Display* display, const std::string& program, std::optional<std::string_view> settings) {
  if (screen_shows_text(display)) {
    std::fprintf(stderr, "the screen already shows text; is another program open?\n");
    return std::nullopt;
  }
  DamageMeter meter(display);
  if (!meter.works()) {
    std::fprintf(stderr, "the X server has no DAMAGE extension\n");
    return std::nullopt;
  }
  const Launch launch({program}, settings);
  const auto painted = launch.wait_for_text(display);
  const auto window = painted ? find_window_named(display, "Talewright") : std::nullopt;
  if (!window) {
    std::fprintf(stderr, "%s showed no text, or no window named Talewright\n", program.c_str());
    return std::nullopt;
  }
  // Xvfb runs no window manager, so the keyboard is given to the window as one would; early,
  // so that the window's repaint for it falls before the measures.
  XSetInputFocus(display, *window, RevertToParent, CurrentTime);
  PlayRun run;
  run.load_before = load_average();
  meter.paints_until(*painted + rest_from);
  const CpuWatch resting{launch.pid()};
  meter.paints_until(Clock::now() + rest_for);
  run.rest_cpu_percent = resting.percent();

  const CpuWatch playing{launch.pid()};
  const auto play_start = Clock::now();
  for (const Step& step : play_script) {
    press_key(display, step.key);
    // A loaded machine types more slowly than the waits allow for; the next key waits for the
    // typing to end, or it would only finish the typing and the script would go astray.
    const auto pressed = Clock::now();
    run.keys.push_back({&step, meter.paints_until_quiet(pressed + step.wait, typing_done_after, pressed + 60s)});
  }
  run.play_cpu_percent = playing.percent();
  run.play_cpu_seconds = playing.seconds_by_process();
  run.play_seconds = std::chrono::duration<double>(Clock::now() - play_start).count();
  return run;
}

constexpr double window_pixels = 1280.0 * 800.0;

// A menu move's own repaint is the first paint after its key; the flicker's dips come on top,
// so each figure is a median.
double menu_move_share(const KeyResult& key) {
  return key.paints.empty() ? 0 : 100.0 * static_cast<double>(key.paints.front()) / window_pixels;
}

double typing_paint_share(const KeyResult& key) { return 100.0 * median_of(key.paints) / window_pixels; }

void print_run(int number, const PlayRun& run) {
  std::printf("run %d: CPU at rest on the menu %.1f%%, in play %.1f%% over %.0f s   load %.1f to %.1f\n", number,
              run.rest_cpu_percent, run.play_cpu_percent, run.play_seconds, run.load_before, load_average());
  std::size_t paints = 0;
  for (const KeyResult& key : run.keys) paints += key.paints.size();
  std::printf("  CPU in play by process:");
  double total = 0;
  for (const auto& [name, seconds] : run.play_cpu_seconds) {
    std::printf(" %s %.1f s", name.c_str(), seconds);
    total += seconds;
  }
  std::printf("; %zu paints, %.1f ms of CPU a paint\n", paints, 1000.0 * total / static_cast<double>(std::max<std::size_t>(paints, 1)));
  for (const KeyResult& key : run.keys) {
    long total = 0;
    for (const long paint : key.paints) total += paint;
    std::printf("  %-7s %-5s paints %4zu  first %5.1f%%  median %5.1f%%  total %6.1f windows\n", key.step->key,
                key.step->kind == KeyKind::menu_move ? "move" : "type", key.paints.size(), menu_move_share(key),
                typing_paint_share(key), static_cast<double>(total) / window_pixels);
  }
  std::fflush(stdout);
}

void report_play(const char* what, const char* unit, const std::vector<double>& values, int decimals = 1) {
  const Spread s = spread(values);
  std::printf("%-34s %7.*f %-2s (%.*f-%.*f)\n", what, decimals, s.median, unit, decimals, s.low, decimals, s.high);
}

int play_runs(Display* display, int runs, const std::string& program, std::string_view variant) {
  const auto settings = variant_settings(variant);
  if (!settings) {
    std::fprintf(stderr, "no variant %.*s\n", static_cast<int>(variant.size()), variant.data());
    return 2;
  }
  std::vector<double> rest;
  std::vector<double> cpu;
  std::vector<double> moves;
  std::vector<double> typing;
  std::vector<double> damaged_per_second;
  std::vector<double> cpu_per_paint;
  for (int number = 1; number <= runs; ++number) {
    const auto run = play(display, program, *settings);
    if (!run) return 1;
    print_run(number, *run);
    rest.push_back(run->rest_cpu_percent);
    cpu.push_back(run->play_cpu_percent);
    double damaged = 0;
    for (const KeyResult& key : run->keys) {
      (key.step->kind == KeyKind::menu_move ? moves : typing)
          .push_back(key.step->kind == KeyKind::menu_move ? menu_move_share(key) : typing_paint_share(key));
      for (const long paint : key.paints) damaged += static_cast<double>(paint);
    }
    damaged_per_second.push_back(damaged / window_pixels / run->play_seconds);
    std::size_t paints = 0;
    for (const KeyResult& key : run->keys) paints += key.paints.size();
    cpu_per_paint.push_back(run->play_cpu_percent * 10.0 * run->play_seconds /
                            static_cast<double>(std::max<std::size_t>(paints, 1)));
  }
  std::printf("\nmedian (min-max) over %d runs of %zu keys, settings %.*s\n", runs, play_script.size(),
              static_cast<int>(variant.size()), variant.data());
  report_play("CPU at rest on the menu", "%", rest);
  report_play("CPU in play", "%", cpu);
  report_play("CPU a paint in play", "ms", cpu_per_paint);
  report_play("windows repainted per second", "", damaged_per_second);
  report_play("a menu move repaints", "%", moves);
  report_play("a typing paint repaints (per key)", "%", typing);
  return 0;
}

// ---- typing and rest ----

// The settings a player who turned the flicker off has saved.
constexpr std::string_view flicker_off_settings =
    R"({"flicker":false,"fontSize":"medium","glow":true,"highContrast":false,"scanlines":true,"speed":"normal","theme":"green"})";

// What the bare host types at one letter a beat, for as long as the program's passage took to type.
constexpr auto typing_beat = 25ms;

struct TypingSample {
  double cpu_percent = 0;
  double seconds = 0;
  std::size_t paints = 0;
  double cpu_ms_a_paint = 0;
  // What the median paint covers, in hundredths of the window.
  double paint_share = 0;
};

// Starts a program, lets it come to rest, gives its window the keyboard and presses a key that sets
// off typing; measures the CPU of its process tree until the screen has been still for a second.
std::optional<TypingSample> measure_typing(Display* display, const Command& command,
                                           std::optional<std::string_view> settings, const char* title,
                                           const char* key) {
  if (screen_shows_text(display)) {
    std::fprintf(stderr, "the screen already shows text; is another program open?\n");
    return std::nullopt;
  }
  DamageMeter meter(display);
  const Launch launch(command, settings);
  const auto painted = launch.wait_for_text(display);
  const auto window = painted ? find_window_named(display, title) : std::nullopt;
  if (!window) {
    std::fprintf(stderr, "%s showed no text, or no window named %s\n", command[0].c_str(), title);
    return std::nullopt;
  }
  XSetInputFocus(display, *window, RevertToParent, CurrentTime);
  meter.paints_until(*painted + rest_from);
  const CpuWatch typing{launch.pid()};
  press_key(display, key);
  const auto pressed = Clock::now();
  const auto paints = meter.paints_until_quiet(pressed + 2s, typing_done_after, pressed + 120s);
  TypingSample sample;
  sample.cpu_percent = typing.percent();
  sample.seconds = std::chrono::duration<double>(meter.last_paint() - pressed).count();
  sample.paints = paints.size();
  const double span = std::chrono::duration<double>(Clock::now() - pressed).count();
  sample.cpu_ms_a_paint = sample.cpu_percent * 10.0 * span / static_cast<double>(std::max<std::size_t>(paints.size(), 1));
  sample.paint_share = 100.0 * median_of(paints) / window_pixels;
  return sample;
}

void print_typing(const char* who, const TypingSample& sample) {
  std::printf("%s %.1f%% over %.1f s, %zu paints of %.1f%%, %.1f ms a paint", who, sample.cpu_percent,
              sample.seconds, sample.paints, sample.paint_share, sample.cpu_ms_a_paint);
}

// The program types its new-game screen; the bare page types as many letters at the same beat.
int typing_runs(Display* display, int runs, const std::string& program, const std::string& bare,
                const std::string& fonts, std::string_view variant) {
  const auto settings = variant_settings(variant);
  if (!settings || variant == "typing-off") {
    std::fprintf(stderr, "no typing variant %.*s\n", static_cast<int>(variant.size()), variant.data());
    return 2;
  }
  std::vector<double> ours;
  std::vector<double> theirs;
  std::vector<double> ratios;
  std::vector<double> our_paint_ms;
  std::vector<double> their_paint_ms;
  long letters = 0;
  // One run of each first, unrecorded: it warms the file caches and times the program's passage.
  for (int run = -1; run < runs; ++run) {
    const bool program_first = run < 0 || run % 2 == 0;
    std::optional<TypingSample> a;
    std::optional<TypingSample> b;
    const auto program_turn = [&] {
      auto sample = measure_typing(display, {program}, *settings, "Talewright", "1");
      if (sample) letters = std::lround(sample->seconds / std::chrono::duration<double>(typing_beat).count());
      return sample;
    };
    const auto bare_turn = [&] {
      return measure_typing(display, {bare, "typing", fonts, std::to_string(letters)}, std::nullopt, "Bare host",
                            "space");
    };
    if (program_first) {
      a = program_turn();
      b = bare_turn();
    } else {
      b = bare_turn();
      a = program_turn();
    }
    if (!a || !b) return 1;
    if (run < 0) continue;
    ours.push_back(a->cpu_percent);
    theirs.push_back(b->cpu_percent);
    ratios.push_back(a->cpu_percent / std::max(b->cpu_percent, 1e-9));
    our_paint_ms.push_back(a->cpu_ms_a_paint);
    their_paint_ms.push_back(b->cpu_ms_a_paint);
    std::printf("run %d: ", run + 1);
    print_typing("program", *a);
    print_typing("   bare", *b);
    std::printf("   ratio %.2fx   load %.1f\n", ratios.back(), load_average());
    std::fflush(stdout);
  }
  std::printf("\nmedian (min-max) over %d runs of %ld letters, settings %.*s; ratio = program / bare, per pair\n",
              runs, letters, static_cast<int>(variant.size()), variant.data());
  report_play("CPU while typing, program", "%", ours);
  report_play("CPU while typing, bare page", "%", theirs);
  report_play("ratio", "x", ratios, 2);
  report_play("CPU a paint, program", "ms", our_paint_ms);
  report_play("CPU a paint, bare page", "ms", their_paint_ms);
  return 0;
}

struct RestSubject {
  const char* name;
  Command command;
  std::optional<std::string_view> settings;
};

std::optional<double> rest_cpu(Display* display, const RestSubject& subject) {
  if (screen_shows_text(display)) {
    std::fprintf(stderr, "the screen already shows text; is another program open?\n");
    return std::nullopt;
  }
  const Launch launch(subject.command, subject.settings);
  const auto painted = launch.wait_for_text(display);
  if (!painted) {
    std::fprintf(stderr, "%s showed no text\n", subject.name);
    return std::nullopt;
  }
  std::this_thread::sleep_until(*painted + rest_from);
  return tree_cpu_percent(launch.pid(), long_rest_for);
}

// At rest: the program with its flicker and without, against a bare static page and a bare page that
// dims as the program's screen flickers.
int rest_runs(Display* display, int runs, const std::string& program, const std::string& bare,
              const std::string& fonts) {
  const std::vector<RestSubject> subjects = {
      {"program, flicker on", {program}, std::nullopt},
      {"program, flicker off", {program}, flicker_off_settings},
      {"bare static page", {bare, "static", fonts}, std::nullopt},
      {"bare dimming page", {bare, "dimming", fonts}, std::nullopt},
  };
  std::vector<std::vector<double>> cpu(subjects.size());
  std::vector<double> flicker_ratios;
  std::vector<double> still_ratios;
  for (int run = -1; run < runs; ++run) {
    // Each run starts one further along the list, so that none is always first or last.
    std::vector<double> sample(subjects.size());
    for (std::size_t turn = 0; turn < subjects.size(); ++turn) {
      const std::size_t index = (turn + static_cast<std::size_t>(run + 1)) % subjects.size();
      const auto percent = rest_cpu(display, subjects[index]);
      if (!percent) return 1;
      sample[index] = *percent;
    }
    if (run < 0) continue;
    std::printf("run %d:", run + 1);
    for (std::size_t index = 0; index < subjects.size(); ++index) {
      cpu[index].push_back(sample[index]);
      std::printf("  %s %.2f%%", subjects[index].name, sample[index]);
    }
    flicker_ratios.push_back(sample[0] / std::max(sample[3], 1e-9));
    still_ratios.push_back(sample[1] / std::max(sample[2], 1e-9));
    std::printf("   load %.1f\n", load_average());
    std::fflush(stdout);
  }
  std::printf("\nmedian (min-max) over %d runs, CPU at rest over %lld s\n", runs,
              static_cast<long long>(std::chrono::duration_cast<std::chrono::seconds>(long_rest_for).count()));
  for (std::size_t index = 0; index < subjects.size(); ++index) report_play(subjects[index].name, "%", cpu[index], 2);
  report_play("flicker on / bare dimming page", "x", flicker_ratios, 2);
  report_play("flicker off / bare static page", "x", still_ratios, 2);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string_view> arguments(argv + 1, argv + argc);
  const std::string_view mode = arguments.empty() ? "" : arguments[0];
  const bool against_bare = (arguments.size() == 5 && (mode == "compare" || mode == "rest")) ||
                            ((arguments.size() == 5 || arguments.size() == 6) && mode == "typing");
  const bool playing = (arguments.size() == 3 || arguments.size() == 4) && mode == "play";
  if (!against_bare && !playing) {
    std::fprintf(stderr,
                 "usage: %s compare|rest <runs> <program> <bare host> <font folder>\n"
                 "       %s typing <runs> <program> <bare host> <font folder> [default|flicker-off|effects-off|glow-off|scanlines-off]\n"
                 "       %s play <runs> <program> [default|typing-off|flicker-off|effects-off|glow-off|scanlines-off]\n",
                 argv[0], argv[0], argv[0]);
    return 2;
  }
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) {
    std::fprintf(stderr, "no display; run it through bench/desktop-bench\n");
    return 2;
  }
  const int runs = std::atoi(argv[2]);
  const std::string program = argv[3];
  int status = 0;
  if (playing) {
    status = play_runs(display, runs, program, arguments.size() == 4 ? arguments[3] : "default");
  } else if (mode == "compare") {
    status = compare(display, runs, {program}, {argv[4], "static", argv[5]});
  } else if (mode == "typing") {
    status = typing_runs(display, runs, program, argv[4], argv[5], arguments.size() == 6 ? arguments[5] : "default");
  } else {
    status = rest_runs(display, runs, program, argv[4], argv[5]);
  }
  XCloseDisplay(display);
  return status;
}
