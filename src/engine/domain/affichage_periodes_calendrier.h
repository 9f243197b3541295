// The rows that list the periods of a calendar in the windows that pick periods (the export to the ENT
// portal, the options of a merge): a temporary in-memory table (`TXiAffichagePeriodeCalendrier`) built
// from the calendar of rank 1 or 2, in one of five row layouts, and the first and last dates of a row's
// weeks as text for hints.
//
// Indexes: 1 (unique) label (locale order without case), weeks; 2 sort value; 3 weeks; 4 abbreviation
// (the same text order), weeks. Two week sets compare equal when they hold the same weeks 1 to 52;
// otherwise, at the first week held by one and not the other, the one that holds it comes first. A search
// on the first key of index 1 or 4 does not compare the weeks. A row of the label and weeks of one already
// there is refused by index 1.
//
// Row layouts (a period covering the whole year gives no row in any of them): 4 one row per period with
// its label, abbreviation, every week, number, colour and closing; 0 to 3 one row per run of consecutive
// weeks, first run first, with the colour and closing, and: 0 the number, label, abbreviation, alternation
// of the period in the calendar, worked weeks of the whole period n and sort value first week × 100 + n;
// 1 nothing more; 2 the number and label; 3 the number and label, followed by " (k)" for run k when the
// period has more than one run, cut to 25 characters.
//
// State: one table window per calendar rank (1 and 2), process-wide as the windows that show them; a
// window is nil while it has no table; the unit's finaliser frees both. The tables read the current base.
// Threads: the main thread.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/chaine_courte.h"
#include "core/couleurs.h"
#include "core/date_heure.h"
#include "core/domaine.h"
#include "kernel/xi_courant.h"

namespace nv {

class TIndexXi;

struct TypeAffichagePeriodeCalendrier {
  TypeChaineCourte25 LibellePeriode;
  TypeChaineCourte2 Abreviation;
  TypeDomaine DomainePeriode;
  uint32_t NumeroAlternance = 0;
  uint32_t NombreSemaines = 0;
  uint32_t ValeurTri = 0;
  TColor Couleur = 0;
  uint32_t Identifiant = 0;  // the calendar period
  bool EstCloturee = false;
};

class TXiAffichagePeriodeCalendrier : public TXiCourantType<TypeAffichagePeriodeCalendrier> {
  NV_CLASSE(TXiAffichagePeriodeCalendrier, TXiCourant)
 public:
  TXiAffichagePeriodeCalendrier();
  TIndexXi* IndexParLibelle() const { return IndexParNumero(1); }
  TIndexXi* IndexParValeurTri() const { return IndexParNumero(2); }
  TIndexXi* IndexParDomaine() const { return IndexParNumero(3); }
  TIndexXi* IndexParAbreviation() const { return IndexParNumero(4); }
};

// -1, 0 or 1 as the indexes order two week sets.
int ComparerDomainesAffichage(const TypeDomaine& A, const TypeDomaine& B);

// The window of a calendar rank (1 or 2); nil for another rank.
TXiAffichagePeriodeCalendrier** FenetreAffichagePeriodes(uint32_t ARangCalendrier);

void LibererTableAffichagePeriodes(TXiAffichagePeriodeCalendrier*& AFenetre);
// The previous table freed, an empty one made.
void CreerTableAffichagePeriodes(TXiAffichagePeriodeCalendrier*& AFenetre);
// The rows of the periods of the calendar of that rank, in the calendar's order of periods; nothing for a
// rank other than 1 or 2; the window ends nil when no row was made (no base, no calendar of that rank, or
// periods covering the whole year only).
void ConstruireAffichagePeriodesCalendrier(uint32_t ARangCalendrier, TXiAffichagePeriodeCalendrier*& AFenetre,
                                           int32_t ADisposition);
// The rows of one period; false when the period does not exist or a row was refused.
bool AjouterPeriodeCalendrier(uint32_t ANumeroPeriode, TXiAffichagePeriodeCalendrier& AFenetre, int32_t ADisposition,
                              uint32_t ANumeroCalendrier);

// "2 septembre 24": the date of the first week's day (start of week 1 + day offset + 7 × (first week − 1)),
// brought up to the bound; empty for an empty domain. The end form takes the last week plus 6 days,
// brought down to the bound. The month is the long name of the translations.
void DateDebutAffichage(const TypeDomaine& ADomaine, int32_t ADecalageJours, std::string& ATexte, TDateTime ABorne,
                        TDateTime ADebutSemaine1);
void DateFinAffichage(const TypeDomaine& ADomaine, int32_t ADecalageJours, std::string& ATexte, TDateTime ABorne,
                      TDateTime ADebutSemaine1);
// The same for the current row of a window.
void DateDebutAffichage(TXiAffichagePeriodeCalendrier& AFenetre, int32_t ADecalageJours, std::string& ATexte,
                        TDateTime ABorne, TDateTime ADebutSemaine1);
void DateFinAffichage(TXiAffichagePeriodeCalendrier& AFenetre, int32_t ADecalageJours, std::string& ATexte,
                      TDateTime ABorne, TDateTime ADebutSemaine1);

// --- The period displays of a calendar rank, as the windows that choose a period show them ---
// The window of rank 1 or 2 rebuilt over the current base, one row per period (layout 4); a rank without
// a row keeps no table. Nothing for another rank.
void PreparerAffichagePeriodesCalendrier(uint32_t ARangCalendrier);
void LibererAffichagePeriodesCalendrier(uint32_t ARangCalendrier);
// 0 for a rank without table.
uint32_t NombreLignesAffichagePeriodesCalendrier(uint32_t ARangCalendrier);
// The rows in the calendar's order of periods; empty for a rank without table.
std::vector<TypeAffichagePeriodeCalendrier> LignesAffichagePeriodesCalendrier(uint32_t ARangCalendrier);
// The hint of a row: "<label> (<first date> - <last date>) ", the dates those of the current base's
// school year (its first-week start, bounded by its first and last dates).
std::string BulleLigneAffichagePeriodes(const TypeAffichagePeriodeCalendrier& ALigne);

}  // namespace nv
