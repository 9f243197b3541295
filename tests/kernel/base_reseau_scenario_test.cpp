// The life of a network base on disk, from end to end: created with its parameter datum; articles and
// a parameter block changed in nested transactions (a rollback restores both, an inner commit writes
// nothing, the outer commit queues one notification per command, and the end of the treatment appends
// them to the journal before announcing them); closed and
// opened again with the journal replayed; the checked changes of a table journalled and announced the
// same way; full save (no journal left in the file); save as; copies;
// a second process that cannot take the base; the offer to recover a more recent ".~zyv" copy (the
// headless answer, logged). Also: a control file that survives a full write, two journal appends and a
// flush, and reads back to the same state.
//
// The file checks walk the bytes of the file (280 bytes of headers, then "PARAM", "DATA" and "CMD"
// blocks) independently of the formatter that wrote them.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "core/exceptions_serialisables.h"
#include "core/extensions.h"
#include "core/journaux_evenements.h"
#include "core/octets.h"
#include "core/support/dossier_temporaire.h"
#include "core/support/flux_essai.h"
#include "core/support/journaux_espion.h"
#include "core/support/processus.h"
#include "core/support/textes_erreurs.h"
#include "core/type_version.h"
#include "kernel/controle_base.h"
#include "kernel/fichiers_partages.h"
#include "kernel/interlocuteurs.h"
#include "kernel/net_base_trans.h"
#include "kernel/net_fichier.h"
#include "kernel/notificateur_reseau.h"
#include "kernel/support/base_reseau_fixtures.h"
#include "kernel/support/bouclage_reseau.h"
#include "kernel/support/parametres_base_fixtures.h"
#include "kernel/verrouillage_base.h"

namespace nv::test_base_reseau_scenario {
namespace {

using namespace ::nv::test;
using namespace ::nv_test_reseau;

// --- the base of the scenario: the fixture's two tables and one parameter block ----------------------

// The fixture's base with the datum "PARAMBASE" (block "ESSAI").
class TNetBaseAvecParametres : public TNetBaseFixture {
  NV_CLASSE(TNetBaseAvecParametres, TNetBaseFixture)
 public:
  using TNetBaseFixture::TNetBaseFixture;
  ~TNetBaseAvecParametres() override { Liberer(FDonnee); }

  void InstancierNetDonneeParametresBase() override {
    // varies: the kernel gives the net base its base as any base
    auto* baseXi = dynamic_cast<TBaseXiParametresReseau*>(BaseXi());
    FDonnee = NouvelleDonneeParametresEssai(this, FDonnee, baseXi ? baseXi->Parametres() : nullptr);
  }

 private:
  TNetDonneeParametresEssai* FDonnee = nullptr;  // owned
};

// It can make its own copies, which save-as and copies need.
using TNetBaseScenario = TNetBaseCopiable<TNetBaseAvecParametres>;

// A base of tables with its parameter object and its network base named ANomFichier, with a
// notifier that queues up to 100 commands during a treatment; closed before it goes.
struct Base : TBaseReseau<TNetBaseScenario, TBaseXiParametresReseau> {
  explicit Base(const std::string& ANomFichier) {
    NetBase->CreerNotifiantReseau(100, 100, 0);
    Nommer(ANomFichier);
  }
  ~Base() { Fermer(); }

