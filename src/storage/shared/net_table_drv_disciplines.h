// Storage of the national disciplines ("DISCIPLINEGEP"), the base's disciplines ("DISCIPLINE"), the
// national divisions ("DIVISIONGEP") and the national groups ("GROUPEGEP"), with the older layouts of
// this product and of the marks product. All are blocks; none has initial articles.
//
// This product's older divisions and groups named an establishment of its former establishments table:
// the stored Ident goes through the translator "SuppressionEtablissementZYVAvantDravon" (filled by that
// table's reading) to a base establishment; without translation the reference is 0 with the
// unresolved-reference error.
//
// Threads: the base's.
#pragma once

#include <cstdint>

#include "model/shared/table_drv_contrat.h"
#include "model/shared/table_drv_discipline.h"
#include "model/shared/table_drv_discipline_gep.h"
#include "model/shared/table_drv_division_gep.h"
#include "model/shared/table_drv_etablissement_base.h"
#include "model/shared/table_drv_groupe_gep.h"
#include "model/shared/table_drv_professeur_gep.h"
#include "storage/shared/declaration_stockage.h"

namespace nv {

// The translator of the establishments of this product's former table into base establishments.
inline constexpr const char* NomTranslateurSuppressionEtablissementZYV = "SuppressionEtablissementZYVAvantDravon";

// The base establishment of an old establishment Ident through the translator (0 when the base has no
// such translator or it knows no translation of the Ident).
uint32_t IdentEtablissementBaseDAncienEtablissement(const stockage::TContexteCodec& AContexte, uint32_t AIdent);

// Hooks named by the Regles entry of the divisions and the groups. One template serves both, since
// it only needs an article with a NumeroEtablissementBase field. It is called from the Crochet
// entries of their ZYVAvant1600 and ZYVAvant1500 layouts, where the stored cardinal is an Ident of
// the former establishments table. The current layouts store the Ident of a base establishment and
// resolve it with an ordinary Champ, so they must not go through here: their Ident would be
// translated a second time.
struct TReglesNetStructuresGEP {
  // The old establishment, translated, then the mandatory reference to the base establishments.
  template <class T>
  static void EtablissementAncien(stockage::TContexteCodec& AContexte, const uint32_t& AIdent, T& AArticle) {
    // Two steps in a fixed order: the translation turns the old Ident into the Ident of a base
    // establishment, then the conversion turns that Ident into the number held by the article. If
    // the translator gives 3 for a stored 7, the establishment looked up is the one of Ident 3;
    // looking up 7 directly could hit an unrelated one. The translator must already be filled when
    // a division or group is read, otherwise the translation gives 0. The reference is passed as
    // mandatory (true), so that this 0 is reported through AContexte.Erreur instead of passing for
    // an intended absence.
    AArticle.NumeroEtablissementBase =
        ConvertirIdentEnNumero(stockage::TableDe<TXiEtablissementBase>(AContexte),
                               IdentEtablissementBaseDAncienEtablissement(AContexte, AIdent), true, AContexte.Xi(),
                               AContexte.Erreur, false, 0);
  }
};

// clang-format off
#define NV_STOCKAGE_DisciplineGEP(E)                                                                     \
  E(Nom, "DISCIPLINEGEP")                                                                                \
  E(Choix, ZYVAvant1500, PNV_ZYV, 14, 0, 99, 0)                                                          \
  E(Choix, ZYVAvant1600, PNV_ZYV, 16, 0, 0, 0)                                                           \
  E(Courante, TNetDisciplineGEP, "TypeNetDisciplineGEP", Bloc, 38)                                       \
  E(Champ, Courante, 0, Cardinal, Ident, Ident, Copie)                                                   \
  E(Champ, Courante, 4, W(5), Nom, Nom, Copie)                                                           \
  E(Champ, Courante, 16, W(10), Libelle, Libelle, Copie)                                                 \
  E(Ancienne, ZYVAvant1600, TNetDisciplineGEPZYVAvant1600, "TypeNetDisciplineGEPZYVAvant1600", Bloc, 39) \
  E(Champ, ZYVAvant1600, 0, Cardinal, Ident, Ident, Copie)                                               \
  E(Champ, ZYVAvant1600, 4, W(5), Nom, Nom, Copie)                                                       \
  E(Champ, ZYVAvant1600, 16, W(10), Libelle, Libelle, Copie)                                             \
  E(Ignore, ZYVAvant1600, 38, Booleen, Traite)                                                           \
  E(Ancienne, ZYVAvant1500, TNetDisciplineGEPZYVAvant1500, "TypeNetDisciplineGEPZYVAvant1500", Bloc, 24) \
  E(Champ, ZYVAvant1500, 0, Cardinal, Ident, Ident, Copie)                                               \
  E(Champ, ZYVAvant1500, 4, ASlot(6), Nom, Nom, Copie)                                                   \
  E(Champ, ZYVAvant1500, 10, ASlot(11), Libelle, Libelle, Copie)                                         \
  E(Ignore, ZYVAvant1500, 21, Booleen, Traite)                                                           \
  E(Bourrage, ZYVAvant1500, 22, 2)

// W(n) takes 2 × (n + 1) bytes and ASlot(n) takes n: in the current block W(8) runs from 4 to 21
// and W(15) from 26 to 57, hence 58. In ZYVAvant1500 the ignored fields hold bytes 16 to 35 and
// must stay declared to account for them. The TBX layouts store the name as Code and have no
// national discipline, so TBXAvant12_0_0 is 4 bytes shorter than the current one, 54. The TBX
// choices go from the lowest limit up; keep that order, as a base under 11.0.0 is also under
// 12.0.0. This table alone here has no ZYVAvant1600 layout.
#define NV_STOCKAGE_Discipline(E)                                                                        \
  E(Nom, "DISCIPLINE")                                                                                   \
  E(Choix, ZYVAvant1500, PNV_ZYV, 14, 0, 99, 0)                                                          \
  E(Choix, TBXAvant11_0_0, PNV_TAMBRIX, 11, 0, 0)                                                        \
  E(Choix, TBXAvant12_0_0, PNV_TAMBRIX, 12, 0, 0, 0)                                                     \
  E(Courante, TNetDiscipline, "TypeNetDiscipline", Bloc, 58)                                             \
  E(Champ, Courante, 0, Cardinal, Ident, Ident, Copie)                                                   \
  E(Champ, Courante, 4, W(8), Nom, Nom, Copie)                                                           \
  E(Champ, Courante, 22, Cardinal, IdentDisciplineGEP, NumeroDisciplineGEP, Ident(DisciplineGEP, Non, Non, 0)) \
  E(Champ, Courante, 26, W(15), Libelle, Libelle, Copie)                                                 \
  E(Ancienne, ZYVAvant1500, TNetDisciplineZYVAvant1500, "TypeNetDisciplineZYVAvant1500", Bloc, 56)       \
  E(Champ, ZYVAvant1500, 0, Cardinal, Ident, Ident, Copie)                                               \
  E(Champ, ZYVAvant1500, 4, ASlot(12), Nom, Nom, Copie)                                                  \
  E(Ignore, ZYVAvant1500, 16, Double, HSADiscipline)                                                     \
  E(Ignore, ZYVAvant1500, 24, Double, RestitutionMoyens)                                                 \
  E(Ignore, ZYVAvant1500, 32, Cardinal, NombrePoste)                                                     \
  E(Champ, ZYVAvant1500, 36, Cardinal, IdentDisciplineGEP, NumeroDisciplineGEP,                         \
    Ident(DisciplineGEP, Non, Non, 0))                                                                   \
  E(Champ, ZYVAvant1500, 40, ASlot(16), Libelle, Libelle, Copie)                                         \
  E(Ancienne, TBXAvant12_0_0, TNetDisciplineTBXAvant12_0_0, "TypeNetDisciplineTBXAvant12_0_0", Bloc, 54) \
  E(Champ, TBXAvant12_0_0, 0, Cardinal, Ident, Ident, Copie)                                             \
  E(Champ, TBXAvant12_0_0, 4, W(8), Code, Nom, Copie)                                                    \
  E(Champ, TBXAvant12_0_0, 22, W(15), Libelle, Libelle, Copie)                                           \
  E(Ancienne, TBXAvant11_0_0, TNetDisciplineTBXAvant11_0_0, "TypeNetDisciplineTBXAvant11_0_0", Bloc, 32) \
  E(Champ, TBXAvant11_0_0, 0, Cardinal, Ident, Ident, Copie)                                             \
  E(Champ, TBXAvant11_0_0, 4, ASlot(9), Code, Nom, Copie)                                                \
  E(Champ, TBXAvant11_0_0, 13, ASlot(19), Libelle, Libelle, Copie)

// The current and ZYVAvant1600 blocks have the same 66 bytes and the same offsets; only the
// version choice tells them apart. The difference is at 58: a base establishment's Ident in the
// first, a former establishment's in the second, hence the hook. The shared fields end at 58, as
// W(4) takes 10 bytes from 48. Their macro is defined further down, which works because it is
// expanded only where this list is used. In ZYVAvant1500 the one-byte boolean at 28 is followed by
// 3 padding bytes so that the teacher's Ident falls at 32; the block ends at 48 + 4 = 52.
#define NV_STOCKAGE_DivisionGEP(E)                                                                       \
  E(Nom, "DIVISIONGEP")                                                                                  \
  E(Regles, TReglesNetStructuresGEP)                                                                     \
  E(Choix, ZYVAvant1500, PNV_ZYV, 14, 0, 99, 0)                                                          \
  E(Choix, ZYVAvant1600, PNV_ZYV, 16, 0, 0, 0)                                                           \
  E(Courante, TNetDivisionGEP, "TypeNetDivisionGEP", Bloc, 66)                                           \
  NV_TS_CHAMPS_DIVISION_GEP(E, Courante)                                                                 \
  E(Champ, Courante, 58, Cardinal, IdentEtablissementBase, NumeroEtablissementBase,                      \
    Ident(EtablissementBase, Oui, Non, 0))                                                               \
  E(Champ, Courante, 62, Cardinal, IdentContrat, NumeroContrat, IdentSens(Contrat, Non, Non, 0, Oui, Non, 0)) \
  E(Ancienne, ZYVAvant1600, TNetDivisionGEPZYVAvant1600, "TypeNetDivisionGEPZYVAvant1600", Bloc, 66)     \
  NV_TS_CHAMPS_DIVISION_GEP(E, ZYVAvant1600)                                                             \
  E(Crochet, ZYVAvant1600, 58, Cardinal, IdentEtablissement, EtablissementAncien)                        \
  E(Champ, ZYVAvant1600, 62, Cardinal, IdentContrat, NumeroContrat, Ident(Contrat, Non, Non, 0))         \
  E(Ancienne, ZYVAvant1500, TNetDivisionGEPZYVAvant1500, "TypeNetDivisionGEPZYVAvant1500", Bloc, 52)     \
  E(Champ, ZYVAvant1500, 0, Cardinal, Ident, Ident, Copie)                                               \
  E(Champ, ZYVAvant1500, 4, ASlot(20), Nom, Nom, Copie)                                                  \
  E(Champ, ZYVAvant1500, 24, Cardinal, Effectif, Effectif, Copie)                                        \
  E(Champ, ZYVAvant1500, 28, Booleen, Partie, Partie, Copie)                                             \
  E(Bourrage, ZYVAvant1500, 29, 3)                                                                       \
  E(Champ, ZYVAvant1500, 32, Cardinal, IdentProfPrincipal, NumeroProfPrincipal, Ident(ProfesseurGEP, Non, Non, 0)) \
  E(Champ, ZYVAvant1500, 36, Booleen, Traite, Traite, Copie)                                             \
  E(Champ, ZYVAvant1500, 37, ASlot(7), ANFF, ANFF, Copie)                                                \
  E(Crochet, ZYVAvant1500, 44, Cardinal, IdentEtablissement, EtablissementAncien)                        \
  E(Champ, ZYVAvant1500, 48, Cardinal, IdentContrat, NumeroContrat, Ident(Contrat, Oui, Non, 0))

// The fields the current and 15-format divisions share before the establishment.
#define NV_TS_CHAMPS_DIVISION_GEP(E, L)                                                                  \
  E(Champ, L, 0, Cardinal, Ident, Ident, Copie)                                                          \
  E(Champ, L, 4, W(16), Nom, Nom, Copie)                                                                 \
  E(Champ, L, 38, Cardinal, Effectif, Effectif, Copie)                                                   \
  E(Champ, L, 42, Booleen, Partie, Partie, Copie)                                                        \
  E(Champ, L, 43, Cardinal, IdentProfPrincipal, NumeroProfPrincipal, Ident(ProfesseurGEP, Non, Non, 0))  \
  E(Champ, L, 47, Booleen, Traite, Traite, Copie)                                                        \
  E(Champ, L, 48, W(4), ANFF, ANFF, Copie)

// Built like the divisions, without Partie and the main teacher: 1 + 4 bytes less, so the
// establishment is at 53 instead of 58 and the size is 61 instead of 66. Here too the current and
// ZYVAvant1600 blocks have equal sizes and offsets and differ by what the cardinal at 53 refers
// to, so the size can't be used to recognise the layout. ZYVAvant1500 needs no padding: the
// boolean at 28 and the 7-byte slot at 29 end exactly at 36, where the old establishment's Ident
// starts, and the contract at 40 closes the 44 bytes.
#define NV_STOCKAGE_GroupeGEP(E)                                                                         \
  E(Nom, "GROUPEGEP")                                                                                    \
  E(Regles, TReglesNetStructuresGEP)                                                                     \
  E(Choix, ZYVAvant1500, PNV_ZYV, 14, 0, 99, 0)                                                          \
  E(Choix, ZYVAvant1600, PNV_ZYV, 16, 0, 0, 0)                                                           \
  E(Courante, TNetGroupeGEP, "TypeNetGroupeGEP", Bloc, 61)                                               \
  NV_TS_CHAMPS_GROUPE_GEP(E, Courante)                                                                   \
  E(Champ, Courante, 53, Cardinal, IdentEtablissementBase, NumeroEtablissementBase,                      \
    Ident(EtablissementBase, Oui, Non, 0))                                                               \
  E(Champ, Courante, 57, Cardinal, IdentContrat, NumeroContrat, Ident(Contrat, Oui, Non, 0))             \
  E(Ancienne, ZYVAvant1600, TNetGroupeGEPZYVAvant1600, "TypeNetGroupeGEPZYVAvant1600", Bloc, 61)         \
  NV_TS_CHAMPS_GROUPE_GEP(E, ZYVAvant1600)                                                               \
  E(Crochet, ZYVAvant1600, 53, Cardinal, IdentEtablissement, EtablissementAncien)                        \
  E(Champ, ZYVAvant1600, 57, Cardinal, IdentContrat, NumeroContrat, Ident(Contrat, Oui, Non, 0))         \
  E(Ancienne, ZYVAvant1500, TNetGroupeGEPZYVAvant1500, "TypeNetGroupeGEPZYVAvant1500", Bloc, 44)         \
  E(Champ, ZYVAvant1500, 0, Cardinal, Ident, Ident, Copie)                                               \
  E(Champ, ZYVAvant1500, 4, ASlot(20), Nom, Nom, Copie)                                                  \
  E(Champ, ZYVAvant1500, 24, Cardinal, Effectif, Effectif, Copie)                                        \
  E(Champ, ZYVAvant1500, 28, Booleen, Traite, Traite, Copie)                                             \
  E(Champ, ZYVAvant1500, 29, ASlot(7), ANFF, ANFF, Copie)                                                \
  E(Crochet, ZYVAvant1500, 36, Cardinal, IdentEtablissement, EtablissementAncien)                        \
  E(Champ, ZYVAvant1500, 40, Cardinal, IdentContrat, NumeroContrat, Ident(Contrat, Non, Non, 0))

// The fields the current and 15-format groups share before the establishment.
#define NV_TS_CHAMPS_GROUPE_GEP(E, L)                                                                    \
  E(Champ, L, 0, Cardinal, Ident, Ident, Copie)                                                          \
  E(Champ, L, 4, W(16), Nom, Nom, Copie)                                                                 \
  E(Champ, L, 38, Cardinal, Effectif, Effectif, Copie)                                                   \
  E(Champ, L, 42, Booleen, Traite, Traite, Copie)                                                        \
  E(Champ, L, 43, W(4), ANFF, ANFF, Copie)
// clang-format on

NV_STOCKAGE(DisciplineGEP)
NV_STOCKAGE(Discipline)
NV_STOCKAGE(DivisionGEP)
NV_STOCKAGE(GroupeGEP)

}  // namespace nv
