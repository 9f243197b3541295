// Storage of the course vocabulary: course labels ("LIBELLECOURS"), teaching modalities ("MODALITE"),
// weightings ("PONDERATION"), disciplinary poles ("POLEDISCIPLINAIRE"), absence reasons
// ("MOTIFABSENCERESSOURCE"), families ("FAMILLE") and public holidays ("JOURFERIE"), each one block in
// every layout. Files below 14.0.99.0 hold the aligned layouts of the 14 format (ANSI texts in slots, a
// length byte beyond its slot reading the slot; each text kept to its field's capacity); absence
// reasons of files below 14 hold one status, the teachers', stored one below its value, and no kind of
// standard reason: the kind is found again from the label.
//
// The predefined articles of five tables are found, or created through the tables' services (a failure
// leaves 0 and is journalled, storage/shared/articles_initiaux.h): the three course labels, the empty
// and general-course modalities, the neutral and listed weightings, the empty pole and, in a new base,
// three example poles, the fifteen standard absence reasons. The weightings are in sixtieths (neutral
// 60/60, listed 50/60) when the process-wide setting says so, in units otherwise (1/1, then 1.25, 0.75,
// 1.5, 1.75, 2 and 0.5 over 1).
//
// Threads: the base's; the setting is set once at start-up, before any base is read.
#pragma once

#include <cstdint>
#include <string>

#include "model/timetable/gestionnaire_articles_initiaux_zyv.h"
#include "model/timetable/table_zyv_absences.h"
#include "model/timetable/table_zyv_disponibilite.h"
#include "model/timetable/table_zyv_famille.h"
#include "model/timetable/table_zyv_libelle_cours.h"
#include "model/timetable/table_zyv_modalite.h"
#include "model/timetable/table_zyv_pole_disciplinaire.h"
#include "model/timetable/table_zyv_ponderation.h"
#include "storage/shared/declaration_stockage.h"
#include "storage/timetable/net_xi_zyv.h"

