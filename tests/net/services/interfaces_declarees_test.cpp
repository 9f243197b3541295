// The descriptors derived from interface declarations: golden layouts of one method per rule (result
// in or out of the register, safecall, var and const records, a const set, objects by value, an
// inherited interface), the sub-descriptors of a record, the golden bytes of one method's description,
// and two builds giving the same bytes.
#include "net/services/interfaces_declarees.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "core/support/aller_retour.h"
#include "core/support/octets.h"
#include "net/services/support/services_essai.h"

// Two methods sharing a name, each in its own slot with its own parameters.
#define NV_INTERFACE_IServiceSurchargeEssai(E)                                                               \
  E(Guid, "{5B1D7E30-2C4A-4F96-8E13-6A0F9D2B7C58}")                                                          \
  E(MethodeSurchargee, Supprimer, Liste, int32_t, (Const, TCardinalDynArray, AListe), (Valeur, bool, ATout)) \
  E(MethodeSurchargee, Supprimer, Un, int32_t, (Valeur, uint32_t, ANumero))                                  \
  E(Methode, Compter, int32_t)
namespace nv {
// Turns the list above into the interface. Each E line adds one slot in the order written, so
// reordering the lines changes the slots the tests expect. The third element of MethodeSurchargee,
// Liste or Un, is the tag that tells the two Supprimer apart in the member names M_Supprimer_Liste
// and M_Supprimer_Un.
NV_INTERFACE(IServiceSurchargeEssai, IInterface)
NV_INTERFACE_INVOCABLE_DEFINITIONS(IServiceSurchargeEssai)
}  // namespace nv

