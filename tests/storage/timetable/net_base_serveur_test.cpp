// Tests of the server's network base on a product base file written in the current format: the formats
// it opens and the refusal messages, the loading steps in order on spies of the engine, the users bases,
// the automatic tasks and the after-load steps (rank 0 and rank 1), the supervisor login that aborts a
// load, the verifier switched back on only if it was on, the conversion state from the fourth number,
// the relation handler, the save-as proposal, the backup copy after a save.
#include "storage/timetable/net_base_serveur.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "core/extensions.h"
#include "core/octets.h"
#include "core/support/application_essai.h"
#include "core/support/dossier_temporaire.h"
#include "core/support/journaux_espion.h"
#include "kernel/support/identifiants_doubles.h"
#include "kernel/verificateurs.h"
#include "storage/timetable/formatteurs_zyv.h"
#include "storage/timetable/support/base_format15_essai.h"
#include "storage/timetable/support/base_stockage_zyv_essai.h"
#include "storage/timetable/support/net_base_zyv_essai.h"
#include "storage/timetable/tache_backup.h"
#include "storage/timetable/utilisateurs_bases_serveur.h"

namespace nv::test {
namespace {

using Trace = std::vector<std::string>;

class TMoteurEspion : public TObjetInterfacable, public virtual IMoteurNetBaseServeur {
  NV_CLASSE(TMoteurEspion, TObjetInterfacable)
 public:
  explicit TMoteurEspion(Trace& ATrace) : TObjetInterfacable(true), T(ATrace) {}
  void ConstruireGlobales(TNetBaseZYV*) override { T.push_back("Moteur.ConstruireGlobales"); }
  void LibererDonnees(uint32_t ARang, bool AGlobales) override {
    T.push_back("Moteur.LibererDonnees " + std::to_string(ARang) + (AGlobales ? " globales" : ""));
  }
  void ConstruireCachesRang(uint32_t ARang) override {
    T.push_back("Moteur.ConstruireCachesRang " + std::to_string(ARang));
  }
  void AbonnerCours(TBaseXiZYV*) override { T.push_back("Moteur.AbonnerCours"); }
  void MarquerRessourceAMettreAJour(TypeGenreRessource AGenre, uint32_t ANumero) override {
    T.push_back("Moteur.Marquer " + std::to_string(static_cast<int>(AGenre)) + " " + std::to_string(ANumero));
  }
  void MarquerModifieeALaDateRessourcesDeCours(TBaseXiZYV*, uint32_t ACours, const TypeDomaine&) override {
    T.push_back("Moteur.MarquerModifiee " + std::to_string(ACours));
  }
  Trace& T;

 protected:
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override {
    return TrouverInterface<IMoteurNetBaseServeur>(this, iid, obj) || TObjetInterfacable::ObtenirInterface(iid, obj);
  }
};

class TUtilisateursEspion : public TObjetInterfacable, public virtual IUtilisateursBasesServeur {
  NV_CLASSE(TUtilisateursEspion, TObjetInterfacable)
 public:
  explicit TUtilisateursEspion(Trace& ATrace) : TObjetInterfacable(true), T(ATrace) {}
  void CreerBaseUtilisateurs(uint32_t ARang) override { T.push_back("Utilisateurs.Creer " + std::to_string(ARang)); }
  void LibererBaseUtilisateurs(uint32_t ARang) override {
    T.push_back("Utilisateurs.Liberer " + std::to_string(ARang));
  }
  TypeStatutConnection LoginLocalBase(uint32_t ARang, std::string& AMessage) override {
    T.push_back("Utilisateurs.LoginLocalBase " + std::to_string(ARang));
    if (Refuser) AMessage = "pas de superviseur";
    return Refuser ? NonAutorise : AutoriseModif;
  }
  TypeStatutConnection StatutConnexion(uint32_t) override { return Statut; }
  Trace& T;
  bool Refuser = false;
  TypeStatutConnection Statut = AutoriseModif;

