// The school-size product base of the benchmarks: a product base on its file, with what opening it needs
// in this process, and its making: a new base (with the predefined articles of its tables) filled table
// by table with valid records (distinct keys, live references) by the tests' maker of records until it
// holds the articles asked, then saved whole (about 500,000 articles make a school's base); the logins it
// makes are dated by a fixed clock.
//
// The maker is the tests' (the test-support libraries, which scripts/bench builds without the test
// programs). Beside it: a request of the server on the base (the journal flushed at its end), and the
// main of the benchmarks that take "--articles N". A Base installs an enciphering of credentials for its life: the one
// its maker gives (chiffrement_deploye_bench.h: a deployed server's), else the tests' double. Ownership: a Base owns
// its in-memory base and its net base. Threads: the main thread.
#pragma once

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstring>
#include <exception>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/date_heure.h"
#include "core/support/application_essai.h"
#include "core/support/textes_erreurs.h"
#include "kernel/identifiants_cryptes.h"
#include "kernel/net_donnees.h"
#include "kernel/support/identifiants_doubles.h"
#include "model/shared/support/cles_references.h"
#include "model/shared/table_drv_authentifiant.h"
#include "model/timetable/support/cles_references_zyv.h"
#include "storage/timetable/formatteurs_zyv.h"
#include "storage/timetable/support/base_stockage_zyv_essai.h"
#include "storage/timetable/support/net_base_zyv_essai.h"

namespace bench_base_zyv {

// An enciphering of credentials installed for the object's life, then the one installed before put back.
class ChiffrementInstalle {
 public:
  explicit ChiffrementInstalle(nv::IChiffrementIdentifiants* AChiffrement)
      : FPrecedent(nv::InstallerChiffrementIdentifiants(AChiffrement)) {}
  ~ChiffrementInstalle() { nv::InstallerChiffrementIdentifiants(FPrecedent.get()); }
  ChiffrementInstalle(const ChiffrementInstalle&) = delete;
  ChiffrementInstalle& operator=(const ChiffrementInstalle&) = delete;

 private:
  nv::IPtr<nv::IChiffrementIdentifiants> FPrecedent;
};

// A product base on its file, with what opening it needs in this process: the enciphering of
// credentials AChiffrement (a new object, counted from 0), nil for the tests' double.
struct Base {
  nv::test::ApplicationEnregistree Application;
  ChiffrementInstalle Chiffrement;
  nv::TBaseXiZYV* BaseXi = nullptr;
  nv::test::TNetBaseZYVEssai* NetBase = nullptr;
  // The service doubles a new base calls for its predefined articles, made by RemplirBase: the proxies
  // of the base point at them, so they go only after the base (members are destroyed after the body).
  std::unique_ptr<nv::test::TServicesTablesCommunes> Communs;
  std::unique_ptr<nv::test::TServicesTablesZYV> Produit;
  explicit Base(const std::string& ANom, nv::IChiffrementIdentifiants* AChiffrement = nullptr)
      : Chiffrement(AChiffrement ? AChiffrement : nv::Creer<nv::test::TChiffrementTest>()) {
    BaseXi = nv::Creer<nv::TBaseXiZYV>(0);
    NetBase = nv::Creer<nv::test::TNetBaseZYVEssai>(0, BaseXi, nv::TypeEtatsBase{}, nullptr, nullptr,
                                                    &nv::test::TNetControleBaseZYVEssai::CreateControleBase);
    NetBase->SetBaseXi(BaseXi);
    NetBase->AffecterListeNetFormatterClass(nv::Creer<nv::TListeNetFormatterClassZYV>());
    NetBase->DefinirVersionEcriture(nv::test::VersionEcritureZYV());
    NetBase->SetNomBase(ANom);
  }
  ~Base() {
    NetBase->FermerBase();
    NetBase->FermerFichiers();
    nv::Liberer(NetBase);
    nv::Liberer(BaseXi);
  }
  Base(const Base&) = delete;
  Base& operator=(const Base&) = delete;

