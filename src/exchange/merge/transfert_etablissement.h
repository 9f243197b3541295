// The transfer of one establishment of a base into the other (`TransfererEtablissement`): a base of a
// main and a secondary establishment becomes a base of the one the user keeps
// (`ChoisirEtablissementConserve`). Every record of the removed establishment is moved onto the kept one
// through the services of its table on the base's list of local proxies, so that each change is recorded
// and published to the connected clients like a client's order; the national records the service
// refuses to move are merged into their twin of the kept establishment (subjects by code, teachers by
// individual number) or deleted, the national services deleted, and the removed establishment goes.
//
// Each service call counts alone: an exception or an error result makes that call fail and the transfer
// goes on. A class or a pupil whose move is refused keeps the removed establishment, which then stays
// (deleting it would leave the class or the pupil naming nothing); the transfer answers false and names
// each refusal in its report.
//
// The questions to the user go through `TQuestionsTransfert` (the windows of the server, or the command
// line's answers). Threads: the main thread, one transfer at a time.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace nv {

class TBaseXiZYV;
class TListeProxiesServicesInvocables;

inline constexpr const char* TitreFusionEtablissements = "Fusionner les 2 établissements";

struct TQuestionsTransfert {
  // The choice of the establishment kept: the message, the two boxes' captions and the first box's
  // state, read back; false when the dialog is not closed with OK.
  std::function<bool(const std::string& AMessage, const std::string& ALibelle1, const std::string& ALibelle2,
                     bool& APremierCoche)>
      Choisir;
  // The confirmation: true only for Yes.
  std::function<bool(const std::string& AMessage)> Confirmer;
};

// What a transfer did not manage to do, one line a refusal (the moves of classes and pupils, the
// establishment kept for them).
struct TRapportTransfert {
  std::vector<std::string> Echecs;
};

// The label of a base establishment: "<type name> <name> - <national code>" (empty for 0 or a missing one).
std::string LibelleEtablissementBase(TBaseXiZYV& ABase, uint32_t ANumeroEtablissementBase);

// Asks which establishment is kept: false when the base lacks a main or a secondary establishment or when
// the user cancels; otherwise ACible is the kept one and ASources holds the other.
bool ChoisirEtablissementConserve(TBaseXiZYV& ABase, const TQuestionsTransfert& AQuestions, uint32_t& ACible,
                                  std::vector<uint32_t>& ASources);

// Confirms, then runs the eight steps through the services of AListe: false when the user does not say
// Yes (nothing changed) or when a class or a pupil could not be moved (ARapport names them).
bool TransfererEtablissement(TBaseXiZYV& ABase, TListeProxiesServicesInvocables* AListe,
                             const TQuestionsTransfert& AQuestions, uint32_t ACible,
                             const std::vector<uint32_t>& ASources, TRapportTransfert& ARapport);

// The eight steps alone, in their order, without the confirmation.
bool ExecuterTransfertEtablissement(TBaseXiZYV& ABase, TListeProxiesServicesInvocables* AListe, uint32_t ACible,
                                    const std::vector<uint32_t>& ASources, TRapportTransfert& ARapport);

}  // namespace nv
