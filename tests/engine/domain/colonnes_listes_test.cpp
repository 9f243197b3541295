// The cells of the resource lists: every descriptor row named as the catalogue's column at its position;
// the teacher list's sort rule over its three routines; cells of a small base, one table of cases per
// list (the zero-is-empty rule, "*-*-*" sorting last, the entered-or-computed size, the name rule, the
// level key, the linked GEP teacher, the class's establishment, the password column masked for every
// teacher, the colours' family, the half-board days, the meeting room and rate, the occupation rates,
// a group row's calendar and contract); the selection codes of each slot read back, and a class part
// made current in class and in group mode.
#include "engine/domain/colonnes_listes.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "core/textes_traduits.h"
#include "engine/domain/catalogue_colonnes.h"
#include "engine/domain/familles.h"
#include "engine/domain/selections_listes.h"
#include "engine/domain/support/base_zyv_courante.h"
#include "engine/domain/valeurs_tri_cours.h"
#include "kernel/identifiants_cryptes.h"
#include "model/shared/table_drv_authentifiant.h"
#include "model/shared/table_drv_calendrier.h"
#include "model/shared/table_drv_contraintes.h"
#include "model/shared/table_drv_contrat.h"
#include "model/shared/table_drv_division_gep.h"
#include "model/shared/table_drv_etablissement.h"
#include "model/shared/table_drv_etablissement_base.h"
#include "model/shared/table_drv_genre_etablissement.h"
#include "model/shared/table_drv_niveau.h"
#include "model/shared/table_drv_professeur.h"
#include "model/shared/table_drv_professeur_gep.h"
#include "model/shared/table_drv_relation_salles.h"
#include "model/shared/table_drv_salle.h"
#include "model/timetable/table_zyv_classe.h"
#include "model/timetable/table_zyv_famille.h"
#include "model/timetable/table_zyv_groupe.h"
#include "model/timetable/table_zyv_mef.h"
#include "model/timetable/table_zyv_partie_de_classe.h"
#include "model/timetable/table_zyv_relation_classe_mef.h"
#include "model/timetable/table_zyv_relations_professeur.h"
#include "model/timetable/table_zyv_relations_rencontre.h"
#include "model/timetable/table_zyv_rencontres.h"

