/*
 * Builds the display engines over the trees given and puts each into the extension registry, whose
 * reference keeps it alive afterwards. A creation registers either all its engines or none: on
 * failure it removes those the same call had added, and the guards and counted pointers free the
 * engines and trees. The application reaches these functions through a table of callbacks that
 * take plain TObject pointers and check their class first.
 */
#include "ui/display/enregistrement_moteurs_affichage.h"

#include "core/extensions.h"

namespace nv {

namespace {

// Removes the engine registered under AGuid when it is AMoteur.
void Retirer(const TGUID& AGuid, IInterface* AMoteur) {
  // The comparison leaves alone another engine registered under the same GUID.
  if (TSingletonDictionnaireExtensions::GetExtension(AGuid).get() == AMoteur)
    TSingletonDictionnaireExtensions::SupprimerExtension(AGuid);
}

// The answered reference lets a caller recognise this engine later if it has to undo the
// registration. When the registry refuses the engine, this reference is the last one and the
// engine dies with its trees.
IPtr<IMoteurAffichage> EnregistrerPrincipal(TNvGroupesDeTravail* AGroupesDeTravail,
                                            TNvCompositionAffichage* ACompositionAffichage) {
  IPtr<IMoteurAffichage> principal = Creer<TMoteurAffichage>(AGroupesDeTravail, ACompositionAffichage, std::string());
  TSingletonDictionnaireExtensions::AjouterExtension(IMoteurAffichage::IID, principal.get());
  return principal;
}

// AObjet as a T; nil when it is nil or of another class.
template <class T>
T* De(TObject* AObjet) {
  // Nil stands both for no object and for the wrong class, so a caller that accepts nil must also
  // look at the pointer it passed.
  return AObjet && AObjet->InheritsFrom(T::ClasseStatique()) ? static_cast<T*>(AObjet) : nullptr;
}

// Frees the objects and raises EInvalidCast.
[[noreturn]] void RefuserObjets(TObject* AObjet1, TObject* AObjet2) {
  Liberer(AObjet1);
  Liberer(AObjet2);
  throw EInvalidCast(MsgTranstypageIncorrect);
}

}  // namespace

void CreerEtEnregistrerMoteurAffichage(TNvGroupesDeTravail* AGroupesDeTravail,
                                       TNvCompositionAffichage* ACompositionAffichage) {
  EnregistrerPrincipal(AGroupesDeTravail, ACompositionAffichage);
}

void CreerEtEnregistrerMoteursAffichageParametres(TGroupesParametres* AGroupesParametres,
                                                  TNvGroupesDeTravail* AGroupesPreferences) {
  // Held here because creating the parameters engine may throw before the preferences engine has
  // taken this tree.
  UniqueObjet<TNvGroupesDeTravail> groupesPreferences(AGroupesPreferences);
  IPtr<IMoteurAffichageParametre> parametres =
      Creer<TMoteurAffichageParametre>(AGroupesParametres ? AGroupesParametres : Creer<TGroupesParametres>(),
                                       Creer<TCompositionAffichageParametre>(), std::string());
  if (!groupesPreferences) groupesPreferences.reset(Creer<TGroupesParametres>());
  IPtr<IMoteurAffichageParametresPref> preferences = Creer<TMoteurAffichageParametresPref>(
      groupesPreferences.release(), Creer<TCompositionAffichageParametre>(), std::string());
  // Both engines exist before the first is registered, so a failed construction leaves the
  // registry untouched; a refusal here needs no undoing either.
  TSingletonDictionnaireExtensions::AjouterExtension(IMoteurAffichageParametre::IID, parametres.get());
  try {
    TSingletonDictionnaireExtensions::AjouterExtension(IMoteurAffichageParametresPref::IID, preferences.get());
  } catch (...) {
    Retirer(IMoteurAffichageParametre::IID, parametres.get());
    throw;
  }
}

void CreerEtEnregistrerMoteursAffichage(const TArbresMoteursAffichage& AArbres) {
  // The two parameter trees are guarded while the main engine is made, since a refusal there would
  // leave them without an owner.
  UniqueObjet<TGroupesParametres> groupesParametres(AArbres.GroupesParametres);
  UniqueObjet<TNvGroupesDeTravail> groupesPreferences(AArbres.GroupesPreferences);
  IPtr<IMoteurAffichage> principal = EnregistrerPrincipal(AArbres.GroupesDeTravail, AArbres.CompositionAffichage);
  try {
    CreerEtEnregistrerMoteursAffichageParametres(groupesParametres.release(), groupesPreferences.release());
  } catch (...) {
    // The failed call has already withdrawn its own engines, so only the main one is left to
    // remove.
    Retirer(IMoteurAffichage::IID, principal.get());
    throw;
  }
}

void SupprimerMoteursAffichage() {
  TSingletonDictionnaireExtensions::SupprimerExtension(IMoteurAffichageParametresPref::IID);
  TSingletonDictionnaireExtensions::SupprimerExtension(IMoteurAffichageParametre::IID);
  TSingletonDictionnaireExtensions::SupprimerExtension(IMoteurAffichage::IID);
}

TMoteursAffichageApplication MoteursAffichageApplication() {
  TMoteursAffichageApplication moteurs;
  moteurs.CompositionAffichage = FabriqueAffichage<TNvCompositionAffichage>();
  moteurs.GroupesDeTravail = FabriqueAffichage<TNvGroupesDeTravail>();
  moteurs.GroupesParametres = FabriqueAffichage<TGroupesParametres>();
  moteurs.GroupesParametresPref = FabriqueAffichage<TNvGroupesDeTravail>();
  moteurs.EnregistrerMoteurAffichage = [](TObject* AGroupesDeTravail, TObject* ACompositionAffichage) {
    TNvGroupesDeTravail* groupes = De<TNvGroupesDeTravail>(AGroupesDeTravail);
    TNvCompositionAffichage* composition = De<TNvCompositionAffichage>(ACompositionAffichage);
    // Both are required, so a nil one is refused like one of the wrong class.
    if (!groupes || !composition) RefuserObjets(AGroupesDeTravail, ACompositionAffichage);
    CreerEtEnregistrerMoteurAffichage(groupes, composition);
  };
  moteurs.CreerMoteursAffichageParametres = [](TObject* AGroupesParametres, TObject* AGroupesParametresPref) {
    TGroupesParametres* parametres = De<TGroupesParametres>(AGroupesParametres);
    TNvGroupesDeTravail* preferences = De<TNvGroupesDeTravail>(AGroupesParametresPref);
    // Nil is allowed here and asks for default workgroups; only an object that was given but
    // failed its cast is refused. Nil with a valid preferences tree therefore goes on.
    if ((AGroupesParametres && !parametres) || (AGroupesParametresPref && !preferences))
      RefuserObjets(AGroupesParametres, AGroupesParametresPref);
    CreerEtEnregistrerMoteursAffichageParametres(parametres, preferences);
  };
  moteurs.SupprimerMoteursAffichage = &SupprimerMoteursAffichage;
  moteurs.DefinirAdresseAffichageMemorisee = &DefinirAdresseAffichageMemorisee;
  return moteurs;
}

}  // namespace nv
