// Table units of the constraint violations the placement engine records:
// - `TXiViolation`: one article per distinct violation, found by its identity (resource, days, range,
//   diagnostic, subject constraint), with the weeks on which it holds and its quantity week by week;
// - `TXiRelationViolationCours`: the courses taking part in a violation, each as the master course of
//   the relation, possibly with an accomplice course contributing on some weeks.
//
// Identities (`TypeIdentiteViolation`) are compared as raw bytes (`TComparerIdentiteViolation`, the
// comparer the type declares, so the identity index uses it): the record has no padding (its filler
// bytes are members, always zero) and every constructor zero-fills it, so equal field values give equal
// images. That order is not the order of the field values; only equality matters.
// `TypeQuantiteViolation` is one block of bytes read five ways (places, couples, half-days per day,
// a set of meal services, earliest/latest limits per day) through accessors; which reading applies
// depends on the diagnostic. Threads: the base's.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <type_traits>

#include "core/bits.h"
#include "core/comparateurs.h"
#include "core/domaine.h"
#include "core/listes.h"
#include "model/shared/genres_ressource.h"
#include "model/shared/table_declaration.h"
#include "model/timetable/diagnostic.h"

namespace nv {

// A day of the week, 0 to 6.
using TypeJourViole = uint8_t;
NV_ENUM(TypePlageViolation, uint8_t, pvInvalide, pvMatin, pvSoir, pvMatinOuSoir, pvJournee, pvSemaine, pvTransitoire)

struct TypeIdentiteViolation {
  TypeGenreRessource FGenreRessource = TypeGenreRessource::Professeur;
  uint8_t FRemplissage[3] = {};  // the bytes alignment would leave unwritten, kept at zero
  uint32_t FNumeroRessource = 0;
  TypeJourViole FPremierJour = 0;
  TypeJourViole FDernierJour = 0;
  TypePlageViolation FPlage = TypePlageViolation::pvInvalide;
  TypeDiagnostic FDiagnostic = TypeDiagnostic::DiagAucun;
  uint32_t FNumeroContrainteMatiere = 0;
};
static_assert(sizeof(TypeIdentiteViolation) == 16 && std::is_standard_layout_v<TypeIdentiteViolation> &&
                  std::has_unique_object_representations_v<TypeIdentiteViolation>,
              "an identity is compared byte by byte: no padding allowed");

// Identities byte by byte, the first differing byte deciding (unsigned).
class TComparerIdentiteViolation : public TComparerDecl {
 public:
  static int ComparerIdentitesViolations(const void* A, const void* B) {
    return ComparerOctets(A, B, sizeof(TypeIdentiteViolation));
  }
  static constexpr TComparateur_ GetComparateur() { return &ComparerIdentitesViolations; }
};
template <>
struct AttributsType<TypeIdentiteViolation> {
  static constexpr TComparateur_ Comparateur = DefaultComparer<TComparerIdentiteViolation>();
  static constexpr TSerialiseur_ Serialiseur = nullptr;
  static constexpr const TStringReprDecl* StringRepr = nullptr;
};

// Morning, midday and afternoon counts of one day; earliest and latest limits of one day.
struct TypeNbCoursJour {
  int8_t TotalMatin = 0, TotalMidi = 0, TotalSoir = 0;
};
struct TypeLimitesAuPlusJour {
  int8_t TotalAuPlusTot = 0, TotalAuPlusTard = 0;
};

inline constexpr int NombreJoursViolation = 7;

struct TypeQuantiteViolation {
  // The widest reading: three counts for each of the 7 days.
  uint8_t Octets[3 * NombreJoursViolation] = {};

