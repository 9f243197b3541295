// The responsibles' service over a product base with the shared part of its local proxy lists (the real
// contact-details and login services behind it, recording doubles for the timetable services): its 64
// methods in slot order, the numbers it declares and the rights subject of each group; the creations with
// their contact record and default logins, a duplicate refused with nothing left behind; contact fields
// making the record when there is none; logins and passwords as hexadecimal texts, a responsible without
// the login refused (a password too) and the CAS change a no-op, no password in any message or journal;
// whole-record changes; the twelve steps of a deletion in order and a refusal undoing them; delegates;
// the national identifier reserved.
#include "services/shared/service_responsable.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "core/conversion_dynamique.h"
#include "core/support/journaux_espion.h"
#include "kernel/identifiants_cryptes.h"
#include "kernel/support/proxies_fixtures.h"
#include "model/params/requetes_conseils.h"
#include "model/params/requetes_personne.h"
#include "model/params/support/services_non_attendus_modele.h"
#include "model/shared/service_drv_messages.h"
#include "model/shared/support/cles_references.h"
#include "model/shared/table_drv_authentifiant.h"
#include "model/shared/table_drv_civilite.h"
#include "model/shared/table_drv_coordonnees.h"
#include "model/shared/table_drv_personnel.h"
#include "model/shared/table_drv_professeur.h"
#include "model/shared/table_drv_responsable.h"
#include "model/timetable/service_zyv_conseils.h"
#include "model/timetable/service_zyv_modification_ressource.h"
#include "model/timetable/service_zyv_rencontre.h"
#include "model/timetable/service_zyv_responsables_eleve.h"
#include "model/timetable/support/cles_references_zyv.h"
#include "model/timetable/table_zyv_conseils.h"
#include "model/timetable/table_zyv_convocations_conseil.h"
#include "model/timetable/table_zyv_eleve.h"
#include "model/timetable/table_zyv_rencontres.h"
#include "net/services/interfaces_declarees.h"
#include "net/services/serialisateurs_articles.h"
#include "services/shared/support/services_partages_essai.h"
#include "services/shared/support/tables_nommees.h"

namespace nv::test {

namespace NV_FICHIER {

using O = TypeOptionOperationTableau;
using G = TypeGenreAuthentifiant;
// All bits set, 4294967295. It is passed as the national identifier of a responsible who has none,
// and the last test expects it both as the number found and in the stored field when no identifier
// could be reserved.
constexpr uint32_t Aucun = 0xFFFFFFFFu;

// Writes an array the way the expected call texts spell it: {3, 7} gives "[3 7]" and an empty
// array gives "[]". The text already holds its bracket when the loop starts, so a size above 1
// means a number came before, and only then is a space added.
std::string Liste(const TCardinalDynArray& ANumeros) {
  std::string texte = "[";
  for (uint32_t n : ANumeros) texte += (texte.size() > 1 ? " " : "") + std::to_string(n);
  return texte + "]";
}

// The calls the doubles receive, in order; the double named by Refuse raises after noting its call.
struct TJournal {
  // One vector shared by the doubles, so that the order of calls across different services can be
  // compared, not just the calls each of them received.
  std::vector<std::string> Appels;
  // Compared with the whole name of a double. The empty text matches none of them, since each
  // double of the fixture has a name, so it lets every call through.
  std::string Refuse;
};

// Common part of the doubles. It holds the journal by reference and the name that prefixes its
// entries; derived classes override just the methods a deletion or a loss of delegate status is
// expected to call, and the TNonAttendu base takes the rest of the interface.
template <class I>
class TEspion : public TObjetInterfacable, public virtual TNonAttendu<I> {
 public:
  TEspion(TJournal& AJournal, const char* ANom) : TObjetInterfacable(false), J(AJournal), FNom(ANom) {}
  void Enregistrer(TListeProxiesServicesInvocables* AListe) {
    AListe->SetProxy(I::IID, NouveauProxy(I::IID, static_cast<I*>(this)));
  }
  TJournal& J;

 protected:
  // Notes the call before looking at Refuse, so a refused call is counted too: a refusal by the
  // fourth double leaves four entries. The exception carries a result that says the deletion is
  // impossible, so it reaches the tested service as a business refusal rather than as a crash.
  void Noter(const std::string& AAppel) {
    J.Appels.push_back(FNom + "." + AAppel);
    if (J.Refuse == FNom) throw EResultat(IPtr<IResultat>(Creer<TResultatBaseSuppressionImpossible>()));
  }
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override {
    return TrouverInterface<I>(this, iid, obj) || TObjetInterfacable::ObtenirInterface(iid, obj);
  }

 private:
  std::string FNom;
};

// Double for the services that are asked only to delete an array of records. It notes the numbers
// and the option and deletes nothing, so the records named in a call are still in the base
// afterwards.
template <class I>
class TSuppressionEspion : public TEspion<I> {
 public:
  using TEspion<I>::TEspion;
  // The option is written as its integer value, which is the final 0 in the expected texts. The
  // null result stands for a call that has nothing to report.
  IPtr<IResultat> SupprimerTableau(const TCardinalDynArray& ANumeros, O AOption) override {
    // Noter is reached through this-> because the base depends on the template parameter: an
    // unqualified name would not be looked up there and the line would not compile.
    this->Noter("SupprimerTableau " + Liste(ANumeros) + " " + std::to_string(static_cast<int>(AOption)));
    return nullptr;
  }
};

// Double for the letter and SMS services, which come as a shared interface and a product one. It
// is registered under the IID of the first parameter, while the second adds its own branch of
// inherited methods.
template <class I, class IParent>
class TMessagesEspion : public TSuppressionEspion<I>, public virtual TNonAttendu<IParent> {
 public:
  using TSuppressionEspion<I>::TSuppressionEspion;
  // One definition here is the final overrider for each base that declares the method, so a call
  // through either interface ends in the same journal entry. Without it the two branches could
  // each bring their own version.
  IPtr<IResultat> SupprimerTableau(const TCardinalDynArray& ANumeros, O AOption) override {
    return TSuppressionEspion<I>::SupprimerTableau(ANumeros, AOption);
  }
};

// The meetings are not simply deleted: their service also receives the responsible, to be able to
// detach it. The double therefore notes both the array and the responsible's number, and changes
// no meeting.
class TRencontresEspion : public TEspion<IServiceRencontre> {
 public:
  using TEspion::TEspion;
  IPtr<IResultat> SupprimerOuDetacherResponsableTableau(const TCardinalDynArray& A, uint32_t AResponsable,
                                                        O AOption) override {
    // The parts come as array, responsible, option: for responsible 7 without meetings the entry
    // ends in "[] 7 0". EtapesAttendues builds its text in the same order, so the two must change
    // together.
    Noter("SupprimerOuDetacherResponsableTableau " + Liste(A) + " " + std::to_string(AResponsable) + " " +
          std::to_string(static_cast<int>(AOption)));
    return nullptr;
  }
};

// Removes the responsible from its pupils' links for real (unless told not to), so that it can go.
class TLiensEspion : public TEspion<IServiceResponsablesEleve> {
 public:
  using TEspion::TEspion;
  IPtr<IResultat> AffecterResponsableParDefautATableau(const TCardinalDynArray& A, uint32_t AResponsable,
                                                       O AOption) override {
    // Noted before the loop on purpose: if this double is told to refuse, the exception leaves
    // here and no link has been touched.
    Noter("AffecterResponsableParDefautATableau " + Liste(A) + " " + std::to_string(AResponsable) + " " +
          std::to_string(static_cast<int>(AOption)));
    // Each link has two places for a responsible, and they are tested separately because the
    // number may sit in either one. Get gives a copy, so the cleared link has to be written back
    // with ModifierCS; 0 means that the place is empty.
    for (uint32_t lien : A) {
      TypeResponsablesEleve l = Base->FResponsablesEleve->Get(lien);
      if (l.NumeroResponsable1 == AResponsable) l.NumeroResponsable1 = 0;
      if (l.NumeroResponsable2 == AResponsable) l.NumeroResponsable2 = 0;
      Base->FResponsablesEleve->ModifierCS(lien, l);
    }
    return nullptr;
  }
  // Set by the fixture's SetUp. The loop above dereferences it, so it has to be filled before a
  // call with a non-empty array.
  TBaseXiZYV* Base = nullptr;
};

// Deletes the meeting availabilities for real, so that the responsible they name can go.
class TDispoRencontreEspion : public TSuppressionEspion<IServiceDisponibiliteRencontre> {
 public:
  using TSuppressionEspion::TSuppressionEspion;
  IPtr<IResultat> SupprimerTableau(const TCardinalDynArray& ANumeros, O AOption) override {
    // The inherited version notes the call and may raise, so the real deletion below happens only
    // for an accepted call.
    TSuppressionEspion::SupprimerTableau(ANumeros, AOption);
    for (uint32_t n : ANumeros) Base->FDisponibiliteRencontre->DetruireCS(n);
    return nullptr;
  }
  // Also filled by SetUp, for the same reason as in the links' double: the deletion goes straight
  // to the table of the product base.
  TBaseXiZYV* Base = nullptr;
};

// The expected calls of the deletion of responsible n with no dependent record.
std::vector<std::string> EtapesAttendues(uint32_t n) {
  // The suffix is an empty array followed by option 0. The nine texts below are in the order the
  // service must make its calls, and the position counts: the deletion test replaces the entry at
  // index 2, the meeting availabilities, with the one holding a real number. A new step must be
  // inserted at its place and that index checked.
  const std::string s = " [] 0", r = std::to_string(n);
  return {"Convocation.SupprimerTableau" + s,
          "IndispoConseil.SupprimerTableau" + s,
          "DispoRencontre.SupprimerTableau" + s,
          "Rencontre.SupprimerOuDetacherResponsableTableau [] " + r + " 0",
          "LettreEnvoyee.SupprimerTableau" + s,
          "SMSEnvoye.SupprimerTableau" + s,
          "ModifRessource.SupprimerTableau" + s,
          "Publication.SupprimerTableau" + s,
          "Liens.AffecterResponsableParDefautATableau [] " + r + " 0"};
}

// Fixture of the tests that need a base. S owns the product base and the list of services; the
// doubles put their proxies into that list, while contact details and logins go through their real
// services. A test therefore calls the service through R(), then reads the effects either in the
// tables through B() or in J.Appels. The small helpers exist to read stored records again after
// each call.
class ServiceResponsable : public ::testing::Test {
 protected:
  TBaseXiZYV* B() { return S.B.operator->(); }
  IPtr<IServiceResponsable> R() { return S.Service<IServiceResponsable>(); }

