// The resources parameter block.
#include "model/params/parametres_ressources.h"

#include "core/textes_traduits.h"
#include "model/params/descripteurs_parametres.h"

namespace nv {

// The resource strings of the default namings.
const TChaineRessource& GSuffixeGroupesGeneres =
    DeclarerChaineRessource("ParametresDrv_Ressources", "SuffixeGroupe", "Gr.");
// Initialised while the program's static objects are built, so code that itself runs at that stage
// in another source file can't count on this reference being bound yet.
const TChaineRessource& GSuffixePartiesDbl = DeclarerChaineRessource("ParametresDrv_Ressources", "SuffixePartie", "P.");

namespace {

using TypeGenreValeurParametre::Booleen;
using TypeGenreValeurParametre::Cardinal;
using TypeGenreValeurParametre::Chaine;
using TypeGenreValeurParametre::Reel;
using TypeRoleValeurParametre::SiChange;
using TypeRoleValeurParametre::Valeur;

using N = TypeNommagePartie;
using ArgReel = TArgValeur<double>;

}  // namespace

// Each descriptor ends with three functions: one reads the current value from the block, one
// stores a new value straight into the field, and one calls the public setter. The storing
// function has to write the field itself, because the public setter hands the same descriptor back
// to `ModifierParametre`.
struct TSettersRessources {
  using R = TParametresRessources;

  // A change to `FNomPartieFille` alone travels as the single key "NomPartFille". The keys are
  // part of the command format and don't all mirror the field names ("PrefSuffPartiesDebl" carries
  // `FSuffixePartiesDbl`), so renaming a field must leave its key alone. A new field needs a line
  // here, or a change to it would not travel.
  static constexpr auto NommageParties = DecrireSetter<R>(
      R::idSetNommagePartiesGenerees, "SetNommagePartiesGenerees",
      {ValeurCommande<Booleen, &N::FPrefixerAvecClasse>("PrefAvecClasse", SiChange),
       ValeurCommande<Booleen, &N::FPrefixerAvecMatiere>("PrefAvecMatiere", SiChange),
       ValeurCommande<Chaine, &N::FPrefixeStd>("PrefStd", SiChange),
       ValeurCommande<Chaine, &N::FPrefixeDedoublement>("PrefDed", SiChange),
       ValeurCommande<Chaine, &N::FNomPartieFille>("NomPartFille", SiChange),
       ValeurCommande<Chaine, &N::FNomPartieGarcon>("NomPartGars", SiChange),
       ValeurCommande<Chaine, &N::FNomPartie1Tiers>("NomPart1Tiers", SiChange),
       ValeurCommande<Chaine, &N::FNomPartie2Tiers>("NomPart2Tiers", SiChange),
       ValeurCommande<Chaine, &N::FPartitionDedoublement>("PartitionDed", SiChange),
       ValeurCommande<Chaine, &N::FPartitionUnTiersDeuxTiers>("PartitionUnTiers2Tiers", SiChange),
       ValeurCommande<Chaine, &N::FPartitionGarconsFilles>("PartitionGarsFilles", SiChange),
       ValeurCommande<Chaine, &N::FPartitionArbitraire>("PartitionArb", SiChange),
       ValeurCommande<Booleen, &N::FPrefixerPartiesDblAvecClasse>("PrefPartiesDblAvecClasse", SiChange),
       ValeurCommande<Chaine, &N::FSuffixePartiesDbl>("PrefSuffPartiesDebl", SiChange)},
      [](const R& r, const N&) { return r.FNommagePartiesGenerees; },
      [](R& r, const N& v) { r.FNommagePartiesGenerees = v; },
      [](R& r, const N& v) { r.SetNommagePartiesGenerees(v); });

  // The four name components travel together as one number, first component in the lowest byte.
  // Counting the enumerators from 0, the default pattern is the bytes 2, 3, 4, 6, that is
  // 0x06040302. Reordering the enumeration would therefore change the meaning of a transmitted
  // pattern.
  static constexpr auto NommageGroupes = DecrireSetter<R>(
      R::idSetNommageGroupesGeneres, "SetNommageGroupesGeneres",
      {ValeurCommande<Cardinal, &TypeNommageGroupe::PatternNom, -1, TConversionQuatreOctets>("PatternNom", SiChange),
       ValeurCommande<Chaine, &TypeNommageGroupe::SuffixeNom>("SuffixeNom", SiChange)},
      [](const R& r, const TypeNommageGroupe&) { return r.FNommageGroupesGeneres; },
      [](R& r, const TypeNommageGroupe& v) { r.FNommageGroupesGeneres = v; },
      [](R& r, const TypeNommageGroupe& v) { r.SetNommageGroupesGeneres(v); });

