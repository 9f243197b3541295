// Speed of a service call marshalled and run in the same process: a 10-parameter method called through
// its calling-side implementation, whose invoker hands the request to the serving proxy (parameters
// read into containers, the service's method called, the reply written) and the reply back, against
// the same ten values and the result written and read with a TBinaryFormatter over a memory stream.
// The formatter side is measured twice: making its formatter and stream for each round trip, and
// keeping one formatter whose stream is emptied between round trips, as each side of a call keeps its
// own.
//
// BM_RapportAppelAuFormatter runs the three interleaved in slices of 10,000 calls, each slice timed on
// the thread's CPU time, in three runs, and prints the minimum, median and maximum of each one's
// slice and of the ratios "call / formatter" (goal: at most 3), then the allocations each makes per
// round trip in the steady state (this program counts its calls of operator new).
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <string>

#include "compteur_allocations_bench.h"
#include "core/binary_formatter.h"
#include "invocateur_local_bench.h"
#include "mesures_bench.h"
#include "net/services/interfaces_declarees.h"
#include "net/services/services_invocables.h"

namespace nv {

#define NV_INTERFACE_IServiceBanc(E)                                                                                 \
  E(Guid, "{B7D2E4A6-1C58-4F03-8E9A-6D21C5F0A3B7}")                                                                  \
  E(Methode, Appeler, uint32_t, (Valeur, uint32_t, A), (Valeur, int32_t, B), (Valeur, double, C), (Valeur, bool, D), \
    (Valeur, uint16_t, E_), (Valeur, int64_t, F), (Const, std::string, G), (Valeur, uint8_t, H), (Valeur, float, I), \
    (Valeur, TGUID, J))
NV_INTERFACE(IServiceBanc, IInterface)
NV_INTERFACE_INVOCABLE_DEFINITIONS(IServiceBanc)

class TServiceBanc : public TServiceInvocable, public virtual IServiceBanc {
  NV_CLASSE(TServiceBanc, TServiceInvocable)
 public:
  explicit TServiceBanc(TListeProxiesServicesInvocables* AListe) : TServiceInvocable(AListe) {}
  uint32_t Appeler(uint32_t A, int32_t B, double C, bool D, uint16_t E_, int64_t F, const std::string& G, uint8_t H,
                   float I, TGUID J) override {
    return A + static_cast<uint32_t>(B) + static_cast<uint32_t>(C) + D + E_ + static_cast<uint32_t>(F) +
           static_cast<uint32_t>(G.size()) + H + static_cast<uint32_t>(I) + J.D1;
  }

 protected:
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override {
    return TrouverInterface<IServiceBanc>(this, iid, obj) || TServiceInvocable::ObtenirInterface(iid, obj);
  }
  void DefinirProxies() override { AjouterProxy(IServiceBanc::IID, ProxyAuto<IServiceBanc>(), 2); }
};

}  // namespace nv