  // Runs before each test. The two doubles that really change records get the base first, then
  // each double puts its proxy in the list, so that the responsibles' service finds it when it
  // asks for that interface.
  void SetUp() override {
    Liens.Base = B();
    DispoRencontre.Base = B();
    TListeProxiesServicesInvocables* l = S.Liste.get();
    Convocations.Enregistrer(l);
    IndispoConseil.Enregistrer(l);
    DispoRencontre.Enregistrer(l);
    Rencontres.Enregistrer(l);
    Lettres.Enregistrer(l);
    SMS.Enregistrer(l);
    ModifRessource.Enregistrer(l);
    Publications.Enregistrer(l);
    Liens.Enregistrer(l);
  }

  // Creates through the service and hands back the number from its output parameter, 0 if the call
  // left it alone. The defaults matter: name, first names, first address line and civility
  // together decide what a duplicate is, so two calls that rely on the defaults must at least
  // differ in the name.
  uint32_t Creer(const std::string& ANom, const std::string& APrenoms = "Anne", const std::string& AAdresse1 = "1 rue",
                 uint32_t ACivilite = 0) {
    uint32_t n = 0;
    R()->Creer(ANom, APrenoms, AAdresse1, ACivilite, n);
    return n;
  }
  // Reads the table again at each call and returns a copy. A record kept in a variable is thus a
  // snapshot from before a change, while a new call of Resp shows what is stored now; the tests
  // compare the two.
  TypeResponsable Resp(uint32_t ANumero) { return B()->FResponsable->Get(ANumero); }
  // Reads a record, lets the caller alter the copy and writes it straight to the table, without
  // going through the service. Tests use it to build states such as a responsible whose school
  // login number is 0. A failed assertion in here leaves only this helper, not the test that
  // called it.
  template <class F>
  void Changer(uint32_t ANumero, F AChanger) {
    TypeResponsable r = Resp(ANumero);
    AChanger(r);
    ASSERT_TRUE(B()->FResponsable->ModifierArticle(ANumero, r));
  }
  // Follows the link stored in the responsible at the time of the call, so it also finds a contact
  // record that the service has just made. The link must not be 0 when it is used.
  TypeCoordonnees Coord(uint32_t ANumero) { return B()->FCoordonnees->Get(Resp(ANumero).NumeroCoordonnees); }
  TypeAuthentifiant Login(uint32_t ANumeroLogin) { return B()->FAuthentifiant->Get(ANumeroLogin); }
  // Gives the clear text of a stored login, so expectations can be written as readable texts
  // instead of encrypted ones. TexteMotDePasse does the same for the password.
  std::string TexteLogin(uint32_t ANumeroLogin) { return LoginCrypteVersChaine(Login(ANumeroLogin).Login); }
  std::string TexteMotDePasse(uint32_t ANumeroLogin) {
    return MotDePasseCrypteVersChaine(Login(ANumeroLogin).MotDePasse);
  }
  // The login record of that text, not held by anybody.
  uint32_t NouveauLogin(const std::string& ATexte, G AGenre) {
    // InitialiserArticle comes first because it fills the whole record with the table's defaults;
    // the fields set afterwards would be lost in the other order. The returned number is not
    // linked to any responsible: the test does that itself, through the service or with Changer.
    TypeAuthentifiant a{};
    B()->FAuthentifiant->InitialiserArticle(a);
    a.GenreAuthentifiant = AGenre;
    a.GenreConnexion = TypeGenreConnexion::GConnex_Resp;
    a.Login = LoginCrypteDe(ATexte);
    a.MotDePasse = MotDePasseCrypteDe("ANCIEN");
    return B()->FAuthentifiant->CreerCS(a);
  }
  // The two counts are taken before and after a call to show that a refusal left no orphan record,
  // or that a change reused the existing one.
  size_t NbCoordonnees() { return B()->FCoordonnees->NombreArticles(); }
  size_t NbLogins() { return B()->FAuthentifiant->NombreArticles(); }

