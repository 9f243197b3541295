// Database files: the names around a base, names and suffixes of a file, opening and creation
// failures, copies, the whole rewrite by replacement (the old file intact on failure, the new one
// locked against another process from the start), the appended journal and the repair of a journal
// torn at every byte of its last block (the whole file copied aside first), the hidden new files a
// killed rewrite leaves, and a base that writes and rereads its file with no application information.
// The files that appends, tears and repairs leave, and the bases opened from them, break no invariant
// (the file checker's and the base checker's).
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <filesystem>
#include <string>
#include <vector>

#include "core/exceptions_serialisables.h"
#include "core/extensions.h"
#include "core/flux.h"
#include "core/journaux_evenements.h"
#include "core/support/aller_retour.h"
#include "core/support/dossier_temporaire.h"
#include "core/support/flux_essai.h"
#include "core/support/journaux_espion.h"
#include "core/support/processus.h"
#include "core/support/textes_erreurs.h"
#include "core/type_version.h"
#include "kernel/commandes_modification.h"
#include "kernel/controle_base.h"
#include "kernel/fichiers_partages.h"
#include "kernel/invariants_net_base.h"
#include "kernel/net_fichier.h"
#include "kernel/support/base_reseau_fixtures.h"
#include "kernel/support/invariants_fixtures.h"

namespace nv::test_net_fichier {
namespace {

using namespace ::nv::test;
using namespace ::nv_test_reseau;

// In the child: 0 when the file could not be opened read-write, 1 when it could.
int EssayerDOuvrir(const std::string& ANom) {
  try {
    UniqueObjet<TFichierReseau> f(Creer<TFichierReseau>(ANom, GOF_LectureEcriture, nullptr, false, false, false));
    return 1;
  } catch (const EViolationPartage&) {
    return 0;
  } catch (...) {
    return 2;
  }
}

// --- the names around a base -------------------------------------------------------------------------

TEST(NomsFichiersBase, DossierEtFichiersUtilisateurs) {
  struct Cas {
    std::string Controle;
    uint8_t Genre;
    uint32_t Ident;
    std::string Dossier, Util, Imp, Masque;
  };
  const std::vector<Cas> cas{
      {"/Bases/Lycee.zyv", 1, 255, "/Bases/Lycee", "/Bases/Lycee/UTILISATEURS/01_000000FF.util",
       "/Bases/Lycee/UTILISATEURS/01_000000FF.imp", "/Bases/Lycee/UTILISATEURS/*.*"},
      {"/b/ Ecole  .zyv", 0xAB, 0x12CDEF, "/b/Ecole", "/b/Ecole/UTILISATEURS/AB_0012CDEF.util",
       "/b/Ecole/UTILISATEURS/AB_0012CDEF.imp", "/b/Ecole/UTILISATEURS/*.*"},
      {"/b/sans_extension", 0, 0xFFFFFFFF, "/b/sans_extension", "/b/sans_extension/UTILISATEURS/00_FFFFFFFF.util",
       "/b/sans_extension/UTILISATEURS/00_FFFFFFFF.imp", "/b/sans_extension/UTILISATEURS/*.*"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Controle);
    EXPECT_EQ(DossierBase(c.Controle), c.Dossier);
    EXPECT_EQ(NomFichierParametresUtilisateur(c.Controle, c.Genre, c.Ident), c.Util);
    EXPECT_EQ(NomFichierImpressionUtilisateur(c.Controle, c.Genre, c.Ident), c.Imp);
    EXPECT_EQ(MasqueFichiersUtilisateurs(c.Controle), c.Masque);
  }
}

// --- a file on its own -----------------------------------------------------------------------------------

class FichierSeul : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(FDossier.Valide()); }
  std::string Nom(const std::string& ANom) const { return FDossier / ANom; }
  // A plain file object (no base) of that suffix.
  UniqueObjet<TNetFichier> Fichier(const std::string& ASuffixe, const std::string& ANom = std::string()) {
    UniqueObjet<TNetFichier> f(Creer<TNetFichier>(nullptr, ASuffixe, nullptr));
    IPtr<IErreur> erreur;
    if (!ANom.empty()) f->SetNomFichier(ANom, false, erreur);
    return f;
  }

  DossierTemporaire FDossier;
};

TEST_F(FichierSeul, NomsEtSuffixes) {
  struct Cas {
    std::string Suffixe, Nom;
    bool AffecterSuffixe;
    std::string SuffixeAttendu, NomAttendu;
  };
  const std::vector<Cas> cas{
      {".prm", "/x/Lycee.zyv", true, ".zyv", "/x/Lycee.zyv"},
      {".prm", "/x/Lycee.zyv", false, ".prm", "/x/Lycee.prm"},
      {".prm", "/x/Lycee", true, ".prm", "/x/Lycee.prm"},
      {".prm", "/x.d/Lycee", false, ".prm", "/x.d/Lycee.prm"},
      {".prm", "", true, ".prm", ""},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom + (c.AffecterSuffixe ? " +suffixe" : ""));
    UniqueObjet<TNetFichier> f = Fichier(c.Suffixe);
    IPtr<IErreur> erreur;
    f->SetNomFichier(c.Nom, c.AffecterSuffixe, erreur);
    EXPECT_EQ(erreur, nullptr);
    EXPECT_EQ(f->GetSuffixe(), c.SuffixeAttendu);
    EXPECT_EQ(f->GetNomFichier(), c.NomAttendu);
  }
  UniqueObjet<TNetFichier> f = Fichier(".zyv", "/x/Base.zyv");
  f->SetSuffixe(".prm");
  EXPECT_EQ(f->GetNomFichier(), "/x/Base.prm");
  EXPECT_EQ(f->GetNetDonnee(0), nullptr);
  EXPECT_EQ(f->GetNetDonnee(-1), nullptr);
}

