// The base of the timetable storage tests: a product base (every table of the shared and product bases
// in memory) whose network base registers only the instantiators a test gives, in the order given,
// opened as a file of the version given (this product's; the writing version is 16.0.3.11). The
// enciphering of the tests is installed for the base's life, as the makers of teachers need it.
//
// Beside it, what the tests build their stored data with: this product's version records, the reading of
// a whole datum as the base would (its header, then each marked record), and a father course and its
// son made as a load makes them (`ChargerArticle`, storage/shared/support/base_stockage_essai.h).
//
// Ownership: the fixture owns the base of tables and the network base (which owns the storage objects).
// Header only; one thread.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "kernel/controle_base.h"
#include "kernel/identifiants_cryptes.h"
#include "kernel/support/identifiants_doubles.h"
#include "model/timetable/base_xi_zyv.h"
#include "model/timetable/table_zyv_cours.h"
#include "model/timetable/table_zyv_relation_cours.h"
#include "model/timetable/types_cours.h"
#include "storage/shared/net_base_tables.h"
#include "storage/shared/support/base_stockage_essai.h"
#include "storage/shared/support/records_stockes.h"

namespace nv::test {

// This product's version a.b.c.d.
inline TypeVersion VersionZYV(uint32_t A, uint32_t B, uint32_t C, uint32_t D) {
  TypeVersion v;
  ViderVersion(v);
  StringEnNomApplication(v, "ZYV");
  v.NoVersion = A;
  v.NoSousVersion = B;
  v.NoRelease = C;
  v.NoSousRelease = D;
  return v;
}
// The version this product writes.
inline TypeVersion VersionEcritureZYV() { return VersionZYV(16, 0, 3, 11); }

struct TStockageZYV {
  explicit TStockageZYV(std::vector<TNetBaseTables::TInstanciation> AInstanciations,
                        const TypeVersion& AVersion = VersionEcritureZYV(), TypeProduitNorvane AProduit = PNV_ZYV)
      : FChiffrementPrecedent(InstallerChiffrementIdentifiants(Creer<TChiffrementTest>())) {
    BaseXi = Creer<TBaseXiZYV>(0);
    NetBase = Creer<TNetBaseTables>(0, BaseXi, TypeEtatsBase(), &TBinaryFormatter::ClasseStatique(),
                                    std::move(AInstanciations), &TNetControleBase::CreateControleBase);
    NetBase->SetBaseXi(BaseXi);
    NetBase->AffecterListeNetFormatterClass(Creer<TListeNetFormatterEssai>());
    NetBase->DefinirVersionEcriture(VersionEcritureZYV());
    NetBase->SetProduitLu(AProduit);
    NetBase->SetVersion(AVersion, true);
  }
  ~TStockageZYV() {
    Liberer(NetBase);
    Liberer(BaseXi);
    InstallerChiffrementIdentifiants(FChiffrementPrecedent.get());
  }
  TStockageZYV(const TStockageZYV&) = delete;
  TStockageZYV& operator=(const TStockageZYV&) = delete;

  TNetXi* NetXi(const std::string& ANom) const { return NetBase->NetXiParNomDonnee(ANom); }
  // The base switches to the writing version: every table is instantiated again with its current class.
  void PasserALaVersionEcrite() { NetBase->SetVersion(VersionEcritureZYV(), false); }

  IPtr<IChiffrementIdentifiants> FChiffrementPrecedent;
  TBaseXiZYV* BaseXi = nullptr;
  TNetBaseTables* NetBase = nullptr;
};

// A datum of n records as a current file holds it (each marked) or an older one (unmarked).
inline std::string Donnee(uint32_t ACompteur, const std::vector<std::string>& ARecords, bool AMarques = true) {
  std::string octets = Entete(ACompteur, static_cast<uint32_t>(ARecords.size()));
  for (const std::string& r : ARecords) octets += AMarques ? Marque(r) : r;
  return octets;
}

// A father course and its son, loaded with those idents, and the stored link of the courses that tells
// the son's father (which the reading of a violation's link derives); their numbers.
struct TCoursPereEtFils {
  uint32_t Pere = 0, Fils = 0;
};
inline TCoursPereEtFils ChargerCoursPereEtFils(TBaseXiZYV& ABase, uint32_t AIdentPere, uint32_t AIdentFils,
                                               uint32_t AIdentLien) {
  TCoursPereEtFils c;
  c.Pere = ChargerArticle(*ABase.FCours, AIdentPere, [](TypeCours& k) { k.Parente = TypeParenteCours::CoursPere; });
  c.Fils = ChargerArticle(*ABase.FCours, AIdentFils, [&](TypeCours& k) {
    k.Parente = TypeParenteCours::CoursFils;
    k.NumeroCoursPere = c.Pere;
  });
  ChargerArticle(*ABase.FRelationCours, AIdentLien, [&](TypeRelationCours& l) {
    l.NumeroCoursPere = c.Pere;
    l.NumeroCoursFils = c.Fils;
  });
  return c;
}

}  // namespace nv::test
