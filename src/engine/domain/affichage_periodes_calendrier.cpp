// The calendar period display table and its date texts.
#include "engine/domain/affichage_periodes_calendrier.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "core/objet_interfacable.h"
#include "engine/domain/jours_ouvres.h"
#include "engine/domain/parcours_articles.h"
#include "kernel/index_xi.h"
#include "model/params/parametres_annee.h"
#include "model/shared/table_drv_alternance.h"
#include "model/shared/table_drv_calendrier.h"
#include "model/timetable/base_xi_zyv.h"

namespace nv {
namespace {
namespace affichage_periodes_detail {

using P = TypeAffichagePeriodeCalendrier;

// This disposition writes one row per period with all its weeks together. The other three write
// one row per run of consecutive weeks and differ in the fields they fill.
inline constexpr int32_t DispositionComplete = 4;
inline constexpr int32_t DispositionTriee = 0;
inline constexpr int32_t DispositionSimple = 1;
inline constexpr int32_t DispositionNumerotee = 3;
inline constexpr size_t LongueurLibelle = 25;

template <class T>
int Cmp(const T& A, const T& B) {
  return A < B ? -1 : (B < A ? 1 : 0);
}

int ComparerTexte(const std::string& A, const std::string& B) {
  int resultat = 0;
  ComparerTextes(A, B, resultat);
  return resultat;
}

// One class serves the four orders of the table, chosen by the index number: 1 by label, 2 by sort
// value, 3 by weeks, 4 by abbreviation.
class TIndexPeriodes : public TIndexComparaison_ {
 public:
  TIndexPeriodes(TXi& AXi, int32_t ANum, bool AUnique)
      : TIndexComparaison_(AXi, ANum, ProcModeIndexationParDefaut(AUnique)), FNum(ANum) {}
  int ComparaisonArticles(const void* AContenuA, const void* AContenuB, int32_t ANiveau) override {
    const auto& a = *static_cast<const P*>(AContenuA);
    const auto& b = *static_cast<const P*>(AContenuB);
    switch (FNum) {
      case 2: return Cmp(a.ValeurTri, b.ValeurTri);
      case 3: return ComparerDomainesAffichage(a.DomainePeriode, b.DomainePeriode);
      default: {
        const int texte =
            FNum == 1 ? ComparerTexte(a.LibellePeriode, b.LibellePeriode) : ComparerTexte(a.Abreviation, b.Abreviation);
        // Level 1 compares the text alone; the other levels break ties by weeks. Runs of one
        // period sharing a label therefore still differ, which matters for index 1, declared
        // unique.
        if (texte != 0 || ANiveau == 1) return texte;
        return ComparerDomainesAffichage(a.DomainePeriode, b.DomainePeriode);
      }
    }
  }

