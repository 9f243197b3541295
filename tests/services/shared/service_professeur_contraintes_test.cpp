// The teacher service's constraints and half-board days over a product base with the shared part of its
// local proxy lists, on a grid of 5 days of 8 places: the bounds of the setters as one table of cases
// (what each stores from a given record), the refusals by kind of teacher (reserved empty, not
// designated, without constraints record, dead), the half-board days set, added and removed, the reset of
// a list holding a duplicate and a teacher without record, an array going on past a refused teacher, and
// a fresh record given to a teacher that already had one.
#include "services/shared/service_professeur.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/conversion_dynamique.h"
#include "model/shared/support/cles_references.h"
#include "model/shared/table_drv_contraintes.h"
#include "model/shared/table_drv_professeur.h"
#include "model/timetable/support/cles_references_zyv.h"
#include "services/shared/support/services_partages_essai.h"

namespace nv::test {
namespace NV_FICHIER {

using O = TypeOptionOperationTableau;
using C = TypeContraintesProfesseur;
using Appel = std::function<void(IServiceProfesseur&, uint32_t)>;

// The flags open the first five days and close the last two. Two caps expected further down come
// from this grid: shortened days stop at 5, the number of open days, and shortened hours stop at
// 7, one less than the 8 places.
const TGrilleEssai GrilleHuitPlaces{
    "Monday to Friday, 8 places", Lundi, {true, true, true, true, true, false, false}, 8};

// Every field but the ident, to compare two records whole.
std::vector<uint32_t> Champs(const C& c) {
  // A field left out here would go unnoticed in each whole-record comparison, so a new field must
  // be added to this list too. The day set is compared through its first byte, which is enough for
  // day numbers 0 to 6.
  return {c.TravailEnDemiJournee,
          c.MaxHeuresParJour,
          c.MaxHeuresMatin,
          c.MaxHeuresApresMidi,
          c.MaxMatinsTravailles,
          c.MaxApresMidisTravailles,
          c.JoursLibresGarantis,
          c.DemiJoursLibresGarantis,
          c.JoursEcourtesAuPlusTotGarantis,
          c.NombreHeuresEcourteesAuPlusTot,
          c.JoursEcourtesAuPlusTardGarantis,
          c.NombreHeuresEcourteesAuPlusTard,
          c.JoursConcernesDemiPension.Octets[0]};
}

TypeJoursSemaine Jours(std::initializer_list<TypeJourSemaine> AJours) { return TypeJoursSemaine(AJours); }

// What a refusal was: none, the result of a default record, "Modification impossible", a dead teacher.
enum class Issue { Accepte, ParDefaut, ModificationImpossible, Inexistant, Autre };

// Feeds the failure message of the refusals test, so that a wrong outcome is shown in words. Autre
// leaves the switch and shares the final return with any value outside the enumeration.
const char* Nom(Issue AIssue) {
  switch (AIssue) {
    case Issue::Accepte: return "accepté";
    case Issue::ParDefaut: return "article par défaut";
    case Issue::ModificationImpossible: return "modification impossible";
    case Issue::Inexistant: return "inexistant";
    case Issue::Autre: break;
  }
  return "autre";
}

// GoogleTest builds a new object of this class for each test, so the base, its grid and its
// records start afresh and no test depends on what another one stored.
class ServiceProfesseurContraintes : public ::testing::Test {
 protected:
  // S and F are already built when this body runs, and the grid is in place before a test creates
  // its first teacher.
  ServiceProfesseurContraintes() { S.B.DefinirGrille(GrilleHuitPlaces); }

  TBaseXiZYV* B() { return S.B.operator->(); }
  IPtr<IServiceProfesseur> P() { return S.Service<IServiceProfesseur>(); }