  // The stored tables that have an in-memory table, in registration order.
  std::vector<nv::TNetXi*> Tables() const {
    std::vector<nv::TNetXi*> tables;
    for (int32_t i = 0; i < NetBase->GetNbNetTables(); ++i)
      if (auto* netXi = nv::ConversionDynamique<nv::TNetXi>(NetBase->NetXiDeRang(i)); netXi && netXi->XiObj())
        tables.push_back(netXi);
    return tables;
  }
  uint64_t Lignes() const {
    uint64_t lignes = 0;
    for (nv::TNetXi* table : Tables()) lignes += table->XiObj()->NombreArticles();
    return lignes;
  }
};

inline void Verifier(const nv::IPtr<nv::IErreur>& AErreur, const char* AEtape) {
  if (AErreur) throw std::runtime_error(std::string(AEtape) + ": " + nv::test::TexteErreur(AErreur));
}

inline void Ouvrir(Base& ABase, const std::string& ANom) {
  nv::IPtr<nv::IErreur> erreur;
  ABase.NetBase->LireBaseDepuisFichiers(ANom, {nv::GOF_LectureEcritureExclusive}, nullptr, 0, 0, nullptr, erreur);
  Verifier(erreur, "ouverture de la base");
}

// ABase, on no file yet, created as a new base in ANom, filled with valid records up to AArticles articles
// and saved; answers how many tables the maker filled.
inline uint32_t RemplirBase(Base& base, const std::string& ANom, uint32_t AArticles) {
  base.Communs = std::make_unique<nv::test::TServicesTablesCommunes>(base.NetBase, base.BaseXi);
  base.Produit = std::make_unique<nv::test::TServicesTablesZYV>(base.BaseXi);
  // The logins' table dates the logins it makes (the predefined ones too): by a fixed clock, that the
  // base made be the same at every run.
  base.BaseXi->FAuthentifiant->SetHorloge([] { return nv::EncoderDate(2024, 9, 2) + 0.375; });
  nv::IPtr<nv::IErreur> erreur;
  base.NetBase->CreerBaseAvecFichiers(ANom, {nv::GOF_LectureEcritureExclusive}, nullptr, nullptr, 0, 0, nullptr,
                                      erreur);
  Verifier(erreur, "création de la base");
  // Every table its share of the articles still to make, in registration order; a table whose records
  // the maker cannot make stays as it is.
  nv::test::TFabriqueArticles fabrique(*base.BaseXi, nv::test::JeuZYV());
  std::vector<nv::TNetXi*> tables = base.Tables();
  uint32_t remplies = 0;
  for (size_t i = 0; i < tables.size(); ++i) {
    const uint64_t lignes = base.Lignes();
    if (lignes >= AArticles) break;
    const auto part = static_cast<uint32_t>((AArticles - lignes) / (tables.size() - i));
    const std::string classe = tables[i]->XiObj()->ClassName();
    // A table whose keys admit few records keeps to them (its predefined articles included), rather
    // than have the maker refuse the first one too many.
    const uint64_t present = tables[i]->XiObj()->NombreArticles();
    const uint32_t capacite = fabrique.Capacite(classe);
    const auto place = static_cast<uint32_t>(capacite > present ? capacite - present : 0);
    uint32_t faits = 0;
    try {
      while (faits < part && faits < place && fabrique.Creer(classe) != 0) ++faits;
    } catch (const std::exception&) {
    }
    if (faits) ++remplies;
  }
  // The maker leaves some references by kind undecided (a family element): such records cannot be
  // stored and go, the tables referring to them first; in memory only, as a journalled deletion would
  // have to store them too, and the base is written whole below.
  for (int passe = 0; passe < 3; ++passe)
    for (auto t = tables.rbegin(); t != tables.rend(); ++t) {
      nv::TXiClientServeur_* xi = (*t)->XiObj();
      nv::TByteDynArray octets;
      for (uint32_t n = xi->NumeroMax(); n >= 1; --n) {
        if (!xi->Existe(n)) continue;
        octets.assign(static_cast<size_t>((*t)->TailleNetArticle()), 0);
        if (!(*t)->SerialiserArticle_(xi->ContenuArticle_(n), octets, nv::TypeNetCommande::C, n)) continue;
        try {
          xi->DetruireArticle(n);
        } catch (const std::exception&) {
        }
      }
    }
  base.NetBase->EcrireBase(nullptr, nullptr, nullptr, erreur);
  Verifier(erreur, "enregistrement de la base");
  return remplies;
}

// AFaire as the server runs a client's request on the base: the journal flushed at its end.
template <class F>
void Requete(Base& ABase, F AFaire) {
  const bool debut = ABase.NetBase->CommencerTraitementServeur();
  try {
    AFaire();
  } catch (...) {
    if (debut) ABase.NetBase->TerminerTraitementServeur();
    throw;
  }
  if (debut) ABase.NetBase->TerminerTraitementServeur();
}

// The main of a benchmark over such a base: "--articles N" (before Google Benchmark's options) goes to
// AArticles, the other arguments to Google Benchmark, which runs.
inline int MainAvecArticles(int argc, char** argv, uint32_t& AArticles) {
  std::vector<char*> arguments;
  for (int i = 0; i < argc; ++i) {
    if (i + 1 < argc && std::strcmp(argv[i], "--articles") == 0) {
      AArticles = static_cast<uint32_t>(std::stoul(argv[++i]));
      continue;
    }
    arguments.push_back(argv[i]);
  }
  int n = static_cast<int>(arguments.size());
  benchmark::Initialize(&n, arguments.data());
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}

}  // namespace bench_base_zyv
