// The vocabulary of the STS-Web exchange shared by its reader, its writer and its article classes: the
// element tree of each of the two schemas (which element holds which records, under which father), the
// tags of a record's fields, the conversions between the file's texts and typed values, and the abstract
// reader and writer bases.
//
// The element tables: one list per record kind (`TypeArticle`, its ordinal the index), each element filed
// under the record kind in whose element it occurs (`AR_AUCUN` for the elements outside any record); the
// order of insertion is the order of children in a written file. The written file carries each
// teacher's timetable ("COURS_RATTACHES", "COURS") only when asked. Look-ups are linear, the first match
// wins, names compared exactly (the national format writes them in upper case).
//
// The conversions are those of the XML exchange bases (conversion_db_xml.h), dates written and read
// "yyyy-mm-dd"; durations (days) are exchanged as decimal hours by the articles, times 24.
//
// Ownership: a list owns its associations. Threads: main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/erreur_statut.h"
#include "core/date_heure.h"
#include "exchange/gep/articles_sts.h"
#include "exchange/national/lecteur_db_xml.h"

namespace nv {

// One element of a schema's tree.
class TAssociationCleBase {
 public:
  TAssociationCleBase(std::string ANom, TypeNoeud AType, TypeArticle AArticleType, std::string ANomBalisePere,
                      bool ADoitAvoirDesFils, std::string AValeurSiConstante);

  // "AR_AUCUN" to "AR_COURS"; empty outside 0 to 29.
  static std::string GetNomTypeArticle(int32_t ATypeArticle);

  const std::string& Nom() const { return FNom; }
  TypeNoeud Type() const { return FType; }
  TypeArticle ArticleType() const { return FArticleType; }
  const std::string& NomBalisePere() const { return FNomBalisePere; }
  // Kept only for a `TN_NoeudValeurConstante` element.
  const std::string& ValeurSiConstante() const { return FValeurSiConstante; }
  // Dropped from the written file when it ends up without children.
  bool DoitAvoirDesFils() const { return FDoitAvoirDesFils; }

 private:
  std::string FNom;
  TypeNoeud FType;
  TypeArticle FArticleType;
  std::string FNomBalisePere;
  std::string FValeurSiConstante;
  bool FDoitAvoirDesFils;
};

// The element tree of one schema, one list per record kind.
class TListeAssociationsCleBase {
 public:
  TListeAssociationsCleBase(TypeSchemaImportExport ASchema, bool AExporterLZYV);
  TListeAssociationsCleBase(const TListeAssociationsCleBase&) = delete;
  TListeAssociationsCleBase& operator=(const TListeAssociationsCleBase&) = delete;

  // Stores the schema and fills the lists again (the timetable flag is kept).
  void Reinitialiser(TypeSchemaImportExport ASchema);

  TypeSchemaImportExport SchemaImportExport() const { return FSchema; }
  bool ExporterLZYV() const { return FExporterLZYV; }

  // The first root element, lists taken in record-kind order; nullptr when none.
  const TAssociationCleBase* InfoBaliseRacine() const;
  int32_t NombreTotal() const;
  // Rank from 0 over all the lists read one after the other; nullptr past the end.
  const TAssociationCleBase* GetAssociationParRangGlobal(int32_t ARang) const;
  const TAssociationCleBase* ChercherAssociationParNom(const std::string& ANom) const;
  const TAssociationCleBase* GetAssociation(TypeArticle ATypeArticle, int32_t ARang) const;
  int32_t GetNombreAssociations(TypeArticle ATypeArticle) const;
  const TAssociationCleBase* ChercherAssociation(TypeArticle ATypeArticle, const std::string& ANom) const;

 private:
  void InitialiserAssociations();
  void AjouterAssociation(TypeArticle ATypeArticle, const char* ANom, TypeNoeud AType, TypeArticle AArticleType,
                          const char* ANomBalisePere, bool ADoitAvoirDesFils = false,
                          const char* AValeurSiConstante = "");

