// The contact-details service over a product base with the shared part of its local proxy lists: its
// interface against its method table, its row and rights declaration, the e-mail rule (a table of
// cases, alone and through ModifierEMail), the mobile prefixes changed without regard to case with a
// protected record failing alone, the deletion detaching one owner of each kind in order through their
// services (recording doubles) and rolled back when one refuses, the change to a record another person
// uses refused with nothing deleted, an array modification with a dead record, and the identity right
// of the record's owner asked on each call.
#include "services/shared/service_coordonnees.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/conversion_dynamique.h"
#include "kernel/support/proxies_fixtures.h"
#include "model/params/support/services_non_attendus_modele.h"
#include "model/shared/table_drv_coordonnees.h"
#include "model/shared/table_drv_etablissement.h"
#include "model/shared/table_drv_personnel.h"
#include "model/shared/table_drv_professeur.h"
#include "model/shared/table_drv_responsable.h"
#include "model/shared/table_drv_ville.h"
#include "model/timetable/base_xi_zyv.h"
#include "model/timetable/table_zyv_eleve.h"
#include "model/timetable/table_zyv_participants_conseil.h"
#include "services/shared/support/services_partages_essai.h"
#include "storage/shared/net_table_drv_etablissements.h"
#include "storage/shared/net_table_drv_geographie.h"
#include "storage/shared/net_table_drv_pays.h"

namespace nv::test {
namespace NV_FICHIER {

using O = TypeOptionOperationTableau;
using D = TypeDroitDe;
using Q = TypeDroitQuoi;

// Method names come out in the order the interface declares them. The tests rely on that order
// twice: against the hand-written slot list, and against the service's own-rule list, which has to
// match element by element and not just as a set.
template <class I>
std::vector<std::string> NomsDesMethodes() {
  std::vector<std::string> noms;
  const TInterfaceDeclaree& d = InterfaceDeclaree<I>();
  for (const TMethodeDeclaree& m : d.Methodes) noms.push_back(m.Nom);
  return noms;
}

// The owners' services: each detaching call noted ("Eleve 4 -> 0 sans suppression"), then the owner
// pointed to the new record, as the real services do; the kind named in Refuse raises instead.
struct TJournalProprietaires {
  // One journal serves the five doubles, so the order of its entries is also the order of calls
  // across the kinds, which a journal per double could not show.
  std::vector<std::string> Appels;
  // Holds one of the labels given to Noter: "Eleve", "President", "Autre", "Responsable" or
  // "Professeur". Left empty it matches none of them, so by default no double refuses.
  std::string Refuse;
  void Noter(const std::string& AGenre, uint32_t ANumero, uint32_t ACoordonnees, bool AAvecSuppression) {
    Appels.push_back(AGenre + " " + std::to_string(ANumero) + " -> " + std::to_string(ACoordonnees) +
                     (AAvecSuppression ? " avec suppression" : " sans suppression"));
    // The refusal comes after the entry is added and before the caller reaches Pointer. A refused
    // call is therefore visible in Appels while the owner still holds its former number.
    if (Refuse == AGenre) throw EResultat(IPtr<IResultat>(Creer<TResultatBaseModificationImpossible>()));
  }
};

// Works on a local copy of the owner's record, changes its one field and writes the whole record
// back with ModifierCS. Changing the copy alone would leave the table as it was, and the checks on
// NumeroCoordonnees after a deletion read the table.
template <class T>
void Pointer(TXiClientServeur<T>& ATable, uint32_t ANumero, uint32_t ACoordonnees) {
  T article = ATable.Get(ANumero);
  article.NumeroCoordonnees = ACoordonnees;
  ATable.ModifierCS(ANumero, article);
}

// IServiceEleve, IServicePresidentConseil, IServiceAutreParticipantConseil: the same method.
template <class I, class T>
class TParticipantEssai : public TObjetInterfacable, public virtual TNonAttendu<I> {
 public:
  // The journal and the table are held by reference, so both must exist before the double and
  // outlive it. The fixture ensures this by the order of its members.
  TParticipantEssai(TJournalProprietaires& AJournal, const char* AGenre, TXiClientServeur<T>& ATable)
      : TObjetInterfacable(false), J(AJournal), FGenre(AGenre), FTable(ATable) {}
  void ModifierCoordonnees(uint32_t ANumero, uint32_t ANumeroCoordonnees, bool AAvecSuppression) override {
    J.Noter(FGenre, ANumero, ANumeroCoordonnees, AAvecSuppression);
    Pointer(FTable, ANumero, ANumeroCoordonnees);
  }

