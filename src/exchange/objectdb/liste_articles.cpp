/*
 * Walks lists of article references that can shrink during the walk, and carries each reference to
 * a treatment. Both walks test a reference, hand it over, then test it again, because the
 * treatment may have deleted the article. The list walk of treatments sets the position and the
 * reference but no copy: the treatment's own call to ArticleTraite makes or re-aims the transient
 * copy, so a treatment that works by number never needs one. A treatment talks back through its
 * answer, true to stop, and through its own fields, read after the walk. Treatments are born
 * temporary, so one declared as a local variable has that flag cleared before use.
 */
#include "exchange/objectdb/liste_articles.h"

#include <algorithm>
#include <utility>

#include "exchange/objectdb/table.h"
#include "exchange/objectdb/transitoires.h"

namespace nv {

TListeArticles::TListeArticles(int32_t AElementsParPage)
    : TObjetTemporaire(false), FReferences(0, std::max<int32_t>(AElementsParPage, 1)) {
  SetEstTemporaire(true);
}

bool TListeArticles::Parcourir(TCustomTraiterInstance* ATraiter,
                               TObject* (*AObjetArticle)(const TypeReferenceArticle&)) {
  if (!ATraiter) return false;
  // Asks the manager of indices alone, so a reference to a table that is not a TTable can pass
  // here, unlike with DesigneArticleDeTable below.
  auto designe = [](const TypeReferenceArticle& AReference) {
    return AReference.TableArticle &&
           AReference.TableArticle->GestionnaireIndices().EstIndiceUtilise(AReference.IndiceArticle);
  };
  int32_t i = 0;
  while (i < FReferences.NombreElements()) {
    // Kept as a copy: the visit may change the list, and position i may then hold another
    // reference.
    const TypeReferenceArticle reference = FReferences.Elements(i);
    if (!designe(reference)) {
      // The position does not advance, since the extraction brings the next element to it: in [A,
      // gone, C], extracting at 1 puts C at 1.
      FReferences.ExtraireElement(i);
      continue;
    }
    const bool arret = ATraiter->TraiterInstance(AObjetArticle(reference));
    // Tested before the stop is answered, so that an article deleted by the very visit that stops
    // the walk leaves the list too.
    if (designe(reference))
      ++i;
    else
      FReferences.ExtraireElement(i);
    if (arret) return true;
  }
  return false;
}

// --- TArticleEtReference ---------------------------------------------------------------------------

TArticleEtReference::TArticleEtReference() : TObjetTemporaire(false) { SetEstTemporaire(true); }

TArticleEtReference::~TArticleEtReference() { OublierArticle(); }

void TArticleEtReference::PrendreArticle(TArticle* AArticle) {
  // The previous copy is given back first, while FArticleEmprunte still tells whether it belongs
  // to this holder.
  OublierArticle();
  FArticleTraite = AArticle;
  FArticleEmprunte = true;
  FTableDeTransitoires = nullptr;
  FReferenceArticle = AArticle ? AArticle->ReferenceOriginal() : ReferenceArticleNulle;
}

void TArticleEtReference::OublierArticle() {
  if (FArticleTraite && !FArticleEmprunte) FArticleTraite->LibererTransitoire();
  FArticleTraite = nullptr;
  FArticleEmprunte = false;
}

void TArticleEtReference::SetReferenceArticle(const TypeReferenceArticle& AReference) {
  // Between two articles of one table the table of transients is kept, so a walk through a single
  // table looks it up once.
  if (AReference.TableArticle != FReferenceArticle.TableArticle) FTableDeTransitoires = nullptr;
  FReferenceArticle = AReference;
}

TArticle* TArticleEtReference::ArticleTraite() {
  if (!FReferenceArticle.TableArticle) return nullptr;
  if (!FTableDeTransitoires)
    FTableDeTransitoires = TTableDeTransitoires::GetTable(FReferenceArticle.TableArticle->ClasseArticle());
  if (FArticleEmprunte) OublierArticle();
  if (FArticleTraite && FArticleTraite->EstValide()) {
    // A second call for the same reference reloads nothing and returns the copy as it stands.
    if (!(FArticleTraite->ReferenceOriginal() == FReferenceArticle))
      FTableDeTransitoires->ReferencerOriginal(FReferenceArticle.IndiceArticle, FReferenceArticle.TableArticle,
                                               FArticleTraite->IndiceArticle(), true);
  } else {
    // varies: a reference designates an article of any table.
    auto* table = ConversionDynamique<TCustomTable>(FReferenceArticle.TableArticle);
    // Creation takes an article number, which is the index plus one: index 4 is article number 5.
    FArticleTraite = FTableDeTransitoires->CreerInstanceTransitoire(table, FReferenceArticle.IndiceArticle + 1);
  }
  return FArticleTraite;
}

// --- treatments ------------------------------------------------------------------------------------

bool TCustomTraiterArticle::TraiterArticle(TObject*) { return false; }

bool TCustomTraiterArticle::TraiterInstance(TArticle* AArticle) {
  if (!AArticle) return false;
  FIndiceDansListe = 0;
  PrendreArticle(AArticle);
  const bool resultat = TraiterArticle(nullptr);
  // Forgotten before returning, so the treatment keeps no pointer to an object its caller may
  // free.
  OublierArticle();
  return resultat;
}

// A refused deletion does not stop the walk; the article simply stays valid and so stays in the
// list.
bool TSupprimerArticle::TraiterArticle(TObject*) {
  if (TArticle* article = ArticleTraite()) article->Supprimer();
  return false;
}

bool TTesterSuppressionImpossible::TraiterArticle(TObject*) {
  TArticle* article = ArticleTraite();
  // Overwritten at each article: after a walk it holds the refusal that stopped it, or nil when
  // every article treated could go.
  FErreur = article ? article->SuppressionImpossible() : nullptr;
  return FErreur != nullptr;
}

bool TTraiterDestruction::TraiterArticle(TObject*) {
  // varies: a list holds references to articles of any table.
  auto* table = ConversionDynamique<TCustomTable>(ReferenceArticle().TableArticle);
  // The answer is inverted: a successful deletion gives false and the walk goes on. A table that
  // takes no deletion by number counts as a failure and stops it.
  return !table || !table->SupprimerArticle(NumeroArticleTraite());
}

TVerifierArticle::TVerifierArticle(TOptionsVerification* AOptions, IPtr<IErreur> AErreur)
    : FOptions(AOptions), FErreur(std::move(AErreur)) {}

bool TVerifierArticle::TraiterArticle(TObject*) {
  // varies: a list holds references to articles of any table.
  if (auto* table = ConversionDynamique<TTable>(ReferenceArticle().TableArticle))
    AjouterSousErreur(table->VerifierArticle(ReferenceArticle().IndiceArticle), FErreur, MsgErreurVerificationArticles);
  if (TArticle* article = ArticleTraite())
    AjouterSousErreur(article->Verifier(FOptions), FErreur, MsgErreurVerificationArticles);
  return false;
}

TTracerArticle::TTracerArticle(TCustomTraceur* ATraceur, bool AComplet, bool AToString)
    : FTraceur(ATraceur), FComplet(AComplet), FToString(AToString) {}

bool TTracerArticle::TraiterArticle(TObject*) {
  TArticle* article = ArticleTraite();
  if (!article) return false;
  if (FToString) {
    // The separator goes before each trace but the first: "A" then "B" give "A\r\nB", with no line
    // break at the end. Traces made by Tracer are joined with nothing between them.
    if (!FResultat.empty()) FResultat += "\r\n";
    FResultat += article->TraceDebug();
  } else {
    FResultat += article->Tracer(FComplet, FTraceur);
  }
  return false;
}

namespace {

// Adds each article that can be deleted to its list.
class TListerArticleSupprimable : public TCustomTraiterArticle {
 public:
  explicit TListerArticleSupprimable(TListeArticles* AListe) : FListe(AListe) {}
  bool TraiterArticle(TObject*) override {
    TArticle* article = ArticleTraite();
    // Records the original's reference, not that of the transient copy, which is reused for the
    // next article.
    if (article && !article->SuppressionImpossible()) FListe->Ajouter(ReferenceArticle());
    return false;
  }