  // A teacher with a constraints record of its own, set by AFixer from the table's defaults.
  uint32_t Professeur(const std::function<void(C&)>& AFixer = [](C&) {}) {
    // The teacher comes first, then its constraints record, and the link last, because the
    // record's number is known only once CreerCS has returned it. AFixer runs before the record is
    // created, so the values it sets reach the table without passing through the service's bounds.
    const uint32_t n = F.Creer("TXiProfesseur", true);
    C c{};
    B()->FContraintesProfesseur->InitialiserArticle(c);
    AFixer(c);
    const uint32_t contraintes = B()->FContraintesProfesseur->CreerCS(c);
    TypeProfesseur p = B()->FProfesseur->Get(n);
    p.NumeroContraintes = contraintes;
    B()->FProfesseur->ModifierCS(n, p);
    return n;
  }
  // A teacher that designates no constraints record, written below the reference checks (as a damaged
  // base would hold it; a destroyed record's number would be given to the next record created).
  uint32_t ProfesseurSansContraintes() {
    // Starts as an ordinary teacher and then loses its link. The record made for it stays in the
    // constraints table with no teacher here pointing at it, so tests compare that table before
    // and after a call rather than with a fixed count.
    const uint32_t n = Professeur();
    TypeProfesseur p = B()->FProfesseur->Get(n);
    p.NumeroContraintes = 0;
    EXPECT_TRUE(B()->FProfesseur->ModifierArticle(n, p));
    return n;
  }
  uint32_t NumeroContraintes(uint32_t AProfesseur) { return B()->FProfesseur->Get(AProfesseur).NumeroContraintes; }
  // Reads through the teacher at each call, so it follows the link if the service has changed it.
  // A teacher made by ProfesseurSansContraintes has number 0, so this must not be used on it until
  // a record has been assigned.
  C Contraintes(uint32_t AProfesseur) { return B()->FContraintesProfesseur->Get(NumeroContraintes(AProfesseur)); }
  // Uses the same InitialiserArticle as Professeur does, so expected defaults follow the table if
  // they change, with no values copied here.
  C Defauts() {
    C c{};
    B()->FContraintesProfesseur->InitialiserArticle(c);
    return c;
  }

  // Turns the outcome of one call into a value, so that a table row can state the refusal it
  // expects. A refusal carried by EResultat is told apart by the class of the result inside it,
  // while a dead teacher is recognised by the type of the exception itself.
  Issue Essayer(const Appel& AAppel, uint32_t AProfesseur) {
    try {
      AAppel(*P(), AProfesseur);
      return Issue::Accepte;
    } catch (const EResultat& e) {
      if (ConversionDynamique<TResultatBaseArticleParDefaut>(e.GetResultat().get())) return Issue::ParDefaut;
      if (ConversionDynamique<TResultatBaseModificationImpossible>(e.GetResultat().get()))
        return Issue::ModificationImpossible;
      return Issue::Autre;
    } catch (const EExceptionArticleInexistant&) {
      return Issue::Inexistant;
    } catch (...) {
      // An unforeseen exception becomes Autre, so it fails its own row and the remaining rows of
      // the table still run.
      return Issue::Autre;
    }
  }

