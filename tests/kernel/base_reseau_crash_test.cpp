// Crash safety of a network base: a child process opens the base and runs server treatments in a loop,
// each one changing two articles of two tables in one transaction (the subject's group and the room's
// capacity both take the treatment's sequence number), committed and flushed at the end of the
// treatment; right after `TerminerTraitementServeur` returns, the child writes the sequence number to a
// pipe. Every few treatments it also makes a full save. The parent kills it with SIGKILL after a random
// delay, then opens the base and checks that it holds exactly the treatments that completed: the last
// acknowledged number N, or N + 1 when the last treatment completed but its acknowledgement was not
// written yet; both articles always agree (a half-applied treatment would show), and the open reports
// nothing but, at most, a journal cut short by the kill. The file the kill leaves and the base opened
// from it break no invariant (the file checker's and the base checker's), nor does the file of a full
// save. Every few rounds the parent makes a full save in between. All rounds run on the same base.
//
// The delays come from a seeded generator; the seed is printed, and NV_GRAINE_CRASH replays a run.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <thread>

#include "core/extensions.h"
#include "core/support/dossier_temporaire.h"
#include "core/support/textes_erreurs.h"
#include "core/type_version.h"
#include "kernel/fichiers_partages.h"
#include "kernel/invariants_net_base.h"
#include "kernel/net_base_trans.h"
#include "kernel/support/base_reseau_fixtures.h"
#include "kernel/support/invariants_fixtures.h"

namespace nv::test_base_reseau_crash {
namespace {

using namespace ::nv::test;
using namespace ::nv_test_reseau;

constexpr int NbTours = 60;
// The parent saves the base in full every this many rounds, the child every this many treatments.
constexpr int SauvegardeParentTousLes = 5;
constexpr uint32_t SauvegardeEnfantTousLes = 16;
constexpr int DelaiMaxMicrosecondes = 30'000;

const TModeOuvertureFichierDynArray Exclusif{GOF_LectureEcritureExclusive};

// Exit codes of the child (it is normally killed before it exits).
enum : int { EnfantOuvertureImpossible = 2, EnfantEchecTraitement = 3, EnfantPipe = 4, EnfantException = 5 };

bool JournalTronque(const std::string& ATexte) { return ATexte.find("commande incomplète") != std::string::npos; }

bool EcrireTout(int AFd, uint32_t AValeur) {
  return ::write(AFd, &AValeur, sizeof AValeur) == static_cast<ssize_t>(sizeof AValeur);
}

// The number every treatment writes into both articles; both articles are number 1 of their table.
struct Compteurs {
  uint32_t Matiere = 0;
  uint32_t Salle = 0;
  uint32_t NbMatieres = 0;
  uint32_t NbSalles = 0;
};

Compteurs Lire(const TBaseReseauFixture& AF) {
  Compteurs c;
  c.NbMatieres = AF.Matieres()->NombreArticles();
  c.NbSalles = AF.Salles()->NombreArticles();
  if (c.NbMatieres > 0) c.Matiere = static_cast<uint32_t>(AF.Matieres()->Get(1).Groupe);
  if (c.NbSalles > 0) c.Salle = static_cast<uint32_t>(AF.Salles()->Get(1).Capacite);
  return c;
}

// The child: opens the base, says where it starts, then runs treatments until it is killed.
[[noreturn]] void Enfant(const std::string& ADossier, int AFd) {
  int code = EnfantException;
  try {
    TBaseReseauFixture f(ADossier);
    IPtr<IErreur> erreur;
    f.NetBase->LireBaseDepuisFichiers(f.NomFichier, Exclusif, nullptr, 0, 0, nullptr, erreur);
    if (!f.NetBase->GetEstChargee() || f.Matieres()->NombreArticles() != 1 || f.Salles()->NombreArticles() != 1)
      ::_exit(EnfantOuvertureImpossible);
    uint32_t numero = Lire(f).Matiere;
    if (!EcrireTout(AFd, numero)) ::_exit(EnfantPipe);
    for (;;) {
      ++numero;
      if (!f.NetBase->CommencerTraitementServeur()) ::_exit(EnfantEchecTraitement);
      IPtr<ITransactionBase> t = f.NetBase->CreerTransaction(false);
      TypeMatiereTest m = f.Matieres()->Get(1);
      m.Groupe = static_cast<int32_t>(numero);
      f.NetMatieres()->NetModifierArticle(1, &m);
      TypeSalleTest s = f.Salles()->Get(1);
      s.Capacite = static_cast<int32_t>(numero);
      f.NetSalles()->NetModifierArticle(1, &s);
      t->Commit();
      t = nullptr;
      f.NetBase->TerminerTraitementServeur();
      if (!EcrireTout(AFd, numero)) ::_exit(EnfantPipe);
      if (numero % SauvegardeEnfantTousLes == 0) {
        f.NetBase->EnregistrerBase(erreur);
        if (erreur) ::_exit(EnfantEchecTraitement);
      }
    }
  } catch (...) {
    code = EnfantException;
  }
  ::_exit(code);
}

uint32_t GraineCrash() {
  if (const char* texte = std::getenv("NV_GRAINE_CRASH"))
    return static_cast<uint32_t>(std::strtoul(texte, nullptr, 10));
  return static_cast<uint32_t>(std::chrono::steady_clock::now().time_since_epoch().count());
}

class CrashBase : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(FDossier.Valide());
    TBaseReseauFixture f(FDossier.Chemin());
    IPtr<IErreur> erreur;
    f.NetBase->CreerBaseAvecFichiers(f.NomFichier, Exclusif, nullptr, nullptr, 0, 0, nullptr, erreur);
    ASSERT_EQ(erreur, nullptr) << TexteErreur(erreur);
    TypeMatiereTest m = Matiere(0, "COMPTEUR", 0);
    TypeSalleTest s = Salle(0, 0);
    f.NetMatieres()->NetCreerArticle(&m);
    f.NetSalles()->NetCreerArticle(&s);
  }

