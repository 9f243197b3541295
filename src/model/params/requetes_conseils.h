// The council-session and class-council queries of the timetable base.
//
// `TRequetesSessionsConseil`: a council session has a day grid of its own, starting at place
// `PlaceRelativeAZyV` of the timetable day and counting `PlacesParSequence` session places per sequence
// (PPS, the grid's places per sequence, stands for one sequence of the timetable). A council course's
// `Place` is a session place: (day of the session from 0) × `DureeParJour` + place in the council day.
// The object translates timetable places into session places, gives a session's weeks, spreads a
// session's councils when its dates change and finds the courses that hinder a session.
//
// `TRequetesConseils`: the councils of a resource, of a chair or of a convened participant in a session,
// the councils still to come, whether a resource is taken by a council at a place, and the weeks on which
// a course is cancelled because of a council. A council is past when it or its session is missing, when
// today is on or after the session's last date, or when its start is known and now is later; its start is
// the session's first date plus (`Place` div `DureeParJour`) working days, at the time of its session
// place (none for a course missing or not imposed/placed). "Now" comes from the object's clock
// (`SetHorloge`, the local time by default).
//
// A grid whose places per sequence is 0 (never in a loaded base) translates nothing: the translations
// answer false or nothing instead of dividing by it.
//
// No state but the clock; the tables are not owned. No operation changes a table or moves a current
// article. Ownership: the base's list of queries. Threads: the base's.
#pragma once

#include <cstdint>

#include "core/date_heure.h"
#include "core/domaine.h"
#include "core/horloge.h"
#include "core/listes.h"
#include "kernel/base_xi.h"
#include "model/params/parametres_annee.h"
#include "model/params/parametres_grille.h"
#include "model/params/requetes_places.h"
#include "model/params/requetes_ressource.h"
#include "model/timetable/place_et_duree.h"
#include "model/timetable/table_zyv_classe.h"
#include "model/timetable/table_zyv_conseils.h"
#include "model/timetable/table_zyv_convocations_conseil.h"
#include "model/timetable/table_zyv_cours.h"
#include "model/timetable/table_zyv_relation_cours_ressource.h"

namespace nv {

// A session's new date range and the councils the change leaves outside it (filled by the query).
struct TypeInfosModificationDatesSession {
  TDateTime Debut = 0;
  TDateTime Fin = 0;
  TCardinalDynArray ConseilsADepositionner;
  TCardinalDynArray ConseilsVerrouilles;
};

class TRequetesSessionsConseil : public TRequetesXi {
  NV_CLASSE(TRequetesSessionsConseil, TRequetesXi)
 public:
  TRequetesSessionsConseil(TXiSessionConseil* AXiSessionConseil, TXiConseilDeClasse* AXiConseilDeClasse,
                           TXiCours* AXiCours, TXiCoursGenantSession* AXiCoursGenantSession,
                           TXiRelationCoursRessource* AXiRelationCoursRessource, TParametresGrille* AParametresGrille,
                           TParametresAnnee* AParametresAnnee, TRequetesPlaces* ARequetesPlaces,
                           TRequetesRessource* ARequetesRessource);

  // A non-zero multiple of the grid's places per sequence.
  bool ReglePasSessionSousMultipleDePasZyVRespectee(uint32_t ANbrePlacesParSequence) const;
  // The session place of a timetable place of the day, sequences offset (signed).
  int32_t PlaceSession(int32_t APlaceRelativeAZyV, int32_t APlacesParSequenceSession, int32_t AOffsetSequences) const;
  // Puts the session's imposed or placed councils whose date leaves the new range into the arrays of
  // AInfos (emptied first): imposed ones are locked unless ASansVerificationVerrouillage.
  void RepartirLesSessionsSurModificationPlageDates(TypeInfosModificationDatesSession& AInfos, uint32_t ANoSession,
                                                    bool ASansVerificationVerrouillage) const;
  // The weeks from the session's first to its last date; empty for a missing session.
  TypeDomaine DomaineDeSession(uint32_t ANumeroSession) const;
  // A place of the timetable day and a duration in grid places into the council day's place and
  // duration in session places; false (the duration 0 when the course ends before the council day or
  // falls beyond it) when nothing of it is in the council day or the session is missing.
  bool TraductionEnPlaceDansJourConseil(uint32_t ANumeroSession, uint32_t& APlaceDansJour, uint32_t& ADuree) const;
  // The session places a timetable placement takes, one per session day of its weekday whose week is in
  // its weeks, in date order; each carries that day's week as its weeks (a session's councils cancel a
  // course on the weeks the session runs, not on every week of the course).
  TPlaceEtDureeDynArray TableauPlaceEtDureeZyvDansSession(uint32_t ANumeroSession,
                                                          const TypePlaceEtDuree& APlaceEtDureeZyv) const;
  // The union of the weeks of the session places of the course's "cancelled" hindrances that hinder.
  TypeDomaine DomaineAnnulationSurSessionConseilCoursNumero(uint32_t ANumeroCours) const;
  // The course shares, on one of its session places, a resource of a council of the session.
  bool LeCoursNumeroEstGenantPotentielPourLaSession(uint32_t ANumeroCours, uint32_t ANumeroSession,
                                                    TPlaceEtDureeDynArray& APlacesEtDureesDansSession) const;

