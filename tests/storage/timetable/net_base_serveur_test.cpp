// Tests of the server's network base on a product base file written in the current format: the formats
// it opens and the refusal messages, the loading steps in order on spies of the engine, the users bases,
// the automatic tasks and the after-load steps (rank 0 and rank 1), the supervisor login that aborts a
// load, the verifier switched back on only if it was on, the conversion state from the fourth number,
// the relation handler, the save-as proposal, the backup copy after a save (which leaves the caches of
// the base it copies). The engine side is the server's own on spy makers: rank 0 builds the engine's
// objects in load order and clears the list displays' selections, rank 1 neither; one after-load event
// a load, a reload included, silent from a stream; each open base has its course-weights table, freed
// when it closes.
#include "storage/timetable/net_base_serveur.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "app/affichages_listes.h"
#include "core/extensions.h"
#include "core/octets.h"
#include "core/support/application_essai.h"
#include "core/support/dossier_temporaire.h"
#include "core/support/journaux_espion.h"
#include "engine/domain/effectifs.h"
#include "engine/domain/occupation.h"
#include "engine/domain/questions_cours.h"
#include "engine/placement/poids_cours.h"
#include "kernel/support/identifiants_doubles.h"
#include "kernel/support/progression_espion.h"
#include "kernel/verificateurs.h"
#include "model/params/support/base_zyv_essai.h"
#include "model/shared/table_drv_civilite.h"
#include "model/timetable/collections_genre_ressource.h"
#include "model/timetable/table_zyv_cours.h"
#include "model/timetable/table_zyv_relation_cours_ressource.h"
#include "storage/timetable/formatteurs_zyv.h"
#include "storage/timetable/support/base_format15_essai.h"
#include "storage/timetable/support/base_stockage_zyv_essai.h"
#include "storage/timetable/support/net_base_zyv_essai.h"
#include "storage/timetable/tache_backup.h"
#include "storage/timetable/utilisateurs_bases_serveur.h"

namespace nv::test {
namespace NV_FICHIER {

using Trace = std::vector<std::string>;

// What the spy makers of the engine's objects did, in order ("+2" made slot 2, "-2" freed it).
Trace JournalObjets;

// Building and freeing each leave one line in the global JournalObjets, which all tests share. A
// test that compares the whole journal therefore clears it first or relies on SetUp having done
// so.
class TObjetMoteurEspion : public TObject {
 public:
  explicit TObjetMoteurEspion(size_t ARang) : FRang(ARang) { JournalObjets.push_back("+" + std::to_string(ARang)); }
  ~TObjetMoteurEspion() override { JournalObjets.push_back("-" + std::to_string(FRang)); }

 private:
  size_t FRang;
};

// The slot number is a template argument because a maker receives only the base and the grid
// information, neither of which tells the slot. FabriqueEspion<2> thus writes "+2" when called and
// "-2" when its object is freed.
template <size_t R>
TObject* FabriqueEspion(TBaseXiZYV&, const TypeInfoGrilleCalcul&) {
  return Creer<TObjetMoteurEspion>(R);
}

// Entry i must hold the maker of slot i. The journal can then be read as slot numbers, and a swap
// here would show as a wrong build order in the tests.
const TFabriquesObjetsMoteur FabriquesEspions{FabriqueEspion<0>, FabriqueEspion<1>, FabriqueEspion<2>,
                                              FabriqueEspion<3>, FabriqueEspion<4>, FabriqueEspion<5>,
                                              FabriqueEspion<6>, FabriqueEspion<7>};

// The server's own engine side on spy makers, each call traced before it runs.
class TMoteurEspion : public TMoteurNetBaseServeur {
  NV_CLASSE(TMoteurEspion, TMoteurNetBaseServeur)
 public:
  // The real engine side runs with the spy makers, so its own order of building and freeing is
  // what the journal shows. The trace is kept by reference and must outlive this object.
  explicit TMoteurEspion(Trace& ATrace) : TMoteurNetBaseServeur(FabriquesEspions), T(ATrace) {}
  // The line is added before the inherited call, so whatever that call records in the same trace
  // comes after it. The three methods below do the same.
  void ConstruireGlobales(TNetBaseZYV* ANetBase) override {
    T.push_back("Moteur.ConstruireGlobales");
    TMoteurNetBaseServeur::ConstruireGlobales(ANetBase);
  }
  void LibererDonnees(TNetBaseZYV* ANetBase, bool AGlobales) override {
    // The suffix separates the two ways of freeing: "Moteur.LibererDonnees 0" leaves the global
    // objects aside, "Moteur.LibererDonnees 0 globales" includes them.
    T.push_back("Moteur.LibererDonnees " + std::to_string(ANetBase->GetRangBase()) + (AGlobales ? " globales" : ""));
    TMoteurNetBaseServeur::LibererDonnees(ANetBase, AGlobales);
  }
  void ConstruireCachesRang(TNetBaseZYV* ANetBase) override {
    T.push_back("Moteur.ConstruireCachesRang " + std::to_string(ANetBase->GetRangBase()));
    TMoteurNetBaseServeur::ConstruireCachesRang(ANetBase);
  }
  void ApresChargementBase(TNetBaseZYV* ANetBase, bool ASilencieux) override {
    // A silent event gives a line of its own, so a count of "Moteur.ApresChargementBase 0" does
    // not include the silent ones.
    T.push_back("Moteur.ApresChargementBase " + std::to_string(ANetBase->GetRangBase()) +
                (ASilencieux ? " silencieux" : ""));
    TMoteurNetBaseServeur::ApresChargementBase(ANetBase, ASilencieux);
  }
  // This method and the two below only record the call and do not run the inherited code. With
  // this spy no course subscription is made and no resource is marked, so the traces show requests
  // and not their effects.
  void AbonnerCours(TBaseXiZYV*) override { T.push_back("Moteur.AbonnerCours"); }
  void MarquerRessourceAMettreAJour(TypeGenreRessource AGenre, uint32_t ANumero) override {
    T.push_back("Moteur.Marquer " + std::to_string(static_cast<int>(AGenre)) + " " + std::to_string(ANumero));
  }
  void MarquerModifieeALaDateRessourcesDeCours(TBaseXiZYV*, uint32_t ACours, const TypeDomaine&) override {
    T.push_back("Moteur.MarquerModifiee " + std::to_string(ACours));
  }
  Trace& T;
};

// Two fields steer the answers: Refuser makes the local login fail, Statut is the connection
// status given afterwards. A test must set them before it loads the base, since the load is what
// asks.
class TUtilisateursEspion : public TObjetInterfacable, public virtual IUtilisateursBasesServeur {
  NV_CLASSE(TUtilisateursEspion, TObjetInterfacable)
 public:
  explicit TUtilisateursEspion(Trace& ATrace) : TObjetInterfacable(true), T(ATrace) {}
  void CreerBaseUtilisateurs(uint32_t ARang) override { T.push_back("Utilisateurs.Creer " + std::to_string(ARang)); }
  void LibererBaseUtilisateurs(uint32_t ARang) override {
    T.push_back("Utilisateurs.Liberer " + std::to_string(ARang));
  }
  // AMessage is written only on a refusal and is otherwise left as the caller passed it. The call
  // is traced in both cases, so a refused login still appears in the trace.
  TypeStatutConnection LoginLocalBase(uint32_t ARang, std::string& AMessage) override {
    T.push_back("Utilisateurs.LoginLocalBase " + std::to_string(ARang));
    if (Refuser) AMessage = "pas de superviseur";
    return Refuser ? NonAutorise : AutoriseModif;
  }
  // The rank is ignored: the same status is given for every base, and the question leaves no line
  // in the trace.
  TypeStatutConnection StatutConnexion(uint32_t) override { return Statut; }
  Trace& T;
  bool Refuser = false;
  TypeStatutConnection Statut = AutoriseModif;