  void Fermer() {
    NetBase->FermerBase();
    NetBase->FermerFichiers();
  }
  TParametresEssai* P() const { return BaseXi->Parametres(); }
  int32_t EnAttente() const { return NetBase->NotifiantReseau()->NombreEnAttente(); }
};

const TModeOuvertureFichierDynArray Exclusif{GOF_LectureEcritureExclusive};

// Creates the base's files (the base stays open).
void CreerSurDisque(Base& ABase, const std::string& ANom) {
  IPtr<IErreur> erreur;
  try {
    ABase.NetBase->CreerBaseAvecFichiers(ANom, Exclusif, nullptr, nullptr, 0, 0, nullptr, erreur);
  } catch (const std::exception& e) {
    FAIL() << "création : " << TexteException(e);
  }
  ASSERT_EQ(erreur, nullptr) << TexteErreur(erreur);
  ASSERT_TRUE(ABase.NetBase->GetEstChargee());
}

void Ouvrir(Base& ABase, const std::string& ANom, IGestionResultatVerrouillageFichier* AGestionnaire = nullptr) {
  IPtr<IErreur> erreur;
  try {
    ABase.NetBase->LireBaseDepuisFichiers(ANom, Exclusif, nullptr, 0, 0, AGestionnaire, erreur);
  } catch (const std::exception& e) {
    FAIL() << "ouverture : " << TexteException(e);
  }
  ASSERT_EQ(erreur, nullptr) << TexteErreur(erreur);
  ASSERT_TRUE(ABase.NetBase->GetEstChargee());
}

// The whole content a client sees: every article of both tables and the parameter block.
std::vector<std::string> Contenu(const Base& ABase) {
  std::vector<std::string> lignes;
  for (uint32_t n : ABase.BaseXi->Matieres()->NumerosArticles()) {
    const TypeMatiereTest m = ABase.BaseXi->Matieres()->Get(n);
    lignes.push_back("M" + std::to_string(n) + ":" + std::to_string(m.Ident) + "," + m.Code.VersChaine() + "," +
                     std::to_string(m.Groupe) + "," + std::to_string(m.Ordre));
  }
  for (uint32_t n : ABase.BaseXi->Salles()->NumerosArticles()) {
    const TypeSalleTest s = ABase.BaseXi->Salles()->Get(n);
    lignes.push_back("S" + std::to_string(n) + ":" + std::to_string(s.Ident) + "," + std::to_string(s.Capacite) + "," +
                     std::to_string(s.Etage));
  }
  lignes.push_back("P:" + std::to_string(ABase.P()->Duree()) + "," + ABase.P()->Libelle());
  return lignes;
}

// The blocks of a database file, in order: "PARAM", "DATA:<datum>", "CMD"; "?<offset>" where the bytes
// stop making sense, "!signature" for a file of another kind. Zeros only behind the last block are the
// room of a file open for writing: no block.
std::vector<std::string> Blocs(const std::string& ANomFichier) {
  const std::string o = LireFichier(ANomFichier);
  if (o.size() < 280 || o[0] != 'F' || o[1] != 'X') return {"!signature"};
  std::vector<std::string> blocs;
  size_t p = 280;
  auto entier = [&](int32_t& AValeur) {
    if (p + 4 > o.size()) return false;
    AValeur = LirePetitBoutiste<int32_t>(o.data() + p);
    p += 4;
    return true;
  };
  auto chaine = [&](std::string& ATexte) {
    int32_t n = 0;
    if (!entier(n) || n < 0 || p + static_cast<size_t>(n) > o.size()) return false;
    ATexte = o.substr(p, static_cast<size_t>(n));
    p += static_cast<size_t>(n);
    return true;
  };
  auto contenu = [&]() {
    int32_t n = 0;
    if (!entier(n) || n < 0 || p + static_cast<size_t>(n) > o.size()) return false;
    p += static_cast<size_t>(n);
    return true;
  };
  while (p < o.size() && o.find_first_not_of('\0', p) != std::string::npos) {
    const size_t debut = p;
    std::string tag, nom, classe;
    bool bon = chaine(tag);
    if (bon && tag == "DATA") bon = chaine(nom) && chaine(classe);
    bon = bon && (tag == "PARAM" || tag == "DATA" || tag == "CMD") && contenu();
    if (!bon) {
      blocs.push_back("?" + std::to_string(debut));
      break;
    }
    blocs.push_back(tag == "DATA" ? tag + ":" + nom : tag);
  }
  return blocs;
}

int32_t NombreCommandes(const std::string& ANomFichier) {
  int32_t n = 0;
  for (const std::string& bloc : Blocs(ANomFichier)) n += bloc == "CMD";
  return n;
}

const std::vector<std::string> BlocsSansJournal{"PARAM", "DATA:PARAMBASE", "DATA:MATIERES", "DATA:SALLES"};

// In the child: 0 when the base could not be taken (the control file found in use, or a locking
// refusal), 1 when it opened, 2 when the open failed otherwise (the reason goes to stderr).
int EssayerDePrendre(const std::string& ANom, TypeModeOuvertureFichier AMode) {
  Base autre(ANom);
  IPtr<IGestionResultatVerrouillageFichier> serveur(Creer<TGestionnaireResultatVerrouillageFichierServeur>());
  IPtr<IErreur> erreur;
  try {
    autre.NetBase->LireBaseDepuisFichiers(ANom, {AMode}, nullptr, 0, 0, serveur.get(), erreur);
  } catch (const EExceptionVerrouillageFichier&) {
    return 0;
  } catch (const EExceptionNet& e) {
    // The analysis of the control file finds it held before any lock is tried.
    if (TexteException(e) == "Le fichier est utilisé par un autre processus") return 0;
    std::fprintf(stderr, "autre processus : %s\n", TexteException(e).c_str());
    return 2;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "autre processus : %s : %s\n", typeid(e).name(), TexteException(e).c_str());
    return 2;
  }
  if (erreur) std::fprintf(stderr, "autre processus : %s\n", TexteErreur(erreur).c_str());
  return erreur == nullptr && autre.NetBase->GetEstChargee() ? 1 : 2;
}

class ScenarioBase : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(FDossier.Valide()); }
  std::string Nom(const std::string& ANom = "lycee.nvb") const { return FDossier / ANom; }

  ApplicationEnregistree FApplication;
  DossierTemporaire FDossier;
};