  TXiSessionConseil* XiSessionConseil() const { return FXiSessionConseil; }
  TParametresGrille* ParametresGrille() const { return FParametresGrille; }
  TRequetesPlaces* RequetesPlaces() const { return FRequetesPlaces; }

 private:
  TXiSessionConseil* FXiSessionConseil;
  TXiConseilDeClasse* FXiConseilDeClasse;
  TXiCours* FXiCours;
  TXiCoursGenantSession* FXiCoursGenantSession;
  TXiRelationCoursRessource* FXiRelationCoursRessource;
  TParametresGrille* FParametresGrille;
  TParametresAnnee* FParametresAnnee;
  TRequetesPlaces* FRequetesPlaces;
  TRequetesRessource* FRequetesRessource;
};

class TRequetesConseils : public TRequetesXi {
  NV_CLASSE(TRequetesConseils, TRequetesXi)
 public:
  TRequetesConseils(TXiConseilDeClasse* AXiConseilDeClasse, TXiSessionConseil* AXiSessionConseil,
                    TXiHoraireSession* AXiHoraireSession, TXiCours* AXiCours, TXiClasse* AXiClasse,
                    TXiRelationCoursRessource* AXiRelationCoursRessource, TXiConvocationConseil* AXiConvocationConseil,
                    TParametresGrille* AParametresGrilles, TRequetesSessionsConseil* ARequetesSessionsConseil);

  // "Now" for the councils to come; an empty clock puts back the local time.
  void SetHorloge(THorloge AHorloge) { FHorloge = std::move(AHorloge); }

