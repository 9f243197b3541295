// Storage of the classes ("CLASSE") and of the subject constraints of a class
// ("CONTRAINTEMATIERECLASSE"), with the manager of the reserved empty class.
//
// Classes: the current 191-byte block (byte 182, a half-board day set the class no longer holds, is
// written 0 and not read), the packed 220-byte layout of the 15 format and the aligned ANSI layouts of
// the 14 format (156 bytes) and of the older ones (152 bytes). The older layouts hold the class's
// scheduling constraints inside the class: each class read from them gets a constraints article of its
// own (even when two classes hold the same values), made from the initial constraints record and the
// stored values; in the two ANSI layouts, worked-mornings and worked-afternoons maxima both 0 mean "no
// limit" and read as 8 and 8. A failure to create that article is silent (the class keeps no
// constraints). Their establishment is one of this product's former establishments, translated into a
// base establishment (mandatory) through the converter the former establishments' table adds.
//
// Subject constraints: the 22-byte block, the 21-byte one of the 15 format and the aligned 24-byte one
// before it (neither holds the imposed succession, which keeps its initial value).
//
// The empty class is the class whose name is empty: found by name, else (unless only searching) created
// through the classes' service; its number, 0 when none, is the table's empty article.
//
// Threads: the base's.
#pragma once

#include <cstdint>

#include "model/shared/table_drv_contraintes.h"
#include "model/timetable/gestionnaire_articles_initiaux_zyv.h"
#include "model/timetable/service_zyv_classes.h"
#include "model/timetable/table_zyv_classe.h"
#include "model/timetable/table_zyv_contrainte_matiere_classe.h"
#include "storage/shared/declaration_stockage.h"
#include "storage/timetable/net_xi_zyv.h"

