// The bases of the product's imports and exports: an import that counts what it created and modified
// per kind of record and turns the counts into the report the operator reads (`TImportAvecRapport`),
// the product's import over the open base with its report texts (`TImportZYV`), the product's export
// (`TExportZYV`), the product's own exceptions and the e-mail permission rule.
//
// Report. Each kind of record ("entity", a key such as "Matiere") has one entry, made the first time
// it is counted and kept in that order; keys are compared without regard to case. An entity is main
// (what the import is about) or secondary (made on the way), as given when its entry was made. The
// report (`RecupererRapportFinal`, lines joined by CR LF): each main entity's creation and
// modification lines ("- " and the message), then, after a heading when main lines stand before them,
// the secondary ones; "Aucune nouvelle donnée n'a été importée" when nothing was counted; then the
// ignored lines and the lines that could not be processed, each after a blank line. A count of one
// gives the entity's single message, more its format with the count; an entity without text gives an
// empty line's text.
//
// The rules a product import follows for an accepted line: nothing written in a simulation; a field
// used only when it has a column and a value (`ChampUtilise`); every write through a guarded service
// wrapper, and a write the base refused counts the line among those not processed correctly (once per
// line, `NoterEcritureRefusee`), the run going on with the next step: the report never claims a
// change that was not made.
//
// `ZYVException` and `ZYVExceptionAnnulation` are outside the engine's family: raised in
// `DebuterImport`, the cancellation ends the whole run before its first line.
//
// Ownership: the import owns its report entries; the bases are the open ones, borrowed. Threads: the
// main thread.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "exchange/importexport/import_export.h"

namespace nv {

class TBaseXiZYV;
class TNetBaseZYV;

// The product's own exceptions; the cancellation stops an import when a prerequisite is refused.
NV_EXCEPTION(ZYVException, Exception)
NV_EXCEPTION(ZYVExceptionAnnulation, ZYVException)

// The texts of one entity: its key, one creation, the format of several (one "%d"), one modification,
// the format of several modifications (one "%d"). A missing text is empty.
struct TypeMessageRapportImport {
  std::string Entite;
  std::string Cree;
  std::string Crees;
  std::string Modif;
  std::string Modifs;
};

struct TEntitePourRapport {
  bool FEstEntitePrincipale = false;
  int32_t FNbCreation = 0;
  int32_t FNbModification = 0;
};

class TImportAvecRapport : public TImport {
  NV_CLASSE(TImportAvecRapport, TImport)
 public:
  void InitialiserTexteRapport(const std::vector<TypeMessageRapportImport>& AMessages);
  // The entity's entry (made at the end, with that flag, when absent) gains AIncrement.
  void AjouterCreationEntite(std::string_view AEntite, bool AEstPrincipale, int32_t AIncrement);
  void AjouterModificationEntite(std::string_view AEntite, bool AEstPrincipale, int32_t AIncrement);
  std::string RecupererRapportFinal() const;
  // Empties the report and the line counters.
  void DebuterImport(TCorrespondanceImport* ACorresp) override;

  // A write of line ANumeroLigne that the base refused: the line counts once among those not
  // processed correctly.
  void NoterEcritureRefusee(int32_t ANumeroLigne);
  // AFait, a refusal noted for the line when false.
  bool Ecrit(bool AFait, int32_t ANumeroLigne) {
    if (!AFait) NoterEcritureRefusee(ANumeroLigne);
    return AFait;
  }
  // The entries in the order they were made.
  const std::vector<std::pair<std::string, TEntitePourRapport>>& RapportFinal() const { return FRapportFinal; }

  std::vector<TypeMessageRapportImport> FListeMessageRapportImport;
  TypeCodeValidationImportExport FCodeErreur = -1;
  int32_t FNbLignesErreurs = 0;

 private:
  TEntitePourRapport& Entite(std::string_view AEntite, bool AEstPrincipale);
  const TypeMessageRapportImport* Messages(std::string_view AEntite) const;

  std::vector<std::pair<std::string, TEntitePourRapport>> FRapportFinal;
  int32_t FDerniereLigneEnErreur = 0;
};

class TImportZYV : public TImportAvecRapport {
  NV_CLASSE(TImportZYV, TImportAvecRapport)
 public:
  // Binds the table to the base open at the current rank (null when it holds no product base).
  void DeclarerChamps() override;
  // The common start, then the product's report texts.
  void DebuterImport(TCorrespondanceImport* ACorresp) override;
  // A field is used when it has a column and holds a value.
  static bool ChampUtilise(const TCorrespondanceImport* ACorresp, TChampImportExport* AChamp);

  TNetBaseZYV* FNetBase = nullptr;
  TBaseXiZYV* FXiBase = nullptr;
};

class TExportZYV : public TExport {
  NV_CLASSE(TExportZYV, TExport)
 public:
  // Binds the table to the open base; not an automatic export.
  void DeclarerChamps() override;
  // The reference names of the fields shown under that column heading.
  virtual std::vector<std::string> GetNomRefChampsParNomColonneAffichage(const std::string& ANomAffichage) = 0;

  TNetBaseZYV* FNetBase = nullptr;
  TBaseXiZYV* FXiBase = nullptr;
  bool FSurExportAutomatique = false;
};

// The product's report texts, one row per entity.
const std::vector<TypeMessageRapportImport>& MessagesRapportImportZYV();

// The e-mail permission rule: when the stored or the imported e-mail is empty, permitted exactly when
// the imported one is not; when both are given, kept.
void AjusterEMailAutorise(const std::string& AEMailActuel, const std::string& AEMailImporte, bool& AEMailAutorise);

}  // namespace nv
