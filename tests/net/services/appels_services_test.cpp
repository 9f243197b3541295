/*
 * Checks TEnveloppe and TEnveloppeCourant, which turn a service method into a guarded call,
 * against an interface made up for the test. A TLigneAppel type joins a base class, a method, a
 * table, a form of call and options; the wrapper's parameters and answer follow from it. In the
 * fixture a call goes from the wrapper through the proxy list of the current base to
 * TServiceEssaiAppels, which notes it in the shared script and answers as the script says. The
 * tests compare the noted text, the wrapper's answer and the current country. Some routines
 * written by hand are checked as well.
 */
#include "net/services/appels_services.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/erreur.h"
#include "core/objet_interfacable.h"
#include "engine/domain/support/base_zyv_courante.h"
#include "kernel/base_xi.h"
#include "kernel/liste_net_bases.h"
#include "kernel/net_base_trans.h"
#include "kernel/support/proxies_fixtures.h"
#include "model/shared/support/base_autre_essai.h"
#include "model/shared/table_drv_contraintes.h"
#include "model/shared/table_drv_matiere.h"
#include "model/shared/table_drv_pays.h"
#include "model/timetable/table_zyv_classe.h"
#include "net/services/appels_services_declares.h"
#include "net/services/internal/appels_services_corps.h"

namespace nv {

// A service of every shape the wrappers know, declared as the product's interfaces are.
#define NV_INTERFACE_IServiceEssaiAppels(E)                                                                       \
  E(Guid, "{6E1D9A55-3C0B-4F7B-9B1E-2A4C8D7F0E13}")                                                               \
  E(Methode, Creer, IPtr<IResultat>, (Const, std::string, ANom), (Out, uint32_t, ANumeroCree))                    \
  E(Methode, CreerSurModele, void, (Var, TypePays, APays), (Out, uint32_t, ANumeroCree))                          \
  E(Methode, Modifier, IPtr<IResultat>, (Valeur, uint32_t, ANumero), (Const, std::string, ANom))                  \
  E(Methode, ModifierSimple, void, (Valeur, uint32_t, ANumero), (Valeur, int32_t, AValeur))                       \
  E(Methode, ModifierTableau, IPtr<IResultat>, (Const, TCardinalDynArray, ANumeros), (Valeur, uint32_t, AValeur), \
    (Valeur, TypeOptionOperationTableau, AOption))                                                                \
  E(Methode, SupprimerTous, IPtr<IResultat>, (Valeur, TypeOptionOperationTableau, AOption))                       \
  E(Methode, Deplacer, void, (Valeur, uint32_t, ANumero), (Valeur, TypeOptionOperationTableau, AOption),          \
    (Valeur, bool, AForcer))
// The entries of the list above are the single source of the interface and of the D::M_ names that
// the lines further down use, so a method is added or changed there.
NV_INTERFACE(IServiceEssaiAppels, IInterface)

namespace NV_FICHIER {

using test::TBaseZyvCourante;

// What the fake service notes and answers.
struct TScriptAppels {
  std::vector<std::string> Appels;
  // Looked at before Erreur: with both set, the service raises.
  bool Lever = false;
  bool Erreur = false;
  // Number announced by both creation methods. No country is created, so the tests choose one that
  // exists, or 999 for one that does not.
  uint32_t NumeroCree = 0;

