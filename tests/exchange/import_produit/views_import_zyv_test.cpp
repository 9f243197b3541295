// The product's import views: the tables offered under each condition (rights 65 and 64, a base that
// manages pupils and a user who may see them, the text file's planning), the table of the list the
// main window shows (-1 for the rooms without right 65), each table's options, and the preview view
// saving the product's options with the source's.
#include "exchange/import_produit/views_import_zyv.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "app/proprietes.h"
#include "app/support/affichages_listes_espion.h"
#include "exchange/import_produit/support/base_import_essai.h"
#include "kernel/support/identifiants_doubles.h"

namespace nv::test {
namespace NV_FICHIER {

// A rights double that grants exactly the codes put in its set. The set starts empty, so a new
// object refuses every functional right until a test fills it.
class TDroitsImport : public TDroitDeZYVTest {
  NV_CLASSE(TDroitsImport, TDroitDeZYVTest)
 public:
  bool DroitFonctionnel(uint8_t ACode) override { return Fonctionnels.contains(ACode); }
  std::set<uint8_t> Fonctionnels;
};

// The rights object of the request for the object's life.
struct TDroitsInstalles {
  // The installed source captures this object's address and reads Droits at each call. That is why
  // copying is deleted, and why the destructor must put the previous source back: its body runs
  // before Droits is released, so the source never reads a dead member.
  explicit TDroitsInstalles(TDroitsImport* ADroits) : Droits(static_cast<IDroitDeZYV*>(ADroits)) {
    Precedente = InstallerSourceDroitDeZYVRequete([this] { return Droits; });
  }
  ~TDroitsInstalles() { InstallerSourceDroitDeZYVRequete(Precedente); }
  TDroitsInstalles(const TDroitsInstalles&) = delete;
  TDroitsInstalles& operator=(const TDroitsInstalles&) = delete;
  IPtr<IDroitDeZYV> Droits;
  TSourceDroitDeZYVRequete Precedente;
};

// The keys keep the view's own order, so comparing them checks where each table stands as well as
// its presence.
std::vector<std::string> Tables(const TViewImportBaseZYV& AVue) {
  std::vector<std::string> cles;
  for (const TypeDescriptionTable& t : AVue.FListeDescTable) cles.push_back(t.NomRef);
  return cles;
}

struct ViewsImportZYV : ::testing::Test {
  TBaseImportEssai E;
};

TEST_F(ViewsImportZYV, UneTableParCondition) {
  // VoitEleves and Gestion are separate because the pupils' table needs both: the cases with only
  // one of them expect no "Etudiants".
  struct TCas {
    const char* Nom;
    std::set<uint8_t> Droits;
    bool VoitEleves;
    bool Gestion;
    TypeSourceImport Source;
    std::vector<std::string> Attendues;
  };
  // Each right inserts its table at a fixed place: 65 puts "Salles" after "Classes", and 64 puts
  // "Cours" before "MEF". "Planning" comes last and only for the text source, even when all the
  // rights are held.
  const std::vector<TCas> cas = {
      {"sans droit, texte",
       {},
       false,
       false,
       tsiTexteAvecSeparateur,
       {"Matieres", "Enseignants", "Classes", "MEF", "Planning"}},
      {"droit 65",
       {65},
       false,
       false,
       tsiTexteAvecSeparateur,
       {"Matieres", "Enseignants", "Classes", "Salles", "MEF", "Planning"}},
      {"droit 64",
       {64},
       false,
       false,
       tsiTexteAvecSeparateur,
       {"Matieres", "Enseignants", "Classes", "Cours", "MEF", "Planning"}},
      {"élèves gérés et visibles",
       {},
       true,
       true,
       tsiTexteAvecSeparateur,
       {"Matieres", "Enseignants", "Classes", "MEF", "Etudiants", "Planning"}},
      {"élèves visibles, non gérés",
       {},
       true,
       false,
       tsiTexteAvecSeparateur,
       {"Matieres", "Enseignants", "Classes", "MEF", "Planning"}},
      {"élèves gérés, invisibles",
       {},
       false,
       true,
       tsiTexteAvecSeparateur,
       {"Matieres", "Enseignants", "Classes", "MEF", "Planning"}},
      {"presse-papiers : pas de planning",
       {64, 65},
       true,
       true,
       tsiClipboard,
       {"Matieres", "Enseignants", "Classes", "Salles", "Cours", "MEF", "Etudiants"}},
      {"SQL : pas de planning", {}, false, false, tsiSQL, {"Matieres", "Enseignants", "Classes", "MEF"}},
  };
  for (const TCas& c : cas) {
    auto* droits = Creer<TDroitsImport>();
    droits->Fonctionnels = c.Droits;
    if (c.VoitEleves) droits->Visibles.Inclure(TypeDroitQuoi::DQ_Eleve);
    // The rights and the base's setting are in place before the view is built, because its tables
    // are read right after construction. Being declared first, the rights also outlive the view.
    TDroitsInstalles installes(droits);
    // Set in every case, false included: the base is shared by the whole loop, and a true left by
    // one case would change the next.
    E.B().FParametresConfiguration->SetGestionParEleves(c.Gestion);
    UniqueObjet<TViewImportBaseZYV> vue(Creer<TViewImportBaseZYV>(c.Source));
    EXPECT_EQ(Tables(*vue), c.Attendues) << c.Nom;
    // Every table offered has its options.
    for (const std::string& cle : c.Attendues) EXPECT_TRUE(vue->FViewOptions.contains(cle)) << c.Nom << " " << cle;
  }
}

TEST_F(ViewsImportZYV, TableDeLaListeAffichee) {
  struct TCas {
    int32_t Genre;
    std::set<uint8_t> Droits;
    const char* Attendue;  // null: -1
  };
  // Kinds 6 and 7 give a table only with rights 65 and 64. 0x80 | 3 is 131 and gives the same
  // table as 3, so the high bit doesn't count, and the unknown kind 42 falls back to "Matieres".
  const std::vector<TCas> cas = {
      {1, {}, "Matieres"}, {2, {}, "Enseignants"},    {3, {}, "Classes"},   {6, {65}, "Salles"},
      {6, {}, nullptr},    {7, {}, nullptr},          {7, {64}, "Cours"},   {8, {}, "MEF"},
      {4, {}, nullptr},    {0x80 | 3, {}, "Classes"}, {42, {}, "Matieres"},
  };
  for (const TCas& c : cas) {
    auto* droits = Creer<TDroitsImport>();
    droits->Fonctionnels = c.Droits;
    TDroitsInstalles installes(droits);
    TraceAffichages trace;
    // The spy reports a displayed list of the case's kind, from which the view must pick its
    // table; it has to be installed before ChoisirTableSelonContexte is called.
    TAffichagesEnregistres affichages(Creer<TAffichagesEspion>(trace, std::initializer_list<uint32_t>{}, c.Genre));
    UniqueObjet<TViewImportBaseZYV> vue(Creer<TViewImportBaseZYV>(tsiTexteAvecSeparateur));
    const int32_t position = vue->ChoisirTableSelonContexte();
    if (!c.Attendue) {
      EXPECT_EQ(position, -1) << c.Genre;
    } else {
      // Fatal, because the position indexes the list on the next line: -1 cast to size_t would be
      // a huge index.
      ASSERT_GE(position, 0) << c.Genre;
      EXPECT_EQ(vue->FListeDescTable[static_cast<size_t>(position)].NomRef, c.Attendue) << c.Genre;
    }
  }
}

TEST_F(ViewsImportZYV, OptionsDeLaTableCourante) {
  UniqueObjet<TViewImportBaseZYV> vue(Creer<TViewImportBaseZYV>(tsiTexteAvecSeparateur));  // every right held
  // Before any table is made active, the set of options is empty rather than that of the first
  // table.
  EXPECT_EQ(vue->GetOptionsActivesTableCourante(), TSetOptionsImport{});
  // Whole sets are compared, so an option too many fails as surely as a missing one; "Salles" must
  // have none.
  const std::vector<std::pair<const char*, TSetOptionsImport>> cas = {
      {"Matieres", {toiAvecListe}},
      {"Enseignants", {toiAvecListe, toiDureeEnDecimal}},
      {"Salles", {}},
      {"Cours", {toiAvecListe, toiDureeEnSequence}},
      {"MEF", {toiDureeEnDecimal}},
      {"Planning", {toiAvecListe, toiPlanning}},
  };
  for (const auto& [cle, options] : cas) {
    // The position is looked up from the name, so the cases don't depend on the order in which the
    // tables are offered.
    vue->SetTableActive(vue->GetPositionParNomRefTable(cle));
    EXPECT_EQ(vue->GetOptionsActivesTableCourante(), options) << cle;
  }
}

TEST(ViewImportSimulationZYV, OptionsDuProduitAvecCellesDeLaSource) {
  TViewImportSimulationZYV vue(tsiTexteAvecSeparateur);
  ASSERT_NE(vue.OptionsFormatZYV(), nullptr);
  // One option of the product and one of the source go into the same properties, to show that
  // neither side's writing drops the other's.
  vue.OptionsFormatZYV()->FDureeEnSequence = true;
  vue.GetViewSourceTxt()->FSeparateurChamps = ';';
  TProprietes general;
  vue.EcrireOptions(&general);
  // Read back through a second view, so that the values can only come from the properties and not
  // from what the first view still holds.
  TViewImportSimulationZYV relue(tsiTexteAvecSeparateur);
  relue.LireOptions(&general);
  EXPECT_TRUE(relue.OptionsFormatZYV()->FDureeEnSequence);
  EXPECT_EQ(relue.GetViewSourceTxt()->FSeparateurChamps, ';');
}

}  // namespace NV_FICHIER
}  // namespace nv::test
