// The login, staff, staff-profile, staff-function and contract services over a product base with the
// shared part of its local proxy lists: their interfaces against their method tables, their rows and
// rights (a method's own subject asked of the rights), a login's deletion giving its holder a new one
// through the holder's service (recording doubles) or refused for a staff member, the password's date
// moving with the password only, bad hexadecimal texts refused, a staff member created with its
// school-base login (never a CAS one) and deleted with its logins, a refused staff record leaving no
// login, a profile's mode opened and closed, and a contract's users moved to the empty contract in order
// before it is deleted (the empty contract itself refused).
#include "services/shared/services_personnel.h"

#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <string>
#include <vector>

#include "core/conversion_dynamique.h"
#include "kernel/identifiants_cryptes.h"
#include "kernel/support/proxies_fixtures.h"
#include "model/params/requetes_authentifiant.h"
#include "model/params/support/services_non_attendus_modele.h"
#include "model/shared/support/cles_references.h"
#include "model/shared/table_drv_authentifiant.h"
#include "model/shared/table_drv_autorisation_personnel.h"
#include "model/shared/table_drv_contrat.h"
#include "model/shared/table_drv_coordonnees.h"
#include "model/shared/table_drv_division_gep.h"
#include "model/shared/table_drv_groupe_gep.h"
#include "model/shared/table_drv_personnel.h"
#include "model/shared/table_drv_professeur.h"
#include "model/shared/table_drv_responsable.h"
#include "model/timetable/support/cles_references_zyv.h"
#include "model/timetable/table_zyv_groupe.h"
#include "services/shared/support/services_partages_essai.h"
#include "storage/shared/net_table_drv_personnel.h"

namespace nv::test {

namespace NV_FICHIER {

using O = TypeOptionOperationTableau;
using G = TypeGenreAuthentifiant;

// Walks the interface's declaration table and keeps the names in table order. Comparing the result
// with a literal list therefore catches a missing method, an extra one and a swapped pair alike.
template <class I>
std::vector<std::string> NomsDesMethodes() {
  std::vector<std::string> noms;
  const TInterfaceDeclaree& d = InterfaceDeclaree<I>();
  for (const TMethodeDeclaree& m : d.Methodes) noms.push_back(m.Nom);
  return noms;
}

// Registers the double under the interface's GUID on the list (replacing the row's service).
template <class I>
void Enregistrer(TListeProxiesServicesInvocables* AListe, I* ADouble) {
  // The proxy is built straight from the double's address, so the double must still be alive
  // whenever the list resolves this interface.
  AListe->SetProxy(I::IID, NouveauProxy(I::IID, ADouble));
}

// The holders' services: each call noted, then the holder given a fresh login, as the real services do,
// so that the deletion that follows can go on.
struct TJournalHolders {
  // Stays null until the test sets it. NouveauLogin and the holders' doubles dereference it
  // without a check, so it must be assigned before a deletion can reach them.
  TBaseXiDrv* Base = nullptr;
  std::vector<std::string> Appels;
  // Incremented before use, so the first replacement login reads REMPLACANT1, the next
  // REMPLACANT2. The count runs on across the cases of one test, which keeps the texts distinct in
  // a base that is not emptied in between.
  int Compteur = 0;
  // Writes straight into the login table instead of calling the login service, because that
  // service is the one under test and is in the middle of a deletion when this runs.
  uint32_t NouveauLogin(TypeGenreAuthentifiant AGenre) {
    TypeAuthentifiant a{};
    Base->FAuthentifiant->InitialiserArticle(a);
    a.GenreAuthentifiant = AGenre;
    a.Login = LoginCrypteDe("REMPLACANT" + std::to_string(++Compteur));
    return Base->FAuthentifiant->CreerCS(a);
  }
};

// Overrides the one teacher method that a login's deletion is expected to call; the rest of the
// interface comes from TNonAttendu. The override notes the call, then really replaces the login,
// because the deletion that triggered it goes on to remove the old one.
class TProfesseursEssai : public TObjetInterfacable, public virtual TNonAttendu<IServiceProfesseur> {
  NV_CLASSE(TProfesseursEssai, TObjetInterfacable)
 public:
  explicit TProfesseursEssai(TJournalHolders& AJournal) : TObjetInterfacable(false), J(AJournal) {}
  void AffecterAuthentifiantInitialDeGenre(uint32_t ANumeroProfesseur, TypeGenreAuthentifiant AGenre) override {
    // The kind is written by its declared name, looked up by its numeric value: teacher 12 and the
    // ENT kind give "Professeur 12 GAut_ENT". The deletion test rebuilds this exact text, so both
    // must change together.
    J.Appels.push_back("Professeur " + std::to_string(ANumeroProfesseur) + " " +
                       InfoType<TypeGenreAuthentifiant>()->NomsValeurs[static_cast<size_t>(AGenre)]);
    TypeProfesseur p = J.Base->FProfesseur->Get(ANumeroProfesseur);
    const uint32_t nouveau = J.NouveauLogin(AGenre);
    // Only the field matching the kind is repointed. Filling another field would leave the old
    // login still referenced by the teacher.
    switch (AGenre) {
      case G::GAut_Dravon: p.NumeroAuthentifiant = nouveau; break;
      case G::GAut_ENT: p.NumeroAuthentifiantENT = nouveau; break;
      case G::GAut_CAS: p.NumeroAuthentifiantCAS = nouveau; break;
      case G::GAut_Vestrel: p.NumeroAuthentifiantVestrel = nouveau; break;
    }
    // The whole record is written back from the copy read above, so the teacher's other fields
    // keep their values.
    J.Base->FProfesseur->ModifierCS(ANumeroProfesseur, p);
  }
  TJournalHolders& J;

 protected:
  // Answers for the doubled interface first and leaves any other identifier to the base class.
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override {
    return TrouverInterface<IServiceProfesseur>(this, iid, obj) || TObjetInterfacable::ObtenirInterface(iid, obj);
  }
};

// Gives the three default-login methods for guardians one shared body. They differ by the word
// noted in the journal and by the login field replaced, which is passed as a pointer to member.
class TResponsablesEssai : public TObjetInterfacable, public virtual TNonAttendu<IServiceResponsable> {
  NV_CLASSE(TResponsablesEssai, TObjetInterfacable)
 public:
  explicit TResponsablesEssai(TJournalHolders& AJournal) : TObjetInterfacable(false), J(AJournal) {}
  IPtr<IResultat> AffecterAuthentifiantParDefaut(uint32_t ANumeroResponsable) override {
    return Remplacer("ParDefaut", ANumeroResponsable, &TypeResponsable::NumeroAuthentifiant);
  }
  IPtr<IResultat> AffecterAuthentifiantENTParDefaut(uint32_t ANumeroResponsable) override {
    return Remplacer("ENTParDefaut", ANumeroResponsable, &TypeResponsable::NumeroAuthentifiantENT);
  }
  IPtr<IResultat> AffecterAuthentifiantCASParDefaut(uint32_t ANumeroResponsable) override {
    return Remplacer("CASParDefaut", ANumeroResponsable, &TypeResponsable::NumeroAuthentifiantCAS);
  }
  TJournalHolders& J;

