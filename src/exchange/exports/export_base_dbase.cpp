// The driver of the base export and the sealed file (export_base_dbase.h).
#include "exchange/exports/export_base_dbase.h"
#include "exchange/exports/preparation_groupes_sts.h"

#include <cstdio>
#include <filesystem>
#include <memory>
#include <system_error>

#include "app/gestion_utilisateur_connecte.h"
#include "core/empreintes.h"
#include "core/objet_interfacable.h"
#include "engine/domain/etablissements.h"
#include "engine/domain/parcours_articles.h"
#include "exchange/exports/conversions_export.h"
#include "exchange/gep/ajout_groupes_cours.h"
#include "exchange/gep/export_zip.h"
#include "exchange/gep/fichier_dbase.h"
#include "exchange/gep/flux_crypte_export.h"
#include "exchange/national/import_export.h"
#include "kernel/identifiants_cryptes.h"
#include "kernel/liste_net_bases.h"
#include "kernel/net_base.h"
#include "model/params/requetes_etablissement.h"
#include "model/shared/table_drv_etablissement.h"
#include "net/transport/publisher_serveur.h"

namespace nv {

namespace export_base_detail {

TPreparationGroupesSTS& Preparation() {
  static TPreparationGroupesSTS preparation;
  return preparation;
}

// The declaration of each declared file by its name.
const TDeclarationFichierExport* Declaration(const char* ANom) {
  for (const TDeclarationsExport* famille :
       {&DeclarationsFichiersReferences(), &DeclarationsFichiersRessources(), &DeclarationsFichiersCadre(),
        &DeclarationsFichiersCoursConseils(), &DeclarationsFichiersAbsences(), &DeclarationsFichiersRencontres(),
        &DeclarationsFichiersConseils(), &DeclarationsFichiersEleves()})
    for (const TDeclarationFichierExport* d : *famille)
      if (d->Nom() == ANom) return d;
  return nullptr;
}

std::vector<TFichierExportDBase> Fichiers() {
  static const char* const noms[] = {"ZYV_MATIERE.DBF",
                                     "ZYV_CIVILITE.DBF",
                                     "ZYV_DEPARTEMENT.DBF",
                                     "ZYV_VILLE.DBF",
                                     "ZYV_PROFESSION.DBF",
                                     "ZYV_SITUATION.DBF",
                                     "ZYV_RELATIONPROFESSIONSITUATION.DBF",
                                     "ZYV_MOTIFSORTIE.DBF",
                                     "ZYV_PROVENANCE.DBF",
                                     "ZYV_STATUTELEVE.DBF",
                                     "ZYV_LIENPARENTE.DBF",
                                     "ZYV_DISCIPLINE.DBF",
                                     "ZYV_SITE.DBF",
                                     "ZYV_PONDERATION.DBF",
                                     "ZYV_ALTERNANCE.DBF",
                                     "ZYV_PERIODE.DBF",
                                     "ZYV_MODALITE.DBF",
                                     "ZYV_NIVEAU.DBF",
                                     "ZYV_LIBELLECOURS.DBF",
                                     "ZYV_PROFESSEUR.DBF",
                                     "ZYV_GROUPE.DBF",
                                     "ZYV_CLASSE.DBF",
                                     "ZYV_PARTITION.DBF",
                                     "ZYV_PARTIE.DBF",
                                     "ZYV_SALLE.DBF",
                                     "ZYV_CNTMATIERECLASSE.DBF",
                                     "ZYV_RELATIONPROFMATIERE.DBF",
                                     "ZYV_RELATIONPROFNIVEAU.DBF",
                                     "ZYV_PROFINCOMPATIBLE.DBF",
                                     "ZYV_PRESIDENT.DBF",
                                     "ZYV_COURS.DBF",
                                     "ZYV_RELATIONCOURS.DBF",
                                     "ZYV_PERIODENOTATION.DBF",
                                     "ZYV_SESSIONCONSEIL.DBF",
                                     "ZYV_CONSEILDECLASSE.DBF",
                                     "ZYV_HORAIRESESSION.DBF",
                                     "ZYV_INDISPONIBILITECONSEIL.DBF",
                                     "ZYV_INDISPONIBILITEPARTICIPANT.DBF",
                                     "ZYV_AUTREPARTICIPANTCONSEIL.DBF",
                                     "ZYV_CONVOCATION.DBF",
                                     "ZYV_COURSGENANTSESSION.DBF",
                                     "ZYV_JOURFERIE.DBF",
                                     "ZYV_MOTIFDABSENCE.DBF",
                                     "ZYV_ABSENCE.DBF",
                                     "ZYV_ANNULATIONCOURS.DBF",
                                     "ZYV_RELATIONCOURSSUBSTITUT.DBF",
                                     "ZYV_MEF.DBF",
                                     "ZYV_RELATIONCLASSEMEF.DBF",
                                     "ZYV_RELATIONMATIEREMEF.DBF",
                                     "ZYV_SERVICEPREV.DBF",
                                     "ZYV_PAYS.DBF",
                                     "ZYV_RESPONSABLESELEVE.DBF",
                                     "ZYV_RESPONSABLE.DBF",
                                     "ZYV_ELEVE.DBF",
                                     "ZYV_MATIEREELEVE.DBF",
                                     "ZYV_CONSTANTE.DBF",
                                     "ZYV_ETAB.DBF",
                                     "ZYV_LIBELLEHEURE.DBF",
                                     "ZYV_CALENDRIER.DBF",
                                     "ZYV_REGIME.DBF",
                                     "ZYV_REGIMESORTIE.DBF",
                                     "ZYV_ETIQUETTECOURS.DBF",
                                     "ZYV_RELATIONCOURSETIQUETTE.DBF",
                                     "ZYV_SESSIONSRENCONTRE.DBF",
                                     "ZYV_RENCONTRES.DBF",
                                     "ZYV_AUTHENTIFIANT.DBF",
                                     "ZYV_INSPECTEUR.DBF"};
  std::vector<TFichierExportDBase> fichiers;
  for (const char* nom : noms) fichiers.push_back({nom, Declaration(nom)});
  return fichiers;
}

// Puts back the current article of every table of the base, whatever the way out.
class TRestaurationArticles {
 public:
  explicit TRestaurationArticles(TNetBase* ABase) : FBase(ABase) {
    if (FBase) FBase->SauverArticlesCourants();
  }
  ~TRestaurationArticles() {
    if (FBase) FBase->RestaurerArticlesCourants();
  }
  TRestaurationArticles(const TRestaurationArticles&) = delete;
  TRestaurationArticles& operator=(const TRestaurationArticles&) = delete;

