// The establishment, base-establishment and establishment-kind services over a product base with the
// shared part of its local proxy lists (the real contact-details service behind them): their interfaces
// against their method tables, their rows and subjects, the contact-details field mapping (one table,
// the fields the form does not carry back to their initial values), each contact field creating the
// record once then changing it, the e-mail authorisation's correction on both branches, a base
// establishment over a reused, a created or an unnamed establishment (and its rollback), export folders
// that could leave their folder refused, the server's own deletion question, and a kind's deletion moving
// its establishments in one transaction that a refusal undoes whole.
#include "services/shared/services_etablissements.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/conversion_dynamique.h"
#include "model/shared/support/cles_references.h"
#include "model/shared/table_drv_coordonnees.h"
#include "model/shared/table_drv_departement.h"
#include "model/shared/table_drv_etablissement.h"
#include "model/shared/table_drv_etablissement_base.h"
#include "model/shared/table_drv_genre_etablissement.h"
#include "model/shared/table_drv_pays.h"
#include "model/shared/table_drv_professeur.h"
#include "model/shared/table_drv_ville.h"
#include "model/timetable/support/cles_references_zyv.h"
#include "net/services/exceptions_services.h"
#include "services/shared/service_coordonnees.h"
#include "services/shared/support/services_partages_essai.h"
#include "storage/shared/net_table_drv_etablissements.h"
#include "storage/shared/net_table_drv_geographie.h"
#include "storage/shared/net_table_drv_pays.h"

namespace nv::test {
namespace NV_FICHIER {

// Walks the interface's declared method table in its own order and keeps duplicates, so comparing
// the result with a literal vector fails on a missing, extra, renamed or swapped method, not just
// on a different set of names.
template <class I>
std::vector<std::string> NomsDesMethodes() {
  std::vector<std::string> noms;
  for (const TMethodeDeclaree& m : InterfaceDeclaree<I>().Methodes) noms.push_back(m.Nom);
  return noms;
}

// Google Test builds a new fixture for each TEST_F, so the base, the service list and the record
// numbers start afresh in every test. The helpers below read the tables directly, which lets a
// test check what a service stored without going through another service.
class ServicesEtablissements : public ::testing::Test {
 protected:
  // Gives the raw pointer held by S.B. It stays owned by S, so it must not outlive the fixture.
  TBaseXiZYV* B() { return S.B.operator->(); }
  template <class I>
  IPtr<I> Service() {
    return S.Service<I>();
  }
  // A service method answers a null result when the change is accepted, which is why success is
  // written EXPECT_FALSE throughout. EXPECT is used rather than ASSERT because ASSERT returns
  // without a value and cannot stand in a function that returns a number. If nothing is created,
  // the caller gets 0.
  uint32_t Etablissement(const std::string& ANom, const std::string& ARNE = "") {
    uint32_t n = 0;
    EXPECT_FALSE(Service<IServiceEtablissement>()->Creer(ANom, ARNE, TypeUtilisationsEtablissement{}, n));
    return n;
  }
  // Follows the link stored in the establishment to its contact-details number. 0 means that no
  // record is linked, which the tests rely on to tell "not created yet" from "created".
  uint32_t Coordonnees(uint32_t AEtablissement) { return B()->FEtablissement->Get(AEtablissement).NumeroCoordonnees; }
  // Counts the contact records of the whole base, not those of one establishment, so the tests
  // take the count just before a call and compare it with the count just after.
  size_t NombreCoordonnees() { return B()->FCoordonnees->NumerosArticles().size(); }