 private:
  TListeArticles* FListe;  // not owned
};

bool DesigneArticleDeTable(const TypeReferenceArticle& AReference) {
  // varies: a list holds references to articles of any table.
  auto* table = ConversionDynamique<TTable>(AReference.TableArticle);
  return table && table->EstIndiceValide(AReference.IndiceArticle);
}

}  // namespace

// --- TListeArticles: the walks of treatments -------------------------------------------------------

bool TListeArticles::Parcourir(TCustomTraiterArticle* ATraiterArticle, int32_t ADebut) {
  if (!ATraiterArticle) return false;
  // A negative start means the beginning. References before the start are not tested, so stale
  // ones there stay in the list.
  int32_t i = std::max<int32_t>(ADebut, 0);
  while (i < FReferences.NombreElements()) {
    const TypeReferenceArticle reference = FReferences.Elements(i);
    if (!DesigneArticleDeTable(reference)) {
      FReferences.ExtraireElement(i);
      continue;
    }
    // The position is the one after pruning: in [gone, B], B is treated at position 0.
    ATraiterArticle->SetIndiceDansListe(i);
    ATraiterArticle->SetReferenceArticle(reference);
    const bool arret = ATraiterArticle->TraiterArticle(this);
    if (DesigneArticleDeTable(reference))
      ++i;
    else
      FReferences.ExtraireElement(i);
    if (arret) return true;
  }
  return false;
}

void TListeArticles::Enlever(const TypeReferenceArticle& AReference) {
  // Goes from the end, so an extraction moves only elements already examined: removing A from [A,
  // B, A] extracts 2, then 0.
  for (int32_t i = FReferences.NombreElements() - 1; i >= 0; --i)
    if (FReferences.Elements(i) == AReference) FReferences.ExtraireElement(i);
}

TArticle* TListeArticles::GetArticle(int32_t APosition) {
  if (APosition < 0 || APosition >= NombreElements()) return nullptr;
  const TypeReferenceArticle reference = FReferences.Elements(APosition);
  if (!DesigneArticleDeTable(reference)) return nullptr;
  // The reference designates an article of a table (tested above).
  auto* table = static_cast<TTable*>(reference.TableArticle);
  return TArticle::CreerTransitoire(table->ClasseArticle(), table, reference.IndiceArticle + 1);
}

bool TListeArticles::SupprimerArticles() {
  const int32_t avant = NombreElements();
  TSupprimerArticle supprimer;
  // A local object must not be left to the collector, which frees temporary objects itself.
  supprimer.SetEstTemporaire(false);
  Parcourir(&supprimer);
  // Compares counts, so a stale reference pruned by the walk also gives true, even when no article
  // was deleted.
  return NombreElements() != avant;
}

TListeArticles* TListeArticles::ListeArticlesSupprimables() {
  auto* liste = Creer<TListeArticles>(32);
  TListerArticleSupprimable lister(liste);
  lister.SetEstTemporaire(false);
  // This walk also prunes the present list of its stale references.
  Parcourir(&lister);
  return liste;
}

}  // namespace nv
