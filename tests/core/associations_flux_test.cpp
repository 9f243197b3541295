// Associations through the binary formatters: the exact bytes, a round trip of every public class
// with both formatters, ownership of the objects read, and the streams a reader refuses (negative
// counts, repeated keys, default values, object keys, truncated content) without leaking objects.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include <functional>
#include <string>

#include "core/associations.h"
#include "core/support/aller_retour.h"
#include "core/support/octets.h"

namespace nv::test_associations_flux {

// A value object that travels with one number.
class TValeurFlux : public TObjetSerialisable {
  NV_OBJET_SERIALISABLE(TValeurFlux, TObjetSerialisable)
 public:
  // Creer and the formatter's reading both end up here, so Vivants counts objects built by a test
  // and objects built from bytes alike.
  explicit TValeurFlux(bool ADetacher) : TObjetSerialisable(ADetacher) { ++Vivants; }
  ~TValeurFlux() override { --Vivants; }
  // The base part goes first and the number last; DeserialiserTout reads in the same order, and
  // changing one side alone would shift every byte that follows.
  void SerialiserTout(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override {
    TObjetSerialisable::SerialiserTout(AFormatter, AFormat);
    AFormatter->WriteLongInt(Numero);
  }
  void DeserialiserTout(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override {
    TObjetSerialisable::DeserialiserTout(AFormatter, AFormat);
    AFormatter->ReadLongInt(Numero);
  }
  int32_t Numero = 0;
  // One counter for the whole program. The tests note it on entry and compare differences, so
  // objects left alive elsewhere do not disturb them.
  static inline int Vivants = 0;
};

}  // namespace nv::test_associations_flux

NV_SERIALISABLE(nv::test_associations_flux::TValeurFlux)

namespace nv::test_associations_flux {
namespace {

using ::nv::test::Compte;
using ::nv::test::H;

using ::nv::test::EcrireObjet;
using ::nv::test::FormatterSur;
using ::nv::test::LireObjet;

// Returns a bare pointer: the caller hands it to an owning association or wraps it in a
// UniqueObjet, otherwise the object stays counted in Vivants and the leak checks fail.
TValeurFlux* Valeur(int32_t numero) {
  auto* v = Creer<TValeurFlux>(false);
  v->Numero = numero;
  return v;
}

std::string Texte(uint32_t v) { return std::to_string(v); }
std::string Texte(int64_t v) { return std::to_string(v); }
// to_string keeps six decimals, so 0.5 reads "0.500000" and two doubles that differ by less than
// that can give the same text. The values of the cases, 3.25 and -1e300, are far from that limit.
std::string Texte(double v) { return std::to_string(v); }
// The quotes keep an empty string visible: the key "" with the value 0 reads ""=0.
std::string Texte(const std::string& v) { return '"' + v + '"'; }
std::string Texte(const TClasse* v) { return v ? v->Nom : "nil"; }
std::string Texte(const TypeDomaine& v) { return v.ToString(); }
std::string Texte(TObject* v) {
  // varies: the association holds objects of any class
  auto* valeur = dynamic_cast<TValeurFlux*>(v);
  // A null pointer fails the cast as well, so "?" stands both for nil and for an object of another
  // class.
  return valeur ? "#" + std::to_string(valeur->Numero) : "?";
}
// The elements 0 and 255 give "{0 255 }". The counter is an int because a uint8_t would wrap from
// 255 to 0 and the loop would never end.
std::string Texte(const TypeByteSet& v) {
  std::string t = "{";
  for (int e = 0; e < 256; ++e)
    if (v.Contient(static_cast<uint8_t>(e))) t += std::to_string(e) + " ";
  return t + "}";
}

// Everything a reader must reproduce: class, settings, default, couples in key order and, for values
// that are not objects, in value order.
template <class A>
std::string Decrire(TObject* objet) {
  // varies: the association read back is of the class the bytes name
  auto* a = dynamic_cast<A*>(objet);
  // A null or foreign object becomes a text that differs from the original's description, so the
  // comparison fails with a readable message instead of following a null pointer.
  if (!a) return "not a " + std::string(A::ClasseStatique().Nom);
  // For the CardinalCardinal case the text after the class name is " reverse default 0: 1=2 5=3
  // 4294967295=1 | 4294967295=1 1=2 5=3": settings, then key order, then value order.
  std::string t = a->ClassName() + (a->LibererValeurs() ? " owns" : "") + (a->AvecLookupInverse() ? " reverse" : "") +
                  " default " + Texte(a->Defaut()) + ":";
  // k and v carry the position of the walk: each step receives the couple just visited and
  // overwrites it with the next, so the loop body must leave them unchanged.
  typename A::TCle k{};
  typename A::TValeur v{};
  for (bool ok = a->PremierCoupleParCle(k, v); ok; ok = a->CoupleSuivantParCle(k, v))
    t += " " + Texte(k) + "=" + Texte(v);
  if constexpr (!std::is_same_v<typename A::TValeur, TObject*>) {
    t += " |";
    for (bool ok = a->PremierCoupleParValeur(k, v); ok; ok = a->CoupleSuivantParValeur(k, v))
      t += " " + Texte(k) + "=" + Texte(v);
  }
  return t;
}

// creer builds a new object at each call and leaves it to the caller; decrire must be the Decrire
// of the same class, or both sides would give the same "not a" text and compare equal.
struct CasAllerRetour {
  const char* nom;
  std::function<TObject*()> creer;
  std::string (*decrire)(TObject*);
};

// The braces refuse narrowing, so an element such as 256 does not compile here.
TypeByteSet Octets(std::initializer_list<uint8_t> elements) {
  TypeByteSet s;
  for (uint8_t e : elements) s.Inclure(e);
  return s;
}

// The arguments are deduced by value, hence the typed literals at the calls: 7u arrives as an
// unsigned and int64_t{-1} as a 64-bit integer.
template <class A, class... Args>
A* Nouvelle(Args... args) {
  return Creer<A>(args...);
}

// The table is built once but holds functions, not objects, so nothing stays alive between tests.
// RefusedStreamsLeakNothing cuts up the stream of entry 0, which must therefore remain an owning
// association of TValeurFlux for its leak check to mean anything.
const std::vector<CasAllerRetour>& Cas() {
  static const std::vector<CasAllerRetour> cas = {
      {"StringObject",
       [] {
         auto* a = Nouvelle<TAssociationStringObject>(true, true);
         // The accented key has 5 characters but 7 bytes in UTF-8, so a length counted in the
         // wrong unit would break the round trip.
         a->SetValeur("élève", Valeur(1));
         a->SetValeur("A", Valeur(2));
         return a;
       },
       &Decrire<TAssociationStringObject>},
      {"StringCardinal",
       [] {
         // With 7 as the default, the value 0 under the empty key is a real couple; with 0 as the
         // default it would not be stored.
         auto* a = Nouvelle<TAssociationStringCardinal>(7u, false);
         a->SetValeur("z", 1);
         a->SetValeur("", 0);
         return a;
       },
       &Decrire<TAssociationStringCardinal>},
      {"CardinalCardinal",
       [] {
         auto* a = Nouvelle<TAssociationCardinalCardinal>(0u, true);
         // The values are 5 -> 3, 0xFFFFFFFF -> 1 and 1 -> 2. The + 1 keeps them away from the
         // default 0, which would remove the key.
         for (uint32_t k : {5u, 0xFFFFFFFFu, 1u}) a->SetValeur(k, k % 3 + 1);
         return a;
       },
       &Decrire<TAssociationCardinalCardinal>},
      {"MultiCardinalCardinal",
       [] {
         auto* a = Nouvelle<TMultiAssociationCardinalCardinal>(1u, true);
         // Only the first element names std::pair; the braces after it take its type. The couples
         // go in out of order and are described as 2=9 5=3 5=7.
         for (auto [k, v] : {std::pair(5u, 7u), {5u, 3u}, {2u, 9u}}) a->SetCouple(k, v, true);
         return a;
       },
       &Decrire<TMultiAssociationCardinalCardinal>},
      {"ClasseClasse",
       [] {
         auto* a = Nouvelle<TAssociationClasseClasse>();
         a->SetValeur(&TAssociationCardinalCardinal::ClasseStatique(), &TValeurFlux::ClasseStatique());
         // The default of this class is TObject's class, not nil, so a null value is stored and
         // must survive the trip.
         a->SetValeur(&TValeurFlux::ClasseStatique(), nullptr);
         return a;
       },
       &Decrire<TAssociationClasseClasse>},
      {"CardinalString",
       [] {
         auto* a = Nouvelle<TAssociationCardinalString>(std::string("?"), true);
         a->SetValeur(3, "trois");
         a->SetValeur(1, "");
         return a;
       },
       &Decrire<TAssociationCardinalString>},
      {"MultiCardinalObjet",
       [] {
         auto* a = Nouvelle<TMultiAssociationCardinalObjet>(true, true);
         // Two objects under one key: their relative order may change on reading, which is the
         // case SansOrdreDesObjets exists for.
         a->SetCouple(4, Valeur(40), true);
         a->SetCouple(4, Valeur(41), true);
         return a;
       },
       &Decrire<TMultiAssociationCardinalObjet>},
      {"CardinalDomaine",
       [] {
         auto* a = Nouvelle<TAssociationCardinalDomaine>();
         // Element 52 is bit 52 of the domain, out of reach of a 32-bit integer.
         a->Inclure(2, 52);
         a->Inclure(2, 1);
         a->Inclure(1, 30);
         return a;
       },
       &Decrire<TAssociationCardinalDomaine>},
      {"ClasseObjet",
       [] {
         auto* a = Nouvelle<TAssociationClasseObjet>(true, false);
         a->SetValeur(&TValeurFlux::ClasseStatique(), Valeur(5));
         return a;
       },
       &Decrire<TAssociationClasseObjet>},
      {"Int64Objet",
       [] {
         auto* a = Nouvelle<TAssociationInt64Objet>(true, true);
         a->SetValeur(-5, Valeur(-5));
         a->SetValeur(INT64_MAX, Valeur(9));
         return a;
       },
       &Decrire<TAssociationInt64Objet>},
      {"CardinalInt64",
       [] {
         // The default -1 lets 0 count as a stored value, next to the smallest 64-bit integer.
         auto* a = Nouvelle<TAssociationCardinalInt64>(int64_t{-1}, true);
         a->SetValeur(1, INT64_MIN);
         a->SetValeur(2, 0);
         return a;
       },
       &Decrire<TAssociationCardinalInt64>},
      {"StringDouble",
       [] {
         auto* a = Nouvelle<TAssociationStringDouble>(0.5, true);
         a->SetValeur("pi", 3.25);
         a->SetValeur("moins", -1e300);
         return a;
       },
       &Decrire<TAssociationStringDouble>},
      {"CardinalSet",
       [] {
         auto* a = Nouvelle<TAssociationCardinalSet>();
         // 0 and 255 are the two ends of a byte set, where an error of one in a range would show.
         a->SetValeur(1, Octets({0, 255}));
         a->SetValeur(2, Octets({7}));
         return a;
       },
       &Decrire<TAssociationCardinalSet>},
  };
  return cas;
}

}  // namespace

TEST(AssociationsFlux, ExactBytes) {
  UniqueObjet<TAssociationCardinalCardinal> a(Creer<TAssociationCardinalCardinal>(7u, true));
  a->SetValeur(2, 9);
  a->SetValeur(1, 5);
  // Of the three flag bytes, the second says that the association owns its values and the third
  // that it has a reverse index. The default 7 and the count 2 follow, then the couples in key
  // order although key 2 was set first.
  EXPECT_EQ(EcrireObjet(a.get()), Compte("TASSOCIATIONCARDINALCARDINAL") + H("00 00 01 07000000 02000000") +
                                      H("01000000 05000000 02000000 09000000"));

  // No default on the stream when the class fixes it; a domain is one 64-bit integer.
  UniqueObjet<TAssociationCardinalDomaine> d(Creer<TAssociationCardinalDomaine>());
  // Elements 1 and 9 give 2 + 512 = 514, or 0x0202, written low byte first.
  d->Inclure(3, 1);
  d->Inclure(3, 9);
  EXPECT_EQ(EcrireObjet(d.get()),
            Compte("TASSOCIATIONCARDINALDOMAINE") + H("00 00 00 01000000 03000000") + H("0202000000000000"));

  // Object values travel whole: class name and content.
  UniqueObjet<TAssociationStringObject> o(Creer<TAssociationStringObject>(true, false));
  o->SetValeur("k", Valeur(0x0A0B));
  EXPECT_EQ(EcrireObjet(o.get()), Compte("TASSOCIATIONSTRINGOBJECT") + H("00 01 00 01000000") + Compte("k") +
                                      Compte("TVALEURFLUX") + H("00 0B0A0000"));
}

// Couples of one key holding objects are ordered by the objects' addresses, which a round trip does not
// keep: such descriptions (values written "#n") are compared as sets of couples.
std::string SansOrdreDesObjets(const std::string& description) {
  // Without objects the text is returned as it is, so for those classes the orders by key and by
  // value are compared strictly.
  if (description.find('#') == std::string::npos) return description;
  const size_t debut = description.find(": ");
  if (debut == std::string::npos) return description;
  std::vector<std::string> couples;
  // Splitting on blanks requires keys without blanks, which holds for the cases above. "4=#41
  // 4=#40" becomes "4=#40 4=#41".
  std::istringstream in(description.substr(debut + 2));
  for (std::string couple; in >> couple;) couples.push_back(couple);
  // The sort covers keys too: for object values the comparison tells which couples came back, not
  // in which order.
  std::sort(couples.begin(), couples.end());
  std::string r = description.substr(0, debut + 1);
  for (const std::string& couple : couples) r += " " + couple;
  return r;
}

TEST(AssociationsFlux, EveryClassMakesTheRoundTrip) {
  const int avant = TValeurFlux::Vivants;
  for (bool avecTaille : {false, true}) {
    for (const CasAllerRetour& c : Cas()) {
      SCOPED_TRACE(std::string(c.nom) + (avecTaille ? " with sizes" : ""));
      UniqueObjet<TObject> original(c.creer());
      // The writer and the reader must be given the same avecTaille, since it changes the layout
      // of the stream.
      UniqueObjet<TObject> lu = LireObjet(EcrireObjet(original.get(), nullptr, avecTaille), nullptr, avecTaille);
      ASSERT_NE(lu, nullptr);
      EXPECT_EQ(lu->ClassName(), original->ClassName());
      EXPECT_EQ(SansOrdreDesObjets(c.decrire(lu.get())), SansOrdreDesObjets(c.decrire(original.get())));
    }
  }
  // Checked after the loops, when the UniqueObjets of each turn have freed the original and the
  // copy.
  EXPECT_EQ(TValeurFlux::Vivants, avant);
}

TEST(AssociationsFlux, TheReaderOwnsTheObjectsItRead) {
  const int avant = TValeurFlux::Vivants;
  UniqueObjet<TAssociationCardinalObjet> vue(Creer<TAssociationCardinalObjet>(false, false));
  UniqueObjet<TValeurFlux> v(Valeur(3));
  vue->SetValeur(1, v.get());
  vue->SetValeur(2, v.get());  // the same object under two keys travels as two objects
  UniqueObjet<TObject> lu = LireObjet(EcrireObjet(vue.get()));
  // varies: read back from bytes, the object is of the class they name
  auto* a = dynamic_cast<TAssociationCardinalObjet*>(lu.get());
  ASSERT_NE(a, nullptr);
  // vue was written as non-owning, yet the association read must own: nobody else holds the
  // objects created from the bytes.
  EXPECT_TRUE(a->LibererValeurs());
  EXPECT_NE(a->GetValeur(1), a->GetValeur(2));
  // One object built here plus two read back; once lu is gone only v remains.
  EXPECT_EQ(TValeurFlux::Vivants, avant + 3);
  lu.reset();
  EXPECT_EQ(TValeurFlux::Vivants, avant + 1);
}

TEST(AssociationsFlux, ObjectKeysCannotTravel) {
  UniqueObjet<TAssociationObjetClasse> a(Creer<TAssociationObjetClasse>());
  TMemoryStream flux;
  EXPECT_THROW(FormatterSur(flux)->SerialiserObjet(a.get(), nullptr), EFormatterError);
  // The refusal comes before the first byte, so the stream is not left with half an object.
  EXPECT_EQ(flux.Size(), 0);
  TAssociationObjetClasse::DeclarerMetaInfoClasse();
  // The count is 0, so the class itself is refused, not some particular key.
  EXPECT_THROW(LireObjet(Compte("TASSOCIATIONOBJETCLASSE") + H("00 00 00 00000000")), EFormatterError);
}

TEST(AssociationsFlux, RefusedStreamsLeakNothing) {
  const int avant = TValeurFlux::Vivants;
  // Streams built with the formatter: a header (with the default 0 for number values), then the
  // couples given.
  auto flux = [](const char* classe, int32_t compte, const std::function<void(IBinaryFormatter&)>& couples) {
    TMemoryStream m;
    auto f = FormatterSur(m);
    f->WriteString(classe);
    f->WriteBool(false);
    f->WriteBool(false);
    f->WriteBool(true);
    // True for TMULTIASSOCIATIONCARDINALCARDINAL, false for TASSOCIATIONCARDINALOBJET, whose
    // default is not on the stream. A missing or extra default would shift the count and make the
    // cases fail for another reason.
    if (std::string_view(classe).ends_with("CARDINAL")) f->WriteCardinal(0);
    f->WriteInteger(compte);
    couples(*f);
    // Copied into a string because m disappears when the lambda returns.
    return std::string(m.Contenu());
  };
  TAssociationCardinalObjet::DeclarerMetaInfoClasse();
  TMultiAssociationCardinalCardinal::DeclarerMetaInfoClasse();
  TValeurFlux::DeclarerMetaInfoClasse();
  const struct {
    const char* nom;
    std::string octets;
  } cas[] = {
      {"negative count", flux("TASSOCIATIONCARDINALOBJET", -1, [](IBinaryFormatter&) {})},
      {"repeated key", flux("TASSOCIATIONCARDINALOBJET", 2,
                            [](IBinaryFormatter& f) {
                              for (int i = 0; i < 2; ++i) {
                                f.WriteCardinal(1);
                                // Frees the writer's object at the end of each turn, so that after
                                // the table is built only objects made by the reader can raise
                                // Vivants.
                                UniqueObjet<TValeurFlux> v(Valeur(i));
                                f.SerialiserObjet(v.get(), nullptr);
                              }
                            })},
      {"default value", flux("TASSOCIATIONCARDINALOBJET", 1,
                             [](IBinaryFormatter& f) {
                               f.WriteCardinal(1);
                               // Nil is the default of an object association, which a writer does
                               // not store; a reader that meets it must refuse it.
                               f.SerialiserObjet(nullptr, nullptr);
                             })},
      {"repeated couple", flux("TMULTIASSOCIATIONCARDINALCARDINAL", 2,
                               [](IBinaryFormatter& f) {
                                 // Key 1 may repeat in a multi-association, so it is the whole
                                 // couple (1, 5) that is repeated here.
                                 for (int i = 0; i < 2; ++i) {
                                   f.WriteCardinal(1);
                                   f.WriteCardinal(5);
                                 }
                               })},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.nom);
    EXPECT_THROW(LireObjet(c.octets), EReadError);
    EXPECT_EQ(TValeurFlux::Vivants, avant);
  }

  // Every truncation of a valid stream, with and without exceptions: an error or a partial
  // association, never a crash or a leak.
  UniqueObjet<TObject> original(Cas()[0].creer());
  const std::string complet = EcrireObjet(original.get());
  // Must come before the loop, otherwise the two objects of the original would be counted at each
  // check.
  original.reset();
  for (bool exceptions : {false, true}) {
    for (size_t n = 0; n < complet.size(); ++n) {
      try {
        // The result is a temporary: a partial association is destroyed at the end of this
        // statement, with the objects it had read, before the count is checked.
        LireObjet(complet.substr(0, n), nullptr, false, exceptions);
      } catch (const Exception&) {
      }
      // n is the length kept, from 0 (an empty stream) to one byte short of the whole; ASSERT
      // stops at the first length that leaks.
      ASSERT_EQ(TValeurFlux::Vivants, avant) << n;
    }
  }
}

}  // namespace nv::test_associations_flux
