/*
 * Builds, moves, copies and deletes class councils by keeping a council record in step with the
 * course that carries its place, duration and resources. Nouveau checks the session numbers once,
 * then runs CreerConseilPourClasse class by class; that method creates the course first, because
 * the council record stores its number, and then attaches unavailabilities, teachers and
 * convocations. Methods that touch several records do so inside EnTransaction, so an exception
 * raised midway abandons the whole change. Places are counted from 0 within the session,
 * DureeParJour to a day, and closed days take up no places. Courses and their resource links are
 * written through Ecrivain, while deleting or unplacing a course goes through other services.
 */
#include "services/timetable/service_conseil_de_classe.h"

#include <vector>

#include "core/exceptions_serialisables.h"
#include "core/horloge.h"
#include "model/params/parametres_grille.h"
#include "model/params/requetes_conseils.h"
#include "model/params/requetes_precisions.h"
#include "model/shared/genres_semaines.h"
#include "model/shared/table_drv_calendrier.h"
#include "model/shared/table_drv_professeur.h"
#include "model/timetable/table_zyv_classe.h"
#include "model/timetable/table_zyv_conseils.h"
#include "model/timetable/table_zyv_convocations_conseil.h"
#include "model/timetable/table_zyv_cours.h"
#include "model/timetable/table_zyv_disponibilite.h"
#include "model/timetable/table_zyv_eleve.h"
#include "model/timetable/table_zyv_relation_cours_ressource.h"
#include "model/timetable/table_zyv_relation_ressource_eleve.h"
#include "model/timetable/types_cours.h"
#include "net/services/exceptions_services.h"
#include "net/services/interfaces_declarees.h"
#include "services/shared/resultats_services.h"