namespace nv::test {
namespace NV_FICHIER {

constexpr int32_t Max = ValeurTriMaximale;

TEST(ColonnesListes, ChaqueLigneEstLaColonneDuCatalogueASaPosition) {
  const auto professeurs = ColonnesProfesseurs();
  ASSERT_EQ(professeurs.size(), NombreColonnesProfesseurs);
  for (uint32_t i = 0; i < professeurs.size(); ++i) EXPECT_EQ(professeurs[i].Nom, NomColonneProfesseur(i)) << i;
  for (const auto colonnes : {ColonnesClasses(), ColonnesPartiesDeClasse()}) {
    ASSERT_EQ(colonnes.size(), 35u);
    for (uint32_t i = 0; i < colonnes.size(); ++i) EXPECT_EQ(colonnes[i].Nom, NomColonneClasse(i)) << i;
  }
  EXPECT_EQ(ColonnesGroupes().size(), 11u);
  EXPECT_EQ(ColonnesSalles().size(), 9u);
  EXPECT_STREQ(ColonnesGroupes()[10].Nom, "ColGroupeDerniereModif");
  EXPECT_STREQ(ColonnesSalles()[8].Nom, "ColSalleEmailResponsable");
}

int64_t Zero(TBaseXiZYV&, uint32_t) { return 0; }
int64_t Sept(TBaseXiZYV&, uint32_t) { return 7; }
bool Faux(TBaseXiZYV&, uint32_t) { return false; }
bool Vrai(TBaseXiZYV&, uint32_t) { return true; }
std::string Texte(TBaseXiZYV&, uint32_t) { return "x"; }
std::string Rien(TBaseXiZYV&, uint32_t) { return {}; }

TEST(ColonnesListes, LaRegleDeTriDesProfesseursSuitLesRoutinesDeLaLigne) {
  struct Cas {
    const char* Nom;
    TDescripteurColonneProfesseur Ligne;
    int32_t Attendu;
  };
  const Cas cas[] = {
      {"0 without zero-is-empty sorts last", {"c", nullptr, &Zero, nullptr}, Max},
      {"0 with a zero-is-empty answering false stays 0", {"c", nullptr, &Zero, &Faux}, 0},
      {"0 with a zero-is-empty answering true sorts last", {"c", nullptr, &Zero, &Vrai}, Max},
      {"a value", {"c", &Rien, &Sept, &Faux}, 7},
      {"a boolean only", {"c", nullptr, nullptr, &Vrai}, 1},
      {"a text only", {"c", &Texte, nullptr, nullptr}, 0},
      {"an empty text only", {"c", &Rien, nullptr, nullptr}, 1},
      {"nothing", {"c", nullptr, nullptr, nullptr}, 0},
  };
  TBaseZyvCourante B;
  for (const Cas& c : cas) EXPECT_EQ(ValeurTriDescripteurProfesseur(c.Ligne, *B.operator->(), 1), c.Attendu) << c.Nom;
}

uint32_t ColonneProf(const char* ANom) {
  const auto colonnes = ColonnesProfesseurs();
  for (uint32_t i = 0; i < colonnes.size(); ++i)
    if (std::string(colonnes[i].Nom) == ANom) return i;
  return 999;
}

// A family of a genre and, for each element given, a sub-family of its own holding it.
uint32_t FamilleEssai(TBaseZyvCourante& B, TypeGenreFamille AGenre, const char* ANom,
                      std::vector<std::pair<const char*, uint32_t>> ASousFamilles) {
  TBaseXiZYV& base = *B.operator->();
  const uint32_t famille = B.Article(*base.FFamille, [&](TypeFamille& f) {
    f.Nom = ANom;
    f.GenreFamille = AGenre;
  });
  for (const auto& [nom, element] : ASousFamilles) {
    const uint32_t sousFamille = B.Article(*base.FSousFamille, [&, &nom = nom](TypeSousFamille& x) {
      x.Nom = nom;
      x.NumeroFamille = famille;
    });
    B.Article(*base.FRelationFamille, [&, &element = element](TypeRelationFamille& r) {
      r.NumeroElement = element;
      r.NumeroFamille = famille;
      r.NumeroSousFamille = sousFamille;
      r.GenreFamille = AGenre;
    });
  }
  return famille;
}

TEST(ColonnesListes, CellulesDUnProfesseur) {
  TBaseZyvCourante B;
  TBaseXiZYV& base = *B.operator->();
  // The grid's half-board on its first, second and fourth days.
  B.Grille()->InitialiserJoursConcernesDemiPension({true, true, false, true, false, false, false});
  const auto contraintesDP = [&](TypeJoursSemaine AJours) {
    return B.Article(*base.FContraintesProfesseur,
                     [&](TypeContraintesProfesseur& c) { c.JoursConcernesDemiPension = AJours; });
  };
  const uint32_t contraintes = B.Article(*base.FContraintesProfesseur, [](TypeContraintesProfesseur& c) {
    c.MaxHeuresParJour = c.MaxHeuresMatin = c.MaxHeuresApresMidi = 0;
    c.TravailEnDemiJournee = true;
    c.JoursConcernesDemiPension = {0, 3, 4};  // the fifth day has no half-board
  });
  const uint32_t prof = B.Article(*base.FProfesseur, [&](TypeProfesseur& p) {
    p.Nom = "DUPONT";
    p.Prenom = "Anne";
    p.NumeroContraintes = contraintes;
    p.DemiJourneesAbsence = 3;
    p.EchelonGrade = 0;
  });
  // Its first link names no GEP teacher; the second names the one shown.
  const uint32_t gep = B.Article(*base.FProfesseurGEP, [](TypeProfesseurGEP& g) {
    g.Nom = "DUPONT-GEP";
    g.Prenom = "Anne-Marie";
  });
  for (uint32_t lie : {0u, gep})
    B.Article(*base.FRelationProfesseurProfesseurGEP, [&](TypeRelationProfesseurProfesseurGEP& r) {
      r.NumeroProfesseur = prof;
      r.NumeroProfesseurGEP = lie;
    });
  const uint32_t sansLien = B.Article(*base.FProfesseur, [&](TypeProfesseur& p) {
    p.Nom = "MARTIN";
    p.NumeroContraintes = contraintesDP({1, 0, 3});
  });
  // The first teacher's sub-families: in the first family by name, the colours' one by default, and in
  // another; a class family, which a teacher's colours never follow.
  const uint32_t equipes = FamilleEssai(B, TypeGenreFamille::FamProfesseur, "Equipes", {{"Rouge", prof}});
  FamilleEssai(B, TypeGenreFamille::FamProfesseur, "Disciplines", {{"Sciences", prof}});
  const uint32_t deClasses = FamilleEssai(B, TypeGenreFamille::FamClasse, "Filieres", {{"Generale", prof}});
  // The current meeting session runs 120 minutes, 20 of which the teacher is not available; it meets
  // there twice for 15 minutes (another session's hour left out): 30 x 100 div 100.
  const auto session = [&](const char* ALibelle) {
    return B.Article(*base.FSessionRencontre, [&](TypeSessionRencontre& s) {
      s.Libelle = ALibelle;
      s.DebutSession = 480;
      s.Duree = 120;
    });
  };
  const uint32_t rencontres = session("Parents"), autreSession = session("Autres");
  const uint32_t salleRencontre = B.Article(*base.FSalle, [](TypeSalle& s) { s.Nom = "B12"; });
  B.Article(*base.FRelationSessionRencontreProfSalle, [&](TypeRelationSessionRencontreProfSalle& r) {
    r.NumeroProfesseur = prof;
    r.NumeroSalle = salleRencontre;
    r.NumeroSessionRencontre = rencontres;
  });
  B.Article(*base.FDisponibiliteRencontre, [&](TypeDisponibiliteRencontre& d) {
    d.NumeroSessionRencontre = rencontres;
    d.GenreElement = TypeGenreRencontre::GR_Professeur;
    d.NumeroElement = prof;
    for (uint32_t minute = 470; minute < 500; ++minute) AffecterMinuteIndisponible(d.Indisponibilites, minute, true);
  });
  for (const auto& [numero, duree] :
       std::vector<std::pair<uint32_t, uint32_t>>{{rencontres, 15}, {rencontres, 15}, {autreSession, 60}})
    B.Article(*base.FRencontre, [&, &numero = numero, &duree = duree](TypeRencontre& r) {
      r.NumeroSessionRencontre = numero;
      r.NumeroProfesseur = prof;
      r.Duree = duree;
    });
  base.FSessionRencontre->AccederParNumero(rencontres);
  struct Cas {
    const char* Colonne;
    std::string Texte;
    int32_t Tri;
  };
  const Cas cas[] = {
      {"ColProfNom", "DUPONT", 0},
      {"ColProfPrenom", "Anne", 0},
      {"ColProfMh", "*-*-*", Max},         // no maximum: the three stars, sorting last
      {"ColProfTravDemi", "", 0},          // boolean only: 1 - TravailEnDemiJournee
      {"ColProfEchelonGrade", "", Max},    // 0 without zero-is-empty: last
      {"ColProfCritere1AvOptim", "0", 0},  // 0 with zero-is-empty: stays first
      {"ColProfCns", "", Max},             // no council: the largest minus 0
      {"ColProfBidon", "", 0},
      {"ColProfNomProfesseurGEP", "DUPONT-GEP", 0},
      {"ColProfPrenomProfesseurGEP", "Anne-Marie", 0},
      {"ColProfFamille", "Sciences", 0},
      {"ColProfDemiPension", "2/3", 0},
      {"ColProfSalleRencontre", "B12", 0},
      {"ColProfTOPRencontre", "", -30},
      {"ColProfTOP", "0%", 0},  // no course: 0, which stays first
  };
  for (const Cas& c : cas) {
    const uint32_t colonne = ColonneProf(c.Colonne);
    EXPECT_EQ(TexteColonneProfesseur(base, prof, colonne), c.Texte) << c.Colonne;
    EXPECT_EQ(ValeurTriColonneProfesseur(base, prof, colonne), c.Tri) << c.Colonne;
  }
  EXPECT_EQ(TexteColonneProfesseur(base, sansLien, ColonneProf("ColProfNomProfesseurGEP")), "") << "no GEP teacher";
  EXPECT_EQ(TexteColonneProfesseur(base, sansLien, ColonneProf("ColProfDemiPension")), "Tous");
  EXPECT_EQ(TexteColonneProfesseur(base, sansLien, ColonneProf("ColProfFamille")), "") << "in no sub-family";
  EXPECT_EQ(TexteColonneProfesseur(base, sansLien, ColonneProf("ColProfSalleRencontre")), "");
  EXPECT_EQ(ValeurTriColonneProfesseur(base, sansLien, ColonneProf("ColProfTOPRencontre")), 0) << "no meeting";
  DefinirFamilleDesCouleurs(TypeGenreFamille::FamProfesseur, equipes);
  EXPECT_EQ(TexteColonneProfesseur(base, prof, ColonneProf("ColProfFamille")), "Rouge") << "the family chosen";
  DefinirFamilleDesCouleurs(TypeGenreFamille::FamProfesseur, deClasses);
  EXPECT_EQ(TexteColonneProfesseur(base, prof, ColonneProf("ColProfFamille")), "Sciences")
      << "a family of another genre: the first one";
  DefinirFamilleDesCouleurs(TypeGenreFamille::FamProfesseur, 0);
  EXPECT_EQ(TexteColonneProfesseur(base, prof, 64), "");
  EXPECT_EQ(ValeurTriColonneProfesseur(base, prof, 64), 0);
}

// Whoever looks at the list, a teacher whose credential is to be shown masked shows the mask: the
// connected teacher's own row follows the same rule as the others.
TEST(ColonnesListes, LeMotDePasseSuitLeMasqueDuCompteSurChaqueLigne) {
  TBaseZyvCourante B;
  TBaseXiZYV& base = *B.operator->();
  const auto compte = [&](bool AMasquer) {
    return B.Article(*base.FAuthentifiant, [&](TypeAuthentifiant& a) {
      a.Login = LoginCrypteDe(AMasquer ? "COMPTEA" : "COMPTEB");
      a.MotDePasse = MotDePasseCrypteDe("SECRET42");
      a.MasquerMDP = AMasquer;
    });
  };
  const uint32_t masque = B.Article(*base.FProfesseur, [&](TypeProfesseur& p) {
    p.Nom = "A";
    p.NumeroAuthentifiant = compte(true);
  });
  const uint32_t clair = B.Article(*base.FProfesseur, [&](TypeProfesseur& p) {
    p.Nom = "B";
    p.NumeroAuthentifiant = compte(false);
  });
  EXPECT_EQ(TexteColonneProfesseur(base, masque, ColonneProfMDP), "*****");
  EXPECT_EQ(TexteColonneProfesseur(base, masque, ColonneProf("ColProfLogin")), "COMPTEA");
  EXPECT_EQ(TexteColonneProfesseur(base, clair, ColonneProfMDP), "SECRET42");
  EXPECT_EQ(TexteColonneProfesseur(base, 9999, ColonneProfMDP), "");
}

uint32_t Colonne(std::span<const TDescripteurColonne> AColonnes, const char* ANom) {
  for (uint32_t i = 0; i < AColonnes.size(); ++i)
    if (std::string(AColonnes[i].Nom) == ANom) return i;
  return 999;
}

TEST(ColonnesListes, CellulesDesClassesDesGroupesEtDesSalles) {
  TBaseZyvCourante B;
  TBaseXiZYV& base = *B.operator->();
  const uint32_t niveau = B.Article(*base.FNiveau, [](TypeNiveau& n) { n.Libelle = "5"; });
  const uint32_t vide = B.Classe(0);
  const uint32_t saisie = B.Classe(25);
  TypeClasse c = base.FClasse->Get(saisie);
  c.NumeroNiveau = niveau;
  base.FClasse->ModifierArticle(saisie, c);
  const uint32_t genre = B.Article(*base.FGenreEtablissement, [](TypeGenreEtablissement& g) { g.Libelle = "Lycée"; });
  const uint32_t etablissement = B.Article(*base.FEtablissement, [&](TypeEtablissement& e) {
    e.Nom = "Jean Moulin";
    e.NumeroRNE = "0750001A";
    e.NumeroGenreEtablissement = genre;
  });
  c.NumeroEtablissement =
      B.Article(*base.FEtablissementBase, [&](TypeEtablissementBase& e) { e.NumeroEtablissement = etablissement; });
  base.FClasse->ModifierArticle(saisie, c);
  // The half-board on the grid's first two days, both of which the entered class takes; its sub-family in
  // the first class family.
  B.Grille()->InitialiserJoursConcernesDemiPension({true, true, false, false, false, false, false});
  c.NumeroContraintes = B.Article(*base.FContraintesClasse, [](TypeContraintesClasse& x) {
    x.JoursConcernesDemiPension = {0, 1};
  });
  base.FClasse->ModifierArticle(saisie, c);
  FamilleEssai(B, TypeGenreFamille::FamClasse, "Filieres", {{"Generale", saisie}});
  const uint32_t groupe = B.Groupe(0);
  // A group whose class's national division carries the contract of code 3, which it has too: it may
  // change it; a group of a component left with the empty contract: incorrect.
  const uint32_t contrat = B.Article(*base.FContrat, [](TypeContrat& x) {
    x.Code = "3";
    x.LabelLong = "Apprentissage";
  });
  const uint32_t division = B.Article(*base.FDivisionGEP, [&](TypeDivisionGEP& d) { d.NumeroContrat = contrat; });
  const uint32_t classeContrat = B.Classe();
  TypeClasse cc = base.FClasse->Get(classeContrat);
  cc.NumeroDivisionGEP = division;
  base.FClasse->ModifierArticle(classeContrat, cc);
  const uint32_t groupeContrat = B.Groupe(), groupeSansContrat = B.Groupe();
  B.Composante(groupeContrat, TypeGenreRessource::Classe, classeContrat);
  B.Composante(groupeSansContrat, TypeGenreRessource::Classe, vide);
  TypeGroupe g = base.FGroupe->Get(groupeContrat);
  g.NumeroContrat = contrat;
  base.FGroupe->ModifierArticle(groupeContrat, g);
  const uint32_t calendrier = B.Article(*base.FCalendrier, [](TypeCalendrier& x) { x.Libelle = "Trimestres"; });
  TypeContexteCellules ligneCalendrier;
  ligneCalendrier.CalendrierLigne = calendrier;
  const uint32_t salle = B.Article(*base.FSalle, [](TypeSalle& s) {
    s.Nom = "S1";
    s.Capacite = 30;
    s.NombreDOccurences = 1;
  });
  TypeContexteCellules ailleurs;
  TypeContexteCellules gep;
  gep.AdresseAffichage = "GEP.CLA.LISTE";
  TypeContexteCellules parNiveau;
  parNiveau.ParNiveau = true;
  TypeContexteCellules lectureSeule;
  lectureSeule.ListeEnLectureSeule = true;

  struct Cas {
    const char* Nom;
    std::span<const TDescripteurColonne> Liste;
    const char* Colonne;
    const TypeContexteCellules* Contexte;
    uint32_t Numero;
    TypeValeurCellule Attendue;
  };
  const std::string nomVide = base.FClasse->Get(vide).Nom;
  const Cas cas[] = {
      {"a class with no size",
       ColonnesClasses(),
       "ColClasseEff",
       &ailleurs,
       vide,
       {"-", Max, true, false, AlignementDroite}},
      {"an entered size",
       ColonnesClasses(),
       "ColClasseEff",
       &ailleurs,
       saisie,
       {"25", 25, false, false, AlignementDroite}},
      {"entered or computed, both 0",
       ColonnesClasses(),
       "ColClasseEffSaisiOuCalcule",
       &ailleurs,
       vide,
       {"", Max, false, true, AlignementDroite}},
      {"entered or computed, entered",
       ColonnesClasses(),
       "ColClasseEffSaisiOuCalcule",
       &ailleurs,
       saisie,
       {"25", 25, false, true, AlignementDroite}},
      {"the name, editable", ColonnesClasses(), "ColClasseNom", &ailleurs, vide, {nomVide, 0, false, false, 0}},
      {"the name on the national list", ColonnesClasses(), "ColClasseNom", &gep, vide, {nomVide, 0, false, true, 0}},
      {"the level", ColonnesClasses(), "ColClasseNiv", &ailleurs, saisie, {"5", 5, false, false, 0}},
      {"the level by level", ColonnesClasses(), "ColClasseNiv", &parNiveau, saisie, {"5", ~5, false, false, 0}},
      {"no level by level", ColonnesClasses(), "ColClasseNiv", &parNiveau, vide, {"", -Max, true, false, 0}},
      {"the placeholder", ColonnesClasses(), "ColClasseBidon", &ailleurs, vide, {"", 0, false, true, 0}},
      {"the establishment",
       ColonnesClasses(),
       "ColClasseEtablissement",
       &ailleurs,
       saisie,
       {"Lycée Jean Moulin - 0750001A", 0, false, false, 0}},
      {"a group with no size",
       ColonnesGroupes(),
       "ColGroupeEff",
       &ailleurs,
       groupe,
       {"-", Max, true, false, AlignementDroite}},
      {"a group's size, read-only list",
       ColonnesGroupes(),
       "ColGroupeEff",
       &lectureSeule,
       groupe,
       {"-", Max, true, true, AlignementDroite}},
      {"a class's sub-family",
       ColonnesClasses(),
       "ColClasseFamille",
       &ailleurs,
       saisie,
       {"Generale", 0, false, false, 0}},
      {"no sub-family", ColonnesClasses(), "ColClasseFamille", &ailleurs, vide, {"", Max, true, false, 0}},
      {"every half-board day", ColonnesClasses(), "ColClasseDP", &ailleurs, saisie, {"Tous", 0, false, false, 0}},
      {"no constraints: no day", ColonnesClasses(), "ColClasseDP", &ailleurs, vide, {"Aucun", 0, false, false, 0}},
      {"no course: 0%", ColonnesClasses(), "ColClasseTOP", &ailleurs, vide, {"0%", 0, false, true, AlignementDroite}},
      {"the row's calendar",
       ColonnesGroupes(),
       "ColGroupeCalendrier",
       &ligneCalendrier,
       groupe,
       {"Trimestres", 0, false, true, 0}},
      {"a row without calendar", ColonnesGroupes(), "ColGroupeCalendrier", &ailleurs, groupe, {"", Max, true, true, 0}},
      {"a contract that may change",
       ColonnesGroupes(),
       "ColGroupeContrat",
       &ailleurs,
       groupeContrat,
       {"Apprentissage", 0, false, false, 0}},
      {"the same, read-only list",
       ColonnesGroupes(),
       "ColGroupeContrat",
       &lectureSeule,
       groupeContrat,
       {"Apprentissage", 0, false, true, 0}},
      {"components with the empty contract",
       ColonnesGroupes(),
       "ColGroupeContrat",
       &ailleurs,
       groupeSansContrat,
       {"[WinAffGroupeContratIncorrect]", 0, false, true, 0}},
      {"no component, no contract", ColonnesGroupes(), "ColGroupeContrat", &ailleurs, groupe, {"", Max, true, true, 0}},
      {"a room's capacity",
       ColonnesSalles(),
       "ColSalleEff",
       &ailleurs,
       salle,
       {"30", 30, false, false, AlignementDroite}},
      {"a room's name", ColonnesSalles(), "ColSalleNom", &ailleurs, salle, {"S1", 0, false, false, 0}},
  };
  const THookTexteTraduit traduction =
      InstallerHookTexteTraduit([](const std::string& ACle) { return "[" + ACle + "]"; });
  for (const Cas& k : cas)
    EXPECT_EQ(ValeurCellule(k.Liste, base, *k.Contexte, k.Numero, Colonne(k.Liste, k.Colonne)), k.Attendue) << k.Nom;
  InstallerHookTexteTraduit(traduction);
}

// The MEF column shows the codes on the services' display of the course preparation, the long labels
// elsewhere; a simple room inside a room group keeps its number of occurrences read-only.
TEST(ColonnesListes, LesMEFDUneClasseEtLesSallesDUnGroupe) {
  TBaseZyvCourante B;
  TBaseXiZYV& base = *B.operator->();
  const uint32_t classe = B.Classe();
  for (const char* code : {"M1", "M2"}) {
    const uint32_t mef = B.Article(*base.FMEF, [&](TypeMEF& m) {
      m.Code = code;
      m.LibelleLong = std::string("Long ") + code;
    });
    B.Article(*base.FRelationClasseMEF, [&](TypeRelationClasseMEF& r) {
      r.NumeroClasse = classe;
      r.NumeroMEF = mef;
    });
  }
  TypeContexteCellules services;
  services.AdresseAffichage = "PRER.PREPARATIONCOURS.SERV";
  const uint32_t mefs = Colonne(ColonnesClasses(), "ColClasseMEF");
  EXPECT_EQ(ValeurCellule(ColonnesClasses(), base, services, classe, mefs).Texte, "M1, M2");
  EXPECT_EQ(ValeurCellule(ColonnesClasses(), base, TypeContexteCellules{}, classe, mefs).Texte, "Long M1, Long M2");

  const auto salle = [&](const char* ANom, uint32_t AOccurrences) {
    return B.Article(*base.FSalle, [&](TypeSalle& s) {
      s.Nom = ANom;
      s.NombreDOccurences = AOccurrences;
    });
  };
  const uint32_t groupe = salle("G", 1), dedans = salle("D", 1), seule = salle("S", 1);
  B.Article(*base.FRelationSalles, [&](TypeRelationSalles& r) {
    r.NumeroGroupe = groupe;
    r.NumeroSalle = dedans;
  });
  const uint32_t nombre = Colonne(ColonnesSalles(), "ColSalleNb");
  EXPECT_TRUE(ValeurCellule(ColonnesSalles(), base, TypeContexteCellules{}, dedans, nombre).LectureSeule);
  EXPECT_FALSE(ValeurCellule(ColonnesSalles(), base, TypeContexteCellules{}, seule, nombre).LectureSeule);
  EXPECT_EQ(
      ValeurCellule(ColonnesSalles(), base, TypeContexteCellules{}, dedans, Colonne(ColonnesSalles(), "ColSalleNom"))
          .Texte,
      "   D")
      << "three blanks per level of depth";
}

TEST(ColonnesListes, LaRegleTexte) {
  EXPECT_EQ(RegleTexte("a"), (TypeValeurCellule{"a", 0, false, false, AlignementGauche}));
  EXPECT_EQ(RegleTexte(""), (TypeValeurCellule{"", Max, true, false, AlignementGauche}));
}

// A teacher's rate shows from 0 to 99999, a class's up to the largest integer, which stands for no
// available time.
TEST(ColonnesListes, LesTauxDOccupation) {
  constexpr int32_t Min = std::numeric_limits<int32_t>::min();
  struct Cas {
    int32_t Taux, Minimal, Maximal;
    const char* Texte;
  };
  const Cas cas[] = {
      {0, 0, 99999, "0%"},    {99999, 0, 99999, "99999%"}, {100000, 0, 99999, "XXX"},   {-1, 0, 99999, "XXX"},
      {Max, 0, 99999, "XXX"}, {-1, Min, Max - 1, "-1%"},   {150, Min, Max - 1, "150%"}, {Max, Min, Max - 1, "XXX"},
  };
  for (const Cas& c : cas) EXPECT_EQ(StrTauxOccupationColonne(c.Taux, c.Minimal, c.Maximal), c.Texte) << c.Taux;
}

TEST(SelectionsListes, ChaqueCodeSeRelitEnSaRessource) {
  TBaseZyvCourante B;
  TBaseXiZYV& base = *B.operator->();
  using G = TypeGenreRessource;
  constexpr auto g = [](G AGenre) { return static_cast<uint8_t>(AGenre); };
  const uint32_t classe = B.Classe();
  B.Classe();
  const uint32_t partie = B.Partie(classe);
  const uint32_t groupe = B.Groupe();
  B.Composante(groupe, G::PartieDivision, partie);
  const uint32_t salle = B.Article(*base.FSalle, [](TypeSalle& s) { s.Nom = "S"; });
  struct Cas {
    const char* Nom;
    uint32_t Slot;
    TypeRessourceSelection Ressource;
  };
  const Cas cas[] = {
      {"a teacher", SlotListeProfesseurs, {4, 0, 4, 0}},
      {"a class", SlotListeClasses, {classe, g(G::Classe), classe, g(G::Classe)}},
      {"a class part", SlotListeClasses, {classe, g(G::Classe), partie, g(G::PartieDivision)}},
      {"a group", SlotListeGroupes, {groupe, g(G::Groupe), groupe, g(G::Groupe)}},
      {"a group's part", SlotListeGroupes, {groupe, g(G::Groupe), partie, g(G::PartieDivision)}},
      {"a room", SlotListeSalles, {salle, g(G::Salle), salle, g(G::Salle)}},
      {"a course", SlotListeCours, {12, 0, 12, 0}},
      {"a subject", SlotListeMatieres, {3, 0, 3, 0}},
      {"a MEF", SlotListeMEF, {7, 0, 7, 0}},
  };
  for (const Cas& c : cas) {
    const std::optional<int32_t> code = EncoderSelectionListe(base, c.Slot, c.Ressource);
    ASSERT_TRUE(code) << c.Nom;
    EXPECT_EQ(DecoderSelectionListe(base, c.Slot, *code), c.Ressource) << c.Nom;
  }
  const Cas refuses[] = {
      {"two teachers", SlotListeProfesseurs, {4, 0, 5, 0}},
      {"a class with another class", SlotListeClasses, {classe, g(G::Classe), classe + 1, g(G::Classe)}},
      {"a group's class that is no component", SlotListeGroupes, {groupe, g(G::Groupe), classe, g(G::Classe)}},
      {"a room as a teacher", SlotListeSalles, {salle, 0, salle, 0}},
      {"a subject with another as daughter", SlotListeMatieres, {3, 0, 4, 0}},
      {"a MEF with another as daughter", SlotListeMEF, {7, 0, 2, 0}},
      {"a slot without encoder", 4, {1, 0, 1, 0}},
  };
  for (const Cas& c : refuses) EXPECT_FALSE(EncoderSelectionListe(base, c.Slot, c.Ressource)) << c.Nom;
  EXPECT_FALSE(DecoderSelectionListe(base, SlotListeGroupes, 0));
}

TEST(SelectionsListes, UnePartieRendueCouranteVaASaClasseOuASonPremierGroupe) {
  TBaseZyvCourante B;
  TBaseXiZYV& base = *B.operator->();
  using G = TypeGenreRessource;
  const uint32_t classe = B.Classe();
  const uint32_t partie = B.Partie(classe);
  const uint32_t seule = B.Partie(classe);
  const uint32_t groupe = B.Groupe();
  B.Composante(groupe, G::PartieDivision, partie);
  const G modeAvant = ModeListes();

  DefinirModeListes(G::Classe);
  ASSERT_TRUE(RendreRessourceCouranteDansListe(base, G::PartieDivision, partie, true));
  const TypeSelectionListe& classes = SelectionListe(SlotListeClasses);
  ASSERT_EQ(classes.Selection.size(), 1u);
  EXPECT_EQ(DecoderSelectionListe(base, SlotListeClasses, classes.Selection[0]),
            (TypeRessourceSelection{classe, 2, partie, 3}));
  EXPECT_EQ(classes.DonneesAffichees, classes.Selection);
  EXPECT_EQ(ModeListes(), G::Classe);

  DefinirModeListes(G::Groupe);
  ASSERT_TRUE(RendreRessourceCouranteDansListe(base, G::PartieDivision, partie, true));
  const TypeSelectionListe& groupes = SelectionListe(SlotListeGroupes);
  ASSERT_EQ(groupes.Selection.size(), 1u);
  EXPECT_EQ(DecoderSelectionListe(base, SlotListeGroupes, groupes.Selection[0]),
            (TypeRessourceSelection{groupe, 1, partie, 3}));
  EXPECT_FALSE(RendreRessourceCouranteDansListe(base, G::PartieDivision, seule, true)) << "in no group";
  EXPECT_EQ(groupes.Selection.size(), 1u) << "nothing changed";
  EXPECT_EQ(NumeroRessourceRendueCourante(), partie);
  DefinirModeListes(modeAvant);
  SelectionListe(SlotListeClasses) = {};
  SelectionListe(SlotListeGroupes) = {};
}

}  // namespace NV_FICHIER
}  // namespace nv::test
