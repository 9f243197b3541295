// The classes (model/timetable/service_zyv_classes.h), on the table-service pattern over the product's
// base (services/shared/service_table.h), registered for the product's clients (mask 2). Each class owns
// one record of timetable constraints of its own (`NumeroContraintes`), created with it:
// - `Creer` makes the constraints record, then the class; in the French distribution a name announcing a
//   predefined level ("6A") gives the class that level (`TXiNiveau::GetNiveauPourNom`); unless it is asked
//   for a bare class, the class then receives the standard availabilities of classes (those of the
//   reserved empty class) and its initial subject constraints. `CreerInfosCompletAvecContraintes` makes
//   the class of all the fields given with a copy of the constraints given, nothing else. Either runs in
//   one transaction: a name already taken leaves no constraints record behind.
// - `Supprimer` removes, in one transaction and in a fixed order, what refers to the class in twenty
//   tables, each through its own service reached by its interface on the proxy list (subject constraints,
//   availabilities, family links, partitions, parts, relaxations, class-subject and class-MEF links, group
//   components, pupils' memberships, councils, the class in the courses, meetings, meeting-session links,
//   violations one by one, modification dates, publications, room-group priorities, absences, optimisation
//   preferences), then the class and its constraints record, and forgets the class's statistics; the
//   first refusal rolls all of it back.
// - The field changes are plain writes (the reserved empty class refused, except for the establishment).
//   Naming a main teacher keeps the two places consistent: the empty teacher as first promotes the second,
//   the second named first leaves the second place empty, a second named while the first place is empty
//   goes first.
// - The constraint changes write the class's constraints record in a transaction and bound their value
//   (a day's maximum bounds the half-days' maxima, the shortened days are at most the grid's days, the
//   hours cut at most its places a day minus one); a class without constraints record is refused
//   ("Modification impossible").
// - `ModifierCalendrier` gives the class, its courses (not the child courses) and nothing else the
//   calendar, and deletes the class's unavailabilities the calendar makes incompatible; a course that
//   refuses the calendar refuses the whole change ("Modification impossible"), nothing kept.
//   `ModifierNiveau` may carry the change to the groups built on the class or its parts that had the
//   former level; `ModifierDivisionGEP` takes the division's name, head count (when the class has none)
//   and establishment, then updates the contracts of the class's groups.
// - `AffecterContraintesInitiales` gives the class a new constraints record of initial values and deletes
//   its former one when no other class shares it.
//
// Rights: the classes' subject (`DQ_Classe`, the row in the product base's manifest); the constraint
// changes `DQ_Classe_Contrainte`; name, information, colour and calendar `DQ_Classe_Caracteristique`.
//
// Ownership: counted (kept alive by its proxy); the bases are borrowed. Threads: the main thread, one call
// at a time.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "model/shared/table_drv_contraintes.h"
#include "model/timetable/service_zyv_classes.h"
#include "model/timetable/table_zyv_classe.h"
#include "services/shared/service_table.h"

namespace nv {

class TServiceClasse : public TServiceTable<TServiceClasse, IServiceClasse, TypeClasse, TServiceZYV> {
  NV_CLASSE(TServiceClasse, TServiceZYV)
 public:
  using TServiceTable::TServiceTable;
  static constexpr const char* Classe = "TServiceClasse";
  static constexpr uint32_t Visibilite = VisibiliteProduit;
  static constexpr bool ArticlesParDefaut = true;
  static const TActionDeclaree Actions[4];
  static const TSujetDeclare Sujets[33];
  // The deletion's cascade is its own (`Supprimer`): some steps take the pupils' management flag.
  static constexpr std::span<const TCascadeZYV> Cascades{};
  static TXiClientServeur<TypeClasse>* TableDe(TBaseXiZYV& ABase) { return ABase.FClasse; }

