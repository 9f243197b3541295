// A BEE base of the tests over the fixture files (tests/exchange/national/fixtures/bee): the seven files
// or those the test names, traced, with a headless wait window; and the reading of its tables' fields by
// number.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "exchange/national/base_sconet.h"

namespace nv::test {

// The folder of the BEE fixture files.
std::string DossierFixturesBEE();

class TBaseSconetEssai : public TBaseDbXMLSconet {
  NV_SERIALIZABLE(TBaseSconetEssai, TBaseDbXMLSconet)
 public:
  // The path of each file by root; a root absent from the map is not imported.
  std::map<std::string, std::string> FChemins;
  // Registered as temporary folders by the choice of files.
  std::vector<std::string> FTemporaires;
  bool FChoix = true;

  bool ChoisirLesFichiers(std::vector<UniqueObjet<TFichierXML>>& AListe, const std::string&) override;
  bool ChoisirDonneesUtilisateur() override { return true; }
  bool CreerLaNouvelleBase() override { return true; }
  std::string LireCheminMemorise() override { return std::string(); }
  void EcrireCheminMemorise(const std::string&) override {}
};

// The seven fixture files by root.
std::map<std::string, std::string> FichiersBEE();

// Field ANumeroChamp of article ANumero of the table of class AClasse; the article's number of a
// reference (AucunArticle for an empty one).
struct TLectureBEE {
  TBaseDbXML* Base;
  TTable* Table(TypeClasseArticle AClasse) const { return Base->TrouverTableDeTypeArticle(AClasse); }
  TArticle* Article(TypeClasseArticle AClasse, TypeNumeroArticle ANumero) const {
    TTable* t = Table(AClasse);
    return t ? t->AccederParNumero(ANumero, maTable) : nullptr;
  }
  std::string Texte(TypeClasseArticle AClasse, TypeNumeroArticle ANumero, int32_t AChamp) const {
    return Article(AClasse, ANumero)->GetChampString(AChamp);
  }
  TypeNumeroArticle Reference(TypeClasseArticle AClasse, TypeNumeroArticle ANumero, int32_t AChamp) const {
    TArticle* r = Article(AClasse, ANumero)->GetChampReference(AChamp);
    return r ? r->NumeroArticle() : AucunArticle;
  }
};

}  // namespace nv::test
