// Table unit of the links that make rooms members of groups of rooms (`TXiRelationSalles`), with a
// priority, and the operations that treat a group as the set of its rooms: the direct group of a room
// (the lowest group number when it is in several), the climb to the outermost group, the selection of a
// group's members (single rooms, member groups, the single rooms of member groups), their occurrence
// count, the greatest priority and the kinds of a room.
//
// Groups nest without cycles: `CreerCS` and `ModifierCS` refuse, with `EExceptionGroupeDeSallesCyclique`,
// a link whose member is its group or already contains it at any depth (through every group, not only
// the first one a climb follows). Local creations are not checked, so a cyclic base can still be read
// from a file: on it every climb visits a room at most once and stops at the first room met again,
// and the selection of the single rooms of member groups never goes back into the group selected.
#pragma once

#include <cstdint>
#include <string>
#include <unordered_set>
#include <vector>

#include "core/objet.h"
#include "core/type_info.h"
#include "model/shared/table_declaration.h"

namespace nv {

NV_ENUM(TypeGenreSalle, uint8_t, GS_SalleSimple, GS_Groupe, GS_EstDansUnGroupe, GS_EstDansUnGroupeDeGroupe)
using TypeGenresSalle = TEnsemble<TypeGenreSalle, 4>;
NV_ENUM(TypeOptionGroupeDeSalle, uint8_t, TOGS_Racine, TOGS_Filles, TOGS_PetitesFilles)
using TypeOptionsGroupeDeSalle = TEnsemble<TypeOptionGroupeDeSalle, 3>;

// A link that would make a group contain itself. %s: the group's name, then the member's.
inline constexpr const char* MsgGroupeDeSallesCyclique =
    "Le groupe de salles \"%s\" ne peut pas contenir \"%s\", qui est ce groupe ou le contient déjà";
NV_EXCEPTION(EExceptionGroupeDeSallesCyclique, Exception)

#define NV_TABLE_RelationSalles(E)                                               \
  E(Champ, uint32_t, Ident)                                                      \
  E(Champ, uint32_t, NumeroGroupe)                                               \
  E(Champ, uint32_t, NumeroSalle)                                                \
  E(Champ, uint32_t, PrioriteSalle)                                              \
  E(Table, Salle)                                                                \
  E(Index, GroupeEtSalle, Unique, "NumeroGroupe", "NumeroSalle")                 \
  E(Index, SalleEtGroupe, NonUnique, "NumeroSalle", "NumeroGroupe")              \
  E(Index, GroupeEtPriorite, NonUnique, "NumeroGroupe", "PrioriteSalle")         \
  E(Reference, "NumeroGroupe", Salle, NullInterdit)                              \
  E(Reference, "NumeroSalle", Salle, NullInterdit)                               \
  E(Cle, NumeroArticleDeGroupeEtSalle, GroupeEtSalle, NumeroGroupe, NumeroSalle) \
  E(Liste, NumerosArticlesDeSalleNumero, NumeroSalle)

NV_TABLE(RelationSalles)

class TXiRelationSalles : public TXiRelationSalles_Base {
  NV_CLASSE(TXiRelationSalles, TXiRelationSalles_Base)
 public:
  using TXiRelationSalles_Base::TXiRelationSalles_Base;

  // --- Direct links (every number a room number, every list a TCardinalDynArray) ---

  // The links of the group's direct members, by ascending priority (index 4).
  TCardinalDynArray NumerosArticlesDeGroupeNumero(uint32_t ANumero);
  TCardinalDynArray NumerosArticlesDeGroupeNumeroParPriorite(uint32_t ANumero) {
    return NumerosArticlesDeGroupeNumero(ANumero);
  }
  // The group's direct members, by ascending room number (index 2).
  TCardinalDynArray NumerosSallesDeGroupeNumero(uint32_t ANumero);
  // The groups that contain the room directly, by ascending group number (index 3).
  TCardinalDynArray NumerosGroupesDeSalleNumero(uint32_t ANumero);
  // The group of the room's first link in index 3 (the lowest group number); 0 when in no group.
  uint32_t NumeroGroupeDeSalles(uint32_t ANumeroSalle);

  // --- Climbs by NumeroGroupeDeSalles ---

