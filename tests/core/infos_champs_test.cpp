// Record field information: paths and offsets of nested records and enumeration-indexed arrays,
// lookups, comparison orders built from names, dumps and the stream of length-prefixed texts.
#include "core/infos_champs.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/chaine_courte.h"

namespace nv::test_infos_champs {
NV_ENUM(TypeE, uint8_t, E1, E2)
struct TypePoint {
  int32_t x;
  int32_t y;
};
// {a: record {x, y}; t: array[E1..E2] of Integer}
struct TypeSimple {
  // TypePoint takes 8 bytes, so t starts at offset 8 and t[E2] at 12, the values the first test
  // expects.
  TypePoint a;
  TTableauEnum<TypeE, int32_t, 2> t;
};
// The order and sizes of these members fix the offsets 24, 32, 48, 49 and 56 written out in the
// expected dump, so moving or resizing a member changes those texts.
struct TypeArticle {
  TypeChaineCourte10 nom;
  double date;
  TTableauEnum<TypeE, TypePoint, 2> p;
  bool actif;
  TEnsemble<TypeE, 2> genres;
  std::string note;
};
}  // namespace nv::test_infos_champs

NV_RECORD(nv::test_infos_champs::TypePoint, x, y)
NV_RECORD(nv::test_infos_champs::TypeSimple, a, t)
NV_RECORD(nv::test_infos_champs::TypeArticle, nom, date, p, actif, genres, note)