 protected:
  // The spy's own interface is tried first, then the inherited lookup answers for the others.
  // Without the first half, a query for IUtilisateursBasesServeur would have only the inherited
  // lookup to answer it.
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override {
    return TrouverInterface<IUtilisateursBasesServeur>(this, iid, obj) ||
           TObjetInterfacable::ObtenirInterface(iid, obj);
  }
};

// Stands for the automatic tasks of the server: it records the calls in the order received and
// runs no task.
class TTachesEspion : public TObjetInterfacable, public virtual ITachesAutoZYV {
  NV_CLASSE(TTachesEspion, TObjetInterfacable)
 public:
  explicit TTachesEspion(Trace& ATrace) : TObjetInterfacable(true), T(ATrace) {}
  // Gives back what a test put in Backup, which is empty by default, so most tests load and save
  // with no backup task at all.
  IPtr<ITacheBackup> GetTachePlanifieeBackup() override { return Backup; }
  void DesactiveTachesAuto() override { T.push_back("Taches.DesactiveTachesAuto"); }
  // The flag becomes a suffix: "Taches.ChargerParametres" for a normal load,
  // "Taches.ChargerParametres inactives" when the tasks must stay off.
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

// The list displays: the selections cleared, in the journal of the engine's objects.
class TAffichagesListesEspion : public TObjetInterfacable, public virtual IAffichagesListes {
  NV_CLASSE(TAffichagesListesEspion, TObjetInterfacable)
 public:
  TAffichagesListesEspion() : TObjetInterfacable(true) {}
  IPtr<IListeAffichee> TableAffichagesListes(uint32_t) override { return {}; }
  int32_t GenreListeAffichageCourant() override { return AucunGenreListeAffichage; }
  // Each display gives its own line, such as "vider 3", and the global clearing below writes
  // "vider toutes". A test can thus tell one call per display from one call for all.
  void ViderSelectionAffichageListe(uint32_t AAffichage) override {
    JournalObjets.push_back("vider " + std::to_string(AAffichage));
  }
  void ViderSelectionsAffichagesListes() override { JournalObjets.push_back("vider toutes"); }
  void ActualiserListesAffichageCourant() override {}

