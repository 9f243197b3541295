/*
 * Gives callers an object through which to read and write one stored record by field number, and
 * manages the life of those objects. An article holds no values: it keeps a table and a zero-based
 * index, and each accessor goes through ChampDe to the table's field object, which reads or writes
 * at that index. For a transient copy that pair is its slot in the table of transients, while its
 * number, reference and original table are looked up through the slot. TChampArticle makes a
 * table's articles on demand and owns them; its compaction passes them to DetruireCollecte, which
 * frees them or keeps them marked so that a later use of a value raises.
 */
#include "exchange/objectdb/article.h"

#include <algorithm>

#include "core/chaines.h"
#include "core/formatter.h"
#include "exchange/objectdb/base.h"
#include "exchange/objectdb/infos_acces.h"
#include "exchange/objectdb/references.h"
#include "exchange/objectdb/service_collectables.h"
#include "exchange/objectdb/table.h"
#include "exchange/objectdb/transitoires.h"

namespace nv {

namespace {
// The sequence number of the article objects, from 1.
int32_t GHandleArticle = 0;

#ifdef NDEBUG
bool GVerifierApresCollecte = false;
#else
bool GVerifierApresCollecte = true;
#endif

// The collected article objects kept aside while the check is on, freed at the end of the process.
std::vector<TArticle*>* GArticlesCollectes = nullptr;

// The global is cleared before the loop, so an article whose destructor led back to
// DetruireCollecte would start a new list instead of growing the one being walked.
void LibererArticlesCollectes() {
  std::vector<TArticle*>* articles = GArticlesCollectes;
  GArticlesCollectes = nullptr;
  if (!articles) return;
  for (TArticle* article : *articles) article->Free();
  delete articles;
}
}  // namespace

// --- TChampPublie -----------------------------------------------------------------------------------

TChampPublie::TChampPublie(const TClasse* AClasseParente, const TInfoPropriete& AInfosPropriete)
    : TProprietePubliee(AClasseParente, AInfosPropriete) {}

// Defined here because the header only declares TInfosAcces forward, and destroying FInfosAcces
// needs the full class from infos_acces.h.
TChampPublie::~TChampPublie() = default;

// A field absent from AListe is left as it was, so a class that names an inherited field does not
// alter it. A second call on a listed field replaces its whole path, since the holder is reset to
// a new TInfosAcces before the links are added in the order of AChemin.
void TChampPublie::Referencer(const std::vector<TChampPublie*>& AListe, const std::vector<TypeLienChemin>& AChemin) {
  if (std::find(AListe.begin(), AListe.end(), this) == AListe.end()) return;
  FInfosAcces.reset(Creer<TInfosAcces>());
  for (const TypeLienChemin& lien : AChemin)
    FInfosAcces->AjouterLien(lien.ClasseArticle, lien.NumeroChamp,
                             lien.FabriqueFiltre ? lien.FabriqueFiltre() : nullptr);
}

// --- TArticle ---------------------------------------------------------------------------------------

TArticle::TArticle(TCustomTable* ATable, TypeModeArticle AModeArticle, TypeNumeroArticle ANumero)
    : TObjetInterfacable(false),
      FDestructionAutorisee(AModeArticle == maAlias),
      FHandle(++GHandleArticle),
      FCollecteCreation(TServiceCollectables::NombreCollectes()),
      FModeArticle(AModeArticle),
      FTable(ATable),
      FIndice(ANumero == AucunArticle ? AucunArticle : ANumero - 1) {}

bool TArticle::VerifierApresCollecte() { return GVerifierApresCollecte; }
void TArticle::SetVerifierApresCollecte(bool AValeur) { GVerifierApresCollecte = AValeur; }

// Zero means not collected, which is why DetruireCollecte stores the count plus one: the first
// collection, made at count 0, marks its articles with 1. An article made after 3 collections and
// destroyed by the next one is reported as destroyed by collection 4 and created after collection
// 3.
void TArticle::VerifierNonCollecte() const {
  if (FCollecteDestruction == 0) return;
  throw EArticleCollecte(FormaterMessage(
      MsgArticleCollecte,
      {ClassName(), std::to_string(FHandle), std::to_string(FCollecteDestruction), std::to_string(FCollecteCreation)}));
}

// Shared by the compaction and the destructor of TChampArticle. The caller must already have
// removed the article from its slots and its list, as the object may be freed on return.
void TArticle::DetruireCollecte(TArticle* AArticle) {
  if (!GVerifierApresCollecte) {
    AArticle->Free();
    return;
  }
  // The list and its finalizer are set up together on the first kept article, so a process that
  // keeps none registers nothing.
  if (!GArticlesCollectes) {
    GArticlesCollectes = new std::vector<TArticle*>();
    TClasseFinalisable::AjouterClasse(&LibererArticlesCollectes);
  }
  // The kept object may outlive its table, since a table's end also comes through here; its table
  // pointer is therefore dropped, and the checks on FTable find nil rather than a destroyed table.
  AArticle->Invalider();
  AArticle->FTable = nullptr;
  // Marked with the collection under way (the next number when a table compacts on its own).
  AArticle->FCollecteDestruction = TServiceCollectables::NombreCollectes() + 1;
  GArticlesCollectes->push_back(AArticle);
}

TArticle::~TArticle() {
  Invalider();
  FTable = nullptr;
}

// The empty list on which the inheritance of published properties ends: NV_ARTICLE joins each
// class's own fields to its parent's list, down to this one.
const TInfosProprietes& TArticle::ProprietesPubliees() {
  static const TInfosProprietes infos;
  return infos;
}

// Every descriptor is built by the TChampPublie factory given to the list, which is what makes the
// static_cast below valid. A class without a Proprietes function yields no field.
std::vector<UniqueObjet<TChampPublie>> TArticle::DeclarerChamps(TypeClasseArticle AClasse) {
  static const TInfosProprietes aucune;
  TListeProprietesPubliees liste(*AClasse, AClasse->Proprietes ? AClasse->Proprietes() : aucune,
                                 &TProprietePubliee::Fabrique<TChampPublie>);
  // Ownership passes to the returned vector; if the list kept it, the descriptors would be
  // destroyed with the list and again by their new holders.
  liste.SetOwnsObjects(false);
  std::vector<UniqueObjet<TChampPublie>> champs;
  for (int32_t i = 0; i < liste.Count(); ++i) champs.emplace_back(static_cast<TChampPublie*>(liste.Items(i)));
  return champs;
}

// The table pointer stays but the index is lost, so Revalider, which restores the state alone,
// does not bring the article back to its place. ReferencerArticle sets table, index and state
// again for an article that is not transient.
void TArticle::Invalider() {
  FEtat = EI_Detruite;
  FIndice = AucunArticle;
}

bool TArticle::EstValide() const { return FEtat == EI_Valide && FTable && FTable->EstIndiceValide(FIndice); }

// References carry zero-based indexes, whereas article numbers start at 1. For a transient copy
// the answer is the place of its original, not its own slot.
TypeReferenceArticle TArticle::ReferenceOriginal() const {
  if (!EstValide()) return {0, nullptr};
  if (EstTransitoire()) return FTable->ReferenceOriginal(FIndice);
  return {FIndice, FTable};
}

// Index 4 is number 5, both for a table's article and for the original of a copy. A copy without
// original has no number even though its slot is valid.
TypeNumeroArticle TArticle::NumeroArticle() const {
  if (!EstValide()) return AucunArticle;
  if (!EstTransitoire()) return FIndice + 1;
  const TypeReferenceArticle original = ReferenceOriginal();
  return EstReferenceNulle(original) ? AucunArticle : original.IndiceArticle + 1;
}

TCustomTable* TArticle::TableOriginal() const {
  if (!EstValide()) return nullptr;
  if (!EstTransitoire()) return FTable;
  // varies: an original is an article of any table.
  return ConversionDynamique<TCustomTable>(ReferenceOriginal().TableArticle);
}

// Several positioning operations call this for its exception alone, so that a wrong kind of
// article raises before any other test can return quietly.
TTableDeTransitoires& TArticle::TableTransitoires() const {
  // varies: only a transient copy's table is a table of transients.
  TTableDeTransitoires* table = EstTransitoire() ? ConversionDynamique<TTableDeTransitoires>(FTable) : nullptr;
  if (!table) throw EInvalidCast(MsgTranstypageIncorrect);
  return *table;
}

TBase* TArticle::BaseOriginal() const {
  TCustomTable* table = TableOriginal();
  return table ? table->Base() : nullptr;
}

// For a transient copy, FTable and FIndice keep designating its slot and only the original
// recorded for that slot changes. Any other article is itself moved and made valid again, and
// ACopierArticle plays no part. Number 5 becomes index 4, but AucunArticle is passed on as it is,
// since subtracting 1 would make it another value.
void TArticle::ReferencerArticle(TCustomTable* ATable, TypeNumeroArticle ANumeroArticle, bool ACopierArticle) {
  if (EstTransitoire()) {
    TableTransitoires().ReferencerOriginal(ANumeroArticle == AucunArticle ? AucunArticle : ANumeroArticle - 1, ATable,
                                           FIndice, ACopierArticle);
    return;
  }
  FTable = ATable;
  FIndice = ANumeroArticle == AucunArticle ? AucunArticle : ANumeroArticle - 1;
  FEtat = EI_Valide;
}

void TArticle::DereferencerArticle() {
  if (EstTransitoire() && EstValide()) TableTransitoires().ReferencerOriginal(AucunArticle, nullptr, FIndice, false);
}

// Nil ranks below any article. Two articles of the same class compare as equal when this one has
// no table.
int TArticle::ComparerAvec(TArticle* AArticle) {
  if (AArticle == this) return 0;
  if (!AArticle) return 1;
  if (&AArticle->ClassType() != &ClassType()) {
    const int r = TMethodesString::Comparer(AArticle->ClassName(), ClassName(), 0, nullptr);
    return (r > 0) - (r < 0);
  }
  return FTable ? FTable->ComparerArticles(FIndice, AArticle) : 0;
}

// The last rank is given by address, not by value, so the key must not be used once this article
// is gone.
TypeCleRecherche TArticle::CleRecherche() { return {FTable, FIndice, ReferenceOriginal(), &FDernierRang}; }

template <class C>
C& TArticle::ChampDe(int32_t ANumeroChamp) const {
  // Must come first: a collected article has no table any more, so the search below would end in
  // EInvalidCast and hide the real cause. A missing table or field also ends in that exception.
  VerifierNonCollecte();
  TCustomChamp* champ = FTable ? FTable->Champ(ANumeroChamp) : nullptr;
  // A field of exactly that class (the accessors' case) needs no search.
  if (champ && &champ->ClassType() == &C::ClasseStatique()) return *static_cast<C*>(champ);
  // varies: a field number designates a field of any value type.
  C* type = ConversionDynamique<C>(champ);
  if (!type) throw EInvalidCast(MsgTranstypageIncorrect);
  return *type;
}

// Each line below expands to one getter and one setter over ChampDe. The index passed is the
// article's own, so a transient copy reads and writes its slot and leaves its original alone.
// Strings and interfaces are written out by hand because their setters take a constant reference.
#define NV_ACCESSEURS_TYPES(Nom, Classe, Type)                       \
  Type TArticle::GetChamp##Nom(int32_t ANumeroChamp) const {         \
    return ChampDe<Classe>(ANumeroChamp).LireValeur(FIndice);        \
  }                                                                  \
  void TArticle::SetChamp##Nom(int32_t ANumeroChamp, Type AValeur) { \
    ChampDe<Classe>(ANumeroChamp).EcrireValeur(FIndice, AValeur);    \
  }
