// The services of the former teachers' and pedagogical inspectors' tables, whole (the storage of the
// shared tables calls them: former teachers moved out of the teachers' table, inspectors named by older
// records; the teachers' service is model/params/service_drv_personnes_salles.h), declared in the form of
// invokable interfaces (kernel/interfaces_invocables.h); the shared-table services implement them
// (services/shared/services_references_professeurs.h) and callers reach them through the base's proxies
// (`GetService`). Every operation raises on failure, but an array method reports the elements that
// failed in its result; a creation gives the new article's number in ANumeroCree.
#pragma once

#include <cstdint>
#include <string>

#include "core/listes.h"
#include "core/resultat.h"
#include "kernel/interfaces_invocables.h"
#include "model/shared/option_operation_tableau.h"
#include "model/shared/table_drv_authentifiant.h"
#include "model/shared/table_drv_coordonnees.h"
#include "model/shared/table_drv_inspecteur_pedagogique.h"
#include "model/shared/table_drv_professeur.h"

namespace nv {

struct TypeAuthentifiant;
struct TypeCoordonnees;
struct TypeInspecteurPedagogique;
struct TypeProfesseurHistorique;

// The former teachers' service, whole (slot order): Creer makes a former teacher of those names and
// civility (a plain record number, not translated); Supprimer deletes one that nothing refers to.
#define NV_INTERFACE_IServiceProfesseurHistorique(E)                                                              \
  E(Guid, "{9158996A-9B3F-4FF7-B4C2-6BBFE54517C4}")                                                               \
  E(Methode, Creer, IPtr<IResultat>, (Const, std::string, ANom), (Const, std::string, APrenom),                   \
    (Valeur, NumeroSansTable, ANumeroCivilite), (Out, Numero(TypeProfesseurHistorique), ANumeroCree))             \
  E(Methode, Supprimer, IPtr<IResultat>, (Valeur, Numero(TypeProfesseurHistorique), ANumeroProfesseurHistorique)) \
  E(Tableau, SupprimerTableau, Supprimer, Suppression,                                                            \
    (Const, Numeros(TypeProfesseurHistorique), ATableauProfesseursHistoriques),                                   \
    (Valeur, TypeOptionOperationTableau, AOption))
NV_INTERFACE(IServiceProfesseurHistorique, IInterface)

// The pedagogical inspectors' service, whole (slot order): a creation makes the inspector's school-base
// login when the record holds none live; the login methods change the inspector's logins through the
// login service; Supprimer detaches the inspector from its teachers, then deletes it with its contact
// details and its logins.
#define NV_INTERFACE_IServiceInspecteurPedagogique(E)                                                                 \
  E(Guid, "{73D19CB4-A67B-4991-850F-D4416ACB46E9}")                                                                   \
  E(Methode, CreerSurModele, IPtr<IResultat>, (Var, Article(TypeInspecteurPedagogique), AInspecteurPedagogique),      \
    (Out, Numero(TypeInspecteurPedagogique), ANumeroCree))                                                            \
  E(Methode, CreerSurModeleAvecCoordonnees, IPtr<IResultat>,                                                          \
    (Var, Article(TypeInspecteurPedagogique), AInspecteurPedagogique), (Var, Article(TypeCoordonnees), ACoordonnees), \
    (Out, Numero(TypeInspecteurPedagogique), ANumeroCree))                                                            \
  E(Methode, Creer, IPtr<IResultat>, (Const, std::string, ANom), (Const, std::string, APrenom),                       \
    (Out, Numero(TypeInspecteurPedagogique), ANumeroCree))                                                            \
  E(Methode, ModifierCivilite, IPtr<IResultat>,                                                                       \
    (Valeur, Numero(TypeInspecteurPedagogique), ANumeroInspecteurPedagogique),                                        \
    (Valeur, NumeroSansTable, ANumeroCivilite))                                                                       \
  E(Tableau, ModifierCiviliteTableau, ModifierCivilite, Modification,                                                 \
    (Const, Numeros(TypeInspecteurPedagogique), ATableauInspecteurPedagogique),                                       \
    (Valeur, NumeroSansTable, ANumeroCivilite), (Valeur, TypeOptionOperationTableau, AOption))                        \
  E(Methode, ModifierNom, IPtr<IResultat>, (Valeur, Numero(TypeInspecteurPedagogique), ANumeroInspecteurPedagogique), \
    (Const, std::string, ANom))                                                                                       \
  E(Methode, ModifierPrenom, IPtr<IResultat>,                                                                         \
    (Valeur, Numero(TypeInspecteurPedagogique), ANumeroInspecteurPedagogique), (Const, std::string, APrenom))         \
  E(Methode, ModifierLoginSelonModeTableau, IPtr<IResultat>,                                                          \
    (Const, Numeros(TypeInspecteurPedagogique), ATableauInspecteurPedagogique), (Valeur, TypeModeCalculLogin, AMode), \
    (Valeur, TypeOptionOperationTableau, AOption))                                                                    \
  E(Methode, AffecterMotDePasseAleatoireTableau, IPtr<IResultat>,                                                     \
    (Const, Numeros(TypeInspecteurPedagogique), ATableauInspecteurPedagogique),                                       \
    (Valeur, TypeOptionOperationTableau, AOption))                                                                    \
  E(Methode, ModifierCoordonnees, IPtr<IResultat>,                                                                    \
    (Valeur, Numero(TypeInspecteurPedagogique), ANumeroInspecteurPedagogique),                                        \
    (Var, Article(TypeCoordonnees), ACoordonnees))                                                                    \
  E(Methode, ModifierAuthentifiant, IPtr<IResultat>,                                                                  \
    (Valeur, Numero(TypeInspecteurPedagogique), ANumeroInspecteurPedagogique),                                        \
    (Var, Article(TypeAuthentifiant), AAuthentifiant), (Valeur, bool, AActualiserDate))                               \
  E(Methode, ModifierAuthentifiantCAS, IPtr<IResultat>,                                                               \
    (Valeur, Numero(TypeInspecteurPedagogique), ANumeroInspecteurPedagogique),                                        \
    (Var, Article(TypeAuthentifiant), AAuthentifiantCAS), (Valeur, bool, AActualiserDate))                            \
  E(Methode, Supprimer, IPtr<IResultat>, (Valeur, Numero(TypeInspecteurPedagogique), ANumeroInspecteurPedagogique))   \
  E(Tableau, SupprimerTableau, Supprimer, Suppression,                                                                \
    (Const, Numeros(TypeInspecteurPedagogique), ATableauInspecteurPedagogique),                                       \
    (Valeur, TypeOptionOperationTableau, AOption))
NV_INTERFACE(IServiceInspecteurPedagogique, IInterface)

// The inspectors' local-only interface (registered with a local proxy: a peer's call is refused):
// InfosSuppression tells whether the inspector may be deleted (its answer), whether a teacher refers
// to it, and whether its table refuses its deletion.
#define NV_INTERFACE_IServiceInspecteurPedagogiqueInterne(E)                                            \
  E(Guid, "{B41E6E95-B7EE-4EF3-A085-762DAB67BD04}")                                                     \
  E(Methode, InfosSuppression, bool, (Valeur, uint32_t, ANumero), (Out, bool, AReferenceParProfesseur), \
    (Out, bool, ANonSupprimable))
NV_INTERFACE(IServiceInspecteurPedagogiqueInterne, IInterface)

}  // namespace nv