 protected:
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override {
    return TrouverInterface<IServiceResponsable>(this, iid, obj) || TObjetInterfacable::ObtenirInterface(iid, obj);
  }

 private:
  // Notes the call, creates a login and stores it in the field AChamp points to. The new login has
  // the kind GAut_Dravon whichever field is filled, as the test compares the journal and the old
  // login's disappearance, not the new login's kind. The null result stands for success, as in the
  // tests' EXPECT_FALSE checks.
  IPtr<IResultat> Remplacer(const std::string& AMethode, uint32_t ANumero, uint32_t TypeResponsable::*AChamp) {
    J.Appels.push_back("Responsable" + AMethode + " " + std::to_string(ANumero));
    TypeResponsable r = J.Base->FResponsable->Get(ANumero);
    r.*AChamp = J.NouveauLogin(G::GAut_Dravon);
    J.Base->FResponsable->ModifierCS(ANumero, r);
    return nullptr;
  }
};

// The contact-details service: each call noted, a creation made in the table.
class TCoordonneesEssai : public TObjetInterfacable, public virtual TNonAttendu<IServiceCoordonnees> {
  NV_CLASSE(TCoordonneesEssai, TObjetInterfacable)
 public:
  TCoordonneesEssai() : TObjetInterfacable(false) {}
  IPtr<IResultat> CreerSurModele(TypeCoordonnees& ACoordonnees, uint32_t& ANumeroCree) override {
    // The creation comes before the note because the note includes the number it returns.
    ANumeroCree = Base->FCoordonnees->CreerCS(ACoordonnees);
    Appels.push_back("CreerSurModele " + static_cast<std::string>(ACoordonnees.EMail) + " -> " +
                     std::to_string(ANumeroCree));
    return nullptr;
  }
  // Records the request without touching the table, so a test can check that the call was
  // forwarded with the right number, but not that the stored details changed.
  IPtr<IResultat> ModifierSurModele(uint32_t ANumeroCoordonnees, const TypeCoordonnees& ACoordonnees) override {
    Appels.push_back("ModifierSurModele " + std::to_string(ANumeroCoordonnees) + " " +
                     static_cast<std::string>(ACoordonnees.EMail));
    return nullptr;
  }
  // Must be set by the test before the first creation, which dereferences it.
  TBaseXiDrv* Base = nullptr;
  std::vector<std::string> Appels;

 protected:
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override {
    return TrouverInterface<IServiceCoordonnees>(this, iid, obj) || TObjetInterfacable::ObtenirInterface(iid, obj);
  }
};

// The contract users' services (product groups, national groups, national divisions): each call noted
// with its numbers, contract and option, then the records moved as asked, unless the kind is refused.
struct TJournalContrats {
  std::vector<std::string> Appels;
  // Holds the name of the service that must refuse, such as "GroupeGEP". When cleared, it matches
  // none of the three names and all of them accept.
  std::string Refuse;
};

template <class I, class T>
class TContratsEssai : public TObjetInterfacable, public virtual TNonAttendu<I> {
 public:
  TContratsEssai(TJournalContrats& AJournal, const char* ANom) : TObjetInterfacable(false), J(AJournal), FNom(ANom) {}
  // Notes the call first, then refuses or writes. A refused call is thus still visible in the
  // journal, although this double has changed no record. For numbers 4 and 5 sent to contract 1
  // with option value 0, the product groups' double notes "Groupe 4 5 -> 1 option 0".
  IPtr<IResultat> ModifierContratTableau(const TCardinalDynArray& ANumeros, uint32_t AContrat, O AOption) override {
    std::string texte = FNom;
    for (uint32_t n : ANumeros) texte += " " + std::to_string(n);
    J.Appels.push_back(texte + " -> " + std::to_string(AContrat) + " option " +
                       std::to_string(static_cast<int>(AOption)));
    // The refusal is thrown, not returned, so it interrupts the caller instead of depending on the
    // caller reading a result.
    if (J.Refuse == FNom) throw EResultat(IPtr<IResultat>(Creer<TResultatBaseModificationImpossible>()));
    for (uint32_t n : ANumeros) {
      // Each record is read again before being written, so its contract number changes and its
      // other fields do not.
      T article = FTable->Get(n);
      article.NumeroContrat = AContrat;
      FTable->ModifierCS(n, article);
    }
    return nullptr;
  }
  // Stores the table before publishing the proxy, since a call arriving through the proxy uses
  // FTable at once. The cast picks the interface part of the object, which is what the proxy
  // constructor expects.
  void Enregistrer(TListeProxiesServicesInvocables* AListe, TXiClientServeur<T>* ATable) {
    FTable = ATable;
    AListe->SetProxy(I::IID, NouveauProxy(I::IID, static_cast<I*>(this)));
  }
  TJournalContrats& J;

 protected:
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override {
    return TrouverInterface<I>(this, iid, obj) || TObjetInterfacable::ObtenirInterface(iid, obj);
  }

 private:
  std::string FNom;
  // Null until Enregistrer is called; a double that was never registered cannot move records.
  TXiClientServeur<T>* FTable = nullptr;
};

// Gathers the doubles, the service list with its base, and a record factory. The doubles are built
// with the fixture but stay out of the list until a test registers them, so a test that does not
// do so runs against the rows already there.
class ServicesPersonnel : public ::testing::Test {
 protected:
  TBaseXiZYV* B() { return S.B.operator->(); }
  template <class I>
  IPtr<I> Service() {
    return S.Service<I>();
  }
  // Creates a login through the real service and returns its number. A null result means success,
  // hence EXPECT_FALSE. ADate gives tests a known password date to compare with later.
  uint32_t Login(const std::string& ATexte, TDateTime ADate = 45000.0) {
    TypeAuthentifiant a{};
    B()->FAuthentifiant->InitialiserArticle(a);
    a.Login = LoginCrypteDe(ATexte);
    a.DateModifMDP = ADate;
    uint32_t n = 0;
    EXPECT_FALSE(Service<IServiceAuthentifiant>()->Creer(a, n));
    return n;
  }
  // Creates a staff member through the real service, which also creates a login for it. Tests that
  // count logins must allow for that extra record.
  uint32_t Personnel(const std::string& ANom, const std::string& APrenom) {
    uint32_t n = 0;
    EXPECT_FALSE(Service<IServicePersonnel>()->Creer(ANom, APrenom, n));
    return n;
  }