  TServicesPartagesEssai S;
  // Its initializer reads S.B, and members are built in declaration order, so S has to stay
  // declared above F.
  TFabriqueArticles F{*static_cast<TBaseXi*>(S.B.operator->()), JeuZYV()};
};

TEST_F(ServicesEtablissements, EachInterfaceHoldsItsMethodsInSlotOrderUnderItsGuid) {
  EXPECT_EQ(IServiceEtablissement::IID, Guid("{2C25FF07-E67B-4C56-B771-2F43F28226A6}"));
  // The comparison is between vectors, so position counts: a method inserted in the middle of the
  // interface fails here even if every old name is still present.
  EXPECT_EQ(NomsDesMethodes<IServiceEtablissement>(), (std::vector<std::string>{"CreerSurModele",
                                                                                "Creer",
                                                                                "Supprimer",
                                                                                "ModifierSurModele",
                                                                                "ModifierNom",
                                                                                "ModifierAbreviation",
                                                                                "ModifierSigle",
                                                                                "ModifierGenreEtablissement",
                                                                                "ModifierAcademie",
                                                                                "ModifierZone",
                                                                                "ModifierStatut",
                                                                                "ModifierUtilisation",
                                                                                "ModifierNumeroRNE",
                                                                                "ModifierCoordonnees",
                                                                                "ModifierAdresse1",
                                                                                "ModifierAdresse2",
                                                                                "ModifierAdresse3",
                                                                                "ModifierAdresse4",
                                                                                "ModifierCodePostal",
                                                                                "ModifierVille",
                                                                                "ModifierDepartement",
                                                                                "ModifierPays",
                                                                                "ModifierTelSecretariat",
                                                                                "ModifierTelScolarite",
                                                                                "ModifierFax",
                                                                                "ModifierEmail",
                                                                                "ModifierSiteInternet"}));
  EXPECT_EQ(IServiceEtablissementBase::IID, Guid("{DCA30121-CDF0-490C-B863-C402429402F1}"));
  EXPECT_EQ(NomsDesMethodes<IServiceEtablissementBase>(),
            (std::vector<std::string>{
                "Creer", "Supprimer", "ModifierRang", "ModifierSensible", "ModifierNumeroRNESconet",
                "ModifierDateFichiersSconet", "ModifierAnneeScolaireSconetEtablissement",
                "ModifierOrigineConstructionEtablissement", "ModifierOrigineConstructionTableauEtablissements",
                "ModifierCheminExportTamBrixEtablissement", "ModifierNumeroHebergementEtablissement",
                "ModifierCheminExportSocleEntEtablissement", "ModifierEtablissement"}));
  EXPECT_EQ(IServiceEtablissementInterne::IID, Guid("{8855B2A4-5B74-4EF4-AA0E-1E84C6F020DF}"));
  // The internal interface declares a single method, the deletion question that a later test asks
  // directly.
  EXPECT_EQ(NomsDesMethodes<IServiceEtablissementInterne>(), std::vector<std::string>{"PeutEtreSupprime"});
  EXPECT_EQ(IServiceGenreEtablissement::IID, Guid("{BDABB81C-79A7-4C2A-B9D7-EA5EA7173EA2}"));
  EXPECT_EQ(NomsDesMethodes<IServiceGenreEtablissement>(),
            (std::vector<std::string>{"CreerSurModele", "Creer", "Supprimer", "ModifierLibelle"}));
}

TEST_F(ServicesEtablissements, EachServiceIsTheRealClassInItsRowWithItsSubject) {
  // One row per interface that carries a rights declaration. The internal interface is left out of
  // the loop because its expectations are the reverse: local visibility and no declared rights.
  struct Cas {
    TGUID guid;
    TypeDroitQuoi sujet;
  };
  using Q = TypeDroitQuoi;
  for (const Cas& c : {Cas{IServiceEtablissement::IID, Q::DQ_Parametre_Identite},
                       Cas{IServiceEtablissementBase::IID, Q::DQ_Parametre_Site},
                       Cas{IServiceGenreEtablissement::IID, Q::DQ_Parametre_Identite}}) {
    SCOPED_TRACE(c.guid.ToString());
    IPtr<IProxyServiceInvocable> proxy = S.Liste->GetProxy(c.guid);
    // ASSERT rather than EXPECT, because the next line dereferences the proxy and a null one would
    // crash the test instead of failing it.
    ASSERT_TRUE(proxy);
    EXPECT_EQ(proxy->GetVisibilite(), 10u);
    IPtr<IInterface> impl;
    S.Liste->ServiceDuProxy(c.guid, impl);
    EXPECT_EQ(ConversionDynamique<TServiceLocalFactice>(impl.get()), nullptr);
    EXPECT_NE(QueryInterfaceParGuid(impl.get(), c.guid), nullptr);
    const TDroitsServiceDeclares* droits = TDroitsServices::Chercher(c.guid);
    // Chercher gives null for an interface with no declared rights, so the pointer is checked
    // before its subject is read.
    ASSERT_NE(droits, nullptr);
    EXPECT_EQ(droits->Sujet, c.sujet);
  }
  // The server's own interface: the same object, behind a proxy that peers cannot call.
  IPtr<IProxyServiceInvocable> interne = S.Liste->GetProxy(IServiceEtablissementInterne::IID);
  ASSERT_TRUE(interne);
  EXPECT_EQ(interne->GetVisibilite(), VisibiliteLocale);
  EXPECT_NE(ConversionDynamique<TProxyServiceLocal>(interne.get()), nullptr);
  // No rights are declared for the internal interface, so the lookup must come back null, where
  // the three rows above must find an entry.
  EXPECT_EQ(TDroitsServices::Chercher(IServiceEtablissementInterne::IID), nullptr);
  IPtr<IServiceEtablissementInterne> service = Service<IServiceEtablissementInterne>();
  // Two interface pointers to one object may hold different addresses in C++, so the raw pointers
  // are not compared. Identite brings both to a common identity first.
  EXPECT_EQ(Identite(service.get()), Identite(Service<IServiceEtablissement>().get()));
}

// The whole contact details replace the record: each field of the establishment's form lands in its
// field of the record, every other field takes the table's initial value again (SMSAutorise back to it).
TEST_F(ServicesEtablissements, ContactDetailsMapFieldByFieldAndTheRestReturnsToItsInitialValue) {
  const uint32_t etablissement = Etablissement("Lycée Nord");
  // Changing one address line makes the contact record, so the ModifierCoordonnees call further
  // down works on an existing record and not on the path that creates one.
  ASSERT_FALSE(Service<IServiceEtablissement>()->ModifierAdresse1(etablissement, "ancienne"));
  const uint32_t coordonnees = Coordonnees(etablissement);
  ASSERT_NE(coordonnees, 0u);
  // The initial values are read from the table itself and not written here as constants, so the
  // test still holds if the table's defaults change.
  TypeCoordonnees initial{};
  B()->FCoordonnees->InitialiserArticle(initial);
  IPtr<IServiceCoordonnees> service = Service<IServiceCoordonnees>();
  // Each of the four flags is set to the opposite of its initial value. Without this, a flag that
  // the whole-record change forgot to reset would already equal its initial value and the test
  // would pass for the wrong reason.
  ASSERT_FALSE(service->ModifierSMSAutorise(coordonnees, !initial.SMSAutorise));
  ASSERT_FALSE(service->ModifierAdressePrivee(coordonnees, !initial.AdressePrivee));
  ASSERT_FALSE(service->ModifierCourrierPapierAutorise(coordonnees, !initial.CourrierPapierAutorise));
  ASSERT_FALSE(service->ModifierEMailAutorise(coordonnees, !initial.EMailAutorise));

  // Each text differs from the others, and the three telephone numbers differ in their last digit,
  // so two fields swapped in the mapping show up as a mismatch.
  TypeCoordonneesEtablissement e;
  e.Adresse1 = "1 rue A";
  e.Adresse2 = "bât. B";
  e.Adresse3 = "esc. C";
  e.Adresse4 = "BP 4";
  e.CodePostal = "35000";
  // The town, department and country are real records made by the factory, since the contact
  // details hold them by number and an unknown town is refused, as the next test shows.
  e.NumeroVille = F.Creer("TXiVille");
  e.NumeroDepartement = F.Creer("TXiDepartement");
  e.NumeroPays = F.Creer("TXiPays");
  e.TelSecretariat = "0200000001";
  e.TelScolarite = "0200000002";
  e.Fax = "0200000003";
  e.SiteInternet = "http://lycee.example";
  e.EMail = "secretariat@lycee.example";
  ASSERT_FALSE(Service<IServiceEtablissement>()->ModifierCoordonnees(etablissement, e));
  // The replacement must happen in place: the establishment keeps the same contact number rather
  // than being linked to a second record.
  EXPECT_EQ(Coordonnees(etablissement), coordonnees);
  const TypeCoordonnees c = B()->FCoordonnees->Get(coordonnees);

  // Values are held as text so that strings, numbers and flags can share one table and one
  // comparison loop.
  struct Champ {
    const char* nom;
    std::string obtenu, attendu;
  };
  // The generic parameter serves both record numbers and flags. A bool is promoted to int, so a
  // flag compares as "0" or "1".
  auto texte = [](auto v) { return std::to_string(v); };
  // Three form fields land under another name: TelSecretariat goes to TelephoneFixe, TelScolarite
  // to TelephonePortable.Numero and Fax to AutreTelephone. For example "0200000002" is expected as
  // the mobile's number with an empty Indicatif. The last four rows expect the initial values and
  // not the inverted ones set above.
  const std::vector<Champ> champs = {
      {"Adresse1", c.Adresse1, e.Adresse1},
      {"Adresse2", c.Adresse2, e.Adresse2},
      {"Adresse3", c.Adresse3, e.Adresse3},
      {"Adresse4", c.Adresse4, e.Adresse4},
      {"CodePostal", c.CodePostal, e.CodePostal},
      {"NumeroVille", texte(c.NumeroVille), texte(e.NumeroVille)},
      {"NumeroDepartement", texte(c.NumeroDepartement), texte(e.NumeroDepartement)},
      {"NumeroPays", texte(c.NumeroPays), texte(e.NumeroPays)},
      {"TelephoneFixe", c.TelephoneFixe, e.TelSecretariat},
      {"TelephonePortable.Numero", c.TelephonePortable.Numero, e.TelScolarite},
      {"TelephonePortable.Indicatif", c.TelephonePortable.Indicatif, ""},
      {"AutreTelephone", c.AutreTelephone, e.Fax},
      {"SiteInternet", c.SiteInternet, e.SiteInternet},
      {"EMail", c.EMail, e.EMail},
      {"SMSAutorise", texte(c.SMSAutorise), texte(initial.SMSAutorise)},
      {"AdressePrivee", texte(c.AdressePrivee), texte(initial.AdressePrivee)},
      {"CourrierPapierAutorise", texte(c.CourrierPapierAutorise), texte(initial.CourrierPapierAutorise)},
      {"EMailAutorise", texte(c.EMailAutorise), texte(initial.EMailAutorise)},
  };
  for (const Champ& champ : champs) EXPECT_EQ(champ.obtenu, champ.attendu) << champ.nom;

  // Without contact details, the same call creates the record and links it.
  const uint32_t autre = Etablissement("Collège Sud");
  // Taken after the second establishment exists and before its contact details do, so the
  // difference of 1 can come only from the call below.
  const size_t avant = NombreCoordonnees();
  ASSERT_FALSE(Service<IServiceEtablissement>()->ModifierCoordonnees(autre, e));
  EXPECT_EQ(NombreCoordonnees(), avant + 1);
  EXPECT_EQ(B()->FCoordonnees->Get(Coordonnees(autre)).AutreTelephone, e.Fax);
}

// Each contact field: the first call creates one record with that field and links it, the second
// changes that record only.
TEST_F(ServicesEtablissements, EachContactFieldCreatesTheRecordOnceThenChangesIt) {
  // Two records of each kind are needed because round 2 must write a value different from round 1.
  // With the same number twice, a second call that did nothing would go unnoticed.
  const uint32_t ville1 = F.Creer("TXiVille"), ville2 = F.Creer("TXiVille");
  const uint32_t dep1 = F.Creer("TXiDepartement"), dep2 = F.Creer("TXiDepartement");
  const uint32_t pays1 = F.Creer("TXiPays"), pays2 = F.Creer("TXiPays");
  using S_ = IServiceEtablissement;
  // A row pairs the call that writes a field with the function that reads it back from the record.
  // The results of the calls are not looked at here; the stored record is what decides.
  struct Cas {
    const char* nom;
    std::function<void(S_&, uint32_t, int)> appel;  // the value of round 1 or 2
    std::function<std::string(const TypeCoordonnees&)> champ;
    std::string premier, second;
  };
  auto txt = [](int i) { return "v" + std::to_string(i); };
  // The calls capture by reference the record numbers and the text helper, so the table must not
  // outlive this test's locals. For a text field, round 1 writes "v1" and round 2 "v2".
  const std::vector<Cas> cas = {
      {"Adresse1", [&](S_& s, uint32_t n, int i) { s.ModifierAdresse1(n, txt(i)); },
       [](const TypeCoordonnees& c) { return c.Adresse1; }, "v1", "v2"},
      {"Adresse2", [&](S_& s, uint32_t n, int i) { s.ModifierAdresse2(n, txt(i)); },
       [](const TypeCoordonnees& c) { return c.Adresse2; }, "v1", "v2"},
      {"Adresse3", [&](S_& s, uint32_t n, int i) { s.ModifierAdresse3(n, txt(i)); },
       [](const TypeCoordonnees& c) { return c.Adresse3; }, "v1", "v2"},
      {"Adresse4", [&](S_& s, uint32_t n, int i) { s.ModifierAdresse4(n, txt(i)); },
       [](const TypeCoordonnees& c) { return c.Adresse4; }, "v1", "v2"},
      {"CodePostal", [&](S_& s, uint32_t n, int i) { s.ModifierCodePostal(n, txt(i)); },
       [](const TypeCoordonnees& c) { return c.CodePostal; }, "v1", "v2"},
      {"Ville", [&](S_& s, uint32_t n, int i) { s.ModifierVille(n, i == 1 ? ville1 : ville2); },
       [](const TypeCoordonnees& c) { return std::to_string(c.NumeroVille); }, std::to_string(ville1),
       std::to_string(ville2)},
      {"Departement", [&](S_& s, uint32_t n, int i) { s.ModifierDepartement(n, i == 1 ? dep1 : dep2); },
       [](const TypeCoordonnees& c) { return std::to_string(c.NumeroDepartement); }, std::to_string(dep1),
       std::to_string(dep2)},
      {"Pays", [&](S_& s, uint32_t n, int i) { s.ModifierPays(n, i == 1 ? pays1 : pays2); },
       [](const TypeCoordonnees& c) { return std::to_string(c.NumeroPays); }, std::to_string(pays1),
       std::to_string(pays2)},
      {"TelSecretariat", [&](S_& s, uint32_t n, int i) { s.ModifierTelSecretariat(n, txt(i)); },
       [](const TypeCoordonnees& c) { return c.TelephoneFixe; }, "v1", "v2"},
      // The school office's number is the mobile's, with no country code.
      {"TelScolarite", [&](S_& s, uint32_t n, int i) { s.ModifierTelScolarite(n, txt(i)); },
       [](const TypeCoordonnees& c) { return c.TelephonePortable.Indicatif + "|" + c.TelephonePortable.Numero; }, "|v1",
       "|v2"},
      {"Fax", [&](S_& s, uint32_t n, int i) { s.ModifierFax(n, txt(i)); },
       [](const TypeCoordonnees& c) { return c.AutreTelephone; }, "v1", "v2"},
      {"SiteInternet", [&](S_& s, uint32_t n, int i) { s.ModifierSiteInternet(n, txt(i)); },
       [](const TypeCoordonnees& c) { return c.SiteInternet; }, "v1", "v2"},
  };
  IPtr<IServiceEtablissement> service = Service<IServiceEtablissement>();
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    // A new establishment per row guarantees that it has no contact record yet, so round 1 goes
    // through the creation path for every field and not just for the first.
    const uint32_t etablissement = Etablissement(std::string("Etab ") + c.nom);
    const size_t avant = NombreCoordonnees();
    c.appel(*service, etablissement, 1);
    const uint32_t coordonnees = Coordonnees(etablissement);
    // Stops here if nothing was linked, since the number is used below to read the record.
    ASSERT_NE(coordonnees, 0u);
    EXPECT_EQ(NombreCoordonnees(), avant + 1);
    EXPECT_EQ(c.champ(B()->FCoordonnees->Get(coordonnees)), c.premier);
    c.appel(*service, etablissement, 2);
    // Round 2 must find the link left by round 1: same contact number and a count still at avant +
    // 1. A service that created a record on each call would give avant + 2.
    EXPECT_EQ(Coordonnees(etablissement), coordonnees);
    EXPECT_EQ(NombreCoordonnees(), avant + 1);
    EXPECT_EQ(c.champ(B()->FCoordonnees->Get(coordonnees)), c.second);
  }
  // A refused town (no such record) leaves neither a record nor a link behind.
  const uint32_t etablissement = Etablissement("Etab refusé");
  const size_t avant = NombreCoordonnees();
  // The number lies 50 above the last town made. The two checks that follow go together: a count
  // back to avant with a link left behind would point at a missing record, and a link at 0 with a
  // higher count would leave a record that nobody owns.
  EXPECT_ANY_THROW(service->ModifierVille(etablissement, ville2 + 50));
  EXPECT_EQ(Coordonnees(etablissement), 0u);
  EXPECT_EQ(NombreCoordonnees(), avant);
}

// On a record the establishment has, the authorisation is corrected whatever the caller asks; on the
// record this call makes, only when the caller asks.
TEST_F(ServicesEtablissements, TheEMailAuthorisationIsCorrectedAlwaysOnAnExistingRecordAsAskedOnANewOne) {
  // The expected flag amounts to "existant or correction": of the four combinations, only a new
  // record without the correction asked keeps the authorisation off.
  struct Cas {
    const char* nom;
    bool existant;
    bool correction;
    bool attendu;
  };
  TypeCoordonnees initial{};
  B()->FCoordonnees->InitialiserArticle(initial);
  // The whole table rests on this default. If the authorisation started as true, a corrected
  // record and an untouched one would look the same, so the test stops rather than pass without
  // proving anything.
  ASSERT_FALSE(initial.EMailAutorise);
  const std::vector<Cas> cas = {{"existing, not asked", true, false, true},
                                {"existing, asked", true, true, true},
                                {"new, not asked", false, false, false},
                                {"new, asked", false, true, true}};
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    const uint32_t etablissement = Etablissement(c.nom);
    if (c.existant) {
      // Setting an address is what gives the establishment its record beforehand. ModifierEmail
      // then finds it, and the count below must not move; in the "new" rows it must rise by 1.
      ASSERT_FALSE(Service<IServiceEtablissement>()->ModifierAdresse1(etablissement, "1 rue A"));
    }
    const size_t avant = NombreCoordonnees();
    ASSERT_FALSE(Service<IServiceEtablissement>()->ModifierEmail(etablissement, "a@b.example", c.correction));
    EXPECT_EQ(NombreCoordonnees(), avant + (c.existant ? 0 : 1));
    const TypeCoordonnees coordonnees = B()->FCoordonnees->Get(Coordonnees(etablissement));
    EXPECT_EQ(coordonnees.EMail, "a@b.example");
    EXPECT_EQ(coordonnees.EMailAutorise, c.attendu);
  }
}

