// The views of the import and export windows over a small export table of fields A, B, C, D: a
// declared field the table lacks, the labels with categories, the order and choice of exported fields
// as a table of steps, the saved order and choice read back, the export target's options and the
// import view's saved correspondence.
#include "exchange/importexport/views_import_export.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/proprietes.h"
#include "exchange/importexport/champs_types_export.h"
#include "exchange/importexport/champs_types_import.h"
#include "exchange/importexport/sources_texte.h"

namespace nv::test {
namespace NV_FICHIER {

using TListe = std::vector<std::string>;

// Supplies the views with fields but no rows: ChargerProchainTuple answers false at once, so the
// tests look at the choice and order of fields and never at exported data.
class TExportABCD : public TExport {
  NV_CLASSE(TExportABCD, TExport)
 public:
  void DeclarerChamps() override {
    for (const char* nom : {"A", "B", "C", "D"}) AjouterChamp(Creer<TChampExportString>(nom, nom, false));
  }
  void DebuterExport(TCibleExport*) override {}
  bool ChargerProchainTuple(TCibleExport*, TCorrespondanceExport*) override { return false; }
  std::vector<std::string> ChampsANePasSelectionnerAutomatiquement() override { return FLaisses; }
  // Static because the view is handed only the class of the table, which leaves a test no instance
  // to prepare. The value outlives a test, and the constructor of Vue empties it, so a test must
  // set it after building its Vue.
  static inline TListe FLaisses;
};

// The import steps are empty because the tests run no tuple through this table; its two fields are
// there to be associated with columns.
class TImportAB : public TImport {
  NV_CLASSE(TImportAB, TImport)
 public:
  void DeclarerChamps() override {
    AjouterChamp(Creer<TChampImportString>("A", false));
    AjouterChamp(Creer<TChampImportString>("B", false));
  }
  void DebuterImport(TCorrespondanceImport*) override {}
  void ValiderEtTransfererImport(TCorrespondanceImport*, const TypeHandlerImportExport&) override {}
};

// X stands between B and C although TExportABCD creates no such field, so positions shift after
// it: Charlie is entry 3 here but position 2 among the available fields.
const std::vector<TypeViewImportExportChamp> ChampsABCD = {
    {"A", "Alpha", 0}, {"B", "Bravo", 0}, {"X", "Absent", 0}, {"C", "Charlie", 0}, {"D", "Delta", 0}};

class TViewExportEssai : public TViewExportBase {
  NV_CLASSE(TViewExportEssai, TViewExportBase)
 public:
  void DeclarerTables() override {
    // B appears twice and so collects two categories, kept in this order; a label asked for with
    // categories puts them before the field's own, as in "Cours - Salle - Bravo".
    DeclarerTableAvecCategories("ABCD", "Les lettres", "lettres.txt", {{"B", "Cours"}, {"B", "Salle"}, {"X", "Vide"}},
                                ChampsABCD, ClasseImportExport<TExportABCD>());
    // Declaration order gives the position: this table is 1, the one above is 0.
    DeclarerTable("Autre", "Une autre", "", ChampsABCD, ClasseImportExport<TExportABCD>());
  }
};

class TViewImportEssai : public TViewImportBase {
  NV_CLASSE(TViewImportEssai, TViewImportBase)
 public:
  void DeclarerTables() override {
    // The reference name "AB" is also the node that holds the saved options, as in "AB.Ancienne".
    DeclarerTable("AB", "Deux lettres", "ab.txt", {{"A", "Alpha", 0}, {"B", "Bravo", 0}},
                  ClasseImportExport<TImportAB>());
  }
};

// A view whose table 0 is already active. The member is built before the constructor's body runs,
// so SetTableActive has a view to act on and Table() can dereference FViewTable afterwards.
struct Vue {
  Vue() {
    // Emptied before the table is activated, so that fields left out by an earlier test do not
    // change the default choice of this one.
    TExportABCD::FLaisses = {};
    vue->SetTableActive(0);
  }
  TViewImportExportTable& Table() { return *vue->FViewTable; }
  UniqueObjet<TViewExportEssai> vue{Creer<TViewExportEssai>()};
};

TEST(ViewsImportExport, UnChampDeclareQueLaTableNaPasEstAbsentDesChampsEtDesLibelles) {
  Vue v;
  EXPECT_EQ(v.Table().FChampsDisponibles, (TListe{"A", "B", "C", "D"}));
  EXPECT_EQ(v.Table().GetLibelleChampParNom("X", false), "");
  // Positions count the available fields, not the declared ones: without X, position 2 is C.
  EXPECT_EQ(v.Table().GetLibelleChampParPosition(2, false), "Charlie");
  EXPECT_EQ(v.Table().GetLibelleChampParNom("B", true), "Cours - Salle - Bravo");
  EXPECT_EQ(v.Table().GetLibelleChampParNom("B", false), "Bravo");
  EXPECT_EQ(v.Table().GetLibelleChampParPosition(9, true), "");
  EXPECT_EQ(v.Table().GetCategoriesChampParPosition(1), (TListe{"Cours", "Salle"}));
  EXPECT_EQ(v.vue->GetNomRefTableCourante(), "ABCD");
  EXPECT_EQ(v.vue->GetNomFichierTableCourante(), "lettres.txt");
  EXPECT_EQ(v.vue->GetPositionParNomRefTable("Autre"), 1);
  // The comparison is case-sensitive, and a name that matches no table answers 0, the same as the
  // first table, so the result alone does not tell the two apart.
  EXPECT_EQ(v.vue->GetPositionParNomRefTable("autre"), 0);
  // Takes C and D off the end; the label of C goes with its field.
  v.Table().SupprimerLesDerniersChamps(2);
  EXPECT_EQ(v.Table().FChampsDisponibles, (TListe{"A", "B"}));
  EXPECT_EQ(v.Table().GetLibelleChampParNom("C", false), "");
}

TEST(ViewsImportExport, SansTableCouranteRienNEstRepondu) {
  UniqueObjet<TViewExportEssai> vue(Creer<TViewExportEssai>());
  EXPECT_EQ(vue->GetNombreTables(), 2);
  // With two tables the valid positions are 0 and 1. The first one past the end leaves no current
  // table, and each query then answers null or an empty string instead of failing.
  vue->SetTableActive(2);
  EXPECT_EQ(vue->FPositionCourante, -1);
  EXPECT_EQ(vue->GetTable(), nullptr);
  EXPECT_EQ(vue->GetNomRefTableCourante(), "");
  EXPECT_EQ(vue->CreerCorrespondanceExport(), nullptr);
  TProprietes proprietes;
  // With no current table there is no node to write under, so the properties stay empty.
  vue->EcrireOptions(&proprietes);
  EXPECT_EQ(proprietes.NbProprietes(), 0);
}

// Each step acts on the view as the previous ones left it.
TEST(ViewsImportExport, OrdreEtChoixDesChampsExportes) {
  struct Cas {
    const char* Etape;
    // A plain function pointer, so the steps can capture nothing and work only on the table they
    // receive.
    void (*Action)(TViewImportExportTable&);
    TListe Disponibles;
    TListe AExporter;
  };
  // The expected lists show the rules. Choosing a field inserts it at its rank among the available
  // ones: C lands between B and D. Exchange swaps two available fields, and swaps them in the
  // export list too when both are chosen; with A not chosen, the export list stays D, C, B.
  // ExchangeExport moves rather than swaps: taking B from 2 to 0 turns D, C, B into B, D, C, and B
  // also moves just ahead of D among the available fields, giving C, B, D, A.
  const Cas cas[] = {
      {"B et D",
       [](TViewImportExportTable& t) { t.SetExportChampParNom("B"), t.SetExportChampParNom("D"); },
       {"A", "B", "C", "D"},
       {"B", "D"}},
      {"C entre B et D",
       [](TViewImportExportTable& t) { t.SetExportChampParPosition(2); },
       {"A", "B", "C", "D"},
       {"B", "C", "D"}},
      {"A en tête",
       [](TViewImportExportTable& t) { t.SetExportChampParPosition(0); },
       {"A", "B", "C", "D"},
       {"A", "B", "C", "D"}},
      {"position hors limites",
       [](TViewImportExportTable& t) { t.SetExportChampParPosition(4); },
       {"A", "B", "C", "D"},
       {"A", "B", "C", "D"}},
      {"retrait de A",
       [](TViewImportExportTable& t) { t.SetNotExportChampParPositionExport(0); },
       {"A", "B", "C", "D"},
       {"B", "C", "D"}},
      {"échange de B et D, choisis",
       [](TViewImportExportTable& t) { t.Exchange(1, 3); },
       {"A", "D", "C", "B"},
       {"D", "C", "B"}},
      {"échange de A, non choisi, et C",
       [](TViewImportExportTable& t) { t.Exchange(0, 2); },
       {"C", "D", "A", "B"},
       {"D", "C", "B"}},
      {"B exporté en premier",
       [](TViewImportExportTable& t) { t.ExchangeExport(2, 0); },
       {"C", "B", "D", "A"},
       {"B", "D", "C"}},
      {"tous", [](TViewImportExportTable& t) { t.SetChoixTous(true); }, {"C", "B", "D", "A"}, {"C", "B", "D", "A"}},
      {"tous sauf C et A",
       [](TViewImportExportTable& t) {
         // The choice is rebuilt in the order of the available fields, dropping the names given:
         // C, B, D, A without C and A leaves B, D.
         t.SetChoixTousSauf({"C", "A"});
       },
       {"C", "B", "D", "A"},
       {"B", "D"}},
      {"aucun", [](TViewImportExportTable& t) { t.SetChoixTous(false); }, {"C", "B", "D", "A"}, {}},
  };
  Vue v;
  for (const Cas& c : cas) {
    c.Action(v.Table());
    EXPECT_EQ(v.Table().FChampsDisponibles, c.Disponibles) << c.Etape;
    EXPECT_EQ(v.Table().FChampsAExporter, c.AExporter) << c.Etape;
  }
  // The last step emptied the export list, so even position 0 is out of range. Removal throws
  // here, whereas choosing a position out of range, 4 above, was ignored.
  EXPECT_THROW(v.Table().SetNotExportChampParPositionExport(0), EListError);
}

TEST(ViewsImportExport, LaCorrespondanceDExportSuitLOrdreDExport) {
  Vue v;
  // Leaves B, C, D to export; moving position 2 to the front then gives D, B, C.
  v.Table().SetChoixTousSauf({"A"});
  v.Table().ExchangeExport(2, 0);
  UniqueObjet<TCorrespondanceExport> corresp(v.vue->CreerCorrespondanceExport());
  ASSERT_EQ(corresp->NbChampsExport(), 3);
  // The root field carries the table's label, not its reference name "ABCD".
  EXPECT_EQ(corresp->ChampRacine()->FNom, "Les lettres");
  TListe noms;
  for (const auto& entree : corresp->Entrees()) noms.push_back(entree.Champ->FNom);
  EXPECT_EQ(noms, (TListe{"D", "B", "C"}));
}

TEST(ViewsImportExport, LesOptionsEnregistreesRendentLOrdreEtLeChoix) {
  struct Cas {
    const char* Nom;
    // Saved positions count from 1, so with four fields the valid ones are 1 to 4.
    std::vector<std::pair<std::string, int32_t>> Positions;
    TListe Exportes;
    TListe Laisses;
    TListe Disponibles;
    TListe AExporter;
  };
  // A saved position is applied by exchange, not by shifting: D at 1 turns A, B, C, D into D, B,
  // C, A. In the second case 0, 5 and -1 are all out of range, so the order stands; C's export
  // flag does not count without a valid position, nothing is chosen, and the default applies:
  // every field but D, which the table leaves out.
  const Cas cas[] = {
      {"3, 1, 2 et B exporté", {{"A", 3}, {"B", 1}, {"C", 2}}, {"B"}, {}, {"B", "C", "A", "D"}, {"B"}},
      {"positions hors limites ignorées, C non choisi",
       {{"A", 0}, {"B", 5}, {"C", -1}},
       {"C"},
       {"D"},
       {"A", "B", "C", "D"},
       {"A", "B", "C"}},
      {"rien de choisi : tous sauf les laissés", {{"D", 1}}, {}, {"B"}, {"D", "B", "C", "A"}, {"D", "C", "A"}},
  };
  for (const Cas& c : cas) {
    Vue v;
    // Set after Vue, whose constructor empties it, and before LireOptions, which needs it when no
    // saved choice holds.
    TExportABCD::FLaisses = c.Laisses;
    TProprietes proprietes;
    for (const auto& [path, position] : c.Positions)
      proprietes.Affecter("ABCD." + path, TProprietes::TypeValeurProp::DepuisInteger(position));
    for (const std::string& path : c.Exportes)
      proprietes.Affecter("ABCD.Exporter_" + path, TProprietes::TypeValeurProp::DepuisBoolean(true));
    v.vue->LireOptions(&proprietes);
    EXPECT_EQ(v.Table().FChampsDisponibles, c.Disponibles) << c.Nom;
    EXPECT_EQ(v.Table().FChampsAExporter, c.AExporter) << c.Nom;
    // No file name was saved, so the declared one stays.
    EXPECT_EQ(v.Table().FNomFichier, "lettres.txt") << c.Nom;
  }
}

TEST(ViewsImportExport, SansNoeudEnregistreTousLesChampsSontChoisis) {
  Vue v;
  TProprietes vide;
  // Without an "ABCD" node the default choice applies, and as FLaisses is empty it takes all four
  // fields.
  v.vue->LireOptions(&vide);
  EXPECT_EQ(v.Table().FChampsAExporter, (TListe{"A", "B", "C", "D"}));
}

TEST(ViewsImportExport, LesOptionsEcritesSontRelues) {
  TProprietes proprietes;
  // A property under the table's node that the view does not know; writing the export options must
  // leave it in place.
  proprietes.Affecter("ABCD.Autre", TProprietes::TypeValeurProp::DepuisString("garde"));
  {
    // This view is gone before the second one reads, so what is read back can only come from the
    // properties.
    Vue v;
    v.Table().FNomFichier = "dernier.txt";
    // Gives D, B, C, A, saved as positions 1 to 4: D is 1 and A is 4.
    v.Table().Exchange(0, 3);
    v.Table().SetExportChampParNom("A");
    v.vue->EcrireOptions(&proprietes);
  }
  EXPECT_EQ(proprietes.Get("ABCD.D", 0), 1);
  EXPECT_EQ(proprietes.Get("ABCD.A", 0), 4);
  EXPECT_TRUE(proprietes.Get("ABCD.Exporter_A", false));
  // The default asked for is true, so false proves that the flag was written for a field not
  // chosen, not merely missing.
  EXPECT_FALSE(proprietes.Get("ABCD.Exporter_D", true));
  EXPECT_EQ(proprietes.Get("ABCD.Autre", ""), "garde");
  Vue v;
  v.vue->LireOptions(&proprietes);
  EXPECT_EQ(v.Table().FChampsDisponibles, (TListe{"D", "B", "C", "A"}));
  EXPECT_EQ(v.Table().FChampsAExporter, (TListe{"A"}));
  EXPECT_EQ(v.Table().FNomFichier, "dernier.txt");
}

TEST(ViewsImportExport, LesOptionsDeLaCible) {
  UniqueObjet<TViewExportCible> cible(Creer<TViewExportCible>());
  EXPECT_EQ(cible->FSeparateur, ';');
  TProprietes vide;
  // Reading from empty properties does not keep the current values: the separator goes from the
  // ';' of a new object to a tab.
  cible->LireOptions(&vide);
  EXPECT_EQ(cible->FSeparateur, '\t');
  EXPECT_TRUE(cible->FAvecEntete);
  EXPECT_EQ(cible->FTypeCible, TViewExportCible::tceTexteAvecSeparateur);

  struct Cas {
    int32_t Type;
    TViewExportCible::TypeCibleExport Attendu;
  };
  // 0 and 5 are accepted, while 6 and -1 fall back to text with separator. The same object serves
  // each case, so 6, read just after 5, shows that the fallback replaces the earlier type instead
  // of keeping it.
  for (const Cas& c :
       {Cas{0, TViewExportCible::tceTexteLongueurFixe}, Cas{5, TViewExportCible::tceSimulation},
        Cas{6, TViewExportCible::tceTexteAvecSeparateur}, Cas{-1, TViewExportCible::tceTexteAvecSeparateur}}) {
    TProprietes proprietes;
    proprietes.Affecter("TYPECIBLE", TProprietes::TypeValeurProp::DepuisInteger(c.Type));
    cible->LireOptions(&proprietes);
    EXPECT_EQ(cible->FTypeCible, c.Attendu) << c.Type;
  }
  // All three values differ from what an empty reading gives, so the second object cannot match
  // them by default.
  cible->FSeparateur = ',';
  cible->FAvecEntete = false;
  cible->FTypeCible = TViewExportCible::tceXML;
  TProprietes ecrites;
  cible->EcrireOptions(&ecrites);
  UniqueObjet<TViewExportCible> relue(Creer<TViewExportCible>());
  relue->LireOptions(&ecrites);
  EXPECT_EQ(relue->FSeparateur, ',');
  EXPECT_FALSE(relue->FAvecEntete);
  EXPECT_EQ(relue->FTypeCible, TViewExportCible::tceXML);
}

TEST(ViewsImportExport, LaVueDImportEnregistreLaCorrespondanceEtRelitDernierFichierCommeColonne) {
  UniqueObjet<TViewImportEssai> vue(Creer<TViewImportEssai>());
  vue->SetTableActive(0);
  UniqueObjet<TCorrespondanceImport> corresp(Creer<TCorrespondanceImport>(false));
  TImport* table = static_cast<TImport*>(vue->GetTable());
  corresp->Associer("Colonne 1", table->GetChampParPath("B"));
  // A column tied to no field is saved as well, and comes back present with a null field.
  corresp->Associer("Colonne 2", nullptr);
  vue->FViewTable->FNomFichier = "eleves.txt";
  TProprietes proprietes;
  // A leftover from an earlier correspondence. Writing the import options clears it, unlike the
  // export view, which keeps properties it does not know.
  proprietes.Affecter("AB.Ancienne", TProprietes::TypeValeurProp::DepuisString("A"));
  vue->EcrireOptions(&proprietes, corresp.get());
  EXPECT_FALSE(proprietes.ProprieteExiste("AB.Ancienne"));

  vue->SetTableActive(0);
  UniqueObjet<TCorrespondanceImport> relue(Creer<TCorrespondanceImport>(false));
  vue->LireOptions(&proprietes, relue.get());
  EXPECT_EQ(vue->FViewTable->FNomFichier, "eleves.txt");
  // Two columns plus "DernierFichier": the file name is saved under the same node as the columns,
  // so reading sets FNomFichier and also yields a column of that name with no field.
  ASSERT_EQ(relue->NbChampsSources(), 3);
  // The pointer in table dates from before the second SetTableActive, so the field is looked up in
  // the table current now.
  EXPECT_EQ(relue->GetAssocie("Colonne 1"), static_cast<TImport*>(vue->GetTable())->GetChampParPath("B"));
  EXPECT_EQ(relue->GetAssocie("Colonne 2"), nullptr);
  EXPECT_GE(relue->Chercher("DernierFichier"), 0);
  EXPECT_EQ(relue->GetAssocie("DernierFichier"), nullptr);

  TProprietes autre;
  // Reading without a saved node empties the correspondence; the three columns from before do not
  // linger.
  vue->LireOptions(&autre, relue.get());
  EXPECT_EQ(relue->NbChampsSources(), 0);
}

TEST(ViewsImportExport, LaVueDeSourceTexte) {
  UniqueObjet<TViewSourceImportTxt> vue(Creer<TViewSourceImportTxt>());
  EXPECT_EQ(vue->FSeparateurChamps, ',');
  EXPECT_EQ(vue->NbLignesIgnorees(), 1);
  // The number of lines counts only with a header: 1 by default, 3 once set, and 0 as soon as
  // FAvecEntete is false, although the 3 is still there.
  vue->FNePasImporterXPremieresLignes = 3;
  EXPECT_EQ(vue->NbLignesIgnorees(), 3);
  vue->FAvecEntete = false;
  EXPECT_EQ(vue->NbLignesIgnorees(), 0);
  EXPECT_EQ(vue->SourceTxt(), nullptr);
  EXPECT_EQ(vue->IndexDuChamp("1"), -1);
  TMemoryStream flux;
  const std::string texte = "a;b;c\r\n";
  flux.Write(texte.data(), static_cast<int64_t>(texte.size()));
  // The source reads from flux, which is declared first and therefore outlives it. It gets its own
  // ';', whatever separator the view holds.
  UniqueObjet<TSourceImportTxt> source(Creer<TSourceImportTxt>(&flux, ';', 0, nullptr));
  TCorrespondanceImport* corresp = nullptr;
  source->InitialiserCorrespondance(corresp);
  // The correspondence filled in by the source is owned here and released at the end of the test.
  UniqueObjet<TCorrespondanceImport> garde(corresp);
  vue->FSource = source.get();
  EXPECT_EQ(vue->SourceTxt(), source.get());
  EXPECT_EQ(vue->GetNbChampsSources(), 3);
  // Columns are named by their rank from 1 while indexes start at 0, so "3" is index 2 and "4"
  // does not exist in "a;b;c".
  EXPECT_EQ(vue->IndexDuChamp("3"), 2);
  EXPECT_EQ(vue->IndexDuChamp("4"), -1);
}

}  // namespace NV_FICHIER
}  // namespace nv::test
