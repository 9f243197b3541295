// The list-column catalogue: descriptors made from the families, orderings, titles by key or text and by
// the grid's unit, the fixed attribute rules by context, the site and inter-class rules over the current
// base, the re-authorisation of a re-run, and the rights of teacher and class columns.
#include "engine/domain/catalogue_colonnes.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "core/textes_traduits.h"
#include "engine/domain/support/base_zyv_courante.h"
#include "model/params/parametres_configuration.h"
#include "model/params/parametres_grille.h"
#include "model/shared/table_drv_etablissement.h"
#include "model/shared/table_drv_etablissement_base.h"
#include "model/shared/table_drv_site.h"

using namespace nv;
using namespace nv::test;

namespace NV_FICHIER {

// Wraps the key in brackets so that a title fetched through the translation hook differs from one
// stored as plain text. "[WinColonDureeCourt]" proves a lookup, whereas "H.T.T." proves that none
// took place.
std::string TraductionEssai(const std::string& ACle) { return "[" + ACle + "]"; }

// Counts the calls to the resize hook. It has to be global because the hook is a plain function
// without an object behind it. Tests compare it before and after a call rather than expecting an
// absolute value.
int GRetaillages = 0;
void CompterRetaillage() { ++GRetaillages; }

// AttributColonne turns an attribute into its mask, so these two can be joined with | and removed
// with & ~ in the expectations below.
constexpr TypeAttributsColonne Autorise = AttributColonne(ColAutorise);
constexpr TypeAttributsColonne Visible = AttributColonne(ColVisible);

// Gives each test a fresh catalogue with both hooks replaced. The catalogue, the contexts and the
// hooks are global state, so whatever a test changes there has to be undone in the destructor or
// it would reach the next test.
class Catalogue : public ::testing::Test {
 protected:
  // Each install call returns the hook it replaces, and the result is kept for the destructor. The
  // hooks are in place before the catalogue is created in the body.
  Catalogue()
      : FTraductionPrecedente(InstallerHookTexteTraduit(&TraductionEssai)),
        FRetaillagePrecedent(InstallerRetaillageAffichage(&CompterRetaillage)) {
    // Creation alone leaves every descriptor with all its attributes and an empty short title.
    // Titles and withdrawal rules arrive only when a test calls one of the
    // AttribuerLibellesColonnes functions.
    CreerCatalogueColonnes(true);
    // Cleared after the creation, so a resize triggered by it would not be counted.
    GRetaillages = 0;
  }
  // Both contexts go back to GO_Aucun because a change to a column is applied to the forced or
  // current context. One left behind would redirect the changes of a later test, and would break
  // the check that nothing is reached without a context.
  ~Catalogue() override {
    LibererCatalogueColonnes();
    DefinirContexteForce(GO_Aucun);
    DefinirContexteAffichageCourant(GO_Aucun);
    InstallerRetaillageAffichage(FRetaillagePrecedent);
    InstallerHookTexteTraduit(FTraductionPrecedente);
  }
  // The descriptor (a copy); the test fails when it is missing.
  static TypeInfosColonne Infos(uint8_t AContexte, uint8_t AListe, const std::string& ANom) {
    // A successful access also makes the descriptor the current record of the table, which the
    // next line reads. EXPECT is used because ASSERT cannot return from a function that has a
    // result, so after a failure the copy returned is not the requested column. The int casts keep
    // uint8_t from printing as a character.
    EXPECT_TRUE(AccederInfosColonne(AContexte, AListe, ANom)) << int(AContexte) << " " << int(AListe) << " " << ANom;
    return CatalogueColonnes()->ArticleCourant();
  }
  static TypeAttributsColonne Attributs(uint8_t AContexte, uint8_t AListe, const std::string& ANom) {
    return Infos(AContexte, AListe, ANom).Attributs;
  }
  // Looks at the authorisation bit alone, so a column that is authorised but hidden still answers
  // true.
  static bool EstAutorise(uint8_t AContexte, uint8_t AListe, const std::string& ANom) {
    return (Attributs(AContexte, AListe, ANom) & Autorise) != 0;
  }

