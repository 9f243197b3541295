// The preview of an import over a delimited text into a table of pupils: the preview's limit, the
// messages of the missing mandatory fields (one, two), the status and message of each refused value
// as a table of cases, an incomplete group and a field failing outside the engine's family, a row
// status over its cells, and the source settings saved and read back with the password stored only
// when it is to be remembered.
#include "exchange/importexport/simulation_import.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/proprietes.h"
#include "core/date_heure.h"
#include "core/flux.h"
#include "core/horloge.h"
#include "exchange/importexport/champs_types_import.h"
#include "exchange/importexport/sources_texte.h"

namespace nv::test {
namespace NV_FICHIER {

// A field that fails outside the engine's family.
class TChampEnPanne : public TChampImport {
  NV_CLASSE(TChampEnPanne, TChampImport)
 public:
  using TChampImport::TChampImport;
  // Throws for the exact text "panne" and accepts any other value without storing it, so one
  // column can show both outcomes.
  void SetFrom(const std::string& AVal, const TOptionsFormatImportExport*, bool) override {
    if (AVal == "panne") throw Exception("panne du champ");
  }
};

class TImportEleves : public TImport {
  NV_CLASSE(TImportEleves, TImport)
 public:
  void DeclarerChamps() override {
    // True makes the field mandatory and 5 is its longest text: "abcdefg", with 7 characters, is
    // reported as modified.
    AjouterChamp(Creer<TChampImportString>("Nom", true, 5));
    AjouterChamp(Creer<TChampImportString>("Prenom", true));
    AjouterChamp(Creer<TChampImportDate>("Naissance", false));
    auto* age = Creer<TChampImportInteger>("Age", false);
    // Both bounds are themselves accepted: 5 passes, while 12 is refused with a message that
    // quotes 1 and 10.
    age->FValMin = 1;
    age->FValMax = 10;
    AjouterChamp(age);
    AjouterChamp(Creer<TChampImportDouble>("Taille", false));
    // The group is optional but its two parts are mandatory. Both empty is accepted, and a street
    // without a town is an incomplete group. A part is reached by the path "Adresse~Rue".
    AjouterChamp(CreerComposite<TChampImport>(
        "Adresse", false, {Creer<TChampImportString>("Rue", true), Creer<TChampImportString>("Ville", true)}));
    AjouterChamp(Creer<TChampEnPanne>("Panne", false));
  }
  void DebuterImport(TCorrespondanceImport*) override {}
  // Counts the calls in place of writing anything, which lets a test check that a preview left the
  // count at 0.
  void ValiderEtTransfererImport(TCorrespondanceImport*, const TypeHandlerImportExport&) override { ++FTransferts; }
  int32_t FTransferts = 0;
};

class TViewImportEleves : public TViewImportBase {
  NV_CLASSE(TViewImportEleves, TViewImportBase)
 public:
  void DeclarerTables() override {
    // The category and the label together make the name shown in messages, such as "Identité -
    // Prénom". Adresse and Panne have no entry here, yet they can still be associated because
    // DeclarerChamps creates them.
    DeclarerTableAvecCategories("Eleves", "Élèves", "eleves.txt", {{"Nom", "Identité"}, {"Prenom", "Identité"}},
                                {{"Nom", "Nom", 0},
                                 {"Prenom", "Prénom", 0},
                                 {"Naissance", "Date de naissance", 0},
                                 {"Age", "Âge", 0},
                                 {"Taille", "Taille", 0}},
                                ClasseImportExport<TImportEleves>());
  }
};

// One preview of a text (";" separated, one heading line), the columns "1", "2", ... given to the
// fields named in order (an empty name: no field).
struct Apercu {
  // Runs the whole preview, so a test just reads the results through Lire. The steps depend on
  // each other: the source is made from the view's settings, the correspondence from the source,
  // and the simulation from the table and that correspondence.
  Apercu(const std::string& ATexte, const std::vector<std::string>& AChamps) {
    flux.Write(ATexte.data(), static_cast<int64_t>(ATexte.size()));
    vueTables->SetTableActive(0);
    vue->FViewTable = vueTables->FViewTable.get();
    vue->GetViewSourceTxt()->FSeparateurChamps = ';';
    vue->SetFichier(&flux, "eleves.txt");
    source.reset(vue->InitSourceImport(true));
    // InitialiserCorrespondance hands back its object through this raw pointer, and corresp takes
    // ownership on the next line.
    TCorrespondanceImport* brute = nullptr;
    source->InitialiserCorrespondance(brute);
    corresp.reset(brute);
    TImport* table = Table();
    // Columns are named by their rank counted from 1, so index 0 is column "1". With {"", "",
    // "Naissance"} just column "3" is associated, and the other two are read but feed no field.
    for (size_t i = 0; i < AChamps.size(); ++i)
      if (!AChamps[i].empty()) corresp->Associer(std::to_string(i + 1), table->GetChampParPath(AChamps[i]));
    // The flag is raised on the real table for the length of the run and lowered afterwards, so
    // the table does not stay in preview mode.
    table->FEnSimulation = true;
    // The simulation object ends with the constructor. What the tests read later is held by the
    // view, which received it through its handlers.
    UniqueObjet<TImportSimulation> simulation(Creer<TImportSimulation>(table, corresp.get()));
    // The view is prepared before the two calls that follow, since both report to it through a
    // handler.
    vue->InitSimulation(corresp.get());
    table->ValiderCorrespondance(corresp.get(), vue->HandlerCorrespondance());
    simulation->LancerImportSimulation(source.get(), vue.get(), vue->HandlerSimulation());
    table->FEnSimulation = false;
  }
  TImport* Table() const { return static_cast<TImport*>(vueTables->GetTable()); }
  struct Infos {
    std::string Valeur;
    TypeSolutionErreurImportation Solution;
    std::string Message;
  };
  // Rows are counted from 1 and the heading line is not one of them. The column is the source's
  // rank as text, not the name of a field.
  Infos Lire(const std::string& AColonne, int32_t ARow) const {
    Infos infos;
    vue->GetInfosChamp(AColonne, ARow, infos.Valeur, infos.Solution, &infos.Message);
    return infos;
  }

