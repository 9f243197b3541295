// Table units of the calendars (`TXiCalendrier`) and of the calendar periods (`TXiPeriodeCalendrier`):
// how the school year is divided. A calendar is a named way of dividing the year (by terms, semesters,
// weeks, or custom) with a unique display rank; a period is a named set of school-year weeks with an
// abbreviation, a colour and a closed flag. Which periods make up which calendar is kept by the link
// table of the alternations (table_drv_alternance.h).
//
// Week arithmetic goes through `TypeDomaine` (weeks 1 to 52 under its mask); only
// `EstconcerneeParLaSemaine` reads a raw week bit (0 to 55).
//
// Invariants: `FNumeroAnneeComplete` (the whole-year period, which can be neither modified nor deleted)
// is 0 until the initial-articles manager records it, again 0 after Vider, and follows rollbacks. The
// tables refuse nothing themselves: the services ask EstModifiable / EstSupprimable first.
// Threads: the tables' (main thread only).
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <vector>

#include "core/chaine_courte.h"
#include "core/domaine.h"
#include "core/type_info.h"
#include "model/shared/table_declaration.h"

namespace nv {

// The model a calendar follows.
NV_ENUM(TypeModeleCalendrier, uint8_t, Trimestriel, Semestriel, Hebdomadaire, Personnalise)

// Week domains passed as one array (the year's frequency domains, indexed by TypeFrequencePlace).
using TDomaineDynArray = std::vector<TypeDomaine>;

// Who created a period: a user, the predefined whole-year period, or a term, semester or weekly calendar.
NV_ENUM(TypeOrigineCreationPeriodeCalendrier, uint8_t, OCPC_Utilisateur, OCPC_Pre_AnneeComplete, OCPC_Expl_Trimestriel,
        OCPC_Expl_Semestriel, OCPC_Expl_Hebdo)

#define NV_TABLE_Calendrier(E)                                        \
  E(Champ, uint32_t, Ident)                                           \
  E(Champ, TypeChaineCourte25, Libelle)                               \
  E(Champ, TypeModeleCalendrier, ModeleCalendrier)                    \
  E(Champ, uint32_t, Rang)                                            \
  E(Index, ModeleEtLibelle, NonUnique, "ModeleCalendrier", "Libelle") \
  E(Index, Rang, Unique, "Rang")                                      \
  E(Cle, NumeroArticleDeRang, Rang, Rang)

NV_TABLE(Calendrier)

class TXiCalendrier : public TXiCalendrier_Base {
  NV_CLASSE(TXiCalendrier, TXiCalendrier_Base)
 public:
  TXiCalendrier() = default;

  TIndexComparaison<TypeCalendrier>* IndexParModeleEtLibelle() const { return FIndexParModeleEtLibelle; }
  TIndexComparaison<TypeCalendrier>* IndexParRang() const { return FIndexParRang; }

  // The table holds at least one calendar.
  bool CalendriersSontActives() const { return NombreArticles() > 0; }
  // The calendar of lowest rank; 0 when the table is empty.
  uint32_t NumeroCalendrierAffectableParDefaut();
  // The first calendar by rank other than ANumeroCalendrier; 0 when there is none.
  uint32_t NumeroCalendrierAffectableParDefautSauf(uint32_t ANumeroCalendrier);
  // The Rang field; 0 when ANumero designates no calendar.
  uint32_t RangDuCalendrierOuZero(uint32_t ANumero) const;
  // The calendar at display rank ARangAffichage of the rank index (from 1; the place in the index, not
  // the value of Rang); 0 for rank 0 or a rank above the count.
  uint32_t NumeroDuCalendrierDeRang(uint32_t ARangAffichage);
  // The calendar of that model when there is exactly one; 0 when none or several.
  uint32_t NumeroCalendrierDeModele(TypeModeleCalendrier AModele);
  bool ExisteDeModele(TypeModeleCalendrier AModele);
};

#define NV_TABLE_PeriodeCalendrier(E)                                                \
  E(Champ, uint32_t, Ident)                                                          \
  E(Champ, TypeOrigineCreationPeriodeCalendrier, OrigineCreation)                    \
  E(Champ, TypeChaineCourte25, Libelle)                                              \
  E(Champ, TypeDomaine, DomainePeriode)                                              \
  E(Champ, TypeChaineCourte2, Abreviation)                                           \
  E(Champ, TypeChaineCourte25, LibelleRacine)                                        \
  E(Champ, TColor, Couleur)                                                          \
  E(Champ, bool, EstCloturee)                                                        \
  E(Index, DomaineEtLibelle, Unique, "DomainePeriode", "Libelle")                    \
  E(Index, Domaine, NonUnique, "DomainePeriode")                                     \
  E(Index, Libelle, NonUnique, "Libelle")                                            \
  E(IndexNonUniforme, OrigineCreationSaufUtilisateur, "OrigineCreation")             \
  E(Cle, NumeroArticleDeDomaineEtLibelle, DomaineEtLibelle, DomainePeriode, Libelle) \
  E(CleNonUniforme, NumeroArticleDOrigineCreationSaufUtilisateur, OrigineCreationSaufUtilisateur, OrigineCreation)

NV_TABLE(PeriodeCalendrier)

class TXiPeriodeCalendrier : public TXiPeriodeCalendrier_Base {
  NV_CLASSE(TXiPeriodeCalendrier, TXiPeriodeCalendrier_Base)
 public:
  static constexpr TColor CouleurParDefaut = 0x0066CC;

