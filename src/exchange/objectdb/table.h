// The tables of the exchange object database: the articles of one article class in one base, stored
// column by column.
//
// `TCustomTable` is the storage: one field per declared field of the class (created through the field
// class that the meta-information registry links to the field's type name), the field "Articles" of the
// article objects, the article positions shared by the fields, and the code of the last failure.
// `TTable` adds the indexes (index 0, "Index0", orders the articles by number; the class declares the
// others), the duplicate test, the index maintenance on creation, modification and deletion, access by
// number and by rank and the walks.
//
// Error codes (`DerniereErreur`, never reset by a success) and their texts (`StrDerniereErreur`; a
// `TTable`'s is "Table de <class> : <text>"):
//   -1 "Article inexistant"            -2 "Création d'un doublon"        -3 "Erreur sur indexation"
//   -4 "Index non existant"            -5 "Echec dans le tri des articles selon index"
//   -6 "Suppression article impossible" -7 "Assignation impossible"      -8 "Table pleine"
//   -9 / -10 the tables of transient copies (transitoires.h).
//
// Writing an article: only the fields whose value changed are written and given to the duplicate test and
// the indexes; a duplicate found by a unique index changes nothing (-2). When an index refuses the article
// after its values were written (-3), everything is put back as it was: a modification's old values come
// back and every index holds the article as before, a creation gives its slot back. A class without a
// stored field gives a creation nothing to number: it is refused (-7, AucunArticle).
// In `EI_EnChargement` the duplicate test is skipped and the indexes defer their sorting; back to
// `EI_Valide` each index sorts, and a duplicated unique key refuses the change (-5).
//
// Fields of an article class are object fields, interface fields or reference fields (references.h);
// deleting an article applies the deletion rules of the fields that reference it: the deletion is refused
// (-6) while one of them forbids it or one of the articles it would delete cannot be deleted; otherwise
// the references held under RSR_ValeurParDefaut move to the default article (none: null) and the articles
// that reference it under RSR_Suppression are deleted first, each once.
//
// Ownership: a table owns its fields, indexes and article objects; a base's tables are freed with the base
// (the referential lists them). An article object taken in mode maTable must not be kept beyond the
// table's next compaction. Threads: main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/ramasse_miettes.h"
#include "exchange/objectdb/article.h"
#include "exchange/objectdb/index.h"

namespace nv {

inline constexpr const char* MsgMetaInfoIncompletes =
    "Les méta-informations de nom \"%s\" sont incomplètes ou manquantes.";
inline constexpr const char* MsgNumeroIndexAttendu = "Le numéro d'index %0:s devrait valoir %1:d";
inline constexpr const char* MsgIntegriteReference = "Erreur de règle d'intégrité du champ référence";
inline constexpr const char* MsgReferenceNulleInterdite = "Référence nulle non autorisée pour le champ %s.%s";

class TCustomTable : public TTableDesChamps, public virtual ITracable, public virtual ICollectable {
  NV_CLASSE(TCustomTable, TTableDesChamps)
 public:
  // Declares the class to the referential, creates its fields, then declares the table and registers it
  // with the collectable-objects service (service_collectables.h). Raises Exception for a field type
  // without its field class.
  TCustomTable(TypeClasseArticle AClasse, TBase* ABase);
  ~TCustomTable() override;

  TypeClasseArticle ClasseArticle() const override { return FClasseArticle; }
  TBase* Base() const { return FBase; }
  int32_t NombreChamps() const override { return static_cast<int32_t>(FChamps.size()); }
  TCustomChamp* Champ(int32_t ANumeroChamp) const override;
  const TGestionnaireIndicesExternes& GestionnaireIndices() const override { return FGestionnaire; }
  TypeReferenceArticle ReferenceOriginal(TypeIndiceArticle AIndice) override { return {AIndice, this}; }
  TChampArticle* ChampArticle() const { return FChampArticle.get(); }
  int32_t NombreArticles() const { return FNombreArticles; }
  int32_t DerniereErreur() const { return FDerniereErreur; }
  void SetDerniereErreur(int32_t AValeur) { FDerniereErreur = AValeur; }

