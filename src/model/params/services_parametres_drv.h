// The services of the shared base's forecast, contact and resources blocks, declared in the form of
// invokable interfaces (kernel/interfaces_invocables.h); the year block's service is declared with the
// shared tables' (model/shared/service_drv_parametres_annee.h), the grid block's beside it
// (service_parametres_grille.h). Each method changes the block through its setter: the forecast's
// preferences, counts and totals; the telephone code of the contacts (with the mobile codes of every
// contact record when asked, the two together or neither); the naming of generated class parts and
// groups and the teachers' default share. A group-naming pattern takes exactly four components. The
// shared-table services implement them (services/shared/services_parametres.h). The method order is the
// order of the slots: never reorder, append only.
// Threads: declarations only.
#pragma once

#include <string>
#include <vector>

#include "kernel/interfaces_invocables.h"
#include "model/params/parametres_ressources.h"
#include "model/params/types_parametres.h"

namespace nv {

// The components of a generated group's name as a client sends them: the pattern takes the first four.
using TDynTypePatternNommageGroupe = std::vector<TEnumOptionsNomGroupe>;

#define NV_INTERFACE_IServiceParametresPrevisionnel(E)                                                 \
  E(Guid, "{0A05031C-6129-436D-A8FF-C2120B5E3B20}")                                                    \
  E(Methode, ModifierCalculParClassePrevDesPreferences, void, (Valeur, bool, ACalculParClassePrev))    \
  E(Methode, ModifierColsMasqueesDesPreferences, void, (Valeur, TypeOptionsColService, AColsMasquees)) \
  E(Methode, ModifierAffecterServicesSansDiscipline, void, (Valeur, bool, AValeur))                    \
  E(Methode, ModifierTenirCompteIndisposRepartition, void, (Valeur, bool, AValeur))                    \
  E(Methode, ModifierTotalDGH, void, (Valeur, double, AValeurTotalDGH))                                \
  E(Methode, ModifierTotalHS, void, (Valeur, double, AValeurTotalHS))                                  \
  E(Methode, ModifierNombreElevesParClasseParDefaut, void, (Valeur, uint32_t, AValeur))                \
  E(Methode, ModifierNombreElevesParGroupeParDefaut, void, (Valeur, uint32_t, AValeur))
NV_INTERFACE(IServiceParametresPrevisionnel, IInterface)

#define NV_INTERFACE_IServiceParametresContact(E)                                               \
  E(Guid, "{530FA07D-A477-4DE2-82CE-FE09F1DA631B}")                                             \
  E(Methode, ModifierIndicatifTelephonique, void, (Const, std::string, AIndicatifTelephonique), \
    (Valeur, bool, AMiseAjourDonnees))
NV_INTERFACE(IServiceParametresContact, IInterface)

#define NV_INTERFACE_IServiceParametresRessources(E)                                                                  \
  E(Guid, "{3BD7E1D2-9FDD-44DA-88BC-DEF604257A82}")                                                                   \
  E(Methode, ModifierNommageParties, void, (Valeur, bool, APrefixerAvecClasse), (Valeur, bool, APrefixerAvecMatiere), \
    (Const, std::string, APrefixeStd), (Const, std::string, APrefixeDedoublement),                                    \
    (Const, std::string, ANomPartieFille), (Const, std::string, ANomPartieGarcon),                                    \
    (Const, std::string, ANomPartie1Tiers), (Const, std::string, ANomPartie2Tiers),                                   \
    (Const, std::string, APartitionDedoublement), (Const, std::string, APartitionUnTiersDeuxTiers),                   \
    (Const, std::string, APartitionGarconsFilles), (Const, std::string, APartitionArbitraire),                        \
    (Valeur, bool, APrefixerPartiesDblAvecClasse), (Const, std::string, ASuffixePartiesDbl))                          \
  E(Methode, ModifierNommageGroupes, void, (Const, TDynTypePatternNommageGroupe, APatternNommageGroupe),              \
    (Const, std::string, ASuffixeNom))                                                                                \
  E(Methode, ModifierQuotiteProfesseurParDefaut, void, (Valeur, double, AValeurQuotiteProfesseurParDefaut))
NV_INTERFACE(IServiceParametresRessources, IInterface)

}  // namespace nv