TEST_F(ServicesEtablissements, AnEstablishmentNeverSharesContactDetailsAndTakesThemAlongWhenDeleted) {
  const uint32_t etablissement = Etablissement("Lycée Nord", "0350001A");
  ASSERT_FALSE(Service<IServiceEtablissement>()->ModifierAdresse1(etablissement, "1 rue A"));
  // The copy still carries the contact number of the original. That is the point of the case: the
  // creation must drop it, or two establishments would share one record and deleting one would
  // take the other's details.
  TypeEtablissement copie = B()->FEtablissement->Get(etablissement);
  copie.Ident = 0;  // a new record's
  copie.NumeroRNE = "0350002B";
  uint32_t cree = 0;
  ASSERT_FALSE(Service<IServiceEtablissement>()->CreerSurModele(copie, cree));
  EXPECT_EQ(B()->FEtablissement->Get(cree).NumeroCoordonnees, 0u);
  EXPECT_NE(copie.Ident, B()->FEtablissement->Get(etablissement).Ident);

  // A whole-record change keeps the stored contact details and ident.
  TypeEtablissement modele = B()->FEtablissement->Get(cree);
  modele.Nom = "Renommé";
  // Offers another establishment's contact number through the whole-record change. The stored link
  // is 0 and must stay 0, while the new name in the same model is taken.
  modele.NumeroCoordonnees = Coordonnees(etablissement);
  modele.Ident = 999999;
  ASSERT_FALSE(Service<IServiceEtablissement>()->ModifierSurModele(cree, modele));
  EXPECT_EQ(B()->FEtablissement->Get(cree).Nom, "Renommé");
  EXPECT_EQ(B()->FEtablissement->Get(cree).NumeroCoordonnees, 0u);

  // Read before the deletion, because the link is reached through the establishment and cannot be
  // looked up once that record is gone.
  const uint32_t coordonnees = Coordonnees(etablissement);
  ASSERT_FALSE(Service<IServiceEtablissement>()->Supprimer(etablissement));
  EXPECT_FALSE(B()->FEtablissement->Existe(etablissement));
  EXPECT_FALSE(B()->FCoordonnees->Existe(coordonnees));
}

