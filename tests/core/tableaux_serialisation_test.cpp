// Typed arrays through the binary formatters (byte form, round trips of every published class, bad
// input), their class meta-information and instantiators, and their trace.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "core/chaines.h"
#include "core/erreur.h"
#include "core/support/aller_retour.h"
#include "core/support/octets.h"
#include "core/tableau_indices.h"
#include "core/tableaux_instances.h"

namespace nv::test_tableaux_serialisation {
namespace {

using ::nv::test::Compte;
using ::nv::test::H;

// An array through the complete format, written and read back.
std::string Ecrire(TObject* objet, bool avecTaille = false) {
  // The class format is fixed to TFSComplet in this function and in Lire. The two must stay the
  // same, as must avecTaille, for bytes written here to be read back.
  return test::EcrireObjet(objet, TFSComplet::ClasseFormat(), avecTaille);
}
// The class of the result is known only from the bytes, so it comes back as an owned TObject and
// the tests cast it themselves. With exceptions set to false, malformed input must not throw:
// LectureCorrompue then expects an empty array.
UniqueObjet<TObject> Lire(const std::string& octets, bool avecTaille = false, bool exceptions = true) {
  return test::LireObjet(octets, TFSComplet::ClasseFormat(), avecTaille, exceptions);
}

// The copy read back, as the class of its source (a bad_cast when the bytes made another).
template <class T>
T& Relu(TCustomArray& ACopie) {
  // varies: read back from bytes, the copy is of the class they name
  return dynamic_cast<T&>(ACopie);
}

// A serialisable object that counts its living instances (a comparison parameter read from a stream).
class TParamCompte : public TObjetSerialisable {
  NV_OBJET_SERIALISABLE(TParamCompte, TObjetSerialisable)
 public:
  // Counts objects made by the test and objects made while reading a stream alike, which is how
  // ParametreDeComparaisonLu detects a leaked or doubly freed parameter.
  explicit TParamCompte(bool ADetacher) : TObjetSerialisable(ADetacher) { ++Vivants; }
  ~TParamCompte() override { --Vivants; }
  // Static, so the value outlives a test; a test that uses it sets it to 0 first.
  static inline int Vivants = 0;
};

}  // namespace

TEST(TableauxSerialisation, FormeBinaire) {
  UniqueObjet<TArrayOfCardinal> t(Creer<TArrayOfCardinal>(0, 100));
  t->AjouterElement(7);
  t->AjouterElement(3);
  // Integers are little-endian: 64000000 is 100. The array starts with capacity 0 and a step of
  // 100, so the first addition brings the capacity to 100. Trie is 00 although a new array counts
  // as sorted, because a plain append clears it. The last group is the count, 2, then 7 and 3 in
  // the order they were added.
  EXPECT_EQ(Ecrire(t.get()), Compte("TARRAYOFCARDINAL") +
                                 H("00"           // temporary
                                   "64000000"     // capacity
                                   "64000000"     // growth step
                                   "00 00"        // LibererElements, Trie
                                   "00000000") +  // ModeComparaison
                                 Compte("NIL") +  // ParamComparaison
                                 H("00 01 01"     // ToujoursTrie, DoublonsAutorises, TraceActive
                                   "02000000 07000000 03000000"));
}

// Each case builds a source with settings or values that a careless format would lose. The loop at
// the end checks the settings common to all arrays, and the case's own Comparer checks the
// elements.
TEST(TableauxSerialisation, AllerRetourDeChaqueClasse) {
  struct Cas {
    const char* Nom;
    // Returns a raw pointer that the caller owns; the loop puts it in a UniqueObjet at once.
    std::function<TCustomArray*()> Creer_;
    // Compares the elements of the source and of the copy.
    std::function<void(TCustomArray&, TCustomArray&)> Comparer;
  };
  // Generic over the array class, since Elements and ChercherElement depend on the element type. A
  // failed ASSERT leaves only this lambda, not the whole test, so the remaining cases still run.
  auto memes = [](auto* a, auto* b) {
    ASSERT_NE(b, nullptr);
    ASSERT_EQ(a->NombreElements(), b->NombreElements());
    for (int32_t i = 0; i < a->NombreElements(); ++i) {
      // A null element, such as the NaN of the date array, only has to be null in the copy too; it
      // is not searched for by value.
      if (a->EstValeurNulle(i)) {
        EXPECT_TRUE(b->EstValeurNulle(i));
      } else {
        // Guards the search below: a value that does not compare equal to itself could not be
        // found in the copy.
        EXPECT_EQ(a->ComparerElements(i, i, 0, nullptr), 0);
        int32_t position = -1;
        // The source's value is looked for in the copy from index i onwards, so a match before i
        // does not count. Mode 0 is passed explicitly, whatever mode the array itself is set to.
        EXPECT_TRUE(b->ChercherElement(a->Elements(i), 0, nullptr, position, i, true)) << i;
      }
    }
  };
  const std::vector<Cas> cas = {
      {"TArrayOfCardinal",
       [] {
         // Capacity, step, sorting, duplicates and mode all differ from their defaults here, so a
         // setting that was not stored would show up in the loop's checks. 0xFFFFFFFF covers a
         // cardinal above the signed range.
         auto* t = Creer<TArrayOfCardinal>(10, 4);
         t->SetToujoursTrie(true);
         t->SetDoublonsAutorises(false);
         t->SetModeComparaison(1);
         for (uint32_t v : {5u, 0xFFFFFFFFu, 0u}) t->AjouterElement(v);
         return t;
       },
       [&](TCustomArray& a, TCustomArray& b) {
         memes(static_cast<TArrayOfCardinal*>(&a), &Relu<TArrayOfCardinal>(b));
       }},
      {"TArrayOfNumero",
       [] {
         // Duplicates are allowed and always-sorted is off, so 3, 3, 1 must come back with both 3s
         // and in this order.
         auto* t = Creer<TArrayOfNumero>(true, false);
         t->AjouterElements(std::vector<uint32_t>{3, 3, 1});
         return t;
       },
       [&](TCustomArray& a, TCustomArray& b) {
         EXPECT_EQ(static_cast<TArrayOfNumero*>(&a)->GetItems(), Relu<TArrayOfNumero>(b).GetItems());
       }},
      {"TArrayOfInteger",
       [] {
         auto* t = Creer<TArrayOfInteger>(0, 100);
         // The smallest 32-bit integer is written as a subtraction because the literal 2147483648
         // does not fit an int.
         for (int32_t v : {-5, 7, -2147483647 - 1}) t->AjouterElement(v);
         return t;
       },
       [&](TCustomArray& a, TCustomArray& b) { memes(static_cast<TArrayOfInteger*>(&a), &Relu<TArrayOfInteger>(b)); }},
      {"TArrayOfString",
       [] {
         auto* t = Creer<TArrayOfString>(0, 100);
         // Covers accents, an empty string in the middle, and € and œ, which ISO 8859-1 cannot
         // represent.
         for (const char* v : {"élève", "", "€ et œ"}) t->AjouterElement(v);
         // Tracing is on by default, so it is turned off here to see that the flag itself travels
         // in the stream.
         t->SetTraceActive(false);
         return t;
       },
       [&](TCustomArray& a, TCustomArray& b) {
         auto& s = static_cast<TArrayOfString&>(a);
         auto& c = Relu<TArrayOfString>(b);
         // ChercherElement would be too lenient for strings, whose comparison ignores case, so the
         // elements are compared directly.
         for (int32_t i = 0; i < s.NombreElements(); ++i) EXPECT_EQ(s.Elements(i), c.Elements(i));  // byte for byte
       }},
      {"TArrayOfDateTime",
       [] {
         auto* t = Creer<TArrayOfDateTime>(0, 100);
         // A fraction, a NaN, which is the null date, and a negative value; the NaN goes through
         // the null branch of memes.
         for (double v : {45000.75, std::nan(""), -1.5}) t->AjouterElement(v);
         return t;
       },
       [&](TCustomArray& a, TCustomArray& b) {
         memes(static_cast<TArrayOfDateTime*>(&a), &Relu<TArrayOfDateTime>(b));
       }},
      {"TArrayOfBooleen",
       [] {
         auto* t = Creer<TArrayOfBooleen>(0, 100);
         for (bool v : {true, false, true}) t->AjouterElement(v);
         return t;
       },
       [&](TCustomArray& a, TCustomArray& b) { memes(static_cast<TArrayOfBooleen*>(&a), &Relu<TArrayOfBooleen>(b)); }},
      {"TArrayOfObject",
       [] {
         auto* t = Creer<TArrayOfObject>(0, 100);
         t->SetLibererElements(true);  // the copy read back owns and frees its objects
         // The array owns this object because LibererElements is set, so nothing else may free it.
         auto* indices = Creer<TTableauIndices>(16u);
         indices->AjouterIndices({4, 8});
         t->AjouterElement(indices);
         // A null entry must keep its place and come back as null, not be skipped.
         t->AjouterElement(nullptr);
         return t;
       },
       [&](TCustomArray& a, TCustomArray& b) {
         auto& c = Relu<TArrayOfObject>(b);
         ASSERT_EQ(c.NombreElements(), 2);
         // varies: read back from bytes, the object is of the class they name
         auto* indices = dynamic_cast<TTableauIndices*>(c.Elements(0));
         ASSERT_NE(indices, nullptr);
         // The copy must hold an object of its own: both arrays free their elements, so a shared
         // pointer would be freed twice.
         EXPECT_NE(indices, static_cast<TArrayOfObject&>(a).Elements(0));
         EXPECT_EQ(indices->Items(), (TCardinalDynArray{4, 8}));
         EXPECT_EQ(c.Elements(1), nullptr);
       }},
      {"TArrayOfInterface",
       [] {
         auto* t = Creer<TArrayOfInterface>(0, 100);
         t->AjouterElement(IPtr<IInterface>(Creer<TErreur>("échec")));
         t->AjouterElement(nullptr);
         return t;
       },
       [&](TCustomArray&, TCustomArray& b) {
         auto& c = Relu<TArrayOfInterface>(b);
         ASSERT_EQ(c.NombreElements(), 2);
         // The element is typed as a plain interface, so IErreur is asked for through Supports
         // before the message can be read.
         IPtr<IErreur> erreur = Supports<IErreur>(c.Elements(0));
         ASSERT_TRUE(erreur);
         EXPECT_EQ(erreur->GetMessage(), "échec");
         EXPECT_FALSE(c.Elements(1));
       }},
  };
  for (const Cas& c : cas) {
    // Both layouts are tried, and each pass builds a fresh source. The flag given to Ecrire must
    // be given to Lire as well.
    for (bool avecTaille : {false, true}) {
      SCOPED_TRACE(std::string(c.Nom) + (avecTaille ? " avec taille" : ""));
      UniqueObjet<TCustomArray> source(c.Creer_());
      EXPECT_EQ(source->ClassName(), c.Nom);
      const std::string octets = Ecrire(source.get(), avecTaille);
      UniqueObjet<TObject> lu = Lire(octets, avecTaille);
      // varies: read back from bytes, the object is of the class they name
      auto* copie = dynamic_cast<TCustomArray*>(lu.get());
      ASSERT_NE(copie, nullptr);
      // Compares addresses: the copy must have the very same class object as the source, not
      // merely an equal name.
      EXPECT_EQ(&copie->ClassType(), &source->ClassType());
      EXPECT_EQ(copie->NombreElements(), source->NombreElements());
      EXPECT_EQ(copie->Taille(), source->Taille());
      EXPECT_EQ(copie->IncrementTaille(), source->IncrementTaille());
      EXPECT_EQ(copie->LibererElements(), source->LibererElements());
      EXPECT_EQ(copie->Trie(), source->Trie());
      EXPECT_EQ(copie->ModeComparaison(), source->ModeComparaison());
      EXPECT_EQ(copie->ToujoursTrie(), source->ToujoursTrie());
      EXPECT_EQ(copie->DoublonsAutorises(), source->DoublonsAutorises());
      EXPECT_EQ(copie->GetTraceActive(), source->GetTraceActive());
      // Comes last because it goes into the elements; a copy of another class makes Relu throw
      // std::bad_cast.
      c.Comparer(*source, *copie);
    }
  }
}

TEST(TableauxSerialisation, ParametreDeComparaisonLu) {
  TParamCompte::Vivants = 0;
  // The array only borrows this parameter. It is declared before the array so that it is destroyed
  // after it.
  UniqueObjet<TParamCompte> param(Creer<TParamCompte>(false));
  UniqueObjet<TArrayOfString> t(Creer<TArrayOfString>(0, 100));
  t->SetParamComparaison(param.get());
  const std::string octets = Ecrire(t.get());
  {
    UniqueObjet<TObject> lu = Lire(octets);
    // varies: read back from bytes, the object is of the class they name
    auto* copie = dynamic_cast<TArrayOfString*>(lu.get());
    ASSERT_NE(copie, nullptr);
    // varies: read back from bytes, the object is of the class they name
    EXPECT_NE(dynamic_cast<TParamCompte*>(copie->ParamComparaison()), nullptr);
    EXPECT_NE(copie->ParamComparaison(), param.get());
    // One instance is the original and the other was created by the reading, which shows that the
    // parameter was rebuilt from the bytes.
    EXPECT_EQ(TParamCompte::Vivants, 2);
  }
  EXPECT_EQ(TParamCompte::Vivants, 1);  // the object read was freed with the array that read it
}

TEST(TableauxSerialisation, LectureCorrompue) {
  // The streams below are written by hand and no array is created beforehand, so both classes are
  // declared first for their names to be found when reading.
  TArrayOfCardinal::DeclarerMetaInfoClasse();
  TArrayOfString::DeclarerMetaInfoClasse();
  // Same field order as in FormeBinaire, with only the class and the capacity left open. The rest
  // is a step of 100, Trie set, mode 0 and no parameter; the caller appends the count and the
  // elements.
  auto entete = [](const char* classe, const char* taille) {
    return Compte(classe) + H("00") + H(taille) + H("64000000 00 01 00000000") + Compte("NIL") + H("00 01 01");
  };
  // Each stream breaks one rule. In the first, both elements are present but the count 2 exceeds
  // the capacity 1. FFFFFF7F is 2147483647: count and capacity agree there, so only the bytes left
  // in the stream can refuse it. In the fifth, 2 elements need 8 bytes and 4 remain.
  const std::vector<std::string> corrompus = {
      entete("TARRAYOFCARDINAL", "01000000") + H("02000000 01000000 02000000"),  // count above the capacity
      entete("TARRAYOFCARDINAL", "FFFFFFFF") + H("00000000"),                    // negative capacity
      entete("TARRAYOFCARDINAL", "10000000") + H("FFFFFFFF"),                    // negative count
      entete("TARRAYOFCARDINAL", "FFFFFF7F") + H("FFFFFF7F 01000000"),           // a count the stream cannot hold
      entete("TARRAYOFCARDINAL", "04000000") + H("02000000 01000000"),           // cut short
      entete("TARRAYOFSTRING", "FFFFFF7F") + H("FFFFFF7F 00000000"),             // strings: at least a byte each
      entete("TARRAYOFCARDINAL", "04000000"),                                    // no count
  };
  for (size_t k = 0; k < corrompus.size(); ++k) {
    SCOPED_TRACE(k);
    EXPECT_THROW(Lire(corrompus[k]), EReadError);
    // The same bytes are read again in the mode that does not throw. The object must still exist
    // and be an array, with no elements kept from the failed read.
    UniqueObjet<TObject> lu = Lire(corrompus[k], false, false);  // without exceptions: an empty array
    // varies: read back from bytes, the object is of the class they name
    auto* t = dynamic_cast<TCustomArray*>(lu.get());
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->NombreElements(), 0);
  }
}

