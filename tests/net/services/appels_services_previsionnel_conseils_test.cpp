// The guarded calls of the forecast alignments, forecast teachers, council unavailabilities, the links
// of subject-MEF relations, the forecast services' deletion by array and the detachment of structure links: each
// routine calls one method of the service of the current base and answers whether it went through.
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/erreur.h"
#include "core/objet_interfacable.h"
#include "engine/domain/support/base_zyv_courante.h"
#include "kernel/support/proxies_fixtures.h"
#include "model/params/support/services_non_attendus_modele.h"
#include "model/timetable/resultat_operation_tableau.h"
#include "model/timetable/table_zyv_alignement_previsionnel.h"
#include "model/timetable/table_zyv_convocations_conseil.h"
#include "model/timetable/table_zyv_mef.h"
#include "model/timetable/table_zyv_professeur_previsionnel.h"
#include "net/services/appels_services_declares.h"

namespace nv::test {}  // namespace nv::test

namespace nv {
namespace NV_FICHIER {

using test::TBaseZyvCourante;

// What the doubles received, and how they answer: a result for the array methods, a raise for all.
struct TJournal {
  // Calls in order of arrival. The tests compare the whole vector, so a second call or a missing
  // one fails as surely as a wrong argument.
  std::vector<std::string> Lignes;
  // Handed back by the array methods. The void methods drop it, so its value has no effect on
  // them. Null stands for a service that has nothing to report.
  IPtr<IResultat> Resultat;
  bool Lever = false;
  // Number that the Creer doubles write into their out parameter. A test sets it to an article it
  // has made itself, since the doubles create nothing in the tables.
  uint32_t NumeroCree = 0;
  // Notes the call before it raises, so a refused call still leaves its line. Thanks to this order
  // the tests expect the same text whether the service returns or raises.
  IPtr<IResultat> Noter(const std::string& ALigne) {
    Lignes.push_back(ALigne);
    if (Lever) throw std::runtime_error("refus");
    return Resultat;
  }
};

// Takes a uint32_t, so a bool passed to it reads 1 or 0. The enumerations are cast by the callers.
std::string N(uint32_t A) { return std::to_string(A); }
// Puts a comma after each number, the last one included: {1, 2} gives "1,2," and an empty array
// gives an empty text. The expected lines below carry that trailing comma.
std::string L(const TCardinalDynArray& A) {
  std::string s;
  for (uint32_t n : A) s += N(n) + ",";
  return s;
}
std::string O(TypeOptionOperationTableau A) { return N(static_cast<uint32_t>(A)); }

#define NV_DOUBLE_INTERFACE(I)                                                                    \
 protected:                                                                                       \
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override {                            \
    return TrouverInterface<I>(this, iid, obj) || TObjetInterfacable::ObtenirInterface(iid, obj); \
  }                                                                                               \
                                                                                                  \
 public:                                                                                          \
  explicit TDouble##I(TJournal& AJournal) : TObjetInterfacable(false), J(AJournal) {}             \
  TJournal& J;

// Overrides just the method that the tests expect to be called; the rest of the interface comes
// from TNonAttendu. The prefix of the noted line tells which double was reached, as several
// interfaces share the method name Supprimer.
class TDoubleIServiceAlignementMatierePrevisionnel
    : public TObjetInterfacable,
      public virtual test::TNonAttendu<IServiceAlignementMatierePrevisionnel> {
  NV_DOUBLE_INTERFACE(IServiceAlignementMatierePrevisionnel)
  void Supprimer(uint32_t A) override { J.Noter("AMP.Supprimer " + N(A)); }
};

class TDoubleIServiceProfesseurPrevisionnel : public TObjetInterfacable,
                                              public virtual test::TNonAttendu<IServiceProfesseurPrevisionnel> {
  NV_DOUBLE_INTERFACE(IServiceProfesseurPrevisionnel)
  void Creer(uint32_t A, uint32_t B, uint32_t C, uint32_t& ANumeroCree) override {
    // When the journal raises, the next line is not reached and the caller's number stays as it
    // was, as with a service that fails before it has created anything.
    J.Noter("PP.Creer " + N(A) + " " + N(B) + " " + N(C));
    ANumeroCree = J.NumeroCree;
  }
  void Supprimer(uint32_t A) override { J.Noter("PP.Supprimer " + N(A)); }
  void ModifierChangementEtat(uint32_t A, bool ARattache, TypeEtatServiceRepart AEtat, TypeCauseEchecRepart ACause,
                              uint32_t AProf) override {
    // The flag and both enumerations are noted as numbers, in the order of the parameters: (9,
    // true, EnEchecRepart, cePasDeProfPourNiveau, 4) reads "9 1 3 2 4".
    J.Noter("PP.ModifierChangementEtat " + N(A) + " " + N(ARattache) + " " + N(static_cast<uint32_t>(AEtat)) + " " +
            N(static_cast<uint32_t>(ACause)) + " " + N(AProf));
  }
  void InitialiserDuree(uint32_t A, double ADuree) override {
    // std::to_string writes a double with six decimals, hence "1.500000" for 1.5 and "0.250000"
    // for 0.25 in the expected lines.
    J.Noter("PP.InitialiserDuree " + N(A) + " " + std::to_string(ADuree));
  }
  IPtr<IResultat> InitialiserDureeTableau(const TCardinalDynArray& A, double ADuree,
                                          TypeOptionOperationTableau AOption) override {
    // Here the journal's result goes back to the routine under test, which has to judge it. The
    // option is noted last, so the line also shows which one the routine chose, although its
    // caller never gives it.
    return J.Noter("PP.InitialiserDureeTableau " + L(A) + " " + std::to_string(ADuree) + " " + O(AOption));
  }
};

class TDoubleIServiceAlignementPrevisionnel : public TObjetInterfacable,
                                              public virtual test::TNonAttendu<IServiceAlignementPrevisionnel> {
  NV_DOUBLE_INTERFACE(IServiceAlignementPrevisionnel)
  void Supprimer(uint32_t A) override { J.Noter("AP.Supprimer " + N(A)); }
  // Unlike Supprimer, passes on the journal's result, so a test can have the deletion answer
  // nothing, a result without error or an error.
  IPtr<IResultat> SupprimerTableau(const TCardinalDynArray& A, TypeOptionOperationTableau AOption) override {
    return J.Noter("AP.SupprimerTableau " + L(A) + " " + O(AOption));
  }
};

class TDoubleIServiceIndisponibiliteConseil : public TObjetInterfacable,
                                              public virtual test::TNonAttendu<IServiceIndisponibiliteConseil> {
  NV_DOUBLE_INTERFACE(IServiceIndisponibiliteConseil)
  void Supprimer(uint32_t A) override { J.Noter("IC.Supprimer " + N(A)); }
  IPtr<IResultat> SupprimerTableau(const TCardinalDynArray& A, TypeOptionOperationTableau AOption) override {
    return J.Noter("IC.SupprimerTableau " + L(A) + " " + O(AOption));
  }
  // Notes the article, then the first and the last place. The three numbers differ in the test, 6,
  // 10 and 14, so swapped arguments would show.
  void ModifierPlaces(uint32_t A, uint32_t ADebut, uint32_t AFin) override {
    J.Noter("IC.ModifierPlaces " + N(A) + " " + N(ADebut) + " " + N(AFin));
  }
};

// Has the same methods as the double for the council itself. The prefix IPC instead of IC is what
// reveals a routine that asks for the wrong one of the two services.
class TDoubleIServiceIndisponibiliteParticipantConseil
    : public TObjetInterfacable,
      public virtual test::TNonAttendu<IServiceIndisponibiliteParticipantConseil> {
  NV_DOUBLE_INTERFACE(IServiceIndisponibiliteParticipantConseil)
  void Supprimer(uint32_t A) override { J.Noter("IPC.Supprimer " + N(A)); }
  IPtr<IResultat> SupprimerTableau(const TCardinalDynArray& A, TypeOptionOperationTableau AOption) override {
    return J.Noter("IPC.SupprimerTableau " + L(A) + " " + O(AOption));
  }
  void ModifierPlaces(uint32_t A, uint32_t ADebut, uint32_t AFin) override {
    J.Noter("IPC.ModifierPlaces " + N(A) + " " + N(ADebut) + " " + N(AFin));
  }
};

class TDoubleIServiceRelationRelationsMatiereMEF
    : public TObjetInterfacable,
      public virtual test::TNonAttendu<IServiceRelationRelationsMatiereMEF> {
  NV_DOUBLE_INTERFACE(IServiceRelationRelationsMatiereMEF)
  void Creer(uint32_t AMere, uint32_t AFille, uint32_t& ANumeroCree) override {
    // Mother first, daughter second: (4, 5) reads "RRMM.Creer 4 5", so a routine that swapped the
    // two relations would fail the comparison.
    J.Noter("RRMM.Creer " + N(AMere) + " " + N(AFille));
    // Reached only when the journal did not raise, as in the creation of a forecast teacher.
    ANumeroCree = J.NumeroCree;
  }
  void Supprimer(uint32_t A) override { J.Noter("RRMM.Supprimer " + N(A)); }
};

// Only the array deletion is expected here; no test in this group deletes a single forecast
// service.
class TDoubleIServiceServicePrevisionnel : public TObjetInterfacable,
                                           public virtual test::TNonAttendu<IServiceServicePrevisionnel> {
  NV_DOUBLE_INTERFACE(IServiceServicePrevisionnel)
  IPtr<IResultat> SupprimerTableau(const TCardinalDynArray& A, TypeOptionOperationTableau AOption) override {
    return J.Noter("SP.SupprimerTableau " + L(A) + " " + O(AOption));
  }
};

class TDoubleIServiceRelationStructureMatiereMEF
    : public TObjetInterfacable,
      public virtual test::TNonAttendu<IServiceRelationStructureMatiereMEF> {
  NV_DOUBLE_INTERFACE(IServiceRelationStructureMatiereMEF)
  IPtr<IResultat> DetacherStructureTableau(const TCardinalDynArray& A, TypeOptionOperationTableau AOption) override {
    // A detachment follows the same pattern as the array deletions: numbers, option, and a result
    // that the routine must examine.
    return J.Noter("RSMM.DetacherStructureTableau " + L(A) + " " + O(AOption));
  }
};

#undef NV_DOUBLE_INTERFACE

// Puts a double behind each of the eight interfaces on the proxy list of the current base, and
// gives five tables a current article. The routines under test take no service or base as
// argument, so the current base is the one way to hand them the doubles.
class AppelsServicesPrevisionnelConseils : public ::testing::Test {
 protected:
  void SetUp() override {
    // The base may already have a proxy list. If it has none, the fixture makes one and keeps it
    // in FListe; the base receives just the raw pointer.
    if (!Base->ListeProxies()) {
      FListe.reset(Creer<TListeProxiesServicesInvocables>());
      TSetupBaseXi::SetListeProxies(Base.operator->(), FListe.get());
    }
    // The cast names the path to IInterface. A double can be converted to it through
    // TObjetInterfacable as well as through its service interface.
    Inscrire(IServiceAlignementMatierePrevisionnel::IID,
             static_cast<IServiceAlignementMatierePrevisionnel*>(&AlignementsMatiere));
    Inscrire(IServiceProfesseurPrevisionnel::IID, static_cast<IServiceProfesseurPrevisionnel*>(&Professeurs));
    Inscrire(IServiceAlignementPrevisionnel::IID, static_cast<IServiceAlignementPrevisionnel*>(&Alignements));
    Inscrire(IServiceIndisponibiliteConseil::IID, static_cast<IServiceIndisponibiliteConseil*>(&Conseils));
    Inscrire(IServiceIndisponibiliteParticipantConseil::IID,
             static_cast<IServiceIndisponibiliteParticipantConseil*>(&Participants));
    Inscrire(IServiceRelationRelationsMatiereMEF::IID, static_cast<IServiceRelationRelationsMatiereMEF*>(&Liens));
    Inscrire(IServiceServicePrevisionnel::IID, static_cast<IServiceServicePrevisionnel*>(&Services));
    Inscrire(IServiceRelationStructureMatiereMEF::IID, static_cast<IServiceRelationStructureMatiereMEF*>(&Structures));
    // A current article in each table of the current-article forms.
    Courant(*Base->FAlignementMatierePrevisionnel, Base.Article(*Base->FAlignementMatierePrevisionnel, [](auto&) {}));
    // Article returns the number of the article it makes. The initialiser is empty because the
    // tests need the number and not the content.
    Courant(*Base->FProfesseurPrevisionnel, Base.Article(*Base->FProfesseurPrevisionnel, [](auto&) {}));
    Courant(*Base->FIndisponibiliteConseil, Base.Article(*Base->FIndisponibiliteConseil, [](auto&) {}));
    Courant(*Base->FIndisponibiliteParticipantConseil,
            Base.Article(*Base->FIndisponibiliteParticipantConseil, [](auto&) {}));
    Courant(*Base->FRelationRelationsMatiereMEF, Base.Article(*Base->FRelationRelationsMatiereMEF, [](auto&) {}));
  }
  void TearDown() override {
    // Takes the doubles off the list while they still exist. They are members, destroyed after
    // TearDown, and the proxies must not keep pointing at them. One test calls this itself, so it
    // has to work twice in a row.
    for (const TGUID& service :
         {IServiceAlignementMatierePrevisionnel::IID, IServiceProfesseurPrevisionnel::IID,
          IServiceAlignementPrevisionnel::IID, IServiceIndisponibiliteConseil::IID,
          IServiceIndisponibiliteParticipantConseil::IID, IServiceRelationRelationsMatiereMEF::IID,
          IServiceServicePrevisionnel::IID, IServiceRelationStructureMatiereMEF::IID})
      Base->ListeProxies()->SetProxy(service, nullptr);
  }
  // The list holds proxies and not services, so the double is wrapped first. The same GUID serves
  // for the proxy and for its place in the list.
  void Inscrire(const TGUID& AService, IInterface* AImpl) {
    Base->ListeProxies()->SetProxy(AService, test::NouveauProxy(AService, AImpl));
  }
  template <class T>
  void Courant(T& ATable, uint32_t ANumero) {
    // A failed ASSERT leaves this helper alone and SetUp goes on, but GoogleTest then does not run
    // the test's body, since a fatal failure was recorded during SetUp.
    ASSERT_TRUE(ATable.AccederParNumero(ANumero));
  }

