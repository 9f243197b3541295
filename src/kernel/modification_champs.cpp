/*
 * Decides which hooks of a table can ignore a modification, by comparing the byte ranges that may
 * change with the ranges each index compares. The result is noted once, at construction, and holds
 * only while the table keeps the same hook version. Modifier publishes the object in a
 * thread-local pointer for a single write, and the table takes it through
 * PrendreModificationChamps. Every doubtful case falls on the side of telling the hook.
 */
#include "kernel/modification_champs.h"

#include <algorithm>
#include <utility>

#include "core/infos_champs.h"
#include "kernel/index_xi.h"

namespace nv {

namespace {

thread_local const TModificationChamps* GModificationChampsEnCours = nullptr;

template <class P>
bool Rencontre(const P& A, const P& B) {
  // Ends are exclusive: [0, 4) and [4, 8) do not meet, [0, 5) and [4, 8) do.
  return A.Debut < B.Fin && B.Debut < A.Fin;
}

// Whether the hook may read one of the ranges when it follows a modification.
template <class P>
bool PeutLire(THookXi* AHook, const std::vector<P>& APlages) {
  // varies: a table's hooks are of any class
  const auto* index = dynamic_cast<const TIndexComparaison_*>(AHook);
  // Nothing is known of what another kind of hook reads, and an index that does not treat every
  // article alike may depend on other fields, so both count as readers.
  if (!index || !index->Uniforme()) return true;
  const std::vector<TInfoChamp*> champs = index->ChampsCompares();
  if (champs.empty()) return true;
  for (const TInfoChamp* champ : champs) {
    // A field without a known extent could lie anywhere in the record.
    if (!champ || champ->TailleOctets() <= 0) return true;
    const P lue{champ->Offset(), champ->Offset() + champ->TailleOctets()};
    for (const P& p : APlages)
      if (Rencontre(lue, p)) return true;
  }
  return false;
}

}  // namespace

// Every hook starts as following, so a public constructor or SaufPlage that returns early leaves
// the cautious answer in place.
TModificationChamps::TModificationChamps(TXi& ATable)
    : FTable(ATable), FVersionHooks(ATable.VersionHooks()), FSuivis(ATable.Hooks().size(), 1) {}

TModificationChamps::TModificationChamps(TXi& ATable, std::span<const std::string_view> AChamps)
    : TModificationChamps(ATable) {
  std::vector<TPlage> plages;
  const TInfosChamps* infos = ATable.GetInfosChamps();
  for (std::string_view nom : AChamps) {
    const TInfoChamp* champ = TInfosChamps::GetInfoChamp(infos, nom);
    if (!champ || champ->TailleOctets() <= 0) return;  // every hook told
    plages.push_back({champ->Offset(), champ->Offset() + champ->TailleOctets()});
  }
  Noter(plages);
}

TModificationChamps TModificationChamps::SaufPlage(TXi& ATable, int32_t AOffset, int32_t ATaille) {
  TModificationChamps m(ATable);
  const int32_t taille = ATable.GestionContenu().FTailleContenu;
  // The bound is tested by subtraction, so that a large AOffset plus ATaille cannot overflow.
  if (AOffset < 0 || ATaille <= 0 || AOffset > taille - ATaille) return m;  // every hook told
  std::vector<TPlage> plages;
  // For a record of 100 bytes and 4 bytes kept at 8, the ranges that may change are [0, 8) and
  // [12, 100).
  if (AOffset > 0) plages.push_back({0, AOffset});
  if (AOffset + ATaille < taille) plages.push_back({AOffset + ATaille, taille});
  m.Noter(plages);
  return m;
}

void TModificationChamps::Noter(const std::vector<TPlage>& APlages) {
  const TXi::THooks& hooks = FTable.Hooks();
  for (size_t r = 0; r < hooks.size(); ++r) FSuivis[r] = PeutLire(hooks[r], APlages) ? 1 : 0;
  // Also true for a table without hooks, where nothing is found in the empty array.
  FAucunSuivi = std::find(FSuivis.begin(), FSuivis.end(), uint8_t{1}) == FSuivis.end();
}

bool TModificationChamps::Modifier(uint32_t ANumero, const void* AContenu) const {
  // No hook to leave out: none is walked at all.
  if (FAucunSuivi && HooksInchanges()) return FTable.ModifierArticleSansHooks_(ANumero, AContenu);
  // The destructor puts the previous pointer back even when the write throws or the table never
  // took the object, so no later change inherits it.
  struct TEnCours {
    const TModificationChamps* Avant;
    ~TEnCours() { GModificationChampsEnCours = Avant; }
  } enCours{std::exchange(GModificationChampsEnCours, this)};
  return FTable.ModifierArticle_Untyped(ANumero, AContenu);
}

const TModificationChamps* PrendreModificationChamps(const TXi& ATable) {
  const TModificationChamps* m = GModificationChampsEnCours;
  if (!m || &m->Table() != &ATable) return nullptr;
  // Cleared before the version test: an outdated object is used up too, and changes made by hooks
  // during this write tell every hook.
  GModificationChampsEnCours = nullptr;
  return m->HooksInchanges() ? m : nullptr;
}

}  // namespace nv
