// The parents' meetings (model/timetable/service_zyv_rencontre.h), on the table-service pattern over the
// product's base (services/shared/service_table.h), registered for the product's clients (mask 2). A meeting
// is one teacher meeting the responsibles (their links) of one pupil in one session, placed to the minute
// of the session's day (1440: no place) by the meeting solver (engine/placement/rencontres_calculateur.h),
// which this service asks to take a meeting off its place or to evaluate one:
// - creations check the record's references; `Creer` gives the meeting the pupil's last class (the empty
//   class without one) and the session's default duration; `Dupliquer` copies a meeting unplaced, without
//   its responsibles. A deletion deletes, in one transaction, the meeting's responsible links and its own
//   unavailabilities in its session, then the meeting.
// - The field changes are plain writes with no check but the meeting's existence (the subject and the
//   class checked first); a duration outside 3 to 30 minutes is ignored without error. A wish changed
//   recomputes, in the same transaction, whether the meeting is wanted (not when either side wants no
//   meeting, nor when both find it optional); one no longer wanted is taken off its place.
// - The generation of a class's meetings in a session (the class invited to it): each teacher of a
//   normal course of the class on the session's weeks (father courses passed over) meets each pupil's
//   responsibles (the first, the second or both), once per teacher; then each teacher of a course of one
//   of the pupil's parts whom the class's courses did not give meets that pupil. A meeting that exists is
//   refreshed (its subject unless the user chose it, its class), never repeated: with separate meetings
//   each responsible has one of his own, otherwise one meeting holds both, a responsible added to a
//   placed meeting taking it off its place when he is busy or unavailable there. With the session's
//   doubling, a teacher who meets the pupil in more than one subject meets for twice the default
//   duration. A class no longer invited loses its pupils' meetings in the session, with the
//   unavailabilities of responsibles who have no other pupil there; a session refreshed first loses the
//   meetings (not made by hand) of teachers who no longer teach their pupil.
// - Separating a pupil's responsibles gives the second responsible a copy (unplaced) of each meeting of
//   the first; joining them gathers both in the first's meetings, the second's own meetings deleted or
//   left. `SupprimerOuDetacherResponsable` deletes a meeting left with one responsible, otherwise takes the
//   responsible off it.
// - Moving a session's start moves its placed meetings by the same shift, each evaluated at its new place
//   and taken off it when a resource is strictly unavailable there or when it straddles a full hour.
// Every operation of more than one write runs in one transaction: a generation, a separation or a move
// lands whole or not at all.
//
// Rights: the meetings' subject (`DQ_Rencontre`, the row in the product base's manifest); placing and
// unplacing `DQ_Rencontre_Place`, the duration `DQ_Rencontre_Duree`, the pupil's wish
// `DQ_Rencontre_DesiderataParent`, the teacher's `DQ_Rencontre_DesiderataProfesseur`, the wanted flag
// `DQ_Rencontre_Desiderata`. The generations, separations, refreshes and moves count as modifications, a
// copy as a creation.
//
// Ownership: counted (kept alive by its proxy); the bases are borrowed. Threads: the main thread, one call
// at a time.
#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <vector>

#include "model/timetable/service_zyv_rencontre.h"
#include "model/timetable/table_zyv_rencontres.h"
#include "model/timetable/types_cours.h"
#include "services/shared/service_table.h"

namespace nv {

class TServiceRencontre : public TServiceTable<TServiceRencontre, IServiceRencontre, TypeRencontre, TServiceZYV> {
  NV_CLASSE(TServiceRencontre, TServiceZYV)
 public:
  using TServiceTable::TServiceTable;
  static constexpr const char* Classe = "TServiceRencontre";
  static constexpr uint32_t Visibilite = VisibiliteProduit;
  static constexpr bool ArticlesParDefaut = false;
  static const TActionDeclaree Actions[9];
  static const TSujetDeclare Sujets[15];
  static const TCascadeZYV Cascades[2];
  static TXiClientServeur<TypeRencontre>* TableDe(TBaseXiZYV& ABase) { return ABase.FRencontre; }

  // The durations a meeting may be given, in minutes.
  static constexpr uint32_t DureeMinimum = 3;
  static constexpr uint32_t DureeMaximum = 30;

