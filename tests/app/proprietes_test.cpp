// Property trees: names and paths, storing and reading by kind, errors, ownership of nested trees and
// blobs, enumeration, update from a saver, binding of variables.
#include "app/proprietes.h"

#include <gtest/gtest.h>

#include <functional>

#include "app/sauvegardeur.h"
#include "core/flux.h"
#include "core/support/octets.h"

namespace nv {
namespace NV_FICHIER {

using test::AttendreErreur;
using V = TProprietes::TypeValeurProp;

// Gives the dotted paths in the enumerator's order. Nested trees are entered rather than listed
// themselves, so an empty one contributes no path.
std::vector<std::string> Chemins(const TProprietes& AProps) {
  std::vector<std::string> r;
  // The enumerator starts before the first entry: MoveNext must succeed before Current is read.
  for (auto e = AProps.GetEnumerator(); e->MoveNext();) r.push_back(e->Current().PathProp);
  return r;
}

// Reads the name as the tree stores it, which is how the tests see which spelling was kept.
std::string NomNumero(const TProprietes& AProps, int ANumero) {
  std::string nom;
  V valeur;
  AProps.GetPropNumero(ANumero, nom, valeur);
  return nom;
}

TEST(Proprietes, NamesIgnoreCaseAndKeepTheirFirstSpelling) {
  TProprietes p;
  p.Ajouter("Trace", V::DepuisInteger(1));
  EXPECT_EQ(p.Get("TRACE", 0), 1);
  // Ajouter refuses a name already present, whatever its case, and leaves the old value; Affecter
  // is the call that replaces.
  EXPECT_THROW(p.Ajouter("trace", V::DepuisInteger(2)), EListError);
  EXPECT_EQ(p.Get("trace", 0), 1);
  // Replaces the value but not the name: the entry is still spelled "Trace" afterwards.
  p.Affecter("trace", V::DepuisInteger(3));
  EXPECT_EQ(p.Get("Trace", 0), 3);
  ASSERT_EQ(p.NbProprietes(), 1);
  EXPECT_EQ(NomNumero(p, 0), "Trace");

  // Case-insensitive order: "A" < "b" < "C" whatever the case.
  TProprietes q;
  // A comparison by character code would give "A", "C", "b", because capitals come before small
  // letters.
  for (const char* nom : {"C", "b", "A"}) q.Ajouter(nom, V::DepuisInteger(0));
  EXPECT_EQ(Chemins(q), (std::vector<std::string>{"A", "b", "C"}));
}

TEST(Proprietes, StoringAPathCreatesTheNestedTrees) {
  TProprietes p;
  p.Affecter("x.y.z", V::DepuisString("v"));
  // The type of the default selects the overload, hence the cast of null. The pointer returned is
  // lent: the tree still belongs to p.
  TProprietes* x = p.Get("x", static_cast<TProprietes*>(nullptr));
  ASSERT_NE(x, nullptr);
  ASSERT_NE(x->Get("y", static_cast<TProprietes*>(nullptr)), nullptr);
  EXPECT_EQ(p.Get("x.y.z", ""), "v");
  EXPECT_EQ(p.Get("x.y.z.", ""), "v") << "a trailing separator names the entry itself";
  EXPECT_EQ(p.GetAvecException("x.y").TypeProp, TProprietes::tvProprietes);
}

TEST(Proprietes, ReadingWithDefaultsByKind) {
  TProprietes p;
  p.Ajouter("i", V::DepuisInteger(-7));
  // 4000000000 exceeds the signed 32-bit maximum of 2147483647, and 1 << 40 needs more than 32
  // bits, so a value stored or read through too narrow a type would come back changed.
  p.Ajouter("c", V::DepuisCardinal(4000000000u));
  p.Ajouter("l", V::DepuisInt64(int64_t{1} << 40));
  p.Ajouter("e", V::DepuisExtended(0.1L));
  p.Ajouter("s", V::DepuisString("é"));
  p.Ajouter("b", V::DepuisBoolean(true));
  p.Ajouter("d", V::DepuisTDateTime(45000.5));
  // The default's type also states the kind expected: 0 asks for an Integer, 0u for a Cardinal,
  // 0.0L for an Extended. Changing a literal's suffix changes what is tested.
  EXPECT_EQ(p.Get("i", 0), -7);
  EXPECT_EQ(p.Get("c", 0u), 4000000000u);
  EXPECT_EQ(p.Get("l", int64_t{0}), int64_t{1} << 40);
  EXPECT_EQ(p.Get("e", 0.0L), 0.1L);
  EXPECT_EQ(p.Get("s", ""), "é");
  EXPECT_TRUE(p.Get("b", false));
  EXPECT_EQ(p.Get("d", TDateTime{0}), 45000.5);
  // Absent paths give the default, also below a missing tree.
  EXPECT_EQ(p.Get("absent", 42), 42);
  // The descent stops at the missing "absent" and gives the default. A path that goes through an
  // existing plain value is an error instead, as PathErrors shows.
  EXPECT_EQ(p.Get("absent.sous", std::string("def")), "def");
  // A present value of another kind is an error, with the expected kind first.
  AttendreErreur<EExceptionProprieteTypeMismatch>([&] { p.Get("s", 0); }, "Type mismatch : 0 attendu 4 trouvé");
  AttendreErreur<EExceptionProprieteTypeMismatch>([&] { p.Get("i", TDateTime{0}); },
                                                  "Type mismatch : 9 attendu 0 trouvé");
  EXPECT_THROW(p.Get("e", TDateTime{0}), EExceptionProprieteTypeMismatch) << "extended is not a date-time";
}

TEST(Proprietes, PathErrors) {
  TProprietes p;
  p.Ajouter("a", V::DepuisInteger(1));
  p.Affecter("t.u", V::DepuisInteger(2));
  // "a" holds an Integer, kind 0, so "a.b" cannot descend into it. Storing reports the same error
  // with a slightly different spelling, which is why its text is given separately below.
  const std::string lecture = "Path invalide : sous-propriété de type 0 et non 6 (tvProprietes)";
  AttendreErreur<EExceptionProprietePathInvalide>([&] { p.Get("a.b", 5); }, lecture);
  AttendreErreur<EExceptionProprietePathInvalide>([&] { p.DetacherSousPropriete("a.b"); }, lecture);
  AttendreErreur<EExceptionProprietePathInvalide>([&] { p.Affecter("a.b", V::DepuisInteger(1)); },
                                                  "Path invalide : sous-propriete de type 0 et non 6 (tvProprietes)");
  // Testing and deleting treat the same impossible path as simply absent and answer false instead
  // of throwing.
  EXPECT_FALSE(p.ProprieteExiste("a.b"));
  EXPECT_FALSE(p.Supprimer("a.b", true));

  // The message quotes what is left when the misplaced separator is met. In "t..u", "t" and its
  // separator are consumed and ".u" remains; in "t.." the rest is "."; in ".a" nothing has been
  // consumed yet.
  const struct {
    const char* chemin;
    const char* partie;  // the part named by the message
  } separateurs[] = {{".a", ".a"}, {"t..u", ".u"}, {"t..", "."}, {".", "."}};
  for (const auto& c : separateurs) {
    const std::string message = std::string("Séparateur \".\" mal placé dans \"") + c.partie + "\"";
    AttendreErreur<EExceptionProprietePathInvalide>([&] { p.Get(c.chemin, 0); }, message);
    AttendreErreur<EExceptionProprietePathInvalide>([&] { p.Affecter(c.chemin, V::DepuisInteger(0)); }, message);
  }
  AttendreErreur<EExceptionProprieteInexistante>([&] { p.GetAvecException("t.v"); }, "Propriété non trouvée : t.v");
  std::string nom;
  V valeur;
  // p holds "a" and "t" at ranks 0 and 1, so 2 is the first rank out of range. A negative rank
  // raises another exception class, EListError.
  AttendreErreur<EExceptionProprieteInexistante>([&] { p.GetPropNumero(2, nom, valeur); },
                                                 "Index propriété hors limites (2)");
  EXPECT_THROW(p.GetPropNumero(-1, nom, valeur), EListError);
}

TEST(Proprietes, EnumerationDeletionAndDetaching) {
  TProprietes p;
  p.Ajouter("a", V::DepuisInteger(1));
  // A null argument makes an empty nested tree, which is why "b" is missing from the enumerated
  // paths.
  p.Ajouter("b", V::DepuisProprietes(nullptr));
  p.Affecter("c.d", V::DepuisInteger(2));
  EXPECT_EQ(Chemins(p), (std::vector<std::string>{"a", "c.d"}));

  // Copied before the deletions so that both values of the flag are tried on the same content.
  // With true, the parent "c" goes once it is emptied; with false it stays as an empty tree.
  auto copie = p.CreerCopie();
  EXPECT_TRUE(p.Supprimer("c.d", true));
  EXPECT_FALSE(p.ProprieteExiste("c"));
  EXPECT_TRUE(copie->Supprimer("c.d", false));
  EXPECT_TRUE(copie->ProprieteExiste("c"));
  EXPECT_EQ(copie->Get("c", static_cast<TProprietes*>(nullptr))->NbProprietes(), 0);
  EXPECT_FALSE(p.Supprimer("zz", true));

  TProprietes q;
  q.Affecter("x.y.z", V::DepuisInteger(3));
  // Ownership of the detached tree passes to the caller. The parent "x" stays although it is now
  // empty, and an absent path gives a null pointer rather than an exception.
  std::unique_ptr<TProprietes> y = q.DetacherSousPropriete("x.y");
  ASSERT_TRUE(y);
  EXPECT_EQ(y->Get("z", 0), 3);
  EXPECT_FALSE(q.ProprieteExiste("x.y"));
  EXPECT_TRUE(q.ProprieteExiste("x"));
  EXPECT_FALSE(q.DetacherSousPropriete("absent.y"));
}

TEST(Proprietes, StoredValuesAreCopiesAndLookupsLend) {
  TProprietes p;
  p.Affecter("t.v", V::DepuisInteger(1));
  const uint8_t octets[] = {1, 2, 3};
  p.AjouterBlob("blob", octets, 3);

  // Storing a lent value copies the nested tree and the buffer.
  p.Affecter("t2", p.GetAvecException("t"));
  p.Affecter("blob2", p.GetAvecException("blob"));
  EXPECT_NE(p.GetAvecException("t").VProprietes, p.GetAvecException("t2").VProprietes);
  EXPECT_NE(p.GetAvecException("blob").VBuffer, p.GetAvecException("blob2").VBuffer);
  p.Affecter("t2.v", V::DepuisInteger(9));
  EXPECT_EQ(p.Get("t.v", 0), 1);

  // Replacing a value by a lent copy of itself keeps it valid.
  p.Affecter("blob", p.GetAvecException("blob"));
  EXPECT_EQ(p.GetBlob("blob"), (std::vector<uint8_t>{1, 2, 3}));

  // A deep copy shares nothing.
  auto copie = p.CreerCopie();
  EXPECT_NE(copie->GetAvecException("blob").VBuffer, p.GetAvecException("blob").VBuffer);
  EXPECT_NE(copie->Get("t", static_cast<TProprietes*>(nullptr)), p.Get("t", static_cast<TProprietes*>(nullptr)));
  EXPECT_EQ(Chemins(*copie), Chemins(p));

  // A value that is refused is released (no leak under the sanitizers) and leaves the tree unchanged.
  EXPECT_THROW(p.Ajouter("t", V::DepuisProprietes(std::make_unique<TProprietes>())), EListError);
  EXPECT_EQ(p.Get("t.v", 0), 1);
}

TEST(Proprietes, Equality) {
  TProprietes p;
  p.Ajouter("t", V::DepuisProprietes(nullptr));
  // A lent value pointing at the tree inside p, so p must outlive it and the array below. Nested
  // trees are compared by identity: t equals itself, while two separately built empty trees
  // differ.
  const V t = p.GetAvecException("t");
  // Extended values are compared with a tolerance: 0 and 5E-20 are distinct numbers yet count as
  // equal, while a gap of 1E-15 around 1 does not. The kind counts too: Integer 1 differs from
  // Cardinal 1.
  const struct {
    V a, b;
    bool egales;
  } cas[] = {
      {V::DepuisInteger(1), V::DepuisInteger(1), true},
      {V::DepuisInteger(1), V::DepuisCardinal(1), false},
      {V::DepuisExtended(1.0L), V::DepuisExtended(1.0L + 1E-20L), true},
      {V::DepuisExtended(1.0L), V::DepuisExtended(1.0L + 1E-15L), false},
      {V::DepuisExtended(0), V::DepuisExtended(5E-20L), true},
      {V::DepuisString("Abc"), V::DepuisString("Abc"), true},
      {V::DepuisString("Abc"), V::DepuisString("abc"), false},
      {V::DepuisBoolean(true), V::DepuisBoolean(false), false},
      {V::DepuisTDateTime(1.5), V::DepuisTDateTime(1.5), true},
      {V::DepuisProprietes(nullptr), V::DepuisProprietes(nullptr), false},  // equal but distinct trees
      {t, t, true},
  };
  for (size_t i = 0; i < std::size(cas); ++i) EXPECT_EQ(V::SontEgales(cas[i].a, cas[i].b), cas[i].egales) << i;

  TProprietes q;
  // Unlike trees, blobs are compared by content: "a" and "b" have separate buffers with the same
  // bytes. The set "s2" holds just the first byte of "s", so a comparison limited to the shorter
  // length would wrongly find them equal.
  const uint8_t un[] = {1, 2}, deux[] = {1, 3};
  q.AjouterBlob("a", un, 2);
  q.AjouterBlob("b", un, 2);
  q.AjouterBlob("c", deux, 2);
  q.AjouterSet("s", un, 2);
  q.AjouterSet("s2", un, 1);
  EXPECT_TRUE(V::SontEgales(q.GetAvecException("a"), q.GetAvecException("b")));
  EXPECT_FALSE(V::SontEgales(q.GetAvecException("a"), q.GetAvecException("c")));
  EXPECT_FALSE(V::SontEgales(q.GetAvecException("s"), q.GetAvecException("s2")));
}

TEST(Proprietes, SetsAndBlobs) {
  TProprietes p;
  uint8_t octets[32];
  for (int i = 0; i < 32; ++i) octets[i] = 0xFF;
  // Four bytes of eight elements cover 0 to 31. The read asks for 32 bytes, so elements 32 to 255
  // must come out absent even though the source array is full of ones.
  p.AjouterSet("s", octets, 4);
  TypeSetOfByte set{};
  ASSERT_TRUE(p.GetSet("s", set.data(), 32));
  for (int e = 0; e < 256; ++e) EXPECT_EQ(SetContient(set, e), e < 32) << e;
  // A marker value: when the path is absent, GetSet answers false and must leave the destination
  // alone.
  uint8_t intact = 0x55;
  EXPECT_FALSE(p.GetSet("absent", &intact, 1));
  EXPECT_EQ(intact, 0x55);

  p.AjouterBlob("vide", nullptr, 0);
  EXPECT_TRUE(p.GetBlob("absent").empty());
  EXPECT_TRUE(p.GetBlob("vide").empty());
  EXPECT_TRUE(p.GetBlob("s").empty()) << "another kind reads as no blob";

  TStringStream source("abcdef");
  // The blob is taken from the current position to the end, so position 2 in "abcdef" stores
  // "cdef". BlobToStream then leaves its target at position 0, ready to be read.
  source.SetPosition(2);
  p.AffecterBlob("b", source);
  EXPECT_EQ(p.GetBlob("b"), (std::vector<uint8_t>{'c', 'd', 'e', 'f'}));
  TStringStream cible;
  p.BlobToStream("b", cible);
  EXPECT_EQ(cible.Position(), 0);
  EXPECT_EQ(cible.DataString(), "cdef");
  TStringStream intacte("xy");
  // A position other than 0, so that a rewind of the target for an absent blob would be noticed.
  intacte.SetPosition(1);
  p.BlobToStream("absent", intacte);
  EXPECT_EQ(intacte.Position(), 1);
}

TEST(Proprietes, ArraysReadInElementOrder) {
  TProprietes p;
  std::vector<int32_t> entiers;
  // Twelve elements, to reach two-digit names. In plain alphabetical order "_10" and "_11" come
  // before "_2", and the list would read 100, 101, 110, 111, 102 and so on.
  for (int i = 0; i < 12; ++i) entiers.push_back(100 + i);
  p.AjouterIntegers("n", entiers);
  EXPECT_EQ(p.GetIntegers("n", {}), entiers) << "\"_10\" comes after \"_9\"";
  EXPECT_EQ(p.Get("n._0", 0), 100);
  p.AffecterStrings("s", {"x", "y"});
  EXPECT_EQ(p.GetStrings("s", {}), (std::vector<std::string>{"x", "y"}));
  EXPECT_EQ(p.GetStrings("absent", {"d"}), (std::vector<std::string>{"d"}));
  // "s._0" exists but holds a string, not a tree of elements; the default serves for absent paths,
  // not for a wrong kind.
  EXPECT_THROW(p.GetIntegers("s._0", {}), EExceptionProprieteTypeMismatch);
}

// One byte wide, whereas LierEnum stores an Integer: the value has to be converted in both
// directions, not copied as raw memory.
enum class TypeCouleur : uint8_t { Rouge, Vert, Bleu };

TEST(Proprietes, BindingVariables) {
  TProprietes p;
  int32_t i = 5;
  std::string s = "texte";
  long double e = 2.5L;
  TDateTime d = 3.25;
  std::vector<std::string> liste{"a", "b"};
  TypeCouleur couleur = TypeCouleur::Bleu;
  // The same call serves both directions: sEcrire stores the variable in the tree, sLire loads it
  // back. A dotted name such as "g.s" creates its group when written.
  p.Lier("i", i, TProprietes::sEcrire);
  p.Lier("g.s", s, TProprietes::sEcrire);
  p.Lier("e", e, TProprietes::sEcrire);
  p.Lier("d", d, TProprietes::sEcrire);
  p.Lier("l", liste, TProprietes::sEcrire);
  p.LierEnum("c", couleur, TProprietes::sEcrire);
  EXPECT_THROW(p.Lier("i", i, TProprietes::sEcrire), EListError) << "writing adds";
  EXPECT_EQ(p.GetAvecException("c").TypeProp, TProprietes::tvInteger);
  EXPECT_EQ(p.GetAvecException("d").TypeProp, TProprietes::tvTDateTime);

  // Reset to values that differ from the stored ones, so the checks below can pass only if the
  // reads really assign the variables.
  i = 0, s.clear(), e = 0, d = 0, liste.clear(), couleur = TypeCouleur::Rouge;
  int32_t absent = 77;
  // Reading an absent path leaves the variable as it was, so its value before the call acts as the
  // default.
  p.Lier("absent", absent, TProprietes::sLire);
  EXPECT_EQ(absent, 77);
  p.Lier("i", i, TProprietes::sLire);
  p.Lier("g.s", s, TProprietes::sLire);
  p.Lier("e", e, TProprietes::sLire);
  p.Lier("d", d, TProprietes::sLire);
  p.Lier("l", liste, TProprietes::sLire);
  p.LierEnum("c", couleur, TProprietes::sLire);
  EXPECT_EQ(i, 5);
  EXPECT_EQ(s, "texte");
  EXPECT_EQ(e, 2.5L);
  EXPECT_EQ(d, 3.25);
  EXPECT_EQ(liste, (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(couleur, TypeCouleur::Bleu);
  bool b = false;
  EXPECT_THROW(p.Lier("i", b, TProprietes::sLire), EExceptionProprieteTypeMismatch);

  // A tree is copied both ways.
  TProprietes arbre;
  arbre.Ajouter("k", V::DepuisInteger(1));
  p.Lier("arbre", arbre, TProprietes::sEcrire);
  // Changed after being stored: p must still hold 1, and the read that follows must bring arbre
  // back from 2 to 1.
  arbre.Affecter("k", V::DepuisInteger(2));
  EXPECT_EQ(p.Get("arbre.k", 0), 1);
  p.Lier("arbre", arbre, TProprietes::sLire);
  EXPECT_EQ(arbre.Get("k", 0), 1);

  // Blobs replace when written.
  TStringStream flux("123");
  p.LierBlob("blob", flux, TProprietes::sEcrire);
  // Rewound so that the second write does not depend on where the first left the stream. Unlike
  // Lier, which adds and throws on an existing name, this second write succeeds.
  flux.SetPosition(0);
  p.LierBlob("blob", flux, TProprietes::sEcrire);
  TStringStream lu;
  p.LierBlob("blob", lu, TProprietes::sLire);
  EXPECT_EQ(lu.DataString(), "123");
}

// A saver that "reads" a given tree.
class TSauvegardeurMemoire : public TSauvegardeur {
 public:
  // Keeps a reference, not a copy: the stored tree must outlive the saver.
  explicit TSauvegardeurMemoire(const TProprietes& AStocke) : FStocke(AStocke) {}
  int Lire(TProprietes& AProps) override {
    // Emptied first, so that the result holds the stored content alone; "restes", placed in the
    // receiving tree by the test below, must not survive.
    AProps.Vider();
    for (auto e = FStocke.GetEnumerator(); e->MoveNext();) {
      const auto couple = e->Current();
      // Affecter rather than Ajouter of a whole branch: it creates the nested trees of a dotted
      // path and copies the lent value, so AProps shares nothing with FStocke.
      AProps.Affecter(couple.PathProp, couple.ValeurProp);
    }
    // An arbitrary result that the test expects MettreAJour to pass on to its caller.
    return 3;
  }
  void Ecrire(const TProprietes*) override {}
  void Rewind() override {}

 private:
  const TProprietes& FStocke;
};

TEST(Proprietes, UpdateFromStorageKeepsOnlyKnownPaths) {
  TProprietes stocke;
  stocke.Ajouter("p", V::DepuisInteger(7));
  stocke.Ajouter("r", V::DepuisInteger(9));
  stocke.Affecter("t.u", V::DepuisString("nouveau"));
  TSauvegardeurMemoire sauvegardeur(stocke);

  TProprietes reference;
  reference.Ajouter("p", V::DepuisInteger(1));
  reference.Ajouter("q", V::DepuisInteger(2));
  reference.Affecter("t.u", V::DepuisString("ancien"));
  TProprietes inconnues;
  inconnues.Ajouter("restes", V::DepuisInteger(0));
  // "p" goes from 1 to 7 and "t.u" to "nouveau"; "q" is not stored and keeps 2; "r" is unknown to
  // the reference, so it is left in inconnues instead of being added.
  EXPECT_EQ(sauvegardeur.MettreAJour(reference, &inconnues), 3);
  EXPECT_EQ(Chemins(reference), (std::vector<std::string>{"p", "q", "t.u"}));
  EXPECT_EQ(reference.Get("p", 0), 7);
  EXPECT_EQ(reference.Get("q", 0), 2);
  EXPECT_EQ(reference.Get("t.u", ""), "nouveau");
  EXPECT_EQ(Chemins(inconnues), (std::vector<std::string>{"r"}));
  EXPECT_FALSE(inconnues.ProprieteExiste("t")) << "emptied trees are removed";

  TProprietes reference2;
  reference2.Ajouter("p", V::DepuisInteger(1));
  // With no tree to receive them, the unknown paths "r" and "t.u" are dropped and the reference
  // still has its single entry.
  sauvegardeur.MettreAJour(reference2, nullptr);
  EXPECT_EQ(reference2.Get("p", 0), 7);
  EXPECT_EQ(reference2.NbProprietes(), 1);
}

}  // namespace NV_FICHIER
}  // namespace nv