// --- nested transactions, journal, notifications, replay ---------------------------------------------

TEST_F(ScenarioBase, TransactionsJournalNotificationsPuisRejeuALaReouverture) {
  std::vector<std::string> attendu;
  {
    Base base(Nom());
    ASSERT_NO_FATAL_FAILURE(CreerSurDisque(base, Nom()));
    EXPECT_EQ(Blocs(Nom()), BlocsSansJournal);

    // A first treatment: two articles created outside any transaction, each committed at once, both
    // journalled at the end of the treatment.
    ASSERT_TRUE(base.NetBase->CommencerTraitementServeur());
    TypeMatiereTest math = Matiere(0, "MATH", 1);
    TypeSalleTest salle = Salle(0, 30, 1);
    const uint32_t nMath = base.NetMatieres()->NetCreerArticle(&math);
    const uint32_t nSalle = base.NetSalles()->NetCreerArticle(&salle);
    EXPECT_EQ(base.EnAttente(), 2);
    EXPECT_EQ(NombreCommandes(Nom()), 0);
    base.NetBase->TerminerTraitementServeur();
    EXPECT_EQ(base.EnAttente(), 0);
    EXPECT_EQ(NombreCommandes(Nom()), 2);
    const std::vector<std::string> avant = Contenu(base);

    // Nested levels: the inner rollback restores articles and block; an inner commit writes and
    // announces nothing; the outer commit queues every command of both levels, which the end of the
    // treatment journals before it sends them.
    ASSERT_TRUE(base.NetBase->CommencerTraitementServeur());
    IPtr<ITransactionBase> t1 = base.NetBase->CreerTransaction(false);
    math.Groupe = 2;
    base.NetMatieres()->NetModifierArticle(nMath, &math);
    base.P()->SetDuree(70);
    {
      IPtr<ITransactionBase> t2 = t1->CreerSousTransaction();
      TypeMatiereTest phys = Matiere(0, "PHYS");
      base.NetMatieres()->NetCreerArticle(&phys);
      TypeSalleTest agrandie = Salle(salle.Ident, 40, 1);
      base.NetSalles()->NetModifierArticle(nSalle, &agrandie);
      base.P()->SetLibelle("Soir");
      t2->Rollback();
    }
    EXPECT_EQ(base.BaseXi->Matieres()->NombreArticles(), 1u);
    EXPECT_EQ(base.BaseXi->Salles()->Get(nSalle).Capacite, 30);
    EXPECT_EQ(base.P()->Libelle(), "Matin");
    EXPECT_EQ(base.P()->Duree(), 70);
    EXPECT_EQ(base.BaseXi->Matieres()->Get(nMath).Groupe, 2);
    {
      IPtr<ITransactionBase> t2 = t1->CreerSousTransaction();
      TypeSalleTest petite = Salle(0, 12, 2);
      base.NetSalles()->NetCreerArticle(&petite);
      base.P()->SetLibelle("Midi");
      t2->Commit();
    }
    EXPECT_EQ(NombreCommandes(Nom()), 2);
    EXPECT_EQ(base.EnAttente(), 0);
    t1->Commit();
    EXPECT_EQ(NombreCommandes(Nom()), 2);
    EXPECT_EQ(base.EnAttente(), 4);
    base.NetBase->TerminerTraitementServeur();
    EXPECT_EQ(NombreCommandes(Nom()), 6);
    EXPECT_EQ(base.EnAttente(), 0);
    EXPECT_FALSE(base.NetBase->FichierControle()->NecessiteFlush());

    // A whole treatment rolled back: nothing changes, nothing is written or announced.
    attendu = Contenu(base);
    EXPECT_NE(attendu, avant);
    ASSERT_TRUE(base.NetBase->CommencerTraitementServeur());
    IPtr<ITransactionBase> t3 = base.NetBase->CreerTransaction(false);
    base.NetMatieres()->NetDetruireArticle(nMath);
    base.P()->SetDuree(90);
    base.P()->SetLibelle("Nuit");
    t3->Rollback();
    base.NetBase->TerminerTraitementServeur();
    EXPECT_EQ(Contenu(base), attendu);
    EXPECT_EQ(NombreCommandes(Nom()), 6);
    EXPECT_EQ(base.EnAttente(), 0);
  }
  // The process's base is gone; another opens the files and replays the journal.
  Base relue(Nom());
  ASSERT_NO_FATAL_FAILURE(Ouvrir(relue, Nom()));
  EXPECT_EQ(Contenu(relue), attendu);
  EXPECT_EQ(NombreCommandes(Nom()), 6);
}