TEST_F(FichierSeul, EchecsDOuvertureEtDeCreation) {
  IPtr<IErreur> erreur;
  UniqueObjet<TNetFichier> absent = Fichier(".nvb", Nom("absent.nvb"));
  absent->OuvrirFichier(GOF_LectureEcriture, false, erreur);
  EXPECT_EQ(TexteErreur(erreur), "Le fichier " + Nom("absent.nvb") + " n'existe pas");
  EXPECT_EQ(absent->GetFichier(), nullptr);
  EXPECT_TRUE(absent->SupprimerFichier());

  UniqueObjet<TNetFichier> impossible = Fichier(".nvb", Nom("pas/de/dossier.nvb"));
  impossible->CreerFichier(GOF_LectureEcriture, erreur);
  EXPECT_EQ(TexteErreur(erreur), "Impossible de créer le fichier " + Nom("pas/de/dossier.nvb"));

  // A file held exclusively by another open file cannot be opened.
  UniqueObjet<TNetFichier> tenu = Fichier(".nvb", Nom("tenu.nvb"));
  tenu->CreerFichier(GOF_LectureEcritureExclusive, erreur);
  ASSERT_EQ(erreur, nullptr);
  UniqueObjet<TNetFichier> second = Fichier(".nvb", Nom("tenu.nvb"));
  second->OuvrirFichier(GOF_LectureSeule, false, erreur);
  EXPECT_EQ(TexteErreur(erreur), "Impossible d'ouvrir le fichier " + Nom("tenu.nvb"));
  // An open file is left as it is.
  tenu->OuvrirFichier(GOF_LectureSeule, false, erreur);
  EXPECT_EQ(erreur, nullptr);
  EXPECT_TRUE(tenu->IsValidHandleFichier());
  tenu->FermerFichier();
  EXPECT_FALSE(tenu->IsValidHandleFichier());
  EXPECT_THROW(tenu->VerifierValiditeFichierOuvert(false), EExceptionEcritureFichier);
  tenu->VerifierValiditeFichierOuvert(true);  // reopens it
  EXPECT_TRUE(tenu->IsValidHandleFichier());
}

TEST_F(FichierSeul, CopiesEtSuffixeForce) {
  IPtr<IErreur> erreur;
  const std::string source = FDossier.Ecrire("src.prm", "contenu");
  UniqueObjet<TNetFichier> f = Fichier(".prm", source);
  // By the system's copy, then from the open stream, each onto a name without extension.
  f->CopierFichier(Nom("copie1"), true, true, erreur);
  EXPECT_EQ(erreur, nullptr);
  EXPECT_EQ(LireFichier(Nom("copie1.prm")), "contenu");
  f->OuvrirFichier(GOF_LectureSeule, false, erreur);
  ASSERT_EQ(erreur, nullptr);
  f->CopierFichier(Nom("copie2"), false, true, erreur);
  EXPECT_EQ(erreur, nullptr);
  EXPECT_EQ(LireFichier(Nom("copie2.prm")), "contenu");
  f->CopierFichier(Nom("copie3"), false, false, erreur);
  EXPECT_EQ(LireFichier(Nom("copie3")), "contenu");
  f->FermerFichier();
  // Neither on disk nor open: the copy is refused with both names.
  UniqueObjet<TNetFichier> absent = Fichier(".prm", Nom("absent.prm"));
  absent->CopierFichier(Nom("c"), true, true, erreur);
  EXPECT_EQ(TexteErreur(erreur), "Impossible de copier le fichier " + Nom("absent.prm") + " en " + Nom("c.prm"));
  // A copy is possible: an existing target is emptied.
  f->CopierFichierPossible(Nom("copie1"), true, erreur);
  EXPECT_EQ(erreur, nullptr);
  EXPECT_EQ(LireFichier(Nom("copie1.prm")), "");
}

TEST_F(FichierSeul, FluxEtFichierFermes) {
  IPtr<IErreur> erreur;
  UniqueObjet<TNetFichier> f = Fichier(".nvb", Nom("ferme.nvb"));
  try {
    f->Lire(nullptr, nullptr, nullptr, erreur);
    ADD_FAILURE() << "no exception";
  } catch (const EExceptionLectureFichier& e) {
    EXPECT_EQ(TexteException(e), "TNetFichier.Lire : Erreur de lecture " + Nom("ferme.nvb"));
  }
  try {
    f->EcrireCommandes({}, erreur);
    ADD_FAILURE() << "no exception";
  } catch (const EExceptionEcritureFichier& e) {
    EXPECT_EQ(TexteException(e), "TNetFichier.EcrireCommandes : Erreur sur écriture commandes " + Nom("ferme.nvb"));
  }
  // A stream whose entry for this file is empty: nothing read, no error, no exception.
  IPtr<IBinaryFormatter> flux(Creer<TBinaryFormatter>(nullptr, true));
  flux->WriteLongInt(0);
  flux->GetStream()->Seek(0, soBeginning);
  f->Lire(flux.get(), nullptr, nullptr, erreur);
  EXPECT_EQ(erreur, nullptr);
}

// --- a file of a base: rewrite, journal, torn journal -------------------------------------------------

class FichierDeBase : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(FDossier.Valide()); }
  std::string Nom(const std::string& ANom = "fixture.nvb") const { return FDossier / ANom; }

  // Creates the base's file (held exclusively) with one subject written whole.
  void CreerBase(TBaseReseauFixture& ABase) {
    IPtr<IErreur> erreur;
    ABase.NetBase->CreerBaseAvecFichiers(ABase.NomFichier, {GOF_LectureEcritureExclusive}, nullptr, nullptr, 0, 0,
                                         nullptr, erreur);
    ASSERT_EQ(erreur, nullptr) << TexteErreur(erreur);
    ASSERT_TRUE(ABase.NetBase->GetEstChargee());
  }
  IPtr<IErreur> Ouvrir(TBaseReseauFixture& ABase, const std::string& ANom, TypeModeOuvertureFichier AMode) {
    IPtr<IErreur> erreur;
    ABase.NetBase->LireBaseDepuisFichiers(ANom, {AMode}, nullptr, 0, 0, nullptr, erreur);
    return erreur;
  }
  std::vector<std::string> Codes(TBaseReseauFixture& ABase) {
    std::vector<std::string> codes;
    for (uint32_t n : ABase.BaseXi->Matieres()->NumerosArticles())
      codes.push_back(ABase.BaseXi->Matieres()->Get(n).Code.VersChaine());
    return codes;
  }

  ApplicationEnregistree FApplication;
  DossierTemporaire FDossier;
};

