// The sending against a local HTTPS stand-in the test starts (tests/exchange/stsweb/stub_synchro.py,
// python3's http.server over ssl, with a certificate made by openssl for 127.0.0.1): the PUT of the file's
// bytes with its Content-Type, the polling until success, each failure to its texts, an unknown authority
// or host sending nothing, the interrupt ending the polling, the wait window's own interrupt among them.
#include "exchange/stsweb/envoi_stsweb.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QCoreApplication>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "core/objet.h"
#include "core/objet_interfacable.h"
#include "core/support/dossier_temporaire.h"

namespace nv {
namespace NV_FICHIER {

using enum TypeStatutTacheSynchro;
using enum TypeErreurTacheSynchro;

// Qt allows one application object per process and keeps references to argc and argv, hence the
// static storage. If an object already exists the static pointer stays null and the existing one
// is returned. The object is never deleted.
QCoreApplication& Application() {
  static int argc = 1;
  static char nom[] = "envoi_stsweb_test";
  static char* argv[] = {nom, nullptr};
  static QCoreApplication* application = QCoreApplication::instance() ? nullptr : new QCoreApplication(argc, argv);
  return application ? *application : *QCoreApplication::instance();
}

class EnvoiSTSWEB : public ::testing::Test {
 protected:
  EnvoiSTSWEB() {
    Application();
    // Created before the server starts, as the scenario is written there and the requests received
    // are read back from there.
    std::filesystem::create_directory(Dossier / "requetes");
    const std::string commande =
        "openssl req -x509 -newkey rsa:2048 -nodes -days 2 -subj /CN=127.0.0.1 "
        "-addext subjectAltName=IP:127.0.0.1 -keyout '" +
        (Dossier / "cle.pem") + "' -out '" + (Dossier / "certificat.pem") + "' >/dev/null 2>&1";
    // A non-fatal failure is used because the fatal assertions of GoogleTest return from the
    // function and cannot be used in a constructor.
    if (std::system(commande.c_str()) != 0) ADD_FAILURE() << "openssl could not make the test certificate";
    int tube[2];
    if (pipe(tube) != 0) return;
    FServeur = fork();
    if (FServeur == 0) {
      // The script's standard output becomes the pipe, by which it tells the test the port it
      // listens on.
      dup2(tube[1], STDOUT_FILENO);
      close(tube[0]);
      const std::string script = std::string(NV_RACINE_SOURCES) + "/tests/exchange/stsweb/stub_synchro.py";
      const std::string certificat = Dossier / "certificat.pem", cle = Dossier / "cle.pem",
                        requetes = Dossier / "requetes";
      execl("/usr/bin/python3", "python3", script.c_str(), certificat.c_str(), cle.c_str(), requetes.c_str(),
            static_cast<char*>(nullptr));
      // Reached if python3 could not be started. _exit ends the child at once, without running the
      // exit handlers or flushing the buffers copied from the test process.
      _exit(127);
    }
    // The parent must close its own copy of the writing end: otherwise a child that dies without
    // printing would never produce an end of file, and the read below would wait for ever.
    close(tube[1]);
    FILE* sortie = fdopen(tube[0], "r");
    // The read waits until the script prints its port, so the tests begin with a server that has
    // got that far. An end of file or a text that is not a number leaves 0, reported just below.
    if (sortie && fscanf(sortie, "%d", &FPort) != 1) FPort = 0;
    if (sortie) fclose(sortie);
    if (FPort == 0) ADD_FAILURE() << "the HTTPS stand-in did not start (python3 with its ssl module is needed)";
  }
  ~EnvoiSTSWEB() override {
    // The test on the sign matters: kill with 0 signals the whole process group and with -1, the
    // result of a failed fork, every process it may reach. Waiting for the child avoids a zombie
    // and ends the server before the temporary folder, a member, is destroyed.
    if (FServeur > 0) {
      kill(FServeur, SIGTERM);
      waitpid(FServeur, nullptr, 0);
    }
  }
  // The answers of the next requests; the requests kept so far forgotten.
  void Scenario(const std::string& ALignes) {
    for (const auto& f : std::filesystem::directory_iterator(std::string(Dossier / "requetes")))
      std::filesystem::remove(f.path());
    // Each line answers one request: the HTTP status, the Content-Type, then the body. The first
    // line therefore answers the PUT and the next ones the polls.
    test::EcrireFichier(Dossier / "requetes/scenario.txt", ALignes);
  }
  TypeParametresEnvoiSTSWEB Parametres(bool AAutorites = true, const std::string& AHote = "127.0.0.1") {
    TypeParametresEnvoiSTSWEB p;
    p.Hote = AHote + ":" + std::to_string(FPort);
    // With AAutorites false the field keeps its default, and the self-signed certificate is then
    // issued by nobody the client knows.
    if (AAutorites) p.Autorites = Dossier / "certificat.pem";
    // A short pause between polls keeps the tests quick; the test of the wait window lengthens it
    // on purpose.
    p.Pause = std::chrono::milliseconds(20);
    return p;
  }
  struct TRequete {
    std::string Verbe, Chemin, Type, Corps;
  };
  std::vector<TRequete> Requetes() {
    // N.txt, N counted by the stand-in from its start.
    std::vector<std::pair<int, std::string>> noms;
    for (const auto& f : std::filesystem::directory_iterator(std::string(Dossier / "requetes")))
      if (f.path().stem() != "scenario") noms.emplace_back(std::stoi(f.path().stem().string()), f.path().string());
    // A directory is listed in no fixed order, and as text "10" would come before "2"; sorting on
    // the number restores the order of arrival. The scenario file was left out because its name is
    // not a number and std::stoi would throw on it.
    std::sort(noms.begin(), noms.end());
    std::vector<TRequete> requetes;
    for (const auto& nom : noms) {
      const std::string texte = test::LireFichier(nom.second);
      TRequete r;
      size_t debut = 0;
      // The first three lines of a kept request are its verb, path and type. Each turn leaves
      // debut just after the line break.
      for (std::string* champ : {&r.Verbe, &r.Chemin, &r.Type}) {
        const size_t fin = texte.find('\n', debut);
        *champ = texte.substr(debut, fin - debut);
        debut = fin + 1;
      }
      // After the three lines debut stands on an empty line; the + 1 steps over its line break,
      // and the rest is the body, with its own line breaks kept.
      r.Corps = texte.substr(debut + 1);
      requetes.push_back(r);
    }
    return requetes;
  }
  bool Envoyer(TypeEtatEnvoiSTSWEB& AEtat, const TypeParametresEnvoiSTSWEB& AParametres) {
    // The wait ends by itself after 20 seconds, so a polling that never finishes makes the test
    // fail instead of hanging.
    IPtr<IAttenteRetourAsynchrone> attente = CreerAttenteRetourAsynchrone(std::chrono::seconds(20));
    return EnvoyerDonneesSTSWEB(FFichier, AParametres, *attente, AEtat);
  }
  std::string Memo(const TypeEtatEnvoiSTSWEB& AEtat) {
    std::string texte;
    // A line break is added after each entry. In the expected texts, a break may therefore come
    // from the entry or from this join.
    for (const std::string& l : AEtat.Memo) texte += l + "\n";
    return texte;
  }

