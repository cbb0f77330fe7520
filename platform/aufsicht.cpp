#include "platform/aufsicht.h"

#include <signal.h>
#include <sys/mman.h>
#include <ucontext.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <exception>
#include <ios>
#include <new>

#include "platform/laufzeit.h"
#include "platform/plattform.h"

namespace plattform {
namespace {

// The program being run. A fault signal, the memory manager's new handler
// and std::terminate know no context: this one process-wide pointer, set by
// MitLaufzeit for its duration, is how they reach the running program.
Plattform* laufend = nullptr;

constexpr std::array<int, 3> FEHLER_SIGNALE = {SIGFPE, SIGSEGV, SIGBUS};
// The handler also runs when the stack overflowed; the backends keep whole
// pictures (224 KiB each) on the stack while they write the last screen.
constexpr std::size_t SIGNALSTAPEL = std::size_t{4} * 1024 * 1024;

struct Ende {
  int code;
  std::optional<Fehlerstelle> stelle;
  Halten halten;
};

// The end as the exception in flight describes it.
Ende EndeDerAusnahme() {
  try {
    throw;
  } catch (const ProgrammEnde& e) {
    return {e.code, std::nullopt, e.halten};
  } catch (const Laufzeitfehler& f) {
    return {f.nummer, f.stelle, Halten::BisTaste};
  } catch (const std::bad_alloc&) {
    return {FEHLER_SPEICHER, Fehlerstelle{}, Halten::BisTaste};
  } catch (const std::ios_base::failure&) {
    return {FEHLER_LESEN, Fehlerstelle{}, Halten::BisTaste};
  } catch (...) {
    return {FEHLER_AUSNAHME, Fehlerstelle{}, Halten::BisTaste};
  }
}

// Runs the chain of exit procedures for the end `ende`. A run-time error no
// procedure took care of is reported on stderr.
void ExitKette(Plattform& p, const Ende& ende) {
  Laufzeit& l = p.laufzeit;
  l.ExitCode = ende.code;
  l.ErrorAddr = ende.stelle;
  while (l.ExitProc) {
    const std::function<void()> prozedur = std::move(l.ExitProc);
    l.ExitProc = nullptr;
    try {
      prozedur();
    } catch (...) {  // an exit procedure cannot stop the end
    }
  }
  if (l.ErrorAddr)
    std::fprintf(stderr, "Laufzeitfehler %d bei %04X:%04X.\n", l.ExitCode, l.ErrorAddr->segment, l.ErrorAddr->offset);
}

// The end when no stack can be unwound (a signal, std::terminate): the exit
// procedures, the backend's last picture, and out.
[[noreturn]] void SofortBeenden(const Ende& ende) {
  Plattform& p = *laufend;
  ExitKette(p, ende);
  try {
    p.NoSound();
    p.Geraet().Ende(p, p.laufzeit.ExitCode, ende.halten);
  } catch (...) {
  }
  std::fflush(nullptr);
  _exit(p.laufzeit.ExitCode);
}

int SignalFehler(int signal, int art) {
  if (signal != SIGFPE) return FEHLER_ZUGRIFF;
  switch (art) {
    case FPE_INTDIV:
    case FPE_FLTDIV:
      return FEHLER_DIVISION;
    case FPE_FLTOVF:
      return FEHLER_UEBERLAUF;
    default:
      return FEHLER_GLEITKOMMA;
  }
}

// The handler of the fault signals. They are synchronous: raised by an
// instruction of the program's own thread, which stops there, so the handler
// runs in place of the code that faulted and the program's state is only
// ever touched by one thread (the window's sound thread reads one atomic
// number). That is why it may end as an ordinary end does (the exit
// procedures draw the error screen, the backend shows it, fflush, _exit)
// although those calls are not async-signal-safe. SDL's own locks are
// recursive, so a fault inside SDL does not block the handler's calls to it.
// What stays is a fault inside malloc, stdio or Xlib while they hold a lock:
// the handler may then hang instead of showing the screen. A second fault in
// the handler meets SA_RESETHAND's default action and ends the process.
void Signal(int signal, siginfo_t* info, void* kontext) {
  const void* adresse = info->si_addr;
#if defined(__x86_64__)
  // The register holds the faulting instruction's address as an integer.
  adresse =  // NOLINTNEXTLINE(performance-no-int-to-ptr)
      reinterpret_cast<const void*>(static_cast<const ucontext_t*>(kontext)->uc_mcontext.gregs[REG_RIP]);
#else
  (void)kontext;
#endif
  SofortBeenden({SignalFehler(signal, info->si_code), StelleVon(adresse), Halten::BisTaste});
}

void Speichermangel() {
  Laufzeit& l = laufend->laufzeit;
  if (l.HeapError && !l.heap_error_laeuft) {
    l.heap_error_laeuft = true;
    l.HeapError();
  }
  throw std::bad_alloc();
}

void Abbruch() {
  if (!std::current_exception()) SofortBeenden({FEHLER_AUSNAHME, Fehlerstelle{}, Halten::BisTaste});
  SofortBeenden(EndeDerAusnahme());
}

// The signal stack: reserved address space, which costs memory only for the
// pages the handler touches (zero-filling it touched all 1024 at every start).
class Signalstapel {
 public:
  Signalstapel()
      : anfang_(
            mmap(nullptr, SIGNALSTAPEL, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0)) {}
  ~Signalstapel() {
    if (da()) munmap(anfang_, SIGNALSTAPEL);
  }
  Signalstapel(const Signalstapel&) = delete;
  Signalstapel& operator=(const Signalstapel&) = delete;
  bool da() const { return anfang_ != MAP_FAILED; }
  void* anfang() const { return anfang_; }