 private:
  int32_t FNum;
};

// One slot per calendar rank, rank 1 at position 0. A null slot means that no table is built for
// that rank.
std::array<TXiAffichagePeriodeCalendrier*, 2> GFenetres{};

// Frees the tables still held in the slots at finalisation; slots already emptied are skipped by
// the freeing routine.
class TFinaliseurAffichagePeriodes : public TClasseNonInstanciable {
 public:
  static void Finaliser() {
    for (TXiAffichagePeriodeCalendrier*& fenetre : GFenetres) LibererTableAffichagePeriodes(fenetre);
  }
};

// The runs of consecutive weeks, first run first.
std::vector<TypeDomaine> Troncons(const TypeDomaine& ADomaine) {
  // Weeks 1, 2, 3, 7 and 8 give two runs, 1 to 3 and 7 to 8. An empty domain gives no run.
  std::vector<TypeDomaine> troncons;
  TypeDomaine courant;
  for (int semaine = 1; semaine <= 52; ++semaine) {
    if (ADomaine.Contient(semaine)) {
      courant.Inclure(semaine);
    } else if (!courant.EstVide()) {
      // Stores the finished run and empties the current one in a single step, ready for the next
      // run.
      troncons.push_back(std::exchange(courant, TypeDomaine()));
    }
  }
  // A run reaching week 52 meets no missing week to close it, so it is added here.
  if (!courant.EstVide()) troncons.push_back(courant);
  return troncons;
}

std::string DateTexte(TDateTime ADate) {
  int annee = 0, mois = 0, jour = 0;
  DecoderDate(ADate, annee, mois, jour);
  // The year is cut to two digits and padded below 10: 2009 leaves 9 and is written "09".
  const int deuxChiffres = annee % 100;
  return std::to_string(jour) + " " + NomMois(mois, true) + " " + (deuxChiffres < 10 ? "0" : "") +
         std::to_string(deuxChiffres);
}

}  // namespace affichage_periodes_detail
}  // namespace

using namespace affichage_periodes_detail;

// The first week held by only one of the two domains decides, and the domain holding it comes
// first. It is a total order on the masked values, 0 only when they are equal.
int ComparerDomainesAffichage(const TypeDomaine& A, const TypeDomaine& B) {
  const uint64_t differentes = (A.ValeurMasquee() ^ B.ValeurMasquee());
  if (differentes == 0) return 0;
  // Isolates the lowest differing bit. With values 0110 and 1100 the difference is 1010 and its
  // lowest bit 0010, which A holds, so A comes first.
  const uint64_t premiere = differentes & (~differentes + 1);
  return (A.ValeurMasquee() & premiere) != 0 ? -1 : 1;
}

// The numbers given here select the comparison in TIndexPeriodes, so both places must change
// together.
TXiAffichagePeriodeCalendrier::TXiAffichagePeriodeCalendrier() {
  new TIndexPeriodes(*this, 1, true);
  new TIndexPeriodes(*this, 2, false);
  new TIndexPeriodes(*this, 3, false);
  new TIndexPeriodes(*this, 4, false);
}

// Two levels of null come out of this: a null result for a rank other than 1 or 2, and a valid
// slot that holds no table. Callers test both before reading rows.
TXiAffichagePeriodeCalendrier** FenetreAffichagePeriodes(uint32_t ARangCalendrier) {
  return ARangCalendrier == 1 || ARangCalendrier == 2 ? &GFenetres[ARangCalendrier - 1] : nullptr;
}

// The slot is emptied before the table is freed, so it never keeps a dangling pointer and a second
// call does nothing.
void LibererTableAffichagePeriodes(TXiAffichagePeriodeCalendrier*& AFenetre) {
  if (TXiAffichagePeriodeCalendrier* table = std::exchange(AFenetre, nullptr)) table->Free();
}

// The previous table of the slot is freed first, so a pointer to it or to its rows must not be
// kept across a call.
void CreerTableAffichagePeriodes(TXiAffichagePeriodeCalendrier*& AFenetre) {
  TClasseFinalisable::AjouterClasse<TFinaliseurAffichagePeriodes>();
  LibererTableAffichagePeriodes(AFenetre);
  AFenetre = Creer<TXiAffichagePeriodeCalendrier>();
}

// A rank other than 1 or 2 leaves the slot untouched. Otherwise the old table is dropped, and the
// slot ends with a table of at least one row or with null.
void ConstruireAffichagePeriodesCalendrier(uint32_t ARangCalendrier, TXiAffichagePeriodeCalendrier*& AFenetre,
                                           int32_t ADisposition) {
  if (ARangCalendrier != 1 && ARangCalendrier != 2) return;
  CreerTableAffichagePeriodes(AFenetre);
  TBaseXiZYV* base = BaseZyvCourante();
  if (base && base->FCalendrier && base->FRelationAlternancePeriodeCalendrierCalendrier) {
    const uint32_t calendrier = base->FCalendrier->NumeroDuCalendrierDeRang(ARangCalendrier);
    if (calendrier != 0)
      for (uint32_t periode :
           base->FRelationAlternancePeriodeCalendrierCalendrier->NumerosPeriodesCalendrierDeCalendrier(calendrier,
                                                                                                       false))
        AjouterPeriodeCalendrier(periode, *AFenetre, ADisposition, calendrier);
  }
  // Also reached when there is no base or calendar, since the new table then stayed empty.
  if (AFenetre->NombreArticles() == 0) LibererTableAffichagePeriodes(AFenetre);
}

// False means that the base or the period could not be read, or that a row was not created. A
// period that yields no row still answers true.
bool AjouterPeriodeCalendrier(uint32_t ANumeroPeriode, TXiAffichagePeriodeCalendrier& AFenetre, int32_t ADisposition,
                              uint32_t ANumeroCalendrier) {
  TBaseXiZYV* base = BaseZyvCourante();
  TypePeriodeCalendrier periode;
  if (!base || !base->FPeriodeCalendrier || !base->FPeriodeCalendrier->TryGet(ANumeroPeriode, periode)) return false;
  // A period covering the full domain is left out of the display without counting as a failure.
  if (periode.DomainePeriode == TypeDomaine::DomainePlein()) return true;

  // Each row is written through the table's current article, so adding a period replaces what that
  // article held.
  auto creer = [&](const TypeAffichagePeriodeCalendrier& ALigne) {
    AFenetre.ArticleCourant() = ALigne;
    return AFenetre.CreerArticleCourant();
  };
  if (ADisposition == DispositionComplete) {
    TypeAffichagePeriodeCalendrier ligne;
    ligne.LibellePeriode = periode.Libelle;
    ligne.Abreviation = periode.Abreviation;
    ligne.DomainePeriode = periode.DomainePeriode;
    ligne.Identifiant = ANumeroPeriode;
    ligne.Couleur = periode.Couleur;
    ligne.EstCloturee = periode.EstCloturee;
    return creer(ligne);
  }

  // A period without weeks has no run, so the loop adds nothing and the answer is true.
  const std::vector<TypeDomaine> troncons = Troncons(periode.DomainePeriode);
  bool toutes = true;
  for (size_t k = 0; k < troncons.size(); ++k) {
    TypeAffichagePeriodeCalendrier ligne;
    ligne.DomainePeriode = troncons[k];
    ligne.Couleur = periode.Couleur;
    ligne.EstCloturee = periode.EstCloturee;
    // Simple rows carry only weeks, colour and closed state, and cannot be traced back to their
    // period by identifier.
    if (ADisposition != DispositionSimple) {
      ligne.Identifiant = ANumeroPeriode;
      ligne.LibellePeriode = periode.Libelle;
    }
    if (ADisposition == DispositionTriee) {
      ligne.Abreviation = periode.Abreviation;
      if (base->FRelationAlternancePeriodeCalendrierCalendrier)
        ligne.NumeroAlternance =
            base->FRelationAlternancePeriodeCalendrierCalendrier->NumeroAlternanceDePeriodeCalendrierDansCalendrier(
                ANumeroPeriode, ANumeroCalendrier);
      // Counted on the whole period, not on the run, so the rows of one period share the same
      // number. The floor at 0 keeps a negative count from becoming a huge unsigned value.
      if (base->FParametresAnnee)
        ligne.NombreSemaines =
            static_cast<uint32_t>(std::max(0, base->FParametresAnnee->NbSemainesTravaillees(periode.DomainePeriode)));
      // Orders rows by starting week, then by week count as long as that stays below 100: a run
      // starting in week 7 of a period with 12 worked weeks gets 712.
      ligne.ValeurTri = static_cast<uint32_t>(troncons[k].PremiereSemaine()) * 100 + ligne.NombreSemaines;
    } else if (ADisposition == DispositionNumerotee && troncons.size() > 1) {
      std::string libelle = periode.Libelle.VersChaine() + " (" + std::to_string(k + 1) + ")";
      ligne.LibellePeriode = TypeChaineCourte25(libelle);
    }
    // The creation stands first in the expression so that the remaining runs are still added after
    // one fails.
    toutes = creer(ligne) && toutes;
  }
  return toutes;
}

// If week 1 starts on day 100 and the offset is 0, a domain beginning in week 3 starts on day 114.
// ABorne is the earliest date shown, for a first week that begins before it. An empty domain
// leaves the text empty.
void DateDebutAffichage(const TypeDomaine& ADomaine, int32_t ADecalageJours, std::string& ATexte, TDateTime ABorne,
                        TDateTime ADebutSemaine1) {
  ATexte.clear();
  if (ADomaine.EstVide()) return;
  TDateTime date = ADebutSemaine1 + ADecalageJours + 7.0 * (ADomaine.PremiereSemaine() - 1);
  if (date < ABorne) date = ABorne;
  ATexte = DateTexte(date);
}

// The added 6 moves from the first to the last day of the last week: with week 1 on day 100, week
// 3 ends on day 120. Here ABorne is the latest date shown.
void DateFinAffichage(const TypeDomaine& ADomaine, int32_t ADecalageJours, std::string& ATexte, TDateTime ABorne,
                      TDateTime ADebutSemaine1) {
  ATexte.clear();
  if (ADomaine.EstVide()) return;
  TDateTime date = ADebutSemaine1 + ADecalageJours + 7.0 * (ADomaine.DerniereSemaine() - 1) + 6;
  if (date > ABorne) date = ABorne;
  ATexte = DateTexte(date);
}

// Reads the weeks of the table's current article, so the caller must have placed the table on the
// wanted row.
void DateDebutAffichage(TXiAffichagePeriodeCalendrier& AFenetre, int32_t ADecalageJours, std::string& ATexte,
                        TDateTime ABorne, TDateTime ADebutSemaine1) {
  DateDebutAffichage(AFenetre.ArticleCourant().DomainePeriode, ADecalageJours, ATexte, ABorne, ADebutSemaine1);
}

void DateFinAffichage(TXiAffichagePeriodeCalendrier& AFenetre, int32_t ADecalageJours, std::string& ATexte,
                      TDateTime ABorne, TDateTime ADebutSemaine1) {
  DateFinAffichage(AFenetre.ArticleCourant().DomainePeriode, ADecalageJours, ATexte, ABorne, ADebutSemaine1);
}

// To be called before the rows are counted or read, and again to pick up changed periods: the
// reading routines only see the table as last built.
void PreparerAffichagePeriodesCalendrier(uint32_t ARangCalendrier) {
  if (TXiAffichagePeriodeCalendrier** fenetre = FenetreAffichagePeriodes(ARangCalendrier))
    ConstruireAffichagePeriodesCalendrier(ARangCalendrier, *fenetre, DispositionComplete);
}

void LibererAffichagePeriodesCalendrier(uint32_t ARangCalendrier) {
  if (TXiAffichagePeriodeCalendrier** fenetre = FenetreAffichagePeriodes(ARangCalendrier))
    LibererTableAffichagePeriodes(*fenetre);
}

uint32_t NombreLignesAffichagePeriodesCalendrier(uint32_t ARangCalendrier) {
  TXiAffichagePeriodeCalendrier** fenetre = FenetreAffichagePeriodes(ARangCalendrier);
  return fenetre && *fenetre ? (*fenetre)->NombreArticles() : 0;
}

// The rows are copied, so the list stays usable after the table is rebuilt or freed. It is empty
// for a bad rank or when no table is built.
std::vector<TypeAffichagePeriodeCalendrier> LignesAffichagePeriodesCalendrier(uint32_t ARangCalendrier) {
  std::vector<TypeAffichagePeriodeCalendrier> lignes;
  TXiAffichagePeriodeCalendrier** fenetre = FenetreAffichagePeriodes(ARangCalendrier);
  if (!fenetre || !*fenetre) return lignes;
  for (uint32_t numero : (*fenetre)->NumerosArticles())
    if (const TypeAffichagePeriodeCalendrier* ligne = (*fenetre)->Contenu(numero)) lignes.push_back(*ligne);
  return lignes;
}

// Dates are limited to the first and last dates of the year. Without a base or year parameters
// both stay empty, and the label is followed by "( - ) ".
std::string BulleLigneAffichagePeriodes(const TypeAffichagePeriodeCalendrier& ALigne) {
  std::string debut, fin;
  if (TBaseXiZYV* base = BaseZyvCourante(); base && base->FParametresAnnee) {
    const TParametresAnnee& annee = *base->FParametresAnnee;
    DateDebutAffichage(ALigne.DomainePeriode, 0, debut, annee.PremiereDate(), annee.DateDebutPremiereSemaine());
    DateFinAffichage(ALigne.DomainePeriode, 0, fin, annee.DerniereDate(), annee.DateDebutPremiereSemaine());
  }
  return ALigne.LibellePeriode.VersChaine() + " (" + debut + " - " + fin + ") ";
}

}  // namespace nv
