// The files of the 14 format that the conversion of old forecasts is tried on, shared by its tests over the
// services' doubles (serveur) and over the real services (bases): two bases built byte by byte from the
// stored layouts of their tables (one with forecast classes, one without, `BaseAvecClasses`,
// `BaseSansClasses`) written from a new base of the current format (`Fichier14`), a server base of a rank
// to read them (`TBaseLue`, with the doubles of the services a new or old base calls for its predefined
// articles), the forecast tables dumped as text (`Dump`: one line per article in ident order, references
// by ident), a dump worked out by hand read without its comment lines (`DumpDeFichier`), the check that
// calls came in an order (`DansLOrdre`), and the fixture that writes a file and reads it
// (`ConversionFichiers14Essai`). They live in `fichiers14`, apart from the tests' own names.
// Threads: one.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/extensions.h"
#include "core/octets.h"
#include "core/support/application_essai.h"
#include "core/support/dossier_temporaire.h"
#include "core/support/journaux_espion.h"
#include "core/support/textes_erreurs.h"
#include "kernel/liste_net_bases.h"
#include "kernel/support/identifiants_doubles.h"
#include "model/params/support/base_zyv_essai.h"
#include "model/shared/table_drv_discipline.h"
#include "model/shared/table_drv_division_gep.h"
#include "model/shared/table_drv_matiere.h"
#include "model/shared/table_drv_niveau.h"
#include "model/shared/table_drv_professeur.h"
#include "model/timetable/table_zyv_alignement_previsionnel.h"
#include "model/timetable/table_zyv_cours_previsionnel.h"
#include "model/timetable/table_zyv_mef.h"
#include "model/timetable/table_zyv_ponderation.h"
#include "model/timetable/table_zyv_professeur_previsionnel.h"
#include "model/timetable/table_zyv_relation_classe_prev_mef.h"
#include "model/timetable/table_zyv_relations_professeur.h"
#include "model/timetable/table_zyv_service_previsionnel.h"
#include "model/timetable/table_zyv_structure_prv.h"
#include "serveur/conversion_previsionnel_serveur.h"
#include "storage/timetable/net_base_serveur.h"
#include "storage/timetable/support/base_format15_essai.h"
#include "storage/timetable/support/base_stockage_zyv_essai.h"
#include "storage/timetable/support/net_base_zyv_essai.h"
#include "storage/timetable/support/parametres_zyv_stockes.h"

