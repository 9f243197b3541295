// The server program's network side serves its published base, over real TCP on 127.0.0.1 with the
// program's base in a temporary folder and a users base in memory: each request is one treatment of
// the base (a second begin inside it answers false, a journalled change is flushed before the answer,
// off the event loop, the answer waiting for the disk);
// a base closed and opened again while a client is connected is followed, the closed one never
// reached again; a flush that fails closes the base, journals it and stops the server, and the stop then
// leaves the file as it was (its journalled change read back); a change the disk refuses stops the
// server and tells the program to end in failure, with the reason in its journal; an empty base created
// in place of the program's base is the one then served, treated and saved at the stop, the freed one
// never reached; the host record names the base served.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <unistd.h>

#include <sys/stat.h>
#include <QTimer>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstring>
#include <thread>

#include <filesystem>
#include <functional>

#include "app/application_norvane.h"
#include "app/programme_serveur.h"
#include "core/exceptions_serialisables.h"
#include "core/support/application_essai.h"
#include "core/support/dossier_temporaire.h"
#include "core/support/journaux_espion.h"
#include "core/traceur.h"
#include "kernel/identifiants_cryptes.h"
#include "kernel/liste_net_bases.h"
#include "kernel/net_donnees.h"
#include "kernel/net_fichier.h"
#include "model/shared/table_drv_alternance.h"
#include "model/shared/table_drv_calendrier.h"
#include "model/shared/table_drv_civilite.h"
#include "model/timetable/base_xi_zyv.h"
#include "net/services/droits_services.h"
#include "net/services/support/services_essai.h"
#include "net/transport/support/sockets_essai.h"
#include "serveur/base_programme.h"
#include "serveur/client_serveur.h"
#include "serveur/infos_fichiers_serveur.h"
#include "serveur/ordres_base.h"
#include "serveur/reseau_programme.h"
#include "serveur/services_integres.h"
#include "serveur/support/serveur_essai.h"
#include "users/support/bases_utilisateurs_essai.h"
#include "users/tables_utilisateurs.h"

namespace nv::test {
namespace NV_FICHIER {

bool UnFichierAttendSonFlush(TNetBase* ABase) {
  for (int32_t i = 0; i < ABase->GetNbNetFichiers(); ++i)
    if (ABase->NetFichierDeRang(i)->NecessiteFlush()) return true;
  return false;
}

// A change journalled into the base's file at once.
void CreerCivilite(TNetBase* ABase, const std::string& ANom) {
  auto* baseXi = static_cast<TBaseXiDrv*>(ABase->BaseXi());
  TypeCivilite civilite;
  baseXi->FCivilite->InitialiserArticle(civilite);
  civilite.Nom = ANom;
  ABase->NetXiParNomDonnee("CIVILITE")->NetCreerArticle(&civilite);
}

class BaseServie : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { AssurerApplicationQt("serveur_composant_tests"); }
  void SetUp() override {
    ASSERT_TRUE(FDossier.Valide());
    DeclarerClassesServicesEssai();
    Gestion = GestionnaireUtilisateursEssai(modeSrv);
    EnregistrerGestionnaireUtilisateurs(Gestion.get());
    TBaseXiUtilisateurs& b = *Gestion->GetBaseXiUTI();
    TypeUtilisateur u{};
    u.Ident = 1;
    u.GenreUtilisateur = GU_SuperUtilisateur;
    u.NomUtilisateur = "SPR";
    ChaineVersLoginCrypte(u.LoginUtilisateur, "SPR");
    ChaineVersMotDePasseCrypte(u.MotDePasse, "maitre");
    b.FXiUtilisateur->SetNumeroSuperviseur(b.FXiUtilisateur->CreerArticle_Untyped(&u));

    // As the program does: the base first, then the network side, registered where the base's
    // publication finds it.
    Base = IPtr<TBaseServeurProgramme>(Creer<TBaseServeurProgramme>());
    ASSERT_TRUE(Base->Ouvrir(Dossier()));
    Reseau = IPtr<TReseauServeurProgramme>(Creer<TReseauServeurProgramme>());
    TSingletonDictionnaireExtensions::AjouterExtension(IReseauServeurProgramme::IID,
                                                       static_cast<IReseauServeurProgramme*>(Reseau.get()));
    Port = Reseau->Demarrer("0", "", false);
    Reseau->Serveur()->BlackListage().FLimiteBlackListageIP = 0xFFFFFFFF;
    Service = IPtr<TServiceEssai>(Creer<TServiceEssai>(ListeProxiesExecutable()));
    DeclarerDroitsService<IServiceEssaiDerive>("TServiceEssai", TypeDroitQuoi::DQ_SansDroit,
                                               {{"Decomposer", TypeDroitDe::DE_Modifier}});
  }
  void TearDown() override {
    TDroitsServices::Retirer(IServiceEssaiDerive::IID);
    ListeProxiesExecutable()->SetProxy(IServiceEssai::IID, nullptr);
    ListeProxiesExecutable()->SetProxy(IServiceEssaiDerive::IID, nullptr);
    ListeProxiesExecutable()->SetProxy(IServiceAlternanceEssai::IID, nullptr);
    Service = nullptr;
    Reseau->Arreter();
    TSingletonDictionnaireExtensions::SupprimerExtension(IReseauServeurProgramme::IID);
    Reseau = nullptr;
    try {
      Base->Fermer();
    } catch (const std::exception&) {
      // A base closed by a failed flush cannot be saved: only its release matters here.
    }
    Base = nullptr;
    EnregistrerGestionnaireUtilisateurs(nullptr);
    Gestion = nullptr;
  }
  std::string Dossier() const { return FDossier.Chemin() + "/"; }

