// Results and errors: kinds and children, the exception each result raises, the sub-error helpers,
// the database results, their byte form through both binary formatters and their reading back
// (unknown children dropped, corrupt counts refused), and the error makers of other modules.
#include "core/erreur.h"
#include "core/support/aller_retour.h"
#include "core/support/octets.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <typeinfo>
#include <vector>

#include "core/duree.h"
#include "core/exceptions_serialisables.h"
#include "core/fichiers.h"

namespace nv::test_erreur {
namespace {

using ::nv::test::H;

// A string: 4-byte byte count, then the bytes (the same form in both formatters).
std::string C(std::string_view octets) { return test::Compte(octets); }

// The byte forms of the simple values in either formatter: the sized one precedes each with its size.
struct Forme {
  bool avecTaille;
  std::string Valeur(std::string_view octets) const { return avecTaille ? C(octets) : std::string(octets); }
  std::string Bool(bool b) const { return Valeur(b ? H("01") : H("00")); }
  std::string Entier(int32_t n) const { return Valeur(test::Entier(n)); }
};

using ::nv::test::EcrireResultat;
using ::nv::test::FormatterSur;
using ::nv::test::RelireResultat;

std::vector<std::string> Messages(const IResultats& resultats) {
  std::vector<std::string> r;
  for (const IPtr<IResultat>& e : resultats) r.push_back(e->GetMessage());
  return r;
}

IPtr<IErreur> E(const char* message) { return NouvelleErreur(message); }

}  // namespace

TEST(Resultat, GenresEtEnfants) {
  IPtr<IResultat> resultat(Creer<TResultat>());
  EXPECT_FALSE(resultat->GetEstUneErreur());
  EXPECT_EQ(resultat->GetMessage(), "");

  IPtr<IErreur> vide(Creer<TErreur>(""));
  EXPECT_TRUE(vide->GetEstUneErreur());
  EXPECT_FALSE(vide->GetEstAnnulation());
  EXPECT_EQ(vide->GetMessage(), "");
  EXPECT_TRUE(IPtr<IErreur>(Creer<TErreurAnnulation>("annulé"))->GetEstAnnulation());

  // A: A1; B. Descendants are depth first, in the order added.
  IPtr<IErreur> a = E("A"), b = E("B");
  a->Add(E("A1"));
  resultat->Add(a);
  b->AddTo(resultat);
  resultat->Add(nullptr);
  b->AddTo(nullptr);
  EXPECT_EQ(resultat->NombreFils(), 2);
  EXPECT_EQ(Messages(resultat->Fils()), (std::vector<std::string>{"A", "B"}));
  EXPECT_EQ(Messages(resultat->Descendants()), (std::vector<std::string>{"A", "A1", "B"}));
}

TEST(Resultat, ToujoursCompteQuoiQueDiseLeCreateur) {
  auto* r = Creer<TErreur>(false);
  EXPECT_TRUE(r->DetruireSiNonReference());
  IPtr<IResultat>(r).reset();  // dies here; ASan reports a leak otherwise
}

TEST(Resultat, DeclencherExceptionSelonLAnnulation) {
  auto doublon = [] {
    auto* r = Creer<TResultatBaseCreationImpossible>();
    r->SetIdentifiantIndexErreur("IDX_NOM");
    return IPtr<IResultat>(r);
  };
  struct Cas {
    const char* nom;
    std::function<IPtr<IResultat>()> creer;
    const std::type_info& attendue;
  } cas[] = {
      {"TErreur", [] { return IPtr<IResultat>(E("échec")); }, typeid(EResultat)},
      {"TErreurAnnulation", [] { return IPtr<IResultat>(Creer<TErreurAnnulation>("stop")); },
       typeid(EResultatAnnulation)},
      {"TResultat", [] { return IPtr<IResultat>(Creer<TResultat>()); }, typeid(EResultat)},
      {"creation refused, duplicate", doublon, typeid(EResultatAnnulation)},
      {"creation refused", [] { return IPtr<IResultat>(Creer<TResultatBaseCreationImpossible>()); }, typeid(EResultat)},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    IPtr<IResultat> resultat = c.creer();
    try {
      resultat->DeclencherException();
      ADD_FAILURE() << "no exception";
    } catch (const EResultat& e) {
      EXPECT_EQ(typeid(e), c.attendue);
      EXPECT_EQ(e.GetResultat(), resultat);
      EXPECT_EQ(e.Message(), resultat->GetMessage());
    }
  }
}

TEST(Resultat, ResultatsDeBase) {
  struct Cas {
    IPtr<IResultat> resultat;
    const char* message;
    bool annulation;
  };
  auto index = [](TResultatBaseInfosIndex* r, const char* id) {
    r->SetIdentifiantIndexErreur(id);
    return IPtr<IResultat>(r);
  };
  const Cas cas[] = {
      {IPtr<IResultat>(Creer<TResultatBase>()), "", false},
      {IPtr<IResultat>(Creer<TResultatBaseArticleInexistant>()), "Article Inexistant", false},
      {index(Creer<TResultatBaseInfosIndex>(), "IDX"), "", false},
      {index(Creer<TResultatBaseCreationImpossible>(), ""), "Cet article existe déjà", false},
      {index(Creer<TResultatBaseCreationImpossible>(), "IDX"), "Cet article existe déjà", true},
      {index(Creer<TResultatBaseModificationImpossible>(), ""), "Modification impossible", false},
      {index(Creer<TResultatBaseModificationImpossible>(), "IDX"), "Modification impossible", true},
      {IPtr<IResultat>(Creer<TResultatBaseSuppressionImpossible>()), "Suppression impossible", false},
      {IPtr<IResultat>(Creer<TResultatBaseArticleParDefaut>()),
       "Le traitement n'est pas autorisé sur un article par défaut", false},
  };
  for (const Cas& c : cas) {
    // varies: the cases hold results of several classes
    SCOPED_TRACE(dynamic_cast<TObject*>(c.resultat.get())->ClassName());
    EXPECT_TRUE(c.resultat->GetEstUneErreur());
    EXPECT_TRUE(Supports<IErreur>(c.resultat));
    EXPECT_EQ(c.resultat->GetMessage(), c.message);
    EXPECT_EQ(c.resultat->GetEstAnnulation(), c.annulation);
  }
}

// The sub-error helpers in every form: the parent variable as IErreur or IResultat, the sub-error as
// IErreur, IResultat, any interface or a plain pointer, the formatted message, and the error's own
// AjouterAErreur.
TEST(SousErreurs, ArbresDErreurs) {
  using Ajout = std::function<void(const IPtr<IErreur>& sous, IPtr<IErreur>& parent)>;
  const Ajout parErreur = [](const IPtr<IErreur>& s, IPtr<IErreur>& p) { AjouterSousErreur(s, p, "étape"); };
  const Ajout parResultat = [](const IPtr<IErreur>& s, IPtr<IErreur>& p) {
    AjouterSousErreur(IPtr<IResultat>(s), p, "étape");
  };
  const Ajout parInterface = [](const IPtr<IErreur>& s, IPtr<IErreur>& p) {
    AjouterSousErreur(Supports<IInterface>(s), p, "étape");
  };
  const Ajout parPointeur = [](const IPtr<IErreur>& s, IPtr<IErreur>& p) { AjouterSousErreur(s.get(), p, "étape"); };
  const Ajout parentResultat = [](const IPtr<IErreur>& s, IPtr<IErreur>& p) {
    IPtr<IResultat> parent(p);
    AjouterSousErreur(s, parent, "étape");
    p = Supports<IErreur>(parent);
  };
  const Ajout formate = [](const IPtr<IErreur>& s, IPtr<IErreur>& p) {
    AjouterSousErreurFmt(s, p, "étape %d de %s", 3, "l'import");
  };
  const Ajout parLErreur = [](const IPtr<IErreur>& s, IPtr<IErreur>& p) {
    if (s) s->AjouterAErreur(p, "étape");
  };
  struct Cas {
    const char* nom;
    const Ajout& ajout;
    bool avecSousErreur;
    bool avecParent;
    const char* messageParent;  // nullptr: the parent stays nil
    int32_t fils;
  } cas[] = {
      {"IErreur, no sub-error", parErreur, false, false, nullptr, 0},
      {"IErreur, new parent", parErreur, true, false, "étape", 1},
      {"IErreur, existing parent", parErreur, true, true, "existant", 2},
      {"IErreur, no sub-error, existing parent", parErreur, false, true, "existant", 1},
      {"IResultat sub-error, new parent", parResultat, true, false, "étape", 1},
      {"IResultat sub-error, no sub-error", parResultat, false, false, nullptr, 0},
      {"interface, new parent", parInterface, true, false, "étape", 1},
      {"interface, existing parent", parInterface, true, true, "existant", 2},
      {"pointer, new parent", parPointeur, true, false, "étape", 1},
      {"pointer, no sub-error", parPointeur, false, false, nullptr, 0},
      {"IResultat parent, new", parentResultat, true, false, "étape", 1},
      {"IResultat parent, existing", parentResultat, true, true, "existant", 2},
      {"IResultat parent, no sub-error", parentResultat, false, false, nullptr, 0},
      {"formatted, new parent", formate, true, false, "étape 3 de l'import", 1},
      {"formatted, existing parent", formate, true, true, "existant", 2},
      {"formatted, no sub-error", formate, false, false, nullptr, 0},
      {"AjouterAErreur, new parent", parLErreur, true, false, "étape", 1},
      {"AjouterAErreur, existing parent", parLErreur, true, true, "existant", 2},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    IPtr<IErreur> sous = c.avecSousErreur ? E("sous") : nullptr;
    IPtr<IErreur> parent;
    if (c.avecParent) {
      parent = E("existant");
      parent->Add(E("premier"));
    }
    const IPtr<IErreur> avant = parent;
    c.ajout(sous, parent);
    if (!c.messageParent) {
      EXPECT_FALSE(parent);
      continue;
    }
    ASSERT_TRUE(parent);
    if (c.avecParent) {
      EXPECT_EQ(parent, avant);
    }
    EXPECT_EQ(parent->GetMessage(), c.messageParent);
    EXPECT_EQ(parent->NombreFils(), c.fils);
    if (c.avecSousErreur) {
      EXPECT_EQ(parent->Fils().back().get(), static_cast<IResultat*>(sous.get()));
    }
  }
}

// An object that is not a result cannot become a sub-error; nothing changes.
TEST(SousErreurs, InterfaceQuiNEstPasUnResultat) {
  UniqueObjet<TObjetSerialisable> objet(Creer<TObjetSerialisable>(false));
  IPtr<IErreur> parent;
  EXPECT_THROW(AjouterSousErreur(static_cast<IInterface*>(static_cast<IObjetSerialisable*>(objet.get())), parent, "x"),
               EIntfCastError);
  EXPECT_FALSE(parent);
}

TEST(SerialisationResultat, ErreurOctetsDeReference) {
  // A TErreur with message abc and no children, complete format, UTF-8.
  EXPECT_EQ(EcrireResultat(E("abc").get()), H("07 00 00 00 54 45 52 52 45 55 52 00 00 00 00 00 03 00 00 00 61 62 63"));
}

TEST(SerialisationResultat, ArbreDErreursParLesDeuxFormatters) {
  for (bool avecTaille : {false, true}) {
    SCOPED_TRACE(avecTaille ? "TBinaryFormatterWithSize" : "TBinaryFormatter");
    const Forme f{avecTaille};
    // "import": [ "élève 12" ([ "doublon" ]), TErreurAnnulation "arrêt" ]
    IPtr<IErreur> racine = E("import");
    IPtr<IErreur> eleve = E("élève 12");
    AjouterSousErreur(E("doublon"), eleve, "inutilisé");
    racine->Add(eleve);
    racine->Add(IPtr<IResultat>(Creer<TErreurAnnulation>("arrêt")));

    auto feuille = [&](const char* classe, const char* message) {
      return C(classe) + f.Bool(false) + f.Entier(0) + C(message);
    };
    const std::string attendu = C("TERREUR") + f.Bool(false) + f.Entier(2) +     //
                                C("TERREUR") + f.Bool(false) + f.Entier(1) +     //
                                feuille("TERREUR", "doublon") + C("élève 12") +  //
                                feuille("TERREURANNULATION", "arrêt") + C("import");
    const std::string octets = EcrireResultat(racine.get(), avecTaille);
    EXPECT_EQ(octets, attendu);

    IPtr<IResultat> lu = RelireResultat(octets, avecTaille);
    ASSERT_TRUE(lu);
    EXPECT_NE(lu, IPtr<IResultat>(racine));
    EXPECT_EQ(lu->GetMessage(), "import");
    EXPECT_EQ(Messages(lu->Descendants()), (std::vector<std::string>{"élève 12", "doublon", "arrêt"}));
    EXPECT_TRUE(lu->Fils()[1]->GetEstAnnulation());
    EXPECT_FALSE(lu->Fils()[0]->GetEstAnnulation());
  }
}

TEST(SerialisationResultat, ResultatsDeBaseRelus) {
  for (bool avecTaille : {false, true}) {
    SCOPED_TRACE(avecTaille ? "TBinaryFormatterWithSize" : "TBinaryFormatter");
    const Forme f{avecTaille};
    auto* modification = Creer<TResultatBaseModificationImpossible>();
    modification->SetIdentifiantIndexErreur("IDX_CODE");
    IPtr<IResultat> resultat(modification);
    resultat->Add(IPtr<IResultat>(Creer<TResultatBaseArticleInexistant>()));
    const std::string octets = EcrireResultat(resultat.get(), avecTaille);
    EXPECT_EQ(octets, C("TRESULTATBASEMODIFICATIONIMPOSSIBLE") + f.Bool(false) + f.Entier(1) +
                          C("TRESULTATBASEARTICLEINEXISTANT") + f.Bool(false) + f.Entier(0) + C("IDX_CODE"));
    IPtr<IResultat> lu = RelireResultat(octets, avecTaille);
    // varies: read back from bytes, the object is of the class they name
    auto* relu = dynamic_cast<TResultatBaseModificationImpossible*>(lu.get());
    ASSERT_NE(relu, nullptr);
    EXPECT_EQ(relu->IdentifiantIndexErreur(), "IDX_CODE");
    EXPECT_TRUE(lu->GetEstAnnulation());
    ASSERT_EQ(lu->NombreFils(), 1);
    EXPECT_EQ(lu->Fils()[0]->GetMessage(), "Article Inexistant");
  }
}

TEST(SerialisationResultat, LectureDeContenusInattendus) {
  // Another test may have finalised the registry: declare again what is read here.
  DeclarerResultats();
  TObjetSerialisable::DeclarerMetaInfoClasse();
  // A child that is no result is dropped (and freed: ASan watches).
  IPtr<IResultat> lu = RelireResultat(C("TERREUR") + H("00 02 00 00 00") + C("TOBJETSERIALISABLE") + H("00") +
                                      C("TERREUR") + H("00 00 00 00 00") + C("enfant") + C("parent"));
  ASSERT_TRUE(lu);
  EXPECT_EQ(lu->GetMessage(), "parent");
  EXPECT_EQ(Messages(lu->Fils()), (std::vector<std::string>{"enfant"}));

  // A result that travelled marked temporary stays counted: the collector must not free it under
  // its references.
  lu = RelireResultat(C("TERREUR") + H("01 00 00 00 00") + C("m"));
  ASSERT_TRUE(lu);
  // varies: read back from bytes, the object is of the class they name
  EXPECT_FALSE(dynamic_cast<TObjetTemporaire*>(lu.get())->EstTemporaire());

  // An object that is no result answers nil.
  EXPECT_FALSE(RelireResultat(C("TOBJETSERIALISABLE") + H("00")));

  // A corrupt count ends at the end of the stream with the read error, nothing left behind.
  TStringStream corrompu(C("TERREUR") + H("00 FF FF FF 7F") + C("TERREUR") + H("00 00 00 00 00") + C("x"));
  EXPECT_THROW(LireResultat(FormatterSur(corrompu).get(), nullptr), Exception);

  // Without exceptions, a count the rest of the stream cannot hold reads no child at all, rather
  // than turning through two thousand million failed reads.
  TStringStream sansExceptions(C("TERREUR") + H("00 FF FF FF 7F") + C("x"));
  auto formatter = FormatterSur(sansExceptions);
  formatter->SetWithExceptions(false);
  IPtr<IResultat> partiel = LireResultat(formatter.get(), nullptr);
  ASSERT_TRUE(partiel);
  EXPECT_EQ(partiel->NombreFils(), 0);
}

// The modules that answered error objects before the results existed now answer TErreur.
TEST(ErreursDesAutresModules, FichiersEtDurees) {
  IPtr<IErreur> erreur = CreerErreur("dossier introuvable");
  // varies: the factory's result
  ASSERT_NE(dynamic_cast<TErreur*>(erreur.get()), nullptr);
  EXPECT_EQ(erreur->GetMessage(), "dossier introuvable");
  EXPECT_THROW(erreur->DeclencherException(), EResultat);

  TFormateurDureeEnHeuresEtMinutes formateur("h", "mn", " ");
  TypeDuree d = TypeDuree::CreerDepuisEntier(5, TypeDuree::UnitesMinutes);
  IPtr<IErreur> echec = formateur.TryChaineEnDuree("1h60", d);
  // varies: the factory's result
  ASSERT_NE(dynamic_cast<TErreurChaineEnDuree*>(echec.get()), nullptr);
  EXPECT_EQ(echec->GetMessage(), MessageErreurChaineEnDuree("1h60", "Nombre de minutes incorrect \"60\"."));
  EXPECT_TRUE(d.EstNulle());
  EXPECT_FALSE(formateur.TryChaineEnDuree("1h30", d));
  EXPECT_EQ(d.EnEntier(TypeDuree::UnitesMinutes), 90);

  IPtr<IErreur> fmt(TErreurChaineEnDuree::CreerFmt("x", "Valeur %d hors limites", 25));
  EXPECT_EQ(fmt->GetMessage(), MessageErreurChaineEnDuree("x", "Valeur 25 hors limites"));
  // It travels under its own name.
  EXPECT_EQ(EcrireResultat(fmt.get()).substr(0, 24), C("TERREURCHAINEENDUREE"));
}

}  // namespace nv::test_erreur
