// Public holidays of a timetable base.
#include "engine/domain/jours_feries.h"

#include <algorithm>
#include <cmath>

#include "core/conversion_dynamique.h"
#include "engine/domain/parcours_articles.h"
#include "model/params/parametres_annee.h"
#include "model/params/parametres_grille.h"
#include "model/params/requetes_places.h"
#include "model/timetable/base_xi_zyv.h"
#include "model/timetable/table_zyv_disponibilite.h"

namespace nv {

namespace {

TParametresGrille* Grille(TBaseXiZYV& ABase) { return ABase.FParametresGrille; }
TParametresAnnee* Annee(TBaseXiZYV& ABase) { return ABase.FParametresAnnee; }

// Drops the time of day, so that the week arithmetic below works on whole days.
double Jour(TDateTime ADate) { return std::floor(ADate); }

// The periods in date order.
template <class F>
void PourChaquePeriode(TXiJourFerie& ATable, F&& AFaire) {
  // Ranks run from 1 to the count inclusive. The walk stops as soon as AFaire answers true, and a
  // rank without an article is skipped.
  for (uint32_t rang = 1; rang <= ATable.FIndexParDateDebut->NombreArticlesIndex(); ++rang) {
    const uint32_t numero = ATable.FIndexParDateDebut->NumeroDuRang(rang);
    if (const auto* article = ATable.GetArticle(numero))
      if (AFaire(numero, article->FContenu)) return;
  }
}

// Follows the holiday table: every change recomputes the base's whole-holiday weeks.
class THookSemainesFeriees : public THookXi {
  NV_CLASSE(THookSemainesFeriees, THookXi)
 public:
  explicit THookSemainesFeriees(TBaseXiZYV& ABase) : FBase(ABase) {}
  void HookApresCreation(uint32_t) override { MettreAJourSemainesCompletesFeriees(FBase); }
  void HookApresModification(uint32_t) override { MettreAJourSemainesCompletesFeriees(FBase); }
  void HookApresDestruction(uint32_t) override { MettreAJourSemainesCompletesFeriees(FBase); }
  void HookVider() override { MettreAJourSemainesCompletesFeriees(FBase); }
  void HookApresCreationsEnSerie(uint32_t, uint32_t) override { MettreAJourSemainesCompletesFeriees(FBase); }
  // No state is kept per transaction: a rollback recomputes from the table as it then stands, and
  // a commit has nothing left to do.
  TObject* HookInitTrans() override { return nullptr; }
  void HookRollback(TObject*) override { MettreAJourSemainesCompletesFeriees(FBase); }
  void HookCommit(TObject*) override {}