  void CreerInfosCompletAvecContraintes(const std::string& ANom, const std::string& AInfos, uint32_t AEffectif,
                                        uint32_t ANumeroCalendrier, uint32_t ANumeroNiveau,
                                        uint32_t ANumeroProfPrincipal, uint32_t ANumeroProfPrincipal2,
                                        uint32_t ANumeroDivisionGEP, const std::string& ANomDivisionGEP,
                                        bool AEstExtraite, uint32_t ANumeroEtablissement, TColor ACouleur,
                                        TypeContraintesClasse& AContraintesClasse, uint32_t& ANumeroCree) override;
  void Creer(const std::string& ANom, uint32_t& ANumeroCree, bool ACreationClasseParDefaut) override;
  void Supprimer(uint32_t ANumeroClasse, bool AGestionParEleve) override;
  IPtr<IResultat> SupprimerToutes(bool AGestionParEleve, TypeOptionOperationTableau AOption) override;
  void ModifierNom(uint32_t ANumeroClasse, const std::string& ANom) override;
  void ModifierInfos(uint32_t ANumeroClasse, const std::string& AInfos) override;
  void ModifierEffectif(uint32_t ANumeroClasse, uint32_t AEffectif) override;
  void ModifierTravailEnDemiJournee(uint32_t ANumeroClasse, bool ATravailEnDemiJournee) override;
  void ModifierMaxHeuresParJour(uint32_t ANumeroClasse, uint32_t AMaxHeuresParJour) override;
  void ModifierMaxHeuresMatin(uint32_t ANumeroClasse, uint32_t AMaxHeuresMatin) override;
  void ModifierMaxHeuresApresMidi(uint32_t ANumeroClasse, uint32_t AMaxHeuresApresMidi) override;
  void ModifierMaxMatinsTravailles(uint32_t ANumeroClasse, uint32_t AMaxMatinsTravailles) override;
  void ModifierMaxApresMidisTravailles(uint32_t ANumeroClasse, uint32_t AMaxApresMidisTravailles) override;
  void ModifierCalendrier(uint32_t ANumeroClasse, uint32_t ANumeroCalendrier) override;
  void ModifierNiveau(uint32_t ANumeroClasse, uint32_t ANumeroNiveau, bool AAvecRepercutionSurGroupe) override;
  void ModifierProfPrincipal(uint32_t ANumeroClasse, uint32_t ANumeroProfPrincipal) override;
  void ModifierProfPrincipal2(uint32_t ANumeroClasse, uint32_t ANumeroProfPrincipal2) override;
  void ModifierDivisionGEP(uint32_t ANumeroClasse, uint32_t ANumeroDivisionGEP) override;
  void ModifierNomDivisionGEP(uint32_t ANumeroClasse, const std::string& ANomDivisionGEP) override;
  void ModifierEtablissement(uint32_t ANumeroClasse, uint32_t ANumeroEtablissement) override;
  void ModifierJoursEcourtesMatin(uint32_t ANumeroClasse, uint32_t AJoursEcourtesMatin) override;
  void ModifierHeuresEcourteesMatin(uint32_t ANumeroClasse, uint32_t AHeuresEcourteesMatin) override;
  void ModifierJoursEcourtesApresMidi(uint32_t ANumeroClasse, uint32_t AJoursEcourtesApresMidi) override;
  void ModifierHeuresEcourteesApresMidi(uint32_t ANumeroClasse, uint32_t AHeuresEcourteesApresMidi) override;
  void ModifierJoursConcernesDemiPension(uint32_t ANumeroClasse, TypeJoursSemaine AJoursConcernes) override;
  void AjouterOuRetirerJoursDansJoursConcernesDemiPension(uint32_t ANumeroClasse, TypeJoursSemaine AJoursConcernes,
                                                          bool AAjout) override;
  IPtr<IResultat> ReInitialiserContraintesTableau(const TCardinalDynArray& ATableauClasses,
                                                  TypeOptionOperationTableau AOption) override;
  void ModifierCouleur(uint32_t ANumeroClasse, TColor ACouleur) override;
  void AffecterContraintesInitiales(uint32_t ANumeroClasse) override;

 private:
  // The class's constraints record changed by AModifier in a transaction (AVerifier: the reserved empty
  // class refused first).
  template <class F>
  void ModifierContraintes(uint32_t ANumeroClasse, F AModifier, bool AVerifier = true);
};

}  // namespace nv