// With no application information registered (a tool, a test process) a base writes the version it
// holds, and the file it just wrote reads back with its tables and its journal.
TEST(FichierSansInformationApplication, LaBaseEcritSaVersionEtSeRelit) {
  DossierTemporaire dossier;
  ASSERT_TRUE(dossier.Valide());
  ASSERT_EQ(GetInformationApplication(), nullptr);
  {
    TBaseReseauFixture base(dossier.Chemin());
    IPtr<IErreur> erreur;
    base.NetBase->CreerBaseAvecFichiers(base.NomFichier, {GOF_LectureEcritureExclusive}, nullptr, nullptr, 0, 0,
                                        nullptr, erreur);
    ASSERT_EQ(erreur, nullptr) << TexteErreur(erreur);
    EXPECT_TRUE(VersionsEgales(base.NetBase->GetVersionEcriture(), VersionFixture(), 4));
    TypeMatiereTest math = Matiere(0, "MATH");
    base.NetMatieres()->NetCreerArticle(&math);
  }
  const std::string octets = LireFichier(dossier / "fixture.nvb");
  ASSERT_GE(octets.size(), 276u);
  EXPECT_EQ(octets.substr(4, 8), std::string("\x07"
                                             "FIXTURE",
                                             8));
  TBaseReseauFixture relue(dossier.Chemin());
  IPtr<IErreur> erreur;
  relue.NetBase->LireBaseDepuisFichiers(relue.NomFichier, {GOF_LectureEcriture}, nullptr, 0, 0, nullptr, erreur);
  EXPECT_EQ(erreur, nullptr) << TexteErreur(erreur);
  ASSERT_EQ(relue.Matieres()->NumerosArticles().size(), 1u);
  EXPECT_EQ(relue.Matieres()->Get(relue.Matieres()->NumerosArticles()[0]).Code.VersChaine(), "MATH");
}

TEST_F(FichierDeBase, EcritureCompleteParRemplacementPuisDeuxAjoutsEtUnFlush) {
  {
    TBaseReseauFixture base(FDossier.Chemin());
    ASSERT_NO_FATAL_FAILURE(CreerBase(base));
    TNetFichier* fichier = base.NetBase->FichierControle();
    TypeMatiereTest math = Matiere(0, "MATH");
    base.NetMatieres()->NetCreerArticle(&math);  // journalled
    fichier->Flush();
    TFichierReseau* avant = fichier->GetFichier();
    IPtr<IErreur> erreur;
    fichier->Ecrire(nullptr, nullptr, false, erreur);
    ASSERT_EQ(erreur, nullptr) << TexteErreur(erreur);
    // The file was replaced: a new disk file is open, nothing is left beside it.
    EXPECT_NE(fichier->GetFichier(), avant);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(FDossier.Chemin()), {}), 1);
    const int64_t tailleSansJournal = std::filesystem::file_size(Nom());
    EXPECT_EQ(fichier->GetTailleFichier(), tailleSansJournal);

    // Right after the rewrite another process still cannot take the file.
    EXPECT_EQ(DansUnAutreProcessus([&] { return EssayerDOuvrir(Nom()); }), 0);

    TypeMatiereTest phys = Matiere(0, "PHYS");
    base.NetMatieres()->NetCreerArticle(&phys);
    const int64_t apresUn = fichier->FinJournal();
    TypeMatiereTest chim = Matiere(0, "CHIM");
    base.NetMatieres()->NetCreerArticle(&chim);
    EXPECT_GT(apresUn, tailleSansJournal);
    EXPECT_GT(fichier->FinJournal(), apresUn);
    EXPECT_TRUE(fichier->NecessiteFlush());
    fichier->Flush();
    EXPECT_FALSE(fichier->NecessiteFlush());
  }
  EXPECT_EQ(DansUnAutreProcessus([&] { return EssayerDOuvrir(Nom()); }), 1);
  TBaseReseauFixture relue(FDossier.Chemin());
  EXPECT_EQ(Ouvrir(relue, Nom(), GOF_LectureEcriture), nullptr);
  EXPECT_EQ(Codes(relue), (std::vector<std::string>{"MATH", "PHYS", "CHIM"}));
  EXPECT_EQ(relue.NetBase->FichierControle()->PositionJournalTronque(), -1);
}

// A journal append that the disk refuses part-way (the file may not grow past a limit) is cut back
// at once: the commands appended next follow the last complete block and read back.
TEST_F(FichierDeBase, UnAjoutRefuseEnCoursDeRouteEstRetire) {
  const int etape = DansUnAutreProcessus([&] {
    TBaseReseauFixture base(FDossier.Chemin());
    CreerBase(base);
    if (::testing::Test::HasFatalFailure()) return 1;
    TypeMatiereTest math = Matiere(0, "MATH");
    base.NetMatieres()->NetCreerArticle(&math);
    base.NetBase->FichierControle()->Flush();
    ::signal(SIGXFSZ, SIG_IGN);
    rlimit limite{};
    ::getrlimit(RLIMIT_FSIZE, &limite);
    const rlimit ancienne = limite;
    limite.rlim_cur = static_cast<rlim_t>(base.NetBase->FichierControle()->FinJournal() + 10);
    if (::setrlimit(RLIMIT_FSIZE, &limite) != 0) return 2;
    bool refuse = false;
    try {
      TypeMatiereTest phys = Matiere(0, "PHYS");
      base.NetMatieres()->NetCreerArticle(&phys);
    } catch (const std::exception&) {
      refuse = true;
    }
    if (!refuse) return 3;
    if (::setrlimit(RLIMIT_FSIZE, &ancienne) != 0) return 4;
    TypeMatiereTest chim = Matiere(0, "CHIM");
    base.NetMatieres()->NetCreerArticle(&chim);
    base.NetBase->FichierControle()->Flush();
    return 0;
  });
  ASSERT_EQ(etape, 0);
  TBaseReseauFixture relue(FDossier.Chemin());
  EXPECT_EQ(Ouvrir(relue, Nom(), GOF_LectureEcriture), nullptr);
  EXPECT_EQ(relue.NetBase->FichierControle()->PositionJournalTronque(), -1);
  EXPECT_EQ(Codes(relue), (std::vector<std::string>{"MATH", "CHIM"}));
}

