// The expert options of the engine and their binding.
#include "engine/domain/options_moteur.h"

namespace nv {

TypeOptionsExpertMoteur OptionsExpertMoteurCourantes = OptionsExpertMoteurParDefaut;

void LierOptionsExpertMoteur(TOptionsWrapper& AOptions, TypeModeLiaison AMode) {
  TypeOptionsExpertMoteur& o = OptionsExpertMoteurCourantes;
  const TypeOptionsExpertMoteur& d = OptionsExpertMoteurParDefaut;
  AOptions.AddSubTree("evaluateur");
  AOptions.Bind(CleActiverSurdiagnostics, o.ActiverSurdiagnostics, d.ActiverSurdiagnostics,
                "activation des surdiagnostics", AMode);
  AOptions.AddSubTree("dev");
  AOptions.Bind(CleSansTestTop, o.SansTestTop, d.SansTestTop,
                "évaluation des ressources sans taux d'occupation, trous d'une demi-heure pesés trois fois", AMode);
}

}  // namespace nv
