// The pupil-record nomenclature services over a product base with the shared part of its local proxy
// lists, the pupils' and the national pupils' services replaced by spies that note each call and write the
// tables: the interfaces against their method tables, the rows and their rights; an exit regime's holders
// moved to the empty exit regime for both years and a board regime's to 0, year by year, a refused step
// keeping every table; provenances and reasons for leaving cleared on both kinds of pupils; the half-board
// checks writing one meal's figures, one time of lock for both meals, a meal kind outside 0-1 refused
// before anything.
#include "services/shared/services_nomenclatures_eleves.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "core/conversion_dynamique.h"
#include "kernel/support/proxies_fixtures.h"
#include "model/params/support/services_non_attendus_modele.h"
#include "model/shared/table_drv_contraintes.h"
#include "model/shared/table_drv_historiques_eleves.h"
#include "model/shared/table_drv_provenance.h"
#include "model/shared/table_drv_regimes_examens.h"
#include "model/timetable/service_zyv_eleve_gep.h"
#include "model/timetable/table_zyv_eleve.h"
#include "model/timetable/table_zyv_eleve_gep.h"
#include "net/services/exceptions_services.h"
#include "services/shared/support/services_partages_essai.h"

namespace nv::test {

namespace NV_FICHIER {

using O = TypeOptionOperationTableau;
using A = TypeGenreAnnee;

// Joins the numbers with commas and no space: {3, 7} gives "3,7" and an empty array gives "". The
// journal and the expected lines both go through here, so the order in which a service lists the
// pupils is part of what the tests compare.
std::string Numeros(const TCardinalDynArray& ANumeros) {
  std::string texte;
  for (uint32_t n : ANumeros) texte += (texte.empty() ? "" : ",") + std::to_string(n);
  return texte;
}
// Two-way choice: a value other than IA_EnCours reads "precedente". The words end up in the
// journal lines, so the expected lines must spell them the same way.
std::string Annee(A AAnnee) { return AAnnee == A::IA_EnCours ? "courante" : "precedente"; }

// The calls in order ("<appel> <numbers> <value> [<year>] <option>"), and those to refuse.
struct TJournal {
  // Compared as a whole vector, so an extra, absent or reordered call fails a test just as a wrong
  // number does.
  std::vector<std::string> Appels;
  // Holds full call lines as Noter builds them, not method names. That lets a test refuse the
  // previous year's step while the same method still works for the current year.
  std::set<std::string> Refus;
  // The spies call this before they write, so a refused call leaves that spy's own table as it
  // was; undoing the calls that went before it is left to the service under test.
  void Noter(const std::string& AAppel, const TCardinalDynArray& ANumeros, uint32_t AValeur, const std::string& AAnnee,
             O AOption) {
    // With pupil 5, value 0 and the current year this gives "Eleve.ModifierRegimeSortieTableau 5 0
    // courante annuler". An empty year drops its leading space too, so provenance and
    // leaving-reason lines have no gap.
    const std::string appel = AAppel + " " + Numeros(ANumeros) + " " + std::to_string(AValeur) +
                              (AAnnee.empty() ? "" : " " + AAnnee) +
                              (AOption == O::OOT_AnnulerSiErreur ? " annuler" : " autre");
    // Recorded before the refusal check: the refused call also stands in the journal, which is why
    // the test of a refused last step expects all four lines and not three.
    Appels.push_back(appel);
    if (Refus.contains(appel)) throw Exception("refusé : " + appel);
  }
};

// Reads each record into a copy, lets the caller change the copy and writes it back with
// ModifierCS, one record at a time. Changing the copy alone would leave the table untouched.
template <class T, class F>
void Ecrire(TXiClientServeur<T>& ATable, const TCardinalDynArray& ANumeros, F AChanger) {
  for (uint32_t n : ANumeros) {
    T article = ATable.Get(n);
    AChanger(article);
    ATable.ModifierCS(n, article);
  }
}

// The pupils' and the national pupils' services: the same four methods over their tables.
template <class I, class T>
class TElevesEspion : public TObjetInterfacable, public virtual TNonAttendu<I> {
 public:
  // Journal and table are kept by reference and must outlive the spy. The fixture guarantees this
  // by declaring S and J before its two spies.
  TElevesEspion(TJournal& AJournal, const char* ANom, TXiClientServeur<T>& ATable)
      : TObjetInterfacable(false), J(AJournal), FNom(ANom), FTable(ATable) {}
  // Notes the call, then writes, and answers null, which the tests here read as full success. The
  // year is passed empty because a provenance is one field of the pupil and not a value per year.
  IPtr<IResultat> ModifierProvenanceTableau(const TCardinalDynArray& AEleves, uint32_t AValeur, O AOption) override {
    J.Noter(FNom + ".ModifierProvenanceTableau", AEleves, AValeur, "", AOption);
    Ecrire(FTable, AEleves, [&](T& e) { e.NumeroProvenance = AValeur; });
    return nullptr;
  }
  IPtr<IResultat> ModifierMotifDeSortieTableau(const TCardinalDynArray& AEleves, uint32_t AValeur, O AOption) override {
    J.Noter(FNom + ".ModifierMotifDeSortieTableau", AEleves, AValeur, "", AOption);
    Ecrire(FTable, AEleves, [&](T& e) { e.NumeroMotifDeSortie = AValeur; });
    return nullptr;
  }
  // Writes only the entry of the year asked for. A service that wants a regime gone from both
  // years therefore has to call twice, and the journal shows both calls.
  IPtr<IResultat> ModifierRegimeEleveTableau(const TCardinalDynArray& AEleves, uint32_t AValeur, A AAnnee,
                                             O AOption) override {
    J.Noter(FNom + ".ModifierRegimeEleveTableau", AEleves, AValeur, Annee(AAnnee), AOption);
    Ecrire(FTable, AEleves, [&](T& e) { e.InfosAnnees[AAnnee].NumeroRegimeEleve = AValeur; });
    return nullptr;
  }
  // Same pattern as the board regime, on the exit regime's field. The value received is the empty
  // regime's number when a service clears a holder, not 0.
  IPtr<IResultat> ModifierRegimeSortieTableau(const TCardinalDynArray& AEleves, uint32_t AValeur, A AAnnee,
                                              O AOption) override {
    J.Noter(FNom + ".ModifierRegimeSortieTableau", AEleves, AValeur, Annee(AAnnee), AOption);
    Ecrire(FTable, AEleves, [&](T& e) { e.InfosAnnees[AAnnee].NumeroRegimeSortie = AValeur; });
    return nullptr;
  }