// --- the checked changes of a client-server table ------------------------------------------------------

// A service changes a table through its checked changes (CreerCS, ModifierCS, DetruireCS): on a table
// kept by a network base they are journalled and announced as the net layer's own, inside a transaction
// at its commit, and replayed at the reopening; a rolled-back one leaves nothing.
TEST_F(ScenarioBase, ChangementsVerifiesJournalisesAnnoncesEtRejoues) {
  std::vector<std::string> attendu;
  {
    Base base(Nom());
    ASSERT_NO_FATAL_FAILURE(CreerSurDisque(base, Nom()));
    TXiMatieresReseau* matieres = base.BaseXi->Matieres();

    ASSERT_TRUE(base.NetBase->CommencerTraitementServeur());
    IPtr<ITransactionBase> t = base.NetBase->CreerTransaction(false);
    const uint32_t nMath = matieres->CreerCS(Matiere(0, "MATH", 1));
    const uint32_t nPhys = matieres->CreerCS(Matiere(0, "PHYS", 2));
    EXPECT_EQ(matieres->Get(nMath).Ident, 1u);
    EXPECT_EQ(matieres->Get(nPhys).Ident, 2u);
    TypeMatiereTest math = matieres->Get(nMath);
    math.Ordre = 7;
    matieres->ModifierCS(nMath, math);
    matieres->DetruireCS(nPhys);
    EXPECT_EQ(base.EnAttente(), 0);
    EXPECT_EQ(NombreCommandes(Nom()), 0);
    t->Commit();
    EXPECT_EQ(base.EnAttente(), 4);
    base.NetBase->TerminerTraitementServeur();
    EXPECT_EQ(NombreCommandes(Nom()), 4);

    // The deletion of a missing article is refused before anything is written.
    ASSERT_TRUE(base.NetBase->CommencerTraitementServeur());
    EXPECT_THROW(matieres->DetruireCS(nPhys), EExceptionArticleInexistant);
    IPtr<ITransactionBase> annulee = base.NetBase->CreerTransaction(false);
    matieres->CreerCS(Matiere(0, "CHIM"));
    annulee->Rollback();
    base.NetBase->TerminerTraitementServeur();
    EXPECT_EQ(NombreCommandes(Nom()), 4);
    attendu = Contenu(base);
    EXPECT_EQ(attendu.front(), "M" + std::to_string(nMath) + ":1,MATH,1,7");
  }
  Base relue(Nom());
  ASSERT_NO_FATAL_FAILURE(Ouvrir(relue, Nom()));
  EXPECT_EQ(Contenu(relue), attendu);
}

// --- the commits of a treatment: one append at its end --------------------------------------------------

// The base's control file gives way to a stream that counts the writes it is given (the bytes of the disk
// file in it); the stream stays the file's.
TFluxEssai* FichierCompteur(Base& ABase, const std::string& ANom) {
  TNetFichier* fichier = ABase.NetBase->FichierControle();
  TFichierReseau* disque = fichier->GetFichier();
  auto* flux = Creer<TFluxEssai>(LireFichier(ANom));
  fichier->SetFichier(Creer<TFichierReseau>(flux, true, disque->FormatterClass()));
  Liberer(disque);
  return flux;
}

