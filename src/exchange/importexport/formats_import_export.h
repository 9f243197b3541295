// The saved import and export formats: a user's set-up of an import (source settings, correspondence
// of columns and fields, last file) or of an export (target kind, separator, heading, chosen fields and
// their order) kept in an XML file that holds the settings of every table saved in it.
//
// `TImportExportSauvegardeFormat` keeps in its property tree everything read from a file, so that a
// save, which replaces only the "GENERAL" node and the current table's part, writes the other tables'
// settings back unchanged. The file: XML 1.0 in UTF-8, standalone, its document element "IMPORT" or
// "EXPORT", the tree below it in the XML form of property trees (app/proprietes_xml.h), keys in the
// tree's order (case ignored) at every level. Its layout: docs/formats/formats_import_export.md.
//
// Reading goes through core/document_xml.h (nothing fetched, no entity substituted) and refuses a
// document that declares a document type (a DOCTYPE, and with it every entity); a document that is not
// a format, or one of the other kind, leaves the tree as it was, as does any failure: the tree is
// replaced only by a whole reading. A file holding a password ("GENERAL.PWD") is written readable by
// its owner only.
//
// Errors are never raised to the caller: they go, as their text, to the error display given at
// creation (the window's error message box); without one they are dropped. Any view may be null: its
// part is then skipped.
//
// Ownership: the object owns its tree; the views and the correspondence are the caller's. Threads:
// the main thread.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "core/objet.h"
#include "exchange/importexport/champs_import_export.h"

namespace nv {

class TCorrespondanceImport;
class TProprietes;
class TViewExportBase;
class TViewExportCible;
class TViewImportBase;
class TViewImportSimulation;

// A format refused before its tree is read (a document type declared).
NV_EXCEPTION(EExceptionFormatImportExport, EExceptionImportExport)

inline constexpr const char* RacineFormatImport = "IMPORT";
inline constexpr const char* RacineFormatExport = "EXPORT";
inline constexpr const char* NoeudGeneralFormat = "GENERAL";

// Shows an error's text to the user.
using TAfficheurErreurFormat = std::function<void(const std::string& AMessage)>;

// The tree of the text of a format whose document element is ARacine; null for a document of another
// element. A malformed text, a document type or a tree that cannot be read raise an exception of the
// `Exception` family.
std::unique_ptr<TProprietes> LireFormatImportExport(std::string_view ATexte, const char* ARacine);

class TImportExportSauvegardeFormat : public TObject {
  NV_CLASSE(TImportExportSauvegardeFormat, TObject)
 public:
  explicit TImportExportSauvegardeFormat(TAfficheurErreurFormat AAfficherErreur = {});
  ~TImportExportSauvegardeFormat() override;

  // With AInitialisation (the window opening on its default file) a file that cannot be read is not
  // reported.
  void LireLesParametresDImport(const std::string& AFileName, TViewImportBase* AViewBase,
                                TViewImportSimulation* AViewSource, TCorrespondanceImport* ACorresp,
                                bool AInitialisation);
  // The tree already loaded applied to the current table.
  void LireLaCorrespondance(TViewImportBase* AViewBase, TViewImportSimulation* AViewSource,
                            TCorrespondanceImport* ACorresp);
  void LireLaCorrespondance(TViewImportBase* AViewBase, TCorrespondanceImport* ACorresp);
  void EcrireLesParametresDImport(const std::string& AFile, TViewImportBase* AViewBase,
                                  TViewImportSimulation* AViewSource, const TCorrespondanceImport* ACorresp);
  void LireLesParametresDExport(const std::string& AFileName, TViewExportBase* AViewBase, TViewExportCible* AViewCible,
                                bool AInitialisation);
  void EcrireLesParametresDExport(const std::string& AFile, TViewExportBase* AViewBase, TViewExportCible* AViewCible);

  std::unique_ptr<TProprietes> FProprietes;

 private:
  // Loads the file when it is a format of that element; reports a failure unless AInitialisation.
  void ChargerFichier(const std::string& AFileName, const char* ARacine, bool AInitialisation);
  // The whole tree written below ARacine into the file; a failure reported.
  void SauverFichier(const std::string& AFile, const char* ARacine);
  // The "GENERAL" node, created when missing.
  TProprietes* NoeudGeneral();
  void AfficherErreur(const std::string& AMessage) const;

  TAfficheurErreurFormat FAfficherErreur;
};

}  // namespace nv