 protected:
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override {
    return TrouverInterface<IAffichagesListes>(this, iid, obj) || TObjetInterfacable::ObtenirInterface(iid, obj);
  }
};

// The after-load steps as a trace; the state of the conversion and of the verifier seen meanwhile.
class TEtapesTrace : public IEtapesApresChargement {
 public:
  // ABase is a reference to the caller's pointer, not a copy of its value. The base is looked up
  // when a step runs, and the pointer variable must live as long as this object.
  TEtapesTrace(Trace& ATrace, TNetBase*& ABase) : T(ATrace), B(ABase) {}
  void Executer(TypeEtapeApresChargement AEtape) override {
    T.push_back("Etape " + NomEtape(AEtape));
    // The two states are sampled at one step only, in the middle of the load, and only if a base
    // is set. Their lines start with two spaces, which keeps them apart from the "Etape" lines
    // when a test filters the trace.
    if (AEtape == TypeEtapeApresChargement::L03_ParenteCours && B) {
      T.push_back(std::string("  conversion ") + (B->EstDansEtat(ebEnConversion) ? "oui" : "non"));
      T.push_back(std::string("  verificateur ") + (B->Verifiable()->GetVerificationActive() ? "actif" : "inactif"));
    }
  }
  // From here on the answers are fixed and neutral: counters at 0, nothing modified, no creation
  // or conversion, no country. None of these questions is traced.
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

// Each test starts from a freshly written base file, with the engine side, the users bases and the
// automatic tasks replaced by spies that share one trace. The order of the members at the end of
// the class is part of how it works.
class NetBaseServeur : public ::testing::Test {
 protected:
  // Members are initialised in the order of their declaration, whatever this list says: the trace
  // exists before the spies that refer to it, and the spies before their registration. Each cast
  // selects the interface under which the spy is registered.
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
      // The creating base lives in a block of its own, so it is closed and freed before a test
      // opens the same file.
      TBaseLue nouvelle;
      Preparer(nouvelle, 0);
      IPtr<IErreur> erreur;
      nouvelle.Base->CreerBaseAvecFichiers(FNom, {GOF_LectureEcritureExclusive}, nullptr, nullptr, 0, 0, nullptr,
                                           erreur);
      // The streamed message is evaluated only when the assertion fails, so GetMessage is not
      // called on a null error.
      ASSERT_EQ(erreur, nullptr) << erreur->GetMessage();
      nouvelle.Base->EcrireBase(nullptr, nullptr, nullptr, erreur);
      ASSERT_EQ(erreur, nullptr) << erreur->GetMessage();
    }
    // Both records are cleared after the block and not before its end, since creating, writing and
    // closing the first base leave lines too. Tests can then compare the whole trace with what
    // they do themselves.
    FTrace.clear();
    JournalObjets.clear();
  }

  // A server base of the rank, its steps traced (or the server's own steps).
  struct TBaseLue {
    TBaseXiZYV* BaseXi = nullptr;
    TWinNetBaseServeur* Base = nullptr;
    // A second pointer to the same base, typed as TNetBase, whose address is given to the traced
    // steps. A TBaseLue must therefore stay where it is once Preparer has run.
    TNetBase* Vue = nullptr;
    std::unique_ptr<TServicesTablesCommunes> Communs;
    std::unique_ptr<TServicesTablesZYV> Produit;
    // The base's proxy list holds references to the service doubles: it is emptied (the base closed)
    // before they go.
    ~TBaseLue() {
      // Base is still null if Preparer was never called, and then there is nothing to close.
      if (Base) {
        Base->FermerBase();
        Base->FermerFichiers();
      }
      // The doubles were built on the base and its BaseXi, so they go before the two objects are
      // freed.
      Communs.reset();
      Produit.reset();
      Liberer(Base);
      Liberer(BaseXi);
    }
  };
  // Builds the server base of the given rank and installs the service doubles on it, but opens no
  // file. Passing false for AEtapesTracees keeps the server's own after-load steps.
  void Preparer(TBaseLue& ALue, uint32_t ARang, bool AEtapesTracees = true) {
    ALue.Base = CreerNetBaseServeur(ARang, ALue.BaseXi);
    ALue.Vue = ALue.Base;
    ALue.Communs = std::make_unique<TServicesTablesCommunes>(ALue.Base, ALue.BaseXi);
    ALue.Produit = std::make_unique<TServicesTablesZYV>(ALue.BaseXi);
    // The lambda copies this address and not the pointer's value, because the factory is called
    // later, during the load. ALue must still exist at that time.
    TNetBase** vue = &ALue.Vue;
    if (AEtapesTracees)
      ALue.Base->SetFabriqueEtapes([this, vue](TBaseXiZYV&) { return std::make_unique<TEtapesTrace>(FTrace, *vue); });
  }
  // Counts whole lines that are equal to ALigne. "Moteur.ApresChargementBase 0" does not match the
  // line ending in "silencieux", nor a line for rank 1.
  size_t Compte(const std::string& ALigne) const { return std::count(FTrace.begin(), FTrace.end(), ALigne); }
  void Lire(TBaseLue& ALue) { LireFichierBase(ALue, FNom); }
  // The fatal assertion leaves only this helper, not the calling test, which goes on. The tests
  // therefore check the state or the trace of the base after calling it.
  void LireFichierBase(TBaseLue& ALue, const std::string& ANom) {
    IPtr<IErreur> erreur;
    ALue.Base->LireBaseDepuisFichiers(ANom, {}, nullptr, 0, 0, nullptr, erreur);
    ASSERT_EQ(erreur, nullptr) << erreur->GetMessage();
  }
  // A base of rank 1 opened beside the one of rank 0 reads a file of its own: rank 0 holds its file.
  void LireCopie(TBaseLue& ALue) {
    // An existing copy is overwritten, so the helper can be called again in the same folder
    // without an error from copy_file.
    const std::string copie = FDossier / "Rang1.zyv";
    std::filesystem::copy_file(FNom, copie, std::filesystem::copy_options::overwrite_existing);
    LireFichierBase(ALue, copie);
  }

