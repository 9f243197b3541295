// Storage of the national structure tables: the national subjects ("MATIEREGEP"), the national training
// modules ("MEFGEP"), their statistical groups ("MEFSTAT4GEP") and the teaching modalities
// ("MODALITEGEP"). Every layout is one block. The older layouts of this product:
// - a national subject's establishment Ident goes first through the converter
//   "SuppressionEtablissementZYVAvantDravon" (0 when it has no translation), then is resolved as a
//   mandatory reference;
// - a module stored its group's code, not its Ident: the group is looked up by code, and a code that
//   names no group is the error "Code MEF Stat4 Inexistant" (the module is still read, without group).
// The modalities store the handled flag before the co-teaching flag; the record holds them the other
// way round: they go by name.
//
// Threads: the base's.
#pragma once

#include <cstdint>
#include <string>

#include "model/shared/table_drv_etablissement_base.h"
#include "model/shared/table_drv_matiere_gep.h"
#include "model/shared/table_drv_nomenclatures_gep.h"
#include "storage/shared/declaration_stockage.h"

namespace nv {

// Describes the stored bytes of four tables as macro lists, one list per table, with the hooks for
// values that the older layouts kept in another form. A list applies the macro E to each of its
// entries, so the declarations at the end of the header and the definitions in the .cpp can expand
// the same text. A field entry gives its layout, offset, stored type, stored name, record name and
// conversion. Offsets are written by hand: each one is the previous offset plus that field's size,
// and the last field or padding must end at the block size. As the offsets show, W(n) takes 2 * (n
// + 1) bytes and A(n) takes n + 1.
inline constexpr const char* NomConvertisseurSuppressionEtablissementZYV = "SuppressionEtablissementZYVAvantDravon";
// Reported for a non-empty code only, since an empty one simply means a module without group. The
// text has no placeholder, so the code that was not found does not appear in the error.
inline constexpr const char* MsgCodeMEFStat4Inexistant = "Code MEF Stat4 Inexistant";

// The MatiereGEP list names this struct in its Regles entry and the method in
// Crochet(EtablissementAncien), so a change of name must be made in both places. AIdent is the
// Ident as the old record stored it, before translation, and the result goes into
// NumeroEtablissementBase. Both older layouts use this hook, while the current one resolves its
// Ident directly, without the converter.
struct TReglesNetMatiereGEP {
  // The old establishment Ident, translated, as a mandatory reference.
  static void EtablissementAncien(stockage::TContexteCodec& AContexte, const uint32_t& AIdent,
                                  TypeMatiereGEP& AArticle);
};
// The older layouts attach this hook with a Crochet entry of its own instead of a Champ, because
// the stored code has no field in the record: only NumeroMEFStat4 is filled, with 0 for no group.
// The code arrives as a std::string whether it was stored as W(4) or ASlot(8), so one hook serves
// both layouts. The group table must hold its groups when the hook runs, otherwise each non-empty
// code is reported as unknown.
struct TReglesNetMEFGEP {
  // The group of that code; an unknown non-empty code is reported.
  static void CodeMEFStat4Ancien(stockage::TContexteCodec& AContexte, const std::string& ACode, TypeMEFGEP& AArticle);
};

// clang-format off
#define NV_STOCKAGE_MATIERE_GEP_172(E, L, Etablissement)                                                 \
  E(Champ, L, 0, Cardinal, Ident, Ident, Copie)                                                          \
  E(Champ, L, 4, W(6), Matricule, Matricule, Copie)                                                      \
  E(Champ, L, 18, W(6), Code, Code, Copie)                                                               \
  E(Champ, L, 32, W(25), Libelle, Libelle, Copie)                                                        \
  E(Champ, L, 84, W(40), LibelleLong, LibelleLong, Copie)                                                \
  E(Champ, L, 166, Booleen, ETP, ETP, Copie)                                                             \
  E(Champ, L, 167, Booleen, Traite, Traite, Copie)                                                       \
  E(Champ, L, 168, Cardinal, IdentEtablissement, NumeroEtablissementBase, Etablissement)

// The current layout and ZYVAvant1600 share the same 172 bytes and differ only in how the
// establishment is converted, which is why the field list takes that conversion as a parameter.
// Their equal size cannot tell them apart, so the Choix entries must. In ZYVAvant1500 the strings
// are A instead of W: Matricule takes 7 bytes, from 4 to 11, where the 172-byte form takes 14,
// from 4 to 18. There the two flags end at 87, and the one byte of Bourrage puts
// IdentEtablissement at 88, a multiple of 4, for a block of 92.
#define NV_STOCKAGE_MatiereGEP(E)                                                                        \
  E(Nom, "MATIEREGEP")                                                                                   \
  E(Regles, TReglesNetMatiereGEP)                                                                        \
  E(Choix, ZYVAvant1500, PNV_ZYV, 14, 0, 99, 0)                                                          \
  E(Choix, ZYVAvant1600, PNV_ZYV, 16, 0, 0, 0)                                                           \
                                                                                                         \
  E(Courante, TNetMatiereGEP, "TypeNetMatiereGEP", Bloc, 172)                                            \
  NV_STOCKAGE_MATIERE_GEP_172(E, Courante, Ident(EtablissementBase, Oui, Non, 0))                        \
                                                                                                         \
  E(Ancienne, ZYVAvant1600, TNetMatiereGEPZYVAvant1600, "TypeNetMatiereGEPZYVAvant1600", Bloc, 172)      \
  NV_STOCKAGE_MATIERE_GEP_172(E, ZYVAvant1600, Crochet(EtablissementAncien))                             \
                                                                                                         \
  E(Ancienne, ZYVAvant1500, TNetMatiereGEPZYVAvant1500, "TypeNetMatiereGEPZYVAvant1500", Bloc, 92)       \
  E(Champ, ZYVAvant1500, 0, Cardinal, Ident, Ident, Copie)                                               \
  E(Champ, ZYVAvant1500, 4, A(6), Matricule, Matricule, Copie)                                           \
  E(Champ, ZYVAvant1500, 11, A(6), Code, Code, Copie)                                                    \
  E(Champ, ZYVAvant1500, 18, A(25), Libelle, Libelle, Copie)                                             \
  E(Champ, ZYVAvant1500, 44, A(40), LibelleLong, LibelleLong, Copie)                                     \
  E(Champ, ZYVAvant1500, 85, Booleen, ETP, ETP, Copie)                                                   \
  E(Champ, ZYVAvant1500, 86, Booleen, Traite, Traite, Copie)                                             \
  E(Bourrage, ZYVAvant1500, 87, 1)                                                                       \
  E(Champ, ZYVAvant1500, 88, Cardinal, IdentEtablissement, NumeroEtablissementBase, Crochet(EtablissementAncien))

// The current layout and ZYVAvant1600 agree up to Effectif at 150 and differ in the group: a
// 4-byte Ident ends the block at 154 + 4 = 158, a W(4) code at 154 + 10 = 164. ZYVAvant1500 uses
// ASlot(n) where the string's slot is given in whole bytes: LibelleLong goes from 36 to 80, so its
// 44 bytes include what keeps Effectif on a multiple of 4. Its last slot, 84 + 8, closes the block
// at 92. The ZYVAvant1600 choice has other version numbers here (15, 0, 99, 0) than in MatiereGEP
// (16, 0, 0, 0), so one cannot be copied to the other.
#define NV_STOCKAGE_MEFGEP(E)                                                                            \
  E(Nom, "MEFGEP")                                                                                       \
  E(Regles, TReglesNetMEFGEP)                                                                            \
  E(Choix, ZYVAvant1500, PNV_ZYV, 14, 0, 99, 0)                                                          \
  E(Choix, ZYVAvant1600, PNV_ZYV, 15, 0, 99, 0)                                                          \
                                                                                                         \
  E(Courante, TNetMEFGEP, "TypeNetMEFGEP", Bloc, 158)                                                    \
  E(Champ, Courante, 0, Cardinal, Ident, Ident, Copie)                                                   \
  E(Champ, Courante, 4, W(11), Matricule, Matricule, Copie)                                              \
  E(Champ, Courante, 28, W(6), Code, Code, Copie)                                                        \
  E(Champ, Courante, 42, W(5), Code2, Code2, Copie)                                                      \
  E(Champ, Courante, 54, W(6), Libelle, Libelle, Copie)                                                  \
  E(Champ, Courante, 68, W(40), LibelleLong, LibelleLong, Copie)                                         \
  E(Champ, Courante, 150, Cardinal, Effectif, Effectif, Copie)                                           \
  E(Champ, Courante, 154, Cardinal, IdentMEFStat4, NumeroMEFStat4, Ident(MEFStat4GEP, Non, Non, 0))      \
                                                                                                         \
  E(Ancienne, ZYVAvant1600, TNetMEFGEPZYVAvant1600, "TypeNetMEFGEPAvant1600", Bloc, 164)                 \
  E(Champ, ZYVAvant1600, 0, Cardinal, Ident, Ident, Copie)                                               \
  E(Champ, ZYVAvant1600, 4, W(11), Matricule, Matricule, Copie)                                          \
  E(Champ, ZYVAvant1600, 28, W(6), Code, Code, Copie)                                                    \
  E(Champ, ZYVAvant1600, 42, W(5), Code2, Code2, Copie)                                                  \
  E(Champ, ZYVAvant1600, 54, W(6), Libelle, Libelle, Copie)                                              \
  E(Champ, ZYVAvant1600, 68, W(40), LibelleLong, LibelleLong, Copie)                                     \
  E(Champ, ZYVAvant1600, 150, Cardinal, Effectif, Effectif, Copie)                                       \
  E(Crochet, ZYVAvant1600, 154, W(4), CodeMEFStat4, CodeMEFStat4Ancien)                                  \
                                                                                                         \
  E(Ancienne, ZYVAvant1500, TNetMEFGEPZYVAvant1500, "TypeNetMEFGEPZYVAvant1500", Bloc, 92)               \
  E(Champ, ZYVAvant1500, 0, Cardinal, Ident, Ident, Copie)                                               \
  E(Champ, ZYVAvant1500, 4, ASlot(12), Matricule, Matricule, Copie)                                      \
  E(Champ, ZYVAvant1500, 16, A(6), Code, Code, Copie)                                                    \
  E(Champ, ZYVAvant1500, 23, A(5), Code2, Code2, Copie)                                                  \
  E(Champ, ZYVAvant1500, 29, A(6), Libelle, Libelle, Copie)                                              \
  E(Champ, ZYVAvant1500, 36, ASlot(44), LibelleLong, LibelleLong, Copie)                                 \
  E(Champ, ZYVAvant1500, 80, Cardinal, Effectif, Effectif, Copie)                                        \
  E(Crochet, ZYVAvant1500, 84, ASlot(8), CodeMEFStat4, CodeMEFStat4Ancien)

// No Regles entry is needed, as each field is a plain copy in both layouts. The current block is
// packed without padding: the code covers 4 to 14 and the flag at 14 makes 15 bytes. In
// ZYVAvant1500 the code ends at 9, the flag at 10, and two bytes of Bourrage complete the 12. The
// module hook searches this table by Code, so that field must keep its text in each layout.
#define NV_STOCKAGE_MEFStat4GEP(E)                                                                       \
  E(Nom, "MEFSTAT4GEP")                                                                                  \
  E(Choix, ZYVAvant1500, PNV_ZYV, 14, 0, 99, 0)                                                          \
                                                                                                         \
  E(Courante, TNetMEFStat4GEP, "TypeNetMEFStat4GEP", Bloc, 15)                                           \
  E(Champ, Courante, 0, Cardinal, Ident, Ident, Copie)                                                   \
  E(Champ, Courante, 4, W(4), Code, Code, Copie)                                                         \
  E(Champ, Courante, 14, Booleen, IndemnitePP, IndemnitePP, Copie)                                       \
                                                                                                         \
  E(Ancienne, ZYVAvant1500, TNetMEFStat4GEPZYVAvant1500, "TypeNetMEFStat4GEPZYVAvant1500", Bloc, 12)     \
  E(Champ, ZYVAvant1500, 0, Cardinal, Ident, Ident, Copie)                                               \
  E(Champ, ZYVAvant1500, 4, A(4), Code, Code, Copie)                                                     \
  E(Champ, ZYVAvant1500, 9, Booleen, IndemnitePP, IndemnitePP, Copie)                                    \
  E(Bourrage, ZYVAvant1500, 10, 2)

// Both layouts are 12 bytes long, so the size check on a record would accept one read as the
// other; only the Choix entry separates them. The flags sit at 10 and 11 after a W(2) code of 6
// bytes, but at 7 and 8 after an A(2) code of 3 bytes, where Bourrage fills 9 to 11. Traite comes
// before CoEns in both, and swapping the two lines without their offsets would break the ascending
// order.
#define NV_STOCKAGE_ModaliteGEP(E)                                                                       \
  E(Nom, "MODALITEGEP")                                                                                  \
  E(Choix, ZYVAvant1500, PNV_ZYV, 14, 0, 99, 0)                                                          \
                                                                                                         \
  E(Courante, TNetModaliteGEP, "TypeNetModaliteGEP", Bloc, 12)                                           \
  E(Champ, Courante, 0, Cardinal, Ident, Ident, Copie)                                                   \
  E(Champ, Courante, 4, W(2), Code, Code, Copie)                                                         \
  E(Champ, Courante, 10, Booleen, Traite, Traite, Copie)                                                 \
  E(Champ, Courante, 11, Booleen, CoEns, CoEns, Copie)                                                   \
                                                                                                         \
  E(Ancienne, ZYVAvant1500, TNetModaliteGEPZYVAvant1500, "TypeNetModaliteGEPZYVAvant1500", Bloc, 12)     \
  E(Champ, ZYVAvant1500, 0, Cardinal, Ident, Ident, Copie)                                               \
  E(Champ, ZYVAvant1500, 4, A(2), Code, Code, Copie)                                                     \
  E(Champ, ZYVAvant1500, 7, Booleen, Traite, Traite, Copie)                                              \
  E(Champ, ZYVAvant1500, 8, Booleen, CoEns, CoEns, Copie)                                                \
  E(Bourrage, ZYVAvant1500, 9, 3)
// clang-format on

NV_STOCKAGE(MatiereGEP)
NV_STOCKAGE(MEFGEP)
NV_STOCKAGE(MEFStat4GEP)
NV_STOCKAGE(ModaliteGEP)

}  // namespace nv
