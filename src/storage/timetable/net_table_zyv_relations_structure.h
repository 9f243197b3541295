// Storage of the class-structure and pupil relations: the components of a group
// ("RELATIONGROUPECOMPOSANTE"), the links between two class parts ("RELATIONPARTIESDECLASSE"), the
// resources of a pupil ("RELATIONRESSOURCEELEVE"), the subjects of a pupil ("RELATIONMATIEREELEVE") and
// the placings of an article in a family and sub-family ("RELATIONFAMILLE"). The common shape of the
// relation tables (net_relations_zyv.h): every reference mandatory, the layouts before the 15 format
// aligned; the pupils' subjects of files before 14 have neither school year nor election mode (the
// current year, none).
//
// References whose table follows a kind: a group's component is a class for the genre `Classe` and a
// class part for any other genre; a pupil's resource is in the table of its resource kind ("Ressource
// inexistante" beyond the rooms); a placing's element is in the table of its family's genre, the genre
// being read from the family (not stored): a missing family or one of no genre gives the element 0 with
// "Element famille référencé inexistant", reading or writing.
//
// The placings are read before the courses: a course element that the courses' table does not hold yet
// keeps its stored Ident in `NumeroElement` until the courses are loaded (the courses' storage tells the
// table, net_table_zyv_cours.h), then takes the course's number (0 for an Ident that names no course).
//
// Threads: the base's.
#pragma once

#include <cstdint>
#include <vector>

#include "model/timetable/table_zyv_eleve.h"
#include "model/timetable/table_zyv_famille.h"
#include "model/timetable/table_zyv_groupe.h"
#include "model/timetable/table_zyv_partie_de_classe.h"
#include "model/timetable/table_zyv_relation_ressource_eleve.h"
#include "storage/timetable/net_relations_zyv.h"
#include "storage/timetable/net_table_zyv_cours.h"
#include "storage/timetable/references_genre_zyv.h"

namespace nv {

struct TReglesNetRelationGroupeComposante {
  // The hooks look into no table of their own: a load reads the articles in series.
  static constexpr bool CrochetsEnSerie = true;
  // A class for the genre Classe, a class part otherwise.
  static void Composante(stockage::TContexteCodec& AContexte, const uint32_t& AIdent,
                         TypeRelationGroupeComposante& AArticle);
  static void Composante(stockage::TContexteCodec& AContexte, const TypeRelationGroupeComposante& AArticle,
                         uint32_t& AIdent);
};

// The placings' storage: the course elements waiting for the courses (placings by Ident whose
// NumeroElement holds a stored course Ident).
class TAttenteElementsCours : public TAttenteChargementCours {
 public:
  void MettreEnAttente(uint32_t AIdentRelation) { FEnAttente.push_back(AIdentRelation); }
  // Whether the base is being loaded, from its file or a stream (the courses may still be unread).
  virtual bool EnChargement() const = 0;