namespace nv {

class TGestionnaireArticlesInitiauxClasse : public TGestionnaireArticlesInitiauxZYV {
  NV_CLASSE(TGestionnaireArticlesInitiauxClasse, TGestionnaireArticlesInitiauxZYV)
 public:
  using TGestionnaireArticlesInitiauxZYV::TGestionnaireArticlesInitiauxZYV;
  void GererArticleVide(bool AChercherSeulement) override;
  // The class of that name, created (unless only searching) when there is none; 0 when none.
  uint32_t TrouverOuCreerClasse(bool AChercherSeulement, const std::string& ANom);
};

// Where an older class record holds its constraints (-1: absent), by record size (220, 156 or 152).
struct TPlacesContraintesClasse {
  int32_t TravailEnDemiJournee, MaxHeuresParJour, MaxHeuresMatin, MaxHeuresApresMidi, MaxMatinsTravailles,
      MaxApresMidisTravailles, JoursEcourtesAuPlusTotGarantis, NombreHeuresEcourteesAuPlusTot,
      JoursEcourtesAuPlusTardGarantis, NombreHeuresEcourteesAuPlusTard, JoursConcernesDemiPension;
  // Both maxima of worked half-days at 0 read as 8.
  bool SansLimiteDemiJournees;
};
TPlacesContraintesClasse PlacesContraintesClasse(int32_t ATailleRecord);

// The constraints article of an older class record (see the top of this file): its number, 0 when it
// could not be made.
uint32_t CreerContraintesClasseAncienne(TBaseXi* ABaseXi, const uint8_t* ANet, const TPlacesContraintesClasse& APlaces);

// The older layouts: the codecs, then the class's own constraints article.
template <class B>
class TLectureClasseAncienne : public B {
 public:
  using B::B;
  IPtr<IErreur> DeserialiserArticle(const uint8_t* ANet, TypeClasse& AArticle, TypeNetCommande ACommande) override {
    IPtr<IErreur> erreur = B::DeserialiserArticle(ANet, AArticle, ACommande);
    AArticle.NumeroContraintes =
        CreerContraintesClasseAncienne(this->BaseXi(), ANet, PlacesContraintesClasse(B::Disposition::Taille));
    return erreur;
  }
};

struct TReglesNetClasse {
  // A former establishment of this product, translated, then the mandatory base establishment.
  static void EtablissementAncien(stockage::TContexteCodec& AContexte, const uint32_t& AIdent, TypeClasse& AArticle);
};

// clang-format off
#define NV_STOCKAGE_CLASSE_REFERENCES(E, L, O)                                                          \
  E(Champ, L, O, Cardinal, IdentCalendrier, NumeroCalendrier, Ident(Calendrier, Non, Non, 0))           \
  E(Champ, L, O + 4, Cardinal, IdentNiveau, NumeroNiveau, Ident(Niveau, Non, Non, 0))                   \
  E(Champ, L, O + 8, Cardinal, IdentProfPrincipal, NumeroProfPrincipal, Ident(Professeur, Oui, Non, 0)) \
  E(Champ, L, O + 12, Cardinal, IdentProfPrincipal2, NumeroProfPrincipal2, Ident(Professeur, Oui, Non, 0)) \
  E(Champ, L, O + 16, Cardinal, IdentDivisionGEP, NumeroDivisionGEP, Ident(DivisionGEP, Non, Non, 0))

// The two ANSI layouts up to their last constraint (bytes 0 to 151).
#define NV_STOCKAGE_CLASSE_ANSI(E, L)                                                                   \
  E(Champ, L, 0, Cardinal, Ident, Ident, Copie)                                                         \
  E(Champ, L, 4, ASat(16), Nom, Nom, Copie)                                                             \
  E(Champ, L, 21, ASat(40), Infos, Infos, Copie)                                                        \
  E(Bourrage, L, 62, 2)                                                                                 \
  E(Champ, L, 64, Cardinal, Effectif, Effectif, Copie)                                                  \
  E(Ignore, L, 68, Booleen, TravailEnDemiJournee)                                                       \
  E(Bourrage, L, 69, 3)                                                                                 \
  E(Ignore, L, 72, Cardinal, MaxHeuresParJour)                                                          \
  E(Ignore, L, 76, Cardinal, MaxHeuresMatin)                                                            \
  E(Ignore, L, 80, Cardinal, MaxHeuresApresMidi)                                                        \
  E(Ignore, L, 84, Cardinal, MaxMatinsTravailles)                                                       \
  E(Ignore, L, 88, Cardinal, MaxApresMidisTravailles)                                                   \
  NV_STOCKAGE_CLASSE_REFERENCES(E, L, 92)                                                               \
  E(Champ, L, 112, ASat(16), NomDivisionGEP, NomDivisionGEP, Copie)                                     \
  E(Bourrage, L, 129, 3)                                                                                \
  E(Crochet, L, 132, Cardinal, IdentEtablissement, EtablissementAncien)                                 \
  E(Ignore, L, 136, Cardinal, JoursEcourtesAuPlusTotGarantis)                                           \
  E(Ignore, L, 140, Cardinal, NombreHeuresEcourteesAuPlusTot)                                           \
  E(Ignore, L, 144, Cardinal, JoursEcourtesAuPlusTardGarantis)                                          \
  E(Ignore, L, 148, Cardinal, NombreHeuresEcourteesAuPlusTard)

#define NV_STOCKAGE_Classe(E)                                                                           \
  E(Nom, "CLASSE")                                                                                      \
  E(Regles, TReglesNetClasse)                                                                           \
  E(Famille, ZYV)                                                                                       \
  E(Gestionnaire, TGestionnaireArticlesInitiauxClasse)                                                  \
  E(Choix, ZYVAvant1400, TousProduits, 14)                                                              \
  E(Choix, ZYVAvant1500, TousProduits, 14, 0, 99, 0)                                                    \
  E(Choix, ZYVAvant1600, TousProduits, 15, 0, 99, 0)                                                    \
                                                                                                        \
  E(Courante, TNetClasse, "TypeNetClasse", Bloc, 191)                                                   \
  E(Champ, Courante, 0, Cardinal, Ident, Ident, Copie)                                                  \
  E(Champ, Courante, 4, W(16), Nom, Nom, Copie)                                                         \
  E(Champ, Courante, 38, W(40), Infos, Infos, Copie)                                                    \
  E(Champ, Courante, 120, Cardinal, Effectif, Effectif, Copie)                                          \
  NV_STOCKAGE_CLASSE_REFERENCES(E, Courante, 124)                                                       \
  E(Champ, Courante, 144, W(16), NomDivisionGEP, NomDivisionGEP, Copie)                                 \
  E(Champ, Courante, 178, Cardinal, IdentEtablissement, NumeroEtablissement,                            \
    Ident(EtablissementBase, Oui, Non, 0))                                                              \
  E(Ignore, Courante, 182, Octet, JoursConcernesDemiPension)                                            \
  E(Champ, Courante, 183, Integer, Couleur, Couleur, Copie)                                             \
  E(Champ, Courante, 187, Cardinal, IdentContraintes, NumeroContraintes, Ident(ContraintesClasse, Oui, Non, 0)) \
                                                                                                        \
  E(Ancienne, ZYVAvant1600, TNetClasseZYVAvant1600, "TypeNetClasseZYVAvant1600", Bloc, 220,             \
    TLectureClasseAncienne)                                                                             \
  E(Champ, ZYVAvant1600, 0, Cardinal, Ident, Ident, Copie)                                              \
  E(Champ, ZYVAvant1600, 4, W(16), Nom, Nom, Copie)                                                     \
  E(Champ, ZYVAvant1600, 38, W(40), Infos, Infos, Copie)                                                \
  E(Champ, ZYVAvant1600, 120, Cardinal, Effectif, Effectif, Copie)                                      \
  E(Ignore, ZYVAvant1600, 124, Booleen, TravailEnDemiJournee)                                           \
  E(Ignore, ZYVAvant1600, 125, Cardinal, MaxHeuresParJour)                                              \
  E(Ignore, ZYVAvant1600, 129, Cardinal, MaxHeuresMatin)                                                \
  E(Ignore, ZYVAvant1600, 133, Cardinal, MaxHeuresApresMidi)                                            \
  E(Ignore, ZYVAvant1600, 137, Cardinal, MaxMatinsTravailles)                                           \
  E(Ignore, ZYVAvant1600, 141, Cardinal, MaxApresMidisTravailles)                                       \
  NV_STOCKAGE_CLASSE_REFERENCES(E, ZYVAvant1600, 145)                                                   \
  E(Champ, ZYVAvant1600, 165, W(16), NomDivisionGEP, NomDivisionGEP, Copie)                             \
  E(Crochet, ZYVAvant1600, 199, Cardinal, IdentEtablissement, EtablissementAncien)                      \
  E(Ignore, ZYVAvant1600, 203, Cardinal, JoursEcourtesAuPlusTotGarantis)                                \
  E(Ignore, ZYVAvant1600, 207, Cardinal, NombreHeuresEcourteesAuPlusTot)                                \
  E(Ignore, ZYVAvant1600, 211, Cardinal, JoursEcourtesAuPlusTardGarantis)                               \
  E(Ignore, ZYVAvant1600, 215, Cardinal, NombreHeuresEcourteesAuPlusTard)                               \
  E(Ignore, ZYVAvant1600, 219, Octet, JoursConcernesDemiPension)                                        \
                                                                                                        \
  E(Ancienne, ZYVAvant1500, TNetClasseZYVAvant1500, "TypeNetClasseZYVAvant1500", Bloc, 156,             \
    TLectureClasseAncienne)                                                                             \
  NV_STOCKAGE_CLASSE_ANSI(E, ZYVAvant1500)                                                              \
  E(Ignore, ZYVAvant1500, 152, Octet, JoursConcernesDemiPension)                                        \
  E(Bourrage, ZYVAvant1500, 153, 3)                                                                     \
                                                                                                        \
  E(Ancienne, ZYVAvant1400, TNetClasseZYVAvant1400, "TypeNetClasseZYVAvant1400", Bloc, 152,             \
    TLectureClasseAncienne)                                                                             \
  NV_STOCKAGE_CLASSE_ANSI(E, ZYVAvant1400)

#define NV_STOCKAGE_CONTRAINTE_MATIERE_CLASSE(E, L)                                                     \
  E(Champ, L, 0, Cardinal, Ident, Ident, Copie)                                                         \
  E(Champ, L, 4, Cardinal, IdentClasse, NumeroClasse, Ident(Classe, Non, Non, 0))                       \
  E(Champ, L, 8, Cardinal, IdentMatiere1, NumeroMatiere1, Ident(Matiere, Oui, Non, 0))                  \
  E(Champ, L, 12, Cardinal, IdentMatiere2, NumeroMatiere2, Ident(Matiere, Oui, Non, 0))                 \
  E(Champ, L, 16, Enum, Incompatibilite, Incompatibilite, Copie)
#define NV_STOCKAGE_ContrainteMatiereClasse(E)                                                          \
  E(Nom, "CONTRAINTEMATIERECLASSE")                                                                     \
  E(Famille, ZYV)                                                                                       \
  E(Choix, ZYVAvant1500, TousProduits, 14, 0, 99, 0)                                                    \
  E(Choix, ZYVAvant1600, TousProduits, 16, 0, 0, 0)                                                     \
  E(Courante, TNetContrainteMatiereClasse, "TypeNetContrainteMatiereClasse", Bloc, 22)                  \
  NV_STOCKAGE_CONTRAINTE_MATIERE_CLASSE(E, Courante)                                                    \
  E(Champ, Courante, 17, Cardinal, MaxHeures, MaxHeures, Copie)                                         \
  E(Champ, Courante, 21, Enum, GenreSuccessionImposee, GenreSuccessionImposee, Copie)                   \
  E(Ancienne, ZYVAvant1600, TNetContrainteMatiereClasseZYVAvant1600, "TypeNetContrainteMatiereClasseZYVAvant1600", \
    Bloc, 21)                                                                                           \
  NV_STOCKAGE_CONTRAINTE_MATIERE_CLASSE(E, ZYVAvant1600)                                                \
  E(Champ, ZYVAvant1600, 17, Cardinal, MaxHeures, MaxHeures, Copie)                                     \
  E(Ancienne, ZYVAvant1500, TNetContrainteMatiereClasseZYVAvant1500, "TypeNetContrainteMatiereClasseZYVAvant1500", \
    Bloc, 24)                                                                                           \
  NV_STOCKAGE_CONTRAINTE_MATIERE_CLASSE(E, ZYVAvant1500)                                                \
  E(Bourrage, ZYVAvant1500, 17, 3)                                                                      \
  E(Champ, ZYVAvant1500, 20, Cardinal, MaxHeures, MaxHeures, Copie)
// clang-format on

NV_STOCKAGE(Classe)
NV_STOCKAGE(ContrainteMatiereClasse)

}  // namespace nv