  int8_t Places() const { return Lire<int8_t>(0); }
  void SetPlaces(int8_t AValeur) { Ecrire(0, AValeur); }
  int8_t Couples() const { return Lire<int8_t>(0); }
  void SetCouples(int8_t AValeur) { Ecrire(0, AValeur); }
  TypeNbCoursJour DemiJours(int AJour) const {
    return {Lire<int8_t>(3 * AJour), Lire<int8_t>(3 * AJour + 1), Lire<int8_t>(3 * AJour + 2)};
  }
  void SetDemiJours(int AJour, TypeNbCoursJour AValeur) {
    Ecrire(3 * AJour, AValeur.TotalMatin);
    Ecrire(3 * AJour + 1, AValeur.TotalMidi);
    Ecrire(3 * AJour + 2, AValeur.TotalSoir);
  }
  // Services 0..31, bit n of the first four bytes read little-endian.
  BitSet ServicesOqp() const {
    uint32_t mot = 0;
    for (int i = 3; i >= 0; --i) mot = mot << 8 | Octets[i];
    return BitSet::DeMot(mot);
  }
  void SetServicesOqp(BitSet AServices) {
    for (int i = 0; i < 4; ++i) Octets[i] = static_cast<uint8_t>(AServices.Bits >> (8 * i));
  }
  TypeLimitesAuPlusJour LimitesAuPlus(int AJour) const {
    return {Lire<int8_t>(2 * AJour), Lire<int8_t>(2 * AJour + 1)};
  }
  void SetLimitesAuPlus(int AJour, TypeLimitesAuPlusJour AValeur) {
    Ecrire(2 * AJour, AValeur.TotalAuPlusTot);
    Ecrire(2 * AJour + 1, AValeur.TotalAuPlusTard);
  }

 private:
  template <class T>
  T Lire(int APosition) const {
    T valeur;
    std::memcpy(&valeur, Octets + APosition, sizeof valeur);
    return valeur;
  }
  template <class T>
  void Ecrire(int APosition, T AValeur) {
    std::memcpy(Octets + APosition, &AValeur, sizeof AValeur);
  }
};

inline constexpr int NombreSemainesViolation = 52;
// Element w - 1 for week w.
using TypeQuantiteViolationHebdo = TypeQuantiteViolation[NombreSemainesViolation];
using TypeValeursHebdomadaires = int32_t[NombreSemainesViolation];

struct TypeContributionViolation {
  uint32_t FNumeroCompliceEsclave = 0;
  uint32_t FNumeroPereDeCompliceEsclave = 0;
  TypeDomaine FDomaineContribue;
  TypeQuantiteViolation FQuantiteContribuee;
};

}  // namespace nv

NV_RECORD(nv::TypeIdentiteViolation, FGenreRessource, FNumeroRessource, FPremierJour, FDernierJour, FPlage, FDiagnostic,
          FNumeroContrainteMatiere)
NV_RECORD(nv::TypeQuantiteViolation, Octets)
NV_RECORD(nv::TypeContributionViolation, FNumeroCompliceEsclave, FNumeroPereDeCompliceEsclave, FDomaineContribue,
          FQuantiteContribuee)

namespace nv {

#define NV_TABLE_Violation(E)                                                                           \
  E(Champ, uint32_t, Ident)                                                                             \
  E(Champ, TypeIdentiteViolation, FIdentite)                                                            \
  E(Champ, TypeDomaine, FDomaineViole)                                                                  \
  E(Champ, TypeQuantiteViolationHebdo, FQuantiteHebdo)                                                  \
  E(Champ, TypeValeursHebdomadaires, FNbComplicesHebdo)                                                 \
  E(Champ, uint32_t, FDebutDP)                                                                          \
  E(Champ, uint32_t, FDureeDP)                                                                          \
  E(Table, Classe)                                                                                      \
  E(Table, ContrainteMatiereClasse)                                                                     \
  E(Table, PartieDeClasse)                                                                              \
  E(Table, Professeur)                                                                                  \
  E(Table, Salle)                                                                                       \
  E(Index, Identite, Unique, "FIdentite")                                                               \
  E(Index, RessourceEtDiagnostic, NonUnique, "FIdentite.FGenreRessource", "FIdentite.FNumeroRessource", \
    "FIdentite.FDiagnostic")                                                                            \
  E(Index, Diagnostic, NonUnique, "FIdentite.FDiagnostic")                                              \
  E(ReferenceDuGenre, "FIdentite.FNumeroRessource", FIdentite.FGenreRessource, NullInterdit)            \
  E(Reference, "FIdentite.FNumeroContrainteMatiere", ContrainteMatiereClasse, NullAutorise)

NV_TABLE(Violation)

class TXiViolation : public TXiViolation_Base {
  NV_CLASSE(TXiViolation, TXiViolation_Base)
 public:
  using TXiViolation_Base::TXiViolation_Base;

