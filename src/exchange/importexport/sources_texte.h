// The text side of the engine: the line reader over a stream (`TTextStreamReader`), the source of a
// delimited text (`TSourceImportTxt`), the source of the clipboard's text (`TSourceImportClipboard`) and
// the target that writes a delimited text (`TCibleExportTxt`).
//
// Reading: the whole stream is read on the first need after a rewind; a byte-order mark (UTF-8,
// UTF-16 LE or BE) chooses the encoding, else the fallback given (Windows-1252, the system's code page,
// when none). Lines end at CR LF, a lone CR or a lone LF; a break at the very end adds no empty line.
// A text that is not text is refused before anything else happens, with `ETexteImportIllisible`: a
// null character (binary bytes), or a line longer than `LongueurMaxLigneTexte` bytes.
//
// Text source: columns are named by position, "1", "2", ..., from the first line after the skipped
// heading lines. Each tuple is one line cut into fields (lignes_delimitees.h), field i given to column
// i of the correspondence (empty when the line is shorter; fields beyond it ignored). With a limit N
// (`FNombreTuple`, -1 none) the source delivers N + 1 tuples; asking past the end raises "Import
// demandé après fin des données". `InitialiserSource` loads the program's number formats
// (`SetLocaleMode`) and restarts from the top.
//
// Clipboard source: the text the installed reader gives (`DefinirLecteurPressePapiers`; headless,
// none: the empty text), taken once at creation and read as UTF-16 LE.
//
// Text target: one line per record, fields joined by the separator (quoted when needed), each line
// ended by CR LF, an optional line of headings first; the encoding's byte-order mark first; written
// through a 1024-byte buffer, flushed at `TerminerCible` and when the target goes.
//
// Ownership: the streams are the caller's (the clipboard source owns its memory stream); the format
// options are not owned. Threads: the main thread.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/chaines.h"
#include "core/flux.h"
#include "exchange/importexport/import_export.h"

namespace nv {

inline constexpr int64_t LongueurMaxLigneTexte = 1 << 20;

// A text source that is not text (binary bytes, a line too long).
NV_EXCEPTION(ETexteImportIllisible, EExceptionImportExport)

class TTextStreamReader {
 public:
  TTextStreamReader(TStream* AStream, TEncodage* AEncodingSiPasBOM);
  void Rembobiner();
  // The next line and on; past the last, the empty text without moving.
  std::string ReadLine();
  bool Eof() const { return FChargees && FCurseur >= FStrs.size(); }
  int32_t GetNbLignes();
  // The position of the next line, from 0.
  int32_t Position() const { return static_cast<int32_t>(FCurseur); }

 private:
  void Charger();
  TStream* FStream;
  TEncodage* FDefaultEncoding;
  bool FChargees = false;
  std::vector<std::string> FStrs;
  size_t FCurseur = 0;
};

class TSourceImportTxt : public TSourceImport {
  NV_CLASSE(TSourceImportTxt, TSourceImport)
 public:
  TSourceImportTxt(TStream* AStream, char ASeparateurChamps, int32_t ANbLignesIgnorees,
                   const TOptionsFormatImportExport* AOptionsFormat, TEncodage* AEncodingSiPasBOM = nullptr);

  void InitialiserSource() override;
  bool ProchainTupleImport() override;
  void ImporterTuple(TCorrespondanceImport* ACorresp) override;
  void InitialiserCorrespondance(TCorrespondanceImport*& ACorrespondance) override;
  int32_t GetNbLignes() { return FReader->GetNbLignes(); }

  char FSeparateurChamps;
  int32_t FNbLignesIgnorees;
  int32_t FNombreTuple = -1;
  int32_t FCompteur = 0;

 protected:
  std::unique_ptr<TTextStreamReader> FReader;

 private:
  void SauterEntetes();
  std::vector<std::string> FChamps;  // the fields of the line being read
  const std::string FVide;
};

// The reader of the clipboard's text (UTF-8), installed by the windowed programs and tests.
using TLecteurPressePapiers = std::function<std::string()>;
// Installs the reader (an empty one: no clipboard); answers the previous one.
TLecteurPressePapiers DefinirLecteurPressePapiers(TLecteurPressePapiers ALecteur);

class TSourceImportClipboard : public TSourceImportTxt {
  NV_CLASSE(TSourceImportClipboard, TSourceImportTxt)
 public:
  TSourceImportClipboard(char ASeparateurChamps, int32_t ANbLignesIgnorees,
                         const TOptionsFormatImportExport* AOptionsFormat);

 private:
  TSourceImportClipboard(UniqueObjet<TMemoryStream> AMemoire, char ASeparateurChamps, int32_t ANbLignesIgnorees,
                         const TOptionsFormatImportExport* AOptionsFormat);
  UniqueObjet<TMemoryStream> FMemory;
};

class TCibleExportTxt : public TCibleExport {
  NV_CLASSE(TCibleExportTxt, TCibleExport)
 public:
  // The encoding's byte-order mark, if it has one, is written at once; UTF-8 when none is given.
  TCibleExportTxt(TStream* AStream, TEncodage* AEncoding, char ASeparateurChamps,
                  const TOptionsFormatImportExport* AOptionsFormat);
  ~TCibleExportTxt() override;

  void InitialiserCible(TCorrespondanceExport* ACorresp) override;
  void ExporterTuple(TCorrespondanceExport* ACorresp) override;
  void TerminerCible() override;
  const TOptionsFormatImportExport* GetOptionsFormat() override { return FOptionsFormat; }

  char FSeparateurChamps;
  bool FAvecEntete = false;
  const TOptionsFormatImportExport* FOptionsFormat;

 private:
  void EcrireLigne(const std::vector<std::string>& AChamps);
  void Vider();
  TStream* FStream;
  TEncodage* FEncoding;
  std::string FTampon;
};

}  // namespace nv
