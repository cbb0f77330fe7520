// nb4 in its window waiting at the input dialog should sleep: the processor
// time it uses while it waits, as a share of one core (counter "cpu_anteil",
// under 0.02). The window runs on SDL's dummy video driver, so no display is needed.
#include <benchmark/benchmark.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

namespace {

// User and system time of process `kind` in clock ticks, from /proc.
long Prozessorzeit(pid_t kind) {
  std::ifstream stat("/proc/" + std::to_string(kind) + "/stat");
  std::string feld;
  long utime = 0, stime = 0;
  for (int i = 1; i <= 15 && stat >> feld; ++i) {
    if (i == 14) utime = std::stol(feld);
    if (i == 15) stime = std::stol(feld);
  }
  return utime + stime;
}

void WartenAmEingabedialog(benchmark::State& state) {
  namespace fs = std::filesystem;
  const fs::path ordner = fs::temp_directory_path() / ("nb_leerlauf_" + std::to_string(getpid()));
  fs::create_directories(ordner);
  fs::copy_file(fs::path(NB_DATEN) / "STERNE.DAT", ordner / "STERNE.DAT", fs::copy_options::overwrite_existing);
  // NB4.INI as setup writes it with every proposal.
  const std::string setup = std::string(SETUP_PROGRAMM) + " --ohne-fenster --tasten '" +
                            "{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}3FJ' >/dev/null 2>&1";
  if (std::system(("cd '" + ordner.string() + "' && " + setup).c_str()) != 0) state.SkipWithError("setup");
  for (auto _ : state) {
    const pid_t kind = fork();
    if (kind == 0) {
      if (chdir(ordner.c_str()) != 0) _exit(120);
      setenv("SDL_VIDEODRIVER", "dummy", 1);
      setenv("SDL_AUDIODRIVER", "dummy", 1);
      execl(NB4_PROGRAMM, NB4_PROGRAMM, nullptr);
      _exit(121);
    }
    std::this_thread::sleep_for(std::chrono::seconds(2));  // the title screen, then the dialog
    const long vorher = Prozessorzeit(kind);
    std::this_thread::sleep_for(std::chrono::seconds(3));
    const long nachher = Prozessorzeit(kind);
    kill(kind, SIGTERM);
    waitpid(kind, nullptr, 0);
    state.counters["cpu_anteil"] =
        static_cast<double>(nachher - vorher) / static_cast<double>(sysconf(_SC_CLK_TCK)) / 3.0;
  }
  fs::remove_all(ordner);
}
BENCHMARK(WartenAmEingabedialog)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
