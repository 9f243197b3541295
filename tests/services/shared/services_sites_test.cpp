// The sites and the travel times on a product base with the product's local proxy lists (the rooms' and
// travel times' services real, the course service a double that moves the courses or refuses): a
// deletion clearing the courses' site, moving the rooms to the main site and removing both directions of
// its travel times, or leaving everything when a course refuses; the main site refused; names cut to 30
// characters; the pause parameters of pauses 1 to 3 only; the travel times of three sites (six attempts,
// nothing new the second time; four for one site, a pair per transaction, stopping at the first refusal).
#include "services/shared/services_sites.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>

#include "core/exceptions_serialisables.h"
#include "engine/domain/support/base_zyv_courante.h"
#include "model/params/parametres_configuration.h"
#include "model/shared/table_drv_salle.h"
#include "model/shared/table_drv_site.h"
#include "model/shared/table_drv_trajet_site.h"
#include "model/timetable/service_zyv_cours.h"
#include "model/timetable/table_zyv_cours.h"
#include "net/services/proxies_services_locaux.h"
#include "services/timetable/support/espions_services.h"
#include "services/timetable/support/previsionnel_services_essai.h"

namespace nv::test {
namespace NV_FICHIER {

// Gives the courses their new site for real, or refuses them all.
class TCoursSitesEspion : public TEspion<IServiceCours> {
 public:
  using TEspion::TEspion;
  // An empty result means that every course took the site. The refusal is returned before the
  // loop, so a refusing double has written nothing itself, and whatever must be undone was written
  // by the deletion.
  TypeRefusMultiple ModifierSite(const TCardinalDynArray& AListeCours, uint32_t ANumero,
                                 TypeDomaine ADomaine) override {
    // The call is journalled before the outcome is chosen, so a refused one appears in the journal
    // too.
    Noter("ModifierSite " + Liste(AListeCours) + " " + N(ANumero));
    // The refusal counts the whole list: for the single course of the deletion test it carries 1.
    if (Refuser) return {{TypeCodeRefus::CODE_REFUS_COURS_VERROUILLE, static_cast<int32_t>(AListeCours.size())}};
    (void)ADomaine;
    for (uint32_t c : AListeCours) {
      // The article is read whole, changed in one field and written back, which leaves the rest of
      // the course as it was. The number 0 takes the site away.
      TypeCours cours = J.Base->FCours->Get(c);
      cours.NumeroSite = ANumero;
      J.Base->FCours->ModifierCS(c, cours);
    }
    return {};
  }
  // Accepting is the default; a test switches this on for one deletion and off again before the
  // next.
  bool Refuser = false;
};

class Sites : public ::testing::Test {
 protected:
  void SetUp() override {
    // The main site is written straight into the table with its origin, while the other sites of
    // the tests are created through the service by Site.
    Principal = B.Article(*B->FSite, [](TypeSite& s) {
      s.Nom = "PRINCIPAL";
      s.OrigineCreation = TypeOrigineCreationSite::OCS_Pre_Principal;
    });
    B->FSite->SetNumeroSitePrincipal(Principal);
    Liste.reset(Creer<TProxiesServicesLocauxZYV>(static_cast<TBaseXi*>(B.operator->()), nullptr));
    J.Base = B.B;
    Cours.Enregistrer(Liste.get());
  }
  IPtr<IServiceSite> Service_() { return ServiceDeListe<IServiceSite>(Liste.get()); }
  IPtr<IServiceTrajetSite> Trajets() { return ServiceDeListe<IServiceTrajetSite>(Liste.get()); }
  // Going through the service means that the name is subject to its rules, such as the cut tested
  // below. SetUp must have built the list.
  uint32_t Site(const std::string& ANom) {
    uint32_t n = 0;
    Service_()->Creer(ANom, 0xFF, n);
    return n;
  }
  uint32_t Salle(uint32_t ASite) {
    return B.Article(*B->FSalle, [&](TypeSalle& s) {
      s.Nom = "SALLE" + std::to_string(++Salles);
      s.NombreDOccurences = 1;
      s.NumeroSite = ASite;
    });
  }