  // The outermost group reached; 0 when the room is in no group.
  uint32_t NumeroGroupeDeSallesRacine(uint32_t ANumeroSalle);
  // The same, but the room itself when it is in no group.
  uint32_t NumeroSalleRacineDeSalleNumero(uint32_t ANumeroSalle);
  // True when ANumeroGroupe is the room itself or a group met climbing from it; false for room 0.
  bool LaSalleFaitPartieDuGroupe(uint32_t ANumeroSalle, uint32_t ANumeroGroupe);

  // --- Members of a group, selected by a set of options ---

  // The links of the group's members in ascending member number: a single room's link with
  // TOGS_Racine; a member group's link with TOGS_Filles, then, with TOGS_PetitesFilles, the links of
  // that member group's single rooms.
  TCardinalDynArray NumerosArticlesDeGroupeDeSallesNumero(uint32_t ANumeroGroupe, TypeOptionsGroupeDeSalle AOptions);
  // The members of those links, in the same order.
  TCardinalDynArray ListeSallesDeGroupeDeSallesNumero(uint32_t ANumeroGroupe, TypeOptionsGroupeDeSalle AOptions);
  // The same links, in the same order, given to AFaire(link number) without a list until it answers true;
  // whether it did. The index is read in place: AFaire must not change this table.
  template <class F>
  bool ParcourirMembres(uint32_t ANumeroGroupe, TypeOptionsGroupeDeSalle AOptions, F&& AFaire) {
    TypeRelationSalles masque{};
    masque.NumeroGroupe = ANumeroGroupe;
    return FIndexParGroupeEtSalle->ParcourirEgaux(masque, 1, [&](uint32_t ALien) {
      const uint32_t membre = GetArticle(ALien)->FContenu.NumeroSalle;
      if (EstUnGroupe(membre)) {
        if (AOptions.Contient(TypeOptionGroupeDeSalle::TOGS_Filles) && AFaire(ALien)) return true;
        // One level down only (the member group's single rooms); never back into the group itself.
        return AOptions.Contient(TypeOptionGroupeDeSalle::TOGS_PetitesFilles) && membre != ANumeroGroupe &&
               ParcourirMembres(membre, {TypeOptionGroupeDeSalle::TOGS_Racine}, AFaire);
      }
      return AOptions.Contient(TypeOptionGroupeDeSalle::TOGS_Racine) && AFaire(ALien);
    });
  }
  // The sum of the occurrences of the rooms listed (a room listed twice counts twice).
  uint32_t NombreSallesDeGroupeDeSallesNumero(uint32_t ANumeroGroupe, TypeOptionsGroupeDeSalle AOptions);
  // The greatest priority among the links of the group's direct members; 0 when it has none.
  uint32_t PrioriteMaxDeGroupeDeSallesNumero(uint32_t ANumeroGroupeDeSalles);
  // The kinds of a room: as bit masks (GS_SalleSimple = 1), 0 for no room, 1 a single room in no group,
  // 5 in a group, 13 in a group that is itself in a group; 2 a group in no group, 6 a group in a group.
  TypeGenresSalle GenresSalle(uint32_t ANumeroSalle);

 protected:
  // The inherited checks, then the refusal of a link that would close a cycle of groups.
  void VerifierAvantCreationCS(const void* AContenu) override;
  void VerifierAvantModificationCS(uint32_t ANumero, const void* AContenu) override;

 private:
  // The room is a group (its table's answer).
  bool EstUnGroupe(uint32_t ANumeroSalle) const;
  // The groups met climbing from the room, in order, each once.
  std::vector<uint32_t> GroupesEnRemontant(uint32_t ANumeroSalle);
  // The same groups given to AFaire(group) without a list until it answers true; whether it did.
  template <class F>
  bool ParcourirGroupesEnRemontant(uint32_t ANumeroSalle, F&& AFaire);
  // The links of the group's direct members, in index 2 order.
  TCardinalDynArray LiensDuGroupe(uint32_t ANumeroGroupe);
  void SelectionnerMembres(uint32_t ANumeroGroupe, TypeOptionsGroupeDeSalle AOptions, TCardinalDynArray& ALiens);
  // Raises when the member is the group or contains it through the links, the link ALienIgnore aside.
  void VerifierSansCycle(const TypeRelationSalles& ALien, uint32_t ALienIgnore);
};

}  // namespace nv
