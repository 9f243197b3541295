// The TLV property stream: golden bytes of every value kind built by hand from the layout, reading
// rules (skipped and unknown properties, nested streams), and corrupt or truncated input.
#include "app/flux_tlv.h"

#include <gtest/gtest.h>

#include <functional>

#include "core/flux.h"
#include "core/support/octets.h"

namespace nv {
namespace NV_FICHIER {

using test::AttendreErreur;
using test::H;
using V = TProprietes::TypeValeurProp;

const std::string Entete = "TLVtlv";

using test::Entier;

// One property: name length, name, tag, then the rest (size and value, or a nested stream).
std::string Propriete(const std::string& nom, uint8_t tag, const std::string& reste) {
  return Entier(static_cast<int32_t>(nom.size())) + nom + std::string(1, static_cast<char>(tag)) + reste;
}
std::string Flux(const std::vector<std::string>& proprietes) {
  std::string r = Entete + Entier(static_cast<int32_t>(proprietes.size()));
  for (const std::string& p : proprietes) r += p;
  return r;
}

std::string Ecrire(const TProprietes& p) {
  TStringStream flux;
  TSauvegardeurTLV::EcrireTLV(&p, flux);
  return flux.DataString();
}

int Lire(const std::string& octets, TProprietes& p) {
  TStringStream flux(octets);
  return TSauvegardeurTLV::LireTLV(p, flux);
}

// Each value kind: how the tree gets it, the bytes after the tag, and a check of the value read back.
struct CasGenre {
  const char* nom;
  std::function<void(TProprietes&)> remplir;
  std::string octets;
  std::function<void(const TProprietes&)> verifier;
};

std::vector<CasGenre> CasGenres() {
  TypeSetOfByte set{};
  SetInclure(set, 0);
  SetInclure(set, 9);
  SetInclure(set, 255);
  return {
      {"a", [](TProprietes& p) { p.Ajouter("a", V::DepuisInteger(-2)); }, H("04000000 FEFFFFFF"),
       [](const TProprietes& p) { EXPECT_EQ(p.Get("a", 0), -2); }},
      {"b", [](TProprietes& p) { p.Ajouter("b", V::DepuisCardinal(0xDEADBEEF)); }, H("04000000 EFBEADDE"),
       [](const TProprietes& p) { EXPECT_EQ(p.Get("b", 0u), 0xDEADBEEFu); }},
      {"c", [](TProprietes& p) { p.Ajouter("c", V::DepuisInt64(0x0102030405060708)); }, H("08000000 0807060504030201"),
       [](const TProprietes& p) { EXPECT_EQ(p.Get("c", int64_t{0}), 0x0102030405060708); }},
      // 1.0 as an 80-bit real: mantissa 8000000000000000, exponent 3FFF.
      {"d", [](TProprietes& p) { p.Ajouter("d", V::DepuisExtended(1.0L)); }, H("0A000000 0000000000000080 FF3F"),
       [](const TProprietes& p) { EXPECT_EQ(p.Get("d", 0.0L), 1.0L); }},
      {"e", [](TProprietes& p) { p.Ajouter("e", V::DepuisString("é")); }, H("02000000 C3A9"),
       [](const TProprietes& p) { EXPECT_EQ(p.Get("e", ""), "é"); }},
      {"f", [](TProprietes& p) { p.Ajouter("f", V::DepuisBoolean(true)); }, H("01000000 01"),
       [](const TProprietes& p) { EXPECT_TRUE(p.Get("f", false)); }},
      {"g", [](TProprietes& p) { p.Ajouter("g.x", V::DepuisInteger(7)); },
       Flux({Propriete("x", 0, H("04000000 07000000"))}), [](const TProprietes& p) { EXPECT_EQ(p.Get("g.x", 0), 7); }},
      {"h", [set](TProprietes& p) { p.AjouterSet("h", set.data(), 32); },
       H("20000000 0102000000000000 0000000000000000 0000000000000000 0000000000000080"),
       [set](const TProprietes& p) { EXPECT_EQ(p.GetAvecException("h").EnSet(), set); }},
      {"i", [](TProprietes& p) { p.AjouterBlob("i", "\xDE\xAD", 2); }, H("02000000 DEAD"),
       [](const TProprietes& p) {
         EXPECT_EQ(p.GetBlob("i"), (std::vector<uint8_t>{0xDE, 0xAD}));
       }},
      // 1.5 as a double: 3FF8000000000000.
      {"j", [](TProprietes& p) { p.Ajouter("j", V::DepuisTDateTime(1.5)); }, H("08000000 000000000000F83F"),
       [](const TProprietes& p) { EXPECT_EQ(p.Get("j", TDateTime{0}), 1.5); }},
  };
}

TEST(FluxTLV, EveryValueKindHasItsGoldenBytes) {
  const std::vector<CasGenre> cas = CasGenres();
  TProprietes tous;
  std::vector<std::string> proprietes;
  for (size_t tag = 0; tag < cas.size(); ++tag) {
    const CasGenre& c = cas[tag];
    TProprietes p;
    c.remplir(p);
    const std::string attendu = Flux({Propriete(c.nom, static_cast<uint8_t>(tag), c.octets)});
    EXPECT_EQ(Ecrire(p), attendu) << c.nom;
    TProprietes lu;
    EXPECT_EQ(Lire(attendu, lu), 0) << c.nom;
    c.verifier(lu);
    EXPECT_EQ(Ecrire(lu), attendu) << c.nom;
    c.remplir(tous);
    proprietes.push_back(Propriete(c.nom, static_cast<uint8_t>(tag), c.octets));
  }
  // All kinds in one tree, in the order of the names.
  const std::string attendu = Flux(proprietes);
  EXPECT_EQ(Ecrire(tous), attendu);
  TProprietes lu;
  EXPECT_EQ(Lire(attendu, lu), 0);
  for (const CasGenre& c : cas) c.verifier(lu);
}

TEST(FluxTLV, SmallCasesOfTheLayout) {
  TProprietes vide;
  EXPECT_EQ(Ecrire(vide), "TLVtlv" + H("00000000"));
  TProprietes lu;
  lu.Ajouter("ancien", V::DepuisInteger(1));
  EXPECT_EQ(Lire("TLVtlv" + H("00000000"), lu), 0);
  EXPECT_EQ(lu.NbProprietes(), 0) << "reading empties the tree first";

  TProprietes chaine;
  chaine.Ajouter("a", V::DepuisString("é"));
  EXPECT_EQ(Ecrire(chaine), "TLVtlv" + H("01000000 01000000 61 04 02000000 C3A9"));

  TProprietes textes;
  textes.Ajouter("s", V::DepuisString(""));
  textes.AjouterBlob("z", nullptr, 0);
  EXPECT_EQ(Ecrire(textes), Flux({Propriete("s", 4, Entier(0)), Propriete("z", 8, Entier(0))}));

  // A nested list has no size field and starts with its own header; an empty one too.
  TProprietes imbrique;
  imbrique.Ajouter("n", V::DepuisProprietes(nullptr));
  EXPECT_EQ(Ecrire(imbrique), Flux({Propriete("n", 6, "TLVtlv" + Entier(0))}));
  TProprietes relu;
  Lire(Ecrire(imbrique), relu);
  EXPECT_EQ(relu.GetAvecException("n").TypeProp, TProprietes::tvProprietes);

  // Nothing is written for a null tree.
  TStringStream flux;
  TSauvegardeurTLV::EcrireTLV(nullptr, flux);
  EXPECT_EQ(flux.Size(), 0);
}

TEST(FluxTLV, SkippedAndUnknownProperties) {
  const std::string octets = Flux({
      Propriete("u", 12, H("03000000 AABBCC")),   // unknown tag: skipped and counted
      Propriete("b", 5, H("04000000 01000000")),  // Boolean of size 4: skipped, not counted
      Propriete("i", 0, H("02000000 0100")),      // Integer of size 2: the same
      Propriete("n", 6, Flux({Propriete("v", 200, H("00000000")), Propriete("w", 0, H("04000000 05000000"))})),
      Propriete("x", 0, H("04000000 2A000000")),
  });
  TProprietes lu;
  EXPECT_EQ(Lire(octets, lu), 2) << "unknown tags of nested lists count too";
  EXPECT_FALSE(lu.ProprieteExiste("u"));
  EXPECT_FALSE(lu.ProprieteExiste("b"));
  EXPECT_FALSE(lu.ProprieteExiste("i"));
  EXPECT_EQ(lu.Get("n.w", 0), 5);
  EXPECT_EQ(lu.Get("x", 0), 42);

  // A name with a path stores into nested trees; repeated names are refused as in the tree.
  TProprietes chemin;
  Lire(Flux({Propriete("a.b", 0, H("04000000 01000000"))}), chemin);
  EXPECT_EQ(chemin.Get("a.b", 0), 1);
  TProprietes doublon;
  EXPECT_THROW(
      Lire(Flux({Propriete("A", 0, H("04000000 01000000")), Propriete("a", 0, H("04000000 02000000"))}), doublon),
      EListError);
  EXPECT_EQ(doublon.Get("a", 0), 1) << "the properties read before the error stay";
}

TEST(FluxTLV, CorruptInputGivesClearErrors) {
  const struct {
    std::string octets;
    const char* message;
  } cas[] = {
      {"TLVtlw" + Entier(0), "Header \"TLVtlv\" non respecté, trouvé $544C56746C77"},
      {"TLVtlv" + Entier(-1), "Corruption : header indique -1 propriétés"},
      {"TLVtlv" + Entier(1) + Entier(0), "Corruption : nom de propriété vide"},
      {"TLVtlv" + Entier(1) + Entier(-5), "Corruption : nom de propriété vide"},
      {Flux({Propriete("a", 4, Entier(-1))}), "Corruption : taille de propriété vide"},
      {Flux({Propriete("n", 6, "TLVtlv" + Entier(-3))}), "Corruption : header indique -3 propriétés"},
  };
  for (const auto& c : cas) {
    TProprietes p;
    AttendreErreur<EExceptionSauvegardeurTLV>([&] { Lire(c.octets, p); }, c.message);
  }

  // Sizes and lengths beyond the end fail before anything is allocated.
  for (const std::string& octets :
       {Flux({Propriete("a", 4, Entier(0x7FFFFFFF))}), "TLVtlv" + Entier(1) + Entier(0x7FFFFFFF) + "a",
        Flux({Propriete("a", 12, Entier(100))}), Flux({Propriete("a", 5, Entier(50))})}) {
    TProprietes p;
    EXPECT_THROW(Lire(octets, p), EReadError);
  }

  // Nesting deeper than the limit is refused rather than exhausting the stack.
  std::string profond = "TLVtlv" + Entier(0);
  for (int i = 0; i < ProfondeurMaxTLV + 5; ++i) profond = Flux({Propriete("n", 6, profond)});
  TProprietes p;
  EXPECT_THROW(Lire(profond, p), EExceptionSauvegardeurTLV);

  TProprietes nomVide;
  nomVide.Ajouter("", V::DepuisInteger(1));
  AttendreErreur<EExceptionSauvegardeurTLV>([&] { Ecrire(nomVide); },
                                            "EcrireTLV : écriture d'une propriété de nom vide");
}

TEST(FluxTLV, EveryTruncationOfAValidStreamFailsCleanly) {
  TProprietes tous;
  for (const CasGenre& c : CasGenres()) c.remplir(tous);
  const std::string complet = Ecrire(tous);
  for (size_t n = 0; n < complet.size(); ++n) {
    TProprietes p;
    EXPECT_THROW(Lire(complet.substr(0, n), p), EStreamError) << n;
  }
}

TEST(FluxTLV, AlteredBytesNeverCrash) {
  TProprietes tous;
  for (const CasGenre& c : CasGenres()) c.remplir(tous);
  const std::string complet = Ecrire(tous);
  uint32_t graine = 12345;
  auto suivant = [&graine] { return graine = graine * 1103515245u + 12345u; };
  for (int essai = 0; essai < 3000; ++essai) {
    std::string octets = complet;
    for (int k = 0; k < 1 + essai % 4; ++k) octets[suivant() % octets.size()] = static_cast<char>(suivant() >> 16);
    TProprietes p;
    try {
      Lire(octets, p);
    } catch (const std::exception&) {
      // Any clear error will do; a crash or a sanitizer report will not.
    }
  }
}

TEST(FluxTLV, UpdateAndRewind) {
  TProprietes stocke;
  stocke.Ajouter("p", V::DepuisInteger(7));
  stocke.Ajouter("r", V::DepuisInteger(9));
  TStringStream flux;
  TSauvegardeurTLV sauvegardeur(flux);
  sauvegardeur.Ecrire(&stocke);
  sauvegardeur.Rewind();
  EXPECT_EQ(flux.Position(), 0);

  TProprietes reference, inconnues;
  reference.Ajouter("p", V::DepuisInteger(1));
  reference.Ajouter("q", V::DepuisInteger(2));
  EXPECT_EQ(TSauvegardeurTLV::MettreAJourTLV(reference, flux, &inconnues), 0);
  EXPECT_EQ(reference.Get("p", 0), 7);
  EXPECT_EQ(reference.Get("q", 0), 2);
  EXPECT_FALSE(reference.ProprieteExiste("r"));
  EXPECT_EQ(inconnues.NbProprietes(), 1);
  EXPECT_EQ(inconnues.Get("r", 0), 9);
}

}  // namespace NV_FICHIER
}  // namespace nv
