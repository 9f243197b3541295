/*
 * Follows a path of links from one article to the articles or field values at its end, across
 * tables. Each link is applied to a whole list of articles: a treatment visits them one by one,
 * gathers what they lead to, and the gathered references become the list for the next link.
 * `TInfosAcces` walks the path once and hands over the result. `TInfosAccesPourChamp` keeps the
 * tables between walks and listens to the link fields, so that `TChampVirtuel` computes a value on
 * first reading and drops its computed marks after a change. `VerifierChemin` tests a path against
 * the published field classes alone, without reading an article.
 */
#include "exchange/objectdb/infos_acces.h"

#include <algorithm>

#include "exchange/objectdb/base.h"
#include "exchange/objectdb/references.h"
#include "exchange/objectdb/referentiel.h"

namespace nv {

namespace {

TCustomTable* TableDuLien(TTableDesChamps* ATable) {
  // varies: a reference designates an article of any table.
  return ConversionDynamique<TCustomTable>(ATable);
}

TListeArticles* NouvelleListe() {
  auto* liste = Creer<TListeArticles>(32);
  liste->SetEstTemporaire(false);
  return liste;
}

// The tables of the link's class in the base (every base without one).
std::vector<TTable*> TablesDuLien(const TypeItemInfoAcces& ALien, TBase* ABase) {
  return TReferentiel::ChercherTables(ALien.ClasseArticle, ABase);
}

// The references of the list, which it frees, as a new array.
TArrayOfReferenceArticle* ReferencesDe(TListeArticles* AListe) {
  auto* references = Creer<TArrayOfReferenceArticle>(0, 32);
  for (int32_t i = 0; i < AListe->NombreElements(); ++i) references->AjouterElement(AListe->Reference(i));
  AListe->Free();
  return references;
}

// Walks the list with the link; the list becomes the references found (the values found stay in the
// treatment). False when nothing was found.
bool AppliquerLien(TTraitementInfosAcces& ATraitement, const TypeItemInfoAcces& ALien, std::vector<TTable*> ATables,
                   TListeArticles& AListe) {
  // The link and its tables must be set before the walk, because `TraiterArticle` reads them for
  // each article visited.
  ATraitement.SetItemInfoAcces(ALien);
  ATraitement.SetListeTables(std::move(ATables));
  AListe.Parcourir(&ATraitement);
  // Emptied only after the walk, which reads its articles from this list. The references found sit
  // in the treatment's own list, so they can then be copied in.
  AListe.References().Vider();
  if (TListeArticles* trouves = ATraitement.ArticlesTrouves()) {
    for (int32_t i = 0; i < trouves->NombreElements(); ++i) AListe.Ajouter(trouves->Reference(i));
    return trouves->NombreElements() > 0;
  }
  // With values only, the answer is true although the list is now empty: the values belong to the
  // treatment and go with it.
  return ATraitement.ElementsTrouves() != nullptr;
}

}  // namespace

// --- TInfosAcces -----------------------------------------------------------------------------------

TInfosAcces::TInfosAcces() : TArrayOfItemInfoAcces(0, 4) {}

TInfosAcces::~TInfosAcces() {
  // The path owns the filter of each link it stores.
  for (int32_t i = 0; i < NombreElements(); ++i)
    if (TObject* filtre = Elements(i).FiltreArticle) filtre->Free();
}

bool TInfosAcces::AjouterLien(TypeClasseArticle AClasseArticle, int32_t ANumeroChamp,
                              TCustomFiltreArticle* AFiltreArticle) {
  // A link refused here leaves the filter with the caller, as nothing has been stored.
  if (!AClasseArticle) return false;
  TypeItemInfoAcces lien;
  lien.ClasseArticle = AClasseArticle;
  lien.NumeroChamp = ANumeroChamp;
  // A link given without a filter receives a default one.
  lien.FiltreArticle = AFiltreArticle ? AFiltreArticle : Creer<TCustomFiltreArticle>(false);
  const int32_t avant = NombreElements();
  InsererElement(lien, avant);
  return NombreElements() == avant + 1;
}

TCustomArray* TInfosAcces::ParcourirChemin(TArticle* AArticle) {
  return AArticle ? ParcourirChemin(AArticle->ReferenceOriginal()) : nullptr;
}

// The caller owns the result. It is nil for an empty path, for a start outside a `TCustomTable`,
// or when the last link leads to no article; a path that dies out earlier gives an empty array of
// references instead.
TCustomArray* TInfosAcces::ParcourirChemin(const TypeReferenceArticle& AReference) {
  TCustomTable* depart = TableDuLien(AReference.TableArticle);
  if (NombreElements() == 0 || !depart) return nullptr;
  UniqueObjet<TListeArticles> courante(NouvelleListe());
  courante->Ajouter(AReference);
  TBase* base = depart->Base();
  // Stops before the last link, whose findings are the result and are not turned back into a list.
  // With three links, this loop applies links 0 and 1, and link 2 is applied below.
  for (int32_t i = 0; i + 1 < NombreElements(); ++i) {
    TTraitementInfosAcces traitement(false);
    traitement.SetEstTemporaire(false);
    // Nothing reached before the last link: an empty result.
    if (!AppliquerLien(traitement, Elements(i), TablesDuLien(Elements(i), base), *courante))
      return ReferencesDe(courante.release());
  }
  TTraitementInfosAcces dernier(false);
  dernier.SetEstTemporaire(false);
  const TypeItemInfoAcces lien = Elements(NombreElements() - 1);
  dernier.SetItemInfoAcces(lien);
  dernier.SetListeTables(TablesDuLien(lien, base));
  courante->Parcourir(&dernier);
  TCustomArray* resultat = dernier.ArticlesTrouves() ? static_cast<TCustomArray*>(nullptr) : dernier.ElementsTrouves();
  TListeArticles* articles = dernier.ArticlesTrouves();
  // The treatment frees what it still holds when it goes out of scope, so it has to let go of the
  // findings before they are returned.
  dernier.OublierTrouves();
  if (articles) {
    if (articles->NombreElements() == 0) {
      articles->Free();
      return nullptr;
    }
    return ReferencesDe(articles);
  }
  return resultat;
}

// --- TTraitementInfosAcces -------------------------------------------------------------------------

TTraitementInfosAcces::TTraitementInfosAcces(bool APourChampVirtuel) : FPourChampVirtuel(APourChampVirtuel) {}

TTraitementInfosAcces::~TTraitementInfosAcces() {
  if (FElementsTrouves) FElementsTrouves->Free();
  if (FArticlesTrouves) FArticlesTrouves->Free();
}

void TTraitementInfosAcces::OublierTrouves() {
  FElementsTrouves = nullptr;
  FArticlesTrouves = nullptr;
}

// Handles one article of the walked list and adds to what earlier articles gave. The answer is
// false on every path; the outcome is read from the two found members.
bool TTraitementInfosAcces::TraiterArticle(TObject*) {
  const TypeReferenceArticle reference = ReferenceArticle();
  TCustomTable* table = TableDuLien(reference.TableArticle);
  if (!table) return false;
  // varies: a link's filter is any filter class.
  auto* filtre = ConversionDynamique<TCustomFiltreArticle>(FItemInfoAcces.FiltreArticle);
  // The article's class decides the direction. If it derives from the link's class, the link's
  // field is read on the article itself; if not, the link's tables are searched for articles
  // pointing to it.
  if (!table->ClasseArticle()->HeriteDe(*FItemInfoAcces.ClasseArticle)) {
    // Backward: the articles of the link's tables that reference this one through the link's field.
    if (!FArticlesTrouves) FArticlesTrouves = NouvelleListe();
    for (TTable* t : FListeTables) {
      UniqueObjet<TListeArticles> referencants(t->ChercherReferencants(reference, FItemInfoAcces.NumeroChamp, filtre));
      for (int32_t i = 0; i < referencants->NombreElements(); ++i)
        FArticlesTrouves->Ajouter(referencants->Reference(i));
    }
    return false;
  }
  TCustomChamp* champ = table->Champ(FItemInfoAcces.NumeroChamp);
  if (!champ) return false;
  // varies: the link's field is a field of any class.
  auto* champReference = ConversionDynamique<TChampReference>(champ);
  // For a field that is not a reference, the target is the visited article itself, so the filter
  // and the export below work on that article.
  const TypeReferenceArticle cible = champReference ? champReference->LireValeur(reference.IndiceArticle) : reference;
  // The filter judges the target, not the article being left, and does so before the null test
  // below, so it can be handed a null reference.
  if (filtre) {
    filtre->SetReferenceArticle(cible);
    if (!filtre->SelectionnerArticle(champReference)) return false;
  }
  // For a virtual field, an article with a plain value field is itself kept;
  // `CalculerValeurVirtuelle` reads the values later from the list.
  if (champReference || FPourChampVirtuel) {
    if (!FArticlesTrouves) FArticlesTrouves = NouvelleListe();
    // A null reference adds nothing, but the list already exists, so the caller sees an empty list
    // of articles and not an absence of findings.
    if (!EstReferenceNulle(cible)) FArticlesTrouves->Ajouter(cible);
    return false;
  }
  // The first value is written at position 0 of a new array, and later ones at its current count,
  // after those already there.
  int32_t position = 0;
  if (!FElementsTrouves)
    FElementsTrouves = champ->ConstruireArray(1);
  else
    position = FElementsTrouves->NombreElements();
  champ->ExporterVersArray(cible.IndiceArticle, FElementsTrouves, position);
  return false;
}

// --- TInfosAccesPourChamp --------------------------------------------------------------------------

TInfosAccesPourChamp::TInfosAccesPourChamp(TInfosAcces* AInfosAcces) : FInfosAcces(AInfosAcces) {}

TInfosAccesPourChamp::~TInfosAccesPourChamp() {
  // Only the fields of tables still declared: the others went with their tables.
  const auto tables = TReferentiel::ChercherTables(&ClasseArticleRacine(), nullptr);
  for (TCustomChamp* champ : FAbonnements) {
    // varies: a field's table is one of the referential's tables.
    auto* table = ConversionDynamique<TTable>(champ->Table());
    if (std::find(tables.begin(), tables.end(), table) != tables.end())
      champ->EventSurModificationChamp().Remove(
          TMethode<void(TCustomChamp*)>::De(this, &TInfosAccesPourChamp::FaireSurModificationChamp));
  }
}

// Only raises the flag; nothing is recomputed until a value is read, so a hundred changes in a row
// cost one refresh.
void TInfosAccesPourChamp::FaireSurModificationChamp(TCustomChamp*) { FMettreAJour = true; }

// Always answers a list, owned by the caller. A link that finds nothing does not stop the loop:
// the following links simply walk an empty list. An empty path gives back the starting article
// alone.
TListeArticles* TInfosAccesPourChamp::ParcourirChemin(const TypeReferenceArticle& AReference) {
  TCustomTable* depart = TableDuLien(AReference.TableArticle);
  if (!FBase && depart) FBase = depart->Base();
  // Done on the first call only. Repeating it would add the handler to the same fields again and
  // lengthen `FTables` beyond the number of links.
  if (!FTablesConnues) {
    FTablesConnues = true;
    for (int32_t i = 0; i < FInfosAcces->NombreElements(); ++i) {
      const TypeItemInfoAcces lien = FInfosAcces->Lien(i);
      // One entry per link, even when no table is found, because the walk below takes the tables
      // by the link's rank.
      FTables.push_back(TablesDuLien(lien, FBase));
      for (TTable* table : FTables.back()) {
        TCustomChamp* champ = table->Champ(lien.NumeroChamp);
        if (!champ) continue;
        champ->EventSurModificationChamp().Add(
            TMethode<void(TCustomChamp*)>::De(this, &TInfosAccesPourChamp::FaireSurModificationChamp));
        // Remembered because the handler is bound to this object and the destructor has to remove
        // it.
        FAbonnements.push_back(champ);
      }
    }
  }
  TListeArticles* courante = NouvelleListe();
  courante->Ajouter(AReference);
  for (int32_t i = 0; i < FInfosAcces->NombreElements(); ++i) {
    TTraitementInfosAcces traitement(true);
    traitement.SetEstTemporaire(false);
    // `AppliquerLien` takes the tables by value, so the kept entry is copied and remains usable
    // for the next call.
    AppliquerLien(traitement, FInfosAcces->Lien(i), FTables[static_cast<size_t>(i)], *courante);
  }
  FMettreAJour = false;
  return courante;
}

// --- the verification of the paths ------------------------------------------------------------------

bool VerifierChemin(const TChampPublie& AChamp, TypeItemInfoAcces& ALienInvalide) {
  TInfosAcces* chemin = AChamp.InfosAcces();
  if (!chemin) return true;
  auto estReferenceArticle = [](const TChampPublie& D) {
    return D.LeType() == TTypeKind::tkClass && D.Classe().HeriteDe(ClasseArticleRacine());
  };
  auto descend = [](const TClasse* AClasse, const TClasse& AAncetre) { return AClasse && AClasse->HeriteDe(AAncetre); };
  // `c` is the field of the previous step, starting with the virtual field itself, whose parent
  // class is where the path begins.
  const TChampPublie* c = &AChamp;
  for (int32_t k = 0; k < chemin->NombreElements(); ++k) {
    const TypeItemInfoAcces lien = chemin->Lien(k);
    // Written for every link tested, so it names a faulty link only when the answer is false;
    // after a success it holds the last link.
    ALienInvalide = lien;
    const TListeChampsPublies champs = TReferentiel::ConstruireListeChampsPublies(lien.ClasseArticle);
    const TChampPublie* d = lien.NumeroChamp >= 0 && static_cast<size_t>(lien.NumeroChamp) < champs.size()
                                ? champs[static_cast<size_t>(lien.NumeroChamp)]
                                : nullptr;
    if (!d) return false;
    bool valide = false;
    // For a virtual field of a class Client, a link through a Commande field of type Client passes
    // the second test (backward). A next link through another Commande field passes the first, and
    // one through a field of the class that `c` references passes the third.
    if (estReferenceArticle(*d)) {
      // The field belongs to the class reached so far, or references it.
      valide = descend(c->ClasseParente(), *d->ClasseParente()) || descend(c->ClasseParente(), d->Classe()) ||
               (c->LeType() == TTypeKind::tkClass && c->Classe().HeriteDe(*d->ClasseParente()));
    }
    // A plain field suits a virtual field of the same kind or one holding a `TCustomArray`; a
    // reference field needs a virtual field holding a `TListeArticles`.
    if (k == chemin->NombreElements() - 1) {
      // The last link: its field's kind against the virtual field's.
      if (d->LeType() != TTypeKind::tkClass)
        valide = AChamp.LeType() == d->LeType() ||
                 (AChamp.LeType() == TTypeKind::tkClass && AChamp.Classe().HeriteDe(TCustomArray::ClasseStatique()));
      else
        valide = estReferenceArticle(*d) && AChamp.LeType() == TTypeKind::tkClass &&
                 AChamp.Classe().HeriteDe(TListeArticles::ClasseStatique());
    }
    if (!valide) return false;
    c = d;
  }
  return true;
}

// --- TChampVirtuel ---------------------------------------------------------------------------------

TChampVirtuel::TChampVirtuel(const std::string& ANom, TTableDesChamps* ATable,
                             TGestionnaireIndicesExternes* AGestionnaire, TInfosAcces* AInfosAcces)
    : TChampObject(ANom, ATable, AGestionnaire, true), FInfosAccesChamp(Creer<TInfosAccesPourChamp>(AInfosAcces)) {}

TChampVirtuel::~TChampVirtuel() { FInfosAccesChamp->Free(); }

TObject* TChampVirtuel::LireValeur(TypeIndiceArticle AIndice) {
  const TypeReferenceArticle original = Table()->ReferenceOriginal(AIndice);
  if (EstReferenceNulle(original) || !Table()->GestionnaireIndices().EstIndiceUtilise(AIndice)) return nullptr;
  // Forgetting every computed index makes the test below succeed for this one, so the walk runs
  // and lowers the flag.
  if (FInfosAccesChamp->MettreAJour()) FIndicesCalcules.clear();
  if (FIndicesCalcules.count(AIndice) == 0) {
    TInfosAcces* chemin = FInfosAccesChamp->InfosAcces();
    const int32_t dernier = chemin->NombreElements() > 0 ? chemin->Lien(chemin->NombreElements() - 1).NumeroChamp : 0;
    TObject* valeur = CalculerValeurVirtuelle(FInfosAccesChamp->ParcourirChemin(original), dernier);
    EcrireValeur(AIndice, valeur);
    // The index is recorded rather than deduced from the stored value, so a nil result also counts
    // as computed and is not sought again.
    FIndicesCalcules.insert(AIndice);
  }
  return TChampObject::LireValeur(AIndice);
}

// Takes over `AListe`: it is freed, or returned as the value itself.
TObject* TChampVirtuel::CalculerValeurVirtuelle(TListeArticles* AListe, int32_t ANumeroChamp) {
  if (!AListe) return nullptr;
  if (AListe->NombreElements() == 0) {
    AListe->Free();
    return nullptr;
  }
  TCustomTable* table = TableDuLien(AListe->Reference(0).TableArticle);
  TCustomChamp* champ = table ? table->Champ(ANumeroChamp) : nullptr;
  if (!champ || champ->EstChampReference()) return AListe;
  // Must come after the return above, since the list handed back there would otherwise be freed on
  // leaving.
  UniqueObjet<TListeArticles> liste(AListe);
  TCustomArray* valeurs = champ->ConstruireArray(liste->NombreElements());
  for (int32_t i = 0; i < liste->NombreElements(); ++i) {
    const TypeReferenceArticle reference = liste->Reference(i);
    TCustomTable* t = TableDuLien(reference.TableArticle);
    // The field is looked up in each article's own table, as the list may mix several tables; only
    // the array's type comes from the first article.
    if (TCustomChamp* c = t ? t->Champ(ANumeroChamp) : nullptr)
      c->ExporterVersArray(reference.IndiceArticle, valeurs, valeurs->NombreElements());
  }
  return valeurs;
}

}  // namespace nv
