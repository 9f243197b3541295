// Table units of the two tables that only the marks product's bases older than 12.0.0.0 hold, read with
// such a base and never written: the enumerated labels (`TXiEnumerationTbxAvant11_0_0`: professions,
// kinships, boarding regimes and pupil statuses of the bases older than 10.0.0.0) and the long texts
// (`TXiTexteTbxAvant1200`), which the conversions of the other tables look up by ident. Neither is one
// of the base's own tables: the storage adds it to the base when the file holds it
// (storage/shared/net_table_drv_anciennes_tbx.h). Each has its ident index only.
//
// Threads: the tables' (main thread only).
#pragma once

#include <cstdint>
#include <string>

#include "core/type_info.h"
#include "model/shared/table_declaration.h"

namespace nv {

NV_ENUM(TypeGenreEnumerationAvant11_0_0, uint8_t, Profession, LienDeParente, RegimeEleve, StatutEleve)

// Libelle: at most 35 characters (the capacity of the stored field).
#define NV_TABLE_EnumerationTbxAvant11_0_0(E) \
  E(Champ, uint32_t, Ident)                   \
  E(Champ, std::string, Libelle)              \
  E(Champ, TypeGenreEnumerationAvant11_0_0, Genre)

NV_TABLE(EnumerationTbxAvant11_0_0)

class TXiEnumerationTbxAvant11_0_0 : public TXiEnumerationTbxAvant11_0_0_Base {
  NV_CLASSE(TXiEnumerationTbxAvant11_0_0, TXiEnumerationTbxAvant11_0_0_Base)
 public:
  TXiEnumerationTbxAvant11_0_0() = default;
};

#define NV_TABLE_TexteTbxAvant1200(E) \
  E(Champ, uint32_t, Ident)           \
  E(Champ, std::string, Chaine)

NV_TABLE(TexteTbxAvant1200)

class TXiTexteTbxAvant1200 : public TXiTexteTbxAvant1200_Base {
  NV_CLASSE(TXiTexteTbxAvant1200, TXiTexteTbxAvant1200_Base)
 public:
  TXiTexteTbxAvant1200() = default;
};

}  // namespace nv