 protected:
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override {
    return TrouverInterface<I>(this, iid, obj) || TObjetInterfacable::ObtenirInterface(iid, obj);
  }

 private:
  TJournalProprietaires& J;
  std::string FGenre;
  TXiClientServeur<T>& FTable;
};

// Cannot be an instance of TParticipantEssai, because this interface's ModifierCoordonnees returns
// a result where the other three return nothing.
class TResponsablesEssai : public TObjetInterfacable, public virtual TNonAttendu<IServiceResponsable> {
  NV_CLASSE(TResponsablesEssai, TObjetInterfacable)
 public:
  TResponsablesEssai(TJournalProprietaires& AJournal, TBaseXiDrv& ABase)
      : TObjetInterfacable(false), J(AJournal), B(ABase) {}
  IPtr<IResultat> ModifierCoordonnees(uint32_t ANumero, uint32_t ANumeroCoordonnees, bool AAvecSuppression) override {
    J.Noter("Responsable", ANumero, ANumeroCoordonnees, AAvecSuppression);
    Pointer(*B.FResponsable, ANumero, ANumeroCoordonnees);
    // A null result stands for plain success, as in the tests that check a call with EXPECT_FALSE
    // on what it returns. A refusal does not come this way: it leaves Noter as an exception.
    return nullptr;
  }

 protected:
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override {
    return TrouverInterface<IServiceResponsable>(this, iid, obj) || TObjetInterfacable::ObtenirInterface(iid, obj);
  }

 private:
  TJournalProprietaires& J;
  TBaseXiDrv& B;
};

// Set apart from the template because the teacher's interface names the method
// ModifierNumeroCoordonnees. The steps are the same: note the call, raise if refused, then move
// the teacher to the new number.
class TProfesseursEssai : public TObjetInterfacable, public virtual TNonAttendu<IServiceProfesseur> {
  NV_CLASSE(TProfesseursEssai, TObjetInterfacable)
 public:
  TProfesseursEssai(TJournalProprietaires& AJournal, TBaseXiDrv& ABase)
      : TObjetInterfacable(false), J(AJournal), B(ABase) {}
  void ModifierNumeroCoordonnees(uint32_t ANumero, uint32_t ANumeroCoordonnees, bool AAvecSuppression) override {
    J.Noter("Professeur", ANumero, ANumeroCoordonnees, AAvecSuppression);
    Pointer(*B.FProfesseur, ANumero, ANumeroCoordonnees);
  }

 protected:
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override {
    return TrouverInterface<IServiceProfesseur>(this, iid, obj) || TObjetInterfacable::ObtenirInterface(iid, obj);
  }

 private:
  TJournalProprietaires& J;
  TBaseXiDrv& B;
};

// Runs the real contact-details service over a product base, with the services of five owner kinds
// replaced by doubles. Tests create records through the helpers, act through Service() and then
// compare the journal J with the tables. Establishments and personnel have no double here, which
// some tests depend on.
class ServiceCoordonnees : public ::testing::Test {
 protected:
  // Members are initialised in the order they are declared, not in the order written here. The
  // doubles take tables out of Z and keep a reference to J, so S, Z and J have to stay declared
  // ahead of them.
  ServiceCoordonnees()
      : Z(*S.B.B),
        Eleves(J, "Eleve", *Z.FEleve),
        Presidents(J, "President", *Z.FPresidentConseil),
        Autres(J, "Autre", *Z.FAutreParticipantConseil),
        Responsables(J, *S.B.B),
        Professeurs(J, *S.B.B) {
    // From here on the service list gives these doubles to whoever asks for the five interfaces,
    // so the detaching calls made by the service under test end up in J.
    Enregistrer<IServiceEleve>(&Eleves);
    Enregistrer<IServicePresidentConseil>(&Presidents);
    Enregistrer<IServiceAutreParticipantConseil>(&Autres);
    Enregistrer<IServiceResponsable>(&Responsables);
    Enregistrer<IServiceProfesseur>(&Professeurs);
  }
  template <class I>
  void Enregistrer(I* ADouble) {
    S.Liste->SetProxy(I::IID, NouveauProxy(I::IID, ADouble));
  }
  IPtr<IServiceCoordonnees> Service() { return S.Service<IServiceCoordonnees>(); }
  // Reads what is stored without going through the service, so a check made with it adds no
  // question to a rights journal.
  TXiCoordonnees& Table() { return *Z.FCoordonnees; }