  // Destruction runs from the bottom up: the extensions are withdrawn first, then the spies are
  // released, then the trace they refer to goes, and the folder after it. Moving FTrace below the
  // spies would leave them with a reference to a destroyed vector.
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

// The decision has three values: 1 opens the file, -1 refuses it with a message, 0 marks an
// unknown format and leaves the message empty.
TEST(VerifierFormatLisible, FormatsOuvertsEtMessagesDeRefus) {
  const TypeVersion v13 = VersionZYV(13, 0, 5, 2), v12 = VersionZYV(12, 0, 9, 1), v16 = VersionZYV(16, 0, 3, 11);
  struct Cas {
    const char* Nom;
    const TNetFormatterClass* Classe;
    TypeVersion Version;
    int32_t Decision;
    const char* Ligne2;
  };
  // The formatter class alone does not decide. TWinFormatterZYV10 is accepted with version 13 and
  // refused with version 12, each refusal having its own second line. A null Ligne2 means that no
  // message is expected.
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
    // Only the part before the first blank line is compared: the heading "Base illisible", a line
    // break, then the expected second line. What follows the blank line is checked only for web
    // addresses.
    EXPECT_EQ(message.substr(0, message.find("\r\n\r\n")), std::string("Base illisible\r\n") + c.Ligne2);
    EXPECT_EQ(message.find("http"), std::string::npos) << "no web address";
    EXPECT_EQ(message.find("www"), std::string::npos) << "no web address";
  }
}

// The whole trace is compared, so a step added, dropped or moved fails the test. The verifier is
// off and the conversion state unset at step 3, the file being of the current version. The
// subscriptions come after the login, and the parameters of the automatic tasks are loaded last.
TEST_F(NetBaseServeur, LectureDuRang0DansLOrdreDesEtapes) {
  TBaseLue lue;
  Preparer(lue, 0);
  Lire(lue);
  EXPECT_TRUE(lue.Base->GetBaseChargee());
  EXPECT_FALSE(lue.Base->EstDansEtat(ebEnConversion));
  EXPECT_EQ(FTrace, (Trace{"Taches.DesactiveTachesAuto",
                           "Utilisateurs.Creer 0",
                           "Moteur.LibererDonnees 0",
                           "Moteur.ConstruireCachesRang 0",
                           "Moteur.ConstruireGlobales",
                           "Etape NomsSourcesEchanges",
                           "Etape 3 ParenteCours",
                           "  conversion non",
                           "  verificateur inactif",
                           "Etape 14 ModesRepartition",
                           "Etape RafraichirCours",
                           "Utilisateurs.LoginLocalBase 0",
                           "Moteur.AbonnerCours",
                           "Taches.EnregistrerAbonnements",
                           "Etape ReinitialiserOutilSubstitution",
                           "Moteur.ApresChargementBase 0",
                           "Etape ReinitialiserApplication",
                           "Etape AffichageElevesParClasse",
                           "Etape RafraichirAffichage",
                           "Taches.ChargerParametres"}));
}

// The corrections after the tables are read are all or nothing: a step that changes the base, then one
// that raises, leave the base as read, the failure journalled with the failing step and its message;
// without the failure the change stays.
TEST_F(NetBaseServeur, UneCorrectionEnEchecEstRepriseEntiereEtJournalisee) {
  // Step 3 adds an article and step 14 raises, so what has to be undone was done by an earlier
  // step than the failing one. Each step is traced before it acts, the failing one included.
  class TEtapesEnEchec : public TEtapesTrace {
   public:
    using TEtapesTrace::TEtapesTrace;
    void Executer(TypeEtapeApresChargement AEtape) override {
      TEtapesTrace::Executer(AEtape);
      if (AEtape == TypeEtapeApresChargement::L03_ParenteCours) {
        TBaseXiZYV& base = *static_cast<TBaseXiZYV*>(B->BaseXi());
        TypeCivilite civilite;
        base.FCivilite->InitialiserArticle(civilite);
        civilite.Nom = "CORRIGEE";
        base.FCivilite->CreerArticle(civilite);
      }
      // With Echec false the same two steps run without raising, which gives the control case: the
      // article must then stay.
      if (AEtape == TypeEtapeApresChargement::L14_ModesRepartition && Echec) throw Exception("refusée");
    }
    bool Echec = true;
  };
  for (const bool echec : {true, false}) {
    SCOPED_TRACE(echec);
    // A new journal for each pass, so the events of the failing load are not counted in the pass
    // without failure.
    TJournauxEspionEnregistre journaux;
    TBaseLue lue;
    Preparer(lue, 0, false);
    TNetBase** vue = &lue.Vue;
    // Preparer was called with false and installed no traced steps, so this factory is the only
    // one. It passes the flag of the current pass to the steps it makes.
    lue.Base->SetFabriqueEtapes([this, vue, echec](TBaseXiZYV&) {
      auto etapes = std::make_unique<TEtapesEnEchec>(FTrace, *vue);
      etapes->Echec = echec;
      return etapes;
    });
    Lire(lue);
    EXPECT_TRUE(lue.Base->GetBaseChargee()) << "the load goes on";
    const bool gardee = lue.BaseXi->FCivilite->NumeroArticleDeNom("CORRIGEE") != 0;
    EXPECT_EQ(gardee, !echec);
    // The three texts are joined by "|": the category, the description, then a detail made of the
    // file name, the step and the exception's message. The failing pass expects exactly one such
    // event, the other none.
    const std::vector<std::string> attendu =
        echec ? std::vector<std::string>{std::string("Base|") + MsgExceptionFaireSurApresChargerBase + "|" + FNom +
                                         " : 14 ModesRepartition : refusée"}
              : std::vector<std::string>{};
    // Other events may be journalled during a load, so only those with the failure's description
    // are kept for the comparison.
    std::vector<std::string> evenements;
    for (const std::string& e :
         journaux->Textes({&TEvenementEspion::Categorie, &TEvenementEspion::Description, &TEvenementEspion::Detail}))
      if (e.find(MsgExceptionFaireSurApresChargerBase) != std::string::npos) evenements.push_back(e);
    EXPECT_EQ(evenements, attendu);
  }
}

TEST_F(NetBaseServeur, LesEtapesApresChargementMontrentUneJaugeSansFinPuisRendentLesOptions) {
  TBaseLue lue;
  Preparer(lue, 0);
  // The gauge starts with the percentage option alone, which the spy writes as "options 128". It
  // shares the fixture's trace, so option changes and steps can be placed in one order.
  auto* progression = Creer<TProgressionEspion>(FTrace, TNvPatienceOptions{NvPOChiffreProgression});
  // Holds a reference for the whole test, because the options are read through the raw pointer
  // after the load has ended.
  IPtr<IProgression> garde(progression);
  IPtr<IErreur> erreur;
  lue.Base->LireBaseDepuisFichiers(FNom, {}, progression, 0, 0, nullptr, erreur);
  ASSERT_EQ(erreur, nullptr) << erreur->GetMessage();
  // Three positions are compared: the switch to "options 2" must come before the first step, and
  // the return to "options 128" after the refresh of the courses.
  const auto endless = std::find(FTrace.begin(), FTrace.end(), "options 2");
  const auto etape = std::find(FTrace.begin(), FTrace.end(), "Etape NomsSourcesEchanges");
  const auto rendues = std::find(FTrace.begin(), FTrace.end(), "options 128");
  ASSERT_NE(endless, FTrace.end());
  EXPECT_LT(endless, etape);
  EXPECT_LT(std::find(FTrace.begin(), FTrace.end(), "Etape RafraichirCours"), rendues);
  EXPECT_NE(rendues, FTrace.end());
  // Beyond the trace, the gauge itself must end with the options the caller gave it.
  EXPECT_EQ(MotOptions(progression->Options), 128u);
}

// Compared with rank 0, eight lines are absent: the building of the globals, both subscriptions,
// the after-load event, and the steps for exchange sources, application, class display and
// refresh. The login and the loading of the task parameters remain.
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
  // A base of rank 1 opens its file read-only by default. Once it is in the creation state it must
  // be able to write, so the default becomes exclusive reading and writing.
  EXPECT_EQ(lue.Base->StrategiesOuvertureParDefaut(), TModeOuvertureFichierDynArray{GOF_LectureSeule});
  lue.Base->ActiverEtatBase(ebEnCreation);
  EXPECT_EQ(lue.Base->StrategiesOuvertureParDefaut(), TModeOuvertureFichierDynArray{GOF_LectureEcritureExclusive});
}

TEST_F(NetBaseServeur, UnLoginLocalRefuseAbandonneLeChargement) {
  // Must be set before the load, which asks for the login after the after-load corrections have
  // run.
  FUtilisateurs->Refuser = true;
  TBaseLue lue;
  Preparer(lue, 0);
  IPtr<IErreur> erreur;
  // The refusal leaves LireBaseDepuisFichiers as an exception and not through the error argument,
  // so a caller has to be ready to catch it.
  EXPECT_ANY_THROW(lue.Base->LireBaseDepuisFichiers(FNom, {}, nullptr, 0, 0, nullptr, erreur));
  EXPECT_FALSE(lue.Base->GetBaseChargee());
  // The last line is the freeing that includes the globals: the objects already built for rank 0
  // are released when the load is abandoned.
  EXPECT_EQ(FTrace.back(), "Moteur.LibererDonnees 0 globales") << "closed, nothing after the login";
  EXPECT_EQ(std::count(FTrace.begin(), FTrace.end(), "Taches.ChargerParametres"), 0);
}

// The login succeeds here but the status only allows consulting. The load completes, and the task
// parameters are loaded with the flag that forces the tasks to stay inactive.
TEST_F(NetBaseServeur, UnUtilisateurEnConsultationLaisseLesTachesInactives) {
  FUtilisateurs->Statut = AutoriseConsult;
  TBaseLue lue;
  Preparer(lue, 0);
  Lire(lue);
  EXPECT_EQ(FTrace.back(), "Taches.ChargerParametres inactives");
}

// Both starting states are tried, since switching the verifier on after every load would pass the
// second case and fail the first.
TEST_F(NetBaseServeur, LeVerificateurRevientSeulementSIlEtaitActif) {
  for (bool actif : {false, true}) {
    SCOPED_TRACE(actif);
    FTrace.clear();
    TBaseLue lue;
    Preparer(lue, 0);
    // Set between the preparation and the load, because the load reads this state, switches the
    // verifier off, and gives the state back at the end.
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
  // The two versions differ by their fourth number alone, 11 and then 10. The switch by itself
  // leaves the conversion state off; PreparerChargement turns it on and TerminerChargement turns
  // it off again.
  lue.Base->SetVersion(VersionZYV(16, 0, 3, 11), false);
  lue.Base->SetVersion(VersionZYV(16, 0, 3, 10), true);
  EXPECT_FALSE(lue.Base->EstDansEtat(ebEnConversion)) << "what the version switch alone leaves";
  lue.Base->PreparerChargement(TypeOptionsChargements());
  EXPECT_TRUE(lue.Base->EstDansEtat(ebEnConversion));
  lue.Base->TerminerChargement(VersionZYV(16, 0, 3, 10), TypeOptionsChargements(), nullptr);
  EXPECT_FALSE(lue.Base->EstDansEtat(ebEnConversion));
}

// The handler compares the announced record with the stored one. A change of resource or of weeks
// asks for a new computation of the resource; the group name, the mandatory flag and the weighting
// do not.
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
    // A plain function pointer is enough because the lambdas below capture nothing.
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
    // Each case starts from the stored record, and the notification does not store the changed
    // one, so the changes do not add up from one case to the next.
    TypeRelationCoursRessource nouvelle = relations->Get(numero);
    c.Changer(nouvelle);
    lue.BaseXi->Publisher().NotifierXiCS(relations, cNotifAvantModification, &nouvelle, numero);
    // The line reads genre, then resource number. In the "resource" case the number goes from 4 to
    // 5 and the expected mark is still "4 4", so the resource marked is the stored one.
    EXPECT_EQ(FTrace, c.Marque ? Trace{"Moteur.Marquer 4 4"} : Trace{});
  }
  FTrace.clear();
  // A deletion has no new record, hence the null pointer. The handler then marks the stored
  // resource without comparing anything.
  lue.BaseXi->Publisher().NotifierXiCS(relations, cNotifAvantSuppression, nullptr, numero);
  EXPECT_EQ(FTrace, Trace{"Moteur.Marquer 4 4"});
}