// The commits of a treatment wait for its end, where they reach the journal in one append, in their
// order, before they leave; whoever takes the file during the treatment finds them in it, and they are
// not appended twice.
TEST_F(ScenarioBase, LesCommitsDUnTraitementVontAuJournalEnUnAjout) {
  Base base(Nom());
  ASSERT_NO_FATAL_FAILURE(CreerSurDisque(base, Nom()));
  TFluxEssai* flux = FichierCompteur(base, Nom());
  const auto commandes = [&] { return NombreCommandes(FDossier.Ecrire("copie.nvb", Octets(*flux))); };
  const auto creer = [&](const char* ACode) {
    TypeMatiereTest m = Matiere(0, ACode);
    base.NetMatieres()->NetCreerArticle(&m);
  };

  int32_t ecritures = flux->Ecritures;
  ASSERT_TRUE(base.NetBase->CommencerTraitementServeur());
  creer("MATH");
  {
    IPtr<ITransactionBase> t = base.NetBase->CreerTransaction(false);
    creer("PHYS");
    base.P()->SetDuree(75);
    t->Commit();
  }
  creer("CHIM");
  EXPECT_EQ(flux->Ecritures, ecritures);
  EXPECT_EQ(commandes(), 0);
  EXPECT_EQ(base.EnAttente(), 4);
  base.NetBase->TerminerTraitementServeur();
  EXPECT_EQ(flux->Ecritures, ecritures + 1);
  EXPECT_EQ(commandes(), 4);
  EXPECT_EQ(base.EnAttente(), 0);

  // Taken in the middle of a treatment, the file holds what was committed until then.
  ecritures = flux->Ecritures;
  ASSERT_TRUE(base.NetBase->CommencerTraitementServeur());
  creer("HIST");
  base.NetBase->FichierControle()->GetFichier();
  EXPECT_EQ(flux->Ecritures, ecritures + 1);
  EXPECT_EQ(commandes(), 5);
  creer("GEOG");
  base.NetBase->TerminerTraitementServeur();
  EXPECT_EQ(flux->Ecritures, ecritures + 2);
  EXPECT_EQ(commandes(), 6);

  // The file read back holds every commit once, in its order.
  const std::string relu = FDossier.Ecrire("relu.nvb", Octets(*flux));
  const std::vector<std::string> attendu = Contenu(base);
  base.Fermer();
  Base relue(relu);
  ASSERT_NO_FATAL_FAILURE(Ouvrir(relue, relu));
  EXPECT_EQ(Contenu(relue), attendu);
  EXPECT_EQ(relue.BaseXi->Matieres()->NombreArticles(), 5u);
}

// Commands that leave during a treatment (the notifier's queue reached its threshold) were appended to
// the journal first: a client is never told of a change that a killed server would not have.
TEST_F(ScenarioBase, UneCommandeAnnonceeEnCoursDeTraitementEstDejaAuJournal) {
  Base base(Nom());
  ASSERT_NO_FATAL_FAILURE(CreerSurDisque(base, Nom()));
  base.NetBase->CreerNotifiantReseau(2, 1, 0);
  ASSERT_TRUE(base.NetBase->CommencerTraitementServeur());
  TypeMatiereTest math = Matiere(0, "MATH");
  base.NetMatieres()->NetCreerArticle(&math);
  EXPECT_EQ(base.EnAttente(), 1);
  EXPECT_EQ(NombreCommandes(Nom()), 0);
  TypeMatiereTest phys = Matiere(0, "PHYS");
  base.NetMatieres()->NetCreerArticle(&phys);
  EXPECT_EQ(base.EnAttente(), 1) << "the oldest command left";
  EXPECT_EQ(NombreCommandes(Nom()), 2);
  base.NetBase->TerminerTraitementServeur();
  EXPECT_EQ(base.EnAttente(), 0);
  EXPECT_EQ(NombreCommandes(Nom()), 2);
}

// A journal that refuses the treatment's append (a full disk: the file may not grow) at its end stops
// the server: the anomaly is journalled, the file checked and tried once more, nothing is announced, and
// the base is closed with its file as it was before the treatment.
TEST_F(ScenarioBase, UnJournalQuiRefuseLAjoutDuTraitementArreteLeServeur) {
  const int64_t tailleAvant = [&] {
    Base base(Nom());
    CreerSurDisque(base, Nom());
    return static_cast<int64_t>(std::filesystem::file_size(Nom()));
  }();
  ASSERT_FALSE(HasFatalFailure());
  const int etape = DansUnAutreProcessus([&] {
    TJournauxEspionEnregistre journaux;
    IPtr<TCommuniquantBouclage> bouclage(Creer<TCommuniquantBouclage>());
    TGestionnaireInterlocuteurs::SetInterlocuteurClientsLogues(
        Creer<TInterlocuteurClientsLogues>(IPtr<ICommuniquantReseau>(bouclage.get())));
    Base base(Nom());
    Ouvrir(base, Nom());
    if (::testing::Test::HasFatalFailure()) return 1;
    ::signal(SIGXFSZ, SIG_IGN);
    rlimit limite{};
    ::getrlimit(RLIMIT_FSIZE, &limite);
    limite.rlim_cur = static_cast<rlim_t>(tailleAvant);
    if (::setrlimit(RLIMIT_FSIZE, &limite) != 0) return 2;
    if (!base.NetBase->CommencerTraitementServeur()) return 3;
    TypeMatiereTest math = Matiere(0, "MATH");
    base.NetMatieres()->NetCreerArticle(&math);
    try {
      base.NetBase->TerminerTraitementServeur();
      return 4;
    } catch (const EExceptionArretServeurNecessaire&) {
    }
    if (!bouclage->Echanges.empty() || base.EnAttente() != 0) return 5;
    if (base.NetBase->TraitementEnCours() || base.NetBase->GetEstChargee()) return 6;
    if (journaux->Textes({&TEvenementEspion::Description}) !=
        std::vector<std::string>{MsgErreurEcritureArticleCS, MsgErreurEcritureFichierFermetureBase})
      return 7;
    if (static_cast<int64_t>(std::filesystem::file_size(Nom())) != tailleAvant) return 8;
    TGestionnaireInterlocuteurs::SetInterlocuteurClientsLogues(nullptr);
    return 0;
  });
  ASSERT_EQ(etape, 0);
  EXPECT_EQ(Blocs(Nom()), BlocsSansJournal);
  Base relue(Nom());
  ASSERT_NO_FATAL_FAILURE(Ouvrir(relue, Nom()));
  EXPECT_EQ(relue.BaseXi->Matieres()->NombreArticles(), 0u);
}