  // The violation of that identity (index 2), 0 when none.
  uint32_t NumeroArticleDIdentite(const TypeIdentiteViolation& AIdentite);
  // In ascending article number: the violations naming the resource; the class and class-part
  // violations naming the subject constraint.
  TCardinalDynArray NumerosArticlesDeRessourceIdentiteNumeroEtGenre(uint32_t ANumero, TypeGenreRessource AGenre);
  TCardinalDynArray NumerosArticlesDeContrainteMatiereNumero(uint32_t ANumero);
};

#define NV_TABLE_RelationViolationCours(E)                                                                           \
  E(Champ, uint32_t, Ident)                                                                                          \
  E(Champ, uint32_t, FNumeroCours)                                                                                   \
  E(Champ, uint32_t, FNumeroViolation)                                                                               \
  E(Champ, uint32_t, FNumeroCoursPere)                                                                               \
  E(Champ, TypeDomaine, FDomaineVioleSiCoursAbsent)                                                                  \
  E(Champ, TypeContributionViolation, FContribution)                                                                 \
  E(Table, Cours)                                                                                                    \
  E(Table, Violation)                                                                                                \
  E(Index, Violation, NonUnique, "FNumeroViolation")                                                                 \
  E(Index, ViolationEtCours, Unique, "FNumeroViolation", "FNumeroCours", "FContribution.FNumeroCompliceEsclave")     \
  E(Index, CoursMaitreEtViolation, NonUnique, "FNumeroCours", "FNumeroViolation")                                    \
  E(Index, CoursEsclaveEtViolation, NonUnique, "FContribution.FNumeroCompliceEsclave", "FNumeroViolation")           \
  E(Index, CoursPereMaitreEtViolation, NonUnique, "FNumeroCoursPere", "FNumeroViolation")                            \
  E(Index, CoursPereEsclaveEtViolation, NonUnique, "FContribution.FNumeroPereDeCompliceEsclave", "FNumeroViolation") \
  E(Reference, "FContribution.FNumeroCompliceEsclave", Cours, NullAutorise)                                          \
  E(Reference, "FContribution.FNumeroPereDeCompliceEsclave", Cours, NullAutorise)                                    \
  E(Reference, "FNumeroCours", Cours, NullInterdit)                                                                  \
  E(Reference, "FNumeroCoursPere", Cours, NullInterdit)                                                              \
  E(Reference, "FNumeroViolation", Violation, NullInterdit)

NV_TABLE(RelationViolationCours)

class TXiRelationViolationCours : public TXiRelationViolationCours_Base {
  NV_CLASSE(TXiRelationViolationCours, TXiRelationViolationCours_Base)
 public:
  using TXiRelationViolationCours_Base::TXiRelationViolationCours_Base;

  // The relation of that triple (index 3), 0 when none.
  uint32_t NumeroArticleDeViolationEtCours(uint32_t ANumeroViolation, uint32_t ANumeroCours,
                                           uint32_t ANumeroCompliceEsclave);
  // By the index named: a violation's relations (3), a master course's (4), a master's father's (6).
  TCardinalDynArray NumerosArticlesDeViolationNumero(uint32_t ANumero);
  TCardinalDynArray NumerosArticlesDeCoursNumero(uint32_t ANumero);
  TCardinalDynArray NumerosArticlesDeCoursPereNumero(uint32_t ANumero);
  // In ascending article number: the relations whose accomplice, or accomplice's father, is the course.
  TCardinalDynArray NumerosArticlesDeCompliceEsclaveNumero(uint32_t ANumero);
  TCardinalDynArray NumerosArticlesDePereDeCompliceEsclaveNumero(uint32_t ANumero);
  // The course is the master, the accomplice, the accomplice's father or the master's father of a
  // relation.
  bool ReferenceLeCours(uint32_t ANumeroCours);
};

}  // namespace nv
