// The doubles of the product base's tests: a concrete product base (`TNetBaseZYVEssai`: loading ends when
// the test says so; the reading of the parameters counted), the control file that carries the product's
// "PARAM" section in the base file (`TNetControleBaseZYVEssai`), a product base in the current format on
// them, created on its file with the service doubles below when asked (`TBaseZYVEssai`), the names of a
// base's data in the order of its file, the names of the shared tables a base writes, and the service
// doubles a new base calls for the predefined articles of the shared tables (`TServicesTablesCommunes`)
// and of the product tables (`TServicesTablesZYV`).
//
// Ownership: the test owns the doubles; bases are borrowed. Header only; one thread.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/support/aller_retour.h"
#include "kernel/controle_base.h"
#include "kernel/net_fichier.h"
#include "kernel/proxies_services.h"
#include "model/params/service_drv_personnes_salles.h"
#include "model/shared/base_xi_drv.h"
#include "model/shared/support/cles_references.h"
#include "model/shared/table_drv_contrat.h"
#include "model/shared/table_drv_grades_statuts.h"
#include "model/shared/table_drv_niveau.h"
#include "model/shared/table_drv_salle.h"
#include "model/timetable/base_xi_zyv.h"
#include "model/timetable/support/cles_references_zyv.h"
#include "storage/shared/support/base_stockage_essai.h"
#include "storage/shared/support/services_dossiers_eleves_essai.h"
#include "storage/shared/support/services_geographie_essai.h"
#include "storage/shared/support/services_niveaux_pays_salles_essai.h"
#include "storage/shared/support/services_personnel_essai.h"
#include "storage/shared/support/services_personnes_essai.h"
#include "storage/shared/support/services_professeurs_essai.h"
#include "storage/shared/support/services_regimes_liens_essai.h"
#include "storage/shared/support/services_vocabulaire_essai.h"
#include "storage/timetable/formatteurs_zyv.h"
#include "storage/timetable/net_base_zyv.h"
#include "storage/timetable/parametres_base_zyv.h"
#include "storage/timetable/support/base_stockage_zyv_essai.h"
#include "storage/timetable/support/services_classes_essai.h"
#include "storage/timetable/support/services_etablissement_essai.h"
#include "storage/timetable/support/services_vocabulaire_zyv_essai.h"