  // Declared first, so it is built before the other members and destroyed after them.
  TBaseZyvCourante Base;
  // Stays empty when the base came with a list of its own.
  UniqueObjet<TListeProxiesServicesInvocables> FListe;
  // Must stay above the doubles: they take a reference to it when they are built, and members are
  // built in the order of declaration.
  TJournal Journal;
  TDoubleIServiceAlignementMatierePrevisionnel AlignementsMatiere{Journal};
  TDoubleIServiceProfesseurPrevisionnel Professeurs{Journal};
  TDoubleIServiceAlignementPrevisionnel Alignements{Journal};
  TDoubleIServiceIndisponibiliteConseil Conseils{Journal};
  TDoubleIServiceIndisponibiliteParticipantConseil Participants{Journal};
  TDoubleIServiceRelationRelationsMatiereMEF Liens{Journal};
  TDoubleIServiceServicePrevisionnel Services{Journal};
  TDoubleIServiceRelationStructureMatiereMEF Structures{Journal};
};

// Each guarded call: the line the service receives (the current article for the Courant forms), True
// when it returned and False when it raised.
TEST_F(AppelsServicesPrevisionnelConseils, AppelGardeVraiSiRetourFauxSiException) {
  // Read before the calls so that the expected lines can name the current articles. The numbers
  // stay valid through both passes because the doubles note the deletions without carrying them
  // out.
  const std::string amp = N(Base->FAlignementMatierePrevisionnel->NumArticleCourant());
  const std::string pp = N(Base->FProfesseurPrevisionnel->NumArticleCourant());
  const std::string ic = N(Base->FIndisponibiliteConseil->NumArticleCourant());
  const std::string ipc = N(Base->FIndisponibiliteParticipantConseil->NumArticleCourant());
  const std::string rrmm = N(Base->FRelationRelationsMatiereMEF->NumArticleCourant());
  // One routine with its arguments bound, and the single line the service should receive from it.
  struct Cas {
    std::function<bool()> Appel;
    std::string Ligne;
  };
  const std::vector<Cas> cas = {
      {[] { return SupprimerViaServiceAlignementMatierePrevisionnel(7); }, "AMP.Supprimer 7"},
      {[] { return SupprimerViaServiceAlignementMatierePrevisionnelCourant(); }, "AMP.Supprimer " + amp},
      {[] { return SupprimerViaServiceProfesseurPrevisionnel(8); }, "PP.Supprimer 8"},
      {[] { return SupprimerViaServiceProfesseurPrevisionnelCourant(); }, "PP.Supprimer " + pp},
      {[] {
         // Distinct values in each position make a swapped argument visible, apart from the flag,
         // which reads 1.
         return ModifierChangementEtatViaServiceProfesseurPrevisionnel(9, true, TypeEtatServiceRepart::EnEchecRepart,
                                                                       TypeCauseEchecRepart::cePasDeProfPourNiveau, 4);
       },
       "PP.ModifierChangementEtat 9 1 3 2 4"},
      {[] {
         // This form takes no article number; the routine supplies the current one in front. The
         // rest reads "0 1 0 0": not attached, Attribue as 1, ceInconnu as 0, and teacher 0.
         return ModifierChangementEtatViaServiceProfesseurPrevisionnelCourant(false, TypeEtatServiceRepart::Attribue,
                                                                              TypeCauseEchecRepart::ceInconnu, 0);
       },
       "PP.ModifierChangementEtat " + pp + " 0 1 0 0"},
      {[] { return InitialiserDureeViaServiceProfesseurPrevisionnel(3, 1.5); }, "PP.InitialiserDuree 3 1.500000"},
      {[] { return InitialiserDureeViaServiceProfesseurPrevisionnelCourant(0.25); },
       "PP.InitialiserDuree " + pp + " 0.250000"},
      {[] { return SupprimerViaServiceAlignementPrevisionnel(5); }, "AP.Supprimer 5"},
      {[] { return SupprimerViaServiceIndisponibiliteConseil(6); }, "IC.Supprimer 6"},
      {[] { return SupprimerViaServiceIndisponibiliteConseilCourant(); }, "IC.Supprimer " + ic},
      {[] { return ModifierPlacesViaServiceIndisponibiliteConseil(6, 10, 14); }, "IC.ModifierPlaces 6 10 14"},
      {[] { return SupprimerViaServiceIndisponibiliteParticipantConseil(2); }, "IPC.Supprimer 2"},
      {[] { return SupprimerViaServiceIndisponibiliteParticipantConseilCourant(); }, "IPC.Supprimer " + ipc},
      {[] { return ModifierPlacesViaServiceIndisponibiliteParticipantConseil(2, 1, 3); }, "IPC.ModifierPlaces 2 1 3"},
      {[] { return ModifierPlacesViaServiceIndisponibiliteParticipantConseilCourant(4, 5); },
       "IPC.ModifierPlaces " + ipc + " 4 5"},
      {[] { return SupprimerViaServiceRelationRelationsMatiereMEF(3); }, "RRMM.Supprimer 3"},
      {[] { return SupprimerViaServiceRelationRelationsMatiereMEFCourant(); }, "RRMM.Supprimer " + rrmm},
  };
  // The same table serves twice: first the service returns and True is expected, then it raises
  // and False is expected. An exception that escaped the routine would fail the case.
  for (bool lever : {false, true}) {
    for (const Cas& c : cas) {
      SCOPED_TRACE(c.Ligne + (lever ? " (raises)" : ""));
      // Without this the lines of the earlier cases would pile up and the comparison with a single
      // line would fail from the second case on.
      Journal.Lignes.clear();
      Journal.Lever = lever;
      EXPECT_EQ(c.Appel(), !lever);
      // Holds in the raising pass too: the routine made its call once, with the right arguments,
      // and did not try again.
      EXPECT_EQ(Journal.Lignes, std::vector<std::string>{c.Ligne});
    }
  }
}

// The array routines: an empty array calls nothing and answers True; otherwise the service goes on
// after a failing element, and the answer is True for no result or a result that holds no error.
TEST_F(AppelsServicesPrevisionnelConseils, TableauVideNAppellePasEtResultatPartielSansErreurEstVrai) {
  // Built from the enumerator and not written as a digit, so the expected lines follow the
  // enumeration if its values change.
  const std::string continuer = O(TypeOptionOperationTableau::OOT_ContinuerSiErreur);
  // The routine takes the array alone here. The option never appears among its parameters, but it
  // does appear in the expected line.
  struct Cas {
    std::function<bool(const TCardinalDynArray&)> Appel;
    std::string Ligne;
  };
  const std::vector<Cas> cas = {
      {[](const TCardinalDynArray& a) { return InitialiserDureeTableauViaServiceProfesseurPrevisionnel(a, 2.0); },
       "PP.InitialiserDureeTableau 1,2, 2.000000 " + continuer},
      {[](const TCardinalDynArray& a) { return SupprimerTableauViaServiceAlignementPrevisionnel(a); },
       "AP.SupprimerTableau 1,2, " + continuer},
      {[](const TCardinalDynArray& a) { return SupprimerTableauViaServiceIndisponibiliteConseil(a); },
       "IC.SupprimerTableau 1,2, " + continuer},
      {[](const TCardinalDynArray& a) { return SupprimerTableauViaServiceIndisponibiliteParticipantConseil(a); },
       "IPC.SupprimerTableau 1,2, " + continuer},
      {[](const TCardinalDynArray& a) { return SupprimerTableauViaServiceServicePrevisionnel(a); },
       "SP.SupprimerTableau 1,2, " + continuer},
      {[](const TCardinalDynArray& a) { return DetacherStructureTableauViaServiceRelationStructureMatiereMEF(a); },
       "RSMM.DetacherStructureTableau 1,2, " + continuer},
  };
  // Rien is a null result, Partiel a result that holds no error, Erreur a result that is an error,
  // and Leve an exception.
  enum Reponse { Rien, Partiel, Erreur, Leve };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Ligne);
    Journal.Lignes.clear();
    // Set to raise for the empty array, so that a call made by mistake would be refused as well as
    // noted. True together with an empty journal shows that the service was left alone.
    Journal.Lever = true;
    EXPECT_TRUE(c.Appel({}));
    EXPECT_TRUE(Journal.Lignes.empty());
    // The order matters little, because lines, raise and result are all set again for each answer.
    for (Reponse r : {Rien, Partiel, Erreur, Leve}) {
      Journal.Lignes.clear();
      Journal.Lever = r == Leve;
      // A new TResultat holds no error. The explicit IPtr conversions give the branches one type.
      // For Leve the result stays null, since the exception leaves Noter before it can be
      // returned.
      Journal.Resultat = r == Partiel  ? IPtr<IResultat>(Creer<TResultat>())
                         : r == Erreur ? IPtr<IResultat>(NouvelleErreur("refus"))
                                       : nullptr;
      // Only the first two answers count as success. The streamed r prints as a number on failure:
      // 0 for Rien up to 3 for Leve.
      EXPECT_EQ(c.Appel({1, 2}), r == Rien || r == Partiel) << r;
      EXPECT_EQ(Journal.Lignes, std::vector<std::string>{c.Ligne});
    }
  }
}

