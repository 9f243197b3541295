// The substitute-placement errors.
#include "engine/domain/erreurs_pose_substitut.h"

#include "core/flux.h"
#include "kernel/xi_client_serveur.h"
#include "model/timetable/base_xi_zyv.h"
#include "model/timetable/resultat_operation_tableau.h"
#include "model/timetable/table_zyv_cours.h"

namespace nv {

std::string EErreurPoseSubstitutGeneral::MessageDeConditions(const TypeObstaclesSuperposition& AConditionsBloquantes) {
  using O = TypeObstacleSuperposition;
  if (AConditionsBloquantes == TypeObstaclesSuperposition{O::rasRessourceAbsente}) return {};
  std::string message = std::string(MsgCoursGenantsNonDepositionnables) + "\r\n";
  if (AConditionsBloquantes.Contient(O::rasRessourceAbsente)) message += MsgProfsAbsents;
  if (AConditionsBloquantes.Contient(O::rasJourFerie)) message += MsgPresenceJourFerie;
  return message;
}

EErreurPoseSubstitutGeneral::EErreurPoseSubstitutGeneral(TXiClientServeur_* ATableCours,
                                                         const TypeObstaclesSuperposition& AConditionsBloquantes,
                                                         const TCardinalDynArray& ACoursGenants)
    : EErreurPoseSubstitut(MessageDeConditions(AConditionsBloquantes)),
      FTableCours(ATableCours),
      ConditionsBloquantes(AConditionsBloquantes),
      CoursGenants(ACoursGenants) {}

EErreurPoseSubstitutGeneral::EErreurPoseSubstitutGeneral(TBaseXiZYV& ABase,
                                                         const TypeObstaclesSuperposition& AConditionsBloquantes,
                                                         const TCardinalDynArray& ACoursGenants)
    : EErreurPoseSubstitutGeneral(ABase.FCours, AConditionsBloquantes, ACoursGenants) {}

void EErreurPoseSubstitutGeneral::SerialiserTout(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) {
  // Checked before anything is written: an error of no stored table cannot travel.
  const std::string nom = NomDonneeDeTableStockee(FTableCours, MsgErreurPoseSansTable);
  EErreurPoseSubstitut::SerialiserTout(AFormatter, AFormat);
  AFormatter->WriteString(nom);
  AFormatter->PrmWrite(&ConditionsBloquantes, InfoType<TypeObstaclesSuperposition>());
  EcrireNumerosEnIdents(AFormatter, *FTableCours, CoursGenants);
}

void EErreurPoseSubstitutGeneral::DeserialiserTout(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) {
  EErreurPoseSubstitut::DeserialiserTout(AFormatter, AFormat);
  std::string nom;
  if (AFormatter->ReadString(nom) < 0) return;
  FTableCours = TableStockeeDuContexte(AFormatter, nom, MsgErreurPoseSansContexte);
  if (AFormatter->PrmRead(&ConditionsBloquantes, InfoType<TypeObstaclesSuperposition>()) < 0) return;
  LireIdentsEnNumeros(AFormatter, *FTableCours, CoursGenants);
}

EErreurPoseSubstitutFairePlace::EErreurPoseSubstitutFairePlace(TXiClientServeur_* ATableCours,
                                                               const TypeObstaclesSuperposition& AConditionsBloquantes,
                                                               const TypePlaceEtDuree& AEmplacement,
                                                               const TCardinalDynArray& ACoursGenants)
    : EErreurPoseSubstitutGeneral(ATableCours, AConditionsBloquantes, ACoursGenants), Emplacement(AEmplacement) {}

EErreurPoseSubstitutFairePlace::EErreurPoseSubstitutFairePlace(TBaseXiZYV& ABase,
                                                               const TypeObstaclesSuperposition& AConditionsBloquantes,
                                                               const TypePlaceEtDuree& AEmplacement,
                                                               const TCardinalDynArray& ACoursGenants)
    : EErreurPoseSubstitutFairePlace(ABase.FCours, AConditionsBloquantes, AEmplacement, ACoursGenants) {}

void EErreurPoseSubstitutFairePlace::SerialiserTout(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) {
  EErreurPoseSubstitutGeneral::SerialiserTout(AFormatter, AFormat);
  AFormatter->WriteCardinal(Emplacement.Place);
  AFormatter->WriteCardinal(Emplacement.Duree);
  AFormatter->WriteInteger(static_cast<int32_t>(Emplacement.Periode));
  for (uint8_t octet : Emplacement.Domaine.FSemaines.Octets) AFormatter->WriteByte(octet);
}

void EErreurPoseSubstitutFairePlace::DeserialiserTout(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) {
  EErreurPoseSubstitutGeneral::DeserialiserTout(AFormatter, AFormat);
  int32_t periode = 0;
  if (AFormatter->ReadCardinal(Emplacement.Place) < 0 || AFormatter->ReadCardinal(Emplacement.Duree) < 0 ||
      AFormatter->ReadInteger(periode) < 0)
    return;
  // A week kind outside the four is outside input that cannot be a placement.
  if (periode < 0 || periode > static_cast<int32_t>(TypeGenrePeriode::SemaineQ)) {
    if (AFormatter->GetWithExceptions()) throw EReadError(MsgErreurLectureFlux);
    return;
  }
  Emplacement.Periode = static_cast<TypeGenrePeriode>(periode);
  TypeDomaineHebdomadaire semaines;
  for (uint8_t& octet : semaines.Octets)
    if (AFormatter->ReadByte(octet) < 0) return;
  Emplacement.Domaine = TypeDomaine::DepuisDomaineHebdomadaire(semaines);
}

void DeclarerErreursPoseSubstitut() {
  EErreurPoseSubstitut::DeclarerMetaInfoClasse();
  EErreurPoseSubstitutGeneral::DeclarerMetaInfoClasse();
  EErreurPoseSubstitutFairePlace::DeclarerMetaInfoClasse();
  EErreurDeplacerSolidairementPoseSubstituts::DeclarerMetaInfoClasse();
  EErreurPoseSubstitutSansRessource::DeclarerMetaInfoClasse();
}

}  // namespace nv

NV_SERIALISABLE(nv::EErreurPoseSubstitut)
NV_SERIALISABLE(nv::EErreurPoseSubstitutGeneral)
NV_SERIALISABLE(nv::EErreurPoseSubstitutFairePlace)
NV_SERIALISABLE(nv::EErreurDeplacerSolidairementPoseSubstituts)
NV_SERIALISABLE(nv::EErreurPoseSubstitutSansRessource)
