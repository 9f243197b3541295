/*
 * Keeps the articles of one class as parallel field arrays and lets them be created, read,
 * changed, deleted, ordered and checked. An external index identifies an article for its whole
 * life, while its place in the arrays may move; the public number is the index plus one. The base
 * table moves values and places, and the derived one wraps each write in a duplicate test, index
 * upkeep and rollback. A deletion first settles the articles that refer to the doomed one, then
 * clears indexes, then values. Failures mostly return false, null or AucunArticle and leave a code
 * in the table.
 */
#include "exchange/objectdb/table.h"

#include "core/formatter.h"
#include "exchange/objectdb/base.h"
#include "exchange/objectdb/infos_acces.h"
#include "exchange/objectdb/references.h"
#include "exchange/objectdb/referentiel.h"
#include "exchange/objectdb/service_collectables.h"
#include "exchange/objectdb/transitoires.h"

namespace nv {

// --- TCustomTable ---------------------------------------------------------------------------------

TCustomTable::TCustomTable(TypeClasseArticle AClasse, TBase* ABase) : TCustomTable(AClasse, ABase, false) {}

// The position of a descriptor in the published list becomes the position of its field in FChamps,
// so virtual fields take a slot too and the numbers stay in step with the class. The tests below
// run from the most special case to the most general one.
TCustomTable::TCustomTable(TypeClasseArticle AClasse, TBase* ABase, bool ATransitoire)
    : TTableDesChamps(false), FClasseArticle(AClasse), FBase(ABase), FTransitoire(ATransitoire) {
  FChampArticle.reset(Creer<TChampArticle>("Articles", this, &FGestionnaire));
  if (!TReferentiel::DeclarerClasseArticle(AClasse))
    throw Exception(FormaterMessage(MsgMetaInfoIncompletes, {AClasse->Nom}));
  TArticle::DeclarerMetaInfoChamps();
  for (TChampPublie* descripteur : TReferentiel::ConstruireListeChampsPublies(AClasse)) {
    if (descripteur->Virtuel()) {
      FChamps.emplace_back(
          Creer<TChampVirtuel>(descripteur->Libelle(), this, &FGestionnaire, descripteur->InfosAcces()));
      continue;
    }
    // This has to come before the plain object test: a reference to an article is also of kind
    // tkClass and would otherwise be stored as an ordinary object pointer.
    if (descripteur->LeType() == TTypeKind::tkClass && descripteur->Classe().HeriteDe(ClasseArticleRacine())) {
      FChamps.emplace_back(Creer<TChampReference>(
          descripteur->Libelle(), this, &FGestionnaire, static_cast<TypeClasseArticle>(&descripteur->Classe()),
          descripteur->ReferenceNulle(), descripteur->RegleSuppressionReference(), descripteur->ReferenceIndexee()));
      continue;
    }
    if (descripteur->LeType() == TTypeKind::tkClass) {
      // Values are freed only when the descriptor asks for it and the table is not one of
      // transient copies, whose object pointers must not be freed a second time.
      FChamps.emplace_back(Creer<TChampObject>(descripteur->Libelle(), this, &FGestionnaire,
                                               descripteur->LibererValeurs() && !EstTransitoire()));
      continue;
    }
    if (descripteur->LeType() == TTypeKind::tkInterface) {
      FChamps.emplace_back(Creer<TChampInterface>(descripteur->Libelle(), this, &FGestionnaire, false));
      continue;
    }
    // What is left is found by the name of its type. An unknown type raises here, before the table
    // is declared anywhere; since the constructor has not finished, the destructor body does not
    // run and there is no registration to undo.
    IPtr<IInstanciateurChamp> instanciateur = InstanciateurChampDuType(descripteur->NomDuType());
    if (!instanciateur) throw Exception(FormaterMessage(MsgMetaInfoIncompletes, {descripteur->NomDuType()}));
    FChamps.emplace_back(instanciateur->InstancierChamp(descripteur->Libelle(), this, &FGestionnaire, false));
  }
  FChamps.shrink_to_fit();
  // The callback captures this, so it must be withdrawn before the fields disappear; the
  // destructor does so.
  FGestionnaire.SetCompactage([this] { CompacterPlaces(); });
  // Registration comes last, when all the fields exist, because from here on other code can reach
  // the table.
  TReferentiel::DeclarerTable(this);
  TSingletonCollectables::Ajouter(static_cast<ICollectable*>(this));
}

// Undoes the constructor in reverse: the collector and the referential let go first, then the
// compaction callback, and only then are the arrays freed, so that nothing can ask for a
// compaction of half-destroyed fields.
TCustomTable::~TCustomTable() {
  TSingletonCollectables::Enlever(static_cast<ICollectable*>(this));
  TReferentiel::EnleverTable(this);
  FGestionnaire.SetCompactage({});
  FChampArticle.reset();
  FChamps.clear();
}

// Null for a number outside the range, which AjouterIndex and ComparerArticles use as their test
// for an unknown field.
TCustomChamp* TCustomTable::Champ(int32_t ANumeroChamp) const {
  return ANumeroChamp >= 0 && ANumeroChamp < NombreChamps() ? FChamps[static_cast<size_t>(ANumeroChamp)].get()
                                                            : nullptr;
}

// The holes go first, while the manager still knows their places; the manager and the fields are
// then tightened. Pointers obtained from ChampArticle are no longer usable afterwards.
void TCustomTable::Compacter() {
  CompacterPlaces();
  FGestionnaire.Compacter();
  for (auto& champ : FChamps) champ->Collecter();
  FChampArticle->Collecter();
}

void TCustomTable::Collecter(TypeOptionsCollecte AModeCollectable, IPtr<IErreur>&) {
  // The product of the two option sets is their intersection. With the default {OC_Globale}, a
  // mode that lacks OC_Globale leaves the table alone.
  if (FCollecteActive && !(AModeCollectable * FOptionsCollecte).EstVide()) Compacter();
}

void TCustomTable::ViderArticles() {
  FGestionnaire.Vider();
  for (auto& champ : FChamps) champ->Vider();
  FChampArticle->Vider();
  FNombreArticles = 0;
}

// Fields are paired by number, so both tables must describe the same class. Virtual fields hold
// nothing to copy. No index is touched here, which is why TTable replaces EcrireArticle instead of
// relying on this.
bool TCustomTable::CopierValeurs(TCustomTable* ATableSource, TypeIndiceArticle AIndiceSource,
                                 TypeIndiceArticle AIndiceDest) {
  for (auto& champ : FChamps)
    if (!champ->Virtuel())
      champ->AffecterValeurChamp(ATableSource->Champ(champ->NumeroChamp()), AIndiceSource, AIndiceDest);
  return true;
}

// This version only overwrites: AIndice must already be in use, and it is handed back unchanged.
bool TCustomTable::EcrireArticle(TArticle* AArticle, TypeIndiceArticle& AIndice) {
  return CopierValeurs(AArticle->Table(), AArticle->IndiceArticle(), AIndice);
}

// An index is the lasting identity of an article, a place is its current row in the arrays. If the
// manager hands back a hole, the row already exists; otherwise one empty row is inserted at the
// same place in each field and in the article objects, because all the arrays must keep the same
// length.
TypeIndiceArticle TCustomTable::NouvelIndice() {
  bool placeGardee = false;
  int32_t place = 0;
  const TypeIndiceArticle indice = FGestionnaire.NouvelIndice(placeGardee, place);
  // A hole's values were emptied when it was made.
  if (!placeGardee) {
    for (auto& champ : FChamps) champ->InsererValeurNulle(place);
    FChampArticle->InsererValeurNulle(place);
  }
  ++FNombreArticles;
  return indice;
}

// There are two ways to give an index back. A transient table, or an index without a place of its
// own, removes the row at AIndiceInterne at once. Otherwise the row is emptied at its own place
// and kept as a hole, so deleting one article does not shift the rows behind it; AIndiceInterne is
// not used on that path.
void TCustomTable::Abandonner(int32_t AIndiceInterne, TypeIndiceArticle AIndice) {
  int32_t place = 0;
  if (FTransitoire || !FGestionnaire.IndiceExterneEnPlace(AIndice, place)) {
    FGestionnaire.LibererIndiceExterne(AIndice);
    for (auto& champ : FChamps) champ->SupprimerValeurALIndice(AIndiceInterne);
    FChampArticle->Retirer(AIndiceInterne);
    --FNombreArticles;
    return;
  }
  for (auto& champ : FChamps) champ->ViderPlace(place);
  FChampArticle->OublierArticle(place);
  int32_t placesFinales = 0;
  FGestionnaire.LibererEnGardantLaPlace(AIndice, placesFinales);
  // The places that end the arrays and belong to no index: cut from the end, nothing moves.
  if (placesFinales > 0) {
    // For example, with rows 0 to 4 and row 3 already a hole, releasing row 4 leaves two unowned
    // rows at the end, and each array is cut to three.
    for (auto& champ : FChamps) champ->CouperFin(placesFinales);
    FChampArticle->CouperFin(placesFinales);
  }
  --FNombreArticles;
  // Tested last, once the new hole is counted and the arrays have their final length; compacting
  // earlier would work from an outdated list of places.
  if (FGestionnaire.CompactageDu()) CompacterPlaces();
}

// The list of places is taken once and applied to each array, so all of them lose the same rows.
// The manager forgets the holes only afterwards, since the list comes from it.
void TCustomTable::CompacterPlaces() {
  if (FGestionnaire.NombreTrous() == 0) return;
  const std::vector<int32_t> places = FGestionnaire.PlacesDesTrous();
  for (auto& champ : FChamps) champ->RetirerPlaces(places);
  FChampArticle->RetirerPlaces(places);
  FGestionnaire.OublierTrous();
}

bool TCustomTable::SupprimerParNumero(TypeNumeroArticle ANumero) {
  int32_t position = 0;
  // The bounds are checked before the subtraction is used: number 1 is index 0, and AucunArticle
  // is the marker for no article, not a number.
  if (ANumero < 1 || ANumero == AucunArticle || !FGestionnaire.IndiceExterneEnIndiceInterne(ANumero - 1, position)) {
    FDerniereErreur = -1;
    return false;
  }
  Abandonner(position, ANumero - 1);
  return true;
}

bool TCustomTable::SupprimerArticle(TypeNumeroArticle ANumeroArticle) { return SupprimerParNumero(ANumeroArticle); }

bool TCustomTable::SupprimerArticle(TArticle* AArticle) {
  return AArticle && SupprimerParNumero(AArticle->NumeroArticle());
}

// Both tables lose their holes first, so that the copied index manager and the copied fields agree
// on which row belongs to which index. The source is therefore compacted too, though its articles
// keep their indexes.
void TCustomTable::Assign(TCustomTable* ATableSrc) {
  if (!ATableSrc || ATableSrc == this) return;
  // The class descriptors must be the same object; a derived class is refused as well.
  // TTable::Assign relies on this for its cast.
  if (ATableSrc->FClasseArticle != FClasseArticle) throw EInvalidCast(MsgTranstypageIncorrect);
  ATableSrc->CompacterPlaces();
  CompacterPlaces();
  FGestionnaire.Assign(ATableSrc->FGestionnaire);
  for (auto& champ : FChamps) champ->Assign(ATableSrc->Champ(champ->NumeroChamp()));
  // The article objects are the source's: this table makes its own on demand.
  FChampArticle->Collecter();
  // One null per source row keeps this array as long as the fields. Without them, a later
  // insertion or removal by place would hit the wrong row here.
  FChampArticle->Valeurs()->Vider();
  for (int32_t i = 0; i < ATableSrc->FChampArticle->NombreElements(); ++i) FChampArticle->InsererValeurNulle(i);
  FNombreArticles = ATableSrc->FNombreArticles;
}

bool TCustomTable::AssignerValeurs(TArticle* AArticle, TypeIndiceArticle AIndice) {
  if (!EstIndiceValide(AIndice)) {
    FDerniereErreur = -1;
    return false;
  }
  // A local copy, because EcrireArticle takes the index by reference and may change it.
  TypeIndiceArticle indice = AIndice;
  if (!EcrireArticle(AArticle, indice)) {
    // In a TTable the virtual write may just have set -2 or -3; callers of this method see -7
    // instead.
    FDerniereErreur = -7;
    return false;
  }
  return true;
}

// The number is not checked at this level, so the caller must pass one that is in use; TTable adds
// the check.
bool TCustomTable::ModifierArticle(TypeNumeroArticle ANumeroArticle, TArticle* AModele) {
  TypeIndiceArticle indice = ANumeroArticle - 1;
  return EcrireArticle(AModele, indice);
}

// Only the codes that the storage itself knows have a text here. TTable handles its own and falls
// back on this one; code 0 gives an empty string.
std::string TCustomTable::StrDerniereErreur() const {
  switch (FDerniereErreur) {
    case -1: return "Article inexistant";
    case -6: return "Suppression article impossible";
    case -7: return "Assignation impossible";
    case -8: return "Table pleine";
    default: return std::string();
  }
}

// The first field that differs decides, in field number order. Fields without a counterpart in the
// article's table are skipped, so an article attached to no table compares as equal.
int TCustomTable::ComparerArticles(TypeIndiceArticle AIndice, TArticle* AArticle) {
  for (auto& champ : FChamps) {
    TCustomChamp* source = AArticle->Table() ? AArticle->Table()->Champ(champ->NumeroChamp()) : nullptr;
    if (!source) continue;
    const int r = champ->ComparerValeurChamp(source, AArticle->IndiceArticle(), AIndice, 0, nullptr);
    if (r != 0) return r;
  }
  return 0;
}

bool TCustomTable::GetTraceActive() { return TraceActiveDelegue(FDelegueTracable); }
void TCustomTable::SetTraceActive(bool AValeur) { SetTraceActiveDelegue(FDelegueTracable, AValeur); }

std::string TCustomTable::Tracer(bool AComplet, TCustomTraceur* ATraceur) {
  if (!GetTraceActive()) return std::string();
  return TracerParagrapheClasse(ClassName(), ATraceur, [&](TCustomTraceur* traceur) {
    return TracerAttributs(traceur) + TracerElements(AComplet, traceur);
  });
}

std::string TCustomTable::TraceDebug() {
  if (!GetTraceActive()) return std::string();
  return "Table de '" + std::string(FClasseArticle->Nom) + "' (" + std::to_string(FNombreArticles) + " élément(s))";
}

bool TCustomTable::ObtenirInterface(const TGUID& iid, IInterface** obj) {
  return TrouverInterface<ITracable, ICollectable>(this, iid, obj) || TTableDesChamps::ObtenirInterface(iid, obj);
}

// --- TTable ---------------------------------------------------------------------------------------

TTable::TTable(TypeClasseArticle AClasse, TBase* ABase, bool AAvecIndex) : TCustomTable(AClasse, ABase) {
  if (AAvecIndex) {
    FIndex0 = AjouterIndex("Index0", {}, ruiSansRegle);
    if (AClasse->DeclarerIndexParDefaut) AClasse->DeclarerIndexParDefaut(*this);
  }
  FIIndexPublics = NombreIndex();
}

// The indexes work on fields owned by the base class, so they are destroyed here, while those
// fields still exist.
TTable::~TTable() {
  FEtat = EI_Detruite;
  FAVerifier.reset();
  FIndex.clear();
}

TIndex* TTable::Index(int32_t ANumeroIndex) const {
  return ANumeroIndex >= 0 && ANumeroIndex < NombreIndex() ? FIndex[static_cast<size_t>(ANumeroIndex)].get() : nullptr;
}

void TTable::SetEtat(TypeEtatInstance AValeur) {
  if (AValeur == FEtat) return;
  for (auto& index : FIndex) {
    if (!index) continue;
    index->SetEtat(AValeur);
    // The index reports no result, so its state is read back to learn whether it accepted the
    // change.
    if (index->Etat() != AValeur) {
      SetDerniereErreur(-5);
      return;
    }
  }
  FEtat = AValeur;
}

void TTable::Compacter() {
  TCustomTable::Compacter();
  FIndex.shrink_to_fit();
}

void TTable::Assign(TCustomTable* ATableSrc) {
  if (!ATableSrc || ATableSrc == this) return;
  TCustomTable::Assign(ATableSrc);
  auto* source = static_cast<TTable*>(ATableSrc);  // same class, checked by the inherited copy
  // Only the built-in indexes are paired by number, as the shared class declares them in both
  // tables. The number of an index added later means nothing in the other table.
  for (int32_t i = 0; i < FIIndexPublics; ++i)
    if (Index(i) && source->Index(i)) Index(i)->Assign(source->Index(i));
}

std::string TTable::StrDerniereErreur() const {
  std::string texte;
  switch (DerniereErreur()) {
    case -2: texte = "Création d'un doublon"; break;
    case -3: texte = "Erreur sur indexation"; break;
    case -4: texte = "Index non existant"; break;
    case -5: texte = "Echec dans le tri des articles selon index"; break;
    default: texte = TCustomTable::StrDerniereErreur();
  }
  if (texte.empty()) return texte;
  return "Table de " + std::string(ClasseArticle()->Nom) + " : " + texte;
}

// The field checks come before the insertion, so a wrong number adds no index. The returned number
// is a position in FIndex and stays valid, because slots are not erased.
int32_t TTable::AjouterIndex(const std::string& ANom, const std::vector<TypeDefinitionChampIndex>& AChamps,
                             TypeRegleUniciteIndex ARegleUnicite) {
  try {
    for (const TypeDefinitionChampIndex& d : AChamps)
      if (!Champ(d.NumeroChamp)) throw Exception("champ inexistant");
    FIndex.emplace_back(Creer<TIndex>(ANom, this, AChamps, ARegleUnicite));
  } catch (const std::exception&) {
    return AucunArticle;
  }
  return NombreIndex() - 1;
}

void TTable::AjouterIndexDeNumero(int32_t ANumeroAttendu, const std::string& ANom,
                                  const std::vector<TypeDefinitionChampIndex>& AChamps,
                                  TypeRegleUniciteIndex ARegleUnicite) {
  const std::string nom = std::string(ClasseArticle()->Nom) + "." + ANom;
  if (AjouterIndex(nom, AChamps, ARegleUnicite) == ANumeroAttendu) return;
  std::string message = MsgNumeroIndexAttendu;
  // Each placeholder is four characters long, hence the length passed to replace. Both must be
  // present in the message: a failed find gives npos, on which replace throws.
  message.replace(message.find("%0:s"), 4, nom);
  message.replace(message.find("%1:d"), 4, std::to_string(ANumeroAttendu));
  throw Exception(message);
}

void TTable::SupprimerIndex(int32_t ANumeroIndex) {
  // The slot is emptied rather than erased, so the indexes behind it keep their numbers. That is
  // why loops over FIndex have to test for null.
  if (ANumeroIndex >= FIIndexPublics && ANumeroIndex < NombreIndex()) FIndex[static_cast<size_t>(ANumeroIndex)].reset();
}

bool TTable::ChampSurCleUnique(int32_t ANumeroChamp) const {
  for (const auto& index : FIndex)
    if (index && index->ChampSurCleUnique(ANumeroChamp)) return true;
  return false;
}

void TTable::CreerArticlesParDefaut() {
  if (ClasseArticle()->CreerArticlesParDefaut) ClasseArticle()->CreerArticlesParDefaut(*this);
}

// The result drives the whole write: if a modification changes only field 3, only field 3 is
// saved, taken out of the indexes, written and indexed again. On a creation there is no stored row
// to compare with, so ACreation is tested first. Numbers stop at 255, the same bound as in the
// loops of EcrireArticle.
TypeEnsembleChamps TTable::ChampsAEcrire(TArticle* AArticle, TypeIndiceArticle AIndice, bool ACreation) {
  TypeEnsembleChamps champs;
  TCustomTable* source = AArticle->Table();
  for (int32_t numero = 0; numero < std::min(NombreChamps(), 256); ++numero) {
    TCustomChamp* champ = Champ(numero);
    if (champ->Virtuel()) continue;
    if (ACreation ||
        champ->ComparerValeurChamp(source->Champ(numero), AArticle->IndiceArticle(), AIndice, 0, nullptr) != 0)
      champs.set(static_cast<size_t>(numero));
  }
  return champs;
}

// The order matters: find the changed fields, test for duplicates, save the old values, leave the
// indexes, write, then enter the indexes again. Everything up to the duplicate test only reads the
// articles, so a refusal there needs no rollback.
bool TTable::EcrireArticle(TArticle* AArticle, TypeIndiceArticle& AIndice) {
  // Recorded now, because AIndice receives the new index further down and can no longer tell a
  // creation from a modification.
  const bool creation = AIndice == AucunArticle;
  const TypeEnsembleChamps champs = ChampsAEcrire(AArticle, AIndice, creation);
  if (champs.none()) {
    // Nothing to write: a modification is done, a creation has nothing to number.
    if (!creation) return true;
    SetDerniereErreur(-7);
    return false;
  }
  TCustomTable* source = AArticle->Table();
  const TypeIndiceArticle indiceSource = AArticle->IndiceArticle();
  if (FEtat != EI_EnChargement) {
    FIndexDoublon = AucunArticle;
    const TypeCleRecherche cle = AArticle->CleRecherche();
    // Starts at 1 because Index0 has no key field and orders by number, so it has no key to
    // duplicate. FIndexDoublon tells the caller which index refused.
    for (int32_t i = 1; i < NombreIndex(); ++i) {
      if (Index(i) && Index(i)->EstUnDoublon(cle, champs)) {
        FIndexDoublon = i;
        SetDerniereErreur(-2);
        return false;
      }
    }
  }
  // The old values, to put back when an index refuses the article.
  std::vector<std::pair<TCustomChamp*, UniqueObjet<TCustomArray>>> anciennes;
  if (creation) {
    // A new row belongs to no index yet and has no old values, so a creation skips both the saving
    // and the unindexing.
    AIndice = NouvelIndice();
  } else {
    for (int32_t numero = 0; numero < 256 && numero < NombreChamps(); ++numero) {
      if (!champs.test(static_cast<size_t>(numero))) continue;
      TCustomChamp* champ = Champ(numero);
      // Each changed field builds a one-element array of its own kind, which lets the old value be
      // kept without knowing its type.
      UniqueObjet<TCustomArray> sauvegarde(champ->ConstruireArray(1));
      champ->ExporterVersArray(AIndice, sauvegarde.get(), 0);
      anciennes.emplace_back(champ, std::move(sauvegarde));
    }
    // The article leaves the indexes while the fields still hold its old values; an ordered index
    // must release an entry under the key by which it was sorted.
    for (auto& index : FIndex)
      if (index) index->DesindexerArticle(AIndice, champs, false);
  }
  for (int32_t numero = 0; numero < 256 && numero < NombreChamps(); ++numero) {
    if (!champs.test(static_cast<size_t>(numero))) continue;
    if (creation)
      Champ(numero)->AffecterValeurNouvelArticle(source->Champ(numero), indiceSource, AIndice);
    else
      Champ(numero)->AffecterValeurChamp(source->Champ(numero), indiceSource, AIndice);
  }
  // Unlike the duplicate test, this loop includes index 0, which must also know the article. It
  // goes on while the indexes accept and enters the rollback at the first refusal.
  for (int32_t i = 0; i < NombreIndex(); ++i) {
    if (!Index(i) || Index(i)->IndexerArticle(AIndice, champs, creation, false)) continue;
    // Refused: every index and value as before the write.
    for (int32_t j = 0; j < i; ++j)
      if (Index(j)) Index(j)->DesindexerArticle(AIndice, champs, creation);
    if (creation) {
      // Its references leave their indexes too: the index goes back to the table, and the next article
      // given it must be in none.
      for (auto& champ : FChamps) champ->DesindexerChamp(AIndice, true);
      // Abandonner needs the current row as well as the index, so the row is looked up here.
      // AIndice then returns to AucunArticle, and the caller does not see an index that was given
      // back.
      int32_t position = 0;
      if (GestionnaireIndices().IndiceExterneEnIndiceInterne(AIndice, position)) Abandonner(position, AIndice);
      AIndice = AucunArticle;
    } else {
      // Values first, then indexes, since indexing reads the fields. All the indexes are refilled
      // because all were left before the write: with four of them and a refusal by index 2,
      // indexes 0 and 1 have just been undone, 2 and 3 do not hold the article, and the four take
      // it back together.
      for (auto& [champ, sauvegarde] : anciennes) champ->ImporterDepuisArray(sauvegarde.get(), 0, AIndice);
      for (auto& index : FIndex)
        if (index) index->IndexerArticle(AIndice, champs, false, false);
    }
    SetDerniereErreur(-3);
    return false;
  }
  return true;
}

// The object is detached before the write and attached to the new number only on success, so after
// a refusal it stays detached. The first index, 0, gives number 1.
TypeNumeroArticle TTable::CreerArticle(TArticle* AArticle) {
  if (!AArticle) return AucunArticle;
  AArticle->DereferencerArticle();
  TypeIndiceArticle indice = AucunArticle;
  if (!EcrireArticle(AArticle, indice)) return AucunArticle;
  AArticle->ReferencerArticle(this, indice + 1, false);
  // FAVerifier exists only during a verification; adding the article makes the running walk visit
  // it as well.
  if (FAVerifier) FAVerifier->Ajouter({indice, this});
  return indice + 1;
}

bool TTable::ModifierArticle(TypeNumeroArticle ANumeroArticle, TArticle* AModele) {
  // EcrireArticle does not check the index and reads AucunArticle as a request to create, so a bad
  // number must stop here.
  if (!EstNumeroValide(ANumeroArticle)) {
    SetDerniereErreur(-1);
    return false;
  }
  TypeIndiceArticle indice = ANumeroArticle - 1;
  if (!EcrireArticle(AModele, indice)) return false;
  if (FAVerifier) FAVerifier->Ajouter({indice, this});
  return true;
}

// The refusals that need no change come first, then the referencing articles are dealt with, and
// only then does the article itself go.
bool TTable::SupprimerArticle(TArticle* AArticle) {
  const TypeIndiceArticle indice = AArticle ? AArticle->NumeroArticle() - 1 : AucunArticle;
  int32_t position = 0;
  if (!AArticle || AArticle->NumeroArticle() == AucunArticle ||
      !GestionnaireIndices().IndiceExterneEnIndiceInterne(indice, position)) {
    SetDerniereErreur(-1);
    return false;
  }
  if (AArticle->SuppressionImpossible()) {
    SetDerniereErreur(-6);
    return false;
  }
  {
    // The articles deleted with this one, and the references redirected away from it.
    TSuppressionEnCours enCours({indice, this});
    if (!DetruireReferencants({indice, this})) {
      SetDerniereErreur(-6);
      return false;
    }
  }
  // The position is looked up again because the cascade may have deleted other articles of this
  // same table and moved the rows. It also catches the case where the article itself is gone by
  // now.
  if (!GestionnaireIndices().IndiceExterneEnIndiceInterne(indice, position)) {
    SetDerniereErreur(-6);
    return false;
  }
  // References and indexes are cleared while the values are still in place, since Abandonner
  // empties the row and may compact the arrays.
  for (auto& champ : FChamps) champ->DesindexerChamp(indice, true);
  for (auto& index : FIndex)
    if (index) index->DesindexerArticle(indice, {}, true);
  Abandonner(position, indice);
  // Without this, a running verification would still come to an article that no longer exists.
  if (FAVerifier) FAVerifier->Enlever({indice, this});
  if (TTableDeTransitoires* transitoires = TTableDeTransitoires::GetTable(ClasseArticle(), false))
    transitoires->TraiterSuppressionArticle(indice, this);
  return true;
}

bool TTable::SupprimerArticle(TypeNumeroArticle ANumeroArticle) {
  if (!EstNumeroValide(ANumeroArticle)) {
    SetDerniereErreur(-1);
    return false;
  }
  return SupprimerArticle(AccederParNumero(ANumeroArticle, maTable));
}

// The two modes treat an unknown number differently: maTransitoire gives null, while maTable gives
// an invalidated object, so in that mode a null test does not detect a missing article.
TArticle* TTable::AccederParNumero(TypeNumeroArticle ANumeroArticle, TypeModeArticle AModeArticle) {
  if (AModeArticle == maTransitoire)
    return EstNumeroValide(ANumeroArticle) ? TArticle::CreerTransitoire(ClasseArticle(), this, ANumeroArticle)
                                           : nullptr;
  if (EstNumeroValide(ANumeroArticle)) return ChampArticle()->Article(ANumeroArticle - 1);
  TArticle* article = ClasseArticle()->Fabrique ? ClasseArticle()->Fabrique(this, maTable, ANumeroArticle)
                                                : Creer<TArticle>(this, maTable, ANumeroArticle);
  article->Invalider();
  return article;
}

TArticle* TTable::AccederParRang(int32_t ANumeroIndex, TypeRangArticle ARangArticle, TypeModeArticle AModeArticle) {
  TIndex* index = Index(ANumeroIndex);
  if (!index) {
    SetDerniereErreur(-4);
    return nullptr;
  }
  const TypeIndiceArticle indice = index->ChercherIndiceArticle(ARangArticle);
  if (indice == AucunArticle) {
    SetDerniereErreur(-1);
    return nullptr;
  }
  TArticle* article = AccederParNumero(indice + 1, AModeArticle);
  // The object remembers the rank it was reached by; access by number alone does not set it.
  if (article) article->SetDernierRang(ARangArticle);
  return article;
}

TypeRangArticle TTable::ChercherRangArticle(TArticle* AModele, int32_t ANumeroIndex, TypeResultatRecherche& AResultat) {
  // Set before the first return, so that a missing index also reads as not found.
  AResultat = rrPasTrouve;
  TIndex* index = Index(ANumeroIndex);
  if (!index) {
    SetDerniereErreur(-4);
    return AucunArticle;
  }
  TypeRangArticle rang = AucunArticle;
  bool doublon = false;
  AResultat = index->ChercherArticle(AModele->CleRecherche(), rang, doublon);
  return rang;
}

// The search goes by the key values the object carries, not by its number; RangDuNumero starts
// from the stored article instead.
TypeRangArticle TTable::RangArticle(TArticle* AArticle, int32_t ANumeroIndex) {
  TypeResultatRecherche resultat = rrPasTrouve;
  return ChercherRangArticle(AArticle, ANumeroIndex, resultat);
}

TypeRangArticle TTable::RangDuNumero(TypeNumeroArticle ANumeroArticle, int32_t ANumeroIndex) {
  if (ANumeroArticle >= AucunArticle || ANumeroArticle < 1) {
    SetDerniereErreur(-1);
    return AucunArticle;
  }
  TIndex* index = Index(ANumeroIndex);
  if (!index) {
    SetDerniereErreur(-4);
    return AucunArticle;
  }
  const TypeRangArticle rang = index->ChercherRangArticle(ANumeroArticle - 1);
  // Ranks run from 1 to the number of articles, so a higher value means that the index has no rank
  // for this article.
  return rang > NombreArticles() ? AucunArticle : rang;
}

TypeNumeroArticle TTable::NumeroDuRang(TypeRangArticle ARangArticle, int32_t ANumeroIndex) {
  if (ARangArticle >= AucunArticle) {
    SetDerniereErreur(-1);
    return AucunArticle;
  }
  TIndex* index = Index(ANumeroIndex);
  if (!index) {
    SetDerniereErreur(-4);
    return AucunArticle;
  }
  const TypeIndiceArticle indice = index->ChercherIndiceArticle(ARangArticle);
  // The marker is tested before adding one, otherwise it would turn into something that looks like
  // a number.
  return indice == AucunArticle ? AucunArticle : indice + 1;
}

TArticle* TTable::ChercherArticle(TArticle* AModele, int32_t ANumeroIndex, TypeResultatRecherche& AResultat,
                                  TypeModeArticle AModeArticle) {
  const TypeRangArticle rang = ChercherRangArticle(AModele, ANumeroIndex, AResultat);
  // The decision rests on the result, not on the rank, so a rank that comes with rrPasTrouve is
  // not used.
  return AResultat == rrPasTrouve ? nullptr : AccederParRang(ANumeroIndex, rang, AModeArticle);
}

TListeArticles* TTable::ListeArticles(int32_t ANumeroIndex) {
  TIndex* index = Index(ANumeroIndex);
  if (!index) {
    SetDerniereErreur(-4);
    return nullptr;
  }
  return index->ChercherListeArticles();
}

bool TTable::ParcourirArticles(int32_t ANumeroIndex, TCustomTraiterInstance* ATraiterArticle) {
  // The list belongs to this method and is freed on each exit, including an exception from the
  // visitor. Its entries come from an index of this table, which is what makes the cast in the
  // callback valid.
  UniqueObjet<TListeArticles> liste(ListeArticles(ANumeroIndex));
  if (!liste) return false;
  liste->SetEstTemporaire(false);
  return liste->Parcourir(ATraiterArticle, [](const TypeReferenceArticle& AReference) -> TObject* {
    return static_cast<TTable*>(AReference.TableArticle)->ChampArticle()->Article(AReference.IndiceArticle);
  });
}

TArticle* TTable::PremierArticle(int32_t ANumeroIndex, TypeModeArticle AModeArticle) {
  return AccederParRang(ANumeroIndex, 1, AModeArticle);
}

TArticle* TTable::DernierArticle(int32_t ANumeroIndex, TypeModeArticle AModeArticle) {
  // The last rank equals the number of articles, since ranks start at 1.
  return AccederParRang(ANumeroIndex, NombreArticles(), AModeArticle);
}

TArticle* TTable::ArticleSuivant(TArticle* AArticle, int32_t ANumeroIndex, TypeModeArticle AModeArticle) {
  const TypeRangArticle rang = RangArticle(AArticle, ANumeroIndex);
  if (rang == AucunArticle) {
    SetDerniereErreur(-1);
    return nullptr;
  }
  // No upper limit is tested here: from the last of three articles this asks for rank 4, and
  // AccederParRang answers null with -1.
  return AccederParRang(ANumeroIndex, rang + 1, AModeArticle);
}

TArticle* TTable::ArticlePrecedent(TArticle* AArticle, int32_t ANumeroIndex, TypeModeArticle AModeArticle) {
  const TypeRangArticle rang = RangArticle(AArticle, ANumeroIndex);
  // Rank 1 has no predecessor, so the request for rank 0 is stopped here.
  if (rang == AucunArticle || rang < 2) {
    SetDerniereErreur(-1);
    return nullptr;
  }
  return AccederParRang(ANumeroIndex, rang - 1, AModeArticle);
}

// The errors of all the invalid references are gathered under one parent, so an article with two
// bad references reports both. The result stays null when none is found.
IPtr<IErreur> TTable::VerifierArticle(TypeIndiceArticle AIndice) {
  IPtr<IErreur> erreur;
  for (auto& champ : FChamps) {
    // varies: only the reference fields have a rule to check.
    auto* reference = ConversionDynamique<TChampReference>(champ.get());
    if (!reference || reference->ReferenceValide(reference->GetReference(AIndice))) continue;
    AjouterSousErreur(
        NouvelleErreur(FormaterMessage(MsgReferenceNulleInterdite, {ClasseArticle()->Nom, reference->Nom()})), erreur,
        MsgIntegriteReference);
  }
  return erreur;
}

TListeArticles* TTable::ChercherReferencants(TArticle* AInstance, int32_t ANumeroChamp, TCustomFiltreArticle* AFiltre) {
  return ChercherReferencants(AInstance ? AInstance->ReferenceOriginal() : ReferenceArticleNulle, ANumeroChamp,
                              AFiltre);
}

TListeArticles* TTable::ChercherReferencants(const TypeReferenceArticle& AReference, int32_t ANumeroChamp,
                                             TCustomFiltreArticle* AFiltre) {
  // varies: any field number may be asked.
  if (auto* reference = ConversionDynamique<TChampReference>(Champ(ANumeroChamp)))
    return reference->ChercherReferencants(AReference, AFiltre);
  // A field that is not a reference gives an empty list rather than null, so callers can walk and
  // free the result in the same way.
  auto* liste = Creer<TListeArticles>(32);
  liste->SetEstTemporaire(false);
  return liste;
}

std::string TTable::TracerAttributs(TCustomTraceur* ATraceur) {
  TCustomTraceur* traceur = ATraceur ? ATraceur : TTraceurParDefaut::Traceur();
  return TCustomTable::TracerAttributs(traceur) +
         traceur->TracerAttribut("Nombre Articles", std::to_string(NombreArticles()));
}

std::string TTable::TracerElements(bool AComplet, TCustomTraceur* ATraceur) {
  if (!GetTraceActive()) return std::string();
  TCustomTraceur* traceur = ATraceur ? ATraceur : TTraceurParDefaut::Traceur();
  traceur->TracerDebutParagraphe("table", "TTable (" + std::string(ClasseArticle()->Nom) + ")");
  traceur->SetIndentation(traceur->Indentation() + 1);
  TTracerArticle tracer(traceur, AComplet, false);
  // The tracer lives on the stack and ends with this call, so it must not be treated as a
  // temporary object to be freed.
  tracer.SetEstTemporaire(false);
  try {
    UniqueObjet<TListeArticles> liste(ListeArticles(FIndex0));
    if (liste) {
      liste->SetEstTemporaire(false);
      liste->Parcourir(&tracer);
    }
  } catch (...) {
    // The traceur may be shared with the caller, so its indentation is restored before the
    // exception goes on.
    traceur->SetIndentation(traceur->Indentation() - 1);
    throw;
  }
  traceur->SetIndentation(traceur->Indentation() - 1);
  traceur->TracerFinParagraphe("table");
  return tracer.Resultat();
}

std::string TTable::Tracer(bool AComplet, TCustomTraceur* ATraceur) {
  // The call is qualified on purpose: a plain TraceDebug would reach the version below, which
  // traces the articles one by one instead of giving the summary line.
  return AComplet ? TCustomTable::Tracer(true, ATraceur) : TCustomTable::TraceDebug();
}

std::string TTable::TraceDebug() {
  if (!GetTraceActive()) return std::string();
  TTracerArticle tracer(nullptr, false, true);
  tracer.SetEstTemporaire(false);
  UniqueObjet<TListeArticles> liste(ListeArticles(FIndex0));
  if (liste) {
    liste->SetEstTemporaire(false);
    liste->Parcourir(&tracer);
  }
  return tracer.Resultat();
}

// The list of articles is a member rather than a local so that CreerArticle, ModifierArticle and
// SupprimerArticle can update it while the walk runs. Without an index 0 there is no list, and the
// answer is null.
IPtr<IErreur> TTable::Verifier(TOptionsVerification* AOptions) {
  if (!FAVerifier) {
    FAVerifier.reset(ListeArticles(FIndex0));
    if (!FAVerifier) return nullptr;
    FAVerifier->SetEstTemporaire(false);
  }
  TVerifierArticle verifier(AOptions, nullptr);
  verifier.SetEstTemporaire(false);
  // Drops the list on each way out, exceptions included. If it stayed, later writes would go on
  // feeding it and the next verification would start from an old list.
  struct Fin {
    UniqueObjet<TListeArticles>& liste;
    ~Fin() { liste.reset(); }
  } fin{FAVerifier};
  FAVerifier->Parcourir(&verifier);
  return verifier.Erreur();
}

}  // namespace nv