  // The doubles outlive the list that holds their proxies.
  TJournalHolders Holders;
  // The doubles keep a reference to the journal, so it is declared before them and destroyed after
  // them.
  TProfesseursEssai Professeurs{Holders};
  TResponsablesEssai Responsables{Holders};
  TCoordonneesEssai Coordonnees;
  TJournalContrats Contrats;
  TContratsEssai<IServiceGroupe, TypeGroupe> Groupes{Contrats, "Groupe"};
  TContratsEssai<IServiceGroupeGEP, TypeGroupeGEP> GroupesGEP{Contrats, "GroupeGEP"};
  TContratsEssai<IServiceDivisionGEP, TypeDivisionGEP> Divisions{Contrats, "DivisionGEP"};
  // Must stay above the factory, whose initialiser already reads this object's base, and below the
  // doubles, so that the list goes first at destruction.
  TServicesPartagesEssai S;
  TFabriqueArticles F{*static_cast<TBaseXi*>(S.B.operator->()), JeuZYV()};
};

// Pins the two things a caller depends on: the identifier and the position of each method.
// Inserting, renaming or reordering a method in a declaration fails here, and the lists below must
// then be changed in the same order.
TEST_F(ServicesPersonnel, EachInterfaceHoldsItsMethodsInSlotOrderUnderItsGuid) {
  EXPECT_EQ(IServiceAuthentifiant::IID, Guid("{55E5BB6D-C633-470B-88A5-12F5411C2D1E}"));
  EXPECT_EQ(NomsDesMethodes<IServiceAuthentifiant>(),
            (std::vector<std::string>{"Creer", "Modifier", "ModifierLoginEnHexa", "ModifierMotDePasseEnHexa",
                                      "ModifierMasquerMotDePasse", "ModifierDateModifMDP", "Supprimer",
                                      "SupprimerTableau", "FaireSurChangementAuthentifiant"}));
  EXPECT_EQ(IServicePersonnel::IID, Guid("{E6592149-5F80-40D7-B140-92A19E16BE52}"));
  EXPECT_EQ(NomsDesMethodes<IServicePersonnel>(), (std::vector<std::string>{"CreerSurModele",
                                                                            "CreerSurModeleAvecCoordonnees",
                                                                            "Creer",
                                                                            "ModifierCivilite",
                                                                            "ModifierCiviliteTableau",
                                                                            "ModifierNom",
                                                                            "ModifierPrenom",
                                                                            "ModifierFonction",
                                                                            "ModifierFonctionTableau",
                                                                            "ModifierAutorisation",
                                                                            "ModifierAutorisationTableau",
                                                                            "ModifierAutoriseSanction",
                                                                            "ModifierPresidentConseil",
                                                                            "ModifierLoginSelonModeTableau",
                                                                            "AffecterMotDePasseAleatoireTableau",
                                                                            "ModifierCoordonnees",
                                                                            "ModifierAuthentifiant",
                                                                            "ModifierAuthentifiantCAS",
                                                                            "Supprimer",
                                                                            "SupprimerTableau"}));
  EXPECT_EQ(IServiceAutorisationPersonnel::IID, Guid("{C4E3E8EC-DBE6-4766-8E3E-46972CE63198}"));
  EXPECT_EQ(NomsDesMethodes<IServiceAutorisationPersonnel>(),
            (std::vector<std::string>{
                "CreerSurModele", "Creer", "Modifier", "ModifierLibelle", "ModifierSaisieAutorisee",
                "ModifierAutAbsence_AutoriserSaisieAbsence", "ModifierAutAbsence_AutoriserSaisie_FeuilleAppel",
                "ModifierAutAbsence_SaisieSimplifiee", "ModifierAutAbsence_ModifierMotifs",
                "ModifierAutAbsence_ModifierAbsencesRepas", "ModifierAutAbsence_ModifierAbsencesInternat",
                "ModifierAutAbsence_AutoriserEnvoiCourrier", "ModifierAutAbsence_AutoriserEnvoiSMS",
                "ModifierAutVieEtablissement_ConsulterActualites", "ModifierAutVieEtablissement_ConsulterMenus",
                "ModifierAutVieEtablissement_ConsulterAgenda", "Supprimer", "SupprimerTableau"}));
  EXPECT_EQ(IServiceFonctionPersonnel::IID, Guid("{349D6FF9-7F23-4731-B64B-477C2D3FA955}"));
  EXPECT_EQ(NomsDesMethodes<IServiceFonctionPersonnel>(),
            (std::vector<std::string>{"CreerSurModele", "Creer", "ModifierNom", "ModifierGenre", "Supprimer",
                                      "SupprimerTableau"}));
  EXPECT_EQ(IServiceContrat::IID, Guid("{68C3EE60-CC1B-4A4E-80F9-1E3E290C0CF3}"));
  // A contract can be created or deleted through this interface, but no method modifies one.
  EXPECT_EQ(NomsDesMethodes<IServiceContrat>(), (std::vector<std::string>{"CreerSurModele", "Creer", "Supprimer"}));
}

TEST_F(ServicesPersonnel, EachServiceIsTheRealClassInItsRowWithItsSubjects) {
  struct Cas {
    // Used as the trace label that tells which row failed; it is not compared with the class of
    // the implementation.
    const char* classe;
    TGUID guid;
    TypeDroitQuoi sujet;
    // Pairs a method with the subject expected for it. An empty list means that only the service's
    // own subject is checked.
    std::vector<std::pair<const char*, TypeDroitQuoi>> methodes;
  };
  using Q = TypeDroitQuoi;
  // Some methods deliberately differ from their service's subject: changing a password asks for
  // DQ_MDP in both the login and the staff service, and changing a staff member's name asks for
  // DQ_Personnel_Identite. ModifierFonction is listed to show that the service's subject still
  // applies elsewhere.
  const std::vector<Cas> cas = {
      {"TServiceAuthentifiant",
       IServiceAuthentifiant::IID,
       Q::DQ_Login,
       {{"ModifierLoginEnHexa", Q::DQ_Login}, {"ModifierMotDePasseEnHexa", Q::DQ_MDP}, {"Supprimer", Q::DQ_Login}}},
      {"TServicePersonnel",
       IServicePersonnel::IID,
       Q::DQ_Personnel,
       {{"Creer", Q::DQ_Personnel},
        {"ModifierNom", Q::DQ_Personnel_Identite},
        {"ModifierFonction", Q::DQ_Personnel},
        {"AffecterMotDePasseAleatoireTableau", Q::DQ_MDP}}},
      {"TServiceAutorisationPersonnel", IServiceAutorisationPersonnel::IID, Q::DQ_Personnel, {}},
      {"TServiceFonctionPersonnel", IServiceFonctionPersonnel::IID, Q::DQ_Personnel, {}},
      {"TServiceContrat", IServiceContrat::IID, Q::DQ_PreRentree, {{"Supprimer", Q::DQ_PreRentree}}}};
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.classe);
    IPtr<IProxyServiceInvocable> proxy = S.Liste->GetProxy(c.guid);
    // An assertion that stops the test, because the next line dereferences the proxy.
    ASSERT_TRUE(proxy);
    EXPECT_EQ(proxy->GetVisibilite(), 10u);
    IPtr<IInterface> impl;
    S.Liste->ServiceDuProxy(c.guid, impl);
    EXPECT_EQ(ConversionDynamique<TServiceLocalFactice>(impl.get()), nullptr);
    // Searches the declared rights by identifier. The pointer stays null if no declaration
    // matches, and the assertion after the loop stops the test before it is used.
    const TDroitsServiceDeclares* droits = nullptr;
    for (const TDroitsServiceDeclares* d : TDroitsServices::Declarations())
      if (d->Guid == c.guid) droits = d;
    ASSERT_NE(droits, nullptr);
    EXPECT_EQ(droits->Sujet, c.sujet);
    for (const auto& [methode, sujet] : c.methodes)
      EXPECT_EQ(TDroitsServices::SujetDe(*droits, methode), sujet) << methode;
  }
}

