// The class parts and the partitions of the product's base (model/timetable/service_zyv_classes.h), on the
// table-service pattern over the product's base (services/shared/service_table.h), each registered for the
// product's clients (mask 2). The two keep between them: a partition lives while it has parts (the
// deletion of its last part deletes it); the colours of a class's partitions are recomputed when a
// partition gains its first part, loses its last one or is renamed.
// - `TServicePartieDeClasse`: a new part (on a model, from values, or generated) is created in one
//   transaction with the recolouring of its class when it is its partition's first part; `Creer` on
//   request, and `CreerPartieAuto` always, link it both ways to the class's parts of its other partitions
//   (through the links' service). `CreerPartieAuto` and `ModifierGenerationAutomatique` refuse a kind of
//   generation with a value it cannot hold (`EArgumentInvalide` "valeur génération invalide", nothing
//   written): none with 0 only, a subject with a live subject, a halving or boys/girls with 1 or 2, a
//   thirds split never, the product's own with 0 only; `ModifierGenerationAutomatique` given the subject
//   kind does nothing (`ModifierGenerationAutomatiqueMatiere` is the subject form). A part is deleted in
//   one transaction after what refers to it, in this order: its group-component links, its pupils'
//   memberships (the caller's `AGestionParEleve` passed on), its place in the courses, its links to other
//   parts, its violations, its resource-modification dates, its publications, its absences; then, when
//   its partition has no part left, the class is recoloured and the partition deleted (with the
//   configuration's `GestionParEleves`). `TransformerPartieEnClasse` makes a class of the part (its name,
//   head count and national division, the first calendar, extracted, a constraints record of its own),
//   moves the part's group components and course links to it, and deletes the part, in one transaction.
//   The reserved empty part is refused by the deletion, the transformation and the checked changes.
// - `TServicePartition`: a partition is deleted in one transaction with its parts (its last part's
//   deletion deleting it), the precision entries imposing it left with none. `MettreAJourCouleurDeClasse`
//   gives the class's partitions that have parts, in list order, purple (0x800080) and pale cyan
//   (0xFFFF80) in turn; a partition whose colour cannot be written is skipped and keeps the turn.
// Any failure inside a transaction rolls it back whole and raises again.
//
// Rights: the classes' subject (`DQ_Classe`, their rows in the product base's manifest); recolouring counts
// as a modification, the transformation of a part as a deletion (the part and what refers to it go).
//
// Ownership: counted (kept alive by their proxies); the bases are borrowed. Threads: the main thread, one
// call at a time.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "model/timetable/service_zyv_classes.h"
#include "model/timetable/table_zyv_partie_de_classe.h"
#include "services/shared/service_table.h"

