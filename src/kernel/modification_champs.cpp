#include "kernel/modification_champs.h"

#include <algorithm>
#include <utility>

#include "core/infos_champs.h"
#include "kernel/index_xi.h"

namespace nv {

namespace {

thread_local const TModificationChamps* GModificationChampsEnCours = nullptr;

struct TypePlage {
  int32_t Debut, Fin;  // [Debut, Fin) of the record
  bool Rencontre(const TypePlage& AAutre) const { return Debut < AAutre.Fin && AAutre.Debut < Fin; }
};

// Whether the hook may read one of the ranges when it follows a modification.
bool PeutLire(THookXi* AHook, const std::vector<TypePlage>& APlages) {
  // varies: a table's hooks are of any class
  const auto* index = dynamic_cast<const TIndexComparaison_*>(AHook);
  if (!index || !index->Uniforme()) return true;
  const std::vector<TInfoChamp*> champs = index->ChampsCompares();
  if (champs.empty()) return true;
  for (const TInfoChamp* champ : champs) {
    if (!champ || champ->TailleOctets() <= 0) return true;
    const TypePlage lue{champ->Offset(), champ->Offset() + champ->TailleOctets()};
    for (const TypePlage& p : APlages)
      if (lue.Rencontre(p)) return true;
  }
  return false;
}

}  // namespace

TModificationChamps::TModificationChamps(TXi& ATable, std::span<const std::string_view> AChamps)
    : FTable(ATable), FHooks(ATable.Hooks()), FSuivis(FHooks.size(), 1) {
  std::vector<TypePlage> plages;
  const TInfosChamps* infos = ATable.GetInfosChamps();
  for (std::string_view nom : AChamps) {
    const TInfoChamp* champ = TInfosChamps::GetInfoChamp(infos, nom);
    if (!champ || champ->TailleOctets() <= 0) return;  // every hook told
    plages.push_back({champ->Offset(), champ->Offset() + champ->TailleOctets()});
  }
  for (size_t r = 0; r < FHooks.size(); ++r) FSuivis[r] = PeutLire(FHooks[r], plages) ? 1 : 0;
  FAucunSuivi = std::find(FSuivis.begin(), FSuivis.end(), uint8_t{1}) == FSuivis.end();
}

bool TModificationChamps::Modifier(uint32_t ANumero, const void* AContenu) const {
  struct TEnCours {
    const TModificationChamps* Avant;
    ~TEnCours() { GModificationChampsEnCours = Avant; }
  } enCours{std::exchange(GModificationChampsEnCours, this)};
  return FTable.ModifierArticle_Untyped(ANumero, AContenu);
}

const TModificationChamps* PrendreModificationChamps(const TXi& ATable) {
  const TModificationChamps* m = GModificationChampsEnCours;
  if (!m || &m->Table() != &ATable) return nullptr;
  GModificationChampsEnCours = nullptr;
  return m->HooksInchanges() ? m : nullptr;
}

}  // namespace nv