 private:
  void* anfang_;
};

// Installs the hooks for the time of one run and puts the previous ones back.
class Aufsicht {
 public:
  explicit Aufsicht(Plattform& p) : vorher_(laufend) {
    laufend = &p;
    stack_t neu{};
    neu.ss_sp = stapel_.anfang();
    neu.ss_size = SIGNALSTAPEL;
    if (!stapel_.da()) neu.ss_flags = SS_DISABLE;  // without it a stack overflow ends without the screen
    sigaltstack(&neu, &alter_stapel_);
    struct sigaction aktion {};
    aktion.sa_sigaction = &Signal;
    aktion.sa_flags = static_cast<int>(SA_SIGINFO | SA_ONSTACK | SA_RESETHAND);  // SA_RESETHAND is the sign bit
    sigemptyset(&aktion.sa_mask);
    for (std::size_t i = 0; i < FEHLER_SIGNALE.size(); ++i) sigaction(FEHLER_SIGNALE[i], &aktion, &alte_[i]);
    new_handler_ = std::set_new_handler(&Speichermangel);
    terminate_ = std::set_terminate(&Abbruch);
  }
  ~Aufsicht() {
    std::set_terminate(terminate_);
    std::set_new_handler(new_handler_);
    for (std::size_t i = 0; i < FEHLER_SIGNALE.size(); ++i) sigaction(FEHLER_SIGNALE[i], &alte_[i], nullptr);
    sigaltstack(&alter_stapel_, nullptr);
    laufend = vorher_;
  }
  Aufsicht(const Aufsicht&) = delete;
  Aufsicht& operator=(const Aufsicht&) = delete;

 private:
  Plattform* vorher_;
  Signalstapel stapel_;
  stack_t alter_stapel_{};
  std::array<struct sigaction, FEHLER_SIGNALE.size()> alte_{};
  std::new_handler new_handler_ = nullptr;
  std::terminate_handler terminate_ = nullptr;
};

}  // namespace

void MitLaufzeit(Plattform& p, const std::function<void()>& rumpf) {
  Ende ende{0, std::nullopt, Halten::Nein};
  {
    Aufsicht aufsicht(p);
    try {
      rumpf();
    } catch (...) {
      ende = EndeDerAusnahme();
    }
    ExitKette(p, ende);
  }
  throw ProgrammEnde{p.laufzeit.ExitCode, ende.halten};
}

}  // namespace plattform