// The base establishment of a national number: the establishment that has it, else a new one of that
// name and number (with no uses); an empty number always makes a new one.
TEST_F(ServicesEtablissements, ABaseEstablishmentReusesOrCreatesItsEstablishment) {
  // reutilise tells which branch is expected: the existing establishment linked as it is, or one
  // more record in the table.
  struct Cas {
    const char* nom;
    std::string rne;
    bool reutilise;
  };
  const std::vector<Cas> cas = {{"national number reused", "0350001A", true},
                                {"national number unknown", "0350009Z", false},
                                {"national number empty", "", false}};
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    // Each row works on a base of its own and not on the fixture's. All three rows create a base
    // establishment of rank Et_Secondaire, and since a rank accepts just one, the second row would
    // be refused in a shared base.
    TServicesPartagesEssai s;
    uint32_t existant = 0;
    ASSERT_FALSE(
        s.Service<IServiceEtablissement>()->Creer("Existant", "0350001A", TypeUtilisationsEtablissement{}, existant));
    // Counted after "Existant" is created, so reuse means no change and creation means exactly one
    // more.
    const size_t avant = s.B->FEtablissement->NumerosArticles().size();
    uint32_t base = 0;
    ASSERT_FALSE(
        s.Service<IServiceEtablissementBase>()->Creer(TypeRangEtablissement::Et_Secondaire, "Nouveau", c.rne, base));
    const TypeEtablissementBase b = s.B->FEtablissementBase->Get(base);
    EXPECT_EQ(b.Rang, TypeRangEtablissement::Et_Secondaire);
    // On reuse the name passed to the call is dropped: the record found by "0350001A" keeps
    // "Existant" and does not become "Nouveau".
    if (c.reutilise) {
      EXPECT_EQ(b.NumeroEtablissement, existant);
      EXPECT_EQ(s.B->FEtablissement->NumerosArticles().size(), avant);
      EXPECT_EQ(s.B->FEtablissement->Get(existant).Nom, "Existant");
    } else {
      EXPECT_NE(b.NumeroEtablissement, existant);
      EXPECT_EQ(s.B->FEtablissement->NumerosArticles().size(), avant + 1);
      const TypeEtablissement e = s.B->FEtablissement->Get(b.NumeroEtablissement);
      EXPECT_EQ(e.Nom, "Nouveau");
      EXPECT_EQ(e.NumeroRNE, c.rne);
      EXPECT_EQ(e.Utilisation, TypeUtilisationsEtablissement{});
    }
  }
}

