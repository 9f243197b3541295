// Speed of an order out and back through the transport: a 1 KB and a 64 KB order emitted by one
// component (header, zlib compression, mode-2 encryption under a session key with its counter ranges)
// and received by another (byte queue, frame reading, decryption with the digest check, bounded
// decompression, dispatch to the order's handler), against the bare primitives on the same bytes:
// zlib's compress, MD5 and AES-128-CTR of the frame, then AES-128-CTR, MD5 and zlib's uncompress back.
//
// BM_RapportTransportPrimitives runs both sides in one process, interleaved in slices timed on the
// thread's CPU time, in three runs (bench/mesures_bench.h), and prints the microseconds of one order
// each way and the ratio "transport / primitives" (goal: at most 1.3) as minimum / median / maximum.
#include <benchmark/benchmark.h>
#include <openssl/crypto.h>
#include <zlib.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "mesures_bench.h"
#include "net/transport/codes_ordres.h"
#include "net/transport/communication_ip.h"

namespace {

using namespace nv;
using bench::Serie;
using bench::TempsProcesseur;

constexpr int NbRuns = 3;
constexpr int NbTranches = 10;

constexpr uint32_t CodeBanc = CM_ENVOYER_OrdreReseau;
constexpr const char* ClefSession = "6B3F0E9A-session-banc";
// The counter ranges of a connection are kept from one round to the next, and started afresh every
// so many frames, as a session key would change.
constexpr int FramesParSession = 100000;

// An order's data that compresses about as a serialised order does: names and numbers that repeat,
// mixed with bytes that do not.
std::string Donnees(size_t ATaille) {
  std::string s;
  uint32_t x = 0x9E3779B9;
  while (s.size() < ATaille) {
    x = x * 1664525 + 1013904223;
    if (x % 3 == 0) {
      s += "IServiceCours.ModifierPlace";
      s += std::to_string(x % 1000);
    } else {
      for (int i = 0; i < 6; ++i) s += static_cast<char>((x >> (i * 5)) & 0xFF);
    }
  }
  s.resize(ATaille);
  return s;
}

// The receiving component: its handler checks what arrives.
class TRecepteur : public TCommunicationIp {
 public:
  TRecepteur() {
    DefinirOrdreReseau(CodeBanc, TypeTraitementOrdre::De(this, &TRecepteur::Recevoir));
    Activer();
    for (TypeFormatFlux& f : FFlux.Infos.Format) {
      f.Mode = ModeTrameCryptee;
      f.Clef = ClefSession;
    }
  }
  ~TRecepteur() override { FFile->ReleaseRef(); }
  std::string GetPortServeur() override { return "0"; }
  bool Recevoir(const TypeAdresseSocket&, const TypeInfosEchange&, uint32_t, const void* ADonnees, uint32_t ATaille) {
    FRecu = ATaille == FAttendu->size() && std::memcmp(ADonnees, FAttendu->data(), ATaille) == 0;
    return true;
  }

  TBufferDynamique* FFile = new TBufferDynamique();
  TFluxDistant FFlux;
  const std::string* FAttendu = nullptr;
  bool FRecu = false;
};

// The sending component: its one peer is the receiver.
class TEmetteur : public TCommunicationIp {
 public:
  explicit TEmetteur(TRecepteur& ARecepteur) : FRecepteur(ARecepteur) {
    FFlux.Infos.Format[EntreeEmission].Mode = ModeTrameCryptee;
    FFlux.Infos.Format[EntreeEmission].Clef = ClefSession;
  }
  std::string GetPortServeur() override { return "0"; }
  void EnvoyerTrame(const TypeInfosEchange&, std::string_view ATrame) override {
    if (!CrypterTrame(ATrame, FFlux, FEnvoyee)) return;
    FRecepteur.FFile->Put(FEnvoyee.data(), FEnvoyee.size());
    FRecepteur.TraiterBufferReception(*FRecepteur.FFile, FAdresse, FRecepteur.FFlux);
  }

  TRecepteur& FRecepteur;
  TFluxDistant FFlux;
  std::string FEnvoyee;
  TypeAdresseSocket FAdresse = AdresseSocket("10.0.0.1", 4000);
};

struct Banc {
  explicit Banc(size_t ATaille) : Charge(Donnees(ATaille)) {
    Recepteur->FAttendu = &Charge;
    Cle = CleAesDeTexte(ClefSession);
  }

  // Out and back through the components.
  bool AllerRetourTransport() {
    if (++Frames % FramesParSession == 0) {
      Emetteur->FFlux.Compteurs.Vider();
      Recepteur->FFlux.Compteurs.Vider();
    }
    Recepteur->FRecu = false;
    Emetteur->EnvoyerOrdre({1, GE_Unique}, CodeBanc, Charge.data(), static_cast<uint32_t>(Charge.size()));
    return Recepteur->FRecu;
  }