  // Goes through the service under test, not straight to the table. Under recorded rights, each
  // use therefore asks "DE_Creer DQ_SansDroit", which the test must grant or keep out of the
  // record. InitialiserArticle comes before the fields are set so that it cannot overwrite them.
  // The check is an EXPECT because an ASSERT cannot be used in a function that returns a value.
  uint32_t Coordonnees(const std::string& AIndicatif = "+ex", const std::string& AEMail = "") {
    TypeCoordonnees c{};
    Table().InitialiserArticle(c);
    c.TelephonePortable.Indicatif = AIndicatif;
    c.EMail = AEMail;
    uint32_t n = 0;
    EXPECT_FALSE(Service()->CreerSurModele(c, n));
    return n;
  }
  // Owners are put in their table directly, with no service call, so creating one asks the
  // contact-details service nothing and leaves J empty.
  uint32_t Etablissement(uint32_t ACoordonnees) {
    return S.B.Article(*Z.FEtablissement, [&](TypeEtablissement& e) {
      // The counter is shared by all the owner helpers and raised before use, so names never
      // repeat within a test: an establishment then a pupil give "Lycée 1" and "Eleve2".
      e.Nom = "Lycée " + std::to_string(++Compteur);
      e.NumeroCoordonnees = ACoordonnees;
    });
  }
  uint32_t Eleve(uint32_t ACoordonnees) {
    return S.B.Article(*Z.FEleve, [&](TypeEleve& e) {
      e.Nom = "Eleve" + std::to_string(++Compteur);
      e.NumeroCoordonnees = ACoordonnees;
    });
  }
  uint32_t President(uint32_t ACoordonnees) {
    return S.B.Article(*Z.FPresidentConseil, [&](TypePresidentConseil& p) {
      p.Nom = "President" + std::to_string(++Compteur);
      p.NumeroCoordonnees = ACoordonnees;
    });
  }
  uint32_t Autre(uint32_t ACoordonnees) {
    return S.B.Article(*Z.FAutreParticipantConseil, [&](TypeAutreParticipantConseil& p) {
      p.Nom = "Autre" + std::to_string(++Compteur);
      p.NumeroCoordonnees = ACoordonnees;
    });
  }
  uint32_t Responsable(uint32_t ACoordonnees) {
    return S.B.Article(*Z.FResponsable, [&](TypeResponsable& r) {
      r.Nom = "Responsable" + std::to_string(++Compteur);
      r.NumeroCoordonnees = ACoordonnees;
    });
  }
  uint32_t Professeur(uint32_t ACoordonnees) {
    return S.B.Article(*Z.FProfesseur, [&](TypeProfesseur& p) {
      p.Nom = "Professeur" + std::to_string(++Compteur);
      p.NumeroCoordonnees = ACoordonnees;
    });
  }
  // The owner kind that deletion does not detach: a record held by a member of personnel cannot be
  // deleted, which the refusal test uses.
  uint32_t Personnel(uint32_t ACoordonnees) {
    return S.B.Article(*Z.FPersonnel, [&](TypePersonnel& p) {
      p.Nom = "Personnel" + std::to_string(++Compteur);
      p.NumeroCoordonnees = ACoordonnees;
    });
  }

