// Storage of the course labels ("ETIQUETTECOURS"): the current layout, field by field (origin, reason,
// code, then one label per resource genre from the teachers' to the rooms'), and the three older layouts
// of a single text and a code per label (this product's 14 and 15 formats, the marks product's formats
// before 12), read only.
//
// Older files had other standard labels. Reading one rebuilds each old label: a text that is the current
// translation of a former standard label becomes the matching new standard label (the origin, the
// standard texts of the reason, teachers', classes' and rooms' labels and the code; the groups' and
// class parts' labels keep the old text), or, for the former absence label that has no successor, a user
// label that the initial-articles step of that read collects for deletion; any other text becomes a
// user label (old text everywhere, old code), or the standard label whose reason it equals, case aside.
// The collected labels belong to the base being read: they are forgotten at each instantiation of the
// table for that base and deleted, through the labels' service, by
// `TNetEtiquetteCours::SupprimerAnciennesEtiquettesPreExistantesAvantDravon` once the base was read.
//
// The sixteen standard labels come from the resource strings "NetTableDrv_EtiquetteCours_RS_<Column>
// <Suffix>" (columns Raison, LibelleProf, LibelleClasse, LibelleSalle, Code).
//
// Ownership: the collected labels are a transactional singleton of the base (emptied by Vider too).
// Threads: the base's.
#pragma once

#include <cstdint>
#include <set>
#include <string>

#include "kernel/objets_transactionnels.h"
#include "model/shared/service_drv_dossiers_eleves.h"
#include "model/shared/table_drv_etiquette_cours.h"
#include "model/timetable/gestionnaire_articles_initiaux_dravon.h"
#include "storage/shared/declaration_stockage.h"