 private:
  // Held by reference, so the base must outlive the hook.
  TBaseXiZYV& FBase;
};

}  // namespace

bool EstUnJourFerie(TBaseXiZYV& ABase, TDateTime ADate) {
  return ABase.FJourFerie && ABase.FJourFerie->CEstUnFerie(ADate);
}

bool PositionnerSurJourFerieDeLaDate(TBaseXiZYV& ABase, TDateTime ADate) {
  if (!ABase.FJourFerie) return false;
  TXiJourFerie& table = *ABase.FJourFerie;
  uint32_t trouve = 0;
  // Both bounds are included. When periods overlap, the one met first in date order wins; the
  // table's current article is left alone when none matches.
  PourChaquePeriode(table, [&](uint32_t ANumero, const TypeJourFerie& APeriode) {
    if (APeriode.DateDebut <= ADate && ADate <= APeriode.DateFin) trouve = ANumero;
    return trouve != 0;
  });
  return trouve != 0 && table.AccederParNumero(trouve);
}

uint32_t NombreJoursFeries(TBaseXiZYV& ABase) { return ABase.FJourFerie ? ABase.FJourFerie->NombreArticles() : 0; }

TypeDomaine CalculerSemainesCompletesFeriees(TBaseXiZYV& ABase, TDateTime APremiereDate,
                                             TDateTime ADebutPremiereSemaine, TDateTime ADerniereDate,
                                             TDateTime AFinDerniereSemaine) {
  TypeDomaine resultat;
  TParametresGrille* grille = Grille(ABase);
  if (!grille || !ABase.FJourFerie) return resultat;
  TXiJourFerie& table = *ABase.FJourFerie;
  const double p = Jour(APremiereDate);
  const double w1 = Jour(ADebutPremiereSemaine);
  auto ajouterSemaine = [&](double ADate) {
    // Weeks count from 1 at w1: with w1 = 100, day 106 gives 6 / 7, hence week 1, and day 107
    // gives week 2.
    const double semaine = std::floor((Jour(ADate) - w1) / 7) + 1;
    if (semaine >= 1 && semaine <= 55) resultat.Inclure(static_cast<int>(semaine));
  };
  // The week's last working day; a grid without one has no whole-holiday week but those after the year.
  const int32_t k = grille->DernierJourOuvreDeLaSemaineHebdo();
  if (k >= 0) {
    const int32_t premierJour = static_cast<int32_t>(grille->PremierJourSemaine());
    PourChaquePeriode(table, [&](uint32_t ANumero, const TypeJourFerie& APeriode) {
      const double fin = Jour(APeriode.DateFin);
      for (double j = Jour(APeriode.DateDebut); j <= fin; ++j) {
        // Each week is judged once, from its first day; the year's first date is also a starting
        // point, because it may fall in midweek.
        if (JourDeLaSemaine(j) != premierJour && j != p) continue;
        // e is the last working day of the week being judged. With k = 4, a week's first day j
        // gives j + 4; a first date whose weekday index is 2 gives p + 2.
        const double e = j == p ? p + k - grille->DateEnJourHebdo(p) : j + k;
        const uint32_t periodeDeE = table.GetNumeroJourFerieAyantLaDate(e);
        if (periodeDeE == 0) continue;
        // One period holding both j and e covers every day between them, so the week needs no
        // further check.
        if (periodeDeE == ANumero) {
          if (e >= p) ajouterSemaine(e);
          continue;
        }
        bool travaille = false;
        // Here another period holds e: the week still counts if each day before e is a holiday or
        // a non-working day, as when two periods meet across a weekend.
        for (double d = Jour(APeriode.DateDebut); d < e && !travaille; ++d)
          travaille = !table.CEstUnFerie(d) && grille->EstUnJourOuvre(d);
        if (!travaille && e >= p) ajouterSemaine(e);
      }
      return false;
    });
  }
  (void)ADerniereDate;
  // Weeks past the year's last one count as whole holidays, even when the grid has no working day.
  // With w1 = 100 and a last week ending on day 463, 364 / 7 + 1 makes 53 the first of them.
  const double premiereApres = std::floor((Jour(AFinDerniereSemaine) + 1 - w1) / 7) + 1;
  for (double s = std::max(premiereApres, 1.0); s <= TypeDomaine::SemaineMax; ++s)
    resultat.Inclure(static_cast<int>(s));
  return resultat;
}

void MettreAJourSemainesCompletesFeriees(TBaseXiZYV& ABase) {
  TParametresAnnee* annee = Annee(ABase);
  if (!annee) return;
  // Replaces the whole set, so weeks freed by a deleted or shortened period disappear from it.
  annee->SetSemainesCompletesFeriees(
      CalculerSemainesCompletesFeriees(ABase, annee->PremiereDate(), annee->DateDebutPremiereSemaine(),
                                       annee->DerniereDate(), annee->DateFinDerniereSemaine()));
}

void InstallerSuiviSemainesFeriees(TBaseXiZYV& ABase) {
  if (!ABase.FJourFerie) return;
  // A hook already in place ends the call, so repeated installation never stacks several
  // recomputations.
  for (THookXi* hook : ABase.FJourFerie->Hooks())
    if (ConversionDynamique<THookSemainesFeriees>(hook)) return;
  ABase.FJourFerie->AjouterHook(Creer<THookSemainesFeriees>(ABase));
  // The result also depends on the year's dates, which the table's hook does not see. The callback
  // captures the base by reference.
  if (TParametresAnnee* annee = Annee(ABase))
    annee->DefinirSuiviDates([&ABase] { MettreAJourSemainesCompletesFeriees(ABase); });
  // The hook only reacts to later changes; this call accounts for the periods already present.
  MettreAJourSemainesCompletesFeriees(ABase);
}

bool PlaceEtDureeSurJourFerie(TBaseXiZYV& ABase, const TypePlaceEtDuree& APlace,
                              TAssociationCardinalDomaine* AAssociation, bool AHorsAnnee) {
  TParametresGrille* grille = Grille(ABase);
  TParametresAnnee* annee = Annee(ABase);
  auto* places = ABase.FRequetesPlaces;
  // A grid with zero places per day is refused here because it is the divisor below.
  if (!grille || !annee || !places || !ABase.FJourFerie || grille->PlacesParJour() == 0) return false;
  const double w1 = std::trunc(annee->DateDebutPremiereSemaine());
  bool resultat = false;
  for (int w = 1; w <= 55; ++w) {
    if (!APlace.Domaine.Contient(w)) continue;
    const double date =
        places->PlaceZyVEnPlaceAnnuelle(APlace.Place, static_cast<uint32_t>(w)) / grille->PlacesParJour() + w1;
    if (const uint32_t periode = ABase.FJourFerie->GetNumeroJourFerieAyantLaDate(date)) {
      // Without an association the first hit settles the answer; with one, the loop goes on to
      // collect every period and week pair.
      if (!AAssociation) return true;
      AAssociation->Inclure(periode, w);
      resultat = true;
    }
    // A day outside the year makes the answer true but adds nothing to the association, since no
    // period stands for it.
    if (AHorsAnnee && !resultat && (date < Jour(annee->PremiereDate()) || date > Jour(annee->DerniereDate()))) {
      resultat = true;
      if (!AAssociation) return true;
    }
  }
  return resultat;
}

}  // namespace nv