TEST_F(ServicesEtablissements, ARefusedBaseEstablishmentTakesTheEstablishmentItMadeBack) {
  uint32_t premier = 0;
  ASSERT_FALSE(Service<IServiceEtablissementBase>()->Creer(TypeRangEtablissement::Et_Transitoire, "Un", "", premier));
  // Both counts are taken once the first base establishment is in place, so they describe the
  // state that the refused second call has to restore.
  const size_t etablissements = B()->FEtablissement->NumerosArticles().size();
  const size_t bases = B()->FEtablissementBase->NumerosArticles().size();
  uint32_t second = 0;
  // One base establishment per rank: the second of the rank is refused.
  EXPECT_ANY_THROW(
      Service<IServiceEtablissementBase>()->Creer(TypeRangEtablissement::Et_Transitoire, "Deux", "0359999X", second));
  EXPECT_EQ(B()->FEtablissement->NumerosArticles().size(), etablissements);
  EXPECT_EQ(B()->FEtablissementBase->NumerosArticles().size(), bases);
  // The lookup by national number answers 0 when no establishment has it. This complements the
  // counts: it shows that the establishment "Deux" itself is gone, not merely that the totals
  // match.
  EXPECT_EQ(B()->FEtablissement->NumeroArticleDeRNENumero("0359999X"), 0u);
}