  // Notes the call first, so the tests can tell a call that failed from a call that was never
  // made.
  IPtr<IResultat> Repondre(const std::string& AAppel) {
    Appels.push_back(AAppel);
    if (Lever) throw std::runtime_error("refusé");
    if (Erreur) return IPtr<IResultat>(NouvelleErreur("erreur"));
    return nullptr;
  }
};

// Turns its arguments into one line of text per call and leaves the outcome to the script, which
// is held by reference and must outlive the service.
class TServiceEssaiAppels : public TObjetInterfacable, public virtual IServiceEssaiAppels {
  NV_CLASSE(TServiceEssaiAppels, TObjetInterfacable)
 public:
  explicit TServiceEssaiAppels(TScriptAppels& AScript) : TObjetInterfacable(false), FScript(AScript) {}
  IPtr<IResultat> Creer(const std::string& ANom, uint32_t& ANumeroCree) override {
    // Written before the script can raise or answer an error. The wrapper thus holds a usable
    // number even after a failure, and it must be the outcome that keeps it from moving the table.
    ANumeroCree = FScript.NumeroCree;
    return FScript.Repondre("Creer " + ANom);
  }
  void CreerSurModele(TypePays& APays, uint32_t& ANumeroCree) override {
    ANumeroCree = FScript.NumeroCree;
    // The method returns nothing, so an error result would be lost here; a raise is the one
    // failure it can pass on.
    FScript.Repondre("CreerSurModele " + APays.Nom);
  }
  IPtr<IResultat> Modifier(uint32_t ANumero, const std::string& ANom) override {
    return FScript.Repondre("Modifier " + std::to_string(ANumero) + " " + ANom);
  }
  void ModifierSimple(uint32_t ANumero, int32_t AValeur) override {
    FScript.Repondre("ModifierSimple " + std::to_string(ANumero) + " " + std::to_string(AValeur));
  }
  IPtr<IResultat> ModifierTableau(const TCardinalDynArray& ANumeros, uint32_t AValeur,
                                  TypeOptionOperationTableau AOption) override {
    std::string liste;
    // Each number is followed by a comma, so {4, 5} reads "4,5,".
    for (uint32_t n : ANumeros) liste += std::to_string(n) + ",";
    return FScript.Repondre("ModifierTableau " + liste + " " + std::to_string(AValeur) + " " +
                            std::to_string(static_cast<int>(AOption)));
  }
  IPtr<IResultat> SupprimerTous(TypeOptionOperationTableau AOption) override {
    return FScript.Repondre("SupprimerTous " + std::to_string(static_cast<int>(AOption)));
  }
  void Deplacer(uint32_t ANumero, TypeOptionOperationTableau AOption, bool AForcer) override {
    // The option is the middle parameter of this method. The wrapper leaves it out of its own
    // parameters, and the line shows whether the others kept their places around it.
    FScript.Repondre("Deplacer " + std::to_string(ANumero) + " " + std::to_string(static_cast<int>(AOption)) + " " +
                     (AForcer ? "1" : "0"));
  }

 protected:
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override {
    return TrouverInterface<IServiceEssaiAppels>(this, iid, obj) || TObjetInterfacable::ObtenirInterface(iid, obj);
  }

