// Table units of the class councils: the marking periods (`TXiPeriodeNotation`) that council sessions
// close, the council sessions (`TXiSessionConseil`: a labelled span of dates with a time grid of its
// own), the class councils (`TXiConseilDeClasse`: one record per council course, tying it to its
// session) and the clock times of the places of a session's day (`TXiHoraireSession`).
//
// The session grid: a session day has `DureeParJour` places, starting at the timetable place of the day
// `PlaceRelativeAZyV`, `PlacesParSequence` of them per sequence of the timetable grid; a council
// course's `Place` counts session places from the session's first day.
//
// Invariants and state: the standard marking periods (the continuous-assessment period and the periods
// of two semesters and three terms, registered by the initial-articles manager after a load) can be
// neither modified nor deleted; their set and the continuous-assessment number are cleared by `Vider`
// and given back by a rollback. Labels of periods and of sessions are unique (letter case aside); a
// course has at most one council record; a time record is unique per (session, place, end). A new
// session's dates come from the table clock within the year's dates, its grid from the timetable grid
// (both parameter objects borrowed). `EstExtrait` of a council lives in memory only (the stored record
// leaves it out). Look-ups never raise. Threads: the base's.
#pragma once

#include <cstdint>

#include "core/chaine_courte.h"
#include "model/shared/horloge_tables.h"
#include "model/shared/protections.h"
#include "model/shared/table_declaration.h"
#include "model/timetable/parametres_sessions.h"

namespace nv {

// Which end of a place a time gives.
NV_ENUM(TypePositionPlage, uint8_t, H_Debut, H_Fin)
// Where a time is shown.
NV_ENUM(TypeSortie, uint8_t, Ecran, Imprimante)

using TBooleanArraySortie = TTableauEnum<TypeSortie, bool, 2>;

#define NV_TABLE_PeriodeNotation(E)     \
  E(Champ, uint32_t, Ident)             \
  E(Champ, TypeChaineCourte20, Libelle) \
  E(Index, Libelle, Unique, "Libelle")  \
  E(Cle, NumeroArticleDeLibelle, Libelle, Libelle)

#define NV_TABLE_SessionConseil(E)                                     \
  E(Champ, uint32_t, Ident)                                            \
  E(Champ, TypeChaineCourte20, Libelle)                                \
  E(Champ, TDateTime, DateDebut)                                       \
  E(Champ, TDateTime, DateFin)                                         \
  E(Champ, uint32_t, PlaceRelativeAZyV)                                \
  E(Champ, uint32_t, PlacesParSequence)                                \
  E(Champ, uint32_t, DureeParJour)                                     \
  E(Champ, uint32_t, JoursDansSession)                                 \
  E(Champ, uint32_t, PlacesDansSession)                                \
  E(Champ, uint32_t, DureeParDefaut)                                   \
  E(Champ, uint32_t, NumeroPeriodeNotation)                            \
  E(Champ, uint32_t, NbMaxConseils)                                    \
  E(Table, PeriodeNotation)                                            \
  E(Index, Libelle, Unique, "Libelle")                                 \
  E(Index, DateFin, NonUnique, "!DateFin")                             \
  E(Reference, "NumeroPeriodeNotation", PeriodeNotation, NullInterdit) \
  E(Cle, NumeroArticleDeLibelle, Libelle, Libelle)                     \
  E(Liste, NumerosArticlesDePeriodeNotationNumero, NumeroPeriodeNotation)

#define NV_TABLE_ConseilDeClasse(E)                                   \
  E(Champ, uint32_t, Ident)                                           \
  E(Champ, uint32_t, NumeroSession)                                   \
  E(Champ, uint32_t, NumeroCours)                                     \
  E(Champ, TDateTime, ClotureNotes)                                   \
  E(Champ, TColor, CouleurConseil)                                    \
  E(Champ, bool, EstExtrait)                                          \
  E(Table, Cours)                                                     \
  E(Table, SessionConseil)                                            \
  E(Index, SessionEtCours, NonUnique, "NumeroSession", "NumeroCours") \
  E(Index, Cours, Unique, "NumeroCours")                              \
  E(Index, SessionExtrait, NonUnique, "NumeroSession", "!EstExtrait") \
  E(Reference, "NumeroCours", Cours, NullInterdit)                    \
  E(Reference, "NumeroSession", SessionConseil, NullInterdit)         \
  E(Cle, NumeroArticleDeCoursNumero, Cours, NumeroCours)              \
  E(Liste, NumerosArticlesDeCoursNumero, NumeroCours)

#define NV_TABLE_HoraireSession(E)                                                                                   \
  E(Champ, uint32_t, Ident)                                                                                          \
  E(Champ, uint32_t, NumeroSession)                                                                                  \
  E(Champ, uint32_t, PlaceDansJour)                                                                                  \
  E(Champ, TypePositionPlage, PositionPlage)                                                                         \
  E(Champ, TDateTime, Horaire)                                                                                       \
  E(Champ, TBooleanArraySortie, AffichageHeure)                                                                      \
  E(Table, SessionConseil)                                                                                           \
  E(Index, SessionPlaceEtPosition, Unique, "NumeroSession", "PlaceDansJour", "PositionPlage")                        \
  E(Reference, "NumeroSession", SessionConseil, NullInterdit)                                                        \
  E(Cle, NumeroArticleDeSessionPlaceEtPosition, SessionPlaceEtPosition, NumeroSession, PlaceDansJour, PositionPlage) \
  E(Liste, NumerosArticlesDeSessionNumero, NumeroSession)

NV_TABLE(PeriodeNotation)
NV_TABLE(SessionConseil)
NV_TABLE(ConseilDeClasse)
NV_TABLE(HoraireSession)

// The standard periods are the registered pre-existing articles of the table.
class TXiPeriodeNotation : public TAvecArticlesPreExistants<TXiPeriodeNotation_Base> {
  NV_CLASSE(TXiPeriodeNotation, TXiPeriodeNotation_Base)
 public:
  using TAvecArticlesPreExistants<TXiPeriodeNotation_Base>::TAvecArticlesPreExistants;