// The creation of a forecast teacher leaves the created article current; a raise leaves the table's
// current article where it was.
TEST_F(AppelsServicesPrevisionnelConseils, CreationDUnProfesseurPrevisionnelLeRendCourant) {
  TXiProfesseurPrevisionnel& table = *Base->FProfesseurPrevisionnel;
  // The article that SetUp made current; the table must be back on it before each attempt.
  const uint32_t avant = table.NumArticleCourant();
  // The double creates nothing, so the article that the routine will move to has to exist
  // beforehand.
  const uint32_t cree = Base.Article(table, [](auto&) {});
  // Goes back to the first article, so that finding the table on cree later proves that the
  // routine moved it.
  ASSERT_TRUE(table.AccederParNumero(avant));
  Journal.NumeroCree = cree;
  EXPECT_TRUE(CreerViaServiceProfesseurPrevisionnel(1, 2, 3));
  EXPECT_EQ(table.NumArticleCourant(), cree);
  // Leaves cree again. Otherwise the failed attempt would start on the article just created, and
  // an unwanted move to it could not be seen.
  ASSERT_TRUE(table.AccederParNumero(avant));
  Journal.Lever = true;
  EXPECT_FALSE(CreerViaServiceProfesseurPrevisionnel(1, 2, 3));
  EXPECT_EQ(table.NumArticleCourant(), avant);
  // Two equal lines: the second attempt also reached the service, so its False comes from the
  // raise and not from a call that was never made.
  EXPECT_EQ(Journal.Lignes, (std::vector<std::string>{"PP.Creer 1 2 3", "PP.Creer 1 2 3"}));
}

