// The first steps of the GEP import on the product imports' test base (its own local services): the
// year's weeks from the first GEP constant (37 weeks giving 36), and the alternations made from the GEP
// ones (the weekly numerator capped at the year's weeks, the weekly and fortnightly ones made when
// missing, the fortnightly of (weeks + 1) div 2, nothing made twice).
#include "exchange/gep/import_gep.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/duree.h"
#include "core/textes_traduits.h"
#include "engine/domain/etablissements.h"
#include "engine/domain/tri_listes.h"
#include "exchange/gep/tables_temporaires_gep.h"
#include "exchange/import_produit/support/base_import_essai.h"
#include "model/params/blocs_parametres.h"
#include "model/params/parametres_annee.h"
#include "model/params/parametres_grille.h"
#include "model/shared/table_drv_alternance.h"
#include "model/shared/table_drv_contrat.h"
#include "model/shared/table_drv_coordonnees.h"
#include "model/shared/table_drv_discipline.h"
#include "model/shared/table_drv_discipline_gep.h"
#include "model/shared/table_drv_division_gep.h"
#include "model/shared/table_drv_etablissement_base.h"
#include "model/shared/table_drv_grades_statuts.h"
#include "model/shared/table_drv_matiere.h"
#include "model/shared/table_drv_matiere_gep.h"
#include "model/shared/table_drv_nomenclatures_gep.h"
#include "model/shared/table_drv_professeur.h"
#include "model/shared/table_drv_professeur_gep.h"
#include "model/shared/table_drv_relation_matiere_matiere_gep.h"
#include "model/shared/table_drv_salle.h"
#include "model/shared/table_drv_salle_gep.h"
#include "model/timetable/table_zyv_classe.h"
#include "model/timetable/table_zyv_cours.h"
#include "model/timetable/table_zyv_mef.h"
#include "model/timetable/table_zyv_modalite.h"
#include "model/timetable/table_zyv_ponderation.h"
#include "model/timetable/table_zyv_relation_classe_mef.h"
#include "model/timetable/table_zyv_relation_cours_ressource.h"
#include "model/timetable/table_zyv_relations_professeur.h"
#include "model/timetable/table_zyv_service_gep.h"
#include "model/timetable/table_zyv_structure_gep.h"

