// The errors by which the substitute-placement services refuse to place a substitute course; they
// travel to the client (serialisable exceptions, core/exceptions_serialisables.h) and are raised again
// there with their class and fields.
//
// `EErreurPoseSubstitut`: the family, message only. `EErreurPoseSubstitutGeneral`: the obstacle kinds
// that block (`ConditionsBloquantes`) and the blocking courses (`CoursGenants`, article numbers of the
// course table `FTableCours`). `EErreurPoseSubstitutFairePlace` adds the placement asked for
// (`Emplacement`). `EErreurDeplacerSolidairementPoseSubstituts` (a joint move refused) has the general
// error's content, `EErreurPoseSubstitutSansRessource` (a substitute left without resource) a message only.
//
// Message: empty when the obstacles are exactly {rasRessourceAbsente}; otherwise
// "Certains cours gênants ne sont pas dépositionnables" and a line break (CR LF), then "Certains profs
// sont absents" when rasRessourceAbsente is among them and "Présence de jour férié" when rasJourFerie
// is, the two written one after the other with nothing between them (as peers expect the text).
//
// Wire form, after the message: the stored name of the course table (string), the obstacles (a 2-byte
// set), the number of blocking courses (Integer) and each one's ident (Cardinal); then, for the
// "faire place" error, `Place` and `Duree` (Cardinal), `Periode` (Integer) and the 7 bytes of the weeks
// of `Domaine`. Numbers become idents on writing; on reading, the idents become numbers of the table
// of that name in the base the formatter's context names. An unknown ident raises the kernel's
// EExceptionArticleInexistant; a table the context lacks, or a datum that is no table, a clear error;
// a count the bytes left cannot hold is refused before any room is reserved; writing an error whose
// table is not stored is refused before anything is written.
//
// Ownership: the table is borrowed. Threads: as every exception.
#pragma once

#include <cstdint>
#include <string>

#include "core/exceptions_serialisables.h"
#include "core/listes.h"
#include "model/shared/genres_semaines.h"
#include "model/timetable/place_et_duree.h"

namespace nv {

class TBaseXiZYV;
class TXiClientServeur_;

inline constexpr const char* MsgCoursGenantsNonDepositionnables = "Certains cours gênants ne sont pas dépositionnables";
inline constexpr const char* MsgProfsAbsents = "Certains profs sont absents";
inline constexpr const char* MsgPresenceJourFerie = "Présence de jour férié";
inline constexpr const char* MsgErreurPoseSansTable = "Erreur de pose de substitut sans table des cours stockée";
inline constexpr const char* MsgErreurPoseSansContexte =
    "Lecture d'une erreur de pose de substitut de la table %s sans base";
inline constexpr const char* MsgErreurPoseDonneeNonTable = "La donnée %s n'est pas une table";

class EErreurPoseSubstitut : public EExceptionSerialisable {
  NV_EXCEPTION_SERIALISABLE(EErreurPoseSubstitut, EExceptionSerialisable)
};

class EErreurPoseSubstitutGeneral : public EErreurPoseSubstitut {
  NV_EXCEPTION_SERIALISABLE(EErreurPoseSubstitutGeneral, EErreurPoseSubstitut)
 public:
  EErreurPoseSubstitutGeneral(TXiClientServeur_* ATableCours, const TypeObstaclesSuperposition& AConditionsBloquantes,
                              const TCardinalDynArray& ACoursGenants);
  EErreurPoseSubstitutGeneral(TBaseXiZYV& ABase, const TypeObstaclesSuperposition& AConditionsBloquantes,
                              const TCardinalDynArray& ACoursGenants);

  // The message of a set of obstacles.
  static std::string MessageDeConditions(const TypeObstaclesSuperposition& AConditionsBloquantes);

  void SerialiserTout(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;
  void DeserialiserTout(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;

  TXiClientServeur_* FTableCours = nullptr;
  TypeObstaclesSuperposition ConditionsBloquantes;
  TCardinalDynArray CoursGenants;
};

class EErreurPoseSubstitutFairePlace : public EErreurPoseSubstitutGeneral {
  NV_EXCEPTION_SERIALISABLE(EErreurPoseSubstitutFairePlace, EErreurPoseSubstitutGeneral)
 public:
  EErreurPoseSubstitutFairePlace(TXiClientServeur_* ATableCours,
                                 const TypeObstaclesSuperposition& AConditionsBloquantes,
                                 const TypePlaceEtDuree& AEmplacement, const TCardinalDynArray& ACoursGenants);
  EErreurPoseSubstitutFairePlace(TBaseXiZYV& ABase, const TypeObstaclesSuperposition& AConditionsBloquantes,
                                 const TypePlaceEtDuree& AEmplacement, const TCardinalDynArray& ACoursGenants);

  void SerialiserTout(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;
  void DeserialiserTout(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;

  TypePlaceEtDuree Emplacement = TypePlaceEtDuree::Create(0, 0, TypeGenrePeriode::SemaineAB, TypeDomaine());
};

// The courses of a joint move that could not all be moved: the obstacles and blocking courses gathered
// over the courses (wire form of the general error).
class EErreurDeplacerSolidairementPoseSubstituts : public EErreurPoseSubstitutGeneral {
  NV_EXCEPTION_SERIALISABLE(EErreurDeplacerSolidairementPoseSubstituts, EErreurPoseSubstitutGeneral)
};
// A substitute left without any resource once the blocking ones were taken out (message only).
class EErreurPoseSubstitutSansRessource : public EErreurPoseSubstitut {
  NV_EXCEPTION_SERIALISABLE(EErreurPoseSubstitutSansRessource, EErreurPoseSubstitut)
};

// Declares the five classes (done at start-up; again after the registry was finalised).
void DeclarerErreursPoseSubstitut();

}  // namespace nv
