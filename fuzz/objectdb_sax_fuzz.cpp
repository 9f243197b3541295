// Fuzz target of the exchange readers' SAX layer: arbitrary bytes parsed with a handler that counts the
// open elements and hands the parse to a second handler after three events, then with the element counter,
// then given to the root finder as a file. Seeds: the XML dumps of the exchange object database.
//
// A malformed text ends its parse with an error; no exception may escape. A crash, an exception
// escaping, an end element without its start, or a document read whole that leaves an element open, is
// a finding.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <string>
#include <string_view>

#include "exchange/objectdb/sax.h"

namespace {

using namespace nv;

// Counts the open elements in a depth shared with its successor, to which it gives the parse at the
// third event: an end without its start, across the two handlers, is a finding.
class TVerifierProfondeur : public TTraitementSax {
 public:
  TLecteurSAX* Lecteur = nullptr;
  TVerifierProfondeur* Suivant = nullptr;
  int32_t* Ouverts = nullptr;
  int32_t Evenements = 0;
  void startElement(const std::string& ANomLocal, const TAttributsSax& AAttributs) override {
    TTraitementSax::startElement(ANomLocal, AAttributs);
    ++*Ouverts;
    Passer();
  }
  void endElement(const std::string& ANomLocal) override {
    TTraitementSax::endElement(ANomLocal);
    if (--*Ouverts < 0) __builtin_trap();
    Passer();
  }

 private:
  void Passer() {
    if (++Evenements == 3 && Suivant) Lecteur->SetContentHandler(Suivant);
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* AData, size_t ATaille) {
  const std::string_view texte(reinterpret_cast<const char*>(AData), ATaille);
  TLecteurSAX lecteur;
  TGestionnaireErreurSax erreurs;
  TVerifierProfondeur premier;
  TVerifierProfondeur second;
  int32_t ouverts = 0;
  premier.Lecteur = &lecteur;
  premier.Suivant = &second;
  premier.Ouverts = &ouverts;
  second.Ouverts = &ouverts;
  lecteur.SetErrorHandler(&erreurs);
  lecteur.SetContentHandler(&premier);
  // A document read to its end closes every element it opened.
  if (lecteur.ParserTexte(texte) && ouverts != 0) __builtin_trap();
  TCompteurNoeuds compteur;
  lecteur.SetContentHandler(&compteur);
  lecteur.ParserTexte(texte);
  if (compteur.NombreDeNoeuds() < 0) __builtin_trap();

  char modele[] = "/tmp/objectdb_sax_fuzzXXXXXX";
  const int f = mkstemp(modele);
  if (f < 0) return 0;
  close(f);
  std::ofstream(modele, std::ios::binary).write(texte.data(), static_cast<std::streamsize>(texte.size()));
  std::string message;
  const std::string racine = TUtilitairesSAX::NoeudRacine(modele, message);
  std::remove(modele);
  if (!message.empty()) __builtin_trap();
  (void)racine;
  return 0;
}