  bool EstUnePeriodeNotationStd(uint32_t ANumero) const { return EstPreExistant(ANumero); }
  // The continuous-assessment period, 0 until registered.
  uint32_t NumeroPeriodeControleContinu() const { return FNumeroPeriodeControleContinu; }
  // Registers the continuous-assessment period, as a standard one too.
  void _AffecterPeriodeControleContinu(uint32_t ANumero);
  // Registers a standard period (once, however often it is given).
  void _AjouterPeriodeStd(uint32_t ANumero);

  void Vider() override;

 protected:
  void SauverEtatPropre(std::vector<std::function<void()>>& ARestaurations) const override;

 private:
  uint32_t FNumeroPeriodeControleContinu = 0;
};

class TXiSessionConseil : public TAvecHorloge<TXiSessionConseil_Base> {
  NV_CLASSE(TXiSessionConseil, TXiSessionConseil_Base)
 public:
  // The parameter objects are borrowed; nil: no bound on the dates, an empty grid.
  TXiSessionConseil(TXiPeriodeNotation* ATablePeriodeNotation, const TParametresGrilleSessions* AParamGrille,
                    const TParametresAnneeSessions* AParamAnnee)
      : TAvecHorloge<TXiSessionConseil_Base>(ATablePeriodeNotation),
        FParametresGrille(AParamGrille),
        FParametresAnnee(AParamAnnee) {}

  // Emptied record; from today when today lies within the year, else from the year's first date, to
  // the day of that start + 7; starting at the end of the timetable day, with the timetable's step, two
  // sequences a day, councils of one sequence; the continuous-assessment period (0 until registered).
  void InitialiserArticle(TypeSessionConseil& AArticle) override;

  const TParametresGrilleSessions* FParametresGrille;  // borrowed
  const TParametresAnneeSessions* FParametresAnnee;    // borrowed
};

class TXiConseilDeClasse : public TXiConseilDeClasse_Base {
  NV_CLASSE(TXiConseilDeClasse, TXiConseilDeClasse_Base)
 public:
  using TXiConseilDeClasse_Base::TXiConseilDeClasse_Base;

  // Emptied record, extracted, of the button-face colour.
  void InitialiserArticle(TypeConseilDeClasse& AArticle) override;
  // The session's councils: the extracted ones, then the others, each by ascending number.
  TCardinalDynArray NumerosArticlesDeSessionNumero(uint32_t ANumero);
  // The council's session; 0 for 0 or a council that does not exist.
  uint32_t NumeroSessionDeConseilNumero(uint32_t ANumeroConseil) const;
};

class TXiHoraireSession : public TXiHoraireSession_Base {
  NV_CLASSE(TXiHoraireSession, TXiHoraireSession_Base)
 public:
  using TXiHoraireSession_Base::TXiHoraireSession_Base;

  // Emptied record, shown on screen and on paper.
  void InitialiserArticle(TypeHoraireSession& AArticle) override;
  // The time of that place's end; 0 when the session has none recorded.
  TDateTime HoraireDeSessionPlaceEtPosition(uint32_t ANumeroSession, uint32_t APlaceDansJour,
                                            TypePositionPlage APositionPlage);
};

}  // namespace nv