  std::vector<std::unique_ptr<TAssociationCleBase>> FList[NombreTypesArticle];
  TypeSchemaImportExport FSchema;
  bool FExporterLZYV;
};

// The tag of one field of a record.
struct TAssociationIDChampNomBalise {
  std::string Nom;
  // The field number in the article.
  int32_t Id = -1;
  // Written as an attribute of the record's element, otherwise as a child element.
  bool IsAttribute = false;
  // Always written, even when the field holds its default value.
  bool BaliseObligatoire = false;
};

// The tags of one record kind, in the order of writing, for a schema and a processing kind, which the
// article classes consult to choose their tags.
class TListeAssociationsIDChampNomBalise {
 public:
  TListeAssociationsIDChampNomBalise(TypeSchemaImportExport ASchema, TypeTraitementGEP ATypeTraitement);

  TAssociationIDChampNomBalise& Ajouter(const std::string& ANom, int32_t AId, bool AIsAttribute,
                                        bool ABaliseObligatoire);
  int32_t NombreDAssociations() const { return static_cast<int32_t>(FList.size()); }
  // From 0; nullptr outside.
  const TAssociationIDChampNomBalise* GetAssociation(int32_t ARang) const;
  void Vider() { FList.clear(); }

  // The field number of the first tag of that exact name; -1 when none, with both flags false.
  int32_t GetIdChamp(const std::string& ANom) const;
  int32_t GetIdChamp(const std::string& ANom, bool& AIsAttribute, bool& ABaliseObligatoire) const;

  TypeSchemaImportExport SchemaImportExport() const { return FSchema; }
  TypeTraitementGEP TypeTraitement() const { return FTypeTraitement; }

 private:
  std::vector<std::unique_ptr<TAssociationIDChampNomBalise>> FList;
  TypeSchemaImportExport FSchema;
  TypeTraitementGEP FTypeTraitement;
};

// Texts of the STS-Web files into values and back. Reading is lenient, as the XML exchange bases'.
class TConversionImportExport : public TClasseNonInstanciable {
 public:
  // "yyyy-mm-dd"; 0 for an empty or unreadable text.
  static TDateTime ConvertirEnDate(const std::string& AChaine);
  static std::string ConvertirDeDate(TDateTime ADate);
  // -1 (all bits set) for a text that is not a decimal integer or a negative value.
  static uint32_t ConvertirEnEntier(const std::string& AChaine);
  // -1 for a bound: no bound; compared and written unsigned.
  static std::string ConvertirDeEntier(uint32_t AEntier, int32_t AMinValue, int32_t AMaxValue);
  // "." only; 0 for an unreadable text.
  static double ConvertirEnReel(const std::string& AChaine);
  // Empty for 0, else the general form with up to 15 significant digits.
  static std::string ConvertirDeReel(double AReel);
  static bool ConvertirEnBooleen(const std::string& AChaine);
  static std::string ConvertirDeBooleen(bool ABoolean);
  // "%.2d%.2d" of hours and minutes: 90 gives 0130, 6000 gives 10000.
  static std::string DureeDeMinutesEnChaineSTS(uint32_t ADureeMinutes);
};

class TArticleImportExport;

// The abstract bases of the reader and of the writer of an STS-Web file.
class TCustomReader {
 public:
  explicit TCustomReader(TCustomReader* AReaderPere) : FReaderPere(AReaderPere) {}
  virtual ~TCustomReader();
  TCustomReader(const TCustomReader&) = delete;
  TCustomReader& operator=(const TCustomReader&) = delete;

  // Reads the file at AChemin; nil or the error.
  virtual IPtr<IErreurStatut> Lire(const std::string& AChemin) = 0;

 protected:
  // The reader of the enclosing element (not owned) and the article being read.
  TCustomReader* FReaderPere;
  TArticleImportExport* FArticleTrans = nullptr;
};

class TCustomWriter {
 public:
  TCustomWriter() = default;
  virtual ~TCustomWriter();
  TCustomWriter(const TCustomWriter&) = delete;
  TCustomWriter& operator=(const TCustomWriter&) = delete;

  // Writes the file at AChemin; nil or the error.
  virtual IPtr<IErreurStatut> Ecrire(const std::string& AChemin) = 0;

 protected:
  // The writers whose element contains this one, the child writers (not owned here), and the record whose
  // element is being written.
  std::vector<TCustomWriter*> FListeParent;
  std::vector<TCustomWriter*> FListeFils;
  TArticleImportExport* FArticleParent = nullptr;
};

}  // namespace nv