  // Compacts the positions and every field, destroying the article objects.
  virtual void Compacter();
  // Collecting a table is its compaction, when the mode shares an option with the table's ([OC_Globale]).
  TypeOptionsCollecte GetOptionsCollecte() override { return FOptionsCollecte; }
  void SetOptionsCollecte(TypeOptionsCollecte AOptions) override { FOptionsCollecte = AOptions; }
  bool GetCollecteActive() override { return FCollecteActive; }
  void SetCollecteActive(bool AValeur) override { FCollecteActive = AValeur; }
  void ActiverOptionsCollecte(TypeOptionsCollecte AOptions) override { FOptionsCollecte = FOptionsCollecte + AOptions; }
  void DesactiverOptionsCollecte(TypeOptionsCollecte AOptions) override {
    FOptionsCollecte = FOptionsCollecte - AOptions;
  }
  void Collecter(TypeOptionsCollecte AModeCollectable, IPtr<IErreur>& AErreur) override;
  // AArticle's values (from its table, at its index) written at AIndice; creates when AIndice is
  // AucunArticle (TTable).
  virtual bool EcrireArticle(TArticle* AArticle, TypeIndiceArticle& AIndice);
  virtual void Assign(TCustomTable* ATableSrc);
  // Error -1 and false for an index not in use; -7 when the write fails.
  bool AssignerValeurs(TArticle* AArticle, TypeIndiceArticle AIndice);
  virtual bool AssignerArticle(TArticle* AArticle, TypeIndiceArticle AIndice) {
    return AssignerValeurs(AArticle, AIndice);
  }
  virtual bool ModifierArticle(TypeNumeroArticle ANumeroArticle, TArticle* AModele);
  virtual bool SupprimerArticle(TypeNumeroArticle ANumeroArticle);
  virtual bool SupprimerArticle(TArticle* AArticle);
  virtual std::string StrDerniereErreur() const;
  // A table of transient copies (transitoires.h).
  bool EstTransitoire() const override { return FTransitoire; }

  bool EstIndiceValide(TypeIndiceArticle AIndice) const { return FGestionnaire.EstIndiceUtilise(AIndice); }
  bool EstNumeroValide(TypeNumeroArticle ANumero) const {
    return ANumero >= 1 && ANumero < AucunArticle && EstIndiceValide(ANumero - 1);
  }
  // AArticle's values against this table's at AIndice, field by field.
  int ComparerArticles(TypeIndiceArticle AIndice, TArticle* AArticle);

  bool GetTraceActive() override;
  void SetTraceActive(bool AValeur) override;
  std::string TracerAttributs(TCustomTraceur*) override { return std::string(); }
  std::string TracerElements(bool, TCustomTraceur*) override { return std::string(); }
  std::string Tracer(bool AComplet, TCustomTraceur* ATraceur) override;
  // "Table de '<class>' (<n> élément(s))".
  std::string TraceDebug() override;
  // The element "table" (classe) under ANoeud.
  virtual _xmlNode* SaveToXMLNode(_xmlNode* ANoeud, TypeGenreContenuExportXML AGenre);

 protected:
  // A table of transient copies when ATransitoire: its object fields never free their objects.
  TCustomTable(TypeClasseArticle AClasse, TBase* ABase, bool ATransitoire);
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override;
  TGestionnaireIndicesExternes& Gestionnaire() { return FGestionnaire; }
  // No article left: the positions, every field and the article objects emptied.
  void ViderArticles();
  // Copies the stored fields of ATableSource at AIndiceSource to AIndiceDest.
  bool CopierValeurs(TCustomTable* ATableSource, TypeIndiceArticle AIndiceSource, TypeIndiceArticle AIndiceDest);
  // A new index, with the empty value inserted at its position in every field (or a hole's place taken
  // back).
  TypeIndiceArticle NouvelIndice();
  // Gives the index back. A stored table empties its values, whose place stays as a hole until the
  // holes pass their share (then every field is compacted in one pass); a table of transients, whose
  // slots other fields follow, removes its position from every field at once.
  void Abandonner(int32_t AIndiceInterne, TypeIndiceArticle AIndice);
  // Removes the holes' places from every field.
  void CompacterPlaces();
  bool SupprimerParNumero(TypeNumeroArticle ANumero);

