// Zip archives of base files: the abstract compressor through which a base adds its files to an
// archive, its implementation `TCompresseurAbZipper`, and the two small archive components it stands
// on: `TArchiveurZip`, which writes an archive, and `TExtracteurZip`, which reads one back.
//
// Entry names are UTF-8 paths with '/' between folders, always relative (a leading '/' is never
// stored). The zipper's storage options remove a drive part ("C:") and the "." and ".." parts; an
// entry whose name would still climb out of its folder ("..") is never written. The extractor refuses
// every entry whose target would lie outside its base folder: an absolute name, a drive, a ".." part,
// or a path through a symbolic link below the base folder; it never creates links.
//
// Damaged archives: opening a file that is not an archive, or whose directory is inconsistent, raises
// EArchiveZip with the reason in French; so does an entry whose data fail their check (CRC, bad
// compressed data), and its partly written target file is removed.
//
// Ownership: the archiver keeps the added contents in memory until `Sauver`; freeing it without
// saving drops the changes. The compressor does not own its archiver. Objects of this file are used
// by one thread at a time.
#pragma once

#include <cstdint>
#include <ctime>
#include <functional>
#include <string>
#include <utility>

#include "core/flux.h"
#include "core/objet.h"

struct zip;

namespace nv {

NV_EXCEPTION(EArchiveZip, Exception)

// Storage options of the archiver (or'ed).
inline constexpr uint8_t osSupprimerLecteur = 0x01;  // "C:" and any leading '/' removed
inline constexpr uint8_t osSupprimerPoints = 0x02;   // "." and ".." parts removed
// Extraction options of the extractor (or'ed).
inline constexpr uint8_t oeCreerRepertoires = 0x01;  // missing folders of a target are created
inline constexpr uint8_t oeRestaurerChemins = 0x02;  // a target keeps its folders, else its name alone

class TArchiveurZip : public TObject {
  NV_CLASSE(TArchiveurZip, TObject)
 public:
  TArchiveurZip() = default;
  ~TArchiveurZip() override;

  // Opens the archive of that name, or prepares a new one when the file does not exist; the unsaved
  // changes of the previous archive are dropped. EArchiveZip when the file is not a readable archive.
  void SetNomFichier(const std::string& ANomFichier);
  const std::string& NomFichier() const { return FNomFichier; }
  uint8_t OptionsStockage() const { return FOptions; }
  void SetOptionsStockage(uint8_t AOptions) { FOptions = AOptions; }

  // The stored form of a name under the options; empty when nothing usable is left or a ".." part
  // remains.
  std::string NomStocke(const std::string& ANom) const;
  // Adds the whole content of the stream (from its first byte; the stream keeps its position) under
  // the stored form of ANom, replacing an entry of that name. Answers the entry's index. EArchiveZip
  // when no archive is open or the name has no stored form.
  int64_t AjouterFlux(TStream& AStream, const std::string& ANom);
  // The entry's modification date and time (local time, kept with a two-second precision).
  void DefinirDateEntree(int64_t AIndex, std::time_t ADate);
  int64_t NbEntrees() const;
  std::string NomEntree(int64_t AIndex) const;
  // Writes the archive with its changes, then keeps it open for more. An archive without any entry
  // leaves no file. EArchiveZip when it cannot be written.
  void Sauver();
  // Called while Sauver writes (the entries are compressed then), with the share written so far, from
  // 0 in steps of at least one hundredth, and with 1 once the archive is written; empty: nobody told.
  using TSurProgression = std::function<void(double AFraction)>;
  void SetSurProgression(TSurProgression AProgression) { FSurProgression = std::move(AProgression); }

 private:
  void Fermer();

  std::string FNomFichier;
  TSurProgression FSurProgression;
  uint8_t FOptions = osSupprimerLecteur | osSupprimerPoints;
  ::zip* FArchive = nullptr;  // owned; nil when no archive is open
};

class TExtracteurZip : public TObject {
  NV_CLASSE(TExtracteurZip, TObject)
 public:
  TExtracteurZip() = default;
  ~TExtracteurZip() override;

  // Opens an archive for reading, after closing the previous one. EArchiveZip when the file is
  // missing, is not an archive or is inconsistent.
  void Ouvrir(const std::string& ANomFichier);
  void Fermer();
  bool EstOuverte() const { return FArchive != nullptr; }
  const std::string& NomFichier() const { return FNomFichier; }

