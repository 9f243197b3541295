// Generated part and rules of the room links table: climbs, selections of members, kinds of a room and
// the refusal of cyclic links.
#include "model/shared/table_drv_relation_salles.h"

#include <algorithm>
#include <deque>

#include "core/formatter.h"
#include "model/shared/table_drv_salle.h"

namespace nv {

// Answers questions about nested groups of rooms by reading stored links through three indexes,
// and refuses links that would close a loop. Upward questions go through one shared climb that
// follows a single parent per step, whereas the selection of members and the cycle check go
// downward from a group's links. Counts, lists and the greatest priority are all built on that one
// selection, so a change to its rules reaches them too. The creation and modification hooks run
// the cycle check after the inherited ones.
NV_TABLE_DEFINITIONS(RelationSalles)

TCardinalDynArray TXiRelationSalles::NumerosArticlesDeGroupeNumero(uint32_t ANumero) {
  // Only the first field of the index is filled, and the 1 limits the match to that field, so the
  // priority left at zero in the mask plays no part.
  TypeRelationSalles masque{};
  masque.NumeroGroupe = ANumero;
  return FIndexParGroupeEtPriorite->TrouverNumeros(masque, 1).ToArray();
}

TCardinalDynArray TXiRelationSalles::LiensDuGroupe(uint32_t ANumeroGroupe) {
  TypeRelationSalles masque{};
  masque.NumeroGroupe = ANumeroGroupe;
  return FIndexParGroupeEtSalle->TrouverNumeros(masque, 1).ToArray();
}

TCardinalDynArray TXiRelationSalles::NumerosSallesDeGroupeNumero(uint32_t ANumero) {
  TCardinalDynArray salles;
  for (uint32_t lien : LiensDuGroupe(ANumero)) salles.push_back(GetArticle(lien)->FContenu.NumeroSalle);
  return salles;
}

TCardinalDynArray TXiRelationSalles::NumerosGroupesDeSalleNumero(uint32_t ANumero) {
  TCardinalDynArray groupes;
  for (uint32_t lien : NumerosArticlesDeSalleNumero(ANumero))
    groupes.push_back(GetArticle(lien)->FContenu.NumeroGroupe);
  return groupes;
}

uint32_t TXiRelationSalles::NumeroGroupeDeSalles(uint32_t ANumeroSalle) {
  TypeRelationSalles lien{};
  lien.NumeroSalle = ANumeroSalle;
  // The search writes the article it finds into lien, which is why the group can be read from the
  // same variable that served as the key.
  return FIndexParSalleEtGroupe->TrouverArticle(lien, 1) != 0 ? lien.NumeroGroupe : 0;
}

bool TXiRelationSalles::EstUnGroupe(uint32_t ANumeroSalle) const {
  return FTableSalle->EstUnGroupeDeSalles(ANumeroSalle);
}

template <class F>
bool TXiRelationSalles::ParcourirGroupesEnRemontant(uint32_t ANumeroSalle, F&& AFaire) {
  // A group met already (or the room itself) ends the climb: checked by climbing again from the room,
  // the chains being short, so that nothing is allocated.
  uint32_t rang = 0;
  // With links 5 to 7, 7 to 9 and 9 to 7, climbing from 5 gives 7, then 9. The next 7 equals the
  // first group replayed from 5, and the climb ends with false.
  for (uint32_t groupe = NumeroGroupeDeSalles(ANumeroSalle); groupe != 0; groupe = NumeroGroupeDeSalles(groupe)) {
    if (groupe == ANumeroSalle) return false;
    uint32_t precedent = ANumeroSalle;
    // rang counts the groups already given to AFaire, so the replay compares against exactly those
    // and stops before the current one.
    for (uint32_t k = 0; k < rang; ++k) {
      precedent = NumeroGroupeDeSalles(precedent);
      if (precedent == groupe) return false;
    }
    if (AFaire(groupe)) return true;
    ++rang;
  }
  return false;
}

std::vector<uint32_t> TXiRelationSalles::GroupesEnRemontant(uint32_t ANumeroSalle) {
  std::vector<uint32_t> groupes;
  ParcourirGroupesEnRemontant(ANumeroSalle, [&](uint32_t AGroupe) {
    groupes.push_back(AGroupe);
    return false;
  });
  return groupes;
}

// Each group overwrites the previous one, so the last group given by the climb remains. The
// callback answers false to keep the climb going to its end.
uint32_t TXiRelationSalles::NumeroGroupeDeSallesRacine(uint32_t ANumeroSalle) {
  uint32_t racine = 0;
  ParcourirGroupesEnRemontant(ANumeroSalle, [&](uint32_t AGroupe) {
    racine = AGroupe;
    return false;
  });
  return racine;
}

uint32_t TXiRelationSalles::NumeroSalleRacineDeSalleNumero(uint32_t ANumeroSalle) {
  const uint32_t racine = NumeroGroupeDeSallesRacine(ANumeroSalle);
  return racine == 0 ? ANumeroSalle : racine;
}

bool TXiRelationSalles::LaSalleFaitPartieDuGroupe(uint32_t ANumeroSalle, uint32_t ANumeroGroupe) {
  // Tested before the equality, otherwise room 0 would count as belonging to group 0.
  if (ANumeroSalle == 0) return false;
  if (ANumeroGroupe == ANumeroSalle) return true;
  // The climb follows only the lowest numbered group at each level. A room linked to groups 4 and
  // 9 is not found in 9 unless climbing from 4 leads there.
  return ParcourirGroupesEnRemontant(ANumeroSalle, [&](uint32_t AGroupe) { return AGroupe == ANumeroGroupe; });
}

// Appends to ALiens without clearing it, which lets the recursive call add to the same list. If
// group 10 holds room 3 and group 20, and 20 holds room 4 and group 30, the three options together
// give the links of 3, 20 and 4. Group 30 is left out because the inner call receives TOGS_Racine
// alone, which also ends the recursion there.
void TXiRelationSalles::SelectionnerMembres(uint32_t ANumeroGroupe, TypeOptionsGroupeDeSalle AOptions,
                                            TCardinalDynArray& ALiens) {
  for (uint32_t lien : LiensDuGroupe(ANumeroGroupe)) {
    const uint32_t membre = GetArticle(lien)->FContenu.NumeroSalle;
    if (FTableSalle->EstUnGroupeDeSalles(membre)) {
      if (AOptions.Contient(TypeOptionGroupeDeSalle::TOGS_Filles)) ALiens.push_back(lien);
      // One level down only (the member group's single rooms); never back into the group itself.
      if (AOptions.Contient(TypeOptionGroupeDeSalle::TOGS_PetitesFilles) && membre != ANumeroGroupe)
        SelectionnerMembres(membre, {TypeOptionGroupeDeSalle::TOGS_Racine}, ALiens);
    } else if (AOptions.Contient(TypeOptionGroupeDeSalle::TOGS_Racine)) {
      ALiens.push_back(lien);
    }
  }
}

TCardinalDynArray TXiRelationSalles::NumerosArticlesDeGroupeDeSallesNumero(uint32_t ANumeroGroupe,
                                                                           TypeOptionsGroupeDeSalle AOptions) {
  TCardinalDynArray liens;
  SelectionnerMembres(ANumeroGroupe, AOptions, liens);
  return liens;
}

TCardinalDynArray TXiRelationSalles::ListeSallesDeGroupeDeSallesNumero(uint32_t ANumeroGroupe,
                                                                       TypeOptionsGroupeDeSalle AOptions) {
  TCardinalDynArray salles;
  for (uint32_t lien : NumerosArticlesDeGroupeDeSallesNumero(ANumeroGroupe, AOptions))
    salles.push_back(GetArticle(lien)->FContenu.NumeroSalle);
  return salles;
}

// A member with no article in the room table adds nothing. When TOGS_Filles is among the options,
// the occurrences recorded on the member groups themselves are added as well.
uint32_t TXiRelationSalles::NombreSallesDeGroupeDeSallesNumero(uint32_t ANumeroGroupe,
                                                               TypeOptionsGroupeDeSalle AOptions) {
  uint32_t nombre = 0;
  for (uint32_t salle : ListeSallesDeGroupeDeSallesNumero(ANumeroGroupe, AOptions))
    if (const TArticleXi<TypeSalle>* article = FTableSalle->GetArticle(salle))
      nombre += article->FContenu.NombreDOccurences;
  return nombre;
}

// The two options together cover single rooms and member groups. TOGS_PetitesFilles stays out
// because those links hold priorities within another group.
uint32_t TXiRelationSalles::PrioriteMaxDeGroupeDeSallesNumero(uint32_t ANumeroGroupeDeSalles) {
  uint32_t priorite = 0;
  for (uint32_t lien : NumerosArticlesDeGroupeDeSallesNumero(
           ANumeroGroupeDeSalles, {TypeOptionGroupeDeSalle::TOGS_Racine, TypeOptionGroupeDeSalle::TOGS_Filles}))
    priorite = std::max(priorite, GetArticle(lien)->FContenu.PrioriteSalle);
  return priorite;
}

TypeGenresSalle TXiRelationSalles::GenresSalle(uint32_t ANumeroSalle) {
  using G = TypeGenreSalle;
  if (!FTableSalle->Existe(ANumeroSalle)) return {};
  const uint32_t groupe = NumeroGroupeDeSalles(ANumeroSalle);
  if (FTableSalle->EstUnGroupeDeSalles(ANumeroSalle))
    return groupe != 0 ? TypeGenresSalle{G::GS_Groupe, G::GS_EstDansUnGroupe} : TypeGenresSalle{G::GS_Groupe};
  if (groupe == 0) return {G::GS_SalleSimple};
  // Looks one level above the direct group, again by its lowest numbered parent. A room in groups
  // 4 and 9, where only 9 is nested, is therefore not marked GS_EstDansUnGroupeDeGroupe.
  if (NumeroGroupeDeSalles(groupe) != 0)
    return {G::GS_SalleSimple, G::GS_EstDansUnGroupe, G::GS_EstDansUnGroupeDeGroupe};
  return {G::GS_SalleSimple, G::GS_EstDansUnGroupe};
}

void TXiRelationSalles::VerifierSansCycle(const TypeRelationSalles& ALien, uint32_t ALienIgnore) {
  // Every room the member contains, at any depth and through every group, each visited once.
  bool cycle = ALien.NumeroSalle == ALien.NumeroGroupe;
  // The equality above catches a room linked to itself, which the walk would miss since it tests
  // only contained members. Marking rooms as seen also ends the walk when the stored links already
  // form a loop.
  std::unordered_set<uint32_t> vues{ALien.NumeroSalle};
  std::deque<uint32_t> aVoir{ALien.NumeroSalle};
  while (!cycle && !aVoir.empty()) {
    const uint32_t groupe = aVoir.front();
    aVoir.pop_front();
    for (uint32_t lien : LiensDuGroupe(groupe)) {
      // On a modification the index still holds the old content of the link, which is about to be
      // replaced and must not count.
      if (lien == ALienIgnore) continue;
      const uint32_t membre = GetArticle(lien)->FContenu.NumeroSalle;
      // To put 3 into group 8 when 3 contains 5 and 5 contains 8, the walk reads 5 under 3, then 8
      // under 5, and the link is refused.
      if (membre == ALien.NumeroGroupe) {
        cycle = true;
        break;
      }
      if (vues.insert(membre).second) aVoir.push_back(membre);
    }
  }
  if (!cycle) return;
  // Falls back to the number when the room has no article, so the message can still be built.
  auto nom = [this](uint32_t ASalle) {
    const TArticleXi<TypeSalle>* salle = FTableSalle->GetArticle(ASalle);
    return salle ? salle->FContenu.Nom : std::to_string(ASalle);
  };
  throw EExceptionGroupeDeSallesCyclique(
      FormaterMessage(MsgGroupeDeSallesCyclique, {nom(ALien.NumeroGroupe), nom(ALien.NumeroSalle)}));
}

void TXiRelationSalles::VerifierAvantCreationCS(const void* AContenu) {
  TXiRelationSalles_Base::VerifierAvantCreationCS(AContenu);
  // The new link is not stored yet, so there is none to ignore, and 0 stands for no link.
  VerifierSansCycle(*static_cast<const TypeRelationSalles*>(AContenu), 0);
}

void TXiRelationSalles::VerifierAvantModificationCS(uint32_t ANumero, const void* AContenu) {
  TXiRelationSalles_Base::VerifierAvantModificationCS(ANumero, AContenu);
  VerifierSansCycle(*static_cast<const TypeRelationSalles*>(AContenu), ANumero);
}

}  // namespace nv