// A base of 15.0.1.0 opens converted: the conversion state on while it loads, the version rows of a 15
// base (1 to 3, 14, the three verifiers of 17, 18 to 24, 27 to 29); saved, it is written in the current
// format and opens as such.
TEST_F(NetBaseServeur, UneBaseDe15SOuvreConvertieEtSEnregistreAuFormatCourant) {
  const TypeVersion v15 = VersionZYV(15, 0, 1, 0);
  // The current file is rewritten in place as a format 15 file with the older version, so the
  // content is the one written in SetUp and only the format and version differ.
  EcrireFichier(FNom, FichierFormat15(LireFichier(FNom), v15));
  {
    TBaseLue lue;
    Preparer(lue, 0);
    Lire(lue);
    EXPECT_TRUE(lue.Base->GetBaseChargee());
    EXPECT_TRUE(VersionsEgales(lue.Base->GetVersionLue(), v15, 4));
    EXPECT_NE(std::find(FTrace.begin(), FTrace.end(), "  conversion oui"), FTrace.end()) << "converted while loading";
    EXPECT_FALSE(lue.Base->EstDansEtat(ebEnConversion));
    // A multiset, because row 17 is expected three times. It checks which rows ran and how often,
    // not their order.
    std::multiset<int> lignes;
    // Keeps the lines with a digit right after "Etape ", at index 6: "Etape 3 ParenteCours" gives
    // 3, "Etape RafraichirCours" is skipped. The cast is needed because isdigit is undefined for
    // negative char values, and stoi stops at the space after the number.
    for (const std::string& ligne : FTrace)
      if (ligne.rfind("Etape ", 0) == 0 && std::isdigit(static_cast<unsigned char>(ligne[6])))
        lignes.insert(std::stoi(ligne.substr(6)));
    EXPECT_EQ(lignes, (std::multiset<int>{1, 2, 3, 14, 17, 17, 17, 18, 19, 20, 21, 22, 23, 24, 27, 28, 29}));
    IPtr<IErreur> erreur;
    lue.Base->EcrireBase(nullptr, nullptr, nullptr, erreur);
    ASSERT_EQ(erreur, nullptr) << erreur->GetMessage();
  }
  const std::string ecrit = LireFichier(FNom);
  // Stops the test on a file that is too short before its first bytes are compared.
  ASSERT_GT(ecrit.size(), 276u);
  EXPECT_EQ(ecrit.substr(0, 2), Mot16(4165)) << "the current format's signature";
  // The trace still holds "  conversion oui" from the first load. Without this clearing, the last
  // check would find that old line.
  FTrace.clear();
  TBaseLue relue;
  Preparer(relue, 0);
  Lire(relue);
  EXPECT_TRUE(VersionsEgales(relue.Base->GetVersionLue(), VersionEcritureZYV(), 4));
  EXPECT_EQ(std::find(FTrace.begin(), FTrace.end(), "  conversion oui"), FTrace.end());
}

