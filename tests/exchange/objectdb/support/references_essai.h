// Article classes of the tests of references: targets with an optional default article, links to a
// target, sub-links to a link (deleted with it), a class that references itself, and two classes that
// reference each other (the second through its ancestor, declared before the first).
#pragma once

#include "exchange/objectdb/base.h"
#include "exchange/objectdb/referentiel.h"
#include "exchange/objectdb/table.h"

namespace nv::test {

class TCibleEssai : public TArticle {
  NV_ARTICLE(TCibleEssai, TArticle, (0, Code, String))
 public:
  // The default article: article 1 of the table when the tests ask for one.
  static bool& AvecDefaut() {
    static bool avecDefaut = false;
    return avecDefaut;
  }
  static TArticle* GetArticleParDefaut(TTable& ATable) {
    return AvecDefaut() && ATable.EstNumeroValide(1) ? ATable.AccederParNumero(1, maTable) : nullptr;
  }
};

class TLienEssai : public TArticle {
  NV_ARTICLE(TLienEssai, TArticle, (0, Code, String), (1, Cible, Objet<TCibleEssai>))
};

class TSousLienEssai : public TArticle {
  NV_ARTICLE(TSousLienEssai, TArticle, (0, Code, String), (1, Lien, Objet<TLienEssai>))
};

class TNoeudEssai : public TArticle {
  NV_ARTICLE(TNoeudEssai, TArticle, (0, Code, String), (1, Parent, Objet<TNoeudEssai>))
};

class TAncetreBEssai : public TArticle {
  NV_ARTICLE(TAncetreBEssai, TArticle, (0, Code, String))
};
class TAEssai : public TArticle {
  NV_ARTICLE(TAEssai, TArticle, (0, Code, String), (1, B, Objet<TAncetreBEssai>))
};
class TBEssai : public TAncetreBEssai {
  NV_ARTICLE(TBEssai, TAncetreBEssai, (1, A, Objet<TAEssai>))
};

// Sets the reference settings of a class's field, which the tables created afterwards take.
inline void ReglerReference(TypeClasseArticle AClasse, int32_t ANumeroChamp, TypeRegleSuppressionReference ARegle,
                            bool AIndexee = true, bool ANulle = true) {
  TReferentiel::DeclarerClasseArticle(AClasse);
  TChampPublie* champ = TReferentiel::ConstruireListeChampsPublies(AClasse)[static_cast<size_t>(ANumeroChamp)];
  champ->SetRegleSuppressionReference(ARegle);
  champ->SetReferenceIndexee(AIndexee);
  champ->SetReferenceNulle(ANulle);
}

// A new article of ATable with that code, referencing ACible through field 1 (nil: null); its number,
// AucunArticle when the table refuses it.
inline TypeNumeroArticle AjouterArticle(TTable& ATable, const std::string& ACode, TArticle* ACible) {
  TArticle* article = TArticle::CreerTransitoire(ATable.ClasseArticle(), nullptr, AucunArticle);
  article->SetChampString(0, ACode);
  if (ATable.Champ(1)) article->SetChampReference(1, ACible);
  const TypeNumeroArticle numero = article->Creer(&ATable) ? AucunArticle : article->NumeroArticle();
  article->LibererTransitoire();
  return numero;
}

// Each article of the table as "<number>:<code>-><referenced code or ~>", in number order.
inline std::string ImageTable(TTable& ATable) {
  std::string texte;
  for (TypeRangArticle rang = 1; rang <= ATable.NombreArticles(); ++rang) {
    const TypeNumeroArticle n = ATable.NumeroDuRang(rang, 0);
    TArticle* article = ATable.AccederParNumero(n, maTable);
    texte += std::to_string(n) + ":" + article->GetChampString(0);
    if (ATable.Champ(1)) {
      TArticle* cible = article->GetChampReference(1);
      texte += "->" + (cible ? cible->GetChampString(0) : std::string("~"));
    }
    texte += " ";
  }
  return texte;
}

}  // namespace nv::test