// Runs one deletion for each login field of a teacher and of a guardian. Each case expects exactly
// one call, to the right holder and for the right kind, and then the old login gone.
TEST_F(ServicesPersonnel, DeletingALoginGivesItsFirstHolderANewOneThroughTheHoldersService) {
  TJournalHolders& holders = Holders;
  holders.Base = B();
  Enregistrer<IServiceProfesseur>(S.Liste.get(), &Professeurs);
  Enregistrer<IServiceResponsable>(S.Liste.get(), &Responsables);
  struct Cas {
    const char* table;
    // Exactly one of these two member pointers is set in each row; the other is null. The test
    // uses that to choose between the teacher and the guardian branch.
    uint32_t TypeProfesseur::*champProfesseur;
    uint32_t TypeResponsable::*champResponsable;
    std::string appel;  // "<holder> <number>" completed below
  };
  // Four teacher rows and three guardian rows. For a teacher the last column is the kind's name,
  // as one method handles all kinds; for a guardian it is the suffix of the method called, as each
  // kind has its own.
  const std::vector<Cas> cas = {{"TXiProfesseur", &TypeProfesseur::NumeroAuthentifiant, nullptr, "GAut_Dravon"},
                                {"TXiProfesseur", &TypeProfesseur::NumeroAuthentifiantENT, nullptr, "GAut_ENT"},
                                {"TXiProfesseur", &TypeProfesseur::NumeroAuthentifiantCAS, nullptr, "GAut_CAS"},
                                {"TXiProfesseur", &TypeProfesseur::NumeroAuthentifiantVestrel, nullptr, "GAut_Vestrel"},
                                {"TXiResponsable", nullptr, &TypeResponsable::NumeroAuthentifiant, "ParDefaut"},
                                {"TXiResponsable", nullptr, &TypeResponsable::NumeroAuthentifiantENT, "ENTParDefaut"},
                                {"TXiResponsable", nullptr, &TypeResponsable::NumeroAuthentifiantCAS, "CASParDefaut"}};
  int i = 0;
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.appel);
    // The journal is shared by the cases, so it is emptied first; otherwise the second case would
    // still see the first one's call.
    holders.Appels.clear();
    // The holder first: its other login fields take a login of their own.
    const uint32_t holder = F.Creer(c.table, true);
    // A new text for each case, ANCIEN1 to ANCIEN7, since the base keeps its records from one case
    // to the next.
    const uint32_t login = Login("ANCIEN" + std::to_string(++i));
    std::string attendu;
    if (c.champProfesseur) {
      TypeProfesseur p = B()->FProfesseur->Get(holder);
      // Puts the login under test in the chosen field only, so that the kind the service asks for
      // can come from no other field.
      p.*c.champProfesseur = login;
      B()->FProfesseur->ModifierCS(holder, p);
      attendu = "Professeur " + std::to_string(holder) + " " + c.appel;
    } else {
      TypeResponsable r = B()->FResponsable->Get(holder);
      r.*c.champResponsable = login;
      B()->FResponsable->ModifierCS(holder, r);
      attendu = "Responsable" + c.appel + " " + std::to_string(holder);
    }
    EXPECT_FALSE(Service<IServiceAuthentifiant>()->Supprimer(login));
    // Compares the whole journal, so a second call, a call to the other service or a wrong number
    // fails as well as a missing call.
    EXPECT_EQ(holders.Appels, std::vector<std::string>{attendu});
    // By now the double has moved the holder to another login, so the old one could be deleted
    // without leaving a dangling reference.
    EXPECT_FALSE(B()->FAuthentifiant->Existe(login));
  }
}

// A staff member's login gets no replacement, unlike a teacher's or a guardian's: the deletion
// fails and the reference stays as it was.
TEST_F(ServicesPersonnel, DeletingAStaffMembersLoginIsRefusedAndAsksNobody) {
  TJournalHolders& holders = Holders;
  holders.Base = B();
  // Both doubles are registered although no call is expected, so that a stray request for a
  // replacement would show in the journal.
  Enregistrer<IServiceProfesseur>(S.Liste.get(), &Professeurs);
  Enregistrer<IServiceResponsable>(S.Liste.get(), &Responsables);
  const uint32_t personnel = Personnel("MARTIN", "Claire");
  const uint32_t login = B()->FPersonnel->Get(personnel).NumeroAuthentifiant;

  // The refusal arrives as a referencing exception and not as a returned result, so a caller that
  // only tests the result would not see it.
  EXPECT_THROW(Service<IServiceAuthentifiant>()->Supprimer(login), EExceptionReferencementArticleSurSuppression);
  EXPECT_TRUE(holders.Appels.empty());
  EXPECT_TRUE(B()->FAuthentifiant->Existe(login));
  EXPECT_EQ(B()->FPersonnel->Get(personnel).NumeroAuthentifiant, login);
}

