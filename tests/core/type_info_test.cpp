// The declaration mechanism of run-time type information.
#include "core/type_info.h"

#include <gtest/gtest.h>

namespace nv::test_type_info {
NV_ENUM(TypeCouleur, uint8_t, Rouge, Vert, Bleu)
// A list written over lines, with comments, numbers where a stored byte is meant, and a wider storage.
NV_ENUM(TypeStockee, int16_t,
        Premiere = 0,  // the first
        Deuxieme,
        /* the third */ Troisieme = 2)
// Unscoped, as a few enumerations of the tables are.
NV_ENUM_NON_SCOPEE(TypeSansPortee, uint32_t, spUn, spDeux)
struct TypeSous {
  int16_t x;
  double y;
};
struct TypeEnregistrement {
  uint32_t Ident;
  TypeSous a;
  TTableauEnum<TypeCouleur, int32_t, 3> t;
  TEnsemble<TypeCouleur, 3> s;
  std::vector<uint32_t> v;
  int NonDecrit[2];
};
struct TypeSansInfo {};
struct TypeAvecChampOpaque {
  TypeSansInfo o;
  bool b;
};
int ComparerToujoursEgal(const void*, const void*) { return 0; }
}  // namespace nv::test_type_info

NV_RECORD(nv::test_type_info::TypeSous, x, y)
NV_RECORD(nv::test_type_info::TypeEnregistrement, Ident, a, t, s, v)
NV_RECORD(nv::test_type_info::TypeAvecChampOpaque, o, b)
template <>
struct nv::AttributsType<nv::test_type_info::TypeSous> {
  static constexpr TComparateur_ Comparateur = &nv::test_type_info::ComparerToujoursEgal;
  static constexpr TSerialiseur_ Serialiseur = nullptr;
  static constexpr const TStringReprDecl* StringRepr = nullptr;
};

