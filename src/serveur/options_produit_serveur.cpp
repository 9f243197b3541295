// The product's option set of the server program.
#include "serveur/options_produit_serveur.h"

#include "engine/domain/options_expert.h"
#include "engine/domain/options_moteur.h"
#include "engine/domain/repartiteur_cours_complexe.h"
#include "storage/timetable/net_table_zyv_vocabulaire.h"

namespace nv {

// Keeps the server's option values in force and hands the weightings' scale to the storage that
// uses it. Start-up resets the values to their defaults, applies them, then loads the option file
// through the wrapper, whose binding applies the scale again.
TypeOptionsProduitServeur OptionsProduitServeurCourantes = OptionsProduitServeurParDefaut;

void TOptionsWrapperProduitServeur::BindToutes(TypeModeLiaison AMode) {
  LierOptionsExpert(*this, AMode);
  AddSubTree("ponderations");
  Bind(ClePonderationsEnSoixantiemes, OptionsProduitServeurCourantes.PonderationsEnSoixantiemes,
       OptionsProduitServeurParDefaut.PonderationsEnSoixantiemes, "pondérations des bases en soixantièmes", AMode);
}

void TOptionsWrapperProduitServeur::BindOptions(TypeModeLiaison AMode) {
  // The storage gets the values validated in every case.
  LierPuisAppliquer(
      AMode, [this](TypeModeLiaison AMode) { BindToutes(AMode); }, &AppliquerOptionsProduitServeur);
}

void AppliquerOptionsProduitServeur() {
  DefinirPonderationsEnSoixantiemes(OptionsProduitServeurCourantes.PonderationsEnSoixantiemes);
}

void InitialiserOptionsProduitServeur() {
  OptionsProduitServeurCourantes = OptionsProduitServeurParDefaut;
  OptionsExpertCourantes = OptionsExpertParDefaut;
  OptionsExpertMoteurCourantes = OptionsExpertMoteurParDefaut;
  OptionsCoursComplexesCourantes = OptionsCoursComplexesParDefaut;
  // The scale is applied before the file is loaded because the file may be left unread: the
  // storage then already agrees with the defaults.
  AppliquerOptionsProduitServeur();
  // This comes last, since a reset after it would wipe out the values read.
  TOptionsWrapper::ChargerDepuisFichier<TOptionsWrapperProduitServeur>();
}

}  // namespace nv
