// The export's zip in memory: entries in the order of their addition, a stream already read added whole,
// a name given twice, an entry added after the bytes were taken, and the archive checked by unzip -t and
// read back by the kernel's extractor; the dBase files inside are read back by python3-dbf.
#include "exchange/gep/export_zip.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "core/flux.h"
#include "core/support/dossier_temporaire.h"
#include "exchange/gep/fichier_dbase.h"
#include "kernel/compresseur_zip.h"

namespace nv {
namespace NV_FICHIER {

using test::DossierTemporaire;

std::string Sortie(const std::string& ACommande, int& ACode) {
  std::string sortie;
  if (FILE* p = ::popen((ACommande + " 2>&1").c_str(), "r")) {
    char tampon[4096];
    size_t n;
    while ((n = std::fread(tampon, 1, sizeof tampon, p)) > 0) sortie.append(tampon, n);
    ACode = ::pclose(p);
  }
  return sortie;
}

// The archive written to a file of the folder: its entries' names in order, and their contents.
struct ArchiveLue {
  std::vector<std::string> Noms;
  std::vector<std::string> Contenus;
};
ArchiveLue Lire(TExportZip& AZip, const DossierTemporaire& ADossier) {
  const std::string chemin = ADossier / "export.zip";
  TStream& flux = AZip.Flux();
  std::string octets(static_cast<size_t>(flux.Size()), '\0');
  flux.SetPosition(0);
  flux.ReadBuffer(octets.data(), flux.Size());
  test::EcrireFichier(chemin, octets);
  int code = -1;
  const std::string verification = Sortie("unzip -t '" + chemin + "'", code);
  EXPECT_EQ(code, 0) << verification;
  EXPECT_NE(verification.find("No errors detected"), std::string::npos) << verification;
  ArchiveLue r;
  TExtracteurZip extracteur;
  extracteur.Ouvrir(chemin);
  std::filesystem::create_directories(ADossier / "sortie");
  extracteur.SetRepertoireBase(ADossier / "sortie");
  for (int64_t i = 0; i < extracteur.NbEntrees(); ++i) {
    r.Noms.push_back(extracteur.NomEntree(i));
    extracteur.ExtraireEntree(i, r.Noms.back());
    r.Contenus.push_back(test::LireFichier(ADossier / ("sortie/" + r.Noms.back())));
  }
  return r;
}

TEST(ExportZip, EntriesKeepTheOrderOfTheirAdditionAndStreamsGoInWhole) {
  DossierTemporaire dossier;
  TExportZip zip;
  TStringStream b("contenu de B"), a(std::string(100000, 'a')), c("C");
  b.SetPosition(b.Size());  // read to its end already
  a.SetPosition(17);
  zip.AjouterDonnee("ZYV_B.DBF", b);
  zip.AjouterDonnee("ZYV_A.DBF", a);
  zip.AjouterDonnee("ZYV_C.DBF", c);
  const ArchiveLue lue = Lire(zip, dossier);
  EXPECT_EQ(lue.Noms, (std::vector<std::string>{"ZYV_B.DBF", "ZYV_A.DBF", "ZYV_C.DBF"}));
  EXPECT_EQ(lue.Contenus, (std::vector<std::string>{"contenu de B", std::string(100000, 'a'), "C"}));
  // Deflated: the repeated bytes take far less room than themselves.
  EXPECT_LT(zip.Flux().Size(), 2000);
}

TEST(ExportZip, ANameGivenTwiceKeepsTheLastContentAndLaterEntriesFollow) {
  DossierTemporaire dossier;
  TExportZip zip;
  TStringStream premier("premier"), second("second"), apres("après");
  zip.AjouterDonnee("X.DBF", premier);
  zip.AjouterDonnee("X.DBF", second);
  EXPECT_EQ(Lire(zip, dossier).Contenus, (std::vector<std::string>{"second"}));
  // An entry added once the bytes were taken goes after the others.
  zip.AjouterDonnee("Y.TXT", apres);
  const ArchiveLue lue = Lire(zip, dossier);
  EXPECT_EQ(lue.Noms, (std::vector<std::string>{"X.DBF", "Y.TXT"}));
  EXPECT_EQ(lue.Contenus, (std::vector<std::string>{"second", "après"}));
}

TEST(ExportZip, TheDBaseStreamsOfAnExportComeOutAsPython3DbfReadsThem) {
  DossierTemporaire dossier;
  TExportTamBrix zip;
  std::vector<IPtr<IFluxImportExport>> flux;
  for (const char* entite : {"ZYV_CLASSE.DBF", "ZYV_SALLE.DBF"}) {
    IPtr<TFichierDBase> f = CreerFichierDBase(entite);
    DefinirChampDBase("NOM", DBCHAINE, 8, 0, *f);
    flux.push_back(f->RemplirContenu(
        nullptr,
        [](TFichierDBase& a) {
          if (a.NumeroArticle() > 2) return true;
          EcrireChaineDBase(a, "NOM", a.NumeroArticle() == 1 ? "6ème A" : "5ème B", true);
          return false;
        },
        nullptr));
  }
  for (const auto& f : flux) zip.AjouterDonnee(f->GetNom(), *f->GetFlux());
  const ArchiveLue lue = Lire(zip, dossier);
  ASSERT_EQ(lue.Noms, (std::vector<std::string>{"ZYV_CLASSE.DBF", "ZYV_SALLE.DBF"}));
  for (const std::string& nom : lue.Noms) {
    int code = -1;
    EXPECT_EQ(Sortie("/usr/bin/python3 '" + std::string(NV_RACINE_SOURCES) + "/tests/exchange/gep/lire_dbf.py' '" +
                         (dossier / ("sortie/" + nom)) + "'",
                     code),
              "NOM:C:8:0\n6ème A\n5ème B\n");
    EXPECT_EQ(code, 0);
  }
}

TEST(ExportZip, AnArchiveWithoutEntryHasNoBytes) {
  TExportZip zip;
  EXPECT_EQ(zip.Flux().Size(), 0);
}

}  // namespace NV_FICHIER
}  // namespace nv