NV_ACCESSEURS_TYPES(Cardinal, TChampCardinal, uint32_t)
NV_ACCESSEURS_TYPES(Integer, TChampInteger, int32_t)
NV_ACCESSEURS_TYPES(Int64, TChampInt64, int64_t)
NV_ACCESSEURS_TYPES(Booleen, TChampBooleen, bool)
NV_ACCESSEURS_TYPES(Single, TChampSingle, float)
NV_ACCESSEURS_TYPES(Real, TChampReal, double)
NV_ACCESSEURS_TYPES(TDateTime, TChampTDateTime, TDateTime)
NV_ACCESSEURS_TYPES(Duree, TChampDuree, TypeDuree)
NV_ACCESSEURS_TYPES(Object, TChampObject, TObject*)
#undef NV_ACCESSEURS_TYPES

std::string TArticle::GetChampString(int32_t ANumeroChamp) const {
  return ChampDe<TChampString>(ANumeroChamp).LireValeur(FIndice);
}
void TArticle::SetChampString(int32_t ANumeroChamp, const std::string& AValeur) {
  ChampDe<TChampString>(ANumeroChamp).EcrireValeur(FIndice, AValeur);
}
IPtr<IInterface> TArticle::GetChampInterface(int32_t ANumeroChamp) const {
  return ChampDe<TChampInterface>(ANumeroChamp).LireValeur(FIndice);
}
void TArticle::SetChampInterface(int32_t ANumeroChamp, const IPtr<IInterface>& AValeur) {
  ChampDe<TChampInterface>(ANumeroChamp).EcrireValeur(FIndice, AValeur);
}

