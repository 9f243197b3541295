// Table units of the alternations: in which weeks of the school year a course takes place.
//
// - `TXiAlternance`: the alternations (code, frequency choice, week domain). Fifteen creation origins;
//   the table remembers, per origin, the article number of the predefined alternation
//   (`FAlternancesStdAnnuelle`, recorded by the storage layer and by the calendar services), so that any
//   component can ask for the weekly alternation or the alternation of the second term. Recorded
//   alternations can be neither modified nor deleted.
// - `TXiAlternanceGEP`: the alternation codes of the national GEP format.
// - `TXiRelationAlternancePeriodeCalendrierCalendrier`: the links alternation - period - calendar
//   (calendar 0: a link outside any calendar), from which the table derives the week domain of an
//   alternation, the periods of a calendar, the calendars of a period and the single alternation that
//   stands for a period in a calendar. The reserved empty link (`NumeroArticleVide`) cannot be deleted.
//
// Invariants: the remembered numbers are 0 until recorded, 0 again after Vider, and follow rollbacks.
// The tables refuse nothing themselves: the services ask EstModifiable / EstSupprimable first. Derived
// sets are ascending and without duplicates unless said otherwise.
// Threads: the tables' (main thread only).
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "core/chaine_courte.h"
#include "core/domaine.h"
#include "core/listes.h"
#include "core/type_info.h"
#include "model/shared/genres_semaines.h"
#include "model/shared/protections.h"
#include "model/shared/table_declaration.h"

namespace nv {

// 0 a user alternation, 1 the empty alternation, 2 to 5 the weekly and fortnightly ones, 6 to 11 those of
// one or two terms, 12 and 13 those of each semester, 14 those generated for single weeks.
NV_ENUM(TypeOrigineCreationAlternance, uint8_t, OCA_Utilisateur, OCA_Vide, OCA_Pre_H, OCA_Pre_Q, OCA_Pre_Q1, OCA_Pre_Q2,
        OCA_PreSiTrim_T1, OCA_PreSiTrim_T2, OCA_PreSiTrim_T3, OCA_PreSiTrim_T12, OCA_PreSiTrim_T13, OCA_PreSiTrim_T23,
        OCA_PreSiSem_S1, OCA_PreSiSem_S2, OCA_Expl_Hebdo)
inline constexpr size_t NombreOriginesCreationAlternance = 15;

// The frequencies a place may take: every week, and either fortnight.
using TypeChoixFrequencePlace = TEnsemble<TypeFrequencePlace, 3>;

NV_ENUM(TypeOrigineCreationRAPCC, uint8_t, OCRAPCC_Utilisateur, OCRAPCC_Vide, OCRAPCC_Pre_AltVidePeAnnuelle,
        OCRAPCC_Pre_AltVidePeriode, OCRAPCC_Expl_AltAnnuellesPeAnnuelle, OCRAPCC_Expl_Trimestrielles,
        OCRAPCC_Expl_Semestrielles, OCRAPCC_Expl_Hebdo)

// --- Alternations ----------------------------------------------------------------------------------------

#define NV_TABLE_Alternance(E)                                           \
  E(Champ, uint32_t, Ident)                                              \
  E(Champ, TypeOrigineCreationAlternance, OrigineCreation)               \
  E(Champ, TypeChaineCourte3, Code)                                      \
  E(Champ, uint32_t, Numerateur)                                         \
  E(Champ, TypeChoixFrequencePlace, ChoixFrequence)                      \
  E(Champ, TypeDomaine, DomaineAlternance)                               \
  E(Index, Code, Unique, "Code")                                         \
  E(Index, NumerateurEtCode, NonUnique, "Numerateur", "Code")            \
  E(Index, DomaineEtCode, NonUnique, "DomaineAlternance", "Code")        \
  E(IndexNonUniforme, OrigineCreationSaufUtilisateur, "OrigineCreation") \
  E(Cle, NumeroArticleDeCode, Code, Code)                                \
  E(CleNonUniforme, NumeroArticleDOrigineCreationSaufUtilisateur, OrigineCreationSaufUtilisateur, OrigineCreation)

NV_TABLE(Alternance)

class TXiAlternance : public TXiAlternance_Base {
  NV_CLASSE(TXiAlternance, TXiAlternance_Base)
 public:
  using O = TypeOrigineCreationAlternance;