// A journal append torn at every byte of its block (the medium takes the bytes before the cut, then
// refuses the rest) is refused and cut back to the last complete block; once the medium takes every
// byte again, the commands appended follow that block and read back. (Through the base, a refused
// append is retried on the disk file reopened: the file object is driven here directly.)
TEST_F(FichierDeBase, UnAjoutDechireAChaqueOctetEstRetire) {
  std::string octets;
  {
    TBaseReseauFixture base(FDossier.Chemin());
    ASSERT_NO_FATAL_FAILURE(CreerBase(base));
    TypeMatiereTest math = Matiere(0, "MATH");
    base.NetMatieres()->NetCreerArticle(&math);
    TypeMatiereTest phys = Matiere(0, "PHYS");
    const uint32_t nPhys = base.NetMatieres()->NetCreerArticle(&phys);
    UniqueObjet<TCommandeModificationArticle> commande(
        Creer<TCommandeModificationArticle>(base.NetMatieres(), TypeNetCommande::M, nPhys));
    // The disk file gives way to a failing stream that holds its bytes.
    TNetFichier* fichier = base.NetBase->FichierControle();
    TFichierReseau* disque = fichier->GetFichier();
    auto* flux = Creer<TFluxEssai>(LireFichier(Nom()).substr(0, static_cast<size_t>(fichier->FinJournal())));
    fichier->SetFichier(Creer<TFichierReseau>(flux, true, disque->FormatterClass()));
    Liberer(disque);
    const std::string avant = Octets(*flux);

    int64_t coupe = static_cast<int64_t>(avant.size());
    for (bool ajoute = false; !ajoute; ++coupe) {
      SCOPED_TRACE("coupe " + std::to_string(coupe));
      ASSERT_LT(coupe, static_cast<int64_t>(avant.size()) + 1000) << "no append is ever taken whole";
      flux->FinEcriture = coupe;
      IPtr<IErreur> erreur;
      try {
        fichier->EcrireCommandes({commande.get()}, erreur);
        ajoute = true;
      } catch (const EExceptionEcritureFichier& e) {
        ASSERT_EQ(Octets(*flux), avant) << TexteException(e);
      }
      ASSERT_TRUE(FichierOuvrable(InspecterFichierEssai(Octets(*flux), Nom())));
      EXPECT_EQ(erreur, nullptr) << TexteErreur(erreur);
    }
    // The block was refused at each of its bytes, then taken whole at its own length.
    const int64_t bloc = coupe - 1 - static_cast<int64_t>(avant.size());
    EXPECT_GT(bloc, 8);
    EXPECT_EQ(flux->Size(), static_cast<int64_t>(avant.size()) + bloc);
    flux->FinEcriture = -1;
    IPtr<IErreur> erreur;
    fichier->EcrireCommandes({commande.get()}, erreur);
    EXPECT_EQ(erreur, nullptr) << TexteErreur(erreur);
    EXPECT_EQ(flux->Size(), static_cast<int64_t>(avant.size()) + 2 * bloc);
    octets = Octets(*flux);
  }
  const std::string nom = FDossier.Ecrire("relu.nvb", octets);
  const TResultatInspection inspection = InspecterFichierEssai(octets, nom);
  EXPECT_TRUE(inspection.EstSain()) << RaisonInspection(inspection);
  TBaseReseauFixture relue(FDossier.Chemin());
  EXPECT_EQ(Ouvrir(relue, nom, GOF_LectureEcriture), nullptr);
  EXPECT_EQ(relue.NetBase->FichierControle()->PositionJournalTronque(), -1);
  EXPECT_EQ(Codes(relue), (std::vector<std::string>{"MATH", "PHYS"}));
  EXPECT_TRUE(SansFaute(InvariantsNetBase(*relue.NetBase, true)));
}

TEST_F(FichierDeBase, UneReecritureRefuseeLaisseLAncienFichier) {
  {
    TBaseReseauFixture base(FDossier.Chemin());
    ASSERT_NO_FATAL_FAILURE(CreerBase(base));
    TypeMatiereTest math = Matiere(0, "MATH");
    base.NetMatieres()->NetCreerArticle(&math);
  }
  const std::string avant = LireFichier(Nom());
  TBaseReseauFixture lecture(FDossier.Chemin());
  ASSERT_EQ(Ouvrir(lecture, Nom(), GOF_LectureSeule), nullptr);
  TNetFichier* fichier = lecture.NetBase->FichierControle();
  IPtr<IErreur> erreur;
  EXPECT_THROW(fichier->Ecrire(nullptr, nullptr, false, erreur), EExceptionEcritureFichierPhysique);
  EXPECT_NE(erreur, nullptr);
  EXPECT_EQ(LireFichier(Nom()), avant);
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(FDossier.Chemin()), {}), 1);
  EXPECT_TRUE(fichier->IsValidHandleFichier());
}