  std::vector<std::unique_ptr<TCustomChamp, LiberateurObjet>> FChamps;

 private:
  UniqueObjet<TCustomTracable> FDelegueTracable;
  TypeClasseArticle FClasseArticle;
  TBase* FBase;  // not owned
  TGestionnaireIndicesExternes FGestionnaire;
  UniqueObjet<TChampArticle> FChampArticle;
  int32_t FNombreArticles = 0;
  int32_t FDerniereErreur = 0;
  bool FTransitoire = false;
  TypeOptionsCollecte FOptionsCollecte{OC_Globale};
  bool FCollecteActive = true;
};

class TTable : public TCustomTable {
  NV_CLASSE(TTable, TCustomTable)
 public:
  // With AAvecIndex: "Index0" (no key field), then the class's indexes; those count as the table's own.
  TTable(TypeClasseArticle AClasse, TBase* ABase, bool AAvecIndex);
  ~TTable() override;

  TypeEtatInstance Etat() const { return FEtat; }
  // Each index takes the state in number order; at the first that does not, error -5 and the table keeps
  // its state.
  void SetEtat(TypeEtatInstance AValeur);
  int32_t IndexDoublon() const { return FIndexDoublon; }
  int32_t NombreIndex() const { return static_cast<int32_t>(FIndex.size()); }
  TIndex* Index(int32_t ANumeroIndex) const;

  void Compacter() override;
  bool EcrireArticle(TArticle* AArticle, TypeIndiceArticle& AIndice) override;
  void Assign(TCustomTable* ATableSrc) override;
  std::string StrDerniereErreur() const override;

  // Its number, AucunArticle when the index could not be made.
  int32_t AjouterIndex(const std::string& ANom, const std::vector<TypeDefinitionChampIndex>& AChamps,
                       TypeRegleUniciteIndex ARegleUnicite);
  // Under "<class>.<name>"; raises Exception when the number differs from ANumeroAttendu.
  void AjouterIndexDeNumero(int32_t ANumeroAttendu, const std::string& ANom,
                            const std::vector<TypeDefinitionChampIndex>& AChamps, TypeRegleUniciteIndex ARegleUnicite);
  // Only the indexes added after the constructor go; their slot stays empty.
  void SupprimerIndex(int32_t ANumeroIndex);
  bool ChampSurCleUnique(int32_t ANumeroChamp) const;

  void CreerArticlesParDefaut();
  // The new number, AucunArticle on failure (-2, -3 or -7).
  TypeNumeroArticle CreerArticle(TArticle* AArticle);
  bool ModifierArticle(TypeNumeroArticle ANumeroArticle, TArticle* AModele) override;
  bool SupprimerArticle(TArticle* AArticle) override;
  bool SupprimerArticle(TypeNumeroArticle ANumeroArticle) override;

