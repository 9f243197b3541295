// The rooms and the national rooms on a product base with the product's local proxy lists (every service
// real): a nested group's deletion re-hanging its members on the parent after its present members, a top
// group's freeing them, the room leaving its courses and availabilities, the empty room refused and
// reported by the deletion of every room; capacities refused both ways, 0 always accepted; a new number
// of occurrences refused by its verdict, computing the group's priorities up from one and deleting them
// down to one; a site given to every member of a group; a national room's deletion unlinking its rooms in
// one transaction.
#include "services/shared/services_salles.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/exceptions_serialisables.h"
#include "engine/domain/support/base_zyv_courante.h"
#include "model/shared/table_drv_professeur.h"
#include "model/shared/table_drv_relation_salles.h"
#include "model/shared/table_drv_salle.h"
#include "model/shared/table_drv_salle_gep.h"
#include "model/shared/table_drv_site.h"
#include "model/timetable/service_zyv_cours.h"
#include "model/timetable/table_zyv_cours.h"
#include "model/timetable/table_zyv_preferences_placement.h"
#include "model/timetable/table_zyv_relation_cours_ressource.h"
#include "net/services/proxies_services_locaux.h"
#include "services/timetable/support/espions_services.h"
#include "services/timetable/support/previsionnel_services_essai.h"

namespace nv::test {
namespace NV_FICHIER {

using G = TypeGenreRessource;
using O = TypeOptionOperationTableau;

// Takes the resource off its courses for real: its relations deleted.
class TCoursSallesEspion : public TEspion<IServiceCours> {
 public:
  using TEspion::TEspion;
  // The call is journalled first and the relations go afterwards, straight in the tables of
  // J.Base, so SetUp must have set J.Base before a room is deleted. The full domain is passed so
  // that the search is not narrowed to some of the weeks or places.
  void SupprimerToutesRelationsDeRessourceAvecException(TypeGenreRessource AGenre, uint32_t ANumero) override {
    Noter("SupprimerToutesRelationsDeRessourceAvecException " + N(ANumero));
    TXiRelationCoursRessource* relations = J.Base->FRelationCoursRessource;
    for (uint32_t r : relations->NumerosArticlesDeRessource(AGenre, ANumero, TypeDomaine::DomainePlein()))
      relations->DetruireCS(r);
  }
};

// The tests write rooms and links straight into the tables and then act through the services of
// Liste, so a situation can be laid out without the service's own checks.
class Salles : public ::testing::Test {
 protected:
  void SetUp() override {
    Site = B.Article(*B->FSite, [](TypeSite& s) { s.Nom = "PRINCIPAL"; });
    // The site must exist before its number can be declared the main one, and it must come before
    // the first call to Salle, which copies Site into each room.
    B->FSite->SetNumeroSitePrincipal(Site);
    Annexe = B.Article(*B->FSite, [](TypeSite& s) { s.Nom = "ANNEXE"; });
    // The empty room is created like an ordinary one and becomes special only when its number is
    // handed to the table. It stays an article of the table, which is why the deletion of every
    // room meets it.
    Vide = Salle(1);
    B->FSalle->SetNumeroArticleVide(Vide);
    Liste.reset(Creer<TProxiesServicesLocauxZYV>(static_cast<TBaseXi*>(B.operator->()), nullptr));
    J.Base = B.B;
    // The double is registered last because it needs the list already built.
    Cours.Enregistrer(Liste.get());
  }
  IPtr<IServiceSalle> Service_() { return ServiceDeListe<IServiceSalle>(Liste.get()); }
  // Each call takes the next number for the name, so names never repeat. SetUp's empty room is
  // SALLE1 and the first room of a test is SALLE2. A capacity left out is 0, meaning no limit in
  // the comparisons between groups and rooms.
  uint32_t Salle(uint32_t AOccurrences, uint32_t ACapacite = 0) {
    return B.Article(*B->FSalle, [&](TypeSalle& s) {
      s.Nom = "SALLE" + std::to_string(++Nombre);
      s.NombreDOccurences = AOccurrences;
      s.Capacite = ACapacite;
      s.NumeroSite = Site;
    });
  }
  // The priority is stored as given, with no check that it is free in the group: the nested group
  // test gives priority 2 to two members of one parent.
  uint32_t Membre(uint32_t AGroupe, uint32_t ASalle, uint32_t APriorite) {
    return B.Article(*B->FRelationSalles, [&](TypeRelationSalles& r) {
      r.NumeroGroupe = AGroupe;
      r.NumeroSalle = ASalle;
      r.PrioriteSalle = APriorite;
    });
  }
  // The members of a group as (room, priority), by priority.
  std::vector<std::pair<uint32_t, uint32_t>> MembresDe(uint32_t AGroupe) {
    std::vector<std::pair<uint32_t, uint32_t>> membres;
    for (uint32_t n : B->FRelationSalles->NumerosArticles()) {
      const TypeRelationSalles r = B->FRelationSalles->Get(n);
      if (r.NumeroGroupe == AGroupe) membres.emplace_back(r.NumeroSalle, r.PrioriteSalle);
    }
    // Only the priority is compared and std::sort does not keep the order of equals, so a test may
    // compare the whole list only when the priorities left in the group are distinct.
    std::sort(membres.begin(), membres.end(), [](auto& a, auto& b) { return a.second < b.second; });
    return membres;
  }

