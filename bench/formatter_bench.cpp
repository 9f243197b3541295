// Speed of the binary formatter on fixed-size values: writing and reading messages of records of
// mixed simple fields through a TBinaryFormatter, into and out of a memory stream, against a plain
// memcpy of the same bytes field by field. Every side moves the same 24 bytes per record between the
// same records and a destination allocated once. The formatter is reached four ways:
// - "interface, per field": one virtual call per field through IBinaryFormatter (WriteLongInt...), the
//   path of values that do not come as a record;
// - "interface, per record": one virtual call per record through IBinaryFormatter (WriteValeurs /
//   ReadValeurs with the record's field list), the interface path of fixed-layout records;
// - "inline": one Ecrire/Lire per field on the formatter held by its class (non-virtual, inline);
// - "record": one EcrireValeurs/LireValeurs per record (one bounds check for the six fields).
// Message sizes: 64 and 160 records (1.5 and 3.75 KiB: the messages stay in the cache, as a frame or a
// journal command does), and one message of 1,000,000 records (24 MB: memory-bound). Each round moves
// 24 MB whatever the size (the small messages are written and read again and again).
// BM_RapportAuMemcpy runs the five sides interleaved in slices, each timed on the thread's CPU time,
// three runs, and prints minimum / median / maximum of each side's ratio to memcpy (goal of the
// interface path: at most 4 on cache-resident messages, for records). Built and run by scripts/bench.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "core/binary_formatter.h"
#include "mesures_bench.h"