namespace nv::test {

// The shared tables a base of this version writes after "PARAMBASE", in the order of the file.
inline const std::vector<std::string> TablesEcritesDrv = {"FICHIEREXTERNE",
                                                          "ACTEMEDICAL",
                                                          "ACTEURDOSSIER",
                                                          "AHE",
                                                          "ALTERNANCE",
                                                          "ALTERNANCEGEP",
                                                          "AUTHENTIFIANT",
                                                          "AVISORIENTATION",
                                                          "CALENDRIER",
                                                          "CIVILITE",
                                                          "NIVEAU",
                                                          "CLASSEPREV",
                                                          "CONSTANTEGEP",
                                                          "CONTRAINTESCLASSE",
                                                          "CONTRAINTESPROFESSEUR",
                                                          "CONTRAT",
                                                          "CONSTROLEDEMIPENSION",
                                                          "DEPARTEMENT",
                                                          "PAYS",
                                                          "VILLE",
                                                          "COORDONNEES",
                                                          "DISCIPLINEGEP",
                                                          "DISCIPLINE",
                                                          "DOMAINEPROFESSIONNEL",
                                                          "DOSSIERMEDICAL",
                                                          "PILIERDECOMPETENCE",
                                                          "ELEMENTPILIERDECOMPETENCE",
                                                          "GENREETABLISSEMENT",
                                                          "ZONE",
                                                          "ETABLISSEMENT",
                                                          "ETABLISSEMENTBASE",
                                                          "ETIQUETTECOURS",
                                                          "EXAMENSCOLAIRE",
                                                          "FONCTIONENTREPRISE",
                                                          "FONCTIONPERSONNEL",
                                                          "FONCTIONPROF",
                                                          "INFOMEDICALE",
                                                          "INTERNETALIMENT",
                                                          "INTERNETENUMERE",
                                                          "INTERNETEVENEMENT",
                                                          "INTERNETLISTEREPONSE",
                                                          "INTERNETREPAS",
                                                          "INTERNETRELATIONREPASALIMENT",
                                                          "LIEUDOSSIER",
                                                          "LV1",
                                                          "MEFSTAT4GEP",
                                                          "MEFGEP",
                                                          "MODALITEGEP",
                                                          "MOTIFDESORTIE",
                                                          "OBJETDOSSIER",
                                                          "OPTION",
                                                          "ORIENTATION",
                                                          "PERIODECALENDRIER",
                                                          "PROFESSION",
                                                          "PROVENANCE",
                                                          "REGIMEELEVE",
                                                          "REGIMESORTIE",
                                                          "RELATIONALTERNANCEPERIODECALENDRIERCALENDRIER",
                                                          "RELATIONDOSSIERINFOMEDICALE",
                                                          "SITUATION",
                                                          "RELATIONPROFESSIONSITUATION",
                                                          "SALLEGEP",
                                                          "SITE",
                                                          "SALLE",
                                                          "RELATIONSALLES",
                                                          "RESPONSABLE",
                                                          "SEQUENCE",
                                                          "SEQUENCEGRILLE",
                                                          "STATSPAGEINTERNET",
                                                          "STATUTELEVE",
                                                          "SUJETDESTAGE",
                                                          "SURMATIERE",
                                                          "TRAJETSITE",
                                                          "GROUPEGEP",
                                                          "COMPETENCE",
                                                          "PROFESSEURGEP",
                                                          "PROFESSEURHISTORIQUE",
                                                          "CLASSEHISTORIQUE",
                                                          "ELEVEHISTORIQUE",
                                                          "PALIER",
                                                          "RELATIONPALIERPILIERDECOMPETENCE",
                                                          "SOUSITEM",
                                                          "INSPECTEURPEDAGOGIQUE",
                                                          "MATIEREGEP",
                                                          "DIVISIONGEP",
                                                          "GRADE",
                                                          "STATUT",
                                                          "MODALITEAFFECTATION",
                                                          "METAMATIERE",
                                                          "AUTORISATIONPROFESSEUR",
                                                          "MODALITESERVICE",
                                                          "NATURESUPPORT",
                                                          "MATIERE",
                                                          "RELATIONMATIEREMATIEREGEP",
                                                          "LIENPARENTE",
                                                          "AUTORISATIONPERSONNEL",
                                                          "PERSONNEL",
                                                          "PROFESSEUR"};

// The names of the data of a single-file base, in the order of registration.
inline std::vector<std::string> DonneesDuFichier(TNetBase* ANetBase) {
  std::vector<std::string> noms;
  TNetFichier* fichier = ANetBase->NetFichierDeRang(0);
  for (int32_t i = 0; fichier && i < fichier->GetNombreDonnees(); ++i)
    noms.push_back(fichier->GetNetDonnee(i)->NomDonnee());
  return noms;
}

class TNetBaseZYVEssai : public TNetBaseZYV {
  NV_CLASSE(TNetBaseZYVEssai, TNetBaseZYV)
 public:
  using TNetBaseZYV::TNetBaseZYV;
  bool GetBaseChargee() override { return Chargee; }
  void FaireApresLireParametres() override { ++LecturesParametres; }