// A torn append that cannot be cut off (the file refuses its size change) stops the server: nothing is
// appended behind the torn block, which stays the journal's last, and the next opening cuts it off.
TEST_F(FichierDeBase, UnAjoutDechireQuiNePeutEtreRetireArreteLeServeur) {
  std::string octets;
  int64_t tailleAvant = 0;
  {
    TBaseReseauFixture base(FDossier.Chemin());
    ASSERT_NO_FATAL_FAILURE(CreerBase(base));
    TypeMatiereTest math = Matiere(0, "MATH");
    base.NetMatieres()->NetCreerArticle(&math);
    TNetFichier* fichier = base.NetBase->FichierControle();
    TFichierReseau* disque = fichier->GetFichier();
    auto* flux = Creer<TFluxEssai>(LireFichier(Nom()).substr(0, static_cast<size_t>(fichier->FinJournal())));
    fichier->SetFichier(Creer<TFichierReseau>(flux, true, disque->FormatterClass()));
    Liberer(disque);
    tailleAvant = flux->Size();
    flux->FinEcriture = tailleAvant + 9;
    flux->RefuserTaille = true;
    TypeMatiereTest phys = Matiere(0, "PHYS");
    EXPECT_THROW(base.NetMatieres()->NetCreerArticle(&phys), EExceptionArretServeurNecessaire);
    EXPECT_EQ(flux->Size(), tailleAvant + 9) << "the torn block is the journal's last";
    octets = Octets(*flux);
  }
  const std::string nom = FDossier.Ecrire("relu.nvb", octets);
  TBaseReseauFixture relue(FDossier.Chemin());
  EXPECT_NE(Ouvrir(relue, nom, GOF_LectureEcriture), nullptr);
  EXPECT_EQ(relue.NetBase->FichierControle()->PositionJournalTronque(), tailleAvant);
  EXPECT_EQ(Codes(relue), (std::vector<std::string>{"MATH"}));
}

// The journal torn at every byte of its last block: every complete command is replayed, the torn
// tail is cut off (read-write) or left (read-only), the event is reported, the base opens.
TEST_F(FichierDeBase, JournalTronqueAChaqueOctetDuDernierBloc) {
  int64_t finPremier = 0;
  {
    TBaseReseauFixture base(FDossier.Chemin());
    ASSERT_NO_FATAL_FAILURE(CreerBase(base));
    TypeMatiereTest math = Matiere(0, "MATH");
    base.NetMatieres()->NetCreerArticle(&math);
    finPremier = base.NetBase->FichierControle()->FinJournal();
    TypeMatiereTest phys = Matiere(0, "PHYS");
    base.NetMatieres()->NetCreerArticle(&phys);
  }
  const std::string complet = LireFichier(Nom());
  ASSERT_GT(static_cast<int64_t>(complet.size()), finPremier + 8);

  TJournauxEspionEnregistre journaux;
  for (int64_t coupe = finPremier; coupe <= static_cast<int64_t>(complet.size()); ++coupe) {
    for (TypeModeOuvertureFichier mode : {GOF_LectureEcriture, GOF_LectureSeule}) {
      SCOPED_TRACE("coupe " + std::to_string(coupe) + " mode " + std::to_string(mode));
      const std::string nom = FDossier.Ecrire("coupe.nvb", complet.substr(0, static_cast<size_t>(coupe)));
      ASSERT_TRUE(FichierOuvrable(InspecterFichierEssai(LireFichier(nom), nom)));
      journaux->Evenements.clear();
      TBaseReseauFixture base(FDossier.Chemin());
      IPtr<IErreur> erreur = Ouvrir(base, nom, mode);
      ASSERT_TRUE(base.NetBase->GetEstChargee());
      ASSERT_TRUE(SansFaute(InvariantsNetBase(*base.NetBase, true)));
      ASSERT_TRUE(FichierOuvrable(InspecterFichierEssai(LireFichier(nom), nom)));
      const bool entier = coupe == finPremier || coupe == static_cast<int64_t>(complet.size());
      EXPECT_EQ(Codes(base), entier && coupe != finPremier ? (std::vector<std::string>{"MATH", "PHYS"})
                                                           : (std::vector<std::string>{"MATH"}));
      const TNetFichier* fichier = base.NetBase->FichierControle();
      if (entier) {
        EXPECT_EQ(erreur, nullptr) << TexteErreur(erreur);
        EXPECT_EQ(fichier->PositionJournalTronque(), -1);
        EXPECT_TRUE(journaux->Evenements.empty());
        continue;
      }
      EXPECT_EQ(fichier->PositionJournalTronque(), finPremier);
      const std::string texte = TexteErreur(erreur);
      EXPECT_NE(texte.find("TNetFichier.Lire : Erreur de lecture " + nom), std::string::npos) << texte;
      EXPECT_NE(texte.find(FormaterMessage(MsgJournalTronque, {nom, std::to_string(finPremier)})), std::string::npos)
          << texte;
      EXPECT_EQ(journaux->Textes({&TEvenementEspion::Categorie, &TEvenementEspion::Description}),
                (std::vector<std::string>{"Base|Journal de commandes tronqué"}));
      const int64_t taille = static_cast<int64_t>(std::filesystem::file_size(nom));
      if (mode == GOF_LectureEcriture) {
        EXPECT_NE(texte.find(MsgJournalTronqueRetire), std::string::npos) << texte;
        EXPECT_EQ(taille, finPremier);
      } else {
        EXPECT_NE(texte.find(MsgJournalTronqueConserve), std::string::npos) << texte;
        EXPECT_EQ(taille, coupe);
      }
    }
  }
}

