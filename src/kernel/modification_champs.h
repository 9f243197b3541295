// Modifications of a table's articles that change only some fields of their records
// (`TModificationChamps`). Made once for a table and the names of the fields, it notes which of the
// table's hooks follow none of those fields: a comparison index that admits every article alike and
// whose compared fields are all known and lie elsewhere in the record. `Modifier` then writes an article
// through the table's own ModifierArticle_Untyped with those hooks left out of both modification
// operations (when none is left, the hooks are not walked at all); the other hooks, the refusals, the
// transaction, the stamp and the current article are as for any modification. The caller vouches that
// the new record differs from the stored one in the named fields alone. A name the table does not know,
// or hooks changed since the object was made, and every hook is told. Made for every byte of the record
// but one range (`SaufPlage`), it leaves out the hooks that follow only what lies in that range: the
// caller then vouches that the range stays as stored (the ident of a record replaced whole, say).
//
// State: the modification under way (`GModificationChampsEnCours`, one per thread), set by `Modifier`
// for the one call and taken by the table as it starts it, so that no other change, not even one a hook
// makes meanwhile, leaves a hook out. The table is borrowed and must outlive the object.
// Threads: the table's.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <span>
#include <string_view>
#include <vector>

#include "kernel/xi.h"

namespace nv {

class TModificationChamps {
 public:
  TModificationChamps(TXi& ATable, std::span<const std::string_view> AChamps);
  TModificationChamps(TXi& ATable, std::initializer_list<std::string_view> AChamps)
      : TModificationChamps(ATable, std::span<const std::string_view>(AChamps.begin(), AChamps.size())) {}
  // Any byte of the table's record may change but the ATaille bytes at AOffset.
  static TModificationChamps SaufPlage(TXi& ATable, int32_t AOffset, int32_t ATaille);

  // The article's new record written; what ModifierArticle_Untyped answers.
  bool Modifier(uint32_t ANumero, const void* AContenu) const;
  // Whether the hook at that rank of the table's hooks follows a named field (or may).
  bool Suit(size_t ARang) const { return ARang >= FSuivis.size() || FSuivis[ARang] != 0; }
  // Whether no hook of the table follows a named field: the modification then walks no hook.
  bool AucunSuivi() const { return FAucunSuivi; }
  // Whether the hooks are still those the object was made with (the table's hook array at the same
  // version).
  bool HooksInchanges() const { return FTable.VersionHooks() == FVersionHooks; }
  const TXi& Table() const { return FTable; }

 private:
  // [Debut, Fin) of the record.
  struct TPlage {
    int32_t Debut, Fin;
  };
  explicit TModificationChamps(TXi& ATable);
  // Notes the hooks that follow none of the ranges of the record that may change.
  void Noter(const std::vector<TPlage>& APlages);

  TXi& FTable;
  uint64_t FVersionHooks;        // the version of the table's hooks when made
  std::vector<uint8_t> FSuivis;  // by rank: 1 when the hook follows a named field or may
  bool FAucunSuivi = false;
};

// The modification under way on the table, taken (the next change sees none); nil when there is none,
// when it is another table's or when the table's hooks changed since it was made.
const TModificationChamps* PrendreModificationChamps(const TXi& ATable);

}  // namespace nv