// The export folders: a relative path that stays below its folder, or nothing; any other is refused and
// the stored folder kept.
TEST_F(ServicesEtablissements, AnExportFolderThatCouldLeaveItsFolderIsRefused) {
  struct Cas {
    std::string chemin;
    bool accepte;
  };
  // Two dots are refused as a whole path step, not as characters: "notes..2026" passes while
  // "exports/../../etc" does not, with either slash. The last row gives its length, 7 + 1 + 4 =
  // 12, because a string built from the literal alone would stop at the null character and become
  // "exports", an accepted path.
  const std::vector<Cas> cas = {{"", true},
                                {"exports", true},
                                {"exports/notes", true},
                                {"exports\\notes\\2026", true},
                                {"notes..2026", true},
                                {"/etc", false},
                                {"\\\\serveur\\partage", false},
                                {"C:\\exports", false},
                                {"..", false},
                                {"exports/../../etc", false},
                                {"exports\\..\\..\\windows", false},
                                {std::string("exports\0/etc", 12), false}};
  uint32_t base = 0;
  ASSERT_FALSE(Service<IServiceEtablissementBase>()->Creer(TypeRangEtablissement::Et_Secondaire, "Site", "", base));
  IPtr<IServiceEtablissementBase> service = Service<IServiceEtablissementBase>();
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.chemin);
    // The rule is checked alone and then through both methods that store a folder, so a method
    // that stopped applying it would fail even with the rule itself intact.
    EXPECT_EQ(CheminExportationAccepte(c.chemin), c.accepte);
    // Both folders go back to a known value before each row. Otherwise a refusal would have to be
    // compared with whatever the last accepted row had left.
    ASSERT_FALSE(service->ModifierCheminExportTamBrixEtablissement(base, "avant"));
    ASSERT_FALSE(service->ModifierCheminExportSocleEntEtablissement(base, "avant"));
    if (c.accepte) {
      EXPECT_FALSE(service->ModifierCheminExportTamBrixEtablissement(base, c.chemin));
      EXPECT_FALSE(service->ModifierCheminExportSocleEntEtablissement(base, c.chemin));
    } else {
      // The refusal comes as an exception and not as a returned result, and the check after the
      // branch confirms that "avant" is still stored.
      EXPECT_THROW(service->ModifierCheminExportTamBrixEtablissement(base, c.chemin), EArgumentInvalide);
      EXPECT_THROW(service->ModifierCheminExportSocleEntEtablissement(base, c.chemin), EArgumentInvalide);
    }
    const TypeEtablissementBase b = B()->FEtablissementBase->Get(base);
    EXPECT_EQ(b.CheminExportationTambrix, c.accepte ? c.chemin : "avant");
    EXPECT_EQ(b.CheminExportationSocleEnt, c.accepte ? c.chemin : "avant");
  }
}

TEST_F(ServicesEtablissements, AnEstablishmentNamedByABaseEstablishmentOrATeacherCannotBeDeleted) {
  const uint32_t libre = Etablissement("Libre"), vs = Etablissement("Service partagé");
  uint32_t base = 0;
  ASSERT_FALSE(Service<IServiceEtablissementBase>()->Creer(TypeRangEtablissement::Et_Secondaire, "Site", "", base));
  // With an empty national number the base establishment made its own establishment, so its number
  // has to be read back from the stored record.
  const uint32_t duSite = B()->FEtablissementBase->Get(base).NumeroEtablissement;
  const uint32_t professeur = F.Creer("TXiProfesseur", true);
  // The whole record is read, one field changed and the record written back, so the teacher's
  // other fields keep their values.
  TypeProfesseur p = B()->FProfesseur->Get(professeur);
  p.NumeroEtablissementVS = vs;
  B()->FProfesseur->ModifierCS(professeur, p);

  IPtr<IServiceEtablissementInterne> interne = Service<IServiceEtablissementInterne>();
  for (auto [etablissement, attendu] : {std::pair{libre, true}, std::pair{vs, false}, std::pair{duSite, false}}) {
    // Starts as true so that the expected false proves the call writes its output. Starting from
    // false, a method that left the argument alone would pass too.
    bool aConfirmer = true;
    EXPECT_EQ(interne->PeutEtreSupprime(etablissement, aConfirmer), attendu) << etablissement;
    EXPECT_FALSE(aConfirmer);
  }
}

