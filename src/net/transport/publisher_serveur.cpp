// The server's publisher and the extension accessors.
#include "net/transport/publisher_serveur.h"

#include <string>
#include <vector>

#include "core/extensions.h"

namespace nv {

namespace {

// Turns server events into one-word paths and back through the enum's name table, where a name's
// index is taken as the event's value. The two accessors look up the extension registry by GUID
// and cast what it returns.
const std::vector<std::string>& NomsEvenements() { return InfoType<TypeEvenementServeur>()->NomsValeurs; }

}  // namespace

TypeCheminEvenement TPublisherServeur::EvenementServeur(TypeEvenementServeur AEvt) {
  const auto& noms = NomsEvenements();
  const auto i = static_cast<size_t>(AEvt);
  // Guards the index below: a number cast to the enum from beyond the table throws instead of
  // reading past its end.
  if (i >= noms.size()) throw Exception("Evénement serveur inconnu : " + std::to_string(i));
  return {noms[i]};
}

void TPublisherServeur::NotifierEvenementServeur(TypeEvenementServeur AEvt, void* AArg) {
  Notifier(EvenementServeur(AEvt), AArg);
}

uint8_t TPublisherServeur::QuelEvenementServeur(std::string_view AMorceauEvt) {
  const auto& noms = NomsEvenements();
  // Exact, case-sensitive match; "ES_OnNomBaseChange", the ninth enumerator, gives 8.
  for (size_t i = 0; i < noms.size(); ++i)
    if (noms[i] == AMorceauEvt) return static_cast<uint8_t>(i);
  return EvenementServeurInconnu;
}

IPtr<IServeur> GetExtensionServeur() {
  return As<IServeur>(TSingletonDictionnaireExtensions::GetExtension(IServeur::IID));
}

IPtr<IGestionUtilisateurConnecte> GetExtensionGestionUtilisateurConnecte() {
  return As<IGestionUtilisateurConnecte>(
      TSingletonDictionnaireExtensions::GetExtension(IGestionUtilisateurConnecte::IID));
}

}  // namespace nv