namespace nv::test_interfaces_declarees {
namespace {

// Answers which overload ran.
struct TSurchargeEssai : IServiceSurchargeEssai {
  // The list overload answers a positive count and the single overload a negated number, so the
  // sign of the answer tells which one ran.
  int32_t Supprimer(const TCardinalDynArray& AListe, bool) override { return static_cast<int32_t>(AListe.size()); }
  int32_t Supprimer(uint32_t ANumero) override { return -static_cast<int32_t>(ANumero); }
  int32_t Compter() override { return 0; }
  HRESULT QueryInterface(const TGUID&, IInterface**) override { return E_NOINTERFACE; }
  // Constant counts: the test keeps this object as a local variable, so its lifetime does not
  // depend on references.
  int32_t _AddRef() override { return 1; }
  int32_t _Release() override { return 1; }
};

using namespace ::nv::test;

// Lays the identifier out as its 16 raw bytes, the form expected in the serialised description.
// The fields are copied one by one, 4 + 2 + 2 + 8 bytes, in the machine's own byte order.
std::string OctetsGuid(const TGUID& g) {
  std::string octets(16, '\0');
  std::memcpy(octets.data(), &g.D1, 4);
  std::memcpy(octets.data() + 4, &g.D2, 2);
  std::memcpy(octets.data() + 6, &g.D3, 2);
  std::memcpy(octets.data() + 8, g.D4.data(), 8);
  return octets;
}

// The expected parameter, in declared order. Read as a sum, the case texts give the modes as 1 for
// a value going in, 2 for one coming back and 4 for passing by address: an out number is 6, a var
// record 7, a large const record 5, an object by value that comes back 3.
struct ParametreAttendu {
  std::string Nom;
  int32_t Offset;
  uint8_t Modes;
  std::string Serialisateur;  // class name
};

// One golden method per calling rule. Cas is the text shown on failure and has no other part in
// the check.
struct MethodeAttendue {
  const char* Cas;
  IPtr<TProxyAutoServiceInvocable> Proxy;
  // The slot in the whole table, where 0 to 2 belong to IInterface, so a first declared method is
  // at 3.
  int32_t Indice;
  std::string Nom;
  // Bytes taken by the arguments, Self and any hidden result pointer included, but not a result
  // left in the register.
  uint16_t TaillePile;
  bool ResultatDansEax;
  // Where Self is found: 8 as a rule, or 12 when a hidden result pointer comes before it and takes
  // the slot at 8.
  int32_t OffsetInterface;
  std::vector<ParametreAttendu> Parametres;
};

// Gives the class name of the object behind the serialiser interface, or "nil" when the cast gives
// no object, so a missing serialiser shows up as a readable mismatch and not as a crash.
std::string ClasseSerialisateur(TInfoParametreServiceInvocable* AInfo) {
  auto* objet = ConversionDynamique<TObject>(AInfo->Serialisateur());
  return objet ? objet->ClassName() : "nil";
}

class InterfacesDeclarees : public ::testing::Test {
 protected:
  // Runs before each test of the fixture, so the trial classes are declared before a proxy is
  // built or written.
  void SetUp() override { DeclarerClassesServicesEssai(); }
};

}  // namespace

// Checks each golden method in the table against its descriptor, then the number of slots of the
// three interfaces.
TEST_F(InterfacesDeclarees, EachMethodHasTheLayoutOfTheOriginalCallingConvention) {
  auto alternance = NouveauProxyAuto<IServiceAlternanceEssai>();
  auto essai = NouveauProxyAuto<IServiceEssai>();
  auto derive = NouveauProxyAuto<IServiceEssaiDerive>();
  const std::string raw = "TSerialisateurParametreRaw";
  // The stack sizes follow from the offsets. SupprimerTableau has its hidden result at 8, Self at
  // 12, the array at 16 and the option at 20, which ends at 24, so it takes 24 - 8 = 16 bytes.
  // Placer passes its 20-byte record whole from 12 to 32, so it takes 32 - 8 = 24. In Diviser the
  // register holds the HResult, so the real result becomes a last out parameter at 20.
  const std::vector<MethodeAttendue> cas = {
      {"an interface result before Self, a const array, a one-byte enumeration",
       alternance,
       6,
       "SupprimerTableau",
       16,
       false,
       12,
       {{"Result", 8, 6, "TSerialisateurParametreInterface"},
        {"ATableauAlternances", 16, 1, "TSerialisateurParametreTableauDynamique"},
        {"AOption", 20, 1, raw}}},
      {"no result: a var record by address, an out number",
       alternance,
       3,
       "CreerSurModele",
       12,
       false,
       8,
       {{"AAlternance", 12, 7, "TSerialisateurParametreRecord"}, {"ANumeroCree", 16, 6, raw}}},
      {"a const string, a one-byte set, a const 7-byte week set by address",
       alternance,
       4,
       "Creer",
       28,
       false,
       8,
       {{"AOrigineCreation", 12, 1, raw},
        {"ACode", 16, 1, "TSerialisateurParametreString"},
        {"ANumerateur", 20, 1, raw},
        {"AChoixFrequence", 24, 1, raw},
        {"ADomaineAlternance", 28, 5, raw},
        {"ANumeroCree", 32, 6, raw}}},
      {"a Cardinal result in the register",
       essai,
       3,
       "Compter",
       8,
       true,
       8,
       {{"Result", 0, 2, raw}, {"ABase", 12, 1, raw}}},
      {"a const 16-byte record by address, a const 4-byte set by value",
       essai,
       4,
       "Sommer",
       12,
       true,
       8,
       {{"Result", 0, 2, raw}, {"AValeurs", 12, 5, "TSerialisateurParametreRecord"}, {"AEnsemble", 16, 1, raw}}},
      {"a record of 20 bytes by value",
       essai,
       5,
       "Placer",
       24,
       false,
       8,
       {{"APlace", 12, 1, "TSerialisateurParametreRecord"}}},
      {"safecall: HResult first, the result last",
       essai,
       6,
       "Diviser",
       16,
       true,
       8,
       {{"HResult", 0, 2, raw}, {"ANumerateur", 12, 1, raw}, {"ADenominateur", 16, 1, raw}, {"Result", 20, 6, raw}}},
      {"a string result and two outs",
       essai,
       7,
       "Decomposer",
       20,
       false,
       12,
       {{"Result", 8, 6, "TSerialisateurParametreString"},
        {"ATexte", 16, 1, "TSerialisateurParametreString"},
        {"APremier", 20, 6, "TSerialisateurParametreString"},
        {"ALongueur", 24, 6, raw}}},
      {"an object by value comes back in place",
       essai,
       8,
       "Completer",
       8,
       false,
       8,
       {{"AObjet", 12, 3, "TSerialisateurParametreObject"}}},
      {"no parameter", essai, 9, "Signaler", 4, false, 8, {}},
      {"an inherited method keeps its slot",
       derive,
       6,
       "Diviser",
       16,
       true,
       8,
       {{"HResult", 0, 2, raw}, {"ANumerateur", 12, 1, raw}, {"ADenominateur", 16, 1, raw}, {"Result", 20, 6, raw}}},
      {"the derived interface's own method follows the ancestor's",
       derive,
       12,
       "Doubler",
       8,
       true,
       8,
       {{"Result", 0, 2, raw}, {"AValeur", 12, 1, raw}}},
  };
  for (const MethodeAttendue& c : cas) {
    SCOPED_TRACE(c.Cas);
    // Fatal, so that a slot outside the table is never asked for.
    ASSERT_LT(c.Indice, c.Proxy->NombreMethodes());
    TInfoMethodeServiceInvocable* m = c.Proxy->Methode(c.Indice);
    EXPECT_EQ(m->FNom, c.Nom);
    EXPECT_EQ(m->FTaillePile, c.TaillePile);
    EXPECT_EQ(m->FResultatDansEax, c.ResultatDansEax);
    EXPECT_EQ(m->FOffsetInterface, c.OffsetInterface);
    EXPECT_TRUE(m->Appelable());
    // A result counts as a parameter here, whether it is in the register or passed by address, so
    // Compter has two although it takes one argument.
    ASSERT_EQ(m->Parametres()->NombreParametres(), static_cast<int32_t>(c.Parametres.size()));
    for (size_t i = 0; i < c.Parametres.size(); ++i) {
      TInfoParametreServiceInvocable* p = m->Parametres()->Parametre(static_cast<int32_t>(i));
      SCOPED_TRACE(c.Parametres[i].Nom);
      EXPECT_EQ(p->FNom, c.Parametres[i].Nom);
      // For a parameter of the method itself the full name equals the short one; only nested
      // descriptors carry a dotted path.
      EXPECT_EQ(p->FNomComplet, c.Parametres[i].Nom);
      EXPECT_EQ(p->FOffset, c.Parametres[i].Offset);
      EXPECT_EQ(p->FModes, c.Parametres[i].Modes);
      EXPECT_EQ(ClasseSerialisateur(p), c.Parametres[i].Serialisateur);
    }
  }
  // The three slots of IInterface, then the methods; the derived interface adds its own after.
  EXPECT_EQ(alternance->NombreMethodes(), 7);
  // Three slots of IInterface and nine of its own. The derived interface keeps those twelve and
  // adds Doubler at index 12, which makes thirteen.
  EXPECT_EQ(essai->NombreMethodes(), 12);
  EXPECT_EQ(derive->NombreMethodes(), 13);
  EXPECT_EQ(essai->Methode(0)->FNom, "QueryInterface");
  // The inherited slots are described too: Self and two pointers make 12 bytes, and _Release below
  // has Self alone, 4 bytes.
  EXPECT_EQ(essai->Methode(0)->FTaillePile, 12);
  EXPECT_EQ(essai->Methode(2)->FTaillePile, 4);
  EXPECT_EQ(essai->NomService(), "IServiceEssai");
}

// An overloaded name keeps one slot per method, each described with its own parameters, and each
// description's member pointer reaches its own overload.
TEST_F(InterfacesDeclarees, OverloadedMethodsKeepTheirOwnSlotsAndParameters) {
  auto proxy = NouveauProxyAuto<IServiceSurchargeEssai>();
  // The three IInterface slots, two Supprimer and Compter. Had the second Supprimer replaced the
  // first, there would be five.
  ASSERT_EQ(proxy->NombreMethodes(), 6);
  EXPECT_EQ(proxy->Methode(3)->FNom, "Supprimer");
  EXPECT_EQ(proxy->Methode(4)->FNom, "Supprimer");
  EXPECT_EQ(proxy->Methode(5)->FNom, "Compter");
  // The integer result comes first, then AListe and ATout, which is why the first declared
  // parameter is read at index 1.
  ASSERT_EQ(proxy->Methode(3)->Parametres()->NombreParametres(), 3);
  EXPECT_EQ(proxy->Methode(3)->Parametres()->Parametre(1)->FNom, "AListe");
  ASSERT_EQ(proxy->Methode(4)->Parametres()->NombreParametres(), 2);
  EXPECT_EQ(proxy->Methode(4)->Parametres()->Parametre(1)->FNom, "ANumero");
  using D = TDeclarationInterface<IServiceSurchargeEssai>;
  TSurchargeEssai service;
  // The call goes through an interface reference, as the member pointers belong to the interface,
  // and virtual dispatch then reaches the implementation.
  IServiceSurchargeEssai& i = service;
  // Three elements answer 3. The other overload could not give a positive number for this
  // argument.
  EXPECT_EQ((i.*D::M_Supprimer_Liste::Pointeur)(TCardinalDynArray{1, 2, 3}, true), 3);
  EXPECT_EQ((i.*D::M_Supprimer_Un::Pointeur)(7), -7);
}

TEST_F(InterfacesDeclarees, ARecordGivesOneSubDescriptorPerFieldAtItsOffsetInThe32BitLayout) {
  auto essai = NouveauProxyAuto<IServiceEssai>();
  // The method is declared as Placer; the lower case here also checks that the method lookup
  // ignores case.
  TListeInfoParametresServiceInvocable* parametres = essai->ChercherMethode("placer")->Parametres();
  auto* record = ConversionDynamique<TSerialisateurParametreRecord>(parametres->Parametre(0)->Serialisateur());
  ASSERT_TRUE(record);
  // The fields fill 17 bytes, rounded up to 20. This is the size in the described 32-bit layout
  // and does not depend on how the test itself is compiled.
  EXPECT_EQ(record->Taille(), 20);  // 4 + 4 + 1 + 8, aligned on 4
  struct Champ {
    const char* Nom;
    int32_t Offset;
    int32_t Taille;
  };
  // The last field starts at 9, straight after the one-byte period: it is made of bytes and needs
  // no alignment, so the padding falls at the end of the record.
  const std::vector<Champ> champs = {
      {"APlace.Place", 0, 4}, {"APlace.Duree", 4, 4}, {"APlace.Periode", 8, 1}, {"APlace.Domaine", 9, 8}};
  ASSERT_EQ(record->InfoChamps()->NombreParametres(), 4);
  for (size_t i = 0; i < champs.size(); ++i) {
    SCOPED_TRACE(champs[i].Nom);
    // Looks the field up by its dotted path from the method's parameters, not from the record.
    TInfoParametreServiceInvocable* champ = parametres->ChercherParNom(champs[i].Nom);
    ASSERT_TRUE(champ);
    // Compares addresses: the path must lead to the very descriptor the record holds, not to an
    // equal copy.
    EXPECT_EQ(champ, record->InfoChamps()->Parametre(static_cast<int32_t>(i)));
    EXPECT_EQ(champ->FNomComplet, champs[i].Nom);
    // The offset counts from the start of the record, not from the stack frame: APlace is at 12 on
    // the stack, yet its first field is at 0.
    EXPECT_EQ(champ->FOffset, champs[i].Offset);
    EXPECT_EQ(champ->TailleMemoireEx(), champs[i].Taille);
  }
  // Lookups ignore case, and a head that names no parameter yields nothing, dotted or not.
  EXPECT_EQ(parametres->ChercherParNom("aplace.DUREE"), parametres->ChercherParNom("APlace.Duree"));
  // An unknown name gives null and does not raise, so a caller has to test the result.
  EXPECT_FALSE(parametres->ChercherParNom("AAutre"));
  EXPECT_FALSE(parametres->ChercherParNom("AAutre.Duree"));
  EXPECT_FALSE(parametres->ChercherParNom("APlace.Inconnu"));
  // An array's elements answer by ".Elements".
  IPtr<TProxyAutoServiceInvocable> alternance = NouveauProxyAuto<IServiceAlternanceEssai>();
  // The array's element descriptor has no name in the declaration, so it is reached under the
  // fixed name Elements.
  TListeInfoParametresServiceInvocable* tableau = alternance->ChercherMethode("SupprimerTableau")->Parametres();
  TInfoParametreServiceInvocable* elements = tableau->ChercherParNom("ATableauAlternances.Elements");
  ASSERT_TRUE(elements);
  EXPECT_EQ(elements->FNomComplet, "ATableauAlternances.Elements");
  EXPECT_EQ(elements->FNom, "Elements");
}

TEST_F(InterfacesDeclarees, AMethodDescriptionHasTheBytesOfItsLayout) {
  auto proxy = NouveauProxyAuto<IServiceAlternanceEssai>();
  TMemoryStream flux;
  proxy->ChercherMethode("SupprimerTableau")->SerialiserTout(FormatterSur(flux).get(), TFSComplet::ClasseFormat());
  // The pieces follow the order of writing: the method's name, its stack size as two bytes with
  // the low one first (16 is 10 00), the flag for a result in the register, and after the next
  // integer the count of 3 parameters. Each parameter then gives its short name, full name,
  // offset, modes and serialiser. The class names are expected in capitals here, although
  // ClassName gives them in mixed case.
  const std::string attendu = Compte("SupprimerTableau") + H("1000") + H("00") + Entier(0) + Entier(3) +
                              // Result: an IResultat by a hidden pointer at 8, out by address
                              Compte("Result") + Compte("Result") + Entier(8) + H("06") +
                              Compte("TSERIALISATEURPARAMETREINTERFACE") + H("00") + OctetsGuid(IResultat::IID) +
                              // the const array at 16, its elements 4 raw bytes
                              Compte("ATableauAlternances") + Compte("ATableauAlternances") + Entier(16) + H("01") +
                              Compte("TSERIALISATEURPARAMETRETABLEAUDYNAMIQUE") + H("00") + Compte("Elements") +
                              Compte("ATableauAlternances.Elements") + Entier(0) + H("00") +
                              Compte("TSERIALISATEURPARAMETRERAW") + H("00") + Entier(4) +
                              // the option at 20, one raw byte
                              Compte("AOption") + Compte("AOption") + Entier(20) + H("01") +
                              Compte("TSERIALISATEURPARAMETRERAW") + H("00") + Entier(1);
  // Compared as hexadecimal text so that a failure shows the differing bytes even when they are
  // not printable.
  EXPECT_EQ(Hex(Octets(flux)), Hex(attendu));
}

TEST_F(InterfacesDeclarees, TwoBuildsOfAnInterfaceGiveTheSameDescription) {
  for (bool derive : {false, true}) {
    SCOPED_TRACE(derive);
    std::string octets[2];
    for (std::string& o : octets) {
      // A new proxy and a new stream for each pass, so the second description cannot simply reuse
      // the bytes of the first.
      IPtr<TProxyAutoServiceInvocable> proxy =
          derive ? NouveauProxyAuto<IServiceEssaiDerive>() : NouveauProxyAuto<IServiceEssai>();
      TMemoryStream flux;
      FormatterSur(flux)->SerialiserObjet(proxy.get(), TFSComplet::ClasseFormat());
      o = Octets(flux);
    }
    EXPECT_EQ(octets[0], octets[1]);
    // Two empty outputs would also be equal; the minimum size makes sure something was really
    // written.
    EXPECT_GT(octets[0].size(), 100u);
  }
  // Loading a proxy again replaces every descriptor.
  auto proxy = NouveauProxyAuto<IServiceEssai>();
  // Loads a different interface into a proxy already holding twelve methods. Seven must remain,
  // where appending would leave more, and slot 6 must belong to the new interface.
  proxy->ChargerDepuisDeclaration(InterfaceDeclaree<IServiceAlternanceEssai>());
  EXPECT_EQ(proxy->NombreMethodes(), 7);
  EXPECT_EQ(proxy->Methode(6)->FNom, "SupprimerTableau");
}

TEST_F(InterfacesDeclarees, TheRegistryFindsEveryDeclaredInterfaceByItsGuid) {
  // The registry must return the same descriptor object that InterfaceDeclaree gives, so the check
  // compares pointers and not contents.
  for (const TInterfaceDeclaree* d : {&InterfaceDeclaree<IServiceEssai>(), &InterfaceDeclaree<IServiceEssaiDerive>(),
                                      &InterfaceDeclaree<IServiceAlternanceEssai>()})
    EXPECT_EQ(TRegistreInterfacesInvocables::Chercher(d->Guid), d);
  // An identifier nobody declared gives null, not an exception.
  EXPECT_EQ(TRegistreInterfacesInvocables::Chercher(Guid("{00000000-1111-2222-3333-444444444444}")), nullptr);
  // The shared-table interfaces declared in the model are invokable.
  EXPECT_TRUE(TRegistreInterfacesInvocables::Chercher(Guid("{EAC648A8-4D88-4286-8112-393EB9E6ED5F}")));
}

}  // namespace nv::test_interfaces_declarees