// Applies one change per fresh login and compares the stored date. Three outcomes are possible:
// the old date, the clock's date, or a date given explicitly by the caller.
TEST_F(ServicesPersonnel, ThePasswordsDateMovesWithThePasswordOnly) {
  // The dates used here are whole or end in .25 or .5, which a double holds exactly, so they can
  // be compared with EXPECT_EQ without a tolerance.
  constexpr TDateTime envoyee = 45000.0, maintenant = 46000.25;
  // Fixes the clock of the login table, so "now" is a known value that differs from the date the
  // logins start with.
  B()->FAuthentifiant->SetHorloge([] { return maintenant; });
  IPtr<IServiceAuthentifiant> service = Service<IServiceAuthentifiant>();
  const std::string mdpHexa = MotDePasseCrypteVersHexa(MotDePasseCrypteDe("SECRET"));
  struct Cas {
    const char* nom;
    // Receives the number of the login created for the case. The lambdas capture the service and
    // the text by reference, which is fine as both live until the end of the test.
    std::function<void(uint32_t)> appel;
    TDateTime date;
  };
  const std::vector<Cas> cas = {
      {"password", [&](uint32_t n) { service->ModifierMotDePasseEnHexa(n, mdpHexa); }, maintenant},
      {"login",
       [&](uint32_t n) {
         service->ModifierLoginEnHexa(n, LoginCrypteVersHexa(LoginCrypteDe("NOUVEAU" + std::to_string(n))));
       },
       envoyee},
      {"mask", [&](uint32_t n) { service->ModifierMasquerMotDePasse(n, true); }, envoyee},
      {"record, date kept",
       [&](uint32_t n) {
         TypeAuthentifiant a = B()->FAuthentifiant->Get(n);
         // With the last argument false, the date in the record is written as it stands. 44000.5
         // is neither the starting date nor the clock's, so the check can tell all three apart.
         a.DateModifMDP = 44000.5;
         service->Modifier(n, a, false);
       },
       44000.5},
      {"record, date asked",
       [&](uint32_t n) {
         TypeAuthentifiant a = B()->FAuthentifiant->Get(n);
         // With the last argument true, the clock wins over the record: the record still carries
         // 45000.0, yet 46000.25 is stored.
         service->Modifier(n, a, true);
       },
       maintenant},
      {"date", [&](uint32_t n) { service->ModifierDateModifMDP(n, 43000.0); }, 43000.0}};
  int i = 0;
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    // A new login for each case, so a date moved by one change cannot hide what the next one does.
    const uint32_t n = Login("DATE" + std::to_string(++i), envoyee);
    c.appel(n);
    EXPECT_EQ(B()->FAuthentifiant->Get(n).DateModifMDP, c.date);
  }
  // Checks the texts themselves after the dates. Without this, a login change that did nothing
  // would also pass, since its expected date is the old one.
  const uint32_t n = Login("TEXTE", envoyee);
  service->ModifierLoginEnHexa(n, LoginCrypteVersHexa(LoginCrypteDe("NOUVEAU")));
  service->ModifierMotDePasseEnHexa(n, mdpHexa);
  EXPECT_EQ(LoginCrypteVersChaine(B()->FAuthentifiant->Get(n).Login), "NOUVEAU");
  EXPECT_EQ(MotDePasseCrypteVersChaine(B()->FAuthentifiant->Get(n).MotDePasse), "SECRET");
}

// Sends nine malformed texts to the same login and compares it after each with one snapshot taken
// at the start, so that even a partial write would show.
TEST_F(ServicesPersonnel, ABadHexadecimalTextIsRefusedAndNothingChanges) {
  IPtr<IServiceAuthentifiant> service = Service<IServiceAuthentifiant>();
  const std::string login = LoginCrypteVersHexa(LoginCrypteDe("BON"));
  const std::string mdp = MotDePasseCrypteVersHexa(MotDePasseCrypteDe("BON"));
  std::string minuscules = login;
  // The cast to unsigned char is needed because tolower has undefined behaviour for negative
  // values other than EOF. This case needs at least one digit from A to F in the text, or the
  // lower-case copy would equal the valid one.
  for (char& c : minuscules) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  const uint32_t n = Login("AVANT");
  const TypeAuthentifiant avant = B()->FAuthentifiant->Get(n);
  struct Cas {
    const char* nom;
    // Chooses the method that receives the text: the login one when true, the password one when
    // false.
    bool estLogin;
    std::string texte;
  };
  // The "G", space and NUL cases replace the first digit and keep the length, so they test the
  // digits and not the size. The two crossed cases send a text valid for one kind to the other.
  // The NUL is built with a count because the literal "\0" would be read as an empty string.
  const std::vector<Cas> cas = {{"empty login", true, ""},
                                {"login one digit short", true, login.substr(1)},
                                {"login one digit more", true, login + "0"},
                                {"login in lower case", true, minuscules},
                                {"login with a G", true, "G" + login.substr(1)},
                                {"password text for a login", true, mdp},
                                {"login text for a password", false, login},
                                {"password with a space", false, " " + mdp.substr(1)},
                                {"password with a NUL", false, std::string(1, '\0') + mdp.substr(1)}};
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    // Written as a try block so that the message can be checked as well as the type. ADD_FAILURE
    // records an accepted text and lets the remaining cases run.
    try {
      if (c.estLogin)
        service->ModifierLoginEnHexa(n, c.texte);
      else
        service->ModifierMotDePasseEnHexa(n, c.texte);
      ADD_FAILURE() << "accepted";
    } catch (const EConvertError& e) {
      // Compared byte for byte, accents included, so the spelling and the encoding of this source
      // must match those of the message thrown.
      EXPECT_STREQ(e.what(), "Valeur héxadécimale incorrecte");
    }
    const TypeAuthentifiant apres = B()->FAuthentifiant->Get(n);
    EXPECT_TRUE(LoginsCryptesEgaux(apres.Login, avant.Login));
    EXPECT_TRUE(MotsDePasseCryptesEgaux(apres.MotDePasse, avant.MotDePasse));
    EXPECT_EQ(apres.DateModifMDP, avant.DateModifMDP);
  }
}

TEST_F(ServicesPersonnel, AStaffMemberIsCreatedWithItsSchoolBaseLoginNeverACasOne) {
  // Taken before anything is created, so the later checks count the logins added and do not depend
  // on how many the base starts with.
  const uint32_t logins = B()->FAuthentifiant->NombreArticles();
  const uint32_t n = Personnel("MARTIN", "Claire");
  const TypePersonnel p = B()->FPersonnel->Get(n);
  EXPECT_EQ(p.Nom, "MARTIN");
  // Zero means no CAS login: creation fills the school-base field and leaves this one empty until
  // ModifierAuthentifiantCAS is called.
  EXPECT_EQ(p.NumeroAuthentifiantCAS, 0u);
  // Stops the test if the login is missing, because the next line reads it by that number.
  ASSERT_TRUE(B()->FAuthentifiant->Existe(p.NumeroAuthentifiant));
  const TypeAuthentifiant a = B()->FAuthentifiant->Get(p.NumeroAuthentifiant);
  EXPECT_EQ(a.GenreAuthentifiant, G::GAut_Dravon);
  EXPECT_EQ(a.GenreConnexion, TypeGenreConnexion::GConnex_PersonnelProfs);
  EXPECT_FALSE(LoginCrypteVersChaine(a.Login).empty());
  // The drawn password has six characters; its content is random, so only the length can be
  // checked here.
  EXPECT_EQ(MotDePasseCrypteVersChaine(a.MotDePasse).size(), 6u);
  EXPECT_EQ(B()->FAuthentifiant->NombreArticles(), logins + 1);

  // A record holding a live login keeps it; none is made.
  TypePersonnel modele{};
  B()->FPersonnel->InitialiserArticle(modele);
  modele.Nom = "DURAND";
  modele.Prenom = "Paul";
  // This call adds the second login itself. The total of logins + 2 checked after the staff
  // creation therefore shows that the creation added none.
  modele.NumeroAuthentifiant = Login("DURANDP");
  uint32_t cree = 0;
  EXPECT_FALSE(Service<IServicePersonnel>()->CreerSurModele(modele, cree));
  EXPECT_EQ(B()->FPersonnel->Get(cree).NumeroAuthentifiant, modele.NumeroAuthentifiant);
  EXPECT_EQ(B()->FAuthentifiant->NombreArticles(), logins + 2);

  // A refused staff record (both names taken) leaves no login behind.
  uint32_t refuse = 0;
  // Reuses the first staff member's surname and first name. The totals that follow must not move:
  // still two more logins than at the start, and two staff members, MARTIN and DURAND.
  EXPECT_ANY_THROW(Service<IServicePersonnel>()->Creer("MARTIN", "Claire", refuse));
  EXPECT_EQ(B()->FAuthentifiant->NombreArticles(), logins + 2);
  EXPECT_EQ(B()->FPersonnel->NombreArticles(), 2u);
}

