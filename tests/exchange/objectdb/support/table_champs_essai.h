// A table reduced to what its fields ask, for the tests of the fields and containers: it creates fields,
// keeps them aligned on its article positions and frees them.
#pragma once

#include <vector>

#include "exchange/objectdb/champs.h"

namespace nv::test {

class TTableEssai : public TTableDesChamps {
  NV_CLASSE(TTableEssai, TTableDesChamps)
 public:
  TTableEssai() : TTableDesChamps(false) {}
  ~TTableEssai() override {
    for (TCustomChamp* champ : FChamps) champ->Free();
  }
  int32_t NombreChamps() const override { return static_cast<int32_t>(FChamps.size()); }
  bool EstTransitoire() const override { return false; }
  TypeReferenceArticle ReferenceOriginal(TypeIndiceArticle AIndice) override { return {AIndice, this}; }
  TypeClasseArticle ClasseArticle() const override { return &ClasseArticleRacine(); }
  const TGestionnaireIndicesExternes& GestionnaireIndices() const override { return Gestionnaire; }
  TCustomChamp* Champ(int32_t ANumero) const override {
    return ANumero >= 0 && ANumero < NombreChamps() ? FChamps[static_cast<size_t>(ANumero)] : nullptr;
  }

  template <class C>
  C* Ajouter(const char* ANom) {
    C* champ = Creer<C>(ANom, this, &Gestionnaire, false);
    FChamps.push_back(champ);
    return champ;
  }
  TypeIndiceArticle NouvelArticle() {
    const int32_t indice = Gestionnaire.NouvelIndice();
    for (TCustomChamp* champ : FChamps) champ->InsererValeurNulle(indice);
    return indice;
  }

  TGestionnaireIndicesExternes Gestionnaire;

 private:
  std::vector<TCustomChamp*> FChamps;
};

}  // namespace nv::test
