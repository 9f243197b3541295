// Storage of the constraint violations ("VIOLATION"): the current 1333-byte packed block, the same
// block read from bases of 14.0.99 to before 15.0.99 with a correction after the read, and the
// 1340-byte aligned layout of older bases (a bare 7-byte week set, padded identity). Every layout is
// one block; the weekly quantities and counts are copied as bytes.
//
// The resource of the identity is resolved in the table of its kind (teachers, classes, class parts,
// rooms). A group names no table: its stored value is kept as the resource number and, when it is not
// 0, "Ressource invalide dans identité violation" is reported (reading and writing alike). A kind
// beyond the five resolves neither resource nor subject constraint. The subject constraint is resolved
// (mandatory) only for the subject diagnostics on a class or a class part; otherwise it is none (0
// written). A deletion command converts nothing.
//
// The correction of bases of 14.0.99 to before 15.0.99, once the datum is read without error: the
// calculator's switch of active violations is set, through its service, to whether the table holds an
// article; the empty group violation (days 0 to 6, no range, no diagnostic, no resource, no constraint)
// is deleted when it exists.
//
// Threads: the base's.
#pragma once

#include <cstdint>

#include "model/timetable/table_zyv_violation.h"
#include "storage/shared/declaration_stockage.h"
#include "storage/timetable/net_xi_zyv.h"

