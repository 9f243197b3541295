// The contact parameter block.
#include "model/params/parametres_contact.h"

#include "model/params/descripteurs_parametres.h"

namespace nv {

namespace {
using ArgChaine = TArgValeur<std::string>;
}  // namespace

// Describes the dialling-code setter once, for sending as well as receiving. The first lambda
// reads the stored code, the second stores one directly and the third goes through the public
// setter. SetIndicatifTelephonique and TraiterCommandeModification both work from this
// description, so the identifier and the value's type cannot differ between them.
struct TSettersContact {
  using C = TParametresContact;

  static constexpr auto IndicatifTelephonique = DecrireSetter<C>(
      C::idSetIndicatifTelephonique, "SetIndicatifTelephonique",
      {ValeurCommande<TypeGenreValeurParametre::Chaine, &ArgChaine::V>("", TypeRoleValeurParametre::Valeur)},
      [](const C& c, const ArgChaine&) { return ArgChaine{c.FIndicatifTelephonique}; },
      [](C& c, const ArgChaine& v) { c.FIndicatifTelephonique = v.V; },
      [](C& c, const ArgChaine& v) { c.SetIndicatifTelephonique(v.V); });
};

void TParametresContact::SetIndicatifTelephonique(const std::string& AValeur) {
  ModifierParametre(*this, TSettersContact::IndicatifTelephonique, {AValeur});
}

void TParametresContact::TraiterCommandeModification(int32_t AIdentifiantMethode,
                                                     TDictionnaireParametres* AParametres) {
  // A second setter would have to be listed here too, or its commands would find no descriptor.
  RecevoirSelonIdentifiant(*this, AIdentifiantMethode, AParametres, TSettersContact::IndicatifTelephonique);
}

}  // namespace nv
