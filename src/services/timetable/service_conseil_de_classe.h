// The class councils (`TServiceConseilDeClasse`, `IServiceConseilDeClasse`), on the table-service pattern over
// the product's base (services/shared/service_table.h), registered for the product's clients (mask 2).
//
// A council is a record of its session pointing to a course of status `ConseilDeClasse`, which carries its
// place (session places), duration and state, and whose resources are its class and teachers. The service:
// - creates councils one per class (`Nouveau`): the course (unplaced, the session's default duration, the
//   first calendar), the class, the unavailabilities of the session's free half-days, the teaching team
//   (the whole team, the team of the calendar periods, or the teachers of the class's council in another
//   session) and the class's main teachers, obligatory but where the other session's council says
//   otherwise, and a convocation for each delegate of the class, all in one transaction per class; a class
//   that fails is reported by its number in a `TResultatBaseCreationConseilsTableauPartielle` and leaves
//   nothing, the councils made before it stay, and the councils made are handed back whatever happens;
// - deletes a council with its convocations, its unavailabilities and its course (a course the course
//   service refuses to delete keeps everything), in one transaction;
// - moves a council when its session's dates change (a placed council keeps its date, the unavailabilities
//   outside the new range go, the others shift) and when the school year changes (unplaced when asked or
//   when it no longer fits, the unavailabilities beyond the session cut);
// - makes a participant or a teacher obligatory, unplacing the council when its current place then carries
//   one of the diagnostics the caller names (a locked council stays where it is, and is still reported);
//   a council is reported unplaced only when its course left its place;
// - removes a teacher or a resource from councils, and copies a council into another session.
// The course and its resources are written through the course writer (`IServiceCours_DirectBasNiveau` of
// the base), the course deleted through the course service, the convocations and unavailabilities through
// their services, a council unplaced through the council-course service.
//
// Rights: `DQ_Conseil` (its row in the product base's manifest); the methods that make participants
// obligatory `DQ_Conseil_CaractereObligatoire`.
//
// Ownership: counted (kept alive by its proxy); the bases are borrowed. Threads: the main thread, one call
// at a time.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <type_traits>

#include "model/timetable/service_zyv_conseils.h"
#include "model/timetable/service_zyv_cours.h"
#include "model/timetable/table_zyv_conseils.h"
#include "model/timetable/table_zyv_convocations_conseil.h"
#include "services/shared/service_table.h"