namespace nv {

// The colours a class's partitions take in turn.
inline constexpr TColor CouleurPartitionsPaire = 0x800080;    // purple
inline constexpr TColor CouleurPartitionsImpaire = 0xFFFF80;  // pale cyan
inline constexpr const char* MsgValeurGenerationInvalide = "valeur génération invalide";

class TServicePartieDeClasse
    : public TServiceTable<TServicePartieDeClasse, IServicePartieDeClasse, TypePartieDeClasse, TServiceZYV> {
  NV_CLASSE(TServicePartieDeClasse, TServiceZYV)
 public:
  using TServiceTable::TServiceTable;
  static constexpr const char* Classe = "TServicePartieDeClasse";
  static constexpr uint32_t Visibilite = VisibiliteProduit;
  static constexpr bool ArticlesParDefaut = true;
  static const TActionDeclaree Actions[1];
  static constexpr std::span<const TCascadeZYV> Cascades{};
  static TXiClientServeur<TypePartieDeClasse>* TableDe(TBaseXiZYV& ABase) { return ABase.FPartieDeClasse; }

  void CreerSurModele(TypePartieDeClasse& APartieDeClasse, uint32_t& ANumeroCree) override;
  void Creer(const std::string& ANom, uint32_t ANumeroClasse, uint32_t ANumeroPartition, bool AOptionsCreerRelations,
             uint32_t& ANumeroCree) override;
  void CreerPartieAuto(const std::string& ANom, uint32_t ANumeroClasse, uint32_t ANumeroPartition,
                       TypeGenreGenerationAutomatiquePartie AGenreGenerationAutomatique, uint32_t AValeurGeneration,
                       uint32_t& ANumeroCree) override;
  void Supprimer(uint32_t ANumeroPartieDeClasse, bool AGestionParEleve) override;
  void ModifierNom(uint32_t ANumeroPartieDeClasse, const std::string& ANom) override;
  void ModifierEffectif(uint32_t ANumeroPartieDeClasse, uint32_t AEffectif) override;
  void ModifierHorsEnseignement(uint32_t ANumeroPartieDeClasse, bool AHorsEnseignement) override;
  void ModifierGenerationAutomatique(uint32_t ANumeroPartieDeClasse,
                                     TypeGenreGenerationAutomatiquePartie AGenerationAutomatique,
                                     uint32_t AValeurGeneration) override;
  void ModifierGenerationAutomatiqueMatiere(uint32_t ANumeroPartieDeClasse, uint32_t ANumeroMatiere) override;
  void ModifierDivisionGEP(uint32_t ANumeroPartieDeClasse, uint32_t ANumeroDivisionGEP) override;
  void ModifierNomDivisionGEP(uint32_t ANumeroPartieDeClasse, const std::string& ANomDivisionGEP) override;
  void TransformerPartieEnClasse(uint32_t ANumeroPartie, uint32_t& ANumeroCree) override;

  // Whether a part generated of that kind may hold that value (a subject: a live subject of the base).
  static bool GenerationAcceptee(TBaseXiZYV& ABase, TypeGenreGenerationAutomatiquePartie AGenre, uint32_t AValeur);

 private:
  // Raises EArgumentInvalide for a pair GenerationAcceptee refuses.
  void VerifierGeneration(TypeGenreGenerationAutomatiquePartie AGenre, uint32_t AValeur);
  // Creates the part in a transaction with the recolouring of its class when it is its partition's first
  // part, and, with ALier, its links to the class's parts of its other partitions.
  uint32_t CreerAvecSuites(TypePartieDeClasse& APartie, bool ALier);
};

class TServicePartition : public TServiceTable<TServicePartition, IServicePartition, TypePartition, TServiceZYV> {
  NV_CLASSE(TServicePartition, TServiceZYV)
 public:
  using TServiceTable::TServiceTable;
  static constexpr const char* Classe = "TServicePartition";
  static constexpr uint32_t Visibilite = VisibiliteProduit;
  static constexpr bool ArticlesParDefaut = false;
  static const TActionDeclaree Actions[1];
  static constexpr std::span<const TCascadeZYV> Cascades{};
  static TXiClientServeur<TypePartition>* TableDe(TBaseXiZYV& ABase) { return ABase.FPartition; }

  void CreerSurModele(TypePartition& APartition, uint32_t& ANumeroCree) override;
  void Creer(const std::string& ANom, uint32_t ANumeroClasse,
             TypeGenreGenerationAutomatiquePartie AGenerationAutomatique, uint32_t& ANumeroCree) override;
  void Supprimer(uint32_t ANumeroPartition, bool AGestionParEleve) override;
  void ModifierNom(uint32_t ANumeroPartition, const std::string& ANom) override;
  void ModifierCouleurParties(uint32_t ANumeroPartition, TColor ACouleurParties) override;
  void ModifierGenerationAutomatique(uint32_t ANumeroPartition,
                                     TypeGenreGenerationAutomatiquePartie AGenerationAutomatique) override;
  void MettreAJourCouleurDeClasse(uint32_t ANumeroClasse) override;
};

}  // namespace nv