// Before a torn tail is cut the whole file is copied aside, under the first free name, and the read says
// how many bytes it cut and that the tail was its only fault; read-only, nothing is copied or cut; a copy
// that the disk refuses (the file may not grow past a limit) leaves the tail and no copy, and says why.
TEST_F(FichierDeBase, UnJournalTronqueEstCopieAvantLaCoupe) {
  int64_t finPremier = 0;
  {
    TBaseReseauFixture base(FDossier.Chemin());
    ASSERT_NO_FATAL_FAILURE(CreerBase(base));
    TypeMatiereTest math = Matiere(0, "MATH");
    base.NetMatieres()->NetCreerArticle(&math);
    finPremier = base.NetBase->FichierControle()->FinJournal();
    TypeMatiereTest phys = Matiere(0, "PHYS");
    base.NetMatieres()->NetCreerArticle(&phys);
  }
  const std::string complet = LireFichier(Nom());
  const std::string tronque = complet.substr(0, complet.size() - 3);
  const int64_t coupe = static_cast<int64_t>(tronque.size());
  const std::string copie = Nom() + SuffixeCopieAvantTroncature;
  struct Cas {
    const char* Nom;
    TypeModeOuvertureFichier Mode;
    std::string Copie;  // empty: none made
    int64_t Taille;     // of the file once opened
  };
  const Cas cas[] = {
      {"read-write: copied, then cut", GOF_LectureEcriture, copie, finPremier},
      {"again: the next free name, the first copy kept", GOF_LectureEcriture, copie + ".2", finPremier},
      {"read-only: neither copied nor cut", GOF_LectureSeule, "", coupe},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    FDossier.Ecrire("fixture.nvb", tronque);
    TBaseReseauFixture base(FDossier.Chemin());
    const std::string texte = TexteErreur(Ouvrir(base, Nom(), c.Mode));
    ASSERT_TRUE(base.NetBase->GetEstChargee()) << texte;
    EXPECT_EQ(Codes(base), (std::vector<std::string>{"MATH"}));
    const TNetFichier* fichier = base.NetBase->FichierControle();
    EXPECT_EQ(fichier->PositionJournalTronque(), finPremier);
    EXPECT_TRUE(fichier->TroncatureSeuleFaute()) << texte;
    EXPECT_EQ(fichier->CopieAvantTroncature(), c.Copie);
    EXPECT_EQ(fichier->OctetsRetiresJournal(), c.Copie.empty() ? 0 : coupe - finPremier);
    EXPECT_EQ(static_cast<int64_t>(std::filesystem::file_size(Nom())), c.Taille);
    if (!c.Copie.empty()) {
      EXPECT_EQ(LireFichier(c.Copie), tronque);
    }
  }
  EXPECT_EQ(LireFichier(copie), tronque) << "an earlier copy is never overwritten";

  // The copy refused: the child reports what it read.
  FDossier.Ecrire("fixture.nvb", tronque);
  const int etape = DansUnAutreProcessus([&] {
    ::signal(SIGXFSZ, SIG_IGN);
    rlimit limite{};
    ::getrlimit(RLIMIT_FSIZE, &limite);
    limite.rlim_cur = static_cast<rlim_t>(coupe - 1);
    if (::setrlimit(RLIMIT_FSIZE, &limite) != 0) return 2;
    TBaseReseauFixture base(FDossier.Chemin());
    const std::string texte = TexteErreur(Ouvrir(base, Nom(), GOF_LectureEcriture));
    if (!base.NetBase->GetEstChargee()) return 3;
    const TNetFichier* fichier = base.NetBase->FichierControle();
    if (fichier->PositionJournalTronque() != finPremier || fichier->OctetsRetiresJournal() != 0 ||
        !fichier->CopieAvantTroncature().empty())
      return 4;
    const std::string raison = FormaterMessage(MsgJournalTronqueSansCopie, {TexteErreurSysteme(EFBIG)});
    return texte.find(raison) == std::string::npos ? 5 : 0;
  });
  EXPECT_EQ(etape, 0);
  EXPECT_EQ(LireFichier(Nom()), tronque) << "the tail is left";
  EXPECT_FALSE(std::filesystem::exists(copie + ".3")) << "no partial copy is left";
}

// Only what a cut append leaves is a torn tail: the first bytes of a tag, or an append over the room
// whose first byte did not land (a crash between its two writes), reported and cut off, the commands
// before it replayed. Zeros only behind the journal are the room of a file that was not closed: the
// base opens without a word, and they are cut off (read-write) or left (read-only). Bytes that start no
// block, behind the journal or in its middle, refuse the file whole and leave it as it was (a damaged
// tag must not cut off the commands behind it).
TEST_F(FichierDeBase, SeulUnAjoutCoupeEstUnJournalTronque) {
  std::vector<int64_t> fins;
  {
    TBaseReseauFixture base(FDossier.Chemin());
    ASSERT_NO_FATAL_FAILURE(CreerBase(base));
    fins.push_back(base.NetBase->FichierControle()->FinJournal());
    for (const char* code : {"MATH", "PHYS", "CHIM"}) {
      TypeMatiereTest matiere = Matiere(0, code);
      base.NetMatieres()->NetCreerArticle(&matiere);
      fins.push_back(base.NetBase->FichierControle()->FinJournal());
    }
  }
  const std::string complet = LireFichier(Nom());
  ASSERT_EQ(static_cast<int64_t>(complet.size()), fins[3]) << "a closed file ends with its last block";
  std::string tagAbime = complet;
  tagAbime[static_cast<size_t>(fins[1]) + 4] = 'X';  // "CMD" of the second command becomes "XMD"
  // The last block written over the room but for its first byte, the rest of the room behind it.
  std::string sansPremierOctet = complet + std::string(3000, '\0');
  sansPremierOctet[static_cast<size_t>(fins[2])] = '\0';
  const std::vector<std::string> tous{"MATH", "PHYS", "CHIM"};
  struct Cas {
    const char* nom;
    std::string contenu;
    TypeModeOuvertureFichier mode;
    int64_t tronqueA;  // -1: no torn tail
    int64_t taille;    // of the file once opened; -1: refused, left as it was
    std::vector<std::string> codes;
  };
  const Cas cas[] = {
      {"zeros behind the journal", complet + std::string(40, '\0'), GOF_LectureEcriture, -1, fins[3], tous},
      {"zeros behind the journal, read-only", complet + std::string(40, '\0'), GOF_LectureSeule, -1, fins[3] + 40,
       tous},
      {"zeros behind the data, no journal",
       complet.substr(0, static_cast<size_t>(fins[0])) + std::string(600, '\0'),
       GOF_LectureEcriture,
       -1,
       fins[0],
       {}},
      {"the first bytes of a tag", complet + std::string("\x03\x00\x00", 3), GOF_LectureEcriture, fins[3], fins[3],
       tous},
      {"a block over the room whose first byte did not land",
       sansPremierOctet,
       GOF_LectureEcriture,
       fins[2],
       fins[2],
       {"MATH", "PHYS"}},
      {"the same, read-only",
       sansPremierOctet,
       GOF_LectureSeule,
       fins[2],
       static_cast<int64_t>(sansPremierOctet.size()),
       {"MATH", "PHYS"}},
      {"bytes that start no block behind the journal", complet + "illisible", GOF_LectureEcriture, -1, -1, {}},
      {"zeros, then other bytes: an append over the room whose head did not land",
       complet + std::string(40, '\0') + "x", GOF_LectureEcriture, fins[3], fins[3], tous},
      {"a damaged tag in the middle of the journal", tagAbime, GOF_LectureEcriture, -1, -1, {}},
  };
  TJournauxEspionEnregistre journaux;
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    const std::string nom = FDossier.Ecrire("cas.nvb", c.contenu);
    journaux->Evenements.clear();
    TBaseReseauFixture base(FDossier.Chemin());
    IPtr<IErreur> erreur;
    try {
      erreur = Ouvrir(base, nom, c.mode);
    } catch (const EResultat& e) {
      erreur = e.Erreur();
    }
    const std::string texte = TexteErreur(erreur);
    if (c.taille >= 0) {
      ASSERT_TRUE(base.NetBase->GetEstChargee()) << texte;
      EXPECT_EQ(base.NetBase->FichierControle()->PositionJournalTronque(), c.tronqueA);
      EXPECT_EQ(Codes(base), c.codes);
      EXPECT_EQ(static_cast<int64_t>(std::filesystem::file_size(nom)), c.taille);
      if (c.mode == GOF_LectureEcriture)
        EXPECT_EQ(base.NetBase->FichierControle()->FinJournal(), c.taille) << "the appends follow the last block";
      if (c.tronqueA < 0) {
        EXPECT_EQ(erreur, nullptr) << texte;
        EXPECT_TRUE(journaux->Evenements.empty());
      } else {
        EXPECT_NE(texte.find(FormaterMessage(MsgJournalTronque, {nom, std::to_string(c.tronqueA)})), std::string::npos)
            << texte;
        EXPECT_EQ(journaux->Textes({&TEvenementEspion::Categorie, &TEvenementEspion::Description}),
                  (std::vector<std::string>{"Base|Journal de commandes tronqué"}));
      }
      continue;
    }
    EXPECT_FALSE(base.NetBase->GetEstChargee());
    const int64_t position = c.contenu == tagAbime ? fins[1] : fins[3];
    EXPECT_NE(texte.find(FormaterMessage(MsgBlocJournalIllisible, {nom, std::to_string(position)})), std::string::npos)
        << texte;
    EXPECT_EQ(LireFichier(nom), c.contenu);
  }
}

