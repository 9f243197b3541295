// Access paths and virtual fields: a virtual field's value is not stored but reached by following a path
// of links from the article through other tables.
//
// A link (`TypeItemInfoAcces`: article class, field number, filter) goes forward along the field of that
// number of the current article's table (the referenced article for a reference field, the article itself
// for a plain field) when the current article's class descends from the link's class; otherwise it goes
// backward, to the articles of the base's tables of the link's class that reference the current article
// through that field. The filter keeps or drops each article reached. A path (`TInfosAcces`) is its links
// in order, owning their filters. Its walk (`ParcourirChemin`) gives, for the last link, the references
// reached (a reference field, or a backward link), as an array of references, or the values of the last
// field of the articles reached, in walk order; nil when nothing was reached at the last link, an empty
// array of references when an earlier link reached nothing.
//
// A class makes one of its fields virtual while declaring its fields (`TChampPublie::Referencer`, from
// its class operation `DeclarerChemins`); the table then makes that field a `TChampVirtuel`: an object
// field whose value for an article is computed on its first read from the articles its path reaches (the
// list itself when the last field is a reference field, otherwise an array of the last field's values),
// and cached. The state of one virtual field (`TInfosAccesPourChamp`) listens to the modification events
// of every field its links read: one change anywhere on the path makes every cached value stale, and the
// next read of each article computes it again.
//
// The verification of the referential checks the paths of every virtual field of a class and reports
// each invalid one ("L'élément (<class>, <field number>) du chemin est incorrect", the first invalid link
// of each), not only the last.
//
// Ownership: a path belongs to its descriptor (the referential's); a virtual field owns its state and its
// computed values; the results of the walks belong to their caller. Threads: main thread only.
#pragma once

#include <cstdint>
#include <set>
#include <vector>

#include "exchange/objectdb/conteneurs_noyau.h"
#include "exchange/objectdb/liste_articles.h"
#include "exchange/objectdb/table.h"

namespace nv {

inline constexpr const char* MsgElementCheminIncorrect = "L'élément (%s, %s) du chemin est incorrect";

class TInfosAcces : public TArrayOfItemInfoAcces {
  NV_CLASSE(TInfosAcces, TArrayOfItemInfoAcces)
 public:
  TInfosAcces();
  ~TInfosAcces() override;

  // Appends the link; a nil filter becomes a filter that keeps everything. The path owns the filter.
  bool AjouterLien(TypeClasseArticle AClasseArticle, int32_t ANumeroChamp, TCustomFiltreArticle* AFiltreArticle);
  TypeItemInfoAcces Lien(int32_t APosition) const { return Elements(APosition); }
  // The walk from the article's original reference, from a reference. A new array owned by the caller.
  TCustomArray* ParcourirChemin(TArticle* AArticle);
  TCustomArray* ParcourirChemin(const TypeReferenceArticle& AReference);
};

// The treatment that applies one link to each reference of a list.
class TTraitementInfosAcces : public TCustomTraiterArticle {
  NV_CLASSE(TTraitementInfosAcces, TCustomTraiterArticle)
 public:
  // APourChampVirtuel: forward links give the articles reached, never values, and the found elements are
  // freed with the treatment.
  explicit TTraitementInfosAcces(bool APourChampVirtuel);
  ~TTraitementInfosAcces() override;

  const TypeItemInfoAcces& ItemInfoAcces() const { return FItemInfoAcces; }
  void SetItemInfoAcces(const TypeItemInfoAcces& AValeur) { FItemInfoAcces = AValeur; }
  // The tables of the link's class in the base (a backward link searches them).
  void SetListeTables(std::vector<TTable*> AValeur) { FListeTables = std::move(AValeur); }
  // What the link reached: a TListeArticles of references, or an array of the link's field's values.
  TCustomArray* ElementsTrouves() const { return FElementsTrouves; }
  TListeArticles* ArticlesTrouves() const { return FArticlesTrouves; }
  // Hands the found elements over to the caller.
  void OublierTrouves();
  bool TraiterArticle(TObject* ASender) override;

 private:
  TypeItemInfoAcces FItemInfoAcces;
  std::vector<TTable*> FListeTables;
  bool FPourChampVirtuel;
  TCustomArray* FElementsTrouves = nullptr;
  TListeArticles* FArticlesTrouves = nullptr;
};

// The state of one virtual field: its path, the tables of each link in the base, the flag of a change on
// the path since the last walk.
class TInfosAccesPourChamp : public TObject {
  NV_CLASSE(TInfosAccesPourChamp, TObject)
 public:
  explicit TInfosAccesPourChamp(TInfosAcces* AInfosAcces);
  ~TInfosAccesPourChamp() override;

  bool MettreAJour() const { return FMettreAJour; }
  TInfosAcces* InfosAcces() const { return FInfosAcces; }
  // The articles reached at the end of the path (never values); a new list owned by the caller.
  TListeArticles* ParcourirChemin(const TypeReferenceArticle& AReference);
  // The handler of the modification events of the fields the links read.
  void FaireSurModificationChamp(TCustomChamp* AChamp);

 private:
  bool FMettreAJour = true;
  TInfosAcces* FInfosAcces;  // not owned
  TBase* FBase = nullptr;
  bool FTablesConnues = false;
  std::vector<std::vector<TTable*>> FTables;
  std::vector<TCustomChamp*> FAbonnements;  // the fields whose event calls FaireSurModificationChamp
};

// Whether the path of virtual field AChamp is sound; otherwise its first invalid link in ALienInvalide.
bool VerifierChemin(const TChampPublie& AChamp, TypeItemInfoAcces& ALienInvalide);

// A virtual field: an object field whose values are computed along a path and cached per article.
class TChampVirtuel : public TChampObject {
  NV_CLASSE(TChampVirtuel, TChampObject)
 public:
  // Its computed values are owned.
  TChampVirtuel(const std::string& ANom, TTableDesChamps* ATable, TGestionnaireIndicesExternes* AGestionnaire,
                TInfosAcces* AInfosAcces);
  ~TChampVirtuel() override;

  bool Virtuel() const override { return true; }
  bool MettreAJour() const override { return FInfosAccesChamp->MettreAJour(); }
  TInfosAccesPourChamp* InfosAccesChamp() const { return FInfosAccesChamp; }
  // The cached value, computed first when the path changed or the article was never computed.
  TObject* LireValeur(TypeIndiceArticle AIndice) override;
  // Nil for an empty list; the list itself when field ANumeroChamp of its articles' table is a reference
  // field; otherwise a new array of that field's values, in list order. Takes the list.
  TObject* CalculerValeurVirtuelle(TListeArticles* AListe, int32_t ANumeroChamp);

 private:
  TInfosAccesPourChamp* FInfosAccesChamp;  // owned
  std::set<TypeIndiceArticle> FIndicesCalcules;
};

}  // namespace nv