 protected:
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override {
    return TrouverInterface<IUtilisateursBasesServeur>(this, iid, obj) ||
           TObjetInterfacable::ObtenirInterface(iid, obj);
  }
};

class TTachesEspion : public TObjetInterfacable, public virtual ITachesAutoZYV {
  NV_CLASSE(TTachesEspion, TObjetInterfacable)
 public:
  explicit TTachesEspion(Trace& ATrace) : TObjetInterfacable(true), T(ATrace) {}
  IPtr<ITacheBackup> GetTachePlanifieeBackup() override { return Backup; }
  void DesactiveTachesAuto() override { T.push_back("Taches.DesactiveTachesAuto"); }
  void ChargerParametresPourTachesAuto(bool AForcerInactives) override {
    T.push_back(std::string("Taches.ChargerParametres") + (AForcerInactives ? " inactives" : ""));
  }
  void EnregistrerAbonnements(TBaseXi*) override { T.push_back("Taches.EnregistrerAbonnements"); }
  Trace& T;
  IPtr<ITacheBackup> Backup;

 protected:
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override {
    return TrouverInterface<ITachesAutoZYV>(this, iid, obj) || TObjetInterfacable::ObtenirInterface(iid, obj);
  }
};

// The after-load steps as a trace; the state of the conversion and of the verifier seen meanwhile.
class TEtapesTrace : public IEtapesApresChargement {
 public:
  TEtapesTrace(Trace& ATrace, TNetBase*& ABase) : T(ATrace), B(ABase) {}
  void Executer(TypeEtapeApresChargement AEtape) override {
    T.push_back("Etape " + NomEtape(AEtape));
    if (AEtape == TypeEtapeApresChargement::L03_ParenteCours && B) {
      T.push_back(std::string("  conversion ") + (B->EstDansEtat(ebEnConversion) ? "oui" : "non"));
      T.push_back(std::string("  verificateur ") + (B->Verifiable()->GetVerificationActive() ? "actif" : "inactif"));
    }
  }
  uint32_t CompteurIdentsCours() override { return 0; }
  uint32_t CompteurIdentsRelationsCoursRessource() override { return 0; }
  bool EstModifiee() override { return false; }
  bool EnCreationOuConversion() override { return false; }
  std::string PaysParDefautLettres() override { return {}; }
  Trace& T;
  TNetBase*& B;
};

template <class I>
struct Extension {
  Extension(IInterface* AObjet) { TSingletonDictionnaireExtensions::AjouterExtension(I::IID, AObjet); }
  ~Extension() { TSingletonDictionnaireExtensions::SupprimerExtension(I::IID); }
};

class NetBaseServeur : public ::testing::Test {
 protected:
  NetBaseServeur()
      : FApplication(VersionEcritureZYV()),
        FMoteur(Creer<TMoteurEspion>(FTrace)),
        FUtilisateurs(Creer<TUtilisateursEspion>(FTrace)),
        FTaches(Creer<TTachesEspion>(FTrace)),
        FExtMoteur(static_cast<IMoteurNetBaseServeur*>(FMoteur.get())),
        FExtUtilisateurs(static_cast<IUtilisateursBasesServeur*>(FUtilisateurs.get())),
        FExtTaches(static_cast<ITachesAutoZYV*>(FTaches.get())) {}

  void SetUp() override {
    ASSERT_TRUE(FDossier.Valide());
    FNom = FDossier / "Base.zyv";
    // A new base of the current format, written whole.
    {
      TBaseLue nouvelle;
      Preparer(nouvelle, 0);
      IPtr<IErreur> erreur;
      nouvelle.Base->CreerBaseAvecFichiers(FNom, {GOF_LectureEcritureExclusive}, nullptr, nullptr, 0, 0, nullptr,
                                           erreur);
      ASSERT_EQ(erreur, nullptr) << erreur->GetMessage();
      nouvelle.Base->EcrireBase(nullptr, nullptr, nullptr, erreur);
      ASSERT_EQ(erreur, nullptr) << erreur->GetMessage();
    }
    FTrace.clear();
  }