// The room of zeros follows the journal while the file is open for writing (the file grown to a
// multiple of its step), gone right after a full rewrite or a copy, back with the next commit, and cut
// off at close: the file is then its blocks, sound, and reads back whole.
TEST_F(FichierDeBase, LaReserveSuitLeJournalOuvertEtEstCoupeeALaFermeture) {
  std::string ouvert;
  int64_t fin = 0;
  {
    TBaseReseauFixture base(FDossier.Chemin());
    ASSERT_NO_FATAL_FAILURE(CreerBase(base));
    TNetFichier* fichier = base.NetBase->FichierControle();
    TypeMatiereTest math = Matiere(0, "MATH");
    base.NetMatieres()->NetCreerArticle(&math);
    fichier->Flush();
    EXPECT_EQ(static_cast<int64_t>(std::filesystem::file_size(Nom())), TailleReserveJournal);
    EXPECT_LT(fichier->FinJournal(), TailleReserveJournal);
    EXPECT_EQ(fichier->GetTailleFichier(), fichier->FinJournal());
    IPtr<IErreur> erreur;
    fichier->Ecrire(nullptr, nullptr, false, erreur);
    ASSERT_EQ(erreur, nullptr) << TexteErreur(erreur);
    EXPECT_EQ(static_cast<int64_t>(std::filesystem::file_size(Nom())), fichier->FinJournal());
    TypeMatiereTest phys = Matiere(0, "PHYS");
    base.NetMatieres()->NetCreerArticle(&phys);
    fichier->Flush();
    ouvert = LireFichier(Nom());
    fin = fichier->FinJournal();
    EXPECT_EQ(static_cast<int64_t>(ouvert.size()) % TailleReserveJournal, 0);
    EXPECT_EQ(ouvert.find_first_not_of('\0', static_cast<size_t>(fin)), std::string::npos);
    // A copy of the open file is its blocks alone; the next commit grows the room again.
    fichier->CopierFichier(Nom("copie.nvb"), true, false, erreur);
    ASSERT_EQ(erreur, nullptr) << TexteErreur(erreur);
    EXPECT_EQ(LireFichier(Nom("copie.nvb")), ouvert.substr(0, static_cast<size_t>(fin)));
    EXPECT_EQ(static_cast<int64_t>(std::filesystem::file_size(Nom())), fin);
    TypeMatiereTest chim = Matiere(0, "CHIM");
    base.NetMatieres()->NetCreerArticle(&chim);
    fichier->Flush();
    EXPECT_EQ(static_cast<int64_t>(std::filesystem::file_size(Nom())) % TailleReserveJournal, 0);
    ouvert = LireFichier(Nom());
    fin = fichier->FinJournal();
  }
  const std::string ferme = LireFichier(Nom());
  EXPECT_EQ(static_cast<int64_t>(ferme.size()), fin);
  EXPECT_EQ(ferme, ouvert.substr(0, static_cast<size_t>(fin)));
  const TResultatInspection inspection = InspecterFichierEssai(ferme, Nom());
  EXPECT_TRUE(inspection.EstSain()) << RaisonInspection(inspection);
  EXPECT_EQ(inspection.DebutZerosFinaux, -1);
  TBaseReseauFixture relue(FDossier.Chemin());
  EXPECT_EQ(Ouvrir(relue, Nom(), GOF_LectureEcriture), nullptr);
  EXPECT_EQ(Codes(relue), (std::vector<std::string>{"MATH", "PHYS", "CHIM"}));
}

