/*
 * Exercises a file search that walks a folder tree breadth first and lists the entries whose names
 * match a pattern. The helpers for patterns and size texts are tested alone; the other tests build
 * real files in a temporary folder, and most drive TRechercheFichiers as a window would: set the
 * root, click search, then read the results. Lignes gives the entries found with their 64-bit
 * sizes, Rangees the displayed rows that ColonneClick sorts and Selectionner addresses by index.
 * Folders are read in no known order, so tests sort before relying on a position. The search runs
 * entirely inside RechercherClick, and the callback given to SetPompe is where a test can
 * interrupt it.
 */
#include "app/recherche_fichiers.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <optional>
#include <sstream>

#include "core/support/dossier_temporaire.h"
#include "core/support/processus.h"

namespace nv::test {
namespace NV_FICHIER {

// Tape is the text typed, Combo what the same string holds after the call, and Motif the pattern
// returned.
struct CasMotif {
  const char* Tape;
  const char* Combo;
  const char* Motif;
};

TEST(RechercheFichiers, MotifDuTexteTape) {
  // A bare name gets the .zyv extension. A name with another extension and no wildcard searches
  // for everything, so "notes.txt" gives "*". When .zyv stands in the middle the pattern is cut
  // just after it, in any case: "x.ZYV.old" gives "x.ZYV", though the typed text is kept.
  const CasMotif cas[] = {
      {"cours", "cours.zyv", "cours.zyv"}, {"*.bak", "*.bak", "*.bak"},         {"notes.txt", "notes.txt", "*"},
      {"*.arch", "*.arch", "*.arch"},      {"x.ZYV.old", "x.ZYV.old", "x.ZYV"}, {"a.tmp.zyv", "a.tmp.zyv", "a.tmp.zyv"},
  };
  for (const CasMotif& c : cas) {
    // A copy, because the function may rewrite its argument: "cours" comes back as "cours.zyv".
    std::string texte = c.Tape;
    EXPECT_EQ(MotifRechercheFichiers(texte), c.Motif) << c.Tape;
    EXPECT_EQ(texte, c.Combo) << c.Tape;
  }
  // Matching ignores case and covers the whole name, so "cours.zyv.bak" does not match "*.zyv".
  EXPECT_TRUE(NomCorrespondAuMotif("COURS.ZYV", "cours.zyv"));
  EXPECT_TRUE(NomCorrespondAuMotif("a.b.zyv", "*.zyv"));
  EXPECT_FALSE(NomCorrespondAuMotif("cours.zyv.bak", "*.zyv"));
  EXPECT_TRUE(NomCorrespondAuMotif("x", "*"));
  EXPECT_TRUE(NomCorrespondAuMotif("ab1", "a?1"));
}

// Below 1024 the size is given in bytes without the unit. From there on it is the whole number of
// 1024-byte blocks plus one, even for exact multiples: 2048 / 1024 + 1 = 3, and 3 GiB gives
// 3145728 + 1.
TEST(RechercheFichiers, TexteDesTailles) {
  EXPECT_EQ(TexteTaille(0, " Ko"), "0");
  EXPECT_EQ(TexteTaille(1023, " Ko"), "1023");
  EXPECT_EQ(TexteTaille(1024, " Ko"), "2 Ko");
  EXPECT_EQ(TexteTaille(2048, " Ko"), "3 Ko");
  EXPECT_EQ(TexteTaille(int64_t{3} << 30, " Ko"), "3145729 Ko");
}

// root: x.zyv, a/, d/, lien.zyv -> a; a: x.zyv, b/; d: x.zyv; a/b: x.zyv, boucle -> root, c/; a/b/c: x.zyv.
struct ArbreAvecBoucle {
  DossierTemporaire Dossier;
  ArbreAvecBoucle() {
    // Five names match "*.zyv"; autre.txt is there to be left out.
    for (const char* f : {"x.zyv", "a/x.zyv", "d/x.zyv", "a/b/x.zyv", "a/b/c/x.zyv", "a/b/c/autre.txt"})
      Dossier.Ecrire(f);
    // Points back to the root: a walk that followed links would go round without end.
    std::filesystem::create_directory_symlink(Dossier.Chemin(), Dossier / "a/b/boucle");
    // A link to a folder whose own name matches the pattern: it must be listed as an entry but not
    // entered.
    std::filesystem::create_directory_symlink(Dossier / "a", Dossier / "lien.zyv");
  }
};

TEST(RechercheFichiers, EnLargeurSansSuivreLesLiens) {
  ArbreAvecBoucle arbre;
  TRechercheFichiers recherche;
  // The extra slash must not be doubled in the results: cutting the root's length off a full path
  // has to leave "/x.zyv".
  recherche.SetRacine(arbre.Dossier.Chemin() + "/");
  recherche.RechercherClick();
  std::vector<std::string> chemins;
  for (const TypeLigne& l : recherche.Lignes())
    chemins.push_back(l.CheminComplet().substr(arbre.Dossier.Chemin().size()));
  // The five x.zyv plus the link lien.zyv. ASSERT, because the indexes below need all six.
  ASSERT_EQ(chemins.size(), 6u);
  // The root's two entries in the order read, then the first level, then each deeper one.
  std::vector<std::string> racine(chemins.begin(), chemins.begin() + 2);
  // Order inside one level depends on how the system lists folders, so each level is sorted before
  // comparing; the order between levels is what is tested.
  std::sort(racine.begin(), racine.end());
  EXPECT_EQ(racine, (std::vector<std::string>{"/lien.zyv", "/x.zyv"}));
  std::vector<std::string> niveau1(chemins.begin() + 2, chemins.begin() + 4);
  std::sort(niveau1.begin(), niveau1.end());
  EXPECT_EQ(niveau1, (std::vector<std::string>{"/a/x.zyv", "/d/x.zyv"}));
  EXPECT_EQ(chemins[4], "/a/b/x.zyv");
  EXPECT_EQ(chemins[5], "/a/b/c/x.zyv");
  // The root, a, d, a/b and a/b/c; neither of the two links counts as a folder.
  EXPECT_EQ(recherche.DossiersParcourus(), 5);
  EXPECT_EQ(recherche.FichiersTrouves(), 6);
  EXPECT_EQ(recherche.TextePanneau(), "6 fichier(s) trouvé(s), 5 dossier(s) parcouru(s)");
  EXPECT_TRUE(recherche.RechercherActif());
  EXPECT_TRUE(recherche.AnnulerActif());
  EXPECT_FALSE(recherche.ArreterActif());
}

// Root reads every folder: the walk then runs in a child that has become an ordinary account.
TEST(RechercheFichiers, DossierIlliblePasse) {
  DossierTemporaire dossier;
  dossier.Ecrire("ferme/x.zyv");
  dossier.Ecrire("ouvert/x.zyv");
  ::chmod(dossier.Chemin().c_str(), 0755);
  ::chmod((dossier / "ferme").c_str(), 0);
  const std::string racine = dossier.Chemin();
  const std::optional<std::string> trouves = TexteDUnAutreProcessus([racine] {
    // The group is changed first: once the user is no longer root, setgid would be refused. Run
    // from an ordinary account, both calls are skipped. A failure returns "setuid", which cannot
    // equal the expected text.
    if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) return std::string("setuid");
    std::string texte;
    const int64_t lus = ParcourirEnLargeur(racine, "*.zyv",
                                           [&](const TypeLigne& l) { texte += l.Dossier.substr(racine.size()) + ";"; });
    return texte + std::to_string(lus);
  });
  ::chmod((dossier / "ferme").c_str(), 0755);
  // Only the root and "ouvert" count as read; the closed folder is skipped without ending the
  // walk.
  EXPECT_EQ(trouves.value_or("?"), "/ouvert;2");
}

TEST(RechercheFichiers, TaillesSur64Bits) {
  DossierTemporaire dossier;
  dossier.Ecrire("petit.zyv", std::string(1023, 'x'));
  dossier.Ecrire("moyen.zyv", std::string(2048, 'x'));
  const std::string gros = dossier.Ecrire("gros.zyv", "");
  // 3 << 30 is 3221225472, beyond 32 bits, hence the shift on an int64_t.
  ASSERT_EQ(::truncate(gros.c_str(), int64_t{3} << 30), 0);  // sparse: no block written
  TRechercheFichiers recherche;
  recherche.SetRacine(dossier.Chemin());
  recherche.RechercherClick();
  recherche.ColonneClick(TRechercheFichiers::TypeColonne::Taille);
  ASSERT_EQ(recherche.Rangees().size(), 3u);
  EXPECT_EQ(recherche.Rangees()[0].Taille, "1023");
  EXPECT_EQ(recherche.Rangees()[1].Taille, "3 Ko");
  EXPECT_EQ(recherche.Rangees()[2].Taille, "3145729 Ko");
  // Lignes is searched by name instead of assuming an order; the expression yields the index of
  // gros.zyv among the three.
  EXPECT_EQ(
      recherche.Lignes()[recherche.Lignes()[0].Nom == "gros.zyv"   ? 0
                         : recherche.Lignes()[1].Nom == "gros.zyv" ? 1
                                                                   : 2]
          .Taille,
      int64_t{3} << 30);
  std::vector<std::string> premier;
  for (const auto& r : recherche.Rangees()) premier.push_back(r.Nom);
  // A second click on the same column must not reverse the order.
  recherche.ColonneClick(TRechercheFichiers::TypeColonne::Taille);
  std::vector<std::string> second;
  for (const auto& r : recherche.Rangees()) second.push_back(r.Nom);
  EXPECT_EQ(premier, second);
  EXPECT_EQ(premier, (std::vector<std::string>{"petit.zyv", "moyen.zyv", "gros.zyv"}));
}

TEST(RechercheFichiers, ArretApresLePremierDossier) {
  ArbreAvecBoucle arbre;
  TRechercheFichiers recherche;
  recherche.SetRacine(arbre.Dossier.Chemin());
  int pompes = 0;
  // The callback runs after a folder has been read, so a stop requested there leaves that folder's
  // entries in the results: the root's x.zyv and lien.zyv.
  recherche.SetPompe([&] {
    ++pompes;
    recherche.ArreterClick();
  });
  recherche.RechercherClick();
  EXPECT_EQ(pompes, 1);
  EXPECT_EQ(recherche.DossiersParcourus(), 1);
  EXPECT_EQ(recherche.FichiersTrouves(), 2);
  EXPECT_EQ(recherche.TextePanneau(), "2 fichier(s) trouvé(s), 1 dossier(s) parcouru(s) : recherche arrêtée");
  EXPECT_TRUE(recherche.RechercherActif());
  EXPECT_FALSE(recherche.ArreterActif());
  // A new search clears the stop.
  recherche.SetPompe({});
  recherche.RechercherClick();
  EXPECT_EQ(recherche.DossiersParcourus(), 5);
}

TEST(RechercheFichiers, SelectionEtOuverture) {
  DossierTemporaire dossier;
  dossier.Ecrire("base.zyv");
  dossier.Ecrire("notes.txt");
  TRechercheFichiers recherche;
  recherche.SetRacine(dossier.Chemin());
  // A pattern typed as "*.txt" is turned into "*", which is why base.zyv is found as well.
  recherche.SetTexteMotif("*.txt");
  recherche.RechercherClick();
  EXPECT_EQ(recherche.RechercheTexte(), "*");
  ASSERT_EQ(recherche.Rangees().size(), 2u);
  // Sorting by name fixes the indexes used below: 0 is base.zyv, 1 is notes.txt.
  recherche.ColonneClick(TRechercheFichiers::TypeColonne::Nom);
  recherche.Selectionner(1);
  EXPECT_TRUE(recherche.Arrete());
  EXPECT_FALSE(recherche.OuvrirFichierActif());  // notes.txt
  recherche.Selectionner(0);
  EXPECT_TRUE(recherche.OuvrirFichierActif());
  std::string ouvert;
  // The click hands the full path to the callback and returns the callback's answer.
  EXPECT_FALSE(recherche.OuvrirFichierClick([&](const std::string& c) {
    ouvert = c;
    return false;  // not loaded: the window stays
  }));
  EXPECT_EQ(ouvert, dossier / "base.zyv");
  EXPECT_TRUE(recherche.OuvrirFichierClick([](const std::string&) { return true; }));
}

TEST(RechercheFichiers, SupprimerOteLaRangeeQuandLeFichierEstParti) {
  DossierTemporaire dossier;
  dossier.Ecrire("a.zyv");
  dossier.Ecrire("b.zyv");
  TRechercheFichiers recherche;
  recherche.SetRacine(dossier.Chemin());
  recherche.RechercherClick();
  recherche.ColonneClick(TRechercheFichiers::TypeColonne::Nom);
  recherche.Selectionner(0);
  std::string question;
  // Refusing the confirmation deletes nothing and keeps the row.
  EXPECT_FALSE(recherche.SupprimerSelection([&](const std::string& q) {
    question = q;
    return false;
  }));
  EXPECT_EQ(question, "Supprimer ce fichier ?\r\n" + (dossier / "a.zyv"));
  EXPECT_TRUE(std::filesystem::exists(dossier / "a.zyv"));
  EXPECT_EQ(recherche.Rangees().size(), 2u);
  // The file gone behind the list's back: the deletion fails, the row stays.
  std::filesystem::remove(dossier / "a.zyv");
  EXPECT_FALSE(recherche.SupprimerSelection([](const std::string&) { return true; }));
  EXPECT_EQ(recherche.Rangees().size(), 2u);
  // b.zyv is still at index 1 because the failed deletion left the row of a.zyv in place.
  recherche.Selectionner(1);
  EXPECT_TRUE(recherche.SupprimerSelection([](const std::string&) { return true; }));
  EXPECT_FALSE(std::filesystem::exists(dossier / "b.zyv"));
  // The entry must leave both the displayed rows and the underlying results.
  ASSERT_EQ(recherche.Rangees().size(), 1u);
  EXPECT_EQ(recherche.Rangees()[0].Nom, "a.zyv");
  ASSERT_EQ(recherche.Lignes().size(), 1u);
  EXPECT_EQ(recherche.Lignes()[0].Nom, "a.zyv");
}

TEST(RechercheFichiers, LigneDeCommande) {
  DossierTemporaire dossier;
  // 1024 bytes, shown as "2 Ko" by the size rule tested above.
  dossier.Ecrire("sous/cours.zyv", std::string(1024, 'x'));
  dossier.Ecrire("sous/autre.zyv");
  std::ostringstream sortie, erreur;
  ASSERT_TRUE(RechercherBasesEnLigneDeCommande(dossier.Chemin(), "cours", sortie, erreur));
  const std::string texte = sortie.str();
  // rfind with position 0 tests a prefix: name, folder and size separated by tabs. What follows
  // the last tab is not compared.
  EXPECT_EQ(texte.rfind("cours.zyv\t" + (dossier / "sous") + "\t2 Ko\t", 0), 0u) << texte;
  EXPECT_NE(texte.find("\n1 fichier(s) trouvé(s), 2 dossier(s) parcouru(s)\n"), std::string::npos) << texte;
  // A root that does not exist makes the call return false, with the explanation on the error
  // stream.
  EXPECT_FALSE(RechercherBasesEnLigneDeCommande(dossier / "absent", "", sortie, erreur));
  EXPECT_NE(erreur.str().find("ne peut être parcouru"), std::string::npos);
}

}  // namespace NV_FICHIER
}  // namespace nv::test