// The server's own steps and engine side, on spy makers: rank 0 builds the engine's objects in load
// order once its parameters are read, then clears the selection of each list display; rank 1 does
// neither; closing releases the manager, the relaxation set and the relaxed values first.
TEST_F(NetBaseServeur, LeRang0ConstruitLesObjetsDuMoteurDansLOrdreLeRang1Aucun) {
  // Declared before the bases, so the displays are still registered while the bases are closed and
  // freed.
  IPtr<TAffichagesListesEspion> affichages(Creer<TAffichagesListesEspion>());
  Extension<IAffichagesListes> extAffichages(static_cast<IAffichagesListes*>(affichages.get()));
  TBaseLue rang1;
  // The server's own steps are needed here: the traced ones only write lines and would clear no
  // selection.
  Preparer(rang1, 1, false);
  LireCopie(rang1);
  EXPECT_TRUE(JournalObjets.empty()) << "another rank builds and clears nothing";
  for (size_t i = 0; i < NombreObjetsMoteur; ++i)
    EXPECT_EQ(EtatMoteur(*rang1.BaseXi).Objet(static_cast<TypeObjetMoteur>(i)), nullptr);

  TBaseLue rang0;
  Preparer(rang0, 0, false);
  Lire(rang0);
  // The eight objects come first, then one line for each display in rising order: "+7" is followed
  // directly by "vider 0". An object built after the first clearing would break the equality.
  Trace attendu{"+0", "+1", "+2", "+3", "+4", "+5", "+6", "+7"};
  for (uint32_t affichage = 0; affichage < NombreAffichagesListes; ++affichage)
    attendu.push_back("vider " + std::to_string(affichage));
  EXPECT_EQ(JournalObjets, attendu);
  EXPECT_NE(EtatMoteur(*rang0.BaseXi).Objet(TypeObjetMoteur::GestionViolationsCourante), nullptr);

  // Forgets the lines of the load, so that what follows shows only what closing does.
  JournalObjets.clear();
  rang1.Base->FermerBase();
  EXPECT_TRUE(JournalObjets.empty()) << "closing rank 1 leaves the engine's objects";
  rang0.Base->FermerBase();
  // The freeing is not the plain reverse of the building: slots 6, 4 and 5 go ahead of slot 7, and
  // only then does the order run down from 3 to 0.
  EXPECT_EQ(JournalObjets, (Trace{"-6", "-4", "-5", "-7", "-3", "-2", "-1", "-0"}));
  EXPECT_EQ(EtatMoteur(*rang0.BaseXi).Objet(TypeObjetMoteur::GestionViolationsCourante), nullptr);
}

