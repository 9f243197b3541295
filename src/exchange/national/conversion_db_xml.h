// The value conversions of the exchange articles: element texts of the national files into field
// values, values back into texts, and the look-up of a referenced article by the text of its key.
//
// Reading is lenient: a text that does not convert gives a neutral value (0, -1 for a cardinal, false,
// no date), never an exception. Dates are read as "dd/mm/yyyy" (`ConvertirEnDate`) or "yyyy-mm-dd"
// (`ConvertirEnDateXML`), four-digit years; reals with "." only; booleans as "true"/"false" in any case
// or a number (no process-wide setting is touched). Written dates are "yyyy-mm-dd".
//
// `GetArticle`: a transient copy of the class, holding the found article on an exact match of the key,
// else (with creation) a new article of the table, else only the key and the status "L'article de type
// %s et de clé primaire %s n'existe pas !" ({TS_ERREUR, TS_TRACEUSER} for a part of the primary key,
// {TS_WARNING, TS_TRACEUSER} otherwise). Nil for an empty text or a class without table. The caller
// gives the copy back (LibererTransitoire). Threads: main thread only.
#pragma once

#include <cstdint>
#include <string>

#include "app/erreur_statut.h"
#include "core/date_heure.h"
#include "exchange/national/lecteur_db_xml.h"

namespace nv {

inline constexpr const char* MsgArticleCleInexistant = "L'article de type %s et de clé primaire %s n'existe pas !";

class TConversionBaseDbXML : public TClasseNonInstanciable {
 public:
  static TDateTime ConvertirEnDate(const std::string& AChaine);
  static TDateTime ConvertirEnDateXML(const std::string& AChaine);
  static uint32_t ConvertirEnEntier(const std::string& AChaine);
  static double ConvertirEnReel(const std::string& AChaine);
  static bool ConvertirEnBooleen(const std::string& AChaine);

  static std::string ConvertirDeDate(TDateTime ADate);
  static std::string ConvertirDeDateXML(TDateTime ADate);
  // -1 for a bound: no bound; bounds compared as unsigned 32-bit numbers.
  static std::string ConvertirDeEntier(uint32_t AEntier, int32_t AMinValue, int32_t AMaxValue);
  // Empty for 0, else the general form with up to 15 significant digits.
  static std::string ConvertirDeReel(double AReel);
  static std::string ConvertirDeBooleen(bool ABoolean);
  // "%.2d%.2d": 90 gives 0130.
  static std::string DureeDeMinutesEnChaineSTS(uint32_t ADureeMinutes);

  // The same look-up without a copy of the article found: its number in its table (ATable), AucunArticle
  // for an empty text, a class without table or an unknown key (with GetArticle's status).
  static TypeNumeroArticle ChercherNumeroArticle(const std::string& AChaine, TypeClasseArticleDbXML ATypeArticle,
                                                 bool AEstPartieClePrimaire, TBaseDbXML* ABaseDbXML,
                                                 IPtr<IErreurStatut>* AErreur, TTableDbXML*& ATable);
  static TArticleDbXML* GetArticle(const std::string& AChaine, TypeClasseArticleDbXML ATypeArticle,
                                   bool AEstPartieClePrimaire, TBaseDbXML* ABaseDbXML, IPtr<IErreurStatut>* AErreur,
                                   bool AAvecCreation);
};

}  // namespace nv
