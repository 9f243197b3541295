// The SCONET import window's model over the BEE fixtures and variants of them written beside: the rows
// filled from the files chosen, the UAJ compared in capitals, dates a day apart disabling OK, responsibles
// without addresses refused, zip archives (one XML entry unpacked into a folder the base deletes, two
// entries ignored, a climbing name refused with nothing written outside), the options and OK.
#include "ui/server/modele_fiche_import_sconet.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "core/fichiers.h"
#include "core/support/dossier_temporaire.h"
#include "kernel/compresseur_zip.h"

namespace nv {
namespace {

using test::DossierTemporaire;

// Read in binary so that the bytes reach the test unchanged. A file that cannot be opened gives an
// empty string without an error, and the failure then shows in the checks of the caller.
std::string Fixture(const std::string& ARacine) {
  std::ifstream f(std::string(NV_RACINE_SOURCES) + "/tests/exchange/national/fixtures/bee/" + ARacine + ".xml",
                  std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(f), {});
}

// Replaces the first occurrence only, and returns the text unchanged when there is none. The text
// is taken by value, so calls can be nested to change several fields of one fixture.
std::string Remplacer(std::string ATexte, const std::string& AAvant, const std::string& AApres) {
  const size_t p = ATexte.find(AAvant);
  if (p != std::string::npos) ATexte.replace(p, AAvant.size(), AApres);
  return ATexte;
}

// The defaulted comparison lets a whole list of messages be checked at once, which also catches a
// message too many or in the wrong order.
struct TMessage {
  std::string Texte;
  std::string Titre;
  bool operator==(const TMessage&) const = default;
};

class ModeleFicheImportSconet : public ::testing::Test {
 protected:
  // The base must exist and be open before Modele is called, because the model is built on it and
  // on its list of files.
  ModeleFicheImportSconet() : Base(Creer<TBaseDbXMLSconet>()) { Base->OuvrirFichiers(); }

  std::string Ecrire(const std::string& ANom, const std::string& AContenu) {
    const std::string chemin = Dossier.Chemin() + "/" + ANom;
    // The stream is a temporary, closed at the end of this statement, so the content is on disk
    // before the path is returned. An existing file of that name is overwritten.
    std::ofstream(chemin, std::ios::binary) << AContenu;
    return chemin;
  }
  // A zip of the named entries, each holding the text given, written by Python's zipfile.
  // ALien: the entries are stored as symbolic links.
  std::string Zip(const std::string& ANom, const std::vector<std::pair<std::string, std::string>>& AEntrees,
                  bool ALien = false) {
    const std::string chemin = Dossier.Chemin() + "/" + ANom;
    // Names and paths are pasted between single quotes in the script, so they must not contain
    // any. The archive's path comes as the argument.
    std::string script = "import zipfile,sys\nz=zipfile.ZipFile(sys.argv[1],'w',zipfile.ZIP_DEFLATED)\n";
    int n = 0;
    for (const auto& e : AEntrees) {
      // The numbering restarts at 0 with each archive and overwrites the earlier sources. That is
      // harmless, as the script that read them has ended by then.
      const std::string source = Ecrire("source" + std::to_string(n) + ".bin", e.second);
      // A ZipInfo keeps the name as given (write() would make it relative).
      script += "i=zipfile.ZipInfo('" + e.first + "')\ni.compress_type=zipfile.ZIP_DEFLATED\n";
      // System 3 is Unix, for which the upper 16 bits of the attributes hold the file mode:
      // 0o120000 marks a symbolic link and 0o777 its permissions. The entry's content is then the
      // link's target.
      if (ALien) script += "i.create_system=3\ni.external_attr=0o120777<<16\n";
      script += "z.writestr(i,open('" + source + "','rb').read())\n";
      ++n;
    }
    script += "z.close()\n";
    const std::string fichierScript = Ecrire("zip.py", script);
    // system() waits for the script, so the archive is complete on return. A failing script is
    // recorded as a test failure, but the path is still returned.
    EXPECT_EQ(std::system(("/usr/bin/python3 '" + fichierScript + "' '" + chemin + "'").c_str()), 0);
    return chemin;
  }
  TModeleFicheImportSconet Modele(bool AMAJ = false, uint16_t AOptions = OptionSconetImporterEleves) {
    // Launching is only recorded here, so an empty Lancements means that OK was refused. Both
    // callbacks capture the fixture and not the local model, and stay valid once the model is
    // returned.
    TModeleFicheImportSconet modele(*Base, Base->FListeDesFichiers, AMAJ, AOptions, true,
                                    [this](uint16_t AOptionsImport) { Lancements.push_back(AOptionsImport); });
    modele.Message = [this](const std::string& ATexte, const std::string& ATitre) {
      Messages.push_back({ATexte, ATitre});
    };
    return modele;
  }