  TXiAlternance() = default;

  TIndexComparaison<TypeAlternance>* IndexParCode() const { return FIndexParCode; }
  TIndexComparaison<TypeAlternance>* IndexParNumerateurEtCode() const { return FIndexParNumerateurEtCode; }
  TIndexComparaison<TypeAlternance>* IndexParDomaineEtCode() const { return FIndexParDomaineEtCode; }
  TIndexComparaison<TypeAlternance>* IndexParOrigineCreationSaufUtilisateur() const {
    return FIndexParOrigineCreationSaufUtilisateur;
  }

  uint32_t NumeroParCode(const TypeChaineCourte3& ACode) { return NumeroArticleDeCode(ACode); }
  // ANumeroArticle receives NumeroParCode; the answer tells whether it designates an article.
  bool ExisteParCode(const TypeChaineCourte3& ACode, uint32_t& ANumeroArticle);
  // The first alternation of that origin in index 5, whatever the origin's mode (one of several for
  // OCA_Expl_Hebdo); 0 for a user origin and when none.
  uint32_t NumeroParOrigineCreation(TypeOrigineCreationAlternance AOrigineCreation);
  bool ExisteParOrigineCreation(TypeOrigineCreationAlternance AOrigineCreation, uint32_t& ANumeroArticle);

  // Records ANumero as the predefined alternation of origin AFlag (0 clears it).
  void _AffecterAlternanceStd(TypeOrigineCreationAlternance AFlag, uint32_t ANumero);
  // The recorded number of that origin, 0 when none.
  uint32_t NumeroAlternanceStd(TypeOrigineCreationAlternance AOrigine) const {
    return FAlternancesStdAnnuelle[static_cast<size_t>(AOrigine)];
  }
  uint32_t NumeroArticleVide() const { return NumeroAlternanceStd(O::OCA_Vide); }
  uint32_t NumeroAlternanceH() const { return NumeroAlternanceStd(O::OCA_Pre_H); }
  uint32_t NumeroAlternanceQ() const { return NumeroAlternanceStd(O::OCA_Pre_Q); }
  uint32_t NumeroAlternanceQ1() const { return NumeroAlternanceStd(O::OCA_Pre_Q1); }
  uint32_t NumeroAlternanceQ2() const { return NumeroAlternanceStd(O::OCA_Pre_Q2); }
  uint32_t NumeroAlternanceT1() const { return NumeroAlternanceStd(O::OCA_PreSiTrim_T1); }
  uint32_t NumeroAlternanceT2() const { return NumeroAlternanceStd(O::OCA_PreSiTrim_T2); }
  uint32_t NumeroAlternanceT3() const { return NumeroAlternanceStd(O::OCA_PreSiTrim_T3); }
  uint32_t NumeroAlternanceT12() const { return NumeroAlternanceStd(O::OCA_PreSiTrim_T12); }
  uint32_t NumeroAlternanceT13() const { return NumeroAlternanceStd(O::OCA_PreSiTrim_T13); }
  uint32_t NumeroAlternanceT23() const { return NumeroAlternanceStd(O::OCA_PreSiTrim_T23); }
  uint32_t NumeroAlternanceS1() const { return NumeroAlternanceStd(O::OCA_PreSiSem_S1); }
  uint32_t NumeroAlternanceS2() const { return NumeroAlternanceStd(O::OCA_PreSiSem_S2); }
  // ANumero designates an existing alternation recorded under any of the 15 origins.
  bool EstAlternanceStdAnnuelle(uint32_t ANumero) const;

  bool EstModifiable(uint32_t ANumero) override { return !EstAlternanceStdAnnuelle(ANumero); }
  bool EstSupprimable(uint32_t ANumero) override { return !EstAlternanceStdAnnuelle(ANumero); }
  // Emptied record, then a user alternation of every week with an empty domain.
  void InitialiserArticle(TypeAlternance& AArticle) override;
  // Origins 1 to 13 unique in index 5, the weekly-generated ones without uniqueness, user ones not indexed.
  TypeModeIndexation ModeIndexationNonUniforme(const TypeAlternance& AArticle) override;
  void Vider() override;

 protected:
  void SauverEtatPropre(std::vector<std::function<void()>>& ARestaurations) const override;

