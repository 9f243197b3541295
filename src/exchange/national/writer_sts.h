// The writer of the file sent to STS-Web ("EDT_STS"): one `TXMLWriter` per element name of the written
// schema's tree, built from the engine's element associations (`TStructureExportSTSWeb`), walked over
// the engine's tables into a libxml2 document, which is saved as XML "1.0" in ISO-8859-15, indented.
//
// Within an element come first the record's own tags in their declared order (attributes on the
// element, other tags as child elements), then the child elements in the tree's order. A tag that is
// not obligatory is left out when its field holds its default value. A field table's tags
// (`TN_NoeudTableChamp`) go straight into the enclosing element. An element that must have children is
// dropped when it has none. A name under two fathers ("SERVICES") has one writer shared by both.
//
// Records: every record of the table in number order, or under a parent record those the table gives
// as its children; a record the export filter refuses (`QueryAvantExport`) is skipped. A record whose
// reference has no record stops its own tags and children; the following records are still written and
// the first such error is the walk's.
//
// Saving: a temporary file beside the target, renamed over it once whole; a failed save leaves no
// partial file and an older file intact.
//
// Ownership: the root writer owns the tree (a shared child freed by the last of its parents) and the
// document until it is handed over (`ExtraireDocument`). The engine is not owned. Threads: main thread.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "app/erreur_statut.h"
#include "app/utilitaires_xml.h"
#include "exchange/national/associations_sts.h"
#include "exchange/national/import_export.h"

namespace nv {

inline constexpr const char* MsgSTSTableNonChargee = "Table non chargée";
inline constexpr const char* MsgSTSXMLDocNonAffecte =
    "Erreur à l'écriture du XML pour STS : FXMLDoc n'pas affecté.\r\nAppelez la fonction ImporterStructure pour "
    "créer et remplir FXMLDoc.";
inline constexpr const char* MsgSTSSauvegardeFichier = "Sauvegarde fichier XML dans %s";
inline constexpr const char* MsgSTSErreurEcritureFichier = "Erreur d'ecriture du fichier XML %s";
inline constexpr const char* MsgSTSAjoutNoeud = "L'ajout du noeud %s à échoué";
inline constexpr const char* MsgSTSCreationStructureXML = "Création de la structure XML";
inline constexpr const char* MsgSTSDebutConversionXML = "Début traitement conversion vers XML";
// The encoding and version of the written file.
inline constexpr const char* EncodageFichierSTS = "ISO-8859-15";
inline constexpr const char* VersionFichierSTS = "1.0";

enum class TypeModeCreation : uint8_t { MC_DYNAMIQUE, MC_STATIQUE };

class TXMLWriter : public TCustomWriter {
 public:
  // The association's name, kind, record kind, constant and children flag copied; AParent, when given,
  // the first parent; the record kind's written tags when it is not `AR_AUCUN`.
  TXMLWriter(sts::TImportExport* AImportExport, const TAssociationCleBase& AInfosBalise, TXMLWriter* AParent);
  ~TXMLWriter() override;

  // Appends the child and makes this writer one of its parents; nullptr ignored.
  void AjouterWriterFils(TXMLWriter* AXMLWriter);
  // A new document, its root element, the tree under this root writer, then every element written; the
  // first error (a table missing: "Table non chargée").
  IPtr<IErreurStatut> ImporterStructure();
  // Without document the error about FXMLDoc and no file; "Erreur d'ecriture du fichier XML %s" when
  // the file cannot be written.
  IPtr<IErreurStatut> SaveToFile(const std::string& AChemin);
  IPtr<IErreurStatut> Ecrire(const std::string& AChemin) override { return SaveToFile(AChemin); }
  // The records of this writer's table plus those of every child, recursively (a child reached through
  // two parents counted twice).
  uint32_t NombreTotalArticlesAEcrire() const;

  const std::string& NomBalise() const { return FNomBalise; }
  TypeNoeud TypeNoeud_() const { return FTypeNoeud; }
  int32_t NombreFils() const { return static_cast<int32_t>(FListeFils.size()); }
  int32_t NombreParents() const { return static_cast<int32_t>(FListeParent.size()); }
  // From 0; nullptr outside.
  TXMLWriter* Fils(int32_t ARang) const;
  TDocumentXml* Document() const { return FXMLDoc.get(); }
  std::unique_ptr<TDocumentXml> ExtraireDocument() { return std::move(FXMLDoc); }

 private:
  friend class TStructureExportSTSWeb;

  IPtr<IErreurStatut> EcrireNoeud(TNoeudXml* ANoeud);
  IPtr<IErreurStatut> EcrireFils(TNoeudXml* ANoeud, TArticleImportExport* AArticle);
  IPtr<IErreurStatut> EcrireArticles(TNoeudXml* ANoeud, TypeArticle ATypeArticle);
  IPtr<IErreurStatut> EcrireChamps(TNoeudXml* ANoeud, TArticleImportExport* AArticle);
  void AjouterWriterParent(TXMLWriter* AParent) { FListeParent.push_back(AParent); }

  sts::TImportExport* FImportExport;
  std::string FNomBalise;
  TypeNoeud FTypeNoeud;
  TypeArticle FTypeArticle;
  std::string FValeurSiConstante;
  bool FDoitAvoirDesFils;
  std::unique_ptr<TListeAssociationsIDChampNomBalise> FAssociationIDChampNomBalise;
  std::unique_ptr<TDocumentXml> FXMLDoc;
};

// Builds the tree of writers under a root writer from the engine's element associations.
class TStructureExportSTSWeb {
 public:
  explicit TStructureExportSTSWeb(sts::TImportExport* AImportExport) : FImportExport(AImportExport) {}
  // In MC_STATIQUE mode: every association in global rank order gets its writer (one per name), made the
  // child of its father's; nil.
  IPtr<IErreurStatut> CreerStructureWriter(TXMLWriter* AXMLWriterRoot, TypeModeCreation AModeCreation);

 private:
  sts::TImportExport* FImportExport;
};

// Saves the document indented, in the file's encoding, through a temporary file beside AChemin renamed
// over it; false (with the system's reason) when it cannot, nothing left behind.
bool EnregistrerDocumentSTS(const TDocumentXml& ADocument, const std::string& AChemin, std::string& ARaison);

}  // namespace nv