  // The doubles outlive the list that holds their proxies.
  TJournal J;
  // The text given to each double is both the prefix of its entries in the journal and the value
  // to put in J.Refuse to make it refuse. EtapesAttendues repeats these names, so renaming one
  // here breaks the deletion tests.
  TSuppressionEspion<IServiceConvocationConseil> Convocations{J, "Convocation"};
  TSuppressionEspion<IServiceIndisponibiliteParticipantConseil> IndispoConseil{J, "IndispoConseil"};
  TDispoRencontreEspion DispoRencontre{J, "DispoRencontre"};
  TRencontresEspion Rencontres{J, "Rencontre"};
  TMessagesEspion<IServiceLettreEnvoyeeDRV, IServiceLettreEnvoyee> Lettres{J, "LettreEnvoyee"};
  TMessagesEspion<IServiceSMSEnvoyeDRV, IServiceSMSEnvoye> SMS{J, "SMSEnvoye"};
  TSuppressionEspion<IServiceModificationRessource> ModifRessource{J, "ModifRessource"};
  TSuppressionEspion<IServicePublication> Publications{J, "Publication"};
  TLiensEspion Liens{J, "Liens"};
  TServicesPartagesEssai S;
  // Makes valid records of other tables for the tests, in the same base as the service. It takes
  // that base from S in its initialiser, so it has to be declared after S: members are built in
  // the order of their declaration.
  TFabriqueArticles F{*static_cast<TBaseXi*>(S.B.operator->()), JeuZYV()};
};

// The result class an EResultat carries, or "" for another exception.
template <class F>
bool RefuseCommeImpossible(F AAppel) {
  // True only when the call raises an EResultat whose result is a "modification impossible". A
  // call that succeeds, or an EResultat with another result, gives false; an exception of another
  // type is not caught and fails the test by itself. The duplicates, foreign contact records and
  // missing logins below are all recognised this way.
  try {
    AAppel();
  } catch (const EResultat& e) {
    return ConversionDynamique<TResultatBaseModificationImpossible>(e.GetResultat().get()) != nullptr;
  }
  return false;
}

// --- the declaration -------------------------------------------------------------------------------------

TEST(ServiceResponsableDeclaration, TheInterfaceHoldsItsSixtyFourMethodsInSlotOrder) {
  // The order is part of what is tested: the loop compares by position, so two methods swapped in
  // the interface fail here even though both names are still present. A new method has to be added
  // to this list at its slot.
  const std::vector<std::string> attendues = {"Creer",
                                              "CreerAvecInfosComplet",
                                              "CreerAvecInfosCompletAuthDefaut",
                                              "ModifierSurModele",
                                              "ModifierSurModeleAvecCoordonnees",
                                              "ModifierNom",
                                              "ModifierPrenoms",
                                              "ModifierCivilite",
                                              "ModifierCiviliteTableau",
                                              "ModifierAdresse1",
                                              "ModifierAdresse2",
                                              "ModifierAdresse3",
                                              "ModifierAdresse4",
                                              "ModifierCodePostal",
                                              "ModifierVille",
                                              "ModifierPays",
                                              "ModifierPaysTableau",
                                              "ModifierEmail",
                                              "ModifierTelephoneFixe",
                                              "ModifierTelephonePortable",
                                              "ModifierIndicatif",
                                              "ModifierIndicatifTableau",
                                              "ModifierTelephoneBureau",
                                              "ModifierLogin",
                                              "ModifierLoginSelonModeTableau",
                                              "ModifierMotDePasse",
                                              "ModifierMotDePasseAleatoireTableau",
                                              "ModifierLoginENT",
                                              "ModifierLoginCAS",
                                              "ModifierLoginENTTableau",
                                              "ModifierSituation",
                                              "ModifierSituationTableau",
                                              "ModifierProfession",
                                              "ModifierProfessionTableau",
                                              "ModifierAutorisationEmail",
                                              "ModifierAutorisationEmailTableau",
                                              "ModifierAutorisationCourrierPapier",
                                              "ModifierAutorisationCourrierPapierTableau",
                                              "ModifierAutorisationSMS",
                                              "ModifierAutorisationSMSTableau",
                                              "ModifierIdentSconet",
                                              "ModifierAdressePrivee",
                                              "ModifierNbEnfantsACharge",
                                              "ModifierNbEnfantsSecondDegre",
                                              "ModifierNbEnfantsEtablissement",
                                              "ReinitialiserDestinatairesSMS",
                                              "Supprimer",
                                              "SupprimerTableau",
                                              "SupprimerLesResponsablesNonDeleguesSansEleves",
                                              "AffecterAuthentifiantParDefaut",
                                              "AffecterAuthentifiantENTParDefaut",
                                              "AffecterAuthentifiantCASParDefaut",
                                              "ModifierAuthentifiant",
                                              "ModifierAuthentifiantENT",
                                              "ModifierAuthentifiantCAS",
                                              "ModifierCoordonnees",
                                              "ModifierDestinataireInfosGenerales",
                                              "ModifierDestinataireInfosGeneralesTableau",
                                              "ModifierEstDelegue",
                                              "ModifierEstDelegueTableau",
                                              "EnleverContraintesDeDelegue",
                                              "ChangerStatutDelegue",
                                              "ChangerStatutDelegueTableau",
                                              "ReserverIdentSconetSiNonAttribue"};
  const TInterfaceDeclaree& d = InterfaceDeclaree<IServiceResponsable>();
  // Stops the test when the sizes differ, since the loop would otherwise read past the end of the
  // shorter list.
  ASSERT_EQ(d.Methodes.size(), attendues.size());
  // The message shows k + 1, so the slots are counted from one in a failure report.
  for (size_t k = 0; k < attendues.size(); ++k) EXPECT_EQ(d.Methodes[k].Nom, attendues[k]) << k + 1;
}

// The member of the shared base whose table a parameter's serialiser carries ("" for none), "*" before
// it for whole records.
std::string TableDuParametre(TBaseXiDrv& ABase, TInfoParametreServiceInvocable* AParametre) {
  // A parameter that was not found gives "?", which no expected value uses. A mistyped parameter
  // name therefore shows as a failure instead of passing for a plain value, which gives "".
  if (!AParametre) return "?";
  TXiClientServeur_* table = nullptr;
  std::string prefixe;
  // Two kinds of serialiser know a table: the one for a record number and the one for a whole
  // record. The table is compared by its address with the members of the base listed below, so a
  // new table used by a parameter has to be added to that list to be named.
  if (auto* n = ConversionDynamique<TSerialisateurNumeroArticle>(AParametre->Serialisateur()))
    table = n->XiClientServeur();
  if (auto* a = ConversionDynamique<TSerialisateurArticle>(AParametre->Serialisateur())) {
    table = a->XiClientServeur();
    prefixe = "*";
  }
  // Neither kind of serialiser: the parameter is a plain value, such as a count of children, and
  // travels unchanged.
  if (!table) return "";
  return prefixe + NomDeTable({NV_TABLE_NOMMEE(ABase, FResponsable), NV_TABLE_NOMMEE(ABase, FAuthentifiant),
                               NV_TABLE_NOMMEE(ABase, FCoordonnees), NV_TABLE_NOMMEE(ABase, FCivilite),
                               NV_TABLE_NOMMEE(ABase, FSituation), NV_TABLE_NOMMEE(ABase, FProfession),
                               NV_TABLE_NOMMEE(ABase, FVille), NV_TABLE_NOMMEE(ABase, FPays)},
                              table);
}

TEST_F(ServiceResponsable, EveryResponsibleNumberTravelsAsItsTablesIdentAndTheOtherNumbersWithTheirTables) {
  // The conversion gives null if the list holds another kind of proxy, which the assertion below
  // catches before the proxy is used.
  auto* proxy = ConversionDynamique<TProxyGeneriqueServiceInvocable>(S.Liste->GetProxy(IServiceResponsable::IID).get());
  ASSERT_NE(proxy, nullptr);
  EXPECT_EQ(proxy->GetVisibilite(), 10u);
  struct Cas {
    const char* methode;
    const char* parametre;
    const char* table;
  };
  // One or two parameters stand for each table and each kind of method rather than the whole
  // interface. The name with ".Elements" designates the numbers inside an array parameter, which
  // must be tied to the table just as a single number is. The last two cases have an empty table
  // on purpose: a number of children and a national identifier are not record numbers.
  for (const Cas& c :
       {Cas{"Creer", "ANumeroCivilite", "FCivilite"}, Cas{"Creer", "ANumeroCree", "FResponsable"},
        Cas{"CreerAvecInfosComplet", "ANumeroSituation", "FSituation"},
        Cas{"CreerAvecInfosComplet", "AAuthentifiantENT", "*FAuthentifiant"},
        Cas{"CreerAvecInfosCompletAuthDefaut", "ACoordonnees", "*FCoordonnees"},
        Cas{"CreerAvecInfosCompletAuthDefaut", "ANumeroProfession", "FProfession"},
        Cas{"ModifierSurModele", "AResponsable", "*FResponsable"}, Cas{"ModifierVille", "ANumeroVille", "FVille"},
        Cas{"ModifierPaysTableau", "ATableauResponsables.Elements", "FResponsable"},
        Cas{"ModifierCoordonnees", "ANumeroCoordonnees", "FCoordonnees"},
        // Declared although the two whole-login methods of the ENT and CAS slots were not:
        // a number left plain would be the client's own and designate another responsible.
        Cas{"ModifierAuthentifiantENT", "ANumeroResponsable", "FResponsable"},
        Cas{"ModifierAuthentifiantCAS", "AAuthentifiantCAS", "*FAuthentifiant"},
        Cas{"ReserverIdentSconetSiNonAttribue", "ANumeroResponsable", "FResponsable"},
        Cas{"ModifierNbEnfantsACharge", "ANbEnfantsACharge", ""}, Cas{"ModifierIdentSconet", "AIdentSconet", ""}}) {
    SCOPED_TRACE(std::string(c.methode) + "." + c.parametre);
    TListeInfoParametresServiceInvocable* parametres = proxy->ChercherMethode(c.methode)->Parametres();
    // For ACoordonnees the function gives "*FCoordonnees", a whole record; for ANumeroCoordonnees
    // it gives "FCoordonnees", its number alone.
    EXPECT_EQ(TableDuParametre(*B(), parametres->ChercherParNom(c.parametre)), c.table);
  }
}

TEST_F(ServiceResponsable, ItsRowDeclaresTheRightsSubjectOfEachGroupOfMethods) {
  using Q = TypeDroitQuoi;
  const TDroitsServiceDeclares* droits = TDroitsServices::Chercher(IServiceResponsable::IID);
  ASSERT_NE(droits, nullptr);
  EXPECT_EQ(droits->Sujet, Q::DQ_Responsable);
  // A sample of each of the four subjects: the responsible itself, its identity and contact
  // details, its logins, its passwords. The password methods have a subject of their own, so the
  // right to change a login does not by itself cover them.
  const std::vector<std::pair<const char*, Q>> cas = {{"Creer", Q::DQ_Responsable},
                                                      {"Supprimer", Q::DQ_Responsable},
                                                      {"ModifierSurModeleAvecCoordonnees", Q::DQ_Responsable},
                                                      {"ChangerStatutDelegueTableau", Q::DQ_Responsable},
                                                      {"ReserverIdentSconetSiNonAttribue", Q::DQ_Responsable},
                                                      {"ModifierNbEnfantsACharge", Q::DQ_Responsable},
                                                      {"ModifierNom", Q::DQ_Responsable_Identite},
                                                      {"ModifierAdresse1", Q::DQ_Responsable_Identite},
                                                      {"ModifierIndicatifTableau", Q::DQ_Responsable_Identite},
                                                      {"ModifierProfession", Q::DQ_Responsable_Identite},
                                                      {"ModifierCoordonnees", Q::DQ_Responsable_Identite},
                                                      {"ModifierLogin", Q::DQ_Login},
                                                      {"ModifierLoginENTTableau", Q::DQ_Login},
                                                      {"AffecterAuthentifiantParDefaut", Q::DQ_Login},
                                                      {"ModifierAuthentifiantCAS", Q::DQ_Login},
                                                      {"ModifierMotDePasse", Q::DQ_MDP},
                                                      {"ModifierMotDePasseAleatoireTableau", Q::DQ_MDP}};
  for (const auto& [methode, sujet] : cas) EXPECT_EQ(TDroitsServices::SujetDe(*droits, methode), sujet) << methode;
  // Goes through the interface rather than through a list written by hand, so a method added later
  // without a declared action fails here under its own name.
  for (const TMethodeDeclaree& m : InterfaceDeclaree<IServiceResponsable>().Methodes)
    EXPECT_TRUE(TDroitsServices::ActionDe(*droits, m.Nom).has_value()) << m.Nom;
}

// --- creations ------------------------------------------------------------------------------------------

TEST_F(ServiceResponsable, EachCreationMakesItsContactRecordAndTheDefaultOrGivenLoginsButNoCasLogin) {
  // The three ways of creating run through one set of checks, each case giving only its call and
  // the logins it supplies. Empty login texts select the checks on the generated ones.
  struct Cas {
    const char* nom;
    std::function<uint32_t()> creer;
    std::string ecole, ent;  // the given logins, "" for the defaults
  };
  // Each lambda takes the fixture by reference and returns the number created. All three ask for
  // the same name, first names, civility and address, which is possible only because each turn
  // deletes its responsible before the next begins.
  const std::vector<Cas> cas = {
      {"Creer", [&] { return Creer("MARTIN", "Paul", "3 place Carnot"); }, "", ""},
      {"CreerAvecInfosCompletAuthDefaut",
       [&] {
         TypeCoordonnees c{};
         B()->FCoordonnees->InitialiserArticle(c);
         c.Adresse1 = "3 place Carnot";
         uint32_t n = 0;
         // The arguments to look for afterwards are 123, true and 2: they come back below as the
         // national identifier, the delegate flag and the number of dependent children.
         R()->CreerAvecInfosCompletAuthDefaut("MARTIN", "Paul", 0, 0, false, 0, 123, true, false, 2, 1, 1, c, n);
         return n;
       },
       "", ""},
      {"CreerAvecInfosComplet",
       [&] {
         TypeCoordonnees c{};
         B()->FCoordonnees->InitialiserArticle(c);
         c.Adresse1 = "3 place Carnot";
         TypeAuthentifiant ecole{}, ent{};
         B()->FAuthentifiant->InitialiserArticle(ecole);
         B()->FAuthentifiant->InitialiserArticle(ent);
         // The kind must be set on each given login: the checks below read it back to make sure
         // that the school login and the ENT login were not put in each other's place.
         ecole.GenreAuthentifiant = G::GAut_Dravon;
         ecole.Login = LoginCrypteDe("DONNE.ECOLE");
         ent.GenreAuthentifiant = G::GAut_ENT;
         ent.Login = LoginCrypteDe("DONNE.ENT");
         uint32_t n = 0;
         R()->CreerAvecInfosComplet("MARTIN", "Paul", 0, 0, false, 0, 123, true, false, 2, 1, 1, c, ecole, ent, n);
         return n;
       },
       "DONNE.ECOLE", "DONNE.ENT"}};
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    // Counted at each turn, because a case starts from whatever the previous one left in the base.
    const size_t coordonnees = NbCoordonnees(), logins = NbLogins();
    const uint32_t n = c.creer();
    ASSERT_TRUE(B()->FResponsable->Existe(n));
    const TypeResponsable r = Resp(n);
    EXPECT_EQ(r.Nom, "MARTIN");
    EXPECT_EQ(std::string(Coord(n).Adresse1), "3 place Carnot");
    EXPECT_EQ(NbCoordonnees(), coordonnees + 1);
    // Exactly two more: one login for the school base and one for the ENT. The CAS number stays 0
    // in each of the three creations.
    EXPECT_EQ(NbLogins(), logins + 2);
    EXPECT_EQ(r.NumeroAuthentifiantCAS, 0u);
    const TypeAuthentifiant ecole = Login(r.NumeroAuthentifiant), ent = Login(r.NumeroAuthentifiantENT);
    EXPECT_EQ(ecole.GenreAuthentifiant, G::GAut_Dravon);
    EXPECT_EQ(ent.GenreAuthentifiant, G::GAut_ENT);
    // A generated school login starts with the name, here the six letters of MARTIN, and has a
    // password of 12 characters. The generated ENT login has 16 characters and an empty password.
    // Given logins are compared whole instead.
    if (c.ecole.empty()) {
      EXPECT_EQ(ecole.GenreConnexion, TypeGenreConnexion::GConnex_Resp);
      EXPECT_EQ(ent.GenreConnexion, TypeGenreConnexion::GConnex_Resp);
      EXPECT_EQ(TexteLogin(r.NumeroAuthentifiant).substr(0, 6), "MARTIN");
      EXPECT_EQ(TexteLogin(r.NumeroAuthentifiantENT).size(), 16u);
      EXPECT_EQ(TexteMotDePasse(r.NumeroAuthentifiant).size(), 12u);
      EXPECT_EQ(TexteMotDePasse(r.NumeroAuthentifiantENT), "");
    } else {
      EXPECT_EQ(TexteLogin(r.NumeroAuthentifiant), c.ecole);
      EXPECT_EQ(TexteLogin(r.NumeroAuthentifiantENT), c.ent);
    }
    // Only the two longer creations receive these values. The short one has no parameter for them,
    // so another flag of the record is checked in its place.
    if (std::string(c.nom) != "Creer") {
      EXPECT_EQ(r.IdentSconet, 123u);
      EXPECT_TRUE(r.EstDelegue);
      EXPECT_EQ(r.NbEnfantsACharge, 2u);
    } else {
      EXPECT_TRUE(r.EstExtrait);
    }
    R()->Supprimer(n);  // the next case makes the same responsible
  }
}

TEST_F(ServiceResponsable, ASecondCreationOfTheSameResponsibleIsRefusedAndLeavesNothingBehind) {
  // A real civility is made because civility is one of the fields that tell two responsibles
  // apart; with 0 everywhere that part of the comparison would not be tested.
  const uint32_t civilite = F.Creer("TXiCivilite", true);
  const uint32_t premier = Creer("DURAND", "Marie", "5 rue Haute", civilite);
  // Taken after the first creation, so that the two refused attempts must leave the three tables
  // at exactly these sizes.
  const size_t responsables = B()->FResponsable->NombreArticles(), coordonnees = NbCoordonnees(), logins = NbLogins();
  EXPECT_TRUE(RefuseCommeImpossible([&] { Creer("DURAND", "Marie", "5 rue Haute", civilite); }));
  // Same identity through the longer creation, with other values for the remaining fields, such as
  // the delegate flag. It is still refused: those fields play no part in the comparison.
  EXPECT_TRUE(RefuseCommeImpossible([&] {
    TypeCoordonnees c{};
    B()->FCoordonnees->InitialiserArticle(c);
    c.Adresse1 = "5 rue Haute";
    uint32_t n = 0;
    R()->CreerAvecInfosCompletAuthDefaut("DURAND", "Marie", 0, civilite, true, 0, Aucun, false, true, 0, 0, 0, c, n);
  }));
  // A creation involves a contact record and logins besides the responsible. Checking the three
  // counts shows that a refusal leaves none of them orphaned.
  EXPECT_EQ(B()->FResponsable->NombreArticles(), responsables);
  EXPECT_EQ(NbCoordonnees(), coordonnees);
  EXPECT_EQ(NbLogins(), logins);
  // Another civility, another first line or other first names make another responsible.
  EXPECT_NE(Creer("DURAND", "Marie", "5 rue Haute", 0), 0u);
  EXPECT_NE(Creer("DURAND", "Marie", "6 rue Haute", civilite), 0u);
  // Differs from the first responsible by its last letter only, so that renaming it to DURAND
  // gives an exact double. The service accepts that rename.
  const uint32_t autre = Creer("DURANT", "Marie", "5 rue Haute", civilite);
  // The name alone is not checked; the first address line is.
  EXPECT_NO_THROW(R()->ModifierNom(autre, "DURAND"));
  EXPECT_EQ(Resp(autre).Nom, "DURAND");
  // The same name again, allowed because the first address line differs. Moving it to "5 rue
  // Haute" would make it the double of the first responsible, so that change is refused and the
  // old address stays.
  const uint32_t ailleurs = Creer("DURAND", "Marie", "9 rue Basse", civilite);
  EXPECT_TRUE(RefuseCommeImpossible([&] { R()->ModifierAdresse1(ailleurs, "5 rue Haute"); }));
  EXPECT_EQ(std::string(Coord(ailleurs).Adresse1), "9 rue Basse");
  EXPECT_NO_THROW(R()->ModifierAdresse1(premier, "5 rue Haute"));  // itself aside
}

// --- contact fields -------------------------------------------------------------------------------------

TEST_F(ServiceResponsable, AContactFieldGoesToTheLiveRecordOrMakesOneOfTheDefaultsHoldingIt) {
  // Each case pairs a call with the check of the field it should have filled, so both situations,
  // with and without a contact record, are tried by the same loop.
  struct Cas {
    const char* nom;
    std::function<void(IServiceResponsable&, uint32_t)> appel;
    std::function<bool(const TypeCoordonnees&)> verifie;
  };
  // The field written does not always bear the name of the method: the office telephone is found
  // in AutreTelephone. The cases mix texts and flags because both must be able to make a missing
  // record.
  const std::vector<Cas> cas = {
      {"Adresse2", [](IServiceResponsable& s, uint32_t n) { s.ModifierAdresse2(n, "bat B"); },
       [](const TypeCoordonnees& c) { return std::string(c.Adresse2) == "bat B"; }},
      {"CodePostal", [](IServiceResponsable& s, uint32_t n) { s.ModifierCodePostal(n, "75001"); },
       [](const TypeCoordonnees& c) { return std::string(c.CodePostal) == "75001"; }},
      {"TelephoneFixe", [](IServiceResponsable& s, uint32_t n) { s.ModifierTelephoneFixe(n, "0102030405"); },
       [](const TypeCoordonnees& c) { return std::string(c.TelephoneFixe) == "0102030405"; }},
      {"TelephoneBureau", [](IServiceResponsable& s, uint32_t n) { s.ModifierTelephoneBureau(n, "0909"); },
       [](const TypeCoordonnees& c) { return std::string(c.AutreTelephone) == "0909"; }},
      {"AutorisationSMS", [](IServiceResponsable& s, uint32_t n) { s.ModifierAutorisationSMS(n, true); },
       [](const TypeCoordonnees& c) { return c.SMSAutorise; }},
      {"AdressePrivee", [](IServiceResponsable& s, uint32_t n) { s.ModifierAdressePrivee(n, true); },
       [](const TypeCoordonnees& c) { return c.AdressePrivee; }}};
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    // The field's name is added to the responsible's name so that the responsibles of the
    // different turns are not refused as duplicates.
    const uint32_t avec = Creer(std::string("AVEC") + c.nom);
    const uint32_t record = Resp(avec).NumeroCoordonnees;
    const size_t coordonnees = NbCoordonnees();
    c.appel(*R(), avec);
    // Same record number and same count: the change was made in place. A service that made a new
    // record at each change would pass the check on the field but fail here.
    EXPECT_EQ(Resp(avec).NumeroCoordonnees, record);
    EXPECT_TRUE(c.verifie(Coord(avec)));
    EXPECT_EQ(NbCoordonnees(), coordonnees);

    const uint32_t sans = Creer(std::string("SANS") + c.nom);
    // Contact number 0 leaves the responsible without a contact record; the assertion that follows
    // makes sure of it, since otherwise the second half would just repeat the first.
    R()->ModifierCoordonnees(sans, 0, true);
    ASSERT_EQ(Resp(sans).NumeroCoordonnees, 0u);
    c.appel(*R(), sans);
    // The call had to make a record and link it to the responsible: a field written to an unlinked
    // record would not be found through Coord.
    ASSERT_TRUE(B()->FCoordonnees->Existe(Resp(sans).NumeroCoordonnees));
    EXPECT_TRUE(c.verifie(Coord(sans)));
  }
}

