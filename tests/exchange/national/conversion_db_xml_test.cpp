// The value conversions: each reading and writing of a table of texts, and the look-up of an article by a
// key that sorts between two existing ones, an error or a warning by key part.
#include "exchange/national/conversion_db_xml.h"

#include <gtest/gtest.h>

#include "exchange/national/support/base_essai_xml.h"

namespace nv::test {
namespace NV_FICHIER {

using C = TConversionBaseDbXML;

// Each reader accepts only its own layout and returns 0 for the other's, as for an impossible day,
// a two-digit year or an empty text. A result of 0 therefore does not tell why the reading failed.
TEST(ConversionDbXML, Dates) {
  const TDateTime fin2009 = EncoderDate(2009, 12, 31);
  struct TCas {
    const char* Texte;
    TDateTime Date, DateXML;
  };
  const TCas cas[] = {{"31/12/2009", fin2009, 0},
                      {"2009-12-31", 0, fin2009},
                      {"1/2/2010", EncoderDate(2010, 2, 1), 0},
                      {"31/02/2009", 0, 0},
                      {"31/12/09", 0, 0},
                      {"", 0, 0},
                      {"2010-09-01", 0, EncoderDate(2010, 9, 1)},
                      {"x", 0, 0}};
  for (const TCas& c : cas) {
    EXPECT_EQ(C::ConvertirEnDate(c.Texte), c.Date) << c.Texte;
    EXPECT_EQ(C::ConvertirEnDateXML(c.Texte), c.DateXML) << c.Texte;
  }
  // Both writers give the year-first form, which ConvertirEnDateXML reads back and ConvertirEnDate
  // does not.
  EXPECT_EQ(C::ConvertirDeDate(fin2009), "2009-12-31");
  EXPECT_EQ(C::ConvertirDeDateXML(EncoderDate(2010, 9, 1)), "2010-09-01");
}

TEST(ConversionDbXML, Nombres) {
  struct TCasEntier {
    const char* Texte;
    uint32_t Valeur;
  };
  // All bits set marks a refused text. A negative number is refused too, not wrapped: -5 gives
  // 0xFFFFFFFF and not 0xFFFFFFFB.
  for (const TCasEntier& c : {TCasEntier{"-5", 0xFFFFFFFFu},
                              {"abc", 0xFFFFFFFFu},
                              {"42", 42},
                              {"+7", 7},
                              {"", 0xFFFFFFFFu},
                              {"4 2", 0xFFFFFFFFu}})
    EXPECT_EQ(C::ConvertirEnEntier(c.Texte), c.Valeur) << c.Texte;
  struct TCasReel {
    const char* Texte;
    double Valeur;
  };
  // Only the point is a decimal separator, and a refused text gives 0. Exact comparison works here
  // because 12.5 and 1.5 have exact binary forms.
  for (const TCasReel& c : {TCasReel{"12,5", 0}, {"12.5", 12.5}, {"1.5", 1.5}, {"1,5", 0}, {"1 000", 0}, {"", 0}})
    EXPECT_EQ(C::ConvertirEnReel(c.Texte), c.Valeur) << c.Texte;
  struct TCasBooleen {
    const char* Texte;
    bool Valeur;
  };
  // A non-zero number counts as true; an unknown word such as "oui" is false, not an error.
  for (const TCasBooleen& c :
       {TCasBooleen{"TRUE", true}, {"0", false}, {"oui", false}, {"False", false}, {"3", true}, {"", false}})
    EXPECT_EQ(C::ConvertirEnBooleen(c.Texte), c.Valeur) << c.Texte;
}

TEST(ConversionDbXML, Ecritures) {
  // Zero is written as an empty text, which ConvertirEnReel reads back as 0.
  EXPECT_EQ(C::ConvertirDeReel(0), "");
  EXPECT_EQ(C::ConvertirDeReel(1.5), "1.5");
  // The second and third arguments are the lower and upper bounds, and -1 switches a bound off: 5
  // rises to 10, 50 falls to 20.
  EXPECT_EQ(C::ConvertirDeEntier(5, 10, -1), "10");
  EXPECT_EQ(C::ConvertirDeEntier(50, -1, 20), "20");
  EXPECT_EQ(C::ConvertirDeEntier(5, -1, -1), "5");
  EXPECT_EQ(C::ConvertirDeBooleen(true), "true");
  EXPECT_EQ(C::ConvertirDeBooleen(false), "false");
  // Hours then minutes, two digits each: 90 is 1 h 30. Hours grow past two digits when needed, so
  // 6000 minutes, or 100 h, take five characters.
  EXPECT_EQ(C::DureeDeMinutesEnChaineSTS(90), "0130");
  EXPECT_EQ(C::DureeDeMinutesEnChaineSTS(6000), "10000");
}

// One look-up and its expected outcome. PartieCle decides whether a missing article is an error or
// a warning; Erreur is read only when Statut is set.
struct TCasCle {
  const char* Nom;
  const char* Cle;
  bool PartieCle;
  bool Creation;
  bool Trouve;         // the copy holds a table article
  const char* Statut;  // nullptr: none
  bool Erreur;
  int32_t ArticlesApres;
};

class GetArticle : public ::testing::TestWithParam<TCasCle> {};

TEST_P(GetArticle, ParCle) {
  UniqueObjet<TBaseXMLEssai> base(Creer<TBaseXMLEssai>());
  base->OuvrirTables();
  TTable* table = base->TrouverTableDeTypeArticle(&TClasseXMLEssai::ClasseStatique());
  // A and C leave a gap at B, so a search for B stops beside an existing article and must not take
  // it for a match.
  for (const char* code : {"A", "C"}) {
    TPrototypeArticleDbXML copie(&TClasseXMLEssai::ClasseStatique());
    copie->SetChampString(1, code);
    copie->SetChampString(2, std::string("libellé ") + code);
    ASSERT_EQ(copie->Creer(table), nullptr);
  }
  IPtr<IErreurStatut> statut;
  TArticleDbXML* article = C::GetArticle(GetParam().Cle, &TClasseXMLEssai::ClasseStatique(), GetParam().PartieCle,
                                         base.get(), &statut, GetParam().Creation);
  ASSERT_NE(article, nullptr);
  EXPECT_EQ(article->NumeroArticle() != AucunArticle, GetParam().Trouve);
  // The key is filled in even when nothing was found, so the caller gets a usable article holding
  // B.
  EXPECT_EQ(article->GetChampString(1), GetParam().Cle);
  // Found: the article's own values; not found: only the key.
  EXPECT_EQ(article->GetChampString(2),
            GetParam().Trouve && !GetParam().Creation ? std::string("libellé ") + GetParam().Cle : "");
  if (GetParam().Statut) {
    ASSERT_NE(statut, nullptr);
    EXPECT_EQ(statut->GetMessage(), GetParam().Statut);
    EXPECT_EQ(statut->GetEstErreur(), GetParam().Erreur);
    EXPECT_EQ(statut->GetEstWarning(), !GetParam().Erreur);
    EXPECT_TRUE(statut->GetEstTraceUser());
  } else {
    EXPECT_EQ(statut, nullptr);
  }
  // The article's fields are checked before this call and not read afterwards; the count below
  // comes from the table.
  article->LibererTransitoire();
  // A plain look-up leaves the 2 articles as they were; only the row with Creation brings them to
  // 3.
  EXPECT_EQ(table->NombreArticles(), GetParam().ArticlesApres);
}

// The last argument names each case from Nom, which must be unique and made of letters, digits or
// underscores for gtest to accept it.
INSTANTIATE_TEST_SUITE_P(
    Cas, GetArticle,
    ::testing::Values(TCasCle{"Existante", "C", false, false, true, nullptr, false, 2},
                      TCasCle{"EntreDeuxWarning", "B", false, false, false,
                              "L'article de type TClasseXMLEssai et de clé primaire B n'existe pas !", false, 2},
                      TCasCle{"EntreDeuxErreur", "B", true, false, false,
                              "L'article de type TClasseXMLEssai et de clé primaire B n'existe pas !", true, 2},
                      TCasCle{"EntreDeuxCreee", "B", false, true, true, nullptr, false, 3}),
    [](const auto& AInfo) { return std::string(AInfo.param.Nom); });

// Unlike a key that is not found, an empty key or a type without a table returns a null pointer
// and no status, even with PartieCle true. Callers must test the pointer, not the status.
TEST(ConversionDbXML, CleVideOuTableAbsenteNeDonneRien) {
  UniqueObjet<TBaseXMLEssai> base(Creer<TBaseXMLEssai>());
  base->OuvrirTables();
  IPtr<IErreurStatut> statut;
  EXPECT_EQ(C::GetArticle("", &TClasseXMLEssai::ClasseStatique(), true, base.get(), &statut, false), nullptr);
  EXPECT_EQ(C::GetArticle("A", &TAbsentXMLEssai::ClasseStatique(), true, base.get(), &statut, false), nullptr);
  EXPECT_EQ(statut, nullptr);
}

}  // namespace NV_FICHIER
}  // namespace nv::test