  TXiPeriodeCalendrier() = default;

  TIndexComparaison<TypePeriodeCalendrier>* IndexParDomaineEtLibelle() const { return FIndexParDomaineEtLibelle; }
  TIndexComparaison<TypePeriodeCalendrier>* IndexParDomaine() const { return FIndexParDomaine; }
  TIndexComparaison<TypePeriodeCalendrier>* IndexParLibelle() const { return FIndexParLibelle; }
  TIndexComparaison<TypePeriodeCalendrier>* IndexParOrigineCreationSaufUtilisateur() const {
    return FIndexParOrigineCreationSaufUtilisateur;
  }

  // The whole-year period, 0 until recorded.
  uint32_t NumeroAnneeComplete() const { return FNumeroAnneeComplete; }
  // Records the whole-year period (the initial-articles manager calls it once it has found or created
  // that period).
  void _Affecter_NumeroAnneeComplete(uint32_t ANumero) {
    AvantChangementEtatPropre();
    FNumeroAnneeComplete = ANumero;
  }

  uint32_t NumeroDeDomaineEtLibelle(const TypeDomaine& ADomaine, const TypeChaineCourte25& ALibelle) {
    return NumeroArticleDeDomaineEtLibelle(ADomaine, ALibelle);
  }
  // The period exists and shares at least one week with ADomaine.
  bool EstConcerneeParLeDomaine(uint32_t ANumeroPeriodeCalendrier, const TypeDomaine& ADomaine) const;
  // The period exists and holds week ASemaine, read as a raw bit (0 to 55; false above 55).
  bool EstconcerneeParLaSemaine(uint32_t ANumeroPeriodeCalendrier, uint32_t ASemaine) const;
  // The period exists and ASemaine is its first week (0 for an empty domain).
  bool APourPremiereSemaine(uint32_t ANumeroPeriodeCalendrier, uint32_t ASemaine) const;
  // The period exists, shares a week with ADomaine, and every week of it lies in ADomaine.
  bool EstInclueDansLedomaine(uint32_t ANumeroPeriodeCalendrier, const TypeDomaine& ADomaine) const;
  // The union of the periods' domains, in order; EExceptionArticleInexistant for a number that designates
  // no period, ADomaine then holding the union of the periods read before it.
  void CumulDomaines(std::span<const uint32_t> ANumeros, TypeDomaine& ADomaine) const;

  // False for the whole-year period only.
  bool EstModifiable(uint32_t ANumero) override { return ANumero != FNumeroAnneeComplete; }
  bool EstSupprimable(uint32_t ANumero) override { return ANumero != FNumeroAnneeComplete; }
  // Emptied record, then a user period of the default colour, not closed.
  void InitialiserArticle(TypePeriodeCalendrier& AArticle) override;
  // The whole-year period is unique in index 5; the generated periods are indexed without uniqueness;
  // user periods are not indexed.
  TypeModeIndexation ModeIndexationNonUniforme(const TypePeriodeCalendrier& AArticle) override;
  void Vider() override;

 protected:
  void SauverEtatPropre(std::vector<std::function<void()>>& ARestaurations) const override;

 private:
  uint32_t FNumeroAnneeComplete = 0;
};

}  // namespace nv