TEST_F(ServiceResponsable, TheMobilePairKeepsItsOtherHalfAndANewRecordTakesTheDefaultPrefix) {
  const uint32_t sans = Creer("MOBILE");
  R()->ModifierCoordonnees(sans, 0, true);
  // The expected prefix is read from the table's own defaults instead of being written here, so
  // the test holds whatever default prefix the base is set up with.
  TypeCoordonnees defauts{};
  B()->FCoordonnees->InitialiserArticle(defauts);
  R()->ModifierTelephonePortable(sans, "0611223344");
  EXPECT_EQ(Coord(sans).TelephonePortable.Indicatif, defauts.TelephonePortable.Indicatif);
  EXPECT_EQ(Coord(sans).TelephonePortable.Numero, "0611223344");
  // Prefix and number form one value in the record. Changing either half means reading the pair
  // and writing it back, so each step checks that the other half survived.
  R()->ModifierIndicatif(sans, "+32");
  EXPECT_EQ(Coord(sans).TelephonePortable.Indicatif, "+32");
  EXPECT_EQ(Coord(sans).TelephonePortable.Numero, "0611223344");
  R()->ModifierTelephonePortable(sans, "0699");
  EXPECT_EQ(Coord(sans).TelephonePortable.Indicatif, "+32");
  // 99999 is the number of no responsible. With this option the array goes on after a failure and
  // the result lists the failed numbers, here 99999 alone, while the valid one is changed.
  IPtr<IResultat> r = R()->ModifierIndicatifTableau({sans, 99999}, "+41", O::OOT_ContinuerSiErreur);
  IPtr<IResultatOperationTableau> partiel = As<IResultatOperationTableau>(r.get());
  ASSERT_TRUE(partiel);
  EXPECT_EQ(partiel->GetEchecs(), (TCardinalDynArray{99999}));
  EXPECT_EQ(Coord(sans).TelephonePortable.Indicatif, "+41");
  EXPECT_EQ(Coord(sans).TelephonePortable.Numero, "0699");
}