// --- full save, save as, copies ------------------------------------------------------------------------

class ScenarioBaseEnregistree : public ScenarioBase {
 protected:
  // A base on disk with two committed treatments in its journal, open in FBase.
  void SetUp() override {
    ScenarioBase::SetUp();
    FBase = std::make_unique<Base>(Nom());
    ASSERT_NO_FATAL_FAILURE(CreerSurDisque(*FBase, Nom()));
    ASSERT_NO_FATAL_FAILURE(Traitement("MATH", 70));
    ASSERT_NO_FATAL_FAILURE(Traitement("PHYS", 80));
    ASSERT_EQ(NombreCommandes(Nom()), 4);
    FAttendu = Contenu(*FBase);
  }
  void TearDown() override { FBase.reset(); }

  // One treatment: a subject created and the duration changed, committed together.
  void Traitement(const char* ACode, int32_t ADuree) {
    ASSERT_TRUE(FBase->NetBase->CommencerTraitementServeur());
    IPtr<ITransactionBase> t = FBase->NetBase->CreerTransaction(false);
    TypeMatiereTest m = Matiere(0, ACode);
    FBase->NetMatieres()->NetCreerArticle(&m);
    FBase->P()->SetDuree(ADuree);
    t->Commit();
    FBase->NetBase->TerminerTraitementServeur();
  }
  // Opens the file in a base of its own and answers what it holds.
  std::vector<std::string> Relire(const std::string& ANom) {
    Base relue(ANom);
    Ouvrir(relue, ANom);
    return Contenu(relue);
  }

  std::unique_ptr<Base> FBase;
  std::vector<std::string> FAttendu;
};

TEST_F(ScenarioBaseEnregistree, EnregistrementCompletSansJournal) {
  const std::string identifiant = FBase->NetBase->GetIdentifiantBase();
  IPtr<IErreur> erreur;
  FBase->NetBase->EnregistrerBase(erreur);
  ASSERT_EQ(erreur, nullptr) << TexteErreur(erreur);
  EXPECT_EQ(Blocs(Nom()), BlocsSansJournal);
  EXPECT_NE(FBase->NetBase->GetIdentifiantBase(), identifiant);
  EXPECT_FALSE(FBase->NetBase->GetEstModifiee());
  // The base stays open and locked on the new file: the journal goes on after the saved data.
  ASSERT_NO_FATAL_FAILURE(Traitement("CHIM", 90));
  EXPECT_EQ(NombreCommandes(Nom()), 2);
  FAttendu = Contenu(*FBase);
  EXPECT_EQ(DansUnAutreProcessus([&] { return EssayerDePrendre(Nom(), GOF_LectureSeule); }), 0);
  FBase->Fermer();
  EXPECT_EQ(Relire(Nom()), FAttendu);
}

TEST_F(ScenarioBaseEnregistree, EnregistrerSousPuisLeJournalVaAuNouveauFichier) {
  TInfosFichierEnregistrerSous infos;
  infos.FNomFichierControle = Nom("autre.nvb");
  IPtr<IErreur> erreur;
  FBase->NetBase->EnregistrerSous(Exclusif, nullptr, 0, 0, TNetBase::ExtensionsIgnorees(), true, false, &infos, nullptr,
                                  erreur);
  ASSERT_EQ(erreur, nullptr) << TexteErreur(erreur);
  EXPECT_EQ(FBase->NetBase->GetNomBase(), Nom("autre.nvb"));
  EXPECT_EQ(Blocs(Nom("autre.nvb")), BlocsSansJournal);
  // The old files are untouched and free; the new ones are held.
  EXPECT_EQ(NombreCommandes(Nom()), 4);
  EXPECT_EQ(DansUnAutreProcessus([&] { return EssayerDePrendre(Nom("autre.nvb"), GOF_LectureSeule); }), 0);
  EXPECT_EQ(DansUnAutreProcessus([&] { return EssayerDePrendre(Nom(), GOF_LectureEcritureExclusive); }), 1);

  ASSERT_NO_FATAL_FAILURE(Traitement("CHIM", 90));
  EXPECT_EQ(NombreCommandes(Nom("autre.nvb")), 2);
  EXPECT_EQ(NombreCommandes(Nom()), 4);
  const std::vector<std::string> nouveau = Contenu(*FBase);
  FBase->Fermer();
  EXPECT_EQ(Relire(Nom()), FAttendu);
  EXPECT_EQ(Relire(Nom("autre.nvb")), nouveau);
}