namespace nv {

inline constexpr const char* MsgRessourceInvalideIdentiteViolation = "Ressource invalide dans identité violation";

struct TReglesNetViolation {
  // The hooks look into their own table only through TableVue (a genre that would name it): a load
  // reads the articles in series.
  static constexpr bool CrochetsEnSerie = true;
  // Whether the subject constraint of that identity refers to a subject constraint.
  static bool AvecContrainteMatiere(const TypeIdentiteViolation& AIdentite);
  static void Ressource(stockage::TContexteCodec& AContexte, const uint32_t& AIdent, TypeViolation& AArticle);
  static void Ressource(stockage::TContexteCodec& AContexte, const TypeViolation& AArticle, uint32_t& AIdent);
  static void ContrainteMatiere(stockage::TContexteCodec& AContexte, const uint32_t& AIdent, TypeViolation& AArticle);
  static void ContrainteMatiere(stockage::TContexteCodec& AContexte, const TypeViolation& AArticle, uint32_t& AIdent);
};

// The identity of the empty group violation the correction deletes.
TypeIdentiteViolation IdentiteViolationGroupeVide();
// The correction of bases of 14.0.99 to before 15.0.99 (see the top of this file).
IPtr<IErreur> CorrigerViolationsAvant1600(TNetXi& ANetXi);

// Every layout: a deletion converts nothing.
template <class B>
class TViolationSansSuppression : public B {
 public:
  using B::B;
  // Read in series: a load converts the record alone, as without the policy.
  using TSerieAdmise = TViolationSansSuppression;
  IPtr<IErreur> DeserialiserArticle(const uint8_t* ANet, TypeViolation& AArticle, TypeNetCommande ACommande) override {
    if (ACommande == TypeNetCommande::S) return nullptr;
    return B::DeserialiserArticle(ANet, AArticle, ACommande);
  }
};

// The layout of bases of 14.0.99 to before 15.0.99: the correction after the read.
template <class B>
class TCorrectionViolationsAvant1600 : public TViolationSansSuppression<B> {
 public:
  using TViolationSansSuppression<B>::TViolationSansSuppression;
  void FaireApresLectureDonnee(IPtr<IErreur>& AErreur) override {
    TViolationSansSuppression<B>::FaireApresLectureDonnee(AErreur);
    if (!AErreur) AErreur = CorrigerViolationsAvant1600(*this);
  }
};

// clang-format off
#define NV_STOCKAGE_VIOLATION_1333(E, L)                                                                \
  E(Champ, L, 0, Cardinal, Ident, Ident, Copie)                                                         \
  E(Champ, L, 4, Brut(8), FDomaineViole, FDomaineViole, Copie)                                          \
  E(Champ, L, 12, Brut(1092), FQuantiteHebdo, FQuantiteHebdo, Copie)                                   \
  E(Champ, L, 1104, Brut(208), FNbComplicesHebdo, FNbComplicesHebdo, Copie)                             \
  E(Champ, L, 1312, Cardinal, FDebutDP, FDebutDP, Copie)                                                \
  E(Champ, L, 1316, Cardinal, FDureeDP, FDureeDP, Copie)                                                \
  E(Champ, L, 1320, Octet, FGenreRessource, FIdentite.FGenreRessource, Copie)                           \
  E(Crochet, L, 1321, Cardinal, FIdentRessource, Ressource)                                             \
  E(Champ, L, 1325, Octet, FPremierJour, FIdentite.FPremierJour, Copie)                                 \
  E(Champ, L, 1326, Octet, FDernierJour, FIdentite.FDernierJour, Copie)                                 \
  E(Champ, L, 1327, Octet, FPlage, FIdentite.FPlage, Copie)                                             \
  E(Champ, L, 1328, Octet, FDiagnostic, FIdentite.FDiagnostic, Copie)                                   \
  E(Crochet, L, 1329, Cardinal, FIdentContrainteMatiere, ContrainteMatiere)

#define NV_STOCKAGE_Violation(E)                                                                        \
  E(Nom, "VIOLATION")                                                                                   \
  E(Regles, TReglesNetViolation)                                                                        \
  E(Famille, ZYV)                                                                                       \
  E(Choix, ZYVAvant1500, TousProduits, 14, 0, 99, 0)                                                    \
  E(Choix, Avant1600, TousProduits, 15, 0, 99, 0)                                                       \
                                                                                                        \
  E(Courante, TNetViolation1600, "TypeNetViolation", Bloc, 1333, TViolationSansSuppression)             \
  NV_STOCKAGE_VIOLATION_1333(E, Courante)                                                               \
                                                                                                        \
  E(Ancienne, Avant1600, TNetViolationAvant1600, "TypeNetViolation", Bloc, 1333,                        \
    TCorrectionViolationsAvant1600)                                                                     \
  NV_STOCKAGE_VIOLATION_1333(E, Avant1600)                                                              \
                                                                                                        \
  E(Ancienne, ZYVAvant1500, TNetViolationZYVAvant1500, "TypeNetViolationZYVAvant1500", Bloc, 1340,      \
    TViolationSansSuppression)                                                                          \
  E(Champ, ZYVAvant1500, 0, Cardinal, Ident, Ident, Copie)                                              \
  E(Champ, ZYVAvant1500, 4, Brut(7), FDomaineViole, FDomaineViole, Semaines)                            \
  E(Champ, ZYVAvant1500, 11, Brut(1092), FQuantiteHebdo, FQuantiteHebdo, Copie)                        \
  E(Bourrage, ZYVAvant1500, 1103, 1)                                                                    \
  E(Champ, ZYVAvant1500, 1104, Brut(208), FNbComplicesHebdo, FNbComplicesHebdo, Copie)                  \
  E(Champ, ZYVAvant1500, 1312, Cardinal, FDebutDP, FDebutDP, Copie)                                     \
  E(Champ, ZYVAvant1500, 1316, Cardinal, FDureeDP, FDureeDP, Copie)                                     \
  E(Champ, ZYVAvant1500, 1320, Octet, FGenreRessource, FIdentite.FGenreRessource, Copie)                \
  E(Bourrage, ZYVAvant1500, 1321, 3)                                                                    \
  E(Crochet, ZYVAvant1500, 1324, Cardinal, FIdentRessource, Ressource)                                  \
  E(Champ, ZYVAvant1500, 1328, Octet, FPremierJour, FIdentite.FPremierJour, Copie)                      \
  E(Champ, ZYVAvant1500, 1329, Octet, FDernierJour, FIdentite.FDernierJour, Copie)                      \
  E(Champ, ZYVAvant1500, 1330, Octet, FPlage, FIdentite.FPlage, Copie)                                  \
  E(Bourrage, ZYVAvant1500, 1331, 1)                                                                    \
  E(Champ, ZYVAvant1500, 1332, Octet, FDiagnostic, FIdentite.FDiagnostic, Copie)                        \
  E(Bourrage, ZYVAvant1500, 1333, 3)                                                                    \
  E(Crochet, ZYVAvant1500, 1336, Cardinal, FIdentContrainteMatiere, ContrainteMatiere)
// clang-format on

NV_STOCKAGE(Violation)

}  // namespace nv