// The establishments' service of this test moves the first establishment asked, then refuses.
class TEtablissementsRefuses : public TServiceEtablissement {
 public:
  using TServiceEtablissement::TServiceEtablissement;
  // Lets the first move through to the real service, so a change exists in the transaction, and
  // throws from the second on. With establishments A, B and C, the first one asked is moved, the
  // second is refused and the third is not reached.
  IPtr<IResultat> ModifierGenreEtablissement(uint32_t ANumero, uint32_t AGenre) override {
    // Creer is qualified with its namespace because inside this class the plain name would find
    // the service's own Creer method first.
    if (++Appels > 1) throw EResultat(IPtr<IResultat>(::nv::Creer<TResultatBaseModificationImpossible>()));
    return TServiceEtablissement::ModifierGenreEtablissement(ANumero, AGenre);
  }
  // Read by the test after the refusal, to prove that the deletion really got as far as a second
  // move.
  int Appels = 0;
};

TEST_F(ServicesEtablissements, AKindIsDeletedAfterItsEstablishmentsMoveToTheEmptyKindAndARefusalChangesNothing) {
  // The reserved empty kind, as the initial-articles manager records it.
  TypeGenreEtablissement modele{};
  // The model starts from the table's initial values and changes just its origin, which marks it
  // as the empty kind.
  B()->FGenreEtablissement->InitialiserArticle(modele);
  modele.OrigineCreation = TypeOrigineCreationGenreEtablissement::OCGE_Vide;
  uint32_t vide = 0;
  Service<IServiceGenreEtablissement>()->CreerSurModele(modele, vide);
  // Creating the record is not enough: the table must also know its number, as this is the kind
  // that receives the establishments when theirs is deleted.
  B()->FGenreEtablissement->SetNumeroArticleVide(vide);
  // The reserved kinds are refused before anything.
  EXPECT_THROW(Service<IServiceGenreEtablissement>()->Supprimer(vide), EResultat);

  uint32_t genre = 0;
  Service<IServiceGenreEtablissement>()->Creer("Internat d'excellence de la région", genre);
  // The label is cut to 25 characters, and the last one kept is the space after "de". The creation
  // is not refused for a label that is too long.
  EXPECT_EQ(std::string(B()->FGenreEtablissement->Get(genre).Libelle), "Internat d'excellence de ");
  // Three establishments, so that a refusal at the second leaves one already moved and one not yet
  // asked: both situations must end up the same after the rollback.
  const std::vector<uint32_t> etablissements{Etablissement("A"), Etablissement("B"), Etablissement("C")};
  for (uint32_t e : etablissements)
    ASSERT_FALSE(Service<IServiceEtablissement>()->ModifierGenreEtablissement(e, genre));

  {
    // A refusal at the second move: the first one is undone with the rest.
    S.Liste->SetProxy(IServiceEtablissement::IID, nullptr);
    // The slot is emptied first, and building the service on the list fills it again, since the
    // deletion below reaches this object. The raw pointer owns nothing, so Appels is read before
    // the slot is emptied again.
    TEtablissementsRefuses* refuses = Creer<TEtablissementsRefuses>(S.Liste.get(), nullptr, S.B.operator->());
    EXPECT_THROW(Service<IServiceGenreEtablissement>()->Supprimer(genre), EResultat);
    // Exactly 2 means one move done and one refused, so the deletion stopped at the first refusal.
    // A value of 1 or less would mean the rollback had nothing to undo.
    EXPECT_EQ(refuses->Appels, 2);
    EXPECT_TRUE(B()->FGenreEtablissement->Existe(genre));
    // Includes the establishment whose move had succeeded: it must be back in its kind, or a
    // failed deletion would leave the establishments split between two kinds.
    for (uint32_t e : etablissements) EXPECT_EQ(B()->FEtablissement->Get(e).NumeroGenreEtablissement, genre);
    S.Liste->SetProxy(IServiceEtablissement::IID, nullptr);
    // Puts the ordinary service back. With the refusing one still in the list, the deletion that
    // follows would be refused again, as its counter is already past 1.
    Creer<TServiceEtablissement>(S.Liste.get(), nullptr, S.B.operator->());
  }

  Service<IServiceGenreEtablissement>()->Supprimer(genre);
  EXPECT_FALSE(B()->FGenreEtablissement->Existe(genre));
  // The establishments are expected in the empty kind and not at 0, so none is left naming a
  // deleted kind.
  for (uint32_t e : etablissements) EXPECT_EQ(B()->FEtablissement->Get(e).NumeroGenreEtablissement, vide);
}

