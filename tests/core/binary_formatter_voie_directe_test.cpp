// The direct path of the binary formatters against their general path: the same sequences of
// operations, run on a plain memory stream by the formatter itself (direct path) and with the
// general path forced (a memory stream descendant that changes nothing, or a formatter descendant
// that changes nothing), must give the same results, the same exceptions, the same values read, the
// same bytes and the same final position. Both formatters, with and without exceptions; full and
// short reads, growth, gaps, overflowing positions, strings, streams, blocks and typed values.
// Also: a descendant that overrides WriteBuffer/ReadBuffer keeps the form of every simple value.
#include "core/binary_formatter.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <limits>
#include <string>
#include <type_traits>
#include <vector>

#include "core/support/aller_retour.h"
#include "core/support/octets.h"

namespace nv::test_voie_directe {

NV_ENUM(TypeFeu, uint8_t, Rouge, Orange, Vert)

namespace {

using Voie = TBinaryFormatter::TypeVoieDirecte;

// Descendants that change nothing: each forces the general path.
class TFluxMemoireDerive : public TMemoryStream {};
class TBinaryFormatterDerive : public TBinaryFormatter {
 public:
  using TBinaryFormatter::TBinaryFormatter;
};
class TBinaryFormatterWithSizeDerive : public TBinaryFormatterWithSize {
 public:
  using TBinaryFormatterWithSize::TBinaryFormatterWithSize;
};

enum class Genre { Binaire, AvecTaille };
enum class Config { Directe, FluxDerive, FormatterDerive };

IPtr<IBinaryFormatter> Nouveau(Genre g, Config c, TStream& flux, bool exceptions) {
  if (c != Config::FormatterDerive) return test::FormatterSur(flux, g == Genre::AvecTaille, exceptions);
  if (g == Genre::Binaire)
    return IPtr<IBinaryFormatter>(Creer<TBinaryFormatterDerive>(nullptr, exceptions, &flux, false));
  return IPtr<IBinaryFormatter>(Creer<TBinaryFormatterWithSizeDerive>(nullptr, exceptions, &flux, false));
}

using test::Entier;

// One operation: its text (result, values read) for the trace. `Flux` is the formatter's own stream.
struct Contexte {
  IBinaryFormatter& F;
  TMemoryStream& Flux;
};
struct Etape {
  std::string Nom;
  std::function<std::string(Contexte&)> Faire;
};

template <class T>
Etape Ecrire(const char* nom, int32_t (IFormatterTypesSimples::*m)(T), T valeur) {
  return {nom, [m, valeur](Contexte& c) { return std::to_string((c.F.*m)(valeur)); }};
}
// The out-argument starts as `sentinelle`: a failed read must leave it so. Extended values are
// compared on their 10 significant bytes.
template <class T>
Etape Lire(const char* nom, int32_t (IFormatterTypesSimples::*m)(T&), T sentinelle) {
  return {nom, [m, sentinelle](Contexte& c) {
            T v = sentinelle;
            const int32_t r = (c.F.*m)(v);
            return std::to_string(r) + " " + OctetsEnHexadecimal(&v, std::is_same_v<T, long double> ? 10 : sizeof(T));
          }};
}
Etape Positionner(int64_t position) {
  return {"Seek", [position](Contexte& c) { return std::to_string(c.Flux.Seek(position, soBeginning)); }};
}

constexpr TGUID GuidTest = Guid("{19CEF9EA-8FAD-4D17-AABF-FB3AC0893777}");

// Every fixed-size value written, in order, then the same values read back.
std::vector<Etape> Ecritures() {
  using I = IFormatterTypesSimples;
  return {Ecrire("WriteBool", &I::WriteBool, true),
          Ecrire("WriteChar", &I::WriteChar, u'é'),
          Ecrire("WriteShortInt", &I::WriteShortInt, int8_t{-5}),
          Ecrire("WriteSmallInt", &I::WriteSmallInt, int16_t{-300}),
          Ecrire("WriteLongInt", &I::WriteLongInt, int32_t{-70000}),
          Ecrire("WriteInt64", &I::WriteInt64, int64_t{1} << 40),
          Ecrire("WriteInteger", &I::WriteInteger, int32_t{7}),
          Ecrire("WriteByte", &I::WriteByte, uint8_t{200}),
          Ecrire("WriteWord", &I::WriteWord, uint16_t{60000}),
          Ecrire("WriteLongWord", &I::WriteLongWord, uint32_t{4000000000u}),
          Ecrire("WriteCardinal", &I::WriteCardinal, uint32_t{9}),
          Ecrire("WriteSingle", &I::WriteSingle, 1.5f),
          Ecrire("WriteDouble", &I::WriteDouble, -2.25),
          Ecrire("WriteExtended", &I::WriteExtended, 3.0L),
          Ecrire("WriteReal", &I::WriteReal, 0.125),
          Ecrire("WriteTDateTime", &I::WriteTDateTime, TDateTime{45000.5}),
          {"WriteGUID", [](Contexte& c) { return std::to_string(c.F.WriteGUID(GuidTest)); }},
          {"WriteBuffer", [](Contexte& c) { return std::to_string(c.F.WriteBuffer("xyz", 3)); }}};
}
std::vector<Etape> Lectures() {
  using I = IFormatterTypesSimples;
  return {Lire("ReadBool", &I::ReadBool, false),
          Lire("ReadChar", &I::ReadChar, u'?'),
          Lire("ReadShortInt", &I::ReadShortInt, int8_t{11}),
          Lire("ReadSmallInt", &I::ReadSmallInt, int16_t{11}),
          Lire("ReadLongInt", &I::ReadLongInt, int32_t{11}),
          Lire("ReadInt64", &I::ReadInt64, int64_t{11}),
          Lire("ReadInteger", &I::ReadInteger, int32_t{11}),
          Lire("ReadByte", &I::ReadByte, uint8_t{11}),
          Lire("ReadWord", &I::ReadWord, uint16_t{11}),
          Lire("ReadLongWord", &I::ReadLongWord, uint32_t{11}),
          Lire("ReadCardinal", &I::ReadCardinal, uint32_t{11}),
          Lire("ReadSingle", &I::ReadSingle, 11.0f),
          Lire("ReadDouble", &I::ReadDouble, 11.0),
          Lire("ReadExtended", &I::ReadExtended, 11.0L),
          Lire("ReadReal", &I::ReadReal, 11.0),
          Lire("ReadTDateTime", &I::ReadTDateTime, TDateTime{11}),
          Lire("ReadGUID", &I::ReadGUID, TGUID{}),
          {"ReadBuffer", [](Contexte& c) {
             char v[3] = {'-', '-', '-'};
             return std::to_string(c.F.ReadBuffer(v, 3)) + " " + std::string(v, 3);
           }}};
}

template <class... Listes>
std::vector<Etape> Suite(Listes&&... listes) {
  std::vector<Etape> r;
  (r.insert(r.end(), listes.begin(), listes.end()), ...);
  return r;
}

struct Cas {
  std::string Nom;
  std::string Octets;    // the stream's content before the first step
  int64_t Position = 0;  // and its position
  std::vector<Etape> Etapes;
};

// The trace of a case: each step's text or exception, then the stream's bytes and position.
std::vector<std::string> Derouler(const Cas& cas, Genre g, Config c, bool exceptions) {
  TMemoryStream simple;
  TFluxMemoireDerive derive;
  TMemoryStream& flux = c == Config::FluxDerive ? derive : simple;
  flux.WriteBuffer(cas.Octets.data(), static_cast<int64_t>(cas.Octets.size()));
  flux.Seek(cas.Position, soBeginning);
  IPtr<IBinaryFormatter> f = Nouveau(g, c, flux, exceptions);
  const Voie attendue = c != Config::Directe  ? Voie::vdAucune
                        : g == Genre::Binaire ? Voie::vdValeurs
                                              : Voie::vdTransferts;
  // varies: the factory's result
  EXPECT_EQ(dynamic_cast<TBinaryFormatter&>(*f).VoieDirecteCourante(), attendue);
  Contexte contexte{*f, flux};
  std::vector<std::string> trace;
  for (const Etape& e : cas.Etapes) {
    try {
      trace.push_back(e.Nom + " -> " + e.Faire(contexte));
    } catch (const Exception& x) {
      trace.push_back(e.Nom + " !! " + x.NomClasse() + ": " + x.Message());
    }
  }
  trace.push_back("bytes " + OctetsEnHexadecimal(flux.Memory(), static_cast<size_t>(flux.Size())));
  trace.push_back("position " + std::to_string(flux.Position()));
  return trace;
}

// The bytes of every value written by a formatter of that kind: the input of the read cases.
std::string OctetsEcrits(Genre g) {
  TMemoryStream flux;
  IPtr<IBinaryFormatter> f = Nouveau(g, Config::Directe, flux, true);
  Contexte contexte{*f, flux};
  for (const Etape& e : Ecritures()) e.Faire(contexte);
  return std::string(flux.Contenu());
}

std::vector<Cas> LesCas(Genre g) {
  const std::string tout = OctetsEcrits(g);
  std::vector<Cas> cas = {
      {"writes into an empty stream, read back", "", 0, Suite(Ecritures(), std::vector{Positionner(0)}, Lectures())},
      {"writes over the content and past its end", std::string(10, '\x07'), 6, Ecritures()},
      {"writes after a gap past the end", "abc", 9, Suite(Ecritures(), std::vector{Positionner(0)}, Lectures())},
      {"writes at a position that overflows",
       "abc",
       std::numeric_limits<int64_t>::max() - 2,
       {Ecrire("WriteLongInt", &IFormatterTypesSimples::WriteLongInt, 1),
        Ecrire("WriteInt64", &IFormatterTypesSimples::WriteInt64, int64_t{1}),
        {"WriteGUID", [](Contexte& c) { return std::to_string(c.F.WriteGUID(GuidTest)); }},
        {"WriteString", [](Contexte& c) { return std::to_string(c.F.WriteString("abc")); }}}},
      {"reads at a position past the end", tout, static_cast<int64_t>(tout.size()) + 5, Lectures()},
      {"strings and streams, whole and cut",
       "",
       0,
       {{"WriteString", [](Contexte& c) { return std::to_string(c.F.WriteString("été")); }},
        {"WriteString empty", [](Contexte& c) { return std::to_string(c.F.WriteString("")); }},
        {"WriteStream",
         [](Contexte& c) {
           TStringStream s("12345");
           return std::to_string(c.F.WriteStream(s));
         }},
        Positionner(0),
        {"ReadString",
         [](Contexte& c) {
           std::string s = "x";
           return std::to_string(c.F.ReadString(s)) + " " + s;
         }},
        {"ReadString",
         [](Contexte& c) {
           std::string s = "x";
           return std::to_string(c.F.ReadString(s)) + " " + s;
         }},
        {"ReadStream",
         [](Contexte& c) {
           TStringStream s;
           return std::to_string(c.F.ReadStream(s)) + " " + s.DataString();
         }},
        {"SetSize",
         [](Contexte& c) {
           c.Flux.SetSize(3);
           return std::string();
         }},
        Positionner(0),
        {"ReadString cut",
         [](Contexte& c) {
           std::string s = "x";
           return std::to_string(c.F.ReadString(s)) + " " + s;
         }}}},
      {"nested blocks, values inside, ends outside any block",
       "",
       0,
       {{"WriteStartingBlock", [](Contexte& c) { return std::to_string(c.F.WriteStartingBlock("a")); }},
        Ecrire("WriteLongInt", &IFormatterTypesSimples::WriteLongInt, 5),
        {"WriteStartingBlock", [](Contexte& c) { return std::to_string(c.F.WriteStartingBlock("b")); }},
        Ecrire("WriteDouble", &IFormatterTypesSimples::WriteDouble, 2.5),
        {"WriteEndingBlock", [](Contexte& c) { return std::to_string(c.F.WriteEndingBlock()); }},
        Ecrire("WriteWord", &IFormatterTypesSimples::WriteWord, uint16_t{9}),
        {"WriteEndingBlock", [](Contexte& c) { return std::to_string(c.F.WriteEndingBlock()); }},
        {"WriteEndingBlock", [](Contexte& c) { return std::to_string(c.F.WriteEndingBlock()); }},
        Positionner(0),
        {"ReadStartingBlock", [](Contexte& c) { return std::to_string(c.F.ReadStartingBlock("a")); }},
        Lire("ReadLongInt", &IFormatterTypesSimples::ReadLongInt, 11),
        {"ReadStartingBlock", [](Contexte& c) { return std::to_string(c.F.ReadStartingBlock("b")); }},
        Lire("ReadDouble", &IFormatterTypesSimples::ReadDouble, 11.0),
        Lire("ReadDouble past the block", &IFormatterTypesSimples::ReadDouble, 11.0),
        {"ReadEndingBlock", [](Contexte& c) { return std::to_string(c.F.ReadEndingBlock()); }},
        Lire("ReadWord", &IFormatterTypesSimples::ReadWord, uint16_t{11}),
        {"ReadEndingBlock", [](Contexte& c) { return std::to_string(c.F.ReadEndingBlock()); }},
        {"ReadEndingBlock", [](Contexte& c) { return std::to_string(c.F.ReadEndingBlock()); }},
        Lire("ReadLongInt at the end", &IFormatterTypesSimples::ReadLongInt, 11)}},
      {"typed values: enumeration, dynamic array",
       "",
       0,
       {{"PrmWrite enum",
         [](Contexte& c) {
           TypeFeu v = TypeFeu::Vert;
           return std::to_string(c.F.PrmWrite(&v, InfoType<TypeFeu>()));
         }},
        {"PrmWrite array",
         [](Contexte& c) {
           std::vector<uint32_t> v{1, 2, 3};
           return std::to_string(c.F.PrmWrite(&v, InfoType<std::vector<uint32_t>>()));
         }},
        Positionner(0),
        {"PrmRead enum",
         [](Contexte& c) {
           TypeFeu v = TypeFeu::Rouge;
           return std::to_string(c.F.PrmRead(&v, InfoType<TypeFeu>())) + " " + std::to_string(int(v));
         }},
        {"PrmRead array",
         [](Contexte& c) {
           std::vector<uint32_t> v;
           std::string r = std::to_string(c.F.PrmRead(&v, InfoType<std::vector<uint32_t>>()));
           for (uint32_t x : v) r += " " + std::to_string(x);
           return r;
         }}}},
  };
  // Each value read from its own bytes cut short at every length, then with those bytes whole.
  const std::vector<Etape> lectures = Lectures();
  size_t debut = 0;
  for (const Etape& lecture : lectures) {
    TStringStream source(tout);
    source.Seek(static_cast<int64_t>(debut), soBeginning);
    IPtr<IBinaryFormatter> f = Nouveau(g, Config::Directe, source, true);
    Contexte contexte{*f, source};
    lecture.Faire(contexte);
    const size_t fin = static_cast<size_t>(source.Position());
    const std::string octets = tout.substr(debut, fin - debut);
    for (size_t n = 0; n <= octets.size(); ++n)
      cas.push_back(
          {lecture.Nom + " from " + std::to_string(n) + " bytes", octets.substr(0, n), 0, {lecture, lecture}});
    debut = fin;
  }
  if (g == Genre::AvecTaille) {
    // A stored size that is not the value's: skipped (or refused); corrupt sizes skip to the end.
    cas.push_back({"size of another value",
                   Entier(1) + "\x01" + Entier(4) + "abcd",
                   0,
                   {Lire("ReadLongInt", &IFormatterTypesSimples::ReadLongInt, 11),
                    Lire("ReadLongInt", &IFormatterTypesSimples::ReadLongInt, 11)}});
    cas.push_back(
        {"negative size", Entier(-1) + "abcd", 0, {Lire("ReadLongInt", &IFormatterTypesSimples::ReadLongInt, 11)}});
    cas.push_back({"size past the end",
                   Entier(1000) + "abcd",
                   0,
                   {Lire("ReadLongInt", &IFormatterTypesSimples::ReadLongInt, 11)}});
  }
  return cas;
}

TEST(VoieDirecte, MemesOctetsResultatsEtExceptionsQueLaVoieGenerale) {
  for (Genre g : {Genre::Binaire, Genre::AvecTaille}) {
    for (const Cas& cas : LesCas(g)) {
      for (bool exceptions : {true, false}) {
        SCOPED_TRACE(std::string(g == Genre::Binaire ? "TBinaryFormatter" : "TBinaryFormatterWithSize") + ", " +
                     cas.Nom + (exceptions ? ", with exceptions" : ", without exceptions"));
        const std::vector<std::string> directe = Derouler(cas, g, Config::Directe, exceptions);
        EXPECT_EQ(directe, Derouler(cas, g, Config::FluxDerive, exceptions));
        EXPECT_EQ(directe, Derouler(cas, g, Config::FormatterDerive, exceptions));
      }
    }
  }
}

// A descendant that marks every buffer with one byte before it: the mark must reach every simple
// value, also on a plain memory stream.
template <class Base>
class TFormatterMarquant : public Base {
 public:
  using Base::Base;
  int32_t WriteBuffer(const void* AValeur, int32_t ATaille) override {
    const uint8_t marque = 0xEE;
    if (this->WriteRaw(&marque, 1) == -1) return -1;
    return Base::WriteBuffer(AValeur, ATaille);
  }
  int32_t ReadBuffer(void* AValeur, int32_t ATaille) override {
    uint8_t marque = 0;
    if (this->ReadRaw(&marque, 1) == -1 || marque != 0xEE) return -1;
    return Base::ReadBuffer(AValeur, ATaille);
  }
};

TEST(VoieDirecte, UnDescendantQuiChangeLesTamponsChangeChaqueValeur) {
  for (Genre g : {Genre::Binaire, Genre::AvecTaille}) {
    SCOPED_TRACE(g == Genre::Binaire ? "TBinaryFormatter" : "TBinaryFormatterWithSize");
    auto marquant = [g](TStream& flux) {
      if (g == Genre::Binaire)
        return IPtr<IBinaryFormatter>(Creer<TFormatterMarquant<TBinaryFormatter>>(nullptr, true, &flux, false));
      return IPtr<IBinaryFormatter>(Creer<TFormatterMarquant<TBinaryFormatterWithSize>>(nullptr, true, &flux, false));
    };
    const std::vector<Etape> lectures = Lectures();
    const std::vector<Etape> ecritures = Ecritures();
    for (size_t i = 0; i < ecritures.size(); ++i) {
      SCOPED_TRACE(ecritures[i].Nom);
      TMemoryStream simple, marque;
      IPtr<IBinaryFormatter> f = Nouveau(g, Config::Directe, simple, true);
      IPtr<IBinaryFormatter> m = marquant(marque);
      // varies: the factory's result
      EXPECT_EQ(dynamic_cast<TBinaryFormatter&>(*m).VoieDirecteCourante(), Voie::vdAucune);
      Contexte cs{*f, simple}, cm{*m, marque};
      ecritures[i].Faire(cs);
      ecritures[i].Faire(cm);
      EXPECT_EQ(marque.Contenu(), "\xEE" + std::string(simple.Contenu()));
      // Read back: the same values as the plain formatter reads from its own bytes.
      simple.Seek(0, soBeginning);
      marque.Seek(0, soBeginning);
      EXPECT_EQ(lectures[i].Faire(cm), lectures[i].Faire(cs));
    }
  }
}

TEST(VoieDirecte, ChoisieSelonLeFluxEtSuivieDansLesBlocs) {
  TStringStream chaine;
  TFluxMemoireDerive derive;
  // varies: the formatters compared are of several classes
  auto voie = [](IBinaryFormatter& f) { return dynamic_cast<TBinaryFormatter&>(f).VoieDirecteCourante(); };
  EXPECT_EQ(voie(*Nouveau(Genre::Binaire, Config::Directe, chaine, true)), Voie::vdValeurs);
  EXPECT_EQ(voie(*Nouveau(Genre::Binaire, Config::Directe, derive, true)), Voie::vdAucune);
  // A formatter made without its own stream writes into the memory stream it owns.
  EXPECT_EQ(voie(*IPtr<IBinaryFormatter>(Creer<TBinaryFormatter>(nullptr, true))), Voie::vdValeurs);

  // The sized formatter follows the current stream: the block buffers are plain memory streams, so
  // the direct path holds inside the blocks even over a stream that forbids it outside.
  for (TMemoryStream* flux : {static_cast<TMemoryStream*>(&chaine), static_cast<TMemoryStream*>(&derive)}) {
    IPtr<IBinaryFormatter> f = Nouveau(Genre::AvecTaille, Config::Directe, *flux, true);
    const Voie dehors = flux == &chaine ? Voie::vdTransferts : Voie::vdAucune;
    EXPECT_EQ(voie(*f), dehors);
    f->WriteStartingBlock("a");
    EXPECT_EQ(voie(*f), Voie::vdTransferts);
    f->WriteLongInt(1);
    f->WriteEndingBlock();
    EXPECT_EQ(voie(*f), dehors);
    flux->Seek(0, soBeginning);
    f->ReadStartingBlock("a");
    EXPECT_EQ(voie(*f), Voie::vdTransferts);
    int32_t v = 0;
    EXPECT_EQ(f->ReadLongInt(v), 8);
    EXPECT_EQ(v, 1);
    f->ReadEndingBlock();
    EXPECT_EQ(voie(*f), dehors);
  }
}

}  // namespace
}  // namespace nv::test_voie_directe
