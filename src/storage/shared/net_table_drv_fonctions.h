// Storage of six small tables about the people who work for or with the school: the staff functions
// ("FONCTIONPERSONNEL"), the teachers' functions ("FONCTIONPROF"), the teachers' grades ("GRADE"), the
// functions in a company ("FONCTIONENTREPRISE"), the professional fields ("DOMAINEPROFESSIONNEL", a
// datum base files hold from 10.0.0.0 on) and the pedagogical inspectors ("INSPECTEURPEDAGOGIQUE",
// field by field; the login is mandatory both ways).
//
// The teachers' functions and the grades written by this product before 16 stored only a label: their
// readers give the origin back from it (`OrigineCreationFonctionProfDeLibelle`,
// `OrigineCreationGradeDeLibelle`).
//
// The staff functions, the teachers' functions and the grades hold predefined articles, found or
// created by their initial-articles managers when a base is created or loaded.
//
// Threads: the base's.
#pragma once

#include <string>

#include "model/shared/table_drv_authentifiant.h"
#include "model/shared/table_drv_civilite.h"
#include "model/shared/table_drv_coordonnees.h"
#include "model/shared/table_drv_fonction_personnel.h"
#include "model/shared/table_drv_fonction_prof.h"
#include "model/shared/table_drv_grades_statuts.h"
#include "model/shared/table_drv_inspecteur_pedagogique.h"
#include "model/shared/table_drv_orientation.h"
#include "model/timetable/gestionnaire_articles_initiaux_dravon.h"
#include "storage/shared/declaration_stockage.h"

