// The texts that the timetable tables report when a reference's kind field designates no table (the
// conversion `IdentDuGenre` of storage/shared/declaration_stockage.h gives 0 and adds the text, reading
// or writing alike).
#pragma once

namespace nv {

inline constexpr const char* MsgRessourceInexistante = "Ressource inexistante";
inline constexpr const char* MsgArticleDispoInexistant = "ArticleDispo référencé inexistant";
inline constexpr const char* MsgElementRencontreInexistant = "ElementDuGenreRencontre référencé inexistante";
inline constexpr const char* MsgElementFamilleInexistant = "Element famille référencé inexistant";

}  // namespace nv
