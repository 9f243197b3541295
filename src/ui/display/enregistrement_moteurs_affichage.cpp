#include "ui/display/enregistrement_moteurs_affichage.h"

#include "core/extensions.h"

namespace nv {

void CreerEtEnregistrerMoteursAffichage(const TArbresMoteursAffichage& AArbres) {
  TGroupesParametres* groupesParametres = AArbres.GroupesParametres;
  TGroupesParametres* groupesPreferences = AArbres.GroupesPreferences;
  if (!groupesParametres) groupesParametres = Creer<TGroupesParametres>();
  if (!groupesPreferences) groupesPreferences = Creer<TGroupesParametres>();
  IPtr<IMoteurAffichage> principal =
      Creer<TMoteurAffichage>(AArbres.GroupesDeTravail, AArbres.CompositionAffichage, std::string());
  IPtr<IMoteurAffichageParametre> parametres =
      Creer<TMoteurAffichageParametre>(groupesParametres, Creer<TCompositionAffichageParametre>(), std::string());
  IPtr<IMoteurAffichageParametresPref> preferences =
      Creer<TMoteurAffichageParametresPref>(groupesPreferences, Creer<TCompositionAffichageParametre>(), std::string());
  try {
    TSingletonDictionnaireExtensions::AjouterExtension(IMoteurAffichage::IID, principal.get());
    TSingletonDictionnaireExtensions::AjouterExtension(IMoteurAffichageParametre::IID, parametres.get());
    TSingletonDictionnaireExtensions::AjouterExtension(IMoteurAffichageParametresPref::IID, preferences.get());
  } catch (...) {
    auto retirer = [](const TGUID& AGuid, IInterface* AMoteur) {
      if (TSingletonDictionnaireExtensions::GetExtension(AGuid).get() == AMoteur)
        TSingletonDictionnaireExtensions::SupprimerExtension(AGuid);
    };
    retirer(IMoteurAffichageParametre::IID, parametres.get());
    retirer(IMoteurAffichage::IID, principal.get());
    throw;
  }
}

void SupprimerMoteursAffichage() {
  TSingletonDictionnaireExtensions::SupprimerExtension(IMoteurAffichageParametresPref::IID);
  TSingletonDictionnaireExtensions::SupprimerExtension(IMoteurAffichageParametre::IID);
  TSingletonDictionnaireExtensions::SupprimerExtension(IMoteurAffichage::IID);
}

}  // namespace nv