 private:
  TNetBase* FBase;
};

void AjouterAvecSeparateur(std::string& ATexte, const std::string& AValeur) {
  if (!ATexte.empty()) ATexte += ";";
  ATexte += AValeur;
}

}  // namespace export_base_detail

const std::vector<TFichierExportDBase>& FichiersExportDBase() {
  static const std::vector<TFichierExportDBase> fichiers = export_base_detail::Fichiers();
  return fichiers;
}

TPreparationGroupesSTS SetPreparationGroupesSTS(TPreparationGroupesSTS APreparation) {
  TPreparationGroupesSTS precedente = std::move(export_base_detail::Preparation());
  export_base_detail::Preparation() = std::move(APreparation);
  return precedente;
}

void InstallerPreparationGroupesSTS() {
  SetPreparationGroupesSTS([](sts::TImportExport& AImportExport, uint32_t AEtablissement, bool AFiltreEtablissement,
                              std::map<uint32_t, std::string>& ANoms) {
    AImportExport.PreparerLesGroupes(AEtablissement, AFiltreEtablissement);
    ANoms = AImportExport.ExportGroupes();
  });
}

bool ExporterBaseVersDBase(bool& AFiltreEtablissement, IPtr<ICollectionFluxImportExport>& ACollection,
                           TDateTime ADateExport, std::string* AErreur) {
  return ExporterBaseVersDBase(AFiltreEtablissement, ACollection, ADateExport, FichiersExportDBase(), AErreur);
}

bool ExporterBaseVersDBase(bool& AFiltreEtablissement, IPtr<ICollectionFluxImportExport>& ACollection,
                           TDateTime ADateExport, const std::vector<TFichierExportDBase>& AFichiers,
                           std::string* AErreur) {
  ACollection = IPtr<ICollectionFluxImportExport>(Creer<TCollectionFluxImportExport>());
  TBaseXiZYV* base = BaseZyvCourante();
  if (!base) throw Exception("Aucune base ouverte pour l'export");
  export_base_detail::TRestaurationArticles restauration(NetBaseDeRang(RangBaseCourante()));
  TContexteExportDBase& contexte = ContexteExportDBase();
  contexte = TContexteExportDBase{};
  contexte.DateExport = ADateExport;
  contexte.FiltreEtablissement = AFiltreEtablissement;
  contexte.EtablissementExporte = NumeroEtablissementCourant(*base);
  auto importExport = std::make_unique<sts::TImportExport>(TypeTraitementGEP::TG_ExporterSansAssistant);
  if (const TPreparationGroupesSTS& preparation = export_base_detail::Preparation())
    preparation(*importExport, contexte.EtablissementExporte, contexte.FiltreEtablissement, contexte.NomsGroupesSTS);
  AjouterGroupesAuxCoursDeLaBase(true, true, contexte.FiltreEtablissement);
  CalculerDebutJournee(*base);
  try {
    for (const TFichierExportDBase& f : AFichiers) {
      if (!f.Declaration) continue;
      if (f.Declaration->Motif() == TypeMotifFichierExport::ArticleUnique || std::string_view(f.Nom) == "ZYV_ETAB.DBF")
        contexte.CompteurArticleUnique = 0;
      ACollection->Ajouter(f.Declaration->Construire(*base));
    }
  } catch (const EDBError& e) {
    ACollection = nullptr;
    if (AErreur) *AErreur = e.Message();
    return false;
  }
  return true;
}

TIdentiteExport IdentiteExport(const std::vector<uint32_t>& AEtablissements) {
  TIdentiteExport identite;
  identite.NumeroClient = LireParametreEchange(NomParametreNumeroClient).value_or(std::string());
  identite.IdentifiantMachine = LireParametreEchange(NomParametreIdentifiantMachine).value_or(std::string());
  if (IPtr<IGestionUtilisateurConnecte> utilisateur = GetExtensionGestionUtilisateurConnecte())
    identite.Utilisateur = LoginCrypteVersChaine(utilisateur->GetLogin());
  TBaseXiZYV* base = BaseZyvCourante();
  if (!base || !base->FRequetesEtablissementBase) return identite;
  for (uint32_t numero : AEtablissements) {
    TypeEtablissement etablissement;
    if (!base->FRequetesEtablissementBase->TryGetEtablissement(numero, etablissement)) continue;
    export_base_detail::AjouterAvecSeparateur(identite.RNE, etablissement.NumeroRNE);
    export_base_detail::AjouterAvecSeparateur(identite.NomEtablissement, etablissement.Nom);
    export_base_detail::AjouterAvecSeparateur(identite.CodePostalVille,
                                              base->FRequetesEtablissementBase->GetCoordonnees(numero).CodePostal);
  }
  return identite;
}

void EcrireExportCrypte(ICollectionFluxImportExport& ACollection, const std::string& ANomFichier,
                        const std::vector<uint32_t>& AEtablissements,
                        const std::vector<TypeInfosDestinataireExport>& ADestinataires) {
  namespace fs = std::filesystem;
  const fs::path fichier(ANomFichier);
  std::error_code erreur;
  if (fs::exists(fichier, erreur)) {
    fs::path sauvegarde = fichier;
    sauvegarde.replace_extension(".BAK");
    fs::remove(sauvegarde, erreur);
    fs::rename(fichier, sauvegarde, erreur);
    if (erreur) throw Exception("Impossible de renommer le fichier " + ANomFichier + " : " + erreur.message());
  }
  TExportZip archive;
  const TIdentiteExport identite = IdentiteExport(AEtablissements);
  // Each text to its field by name.
  TFluxCrypteExport enveloppe(identite.NumeroClient, identite.Utilisateur, identite.RNE, identite.IdentifiantMachine,
                              identite.NomEtablissement, identite.CodePostalVille);
  for (int32_t i = 0; i < ACollection.Nombre(); ++i) {
    IPtr<IFluxImportExport> flux = ACollection.FluxDuRang(i);
    if (!flux || !flux->GetFlux()) continue;
    archive.AjouterDonnee(flux->GetNom(), *flux->GetFlux());
  }
  for (const TypeInfosDestinataireExport& d : ADestinataires) enveloppe.AjouterDestinataireExport(d);
  enveloppe.SetBlob(&archive.Flux());
  enveloppe.ProduireDansFichier(ANomFichier);
}

}  // namespace nv
