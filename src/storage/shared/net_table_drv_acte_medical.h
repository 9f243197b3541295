// Storage of the medical acts ("ACTEMEDICAL", a datum that base files hold from 10.0.0.0 on): the
// current layout, 86-byte blocks (ident, then the label as a wide short string of capacity 40), and the
// 48-byte layout of the marks product's bases older than 11.0.0, read only, whose label is an ANSI short
// string of capacity 43 cut to its first 40 characters. A stored label length beyond its field refuses
// the record (the error of the short strings), never a read past the field.
//
// Threads: the base's.
#pragma once

#include "model/shared/table_drv_medical.h"
#include "storage/shared/declaration_stockage.h"

namespace nv {

// clang-format off
#define NV_STOCKAGE_ActeMedical(E)                                                                      \
  E(Nom, "ACTEMEDICAL")                                                                                 \
  E(VersionCreation, 10, 0, 0, 0)                                                                       \
  E(Choix, TBXAvant11_0_0, PNV_TAMBRIX, 11, 0, 0)                                                       \
                                                                                                        \
  E(Courante, TNetActeMedical, "TypeNetActeMedical", Bloc, 86)                                          \
  E(Champ, Courante, 0, Cardinal, Ident, Ident, Copie)                                                  \
  E(Champ, Courante, 4, W(40), Libelle, Libelle, Copie)                                                 \
                                                                                                        \
  E(Ancienne, TBXAvant11_0_0, TNetActeMedicalTBXAvant11_0_0, "TypeNetActeMedicalTBXAvant11_0_0", Bloc, 48) \
  E(Champ, TBXAvant11_0_0, 0, Cardinal, Ident, Ident, Copie)                                            \
  E(Champ, TBXAvant11_0_0, 4, A(43), Libelle, Libelle, Copie)
// clang-format on

NV_STOCKAGE(ActeMedical)

}  // namespace nv
