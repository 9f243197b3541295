// The service of the national (GEP) guardians of the shared base, declared whole in the form of invokable
// interfaces (kernel/interfaces_invocables.h), methods in slot order. It is registered behind a local-only
// proxy: only the server itself reaches it, through the base's proxies (`GetService`). A creation gives the
// new article's number in ANumeroCree; the array methods report the elements that failed in their result;
// every other failure raises. The setters of a reference take the referenced record's number.
#pragma once

#include <cstdint>
#include <string>

#include "core/listes.h"
#include "core/resultat.h"
#include "kernel/interfaces_invocables.h"
#include "model/shared/option_operation_tableau.h"
#include "model/shared/table_drv_responsable_gep.h"
#include "model/timetable/resultat_operation_tableau.h"

namespace nv {

#define NV_INTERFACE_IServiceResponsableGEP(E)                                                                         \
  E(Guid, "{23ABD12F-F3D6-4EEA-AE9F-0F9BA35F5F75}")                                                                    \
  E(Methode, CreerSurModele, void, (Var, TypeResponsableGEP, AResponsableGEP), (Out, uint32_t, ANumeroCree))           \
  E(Methode, Supprimer, void, (Valeur, uint32_t, ANumeroResponsableGEP))                                               \
  E(Tableau, SupprimerTableau, Supprimer, Suppression, (Const, TCardinalDynArray, ATableauResponsablesGEP),            \
    (Valeur, TypeOptionOperationTableau, AOption))                                                                     \
  E(Methode, SupprimerTous, IPtr<IResultat>, (Valeur, TypeOptionOperationTableau, AOption))                            \
  E(Methode, ModifierAdresse1, void, (Valeur, uint32_t, ANumeroResponsableGEP), (Const, std::string, AAdresse1))       \
  E(Methode, ModifierAdresse2, void, (Valeur, uint32_t, ANumeroResponsableGEP), (Const, std::string, AAdresse2))       \
  E(Methode, ModifierAdresse3, void, (Valeur, uint32_t, ANumeroResponsableGEP), (Const, std::string, AAdresse3))       \
  E(Methode, ModifierAdresse4, void, (Valeur, uint32_t, ANumeroResponsableGEP), (Const, std::string, AAdresse4))       \
  E(Methode, ModifierCodePostal, void, (Valeur, uint32_t, ANumeroResponsableGEP), (Const, std::string, ACodePostal))   \
  E(Methode, ModifierVille, void, (Valeur, uint32_t, ANumeroResponsableGEP), (Const, std::string, AVille))             \
  E(Methode, ModifierDepartement, void, (Valeur, uint32_t, ANumeroResponsableGEP), (Const, std::string, ADepartement)) \
  E(Methode, ModifierPays, void, (Valeur, uint32_t, ANumeroResponsableGEP), (Valeur, uint32_t, ANumeroPays))           \
  E(Methode, ModifierProfession, void, (Valeur, uint32_t, ANumeroResponsableGEP),                                      \
    (Valeur, uint32_t, ANumeroProfession))                                                                             \
  E(Tableau, ModifierProfessionTableau, ModifierProfession, Modification,                                              \
    (Const, TCardinalDynArray, ATableauResponsablesGEP), (Valeur, uint32_t, ANumeroProfession),                        \
    (Valeur, TypeOptionOperationTableau, AOption))                                                                     \
  E(Methode, ModifierSituation, void, (Valeur, uint32_t, ANumeroResponsableGEP), (Valeur, uint32_t, ANumeroSituation)) \
  E(Tableau, ModifierSituationTableau, ModifierSituation, Modification,                                                \
    (Const, TCardinalDynArray, ATableauResponsablesGEP), (Valeur, uint32_t, ANumeroSituation),                         \
    (Valeur, TypeOptionOperationTableau, AOption))                                                                     \
  E(Methode, ModifierEMail, void, (Valeur, uint32_t, ANumeroResponsableGEP), (Const, std::string, AEMail))             \
  E(Methode, ModifierTelephone, void, (Valeur, uint32_t, ANumeroResponsableGEP), (Const, std::string, ATelephone))     \
  E(Methode, ModifierTelephonePortable, void, (Valeur, uint32_t, ANumeroResponsableGEP),                               \
    (Const, std::string, ATelephonePortable))                                                                          \
  E(Methode, ModifierAutreTelephone, void, (Valeur, uint32_t, ANumeroResponsableGEP),                                  \
    (Const, std::string, AAutreTelephone))                                                                             \
  E(Methode, ModifierCivilite, void, (Valeur, uint32_t, ANumeroResponsableGEP), (Valeur, uint32_t, ANumeroCivilite))   \
  E(Tableau, ModifierCiviliteTableau, ModifierCivilite, Modification,                                                  \
    (Const, TCardinalDynArray, ATableauResponsablesGEP), (Valeur, uint32_t, ANumeroCivilite),                          \
    (Valeur, TypeOptionOperationTableau, AOption))                                                                     \
  E(Methode, ModifierAvecSMS, void, (Valeur, uint32_t, ANumeroResponsableGEP), (Valeur, bool, AAvecSMS))               \
  E(Methode, ModifierAdressePrivee, void, (Valeur, uint32_t, ANumeroResponsableGEP), (Valeur, bool, AAdressePrivee))   \
  E(Methode, ModifierIdPrv, void, (Valeur, uint32_t, ANumeroResponsableGEP), (Valeur, uint32_t, AIdPrv))               \
  E(Methode, ModifierSurModele, void, (Valeur, uint32_t, ANumeroResponsableGEP),                                       \
    (Var, TypeResponsableGEP, AResponsableGEP))
NV_INTERFACE(IServiceResponsableGEP, IInterface)

}  // namespace nv
