// Table units of the medical side of the pupils' files: the catalogue of medical acts
// (`TXiActeMedical`), the medical files with the family doctor and the hospitalisation consent
// (`TXiDossierMedical`), the catalogue of medical information items — vaccinations, allergies, dietary
// restrictions — with 23 predefined items (`TXiInfoMedicale`), and the links that attach an item to a
// file with a reminder date (`TXiRelationDossierInfoMedical`, an item at most once per file).
//
// The predefined items exist at most once per origin (index 3) and are registered by number by the
// initial-articles manager (`AjouterPreExistants`): those can be neither modified nor deleted; the set
// is emptied by Vider and follows rollbacks. A number that designates no item answers True.
// Threads: the tables' (main thread only).
#pragma once

#include <cstdint>
#include <string>

#include "core/chaine_courte.h"
#include "core/date_heure.h"
#include "core/type_info.h"
#include "model/shared/protections.h"
#include "model/shared/table_declaration.h"

namespace nv {

NV_ENUM(TypeOrigineCreationInfoMedicale, uint8_t, OCIFM_Utilisateur, OCIFM_Pre_Vaccin_Tetanos, OCIFM_Pre_Vaccin_BCG,
        OCIFM_Pre_Vaccin_HepatiteB, OCIFM_Pre_Vaccin_ROR, OCIFM_Pre_Vaccin_DTPolio, OCIFM_Pre_Allergene_Arachide,
        OCIFM_Pre_Allergene_Oeuf, OCIFM_Pre_Allergene_Lait, OCIFM_Pre_Allergene_Soja, OCIFM_Pre_Allergene_Poisson,
        OCIFM_Pre_Allergene_Gluten, OCIFM_Pre_Allergene_FruitsCoques, OCIFM_Pre_Allergene_Crustaces,
        OCIFM_Pre_Allergene_Acariens, OCIFM_Pre_Allergene_Graminees, OCIFM_Pre_Allergene_Pollens,
        OCIFM_Pre_Allergene_Aspirine, OCIFM_Pre_Allergene_Chlore, OCIFM_Pre_Allergene_Peniciline,
        OCIFM_Pre_Allergene_Cortisone, OCIFM_Pre_Restriction_Casher, OCIFM_Pre_Restriction_Halal,
        OCIFM_Pre_Restriction_Vegetarien)
NV_ENUM(TypeGenreInfoMedicale, uint8_t, IFM_Vaccination, IFM_Allergie, IFM_Restriction)

#define NV_TABLE_ActeMedical(E)         \
  E(Champ, uint32_t, Ident)             \
  E(Champ, TypeChaineCourte40, Libelle) \
  E(Index, Libelle, Unique, "Libelle")  \
  E(Cle, NumeroArticleDeLibelle, Libelle, Libelle)

NV_TABLE(ActeMedical)

class TXiActeMedical : public TXiActeMedical_Base {
  NV_CLASSE(TXiActeMedical, TXiActeMedical_Base)
 public:
  TXiActeMedical() = default;
};

#define NV_TABLE_DossierMedical(E)         \
  E(Champ, uint32_t, Ident)                \
  E(Champ, std::string, NomMedecin)        \
  E(Champ, std::string, TelephoneMedecin)  \
  E(Champ, bool, HospitatlisationAutorise) \
  E(Champ, std::string, Commentaire)       \
  E(Champ, std::string, CommentaireParent)

NV_TABLE(DossierMedical)

// A new file is the emptied record: empty texts, no hospitalisation consent.
class TXiDossierMedical : public TXiDossierMedical_Base {
  NV_CLASSE(TXiDossierMedical, TXiDossierMedical_Base)
 public:
  TXiDossierMedical() = default;
};

#define NV_TABLE_InfoMedicale(E)                                         \
  E(Champ, uint32_t, Ident)                                              \
  E(Champ, TypeOrigineCreationInfoMedicale, OrigineCreation)             \
  E(Champ, std::string, Libelle)                                         \
  E(Champ, TypeGenreInfoMedicale, TypeInfo)                              \
  E(Champ, bool, Alimentaire)                                            \
  E(Index, TypeEtLibelle, Unique, "TypeInfo", "Libelle")                 \
  E(IndexNonUniforme, OrigineCreationSaufUtilisateur, "OrigineCreation") \
  E(Cle, NumeroArticleDeTypeEtLibelle, TypeEtLibelle, TypeInfo, Libelle) \
  E(CleNonUniforme, NumeroArticleDOrigineCreationSaufUtilisateur, OrigineCreationSaufUtilisateur, OrigineCreation)

NV_TABLE(InfoMedicale)

class TXiInfoMedicale : public TAvecArticlesPreExistants<TAvecIndexOrigineCreation<TXiInfoMedicale_Base>> {
  NV_CLASSE(TXiInfoMedicale, TXiInfoMedicale_Base)
 public:
  TXiInfoMedicale() = default;
  using TAvecArticlesPreExistants<TAvecIndexOrigineCreation<TXiInfoMedicale_Base>>::EstPreExistant;

  // The emptied record, created by a user.
  void InitialiserArticle(TypeInfoMedicale& AArticle) override {
    ViderArticle(AArticle);
    AArticle.OrigineCreation = TypeOrigineCreationInfoMedicale::OCIFM_Utilisateur;
  }
};

#define NV_TABLE_RelationDossierInfoMedical(E)                                                  \
  E(Champ, uint32_t, Ident)                                                                     \
  E(Champ, uint32_t, NumeroDossierMedical)                                                      \
  E(Champ, uint32_t, NumeroInfoMedicale)                                                        \
  E(Champ, TDateTime, DateRappel)                                                               \
  E(Table, DossierMedical)                                                                      \
  E(Table, InfoMedicale)                                                                        \
  E(Index, DossierEtInfo, Unique, "NumeroDossierMedical", "NumeroInfoMedicale")                 \
  E(Index, InfoEtDossier, NonUnique, "NumeroInfoMedicale", "NumeroDossierMedical")              \
  E(Reference, "NumeroDossierMedical", DossierMedical, NullInterdit)                            \
  E(Reference, "NumeroInfoMedicale", InfoMedicale, NullInterdit)                                \
  E(Cle, NumeroArticleDeDossierEtInfo, DossierEtInfo, NumeroDossierMedical, NumeroInfoMedicale) \
  E(Liste, NumerosArticlesDeDossierMedicalNumero, NumeroDossierMedical)                         \
  E(Liste, NumerosArticlesDInfoMedicaleNumero, NumeroInfoMedicale)

NV_TABLE(RelationDossierInfoMedical)

class TXiRelationDossierInfoMedical : public TXiRelationDossierInfoMedical_Base {
  NV_CLASSE(TXiRelationDossierInfoMedical, TXiRelationDossierInfoMedical_Base)
 public:
  using TXiRelationDossierInfoMedical_Base::TXiRelationDossierInfoMedical_Base;

  // The items attached to a file, in increasing item number; the files an item is attached to, in
  // increasing file number.
  TCardinalDynArray NumerosInfosMedicalesDeDossierMedicalNumero(uint32_t ANumero);
  TCardinalDynArray NumerosDossiersMedicalsDInfoMedicaleNumero(uint32_t ANumero);
};

}  // namespace nv
