/*
 * Keeps the meeting sessions and three kinds of link around them: the classes invited, the room of
 * a teacher for a session, and the responsibles attending a meeting. Creations hand a filling
 * lambda to CreerStandard, and changes hand one to ModifierStandard, after a reference check where
 * the new value names a calendar period, a room or a responsible. Deleting a session relies on the
 * Cascades list, which finds the dependent rows and removes them through the services of their own
 * tables. AffecterSalleDuProfesseurNumeroPourSessionRencontreNumero combines lookup, creation and
 * change, so that its caller need not know whether a link exists.
 */
#include "services/timetable/services_sessions_rencontre.h"

#include "model/shared/table_drv_calendrier.h"
#include "model/shared/table_drv_responsable.h"
#include "model/shared/table_drv_salle.h"
#include "model/timetable/table_zyv_relations_rencontre.h"
#include "model/timetable/table_zyv_rencontres.h"
#include "net/services/interfaces_declarees.h"

namespace nv {

NV_INTERFACE_INVOCABLE_DEFINITIONS(IServiceSessionRencontre)
NV_INTERFACE_INVOCABLE_DEFINITIONS(IServiceRelationClasseSessionRencontre)
NV_INTERFACE_INVOCABLE_DEFINITIONS(IServiceRelationSessionRencontreProfSalle)
NV_INTERFACE_INVOCABLE_DEFINITIONS(IServiceRelationRencontreResponsable)

namespace {

using V = TypeVerificationModification;

}  // namespace

// --- the sessions ---------------------------------------------------------------------------------------

// What names a session, removed in this order before it.
const TCascadeZYV TServiceSessionRencontre::Cascades[5] = {
    {"the unavailabilities given in it",
     [](TBaseXiZYV& b, uint32_t s) { return b.FDisponibiliteRencontre->NumerosArticlesDeSessionRencontreNumero(s); },
     SupprimerParService<IServiceDisponibiliteRencontre>},
    {"the unavailabilities of the session itself",
     [](TBaseXiZYV& b, uint32_t s) {
       // The element number alone does not say what kind of record it names, so the genre is part
       // of the search. Without it, rows of another kind of element that happens to bear the same
       // number could be deleted. The entry before this one searches another field, the session in
       // which an unavailability is given.
       return b.FDisponibiliteRencontre->NumerosArticlesDElementNumeroEtGenre(s, TypeGenreRencontre::GR_Session);
     },
     SupprimerParService<IServiceDisponibiliteRencontre>},
    {"its meetings", [](TBaseXiZYV& b, uint32_t s) { return b.FRencontre->NumerosArticlesDeSessionRencontreNumero(s); },
     SupprimerParService<IServiceRencontre>},
    {"its class links",
     [](TBaseXiZYV& b, uint32_t s) { return b.FRelationClasseSessionRencontre->NumerosArticlesDeSessionNumero(s); },
     SupprimerParService<IServiceRelationClasseSessionRencontre>},
    {"its teachers' room links",
     [](TBaseXiZYV& b, uint32_t s) {
       // Searches by session alone, so the links of all its teachers go; the assignment of a room
       // further down narrows the same table by teacher as well.
       return b.FRelationSessionRencontreProfSalle->NumerosArticlesDeSessionRencontreNumero(s);
     },
     SupprimerParService<IServiceRelationSessionRencontreProfSalle>}};

// Common path of the session setters: each passes a lambda that changes its field, and no extra
// verification is requested. The body of this template is in this file, so the setters that use it
// belong here too.
template <class F>
void TServiceSessionRencontre::Modifier(uint32_t ANumeroSessionRencontre, F AModifier) {
  ModifierStandard(ANumeroSessionRencontre, AModifier, V::Aucune);
}

// The model is passed by non-const reference to CreerSurModeleStandard, and the new number is
// stored only if that call returns.
void TServiceSessionRencontre::CreerSurModele(TypeSessionRencontre& ASessionRencontre, uint32_t& ANumeroCree) {
  ANumeroCree = CreerSurModeleStandard(ASessionRencontre);
}

void TServiceSessionRencontre::Creer(const std::string& ALibelle, TDateTime AJour, uint32_t ADebutSession,
                                     uint32_t ADuree, uint32_t ADureeRencontre, uint32_t ANumeroPeriodeCalendrier,
                                     bool ADoublerDureeRencontreParDefaut, uint32_t& ANumeroCree) {
  // ADuree is the length of the session and ADureeRencontre the default length of one meeting;
  // both are plain integers, so swapping them would compile. The two gaps between meetings are not
  // parameters and are set by their own setters.
  ANumeroCree = CreerStandard([&](TypeSessionRencontre& s) {
    s.Libelle = ALibelle;
    s.Jour = AJour;
    s.DebutSession = ADebutSession;
    s.Duree = ADuree;
    s.DureeRencontreParDefaut = ADureeRencontre;
    s.NumeroPeriodeCalendrier = ANumeroPeriodeCalendrier;
    s.DoublerDureeRencontreParDefaut = ADoublerDureeRencontreParDefaut;
  });
}

// What goes along with the session is decided by the Cascades list above, so a new table that
// names sessions needs an entry there.
void TServiceSessionRencontre::Supprimer(uint32_t ANumeroSessionRencontre) {
  SupprimerStandard(ANumeroSessionRencontre);
}

void TServiceSessionRencontre::ModifierLibelle(uint32_t ANumeroSessionRencontre, const std::string& ALibelle) {
  Modifier(ANumeroSessionRencontre, [&](TypeSessionRencontre& s) { s.Libelle = ALibelle; });
}

// The day changes alone: the start and the calendar period keep their values and have their own
// setters.
void TServiceSessionRencontre::ModifierJour(uint32_t ANumeroSessionRencontre, TDateTime AJour) {
  Modifier(ANumeroSessionRencontre, [&](TypeSessionRencontre& s) { s.Jour = AJour; });
}

void TServiceSessionRencontre::ModifierDebut(uint32_t ANumeroSessionRencontre, uint32_t ADebutSession) {
  Modifier(ANumeroSessionRencontre, [&](TypeSessionRencontre& s) { s.DebutSession = ADebutSession; });
}

void TServiceSessionRencontre::ModifierDuree(uint32_t ANumeroSessionRencontre, uint32_t ADuree) {
  Modifier(ANumeroSessionRencontre, [&](TypeSessionRencontre& s) { s.Duree = ADuree; });
}

void TServiceSessionRencontre::ModifierPeriodeCalendrier(uint32_t ANumeroSessionRencontre,
                                                         uint32_t ANumeroPeriodeCalendrier) {
  // 0 is refused, so this setter cannot leave a session without a calendar period. The check
  // precedes the change, and a bad number therefore leaves the old period in place.
  TXi::VerifierReference(FBaseXiZYV->FPeriodeCalendrier, ANumeroPeriodeCalendrier, false);
  Modifier(ANumeroSessionRencontre,
           [&](TypeSessionRencontre& s) { s.NumeroPeriodeCalendrier = ANumeroPeriodeCalendrier; });
}

// Despite the parameter's name, this writes the default length of a meeting and not Duree, the
// length of the session, which ModifierDuree sets.
void TServiceSessionRencontre::ModifierDureeRencontre(uint32_t ANumeroSessionRencontre, uint32_t ADuree) {
  Modifier(ANumeroSessionRencontre, [&](TypeSessionRencontre& s) { s.DureeRencontreParDefaut = ADuree; });
}

// The gap between meetings is held twice, once for the teachers and once for the responsibles;
// changing this one leaves the other as it is.
void TServiceSessionRencontre::ModifierDureeInterRencontresProfesseurs(uint32_t ANumeroSessionRencontre,
                                                                       uint32_t ADureeInterRencontresProfesseurs) {
  Modifier(ANumeroSessionRencontre,
           [&](TypeSessionRencontre& s) { s.DureeInterRencontresProfesseurs = ADureeInterRencontresProfesseurs; });
}

void TServiceSessionRencontre::ModifierDureeInterRencontresResponsables(uint32_t ANumeroSessionRencontre,
                                                                        uint32_t ADureeInterRencontresResponsables) {
  Modifier(ANumeroSessionRencontre,
           [&](TypeSessionRencontre& s) { s.DureeInterRencontresResponsables = ADureeInterRencontresResponsables; });
}

// Stores the flag and nothing else: with a default meeting length of 10, setting it to true leaves
// DureeRencontreParDefaut at 10.
void TServiceSessionRencontre::ModifierDoublerDureeRencontreParDefaut(uint32_t ANumeroSessionRencontre,
                                                                      bool ADoublerDureeRencontreParDefaut) {
  Modifier(ANumeroSessionRencontre,
           [&](TypeSessionRencontre& s) { s.DoublerDureeRencontreParDefaut = ADoublerDureeRencontreParDefaut; });
}

// --- the classes invited --------------------------------------------------------------------------------

void TServiceRelationClasseSessionRencontre::CreerSurModele(
    TypeRelationClasseSessionRencontre& ARelationClasseSessionRencontre, uint32_t& ANumeroCree) {
  ANumeroCree = CreerSurModeleStandard(ARelationClasseSessionRencontre);
}

void TServiceRelationClasseSessionRencontre::Creer(uint32_t ANumeroClasse, uint32_t ANumeroSession,
                                                   uint32_t& ANumeroCree) {
  // The class comes first and the session second in the parameters; both are uint32_t, so the
  // compiler does not catch a swap.
  ANumeroCree = CreerStandard([&](TypeRelationClasseSessionRencontre& r) {
    r.NumeroClasse = ANumeroClasse;
    r.NumeroSession = ANumeroSession;
  });
}

void TServiceRelationClasseSessionRencontre::Supprimer(uint32_t ANumeroRelationClasseSessionRencontre) {
  SupprimerStandard(ANumeroRelationClasseSessionRencontre);
}

// --- the teachers' rooms --------------------------------------------------------------------------------

const TActionDeclaree TServiceRelationSessionRencontreProfSalle::Actions[1] = {
    {MethodeDe<IServiceRelationSessionRencontreProfSalle>("AffecterSalleDuProfesseurNumeroPourSessionRencontreNumero"),
     TypeDroitDe::DE_Modifier}};

void TServiceRelationSessionRencontreProfSalle::CreerSurModele(
    TypeRelationSessionRencontreProfSalle& ARelationSessionRencontreProfSalle, uint32_t& ANumeroCree) {
  ANumeroCree = CreerSurModeleStandard(ARelationSessionRencontreProfSalle);
}

void TServiceRelationSessionRencontreProfSalle::Creer(uint32_t ANumeroProfesseur, uint32_t ANumeroSalle,
                                                      uint32_t ANumeroSessionRencontre, uint32_t& ANumeroCree) {
  // The parameters run teacher, room, session, whereas the assignment method below takes teacher,
  // session, room.
  ANumeroCree = CreerStandard([&](TypeRelationSessionRencontreProfSalle& r) {
    r.NumeroProfesseur = ANumeroProfesseur;
    r.NumeroSalle = ANumeroSalle;
    r.NumeroSessionRencontre = ANumeroSessionRencontre;
  });
}

void TServiceRelationSessionRencontreProfSalle::Supprimer(uint32_t ANumeroRelationSessionRencontreProfSalle) {
  SupprimerStandard(ANumeroRelationSessionRencontreProfSalle);
}

void TServiceRelationSessionRencontreProfSalle::ModifierSalle(uint32_t ANumeroRelationSessionRencontreProfSalle,
                                                              uint32_t ANumeroSalle) {
  // A room is required here: 0 is refused, and the link keeps its former room.
  TXi::VerifierReference(FBaseXiZYV->FSalle, ANumeroSalle, false);
  ModifierStandard(
      ANumeroRelationSessionRencontreProfSalle,
      [&](TypeRelationSessionRencontreProfSalle& r) { r.NumeroSalle = ANumeroSalle; }, V::Aucune);
}

// Gives a teacher a room for one session, reusing the link if there is one. For teacher 7 in
// session 3 with link 41, room 5 is written into link 41 and 41 is returned; with no link, one is
// created for 7, 5 and 3 and its number is returned.
void TServiceRelationSessionRencontreProfSalle::AffecterSalleDuProfesseurNumeroPourSessionRencontreNumero(
    uint32_t ANumeroProfesseur, uint32_t ANumeroSession, uint32_t ANumeroSalle, uint32_t& ANumeroCree) {
  // The index takes the session before the teacher, the reverse of this method's own parameters.
  const TCardinalDynArray liens =
      FBaseXiZYV->FRelationSessionRencontreProfSalle->NumerosArticlesDeSessionRencontreNumeroEtProfesseurNumero(
          ANumeroSession, ANumeroProfesseur);
  if (liens.empty()) {
    // The last two numbers change places on purpose, since Creer expects the room before the
    // session.
    Creer(ANumeroProfesseur, ANumeroSalle, ANumeroSession, ANumeroCree);
    return;
  }
  // Only the first link found is changed. ModifierSalle checks the room, so if it raises,
  // ANumeroCree is not assigned.
  ModifierSalle(liens.front(), ANumeroSalle);
  // On this path the number returned is that of an existing link, although the parameter's name
  // speaks of a created one.
  ANumeroCree = liens.front();
}

// --- the responsibles attending a meeting ---------------------------------------------------------------

void TServiceRelationRencontreResponsable::CreerSurModele(
    TypeRelationRencontreResponsable& ARelationRencontreResponsable, uint32_t& ANumeroCree) {
  ANumeroCree = CreerSurModeleStandard(ARelationRencontreResponsable);
}

void TServiceRelationRencontreResponsable::Creer(uint32_t ANumeroRencontre, uint32_t ANumeroResponsable,
                                                 uint32_t& ANumeroCree) {
  // Ties one responsible to one meeting, so a meeting attended by two responsibles takes two of
  // these records.
  ANumeroCree = CreerStandard([&](TypeRelationRencontreResponsable& r) {
    r.NumeroRencontre = ANumeroRencontre;
    r.NumeroResponsable = ANumeroResponsable;
  });
}

void TServiceRelationRencontreResponsable::Supprimer(uint32_t ANumeroRelationRencontreResponsable) {
  SupprimerStandard(ANumeroRelationRencontreResponsable);
}

void TServiceRelationRencontreResponsable::ModifierResponsable(uint32_t ANumeroRelationRencontreResponsable,
                                                               uint32_t ANumeroResponsable) {
  // 0 is accepted here, unlike for a teacher's room: the record may stay attached to its meeting
  // while naming no responsible. Any other number must exist in the responsibles' table before the
  // link is touched.
  TXi::VerifierReference(FBaseXiZYV->FResponsable, ANumeroResponsable, true);
  ModifierStandard(
      ANumeroRelationRencontreResponsable,
      [&](TypeRelationRencontreResponsable& r) { r.NumeroResponsable = ANumeroResponsable; }, V::Aucune);
}

}  // namespace nv