namespace nv::test {
namespace NV_FICHIER {

// Stands in for the translation catalogue: the four keys give the short alternation codes the
// tests compare, and another key gives an empty string. Labels that the import asks for through
// some other key are therefore blank wherever this hook is installed.
std::string CodesAlternances(const std::string& ACle) {
  if (ACle == "ZyvDeGepAlternanceH") return "H";
  if (ACle == "ZyvDeGepAlternanceQ") return "Q";
  if (ACle == "ZyvDeGepAlternanceQ1") return "Q1";
  if (ACle == "ZyvDeGepAlternanceQ2") return "Q2";
  return {};
}

// Scope guard for the translation hook. The constructor keeps the hook that was there and the
// destructor puts it back, so one test's codes do not leak into the next. The tests declare it
// before their base; locals being destroyed in reverse order, the hook stays in place until the
// base is gone.
struct TTraductions {
  TTraductions() : Precedent(InstallerHookTexteTraduit(&CodesAlternances)) {}
  ~TTraductions() { InstallerHookTexteTraduit(Precedent); }
  THookTexteTraduit Precedent;
};

// Reads the count afresh from the base's year parameters at each call, so a test can take it
// before and after an import and compare.
uint32_t Semaines(TBaseXiZYV& ABase) { return BlocParametresDeClasse<TParametresAnnee>(&ABase)->NombreSemaines(); }

// Only the first constant counts, even when it is of no use: {30, 33} gives 30, while {0, 33}
// leaves the year as it was and does not fall back on 33. No constant at all also changes nothing.
TEST(ImportGEP, LesSemainesDeLaPremiereConstante) {
  struct Cas {
    std::vector<uint32_t> Constantes;  // annual weeks of the GEP constants, in order
    bool Change;
    uint32_t Semaines;
  };
  // In the rows whose Change is false, the last 0 is a filler that is not compared: the expected
  // count is then the one read before the import.
  for (const Cas& c : {Cas{{37}, true, 36}, Cas{{30, 33}, true, 30}, Cas{{0, 33}, false, 0}, Cas{{}, false, 0}}) {
    TBaseImportEssai essai;
    TBaseXiZYV& base = essai.B();
    // Taken before the import, since the year a new base starts with is not fixed here and the
    // rows without change must find it again.
    const uint32_t avant = Semaines(base);
    for (uint32_t n : c.Constantes)
      essai.Base.Article(*base.FConstanteGEP, [&](TypeConstanteGEP& k) { k.NombreSemainesAnnuelles = n; });
    ImporterConstantesGEP(base);
    EXPECT_EQ(Semaines(base), c.Change ? c.Semaines : avant) << testing::PrintToString(c.Constantes);
  }
}

TEST(ImportGEP, LesAlternancesDesAlternancesGEP) {
  TTraductions traductions;
  TBaseImportEssai essai;
  TBaseXiZYV& base = essai.B();
  // The year's weeks must be set before the alternations: both the cap of the weekly one and the
  // length of the fortnightly one are worked out from them, hence the ASSERT on 36.
  essai.Base.Article(*base.FConstanteGEP, [](TypeConstanteGEP& k) { k.NombreSemainesAnnuelles = 36; });
  ImporterConstantesGEP(base);
  ASSERT_EQ(Semaines(base), 36u);
  struct TGEP {
    const char* Code;
    uint32_t Numerateur;
  };
  // Three situations: H with 40 goes above the 36 weeks and is cut to 36, Q1 with 9 is kept as it
  // is, and ABC, which is no predefined code, becomes a user alternation. Q is left out on
  // purpose, so that the import has to make it.
  for (const TGEP& g : {TGEP{"H", 40}, TGEP{"Q1", 9}, TGEP{"ABC", 5}})
    essai.Base.Article(*base.FAlternanceGEP, [&](TypeAlternanceGEP& a) {
      a.Code = g.Code;
      a.Numerateur = g.Numerateur;
    });
  using O = TypeOrigineCreationAlternance;
  // Writes each alternation as "origin code numerator". The set sorts the texts, so the comparison
  // does not depend on the order in which the import makes them.
  const auto alternances = [&] {
    std::set<std::string> texte;
    for (uint32_t n : base.FAlternance->NumerosArticles()) {
      const TypeAlternance a = base.FAlternance->Get(n);
      texte.insert(std::to_string(static_cast<int>(a.OrigineCreation)) + " " + a.Code.VersChaine() + " " +
                   std::to_string(a.Numerateur));
    }
    return texte;
  };
  const auto origine = [](O AOrigine) { return std::to_string(static_cast<int>(AOrigine)); };
  ImporterAlternancesGEP(base);
  // The entry of origin OCA_Vide has an empty code, hence the two spaces in a row before its 0. Q
  // was not among the GEP alternations and comes out as (36 + 1) div 2 = 18. Q2 is missing as
  // well, yet none is expected.
  const std::set<std::string> attendues = {origine(O::OCA_Vide) + "  0", origine(O::OCA_Pre_H) + " H 36",
                                           origine(O::OCA_Pre_Q1) + " Q1 9", origine(O::OCA_Utilisateur) + " ABC 5",
                                           origine(O::OCA_Pre_Q) + " Q 18"};
  EXPECT_EQ(alternances(), attendues);
  // The user alternation has no week; the weekly one every week.
  EXPECT_TRUE(
      base.FAlternance->Get(base.FAlternance->NumeroParCode(TypeChaineCourte3("ABC"))).DomaineAlternance.EstVide());
  // Run again, nothing more is made.
  ImporterAlternancesGEP(base);
  EXPECT_EQ(alternances(), attendues);
}

// A GEP room is always imported as a new room, even when one of its name exists: "S1" is not
// linked to the existing "S1" but made under a free name, and the new room keeps the number of its
// GEP room.
TEST(ImportGEP, LesSallesDesSallesGEPSousUnNomLibre) {
  TBaseImportEssai essai;
  TBaseXiZYV& base = essai.B();
  essai.Salle("S1");
  essai.Salle("S2");
  essai.Salle("ABCDEFGHIJKLMN");
  // The second name is one letter longer than the existing room's. It collides only once it has
  // been cut to 14 characters, so the search for a free name has to work on the cut name.
  for (const char* nom : {"S1", "ABCDEFGHIJKLMNO", "LABO"})
    essai.Base.Article(*base.FSalleGEP, [&](TypeSalleGEP& s) { s.Nom = nom; });
  EXPECT_TRUE(ImporterSallesGEP(base).empty());
  std::set<std::string> extraites;
  for (uint32_t n : base.FSalle->NumerosArticles()) {
    const TypeSalle s = base.FSalle->Get(n);
    // The rooms laid by hand are not flagged as extracted, which leaves those the import made.
    // Pairing the new name with the GEP room's shows which GEP room each one comes from.
    if (s.EstExtraite) extraites.insert(s.Nom + " " + base.FSalleGEP->Get(s.NumeroSalleGEP).Nom.VersChaine());
  }
  // "S1" and "S2" taken: "S3"; 15 characters cut to 14, taken, its 13th character then "2".
  EXPECT_EQ(extraites, (std::set<std::string>{"S3 S1", "ABCDEFGHIJKL2N ABCDEFGHIJKLMNO", "LABO LABO"}));
  // The rooms that had to be renamed are marked as processed just like LABO, which kept its name.
  for (uint32_t n : base.FSalleGEP->NumerosArticles()) EXPECT_TRUE(base.FSalleGEP->Get(n).Traite);
}

TEST(ImportGEP, UneSalleSansNomLibreNEstPasImporteeEtLaBoucleSArrete) {
  TBaseImportEssai essai;
  TBaseXiZYV& base = essai.B();
  essai.Salle("X");
  // Takes every one-character name from "2" to "~". A name of a single character has only that
  // character to vary, so "X" has no variant left and the search must give up instead of going on
  // for ever. The loop ends at 127, which still fits a signed char.
  for (char c = '2'; c <= '~'; ++c) essai.Salle(std::string(1, c));
  essai.Base.Article(*base.FSalleGEP, [](TypeSalleGEP& s) { s.Nom = "X"; });
  const size_t avant = base.FSalle->NombreArticles();
  // A room that finds no name is given back by its GEP name for the caller to report, and no room
  // is made for it.
  EXPECT_EQ(ImporterSallesGEP(base), std::vector<std::string>{"X"});
  EXPECT_EQ(base.FSalle->NombreArticles(), avant);
}

// The main establishment made current, with the empty contract the GEP divisions name.
uint32_t Etablissement(TBaseImportEssai& AEssai) {
  TBaseXiZYV& base = AEssai.B();
  // Makes a main establishment only when the base has none, so that calling this on a base that
  // already holds one does not add a second.
  if (base.FEtablissementBase->NombreArticles() == 0)
    AEssai.Base.Article(*base.FEtablissementBase,
                        [](TypeEtablissementBase& e) { e.Rang = TypeRangEtablissement::Et_Principal; });
  base.FContrat->SetNumeroArticleVide(AEssai.Base.Article(*base.FContrat, [](TypeContrat&) {}));
  // There is at least one by now, so index 0 is valid. As the first number is the one chosen, a
  // test that needs another establishment adds it after this call.
  const uint32_t etablissement = base.FEtablissementBase->NumerosArticles()[0];
  EXPECT_TRUE(ChoisirEtablissementCourant(base, etablissement));
  return etablissement;
}

// Lays a GEP teacher as the reading would leave it: nothing is made among the teachers of the base
// until ImporterProfesseursGEP runs. The number returned is the GEP one, which divisions and
// services refer to; it is not the number of the base's teacher.
uint32_t ProfesseurGEP(TBaseImportEssai& AEssai, const std::string& ANom, const std::string& APrenom,
                       const std::string& AIndividu) {
  return AEssai.Base.Article(*AEssai.B().FProfesseurGEP, [&](TypeProfesseurGEP& p) {
    p.Nom = ANom;
    p.Prenom = APrenom;
    p.NumeroIndividu = AIndividu;
    p.Sexe = 1;
  });
}

// The teachers of the base linked to a GEP teacher, "name first-name individual".
std::set<std::string> ProfesseursImportes(TBaseXiZYV& ABase) {
  // Starts from the links and not from the teachers, so those a test laid by hand and the GEP
  // teachers that were refused do not appear. A linked teacher without the extracted flag gets a
  // suffix, which makes the comparison with the expected set fail.
  std::set<std::string> texte;
  for (uint32_t n : ABase.FRelationProfesseurProfesseurGEP->NumerosArticles()) {
    const TypeProfesseur p = ABase.FProfesseur->Get(ABase.FRelationProfesseurProfesseurGEP->Get(n).NumeroProfesseur);
    texte.insert(p.Nom.VersChaine() + " " + p.Prenom.VersChaine() + " " + p.NumeroIndividu.VersChaine() +
                 (p.EstExtrait ? "" : " non extrait"));
  }
  return texte;
}

// The name and first name alone do not decide: the individual number tells a namesake from the
// same person. A different number gives a numbered name; the same number, or none, gives a
// refusal, since nothing then proves that it is somebody else.
TEST(ImportGEP, LesProfesseursHomonymesDUnAutreIndividuPrennentUnNomNumerote) {
  TBaseImportEssai essai;
  TBaseXiZYV& base = essai.B();
  Etablissement(essai);
  const std::string long30 = "ABCDEFGHIJKLMNOPQRSTUVWXYZABCD";
  // Teachers already in the base, all with the first name Anne. DURAND1 is there so that the first
  // number tried for DURAND is taken and the search has to go on to 2.
  for (const std::pair<std::string, std::string>& existant :
       {std::pair<std::string, std::string>{"MARTIN", "111"}, {long30, "444"}, {"DURAND", "555"}, {"DURAND1", "556"}})
    essai.Base.Article(*base.FProfesseur, [&](TypeProfesseur& p) {
      p.Nom = existant.first;
      p.Prenom = "Anne";
      p.NumeroIndividu = existant.second;
    });
  ProfesseurGEP(essai, "MARTIN", "Anne", "222");  // another individual: numbered
  ProfesseurGEP(essai, "MARTIN", "Anne", "111");  // the same individual: not imported
  // Thirty letters leave no room for one more character, so the number takes the place of the last
  // one: "...YZABCD" becomes "...YZABC1".
  ProfesseurGEP(essai, long30, "Anne", "333");    // a name that fills its field: its 30th character
  ProfesseurGEP(essai, "DURAND", "Anne", "557");  // "DURAND1" taken: "DURAND2"
  ProfesseurGEP(essai, "MARTIN", "Anne", "");     // no individual number: not numbered
  ProfesseurGEP(essai, "DUPONT", "Jean", "666");
  const std::vector<std::string> refuses = ImporterProfesseursGEP(base);
  // The two refused are the MARTIN of individual 111, already in the base, and the one with no
  // individual number. They come back under the same text, as only the name and first name are
  // given.
  EXPECT_EQ(refuses, (std::vector<std::string>{"MARTIN Anne", "MARTIN Anne"}));
  EXPECT_EQ(ProfesseursImportes(base),
            (std::set<std::string>{"MARTIN1 Anne 222", "ABCDEFGHIJKLMNOPQRSTUVWXYZABC1 Anne 333", "DURAND2 Anne 557",
                                   "DUPONT Jean 666"}));
  // The processed mark must go with the link: a refused GEP teacher has no link and stays
  // unmarked.
  for (uint32_t n : base.FProfesseurGEP->NumerosArticles()) {
    const TypeProfesseurGEP gep = base.FProfesseurGEP->Get(n);
    EXPECT_EQ(gep.Traite, !base.FRelationProfesseurProfesseurGEP->NumerosProfesseursDeProfesseurGEPNumero(n).empty())
        << gep.Nom.VersChaine() << " " << gep.NumeroIndividu.VersChaine();
  }
  // Run again, nothing more is made.
  const std::vector<std::string> avant = essai.Images();
  // The two refused teachers are still unmarked and so are looked at again. Comparing the images
  // of the whole base shows that this second look writes nothing.
  ImporterProfesseursGEP(base);
  EXPECT_EQ(essai.Images(), avant);
}

TEST(ImportGEP, UnNomCoupeSeNumeroteSurSesTroisDerniersCaracteres) {
  TBaseImportEssai essai;
  TBaseXiZYV& base = essai.B();
  Etablissement(essai);
  const std::string long30 = "ABCDEFGHIJKLMNOPQRSTUVWXYZABCD";
  const auto avec = [&](const std::string& ANom, const std::string& AIndividu) {
    essai.Base.Article(*base.FProfesseur, [&](TypeProfesseur& p) {
      p.Nom = ANom;
      p.Prenom = "Anne";
      p.NumeroIndividu = AIndividu;
    });
  };
  avec(long30, "1");
  // Takes the nine names that end in one digit, each for an individual of its own ("11" to "19").
  // The import is forced on to 10, whose two digits need one more letter removed: 28 letters and
  // "10" make 30 characters again.
  for (int i = 1; i <= 9; ++i) avec(long30.substr(0, 29) + std::to_string(i), "1" + std::to_string(i));
  ProfesseurGEP(essai, long30, "Anne", "2");
  EXPECT_TRUE(ImporterProfesseursGEP(base).empty());
  EXPECT_EQ(ProfesseursImportes(base), (std::set<std::string>{long30.substr(0, 28) + "10 Anne 2"}));
}

// Of four divisions, two give a class: " 6A" makes one and "5B" takes over the class of that name.
// The class part and the division of another establishment are left out, both from the map and
// from the processed marks.
TEST(ImportGEP, LesClassesDesDivisionsGEPDeLEtablissement) {
  TBaseImportEssai essai;
  TBaseXiZYV& base = essai.B();
  const uint32_t etablissement = Etablissement(essai);
  const uint32_t autre = essai.Base.Article(*base.FEtablissementBase, [](TypeEtablissementBase&) {});
  // The teachers are imported before the classes because a division names its main teacher by GEP
  // number. The class must hold the number of the base's teacher, which is found through the link
  // this import makes.
  const uint32_t principalGEP = ProfesseurGEP(essai, "MARTIN", "Anne", "222");
  ASSERT_TRUE(ImporterProfesseursGEP(base).empty());
  const uint32_t principal =
      base.FRelationProfesseurProfesseurGEP->Get(base.FRelationProfesseurProfesseurGEP->NumerosArticles()[0])
          .NumeroProfesseur;
  // Laid with a name only and no GEP division, so it can be found again by its name alone.
  const uint32_t existante = essai.Base.Article(*base.FClasse, [](TypeClasse& c) { c.Nom = "5B"; });
  const auto division = [&](const std::string& ANom, bool APartie, uint32_t AEtablissement) {
    return essai.Base.Article(*base.FDivisionGEP, [&](TypeDivisionGEP& d) {
      d.Nom = ANom;
      d.Partie = APartie;
      d.NumeroEtablissementBase = AEtablissement;
      d.Effectif = 27;
      // Only " 6A" has a main teacher; the leading space is part of the name being compared.
      d.NumeroProfPrincipal = ANom == " 6A" ? principalGEP : 0;
    });
  };
  // The space in front is there to be removed: the class is called "6A", while NomDivisionGEP
  // keeps " 6A" exactly as GEP has it.
  const uint32_t d6A = division(" 6A", false, etablissement);
  const uint32_t d5B = division("5B", false, etablissement);
  division("6A G1", true, etablissement);
  division("4C", false, autre);
  std::map<uint32_t, uint32_t> correspondances;
  ImporterClassesGEP(base, correspondances);
  // An ASSERT, because the lines below read the map with at(), which throws on a missing division.
  ASSERT_EQ(correspondances.size(), 2u);
  EXPECT_EQ(correspondances.at(d5B), existante);
  const TypeClasse c6A = base.FClasse->Get(correspondances.at(d6A));
  EXPECT_EQ(c6A.Nom.VersChaine(), "6A");
  EXPECT_EQ(c6A.NomDivisionGEP.VersChaine(), " 6A");
  EXPECT_EQ(c6A.NumeroDivisionGEP, d6A);
  EXPECT_EQ(c6A.NumeroProfPrincipal, principal);
  EXPECT_EQ(c6A.Effectif, 27u);
  EXPECT_TRUE(c6A.EstExtraite);
  // The existing class is not just put in the map: it also receives the division's number, by
  // which it is linked from then on.
  EXPECT_EQ(base.FClasse->Get(existante).NumeroDivisionGEP, d5B);
  EXPECT_EQ(base.FClasse->NumeroArticleDeNom(TypeChaineCourte16("4C")), 0u);
  for (uint32_t n : base.FDivisionGEP->NumerosArticles())
    EXPECT_EQ(base.FDivisionGEP->Get(n).Traite, correspondances.count(n) == 1) << n;
  // Run again, the same classes.
  std::map<uint32_t, uint32_t> encore;
  const size_t classes = base.FClasse->NombreArticles();
  // The map starts empty again. Divisions already linked to a class must be put back in it, since
  // the import of the courses reads its classes there, even in a run that makes none.
  ImporterClassesGEP(base, encore);
  EXPECT_EQ(encore, correspondances);
  EXPECT_EQ(base.FClasse->NombreArticles(), classes);
}

// Disciplines are made only when a GEP teacher uses them, whereas subjects are all handled: an
// existing one is linked and a missing one is made. Both imports are run twice to show that they
// do not add duplicates.
TEST(ImportGEP, LesDisciplinesEtLesMatieresGEP) {
  TBaseImportEssai essai;
  TBaseXiZYV& base = essai.B();
  const uint32_t etablissement = Etablissement(essai);
  const auto disciplineGEP = [&](const std::string& ANom) {
    return essai.Base.Article(*base.FDisciplineGEP, [&](TypeDisciplineGEP& d) {
      d.Nom = ANom;
      d.Libelle = ANom + " lib";
    });
  };
  const uint32_t utilisee = disciplineGEP("L0100");
  disciplineGEP("L0200");  // no teacher has it
  essai.Base.Article(*base.FProfesseurGEP, [&](TypeProfesseurGEP& p) {
    p.Nom = "MARTIN";
    p.NumeroIndividu = "1";
    p.NumeroDiscipline = utilisee;
  });
  ImporterDisciplinesGEP(base);
  // The second run comes before the list is read. The list is a vector, so a discipline made twice
  // would show up twice.
  ImporterDisciplinesGEP(base);
  std::vector<std::string> disciplines;
  // A non-zero GEP number keeps the disciplines that come from GEP and drops those the base may
  // have had before.
  for (uint32_t n : base.FDiscipline->NumerosArticles())
    if (const TypeDiscipline d = base.FDiscipline->Get(n); d.NumeroDisciplineGEP)
      disciplines.push_back(d.Nom.VersChaine() + " " + d.Libelle.VersChaine());
  EXPECT_EQ(disciplines, std::vector<std::string>{"L0100 L0100 lib"});

  // Has the same label and code as the GEP subject HG, so it must be linked and not made again.
  // Its colour 0xFF, written 255 below, would reveal an overwrite.
  const uint32_t existante = essai.Matiere("HISTOIRE", "HG", 0xFF);
  const auto matiereGEP = [&](const std::string& ACode, const std::string& ALibelle, const std::string& ALong) {
    return essai.Base.Article(*base.FMatiereGEP, [&](TypeMatiereGEP& m) {
      m.Code = ACode;
      m.Matricule = ACode + "1";
      m.Libelle = ALibelle;
      m.LibelleLong = ALong;
      m.NumeroEtablissementBase = etablissement;
    });
  };
  const uint32_t hg = matiereGEP("HG", "HISTOIRE", "HISTOIRE GEO");
  // With no short label, the subject takes its long one: it is made as MATHEMATIQUES. HG also has
  // a long label, but the existing subject keeps HISTOIRE.
  const uint32_t ma = matiereGEP("MA", "", "MATHEMATIQUES");
  TCardinalDynArray creees;
  ImporterMatieresGEP(base, &creees);
  // Holds the subjects made, not those linked: of HG and MA, only MA is in it.
  ASSERT_EQ(creees.size(), 1u);
  EXPECT_EQ(base.FMatiere->Get(creees[0]).Code, "MA");
  const size_t matieres = base.FMatiere->NombreArticles();
  creees.clear();
  ImporterMatieresGEP(base, &creees);
  EXPECT_EQ(base.FMatiere->NombreArticles(), matieres);
  EXPECT_TRUE(creees.empty());
  std::set<std::string> liens;
  for (uint32_t r : base.FRelationMatiereMatiereGEP->NumerosArticles()) {
    const TypeRelationMatiereMatiereGEP l = base.FRelationMatiereMatiereGEP->Get(r);
    const TypeMatiere m = base.FMatiere->Get(l.NumeroMatiere);
    // One text for each link: label, code, colour, which GEP subject it leads to, whether the
    // base's subject was there before, and the matricule copied to the link. The grey 12632256 is
    // 192 in each of the three colour bytes: 192 * 65536 + 192 * 256 + 192.
    liens.insert(m.Libelle + "|" + m.Code + " " + std::to_string(m.CouleurMatiere) + " " +
                 (l.NumeroMatiereGEP == hg   ? "hg"
                  : l.NumeroMatiereGEP == ma ? "ma"
                                             : "?") +
                 (l.NumeroMatiere == existante ? " existante" : "") + " " + l.MatriculeMatiereGEP.VersChaine());
  }
  // The existing subject keeps its colour; the new one takes the long label and grey.
  EXPECT_EQ(liens, (std::set<std::string>{"HISTOIRE|HG 255 hg existante HG1", "MATHEMATIQUES|MA 12632256 ma MA1"}));
  EXPECT_TRUE(base.FMatiereGEP->Get(hg).Traite);
  EXPECT_TRUE(base.FMatiereGEP->Get(ma).Traite);
}

// The neutral weighting and the empty modality a new base has.
void ArticlesReserves(TBaseImportEssai& AEssai) {
  TBaseXiZYV& base = AEssai.B();
  // Each of the two is made only if the base has none, and then declared as the reserved article.
  // Adding the article would not be enough, as it is looked up through the number set here.
  if (!base.FPonderation->NumeroPonderationNeutre())
    base.FPonderation->SetNumeroPonderationNeutre(AEssai.Base.Article(*base.FPonderation, [](TypePonderation&) {}));
  if (!base.FModalite->NumeroArticleVide())
    base.FModalite->SetNumeroArticleVide(AEssai.Base.Article(*base.FModalite, [](TypeModalite&) {}));
}

// The taught time of a service is in half places and is divided by two, the odd half being lost.
// What remains is cut into courses no longer than a day. A course then receives its teacher and
// its class, and is dropped if it has neither.
TEST(ImportGEP, LesCoursDesServicesGEPParLeursDureesEnseignees) {
  TTraductions traductions;
  TBaseImportEssai essai;
  TBaseXiZYV& base = essai.B();
  const uint32_t etablissement = Etablissement(essai);
  // No GEP alternation has been laid, so this call makes the weekly and fortnightly ones by
  // itself.
  ImporterAlternancesGEP(base);
  ArticlesReserves(essai);
  const uint32_t professeurGEP = ProfesseurGEP(essai, "MARTIN", "Anne", "222");
  ASSERT_TRUE(ImporterProfesseursGEP(base).empty());
  const uint32_t division = essai.Base.Article(*base.FDivisionGEP, [&](TypeDivisionGEP& d) {
    d.Nom = "6A";
    d.NumeroEtablissementBase = etablissement;
  });
  // A class part: no class of its own.
  const uint32_t sansClasse = essai.Base.Article(*base.FDivisionGEP, [&](TypeDivisionGEP& d) {
    d.Nom = "6A G1";
    d.Partie = true;
    d.NumeroEtablissementBase = etablissement;
  });
  std::map<uint32_t, uint32_t> correspondances;
  ImporterClassesGEP(base, correspondances);
  const uint32_t parJour = base.FParametresGrille->PlacesParJour();
  // The 12 half places below are 6 places. With at least 4 places in a day, what is left after a
  // full day is at most 2, so two courses are enough and the expected list needs no third.
  ASSERT_GE(parJour, 4u);
  struct Cas {
    uint32_t DureeEnseignee;
    bool AvecProfesseur, AvecClasse;
    std::vector<uint32_t> Durees;  // of the courses kept, in places
  };
  // 5 half places give 2 places, and 1 gives 0, so no course. 12 give 6: a day of 6 places or more
  // holds them in one course, a day of 4 gives 4 and 2, a day of 5 gives 5 and 1. The 0 that
  // stands for "no second course" is removed before the comparison.
  const Cas cas[] = {{5, true, true, {2}},
                     {1, true, true, {}},
                     {12, true, false, {parJour >= 6 ? 6u : parJour, parJour >= 6 ? 0u : 6 - parJour}},
                     {4, false, false, {}}};  // no resource: the course is deleted
  int rang = 0;
  for (const Cas& c : cas) {
    // A subject of its own for each service, that the services' keys differ.
    const std::string code = "M" + std::to_string(++rang);
    const uint32_t matiereGEP = essai.Base.Article(*base.FMatiereGEP, [&](TypeMatiereGEP& m) {
      m.Code = code;
      m.Matricule = code;
      m.Libelle = code;
      m.NumeroEtablissementBase = etablissement;
    });
    ImporterMatieresGEP(base);
    const uint32_t service = essai.Base.Article(*base.FServiceGEP, [&](TypeServiceGEP& s) {
      s.NumeroEtablissement = etablissement;
      s.Matricule = code;
      s.NumeroMatiere = matiereGEP;
      s.DureeEnseignee = c.DureeEnseignee;
      s.NumeroProfesseur = c.AvecProfesseur ? professeurGEP : 0;
      s.GenreGroupe = TypeGenreGroupeServiceGEP::EstUneDivisionGEP;
      // The service without a class still names a division, the class part, so it is the missing
      // entry in the map that leaves the course without a class, not an empty group number.
      s.NumeroGroupe = c.AvecClasse ? division : sansClasse;
    });
    const size_t cours = base.FCours->NombreArticles(), relations = base.FRelationCoursRessource->NombreArticles();
    // Numbers of the courses that exist before this round, used to pick out the new ones
    // afterwards.
    const TCardinalDynArray avant = base.FCours->NumerosArticles();
    std::vector<uint32_t> attendues = c.Durees;
    attendues.erase(std::remove(attendues.begin(), attendues.end(), 0u), attendues.end());
    // The services of the earlier rounds are already marked, so the count is that of this round's
    // service alone. It covers the courses kept: the one deleted for want of a resource is not in
    // it.
    EXPECT_EQ(ImporterCoursGEP(base, correspondances), attendues.size()) << c.DureeEnseignee;
    std::vector<uint32_t> durees;
    for (uint32_t n : base.FCours->NumerosArticles())
      if (std::find(avant.begin(), avant.end(), n) == avant.end()) durees.push_back(base.FCours->Get(n).Duree);
    EXPECT_EQ(durees, attendues) << c.DureeEnseignee;
    EXPECT_EQ(base.FCours->NombreArticles(), cours + attendues.size()) << c.DureeEnseignee;
    // Each course has one relation for its teacher and one for its class, the two flags adding up
    // as 0, 1 or 2. A service cut into two courses has its relations on both, and the deleted
    // course must leave none behind.
    EXPECT_EQ(base.FRelationCoursRessource->NombreArticles(),
              relations + attendues.size() * (c.AvecProfesseur + c.AvecClasse))
        << c.DureeEnseignee;
    EXPECT_NE(service, 0u);
  }
  // Holds as well for the services that gave no course, those of 1 half place and of no resource;
  // otherwise they would be taken up again at each import.
  for (uint32_t n : base.FServiceGEP->NumerosArticles()) EXPECT_TRUE(base.FServiceGEP->Get(n).Traite) << n;
  // Run again: the services are processed, nothing more is made.
  const size_t cours = base.FCours->NombreArticles();
  EXPECT_EQ(ImporterCoursGEP(base, correspondances), 0u);
  EXPECT_EQ(base.FCours->NombreArticles(), cours);
}

TEST(ImportGEP, LesDureesDesRelationsMatiereMEFGEP) {
  TBaseImportEssai essai;
  TBaseXiZYV& base = essai.B();
  const TypeDuree demiPlace = DureeGEP(base, 1);
  // If half a place came to zero, every time compared below would be zero and the test would pass
  // whatever the function does.
  ASSERT_GT(demiPlace.EnEntier(1440), 0);
  // Expected times go through the same conversion as the import's and are compared as whole
  // numbers on one base of 1440, so the grid of the test base does not matter.
  const auto d = [&](uint32_t AValeur) { return DureeGEP(base, AValeur).EnEntier(1440); };
  struct Cas {
    uint32_t S, Mn, Mx, D;
    uint32_t Max, Min, Classe, Dedoublee;  // in half places
  };
  // A service time gives both maximum and minimum; without one, the GEP range does. With S 6 and
  // split time 2, the class time is 6 - 2 = 4. With S 2 and split time 4, it stops at 0 instead of
  // going negative. The range 4 to 8 has its middle at 6, less 2 gives 4. In the last row the
  // minimum 8 is brought down to the maximum 4.
  for (const Cas& c : {Cas{6, 0, 0, 2, 6, 6, 4, 2}, Cas{2, 0, 0, 4, 2, 2, 0, 4}, Cas{0, 4, 8, 2, 8, 4, 4, 2},
                       Cas{0, 8, 4, 0, 4, 4, 4, 0}}) {
    TypeRelationMatiereMEFGEP gep{};
    gep.DureeService = c.S;
    gep.DureeMinimum = c.Mn;
    gep.DureeMaximum = c.Mx;
    gep.DureeDedoublee = c.D;
    TypeRelationMatiereMEF r{};
    DureesRelationMatiereMEFGEP(base, gep, r);
    const std::string cas =
        std::to_string(c.S) + " " + std::to_string(c.Mn) + " " + std::to_string(c.Mx) + " " + std::to_string(c.D);
    EXPECT_EQ(r.DureeMaximum.EnEntier(1440), d(c.Max)) << cas;
    EXPECT_EQ(r.DureeMinimum.EnEntier(1440), d(c.Min)) << cas;
    EXPECT_EQ(r.DureeClasseEtablissement.EnEntier(1440), d(c.Classe)) << cas;
    EXPECT_EQ(r.DureeDedoublee.EnEntier(1440), d(c.Dedoublee)) << cas;
    EXPECT_EQ(r.DureeDedoubleeEtablissement.EnEntier(1440), d(c.Dedoublee)) << cas;
  }
}

TEST(ImportGEP, LesMEFEtLeursRelationsAuxMatieres) {
  TBaseImportEssai essai;
  TBaseXiZYV& base = essai.B();
  const uint32_t etablissement = Etablissement(essai);
  ArticlesReserves(essai);
  const uint32_t matiereGEP = essai.Base.Article(*base.FMatiereGEP, [&](TypeMatiereGEP& m) {
    m.Code = "MA";
    m.Matricule = "MA1";
    m.Libelle = "MATHS";
    m.NumeroEtablissementBase = etablissement;
  });
  // The subjects come first: the relation laid below names the GEP subject, and its import needs
  // the subject of the base linked to it.
  ImporterMatieresGEP(base);
  const uint32_t mefGEP = essai.Base.Article(*base.FMEFGEP, [](TypeMEFGEP& m) {
    m.Code = "100";
    m.Code2 = "10";
    m.LibelleLong = "6EME";
    m.Effectif = 50;
  });
  essai.Base.Article(*base.FRelationMatiereMEFGEP, [&](TypeRelationMatiereMEFGEP& r) {
    r.NumeroMatiere = matiereGEP;
    r.NumeroMEF = mefGEP;
    // Service time 8 and split time 2, hence the 8 - 2 = 6 half places of class time and the
    // minimum of 8 checked below.
    r.DureeService = 8;
    r.DureeDedoublee = 2;
  });
  // The MEF are made before their relations to the subjects, which need the number of the MEF in
  // the base.
  EXPECT_EQ(ImporterMEFGEP(base), 1u);
  EXPECT_EQ(ImporterRelationsMatiereMEFGEP(base), 1u);
  const TCardinalDynArray mefs = base.FMEF->NumerosArticlesDeMEFGEPNumero(mefGEP);
  ASSERT_EQ(mefs.size(), 1u);
  EXPECT_EQ(base.FMEF->Get(mefs[0]).EffectifMEF, 50u);
  // The checks are inside a loop that may find nothing; this flag makes the test fail if no
  // relation of the MEF exists.
  bool trouvee = false;
  for (uint32_t n : base.FRelationMatiereMEF->NumerosArticles())
    if (const TypeRelationMatiereMEF r = base.FRelationMatiereMEF->Get(n); r.NumeroMEF == mefs[0]) {
      trouvee = true;
      EXPECT_EQ(r.DureeClasseEtablissement.EnEntier(1440), DureeGEP(base, 6).EnEntier(1440));
      EXPECT_EQ(r.DureeMinimum.EnEntier(1440), DureeGEP(base, 8).EnEntier(1440));
    }
  EXPECT_TRUE(trouvee);
  // The class of a division of the MEF gets the MEF.
  const uint32_t division = essai.Base.Article(*base.FDivisionGEP, [&](TypeDivisionGEP& v) {
    v.Nom = "6A";
    v.NumeroEtablissementBase = etablissement;
  });
  essai.Base.Article(*base.FRelationDivisionMEFGEP, [&](TypeRelationDivisionMEFGEP& r) {
    r.NumeroDivision = division;
    r.NumeroMEF = mefGEP;
  });
  std::map<uint32_t, uint32_t> correspondances;
  // The class must exist and be linked to its division before the next call, which goes from the
  // division and the GEP MEF to the class and the MEF of the base.
  ImporterClassesGEP(base, correspondances);
  EXPECT_EQ(ImporterRelationsClasseMEFGEP(base), 1u);
  EXPECT_NE(base.FRelationClasseMEF->NumeroArticleDeClasseEtMEF(correspondances.at(division), mefs[0]), 0u);
  // Run again, nothing more is made.
  EXPECT_EQ(ImporterMEFGEP(base), 0u);
  EXPECT_EQ(ImporterRelationsMatiereMEFGEP(base), 0u);
  EXPECT_EQ(ImporterRelationsClasseMEFGEP(base), 0u);
}

// Starting from the class time C and split time S of the relation, a group-teaching time D taken
// from the services changes one or both of them so that C + S = D. When the GEP relation gives a
// range, a D outside it is passed over. The call returns how many relations it changed.
TEST(ImportGEP, LesDureesDEtablissementDesServicesGEP) {
  struct Cas {
    uint32_t S, Mn, Mx, D;          // the GEP relation's times, in half places
    std::vector<uint32_t> Groupes;  // the group-teaching times of the services, in order
    uint32_t Classe, Dedoublee;     // the establishment times then
  };
  // For service time 8 and split time 2, C is 6 and S is 2. D = 10 is above 8, so C becomes 10 - 2
  // = 8; D = 7 lies between 6 and 8, so S becomes 7 - 6 = 1; D = 4 is below 6, so C becomes 4 and
  // S 0. For the range 4 to 8, C starts at 4, and D = 7 is above 4 + 2, so C becomes 5.
  const Cas cas[] = {
      {8, 0, 0, 2, {10}, 8, 2},     // above C + S: the class time D - S
      {8, 0, 0, 2, {7}, 6, 1},      // from C: the split time D - C
      {8, 0, 0, 2, {4}, 4, 0},      // below C: no split time, the class time D
      {8, 0, 0, 0, {8}, 8, 0},      // D = C + S: nothing
      {2, 0, 0, 2, {6}, 0, 6},      // no class time but a split one: the split time D
      {0, 4, 8, 2, {12, 7}, 5, 2},  // 12 outside the range, 7 within it: D = 7
      {0, 4, 8, 2, {7, 6}, 4, 2},   // 6 the minimum and split times together: D = 6 = C + S
      {0, 4, 8, 2, {5, 12}, 4, 1},  // 5 within the range kept
  };
  for (const Cas& c : cas) {
    TBaseImportEssai essai;
    TBaseXiZYV& base = essai.B();
    const uint32_t etablissement = Etablissement(essai);
    ArticlesReserves(essai);
    const uint32_t matiereGEP = essai.Base.Article(*base.FMatiereGEP, [&](TypeMatiereGEP& m) {
      m.Code = "MA";
      m.Matricule = "MA1";
      m.Libelle = "MATHS";
      m.NumeroEtablissementBase = etablissement;
    });
    ImporterMatieresGEP(base);
    const uint32_t mefGEP = essai.Base.Article(*base.FMEFGEP, [](TypeMEFGEP& m) {
      m.Code = "100";
      m.Code2 = "10";
    });
    essai.Base.Article(*base.FRelationMatiereMEFGEP, [&](TypeRelationMatiereMEFGEP& r) {
      r.NumeroMatiere = matiereGEP;
      r.NumeroMEF = mefGEP;
      r.DureeService = c.S;
      r.DureeMinimum = c.Mn;
      r.DureeMaximum = c.Mx;
      r.DureeDedoublee = c.D;
    });
    const uint32_t division = essai.Base.Article(*base.FDivisionGEP, [&](TypeDivisionGEP& v) {
      v.Nom = "6A";
      v.NumeroEtablissementBase = etablissement;
    });
    essai.Base.Article(*base.FRelationDivisionMEFGEP, [&](TypeRelationDivisionMEFGEP& r) {
      r.NumeroDivision = division;
      r.NumeroMEF = mefGEP;
    });
    // No GEP teacher is laid for these numbers: they only keep the services apart from one
    // another.
    uint32_t rang = 0;  // each service its own teacher and number
    for (uint32_t groupe : c.Groupes)
      essai.Base.Article(*base.FServiceGEP, [&](TypeServiceGEP& s) {
        s.NumeroProfesseur = ++rang;
        s.Matricule = std::to_string(rang);
        s.NumeroEtablissement = etablissement;
        s.NumeroMatiere = matiereGEP;
        s.GenreGroupe = TypeGenreGroupeServiceGEP::EstUneDivisionGEP;
        s.NumeroGroupe = division;
        // Not zero, so that the service counts as teaching; the last service below leaves this
        // time out and must be ignored.
        s.DureeEnseignee = 4;
        s.DureeEnseignementGroupe = groupe;
      });
    // A service that teaches nothing gives no time.
    essai.Base.Article(*base.FServiceGEP, [&](TypeServiceGEP& s) {
      s.NumeroProfesseur = ++rang;
      s.Matricule = std::to_string(rang);
      s.NumeroEtablissement = etablissement;
      s.NumeroMatiere = matiereGEP;
      s.GenreGroupe = TypeGenreGroupeServiceGEP::EstUneDivisionGEP;
      s.NumeroGroupe = division;
      // A group time of 1 with no taught time. It differs from every time expected, so taking it
      // into account would show in the results.
      s.DureeEnseignementGroupe = 1;
    });
    std::set<uint32_t> crees;
    // Fills the set with the GEP numbers of the MEF it made, the same numbers that the
    // establishment times are limited to further down.
    ImporterMEFGEP(base, &crees);
    ASSERT_EQ(crees, std::set<uint32_t>{mefGEP});
    ASSERT_EQ(ImporterRelationsMatiereMEFGEP(base), 1u);
    std::map<uint32_t, uint32_t> correspondances;
    ImporterClassesGEP(base, correspondances);
    ASSERT_EQ(ImporterRelationsClasseMEFGEP(base), 1u);
    // A run of a pupils' processing that made no MEF changes nothing.
    const std::set<uint32_t> aucun;
    // An empty set means "no MEF", not "no limit". This runs before the real call, while the
    // relation still has its first times.
    EXPECT_EQ(ImporterDureesEtablissementGEP(base, &aucun), 0u);
    // Two rows leave the relation as it is, because D equals C + S already: service time 8 with no
    // split time and D = 8, and the services {7, 6} on the range 4 to 8, where 4 + 2 = 6. The
    // count returned must then be 0.
    const bool change = !(c.S == 8 && c.D == 0) && !(c.Groupes == std::vector<uint32_t>{7, 6});
    EXPECT_EQ(ImporterDureesEtablissementGEP(base, &crees), change ? 1u : 0u) << c.S << " " << c.Groupes.front();
    const TypeRelationMatiereMEF r = base.FRelationMatiereMEF->Get(base.FRelationMatiereMEF->NumerosArticles()[0]);
    const std::string texte = std::to_string(c.S) + " " + std::to_string(c.Mn) + " " + std::to_string(c.D) + " " +
                              std::to_string(c.Groupes.front());
    EXPECT_EQ(r.DureeClasseEtablissement.EnEntier(1440), DureeGEP(base, c.Classe).EnEntier(1440)) << texte;
    EXPECT_EQ(r.DureeDedoubleeEtablissement.EnEntier(1440), DureeGEP(base, c.Dedoublee).EnEntier(1440)) << texte;
  }
}

// The details read from GEP reach a teacher either through his link or, without one, through his
// name and individual number. A teacher with no details row, like DUPONT, is left alone.
TEST(ImportGEP, LaMiseAJourDesProfesseursParLeursDetailsGEP) {
  TBaseImportEssai essai;
  TBaseXiZYV& base = essai.B();
  Etablissement(essai);
  const uint32_t lie = ProfesseurGEP(essai, "MARTIN", "Anne", "222");
  ProfesseurGEP(essai, "DUPONT", "Jean", "333");
  // Run before DURAND is laid among the GEP teachers, so that MARTIN and DUPONT are linked and he
  // is not.
  ImporterProfesseursGEP(base);
  // DURAND is not linked, found by his name and individual number.
  const uint32_t nonLie = ProfesseurGEP(essai, "DURAND", "Paul", "444");
  essai.Base.Article(*base.FProfesseur, [](TypeProfesseur& p) {
    p.Nom = "DURAND";
    p.Prenom = "Paul";
    p.NumeroIndividu = "444";
  });
  // The grade is reached in two steps: the details hold the code 51, the temporary table turns 51
  // into the label CERTIFIE, and the label finds this grade in the base.
  const uint32_t grade = essai.Base.Article(*base.FGrade, [](TypeGrade& g) { g.Libelle = "CERTIFIE"; });
  const uint32_t recrutement = essai.Base.Article(*base.FDiscipline, [](TypeDiscipline& d) { d.Nom = "L1300"; });
  TTablesTemporairesGEP tables;
  // The temporary tables must be created before their current article is filled. A row is written
  // by filling ArticleCourant and then calling CreerArticleCourant, once for each row.
  tables.Creer();
  tables.GradeProfTemp->ArticleCourant() = TypeGradeProfTemp{TypeChaineCourte25("CERTIFIE"), 51};
  ASSERT_TRUE(tables.GradeProfTemp->CreerArticleCourant());
  for (uint32_t gep : {lie, nonLie}) {
    TypeInfosProfTemp i{};
    i.NumeroProfGEP = gep;
    // MARTIN gets a different maiden name and DURAND his own name again, the second of which must
    // not be stored as a maiden name.
    i.NomJeuneFille = gep == lie ? "LEROY" : "DURAND";
    i.Adresse1 = "1 rue Haute";
    i.CodePostal = "75001";
    i.Tel1 = "0102030405";
    // Named by its text and not by a number: it must lead to the discipline L1300 laid above, both
    // as the recruitment discipline and as the teacher's own when he has none.
    i.NomDisciplineGEP = "L1300";
    i.CodeGrade = 51;
    i.NumeroEchelon = 7;
    i.DateGrade = 40000;
    tables.InfosProfTemp->ArticleCourant() = i;
    ASSERT_TRUE(tables.InfosProfTemp->CreerArticleCourant());
  }
  EXPECT_EQ(MettreAJourProfesseursGEP(base, tables), 2u);
  const auto professeur = [&](const char* ANom) {
    for (uint32_t n : base.FProfesseur->NumerosArticles())
      if (base.FProfesseur->Get(n).Nom.VersChaine() == ANom) return n;
    // 0 stands for "not found", which the ASSERT in the loop below relies on.
    return 0u;
  };
  for (const char* nom : {"MARTIN", "DURAND"}) {
    const uint32_t n = professeur(nom);
    ASSERT_NE(n, 0u) << nom;
    const TypeProfesseur p = base.FProfesseur->Get(n);
    EXPECT_EQ(p.EchelonGrade, 7u) << nom;
    EXPECT_EQ(p.NumeroGrade, grade) << nom;
    EXPECT_EQ(p.NumeroDisciplineRecrut, recrutement) << nom;
    EXPECT_EQ(p.NumeroDiscipline, recrutement) << nom;  // none before
    EXPECT_DOUBLE_EQ(p.DateGrade, 40000) << nom;
    const TypeCoordonnees c = base.FProfesseur->GetCoordonnees(n);
    EXPECT_EQ(c.Adresse1, "1 rue Haute") << nom;
    EXPECT_EQ(c.TelephoneFixe, "0102030405") << nom;
  }
  // The maiden name only when it is not the name.
  EXPECT_EQ(base.FProfesseur->Get(professeur("MARTIN")).NomJeuneFille.VersChaine(), "LEROY");
  EXPECT_EQ(base.FProfesseur->Get(professeur("DURAND")).NomJeuneFille.VersChaine(), "");
  EXPECT_EQ(base.FProfesseur->Get(professeur("DUPONT")).EchelonGrade, 0u);
  // Being found by name is enough for the update to mark the GEP teacher as processed, although
  // the import of the teachers never saw him.
  EXPECT_TRUE(base.FProfesseurGEP->Get(nonLie).Traite);
}

// A teacher created with the GEP details of the reading gets its AHE entries and its administrative data at
// once; without them, nothing of it.
TEST(ImportGEP, UnProfesseurCreeRecoitSesDetailsGEP) {
  for (const bool avecDetails : {true, false}) {
    SCOPED_TRACE(avecDetails);
    TBaseImportEssai essai;
    TBaseXiZYV& base = essai.B();
    Etablissement(essai);
    const uint32_t gep = ProfesseurGEP(essai, "MARTIN", "Anne", "222");
    const uint32_t recrutement = essai.Base.Article(*base.FDiscipline, [](TypeDiscipline& d) { d.Nom = "L1300"; });
    const uint32_t ahe = essai.Base.Article(*base.FAHE, [](TypeAHE& a) { a.Code = "CHOR"; });
    // The tables are filled in both rounds. Only the pointer given to the import changes, so any
    // difference in the teacher made comes from that argument.
    TTablesTemporairesGEP tables;
    tables.Creer();
    TypeInfosProfTemp i{};
    i.NumeroProfGEP = gep;
    i.NomJeuneFille = "LEROY";
    i.Adresse1 = "1 rue Haute";
    i.Tel1 = "0102030405";
    i.NomDisciplineGEP = "L1300";
    i.NumeroEchelon = 7;
    i.DateNaissance = 30000;
    tables.InfosProfTemp->ArticleCourant() = i;
    ASSERT_TRUE(tables.InfosProfTemp->CreerArticleCourant());
    // A row of its own ties the GEP teacher to an AHE of the base, with a time of 60 on the base
    // of 1440. It carries the GEP number because the teacher of the base does not exist yet.
    tables.RelProfAHETemp->ArticleCourant() = TypeRelProfAHETemp{gep, ahe, TypeDuree::CreerDepuisEntier(60, 1440)};
    ASSERT_TRUE(tables.RelProfAHETemp->CreerArticleCourant());
    // The tables are optional: with a null pointer the teacher is still made and linked, with his
    // administrative data left empty.
    EXPECT_TRUE(ImporterProfesseursGEP(base, avecDetails ? &tables : nullptr).empty());
    uint32_t cree = 0;
    for (uint32_t n : base.FProfesseur->NumerosArticles())
      if (base.FProfesseur->Get(n).Nom.VersChaine() == "MARTIN") cree = n;
    ASSERT_NE(cree, 0u);
    const TypeProfesseur p = base.FProfesseur->Get(cree);
    EXPECT_EQ(p.NomJeuneFille.VersChaine(), avecDetails ? "LEROY" : "");
    EXPECT_EQ(p.EchelonGrade, avecDetails ? 7u : 0u);
    EXPECT_DOUBLE_EQ(p.DateNaissance, avecDetails ? 30000 : 0);
    EXPECT_EQ(p.NumeroDisciplineRecrut, avecDetails ? recrutement : 0u);
    EXPECT_EQ(p.NumeroDiscipline, avecDetails ? recrutement : 0u);
    EXPECT_TRUE(p.EstExtrait);
    EXPECT_EQ(base.FProfesseur->GetCoordonnees(cree).TelephoneFixe, avecDetails ? "0102030405" : "");
    size_t ahes = 0;
    // Counts the relations instead of looking for one, so an AHE entry written twice would be
    // seen.
    for (uint32_t r : base.FRelationProfAHE->NumerosArticles())
      if (base.FRelationProfAHE->Get(r).NumeroProfesseur == cree && base.FRelationProfAHE->Get(r).NumeroAHE == ahe)
        ++ahes;
    EXPECT_EQ(ahes, avecDetails ? 1u : 0u);
  }
}

// The GEP tables of a small school: a constant, an alternation, two teachers, two divisions, two rooms.
void TablesGEP(TBaseImportEssai& AEssai) {
  TBaseXiZYV& base = AEssai.B();
  // Comes first because the divisions and the subject below carry the establishment's number, and
  // one laid under another establishment would not be imported.
  const uint32_t etablissement = Etablissement(AEssai);
  AEssai.Base.Article(*base.FConstanteGEP, [](TypeConstanteGEP& k) { k.NombreSemainesAnnuelles = 36; });
  AEssai.Base.Article(*base.FAlternanceGEP, [](TypeAlternanceGEP& a) {
    a.Code = "H";
    a.Numerateur = 36;
  });
  const uint32_t principal = ProfesseurGEP(AEssai, "MARTIN", "Anne", "222");
  ProfesseurGEP(AEssai, "DUPONT", "Jean", "333");
  for (const char* nom : {"6A", "5B"})
    AEssai.Base.Article(*base.FDivisionGEP, [&](TypeDivisionGEP& d) {
      d.Nom = nom;
      d.NumeroEtablissementBase = etablissement;
      // A GEP number, given to both divisions; the full import has to bring in the teachers before
      // the classes to turn it into a teacher of the base.
      d.NumeroProfPrincipal = principal;
    });
  for (const char* nom : {"S1", "LABO"}) AEssai.Base.Article(*base.FSalleGEP, [&](TypeSalleGEP& s) { s.Nom = nom; });
  AEssai.Base.Article(*base.FMatiereGEP, [&](TypeMatiereGEP& m) {
    m.Code = "MA";
    m.Matricule = "MA1";
    m.Libelle = "MATHS";
    m.NumeroEtablissementBase = etablissement;
  });
}

TEST(ImportGEP, LImportDeuxFoisNeCreeRienLaSecondeFois) {
  TTraductions traductions;
  TBaseImportEssai essai;
  TBaseXiZYV& base = essai.B();
  TablesGEP(essai);
  // Counted before the import, as the test base may already hold articles; only the two added of
  // each kind are checked.
  const size_t profs = base.FProfesseur->NombreArticles(), classes = base.FClasse->NombreArticles(),
               salles = base.FSalle->NombreArticles();
  TBilanImportGEP bilan = ImporterBaseGEP(base, true);
  EXPECT_TRUE(bilan.ProfesseursNonImportes.empty());
  EXPECT_TRUE(bilan.SallesNonImportees.empty());
  EXPECT_EQ(std::vector<size_t>({bilan.Professeurs, bilan.Classes, bilan.Salles}), std::vector<size_t>({2, 2, 2}));
  EXPECT_EQ(base.FProfesseur->NombreArticles(), profs + 2);
  EXPECT_EQ(base.FClasse->NombreArticles(), classes + 2);
  EXPECT_EQ(base.FSalle->NombreArticles(), salles + 2);
  EXPECT_EQ(Semaines(base), 36u);
  // Image of the base after the first import, with its links and processed marks. The second
  // import must give back exactly the same, which also excludes changes that leave the counts
  // equal.
  const std::vector<std::string> apres = essai.Images();
  bilan = ImporterBaseGEP(base, true);
  EXPECT_TRUE(bilan.ProfesseursNonImportes.empty());
  EXPECT_EQ(std::vector<size_t>({bilan.Professeurs, bilan.Classes, bilan.Salles}), std::vector<size_t>({0, 0, 0}));
  EXPECT_EQ(essai.Images(), apres);
}

// The lists the import fills are sorted again before they are next shown.
TEST(ImportGEP, LesListesDesProfesseursEtDesClassesSontARetrier) {
  TTraductions traductions;
  TBaseImportEssai essai;
  TablesGEP(essai);
  // Sorting first clears the two marks, so that finding them set afterwards can only be due to the
  // import.
  for (TypeGenreRessource genre : {TypeGenreRessource::Professeur, TypeGenreRessource::Classe})
    TrierListeRessources(genre, false, false, false);
  ASSERT_FALSE(ListeATrier(TypeGenreRessource::Professeur));
  ImporterBaseGEP(essai.B(), true);
  EXPECT_TRUE(ListeATrier(TypeGenreRessource::Professeur));
  EXPECT_TRUE(ListeATrier(TypeGenreRessource::Classe));
  // The import makes rooms too, yet it does not ask for their list to be sorted.
  EXPECT_FALSE(ListeATrier(TypeGenreRessource::Salle));
  // The marks are kept per kind of resource outside the base, so they would outlive this test;
  // sorting again clears them for the next one.
  for (TypeGenreRessource genre : {TypeGenreRessource::Professeur, TypeGenreRessource::Classe})
    TrierListeRessources(genre, false, false, false);
}

// A supplementary GEP base (64) alone tells the subjects it made.
TEST(ImportGEP, LaBaseGEPSupplementaireDitSesMatieresCreees) {
  TTraductions traductions;
  for (const uint16_t mode : {ModeGEPImporterBaseGEPSupplementaire, ModeGEPConstruireBasePROECO}) {
    SCOPED_TRACE(mode);
    // The mode is global to the program and has to be set before the import that reads it.
    SetModesTraitementGEP(mode);
    TBaseImportEssai essai;
    TBaseXiZYV& base = essai.B();
    TablesGEP(essai);
    const size_t matieres = base.FMatiere->NombreArticles();
    const TBilanImportGEP bilan = ImporterBaseGEP(base, false);
    // Put back to 0 right after the import and before the ASSERT, which leaves the test when it
    // fails and would otherwise hand the mode on to the tests that follow.
    SetModesTraitementGEP(0);
    // Subjects must have been made in both modes; without this, an empty list in the second would
    // prove nothing.
    ASSERT_GT(base.FMatiere->NombreArticles(), matieres);
    EXPECT_EQ(bilan.MatieresCreees.size(),
              mode == ModeGEPImporterBaseGEPSupplementaire ? base.FMatiere->NombreArticles() - matieres : 0u);
  }
}

// Every service refused, as a base whose services all fail.
class TProxiesRefusantTout : public TProxiesServicesLocauxZYV {
  NV_SERIALIZABLE(TProxiesRefusantTout, TProxiesServicesLocauxZYV)
 public:
  using TProxiesServicesLocauxZYV::TProxiesServicesLocauxZYV;
  // Throws whatever the service asked for, without touching the interface passed in, so each call
  // that goes through a service fails before it starts.
  void ServiceDuProxy(const TGUID&, IPtr<IInterface>&) override { throw EServiceInvocable("Service refusé"); }
};

// A failed service must not stop the import or leave it half done: the refused teachers and rooms
// are listed in the result, no exception comes out, and the base is the same as before.
TEST(ImportGEP, DesServicesQuiRefusentToutLaissentLaBaseTelleQuelle) {
  TTraductions traductions;
  TBaseImportEssai essai;
  TBaseXiZYV& base = essai.B();
  TablesGEP(essai);
  // Taken while the usual proxies are still in place and the GEP tables laid, so it shows the base
  // just before the refusals begin.
  const std::vector<std::string> avant = essai.Images();
  TProxiesRefusantTout* refus = Creer<TProxiesRefusantTout>(static_cast<TBaseXi*>(essai.Base.operator->()), essai.Net);
  essai.Net->SetProxiesServicesLocaux(refus);  // the spy freed, the base's until the end
  // The proxies replaced were the ones this pointer led to. It is cleared so that nothing in the
  // test base uses them once they are freed.
  essai.Espion = nullptr;
  const TBilanImportGEP bilan = ImporterBaseGEP(base, true);
  EXPECT_EQ(bilan.ProfesseursNonImportes, (std::vector<std::string>{"MARTIN Anne", "DUPONT Jean"}));
  EXPECT_EQ(bilan.SallesNonImportees, (std::vector<std::string>{"S1", "LABO"}));
  // Covers more than the refused articles: the weeks, the links and the processed marks on the GEP
  // side must not have moved either, so a later import can take everything up again.
  EXPECT_EQ(essai.Images(), avant);
}

}  // namespace NV_FICHIER
}  // namespace nv::test
