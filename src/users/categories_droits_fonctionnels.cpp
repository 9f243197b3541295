// Rights categories: declaration, reading, activations and writing of the rights of one category,
// from the catalogue's data.
#include "users/categories_droits_fonctionnels.h"

#include <algorithm>
#include <charconv>
#include <stdexcept>

#include "core/chaines.h"
#include "model/params/droits_fonctionnels.h"

namespace nv {

namespace {

// Interprets the catalogue's small text notation to read and write the rights of one category in a
// rights record. Init declares the rights and must come first, because values set on undeclared
// names are dropped; ActualiserDroitDeLaCategorie then reads the values and derives which rights
// are active. The getters answer from this declared list. MettreAJourDroit works the other way,
// from the catalogue straight into the caller's record, and leaves the list alone, so the list
// must be refreshed afterwards to show the change. Malformed catalogue text raises an exception.
constexpr auto ECategoriesDroitsFonctionnels = TypeEnsembleDroits::Elementaires;
constexpr auto T = TypeEnsembleDroits::Transversaux;
constexpr int32_t SemainesMax = 52;

// Being noreturn, it lets callers go straight on after a failed test without a return of their
// own.
[[noreturn]] void TexteInvalide(std::string_view ATexte) {
  throw std::invalid_argument("liste de droits invalide : " + std::string(ATexte));
}

// Consumes the digits at the front of ATexte and leaves the rest to the caller: "80..81" gives 80
// and leaves "..81". A sign, a missing digit or a number too big for 32 bits is refused. AEntier
// serves only for the error message.
uint32_t LireNombre(std::string_view& ATexte, std::string_view AEntier) {
  uint32_t nombre = 0;
  const auto [fin, erreur] = std::from_chars(ATexte.data(), ATexte.data() + ATexte.size(), nombre);
  if (erreur != std::errc() || fin == ATexte.data()) TexteInvalide(AEntier);
  ATexte.remove_prefix(static_cast<size_t>(fin - ATexte.data()));
  return nombre;
}

// "E12" or "T80..81": the set and the range.
void LireElement(std::string_view AItem, TypeEnsembleDroits& AEnsemble, uint8_t& ADebut, uint8_t& AFin) {
  if (AItem.size() < 2 || (AItem[0] != 'E' && AItem[0] != 'T')) TexteInvalide(AItem);
  AEnsemble = AItem[0] == 'E' ? ECategoriesDroitsFonctionnels : T;
  std::string_view reste = AItem.substr(1);
  const uint32_t debut = LireNombre(reste, AItem);
  // A single element is a range of one: "E12" gives 12 and 12.
  uint32_t fin = debut;
  if (reste.starts_with("..")) {
    reste.remove_prefix(2);
    fin = LireNombre(reste, AItem);
  }
  // Both ends must fit in a uint8_t. debut needs no upper test of its own, since it cannot exceed
  // fin, which is at most 255. Leftover text such as the "x" of "E12x" is refused too.
  if (!reste.empty() || debut < 1 || fin > 255 || fin < debut) TexteInvalide(AItem);
  ADebut = static_cast<uint8_t>(debut);
  AFin = static_cast<uint8_t>(fin);
}

// Looks at the bytes of the two sets only; anything stored after them, if set, does not make the
// record count as non-empty.
bool EnsemblesVides(const TypeDroitsFonctionnelsZYV& ADroits) {
  return std::all_of(ADroits.Octets.begin(), ADroits.Octets.begin() + 2 * TailleEnsembleDroits,
                     [](uint8_t AOctet) { return AOctet == 0; });
}

// The elements of the mask that the record holds.
TypeDroitsFonctionnelsZYV Intersection(const TypeDroitsFonctionnelsZYV& ADroits,
                                       const TypeDroitsFonctionnelsZYV& AMasque) {
  // Bytes after the two sets keep their default-constructed value, as they do in a mask built by
  // ElementsDeTexte, which lets LireDroitCatalogue compare the two records.
  TypeDroitsFonctionnelsZYV resultat;
  for (size_t i = 0; i < 2 * TailleEnsembleDroits; ++i)
    resultat.Octets[i] = static_cast<uint8_t>(ADroits.Octets[i] & AMasque.Octets[i]);
  return resultat;
}

// The condition ending a token ("?E19", "?!dT94"); true without one.
bool ConditionRemplie(std::string_view ACondition, const TypeDroitsFonctionnelsZYV& ADroits,
                      const TypeDroitsFonctionnelsZYV& ADefauts) {
  if (ACondition.empty()) return true;
  // The marks are read in a fixed order, "!" then "d". "!dT94" holds when the defaults lack T94,
  // whereas "d!T94" is refused because "!T94" is no element.
  const bool absent = ACondition.starts_with('!');
  if (absent) ACondition.remove_prefix(1);
  const bool surDefauts = ACondition.starts_with('d');
  if (surDefauts) ACondition.remove_prefix(1);
  TypeEnsembleDroits ensemble;
  uint8_t debut, fin;
  LireElement(ACondition, ensemble, debut, fin);
  // A condition bears on a single element; "?E1..3" is refused, since it would not say whether one
  // or all are meant.
  if (debut != fin) TexteInvalide(ACondition);
  // Comparing with absent flips the answer when "!" was given: element present and no "!" is true,
  // present with "!" is false.
  return ContientDroit(surDefauts ? ADefauts : ADroits, ensemble, debut) != absent;
}

void Ajouter(TypeDroitsFonctionnelsZYV& ADroits, const TypeDroitsFonctionnelsZYV& AElements) {
  for (size_t i = 0; i < 2 * TailleEnsembleDroits; ++i) ADroits.Octets[i] |= AElements.Octets[i];
}

// Clears the listed elements and leaves the others: 0110 less 0010 gives 0100. The cast brings the
// int produced by ~ and & back to a byte.
void Retirer(TypeDroitsFonctionnelsZYV& ADroits, const TypeDroitsFonctionnelsZYV& AElements) {
  for (size_t i = 0; i < 2 * TailleEnsembleDroits; ++i)
    ADroits.Octets[i] = static_cast<uint8_t>(ADroits.Octets[i] & ~AElements.Octets[i]);
}

// Runs one token: an operation, its body and an optional condition, as in "+E1..3&D?E19". The body
// is parsed even when the condition fails, so a malformed token is reported whatever the record
// holds.
void AppliquerJeton(std::string_view AJeton, TypeDroitsFonctionnelsZYV& ADroits,
                    const TypeDroitsFonctionnelsZYV& ADefauts) {
  if (AJeton.size() < 2) TexteInvalide(AJeton);
  const char operation = AJeton[0];
  std::string_view corps = AJeton.substr(1);
  std::string_view condition;
  // The condition is cut off first, so that the "&D" suffix really stands at the end of the body
  // when it is looked for. A "?" with nothing after it is refused.
  if (const size_t position = corps.find('?'); position != std::string_view::npos) {
    condition = corps.substr(position + 1);
    if (condition.empty()) TexteInvalide(AJeton);
    corps = corps.substr(0, position);
  }
  // The condition is read (and checked) before the token acts on the record.
  const bool applique = ConditionRemplie(condition, ADroits, ADefauts);
  switch (operation) {
    case '+': {
      // With "&D" only the elements that the defaults also hold are added: if the defaults hold E2
      // alone, "+E1..3&D" adds E2.
      const bool siDefauts = corps.ends_with("&D");
      if (siDefauts) corps.remove_suffix(2);
      const TypeDroitsFonctionnelsZYV elements = ElementsDeTexte(corps);
      if (applique) Ajouter(ADroits, siDefauts ? Intersection(ADefauts, elements) : elements);
      return;
    }
    case '-': {
      const TypeDroitsFonctionnelsZYV elements = ElementsDeTexte(corps);
      if (applique) Retirer(ADroits, elements);
      return;
    }
    case '=': {
      // Starts from the default week counts, which "=D" keeps; "=4,8" replaces them with 4 before
      // and 8 after. Both numbers are required.
      uint32_t avant = NbSemainesAvant(ADefauts), apres = NbSemainesApres(ADefauts);
      if (corps != "D") {
        const size_t virgule = corps.find(',');
        if (virgule == std::string_view::npos) TexteInvalide(AJeton);
        std::string_view texteAvant = corps.substr(0, virgule), texteApres = corps.substr(virgule + 1);
        avant = LireNombre(texteAvant, AJeton);
        apres = LireNombre(texteApres, AJeton);
        if (!texteAvant.empty() || !texteApres.empty()) TexteInvalide(AJeton);
      }
      if (applique) SetNbSemaines(ADroits, avant, apres);
      return;
    }
    default: TexteInvalide(AJeton);
  }
}

// Names match whatever their letter case, as MajusculeAscii folds it. The lengths are tested
// first, which also keeps std::equal from reading past the end of B.
bool MemeNom(std::string_view A, std::string_view B) {
  return A.size() == B.size() && std::equal(A.begin(), A.end(), B.begin(),
                                            [](char a, char b) { return MajusculeAscii(a) == MajusculeAscii(b); });
}

}  // namespace

// Turns a comma-separated list into a record holding just those elements: "E1..3,T5" gives E1, E2,
// E3 and T5. An empty list is an error, not an empty record.
TypeDroitsFonctionnelsZYV ElementsDeTexte(std::string_view ATexte) {
  TypeDroitsFonctionnelsZYV elements;
  if (ATexte.empty()) TexteInvalide(ATexte);
  size_t debutItem = 0;
  // The <= matters: after "E1," it allows one more pass, on an empty item, which is refused.
  // Without a trailing comma the position ends at size + 1 and the loop stops.
  while (debutItem <= ATexte.size()) {
    const size_t virgule = std::min(ATexte.find(',', debutItem), ATexte.size());
    TypeEnsembleDroits ensemble;
    uint8_t debut, fin;
    LireElement(ATexte.substr(debutItem, virgule - debutItem), ensemble, debut, fin);
    InclureDroits(elements, ensemble, debut, fin);
    debutItem = virgule + 1;
  }
  return elements;
}

// Applies space-separated tokens from left to right, each on the record as the previous ones left
// it: in "+E1 +E2?E1" the second condition always holds. Two spaces in a row make an empty token,
// which is refused. If a later token throws, the changes of the earlier ones remain in the record.
void AppliquerEffetDroit(std::string_view AEffet, TypeDroitsFonctionnelsZYV& ADroits,
                         const TypeDroitsFonctionnelsZYV& ADefauts) {
  size_t debut = 0;
  while (debut < AEffet.size()) {
    const size_t espace = std::min(AEffet.find(' ', debut), AEffet.size());
    AppliquerJeton(AEffet.substr(debut, espace - debut), ADroits, ADefauts);
    debut = espace + 1;
  }
}

// A week count comes back as an int32_t, anything else as a bool; callers test which one the
// variant holds.
TValeurDroit LireDroitCatalogue(const TDroitCatalogue& ADroit, const TypeDroitsFonctionnelsZYV& ADroits) {
  // Week counts are settled before Elements is parsed, so such rights need no element list.
  switch (ADroit.Lecture) {
    case TypeLectureDroit::SemainesAvant: return static_cast<int32_t>(NbSemainesAvant(ADroits));
    case TypeLectureDroit::SemainesApres: return static_cast<int32_t>(NbSemainesApres(ADroits));
    default: break;
  }
  const TypeDroitsFonctionnelsZYV elements = ElementsDeTexte(ADroit.Elements);
  const TypeDroitsFonctionnelsZYV presents = Intersection(ADroits, elements);
  // With elements E1..3 and a record holding E1 and E2, Tous is false, UnParmi is true, and the
  // remaining case, which wants none of them held, is false.
  switch (ADroit.Lecture) {
    case TypeLectureDroit::Tous: return DroitsEgaux(presents, elements);
    case TypeLectureDroit::UnParmi: return !EnsemblesVides(presents);
    default: return EnsemblesVides(presents);
  }
}

// --- TCategorieDroitsFonctionnels ---

TCategorieDroitsFonctionnels::TCategorieDroitsFonctionnels(std::string ANomGroupeSelectionne,
                                                           TypeCategoriesAutorisations ACategorieAutorisation,
                                                           const TypeDroitsFonctionnelsZYV& AValDefautDroits)
    : FNomGroupeSelectionne(std::move(ANomGroupeSelectionne)),
      FCategorieAutorisation(ACategorieAutorisation),
      FValDefautDroits(AValDefautDroits),
      FCatalogue(CategorieDuCatalogue(ACategorieAutorisation)) {}

// Declares the catalogue's rights in its order, each with the names of its direct children.
// Calling it again resets values and activations, so ActualiserDroitDeLaCategorie has to follow.
void TCategorieDroitsFonctionnels::Init(const TypeDroitsFonctionnelsZYV& ADroitsFonctionnel) {
  for (const TDroitCatalogue& droit : FCatalogue.Droits) {
    std::vector<std::string> descendance;
    for (const TDroitCatalogue& enfant : FCatalogue.Droits)
      if (MemeNom(enfant.Pere, droit.Nom)) descendance.emplace_back(enfant.Nom);
    // The category's global right is never shown as a row. Another right with a VisibleSi list
    // shows as soon as the record holds one of its elements; this is judged here only and not by
    // later refreshes.
    bool visible = droit.Type != TypeDroitFonct::tdf_BooleanGlobalCategorie;
    if (visible && droit.VisibleSi != nullptr)
      visible = !EnsemblesVides(Intersection(ADroitsFonctionnel, ElementsDeTexte(droit.VisibleSi)));
    DeclarerDroitEtDescendance(droit.Nom, droit.Libelle, droit.Niveau, visible, descendance, droit.Pere, droit.Type);
  }
}

void TCategorieDroitsFonctionnels::ActualiserDroitDeLaCategorie(const TypeDroitsFonctionnelsZYV& ADroitsFonctionnel) {
  // Values come first: the activations are derived from the values of the parents.
  ActualiserValeurDroits(ADroitsFonctionnel);
  ActualiserActivations();
}

void TCategorieDroitsFonctionnels::ActualiserValeurDroits(const TypeDroitsFonctionnelsZYV& ADroitsFonctionnel) {
  for (const TDroitCatalogue& droit : FCatalogue.Droits)
    SetValeurDroit(droit.Nom, LireDroitCatalogue(droit, ADroitsFonctionnel));
}

// A right is active only if all its ancestors are on. A right without a parent is not touched and
// keeps the true set at declaration. Parents are judged by their value, not their own activation,
// so the order of the list does not matter.
void TCategorieDroitsFonctionnels::ActualiserActivations() {
  for (const std::unique_ptr<TDroitFonctionnel>& droit : FListeDroitsFonctionnels) {
    // Up the chain of parents while each is on; the guard stops a cycle of parents.
    const TDroitFonctionnel* ancetre = droit.get();
    for (size_t pas = 0; !ancetre->FNomPere.empty() && pas < FListeDroitsFonctionnels.size(); ++pas) {
      const TDroitFonctionnel* pere = Chercher(ancetre->FNomPere);
      // An undeclared parent, or one whose value is a number, counts as off.
      const bool actif =
          pere != nullptr && std::holds_alternative<bool>(pere->FValeur) && std::get<bool>(pere->FValeur);
      // Rewritten at each step up. With a parent on and a grandparent off, it becomes true, then
      // false, and the walk stops there.
      droit->FActivation = actif;
      if (!actif) break;
      ancetre = pere;
    }
  }
}

// An empty name stands for the category's global right. An unknown name leaves AValeur at
// monostate, unlike LireValeurDroit, which gives false.
bool TCategorieDroitsFonctionnels::GetValeurDroit(const std::string& ANomDroit, TValeurDroit& AValeur) const {
  AValeur = std::monostate{};
  const TDroitFonctionnel* droit = Chercher(ANomDroit.empty() ? NomDroitGlobalCategorie : ANomDroit);
  if (droit == nullptr) return false;
  AValeur = droit->FValeur;
  return true;
}

// The return value says whether a global right is declared; its state goes to AValGestionGlobale,
// which is false for a value that is not a bool.
bool TCategorieDroitsFonctionnels::AvecGestionGlobale(bool& AValGestionGlobale) const {
  AValGestionGlobale = false;
  const TDroitFonctionnel* droit = Chercher(NomDroitGlobalCategorie);
  if (droit == nullptr) return false;
  AValGestionGlobale = std::holds_alternative<bool>(droit->FValeur) && std::get<bool>(droit->FValeur);
  return true;
}

std::string TCategorieDroitsFonctionnels::GetNomDroitFromIndex(int32_t AIndex) const {
  if (AIndex < 0 || AIndex >= NombreDroitsTotal()) return "";
  return FListeDroitsFonctionnels[static_cast<size_t>(AIndex)]->FNomDroit;
}

// Returns false only for an empty name. An unknown right or an unusable value still returns true
// and leaves the record as it is, so true does not mean that something was written. Init is not
// needed beforehand, as only the catalogue and the default rights are used.
bool TCategorieDroitsFonctionnels::MettreAJourDroit(const std::string& ANomDroit, const TValeurDroit& AValeur,
                                                    TypeDroitsFonctionnelsZYV& ADroitsFonctionnel) const {
  if (ANomDroit.empty()) return false;
  const TDroitCatalogue* droit = DroitDuCatalogue(ANomDroit);
  if (droit == nullptr) return true;
  if (droit->Type == TypeDroitFonct::tdf_IntegerPUD) {
    // A count outside 0..52 (or a value that is no number) leaves the record as it is.
    if (!std::holds_alternative<int32_t>(AValeur)) return true;
    const int32_t nombre = std::get<int32_t>(AValeur);
    if (nombre < 0 || nombre > SemainesMax) return true;
    const bool avant = droit->Lecture == TypeLectureDroit::SemainesAvant;
    // The two counts are written together, so the one not being changed is read back first:
    // setting "before" to 4 on a record at 2 and 8 writes 4 and 8.
    SetNbSemaines(ADroitsFonctionnel, avant ? static_cast<uint32_t>(nombre) : NbSemainesAvant(ADroitsFonctionnel),
                  avant ? NbSemainesApres(ADroitsFonctionnel) : static_cast<uint32_t>(nombre));
    return true;
  }
  // Numbers are accepted for on/off rights, any value but 0 meaning on; a monostate changes
  // nothing.
  bool valeur;
  if (std::holds_alternative<bool>(AValeur))
    valeur = std::get<bool>(AValeur);
  else if (std::holds_alternative<int32_t>(AValeur))
    valeur = std::get<int32_t>(AValeur) != 0;
  else
    return true;
  // The catalogue may give a separate effect for each direction. A null one means the plain
  // behaviour: all the right's elements are added when on, removed when off.
  const char* effet = valeur ? droit->SiVrai : droit->SiFaux;
  if (effet != nullptr) {
    AppliquerEffetDroit(effet, ADroitsFonctionnel, FValDefautDroits);
  } else {
    const TypeDroitsFonctionnelsZYV elements = ElementsDeTexte(droit->Elements);
    valeur ? Ajouter(ADroitsFonctionnel, elements) : Retirer(ADroitsFonctionnel, elements);
  }
  return true;
}

// False tells the caller that the category has no global switch and that the record was not
// touched.
bool TCategorieDroitsFonctionnels::MettreAJourDroitGlobal(const TValeurDroit& AValeur,
                                                          TypeDroitsFonctionnelsZYV& ADroitsFonctionnel) const {
  if (!FCatalogue.AvecGestionGlobale) return false;
  return MettreAJourDroit(NomDroitGlobalCategorie, AValeur, ADroitsFonctionnel);
}

std::string TCategorieDroitsFonctionnels::GetLibelleCategorie() const { return FCatalogue.Titre; }

// The answer holds for the whole category, so both parameters go unused. It relies on the value
// kept in the list: until a refresh has read the global right as true, a category with global
// management is greyed.
bool TCategorieDroitsFonctionnels::EstToujoursGrise(const std::string&, const TypeDroitsFonctionnelsZYV&) const {
  if (!FCatalogue.AvecGestionGlobale) return false;
  TValeurDroit valeur;
  LireValeurDroit(NomDroitGlobalCategorie, valeur);
  return !(std::holds_alternative<bool>(valeur) && std::get<bool>(valeur));
}

void TCategorieDroitsFonctionnels::DeclarerDroitEtDescendance(const std::string& ANomDroit, const std::string& ALibelle,
                                                              int32_t ANiveau, bool AVisibilite,
                                                              const std::vector<std::string>& ADescendance,
                                                              const std::string& ANomPere, TypeDroitFonct ATypeDroit) {
  // Reuses the entry of a name already declared, so declaring twice overwrites it in place instead
  // of duplicating it.
  TDroitFonctionnel* droit = Chercher(ANomDroit);
  if (droit == nullptr) droit = FListeDroitsFonctionnels.emplace_back(std::make_unique<TDroitFonctionnel>()).get();
  droit->FNomDroit = ANomDroit;
  droit->FLibelle = ALibelle;
  droit->FNiveau = ANiveau;
  droit->FVisibilite = AVisibilite;
  droit->FActivation = true;
  // A week count also starts as the bool false; it holds a number only after
  // ActualiserValeurDroits.
  droit->FValeur = false;
  droit->FNomPere = ANomPere;
  droit->FTypeDroit = ATypeDroit;
  droit->FDescendance = ADescendance;
}

// Declares a right without children; on an existing right this also clears its list of
// descendants.
void TCategorieDroitsFonctionnels::DeclarerDroit(const std::string& ANomDroit, const std::string& ALibelle,
                                                 int32_t ANiveau, bool AVisibilite, const std::string& ANomPere,
                                                 TypeDroitFonct ATypeDroit) {
  DeclarerDroitEtDescendance(ANomDroit, ALibelle, ANiveau, AVisibilite, {}, ANomPere, ATypeDroit);
}

// Gives a modifiable entry from a const method, which SetValeurDroit relies on. Entries are held
// by unique_ptr, so the pointer stays good when the list grows.
TCategorieDroitsFonctionnels::TDroitFonctionnel* TCategorieDroitsFonctionnels::Chercher(
    const std::string& ANomDroit) const {
  for (const std::unique_ptr<TDroitFonctionnel>& droit : FListeDroitsFonctionnels)
    if (MemeNom(droit->FNomDroit, ANomDroit)) return droit.get();
  return nullptr;
}

const TCategorieDroitsFonctionnels::TDroitFonctionnel* TCategorieDroitsFonctionnels::ChercherDroit(
    const std::string& ANomDroit) const {
  return Chercher(ANomDroit);
}

// Searches the catalogue, not the declared list, with the same case-blind comparison as Chercher.
const TDroitCatalogue* TCategorieDroitsFonctionnels::DroitDuCatalogue(const std::string& ANomDroit) const {
  for (const TDroitCatalogue& droit : FCatalogue.Droits)
    if (MemeNom(droit.Nom, ANomDroit)) return &droit;
  return nullptr;
}

std::string TCategorieDroitsFonctionnels::GetLibelleDroit(const std::string& ANomDroit) const {
  const TDroitFonctionnel* droit = Chercher(ANomDroit);
  return droit != nullptr ? droit->FLibelle : "";
}

bool TCategorieDroitsFonctionnels::GetVisibiliteDroit(const std::string& ANomDroit) const {
  const TDroitFonctionnel* droit = Chercher(ANomDroit);
  return droit != nullptr && droit->FVisibilite;
}

bool TCategorieDroitsFonctionnels::GetActivationDroit(const std::string& ANomDroit) const {
  const TDroitFonctionnel* droit = Chercher(ANomDroit);
  return droit != nullptr && droit->FActivation;
}

// An unknown name passes for an ordinary on/off right.
TypeDroitFonct TCategorieDroitsFonctionnels::GetTypeDroit(const std::string& ANomDroit) const {
  const TDroitFonctionnel* droit = Chercher(ANomDroit);
  return droit != nullptr ? droit->FTypeDroit : TypeDroitFonct::tdf_Boolean;
}

void TCategorieDroitsFonctionnels::LireValeurDroit(const std::string& ANomDroit, TValeurDroit& AValeur) const {
  const TDroitFonctionnel* droit = Chercher(ANomDroit);
  AValeur = droit != nullptr ? droit->FValeur : TValeurDroit(false);
}

// An undeclared name is ignored silently and creates no entry.
void TCategorieDroitsFonctionnels::SetValeurDroit(const std::string& ANomDroit, const TValeurDroit& AValeur) {
  if (TDroitFonctionnel* droit = Chercher(ANomDroit)) droit->FValeur = AValeur;
}

// Indents by level in steps of 20: levels 1 to 4 give 5, 25, 45 and 65. An unknown right or any
// other level gives 0.
int32_t TCategorieDroitsFonctionnels::GetPositionDroit(const std::string& ANomDroit) const {
  const TDroitFonctionnel* droit = Chercher(ANomDroit);
  if (droit == nullptr || droit->FNiveau < 1 || droit->FNiveau > 4) return 0;
  return 5 + 20 * (droit->FNiveau - 1);
}

// Counts by declared visibility alone; a right that is visible but inactive is included.
int32_t TCategorieDroitsFonctionnels::CompterDroitsVisibles(TypeDroitFonct ATypeDroit) const {
  return static_cast<int32_t>(std::count_if(FListeDroitsFonctionnels.begin(), FListeDroitsFonctionnels.end(),
                                            [&](const std::unique_ptr<TDroitFonctionnel>& ADroit) {
                                              return ADroit->FVisibilite && ADroit->FTypeDroit == ATypeDroit;
                                            }));
}

}  // namespace nv
