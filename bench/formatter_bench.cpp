// Speed of the binary formatter on fixed-size values: writing and reading 1,000,000 records of mixed
// simple fields through a TBinaryFormatter, into and out of a memory stream, against a plain memcpy of
// the same bytes field by field. Every side moves the same 24 bytes per record between the same records
// and a destination allocated once. The formatter is reached three ways:
// - "interface": one virtual call per field through IBinaryFormatter (what serialised objects do);
// - "inline": one Ecrire/Lire per field on the formatter held by its class (non-virtual, inline);
// - "record": one EcrireValeurs/LireValeurs per record (one bounds check for the six fields).
// BM_RapportAuMemcpy times every side in each iteration on the thread's CPU time and reports the
// ratios "interface/memcpy", "inline/memcpy" and "record/memcpy" (goal: at most 4 for fixed-size
// values), with the time of one round of each side ("*_ms").
#include <benchmark/benchmark.h>

#include <time.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "core/binary_formatter.h"

namespace {

using namespace nv;

constexpr int NbRecords = 1'000'000;

struct TypeRecordBench {
  int32_t Entier;
  uint16_t Mot;
  double Reel;
  int64_t Grand;
  bool Drapeau;
  uint8_t Octet;
};
// Bytes of one record on the stream: 4 + 2 + 8 + 8 + 1 + 1.
constexpr size_t TailleRecord = 24;

std::vector<TypeRecordBench> Records() {
  std::vector<TypeRecordBench> r(NbRecords);
  for (int i = 0; i < NbRecords; ++i)
    r[static_cast<size_t>(i)] = {
        i, static_cast<uint16_t>(i), i * 0.5, int64_t{i} << 20, (i & 1) != 0, static_cast<uint8_t>(i)};
  return r;
}

void EcrireFormatter(IBinaryFormatter& f, const std::vector<TypeRecordBench>& records) {
  for (const TypeRecordBench& r : records) {
    f.WriteLongInt(r.Entier);
    f.WriteWord(r.Mot);
    f.WriteDouble(r.Reel);
    f.WriteInt64(r.Grand);
    f.WriteBool(r.Drapeau);
    f.WriteByte(r.Octet);
  }
}

void LireFormatter(IBinaryFormatter& f, std::vector<TypeRecordBench>& records) {
  for (TypeRecordBench& r : records) {
    f.ReadLongInt(r.Entier);
    f.ReadWord(r.Mot);
    f.ReadDouble(r.Reel);
    f.ReadInt64(r.Grand);
    f.ReadBool(r.Drapeau);
    f.ReadByte(r.Octet);
  }
}

// The formatter held by its class: the inline forms, one call per field or one per record.
void EcrireInline(TBinaryFormatter& f, const std::vector<TypeRecordBench>& records) {
  for (const TypeRecordBench& r : records) {
    f.Ecrire(r.Entier);
    f.Ecrire(r.Mot);
    f.Ecrire(r.Reel);
    f.Ecrire(r.Grand);
    f.Ecrire(r.Drapeau);
    f.Ecrire(r.Octet);
  }
}

void LireInline(TBinaryFormatter& f, std::vector<TypeRecordBench>& records) {
  for (TypeRecordBench& r : records) {
    f.Lire(r.Entier);
    f.Lire(r.Mot);
    f.Lire(r.Reel);
    f.Lire(r.Grand);
    f.Lire(r.Drapeau);
    f.Lire(r.Octet);
  }
}

void EcrireRecords(TBinaryFormatter& f, const std::vector<TypeRecordBench>& records) {
  for (const TypeRecordBench& r : records) f.EcrireValeurs(r.Entier, r.Mot, r.Reel, r.Grand, r.Drapeau, r.Octet);
}

void LireRecords(TBinaryFormatter& f, std::vector<TypeRecordBench>& records) {
  for (TypeRecordBench& r : records) f.LireValeurs(r.Entier, r.Mot, r.Reel, r.Grand, r.Drapeau, r.Octet);
}

template <class T>
uint8_t* Copier(uint8_t* p, const T& v) {
  std::memcpy(p, &v, sizeof(T));
  return p + sizeof(T);
}
template <class T>
const uint8_t* Extraire(const uint8_t* p, T& v) {
  std::memcpy(&v, p, sizeof(T));
  return p + sizeof(T);
}

void EcrireMemcpy(uint8_t* p, const std::vector<TypeRecordBench>& records) {
  for (const TypeRecordBench& r : records) {
    p = Copier(p, r.Entier);
    p = Copier(p, r.Mot);
    p = Copier(p, r.Reel);
    p = Copier(p, r.Grand);
    p = Copier(p, static_cast<uint8_t>(r.Drapeau));
    p = Copier(p, r.Octet);
  }
}

void LireMemcpy(const uint8_t* p, std::vector<TypeRecordBench>& records) {
  for (TypeRecordBench& r : records) {
    uint8_t drapeau = 0;
    p = Extraire(p, r.Entier);
    p = Extraire(p, r.Mot);
    p = Extraire(p, r.Reel);
    p = Extraire(p, r.Grand);
    p = Extraire(p, drapeau);
    r.Drapeau = drapeau != 0;
    p = Extraire(p, r.Octet);
  }
}

bool MemesRecords(const std::vector<TypeRecordBench>& a, const std::vector<TypeRecordBench>& b) {
  for (size_t i = 0; i < a.size(); ++i)
    if (a[i].Entier != b[i].Entier || a[i].Mot != b[i].Mot || a[i].Reel != b[i].Reel || a[i].Grand != b[i].Grand ||
        a[i].Drapeau != b[i].Drapeau || a[i].Octet != b[i].Octet)
      return false;
  return a.size() == b.size();
}

enum class Voie { Interface, Inline, Record };

// The formatter writes into a stream whose buffer is kept from one round to the next, as the memcpy
// side writes into a buffer allocated once. One warm-up round of each side, outside the timings,
// touches every page of both destinations and checks that every side gives back the records and the
// same bytes: the timed rounds then compare the transfers alone.
struct Banc {
  std::vector<TypeRecordBench> Source = Records();
  std::vector<TypeRecordBench> Cible = std::vector<TypeRecordBench>(NbRecords);
  TMemoryStream Flux;
  TBinaryFormatter* Concret = Creer<TBinaryFormatter>(nullptr, true, &Flux, false);
  IPtr<IBinaryFormatter> Formatter{Concret};  // keeps Concret alive
  std::vector<uint8_t> Tampon = std::vector<uint8_t>(TailleRecord * NbRecords);

