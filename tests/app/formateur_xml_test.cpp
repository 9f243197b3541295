// The XML formatter: compact text with the mark and header once, entities in strings, blocks as
// elements; reading back through the DOM in document order, an empty element read as an empty string;
// its three refusals.
#include "app/formateur_xml.h"

#include <gtest/gtest.h>

#include <string>

#include "core/flux.h"
#include "core/support/octets.h"

namespace nv {
namespace NV_FICHIER {

// The formatter lives only in the inner block, so it is already released when the text is taken
// from the stream. The stream is a local declared before it and therefore outlives it.
std::string Ecrire(const std::function<void(IFormatter&)>& AEcriture) {
  TStringStream flux;
  {
    IPtr<IFormatter> f(Creer<TFormateurXml>(true, "non écrit", false, &flux));
    AEcriture(*f);
  }
  return flux.DataString();
}

TEST(FormateurXml, WritesCompactElementsAfterTheHeaderOnce) {
  const std::string texte = Ecrire([](IFormatter& f) {
    f.WriteStartingBlock("A");
    f.WriteStartingBlock("B");
    f.WriteCardinal(42);
    f.WriteEndingBlock();
    f.WriteStartingBlock("C");
    f.WriteString("x & <y>");
    f.WriteEndingBlock();
    f.WriteStartingBlock("D");
    f.WriteString("");
    f.WriteEndingBlock();
    f.WriteEndingBlock();
  });
  // The text "non écrit" given to the formatter must not show up here. The empty string of D still
  // gives an opening and a closing tag, not a single self-closed one.
  EXPECT_EQ(texte, std::string(EnteteXmlUtf8) + "<A><B>42</B><C>x &amp; &lt;y&gt;</C><D></D></A>");
  try {
    // No block is open at this point, so closing one has no tag to match and must raise.
    Ecrire([](IFormatter& f) { f.WriteEndingBlock(); });
    ADD_FAILURE() << "no error";
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message(), MsgBalisesNeConcordentPas);
  }
}

TEST(FormateurXml, ReadsBackInDocumentOrder) {
  const std::string texte = std::string(EnteteXmlUtf8) + "<A><B>42</B><C>x &amp; &lt;y&gt;</C><D></D><E>fin</E></A>";
  TStringStream flux(texte);
  IPtr<IFormatter> f(Creer<TFormateurXml>(true, "", false, &flux));
  uint32_t nombre = 0;
  // The starting value "avant" proves that the empty element really assigns "" to d and does not
  // just leave it alone.
  std::string c = "avant", d = "avant", e;
  f->ReadStartingBlock("A");
  f->ReadStartingBlock("B");
  f->ReadCardinal(nombre);
  f->ReadEndingBlock();
  f->ReadStartingBlock("C");
  f->ReadString(c);
  // C is not closed before D is asked for, nor D before E: the reader moves on to the next element
  // in document order.
  f->ReadStartingBlock("D");
  f->ReadString(d);
  f->ReadStartingBlock("E");
  f->ReadString(e);
  EXPECT_EQ(nombre, 42u);
  EXPECT_EQ(c, "x & <y>");
  EXPECT_EQ(d, "");
  EXPECT_EQ(e, "fin");
  try {
    // E was the last element, so there is nothing left for "F" to match.
    f->ReadStartingBlock("F");
    ADD_FAILURE() << "no error";
  } catch (const Exception& x) {
    EXPECT_EQ(x.Message(), MsgTypeNoeudInattendu);
  }
}

TEST(FormateurXml, AStreamThatIsNotXmlIsRefused) {
  TStringStream flux("<A><B></A>");
  // The malformed text must not raise here, outside the try block; the error is expected at the
  // first read.
  IPtr<IFormatter> f(Creer<TFormateurXml>(true, "", false, &flux));
  try {
    f->ReadStartingBlock("A");
    ADD_FAILURE() << "no error";
  } catch (const Exception& x) {
    EXPECT_EQ(x.Message(), MsgXmlMalForme);
  }
}

}  // namespace NV_FICHIER
}  // namespace nv