TEST_F(ServicesPersonnel, AStaffMemberIsDeletedWithItsLoginsAndNothingElse) {
  const uint32_t n = Personnel("MARTIN", "Claire");
  TypeAuthentifiant cas{};
  B()->FAuthentifiant->InitialiserArticle(cas);
  cas.GenreAuthentifiant = G::GAut_CAS;
  cas.Login = LoginCrypteDe("CLAIRE.MARTIN");
  // The CAS login has to be added separately, since creation gives none. The staff member then
  // holds two logins, and the deletion must remove both.
  EXPECT_FALSE(Service<IServicePersonnel>()->ModifierAuthentifiantCAS(n, cas, false));
  // Read after the CAS login is attached and before the deletion, as these numbers can no longer
  // be read from the record once it is gone.
  const TypePersonnel p = B()->FPersonnel->Get(n);
  ASSERT_TRUE(B()->FAuthentifiant->Existe(p.NumeroAuthentifiantCAS));
  // A login held by nobody, there to show that the deletion removes the staff member's own logins
  // and not whatever is unattached.
  const uint32_t autre = Login("AUTRE");

  EXPECT_FALSE(Service<IServicePersonnel>()->Supprimer(n));
  EXPECT_FALSE(B()->FPersonnel->Existe(n));
  EXPECT_FALSE(B()->FAuthentifiant->Existe(p.NumeroAuthentifiant));
  EXPECT_FALSE(B()->FAuthentifiant->Existe(p.NumeroAuthentifiantCAS));
  EXPECT_TRUE(B()->FAuthentifiant->Existe(autre));
}

TEST_F(ServicesPersonnel, AStaffMembersFirstContactDetailsAreCreatedThenForwarded) {
  // Set before the first change, because the double creates the record in this base.
  Coordonnees.Base = B();
  Enregistrer<IServiceCoordonnees>(S.Liste.get(), &Coordonnees);
  const uint32_t n = Personnel("MARTIN", "Claire");
  TypeCoordonnees c{};
  B()->FCoordonnees->InitialiserArticle(c);
  c.EMail = "claire@ecole.fr";
  // The staff member has no contact details yet, so this change turns into a creation whose number
  // is stored in the staff record.
  EXPECT_FALSE(Service<IServicePersonnel>()->ModifierCoordonnees(n, c));
  const uint32_t coordonnees = B()->FPersonnel->Get(n).NumeroCoordonnees;
  ASSERT_NE(coordonnees, 0u);
  // A second address makes the two journal entries distinguishable and shows that the new content
  // is what gets forwarded.
  c.EMail = "c.martin@ecole.fr";
  EXPECT_FALSE(Service<IServicePersonnel>()->ModifierCoordonnees(n, c));
  EXPECT_EQ(Coordonnees.Appels,
            (std::vector<std::string>{"CreerSurModele claire@ecole.fr -> " + std::to_string(coordonnees),
                                      "ModifierSurModele " + std::to_string(coordonnees) + " c.martin@ecole.fr"}));
  // The number is the same after the second change: existing details are modified in place and not
  // replaced by a new record.
  EXPECT_EQ(B()->FPersonnel->Get(n).NumeroCoordonnees, coordonnees);
}

// Takes the three cases of a login change in turn: the new login is held by someone else, it is
// the same as the old one, or it is free.
TEST_F(ServicesPersonnel, ALoginAlreadyHeldIsRefusedToAnotherPersonAndTheOldOneKept) {
  IPtr<IServiceAuthentifiant> service = Service<IServiceAuthentifiant>();
  const uint32_t personnel = Personnel("MARTIN", "Claire");
  const uint32_t tenu = B()->FPersonnel->Get(personnel).NumeroAuthentifiant;
  const uint32_t ancien = Login("ANCIEN"), libre = Login("LIBRE");

  // The new login belongs to the staff member, so the change is refused by an exception, and the
  // old login must survive it.
  EXPECT_THROW(service->FaireSurChangementAuthentifiant(ancien, tenu), EResultat);
  EXPECT_TRUE(B()->FAuthentifiant->Existe(ancien));
  // Old and new are the same number. This must count as no change, because deleting the old login
  // would delete the very one being kept.
  EXPECT_FALSE(service->FaireSurChangementAuthentifiant(ancien, ancien));
  EXPECT_TRUE(B()->FAuthentifiant->Existe(ancien));
  // The new login is free, so the change is accepted and the old login, now useless, is deleted as
  // part of the call.
  EXPECT_FALSE(service->FaireSurChangementAuthentifiant(ancien, libre));
  EXPECT_FALSE(B()->FAuthentifiant->Existe(ancien));
  EXPECT_TRUE(B()->FAuthentifiant->Existe(libre));
}

TEST_F(ServicesPersonnel, AStaffMemberWithoutALiveLoginCannotHaveItChanged) {
  const uint32_t n = Personnel("MARTIN", "Claire");
  // Saved before the field is cleared, because the login's record is read by this number further
  // down.
  const uint32_t login = B()->FPersonnel->Get(n).NumeroAuthentifiant;
  // Needed before the write below, which stores 0 as the staff member's login number, a null
  // reference.
  B()->FPersonnel->SetAutoriserTousReferencementsNuls(true);
  TypePersonnel p = B()->FPersonnel->Get(n);
  p.NumeroAuthentifiant = 0;
  B()->FPersonnel->ModifierArticle(n, p);
  TypeAuthentifiant a = B()->FAuthentifiant->Get(login);
  EXPECT_THROW(Service<IServicePersonnel>()->ModifierAuthentifiant(n, a, true), EResultat);

  // In bulk, the element fails alone.
  IPtr<IResultat> r = Service<IServicePersonnel>()->AffecterMotDePasseAleatoireTableau({n}, O::OOT_ContinuerSiErreur);
  ASSERT_TRUE(r);
  EXPECT_TRUE(r->GetEstUneErreur());
}