 private:
  TScriptAppels& FScript;
};

// An object registered under the service's GUID that lacks the interface.
class TServiceSansInterface : public TObjetInterfacable {
  // Registered in place of the real double so that the service is found but the query for its
  // interface fails.
  NV_CLASSE(TServiceSansInterface, TObjetInterfacable)
 public:
  TServiceSansInterface() : TObjetInterfacable(false) {}
};

using D = TDeclarationInterface<IServiceEssaiAppels>;
// Returns the table as its TXiCourant base, the common type that the lines need to read or move
// the current article.
TXiCourant* TablePays(TBaseXiDrv& ABase) { return ABase.FPays; }
TXiCourant* TablePaysZyv(TBaseXiZYV& ABase) { return ABase.FPays; }
// Chooses the accessor whose parameter matches B. The test has to be made at compile time: the two
// functions have different types, and with an ordinary if the deduced return type would conflict.
template <class B>
constexpr auto TablePaysDe() {
  if constexpr (std::is_same_v<B, TBaseXiDrv>)
    return &TablePays;
  else
    return &TablePaysZyv;
}
// Fixes the table to the countries, so a line below states just its base class, its method, its
// form and, where needed, its options.
template <class B, class M, TypeFormeAppel F, TOptionsAppel O = TOptionsAppel{}>
using L = TLigneAppel<B, M, TablePaysDe<B>(), F, O>;
// The first flag goes with the lines for which TEnveloppeCourant is instantiated below; the second
// makes an error result count as success; the last value is the option passed to methods that take
// one.
constexpr TOptionsAppel Courant{true, false, TypeOptionOperationTableau::OOT_ContinuerSiErreur};
constexpr TOptionsAppel Ignore{false, true, TypeOptionOperationTableau::OOT_ContinuerSiErreur};
// Differs from the default in the option alone. The service notes it as 0, where
// OOT_ContinuerSiErreur reads 1.
constexpr TOptionsAppel Annuler{false, false, TypeOptionOperationTableau::OOT_AnnulerSiErreur};

// The lines of the test, over both base classes.
using LNumero = L<TBaseXiDrv, D::M_Creer, TypeFormeAppel::Numero>;
using LCree = L<TBaseXiDrv, D::M_Creer, TypeFormeAppel::Cree>;
using LCreeIgnore = L<TBaseXiDrv, D::M_Creer, TypeFormeAppel::Cree, Ignore>;
using LCreeModele = L<TBaseXiZYV, D::M_CreerSurModele, TypeFormeAppel::Cree>;
using LAppel = L<TBaseXiDrv, D::M_Modifier, TypeFormeAppel::Appel, Courant>;
using LAppelZyv = L<TBaseXiZYV, D::M_ModifierSimple, TypeFormeAppel::Appel, Courant>;
using LAppelIgnore = L<TBaseXiDrv, D::M_Modifier, TypeFormeAppel::Appel, Ignore>;
using LTableau = L<TBaseXiZYV, D::M_ModifierTableau, TypeFormeAppel::Tableau>;
using LTous = L<TBaseXiDrv, D::M_SupprimerTous, TypeFormeAppel::Appel>;
using LTousAnnuler = L<TBaseXiDrv, D::M_SupprimerTous, TypeFormeAppel::Appel, Annuler>;
using LDeplacer = L<TBaseXiDrv, D::M_Deplacer, TypeFormeAppel::Appel>;

}  // namespace NV_FICHIER

// An explicit instantiation must stand in the namespace of its template, which is why NV_FICHIER
// is closed above and opened again below.
template struct TEnveloppe<LNumero>;
template struct TEnveloppe<LCree>;
template struct TEnveloppe<LCreeIgnore>;
template struct TEnveloppe<LCreeModele>;
template struct TEnveloppe<LAppel>;
// Needs a line whose options are Courant; LAppel and LAppelZyv are the two that have them.
template struct TEnveloppeCourant<LAppel>;
template struct TEnveloppe<LAppelZyv>;
template struct TEnveloppeCourant<LAppelZyv>;
template struct TEnveloppe<LAppelIgnore>;
template struct TEnveloppe<LTableau>;
template struct TEnveloppe<LTous>;
template struct TEnveloppe<LTousAnnuler>;
template struct TEnveloppe<LDeplacer>;

namespace NV_FICHIER {

// The wrappers' parameters: the method's, less the created number and the option.
static_assert(std::is_same_v<LNumero::Arguments, TListeTypes<const std::string&>>);
// The model stays a non-const reference, as in the method, so the wrapper works on the caller's
// object.
static_assert(std::is_same_v<LCreeModele::Arguments, TListeTypes<TypePays&>>);
static_assert(std::is_same_v<LTableau::Arguments, TListeTypes<const TCardinalDynArray&, uint32_t>>);
static_assert(std::is_same_v<LTous::Arguments, TListeTypes<>>);
// Number and flag remain once the option between them is taken out.
static_assert(std::is_same_v<LDeplacer::Arguments, TListeTypes<uint32_t, bool>>);
// The Numero form answers the number itself, with 0 for failure; the tests treat the answers of
// the other forms as true or false.
static_assert(std::is_same_v<decltype(TEnveloppe<LNumero>{}("")), uint32_t>);

// A base of another class made current at a rank for the test's life.
template <class B>
class TInstanciateurDe : public TObjetInterfacable, public virtual IInstanciateurBase {
  NV_CLASSE(TInstanciateurDe, TObjetInterfacable)
 public:
  TInstanciateurDe() : TObjetInterfacable(true) {}
  void InstancierBaseEtNetBase(uint32_t ARang, TBaseXi*& ABaseXi, TNetBase*& ANetBase) override {
    // Base classes differ in their constructors: one that accepts a rank receives it, another is
    // built without arguments. The branch not taken is not compiled for that class.
    if constexpr (std::is_constructible_v<B, uint32_t>)
      ABaseXi = Creer<B>(ARang);
    else
      ABaseXi = Creer<B>();
    ANetBase = Creer<TNetBaseMonoFichier>(ARang, ABaseXi, TypeEtatsBase(), &TBinaryFormatter::ClasseStatique(), nullptr,
                                          nullptr);
    ANetBase->SetBaseXi(ABaseXi);
  }
  // This instantiator has no published base to offer, so a request for one raises instead of
  // yielding a pointer that cannot be used.
  TNetBase* GetNetBasePubliee() override { throw Exception("Aucune base publiée"); }