  test::DossierTemporaire Dossier;
  pid_t FServeur = 0;
  int FPort = 0;
  // Bytes of the file's own encoding, an ISO-8859-15 euro sign among them.
  const std::string FFichier = "<?xml version=\"1.0\" encoding=\"ISO-8859-15\"?>\n<EDT_STS>\xa4 \xe9</EDT_STS>\n";
};

TEST_F(EnvoiSTSWEB, EnvoiPuisInterrogationsJusquauSucces) {
  // The PUT's answer gives the identifier "T 42", used by all the polls that follow, even though
  // the last answer names another task. The third answer has no state: during polling this means
  // asking again, whereas the same lack in the answer to the PUT is a failure.
  Scenario(
      "200 text/xml <r><tache id='T 42'><statut>EN_ATTENTE</statut></tache></r>\n"
      "200 text/xml <r><statut>EN_COURS</statut></r>\n"
      "200 text/xml <r/>\n"
      "200 text/xml <r><tache id='autre'><statut>REUSSI</statut></tache></r>\n");
  TypeEtatEnvoiSTSWEB etat;
  ASSERT_TRUE(Envoyer(etat, Parametres()));
  EXPECT_EQ(etat.Statut, ST_REUSSI);
  const std::vector<TRequete> r = Requetes();
  ASSERT_EQ(r.size(), 4u);
  EXPECT_EQ(r[0].Verbe, "PUT");
  EXPECT_EQ(r[0].Chemin, "/netsync/edt_sts");
  EXPECT_EQ(r[0].Type, "application/xml; charset=\"iso-8859-15\"");
  // Compared byte for byte: a conversion to UTF-8 on the way would change the two bytes above 0x7F
  // and be caught here.
  EXPECT_EQ(r[0].Corps, FFichier);
  for (size_t i = 1; i < r.size(); ++i) {
    EXPECT_EQ(r[i].Verbe, "GET");
    EXPECT_EQ(r[i].Chemin, "/netsync/tache/T%2042");  // the service's identifier never a path of its own
    EXPECT_EQ(r[i].Corps, "");
  }
  EXPECT_EQ(
      Memo(etat),
      "\n Envoie des données : \nEn attente\n(*-------------------------------------------------------*)\n"
      "\n Interrogation état (tâche : T 42 )\nEn cours\n(*-------------------------------------------------------*)\n"
      "\n Interrogation état (tâche : T 42 )\n\n(*-------------------------------------------------------*)\n"
      "\n Interrogation état (tâche : T 42 )\nTerminé avec succès\n"
      "(*-------------------------------------------------------*)\n");
}

TEST_F(EnvoiSTSWEB, ReussiDesLEnvoiSansInterrogation) {
  Scenario("200 text/xml <r><tache id='1'><statut>REUSSI</statut></tache></r>\n");
  TypeEtatEnvoiSTSWEB etat;
  EXPECT_TRUE(Envoyer(etat, Parametres()));
  EXPECT_EQ(Requetes().size(), 1u);
}

TEST_F(EnvoiSTSWEB, AucunEtatALEnvoiEchoue) {
  Scenario("200 text/xml <r><tache id='1'/></r>\n");
  TypeEtatEnvoiSTSWEB etat;
  // Without a state in the answer to the PUT nothing is polled, although an identifier was given,
  // and the state stays ST_AUCUN and not ST_ERREUR.
  EXPECT_FALSE(Envoyer(etat, Parametres()));
  EXPECT_EQ(Requetes().size(), 1u);
  EXPECT_EQ(etat.Statut, ST_AUCUN);
}

// Requetes tells where the failure happened: 1 when the answer to the PUT already fails, 2 when
// the first poll does. The state is ST_ERREUR unless a case says otherwise.
struct TCasEchec {
  const char* Scenario;
  const char* Fin;  // the end of the memo
  size_t Requetes;
  TypeStatutTacheSynchro Statut = ST_ERREUR;
};

TEST_F(EnvoiSTSWEB, EchecsDesInterrogations) {
  const std::string sep = "(*-------------------------------------------------------*)\n";
  // Three sources feed the error texts. A TIMEOUT state has a fixed message and no code. An HTTP
  // status such as 403 gives the code "Erreur 403" with the body as detail, provided the type
  // names a charset: the two 404 cases differ by that alone, and the second has an empty detail.
  // Errors described in XML are used as they come, both of them for the 500 answer. The 502, with
  // neither type nor body, ends as an unknown error.
  const TCasEchec cas[] = {
      {"200 text/xml <r><tache id='1'><statut>EN_COURS</statut></tache></r>\n"
       "200 text/xml <r><statut>TIMEOUT</statut></r>\n",
       "Temps\n\n    Type    : Dépassement de temps\n    Code    : \n    Message : Dépassement du temps autorisé\n"
       "    Detail  : \n",
       2, ST_TIMEOUT},
      {"200 text/xml <r><tache id='1'><statut>EN_COURS</statut></tache></r>\n"
       "200 text/xml <r><statut>ERREUR</statut><erreur><type>METIER</type><code>M1</code><message>Service inconnu"
       "</message><detail>S</detail></erreur></r>\n",
       "Erreurs\n\n    Type    : Metier\n    Code    : M1\n    Message : Service inconnu\n    Detail  : S\n", 2},
      {"200 text/xml <r><tache id='1'><statut>EN_COURS</statut></tache></r>\n"
       "403 text/html;_charset=ISO-8859-1 Acc\xe8s refus\xe9\n",
       "Erreurs\n\n    Type    : Connexion\n    Code    : Erreur 403\n    Message : Problème de sécurité\n"
       "    Detail  : Accès refusé\n",
       2},
      {"404 text/html;_charset=ISO-8859-1 Absent\n",
       "Erreurs\n\n    Type    : \n    Code    : Erreur 404\n    Message : Paramètres invalides ou tâche inexistante\n"
       "    Detail  : Absent\n",
       1},
      {"404 text/html Absent\n",
       "Erreurs\n\n    Type    : \n    Code    : Erreur 404\n    Message : Paramètres invalides ou tâche inexistante\n"
       "    Detail  : \n",
       1},
      {"500 text/xml <r><erreur><type>TECHNIQUE</type><code>T1</code><message>Panne</message></erreur>"
       "<erreur><type>METIER</type><code>M2</code><message>Refus</message></erreur></r>\n",
       "Erreurs\n\n    Type    : Technique\n    Code    : T1\n    Message : Panne\n    Detail  : \n"
       "\n    Type    : Metier\n    Code    : M2\n    Message : Refus\n    Detail  : \n",
       1},
      {"502 - \n", "Erreurs\n\n    Type    : \n    Code    : \n    Message : Erreur inconnue\n    Detail  : \n", 1},
  };
  for (const TCasEchec& c : cas) {
    Scenario(c.Scenario);
    TypeEtatEnvoiSTSWEB etat;
    EXPECT_FALSE(Envoyer(etat, Parametres())) << c.Scenario;
    EXPECT_EQ(etat.Statut, c.Statut) << c.Scenario;
    const std::string memo = Memo(etat), fin = c.Fin + sep;
    // Compares the end of the memo, as the blocks before it are not the matter here. The minimum
    // keeps the subtraction from going below zero when the memo is shorter than the expected end;
    // the whole memo is then compared and the case fails.
    EXPECT_EQ(memo.substr(memo.size() - std::min(memo.size(), fin.size())), fin) << c.Scenario;
    EXPECT_EQ(Requetes().size(), c.Requetes) << c.Scenario;
  }
}

TEST_F(EnvoiSTSWEB, AutoriteOuHoteInconnusRienEnvoye) {
  Scenario("200 text/xml <r><statut>REUSSI</statut></r>\n");
  // The first parameters know no authority for the certificate; the second know it but call the
  // server by a name that the certificate does not carry. Both must be refused.
  for (const TypeParametresEnvoiSTSWEB& p : {Parametres(false), Parametres(true, "localhost")}) {
    TypeEtatEnvoiSTSWEB etat;
    EXPECT_FALSE(Envoyer(etat, p));
    ASSERT_EQ(etat.Erreurs.GetNombreErreurs(), 1);
    EXPECT_EQ(etat.Erreurs.GetMessageErreur(1), "Erreur lors de l'exécution de la requête");
    // The detail comes from the network layer and its wording may vary, so it is enough that there
    // is one.
    EXPECT_FALSE(etat.Erreurs.GetDetailErreur(1).empty());
  }
  // The refusal happens while the secure connection is being set up, before any request leaves, so
  // the server has kept nothing from either attempt.
  EXPECT_TRUE(Requetes().empty());
}

TEST_F(EnvoiSTSWEB, InterruptionArreteLInterrogation) {
  Scenario("200 text/xml <r><tache id='1'><statut>EN_COURS</statut></tache></r>\n");
  TypeEtatEnvoiSTSWEB etat;
  TypeParametresEnvoiSTSWEB p = Parametres();
  // With polls 20 ms apart, 600 ms leave room for the PUT and at least one GET before the wait
  // runs out, while the task stays EN_COURS.
  IPtr<IAttenteRetourAsynchrone> attente = CreerAttenteRetourAsynchrone(std::chrono::milliseconds(600));
  EXPECT_FALSE(EnvoyerDonneesSTSWEB(FFichier, p, *attente, etat));
  ASSERT_GE(Requetes().size(), 2u);
  const int32_t n = etat.Erreurs.GetNombreErreurs();
  ASSERT_GE(n, 1);
  // Errors are numbered from 1, so index n reads the last one, where the interruption is expected
  // whatever was recorded before it.
  EXPECT_EQ(etat.Erreurs.GetMessageErreur(n), "Erreur lors de l'exécution de la requête");
  EXPECT_EQ(etat.Erreurs.GetDetailErreur(n), "Le traitement a été interrompu.");
}

// A wait window that records its information lines and asks to stop once told to.
class TPatienceEssai : public TObjetInterfacable, public virtual IProgression {
  NV_CLASSE(TPatienceEssai, TObjetInterfacable)
 public:
  TPatienceEssai() : TObjetInterfacable(true) {}
  // Answers from the flag, which SetTexteInfo raises: the request to stop is seen the next time
  // the wait asks, not at the moment of the click.
  bool Interruption() override { return Interrompre; }
  void SetChangeTitre(const std::string&) override {}
  void SetTexteInfo(const std::string& ATexte) override {
    // Recorded before the flag is raised, so the line that triggers the stop is itself in the list
    // the test compares.
    Infos.push_back(ATexte);
    // The operator clicks the button once the service is being polled.
    if (ATexte == MsgInfoAttenteTraitement) Interrompre = true;
  }
  void SetValeur(uint32_t) override {}
  void SetValeurMin(uint32_t) override {}
  void SetValeurMax(uint32_t) override {}
  void Progresser(uint32_t) override {}
  void SetOptions(TNvPatienceOptions) override {}
  TNvPatienceOptions GetOptions() override { return {}; }
  void Afficher() override {}
  void Masquer() override {}
  bool Interrompre = false;
  std::vector<std::string> Infos;

