// Speed of the binary formatter on fixed-size values: writing and reading 1,000,000 records of mixed
// simple fields through TBinaryFormatter into and out of a memory stream, against a plain memcpy of
// the same bytes field by field. BM_RapportAuMemcpy reports the ratio as the counter
// "formatter/memcpy" (goal: at most 4 for fixed-size values).
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstring>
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
    r[static_cast<size_t>(i)] = {i, static_cast<uint16_t>(i), i * 0.5, int64_t{i} << 20, (i & 1) != 0, static_cast<uint8_t>(i)};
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

// The formatter writes into a stream whose buffer is kept from one round to the next.
struct Banc {
  std::vector<TypeRecordBench> Source = Records();
  std::vector<TypeRecordBench> Cible = std::vector<TypeRecordBench>(NbRecords);
  TMemoryStream Flux;
  IPtr<IBinaryFormatter> Formatter{Creer<TBinaryFormatter>(nullptr, true, &Flux, false)};
  std::vector<uint8_t> Tampon = std::vector<uint8_t>(TailleRecord * NbRecords);

  void AllerRetourFormatter() {
    Flux.Seek(0, soBeginning);
    EcrireFormatter(*Formatter, Source);
    Flux.Seek(0, soBeginning);
    LireFormatter(*Formatter, Cible);
  }
  void AllerRetourMemcpy() {
    EcrireMemcpy(Tampon.data(), Source);
    LireMemcpy(Tampon.data(), Cible);
  }
};

void BM_FormatterEcritureLecture(benchmark::State& state) {
  Banc banc;
  for (auto _ : state) {
    banc.AllerRetourFormatter();
    benchmark::DoNotOptimize(banc.Cible.data());
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(state.iterations() * int64_t{2} * TailleRecord * NbRecords);
}
BENCHMARK(BM_FormatterEcritureLecture)->Unit(benchmark::kMillisecond);

void BM_MemcpyEcritureLecture(benchmark::State& state) {
  Banc banc;
  for (auto _ : state) {
    banc.AllerRetourMemcpy();
    benchmark::DoNotOptimize(banc.Cible.data());
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(state.iterations() * int64_t{2} * TailleRecord * NbRecords);
}
BENCHMARK(BM_MemcpyEcritureLecture)->Unit(benchmark::kMillisecond);

// Both paths in each iteration, timed apart: the ratio of their times.
void BM_RapportAuMemcpy(benchmark::State& state) {
  Banc banc;
  double formatter = 0, memcpy = 0;
  for (auto _ : state) {
    auto t0 = std::chrono::steady_clock::now();
    banc.AllerRetourFormatter();
    benchmark::ClobberMemory();
    auto t1 = std::chrono::steady_clock::now();
    banc.AllerRetourMemcpy();
    benchmark::DoNotOptimize(banc.Cible.data());
    benchmark::ClobberMemory();
    auto t2 = std::chrono::steady_clock::now();
    formatter += std::chrono::duration<double>(t1 - t0).count();
    memcpy += std::chrono::duration<double>(t2 - t1).count();
  }
  state.counters["formatter/memcpy"] = memcpy > 0 ? formatter / memcpy : 0;
}
BENCHMARK(BM_RapportAuMemcpy)->Unit(benchmark::kMillisecond);

}  // namespace