 protected:
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override {
    return TrouverInterface<IInstanciateurBase>(this, iid, obj) || TObjetInterfacable::ObtenirInterface(iid, obj);
  }
};

// Works by scope: the constructor puts a base of class B at the rank and makes it current, and the
// destructor undoes both, also when an assertion leaves the test early.
template <class B>
class TBaseCouranteDe {
 public:
  // The former rank is read in the initialiser list, before the body changes it.
  explicit TBaseCouranteDe(uint32_t ARang = 11) : FRang(ARang), FRangPrecedent(RangBaseCourante()) {
    IPtr<IInstanciateurBase> instanciateur(Creer<TInstanciateurDe<B>>());
    ListeNetBasesGlobale()->GetNetBase(FRang, instanciateur.get());
    // Comes after GetNetBase, so the rank becomes current once its base has been obtained.
    SetRangBaseCourante(FRang);
  }
  ~TBaseCouranteDe() {
    // The former rank comes back before the release, so the current rank never designates a base
    // that is already gone.
    SetRangBaseCourante(FRangPrecedent);
    LibererNetBaseDeRang(FRang);
  }

 private:
  uint32_t FRang;
  uint32_t FRangPrecedent;
};

// The current product base with the fake service on its proxy list and two countries.
class AppelsServices : public ::testing::Test {
 protected:
  void SetUp() override {
    // FListe is filled just when the base has no list of its own, and it then owns the list that
    // the base points to.
    if (!Base->ListeProxies()) {
      FListe.reset(Creer<TListeProxiesServicesInvocables>());
      TSetupBaseXi::SetListeProxies(Base.operator->(), FListe.get());
    }
    Enregistrer(static_cast<IServiceEssaiAppels*>(&Service));
    Pays1 = Base.Article(*Base->FPays, [](TypePays& p) {
      p.Nom = "Un";
      p.Nationalite = "U";
    });
    Pays2 = Base.Article(*Base->FPays, [](TypePays& p) {
      p.Nom = "Deux";
      p.Nationalite = "D";
    });
    // The tests recognise a move by comparing the two numbers, so both countries must really
    // exist.
    ASSERT_NE(Pays1, 0u);
    ASSERT_NE(Pays2, 0u);
  }
  void TearDown() override { Base->ListeProxies()->SetProxy(IServiceEssaiAppels::IID, nullptr); }

  // Takes a plain IInterface, so that an object without the service's interface can be registered
  // too.
  void Enregistrer(IInterface* AService) {
    Base->ListeProxies()->SetProxy(IServiceEssaiAppels::IID, test::NouveauProxy(IServiceEssaiAppels::IID, AService));
  }
  // Reads 0 when the table has no current article. Within the fixture this name hides the options
  // constant Courant.
  uint32_t Courant() const { return Base->FPays->NumArticleCourant(); }