namespace nv {

// Whether the bases of this process keep their weightings in sixtieths (off by default).
bool PonderationsEnSoixantiemes();
// To be called before any weighting is created: the manager of the weightings reads the setting
// each time it registers its articles. A change between two passes would make it look for 60/60
// where it had registered 1/1, and so add a second set beside the first.
void DefinirPonderationsEnSoixantiemes(bool AEnSoixantiemes);

// The default label of a standard reason (empty for madAucun).
std::string LibelleMotifAbsenceParDefaut(TypeMotifAbsenceParDefaut AGenre);
// The first standard kind, madMaladie to madStage, whose default label equals the label, case aside;
// madAucun when none.
TypeMotifAbsenceParDefaut GenreMotifAbsenceDeLibelle(const std::string& ALibelle);
// The colour and the statuses of a standard reason.
TColor CouleurMotifAbsenceParDefaut(TypeMotifAbsenceParDefaut AGenre);
// One status for each of the five resource kinds. madAucun, having no standard row, gives all of
// them at their zero value, and the colour function gives 0.
TypeTableauStatutsMotifs StatutsMotifAbsenceParDefaut(TypeMotifAbsenceParDefaut AGenre);

// Looks after the three predefined course labels. The overridden method walks through the list and
// TrouverOuCreerLibelle settles one label at a time, describing to the base class how to search
// for it and how to create it. The other managers below follow the same pattern with their own
// key: a code, a pair of numbers or a kind.
class TGestionnaireArticlesInitiauxLibelleCours : public TGestionnaireArticlesInitiauxZYV {
  NV_CLASSE(TGestionnaireArticlesInitiauxLibelleCours, TGestionnaireArticlesInitiauxZYV)
 public:
  using TGestionnaireArticlesInitiauxZYV::TGestionnaireArticlesInitiauxZYV;
  // Does nothing when the base has no table of course labels. AChercherSeulement is passed on
  // unchanged down to the search.
  void GererArticlesPreExistants(bool AChercherSeulement) override;
  // The label of that text (kept to 20 characters), found or created; 0 when none.
  uint32_t TrouverOuCreerLibelle(bool AChercherSeulement, const std::string& ALibelle);
};

// Looks after two modalities that the table must know individually, each through its own setter:
// the empty one and that of the general course. Both go through the same search by code.
class TGestionnaireArticlesInitiauxModalite : public TGestionnaireArticlesInitiauxZYV {
  NV_CLASSE(TGestionnaireArticlesInitiauxModalite, TGestionnaireArticlesInitiauxZYV)
 public:
  using TGestionnaireArticlesInitiauxZYV::TGestionnaireArticlesInitiauxZYV;
  // The article whose code is the empty text; its number becomes the table's empty article.
  void GererArticleVide(bool AChercherSeulement) override;
  // The article of the general course, whose code is a translated text with "CG" as its default.
  void GererArticlesPreExistants(bool AChercherSeulement) override;
  // The modality of that code (kept to 2 characters), found or created without national modality nor
  // label; 0 when none.
  uint32_t TrouverOuCreerModalite(bool AChercherSeulement, const std::string& ACode);
};

// Looks after the weightings. Its articles have no label, so the pair of numerator and denominator
// is the key, and the process-wide setting decides which pairs are asked for.
class TGestionnaireArticlesInitiauxPonderation : public TGestionnaireArticlesInitiauxZYV {
  NV_CLASSE(TGestionnaireArticlesInitiauxPonderation, TGestionnaireArticlesInitiauxZYV)
 public:
  using TGestionnaireArticlesInitiauxZYV::TGestionnaireArticlesInitiauxZYV;
  // The setting must be final before this call, since it fixes the denominator of all the pairs:
  // 60 in sixtieths, 1 in units.
  void GererArticlesPreExistants(bool AChercherSeulement) override;
  // The weighting of that exact pair, found or created; 0 when none. The fraction is not reduced,
  // so a caller must pass the pair in the unit of the base: 50 and 60, not 5 and 6.
  uint32_t TrouverOuCreerPonderation(bool AChercherSeulement, double ANumerateur, double ADenominateur);
};

// Looks after the empty pole, whose number the table keeps, and the example poles, which are
// created once and then treated like any other article.
class TGestionnaireArticlesInitiauxPoleDisciplinaire : public TGestionnaireArticlesInitiauxZYV {
  NV_CLASSE(TGestionnaireArticlesInitiauxPoleDisciplinaire, TGestionnaireArticlesInitiauxZYV)
 public:
  using TGestionnaireArticlesInitiauxZYV::TGestionnaireArticlesInitiauxZYV;
  // The article whose label is the empty text. It is searched for before being created, so a
  // second pass finds the same article again.
  void GererArticleVide(bool AChercherSeulement) override;
  // Only in a table that had no article before: the three example poles.
  void GererArticlesExemples(uint32_t ANombreArticlesInitiaux) override;
  // The pole of that text (kept to 30 characters), found or created without a coordinator being
  // passed; 0 when none. The caller must have checked that the base has the table.
  uint32_t TrouverOuCreerPole(bool AChercherSeulement, const std::string& ALibelle);
};

// Looks after the standard absence reasons. Unlike the other managers, it registers each article
// under a kind, so the table can later answer for a given kind whatever its position.
class TGestionnaireArticlesInitiauxMotifAbsenceRessource : public TGestionnaireArticlesInitiauxZYV {
  NV_CLASSE(TGestionnaireArticlesInitiauxMotifAbsenceRessource, TGestionnaireArticlesInitiauxZYV)
 public:
  using TGestionnaireArticlesInitiauxZYV::TGestionnaireArticlesInitiauxZYV;
  // Goes through all the standard reasons; one that cannot be created does not by itself keep the
  // loop from reaching the next, and its kind receives 0.
  void GererArticlesPreExistants(bool AChercherSeulement) override;
  // The article bearing the default label of that kind, found or created with the default colour
  // and statuses; 0 when none. The kind serves only to obtain the label for the search, so it
  // should be one that has a standard row: madAucun would search for an empty label.
  uint32_t TrouverOuCreerMotif(bool AChercherSeulement, TypeMotifAbsenceParDefaut AGenre);
};

// Holds the one conversion of the absence reasons that a plain field copy cannot express. The
// layout before 14 names it in its hook entry; the two later layouts copy their five statuses and
// their kind directly.
struct TReglesNetMotifAbsenceRessource {
  // Before 14: the teachers' status (the stored byte plus one), the others none; the standard kind of
  // the label (read before the hooks).
  static void StatutEtGenreAvant1400(stockage::TContexteCodec& AContexte, const uint8_t& AStatut,
                                     TypeMotifAbsenceRessource& AArticle);
};

// clang-format off
#define NV_STOCKAGE_LibelleCours(E)                                                                     \
  E(Nom, "LIBELLECOURS")                                                                                \
  E(Famille, ZYV)                                                                                       \
  E(Gestionnaire, TGestionnaireArticlesInitiauxLibelleCours)                                            \
  E(Choix, ZYVAvant1500, TousProduits, 14, 0, 99, 0)                                                    \
  E(Courante, TNetLibelleCours, "TypeNetLibelleCours", Bloc, 46)                                        \
  E(Champ, Courante, 0, Cardinal, Ident, Ident, Copie)                                                  \
  E(Champ, Courante, 4, W(20), Libelle, Libelle, Copie)                                                 \
  E(Ancienne, ZYVAvant1500, TNetLibelleCoursZYVAvant1500, "TypeNetLibelleCoursZYVAvant1500", Bloc, 28)  \
  E(Champ, ZYVAvant1500, 0, Cardinal, Ident, Ident, Copie)                                              \
  E(Champ, ZYVAvant1500, 4, ASat(23), Libelle, Libelle, Copie)

// A W(n) text takes 2 x (n + 1) bytes and an ASat(n) text n + 1. Current block: code 8 + 6 = 14,
// label 14 + 32 = 46. Old block: code 8 + 3 = 11, label 11 + 17 = 28, already a multiple of 4, so
// no padding entry is needed. The old label slot holds 16 characters against 15 in the current
// one. The second field stores the ident of an article of ModaliteGEP, while the article in memory
// holds its number.
#define NV_STOCKAGE_Modalite(E)                                                                         \
  E(Nom, "MODALITE")                                                                                    \
  E(Famille, ZYV)                                                                                       \
  E(Gestionnaire, TGestionnaireArticlesInitiauxModalite)                                                \
  E(Choix, ZYVAvant1500, TousProduits, 14, 0, 99, 0)                                                    \
  E(Courante, TNetModalite, "TypeNetModalite", Bloc, 46)                                                \
  E(Champ, Courante, 0, Cardinal, Ident, Ident, Copie)                                                  \
  E(Champ, Courante, 4, Cardinal, IdentModaliteGEP, NumeroModaliteGEP, Ident(ModaliteGEP, Non, Non, 0)) \
  E(Champ, Courante, 8, W(2), Code, Code, Copie)                                                        \
  E(Champ, Courante, 14, W(15), Libelle, Libelle, Copie)                                                \
  E(Ancienne, ZYVAvant1500, TNetModaliteZYVAvant1500, "TypeNetModaliteZYVAvant1500", Bloc, 28)          \
  E(Champ, ZYVAvant1500, 0, Cardinal, Ident, Ident, Copie)                                              \
  E(Champ, ZYVAvant1500, 4, Cardinal, IdentModaliteGEP, NumeroModaliteGEP, Ident(ModaliteGEP, Non, Non, 0)) \
  E(Champ, ZYVAvant1500, 8, ASat(2), Code, Code, Copie)                                                 \
  E(Champ, ZYVAvant1500, 11, ASat(16), Libelle, Libelle, Copie)

// The current block is packed: 4 + 8 + 8 + 1 = 21 bytes, which puts the two doubles at 4 and 12,
// not on multiples of 8. The old block is aligned: four bytes of padding bring the numerator to 8
// and the denominator to 16, and seven more after the flag at 24 round the size up to 32. The
// padding entries account for bytes that carry no value; without them the declared fields would no
// longer add up to the block size. Numerator and denominator are stored as they are, so the record
// does not tell which unit the base uses.
#define NV_STOCKAGE_Ponderation(E)                                                                      \
  E(Nom, "PONDERATION")                                                                                 \
  E(Famille, ZYV)                                                                                       \
  E(Gestionnaire, TGestionnaireArticlesInitiauxPonderation)                                             \
  E(Choix, ZYVAvant1500, TousProduits, 14, 0, 99, 0)                                                    \
  E(Courante, TNetPonderation, "TypeNetPonderation", Bloc, 21)                                          \
  E(Champ, Courante, 0, Cardinal, Ident, Ident, Copie)                                                  \
  E(Champ, Courante, 4, Double, Numerateur, Numerateur, Copie)                                          \
  E(Champ, Courante, 12, Double, Denominateur, Denominateur, Copie)                                     \
  E(Champ, Courante, 20, Booleen, DepuisSTSWEB, DepuisSTSWEB, Copie)                                    \
  E(Ancienne, ZYVAvant1500, TNetPonderationZYVAvant1500, "TypeNetPonderationZYVAvant1500", Bloc, 32)    \
  E(Champ, ZYVAvant1500, 0, Cardinal, Ident, Ident, Copie)                                              \
  E(Bourrage, ZYVAvant1500, 4, 4)                                                                       \
  E(Champ, ZYVAvant1500, 8, Double, Numerateur, Numerateur, Copie)                                      \
  E(Champ, ZYVAvant1500, 16, Double, Denominateur, Denominateur, Copie)                                 \
  E(Champ, ZYVAvant1500, 24, Booleen, DepuisSTSWEB, DepuisSTSWEB, Copie)                                \
  E(Bourrage, ZYVAvant1500, 25, 7)

// Current block: the label takes 62 bytes from 4, so the coordinator stands at 66 and the block
// ends at 70. Old block: a slot of 31 characters and its length byte take 32 bytes, which puts the
// coordinator at 36, a multiple of 4, without padding, and the end at 40. The coordinator is
// stored as the ident of a teacher and held in memory as a number, so this table depends on that
// of the teachers in both layouts.
#define NV_STOCKAGE_PoleDisciplinaire(E)                                                                \
  E(Nom, "POLEDISCIPLINAIRE")                                                                           \
  E(Famille, ZYV)                                                                                       \
  E(Gestionnaire, TGestionnaireArticlesInitiauxPoleDisciplinaire)                                       \
  E(Choix, ZYVAvant1500, TousProduits, 14, 0, 99, 0)                                                    \
  E(Courante, TNetPoleDisciplinaire, "TypeNetPoleDisciplinaire", Bloc, 70)                              \
  E(Champ, Courante, 0, Cardinal, Ident, Ident, Copie)                                                  \
  E(Champ, Courante, 4, W(30), Libelle, Libelle, Copie)                                                 \
  E(Champ, Courante, 66, Cardinal, IdentCoordinateur, NumeroCoordinateur, Ident(Professeur, Non, Non, 0)) \
  E(Ancienne, ZYVAvant1500, TNetPoleDisciplinaireZYVAvant1500, "TypeNetPoleDisciplinaireZYVAvant1500",  \
    Bloc, 40)                                                                                           \
  E(Champ, ZYVAvant1500, 0, Cardinal, Ident, Ident, Copie)                                              \
  E(Champ, ZYVAvant1500, 4, ASat(31), Libelle, Libelle, Copie)                                          \
  E(Champ, ZYVAvant1500, 36, Cardinal, IdentCoordinateur, NumeroCoordinateur, Ident(Professeur, Non, Non, 0))

#define NV_STOCKAGE_MotifAbsenceRessource(E)                                                            \
  E(Nom, "MOTIFABSENCERESSOURCE")                                                                       \
  E(Regles, TReglesNetMotifAbsenceRessource)                                                            \
  E(Famille, ZYV)                                                                                       \
  E(Gestionnaire, TGestionnaireArticlesInitiauxMotifAbsenceRessource)                                   \
  E(Choix, ZYVAvant1400, TousProduits, 14)                                                              \
  E(Choix, ZYVAvant1500, TousProduits, 14, 0, 99, 0)                                                    \
  E(Courante, TNetMotifAbsenceRessource, "TypeNetMotifAbsenceRessource", Bloc, 67)                      \
  E(Champ, Courante, 0, Cardinal, Ident, Ident, Copie)                                                  \
  E(Champ, Courante, 4, Integer, CouleurMotif, CouleurMotif, Copie)                                     \
  E(Champ, Courante, 8, Brut(5), StatutMotif, StatutMotif, Copie)                                       \
  E(Champ, Courante, 13, W(25), Libelle, Libelle, Copie)                                                \
  E(Champ, Courante, 65, Enum, StatutDEP, StatutDEP, Copie)                                             \
  E(Champ, Courante, 66, Enum, GenreDefaut, GenreDefaut, Copie)                                         \
  E(Ancienne, ZYVAvant1500, TNetMotifAbsenceZYVAvant1500, "TypeNetMotifAbsenceZYVAvant1500", Bloc, 44)  \
  E(Champ, ZYVAvant1500, 0, Cardinal, Ident, Ident, Copie)                                              \
  E(Champ, ZYVAvant1500, 4, Integer, CouleurMotif, CouleurMotif, Copie)                                 \
  E(Champ, ZYVAvant1500, 8, Brut(5), StatutMotif, StatutMotif, Copie)                                   \
  E(Champ, ZYVAvant1500, 13, ASat(25), Libelle, Libelle, Copie)                                         \
  E(Champ, ZYVAvant1500, 39, Enum, StatutDEP, StatutDEP, Copie)                                         \
  E(Champ, ZYVAvant1500, 40, Enum, GenreDefaut, GenreDefaut, Copie)                                     \
  E(Bourrage, ZYVAvant1500, 41, 3)                                                                      \
  E(Ancienne, ZYVAvant1400, TNetMotifAbsenceZYVAvant1400, "TypeNetMotifAbsenceZYVAvant1400", Bloc, 36)  \
  E(Champ, ZYVAvant1400, 0, Cardinal, Ident, Ident, Copie)                                              \
  E(Champ, ZYVAvant1400, 4, Integer, CouleurMotif, CouleurMotif, Copie)                                 \
  E(Crochet, ZYVAvant1400, 8, Octet, StatutMotif, StatutEtGenreAvant1400)                               \
  E(Champ, ZYVAvant1400, 9, ASat(25), Libelle, Libelle, Copie)                                          \
  E(Champ, ZYVAvant1400, 35, Enum, StatutDEP, StatutDEP, Copie)

// No manager is declared, so no family is predefined. Current block: 4 + 62 + 1 = 67 bytes, with
// the kind at 66. Old block: the name slot takes 31 bytes from 4, the kind stands at 35 and the
// block ends at 36, already a multiple of 4. Both layouts hold 30 characters of the name, so its
// length is no different between them, only the width of a character.
#define NV_STOCKAGE_Famille(E)                                                                          \
  E(Nom, "FAMILLE")                                                                                     \
  E(Famille, ZYV)                                                                                       \
  E(Choix, ZYVAvant1500, TousProduits, 14, 0, 99, 0)                                                    \
  E(Courante, TNetFamille, "TypeNetFamille", Bloc, 67)                                                  \
  E(Champ, Courante, 0, Cardinal, Ident, Ident, Copie)                                                  \
  E(Champ, Courante, 4, W(30), Nom, Nom, Copie)                                                         \
  E(Champ, Courante, 66, Enum, GenreFamille, GenreFamille, Copie)                                       \
  E(Ancienne, ZYVAvant1500, TNetFamilleZYVAvant1500, "TypeNetFamilleZYVAvant1500", Bloc, 36)            \
  E(Champ, ZYVAvant1500, 0, Cardinal, Ident, Ident, Copie)                                              \
  E(Champ, ZYVAvant1500, 4, ASat(30), Nom, Nom, Copie)                                                  \
  E(Champ, ZYVAvant1500, 35, Enum, GenreFamille, GenreFamille, Copie)

#define NV_STOCKAGE_JourFerie(E)                                                                        \
  E(Nom, "JOURFERIE")                                                                                   \
  E(Famille, ZYV)                                                                                       \
  E(Choix, ZYVAvant1500, TousProduits, 14, 0, 99, 0)                                                    \
  E(Courante, TNetJourFerie, "TypeNetJourFerie", Bloc, 20)                                              \
  E(Champ, Courante, 0, Cardinal, Ident, Ident, Copie)                                                  \
  E(Champ, Courante, 4, Double, DateDebut, DateDebut, Copie)                                            \
  E(Champ, Courante, 12, Double, DateFin, DateFin, Copie)                                               \
  E(Ancienne, ZYVAvant1500, TNetJourFerieZYVAvant1500, "TypeNetJourFerieZYVAvant1500", Bloc, 24)        \
  E(Champ, ZYVAvant1500, 0, Cardinal, Ident, Ident, Copie)                                              \
  E(Bourrage, ZYVAvant1500, 4, 4)                                                                       \
  E(Champ, ZYVAvant1500, 8, Double, DateDebut, DateDebut, Copie)                                        \
  E(Champ, ZYVAvant1500, 16, Double, DateFin, DateFin, Copie)
// clang-format on

NV_STOCKAGE(LibelleCours)
NV_STOCKAGE(Modalite)
NV_STOCKAGE(Ponderation)
NV_STOCKAGE(PoleDisciplinaire)
NV_STOCKAGE(MotifAbsenceRessource)
NV_STOCKAGE(Famille)
NV_STOCKAGE(JourFerie)

}  // namespace nv
