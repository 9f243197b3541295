/*
 * Keeps council sessions and what hangs on them consistent when their dates, daily hours or school
 * year change, and copies a session to a new date. A session's places are numbered continuously,
 * day after day, so place / DureeParJour gives the day and the remainder gives the position in
 * that day. The larger methods take a copy of the old session, compute shifts from it, pass the
 * councils, courses and unavailabilities to their own services, and run in a transaction.
 * TraiterSurModificationSession chains the date and hour changes, then stores the session itself
 * last, since both steps depend on the old values.
 */
#include "services/timetable/service_session_conseil.h"

#include <algorithm>
#include <cmath>

#include "core/date_heure.h"
#include "model/params/parametres_annee.h"
#include "model/params/parametres_grille.h"
#include "model/params/requetes_conseils.h"
#include "model/timetable/table_zyv_conseils.h"
#include "model/timetable/table_zyv_convocations_conseil.h"
#include "model/timetable/table_zyv_cours.h"
#include "model/timetable/types_cours.h"
#include "net/services/interfaces_declarees.h"

namespace nv {

NV_INTERFACE_INVOCABLE_DEFINITIONS(IServiceSessionConseil)

namespace {

using O = TypeOptionOperationTableau;
using V = TypeVerificationModification;
using E = TypeEtatCours;

// The place written for a course that is not placed. It is also compared with the stored place, so
// an unplaced course already holding it is not rewritten for that reason.
constexpr uint32_t NonPlace = 0xFFFF;

// The courses of the councils that still exist, in the councils' order.
TCardinalDynArray CoursDesConseils(TBaseXiZYV& ABase, const TCardinalDynArray& AConseils) {
  // Missing councils are skipped, so the result can be shorter than the list received and its
  // positions need not match.
  TCardinalDynArray cours;
  for (uint32_t c : AConseils)
    if (ABase.FConseilDeClasse->Existe(c)) cours.push_back(ABase.FConseilDeClasse->Get(c).NumeroCours);
  return cours;
}

}  // namespace

// Ties each method, found by its name as text, to the right it requires: renaming a method means
// changing its string here too. Only the copy asks for the creation right; the others ask for
// modification.
const TActionDeclaree TServiceSessionConseil::Actions[7] = {
    {MethodeDe<IServiceSessionConseil>("TraiterSessionSurModificationPlageDates"), TypeDroitDe::DE_Modifier},
    {MethodeDe<IServiceSessionConseil>("TraiterSessionSurModificationPlageHoraire"), TypeDroitDe::DE_Modifier},
    {MethodeDe<IServiceSessionConseil>("TraiterTableauSessionsSurModificationPlageHoraire"), TypeDroitDe::DE_Modifier},
    {MethodeDe<IServiceSessionConseil>("TraiterSessionSurChangementAnneeScolaire"), TypeDroitDe::DE_Modifier},
    {MethodeDe<IServiceSessionConseil>("TraiterTableauSessionsSurChangementAnneeScolaire"), TypeDroitDe::DE_Modifier},
    {MethodeDe<IServiceSessionConseil>("TraiterSurModificationSession"), TypeDroitDe::DE_Modifier},
    {MethodeDe<IServiceSessionConseil>("Dupliquer"), TypeDroitDe::DE_Creer}};

// What names a session, removed in this order before it.
const TCascadeZYV TServiceSessionConseil::Cascades[4] = {
    {"its councils, each with its course, convocations and unavailabilities",
     [](TBaseXiZYV& b, uint32_t s) { return b.FConseilDeClasse->NumerosArticlesDeSessionNumero(s); },
     SupprimerParService<IServiceConseilDeClasse>},
    {"its hindering courses",
     [](TBaseXiZYV& b, uint32_t s) { return b.FCoursGenantSession->NumerosArticlesDeSessionNumero(s); },
     SupprimerParService<IServiceCoursGenantSession>},
    {"its hours", [](TBaseXiZYV& b, uint32_t s) { return b.FHoraireSession->NumerosArticlesDeSessionNumero(s); },
     SupprimerParService<IServiceHoraireSession>},
    {"the participants' unavailabilities given in it",
     [](TBaseXiZYV& b, uint32_t s) { return b.FIndisponibiliteParticipantConseil->NumerosArticlesDeSessionNumero(s); },
     SupprimerParService<IServiceIndisponibiliteParticipantConseil>}};

// Common path of the setters below: each passes a function that changes its fields, and no extra
// verification is requested.
template <class F>
void TServiceSessionConseil::Modifier(uint32_t ANumeroSessionConseil, F AModifier) {
  ModifierStandard(ANumeroSessionConseil, AModifier, V::Aucune);
}

// --- records ------------------------------------------------------------------------------------------------

void TServiceSessionConseil::CreerSurModele(TypeSessionConseil& ASessionConseil, uint32_t& ANumeroCree) {
  ANumeroCree = CreerSurModeleStandard(ASessionConseil);
}

// The counts are stored as given, with nothing derived from the dates. The caller must keep them
// coherent, as the methods below do with PlacesDansSession equal to JoursDansSession times
// DureeParJour.
void TServiceSessionConseil::Creer(const std::string& ALibelle, TDateTime ADateDebut, TDateTime ADateFin,
                                   uint32_t APlaceRelativeAZyV, uint32_t APlacesParSequence, uint32_t ADureeParJour,
                                   uint32_t AJoursDansSession, uint32_t APlacesDansSession, uint32_t& ANumeroCree) {
  ANumeroCree = CreerStandard([&](TypeSessionConseil& s) {
    s.Libelle = ALibelle;
    s.DateDebut = ADateDebut;
    s.DateFin = ADateFin;
    s.PlaceRelativeAZyV = APlaceRelativeAZyV;
    s.PlacesParSequence = APlacesParSequence;
    s.DureeParJour = ADureeParJour;
    s.JoursDansSession = AJoursDansSession;
    s.PlacesDansSession = APlacesDansSession;
  });
}

void TServiceSessionConseil::Supprimer(uint32_t ANumeroSessionConseil) { SupprimerStandard(ANumeroSessionConseil); }

void TServiceSessionConseil::ModifierSurModele(uint32_t ANumeroSessionConseil, TypeSessionConseil& ASessionConseil) {
  ModifierSurModeleGardantIdent(ANumeroSessionConseil, ASessionConseil);
}

void TServiceSessionConseil::ModifierLibelle(uint32_t ANumeroSessionConseil, const std::string& ALibelle) {
  Modifier(ANumeroSessionConseil, [&](TypeSessionConseil& s) { s.Libelle = ALibelle; });
}

// Leaves the day and place counts as they are, so a change in the length of the session also needs
// ModifierJoursEtPlacesDans.
void TServiceSessionConseil::ModifierDates(uint32_t ANumeroSessionConseil, TDateTime ADateDebut, TDateTime ADateFin) {
  Modifier(ANumeroSessionConseil, [&](TypeSessionConseil& s) {
    s.DateDebut = ADateDebut;
    s.DateFin = ADateFin;
  });
}

void TServiceSessionConseil::ModifierJoursEtPlacesDans(uint32_t ANumeroSessionConseil, uint32_t AJoursDansSession,
                                                       uint32_t APlacesDansSession) {
  Modifier(ANumeroSessionConseil, [&](TypeSessionConseil& s) {
    s.JoursDansSession = AJoursDansSession;
    s.PlacesDansSession = APlacesDansSession;
  });
}

void TServiceSessionConseil::ModifierPeriodeNotationSessionConseil(uint32_t ANumeroSessionConseil,
                                                                   uint32_t ANumeroPeriodeNotation) {
  // The period is verified before the session is touched, so the check comes ahead of any write.
  TXi::VerifierReference(FBaseXiZYV->FPeriodeNotation, ANumeroPeriodeNotation, true);
  Modifier(ANumeroSessionConseil, [&](TypeSessionConseil& s) { s.NumeroPeriodeNotation = ANumeroPeriodeNotation; });
}

// --- new dates ----------------------------------------------------------------------------------------------

void TServiceSessionConseil::TraiterSessionSurModificationPlageDates(uint32_t ANumeroSessionConseil,
                                                                     TDateTime ADateDebut, TDateTime ADateFin,
                                                                     bool ASansVerificationVerrouillage) {
  TBaseXiZYV& b = *FBaseXiZYV;
  // A copy of the session before the change: the shifts below compare its dates with the new ones,
  // even after other services have worked.
  const TypeSessionConseil session = Table()->Get(ANumeroSessionConseil);
  const TParametresGrille& grille = *b.FParametresGrille;
  const int64_t d = session.DureeParJour;
  EnTransaction(*this, [&] {
    TypeInfosModificationDatesSession infos;
    infos.Debut = ADateDebut;
    infos.Fin = ADateFin;
    // Fills infos with the councils that cannot keep their place; their courses are unplaced
    // before the remaining councils are shifted.
    b.FRequetesSessionsConseil->RepartirLesSessionsSurModificationPlageDates(infos, ANumeroSessionConseil,
                                                                             ASansVerificationVerrouillage);
    if (!infos.ConseilsADepositionner.empty())
      ServiceDeListe<IServiceCoursConseilDeClasse>(ListeProxies())
          ->DepositionnerTableauCoursConseil(CoursDesConseils(b, infos.ConseilsADepositionner), O::OOT_AnnulerSiErreur);

    // Both shifts are signed counts of working days, positive when the date moves later. The
    // bounds leave out the day common to both ranges: a start moved from day 10 to day 12 counts
    // days 10 and 11, giving 2 if both are worked.
    int32_t decalageDebut = 0, decalageFin = 0;
    if (ADateDebut < session.DateDebut)
      decalageDebut = -grille.NombreJoursOuvres(ADateDebut, session.DateDebut - 1);
    else if (ADateDebut > session.DateDebut)
      decalageDebut = grille.NombreJoursOuvres(session.DateDebut, ADateDebut - 1);
    if (ADateFin < session.DateFin)
      decalageFin = -grille.NombreJoursOuvres(ADateFin + 1, session.DateFin);
    else if (ADateFin > session.DateFin)
      decalageFin = grille.NombreJoursOuvres(session.DateFin + 1, ADateFin);

    // Read after the unplacing above, and covering all the session's councils, not only those that
    // lost their place.
    const TCardinalDynArray conseils = b.FConseilDeClasse->NumerosArticlesDeSessionNumero(ANumeroSessionConseil);
    if (!conseils.empty())
      ServiceDeListe<IServiceConseilDeClasse>(ListeProxies())
          ->TraiterTableauConseilsSurModificationPlageDates(conseils, ADateDebut, ADateFin, decalageDebut, decalageFin,
                                                            O::OOT_AnnulerSiErreur);

    // The place count follows from the new dates and the unchanged day length: 3 working days of
    // 10 places give 30 places, the last being 29.
    const int64_t jours = grille.NombreJoursOuvres(ADateDebut, ADateFin);
    const int64_t places = jours * d;
    const int64_t derniere = places > 0 ? places - 1 : 0;
    IPtr<IServiceIndisponibiliteParticipantConseil> indisponibilites =
        ServiceDeListe<IServiceIndisponibiliteParticipantConseil>(ListeProxies());
    for (uint32_t u : b.FIndisponibiliteParticipantConseil->NumerosArticlesDeSessionNumero(ANumeroSessionConseil)) {
      const TypeIndisponibiliteParticipantConseil i = b.FIndisponibiliteParticipantConseil->Get(u);
      // A later start lowers the place numbers. With 10 places a day and a start 2 days later,
      // places 15 to 25 become -5 to 5 and are cut to 0 to 5. Signed 64-bit values are needed
      // because the unsigned places would wrap below zero.
      const int64_t decalage = d * decalageDebut;
      const int64_t de = int64_t(i.PlaceDebut) - decalage, a = int64_t(i.PlaceFin) - decalage;
      // Removed only when no part of the range falls within the new session; a partial overlap is
      // clipped at either end.
      if (de > derniere || a < 0)
        indisponibilites->Supprimer(u);
      else
        indisponibilites->ModifierPlaces(u, static_cast<uint32_t>(std::max<int64_t>(de, 0)),
                                         static_cast<uint32_t>(std::min(a, derniere)));
    }
    // The session's own record is written after its dependants, and the dates and counts go
    // together so that they describe the same range.
    ModifierDates(ANumeroSessionConseil, ADateDebut, ADateFin);
    ModifierJoursEtPlacesDans(ANumeroSessionConseil, static_cast<uint32_t>(jours), static_cast<uint32_t>(places));
  });
}

// --- a new council day ----------------------------------------------------------------------------------------

void TServiceSessionConseil::TraiterSessionSurModificationPlageHoraire(uint32_t ANumeroSessionConseil,
                                                                       uint32_t ANouvellePlaceDebut,
                                                                       uint32_t ANouvellePlaceFin,
                                                                       uint32_t ANouvellePlaceParSequence) {
  TBaseXiZYV& b = *FBaseXiZYV;
  // The stored session still describes the old day, and this method does not write the new one to
  // it. A caller who wants the session to match must store it afterwards, as
  // TraiterSurModificationSession does.
  const TypeSessionConseil session = Table()->Get(ANumeroSessionConseil);
  const int64_t d = session.DureeParJour;
  // The end place is exclusive: a day from 6 to 14 has 8 places.
  const int64_t n = int64_t(ANouvellePlaceFin) - ANouvellePlaceDebut;
  // Places the old start of the day on the scale of the new places per sequence, so that it can be
  // compared with the new start. If it gives 4 and the new day starts at 6, the shift is 2, and
  // every position in the day drops by 2.
  const int64_t pS = b.FRequetesSessionsConseil->PlaceSession(static_cast<int32_t>(session.PlaceRelativeAZyV),
                                                              static_cast<int32_t>(ANouvellePlaceParSequence), 0);
  const int64_t decalage = int64_t(ANouvellePlaceDebut) - pS;
  // The day and the place in the day of a session place (a session without places per day has one day).
  const auto jour = [&](int64_t APlace) { return d ? APlace / d : 0; };
  // With no places per day, the whole place number is the position, which avoids a division by
  // zero.
  const auto dansJour = [&](int64_t APlace) { return d ? APlace % d : APlace; };
  EnTransaction(*this, [&] {
    IPtr<IServiceCoursConseilDeClasse> coursConseils = ServiceDeListe<IServiceCoursConseilDeClasse>(ListeProxies());
    for (uint32_t c : b.FConseilDeClasse->NumerosArticlesDeSessionNumero(ANumeroSessionConseil)) {
      const TypeConseilDeClasse conseil = b.FConseilDeClasse->Get(c);
      const TypeCours cours = b.FCours->Get(conseil.NumeroCours);
      const bool place = EstPlace(cours.Etat);
      // Only the position in the day is shifted here; the day is added back later with the new day
      // length. With 10 places a day, a shift of 2 and a new length of 8, place 23 is day 2,
      // position 3, so p is 1 and the new place is 1 + 2 * 8 = 17.
      const int64_t p = place ? dansJour(cours.Place) - decalage : NonPlace;
      E etat = cours.Etat;
      // A course that would start before the new day or run past its end loses its place instead
      // of being moved. The test uses the full duration, so a course longer than the day is always
      // unplaced, even though it is shortened next.
      if (place && (p < 0 || int64_t(cours.Duree) + p > n)) etat = E::APoser;
      // Cut to the length of the new day, for unplaced courses as well, so that the course can fit
      // in a day later.
      const uint32_t duree = int64_t(cours.Duree) > n ? static_cast<uint32_t>(n) : cours.Duree;
      const uint32_t nouvellePlace = EstPlace(etat) ? static_cast<uint32_t>(p + jour(cours.Place) * n) : NonPlace;
      // Courses whose three values are unchanged are not sent to the service.
      if (duree != cours.Duree || nouvellePlace != cours.Place || etat != cours.Etat)
        coursConseils->ModifieEtatPlaceEtDureeCoursConseil(conseil.NumeroCours, etat, nouvellePlace, duree);
    }
    // Each unavailability recut day by day into the new council day.
    const auto redecouper = [&](uint32_t ADebut, uint32_t AFin, auto ASupprimer, auto ACreer) {
      // The old range goes first, so the new pieces never coexist with it. The callbacks work from
      // a copy taken before this deletion.
      ASupprimer();
      const int64_t j0 = jour(ADebut), j1 = jour(AFin), r0 = dansJour(ADebut), r1 = dansJour(AFin);
      for (int64_t j = j0; j <= j1; ++j) {
        // The first day starts at the range's own position, the last ends at its own, and the days
        // between are taken whole. With 10 places a day, a shift of 2 and a new length of 8, the
        // range 5 to 14 gives 3 to 7 on day 0 and 8 to 10 on day 1.
        const int64_t de = std::max<int64_t>((j == j0 ? r0 : 0) - decalage, 0);
        const int64_t a = std::min<int64_t>((j == j1 ? r1 : d - 1) - decalage, n - 1);
        // A piece lying outside the new hours is dropped, so one range may become several, one or
        // none.
        if (de < n && a >= 0) ACreer(static_cast<uint32_t>(de + n * j), static_cast<uint32_t>(a + n * j));
      }
    };
    // The unavailabilities of a service's table, each recut through that service.
    const auto recouperTout = [&](const auto& AService, auto& ATable, const TCardinalDynArray& ANumeros) {
      for (uint32_t u : ANumeros) {
        const auto indisponibilite = ATable.Get(u);
        redecouper(
            indisponibilite.PlaceDebut, indisponibilite.PlaceFin, [&] { AService->Supprimer(u); },
            [&](uint32_t ADe, uint32_t AA) {
              auto copie = indisponibilite;
              // The copy keeps every other field of the original, but it must not carry the
              // identifier of the record just deleted.
              copie.Ident = 0;
              copie.PlaceDebut = ADe;
              copie.PlaceFin = AA;
              uint32_t cree = 0;
              AService->CreerSurModele(copie, cree);
            });
      }
    };
    recouperTout(ServiceDeListe<IServiceIndisponibiliteParticipantConseil>(ListeProxies()),
                 *b.FIndisponibiliteParticipantConseil,
                 b.FIndisponibiliteParticipantConseil->NumerosArticlesDeSessionNumero(ANumeroSessionConseil));
    // The unavailabilities of the councils follow the same cut as those of the participants; only
    // the service, the table and its lookup differ.
    recouperTout(ServiceDeListe<IServiceIndisponibiliteConseil>(ListeProxies()), *b.FIndisponibiliteConseil,
                 b.FIndisponibiliteConseil->NumerosArticlesDeSessionConseilNumero(ANumeroSessionConseil));
  });
}

// --- a new school year ----------------------------------------------------------------------------------------

void TServiceSessionConseil::TraiterSessionSurChangementAnneeScolaire(uint32_t ANumeroSessionConseil,
                                                                      bool AConserverLesConseils,
                                                                      bool ADepositionnerLesConseils,
                                                                      TDateTime AAnciennePremiereDate) {
  TBaseXiZYV& b = *FBaseXiZYV;
  const TypeSessionConseil session = Table()->Get(ANumeroSessionConseil);
  EnTransaction(*this, [&] {
    // Not keeping the councils removes the whole session, not just its councils.
    if (!AConserverLesConseils) {
      Supprimer(ANumeroSessionConseil);
      return;
    }
    // Both dates are rounded down to whole days, so the shift moves the session by full days and
    // keeps its times. If the year starts 364 days later, so does the session.
    const double delta = std::floor(b.FParametresAnnee->PremiereDate()) - std::floor(AAnciennePremiereDate);
    const TDateTime debut = session.DateDebut + delta;
    TDateTime fin = session.DateFin + delta;
    // The end is held within the school year, while the start is not moved. A session starting at
    // or after that limit is therefore caught by the next test and removed.
    if (fin >= b.FParametresAnnee->DerniereDate()) fin = b.FParametresAnnee->DerniereDate();
    if (debut >= fin) {
      Supprimer(ANumeroSessionConseil);
      return;
    }
    ModifierDates(ANumeroSessionConseil, debut, fin);
    // The session keeps its working days as counted on its old dates.
    const uint32_t jours =
        static_cast<uint32_t>(b.FParametresGrille->NombreJoursOuvres(session.DateDebut, session.DateFin));
    // The count of places follows the old number of working days, even when the end was brought
    // back above: 5 days of 10 places still give 50.
    ModifierJoursEtPlacesDans(ANumeroSessionConseil, jours, jours * session.DureeParJour);
    // Read back from the table after the write, so the councils and unavailabilities are measured
    // against the stored count.
    const uint32_t places = Table()->Get(ANumeroSessionConseil).PlacesDansSession;
    const TCardinalDynArray conseils = b.FConseilDeClasse->NumerosArticlesDeSessionNumero(ANumeroSessionConseil);
    if (!conseils.empty())
      ServiceDeListe<IServiceConseilDeClasse>(ListeProxies())
          ->TraiterTableauConseilsSurChangementAnneeScolaire(conseils, ADepositionnerLesConseils, places,
                                                             O::OOT_AnnulerSiErreur);
    IPtr<IServiceIndisponibiliteParticipantConseil> indisponibilites =
        ServiceDeListe<IServiceIndisponibiliteParticipantConseil>(ListeProxies());
    for (uint32_t u : b.FIndisponibiliteParticipantConseil->NumerosArticlesDeSessionNumero(ANumeroSessionConseil)) {
      // The removal by participant and range below does not target a single record, so a number
      // listed at the start may be gone when its turn comes.
      if (!b.FIndisponibiliteParticipantConseil->Existe(u)) continue;
      const TypeIndisponibiliteParticipantConseil i = b.FIndisponibiliteParticipantConseil->Get(u);
      // Valid places run from 0 to places - 1. With 50 places, a range from 52 to 55 is deleted,
      // while one from 45 to 55 only loses 50 to 55.
      if (i.PlaceDebut >= places)
        indisponibilites->Supprimer(u);
      else if (i.PlaceFin >= places)
        indisponibilites->EnleverIndisponibiliteAuParticipantConseil(ANumeroSessionConseil, i.GenreParticipant,
                                                                     i.NumeroParticipant, places, i.PlaceFin);
    }
  });
}

// The order is essential: the dates step counts with the old day length, and the hours step
// divides the places by it. Storing the model earlier would replace that length before the places
// are converted. The result is always null.
IPtr<IResultat> TServiceSessionConseil::TraiterSurModificationSession(uint32_t ANumeroSessionConseil,
                                                                      const TypeSessionConseil& ASessionConseil,
                                                                      int32_t APlaceDebut, int32_t APlaceFin) {
  EnTransaction(*this, [&] {
    TraiterSessionSurModificationPlageDates(ANumeroSessionConseil, ASessionConseil.DateDebut, ASessionConseil.DateFin,
                                            false);
    TraiterSessionSurModificationPlageHoraire(ANumeroSessionConseil, static_cast<uint32_t>(APlaceDebut),
                                              static_cast<uint32_t>(APlaceFin), ASessionConseil.PlacesParSequence);
    // ModifierSurModele takes a modifiable reference, hence a local copy of the constant
    // parameter.
    TypeSessionConseil copie = ASessionConseil;
    ModifierSurModele(ANumeroSessionConseil, copie);
  });
  return nullptr;
}

// --- a copy ---------------------------------------------------------------------------------------------------

void TServiceSessionConseil::Dupliquer(uint32_t ANoSession, const std::string& ANouveauLibelle, TDateTime ANouvelleDate,
                                       bool ASupprimerIndispos, bool ADepositionnerConseils, uint32_t& ANoSessionCree) {
  TBaseXiZYV& b = *FBaseXiZYV;
  // Cleared at once and set only after the transaction ends, so the caller does not receive the
  // number of a copy left incomplete by an exception.
  ANoSessionCree = 0;
  TXi::VerifierReference(Table(), ANoSession, false);
  const TypeSessionConseil session = Table()->Get(ANoSession);
  uint32_t cree = 0;
  EnTransaction(*this, [&] {
    // Places count days from the start of the session, so unavailabilities keep their weekdays
    // only if both sessions start on the same one. A session starting on a Tuesday and copied to a
    // Thursday loses them even when the caller wanted them kept.
    const bool garder = !ASupprimerIndispos && JourDeLaSemaine(ANouvelleDate) == JourDeLaSemaine(session.DateDebut);
    TypeSessionConseil copie = session;
    copie.Ident = 0;
    copie.Libelle = ANouveauLibelle;
    copie.DateDebut = ANouvelleDate;
    // The first day counts as one of the session's days, hence the minus one: a session of 5 days
    // ends 4 working days after its new start.
    copie.DateFin =
        b.FParametresGrille->DatePlusXJoursOuvres(static_cast<int32_t>(session.JoursDansSession) - 1, ANouvelleDate);
    // The new session must come first: its number, captured by reference, is what the copies below
    // are attached to.
    ServiceDeListe<IServiceSessionConseil>(ListeProxies())->CreerSurModele(copie, cree);
    CopierParService<IServiceCoursGenantSession>(ListeProxies(), *b.FCoursGenantSession,
                                                 b.FCoursGenantSession->NumerosArticlesDeSessionNumero(ANoSession),
                                                 [&](TypeCoursGenantSession& g) { g.NumeroSession = cree; });
    CopierParService<IServiceHoraireSession>(ListeProxies(), *b.FHoraireSession,
                                             b.FHoraireSession->NumerosArticlesDeSessionNumero(ANoSession),
                                             [&](TypeHoraireSession& h) { h.NumeroSession = cree; });
    // Nothing is copied when the unavailabilities are dropped; the same decision is passed to each
    // council below, so both levels agree.
    if (garder)
      CopierParService<IServiceIndisponibiliteParticipantConseil>(
          ListeProxies(), *b.FIndisponibiliteParticipantConseil,
          b.FIndisponibiliteParticipantConseil->NumerosArticlesDeSessionNumero(ANoSession),
          [&](TypeIndisponibiliteParticipantConseil& i) { i.NumeroSession = cree; });
    IPtr<IServiceConseilDeClasse> conseils = ServiceDeListe<IServiceConseilDeClasse>(ListeProxies());
    // Each council is copied by its own service, which also receives the choice to unplace it. The
    // number returned for each copy is not used.
    for (uint32_t c : b.FConseilDeClasse->NumerosArticlesDeSessionNumero(ANoSession)) {
      uint32_t n = 0;
      conseils->DupliquerConseilDansSession(c, cree, ADepositionnerConseils, garder, n);
    }
  });
  ANoSessionCree = cree;
}

}  // namespace nv