namespace nv {

NV_INTERFACE_INVOCABLE_DEFINITIONS(IServiceConseilDeClasse)
NV_SERIALISABLE(TResultatBaseCreationConseilsTableauPartielle)

namespace {

using O = TypeOptionOperationTableau;
using V = TypeVerificationModification;
using E = TypeEtatCours;
using G = TypeGenreRessource;

// Place value of a course that is not on the grid. It is written together with the state APoser,
// and code that calculates with a place tests EstPlace on the state first, so this number stays
// out of the place arithmetic.
constexpr uint32_t NonPlace = 0xFFFF;

// Turns a 0 returned by the course writer into an exception. The writer reports failure by value,
// so without this the surrounding transaction would carry on with a course or link numbered 0.
[[noreturn]] void DeclencherModificationElementImpossible() {
  IPtr<TResultatBaseModificationElementImpossible> resultat(::nv::Creer<TResultatBaseModificationElementImpossible>());
  resultat->DeclencherException();
  throw EResultat(IPtr<IResultat>(resultat.get()));  // not reached: DeclencherException raises
}

}  // namespace

// --- creations ----------------------------------------------------------------------------------------------

void TServiceConseilDeClasse::CreerSurModele(TypeConseilDeClasse& AConseilDeClasse, uint32_t& ANumeroCree) {
  ANumeroCree = CreerSurModeleStandard(AConseilDeClasse);
}

// The course number is stored as given, so the course has to be created before the council;
// CreerConseilPourClasse follows that order.
void TServiceConseilDeClasse::Creer(uint32_t ANumeroSession, uint32_t ANumeroCours, uint32_t& ANumeroCree) {
  ANumeroCree = CreerStandard([&](TypeConseilDeClasse& c) {
    c.NumeroSession = ANumeroSession;
    c.NumeroCours = ANumeroCours;
  });
}

IPtr<IServiceCours_DirectBasNiveau> TServiceConseilDeClasse::Ecrivain() {
  IPtr<IServiceCours_DirectBasNiveau> ecrivain = FBaseXiZYV->GetService<IServiceCours_DirectBasNiveau>();
  if (!ecrivain) throw EOperationNonApplicable("");
  return ecrivain;
}

// Creates the course unplaced, then links the class to it as an obligatory resource, in that order
// because the link stores the course number. Either step raises on failure, so a returned number
// is never 0.
uint32_t TServiceConseilDeClasse::CreerCoursConseil(uint32_t ANumeroClasse, const TypeSessionConseil& ASession) {
  TypeCours cours{};
  FBaseXiZYV->FCours->InitialiserArticle(cours);
  cours.StatutCours = TypeStatutCours::ConseilDeClasse;
  cours.Place = NonPlace;
  cours.Periode = TypeGenrePeriode::SemaineAB;
  cours.ChoixSemaine = {TypeSemaineFrequence::S1, TypeSemaineFrequence::S2};
  cours.Duree = ASession.DureeParDefaut;
  cours.Etat = E::APoser;
  cours.DomainePotentiel = TypeDomaine::DomainePlein();
  cours.DerniereModif = MaintenantLocal();
  cours.IdentifiantCours = 0;
  // Calendar ranks start at 1. An empty calendar table has no rank 1, hence the count test and the
  // fallback to 0.
  cours.NumeroCalendrier =
      FBaseXiZYV->FCalendrier->NombreArticles() ? FBaseXiZYV->FCalendrier->NumeroDuCalendrierDeRang(1) : 0;
  cours.DomaineCours = TypeDomaine::DepuisDomaineHebdomadaire(TypeDomaineHebdomadaire{});
  cours.DansDomaine = true;
  cours.EstExtrait = false;
  const uint32_t numero = Ecrivain()->DoCreerCours(cours);
  if (numero == 0) DeclencherModificationElementImpossible();
  AjouterRessourceAuCoursConseil(G::Classe, ANumeroClasse, true, numero);
  return numero;
}

// Links one resource to a council's course over the full domain. The class and the teachers go
// through the same path and differ only in AGenre and AObligatoire.
void TServiceConseilDeClasse::AjouterRessourceAuCoursConseil(G AGenre, uint32_t ANumeroRessource, bool AObligatoire,
                                                             uint32_t ANumeroCours) {
  TypeRelationCoursRessource relation{};
  FBaseXiZYV->FRelationCoursRessource->InitialiserArticle(relation);
  relation.NumeroCours = ANumeroCours;
  relation.NumeroRessource = ANumeroRessource;
  relation.GenreRessource = AGenre;
  relation.DomaineRelation = TypeDomaine::DomainePlein();
  relation.RessourceObligatoire = AObligatoire;
  if (Ecrivain()->DoCreerRelationCoursRessource(relation) == 0) DeclencherModificationElementImpossible();
}

// Walks the session's dates and blocks the half-days the grid marks as free. Index 0 of
// JoursLibres covers the day up to the end of the DemiPension window, index 1 the day from its
// start, so the window itself belongs to both halves. The work is done in signed 64-bit values
// because the formulas subtract places.
void TServiceConseilDeClasse::CreerIndisponibilitesJoursLibres(uint32_t ANumeroConseil,
                                                               const TypeSessionConseil& ASession) {
  const TParametresGrille& grille = *FBaseXiZYV->FParametresGrille;
  const TRequetesSessionsConseil& requetes = *FBaseXiZYV->FRequetesSessionsConseil;
  const int32_t pps = static_cast<int32_t>(ASession.PlacesParSequence);
  // Grid places and session places can have a different number of places per sequence, so grid
  // positions are converted before being mixed with d. The comparisons with PlaceRelativeAZyV
  // further down stay in grid places on both sides.
  const auto ps = [&](uint32_t APlace) { return requetes.PlaceSession(static_cast<int32_t>(APlace), pps, 0); };
  const int64_t d = ASession.DureeParJour;
  const int64_t pS = ps(ASession.PlaceRelativeAZyV);
  const int64_t pDebDP = ps(grille.DemiPension().FDebutDemiPension);
  const int64_t pFinDP = ps(grille.DemiPension().FFinDemiPension);
  IPtr<IServiceIndisponibiliteConseil> indisponibilites =
      ServiceDeListe<IServiceIndisponibiliteConseil>(ListeProxies());
  const auto creer = [&](int64_t ADe, int64_t AA) {
    uint32_t cree = 0;
    indisponibilites->Creer(ANumeroConseil, static_cast<uint32_t>(ADe), static_cast<uint32_t>(AA), cree);
  };
  const int64_t debut = static_cast<int64_t>(ASession.DateDebut);
  const int64_t jours = static_cast<int64_t>(ASession.DateFin) - debut;
  // Rank of the current open day, which is also its day number in session places: open day w
  // covers places w * d to (w + 1) * d - 1.
  int64_t w = 0;
  // The upper bound is inclusive, so a session that starts and ends on the same date still gets
  // one pass.
  for (int64_t k = 0; k <= jours; ++k) {
    const TDateTime date = ASession.DateDebut + static_cast<double>(k);
    // A closed day is skipped before w is incremented, since it has no places in the session.
    // Counting it would shift the ranges of the days after it by d places.
    if (!grille.EstUnJourOuvre(date)) continue;
    const int32_t jour = grille.JourHebdoEnJourZyV(grille.JourSemaineSystemeEnJourHebdo(JourDeLaSemaine(date)));
    const bool jourValide = jour >= 0 && jour < static_cast<int32_t>(NombreJoursHebdo);
    // A session that starts at or after the end of the DemiPension window has no first half to
    // block.
    if (jourValide && grille.JoursLibres()[0][jour] &&
        ASession.PlaceRelativeAZyV < grille.DemiPension().FFinDemiPension) {
      // With d = 16, pS = 2 and pFinDP = 10, open day w = 1 starts at place 16. The session day
      // ends at 18, beyond 10, so the range is 16 to 16 + 10 - 2 - 1 = 23. If the session day
      // ended before pFinDP, the whole day, 16 to 31, would be blocked.
      const int64_t de = d * w;
      creer(de, d + pS < pFinDP ? (w + 1) * d - 1 : de + pFinDP - pS - 1);
    }
    // Skipped when the session day ends before the DemiPension window begins. With d = 16, pS = 2,
    // pDebDP = 8 and w = 1, the range runs from 16 + 8 - 2 = 22 to 31; a session that starts
    // inside or after the window has the whole day blocked.
    if (jourValide && grille.JoursLibres()[1][jour] && d + pS > pDebDP)
      creer(ASession.PlaceRelativeAZyV < grille.DemiPension().FDebutDemiPension ? d * w + pDebDP - pS : d * w,
            (w + 1) * d - 1);
    ++w;
  }
}

// Makes one council with everything attached to it and returns its number. The steps depend on
// each other: the course number feeds the council and the teacher links, and the council number
// feeds the unavailabilities and convocations.
uint32_t TServiceConseilDeClasse::CreerConseilPourClasse(uint32_t ANumeroSession, uint32_t ANumeroClasse,
                                                         uint32_t ANumeroSessionPresence, bool AAvecTouteLEquipe,
                                                         bool AConserverCritereObligatoire,
                                                         const TCardinalDynArray& APeriodesCalendrier) {
  TBaseXiZYV& b = *FBaseXiZYV;
  const TypeSessionConseil session = b.FSessionConseil->Get(ANumeroSession);
  // ANumeroSessionPresence may be 0, which means that no other session supplies the teachers.
  TXi::VerifierReference(b.FSessionConseil, ANumeroSessionPresence, true);
  const TypeClasse classe = b.FClasse->Get(ANumeroClasse);
  uint32_t conseil = 0;
  EnTransaction(*this, [&] {
    const uint32_t cours = CreerCoursConseil(ANumeroClasse, session);
    Creer(ANumeroSession, cours, conseil);
    CreerIndisponibilitesJoursLibres(conseil, session);

    std::vector<uint32_t> equipe;
    // Stays 0 unless the teachers come from another session's council; the obligatory flags below
    // rely on that.
    uint32_t coursPresence = 0;
    // The sources are tried in a fixed priority: the whole team wins over a presence session, and
    // the calendar periods count only when neither of the two is asked for.
    if (AAvecTouteLEquipe) {
      equipe = b.FRequetesPrecisions->ChercherEquipePedagogiqueDeLaRessourceNumeroDuGenre(G::Classe, ANumeroClasse,
                                                                                          TypeDomaine::DomainePlein());
    } else if (ANumeroSessionPresence == 0) {
      TypeDomaine domaine;
      b.FPeriodeCalendrier->CumulDomaines(APeriodesCalendrier, domaine);
      equipe =
          b.FRequetesPrecisions->ChercherEquipePedagogiqueDeLaRessourceNumeroDuGenre(G::Classe, ANumeroClasse, domaine);
    } else {
      const TCardinalDynArray conseils =
          b.FRequetesConseils->GetTableauConseilsDeClasseDeRessourceNumeroPourLaSessionNumero(
              ANumeroSessionPresence, G::Classe, ANumeroClasse, false);
      // Only the first council found for the class is used. If the class has none in that session,
      // the team starts empty and receives just the main teachers.
      if (!conseils.empty()) coursPresence = b.FConseilDeClasse->Get(conseils.front()).NumeroCours;
      if (coursPresence != 0)
        for (uint32_t p : b.FRelationCoursRessource->NumerosRessourcesDuCoursDuGenre(coursPresence, G::Professeur,
                                                                                     TypeDomaine::DomainePlein()))
          equipe.push_back(p);
    }
    // The main teachers are added whatever the source of the team. Number 0 and the empty teacher
    // record are skipped, and the search prevents a second link: team {3, 7} with main teachers 7
    // and 9 becomes {3, 7, 9}, and two equal main teachers are added once.
    const uint32_t vide = b.FProfesseur->NumeroArticleVide();
    for (uint32_t principal : {classe.NumeroProfPrincipal, classe.NumeroProfPrincipal2})
      if (principal != 0 && principal != vide && std::find(equipe.begin(), equipe.end(), principal) == equipe.end())
        equipe.push_back(principal);

    // Keeping the flags needs a course to read them from, so AConserverCritereObligatoire has no
    // effect with the whole team or the period team.
    const bool garder = AConserverCritereObligatoire && coursPresence != 0;
    for (uint32_t p : equipe) {
      bool obligatoire = true;
      // Main teachers are obligatory even if the other council says otherwise. Other teachers take
      // the flag of their first link in that council, and remain obligatory when no link is found.
      if (p != classe.NumeroProfPrincipal && p != classe.NumeroProfPrincipal2 && garder) {
        const TCardinalDynArray relations =
            b.FRelationCoursRessource->NumerosArticlesDuCoursDeRessource(coursPresence, G::Professeur, p);
        if (!relations.empty()) obligatoire = b.FRelationCoursRessource->Get(relations.front()).RessourceObligatoire;
      }
      AjouterRessourceAuCoursConseil(G::Professeur, p, obligatoire, cours);
    }

    IPtr<IServiceConvocationConseil> convocations = ServiceDeListe<IServiceConvocationConseil>(ListeProxies());
    // Delegates are looked up among the students linked to the class and convened through the
    // convocation service, inside the same transaction as the council.
    for (uint32_t eleve : b.FRelationRessourceEleve->NumerosElevesDeRessourceNumeroEtGenre(ANumeroClasse, G::Classe))
      if (b.FEleve->Get(eleve).EstDelegue) {
        uint32_t convocation = 0;
        convocations->Creer(conseil, TypeGenreParticipantConseil::pcEleve, eleve, convocation);
      }
  });
  return conseil;
}

IPtr<IResultat> TServiceConseilDeClasse::Nouveau(uint32_t ANumeroSession, const TCardinalDynArray& ATableauClasses,
                                                 const TCardinalDynArray& ATableauPeriodesCalendrier,
                                                 uint32_t ANumeroSessionPourPresence, bool AAvecTouteLEquipe,
                                                 bool AConserverCritereObligatoire, TCardinalDynArray& AConseilsCrees,
                                                 O AOption) {
  // Must be declared before remise: locals are destroyed in reverse order, so the list is still
  // alive when remise copies it into AConseilsCrees, including when an exception leaves the
  // method.
  TCardinalDynArray crees;
  const TRemise<TCardinalDynArray> remise{crees, AConseilsCrees};
  // Checked here rather than per class, so a wrong session number fails the whole call instead of
  // being reported once for each class.
  TXi::VerifierReference(FBaseXiZYV->FSessionConseil, ANumeroSession, false);
  TXi::VerifierReference(FBaseXiZYV->FSessionConseil, ANumeroSessionPourPresence, true);
  IPtr<TResultatOperationTableau> resultat(::nv::Creer<TResultatBaseCreationConseilsTableauPartielle>());
  // The numbers in the result are class numbers, so the table they refer to is FClasse and not the
  // council table.
  resultat->FTableXi = FBaseXiZYV->FClasse;
  return OperationTableau(
      resultat, ATableauClasses, AOption, SansResultat([&](uint32_t classe) {
        // The number is appended only after CreerConseilPourClasse has returned, so a class that
        // raises adds nothing to the list.
        crees.push_back(CreerConseilPourClasse(ANumeroSession, classe, ANumeroSessionPourPresence, AAvecTouteLEquipe,
                                               AConserverCritereObligatoire, ATableauPeriodesCalendrier));
      }));
}

// --- deletions and simple changes -----------------------------------------------------------------------------

void TServiceConseilDeClasse::Supprimer(uint32_t ANumeroConseilDeClasse) {
  TBaseXiZYV& b = *FBaseXiZYV;
  // A copy is taken because the course number is still needed after the council record has been
  // destroyed.
  const TypeConseilDeClasse conseil = Table()->Get(ANumeroConseilDeClasse);
  b.FCours->Get(conseil.NumeroCours);
  // Goes from the dependents inwards: convocations and unavailabilities, which refer to the
  // council, then the council, which refers to the course, then the course. The course service
  // answers with a refusal instead of raising, so DeclencherSiRefus turns it into the exception
  // that undoes the earlier deletions.
  EnTransaction(*this, [&] {
    const TCardinalDynArray convocations =
        b.FConvocationConseil->NumerosArticlesDeConseilNumero(ANumeroConseilDeClasse);
    if (!convocations.empty())
      ServiceDeListe<IServiceConvocationConseil>(ListeProxies())
          ->SupprimerTableau(convocations, O::OOT_AnnulerSiErreur);
    const TCardinalDynArray indisponibilites =
        b.FIndisponibiliteConseil->NumerosArticlesDeConseilNumero(ANumeroConseilDeClasse);
    if (!indisponibilites.empty())
      ServiceDeListe<IServiceIndisponibiliteConseil>(ListeProxies())
          ->SupprimerTableau(indisponibilites, O::OOT_AnnulerSiErreur);
    Table()->DetruireCS(ANumeroConseilDeClasse);
    const TypeRefus refus =
        ServiceDeListe<IServiceCours>(ListeProxies())
            ->Supprimer(conseil.NumeroCours,
                        TypeOptionsSuppressionCours{TypeOptionSuppressionCours::cAutoriserSuppressionVerrouilles});
    DeclencherSiRefus(refus, TypeOperationTableau::Suppression);
  });
}

IPtr<IResultat> TServiceConseilDeClasse::SupprimerTous(O AOption) {
  return SupprimerTableau(Table()->NumerosArticles(), AOption);
}

// Changes one field through ModifierStandard with V::Aucune as the verification mode;
// ModifierCouleurConseil works the same way.
void TServiceConseilDeClasse::ModifierClotureNotes(uint32_t ANumeroConseilDeClasse, TDateTime AClotureNotes) {
  ModifierStandard(
      ANumeroConseilDeClasse, [&](TypeConseilDeClasse& c) { c.ClotureNotes = AClotureNotes; }, V::Aucune);
}

void TServiceConseilDeClasse::ModifierCouleurConseil(uint32_t ANumeroConseilDeClasse, TColor ACouleurConseil) {
  ModifierStandard(
      ANumeroConseilDeClasse, [&](TypeConseilDeClasse& c) { c.CouleurConseil = ACouleurConseil; }, V::Aucune);
}

// --- the session's dates and the school year ------------------------------------------------------------------

void TServiceConseilDeClasse::TraiterConseilSurModificationPlageDates(uint32_t ANumeroConseilDeClasse,
                                                                      TDateTime ADateDebut, TDateTime ADateFin,
                                                                      int32_t AOffSetDateDebut,
                                                                      int32_t AOffSetDateFin) {
  TBaseXiZYV& b = *FBaseXiZYV;
  const TypeConseilDeClasse conseil = Table()->Get(ANumeroConseilDeClasse);
  // The session is expected to hold its old dates and place count here: the new dates are compared
  // with them, and the cuts below are expressed in the old numbering.
  const TypeSessionConseil session = b.FSessionConseil->Get(conseil.NumeroSession);
  TypeCours cours = b.FCours->Get(conseil.NumeroCours);
  EnTransaction(*this, [&] {
    const int64_t d = session.DureeParJour, p = session.PlacesDansSession;
    if (EstPlace(cours.Etat) && AOffSetDateDebut != 0) {
      // Moving the session's start shifts the numbering, so the place changes while the date
      // stays. With 10 places a day and a start moved 2 days later, place 34 becomes 14; a start
      // moved 1 day earlier gives 44.
      cours.Place = static_cast<uint32_t>(int64_t(cours.Place) - AOffSetDateDebut * d);
      Ecrivain()->DoModifierCours(conseil.NumeroCours, cours);
    }
    IPtr<IServiceIndisponibiliteConseil> indisponibilites =
        ServiceDeListe<IServiceIndisponibiliteConseil>(ListeProxies());
    const auto enlever = [&](int64_t ADe, int64_t AA) {
      indisponibilites->EnleverIndisponibiliteAuConseil(ANumeroConseilDeClasse, static_cast<uint32_t>(ADe),
                                                        static_cast<uint32_t>(AA));
    };
    // A later start removes the first AOffSetDateDebut days, or all p places when the new start
    // lies after the old end.
    if (AOffSetDateDebut > 0) {
      if (ADateDebut > session.DateFin)
        enlever(0, p - 1);
      else
        enlever(0, AOffSetDateDebut * d - 1);
    }
    // An earlier end removes the last days. With p = 50, d = 10 and an offset of -2, places 30 to
    // 49 go; a new end before the old start removes everything.
    if (AOffSetDateFin < 0) {
      if (ADateFin < session.DateDebut)
        enlever(0, p - 1);
      else
        enlever(p + AOffSetDateFin * d, p - 1);
    }
    // The shift comes after the cuts, which use the old numbering. Once the first days have been
    // cut, no remaining range starts below AOffSetDateDebut * d, so the subtraction cannot go
    // below 0.
    if (AOffSetDateDebut != 0)
      for (uint32_t u : b.FIndisponibiliteConseil->NumerosArticlesDeConseilNumero(ANumeroConseilDeClasse)) {
        const TypeIndisponibiliteConseil i = b.FIndisponibiliteConseil->Get(u);
        indisponibilites->ModifierPlaces(u, static_cast<uint32_t>(int64_t(i.PlaceDebut) - AOffSetDateDebut * d),
                                         static_cast<uint32_t>(int64_t(i.PlaceFin) - AOffSetDateDebut * d));
      }
  });
}

void TServiceConseilDeClasse::TraiterConseilSurChangementAnneeScolaire(uint32_t ANumeroConseilDeClasse,
                                                                       bool ADepositionner,
                                                                       uint32_t APlacesDansSession) {
  TBaseXiZYV& b = *FBaseXiZYV;
  const TypeConseilDeClasse conseil = Table()->Get(ANumeroConseilDeClasse);
  const TypeCours cours = b.FCours->Get(conseil.NumeroCours);
  EnTransaction(*this, [&] {
    // A course may end exactly at the session's limit. With 48 places, place 44 and duration 4
    // reach 48 and stay, while place 46 reaches 50 and is unplaced. The sum is made in 64 bits so
    // that it cannot wrap.
    if (ADepositionner || (EstPlace(cours.Etat) && uint64_t(cours.Place) + cours.Duree > APlacesDansSession))
      ServiceDeListe<IServiceCoursConseilDeClasse>(ListeProxies())->DepositionnerCoursConseil(conseil.NumeroCours);
    IPtr<IServiceIndisponibiliteConseil> indisponibilites =
        ServiceDeListe<IServiceIndisponibiliteConseil>(ListeProxies());
    for (uint32_t u : b.FIndisponibiliteConseil->NumerosArticlesDeConseilNumero(ANumeroConseilDeClasse)) {
      const TypeIndisponibiliteConseil i = b.FIndisponibiliteConseil->Get(u);
      // Places start at 0, so APlacesDansSession is the first one outside the session. With 48
      // places, a range 50 to 55 is deleted, and a range 40 to 52 loses 48 to 52 and keeps 40 to
      // 47.
      if (i.PlaceDebut >= APlacesDansSession)
        indisponibilites->Supprimer(u);
      else if (i.PlaceFin >= APlacesDansSession)
        indisponibilites->EnleverIndisponibiliteAuConseil(ANumeroConseilDeClasse, APlacesDansSession, i.PlaceFin);
    }
  });
}

// --- resources removed, a council copied ----------------------------------------------------------------------

void TServiceConseilDeClasse::EnleverProfesseurDesConseils(uint32_t ANumeroProfesseur, uint32_t ANumeroSession) {
  TBaseXiZYV& b = *FBaseXiZYV;
  TXi::VerifierReference(b.FProfesseur, ANumeroProfesseur, false);
  TXi::VerifierReference(b.FSessionConseil, ANumeroSession, false);
  EnTransaction(*this, [&] {
    const TCardinalDynArray indisponibilites =
        b.FIndisponibiliteParticipantConseil->NumerosArticlesDeParticipantNumeroEtGenrePourSession(
            ANumeroProfesseur, TypeGenreParticipantConseil::pcProfesseur, ANumeroSession);
    if (!indisponibilites.empty())
      ServiceDeListe<IServiceIndisponibiliteParticipantConseil>(ListeProxies())
          ->SupprimerTableau(indisponibilites, O::OOT_AnnulerSiErreur);
    IPtr<IServiceCours_DirectBasNiveau> ecrivain;
    for (uint32_t r : b.FRequetesConseils->GetTableauRelationsCoursRessourcesAvecRessourceDansUnConseil(
             ANumeroSession, G::Professeur, ANumeroProfesseur)) {
      // The writer is fetched at the first link to delete, so a base without one raises only when
      // there is something to remove.
      if (!ecrivain) ecrivain = Ecrivain();
      ecrivain->DoSupprimerRelationCoursRessource(r);
    }
  });
}

void TServiceConseilDeClasse::EnleverDuConseilRessourceNumeroDuGenre(uint32_t ANumeroConseilDeClasse,
                                                                     uint32_t ANumeroRessource, G AGenreRessource) {
  TBaseXiZYV& b = *FBaseXiZYV;
  // Resource numbers are specific to a genre, so the number is checked in the table that
  // AGenreRessource selects.
  TXi::VerifierReference(b.TableDuGenreRessource(AGenreRessource), ANumeroRessource, false);
  const TypeConseilDeClasse conseil = Table()->Get(ANumeroConseilDeClasse);
  EnTransaction(*this, [&] {
    IPtr<IServiceCours_DirectBasNiveau> ecrivain;
    // The loop removes each link found for this resource in the course; when there is none, the
    // call changes nothing.
    for (uint32_t r : b.FRelationCoursRessource->NumerosArticlesDuCoursDeRessource(conseil.NumeroCours, AGenreRessource,
                                                                                   ANumeroRessource)) {
      if (!ecrivain) ecrivain = Ecrivain();
      ecrivain->DoSupprimerRelationCoursRessource(r);
    }
  });
}

void TServiceConseilDeClasse::DupliquerConseilDansSession(uint32_t ANoConseil, uint32_t ANoSessionCible,
                                                          bool ADepositionnerConseils, bool ADupliquerIndispos,
                                                          uint32_t& ANoConseilCree) {
  TBaseXiZYV& b = *FBaseXiZYV;
  // Cleared first, and set only once the transaction has ended, so a failed copy leaves 0 for the
  // caller.
  ANoConseilCree = 0;
  TXi::VerifierReference(Table(), ANoConseil, false);
  TXi::VerifierReference(b.FSessionConseil, ANoSessionCible, false);
  const TypeConseilDeClasse conseil = Table()->Get(ANoConseil);
  const TypeSessionConseil cible = b.FSessionConseil->Get(ANoSessionCible);
  const TypeSessionConseil source = b.FSessionConseil->Get(conseil.NumeroSession);
  TypeCours copie = b.FCours->Get(conseil.NumeroCours);
  uint32_t cree = 0;
  EnTransaction(*this, [&] {
    // Rescales the duration to the target's places per sequence, multiplying first to limit
    // rounding loss: 3 places at 2 per sequence become 3 * 4 / 2 = 6 at 4. A result of 0, from
    // rounding or from a source with no places per sequence, falls back to the default, and the
    // length is then capped at one day.
    uint32_t duree = source.PlacesParSequence ? copie.Duree * cible.PlacesParSequence / source.PlacesParSequence : 0;
    if (duree == 0) duree = cible.DureeParDefaut;
    if (duree > cible.DureeParJour) duree = cible.DureeParJour;
    copie.Duree = duree;
    bool depositionner = ADepositionnerConseils;
    // A placed copy stays placed only if its day is usable in the target. With 10 places a day,
    // place 34 is 34 / 10 = 3 open days after DateDebut; if that date is closed or a public
    // holiday, the copy is unplaced even though the caller did not ask for it.
    if (!depositionner && EstPlace(copie.Etat)) {
      const TParametresGrille& grille = *b.FParametresGrille;
      const TDateTime jour =
          cible.DureeParJour
              ? grille.DatePlusXJoursOuvres(static_cast<int32_t>(copie.Place / cible.DureeParJour), cible.DateDebut)
              : cible.DateDebut;
      if (!grille.EstUnJourOuvre(jour) || b.FJourFerie->CEstUnFerie(jour)) depositionner = true;
    }
    if (depositionner) {
      copie.Place = NonPlace;
      copie.Etat = E::APoser;
    }
    // The copied record still carries the source's identity, which is cleared before the writer
    // creates a new course from it.
    copie.Ident = 0;
    copie.IdentifiantCours = 0;
    IPtr<IServiceCours_DirectBasNiveau> ecrivain = Ecrivain();
    const uint32_t nouveauCours = ecrivain->DoCreerCours(copie);
    if (nouveauCours == 0) DeclencherModificationElementImpossible();
    // All links of the source course are copied, the class included. Flags are kept as they are,
    // except that a main teacher of the source council becomes obligatory in the copy.
    for (uint32_t r : b.FRelationCoursRessource->NumerosArticlesDeCoursNumero(conseil.NumeroCours)) {
      TypeRelationCoursRessource relation = b.FRelationCoursRessource->Get(r);
      if (relation.GenreRessource == G::Professeur &&
          b.FRequetesConseils->LeProfNumeroEstProfPrincipalDuConseilDeCoursNumero(relation.NumeroRessource,
                                                                                  conseil.NumeroCours))
        relation.RessourceObligatoire = true;
      relation.Ident = 0;
      relation.NumeroCours = nouveauCours;
      if (ecrivain->DoCreerRelationCoursRessource(relation) == 0) DeclencherModificationElementImpossible();
    }
    TypeConseilDeClasse nouveau{};
    // Starts from the table's defaults and takes only the colour from the source, so ClotureNotes
    // is not carried over.
    Table()->InitialiserArticle_(&nouveau);
    nouveau.NumeroSession = ANoSessionCible;
    nouveau.NumeroCours = nouveauCours;
    nouveau.CouleurConseil = conseil.CouleurConseil;
    // Sets cree, which the copying lambdas below capture by reference to attach the copied records
    // to the new council, so it has to run before them.
    ServiceDeListe<IServiceConseilDeClasse>(ListeProxies())->CreerSurModele(nouveau, cree);
    if (ADupliquerIndispos)
      CopierParService<IServiceIndisponibiliteConseil>(
          ListeProxies(), *b.FIndisponibiliteConseil,
          b.FIndisponibiliteConseil->NumerosArticlesDeConseilNumero(ANoConseil),
          [&](TypeIndisponibiliteConseil& i) { i.NumeroConseil = cree; });
    // Convocations are copied in every case; ADupliquerIndispos governs only the unavailabilities.
    CopierParService<IServiceConvocationConseil>(ListeProxies(), *b.FConvocationConseil,
                                                 b.FConvocationConseil->NumerosArticlesDeConseilNumero(ANoConseil),
                                                 [&](TypeConvocationConseil& c) { c.NumeroConseil = cree; });
  });
  ANoConseilCree = cree;
}

}  // namespace nv