  // Members are destroyed in reverse order: the base goes first, while the folder holding its
  // files still exists.
  DossierTemporaire Dossier;
  UniqueObjet<TBaseDbXMLSconet> Base;
  std::vector<TMessage> Messages;
  std::vector<uint16_t> Lancements;
};

TEST_F(ModeleFicheImportSconet, LesLignesSuiventLesFichiersChoisis) {
  TModeleFicheImportSconet modele = Modele();
  const std::string eleves = Ecrire("eleves.xml", Fixture("BEE_ELEVES"));
  const std::string etab = Ecrire("etab.XML", Fixture("BEE_ETABLISSEMENTS"));
  // The three files come in one choice. The text file is passed over without a message, and the
  // extension in capitals is accepted like the other.
  modele.ChoisirFichiers({eleves, etab, Ecrire("notes.txt", "x")});
  EXPECT_TRUE(Messages.empty());
  EXPECT_TRUE(modele.AImporter(1));
  EXPECT_EQ(modele.NomFichier(1), "eleves.xml");
  EXPECT_EQ(modele.DateExport(1), "15/09/2009");
  EXPECT_EQ(modele.UAJ(1), "0751234A");
  // The establishments' file is recognised, never read.
  EXPECT_EQ(modele.NomFichier(6), "etab.XML");
  EXPECT_FALSE(modele.AImporter(6));
  EXPECT_TRUE(modele.BoutonChargerActif());
  EXPECT_TRUE(modele.BoutonReinitActif());
  // With pupils and no responsibles the state is 2; a later test gets 1 from responsibles chosen
  // without pupils.
  EXPECT_EQ(modele.EtatResponsables(), 2);
  ASSERT_TRUE(modele.Valider());
  // One launch, with the option word the model was built with.
  EXPECT_EQ(Lancements, std::vector<uint16_t>{OptionSconetImporterEleves});
}

// UAJ and Date are put in the structures file; the pupils' file keeps 0751234A and 15/09/2009. The
// two booleans say which of them must be found inconsistent.
struct TCasCoherence {
  const char* Nom;
  const char* UAJ;
  const char* Date;
  bool UAJIncoherents;
  bool DatesIncoherentes;
};

TEST_F(ModeleFicheImportSconet, LesFichiersDoiventConcernerLeMemeEtablissementEtLaMemeDate) {
  // Each row changes one thing: the case of the last letter, which must not count, then the day,
  // then the number itself.
  for (const TCasCoherence& c : {TCasCoherence{"casse", "0751234a", "15/09/2009", false, false},
                                 {"jour", "0751234A", "16/09/2009", false, true},
                                 {"uaj", "0759999B", "15/09/2009", true, false}}) {
    Messages.clear();
    TModeleFicheImportSconet modele = Modele();
    // The base and its list belong to the fixture and serve all three turns, so the list is
    // emptied of the files chosen in the previous one.
    modele.Reinitialiser();
    // The tags are part of the searched text, so only these fields change. The date's pattern
    // stops before the closing tag, which stays as it is in the fixture.
    const std::string structures = Ecrire(
        std::string(c.Nom) + ".xml",
        Remplacer(Remplacer(Fixture("BEE_STRUCTURES"), "<UAJ>0751234A</UAJ>", std::string("<UAJ>") + c.UAJ + "</UAJ>"),
                  "<DATE_EXPORT>15/09/2009", std::string("<DATE_EXPORT>") + c.Date));
    modele.ChoisirFichiers({Ecrire("eleves.xml", Fixture("BEE_ELEVES")), structures});
    EXPECT_EQ(modele.UAJIncoherents(), c.UAJIncoherents) << c.Nom;
    EXPECT_EQ(modele.DatesIncoherentes(), c.DatesIncoherentes) << c.Nom;
    EXPECT_EQ(modele.BoutonChargerActif(), !c.UAJIncoherents && !c.DatesIncoherentes) << c.Nom;
    // The message ends with a line break. Plain assignments are enough because no row is
    // inconsistent in both ways.
    std::string attendu;
    if (c.UAJIncoherents) attendu = std::string(MsgSconetMemeEtablissement) + "\r\n";
    if (c.DatesIncoherentes) attendu = std::string(MsgSconetMemeDate) + "\r\n";
    if (attendu.empty()) {
      EXPECT_TRUE(Messages.empty()) << c.Nom;
    } else {
      EXPECT_EQ(Messages, (std::vector<TMessage>{{attendu, TitreSconetFichiersIncorrects}})) << c.Nom;
    }
  }
}

TEST_F(ModeleFicheImportSconet, DesResponsablesSansAdresseSontRefuses) {
  TModeleFicheImportSconet modele = Modele();
  // The number and the date are filled in, so that the missing address is the only reason left to
  // refuse the file.
  const std::string sansAdresse =
      Ecrire("resp.xml",
             "<BEE_RESPONSABLES><PARAMETRES><UAJ>0751234A</UAJ><DATE_EXPORT>15/09/2009</DATE_EXPORT></PARAMETRES>"
             "<DONNEES><PERSONNES><PERSONNE><NOM>X</NOM></PERSONNE></PERSONNES></DONNEES></BEE_RESPONSABLES>");
  modele.ChoisirFichiers({sansAdresse});
  EXPECT_FALSE(modele.AImporter(2));
  EXPECT_EQ(modele.NomFichier(2), "");
  EXPECT_EQ(
      Messages,
      (std::vector<TMessage>{{std::string(MsgSconetResponsablesSansAdresse) + "\r\n", TitreSconetFichiersIncorrects}}));
  // With addresses, but without the pupils: taken, its data cell red.
  Messages.clear();
  // The same row now accepts another file: the refusal above left nothing behind that blocks it.
  modele.ChoisirFichiers({Ecrire("responsables.xml", Fixture("BEE_RESPONSABLES"))});
  EXPECT_TRUE(modele.AImporter(2));
  EXPECT_EQ(modele.EtatResponsables(), 1);
}

TEST_F(ModeleFicheImportSconet, SansLesElevesOKLaisseLaFenetreOuverte) {
  TModeleFicheImportSconet modele = Modele();
  modele.ChoisirFichiers({Ecrire("structures.xml", Fixture("BEE_STRUCTURES"))});
  // The button does not wait for the pupils' file; its absence is only found on OK, which answers
  // false to keep the window open.
  EXPECT_TRUE(modele.BoutonChargerActif());
  EXPECT_FALSE(modele.Valider());
  EXPECT_EQ(Messages, (std::vector<TMessage>{{MsgSconetElevesObligatoires, TitreSconetImportImpossible}}));
  EXPECT_TRUE(Lancements.empty());
  // A file gone since its choice keeps it open too.
  Messages.clear();
  const std::string eleves = Ecrire("eleves.xml", Fixture("BEE_ELEVES"));
  modele.ChoisirFichiers({eleves});
  // Removed after it was chosen, so Valider has to look at the disk again. The message gives the
  // full path and not the short name shown in the row.
  std::filesystem::remove(eleves);
  EXPECT_FALSE(modele.Valider());
  EXPECT_EQ(Messages, (std::vector<TMessage>{{"Le fichier " + eleves + " n'existe pas !", "Traitement Impossible"}}));
  EXPECT_TRUE(Lancements.empty());
}

TEST_F(ModeleFicheImportSconet, LesOptions) {
  // With neither import nor update asked for, a chosen file is not enough to enable the button.
  TModeleFicheImportSconet modele = Modele(false, 0);
  modele.ChoisirFichiers({Ecrire("eleves.xml", Fixture("BEE_ELEVES"))});
  EXPECT_FALSE(modele.BoutonChargerActif());
  EXPECT_FALSE(modele.AvecGroupesActif());
  // Ignored while the groups option is inactive. The same call is made again below, once updating
  // has been turned on, and then counts.
  modele.SetAvecGroupes(true);
  EXPECT_FALSE(modele.AvecGroupes());
  modele.SetMettreAJour(true);
  EXPECT_TRUE(modele.BoutonChargerActif());
  modele.SetAvecGroupes(true);
  EXPECT_EQ(modele.OptionsImportGEP(), OptionSconetMettreAJourEleves | OptionSconetAvecGroupes);
  modele.SetMettreAJour(false);
  // Turning the update off drops the groups with it: the word falls to 0 and does not keep the
  // groups bit alone.
  EXPECT_EQ(modele.OptionsImportGEP(), 0);
  // The codification update needs no option; a base without pupils has none to update.
  TModeleFicheImportSconet maj = Modele(true, 0);
  maj.ChoisirFichiers({Ecrire("eleves2.xml", Fixture("BEE_ELEVES"))});
  EXPECT_TRUE(maj.BoutonChargerActif());
  // Built directly because Modele passes true as the last condition, that the base has pupils.
  // With false, the update option given is dropped from the word.
  TModeleFicheImportSconet sansEleves(*Base, Base->FListeDesFichiers, false, OptionSconetMettreAJourEleves, false);
  EXPECT_EQ(sansEleves.OptionsImportGEP(), 0);
  EXPECT_FALSE(sansEleves.MettreAJourActif());
}

TEST_F(ModeleFicheImportSconet, LesArchivesZip) {
  TModeleFicheImportSconet modele = Modele();
  const std::string unSeul = Zip("eleves.zip", {{"BEE_ELEVES.XML", Fixture("BEE_ELEVES")}});
  const std::string deux =
      Zip("deux.zip", {{"BEE_STRUCTURES.xml", Fixture("BEE_STRUCTURES")}, {"autre.xml", Fixture("BEE_COMMUN")}});
  const std::string pasXML = Zip("texte.zip", {{"BEE_STRUCTURES.txt", Fixture("BEE_STRUCTURES")}});
  modele.ChoisirFichiers({unSeul, deux, pasXML});
  // An archive with two XML entries, or with none, is skipped without a message, and the valid one
  // beside them is still taken.
  EXPECT_TRUE(Messages.empty());
  ASSERT_TRUE(modele.AImporter(1));
  EXPECT_EQ(modele.NomFichier(1), "eleves.zip");
  // The row shows the archive's name while the path leads to the unpacked file. It is copied here
  // because it is needed after the base is gone.
  const std::string extrait = modele.FichierDeLigne(1)->FChemin;
  EXPECT_EQ(std::filesystem::path(extrait).filename(), "BEE_ELEVES.XML");
  EXPECT_TRUE(std::filesystem::exists(extrait));
  EXPECT_FALSE(modele.AImporter(3));
  EXPECT_FALSE(modele.AImporter(5));
  // The base deletes the unpacked folder after loading (here, with itself).
  Base.reset();
  EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(extrait).parent_path()));
}