namespace nv {

// The origin of an older label: the label as stored (blanks count), case aside (accents count), equal to
// one of the fixed words "ENSEIGNT", "DIRECTION", "SURVEILL.", "EDUCATION", "DOCUMENT", "ASSIST ETR"
// (teachers' functions) or "PEGC", "AGREGE", "AE" (grades); the user origin otherwise.
TypeOrigineCreationFonctionProf OrigineCreationFonctionProfDeLibelle(const std::string& ALibelle);
TypeOrigineCreationGrade OrigineCreationGradeDeLibelle(const std::string& ALibelle);

struct TReglesNetFonctionProf {
  static void LibelleAncien(stockage::TContexteCodec& AContexte, const std::string& ALibelle,
                            TypeFonctionProf& AArticle);
};
struct TReglesNetGrade {
  static void LibelleAncien(stockage::TContexteCodec& AContexte, const std::string& ALibelle, TypeGrade& AArticle);
};

// The five predefined staff functions, from the teacher to the senior education adviser: each found by
// its origin, else by the display name of its origin (a function found so keeps its own origin and
// kind), else, unless only searching, created through the staff functions' service with that name and
// the kind of its origin. Each number found or created is registered as predefined.
class TGestionnaireArticlesInitiauxFonctionPersonnel : public TGestionnaireArticlesInitiauxDravon {
  NV_CLASSE(TGestionnaireArticlesInitiauxFonctionPersonnel, TGestionnaireArticlesInitiauxDravon)
 public:
  using TGestionnaireArticlesInitiauxDravon::TGestionnaireArticlesInitiauxDravon;
  void GererArticlesPreExistants(bool AChercherSeulement) override;
  // The function of that origin, found or created; 0 when none.
  uint32_t TrouverOuCreerFonction(bool AChercherSeulement, TypeOrigineCreationFonctionPersonnel AOrigine);
};

// The six predefined teachers' functions ("ENSEIGNT" to "ASSIST ETR", translated): each found by its
// origin only, else, unless only searching, created through the teachers' functions' service with its
// origin and label; each number registered as predefined. A user function of the same label is not
// taken over.
class TGestionnaireArticlesInitiauxFonctionProf : public TGestionnaireArticlesInitiauxDravon {
  NV_CLASSE(TGestionnaireArticlesInitiauxFonctionProf, TGestionnaireArticlesInitiauxDravon)
 public:
  using TGestionnaireArticlesInitiauxDravon::TGestionnaireArticlesInitiauxDravon;
  void GererArticlesPreExistants(bool AChercherSeulement) override;
  // The function of that origin, found or created with that label; 0 when none.
  uint32_t TrouverOuCreerFonction(bool AChercherSeulement, const std::string& ALibelle,
                                  TypeOrigineCreationFonctionProf AOrigine);
};

// The three predefined grades ("PEGC", "AGREGE", "AE", translated): each found by its origin, else by
// its label (cut to 25 characters), else, unless only searching, created through the grades' service;
// a grade found by label or created is then given the origin in the table itself, a search-only pass
// included.
class TGestionnaireArticlesInitiauxGrade : public TGestionnaireArticlesInitiauxDravon {
  NV_CLASSE(TGestionnaireArticlesInitiauxGrade, TGestionnaireArticlesInitiauxDravon)
 public:
  using TGestionnaireArticlesInitiauxDravon::TGestionnaireArticlesInitiauxDravon;
  void GererArticlesPreExistants(bool AChercherSeulement) override;
  // The grade of that origin, found or created with that label; 0 when none.
  uint32_t TrouverOuCreerGrade(bool AChercherSeulement, TypeOrigineCreationGrade AOrigine, const std::string& ALibelle);
};

// The default-language label of a predefined grade (the text of its translation key when the
// dictionary has none).
std::string LibelleInitialGrade(TypeOrigineCreationGrade AOrigine);

// clang-format off
#define NV_STOCKAGE_FonctionPersonnel(E)                                                                 \
  E(Nom, "FONCTIONPERSONNEL")                                                                            \
  E(Gestionnaire, TGestionnaireArticlesInitiauxFonctionPersonnel)                                        \
  E(Courante, TNetFonctionPersonnel, "TypeNetFonctionPersonnel", Bloc, 68)                               \
  E(Champ, Courante, 0, Cardinal, Ident, Ident, Copie)                                                   \
  E(Champ, Courante, 4, Enum, OrigineCreation, OrigineCreation, Copie)                                   \
  E(Champ, Courante, 5, W(30), Nom, Nom, Copie)                                                          \
  E(Champ, Courante, 67, Enum, GenreFonction, GenreFonction, Copie)

// The teachers' functions and the grades share their three layouts.
#define NV_STOCKAGE_LIBELLE_ORIGINE(E, X)                                                                \
  E(Regles, TReglesNet##X)                                                                               \
  E(Gestionnaire, TGestionnaireArticlesInitiaux##X)                                                      \
  E(Choix, ZYVAvant1500, PNV_ZYV, 14, 0, 99, 0)                                                          \
  E(Choix, ZYVAvant1600, PNV_ZYV, 16, 0, 0, 0)                                                           \
                                                                                                         \
  E(Courante, TNet##X, "TypeNet" #X, Bloc, 57)                                                           \
  E(Champ, Courante, 0, Cardinal, Ident, Ident, Copie)                                                   \
  E(Champ, Courante, 4, Enum, OrigineCreation, OrigineCreation, Copie)                                   \
  E(Champ, Courante, 5, W(25), Libelle, Libelle, Copie)                                                  \
                                                                                                         \
  E(Ancienne, ZYVAvant1600, TNet##X##ZYVAvant1600, "TypeNet" #X "ZYVAvant1600", Bloc, 56)                \
  E(Champ, ZYVAvant1600, 0, Cardinal, Ident, Ident, Copie)                                               \
  E(Champ, ZYVAvant1600, 4, W(25), Libelle, Libelle, Crochet(LibelleAncien))                             \
                                                                                                         \
  E(Ancienne, ZYVAvant1500, TNet##X##ZYVAvant1500, "TypeNet" #X "ZYVAvant1500", Bloc, 32)                \
  E(Champ, ZYVAvant1500, 0, Cardinal, Ident, Ident, Copie)                                               \
  E(Champ, ZYVAvant1500, 4, ASlot(28), Libelle, Libelle, Crochet(LibelleAncien))

#define NV_STOCKAGE_FonctionProf(E) E(Nom, "FONCTIONPROF") NV_STOCKAGE_LIBELLE_ORIGINE(E, FonctionProf)
#define NV_STOCKAGE_Grade(E) E(Nom, "GRADE") NV_STOCKAGE_LIBELLE_ORIGINE(E, Grade)

#define NV_STOCKAGE_FonctionEntreprise(E)                                                                \
  E(Nom, "FONCTIONENTREPRISE")                                                                           \
  E(Courante, TNetFonctionEntreprise, "TypeNetFonctionEntreprise", Bloc, 66)                             \
  E(Champ, Courante, 0, Cardinal, Ident, Ident, Copie)                                                   \
  E(Champ, Courante, 4, W(30), Nom, Nom, Copie)

#define NV_STOCKAGE_DomaineProfessionnel(E)                                                              \
  E(Nom, "DOMAINEPROFESSIONNEL")                                                                         \
  E(VersionCreation, 10, 0, 0, 0)                                                                        \
  E(Choix, TBXAvant11_0_0, PNV_TAMBRIX, 11, 0, 0)                                                        \
                                                                                                         \
  E(Courante, TNetDomaineProfessionnel, "TypeNetDomaineProfessionnel", Bloc, 96)                         \
  E(Champ, Courante, 0, Cardinal, Ident, Ident, Copie)                                                   \
  E(Champ, Courante, 4, W(45), Libelle, Libelle, Copie)                                                  \
                                                                                                         \
  E(Ancienne, TBXAvant11_0_0, TNetDomaineProfessionnelTBXAvant11_0_0, "TypeNetDomaineProfessionnelTBXAvant11_0_0", \
    Bloc, 52)                                                                                            \
  E(Champ, TBXAvant11_0_0, 0, Cardinal, Ident, Ident, Copie)                                             \
  E(Champ, TBXAvant11_0_0, 4, ASlot(48), Libelle, Libelle, Copie)

// The inspector's login is mandatory both ways; the extraction flag is not stored.
#define NV_STOCKAGE_InspecteurPedagogique(E)                                                             \
  E(Nom, "INSPECTEURPEDAGOGIQUE")                                                                        \
  E(Courante, TNetInspecteurPedagogique, "TypeNetInspecteurPedagogique", ParChamps, 28)                  \
  E(Champ, Courante, 0, Cardinal, Ident, Ident, Copie)                                                   \
  E(Champ, Courante, 4, Cardinal, IdentCivilite, NumeroCivilite, Ident(Civilite, Non, Non, 0))           \
  E(Champ, Courante, 8, Chaine, Nom, Nom, Copie)                                                         \
  E(Champ, Courante, 12, Chaine, Prenom, Prenom, Copie)                                                  \
  E(Champ, Courante, 16, Cardinal, IdentAuthentifiant, NumeroAuthentifiant, Ident(Authentifiant, Oui, Non, 0)) \
  E(Champ, Courante, 20, Cardinal, IdentAuthentifiantCAS, NumeroAuthentifiantCAS, Ident(Authentifiant, Non, Non, 0)) \
  E(Champ, Courante, 24, Cardinal, IdentCoordonnees, NumeroCoordonnees, Ident(Coordonnees, Non, Non, 0))
// clang-format on

NV_STOCKAGE(FonctionPersonnel)
NV_STOCKAGE(FonctionProf)
NV_STOCKAGE(Grade)
NV_STOCKAGE(FonctionEntreprise)
NV_STOCKAGE(DomaineProfessionnel)
NV_STOCKAGE(InspecteurPedagogique)

}  // namespace nv
