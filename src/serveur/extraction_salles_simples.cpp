// The groups of rooms of one occurrence, extracted after a load.
#include "serveur/extraction_salles_simples.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "app/moteurs_affichage_application.h"
#include "model/shared/base_xi_drv.h"
#include "model/shared/table_drv_relation_salles.h"
#include "model/shared/table_drv_salle.h"

namespace nv {

namespace {

void MarquerExtraite(TXiSalle& ASalles, uint32_t ANumero, bool AExtraite) {
  TypeSalle salle;
  if (ANumero == ASalles.NumeroArticleVide() || !ASalles.TryGet(ANumero, salle) || salle.EstExtraite == AExtraite)
    return;
  salle.EstExtraite = AExtraite;
  ASalles.ModifierArticle(ANumero, salle);
}

}  // namespace

bool ExtraireSallesSimples(TBaseXiDrv& ABase) {
  TXiSalle* salles = ABase.FSalle;
  TXiRelationSalles* relations = ABase.FRelationSalles;
  if (!salles || !relations) return false;
  std::vector<uint32_t> simples;
  for (uint32_t lien : relations->NumerosArticles()) {
    const uint32_t groupe = relations->GetArticle(lien)->FContenu.NumeroGroupe;
    const TArticleXi<TypeSalle>* salle = salles->GetArticle(groupe);
    if (salle && salle->FContenu.NombreDOccurences < 2 &&
        std::find(simples.begin(), simples.end(), groupe) == simples.end())
      simples.push_back(groupe);
  }
  if (simples.empty()) return false;
  for (uint32_t salle : salles->NumerosArticles()) MarquerExtraite(*salles, salle, false);
  for (uint32_t salle : simples) {
    // Inside a group, the groups that hold it are extracted, up to the outermost (each once: a cyclic
    // base read from a file climbs back to a group already met).
    std::vector<uint32_t> groupes;
    for (uint32_t groupe = relations->NumeroGroupeDeSalles(salle);
         groupe != 0 && groupe != salle && std::find(groupes.begin(), groupes.end(), groupe) == groupes.end();
         groupe = relations->NumeroGroupeDeSalles(groupe))
      groupes.push_back(groupe);
    if (groupes.empty()) MarquerExtraite(*salles, salle, true);
    for (uint32_t groupe : groupes) MarquerExtraite(*salles, groupe, true);
  }
  return true;
}

void ExtraireSallesSimplesApresChargement(TBaseXiDrv& ABase) {
  if (ExtraireSallesSimples(ABase)) MemoriserAdresseAffichage(AdresseAffichageSallesSimples);
}

}  // namespace nv
