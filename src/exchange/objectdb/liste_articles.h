// The list of articles: the references (index, table) that an index or a search of referencing articles
// lists in its order, walked as the tables' own article objects or through a treatment that sees each one
// as a transient copy (transitoires.h), pruned of the references that no longer designate an article.
//
// `TArticleEtReference` is the holder that turns a reference into a reusable transient copy while a walk
// moves from one article to the next; a treatment (`TCustomTraiterArticle`) is one, told its position in
// the list. The treatments: deleting each article, testing whether each can be deleted (stops at the first
// that cannot), deleting each through its own table (stops at the first failure), listing the deletable
// ones, verifying each (its errors gathered) and tracing each.
//
// Ownership: created temporary (the collector frees a list its caller does not); the caller that takes
// it frees it. Threads: main thread only.
#pragma once

#include <cstdint>
#include <string>

#include "core/erreur.h"
#include "exchange/objectdb/conteneurs_reference.h"
#include "exchange/objectdb/types_noyau.h"

namespace nv {

class TArticle;
class TCustomTraceur;
class TOptionsVerification;
class TTableDeTransitoires;

inline constexpr const char* MsgErreurVerificationArticles = "Erreur Verification Articles";

// The holder of a reference and of the transient copy that stands for it: re-aimed at each article in
// turn, it keeps one copy alive and points it again at the new article when it changes. Created
// temporary; gives its copy back when freed.
class TArticleEtReference : public TObjetTemporaire {
  NV_CLASSE(TArticleEtReference, TObjetTemporaire)
 public:
  TArticleEtReference();
  ~TArticleEtReference() override;

  const TypeReferenceArticle& ReferenceArticle() const { return FReferenceArticle; }
  // Another table forgets the table of transients; the copy stays.
  void SetReferenceArticle(const TypeReferenceArticle& AReference);
  // The copy of the referenced article (reloaded only when it stood for another one); nil without table.
  TArticle* ArticleTraite();
  TypeNumeroArticle NumeroArticleTraite() const { return FReferenceArticle.IndiceArticle + 1; }

 protected:
  // An article the caller owns stands for the reference (the copy held before is given back); it is
  // forgotten, never given back, by OublierArticle.
  void PrendreArticle(TArticle* AArticle);
  void OublierArticle();

 private:
  TypeReferenceArticle FReferenceArticle;
  TArticle* FArticleTraite = nullptr;                    // a slot of FTableDeTransitoires, given back when freed
  bool FArticleEmprunte = false;                         // FArticleTraite is the caller's own
  TTableDeTransitoires* FTableDeTransitoires = nullptr;  // not owned
};

class TListeArticles;

// A treatment of the articles of a list, each seen as a transient copy (ArticleTraite).
class TCustomTraiterArticle : public TArticleEtReference {
  NV_CLASSE(TCustomTraiterArticle, TArticleEtReference)
 public:
  int32_t IndiceDansListe() const { return FIndiceDansListe; }
  void SetIndiceDansListe(int32_t AValeur) { FIndiceDansListe = AValeur; }
  // ASender: the list walked (nil outside a list). True stops the walk. False here.
  virtual bool TraiterArticle(TObject* ASender);
  // The treatment of one article outside any list, the article itself as the treated one; false for nil.
  bool TraiterInstance(TArticle* AArticle);

 private:
  int32_t FIndiceDansListe = 0;
};

// Deletes each article (its error dropped).
class TSupprimerArticle : public TCustomTraiterArticle {
  NV_CLASSE(TSupprimerArticle, TCustomTraiterArticle)
 public:
  bool TraiterArticle(TObject* ASender) override;
};

// Keeps the refusal of the first article that cannot be deleted, and stops there.
class TTesterSuppressionImpossible : public TCustomTraiterArticle {
  NV_CLASSE(TTesterSuppressionImpossible, TCustomTraiterArticle)
 public:
  const IPtr<IErreur>& Erreur() const { return FErreur; }
  bool TraiterArticle(TObject* ASender) override;

 private:
  IPtr<IErreur> FErreur;
};

// Deletes each article through its own table by number; stops at the first failure.
class TTraiterDestruction : public TCustomTraiterArticle {
  NV_CLASSE(TTraiterDestruction, TCustomTraiterArticle)
 public:
  bool TraiterArticle(TObject* ASender) override;
};

// Verifies each article: its table's check of its references, then its own Verifier; each error joins
// Erreur under "Erreur Verification Articles". Never stops the walk.
class TVerifierArticle : public TCustomTraiterArticle {
  NV_CLASSE(TVerifierArticle, TCustomTraiterArticle)
 public:
  // AOptions is not owned; AErreur, nil or an error the new ones join.
  TVerifierArticle(TOptionsVerification* AOptions, IPtr<IErreur> AErreur);
  const IPtr<IErreur>& Erreur() const { return FErreur; }
  bool TraiterArticle(TObject* ASender) override;

 private:
  TOptionsVerification* FOptions;  // not owned
  IPtr<IErreur> FErreur;
};

// Gathers each article's trace in Resultat: its Tracer(AComplet) or, with AToString, its TraceDebug, one
// per line.
class TTracerArticle : public TCustomTraiterArticle {
  NV_CLASSE(TTracerArticle, TCustomTraiterArticle)
 public:
  TTracerArticle(TCustomTraceur* ATraceur, bool AComplet, bool AToString);
  const std::string& Resultat() const { return FResultat; }
  bool TraiterArticle(TObject* ASender) override;

 private:
  TCustomTraceur* FTraceur;  // not owned; nil: the default tracer
  bool FComplet;
  bool FToString;
  std::string FResultat;
};

class TListeArticles : public TObjetTemporaire {
  NV_CLASSE(TListeArticles, TObjetTemporaire)
 public:
  // AElementsParPage: the array's growth step (1 at least).
  explicit TListeArticles(int32_t AElementsParPage);

  int32_t NombreElements() const { return FReferences.NombreElements(); }
  TypeReferenceArticle Reference(int32_t APosition) const { return FReferences.Elements(APosition); }
  void Ajouter(const TypeReferenceArticle& AReference) { FReferences.AjouterElement(AReference); }
  // Takes every occurrence of the reference out of the list.
  void Enlever(const TypeReferenceArticle& AReference);
  TArrayOfReferenceArticle& References() { return FReferences; }

  // Visits each article's object of its table (maTable), in list order, until a visit answers true,
  // which it answers. AObjetArticle turns a reference into that object. A reference whose table no
  // longer knows its index leaves the list untreated, and so does one the visit deleted: afterwards the
  // list holds only the references found valid up to where the walk stopped.
  bool Parcourir(TCustomTraiterInstance* ATraiter, TObject* (*AObjetArticle)(const TypeReferenceArticle&));
  // From position ADebut, gives each reference that designates an article of a table to the treatment
  // (IndiceDansListe, ReferenceArticle), until it answers true, which the walk answers. A reference that
  // designates nothing, or whose article the treatment deleted, leaves the list.
  bool Parcourir(TCustomTraiterArticle* ATraiterArticle, int32_t ADebut = 0);
  // A new transient copy of the article at that position, which the caller gives back; nil out of range or
  // for a reference that designates nothing.
  TArticle* GetArticle(int32_t APosition);
  // Deletes each article (its own Supprimer, whose error is dropped); true when the count changed (the
  // deleted articles left the list).
  bool SupprimerArticles();
  // A new list, temporary, of the articles of this one that can be deleted, in order.
  TListeArticles* ListeArticlesSupprimables();

 private:
  TArrayOfReferenceArticle FReferences;
};

}  // namespace nv
