// Storage of the logins ("AUTHENTIFIANT"), the staff rights profiles ("AUTORISATIONPERSONNEL") and the
// staff administration tables: the teachers' statuses ("STATUT"), assignment modalities
// ("MODALITEAFFECTATION"), service modalities ("MODALITESERVICE"), support natures ("NATURESUPPORT"),
// the teachers of the national administration ("PROFESSEURGEP") and the staff members ("PERSONNEL").
//
// - A login's login and password are copied as the opaque enciphered bytes they are in memory: nothing
//   here deciphers them, and no text of theirs reaches an error. A marks-product file declares the
//   logins' datum created in 12.0.0.0.
// - The staff rights are stored as their 24 Booleans (one 12-byte rubric per connection mode); any
//   non-zero byte reads as True.
// - The statuses, modalities and natures written by this product before 16 stored only a label: their
//   readers give the origin back from it (`OrigineCreation...DeLibelle`: the whole label, case aside,
//   against fixed words, some of them depending on the distribution country).
// - The older national teachers' establishment goes first through the converter
//   "SuppressionEtablissementZYVAvantDravon" (0 when it has no translation), then is resolved as a
//   mandatory reference. Their discipline is resolved as the current layout's is: an Ident that no
//   national discipline has reads as none, with its error.
//
// Threads: the base's.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "core/pays_distribution.h"
#include "model/shared/table_drv_authentifiant.h"
#include "model/shared/table_drv_autorisation_personnel.h"
#include "model/shared/table_drv_civilite.h"
#include "model/shared/table_drv_coordonnees.h"
#include "model/shared/table_drv_discipline_gep.h"
#include "model/shared/table_drv_etablissement_base.h"
#include "model/shared/table_drv_fonction_personnel.h"
#include "model/shared/table_drv_grades_statuts.h"
#include "model/shared/table_drv_modalites_professeur.h"
#include "model/shared/table_drv_personnel.h"
#include "model/shared/table_drv_professeur_gep.h"
#include "model/timetable/gestionnaire_articles_initiaux_dravon.h"
#include "storage/shared/declaration_stockage.h"
#include "storage/shared/net_table_drv_fonctions.h"

