// Storage of the six tables published on the school's web space: the foods ("INTERNETALIMENT"), the
// questions with listed answers ("INTERNETENUMERE"), the events of the calendar ("INTERNETEVENEMENT"),
// the answers ("INTERNETLISTEREPONSE"), the meals ("INTERNETREPAS") and the foods of a meal
// ("INTERNETRELATIONREPASALIMENT"). Every layout is one fixed block: the current ones packed (207, 47,
// 662, 74, 315 and 12 bytes), the marks product's before 11.0.0 aligned, read only. The references of
// an answer to its question and of a meal-food link to both sides are mandatory both ways; an event's
// session is a stored ident of the timetable product, copied unchanged. An older event has no kind, no
// session and is meant for the parents only.
//
// The conversions of every class copy nothing for a deletion command (TSansConversionPourS).
//
// Threads: the base's.
#pragma once

#include <cstdint>

#include "model/shared/table_drv_internet.h"
#include "storage/shared/declaration_stockage.h"
#include "storage/shared/net_table_drv_sequence.h"

namespace nv {

// Reached through the Crochet entry of the TBXAvant11_0_0 layout of InternetEvenement, at offset
// 328, when the flag stored there is read. That layout has no place for Genre, IdentZYVSession or
// ListePublics, so this hook is where they get their values; without it they would keep whatever
// the article held before. The list is emptied before the parents are included, so the result is
// exactly one public even if the article arrives already filled. A stored flag of true gives
// Publie true, and the three defaults are the same for a flag of false. A field added later to the
// current layout needs its default here too.
struct TReglesNetInternetEvenement {
  // The older flag of publication, then what the older events lacked: the kind "other", no session,
  // the parents alone.
  static void PublieAncien(stockage::TContexteCodec& AContexte, const bool& APublie, TypeInternetEvenement& AArticle);
};

// clang-format off
#define NV_STOCKAGE_InternetAliment(E)                                                                     \
  E(Nom, "INTERNETALIMENT")                                                                                \
  E(Choix, TBXAvant11_0_0, PNV_TAMBRIX, 11, 0, 0)                                                          \
  E(Courante, TNetInternetAliment, "TypeNetInternetAliment", Bloc, 207, TSansConversionPourS)              \
  E(Champ, Courante, 0, Cardinal, Ident, Ident, Copie)                                                     \
  E(Champ, Courante, 4, W(100), Nom, Nom, Copie)                                                           \
  E(Champ, Courante, 206, Enum, Plat, Plat, Copie)                                                         \
  E(Ancienne, TBXAvant11_0_0, TNetInternetAlimentTBXAvant11_0_0, "TypeNetInternetAlimentTBXAvant11_0_0", Bloc, 108, \
    TSansConversionPourS)                                                                                  \
  E(Champ, TBXAvant11_0_0, 0, Cardinal, Ident, Ident, Copie)                                               \
  E(Champ, TBXAvant11_0_0, 4, ASlot(101), Nom, Nom, Copie)                                                 \
  E(Champ, TBXAvant11_0_0, 105, Enum, Plat, Plat, Copie)                                                   \
  E(Bourrage, TBXAvant11_0_0, 106, 2)

// The list is expanded twice, by NV_STOCKAGE at the end of this header and by
// NV_STOCKAGE_DEFINITIONS in the .cpp, so one edit here changes both the declarations and the
// codecs. Offsets are written by hand and must follow the field sizes: W(n) takes 2n + 2 bytes, so
// Nom runs from 4 to 45, ChoixMultiple sits at 46 and the record is 47 bytes. In the older record
// ASlot(21) takes 21 bytes, from 4 to 24, the flag is at 25, and Bourrage covers the two bytes
// that bring the size to 28, a multiple of four.
#define NV_STOCKAGE_InternetEnumere(E)                                                                     \
  E(Nom, "INTERNETENUMERE")                                                                                \
  E(Choix, TBXAvant11_0_0, PNV_TAMBRIX, 11, 0, 0)                                                          \
  E(Courante, TNetInternetEnumere, "TypeNetInternetEnumere", Bloc, 47, TSansConversionPourS)               \
  E(Champ, Courante, 0, Cardinal, Ident, Ident, Copie)                                                     \
  E(Champ, Courante, 4, W(20), Nom, Nom, Copie)                                                            \
  E(Champ, Courante, 46, Booleen, ChoixMultiple, ChoixMultiple, Copie)                                     \
  E(Ancienne, TBXAvant11_0_0, TNetInternetEnumereTBXAvant11_0_0, "TypeNetInternetEnumereTBXAvant11_0_0", Bloc, 28, \
    TSansConversionPourS)                                                                                  \
  E(Champ, TBXAvant11_0_0, 0, Cardinal, Ident, Ident, Copie)                                               \
  E(Champ, TBXAvant11_0_0, 4, ASlot(21), Nom, Nom, Copie)                                                  \
  E(Champ, TBXAvant11_0_0, 25, Booleen, ChoixMultiple, ChoixMultiple, Copie)                               \
  E(Bourrage, TBXAvant11_0_0, 26, 2)

// The current record has no gaps, so its numbers fall on unaligned offsets: Titre takes 102 bytes
// from 4, the first date starts at 106, and Couleur at 139 follows a one-byte flag. Commentaire
// takes 512 bytes from 143, which puts Publie at 655. ListePublics is stored as a single byte at
// 661, the last of the 662. In the older record Bourrage keeps Couleur on a multiple of four (65 +
// 3 = 68) and the total on a multiple of eight (329 + 7 = 336). Publie goes through PublieAncien
// there instead of a plain copy, because the fields missing from that record are filled at the
// same moment.
#define NV_STOCKAGE_InternetEvenement(E)                                                                   \
  E(Nom, "INTERNETEVENEMENT")                                                                              \
  E(Regles, TReglesNetInternetEvenement)                                                                   \
  E(Choix, TBXAvant11_0_0, PNV_TAMBRIX, 11, 0, 0)                                                          \
  E(Courante, TNetInternetEvenement, "TypeNetInternetEvenement", Bloc, 662, TSansConversionPourS)          \
  E(Champ, Courante, 0, Cardinal, Ident, Ident, Copie)                                                     \
  E(Champ, Courante, 4, W(50), Titre, Titre, Copie)                                                        \
  E(Champ, Courante, 106, Double, DateDeDebut, DateDeDebut, Copie)                                         \
  E(Champ, Courante, 114, Double, DateDeFin, DateDeFin, Copie)                                             \
  E(Champ, Courante, 122, Double, HeureDeDebut, HeureDeDebut, Copie)                                       \
  E(Champ, Courante, 130, Double, HeureDeFin, HeureDeFin, Copie)                                           \
  E(Champ, Courante, 138, Booleen, SansHoraire, SansHoraire, Copie)                                        \
  E(Champ, Courante, 139, Integer, Couleur, Couleur, Copie)                                                \
  E(Champ, Courante, 143, W(255), Commentaire, Commentaire, Copie)                                         \
  E(Champ, Courante, 655, Booleen, Publie, Publie, Copie)                                                  \
  E(Champ, Courante, 656, Enum, Genre, Genre, Copie)                                                       \
  E(Champ, Courante, 657, Cardinal, IdentZYVSession, IdentZYVSession, Copie)                               \
  E(Champ, Courante, 661, Enum, ListePublics, ListePublics, Copie)                                         \
  E(Ancienne, TBXAvant11_0_0, TNetInternetEvenementTBXAvant11_0_0, "TypeNetInternetEvenementTBXAvant11_0_0", Bloc, \
    336, TSansConversionPourS)                                                                             \
  E(Champ, TBXAvant11_0_0, 0, Cardinal, Ident, Ident, Copie)                                               \
  E(Champ, TBXAvant11_0_0, 4, ASlot(28), Titre, Titre, Copie)                                              \
  E(Champ, TBXAvant11_0_0, 32, Double, DateDeDebut, DateDeDebut, Copie)                                    \
  E(Champ, TBXAvant11_0_0, 40, Double, DateDeFin, DateDeFin, Copie)                                        \
  E(Champ, TBXAvant11_0_0, 48, Double, HeureDeDebut, HeureDeDebut, Copie)                                  \
  E(Champ, TBXAvant11_0_0, 56, Double, HeureDeFin, HeureDeFin, Copie)                                      \
  E(Champ, TBXAvant11_0_0, 64, Booleen, SansHoraire, SansHoraire, Copie)                                   \
  E(Bourrage, TBXAvant11_0_0, 65, 3)                                                                       \
  E(Champ, TBXAvant11_0_0, 68, Integer, Couleur, Couleur, Copie)                                           \
  E(Champ, TBXAvant11_0_0, 72, ASlot(256), Commentaire, Commentaire, Copie)                                \
  E(Crochet, TBXAvant11_0_0, 328, Booleen, Publie, PublieAncien)                                           \
  E(Bourrage, TBXAvant11_0_0, 329, 7)

// The record holds the ident of the question (IdentEnumere) while the article holds its number
// (NumeroEnumere), so this field goes through the Ident conversion against InternetEnumere and is
// not copied like its neighbours. Both layouts agree up to offset 12 and differ in the text alone:
// W(30) takes 62 bytes and ends the current record at 74, ASlot(32) takes 32 and ends the older
// one at 44. That slot already brings the size to a multiple of four, which is why no Bourrage
// entry follows it. RangAffiche is carried over as stored, with no renumbering of the answers.
#define NV_STOCKAGE_InternetListeReponse(E)                                                                \
  E(Nom, "INTERNETLISTEREPONSE")                                                                           \
  E(Choix, TBXAvant11_0_0, PNV_TAMBRIX, 11, 0, 0)                                                          \
  E(Courante, TNetInternetListeReponse, "TypeNetInternetListeReponse", Bloc, 74, TSansConversionPourS)     \
  E(Champ, Courante, 0, Cardinal, Ident, Ident, Copie)                                                     \
  E(Champ, Courante, 4, Cardinal, IdentEnumere, NumeroEnumere, Ident(InternetEnumere, Oui, Non, 0))        \
  E(Champ, Courante, 8, Cardinal, RangAffiche, RangAffiche, Copie)                                         \
  E(Champ, Courante, 12, W(30), Texte, Texte, Copie)                                                       \
  E(Ancienne, TBXAvant11_0_0, TNetInternetListeReponseTBXAvant11_0_0, "TypeNetInternetListeReponseTBXAvant11_0_0", \
    Bloc, 44, TSansConversionPourS)                                                                        \
  E(Champ, TBXAvant11_0_0, 0, Cardinal, Ident, Ident, Copie)                                               \
  E(Champ, TBXAvant11_0_0, 4, Cardinal, IdentEnumere, NumeroEnumere, Ident(InternetEnumere, Oui, Non, 0))  \
  E(Champ, TBXAvant11_0_0, 8, Cardinal, RangAffiche, RangAffiche, Copie)                                   \
  E(Champ, TBXAvant11_0_0, 12, ASlot(32), Texte, Texte, Copie)

// The date shows the difference between the two layouts. Packed, it follows the ident directly at
// 4; aligned, it must start on a multiple of eight, so Bourrage covers bytes 4 to 7 and the date
// is at 8. Reading the older record with the current offsets would mix those filler bytes with
// half of the date and shift all that follows. The older name fills 16 to 166 and the flag at 167
// closes the record at 168, already a multiple of eight, so no filler is needed at the end. Unlike
// the older events, the older meals lack no field of the article, so Publie is a plain copy and no
// Regles entry is declared.
#define NV_STOCKAGE_InternetRepas(E)                                                                       \
  E(Nom, "INTERNETREPAS")                                                                                  \
  E(Choix, TBXAvant11_0_0, PNV_TAMBRIX, 11, 0, 0)                                                          \
  E(Courante, TNetInternetRepas, "TypeNetInternetRepas", Bloc, 315, TSansConversionPourS)                  \
  E(Champ, Courante, 0, Cardinal, Ident, Ident, Copie)                                                     \
  E(Champ, Courante, 4, Double, Date, Date, Copie)                                                         \
  E(Champ, Courante, 12, W(150), Nom, Nom, Copie)                                                          \
  E(Champ, Courante, 314, Booleen, Publie, Publie, Copie)                                                  \
  E(Ancienne, TBXAvant11_0_0, TNetInternetRepasTBXAvant11_0_0, "TypeNetInternetRepasTBXAvant11_0_0", Bloc, 168, \
    TSansConversionPourS)                                                                                  \
  E(Champ, TBXAvant11_0_0, 0, Cardinal, Ident, Ident, Copie)                                               \
  E(Bourrage, TBXAvant11_0_0, 4, 4)                                                                        \
  E(Champ, TBXAvant11_0_0, 8, Double, Date, Date, Copie)                                                   \
  E(Champ, TBXAvant11_0_0, 16, ASlot(151), Nom, Nom, Copie)                                                \
  E(Champ, TBXAvant11_0_0, 167, Booleen, Publie, Publie, Copie)

// One row links one meal to one food, so a meal of three foods takes three rows. The two layouts
// are identical byte for byte: three four-byte numbers at 0, 4 and 8 are aligned without filler,
// so packed and aligned records both take 12 bytes. The size therefore cannot tell them apart, and
// the choice rests on the product and version given in Choix: a marks product base at 10.x takes
// the older class, one at 11.0.0 the current one. They stay two declarations with their own type
// names, so a field added to the current record must not be added to the older one, whose offsets
// describe bases already written.
#define NV_STOCKAGE_InternetRelationRepasAliment(E)                                                        \
  E(Nom, "INTERNETRELATIONREPASALIMENT")                                                                   \
  E(Choix, TBXAvant11_0_0, PNV_TAMBRIX, 11, 0, 0)                                                          \
  E(Courante, TNetInternetRelationRepasAliment, "TypeNetInternetRelationRepasAliment", Bloc, 12,           \
    TSansConversionPourS)                                                                                  \
  E(Champ, Courante, 0, Cardinal, Ident, Ident, Copie)                                                     \
  E(Champ, Courante, 4, Cardinal, IdentInternetRepas, NumeroInternetRepas, Ident(InternetRepas, Oui, Non, 0)) \
  E(Champ, Courante, 8, Cardinal, IdentInternetAliment, NumeroInternetAliment,                             \
    Ident(InternetAliment, Oui, Non, 0))                                                                   \
  E(Ancienne, TBXAvant11_0_0, TNetInternetRelationRepasAlimentTBXAvant11_0_0,                              \
    "TypeNetInternetRelationRepasAlimentTBXAvant11_0_0", Bloc, 12, TSansConversionPourS)                   \
  E(Champ, TBXAvant11_0_0, 0, Cardinal, Ident, Ident, Copie)                                               \
  E(Champ, TBXAvant11_0_0, 4, Cardinal, IdentInternetRepas, NumeroInternetRepas,                           \
    Ident(InternetRepas, Oui, Non, 0))                                                                     \
  E(Champ, TBXAvant11_0_0, 8, Cardinal, IdentInternetAliment, NumeroInternetAliment,                       \
    Ident(InternetAliment, Oui, Non, 0))
// clang-format on

NV_STOCKAGE(InternetAliment)
NV_STOCKAGE(InternetEnumere)
NV_STOCKAGE(InternetEvenement)
NV_STOCKAGE(InternetListeReponse)
NV_STOCKAGE(InternetRepas)
NV_STOCKAGE(InternetRelationRepasAliment)

}  // namespace nv
