// Speed of an order out and back through the transport: a 1 KB and a 64 KB order emitted by one
// component (header, zlib compression, mode-2 encryption under a session key with its counter ranges)
// and received by another (byte queue, frame reading, decryption with the digest check, bounded
// decompression, dispatch to the order's handler), against the bare primitives on the same bytes:
// zlib's compress, MD5 and AES-128-CTR of the frame, then AES-128-CTR, MD5 and zlib's uncompress back.
//
// BM_RapportTransportPrimitives runs both sides in each iteration, timed apart on the thread's CPU
// time, and reports "transport/primitives" (goal: at most 1.3) with the microseconds of one round of
// each side. Run with --benchmark_repetitions=3 and read the minimum, median and maximum of the ratio.
#include <benchmark/benchmark.h>
#include <openssl/crypto.h>
#include <time.h>
#include <zlib.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "net/transport/codes_ordres.h"
#include "net/transport/communication_ip.h"

namespace {

using namespace nv;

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

// The CPU time of this thread, in seconds.
double TempsProcesseur() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

void BM_AllerRetourTransport(benchmark::State& state) {
  Banc banc(static_cast<size_t>(state.range(0)));
  for (auto _ : state)
    if (!banc.AllerRetourTransport()) state.SkipWithError("the order did not come back");
  state.SetBytesProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_AllerRetourTransport)->Arg(1024)->Arg(64 * 1024)->Unit(benchmark::kMicrosecond);

void BM_AllerRetourPrimitives(benchmark::State& state) {
  Banc banc(static_cast<size_t>(state.range(0)));
  for (auto _ : state)
    if (!banc.AllerRetourPrimitives()) state.SkipWithError("the primitives did not give the order back");
  state.SetBytesProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_AllerRetourPrimitives)->Arg(1024)->Arg(64 * 1024)->Unit(benchmark::kMicrosecond);

// Both sides in each iteration, interleaved, timed apart: their ratio.
void BM_RapportTransportPrimitives(benchmark::State& state) {
  Banc banc(static_cast<size_t>(state.range(0)));
  if (!banc.AllerRetourTransport() || !banc.AllerRetourPrimitives()) state.SkipWithError("warm-up round failed");
  constexpr int Tours = 16;
  double transport = 0, primitives = 0;
  for (auto _ : state) {
    double t0 = TempsProcesseur();
    for (int i = 0; i < Tours; ++i) benchmark::DoNotOptimize(banc.AllerRetourTransport());
    transport += TempsProcesseur() - t0;
    t0 = TempsProcesseur();
    for (int i = 0; i < Tours; ++i) benchmark::DoNotOptimize(banc.AllerRetourPrimitives());
    primitives += TempsProcesseur() - t0;
  }
  const double tours = static_cast<double>(std::max<int64_t>(1, state.iterations())) * Tours;
  state.counters["transport/primitives"] = primitives > 0 ? transport / primitives : 0;
  state.counters["transport_us"] = transport * 1e6 / tours;
  state.counters["primitives_us"] = primitives * 1e6 / tours;
}
BENCHMARK(BM_RapportTransportPrimitives)->Arg(1024)->Arg(64 * 1024)->Unit(benchmark::kMillisecond);

}  // namespace
