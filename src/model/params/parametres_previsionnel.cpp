// The forecast parameter block.
#include "model/params/parametres_previsionnel.h"

#include "model/params/descripteurs_parametres.h"

namespace nv {

namespace {

using TypeGenreValeurParametre::Booleen;
using TypeGenreValeurParametre::Cardinal;
using TypeGenreValeurParametre::DateTime;
using TypeGenreValeurParametre::Reel;
using TypeRoleValeurParametre::SiChange;
using TypeRoleValeurParametre::Valeur;

using ArgPreferences = TArgValeur<TypePreferencesPrev>;
using ArgBooleen = TArgValeur<bool>;
using ArgReel = TArgValeur<double>;
using ArgCardinal = TArgValeur<uint32_t>;

}  // namespace

// Each setter of the block is described once here: its command number, the values its command
// carries, and three functions that read the stored value, store a new one and call the public
// setter. The public setters pass their description to ModifierParametre, and
// TraiterCommandeModification passes the same ones to RecevoirSelonIdentifiant, so a change uses
// the same keys and kinds whether it is sent or received. The functions reach private fields,
// hence the friend declaration in the block. A new setter needs a number in the block's enum, a
// description here and an entry in the list of TraiterCommandeModification.
struct TSettersPrevisionnel {
  using P = TParametresPrevisionnel;

  // The preferences are the record itself: its fields are the values.
  static constexpr auto PreferencesPrev = DecrireSetter<P>(
      P::idSetPreferencesPrev, "SetPreferencesPrev",
      {ValeurCommande<Booleen, &TypePreferencesPrev::CalculParClassePrev>("CALCLASSE", SiChange),
       ValeurCommande<Cardinal, &TypePreferencesPrev::ColsMasquees, -1,
                      TConversionEnsemble<TMethodesOptionsColService>>("COLSMASQ", SiChange),
       ValeurCommande<DateTime, &TypePreferencesPrev::DateDerniereRecup>("DATERECUP", SiChange)},
      [](const P& p, const TypePreferencesPrev&) { return p.FPreferencesPrev; },
      [](P& p, const TypePreferencesPrev& v) { p.FPreferencesPrev = v; },
      [](P& p, const TypePreferencesPrev& v) { p.SetPreferencesPrev(v); });

  // ArgBooleen wraps the lone bool in a field V, so that it can be named by a member pointer like
  // a field of a record. The empty key is that of an unnamed value.
  static constexpr auto AffecterServicesSansDiscipline = DecrireSetter<P>(
      P::idSetAffecterServicesSansDiscipline, "SetAffecterServicesSansDiscipline",
      {ValeurCommande<Booleen, &ArgBooleen::V>("", Valeur)},
      [](const P& p, const ArgBooleen&) { return ArgBooleen{p.FAffecterServicesSansDiscipline}; },
      [](P& p, const ArgBooleen& v) { p.FAffecterServicesSansDiscipline = v.V; },
      [](P& p, const ArgBooleen& v) { p.SetAffecterServicesSansDiscipline(v.V); });

  // The second function must write the field itself: calling the setter there would lead back into
  // ModifierParametre with the same description.
  static constexpr auto TenirCompteIndisposRepartition = DecrireSetter<P>(
      P::idSetTenirCompteIndisposRepartition, "SetTenirCompteIndisposRepartition",
      {ValeurCommande<Booleen, &ArgBooleen::V>("", Valeur)},
      [](const P& p, const ArgBooleen&) { return ArgBooleen{p.FTenirCompteIndisposRepartition}; },
      [](P& p, const ArgBooleen& v) { p.FTenirCompteIndisposRepartition = v.V; },
      [](P& p, const ArgBooleen& v) { p.SetTenirCompteIndisposRepartition(v.V); });

  // The value is in days, as GetTotalDGH expects: 36 hours are 1.5.
  static constexpr auto TotalDGH = DecrireSetter<P>(
      P::idSetTotalDGH, "SetTotalDGH", {ValeurCommande<Reel, &ArgReel::V>("", Valeur)},
      [](const P& p, const ArgReel&) { return ArgReel{p.FValeurTotalDGH}; },
      [](P& p, const ArgReel& v) { p.FValeurTotalDGH = v.V; }, [](P& p, const ArgReel& v) { p.SetTotalDGH(v.V); });

  // Same shape as TotalDGH. The number, the field read, the field written and the setter called
  // must all name the same total.
  static constexpr auto TotalHS = DecrireSetter<P>(
      P::idSetTotalHS, "SetTotalHS", {ValeurCommande<Reel, &ArgReel::V>("", Valeur)},
      [](const P& p, const ArgReel&) { return ArgReel{p.FValeurTotalHS}; },
      [](P& p, const ArgReel& v) { p.FValeurTotalHS = v.V; }, [](P& p, const ArgReel& v) { p.SetTotalHS(v.V); });