  TServicesPartagesEssai S;
  // Refers to the base owned by S, so S must be declared before it.
  TBaseXiZYV& Z;
  TJournalProprietaires J;
  TParticipantEssai<IServiceEleve, TypeEleve> Eleves;
  TParticipantEssai<IServicePresidentConseil, TypePresidentConseil> Presidents;
  TParticipantEssai<IServiceAutreParticipantConseil, TypeAutreParticipantConseil> Autres;
  TResponsablesEssai Responsables;
  TProfesseursEssai Professeurs;
  int Compteur = 0;
};

// Compares names and positions together: a method inserted, removed or moved in the interface
// fails here even if all the names are still known.
TEST(ServiceCoordonneesInterface, MethodsInSlotOrderAndGuid) {
  EXPECT_EQ(IServiceCoordonnees::IID, Guid("{A578CE04-FFDE-4CDA-A579-E4A09393AEA9}"));
  const std::vector<std::string> attendues = {"CreerSurModele",
                                              "ModifierSurModele",
                                              "ModifierAdresse1",
                                              "ModifierAdresse2",
                                              "ModifierAdresse3",
                                              "ModifierAdresse4",
                                              "ModifierCodePostal",
                                              "ModifierNumeroVille",
                                              "ModifierNumeroVilleTableau",
                                              "ModifierNumeroDepartement",
                                              "ModifierNumeroDepartementTableau",
                                              "ModifierNumeroPays",
                                              "ModifierNumeroPaysTableau",
                                              "ModifierAdressePrivee",
                                              "ModifierTelephoneFixe",
                                              "ModifierTelephonePortable",
                                              "MettreAJourIndicatifsTelephonique",
                                              "ModifierSMSAutorise",
                                              "ModifierAutreTelephone",
                                              "ModifierEMail",
                                              "ModifierEMailAutorise",
                                              "ModifierCourrierPapierAutorise",
                                              "ModifierSiteInternet",
                                              "Supprimer",
                                              "SupprimerTableau",
                                              "FaireSurChangementCoordonnees"};
  EXPECT_EQ(NomsDesMethodes<IServiceCoordonnees>(), attendues);
}

TEST(ServiceCoordonneesInterface, EMailRule) {
  struct Cas {
    const char* ancien;
    const char* nouveau;
    bool avant;
    bool apres;
  };
  for (const Cas& c :
       {Cas{"", "a@b.fr", false, true}, Cas{"a@b.fr", "", true, false}, Cas{"a@b.fr", "", false, false},
        Cas{"", "", true, false}, Cas{"a@b.fr", "c@d.fr", false, false}, Cas{"a@b.fr", "c@d.fr", true, true}}) {
    SCOPED_TRACE(std::string(c.ancien) + " -> " + c.nouveau);
    // The function corrects its last argument in place, so it is given a local copy and the case's
    // expected value is compared with what that copy has become.
    bool autorise = c.avant;
    CorrigerAutorisationEMail(c.ancien, c.nouveau, autorise);
    EXPECT_EQ(autorise, c.apres);
  }
}

TEST_F(ServiceCoordonnees, TheRowBuildsTheServiceWhoseEveryMethodChecksItself) {
  IPtr<IProxyServiceInvocable> proxy = S.Liste->GetProxy(IServiceCoordonnees::IID);
  ASSERT_TRUE(proxy);
  EXPECT_EQ(proxy->GetVisibilite(), 10u);
  IPtr<IInterface> impl;
  S.Liste->ServiceDuProxy(IServiceCoordonnees::IID, impl);
  // The list hands out an interface. The conversion shows that the object behind it is the real
  // service and not a double.
  EXPECT_NE(ConversionDynamique<TServiceCoordonnees>(impl.get()), nullptr);

  const TDroitsServiceDeclares* droits = TDroitsServices::Chercher(IServiceCoordonnees::IID);
  ASSERT_NE(droits, nullptr);
  EXPECT_EQ(droits->Sujet, Q::DQ_SansDroit);
  // The own-rule list must contain all the interface's methods in declaration order, so a method
  // added to the interface without its own rule breaks this equality.
  EXPECT_EQ(droits->ReglesPropres, NomsDesMethodes<IServiceCoordonnees>());
  // Checking its own rights does not exempt a method from having a declared action. The name is
  // streamed so that a failure tells which method lacks one.
  for (const std::string& m : NomsDesMethodes<IServiceCoordonnees>())
    EXPECT_TRUE(TDroitsServices::ActionDe(*droits, m)) << m;
}

TEST_F(ServiceCoordonnees, ModifierEMailCorrectsTheAuthorisationOnlyWhenAsked) {
  struct Cas {
    const char* ancien;
    bool autoriseAvant;
    const char* nouveau;
    bool correction;
    bool autoriseApres;
  };
  // The first four cases ask for the correction and follow the e-mail rule. The last two repeat a
  // first address and an erased one without asking for it: the authorisation then stays false and
  // true respectively, although the rule would have reversed both.
  for (const Cas& c : {Cas{"", false, "a@b.fr", true, true}, Cas{"a@b.fr", true, "", true, false},
                       Cas{"a@b.fr", false, "c@d.fr", true, false}, Cas{"a@b.fr", true, "c@d.fr", true, true},
                       Cas{"", false, "a@b.fr", false, false}, Cas{"a@b.fr", true, "", false, true}}) {
    SCOPED_TRACE(std::string(c.ancien) + " -> " + c.nouveau + (c.correction ? " corrigé" : ""));
    const uint32_t n = Coordonnees("+ex", c.ancien);
    // Sets the starting authorisation explicitly, since the record was created with an address and
    // no stated choice. It must come before ModifierEMail, whose outcome depends on it when one
    // address replaces another.
    ASSERT_FALSE(Service()->ModifierEMailAutorise(n, c.autoriseAvant));
    EXPECT_FALSE(Service()->ModifierEMail(n, c.nouveau, c.correction));
    EXPECT_EQ(Table().Get(n).EMail, c.nouveau);
    EXPECT_EQ(Table().Get(n).EMailAutorise, c.autoriseApres);
  }
}

TEST_F(ServiceCoordonnees, PrefixesChangeWithoutRegardToCaseAndAProtectedRecordFailsAlone) {
  // The rights are recorded before the records are created, so DE_Creer must be among those
  // granted. DE_Modifier is granted for records without an owner and for those of a responsible,
  // but not for a teacher's, which is what makes one record fail.
  TDroitsAppelEnregistres droits;
  droits.Droits.Accordes = {
      {D::DE_Creer, Q::DQ_SansDroit}, {D::DE_Modifier, Q::DQ_SansDroit}, {D::DE_Modifier, Q::DQ_Responsable_Identite}};
  const uint32_t a = Coordonnees("+ex"), b = Coordonnees("+EX"), autre = Coordonnees("+32");
  // The order of creation matters: the protected record comes after a and b and before c, so the
  // cancelling pass at the end has records on both sides of the failure.
  const uint32_t protege = Coordonnees("+Ex"), c = Coordonnees("+eX");
  const uint32_t responsable = Responsable(c);
  Professeur(protege);  // whose identity this user may not modify

  // Four of the five records match "+ex" in one case or another; "+32" does not. Of the four, a
  // and b have no owner and c has a responsible, so they change. The teacher's record is refused,
  // and the pass still goes on to c.
  IPtr<IResultat> r = Service()->MettreAJourIndicatifsTelephonique("+ex", "+99", O::OOT_ContinuerSiErreur);
  for (uint32_t n : {a, b, c}) EXPECT_EQ(Table().Get(n).TelephonePortable.Indicatif, "+99") << n;
  EXPECT_EQ(Table().Get(autre).TelephonePortable.Indicatif, "+32");
  EXPECT_EQ(Table().Get(protege).TelephonePortable.Indicatif, "+Ex");
  auto* partiel = ConversionDynamique<TResultatBaseModificationTableauPartielle>(r.get());
  ASSERT_NE(partiel, nullptr);
  EXPECT_EQ(partiel->FEchecs, TCardinalDynArray{protege});
  // Three records were changed, yet the count is 0. This operation's result tells which records
  // failed and cannot be used to learn how many were changed.
  EXPECT_EQ(partiel->FNombreSucces, 0);  // successes are not declared
  EXPECT_TRUE(partiel->GetEstUneErreur());
  // One refusal, one journal line: the records that were granted leave no entry.
  EXPECT_EQ(droits.Droits.Journal.size(), 1u);
  EXPECT_NE(
      std::find(droits.Droits.Questions.begin(), droits.Droits.Questions.end(), "DE_Modifier DQ_Responsable_Identite"),
      droits.Droits.Questions.end());
  (void)responsable;

  // Cancelling at the first failure raises; the records before it stay changed.
  for (uint32_t n : {a, b, c}) ASSERT_FALSE(Service()->ModifierTelephonePortable(n, {"+ex", "0600"}));
  // The protected record still has "+Ex" from the first pass, so it matches "+EX" again. The pass
  // changes a and b, raises at the protected record and never reaches c.
  EXPECT_THROW(Service()->MettreAJourIndicatifsTelephonique("+EX", "+98", O::OOT_AnnulerSiErreur), EResultat);
  EXPECT_EQ(Table().Get(a).TelephonePortable.Indicatif, "+98");
  EXPECT_EQ(Table().Get(b).TelephonePortable.Indicatif, "+98");
  EXPECT_EQ(Table().Get(c).TelephonePortable.Indicatif, "+ex");  // after the protected record
}

// The owners are created in an order different from the expected one, so the journal shows the
// service's own order and not that of creation.
TEST_F(ServiceCoordonnees, DeletionDetachesTheFirstOwnerOfEachKindInOrder) {
  const uint32_t n = Coordonnees();
  const uint32_t etablissement = Etablissement(n), professeur = Professeur(n), responsable = Responsable(n);
  const uint32_t eleve = Eleve(n), president = President(n), autre = Autre(n);

  EXPECT_FALSE(Service()->Supprimer(n));
  // Each owner is sent to number 0 with the deletion flag off: the owners' services only detach,
  // and the record itself is deleted by the call in progress.
  EXPECT_EQ(J.Appels,
            (std::vector<std::string>{"Autre " + std::to_string(autre) + " -> 0 sans suppression",
                                      "President " + std::to_string(president) + " -> 0 sans suppression",
                                      "Eleve " + std::to_string(eleve) + " -> 0 sans suppression",
                                      "Responsable " + std::to_string(responsable) + " -> 0 sans suppression",
                                      "Professeur " + std::to_string(professeur) + " -> 0 sans suppression"}));
  // The establishment is detached too, although no journal entry mentions it: it does not go
  // through one of the doubled services.
  EXPECT_EQ(Z.FEtablissement->Get(etablissement).NumeroCoordonnees, 0u);
  EXPECT_EQ(Z.FResponsable->Get(responsable).NumeroCoordonnees, 0u);
  EXPECT_FALSE(Table().Existe(n));
}

TEST_F(ServiceCoordonnees, ARefusedOwnerOrAnOwnerOfNoListedKindKeepsEverything) {
  const uint32_t n = Coordonnees();
  const uint32_t etablissement = Etablissement(n), responsable = Responsable(n);
  // The responsible's double raises before it changes its record, so the number checked below is
  // the original one on that side as well.
  J.Refuse = "Responsable";
  EXPECT_THROW(Service()->Supprimer(n), EResultat);
  EXPECT_TRUE(Table().Existe(n));
  EXPECT_EQ(Z.FEtablissement->Get(etablissement).NumeroCoordonnees, n);  // rolled back
  EXPECT_EQ(Z.FResponsable->Get(responsable).NumeroCoordonnees, n);

  const uint32_t m = Coordonnees();
  Personnel(m);
  // Personnel is not a kind the deletion detaches, so the record is still in use and must survive.
  // The test requires a failure without fixing the class of the exception.
  EXPECT_ANY_THROW(Service()->Supprimer(m));
  EXPECT_TRUE(Table().Existe(m));
  // Number 0 means "no record" for an owner, and asking to delete it is an error, not a call
  // without effect.
  EXPECT_THROW(Service()->Supprimer(0), EExceptionArticleInexistant);
}

TEST_F(ServiceCoordonnees, AChangeToARecordAnotherPersonUsesIsRefusedAndDeletesNothing) {
  // Three situations: ancien belongs to the responsible who is changing, utilise will belong to a
  // pupil, and libre has no owner.
  const uint32_t ancien = Coordonnees(), utilise = Coordonnees(), libre = Coordonnees();
  const uint32_t responsable = Responsable(ancien);
  Eleve(utilise);

  // The same number: nothing, even with the deletion asked.
  EXPECT_FALSE(Service()->FaireSurChangementCoordonnees(ancien, ancien, true));
  EXPECT_TRUE(Table().Existe(ancien));
  EXPECT_TRUE(J.Appels.empty());

  try {
    // Caught by hand and not with EXPECT_THROW, because the result inside the exception is checked
    // for its class and its message.
    Service()->FaireSurChangementCoordonnees(ancien, utilise, true);
    ADD_FAILURE() << "no refusal";
  } catch (const EResultat& e) {
    EXPECT_NE(ConversionDynamique<TResultatBaseModificationImpossible>(e.GetResultat().get()), nullptr);
    EXPECT_EQ(e.GetResultat()->GetMessage(), "Modification impossible");
  }
  EXPECT_TRUE(Table().Existe(ancien));
  // The refusal comes before any detaching: an empty journal shows that the responsible was not
  // touched, beyond the old record still being there.
  EXPECT_TRUE(J.Appels.empty());

  // A free record: the old one is deleted, its responsible detached first.
  EXPECT_FALSE(Service()->FaireSurChangementCoordonnees(ancien, libre, true));
  EXPECT_FALSE(Table().Existe(ancien));
  EXPECT_EQ(J.Appels,
            std::vector<std::string>{"Responsable " + std::to_string(responsable) + " -> 0 sans suppression"});
  // Without the deletion the old record stays.
  EXPECT_FALSE(Service()->FaireSurChangementCoordonnees(libre, Coordonnees(), false));
  EXPECT_TRUE(Table().Existe(libre));
}

TEST_F(ServiceCoordonnees, AnArrayModificationGoesOnPastADeadRecord) {
  const uint32_t ville = S.B.Article(*Z.FVille, [](TypeVille& v) { v.Libelle = "Brest"; });
  // b is created before mort is deleted, so it cannot receive the freed number. With mort in the
  // middle of the array, a success on b proves that the loop went on after the failure.
  const uint32_t a = Coordonnees(), mort = Coordonnees(), b = Coordonnees();
  ASSERT_FALSE(Service()->Supprimer(mort));
  IPtr<IResultat> r = Service()->ModifierNumeroVilleTableau({a, mort, b}, ville, O::OOT_ContinuerSiErreurRetourSucces);
  auto* partiel = ConversionDynamique<TResultatBaseModificationTableauPartielle>(r.get());
  ASSERT_NE(partiel, nullptr);
  // Here the successes are counted, unlike in the prefix update: a and b give 2, and mort is the
  // one failure.
  EXPECT_EQ(partiel->FNombreSucces, 2);
  EXPECT_EQ(partiel->FEchecs, TCardinalDynArray{mort});
  EXPECT_EQ(Table().Get(a).NumeroVille, ville);
  EXPECT_EQ(Table().Get(b).NumeroVille, ville);
}

// Nothing is granted during the loop, so each call is refused and the question it asked can be
// read alone. The owner's kind decides the subject of that question; a record without an owner
// falls back on DQ_SansDroit.
TEST_F(ServiceCoordonnees, EachCallAsksTheIdentityRightOfTheRecordsOwner) {
  TDroitsAppelEnregistres droits;
  struct Cas {
    const char* proprietaire;
    // Attaches an owner to the given record and returns the owner's number, or 0 when the case has
    // none. Only the teacher's case uses the number.
    std::function<uint32_t(uint32_t)> creer;
    std::string question;
  };
  const std::vector<Cas> cas = {
      {"aucun", [](uint32_t) { return 0u; }, "DE_Modifier DQ_SansDroit"},
      {"établissement", [&](uint32_t n) { return Etablissement(n); }, "DE_Modifier DQ_Parametre_Identite"},
      {"président", [&](uint32_t n) { return President(n); }, "DE_Modifier DQ_Conseil"},
      {"élève", [&](uint32_t n) { return Eleve(n); }, "DE_Modifier DQ_Eleve_Identite"},
      {"responsable", [&](uint32_t n) { return Responsable(n); }, "DE_Modifier DQ_Responsable_Identite"},
      {"professeur", [&](uint32_t n) { return Professeur(n); }, "DE_Modifier DQ_Professeurs_Identite prof "},
      {"personnel", [&](uint32_t n) { return Personnel(n); }, "DE_Modifier DQ_Personnel_Identite"}};
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.proprietaire);
    // Recording is off while the record is created, otherwise the creation would be refused in its
    // turn, as nothing is granted. It is turned on again just before the call under test, with
    // both journals emptied.
    droits.Droits.EnRequete = false;  // the fixture's own calls
    const uint32_t n = Coordonnees();
    const uint32_t proprietaire = c.creer(n);
    droits.Droits.EnRequete = true;
    droits.Droits.Questions.clear();
    droits.Droits.Journal.clear();
    std::string question = c.question;
    // The teacher's question also carries the teacher's number, known only once the owner exists:
    // for teacher 3 the expected text ends with "prof 3".
    if (question.ends_with("prof ")) question += std::to_string(proprietaire);

