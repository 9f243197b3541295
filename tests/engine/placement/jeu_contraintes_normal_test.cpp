// The engine's normal course-constraint set, built as the engine builds it, on a small week of one class:
// the whole map of one course of the class (every start place of weeks 1 to 4: the impossible weeks,
// the weeks usable only with a relaxation, the reasons with their weeks and the courses in the way)
// against a map written out here, first with plain values, then with values that relax the subject
// incompatibilities.
//
// The base: Monday to Friday, ten places a day, odd weeks first in the fortnight; a half-board window
// over places 3 to 6 of every day, service 0 on places 3-4 and service 1 on places 5-6. Class C has three
// subject rules: S1 and S2 never on one day, S1 and S3 never on two consecutive days, S1 and S4 at most
// two places a day. Teacher P is unavailable on Thursday afternoon. Placed: A (S2, class C) on Monday
// place 1; B (S3, class C) on Wednesday place 8 in weeks 1-2 only; Z (S4, class C) on Friday places 7-8;
// T (S5, teacher P with another class) on Tuesday place 3, in service 0. The course evaluated: S1, class
// C and teacher P, one place, weeks 1 to 4.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "engine/placement/classes_assouplissements.h"
#include "engine/placement/construction_contraintes_cours.h"
#include "engine/placement/contraintes_cours.h"
#include "engine/placement/support/gestion_violations_double.h"
#include "engine/placement/support/jeu_contraintes_essai.h"
#include "engine/placement/valeurs_places.h"
#include "engine/placement/valeurs_places_assouplies.h"
#include "model/params/parametres_calculateur.h"
#include "model/timetable/diagnostic.h"
#include "model/timetable/table_zyv_contrainte_matiere_classe.h"
#include "model/timetable/table_zyv_cours.h"
#include "model/timetable/table_zyv_disponibilite.h"
#include "model/timetable/table_zyv_preferences_placement.h"
#include "model/timetable/types_cours.h"

namespace nv::test {
namespace NV_FICHIER {

using D = TypeDiagnostic;
using G = TypeGenreRessource;
using I = TypeIncompatibiliteMatiereClasse;

constexpr uint32_t S1 = 11, S2 = 12, S3 = 13, S4 = 14, S5 = 15;
const TypeDomaine Semaines14 = SemainesEssai(1, 4);

// The half-board window 3-6 of every day, service 0 on 3-4, service 1 on 5-6.
void Preparer(TBaseZyvEssai& B) {
  B.AlternerSemaines();
  TypeDemiPension dp = B.Grille->DemiPension();
  dp.FActivation = true;
  dp.FActivationRepartition = false;
  dp.FDebutDemiPension = 3;
  dp.FFinDemiPension = 7;
  dp.FServices[0] = {3, 5, 0, {}, true};
  dp.FServices[1] = {5, 7, 0, {}, true};
  dp.FServices[2] = {4, 6, 0, {}, false};
  B.Grille->InitialiserDemiPension(dp);
  B.Grille->InitialiserJoursConcernesDemiPension({true, true, true, true, true, false, false});
}

// "[1..4]" as "1-4".
std::string Semaines(const TypeDomaine& ASemaines) {
  std::string texte = ASemaines.ToString();
  texte = texte.substr(1, texte.size() - 2);
  for (size_t p = texte.find(".."); p != std::string::npos; p = texte.find("..")) texte.replace(p, 2, "-");
  return texte;
}

class JeuNormal : public ::testing::Test, protected TJeuContraintesEssai {
 protected:
  JeuNormal() : TJeuContraintesEssai(false, Preparer) {
    TJeuDeContraintesCours* jeu = nullptr;
    ConstruireJeuDeContraintesCours(jeu, *B, Grille(), false);
    Jeu.reset(jeu);

    C = B.Classe();
    const uint32_t autreClasse = B.Classe();
    P = B.Professeur();
    Regle(S1, S2, I::MemeJournee, 0);
    Regle(S1, S3, I::DeuxJours, 0);
    Regle(S1, S4, I::MaxHJournee, 2);
    B.DisponibiliteSurPlaces(TypeGenreArticleDispo::GA_Professeur, P, TypeGenreDisponibilite::GD_IndisponibiliteDure,
                             Semaines14, 35, 39);
    Noms[Placer(S2, 1, 1, Semaines14, {{G::Classe, C}})] = "A";
    Noms[Placer(S3, 28, 1, SemainesEssai(1, 2), {{G::Classe, C}})] = "B";
    Noms[Placer(S4, 47, 2, Semaines14, {{G::Classe, C}})] = "Z";
    Noms[Placer(S5, 13, 1, Semaines14, {{G::Professeur, P}, {G::Classe, autreClasse}})] = "T";
    K = CreerCours(
        {.Semaines = Semaines14, .Ressources = {{G::Classe, C}, {G::Professeur, P}}, .Completer = [](TypeCours& k) {
           k.NumeroMatiere = S1;
           k.ChoixSemaine = {TypeSemaineFrequence::S1, TypeSemaineFrequence::S2};
         }});
  }

