#include "services/shared/services_medical.h"

#include <string>

#include "model/params/service_drv_personnes_salles.h"
#include "model/shared/table_drv_medical.h"
#include "model/shared/table_drv_professeur.h"
#include "net/services/interfaces_declarees.h"

namespace nv {

NV_INTERFACE_INVOCABLE_DEFINITIONS(IServiceActeMedical)
NV_INTERFACE_INVOCABLE_DEFINITIONS(IServiceActeurDossier)
NV_INTERFACE_INVOCABLE_DEFINITIONS(IServiceDossierMedical)
NV_INTERFACE_INVOCABLE_DEFINITIONS(IServiceInfoMedicale)
NV_INTERFACE_INVOCABLE_DEFINITIONS(IServiceLieuDossier)
NV_INTERFACE_INVOCABLE_DEFINITIONS(IServiceObjetDossier)
NV_INTERFACE_INVOCABLE_DEFINITIONS(IServiceNatureSupport)
NV_INTERFACE_INVOCABLE_DEFINITIONS(IServiceRelationDossierInfoMedical)

namespace {

using O = TypeOptionOperationTableau;

// The links deleted through the links' service, the first refusal raising.
void SupprimerLiensMedical(TListeProxiesServicesInvocables* AListe, const TCardinalDynArray& ALiens) {
  ServiceDeListe<IServiceRelationDossierInfoMedical>(AListe)->SupprimerTableau(ALiens, O::OOT_AnnulerSiErreur);
}

// A record of a table without cascade: live, then destroyed (the table refuses one still referenced).
template <class T>
void DetruireMedical(TXiClientServeur<T>* ATable, uint32_t ANumero) {
  TXi::VerifierReference(ATable, ANumero, false);
  ATable->DetruireCS(ANumero);
}

// A record replaced by the client's, its ident kept.
template <class T>
void Remplacer(TXiClientServeur<T>* ATable, uint32_t ANumero, T& AArticle) {
  ATable->ExceptionSurReferencesInvalides_(&AArticle);
  AArticle.Ident = ATable->Get(ANumero).Ident;
  ATable->ModifierCS(ANumero, AArticle);
}

}  // namespace

// --- medical acts ---------------------------------------------------------------------------------------

IPtr<IResultat> TServiceActeMedical::CreerSurModele(TypeActeMedical& AActeMedical, uint32_t& ANumeroCree) {
  ANumeroCree = CreerSurModeleStandard(AActeMedical);
  return nullptr;
}
IPtr<IResultat> TServiceActeMedical::Creer(const std::string& ALibelle, uint32_t& ANumeroCree) {
  ANumeroCree = CreerStandard([&](TypeActeMedical& a) { a.Libelle = ALibelle; });
  return nullptr;
}
IPtr<IResultat> TServiceActeMedical::ModifierLibelle(uint32_t ANumeroActeMedical, const std::string& ALibelle) {
  ModifierStandard(ANumeroActeMedical, [&](TypeActeMedical& a) { a.Libelle = ALibelle; });
  return nullptr;
}
IPtr<IResultat> TServiceActeMedical::Supprimer(uint32_t ANumeroActeMedical) {
  DetruireMedical(Table(), ANumeroActeMedical);
  return nullptr;
}
// --- file actors ----------------------------------------------------------------------------------------

IPtr<IResultat> TServiceActeurDossier::Creer(TypeActeurDossier& AActeurDossier, uint32_t& ANumeroCree) {
  ANumeroCree = CreerSurModeleStandard(AActeurDossier);
  return nullptr;
}
IPtr<IResultat> TServiceActeurDossier::Modifier(uint32_t ANumeroActeurDossier, TypeActeurDossier& AActeurDossier) {
  Remplacer(Table(), ANumeroActeurDossier, AActeurDossier);
  return nullptr;
}
IPtr<IResultat> TServiceActeurDossier::Supprimer(uint32_t ANumeroActeurDossier) {
  DetruireMedical(Table(), ANumeroActeurDossier);
  return nullptr;
}
// --- medical files --------------------------------------------------------------------------------------

const TCascadeDeclaree TServiceDossierMedical::Cascades[1] = {
    {"the file's links to the medical items deleted through IServiceRelationDossierInfoMedical",
     [](TBaseXiDrv& b, uint32_t n) { return b.FRelationDossierInfoMedical->NumerosArticlesDeDossierMedicalNumero(n); },
     &SupprimerLiensMedical}};

IPtr<IResultat> TServiceDossierMedical::CreerSurModele(TypeDossierMedical& ADossierMedical, uint32_t& ANumeroCree) {
  ANumeroCree = CreerSurModeleStandard(ADossierMedical);
  return nullptr;
}
IPtr<IResultat> TServiceDossierMedical::Creer(const std::string& ANomMedecin, uint32_t& ANumeroCree) {
  ANumeroCree = CreerStandard([&](TypeDossierMedical& d) { d.NomMedecin = ANomMedecin; });
  return nullptr;
}
IPtr<IResultat> TServiceDossierMedical::ModifierNomMedecin(uint32_t ANumeroDossierMedical,
                                                           const std::string& ANomMedecin) {
  ModifierStandard(ANumeroDossierMedical, [&](TypeDossierMedical& d) { d.NomMedecin = ANomMedecin; });
  return nullptr;
}
IPtr<IResultat> TServiceDossierMedical::ModifierTelephoneMedecin(uint32_t ANumeroDossierMedical,
                                                                 const std::string& ATelephoneMedecin) {
  ModifierStandard(ANumeroDossierMedical, [&](TypeDossierMedical& d) { d.TelephoneMedecin = ATelephoneMedecin; });
  return nullptr;
}
IPtr<IResultat> TServiceDossierMedical::ModifierHospitalisationAutorise(uint32_t ANumeroDossierMedical,
                                                                        bool AHospitatlisationAutorise) {
  ModifierStandard(ANumeroDossierMedical,
                   [&](TypeDossierMedical& d) { d.HospitatlisationAutorise = AHospitatlisationAutorise; });
  return nullptr;
}
IPtr<IResultat> TServiceDossierMedical::ModifierCommentaire(uint32_t ANumeroDossierMedical,
                                                            const std::string& ACommentaire) {
  ModifierStandard(ANumeroDossierMedical, [&](TypeDossierMedical& d) { d.Commentaire = ACommentaire; });
  return nullptr;
}
IPtr<IResultat> TServiceDossierMedical::ModifierCommentaireParent(uint32_t ANumeroDossierMedical,
                                                                  const std::string& ACommentaireParent) {
  ModifierStandard(ANumeroDossierMedical, [&](TypeDossierMedical& d) { d.CommentaireParent = ACommentaireParent; });
  return nullptr;
}
// The links and the file in one transaction: a refused link leaves the file and every link in place.
IPtr<IResultat> TServiceDossierMedical::Supprimer(uint32_t ANumeroDossierMedical) {
  SupprimerStandard(ANumeroDossierMedical);
  return nullptr;
}
// --- medical information items --------------------------------------------------------------------------

const TCascadeDeclaree TServiceInfoMedicale::Cascades[1] = {
    {"the item's links in every file deleted through IServiceRelationDossierInfoMedical",
     [](TBaseXiDrv& b, uint32_t n) { return b.FRelationDossierInfoMedical->NumerosArticlesDInfoMedicaleNumero(n); },
     &SupprimerLiensMedical}};

IPtr<IResultat> TServiceInfoMedicale::CreerSurModele(TypeInfoMedicale& AInfoMedicale, uint32_t& ANumeroCree) {
  ANumeroCree = CreerSurModeleStandard(AInfoMedicale);
  return nullptr;
}
IPtr<IResultat> TServiceInfoMedicale::Creer(TypeGenreInfoMedicale ATypeInfo, const std::string& ALibelle,
                                            bool AAlimentaire, uint32_t& ANumeroCree) {
  ANumeroCree = CreerStandard([&](TypeInfoMedicale& i) {
    i.TypeInfo = ATypeInfo;
    i.Libelle = ALibelle;
    i.Alimentaire = AAlimentaire;
  });
  return nullptr;
}
IPtr<IResultat> TServiceInfoMedicale::ModifierLibelle(uint32_t ANumeroInfoMedicale, const std::string& ALibelle) {
  ModifierStandard(ANumeroInfoMedicale, [&](TypeInfoMedicale& i) { i.Libelle = ALibelle; });
  return nullptr;
}
IPtr<IResultat> TServiceInfoMedicale::ModifierAlimentaire(uint32_t ANumeroInfoMedicale, bool AAlimentaire) {
  ModifierStandard(ANumeroInfoMedicale, [&](TypeInfoMedicale& i) { i.Alimentaire = AAlimentaire; });
  return nullptr;
}
IPtr<IResultat> TServiceInfoMedicale::ModifierOrigineCreation(uint32_t ANumeroInfoMedicale,
                                                              TypeOrigineCreationInfoMedicale AOrigineCreation) {
  ModifierStandard(ANumeroInfoMedicale, [&](TypeInfoMedicale& i) { i.OrigineCreation = AOrigineCreation; });
  return nullptr;
}
// The links in every file and the item in one transaction: a refused link leaves everything in place.
IPtr<IResultat> TServiceInfoMedicale::Supprimer(uint32_t ANumeroInfoMedicale) {
  SupprimerStandard(ANumeroInfoMedicale);
  return nullptr;
}
// --- file places ----------------------------------------------------------------------------------------

IPtr<IResultat> TServiceLieuDossier::CreerSurModele(TypeLieuDossier& ALieuDossier, uint32_t& ANumeroCree) {
  ANumeroCree = CreerSurModeleStandard(ALieuDossier);
  return nullptr;
}
IPtr<IResultat> TServiceLieuDossier::Creer(TypeGenreLieuDossier AGenreLieu, const std::string& ANom,
                                           uint32_t& ANumeroCree) {
  ANumeroCree = CreerStandard([&](TypeLieuDossier& l) {
    l.GenreLieu = AGenreLieu;
    l.Nom = ANom;
  });
  return nullptr;
}
IPtr<IResultat> TServiceLieuDossier::ModifierSurModele(uint32_t ANumeroLieuDossier, TypeLieuDossier& ALieuDossier) {
  Remplacer(Table(), ANumeroLieuDossier, ALieuDossier);
  return nullptr;
}
IPtr<IResultat> TServiceLieuDossier::ModifierNom(uint32_t ANumeroLieuDossier, const std::string& ANom) {
  ModifierStandard(ANumeroLieuDossier, [&](TypeLieuDossier& l) { l.Nom = ANom; });
  return nullptr;
}
IPtr<IResultat> TServiceLieuDossier::Supprimer(uint32_t ANumeroLieuDossier) {
  DetruireMedical(Table(), ANumeroLieuDossier);
  return nullptr;
}
// --- file objects ---------------------------------------------------------------------------------------

IPtr<IResultat> TServiceObjetDossier::Creer(TypeObjetDossier& AObjetDossier, uint32_t& ANumeroCree) {
  ANumeroCree = CreerSurModeleStandard(AObjetDossier);
  return nullptr;
}
IPtr<IResultat> TServiceObjetDossier::Modifier(uint32_t ANumeroObjetDossier, TypeObjetDossier& AObjetDossier) {
  Remplacer(Table(), ANumeroObjetDossier, AObjetDossier);
  return nullptr;
}
IPtr<IResultat> TServiceObjetDossier::ModifierCouleur(uint32_t ANumeroObjetDossier, TColor AColor) {
  ModifierStandard(ANumeroObjetDossier, [&](TypeObjetDossier& o) { o.Couleur = AColor; });
  return nullptr;
}
IPtr<IResultat> TServiceObjetDossier::Supprimer(uint32_t ANumeroObjetDossier) {
  DetruireMedical(Table(), ANumeroObjetDossier);
  return nullptr;
}
// --- support-post natures -------------------------------------------------------------------------------

const TCascadeDeclaree TServiceNatureSupport::Cascades[1] = {
    {"the teachers of the nature lose it through IServiceProfesseur",
     [](TBaseXiDrv& b, uint32_t n) { return b.FProfesseur->NumerosArticlesDeNatureSupportNumero(n); },
     [](TListeProxiesServicesInvocables* l, const TCardinalDynArray& professeurs) {
       ServiceDeListe<IServiceProfesseur>(l)->ModifierNatureSupportTableau(professeurs, 0, O::OOT_AnnulerSiErreur);
     }}};

void TServiceNatureSupport::CreerSurModele(TypeNatureSupport& ANatureSupport, uint32_t& ANumeroCree) {
  ANumeroCree = CreerSurModeleStandard(ANatureSupport);
}
void TServiceNatureSupport::Creer(const std::string& ALibelle, uint32_t& ANumeroCree) {
  ANumeroCree = CreerStandard([&](TypeNatureSupport& n) { n.Libelle = ALibelle; });
}
void TServiceNatureSupport::Supprimer(uint32_t ANumeroNatureSupport) { SupprimerStandard(ANumeroNatureSupport); }
void TServiceNatureSupport::ModifierLibelle(uint32_t ANumeroNatureSupport, const std::string& ALibelle) {
  ModifierStandard(ANumeroNatureSupport, [&](TypeNatureSupport& n) { n.Libelle = ALibelle; });
}

// --- links of a medical file to an item -----------------------------------------------------------------

IPtr<IResultat> TServiceRelationDossierInfoMedical::CreerSurModele(
    TypeRelationDossierInfoMedical& ARelationDossierInfoMedical, uint32_t& ANumeroCree) {
  ANumeroCree = CreerSurModeleStandard(ARelationDossierInfoMedical);
  return nullptr;
}
IPtr<IResultat> TServiceRelationDossierInfoMedical::Creer(uint32_t ANumeroDossierMedical, uint32_t ANumeroInfoMedicale,
                                                          uint32_t& ANumeroCree) {
  TXi::VerifierReference(FBaseXiDRV->FDossierMedical, ANumeroDossierMedical, false);
  TXi::VerifierReference(FBaseXiDRV->FInfoMedicale, ANumeroInfoMedicale, false);
  ANumeroCree = CreerStandard([&](TypeRelationDossierInfoMedical& r) {
    r.NumeroDossierMedical = ANumeroDossierMedical;
    r.NumeroInfoMedicale = ANumeroInfoMedicale;
  });
  return nullptr;
}
// The file is checked before any element: a dead file creates nothing. The partial result names the items.
IPtr<IResultat> TServiceRelationDossierInfoMedical::CreerTableau(uint32_t ANumeroDossierMedical,
                                                                 const TCardinalDynArray& ATableauInfoMedicale,
                                                                 TypeOptionOperationTableau AOption) {
  TXi::VerifierReference(FBaseXiDRV->FDossierMedical, ANumeroDossierMedical, false);
  return OperationTableau(TypeOperationTableau::Creation, FBaseXiDRV->FInfoMedicale, ATableauInfoMedicale, AOption,
                          [&](uint32_t AInfo) {
                            uint32_t cree = 0;
                            return Creer(ANumeroDossierMedical, AInfo, cree);
                          });
}
IPtr<IResultat> TServiceRelationDossierInfoMedical::ModifierDateRappel(uint32_t ANumeroRelationDossierInfoMedical,
                                                                       TDateTime ADateRappel) {
  ModifierStandard(ANumeroRelationDossierInfoMedical,
                   [&](TypeRelationDossierInfoMedical& r) { r.DateRappel = ADateRappel; });
  return nullptr;
}
// No transaction of its own: the deletions of a file and of an item run it inside theirs.
IPtr<IResultat> TServiceRelationDossierInfoMedical::Supprimer(uint32_t ANumeroRelationDossierInfoMedical) {
  DetruireMedical(Table(), ANumeroRelationDossierInfoMedical);
  return nullptr;
}
}  // namespace nv