// Compares the passwords before and after one bulk call for two staff members, and checks the date
// and length of each new one.
TEST_F(ServicesPersonnel, RandomPasswordsInBulkAreDrawnAnewAndDated) {
  // A fixed clock, so that the new password date can be compared exactly.
  B()->FAuthentifiant->SetHorloge([] { return 46000.5; });
  const std::vector<uint32_t> personnels{Personnel("MARTIN", "Claire"), Personnel("DURAND", "Paul")};
  std::vector<std::string> avant;
  // Read before the bulk call, as the old passwords cannot be recovered once they are replaced.
  for (uint32_t p : personnels)
    avant.push_back(MotDePasseCrypteVersChaine(B()->FRequetesAuthentifiant->GetMotDePasseDePersonnel(p)));
  EXPECT_FALSE(Service<IServicePersonnel>()->AffecterMotDePasseAleatoireTableau(personnels, O::OOT_AnnulerSiErreur));
  std::vector<std::string> apres;
  for (uint32_t p : personnels) {
    const TypeAuthentifiant a = B()->FRequetesAuthentifiant->GetAuthentifiantDePersonnel(p);
    apres.push_back(MotDePasseCrypteVersChaine(a.MotDePasse));
    EXPECT_EQ(a.DateModifMDP, 46000.5);
    EXPECT_EQ(apres.back().size(), 6u);
  }
  EXPECT_NE(apres, avant);
  // The two new passwords must differ from each other, which would fail if a single draw were
  // given to the whole batch.
  EXPECT_NE(apres[0], apres[1]);
}

// Starts each case with both modes fully granted, then opens or closes one. The chosen mode must
// end with a fixed set of rights and the other must keep everything.
TEST_F(ServicesPersonnel, OpeningOrClosingAModeChangesOnlyThatModesRubric) {
  IPtr<IServiceAutorisationPersonnel> service = Service<IServiceAutorisationPersonnel>();
  using M = TypeModeConnectionPersonnel;
  TypeRubriqueAutorisation tout;  // every right given
  tout.SaisieAutorisee = true;
  tout.AutAbsence = {true, true, true, true, true, true, true, true};
  tout.AutVieEtablissement = {true, true, true};
  TypeRubriqueAutorisation ferme;  // every right withdrawn
  // Both expected sets start from the closed one and add rights one by one, so the lines below are
  // the complete list of what opening a mode grants.
  TypeRubriqueAutorisation ouvertTambrix = ferme, ouvertNet = ferme;
  ouvertTambrix.SaisieAutorisee = ouvertNet.SaisieAutorisee = true;
  ouvertTambrix.AutAbsence.AutoriserSaisie_Absence = true;
  ouvertTambrix.AutAbsence.AutoriserSaisie_AbsenceRepas = true;
  ouvertTambrix.AutAbsence.AutoriserSaisie_FeuilleAppel = true;
  ouvertTambrix.AutVieEtablissement.ConsulterActualites = true;
  // Opening the Net mode grants less than opening Tambrix: the roll-call right, but neither
  // absence entry nor meal absences.
  ouvertNet.AutAbsence.AutoriserSaisie_FeuilleAppel = true;
  ouvertNet.AutVieEtablissement.ConsulterActualites = true;
  struct Cas {
    M mode;
    bool valeur;
    TypeRubriqueAutorisation attendu;
  };
  const std::vector<Cas> cas = {{M::MCP_Net, false, ferme},
                                {M::MCP_Tambrix, false, ferme},
                                {M::MCP_Net, true, ouvertNet},
                                {M::MCP_Tambrix, true, ouvertTambrix}};
  int i = 0;
  for (const Cas& c : cas) {
    SCOPED_TRACE(std::to_string(static_cast<int>(c.mode)) + (c.valeur ? " open" : " close"));
    TypeAutorisationPersonnel profil{};
    B()->FAutorisationPersonnel->InitialiserArticle(profil);
    profil.Libelle = "Profil " + std::to_string(++i);
    // Starting from full rights matters for the opening cases too: it shows that opening resets
    // the mode to its fixed set and does not keep what was there. For Net, the withdrawn rights
    // include the mail and SMS ones.
    profil.Autorisations[M::MCP_Tambrix] = profil.Autorisations[M::MCP_Net] = tout;
    uint32_t n = 0;
    EXPECT_FALSE(service->CreerSurModele(profil, n));
    EXPECT_FALSE(service->ModifierSaisieAutorisee(n, c.mode, c.valeur));
    const TypeAutorisationPersonnel apres = B()->FAutorisationPersonnel->Get(n);
    const M autre = c.mode == M::MCP_Net ? M::MCP_Tambrix : M::MCP_Net;
    EXPECT_EQ(apres.Autorisations[c.mode], c.attendu);
    // The mode that was not named keeps every right, so a change written to the wrong rubric fails
    // here.
    EXPECT_EQ(apres.Autorisations[autre], tout);
  }
}

TEST_F(ServicesPersonnel, WithdrawingAbsenceEntryWithdrawsItsDependentRights) {
  IPtr<IServiceAutorisationPersonnel> service = Service<IServiceAutorisationPersonnel>();
  using M = TypeModeConnectionPersonnel;
  TypeAutorisationPersonnel profil{};
  B()->FAutorisationPersonnel->InitialiserArticle(profil);
  profil.Libelle = "Profil";
  // The eight flags are set by position, in the same order as the expected values below, so
  // inserting a field in the structure shifts them all.
  profil.Autorisations[M::MCP_Net].AutAbsence = {true, true, true, true, true, true, true, true};
  uint32_t n = 0;
  service->CreerSurModele(profil, n);

  service->ModifierAutAbsence_AutoriserSaisieAbsence(n, M::MCP_Net, false);
  // Reads the profile from the table at each call, so each check sees what was stored and not a
  // stale copy.
  const auto absence = [&] { return B()->FAutorisationPersonnel->Get(n).Autorisations[M::MCP_Net].AutAbsence; };
  // Withdrawing absence entry clears the first four flags together and leaves the last four alone.
  EXPECT_EQ(absence(), (personnel::TypeAutorisationAbsence{false, false, false, false, true, true, true, true}));
  service->ModifierAutAbsence_AutoriserSaisieAbsence(n, M::MCP_Net, true);
  // Giving the right back restores the first flag alone. The three that fell with it stay
  // withdrawn and must be granted again one by one.
  EXPECT_EQ(absence(), (personnel::TypeAutorisationAbsence{true, false, false, false, true, true, true, true}));
  service->ModifierAutAbsence_AutoriserSaisie_FeuilleAppel(n, M::MCP_Net, false);
  // Withdrawing the roll-call right clears the fifth and sixth flags. The first, granted again
  // just before, and the last two are not touched.
  EXPECT_EQ(absence(), (personnel::TypeAutorisationAbsence{true, false, false, false, false, false, true, true}));

  // A mode the profile does not have is refused, nothing changed.
  const TypeAutorisationPersonnel avant = B()->FAutorisationPersonnel->Get(n);
  // The casts build mode values outside the profile's own, one just past the end and one far
  // beyond, to show that the index is checked before anything is written.
  EXPECT_THROW(service->ModifierAutAbsence_AutoriserEnvoiSMS(n, static_cast<M>(2), false), EListError);
  EXPECT_THROW(service->ModifierSaisieAutorisee(n, static_cast<M>(200), true), EListError);
  EXPECT_EQ(B()->FAutorisationPersonnel->Get(n).Autorisations, avant.Autorisations);
}