  TBaseZyvCourante B;
  TJournalEspions J;
  TCoursSitesEspion Cours{J, "Cours"};
  UniqueObjet<TProxiesServicesLocauxZYV> Liste;
  uint32_t Principal = 0, Salles = 0;
};

// Three sites exist, and annexe is paired with the two others in both directions, which gives 2 x
// 2 = 4 travel times. No travel time is created between the main site and autre.
TEST_F(Sites, ADeletionClearsTheCoursesMovesTheRoomsAndRemovesBothDirections) {
  const uint32_t annexe = Site("ANNEXE"), autre = Site("AUTRE");
  const uint32_t a = Salle(annexe), b = Salle(annexe), c = Salle(autre);
  const uint32_t cours = B.Article(*B->FCours, [&](TypeCours& k) { k.NumeroSite = annexe; });
  Trajets()->CreerTrajetsDuSite(annexe);
  ASSERT_EQ(B->FTrajetSite->NombreArticles(), 4u);
  // Each call reads the base again and returns the values in a tuple of copies, so the first
  // result stays a fixed picture to compare with the state after the refused deletion.
  const auto avant = [&] {
    return std::tuple{B->FSite->Existe(annexe), B->FCours->Get(cours).NumeroSite, B->FSalle->Get(a).NumeroSite,
                      B->FSalle->Get(b).NumeroSite, B->FTrajetSite->NombreArticles()};
  };
  const auto etat = avant();
  Cours.Refuser = true;
  // A try block is used instead of EXPECT_THROW because the message is checked too. ADD_FAILURE is
  // reached only if the deletion comes back without an exception.
  try {
    Service_()->Supprimer(annexe);
    ADD_FAILURE() << "a course refused";
  } catch (const EResultat& e) {
    EXPECT_EQ(std::string(e.what()), "Erreur(s) lors de la suppression d'un article");
  }
  EXPECT_EQ(avant(), etat) << "nothing of the deletion remains";
  Cours.Refuser = false;
  // The same deletion now goes through, which shows that the refused attempt left nothing behind
  // to block it.
  Service_()->Supprimer(annexe);
  EXPECT_FALSE(B->FSite->Existe(annexe));
  EXPECT_EQ(B->FCours->Get(cours).NumeroSite, 0u);
  EXPECT_EQ(B->FSalle->Get(a).NumeroSite, Principal);
  EXPECT_EQ(B->FSalle->Get(b).NumeroSite, Principal);
  // The room c is on another site and must not follow a and b to the main one.
  EXPECT_EQ(B->FSalle->Get(c).NumeroSite, autre);
  EXPECT_EQ(B->FTrajetSite->NombreArticles(), 0u) << "both directions of both pairs";
}

TEST_F(Sites, TheMainSiteIsRefusedAndReportedByAnArrayDeletion) {
  const uint32_t annexe = Site("ANNEXE");
  EXPECT_THROW(Service_()->Supprimer(Principal), EResultat);
  // The main site comes first in the array, so the disappearance of annexe proves that the
  // deletion went on after a failure.
  IPtr<IResultat> resultat = Service_()->SupprimerTableau(TCardinalDynArray{Principal, annexe},
                                                          TypeOptionOperationTableau::OOT_ContinuerSiErreur);
  auto* tableau = ConversionDynamique<TResultatOperationTableau>(resultat.get());
  ASSERT_NE(tableau, nullptr);
  EXPECT_EQ(tableau->FEchecs, TCardinalDynArray{Principal});
  EXPECT_FALSE(B->FSite->Existe(annexe));
}

TEST_F(Sites, NamesAreCutAndOnlyPausesOneToThreeChange) {
  const uint32_t s = Site(std::string(40, 'N'));
  EXPECT_EQ(static_cast<std::string>(B->FSite->Get(s).Nom), std::string(30, 'N'));
  Service_()->ModifierNom(s, "COURT");
  EXPECT_EQ(static_cast<std::string>(B->FSite->Get(s).Nom), "COURT");
  TParametresSite* parametres = B->FParametresSite;
  // The values are copied before any change, so they can be compared as a whole after each group
  // of calls.
  const TypeValeursSite avant = parametres->Valeurs();
  // Pauses 4 and 0 lie just outside the range on either side. The calls raise nothing and leave
  // the values as they were.
  Service_()->ModifierActivationPause(4, true);
  Service_()->ModifierPositionPause(0, 7);
  EXPECT_EQ(parametres->Valeurs(), avant);
  Service_()->ModifierActivationPause(2, true);
  Service_()->ModifierPositionPause(3, 7);
  Service_()->ModifierGenreActivation(TypeGenreActivation::SurPauses);
  Service_()->ModifierMaxChangementsEleves(2);
  // The inequality shows only that something changed among the four calls; the kind of activation
  // is the one value then checked by itself.
  EXPECT_NE(parametres->Valeurs(), avant);
  EXPECT_EQ(parametres->Valeurs().GenreActivation, TypeGenreActivation::SurPauses);
}

// Each of the 3 sites has a travel time to the 2 others, so 3 x 2 = 6. In the second run the
// existing pairs are no error, unlike in CreerTrajetsDuSite, which throws on one in the next test.
TEST_F(Sites, ThreeSitesGiveSixTravelTimesAndASecondRunNothingNew) {
  Site("B");
  Site("C");
  Trajets()->CreerTrajetsDesSitesExistants();
  EXPECT_EQ(B->FTrajetSite->NombreArticles(), 6u);
  for (uint32_t t : B->FTrajetSite->NumerosArticles()) EXPECT_EQ(B->FTrajetSite->Get(t).DureeTrajet.FValeur, 0.0);
  Trajets()->CreerTrajetsDesSitesExistants();
  EXPECT_EQ(B->FTrajetSite->NombreArticles(), 6u);
}

TEST_F(Sites, TheTravelTimesOfASiteStopAtTheFirstRefusalKeepingTheFormerPairs) {
  const uint32_t b = Site("B"), c = Site("C");
  uint32_t n = 0;
  // Only one of the two directions is created, which is enough to make the pair fail later.
  Trajets()->Creer(Principal, c, 0.5, n);
  EXPECT_ANY_THROW(Trajets()->CreerTrajetsDuSite(c)) << "the pair principal-c exists in one direction";
  // The one article left is the one created by hand. Nothing remains for the pair of b and c
  // either.
  EXPECT_EQ(B->FTrajetSite->NombreArticles(), 1u) << "the first pair's transaction rolled back";
  // The site b has no travel time yet, so its pairs with the main site and with c give 2 x 2 = 4,
  // and with the one already there 1 + 4 = 5.
  Trajets()->CreerTrajetsDuSite(b);
  EXPECT_EQ(B->FTrajetSite->NombreArticles(), 5u);
}

}  // namespace NV_FICHIER
}  // namespace nv::test