  // A server base of the rank, its steps traced.
  struct TBaseLue {
    TBaseXiZYV* BaseXi = nullptr;
    TWinNetBaseServeur* Base = nullptr;
    TNetBase* Vue = nullptr;
    std::unique_ptr<TServicesTablesCommunes> Communs;
    std::unique_ptr<TServicesTablesZYV> Produit;
    // The base's proxy list holds references to the service doubles: it is emptied (the base closed)
    // before they go.
    ~TBaseLue() {
      if (Base) {
        Base->FermerBase();
        Base->FermerFichiers();
      }
      Communs.reset();
      Produit.reset();
      Liberer(Base);
      Liberer(BaseXi);
    }
  };
  void Preparer(TBaseLue& ALue, uint32_t ARang) {
    ALue.Base = CreerNetBaseServeur(ARang, ALue.BaseXi);
    ALue.Vue = ALue.Base;
    ALue.Communs = std::make_unique<TServicesTablesCommunes>(ALue.Base, ALue.BaseXi);
    ALue.Produit = std::make_unique<TServicesTablesZYV>(ALue.BaseXi);
    TNetBase** vue = &ALue.Vue;
    ALue.Base->SetFabriqueEtapes([this, vue](TBaseXiZYV&) { return std::make_unique<TEtapesTrace>(FTrace, *vue); });
  }
  void Lire(TBaseLue& ALue) {
    IPtr<IErreur> erreur;
    ALue.Base->LireBaseDepuisFichiers(FNom, {}, nullptr, 0, 0, nullptr, erreur);
    ASSERT_EQ(erreur, nullptr) << erreur->GetMessage();
  }