TEST_F(ServiceResponsable, AnEmailOnALiveRecordIsAlwaysCorrectedAndOnANewOneAsTheCallerSays) {
  // A live record whose authorisation was cleared: the first address sets it whatever the flag says.
  const uint32_t avec = Creer("COURRIEL");
  // The flag is cleared first, as otherwise finding it set at the end would prove nothing.
  R()->ModifierAutorisationEmail(avec, false);
  R()->ModifierEmail(avec, "a@b.fr", false);
  EXPECT_EQ(std::string(Coord(avec).EMail), "a@b.fr");
  EXPECT_TRUE(Coord(avec).EMailAutorise);
  // The two turns use different names, so the second creation is not refused as a duplicate of the
  // first.
  for (bool correction : {false, true}) {
    SCOPED_TRACE(correction);
    const uint32_t sans = Creer(correction ? "AVECCORR" : "SANSCORR");
    R()->ModifierCoordonnees(sans, 0, true);
    TypeCoordonnees defauts{};
    B()->FCoordonnees->InitialiserArticle(defauts);
    R()->ModifierEmail(sans, "c@d.fr", correction);
    EXPECT_EQ(std::string(Coord(sans).EMail), "c@d.fr");
    // Without correction the new record keeps the default authorisation of its table, whatever
    // that is; with it the flag is set.
    EXPECT_EQ(Coord(sans).EMailAutorise, correction ? true : defauts.EMailAutorise);
  }
}

// --- logins and passwords -------------------------------------------------------------------------------

TEST_F(ServiceResponsable, LoginsArriveAsHexadecimalTextsAndAResponsibleWithoutTheLoginIsRefused) {
  const uint32_t n = Creer("LOGIN");
  // The argument is the encrypted login written in hexadecimal, not the clear text. The text typed
  // in small letters reads back in capitals, which is why the expected value differs in case.
  R()->ModifierLogin(n, LoginCrypteVersHexa(LoginCrypteDe("nouveau.login")));
  EXPECT_EQ(TexteLogin(Resp(n).NumeroAuthentifiant), "NOUVEAU.LOGIN");
  R()->ModifierLoginENT(n, LoginCrypteVersHexa(LoginCrypteDe("ENT.LOGIN")));
  EXPECT_EQ(TexteLogin(Resp(n).NumeroAuthentifiantENT), "ENT.LOGIN");
  // A bad digit: refused before anything changes, without the text in the message.
  try {
    // "zz" holds no hexadecimal digit. The conversion fails with its own exception type, not with
    // a result, and the fixed message does not repeat what was received.
    R()->ModifierLogin(n, "zz");
    ADD_FAILURE() << "accepted";
  } catch (const EConvertError& e) {
    EXPECT_EQ(std::string(e.what()), "Valeur héxadécimale incorrecte");
  }
  // Without a CAS login the CAS change does nothing at all.
  const size_t logins = NbLogins();
  // Unlike the school login, a missing CAS login is not an error: the call returns normally, makes
  // no login and leaves the number at 0.
  EXPECT_NO_THROW(R()->ModifierLoginCAS(n, LoginCrypteVersHexa(LoginCrypteDe("CAS"))));
  EXPECT_EQ(Resp(n).NumeroAuthentifiantCAS, 0u);
  EXPECT_EQ(NbLogins(), logins);
  // With one it changes it.
  const uint32_t cas = NouveauLogin("ANCIEN.CAS", G::GAut_CAS);
  // Linked straight in the table, so that the change below starts from a login that already
  // exists. The same record is then read through its number, which shows it was changed in place.
  Changer(n, [&](TypeResponsable& r) { r.NumeroAuthentifiantCAS = cas; });
  R()->ModifierLoginCAS(n, LoginCrypteVersHexa(LoginCrypteDe("NOUVEAU.CAS")));
  EXPECT_EQ(TexteLogin(cas), "NOUVEAU.CAS");
  // Without a school-base login: refused, nothing made.
  Changer(n, [](TypeResponsable& r) { r.NumeroAuthentifiant = 0; });
  // The opposite of the CAS case: no school login means a refusal, and the next check shows that
  // none was made to fill the gap.
  EXPECT_TRUE(RefuseCommeImpossible([&] { R()->ModifierLogin(n, LoginCrypteVersHexa(LoginCrypteDe("X"))); }));
  EXPECT_EQ(Resp(n).NumeroAuthentifiant, 0u);
  // By mode, over an array that goes on past it.
  const uint32_t m = Creer("DUPONT", "Jean");
  IPtr<IResultat> r =
      R()->ModifierLoginSelonModeTableau({n, m}, TypeModeCalculLogin::MCL_Nom, O::OOT_ContinuerSiErreur);
  // n lost its school login above, so it is the expected failure, and it comes first in the array:
  // m, changed after it, proves that the array continued. In the mode by name its new login starts
  // with DUPONT.
  IPtr<IResultatOperationTableau> partiel = As<IResultatOperationTableau>(r.get());
  ASSERT_TRUE(partiel);
  EXPECT_EQ(partiel->GetEchecs(), (TCardinalDynArray{n}));
  EXPECT_EQ(TexteLogin(Resp(m).NumeroAuthentifiant).substr(0, 6), "DUPONT");
}