  // The table's article object (maTable); an invalid new object for a number not in use, owned by the
  // caller then (EstValide false). maTransitoire: a new transient copy of the article, which the caller
  // gives back (LibererTransitoire); nil for a number not in use.
  TArticle* AccederParNumero(TypeNumeroArticle ANumeroArticle, TypeModeArticle AModeArticle);
  // -4 without index, -1 beyond the count.
  TArticle* AccederParRang(int32_t ANumeroIndex, TypeRangArticle ARangArticle, TypeModeArticle AModeArticle);
  TypeRangArticle ChercherRangArticle(TArticle* AModele, int32_t ANumeroIndex, TypeResultatRecherche& AResultat);
  TypeRangArticle RangArticle(TArticle* AArticle, int32_t ANumeroIndex);
  TypeRangArticle RangDuNumero(TypeNumeroArticle ANumeroArticle, int32_t ANumeroIndex);
  TypeNumeroArticle NumeroDuRang(TypeRangArticle ARangArticle, int32_t ANumeroIndex);
  TArticle* ChercherArticle(TArticle* AModele, int32_t ANumeroIndex, TypeResultatRecherche& AResultat,
                            TypeModeArticle AModeArticle);
  // A new list owned by the caller; nil and -4 without index.
  TListeArticles* ListeArticles(int32_t ANumeroIndex);
  // The table's article objects in the index's order; false and -4 without index.
  bool ParcourirArticles(int32_t ANumeroIndex, TCustomTraiterInstance* ATraiterArticle);
  TArticle* PremierArticle(int32_t ANumeroIndex, TypeModeArticle AModeArticle);
  TArticle* DernierArticle(int32_t ANumeroIndex, TypeModeArticle AModeArticle);
  TArticle* ArticleSuivant(TArticle* AArticle, int32_t ANumeroIndex, TypeModeArticle AModeArticle);
  TArticle* ArticlePrecedent(TArticle* AArticle, int32_t ANumeroIndex, TypeModeArticle AModeArticle);
  // The articles of this table that reference the article through reference field ANumeroChamp and that
  // the filter selects (every one without filter); empty for a field that is not a reference. A new list
  // owned by the caller.
  TListeArticles* ChercherReferencants(TArticle* AInstance, int32_t ANumeroChamp,
                                       TCustomFiltreArticle* AFiltre = nullptr);
  TListeArticles* ChercherReferencants(const TypeReferenceArticle& AReference, int32_t ANumeroChamp,
                                       TCustomFiltreArticle* AFiltre = nullptr);

  std::string TracerAttributs(TCustomTraceur* ATraceur) override;
  // The paragraph "table" ("TTable (<class>)") with each article's trace in index 0 order; answers the
  // articles' traces alone.
  std::string TracerElements(bool AComplet, TCustomTraceur* ATraceur) override;
  // Complete: the paragraph of the class (TCustomTable::Tracer); otherwise the table's one line
  // "Table de '<class>' (<n> élément(s))".
  std::string Tracer(bool AComplet, TCustomTraceur* ATraceur) override;
  // Every article's debug trace in index 0 order, joined by CR LF (an article tracing nothing adds no line).
  std::string TraceDebug() override;
  // Verifies every article in index 0 order (VerifierArticle, then the article's own Verifier), each error
  // under "Erreur Verification Articles"; nil when all are sound. An article created or modified during
  // the walk is verified too, one deleted is not.
  IPtr<IErreur> Verifier(TOptionsVerification* AOptions);
  // Nil when every reference of the article is valid (TChampReference::ReferenceValide); otherwise
  // "Erreur de règle d'intégrité du champ référence" with one "Référence nulle non autorisée pour le champ
  // <class>.<field>" per invalid one.
  IPtr<IErreur> VerifierArticle(TypeIndiceArticle AIndice);
  // For a schema, the element holds the class's indexes but "Index0"; a table's data are written as an
  // empty element (an article writes nothing).
  _xmlNode* SaveToXMLNode(_xmlNode* ANoeud, TypeGenreContenuExportXML AGenre) override;

 private:
  // The fields to write: every stored one for a creation, those whose value differs for a modification.
  TypeEnsembleChamps ChampsAEcrire(TArticle* AArticle, TypeIndiceArticle AIndice, bool ACreation);

  // The articles still to verify, only while Verifier runs.
  UniqueObjet<TListeArticles> FAVerifier;
  std::vector<std::unique_ptr<TIndex, LiberateurObjet>> FIndex;
  int32_t FIndex0 = 0;
  int32_t FIndexDoublon = AucunArticle;
  TypeEtatInstance FEtat = EI_Valide;
  int32_t FIIndexPublics = 0;
};

}  // namespace nv