 private:
  std::array<uint32_t, NombreOriginesCreationAlternance> FAlternancesStdAnnuelle{};
};

// --- National alternation codes ----------------------------------------------------------------------

#define NV_TABLE_AlternanceGEP(E)            \
  E(Champ, uint32_t, Ident)                  \
  E(Champ, TypeChaineCourte3, Code)          \
  E(Champ, uint32_t, Numerateur)             \
  E(Champ, TypeChaineCourte1, CodeOfficiel)  \
  E(Champ, TypeChaineCourte10, LibelleCourt) \
  E(Champ, TypeChaineCourte40, LibelleLong)  \
  E(Index, Code, Unique, "Code")             \
  E(Cle, NumeroArticleDeCode, Code, Code)

NV_TABLE(AlternanceGEP)

class TXiAlternanceGEP : public TXiAlternanceGEP_Base {
  NV_CLASSE(TXiAlternanceGEP, TXiAlternanceGEP_Base)
 public:
  TXiAlternanceGEP() = default;
};

// --- Links alternation - period - calendar -----------------------------------------------------------

#define NV_TABLE_RelationAlternancePeriodeCalendrierCalendrier(E)                                                  \
  E(Champ, uint32_t, Ident)                                                                                        \
  E(Champ, TypeOrigineCreationRAPCC, OrigineCreation)                                                              \
  E(Champ, uint32_t, NumeroAlternance)                                                                             \
  E(Champ, uint32_t, NumeroPeriodeCalendrier)                                                                      \
  E(Champ, uint32_t, NumeroCalendrier)                                                                             \
  E(Table, Alternance)                                                                                             \
  E(Table, Calendrier)                                                                                             \
  E(Table, PeriodeCalendrier)                                                                                      \
  E(Index, AlternanceCalendrierEtPeriodeCalendrier, Unique, "NumeroAlternance", "NumeroCalendrier",                \
    "NumeroPeriodeCalendrier")                                                                                     \
  E(Index, CalendrierEtPeriodeCalendrier, NonUnique, "NumeroCalendrier", "NumeroPeriodeCalendrier")                \
  E(Index, PeriodeCalendrierEtCalendrier, NonUnique, "NumeroPeriodeCalendrier", "NumeroCalendrier")                \
  E(IndexNonUniforme, OrigineCreationSaufUtilisateur, "OrigineCreation")                                           \
  E(Reference, "NumeroAlternance", Alternance, NullInterdit)                                                       \
  E(Reference, "NumeroCalendrier", Calendrier, NullAutorise)                                                       \
  E(Reference, "NumeroPeriodeCalendrier", PeriodeCalendrier, NullInterdit)                                         \
  E(Cle, NumeroArticleDAlternanceCalendrierEtPeriodeCalendrier, AlternanceCalendrierEtPeriodeCalendrier,           \
    NumeroAlternance, NumeroCalendrier, NumeroPeriodeCalendrier)                                                   \
  E(CleNonUniforme, NumeroArticleDOrigineCreationSaufUtilisateur, OrigineCreationSaufUtilisateur, OrigineCreation) \
  E(Liste, NumerosArticlesDAlternanceNumero, NumeroAlternance)                                                     \
  E(Liste, NumerosArticlesDeCalendrierNumero, NumeroCalendrier)                                                    \
  E(Liste, NumerosArticlesDePeriodeCalendrierNumero, NumeroPeriodeCalendrier)

NV_TABLE(RelationAlternancePeriodeCalendrierCalendrier)

class TXiRelationAlternancePeriodeCalendrierCalendrier
    : public TAvecArticleVide<TXiRelationAlternancePeriodeCalendrierCalendrier_Base> {
  NV_CLASSE(TXiRelationAlternancePeriodeCalendrierCalendrier, TXiRelationAlternancePeriodeCalendrierCalendrier_Base)
 public:
  using TypeRelation = TypeRelationAlternancePeriodeCalendrierCalendrier;

  // What NumeroAlternanceDePeriodeCalendrierDansCalendrier answers when no single alternation stands for
  // the period: never an article number.
  static constexpr uint32_t AucuneAlternanceUnique = 0x7FFFFFFF;

  TXiRelationAlternancePeriodeCalendrierCalendrier(TXiAlternance* ATableAlternance, TXiCalendrier* ATableCalendrier,
                                                   TXiPeriodeCalendrier* ATablePeriodeCalendrier)
      : TAvecArticleVide<TXiRelationAlternancePeriodeCalendrierCalendrier_Base>(ATableAlternance, ATableCalendrier,
                                                                                ATablePeriodeCalendrier) {}

  // The links of the alternation in that calendar, by ascending period number.
  TCardinalDynArray NumerosArticlesDAlternanceEtDeCalendrier(uint32_t ANumeroAlternance, uint32_t ANumeroCalendrier);
  uint32_t NombreDePeriodesCalendrierDAlternanceDansCalendrier(uint32_t ANumeroAlternance, uint32_t ANumeroCalendrier);
  uint32_t NumeroArticleDAlternanceDePeriodeCalendrierEtDeCalendrier(uint32_t ANumeroAlternance,
                                                                     uint32_t ANumeroPeriodeCalendrier,
                                                                     uint32_t ANumeroCalendrier) {
    return NumeroArticleDAlternanceCalendrierEtPeriodeCalendrier(ANumeroAlternance, ANumeroCalendrier,
                                                                 ANumeroPeriodeCalendrier);
  }
  // The links of the period in the calendar.
  TCardinalDynArray NumerosArticlesDePeriodeCalendrierEtDeCalendrier(uint32_t ANumeroPeriodeCalendrier,
                                                                     uint32_t ANumeroCalendrier);
  // At least one link joins the period to the calendar.
  bool LaPeriodeCalendrierAppartientAucalendrier(uint32_t ANumeroPeriodeCalendrier, uint32_t ANumeroCalendrier);

  // The periods of the calendar's links. Without AAnneeCompleteEnPlus the whole-year period is left out
  // when other periods remain (a calendar whose only period is the whole year keeps it).
  TCardinalDynArray NumerosPeriodesCalendrierDeCalendrier(uint32_t ANumeroCalendrier, bool AAnneeCompleteEnPlus);
  uint32_t NombrePeriodesCalendrierDeCalendrier(uint32_t ANumeroCalendrier, bool AAnneeCompleteEnPlus) {
    return static_cast<uint32_t>(NumerosPeriodesCalendrierDeCalendrier(ANumeroCalendrier, AAnneeCompleteEnPlus).size());
  }
  // The calendars of the period's links (0 among them for a link outside any calendar).
  TCardinalDynArray NumerosCalendriersDePeriodeCalendrier(uint32_t ANumeroPeriodeCalendrier);
  // The periods of the calendar (whole year included) that belong to no other calendar.
  TCardinalDynArray NumerosPeriodesCalendrierUniquementdeCalendrier(uint32_t ANumeroCalendrier);
  // The alternations linked to the period in the calendar that have no other period in that calendar,
  // in the order of the period's links (a list, not a set).
  TCardinalDynArray NumerosAlternancesDePeriodeCalendrierDansCalendrier(uint32_t ANumeroPeriodeCalendrier,
                                                                        uint32_t ANumeroCalendrier);
  // The single alternation that stands for the period in the calendar; the weekly alternation when the
  // period's alternations are those of the whole year outside calendars; else AucuneAlternanceUnique.
  uint32_t NumeroAlternanceDePeriodeCalendrierDansCalendrier(uint32_t ANumeroPeriodeCalendrier,
                                                             uint32_t ANumeroCalendrier);
  // The union of the domains of the alternation's periods, in every calendar or in one.
  TypeDomaine DomaineDeLAlternance(uint32_t ANumeroAlternance);
  TypeDomaine DomaineDeLAlternanceDansCalendrier(uint32_t ANumeroAlternance, uint32_t ANumeroCalendrier);

  // The first link of that origin in index 5, whatever its mode; 0 when none or for a user origin.
  uint32_t NumeroArticleDOrigineCreation(TypeOrigineCreationRAPCC AOrigineCreation);

  // Every link stays modifiable; only the reserved empty link cannot be deleted.
  bool EstModifiable(uint32_t /*ANumero*/) override { return true; }
  // Emptied record, then a user link of the empty alternation on the whole-year period, outside any
  // calendar.
  void InitialiserArticle(TypeRelation& AArticle) override;
  // The empty link unique in index 5; the predefined and generated links without uniqueness; user links
  // not indexed.
  TypeModeIndexation ModeIndexationNonUniforme(const TypeRelation& AArticle) override;
};

}  // namespace nv
