// The placement repairs of version 16 bases after a load: placed courses of calendar periods that other
// courses now block are taken off the grid through the course interface (`IServiceCours.Deposer`, the whole
// year, options 9: locked ones and the unplaced fortnight too), and the event journal says how many.
// - `DepositionnerSiGenants`: a course of one of the four teaching statuses, not a child, placed, that
//   simple or brother courses block at its place, duration, fortnight and weeks is taken off; whether it
//   was.
// - `DepositionnerCoursSurPeriodes`: with calendar periods, each normal course, not a child, placed, of
//   weeks A and B, not on the whole year, whose weeks hold a whole period of its calendar is a candidate;
//   a candidate that simple courses block at its true place and duration is taken off (a failure to take
//   it off ignored). The courses taken off, ascending.
// - `MessageDepositionnement`: "Après vérification de cohérence, un cours a été dépositionné." for one,
//   "... %d cours ont été dépositionnés." for several, followed when the courses go to the extraction by a
//   line break and "Ce cours sera extrait." or "Ces cours seront extraits."; empty for none.
// - `TEtapesDepositionnement`: the load's step "PlacementsPeriodesBloquees" of the server's product bases
//   (storage/timetable/corrections_apres_chargement.h), the message written to the event journal
//   (category "Base"; a server has no extraction to put the courses in); every other step handed on.
//
// All work on the base given, which must be the current one (the analyser reads it). No state.
// Threads: the main thread, while a base is being loaded.
#pragma once

#include <cstdint>
#include <string>

#include "core/objet_interfacable.h"
#include "model/timetable/base_xi_zyv.h"
#include "storage/timetable/corrections_apres_chargement.h"

namespace nv {

inline constexpr const char* MsgUnCoursDepositionne = "Après vérification de cohérence, un cours a été dépositionné.";
inline constexpr const char* MsgCoursDepositionnes = "Après vérification de cohérence, %d cours ont été dépositionnés.";
inline constexpr const char* MsgCoursExtrait = "Ce cours sera extrait.";
inline constexpr const char* MsgCoursExtraits = "Ces cours seront extraits.";

bool DepositionnerSiGenants(TBaseXiZYV& ABase, uint32_t ACours);
TCardinalDynArray DepositionnerCoursSurPeriodes(TBaseXiZYV& ABase);
std::string MessageDepositionnement(size_t ANombre, bool AExtraction);

class TEtapesDepositionnement : public TEtapesApresChargementChainees {
  NV_CLASSE(TEtapesDepositionnement, TEtapesApresChargementChainees)
 public:
  explicit TEtapesDepositionnement(IPtr<IEtapesApresChargementExternes> ASuivantes = nullptr)
      : TEtapesApresChargementChainees(std::move(ASuivantes)) {}
  void Executer(TypeEtapeApresChargement AEtape, TBaseXiZYV& ABase, bool ASilencieux) override;
};

// Registers the step in the extension registry, ahead of the steps already registered there.
void EnregistrerDepositionnementApresChargement();

}  // namespace nv