// A password change without school-base login is refused as the login change is: answering success while
// nothing changed would let the caller believe the new password is in force.
TEST_F(ServiceResponsable, APasswordChangeWithoutSchoolBaseLoginIsRefusedAndNoPasswordReachesAMessageOrAJournal) {
  // Keeps what is written to the journals during the whole test, and is read only in the last
  // loop.
  TJournauxEspionEnregistre journaux;
  const uint32_t n = Creer("MOTDEPASSE");
  // The password exists in three forms here: as typed, in capitals as it reads back, and in the
  // hexadecimal text that is sent. The checks below look for them because any one would be enough
  // to give the password away.
  const std::string hexa = MotDePasseCrypteVersHexa(MotDePasseCrypteDe("Secret42"));
  R()->ModifierMotDePasse(n, hexa, true);
  EXPECT_EQ(TexteMotDePasse(Resp(n).NumeroAuthentifiant), "SECRET42");
  // The last argument of the call, true here, ends up as the flag that hides the password.
  EXPECT_TRUE(Login(Resp(n).NumeroAuthentifiant).MasquerMDP);

  const uint32_t sans = Creer("SANSLOGIN");
  // The login's number is kept before the link is cut; afterwards the responsible no longer leads
  // to it and its password could not be checked.
  const uint32_t ancien = Resp(sans).NumeroAuthentifiant;
  Changer(sans, [](TypeResponsable& r) { r.NumeroAuthentifiant = 0; });
  try {
    R()->ModifierMotDePasse(sans, hexa, false);
    ADD_FAILURE() << "accepted";
  } catch (const EResultat& e) {
    // Checked by hand instead of with RefuseCommeImpossible, because the message of the exception
    // is needed as well as its result.
    EXPECT_NE(ConversionDynamique<TResultatBaseModificationImpossible>(e.GetResultat().get()), nullptr);
    const std::string message = e.what();
    EXPECT_EQ(message.find("Secret42"), std::string::npos);
    EXPECT_EQ(message.find("SECRET42"), std::string::npos);
    EXPECT_EQ(message.find(hexa), std::string::npos);
  }
  EXPECT_EQ(Resp(sans).NumeroAuthentifiant, 0u);
  // The login that was unlinked still has a password: the refused call did not blank it.
  EXPECT_EQ(TexteMotDePasse(ancien).empty(), false);
  // A refused call is journalled with its user, service and method only.
  {
    // Replaces the rights only inside this block, so the question and the journal line examined
    // here come from this one call.
    TDroitsAppelEnregistres droits;
    EXPECT_THROW(TDroitsServices::VerifierAppel(IServiceResponsable::IID, "ModifierMotDePasse",
                                                [&](const std::string&, uint32_t&) { return false; }),
                 EResultatAnnulation);
    // Exactly one question, to modify a password: the method is checked against the password
    // subject and not against the login one.
    EXPECT_EQ(droits.Droits.Questions, (std::vector<std::string>{"DE_Modifier DQ_MDP"}));
    ASSERT_EQ(droits.Droits.Journal.size(), 1u);
    EXPECT_EQ(droits.Droits.Journal[0].find(hexa), std::string::npos);
  }
  // Covers the accepted change and the refused one together. Description and detail are joined so
  // that neither part of an event is left out.
  for (const TEvenementEspion& e : journaux->Evenements) {
    EXPECT_EQ((e.Description + e.Detail).find("SECRET42"), std::string::npos);
    EXPECT_EQ((e.Description + e.Detail).find(hexa), std::string::npos);
  }
}

TEST_F(ServiceResponsable, RandomPasswordsAreDrawnPerResponsibleAndAnArrayReportsOneWithoutLogin) {
  // The responsible without login is placed between the other two in the array, so a new password
  // for b shows that the failure in the middle did not stop the work.
  const uint32_t a = Creer("ALEA1"), b = Creer("ALEA2"), sans = Creer("ALEA3");
  Changer(sans, [](TypeResponsable& r) { r.NumeroAuthentifiant = 0; });
  const std::string avantA = TexteMotDePasse(Resp(a).NumeroAuthentifiant);
  IPtr<IResultat> r = R()->ModifierMotDePasseAleatoireTableau({a, sans, b}, O::OOT_ContinuerSiErreur);
  IPtr<IResultatOperationTableau> partiel = As<IResultatOperationTableau>(r.get());
  ASSERT_TRUE(partiel);
  EXPECT_EQ(partiel->GetEchecs(), (TCardinalDynArray{sans}));
  const std::string pa = TexteMotDePasse(Resp(a).NumeroAuthentifiant),
                    pb = TexteMotDePasse(Resp(b).NumeroAuthentifiant);
  // A drawn password has 12 characters like the one given at creation. It must differ from the
  // earlier one, and the two responsibles must not share the same draw.
  EXPECT_EQ(pa.size(), 12u);
  EXPECT_NE(pa, avantA);
  EXPECT_NE(pa, pb);
  // A drawn password is left visible, the reverse of the change made with the hiding flag in the
  // test above.
  EXPECT_FALSE(Login(Resp(a).NumeroAuthentifiant).MasquerMDP);
}

TEST_F(ServiceResponsable, AWholeLoginIsChangedInPlaceOrCreatedForAnEmptySlotAndTheDefaultKeepsTheRecord) {
  const uint32_t n = Creer("ENTIER", "Luc");
  const uint32_t ecole = Resp(n).NumeroAuthentifiant;
  // The default login is written into the existing record: the responsible keeps the same login
  // number, so anything that refers to it stays valid.
  R()->AffecterAuthentifiantParDefaut(n);
  EXPECT_EQ(Resp(n).NumeroAuthentifiant, ecole);
  EXPECT_EQ(TexteLogin(ecole).substr(0, 6), "ENTIER");
  TypeAuthentifiant cas{};
  B()->FAuthentifiant->InitialiserArticle(cas);
  cas.GenreAuthentifiant = G::GAut_CAS;
  cas.Login = LoginCrypteDe("MON.CAS");
  // No creation gives a CAS login, so this slot is empty and the call has to create the record and
  // link it. With a filled slot the record would be changed in place.
  R()->ModifierAuthentifiantCAS(n, cas, false);
  ASSERT_TRUE(B()->FAuthentifiant->Existe(Resp(n).NumeroAuthentifiantCAS));
  EXPECT_EQ(TexteLogin(Resp(n).NumeroAuthentifiantCAS), "MON.CAS");
  const size_t logins = NbLogins();
  // There is no default for CAS logins: the call returns without an error, and the count shows
  // that nothing was made.
  EXPECT_NO_THROW(R()->AffecterAuthentifiantCASParDefaut(n));
  EXPECT_EQ(NbLogins(), logins);
}

// --- whole-record changes -------------------------------------------------------------------------------

TEST_F(ServiceResponsable, AWholeRecordChangeKeepsTheIdentAndTheLiveLoginsAndRefusesAnothersContactRecord) {
  const uint32_t n = Creer("ENTIER", "Anne"), autre = Creer("AUTRE", "Anne", "2 rue");
  // Snapshot used for the rest of the test: the numbers of the first contact record and of the
  // first logins are compared with it long after the responsible has changed.
  const TypeResponsable avant = Resp(n);
  TypeResponsable r = avant;
  // Sent by the caller but not taken: the identity of a record does not change with its contents,
  // and the stored value is expected afterwards.
  r.Ident = 4242;
  r.Prenoms = "Anne-Marie";
  r.NumeroAuthentifiant = 99999;  // no live login: the stored one stays
  r.NbEnfantsACharge = 3;
  R()->ModifierSurModele(n, r);
  TypeResponsable apres = Resp(n);
  EXPECT_EQ(apres.Ident, avant.Ident);
  EXPECT_EQ(apres.Prenoms, "Anne-Marie");
  EXPECT_EQ(apres.NumeroAuthentifiant, avant.NumeroAuthentifiant);
  EXPECT_EQ(apres.NbEnfantsACharge, 3u);

  // Another responsible's contact record: refused, nothing changed or deleted.
  r = Resp(n);
  // Accepting this would make two responsibles share one contact record, so that deleting either
  // would take the other's address. The first names are changed in the same call to show that the
  // refusal covers the whole record and not only the contact number.
  r.NumeroCoordonnees = Resp(autre).NumeroCoordonnees;
  r.Prenoms = "Refusee";
  EXPECT_TRUE(RefuseCommeImpossible([&] { R()->ModifierSurModele(n, r); }));
  EXPECT_EQ(Resp(n).Prenoms, "Anne-Marie");
  EXPECT_TRUE(B()->FCoordonnees->Existe(avant.NumeroCoordonnees));
  EXPECT_EQ(Resp(n).NumeroCoordonnees, avant.NumeroCoordonnees);

  // A fresh login in the school-base slot: the responsible takes it and its old login goes.
  const uint32_t frais = NouveauLogin("FRAIS.LOGIN", G::GAut_Dravon);
  // Read again, because r still holds the contact number refused just before and would cause a
  // second refusal.
  r = Resp(n);
  r.NumeroAuthentifiant = frais;
  R()->ModifierSurModele(n, r);
  EXPECT_EQ(Resp(n).NumeroAuthentifiant, frais);
  // The replaced login belonged to this responsible alone. Left in the table it would be an
  // orphan, so the change deletes it.
  EXPECT_FALSE(B()->FAuthentifiant->Existe(avant.NumeroAuthentifiant));
  // Another's login: refused.
  r = Resp(n);
  // Same rule as for the contact record: a login that somebody else holds cannot be taken, whereas
  // the one made above belonged to nobody.
  r.NumeroAuthentifiantENT = Resp(autre).NumeroAuthentifiantENT;
  EXPECT_TRUE(RefuseCommeImpossible([&] { R()->ModifierSurModele(n, r); }));
  EXPECT_EQ(Resp(n).NumeroAuthentifiantENT, avant.NumeroAuthentifiantENT);

  // With contact details: the live record takes them.
  r = Resp(n);
  // Starts from the stored details and changes one line, because the whole contact record is
  // replaced by the one passed. The link must stay the same: the details are written into the live
  // record.
  TypeCoordonnees c = Coord(n);
  c.Adresse3 = "escalier C";
  R()->ModifierSurModeleAvecCoordonnees(n, r, c);
  EXPECT_EQ(Resp(n).NumeroCoordonnees, avant.NumeroCoordonnees);
  EXPECT_EQ(std::string(Coord(n).Adresse3), "escalier C");
}