// Nil also comes back when the reference's index is no longer in use or its table is not a TTable.
// The index is checked before the access, and number index + 1 is then asked for.
TArticle* TArticle::GetChampReference(int32_t ANumeroChamp) const {
  const TypeReferenceArticle reference = ChampDe<TChampReference>(ANumeroChamp).LireValeur(FIndice);
  // varies: a reference designates an article of any table.
  TTable* table = EstReferenceNulle(reference) ? nullptr : ConversionDynamique<TTable>(reference.TableArticle);
  return table && table->EstIndiceValide(reference.IndiceArticle)
             ? table->AccederParNumero(reference.IndiceArticle + 1, maTable)
             : nullptr;
}
// What is stored is the reference of the original, so giving a transient copy makes the field
// point to the stored article and not to the copy's slot, which can be given back at any time.
void TArticle::SetChampReference(int32_t ANumeroChamp, TArticle* AValeur) {
  const TypeReferenceArticle reference = AValeur ? AValeur->ReferenceOriginal() : ReferenceArticleNulle;
  ChampDe<TChampReference>(ANumeroChamp).AffecterReference(reference.IndiceArticle, reference.TableArticle, FIndice);
}
void TArticle::SetChampReference(int32_t ANumeroChamp, TypeNumeroArticle ANumeroArticle, TCustomTable* ATableArticle) {
  ChampDe<TChampReference>(ANumeroChamp)
      .AffecterReference(ANumeroArticle == AucunArticle ? AucunArticle : ANumeroArticle - 1, ATableArticle, FIndice);
}

