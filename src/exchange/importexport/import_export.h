// The import/export model: correspondences between names and fields, the abstract source of tuples and
// target of lines, and the tables of fields with their two runs, `TImport::LancerImport` and
// `TExport::LancerExport`.
//
// Import correspondence: one entry per source column (kept sorted by name; names compared without
// regard to case; a name twice is refused), each with a field or none. Associating a field that
// already has a column (and does not allow several) takes it from that column, which stays listed.
// Export correspondence: the chosen fields in the order they were added, walked depth first under a
// root that the correspondence owns; destroying it detaches the chosen fields from the root.
//
// Runs. `LancerImport`: `DebuterImport`, the source's `InitialiserSource`, then per tuple (numbered
// from 1): every field back to its default, the tuple read (an `EExceptionImportExport` gives code 21
// and skips it), the mandatory values checked (code 31), `ValiderTuple` (code 32 when it refuses, with
// the `EExceptionImportExport` it raised when it gave its reason);
// after the last, `ValiderEtTransfererImport`. `LancerExport`: `DebuterExport`, the target's
// `InitialiserCible`, then per record loaded, while fewer than `FNombreTuple` lines are written (-1: no
// limit), the line written (code 22 skips it). In both, once the start has returned, the end operations
// of the source or target then of the table run in every case (the source's or target's only when its
// initialisation returned); any exception outside the engine's family ends the run after them and
// reaches the caller. Without a handler nothing is reported and the bad tuples are skipped.
//
// Ownership: a table owns its top-level fields; correspondences only refer to fields; a source or
// target refers to its format options. Threads: the main thread.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/interface.h"
#include "exchange/importexport/champs_import_export.h"
#include "kernel/progression.h"

namespace nv {

class TProprietes;

class TCorrespondanceImportExport : public TObject {
  NV_CLASSE(TCorrespondanceImportExport, TObject)
 public:
  struct TypeEntree {
    std::string Nom;
    TChampImportExport* Champ = nullptr;
  };

  void Vider() { FListe.clear(); }
  int32_t NbChampsSources() const { return static_cast<int32_t>(FListe.size()); }
  int32_t NbChampsAssocies() const;
  // The name at that position, or empty out of range.
  std::string GetChampSource(int32_t AIndex) const;
  // The name associated with the field, or empty.
  std::string ChampSourceOf(const TChampImportExport* AChamp) const;
  // The field, or one of its descendants, is associated with a name.
  bool ConcerneChamp(const TChampImportExport* AChamp) const;
  // Whether a field must be associated, and whether it must be but is not.
  bool RequiertChamp(const TChampImportExport* AChamp) const;
  bool ChampEstManquant(const TChampImportExport* AChamp) const;
  // Each entry as a property named after it whose value is its field's name (empty without field).
  void Sauvegarder(TProprietes* AProprietes) const;
  const std::vector<TypeEntree>& Entrees() const { return FListe; }
  // The position of the entry that holds the field, or -1.
  int32_t IndexDuChamp(const TChampImportExport* AChamp) const;

 protected:
  std::vector<TypeEntree> FListe;
};

class TCorrespondanceImport : public TCorrespondanceImportExport {
  NV_CLASSE(TCorrespondanceImport, TCorrespondanceImportExport)
 public:
  explicit TCorrespondanceImport(bool AAutoCorrection) : FAutoCorrection(AAutoCorrection) {}

  // The association rule (a null field leaves the column without field).
  void Associer(std::string_view AChampSource, TChampImport* AChamp);
  // A new entry; EListError when the name is present.
  void Ajouter(std::string_view AChampSource, TChampImport* AChamp);
  TChampImport* GetAssocie(std::string_view AChampSource) const;
  TChampImport* GetAssocie(int32_t AIndex) const;
  // Renames a column and keeps its field; nothing for an unknown old name; EListError when the new
  // one exists.
  void ChangerChampSource(std::string_view AOldChampSource, std::string_view ANewChampSource);
  // Gives the value to the column's field (false when none); an exception outside the engine's family
  // comes back as `EWrappeurExceptionChampImportExport` with the column name.
  bool NotifierDonneeImport(std::string_view AChampSource, const TOptionsFormatImportExport* AFormat,
                            const std::string& AData);
  // The same for the column at that position of the list.
  bool NotifierDonneeImport(int32_t AIndex, const TOptionsFormatImportExport* AFormat, const std::string& AData);
  // The position of the name in the sorted list, or -(insertion point + 1).
  int32_t Chercher(std::string_view AChampSource) const;

  bool FAutoCorrection;
};

class TCorrespondanceExport : public TCorrespondanceImportExport {
  NV_CLASSE(TCorrespondanceExport, TCorrespondanceImportExport)
 public:
  explicit TCorrespondanceExport(std::string ANomRacine);
  ~TCorrespondanceExport() override;

  // Removed when present, then appended: a field added again moves to the end.
  void AjouterChampAExporter(TChampImportExport* AChamp);
  void SupprimerChampAExporter(TChampImportExport* AChamp);
  int32_t NbChampsExport() const;
  // The chosen fields under the root, then `Initialiser` on the root; once per run.
  void InitialiserArbre(const TOptionsFormatImportExport* AFormat);
  void InitialiserParcoursArbre();
  bool GetNextNomColonne(TChampExport*& AChamp, std::string& ANomColonne);
  bool GetNextDonneeExport(const TOptionsFormatImportExport* AFormat, TChampExport*& AChamp, std::string& AData);
  void FinaliserParcoursArbre();
  TChampExport* ChampRacine() const { return FChampRacine; }