// --- deletion -------------------------------------------------------------------------------------------

TEST_F(ServiceResponsable, ADeletionRunsItsTwelveStepsInOrderThenDestroysWhatTheResponsibleOwns) {
  // A teacher, then a responsible of the same number (made after the teacher, whose maker may take the
  // logins it finds).
  const uint32_t professeur = F.Creer("TXiProfesseur", true);
  uint32_t n = 0;
  // Creates responsibles until one reaches the teacher's number; if the teacher has number 3 and
  // the responsibles count from 1, three turns are enough. The limit of 100 keeps a failure from
  // looping for ever, and the assertion below then reports it.
  for (int k = 0; k < 100 && n < professeur; ++k) n = Creer("SUPPRIME" + std::to_string(k));
  ASSERT_EQ(n, professeur);
  // Copied before the deletion, since the numbers of the contact record and logins cannot be read
  // from a responsible that no longer exists.
  const TypeResponsable r = Resp(n);
  // A meeting availability of the responsible, and one of a teacher of the same number, which stays.
  TypeDisponibiliteRencontre dispo = F.Nouveau("TXiDisponibiliteRencontre", true).Copie<TypeDisponibiliteRencontre>();
  // The availability names its owner by a kind and a number. The kind is what separates this
  // record from the teacher's, which has the same number: a search by number alone would delete
  // both.
  dispo.GenreElement = TypeGenreRencontre::GR_Responsable;
  dispo.NumeroElement = n;
  const uint32_t sienne = B()->FDisponibiliteRencontre->CreerCS(dispo);
  dispo.GenreElement = TypeGenreRencontre::GR_Professeur;
  const uint32_t duProfesseur = B()->FDisponibiliteRencontre->CreerCS(dispo);
  ASSERT_NE(sienne, 0u);
  ASSERT_NE(duProfesseur, 0u);
  // Forgets whatever the preparation may have noted, so the journal holds the deletion alone.
  J.Appels.clear();
  R()->Supprimer(n);
  std::vector<std::string> attendues = EtapesAttendues(n);
  // The step without dependent records is replaced by the one that names the responsible's own
  // availability. The teacher's must not appear in the array.
  attendues[2] = "DispoRencontre.SupprimerTableau " + Liste({sienne}) + " 0";
  EXPECT_EQ(J.Appels, attendues);
  EXPECT_TRUE(B()->FDisponibiliteRencontre->Existe(duProfesseur));
  // What the responsible owned goes with it: its contact record and its two logins. A second
  // deletion then fails because the number no longer exists.
  EXPECT_FALSE(B()->FResponsable->Existe(n));
  EXPECT_FALSE(B()->FCoordonnees->Existe(r.NumeroCoordonnees));
  EXPECT_FALSE(B()->FAuthentifiant->Existe(r.NumeroAuthentifiant));
  EXPECT_FALSE(B()->FAuthentifiant->Existe(r.NumeroAuthentifiantENT));
  EXPECT_THROW(R()->Supprimer(n), EExceptionArticleInexistant);
}

TEST_F(ServiceResponsable, ARefusalAtTheMeetingsOrAtTheLoginsChangesNothing) {
  struct Cas {
    const char* refuse;  // the double that refuses; "" for the login service
    // Number of calls noted when the deletion fails, which shows how far it got.
    size_t appels;
  };
  // The meetings are the fourth call, after the convocations, council unavailabilities and meeting
  // availabilities. In the second case no double refuses, so the nine calls go through and the
  // failure comes afterwards, from the login service.
  for (const Cas& c : {Cas{"Rencontre", 4}, Cas{"", 9}}) {
    SCOPED_TRACE(*c.refuse ? c.refuse : "logins");
    const uint32_t n = Creer(std::string("REFUS") + c.refuse);
    const TypeResponsable r = Resp(n);
    uint32_t personnel = 0;
    if (!*c.refuse) {
      // A staff member holding the same ENT login: the login service may not delete it.
      personnel = F.Creer("TXiPersonnel", true);
      TypePersonnel p = B()->FPersonnel->Get(personnel);
      // A login held by two people cannot be deleted with one of them. The ENT login is used, so
      // that the refusal arises on a login other than the school one.
      p.NumeroAuthentifiant = r.NumeroAuthentifiantENT;
      ASSERT_TRUE(B()->FPersonnel->ModifierArticle(personnel, p));
    }
    J.Appels.clear();
    J.Refuse = c.refuse;
    // Any exception is accepted, because the two cases are refused by different services.
    EXPECT_ANY_THROW(R()->Supprimer(n));
    J.Refuse.clear();
    EXPECT_EQ(J.Appels.size(), c.appels);
    // The responsible, its contact record and both logins must still be there, including anything
    // the deletion had already removed before the refusal: the steps stand or fall together.
    EXPECT_TRUE(B()->FResponsable->Existe(n));
    EXPECT_TRUE(B()->FCoordonnees->Existe(r.NumeroCoordonnees));
    EXPECT_TRUE(B()->FAuthentifiant->Existe(r.NumeroAuthentifiant));
    EXPECT_TRUE(B()->FAuthentifiant->Existe(r.NumeroAuthentifiantENT));
    // Takes away the staff member made for the login case, so that the shared login does not
    // outlast its turn.
    if (personnel) B()->FPersonnel->DetruireCS(personnel);
  }
}

// --- delegates ------------------------------------------------------------------------------------------

TEST_F(ServiceResponsable, ADelegateLosingItsStatusLosesItsConvocationsOrIsDeletedWhenAllAreDelegates) {
  const uint32_t a = Creer("DELEGUE1"), b = Creer("DELEGUE2");
  for (uint32_t n : {a, b}) R()->ModifierEstDelegue(n, true);
  // The two calls that free a delegate from the class councils. They are also the first two steps
  // of a full deletion, so comparing the whole journal tells a simple loss of status from a
  // deletion.
  const std::vector<std::string> contraintes = {"Convocation.SupprimerTableau [] 0",
                                                "IndispoConseil.SupprimerTableau [] 0"};
  // Managed through the pupils: the flag goes and the council constraints with it.
  J.Appels.clear();
  // The second argument is the new status and the third says whether responsibles are managed
  // through the pupils. When they are, the responsible itself is kept.
  R()->ChangerStatutDelegue(a, false, true, false);
  EXPECT_FALSE(Resp(a).EstDelegue);
  EXPECT_EQ(J.Appels, contraintes);
  // Gaining the status, or keeping it: the flag only.
  J.Appels.clear();
  // Nothing has to be cleaned up for somebody who becomes a delegate, hence the empty journal.
  R()->ChangerStatutDelegue(a, true, false, false);
  EXPECT_TRUE(Resp(a).EstDelegue);
  EXPECT_TRUE(J.Appels.empty());
  // Not managed through the pupils, but not everybody a delegate: the same as managed.
  const uint32_t c = Creer("PASDELEGUE");
  J.Appels.clear();
  // The responsible just created is not a delegate, which is enough to stop the deletion that the
  // next step shows.
  R()->ChangerStatutDelegue(a, false, false, false);
  EXPECT_FALSE(Resp(a).EstDelegue);
  EXPECT_EQ(J.Appels, contraintes);
  // Every responsible a delegate and not managed through the pupils: the responsible is deleted.
  R()->Supprimer(c);
  // Makes a a delegate again; b has been one since the start and the only other responsible is
  // gone. The assertion that follows checks that the two counts are equal, as the deletion depends
  // on that condition.
  R()->ModifierEstDelegue(a, true);
  ASSERT_EQ(B()->FResponsable->NombreTotalResponsablesDelegues(), B()->FResponsable->NombreArticles());
  J.Appels.clear();
  // Same arguments as the call on a above, but a different outcome, because every responsible is
  // now a delegate. The full list of deletion steps is expected.
  R()->ChangerStatutDelegue(b, false, false, false);
  EXPECT_FALSE(B()->FResponsable->Existe(b));
  EXPECT_EQ(J.Appels, EtapesAttendues(b));
  // The array variant lets only results become an element's failure.
  IPtr<IResultat> r = R()->ChangerStatutDelegueTableau({a}, false, true, false, O::OOT_ContinuerSiErreurRetourSucces);
  // This option returns a result even when nothing failed, so the number of successes can be read:
  // one.
  IPtr<IResultatOperationTableau> partiel = As<IResultatOperationTableau>(r.get());
  ASSERT_TRUE(partiel);
  EXPECT_EQ(partiel->GetNombreSucces(), 1);
  // A number that does not exist raises an exception that is not a result, so it leaves the array
  // call even with the option to continue. The failure lists hold refusals only.
  EXPECT_THROW(R()->ChangerStatutDelegueTableau({99999}, false, true, false, O::OOT_ContinuerSiErreur),
               EExceptionArticleInexistant);
}