  // Members are destroyed in reverse order, so the correspondence and the source go before the
  // views and before the stream whose address was given to SetFichier. Keep the stream first.
  TMemoryStream flux;
  UniqueObjet<TViewImportEleves> vueTables{Creer<TViewImportEleves>()};
  UniqueObjet<TViewImportSimulation> vue{Creer<TViewImportSimulation>(tsiTexteAvecSeparateur)};
  UniqueObjet<TSourceImport> source;
  UniqueObjet<TCorrespondanceImport> corresp;
};

// The order matters: the rank in this list is the column, so Age is column "4" in the cases below.
const std::vector<std::string> ChampsComplets = {"Nom", "Prenom", "Naissance", "Age", "Taille"};

TEST(SimulationImport, TrenteLignesEnApercuDonnentOnzeRangees) {
  std::string texte = "Nom;Prenom\r\n";
  for (int i = 0; i < 30; ++i) texte += "N" + std::to_string(i) + ";P\r\n";
  Apercu apercu(texte, {"Nom", "Prenom"});
  // A limit of 10 lets 11 rows through, here N0 to N10, out of the 30 lines of data.
  EXPECT_EQ(apercu.vue->GetNbLignes(), 11);
  EXPECT_EQ(apercu.vue->GetNbColonnes(), 2);
  EXPECT_EQ(apercu.Lire("1", 11).Valeur, "N10");
  EXPECT_EQ(static_cast<TImportEleves*>(apercu.Table())->FTransferts, 0) << "the real table never transfers";
}

TEST(SimulationImport, ToutVoirMontreToutesLesLignes) {
  std::string texte = "Nom;Prenom\r\n";
  for (int i = 0; i < 30; ++i) texte += "N;P\r\n";
  TProprietes general;
  general.Affecter("TOUTVOIR", TProprietes::TypeValeurProp::DepuisBoolean(true));
  // The separator is stored as the integer code of its character, not as a string.
  general.Affecter("SEPARATEUR", TProprietes::TypeValeurProp::DepuisInteger(';'));
  UniqueObjet<TViewImportSimulation> vue(Creer<TViewImportSimulation>(tsiTexteAvecSeparateur));
  vue->LireOptions(&general);
  TMemoryStream flux;
  flux.Write(texte.data(), static_cast<int64_t>(texte.size()));
  vue->SetFichier(&flux, "eleves.txt");
  UniqueObjet<TSourceImport> source(vue->InitSourceImport(true));
  // -1 stands for no limit. The test checks the setting passed to the source and runs no import.
  EXPECT_EQ(static_cast<TSourceImportTxt*>(source.get())->FNombreTuple, -1);
  EXPECT_EQ(vue->GetViewSourceTxt()->SourceTxt(), source.get());
}

TEST(SimulationImport, LesChampsObligatoiresSansColonneMarquentChaqueRangee) {
  struct Cas {
    std::vector<std::string> Champs;
    std::string Message;
  };
  // The message has a plural and a singular form, and it names each field with its category. The
  // case with two missing fields also fixes their order, which is that of the table.
  const Cas cas[] = {
      {{"", "", "Naissance"},
       "Les champs obligatoires \"Identité - Nom\", \"Identité - Prénom\" ne sont pas spécifiés"},
      {{"Nom", "", "Naissance"}, "Le champ obligatoire \"Identité - Prénom\" n'est pas spécifié"},
  };
  for (const Cas& c : cas) {
    // Column 3 holds a valid date in both rows, so the refusal read there comes from the missing
    // associations and not from the cell.
    Apercu apercu("a;b;c\r\nx;y;01/02/2010\r\nx;y;01/02/2010\r\n", c.Champs);
    ASSERT_EQ(apercu.vue->GetNbLignes(), 2);
    for (int32_t rang = 1; rang <= 2; ++rang) {
      const Apercu::Infos infos = apercu.Lire("3", rang);
      EXPECT_EQ(infos.Solution, SEI_ImportImpossible);
      EXPECT_EQ(infos.Message, c.Message);
      // The value is still given although the row cannot be imported, so the preview can show what
      // was read.
      EXPECT_EQ(infos.Valeur, "01/02/2010");
    }
  }
}

TEST(SimulationImport, ChaqueRefusDonneSonEtatEtSonMessage) {
  // The date message ends with today's date as its example, so the expected text has to be built
  // when the test runs.
  const std::string aujourdhui = DateEnChaineCourte(MaintenantLocal());
  struct Cas {
    std::string Ligne;  // Nom;Prenom;Naissance;Age;Taille
    std::string Colonne;
    TypeSolutionErreurImportation Solution;
    std::string Message;
  };
  // The line with the bad date is read twice: column 3 is refused while column 4 stays SEI_OK, so
  // a cell's status does not spread. The last case is the opposite: "Jean" in column 2 is valid
  // but shows the message of the empty Nom, because a missing mandatory value marks the whole row.
  const Cas cas[] = {
      {"Roux;Jean;01/02/2010;5;1,2", "1", SEI_OK, ""},
      {"abcdefg;Jean;;;", "1", SEI_Modification,
       "La valeur \"abcdefg\" est trop longue (7 caractères pour 5 caractères maximum)"},
      {"Roux;Jean;pas une date;5;", "3", SEI_ValeurDefaut,
       "Le format de date est incorrect.\r\nExemple correct : " + aujourdhui},
      {"Roux;Jean;pas une date;5;", "4", SEI_OK, ""},
      {"Roux;Jean;;x;", "4", SEI_ValeurDefaut, "La valeur \"x\" n'est pas un nombre entier valide."},
      {"Roux;Jean;;12;", "4", SEI_ValeurDefaut,
       "La valeur \"12\" est hors bornes.\r\nElle doit être supérieure ou égale à 1 et inférieure ou égale à 10."},
      {"Roux;Jean;;;grand", "5", SEI_ValeurDefaut, "La valeur \"grand\" n'est pas un nombre réel valide."},
      {";Jean;;;", "2", SEI_PasDeSolution, "Le champ obligatoire \"Identité - Nom\" est vide"},
  };
  for (const Cas& c : cas) {
    // Each case gets its own preview, so no status can remain from the case before.
    Apercu apercu("a;b;c;d;e\r\n" + c.Ligne + "\r\n", ChampsComplets);
    ASSERT_EQ(apercu.vue->GetNbLignes(), 1) << c.Ligne;
    const Apercu::Infos infos = apercu.Lire(c.Colonne, 1);
    EXPECT_EQ(infos.Solution, c.Solution) << c.Ligne << " column " << c.Colonne;
    EXPECT_EQ(infos.Message, c.Message) << c.Ligne << " column " << c.Colonne;
  }
}

TEST(SimulationImport, UnGroupeIncompletEtUneAutreException) {
  struct Cas {
    std::string Ligne;  // Rue;Panne;Nom;Prenom
    std::string Colonne;
    TypeSolutionErreurImportation Solution;
    std::string Message;
  };
  // Nom and Prenom are filled in each case, so the only trouble comes from the street or from
  // Panne. "panne" sits in column 2 but is read from column 3: an exception from outside the
  // engine's family marks the whole row, and its own text becomes the message.
  const Cas cas[] = {
      {"rue des Lilas;;x;y", "1", SEI_ValeurDefaut,
       "Champ composite incomplet : champ complémentaire manquant ou vide"},
      {";;x;y", "1", SEI_OK, ""},
      {";panne;x;y", "3", SEI_PasDeSolution, "panne du champ"},
      {";rien;x;y", "3", SEI_OK, ""},
  };
  for (const Cas& c : cas) {
    // Ville has no column here, so any street gives an incomplete group, while an empty street
    // leaves the whole group empty and accepted.
    Apercu apercu("a;b;c;d\r\n" + c.Ligne + "\r\n", {"Adresse~Rue", "Panne", "Nom", "Prenom"});
    ASSERT_EQ(apercu.vue->GetNbLignes(), 1) << c.Ligne;
    const Apercu::Infos infos = apercu.Lire(c.Colonne, 1);
    EXPECT_EQ(infos.Solution, c.Solution) << c.Ligne;
    EXPECT_EQ(infos.Message, c.Message) << c.Ligne;
  }
}

TEST(SimulationImport, LEtatDeLaRangeePasseAvantCeluiDeLaCellule) {
  Apercu apercu("a;b;c;d;e\r\nRoux;Jean;;x;\r\nRoux;Jean;;x;\r\n", ChampsComplets);
  EXPECT_EQ(apercu.Lire("4", 1).Solution, SEI_ValeurDefaut);
  // An empty column name addresses the whole row. This call counts rows from 0 while Lire counts
  // from 1, so row 0 here is the one read as row 1 below.
  apercu.vue->SetInfosChamp("", 0, SEI_ImportImpossible, "toute la rangée");
  const Apercu::Infos infos = apercu.Lire("4", 1);
  EXPECT_EQ(infos.Solution, SEI_ImportImpossible);
  EXPECT_EQ(infos.Message, "toute la rangée");
  EXPECT_EQ(infos.Valeur, "x");
  EXPECT_EQ(apercu.Lire("4", 2).Solution, SEI_ValeurDefaut) << "the other row keeps its own";
  // There are two rows, and asking for a third gives SEI_OK rather than an error.
  EXPECT_EQ(apercu.Lire("4", 3).Solution, SEI_OK) << "past the last row";
}

TEST(SimulationImport, LesReglagesDesSourcesSontEnregistres) {
  using TValeur = TProprietes::TypeValeurProp;
  {
    TProprietes vide;
    UniqueObjet<TViewImportSimulation> vue(Creer<TViewImportSimulation>(tsiClipboard));
    // Reading empty options must give the defaults checked below: a heading line, one line
    // skipped, a tab as separator and 10 lines to preview.
    vue->LireOptions(&vide);
    EXPECT_TRUE(vue->GetViewSourceTxt()->FAvecEntete);
    EXPECT_EQ(vue->GetViewSourceTxt()->FNePasImporterXPremieresLignes, 1);
    EXPECT_EQ(vue->GetViewSourceTxt()->FSeparateurChamps, '\t');
    EXPECT_EQ(vue->FViewSource->FNombreLignesASimuler, 10);
    EXPECT_EQ(vue->GetExtensionSource(), "");
  }
  UniqueObjet<TViewImportSimulation> texte(Creer<TViewImportSimulation>(tsiTexteAvecSeparateur));
  EXPECT_EQ(texte->GetExtensionSource(), "txt");
  EXPECT_EQ(texte->GetFiltreSource(), "Fichier texte (*.txt) |*.Txt|Autre format texte |*.*|");

  struct Cas {
    bool Memoriser;
    std::string MotDePasse;
    bool BlobEcrit;
  };
  // The password is written when it is to be remembered and is not empty. Each of the other two
  // cases removes one of these conditions.
  for (const Cas& c : {Cas{true, "secret", true}, Cas{false, "secret", false}, Cas{true, "", false}}) {
    UniqueObjet<TViewImportSimulation> vue(Creer<TViewImportSimulation>(tsiLDAP));
    vue->FUrl = "ldap://annuaire";
    vue->FLogin = "moi";
    vue->FAnonyme = false;
    vue->FMemoriserMdp = c.Memoriser;
    vue->FMotDePasse = c.MotDePasse;
    TProprietes general;
    vue->EcrireOptions(&general);
    EXPECT_EQ(general.ProprieteExiste("PWD"), c.BlobEcrit) << c.Memoriser << c.MotDePasse;
    if (c.BlobEcrit) {
      EXPECT_EQ(general.GetBlob("PWD").size(), 28u);
      // The bytes are searched as they are stored, to show that the password is not written in
      // plain text.
      const std::vector<uint8_t> blob = general.GetBlob("PWD");
      EXPECT_EQ(std::string(blob.begin(), blob.end()).find("secret"), std::string::npos);
    }
    // A second view, which knows nothing of the first, reads the settings back. Without "PWD" its
    // password stays empty while the address and the login return.
    UniqueObjet<TViewImportSimulation> relue(Creer<TViewImportSimulation>(tsiLDAP));
    relue->LireOptions(&general);
    EXPECT_EQ(relue->FUrl, "ldap://annuaire");
    EXPECT_EQ(relue->FLogin, "moi");
    EXPECT_FALSE(relue->FAnonyme);
    EXPECT_EQ(relue->FMotDePasse, c.BlobEcrit ? c.MotDePasse : "");
  }
  UniqueObjet<TViewImportSimulation> sql(Creer<TViewImportSimulation>(tsiSQL));
  sql->FRequete = "select 1";
  TProprietes format;
  // The query is saved under a key that ends with the table's name, so each table can keep its
  // own.
  sql->EcrireOptionsTable(&format, "Eleves");
  EXPECT_EQ(format.Get("REQUETES.REQ_Eleves", ""), "select 1");
  TProprietes general;
  general.Affecter("CONNEXION", TValeur::DepuisString("base"));
  sql->LireOptions(&general);
  EXPECT_EQ(sql->FConnexion, "base");
}

}  // namespace NV_FICHIER
}  // namespace nv::test