  void CreerSurModele(TypeRencontre& ARencontre, uint32_t& ANumeroCree) override;
  void Creer(uint32_t ANumeroSessionRencontre, uint32_t ANumeroEleve, uint32_t ANumeroProfesseur,
             uint32_t& ANumeroCree) override;
  void Supprimer(uint32_t ANumeroRencontre) override;
  void ModifierMatiere(uint32_t ANumeroRencontre, uint32_t ANumeroMatiere) override;
  IPtr<IResultat> ModifierMatiereTableau(const TCardinalDynArray& ATableauRencontres, uint32_t ANumeroMatiere,
                                         TypeOptionOperationTableau AOption) override;
  void ModifierClasse(uint32_t ANumeroRencontre, uint32_t ANumeroClasse) override;
  void ModifierPlace(uint32_t ANumeroRencontre, uint32_t APlace) override;
  void ModifierDuree(uint32_t ANumeroRencontre, uint32_t ADuree) override;
  IPtr<IResultat> ModifierDureeTableau(const TCardinalDynArray& ATableauRencontres, uint32_t ADuree,
                                       TypeOptionOperationTableau AOption) override;
  void ModifierMeilleurePlace(uint32_t ANumeroRencontre, uint32_t AMeilleurePlace) override;
  void ModifierNonUrgence(uint32_t ANumeroRencontre, int32_t ANonUrgence) override;
  void ModifierEtat(uint32_t ANumeroRencontre, TypeEtatCours AEtat) override;
  IPtr<IResultat> ModifierEtatTableau(const TCardinalDynArray& ATableauRencontres, TypeEtatCours AEtat,
                                      TypeOptionOperationTableau AOption) override;
  void ModifierVoeuEleve(uint32_t ANumeroRencontre, TypeVoeuRencontre AVoeuEleve) override;
  IPtr<IResultat> ModifierVoeuEleveTableau(const TCardinalDynArray& ATableauRencontres, TypeVoeuRencontre AVoeuEleve,
                                           TypeOptionOperationTableau AOption) override;
  void ModifierVoeuProfesseur(uint32_t ANumeroRencontre, TypeVoeuRencontre AVoeuProfesseur) override;
  IPtr<IResultat> ModifierVoeuProfesseurTableau(const TCardinalDynArray& ATableauRencontres,
                                                TypeVoeuRencontre AVoeuProfesseur,
                                                TypeOptionOperationTableau AOption) override;
  void ModifierEstIndispensableDe(uint32_t ANumeroRencontre, bool AEstIndispensable) override;
  void ModifierCreationManuelleDe(uint32_t ANumeroRencontre, bool ACreationManuelle) override;
  void ModifierMatiereModifieeParUtilisateurDe(uint32_t ANumeroRencontre, bool AMatiereModifieeParUtilisateur) override;
  void MAJDElevePourSession(uint32_t ANumeroEleve, uint32_t ANumeroSession, uint32_t AChoixResponsable) override;
  void ActualiserDeClassePourSession(uint32_t ANumeroClasse, uint32_t ANumeroSession) override;
  void SeparerResponsablesDElevePourSession(uint32_t ANumeroEleve, uint32_t ANumeroSession) override;
  void ReunirResponsablesDElevePourSession(uint32_t ANumeroEleve, uint32_t ANumeroSession) override;
  void SupprimerOuDetacherResponsable(uint32_t ANumeroRencontre, uint32_t ANumeroResponsable) override;
  IPtr<IResultat> SupprimerOuDetacherResponsableTableau(const TCardinalDynArray& ATableauRencontre,
                                                        uint32_t ANumeroResponsable,
                                                        TypeOptionOperationTableau AOption) override;
  void Dupliquer(uint32_t ANumeroRencontreSrc, uint32_t& ANumeroCree) override;
  void ActualiserDeSession(uint32_t ANumeroSession) override;
  void DepositionnerHorsSession(uint32_t ANumeroSession) override;
  void DepositionnerSession(uint32_t ANumeroSession) override;
  void RecalerPlaceApresModifDebutSession(uint32_t ANumeroSession, uint32_t ADebut) override;

 private:
  // The subjects of each teacher in the class's courses; of each pupil, then teacher, in the pupil's
  // parts' courses beyond those.
  using TMatieresParProfesseur = std::map<uint32_t, std::set<uint32_t>>;
  using TMatieresParEleve = std::map<uint32_t, TMatieresParProfesseur>;
  // What one generation works on: the session and its weeks, the pupils, the choice of responsibles, the
  // subjects for the doubling.
  struct TGeneration;

  // AUnique(number) over the array as an operation of that kind.
  template <class F>
  IPtr<IResultat> Tableau(TypeOperationTableau AOperation, const TCardinalDynArray& ANumeros,
                          TypeOptionOperationTableau AOption, F AUnique);
  // The solver takes the meeting off its place (to place, no place).
  void Depositionner(uint32_t ANumeroRencontre);
  // The meeting taken off its place when the responsible is busy or unavailable at it.
  void DepositionnerSiResponsableBloque(uint32_t ANumeroRencontre, uint32_t ANumeroResponsable);
  // Whether the meeting is wanted follows its wishes; one no longer wanted leaves its place.
  void ActualiserIndispensabilite(uint32_t ANumeroRencontre);
  // The pupil's last class; the class table's empty record when he has none.
  uint32_t ClasseDeLEleve(uint32_t ANumeroEleve);
  // A wish changed, then whether the meeting is wanted, in one transaction.
  template <class F>
  void ModifierVoeu(uint32_t ANumeroRencontre, F AModifier);

  // The generation (service_rencontre_generation.cpp).
  void Generer(uint32_t ANumeroClasse, uint32_t ANumeroSession, const TCardinalDynArray& AEleves,
               uint32_t AChoixResponsable);
  void TraiterCours(TGeneration& AGeneration, uint32_t ACours, uint32_t AProfesseur, const TCardinalDynArray& AEleves);
  void CreerOuActualiserRencontre(TGeneration& AGeneration, uint32_t AEleve, uint32_t AProfesseur, uint32_t AMatiere,
                                  bool ADoublee);
  void ActualiserRencontre(uint32_t ANumeroRencontre, uint32_t AMatiere, uint32_t AClasse);
  uint32_t NouvelleRencontre(const TGeneration& AGeneration, uint32_t AEleve, uint32_t AProfesseur, uint32_t AMatiere,
                             uint32_t AClasse, bool ADoublee);
  void SynchroniserSeparationResponsables(uint32_t AEleve, uint32_t ASession);
  void SupprimerRencontresEtDisponibilitesDeLEleve(uint32_t AEleve, uint32_t ASession);
  void SupprimerRencontresHorsProfesseursDeSession(uint32_t ASession);
  void RecalerRencontre(uint32_t ANumeroRencontre, int64_t ADecalage);
};

}  // namespace nv