  TBaseZyvCourante B;
  TJournalEspions J;
  TCoursSallesEspion Cours{J, "Cours"};
  // Members are destroyed in reverse order of declaration, so the list goes before the double, the
  // journal and the base it was given. Moving it above them would leave it alive after what it
  // works on.
  UniqueObjet<TProxiesServicesLocauxZYV> Liste;
  uint32_t Site = 0, Annexe = 0, Vide = 0;
  uint32_t Nombre = 0;
};

// The members c and d held priorities 1 and 2 in the deleted group. The parent's remaining members
// end at 2, so they become 2 + 1 = 3 and 2 + 2 = 4, keeping their relative order.
TEST_F(Salles, ANestedGroupsMembersAreHungOnTheParentAfterItsMembers) {
  const uint32_t parent = Salle(6), a = Salle(1), b = Salle(1), groupe = Salle(2), c = Salle(1), d = Salle(1);
  Membre(parent, a, 1);
  Membre(parent, b, 2);
  // The nested group shares priority 2 with b, so the highest priority of the parent is 2 whether
  // or not this link is counted.
  Membre(parent, groupe, 2);
  Membre(groupe, c, 1);
  Membre(groupe, d, 2);
  const uint32_t cours = B.Article(*B->FCours, [](TypeCours& k) { k.Duree = 1; });
  // The course uses the group itself, not one of its members, so the deletion has a relation to
  // remove through the course double.
  B.Relation(cours, G::Salle, groupe);
  Service_()->Supprimer(groupe);
  EXPECT_FALSE(B->FSalle->Existe(groupe));
  EXPECT_EQ(MembresDe(parent), (std::vector<std::pair<uint32_t, uint32_t>>{{a, 1}, {b, 2}, {c, 3}, {d, 4}}));
  EXPECT_TRUE(
      B->FRelationCoursRessource->NumerosArticlesDeRessource(G::Salle, groupe, TypeDomaine::DomainePlein()).empty())
      << "the room left its course";
}

// The group hangs on no parent, so there is nowhere to move its members: both links disappear and
// the two rooms stay.
TEST_F(Salles, ATopGroupsDeletionFreesItsMembers) {
  const uint32_t groupe = Salle(2), a = Salle(1), b = Salle(1);
  Membre(groupe, a, 1);
  Membre(groupe, b, 2);
  Service_()->Supprimer(groupe);
  EXPECT_FALSE(B->FSalle->Existe(groupe));
  EXPECT_TRUE(B->FSalle->Existe(a));
  EXPECT_TRUE(B->FSalle->Existe(b));
  // The count covers the whole table, which is enough because this test creates no other link.
  EXPECT_EQ(B->FRelationSalles->NombreArticles(), 0u);
}

TEST_F(Salles, TheEmptyRoomIsRefusedAndReportedByTheDeletionOfEveryRoom) {
  const uint32_t a = Salle(1), b = Salle(1);
  // Asked for alone, the refusal comes out as an exception. In the deletion of every room below,
  // the same refusal becomes an entry in the list of failures.
  EXPECT_THROW(Service_()->Supprimer(Vide), EResultat);
  IPtr<IResultat> resultat = Service_()->SupprimerToutes(O::OOT_ContinuerSiErreur);
  ASSERT_TRUE(resultat);
  auto* tableau = ConversionDynamique<TResultatOperationTableau>(resultat.get());
  ASSERT_NE(tableau, nullptr);
  // The whole list is compared, so it also proves that neither a nor b was reported as a failure.
  EXPECT_EQ(tableau->FEchecs, (TCardinalDynArray{Vide}));
  EXPECT_TRUE(B->FSalle->Existe(Vide));
  EXPECT_FALSE(B->FSalle->Existe(a));
  EXPECT_FALSE(B->FSalle->Existe(b));
}

// Between a group and its room, both capacities set, the group's may not exceed the room's. With a
// at 20 and b at 0, 25 is refused for the group and 18 accepted, b's 0 setting no limit.
TEST_F(Salles, ACapacityIsRefusedAboveARoomOfTheGroupOrBelowAnEnclosingGroup) {
  const uint32_t groupe = Salle(2, 0), a = Salle(1, 20), b = Salle(1, 0);
  Membre(groupe, a, 1);
  Membre(groupe, b, 2);
  EXPECT_THROW(Service_()->ModifierCapacite(groupe, 25), EResultat) << "above the room of 20";
  Service_()->ModifierCapacite(groupe, 18);
  EXPECT_EQ(B->FSalle->Get(groupe).Capacite, 18u);
  EXPECT_THROW(Service_()->ModifierCapacite(b, 15), EResultat) << "below the group's 18";
  // 30 is not below the group's 18, so it passes where 15 was refused.
  Service_()->ModifierCapacite(b, 30);
  // The group still holds 18 here, yet 0 is accepted for its member: it counts as no capacity, not
  // as a capacity smaller than 18.
  Service_()->ModifierCapacite(a, 0);
  Service_()->ModifierCapacite(groupe, 0);
  EXPECT_EQ(B->FSalle->Get(b).Capacite, 30u);
  EXPECT_EQ(B->FSalle->Get(a).Capacite, 0u);
  // The empty room is in no group, so this refusal comes from the room itself and not from a
  // comparison of capacities.
  EXPECT_THROW(Service_()->ModifierCapacite(Vide, 10), EResultat);
}

TEST_F(Salles, ARefusedNumberOfOccurrencesChangesNothing) {
  const uint32_t groupe = Salle(3), salle = Salle(1);
  Membre(groupe, salle, 1);
  // The room is a member of a group. The same change from 1 to 2 is accepted in the next test,
  // where the room belongs to none.
  EXPECT_THROW(Service_()->ModifierNombreDOccurences(salle, 2), EResultat);
  EXPECT_THROW(Service_()->ModifierNombreDOccurences(groupe, 0), EResultat);
  EXPECT_THROW(Service_()->ModifierNombreDOccurences(groupe, 101), EResultat);
  EXPECT_EQ(B->FSalle->Get(salle).NombreDOccurences, 1u);
  EXPECT_EQ(B->FSalle->Get(groupe).NombreDOccurences, 3u);
  // 100 passes where 101 was refused, so the upper bound is included; at the other end 0 is
  // already refused.
  Service_()->ModifierNombreDOccurences(groupe, 100);
  EXPECT_EQ(B->FSalle->Get(groupe).NombreDOccurences, 100u);
}

TEST_F(Salles, UpFromOneTheGroupsPrioritiesAreComputedAndDownToOneDeleted) {
  const uint32_t salle = Salle(1);
  const uint32_t prof = B.Article(*B->FProfesseur, [](TypeProfesseur& p) { p.Nom = "P"; });
  const uint32_t cours = B.Article(*B->FCours, [](TypeCours& k) {
    k.Duree = 1;
    k.DomaineCours = TypeDomaine::DomainePlein();
    k.DomainePotentiel = TypeDomaine::DomainePlein();
  });
  B.Relation(cours, G::Salle, salle);
  // The teacher shares the room's course, which makes him the one resource expected to receive a
  // priority when the room becomes a group.
  B.Relation(cours, G::Professeur, prof);
  Service_()->ModifierNombreDOccurences(salle, 2);
  const TCardinalDynArray priorites = B->FPrioriteRessourceGroupeDeSalles->NumerosArticlesDeGroupeDeSallesNumero(salle);
  // An assertion that stops the test is needed here, since priorites[0] is read next and would be
  // out of range on an empty list.
  ASSERT_EQ(priorites.size(), 1u);
  EXPECT_EQ(B->FPrioriteRessourceGroupeDeSalles->Get(priorites[0]).NumeroRessource, prof);
  Service_()->ModifierNombreDOccurences(salle, 1);
  EXPECT_EQ(B->FPrioriteRessourceGroupeDeSalles->NombreArticles(), 0u);
}

// Room a is two levels down, under sous, which is itself under groupe, so reaching it takes a
// descent through the nested group and not just the direct members.
TEST_F(Salles, ASiteGoesToEveryMemberOfAGroupAndASingleRoomMovesAlone) {
  const uint32_t groupe = Salle(3), sous = Salle(2), a = Salle(1), b = Salle(1), seule = Salle(1);
  Membre(groupe, sous, 1);
  Membre(sous, a, 1);
  Membre(groupe, b, 2);
  Service_()->ModifierSite(groupe, Annexe);
  for (uint32_t s : {groupe, sous, a, b}) EXPECT_EQ(B->FSalle->Get(s).NumeroSite, Annexe);
  Service_()->ModifierSite(seule, Annexe);
  EXPECT_EQ(B->FSalle->Get(seule).NumeroSite, Annexe);
  EXPECT_THROW(Service_()->ModifierSite(seule, 9999), EExceptionArticleInexistant);
}

TEST_F(Salles, ANationalRoomsDeletionUnlinksItsRoomsInOneTransaction) {
  IPtr<IServiceSalleGEP> service = ServiceDeListe<IServiceSalleGEP>(Liste.get());
  uint32_t gep = 0;
  service->Creer("SALLE-NATIONALE-LONGUE", gep);
  // The name given has 22 characters and the first 15 are kept.
  EXPECT_EQ(static_cast<std::string>(B->FSalleGEP->Get(gep).Nom), "SALLE-NATIONALE");
  const uint32_t a = Salle(1), b = Salle(1);
  Service_()->ModifierGEPSalle(a, gep);
  Service_()->ModifierGEPSalle(b, gep);
  {
    TCompteurEcritures compteur{2};
    TRefusEcriture refus(compteur);
    // The hook is added once both rooms are linked, so those two writes do not pass through it and
    // only the deletion meets the refusal.
    B->FSalle->AjouterHook(&refus);
    EXPECT_ANY_THROW(service->Supprimer(gep));
    // The table must let go of the hook before refus leaves the block. EXPECT_ANY_THROW lets the
    // test go on to this line whatever the outcome, where an ASSERT could return and skip it.
    B->FSalle->EnleverHook(&refus);
  }
  // After the failed deletion the link and the national room are both as before, so the same
  // deletion can be asked again without the hook and go through.
  EXPECT_EQ(B->FSalle->Get(a).NumeroSalleGEP, gep) << "the first room is linked again";
  EXPECT_TRUE(B->FSalleGEP->Existe(gep));
  service->Supprimer(gep);
  EXPECT_FALSE(B->FSalleGEP->Existe(gep));
  EXPECT_EQ(B->FSalle->Get(a).NumeroSalleGEP, 0u);
  EXPECT_EQ(B->FSalle->Get(b).NumeroSalleGEP, 0u);
}

}  // namespace NV_FICHIER
}  // namespace nv::test