  using TSession = TSessionClient;
  std::unique_ptr<TSession> Session() { return OuvrirSession(Port, "SPR", "maitre"); }
  // One request of the session, running APendant on the server while it is treated.
  std::string Requete(TSession& S, std::function<void()> APendant) {
    Service->PendantDecomposer = std::move(APendant);
    std::string premier;
    uint32_t longueur = 0;
    return ServiceDuProgramme<IServiceEssaiDerive>(S.Interlocuteur.get())->Decomposer("abc", premier, longueur);
  }
  // The empty base's file goes under the test's folder while this lives.
  struct TmpDuTest {
    explicit TmpDuTest(const std::string& ADossier) {
      const char* tmp = ::getenv("TMPDIR");
      FPrecedent = tmp ? tmp : "";
      ::setenv("TMPDIR", ADossier.c_str(), 1);
    }
    ~TmpDuTest() {
      if (FPrecedent.empty())
        ::unsetenv("TMPDIR");
      else
        ::setenv("TMPDIR", FPrecedent.c_str(), 1);
    }
    std::string FPrecedent;
  };
  // The order that creates an empty base at rank 0, run by the server's own code; the base then at
  // rank 0.
  static TNetBase* RemplacerParUneBaseVide() {
    UniqueObjet<TOrdreCreerBaseVide> ordre(Creer<TOrdreCreerBaseVide>(0, false));
    IPtr<IResultat> resultat;
    ordre->TraiterOrdre(resultat);
    return ListeNetBasesGlobale()->GetNetBase(0, nullptr);
  }
  // The file read back at rank 0 by the server's own instantiator, shown to AVoir, then freed.
  void Relire(const std::string& AFichier, const std::function<void(TNetBase*)>& AVoir) {
    IPtr<TInstanciateurBaseServeur> instanciateur(Creer<TInstanciateurBaseServeur>(Dossier()));
    TNetBase* relue = ListeNetBasesGlobale()->GetNetBase(0, instanciateur.get());
    ASSERT_NE(relue, nullptr);
    IPtr<IErreur> erreur;
    relue->LireBaseDepuisFichiers(AFichier, {GOF_LectureEcritureExclusive}, nullptr, 0, 0, nullptr, erreur);
    EXPECT_EQ(erreur, nullptr);
    if (!erreur) AVoir(relue);
    relue->FermerBase();
    relue->FermerFichiers();
    ListeNetBasesGlobale()->FreeNetBase(0);
  }
  // Turns the event loop until ACondition holds or 5 s have passed; whether it holds.
  static bool Tourner(const std::function<bool()>& ACondition) {
    for (int i = 0; i < 250 && !ACondition(); ++i) TournerBoucleQt(20);
    return ACondition();
  }

