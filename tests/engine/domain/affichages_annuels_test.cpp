// The annual workgroup driven by the domain model: a list of courses extracted as listed, the working
// weeks brought back to the whole year with one refresh of the lists until the remembered period is
// forgotten; the switch to the annual courses keeping the planning or the list; the group displays
// reloaded only when one of them is current.
#include "engine/domain/affichages_annuels.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "app/navigation_affichage.h"
#include "app/support/affichages_listes_espion.h"
#include "engine/domain/autorisation_colonnes.h"
#include "engine/domain/domaines_evaluation.h"
#include "model/params/support/base_zyv_essai.h"
#include "model/timetable/table_zyv_cours.h"
#include "model/timetable/types_cours.h"

namespace nv::test {
namespace NV_FICHIER {

// A display engine that notes what it is asked, installed for its life.
struct TNavigationEspion {
  // The callbacks capture this, so the object has to stay in place while it is installed. The
  // engine installed before is kept in FAvant and put back by the destructor, which lets several
  // doubles follow one another in a loop.
  TNavigationEspion() {
    TNavigationAffichage n;
    n.IDAffichageCourant = [this] { return Courant; };
    n.IDAffichageCourantDeOnglet = [this](const std::string& G, const std::string& T) {
      Appels.push_back("onglet " + G + "." + T);
      return CourantDeOnglet;
    };
    // The three parts are joined by bars so that an empty display name stays visible, as in
    // "ZYVANNUEL|COURS|". The force flag adds a suffix only when set.
    n.PermuterSurAffichageParID = [this](const std::string& G, const std::string& T, const std::string& D, bool F) {
      Appels.push_back("permuter " + G + "|" + T + "|" + D + (F ? " force" : ""));
      return true;
    };
    n.RechargerAffichageCourant = [this] { Appels.push_back("recharger"); };
    FAvant = InstallerNavigationAffichage(n);
  }
  ~TNavigationEspion() { InstallerNavigationAffichage(FAvant); }
  std::string Courant;
  std::string CourantDeOnglet;
  std::vector<std::string> Appels;
  TNavigationAffichage FAvant;
};

// Forgets the remembered period when the test ends, even if a fatal check leaves it early.
// Declared first in a test, it is destroyed last, after the base.
struct TExtraFlagRemis {
  ~TExtraFlagRemis() { ReinitialiserExtraFlag(); }
};

TEST(AffichagesAnnuels, ExtraireCoursDeListeDonneAChaqueCoursSaPresenceDansLaListe) {
  TExtraFlagRemis remis;
  TBaseZyvEssai B;
  B.AnneeComplete();
  using S = TypeStatutCours;
  using P = TypeParenteCours;
  // The parent stays out of the list while its child is in it, which shows that a child's presence
  // is not passed up to the parent.
  const uint32_t pere = B.Cours(S::EnseignementNormal, P::CoursPere);
  const uint32_t fils = B.Cours(S::EnseignementNormal, P::CoursFils, pere);
  const uint32_t simple = B.Cours();
  const uint32_t conseil = B.Cours(S::ConseilDeClasse);
  // This course is marked as extracted beforehand and then left out of the list, so the call has
  // to clear flags as well as set them. The number conseil + 50 in the list matches no course
  // created here and must not disturb the others.
  TypeCours c = B->FCours->Get(simple);
  c.EstExtrait = true;
  B->FCours->ModifierArticle(simple, c);
  // Every course takes its presence in the list as it is, a child or a council included.
  ExtraireCoursDeListe(&*B, {fils, conseil, conseil + 50});
  std::vector<bool> lus;
  for (uint32_t k : {pere, fils, simple, conseil}) lus.push_back(B->FCours->Get(k).EstExtrait);
  EXPECT_EQ(lus, (std::vector<bool>{false, true, false, true}));
  // With no base there is nothing to mark; the call only has to return.
  ExtraireCoursDeListe(nullptr, {pere});
}

// The lists are refreshed when the working weeks are not the whole year or when the period is not
// the remembered one. The steps below bring about each cause separately.
TEST(AffichagesAnnuels, LesSemainesDeTravailRedeviennentLAnneeEntiereEtLesListesSontActualiseesUneFois) {
  TExtraFlagRemis remis;
  TBaseZyvEssai B;
  const uint32_t annee = B.AnneeComplete();
  const uint32_t cours = B.Cours();
  TraceAffichages trace;
  // The displays are created before their registration, which holds a plain pointer to them.
  // Locals are destroyed in reverse order, so the registration ends first.
  IPtr<TAffichagesEspion> affichages(Creer<TAffichagesEspion>(trace, std::initializer_list<uint32_t>{}, 7));
  TAffichagesEnregistres enregistres(affichages.get());
  const TypeDomaine utilisables = SemainesEssai(1, 40);
  // The working weeks are narrower than the usable ones, so that bringing the former back to 1-52
  // can be told apart from touching the latter.
  DefinirDomainesTravail(*B, SemainesEssai(3, 9), utilisables);

  ExtraireCoursDeListe(&*B, {cours});
  EXPECT_EQ(DomaineTravailCourant(&*B), TypeDomaine::DomainePlein());
  EXPECT_EQ(DomaineSemainesUtilisables(&*B), utilisables) << "the usable weeks are left";
  EXPECT_EQ(PeriodeAnneeCompleteMemorisee(), annee);
  EXPECT_EQ(trace, TraceAffichages{"actualiser courant"});

  // An empty list of courses still goes through the check of the weeks; here neither cause is
  // present, so the trace stays at one entry.
  ExtraireCoursDeListe(&*B, {});
  EXPECT_EQ(trace.size(), 1u) << "whole year and the same period: nothing more";
  // First cause alone: the period is still remembered, but the weeks are cut to 3-9 again.
  DefinirDomainesTravail(*B, SemainesEssai(3, 9), utilisables);
  ExtraireCoursDeListe(&*B, {});
  EXPECT_EQ(trace.size(), 2u) << "the working weeks were cut again";
  // Second cause alone: the weeks are already whole, and only the remembered period goes back to
  // 0.
  ReinitialiserExtraFlag();
  EXPECT_EQ(PeriodeAnneeCompleteMemorisee(), 0u);
  ExtraireCoursDeListe(&*B, {});
  EXPECT_EQ(trace.size(), 3u) << "the period forgotten, the lists are refreshed again";
}

TEST(AffichagesAnnuels, AfficherCoursAnnuelsGardeLePlanningOuLaListe) {
  struct Cas {
    bool Garder;
    bool Forcer;
    const char* CourantDeOnglet;
    std::vector<std::string> Attendus;
  };
  // Without keeping, the tab is not even asked for its current display and the name is left empty.
  // When keeping, PLANNING stays PLANNING, another display such as GRILLE becomes LISTE, and no
  // current display leaves the name empty.
  const Cas cas[] = {
      {false, false, "PLANNING", {"permuter ZYVANNUEL|COURS|"}},
      {true, true, "PLANNING", {"onglet ZYVANNUEL.COURS", "permuter ZYVANNUEL|COURS|PLANNING force"}},
      {true, false, "GRILLE", {"onglet ZYVANNUEL.COURS", "permuter ZYVANNUEL|COURS|LISTE"}},
      {true, false, "", {"onglet ZYVANNUEL.COURS", "permuter ZYVANNUEL|COURS|"}},
  };
  for (const Cas& c : cas) {
    // A new double for each case, so that the calls noted start from an empty list.
    TNavigationEspion navigation;
    navigation.CourantDeOnglet = c.CourantDeOnglet;
    AfficherCoursAnnuels(c.Garder, c.Forcer);
    EXPECT_EQ(navigation.Appels, c.Attendus) << c.Garder << " " << c.CourantDeOnglet;
  }
  AfficherCoursAnnuels(true, true);  // nothing installed: nothing to switch
}

TEST(AffichagesAnnuels, SeulsLesAffichagesDesEffectifsDeGroupesSontRecharges) {
  // The third name shares its tab with the first but is another display, so the comparison has to
  // cover the full identifier and not just its beginning.
  for (const char* courant : {"ZYVANNUEL.GROUPE.PARTIE", "ZYVANNUEL.CLA.GROUPE", "ZYVANNUEL.GROUPE.LISTE", ""}) {
    TNavigationEspion navigation;
    navigation.Courant = courant;
    RechargerAffichagesEffectifsGroupes();
    const bool recharge =
        std::string(courant) == "ZYVANNUEL.GROUPE.PARTIE" || std::string(courant) == "ZYVANNUEL.CLA.GROUPE";
    EXPECT_EQ(navigation.Appels, recharge ? std::vector<std::string>{"recharger"} : std::vector<std::string>{})
        << courant;
  }
}

TEST(AffichagesAnnuels, LAutorisationDesEffectifsDeGroupesRechargeLAffichageCourant) {
  TNavigationEspion navigation;
  // One of the two displays that the previous test expects to be reloaded. The authorisation must
  // lead to exactly one reload.
  navigation.Courant = "ZYVANNUEL.CLA.GROUPE";
  AutoriserColonnesEffectifsGroupes(TypeReglesColonnes{});
  EXPECT_EQ(navigation.Appels, std::vector<std::string>{"recharger"});
}

}  // namespace NV_FICHIER
}  // namespace nv::test
