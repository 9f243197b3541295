// Messages of the socket exceptions.
#include "net/transport/exceptions_reseau.h"

#include <utility>

#include "core/textes_traduits.h"
#include "core/traceur.h"

namespace nv {

namespace {

// One `%s`, for the port: a reworded text must keep as many markers, in the same order, as
// ConstruireMessage passes values.
const TChaineRessource& GMsgConversionPortImpossible = DeclarerChaineRessource(
    "ExceptionsReseau", "ConversionPortImpossible",
    "Impossible d'activer l'application sur le port '%s'. Vérifier votre configuration réseau ou essayer avec le n° "
    "de port correspondant.");
const TChaineRessource& GMsgActivationImpossible = DeclarerChaineRessource(
    "ExceptionsReseau", "ActivationImpossible",
    "Impossible d'activer l'application sur le port '%s'. Vérifier qu'il n'est pas déjà utilisé par une autre "
    "application.");
const TChaineRessource& GMsgErreurReseau = DeclarerChaineRessource(
    "ExceptionsReseau", "ErreurReseau", "Une erreur réseau est survenue (\"%s\" sur le socket \"%s\").");

}  // namespace

// FPort is set before the body runs, as ConstruireMessage reads it. Called from a constructor, the
// virtual method resolves to this class's version, so a further derived class would have to set
// its own message again.
EConversionPortImpossible::EConversionPortImpossible(std::string aPort) : FPort(std::move(aPort)) {
  SetMessage(ConstruireMessage());
}

std::string EConversionPortImpossible::ConstruireMessage() const {
  return FormaterTrace(ChargerChaineRessource(GMsgConversionPortImpossible), FPort);
}

EActivationImpossible::EActivationImpossible(std::string aPort) : FPort(std::move(aPort)) {
  SetMessage(ConstruireMessage());
}

std::string EActivationImpossible::ConstruireMessage() const {
  return FormaterTrace(ChargerChaineRessource(GMsgActivationImpossible), FPort);
}

EErreurReseau::EErreurReseau(int32_t aErreur, std::string aAdresse)
    : FCodeErreur(aErreur), FAdrDistant(std::move(aAdresse)) {
  SetMessage(ConstruireMessage());
}

std::string EErreurReseau::ConstruireMessage() const {
  // The code is turned into text first, since both markers are `%s`: code 104 and address "poste1"
  // give `("(104)" sur le socket "poste1")`. The order of the two values follows the markers.
  return FormaterTrace(ChargerChaineRessource(GMsgErreurReseau), "(" + std::to_string(FCodeErreur) + ")", FAdrDistant);
}

}  // namespace nv