// The after-load event of the main base comes once a load, with the server's own steps: a second load
// of the same base gives one more, after its objects were rebuilt; a load from a stream is silent; a
// base of rank 1 has none.
TEST_F(NetBaseServeur, UnSeulApresChargementBaseParChargementRechargementCompris) {
  TBaseLue lue;
  Preparer(lue, 0, false);
  Lire(lue);
  EXPECT_EQ(Compte("Moteur.ApresChargementBase 0"), 1u);
  EXPECT_EQ(Compte("Moteur.ConstruireGlobales"), 1u);

  // The same objects are closed and loaded again, not replaced, so a flag kept in the base from
  // the first load would show as a missing event. The journal is cleared after the closing, which
  // frees the first objects.
  lue.Base->FermerBase();
  lue.Base->FermerFichiers();
  JournalObjets.clear();
  Lire(lue);
  EXPECT_EQ(Compte("Moteur.ApresChargementBase 0"), 2u) << "one more for the reload";
  EXPECT_EQ(Compte("Moteur.ConstruireGlobales"), 2u);
  // No list displays are registered in this test, so the journal holds the eight objects alone,
  // without any "vider" line.
  EXPECT_EQ(JournalObjets, (Trace{"+0", "+1", "+2", "+3", "+4", "+5", "+6", "+7"}));
  // Searching from the end finds the last occurrence of each line, that of the reload. A smaller
  // distance from the end means later in the trace, so the event must have the smaller one.
  const auto globales = std::find(FTrace.rbegin(), FTrace.rend(), "Moteur.ConstruireGlobales");
  const auto evenement = std::find(FTrace.rbegin(), FTrace.rend(), "Moteur.ApresChargementBase 0");
  EXPECT_LT(evenement - FTrace.rbegin(), globales - FTrace.rbegin()) << "the event follows the objects' building";

  // The end of a load from a stream.
  {
    TBaseLue flux;
    Preparer(flux, 0, false);
    // No stream is read: the two halves of a load are called directly with the stream option set.
    // The silent line is counted once, and the count of ordinary events stays at 2.
    TypeOptionsChargements depuisFlux;
    depuisFlux.Inclure(ebChargementDepuisStream);
    flux.Base->PreparerChargement(depuisFlux);
    flux.Base->TerminerChargement(VersionEcritureZYV(), depuisFlux, nullptr);
    EXPECT_EQ(Compte("Moteur.ApresChargementBase 0 silencieux"), 1u);
    EXPECT_EQ(Compte("Moteur.ApresChargementBase 0"), 2u);
  }

  FTrace.clear();
  TBaseLue rang1;
  Preparer(rang1, 1, false);
  LireCopie(rang1);
  // rfind starting at 0 only tests the beginning of the line, so an event of any rank, silent or
  // not, would be caught.
  for (const std::string& ligne : FTrace) EXPECT_EQ(ligne.rfind("Moteur.ApresChargementBase", 0), std::string::npos);
}

// Each open base has its headcount, occupation and course-weights tables, made anew when it opens and
// freed when it closes; closing one rank leaves the other's.
TEST_F(NetBaseServeur, UneTableDesPoidsDeCoursParRangLibereeAvecSonRang) {
  TBaseLue rang0, rang1;
  Preparer(rang0, 0);
  Lire(rang0);
  Preparer(rang1, 1);
  LireCopie(rang1);
  for (TBaseLue* lue : {&rang0, &rang1}) {
    ASSERT_NE(TablePoidsCours(*lue->BaseXi), nullptr);
    EXPECT_EQ(TablePoidsCours(*lue->BaseXi)->NombreArticles(), 0u);
    EXPECT_NE(TableEffectifsDeBase(*lue->BaseXi), nullptr);
    EXPECT_TRUE(OccupationsRessources(*lue->BaseXi).TableCreee());
  }
  EXPECT_NE(TablePoidsCours(*rang0.BaseXi), TablePoidsCours(*rang1.BaseXi));

  // This pointer is good only while rank 0 stays open. It serves to show that closing rank 1
  // neither replaces nor empties the table of rank 0.
  TXiPoidsCours* poids0 = TablePoidsCours(*rang0.BaseXi);
  // The article is filled in place and then created from the current one. It is found again below
  // by its first two values, 12 and 3.
  poids0->ArticleCourant() = TypePoidsCours{12, 3, 4};
  poids0->CreerArticleCourant();
  rang1.Base->FermerBase();
  EXPECT_EQ(TablePoidsCours(*rang1.BaseXi), nullptr);
  EXPECT_EQ(TableEffectifsDeBase(*rang1.BaseXi), nullptr);
  EXPECT_FALSE(OccupationsRessources(*rang1.BaseXi).TableCreee());
  // Fatal on purpose: if the table had changed, the next line would read through a pointer to a
  // table that is gone.
  ASSERT_EQ(TablePoidsCours(*rang0.BaseXi), poids0) << "rank 0 keeps its own";
  EXPECT_NE(poids0->NumeroDePoids(12, 3), 0u);

  // From here on poids0 points to a freed table, so the table is fetched again through
  // TablePoidsCours after the reload.
  rang0.Base->FermerBase();
  rang0.Base->FermerFichiers();
  EXPECT_EQ(TablePoidsCours(*rang0.BaseXi), nullptr);
  Lire(rang0);
  ASSERT_NE(TablePoidsCours(*rang0.BaseXi), nullptr);
  EXPECT_EQ(TablePoidsCours(*rang0.BaseXi)->NombreArticles(), 0u) << "a new load starts with no weight";
}

