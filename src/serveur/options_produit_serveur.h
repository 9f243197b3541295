// The product's option set of the server program ("Options ZYV"): the product's 33 expert options
// (engine/domain/options_expert.h, the complex courses' splitter and the engine's own among them) and the
// scale of the weightings ("ponderations.soixantiemes": the bases of the process keep their weightings in sixtieths,
// off by default). One set binds them all, so that the option file holds every key of the product.
//
// `InitialiserOptionsProduitServeur` (once at start-up, before any base is read) puts the defaults of
// every key back,
// reads the option file (as every option set: left unread when the operator does not confirm it, which a
// headless server never does) and gives the weightings' scale to the storage of the weightings
// (`DefinirPonderationsEnSoixantiemes`), which the predefined weightings of every base read afterwards
// follow.
//
// State: the values in force, `OptionsProduitServeurCourantes`. Threads: the main thread, at start-up.
#pragma once

#include "app/options.h"

namespace nv {

inline constexpr const char* NomOptionsProduitServeur = "Options ZYV";
inline constexpr const char* ClePonderationsEnSoixantiemes = "ponderations.soixantiemes";

struct TypeOptionsProduitServeur {
  bool PonderationsEnSoixantiemes = false;
};
inline constexpr TypeOptionsProduitServeur OptionsProduitServeurParDefaut{};
extern TypeOptionsProduitServeur OptionsProduitServeurCourantes;

class TOptionsWrapperProduitServeur : public TOptionsWrapper {
  NV_CLASSE(TOptionsWrapperProduitServeur, TOptionsWrapper)
 public:
  TOptionsWrapperProduitServeur() : TOptionsWrapper(NomOptionsProduitServeur) {}
  // Validating the values gives them to the layers that read them.
  void BindOptions(TypeModeLiaison AMode) override;

 private:
  void BindToutes(TypeModeLiaison AMode);
};

// Gives the values in force to the layers that read them (the weightings' scale).
void AppliquerOptionsProduitServeur();
void InitialiserOptionsProduitServeur();

}  // namespace nv