    EXPECT_THROW(Service()->ModifierAdresse1(n, "1 rue Haute"), EResultatAnnulation);
    // Equality with a single element also proves that the right is asked once per call, not once
    // more at another level.
    EXPECT_EQ(droits.Droits.Questions, std::vector<std::string>{question});
    EXPECT_EQ(droits.Droits.Journal,
              std::vector<std::string>{"Appel refusé : utilisateur UTIL7, service IServiceCoordonnees, méthode "
                                       "ModifierAdresse1"});
    // The refusal comes before the write: the address is still empty.
    EXPECT_EQ(Table().Get(n).Adresse1, "");
  }
  // Granted: the call goes through; a creation asks the no-owner subject.
  droits.Droits.Accordes = {{D::DE_Creer, Q::DQ_SansDroit}, {D::DE_Supprimer, Q::DQ_Eleve_Identite}};
  droits.Droits.Questions.clear();
  // Recording is still on from the last pass of the loop, so this creation is itself a question
  // and comes first in the expected list.
  const uint32_t n = Coordonnees();
  Eleve(n);
  EXPECT_FALSE(Service()->Supprimer(n));
  // Deleting detaches the pupil through its double, which asks no right, so the deletion accounts
  // for one question only, about the owner's identity.
  EXPECT_EQ(droits.Droits.Questions,
            (std::vector<std::string>{"DE_Creer DQ_SansDroit", "DE_Supprimer DQ_Eleve_Identite"}));
}

