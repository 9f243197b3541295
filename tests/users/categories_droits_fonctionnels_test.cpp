// The rights categories: every right of the catalogue read from the default rights of each kind of
// group, the declaration and activation rules, the writes and their effects on related elements, the
// category lists.
#include "users/categories_droits_fonctionnels.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "model/params/droits_fonctionnels.h"

namespace nv {
namespace NV_FICHIER {

using C = TypeCategoriesAutorisations;
using GA = TypeGenreAutorisation;

// The text form is a comma-separated list of elements or ranges, such as "E98,E99" or "T1..30".
// The parser throws std::invalid_argument on empty or malformed text, so a caller that wants a
// record with no elements must not come through here.
TypeDroitsFonctionnelsZYV Elements(const char* ATexte) { return ElementsDeTexte(ATexte); }

// Starts from a default-constructed record and lets the catalogue code fill it for the kind, so
// the result holds both the elements and the week counts that a new group of that kind would have.
TypeDroitsFonctionnelsZYV Defauts(GA AGenre) {
  TypeDroitsFonctionnelsZYV droits;
  DroitsParDefautDuGenreAutorisation(droits, AGenre);
  return droits;
}
// The defaults of a teacher group (the same for every kind).
TypeDroitsFonctionnelsZYV DefautsProfesseur() {
  // Teacher groups don't go through DroitsParDefautDuGenreAutorisation. The kind passed here is
  // just one choice among equals, and the result feeds the fourth column of the table of defaults.
  TypeDroitsFonctionnelsZYV droits;
  DroitsConsultationRestreinte(droits, GA::GA_Modif);
  return droits;
}

// True when all the elements named are on; whatever else the record holds is ignored. With
// "T1..7", one missing element among the seven is enough to give false, while an extra T13 changes
// nothing.
bool Contient(const TypeDroitsFonctionnelsZYV& ADroits, const char* AElements) {
  const TypeDroitsFonctionnelsZYV masque = Elements(AElements);
  // The comparison goes byte by byte over the 64 bytes of the record, and the mask limits it to
  // the named elements.
  for (size_t i = 0; i < 64; ++i)
    if ((ADroits.Octets[i] & masque.Octets[i]) != masque.Octets[i]) return false;
  return true;
}
// True when none of the named elements is on. It is not the opposite of Contient: for "E1..2", a
// record holding only E1 makes both functions return false, so negating one can't stand in for the
// other.
bool ContientAucun(const TypeDroitsFonctionnelsZYV& ADroits, const char* AElements) {
  const TypeDroitsFonctionnelsZYV masque = Elements(AElements);
  for (size_t i = 0; i < 64; ++i)
    if ((ADroits.Octets[i] & masque.Octets[i]) != 0) return false;
  return true;
}

// A category shown for a group: declared and read from the record.
struct TCategorieVue {
  TCategorieVue(C ACategorie, const TypeDroitsFonctionnelsZYV& ADefauts, const TypeDroitsFonctionnelsZYV& ADroits)
      : Categorie("Groupe", ACategorie, ADefauts) {
    // Both calls must get the same record: the declared rights, their visibility and their values
    // then describe one single state. The values are read second, into rights that are already
    // declared.
    Categorie.Init(ADroits);
    Categorie.ActualiserDroitDeLaCategorie(ADroits);
  }
  // The success flag of the read is dropped on purpose of simplicity: a value left without content
  // comes out of Texte as "(vide)", which matches no expected text, so a refused read still fails
  // the comparison.
  TValeurDroit Valeur(const std::string& ANom) const {
    TValeurDroit valeur;
    Categorie.GetValeurDroit(ANom, valeur);
    return valeur;
  }
  TCategorieDroitsFonctionnels Categorie;
};

// The code is used directly as an index into the names of the type, so it must be a real
// enumerator. The names returned are the ones written in the first column of the table below.
std::string NomCategorie(C ACategorie) {
  return InfoType<TypeCategoriesAutorisations>()->NomsValeurs[static_cast<size_t>(ACategorie)];
}

// Every right's value in the defaults of GA_Admin, GA_Modif (and GA_ModifRestreinte), GA_Consult and a
// teacher group: x on, - off, or a week count.
constexpr const char* ValeursParDefaut = R"(
LCA_Generalites WAutoCours x - - -
LCA_Generalites TAutoCoursPermanence x - - -
LCA_Generalites UAutoRencontres x - - -
LCA_Generalites VAutoConseils x - - -
LCA_Generalites_Consult Imprimer x x x x
LCA_Generalites_Consult PDF x x x x
LCA_Generalites_Consult pDFImprimable x x x x
LCA_Parametres YModifier x x - -
LCA_Parametres IdentPModif x x - -
LCA_Parametres HorairePModif x x - -
LCA_Parametres MiJourPModif x x - -
LCA_Parametres DemiPModif x x - -
LCA_Parametres RecrePModif x x - -
LCA_Parametres SitePModif x x - -
LCA_Parametres AnneePModif x - - -
LCA_Parametres PeriodePModif x - - -
LCA_ImportExport GlobalCategorie x - - -
LCA_ImportExport AImport x - - -
LCA_ImportExport BImportSTS x - - -
LCA_ImportExport CImportSCO x - - -
LCA_ImportExport DImportASCII x - - -
LCA_ImportExport FImport x - - -
LCA_ImportExport JTBExport x - - -
LCA_ImportExport GExportSTS x - - -
LCA_ImportExport HExportSCO x - - -
LCA_ImportExport IASCIIExport x - - -
LCA_STSweb GlobalCategorie x - - -
LCA_STSweb BImportSTS x - - -
LCA_STSweb GExportSTS x - - -
LCA_Matieres ZCreer x x - -
LCA_Matieres YModifier x x - -
LCA_Matieres XSupprimer x x - -
LCA_Matieres_Consult ContraintesVoir x x x x
LCA_Professeurs ZCreer x x - -
LCA_Professeurs YModifier x x - -
LCA_Professeurs XSupprimer x x - -
LCA_Professeurs ServiceProfVoir x x x -
LCA_Professeurs VSProfVoir x x x -
LCA_Professeurs_Consult GlobalCategorie x x x x
LCA_Professeurs_Consult ServiceProfVoir x x x -
LCA_Professeurs_Consult VSProfVoir x x x -
LCA_Professeurs_Consult IdentVoir x x x -
LCA_Professeurs_Consult StatProfVoir x x x -
LCA_Professeurs_Consult CoursVoirProf x x x -
LCA_ProfesseursDeProf OCtrIndispMesVoir x x x x
LCA_ProfesseursDeProf EMesIndisCtrGerer x x - -
LCA_ProfesseursDeProf AEquipeVoir x x x x
LCA_ProfesseursDeProf BIdentEquipeVoir x x x x
LCA_ProfesseursDeProf CStatEquipeVoir x x x x
LCA_ProfesseursDeProf DCoursEquipeVoir x x x x
LCA_ProfesseursDeProf ECtrIndispEquipeVoir x x x x
LCA_ProfesseursDeProf FInfosProfEquipeVoir x x x -
LCA_ProfesseursDeProf HEquipeVoir x x x -
LCA_ProfesseursDeProf IIdentAutreVoir x x x -
LCA_ProfesseursDeProf JStatAutreVoir x x x -
LCA_ProfesseursDeProf KCoursAutreVoir x x x -
LCA_ProfesseursDeProf LCtrIndispAutreVoir x x x -
LCA_ProfesseursDeProf MInfosProfAutreVoir x x x -
LCA_ProfesseursDeProf ServiceProfVoir x x x -
LCA_Classes ZCreer x x - -
LCA_Classes YModifier x x - -
LCA_Classes XSupprimer x x - -
LCA_Classes ServiceClasseVoir x x x x
LCA_Classes_Consult ServiceClasseVoir x x x x
LCA_Eleves ZCreer x x - -
LCA_Eleves YModifier x x - -
LCA_Eleves AffectationModif x x - -
LCA_Eleves XSupprimer x x - -
LCA_Eleves_Consult GlobalCategorie x x x x
LCA_Eleves_Consult IdentVoir x x x x
LCA_Salles VoirOngletSalle x x x x
LCA_Salles ZCreer x x - -
LCA_Salles YModifier x x - -
LCA_Salles XSupprimer x x - -
LCA_Salles GererGroupeSalle x - - -
LCA_Salles RechercherSalle x x x x
LCA_Salles ReserverSalle x x - -
LCA_Salles_Consult GlobalCategorie x x x x
LCA_SallesDeProf VoirOngletSalle x x x x
LCA_SallesDeProf RechercherSalle x x x x
LCA_SallesDeProf ReserverSalle x x - -
LCA_Cours AccesOngletCours x x x x
LCA_Cours ZCreer x x - -
LCA_Cours YModifier x x - -
LCA_Cours CaracModif x x - -
LCA_Cours PlaceModif x x - -
LCA_Cours XSupprimer x x - -
LCA_Cours_Consult AccesOngletCours x x x x
LCA_Previsionnel GlobalCategorie x x x -
LCA_Previsionnel_Consult GlobalCategorie x x x -
LCA_Rencontres GlobalCategorie x x x x
LCA_Rencontres ZCreer x x - -
LCA_Rencontres YModifier x x - -
LCA_Rencontres ProfsDIModif x x - -
LCA_Rencontres RespDIModif x x - -
LCA_Rencontres XSupprimer x x - -
LCA_Rencontres_Consult GlobalCategorie x x x x
LCA_RencontresDeProf GlobalCategorie x x x x
LCA_RencontresDeProf EModifierMesDIProfs x x - -
LCA_RencontresDeProf FModifierMesDIResps x x - -
LCA_RencontresDeProf VoirAutresRencontres x x x x
LCA_ConseilsDeClasses GlobalCategorie x x x x
LCA_ConseilsDeClasses ZCreer x x - -
LCA_ConseilsDeClasses YModifier x x - -
LCA_ConseilsDeClasses XSupprimer x x - -
LCA_ConseilsDeClasses_Consult GlobalCategorie x x x x
LCA_GestionParSemaine GlobalCategorie x x x x
LCA_GestionParSemaine LimiteSem - - x x
LCA_GestionParSemaine AvantSem 52 52 0 0
LCA_GestionParSemaine ApresSem 52 52 1 1
LCA_GestionParSemaine ProfAbsRemp x x - -
LCA_GestionParSemaine ClasseAbs x x - -
LCA_GestionParSemaine ModifCours x x - -
LCA_GestionParSemaine RecapRempl x x x x
LCA_GestionParSemaine NonAssCours x x x -
LCA_GestionParSemaine VolHoraire x x x -
LCA_GestionParSemaine Stat x x x -
LCA_GestionParSemaine MotifAbs - - - x
LCA_GestionParSemaineDeProf GlobalCategorie x x x x
LCA_GestionParSemaineDeProf ALimiteSem - - x x
LCA_GestionParSemaineDeProf BAvantSem 52 52 0 0
LCA_GestionParSemaineDeProf CApresSem 52 52 1 1
LCA_GestionParSemaineDeProf DZyvEquipe x x x -
LCA_GestionParSemaineDeProf EZyvAutre x x x -
LCA_GestionParSemaine_Consult GlobalCategorie x x x x
LCA_GestionParSemaine_Consult LimiteSem - - x x
LCA_GestionParSemaine_Consult AvantSem 52 52 0 0
LCA_GestionParSemaine_Consult ApresSem 52 52 1 1
LCA_GestionParSemaine_Consult RecapRempl x x x x
LCA_GestionParSemaine_Consult NonAssCours x x x -
LCA_GestionParSemaine_Consult VolHoraire x x x -
LCA_GestionParSemaine_Consult Stat x x x -
LCA_GestionParSemaine_Consult MotifAbs - - - x
LCA_CourriersSMS GlobalCategorie x x x -
LCA_CourriersSMS ACourrierType x x - -
LCA_CourriersSMS BGererCourrier x x - -
LCA_CourriersSMS DSMSType x x - -
LCA_CourriersSMS BGererSMS x x - -
LCA_CourriersSMS_Consult GlobalCategorie x x x -
LCA_CourriersSMS_Consult AVoirCourrierType x x x -
LCA_CourriersSMS_Consult BVoirCourrierEnvoye x x x -
LCA_CourriersSMS_Consult DVoirSMSType x x x -
LCA_CourriersSMS_Consult EVoirSMSEnvoye x x x -
)";

// Turns a value into the notation of the table so that both sides compare as text. The type counts
// as well as the value: a boolean true gives "x" and an integer 1 gives "1", so a week count read
// as a boolean is caught.
std::string Texte(const TValeurDroit& AValeur) {
  if (std::holds_alternative<bool>(AValeur)) return std::get<bool>(AValeur) ? "x" : "-";
  if (std::holds_alternative<int32_t>(AValeur)) return std::to_string(std::get<int32_t>(AValeur));
  return "(vide)";
}

// Checks the catalogue and the table against each other in both directions. The table is parsed
// into a map, each right of the catalogue must find its row there, and the final count shows that
// no row was left unused.
TEST(CatalogueDroitsFonctionnels, ChaqueDroitVautSaValeurParDefautPourChaqueGenreDeGroupe) {
  // category, key -> the four values
  std::map<std::pair<std::string, std::string>, std::vector<std::string>> attendus;
  std::istringstream lignes(ValeursParDefaut);
  std::string ligne;
  while (std::getline(lignes, ligne)) {
    // The raw string begins with a line break just after its opening parenthesis, so the first
    // line read is empty and must be skipped.
    if (ligne.empty()) continue;
    std::istringstream champs(ligne);
    std::string categorie, nom;
    std::vector<std::string> valeurs(4);
    // Fields are split on blanks. A row with a column missing leaves an empty string in its place,
    // and since Texte never returns an empty string, the comparison for that column fails instead
    // of passing unnoticed.
    champs >> categorie >> nom >> valeurs[0] >> valeurs[1] >> valeurs[2] >> valeurs[3];
    // The key joins category and right because names such as ZCreer or GlobalCategorie recur in
    // many categories. A row given twice stops the test here; otherwise the second one would be
    // dropped silently.
    ASSERT_TRUE(attendus.emplace(std::make_pair(categorie, nom), valeurs).second) << ligne;
  }
  struct TGenre {
    const char* Nom;
    TypeDroitsFonctionnelsZYV Defauts;
    size_t Colonne;
  };
  // Five kinds share four columns: GA_Modif and GA_ModifRestreinte both point to column 1, which
  // is how the test states that their defaults give the same values. Each record is computed once
  // and reused for all the rights.
  const TGenre genres[] = {{"GA_Admin", Defauts(GA::GA_Admin), 0},
                           {"GA_Modif", Defauts(GA::GA_Modif), 1},
                           {"GA_ModifRestreinte", Defauts(GA::GA_ModifRestreinte), 1},
                           {"GA_Consult", Defauts(GA::GA_Consult), 2},
                           {"professeur", DefautsProfesseur(), 3}};
  size_t verifies = 0;
  for (const TCategorieCatalogue& categorie : CatalogueDroitsFonctionnels())
    for (const TDroitCatalogue& droit : categorie.Droits) {
      const auto attendu = attendus.find({NomCategorie(categorie.Code), droit.Nom});
      // This has to stop the test rather than just record a failure, because the iterator is
      // dereferenced just below.
      ASSERT_NE(attendu, attendus.end()) << NomCategorie(categorie.Code) << " " << droit.Nom;
      for (const TGenre& genre : genres) {
        // The same record serves as defaults and as current state, which is the situation of a
        // group nobody has changed yet. A new view for each right and kind keeps one reading from
        // influencing the next.
        const TCategorieVue vue(categorie.Code, genre.Defauts, genre.Defauts);
        EXPECT_EQ(Texte(vue.Valeur(droit.Nom)), attendu->second[genre.Colonne])
            << NomCategorie(categorie.Code) << " " << droit.Nom << " " << genre.Nom;
      }
      // Counted once per right, not once per kind, so that it can be compared with the number of
      // rows. Because each right counted has found its row, a smaller total means that some row
      // names a right the catalogue doesn't have.
      ++verifies;
    }
  // No expectation names a right the catalogue lacks.
  EXPECT_EQ(verifies, attendus.size());
}

// Guards the rules that the other code relies on when it walks the catalogue: unique categories,
// unique keys in a category, the place of the switch, and parents that precede their children.
TEST(CatalogueDroitsFonctionnels, StructureDesCategories) {
  std::set<C> codes;
  for (const TCategorieCatalogue& categorie : CatalogueDroitsFonctionnels()) {
    SCOPED_TRACE(NomCategorie(categorie.Code));
    // Together with the size check after the loop, this shows that each category of the
    // enumeration has exactly one entry: a duplicate fails here, and a missing category makes the
    // set too small.
    EXPECT_TRUE(codes.insert(categorie.Code).second);
    // Filled as the rights are walked, so it holds only the rights already met. Looking a parent
    // up in it therefore checks the order of declaration as well as the parent's existence.
    std::map<std::string, int32_t> niveaux;
    for (size_t i = 0; i < categorie.Droits.size(); ++i) {
      const TDroitCatalogue& droit = categorie.Droits[i];
      EXPECT_TRUE(niveaux.emplace(droit.Nom, droit.Niveau).second) << droit.Nom;
      // The equality below works both ways: a right of the switch type anywhere but first fails,
      // and so does a first right named GlobalCategorie, in a category with a switch, that has an
      // ordinary type.
      const bool interrupteur = droit.Type == TypeDroitFonct::tdf_BooleanGlobalCategorie;
      // The switch comes first, only in categories with a switch.
      EXPECT_EQ(interrupteur, i == 0 && categorie.AvecGestionGlobale && std::string(droit.Nom) == "GlobalCategorie");
      // A parent is declared before its children, one level up.
      if (*droit.Pere != '\0') {
        // Must come before the level is read: operator[] on the map would quietly insert an absent
        // parent with level 0, and a child of level 1 would then pass.
        ASSERT_TRUE(niveaux.count(droit.Pere)) << droit.Nom;
        EXPECT_EQ(droit.Niveau, niveaux[droit.Pere] + 1) << droit.Nom;
      } else {
        EXPECT_EQ(droit.Niveau, 1) << droit.Nom;
      }
    }
  }
  // The set has dropped any duplicates, so this compares the number of distinct categories with
  // the size of the enumeration.
  EXPECT_EQ(codes.size(), NombreCategoriesAutorisations);
  // Categories with a switch base that declare nothing.
  EXPECT_TRUE(CategorieDuCatalogue(C::LCA_ImportExport_Consult).AvecGestionGlobale);
  EXPECT_TRUE(CategorieDuCatalogue(C::LCA_ImportExport_Consult).Droits.empty());
  EXPECT_TRUE(CategorieDuCatalogue(C::LCA_Parametres_Consult).Droits.empty());
}

// Every write of every right, true and false, from an empty and from a full record, for each kind's
// defaults: the elements no right uses are never touched.
TEST(CatalogueDroitsFonctionnels, AucuneEcritureNeToucheLesElementsInutilises) {
  // All 255 elements of both sets are on. Starting from this record, a write that wrongly switches
  // something off becomes visible.
  TypeDroitsFonctionnelsZYV plein;
  InclureDroits(plein, TypeEnsembleDroits::Elementaires, 1, 255);
  InclureDroits(plein, TypeEnsembleDroits::Transversaux, 1, 255);
  // These high elements are on even in the record called vide below. With them present at the
  // start, the test can see a write that clears them, which a truly empty record could not show.
  TypeDroitsFonctionnelsZYV hauts = Elements("E152..255,T177..255");
  for (const TypeDroitsFonctionnelsZYV& defauts : {Defauts(GA::GA_Admin), Defauts(GA::GA_Consult), DefautsProfesseur()})
    for (const TCategorieCatalogue& categorie : CatalogueDroitsFonctionnels()) {
      // No Init here: a write works from the category code, the defaults and the record passed in,
      // without the rights having been declared or read first. One object serves for all the
      // writes because the state under test is in the records.
      TCategorieDroitsFonctionnels objet("G", categorie.Code, defauts);
      // Each right gets all three values, including ones that don't fit its type: 7 for a boolean
      // right, true or false for a week count. The write must still return true and leave the
      // unused elements alone.
      for (const TDroitCatalogue& droit : categorie.Droits)
        for (const TValeurDroit& valeur : {TValeurDroit(true), TValeurDroit(false), TValeurDroit(int32_t{7})}) {
          // Fresh copies for each write, so a failure belongs to the right and value being tried
          // and not to an earlier write.
          TypeDroitsFonctionnelsZYV vide = hauts;
          TypeDroitsFonctionnelsZYV complet = plein;
          EXPECT_TRUE(objet.MettreAJourDroit(droit.Nom, valeur, vide)) << droit.Nom;
          EXPECT_TRUE(objet.MettreAJourDroit(droit.Nom, valeur, complet)) << droit.Nom;
          EXPECT_TRUE(Contient(vide, "E152..255,T177..255")) << NomCategorie(categorie.Code) << " " << droit.Nom;
          EXPECT_TRUE(Contient(complet, "E152..255,T177..255")) << NomCategorie(categorie.Code) << " " << droit.Nom;
          // Looks for the opposite mistake, a write that switches on an unused element. Only the
          // nearly empty record can show it, since the full one has these elements on from the
          // start. T176 is left out of the range because the STSweb switch uses it.
          EXPECT_TRUE(ContientAucun(vide, "E143..151,T168..175")) << NomCategorie(categorie.Code) << " " << droit.Nom;
        }
    }
}

// A right's value and its activation are separate: the value comes from its own element, the
// activation from the values of its ancestors.
TEST(CategorieDroitsFonctionnels, ActivationSuitLaChaineDesAncetres) {
  // Modifying parameters (E98) off: its children are inactive even when their own element is set.
  const TCategorieVue sansPere(C::LCA_Parametres, Defauts(GA::GA_Admin), Elements("E99"));
  EXPECT_EQ(Texte(sansPere.Valeur("IdentPModif")), "x");
  EXPECT_FALSE(sansPere.Categorie.GetActivationDroit("IdentPModif"));
  // Active although its own value is off, because activation never looks at the right itself, and
  // YModifier has no ancestor that could disable it.
  EXPECT_TRUE(sansPere.Categorie.GetActivationDroit("YModifier"));
  const TCategorieVue avecPere(C::LCA_Parametres, Defauts(GA::GA_Admin), Elements("E98,E99"));
  EXPECT_TRUE(avecPere.Categorie.GetActivationDroit("IdentPModif"));
  EXPECT_TRUE(avecPere.Categorie.GetActivationDroit("HorairePModif"));

  // Three levels: the AND over the whole chain.
  struct TCas {
    bool A, B, Actif;
  };
  // The case with A off and B on is the telling one: the direct parent of C is on, so a check that
  // stopped at the parent would wrongly make C active.
  for (const TCas& cas :
       {TCas{true, true, true}, TCas{true, false, false}, TCas{false, true, false}, TCas{false, false, false}}) {
    // Built without Init and with empty defaults, so the only rights present are the four declared
    // by hand below.
    TCategorieDroitsFonctionnels categorie("G", C::LCA_Matieres, {});
    categorie.DeclarerDroit("A", "a", 1, true, "", TypeDroitFonct::tdf_Boolean);
    categorie.DeclarerDroit("B", "b", 2, true, "A", TypeDroitFonct::tdf_Boolean);
    categorie.DeclarerDroit("C", "c", 3, true, "B", TypeDroitFonct::tdf_Boolean);
    // The parent key is accepted even though no right of that name exists; the effect shows later,
    // when the activations are computed.
    categorie.DeclarerDroit("D", "d", 2, true, "Absent", TypeDroitFonct::tdf_Boolean);
    categorie.SetValeurDroit("A", cas.A);
    categorie.SetValeurDroit("B", cas.B);
    categorie.SetValeurDroit("C", true);
    // Runs after all the values are set, so that the activations are worked out from the final
    // state of A and B. Declaring a right leaves it activated, so without a later computation a
    // declared right would look active whatever its parent says.
    categorie.ActualiserActivations();
    EXPECT_EQ(categorie.GetActivationDroit("C"), cas.Actif) << cas.A << cas.B;
    // Equals A alone, whatever the value of B: with A on and B off, B stays active while C does
    // not.
    EXPECT_EQ(categorie.GetActivationDroit("B"), cas.A);
    EXPECT_FALSE(categorie.GetActivationDroit("D"));  // an undeclared parent is off
    // The position grows by 20 per level from 5: level 1 gives 5, level 2 gives 25, and level 3
    // gives 5 + 2 * 20 = 45.
    EXPECT_EQ(categorie.GetPositionDroit("C"), 45);
  }
}

TEST(CategorieDroitsFonctionnels, CleVideInterrupteurEtGrisement) {
  // Some elements of the meetings are on, but not the one the switch reads. The switch must follow
  // its own element and not be deduced from the others.
  const TCategorieVue rencontresOff(C::LCA_Rencontres, Defauts(GA::GA_Admin), Elements("T8,T11..12"));
  // Starts at true so that the "-" expected below can only come from the call. The boolean
  // interrupteur is set up the same way.
  TValeurDroit valeur = true;
  // In a category with a switch, the empty key reads the switch itself.
  EXPECT_TRUE(rencontresOff.Categorie.GetValeurDroit("", valeur));
  EXPECT_EQ(Texte(valeur), "-");
  bool interrupteur = true;
  // Two answers in one call: the return value says whether the category has a switch at all, and
  // the argument receives its state.
  EXPECT_TRUE(rencontresOff.Categorie.AvecGestionGlobale(interrupteur));
  EXPECT_FALSE(interrupteur);
  // With the switch off the answer doesn't depend on the key: the switch's own key, an unknown one
  // and the empty one are greyed like the rest.
  for (const char* nom : {"ZCreer", "GlobalCategorie", "Inconnu", ""})
    EXPECT_TRUE(rencontresOff.Categorie.EstToujoursGrise(nom, {})) << nom;

  // T1 alone is enough to turn the switch on.
  const TCategorieVue rencontresOn(C::LCA_Rencontres, Defauts(GA::GA_Admin), Elements("T1"));
  EXPECT_TRUE(rencontresOn.Categorie.GetValeurDroit("", valeur));
  EXPECT_EQ(Texte(valeur), "x");
  EXPECT_FALSE(rencontresOn.Categorie.EstToujoursGrise("ZCreer", {}));

  // Without a switch: the empty key is no right, nothing is greyed, the global write does nothing.
  const TCategorieVue matieres(C::LCA_Matieres, Defauts(GA::GA_Admin), {});
  // The variable still holds the true read just above, so the empty value checked next shows that
  // a refused read clears the result and doesn't leave the old one in place.
  EXPECT_FALSE(matieres.Categorie.GetValeurDroit("", valeur));
  EXPECT_TRUE(std::holds_alternative<std::monostate>(valeur));
  EXPECT_FALSE(matieres.Categorie.AvecGestionGlobale(interrupteur));
  EXPECT_FALSE(matieres.Categorie.EstToujoursGrise("ZCreer", {}));
  TypeDroitsFonctionnelsZYV droits;
  // The refusal comes with an untouched record, so a caller may test the return value and has
  // nothing to undo.
  EXPECT_FALSE(matieres.Categorie.MettreAJourDroitGlobal(true, droits));
  EXPECT_TRUE(DroitsEgaux(droits, {}));

  // A switch base that declares nothing is always greyed.
  const TCategorieVue importConsult(C::LCA_ImportExport_Consult, Defauts(GA::GA_Admin), {});
  // The key is declared nowhere. The answer comes from the switch, which counts as off when the
  // category has no right to hold it.
  EXPECT_TRUE(importConsult.Categorie.EstToujoursGrise("X", {}));
  EXPECT_EQ(importConsult.Categorie.NombreDroitsTotal(), 0);
}

TEST(CategorieDroitsFonctionnels, DeclarationsPositionsEtCles) {
  TCategorieVue vue(C::LCA_GestionParSemaine, Defauts(GA::GA_Admin), Defauts(GA::GA_Admin));
  // A reference to the object inside the view, so changes made through it are seen by vue.Valeur
  // further down.
  TCategorieDroitsFonctionnels& categorie = vue.Categorie;
  // The counts add up as 9 boolean rights, 2 week counts and the switch, which has its own type,
  // is not visible and is in neither partial count: 9 + 2 + 1 = 12.
  EXPECT_EQ(categorie.NombreDroitsTotal(), 12);
  EXPECT_EQ(categorie.NombreDroitsBoolean(), 9);
  EXPECT_EQ(categorie.NombreDroitsInteger(), 2);
  EXPECT_EQ(categorie.GetNomDroitFromIndex(0), "GlobalCategorie");
  EXPECT_EQ(categorie.GetNomDroitFromIndex(11), "MotifAbs");
  // Valid indexes run from 0 to 11 here. One step outside either end gives an empty name, not an
  // error.
  EXPECT_EQ(categorie.GetNomDroitFromIndex(-1), "");
  EXPECT_EQ(categorie.GetNomDroitFromIndex(12), "");
  EXPECT_FALSE(categorie.GetVisibiliteDroit("GlobalCategorie"));
  // The switch has no label of its own to show, so its key comes back instead.
  EXPECT_EQ(categorie.GetLibelleDroit("GlobalCategorie"), "GlobalCategorie");
  EXPECT_EQ(categorie.GetPositionDroit("LimiteSem"), 5);
  EXPECT_EQ(categorie.GetPositionDroit("AvantSem"), 25);
  EXPECT_EQ(categorie.GetPositionDroit("Inconnu"), 0);
  EXPECT_EQ(categorie.GetTypeDroit("AvantSem"), TypeDroitFonct::tdf_IntegerPUD);
  // An unknown key gets the same answer as an ordinary boolean right, so the type can't be used to
  // find out whether a right exists. The position can: it is 0 for an unknown key, against 5 for a
  // top-level right.
  EXPECT_EQ(categorie.GetTypeDroit("Inconnu"), TypeDroitFonct::tdf_Boolean);
  EXPECT_EQ(categorie.GetLibelleCategorie(), "Gestion de l'emploi du temps à la semaine et des absences");
  ASSERT_NE(categorie.ChercherDroit("limitesem"), nullptr);  // keys without regard to case
  // Holds the keys of the children in the order of their declaration.
  EXPECT_EQ(categorie.ChercherDroit("LimiteSem")->FDescendance, (std::vector<std::string>{"AvantSem", "ApresSem"}));

  // A second declaration keeps the place, resets the value and the activation.
  EXPECT_EQ(Texte(vue.Valeur("RecapRempl")), "x");
  // Differs from the existing key only by case, so it finds the same right. The place, index 7, is
  // kept, but the name is replaced by the new spelling, as are the label and the parent.
  categorie.DeclarerDroit("recapRempl", "Autre", 2, true, "LimiteSem", TypeDroitFonct::tdf_Boolean);
  EXPECT_EQ(categorie.NombreDroitsTotal(), 12);
  EXPECT_EQ(categorie.GetNomDroitFromIndex(7), "recapRempl");
  EXPECT_EQ(Texte(vue.Valeur("RecapRempl")), "-");
  // LimiteSem, the new parent, is off in these defaults, yet the right is active: declaring
  // doesn't look at the parent, and nothing has computed the activations again since.
  EXPECT_TRUE(categorie.GetActivationDroit("RecapRempl"));
  EXPECT_EQ(categorie.GetLibelleDroit("RecapRempl"), "Autre");

  // Undeclared keys.
  TValeurDroit valeur;
  // Unlike an empty key passed to GetValeurDroit in a category without a switch, an unknown key
  // gives a definite false here, not an empty value.
  categorie.LireValeurDroit("Inconnu", valeur);
  EXPECT_EQ(Texte(valeur), "-");
  // Setting an undeclared key is ignored; it must not create a right, which the unchanged count
  // confirms.
  categorie.SetValeurDroit("Inconnu", true);
  EXPECT_EQ(categorie.NombreDroitsTotal(), 12);
  EXPECT_FALSE(categorie.GetVisibiliteDroit("Inconnu"));
  EXPECT_FALSE(categorie.GetActivationDroit("Inconnu"));
}

// The three categories cover an ordinary one, one with a switch base but no rights, and one
// without any rights. A return of true doesn't mean that something was written: only the empty key
// gives false, and the record is the same after all three calls.
TEST(CategorieDroitsFonctionnels, CleVideRefuseeCleInconnueSansEffet) {
  for (C code : {C::LCA_Matieres, C::LCA_ImportExport_Consult, C::LCA_Parametres_Consult}) {
    TCategorieDroitsFonctionnels categorie("G", code, Defauts(GA::GA_Admin));
    TypeDroitsFonctionnelsZYV droits = Elements("E3,T1");
    EXPECT_FALSE(categorie.MettreAJourDroit("", true, droits));
    EXPECT_TRUE(categorie.MettreAJourDroit("Inconnu", false, droits));
    // None of these categories declares the switch, so its key is treated like an unknown one. The
    // record must keep T1, which is the switch of the meetings.
    EXPECT_TRUE(categorie.MettreAJourDroit("GlobalCategorie", false, droits));
    EXPECT_TRUE(DroitsEgaux(droits, Elements("E3,T1")));
  }
}

TEST(CategorieDroitsFonctionnels, VisibiliteSelonLesInterrupteursDesRencontresEtConseils) {
  // T73..78 turn the automatic placings on while the switches of the meetings and of the class
  // councils, T1 and T31, stay off. The two dependent rights are hidden, and the boolean count
  // drops from 4 to 2 because it counts visible rights only.
  const TCategorieVue sans(C::LCA_Generalites, Defauts(GA::GA_Admin), Elements("T73..78"));
  EXPECT_FALSE(sans.Categorie.GetVisibiliteDroit("UAutoRencontres"));
  EXPECT_FALSE(sans.Categorie.GetVisibiliteDroit("VAutoConseils"));
  EXPECT_EQ(Texte(sans.Valeur("UAutoRencontres")), "x");  // still read
  EXPECT_EQ(sans.Categorie.NombreDroitsBoolean(), 2);
  // The reverse situation: both switches on and no automatic placing. Visibility depends on the
  // switches alone, so both rights show even though they are off.
  const TCategorieVue avec(C::LCA_Generalites, Defauts(GA::GA_Admin), Elements("T1,T31"));
  EXPECT_TRUE(avec.Categorie.GetVisibiliteDroit("UAutoRencontres"));
  EXPECT_TRUE(avec.Categorie.GetVisibiliteDroit("VAutoConseils"));
  EXPECT_EQ(avec.Categorie.NombreDroitsBoolean(), 4);
}

// One write: the record before, the defaults of the group's kind, the right and value, the record after.
struct TCasEcriture {
  const char* Nom;
  C Categorie;
  TypeDroitsFonctionnelsZYV Defauts;
  const char* Avant;  // elements, "" none
  uint32_t AvantSemaines[2];
  // An empty key selects the global write in place of the write of a single right.
  const char* Droit;
  TValeurDroit Valeur;
  // The complete state expected, not just the differences: elements that should survive the write
  // must be listed too.
  const char* Apres;
  uint32_t ApresSemaines[2];
};

// The empty text is handled here because Elements would throw on it. It builds both the starting
// record and the expected one, so the two are made in the same way.
TypeDroitsFonctionnelsZYV Enregistrement(const char* AElements, const uint32_t ASemaines[2]) {
  TypeDroitsFonctionnelsZYV droits = *AElements ? Elements(AElements) : TypeDroitsFonctionnelsZYV{};
  SetNbSemaines(droits, ASemaines[0], ASemaines[1]);
  return droits;
}

// Makes defaults that no real kind has, to choose freely whether T94 is on and which week counts
// go with it. The text must not be empty.
TypeDroitsFonctionnelsZYV DefautsAvec(const char* AElements, uint32_t AAvant, uint32_t AApres) {
  TypeDroitsFonctionnelsZYV droits = Elements(AElements);
  SetNbSemaines(droits, AAvant, AApres);
  return droits;
}

// Writes go beyond the right's own elements: they switch on what the right needs, keep what other
// rights share, and sometimes take their result from the defaults. Each case states one such
// effect as a whole record before and after.
TEST(CategorieDroitsFonctionnels, EcrituresEtLeursEffets) {
  const TypeDroitsFonctionnelsZYV admin = Defauts(GA::GA_Admin), modif = Defauts(GA::GA_Modif),
                                  consult = Defauts(GA::GA_Consult), prof = DefautsProfesseur();
  // For LimiteSem, the defaults supply the counts only when they are in the state being written.
  // Defaults of 3 and 4 without T94 are themselves limited, so limiting gives 3 and 4; with T94
  // they are not, so limiting gives the fixed 0 and 1. Lifting the limit mirrors this: 3 and 4
  // with T94, otherwise 52 and 52.
  const TCasEcriture cas[] = {
      // week counts: 0..52 stored, anything else ignored
      {"53 ignoré", C::LCA_GestionParSemaine, admin, "T89", {4, 5}, "AvantSem", int32_t{53}, "T89", {4, 5}},
      {"-1 ignoré", C::LCA_GestionParSemaine, admin, "T89", {4, 5}, "ApresSem", int32_t{-1}, "T89", {4, 5}},
      {"52 gardé", C::LCA_GestionParSemaine, admin, "T89", {4, 5}, "AvantSem", int32_t{52}, "T89", {52, 5}},
      {"0 gardé", C::LCA_GestionParSemaineDeProf, admin, "T89", {4, 5}, "CApresSem", int32_t{0}, "T89", {4, 0}},
      {"booléen sur un nombre", C::LCA_GestionParSemaine, admin, "", {4, 5}, "AvantSem", true, "", {4, 5}},
      // limiting the weeks: T94 in the defaults or not
      {"limiter, T94 aux défauts",
       C::LCA_GestionParSemaine,
       DefautsAvec("T94", 3, 4),
       "T94",
       {9, 9},
       "LimiteSem",
       true,
       "",
       {0, 1}},
      {"limiter, sans T94 aux défauts",
       C::LCA_GestionParSemaine,
       DefautsAvec("T1", 3, 4),
       "T94",
       {9, 9},
       "LimiteSem",
       true,
       "",
       {3, 4}},
      {"ne plus limiter, T94 aux défauts",
       C::LCA_GestionParSemaine_Consult,
       DefautsAvec("T94", 3, 4),
       "",
       {0, 1},
       "LimiteSem",
       false,
       "T82,T94",
       {3, 4}},
      {"ne plus limiter, sans T94 aux défauts",
       C::LCA_GestionParSemaineDeProf,
       DefautsAvec("T1", 3, 4),
       "",
       {0, 1},
       "ALimiteSem",
       false,
       "T82,T94",
       {52, 52}},
      // the week switch takes the defaults' counts, or 0 and 0
      {"semaine on",
       C::LCA_GestionParSemaine,
       consult,
       "",
       {9, 9},
       "GlobalCategorie",
       true,
       "E116..119,E124,T89..93,T95..116,T166",
       {0, 1}},
      {"semaine off",
       C::LCA_GestionParSemaine,
       consult,
       "E116,E130,T82,T89,T94,T117",
       {9, 9},
       "GlobalCategorie",
       false,
       "E130,T117",
       {0, 0}},
      {"récapitulatif allume T89", C::LCA_GestionParSemaine, admin, "", {0, 0}, "RecapRempl", true, "T89,T99", {0, 0}},
      {"absences des profs off garde T82",
       C::LCA_GestionParSemaine,
       admin,
       "T82,T84,T86",
       {0, 0},
       "ProfAbsRemp",
       false,
       "T82",
       {0, 0}},
      {"masquer les motifs", C::LCA_GestionParSemaine, admin, "E116..119", {0, 0}, "MotifAbs", true, "E116", {0, 0}},
      {"montrer les motifs", C::LCA_GestionParSemaine, admin, "", {0, 0}, "MotifAbs", false, "E117..119", {0, 0}},
      {"masquer les motifs (consultation)",
       C::LCA_GestionParSemaine_Consult,
       admin,
       "E116..119",
       {0, 0},
       "MotifAbs",
       true,
       "E116,E118..119",
       {0, 0}},
      // meetings: off takes the automatic placing too; on restores only what the defaults hold
      {"rencontres off",
       C::LCA_Rencontres,
       modif,
       "T1..30,T73..75,T76",
       {0, 0},
       "GlobalCategorie",
       false,
       "T76",
       {0, 0}},
      {"rencontres on (modification)", C::LCA_Rencontres, modif, "", {0, 0}, "GlobalCategorie", true, "T1..30", {0, 0}},
      {"rencontres on (consultation)",
       C::LCA_Rencontres_Consult,
       consult,
       "",
       {0, 0},
       "GlobalCategorie",
       true,
       "T1..7",
       {0, 0}},
      {"rencontres du prof on", C::LCA_RencontresDeProf, prof, "", {0, 0}, "GlobalCategorie", true, "T7", {0, 0}},
      {"rencontres du prof off", C::LCA_RencontresDeProf, prof, "T1..30,T73..75", {0, 0}, "", false, "", {0, 0}},
      {"conseils off",
       C::LCA_ConseilsDeClasses,
       admin,
       "T31..45,T76..78,T73",
       {0, 0},
       "GlobalCategorie",
       false,
       "T73",
       {0, 0}},
      // import and export turn on the STSweb switch, except the export right of the STSweb category
      {"export STS", C::LCA_ImportExport, admin, "", {0, 0}, "GExportSTS", true, "T122,T127,T176", {0, 0}},
      {"import STS", C::LCA_ImportExport, admin, "", {0, 0}, "BImportSTS", true, "T117,T121,T176", {0, 0}},
      {"import", C::LCA_ImportExport, admin, "", {0, 0}, "AImport", true, "T117..118,T120..121,T176", {0, 0}},
      {"import-export on",
       C::LCA_ImportExport,
       admin,
       "",
       {0, 0},
       "GlobalCategorie",
       true,
       "T117..118,T120..125,T127,T176",
       {0, 0}},
      {"import-export off garde T176",
       C::LCA_ImportExport,
       admin,
       "T117..127,T176",
       {0, 0},
       "GlobalCategorie",
       false,
       "T119,T126,T176",
       {0, 0}},
      {"STSweb: export", C::LCA_STSweb, admin, "", {0, 0}, "GExportSTS", true, "T122,T127", {0, 0}},
      {"STSweb: import", C::LCA_STSweb, admin, "", {0, 0}, "BImportSTS", true, "T117,T121,T176", {0, 0}},
      {"STSweb off",
       C::LCA_STSweb,
       admin,
       "T117..127,T176",
       {0, 0},
       "GlobalCategorie",
       false,
       "T118..120,T123..126",
       {0, 0}},
      // teachers
      {"modifier sans voir les VS",
       C::LCA_Professeurs,
       admin,
       "",
       {0, 0},
       "YModifier",
       true,
       "E34..38,E40..44",
       {0, 0}},
      {"modifier en voyant les VS",
       C::LCA_Professeurs,
       admin,
       "E19..20",
       {0, 0},
       "YModifier",
       true,
       "E19..20,E34..45",
       {0, 0}},
      {"modifier retire E39 sans E19",
       C::LCA_Professeurs,
       admin,
       "E39,E20",
       {0, 0},
       "YModifier",
       true,
       "E20,E34..38,E40..45",
       {0, 0}},
      {"voir les VS en modifiant",
       C::LCA_Professeurs,
       admin,
       "E34",
       {0, 0},
       "VSProfVoir",
       true,
       "E6,E19..21,E34,E39,E45",
       {0, 0}},
      {"voir les VS sans modifier", C::LCA_Professeurs, admin, "", {0, 0}, "VSProfVoir", true, "E6,E19..21", {0, 0}},
      {"ne plus voir les VS",
       C::LCA_Professeurs,
       admin,
       "E6,E19..21,E34,E39,E45",
       {0, 0},
       "VSProfVoir",
       false,
       "E6,E34",
       {0, 0}},
      {"profs consultation on",
       C::LCA_Professeurs_Consult,
       prof,
       "",
       {0, 0},
       "GlobalCategorie",
       true,
       "E6,E17,E20,E24..25,E27..28,T164",
       {0, 0}},
      {"équipe du prof principal",
       C::LCA_ProfesseursDeProf,
       prof,
       "",
       {0, 0},
       "AEquipeVoir",
       true,
       "E6,E9,E12,E15,E18,E25,E28",
       {0, 0}},
      {"mes contraintes off",
       C::LCA_ProfesseursDeProf,
       prof,
       "E6,E11,E14,E31,E33,E40,E42..43",
       {0, 0},
       "OCtrIndispMesVoir",
       false,
       "E6",
       {0, 0}},
      {"contraintes des matières off garde E1",
       C::LCA_Matieres_Consult,
       admin,
       "E1..2",
       {0, 0},
       "ContraintesVoir",
       false,
       "E1",
       {0, 0}},
      {"récapitulatif des classes",
       C::LCA_Classes_Consult,
       admin,
       "",
       {0, 0},
       "ServiceClasseVoir",
       true,
       "E47,E52",
       {0, 0}},
      {"identité des élèves", C::LCA_Eleves_Consult, admin, "", {0, 0}, "IdentVoir", true, "E59,E61,E129", {0, 0}},
      // rooms
      {"ne plus rechercher", C::LCA_Salles, admin, "T80..81,T167", {0, 0}, "RechercherSalle", false, "", {0, 0}},
      {"ne plus réserver garde T80",
       C::LCA_Salles,
       admin,
       "T80..81,T167",
       {0, 0},
       "ReserverSalle",
       false,
       "T80",
       {0, 0}},
      {"ne plus réserver (prof)", C::LCA_SallesDeProf, prof, "T80,T167", {0, 0}, "ReserverSalle", false, "T80", {0, 0}},
      {"onglet salles",
       C::LCA_Salles,
       admin,
       "",
       {0, 0},
       "VoirOngletSalle",
       true,
       "E72..77,E140..142,T68,T162",
       {0, 0}},
      // letters and SMS keep what the consultation rights share
      {"ne plus envoyer", C::LCA_CourriersSMS, admin, "T52..64", {0, 0}, "BGererCourrier", false, "T62..63", {0, 0}},
      {"ne plus envoyer de SMS",
       C::LCA_CourriersSMS,
       admin,
       "T147..159",
       {0, 0},
       "BGererSMS",
       false,
       "T157..158",
       {0, 0}},
      {"ne plus voir les lettres types",
       C::LCA_CourriersSMS_Consult,
       admin,
       "T62..63",
       {0, 0},
       "AVoirCourrierType",
       false,
       "T62",
       {0, 0}},
      {"courriers on (consultation)",
       C::LCA_CourriersSMS_Consult,
       consult,
       "",
       {0, 0},
       "GlobalCategorie",
       true,
       "T62..64,T157..159",
       {0, 0}},
      // a parent turned on turns its children on
      {"modifier des paramètres",
       C::LCA_Parametres,
       admin,
       "",
       {0, 0},
       "YModifier",
       true,
       "E98..106,E111..112,E114..115",
       {0, 0}},
      {"PDF off", C::LCA_Generalites_Consult, admin, "T142..144", {0, 0}, "PDF", false, "T142", {0, 0}},
  };
  for (const TCasEcriture& c : cas) {
    SCOPED_TRACE(c.Nom);
    // A new object for each case, so no case depends on the order of the table.
    TCategorieDroitsFonctionnels categorie("G", c.Categorie, c.Defauts);
    TypeDroitsFonctionnelsZYV droits = Enregistrement(c.Avant, c.AvantSemaines);
    const bool resultat = *c.Droit ? categorie.MettreAJourDroit(c.Droit, c.Valeur, droits)
                                   : categorie.MettreAJourDroitGlobal(c.Valeur, droits);
    EXPECT_TRUE(resultat);
    const TypeDroitsFonctionnelsZYV attendu = Enregistrement(c.Apres, c.ApresSemaines);
    // The two sets and the two counts are compared separately, so a failure shows which part of
    // the record differs. Comparing whole sets also catches an element switched on or off by
    // accident.
    EXPECT_EQ(EnsembleDroits(droits, TypeEnsembleDroits::Elementaires),
              EnsembleDroits(attendu, TypeEnsembleDroits::Elementaires));
    EXPECT_EQ(EnsembleDroits(droits, TypeEnsembleDroits::Transversaux),
              EnsembleDroits(attendu, TypeEnsembleDroits::Transversaux));
    // Checked for all the cases, including the many that have nothing to do with weeks: there the
    // counts must come out as they went in.
    EXPECT_EQ(NbSemainesAvant(droits), NbSemainesAvant(attendu));
    EXPECT_EQ(NbSemainesApres(droits), NbSemainesApres(attendu));
  }
}

TEST(CategorieDroitsFonctionnels, ScenariosDeLAdministration) {
  // A consultation group shows the weeks limited to 0 before and 1 after; an administration one not,
  // with 52 and 52.
  const TCategorieVue consult(C::LCA_GestionParSemaine_Consult, Defauts(GA::GA_Consult), Defauts(GA::GA_Consult));
  // The limit being on is what activates the two counts below it; the administration group further
  // down shows the other side.
  EXPECT_EQ(Texte(consult.Valeur("LimiteSem")), "x");
  EXPECT_TRUE(consult.Categorie.GetActivationDroit("AvantSem"));
  EXPECT_EQ(Texte(consult.Valeur("AvantSem")), "0");
  EXPECT_EQ(Texte(consult.Valeur("ApresSem")), "1");
  const TCategorieVue admin(C::LCA_GestionParSemaine, Defauts(GA::GA_Admin), Defauts(GA::GA_Admin));
  EXPECT_EQ(Texte(admin.Valeur("LimiteSem")), "-");
  EXPECT_FALSE(admin.Categorie.GetActivationDroit("AvantSem"));
  // The count is inactive but still readable: being disabled doesn't erase the stored 52.
  EXPECT_EQ(Texte(admin.Valeur("AvantSem")), "52");

  // The meetings switch off and on again loses the rights the administrator had chosen beyond the
  // defaults of the kind.
  TypeDroitsFonctionnelsZYV droits = Defauts(GA::GA_Consult);
  // T13 is outside the meeting elements of the consultation defaults, which are T1..7, so it
  // stands for a right added by hand.
  InclureDroit(droits, TypeEnsembleDroits::Transversaux, 13);
  TCategorieDroitsFonctionnels rencontres("G", C::LCA_Rencontres, Defauts(GA::GA_Consult));
  rencontres.MettreAJourDroitGlobal(false, droits);
  // Switching off cleared the meeting elements, T13 included, and nothing remembers them.
  // Switching on rebuilds from the defaults only, which brings back T1..7 and leaves T13 off.
  rencontres.MettreAJourDroitGlobal(true, droits);
  EXPECT_TRUE(Contient(droits, "T1..7"));
  EXPECT_FALSE(ContientDroit(droits, TypeEnsembleDroits::Transversaux, 13));

  // Exporting to STSweb from the import-export category shows the STSweb switch ticked.
  TypeDroitsFonctionnelsZYV groupe;
  TCategorieDroitsFonctionnels importExport("G", C::LCA_ImportExport, Defauts(GA::GA_Admin));
  // Writes T122, T127 and T176 into a record that was empty. The last one is the switch that the
  // STSweb category reads.
  importExport.MettreAJourDroit("GExportSTS", true, groupe);
  // Another category object reads the same record. The link between the two categories is only
  // through the elements they share.
  const TCategorieVue sts(C::LCA_STSweb, Defauts(GA::GA_Admin), groupe);
  bool interrupteur = false;
  EXPECT_TRUE(sts.Categorie.AvecGestionGlobale(interrupteur));
  EXPECT_TRUE(interrupteur);
  EXPECT_EQ(Texte(sts.Valeur("GExportSTS")), "x");
  // The import stays off: the switch being on doesn't imply the rights below it.
  EXPECT_EQ(Texte(sts.Valeur("BImportSTS")), "-");
}

TEST(ListeCategorieAutorisation, ListesParGenreEtLibelles) {
  using L = TypeListeCategories;
  // Copies the list into a vector so that lists can be compared whole, order included, and so that
  // front and back can be read.
  const auto liste = [](L AListe) {
    const auto codes = TListeCategorieAutorisation::GetListe(AListe);
    return std::vector<C>(codes.begin(), codes.end());
  };
  EXPECT_EQ(liste(L::Admin).size(), 14u);
  EXPECT_EQ(liste(L::Admin), liste(L::Modif));
  EXPECT_EQ(liste(L::Consult).size(), 12u);
  EXPECT_EQ(liste(L::ModifDeProf), liste(L::ConsultDeProf));
  EXPECT_EQ(liste(L::ModifDeProf),
            (std::vector<C>{C::LCA_ProfesseursDeProf, C::LCA_Classes_Consult, C::LCA_SallesDeProf, C::LCA_Cours_Consult,
                            C::LCA_GestionParSemaineDeProf, C::LCA_RencontresDeProf, C::LCA_ConseilsDeClasses_Consult,
                            C::LCA_Generalites_Consult}));
  EXPECT_EQ(liste(L::Admin).front(), C::LCA_Matieres);
  EXPECT_EQ(liste(L::Admin).back(), C::LCA_ImportExport);
  EXPECT_EQ(liste(L::Consult).back(), C::LCA_Generalites_Consult);
  // Three categories are in no list.
  for (L l : {L::Admin, L::Consult, L::ModifDeProf}) {
    // Three lists are enough here, because the equalities above make Modif the same as Admin and
    // ConsultDeProf the same as ModifDeProf.
    const std::vector<C> codes = liste(l);
    for (C absente : {C::LCA_Parametres, C::LCA_ImportExport_Consult, C::LCA_Parametres_Consult})
      EXPECT_EQ(std::count(codes.begin(), codes.end(), absente), 0);
  }

  struct TLibelle {
    C Code;
    const char* Libelle;
  };
  for (const TLibelle& cas :
       {TLibelle{C::LCA_Matieres_Consult, "Matières"}, TLibelle{C::LCA_Generalites, "Fonctions de calcul"},
        TLibelle{C::LCA_Generalites_Consult, "Impression"},
        TLibelle{C::LCA_GestionParSemaineDeProf, "Gestion par semaine et absences"}, TLibelle{C::LCA_STSweb, "STSweb"},
        TLibelle{C::LCA_RencontresDeProf, "Rencontres"}, TLibelle{C::LCA_SallesDeProf, "Salles"}})
    EXPECT_EQ(TListeCategorieAutorisation::GetLibelle(cas.Code), cas.Libelle);
  // A value that names no category gives an empty label and not an error.
  EXPECT_EQ(TListeCategorieAutorisation::GetLibelle(static_cast<C>(33)), "");
  // The category object has its own, longer label, distinct from the short one used in the lists.
  // It is available straight after construction, before any Init.
  EXPECT_EQ(TCategorieDroitsFonctionnels("G", C::LCA_Parametres_Consult, {}).GetLibelleCategorie(),
            "Autorisations concernant les paramètres");
}

// A faulty text in the catalogue must stop with an exception rather than produce a partial set of
// rights.
TEST(CatalogueDroitsFonctionnels, TextesMalFormesRefuses) {
  // The cases cover both number limits, 1 and 255, an unknown letter, a range running backwards,
  // text that ends too early, and characters left over after a valid range.
  for (const char* texte : {"", "E0", "E256", "X5", "E5..3", "E5,", "E", "E5..", "T1..2x"})
    EXPECT_THROW(ElementsDeTexte(texte), std::invalid_argument) << texte;
  // Only the exception is checked; what the record holds after a refused effect is not tested.
  TypeDroitsFonctionnelsZYV droits;
  for (const char* effet : {"*E1", "+E1?", "=1", "=D?E1..2", "+"})
    EXPECT_THROW(AppliquerEffetDroit(effet, droits, {}), std::invalid_argument) << effet;
}

}  // namespace NV_FICHIER
}  // namespace nv