 protected:
  // Answers for its own service interface first and leaves the other identifiers to the base
  // class, so that a lookup by the service's GUID ends at the spy.
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override {
    return TrouverInterface<I>(this, iid, obj) || TObjetInterfacable::ObtenirInterface(iid, obj);
  }

 private:
  // One journal for both spies: this is what makes the order between pupils' calls and national
  // pupils' calls visible.
  TJournal& J;
  std::string FNom;
  TXiClientServeur<T>& FTable;
};

// Services under test are the real ones taken from S; only the two pupil services they call are
// swapped for spies. Records are made through Eleve and EleveGEP so that each starts with a valid
// exit regime for both years.
class ServicesNomenclaturesEleves : public ::testing::Test {
 protected:
  ServicesNomenclaturesEleves() {
    // Runs after the member initialisers, so both spies already exist. The cast picks the
    // interface part of the spy that matches the GUID it is registered under.
    S.Liste->SetProxy(IServiceEleve::IID, NouveauProxy(IServiceEleve::IID, static_cast<IServiceEleve*>(&Eleves)));
    S.Liste->SetProxy(IServiceEleveGEP::IID,
                      NouveauProxy(IServiceEleveGEP::IID, static_cast<IServiceEleveGEP*>(&ElevesGEP)));
    // The reserved empty exit regime, which every pupil's years hold unless told otherwise.
    Vide = Z().FRegimeSortie->NumeroArticleVide();
    if (Vide == 0) {
      // Reached when the table declares no empty regime yet, which reads as number 0: one is made
      // with an empty code and then declared as the empty one.
      Vide = S.B.Article(*Z().FRegimeSortie, [](TypeRegimeSortie& r) { r.Code = ""; });
      Z().FRegimeSortie->SetNumeroArticleVide(Vide);
    }
    // A 0 here would make "moved to the empty regime" look the same as "cleared to 0", and the
    // exit regime tests would prove nothing.
    EXPECT_NE(Vide, 0u);
  }

  TBaseXiZYV& Z() { return *S.B.operator->(); }
  template <class T, class F>
  uint32_t Article(T& ATable, F AModifier) {
    // The requires check keeps this helper usable for record types that have no InfosAnnees. For
    // those that have it, both years are given the empty exit regime first.
    return S.B.Article(ATable, [&](typename T::TypeArticle& a) {
      if constexpr (requires { a.InfosAnnees; })
        for (A annee : {A::IA_EnCours, A::IA_Precedente}) a.InfosAnnees[annee].NumeroRegimeSortie = Vide;
      // Runs after the defaults, so a regime set by the test wins over the empty one, and a year
      // the test doesn't mention keeps the empty one.
      AModifier(a);
    });
  }
  // The counter gives every record its own name. It is shared with EleveGEP and with the label
  // makers of the provenance test: a first pupil followed by a first national pupil are "E1" and
  // "G2".
  uint32_t Eleve(std::function<void(TypeEleve&)> AChanger) {
    return Article(*Z().FEleve, [&](TypeEleve& e) {
      e.Nom = "E" + std::to_string(++FNoms);
      AChanger(e);
    });
  }
  uint32_t EleveGEP(std::function<void(TypeEleveGEP&)> AChanger) {
    return Article(*Z().FEleveGEP, [&](TypeEleveGEP& e) {
      e.Nom = "G" + std::to_string(++FNoms);
      AChanger(e);
    });
  }
  // Builds an expected line in exactly the format of TJournal::Noter; the two must be changed
  // together. The fixed " annuler" ending also demands that each step be called with
  // OOT_AnnulerSiErreur, since another option is noted as "autre".
  static std::string Appel(const std::string& AMethode, std::initializer_list<uint32_t> ANumeros, uint32_t AValeur,
                           const std::string& AAnnee = "") {
    return AMethode + " " + Numeros(ANumeros) + " " + std::to_string(AValeur) + (AAnnee.empty() ? "" : " " + AAnnee) +
           " annuler";
  }