  bool Chargee = false;
  int LecturesParametres = 0;
};

// The product's "PARAM" section in the base file: read by the version of the file, written in the
// current order; the base is told once the section is read.
class TNetControleBaseZYVEssai : public TNetControleBase {
  NV_CLASSE(TNetControleBaseZYVEssai, TNetControleBase)
 public:
  using TNetControleBase::TNetControleBase;
  static TNetControleBase* CreateControleBase(TNetBase* ANetBase, TBinaryFormatterClass AFormatterClass) {
    return Creer<TNetControleBaseZYVEssai>(ANetBase, AFormatterClass, SuffixeControleBaseParDefaut);
  }
  void LireParametres(IFormatter* AFormatter, IPtr<IErreur>& AErreur) override {
    AErreur = nullptr;
    LireParametresBaseSelonVersion(AFormatter, GetNetBase());
    if (auto* base = ConversionDynamique<TNetBaseZYV>(GetNetBase())) base->FaireApresLireParametres();
  }
  void EcrireParametres(IFormatter* AFormatter, IPtr<IErreur>& AErreur) override {
    AErreur = nullptr;
    EcrireParametresBase(AFormatter, GetNetBase());
  }
};

// Every service double of the shared tables on a base's proxy list, so that a new base gets its
// predefined articles as a server's would.
struct TServicesTablesCommunes {
  TServicesTablesCommunes(TNetBase* ANetBase, TBaseXiDrv* ABaseXi) : Matiere(Creer<TServiceMatiereEssai>()) {
    ANetBase->SetProxiesServicesLocaux(Creer<TListeProxiesServicesInvocables>());
    TListeProxiesServicesInvocables* proxies = ABaseXi->ListeProxies();
    Matiere->NetBase = ANetBase;
    proxies->SetProxy(IServiceMatiere::IID,
                      NouveauProxy(IServiceMatiere::IID, static_cast<IServiceMatiere*>(Matiere.get())));
    Vocabulaire.Enregistrer(ANetBase, ABaseXi);
    RegimesLiens.Enregistrer(ANetBase, ABaseXi);
    DossiersEleves.Enregistrer(ANetBase, ABaseXi);
    NiveauxPaysSalles.Enregistrer(ANetBase, ABaseXi);
    Personnes.Enregistrer(ABaseXi);
    Geographie.Enregistrer(ABaseXi);
    EtablissementsBase.Enregistrer(ABaseXi);
    Professeurs.Enregistrer(ABaseXi);
    Personnel.Enregistrer(ABaseXi);
    Etablissement.Enregistrer(ABaseXi);
    // The creations from a single text, which the doubles above cannot tell apart: one double each.
    TBaseXiDrv* base = ABaseXi;
    Contrats.Faire = [base](const std::string& ACode) {
      TypeContrat a;
      base->FContrat->InitialiserArticle(a);
      a.Code = TypeChaineCourte1(ACode);
      return base->FContrat->CreerCS(a);
    };
    ClassesPrev.Faire = [base](const std::string& ANom) {
      TypeClassePrev a;
      base->FClassePrev->InitialiserArticle(a);
      a.Nom = ANom;
      return base->FClassePrev->CreerCS(a);
    };
    Grades.Faire = [base](const std::string& ALibelle) {
      TypeGrade a;
      base->FGrade->InitialiserArticle(a);
      a.Libelle = TypeChaineCourte25(ALibelle);
      return base->FGrade->CreerCS(a);
    };
    Salles.Faire = [base](const std::string& ANom) {
      TypeSalle a;
      base->FSalle->InitialiserArticle(a);
      a.Nom = ANom;
      return base->FSalle->CreerCS(a);
    };
    proxies->SetProxy(IServiceContrat::IID,
                      NouveauProxy(IServiceContrat::IID, static_cast<IServiceContrat*>(&Contrats)));
    proxies->SetProxy(IServiceClassePrev::IID,
                      NouveauProxy(IServiceClassePrev::IID, static_cast<IServiceClassePrev*>(&ClassesPrev)));
    proxies->SetProxy(IServiceGrade::IID, NouveauProxy(IServiceGrade::IID, static_cast<IServiceGrade*>(&Grades)));
    proxies->SetProxy(IServiceSalle::IID, NouveauProxy(IServiceSalle::IID, static_cast<IServiceSalle*>(&Salles)));
  }
  UniqueObjet<TServiceMatiereEssai> Matiere;
  TServicesVocabulaireEssai Vocabulaire;
  TServicesRegimesLiensEssai RegimesLiens;
  TServicesDossiersElevesEssai DossiersEleves;
  TServicesNiveauxPaysSallesEssai NiveauxPaysSalles;
  TServicesPersonnesEssai Personnes;
  TServicesGeographieEssai Geographie;
  TServicesEtablissementsBaseEssai EtablissementsBase;
  TServicesProfesseursEssai Professeurs;
  TServicesPersonnelEssai Personnel;
  TServiceEtablissementEssai Etablissement;
  TServiceLibelleEssai<IServiceContrat> Contrats;
  TServiceLibelleEssai<IServiceClassePrev> ClassesPrev;
  TServiceLibelleEssai<IServiceGrade> Grades;
  TServiceLibelleEssai<IServiceSalle> Salles;
};

// Every service double of the product tables that have predefined articles.
struct TServicesTablesZYV {
  explicit TServicesTablesZYV(TBaseXiZYV* ABaseXi) : Fabrique(*ABaseXi, JeuZYV()) {
    Classes.Enregistrer(ABaseXi, &Fabrique);
    Periodes.Enregistrer(ABaseXi);
    Vocabulaire.Enregistrer(ABaseXi);
    Poles.Enregistrer(ABaseXi);
  }
  TFabriqueArticles Fabrique;
  TServicesClassesEssai Classes;
  TServicePeriodeNotationEssai Periodes;
  TServicesVocabulaireZYVEssai Vocabulaire;
  TServicePoleEssai Poles;
};

// A product base in this product's current format, named in the folder given.
struct TBaseZYVEssai {
  explicit TBaseZYVEssai(const std::string& ANomFichier = std::string()) : NomFichier(ANomFichier) {
    BaseXi = Creer<TBaseXiZYV>(0);
    NetBase = Creer<TNetBaseZYVEssai>(0, BaseXi, TypeEtatsBase{}, nullptr, nullptr,
                                      &TNetControleBaseZYVEssai::CreateControleBase);
    NetBase->SetBaseXi(BaseXi);
    NetBase->AffecterListeNetFormatterClass(Creer<TListeNetFormatterClassZYV>());
    NetBase->DefinirVersionEcriture(VersionEcritureZYV());
    if (!NomFichier.empty()) NetBase->SetNomBase(NomFichier);
  }
  // The service doubles go after the base (members are destroyed after the body): its proxies point at them.
  ~TBaseZYVEssai() {
    Liberer(NetBase);
    Liberer(BaseXi);
  }
  TBaseZYVEssai(const TBaseZYVEssai&) = delete;
  TBaseZYVEssai& operator=(const TBaseZYVEssai&) = delete;