TEST(TableauxSerialisation, OctetsAuHasard) {
  // Mutated streams of valid arrays: every outcome is an array, nothing, or a clear error.
  UniqueObjet<TArrayOfString> chaines(Creer<TArrayOfString>(0, 100));
  for (const char* v : {"un", "deux", "trois"}) chaines->AjouterElement(v);
  UniqueObjet<TArrayOfObject> objets(Creer<TArrayOfObject>(0, 100));
  objets->SetLibererElements(true);
  // An array nested in an array, so that mutations also reach the class name and header of an
  // inner object.
  objets->AjouterElement(Creer<TArrayOfCardinal>(0, 100));
  UniqueObjet<TTableauIndices> indices(Creer<TTableauIndices>(16u));
  indices->AjouterIndices({1, 2, 3});
  // The fixed seed makes every run use the same mutations, so a failure can be reproduced.
  std::mt19937 alea(11);
  for (TObject* source : {static_cast<TObject*>(chaines.get()), static_cast<TObject*>(objets.get()),
                          static_cast<TObject*>(indices.get())}) {
    const std::string octets = Ecrire(source);
    for (int essai = 0; essai < 3000; ++essai) {
      std::string mute = octets;
      // Overwrites one to three bytes at random places. The new byte may equal the old one, so a
      // few streams stay valid.
      for (int n = 1 + alea() % 3; n > 0; --n) mute[alea() % mute.size()] = static_cast<char>(alea());
      // About one stream in four is also cut to a length from 0 to its size minus 1, so an empty
      // stream can occur.
      if (alea() % 4 == 0) mute.resize(alea() % mute.size());
      for (bool exceptions : {true, false}) {
        try {
          // The result is dropped at once, which also exercises the destruction of whatever was
          // read. An exception that does not derive from Exception would escape the catch and fail
          // the test.
          Lire(mute, false, exceptions);
        } catch (const Exception&) {
        }
      }
    }
  }
}