// The creation of a mother-daughter link of subject-MEF relations leaves the link current; a raise leaves
// the table's current article where it was.
TEST_F(AppelsServicesPrevisionnelConseils, CreationDUnLienDeRelationsMatiereMEFLeRendCourant) {
  TXiRelationRelationsMatiereMEF& table = *Base->FRelationRelationsMatiereMEF;
  const uint32_t avant = table.NumArticleCourant();
  // A daughter of its own: a relation is the daughter of one link at most.
  const uint32_t cree = Base.Article(table, [](TypeRelationRelationsMatiereMEF& l) { l.NumeroRelationFille = 5; });
  // Zero would mean that there is no link to move to. The test stops here instead of failing
  // further on for an unclear reason.
  ASSERT_NE(cree, 0u);
  ASSERT_TRUE(table.AccederParNumero(avant));
  // The double will announce this existing link, whatever mother and daughter the routine sends.
  Journal.NumeroCree = cree;
  EXPECT_TRUE(CreerViaServiceRelationRelationsMatiereMEF(4, 5));
  EXPECT_EQ(table.NumArticleCourant(), cree);
  ASSERT_TRUE(table.AccederParNumero(avant));
  Journal.Lever = true;
  EXPECT_FALSE(CreerViaServiceRelationRelationsMatiereMEF(4, 5));
  // The number of the existing link is still in the journal, but the raise comes before the double
  // writes it, and the table stays put.
  EXPECT_EQ(table.NumArticleCourant(), avant);
  EXPECT_EQ(Journal.Lignes, (std::vector<std::string>{"RRMM.Creer 4 5", "RRMM.Creer 4 5"}));
}

// Without a service of the interface in the current base, the getter's failure is caught.
TEST_F(AppelsServicesPrevisionnelConseils, SansServiceFaux) {
  // Takes the services off the list before the calls. GoogleTest runs TearDown once more after the
  // body, which then sets proxies to null that are null already.
  TearDown();
  EXPECT_FALSE(SupprimerViaServiceIndisponibiliteConseil(1));
  // The array has one element because an empty one would be answered True without a call to the
  // service.
  EXPECT_FALSE(SupprimerTableauViaServiceAlignementPrevisionnel({1}));
  EXPECT_FALSE(CreerViaServiceProfesseurPrevisionnel(1, 2, 3));
  // The doubles were neither reached nor told to raise, so the three False answers come from the
  // search for the service.
  EXPECT_TRUE(Journal.Lignes.empty());
}

}  // namespace NV_FICHIER
}  // namespace nv
