// What the SCONET import's treatments share (import_sconet.cpp, import_sconet_eleves.cpp): the current
// base, the trimmed text, the school-base number a BEE reference stands for, the article as its class and
// the number stored into a BEE article saved.
#pragma once

#include <cstdint>
#include <string>

#include "core/chaines.h"
#include "exchange/national/articles_bee.h"
#include "model/timetable/base_xi_zyv.h"
#include "net/services/appels_services.h"

namespace nv::sconet_commun {

inline TBaseXiZYV& Base() { return BaseXiZYVCourante(); }

inline std::string Rogne(const std::string& ATexte) { return std::string(Rogner(ATexte)); }

// Field 0 of a referenced BEE article; 0 without one.
inline uint32_t Numero(TArticle* AArticle) {
  // varies: a reference of a BEE base is one of its articles.
  auto* a = ConversionDynamique<TArticleDbXML>(AArticle);
  return a ? a->GetNumeroArticleTableXi() : 0;
}

template <class C>
C* Comme(TArticleDbXMLSconet& AArticle) {
  // varies: the treatment is chosen by the article's table, of that class.
  return ConversionDynamique<C>(&AArticle);
}

// The school-base number stored in field 0 and the BEE article saved; false when the save failed.
inline bool Enregistrer(TArticleDbXMLSconet& AArticle, uint32_t ANumero) {
  AArticle.SetNumeroArticleTableXi(ANumero);
  return !AArticle.Modifier(nullptr);
}

}  // namespace nv::sconet_commun