TEST(TableauxSerialisation, MetaInformationEtInstanciateurs) {
  struct Cas {
    const char* Nom;
    // The address of the class's static declaration method; calling it returns the class's
    // meta-information.
    IPtr<IMetaInfoClasse> (*Declarer)();
    const char* TypeElements;
  };
  const std::vector<Cas> cas = {
      {"TArrayOfCardinal", &TArrayOfCardinal::DeclarerMetaInfoClasse, "CARDINAL"},
      {"TArrayOfNumero", &TArrayOfNumero::DeclarerMetaInfoClasse, "CARDINAL"},
      {"TArrayOfObject", &TArrayOfObject::DeclarerMetaInfoClasse, "TOBJECT"},
      {"TArrayOfString", &TArrayOfString::DeclarerMetaInfoClasse, "STRING"},
      {"TArrayOfInteger", &TArrayOfInteger::DeclarerMetaInfoClasse, "INTEGER"},
      {"TArrayOfDateTime", &TArrayOfDateTime::DeclarerMetaInfoClasse, "TDATETIME"},
      {"TArrayOfInterface", &TArrayOfInterface::DeclarerMetaInfoClasse, "IINTERFACE"},
      {"TArrayOfBooleen", &TArrayOfBooleen::DeclarerMetaInfoClasse, "BOOLEAN"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    IPtr<IMetaInfoClasse> metaInfo = c.Declarer();
    EXPECT_EQ(metaInfo->GetClasse().Nom, std::string(c.Nom));
    // The registry must hand back the same object that the declaration returned, not another one
    // describing the same class.
    EXPECT_EQ(TSingletonMetaInfo::GetMetaInfoParNom(c.Nom), IPtr<IMetaInfo>(metaInfo));

    IPtr<IInstanciateurArray> instanciateur = Supports<IInstanciateurArray>(metaInfo);
    ASSERT_TRUE(instanciateur);
    // The arguments are the capacity, then the growth step. The array comes back as a raw pointer
    // that the caller must free.
    UniqueObjet<TCustomArray> cree(instanciateur->InstancierArray(5, 7));
    EXPECT_EQ(cree->ClassName(), c.Nom);
    EXPECT_EQ(cree->Taille(), 5);
    EXPECT_EQ(cree->IncrementTaille(), 7);
    // The general instantiator takes no sizes, so the array gets the usual step of 100.
    UniqueObjet<TObject> parDefaut(Supports<IInstanciateur>(metaInfo)->Instancier());
    EXPECT_EQ(static_cast<TCustomArray*>(parDefaut.get())->IncrementTaille(), 100);

    IPtr<IAvecMetaInfoTypeElements> typeElements = Supports<IAvecMetaInfoTypeElements>(metaInfo);
    ASSERT_TRUE(typeElements);
    // Both sides are compared in capitals, so the case in which a type name was declared does not
    // matter.
    EXPECT_EQ(MajusculesAscii(typeElements->GetMetaInfoTypeElements()->GetNom()), c.TypeElements);
  }
  // The first array class declared for an element type stays its array class.
  IPtr<IMetaInfo> cardinal = TMethodesCardinal::DeclarerMetaInfo();
  IPtr<IAvecClasseArray> classeArray = Supports<IAvecClasseArray>(cardinal);
  ASSERT_TRUE(classeArray);
  // TArrayOfNumero also has CARDINAL elements and is declared after TArrayOfCardinal in the table,
  // yet it must not have replaced it here.
  EXPECT_EQ(classeArray->GetMetaInfoClasseArray(), TArrayOfCardinal::DeclarerMetaInfoClasse().get());
}

TEST(TableauxSerialisation, LienDuTypeElementsDefaitAvecLaClasse) {
  // A type made for this test alone, so that the links of the real element types are left
  // untouched.
  IPtr<IMetaInfo> type(Creer<TMetaInfo>(Guid("{0F1E2D3C-4B5A-6978-8796-A5B4C3D2E1F0}"), true, "TYPETEST"));
  IPtr<IMetaInfoClasse> premiere(Creer<TMetaInfoClasse>("PREMIERE", TArrayOfInteger::ClasseStatique(), nullptr));
  IPtr<IMetaInfoClasse> seconde(Creer<TMetaInfoClasse>("SECONDE", TArrayOfString::ClasseStatique(), nullptr));
  TCustomArray::DeclarerTypeElements(premiere.get(), type.get());
  // The second declaration for the same type must not take over the link made by the first.
  TCustomArray::DeclarerTypeElements(seconde.get(), type.get());
  IPtr<IAvecClasseArray> lien = Supports<IAvecClasseArray>(type);
  ASSERT_TRUE(lien);
  EXPECT_EQ(lien->GetMetaInfoClasseArray(), premiere.get());
  seconde = nullptr;  // not the type's array class: the link stays
  EXPECT_EQ(lien->GetMetaInfoClasseArray(), premiere.get());
  // The link does not keep the class alive: once its last reference is gone, the type must answer
  // null and not a dangling pointer.
  premiere = nullptr;
  EXPECT_EQ(lien->GetMetaInfoClasseArray(), nullptr);
}

TEST(TableauxSerialisation, Trace) {
  UniqueObjet<TArrayOfCardinal> t(Creer<TArrayOfCardinal>(0, 100));
  t->AjouterElement(7);
  UniqueObjet<TTraceurTexte> traceur(Creer<TTraceurTexte>());
  const std::string trace = t->Tracer(false, traceur.get());
  // Each nesting level adds two spaces. A null parameter is still traced, as a TOBJECT whose value
  // is NIL, and each element appears under its index and type name.
  const char* lignes[] = {"TArrayOfCardinal",
                          "  NombreElements = 1",
                          "  Taille = 100",
                          "  IncrementTaille = 100",
                          "  LibererElements = 0",
                          "  Trie = 0",
                          "  ModeComparaison = 0",
                          "  ToujoursTrie = 0",
                          "  DoublonsAutorises = 1",
                          "  ParamComparaison",
                          "    TOBJECT",
                          "      Valeur = NIL",
                          "  Elements",
                          "    0",
                          "      CARDINAL",
                          "        Valeur = 7"};
  std::string attendu;
  // Every line ends with CR LF, including the last one.
  for (const char* ligne : lignes) attendu += std::string(ligne) + "\r\n";
  EXPECT_EQ(trace, attendu);
  t->SetTraceActive(false);
  // With tracing off, all three entry points must give an empty string, without even the class
  // name.
  EXPECT_EQ(t->Tracer(false, traceur.get()), "");
  EXPECT_EQ(t->TracerAttributs(traceur.get()), "");
  EXPECT_EQ(t->TraceDebug(), "");
}

}  // namespace nv::test_tableaux_serialisation
