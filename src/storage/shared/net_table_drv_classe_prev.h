// Storage of the forecast classes ("CLASSEPREV", each tied to a level), of the class names kept for
// history ("CLASSEHISTORIQUE") and of the scheduling constraints, one record per class
// ("CONTRAINTESCLASSE") and one per teacher ("CONTRAINTESPROFESSEUR"). A forecast class's level is
// stored as the level's Ident; one that no longer exists is read as no level, with its error.
//
// Threads: the base's.
#pragma once

#include "model/shared/service_drv_articles_vocabulaire.h"
#include "model/shared/table_drv_contraintes.h"
#include "model/shared/table_drv_historiques_eleves.h"
#include "model/shared/table_drv_niveau.h"
#include "model/timetable/gestionnaire_articles_initiaux_dravon.h"
#include "storage/shared/declaration_stockage.h"

namespace nv {

// Reserves the empty forecast class (empty name): found by the name index, else (unless only searching)
// created through the forecast classes' service; its number (0 when none) becomes the table's empty
// article.
class TGestionnaireArticlesInitiauxClassePrev : public TGestionnaireArticlesInitiauxDravon {
  // The macro is given the class and its direct base, the same pair as in the declaration just
  // above, so a rename or a change of base has to be made in both places. The class declares no
  // data: its method reaches the tables and the service proxies through FBaseXiDrv, and
  // construction is left to the base's constructors, taken over by the using declaration.
  NV_CLASSE(TGestionnaireArticlesInitiauxClassePrev, TGestionnaireArticlesInitiauxDravon)
 public:
  using TGestionnaireArticlesInitiauxDravon::TGestionnaireArticlesInitiauxDravon;
  // Fills a TLignePredefinie with two callbacks, a search for the name "" and a creation, and lets
  // TrouverOuCreer choose between them from AChercherSeulement. Nothing happens when the base has
  // no forecast class table. The number starts at 0 before the service's Creer and the final
  // result is recorded untested, so a row that is neither found nor created leaves 0 as the
  // table's empty article. Both callbacks capture by reference locals of the method, so the row
  // must not be kept after the call returns.
  void GererArticleVide(bool AChercherSeulement) override;
};

// clang-format off
#define NV_STOCKAGE_ClassePrev(E)                                                                        \
  E(Nom, "CLASSEPREV")                                                                                   \
  E(Gestionnaire, TGestionnaireArticlesInitiauxClassePrev)                                               \
  E(Choix, ZYVAvant1500, PNV_ZYV, 14, 0, 99, 0)                                                          \
  E(Choix, ZYVAvant1600, PNV_ZYV, 16, 0, 0)                                                              \
                                                                                                         \
  E(Courante, TNetClassePrev, "TypeNetClassePrev", ParChamps, 12)                                        \
  E(Champ, Courante, 0, Cardinal, Ident, Ident, Copie)                                                   \
  E(Champ, Courante, 4, Chaine, Nom, Nom, Copie)                                                         \
  E(Champ, Courante, 8, Cardinal, IdentNiveau, NumeroNiveau, Ident(Niveau, Non, Non, 0))                 \
                                                                                                         \
  E(Ancienne, ZYVAvant1500, TNetClassePrevZYVAvant1500, "TypeNetClassePrevZYVAvant1500", Bloc, 28)       \
  E(Champ, ZYVAvant1500, 0, Cardinal, Ident, Ident, Copie)                                               \
  E(Champ, ZYVAvant1500, 4, ASlot(20), Nom, Nom, Copie)                                                  \
  E(Champ, ZYVAvant1500, 24, Cardinal, IdentNiveau, NumeroNiveau, Ident(Niveau, Non, Non, 0))            \
                                                                                                         \
  E(Ancienne, ZYVAvant1600, TNetClassePrevZYVAvant1600, "TypeNetClassePrevZYVAvant1600", Bloc, 42)       \
  E(Champ, ZYVAvant1600, 0, Cardinal, Ident, Ident, Copie)                                               \
  E(Champ, ZYVAvant1600, 4, W(16), Nom, Nom, Copie)                                                      \
  E(Champ, ZYVAvant1600, 38, Cardinal, IdentNiveau, NumeroNiveau, Ident(Niveau, Non, Non, 0))

// The size must equal the end of the last field: the Ident takes 0 to 3 and the name's entry
// counts 4 more from offset 4, which gives 8, whatever the length of the text, as in the current
// forecast class (4 + 4 + 4 = 12). Only a current layout is declared, with no choice by version,
// so a new field here would also need an older layout and its choice for the bases already
// written. There is no Gestionnaire either: this table reserves no empty article.
#define NV_STOCKAGE_ClasseHistorique(E)                                                                  \
  E(Nom, "CLASSEHISTORIQUE")                                                                             \
  E(Courante, TNetClasseHistorique, "TypeNetClasseHistorique", ParChamps, 8)                             \
  E(Champ, Courante, 0, Cardinal, Ident, Ident, Copie)                                                   \
  E(Champ, Courante, 4, Chaine, Nom, Nom, Copie)

// The fields both constraint records share, at the same offsets up to 25.
#define NV_STOCKAGE_CONTRAINTES_DEBUT(E)                                                                 \
  E(Champ, Courante, 0, Cardinal, Ident, Ident, Copie)                                                   \
  E(Champ, Courante, 4, Booleen, TravailEnDemiJournee, TravailEnDemiJournee, Copie)                      \
  E(Champ, Courante, 5, Cardinal, MaxHeuresParJour, MaxHeuresParJour, Copie)                             \
  E(Champ, Courante, 9, Cardinal, MaxHeuresMatin, MaxHeuresMatin, Copie)                                 \
  E(Champ, Courante, 13, Cardinal, MaxHeuresApresMidi, MaxHeuresApresMidi, Copie)                        \
  E(Champ, Courante, 17, Cardinal, MaxMatinsTravailles, MaxMatinsTravailles, Copie)                      \
  E(Champ, Courante, 21, Cardinal, MaxApresMidisTravailles, MaxApresMidisTravailles, Copie)
// The last five, from offset O on.
#define NV_STOCKAGE_CONTRAINTES_FIN(E, O)                                                                \
  E(Champ, Courante, O, Cardinal, JoursEcourtesAuPlusTotGarantis, JoursEcourtesAuPlusTotGarantis, Copie) \
  E(Champ, Courante, O + 4, Cardinal, NombreHeuresEcourteesAuPlusTot, NombreHeuresEcourteesAuPlusTot, Copie) \
  E(Champ, Courante, O + 8, Cardinal, JoursEcourtesAuPlusTardGarantis, JoursEcourtesAuPlusTardGarantis, Copie) \
  E(Champ, Courante, O + 12, Cardinal, NombreHeuresEcourteesAuPlusTard, NombreHeuresEcourteesAuPlusTard, Copie) \
  E(Champ, Courante, O + 16, Brut(1), JoursConcernesDemiPension, JoursConcernesDemiPension, Copie)

// The block is packed, without padding. The first group ends at 25: Ident 0 to 3, the one-byte
// boolean at 4, then five cardinals at 5, 9, 13, 17 and 21. That is why the last group starts at
// 25: its four cardinals fall at 25, 29, 33 and 37 and its single raw byte at 41, which makes 42.
// The one-byte boolean puts the cardinals after it at odd offsets, so the record can't be laid
// over a naturally aligned structure.
#define NV_STOCKAGE_ContraintesClasse(E)                                                                 \
  E(Nom, "CONTRAINTESCLASSE")                                                                            \
  E(Courante, TNetContraintesClasse, "TypeNetContraintesClasse", Bloc, 42)                               \
  NV_STOCKAGE_CONTRAINTES_DEBUT(E)                                                                       \
  NV_STOCKAGE_CONTRAINTES_FIN(E, 25)

// Same record as the class constraints with two cardinals put between the shared groups, at 25 and
// 29. They push the last group 8 bytes on, to 33: its cardinals fall at 33, 37, 41 and 45 and its
// raw byte at 49, so the size is 50 against 42. A field added to either shared group changes both
// tables at once: the two sizes, the start offset given to the last group and, for a change in the
// first group, the offsets 25 and 29 have to move together.
#define NV_STOCKAGE_ContraintesProfesseur(E)                                                             \
  E(Nom, "CONTRAINTESPROFESSEUR")                                                                        \
  E(Courante, TNetContraintesProfesseur, "TypeNetContraintesProfesseur", Bloc, 50)                       \
  NV_STOCKAGE_CONTRAINTES_DEBUT(E)                                                                       \
  E(Champ, Courante, 25, Cardinal, JoursLibresGarantis, JoursLibresGarantis, Copie)                      \
  E(Champ, Courante, 29, Cardinal, DemiJoursLibresGarantis, DemiJoursLibresGarantis, Copie)              \
  NV_STOCKAGE_CONTRAINTES_FIN(E, 33)
// clang-format on

NV_STOCKAGE(ClassePrev)
NV_STOCKAGE(ClasseHistorique)
NV_STOCKAGE(ContraintesClasse)
NV_STOCKAGE(ContraintesProfesseur)

}  // namespace nv