TCustomChamp* TArticle::GetChamps(int32_t ANumeroChamp) const { return FTable ? FTable->Champ(ANumeroChamp) : nullptr; }

// An alias copies no values: it moves to the model's table and index, and its later reads and
// writes reach the model's own place. That case has to precede the table's copy, which would
// otherwise overwrite the article the alias designated until then.
bool TArticle::AssignerValeurs(TArticle* AModele) {
  if (!EstValide() || !AModele || !AModele->EstValide()) return false;
  if (AModele == this) return true;
  if (AModele->FTable == FTable && AModele->FIndice == FIndice) return true;
  if (FModeArticle == maAlias) {
    FTable = AModele->FTable;
    FIndice = AModele->FIndice;
    return true;
  }
  return FTable->AssignerValeurs(AModele, FIndice);
}

// A transient copy goes through its table's own AssignerArticle; the others fall back on
// AssignerValeurs, alias case included.
bool TArticle::AssignerArticle(TArticle* AModele) {
  if (!EstTransitoire()) return AssignerValeurs(AModele);
  if (!EstValide() || !AModele || !AModele->EstValide()) return false;
  return AModele == this || FTable->AssignerArticle(AModele, FIndice);
}

// Nil means success. On failure the table's last error is attached as a detail, read right after
// the failed call so that it still describes it; without a table there is no detail to add.
IPtr<IErreur> TArticle::Creer(TTable* ATable) {
  if (!ATable) return NouvelleErreur(ClassName() + ".Creer : Impossible de créer l'article");
  if (ATable->CreerArticle(this) != AucunArticle) return nullptr;
  IPtr<IErreur> erreur = NouvelleErreur(ClassName() + ".Creer : Impossible de créer l'article");
  erreur->Add(IPtr<IResultat>(NouvelleErreur(ATable->StrDerniereErreur()).get()));
  return erreur;
}

// For an article that is not transient, the assignment is the whole modification. A transient copy
// first takes the values, then hands its slot, number FIndice + 1, to the table of transients.
// With a nil AArticle the first step is skipped and the copy's current values are used. If the
// second step fails, the assignment is not undone here.
IPtr<IErreur> TArticle::Modifier(TArticle* AArticle) {
  if (AArticle && !AssignerValeurs(AArticle))
    return NouvelleErreur("TArticle.Modifier : Impossible d'assigner l'article");
  if (!EstTransitoire() || TableTransitoires().ModifierArticle(FIndice + 1, this)) return nullptr;
  IPtr<IErreur> erreur = NouvelleErreur(ClassName() + ".Modifier : Impossible de modifier l'article");
  erreur->Add(IPtr<IResultat>(NouvelleErreur(FTable->StrDerniereErreur()).get()));
  return erreur;
}

IPtr<IErreur> TArticle::SuppressionImpossible() { return ErreurSuppressionImpossible(ReferenceOriginal()); }

IPtr<IErreur> TArticle::Supprimer() {
  // Kept in a local because the error text is read from the table after the attempt, whatever has
  // become of FTable by then.
  TCustomTable* table = FTable;
  if (table && table->SupprimerArticle(this)) {
    // A deleted table article is detached but not freed, so the caller may still hold it; reading
    // a field then raises EInvalidCast for want of a table. A transient copy keeps its slot, which
    // remains to be given back with LibererTransitoire.
    if (!EstTransitoire()) {
      FTable = nullptr;
      FIndice = AucunArticle;
    }
    return nullptr;
  }
  IPtr<IErreur> erreur = NouvelleErreur(ClassName() + ".Supprimer : Impossible de supprimer l'article");
  if (table) erreur->Add(IPtr<IResultat>(NouvelleErreur(table->StrDerniereErreur()).get()));
  return erreur;
}

// --- transient copies ------------------------------------------------------------------------------

TArticle* TArticle::CreerTransitoire(TypeClasseArticle AClasse, TCustomTable* ATable, TypeNumeroArticle ANumero) {
  // Without a table the number is ignored and the copy is blank. Nil is returned when no table of
  // transients is obtained for the class.
  TTableDeTransitoires* transitoires = TTableDeTransitoires::GetTable(AClasse);
  return transitoires ? transitoires->CreerInstanceTransitoire(ATable, ATable ? ANumero : AucunArticle) : nullptr;
}

TArticle* TArticle::CreerTransitoire(TArticle* AModele) {
  // When the model is itself a copy, the new one shares its original and then receives the model's
  // edited values. An invalid model has neither original table nor number, so the result is a
  // blank copy: the refusal of AssignerArticle is not reported.
  if (!AModele) return nullptr;
  TArticle* copie = CreerTransitoire(&AModele->ClasseArticle(), AModele->TableOriginal(), AModele->NumeroArticle());
  if (copie) copie->AssignerArticle(AModele);
  return copie;
}

void TArticle::LibererTransitoire() {
  if (FEtat == EI_Valide && EstTransitoire()) TableTransitoires().LibererInstanceTransitoire(this);
}

bool TArticle::AccederParNumero(TTable* ATable, TypeNumeroArticle ANumeroArticle) {
  // Fetched before the number is checked, so a table article raises even for a number that would
  // be refused. On false the copy keeps its original and its values.
  TTableDeTransitoires& transitoires = TableTransitoires();
  if (!ATable || !ATable->EstNumeroValide(ANumeroArticle)) return false;
  transitoires.ReferencerOriginal(ANumeroArticle - 1, ATable, FIndice, true);
  return true;
}

// The rank is turned into an article number by the index, then the move is made by number.
// FDernierRang is updated last, so a failed move leaves the former rank.
bool TArticle::AccederParRang(TTable* ATable, int32_t ANumeroIndex, TypeRangArticle ARangArticle) {
  TableTransitoires();
  const TypeNumeroArticle numero = ATable ? ATable->NumeroDuRang(ARangArticle, ANumeroIndex) : AucunArticle;
  if (numero == AucunArticle || !AccederParNumero(ATable, numero)) return false;
  FDernierRang = ARangArticle;
  return true;
}

// The key is made of the copy's own field values, and a successful move replaces them with those
// of the article found. A caller who wants to search the same key again must set the fields again.
// If the move to the rank fails, the search answers rrPasTrouve.
TypeResultatRecherche TArticle::Chercher(TTable* ATable, int32_t ANumeroIndex) {
  TableTransitoires();
  if (!ATable) return rrPasTrouve;
  TypeResultatRecherche resultat = rrPasTrouve;
  const TypeRangArticle rang = ATable->ChercherRangArticle(this, ANumeroIndex, resultat);
  if (resultat != rrPasTrouve && !AccederParRang(ATable, ANumeroIndex, rang)) return rrPasTrouve;
  return resultat;
}

TypeResultatRecherche TArticle::AccederAuPremier(TTable* ATable, int32_t ANumeroIndex) {
  return ATable && AccederParRang(ATable, ANumeroIndex, 1) ? rrExact : rrPasTrouve;
}

// Ranks start at 1, so the last rank equals the number of articles.
TypeResultatRecherche TArticle::AccederAuDernier(TTable* ATable, int32_t ANumeroIndex) {
  return ATable && AccederParRang(ATable, ANumeroIndex, ATable->NombreArticles()) ? rrExact : rrPasTrouve;
}

// The starting rank is computed again from the copy's current key rather than taken from
// FDernierRang, so insertions and deletions made since the last move are taken into account. From
// rank 4 the copy goes to rank 5.
TypeResultatRecherche TArticle::Avancer(int32_t ANumeroIndex) {
  TableTransitoires();
  if (NumeroArticle() == AucunArticle) return rrPasTrouve;
  // varies: an original is an article of any table.
  auto* table = ConversionDynamique<TTable>(TableOriginal());
  const TypeRangArticle rang = table ? table->RangArticle(this, ANumeroIndex) : AucunArticle;
  return rang != AucunArticle && AccederParRang(table, ANumeroIndex, rang + 1) ? rrExact : rrPasTrouve;
}

TypeResultatRecherche TArticle::Reculer(int32_t ANumeroIndex) {
  TableTransitoires();
  if (NumeroArticle() == AucunArticle) return rrPasTrouve;
  // varies: an original is an article of any table.
  auto* table = ConversionDynamique<TTable>(TableOriginal());
  const TypeRangArticle rang = table ? table->RangArticle(this, ANumeroIndex) : AucunArticle;
  // Rank 1 is the first, so the bound of 2 keeps rank 0 from being asked for.
  return rang != AucunArticle && rang >= 2 && AccederParRang(table, ANumeroIndex, rang - 1) ? rrExact : rrPasTrouve;
}

TypeRangArticle TArticle::Rang(int32_t ANumeroIndex) {
  if (!EstValide()) return AucunArticle;
  // varies: an original is an article of any table.
  auto* table = ConversionDynamique<TTable>(TableOriginal());
  return table ? table->RangArticle(this, ANumeroIndex) : AucunArticle;
}

bool TArticle::GetTraceActive() { return TraceActiveDelegue(FDelegueTracable); }
void TArticle::SetTraceActive(bool AValeur) { SetTraceActiveDelegue(FDelegueTracable, AValeur); }