TEST_F(ModeleFicheImportSconet, UneArchiveQuiRemonteEstRefuseeSansRienEcrire) {
  struct TCas {
    const char* Nom;
    bool Lien;
  };
  // Three ways out of the folder: a relative name that climbs, an absolute name, and a harmless
  // name stored as a link to a file elsewhere.
  for (const TCas& c :
       {TCas{"../BEE_ELEVES.xml", false}, {"/tmp/BEE_ELEVES_absolu.xml", false}, {"BEE_ELEVES.xml", true}}) {
    const char* nom = c.Nom;
    Messages.clear();
    // A new base for each turn, so that nothing carries over. It must come before Modele, which
    // takes a reference to it.
    Base.reset(Creer<TBaseDbXMLSconet>());
    Base->OuvrirFichiers();
    TModeleFicheImportSconet modele = Modele();
    // A temporary folder of the test's own: nothing else writes there.
    const std::filesystem::path temporaire = std::filesystem::path(Dossier.Chemin()) / "temporaire";
    std::filesystem::create_directories(temporaire);
    const char* ancien = std::getenv("TMPDIR");
    // Copied now because setenv may invalidate the pointer that getenv returned. Afterwards the
    // pointer only tells whether the variable was set.
    const std::string ancienTMPDIR = ancien ? ancien : "";
    setenv("TMPDIR", temporaire.c_str(), 1);
    std::error_code e;
    const std::string archive =
        Zip("remonte.zip", {{nom, c.Lien ? std::string("/etc/passwd") : Fixture("BEE_ELEVES")}}, c.Lien);
    modele.ChoisirFichiers({archive});
    EXPECT_EQ(Messages, (std::vector<TMessage>{{MsgSconetZipCorrompu, TitreSconetTraitementImpossible}})) << nom;
    EXPECT_FALSE(modele.AImporter(1)) << nom;
    EXPECT_FALSE(std::filesystem::exists(temporaire.parent_path() / "BEE_ELEVES.xml")) << nom;
    EXPECT_FALSE(std::filesystem::exists("/tmp/BEE_ELEVES_absolu.xml")) << nom;
    // Checks that the unpacking folder is gone too, and catches a climbing entry that would land
    // one level above it but still in here.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(temporaire, e), {}), 0) << nom;
    // The environment belongs to the whole process, so it is restored for the other tests. The
    // checks above use EXPECT and not ASSERT, which would leave the function before this point.
    if (ancien)
      setenv("TMPDIR", ancienTMPDIR.c_str(), 1);
    else
      unsetenv("TMPDIR");
  }
}

// An entry inflating past the bound (a megabyte of zeros against a kilobyte) is refused, nothing left in
// the folder; under the bound the same entry is unpacked.
TEST_F(ModeleFicheImportSconet, UneEntreeQuiGonfleAuDelaDeLaBorneEstRefusee) {
  const std::string bombe = Zip("bombe.zip", {{"BEE_ELEVES.xml", std::string(1 << 20, '\0')}});
  const std::string sortie = Dossier.Chemin() + "/sortie";
  EXPECT_THROW(DecompresserFichierZipSconet(bombe, sortie, {}, 1024), EArchiveZip);
  std::error_code e;
  // With the error code, a folder that does not exist counts as 0 entries just like an empty one.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(sortie, e), {}), 0);
  // The bound is now 2097152 bytes against 1048576 in the entry. The same archive passes, so the
  // bound alone caused the refusal above.
  const std::string extrait = DecompresserFichierZipSconet(bombe, sortie, {}, 2 << 20);
  EXPECT_EQ(std::filesystem::file_size(extrait), 1u << 20);
}

}  // namespace
}  // namespace nv