  // The share is a bare double, so it is wrapped in `ArgReel` to give the descriptor a member to
  // point at. The empty key makes it the unnamed value of the command.
  static constexpr auto Quotite = DecrireSetter<R>(
      R::idSetValeurQuotiteProfesseurParDefaut, "SetValeurQuotiteProfesseurParDefaut",
      {ValeurCommande<Reel, &ArgReel::V>("", Valeur)},
      [](const R& r, const ArgReel&) { return ArgReel{r.FValeurQuotiteProfesseurParDefaut}; },
      [](R& r, const ArgReel& v) { r.FValeurQuotiteProfesseurParDefaut = v.V; },
      [](R& r, const ArgReel& v) { r.SetValeurQuotiteProfesseurParDefaut(v.V); });
};

// The texts are copied into plain strings at the moment of the call, so a later change of language
// doesn't rename anything in a block already initialised.
TypeNommagePartie TParametresRessources::NommagePartiesParDefaut() {
  TypeNommagePartie n;
  n.FPrefixerAvecClasse = true;
  n.FPrefixerAvecMatiere = true;
  n.FPrefixeStd = TexteTraduit("WinPreferenceNommagePartieStandard");
  n.FPrefixeDedoublement = TexteTraduit("WinPreferenceNommagePartieDedoublement");
  n.FNomPartieFille = TexteTraduit("WinPreferenceNommagePartieFille");
  n.FNomPartieGarcon = TexteTraduit("WinPreferenceNommagePartieGarcon");
  n.FNomPartie1Tiers = TexteTraduit("WinPreferenceNommagePartie1Tiers");
  n.FNomPartie2Tiers = TexteTraduit("WinPreferenceNommagePartie2Tiers");
  n.FPartitionDedoublement = TexteTraduit("WinPreferenceNommagePartitionDedoublement");
  n.FPartitionUnTiersDeuxTiers = TexteTraduit("WinPreferenceNommagePartition1TiersDeuxTiers");
  n.FPartitionGarconsFilles = TexteTraduit("WinPreferenceNommagePartitionGarconsFilles");
  n.FPartitionArbitraire = TexteTraduit("WinPreferenceNommagePartitionArbitraire");
  n.FPrefixerPartiesDblAvecClasse = true;
  // The "#" is added here and is not part of the resource: "P." becomes "P.#". A translation of
  // the resource that brought its own "#" would end up with two.
  n.FSuffixePartiesDbl = ChargerChaineRessource(GSuffixePartiesDbl) + "#";
  return n;
}

TypeNommageGroupe TParametresRessources::NommageGroupesParDefaut() {
  TypeNommageGroupe n;
  // The array order is the order of the name: class, subject code, suffix, then number. All four
  // slots are filled; a slot left out would hold the zero value of the enumeration.
  n.PatternNom = {TEnumOptionsNomGroupe::eongClasse, TEnumOptionsNomGroupe::eongCodeMatiere,
                  TEnumOptionsNomGroupe::eongSuff, TEnumOptionsNomGroupe::eongNum123};
  n.SuffixeNom = ChargerChaineRessource(GSuffixeGroupesGeneres);
  return n;
}

// Assigns the fields directly instead of calling the setters, so nothing passes through
// `ModifierParametre`. Until this has run, the names are empty and the share is 0.
void TParametresRessources::Initialiser() {
  FNommagePartiesGenerees = NommagePartiesParDefaut();
  FNommageGroupesGeneres = NommageGroupesParDefaut();
  FValeurQuotiteProfesseurParDefaut = 0.75;
}

// The result of `ModifierParametre` is ignored in the setters of this block, since nothing further
// depends on whether the value changed.
void TParametresRessources::SetNommagePartiesGenerees(const TypeNommagePartie& AValeur) {
  ModifierParametre(*this, TSettersRessources::NommageParties, AValeur);
}

void TParametresRessources::SetNommageGroupesGeneres(const TypeNommageGroupe& AValeur) {
  ModifierParametre(*this, TSettersRessources::NommageGroupes, AValeur);
}

// The value is a fraction of a day, not hours: 12 hours is passed as 0.5. The braces build the
// `ArgReel` that the descriptor expects.
void TParametresRessources::SetValeurQuotiteProfesseurParDefaut(double AValeur) {
  ModifierParametre(*this, TSettersRessources::Quotite, {AValeur});
}

void TParametresRessources::TraiterCommandeModification(int32_t AIdentifiantMethode,
                                                        TDictionnaireParametres* AParametres) {
  using S = TSettersRessources;
  // The identifier selects among the descriptors listed here. A new setter must be added to this
  // list as well as to `TSettersRessources`, otherwise its command finds no descriptor.
  RecevoirSelonIdentifiant(*this, AIdentifiantMethode, AParametres, S::NommageParties, S::NommageGroupes, S::Quotite);
}

}  // namespace nv