// A peer's calls through a calling-side proxy over a shared base whose tables are stored (no product
// tables): the records and numbers travel by ident, and the rights are asked by the service alone.
TEST(ServiceCoordonneesClient, APeersCallsTravelByIdentAndOnlyTheServiceAsksTheRights) {
  TServicesPartagesStockes s({&TInstanciateurDepartement::Instancier, &TInstanciateurPays::Instancier,
                              &TInstanciateurVille::Instancier, &TInstanciateurCoordonnees::Instancier});
  IPtr<TInvocateurBouclage> invocateur;
  IPtr<IServiceCoordonnees> client = s.Client<IServiceCoordonnees>(invocateur);
  TDroitsAppelEnregistres droits;
  // Deletion is deliberately left out, so that the same call can be seen refused first and
  // accepted later.
  droits.Droits.Accordes = {{D::DE_Creer, Q::DQ_SansDroit}, {D::DE_Modifier, Q::DQ_SansDroit}};

  TypeCoordonnees c{};
  s.B->FCoordonnees->InitialiserArticle(c);
  c.EMail = "a@b.fr";
  uint32_t n = 0;
  EXPECT_FALSE(client->CreerSurModele(c, n));
  ASSERT_TRUE(s.B->FCoordonnees->Existe(n));
  // The record argument works both ways: after the call, c holds the stored record with its ident,
  // and the modification below starts from that.
  EXPECT_EQ(c.Ident, s.B->FCoordonnees->Get(n).Ident);  // the stored record came back

  c.Adresse1 = "2 place Haute";
  EXPECT_FALSE(client->ModifierSurModele(n, c));
  // An erased address with the correction asked: the authorisation must end up false, which shows
  // that the flag reaches the service through the proxy.
  EXPECT_FALSE(client->ModifierEMail(n, "", true));
  EXPECT_EQ(s.B->FCoordonnees->Get(n).Adresse1, "2 place Haute");
  EXPECT_FALSE(s.B->FCoordonnees->Get(n).EMailAutorise);
  // Three calls, three questions. A check on the calling side as well would have doubled them.
  EXPECT_EQ(droits.Droits.Questions, (std::vector<std::string>{"DE_Creer DQ_SansDroit", "DE_Modifier DQ_SansDroit",
                                                               "DE_Modifier DQ_SansDroit"}));

  EXPECT_THROW(client->Supprimer(n), EResultatAnnulation);
  EXPECT_TRUE(s.B->FCoordonnees->Existe(n));
  // The right is added to the set already in force and the next call obeys it, so rights are
  // consulted at each call and not fixed when the client is created.
  droits.Droits.Accordes.insert({D::DE_Supprimer, Q::DQ_SansDroit});
  EXPECT_FALSE(client->Supprimer(n));
  EXPECT_FALSE(s.B->FCoordonnees->Existe(n));
}

}  // namespace NV_FICHIER
}  // namespace nv::test