  ApplicationEnregistree FApplication{Version("ZYV", 16, 0, 3, 1)};
  DossierTemporaire FDossier;
  TChiffrementInstalle FChiffrement;
  IPtr<IGestionBaseUtilisateurs> Gestion;
  IPtr<TBaseServeurProgramme> Base;
  IPtr<TReseauServeurProgramme> Reseau;
  IPtr<TServiceEssai> Service;
  uint16_t Port = 0;
};

TEST_F(BaseServie, EachRequestIsOneTreatmentOfTheBaseFlushedBeforeTheAnswer) {
  TNetBase* base = Base->NetBase();
  ASSERT_EQ(Reseau->Serveur()->NetBase(), base) << "the base published before the start is served";
  auto s = Session();
  bool secondDebut = true;
  bool aFlusher = false;
  EXPECT_EQ(Requete(*s,
                    [&] {
                      secondDebut = base->CommencerTraitementServeur();
                      CreerCivilite(base, "Docteur");
                      aFlusher = UnFichierAttendSonFlush(base);
                    }),
            "bc");
  EXPECT_FALSE(secondDebut) << "the request is a treatment of the base";
  EXPECT_TRUE(aFlusher) << "the journalled change waits for its flush";
  EXPECT_FALSE(UnFichierAttendSonFlush(base)) << "flushed before the answer left";
  // The treatment is over: the next one may begin.
  ASSERT_TRUE(base->CommencerTraitementServeur());
  base->TerminerTraitementServeur();
}

// The journal goes to disk off the event loop: the change's answer leaves once the disk has the base's
// file, the loop turning meanwhile (its timer fires while the disk holds the journal; were the loop
// waiting on the disk, the timer could not release it).
TEST_F(BaseServie, AChangesAnswerLeavesOnceItsJournalIsOnDiskTheLoopTurningMeanwhile) {
  TNetBase* base = Base->NetBase();
  struct stat fichier {};
  ASSERT_EQ(::stat((Dossier() + NomFichierBaseServeur).c_str(), &fichier), 0);
  std::atomic<bool> retenir{true}, synchronise{false};
  std::atomic<int> synchronisationsDuFichier{0};
  Reseau->Serveur()->SynchroniserHorsBoucle(true, [&](int ADescripteur) {
    for (int i = 0; i < 2000 && retenir; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    struct stat etat {};
    if (::fstat(ADescripteur, &etat) == 0 && etat.st_ino == fichier.st_ino && etat.st_dev == fichier.st_dev)
      ++synchronisationsDuFichier;
    const int resultat = ::fdatasync(ADescripteur);
    synchronise = true;
    return resultat;
  });
  auto s = Session();
  bool tourne = false;
  QTimer::singleShot(50, [&] {
    tourne = !synchronise;
    retenir = false;
  });
  bool aFlusher = true;
  EXPECT_EQ(Requete(*s,
                    [&] {
                      CreerCivilite(base, "Docteur");
                      aFlusher = UnFichierAttendSonFlush(base);
                    }),
            "bc");
  EXPECT_TRUE(aFlusher);
  EXPECT_TRUE(synchronise) << "the answer waited for the disk";
  EXPECT_TRUE(tourne) << "the loop turned while the disk held the journal";
  EXPECT_EQ(synchronisationsDuFichier, 1) << "the base's own file, once";
  EXPECT_FALSE(UnFichierAttendSonFlush(base));
  // A request that writes nothing hands nothing over.
  synchronise = false;
  EXPECT_EQ(Requete(*s, nullptr), "bc");
  EXPECT_FALSE(synchronise);
}

TEST_F(BaseServie, ABaseClosedAndOpenedAgainWhileAClientIsConnectedIsFollowed) {
  auto s = Session();
  // Closed during a request: the request ends without reaching the closed (and freed) base.
  EXPECT_EQ(Requete(*s, [&] { Base->Fermer(); }), "bc");
  EXPECT_EQ(Reseau->Serveur()->NetBase(), nullptr);
  EXPECT_FALSE(ListeNetBasesGlobale()->NetBaseAssignee(0));
  // Without a base the requests still run.
  EXPECT_EQ(Requete(*s, nullptr), "bc");

  ASSERT_FALSE(Base->Ouvrir(Dossier()));
  TNetBase* rouverte = Base->NetBase();
  EXPECT_EQ(Reseau->Serveur()->NetBase(), rouverte);
  bool secondDebut = true;
  EXPECT_EQ(Requete(*s, [&] { secondDebut = rouverte->CommencerTraitementServeur(); }), "bc");
  EXPECT_FALSE(secondDebut) << "the reopened base is the one treated";
  ASSERT_TRUE(rouverte->CommencerTraitementServeur());
  rouverte->TerminerTraitementServeur();
}

// The disk refusing the flush (the base file's descriptor turned into a pipe's, on which no data can be
// synchronised, once the change is appended): the base is closed and withdrawn, both failures journalled,
// the server stopped.
TEST_F(BaseServie, AFailedFlushClosesTheBaseJournalsAndStopsTheServer) {
  TJournauxEspionEnregistre journaux;
  TNetBase* base = Base->NetBase();
  int tube[2];
  ASSERT_EQ(::pipe(tube), 0);
  auto s = Session();
  try {
    Requete(*s, [&] {
      CreerCivilite(base, "Docteur");
      // Whoever takes the file finds the treatment's change appended to it.
      // varies: the control file's stream is a memory or a file stream
      auto* disque = dynamic_cast<TFileStream*>(base->FichierControle()->GetFichier()->Stream());
      ASSERT_NE(disque, nullptr);
      ASSERT_GE(::dup2(tube[0], disque->Handle()), 0);
    });
  } catch (const std::exception&) {
    // The answer may be the exception or the disconnection: the server stops either way.
  }
  EXPECT_TRUE(Tourner([&] { return !Reseau->Serveur()->Actif(); })) << "the server stopped";
  EXPECT_FALSE(base->GetEstChargee()) << "the base is closed";
  EXPECT_EQ(Reseau->Serveur()->NetBase(), nullptr) << "and no longer served";
  EXPECT_EQ(journaux->Textes({&TEvenementEspion::Categorie, &TEvenementEspion::Priorite, &TEvenementEspion::Description,
                              &TEvenementEspion::Detail}),
            (std::vector<std::string>{
                "Base|Anomalie|Erreur écriture fichier : fermeture base|Flush en erreur",
                "Base|Anomalie|GestionExceptionArretServeur|DeserialiserEtGererOrdreReseau",
            }));
  for (const TEvenementEspion& e : journaux->Evenements) EXPECT_EQ(e.Niveau, 1u);
  ::close(tube[1]);
  ::close(tube[0]);

  // The program's stop never saves the emptied base over the file, which keeps what it held.
  const std::string fichier = Dossier() + NomFichierBaseServeur;
  const std::string avant = LireFichier(fichier);
  try {
    Base->Fermer();
    ADD_FAILURE() << "a closed base cannot be saved";
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message(), FormaterMessage(MsgBaseServeurNonChargee, {fichier}));
  }
  EXPECT_EQ(LireFichier(fichier), avant);
  EXPECT_EQ(Base->NomFichier(), "");
  EXPECT_FALSE(ListeNetBasesGlobale()->NetBaseAssignee(0));
  // The change journalled before the failure is read back.
  ASSERT_FALSE(Base->Ouvrir(Dossier()));
  EXPECT_NE(static_cast<TBaseXiDrv*>(Base->NetBase()->BaseXi())->FCivilite->NumeroArticleDeNom("Docteur"), 0u);
}

// A change the disk refuses (the file may not grow past a limit): the server stops, the program's journal
// says why and the program is told to end in failure; the change acknowledged before is kept, the refused
// one never was acknowledged.
TEST_F(BaseServie, AChangeTheDiskRefusesEndsTheProgramInFailure) {
  std::vector<std::string> lignes;
  UniqueObjet<TCustomTraceur> traceur(Creer<TCustomTraceur>());
  traceur->SetOnTraceChangeEvent([&](TCustomTraceur*, const std::string& ALigne) { lignes.push_back(ALigne); });
  UniqueObjet<TApplicationNorvane> application(Creer<TApplicationNorvane>(std::vector<std::string>{"serveur"}));
  application->SetTraceur(traceur.get(), 1);
  TInstanceApplicationNorvane::Enregistrer(application.get());
  struct TOublier {
    ~TOublier() { TInstanceApplicationNorvane::Oublier(); }
  } oublier;

  TNetBase* base = Base->NetBase();
  auto s = Session();
  EXPECT_EQ(Requete(*s, [&] { CreerCivilite(base, "Docteur"); }), "bc");
  const std::string fichier = Dossier() + NomFichierBaseServeur;
  auto* ancienSignal = ::signal(SIGXFSZ, SIG_IGN);
  rlimit ancienne{};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &ancienne), 0);
  rlimit limite = ancienne;
  // Ten bytes past the journal's end (the room of zeros behind it left out).
  int64_t finJournal = -1;
  for (int32_t i = 0; i < base->GetNbNetFichiers(); ++i)
    if (base->NetFichierDeRang(i)->GetNomFichier() == fichier) finJournal = base->NetFichierDeRang(i)->FinJournal();
  ASSERT_GE(finJournal, 0);
  limite.rlim_cur = static_cast<rlim_t>(finJournal + 10);
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &limite), 0);
  bool refusee = false;
  try {
    Requete(*s, [&] { CreerCivilite(base, "Maître"); });
  } catch (const std::exception&) {
    refusee = true;
  }
  const bool arrete = Tourner([&] { return !Reseau->Serveur()->Actif(); });
  ::setrlimit(RLIMIT_FSIZE, &ancienne);
  ::signal(SIGXFSZ, ancienSignal);
  EXPECT_TRUE(refusee) << "the refused change is never acknowledged";
  EXPECT_TRUE(arrete) << "the server stopped";
  EXPECT_EQ(application->CodeEchec(), CodeSortieEcritureImpossible);
  const std::string debut = FormaterMessage(MsgArretEcritureBaseImpossible, {""});
  EXPECT_EQ(std::count_if(lignes.begin(), lignes.end(),
                          [&](const std::string& ALigne) { return ALigne.find(debut) != std::string::npos; }),
            1)
      << "the program's journal says why, once";

  try {
    Base->Fermer();
  } catch (const std::exception&) {
    // The program journals a save that fails; what matters is the file.
  }
  ASSERT_FALSE(Base->Ouvrir(Dossier()));
  EXPECT_NE(static_cast<TBaseXiDrv*>(Base->NetBase()->BaseXi())->FCivilite->NumeroArticleDeNom("Docteur"), 0u);
  // The base opened again notifies through the program's events: it is closed before the program goes.
  Base->Fermer();
}