// An empty folder argument means the folder of the base itself, and "/e" replaces it. The backup
// extension ".~zyv" is turned back into ".zyv" in the proposed name. When a chosen name is
// completed, ".zyv" is added only if it has no extension: "/e/Copie.old" stays as it is.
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
  // Keeps a reference to the pointer and not to the base itself, so the variable passed in must
  // outlive the task that owns this environment.
  explicit TEnvironnementBackupBase(TNetBase*& ABase) : B(ABase) {}
  // The answers from here on describe a loaded, modified main base whose user may write, so that
  // Sauvegarder goes as far as making the copy.
  bool BasePrincipaleChargee() override { return true; }
  uint32_t RangBaseCourante() override { return 0; }
  std::string NomBaseCourante() override { return B->GetNomBase(); }
  bool SessionCouranteModifiee() override { return true; }
  bool UtilisateurPrincipalConsulte() override { return false; }
  // The copy is written by the open base itself under another name. The error is handed back as it
  // came, and a null one means the copy succeeded.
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
  // Holds the task for the length of the test, since it is used through the raw pointer. It is
  // declared after the base and so released before it.
  IPtr<ITachePlanifiee> garde(tache);
  // The spy now answers with this task, which is how the save further down finds the copy to
  // delete.
  FTaches->Backup = IPtr<ITacheBackup>(static_cast<ITacheBackup*>(tache));
  tache->SetActive(true);
  tache->Sauvegarder();
  const std::string copie = (std::filesystem::path(FDossier / "Base.~zyv")).string();
  ASSERT_TRUE(std::filesystem::exists(copie)) << "the copy is written through a copy of the base";
  EXPECT_NE(TablePoidsCours(*lue.BaseXi), nullptr) << "the copy leaves the caches of the base it copies";
  EXPECT_NE(EtatMoteur(*lue.BaseXi).Objet(TypeObjetMoteur::GestionViolationsCourante), nullptr);
  // No temporary file must remain beside the finished copy.
  EXPECT_FALSE(std::filesystem::exists(copie + ".tmp"));
  // The copy opens as a base of its own.
  {
    TBaseLue copieLue;
    // Opened as rank 1 because the base of rank 0 is still open. The block closes it again, so the
    // copy is free when the save has to delete it.
    Preparer(copieLue, 1);
    IPtr<IErreur> erreur;
    copieLue.Base->LireBaseDepuisFichiers(copie, {}, nullptr, 0, 0, nullptr, erreur);
    EXPECT_EQ(erreur, nullptr);
    EXPECT_TRUE(copieLue.Base->GetBaseChargee());
  }
  IPtr<IErreur> erreur;
  // A successful save makes the copy needless: the file must go, while the task stays active for
  // the next period.
  lue.Base->EcrireBase(nullptr, nullptr, nullptr, erreur);
  ASSERT_EQ(erreur, nullptr) << erreur->GetMessage();
  EXPECT_FALSE(std::filesystem::exists(copie));
  EXPECT_TRUE(tache->GetActive());
  // The spy belongs to the fixture and outlives the local base. Without this line it would keep
  // the task, and its environment would refer to a pointer that no longer exists.
  FTaches->Backup = nullptr;
}

// The engine side subscribes the engine's course subscriber to the course table once, however often a
// base is opened again: a changed duration marks the course's resources, and one unsubscription leaves
// none behind.
TEST(MoteurNetBaseServeur, TheCourseSubscriberIsSubscribedOnceAndMarksTheCourseResources) {
  TBaseZyvEssai B;
  const uint32_t prof = B.Professeur();
  const uint32_t cours = B.Cours();
  // The relation ties the teacher to the course; it is through it that a change of the course
  // reaches a resource to mark.
  B.Relation(cours, TypeGenreRessource::Professeur, prof, SemainesEssai(1, 4));
  TypeCours nouveau = B->FCours->Get(cours);
  // The copy differs from the stored course by its duration alone, which is the change the
  // subscriber has to notice.
  nouveau.Duree += 1;

  // This is the real engine side with its default makers, not the spy, so the subscription takes
  // place and the marks land in the occupation of the base.
  IPtr<IMoteurNetBaseServeur> moteur(Creer<TMoteurNetBaseServeur>());
  moteur->AbonnerCours(&*B);
  moteur->AbonnerCours(&*B);
  TPublisherBaseXi& publisher = B->Publisher();
  TypeEnsemblesRessources& marques = OccupationsRessources(*B).RessourcesAMettreAJour;
  int32_t position = 0;
  // Announces the change without storing it, so the same notification can be sent again below with
  // the same difference.
  publisher.NotifierXiCS(B->FCours, cNotifAvantModification, &nouveau, cours);
  EXPECT_TRUE(marques[TypeGenreRessource::Professeur].Find(prof, position));

  // The mark is removed and a single unsubscription made. Had the second AbonnerCours added
  // another subscription, one would remain and the repeated notification would mark the teacher
  // again.
  marques[TypeGenreRessource::Professeur].Clear();
  publisher.DesabonnerXiCS(B->FCours, cNotifGenerique, 0,
                           TypeCallbackNotification::De(&TNotifCours::OnChangeCours_InvaliderCaches));
  publisher.NotifierXiCS(B->FCours, cNotifAvantModification, &nouveau, cours);
  EXPECT_FALSE(marques[TypeGenreRessource::Professeur].Find(prof, position)) << "subscribed twice";
}

}  // namespace NV_FICHIER
}  // namespace nv::test
