// Student management: the end of a step that sets up pupils in the base (`TerminerGestionEleves`), the
// tracker of the courses and groups it changed (`TGestionEleve`), the reset of the pupils' display
// resource, and the check of the pupils that two unlinked parts of one class share
// (`VerifierElevesEnCommun`, its rules in `TElevesEnCommun`).
//
// `TerminerGestionEleves`: the tracker is made; the common pupils are checked (the window shown when
// some pair offends; else the links of linked parts sharing pupils are marked as made by hand); the
// operator is asked whether the entered sizes of classes, groups and parts go (on Yes, they are set to 0
// through the services); when the tracker recorded changes, the extraction question is asked and, on
// Yes, only the recorded courses and groups stay extracted and the display moves to them. The tracker is
// then freed; the answer is 1. A caller that already has the operator's answer about the sizes gives it.
//
// `TElevesEnCommun`: one pair per two parts of a class (in the class's part order) that are not linked
// and share pupils, sorted by class, partition 1, part 1, partition 2, part 2; one row per pupil of a
// pair, sorted by pair, state, pupil: state 2 checked in part 1 alone, 1 in part 2 alone, 3 in both. The
// operator unchecks a common pupil from one part (the check goes in every pair with that part and
// pupil) or asks the link of a pair; Valider only while no pair still has a pupil checked in both parts
// without its link asked. Valider takes the unchecked pupils out of their parts and links the asked
// pairs (their courses and groups recorded in the tracker, then, the link made, each placed course of
// either part that now meets another course of that part, of a part linked to it or of its class on its
// weeks unplaced and recorded); Annuler turns the management by pupils off and tells the application's
// subscribers (`IAbonneGestionParEleves`).
//
// Taking a pupil out of a part asks the operator first when that part is the pupil's last of its
// partition ("WinEleveSupprimerEleveDeLaPartie", the pupil's and the part's names); on No the pupil stays.
//
// Questions go to the dialogs the window layer registers in the extension registry
// (`IDialoguesGestionEleve`); without them every question answers No and the window answers Annuler.
//
// Process-wide: the tracker of the running `TerminerGestionEleves` (`GestionEleveCourante`, nil
// otherwise); the recording routines do nothing without it. Threads: the thread that works on the base.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/interface.h"
#include "core/listes.h"
#include "core/tableau_indices.h"

namespace nv {

class TBaseXiZYV;
class TElevesEnCommun;

class TGestionEleve {
 public:
  bool CoursModifies() const {
    return TableauCoursModifies.NombreElements() > 0 || TableauCoursDepositionnes.NombreElements() > 0;
  }
  bool GroupesModifies() const { return TableauGroupesModifies.NombreElements() > 0; }
  bool DonneesModifiees() const { return CoursModifies() || GroupesModifies(); }
  // The coherence sentence, then one line each for the unplaced courses, the modified courses and the
  // modified groups, by their count (none, one, several).
  std::string MessageDonneesModifiees() const;