  // The rows of a table of cases reach the fixture.
 public:
  // Base comes before the objects that depend on it, and Script before Service, which takes a
  // reference to it.
  TBaseZyvCourante Base;
  UniqueObjet<TListeProxiesServicesInvocables> FListe;
  TScriptAppels Script;
  TServiceEssaiAppels Service{Script};
  uint32_t Pays1 = 0;
  uint32_t Pays2 = 0;
};

// One row per shape and outcome: what the service does, what the wrapper answers, where the table's
// current article is afterwards (0: unchanged from Pays1).
TEST_F(AppelsServices, ChaqueFormeSelonLaReponseDuService) {
  enum Reponse { Nil, Erreur, Leve };
  // The expected answer that stands for the created number.
  constexpr uint32_t NumeroCree = 2;
  // Attendu is 0 for False or no number, 1 for True, and 2 as a marker that is replaced by the
  // number of Pays2, unknown when the table is written.
  struct Cas {
    const char* Nom;
    Reponse R;
    uint32_t (*Appel)(AppelsServices&);
    uint32_t Attendu;
    bool PositionneSurPays2;
  };
  auto numero = [](AppelsServices&) { return TEnveloppe<LNumero>{}("n"); };
  // The declared return type turns True and False into 1 and 0, so that one function pointer type
  // fits all the rows.
  auto cree = [](AppelsServices&) -> uint32_t { return TEnveloppe<LCree>{}("n"); };
  auto creeIgnore = [](AppelsServices&) -> uint32_t { return TEnveloppe<LCreeIgnore>{}("n"); };
  auto appel = [](AppelsServices& F) -> uint32_t { return TEnveloppe<LAppel>{}(F.Pays1, "x"); };
  auto appelIgnore = [](AppelsServices& F) -> uint32_t { return TEnveloppe<LAppelIgnore>{}(F.Pays1, "x"); };
  auto tableau = [](AppelsServices& F) -> uint32_t { return TEnveloppe<LTableau>{}({F.Pays1}, 7); };
  auto simple = [](AppelsServices& F) -> uint32_t { return TEnveloppe<LAppelZyv>{}(F.Pays1, -3); };
  // The forms differ on an error result: Numero still answers the created number, Cree answers
  // False unless errors are ignored. Cree is also the form that moves the table, and it does so on
  // success alone.
  const Cas cas[] = {
      {"numero nil", Nil, numero, 2, false},           {"numero erreur", Erreur, numero, 2, false},
      {"numero levée", Leve, numero, 0, false},        {"crée nil", Nil, cree, 1, true},
      {"crée erreur", Erreur, cree, 0, false},         {"crée levée", Leve, cree, 0, false},
      {"crée ignorée", Erreur, creeIgnore, 1, true},   {"appel nil", Nil, appel, 1, false},
      {"appel erreur", Erreur, appel, 0, false},       {"appel levé", Leve, appel, 0, false},
      {"appel ignoré", Erreur, appelIgnore, 1, false}, {"tableau nil", Nil, tableau, 1, false},
      {"tableau erreur", Erreur, tableau, 0, false},   {"tableau levé", Leve, tableau, 0, false},
      {"sans résultat", Nil, simple, 1, false},        {"sans résultat levé", Leve, simple, 0, false},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    // A successful Cree row leaves the table on Pays2, so each row starts again from Pays1.
    Base->FPays->AccederParNumero(Pays1);
    Script.Appels.clear();
    Script.NumeroCree = Pays2;
    Script.Erreur = c.R == Erreur;
    Script.Lever = c.R == Leve;
    // For "numero nil", Attendu is 2 and the number of Pays2 is expected; for "crée nil" it is 1
    // and is compared as it stands.
    EXPECT_EQ(c.Appel(*this), c.Attendu == NumeroCree ? Pays2 : c.Attendu);
    // Also true of the rows that fail: the service was called once and the failure is its own.
    EXPECT_EQ(Script.Appels.size(), 1u);
    EXPECT_EQ(Courant(), c.PositionneSurPays2 ? Pays2 : Pays1);
  }
}

TEST_F(AppelsServices, ParametresPassesDansLOrdreAvecOptionEtNumeroCree) {
  TypePays modele;
  modele.Nom = "Modèle";
  Script.NumeroCree = Pays2;
  // The method returns no result, so success here means that it did not raise and that the
  // announced country could be made current.
  EXPECT_TRUE(TEnveloppe<LCreeModele>{}(modele));
  EXPECT_EQ(Courant(), Pays2);
  EXPECT_TRUE(TEnveloppe<LTableau>{}({4, 5}, 9));
  EXPECT_TRUE(TEnveloppe<LTous>{}());
  EXPECT_TRUE(TEnveloppe<LTousAnnuler>{}());
  EXPECT_TRUE(TEnveloppe<LDeplacer>{}(8, true));
  // Shows where the wrappers put the option: (8, true) arrives as "Deplacer 8 1 1", number,
  // option, flag. LTous and LTousAnnuler call the same method and differ in the option sent, 1 and
  // 0.
  EXPECT_EQ(Script.Appels, (std::vector<std::string>{"CreerSurModele Modèle", "ModifierTableau 4,5, 9 1",
                                                     "SupprimerTous 1", "SupprimerTous 0", "Deplacer 8 1 1"}));
}

TEST_F(AppelsServices, TableauVideSansAppel) {
  // A call made in spite of the empty array would raise and turn the answer to False.
  Script.Lever = true;
  EXPECT_TRUE(TEnveloppe<LTableau>{}({}, 9));
  EXPECT_TRUE(Script.Appels.empty());
}

TEST_F(AppelsServices, CreationSurUnNumeroSansArticleRendFaux) {
  Base->FPays->AccederParNumero(Pays1);
  // No country has this number. The service succeeds, yet the Cree form cannot make the article
  // current and answers False, while the Numero form passes the number on without looking for the
  // article.
  Script.NumeroCree = 999;
  EXPECT_FALSE(TEnveloppe<LCree>{}("n"));
  EXPECT_EQ(TEnveloppe<LNumero>{}("n"), 999u);
}

TEST_F(AppelsServices, FormeCourantePasseLArticleCourantOuZero) {
  Base->FPays->AccederParNumero(Pays2);
  EXPECT_TRUE(TEnveloppeCourant<LAppel>{}("x"));
  EXPECT_TRUE(TEnveloppeCourant<LAppelZyv>{}(4));
  // Leaves the table without a current article, as the next assertion checks before the test
  // relies on it.
  Base->FPays->AccederParRang(nullptr, 0);
  ASSERT_EQ(Courant(), 0u);
  // The wrapper does not filter the missing article: it calls the service with number 0, noted as
  // "Modifier 0 y", and the service's answer decides.
  EXPECT_TRUE(TEnveloppeCourant<LAppel>{}("y"));
  const std::string p2 = std::to_string(Pays2);
  EXPECT_EQ(Script.Appels,
            (std::vector<std::string>{"Modifier " + p2 + " x", "ModifierSimple " + p2 + " 4", "Modifier 0 y"}));
}

TEST_F(AppelsServices, ServiceAbsentOuSansLInterfaceRendFauxOuZero) {
  Base->ListeProxies()->SetProxy(IServiceEssaiAppels::IID, nullptr);
  // The failure to find the service becomes 0 in the Numero form and False in the others.
  EXPECT_EQ(TEnveloppe<LNumero>{}("n"), 0u);
  EXPECT_FALSE(TEnveloppe<LAppel>{}(Pays1, "x"));
  TServiceSansInterface autre;
  // The proxy is present this time; what fails is the query for the interface on the object behind
  // it.
  Enregistrer(&autre);
  EXPECT_FALSE(TEnveloppe<LAppel>{}(Pays1, "x"));
  EXPECT_FALSE(TEnveloppe<LTableau>{}({1}, 2));
  EXPECT_TRUE(Script.Appels.empty());
  // The proxy lets go of the service before the service, a local of this test, is gone.
  Base->ListeProxies()->SetProxy(IServiceEssaiAppels::IID, nullptr);
}

// The current rank on a base of another class: the shared-table wrappers answer false or 0 (a product
// base is a shared base, a shared base is not a product base), and the current-article form raises. The
// wrappers written by hand answer false or 0 too.
TEST_F(AppelsServices, BaseDUneAutreClasse) {
  {
    // Both blocks use the default rank 11, so this base has to be released at the end of its block
    // before the next one takes the rank.
    TBaseCouranteDe<test::TBaseXiAutre> autre;
    EXPECT_EQ(TEnveloppe<LNumero>{}("n"), 0u);
    EXPECT_FALSE(TEnveloppe<LAppel>{}(Pays1, "x"));
    EXPECT_FALSE(TEnveloppe<LTous>{}());
    // On the right base an empty array answers True. False here shows that the base is checked
    // before the array is found to be empty.
    EXPECT_FALSE(TEnveloppe<LTableau>{}({}, 1));
    // The current article must be read from the table before the call can be made, and on a base
    // of another class that failure reaches the caller.
    EXPECT_THROW(TEnveloppeCourant<LAppel>{}("x"), EConversionBase);
    // Dereferencing the pointer gives an object that can bind to a non-const reference, and the
    // temporary lives until the end of the statement.
    EXPECT_FALSE(CreerSurModeleViaServiceMatiere(*std::make_unique<TypeMatiere>()));
  }
  {
    // A shared base that is not a product base: the lines declared on TBaseXiZYV must refuse it.
    TBaseCouranteDe<TBaseXiDrv> drv;
    EXPECT_FALSE(TEnveloppe<LAppelZyv>{}(Pays1, 1));
    EXPECT_FALSE(TEnveloppe<LCreeModele>{}(*std::make_unique<TypePays>()));
    // The classes' members written by hand, the whole-table one included.
    EXPECT_EQ(CreerViaServiceClasse("x"), 0u);
    TypeContraintesClasse contraintes;
    EXPECT_FALSE(CreerInfosCompletAvecContraintesViaServiceClasse(*std::make_unique<TypeClasse>(), contraintes));
    EXPECT_FALSE(ReInitialiserContraintesDeToutesLesClasses());
  }
  // The fake service stands on the list of the fixture's base, which was not current during these
  // calls.
  EXPECT_TRUE(Script.Appels.empty());
}

TEST_F(AppelsServices, MarquerMatiereExtraite) {
  const uint32_t matiere = Base.Article(*Base->FMatiere, [](TypeMatiere& m) { m.Code = "MA"; });
  // The second round marks a subject that is already marked: the flag stays set and the code is
  // untouched.
  for (int fois = 0; fois < 2; ++fois) {
    MarquerMatiereExtraite(matiere);
    EXPECT_TRUE(Base->FMatiere->Get(matiere).EstExtraite);
    EXPECT_EQ(Base->FMatiere->Get(matiere).Code, "MA");
  }
  // A number without a subject is passed over without an exception.
  EXPECT_NO_THROW(MarquerMatiereExtraite(matiere + 100));
}

}  // namespace NV_FICHIER
}  // namespace nv