  // The service doubles a new base calls for its predefined articles, on the base's list, kept for the
  // base's life.
  void AjouterServices() {
    if (Communs) return;
    Communs = std::make_unique<TServicesTablesCommunes>(NetBase, BaseXi);
    Produit = std::make_unique<TServicesTablesZYV>(BaseXi);
  }
  // The base created on its file with its predefined articles (the service doubles added first); the
  // creation's error, nil when none.
  IPtr<IErreur> CreerSurFichier() {
    AjouterServices();
    IPtr<IErreur> erreur;
    NetBase->CreerBaseAvecFichiers(NomFichier, {GOF_LectureEcritureExclusive}, nullptr, nullptr, 0, 0, nullptr, erreur);
    return erreur;
  }

  std::vector<std::string> Donnees() const { return DonneesDuFichier(NetBase); }
  // The "PARAM" section as the base file holds it.
  std::string Parametres() const {
    return Ecrit([&](IBinaryFormatter& f) { EXPECT_TRUE(EcrireParametresBase(&f, NetBase)); });
  }

  std::string NomFichier;
  TBaseXiZYV* BaseXi = nullptr;
  TNetBaseZYVEssai* NetBase = nullptr;
  std::unique_ptr<TServicesTablesCommunes> Communs;
  std::unique_ptr<TServicesTablesZYV> Produit;
};

}  // namespace nv::test