// Deletes a contract three ways: with one user service refusing, with all accepting, and on the
// empty contract. The journal gives the order of the calls and the tables give what was kept.
TEST_F(ServicesPersonnel, ADeletedContractsUsersMoveToTheEmptyContractInOrder) {
  IPtr<IServiceContrat> service = Service<IServiceContrat>();
  uint32_t vide = 0, contrat = 0, autre = 0;
  service->Creer("", vide);
  // Tells the table which record is the empty contract. This has to precede the deletions, since
  // the users are moved to that number.
  B()->FContrat->SetNumeroArticleVide(vide);
  service->Creer("PRIVE", contrat);
  service->Creer("S", autre);
  // The stored code keeps only the first character, so "PRIVE" becomes "P". The other contract
  // uses "S", which stays distinct.
  EXPECT_EQ(static_cast<std::string>(B()->FContrat->Get(contrat).Code), "P");

  TJournalContrats& journal = Contrats;
  // Each double receives the table of its own record type, so its moves are real writes that a
  // rollback has to undo.
  Groupes.Enregistrer(S.Liste.get(), B()->FGroupe);
  GroupesGEP.Enregistrer(S.Liste.get(), B()->FGroupeGEP);
  Divisions.Enregistrer(S.Liste.get(), B()->FDivisionGEP);

  // Two of each kind use the contract, one of each another contract.
  const auto avecContrat = [&]<class T>(TXiClientServeur<T>& ATable, const char* AClasse, uint32_t AContrat) {
    const uint32_t n = F.Creer(AClasse);
    T article = ATable.Get(n);
    article.NumeroContrat = AContrat;
    ATable.ModifierCS(n, article);
    return n;
  };
  std::vector<uint32_t> g, gg, d;
  // The order sets the meaning of the indexes used below: 0 and 1 use the contract to delete, 2
  // uses the other one.
  for (uint32_t c : {contrat, contrat, autre}) {
    g.push_back(avecContrat(*B()->FGroupe, "TXiGroupe", c));
    gg.push_back(avecContrat(*B()->FGroupeGEP, "TXiGroupeGEP", c));
    d.push_back(avecContrat(*B()->FDivisionGEP, "TXiDivisionGEP", c));
  }
  // Builds the expected journal line from the first two numbers only, as the third record uses
  // another contract and must not be sent. With groups 1 and 2 and an empty contract numbered 1,
  // it gives "Groupe 1 2 -> 1 option 0".
  const auto texte = [&](const char* ANom, const std::vector<uint32_t>& ANumeros) {
    return std::string(ANom) + " " + std::to_string(ANumeros[0]) + " " + std::to_string(ANumeros[1]) + " -> " +
           std::to_string(vide) + " option 0";
  };

  // A refused GEP group stops everything: the product groups' move is rolled back with the rest.
  journal.Refuse = "GroupeGEP";
  EXPECT_THROW(service->Supprimer(contrat), EResultat);
  EXPECT_TRUE(B()->FContrat->Existe(contrat));
  EXPECT_EQ(B()->FGroupe->Get(g[0]).NumeroContrat, contrat);

  journal.Refuse.clear();
  // The failed attempt has already noted its calls, so the journal is emptied before the order is
  // checked on the successful one.
  journal.Appels.clear();
  service->Supprimer(contrat);
  EXPECT_EQ(journal.Appels,
            (std::vector<std::string>{texte("Groupe", g), texte("GroupeGEP", gg), texte("DivisionGEP", d)}));
  EXPECT_FALSE(B()->FContrat->Existe(contrat));
  EXPECT_EQ(B()->FGroupe->Get(g[2]).NumeroContrat, autre);
  EXPECT_EQ(B()->FDivisionGEP->Get(d[1]).NumeroContrat, vide);

  // The empty contract itself is refused before anything is asked.
  journal.Appels.clear();
  // The exception is caught by hand because its type alone is not enough: the result it carries
  // must be the one for a default record, which tells this refusal from the others.
  try {
    service->Supprimer(vide);
    ADD_FAILURE() << "the empty contract was deleted";
  } catch (const EResultat& e) {
    EXPECT_NE(ConversionDynamique<TResultatBaseArticleParDefaut>(e.GetResultat().get()), nullptr);
  }
  EXPECT_TRUE(journal.Appels.empty());
  EXPECT_TRUE(B()->FContrat->Existe(vide));
}

// Uses its own stored base and a client that calls through the loop-back invoker, so that rights
// are asked as they are for a remote call. The two methods belong to one service but ask for
// different subjects.
TEST_F(ServicesPersonnel, TwoMethodsOfTheLoginServiceAskTheirOwnSubjects) {
  TServicesPartagesStockes stockes{{&TInstanciateurAuthentifiant::Instancier}};
  uint32_t n = 0;
  TypeAuthentifiant a{};
  stockes.B->FAuthentifiant->InitialiserArticle(a);
  a.Login = LoginCrypteDe("DROITS");
  // The login is created directly on the service, before the rights recorder exists, so the list
  // of questions holds nothing but the two client calls.
  stockes.Service<IServiceAuthentifiant>()->Creer(a, n);
  TDroitsAppelEnregistres r;
  // Grants a single right, modifying DQ_Login. The password method asks for DQ_MDP, so it must
  // fail although it is on the same service.
  r.Droits.Accordes = {{TypeDroitDe::DE_Modifier, TypeDroitQuoi::DQ_Login}};
  IPtr<TInvocateurBouclage> invocateur;
  IPtr<IServiceAuthentifiant> client = stockes.Client<IServiceAuthentifiant>(invocateur);

  client->ModifierLoginEnHexa(n, LoginCrypteVersHexa(LoginCrypteDe("PERMIS")));
  EXPECT_ANY_THROW(client->ModifierMotDePasseEnHexa(n, MotDePasseCrypteVersHexa(MotDePasseCrypteDe("REFUSE"))));
  // The refused question is recorded as well as the granted one, which shows that the password
  // call was turned down on its own subject and not for another reason.
  EXPECT_EQ(r.Droits.Questions, (std::vector<std::string>{"DE_Modifier DQ_Login", "DE_Modifier DQ_MDP"}));
  EXPECT_EQ(LoginCrypteVersChaine(stockes.B->FAuthentifiant->Get(n).Login), "PERMIS");
  // The refusal came before the write: the stored password is not the one that was sent.
  EXPECT_NE(MotDePasseCrypteVersChaine(stockes.B->FAuthentifiant->Get(n).MotDePasse), "REFUSE");
}

}  // namespace NV_FICHIER
}  // namespace nv::test
