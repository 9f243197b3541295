// The calendar rules of a course evaluation: closed periods and week choice, public holidays, absences of
// the resource, class councils.
#include "engine/placement/contraintes_calendrier.h"

#include <algorithm>

#include "engine/placement/contexte_contraintes.h"
#include "engine/placement/valeurs_places.h"
#include "model/params/parametres_annee.h"
#include "model/params/requetes_conseils.h"
#include "model/params/requetes_contraintes.h"
#include "model/params/requetes_domaines.h"
#include "model/params/requetes_places.h"
#include "model/params/requetes_ressource.h"
#include "model/shared/genres_semaines.h"
#include "model/shared/table_drv_alternance.h"
#include "model/shared/table_drv_calendrier.h"
#include "model/timetable/base_xi_zyv.h"
#include "model/timetable/diagnostic.h"
#include "model/timetable/place_et_duree.h"
#include "model/timetable/table_zyv_conseils.h"
#include "model/timetable/table_zyv_cours.h"
#include "model/timetable/table_zyv_disponibilite.h"
#include "model/timetable/types_cours.h"

namespace nv {

namespace {

using D = TypeDiagnostic;
using G = TypeGenreRessource;
using GD = TypeGenreDiagnostic;

TypeDomaine Semaine(uint32_t ASemaine) {
  TypeDomaine d;
  if (ASemaine <= static_cast<uint32_t>(TypeDomaine::SemaineMax)) d.Inclure(static_cast<int>(ASemaine));
  return d;
}

// The weeks strictly between two weeks.
TypeDomaine SemainesEntre(uint32_t APremiere, uint32_t ADerniere) {
  TypeDomaine d;
  if (ADerniere > APremiere + 1)
    d.InclureIntervalle(static_cast<int>(APremiere + 1),
                        static_cast<int>(std::min<uint32_t>(ADerniere - 1, TypeDomaine::SemaineMax)));
  return d;
}

// Every place of the week on the weeks, duration 0, on the course.
void InterdireSemaines(TValeursPlaces& AValeursPlaces, const TypeInfoGrilleCalcul& AGrille,
                       const TypeDomaine& ASemaines, D ACause) {
  if (ASemaines.EstVide() || AGrille.PlacesParSemaine == 0 || AGrille.PlacesParJour == 0) return;
  AValeursPlaces.Interdire(ASemaines, 0, AGrille.PlacesParSemaineMoins1, 0, nullptr, nullptr, ACause,
                           GD::DiagnoPourCours, true);
}

// The weeks of the calendar's periods; every week without calendar.
TypeDomaine SemainesDuCalendrier(TBaseXiZYV& ABase, uint32_t ACalendrier) {
  if (ACalendrier == 0 || !ABase.FRelationAlternancePeriodeCalendrierCalendrier || !ABase.FPeriodeCalendrier)
    return TypeDomaine::DomainePlein();
  TypeDomaine semaines;
  for (uint32_t periode :
       ABase.FRelationAlternancePeriodeCalendrierCalendrier->NumerosPeriodesCalendrierDeCalendrier(ACalendrier, false))
    if (const auto* article = ABase.FPeriodeCalendrier->GetArticle(periode))
      semaines = semaines + article->FContenu.DomainePeriode;
  return semaines;
}

}  // namespace

TypeDomaine DomaineHorsChoixSemaine(TBaseXiZYV& ABase, uint32_t ACours, const TypeDomaine& ADomaine) {
  TypeDomaine resultat;
  if (!ABase.FCours || !ABase.FParametresAnnee) return resultat;
  TXiCours& cours = *ABase.FCours;
  const TypeCours* c = cours.Contenu(ACours);
  if (!c) return resultat;
  const uint32_t numeroPere = c->NumeroCoursPere;
  const TypeCours* pere = cours.Contenu(numeroPere);
  if (!pere || pere->Parente != TypeParenteCours::CoursPere || pere->Periode != TypeGenrePeriode::SemaineAB)
    return resultat;
  const TypeDomaine W = pere->DomainePotentiel * ADomaine * SemainesDuCalendrier(ABase, pere->NumeroCalendrier);
  if (W.EstVide()) return resultat;
  const TypeDomainesFrequences& frequences = ABase.FParametresAnnee->DomainesFrequences();
  const TypeDomaine A = W * frequences[static_cast<size_t>(TypeFrequencePlace::QZ1)];
  const TypeDomaine B = W * frequences[static_cast<size_t>(TypeFrequencePlace::QZ2)];
  cours.ParcourirFils(numeroPere, [&](uint32_t AFils) {
    if (const TypeCours* fils = cours.Contenu(AFils)) {
      if (fils->Periode == TypeGenrePeriode::SemaineA) resultat = resultat + B;
      if (fils->Periode == TypeGenrePeriode::SemaineB) resultat = resultat + A;
    }
    return false;
  });
  return resultat;
}

// --- closed periods and week choice ---------------------------------------------------------------------

void TContraintePeriodesClotureesCours::Appliquer(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) {
  TContrainteCours::Appliquer(AValeursPlaces, ADomaine);
  const TContexteContraintesCours* contexte = ContexteCours();
  if (!contexte) return;
  TBaseXiZYV& base = *BaseXiZYV();
  const uint32_t numeroCours = contexte->CoursAEvaluer.Numero;
  if (base.FRequetesDomaines && base.FCours) {
    const TypeDomaine clotures = ADomaine * base.FRequetesDomaines->DomaineClotureDuCalendrier(
                                                base.FCours->NumeroCalendrierDeCoursNumero(numeroCours));
    InterdireSemaines(AValeursPlaces, AValeursPlaces.InfoBase(), clotures, D::DiagPeriodeCloturee);
  }
  const TypeDomaine hors = DomaineHorsChoixSemaine(base, numeroCours, ADomaine);
  if (!hors.EstVide() && (ADomaine - hors).EstVide())
    InterdireSemaines(AValeursPlaces, AValeursPlaces.InfoBase(), hors, D::DiagChoixSemaineCours);
}

// --- public holidays ------------------------------------------------------------------------------------

void TContrainteJoursFeries::Appliquer(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) {
  TContrainteCours::Appliquer(AValeursPlaces, ADomaine);
  const TContexteContraintesCours* contexte = ContexteCours();
  if (!contexte) return;
  TBaseXiZYV& base = *BaseXiZYV();
  const TypeInfoGrilleCalcul& grille = AValeursPlaces.InfoBase();
  if (grille.PlacesParSemaine == 0 || grille.PlacesParJour == 0) return;
  if (base.FParametresAnnee)
    InterdireSemaines(AValeursPlaces, grille, ADomaine * base.FParametresAnnee->SemainesCompletesFeriees(),
                      D::DiagJourFerie);
  if (!base.FJourFerie || !base.FRequetesPlaces) return;
  const TRequetesPlaces& places = *base.FRequetesPlaces;
  auto interdire = [&](const TypeDomaine& ASemaines, uint32_t ADebut, uint32_t AFin) {
    if (ASemaines.EstVide() || AFin < ADebut) return;
    AValeursPlaces.Interdire(ASemaines, ADebut, AFin, 0, nullptr, nullptr, D::DiagJourFerie, GD::DiagnoPourCours, true);
  };
  TypeIter<TypeJourFerie> iter = base.FJourFerie->FIndexParDateDebut->FromStart();
  while (iter.Suivant()) {
    const TypeJourFerie& ferie = iter.FArticle->FContenu;
    const int32_t debutAnnuel = places.DateEnPlaceAnnuelle(ferie.DateDebut);
    const int32_t finAnnuelle = places.DateEnPlaceAnnuelle(ferie.DateFin);
    if (debutAnnuel < 0 || finAnnuelle < debutAnnuel) continue;
    uint32_t debut = 0, fin = 0, semaineDebut = 0, semaineFin = 0;
    if (!places.IntervalleAnnuelEnIntervalleZyV(static_cast<uint32_t>(debutAnnuel), static_cast<uint32_t>(finAnnuelle),
                                                debut, fin, semaineDebut, semaineFin) ||
        semaineFin < semaineDebut || fin >= grille.PlacesParSemaine || debut >= grille.PlacesParSemaine)
      continue;
    fin = fin - fin % grille.PlacesParJour + grille.PlacesParJour - 1;
    if (semaineDebut == semaineFin) {
      // Within one week: forbidden whatever the evaluated weeks.
      interdire(Semaine(semaineDebut), debut, fin);
      continue;
    }
    interdire(ADomaine * Semaine(semaineDebut), debut, grille.PlacesParSemaineMoins1);
    interdire(ADomaine * SemainesEntre(semaineDebut, semaineFin), 0, grille.PlacesParSemaineMoins1);
    interdire(ADomaine * Semaine(semaineFin), 0, fin);
  }
}

// --- absences of the resource ---------------------------------------------------------------------------

void TContrainteAbsenceRessource::Appliquer(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) {
  TContrainteCours::Appliquer(AValeursPlaces, ADomaine);
  const TContexteContraintesCours* contexte = ContexteCours();
  if (!contexte) return;
  TBaseXiZYV& base = *BaseXiZYV();
  if (!base.FRequetesRessource || !base.FRequetesAbsenceRessource) return;
  const TypeInfoGrilleCalcul& grille = AValeursPlaces.InfoBase();
  if (grille.PlacesParSemaine == 0 || grille.PlacesParJour == 0) return;
  const TypeRessourceContexte& ressource = contexte->RessourceAEvaluer;
  FAbsences = base.FRequetesRessource->NumerosAbsencesDeRessource(ressource.Genre, ressource.Numero,
                                                                  TypeOrdreParcoursAbsence::opaParPlaceDebut, {});
  std::sort(FAbsences.begin(), FAbsences.end());
  FAbsences.erase(std::unique(FAbsences.begin(), FAbsences.end()), FAbsences.end());

  const uint32_t duree = contexte->CoursAEvaluer.Duree;
  const TMasqueCours* masque = contexte->CoursAEvaluerPlus.Masque;
  auto interdire = [&](const TypeDomaine& ASemaines, uint32_t ADebut, uint32_t AFin) {
    if (ASemaines.EstVide()) return;
    for (uint32_t p = ADebut; p <= AFin; ++p)
      AValeursPlaces.InterdireSurPlace(ASemaines, p, duree, masque, D::DiagAbsenceRessource, GD::DiagnoPourRessource);
  };
  for (uint32_t absence : FAbsences) {
    uint32_t debut = 0, fin = 0, semaineDebut = 0, semaineFin = 0;
    if (!base.FRequetesAbsenceRessource->LimitesDeLAbsenceNumero(absence, debut, fin, semaineDebut, semaineFin) ||
        semaineFin < semaineDebut || debut >= grille.PlacesParSemaine || fin >= grille.PlacesParSemaine)
      continue;
    if (semaineDebut == semaineFin) {
      interdire(Semaine(semaineDebut), debut, fin);
      continue;
    }
    interdire(Semaine(semaineDebut), debut, grille.PlacesParSemaineMoins1);
    interdire(SemainesEntre(semaineDebut, semaineFin), 0, grille.PlacesParSemaineMoins1);
    interdire(Semaine(semaineFin), 0, fin);
  }
}

// --- class councils -------------------------------------------------------------------------------------

bool TContrainteConseilDeClasse::Applicable(const TypeDomaine& ADomaine) {
  if (!TContrainteCours::Applicable(ADomaine)) return false;
  const TContexteContraintesCours* contexte = ContexteCours();
  return contexte &&
         (contexte->RessourceAEvaluer.Genre == G::Professeur || contexte->RessourceAEvaluer.Genre == G::Salle);
}

void TContrainteConseilDeClasse::Appliquer(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) {
  TContrainteCours::Appliquer(AValeursPlaces, ADomaine);
  const TContexteContraintesCours* contexte = ContexteCours();
  if (!contexte || ADomaine.EstVide()) return;
  TBaseXiZYV& base = *BaseXiZYV();
  if (!base.FRequetesConseils || !base.FRequetesSessionsConseil || !base.FSessionConseil ||
      base.FSessionConseil->NombreArticles() == 0)
    return;
  const TypeInfoGrilleCalcul& grille = AValeursPlaces.InfoBase();
  if (grille.PlacesParJour == 0) return;
  const TypeRessourceContexte& ressource = contexte->RessourceAEvaluer;

  // Per place, the weeks on which a council of a session running then occupies the resource there.
  FSemainesParPlace.assign(grille.PlacesParSemaine, TypeDomaine());
  bool occupee = false;
  for (uint32_t session : base.FSessionConseil->NumerosArticles()) {
    const TypeDomaine semaines = base.FRequetesSessionsConseil->DomaineDeSession(session) * ADomaine;
    if (semaines.EstVide()) continue;
    const uint32_t debutJourConseil = base.FSessionConseil->Get(session).PlaceRelativeAZyV;
    PourChaqueSemaine(semaines, [&](int ASemaine) {
      const TypeDomaine semaine = Semaine(static_cast<uint32_t>(ASemaine));
      for (uint32_t p = 0; p < grille.PlacesParSemaine; ++p) {
        // A place of the day before the council day starts meets none of its councils.
        if (debutJourConseil > p % grille.PlacesParJour || FSemainesParPlace[p].Contient(ASemaine)) continue;
        const TypePlaceEtDuree place = TypePlaceEtDuree::Create(p, 1, TypeGenrePeriode::SemaineAB, semaine);
        if (base.FRequetesConseils->RessourceNumeroDuGenreOccupeeParUnConseilDeSessionALaPlace(
                session, ressource.Genre, ressource.Numero, place, false)) {
          FSemainesParPlace[p] = FSemainesParPlace[p] + semaine;
          occupee = true;
        }
      }
    });
  }
  if (!occupee) return;
  const uint32_t duree = contexte->CoursAEvaluer.Duree;
  const TMasqueCours* masque = contexte->CoursAEvaluerPlus.Masque;
  for (uint32_t p = 0; p < grille.PlacesParSemaine; ++p)
    if (!FSemainesParPlace[p].EstVide())
      AValeursPlaces.InterdireSurPlace(FSemainesParPlace[p], p, duree, masque, D::DiagPresenceConseil,
                                       GD::DiagnoPourRessource);
}

}  // namespace nv