  ApplicationEnregistree FApplication;
  TChiffrementTestInstalle FChiffrement;
  DossierTemporaire FDossier;
  std::string FNom;
  Trace FTrace;
  IPtr<TMoteurEspion> FMoteur;
  IPtr<TUtilisateursEspion> FUtilisateurs;
  IPtr<TTachesEspion> FTaches;
  Extension<IMoteurNetBaseServeur> FExtMoteur;
  Extension<IUtilisateursBasesServeur> FExtUtilisateurs;
  Extension<ITachesAutoZYV> FExtTaches;
};

TEST(VerifierFormatLisible, FormatsOuvertsEtMessagesDeRefus) {
  const TypeVersion v13 = VersionZYV(13, 0, 5, 2), v12 = VersionZYV(12, 0, 9, 1), v16 = VersionZYV(16, 0, 3, 11);
  struct Cas {
    const char* Nom;
    const TNetFormatterClass* Classe;
    TypeVersion Version;
    int32_t Decision;
    const char* Ligne2;
  };
  const Cas cas[] = {
      {"16", ClasseNetFormatter<TWinFormatterZYV16>(), v16, 1, nullptr},
      {"15", ClasseNetFormatter<TWinFormatterZYV15>(), VersionZYV(15, 0, 1, 0), 1, nullptr},
      {"14", ClasseNetFormatter<TWinFormatterZYV14>(), VersionZYV(14, 0, 1, 5), 1, nullptr},
      {"10 of 13", ClasseNetFormatter<TWinFormatterZYV10>(), v13, 1, nullptr},
      {"10 of 12", ClasseNetFormatter<TWinFormatterZYV10>(), v12, -1, MsgBaseAvantZYV2007},
      {"before 10", ClasseNetFormatter<TWinFormatterZYVAvant10>(), v12, -1, MsgBaseAvant10},
      {"unknown", nullptr, v16, 0, nullptr},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    std::string message;
    EXPECT_EQ(VerifierFormatLisible(c.Classe, c.Version, message), c.Decision);
    if (!c.Ligne2) {
      EXPECT_TRUE(message.empty());
      continue;
    }
    EXPECT_EQ(message.substr(0, message.find("\r\n\r\n")), std::string("Base illisible\r\n") + c.Ligne2);
    EXPECT_EQ(message.find("http"), std::string::npos) << "no web address";
    EXPECT_EQ(message.find("www"), std::string::npos) << "no web address";
  }
}

TEST_F(NetBaseServeur, LectureDuRang0DansLOrdreDesEtapes) {
  TBaseLue lue;
  Preparer(lue, 0);
  Lire(lue);
  EXPECT_TRUE(lue.Base->GetBaseChargee());
  EXPECT_FALSE(lue.Base->EstDansEtat(ebEnConversion));
  EXPECT_EQ(FTrace, (Trace{"Taches.DesactiveTachesAuto", "Utilisateurs.Creer 0", "Moteur.LibererDonnees 0",
                           "Moteur.ConstruireCachesRang 0", "Moteur.ConstruireGlobales", "Etape NomsSourcesEchanges",
                           "Etape 3 ParenteCours", "  conversion non", "  verificateur inactif",
                           "Etape 14 ModesRepartition", "Etape RafraichirCours", "Utilisateurs.LoginLocalBase 0",
                           "Moteur.AbonnerCours", "Taches.EnregistrerAbonnements",
                           "Etape ReinitialiserOutilSubstitution", "Etape ReinitialiserApplication",
                           "Etape AffichageElevesParClasse", "Etape RafraichirAffichage", "Taches.ChargerParametres"}));
}

TEST_F(NetBaseServeur, LeRang1NeConstruitRienDuMoteurEtNAbonneRien) {
  TBaseLue lue;
  Preparer(lue, 1);
  Lire(lue);
  EXPECT_TRUE(lue.Base->GetBaseChargee());
  EXPECT_EQ(FTrace, (Trace{"Taches.DesactiveTachesAuto", "Utilisateurs.Creer 1", "Moteur.LibererDonnees 1",
                           "Moteur.ConstruireCachesRang 1", "Etape 3 ParenteCours", "  conversion non",
                           "  verificateur inactif", "Etape 14 ModesRepartition", "Etape RafraichirCours",
                           "Utilisateurs.LoginLocalBase 1", "Etape ReinitialiserOutilSubstitution",
                           "Taches.ChargerParametres"}));
  EXPECT_EQ(lue.Base->StrategiesOuvertureParDefaut(), TModeOuvertureFichierDynArray{GOF_LectureSeule});
  lue.Base->ActiverEtatBase(ebEnCreation);
  EXPECT_EQ(lue.Base->StrategiesOuvertureParDefaut(), TModeOuvertureFichierDynArray{GOF_LectureEcritureExclusive});
}

TEST_F(NetBaseServeur, UnLoginLocalRefuseAbandonneLeChargement) {
  FUtilisateurs->Refuser = true;
  TBaseLue lue;
  Preparer(lue, 0);
  IPtr<IErreur> erreur;
  EXPECT_ANY_THROW(lue.Base->LireBaseDepuisFichiers(FNom, {}, nullptr, 0, 0, nullptr, erreur));
  EXPECT_FALSE(lue.Base->GetBaseChargee());
  EXPECT_EQ(FTrace.back(), "Moteur.LibererDonnees 0 globales") << "closed, nothing after the login";
  EXPECT_EQ(std::count(FTrace.begin(), FTrace.end(), "Taches.ChargerParametres"), 0);
}

TEST_F(NetBaseServeur, UnUtilisateurEnConsultationLaisseLesTachesInactives) {
  FUtilisateurs->Statut = AutoriseConsult;
  TBaseLue lue;
  Preparer(lue, 0);
  Lire(lue);
  EXPECT_EQ(FTrace.back(), "Taches.ChargerParametres inactives");
}

TEST_F(NetBaseServeur, LeVerificateurRevientSeulementSIlEtaitActif) {
  for (bool actif : {false, true}) {
    SCOPED_TRACE(actif);
    FTrace.clear();
    TBaseLue lue;
    Preparer(lue, 0);
    lue.Base->Verifiable()->SetVerificationActive(actif);
    Lire(lue);
    EXPECT_NE(std::find(FTrace.begin(), FTrace.end(), "  verificateur inactif"), FTrace.end()) << "off while loading";
    EXPECT_EQ(lue.Base->Verifiable()->GetVerificationActive(), actif);
  }
}

TEST_F(NetBaseServeur, LEtatDeConversionSuitLeQuatriemeNumero) {
  // A base that was at the writing version reads a file older by its fourth number: the data are not
  // instantiated again, the state still says the load converts.
  TBaseLue lue;
  Preparer(lue, 0);
  lue.Base->SetVersion(VersionZYV(16, 0, 3, 11), false);
  lue.Base->SetVersion(VersionZYV(16, 0, 3, 10), true);
  EXPECT_FALSE(lue.Base->EstDansEtat(ebEnConversion)) << "what the version switch alone leaves";
  lue.Base->PreparerChargement(TypeOptionsChargements());
  EXPECT_TRUE(lue.Base->EstDansEtat(ebEnConversion));
  lue.Base->TerminerChargement(VersionZYV(16, 0, 3, 10), TypeOptionsChargements(), nullptr);
  EXPECT_FALSE(lue.Base->EstDansEtat(ebEnConversion));
}

TEST_F(NetBaseServeur, UnChangementDeNomDeGroupeNeMarqueRienUnChangementDeSemainesMarque) {
  TBaseLue lue;
  Preparer(lue, 0);
  Lire(lue);
  TXiRelationCoursRessource* relations = lue.BaseXi->FRelationCoursRessource;
  TypeRelationCoursRessource relation;
  relation.NumeroRessource = 4;
  relation.GenreRessource = TypeGenreRessource::Salle;
  relation.DomaineRelation.Inclure(3);
  const uint32_t numero = relations->CreerArticle(relation);
  ASSERT_NE(numero, 0u);
  struct Cas {
    const char* Nom;
    void (*Changer)(TypeRelationCoursRessource&);
    bool Marque;
  };
  const Cas cas[] = {
      {"group name", [](TypeRelationCoursRessource& r) { r.NomGroupe = TypeChaineCourte16("G2"); }, false},
      {"mandatory flag", [](TypeRelationCoursRessource& r) { r.RessourceObligatoire = !r.RessourceObligatoire; },
       false},
      {"weighting", [](TypeRelationCoursRessource& r) { r.NumeroPonderation = 7; }, false},
      {"week domain", [](TypeRelationCoursRessource& r) { r.DomaineRelation.Inclure(9); }, true},
      {"resource", [](TypeRelationCoursRessource& r) { r.NumeroRessource = 5; }, true},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    FTrace.clear();
    TypeRelationCoursRessource nouvelle = relations->Get(numero);
    c.Changer(nouvelle);
    lue.BaseXi->Publisher().NotifierXiCS(relations, cNotifAvantModification, &nouvelle, numero);
    EXPECT_EQ(FTrace, c.Marque ? Trace{"Moteur.Marquer 4 4"} : Trace{});
  }
  FTrace.clear();
  lue.BaseXi->Publisher().NotifierXiCS(relations, cNotifAvantSuppression, nullptr, numero);
  EXPECT_EQ(FTrace, Trace{"Moteur.Marquer 4 4"});
}

// A base of 15.0.1.0 opens converted: the conversion state on while it loads, the version rows of a 15
// base (1 to 3, 14, the three verifiers of 17, 18 to 24, 27 to 29); saved, it is written in the current
// format and opens as such.
TEST_F(NetBaseServeur, UneBaseDe15SOuvreConvertieEtSEnregistreAuFormatCourant) {
  const TypeVersion v15 = VersionZYV(15, 0, 1, 0);
  EcrireFichier(FNom, FichierFormat15(LireFichier(FNom), v15));
  {
    TBaseLue lue;
    Preparer(lue, 0);
    Lire(lue);
    EXPECT_TRUE(lue.Base->GetBaseChargee());
    EXPECT_TRUE(VersionsEgales(lue.Base->GetVersionLue(), v15, 4));
    EXPECT_NE(std::find(FTrace.begin(), FTrace.end(), "  conversion oui"), FTrace.end()) << "converted while loading";
    EXPECT_FALSE(lue.Base->EstDansEtat(ebEnConversion));
    std::multiset<int> lignes;
    for (const std::string& ligne : FTrace)
      if (ligne.rfind("Etape ", 0) == 0 && std::isdigit(static_cast<unsigned char>(ligne[6])))
        lignes.insert(std::stoi(ligne.substr(6)));
    EXPECT_EQ(lignes, (std::multiset<int>{1, 2, 3, 14, 17, 17, 17, 18, 19, 20, 21, 22, 23, 24, 27, 28, 29}));
    IPtr<IErreur> erreur;
    lue.Base->EcrireBase(nullptr, nullptr, nullptr, erreur);
    ASSERT_EQ(erreur, nullptr) << erreur->GetMessage();
  }
  const std::string ecrit = LireFichier(FNom);
  ASSERT_GT(ecrit.size(), 276u);
  EXPECT_EQ(ecrit.substr(0, 2), Mot16(4165)) << "the current format's signature";
  FTrace.clear();
  TBaseLue relue;
  Preparer(relue, 0);
  Lire(relue);
  EXPECT_TRUE(VersionsEgales(relue.Base->GetVersionLue(), VersionEcritureZYV(), 4));
  EXPECT_EQ(std::find(FTrace.begin(), FTrace.end(), "  conversion oui"), FTrace.end());
}

TEST(EnregistrerSous, NomProposeEtExtensionAjoutee) {
  std::string dossier, nom;
  TWinNetBaseClientServeur::ProposerNomEnregistrerSous("/d/bases/Lycee.~zyv", "", dossier, nom);
  EXPECT_EQ(dossier, "/d/bases");
  EXPECT_EQ(nom, "Lycee.zyv");
  TWinNetBaseClientServeur::ProposerNomEnregistrerSous("/d/bases/Lycee.zyv", "/e", dossier, nom);
  EXPECT_EQ(dossier, "/e");
  EXPECT_EQ(TWinNetBaseClientServeur::CompleterExtensionChoisie("/e/Copie"), "/e/Copie.zyv");
  EXPECT_EQ(TWinNetBaseClientServeur::CompleterExtensionChoisie("/e/Copie.old"), "/e/Copie.old");
}

// The backup task as the server's net base drives it: a successful save deletes the copy and restarts
// the period; a failed one keeps the copy.
class TEnvironnementBackupBase : public IEnvironnementBackup {
 public:
  explicit TEnvironnementBackupBase(TNetBase*& ABase) : B(ABase) {}
  bool BasePrincipaleChargee() override { return true; }
  uint32_t RangBaseCourante() override { return 0; }
  std::string NomBaseCourante() override { return B->GetNomBase(); }
  bool SessionCouranteModifiee() override { return true; }
  bool UtilisateurPrincipalConsulte() override { return false; }
  IPtr<IErreur> EnregistrerCopie(const std::string& ANom) override {
    IPtr<IErreur> erreur;
    B->EnregistrerUneCopieSous(ANom, false, erreur);
    return erreur;
  }
  bool ModeService() override { return true; }
  void AfficherMessage(const std::string&, const std::string&) override {}
  TNetBase*& B;
};

TEST_F(NetBaseServeur, LaCopieDeSecoursPartApresUnEnregistrementReussi) {
  TBaseLue lue;
  Preparer(lue, 0);
  Lire(lue);
  auto* tache = nv::Creer<TTacheBackup>(nullptr, PeriodeBackupServeurMinutes,
                                        std::make_unique<TEnvironnementBackupBase>(lue.Vue));
  IPtr<ITachePlanifiee> garde(tache);
  FTaches->Backup = IPtr<ITacheBackup>(static_cast<ITacheBackup*>(tache));
  tache->SetActive(true);
  tache->Sauvegarder();
  const std::string copie = (std::filesystem::path(FDossier / "Base.~zyv")).string();
  ASSERT_TRUE(std::filesystem::exists(copie)) << "the copy is written through a copy of the base";
  EXPECT_FALSE(std::filesystem::exists(copie + ".tmp"));
  // The copy opens as a base of its own.
  {
    TBaseLue copieLue;
    Preparer(copieLue, 1);
    IPtr<IErreur> erreur;
    copieLue.Base->LireBaseDepuisFichiers(copie, {}, nullptr, 0, 0, nullptr, erreur);
    EXPECT_EQ(erreur, nullptr);
    EXPECT_TRUE(copieLue.Base->GetBaseChargee());
  }
  IPtr<IErreur> erreur;
  lue.Base->EcrireBase(nullptr, nullptr, nullptr, erreur);
  ASSERT_EQ(erreur, nullptr) << erreur->GetMessage();
  EXPECT_FALSE(std::filesystem::exists(copie));
  EXPECT_TRUE(tache->GetActive());
  FTaches->Backup = nullptr;
}

}  // namespace
}  // namespace nv::test