  // An empty text when the warm-up rounds went right, else what went wrong.
  std::string Preparer() {
    AllerRetourMemcpy();
    if (!MemesRecords(Source, Cible)) return "memcpy did not give the records back";
    for (Voie v : {Voie::Interface, Voie::Inline, Voie::Record}) {
      Cible.assign(Cible.size(), TypeRecordBench{});
      AllerRetourFormatter(v);
      if (!MemesRecords(Source, Cible)) return "the formatter did not give the records back";
      if (Flux.Contenu() != std::string_view(reinterpret_cast<const char*>(Tampon.data()), Tampon.size()))
        return "the formatter and memcpy wrote different bytes";
    }
    return {};
  }

  void AllerRetourFormatter(Voie AVoie) {
    Flux.Seek(0, soBeginning);
    switch (AVoie) {
      case Voie::Interface: EcrireFormatter(*Formatter, Source); break;
      case Voie::Inline: EcrireInline(*Concret, Source); break;
      case Voie::Record: EcrireRecords(*Concret, Source); break;
    }
    Flux.Seek(0, soBeginning);
    switch (AVoie) {
      case Voie::Interface: LireFormatter(*Formatter, Cible); break;
      case Voie::Inline: LireInline(*Concret, Cible); break;
      case Voie::Record: LireRecords(*Concret, Cible); break;
    }
  }
  void AllerRetourMemcpy() {
    EcrireMemcpy(Tampon.data(), Source);
    LireMemcpy(Tampon.data(), Cible);
  }
};

void BM_FormatterEcritureLecture(benchmark::State& state) {
  const auto voie = static_cast<Voie>(state.range(0));
  Banc banc;
  if (std::string erreur = banc.Preparer(); !erreur.empty()) state.SkipWithError(erreur.c_str());
  for (auto _ : state) {
    banc.AllerRetourFormatter(voie);
    benchmark::DoNotOptimize(banc.Cible.data());
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(state.iterations() * int64_t{2} * TailleRecord * NbRecords);
}
BENCHMARK(BM_FormatterEcritureLecture)
    ->ArgName("interface0_inline1_record2")
    ->Arg(static_cast<int>(Voie::Interface))
    ->Arg(static_cast<int>(Voie::Inline))
    ->Arg(static_cast<int>(Voie::Record))
    ->Unit(benchmark::kMillisecond);

void BM_MemcpyEcritureLecture(benchmark::State& state) {
  Banc banc;
  if (std::string erreur = banc.Preparer(); !erreur.empty()) state.SkipWithError(erreur.c_str());
  for (auto _ : state) {
    banc.AllerRetourMemcpy();
    benchmark::DoNotOptimize(banc.Cible.data());
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(state.iterations() * int64_t{2} * TailleRecord * NbRecords);
}
BENCHMARK(BM_MemcpyEcritureLecture)->Unit(benchmark::kMillisecond);

// The CPU time of this thread, in seconds: on a busy machine a time slice given to another process
// would otherwise land on whichever side happened to be running, and a 3 ms memcpy round is shorter
// than one slice.
double TempsProcesseur() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// Every side in each iteration, timed apart on the thread's CPU time: the ratios of their times.
void BM_RapportAuMemcpy(benchmark::State& state) {
  Banc banc;
  if (std::string erreur = banc.Preparer(); !erreur.empty()) state.SkipWithError(erreur.c_str());
  constexpr Voie voies[] = {Voie::Interface, Voie::Inline, Voie::Record};
  double formatter[3] = {}, memcpy = 0;
  for (auto _ : state) {
    for (int i = 0; i < 3; ++i) {
      const double t0 = TempsProcesseur();
      banc.AllerRetourFormatter(voies[i]);
      benchmark::DoNotOptimize(banc.Cible.data());
      benchmark::ClobberMemory();
      formatter[i] += TempsProcesseur() - t0;
    }
    const double t0 = TempsProcesseur();
    banc.AllerRetourMemcpy();
    benchmark::DoNotOptimize(banc.Cible.data());
    benchmark::ClobberMemory();
    memcpy += TempsProcesseur() - t0;
  }
  const double rounds = static_cast<double>(std::max<int64_t>(1, state.iterations()));
  const char* rapports[] = {"interface/memcpy", "inline/memcpy", "record/memcpy"};
  const char* temps[] = {"interface_ms", "inline_ms", "record_ms"};
  for (int i = 0; i < 3; ++i) {
    state.counters[rapports[i]] = memcpy > 0 ? formatter[i] / memcpy : 0;
    state.counters[temps[i]] = formatter[i] * 1e3 / rounds;
  }
  state.counters["memcpy_ms"] = memcpy * 1e3 / rounds;
}
BENCHMARK(BM_RapportAuMemcpy)->Unit(benchmark::kMillisecond);

}  // namespace