namespace nv::test::fichiers14 {

// --- the files of the 14 format ---------------------------------------------------------------------------

// One table of a file: the storage class named in its block, its ident counter, its records (in the
// file's order; a file of 14 holds them without marker).
struct TTable {
  std::string Classe;
  uint32_t Compteur = 0;
  std::vector<std::string> Records;
};
using TTables = std::map<std::string, TTable>;

// The old forecast tables come before the current forecast services (their records name articles of
// the tables before them, and the structure links after them name old services).
const std::vector<std::string> TablesAnciennes = {"SERVICECLASSEPREV", "RELATIONSERVICESCLASSEPREV",
                                                  "RELATIONSERVICECLASSEPREVMATIEREMEF", "RELATIONALIGNEMENTMATIERE"};

inline std::string Bloc(const std::string& ANom, const TTable& ATable) {
  const std::string contenu = Donnee(ATable.Compteur, ATable.Records, false);
  return Compte("DATA") + Compte(ANom) + Compte(ATable.Classe) + Card(static_cast<uint32_t>(contenu.size())) + contenu;
}

// The file of the 14 format of version AVersion made from A16, the bytes of a new base written in the
// current format: the 14 signature, the application's short string and the four version numbers, no
// base header; the parameter section in its older record; every table of the new base in its order,
// empty unless ATables gives it; the old forecast tables before the forecast services. Layout of a
// block: kind, name and class (counted strings), size (u32), content (ident counter, number of records,
// the records).
inline std::string Fichier14(const std::string& A16, const TypeVersion& AVersion, const TTables& ATables) {
  std::string o = Mot16(0x0D0B) + A16.substr(2, 258) + Card(AVersion.NoVersion) + Card(AVersion.NoSousVersion) +
                  Card(AVersion.NoRelease) + Card(AVersion.NoSousRelease);
  ParcourirBlocs(A16, [&](const std::string& AGenre, const std::string& ANom, const std::string& AClasse,
                          const std::string& AContenu) {
    if (AGenre == "PARAM") {
      o += BlocParametresAncien(AVersion);
      return;
    }
    if (ANom == "SERVICEPREVISIONNEL")
      for (const std::string& ancienne : TablesAnciennes)
        if (auto t = ATables.find(ancienne); t != ATables.end()) o += Bloc(ancienne, t->second);
    if (auto t = ATables.find(ANom); t != ATables.end())
      o += Bloc(ANom, t->second);
    else
      o += BlocVide(ANom, AClasse, AContenu);
  });
  return o;
}

inline std::string U8(uint8_t AValeur) { return std::string(1, static_cast<char>(AValeur)); }
inline std::string C(uint32_t AValeur) { return Card(AValeur); }
// A duration of so many hours, as the 8 bytes of its value in days.
inline std::string H(double AHeures) { return Double(AHeures / 24); }

// The records of the 14 layouts (files before 14.0.99.0).
inline std::string Niveau(uint32_t AIdent, const std::string& ALibelle) {
  return TRecord(16).A(0, C(AIdent)).A(4, Ansi(ALibelle)).Octets;
}
inline std::string ClassePrev(uint32_t AIdent, const std::string& ANom, uint32_t ANiveau) {
  return TRecord(28).A(0, C(AIdent)).A(4, Ansi(ANom)).A(24, C(ANiveau)).Octets;
}
inline std::string Discipline(uint32_t AIdent, const std::string& ANom) {
  return TRecord(56).A(0, C(AIdent)).A(4, Ansi(ANom)).A(40, Ansi(ANom)).Octets;
}
inline std::string Ponderation(uint32_t AIdent) {
  return TRecord(32).A(0, C(AIdent)).A(8, Double(1)).A(16, Double(1)).Octets;
}
inline std::string Matiere(uint32_t AIdent, const std::string& ACode, uint32_t ADiscipline) {
  return TRecord(64).A(0, C(AIdent)).A(4, Ansi(ACode)).A(11, Ansi(ACode)).A(52, C(ADiscipline)).Octets;
}
inline std::string MEF(uint32_t AIdent, const std::string& ACode, uint32_t ANiveau) {
  return TRecord(100).A(0, C(AIdent)).A(16, Ansi(ACode)).A(29, Ansi(ACode)).A(80, C(ANiveau)).Octets;
}
// A subject-MEF relation, its own mother, with its durations in hours (minimum, maximum, split, and the
// school's class, split and reduced ones).
struct TRelationMEF {
  uint32_t Ident, Matiere, MEF, Ponderation, Discipline;
  double Durees[6];
  bool Desactivee = false;
};
inline std::string RelationMatiereMEF(const TRelationMEF& R) {
  TRecord r(88);
  r.A(0, C(R.Ident)).A(4, C(R.Matiere)).A(8, C(R.MEF)).A(12, C(R.Ponderation)).A(16, C(R.Discipline));
  r.A(20, C(R.Ident));
  for (int i = 0; i < 6; ++i) r.A(32 + 8 * i, H(R.Durees[i]));
  return r.A(81, U8(1)).A(83, U8(R.Desactivee)).Octets;
}
inline std::string Lien(uint32_t AIdent, uint32_t A, uint32_t B) {
  return TRecord(12).A(0, C(AIdent)).A(4, C(A)).A(8, C(B)).Octets;
}
inline std::string RelationClassePrevMef(uint32_t AIdent, uint32_t AClasse, uint32_t AMef, uint32_t AEffectif) {
  return TRecord(16).A(0, C(AIdent)).A(4, C(AClasse)).A(8, C(AMef)).A(12, C(AEffectif)).Octets;
}
// An old class service (72 bytes): durations in hours in the old order classe, réduite, dédoublée.
struct TServiceClasse {
  uint32_t Ident;
  bool EstPere;
  uint32_t Classe, Matiere, Discipline, Ponderation;
  bool Desactive;
  uint32_t Effectif;
  double Classe_h, Reduite_h, Dedoublee_h;
  uint32_t EffectifReduit;
};
inline std::string ServiceClassePrev(const TServiceClasse& S) {
  return TRecord(72)
      .A(0, C(S.Ident))
      .A(4, U8(S.EstPere))
      .A(8, C(S.Classe))
      .A(12, C(S.Matiere))
      .A(16, C(S.Discipline))
      .A(24, C(S.Ponderation))
      .A(28, U8(S.Desactive))
      .A(32, C(S.Effectif))
      .A(40, H(S.Classe_h))
      .A(48, H(S.Reduite_h))
      .A(56, H(S.Dedoublee_h))
      .A(64, C(S.EffectifReduit))
      .Octets;
}
inline std::string StructureClassePrev(uint32_t AIdent, uint32_t ADiscipline, int32_t AEffectif, uint8_t AGenre,
                                       uint32_t ANombre) {
  return TRecord(20)
      .A(0, C(AIdent))
      .A(4, C(ADiscipline))
      .A(8, Entier(AEffectif))
      .A(12, U8(AGenre))
      .A(16, C(ANombre))
      .Octets;
}
// A forecast service of the 14 layout (80 bytes; the father is read only for a modification).
struct TService14 {
  uint32_t Ident;
  bool EstPere, Desactive;
  uint32_t NombreDeFils, AlignementMatiere, Discipline, Matiere, Effectif;
  double Classe_h, Dedoublee_h, Reduite_h;
  uint32_t Ponderation;
};
inline std::string ServicePrevisionnel(const TService14& S) {
  return TRecord(80)
      .A(0, C(S.Ident))
      .A(4, U8(S.EstPere))
      .A(5, U8(S.Desactive))
      .A(8, C(S.NombreDeFils))
      .A(12, C(S.AlignementMatiere))
      .A(24, C(S.Discipline))
      .A(32, C(S.Matiere))
      .A(44, C(S.Effectif))
      .A(48, H(S.Classe_h))
      .A(56, H(S.Dedoublee_h))
      .A(64, H(S.Reduite_h))
      .A(72, C(S.Ponderation))
      .Octets;
}
// An old forecast course (256 bytes): slot i of each of the four tables of twelve.
struct TSlot {
  uint32_t Nombre;
  double Heures;
  bool Quinzaine, Dedoublement;
};
inline std::string CoursPrevisionnel(uint32_t AIdent, uint32_t AService, uint32_t AAlignement,
                                     const std::vector<TSlot>& ASlots) {
  TRecord r(256);
  r.A(0, C(AIdent)).A(8, C(AService)).A(12, C(AAlignement));
  for (size_t i = 0; i < ASlots.size(); ++i) {
    r.A(16 + 8 * i, H(ASlots[i].Heures)).A(112 + 4 * i, C(ASlots[i].Nombre));
    r.A(160 + 4 * i, C(ASlots[i].Quinzaine ? 3 : 1)).A(208 + 4 * i, C(ASlots[i].Dedoublement ? 1 : 0));
  }
  return r.Octets;
}

// --- the two bases --------------------------------------------------------------------------------------

// What both bases share: a level, two disciplines, a weighting, four subjects, a MEF of the level.
inline TTables TablesCommunes() {
  TTables t;
  t["NIVEAU"] = {"TNetNiveauZYVAvant1500", 1, {Niveau(1, "6E")}};
  t["DISCIPLINE"] = {"TNetDisciplineZYVAvant1500", 2, {Discipline(1, "LET"), Discipline(2, "SCI")}};
  t["PONDERATION"] = {"TNetPonderationZYVAvant1500", 1, {Ponderation(1)}};
  t["MATIERE"] = {"TNetMatiereZYVAvant1500",
                  4,
                  {Matiere(1, "FR", 1), Matiere(2, "MA", 2), Matiere(3, "AN", 1), Matiere(4, "HG", 1)}};
  t["MEF"] = {"TNetMEFZYVAvant1500", 1, {MEF(1, "6G", 1)}};
  return t;
}

// With forecast classes (the empty one, ident 1, and 6A, ident 2, of the MEF). Subject-MEF relations,
// each its own mother: 1 FR, 2 MA (school durations of 3 h 15 and 0 h 15), 3 AN deactivated, 4 HG.
// Old class services of 6A: 1 a father of FR (4 h, split 1 h 30) with its son 2 (1 h), 3 a father of MA
// (3 h 15, reduced 0 h 15), 4 a deactivated father of AN, 5 a father of FR (2 h); each tied to the
// relation of its subject. Class structures: 1 (discipline SCI, reduced, count 0) of service 3; 2
// (no discipline, kind classe, count 5) shared by services 3 and 5; 3 of service 1 alone.
inline TTables BaseAvecClasses() {
  TTables t = TablesCommunes();
  t["CLASSEPREV"] = {"TNetClassePrevZYVAvant1500", 2, {ClassePrev(1, "", 0), ClassePrev(2, "6A", 1)}};
  t["RELATIONCLASSEPREVMEF"] = {"TNetRelationClassePrevMefZYVAvant1500", 1, {RelationClassePrevMef(1, 2, 1, 25)}};
  t["RELATIONMATIEREMEF"] = {"TNetRelationMatiereMEFZYVAvant1500",
                             4,
                             {RelationMatiereMEF({1, 1, 1, 1, 1, {1, 2, 0, 4, 1, 0}}),
                              RelationMatiereMEF({2, 2, 1, 1, 2, {1, 2, 0, 3.25, 0.25, 0}}),
                              RelationMatiereMEF({3, 3, 1, 1, 1, {1, 1, 0, 1, 0, 0}, true}),
                              RelationMatiereMEF({4, 4, 1, 1, 1, {1, 1, 0, 1, 0, 0}})}};
  t["SERVICECLASSEPREV"] = {"TNetServiceClassePrevZYVAvant1500",
                            5,
                            {ServiceClassePrev({1, true, 2, 1, 1, 1, false, 25, 4, 0, 1.5, 12}),
                             ServiceClassePrev({2, false, 2, 1, 1, 1, false, 12, 1, 0, 0, 0}),
                             ServiceClassePrev({3, true, 2, 2, 2, 1, false, 25, 3.25, 0.25, 0, 0}),
                             ServiceClassePrev({4, true, 2, 3, 1, 1, true, 10, 2, 0, 0, 0}),
                             ServiceClassePrev({5, true, 2, 1, 1, 1, false, 25, 2, 0, 0, 0})}};
  t["RELATIONSERVICESCLASSEPREV"] = {"TNetRelationServicesClassePrevZYVAvant1500", 1, {Lien(1, 1, 2)}};
  t["RELATIONSERVICECLASSEPREVMATIEREMEF"] = {
      "TNetRelationServiceClassePrevMatiereMEFZYVAvant1500",
      5,
      {Lien(1, 1, 1), Lien(2, 2, 1), Lien(3, 3, 2), Lien(4, 4, 3), Lien(5, 5, 1)}};
  t["STRUCTURECLASSEPREV"] = {
      "TNetStructureClassePrevZYVAvant1500",
      3,
      {StructureClassePrev(1, 2, 25, 2, 0), StructureClassePrev(2, 0, 25, 0, 5), StructureClassePrev(3, 1, 25, 0, 1)}};
  t["RELATIONSTRUCTURESERVICECLASSEPREV"] = {"TNetRelationStructureServiceClassePrevZYVAvant1500",
                                             4,
                                             {Lien(1, 1, 3), Lien(2, 2, 3), Lien(3, 2, 5), Lien(4, 3, 1)}};
  return t;
}

// Without forecast classes (the table empty). Subject-MEF relations: 1 FR its own mother, 2 MA recorded
// as the daughter of 1 with no link naming it (school durations of 2 h 45 and 0 h 45). Forecast
// alignments 1 FR, 2 MA, 3 FR; subject alignments 1 (FR, of 1) and 2 (MA, of 2). Forecast services of
// the 14 layout whose class is lost (Ident 0, which the read reports): 1 of FR (2 h 15, subject alignment
// 1), 2 of MA (1 h 45, subject alignment 2), each tied to the relation of its subject. Old forecast
// courses: 1 of alignment 1 (2 courses of 1 h 15, 1 fortnightly course of 1 h); 2 of neither service nor
// alignment; 3 of service 2 and alignment 3; 4 of alignment 2 without any course.
inline TTables BaseSansClasses() {
  TTables t = TablesCommunes();
  std::string fille = RelationMatiereMEF({2, 2, 1, 1, 2, {1, 2, 0, 2.75, 0.75, 0}});
  fille.replace(20, 4, C(1));
  fille[81] = 0;
  t["RELATIONMATIEREMEF"] = {
      "TNetRelationMatiereMEFZYVAvant1500", 2, {RelationMatiereMEF({1, 1, 1, 1, 1, {1, 2, 0, 4, 1, 0}}), fille}};
  t["ALIGNEMENTPREVISIONNEL"] = {
      "TNetAlignementPrevisionnelZYVAvant1500", 3, {Lien(1, 1, 0), Lien(2, 2, 0), Lien(3, 1, 0)}};
  t["ALIGNEMENTMATIEREPREVISIONNEL"] = {
      "TNetAlignementMatierePrevisionnelZYVAvant1500", 2, {Lien(1, 1, 1), Lien(2, 2, 2)}};
  t["SERVICEPREVISIONNEL"] = {"TNetServicePrevisionnelZYVAvant1500",
                              2,
                              {ServicePrevisionnel({1, true, false, 0, 1, 1, 1, 25, 2.25, 0, 0, 1}),
                               ServicePrevisionnel({2, true, false, 0, 2, 2, 2, 20, 1.75, 0, 0, 1})}};
  t["RELATIONSERVICEPREVISIONNELMATIEREMEF"] = {
      "TNetRelationServiceMatiereMEFZYVAvant1500", 2, {Lien(1, 1, 1), Lien(2, 2, 2)}};
  t["COURSPREVISIONNEL"] = {"TNetCoursPrevisionnelZYVAvant1500",
                            4,
                            {CoursPrevisionnel(1, 0, 1, {{2, 1.25, false, false}, {1, 1, true, false}}),
                             CoursPrevisionnel(2, 0, 0, {{1, 1, false, false}}),
                             CoursPrevisionnel(3, 2, 3, {{1, 1, false, false}}), CoursPrevisionnel(4, 0, 2, {})}};
  return t;
}

// --- the server base and the dump -----------------------------------------------------------------------

// A server base of the rank held by the kernel's list of open bases (which frees it), with the doubles
// of the services that a new or old base calls for its predefined articles.
struct TBaseLue {
  TBaseXiZYV* BaseXi = nullptr;
  TWinNetBaseServeur* Base = nullptr;
  uint32_t Rang;
  std::unique_ptr<TServicesTablesCommunes> Communs;
  std::unique_ptr<TServicesTablesZYV> Produit;
  explicit TBaseLue(uint32_t ARang) : Rang(ARang) {
    Base = CreerNetBaseServeur(ARang, BaseXi);
    IPtr<IInstanciateurBase> instanciateur(Creer<TInstanciateurBaseEssai>(BaseXi, Base));
    ListeNetBasesGlobale()->GetNetBase(ARang, instanciateur.get());
    Communs = std::make_unique<TServicesTablesCommunes>(Base, BaseXi);
    Produit = std::make_unique<TServicesTablesZYV>(BaseXi);
  }
  ~TBaseLue() {
    Base->FermerBase();
    Base->FermerFichiers();
    Communs.reset();
    Produit.reset();
    LibererNetBaseDeRang(Rang);
  }
  TBaseLue(const TBaseLue&) = delete;
  TBaseLue& operator=(const TBaseLue&) = delete;
};

// A duration in minutes.
inline std::string Min(TypeDuree ADuree) { return std::to_string(std::lround(ADuree.FValeur * 1440)); }
template <class X>
inline std::string Id(X* ATable, uint32_t ANumero) {
  if (ANumero == 0) return "-";
  if (!ATable || !ATable->Existe(ANumero)) return "?" + std::to_string(ANumero);
  return std::to_string(ATable->NumeroEnIdent(ANumero));
}

// The tables the conversion touches, one line per article in ident order, references by ident.
inline std::string Dump(TBaseXiZYV& B) {
  std::map<std::string, std::map<uint32_t, std::string>> lignes;
  auto ligne = [&](const std::string& ATable, uint32_t AIdent, const std::string& ATexte) {
    lignes[ATable][AIdent] = ATexte;
  };
  auto bool_ = [](bool AValeur) { return AValeur ? "1" : "0"; };
  for (uint32_t n : B.FClassePrev->NumerosArticles()) {
    const TypeClassePrev c = B.FClassePrev->Get(n);
    ligne("ClassePrev", c.Ident, "nom=" + static_cast<std::string>(c.Nom) + " niveau=" + Id(B.FNiveau, c.NumeroNiveau));
  }
  for (uint32_t n : B.FRelationMatiereMEF->NumerosArticles()) {
    const TypeRelationMatiereMEF r = B.FRelationMatiereMEF->Get(n);
    ligne("RelationMatiereMEF", r.Ident,
          "mere=" + Id(B.FRelationMatiereMEF, r.NumeroRelationMere) + " matiere=" + Id(B.FMatiere, r.NumeroMatiere) +
              " discipline=" + Id(B.FDiscipline, r.NumeroDiscipline) + " desactivee=" + bool_(r.Desactivee) +
              " durees=" + Min(r.DureeMinimum) + "," + Min(r.DureeMaximum) + "," + Min(r.DureeDedoublee) + "," +
              Min(r.DureeClasseEtablissement) + "," + Min(r.DureeDedoubleeEtablissement) + "," +
              Min(r.DureeReduiteEtablissement));
  }
  for (uint32_t n : B.FRelationRelationsMatiereMEF->NumerosArticles()) {
    const TypeRelationRelationsMatiereMEF r = B.FRelationRelationsMatiereMEF->Get(n);
    ligne("RelationRelationsMatiereMEF", r.Ident,
          "mere=" + Id(B.FRelationMatiereMEF, r.NumeroRelationMere) +
              " fille=" + Id(B.FRelationMatiereMEF, r.NumeroRelationFille));
  }
  for (uint32_t n : B.FServicePrevisionnel->NumerosArticles()) {
    const TypeServicePrevisionnel s = B.FServicePrevisionnel->Get(n);
    ligne("ServicePrevisionnel", s.Ident,
          "pere=" + Id(B.FServicePrevisionnel, s.NumeroServicePere) + " estPere=" + bool_(s.EstPere) +
              " regroupement=" + bool_(s.EstRegroupement) + " desactive=" + bool_(s.Desactive) +
              " fils=" + std::to_string(s.NombreDeFils) + " classe=" + Id(B.FClassePrev, s.NumeroClassePrev) +
              " matiere=" + Id(B.FMatiere, s.NumeroMatiere) + " discipline=" + Id(B.FDiscipline, s.NumeroDiscipline) +
              " ponderation=" + Id(B.FPonderation, s.NumeroPonderation) +
              " alignement=" + Id(B.FAlignementMatierePrevisionnel, s.NumeroAlignementMatiere) + " effectif=" +
              std::to_string(s.Effectif) + " durees=" + Min(s.DureeClasse) + "," + Min(s.DureeDedoublee) + "," +
              Min(s.DureeReduite) + " modalite=" + std::to_string(static_cast<int>(s.ModaliteDElection)) +
              " manuelle=" + bool_(s.CreationManuelle));
  }
  for (uint32_t n : B.FRelationServicesPrevisionnels->NumerosArticles()) {
    const TypeRelationServicesPrevisionnels r = B.FRelationServicesPrevisionnels->Get(n);
    ligne("RelationServicesPrevisionnels", r.Ident,
          "pere=" + Id(B.FServicePrevisionnel, r.NumeroServicePere) +
              " fils=" + Id(B.FServicePrevisionnel, r.NumeroServiceFils));
  }
  for (uint32_t n : B.FRelationServicePrevisionnelMatiereMEF->NumerosArticles()) {
    const TypeRelationServicePrevisionnelMatiereMEF r = B.FRelationServicePrevisionnelMatiereMEF->Get(n);
    ligne("RelationServicePrevisionnelMatiereMEF", r.Ident,
          "service=" + Id(B.FServicePrevisionnel, r.NumeroServicePrev) +
              " relation=" + Id(B.FRelationMatiereMEF, r.NumeroRelationMatiereMEF));
  }
  for (uint32_t n : B.FStructureClassePrev->NumerosArticles()) {
    const TypeStructureClassePrev s = B.FStructureClassePrev->Get(n);
    ligne("StructureClassePrev", s.Ident,
          "discipline=" + Id(B.FDiscipline, s.NumeroDiscipline) + " effectif=" + std::to_string(s.Effectif) +
              " genre=" + std::to_string(static_cast<int>(s.GenreDuree)) +
              " nombre=" + std::to_string(s.NombreStructures));
  }
  for (uint32_t n : B.FRelationStructureServiceClassePrev->NumerosArticles()) {
    const TypeRelationStructureServiceClassePrev r = B.FRelationStructureServiceClassePrev->Get(n);
    ligne("RelationStructureServiceClassePrev", r.Ident,
          "structure=" + Id(B.FStructureClassePrev, r.NumeroStructure) +
              " service=" + Id(B.FServicePrevisionnel, r.NumeroService));
  }
  for (uint32_t n : B.FCoursPrevisionnel->NumerosArticles()) {
    const TypeCoursPrevisionnel c = B.FCoursPrevisionnel->Get(n);
    std::string compositions;
    for (int i = 0; i < c.ListeCompositions.Count(); ++i) {
      const TypeCompositionCoursPrev& k = c.ListeCompositions.GetItem(i);
      compositions += (i ? "," : "") + std::to_string(k.NombreCours) + "x" + Min(k.DureeCours) +
                      (k.Quinzaine ? "q" : "") + (k.Dedoublement ? "d" : "");
    }
    ligne("CoursPrevisionnel", c.Ident,
          "niveau=" + Id(B.FNiveau, c.NumeroNiveau) + " service=" + Id(B.FServicePrevisionnel, c.NumeroServicePrev) +
              " alignement=" + Id(B.FAlignementPrevisionnel, c.NumeroAlignementPrev) + " compositions=" + compositions);
  }
  for (uint32_t n : B.FAlignementPrevisionnel->NumerosArticles()) {
    const TypeAlignementPrevisionnel a = B.FAlignementPrevisionnel->Get(n);
    ligne("AlignementPrevisionnel", a.Ident, "matiere=" + Id(B.FMatiere, a.NumeroMatiere));
  }
  for (uint32_t n : B.FAlignementMatierePrevisionnel->NumerosArticles()) {
    const TypeAlignementMatierePrevisionnel a = B.FAlignementMatierePrevisionnel->Get(n);
    ligne("AlignementMatierePrevisionnel", a.Ident,
          "matiere=" + Id(B.FMatiere, a.NumeroMatiere) +
              " alignement=" + Id(B.FAlignementPrevisionnel, a.NumeroAlignementPrev));
  }
  for (uint32_t n : B.FProfesseurPrevisionnel->NumerosArticles()) {
    const TypeProfesseurPrevisionnel p = B.FProfesseurPrevisionnel->Get(n);
    ligne("ProfesseurPrevisionnel", p.Ident,
          "alignement=" + Id(B.FAlignementMatierePrevisionnel, p.NumeroAlignementMatiere) +
              " souhaite=" + Id(B.FProfesseur, p.NumeroProfSouhaite));
  }
  for (uint32_t n : B.FStructurePRV->NumerosArticles()) {
    const TypeStructurePRV s = B.FStructurePRV->Get(n);
    ligne("StructurePRV", s.Ident,
          "niveau=" + Id(B.FNiveau, s.NumeroNiveau) + " matiere=" + Id(B.FMatiere, s.NumeroMatiere) +
              " classes=" + std::to_string(s.NombreClasses) + " groupes=" + std::to_string(s.NombreGroupes));
  }
  for (uint32_t n : B.FRelationStructureMatiereMEF->NumerosArticles()) {
    const TypeRelationStructureMatiereMEF r = B.FRelationStructureMatiereMEF->Get(n);
    ligne("RelationStructureMatiereMEF", r.Ident,
          "structure=" + Id(B.FStructurePRV, r.NumeroStructure) +
              " relation=" + Id(B.FRelationMatiereMEF, r.NumeroRelationMatiereMEF));
  }
  for (uint32_t n : B.FRelationDisciplineStructurePRV->NumerosArticles()) {
    const TypeRelationDisciplineStructurePRV r = B.FRelationDisciplineStructurePRV->Get(n);
    ligne("RelationDisciplineStructurePRV", r.Ident,
          "structure=" + Id(B.FStructurePRV, r.NumeroStructure) + " indice=" + std::to_string(r.IndiceStructure) +
              " discipline=" + Id(B.FDiscipline, r.NumeroDiscipline) +
              " genre=" + std::to_string(static_cast<int>(r.GenreStructure)));
  }
  for (uint32_t n : B.FRelationProfNiveau->NumerosArticles()) {
    const TypeRelationProfNiveau r = B.FRelationProfNiveau->Get(n);
    ligne("RelationProfNiveau", r.Ident,
          "prof=" + Id(B.FProfesseur, r.NumeroProf) + " niveau=" + Id(B.FNiveau, r.NumeroNiveau) +
              " ordre=" + std::to_string(r.Ordre) + " manuelle=" + bool_(r.CreationManuelle));
  }
  for (uint32_t n : B.FRelationProfMatiere->NumerosArticles()) {
    const TypeRelationProfMatiere r = B.FRelationProfMatiere->Get(n);
    ligne("RelationProfMatiere", r.Ident,
          "prof=" + Id(B.FProfesseur, r.NumeroProf) + " matiere=" + Id(B.FMatiere, r.NumeroMatiere) +
              " principale=" + bool_(r.MatierePrincipale) + " manuelle=" + bool_(r.CreationManuelle));
  }
  std::string o;
  for (const auto& [table, articles] : lignes)
    for (const auto& [ident, texte] : articles) o += table + " " + std::to_string(ident) + ": " + texte + "\n";
  return o;
}

// A dump worked out by hand (the file at that path), without its comment lines.
inline std::string DumpDeFichier(const std::string& AChemin) {
  std::ifstream fichier(AChemin, std::ios::binary);
  EXPECT_TRUE(fichier) << AChemin;
  std::string o, ligne;
  while (std::getline(fichier, ligne))
    if (!ligne.empty() && ligne[0] != '#') o += ligne + "\n";
  return o;
}

// The lines of AAttendus appear in AAppels in that order (other calls may come between them).
inline ::testing::AssertionResult DansLOrdre(const std::vector<std::string>& AAppels,
                                             const std::vector<std::string>& AAttendus) {
  auto suivant = AAppels.begin();
  for (const std::string& attendu : AAttendus) {
    suivant = std::find(suivant, AAppels.end(), attendu);
    if (suivant == AAppels.end()) {
      std::string appels;
      for (const std::string& a : AAppels) appels += "\n  " + a;
      return ::testing::AssertionFailure() << "missing or out of order: " << attendu << "\ncalls:" << appels;
    }
    ++suivant;
  }
  return ::testing::AssertionSuccess();
}

// A test of the conversion over the files of the 14 format: a new base of the current format written in a
// folder of its own, from which `Ecrire` makes the file of the 14 format to read; the conversion
// registered as the after-load steps for the test's life; `Lire` reads the file with a server base, the
// services it is read with registered first; the conversion's failures in the event journal.
class ConversionFichiers14Essai : public ::testing::Test {
 protected:
  ConversionFichiers14Essai() : FApplication(VersionEcritureZYV()) {}
  void SetUp() override {
    ASSERT_TRUE(FDossier.Valide());
    FNom = FDossier / "Base.zyv";
    TBaseLue nouvelle(0);
    IPtr<IErreur> erreur;
    nouvelle.Base->CreerBaseAvecFichiers(FNom, {GOF_LectureEcritureExclusive}, nullptr, nullptr, 0, 0, nullptr, erreur);
    ASSERT_EQ(erreur, nullptr) << TexteErreur(erreur);
    nouvelle.Base->EcrireBase(nullptr, nullptr, nullptr, erreur);
    ASSERT_EQ(erreur, nullptr) << TexteErreur(erreur);
    FNouvelle = LireFichier(FNom);
    TSingletonDictionnaireExtensions::SupprimerExtension(IEtapesApresChargementExternes::IID);
    EnregistrerConversionPrevisionnelApresChargement();
  }
  void TearDown() override {
    TSingletonDictionnaireExtensions::SupprimerExtension(IEtapesApresChargementExternes::IID);
  }

