// Fuzz target of the SCONET/BEE loading: arbitrary bytes written to a file, recognised by the pre-read as
// one of the seven kinds (its root; the pupils' kind for any other), then loaded whole into a BEE exchange
// base with its trace on. Seeds: the BEE fixture files of the tests.
//
// A malformed or hostile file ends with a status; no exception may escape. A crash, an exception
// escaping, a pre-read that finds no parser, or a table that ends the loading with more articles than the
// file has elements, is a finding.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <string>

#include "exchange/national/base_sconet.h"

namespace {

using namespace nv;

// The base of one input: its one file, traced, its wait window headless.
class TBaseFuzz : public TBaseDbXMLSconet {
 public:
  std::string FRacine;
  std::string FCheminFichier;
  bool ChoisirLesFichiers(std::vector<UniqueObjet<TFichierXML>>& AListe, const std::string&) override {
    for (auto& fichier : AListe) {
      fichier->FAImporter = fichier->FNoeudRacine == FRacine;
      fichier->FChemin = FCheminFichier;
    }
    return true;
  }
  bool ChoisirDonneesUtilisateur() override { return true; }
  bool CreerLaNouvelleBase() override { return true; }
  std::string LireCheminMemorise() override { return std::string(); }
  void EcrireCheminMemorise(const std::string&) override {}
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* AData, size_t ATaille) {
  char modele[] = "/tmp/national_bee_fuzzXXXXXX";
  const int f = mkstemp(modele);
  if (f < 0) return 0;
  close(f);
  std::ofstream(modele, std::ios::binary)
      .write(reinterpret_cast<const char*>(AData), static_cast<std::streamsize>(ATaille));
  size_t elements = 0;
  for (size_t i = 0; i < ATaille; ++i)
    if (AData[i] == '<') ++elements;
  {
    UniqueObjet<TBaseFuzz> base(Creer<TBaseFuzz>());
    base->FAvecTrace = true;
    base->OuvrirFichiers();
    std::string message;
    TInfosFichierSconet infos;
    if (!TBaseDbXMLSconet::InformationsFichier(modele, base->FListeDesFichiers, nullptr, message, infos))
      __builtin_trap();
    base->FermerFichiers();
    base->FRacine = base->TrouverFichierDeNoeudRacine(infos.Racine) ? infos.Racine : std::string("BEE_ELEVES");
    base->FCheminFichier = modele;
    bool annulation = false;
    try {
      base->Importer(annulation);
    } catch (...) {
      __builtin_trap();
    }
    for (TypeClasseArticle classe : ClassesArticlesBEE())
      if (TTable* table = base->TrouverTableDeTypeArticle(classe))
        if (static_cast<size_t>(table->NombreArticles()) > elements) __builtin_trap();
  }
  std::remove(modele);
  return 0;
}
