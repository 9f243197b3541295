// Storage of eight small shared tables: the sequences of the timetable grid ("SEQUENCE") and the named
// sequence grids ("SEQUENCEGRILLE"), the teachers kept from previous years ("PROFESSEURHISTORIQUE",
// field by field), the structures of the forecast classes ("STRUCTURECLASSEPREV", which the product's
// base registers), the internship subjects ("SUJETDESTAGE", a datum base files hold from 10.0.0.0 on),
// the subject groups ("SURMATIERE"), the competence sub-items ("SOUSITEM", field by field) and the visit
// statistics of the web pages ("STATSPAGEINTERNET"). None has predefined articles.
//
// A sub-item stores its teacher and staff member as article numbers, not as Idents: the files rely on
// that form, which is kept; such a link designates whatever article bears that number after a reload.
// The sequences, the grids and the page statistics convert nothing for a deletion command.
//
// Threads: the base's.
#pragma once

#include <cstdint>

#include "model/shared/base_xi_drv.h"
#include "model/shared/table_drv_civilite.h"
#include "model/shared/table_drv_competences.h"
#include "model/shared/table_drv_discipline.h"
#include "model/shared/table_drv_division_gep.h"
#include "model/shared/table_drv_internet.h"
#include "model/shared/table_drv_options.h"
#include "model/shared/table_drv_orientation.h"
#include "model/shared/table_drv_paliers.h"
#include "model/shared/table_drv_professeur_historique.h"
#include "model/shared/table_drv_sequence.h"
#include "storage/shared/declaration_stockage.h"