 protected:
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override {
    // Requests for IProgression are answered here and the others passed to the base class, so the
    // object still gives the interfaces it inherits.
    return TrouverInterface<IProgression>(this, iid, obj) || TObjetInterfacable::ObtenirInterface(iid, obj);
  }
};

// The wait window's interrupt, seen at the next step of the wait object made over it, ends the polling
// as "Le traitement a été interrompu." after the PUT alone.
TEST_F(EnvoiSTSWEB, InterruptionParLaFenetreDAttente) {
  Scenario("200 text/xml <r><tache id='1'><statut>EN_COURS</statut></tache></r>\n");
  IPtr<TPatienceEssai> patience(Creer<TPatienceEssai>());
  // Two waits in one: the inner one would run out after 20 seconds, and the outer one also asks
  // the window whether to stop. The test ends by the window, long before the time limit.
  IPtr<IAttenteRetourAsynchrone> attente =
      CreerAttenteSurPatience(*patience, CreerAttenteRetourAsynchrone(std::chrono::seconds(20)));
  TypeEtatEnvoiSTSWEB etat;
  TypeParametresEnvoiSTSWEB p = Parametres();
  // Ten times the usual pause, so that the interrupt is noticed between the PUT and the first
  // poll; this is what allows the test to require exactly one request.
  p.Pause = std::chrono::milliseconds(200);
  // The callback passes the progress texts to the window. The text announcing the polling raises
  // its flag, and that closes the loop back to the wait.
  EXPECT_FALSE(EnvoyerDonneesSTSWEB(FFichier, p, *attente, etat,
                                    [&](const std::string& ATexte) { patience->SetTexteInfo(ATexte); }));
  EXPECT_EQ(patience->Infos, (std::vector<std::string>{MsgInfoEnvoiDonnees, MsgInfoAttenteTraitement}));
  const std::vector<TRequete> requetes = Requetes();
  ASSERT_EQ(requetes.size(), 1u);
  EXPECT_EQ(requetes[0].Verbe, "PUT");
  const int32_t n = etat.Erreurs.GetNombreErreurs();
  ASSERT_GE(n, 1);
  EXPECT_EQ(etat.Erreurs.GetDetailErreur(n), "Le traitement a été interrompu.");
}

}  // namespace NV_FICHIER
}  // namespace nv
