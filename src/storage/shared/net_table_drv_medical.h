// Storage of the pupils' medical data: the medical information items ("INFOMEDICALE": vaccinations,
// allergies, dietary restrictions, 23 of them predefined) and the medical files ("DOSSIERMEDICAL":
// doctor, hospitalisation consent, comments). Both are data that base files hold from 10.0.0.0 on; both
// are read from the marks product's 11 format (wide short strings) and from its formats before 11.0.0
// (ANSI short strings, aligned), and written field by field.
//
// The current items store their origin and kind as 4-byte numbers of which the low byte is the value; a
// low byte the enumeration does not have is an error of the record (the field keeps its default). The
// older items had no origin: it is given back from the trimmed label, case aside, compared with the
// fixed words of the predefined items of the item's own kind. The older files kept their comments in
// the marks product's legacy texts, fetched by ident (empty when absent).
//
// Threads: the base's.
#pragma once

#include <cstdint>
#include <string>

#include "model/shared/service_drv_dossiers_eleves.h"
#include "model/shared/table_drv_medical.h"
#include "model/timetable/gestionnaire_articles_initiaux_dravon.h"
#include "storage/shared/declaration_stockage.h"

namespace nv {

inline void GetServiceInfoMedicale(TListeProxiesServicesInvocables* AListe, IPtr<IServiceInfoMedicale>& AService) {
  GetService(AListe, AService);
}

// A predefined medical item: its kind, whether it concerns food, the translation key of its label and
// the word that older files stored for it.
struct TInfoMedicalePredefinie {
  TypeOrigineCreationInfoMedicale Origine;
  TypeGenreInfoMedicale TypeInfo;
  bool Alimentaire;
  const char* Cle;
  const char* Mot;
};
// The 23 predefined items, by increasing origin.
extern const TInfoMedicalePredefinie InfosMedicalesPredefinies[23];

// The origin of an older item: the first predefined item of the same kind whose word equals the trimmed
// label, case aside; a user item otherwise (and for a kind outside the three).
TypeOrigineCreationInfoMedicale OrigineCreationInfoMedicaleDeLibelle(const std::string& ALibelle,
                                                                     TypeGenreInfoMedicale ATypeInfo);

struct TReglesNetInfoMedicale {
  // The hooks look into no table of their own: a load reads the articles in series.
  static constexpr bool CrochetsEnSerie = true;
  // The 4-byte origin and kind of the current layout: the low byte, within the enumeration.
  static void OrigineCourante(stockage::TContexteCodec& AContexte, const uint32_t& AValeur, TypeInfoMedicale& AArticle);
  static void OrigineCourante(stockage::TContexteCodec& AContexte, const TypeInfoMedicale& AArticle, uint32_t& AValeur);
  static void TypeInfoCourant(stockage::TContexteCodec& AContexte, const uint32_t& AValeur, TypeInfoMedicale& AArticle);
  static void TypeInfoCourant(stockage::TContexteCodec& AContexte, const TypeInfoMedicale& AArticle, uint32_t& AValeur);
  // An older label, and the origin it stands for with the kind already read.
  static void LibelleAncien(stockage::TContexteCodec& AContexte, const std::string& ALibelle,
                            TypeInfoMedicale& AArticle);
};

struct TReglesNetDossierMedical {
  // The legacy text of that ident as the comment, or as the parents' comment.
  static void CommentaireTBX(stockage::TContexteCodec& AContexte, const uint32_t& AIdent, TypeDossierMedical& AArticle);
  static void CommentaireParentTBX(stockage::TContexteCodec& AContexte, const uint32_t& AIdent,
                                   TypeDossierMedical& AArticle);
};

// The 23 predefined items, each found by its origin, else (unless only searching) by its kind and
// current label (then given the origin, its food flag kept), else created; every number, 0 included, is
// registered as a predefined article. A search-only pass looks up nothing but the origins.
class TGestionnaireArticlesInitiauxInfoMedicale : public TGestionnaireArticlesInitiauxDravon {
  NV_CLASSE(TGestionnaireArticlesInitiauxInfoMedicale, TGestionnaireArticlesInitiauxDravon)
 public:
  using TGestionnaireArticlesInitiauxDravon::TGestionnaireArticlesInitiauxDravon;
  void GererArticlesPreExistants(bool AChercherSeulement) override;
  // The item of that origin, found or created (see above); 0 when none.
  uint32_t TrouverOuCreerInfo(bool AChercherSeulement, TypeOrigineCreationInfoMedicale AOrigine,
                              const std::string& ALibelle, TypeGenreInfoMedicale ATypeInfo, bool AAlimentaire);
};

// clang-format off
#define NV_STOCKAGE_InfoMedicale(E)                                                                        \
  E(Nom, "INFOMEDICALE")                                                                                   \
  E(Regles, TReglesNetInfoMedicale)                                                                        \
  E(VersionCreation, 10, 0, 0, 0)                                                                          \
  E(Gestionnaire, TGestionnaireArticlesInitiauxInfoMedicale)                                               \
  E(Choix, TBXAvant11_0_0, PNV_TAMBRIX, 11, 0, 0)                                                          \
  E(Choix, TBXAvant12_0_0, PNV_TAMBRIX, 12, 0, 0, 0)                                                       \
                                                                                                           \
  E(Courante, TNetInfoMedicale, "TypeNetInfoMedicale", ParChamps, 17)                                      \
  E(Champ, Courante, 0, Cardinal, Ident, Ident, Copie)                                                     \
  E(Champ, Courante, 4, Cardinal, OrigineCreation, OrigineCreation, Crochet(OrigineCourante))              \
  E(Champ, Courante, 8, Chaine, Libelle, Libelle, Copie)                                                   \
  E(Champ, Courante, 12, Cardinal, TypeInfo, TypeInfo, Crochet(TypeInfoCourant))                           \
  E(Champ, Courante, 16, Booleen, Alimentaire, Alimentaire, Copie)                                         \
                                                                                                           \
  E(Ancienne, TBXAvant12_0_0, TNetInfoMedicaleTBXAvant12_0_0, "TypeNetInfoMedicaleTBXAvant12_0_0", Bloc, 108) \
  E(Champ, TBXAvant12_0_0, 0, Cardinal, Ident, Ident, Copie)                                               \
  E(Champ, TBXAvant12_0_0, 4, W(50), Libelle, Libelle, Crochet(LibelleAncien))                             \
  E(Champ, TBXAvant12_0_0, 106, Enum, TypeInfo, TypeInfo, Copie)                                           \
  E(Champ, TBXAvant12_0_0, 107, Booleen, Alimentaire, Alimentaire, Copie)                                  \
                                                                                                           \
  E(Ancienne, TBXAvant11_0_0, TNetInfoMedicaleTBXAvant11_0_0, "TypeNetInfoMedicaleTBXAvant11_0_0", Bloc, 60) \
  E(Champ, TBXAvant11_0_0, 0, Cardinal, Ident, Ident, Copie)                                               \
  E(Champ, TBXAvant11_0_0, 4, ASlot(51), Libelle, Libelle, Crochet(LibelleAncien))                         \
  E(Champ, TBXAvant11_0_0, 55, Enum, TypeInfo, TypeInfo, Copie)                                            \
  E(Champ, TBXAvant11_0_0, 56, Booleen, Alimentaire, Alimentaire, Copie)                                   \
  E(Bourrage, TBXAvant11_0_0, 57, 3)

#define NV_STOCKAGE_DossierMedical(E)                                                                      \
  E(Nom, "DOSSIERMEDICAL")                                                                                 \
  E(Regles, TReglesNetDossierMedical)                                                                      \
  E(VersionCreation, 10, 0, 0, 0)                                                                          \
  E(Choix, TBXAvant11_0_0, PNV_TAMBRIX, 11, 0, 0)                                                          \
  E(Choix, TBXAvant12_0_0, PNV_TAMBRIX, 12, 0, 0, 0)                                                       \
                                                                                                           \
  E(Courante, TNetDossierMedical, "TypeNetDossierMedical", ParChamps, 21)                                  \
  E(Champ, Courante, 0, Cardinal, Ident, Ident, Copie)                                                     \
  E(Champ, Courante, 4, Chaine, NomMedecin, NomMedecin, Copie)                                             \
  E(Champ, Courante, 8, Chaine, TelephoneMedecin, TelephoneMedecin, Copie)                                 \
  E(Champ, Courante, 12, Booleen, HospitatlisationAutorise, HospitatlisationAutorise, Copie)               \
  E(Champ, Courante, 13, Chaine, Commentaire, Commentaire, Copie)                                          \
  E(Champ, Courante, 17, Chaine, CommentaireParent, CommentaireParent, Copie)                              \
                                                                                                           \
  E(Ancienne, TBXAvant12_0_0, TNetDossierMedicalTBXAvant12_0_0, "TypeNetDossierMedicalTBXAvant12_0_0", Bloc, 157) \
  E(Champ, TBXAvant12_0_0, 0, Cardinal, Ident, Ident, Copie)                                               \
  E(Champ, TBXAvant12_0_0, 4, W(50), NomMedecin, NomMedecin, Copie)                                        \
  E(Champ, TBXAvant12_0_0, 106, W(20), NoTelephoneMedecin, TelephoneMedecin, Copie)                        \
  E(Champ, TBXAvant12_0_0, 148, Booleen, HospitatlisationAutorise, HospitatlisationAutorise, Copie)        \
  E(Crochet, TBXAvant12_0_0, 149, Cardinal, IdentCommentaire, CommentaireTBX)                              \
  E(Crochet, TBXAvant12_0_0, 153, Cardinal, IdentCommentaireParent, CommentaireParentTBX)                  \
                                                                                                           \
  E(Ancienne, TBXAvant11_0_0, TNetDossierMedicalTBXAvant11_0_0, "TypeNetDossierMedicalTBXAvant11_0_0", Bloc, 88) \
  E(Champ, TBXAvant11_0_0, 0, Cardinal, Ident, Ident, Copie)                                               \
  E(Champ, TBXAvant11_0_0, 4, ASlot(51), NomMedecin, NomMedecin, Copie)                                    \
  E(Champ, TBXAvant11_0_0, 55, ASlot(21), NoTelephoneMedecin, TelephoneMedecin, Copie)                     \
  E(Champ, TBXAvant11_0_0, 76, Booleen, HospitatlisationAutorise, HospitatlisationAutorise, Copie)         \
  E(Bourrage, TBXAvant11_0_0, 77, 3)                                                                       \
  E(Crochet, TBXAvant11_0_0, 80, Cardinal, IdentCommentaire, CommentaireTBX)                               \
  E(Crochet, TBXAvant11_0_0, 84, Cardinal, IdentCommentaireParent, CommentaireParentTBX)
// clang-format on

NV_STOCKAGE(InfoMedicale)
NV_STOCKAGE(DossierMedical)

}  // namespace nv
