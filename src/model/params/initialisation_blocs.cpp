// The initial values of a new product base's blocks.
#include "model/params/initialisation_blocs.h"

#include "model/params/parametres_annee.h"
#include "model/params/parametres_calculateur.h"
#include "model/params/parametres_configuration.h"
#include "model/params/parametres_contact.h"
#include "model/params/parametres_grille.h"
#include "model/params/parametres_identite.h"
#include "model/params/parametres_libelle.h"
#include "model/params/parametres_previsionnel.h"
#include "model/params/parametres_proprietes.h"
#include "model/params/parametres_ressources.h"
#include "model/params/parametres_taches_auto.h"

namespace nv {

// Sets up the blocks of a new base in one pass, the grid first: it takes the caller's start
// values, and the year block works on it through its grid pointer. The other blocks reset
// themselves through the common virtual Initialiser(), in list order, except the site block, which
// needs a size and so sits between the two loops.
void InitialiserParametresNouvelleBase(TBaseXiZYV& ABase, const TypeParametresGrilleNouvelleBase& AValeursDepart) {
  ABase.FParametresGrille->InitialiserParametresGrille(AValeursDepart);
  for (TParametresBase* bloc : std::initializer_list<TParametresBase*>{
           ABase.FParametresAnnee, ABase.FParametresPrevisionnel, ABase.FParametresContact, ABase.FParametresProprietes,
           ABase.FParametresGEP, ABase.FParametresStatistiques, ABase.FParametresCalculateur, ABase.FParametresLibelle,
           ABase.FParametresIdentite})
    bloc->Initialiser();
  // The site block gets places per day, not sequences: 10 sequences of 4 places give 40.
  ABase.FParametresSite->InitialiserSite(AValeursDepart.SequencesParJour * AValeursDepart.PlacesParSequence);
  for (TParametresBase* bloc : std::initializer_list<TParametresBase*>{
           ABase.FParametresTachesAuto, ABase.FParametresConfiguration, ABase.FParametresRessources})
    bloc->Initialiser();
}

}  // namespace nv