  // The stored number is what the override NombreElevesParClasseParDefaut answers, so the next
  // question from a subject or a MEF table gets the new size.
  static constexpr auto ElevesParClasse = DecrireSetter<P>(
      P::idSetNombreElevesParClasseParDefaut, "SetNombreElevesParClasseParDefaut",
      {ValeurCommande<Cardinal, &ArgCardinal::V>("", Valeur)},
      [](const P& p, const ArgCardinal&) { return ArgCardinal{p.FNombreElevesParClasseParDefaut}; },
      [](P& p, const ArgCardinal& v) { p.FNombreElevesParClasseParDefaut = v.V; },
      [](P& p, const ArgCardinal& v) { p.SetNombreElevesParClasseParDefaut(v.V); });

  static constexpr auto ElevesParGroupe = DecrireSetter<P>(
      P::idSetNombreElevesParGroupeParDefaut, "SetNombreElevesParGroupeParDefaut",
      {ValeurCommande<Cardinal, &ArgCardinal::V>("", Valeur)},
      [](const P& p, const ArgCardinal&) { return ArgCardinal{p.FNombreElevesParGroupeParDefaut}; },
      [](P& p, const ArgCardinal& v) { p.FNombreElevesParGroupeParDefaut = v.V; },
      [](P& p, const ArgCardinal& v) { p.SetNombreElevesParGroupeParDefaut(v.V); });
};

// Writes the fields directly, without the setters, so nothing here goes through ModifierParametre.
// The values repeat the member initializers of the class: change both together, or a block just
// built and one initialised would differ.
void TParametresPrevisionnel::Initialiser() {
  InitialiserPreferencesPrev(FPreferencesPrev);
  FAffecterServicesSansDiscipline = false;
  FTenirCompteIndisposRepartition = true;
  FValeurTotalDGH = 0;
  FValeurTotalHS = 0;
  FNombreElevesParClasseParDefaut = 30;
  FNombreElevesParGroupeParDefaut = 15;
}

// The whole record is stored, so a caller that wants to change one field starts from a copy of
// PreferencesPrev(). If only DateDerniereRecup differs, the command carries "DATERECUP" alone.
void TParametresPrevisionnel::SetPreferencesPrev(const TypePreferencesPrev& AValeur) {
  ModifierParametre(*this, TSettersPrevisionnel::PreferencesPrev, AValeur);
}

// The braces build the one-field ArgBooleen the description works on; the other single-value
// setters do the same with their own type.
void TParametresPrevisionnel::SetAffecterServicesSansDiscipline(bool AValeur) {
  ModifierParametre(*this, TSettersPrevisionnel::AffecterServicesSansDiscipline, {AValeur});
}

void TParametresPrevisionnel::SetTenirCompteIndisposRepartition(bool AValeur) {
  ModifierParametre(*this, TSettersPrevisionnel::TenirCompteIndisposRepartition, {AValeur});
}

void TParametresPrevisionnel::SetTotalDGH(double AValeur) {
  ModifierParametre(*this, TSettersPrevisionnel::TotalDGH, {AValeur});
}

void TParametresPrevisionnel::SetTotalHS(double AValeur) {
  ModifierParametre(*this, TSettersPrevisionnel::TotalHS, {AValeur});
}

void TParametresPrevisionnel::SetNombreElevesParClasseParDefaut(uint32_t AValeur) {
  ModifierParametre(*this, TSettersPrevisionnel::ElevesParClasse, {AValeur});
}

void TParametresPrevisionnel::SetNombreElevesParGroupeParDefaut(uint32_t AValeur) {
  ModifierParametre(*this, TSettersPrevisionnel::ElevesParGroupe, {AValeur});
}

void TParametresPrevisionnel::TraiterCommandeModification(int32_t AIdentifiantMethode,
                                                          TDictionnaireParametres* AParametres) {
  using S = TSettersPrevisionnel;
  // The descriptions are matched by their command number, so their order in this list does not
  // matter, but one left out would never be applied on reception.
  RecevoirSelonIdentifiant(*this, AIdentifiantMethode, AParametres, S::PreferencesPrev,
                           S::AffecterServicesSansDiscipline, S::TenirCompteIndisposRepartition, S::TotalDGH,
                           S::TotalHS, S::ElevesParClasse, S::ElevesParGroupe);
}

}  // namespace nv