namespace nv {

inline constexpr const char* MsgCreationConseilsTableauPartielle = "Problème de construction de conseil pour classe";

// The partial result of `Nouveau`: its failures are classes.
class TResultatBaseCreationConseilsTableauPartielle : public TResultatOperationTableau {
  NV_OBJET_SERIALISABLE(TResultatBaseCreationConseilsTableauPartielle, TResultatOperationTableau)
 public:
  using TResultatOperationTableau::TResultatOperationTableau;
  std::string GetMessage() override { return MsgCreationConseilsTableauPartielle; }
};

class TServiceConseilDeClasse
    : public TServiceTable<TServiceConseilDeClasse, IServiceConseilDeClasse, TypeConseilDeClasse, TServiceZYV> {
  NV_CLASSE(TServiceConseilDeClasse, TServiceZYV)
 public:
  using TServiceTable::TServiceTable;
  static constexpr const char* Classe = "TServiceConseilDeClasse";
  static constexpr uint32_t Visibilite = VisibiliteProduit;
  static constexpr bool ArticlesParDefaut = false;
  static const TActionDeclaree Actions[13];
  static const TSujetDeclare Sujets[5];
  static constexpr std::span<const TCascadeZYV> Cascades{};
  static TXiClientServeur<TypeConseilDeClasse>* TableDe(TBaseXiZYV& ABase) { return ABase.FConseilDeClasse; }

  void CreerSurModele(TypeConseilDeClasse& AConseilDeClasse, uint32_t& ANumeroCree) override;
  void Creer(uint32_t ANumeroSession, uint32_t ANumeroCours, uint32_t& ANumeroCree) override;
  void Supprimer(uint32_t ANumeroConseilDeClasse) override;
  IPtr<IResultat> SupprimerTous(TypeOptionOperationTableau AOption) override;
  void ModifierClotureNotes(uint32_t ANumeroConseilDeClasse, TDateTime AClotureNotes) override;
  void ModifierCouleurConseil(uint32_t ANumeroConseilDeClasse, TColor ACouleurConseil) override;
  void TraiterConseilSurModificationPlageDates(uint32_t ANumeroConseilDeClasse, TDateTime ADateDebut,
                                               TDateTime ADateFin, int32_t AOffSetDateDebut,
                                               int32_t AOffSetDateFin) override;
  void TraiterConseilSurChangementAnneeScolaire(uint32_t ANumeroConseilDeClasse, bool ADepositionner,
                                                uint32_t APlacesDansSession) override;
  void RendreObligatoireParticipantDeConvocationDans(uint32_t ANumeroConseilDeClasse,
                                                     TypeGenreParticipantConseil AGenreParticipant,
                                                     uint32_t ANumeroParticipant, bool AAjouterRessourceDansConseil,
                                                     TypeDiagnosticsConseil AContraintesAPrendreEnCompte,
                                                     bool& AConseilEstDepositionne) override;
  IPtr<IResultat> SetObligatoireTableauProfsDansTableauConseils(const TCardinalDynArray& ATabProfesseurs,
                                                                const TCardinalDynArray& ATabConseils,
                                                                bool AObligatoire, bool ADepositionnerConseils,
                                                                TCardinalDynArray& AConseilsDepositionnes,
                                                                TypeOptionOperationTableau AOption) override;
  IPtr<IResultat> RendreObligatoireParticipantDeConvocationDansTableau(
      const TCardinalDynArray& ATableauConseilsDeClasse, TypeGenreParticipantConseil AGenreParticipant,
      uint32_t ANumeroParticipant, bool AAjouterRessourceDansConseil,
      TypeDiagnosticsConseil AContraintesAPrendreEnCompte, TCardinalDynArray& AConseilsDepositionnes,
      TypeOptionOperationTableau AOption) override;
  void RendreObligatoireProfesseurNumeroDans(uint32_t ANumeroConseilDeClasse, uint32_t ANumeroProfesseur,
                                             bool AAjouterRessourceDansConseil,
                                             TypeDiagnosticsConseil AContraintesAPrendreEnCompte,
                                             bool& AConseilEstDepositionne) override;
  IPtr<IResultat> RendreObligatoireProfesseurNumeroDansTableau(const TCardinalDynArray& ATableauConseilsDeClasse,
                                                               uint32_t ANumeroProfesseur,
                                                               bool AAjouterRessourceDansConseil,
                                                               TypeDiagnosticsConseil AContraintesAPrendreEnCompte,
                                                               TCardinalDynArray& AConseilsDepositionnes,
                                                               TypeOptionOperationTableau AOption) override;
  IPtr<IResultat> Nouveau(uint32_t ANumeroSession, const TCardinalDynArray& ATableauClasses,
                          const TCardinalDynArray& ATableauPeriodesCalendrier, uint32_t ANumeroSessionPourPresence,
                          bool AAvecTouteLEquipe, bool AConserverCritereObligatoire, TCardinalDynArray& AConseilsCrees,
                          TypeOptionOperationTableau AOption) override;
  void EnleverProfesseurDesConseils(uint32_t ANumeroProfesseur, uint32_t ANumeroSession) override;
  void EnleverDuConseilRessourceNumeroDuGenre(uint32_t ANumeroConseilDeClasse, uint32_t ANumeroRessource,
                                              TypeGenreRessource AGenreRessource) override;
  void DupliquerConseilDansSession(uint32_t ANoConseil, uint32_t ANoSessionCible, bool ADepositionnerConseils,
                                   bool ADupliquerIndispos, uint32_t& ANoConseilCree) override;

 private:
  // The councils a call gathers, copied into the caller's out array however the call ends.
  template <class L>
  struct TRemise {
    const L& Liste;
    TCardinalDynArray& Sortie;
    ~TRemise() {
      if constexpr (std::is_same_v<L, TCardinalDynArray>)
        Sortie = Liste;
      else
        Sortie = Liste.ToArray();
    }
  };
  // A11: AUnique(council, unplaced) over each council, those unplaced gathered in array order.
  template <class F>
  IPtr<IResultat> TableauDepositionnes(const TCardinalDynArray& AConseils, TCardinalDynArray& AConseilsDepositionnes,
                                       TypeOptionOperationTableau AOption, F AUnique);
  // The course writer of the base; EOperationNonApplicable when the base has none.
  IPtr<IServiceCours_DirectBasNiveau> Ecrivain();
  uint32_t CreerCoursConseil(uint32_t ANumeroClasse, const TypeSessionConseil& ASession);
  void AjouterRessourceAuCoursConseil(TypeGenreRessource AGenre, uint32_t ANumeroRessource, bool AObligatoire,
                                      uint32_t ANumeroCours);
  void CreerIndisponibilitesJoursLibres(uint32_t ANumeroConseil, const TypeSessionConseil& ASession);
  uint32_t CreerConseilPourClasse(uint32_t ANumeroSession, uint32_t ANumeroClasse, uint32_t ANumeroSessionPresence,
                                  bool AAvecTouteLEquipe, bool AConserverCritereObligatoire,
                                  const TCardinalDynArray& APeriodesCalendrier);
  // Unplaces the council's course; true when the course left its place. An exception of the unplacing is
  // swallowed when AGarde (false then).
  bool Depositionner(uint32_t ANumeroCours, bool AGarde);
  // A2 with the relations to change, A10's step for one pair.
  void SetObligatoireProfDansConseil(uint32_t ANumeroProfesseur, uint32_t ANumeroConseil, bool AObligatoire,
                                     bool ADepositionnerConseils, EnsembleCardinal& ADepositionnes);
};

}  // namespace nv