// The order that creates an empty base at rank 0 frees the program's base and makes a new one there:
// the program follows the list, the new base is published in its place, served, and saved at the stop.
TEST_F(BaseServie, AnEmptyBaseCreatedInPlaceOfTheProgramsBaseIsTheOneServedAndSaved) {
  const TmpDuTest tmp(FDossier.Chemin());
  TNetBase* nouvelle = RemplacerParUneBaseVide();
  ASSERT_NE(nouvelle, nullptr);
  ASSERT_TRUE(nouvelle->GetEstChargee());
  EXPECT_EQ(Base->NetBase(), nouvelle) << "the program holds the list's base";
  EXPECT_EQ(ListeNetBasesGlobale()->GetNetBasePubliee(), nouvelle) << "published in place of the freed one";
  EXPECT_EQ(Reseau->Serveur()->NetBase(), nouvelle) << "and served";

  auto s = Session();
  bool secondDebut = true;
  EXPECT_EQ(Requete(*s,
                    [&] {
                      secondDebut = nouvelle->CommencerTraitementServeur();
                      CreerCivilite(nouvelle, "Docteur");
                    }),
            "bc");
  EXPECT_FALSE(secondDebut) << "the new base is the one treated";

  // The stop saves the new base into its own file, then frees it.
  const std::string fichier = nouvelle->GetNomBase();
  EXPECT_EQ(fichier, TOrdreCreerBaseVide::NomFichierBaseVide());
  Base->Fermer();
  EXPECT_EQ(Base->NetBase(), nullptr);
  EXPECT_FALSE(ListeNetBasesGlobale()->NetBaseAssignee(0));
  EXPECT_EQ(Reseau->Serveur()->NetBase(), nullptr);
  // Read back: the change made while it was served is there.
  Relire(fichier, [](TNetBase* ARelue) {
    EXPECT_NE(static_cast<TBaseXiDrv*>(ARelue->BaseXi())->FCivilite->NumeroArticleDeNom("Docteur"), 0u);
  });
}