namespace nv {

// A deletion command converts nothing either way: the in-memory record and the stored one are left as
// they are, without error.
template <class B>
class TSansConversionPourS : public B {
 public:
  using B::B;
  // Read in series: a load converts the record alone, as without the policy.
  using TSerieAdmise = TSansConversionPourS;
  // The command is looked at before the pointers, so for S neither ANet nor AArticle is touched:
  // the fields keep whatever values they had before the call, and a caller can't take a null
  // result as proof that the record was filled. With another command the work and its error are
  // B's. In this header the policy is set on both layouts of the sequences, the grids and the page
  // statistics, so the age of the file makes no difference to S.
  IPtr<IErreur> DeserialiserArticle(const uint8_t* ANet, typename B::TypeArticle& AArticle,
                                    TypeNetCommande ACommande) override {
    // A null IErreur means success here, so the command goes on as if the conversion had been
    // made.
    if (ACommande == TypeNetCommande::S) return nullptr;
    // The B:: qualifier calls the base's version directly. Without it the virtual call would come
    // back to this override and recurse without end for a command other than S.
    return B::DeserialiserArticle(ANet, AArticle, ACommande);
  }
  // Mirror of the read: the article is the source and ANet the destination, the reverse of
  // DeserialiserArticle's parameter order. Both overrides must keep the same test, otherwise a
  // deletion would convert in one direction and not in the other. After S the buffer isn't zeroed
  // or filled, so its bytes are those the caller left there.
  IPtr<IErreur> SerialiserArticle(const typename B::TypeArticle& AArticle, uint8_t* ANet, TypeNetCommande ACommande,
                                  uint32_t ANumero) override {
    // Leaves before a byte of ANet is written; ANumero is not used on this path either.
    if (ACommande == TypeNetCommande::S) return nullptr;
    // ANumero is handed on unchanged, since the policy adds nothing to what B does with the
    // article's number.
    return B::SerialiserArticle(AArticle, ANet, ACommande, ANumero);
  }
};

// The older forecast class structures: a structure of the empty discipline that older bases of this
// product kept has no discipline.
template <class B>
class TSansAncienneDisciplineVide : public B {
 public:
  using B::B;
  // Adds one step after B's conversion: a link to the old empty discipline becomes 0, the value
  // for no discipline. If that article bears number 7, a structure read with NumeroDiscipline 7
  // ends with 0, while one read with 8 keeps 8. The policy is attached to both older layouts of
  // this product and not to the current one, so a current record pointing to such an article is
  // left alone. Writing isn't overridden and stays B's. Unlike TSansConversionPourS, the step
  // doesn't look at ACommande.
  IPtr<IErreur> DeserialiserArticle(const uint8_t* ANet, typename B::TypeArticle& AArticle,
                                    TypeNetCommande ACommande) override {
    // B must run first: it reads the stored IdentDiscipline into NumeroDiscipline, and the test
    // below compares article numbers, not Idents. Tested earlier, the field would still hold its
    // value from before the load. The error is kept aside rather than returned at once, so the
    // step below also runs when B reports one.
    IPtr<IErreur> erreur = B::DeserialiserArticle(ANet, AArticle, ACommande);
    // The discipline table may be absent from the base; the pointer is then null and the link
    // stays as B read it. The this-> is needed because B is a template parameter: an unqualified
    // BaseXiDrv would not be looked up in that base class.
    if (TXiDiscipline* disciplines = this->BaseXiDrv()->FDiscipline)
      if (AArticle.NumeroDiscipline != 0 && AArticle.NumeroDiscipline == disciplines->NumeroAncienArticleVideZYV())
        AArticle.NumeroDiscipline = 0;
    // B's result goes back as it came: replacing the discipline neither hides a failure nor
    // creates one.
    return erreur;
  }
};

// clang-format off
#define NV_STOCKAGE_Sequence(E)                                                                          \
  E(Nom, "SEQUENCE")                                                                                     \
  E(Choix, TBXAvant11_0_0, PNV_TAMBRIX, 11, 0, 0)                                                        \
                                                                                                         \
  E(Courante, TNetSequence, "TypeNetSequence", Bloc, 18, TSansConversionPourS)                           \
  E(Champ, Courante, 0, Cardinal, Ident, Ident, Copie)                                                   \
  E(Champ, Courante, 4, W(2), CodeSequence, CodeSequence, Copie)                                         \
  E(Champ, Courante, 10, Cardinal, PlaceDebut, PlaceDebut, Copie)                                        \
  E(Champ, Courante, 14, Cardinal, DureeSequence, DureeSequence, Copie)                                  \
                                                                                                         \
  E(Ancienne, TBXAvant11_0_0, TNetSequenceTBXAvant11_0_0, "TypeNetSequenceTBXAvant11_0_0", Bloc, 16,     \
    TSansConversionPourS)                                                                                \
  E(Champ, TBXAvant11_0_0, 0, Cardinal, Ident, Ident, Copie)                                             \
  E(Champ, TBXAvant11_0_0, 4, ASlot(4), CodeSequence, CodeSequence, Copie)                               \
  E(Champ, TBXAvant11_0_0, 8, Cardinal, PlaceDebut, PlaceDebut, Copie)                                   \
  E(Champ, TBXAvant11_0_0, 12, Cardinal, DureeSequence, DureeSequence, Copie)

// The marks product's grids before 11.0.0 stored a place where the Ident stands.
#define NV_STOCKAGE_SequenceGrille(E)                                                                    \
  E(Nom, "SEQUENCEGRILLE")                                                                               \
  E(Choix, TBXAvant11_0_0, PNV_TAMBRIX, 11, 0, 0)                                                        \
                                                                                                         \
  E(Courante, TNetSequenceGrille, "TypeNetSequenceGrille", Bloc, 14, TSansConversionPourS)               \
  E(Champ, Courante, 0, Cardinal, Ident, Ident, Copie)                                                   \
  E(Champ, Courante, 4, W(3), Nom, Nom, Copie)                                                           \
  E(Champ, Courante, 12, Brut(2), AffichageSequence, AffichageSequence, Copie)                           \
                                                                                                         \
  E(Ancienne, TBXAvant11_0_0, TNetSequenceGrilleTBXAvant11_0_0, "TypeNetSequenceGrilleTBXAvant11_0_0", Bloc, 12, \
    TSansConversionPourS)                                                                                \
  E(Champ, TBXAvant11_0_0, 0, Cardinal, Place, Ident, Copie)                                             \
  E(Champ, TBXAvant11_0_0, 4, ASlot(3), Nom, Nom, Copie)                                                 \
  E(Champ, TBXAvant11_0_0, 7, Brut(2), AffichageSequence, AffichageSequence, Copie)                      \
  E(Bourrage, TBXAvant11_0_0, 9, 3)

// In these lists each row is one E(...) call whose first argument gives its kind. A Champ row
// gives the layout, the byte offset, the stored form, the stored name, the in-memory member and
// the conversion. Here the four slots of 4 bytes make the declared 16; a Chaine takes one slot and
// declares no character count, unlike W or A in the block layouts. Having no Choix row, the table
// has this one layout whatever the file's version. Don't put a // comment inside a list: the
// backslashes join the lines, and it would swallow the rest.
#define NV_STOCKAGE_ProfesseurHistorique(E)                                                              \
  E(Nom, "PROFESSEURHISTORIQUE")                                                                         \
  E(Courante, TNetProfesseurHistorique, "TypeNetProfesseurHistorique", ParChamps, 16)                    \
  E(Champ, Courante, 0, Cardinal, Ident, Ident, Copie)                                                   \
  E(Champ, Courante, 4, Chaine, Nom, Nom, Copie)                                                         \
  E(Champ, Courante, 8, Chaine, Prenom, Prenom, Copie)                                                   \
  E(Champ, Courante, 12, Cardinal, IdentCivilite, NumeroCivilite, Ident(Civilite, Non, Non, 0))

#define NV_STOCKAGE_STRUCTURE_17(E, L)                                                                   \
  E(Champ, L, 0, Cardinal, Ident, Ident, Copie)                                                          \
  E(Champ, L, 4, Cardinal, IdentDiscipline, NumeroDiscipline, Ident(Discipline, Non, Non, 0))            \
  E(Champ, L, 8, Integer, Effectif, Effectif, Copie)                                                     \
  E(Champ, L, 12, Enum, GenreDuree, GenreDuree, Copie)                                                   \
  E(Champ, L, 13, Cardinal, NombreStructures, NombreStructures, Copie)

#define NV_STOCKAGE_StructureClassePrev(E)                                                               \
  E(Nom, "STRUCTURECLASSEPREV")                                                                          \
  E(Choix, ZYVAvant1500, PNV_ZYV, 14, 0, 99, 0)                                                          \
  E(Choix, ZYVAvant1600, PNV_ZYV, 16, 0, 0, 0)                                                           \
                                                                                                         \
  E(Courante, TNetStructureClassePrev, "TypeNetStructureClassePrev", Bloc, 17)                           \
  NV_STOCKAGE_STRUCTURE_17(E, Courante)                                                                  \
                                                                                                         \
  E(Ancienne, ZYVAvant1600, TNetStructureClassePrevZYVAvant1600, "TypeNetStructureClassePrevZYVAvant1600", Bloc, 17, \
    TSansAncienneDisciplineVide)                                                                         \
  NV_STOCKAGE_STRUCTURE_17(E, ZYVAvant1600)                                                              \
                                                                                                         \
  E(Ancienne, ZYVAvant1500, TNetStructureClassePrevZYVAvant1500, "TypeNetStructureClassePrevZYVAvant1500", Bloc, 20, \
    TSansAncienneDisciplineVide)                                                                         \
  E(Champ, ZYVAvant1500, 0, Cardinal, Ident, Ident, Copie)                                               \
  E(Champ, ZYVAvant1500, 4, Cardinal, IdentDiscipline, NumeroDiscipline, Ident(Discipline, Non, Non, 0)) \
  E(Champ, ZYVAvant1500, 8, Integer, Effectif, Effectif, Copie)                                          \
  E(Champ, ZYVAvant1500, 12, Enum, GenreDuree, GenreDuree, Copie)                                        \
  E(Bourrage, ZYVAvant1500, 13, 3)                                                                       \
  E(Champ, ZYVAvant1500, 16, Cardinal, NombreStructures, NombreStructures, Copie)

// The label accounts for the difference in size. W(255) takes 256 units of 2 bytes, so 4 + 512 =
// 516; A(255) takes 256 units of 1 byte, so 4 + 256 = 260. The declared size must follow such a
// sum whenever a length changes. The Choix row concerns the marks product: its 10.x files use the
// 260-byte layout and those from 11.0.0 on the current one. This product has no threshold here, so
// its files use the current layout.
#define NV_STOCKAGE_SujetDeStage(E)                                                                      \
  E(Nom, "SUJETDESTAGE")                                                                                 \
  E(VersionCreation, 10, 0, 0, 0)                                                                        \
  E(Choix, TBXAvant11_0_0, PNV_TAMBRIX, 11, 0, 0)                                                        \
  E(Courante, TNetSujetDeStage, "TypeNetSujetDeStage", Bloc, 516)                                        \
  E(Champ, Courante, 0, Cardinal, Ident, Ident, Copie)                                                   \
  E(Champ, Courante, 4, W(255), Libelle, Libelle, Copie)                                                 \
  E(Ancienne, TBXAvant11_0_0, TNetSujetDeStageTBXAvant11_0_0, "TypeNetSujetDeStageTBXAvant11_0_0", Bloc, 260) \
  E(Champ, TBXAvant11_0_0, 0, Cardinal, Ident, Ident, Copie)                                             \
  E(Champ, TBXAvant11_0_0, 4, A(255), Libelle, Libelle, Copie)

// The numbers in W and ASlot don't count the same thing. W(12) reserves one unit more than its
// number, 13 units of 2 bytes, so the record is 4 + 26 = 30 bytes; ASlot(16) takes exactly 16
// bytes, so the older one is 4 + 16 = 20. When adding a field, work out its offset by the rule of
// the form before it. Both layouts fill the same two members, so code using the table doesn't see
// which one was read.
#define NV_STOCKAGE_SurMatiere(E)                                                                        \
  E(Nom, "SURMATIERE")                                                                                   \
  E(Choix, TBXAvant11_0_0, PNV_TAMBRIX, 11, 0, 0)                                                        \
  E(Courante, TNetSurMatiere, "TypeNetSurMatiere", Bloc, 30)                                             \
  E(Champ, Courante, 0, Cardinal, Ident, Ident, Copie)                                                   \
  E(Champ, Courante, 4, W(12), Libelle, Libelle, Copie)                                                  \
  E(Ancienne, TBXAvant11_0_0, TNetSurMatiereTBXAvant11_0_0, "TypeNetSurMatiereTBXAvant11_0_0", Bloc, 20) \
  E(Champ, TBXAvant11_0_0, 0, Cardinal, Ident, Ident, Copie)                                             \
  E(Champ, TBXAvant11_0_0, 4, ASlot(16), Libelle, Libelle, Copie)

// The teacher and the staff member are article numbers as they are.
#define NV_STOCKAGE_SousItem(E)                                                                          \
  E(Nom, "SOUSITEM")                                                                                     \
  E(Courante, TNetSousItem, "TypeNetSousItem", ParChamps, 29)                                            \
  E(Champ, Courante, 0, Cardinal, Ident, Ident, Copie)                                                   \
  E(Champ, Courante, 4, Cardinal, IdentCompetence, NumeroCompetence, Ident(Competence, Oui, Non, 0))     \
  E(Champ, Courante, 8, Cardinal, IdentPalier, NumeroPalier, Ident(Palier, Oui, Non, 0))                 \
  E(Champ, Courante, 12, Chaine, Libelle, Libelle, Copie)                                                \
  E(Champ, Courante, 16, Chaine, Code, Code, Copie)                                                      \
  E(Champ, Courante, 20, Cardinal, NumeroProfesseur, NumeroProfesseur, Copie)                            \
  E(Champ, Courante, 24, Cardinal, NumeroPersonnel, NumeroPersonnel, Copie)                              \
  E(Champ, Courante, 28, Booleen, EstReferenceParBO, EstReferenceParBO, Copie)

// Both layouts hold the same fields in the same order and differ by filler. The current one is
// packed: the two enums take bytes 4 and 5, and Date starts at 6, not aligned for a Double, which
// gives 22 + 8 = 30 bytes. The older one puts 2 filler bytes at 6, so Date starts at 8 and each
// later field stands 2 bytes further, up to 24 + 8 = 32. Without the Bourrage row, bytes 6 and 7
// of the older record would belong to no declared field.
#define NV_STOCKAGE_StatsPageInternet(E)                                                                 \
  E(Nom, "STATSPAGEINTERNET")                                                                            \
  E(Choix, TBXAvant11_0_0, PNV_TAMBRIX, 11, 0, 0)                                                        \
                                                                                                         \
  E(Courante, TNetStatsPageInternet, "TypeNetStatsPageInternet", Bloc, 30, TSansConversionPourS)         \
  E(Champ, Courante, 0, Cardinal, Ident, Ident, Copie)                                                   \
  E(Champ, Courante, 4, Enum, Onglet, Onglet, Copie)                                                     \
  E(Champ, Courante, 5, Enum, Espace, Espace, Copie)                                                     \
  E(Champ, Courante, 6, Double, Date, Date, Copie)                                                       \
  E(Champ, Courante, 14, Cardinal, NombreDAcces, NombreDAcces, Copie)                                    \
  E(Champ, Courante, 18, Cardinal, NombreDeVisualisation, NombreDeVisualisation, Copie)                  \
  E(Champ, Courante, 22, Double, TempsSurPage, TempsSurPage, Copie)                                      \
                                                                                                         \
  E(Ancienne, TBXAvant11_0_0, TNetStatsPageInternetTBXAvant11_0_0, "TypeNetStatsPageInternetTBXAvant11_0_0", \
    Bloc, 32, TSansConversionPourS)                                                                      \
  E(Champ, TBXAvant11_0_0, 0, Cardinal, Ident, Ident, Copie)                                             \
  E(Champ, TBXAvant11_0_0, 4, Enum, Onglet, Onglet, Copie)                                               \
  E(Champ, TBXAvant11_0_0, 5, Enum, Espace, Espace, Copie)                                               \
  E(Bourrage, TBXAvant11_0_0, 6, 2)                                                                      \
  E(Champ, TBXAvant11_0_0, 8, Double, Date, Date, Copie)                                                 \
  E(Champ, TBXAvant11_0_0, 16, Cardinal, NombreDAcces, NombreDAcces, Copie)                              \
  E(Champ, TBXAvant11_0_0, 20, Cardinal, NombreDeVisualisation, NombreDeVisualisation, Copie)            \
  E(Champ, TBXAvant11_0_0, 24, Double, TempsSurPage, TempsSurPage, Copie)
// clang-format on

NV_STOCKAGE(Sequence)
NV_STOCKAGE(SequenceGrille)
NV_STOCKAGE(ProfesseurHistorique)
NV_STOCKAGE(StructureClassePrev)
NV_STOCKAGE(SujetDeStage)
NV_STOCKAGE(SurMatiere)
NV_STOCKAGE(SousItem)
NV_STOCKAGE(StatsPageInternet)

}  // namespace nv