 protected:
  std::vector<uint32_t> FEnAttente;
};

template <class B>
class TElementsCoursEnAttente : public B, public TAttenteElementsCours {
 public:
  using B::B;
  // Read in series: the waiting elements are resolved once the courses are loaded, after the datum.
  using TSerieAdmise = TElementsCoursEnAttente;
  bool EnChargement() const override {
    return this->BaseDansEtat(ebEnChargement) || this->BaseDansEtat(ebEnChargementDepuisStream);
  }
  void ApresChargementCours() override;
};

struct TReglesNetRelationFamille {
  // The hooks look into their own table only through NumeroDuGenre (a genre that would name it), and
  // note the waiting course elements in the order of the articles: a load reads the articles in series.
  static constexpr bool CrochetsEnSerie = true;
  // The genre of the family just read, then the element in the table of that genre.
  static void Element(stockage::TContexteCodec& AContexte, const uint32_t& AIdent, TypeRelationFamille& AArticle);
  static void Element(stockage::TContexteCodec& AContexte, const TypeRelationFamille& AArticle, uint32_t& AIdent);
  // Every waiting course element of the placings' table: its course number.
  static void ResoudreElementsCours(TNetXi& ATable, const std::vector<uint32_t>& AIdentsRelations);
};

template <class B>
void TElementsCoursEnAttente<B>::ApresChargementCours() {
  std::vector<uint32_t> enAttente;
  enAttente.swap(FEnAttente);
  TReglesNetRelationFamille::ResoudreElementsCours(*this, enAttente);
}

// clang-format off
#define NV_STOCKAGE_GROUPE_COMPOSANTE_13(E, L)                                                          \
  E(Champ, L, 0, Cardinal, Ident, Ident, Copie)                                                         \
  E(Champ, L, 4, Cardinal, IdentGroupe, NumeroGroupe, Ident(Groupe, Oui, Non, 0))                       \
  E(Crochet, L, 8, Cardinal, IdentComposante, Composante)                                               \
  E(Champ, L, 12, Octet, GenreComposante, GenreComposante, Copie)

#define NV_STOCKAGE_RelationGroupeComposante(E)                                                         \
  E(Nom, "RELATIONGROUPECOMPOSANTE")                                                                    \
  E(Regles, TReglesNetRelationGroupeComposante)                                                         \
  E(Famille, ZYV)                                                                                       \
  E(Choix, ZYVAvant1500, TousProduits, 14, 0, 99, 0)                                                    \
  E(Courante, TNetRelationGroupeComposante, "TypeNetRelationGroupeComposante", Bloc, 13)                \
  NV_STOCKAGE_GROUPE_COMPOSANTE_13(E, Courante)                                                         \
  E(Ancienne, ZYVAvant1500, TNetRelationGroupeComposanteZYVAvant1500,                                   \
    "TypeNetRelationGroupeComposanteZYVAvant1500", Bloc, 16)                                            \
  NV_STOCKAGE_GROUPE_COMPOSANTE_13(E, ZYVAvant1500)                                                     \
  E(Bourrage, ZYVAvant1500, 13, 3)

#define NV_STOCKAGE_PARTIES_DE_CLASSE_14(E, L)                                                          \
  NV_STOCKAGE_LIENS_DEUX(E, L, IdentPartie1, NumeroPartie1, PartieDeClasse, IdentPartie2, NumeroPartie2, \
                         PartieDeClasse)                                                                \
  E(Champ, L, 12, Booleen, Obligatoire, Obligatoire, Copie)                                             \
  E(Champ, L, 13, Booleen, CreationManuelle, CreationManuelle, Copie)

#define NV_STOCKAGE_RelationPartiesDeClasse(E)                                                          \
  E(Nom, "RELATIONPARTIESDECLASSE")                                                                     \
  E(Famille, ZYV)                                                                                       \
  E(Choix, ZYVAvant1500, TousProduits, 14, 0, 99, 0)                                                    \
  E(Courante, TNetRelationPartiesDeClasse, "TypeNetRelationPartiesDeClasse", Bloc, 14)                  \
  NV_STOCKAGE_PARTIES_DE_CLASSE_14(E, Courante)                                                         \
  E(Ancienne, ZYVAvant1500, TNetRelationPartiesDeClasseZYVAvant1500,                                    \
    "TypeNetRelationPartiesDeClasseZYVAvant1500", Bloc, 16)                                             \
  NV_STOCKAGE_PARTIES_DE_CLASSE_14(E, ZYVAvant1500)                                                     \
  E(Bourrage, ZYVAvant1500, 14, 2)

#define NV_STOCKAGE_RESSOURCE_ELEVE(E, L, OffRessource, OffEleve)                                       \
  E(Champ, L, 0, Cardinal, Ident, Ident, Copie)                                                         \
  E(Champ, L, 4, Octet, GenreRessource, GenreRessource, Copie)                                          \
  E(Champ, L, OffRessource, Cardinal, IdentRessource, NumeroRessource,                                  \
    IdentDuGenre(GenreRessource, Oui, Non, 0, MsgRessourceInexistante))                                 \
  E(Champ, L, OffEleve, Cardinal, IdentEleve, NumeroEleve, Ident(Eleve, Oui, Non, 0))

#define NV_STOCKAGE_RelationRessourceEleve(E)                                                           \
  E(Nom, "RELATIONRESSOURCEELEVE")                                                                      \
  E(Famille, ZYV)                                                                                       \
  E(Choix, ZYVAvant1500, TousProduits, 14, 0, 99, 0)                                                    \
  E(Courante, TNetRelationRessourceEleve, "TypeNetRelationRessourceEleve", Bloc, 13)                    \
  NV_STOCKAGE_RESSOURCE_ELEVE(E, Courante, 5, 9)                                                        \
  E(Ancienne, ZYVAvant1500, TNetRelationRessourceEleveZYVAvant1500,                                     \
    "TypeNetRelationRessourceEleveZYVAvant1500", Bloc, 16)                                              \
  NV_STOCKAGE_RESSOURCE_ELEVE(E, ZYVAvant1500, 8, 12)                                                   \
  E(Bourrage, ZYVAvant1500, 5, 3)

#define NV_STOCKAGE_MATIERE_ELEVE_16(E, L)                                                              \
  NV_STOCKAGE_LIENS_DEUX(E, L, IdentMatiere, NumeroMatiere, Matiere, IdentEleve, NumeroEleve, Eleve)    \
  E(Champ, L, 12, Cardinal, Ordre, Ordre, Copie)

#define NV_STOCKAGE_RelationMatiereEleve(E)                                                             \
  E(Nom, "RELATIONMATIEREELEVE")                                                                        \
  E(Famille, ZYV)                                                                                       \
  E(Choix, ZYVAvant1400, TousProduits, 14)                                                              \
  E(Choix, ZYVAvant1500, TousProduits, 14, 0, 99, 0)                                                    \
  E(Courante, TNetRelationMatiereEleve, "TypeNetRelationMatiereEleve", Bloc, 18)                        \
  NV_STOCKAGE_MATIERE_ELEVE_16(E, Courante)                                                             \
  E(Champ, Courante, 16, Enum, GenreAnnee, GenreAnnee, Copie)                                           \
  E(Champ, Courante, 17, Enum, ModaliteDElection, ModaliteDElection, Copie)                             \
  E(Ancienne, ZYVAvant1500, TNetRelationMatiereEleveZYVAvant1500, "TypeNetRelationMatiereEleveZYVAvant1500", \
    Bloc, 20)                                                                                           \
  NV_STOCKAGE_MATIERE_ELEVE_16(E, ZYVAvant1500)                                                         \
  E(Champ, ZYVAvant1500, 16, Enum, GenreAnnee, GenreAnnee, Copie)                                       \
  E(Champ, ZYVAvant1500, 17, Enum, ModaliteDElection, ModaliteDElection, Copie)                         \
  E(Bourrage, ZYVAvant1500, 18, 2)                                                                      \
  E(Ancienne, ZYVAvant1400, TNetRelationMatiereEleveZYVAvant1400, "TypeNetRelationMatiereEleveZYVAvant1400", \
    Bloc, 16)                                                                                           \
  NV_STOCKAGE_MATIERE_ELEVE_16(E, ZYVAvant1400)

#define NV_STOCKAGE_FAMILLE_16(E, L)                                                                    \
  E(Champ, L, 0, Cardinal, Ident, Ident, Copie)                                                         \
  E(Champ, L, 8, Cardinal, IdentFamille, NumeroFamille, Ident(Famille, Oui, Non, 0))                    \
  E(Champ, L, 12, Cardinal, IdentSousFamille, NumeroSousFamille, Ident(SousFamille, Oui, Non, 0))       \
  E(Crochet, L, 4, Cardinal, IdentElement, Element)

#define NV_STOCKAGE_RelationFamille(E)                                                                  \
  E(Nom, "RELATIONFAMILLE")                                                                             \
  E(Regles, TReglesNetRelationFamille)                                                                  \
  E(Famille, ZYV)                                                                                       \
  E(Choix, ZYVAvant1500, TousProduits, 14, 0, 99, 0)                                                    \
  E(Courante, TNetRelationFamille, "TypeNetRelationFamille", Bloc, 16, TElementsCoursEnAttente)         \
  NV_STOCKAGE_FAMILLE_16(E, Courante)                                                                   \
  E(Ancienne, ZYVAvant1500, TNetRelationFamilleZYVAvant1500, "TypeNetRelationFamilleZYVAvant1500", Bloc, 16, \
    TElementsCoursEnAttente)                                                                            \
  NV_STOCKAGE_FAMILLE_16(E, ZYVAvant1500)
// clang-format on

NV_STOCKAGE(RelationGroupeComposante)
NV_STOCKAGE(RelationPartiesDeClasse)
NV_STOCKAGE(RelationRessourceEleve)
NV_STOCKAGE(RelationMatiereEleve)
NV_STOCKAGE(RelationFamille)

}  // namespace nv