  // The hooks found at construction, handed back by the destructor.
  THookTexteTraduit FTraductionPrecedente;
  TRetaillageAffichage FRetaillagePrecedent;
};

// Counts the descriptors by walking the key index, then compares the tally with a table of
// expected sizes for each context and list. It runs before any title or rule is applied, so it
// also fixes the initial state of a descriptor.
TEST_F(Catalogue, NombreDeDescripteursParContexteEtListe) {
  std::map<std::pair<int, int>, int> comptes;
  TXiInfosColonne* table = CatalogueColonnes();
  // Index ranks start at 1 and the last one is included. The rank is first turned into a record
  // number, which is what Get expects.
  for (uint32_t rang = 1; rang <= table->IndexParCle()->NombreArticlesIndex(); ++rang) {
    const TypeInfosColonne infos = table->Get(table->IndexParCle()->NumeroDuRang(rang));
    ++comptes[{infos.Contexte, infos.Liste}];
    EXPECT_EQ(infos.Attributs, TousAttributsColonne);
    EXPECT_TRUE(infos.LibelleCourt.empty());
    // Odd list numbers, and all those from ListeImpressionGrilleAbsence upwards, belong to the
    // print file; the remaining even ones belong to the configuration file. Inserting a list in
    // the middle of the numbering would shift this parity.
    EXPECT_EQ(infos.GenreFichier,
              infos.Liste >= ListeImpressionGrilleAbsence || infos.Liste % 2 == 1 ? FichierIMP : FichierCFG)
        << infos.NomColonne;
  }
  // The sizes add up to 689 descriptors for one context. Pupil columns count three times (3 x 47 =
  // 141), since the pupils of a class have a print list of their own.
  const std::map<int, int> parListe{
      {ListeAffichageCours, 29},
      {ListeImpressionCours, 29},
      {ListeAffichageMatiere, 7},
      {ListeImpressionMatiere, 7},
      {ListeAffichageProf, 64},
      {ListeImpressionProf, 64},
      {ListeAffichageGroupe, 11},
      {ListeImpressionGroupe, 11},
      {ListeAffichageClasse, 35},
      {ListeImpressionClasse, 35},
      {ListeAffichageEleve, 47},
      {ListeImpressionEleve, 47},
      {ListeImpressionElevesDeClasse, 47},
      {ListeAffichageMEF, 7},
      {ListeImpressionMEF, 7},
      {ListeAffichageSalle, 9},
      {ListeImpressionSalle, 9},
      {ListeAffichageService, 11},
      {ListeImpressionService, 11},
      {ListeAffichageResponsable, 17},
      {ListeImpressionResponsable, 17},
      {ListeImpressionConseilParProfesseur, 12},
      {ListeImpressionConseilParPersonnel, 12},
      {ListeImpressionConseilParEleve, 12},
      {ListeImpressionConseilParResponsable, 12},
      {ListeAffichageProfesseurConseil, 15},
      {ListeImpressionProfesseurConseil, 15},
      {ListeAffichagePersonnelConseil, 15},
      {ListeImpressionPersonnelConseil, 15},
      {ListeAffichageEleveConseil, 15},
      {ListeImpressionEleveConseil, 15},
      {ListeAffichageResponsableConseil, 15},
      {ListeImpressionResponsableConseil, 15},
  };
  std::map<std::pair<int, int>, int> attendus;
  for (int contexte = GO_PreRentree; contexte <= GO_Courrier; ++contexte) {
    for (const auto& [liste, nombre] : parListe) attendus[{contexte, liste}] = nombre;
    // The absence lists exist in the daily context only, with 17 columns each.
    if (contexte == GO_Quotidien)
      for (int liste = ListeImpressionGrilleAbsence; liste <= ListeImpressionClasseListeAbsence; ++liste)
        attendus[{contexte, liste}] = 17;
  }
  // Comparing whole maps catches a missing list, a wrong size and also a list present in a context
  // where it should not be.
  EXPECT_EQ(comptes, attendus);
  // Seven contexts hold 689 descriptors. The daily one holds 689 + 4 x 17 = 757, which makes 5580
  // in total.
  EXPECT_EQ(table->NombreArticles(), 689u * 7 + 757u);
  // Context 0 holds none, and without a forced or current context a change reaches nothing.
  EXPECT_FALSE(AccederInfosColonne(GO_Aucun, ListeAffichageCours, "ColCoursDuree"));
  // Asks for every bit to be removed, so if the change reached any context, the loop below would
  // read something other than the full set.
  ModifierAttributsColonne(ListeAffichageCours, "ColCoursDuree", false, TousAttributsColonne);
  for (int contexte = GO_PreRentree; contexte <= GO_Courrier; ++contexte)
    EXPECT_EQ(Attributs(contexte, ListeAffichageCours, "ColCoursDuree"), TousAttributsColonne);
  // Two ways to miss: a name that no list contains, and a real column name looked up in a context
  // that does not have its list.
  EXPECT_FALSE(AccederInfosColonne(GO_ZYVAnnuel, ListeAffichageCours, "ColInconnue"));
  EXPECT_FALSE(AccederInfosColonne(GO_Service, ListeImpressionGrilleAbsence, "Motif"));
}

// In the course print list the rank is a separate print order, not the position in the family:
// ColCoursEtat is at position 7 but prints at 18. Rank 0 there is shared by several columns, so it
// cannot identify one.
TEST_F(Catalogue, RangsEtLargeurs) {
  EXPECT_EQ(Infos(GO_ZYVAnnuel, ListeImpressionCours, "ColCoursEtat").Rang, 18u);
  EXPECT_EQ(Infos(GO_ZYVAnnuel, ListeImpressionCours, "ColCoursNbPlacesPossibles").Rang, 23u);
  EXPECT_EQ(Infos(GO_ZYVAnnuel, ListeAffichageCours, "ColCoursEtat").Rang, 7u) << "display lists keep the position";
  // A search record: only the fields compared by the rank index are filled in, and the index then
  // counts the descriptors equal to it.
  TypeInfosColonne masque;
  masque.Contexte = GO_ZYVAnnuel;
  masque.Liste = ListeImpressionCours;
  masque.Rang = 0;
  EXPECT_EQ(CatalogueColonnes()->IndexParRang()->NombreArticlesEgaux_(&masque, 0), 5)
      << "ColCoursBidon and the four export and printing columns";
  for (const char* nom : {"ColCoursStatusExportTamBrix", "ColCoursStatusExportSTSWEB", "ColCoursImpressionMonoBloc",
                          "ColCoursImpressionSeancesprofs", "ColCoursBidon"})
    EXPECT_EQ(Infos(GO_Courrier, ListeImpressionCours, nom).Rang, 0u) << nom;
  EXPECT_EQ(IndiceColonneCours("ColCoursEtat"), 7u);
  // A name from outside the course family gives 0 rather than an error, so a caller cannot take 0
  // as proof that the name was found.
  EXPECT_EQ(IndiceColonneCours("ColProfNom"), 0u);
  EXPECT_EQ(RangImpressionColonneCours(8), 23u);
  EXPECT_EQ(RangImpressionColonneCours(28), 24u);
  // The course family has 29 columns, positions 0 to 28. Position 29 is the first one past the end
  // and gives rank 0 instead of reading beyond the table.
  EXPECT_EQ(RangImpressionColonneCours(29), 0u);
  EXPECT_EQ(Infos(GO_Service, ListeAffichageEleve, "ColElevePays").Rang, 46u);

  // The initialiser follows the order of the size slots, the last being the print width. Slots 7
  // and 8 stay at zero, as the loop below checks for the whole catalogue.
  EXPECT_EQ(Infos(GO_GEP, ListeImpressionCours, "ColCoursJourHeure").Taille,
            (TypeTableauTailleColonne{60, 80, 95, 103, 103, 103, 103, 0, 0, 270}));
  EXPECT_EQ(Infos(GO_GEP, ListeAffichageMatiere, "ColMatiereLibelle").Taille,
            (TypeTableauTailleColonne{115, 190, 190, 250, 250, 250, 300, 0, 0, 750}));
  EXPECT_EQ(Infos(GO_GEP, ListeAffichageCours, "ColCoursBidon").Taille,
            (TypeTableauTailleColonne{0, 0, 0, 0, 0, 0, 0, 0, 0, 60}));
  TXiInfosColonne* table = CatalogueColonnes();
  // This walk goes by record number, not through an index, and both bounds are included because
  // record numbers start at 1.
  for (uint32_t n = 1; n <= table->NombreArticles(); ++n) {
    const TypeInfosColonne infos = table->Get(n);
    EXPECT_EQ(infos.Taille[TailleColAutre2], 0) << infos.NomColonne;
    EXPECT_EQ(infos.Taille[TailleColExp], 0) << infos.NomColonne;
    EXPECT_GT(infos.Taille[TailleColImp], 0) << infos.NomColonne;
    // Placeholder columns are left out of the screen width check: ColCoursBidon has zero
    // everywhere except its print width of 60. The print width is checked for them too.
    if (infos.NomColonne.find("Bidon") == std::string::npos) {
      for (int slot : {TailleCol640X480, TailleCol1024X768, TailleColAutre1})
        EXPECT_GT(infos.Taille[slot], 0) << infos.NomColonne;
    }
  }
}

// A pupil column lives in three list kinds: each change names one.
TEST_F(Catalogue, ColonneEleveDansTroisListes) {
  // ModifierAttributsColonne takes a list and a name but no context, so the current context has to
  // be chosen first. Here the change stays in GO_Service, and GO_Quotidien keeps its full set.
  DefinirContexteAffichageCourant(GO_Service);
  ModifierAttributsColonne(ListeAffichageEleve, "ColEleveEmail", false, Visible);
  EXPECT_EQ(Attributs(GO_Service, ListeAffichageEleve, "ColEleveEmail"), TousAttributsColonne & ~Visible);
  EXPECT_EQ(Attributs(GO_Service, ListeImpressionEleve, "ColEleveEmail"), TousAttributsColonne);
  EXPECT_EQ(Attributs(GO_Service, ListeImpressionElevesDeClasse, "ColEleveEmail"), TousAttributsColonne);
  EXPECT_EQ(Attributs(GO_Quotidien, ListeAffichageEleve, "ColEleveEmail"), TousAttributsColonne);
  ModifierAttributsColonne(ListeImpressionEleve, "ColEleveEmail", false, Visible);
  ModifierAttributsColonne(ListeImpressionElevesDeClasse, "ColEleveEmail", false, Visible);
  for (auto liste : {ListeAffichageEleve, ListeImpressionEleve, ListeImpressionElevesDeClasse})
    EXPECT_EQ(Attributs(GO_Service, liste, "ColEleveEmail"), TousAttributsColonne & ~Visible);
  // The forced context wins over the current one; a change back ORs the bits.
  DefinirContexteForce(GO_Conseil);
  // The current context is still GO_Service, yet the change lands in GO_Conseil. Both bits go
  // here, then Visible alone is given back below, so only Autorise is still missing at the end.
  ModifierAttributsColonne(ListeAffichageEleve, "ColEleveEmail", false, Autorise | Visible);
  EXPECT_EQ(Attributs(GO_Conseil, ListeAffichageEleve, "ColEleveEmail"), TousAttributsColonne & ~(Autorise | Visible));
  ModifierAttributsColonne(ListeAffichageEleve, "ColEleveEmail", true, Visible);
  EXPECT_EQ(Attributs(GO_Conseil, ListeAffichageEleve, "ColEleveEmail"), TousAttributsColonne & ~Autorise);
}

// Changes several columns at once: one set chooses the lists, a bitset chooses the columns by
// position in their family. The tests use the last position of each family, where an error of one
// would show.
TEST_F(Catalogue, ModificationsParPositions) {
  DefinirContexteAffichageCourant(GO_Rencontre);
  TypeEnsembleListes listes;
  // The same set serves two families. The teacher call changes the teacher display list, the class
  // call changes the class print list, and the lists left out of the set keep their attributes.
  listes.set(ListeAffichageProf);
  listes.set(ListeImpressionClasse);
  std::bitset<64> profs;
  // Position 2 is ColProfNom and 63 is ColProfProfil, the last of the 64 teacher columns.
  profs.set(2);
  profs.set(63);
  ModifierAttributsColonnesProfesseur(listes, profs, false, Visible);
  EXPECT_EQ(Attributs(GO_Rencontre, ListeAffichageProf, "ColProfNom"), TousAttributsColonne & ~Visible);
  EXPECT_EQ(Attributs(GO_Rencontre, ListeAffichageProf, "ColProfProfil"), TousAttributsColonne & ~Visible);
  EXPECT_EQ(Attributs(GO_Rencontre, ListeImpressionProf, "ColProfNom"), TousAttributsColonne);
  std::bitset<40> classes;
  classes.set(1);
  classes.set(39);  // beyond the family: nothing
  ModifierAttributsColonnesClasse(listes, classes, false, Autorise);
  EXPECT_EQ(Attributs(GO_Rencontre, ListeImpressionClasse, "ColClasseNom"), TousAttributsColonne & ~Autorise);
  EXPECT_EQ(Attributs(GO_Rencontre, ListeAffichageClasse, "ColClasseNom"), TousAttributsColonne);
  TypeEnsembleListes salles;
  salles.set(ListeAffichageSalle);
  // Bit 8 is the last of the nine room columns, so this bitset has exactly the size of its family.
  ModifierAttributsColonnesSalle(salles, std::bitset<9>().set(8), false, Visible);
  EXPECT_EQ(Attributs(GO_Rencontre, ListeAffichageSalle, "ColSalleEmailResponsable"), TousAttributsColonne & ~Visible);
  TypeEnsembleListes groupes;
  groupes.set(ListeImpressionGroupe);
  // The group family has 11 columns. Bit 10 is the last one and changes; bit 15 matches no column
  // and is ignored.
  ModifierAttributsColonnesGroupe(groupes, std::bitset<16>().set(10).set(15), false, Visible);
  EXPECT_EQ(Attributs(GO_Rencontre, ListeImpressionGroupe, "ColGroupeDerniereModif"), TousAttributsColonne & ~Visible);
}

// Brackets in an expected title mean a key sent to the hook; their absence means literal text. The
// two titles of a column are independent: one may be a key and the other a text, or both may use
// the same key.
TEST_F(Catalogue, TitresParCleTexteEtCopie) {
  // The argument true selects the hour keys, which is why the titles of gaps below contain "1h"
  // and "Nh".
  AttribuerLibellesColonnes(true);
  struct Cas {
    uint8_t Liste;
    const char* Nom;
    const char* Court;
    const char* Long;
  };
  const std::vector<Cas> cas{
      {ListeAffichageCours, "ColCoursDuree", "[WinColonDureeCourt]", "[WinColonDureeLong]"},
      {ListeImpressionCours, "ColCoursStatusExportTamBrix", "[WinColonColCoursStatusExportTamBrix]", "TAMBRIX"},
      {ListeAffichageCours, "ColCoursStatusExportSTSWEB", "[WinColonColCoursStatusExportSTSWEB]",
       "[WinColonColCoursStatusExportSTSWEB]"},
      {ListeAffichageCours, "ColCoursBidon", "", ""},
      {ListeAffichageProf, "ColProfTrousToleres", "H.T.T.", "Nombre d'Heures de Trous Tolérées"},
      {ListeAffichageProf, "ColProfTrouGlobal", "[WinColonTrouGlobalCourt]", "[WinColonTrouGlobal]"},
      {ListeAffichageProf, "ColInfosProf", "[WinColonInfosProf]", "[WinColonInfosProf]"},
      {ListeAffichageProf, "ColProfEmail", "[WinColonEmailCourt]", "[WinColonEmailCourt]"},
      {ListeAffichageProf, "ColProfTrouDemiHeure", "[WinColonDemiHCourt]", "[WinColonDemiHLong]"},
      {ListeAffichageProf, "ColProfTrou1h", "[WinColonTrou1hCourt]", "[WinColonTrou1hCourt]"},
      {ListeAffichageClasse, "ColClasseTrouNh", "[WinColonTrouNhCourt]", "[WinColonTrouNhLong]"},
      {ListeAffichageProf, "ColProfCritere2AvOptim", "C2 Ref", "Critère 2 de référence"},
      {ListeImpressionProfesseurConseil, "ColParticipantNom", "[WinColonNomParticipantConseilCourt]",
       "[WinColonNomParticipantConseilCourt]"},
      {ListeImpressionElevesDeClasse, "ColEleveOption12", "Opt 12", "Option 12"},
      {ListeImpressionConseilParEleve, "ColConseilCloture", "Clôt.", "Clôture"},
      {ListeImpressionResponsable, "ColResponsableAutreTelephone", "[WinColonAutreTelephoneCourt]",
       "[WinColonAutreTelephoneTelephone]"},
  };
  for (const Cas& c : cas) {
    const TypeInfosColonne infos = Infos(GO_PreRentree, c.Liste, c.Nom);
    EXPECT_EQ(infos.LibelleCourt, c.Court) << c.Nom;
    EXPECT_EQ(infos.LibelleLong, c.Long) << c.Nom;
  }
  // Read apart from the table above, whose cases are all looked up in GO_PreRentree, because the
  // absence lists exist only in the daily context.
  const TypeInfosColonne absence = Infos(GO_Quotidien, ListeImpressionGrilleAbsence, "Remplacant");
  EXPECT_EQ(absence.LibelleCourt, "Rempl.");
  EXPECT_EQ(absence.LibelleLong, "[FicGrAbsAbsenStrRemplace]");
  // The course placeholder keeps only the authorisation; the other placeholders keep theirs.
  EXPECT_EQ(Attributs(GO_Rencontre, ListeAffichageCours, "ColCoursBidon"), Autorise);
  EXPECT_EQ(Attributs(GO_Rencontre, ListeAffichageProf, "ColProfBidon"), TousAttributsColonne);
}

// The grid's unit chooses the hour or sequence keys: a 55-minute sequence gives the sequence keys.
TEST_F(Catalogue, TitresSelonLaDureeDeSequence) {
  TBaseZyvCourante b{15};
  // A duration is a fraction of a day, so 55 minutes is 55/1440. Only the exact hour, 60/1440, is
  // tested further down as giving the hour keys.
  b.Grille()->InitialiserDureeSequence(TypeDuree::Create(55.0 / 1440));
  AttribuerLibellesColonnesSelonBaseCourante();
  TypeInfosColonne trou = Infos(GO_ZYVAnnuel, ListeAffichageProf, "ColProfTrou1h");
  EXPECT_EQ(trou.LibelleCourt, "[WinColonTrou1seqCourt]");
  EXPECT_EQ(trou.LibelleLong, "[WinColonTrou1seqCourt]");
  // Classes and teachers do not share their long titles: the class column uses a "Long" key, while
  // the teacher columns checked here use the "Court" key for both titles.
  EXPECT_EQ(Infos(GO_ZYVAnnuel, ListeAffichageClasse, "ColClasseTrouDemiHeure").LibelleLong, "[WinColonDemiSeqLong]");
  EXPECT_EQ(Infos(GO_ZYVAnnuel, ListeAffichageProf, "ColProfTrouNh").LibelleLong, "[WinColonTrouNSeqCourt]");
  // The second run has to replace titles that are already filled in. If it only completed empty
  // ones, the sequence keys would remain.
  b.Grille()->InitialiserDureeSequence(TypeDuree::Create(60.0 / 1440));
  AttribuerLibellesColonnesSelonBaseCourante();
  trou = Infos(GO_ZYVAnnuel, ListeAffichageProf, "ColProfTrou1h");
  EXPECT_EQ(trou.LibelleCourt, "[WinColonTrou1hCourt]");
  EXPECT_EQ(trou.LibelleLong, "[WinColonTrou1hCourt]");
}

// The call that assigns the titles also applies the attribute rules, so no other call is needed
// before reading them. No base is open here, which leaves only the rules that depend on context
// and list.
TEST_F(Catalogue, ReglesFixesParContexte) {
  AttribuerLibellesColonnes(true);
  struct Cas {
    uint8_t Contexte;
    uint8_t Liste;
    const char* Nom;
    TypeAttributsColonne Attendu;
  };
  const TypeAttributsColonne tous = TousAttributsColonne;
  // Cases expecting the full set matter as much as the others, since they show where a rule stops.
  // ColProfQuotiteAnnuelle is withdrawn in GO_PreRentree but kept in GO_ZYVAnnuel, and
  // ColCoursEtat is withdrawn when printed but kept on display. Authorisation and visibility are
  // separate: ColConseilSession loses only the second.
  const std::vector<Cas> cas{
      {GO_PreRentree, ListeAffichageProf, "ColProfQuotiteAnnuelle", tous & ~Autorise},
      {GO_PreRentree, ListeImpressionProf, "ColProfDemiJour", tous & ~Autorise},
      {GO_PreRentree, ListeAffichageProf, "ColProfDecharge", tous},
      {GO_PreRentree, ListeAffichageProf, "ColProfMatierePref", tous},
      {GO_PreRentree, ListeAffichageProf, "ColProfTOP", tous & ~Autorise},
      {GO_ZYVAnnuel, ListeAffichageProf, "ColProfQuotiteAnnuelle", tous},
      {GO_ZYVAnnuel, ListeImpressionCours, "ColCoursEtat", tous & ~Autorise},
      {GO_ZYVAnnuel, ListeAffichageCours, "ColCoursEtat", tous},
      {GO_ZYVAnnuel, ListeImpressionProf, "ColProfPrenomProfesseurGEP", tous & ~Autorise},
      {GO_ZYVAnnuel, ListeImpressionProf, "ColProfTOP", tous},
      {GO_ZYVAnnuel, ListeAffichageEleve, "ColEleveAutresOptions", tous & ~Autorise},
      {GO_ZYVAnnuel, ListeImpressionEleve, "ColEleveAutresOptions", tous},
      {GO_ZYVAnnuel, ListeImpressionElevesDeClasse, "ColEleveDerniereModif", tous & ~Autorise},
      {GO_ZYVAnnuel, ListeAffichageGroupe, "ColGroupeContrat", tous & ~Autorise},
      {GO_ZYVAnnuel, ListeAffichageClasse, "ColClasseEtablissement", tous & ~Autorise},
      {GO_Service, ListeAffichageProf, "ColProfAHE", tous},
      {GO_Service, ListeAffichageProf, "ColProfDateGrade", tous},
      {GO_Service, ListeAffichageProf, "ColProfOcc", tous & ~Autorise},
      {GO_Service, ListeAffichageProf, "ColProfCritere2AvOptim", tous & ~Autorise},
      {GO_Service, ListeAffichageProf, "ColProfLogin", tous},
      {GO_Service, ListeAffichageProf, "ColProfPrenom", tous},
      {GO_Quotidien, ListeAffichageProf, "ColProfProfil", tous & ~Autorise},
      {GO_Quotidien, ListeAffichageProf, "ColProfAbs", tous},
      {GO_Quotidien, ListeImpressionProf, "ColProfProfil", tous},
      {GO_Quotidien, ListeImpressionSalle, "ColSalleOcc", tous & ~Autorise},
      {GO_Quotidien, ListeImpressionGrilleAbsence, "AdonneLieuA", tous & ~(Autorise | Visible)},
      {GO_Quotidien, ListeImpressionListeAbsence, "HeuresAccompagnateur", tous & ~Visible},
      {GO_Quotidien, ListeImpressionListeAbsence, "Remplacant", tous & ~(Autorise | Visible)},
      {GO_Quotidien, ListeImpressionClasseListeAbsence, "Motif", tous},
      {GO_Conseil, ListeImpressionConseilParEleve, "ColConseilSession", tous & ~Visible},
      {GO_Conseil, ListeImpressionConseilParResponsable, "ColConseilObligation", tous & ~(Autorise | Visible)},
      {GO_Conseil, ListeImpressionConseilParProfesseur, "ColConseilObligation", tous},
      {GO_GEP, ListeAffichageProf, "ColProfQuotiteAnnuelle", tous},
      {GO_Rencontre, ListeAffichageGroupe, "ColGroupeEff", tous},
  };
  for (const Cas& c : cas)
    EXPECT_EQ(Attributs(c.Contexte, c.Liste, c.Nom), c.Attendu) << int(c.Contexte) << " " << c.Nom;
  // A forced context wins over the current one, so one left set by the rules would divert every
  // later change to a column.
  EXPECT_EQ(ContexteForce(), GO_Aucun) << "reset after the rules";
}

// The contract column needs a main establishment built from STS-Web and private; the establishment
// column of classes needs two establishments.
TEST_F(Catalogue, ReglesDesEtablissements) {
  TBaseZyvCourante b{15};
  // Article returns the number of the new record, which the link records below need to point to
  // this establishment.
  const uint32_t etablissement = b.Article(*b->FEtablissement, [](TypeEtablissement& e) {
    e.Nom = "Lycée";
    e.Statut = TypeStatutEtablissement::SE_Prive;
  });
  // The rank is not set for this link, and the default is enough for it to count as the main
  // establishment. The origin is read from this record, the private status from the establishment.
  b.Article(*b->FEtablissementBase, [&](TypeEtablissementBase& e) {
    e.NumeroEtablissement = etablissement;
    e.OrigineConstruction = TypeOrigineConstruction::OC_STSWEB;
  });
  AttribuerLibellesColonnes(true);
  EXPECT_TRUE(EstAutorise(GO_ZYVAnnuel, ListeImpressionGroupe, "ColGroupeContrat"));
  EXPECT_TRUE(EstAutorise(GO_Quotidien, ListeAffichageGroupe, "ColGroupeContrat"));
  EXPECT_FALSE(EstAutorise(GO_ZYVAnnuel, ListeAffichageClasse, "ColClasseEtablissement"));
  // The second link points to the same establishment record, so the rule for the class column
  // counts the links and not distinct establishments.
  b.Article(*b->FEtablissementBase, [&](TypeEtablissementBase& e) {
    e.Rang = TypeRangEtablissement::Et_Secondaire;
    e.NumeroEtablissement = etablissement;
  });
  AttribuerLibellesColonnes(true);
  EXPECT_TRUE(EstAutorise(GO_ZYVAnnuel, ListeAffichageClasse, "ColClasseEtablissement"));
  EXPECT_TRUE(EstAutorise(GO_Service, ListeAffichageClasse, "ColClasseEtablissement")) << "no rule there";
  b->FEtablissement->Get(etablissement);
  // Get gives a copy here: the new status takes effect only once ModifierArticle has written it
  // back. The next run then withdraws the contract column that the earlier runs had authorised.
  TypeEtablissement publique = b->FEtablissement->Get(etablissement);
  publique.Statut = TypeStatutEtablissement::SE_Public;
  b->FEtablissement->ModifierArticle(etablissement, publique);
  AttribuerLibellesColonnes(true);
  EXPECT_FALSE(EstAutorise(GO_ZYVAnnuel, ListeImpressionGroupe, "ColGroupeContrat"));
}

// With one site, the site columns of courses and rooms lose both bits in every context, on display
// and in print. With a second one they get both back.
TEST_F(Catalogue, ColonnesDeSiteAvecUnPuisDeuxSites) {
  TBaseZyvCourante b{15};
  b.Article(*b->FSite, [](TypeSite& s) { s.Nom = "Principal"; });
  AttribuerLibellesColonnes(true);
  for (int contexte = GO_PreRentree; contexte <= GO_Courrier; ++contexte) {
    for (auto liste : {ListeAffichageCours, ListeImpressionCours})
      EXPECT_EQ(Attributs(contexte, liste, "ColCoursSite") & (Autorise | Visible), 0) << contexte;
    for (auto liste : {ListeAffichageSalle, ListeImpressionSalle})
      EXPECT_EQ(Attributs(contexte, liste, "ColSalleSite") & (Autorise | Visible), 0) << contexte;
  }
  // Taken just before the call, because the title run may already have resized the display. The
  // call must add exactly one resize, although it changes columns in eight contexts.
  const int retaillages = GRetaillages;
  b.Article(*b->FSite, [](TypeSite& s) { s.Nom = "Annexe"; });
  // Called on its own, without assigning the titles again: this is enough to follow a change in
  // the number of sites.
  AppliquerAttributsColonnesSite();
  EXPECT_EQ(GRetaillages, retaillages + 1);
  for (int contexte = GO_PreRentree; contexte <= GO_Courrier; ++contexte) {
    for (auto liste : {ListeAffichageCours, ListeImpressionCours})
      EXPECT_EQ(Attributs(contexte, liste, "ColCoursSite"), TousAttributsColonne) << contexte;
    for (auto liste : {ListeAffichageSalle, ListeImpressionSalle})
      EXPECT_EQ(Attributs(contexte, liste, "ColSalleSite"), TousAttributsColonne) << contexte;
  }
}

// The first run takes place before any base exists, so the rule has to cope with that and treats
// it as having at most one site.
TEST_F(Catalogue, SitesParActivationEtSansBase) {
  AttribuerLibellesColonnes(true);
  EXPECT_FALSE(EstAutorise(GO_ZYVAnnuel, ListeAffichageCours, "ColCoursSite")) << "no base: one site at most";
  TBaseZyvCourante b{15};
  // The test adds no site record, so the activation kind alone is what authorises the column here.
  b->FParametresSite->SetGenreActivation(TypeGenreActivation::SurPauses);
  AppliquerAttributsColonnesSite();
  EXPECT_TRUE(EstAutorise(GO_ZYVAnnuel, ListeAffichageCours, "ColCoursSite"));
}

TEST_F(Catalogue, InterclasseDeLaGrille) {
  TBaseZyvCourante b{15};
  AttribuerLibellesColonnes(true);
  EXPECT_EQ(Attributs(GO_Service, ListeAffichageCours, "ColCoursInterclasse") & (Autorise | Visible), 0);
  EXPECT_EQ(Attributs(GO_Service, ListeImpressionCours, "ColCoursInterclasse"), TousAttributsColonne)
      << "the print list has no rule";
  // One active break in the grid is enough to bring the column back in all contexts.
  b.Grille()->SetInterClasseActive(2, true);
  const int retaillages = GRetaillages;
  AppliquerAttributColonneInterclasse();
  EXPECT_EQ(GRetaillages, retaillages + 1);
  for (int contexte = GO_PreRentree; contexte <= GO_Courrier; ++contexte)
    EXPECT_EQ(Attributs(contexte, ListeAffichageCours, "ColCoursInterclasse"), TousAttributsColonne);
}

// A re-run authorises again what another component withdrew; the fixed rules come back.
TEST_F(Catalogue, UnNouveauPassageReautorise) {
  AttribuerLibellesColonnes(true);
  DefinirContexteAffichageCourant(GO_ZYVAnnuel);
  ModifierAttributsColonne(ListeAffichageCours, "ColCoursProf", false, Autorise | Visible);
  // Unlike ModifierAttributsColonne, this call ignores the current context: GO_ZYVAnnuel is
  // selected, yet the column is withdrawn in all eight.
  AutoriserColonneGroupeAGenerer(false);
  EXPECT_FALSE(EstAutorise(GO_ZYVAnnuel, ListeAffichageCours, "ColCoursProf"));
  for (int contexte = GO_PreRentree; contexte <= GO_Courrier; ++contexte)
    EXPECT_FALSE(EstAutorise(contexte, ListeImpressionCours, "ColCoursGroupeAGenerer"));
  // The run first gives the authorisation back to the columns, then applies the withdrawal rules.
  // In the opposite order, ColCoursEtat would end up authorised in print. Visibility is not given
  // back, so ColCoursProf comes out authorised but still hidden.
  AttribuerLibellesColonnes(true);
  EXPECT_EQ(Attributs(GO_ZYVAnnuel, ListeAffichageCours, "ColCoursProf"), TousAttributsColonne & ~Visible)
      << "authorised again, still hidden";
  EXPECT_TRUE(EstAutorise(GO_Courrier, ListeAffichageCours, "ColCoursGroupeAGenerer"));
  EXPECT_FALSE(EstAutorise(GO_ZYVAnnuel, ListeImpressionCours, "ColCoursEtat")) << "the fixed rule again";
  AutoriserColonneGroupeAGenerer(false);
  AutoriserColonneGroupeAGenerer(true);
  EXPECT_TRUE(EstAutorise(GO_GEP, ListeAffichageCours, "ColCoursGroupeAGenerer"));
}

// Uses no fixture: the rights and names are found from the position alone, without a catalogue
// having been created.
TEST(CatalogueDroits, ColonnesProfesseurEtClasse) {
  using D = TypeDroitQuoi;
  // Covers all positions from 0 to 63. Those with no specific right fall back to DQ_Professeur,
  // and so do 64 and 200, which lie beyond the family. Moving a column therefore changes the right
  // that protects it.
  const std::map<D, std::vector<uint32_t>> profs{
      {D::DQ_Professeurs_Caracteristique, {5, 7, 8, 19, 20, 21, 22, 33, 34, 35, 55}},
      {D::DQ_Professeurs_Cours, {9, 18, 54}},
      {D::DQ_Professeurs_Contrainte, {10, 23, 24, 25, 26, 27}},
      {D::DQ_Professeurs_Statistique, {11, 12, 13, 14, 15, 16, 17, 58, 59, 60}},
      {D::DQ_Professeurs_InfoProfessionnel, {28, 29, 32, 37, 38, 39, 40, 41, 42, 43, 44, 45, 46, 47, 48}},
      {D::DQ_Professeurs_Identite, {36}},
      {D::DQ_Rencontre_Salle, {49}},
      {D::DQ_Rencontre, {56}},
      {D::DQ_Login, {61}},
      {D::DQ_MDP, {62}},
      {D::DQ_AffectionProfilProfesseur, {63}},
      {D::DQ_Professeur, {0, 1, 2, 3, 4, 6, 30, 31, 50, 51, 52, 53, 57, 64, 200}},
  };
  for (const auto& [droit, positions] : profs)
    for (uint32_t p : positions) EXPECT_EQ(DroitDeColonneProfesseur(p), droit) << "teacher " << p;
  // Same principle for the 35 class columns, with DQ_Classe as the fallback, also for 40 and 99,
  // which match no column.
  const std::map<D, std::vector<uint32_t>> classes{
      {D::DQ_Classe_Contrainte, {9, 10, 15, 25, 26}},
      {D::DQ_Classe_Caracteristique,
       {2, 3, 4, 5, 8, 11, 12, 13, 14, 16, 17, 18, 19, 20, 21, 22, 23, 24, 27, 28, 30, 31, 32, 33}},
      {D::DQ_Classe, {0, 1, 6, 7, 29, 34, 40, 99}},
  };
  for (const auto& [droit, positions] : classes)
    for (uint32_t p : positions) EXPECT_EQ(DroitDeColonneClasse(p), droit) << "class " << p;
  EXPECT_EQ(NomColonneProfesseur(49), "ColProfSalleRencontre");
  EXPECT_EQ(NomColonneClasse(28), "ColClasseEtablissement");
  // Position 35 is the first one past the 35 class columns: the name comes back empty instead of
  // being read out of range.
  EXPECT_EQ(NomColonneClasse(35), "");
}

}  // namespace NV_FICHIER