  TTableauIndices TableauCoursModifies, TableauCoursDepositionnes, TableauGroupesModifies;
};

// The tracker of the running end of student management; nil when none runs.
TGestionEleve* GestionEleveCourante();

// What the student-management tools ask of the window layer.
struct IDialoguesGestionEleve : virtual IInterface {
  static constexpr TGUID IID = Guid("{5C2E8A41-7D93-4B06-A1F5-38E9C6D02B74}");
  // Skinned Yes/No question: true for Yes.
  virtual bool ConfirmerOuiNon(const std::string& AMessage) = 0;
  // The extraction question after a step that recorded changes: true when the operator accepts.
  virtual bool ConfirmerExtractionDonneesModifiees(const std::string& ATitre, const std::string& AMessage) = 0;
  // The window of the common pupils over the filled model, modal; the model knows whether it was
  // validated.
  virtual void AfficherElevesEnCommun(TElevesEnCommun& AModele) = 0;
  // The display moves to the courses (ACours) or to the groups of the same workgroup.
  virtual void AfficherDonneesExtraites(bool ACours) = 0;
  // The list display showing the pupils is refreshed.
  virtual void RafraichirAffichageEleves() = 0;
};
// The registered dialogs; nil when none.
IPtr<IDialoguesGestionEleve> GetDialoguesGestionEleve();

// Ends a student-management step (see above); always 1.
int32_t TerminerGestionEleves(TBaseXiZYV& ABase, bool AReplacerEffectifs,
                              std::optional<bool> AEffectifsRetires = std::nullopt);
// The question of step 2: the replacement of the entered sizes by the product's import (AReplacerEffectifs)
// or their removal.
std::string QuestionEffectifsSaisis(bool AReplacerEffectifs);

// Whether a reset of kind AType (1, 2 or 3) acts for that display kind and rank.
bool ReinitialisationAffichageRessourceEleveAgit(uint8_t AGenre, int32_t ARang, int32_t AType);
// Resets the pupils' display resource to the personal one when its kind asks it; whether it did.
bool ReinitialiserAffichageRessourceEleve(TBaseXiZYV& ABase, int32_t AType);

// With a tracker: each placed course of the part (fathers and simple courses, over the year) that meets
// another course of the part, of a part linked to it or of its class on its weeks is unplaced through the
// course lists' callback and recorded; the courses unplaced.
TCardinalDynArray EnregistrerCoursDepositionnesDePartie(TBaseXiZYV& ABase, uint32_t APartie);
// Whether taking the pupil out of the part asks the operator first: the part is the pupil's last of its
// partition (a part without partition: its last such part of the class).
bool ConfirmationSuppressionEleveDeLaPartieDemandee(TBaseXiZYV& ABase, uint32_t APartie, uint32_t AEleve);
std::string QuestionSuppressionEleveDeLaPartie(TBaseXiZYV& ABase, uint32_t APartie, uint32_t AEleve);
// The pupil's membership of the part deleted through the service, after the operator's Yes when the
// question is asked (headless: No); whether it went.
bool SupprimerEleveDeLaPartie(TBaseXiZYV& ABase, uint32_t APartie, uint32_t AEleve);

// What is told of a change of the management by pupils, among the running application's subscribers.
struct IAbonneGestionParEleves : virtual IInterface {
  static constexpr TGUID IID = Guid("{B3F06D27-94A1-4E5C-8D3B-71C2A9E4F058}");
  virtual void GestionParElevesModifiee(bool AGestionParEleves) = 0;
};
// Tells the running application's subscribers (none without a client-server application).
void NotifierGestionParElevesModifiee(bool AGestionParEleves);

// For every class, every two linked parts sharing pupils: their links marked as made by hand.
void MarquerPartiesLieesAvecElevesEnCommun(TBaseXiZYV& ABase);
// With a tracker: P1's courses that also hold P2 recorded and P2 taken off them (its groups first), the
// groups holding both parts recorded.
void EnregistrerRetablissementLien(TBaseXiZYV& ABase, uint32_t APartie1, uint32_t APartie2);

// --- The common pupils ---

enum class TypeEtatDuLien : uint8_t { Rien, Bonhomme, Lien };
// Bit 2: checked in part 1; bit 1: checked in part 2.
using TypeEtatCoche = uint8_t;
inline constexpr TypeEtatCoche CochePartie1 = 2, CochePartie2 = 1, CocheLesDeux = 3;

struct TypePartieEleveEnCommun {
  uint32_t NumeroClasse = 0, NumeroPartition1 = 0, NumeroPartie1 = 0, NumeroPartition2 = 0, NumeroPartie2 = 0;
  TypeEtatDuLien EtatDuLien = TypeEtatDuLien::Rien;
};
struct TypeEleveEnCommun {
  uint32_t NumeroPartieEleve = 0;  // index of the pair
  TypeEtatCoche EtatCoches = 0;
  uint32_t NumeroEleve = 0;
  TypeEtatCoche EtatCochesEdites = 0;
};

class TElevesEnCommun {
 public:
  // The offending pairs of the base and their pupils.
  void Construire(TBaseXiZYV& ABase);
  const std::vector<TypePartieEleveEnCommun>& Paires() const { return FPaires; }
  const std::vector<TypeEleveEnCommun>& Eleves() const { return FEleves; }
  // The rows of a pair, in their order.
  std::vector<uint32_t> ElevesDePaire(uint32_t APaire) const;
  // Pupils of the pair still checked in both parts, and its pupils.
  uint32_t NombreCochesDansLesDeux(uint32_t APaire) const;
  uint32_t NombreEleves(uint32_t APaire) const;
  // The link toggled (double click on the link column).
  void BasculerLien(uint32_t APaire);
  // The check of row ARang's pupil in part 1 (APartie 1) or 2 toggled in every pair holding that part and
  // pupil; only a common pupil (state 3) can be clicked. Whether it acted.
  bool BasculerCoche(uint32_t ARang, int32_t APartie);
  bool ValiderPossible() const;
  // Valider: the pupils out of the parts that lost them, the asked links made; false when not allowed.
  bool Valider(TBaseXiZYV& ABase);
  // Annuler or a close without validation: management by pupils off.
  void Annuler(TBaseXiZYV& ABase);
  bool Valide() const { return FValide; }

 private:
  void MettreAJourEtat(uint32_t APaire);
  std::vector<TypePartieEleveEnCommun> FPaires;
  std::vector<TypeEleveEnCommun> FEleves;
  bool FValide = false;
};

// Builds the pairs; when some exist, shows the window; whether it was shown. Without validation the
// management by pupils is turned off.
bool VerifierElevesEnCommun(TBaseXiZYV& ABase);

}  // namespace nv