TEST_F(ScenarioBaseEnregistree, CopiesEcriteEtBrute) {
  IPtr<IErreur> erreur;
  FBase->NetBase->EnregistrerUneCopieSous(Nom("copie.nvb"), false, erreur);
  ASSERT_EQ(erreur, nullptr) << TexteErreur(erreur);
  // A written copy holds the data without journal; a file copy holds the bytes, journal included.
  FBase->NetBase->CopierBase(Nom("brute.nvb"), erreur);
  ASSERT_EQ(erreur, nullptr) << TexteErreur(erreur);
  EXPECT_EQ(Blocs(Nom("copie.nvb")), BlocsSansJournal);
  EXPECT_EQ(NombreCommandes(Nom("brute.nvb")), 4);
  // The base itself is unchanged and still its files' only user.
  EXPECT_EQ(FBase->NetBase->GetNomBase(), Nom());
  EXPECT_EQ(NombreCommandes(Nom()), 4);
  FBase->NetBase->EnregistrerUneCopieSous(Nom(), false, erreur);
  EXPECT_NE(erreur, nullptr);
  EXPECT_EQ(NombreCommandes(Nom()), 4);
  EXPECT_EQ(Relire(Nom("copie.nvb")), FAttendu);
  EXPECT_EQ(Relire(Nom("brute.nvb")), FAttendu);
}

// --- a second process -----------------------------------------------------------------------------------

TEST_F(ScenarioBaseEnregistree, UnSecondProcessusNePeutPasPrendreLaBase) {
  for (TypeModeOuvertureFichier mode : {GOF_LectureEcritureExclusive, GOF_LectureEcriture, GOF_LectureSeule}) {
    SCOPED_TRACE(static_cast<int>(mode));
    EXPECT_EQ(DansUnAutreProcessus([&] { return EssayerDePrendre(Nom(), mode); }), 0);
  }
  // The refusals changed nothing; once the base is closed the other process takes it.
  EXPECT_EQ(NombreCommandes(Nom()), 4);
  FBase->Fermer();
  EXPECT_EQ(DansUnAutreProcessus([&] { return EssayerDePrendre(Nom(), GOF_LectureEcritureExclusive); }), 1);
}

// --- the file itself: full write, two appends, one flush -------------------------------------------------

TEST_F(ScenarioBase, FichierEcritCompletDeuxAjoutsUnFlushEtRelu) {
  std::vector<std::string> attendu;
  {
    Base base(Nom());
    ASSERT_NO_FATAL_FAILURE(CreerSurDisque(base, Nom()));
    TypeMatiereTest math = Matiere(0, "MATH", 1);
    base.NetMatieres()->NetCreerArticle(&math);
    TNetFichier* fichier = base.NetBase->FichierControle();
    fichier->Flush();
    IPtr<IErreur> erreur;
    fichier->Ecrire(nullptr, nullptr, true, erreur);
    ASSERT_EQ(erreur, nullptr) << TexteErreur(erreur);
    EXPECT_EQ(Blocs(Nom()), BlocsSansJournal);
    EXPECT_FALSE(fichier->NecessiteFlush());

    // Two appends (one command each, outside transactions), then one flush.
    TypeSalleTest salle = Salle(0, 25, 3);
    base.NetSalles()->NetCreerArticle(&salle);
    base.P()->SetLibelle("Soir");
    EXPECT_TRUE(fichier->NecessiteFlush());
    std::vector<std::string> blocs = BlocsSansJournal;
    blocs.insert(blocs.end(), {"CMD", "CMD"});
    EXPECT_EQ(Blocs(Nom()), blocs);
    fichier->Flush();
    EXPECT_FALSE(fichier->NecessiteFlush());
    attendu = Contenu(base);
  }
  Base relue(Nom());
  ASSERT_NO_FATAL_FAILURE(Ouvrir(relue, Nom()));
  EXPECT_EQ(Contenu(relue), attendu);
}