namespace nv::test_infos_champs {
namespace {

using Infos = UniqueObjet<TInfosChamps>;

// A null entry becomes "(nil)", so a field that was not found can be compared like the others and
// keeps its place in the list.
std::vector<std::string> Chemins(const std::vector<TInfoChamp*>& AChamps) {
  std::vector<std::string> r;
  for (const TInfoChamp* c : AChamps) r.push_back(c ? c->NomChamp() : "(nil)");
  return r;
}

// The braces set the members not given here to zero, false or empty, so two articles differ only
// by what a test changes.
TypeArticle Article(const char* ANom, double ADate) {
  TypeArticle a{};
  a.nom = ANom;
  a.date = ADate;
  return a;
}

// Fields come depth first, a parent ahead of its children, with offsets counted from the start of
// the outermost record: t is at 8, so t[E2] is at 8 + 4 = 12.
TEST(InfosChamps, PathsOffsetsAndParentsOfANestedRecord) {
  Infos infos(CreerInfosChamps<TypeSimple>());
  const auto& champs = infos->GetListeChamps();
  struct Attendu {
    const char* chemin;
    int32_t offset, taille;
    TTypeKind kind;
    const char* parent;
  };
  const Attendu attendus[] = {
      {"a", 0, 8, TTypeKind::tkRecord, nullptr},  {"a.x", 0, 4, TTypeKind::tkInteger, "a"},
      {"a.y", 4, 4, TTypeKind::tkInteger, "a"},   {"t", 8, 8, TTypeKind::tkArray, nullptr},
      {"t[E1]", 8, 4, TTypeKind::tkInteger, "t"}, {"t[E2]", 12, 4, TTypeKind::tkInteger, "t"},
  };
  // This stops the test on a wrong count, since the loop below indexes both sequences with the
  // same i.
  ASSERT_EQ(champs.size(), std::size(attendus));
  for (size_t i = 0; i < champs.size(); ++i) {
    const Attendu& a = attendus[i];
    EXPECT_EQ(champs[i]->NomChamp(), a.chemin);
    EXPECT_EQ(champs[i]->Offset(), a.offset) << a.chemin;
    EXPECT_EQ(champs[i]->Size(), a.taille) << a.chemin;
    EXPECT_EQ(champs[i]->TypeKind(), a.kind) << a.chemin;
    // The dash stands for a field without parent on both sides, because a null pointer must not be
    // turned into a std::string.
    EXPECT_EQ(champs[i]->Parent() ? champs[i]->Parent()->NomChamp() : std::string("-"), a.parent ? a.parent : "-");
  }
  EXPECT_EQ(champs[3]->ValeursEnum(), (std::vector<std::string>{"E1", "E2"}));
  EXPECT_EQ(champs[1]->Comparateur(), &TBaseComparer::ComparerInteger);
  // A record has no comparison routine, which is why the field p[E1] is refused as a sort key
  // further down.
  EXPECT_EQ(champs[0]->Comparateur(), nullptr);
  EXPECT_EQ(champs[1]->ToString(), "a.x @0 : tkInteger");
  EXPECT_EQ(infos->ToString(),
            "a @0 : tkRecord; a.x @0 : tkInteger; a.y @4 : tkInteger; t @8 : tkArray; t[E1] @8 : tkInteger; "
            "t[E2] @12 : tkInteger; ");
}

TEST(InfosChamps, LookupsIgnoreCaseAndExpandEnumerationArrays) {
  Infos infos(CreerInfosChamps<TypeArticle>());
  EXPECT_EQ(infos->GetInfoChamp("P[E2].Y"), infos->GetInfoChamp("p[E2].y"));
  ASSERT_NE(infos->GetInfoChamp("p[e2].y"), nullptr);
  // Here 32 + 8 + 4 = 44: the start of p, one whole TypePoint for E1, then y within the second.
  EXPECT_EQ(infos->GetInfoChamp("p[E2].y")->Offset(),
            static_cast<int32_t>(offsetof(TypeArticle, p) + sizeof(TypePoint) + offsetof(TypePoint, y)));
  EXPECT_EQ(infos->GetInfoChamp("inconnu"), nullptr);
  EXPECT_EQ(TInfosChamps::GetInfoChamp(nullptr, "nom"), nullptr);

  struct Cas {
    const char* nom;
    std::vector<std::string> attendu;
  };
  // "[*]" expands to one path per enumeration value, with what follows appended to each. An
  // unknown suffix therefore gives one null per value, while "[*]" on anything but such an array
  // gives an empty list. A plain unknown name gives a single null, not an empty list.
  const Cas cas[] = {
      {"p[*]", {"p[E1]", "p[E2]"}},
      {"P[*].y", {"p[E1].y", "p[E2].y"}},
      {"p[*].z", {"(nil)", "(nil)"}},
      {"nom[*]", {}},  // not an array indexed by an enumeration
      {"inconnu[*]", {}},
      {"date", {"date"}},
      {"inconnu", {"(nil)"}},
  };
  for (const Cas& c : cas) EXPECT_EQ(Chemins(infos->GetChamps(c.nom)), c.attendu) << c.nom;

  Infos simple(CreerInfosChamps<TypeSimple>());
  EXPECT_EQ(Chemins(simple->GetChamps("t[*]")), (std::vector<std::string>{"t[E1]", "t[E2]"}));
  EXPECT_EQ(simple->GetInfoChamp("T[E2]"), simple->GetListeChamps()[5]);
  // A type that is not a record still yields an information object, with no fields in it.
  Infos rien(CreerInfosChamps(InfoType<int32_t>()));
  EXPECT_TRUE(rien->GetListeChamps().empty());
}

TEST(InfosChamps, ComparisonOrderFromNames) {
  Infos infos(CreerInfosChamps<TypeArticle>());
  TypeComparateurChamps ordre;
  // A leading "!" reverses the order of that field and is not part of its name.
  ordre.CreateParNoms({"nom", "!date"}, infos.get());
  EXPECT_EQ(ordre.FNbChamps, 2);
  EXPECT_FALSE(ordre.FComparateurs[0].FInverse);
  EXPECT_TRUE(ordre.FComparateurs[1].FInverse);
  EXPECT_EQ(ordre.FComparateurs[1].FOffset, static_cast<int32_t>(offsetof(TypeArticle, date)));
  EXPECT_EQ(ordre.ToString(), "[nom, !date]");
  EXPECT_EQ(Chemins(ordre.GetChamps()), (std::vector<std::string>{"nom", "date"}));

  TypeArticle a = Article("dupont", 1), b = Article("DUPONT", 2), c = Article("martin", 0);
  EXPECT_EQ(ordre.Comparer(&a, &b), 1);  // same name ignoring case, later date first
  // The third argument limits the comparison to the first key; the names are equal without regard
  // to case, so the later date is not reached.
  EXPECT_EQ(ordre.Comparer(&a, &b, 1), 0);
  EXPECT_EQ(ordre.Comparer(&a, &c), -1);

  // Building an order replaces the previous one. A null field is accepted and shown as "(nil)",
  // and the date, no longer reversed, now puts a before b.
  ordre.CreateParChamps({infos->GetInfoChamp("date"), nullptr});
  EXPECT_EQ(ordre.ToString(), "[date, (nil)]");
  EXPECT_EQ(ordre.Comparer(&a, &b), -1);
}

TEST(InfosChamps, ComparisonOrderErrorsLeaveItEmpty) {
  Infos infos(CreerInfosChamps<TypeArticle>());
  struct Cas {
    std::vector<std::string> noms;
    const TInfosChamps* infos;
    std::string message;
  };
  const std::string inexistant =
      "Erreur lors de la création de l'index : Champ \"inconnu\" inexistant ou infos "
      "RTTI non renseignées ! : ";
  const Cas cas[] = {
      {{"nom", "inconnu"}, infos.get(), inexistant},
      {{"nom", "!inconnu"}, infos.get(), inexistant},
      {{"inconnu"}, nullptr, inexistant},
      {{"!p[E1]"}, infos.get(), "Erreur lors de la création de l'index : par de comparateur pour le champ \"p[E1]\""},
  };
  for (const Cas& c : cas) {
    TypeComparateurChamps ordre;
    // The order is first filled with a valid key, so that the empty result checked below shows the
    // failure cleared it.
    ordre.CreateParNoms({"date"}, infos.get());
    try {
      // The message gives the field name without its "!", and null field information is reported
      // in the same way as an unknown field.
      ordre.CreateParNoms(c.noms, c.infos);
      ADD_FAILURE() << c.message;
    } catch (const EExceptionErreurCreationIndex& e) {
      EXPECT_EQ(e.Message(), c.message);
    }
    EXPECT_EQ(ordre.FNbChamps, 0);
    EXPECT_EQ(ordre.ToString(), "[]");
  }
}

// A difference is reported on the field itself and on the fields around it, in list order:
// changing p[E2].y also gives p and p[E2], but not p[E1].
TEST(InfosChamps, CompareContenusReportsEnclosingAndEnclosedFields) {
  Infos infos(CreerInfosChamps<TypeArticle>());
  TypeArticle a = Article("x", 1), b = a;
  b.note = std::string(a.note);  // same text in another buffer
  EXPECT_TRUE(infos->CompareContenus(&a, &b).empty());
  b.p[TypeE::E2].y = 7;
  b.note = "autre";
  EXPECT_EQ(Chemins(infos->CompareContenus(&a, &b)), (std::vector<std::string>{"p", "p[E2]", "p[E2].y", "note"}));
  b = a;
  // "x" and "y" have the same length, so the characters are reported and FLongueur is not.
  b.nom = "y";
  EXPECT_EQ(Chemins(infos->CompareContenus(&a, &b)), (std::vector<std::string>{"nom", "nom.FCaracteres"}));
}

TEST(InfosChamps, TextsOfTheFields) {
  Infos infos(CreerInfosChamps<TypeArticle>());
  TypeArticle a = Article("Noël", 2.5);
  a.p[TypeE::E1] = {3, -4};
  a.actif = true;
  a.genres = {TypeE::E2};
  a.note = "é";
  struct Cas {
    const char* chemin;
    const char* texte;
  };
  // FLongueur counts characters: "Noël" gives 4 although its UTF-8 form takes 5 bytes. A plain
  // record has no text of its own and shows as "(record)".
  const Cas cas[] = {{"nom", "Noël"},    {"date", "2.5"},       {"p[E1].x", "3"},
                     {"p[E1].y", "-4"},  {"p[E1]", "(record)"}, {"actif", "True"},
                     {"genres", "[E2]"}, {"note", "é"},         {"nom.FLongueur", "4"}};
  for (const Cas& c : cas) EXPECT_EQ(infos->GetInfoChamp(c.chemin)->StrContenuChamp(&a), c.texte) << c.chemin;

  std::vector<std::string> avecNoms = infos->StrContenu(&a, true);
  // There is one text per field, in the order of GetListeChamps, so an index means the same field
  // in both.
  ASSERT_EQ(avecNoms.size(), infos->GetListeChamps().size());
  EXPECT_EQ(avecNoms[0], "nom:Noël");
  EXPECT_EQ(infos->StrContenu(&a, false)[0], "Noël");

  a.nom.FLongueur = 11;  // damaged: the text form raises, the dump does not
  EXPECT_EQ(infos->GetInfoChamp("nom")->StrContenuChamp(&a), "<Invalide, exception dans TInfoChamp.StrContenuChamp>");
}

// The standard filter drops fields whose parent already has a text form, such as nom.FLongueur,
// and record elements like p[E1] whose members follow. The raw mode keeps the full list.
TEST(InfosChamps, DumpFilterSkipsWhatATextFormAlreadyShows) {
  Infos infos(CreerInfosChamps<TypeArticle>());
  EXPECT_TRUE(infos->GetInfoChamp("nom.FLongueur")->Parent_Has_Repr());
  EXPECT_FALSE(infos->GetInfoChamp("p[E1].x")->Parent_Has_Repr());

  TDebugStream brut, standard, vides;
  infos->AjouterNomsChamps(brut, TypeModeFiltreChamps::mfRaw);
  infos->AjouterNomsChamps(standard, TypeModeFiltreChamps::mfStd);
  // One "<>" is written per field the filter keeps, so these entries line up with the names
  // written under the same mode.
  infos->AjouterContenuInexistant(vides, TypeModeFiltreChamps::mfStd);
  auto noms = TDebugStream::Decoder(standard.Memory(), standard.Size());
  EXPECT_EQ(noms, (std::vector<std::string>{
                      "nom @0 : tkRecord", "date @24 : tkFloat", "p @32 : tkArray", "p[E1].x @32 : tkInteger",
                      "p[E1].y @36 : tkInteger", "p[E2].x @40 : tkInteger", "p[E2].y @44 : tkInteger",
                      "actif @48 : tkEnumeration", "genres @49 : tkSet", "note @56 : tkUString"}));
  EXPECT_EQ(TDebugStream::Decoder(brut.Memory(), brut.Size()).size(), infos->GetListeChamps().size());
  EXPECT_EQ(TDebugStream::Decoder(vides.Memory(), vides.Size()), std::vector<std::string>(noms.size(), "<>"));

  TypeArticle a = Article("abc", 1);
  TDebugStream contenu;
  infos->AjouterStrContenu(contenu, &a, TypeModeFiltreChamps::mfStd);
  EXPECT_EQ(TDebugStream::Decoder(contenu.Memory(), contenu.Size())[0], "abc");
}

TEST(InfosChamps, DebugStreamBytes) {
  TDebugStream flux;
  flux.AjouterChaine("é");
  flux.AjouterChaine("");
  flux.AjouterChaine("ab");
  // Each text follows a four-byte count of its UTF-8 bytes, low byte first: 4 + 2, 4 + 0 and 4 + 2
  // make 16. The size is passed because the bytes include zeros. "ab" is a separate literal
  // because a and b are hexadecimal digits and would otherwise be taken into the escape before
  // them.
  const std::string attendu(
      "\x02\x00\x00\x00\xC3\xA9\x00\x00\x00\x00\x02\x00\x00\x00"
      "ab",
      16);
  EXPECT_EQ(flux.Contenu(), attendu);
  EXPECT_EQ(TDebugStream::Decoder(attendu.data(), 16), (std::vector<std::string>{"é", "", "ab"}));

  struct Cas {
    const char* libelle;
    std::string octets;
    std::vector<std::string> attendu;
  };
  // Decoding stops at the first count it cannot honour and keeps the texts already read. In the
  // second case the count asks for 9 bytes and 2 remain; in the third, 2 of the 4 count bytes are
  // there.
  const Cas cas[] = {
      {"negative count stops", std::string("\x01\x00\x00\x00x\xFF\xFF\xFF\xFFyy", 11), {"x"}},
      {"count beyond the bytes stops", std::string("\x01\x00\x00\x00x\x09\x00\x00\x00yy", 11), {"x"}},
      {"a partial count stops", std::string("\x01\x00\x00\x00x\x00\x00", 7), {"x"}},
      {"empty", "", {}},
  };
  for (const Cas& c : cas)
    EXPECT_EQ(TDebugStream::Decoder(c.octets.data(), static_cast<int64_t>(c.octets.size())), c.attendu) << c.libelle;
}

}  // namespace
}  // namespace nv::test_infos_champs
