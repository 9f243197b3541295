// The property tree: paths, storing, looking up, deleting, detaching, enumeration and update.
// See proprietes.h for the path and ownership rules.
#include "app/proprietes.h"

#include <cstdio>

#include "core/chaines.h"

namespace nv {

using TypeValeurProp = TProprietes::TypeValeurProp;
using TValeurProp = TProprietes::TValeurProp;

namespace {

constexpr char Separateur = '.';

// AModele must hold exactly two %d conversions; a text longer than 159 characters is cut by
// snprintf.
std::string FormatTypes(const char* AModele, int a, int b) {
  char tampon[160];
  std::snprintf(tampon, sizeof(tampon), AModele, a, b);
  return tampon;
}

// Reading or detaching through an entry that is not a nested tree.
[[noreturn]] void ErreurSousPropriete(int AType) {
  throw EExceptionProprietePathInvalide(FormatTypes(
      "Path invalide : sous-propriété de type %d et non %d (tvProprietes)", AType, TProprietes::tvProprietes));
}
// Storing through such an entry (this message is written without accents).
[[noreturn]] void ErreurSousProprieteStockage(int AType) {
  throw EExceptionProprietePathInvalide(FormatTypes(
      "Path invalide : sous-propriete de type %d et non %d (tvProprietes)", AType, TProprietes::tvProprietes));
}

// The single order used for sorting and searching FProps. Case is ignored, so "Nom" and "NOM"
// designate the same entry.
int ComparerNoms(std::string_view a, std::string_view b) {
  return ComparerChainesSelonLocale(a, b, TypeComparaisonLocale::IgnorerCasse);
}

}  // namespace

// Cuts at the first separator only, leaving the rest to the next level: "a.b.c" gives "a" and
// "b.c". A leading dot throws, so "a..b" is refused one level down, where the path is ".b". A
// final dot has no effect: "a." gives "a" and an empty tail, as "a" does.
void TProprietes::SeparerPath(std::string_view APathProp, std::string& ATete, std::string& AQueue) {
  if (!APathProp.empty() && APathProp.front() == Separateur)
    throw EExceptionProprietePathInvalide("Séparateur \".\" mal placé dans \"" + std::string(APathProp) + "\"");
  const size_t pos = APathProp.find(Separateur);
  if (pos == std::string_view::npos) {
    ATete = std::string(APathProp);
    AQueue.clear();
  } else {
    ATete = std::string(APathProp.substr(0, pos));
    AQueue = std::string(APathProp.substr(pos + 1));
  }
}

// Binary search over FProps, which must stay sorted by ComparerNoms. When the name is absent, the
// result is the index where it has to be inserted. With A, C, E and the name D: C is smaller, so
// bas becomes 2; E is greater, so haut becomes 2; the answer is 2, between C and E.
size_t TProprietes::Position(std::string_view ANom, bool& ATrouve) const {
  size_t bas = 0, haut = FProps.size();
  ATrouve = false;
  while (bas < haut) {
    const size_t milieu = (bas + haut) / 2;
    const int c = ComparerNoms(FProps[milieu].Nom, ANom);
    if (c == 0) {
      ATrouve = true;
      return milieu;
    }
    if (c < 0)
      bas = milieu + 1;
    else
      haut = milieu;
  }
  return bas;
}

// The pointer leads into the FProps vector, so it must not be kept across an insertion or a
// deletion.
const TProprietes::TypeEntree* TProprietes::Entree(std::string_view ANom) const {
  bool trouve = false;
  const size_t pos = Position(ANom, trouve);
  return trouve ? &FProps[pos] : nullptr;
}

// Goes down one level per path segment. A name missing at any level gives null, but a segment that
// exists without being a nested tree throws when more path follows: with "a" holding an integer,
// "a.b" is an error and not an absence.
const TypeValeurProp* TProprietes::Valeur(std::string_view APathProp) const {
  std::string tete, queue;
  SeparerPath(APathProp, tete, queue);
  const TypeEntree* entree = Entree(tete);
  if (!entree) return nullptr;
  const TypeValeurProp& valeur = entree->Valeur->FValeur;
  if (queue.empty()) return &valeur;
  if (valeur.TypeProp != tvProprietes) ErreurSousPropriete(valeur.TypeProp);
  return valeur.VProprietes->Valeur(queue);
}

bool TProprietes::ChercherValeur(std::string_view APathProp, TypeValeurProp& AValeur) const {
  const TypeValeurProp* valeur = Valeur(APathProp);
  if (!valeur) return false;
  AValeur = *valeur;  // lends the content (SeraFinalise true)
  return true;
}

const TypeValeurProp* TProprietes::ValeurTypee(std::string_view APathProp, TypeTypeProp AType) const {
  const TypeValeurProp* valeur = Valeur(APathProp);
  // An absent property returns null without any type check, so the caller has to tell absence from
  // a mismatch.
  if (valeur) TypeValeurProp::VerifierType(valeur->TypeProp, AType);
  return valeur;
}

// --- storing ----------------------------------------------------------------------------------------

void TProprietes::SetValeur(std::string_view APathProp, std::unique_ptr<TValeurProp> AValeur, bool AModifiable) {
  // The one place where Ajouter and Affecter store: AModifiable says whether an existing final
  // name may be replaced. Nested trees missing along the path are created on the way down.
  if (!AValeur) throw EExceptionPropriete("Valeur de propriété absente : " + std::string(APathProp));
  std::string tete, queue;
  SeparerPath(APathProp, tete, queue);
  bool trouve = false;
  size_t pos = Position(tete, trouve);
  if (!queue.empty()) {
    if (!trouve) {
      // Inserting at pos keeps the order that Position relies on, and makes FProps[pos] the right
      // entry below whether it was found or just created. The recursion goes through VProprietes
      // at once, so Create has to turn the null given here into an empty tree.
      FProps.insert(FProps.begin() + static_cast<std::ptrdiff_t>(pos),
                    TypeEntree{tete, TValeurProp::Create(TypeValeurProp::DepuisProprietes(nullptr))});
    }
    const TypeValeurProp& valeur = FProps[pos].Valeur->FValeur;
    if (valeur.TypeProp != tvProprietes) ErreurSousProprieteStockage(valeur.TypeProp);
    valeur.VProprietes->SetValeur(queue, std::move(AValeur), AModifiable);
    return;
  }
  if (trouve) {
    // Thrown before anything is changed, so the value already stored stays.
    if (!AModifiable) throw EListError(std::string(MsgDoublonsNonAutorises) + " (" + tete + ")");
    // Only the value is replaced: the entry keeps the spelling under which its name was first
    // stored.
    FProps[pos].Valeur = std::move(AValeur);
    return;
  }
  FProps.insert(FProps.begin() + static_cast<std::ptrdiff_t>(pos), TypeEntree{tete, std::move(AValeur)});
}

// The Ajouter methods refuse a name that already exists, by passing false to SetValeur.
void TProprietes::Ajouter(std::string_view APathProp, TypeValeurProp AVal) {
  SetValeur(APathProp, TValeurProp::Create(std::move(AVal)), false);
}
void TProprietes::AjouterIntegers(std::string_view APathProp, const std::vector<int32_t>& AValeurs) {
  SetValeur(APathProp, TValeurProp::CreateIntegers(AValeurs), false);
}
void TProprietes::AjouterStrings(std::string_view APathProp, const std::vector<std::string>& AValeurs) {
  SetValeur(APathProp, TValeurProp::CreateStrings(AValeurs), false);
}
void TProprietes::AjouterSet(std::string_view APathProp, const void* ASet, int32_t ATaille) {
  SetValeur(APathProp, TValeurProp::CreateSet(ASet, ATaille), false);
}
void TProprietes::AjouterBlob(std::string_view APathProp, const void* ABuffer, int32_t ATaille) {
  SetValeur(APathProp, TValeurProp::CreateBlob(ABuffer, ATaille), false);
}
void TProprietes::AjouterBlob(std::string_view APathProp, TStream& AStream) {
  SetValeur(APathProp, TValeurProp::CreateBlob(AStream), false);
}
// The Affecter methods create the property or replace it, whatever the type of its former value.
void TProprietes::Affecter(std::string_view APathProp, TypeValeurProp AVal) {
  SetValeur(APathProp, TValeurProp::Create(std::move(AVal)), true);
}
void TProprietes::AffecterIntegers(std::string_view APathProp, const std::vector<int32_t>& AValeurs) {
  SetValeur(APathProp, TValeurProp::CreateIntegers(AValeurs), true);
}
void TProprietes::AffecterStrings(std::string_view APathProp, const std::vector<std::string>& AValeurs) {
  SetValeur(APathProp, TValeurProp::CreateStrings(AValeurs), true);
}
void TProprietes::AffecterSet(std::string_view APathProp, const void* ASet, int32_t ATaille) {
  SetValeur(APathProp, TValeurProp::CreateSet(ASet, ATaille), true);
}
void TProprietes::AffecterBlob(std::string_view APathProp, const void* ABuffer, int32_t ATaille) {
  SetValeur(APathProp, TValeurProp::CreateBlob(ABuffer, ATaille), true);
}
void TProprietes::AffecterBlob(std::string_view APathProp, TStream& AStream) {
  SetValeur(APathProp, TValeurProp::CreateBlob(AStream), true);
}

std::unique_ptr<TProprietes> TProprietes::CreerCopie() const {
  auto copie = std::make_unique<TProprietes>();
  copie->CopierDepuis(*this);
  return copie;
}

void TProprietes::CopierDepuis(const TProprietes& ASource) {
  // The entries are appended below without a search, so the tree has to be empty first: anything
  // left over would break the sorted order or duplicate a name.
  Vider();
  FProps.reserve(ASource.FProps.size());
  // A lent record is stored as a deep copy, so the order and the names carry over as they are.
  for (const TypeEntree& e : ASource.FProps)
    FProps.push_back(TypeEntree{e.Nom, TValeurProp::Create(e.Valeur->FValeur)});
}

// --- looking up, deleting, detaching ----------------------------------------------------------------

TypeValeurProp TProprietes::GetAvecException(std::string_view APathProp) const {
  // The record returned borrows the tree's content, so it must not be used once the property is
  // replaced or deleted.
  TypeValeurProp valeur;
  if (!ChercherValeur(APathProp, valeur))
    throw EExceptionProprieteInexistante("Propriété non trouvée : " + std::string(APathProp));
  return valeur;
}

// Unlike Valeur, a path running through something other than a nested tree gives false instead of
// an exception. A misplaced separator still throws, in SeparerPath.
bool TProprietes::ProprieteExiste(std::string_view APathProp) const {
  std::string tete, queue;
  SeparerPath(APathProp, tete, queue);
  const TypeEntree* entree = Entree(tete);
  if (!entree) return false;
  if (queue.empty()) return true;
  const TypeValeurProp& valeur = entree->Valeur->FValeur;
  return valeur.TypeProp == tvProprietes && valeur.VProprietes->ProprieteExiste(queue);
}

// False when nothing was deleted, including when the path crosses a value that is not a nested
// tree. With ASupprimerPropsVide, the trees emptied by the deletion go too, from the deepest up:
// if "a.b.c" was the only leaf, deleting it removes b and then a. Without it, they stay as empty
// trees.
bool TProprietes::Supprimer(std::string_view APathProp, bool ASupprimerPropsVide) {
  std::string tete, queue;
  SeparerPath(APathProp, tete, queue);
  bool trouve = false;
  const size_t pos = Position(tete, trouve);
  if (!trouve) return false;
  const auto it = FProps.begin() + static_cast<std::ptrdiff_t>(pos);
  if (queue.empty()) {
    FProps.erase(it);
    return true;
  }
  const TypeValeurProp& valeur = it->Valeur->FValeur;
  if (valeur.TypeProp != tvProprietes) return false;
  if (!valeur.VProprietes->Supprimer(queue, ASupprimerPropsVide)) return false;
  // The iterator is still valid here, since the recursive deletion changed the nested tree's
  // vector and not this one.
  if (ASupprimerPropsVide && valeur.VProprietes->NbProprietes() == 0) FProps.erase(it);
  return true;
}

// Takes a nested tree out and hands its ownership to the caller. A missing name, or a last segment
// that is not a tree, gives null and changes nothing; a value of another type in mid-path throws.
// Parents left empty by the removal are kept.
std::unique_ptr<TProprietes> TProprietes::DetacherSousPropriete(std::string_view APathProp) {
  std::string tete, queue;
  SeparerPath(APathProp, tete, queue);
  bool trouve = false;
  const size_t pos = Position(tete, trouve);
  if (!trouve) return nullptr;
  const auto it = FProps.begin() + static_cast<std::ptrdiff_t>(pos);
  TypeValeurProp& valeur = it->Valeur->FValeur;
  if (valeur.TypeProp != tvProprietes) {
    if (!queue.empty()) ErreurSousPropriete(valeur.TypeProp);
    return nullptr;
  }
  if (!queue.empty()) return valeur.VProprietes->DetacherSousPropriete(queue);
  // The pointer is cleared in the record before the entry is erased, so that destroying the entry
  // cannot release the tree being returned.
  std::unique_ptr<TProprietes> sousArbre(std::exchange(valeur.VProprietes, nullptr));
  FProps.erase(it);
  return sousArbre;
}

void TProprietes::GetPropNumero(int ANumero, std::string& ANom, TypeValeurProp& AValeur) const {
  // The two bounds raise different exceptions: a negative index is an argument error, while one
  // past the end is a property that does not exist.
  if (ANumero < 0) throw EListError(MsgArgumentHorsLimites);
  if (ANumero >= NbProprietes()) {
    char tampon[64];
    std::snprintf(tampon, sizeof(tampon), "Index propriété hors limites (%d)", ANumero);
    throw EExceptionProprieteInexistante(tampon);
  }
  const TypeEntree& e = FProps[static_cast<size_t>(ANumero)];
  ANom = e.Nom;
  AValeur = e.Valeur->FValeur;
}

// --- enumeration and update -------------------------------------------------------------------------

TProprietes::TEnumerateurProprietes::TEnumerateurProprietes(const TProprietes* AProps, std::string APrefixe)
    : Props(AProps), Prefixe(std::move(APrefixe)) {}

// Walks the tree depth first and stops only on values that are not trees. The child enumerator is
// used up before the next entry of this level is tried, and a nested tree without any leaf is
// passed over. With a.b, a.c and d, the stops are "a.b", "a.c" and "d".
bool TProprietes::TEnumerateurProprietes::MoveNext() {
  if (Fils) {
    if (Fils->MoveNext()) return true;
    Fils.reset();
  }
  while (Props && Indice + 1 < Props->NbProprietes()) {
    ++Indice;
    const TypeEntree& e = Props->FProps[static_cast<size_t>(Indice)];
    if (e.Valeur->FValeur.TypeProp != tvProprietes) return true;
    // The child receives the full path so far as its prefix, so a leaf three levels down comes out
    // as "a.b.c".
    Fils = std::make_unique<TEnumerateurProprietes>(e.Valeur->FValeur.VProprietes,
                                                    Prefixe.empty() ? e.Nom : Prefixe + "." + e.Nom);
    if (Fils->MoveNext()) return true;
    Fils.reset();
  }
  return false;
}

TProprietes::TypeCoupleEnumere TProprietes::TEnumerateurProprietes::Current() const {
  // While a child is active, Indice designates the nested tree itself and not a leaf, so the
  // answer has to come from the child.
  if (Fils) return Fils->Current();
  if (!Props || Indice < 0 || Indice >= Props->NbProprietes()) throw EListError(MsgArgumentHorsLimites);
  const TypeEntree& e = Props->FProps[static_cast<size_t>(Indice)];
  return TypeCoupleEnumere{Prefixe.empty() ? e.Nom : Prefixe + "." + e.Nom, e.Valeur->FValeur};
}

std::unique_ptr<TProprietes::TEnumerateurProprietes> TProprietes::GetEnumerator() const {
  // The enumerator keeps a bare pointer to this tree, which must outlive it.
  return std::make_unique<TEnumerateurProprietes>(this, std::string());
}

// Refreshes the leaves this tree already has with the source's values. A property found only in
// the source is neither added here nor purged there.
void TProprietes::Update(TProprietes& ASource, bool APurgerSource) {
  // The paths are taken first: storing a value may change what an enumerator walks.
  std::vector<std::string> chemins;
  for (auto e = GetEnumerator(); e->MoveNext();) chemins.push_back(e->Current().PathProp);
  for (const std::string& chemin : chemins) {
    if (!ASource.ProprieteExiste(chemin)) continue;
    // The value read is only borrowed from the source; storing it makes the copy, so this must
    // come before the deletion below.
    Affecter(chemin, ASource.GetAvecException(chemin));
    // Purging also removes the source's nested trees that become empty, so what remains there is
    // what was not taken over.
    if (APurgerSource) ASource.Supprimer(chemin, true);
  }
}

}  // namespace nv