 private:
  TChampExport* Avancer();
  TChampExport* FChampRacine;
  std::unique_ptr<TIterateurSousChamps> FIterArbre;
};

// The abstract source of tuples.
class TSourceImport : public TObject {
  NV_CLASSE(TSourceImport, TObject)
 public:
  virtual void InitialiserSource() = 0;
  virtual bool ProchainTupleImport() = 0;
  virtual void ImporterTuple(TCorrespondanceImport* ACorresp) = 0;
  virtual void TerminerSource();
  // Lists the columns and creates, or empties, the correspondence with one entry per column.
  virtual void InitialiserCorrespondance(TCorrespondanceImport*& ACorrespondance) = 0;
  virtual const TOptionsFormatImportExport* GetOptionsFormat();
  virtual std::string GetChampSource(int32_t AIndex);
  virtual int32_t GetNbChampsSources();

  IPtr<IProgression> FProgression;
  const TOptionsFormatImportExport* FOptionsFormat = nullptr;
  std::vector<std::string> FChampSource;
};

// A source whose fields are named by the source itself (an SQL query's columns, a directory class's
// attributes): every name it offers, and those of them chosen, which make the correspondence.
class TSourceImportChampsNommes : public TSourceImport {
  NV_CLASSE(TSourceImportChampsNommes, TSourceImport)
 public:
  const std::vector<std::string>& GetListeChamps() const { return FChampSource; }
  void SetListeChamps(const std::vector<std::string>& AListe) { FChampSource = AListe; }
  const std::vector<std::string>& TousLesChampsSource() const { return FTousChampSource; }
  // One entry per chosen name, in order, none associated.
  void InitialiserCorrespondance(TCorrespondanceImport*& ACorrespondance) override;

 protected:
  std::vector<std::string> FTousChampSource;
};

// The abstract target of an export.
class TCibleExport : public TObject {
  NV_CLASSE(TCibleExport, TObject)
 public:
  virtual void InitialiserCible(TCorrespondanceExport* ACorresp) = 0;
  virtual void ExporterTuple(TCorrespondanceExport* ACorresp) = 0;
  virtual void TerminerCible();
  virtual const TOptionsFormatImportExport* GetOptionsFormat() = 0;
};

// A table of fields; `Creer` declares them (`DeclarerChamps` after the construction).
class TImportExport : public TObject {
  NV_CLASSE(TImportExport, TObject)
 public:
  TImportExport() = default;
  ~TImportExport() override;
  TImportExport(const TImportExport&) = delete;
  TImportExport& operator=(const TImportExport&) = delete;
  void AfterConstruction() override { DeclarerChamps(); }

  virtual void DeclarerChamps() = 0;
  // The obligation check of every top-level field, a field having a value when it is associated;
  // with a handler every failure is reported (code 1), then code 11 once.
  virtual bool ValiderCorrespondance(TCorrespondanceImport* ACorresp, const TypeHandlerImportExport& AHandlerErreur);

  // Appends the field unless present; its position.
  int32_t AjouterChamp(TChampImportExport* AChamp);
  TChampImportExport* GetChamp(int32_t AIndex) const;
  int32_t GetNbChamps() const { return static_cast<int32_t>(FChamps.size()); }
  int32_t GetNbChampsEtSousChamps() const;
  void InitialiserChamps();
  // The first simple field of that name, depth first (composites' own names never compared).
  TChampImportExport* ChercherChampParNom(std::string_view ANom) const;
  std::string GetPathChampParNomRef(std::string_view ANom) const;
  TChampImportExport* ChercherChampParPath(std::string_view APath) const;
  // Empties the correspondence, then each string property names a column and, by its value, a field.
  void ChargerCorrespondance(TCorrespondanceImport* ACorresp, const TProprietes* AProprietes) const;

 protected:
  TListeChampsImportExport FChamps;
};

class TImport : public TImportExport {
  NV_CLASSE(TImport, TImportExport)
 public:
  virtual void DebuterImport(TCorrespondanceImport* ACorresp) = 0;
  virtual void TerminerImport();
  virtual bool ValiderTuple(int32_t ANumeroLigne, TCorrespondanceImport* ACorresp,
                            const TypeHandlerImportExport& AHandlerErreur);
  virtual void ValiderEtTransfererImport(TCorrespondanceImport* ACorresp,
                                         const TypeHandlerImportExport& AHandlerErreur) = 0;
  virtual void PreparerImport(const TOptionsFormatImportExport* AOptions);

  // The run of an import; the count of accepted tuples.
  int32_t LancerImport(TSourceImport* ASource, TCorrespondanceImport* ACorresp,
                       const TypeHandlerImportExport& AHandlerErreur);
  bool ValiderChampsObligatoires(const TypeHandlerImportExport& AHandlerErreur, int32_t ANumeroTuple);
  TChampImport* GetChampParPath(std::string_view APath) const;

  bool FEnSimulation = false;
  int32_t FNbLigneIgnoree = 0;
};

class TExport : public TImportExport {
  NV_CLASSE(TExport, TImportExport)
 public:
  virtual void DebuterExport(TCibleExport* ACible) = 0;
  virtual void TerminerExport();
  // Loads the next record into the export fields; false when there is none.
  virtual bool ChargerProchainTuple(TCibleExport* ACible, TCorrespondanceExport* ACorresp) = 0;
  // Paths of fields that a view does not choose by itself.
  virtual std::vector<std::string> ChampsANePasSelectionnerAutomatiquement();

  // The run of an export; the count of lines written.
  int32_t LancerExport(TCibleExport* ACible, TCorrespondanceExport* ACorresp,
                       const TypeHandlerImportExport& AHandlerErreur, IPtr<IProgression> AProgression);
  TChampExport* GetChampParPath(std::string_view APath) const;

  int32_t FCptData = 0;
  IPtr<IProgression> FProgression;
  int32_t FNombreTuple = 0;  // -1: no limit
};

}  // namespace nv
