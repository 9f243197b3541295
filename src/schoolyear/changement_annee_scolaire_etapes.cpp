// The 22 steps of the change of school year and the treatment of the courses.
#include <algorithm>
#include <exception>

#include "app/affichages_listes.h"
#include "core/formatter.h"
#include "engine/domain/appels_gardes.h"
#include "engine/domain/domaines_evaluation.h"
#include "engine/domain/maintenance_cours.h"
#include "engine/domain/occupation.h"
#include "engine/placement/remplissage_demi_pension.h"
#include "engine/placement/rencontres_sessions.h"
#include "model/params/parametres_configuration.h"
#include "model/params/service_drv_personnes_salles.h"
#include "model/shared/service_drv_parametres_annee.h"
#include "model/shared/table_drv_alternance.h"
#include "model/shared/table_drv_calendrier.h"
#include "model/shared/table_drv_professeur.h"
#include "model/shared/table_drv_responsable.h"
#include "model/timetable/service_zyv_classes.h"
#include "model/timetable/service_zyv_conseils.h"
#include "model/timetable/service_zyv_contrainte_matiere_classe.h"
#include "model/timetable/service_zyv_cours.h"
#include "model/timetable/service_zyv_eleve.h"
#include "model/timetable/service_zyv_rencontre.h"
#include "model/timetable/service_zyv_vocabulaire.h"
#include "model/timetable/table_zyv_classe.h"
#include "model/timetable/table_zyv_conseils.h"
#include "model/timetable/table_zyv_cours.h"
#include "model/timetable/table_zyv_eleve.h"
#include "model/timetable/table_zyv_relation_cours.h"
#include "model/timetable/table_zyv_relation_cours_ressource.h"
#include "net/services/exceptions_services.h"
#include "schoolyear/changement_annee_scolaire.h"
#include "schoolyear/intervalles_disponibilite.h"
#include "schoolyear/semaines_feriees.h"
#include "schoolyear/services_annee_scolaire.h"