  void Regle(uint32_t AMatiere1, uint32_t AMatiere2, I AGenre, uint32_t AMaxHeures) {
    B.Article(B->FContrainteMatiereClasse, [&](TypeContrainteMatiereClasse& r) {
      r.NumeroClasse = C;
      r.NumeroMatiere1 = AMatiere1;
      r.NumeroMatiere2 = AMatiere2;
      r.Incompatibilite = AGenre;
      r.MaxHeures = AMaxHeures;
    });
  }
  uint32_t Placer(uint32_t AMatiere, uint32_t APlace, uint32_t ADuree, const TypeDomaine& ASemaines,
                  std::vector<std::pair<TypeGenreRessource, uint32_t>> ARessources) {
    return CreerCours({.Etat = TypeEtatCours::Pose,
                       .Place = APlace,
                       .Duree = ADuree,
                       .Semaines = ASemaines,
                       .Ressources = std::move(ARessources),
                       .Completer = [AMatiere](TypeCours& k) { k.NumeroMatiere = AMatiere; }});
  }

  // One line per start place with something on it over weeks 1-4: "13 I1-4 S1-4 v800 Occupe1-4 ... by B T":
  // the impossible weeks, those usable only with a relaxation, the soft value (one for all four weeks, or
  // each week's), the reasons without their "Diag" and in name order, the courses in the way by name.
  std::string Carte(const TValeursPlaces& AValeurs) const {
    std::string carte;
    for (uint32_t p = 0; p < AValeurs.InfoBase().PlacesParSemaine; ++p) {
      const TypeDomaine impossibles = AValeurs.DomaineImpossible(p) * Semaines14;
      const TypeDomaine assouplies = AValeurs.DomaineAssoupli(p) * Semaines14;
      std::vector<std::string> raisons;
      const TypeDiagnostics ici = AValeurs.DiagnosticsALaPlace(p, Semaines14);
      for (size_t d = 0; d < NombreDiagnostics; ++d)
        if (ici.Contient(static_cast<D>(d)))
          raisons.push_back(InfoType<TypeDiagnostic>()->NomsValeurs[d].substr(4) +
                            Semaines(AValeurs.DomaineDuDiagnostic(p, static_cast<D>(d)) * Semaines14));
      std::sort(raisons.begin(), raisons.end());
      std::vector<std::string> genants;
      for (const TGenant* g = AValeurs.GenantsParPlace().Premier(p); g; g = g->GenantSuivant())
        if (g->Concerne(Semaines14)) {
          const auto nom = Noms.find(g->NumeroGenant);
          genants.push_back(nom != Noms.end() ? nom->second : std::to_string(g->NumeroGenant));
        }
      std::sort(genants.begin(), genants.end());
      genants.erase(std::unique(genants.begin(), genants.end()), genants.end());
      std::string valeurs;
      bool egales = true;
      for (int w = 1; w <= 4; ++w) {
        valeurs += (w > 1 ? "," : "") + std::to_string(AValeurs.GetValeur(w, p));
        egales = egales && AValeurs.GetValeur(w, p) == AValeurs.GetValeur(1, p);
      }
      if (egales) valeurs = AValeurs.GetValeur(1, p) != 0 ? std::to_string(AValeurs.GetValeur(1, p)) : "";
      if (impossibles.EstVide() && assouplies.EstVide() && raisons.empty() && genants.empty() && valeurs.empty())
        continue;
      std::string ligne = std::to_string(p);
      if (!impossibles.EstVide()) ligne += " I" + Semaines(impossibles);
      if (!assouplies.EstVide()) ligne += " S" + Semaines(assouplies);
      if (!valeurs.empty()) ligne += " v" + valeurs;
      for (const std::string& r : raisons) ligne += " " + r;
      if (!genants.empty()) {
        ligne += " by";
        for (const std::string& g : genants) ligne += " " + g;
      }
      carte += ligne + "\n";
    }
    return carte;
  }