// The change of the served base, accepted inside a request and made once the loop turns: the clients
// are disconnected, the base saved, the file loaded copied under its new name (for its owner only, a
// file already there replaced and kept beside it) and served, written in the current format; a file that is no base, a
// missing one, or a second change while one waits is refused and changes nothing.
TEST_F(BaseServie, TheBaseChangeServesTheFileLoadedUnderItsNewName) {
  const auto civilite = [](TNetBase* ABase, const std::string& ANom) {
    return static_cast<TBaseXiDrv*>(ABase->BaseXi())->FCivilite->NumeroArticleDeNom(ANom);
  };
  Base->Fermer();
  std::filesystem::copy_file(Dossier() + NomFichierBaseServeur, Dossier() + "Autre.zyv");
  ASSERT_FALSE(Base->Ouvrir(Dossier()));
  CreerCivilite(Base->NetBase(), "Ancienne");
  EcrireFichier(Dossier() + "Dechet.zyv", std::string(3000, 'x'));
  EcrireFichier(Dossier() + "Nouvelle.zyv", "remplacé");

  EXPECT_FALSE(Base->ChangerBase(Dossier() + "Dechet.zyv", Dossier() + "Nouvelle.zyv"));
  EXPECT_FALSE(Base->ChangerBase(Dossier() + "Absente.zyv", Dossier() + "Nouvelle.zyv"));
  auto s = Session();
  ASSERT_EQ(Reseau->Serveur()->Clients().size(), 1u);
  bool accepte = false, second = true;
  EXPECT_EQ(Requete(*s,
                    [&] {
                      accepte = Base->ChangerBase(Dossier() + "Autre.zyv", Dossier() + "Nouvelle.zyv");
                      second = Base->ChangerBase(Dossier() + "Autre.zyv", Dossier() + "Nouvelle.zyv");
                    }),
            "bc")
      << "the request is answered before the change";
  EXPECT_TRUE(accepte);
  EXPECT_FALSE(second) << "one change at a time";

  ASSERT_TRUE(Tourner([&] { return Base->NomFichier() == Dossier() + "Nouvelle.zyv"; }));
  TNetBase* servie = Base->NetBase();
  ASSERT_NE(servie, nullptr);
  EXPECT_TRUE(servie->GetEstChargee());
  EXPECT_EQ(Reseau->Serveur()->NetBase(), servie);
  EXPECT_EQ(ListeNetBasesGlobale()->GetNetBasePubliee(), servie);
  EXPECT_EQ(civilite(servie, "Ancienne"), 0u) << "the file loaded is served";
  EXPECT_TRUE(Tourner([&] { return Reseau->Serveur()->Clients().empty(); })) << "its clients are disconnected";
  struct stat etat {};
  ASSERT_EQ(::stat((Dossier() + "Nouvelle.zyv").c_str(), &etat), 0);
  EXPECT_EQ(etat.st_mode & 0777, 0600u);
  EXPECT_NE(LireFichier(Dossier() + "Nouvelle.zyv"), "remplacé");
  EXPECT_FALSE(std::filesystem::exists(Dossier() + "Nouvelle.zyv.~chg"));
  EXPECT_EQ(LireFichier(Dossier() + "Nouvelle.zyv" + ExtensionBaseRemplacee), "remplacé")
      << "the file replaced is kept beside the new one";

  // The former base was saved before it closed.
  Base->Fermer();
  ASSERT_FALSE(Base->Ouvrir(Dossier()));
  EXPECT_NE(civilite(Base->NetBase(), "Ancienne"), 0u);
}

