// A table of optional text fields, one per name given, that keeps each accepted tuple as the values of
// its fields in declaration order: what a source delivered, read through the real engine.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "exchange/importexport/champs_types_import.h"
#include "exchange/importexport/import_export.h"

namespace nv::test {

class TImportLignes : public TImport {
  NV_CLASSE(TImportLignes, TImport)
 public:
  explicit TImportLignes(std::vector<std::string> ANoms) : FNoms(std::move(ANoms)) {}
  void DeclarerChamps() override {
    for (const std::string& nom : FNoms) AjouterChamp(Creer<TChampImportString>(nom, false));
  }
  void DebuterImport(TCorrespondanceImport*) override { FLignes.clear(); }
  bool ValiderTuple(int32_t, TCorrespondanceImport*, const TypeHandlerImportExport&) override {
    std::vector<std::string> ligne;
    for (int32_t i = 0; i < GetNbChamps(); ++i) ligne.push_back(static_cast<TChampImportString*>(GetChamp(i))->FVal);
    FLignes.push_back(std::move(ligne));
    return true;
  }
  void ValiderEtTransfererImport(TCorrespondanceImport*, const TypeHandlerImportExport&) override {}

  // Each column of the source to the field of the same name.
  void AssocierParNom(TCorrespondanceImport& ACorresp) {
    for (const std::string& nom : FNoms) ACorresp.Associer(nom, GetChampParPath(nom));
  }

  std::vector<std::string> FNoms;
  std::vector<std::vector<std::string>> FLignes;
};

}  // namespace nv::test