// --- the recovery offer -----------------------------------------------------------------------------------

// An operator who always accepts the recovery.
class TDialoguesOui : public TDialoguesOperateurSansFenetre {
  NV_CLASSE(TDialoguesOui, TDialoguesOperateurSansFenetre)
 public:
  bool ProposerRecuperation(const std::string&, TDateTime, const std::string&, TDateTime) override { return true; }
};

inline constexpr const char* OffreSansFenetre =
    "Base|Il existe un fichier de récupération plus récent : réponse Non (sans fenêtre)";

class RecuperationBase : public ScenarioBase {
 protected:
  void SetUp() override {
    ScenarioBase::SetUp();
    TSingletonDictionnaireExtensions::AjouterExtension(ITachesAutoZYV::IID,
                                                       static_cast<ITachesAutoZYV*>(FTaches.get()));
    {
      Base base(NomZyv());
      ASSERT_NO_FATAL_FAILURE(CreerSurDisque(base, NomZyv()));
      TypeMatiereTest m = Matiere(0, "MATH");
      base.NetMatieres()->NetCreerArticle(&m);
    }
    std::filesystem::copy_file(NomZyv(), NomRecuperation());
  }
  void TearDown() override {
    DefinirDialoguesOperateur(nullptr);
    TSingletonDictionnaireExtensions::SupprimerExtension(ITachesAutoZYV::IID);
  }
  std::string NomZyv() const { return Nom("lycee.zyv"); }
  std::string NomRecuperation() const { return Nom("lycee.~zyv"); }
  // The recovery copy dated ASecondes after the base.
  void DaterRecuperation(int ASecondes) {
    const auto date = std::filesystem::last_write_time(NomZyv());
    std::filesystem::last_write_time(NomRecuperation(), date + std::chrono::seconds(ASecondes));
  }
  size_t Offres() const {
    size_t n = 0;
    for (const TEvenementEspion& e : FJournaux->Evenements)
      n += (e.Categorie + "|" + e.Description + "|" + e.Detail).rfind(OffreSansFenetre, 0) == 0;
    return n;
  }

  TJournauxEspionEnregistre FJournaux;
  IPtr<TTachesAutoEssai> FTaches{Creer<TTachesAutoEssai>()};
  IPtr<IGestionResultatVerrouillageFichier> FServeur{Creer<TGestionnaireResultatVerrouillageFichierServeur>()};
};

TEST_F(RecuperationBase, UneCopiePlusRecenteEstProposeeEtLaReponseSansFenetreJournalisee) {
  struct Cas {
    int Decalage;
    size_t Offres;
  };
  for (const Cas& cas : {Cas{60, 1}, Cas{0, 0}, Cas{-60, 0}}) {
    SCOPED_TRACE(cas.Decalage);
    FJournaux->Evenements.clear();
    DaterRecuperation(cas.Decalage);
    Base base(NomZyv());
    ASSERT_NO_FATAL_FAILURE(Ouvrir(base, NomZyv(), FServeur.get()));
    EXPECT_EQ(Offres(), cas.Offres);
    EXPECT_EQ(base.BaseXi->Matieres()->NombreArticles(), 1u);
  }
}

TEST_F(RecuperationBase, AccepterLaRecuperationAbandonneLOuvertureEtNommeLaCopie) {
  DaterRecuperation(60);
  DefinirDialoguesOperateur(Creer<TDialoguesOui>());
  {
    Base base(NomZyv());
    IPtr<IErreur> erreur;
    try {
      base.NetBase->LireBaseDepuisFichiers(NomZyv(), Exclusif, nullptr, 0, 0, FServeur.get(), erreur);
      ADD_FAILURE() << "la base s'est ouverte";
    } catch (const EExceptionAbandonPourRecuperationBackup& e) {
      EXPECT_EQ(e.NomFichierBackup(), NomRecuperation());
    }
    EXPECT_FALSE(base.NetBase->GetEstChargee());
    // The abandoned open left the files free (the other process answers no to the offer).
    DefinirDialoguesOperateur(nullptr);
    EXPECT_EQ(DansUnAutreProcessus([&] { return EssayerDePrendre(NomZyv(), GOF_LectureEcritureExclusive); }), 1);
  }
  // The caller opens the recovery copy instead.
  Base recuperee(NomRecuperation());
  ASSERT_NO_FATAL_FAILURE(Ouvrir(recuperee, NomRecuperation()));
  EXPECT_EQ(recuperee.BaseXi->Matieres()->NombreArticles(), 1u);
}

}  // namespace
}  // namespace nv::test_base_reseau_scenario
