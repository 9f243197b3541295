// Article classes of the tests of tables, bases and the referential, declared once in the published-
// property form: pupils with a unique code and an age index, a class without stored field, a class with
// an object field, and a small family (person, responsible, pupil's responsible; a second branch) to walk.
#pragma once

#include "exchange/objectdb/base.h"
#include "exchange/objectdb/transitoires.h"

namespace nv::test {

// A blank transient copy of class C, given back at the end of the scope.
template <class C>
class TCopieEssai {
 public:
  TCopieEssai() : FArticle(static_cast<C*>(TArticle::CreerTransitoire(&C::ClasseStatique(), nullptr, AucunArticle))) {}
  ~TCopieEssai() { FArticle->LibererTransitoire(); }
  TCopieEssai(const TCopieEssai&) = delete;
  TCopieEssai& operator=(const TCopieEssai&) = delete;
  C* operator->() const { return FArticle; }
  C* get() const { return FArticle; }

 private:
  C* FArticle;
};

// Code (unique), Nom, Age (index 2, not unique).
class TEleveEssai : public TArticle {
  NV_ARTICLE(TEleveEssai, TArticle, (0, Code, String), (1, Nom, String), (2, Age, Integer))
 public:
  static void DeclarerIndexParDefaut(TTable& ATable) {
    ATable.AjouterIndex("Code", {{0, dtTriCroissant, 0}}, ruiCleUnique);
    ATable.AjouterIndex("Age", {{2, dtTriCroissant, 0}}, ruiSansRegle);
  }
};

class TSansChampEssai : public TArticle {
  NV_ARTICLE(TSansChampEssai, TArticle)
};

class TAvecObjetEssai : public TArticle {
  NV_ARTICLE(TAvecObjetEssai, TArticle, (0, Libelle, String), (1, Lien, Objet<TObject>))
};

class TPersonneEssai : public TArticle {
  NV_ARTICLE(TPersonneEssai, TArticle, (0, Nom, String))
};
class TResponsableEssai : public TPersonneEssai {
  NV_ARTICLE(TResponsableEssai, TPersonneEssai, (1, Telephone, String))
};
class TTuteurEssai : public TResponsableEssai {
  NV_ARTICLE(TTuteurEssai, TResponsableEssai, (2, Lien, Integer))
};
class TPersonnelEssai : public TPersonneEssai {
  NV_ARTICLE(TPersonnelEssai, TPersonneEssai, (1, Fonction, String))
};

}  // namespace nv::test