// A base whose parameters read but that does not open (its tables cut short): the file already under the
// name is put back and the former base, saved at the change, is served again.
TEST_F(BaseServie, ABaseThatDoesNotOpenLeavesTheFormerOneServed) {
  Base->Fermer();
  const std::string octets = LireFichier(Dossier() + NomFichierBaseServeur);
  EcrireFichier(Dossier() + "Coupee.zyv", octets.substr(0, octets.size() * 7 / 10));
  ASSERT_FALSE(Base->Ouvrir(Dossier()));
  CreerCivilite(Base->NetBase(), "Ancienne");
  EcrireFichier(Dossier() + "Nouvelle.zyv", "avant");
  std::string carte;
  ASSERT_TRUE(LireCarteIdentiteBase(Dossier() + "Coupee.zyv", carte, ""));

  auto s = Session();
  bool accepte = false;
  EXPECT_EQ(Requete(*s, [&] { accepte = Base->ChangerBase(Dossier() + "Coupee.zyv", Dossier() + "Nouvelle.zyv"); }),
            "bc");
  ASSERT_TRUE(accepte);
  // The change runs at one turn of the loop, its clients disconnected first.
  ASSERT_TRUE(Tourner([&] { return Reseau->Serveur()->Clients().empty(); }));
  EXPECT_EQ(Base->NomFichier(), Dossier() + NomFichierBaseServeur);
  ASSERT_NE(Base->NetBase(), nullptr);
  EXPECT_EQ(Reseau->Serveur()->NetBase(), Base->NetBase());
  EXPECT_NE(static_cast<TBaseXiDrv*>(Base->NetBase()->BaseXi())->FCivilite->NumeroArticleDeNom("Ancienne"), 0u);
  EXPECT_EQ(LireFichier(Dossier() + "Nouvelle.zyv"), "avant");
  EXPECT_FALSE(std::filesystem::exists(Dossier() + "Nouvelle.zyv.~chg"));
}