  uint32_t C = 0, P = 0, K = 0;
  std::map<uint32_t, std::string> Noms;
};

// The lines of a map for the places of one day given by their slots.
std::string Lignes(uint32_t AJour, const std::string& ACreneaux, const std::string& ASuite) {
  std::string texte;
  for (char c : ACreneaux) texte += std::to_string(AJour * 10 + static_cast<uint32_t>(c - '0')) + ASuite + "\n";
  return texte;
}

// The map with plain values: every refused week impossible. The soft values are the two-day rule's: the
// days it refuses (Tuesday to Thursday) leave two runs of one free day, Monday and Friday, as long as each
// other: Monday gets 0 - 200, Friday 0 + 200, each 1000 more as an end of the week free. (The grouping
// weight is 0: no value around the cousins; the meal's priority services are both, which no start
// within the window keeps free: no bonus.)
std::string CartePlaine() {
  const std::string deuxJours = " I1-2 MatieresIncompatiblesDeuxJours1-2 by B";
  const std::string maximum = " I1-4 v1200 MaximumHoraireMatiereJourneeAB1-4 MaximumHoraireMatiereJourneeQ1-4 by Z";
  return
      // Monday: A's subject never on A's day; A's own place is the occupation's.
      Lignes(0, "0", " I1-4 v800 MatieresIncompatiblesJournee1-4 by A") + "1 I1-4 v800 Occupe1-4 by A\n" +
      Lignes(0, "23456789", " I1-4 v800 MatieresIncompatiblesJournee1-4 by A") +
      // Tuesday: the day before B's (weeks 1-2); T takes service 0 of P's meal, so a start in service 1
      // leaves P none (also none that is not full, a reason the reading leaves out beside this one).
      Lignes(1, "012", deuxJours) + "13 I1-4 MatieresIncompatiblesDeuxJours1-2 Occupe1-4 by B T\n" +
      Lignes(1, "4", deuxJours) +
      Lignes(1, "56", " I1-4 DemiPensionPasDeService1-4 MatieresIncompatiblesDeuxJours1-2 by B") +
      Lignes(1, "789", deuxJours) +
      // Wednesday: B's day, B's place the occupation's.
      Lignes(2, "01234567", deuxJours) + "28 I1-2 Occupe1-2 by B\n" + Lignes(2, "9", deuxJours) +
      // Thursday: the day after B's; P unavailable in the afternoon.
      Lignes(3, "01234", deuxJours) +
      Lignes(3, "56789", " I1-4 IndisponibiliteDureRessource1-4 MatieresIncompatiblesDeuxJours1-2 by B") +
      // Friday: Z's two places and the course's one go beyond two week by week, and beyond four over the
      // twin weeks (Z, of every week, counts twice); Z's places are the occupation's.
      Lignes(4, "0123456", maximum) + "47 I1-4 v1200 Occupe1-4 by Z\n" + "48 I1-4 v1200 Occupe1-4 by Z\n" +
      Lignes(4, "9", maximum);
}

// With the incompatibilities relaxed (one violation a class): the two-day refusals become usable with a
// relaxation whatever the margin (a course meets one of the other subject there: nothing beyond its
// rule), without a course in the way; the same-day refusals (the course and A, one place beyond a rule
// of one) only with a margin of one place. Where another rule refuses the same weeks they stay
// impossible; the day maximum, the occupation, the meal and the unavailability are not relaxed.
std::string CarteAssouplie(bool AMargeUne) {
  const std::string deuxJours = " S1-2 MatieresIncompatiblesDeuxJours1-2";
  const std::string maximum = " I1-4 v1200 MaximumHoraireMatiereJourneeAB1-4 MaximumHoraireMatiereJourneeQ1-4 by Z";
  const std::string journee =
      AMargeUne ? " S1-4 v800 MatieresIncompatiblesJournee1-4" : " I1-4 v800 MatieresIncompatiblesJournee1-4 by A";
  return Lignes(0, "0", journee) + "1 I1-4 v800 Occupe1-4 by A\n" + Lignes(0, "23456789", journee) +
         Lignes(1, "012", deuxJours) + "13 I1-4 MatieresIncompatiblesDeuxJours1-2 Occupe1-4 by T\n" +
         Lignes(1, "4", deuxJours) +
         Lignes(1, "56", " I1-4 DemiPensionPasDeService1-4 MatieresIncompatiblesDeuxJours1-2") +
         Lignes(1, "789", deuxJours) + Lignes(2, "01234567", deuxJours) + "28 I1-2 Occupe1-2 by B\n" +
         Lignes(2, "9", deuxJours) + Lignes(3, "01234", deuxJours) +
         Lignes(3, "56789", " I1-4 IndisponibiliteDureRessource1-4 MatieresIncompatiblesDeuxJours1-2") +
         Lignes(4, "0123456", maximum) + "47 I1-4 v1200 Occupe1-4 by Z\n" + "48 I1-4 v1200 Occupe1-4 by Z\n" +
         Lignes(4, "9", maximum);
}

TEST_F(JeuNormal, TheWholeMapOfAClassCourseWithPlainValues) {
  Evaluer(K, Semaines14, true);
  EXPECT_EQ(Carte(V), CartePlaine());
}

TEST_F(JeuNormal, TheWholeMapWithTheSubjectIncompatibilitiesRelaxed) {
  TGestionViolationsDouble gestion;
  gestion.Installer(*B);
  for (uint32_t matiere : {S1, S2, S3})
    B.Article(B->FRelationAssouplissementMatiereRessource, [&](TypeRelationAssouplissementMatiereRessource& r) {
      r.Diagnostic = D::DiagMatieresIncompatiblesJournee;
      r.GenreRessource = G::Classe;
      r.NumeroRessource = C;
      r.NumeroMatiere = matiere;
    });
  struct Cas {
    const char* Nom;
    int8_t Marge;  // the places a relaxed violation may go beyond its rule
    std::string Attendu;
  };
  const Cas cas[] = {
      {"no margin", 0, CarteAssouplie(false)},
      {"a margin of one place", 1, CarteAssouplie(true)},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    TypeTableauAssouplissements reglages = B->FParametresCalculateur->Assouplissements();
    reglages[TypeGenreAssouplissement::aspMatieresIncompatiblesJournees] = {true, 1, c.Marge, 0};
    B->FParametresCalculateur->SetAssouplissements(reglages);
    UniqueObjet<TJeuDAssouplissements> assouplissements(ConstruireJeuDAssouplissements(*B));
    UniqueObjet<TValeursPlacesAssouplies> valeurs(
        Creer<TValeursPlacesAssouplies>(Grille(), EtatMoteur(*B).Reserves(), assouplissements.get(), &*B));
    EvaluerDans(*valeurs, K, Semaines14, true);
    EXPECT_EQ(Carte(*valeurs), c.Attendu);
  }
}

}  // namespace NV_FICHIER
}  // namespace nv::test