// A disk that refuses the room's growth (the file may not grow past a limit): the commits go at the
// end of the file as without a room, land, and read back.
TEST_F(FichierDeBase, UneCroissanceRefuseeRetombeSurLAjoutEnFinDeFichier) {
  const int etape = DansUnAutreProcessus([&] {
    TBaseReseauFixture base(FDossier.Chemin());
    CreerBase(base);
    if (::testing::Test::HasFatalFailure()) return 1;
    TNetFichier* fichier = base.NetBase->FichierControle();
    ::signal(SIGXFSZ, SIG_IGN);
    rlimit limite{};
    ::getrlimit(RLIMIT_FSIZE, &limite);
    const int64_t avant = fichier->FinJournal();
    limite.rlim_cur = static_cast<rlim_t>(avant + 500);
    if (::setrlimit(RLIMIT_FSIZE, &limite) != 0) return 2;
    for (const char* code : {"MATH", "PHYS"}) {
      TypeMatiereTest matiere = Matiere(0, code);
      base.NetMatieres()->NetCreerArticle(&matiere);
      fichier->Flush();
    }
    const int64_t taille = static_cast<int64_t>(std::filesystem::file_size(Nom()));
    if (taille <= avant || taille != fichier->FinJournal()) return 3;
    return 0;
  });
  ASSERT_EQ(etape, 0);
  TBaseReseauFixture relue(FDossier.Chemin());
  EXPECT_EQ(Ouvrir(relue, Nom(), GOF_LectureEcriture), nullptr);
  EXPECT_EQ(relue.NetBase->FichierControle()->PositionJournalTronque(), -1);
  EXPECT_EQ(Codes(relue), (std::vector<std::string>{"MATH", "PHYS"}));
}

// After the repair, new commands follow the last complete one and are read back.
TEST_F(FichierDeBase, LesAjoutsApresReparationSontRelus) {
  int64_t finPremier = 0;
  {
    TBaseReseauFixture base(FDossier.Chemin());
    ASSERT_NO_FATAL_FAILURE(CreerBase(base));
    TypeMatiereTest math = Matiere(0, "MATH");
    base.NetMatieres()->NetCreerArticle(&math);
    finPremier = base.NetBase->FichierControle()->FinJournal();
  }
  {
    const std::string contenu = LireFichier(Nom());
    FDossier.Ecrire("fixture.nvb", contenu + std::string("\x03\x00\x00\x00"
                                                         "CM",
                                                         6));
    TBaseReseauFixture base(FDossier.Chemin());
    EXPECT_NE(Ouvrir(base, Nom(), GOF_LectureEcriture), nullptr);
    EXPECT_EQ(static_cast<int64_t>(std::filesystem::file_size(Nom())), finPremier);
    TypeMatiereTest phys = Matiere(0, "PHYS");
    base.NetMatieres()->NetCreerArticle(&phys);
  }
  TBaseReseauFixture relue(FDossier.Chemin());
  EXPECT_EQ(Ouvrir(relue, Nom(), GOF_LectureEcriture), nullptr);
  EXPECT_EQ(Codes(relue), (std::vector<std::string>{"MATH", "PHYS"}));
}

// A rewrite killed before its rename leaves its hidden new file: the next opening for writing and
// the next rewrite delete the free leftovers of this file only; a leftover still held stays.
TEST_F(FichierDeBase, LesNouveauxFichiersLaissesParUnArretSontSupprimes) {
  {
    TBaseReseauFixture base(FDossier.Chemin());
    ASSERT_NO_FATAL_FAILURE(CreerBase(base));
  }
  const std::string guid = "{0A1B2C3D-4E5F-6A7B-8C9D-0E1F2A3B4C5D}";
  const std::string laisse = ".fixture.nvb." + guid + ".tmp";
  const std::string tenu = ".fixture.nvb.{11111111-2222-3333-4444-555555555555}.tmp";
  const std::vector<std::string> etrangers = {".autre.nvb." + guid + ".tmp", ".fixture.nvb.pas-un-guid.tmp",
                                              "fixture.nvb." + guid + ".tmp", ".fixture.nvb." + guid + ".tmp.bak",
                                              ".fixture.nvb." + guid.substr(1, 36) + ".tmp"};
  auto planter = [&] {
    for (const std::string& nom : etrangers) FDossier.Ecrire(nom);
    FDossier.Ecrire(laisse);
    FDossier.Ecrire(tenu);
  };
  auto existe = [&](const std::string& ANom) { return std::filesystem::exists(FDossier / ANom); };
  planter();
  UniqueObjet<TFichierReseau> verrou(
      Creer<TFichierReseau>(FDossier / tenu, GOF_LectureEcritureExclusive, nullptr, false, false, false));

  {
    TBaseReseauFixture lecture(FDossier.Chemin());
    ASSERT_EQ(Ouvrir(lecture, Nom(), GOF_LectureSeule), nullptr);
    EXPECT_TRUE(existe(laisse)) << "a read-only opening changes nothing";
  }
  TBaseReseauFixture base(FDossier.Chemin());
  ASSERT_EQ(Ouvrir(base, Nom(), GOF_LectureEcriture), nullptr);
  EXPECT_FALSE(existe(laisse));
  EXPECT_TRUE(existe(tenu));
  for (const std::string& nom : etrangers) EXPECT_TRUE(existe(nom)) << nom;

  FDossier.Ecrire(laisse);
  verrou.reset();
  IPtr<IErreur> erreur;
  base.NetBase->FichierControle()->Ecrire(nullptr, nullptr, false, erreur);
  ASSERT_EQ(erreur, nullptr) << TexteErreur(erreur);
  EXPECT_FALSE(existe(laisse));
  EXPECT_FALSE(existe(tenu));
  for (const std::string& nom : etrangers) EXPECT_TRUE(existe(nom)) << nom;
}

}  // namespace
}  // namespace nv::test_net_fichier
