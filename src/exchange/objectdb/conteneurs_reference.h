// The article reference as a value of the template containers: its method table, typed parameter and
// typed array (the reference fields keep their values in such an array).
//
// Empty value: index AucunArticle, no table; null: index AucunArticle or no table. Without parameter two
// references compare by their tables' addresses, then by index (mode 1 reverses); with an integer
// parameter holding a field number, by that field's values in the two referenced articles through the
// field's own comparison (mode 1 reverses), references without a table comparing as without parameter.
// The trace is a paragraph "Donnee" of type "TypeReferenceArticle" with the index and the table; nothing
// is written to or read from a stream. Threads: as the containers.
#pragma once

#include "core/parametres.h"
#include "core/tableaux_modele.h"
#include "exchange/objectdb/types_noyau.h"

namespace nv {

class TMethodesReferenceArticle : public TCustomMethodes {
 public:
  using TypeValeur = TypeReferenceArticle;
  static void Vider(TypeReferenceArticle& AValeur, bool) { AValeur = ReferenceArticleNulle; }
  static bool EstValeurNulle(const TypeReferenceArticle& AValeur) { return EstReferenceNulle(AValeur); }
  static TypeResultatComparaison Comparer(const TypeReferenceArticle& a, const TypeReferenceArticle& b, int32_t AMode,
                                          TObject* AParam);
  static std::string Tracer(const TypeReferenceArticle& AValeur, bool AComplet, TCustomTraceur* ATraceur);
  static void Serialiser(const TypeReferenceArticle&, IFormatter*, TypeClasseFormatSerialisation) {}
  static TypeReferenceArticle Deserialiser(IFormatter*, TypeClasseFormatSerialisation) { return ReferenceArticleNulle; }
  static IPtr<IMetaInfo> DeclarerMetaInfo();
};

class TParametreReferenceArticle : public _PARAM_Classe<TypeReferenceArticle, TMethodesReferenceArticle> {
  NV_PARAMETRE(TParametreReferenceArticle)
};

using _ARRAY_ArrayOfReferenceArticle = _ARRAY_Classe<TMethodesReferenceArticle, TParametreReferenceArticle>;
extern template class _ARRAY_Classe<TMethodesReferenceArticle, TParametreReferenceArticle>;
class TArrayOfReferenceArticle : public _ARRAY_ArrayOfReferenceArticle {
  NV_ARRAY(TArrayOfReferenceArticle, _ARRAY_ArrayOfReferenceArticle)
 public:
  using _ARRAY_Classe::_ARRAY_Classe;
};

}  // namespace nv
