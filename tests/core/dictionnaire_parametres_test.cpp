// Parameter dictionary: typed reads of every kind (present, absent, of another type), the error of an
// absent name, ownership of the parameters put in it, and its round trip through the binary formatter
// with the refusal of a value that is not a parameter.
#include "core/dictionnaire_parametres.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "core/erreur.h"
#include "core/exceptions_serialisables.h"
#include "core/proprietes_publiees.h"
#include "core/support/octets.h"
#include "core/tableaux_instances.h"

namespace nv::test_dictionnaire {
namespace {

using ::nv::test::AttendreErreur;

// A dictionary that owns its parameters, as the parameter commands create it.
UniqueObjet<TDictionnaireParametres> Dictionnaire() {
  return UniqueObjet<TDictionnaireParametres>(Creer<TDictionnaireParametres>(true, true));
}

template <class P>
void Ajouter(TDictionnaireParametres& d, const std::string& nom, const typename P::TypeValeur& valeur) {
  P* p = P::Create(valeur);
  p->SetNom(nom);
  d.AjouterParametre(p);
}

TypeDomaine Semaines(std::initializer_list<int> semaines) {
  TypeDomaine d;
  for (int s : semaines) d.Inclure(s);
  return d;
}

// One dictionary holding one parameter of each kind, under the kind's name.
UniqueObjet<TDictionnaireParametres> DictionnaireComplet() {
  auto d = Dictionnaire();
  Ajouter<TParametreBooleen>(*d, "booleen", true);
  Ajouter<TParametreInteger>(*d, "entier", -7);
  Ajouter<TParametreCardinal>(*d, "cardinal", 4000000000u);
  Ajouter<TParametreString>(*d, "chaine", "abc");
  Ajouter<TParametreReal>(*d, "reel", 2.5);
  Ajouter<TParametreDateTime>(*d, "date", 45000.25);
  Ajouter<TParametreInt64>(*d, "int64", -(int64_t{1} << 40));
  Ajouter<TParametreDomaine>(*d, "domaine", Semaines({1, 2, 52}));
  return d;
}

// For each kind: the TryGet and Get of one name, run on a dictionary; each answers what it read as text.
struct CasType {
  std::string Nom;      // the name of the parameter of that kind
  std::string Attendu;  // its value as text
  std::function<bool(const TDictionnaireParametres&, const std::string&, std::string&)> TryGet;
  std::function<std::string(const TDictionnaireParametres&, const std::string&)> Get;
};

template <class T, class TryF, class GetF, class Texte>
CasType Cas(std::string nom, std::string attendu, TryF tryGet, GetF get, Texte texte) {
  return {nom, attendu,
          [=](const TDictionnaireParametres& d, const std::string& n, std::string& sortie) {
            T valeur{};
            const bool r = (d.*tryGet)(n, valeur);
            if (r) sortie = texte(valeur);
            return r;
          },
          [=](const TDictionnaireParametres& d, const std::string& n) { return texte((d.*get)(n)); }};
}

std::vector<CasType> CasTypes() {
  using D = TDictionnaireParametres;
  auto nombre = [](auto v) { return std::to_string(v); };
  return {
      Cas<bool>("booleen", "1", &D::TryGetBoolean, &D::GetBoolean, nombre),
      Cas<int32_t>("entier", "-7", &D::TryGetInteger, &D::GetInteger, nombre),
      Cas<uint32_t>("cardinal", "4000000000", &D::TryGetCardinal, &D::GetCardinal, nombre),
      Cas<std::string>("chaine", "abc", &D::TryGetChaine, &D::GetChaine, [](const std::string& s) { return s; }),
      Cas<double>("reel", "2.500000", &D::TryGetReal, &D::GetReal, nombre),
      Cas<TDateTime>("date", "45000.250000", &D::TryGetDateTime, &D::GetDateTime, nombre),
      Cas<int64_t>("int64", "-1099511627776", &D::TryGetInt64, &D::GetInt64, nombre),
      Cas<TypeDomaine>("domaine", std::to_string(Semaines({1, 2, 52}).Valeur()), &D::TryGetDomaine, &D::GetDomaine,
                       [](const TypeDomaine& v) { return std::to_string(v.Valeur()); }),
  };
}

}  // namespace

TEST(DictionnaireParametres, EveryKindReadsBackWhatWasStored) {
  auto d = DictionnaireComplet();
  for (const CasType& cas : CasTypes()) {
    SCOPED_TRACE(cas.Nom);
    std::string lu;
    EXPECT_TRUE(cas.TryGet(*d, cas.Nom, lu));
    EXPECT_EQ(lu, cas.Attendu);
    EXPECT_EQ(cas.Get(*d, cas.Nom), cas.Attendu);
  }
}

TEST(DictionnaireParametres, AnAbsentNameLeavesTheVariableAndGetRaisesTheUnknownNameError) {
  auto d = DictionnaireComplet();
  for (const CasType& cas : CasTypes()) {
    SCOPED_TRACE(cas.Nom);
    std::string lu = "inchangé";
    EXPECT_FALSE(cas.TryGet(*d, "absent", lu));
    EXPECT_EQ(lu, "inchangé");
    try {
      cas.Get(*d, "absent");
      ADD_FAILURE() << "no exception";
    } catch (const EExceptionLectureFichier& e) {
      EXPECT_EQ(e.Message(), "Nom de paramètres inconnu");
      IPtr<IResultat> resultat = e.GetResultat();
      ASSERT_TRUE(resultat);
      EXPECT_TRUE(resultat->GetEstUneErreur());
      EXPECT_EQ(resultat->GetMessage(), "Nom de paramètres inconnu");
    }
  }
}

TEST(DictionnaireParametres, AParameterOfAnotherTypeIsAnInvalidCast) {
  auto d = DictionnaireComplet();
  // Each kind asked under the name of the next kind's parameter.
  const std::vector<CasType> cas = CasTypes();
  for (size_t i = 0; i < cas.size(); ++i) {
    const std::string& autre = cas[(i + 1) % cas.size()].Nom;
    SCOPED_TRACE(cas[i].Nom + " read from " + autre);
    std::string lu = "inchangé";
    AttendreErreur<EInvalidCast>([&] { cas[i].TryGet(*d, autre, lu); }, MsgTranstypageIncorrect);
    EXPECT_EQ(lu, "inchangé");
    AttendreErreur<EInvalidCast>([&] { cas[i].Get(*d, autre); }, MsgTranstypageIncorrect);
  }
}

TEST(DictionnaireParametres, GetParametreAnswersTheDefaultForAbsentNamesAndRefusesOtherObjects) {
  auto d = DictionnaireComplet();
  EXPECT_EQ(d->GetParametre("absent"), nullptr);
  EXPECT_EQ(d->GetParametre("chaine")->Nom(), "chaine");

  TObject etranger;
  auto brut = UniqueObjet<TDictionnaireParametres>(Creer<TDictionnaireParametres>(false, false));
  brut->SetValeur("x", &etranger);
  AttendreErreur<EInvalidCast>([&] { brut->GetParametre("x"); }, MsgTranstypageIncorrect);
  uint32_t c = 0;
  AttendreErreur<EInvalidCast>([&] { brut->TryGetCardinal("x", c); }, MsgTranstypageIncorrect);
}

TEST(DictionnaireParametres, ParametersPutInItLeaveTheCollectorAndAReplacedOneIsFreed) {
  auto d = Dictionnaire();
  TParametreCardinal* premier = TParametreCardinal::Create(1);
  premier->SetNom("n");
  ASSERT_TRUE(premier->EstTemporaire());
  d->AjouterParametre(premier);
  EXPECT_FALSE(premier->EstTemporaire());
  EXPECT_EQ(TSingletonRamasseMiettes::Chercher(premier), -1);

  // Replaced under the same name: the first is freed (the leak checker of the sanitised build would
  // report it otherwise); adding the held parameter again changes nothing.
  TParametreCardinal* second = TParametreCardinal::Create(2);
  second->SetNom("n");
  d->AjouterParametre(second);
  d->AjouterParametre(second);
  EXPECT_EQ(d->NombreCouples(), 1);
  EXPECT_EQ(d->GetCardinal("n"), 2u);
  d->AjouterParametre(nullptr);
  EXPECT_EQ(d->NombreCouples(), 1);
}

TEST(DictionnaireParametres, RoundTripThroughTheBinaryFormatter) {
  TDictionnaireParametres::DeclarerMetaInfoClasse();
  TSerializable::DeclarerMetaInfoClassesParametres();
  TParametreDomaine::DeclarerMetaInfoClasse();
  auto d = DictionnaireComplet();
  TMemoryStream flux;
  IPtr<IBinaryFormatter> f(Creer<TBinaryFormatter>(nullptr, true, &flux, false));
  f->SerialiserObjet(d.get(), nullptr);
  flux.Seek(0, soBeginning);
  UniqueObjet<TObject> lu(f->DeserialiserObjet(nullptr));
  // varies: read back from bytes, the object is of the class they name
  auto* relu = dynamic_cast<TDictionnaireParametres*>(lu.get());
  ASSERT_NE(relu, nullptr);
  EXPECT_EQ(relu->NombreCouples(), d->NombreCouples());
  for (const CasType& cas : CasTypes()) {
    SCOPED_TRACE(cas.Nom);
    EXPECT_EQ(cas.Get(*relu, cas.Nom), cas.Attendu);
    EXPECT_FALSE(relu->GetParametre(cas.Nom)->EstTemporaire());
  }
}

TEST(DictionnaireParametres, AStreamWithAValueThatIsNotAParameterIsRefused) {
  TDictionnaireParametres::DeclarerMetaInfoClasse();
  TArrayOfNumero::DeclarerMetaInfoClasse();
  // An association of the same form whose value is an array: read as a dictionary it is refused,
  // and the array read is freed with it.
  auto association = UniqueObjet<TAssociationStringObject>(Creer<TAssociationStringObject>(true, false));
  association->SetValeur("x", Creer<TArrayOfNumero>(true, false));
  TMemoryStream flux;
  IPtr<IBinaryFormatter> f(Creer<TBinaryFormatter>(nullptr, true, &flux, false));
  f->SerialiserObjet(association.get(), nullptr);
  // The same content under the dictionary's class name.
  const std::string octets(flux.Contenu());
  const std::string ancien = ::nv::test::Compte("TASSOCIATIONSTRINGOBJECT");
  ASSERT_EQ(octets.substr(0, ancien.size()), ancien);
  TStringStream falsifie(::nv::test::Compte("TDICTIONNAIREPARAMETRES") + octets.substr(ancien.size()));
  IPtr<IBinaryFormatter> lecteur(Creer<TBinaryFormatter>(nullptr, true, &falsifie, false));
  try {
    UniqueObjet<TObject> lu(lecteur->DeserialiserObjet(nullptr));
    ADD_FAILURE() << "read";
  } catch (const EReadError& e) {
    EXPECT_EQ(
        e.Message(),
        "Un objet de classe TArrayOfNumero a été lu à la place d'un paramètre dans un dictionnaire de paramètres");
  }
}

}  // namespace nv::test_dictionnaire