namespace nv {

namespace {

using OOT = TypeOptionOperationTableau;
using F = TypeFrequencePlace;
using GA = TypeGenreArticleDispo;

// Builds the set of weeks 1 to ANombre. The course and relation steps cut with it by intersection,
// and extend with the difference of two such sets: Annee(46) - Annee(44) is weeks 45 and 46, and
// the difference is empty when the new year is not longer.
TypeDomaine Annee(int32_t ANombre) {
  TypeDomaine d;
  // A count below 1 gives the empty set, and a count above SemaineMax is capped there, so the
  // interval stays within what the domain can hold.
  if (ANombre >= 1) d.InclureIntervalle(1, std::min<int32_t>(ANombre, TypeDomaine::SemaineMax));
  return d;
}

// [1..N] stands for the whole year.
TypeDomaine Plein(const TypeDomaine& ADomaine, int32_t ANombre) {
  // The comparison is exact: with 46 weeks, 1 to 46 becomes the full domain, while 2 to 46 is
  // returned unchanged. The full form does not depend on a number of weeks, so a later cut or
  // extension has nothing to adapt in it.
  return ADomaine == Annee(ANombre) ? TypeDomaine::DomainePlein() : ADomaine;
}

// Index 1 is week A, index 2 is week B, and any other period value falls back to index 0. The same
// three indexes are cast to TypeFrequencePlace in ModifierFrequences, so the two must stay in
// step.
TypeDomaine FrequenceDe(TypeGenrePeriode APeriode, const TypeDomainesFrequences& AFrequences) {
  if (APeriode == TypeGenrePeriode::SemaineA) return AFrequences[1];
  if (APeriode == TypeGenrePeriode::SemaineB) return AFrequences[2];
  return AFrequences[0];
}

// Callers use the result without a null check, because a service the base does not have ends in an
// exception here.
template <class I>
IPtr<I> Service(TBaseXiZYV& ABase) {
  IPtr<I> service = ABase.GetService<I>();
  if (!service) throw EOperationNonApplicable("service absent de la base");
  return service;
}

// Each of the three domains is compared with the stored one first, so putting back fortnights that
// did not change makes no service call.
void ModifierFrequences(TBaseXiZYV& ABase, const TypeDomainesFrequences& AFrequences) {
  IPtr<IServiceParametresAnnee> annee = Service<IServiceParametresAnnee>(ABase);
  for (size_t i = 0; i < 3; ++i)
    if (!(ABase.FParametresAnnee->DomainesFrequences()[i] == AFrequences[i]))
      annee->ModifierDomainesFrequences(static_cast<F>(i), AFrequences[i], false);
}

// The periods of each calendar of rank 1 and 2, the whole year left out.
std::array<uint32_t, 2> NombresPeriodes(TBaseXiZYV& ABase) {
  // A rank without a calendar keeps the count 0, both before and after the periods are carried, so
  // step 13 sees no difference for it.
  std::array<uint32_t, 2> nombres{};
  for (uint32_t rang = 1; rang <= 2; ++rang)
    if (const uint32_t c = ABase.FCalendrier->NumeroDuCalendrierDeRang(rang))
      nombres[rang - 1] =
          ABase.FRelationAlternancePeriodeCalendrierCalendrier->NombrePeriodesCalendrierDeCalendrier(c, false);
  return nombres;
}

}  // namespace

void TChangementAnneeScolaire::ChangerAnneeScolaire(const TypeChangementAnneeScolaire& P,
                                                    TDateTime AAnciennePremiereDate, TDateTime AAncienneDerniereDate) {
  // Cleared on entry so that RoutinesEnEchec answers for this run alone when the object is used
  // again.
  FEchecs.clear();
  // Steps 1 to 6 run before the lock is taken: an exception here leaves directly, with no lock to
  // release and no compaction to run.
  const TSemaines semaines = EtapesAvantCours(P, AAnciennePremiereDate, AAncienneDerniereDate);
  // 7 to 22 under the compaction lock, released and followed by a compaction on every way out.
  Etape(7);
  // The service is obtained before locking, so its absence raises while nothing is locked yet. The
  // same pointer is kept for the release.
  IPtr<IServiceCours> cours = Service<IServiceCours>(FBase);
  cours->VerrouillerTousCompactages();
  // Shared by the normal and the failing way out. The unlocking comes before ToutCompacter, since
  // the compaction could not do its work while still locked.
  const auto liberer = [&] {
    Etape(22);
    cours->DeverrouillerTousCompactages();
    cours->ToutCompacter();
  };
  try {
    EtapesSousVerrou(P, semaines);
  } catch (...) {
    // A second exception raised by the release is swallowed here, so that the rethrow below still
    // carries the one that stopped the steps.
    try {
      liberer();
    } catch (...) {
      // The step's own failure goes on.
    }
    throw;
  }
  // Placed outside the try block so that an exception from the release is not answered by a second
  // release; it goes to the caller, and the message about failed routines is then not sent.
  liberer();
  if (!FEchecs.empty()) {
    std::string noms;
    // The names are joined in step order into one text: failures at steps 2 and 6 give
    // "SupprimerTousLesJoursFeries, IServiceEleve".
    for (const std::string& n : FEchecs) noms += (noms.empty() ? "" : ", ") + n;
    Signaler(FormaterMessage(MsgRoutinesEnEchecChangementAnnee, {noms}), true);
  }
}

TChangementAnneeScolaire::TSemaines TChangementAnneeScolaire::EtapesAvantCours(const TypeChangementAnneeScolaire& P,
                                                                               TDateTime AAnciennePremiereDate,
                                                                               TDateTime AAncienneDerniereDate) {
  TParametresAnnee& annee = *FBase.FParametresAnnee;
  // 1. The week counts: the new dates are stored already.
  Etape(1);
  // The old first date is moved back to its week start, so that old and new weeks are both counted
  // from the start of a grid week. The caller must pass the old dates, because the parameters
  // already hold the new ones.
  const TDateTime d0 = DebutDeSemaine(&FBase, AAnciennePremiereDate);
  TSemaines s;
  // The number of the week holding the last day is also the number of weeks in the year, since
  // numbering starts at 1. The old count below is obtained the same way.
  s.Nouveau = TMethodesCalendrier::NumeroSemaine(annee.DerniereDate(), annee.DateDebutPremiereSemaine(), false);
  s.Ancien = TMethodesCalendrier::NumeroSemaine(AAncienneDerniereDate, d0, false);
  // 2, 3. Holidays and absences.
  Etape(2);
  TSemainesFeriees feriees(FBase);
  Routine(feriees.SupprimerTousLesJoursFeries(), "SupprimerTousLesJoursFeries");
  Etape(3);
  Routine(SupprimerToutesLesAbsences(FBase), "SupprimerToutesLesAbsences");
  // 4. The fortnights of the new dates computed, the old ones put back while the courses are treated.
  Etape(4);
  // The order matters: RecalculerFrequences overwrites the stored domains, so the old ones are
  // copied first, the new ones read after it, and the old ones then written back.
  s.Anciennes = annee.DomainesFrequences();
  feriees.RecalculerFrequences(false, false);
  s.Nouvelles = annee.DomainesFrequences();
  // From here to step 9 the stored fortnights are the old ones. Code that needs the new ones in
  // between must take them from the returned structure, not from the parameters.
  ModifierFrequences(FBase, s.Anciennes);
  // 5. Councils.
  Etape(5);
  const TCardinalDynArray sessions = FBase.FSessionConseil->NumerosArticles();
  if (!sessions.empty())
    Routine(AppelGarde<IServiceSessionConseil>(FBase,
                                               [&](IServiceSessionConseil& s) {
                                                 return s.TraiterTableauSessionsSurChangementAnneeScolaire(
                                                     sessions, P.ConserverLesConseils, P.DepositionnerLesConseils,
                                                     AAnciennePremiereDate, OOT::OOT_ContinuerSiErreur);
                                               }),
            "TraiterTableauSessionsSurChangementAnneeScolaire");
  // 6. Students and guardians.
  Etape(6);
  // Without configuration parameters the base counts as not managed by students. Only delegates
  // are then collected, and they get a change of delegate status instead of the full year change.
  const bool parEleves = FBase.FParametresConfiguration && FBase.FParametresConfiguration->GestionParEleves();
  TCardinalDynArray eleves;
  for (uint32_t e : FBase.FEleve->NumerosArticles())
    if (parEleves || FBase.FEleve->Get(e).EstDelegue) eleves.push_back(e);
  if (!eleves.empty())
    Routine(AppelGarde<IServiceEleve>(
                FBase,
                [&](IServiceEleve& s) {
                  return parEleves
                             ? s.TtTableauSurChangementAnneeScolaire(
                                   eleves, P.ConserverLesEleves, P.TransfererInfosScolariteEleves,
                                   P.IgnorerElevesSortisDEtablissement, OOT::OOT_ContinuerSiErreur)
                             : s.ChangerStatutDelegueTableau(eleves, false, false, false, OOT::OOT_ContinuerSiErreur);
                }),
            "IServiceEleve");
  // Guardians are collected only when they are delegates, whichever way students are managed; the
  // management mode is merely passed on to the service.
  TCardinalDynArray responsables;
  for (uint32_t r : FBase.FResponsable->NumerosArticles())
    if (FBase.FResponsable->EstDelegue(r)) responsables.push_back(r);
  if (!responsables.empty())
    Routine(AppelGarde<IServiceResponsable>(FBase,
                                            [&](IServiceResponsable& s) {
                                              return s.ChangerStatutDelegueTableau(responsables, false, parEleves,
                                                                                   false, OOT::OOT_ContinuerSiErreur);
                                            }),
            "IServiceResponsable.ChangerStatutDelegueTableau");
  // The current kind's list no longer shows the students' old selection.
  if (const int32_t genre = GenreListeAffichageCourant(); genre >= 0) {
    ViderSelectionAffichageListe(static_cast<uint32_t>(genre));
    ActualiserAffichageListe(static_cast<uint32_t>(genre));
  }
  return s;
}

void TChangementAnneeScolaire::EtapesSousVerrou(const TypeChangementAnneeScolaire& P, const TSemaines& S) {
  Etape(8);
  // The new fortnights go in as an argument because the parameters still hold the old ones during
  // this step.
  TraiterCoursSurChangementAnneeScolaire(P, S.Nouveau, S.Ancien, S.Nouvelles);
  // 9. The unavailabilities re-cut, the new fortnights stored, the unavailabilities carried.
  Etape(9);
  TIntervallesDisponibilite intervalles(FBase);
  TSemainesFeriees feriees(FBase);
  TParametresAnnee& annee = *FBase.FParametresAnnee;
  const TypeDomaine frequences[3] = {S.Nouvelles[0], S.Nouvelles[1], S.Nouvelles[2]};
  // The re-cutting receives the new fortnights explicitly and runs before they are stored; the
  // carrying to the new year comes after the storing. Moving the storing line would change what
  // one of the two reads.
  Routine(intervalles.RedecouperSelonPeriodes(frequences), "RedecouperSelonPeriodes");
  // This is the lasting switch to the new fortnights: the steps after it find them in the
  // parameters, and this class does not put the old ones back afterwards.
  ModifierFrequences(FBase, S.Nouvelles);
  feriees.ActualiserApresFrequences(false);
  Routine(intervalles.ReporterSurNouvelleAnnee(P.ConserverLesPeriodes, P.DomaineReferenceCalendrier1,
                                               P.DomaineReferenceCalendrier2, S.Ancien, S.Nouveau),
          "ReporterSurNouvelleAnnee");
  // 10. Meetings outside the new year.
  Etape(10);
  const TCardinalDynArray hors =
      TSessionRencontre::GetTableauSessionsRencontreHorsAnneeScolaire(FBase, P.DateDebut, P.DateFin);
  if (!hors.empty())
    Routine(
        AppelGarde<IServiceSessionRencontre>(
            FBase, [&](IServiceSessionRencontre& s) { return s.SupprimerTableau(hors, OOT::OOT_ContinuerSiErreur); }),
        "IServiceSessionRencontre.SupprimerTableau");
  // 11. The periods; their counts taken first for step 13.
  const std::array<uint32_t, 2> periodesAvant = NombresPeriodes(FBase);
  Etape(11);
  Routine(MettreAJourPeriodesSurChangementAnnee(FBase, P.ConserverLesPeriodes, static_cast<uint32_t>(S.Nouveau),
                                                static_cast<uint32_t>(S.Ancien), S.Nouvelles[0], S.Nouvelles[1],
                                                S.Nouvelles[2], annee.PremiereDate(), annee.DerniereDate()),
          "MettreAJourPeriodesSurChangementAnnee");
  // 12. The courses whose fortnight changed.
  Etape(12);
  // Both sets are passed because the old fortnights can no longer be read from the parameters at
  // this point.
  feriees.TraiterCoursSurChangementFrequences(S.Anciennes, S.Nouvelles);
  // 13. Alternations.
  Etape(13);
  // When the periods are not kept, one call is made with 0 in place of a calendar number and no
  // counts are compared. Otherwise each of the two ranks is decided separately.
  if (!P.ConserverLesPeriodes) {
    RecalculerAlternancesCoursDuCalendrier(FBase, TypeDomaine::DomainePlein(), 0, false);
  } else {
    const std::array<uint32_t, 2> periodesApres = NombresPeriodes(FBase);
    for (uint32_t rang = 1; rang <= 2; ++rang) {
      const uint32_t c = FBase.FCalendrier->NumeroDuCalendrierDeRang(rang);
      // Only the number of periods is compared: a calendar going from 3 periods to 2 is
      // recomputed, one that still has 3 is left alone. Rank 2 often has no calendar, hence the
      // test for 0.
      if (c != 0 && periodesApres[rang - 1] != periodesAvant[rang - 1])
        RecalculerAlternancesCoursDuCalendrier(FBase, TypeDomaine::DomainePlein(), c, false);
    }
  }
  // 14. Subject constraints.
  Etape(14);
  if (!P.ConserverContraintesMatieres)
    Routine(AppelGarde<IServiceContrainteMatiereClasse>(FBase,
                                                        [](IServiceContrainteMatiereClasse& s) { s.Reinitialiser(); }),
            "IServiceContrainteMatiereClasse.Reinitialiser");
  // 15 to 17. Unavailabilities of teachers, classes and rooms.
  const auto indisponibilites = [&](TypeEnumereDisponibilites AChoix, GA AGenre, const char* ANom) {
    // dis_Conserver matches neither test, so keeping the unavailabilities makes no call and notes
    // no failure.
    if (AChoix == TypeEnumereDisponibilites::dis_Reinitialiser) Routine(intervalles.AffecterStandards(AGenre), ANom);
    if (AChoix == TypeEnumereDisponibilites::dis_Supprimer)
      Routine(intervalles.SupprimerArticlesSpecifiques(AGenre), ANom);
  };
  Etape(15);
  indisponibilites(P.IndisponibilitesProfesseurs, GA::GA_Professeur, "IndisponibilitesProfesseurs");
  Etape(16);
  indisponibilites(P.IndisponibilitesClasses, GA::GA_Classe, "IndisponibilitesClasses");
  Etape(17);
  // Rooms have a yes or no option and no reset choice: not keeping them is treated as
  // dis_Supprimer.
  if (!P.ConserverLesSalles)
    indisponibilites(TypeEnumereDisponibilites::dis_Supprimer, GA::GA_Salle, "IndisponibilitesSalles");
  // 18, 19. Resource constraints.
  Etape(18);
  const TCardinalDynArray profs = FBase.FProfesseur->NumerosArticles();
  if (!P.ConserverLesContraintesDesProfesseurs && !profs.empty())
    Routine(AppelGarde<IServiceProfesseur>(FBase,
                                           [&](IServiceProfesseur& s) {
                                             return s.ReInitialiserContraintesTableau(profs,
                                                                                      OOT::OOT_ContinuerSiErreur);
                                           }),
            "IServiceProfesseur.ReInitialiserContraintesTableau");
  Etape(19);
  const TCardinalDynArray classes = FBase.FClasse->NumerosArticles();
  if (!P.ConserverLesContraintesDesClasses && !classes.empty())
    Routine(AppelGarde<IServiceClasse>(FBase,
                                       [&](IServiceClasse& s) {
                                         return s.ReInitialiserContraintesTableau(classes, OOT::OOT_ContinuerSiErreur);
                                       }),
            "IServiceClasse.ReInitialiserContraintesTableau");
  // 20, 21. Letters and arrangements.
  Etape(20);
  if (!P.ConserverLettresEnvoyes)
    Routine(SupprimerLettresEnvoyeesAvant(FBase, true, P.DateLimiteSuppressionLettresEnvoyes),
            "SupprimerLettresEnvoyeesAvant");
  Etape(21);
  // Arrangements have no option: they are deleted at every change, whatever was chosen for the
  // courses and periods.
  Routine(SupprimerTousLesAmenagements(FBase), "SupprimerTousLesAmenagements");
}

// --- the courses ---------------------------------------------------------------------------------------------

void TChangementAnneeScolaire::TraiterCoursSurChangementAnneeScolaire(const TypeChangementAnneeScolaire& P,
                                                                      int32_t ANouveauNb, int32_t AAncienNb,
                                                                      const TypeDomainesFrequences& AFrequences) {
  const uint32_t c1 = FBase.FCalendrier->NumeroDuCalendrierDeRang(1);
  const uint32_t c2 = FBase.FCalendrier->NumeroDuCalendrierDeRang(2);
  // Child courses are skipped because TraiterCours handles them together with their parent;
  // treating them here too would extend or cut them twice. The null test passes over a number that
  // has no article any more.
  for (uint32_t n : FBase.FCours->NumerosArticles()) {
    const auto* article = FBase.FCours->GetArticle(n);
    if (!article || article->FContenu.StatutCours != TypeStatutCours::EnseignementNormal ||
        article->FContenu.Parente == TypeParenteCours::CoursFils)
      continue;
    TraiterCours(P, n, ANouveauNb, AAncienNb, AFrequences, c1, c2);
  }
  // These three recomputations concern the courses as a whole, so they wait until the last one is
  // treated. The first is limited to the base of rank 0.
  if (FBase.RangBase() == 0) CalculerRemplissageDemiPension(FBase, false);
  MarquerToutesRessourcesAMettreAJour();
  CalculerSemainesJumelles(FBase);
}

void TChangementAnneeScolaire::TraiterCours(const TypeChangementAnneeScolaire& P, uint32_t ACours, int32_t N, int32_t A,
                                            const TypeDomainesFrequences& AF, uint32_t ACalendrier1,
                                            uint32_t ACalendrier2) {
  IPtr<IServiceCours> service = Service<IServiceCours>(FBase);
  IPtr<IServiceCours_DirectBasNiveau> direct = Service<IServiceCours_DirectBasNiveau>(FBase);
  TXiCours& table = *FBase.FCours;
  // This is a copy of the record before any change. The state, place and fortnight used to place
  // the course again are those from before the unplacing below.
  const TypeCours cours = table.Get(ACours);
  const bool plusieurs = P.NombreDeCalendriersActifs > 1;
  // With a single active calendar every course is tested against the first reference domain,
  // whatever its calendar number. With two, a course belonging to neither calendar is not deleted
  // by the reference tests.
  const bool cal1 = plusieurs ? cours.NumeroCalendrier == ACalendrier1 : true;
  const bool cal2 = plusieurs && cours.NumeroCalendrier == ACalendrier2;
  const bool pere = cours.Parente == TypeParenteCours::CoursPere;
  TypeOptionsSuppressionCours suppression;
  suppression.Inclure(TypeOptionSuppressionCours::cAutoriserSuppressionVerrouilles);
  TypeOptionsDeposeCours depose;
  depose.Inclure(TypeOptionDeposeCours::cAutoriserDeposeVerrouilles);
  // 2. Deletion.
  bool supprimer = !P.ConserverLesCours || (P.ConserverUniquementCoursSimples && pere);
  if (!supprimer) {
    // With periods kept and 40 new weeks, a course limited to weeks 41 to 44 has nothing left and
    // is deleted, while one on weeks 38 to 44 stays and is later cut to 38 to 40. Without kept
    // periods, the reference domain of its calendar decides instead.
    if (P.ConserverLesPeriodes)
      supprimer = (cours.DomainePotentiel * Annee(N)).EstVide();
    else
      supprimer = (cal1 && (cours.DomainePotentiel * P.DomaineReferenceCalendrier1).EstVide()) ||
                  (cal2 && (cours.DomainePotentiel * P.DomaineReferenceCalendrier2).EstVide());
  }
  if (supprimer) {
    service->Supprimer(ACours, suppression);
    return;
  }
  // The new potential weeks of a course (step 3.4).
  const auto nouveauDomaine = [&](TypeDomaine D) {
    // The order of the tests counts: a full domain stays full, and without kept periods even an
    // empty domain becomes full. An empty domain stays empty only when periods are kept, and is
    // then skipped by the loops below.
    if (D == TypeDomaine::DomainePlein()) return D;
    if (!P.ConserverLesPeriodes) return TypeDomaine::DomainePlein();
    if (D.EstVide()) return D;
    // Going from 44 to 46 weeks, a domain of 10 to 44 reached the old last week and runs on to 46,
    // while 10 to 40 ended earlier and is unchanged. Going from 44 to 42, 10 to 44 is cut to 10 to
    // 42.
    if (N < D.DerniereSemaine())
      D = D * Annee(N);
    else if (D.DerniereSemaine() == A)
      D = D + (Annee(N) - Annee(A));
    return Plein(D, N);
  };
  // The children are listed before the parent may be made simple, as the link to it may not be
  // there to search afterwards.
  const TCardinalDynArray fils = pere ? table.NumerosArticlesDeCoursPereNumero(ACours) : TCardinalDynArray{};
  // 3.1. A parent unplaced when one placed child would leave its fortnight.
  bool deposerPere = false;
  for (uint32_t f : fils) {
    const TypeCours c = table.Get(f);
    const TypeDomaine d = nouveauDomaine(c.DomainePotentiel);
    // One such child is enough, since the parent is unplaced as a whole. For example, a child
    // placed in week B whose new domain is weeks 3 and 5 shares nothing with a fortnight of even
    // weeks.
    if (EstPlace(c.Etat) && !d.EstVide() && ((d * FrequenceDe(c.Periode, AF)).EstVide() || P.DepositionnerLesCours)) {
      deposerPere = true;
      break;
    }
  }
  // 3.2. Kept aside and unplaced with two calendars and periods not kept.
  const bool replacer = !P.ConserverLesPeriodes && plusieurs;
  // These values must be taken from before the unplacing that follows; they are what Replacer
  // receives at the end.
  const TypeEtatCours etat = cours.Etat;
  const uint32_t place = cours.Place;
  const TypeGenrePeriode quinzaine = cours.Periode;
  if (replacer || deposerPere) service->Deposer(ACours, TypeDomaine::DomainePlein(), depose);
  // 3.3. Parent courses made simple.
  if (pere && P.DepersonnaliserCoursComplexes) service->CoursPereEnSimple(ACours, false);
  // 3.4, 3.5. Each child, then the course.
  TCardinalDynArray traites = fils;
  traites.push_back(ACours);
  for (uint32_t n : traites) {
    // A child listed earlier may have gone when its parent was made simple.
    if (!table.Existe(n)) continue;
    TypeCours c = table.Get(n);
    const TypeDomaine d = nouveauDomaine(c.DomainePotentiel);
    // With an empty domain neither the record nor its relations are touched.
    if (d.EstVide()) continue;
    const bool simple = c.Parente == TypeParenteCours::CoursSimple;
    // Only simple courses are unplaced one by one here. Parentage is read from the current record,
    // so a course just made simple is included; for the children of a parent, the unplacing was
    // decided on the parent above.
    if (EstPlace(c.Etat) && simple && ((d * FrequenceDe(c.Periode, AF)).EstVide() || P.DepositionnerLesCours))
      service->Deposer(n, TypeDomaine::DomainePlein(), depose);
    // Read again: an unplacing above changed the record.
    const bool reste = EstPlace(c.Etat) && !(d * FrequenceDe(c.Periode, AF)).EstVide() && !P.DepositionnerLesCours;
    c = table.Get(n);
    // A course that stays placed keeps only the weeks common to its new domain and its fortnight:
    // weeks 10 to 14 with a fortnight of 11, 13 and 15 give 11 and 13.
    if (reste && EstPlace(c.Etat)) c.DomaineCours = d * FrequenceDe(c.Periode, AF);
    c.DomainePotentiel = d;
    // The whole record is written back, so writing the copy read before the unplacing would
    // restore the old placement.
    direct->DoModifierCours(n, c);
    AdapterRelations(P, n, d, N, A);
  }
  // 3.6. Placed again on its old place and fortnight under the new fortnights.
  if (replacer && !P.DepositionnerLesCours && EstPlace(etat) && table.Existe(ACours) &&
      !(table.Get(ACours).DomainePotentiel * FrequenceDe(quinzaine, AF)).EstVide())
    Replacer(ACours, etat, place, quinzaine, AF);
}

// 3.6: the course placed at APlace for AQuinzaine, the stored fortnights set to AF meanwhile and put back.
void TChangementAnneeScolaire::Replacer(uint32_t ACours, TypeEtatCours AEtat, uint32_t APlace,
                                        TypeGenrePeriode AQuinzaine, const TypeDomainesFrequences& AF) {
  IPtr<IServiceCours> service = Service<IServiceCours>(FBase);
  // Held as a value, not a reference, because the next line changes the stored domains and these
  // must be available to put back.
  const TypeDomainesFrequences stockees = FBase.FParametresAnnee->DomainesFrequences();
  ModifierFrequences(FBase, AF);
  try {
    TypeOptionsPlacementCours options;
    options.Inclure(TypeOptionPlacementCours::cReorganiserSiFilsVolatiles);
    // A refused placement is not an error: the course stays unplaced, its lock is not touched and
    // no failed routine is noted. When accepted, only the state Impose gives back a lock on the
    // same place.
    if (!PlacementRefuse(service->Placer(ACours, APlace, AQuinzaine, 0, TypeDomaine::DomainePlein(), options)))
      service->ModifierVerrou(
          ACours, AEtat == TypeEtatCours::Impose ? TypeVerrou::VerrouilleMemePlace : TypeVerrou::NonVerrouille);
  } catch (...) {
    // The stored fortnights are put back before the exception goes on, so a failed placement does
    // not leave the new ones in the parameters ahead of step 9.
    ModifierFrequences(FBase, stockees);
    throw;
  }
  // The following courses are again treated under the old fortnights, as TraiterCours expects.
  ModifierFrequences(FBase, stockees);
}

// 3.5: the relations of a course whose potential weeks became AD.
void TChangementAnneeScolaire::AdapterRelations(const TypeChangementAnneeScolaire& P, uint32_t ACours,
                                                const TypeDomaine& AD, int32_t N, int32_t A) {
  IPtr<IServiceCours> service = Service<IServiceCours>(FBase);
  IPtr<IServiceCours_DirectBasNiveau> direct = Service<IServiceCours_DirectBasNiveau>(FBase);
  const TypeDomaine& d = AD;
  TXiRelationCoursRessource& relations = *FBase.FRelationCoursRessource;
  TypeOptionsModifRessource sansComposantes;
  sansComposantes.Inclure(TypeOptionModifRessource::cSansGererComposantes);
  for (uint32_t r : relations.NumerosArticlesDeCoursNumero(ACours)) {
    // The numbers were listed before the loop, so one whose relation no longer exists when its
    // turn comes is passed over.
    if (!relations.Existe(r)) continue;
    TypeRelationCoursRessource rel = relations.Get(r);
    // Rooms are tested first: when they are to be removed, their relation gets an empty domain
    // whether periods are kept or not.
    if (P.EnleverLesSalles && rel.GenreRessource == TypeGenreRessource::Salle) {
      service->SetDomaineRelationCoursRessource(r, TypeDomaine(), sansComposantes, {});
      continue;
    }
    if (!P.ConserverLesPeriodes) {
      // Meeting either reference domain is enough, whatever the course's calendar. With references
      // 1 to 20 and none, a relation on 18 to 25 takes the course's whole new domain, while one on
      // 30 to 35 is emptied.
      const bool garde = !(rel.DomaineRelation * P.DomaineReferenceCalendrier1).EstVide() ||
                         !(rel.DomaineRelation * P.DomaineReferenceCalendrier2).EstVide();
      service->SetDomaineRelationCoursRessource(r, garde ? d : TypeDomaine(), sansComposantes, {});
      continue;
    }
    TypeDomaine dr = rel.DomaineRelation;
    // An empty relation has no last week to compare, and a full one already covers any year
    // length, so both stay as they are.
    if (dr.EstVide() || dr == TypeDomaine::DomainePlein()) continue;
    // Same rule as for the course, but an extended relation is also limited to the course's weeks:
    // from 44 to 46 weeks, 40 to 44 becomes 40 to 46, then 40 to 42 if the course ends in week 42.
    // A relation ending before the old last week and within the new year is not written.
    if (N < dr.DerniereSemaine())
      dr = dr * Annee(N);
    else if (dr.DerniereSemaine() == A)
      dr = (dr + (Annee(N) - Annee(A))) * d;
    else
      continue;
    // A result covering weeks 1 to N is stored as the full domain, the form used for the course's
    // own potential weeks.
    rel.DomaineRelation = Plein(dr, N);
    direct->DoModifierRelationCoursRessource(r, rel);
  }
}

}  // namespace nv