TEST_F(ServicesEtablissements, TheOriginArrayChangesEveryLiveBaseEstablishmentAndReportsTheOthers) {
  uint32_t a = 0, b = 0;
  // The two base establishments take different ranks because a second one of the same rank would
  // be refused.
  ASSERT_FALSE(Service<IServiceEtablissementBase>()->Creer(TypeRangEtablissement::Et_Secondaire, "A", "", a));
  ASSERT_FALSE(Service<IServiceEtablissementBase>()->Creer(TypeRangEtablissement::Et_Transitoire, "B", "", b));
  // 77 names no base establishment and stands between the two real ones on purpose: b can be
  // changed only if the operation goes on after the failure, which the last argument asks for.
  IPtr<IResultat> r = Service<IServiceEtablissementBase>()->ModifierOrigineConstructionTableauEtablissements(
      {a, 77, b}, TypeOrigineConstruction::OC_STSWEB, TypeOptionOperationTableau::OOT_ContinuerSiErreur);
  ASSERT_TRUE(r);
  IPtr<IResultatOperationTableau> tableau = Supports<IResultatOperationTableau>(r);
  ASSERT_TRUE(tableau);
  // The array result lists the numbers that failed, so the caller gets {77} and can tell it from a
  // and b, which are changed all the same.
  EXPECT_EQ(tableau->GetEchecs(), TCardinalDynArray{77});
  for (uint32_t n : {a, b})
    EXPECT_EQ(B()->FEtablissementBase->Get(n).OrigineConstruction, TypeOrigineConstruction::OC_STSWEB);
}

// A peer's calls through a calling-side proxy over a shared base whose tables are stored: the contact
// details travel whole with their town by ident, the rights of the establishments are asked (and those
// of the contact-details service it calls), and a refused export folder comes back as its exception.
TEST(ServicesEtablissementsClient, APeersCallsTravelByIdentAndARefusedFolderReachesIt) {
  using D = TypeDroitDe;
  using Q = TypeDroitQuoi;
  // Tables stand after those their records refer to by number: towns, departments and countries
  // before contact details, contact details and kinds before establishments, and these before base
  // establishments.
  TServicesPartagesStockes s({&TInstanciateurDepartement::Instancier, &TInstanciateurPays::Instancier,
                              &TInstanciateurVille::Instancier, &TInstanciateurZone::Instancier,
                              &TInstanciateurCoordonnees::Instancier, &TInstanciateurGenreEtablissement::Instancier,
                              &TInstanciateurEtablissement::Instancier, &TInstanciateurEtablissementBase::Instancier});
  TypeVille v{};
  s.B->FVille->InitialiserArticle(v);
  v.Libelle = "Rennes";
  // The town is created directly in the table, so preparing it asks for no right from the set
  // granted below.
  const uint32_t ville = s.B->FVille->CreerCS(v);
  IPtr<TInvocateurBouclage> invocateur;
  IPtr<IServiceEtablissement> client = s.Client<IServiceEtablissement>(invocateur);
  TDroitsAppelEnregistres droits;
  // Creation is granted but modification is not, so Creer succeeds and the first
  // ModifierCoordonnees is refused. Later inserts into this same set widen what the next calls may
  // do.
  droits.Droits.Accordes = {{D::DE_Creer, Q::DQ_Parametre_Identite}, {D::DE_Creer, Q::DQ_SansDroit}};

  uint32_t etablissement = 0;
  EXPECT_FALSE(client->Creer("Lycée Nord", "0350001A", TypeUtilisationsEtablissement{}, etablissement));
  ASSERT_TRUE(s.B->FEtablissement->Existe(etablissement));
  TypeCoordonneesEtablissement c;
  c.Adresse1 = "1 rue A";
  c.NumeroVille = ville;
  EXPECT_THROW(client->ModifierCoordonnees(etablissement, c), EResultatAnnulation);
  // The refusal must come before any effect: the establishment still has no contact link, so no
  // half-made change is left behind.
  EXPECT_EQ(s.B->FEtablissement->Get(etablissement).NumeroCoordonnees, 0u);
  // This is the only right added between the refused call and the same call accepted, so it is the
  // one that was missing.
  droits.Droits.Accordes.insert({D::DE_Modifier, Q::DQ_Parametre_Identite});
  EXPECT_FALSE(client->ModifierCoordonnees(etablissement, c));
  const uint32_t coordonnees = s.B->FEtablissement->Get(etablissement).NumeroCoordonnees;
  ASSERT_NE(coordonnees, 0u);
  // Compares the town number stored on the server side with the one the client gave, which shows
  // that the reference survived the trip through the proxy.
  EXPECT_EQ(s.B->FCoordonnees->Get(coordonnees).NumeroVille, ville);
  EXPECT_EQ(s.B->FCoordonnees->Get(coordonnees).Adresse1, "1 rue A");

  IPtr<IServiceEtablissementBase> bases = s.Client<IServiceEtablissementBase>(invocateur);
  droits.Droits.Accordes.insert({D::DE_Creer, Q::DQ_Parametre_Site});
  droits.Droits.Accordes.insert({D::DE_Modifier, Q::DQ_Parametre_Site});
  uint32_t base = 0;
  // "0350001A" already belongs to the establishment created above, so the base establishment links
  // to that one and the name given here is not used.
  EXPECT_FALSE(bases->Creer(TypeRangEtablissement::Et_Principal, "Ignoré", "0350001A", base));
  EXPECT_EQ(s.B->FEtablissementBase->Get(base).NumeroEtablissement, etablissement);
  // The peer catches the same exception type as a local caller would, so the refusal keeps its
  // kind through the proxy. The accepted folder on the next line shows that the call itself works
  // and that the path was the cause.
  EXPECT_THROW(bases->ModifierCheminExportSocleEntEtablissement(base, "../../etc"), EArgumentInvalide);
  EXPECT_FALSE(bases->ModifierCheminExportSocleEntEtablissement(base, "ent/exports"));
  EXPECT_EQ(s.B->FEtablissementBase->Get(base).CheminExportationSocleEnt, "ent/exports");
}

}  // namespace NV_FICHIER
}  // namespace nv::test