  void Ecrire(const TTables& ATables) { EcrireFichier(FNom, Fichier14(FNouvelle, VersionZYV(14, 0, 98, 0), ATables)); }
  // The file read by a server base of rank 0 with the services AServices makes for it (a pointer to an
  // object holding the journal of their calls, `Journal`, kept until the dump is made): their calls in
  // AAppels, what the read reports in AErreur ("" when nothing), the base saved after the load when
  // AEnregistrer. The forecast tables dumped.
  template <class F>
  std::string Lire(F AServices, std::vector<std::string>* AAppels, std::string* AErreur, bool AEnregistrer) {
    TBaseLue lue(0);
    const auto services = AServices(lue);
    IPtr<IErreur> erreur;
    lue.Base->LireBaseDepuisFichiers(FNom, {}, nullptr, 0, 0, nullptr, erreur);
    if (AErreur) *AErreur = erreur ? TexteErreur(erreur) : "";
    EXPECT_TRUE(lue.Base->GetBaseChargee());
    if (AAppels) *AAppels = services->Journal.Appels;
    if (AEnregistrer) {
      IPtr<IErreur> ecriture;
      lue.Base->EcrireBase(nullptr, nullptr, nullptr, ecriture);
      EXPECT_EQ(ecriture, nullptr) << TexteErreur(ecriture);
    }
    return Dump(*lue.BaseXi);
  }
  std::vector<std::string> EvenementsConversion() const {
    std::vector<std::string> evenements;
    for (const std::string& e :
         FJournaux->Textes({&TEvenementEspion::Categorie, &TEvenementEspion::Description, &TEvenementEspion::Detail}))
      if (e.find(MsgConversionPrevisionnelEchec) != std::string::npos) evenements.push_back(e);
    return evenements;
  }

  ApplicationEnregistree FApplication;
  TChiffrementTestInstalle FChiffrement;
  TJournauxEspionEnregistre FJournaux;
  DossierTemporaire FDossier;
  std::string FNom;
  std::string FNouvelle;
};

}  // namespace nv::test::fichiers14