  // The same work with the bare primitives: the order's header and data compressed into a frame,
  // its digest and its encryption, then decryption, digest check and decompression.
  bool AllerRetourPrimitives() {
    std::string& charge = ChargeOrdre;
    ConstruireChargeOrdre({1, GE_Unique}, CodeBanc, Charge.data(), static_cast<uint32_t>(Charge.size()), 0, charge);
    uLongf taille = compressBound(static_cast<uLong>(charge.size()));
    Trame.resize(TailleEnteteTrame + taille);
    compress(reinterpret_cast<Bytef*>(Trame.data() + TailleEnteteTrame), &taille,
             reinterpret_cast<const Bytef*>(charge.data()), static_cast<uLong>(charge.size()));
    Trame.resize(TailleEnteteTrame + taille);
    const TypeEmpreinteMd5 md5 = EmpreinteMd5(Trame.data(), Trame.size());
    const size_t p = TailleBlocCrypte(Trame.size()) - TailleEnteteBloc;
    Clair.assign(Trame);
    Clair.resize(p);
    Bloc.resize(p);
    TypeBlocCompteur vecteur{};
    vecteur[15] = static_cast<uint8_t>(Frames);
    ChiffrerAesCtr(Cle, vecteur, reinterpret_cast<const uint8_t*>(Clair.data()),
                   reinterpret_cast<uint8_t*>(Bloc.data()), p);
    ChiffrerAesCtr(Cle, vecteur, reinterpret_cast<const uint8_t*>(Bloc.data()),
                   reinterpret_cast<uint8_t*>(Clair.data()), p);
    const TypeEmpreinteMd5 verifie = EmpreinteMd5(Clair.data(), Trame.size());
    Sortie.resize(charge.size());
    uLongf produit = static_cast<uLongf>(Sortie.size());
    const bool ok = uncompress(reinterpret_cast<Bytef*>(Sortie.data()), &produit,
                               reinterpret_cast<const Bytef*>(Clair.data() + TailleEnteteTrame),
                               static_cast<uLong>(taille)) == Z_OK;
    return ok && CRYPTO_memcmp(md5.data(), verifie.data(), md5.size()) == 0 && Sortie == charge;
  }

  std::string Charge;
  TypeCleAes Cle{};
  UniqueObjet<TRecepteur> Recepteur{Creer<TRecepteur>()};
  UniqueObjet<TEmetteur> Emetteur{Creer<TEmetteur>(*Recepteur)};
  std::string ChargeOrdre, Trame, Clair, Bloc, Sortie;
  int Frames = 0;
};

// Each side alone. zlib takes and frees its stream's state at every call, so the memory the process
// frees is kept, as in the interleaved measure: otherwise each call maps and unmaps it afresh.
void BM_AllerRetourTransport(benchmark::State& state) {
  bench::GarderLaMemoire();
  Banc banc(static_cast<size_t>(state.range(0)));
  for (auto _ : state)
    if (!banc.AllerRetourTransport()) state.SkipWithError("the order did not come back");
  state.SetBytesProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_AllerRetourTransport)->Arg(1024)->Arg(64 * 1024)->Unit(benchmark::kMicrosecond);

void BM_AllerRetourPrimitives(benchmark::State& state) {
  bench::GarderLaMemoire();
  Banc banc(static_cast<size_t>(state.range(0)));
  for (auto _ : state)
    if (!banc.AllerRetourPrimitives()) state.SkipWithError("the primitives did not give the order back");
  state.SetBytesProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_AllerRetourPrimitives)->Arg(1024)->Arg(64 * 1024)->Unit(benchmark::kMicrosecond);

// Both sides in one process, interleaved in slices, each slice timed on the thread's CPU time; three
// runs, reported as minimum / median / maximum.
void BM_RapportTransportPrimitives(benchmark::State& state) {
  bench::GarderLaMemoire();
  const auto taille = static_cast<size_t>(state.range(0));
  Banc banc(taille);
  if (!banc.AllerRetourTransport() || !banc.AllerRetourPrimitives()) state.SkipWithError("warm-up round failed");
  const int tours = taille <= 4096 ? 64 : 4;
  for (auto _ : state) {
    Serie transport, primitives, rapports;
    for (int run = 0; run < NbRuns; ++run) {
      double t = 0, p = 0;
      for (int tranche = 0; tranche < NbTranches; ++tranche) {
        double debut = TempsProcesseur();
        for (int i = 0; i < tours; ++i) benchmark::DoNotOptimize(banc.AllerRetourTransport());
        t += TempsProcesseur() - debut;
        debut = TempsProcesseur();
        for (int i = 0; i < tours; ++i) benchmark::DoNotOptimize(banc.AllerRetourPrimitives());
        p += TempsProcesseur() - debut;
      }
      const double ordres = static_cast<double>(NbTranches) * tours;
      transport.Ajouter(t / ordres);
      primitives.Ajouter(p / ordres);
      rapports.Ajouter(t / p);
    }
    std::printf("an order of %zu bytes out and back, %d runs (min / median / max)\n", taille, NbRuns);
    bench::Ligne("transport: frame, zlib, cipher, queue, dispatch", transport, 1e6, "us");
    bench::Ligne("primitives: zlib, MD5, AES-128-CTR both ways", primitives, 1e6, "us");
    bench::Ligne("transport / primitives", rapports, 1, "", bench::Objectif(rapports, 1.3));
    state.counters["transport/primitives"] = rapports.Mediane();
  }
}
BENCHMARK(BM_RapportTransportPrimitives)->Arg(1024)->Arg(64 * 1024)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
