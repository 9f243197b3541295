// The referential: the process-wide registry of the exchange object database.
//
// It knows the tree of declared article classes (one node per class, rooted at TArticle, each holding
// the fields its class adds to its parent's, so that a class's fields are numbered inherited first);
// for every node, which base has a table of that class (an entry (B, T)) and which bases have a table
// further down its branch (an entry (B, nil)); the reference fields that point to each class (none until
// references between articles exist); and which article classes get a table in every base of a given
// base class. Tables declare themselves when created and leave when destroyed; everything else - the
// tables of a base, the field list of a class, the verification of the declarations - is asked of it.
//
// The root node is created on first use, its verification registered with the verifiable-objects
// service (service_verification.h) and switched on at every change of the tree; `Finaliser` (run by the
// finalisation sweep) frees the whole tree. Walks: with a base, a branch stops at its node holding the
// base's table; without, every entry of every node is visited (including a table without base).
//
// A class whose fields lead back to itself is refused (its declaration fails) instead of recursing.
// Threads: process-wide and unlocked: main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "exchange/objectdb/conteneurs_noyau.h"
#include "exchange/objectdb/table.h"
#include "kernel/verification.h"

namespace nv {

inline constexpr const char* MsgVerifierReferentiel = "TVerifierReferentiel.Verifier";
inline constexpr const char* MsgParentNonAncetre =
    "La classe du noeud parent (%s) n'est pas un ancêtre de la classe du noeud (%s)";
inline constexpr const char* MsgPereMemeBase = "Le père du noeud devrait avoir la même base : %s";
inline constexpr const char* MsgFilsMemeBase = "Un fils du noeud ne doit pas avoir la même base : %s";
inline constexpr const char* MsgTableEtBaseNil = "Table et Base à NIL pour le noeud : %s";
inline constexpr const char* MsgOrdonnancement = "Erreur d'ordonnancement des tables dans le référentiel : %s --> %s";

class TNoeudReferentiel;
class TInfosAcces;

// The verification of the tree under a node.
class TVerifierReferentiel : public TCustomVerifiable {
  NV_CLASSE(TVerifierReferentiel, TCustomVerifiable)
 public:
  explicit TVerifierReferentiel(TNoeudReferentiel* ANoeud) : TCustomVerifiable(false, nullptr), FNoeud(ANoeud) {}
  // Every node's findings under "TVerifierReferentiel.Verifier", then the verification is switched off.
  IPtr<IErreur> Verifier(TOptionsVerification* AOptions) override;

 private:
  TNoeudReferentiel* FNoeud;
};

// One declared article class.
class TNoeudReferentiel : public TObject {
  NV_CLASSE(TNoeudReferentiel, TObject)
 public:
  explicit TNoeudReferentiel(TypeClasseArticle AClasse);
  ~TNoeudReferentiel() override;

  TypeClasseArticle ClasseArticle() const { return FClasseArticle; }
  TNoeudReferentiel* Parent() const { return FParent; }
  const std::vector<TNoeudReferentiel*>& Fils() const { return FFils; }
  int32_t Niveau() const { return FNiveau; }
  int32_t Rang() const { return FRang; }
  // The ranks from the root down, joined by ".".
  std::string Adresse() const;
  const std::vector<UniqueObjet<TChampPublie>>& NouveauxChamps() const { return FNouveauxChamps; }
  const TArrayOfClass& ClassesBase() const { return FClassesBase; }
  const TArrayOfBaseEtTable& BasesEtTables() const { return FBasesEtTables; }
  TVerifierReferentiel& Verification();

  // Appends a child (owned) and renumbers the children.
  void AjouterFils(TNoeudReferentiel* AFils);
  // Detaches a child (not freed) and renumbers the others.
  void EnleverFils(TNoeudReferentiel* AFils);
  void AjouterNouveauChamp(UniqueObjet<TChampPublie> AChamp) { FNouveauxChamps.push_back(std::move(AChamp)); }
  // The entry of a base (nil for the entry without base); false when absent.
  bool ChercherEntree(TObject* ABase, TypeBaseEtTable& AEntree) const;
  // Adds (ABase, ATable) unless the base has an entry already.
  bool AjouterEntree(TObject* ABase, TTableDesChamps* ATable);
  bool EnleverEntree(TObject* ABase);
  void AjouterClasseBase(const TClasse* AClasseBase);
  // The reference fields whose referenced class is this node's, in declaration order, each once.
  const std::vector<TCustomChamp*>& Referencants() const { return FReferencants; }
  void AjouterReferencant(TCustomChamp* AChamp);
  void EnleverReferencant(TCustomChamp* AChamp) { std::erase(FReferencants, AChamp); }