TEST_F(ServiceResponsable, LeavingFormerCouncilsRemovesOnlyTheConvocationsOfCouncilsToCome) {
  const uint32_t n = Creer("CONSEILS");
  // A council of a session that ended long ago and one of a session far ahead, each convening n.
  std::vector<uint32_t> convocations;
  // TDateTime counts days, so fin - 1 is the day before. 2.0 lies just after the origin of the
  // calendar and 200000.0 more than five centuries after it: one session is over and the other
  // still to come, whatever day the test runs.
  for (TDateTime fin : {TDateTime(2.0), TDateTime(200000.0)}) {
    const uint32_t session = F.Creer("TXiSessionConseil", true);
    TypeSessionConseil s = B()->FSessionConseil->Get(session);
    s.DateDebut = fin - 1;
    s.DateFin = fin;
    ASSERT_TRUE(B()->FSessionConseil->ModifierArticle(session, s));
    const uint32_t conseil = F.Creer("TXiConseilDeClasse", true);
    TypeConseilDeClasse k = B()->FConseilDeClasse->Get(conseil);
    // The council has no date of its own in this test: it is past or to come through the session
    // it belongs to, and the convocation is tied to it through the council.
    k.NumeroSession = session;
    ASSERT_TRUE(B()->FConseilDeClasse->ModifierArticle(conseil, k));
    TypeConvocationConseil v = F.Nouveau("TXiConvocationConseil", true).Copie<TypeConvocationConseil>();
    v.NumeroConseil = conseil;
    // As with the availabilities, kind and number together name the person convened; the kind says
    // that the number is that of a pupil's parent.
    v.GenreConvoque = TypeGenreParticipantConseil::pcParentDEleve;
    v.NumeroConvoque = n;
    // The order of the loop fixes the positions: index 0 is the convocation of the past council
    // and index 1 that of the council to come.
    convocations.push_back(B()->FConvocationConseil->CreerCS(v));
    ASSERT_NE(convocations.back(), 0u);
  }
  J.Appels.clear();
  // With true, the past convocation is left alone and only the one at index 1 is asked to be
  // deleted.
  R()->EnleverContraintesDeDelegue(n, true);
  ASSERT_FALSE(J.Appels.empty());
  EXPECT_EQ(J.Appels[0], "Convocation.SupprimerTableau " + Liste({convocations[1]}) + " 0");
  J.Appels.clear();
  // The double only noted the previous request, so both convocations are still in the base. With
  // false the past one is included as well, and the two are named in the order they were made.
  R()->EnleverContraintesDeDelegue(n, false);
  ASSERT_FALSE(J.Appels.empty());
  EXPECT_EQ(J.Appels[0], "Convocation.SupprimerTableau " + Liste({convocations[0], convocations[1]}) + " 0");
}

TEST_F(ServiceResponsable, OnlyTheNonDelegatesWithoutPupilsAreDeletedInOneGo) {
  // One responsible for each reason to be kept, being a delegate or having a pupil, and one with
  // neither, who is the only one to go.
  const uint32_t delegue = Creer("GARDE1"), parent = Creer("GARDE2"), seul = Creer("PART");
  R()->ModifierEstDelegue(delegue, true);
  TypeResponsablesEleve lien = F.Nouveau("TXiResponsablesEleve", true).Copie<TypeResponsablesEleve>();
  lien.NumeroResponsable1 = parent;
  // The other place of the link is emptied, so that the link counts for one responsible only.
  lien.NumeroResponsable2 = 0;
  ASSERT_NE(B()->FResponsablesEleve->CreerCS(lien), 0u);
  // Makes sure that the link really counts as a pupil; otherwise the responsible would be deleted
  // for a reason unrelated to the rule being tested.
  ASSERT_EQ(B()->FResponsablesEleve->NombreDElevesDeResponsableNumero(parent), 1u);
  IPtr<IResultat> r = R()->SupprimerLesResponsablesNonDeleguesSansEleves(O::OOT_ContinuerSiErreurRetourSucces);
  IPtr<IResultatOperationTableau> partiel = As<IResultatOperationTableau>(r.get());
  ASSERT_TRUE(partiel);
  EXPECT_FALSE(B()->FResponsable->Existe(seul));
  EXPECT_TRUE(B()->FResponsable->Existe(delegue));
  EXPECT_TRUE(B()->FResponsable->Existe(parent));
  // Nobody left to delete: the result of an empty array deletion.
  EXPECT_EQ(R()->SupprimerLesResponsablesNonDeleguesSansEleves(O::OOT_ContinuerSiErreur), nullptr);
  // The option decides what an empty run returns: null with the plain option, and with this one a
  // result that counts 0 successes and is not an error.
  r = R()->SupprimerLesResponsablesNonDeleguesSansEleves(O::OOT_ContinuerSiErreurRetourSucces);
  partiel = As<IResultatOperationTableau>(r.get());
  ASSERT_TRUE(partiel);
  EXPECT_EQ(partiel->GetNombreSucces(), 0);
  EXPECT_FALSE(r->GetEstUneErreur());
}

// --- national identifier --------------------------------------------------------------------------------

TEST_F(ServiceResponsable, TheNationalIdentifierIsReservedInItsTranslatedFormUnlessTheNationalFilesGaveIt) {
  // Given by the national files: kept.
  const uint32_t donne = Creer("SCONET1");
  // Stored as it is, below the offset, which is the form of an identifier given by the national
  // files. The reservation returns it and leaves the field alone.
  R()->ModifierIdentSconet(donne, 42);
  uint32_t trouve = 0;
  R()->ReserverIdentSconetSiNonAttribue(donne, trouve);
  EXPECT_EQ(trouve, 42u);
  EXPECT_EQ(Resp(donne).IdentSconet, 42u);
  // None: the candidate from its own ident, written translated.
  const uint32_t sans = Creer("SCONET2");
  const uint32_t candidat = Resp(sans).Ident;
  // The candidate is the record's own ident, usable only below the offset. The assertion guards
  // the precondition: with a larger ident the expectations below would not apply.
  ASSERT_LT(candidat, TRequetesSconet::DecalageIdentSconet);
  R()->ReserverIdentSconetSiNonAttribue(sans, trouve);
  EXPECT_EQ(trouve, candidat);
  // The stored form is the candidate plus the offset, while the caller receives the candidate
  // itself. With ident 12, the caller gets 12 and the field holds 12 + DecalageIdentSconet; the
  // offset is what tells a reserved identifier from one given by the national files.
  EXPECT_EQ(Resp(sans).IdentSconet, candidat + TRequetesSconet::DecalageIdentSconet);
  // Asked again: the same, nothing to write.
  R()->ReserverIdentSconetSiNonAttribue(sans, trouve);
  // The stored value is translated back before it is returned. Returning the field as it is would
  // give a number larger by the offset on the second call.
  EXPECT_EQ(trouve, candidat);
  // Its candidate taken by another: another one drawn, free.
  const uint32_t pris = Creer("SCONET3");
  ASSERT_LT(Resp(pris).Ident, TRequetesSconet::DecalageIdentSconet);
  // The candidate is taken in its untranslated form by another responsible. That is enough to make
  // it unavailable, so both forms count when looking for a free one.
  R()->ModifierIdentSconet(donne, Resp(pris).Ident);
  R()->ReserverIdentSconetSiNonAttribue(pris, trouve);
  EXPECT_NE(trouve, Resp(pris).Ident);
  // The replacement obeys the same bounds and the same storage as an ordinary candidate; its exact
  // value is not fixed by the test, only that it differs from the taken one.
  EXPECT_LT(trouve, TRequetesSconet::DecalageIdentSconet);
  EXPECT_EQ(Resp(pris).IdentSconet, trouve + TRequetesSconet::DecalageIdentSconet);
  EXPECT_THROW(R()->ReserverIdentSconetSiNonAttribue(99999, trouve), EExceptionArticleInexistant);
}

TEST_F(ServiceResponsable, WithNoFreeNationalIdentifierLeftNoneIsWrittenAndNoneIsFound) {
  const uint32_t dernier = Creer("DERNIER");
  // Used as a mould for the rows below: ident, name and national identifier are replaced at each
  // turn, the rest is copied as it is.
  TypeResponsable modele = Resp(dernier);
  // Every valid identifier held through its translated twin.
  for (uint32_t i = 0; i < TRequetesSconet::DecalageIdentSconet; ++i) {
    modele.Ident = 5000000 + i;  // an ident of its own
    modele.Nom = "R" + std::to_string(i);
    modele.IdentSconet = i + TRequetesSconet::DecalageIdentSconet;
    // Written directly to the table: the service would make a contact record and logins for each
    // of these many rows. A return value of 0 means that the row was not created, and the test
    // stops, since one free identifier would spoil it.
    ASSERT_NE(B()->FResponsable->CreerArticle_Untyped(&modele), 0u);
  }
  uint32_t trouve = 0;
  R()->ReserverIdentSconetSiNonAttribue(dernier, trouve);
  // Running out is not an exception: the caller receives the "none" value and the stored field
  // still holds it, so nothing was half reserved.
  EXPECT_EQ(trouve, Aucun);
  EXPECT_EQ(Resp(dernier).IdentSconet, Aucun);
}

}  // namespace NV_FICHIER
}  // namespace nv::test
