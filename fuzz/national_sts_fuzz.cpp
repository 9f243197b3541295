// Fuzz target of the STS-Web file's reader: arbitrary bytes written to a file, read by the engine of a
// base construction with its trace on, first as the import reads it (the document's checks, then the walk
// when they pass), then walked straight from its root whatever the schema says, so that the walk meets
// what no schema would let through. Seed: the fixture of the file received.
//
// A malformed or hostile file ends with a status; no exception may escape. A crash, an exception
// escaping, or a table that ends with more records than the file has elements, is a finding.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <string>

#include "core/document_xml.h"
#include "exchange/national/import_export.h"
#include "exchange/national/lecteur_xml_sts.h"

namespace {

using namespace nv;

void VerifierTables(const sts::TImportExport& AMoteur, size_t AElements) {
  for (const auto& table : AMoteur.ListeDesTables())
    if (static_cast<size_t>(table->NombreArticles()) > AElements) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* AData, size_t ATaille) {
  char modele[] = "/tmp/national_sts_fuzzXXXXXX";
  const int f = mkstemp(modele);
  if (f < 0) return 0;
  close(f);
  std::ofstream(modele, std::ios::binary)
      .write(reinterpret_cast<const char*>(AData), static_cast<std::streamsize>(ATaille));
  size_t elements = 0;
  for (size_t i = 0; i < ATaille; ++i)
    if (AData[i] == '<') ++elements;
  try {
    {
      sts::TImportExport moteur(TypeTraitementGEP::TG_ConstruireBase);
      moteur.SetAvecTrace(true);
      moteur.ConstruireLesTables();
      TXMLReader lecteur(&moteur, nullptr, TypeArticle::AR_AUCUN, nullptr);
      lecteur.SetQueryMessageErreurMauvaisFichier([](const std::string& ARacine) {
        return GetMessageErreurMauvaisFichier(TypeTraitementGEP::TG_ConstruireBase, ARacine);
      });
      lecteur.Lire(modele);
      VerifierTables(moteur, elements);
    }
    TDocumentXML document;
    bool lu = true;
    try {
      document.ChargerFichier(modele);
    } catch (const EExceptionDocumentXML&) {
      lu = false;
    }
    if (lu && document.Racine()) {
      sts::TImportExport moteur(TypeTraitementGEP::TG_ConstruireBase);
      moteur.SetAvecTrace(true);
      moteur.ConstruireLesTables();
      TXMLReader lecteur(&moteur, nullptr, TypeArticle::AR_AUCUN, nullptr);
      lecteur.LireXML(document.Racine(), false, nullptr);
      VerifierTables(moteur, elements);
    }
  } catch (...) {
    __builtin_trap();
  }
  std::remove(modele);
  return 0;
}