  // The node of a class in this node's tree (nil when missing).
  TNoeudReferentiel* NoeudClasse(TypeClasseArticle AClasse);
  // The number of fields from the root down to this node.
  int32_t NombreChampsConnus() const;
  // Pre-order, children in order; with a base, a subtree without entry for it is skipped.
  bool ParcourirNoeuds(const std::function<bool(TNoeudReferentiel*)>& AVisite, TObject* ABase);
  bool ParcourirTables(TCustomTraiterInstance* ATraiter, TObject* ABase);
  int32_t NombreTables(TObject* ABase);
  // +1 when this node comes before AAutre (lower rank under their common ancestor), -1 after, 0 for the
  // same node or one an ancestor of the other.
  int ComparerOrdre(const TNoeudReferentiel* AAutre) const;
  // With ABase, nothing for a node without entry for it; otherwise an element "noeud" (classe) with the
  // element "champ" (nom, type) of each field the class adds, then its children's.
  void SaveToXMLNode(_xmlNode* ANoeud, TObject* ABase);
  // This node's findings (nil when none).
  IPtr<IErreur> VerifierNoeud();

 private:
  void Renumeroter();

  UniqueObjet<TVerifierReferentiel> FDelegueVerifiable;
  TNoeudReferentiel* FParent = nullptr;
  std::vector<TNoeudReferentiel*> FFils;  // owned
  TypeClasseArticle FClasseArticle;
  std::vector<UniqueObjet<TChampPublie>> FNouveauxChamps;
  TArrayOfClass FClassesBase;
  TArrayOfBaseEtTable FBasesEtTables;
  std::vector<TCustomChamp*> FReferencants;  // not owned
  int32_t FNiveau = 0;
  int32_t FRang = 0;
};

class TReferentiel : public TClasseFinalisable {
 public:
  // The root, created when asked.
  static TNoeudReferentiel* Racine(bool ACreer = true);
  // Unregisters the root's verification and frees the tree.
  static void Finaliser();

  static bool ClasseArticleDeclaree(TypeClasseArticle AClasse);
  // True when the class has a node afterwards; false for a class whose fields lead back to itself.
  static bool DeclarerClasseArticle(TypeClasseArticle AClasse);
  static bool DeclarerClassesDArticlePourLaBase(const std::vector<TypeClasseArticle>& AClassesDArticle,
                                                const TClasse* AClasseBase);
  // Defines in ABase the table of every class declared for its base class.
  static bool CreerTables(TBase* ABase);
  static bool DeclarerTable(TCustomTable* ATable);
  static bool EnleverTable(TCustomTable* ATable);
  // The seam of the references between articles: a field declared as referencing a class.
  static void DeclarerReferencant(TCustomChamp* AReference, TypeClasseArticle AClasse);
  static void EnleverReferencant(TCustomChamp* AReference, TypeClasseArticle AClasse);
  // Frees ADst's tables, then copies each of ASrc's tables into a table of its class in ADst.
  static void Assign(TBase* ASrc, TBase* ADst);
  static std::vector<TypeClasseArticle> ClassesFilles(TypeClasseArticle AClasse, TObject* ABase);
  // The articles that reference AReference through the reference fields of its class and of its
  // ancestors, field after field, each field's articles in value order, those the filter selects (every
  // one without filter); with ABase, only the fields of that base's tables; without ADoublonsAutorises,
  // each article once. A new list owned by the caller.
  static TListeArticles* ChercherReferencants(const TypeReferenceArticle& AReference, TCustomFiltreArticle* AFiltre,
                                              TObject* ABase, bool ADoublonsAutorises);
  static bool SupprimerTables(TObject* ABase);
  static bool ParcourirTables(TCustomTraiterInstance* ATraiterInstance, TObject* ABase);
  static int32_t NombreTables(TObject* ABase);
  static std::vector<TTable*> ChercherTables(TypeClasseArticle AClasse, TObject* ABase);
  static std::vector<TObject*> ChercherBases(TypeClasseArticle AClasse);
  // Every field of the class, inherited first (position = field number); not owned; empty when undeclared.
  static TListeChampsPublies ConstruireListeChampsPublies(TypeClasseArticle AClasse);
  static TListeChampsPublies ConstruireListeChampsAjoutes(TypeClasseArticle AClasse);
  static bool ReferencementValide(TypeClasseArticle, int32_t, TypeClasseArticle) { return true; }
  // The access path of that field of the class (infos_acces.h); nil for a stored field or an unknown one.
  static TInfosAcces* GetInfoAcces(TypeClasseArticle AClasse, int32_t ANumeroChamp);
  // The dump of the referential ("referentiel"), of the schema (one table or base of each class) and of
  // the data (every table and base), of ABase or of every table, under ANoeud.
  static void SaveToXMLNode(_xmlNode* ANoeud, TypeSetGenreContenuExportXML AGenres, TObject* ABase);
  // Switches the root's verification on.
  static void ActiverVerification();
};

}  // namespace nv