// The host record of the presence answer (and of the answer to a client's record on TCP) names the
// served base (its file name, without the server's folders), the base's version and the TCP port; the
// component is told each change of the name; once an empty base replaces the program's (the base
// order), the record names the new one; without a base, none. (Over real UDP and TCP, against the
// program: tests/net/fil.)
TEST_F(BaseServie, TheHostRecordNamesTheServedBaseAndFollowsItsReplacement) {
  std::vector<std::string> noms;
  Reseau->Serveur()->FOnNomBaseChange = [&] { noms.push_back(Reseau->Serveur()->NomBase()); };
  const auto hote = [&](TCommunicationIp& ATransport) {
    TypeEnvoiHostServeur h;
    std::memset(static_cast<void*>(&h), 0, sizeof h);
    ATransport.FOnRemplirInfosHostServeur(&ATransport, 0, h);
    return h;
  };
  for (TCommunicationIp* t : {static_cast<TCommunicationIp*>(&Reseau->Serveur()->Udp()),
                              static_cast<TCommunicationIp*>(&Reseau->Serveur()->Tcp())}) {
    const TypeEnvoiHostServeur h = hote(*t);
    EXPECT_EQ(h.NomFichier.AnsiVersChaine(), NomFichierBaseServeur);
    EXPECT_EQ(NomApplicationEnString(h.VersionBase), "ZYV");
    EXPECT_EQ(h.VersionBase.NoVersion, 16u);
    EXPECT_EQ(h.VersionBase.NoSousVersion, 0u);
    EXPECT_EQ(h.VersionBase.NoRelease, 3u);
    EXPECT_EQ(h.PortTCP, Port);
  }

  {
    const TmpDuTest tmp(FDossier.Chemin());
    ASSERT_NE(RemplacerParUneBaseVide(), nullptr);
  }
  const std::string nouveau = std::string(NomBaseVide) + ExtensionBaseVide;
  ASSERT_FALSE(noms.empty());
  EXPECT_EQ(noms.back(), nouveau);
  const TypeEnvoiHostServeur h = hote(Reseau->Serveur()->Udp());
  EXPECT_EQ(h.NomFichier.AnsiVersChaine(), nouveau);
  EXPECT_EQ(h.VersionBase.NoVersion, 16u);
  EXPECT_EQ(h.PortTCP, Port);
  Base->Fermer();
  EXPECT_EQ(hote(Reseau->Serveur()->Udp()).NomFichier.AnsiVersChaine(), "");
  EXPECT_EQ(noms.back(), "");
}