namespace nv {

inline void GetServiceEtiquetteCours(TListeProxiesServicesInvocables* AListe, IPtr<IServiceEtiquetteCours>& AService) {
  GetService(AListe, AService);
}

// The texts of a standard label in the current language.
struct TTextesEtiquetteStandard {
  std::string Raison;
  std::string LibelleProf;
  std::string LibelleClasse;
  std::string LibelleSalle;
  std::string Code;
};
// The standard texts of an origin from 1 to 16 (empty texts for the user origin).
TTextesEtiquetteStandard TextesEtiquetteStandard(TypeOrigineCreationEtiquetteCours AOrigine);

// Builds the record of an old text that is the current translation of a former standard label: True,
// and the record holds the successor's origin and standard texts (the groups' and class parts' labels
// keep the text, the code what the record held), or, for the label without successor, origin 0 and the
// text as reason and labels. False when the text is no former standard label (exact comparison).
bool ReconnaitreAncienneEtiquettePreExistante(const std::string& AText, TypeEtiquetteCours& AArticle);
// An old label that is no former standard label: a user label with the old code and the text as reason
// and labels, unless the text equals a standard reason case aside (then that standard label's texts).
void ConvertirAncienneEtiquette(const std::string& ARaison, const std::string& ACode, TypeEtiquetteCours& AArticle);

// The labels collected for deletion while a base was read, kept by that base.
class TEtiquettesPreExistantesASupprimer : public TObjetTransactionnel {
  NV_CLASSE(TEtiquettesPreExistantesASupprimer, TObjetTransactionnel)
 public:
  TEtiquettesPreExistantesASupprimer() = default;
  void Initialiser() override { Numeros.clear(); }
  std::set<uint32_t> Numeros;
};
// The labels collected for deletion while the base was read, by increasing number.
std::set<uint32_t> EtiquettesPreExistantesASupprimer(TBaseXi* ABaseXi);

struct TReglesNetEtiquetteCours {
  // The hooks look into no table of their own: a load reads the articles in series.
  static constexpr bool CrochetsEnSerie = true;
  // The old single text, turned into the label (the old code is in the record already).
  static void LibelleAncien(stockage::TContexteCodec& AContexte, const std::string& ALibelle,
                            TypeEtiquetteCours& AArticle);
  // The labels of each resource genre, field by field.
  static void LibelleProfesseur(stockage::TContexteCodec&, const std::string& AValeur, TypeEtiquetteCours& AArticle);
  static void LibelleProfesseur(stockage::TContexteCodec&, const TypeEtiquetteCours& AArticle, std::string& AValeur);
  static void LibelleGroupe(stockage::TContexteCodec&, const std::string& AValeur, TypeEtiquetteCours& AArticle);
  static void LibelleGroupe(stockage::TContexteCodec&, const TypeEtiquetteCours& AArticle, std::string& AValeur);
  static void LibelleClasse(stockage::TContexteCodec&, const std::string& AValeur, TypeEtiquetteCours& AArticle);
  static void LibelleClasse(stockage::TContexteCodec&, const TypeEtiquetteCours& AArticle, std::string& AValeur);
  static void LibellePartieDivision(stockage::TContexteCodec&, const std::string& AValeur,
                                    TypeEtiquetteCours& AArticle);
  static void LibellePartieDivision(stockage::TContexteCodec&, const TypeEtiquetteCours& AArticle,
                                    std::string& AValeur);
  static void LibelleSalle(stockage::TContexteCodec&, const std::string& AValeur, TypeEtiquetteCours& AArticle);
  static void LibelleSalle(stockage::TContexteCodec&, const TypeEtiquetteCours& AArticle, std::string& AValeur);
};

// The sixteen standard labels: each found by its origin (its reason set back to the standard one when a
// user changed it, unless only searching), else by its reason (left as it is), else created with the
// standard texts (no groups' or class parts' label); every number, 0 included, is registered as a
// standard label.
class TGestionnaireArticlesInitiauxEtiquetteCours : public TGestionnaireArticlesInitiauxDravon {
  NV_CLASSE(TGestionnaireArticlesInitiauxEtiquetteCours, TGestionnaireArticlesInitiauxDravon)
 public:
  using TGestionnaireArticlesInitiauxDravon::TGestionnaireArticlesInitiauxDravon;
  void GererArticlesPreExistants(bool AChercherSeulement) override;
  void TrouverOuCreerEtiquette(bool AChercherSeulement, TypeOrigineCreationEtiquetteCours AOrigine,
                               const TTextesEtiquetteStandard& ATextes);
};

// Reading a file older than the shared school generation: first collects the user labels whose reason
// is a former standard label (after the conversions, those without successor), then the standard step.
class TGestionnaireArticlesInitiauxEtiquetteCoursAvantDravon : public TGestionnaireArticlesInitiauxEtiquetteCours {
  NV_CLASSE(TGestionnaireArticlesInitiauxEtiquetteCoursAvantDravon, TGestionnaireArticlesInitiauxEtiquetteCours)
 public:
  using TGestionnaireArticlesInitiauxEtiquetteCours::TGestionnaireArticlesInitiauxEtiquetteCours;
  void GererArticlesPreExistants(bool AChercherSeulement) override;
};

namespace stockage {
// Whether a file of that product and version is older than the shared school generation (this
// product's before 16.0.0.0, the marks product's before 12.0.0.0).
bool EtiquettesAvantDravon(TypeProduitNorvane AProduit, const TypeVersion& AVersion);
// What every instantiation of the table does besides registering its class: forgets the labels
// collected for the base, declares the creation version 10.0.0.0 for a marks-product file and attaches
// the manager the file's age asks for.
void PreparerEtiquettesCours(TNetXi& ANetXi, TNetBase* ANetBase, TBaseXi* ABaseXi);
void SupprimerEtiquettesCollectees(TBaseXiDrv* ABaseXiDrv);
}  // namespace stockage

// Every storage class of the labels goes through this when it is made; it also carries the deletion of
// the labels collected while an older file was read (`TNetEtiquetteCours::Supprimer...`).
template <class B>
class TPreparationEtiquettesCours : public B {
 public:
  // Read in series: the policy prepares the storage object when it is made and converts nothing.
  using TSerieAdmise = TPreparationEtiquettesCours;
  TPreparationEtiquettesCours(TNetBase* ANetBase, TBaseXi* ABaseXi, TXiClientServeur_* AXi,
                              const std::string& ANomTable)
      : B(ANetBase, ABaseXi, AXi, ANomTable) {
    stockage::PreparerEtiquettesCours(*this, ANetBase, ABaseXi);
  }
  // Each collected label of that base, by increasing number, through the labels' service (a failure is
  // journalled and the next one deleted); the collection is then empty.
  static void SupprimerAnciennesEtiquettesPreExistantesAvantDravon(TBaseXiDrv* ABaseXiDrv) {
    stockage::SupprimerEtiquettesCollectees(ABaseXiDrv);
  }
};

// clang-format off
#define NV_STOCKAGE_EtiquetteCours(E)                                                                      \
  E(Nom, "ETIQUETTECOURS")                                                                                 \
  E(Regles, TReglesNetEtiquetteCours)                                                                      \
  E(Choix, TBXAvant11_0_0, PNV_TAMBRIX, 11, 0, 0, 0)                                                       \
  E(Choix, ZYVAvant1500, PNV_ZYV, 14, 0, 99, 0)                                                            \
  E(Choix, AvantDravon, PNV_ZYV, 16, 0, 0, 0)                                                              \
  E(Choix, AvantDravon, PNV_TAMBRIX, 12, 0, 0, 0)                                                          \
                                                                                                           \
  E(Courante, TNetEtiquetteCours, "TypeNetEtiquetteCours", ParChamps, 33, TPreparationEtiquettesCours) \
  E(Champ, Courante, 0, Cardinal, Ident, Ident, Copie)                                                     \
  E(Champ, Courante, 4, Enum, OrigineCreation, OrigineCreation, Copie)                                     \
  E(Champ, Courante, 5, Chaine, Raison, Raison, Copie)                                                     \
  E(Champ, Courante, 9, Chaine, Code, Code, Copie)                                                         \
  E(Crochet, Courante, 13, Chaine, LibelleProfesseur, LibelleProfesseur)                                   \
  E(Crochet, Courante, 17, Chaine, LibelleGroupe, LibelleGroupe)                                           \
  E(Crochet, Courante, 21, Chaine, LibelleClasse, LibelleClasse)                                           \
  E(Crochet, Courante, 25, Chaine, LibellePartieDivision, LibellePartieDivision)                           \
  E(Crochet, Courante, 29, Chaine, LibelleSalle, LibelleSalle)                                             \
                                                                                                           \
  E(Ancienne, AvantDravon, TNetEtiquetteCoursAvantDravon, "TypeNetEtiquetteCoursAvantDravon", Bloc, 92,    \
    TPreparationEtiquettesCours)                                                                           \
  E(Champ, AvantDravon, 0, Cardinal, Ident, Ident, Copie)                                                  \
  E(Champ, AvantDravon, 4, W(2), Code, Code, Copie)                                                        \
  E(Crochet, AvantDravon, 10, W(40), Libelle, LibelleAncien)                                               \
                                                                                                           \
  E(Ancienne, ZYVAvant1500, TNetEtiquetteCoursZYVAvant1500, "TypeNetEtiquetteCoursZYVAvant1500", Bloc, 48, \
    TPreparationEtiquettesCours)                                                                           \
  E(Champ, ZYVAvant1500, 0, Cardinal, Ident, Ident, Copie)                                                 \
  E(Champ, ZYVAvant1500, 4, ASlot(3), Code, Code, Copie)                                                   \
  E(Crochet, ZYVAvant1500, 7, ASlot(41), Libelle, LibelleAncien)                                           \
                                                                                                           \
  E(Ancienne, TBXAvant11_0_0, TNetEtiquetteCoursTBXAvant11_0_0, "TypeNetEtiquetteCoursTBXAvant11_0_0", Bloc, 48, \
    TPreparationEtiquettesCours)                                                                           \
  E(Champ, TBXAvant11_0_0, 0, Cardinal, Ident, Ident, Copie)                                               \
  E(Champ, TBXAvant11_0_0, 4, ASlot(3), Code, Code, Copie)                                                 \
  E(Crochet, TBXAvant11_0_0, 7, ASlot(41), Libelle, LibelleAncien)
// clang-format on

NV_STOCKAGE(EtiquetteCours)

}  // namespace nv