namespace nv {

// The label of the predefined staff rights profile.
inline constexpr const char* LibelleProfil1Personnel = "Profil 1";

// The origin an older label stands for: the label as stored (blanks count), case aside, equal to the
// word of an origin in the distribution country; the user origin otherwise.
TypeOrigineCreationStatutProfesseur OrigineCreationStatutDeLibelle(const std::string& ALibelle,
                                                                   TypePaysDistribution APays);
TypeOrigineCreationModaliteAffectation OrigineCreationModaliteAffectationDeLibelle(const std::string& ALibelle,
                                                                                   TypePaysDistribution APays);
TypeOrigineCreationModaliteService OrigineCreationModaliteServiceDeLibelle(const std::string& ALibelle,
                                                                           TypePaysDistribution APays);
TypeOrigineCreationNatureSupport OrigineCreationNatureSupportDeLibelle(const std::string& ALibelle);

// The default-language labels of the predefined articles (the texts of their translation keys when the
// dictionary has none).
std::string LibelleInitialStatut(TypeOrigineCreationStatutProfesseur AOrigine);
std::string LibelleInitialModaliteAffectation(TypeOrigineCreationModaliteAffectation AOrigine);
std::string LibelleInitialModaliteService(TypeOrigineCreationModaliteService AOrigine);
std::string LibelleInitialNatureSupport(TypeOrigineCreationNatureSupport AOrigine);

// The logins' datum exists in the marks product's files from 12.0.0.0 on.
template <class B>
class TVersionCreationAuthentifiant : public B {
 public:
  // Read in series: the policy sets the creation version and converts nothing.
  using TSerieAdmise = TVersionCreationAuthentifiant;
  TVersionCreationAuthentifiant(TNetBase* ANetBase, TBaseXi* ABaseXi, TXiClientServeur_* AXi,
                                const std::string& ANomTable)
      : B(ANetBase, ABaseXi, AXi, ANomTable) {
    if (ANetBase && ANetBase->ProduitLu() == PNV_TAMBRIX) this->SetVersionCreation(12, 0, 0, 0);
  }
};

using TypeOctetsAutorisationsPersonnel = std::array<uint8_t, 24>;

struct TReglesNetAutorisationPersonnel {
  // The hooks look into no table of their own: a load reads the articles in series.
  static constexpr bool CrochetsEnSerie = true;
  static void Autorisations(stockage::TContexteCodec& AContexte, const TypeOctetsAutorisationsPersonnel& AOctets,
                            TypeAutorisationPersonnel& AArticle);
  static void Autorisations(stockage::TContexteCodec& AContexte, const TypeAutorisationPersonnel& AArticle,
                            TypeOctetsAutorisationsPersonnel& AOctets);
};
struct TReglesNetStatut {
  static void LibelleAncien(stockage::TContexteCodec& AContexte, const std::string& ALibelle, TypeStatut& AArticle);
};
struct TReglesNetModaliteAffectation {
  static void LibelleAncien(stockage::TContexteCodec& AContexte, const std::string& ALibelle,
                            TypeModaliteAffectation& AArticle);
};
struct TReglesNetModaliteService {
  static void LibelleAncien(stockage::TContexteCodec& AContexte, const std::string& ALibelle,
                            TypeModaliteService& AArticle);
};
struct TReglesNetNatureSupport {
  static void LibelleAncien(stockage::TContexteCodec& AContexte, const std::string& ALibelle,
                            TypeNatureSupport& AArticle);
};
struct TReglesNetProfesseurGEP {
  // The old establishment Ident, translated, as a mandatory reference.
  static void EtablissementAncien(stockage::TContexteCodec& AContexte, const uint32_t& AIdent,
                                  TypeProfesseurGEP& AArticle);
};

// The staff profile "Profil 1": found by its label, else, unless only searching, created through the
// staff profiles' service; its number (0 when none) registered as predefined and as the table's
// `NumeroProfil1`.
class TGestionnaireArticlesInitiauxAutorisationPersonnel : public TGestionnaireArticlesInitiauxDravon {
  NV_CLASSE(TGestionnaireArticlesInitiauxAutorisationPersonnel, TGestionnaireArticlesInitiauxDravon)
 public:
  using TGestionnaireArticlesInitiauxDravon::TGestionnaireArticlesInitiauxDravon;
  void GererArticlesPreExistants(bool AChercherSeulement) override;
};

// The predefined statuses (definitive, then provisional), assignment modalities (permanent post,
// replacement), service modalities (half, full, shared time) and support natures (CH, PEPS, BMP, SNB),
// each in that order: found by its origin (its label not checked: a user may have renamed it), else by
// its translated label (cut to the label's capacity), else, unless only searching, created through the
// table's service; an article found by label or created is then given the origin in the table itself,
// a search-only pass included. The routines answer the article's number, 0 when none.
class TGestionnaireArticlesInitiauxStatut : public TGestionnaireArticlesInitiauxDravon {
  NV_CLASSE(TGestionnaireArticlesInitiauxStatut, TGestionnaireArticlesInitiauxDravon)
 public:
  using TGestionnaireArticlesInitiauxDravon::TGestionnaireArticlesInitiauxDravon;
  void GererArticlesPreExistants(bool AChercherSeulement) override;
  uint32_t TrouverOuCreerStatut(bool AChercherSeulement, const std::string& ALibelle,
                                TypeOrigineCreationStatutProfesseur AOrigine, TypeStatutProfesseur AStatut);
};
class TGestionnaireArticlesInitiauxModaliteAffectation : public TGestionnaireArticlesInitiauxDravon {
  NV_CLASSE(TGestionnaireArticlesInitiauxModaliteAffectation, TGestionnaireArticlesInitiauxDravon)
 public:
  using TGestionnaireArticlesInitiauxDravon::TGestionnaireArticlesInitiauxDravon;
  void GererArticlesPreExistants(bool AChercherSeulement) override;
  uint32_t TrouverOuCreerModaliteAffectation(bool AChercherSeulement, const std::string& ALibelle,
                                             TypeOrigineCreationModaliteAffectation AOrigine);
};
class TGestionnaireArticlesInitiauxModaliteService : public TGestionnaireArticlesInitiauxDravon {
  NV_CLASSE(TGestionnaireArticlesInitiauxModaliteService, TGestionnaireArticlesInitiauxDravon)
 public:
  using TGestionnaireArticlesInitiauxDravon::TGestionnaireArticlesInitiauxDravon;
  void GererArticlesPreExistants(bool AChercherSeulement) override;
  uint32_t TrouverOuCreerModaliteService(bool AChercherSeulement, const std::string& ALibelle,
                                         TypeOrigineCreationModaliteService AOrigine);
};
class TGestionnaireArticlesInitiauxNatureSupport : public TGestionnaireArticlesInitiauxDravon {
  NV_CLASSE(TGestionnaireArticlesInitiauxNatureSupport, TGestionnaireArticlesInitiauxDravon)
 public:
  using TGestionnaireArticlesInitiauxDravon::TGestionnaireArticlesInitiauxDravon;
  void GererArticlesPreExistants(bool AChercherSeulement) override;
  uint32_t TrouverOuCreerNatureSupport(bool AChercherSeulement, const std::string& ALibelle,
                                       TypeOrigineCreationNatureSupport AOrigine);
};

// clang-format off
#define NV_STOCKAGE_Authentifiant(E)                                                                     \
  E(Nom, "AUTHENTIFIANT")                                                                                \
  E(Courante, TNetAuthentifiant, "TypeNetAuthentifiant", Bloc, 112, TVersionCreationAuthentifiant)       \
  E(Champ, Courante, 0, Cardinal, Ident, Ident, Copie)                                                   \
  E(Champ, Courante, 4, Enum, GenreAuthentifiant, GenreAuthentifiant, Copie)                             \
  E(Champ, Courante, 5, Enum, GenreConnexion, GenreConnexion, Copie)                                     \
  E(Champ, Courante, 6, Brut(68), Login, Login, Copie)                                                   \
  E(Champ, Courante, 74, Brut(28), MotDePasse, MotDePasse, Copie)                                        \
  E(Champ, Courante, 102, Booleen, MasquerMDP, MasquerMDP, Copie)                                        \
  E(Champ, Courante, 103, Enum, GenreModifMDP, GenreModifMDP, Copie)                                     \
  E(Champ, Courante, 104, Double, DateModifMDP, DateModifMDP, Copie)

#define NV_STOCKAGE_AutorisationPersonnel(E)                                                             \
  E(Nom, "AUTORISATIONPERSONNEL")                                                                        \
  E(Regles, TReglesNetAutorisationPersonnel)                                                             \
  E(VersionCreation, 11, 0, 0, 0)                                                                        \
  E(Gestionnaire, TGestionnaireArticlesInitiauxAutorisationPersonnel)                                    \
  E(Courante, TNetAutorisationPersonnel, "TypeNetAutorisationPersonnel", Bloc, 90)                       \
  E(Champ, Courante, 0, Cardinal, Ident, Ident, Copie)                                                   \
  E(Champ, Courante, 4, W(30), Libelle, Libelle, Copie)                                                  \
  E(Crochet, Courante, 66, Brut(24), Autorisations, Autorisations)

#define NV_STOCKAGE_Statut(E)                                                                            \
  E(Nom, "STATUT")                                                                                       \
  E(Regles, TReglesNetStatut)                                                                            \
  E(Gestionnaire, TGestionnaireArticlesInitiauxStatut)                                                   \
  E(Choix, ZYVAvant1500, PNV_ZYV, 14, 0, 99, 0)                                                          \
  E(Choix, ZYVAvant1600, PNV_ZYV, 16, 0, 0, 0)                                                           \
                                                                                                         \
  E(Courante, TNetStatut, "TypeNetStatut", Bloc, 108)                                                    \
  E(Champ, Courante, 0, Cardinal, Ident, Ident, Copie)                                                   \
  E(Champ, Courante, 4, Enum, OrigineCreation, OrigineCreation, Copie)                                   \
  E(Champ, Courante, 5, W(50), Libelle, Libelle, Copie)                                                  \
  E(Champ, Courante, 107, Enum, Statut, Statut, Copie)                                                   \
                                                                                                         \
  E(Ancienne, ZYVAvant1600, TNetStatutZYVAvant1600, "TypeNetStatutZYVAvant1600", Bloc, 108)              \
  E(Champ, ZYVAvant1600, 0, Cardinal, Ident, Ident, Copie)                                               \
  E(Champ, ZYVAvant1600, 4, W(50), Libelle, Libelle, Crochet(LibelleAncien))                             \
  E(Champ, ZYVAvant1600, 106, Enum, Statut, Statut, Copie)                                               \
  E(Ignore, ZYVAvant1600, 107, Booleen, Defaut)                                                          \
                                                                                                         \
  E(Ancienne, ZYVAvant1500, TNetStatutZYVAvant1500, "TypeNetStatutZYVAvant1500", Bloc, 60)               \
  E(Champ, ZYVAvant1500, 0, Cardinal, Ident, Ident, Copie)                                               \
  E(Champ, ZYVAvant1500, 4, ASat(50), Libelle, Libelle, Crochet(LibelleAncien))                          \
  E(Champ, ZYVAvant1500, 55, Enum, Statut, Statut, Copie)                                                \
  E(Ignore, ZYVAvant1500, 56, Booleen, Defaut)                                                           \
  E(Bourrage, ZYVAvant1500, 57, 3)

// The assignment modalities, the service modalities and the support natures have the three layouts of
// the teachers' functions and the grades (net_table_drv_fonctions.h).
#define NV_STOCKAGE_ModaliteAffectation(E)                                                               \
  E(Nom, "MODALITEAFFECTATION") NV_STOCKAGE_LIBELLE_ORIGINE(E, ModaliteAffectation)
#define NV_STOCKAGE_ModaliteService(E) E(Nom, "MODALITESERVICE") NV_STOCKAGE_LIBELLE_ORIGINE(E, ModaliteService)
#define NV_STOCKAGE_NatureSupport(E) E(Nom, "NATURESUPPORT") NV_STOCKAGE_LIBELLE_ORIGINE(E, NatureSupport)

#define NV_STOCKAGE_PROFESSEUR_GEP_250(E, L, Etablissement)                                              \
  E(Champ, L, 0, Cardinal, Ident, Ident, Copie)                                                          \
  E(Champ, L, 4, W(10), NumeroIndividu, NumeroIndividu, Copie)                                           \
  E(Champ, L, 26, Cardinal, IdentDiscipline, NumeroDiscipline, Ident(DisciplineGEP, Non, Non, 0))        \
  E(Champ, L, 30, W(30), Nom, Nom, Copie)                                                                \
  E(Champ, L, 92, W(16), Prenom, Prenom, Copie)                                                          \
  E(Champ, L, 126, W(5), Abreviation, Abreviation, Copie)                                                \
  E(Champ, L, 138, Cardinal, Sexe, Sexe, Copie)                                                          \
  E(Champ, L, 142, Booleen, Traite, Traite, Copie)                                                       \
  E(Champ, L, 143, Cardinal, IdentEtablissement, NumeroEtablissementBase, Etablissement)                 \
  E(Champ, L, 147, Enum, TypeRessourceProf, TypeRessourceProf, Copie)                                    \
  E(Champ, L, 148, W(50), Fonction, Fonction, Copie)

#define NV_STOCKAGE_ProfesseurGEP(E)                                                                     \
  E(Nom, "PROFESSEURGEP")                                                                                \
  E(Regles, TReglesNetProfesseurGEP)                                                                     \
  E(Choix, ZYVAvant1500, PNV_ZYV, 14, 0, 99, 0)                                                          \
  E(Choix, ZYVAvant1600, PNV_ZYV, 16, 0, 0, 0)                                                           \
                                                                                                         \
  E(Courante, TNetProfesseurGEP, "TypeNetProfesseurGEP", Bloc, 250)                                      \
  NV_STOCKAGE_PROFESSEUR_GEP_250(E, Courante, Ident(EtablissementBase, Oui, Non, 0))                     \
                                                                                                         \
  E(Ancienne, ZYVAvant1600, TNetProfesseurGEPZYVAvant1600, "TypeNetProfesseurGEPZYVAvant1600", Bloc, 250) \
  NV_STOCKAGE_PROFESSEUR_GEP_250(E, ZYVAvant1600, Crochet(EtablissementAncien))                          \
                                                                                                         \
  E(Ancienne, ZYVAvant1500, TNetProfesseurGEPZYVAvant1500, "TypeNetProfesseurGEPZYVAvant1500", Bloc, 140) \
  E(Champ, ZYVAvant1500, 0, Cardinal, Ident, Ident, Copie)                                               \
  E(Champ, ZYVAvant1500, 4, ASlot(12), NumeroIndividu, NumeroIndividu, Copie)                            \
  E(Champ, ZYVAvant1500, 16, Cardinal, IdentDiscipline, NumeroDiscipline, Ident(DisciplineGEP, Non, Non, 0)) \
  E(Champ, ZYVAvant1500, 20, ASat(30), Nom, Nom, Copie)                                                  \
  E(Champ, ZYVAvant1500, 51, ASat(16), Prenom, Prenom, Copie)                                            \
  E(Champ, ZYVAvant1500, 68, ASlot(8), Abreviation, Abreviation, Copie)                                  \
  E(Champ, ZYVAvant1500, 76, Cardinal, Sexe, Sexe, Copie)                                                \
  E(Champ, ZYVAvant1500, 80, Booleen, Traite, Traite, Copie)                                             \
  E(Bourrage, ZYVAvant1500, 81, 3)                                                                       \
  E(Champ, ZYVAvant1500, 84, Cardinal, IdentEtablissement, NumeroEtablissementBase, Crochet(EtablissementAncien)) \
  E(Champ, ZYVAvant1500, 88, Enum, TypeRessourceProf, TypeRessourceProf, Copie)                          \
  E(Champ, ZYVAvant1500, 89, ASat(50), Fonction, Fonction, Copie)

// The login is mandatory both ways; the extraction flag is not stored.
#define NV_STOCKAGE_Personnel(E)                                                                         \
  E(Nom, "PERSONNEL")                                                                                    \
  E(Courante, TNetPersonnel, "TypeNetPersonnel", ParChamps, 39)                                          \
  E(Champ, Courante, 0, Cardinal, Ident, Ident, Copie)                                                   \
  E(Champ, Courante, 4, Enum, OrigineCreation, OrigineCreation, Copie)                                   \
  E(Champ, Courante, 5, Cardinal, IdentCivilite, NumeroCivilite, Ident(Civilite, Non, Non, 0))           \
  E(Champ, Courante, 9, Chaine, Nom, Nom, Copie)                                                         \
  E(Champ, Courante, 13, Chaine, Prenom, Prenom, Copie)                                                  \
  E(Champ, Courante, 17, Cardinal, IdentFonction, NumeroFonction, Ident(FonctionPersonnel, Non, Non, 0)) \
  E(Champ, Courante, 21, Cardinal, IdentAuthentifiant, NumeroAuthentifiant, Ident(Authentifiant, Oui, Non, 0)) \
  E(Champ, Courante, 25, Cardinal, IdentAuthentifiantCAS, NumeroAuthentifiantCAS, Ident(Authentifiant, Non, Non, 0)) \
  E(Champ, Courante, 29, Cardinal, IdentCoordonnees, NumeroCoordonnees, Ident(Coordonnees, Non, Non, 0)) \
  E(Champ, Courante, 33, Cardinal, IdentAutorisation, NumeroAutorisation, Ident(AutorisationPersonnel, Non, Non, 0)) \
  E(Champ, Courante, 37, Booleen, AutoriseSanction, AutoriseSanction, Copie)                             \
  E(Champ, Courante, 38, Booleen, PresidentConseil, PresidentConseil, Copie)
// clang-format on

NV_STOCKAGE(Authentifiant)
NV_STOCKAGE(AutorisationPersonnel)
NV_STOCKAGE(Statut)
NV_STOCKAGE(ModaliteAffectation)
NV_STOCKAGE(ModaliteService)
NV_STOCKAGE(NatureSupport)
NV_STOCKAGE(ProfesseurGEP)
NV_STOCKAGE(Personnel)

}  // namespace nv