  ApplicationEnregistree FApplication;
  DossierTemporaire FDossier;
};

TEST_F(CrashBase, TueParSigkillLaBaseGardeExactementLesTraitementsTermines) {
  const uint32_t graine = GraineCrash();
  std::printf("graine des délais : %u (NV_GRAINE_CRASH=%u pour rejouer)\n", graine, graine);
  std::mt19937 alea(graine);
  std::uniform_int_distribution<int> delai(0, DelaiMaxMicrosecondes);
  int toursAvecUnDePlus = 0, journauxTronques = 0;
  uint32_t dernier = 0;

  for (int tour = 1; tour <= NbTours; ++tour) {
    SCOPED_TRACE("tour " + std::to_string(tour) + ", graine " + std::to_string(graine));
    int tube[2];
    ASSERT_EQ(::pipe(tube), 0);
    std::fflush(nullptr);
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      ::close(tube[0]);
      Enfant(FDossier.Chemin(), tube[1]);
    }
    ::close(tube[1]);

    // The child says where it starts once the base is open; then it runs until killed.
    uint32_t depart = 0;
    const bool pret = ::read(tube[0], &depart, sizeof depart) == static_cast<ssize_t>(sizeof depart);
    if (pret) std::this_thread::sleep_for(std::chrono::microseconds(delai(alea)));
    ::kill(pid, SIGKILL);
    int statut = 0;
    ASSERT_EQ(::waitpid(pid, &statut, 0), pid);
    if (!pret) {
      ::close(tube[0]);
      FAIL() << "l'enfant n'a pas ouvert la base (statut " << (WIFEXITED(statut) ? WEXITSTATUS(statut) : -1) << ")";
    }
    ASSERT_TRUE(WIFSIGNALED(statut) && WTERMSIG(statut) == SIGKILL)
        << "l'enfant s'est arrêté seul, code " << (WIFEXITED(statut) ? WEXITSTATUS(statut) : -1);
    EXPECT_EQ(depart, dernier) << "l'enfant n'a pas trouvé l'état laissé par le tour précédent";
    uint32_t acquitte = depart, valeur = 0;
    while (::read(tube[0], &valeur, sizeof valeur) == static_cast<ssize_t>(sizeof valeur)) acquitte = valeur;
    ::close(tube[0]);

    TBaseReseauFixture f(FDossier.Chemin());
    ASSERT_TRUE(FichierOuvrable(InspecterFichierEssai(LireFichier(f.NomFichier), f.NomFichier)));
    IPtr<IErreur> erreur;
    f.NetBase->LireBaseDepuisFichiers(f.NomFichier, Exclusif, nullptr, 0, 0, nullptr, erreur);
    ASSERT_TRUE(f.NetBase->GetEstChargee()) << TexteErreur(erreur);
    ASSERT_TRUE(SansFaute(InvariantsNetBase(*f.NetBase, true)));
    if (erreur) {
      ASSERT_TRUE(JournalTronque(TexteErreur(erreur))) << TexteErreur(erreur);
      ++journauxTronques;
    }
    const Compteurs c = Lire(f);
    ASSERT_EQ(c.NbMatieres, 1u);
    ASSERT_EQ(c.NbSalles, 1u);
    ASSERT_EQ(c.Matiere, c.Salle) << "traitement appliqué à moitié";
    ASSERT_TRUE(c.Matiere == acquitte || c.Matiere == acquitte + 1)
        << "la base tient " << c.Matiere << ", le dernier traitement acquitté est " << acquitte;
    toursAvecUnDePlus += c.Matiere == acquitte + 1;
    dernier = c.Matiere;

    if (tour % SauvegardeParentTousLes == 0) {
      f.NetBase->EnregistrerBase(erreur);
      ASSERT_EQ(erreur, nullptr) << TexteErreur(erreur);
      const TResultatInspection sauvegarde = InspecterFichierEssai(LireFichier(f.NomFichier), f.NomFichier);
      ASSERT_TRUE(sauvegarde.EstSain()) << RaisonInspection(sauvegarde);
      ASSERT_TRUE(SansFaute(InvariantsNetBase(*f.NetBase, true)));
    }
    f.NetBase->FermerBase();
    f.NetBase->FermerFichiers();
  }

  int fichiersTemporaires = 0;
  for (const auto& entree : std::filesystem::directory_iterator(FDossier.Chemin()))
    fichiersTemporaires += entree.path().extension() == ".tmp";
  std::printf(
      "%d tours, %u traitements, %d tours avec un traitement terminé non acquitté, %d journaux tronqués, "
      "%d fichiers temporaires laissés\n",
      NbTours, dernier, toursAvecUnDePlus, journauxTronques, fichiersTemporaires);
  EXPECT_GT(dernier, 0u) << "aucun traitement n'a eu le temps de s'exécuter";
}

}  // namespace
}  // namespace nv::test_base_reseau_crash