  // Declaration order matters: the spies' initialisers call Z(), which goes through S, and bind to
  // J, so S and J have to be constructed first.
  TServicesPartagesEssai S;
  TJournal J;
  TElevesEspion<IServiceEleve, TypeEleve> Eleves{J, "Eleve", *Z().FEleve};
  TElevesEspion<IServiceEleveGEP, TypeEleveGEP> ElevesGEP{J, "EleveGEP", *Z().FEleveGEP};
  uint32_t Vide = 0;
  int FNoms = 0;
};

// Each method's name and whether it answers a result.
template <class I>
std::vector<std::pair<std::string, bool>> Methodes() {
  std::vector<std::pair<std::string, bool>> methodes;
  // A negative IndiceResultat means the method answers nothing. The pairs keep the order of the
  // method table, so comparing two vectors checks names, slots and results at once.
  for (const TMethodeDeclaree& m : InterfaceDeclaree<I>().Methodes) methodes.emplace_back(m.Nom, m.IndiceResultat >= 0);
  return methodes;
}

// Identifiers and method lists are written out literally instead of being taken from the code
// under test. Inserting, renaming or reordering a method, or giving one a result, therefore fails
// here until the list is changed on purpose.
TEST(InterfacesNomenclaturesEleves, EachInterfaceHasItsMethodsInSlotOrderItsGuidAndItsResults) {
  struct Cas {
    TGUID guid;
    TGUID attendu;
    std::vector<std::pair<std::string, bool>> declarees, methodes;
  };
  const Cas cas[] = {
      {IServiceProvenance::IID,
       Guid("{74AB300D-6720-4244-BC72-70A89D51FD9F}"),
       Methodes<IServiceProvenance>(),
       {{"CreerSurModele", false},
        {"Creer", false},
        {"Supprimer", false},
        {"ModifierLibelleLong", false},
        {"ModifierLibelleCourt", false},
        {"ModifierCodeSconet", false}}},
      {IServiceRegimeEleve::IID,
       Guid("{6AF5678A-7F36-4C51-87B4-741374FD93A6}"),
       Methodes<IServiceRegimeEleve>(),
       {{"CreerSurModele", false},
        {"Creer", true},
        {"ModifierLibelleLong", true},
        {"ModifierLibelleCourt", true},
        {"ModifierGenre", true},
        {"ModifierCodeSconet", true},
        {"ModifierInternat", true},
        {"Supprimer", true}}},
      {IServiceRegimeSortie::IID,
       Guid("{7188A1D3-7DEA-4CB3-85D7-B1048839DEE1}"),
       Methodes<IServiceRegimeSortie>(),
       {{"CreerSurModele", false},
        {"Creer", false},
        {"Supprimer", false},
        {"SupprimerTableau", true},
        {"ModifierCode", false},
        {"ModifierDescription", false}}},
      {IServiceMotifDeSortie::IID,
       Guid("{D4AEF15E-0E58-4D31-A5FE-23F3E2254DEA}"),
       Methodes<IServiceMotifDeSortie>(),
       {{"CreerSurModele", true},
        {"Creer", true},
        {"ModifierLibelleLong", true},
        {"ModifierLibelleCourt", true},
        {"ModifierCodeSconet", true},
        {"Supprimer", true}}},
      {IServiceEleveHistorique::IID,
       Guid("{10C48E18-49B5-4168-96FC-20F16EC0123C}"),
       Methodes<IServiceEleveHistorique>(),
       {{"Creer", true}, {"Supprimer", true}, {"SupprimerTableau", true}}},
      {IServiceClasseHistorique::IID,
       Guid("{B6BC5054-D9EB-408C-8366-26B7945794C8}"),
       Methodes<IServiceClasseHistorique>(),
       {{"Creer", true}, {"Supprimer", true}, {"SupprimerTableau", true}}},
      {IServiceControleDemiPension::IID,
       Guid("{092AFBE0-E13D-4CF7-8F0A-AAC411B20F82}"),
       Methodes<IServiceControleDemiPension>(),
       {{"Creer", true},
        {"Modifier", true},
        {"ModifierNombreRepasAPreparerDemiPension", true},
        {"ModifierNombreRepasAPreparerSupDemiPension", true},
        {"ModifierNombreRepasServisDemiPension", true},
        {"ModifierNombreRepasServisSupDemiPension", true},
        {"ModifierVerrouillageDemiPension", true},
        {"Supprimer", true}}},
  };
  for (const Cas& c : cas) {
    // front() needs a method list that isn't empty, which holds for every case above.
    SCOPED_TRACE(c.methodes.front().first + " of " + std::to_string(c.methodes.size()));
    EXPECT_EQ(c.guid, c.attendu);
    EXPECT_EQ(c.declarees, c.methodes);
  }
}

TEST_F(ServicesNomenclaturesEleves, EachServiceIsTheRealClassInItsRowWithTheSharedMaskAndThePupilSubject) {
  struct Cas {
    const char* classe;
    TGUID guid;
  };
  for (const Cas& c :
       {Cas{"TServiceProvenance", IServiceProvenance::IID}, Cas{"TServiceRegimeEleve", IServiceRegimeEleve::IID},
        Cas{"TServiceRegimeSortie", IServiceRegimeSortie::IID},
        Cas{"TServiceMotifDeSortie", IServiceMotifDeSortie::IID},
        Cas{"TServiceEleveHistorique", IServiceEleveHistorique::IID},
        Cas{"TServiceClasseHistorique", IServiceClasseHistorique::IID},
        Cas{"TServiceControleDemiPension", IServiceControleDemiPension::IID}}) {
    SCOPED_TRACE(c.classe);
    // The row is looked up by class name. ASSERT is used where a pointer is dereferenced next; it
    // ends the whole test, so the classes after a failing one are not examined.
    const TLigneServiceLocal* ligne = LigneServiceLocal(c.classe);
    ASSERT_NE(ligne, nullptr);
    EXPECT_EQ(ligne->Premier.Guid, c.guid);
    IPtr<IProxyServiceInvocable> proxy = S.Liste->GetProxy(c.guid);
    ASSERT_TRUE(proxy);
    EXPECT_EQ(proxy->GetVisibilite(), 10u);
    IPtr<IInterface> impl;
    S.Liste->ServiceDuProxy(c.guid, impl);
    // A null cast shows that the object behind the proxy is not the placeholder class. The next
    // check shows that it does answer the interface it is registered for.
    EXPECT_EQ(ConversionDynamique<TServiceLocalFactice>(impl.get()), nullptr);
    EXPECT_NE(QueryInterfaceParGuid(impl.get(), c.guid), nullptr);
    const TDroitsServiceDeclares* droits = TDroitsServices::Chercher(c.guid);
    ASSERT_NE(droits, nullptr);
    EXPECT_EQ(droits->Sujet, TypeDroitQuoi::DQ_Eleve);
  }
}

// --- regimes --------------------------------------------------------------------------------------------

TEST_F(ServicesNomenclaturesEleves, AnExitRegimesHoldersGoToTheEmptyOneForBothYearsAndTheEmptyOneStays) {
  // Three holders cover the combinations: e1 has the regime in the current year, e2 only in the
  // previous one with another regime now, and g1 in both. Years not set hold the empty regime from
  // Article.
  uint32_t externe = 0, autre = 0;
  IPtr<IServiceRegimeSortie> service = S.Service<IServiceRegimeSortie>();
  service->Creer("Q1", "Externe", externe);
  service->Creer("Q2", "Autre", autre);
  ASSERT_EQ(Z().FRegimeSortie->Get(externe).Code.VersChaine(), "Q1");
  const uint32_t e1 = Eleve([&](TypeEleve& e) { e.InfosAnnees[A::IA_EnCours].NumeroRegimeSortie = externe; });
  const uint32_t e2 = Eleve([&](TypeEleve& e) {
    e.InfosAnnees[A::IA_EnCours].NumeroRegimeSortie = autre;
    e.InfosAnnees[A::IA_Precedente].NumeroRegimeSortie = externe;
  });
  const uint32_t g1 = EleveGEP([&](TypeEleveGEP& e) {
    e.InfosAnnees[A::IA_EnCours].NumeroRegimeSortie = externe;
    e.InfosAnnees[A::IA_Precedente].NumeroRegimeSortie = externe;
  });
  // The current year is handled completely before the previous one, and within a year pupils come
  // before national pupils. g1 appears twice because it holds the regime in both years; e1 and e2
  // appear once each.
  const std::vector<std::string> attendus{
      Appel("Eleve.ModifierRegimeSortieTableau", {e1}, Vide, "courante"),
      Appel("EleveGEP.ModifierRegimeSortieTableau", {g1}, Vide, "courante"),
      Appel("Eleve.ModifierRegimeSortieTableau", {e2}, Vide, "precedente"),
      Appel("EleveGEP.ModifierRegimeSortieTableau", {g1}, Vide, "precedente"),
  };

  // The last step refused: every pupil and the regime as they were.
  J.Refus.insert(attendus[3]);
  // The fourth call is the refused one, so the spies have already written the first three changes
  // when the exception leaves. The deletion has to undo them all.
  EXPECT_ANY_THROW(service->Supprimer(externe));
  EXPECT_EQ(J.Appels, attendus);
  EXPECT_TRUE(Z().FRegimeSortie->Existe(externe));
  // The first call had moved e1 to the empty regime. Finding the old number here proves a
  // rollback, because the step did run.
  EXPECT_EQ(Z().FEleve->Get(e1).InfosAnnees[A::IA_EnCours].NumeroRegimeSortie, externe);
  EXPECT_EQ(Z().FEleveGEP->Get(g1).InfosAnnees[A::IA_EnCours].NumeroRegimeSortie, externe);

  // Both are emptied: the refusal would otherwise strike again, and the second run's four lines
  // would follow the first run's in the journal.
  J.Refus.clear();
  J.Appels.clear();
  service->Supprimer(externe);
  EXPECT_EQ(J.Appels, attendus);
  EXPECT_FALSE(Z().FRegimeSortie->Existe(externe));
  EXPECT_EQ(Z().FEleve->Get(e1).InfosAnnees[A::IA_EnCours].NumeroRegimeSortie, Vide);
  // The regime e2 holds this year was not the deleted one, so only its previous year may move.
  EXPECT_EQ(Z().FEleve->Get(e2).InfosAnnees[A::IA_EnCours].NumeroRegimeSortie, autre);
  EXPECT_EQ(Z().FEleve->Get(e2).InfosAnnees[A::IA_Precedente].NumeroRegimeSortie, Vide);
  for (A annee : {A::IA_EnCours, A::IA_Precedente})
    EXPECT_EQ(Z().FEleveGEP->Get(g1).InfosAnnees[annee].NumeroRegimeSortie, Vide);

  // The empty exit regime is neither changed nor deleted, and nobody is asked about it.
  J.Appels.clear();
  for (const auto& appel : std::vector<std::function<void()>>{[&] { service->Supprimer(Vide); },
                                                              [&] { service->ModifierCode(Vide, "X"); }}) {
    try {
      appel();
      // Reached only if the call returned normally. The failure is noted and the loop goes on, so
      // the second call is tried as well; an exception of another type than EResultat would leave
      // the test.
      ADD_FAILURE() << "not refused";
    } catch (const EResultat& e) {
      EXPECT_EQ(std::string(e.what()), "Le traitement n'est pas autorisé sur un article par défaut");
    }
  }
  // The refusal has to come before the search for holders reaches the pupil services. Pupils do
  // hold the empty regime at this point, so a late check would leave lines here.
  EXPECT_TRUE(J.Appels.empty());
  EXPECT_TRUE(Z().FRegimeSortie->Existe(Vide));
}

// Unlike an exit regime, a board regime has no reserved empty record: its holders go to 0. Only
// the groups that have holders are called.
TEST_F(ServicesNomenclaturesEleves, ABoardRegimesHoldersGetNoneYearByYearAndCreerSetsTheLongLabel) {
  IPtr<IServiceRegimeEleve> service = S.Service<IServiceRegimeEleve>();
  uint32_t dp = 0, interne = 0;
  TypeRepasEleve midi;
  midi.Inclure(TypeGenreRepasEleve::RepasMidi);
  // A null result is success, and the new record's number comes back through the last argument.
  EXPECT_FALSE(service->Creer("Demi-pensionnaire", midi, false, dp));
  EXPECT_FALSE(service->Creer("Interne", TypeRepasEleve{}, true, interne));
  EXPECT_EQ(Z().FRegimeEleve->Get(dp).LibelleLong, "Demi-pensionnaire");
  // Creer takes a single label and puts it in the long one; the short one must stay empty and not
  // be a copy.
  EXPECT_EQ(Z().FRegimeEleve->Get(dp).LibelleCourt, "");
  EXPECT_TRUE(Z().FRegimeEleve->Get(dp).GenreRegime.Contient(TypeGenreRepasEleve::RepasMidi));
  EXPECT_TRUE(Z().FRegimeEleve->Get(interne).Internat);
  const uint32_t e1 = Eleve([&](TypeEleve& e) {
    e.InfosAnnees[A::IA_EnCours].NumeroRegimeEleve = dp;
    e.InfosAnnees[A::IA_Precedente].NumeroRegimeEleve = dp;
  });
  const uint32_t e2 = Eleve([&](TypeEleve& e) {
    e.InfosAnnees[A::IA_EnCours].NumeroRegimeEleve = interne;
    e.InfosAnnees[A::IA_Precedente].NumeroRegimeEleve = dp;
  });
  const uint32_t g1 = EleveGEP([&](TypeEleveGEP& e) { e.InfosAnnees[A::IA_Precedente].NumeroRegimeEleve = dp; });

  EXPECT_FALSE(service->Supprimer(dp));
  // Three calls and not four: no national pupil holds the regime this year, so that call is
  // skipped instead of being made with an empty list. e1 and e2 share one call for the previous
  // year, their numbers joined by a comma.
  EXPECT_EQ(J.Appels, (std::vector<std::string>{
                          Appel("Eleve.ModifierRegimeEleveTableau", {e1}, 0, "courante"),
                          Appel("Eleve.ModifierRegimeEleveTableau", {e1, e2}, 0, "precedente"),
                          Appel("EleveGEP.ModifierRegimeEleveTableau", {g1}, 0, "precedente"),
                      }));
  EXPECT_FALSE(Z().FRegimeEleve->Existe(dp));
  EXPECT_EQ(Z().FEleve->Get(e2).InfosAnnees[A::IA_EnCours].NumeroRegimeEleve, interne);
  for (A annee : {A::IA_EnCours, A::IA_Precedente})
    EXPECT_EQ(Z().FEleve->Get(e1).InfosAnnees[annee].NumeroRegimeEleve, 0u);
  // Deleting a number that no longer exists raises an exception; it is not reported through the
  // returned result.
  EXPECT_THROW(service->Supprimer(dp), EExceptionArticleInexistant);
}

// --- provenances and reasons for leaving ----------------------------------------------------------------

TEST_F(ServicesNomenclaturesEleves, AProvenanceOrAReasonForLeavingIsClearedOnPupilsThenNationalPupils) {
  // One body serves both nomenclatures. What differs between them is held as functions and as
  // pointers to the pupil's field, so both are held to the same order of calls and the same
  // clearing.
  struct Cas {
    const char* nom;
    std::function<uint32_t()> creer;
    std::function<void(uint32_t)> supprimer;
    // Used as e.*c.champ, which reads or writes the provenance or the leaving reason depending on
    // the case.
    uint32_t TypeEleve::*champ;
    uint32_t TypeEleveGEP::*champGEP;
    const char* methode;
    std::function<bool(uint32_t)> existe;
  };
  IPtr<IServiceProvenance> provenances = S.Service<IServiceProvenance>();
  IPtr<IServiceMotifDeSortie> motifs = S.Service<IServiceMotifDeSortie>();
  const Cas cas[] = {
      {"provenance",
       [&] {
         // Each call makes a fresh entry with a label of its own, because the body below asks for
         // two entries per case.
         uint32_t n = 0;
         provenances->Creer("Autre établissement " + std::to_string(++FNoms), n);
         return n;
       },
       [&](uint32_t n) { provenances->Supprimer(n); }, &TypeEleve::NumeroProvenance, &TypeEleveGEP::NumeroProvenance,
       "ModifierProvenanceTableau", [&](uint32_t n) { return Z().FProvenance->Existe(n); }},
      {"motif",
       [&] {
         uint32_t n = 0;
         motifs->Creer("Déménagement " + std::to_string(++FNoms), n);
         return n;
       },
       [&](uint32_t n) { motifs->Supprimer(n); }, &TypeEleve::NumeroMotifDeSortie, &TypeEleveGEP::NumeroMotifDeSortie,
       "ModifierMotifDeSortieTableau", [&](uint32_t n) { return Z().FMotifDeSortie->Existe(n); }},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    J.Appels.clear();
    // n is the entry to delete; garde is the control, held by e2, which must come through
    // unchanged.
    const uint32_t n = c.creer(), garde = c.creer();
    const uint32_t e1 = Eleve([&](TypeEleve& e) { e.*c.champ = n; });
    const uint32_t e2 = Eleve([&](TypeEleve& e) { e.*c.champ = garde; });
    const uint32_t g1 = EleveGEP([&](TypeEleveGEP& e) { e.*c.champGEP = n; });
    c.supprimer(n);
    // e2 must not be in the list although it holds an entry of the same table. The lines carry no
    // year, since these fields exist once per pupil.
    EXPECT_EQ(J.Appels, (std::vector<std::string>{Appel(std::string("Eleve.") + c.methode, {e1}, 0),
                                                  Appel(std::string("EleveGEP.") + c.methode, {g1}, 0)}));
    EXPECT_FALSE(c.existe(n));
    EXPECT_EQ(Z().FEleve->Get(e1).*c.champ, 0u);
    EXPECT_EQ(Z().FEleve->Get(e2).*c.champ, garde);
    EXPECT_EQ(Z().FEleveGEP->Get(g1).*c.champGEP, 0u);
  }
}

// --- half-board checks ----------------------------------------------------------------------------------

class ControlesDemiPension : public ServicesNomenclaturesEleves {
 protected:
  // The service is fetched anew at each call, whereas Controle returns a copy of the record: after
  // a write the record has to be read again, or the old figures are compared.
  IPtr<IServiceControleDemiPension> Service() { return S.Service<IServiceControleDemiPension>(); }
  TypeControleDemiPension Controle(uint32_t ANumero) { return Z().FControleDemiPension->Get(ANumero); }
  // These index the record's arrays. They match the numbers the service takes: 0 writes the Midi
  // entries and 1 the Soir ones.
  static constexpr auto Midi = TypeGenreRepasEleve::RepasMidi;
  static constexpr auto Soir = TypeGenreRepasEleve::RepasSoir;
};

TEST_F(ControlesDemiPension, CreerFillsTheGivenMealOnlyAndTheEveningMealLeavesLunch) {
  uint32_t n = 0;
  // Five counts follow each other with the same type: enrolled 80, to prepare 75, extra to prepare
  // 3, served 70, extra served 2. They all differ, so two swapped arguments would show in the
  // checks below.
  EXPECT_FALSE(Service()->Creer(46000.0, 46000.5, true, 1, 80, 75, 3, 70, 2, n));
  TypeControleDemiPension c = Controle(n);
  EXPECT_EQ(c.Date, 46000.0);
  EXPECT_EQ(c.Heure, 46000.5);
  EXPECT_TRUE(c.Verrouille[Soir]);
  EXPECT_FALSE(c.Verrouille[Midi]);
  EXPECT_EQ(c.NombreInscrits[Soir], 80u);
  EXPECT_EQ(c.NombreRepasAPreparer[Soir], 75u);
  EXPECT_EQ(c.NombreRepasAPreparerSup[Soir], 3u);
  EXPECT_EQ(c.NombreRepasServis[Soir], 70u);
  EXPECT_EQ(c.NombreRepasServisSup[Soir], 2u);
  EXPECT_EQ(c.NombreInscrits[Midi], 0u);

  // Lunch figures, then the evening meal's: lunch stays, and the evening's lock and extra meals to prepare.
  EXPECT_FALSE(Service()->Modifier(n, 0, 200, 10, 190, 185, 4));
  // Modifier takes enrolled, expected absent, to prepare, served and extra served. It has no
  // argument for the lock, the time or the extra meals to prepare, so true, 46000.5 and 3 must
  // still be there from Creer.
  EXPECT_FALSE(Service()->Modifier(n, 1, 81, 5, 76, 71, 1));
  c = Controle(n);
  // The five lunch figures are compared together, so that a shifted argument shows as a shifted
  // list in the failure message.
  EXPECT_EQ((std::vector<uint32_t>{c.NombreInscrits[Midi], c.NombreAbsentsPrevus[Midi], c.NombreRepasAPreparer[Midi],
                                   c.NombreRepasServis[Midi], c.NombreRepasServisSup[Midi]}),
            (std::vector<uint32_t>{200, 10, 190, 185, 4}));
  EXPECT_EQ((std::vector<uint32_t>{c.NombreInscrits[Soir], c.NombreAbsentsPrevus[Soir], c.NombreRepasAPreparer[Soir],
                                   c.NombreRepasServis[Soir], c.NombreRepasServisSup[Soir]}),
            (std::vector<uint32_t>{81, 5, 76, 71, 1}));
  EXPECT_TRUE(c.Verrouille[Soir]);
  EXPECT_EQ(c.NombreRepasAPreparerSup[Soir], 3u);
  EXPECT_EQ(c.Heure, 46000.5);
}

TEST_F(ControlesDemiPension, TheLockTimeIsOneForBothMealsAndEachCountSetterWritesItsMeal) {
  uint32_t n = 0;
  Service()->Creer(46001.0, 46001.25, false, 0, 100, 95, 0, 0, 0, n);
  // Locking the evening meal also writes that meal's enrolled, to-prepare and served counts. The
  // time 46001.75 replaces the 46001.25 set when the lunch was created, because the record holds a
  // single Heure.
  EXPECT_FALSE(Service()->ModifierVerrouillageDemiPension(n, true, 1, 46001.75, 90, 88, 87));
  TypeControleDemiPension c = Controle(n);
  EXPECT_EQ(c.Heure, 46001.75);
  EXPECT_TRUE(c.Verrouille[Soir]);
  EXPECT_FALSE(c.Verrouille[Midi]);
  EXPECT_EQ(c.NombreInscrits[Midi], 100u);
  EXPECT_EQ(c.NombreInscrits[Soir], 90u);
  EXPECT_EQ(c.NombreRepasAPreparer[Soir], 88u);
  EXPECT_EQ(c.NombreRepasServis[Soir], 87u);

  // Here the value comes before the meal, whereas Modifier takes the meal right after the record's
  // number. Both are unsigned integers, so the compiler would not notice an exchange.
  Service()->ModifierNombreRepasAPreparerDemiPension(n, 11, 0);
  Service()->ModifierNombreRepasAPreparerSupDemiPension(n, 12, 1);
  Service()->ModifierNombreRepasServisDemiPension(n, 13, 0);
  Service()->ModifierNombreRepasServisSupDemiPension(n, 14, 1);
  c = Controle(n);
  EXPECT_EQ(c.NombreRepasAPreparer[Midi], 11u);
  EXPECT_EQ(c.NombreRepasAPreparerSup[Soir], 12u);
  EXPECT_EQ(c.NombreRepasServis[Midi], 13u);
  EXPECT_EQ(c.NombreRepasServisSup[Soir], 14u);
  // These two counts were set by the lock call; the setters above wrote the same two fields for
  // lunch and must not have reached the evening's entries.
  EXPECT_EQ(c.NombreRepasAPreparer[Soir], 88u);
  EXPECT_EQ(c.NombreRepasServis[Soir], 87u);

  EXPECT_FALSE(Service()->Supprimer(n));
  EXPECT_FALSE(Z().FControleDemiPension->Existe(n));
  EXPECT_THROW(Service()->Supprimer(n), EExceptionArticleInexistant);
}

// A meal kind outside the two of the record's arrays is refused before anything is created or written.
TEST_F(ControlesDemiPension, AMealKindOutsideLunchAndDinnerIsRefusedBeforeAnyWrite) {
  uint32_t n = 0;
  // All the counts are non-zero and different, so a stray write of the 1s passed below would
  // change at least one of them.
  Service()->Creer(46002.0, 46002.5, false, 0, 10, 9, 8, 7, 6, n);
  const TypeControleDemiPension avant = Controle(n);
  IPtr<IServiceControleDemiPension> s = Service();
  // A marker value: if Creer assigned a number before it checked the meal, 99 would be gone.
  uint32_t cree = 99;
  // 2 is the first value past the arrays. 0xFFFFFFFF would become -1 if read as a signed number
  // and would pass a check that only tests for "at most 1".
  for (uint32_t genre : {2u, 0xFFFFFFFFu}) {
    const std::vector<std::pair<const char*, std::function<void()>>> appels{
        {"Creer", [&] { s->Creer(46003.0, 0, true, genre, 1, 1, 1, 1, 1, cree); }},
        {"Modifier", [&] { s->Modifier(n, genre, 1, 1, 1, 1, 1); }},
        {"APreparer", [&] { s->ModifierNombreRepasAPreparerDemiPension(n, 1, genre); }},
        {"APreparerSup", [&] { s->ModifierNombreRepasAPreparerSupDemiPension(n, 1, genre); }},
        {"Servis", [&] { s->ModifierNombreRepasServisDemiPension(n, 1, genre); }},
        {"ServisSup", [&] { s->ModifierNombreRepasServisSupDemiPension(n, 1, genre); }},
        {"Verrouillage", [&] { s->ModifierVerrouillageDemiPension(n, true, genre, 46002.9, 1, 1, 1); }},
    };
    for (const auto& [nom, appel] : appels) {
      SCOPED_TRACE(std::string(nom) + " " + std::to_string(genre));
      EXPECT_THROW(appel(), EArgumentInvalide);
    }
  }
  EXPECT_EQ(cree, 99u);
  // The one record from the start must be alone: this catches a Creer that adds its record first
  // and refuses afterwards.
  EXPECT_EQ(Z().FControleDemiPension->NumerosArticles(), std::vector<uint32_t>{n});
  const TypeControleDemiPension apres = Controle(n);
  EXPECT_TRUE(apres.Heure == avant.Heure && apres.Verrouille == avant.Verrouille &&
              apres.NombreInscrits == avant.NombreInscrits && apres.NombreAbsentsPrevus == avant.NombreAbsentsPrevus &&
              apres.NombreRepasAPreparer == avant.NombreRepasAPreparer &&
              apres.NombreRepasAPreparerSup == avant.NombreRepasAPreparerSup &&
              apres.NombreRepasServis == avant.NombreRepasServis &&
              apres.NombreRepasServisSup == avant.NombreRepasServisSup);
}

// --- historical pupils and classes ----------------------------------------------------------------------

TEST_F(ServicesNomenclaturesEleves, HistoricalPupilsAndClassesAreMadeAndDeletedAndADeadOneIsListed) {
  IPtr<IServiceEleveHistorique> eleves = S.Service<IServiceEleveHistorique>();
  uint32_t dupont = 0, martin = 0;
  EXPECT_FALSE(eleves->Creer("Dupont", "Jean", 38000.0, dupont));
  EXPECT_FALSE(eleves->Creer("Martin", "Lou", 38001.0, martin));
  EXPECT_EQ(Z().FEleveHistorique->Get(dupont).Prenom, "Jean");
  EXPECT_EQ(Z().FEleveHistorique->Get(dupont).DateDeNaissance, 38000.0);
  // The first deletion of dupont succeeds, the second finds nothing, and the option lets the run
  // go on to martin. So one number is reported as failed while both records are gone.
  IPtr<IResultat> r = eleves->SupprimerTableau({dupont, dupont, martin}, O::OOT_ContinuerSiErreur);
  // The raw pointer looks into the object held by r, which must stay in scope while partiel is
  // used.
  auto* partiel = ConversionDynamique<TResultatOperationTableau>(r.get());
  ASSERT_NE(partiel, nullptr);
  EXPECT_EQ(partiel->FEchecs, TCardinalDynArray{dupont});
  EXPECT_TRUE(Z().FEleveHistorique->NumerosArticles().empty());

  IPtr<IServiceClasseHistorique> classes = S.Service<IServiceClasseHistorique>();
  uint32_t c = 0;
  EXPECT_FALSE(classes->Creer("3A", c));
  EXPECT_EQ(Z().FClasseHistorique->Get(c).Nom, "3A");
  EXPECT_FALSE(classes->Supprimer(c));
  EXPECT_FALSE(Z().FClasseHistorique->Existe(c));
}

}  // namespace NV_FICHIER

}  // namespace nv::test