namespace {

using namespace nv;
using bench::Serie;
using bench::TempsProcesseur;

constexpr int NbAppels = 10'000;
constexpr int NbTranches = 5;
constexpr int NbRuns = 3;
const TGUID GuidBanc = Guid("{01234567-89AB-CDEF-0123-456789ABCDEF}");
const std::string TexteBanc = "un texte de parametre";

// The round trip of the values through f, whose stream is empty.
uint32_t AllerRetour(TBinaryFormatter* f, TStream& flux, uint32_t AValeur) {
  f->WriteLongWord(AValeur);
  f->WriteLongInt(-3);
  f->WriteDouble(2.5);
  f->WriteBool(true);
  f->WriteWord(7);
  f->WriteInt64(1234567890123);
  f->WriteString(TexteBanc);
  f->WriteByte(9);
  f->WriteSingle(1.5f);
  f->WriteGUID(GuidBanc);
  f->WriteLongWord(AValeur + 1);  // the result
  flux.Seek(0, soBeginning);
  uint32_t a = 0, resultat = 0;
  int32_t b = 0;
  double c = 0;
  bool d = false;
  uint16_t e = 0;
  int64_t g = 0;
  std::string texte;
  uint8_t h = 0;
  float i = 0;
  TGUID j;
  f->ReadLongWord(a);
  f->ReadLongInt(b);
  f->ReadDouble(c);
  f->ReadBool(d);
  f->ReadWord(e);
  f->ReadInt64(g);
  f->ReadString(texte);
  f->ReadByte(h);
  f->ReadSingle(i);
  f->ReadGUID(j);
  f->ReadLongWord(resultat);
  return a + resultat + static_cast<uint32_t>(texte.size()) + j.D1;
}

uint32_t AllerRetourFormatter(uint32_t AValeur) {
  TMemoryStream flux;
  IPtr<TBinaryFormatter> f(Creer<TBinaryFormatter>(nullptr, true, &flux, false));
  return AllerRetour(f.get(), flux, AValeur);
}

void BM_RapportAppelAuFormatter(benchmark::State& state) {
  DeclarerProxiesGeneriques();
  UniqueObjet<TListeProxiesServicesInvocables> serveur(Creer<TListeProxiesServicesInvocables>());
  Creer<TServiceBanc>(serveur.get());
  IPtr<TProxyAutoServiceInvocable> proxy = NouveauProxyAuto<IServiceBanc>();
  proxy->SetInvocateur(IPtr<IInvocateurService>(Creer<TInvocateurLocalBanc>(serveur.get())));
  IPtr<IServiceBanc> client = As<IServiceBanc>(proxy.get());
  if (client->Appeler(1, 2, 3.0, true, 4, 5, TexteBanc, 6, 7.0f, GuidBanc) !=
      1 + 2 + 3 + 1 + 4 + 5 + TexteBanc.size() + 6 + 7 + GuidBanc.D1)
    state.SkipWithError("the call did not give the service's answer back");
  auto appels = [&] {
    for (int k = 0; k < NbAppels; ++k)
      benchmark::DoNotOptimize(
          client->Appeler(static_cast<uint32_t>(k), -3, 2.5, true, 7, 1234567890123, TexteBanc, 9, 1.5f, GuidBanc));
  };
  auto formatter = [&] {
    for (int k = 0; k < NbAppels; ++k) benchmark::DoNotOptimize(AllerRetourFormatter(static_cast<uint32_t>(k)));
  };
  IPtr<TBinaryFormatter> garde(Creer<TBinaryFormatter>(nullptr, true));
  auto formatterGarde = [&] {
    TStream& flux = *garde->GetStream();
    for (int k = 0; k < NbAppels; ++k) {
      flux.SetSize(0);
      benchmark::DoNotOptimize(AllerRetour(garde.get(), flux, static_cast<uint32_t>(k)));
    }
  };
  for (auto _ : state) {
    Serie temps[3], rapport[2];
    for (int run = 0; run < NbRuns; ++run) {
      double t[3] = {};
      for (int tranche = 0; tranche < NbTranches; ++tranche) {
        double debut = TempsProcesseur();
        appels();
        t[0] += TempsProcesseur() - debut;
        debut = TempsProcesseur();
        formatter();
        t[1] += TempsProcesseur() - debut;
        debut = TempsProcesseur();
        formatterGarde();
        t[2] += TempsProcesseur() - debut;
      }
      for (int i = 0; i < 3; ++i) temps[i].Ajouter(t[i] / NbTranches);
      rapport[0].Ajouter(t[0] / t[1]);
      rapport[1].Ajouter(t[0] / t[2]);
    }
    std::printf("%d calls of 10 parameters per slice, %d slices, %d runs (min / median / max)\n", NbAppels, NbTranches,
                NbRuns);
    bench::Ligne("call marshalled and run locally", temps[0], 1e3, "ms");
    bench::Ligne("the same values through a new formatter each time", temps[1], 1e3, "ms");
    bench::Ligne("the same values through one kept formatter", temps[2], 1e3, "ms");
    bench::Ligne("call / new formatter", rapport[0], 1, "", bench::Objectif(rapport[0], 3));
    bench::Ligne("call / kept formatter", rapport[1], 1, "", bench::Objectif(rapport[1], 3));
    auto allocations = [](auto AFaire) {
      const int64_t avant = GAllocations.load();
      AFaire();
      return static_cast<double>(GAllocations.load() - avant) / NbAppels;
    };
    std::printf("  allocations per round trip: call %.2f, new formatter %.2f, kept formatter %.2f\n",
                allocations(appels), allocations(formatter), allocations(formatterGarde));
    state.counters["appel/formatter"] = rapport[0].Mediane();
    state.counters["appel/formatter_garde"] = rapport[1].Mediane();
  }
}
BENCHMARK(BM_RapportAppelAuFormatter)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
