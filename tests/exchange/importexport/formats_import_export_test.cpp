// The saved formats: golden import and export files read and written back byte for byte and valid
// for the schemas of docs/formats, two tables in one file, a file of the other kind ignored, the
// correspondence of a renamed field, "DernierFichier" back as a column, the password's blob and the
// file's rights, and the bad inputs as a table, each with its message and the tree and correspondence
// unchanged. The golden import's password blob was written once by this engine (a scrambling differs
// at each writing); read back unchanged, it is written back as it was.
#include "exchange/importexport/formats_import_export.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "app/proprietes.h"
#include "core/support/dossier_temporaire.h"
#include "exchange/importexport/champs_types_export.h"
#include "exchange/importexport/champs_types_import.h"
#include "exchange/importexport/simulation_import.h"
#include "exchange/importexport/views_import_export.h"

namespace nv::test {
namespace NV_FICHIER {

using TListe = std::vector<std::string>;

std::string Fixture(const std::string& ANom) {
  return std::string(NV_RACINE_SOURCES) + "/tests/exchange/importexport/fixtures/" + ANom;
}

// The result is true only when the shell reports success, so a machine without xmllint gives false
// for a valid file too. Both paths sit between single quotes in the command: they may hold spaces
// but no single quote.
bool ValidePourLeSchema(const std::string& AFichier, const std::string& ASchema) {
  const std::string commande = "xmllint --noout --schema '" + std::string(NV_RACINE_SOURCES) + "/docs/formats/" +
                               ASchema + "' '" + AFichier + "' 2>/dev/null";
  return std::system(commande.c_str()) == 0;
}

// These tests write and read formats without running an export, so this table needs its three
// field names and nothing to load: it answers at once that there is no tuple.
class TExportLettres : public TExport {
  NV_CLASSE(TExportLettres, TExport)
 public:
  void DeclarerChamps() override {
    for (const char* nom : {"A", "B", "C"}) AjouterChamp(Creer<TChampExportString>(nom, nom, false));
  }
  void DebuterExport(TCibleExport*) override {}
  bool ChargerProchainTuple(TCibleExport*, TCorrespondanceExport*) override { return false; }
};

class TViewExportLettres : public TViewExportBase {
  NV_CLASSE(TViewExportLettres, TViewExportBase)
 public:
  // Both tables share the same fields and differ by name, which is what gives each its own node in
  // the saved file. The order counts: SetTableActive(0) selects "Lettres" and SetTableActive(1)
  // selects "autres".
  void DeclarerTables() override {
    const std::vector<TypeViewImportExportChamp> champs = {{"A", "Alpha", 0}, {"B", "Bravo", 0}, {"C", "Charlie", 0}};
    DeclarerTable("Lettres", "Les lettres", "lettres.txt", champs, ClasseImportExport<TExportLettres>());
    DeclarerTable("autres", "D'autres", "autres.txt", champs, ClasseImportExport<TExportLettres>());
  }
};

// Named from outside so that a test can rename a field.
class TImportEleves : public TImport {
  NV_CLASSE(TImportEleves, TImport)
 public:
  void DeclarerChamps() override {
    // The name is read when the fields are declared, so a test that renames the field has to do so
    // before it builds the views.
    AjouterChamp(Creer<TChampImportString>(FNomPrenom, false));
    AjouterChamp(Creer<TChampImportString>("Nom", false));
  }
  void DebuterImport(TCorrespondanceImport*) override {}
  void ValiderEtTransfererImport(TCorrespondanceImport*, const TypeHandlerImportExport&) override {}
  // This value is shared by the tests of the process. One that changes it must put "Prenom" back,
  // or the golden import's column "givenName" would no longer find its field in a later test.
  static inline std::string FNomPrenom = "Prenom";
};

class TViewImportEleves : public TViewImportBase {
  NV_CLASSE(TViewImportEleves, TViewImportBase)
 public:
  void DeclarerTables() override {
    DeclarerTable("Eleves", "Élèves", "eleves.txt", {{"Nom", "Nom", 0}, {"Prenom", "Prénom", 0}},
                  ClasseImportExport<TImportEleves>());
  }
};

// Keeps the messages in the order received. The function handed out captures this object's
// address, so a Messages must be declared before the format object that uses it and must outlive
// it.
struct Messages {
  TAfficheurErreurFormat Afficheur() {
    return [this](const std::string& AMessage) { Recus.push_back(AMessage); };
  }
  TListe Recus;
};

// An import window's views: the table of pupils, its correspondence and a source of the kind given.
struct VuesImport {
  // Members are built in the order of their declaration, so base exists when its first table is
  // made active here. Destruction runs the other way: corresp goes before base, whose table
  // provides the fields it points to.
  explicit VuesImport(TypeSourceImport ASource) : source(Creer<TViewImportSimulation>(ASource)) {
    base->SetTableActive(0);
  }
  // The cast holds because TViewImportEleves declares a single table, of a class derived from
  // TImport.
  TImport* Table() const { return static_cast<TImport*>(base->GetTable()); }
  // Turns the correspondence into text that a test can compare whole: a column "sn" tied to the
  // field "Nom" gives "sn=Nom", and a column without a field, such as "mail", gives "mail=".
  TListe Colonnes() const {
    TListe colonnes;
    for (const auto& entree : corresp->Entrees())
      colonnes.push_back(entree.Nom + "=" + (entree.Champ ? entree.Champ->FNom : ""));
    return colonnes;
  }
  UniqueObjet<TViewImportEleves> base{Creer<TViewImportEleves>()};
  UniqueObjet<TViewImportSimulation> source;
  UniqueObjet<TCorrespondanceImport> corresp{Creer<TCorrespondanceImport>(false)};
};

TEST(FormatsImportExport, DeuxTablesDUnExportDansUnFichierDOr) {
  DossierTemporaire dossier;
  ASSERT_TRUE(dossier.Valide());
  const std::string fichier = dossier / "export.xml";
  Messages messages;
  {
    // The views and the writer of this block are destroyed at its end, so what is checked further
    // down can come only from the file.
    UniqueObjet<TViewExportLettres> base(Creer<TViewExportLettres>());
    UniqueObjet<TViewExportCible> cible(Creer<TViewExportCible>());
    cible->FSeparateur = ',';
    cible->FAvecEntete = false;
    UniqueObjet<TImportExportSauvegardeFormat> format(Creer<TImportExportSauvegardeFormat>(messages.Afficheur()));
    base->SetTableActive(0);
    base->FViewTable->FNomFichier = "/donnees/lettres.csv";
    // Swaps the first and third fields: A, B, C becomes C, B, A, the order expected again after
    // the file is read back.
    base->FViewTable->Exchange(0, 2);
    base->FViewTable->SetExportChampParNom("A");
    format->EcrireLesParametresDExport(fichier, base.get(), cible.get());
    base->SetTableActive(1);
    base->FViewTable->SetChoixTous(true);
    // The second table goes to the same path through the same writer. The node of "Lettres"
    // written just before has to stay in the file beside the new one.
    format->EcrireLesParametresDExport(fichier, base.get(), cible.get());
  }
  EXPECT_TRUE(messages.Recus.empty());
  const std::string doree = LireFichier(Fixture("format_export.xml"));
  // Without this stop, two empty strings would compare equal below and the test would pass without
  // having compared a format.
  ASSERT_FALSE(doree.empty());
  EXPECT_EQ(LireFichier(fichier), doree);
  EXPECT_TRUE(ValidePourLeSchema(fichier, "format_export.xsd"));
  // The export must also fail the import schema; otherwise the check above could not tell one kind
  // of file from the other.
  EXPECT_FALSE(ValidePourLeSchema(fichier, "format_import.xsd"));

  // Read back and written again by another object: the same bytes, the choices restored.
  UniqueObjet<TViewExportLettres> base(Creer<TViewExportLettres>());
  UniqueObjet<TViewExportCible> cible(Creer<TViewExportCible>());
  UniqueObjet<TImportExportSauvegardeFormat> format(Creer<TImportExportSauvegardeFormat>(messages.Afficheur()));
  base->SetTableActive(0);
  format->LireLesParametresDExport(Fixture("format_export.xml"), base.get(), cible.get(), false);
  EXPECT_EQ(cible->FSeparateur, ',');
  EXPECT_FALSE(cible->FAvecEntete);
  EXPECT_EQ(base->FViewTable->FChampsDisponibles, (TListe{"C", "B", "A"}));
  EXPECT_EQ(base->FViewTable->FChampsAExporter, (TListe{"A"}));
  EXPECT_EQ(base->FViewTable->FNomFichier, "/donnees/lettres.csv");
  const std::string reecrit = dossier / "reecrit.xml";
  // Only "Lettres" is active here, yet the result must equal the golden file with its two tables.
  // The format object therefore has to keep the nodes it read for the other table and write them
  // out again.
  format->EcrireLesParametresDExport(reecrit, base.get(), cible.get());
  EXPECT_EQ(LireFichier(reecrit), doree);
  EXPECT_TRUE(messages.Recus.empty());
}

TEST(FormatsImportExport, UnImportDOrReluEtReecrit) {
  DossierTemporaire dossier;
  ASSERT_TRUE(dossier.Valide());
  Messages messages;
  VuesImport vues(tsiLDAP);
  UniqueObjet<TImportExportSauvegardeFormat> format(Creer<TImportExportSauvegardeFormat>(messages.Afficheur()));
  // The final false leaves the showing of errors on, so the empty list of messages checked next
  // means that the reading met no refusal.
  format->LireLesParametresDImport(Fixture("format_import.xml"), vues.base.get(), vues.source.get(), vues.corresp.get(),
                                   false);
  EXPECT_TRUE(messages.Recus.empty());
  EXPECT_EQ(vues.source->FUrl, "ldap://annuaire.exemple");
  EXPECT_EQ(vues.source->FLogin, "lecteur");
  EXPECT_FALSE(vues.source->FAnonyme);
  EXPECT_EQ(vues.source->FMotDePasse, "secret");
  EXPECT_EQ(vues.source->FObjet, "eleve");
  EXPECT_EQ(vues.source->FFiltre, "(classe=3A)");
  EXPECT_EQ(vues.source->FViewSource->FNombreLignesASimuler, -1);
  EXPECT_EQ(vues.base->FViewTable->FNomFichier, "eleves.ldif");
  // "DernierFichier" sits among the columns of the table's node and names no field, hence its
  // empty right side. The entries come sorted without regard to case, not in the order in which
  // they were associated.
  EXPECT_EQ(vues.Colonnes(), (TListe{"DernierFichier=", "givenName=Prenom", "mail=", "sn=Nom"}));

  const std::string reecrit = dossier / "import.xml";
  // The columns are associated again by hand, without "DernierFichier" and in another order than
  // the sorted one. The bytes must still match, so the order of these calls must not show in the
  // file.
  vues.corresp->Vider();
  vues.corresp->Associer("sn", vues.Table()->GetChampParPath("Nom"));
  vues.corresp->Associer("givenName", vues.Table()->GetChampParPath("Prenom"));
  vues.corresp->Associer("mail", nullptr);
  // The writer is the object that read the fixture, and the source still holds the password as
  // read. Scrambling it afresh would change the blob and break the comparison of bytes below.
  format->EcrireLesParametresDImport(reecrit, vues.base.get(), vues.source.get(), vues.corresp.get());
  EXPECT_TRUE(messages.Recus.empty());
  EXPECT_EQ(LireFichier(reecrit), LireFichier(Fixture("format_import.xml")));
  EXPECT_TRUE(ValidePourLeSchema(reecrit, "format_import.xsd"));
  struct stat etat {};
  ASSERT_EQ(::stat(reecrit.c_str(), &etat), 0);
  // The mask drops the file type that st_mode also carries. What is left must be read and write
  // for the owner and nothing for the group or others.
  EXPECT_EQ(etat.st_mode & 0777, 0600u) << "a file holding a password";
}

TEST(FormatsImportExport, LeMotDePasseNEstEcritQueSIlEstAMemoriser) {
  struct Cas {
    bool Memoriser;
    std::string MotDePasse;
    bool Blob;
  };
  // The blob needs both conditions: "secret" to be remembered gives one, "secret" not to be
  // remembered gives none, and an empty password gives none even when it is to be remembered.
  for (const Cas& c : {Cas{true, "secret", true}, Cas{false, "secret", false}, Cas{true, "", false}}) {
    DossierTemporaire dossier;
    const std::string fichier = dossier / "import.xml";
    VuesImport vues(tsiLDAP);
    vues.source->FMemoriserMdp = c.Memoriser;
    vues.source->FMotDePasse = c.MotDePasse;
    UniqueObjet<TImportExportSauvegardeFormat> format(Creer<TImportExportSauvegardeFormat>());
    format->EcrireLesParametresDImport(fichier, vues.base.get(), vues.source.get(), vues.corresp.get());
    const std::string texte = LireFichier(fichier);
    EXPECT_EQ(texte.find("nom=\"PWD\"") != std::string::npos, c.Blob) << c.Memoriser << c.MotDePasse;
    // The password must not appear in clear, whether it was saved as a blob or left out.
    EXPECT_EQ(texte.find("secret"), std::string::npos);
    struct stat etat {};
    ASSERT_EQ(::stat(fichier.c_str(), &etat), 0);
    // The rights are checked only for a file that holds the blob; without a password, the test
    // asks nothing of them.
    if (c.Blob) {
      EXPECT_EQ(etat.st_mode & 0077, 0u);
    }
    // New views and a new reader, so the password found below cannot be left over from the objects
    // that wrote the file.
    VuesImport relues(tsiLDAP);
    UniqueObjet<TImportExportSauvegardeFormat> lecteur(Creer<TImportExportSauvegardeFormat>());
    lecteur->LireLesParametresDImport(fichier, relues.base.get(), relues.source.get(), relues.corresp.get(), false);
    EXPECT_EQ(relues.source->FMotDePasse, c.Blob ? c.MotDePasse : "");
  }
}

TEST(FormatsImportExport, UnFormatDeTexteLuPourLePressePapiers) {
  DossierTemporaire dossier;
  const std::string fichier = dossier / "import.xml";
  {
    VuesImport vues(tsiTexteAvecSeparateur);
    // Both settings are given values to recognise after the reading; ';' in particular differs
    // from the tab that a source starts with.
    vues.source->GetViewSourceTxt()->FSeparateurChamps = ';';
    vues.source->GetViewSourceTxt()->FNePasImporterXPremieresLignes = 2;
    UniqueObjet<TImportExportSauvegardeFormat> format(Creer<TImportExportSauvegardeFormat>());
    format->EcrireLesParametresDImport(fichier, vues.base.get(), vues.source.get(), vues.corresp.get());
    EXPECT_TRUE(ValidePourLeSchema(fichier, "format_import.xsd"));
  }
  // The source is of another kind than the one that wrote the file. The clipboard must still pick
  // up the text settings saved for the delimited text source.
  VuesImport vues(tsiClipboard);
  UniqueObjet<TImportExportSauvegardeFormat> format(Creer<TImportExportSauvegardeFormat>());
  format->LireLesParametresDImport(fichier, vues.base.get(), vues.source.get(), vues.corresp.get(), false);
  EXPECT_EQ(vues.source->GetViewSourceTxt()->FSeparateurChamps, ';');
  EXPECT_EQ(vues.source->GetViewSourceTxt()->FNePasImporterXPremieresLignes, 2);
  // No column was associated before writing, so the entry "DernierFichier" comes back alone.
  EXPECT_EQ(vues.Colonnes(), (TListe{"DernierFichier="}));
}

TEST(FormatsImportExport, UnChampRenommeLaisseSaColonneSansChamp) {
  TImportEleves::FNomPrenom = "PrenomUsuel";
  VuesImport vues(tsiLDAP);
  UniqueObjet<TImportExportSauvegardeFormat> format(Creer<TImportExportSauvegardeFormat>());
  format->LireLesParametresDImport(Fixture("format_import.xml"), vues.base.get(), vues.source.get(), vues.corresp.get(),
                                   false);
  // Restored before the check, since the views have already been built and read with the other
  // name.
  TImportEleves::FNomPrenom = "Prenom";
  // The file still ties "givenName" to "Prenom", a name that the table no longer declares. The
  // column is kept with no field and the reading goes on: "sn" still finds "Nom".
  EXPECT_EQ(vues.Colonnes(), (TListe{"DernierFichier=", "givenName=", "mail=", "sn=Nom"}));
}

TEST(FormatsImportExport, UnFormatDExportDonneAUnImportEstIgnore) {
  Messages messages;
  VuesImport vues(tsiTexteAvecSeparateur);
  // Gives the correspondence something to lose; had it started empty, the check below would prove
  // nothing about its being emptied.
  vues.corresp->Associer("x", nullptr);
  UniqueObjet<TImportExportSauvegardeFormat> format(Creer<TImportExportSauvegardeFormat>(messages.Afficheur()));
  format->LireLesParametresDImport(Fixture("format_export.xml"), vues.base.get(), vues.source.get(), vues.corresp.get(),
                                   false);
  EXPECT_TRUE(messages.Recus.empty());
  EXPECT_EQ(vues.Colonnes(), TListe{}) << "no node of the table: the correspondence emptied";
  EXPECT_EQ(vues.source->GetViewSourceTxt()->FSeparateurChamps, '\t') << "the defaults";
  EXPECT_EQ(format->FProprietes->NbProprietes(), 1) << "GENERAL alone";
}

TEST(FormatsImportExport, LesEntreesRefuseesLaissentLArbreEtLaCorrespondance) {
  struct Cas {
    const char* Nom;
    std::string Texte;
    std::string Message;  // the start of the message shown (the loader's begins with its context)
  };
  const std::string refusDocType = "Format d'import/export refusé : le document déclare un type de document";
  // Builds nested entities: lol1 stands for ten "lol", and each level for ten of the one before.
  // Expanding lol9 would give 10 to the power 9 copies of three characters, about 3 GB from a very
  // short text.
  std::string rires = "<!ENTITY lol \"lol\">";
  for (int i = 1; i <= 9; ++i) {
    // The first level repeats "lol" itself, which has no number; level 2 repeats "lol1", level 3
    // "lol2", and so on.
    const std::string precedent = i == 1 ? "lol" : "lol" + std::to_string(i - 1);
    rires += "<!ENTITY lol" + std::to_string(i) + " \"";
    for (int j = 0; j < 10; ++j) rires += "&" + precedent + ";";
    rires += "\">";
  }
  const Cas cas[] = {
      {"DOCTYPE", "<?xml version=\"1.0\"?><!DOCTYPE IMPORT [<!ELEMENT IMPORT ANY>]><IMPORT/>", refusDocType},
      {"external entity",
       "<?xml version=\"1.0\"?><!DOCTYPE IMPORT [<!ENTITY x SYSTEM \"file:///etc/passwd\">]>"
       "<IMPORT><Proprietes nom=\"Eleves\"><String nom=\"a\">&x;</String></Proprietes></IMPORT>",
       refusDocType},
      {"billion laughs",
       "<?xml version=\"1.0\"?><!DOCTYPE IMPORT [" + rires +
           "]><IMPORT><Proprietes nom=\"Eleves\"><String nom=\"a\">&lol9;</String></Proprietes></IMPORT>",
       "Lecture du fichier XML"},  // the parser itself refuses the growth
      {"truncated", "<?xml version=\"1.0\"?><IMPORT><Proprietes nom=\"Eleves\"><String nom=\"a\">b</Str",
       "Lecture du fichier XML"},
      {"unknown kind tag", "<?xml version=\"1.0\"?><IMPORT><Chose nom=\"a\"/></IMPORT>", "Tag de type inconnu : Chose"},
  };
  DossierTemporaire dossier;
  for (const Cas& c : cas) {
    Messages messages;
    VuesImport vues(tsiLDAP);
    UniqueObjet<TImportExportSauvegardeFormat> format(Creer<TImportExportSauvegardeFormat>(messages.Afficheur()));
    // A good file is read first, so that the tree and the correspondence hold known contents when
    // the bad one is refused.
    format->LireLesParametresDImport(Fixture("format_import.xml"), vues.base.get(), vues.source.get(),
                                     vues.corresp.get(), false);
    const TListe colonnes = vues.Colonnes();
    const std::string fichier = dossier.Ecrire(std::string(c.Nom) + ".xml", c.Texte);
    format->LireLesParametresDImport(fichier, vues.base.get(), vues.source.get(), vues.corresp.get(), false);
    // The check stops the test here because Recus[0] is read next. A count of exactly one also
    // shows that the good file read before raised no message.
    ASSERT_EQ(messages.Recus.size(), 1u) << c.Nom;
    // Only the start is compared, because the parser's own words may follow the loader's context.
    EXPECT_EQ(messages.Recus[0].substr(0, c.Message.size()), c.Message) << c.Nom << ": " << messages.Recus[0];
    EXPECT_EQ(vues.Colonnes(), colonnes) << c.Nom;
    EXPECT_EQ(vues.source->FUrl, "ldap://annuaire.exemple") << c.Nom;
    // The dot goes down one level: the value "sn" of the node "Eleves". Finding it shows that the
    // tree of the good file was not replaced by the refused one.
    EXPECT_EQ(format->FProprietes->Get("Eleves.sn", ""), "Nom") << c.Nom;
    // Called directly, the loading function throws; it is the format object that turns the refusal
    // into a message.
    EXPECT_THROW(LireFormatImportExport(c.Texte, RacineFormatImport), Exception) << c.Nom;
    // With the default file at the window's opening, nothing is shown.
    format->LireLesParametresDImport(fichier, vues.base.get(), vues.source.get(), vues.corresp.get(), true);
    EXPECT_EQ(messages.Recus.size(), 1u) << c.Nom;
  }
}

TEST(FormatsImportExport, UneColonneAvecUnPointNeRevientPasCommeColonne) {
  DossierTemporaire dossier;
  const std::string fichier = dossier / "import.xml";
  VuesImport vues(tsiTexteAvecSeparateur);
  // In the tree of properties a dot separates levels, as in "Eleves.sn", so this name does not
  // come back as a column. "p" serves as the witness that an ordinary column does.
  vues.corresp->Associer("n.1", vues.Table()->GetChampParPath("Nom"));
  vues.corresp->Associer("p", vues.Table()->GetChampParPath("Prenom"));
  UniqueObjet<TImportExportSauvegardeFormat> format(Creer<TImportExportSauvegardeFormat>());
  format->EcrireLesParametresDImport(fichier, vues.base.get(), vues.source.get(), vues.corresp.get());
  VuesImport relues(tsiTexteAvecSeparateur);
  UniqueObjet<TImportExportSauvegardeFormat> lecteur(Creer<TImportExportSauvegardeFormat>());
  lecteur->LireLesParametresDImport(fichier, relues.base.get(), relues.source.get(), relues.corresp.get(), false);
  EXPECT_EQ(relues.Colonnes(), (TListe{"DernierFichier=", "p=Prenom"}));
}

}  // namespace NV_FICHIER
}  // namespace nv::test