namespace {

using namespace nv;
using bench::Serie;
using bench::TempsProcesseur;

// Bytes moved per round (and the records of the largest message).
constexpr int NbRecordsParRound = 1'000'000;
constexpr int NbRuns = 3;
constexpr int NbTranches = 5;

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

std::vector<TypeRecordBench> Records(int ANombre) {
  std::vector<TypeRecordBench> r(static_cast<size_t>(ANombre));
  for (int i = 0; i < ANombre; ++i)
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

// The record's fields, in the order of the other sides.
const TValeursSimples& ChampsRecord() {
  return ValeursSimples<&TypeRecordBench::Entier, &TypeRecordBench::Mot, &TypeRecordBench::Reel,
                        &TypeRecordBench::Grand, &TypeRecordBench::Drapeau, &TypeRecordBench::Octet>();
}

void EcrireFormatterParRecord(IBinaryFormatter& f, const std::vector<TypeRecordBench>& records) {
  const TValeursSimples& champs = ChampsRecord();
  for (const TypeRecordBench& r : records) f.WriteValeurs(champs, &r);
}

void LireFormatterParRecord(IBinaryFormatter& f, std::vector<TypeRecordBench>& records) {
  const TValeursSimples& champs = ChampsRecord();
  for (TypeRecordBench& r : records) f.ReadValeurs(champs, &r);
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

enum class Voie { Interface, InterfaceRecord, Inline, Record, Memcpy };

// One message of ANbParMessage records, written and read again NbRecordsParRound / ANbParMessage times
// per round. The formatter writes into a stream whose buffer is kept from one message to the next, as
// the memcpy side writes into a buffer allocated once. One warm-up round of each side, outside the
// timings, touches every page of both destinations and checks that every side gives back the records
// and the same bytes: the timed rounds then compare the transfers alone.
struct Banc {
  explicit Banc(int ANbParMessage)
      : Source(Records(ANbParMessage)),
        Cible(static_cast<size_t>(ANbParMessage)),
        Tampon(TailleRecord * static_cast<size_t>(ANbParMessage)),
        Repetitions(NbRecordsParRound / ANbParMessage) {}

  std::vector<TypeRecordBench> Source;
  std::vector<TypeRecordBench> Cible;
  TMemoryStream Flux;
  TBinaryFormatter* Concret = Creer<TBinaryFormatter>(nullptr, true, &Flux, false);
  IPtr<IBinaryFormatter> Formatter{Concret};  // keeps Concret alive
  std::vector<uint8_t> Tampon;
  int Repetitions;

  // An empty text when the warm-up rounds went right, else what went wrong.
  std::string Preparer() {
    Round(Voie::Memcpy);
    if (!MemesRecords(Source, Cible)) return "memcpy did not give the records back";
    for (Voie v : {Voie::Interface, Voie::InterfaceRecord, Voie::Inline, Voie::Record}) {
      Cible.assign(Cible.size(), TypeRecordBench{});
      Round(v);
      if (!MemesRecords(Source, Cible)) return "the formatter did not give the records back";
      if (Flux.Contenu() != std::string_view(reinterpret_cast<const char*>(Tampon.data()), Tampon.size()))
        return "the formatter and memcpy wrote different bytes";
    }
    return {};
  }

  void Message(Voie AVoie) {
    if (AVoie == Voie::Memcpy) {
      EcrireMemcpy(Tampon.data(), Source);
      benchmark::ClobberMemory();
      LireMemcpy(Tampon.data(), Cible);
      return;
    }
    Flux.Seek(0, soBeginning);
    switch (AVoie) {
      case Voie::Interface: EcrireFormatter(*Formatter, Source); break;
      case Voie::InterfaceRecord: EcrireFormatterParRecord(*Formatter, Source); break;
      case Voie::Inline: EcrireInline(*Concret, Source); break;
      default: EcrireRecords(*Concret, Source); break;
    }
    Flux.Seek(0, soBeginning);
    switch (AVoie) {
      case Voie::Interface: LireFormatter(*Formatter, Cible); break;
      case Voie::InterfaceRecord: LireFormatterParRecord(*Formatter, Cible); break;
      case Voie::Inline: LireInline(*Concret, Cible); break;
      default: LireRecords(*Concret, Cible); break;
    }
  }
  void Round(Voie AVoie) {
    for (int i = 0; i < Repetitions; ++i) {
      Message(AVoie);
      benchmark::DoNotOptimize(Cible.data());
      benchmark::ClobberMemory();
    }
  }
};

void BM_RapportAuMemcpy(benchmark::State& state) {
  const int parMessage = static_cast<int>(state.range(0));
  Banc banc(parMessage);
  if (std::string erreur = banc.Preparer(); !erreur.empty()) state.SkipWithError(erreur.c_str());
  constexpr Voie voies[] = {Voie::Interface, Voie::InterfaceRecord, Voie::Inline, Voie::Record, Voie::Memcpy};
  constexpr int NbVoies = 5;
  constexpr const char* noms[NbVoies - 1] = {"interface, per field", "interface, per record", "inline", "record"};
  for (auto _ : state) {
    Serie temps[NbVoies], rapports[NbVoies - 1];
    for (int run = 0; run < NbRuns; ++run) {
      double t[NbVoies] = {};
      for (int tranche = 0; tranche < NbTranches; ++tranche)
        for (int v = 0; v < NbVoies; ++v) {
          const double debut = TempsProcesseur();
          banc.Round(voies[v]);
          t[v] += TempsProcesseur() - debut;
        }
      for (int v = 0; v < NbVoies; ++v) temps[v].Ajouter(t[v] / NbTranches);
      for (int v = 0; v < NbVoies - 1; ++v) rapports[v].Ajouter(t[v] / t[NbVoies - 1]);
    }
    std::printf("messages of %d records (%d bytes), 24 MB each way per round, %d runs (min / median / max)\n",
                parMessage, parMessage * static_cast<int>(TailleRecord), NbRuns);
    const bool resident = parMessage * TailleRecord <= 4096;
    for (int v = 0; v < NbVoies - 1; ++v)
      bench::Ligne((std::string(noms[v]) + ", one round").c_str(), temps[v], 1e3, "ms");
    bench::Ligne("memcpy, one round", temps[NbVoies - 1], 1e3, "ms");
    for (int v = 0; v < NbVoies - 1; ++v) {
      // The goal is the interface path's for fixed-layout records.
      const std::string objectif =
          resident && voies[v] == Voie::InterfaceRecord ? bench::Objectif(rapports[v], 4) : std::string();
      bench::Ligne((std::string(noms[v]) + " / memcpy").c_str(), rapports[v], 1, "", objectif);
    }
    state.counters["interface/memcpy"] = rapports[0].Mediane();
    state.counters["interface_record/memcpy"] = rapports[1].Mediane();
    state.counters["inline/memcpy"] = rapports[2].Mediane();
    state.counters["record/memcpy"] = rapports[3].Mediane();
  }
}
BENCHMARK(BM_RapportAuMemcpy)
    ->ArgName("records_par_message")
    ->Arg(64)
    ->Arg(160)
    ->Arg(NbRecordsParRound)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace
