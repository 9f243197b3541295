// Client-server tables: idents, declared references, the checks before changes and the queries on
// the articles that point to an article. See xi_client_serveur.h for the invariants.
#include "kernel/xi_client_serveur.h"
#include "core/conversion_dynamique.h"
#include "core/formatter.h"
#include "kernel/net_donnees.h"

#include <algorithm>
#include <cstring>

namespace nv {

namespace {

// Reads four bytes at AOffset in the host's byte order. The copy through memcpy allows a field
// that is not aligned on four bytes. Nothing is checked here: the caller must give an offset whose
// four bytes lie inside the record, which is why ChampsReference accepts only fields of four
// bytes.
uint32_t LireCardinal(const void* AContenu, int32_t AOffset) {
  uint32_t valeur = 0;
  std::memcpy(&valeur, static_cast<const char*>(AContenu) + AOffset, sizeof(valeur));
  return valeur;
}

// The counterpart of LireCardinal, with the same condition on the offset. It puts the searched
// value into a mask and an ident into a record.
void EcrireCardinal(void* AContenu, int32_t AOffset, uint32_t AValeur) {
  std::memcpy(static_cast<char*>(AContenu) + AOffset, &AValeur, sizeof(AValeur));
}

// A temporary record of a table, given back when the scope ends.
class TBufferTmp {
 public:
  // Allocation and release receive the same flag and must keep doing so, as the two calls form a
  // pair on one table. The table must outlive this object.
  explicit TBufferTmp(TXi& AXi) : FXi(AXi), FContenu(AXi.AllouerBufferTmp(true)) {}
  ~TBufferTmp() { FXi.LibererBufferTmp(FContenu, true); }
  // A copy would hold the same buffer, and the second destructor would give it back a second time.
  TBufferTmp(const TBufferTmp&) = delete;
  TBufferTmp& operator=(const TBufferTmp&) = delete;
  void* Contenu() const { return FContenu; }

 private:
  TXi& FXi;
  void* FContenu;
};

// Texts joined: the first preceded by " ", the others by ", ".
void AjouterListe(std::string& AMessage, const std::vector<std::string>& ATextes) {
  // With "X :" and the texts a and b the message becomes "X : a, b". An empty list leaves it
  // unchanged, so the callers add the colon themselves.
  for (size_t i = 0; i < ATextes.size(); ++i) AMessage += (i == 0 ? " " : ", ") + ATextes[i];
}

}  // namespace

// --- References ---

TReferencement::TReferencement(TXiClientServeur_* AOwner, TInfoChamp* AChamp, bool ANullAutorise, bool AParIdent)
    : FOwner(AOwner), FChamp(AChamp), FNullAutorise(ANullAutorise), FParIdent(AParIdent) {}

// The raw content of the field: an article number, or an ident when FParIdent is set. The callers
// must not mix the two.
uint32_t TReferencement::Valeur(const void* AContenu) const { return LireCardinal(AContenu, FChamp->Offset()); }

// The tests go from the most permissive to the strictest. Without a destination table there is
// nothing to check and the reference passes whatever its value. The value 0 is the null reference,
// accepted by this declaration or by the owner's table-wide flag. Any other value must designate
// an article there now. By ident, a destination that keeps no ident index answers 0 to each
// lookup, so every value except null is then refused.
bool TReferencement::ReferenceValide(const void* AContenu) const {
  TXiClientServeur_* dest = TableDest(AContenu);
  if (!dest) return true;
  const uint32_t valeur = Valeur(AContenu);
  if (valeur == 0) return FNullAutorise || FOwner->FAutoriserTousReferencementsNuls;
  return FParIdent ? dest->IdentEnNumero(valeur) != 0 : dest->Existe(valeur);
}

// With both options the text reads "Owner : (par_ident, null_ok) field -> destination"; without
// options the parentheses are left out. The exceptions put this text in their messages.
std::string TReferencement::ToString() const {
  std::string texte = (FOwner ? FOwner->ClassName() : std::string("NIL")) + " : ";
  std::vector<std::string> options;
  if (FParIdent) options.emplace_back("par_ident");
  if (FNullAutorise) options.emplace_back("null_ok");
  if (!options.empty()) {
    texte += "(";
    for (size_t i = 0; i < options.size(); ++i) texte += (i == 0 ? "" : ", ") + options[i];
    texte += ") ";
  }
  return texte + FChamp->NomChamp() + " -> " + TexteDestination();
}

// Adds the referencing articles to the description, for instance "[3, 8]" at its end.
std::string TReferencement::ToStringAvecNumeros(const ListeCardinal& ANumeros) const {
  std::string texte = ToString() + "[";
  for (int32_t i = 0; i < ANumeros.Count(); ++i) texte += (i == 0 ? "" : ", ") + std::to_string(ANumeros.GetItem(i));
  return texte + "]";
}

// Looks among the owner's hooks for an index able to answer "which articles hold these values",
// and makes an internal one when none fits. FComparateur must have its fields before this call,
// since they decide what fits; both constructors therefore fill it first.
void TReferencement::InitialiserIndexRecherche() {
  const std::vector<TInfoChamp*> champs = FComparateur.GetChamps();
  const size_t k = champs.size();
  TIndexComparaison_* trouve = nullptr;
  for (THookXi* hook : FOwner->Hooks()) {
    auto* index = ConversionDynamique<TIndexComparaison_>(hook);
    if (!index || !index->Uniforme()) continue;
    // Once a usable index is held, only a uniformly unique one can replace it, so the others are
    // passed over without comparing their fields.
    if (trouve && !index->UniformementUnique()) continue;
    const std::vector<TInfoChamp*> compares = index->ChampsCompares();
    // The search below goes through the first k compared fields, so a shorter index must be left
    // out before the iterator begin() + k is formed.
    if (compares.size() < k) continue;
    // The reference's fields must be the first k of the index, in any order, because a search
    // gives a value to all of them. For a genre and a number (k = 2), an index on number, genre,
    // date fits; one on date, number, genre does not, since its first field would have no value in
    // the mask.
    const bool convient = std::all_of(champs.begin(), champs.end(), [&](TInfoChamp* c) {
      return std::find(compares.begin(), compares.begin() + static_cast<std::ptrdiff_t>(k), c) !=
             compares.begin() + static_cast<std::ptrdiff_t>(k);
    });
    if (!convient) continue;
    // A unique index is the best choice, so the first one ends the search; otherwise the first
    // index that fitted is kept.
    if (index->UniformementUnique()) {
      trouve = index;
      break;
    }
    if (!trouve) trouve = index;
  }
  // The internal index registers itself as a hook of the owner, which then owns it.
  FIndexRecherche = trouve ? trouve : new TIndexComparaisonInterne_(*FOwner, FComparateur);
}

// Appends to AListe without clearing it, which lets the reference by genre gather several searches
// in one list; the callers clear it beforehand. Article numbers start at 1, so an AExclu of 0
// leaves nobody out.
void TReferencement::ListerReferencants(const void* AMasque, uint32_t AExclu, ListeCardinal& AListe) {
  if (FIndexRecherche) {
    ListeCardinal numeros;
    // Only the reference's own fields count in the search, as many as FComparateur holds. The
    // other fields of the index, and the rest of the mask, play no part.
    FIndexRecherche->TrouverNumeros_(AMasque, FComparateur.FNbChamps, numeros);
    for (uint32_t n : numeros)
      if (n != AExclu) AListe.Add(n);
    return;
  }
  // Without a search index each article of the owner is compared with the mask, so the cost grows
  // with the table.
  for (uint32_t n : *FOwner)
    if (n != AExclu && FComparateur.Comparer(FOwner->ContenuArticle_(n), AMasque) == 0) AListe.Add(n);
}

// Turns the number of a destination article into what the referencing records hold. If article 4
// has ident 120, a reference by ident is searched with 120 and a reference by number with 4.
// Number 0 stays 0 and so designates the null references.
uint32_t TReferencement::ValeurCherchee(TXiClientServeur_* ADest, uint32_t ANumero) const {
  return FParIdent && ANumero != 0 ? ADest->NumeroEnIdent(ANumero) : ANumero;
}

TReferencementSimple::TReferencementSimple(TXiClientServeur_* AOwner, TInfoChamp* AChamp, TXiClientServeur_* ATableDest,
                                           bool ANullAutorise, bool AParIdent)
    : TReferencement(AOwner, AChamp, ANullAutorise, AParIdent), FTableDest(ATableDest) {
  // The comparator comes before the index, which is chosen from the comparator's fields.
  FComparateur.CreateParChamps({AChamp});
  InitialiserIndexRecherche();
}

// Makes the reference known to its destination, whose inverse queries go through that list.
// AjouterReferencement calls it once per reference; a second call would add the reference again
// and its articles would be counted twice.
void TReferencementSimple::EnregistrerInverse() {
  if (FTableDest) FTableDest->FReferencementsInverses.push_back(this);
}

bool TReferencementSimple::AutoReferencant() const { return FTableDest == FOwner; }

std::string TReferencementSimple::TexteDestination() const {
  return FTableDest ? FTableDest->ClassName() : std::string("NIL");
}

// Compares the stored values alone, without looking at the destination. The check before a
// modification uses it to leave unchanged references out.
bool TReferencementSimple::ChampsEgaux(const void* AContenuA, const void* AContenuB) const {
  return Valeur(AContenuA) == Valeur(AContenuB);
}

// The list is cleared even when ADest is not the destination of this reference, so that a list
// reused from one reference to the next keeps nothing from the previous one.
void TReferencementSimple::ListeNumerosReferencant(TXiClientServeur_* ADest, uint32_t ANumero, ListeCardinal& AListe,
                                                   bool AIgnorerAutoReference) {
  AListe.Clear();
  if (FTableDest != ADest) return;
  // The article itself is excluded only when the table refers to itself. Between two tables equal
  // numbers mean nothing: article 5 of the owner may well refer to article 5 of ADest and must
  // then be listed.
  const uint32_t exclu = AIgnorerAutoReference && ADest == FOwner ? ANumero : 0;
  // The mask is a record of the owner, not of the destination, because it is compared with the
  // owner's articles.
  TBufferTmp masque(*FOwner);
  EcrireCardinal(masque.Contenu(), FChamp->Offset(), ValeurCherchee(ADest, ANumero));
  ListerReferencants(masque.Contenu(), exclu, AListe);
}

// The position of a table in ATables is the genre that leads to it, and FMaxValGenre, the number
// of tables, is one more than the highest genre accepted. Several genres may lead to the same
// table, and a position may hold null.
TReferencementParGenre::TReferencementParGenre(TXiClientServeur_* AOwner, TInfoChamp* AChamp, TInfoChamp* AChampGenre,
                                               const TTypeInfo* ATypeGenre, std::vector<TXiClientServeur_*> ATables,
                                               bool ANullAutorise, bool AParIdent)
    : TReferencement(AOwner, AChamp, ANullAutorise, AParIdent),
      FMaxValGenre(static_cast<int32_t>(ATables.size())),
      FChampGenre(AChampGenre),
      FTypeInfoChampGenre(ATypeGenre),
      FTables(std::move(ATables)) {
  // Genre and value are compared together: the same number under two genres designates articles of
  // two destinations.
  FComparateur.CreateParChamps({AChampGenre, AChamp});
  InitialiserIndexRecherche();
}

uint8_t TReferencementParGenre::Genre(const void* AContenu) const {
  return *(static_cast<const uint8_t*>(AContenu) + FChampGenre->Offset());
}

// A genre past the end of the list, or one whose position is null, gives no table, and
// ReferenceValide then accepts the record without looking at its value. A genre for which no table
// was declared has an empty list and is therefore not checked at all.
TXiClientServeur_* TReferencementParGenre::TableDest(const void* AContenu) const {
  const uint8_t genre = Genre(AContenu);
  return genre < FMaxValGenre ? FTables[genre] : nullptr;
}

// A table reached by several genres is given the reference once only. ListeNumerosReferencant
// already covers all the genres of a table, so a second entry would double the count of
// NombreReferencantsPourArticle.
void TReferencementParGenre::EnregistrerInverse() {
  for (TXiClientServeur_* table : FTables)
    if (table && std::find(table->FReferencementsInverses.begin(), table->FReferencementsInverses.end(), this) ==
                     table->FReferencementsInverses.end())
      table->FReferencementsInverses.push_back(this);
}

bool TReferencementParGenre::AutoReferencant() const {
  return std::find(FTables.begin(), FTables.end(), FOwner) != FTables.end();
}

std::string TReferencementParGenre::TexteDestination() const { return "Table du genre " + FChampGenre->NomChamp(); }

// A change of genre alone is a change of reference, since the same value then designates an
// article of another table.
bool TReferencementParGenre::ChampsEgaux(const void* AContenuA, const void* AContenuB) const {
  return Valeur(AContenuA) == Valeur(AContenuB) && Genre(AContenuA) == Genre(AContenuB);
}

void TReferencementParGenre::ListeNumerosReferencant(TXiClientServeur_* ADest, uint32_t ANumero, ListeCardinal& AListe,
                                                     bool AIgnorerAutoReference) {
  AListe.Clear();
  const uint32_t exclu = AIgnorerAutoReference && ADest == FOwner ? ANumero : 0;
  TBufferTmp masque(*FOwner);
  EcrireCardinal(masque.Contenu(), FChamp->Offset(), ValeurCherchee(ADest, ANumero));
  // One search for each genre that leads to ADest, with the value written once and only the genre
  // byte changed. With the tables A, B, A, a search for A is made with genre 0, then genre 2. An
  // article has a single genre, so no number comes out of two passes.
  for (int32_t g = 0; g < FMaxValGenre; ++g) {
    if (FTables[static_cast<size_t>(g)] != ADest) continue;
    *(static_cast<uint8_t*>(masque.Contenu()) + FChampGenre->Offset()) = static_cast<uint8_t>(g);
    ListerReferencants(masque.Contenu(), exclu, AListe);
  }
}

void TAssocParGenreValeurEtTable::Declarer(const TTypeInfo* AGenre, int64_t AValeur, TXiClientServeur_* ATable) {
  auto& tables = FAssoc[AGenre];
  // The first declaration for a genre type makes one position per value from Min to Max, all null
  // until they are declared.
  if (tables.empty()) tables.assign(static_cast<size_t>(AGenre->Max - AGenre->Min + 1), nullptr);
  const int64_t ordinal = AValeur - AGenre->Min;
  // A value outside the type's range is refused before anything is written; the positions just
  // made stay, all null if this was the first declaration.
  if (ordinal < 0 || ordinal >= static_cast<int64_t>(tables.size())) throw EListError(MsgArgumentHorsLimites);
  // A later declaration for the same value replaces the earlier one.
  tables[static_cast<size_t>(ordinal)] = ATable;
}

// Gives a copy, empty for a genre type without declaration. What the caller does with it leaves
// the association unchanged.
std::vector<TXiClientServeur_*> TAssocParGenreValeurEtTable::Tables(const TTypeInfo* AGenre) const {
  auto i = FAssoc.find(AGenre);
  return i == FAssoc.end() ? std::vector<TXiClientServeur_*>{} : i->second;
}

// --- Exceptions ---

namespace {
std::string MessageReferencementInvalide(const std::vector<TReferencement*>& AReferencements) {
  std::string message = MsgErreurReferencement;
  if (!AReferencements.empty()) message += " :";
  std::vector<std::string> textes;
  for (TReferencement* r : AReferencements) textes.push_back(r->ToString());
  AjouterListe(message, textes);
  return message;
}
}  // namespace

// The base class is built before the members, so the message is made while AReferencements still
// holds its list; only then is the list moved into the member.
EExceptionReferencementInvalide::EExceptionReferencementInvalide(std::vector<TReferencement*> AReferencements)
    : Exception(MessageReferencementInvalide(AReferencements)), FReferencements(std::move(AReferencements)) {}

EExceptionReferencementArticleSurSuppression::EExceptionReferencementArticleSurSuppression(TXiClientServeur_* ATable,
                                                                                           uint32_t ANumeroArticle)
    : Exception(MsgSuppressionArticleReference), FTable(ATable), FNumeroArticle(ANumeroArticle) {
  // The detailed message repeats the inverse queries, so it is made in debug only. Otherwise the
  // exception carries the plain message and FReferencements stays empty: a handler cannot count on
  // that list.
  if (!TOptionsXi::Debug() || !ATable) return;
  std::string message = MsgSuppressionArticleReference;
  if (!ATable->ReferencementsInverses().empty()) message += " :";
  std::vector<std::string> textes;
  for (TReferencement* r : ATable->ReferencementsInverses()) {
    ListeCardinal numeros;
    // The article's reference to itself is ignored, as in ArticleEstReference, so that the
    // references named here are those that prevented the deletion.
    r->ListeNumerosReferencant(ATable, ANumeroArticle, numeros, true);
    if (numeros.Count() == 0) continue;
    FReferencements.push_back(r);
    textes.push_back(r->ToStringAvecNumeros(numeros));
  }
  AjouterListe(message, textes);
  SetMessage(std::move(message));
}

// --- The table ---

TXiClientServeur_::TXiClientServeur_(const TClasseArticleXi& AClasseArticle, TClasseIndexCreation AClasseIndex)
    : TXiCourant(AClasseArticle, AClasseIndex) {
  // The field is retained only if it is an unsigned integer of 32 bits, the form that LireCardinal
  // and the index images expect. A field of that name but of another type counts as absent, and
  // AfterConstruction refuses the table if its mode asks for idents.
  TInfoChamp* champ = TInfosChamps::GetInfoChamp(GetInfosChamps(), "ident");
  if (champ && champ->TypeInfo() && champ->TypeInfo()->Kind == TTypeKind::tkInteger &&
      champ->TypeInfo()->OrdType == TOrdType::otULong) {
    FOffsetIdent = champ->Offset();
    FInfochampIdent = champ;
  }
}

TXiClientServeur_::~TXiClientServeur_() {
  // The table owns the references it declared. Those of the inverse list belong to the tables that
  // declared them, so that list is emptied without freeing anything.
  for (TReferencement* r : FReferencements) r->Free();
  FReferencements.clear();
  FReferencementsInverses.clear();
}

// Mode 0 keeps no idents. Mode 1 asks CreerIndexIdent with true, any other mode with false. From
// here on a FIndexParIdent that is not null is the sign that the table keeps idents, and the other
// methods test it rather than the mode. An index already there is kept.
void TXiClientServeur_::AfterConstruction() {
  TXiCourant::AfterConstruction();
  const int32_t mode = ModeGestionIdent();
  if (mode == 0 || FIndexParIdent) return;
  // A table that keeps idents must have a Cardinal field "ident": a record without it is a
  // programming error that would otherwise read outside the record.
  if (FOffsetIdent < 0) throw Exception("Champ ident absent : " + ClassName());
  FIndexParIdent = CreerIndexIdent(mode == 1);
}

bool TXiClientServeur_::ObtenirInterface(const TGUID& iid, IInterface** obj) {
  return TrouverInterface<IXiPersistanceCS>(this, iid, obj) || TXiCourant::ObtenirInterface(iid, obj);
}

void TXiClientServeur_::AssignTo(TEtatXi& AEtat) const {
  TXiCourant::AssignTo(AEtat);
  // The ident counter travels with the state. The conversion is not checked: AEtat must really be
  // a TEtatXiClientServeur.
  static_cast<TEtatXiClientServeur&>(AEtat).FCompteurIdent = FCompteurIdent;
}

void TXiClientServeur_::Assign(const TEtatXi& AEtat) {
  TXiCourant::Assign(AEtat);
  // Without the counter, a restored table could give new articles idents already in use. The
  // condition on the type of AEtat is the same as in AssignTo.
  FCompteurIdent = static_cast<const TEtatXiClientServeur&>(AEtat).FCompteurIdent;
}

// --- Idents ---

uint32_t TXiClientServeur_::GetIdent_(const void* AContenu) const {
  // Answers 0 for a table that keeps no idents, even if its records have the field.
  return FIndexParIdent ? LireCardinal(AContenu, FOffsetIdent) : 0;
}

void TXiClientServeur_::SetIdent_(void* AContenu, uint32_t AIdent) const {
  if (FIndexParIdent) EcrireCardinal(AContenu, FOffsetIdent, AIdent);
}

// Answers the ident index only if its key image is the whole ident: unsigned 32 bits, not
// inverted, complete and taken at the ident's offset. Each condition counts, since NumeroDeLImage
// is given the bare ident. For any other index IdentEnNumero goes through a mask.
TIndexComparaison_* TXiClientServeur_::IndexImagesIdents() const {
  if (!FIndexParIdent) return nullptr;
  const TypePrefixeCle& image = FIndexParIdent->Prefixe();
  return image.FGenre == TypePrefixeCle::TypeGenre::pcU32 && !image.FInverse && image.FComplet &&
                 image.FOffset == FOffsetIdent
             ? FIndexParIdent
             : nullptr;
}

namespace {
// An ident looked up through a mask of the table's records, out of line: the lookup by the images,
// the usual one, saves nothing for it.
[[gnu::noinline]] uint32_t IdentEnNumeroParMasque(TXiClientServeur_& ATable, uint32_t AIdent) {
  TBufferTmp masque(ATable);
  ATable.SetIdent_(masque.Contenu(), AIdent);
  return ATable.IndexParIdent()->TrouverNumero_(masque.Contenu(), 0);
}
}  // namespace

// 0 means not found, and is also the answer of a table without ident index. The method throws
// nothing for it; IdentEnNumeroEx is the form that does.
uint32_t TXiClientServeur_::IdentEnNumero(uint32_t AIdent) {
  if (!FIndexParIdent) return 0;
  // The ident index keeps the idents themselves as its complete key images: no mask, no record read.
  if (TIndexComparaison_* images = IndexImagesIdents()) return images->NumeroDeLImage(AIdent);
  return IdentEnNumeroParMasque(*this, AIdent);
}

// 0 covers three cases: the table keeps no idents, the article does not exist, or its ident is 0.
uint32_t TXiClientServeur_::NumeroEnIdent(uint32_t ANumero) const {
  const void* contenu = FIndexParIdent ? ContenuArticle_(ANumero) : nullptr;
  return contenu ? GetIdent_(contenu) : 0;
}

// Ident 0 is the null reference and gives 0 without error; any other ident must be found. A result
// of 0 therefore means that nothing was asked.
uint32_t TXiClientServeur_::IdentEnNumeroEx(uint32_t AIdent) {
  if (AIdent == 0) return 0;
  const uint32_t numero = IdentEnNumero(AIdent);
  if (numero == 0) throw EExceptionArticleInexistant(this, AIdent);
  return numero;
}

uint32_t TXiClientServeur_::NumeroEnIdentEx(uint32_t ANumero) const {
  if (ANumero == 0) return 0;
  const uint32_t ident = NumeroEnIdent(ANumero);
  // An existing article of a table without idents ends here too, since NumeroEnIdent cannot tell
  // the cases apart.
  if (ident == 0) throw EExceptionArticleInexistant(this, ANumero);
  return ident;
}

// The result has one ident per number, in the same order, with 0 where there is none, so the two
// lists can be read side by side.
std::vector<uint32_t> TXiClientServeur_::NumerosEnIdent(std::span<const uint32_t> ANumeros) const {
  std::vector<uint32_t> idents;
  idents.reserve(ANumeros.size());
  for (uint32_t n : ANumeros) idents.push_back(NumeroEnIdent(n));
  return idents;
}

void TXiClientServeur_::ListeArticlesParIdent(ListeCardinal& AListe) {
  AListe.Clear();
  if (FIndexParIdent) FIndexParIdent->ListeArticles(AListe);
}

// --- Declarations ---

std::vector<TInfoChamp*> TXiClientServeur_::ChampsReference(std::string_view AChamp) {
  // One name may give several fields, and each then receives its own reference.
  std::vector<TInfoChamp*> champs;
  for (TInfoChamp* c : GetInfosChamps()->GetChamps(AChamp))
    if (c) champs.push_back(c);
  // A misspelt or mistyped reference field would silently disable the checks: refuse it.
  if (champs.empty()) throw Exception("Champ de référence inconnu : " + std::string(AChamp));
  // The size is checked because LireCardinal reads four bytes. All the fields are checked before
  // the caller declares the first, so a refusal leaves no partial declaration.
  for (TInfoChamp* c : champs)
    if (c->TailleOctets() != 4) throw Exception("Champ de référence invalide : " + c->NomChamp());
  return champs;
}

// The first list owns the reference, the inverse list of the destination only points to it.
void TXiClientServeur_::AjouterReferencement(TReferencement* AReferencement) {
  FReferencements.push_back(AReferencement);
  AReferencement->EnregistrerInverse();
}

void TXiClientServeur_::DeclarerReference(std::string_view AChamp, TXiClientServeur_* ADest, bool ANullAutorise) {
  for (TInfoChamp* c : ChampsReference(AChamp))
    AjouterReferencement(new TReferencementSimple(this, c, ADest, ANullAutorise, false));
}

// The field holds idents, so ADest must keep an ident index; without one, ReferenceValide refuses
// every value other than null.
void TXiClientServeur_::DeclarerReferenceParIdent(std::string_view AChamp, TXiClientServeur_* ADest,
                                                  bool ANullAutorise) {
  for (TInfoChamp* c : ChampsReference(AChamp))
    AjouterReferencement(new TReferencementSimple(this, c, ADest, ANullAutorise, true));
}

void TXiClientServeur_::DeclarerReferenceDuGenre(const TTypeInfo* AGenre, bool AParIdent, bool ANullAutorise,
                                                 std::string_view AChampGenre, std::string_view AChamp) {
  TInfoChamp* genre = TInfosChamps::GetInfoChamp(GetInfosChamps(), AChampGenre);
  // The genre is read and written as a single byte, so a wider field is refused.
  if (!genre || genre->TailleOctets() != 1) throw Exception("Champ de genre invalide : " + std::string(AChampGenre));
  // The tables are copied at the time of the declaration. A table associated with the genre later
  // is unknown to this reference, so the associations must be complete beforehand.
  const std::vector<TXiClientServeur_*> tables =
      FInfoParGenre ? FInfoParGenre->Tables(AGenre) : std::vector<TXiClientServeur_*>{};
  for (TInfoChamp* c : ChampsReference(AChamp))
    AjouterReferencement(new TReferencementParGenre(this, c, genre, AGenre, tables, ANullAutorise, AParIdent));
}

// --- Checks ---

std::vector<TReferencement*> TXiClientServeur_::ListeReferencesInvalides_(const void* AContenu) const {
  std::vector<TReferencement*> invalides;
  for (TReferencement* r : FReferencements)
    if (!r->ReferenceValide(AContenu)) invalides.push_back(r);
  return invalides;
}

void TXiClientServeur_::ExceptionSurReferencesInvalides_(const void* AContenu) const {
  std::vector<TReferencement*> invalides = ListeReferencesInvalides_(AContenu);
  if (!invalides.empty()) throw EExceptionReferencementInvalide(std::move(invalides));
}

void TXiClientServeur_::VerifierAvantCreationCS(const void* AContenu) { ExceptionSurReferencesInvalides_(AContenu); }

// Only the references that change are checked. An article whose reference is already invalid, say
// after a load, can still have its other fields modified, but cannot receive a new invalid value.
void TXiClientServeur_::VerifierAvantModificationCS(uint32_t ANumero, const void* AContenu) {
  const void* stocke = ContenuArticle_(ANumero);
  if (!stocke) throw EExceptionArticleInexistant(this, ANumero);
  std::vector<TReferencement*> invalides;
  for (TReferencement* r : FReferencements)
    if (!r->ChampsEgaux(stocke, AContenu) && !r->ReferenceValide(AContenu)) invalides.push_back(r);
  if (!invalides.empty()) throw EExceptionReferencementInvalide(std::move(invalides));
  // The ident must be the stored one: for an article of ident 12, a record with ident 0 is refused
  // as well. Without ident index both sides are 0 and the test has no effect.
  if (GetIdent_(AContenu) != GetIdent_(stocke)) throw EExceptionModificationIdent();
}

void TXiClientServeur_::VerifierAvantDestructionCS(uint32_t ANumero) {
  // Number 0 is left out because the search would look for the value 0 and take each null
  // reference for a reference to the article.
  if (ANumero != 0 && ArticleEstReference(ANumero)) throw EExceptionReferencementArticleSurSuppression(this, ANumero);
}

bool TXiClientServeur_::ReferencesExternesValides(uint32_t ANumero) const {
  const void* contenu = ContenuArticle_(ANumero);
  return contenu && ListeReferencesInvalides_(contenu).empty();
}

// Allowing nulls needs no check, as it only widens what is valid. Forbidding them goes through the
// whole table.
void TXiClientServeur_::SetAutoriserTousReferencementsNuls(bool AValeur) {
  if (AValeur == FAutoriserTousReferencementsNuls) return;
  // The flag changes before the walk because ReferenceValide reads it: with the old value the null
  // references would still pass. The first article with an invalid reference, null or not, puts
  // the flag back before the exception, so a failure leaves the setting as it was.
  FAutoriserTousReferencementsNuls = AValeur;
  if (AValeur) return;
  for (uint32_t n : *this) {
    std::vector<TReferencement*> invalides = ListeReferencesInvalides_(ContenuArticle_(n));
    if (invalides.empty()) continue;
    FAutoriserTousReferencementsNuls = true;
    throw EExceptionReferencementInvalide(std::move(invalides));
  }
}

// --- Checked changes ---

// The persistence of a table kept by a network base, nil for a table kept in memory only. The checked
// changes of such a table are made through it, as the net layer's own changes: journalled and announced
// to the clients (inside a transaction, at its commit), the creation given the next ident, a refusal
// raised as its result.
namespace {
IPtr<IPersistanceXi> PersistanceReseau(IInterface* APersistance) {
  return APersistance ? Supports<IPersistanceXi>(APersistance) : nullptr;
}
}  // namespace

// The references are checked before either path, so an invalid one throws before anything changes.
// On the local path a hook's refusal is not an exception: the result is then 0.
uint32_t TXiClientServeur_::CreerCS_(const void* AContenu) {
  VerifierAvantCreationCS(AContenu);
  if (IPtr<IPersistanceXi> persistance = PersistanceReseau(FPersistance.get())) {
    // The network layer gives the next ident and answers a refusal as its result.
    TBufferTmp copie(*this);
    GestionContenu().FProcCopie(AContenu, copie.Contenu());
    return persistance->NetCreerArticle(copie.Contenu());
  }
  if (!FIndexParIdent) return CreerArticle_Untyped(AContenu);
  // An article without ident gets the next one; the counter moves only once the creation succeeded,
  // and always covers the largest ident in use.
  uint32_t ident = GetIdent_(AContenu);
  uint32_t numero;
  if (ident == 0) {
    // The ident goes into a copy, as AContenu belongs to the caller and is constant. The caller
    // therefore does not see the ident in its own record and must get it from the returned number.
    ident = FCompteurIdent + 1;
    TBufferTmp copie(*this);
    GestionContenu().FProcCopie(AContenu, copie.Contenu());
    SetIdent_(copie.Contenu(), ident);
    numero = CreerArticle_Untyped(copie.Contenu());
  } else {
    numero = CreerArticle_Untyped(AContenu);
  }
  // With the counter at 40, a record without ident is created with 41 and the counter becomes 41;
  // if a hook refuses it, the counter stays at 40 and 41 is tried again next time. A record that
  // brings ident 50 moves the counter to 50, one that brings 12 leaves it.
  if (numero != 0 && ident > FCompteurIdent) FCompteurIdent = ident;
  return numero;
}

void TXiClientServeur_::ModifierCS_(uint32_t ANumero, const void* AContenu) {
  VerifierAvantModificationCS(ANumero, AContenu);
  if (IPtr<IPersistanceXi> persistance = PersistanceReseau(FPersistance.get())) {
    TBufferTmp copie(*this);
    GestionContenu().FProcCopie(AContenu, copie.Contenu());
    persistance->NetModifierArticle(ANumero, copie.Contenu());
    return;
  }
  // The check above has already thrown for an absent article, so false here comes from a hook that
  // refused.
  if (!ModifierArticle_Untyped(ANumero, AContenu)) throw EExceptionModificationImpossible();
}

void TXiClientServeur_::DetruireCS_(uint32_t ANumero) {
  VerifierAvantDestructionCS(ANumero);
  if (IPtr<IPersistanceXi> persistance = PersistanceReseau(FPersistance.get())) {
    // The check before deletion looks only at the references, so an absent number that nobody
    // refers to passes it; its existence is tested here before the network layer is asked.
    if (!ContenuArticle_(ANumero)) throw EExceptionArticleInexistant(this, ANumero);
    persistance->NetDetruireArticle(ANumero);
    return;
  }
  if (!DetruireArticle(ANumero)) throw EExceptionArticleInexistant(this, ANumero);
}

// --- Inverse queries ---

bool TXiClientServeur_::ArticleEstReference(uint32_t ANumero) {
  ListeCardinal numeros;
  for (TReferencement* r : FReferencementsInverses) {
    // The last argument leaves out the article's reference to itself, which would otherwise
    // prevent its deletion for good. The list can serve for each reference because every call
    // clears it first.
    r->ListeNumerosReferencant(this, ANumero, numeros, true);
    if (numeros.Count() > 0) return true;
  }
  return false;
}

bool TXiClientServeur_::ArticleEstReferencePar(uint32_t ANumero, const TXiClientServeur_* ATable) {
  ListeCardinal numeros;
  for (TReferencement* r : FReferencementsInverses) {
    if (r->FOwner != ATable) continue;
    r->ListeNumerosReferencant(this, ANumero, numeros, true);
    if (numeros.Count() > 0) return true;
  }
  return false;
}

bool TXiClientServeur_::ArticleEstReferenceSaufPourTables(uint32_t ANumero,
                                                          std::span<const TXiClientServeur_* const> ATables) {
  ListeCardinal numeros;
  for (TReferencement* r : FReferencementsInverses) {
    // Here the named tables are the ones left out: the answer is true only if a table outside
    // ATables refers to the article. With an empty ATables it is the same question as
    // ArticleEstReference.
    if (std::find(ATables.begin(), ATables.end(), r->FOwner) != ATables.end()) continue;
    r->ListeNumerosReferencant(this, ANumero, numeros, true);
    if (numeros.Count() > 0) return true;
  }
  return false;
}

// Counts references rather than distinct articles: an article whose two fields both refer to
// ANumero counts for two.
int32_t TXiClientServeur_::NombreReferencantsPourArticle(uint32_t ANumero) {
  int32_t total = 0;
  ListeCardinal numeros;
  for (TReferencement* r : FReferencementsInverses) {
    r->ListeNumerosReferencant(this, ANumero, numeros, true);
    total += numeros.Count();
  }
  return total;
}

void TXiClientServeur_::NumerosReferencantsPourArticle(uint32_t ANumero, const TXiClientServeur_* ATable,
                                                       ListeCardinal& AListe) {
  AListe.Clear();
  for (TReferencement* r : FReferencementsInverses)
    if (r->FOwner == ATable) {
      r->ListeNumerosReferencant(this, ANumero, AListe, true);
      return;
    }
}

// --- Stored references ---

namespace {

std::string ClasseOuNil(const TXi* ATable) { return ATable ? ATable->ClassName() : std::string("nil"); }

// "Article inexistant <class> - <label> = <value>" under the parent of the direction.
void AjouterReferenceInconnue(const TXiClientServeur_* ATableReferencee, const TXiClientServeur_* ATableLecture,
                              const char* AModeleSousErreur, const char* AModeleParent, uint32_t AValeur,
                              IPtr<IErreur>& AErreur) {
  const std::string article = FormaterMessage(MsgArticleInexistantDeClasse, {ClasseOuNil(ATableReferencee)});
  std::string modele(AModeleSousErreur);
  // The value is passed as text, so its place in the model changes from %d to %s. The model must
  // contain %d: without it, find gives npos and replace throws std::out_of_range.
  modele.replace(modele.find("%d"), 2, "%s");
  const std::string texte = FormaterMessage(modele, {article, std::to_string(AValeur)});
  AjouterSousErreur(NouvelleErreur(texte), AErreur, FormaterMessage(AModeleParent, {ClasseOuNil(ATableLecture)}));
}

}  // namespace

namespace {
// An ident that is not there, out of line: the conversion of an ident that is, the usual one, makes no
// room for the error's texts.
[[gnu::noinline]] uint32_t IdentInconnu(TXiClientServeur_* ATableReferencee, uint32_t AIdent,
                                        const TXiClientServeur_* ATableLecture, IPtr<IErreur>& AErreur, bool ATolere,
                                        uint32_t ADefaut) {
  // In tolerant mode the default replaces the unknown value and no error is recorded, so the
  // caller has no sign of the replacement.
  if (ATolere) return ADefaut;
  AjouterReferenceInconnue(ATableReferencee, ATableLecture, MsgReferenceIdentInconnu, MsgConversionDeserialisationXi,
                           AIdent, AErreur);
  return 0;
}
}  // namespace

namespace {
// An ident looked up in its table, out of line: a conversion of no ident, the most frequent one, then
// returns at once without saving what the lookup keeps for the error's path.
[[gnu::noinline]] uint32_t IdentCherche(TXiClientServeur_* ATableReferencee, uint32_t AIdent,
                                        const TXiClientServeur_* ATableLecture, IPtr<IErreur>& AErreur, bool ATolere,
                                        uint32_t ADefaut) {
  if (const uint32_t numero = ATableReferencee->IdentEnNumero(AIdent)) return numero;
  return IdentInconnu(ATableReferencee, AIdent, ATableLecture, AErreur, ATolere, ADefaut);
}
}  // namespace

// Ident 0 gives 0 silently unless the reference is mandatory. A mandatory 0, an ident without a
// table to look in and an ident not found all end in IdentInconnu: the default if tolerated,
// otherwise 0 with an error added to AErreur. A result of 0 alone thus does not tell a null
// reference from a failure; AErreur does.
uint32_t ConvertirIdentEnNumero(TXiClientServeur_* ATableReferencee, uint32_t AIdent, bool AObligatoire,
                                const TXiClientServeur_* ATableLecture, IPtr<IErreur>& AErreur, bool ATolere,
                                uint32_t ADefaut) {
  if (AIdent != 0 && ATableReferencee)
    return IdentCherche(ATableReferencee, AIdent, ATableLecture, AErreur, ATolere, ADefaut);
  if (AIdent == 0 && !AObligatoire) return 0;
  return IdentInconnu(ATableReferencee, AIdent, ATableLecture, AErreur, ATolere, ADefaut);
}

uint32_t ConvertirNumeroEnIdent(TXiClientServeur_* ATableReferencee, uint32_t ANumero, bool AObligatoire,
                                const TXiClientServeur_* ATableLecture, IPtr<IErreur>& AErreur, bool ATolere,
                                uint32_t ADefaut) {
  if (ANumero == 0 && !AObligatoire) return 0;
  // An article that exists but has no ident, as in a table that keeps none, goes on to the error
  // path like an absent one: writing 0 in its place would turn the reference into a null one.
  if (ANumero != 0 && ATableReferencee && ATableReferencee->Existe(ANumero))
    if (const uint32_t ident = ATableReferencee->NumeroEnIdent(ANumero)) return ident;
  if (ATolere) return ADefaut;
  AjouterReferenceInconnue(ATableReferencee, ATableLecture, MsgReferenceNumeroInconnu, MsgConversionSerialisationXi,
                           ANumero, AErreur);
  return 0;
}

// --- Ident index ---

TIndexIdentXi::TIndexIdentXi(TXiClientServeur_& AXi, bool AUnique, int32_t ANumero)
    : TIndexComparaison_(AXi, ANumero, ProcModeIndexationParDefaut(AUnique)), FTable(&AXi) {
  // The ident itself is the image of the key: searches by ident compare the images alone.
  TypePrefixeCle image;
  // These settings are the ones IndexImagesIdents looks for. If one of them changes, the searches
  // by ident still work but go through a mask. The ident's offset must be known by now, which
  // AfterConstruction checks before it asks for the index.
  image.FGenre = TypePrefixeCle::TypeGenre::pcU32;
  image.FOffset = AXi.OffsetIdent();
  image.FComplet = true;
  DefinirPrefixe(image);
}

int TIndexIdentXi::ComparaisonArticles(const void* AContenuA, const void* AContenuB, int32_t) {
  const uint32_t a = LireCardinal(AContenuA, FTable->OffsetIdent());
  const uint32_t b = LireCardinal(AContenuB, FTable->OffsetIdent());
  // The values are compared, not subtracted: 1 - 4000000000 wraps to 294967297 in 32 bits, a
  // positive result that would place 1 after 4000000000. The order must also remain that of the
  // plain unsigned images declared in the constructor.
  return a < b ? -1 : (a > b ? 1 : 0);
}

// The ident is the only field compared. InitialiserIndexRecherche reads this list when it judges
// whether an index suits a reference, so it must agree with ComparaisonArticles.
std::vector<TInfoChamp*> TIndexIdentXi::ChampsCompares() const { return {FTable->InfochampIdent()}; }

}  // namespace nv
