// What the benchmarks share: the thread's CPU time, the process's resident size, a quantity measured
// over several runs and summed up as its minimum, median and maximum, and the program run again in a
// fresh process (a helper mode chosen by its arguments) whose one line of output is read back; the
// benchmarks' files in a folder of their own, and a file's pages dropped for a cold read.
//
// Timing rule of every comparison: both sides run in one process, interleaved in slices, each slice
// timed on the CPU time of the calling thread (a time slice given to another process of a busy
// machine then lands on neither side), or of the whole process where a side works on threads of its
// own, the whole repeated in three runs; a warm comparison keeps the memory the process frees
// (GarderLaMemoire). Header-only: each benchmark program is one source file.
#pragma once

#include <fcntl.h>
#include <malloc.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

namespace bench {

// The seconds of a clock of the system.
inline double SecondesHorloge(clockid_t AHorloge) {
  timespec t{};
  clock_gettime(AHorloge, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// The CPU time of the calling thread, in seconds (user and system: page faults count).
inline double TempsProcesseur() { return SecondesHorloge(CLOCK_THREAD_CPUTIME_ID); }

// The CPU time of every thread of the process, in seconds: for a side whose work spans threads of its
// own (a server writing its connections from a thread of its listener), run while no other thread of
// the process works.
inline double TempsProcesseurDuProcessus() { return SecondesHorloge(CLOCK_PROCESS_CPUTIME_ID); }

// Wall-clock seconds from an arbitrary origin.
inline double TempsMur() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// The resident size of the process in bytes (0 when it cannot be read).
inline int64_t OctetsResidents() {
  long pages = 0, residentes = 0;
  FILE* f = std::fopen("/proc/self/statm", "r");
  if (!f) return 0;
  const int lus = std::fscanf(f, "%ld %ld", &pages, &residentes);
  std::fclose(f);
  return lus == 2 ? static_cast<int64_t>(residentes) * sysconf(_SC_PAGESIZE) : 0;
}

// Keeps the memory the process frees for its next allocations (no trimming, no separate mapping of
// large blocks): in a warm process every side then reuses pages it already touched, as a server that
// has run for a while does, instead of paying the system for fresh ones. On this kind of machine a
// fresh page costs microseconds, enough to decide a comparison by who freed memory last.
inline void GarderLaMemoire() {
  mallopt(M_MMAP_MAX, 0);  // large blocks from the heap too (a threshold above 32 MiB is refused)
  mallopt(M_TRIM_THRESHOLD, 1 << 30);
  mallopt(M_TOP_PAD, 64 << 20);
}

// One quantity over the runs.
// Counts and a checksum of what look-ups answered: both sides of a comparison must find the same.
struct Total {
  uint64_t Nombre = 0, Somme = 0;
  void Ajouter(uint32_t AValeur) {
    ++Nombre;
    Somme = Somme * 31 + AValeur;
  }
  bool operator==(const Total&) const = default;
};

// Stops the benchmark when the two sides of comparison ANom answered differently.
inline void Comparer(const char* ANom, const Total& ANous, const Total& ASqlite) {
  if (!(ANous == ASqlite)) throw std::runtime_error(std::string(ANom) + ": the two sides answered differently");
}

// A fixed pseudo-random sequence (the same rows on both sides and in every run).
struct Alea {
  uint64_t Etat = 0x9E3779B97F4A7C15ull;
  uint32_t Suivant(uint32_t ABorne) {
    Etat ^= Etat << 13;
    Etat ^= Etat >> 7;
    Etat ^= Etat << 17;
    return static_cast<uint32_t>(Etat % ABorne);
  }
};

struct Serie {
  std::vector<double> Valeurs;
  void Ajouter(double AValeur) { Valeurs.push_back(AValeur); }
  double Rang(size_t AIndice) const {
    std::vector<double> v = Valeurs;
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[std::min(AIndice, v.size() - 1)];
  }
  double Min() const { return Rang(0); }
  double Mediane() const { return Rang(Valeurs.size() / 2); }
  double Max() const { return Rang(Valeurs.size() - 1); }
};

// "min / median / max" of the series, each value scaled and written with the format (one number).
inline std::string Texte(const Serie& ASerie, double AEchelle = 1, const char* AFormat = "%.3f") {
  auto nombre = [&](double v) {
    char t[64];
    std::snprintf(t, sizeof t, AFormat, v * AEchelle);
    return std::string(t);
  };
  return nombre(ASerie.Min()) + " / " + nombre(ASerie.Mediane()) + " / " + nombre(ASerie.Max());
}

// One line of the summary table: the name, then min / median / max, then a note.
inline void Ligne(const char* ANom, const Serie& ASerie, double AEchelle, const char* AUnite,
                  const std::string& ANote = {}, const char* AFormat = "%.3f") {
  std::printf("  %-44s %-32s %-4s %s\n", ANom, Texte(ASerie, AEchelle, AFormat).c_str(), AUnite, ANote.c_str());
}

// How a goal's limit is written beside figures of another scale than the series': a series of seconds
// printed in milliseconds gives {1e3, "ms"}.
struct Unite {
  double Echelle = 1;
  const char* Nom = "";
};

// "<= 3" or ">= 100 ms": the limit, in the series' own unit, written as the line's figures are.
inline std::string Borne(double ALimite, bool AAuPlus, Unite AUnite) {
  char t[48];
  std::snprintf(t, sizeof t, "%s %g%s%s", AAuPlus ? "<=" : ">=", ALimite * AUnite.Echelle, *AUnite.Nom ? " " : "",
                AUnite.Nom);
  return t;
}

// A goal against the worst and the median run.
inline std::string Objectif(const Serie& ASerie, double ALimite, bool AAuPlus = true, Unite AUnite = {}) {
  auto tient = [&](double v) { return AAuPlus ? v <= ALimite : v >= ALimite; };
  return "goal " + Borne(ALimite, AAuPlus, AUnite) +
         (tient(ASerie.Max()) && tient(ASerie.Min()) ? ": met in every run"
          : tient(ASerie.Mediane())                  ? ": met on the median"
                                                     : ": NOT met");
}

// An aimed figure (at most ALimite), judged as a goal is.
inline std::string Vise(const Serie& ASerie, double ALimite, Unite AUnite = {}) {
  return Objectif(ASerie, ALimite, true, AUnite).replace(0, 4, "aimed");
}

// A goal each of several subjects must meet (the example schools, each judged on its median run): the
// series holds one figure a subject, and the line that prints it gives their minimum / median / maximum.
inline std::string ObjectifChacun(const Serie& AParSujet, double ALimite, bool AAuPlus = true,
                                  const char* ASujet = "school") {
  size_t manques = 0;
  for (double v : AParSujet.Valeurs) manques += AAuPlus ? !(v <= ALimite) : !(v >= ALimite);
  const std::string borne = "goal " + Borne(ALimite, AAuPlus, {});
  if (manques == 0) return borne + ": met by every " + ASujet;
  return borne + ": NOT met by " + std::to_string(manques) + " of " + std::to_string(AParSujet.Valeurs.size()) + " " +
         ASujet + "s";
}

// The two sides of a comparison, then the ratio of each run (the other side's time over ours, the line
// named "<AAutre> / ours") against a goal of at least AObjectif.
inline void RapportContre(const char* AAutre, const char* ANous, const char* ANomAutre, const Serie& ASerieNous,
                          const Serie& ASerieAutre, double AObjectif) {
  Ligne(ANous, ASerieNous, 1, "s");
  Ligne(ANomAutre, ASerieAutre, 1, "s");
  Serie rapports;
  for (size_t i = 0; i < ASerieNous.Valeurs.size(); ++i)
    rapports.Ajouter(ASerieAutre.Valeurs[i] / ASerieNous.Valeurs[i]);
  Ligne(("  " + std::string(AAutre) + " / ours").c_str(), rapports, 1, "x", Objectif(rapports, AObjectif, false),
        "%.2f");
}

// The two sides of a comparison with SQLite, then the ratio of each run (SQLite's time over ours) against
// a goal of at least AObjectif.
inline void RapportContreSqlite(const char* ANous, const char* ASqlite, const Serie& ASerieNous,
                                const Serie& ASerieSqlite, double AObjectif = 5) {
  RapportContre("SQLite", ANous, ASqlite, ASerieNous, ASerieSqlite, AObjectif);
}

// Runs this program again in a fresh process (fork, then exec of /proc/self/exe) with the arguments
// and answers what it wrote on its standard output; std::runtime_error when it fails.
inline std::string ExecuterAide(const std::vector<std::string>& AArguments) {
  int tube[2];
  if (pipe(tube) != 0) throw std::runtime_error("pipe");
  const pid_t fils = fork();
  if (fils < 0) throw std::runtime_error("fork");
  if (fils == 0) {
    dup2(tube[1], STDOUT_FILENO);
    close(tube[0]);
    close(tube[1]);
    std::vector<char*> arguments;
    static char programme[] = "bench";
    arguments.push_back(programme);
    for (const std::string& a : AArguments) arguments.push_back(const_cast<char*>(a.c_str()));
    arguments.push_back(nullptr);
    execv("/proc/self/exe", arguments.data());
    _exit(127);
  }
  close(tube[1]);
  std::string sortie;
  char tampon[4096];
  for (ssize_t n; (n = read(tube[0], tampon, sizeof tampon)) > 0;) sortie.append(tampon, static_cast<size_t>(n));
  close(tube[0]);
  int etat = 0;
  waitpid(fils, &etat, 0);
  if (!WIFEXITED(etat) || WEXITSTATUS(etat) != 0) throw std::runtime_error("helper process failed: " + sortie);
  return sortie;
}

// A new folder named APrefixe followed by six random characters, under $NV_BENCH_DOSSIER or else the
// temporary folder; std::runtime_error when it cannot be made.
inline std::string DossierTemporaire(const char* APrefixe) {
  const char* racine = std::getenv("NV_BENCH_DOSSIER");
  std::string modele = (std::filesystem::path(racine ? racine : std::filesystem::temp_directory_path().string()) /
                        (std::string(APrefixe) + "XXXXXX"))
                           .string();
  if (!::mkdtemp(modele.data())) throw std::runtime_error("dossier temporaire impossible");
  return modele;
}

// A temporary folder of DossierTemporaire, removed with what it holds when it goes.
struct TDossierTemporaire {
  explicit TDossierTemporaire(const char* APrefixe) : Chemin(DossierTemporaire(APrefixe)) {}
  ~TDossierTemporaire() {
    std::error_code ec;
    std::filesystem::remove_all(Chemin, ec);
  }
  TDossierTemporaire(const TDossierTemporaire&) = delete;
  TDossierTemporaire& operator=(const TDossierTemporaire&) = delete;
  std::string Chemin;
};

// Drops the file's pages from the page cache (a cold read goes to the disk again).
inline void OublierPages(const std::string& ANom) {
  const int fd = ::open(ANom.c_str(), O_RDONLY);
  if (fd < 0) return;
  ::fdatasync(fd);
  ::posix_fadvise(fd, 0, 0, POSIX_FADV_DONTNEED);
  ::close(fd);
}

}  // namespace bench