std::string TArticle::Tracer(bool AComplet, TCustomTraceur* ATraceur) {
  if (!GetTraceActive() || AComplet) return std::string();
  return TracerParagrapheClasse(ClassName(), ATraceur, [&](TCustomTraceur* traceur) {
    return TracerAttributs(traceur) + TracerElements(false, traceur);
  });
}

std::string TArticle::TraceDebug() { return std::string(); }

bool TArticle::ObtenirInterface(const TGUID& iid, IInterface** obj) {
  return TrouverInterface<ITracable>(this, iid, obj) || TObjetInterfacable::ObtenirInterface(iid, obj);
}

// --- TChampArticle ----------------------------------------------------------------------------------

TChampArticle::TChampArticle(const std::string& ANom, TTableDesChamps* ATable,
                             TGestionnaireIndicesExternes* AGestionnaire)
    : TChampObject(ANom, ATable, AGestionnaire, false) {}

// The slots' array goes with the field: compacting it first, as Collecter does, would only copy it.
TChampArticle::~TChampArticle() {
  // The slots are emptied before the articles go, so the parent's destructor finds no pointer to a
  // destroyed object.
  for (int32_t i = 0; i < Tableau().NombreElements(); ++i) Tableau().SetElements(i, nullptr);
  std::vector<TArticle*> instances;
  instances.swap(FInstances);
  for (TArticle* article : instances) TArticle::DetruireCollecte(article);
}

// AIndice is the index known to callers; Position turns it into the place in the array. While the
// object remains in its place, each call returns the same pointer. The field must belong to a
// TCustomTable, as the cast of Table() is not checked.
TArticle* TChampArticle::Article(TypeIndiceArticle AIndice) {
  int32_t position = 0;
  if (!Position(AIndice, position)) return nullptr;
  TObject* objet = Tableau().Elements(position);
  if (objet) return static_cast<TArticle*>(objet);
  auto* table = static_cast<TCustomTable*>(Table());
  TypeClasseArticle classe = table->ClasseArticle();
  const TypeModeArticle mode = table->EstTransitoire() ? maTransitoire : maTable;
  // The constructor takes a number and subtracts 1: index 4 is passed as 5 and stored as 4. A
  // class without a factory gets a plain TArticle.
  TArticle* article =
      classe->Fabrique ? classe->Fabrique(table, mode, AIndice + 1) : Creer<TArticle>(table, mode, AIndice + 1);
  // The slot serves to find the article, FInstances to own it. An object missing from the second
  // would not be destroyed by a compaction or by this field's destructor.
  Tableau().SetElements(position, article);
  FInstances.push_back(article);
  return article;
}

// Pointers obtained from Article are no longer usable after this. The slots are cleared first,
// then the list is swapped out so that it is not modified while its articles are destroyed, and
// the parent compacts only once no slot refers to them.
void TChampArticle::Collecter() {
  for (int32_t i = 0; i < Tableau().NombreElements(); ++i) Tableau().SetElements(i, nullptr);
  std::vector<TArticle*> instances;
  instances.swap(FInstances);
  for (TArticle* article : instances) TArticle::DetruireCollecte(article);
  TChampObject::Collecter();
}

void TChampArticle::Vider() {
  // The articles are destroyed before the parent drops the places.
  Collecter();
  TChampObject::Vider();
}

// The object stays in FInstances until the next compaction, so a holder's pointer remains readable
// but invalid. The next call to Article for this place makes a new object.
void TChampArticle::OublierArticle(int32_t APlace) {
  if (auto* article = static_cast<TArticle*>(Tableau().Elements(APlace))) article->Invalider();
  Tableau().SetElements(APlace, nullptr);
}

// Takes a place in the array, not the index that Article receives. The object has to be
// invalidated before its slot goes, since the slot is the way to reach it here.
void TChampArticle::Retirer(int32_t AIndiceInterne) {
  if (auto* article = static_cast<TArticle*>(Tableau().Elements(AIndiceInterne))) article->Invalider();
  SupprimerValeurALIndice(AIndiceInterne);
}

}  // namespace nv