  // S must stay declared before F: members are built in declaration order and F takes its base
  // from S.B. They are destroyed in reverse, so F goes while that base still exists.
  TServicesPartagesEssai S;
  TFabriqueArticles F{*static_cast<TBaseXi*>(S.B.operator->()), JeuZYV()};
};

// Two kinds of bound meet here. The day maximum and the half-day maximums limit each other,
// whichever is set, while the shortened days and hours are limited by the grid.
TEST_F(ServiceProfesseurContraintes, EachSetterStoresItsValueWithinItsBounds) {
  struct Cas {
    const char* Nom;
    std::function<void(C&)> Avant;
    Appel Faire;
    std::function<void(C&)> Apres;  // applied to the record before the call: the record expected
  };
  // Setting the day to 4 pulls a morning of 5 down to 4 but leaves an afternoon of 0, since 0
  // means no maximum; setting the day to 0 lowers neither half. In the other direction, a morning
  // of 6 under a day of 5 is stored as 5. On the grid, 9 days become 5 and 8 hours become 7. The
  // value 4000000000 exceeds a signed 32-bit integer: read as signed it would be negative and slip
  // under the cap of 7. Worked mornings have no cap, so 12 is kept.
  const Cas cas[] = {
      {"day 4 over morning 5, afternoon 0 (no maximum)", [](C& c) { c.MaxHeuresMatin = 5, c.MaxHeuresApresMidi = 0; },
       [](IServiceProfesseur& s, uint32_t n) { s.ModifierMaxHeuresParJour(n, 4); },
       [](C& c) { c.MaxHeuresParJour = 4, c.MaxHeuresMatin = 4; }},
      {"day 4 under afternoon 6, above morning 3", [](C& c) { c.MaxHeuresMatin = 3, c.MaxHeuresApresMidi = 6; },
       [](IServiceProfesseur& s, uint32_t n) { s.ModifierMaxHeuresParJour(n, 4); },
       [](C& c) { c.MaxHeuresParJour = 4, c.MaxHeuresApresMidi = 4; }},
      {"day 0 lowers nothing", [](C& c) { c.MaxHeuresParJour = 6, c.MaxHeuresMatin = 5, c.MaxHeuresApresMidi = 3; },
       [](IServiceProfesseur& s, uint32_t n) { s.ModifierMaxHeuresParJour(n, 0); },
       [](C& c) { c.MaxHeuresParJour = 0; }},
      {"morning 6 over day 5", [](C& c) { c.MaxHeuresParJour = 5; },
       [](IServiceProfesseur& s, uint32_t n) { s.ModifierMaxHeuresMatin(n, 6); }, [](C& c) { c.MaxHeuresMatin = 5; }},
      {"morning 6, no day maximum", [](C& c) { c.MaxHeuresParJour = 0; },
       [](IServiceProfesseur& s, uint32_t n) { s.ModifierMaxHeuresMatin(n, 6); }, [](C& c) { c.MaxHeuresMatin = 6; }},
      {"morning 5 equal to day 5", [](C& c) { c.MaxHeuresParJour = 5; },
       [](IServiceProfesseur& s, uint32_t n) { s.ModifierMaxHeuresMatin(n, 5); }, [](C& c) { c.MaxHeuresMatin = 5; }},
      {"afternoon 6 over day 5", [](C& c) { c.MaxHeuresParJour = 5; },
       [](IServiceProfesseur& s, uint32_t n) { s.ModifierMaxHeuresApresMidi(n, 6); },
       [](C& c) { c.MaxHeuresApresMidi = 5; }},
      {"afternoon 4 under day 5", [](C& c) { c.MaxHeuresParJour = 5; },
       [](IServiceProfesseur& s, uint32_t n) { s.ModifierMaxHeuresApresMidi(n, 4); },
       [](C& c) { c.MaxHeuresApresMidi = 4; }},
      {"9 shortened mornings on 5 days", [](C&) {},
       [](IServiceProfesseur& s, uint32_t n) { s.ModifierJoursEcourtesMatin(n, 9); },
       [](C& c) { c.JoursEcourtesAuPlusTotGarantis = 5; }},
      {"5 shortened mornings on 5 days", [](C&) {},
       [](IServiceProfesseur& s, uint32_t n) { s.ModifierJoursEcourtesMatin(n, 5); },
       [](C& c) { c.JoursEcourtesAuPlusTotGarantis = 5; }},
      {"9 shortened afternoons on 5 days", [](C&) {},
       [](IServiceProfesseur& s, uint32_t n) { s.ModifierJoursEcourtesApresMidi(n, 9); },
       [](C& c) { c.JoursEcourtesAuPlusTardGarantis = 5; }},
      {"2 shortened afternoons", [](C&) {},
       [](IServiceProfesseur& s, uint32_t n) { s.ModifierJoursEcourtesApresMidi(n, 2); },
       [](C& c) { c.JoursEcourtesAuPlusTardGarantis = 2; }},
      {"8 shortened morning hours on 8 places", [](C&) {},
       [](IServiceProfesseur& s, uint32_t n) { s.ModifierHeuresEcourteesMatin(n, 8); },
       [](C& c) { c.NombreHeuresEcourteesAuPlusTot = 7; }},
      {"7 shortened morning hours on 8 places", [](C&) {},
       [](IServiceProfesseur& s, uint32_t n) { s.ModifierHeuresEcourteesMatin(n, 7); },
       [](C& c) { c.NombreHeuresEcourteesAuPlusTot = 7; }},
      {"4000000000 shortened afternoon hours", [](C&) {},
       [](IServiceProfesseur& s, uint32_t n) { s.ModifierHeuresEcourteesApresMidi(n, 4000000000u); },
       [](C& c) { c.NombreHeuresEcourteesAuPlusTard = 7; }},
      {"half-day work", [](C& c) { c.TravailEnDemiJournee = false; },
       [](IServiceProfesseur& s, uint32_t n) { s.ModifierTravailEnDemiJournee(n, true); },
       [](C& c) { c.TravailEnDemiJournee = true; }},
      {"worked mornings, unbounded", [](C&) {},
       [](IServiceProfesseur& s, uint32_t n) { s.ModifierMaxMatinsTravailles(n, 12); },
       [](C& c) { c.MaxMatinsTravailles = 12; }},
      {"worked afternoons", [](C&) {},
       [](IServiceProfesseur& s, uint32_t n) { s.ModifierMaxApresMidisTravailles(n, 3); },
       [](C& c) { c.MaxApresMidisTravailles = 3; }},
      {"free days", [](C&) {}, [](IServiceProfesseur& s, uint32_t n) { s.ModifierJoursLibresGarantis(n, 1); },
       [](C& c) { c.JoursLibresGarantis = 1; }},
      {"free half-days", [](C&) {}, [](IServiceProfesseur& s, uint32_t n) { s.ModifierDemiJoursLibresGarantis(n, 2); },
       [](C& c) { c.DemiJoursLibresGarantis = 2; }},
  };
  for (const Cas& c : cas) {
    // Each row has its own teacher, so a value stored by one row cannot help or hinder the next.
    const uint32_t n = Professeur(c.Avant);
    const uint32_t avantNumero = NumeroContraintes(n);
    // The expectation is the stored record with just the row's changes applied. Comparing it whole
    // also catches a setter that touches a field it should leave alone.
    C attendu = Contraintes(n);
    c.Apres(attendu);
    EXPECT_EQ(Essayer(c.Faire, n), Issue::Accepte) << c.Nom;
    EXPECT_EQ(Champs(Contraintes(n)), Champs(attendu)) << c.Nom;
    // The setter must change the record in place; creating another one and linking it would show
    // up as a new number.
    EXPECT_EQ(NumeroContraintes(n), avantNumero) << c.Nom;
  }
}

TEST_F(ServiceProfesseurContraintes, RefusalsByKindOfTeacherChangeNoRecord) {
  const uint32_t vide = Professeur();
  const uint32_t nonDesigne = Professeur();
  // These two teachers keep the constraints record that Professeur gave them. Their refusals
  // therefore come from their reserved role and not from a missing record.
  B()->FProfesseur->SetNumeroArticleVide(vide);
  B()->FProfesseur->SetNumeroProfesseurNonDesigne(nonDesigne);
  const uint32_t sansContraintes = ProfesseurSansContraintes();
  const uint32_t mort = Professeur();
  // Destroyed after the last creation of this test, so that no later teacher can take over the
  // number and make it valid again.
  B()->FProfesseur->DetruireCS(mort);

  const Appel setter = [](IServiceProfesseur& s, uint32_t n) { s.ModifierMaxMatinsTravailles(n, 2); };
  const Appel jours = [](IServiceProfesseur& s, uint32_t n) { s.ModifierJoursConcernesDemiPension(n, Jours({1, 3})); };
  const Appel ajout = [](IServiceProfesseur& s, uint32_t n) {
    s.AjouterOuRetirerJoursDansJoursConcernesDemiPension(n, Jours({6}), true);
  };
  struct Cas {
    const char* Nom;
    // A reference, so the three calls declared above must outlive the table.
    const Appel& Faire;
    uint32_t Professeur;
    Issue Attendue;
  };
  // The teacher not designated is where the two families differ: the ordinary setter refuses it
  // with the default record's result, while the half-board methods accept it. The empty teacher is
  // refused by both.
  const Cas cas[] = {
      {"setter, empty teacher", setter, vide, Issue::ParDefaut},
      {"setter, not designated", setter, nonDesigne, Issue::ParDefaut},
      {"setter, without record", setter, sansContraintes, Issue::ModificationImpossible},
      {"setter, dead teacher", setter, mort, Issue::Inexistant},
      {"half-board days, empty teacher", jours, vide, Issue::ParDefaut},
      {"half-board days, not designated", jours, nonDesigne, Issue::Accepte},
      {"half-board days, without record", jours, sansContraintes, Issue::ModificationImpossible},
      {"half-board days, dead teacher", jours, mort, Issue::Inexistant},
      {"half-board add, empty teacher", ajout, vide, Issue::ParDefaut},
      {"half-board add, not designated", ajout, nonDesigne, Issue::Accepte},
      {"half-board add, without record", ajout, sansContraintes, Issue::ModificationImpossible},
  };
  // Row order matters for the teacher not designated: its days are first set to 1 and 3, then 6 is
  // added, and the check after the loop expects both effects.
  for (const Cas& c : cas) {
    // Comparing the list of numbers shows that no call created or destroyed a constraints record,
    // not even an accepted one. The empty teacher's record is also compared by content, as it
    // exists and could have been written to.
    const std::vector<uint32_t> avant = B()->FContraintesProfesseur->NumerosArticles();
    const C videAvant = Contraintes(vide);
    const Issue issue = Essayer(c.Faire, c.Professeur);
    EXPECT_EQ(issue, c.Attendue) << c.Nom << ": " << Nom(issue);
    EXPECT_EQ(B()->FContraintesProfesseur->NumerosArticles(), avant) << c.Nom;
    EXPECT_EQ(Champs(Contraintes(vide)), Champs(videAvant)) << c.Nom;
  }
  // Set {1, 3} and then add {6} gives {1, 3, 6}. Day 6 is closed in this grid and is stored all
  // the same.
  EXPECT_TRUE(Contraintes(nonDesigne).JoursConcernesDemiPension == Jours({1, 3, 6}));
}

TEST_F(ServiceProfesseurContraintes, HalfBoardDaysAreSetAddedAndRemoved) {
  struct Cas {
    const char* Nom;
    TypeJoursSemaine Avant;
    Appel Faire;
    TypeJoursSemaine Apres;
  };
  // Adding is a union and removing is a difference: {0, 1} plus {1, 6} gives {0, 1, 6}, and {0, 1,
  // 2} minus {1, 5} gives {0, 2}. Days already present or already absent are accepted without
  // effect. The plain setter replaces the whole set, even with an empty one.
  const Cas cas[] = {
      {"set", Jours({0, 1}),
       [](IServiceProfesseur& s, uint32_t n) { s.ModifierJoursConcernesDemiPension(n, Jours({4})); }, Jours({4})},
      {"set empty", Jours({0, 1}),
       [](IServiceProfesseur& s, uint32_t n) { s.ModifierJoursConcernesDemiPension(n, Jours({})); }, Jours({})},
      {"add new", Jours({0, 1}),
       [](IServiceProfesseur& s, uint32_t n) {
         s.AjouterOuRetirerJoursDansJoursConcernesDemiPension(n, Jours({1, 6}), true);
       },
       Jours({0, 1, 6})},
      {"add present", Jours({0, 1}),
       [](IServiceProfesseur& s, uint32_t n) {
         s.AjouterOuRetirerJoursDansJoursConcernesDemiPension(n, Jours({0, 1}), true);
       },
       Jours({0, 1})},
      {"remove", Jours({0, 1, 2}),
       [](IServiceProfesseur& s, uint32_t n) {
         s.AjouterOuRetirerJoursDansJoursConcernesDemiPension(n, Jours({1, 5}), false);
       },
       Jours({0, 2})},
      {"remove absent", Jours({0, 1}),
       [](IServiceProfesseur& s, uint32_t n) {
         s.AjouterOuRetirerJoursDansJoursConcernesDemiPension(n, Jours({4, 5}), false);
       },
       Jours({0, 1})},
  };
  for (const Cas& c : cas) {
    const TypeJoursSemaine avant = c.Avant;
    // The lambda captures the local by reference, which is valid because Professeur calls it
    // before returning.
    const uint32_t n = Professeur([&](C& x) { x.JoursConcernesDemiPension = avant; });
    EXPECT_EQ(Essayer(c.Faire, n), Issue::Accepte) << c.Nom;
    EXPECT_TRUE(Contraintes(n).JoursConcernesDemiPension == c.Apres) << c.Nom;
  }
}

TEST_F(ServiceProfesseurContraintes, AnArrayGoesOnPastARefusedTeacherOrStopsThere) {
  // The teacher without a record stands in the middle, so the state of b tells whether the loop
  // went on after the refusal.
  const uint32_t a = Professeur(), sans = ProfesseurSansContraintes(), b = Professeur();
  IPtr<IResultat> r = P()->ModifierMaxHeuresParJourTableau({a, sans, b}, 3, O::OOT_ContinuerSiErreur);
  EXPECT_EQ(NumerosEchecsDeResultat(r), (TCardinalDynArray{sans}));
  EXPECT_EQ(Contraintes(a).MaxHeuresParJour, 3u);
  EXPECT_EQ(Contraintes(b).MaxHeuresParJour, 3u);

  // With this option the refusal of the second teacher is thrown and b is never reached. The 2
  // already stored for a remains.
  EXPECT_THROW(P()->ModifierJoursLibresGarantisTableau({a, sans, b}, 2, O::OOT_AnnulerSiErreur), EResultat);
  EXPECT_EQ(Contraintes(a).JoursLibresGarantis, 2u);  // each element in its own transaction
  EXPECT_EQ(Contraintes(b).JoursLibresGarantis, 0u);

  r = P()->AjouterOuRetirerJoursDansJoursConcernesDemiPensionTableau({a, b}, Jours({2}), true,
                                                                     O::OOT_ContinuerSiErreurRetourSucces);
  ASSERT_TRUE(r);
  EXPECT_TRUE(NumerosEchecsDeResultat(r).empty());
  EXPECT_TRUE(Contraintes(b).JoursConcernesDemiPension.Contient(2));
}

TEST_F(ServiceProfesseurContraintes, ResetTreatsADuplicateOnceAndLeavesOutATeacherWithoutRecord) {
  // Gives a value to all thirteen fields that Champs compares, so a reset step that went missing
  // would leave its field unlike the defaults.
  auto changer = [](C& c) {
    c.TravailEnDemiJournee = true;
    c.MaxHeuresParJour = 3, c.MaxHeuresMatin = 2, c.MaxHeuresApresMidi = 1;
    c.MaxMatinsTravailles = 1, c.MaxApresMidisTravailles = 2;
    c.JoursLibresGarantis = 1, c.DemiJoursLibresGarantis = 2;
    c.JoursEcourtesAuPlusTotGarantis = 3, c.NombreHeuresEcourteesAuPlusTot = 4;
    c.JoursEcourtesAuPlusTardGarantis = 2, c.NombreHeuresEcourteesAuPlusTard = 5;
    c.JoursConcernesDemiPension = Jours({0, 6});
  };
  const uint32_t a = Professeur(changer), b = Professeur(changer), sans = ProfesseurSansContraintes();
  const uint32_t autre = Professeur(changer);  // not listed
  const C defauts = Defauts();
  // Guards the rest of the test: if the changed record equalled the defaults, the comparisons
  // after the reset would pass without any reset.
  ASSERT_NE(Champs(Contraintes(a)), Champs(defauts));

  // Four entries stand for three teachers: b appears at both ends, with the teacher without a
  // record between b and a.
  IPtr<IResultat> r = P()->ReInitialiserContraintesTableau({b, sans, a, b}, O::OOT_ContinuerSiErreur);
  ASSERT_TRUE(r);
  EXPECT_EQ(Champs(Contraintes(a)), Champs(defauts));
  EXPECT_EQ(Champs(Contraintes(b)), Champs(defauts));
  EXPECT_NE(Champs(Contraintes(autre)), Champs(defauts));

  // Thirteen steps, each a child: the teacher without record fails at the first and is not tried again;
  // the duplicate counts once.
  const IResultats fils = r->Fils();
  // Thirteen is also the number of fields in Champs. A field added to the constraints and to the
  // reset would change this count.
  ASSERT_EQ(fils.size(), 13u);
  for (size_t k = 0; k < fils.size(); ++k) {
    IPtr<IResultatOperationTableau> etape = As<IResultatOperationTableau>(fils[k].get());
    ASSERT_TRUE(etape) << k;
    // Two successes per step are a and b. Counting the second b would give 3.
    EXPECT_EQ(etape->GetNombreSucces(), 2) << k;
    // The failure is reported in step 0 alone; the later steps list no failure because that
    // teacher has been dropped from the list by then.
    EXPECT_EQ(etape->GetEchecs(), k == 0 ? TCardinalDynArray{sans} : TCardinalDynArray{}) << k;
  }
}

TEST_F(ServiceProfesseurContraintes, ResetOfTeachersAllGoodAnswersAsItsOptionSays) {
  const uint32_t a = Professeur([](C& c) { c.MaxHeuresParJour = 2; });
  // The steps always answer their result, so the reset holds children and is answered whatever the
  // option.
  for (O option : {O::OOT_AnnulerSiErreur, O::OOT_ContinuerSiErreur, O::OOT_ContinuerSiErreurRetourSucces}) {
    // From the second pass on, the teacher already holds the defaults. The thirteen children are
    // still expected, so a step that changes nothing must report its result too.
    IPtr<IResultat> r = P()->ReInitialiserContraintesTableau({a}, option);
    ASSERT_TRUE(r);
    EXPECT_FALSE(r->GetEstUneErreur());
    EXPECT_EQ(r->Fils().size(), 13u);
  }
  EXPECT_EQ(Champs(Contraintes(a)), Champs(Defauts()));
}

TEST_F(ServiceProfesseurContraintes, InitialConstraintsGiveAFreshRecordAndKeepTheOldOne) {
  const uint32_t n = Professeur([](C& c) { c.MaxHeuresParJour = 4; });
  // Kept before the call, since afterwards the teacher points to the new record and the old one
  // can no longer be found through it.
  const uint32_t ancien = NumeroContraintes(n);
  P()->AffecterContraintesInitiales(n);
  EXPECT_NE(NumeroContraintes(n), ancien);
  EXPECT_EQ(Champs(Contraintes(n)), Champs(Defauts()));
  ASSERT_TRUE(B()->FContraintesProfesseur->Existe(ancien));
  // The old record still holds 4, which shows that it was left as it was and not overwritten with
  // defaults.
  EXPECT_EQ(B()->FContraintesProfesseur->Get(ancien).MaxHeuresParJour, 4u);

  // A teacher whose record was gone can be changed again.
  const uint32_t sans = ProfesseurSansContraintes();
  // Contrast with the refusals test, where a setter on such a teacher answers
  // ModificationImpossible. Once a record is assigned, the same kind of call is accepted and its
  // value stored.
  P()->AffecterContraintesInitiales(sans);
  EXPECT_EQ(Essayer([](IServiceProfesseur& s, uint32_t x) { s.ModifierMaxHeuresMatin(x, 3); }, sans), Issue::Accepte);
  EXPECT_EQ(Contraintes(sans).MaxHeuresMatin, 3u);

  // A dead teacher: nothing created.
  const uint32_t mort = Professeur();
  B()->FProfesseur->DetruireCS(mort);
  // Counted after the teacher is destroyed, so that whatever the destruction does to the table is
  // left out and the comparison covers the refused call alone.
  const size_t avant = B()->FContraintesProfesseur->NumerosArticles().size();
  EXPECT_THROW(P()->AffecterContraintesInitiales(mort), EExceptionArticleInexistant);
  EXPECT_EQ(B()->FContraintesProfesseur->NumerosArticles().size(), avant);
}

// Every method of this part asks the modification of the constraints, for the teacher its number names:
// a teacher with that right on its own records only is let through on its own record and refused (with a
// journal line) on another's.
TEST_F(ServiceProfesseurContraintes, RightsAreAskedForTheTeacherConcerned) {
  const TDroitsServiceDeclares* declaration = TDroitsServices::Chercher(IServiceProfesseur::IID);
  ASSERT_NE(declaration, nullptr);
  // Method names are looked up as text, so renaming a service method means changing it here as
  // well.
  const char* const tableaux[] = {"ModifierTravailEnDemiJourneeTableau",
                                  "ModifierMaxHeuresParJourTableau",
                                  "ModifierMaxHeuresMatinTableau",
                                  "ModifierMaxHeuresApresMidiTableau",
                                  "ModifierMaxMatinsTravaillesTableau",
                                  "ModifierMaxApresMidisTravaillesTableau",
                                  "ModifierJoursLibresGarantisTableau",
                                  "ModifierDemiJoursLibresGarantisTableau",
                                  "ModifierJoursEcourtesMatinTableau",
                                  "ModifierHeuresEcourteesMatinTableau",
                                  "ModifierJoursEcourtesApresMidiTableau",
                                  "ModifierHeuresEcourteesApresMidiTableau",
                                  "ReInitialiserContraintesTableau",
                                  "ModifierJoursConcernesDemiPensionTableau",
                                  "AjouterOuRetirerJoursDansJoursConcernesDemiPensionTableau"};
  std::vector<std::string> uniques;
  // Taking each name as std::string makes the comparison below compare text and not pointers.
  // Dropping the 7 letters of "Tableau" yields the single-teacher name:
  // "ModifierMaxHeuresParJourTableau" becomes "ModifierMaxHeuresParJour". The reset is skipped
  // because it is exercised in its array form alone, and the initial assignment is added by hand
  // because it has no array form in the list.
  for (std::string t : tableaux)
    if (t != "ReInitialiserContraintesTableau") uniques.push_back(t.substr(0, t.size() - 7));
  uniques.push_back("AffecterContraintesInitiales");
  for (const std::string& m : uniques) {
    EXPECT_EQ(TDroitsServices::ActionDe(*declaration, m), TypeDroitDe::DE_Modifier) << m;
    EXPECT_EQ(TDroitsServices::SujetDe(*declaration, m), TypeDroitQuoi::DQ_Professeurs_Contrainte) << m;
  }
  for (const char* m : tableaux) {
    EXPECT_EQ(TDroitsServices::ActionDe(*declaration, m), TypeDroitDe::DE_Modifier) << m;
    EXPECT_EQ(TDroitsServices::SujetDe(*declaration, m), TypeDroitQuoi::DQ_Professeurs_Contrainte) << m;
  }

  const uint32_t lui = Professeur(), autre = Professeur();
  // This object is not passed to VerifierAppel, yet the questions and the journal are read from it
  // after each check, so it must stay in scope for the whole loop.
  TDroitsAppelEnregistres droits;
  droits.Droits.ProfesseurConnecte = lui;
  droits.Droits.AccordesSurSesFiches = {{TypeDroitDe::DE_Modifier, TypeDroitQuoi::DQ_Professeurs_Contrainte}};
  for (const std::string& m : uniques) {
    auto verifier = [&](uint32_t AProfesseur) {
      // Plays the part of the call's arguments: the check asks for a parameter by name and gets
      // the teacher's number. Any other name answers false, so a declaration that named another
      // parameter would not obtain the teacher.
      TDroitsServices::VerifierAppel(IServiceProfesseur::IID, m, [&](const std::string& AParametre, uint32_t& ANumero) {
        if (AParametre != "ANumeroProfesseur") return false;
        ANumero = AProfesseur;
        return true;
      });
    };
    // Both lists are compared by their full content or size, so entries from the previous method
    // must not remain.
    droits.Droits.Questions.clear();
    droits.Droits.Journal.clear();
    EXPECT_NO_THROW(verifier(lui)) << m;
    // Exactly one question must be asked, and it must carry the teacher's number; a check made
    // without naming the teacher would give a different text.
    EXPECT_EQ(droits.Droits.Questions,
              std::vector<std::string>{"DE_Modifier DQ_Professeurs_Contrainte prof " + std::to_string(lui)})
        << m;
    EXPECT_ANY_THROW(verifier(autre)) << m;
    // The journal was cleared before both checks, so a size of 1 also shows that the accepted call
    // wrote no line.
    EXPECT_EQ(droits.Droits.Journal.size(), 1u) << m;
  }
}

}  // namespace NV_FICHIER
}  // namespace nv::test