  // The councils of the resource's relations (compulsory ones only when asked) in the session, in the
  // order of its relations; a council may repeat.
  ListeCardinal GetListeConseilsDeClasseDeRessourceNumeroPourLaSessionNumero(uint32_t ANumeroSession,
                                                                             TypeGenreRessource AGenreRessource,
                                                                             uint32_t ANumeroRessource,
                                                                             bool ASltObligatoires) const;
  TCardinalDynArray GetTableauConseilsDeClasseDeRessourceNumeroPourLaSessionNumero(uint32_t ANumeroSession,
                                                                                   TypeGenreRessource AGenreRessource,
                                                                                   uint32_t ANumeroRessource,
                                                                                   bool ASltObligatoires) const;
  // The relations behind the list above (every relation, compulsory or not).
  TCardinalDynArray GetTableauRelationsCoursRessourcesAvecRessourceDansUnConseil(uint32_t ANumeroSession,
                                                                                 TypeGenreRessource AGenreRessource,
                                                                                 uint32_t ANumeroRessource) const;
  ListeCardinal GetListeConseilsDePresidentNumeroPourLaSessionNumero(uint32_t ANumeroSession,
                                                                     uint32_t ANumeroPresident) const;
  TCardinalDynArray GetTableauConseilsDePresidentNumeroPourLaSessionNumero(uint32_t ANumeroSession,
                                                                           uint32_t ANumeroPresident) const;
  ListeCardinal GetListeConseilsDeRessourceConvoqueeNumeroPourLaSessionNumero(
      uint32_t ANumeroSession, TypeGenreParticipantConseil AGenreConvoque, uint32_t ANumeroConvoque,
      bool ASltObligatoires) const;
  TCardinalDynArray GetTableauConseilsDeRessourceConvoqueeNumeroPourLaSessionNumero(
      uint32_t ANumeroSession, TypeGenreParticipantConseil AGenreConvoque, uint32_t ANumeroConvoque,
      bool ASltObligatoires) const;
  // The councils of the class's council courses, ascending, once each; then only those not past.
  TCardinalDynArray NumerosConseilsDeClasseDeClasseNumero(uint32_t ANumeroClasse) const;
  TCardinalDynArray NumerosConseilsDeClasseAVenirDeClasseNumero(uint32_t ANumeroClasse) const;
  // The participant's convocations in the sessions not ended before now, ascending.
  TCardinalDynArray NumerosConvocationConseilGenreParticipantNumeroDansConseilsAVenir(
      TypeGenreParticipantConseil AGenreConvoque, uint32_t ANumeroConvoque) const;
  // A council of the resource in the session, imposed or placed, overlaps a session place of the placement.
  bool RessourceNumeroDuGenreOccupeeParUnConseilDeSessionALaPlace(uint32_t ANumeroSession,
                                                                  TypeGenreRessource AGenreRessource,
                                                                  uint32_t ANumeroRessource,
                                                                  const TypePlaceEtDuree& APlaceEtDuree,
                                                                  bool ASltObligatoires) const;
  bool RessourceNumeroDuGenreOccupeeParUnConseilALaPlace(TypeGenreRessource AGenreRessource, uint32_t ANumeroRessource,
                                                         const TypePlaceEtDuree& APlaceEtDuree,
                                                         bool ASltObligatoires) const;
  // A teacher or room of the course has a compulsory council of the session under the course.
  bool UneRessourceDuCoursNumeroAUnConseilObligatoireSousLeCours(uint32_t ANumeroCours, uint32_t ANumeroSession) const;
  // The weeks, within ADomaineFiltre, on which a teacher or room of the course has a compulsory council.
  TypeDomaine DomaineAnnulationSurConseilDeClasseCoursNumero(uint32_t ANumeroCours,
                                                             const TypeDomaine& ADomaineFiltre) const;
  // The session's council courses failed or to place (only extracted councils when asked), in the
  // courses' (status, in domain, extracted, state, parentage) order.
  TCardinalDynArray NumerosCoursConseilsAPlacerPourSession(uint32_t ANumeroSession, bool AUniquementExtraits) const;
  // The failed courses of the session's councils, in the order of the session's councils.
  ListeCardinal ListeDesEchecsDeConseilPourSession(uint32_t ANumeroSession) const;
  bool LeProfNumeroEstProfPrincipalDuConseilNumero(uint32_t ANoProfesseur, uint32_t ANoConseil) const;
  bool LeProfNumeroEstProfPrincipalDuConseilDeCoursNumero(uint32_t ANoProfesseur, uint32_t ANoCours) const;
  // The sessions, in table order, meeting the placement's weeks and starting their day before its end.
  TCardinalDynArray ListeSessionsCandidatesSurPlaceEtDuree(const TypePlaceEtDuree& APlaceEtDuree) const;

  // Whether the council is past at the clock's now.
  bool LeConseilNumeroEstPasse(uint32_t ANumeroConseil) const;

 private:
  // The council of a council course that exists and belongs to the session; 0 otherwise.
  uint32_t ConseilDeCoursDansSession(uint32_t ANumeroCours, uint32_t ANumeroSession) const;
  void ConseilsDeRessource(uint32_t ANumeroSession, TypeGenreRessource AGenreRessource, uint32_t ANumeroRessource,
                           bool ASltObligatoires, ListeCardinal* AConseils, TCardinalDynArray* ARelations) const;
  // A council course imposed or placed overlapping one of the session places.
  bool ConseilChevauche(uint32_t ANumeroConseil, const TPlaceEtDureeDynArray& APlaces,
                        TypeDomaine* ADomaineTouche) const;

  TXiConseilDeClasse* FXiConseilDeClasse;
  TXiSessionConseil* FXiSessionConseil;
  TXiHoraireSession* FXiHoraireSession;
  TXiCours* FXiCours;
  TXiClasse* FXiClasse;
  TXiRelationCoursRessource* FXiRelationCoursRessource;
  TXiConvocationConseil* FXiConvocationConseil;
  TParametresGrille* FParametresGrille;
  TRequetesSessionsConseil* FRequetesSessionsConseil;
  THorloge FHorloge;
};

}  // namespace nv