namespace nv::test_type_info {
namespace {

TEST(TypeInfo, SimpleTypesHaveTheirKindSizeAndBounds) {
  struct Cas {
    const TTypeInfo* info;
    TTypeKind kind;
    int32_t taille;
    const char* nom;
  };
  for (const Cas& c : {Cas{InfoType<int8_t>(), TTypeKind::tkInteger, 1, "ShortInt"},
                       Cas{InfoType<uint16_t>(), TTypeKind::tkInteger, 2, "Word"},
                       Cas{InfoType<uint32_t>(), TTypeKind::tkInteger, 4, "Cardinal"},
                       Cas{InfoType<int64_t>(), TTypeKind::tkInt64, 8, "Int64"},
                       Cas{InfoType<bool>(), TTypeKind::tkEnumeration, 1, "Boolean"},
                       Cas{InfoType<char16_t>(), TTypeKind::tkWChar, 2, "Char"},
                       Cas{InfoType<double>(), TTypeKind::tkFloat, 8, "Double"},
                       Cas{InfoType<std::string>(), TTypeKind::tkUString, sizeof(std::string), "string"}}) {
    EXPECT_EQ(c.info->Kind, c.kind) << c.nom;
    EXPECT_EQ(c.info->Taille, c.taille) << c.nom;
    EXPECT_EQ(c.info->Nom, c.nom);
  }
  EXPECT_EQ(InfoType<int8_t>()->Min, -128);
  EXPECT_EQ(InfoType<uint32_t>()->Max, 4294967295);
  EXPECT_EQ(InfoType<int32_t>(), InfoType<const int32_t>());
  EXPECT_STREQ(NomTypeKind(TTypeKind::tkRecord), "tkRecord");
}

TEST(TypeInfo, EnumerationsRecordsArraysAndSets) {
  const TTypeInfo* couleur = InfoType<TypeCouleur>();
  EXPECT_EQ(couleur->Kind, TTypeKind::tkEnumeration);
  EXPECT_EQ(couleur->NomsValeurs, (std::vector<std::string>{"Rouge", "Vert", "Bleu"}));
  EXPECT_EQ(couleur->Max, 2);

  const TTypeInfo* rec = InfoType<TypeEnregistrement>();
  ASSERT_EQ(rec->Champs.size(), 5u);
  EXPECT_STREQ(rec->Champs[1].Nom, "a");
  EXPECT_EQ(rec->Champs[1].Offset, offsetof(TypeEnregistrement, a));
  EXPECT_EQ(rec->Champs[1].Type, InfoType<TypeSous>());
  EXPECT_EQ(rec->Champs[2].Type->Kind, TTypeKind::tkArray);
  EXPECT_EQ(rec->Champs[2].Type->TypeIndice, couleur);
  EXPECT_EQ(rec->Champs[2].Type->NbElements, 3);
  EXPECT_EQ(rec->Champs[3].Type->Kind, TTypeKind::tkSet);
  EXPECT_EQ(rec->Champs[3].Taille, 1u);
  EXPECT_EQ(rec->Champs[4].Type->Kind, TTypeKind::tkDynArray);
  EXPECT_EQ(rec->Champs[4].Type->TypeElement, InfoType<uint32_t>());

  EXPECT_EQ(InfoType<TypeSous>()->Comparateur, &ComparerToujoursEgal);
  EXPECT_EQ(InfoType<TypeEnregistrement>()->Comparateur, nullptr);

  const TTypeInfo* opaque = InfoType<TypeAvecChampOpaque>();
  EXPECT_EQ(opaque->Champs[0].Type, nullptr);
  EXPECT_EQ(opaque->Champs[1].Type, InfoType<bool>());
}

TEST(TypeInfo, DynamicArrayAccess) {
  std::vector<uint32_t> v;
  const TTypeInfo* info = InfoType<std::vector<uint32_t>>();
  info->Redimensionner(&v, 3);
  *static_cast<uint32_t*>(info->Element(&v, 2)) = 7;
  EXPECT_EQ(info->Longueur(&v), 3u);
  EXPECT_EQ(v[2], 7u);
}

TEST(TypeInfo, SetsHaveThePackedLayout) {
  TEnsemble<TypeCouleur, 3> s{TypeCouleur::Bleu};
  EXPECT_EQ(s.Octets[0], 0x04);
  EXPECT_TRUE(s.Contient(TypeCouleur::Bleu));
  s.Exclure(TypeCouleur::Bleu);
  EXPECT_TRUE(s.EstVide());
  EXPECT_EQ(sizeof(TEnsemble<TypeCouleur, 10>), 2u);
}

TEST(TypeInfo, AnEnumerationsNamesAreItsValuesInOrder) {
  struct Cas {
    const TTypeInfo* info;
    const char* nom;
    std::vector<std::string> noms;
    std::vector<int64_t> valeurs;
    TOrdType ordType;
    int32_t taille;
  };
  for (const Cas& c :
       {Cas{InfoType<TypeCouleur>(),
            "nv::test_type_info::TypeCouleur",
            {"Rouge", "Vert", "Bleu"},
            {int64_t(TypeCouleur::Rouge), int64_t(TypeCouleur::Vert), int64_t(TypeCouleur::Bleu)},
            TOrdType::otUByte,
            1},
        Cas{InfoType<TypeStockee>(),
            "nv::test_type_info::TypeStockee",
            {"Premiere", "Deuxieme", "Troisieme"},
            {int64_t(TypeStockee::Premiere), int64_t(TypeStockee::Deuxieme), int64_t(TypeStockee::Troisieme)},
            TOrdType::otUWord,
            2},
        Cas{InfoType<TypeSansPortee>(),
            "nv::test_type_info::TypeSansPortee",
            {"spUn", "spDeux"},
            {int64_t(spUn), int64_t(spDeux)},
            TOrdType::otULong,
            4}}) {
    EXPECT_EQ(c.info->Nom, c.nom);
    EXPECT_EQ(c.info->Kind, TTypeKind::tkEnumeration) << c.nom;
    EXPECT_EQ(c.info->NomsValeurs, c.noms) << c.nom;
    for (size_t v = 0; v < c.valeurs.size(); ++v) EXPECT_EQ(c.valeurs[v], int64_t(v)) << c.noms[v];
    EXPECT_EQ(c.info->Min, 0) << c.nom;
    EXPECT_EQ(c.info->Max, int64_t(c.noms.size()) - 1) << c.nom;
    EXPECT_EQ(c.info->OrdType, c.ordType) << c.nom;
    EXPECT_EQ(c.info->Taille, c.taille) << c.nom;
  }
  static_assert(Enumeration<TypeSansPortee> && !AvecTypeInfo<TTypeKind>);  // declared by NV_ENUM only
}

TEST(TypeInfo, AWrittenListIsAdmittedWhenEachNumberIsItsPosition) {
  struct Cas {
    const char* liste;
    bool admise;
  };
  for (const Cas& c :
       {Cas{"A", true}, Cas{"A, B = 1, C", true}, Cas{"A = 0, B = 1, C = 2", true}, Cas{"A = 1, B", false},
        Cas{"A, B = 2", false}, Cas{"A, B = 01", false}, Cas{"A, B = 0x1", false}, Cas{"A, B = 0 + 1", false},
        Cas{"A, B,", false}, Cas{"A,, B", false}, Cas{"", false}, Cas{"A, 2B", false}, Cas{"A, B =", false}}) {
    EXPECT_EQ(detail::ListeValeursEnPosition(c.liste), c.admise) << c.liste;
  }
  EXPECT_EQ(detail::NomsValeursEcrites("A, B = 1,  C"), (std::vector<std::string>{"A", "B", "C"}));
}

}  // namespace
}  // namespace nv::test_type_info