// The predefined weekly and fortnightly alternations of a new base are tied to the whole year outside any
// calendar, so that their weeks (all of them) are the ones their links give and the fortnights count as
// yearly ones: the base made by the order, and the same read back from its file.
TEST_F(BaseServie, TheYearlyAlternationsOfANewBaseAreTiedToTheWholeYear) {
  using O = TypeOrigineCreationAlternance;
  const TmpDuTest tmp(FDossier.Chemin());
  TNetBase* nouvelle = RemplacerParUneBaseVide();
  ASSERT_NE(nouvelle, nullptr);
  auto verifier = [](TNetBase* ABase, const char* AQuand) {
    SCOPED_TRACE(AQuand);
    auto* b = static_cast<TBaseXiDrv*>(ABase->BaseXi());
    TXiRelationAlternancePeriodeCalendrierCalendrier& liens = *b->FRelationAlternancePeriodeCalendrierCalendrier;
    const uint32_t annee = b->FPeriodeCalendrier->NumeroAnneeComplete();
    ASSERT_NE(annee, 0u);
    EXPECT_NE(
        liens.NumeroArticleDAlternanceDePeriodeCalendrierEtDeCalendrier(b->FAlternance->NumeroArticleVide(), annee, 0),
        0u);
    for (O origine : {O::OCA_Pre_H, O::OCA_Pre_Q, O::OCA_Pre_Q1, O::OCA_Pre_Q2}) {
      SCOPED_TRACE(static_cast<int>(origine));
      const uint32_t a = b->FAlternance->NumeroAlternanceStd(origine);
      ASSERT_NE(a, 0u);
      EXPECT_NE(liens.NumeroArticleDAlternanceDePeriodeCalendrierEtDeCalendrier(a, annee, 0), 0u);
      EXPECT_EQ(b->FAlternance->Get(a).DomaineAlternance, liens.DomaineDeLAlternance(a) * TypeDomaine::DomainePlein());
      EXPECT_EQ(liens.DomaineDeLAlternance(a) * TypeDomaine::DomainePlein(), TypeDomaine::DomainePlein());
    }
  };
  verifier(nouvelle, "new");
  const std::string fichier = nouvelle->GetNomBase();
  Base->Fermer();
  Relire(fichier, [&](TNetBase* ARelue) { verifier(ARelue, "read back"); });
}

}  // namespace NV_FICHIER
}  // namespace nv::test