  int64_t NbEntrees() const;
  // The entry's name as stored (a name that is not UTF-8 is read as the old DOS code page).
  std::string NomEntree(int64_t AIndex) const;

  // The folder under which entries are extracted (the current folder when empty).
  const std::string& RepertoireBase() const { return FRepertoireBase; }
  void SetRepertoireBase(const std::string& ARepertoire) { FRepertoireBase = ARepertoire; }
  uint8_t OptionsExtraction() const { return FOptions; }
  void SetOptionsExtraction(uint8_t AOptions) { FOptions = AOptions; }

  // Extracts the entry at AIndex to the file ANomCible (a name relative to the base folder, usually
  // the entry's own name), replacing an existing file, with the entry's date. A folder entry (name
  // ending with '/') only creates its folder. EArchiveZip when the target would lie outside the base
  // folder, when a folder is missing without oeCreerRepertoires, or when the data are damaged.
  void ExtraireEntree(int64_t AIndex, const std::string& ANomCible);

 private:
  std::string FNomFichier;
  std::string FRepertoireBase;
  uint8_t FOptions = oeCreerRepertoires | oeRestaurerChemins;
  ::zip* FArchive = nullptr;  // owned; nil when closed
};

// The abstract zip compressor: a base adds its files to an archive through it.
class TCompresseurZip : public TObject {
  NV_CLASSE(TCompresseurZip, TObject)
 public:
  // With a name, the archive is opened by OuvrirArchive once the object is constructed.
  explicit TCompresseurZip(std::string ANomFichierZip = {}) : FNomFichierZipInitial(std::move(ANomFichierZip)) {}
  void AfterConstruction() override;

  virtual void OuvrirArchive(const std::string& ANomFichierZip) = 0;
  virtual bool AjouterFichier(const std::string& ANomFichier, bool AAvecBaseDirectory) = 0;
  // Adds nothing here: false.
  virtual bool AjouterFichierDepuisStream(const std::string& ANomFichier, TStream* AStream, bool AAvecBaseDirectory);

 private:
  std::string FNomFichierZipInitial;
};

// The compressor over an archiver (not owned, which must outlive it).
class TCompresseurAbZipper : public TCompresseurZip {
  NV_CLASSE(TCompresseurAbZipper, TCompresseurZip)
 public:
  explicit TCompresseurAbZipper(TArchiveurZip& AZipper) : FZipper(&AZipper) {}
  TCompresseurAbZipper(const std::string& ANomFichierZip, TArchiveurZip& AZipper)
      : TCompresseurZip(ANomFichierZip), FZipper(&AZipper) {}

  // Gives the archiver its file name, with ".zip" added unless the extension is ".zip" in any case.
  void OuvrirArchive(const std::string& ANomFichierZip) override;
  // False when the file does not exist; else the file, opened for reading and sharing everything, is
  // added through AjouterFichierDepuisStream (an open refused by another holder raises).
  bool AjouterFichier(const std::string& ANomFichier, bool AAvecBaseDirectory) override;
  // False for no stream, for a file stream whose file ANomFichier does not exist, or for a name with no
  // stored form. The entry's name is ANomFichier, without the base folder in front when
  // AAvecBaseDirectory and the name begins with it. A file stream's entry takes the file's date.
  bool AjouterFichierDepuisStream(const std::string& ANomFichier, TStream* AStream, bool AAvecBaseDirectory) override;
  // Adds the files of the folder matching the mask, and walks into its matching sub-folders whose
  // name does not begin with "."; the folder is taken under the base folder unless it is absolute or
  // already holds the base folder's name. Answers the number of files added.
  int32_t AjouterFichiersAvecFiltre(const std::string& ARepertoire, const std::string& AMasque,
                                    bool AAvecBaseDirectory);

  const std::string& BaseDirectory() const { return FBaseDirectory; }
  void SetBaseDirectory(const std::string& ARepertoire) { FBaseDirectory = ARepertoire; }
  TArchiveurZip& Zipper() const { return *FZipper; }

 private:
  TArchiveurZip* FZipper;
  std::string FBaseDirectory;
};

}  // namespace nv
