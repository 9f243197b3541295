// The service of the subjects table (`IServiceMatiere`), declared whole in the form of invokable
// interfaces (kernel/interfaces_invocables.h): the subjects' initial-articles manager and the call
// wrappers call it. The shared-table services implement it; callers reach it through the base's proxies
// (GetServiceMatiere).
#pragma once

#include <cstdint>
#include <string>

#include "core/listes.h"
#include "core/resultat.h"
#include "kernel/interfaces_invocables.h"
#include "model/shared/option_operation_tableau.h"
#include "model/shared/table_drv_matiere.h"
#include "model/shared/table_drv_options.h"
#include "model/shared/table_famille.h"

namespace nv {

struct TypeDiscipline;

// Whole, methods in slot order. Creer: a subject of that label, code and meta-subject (the colour and the
// default sub-subjects are accepted and not used); ANumeroCree: the new subject. The array methods report
// the elements that failed in their result; every other failure raises.
#define NV_INTERFACE_IServiceMatiere(E)                                                                               \
  E(Guid, "{EAC648A8-4D88-4286-8112-393EB9E6ED5F}")                                                                   \
  E(Methode, CreerSurModele, void, (Var, Article(TypeMatiere), AMatiere), (Out, Numero(TypeMatiere), ANumeroCree))    \
  E(Methode, Creer, void, (Const, std::string, ALibelle), (Const, std::string, ACode),                                \
    (Valeur, NumeroSansTable, ANumeroMetaMatiere), (Valeur, TColor, ACouleur),                                        \
    (Valeur, bool, AvecSousMatieresParDefaut), (Out, Numero(TypeMatiere), ANumeroCree))                               \
  E(Methode, Supprimer, void, (Valeur, Numero(TypeMatiere), ANumeroMatiere))                                          \
  E(Tableau, SupprimerTableau, Supprimer, Suppression, (Const, Numeros(TypeMatiere), ATableauMatieres),               \
    (Valeur, TypeOptionOperationTableau, AOption))                                                                    \
  E(Methode, SupprimerToutes, IPtr<IResultat>, (Valeur, TypeOptionOperationTableau, AOption))                         \
  E(Methode, ModifierCode, void, (Valeur, Numero(TypeMatiere), ANumeroMatiere), (Const, std::string, ACode))          \
  E(Methode, ModifierLibelle, void, (Valeur, Numero(TypeMatiere), ANumeroMatiere), (Const, std::string, ALibelle))    \
  E(Methode, ModifierCodeEtLibelle, void, (Valeur, Numero(TypeMatiere), ANumeroMatiere), (Const, std::string, ACode), \
    (Const, std::string, ALibelle))                                                                                   \
  E(Methode, ModifierLibelleLong, void, (Valeur, Numero(TypeMatiere), ANumeroMatiere),                                \
    (Const, std::string, ALibelleLong))                                                                               \
  E(Methode, ModifierCouleur, void, (Valeur, Numero(TypeMatiere), ANumeroMatiere), (Valeur, TColor, ACouleurMatiere)) \
  E(Tableau, ModifierCouleurTableau, ModifierCouleur, Modification, (Const, Numeros(TypeMatiere), ATableauMatieres),  \
    (Valeur, TColor, ACouleurMatiere), (Valeur, TypeOptionOperationTableau, AOption))                                 \
  E(Methode, ModifierEffectifParGroupe, void, (Valeur, Numero(TypeMatiere), ANumeroMatiere),                          \
    (Valeur, uint32_t, AEffectifParGroupe))                                                                           \
  E(Tableau, ModifierEffectifParGroupeTableau, ModifierEffectifParGroupe, Modification,                               \
    (Const, Numeros(TypeMatiere), ATableauMatieres), (Valeur, uint32_t, AEffectifParGroupe),                          \
    (Valeur, TypeOptionOperationTableau, AOption))                                                                    \
  E(Methode, ModifierDiscipline, void, (Valeur, Numero(TypeMatiere), ANumeroMatiere),                                 \
    (Valeur, Numero(TypeDiscipline), ANumeroDiscipline))                                                              \
  E(Tableau, ModifierDisciplineTableau, ModifierDiscipline, Modification,                                             \
    (Const, Numeros(TypeMatiere), ATableauMatieres), (Valeur, Numero(TypeDiscipline), ANumeroDiscipline),             \
    (Valeur, TypeOptionOperationTableau, AOption))                                                                    \
  E(Methode, ModifierMetaMatiereDeMatiere, void, (Valeur, Numero(TypeMatiere), ANumeroMatiere),                       \
    (Valeur, NumeroSansTable, ANumeroMetaMatiere))                                                                    \
  E(Tableau, ModifierMetaMatiereTableau, ModifierMetaMatiereDeMatiere, Modification,                                  \
    (Const, Numeros(TypeMatiere), ATableauMatieres), (Valeur, NumeroSansTable, ANumeroMetaMatiere),                   \
    (Valeur, TypeOptionOperationTableau, AOption))
NV_INTERFACE(IServiceMatiere, IInterface)

// The first languages' and the option combinations' services, whole (slot order): Creer makes a language
// of that label, a combination of those three options (12 characters kept each); Modifier replaces the
// record, its Ident kept.
#define NV_INTERFACE_IServiceLV1(E)                                                                               \
  E(Guid, "{C95C0A5F-9F8D-4735-8B3A-07C71CC6FD39}")                                                               \
  E(Methode, CreerSurModele, IPtr<IResultat>, (Var, Article(TypeLV1), ALV1), (Out, Numero(TypeLV1), ANumeroCree)) \
  E(Methode, Creer, IPtr<IResultat>, (Const, std::string, ALibelle), (Out, Numero(TypeLV1), ANumeroCree))         \
  E(Methode, Modifier, IPtr<IResultat>, (Valeur, Numero(TypeLV1), ANumeroLV1), (Var, Article(TypeLV1), ALV1))     \
  E(Methode, Supprimer, IPtr<IResultat>, (Valeur, Numero(TypeLV1), ANumeroLV1))
NV_INTERFACE(IServiceLV1, IInterface)
#define NV_INTERFACE_IServiceOption(E)                                                                \
  E(Guid, "{594F6BB7-4E53-4A37-A738-6BE65148A60A}")                                                   \
  E(Methode, CreerSurModele, IPtr<IResultat>, (Var, Article(TypeOption), AOption),                    \
    (Out, Numero(TypeOption), ANumeroCree))                                                           \
  E(Methode, Creer, IPtr<IResultat>, (Const, std::string, AOpt1), (Const, std::string, AOpt2),        \
    (Const, std::string, AOpt3), (Out, Numero(TypeOption), ANumeroCree))                              \
  E(Methode, Modifier, IPtr<IResultat>, (Valeur, Numero(TypeOption), ANumeroOption),                  \
    (Var, Article(TypeOption), AOption))                                                              \
  E(Methode, Supprimer, IPtr<IResultat>, (Valeur, Numero(TypeOption), ANumeroOption))                 \
  E(Tableau, SupprimerTableau, Supprimer, Suppression, (Const, Numeros(TypeOption), ATableauOptions), \
    (Valeur, TypeOptionOperationTableau, AOption))
NV_INTERFACE(IServiceOption, IInterface)

// The subject groupings, whole (slot order). Creer: a grouping of that label (cut to 12 characters).
// The array deletion reports the elements that failed (and counts those deleted) in its result.
#define NV_INTERFACE_IServiceSurMatiere(E)                                                                       \
  E(Guid, "{8A5C243D-B280-4E1C-B72E-0AA448CEF01C}")                                                              \
  E(Methode, CreerSurModele, IPtr<IResultat>, (Var, Article(TypeSurMatiere), ASurMatiere),                       \
    (Out, Numero(TypeSurMatiere), ANumeroCree))                                                                  \
  E(Methode, Creer, IPtr<IResultat>, (Const, std::string, ALibelle), (Out, Numero(TypeSurMatiere), ANumeroCree)) \
  E(Methode, ModifierLibelle, IPtr<IResultat>, (Valeur, Numero(TypeSurMatiere), ANumeroSurMatiere),              \
    (Const, std::string, ALibelle))                                                                              \
  E(Methode, Supprimer, IPtr<IResultat>, (Valeur, Numero(TypeSurMatiere), ANumeroSurMatiere))                    \
  E(Tableau, SupprimerTableau, Supprimer, Suppression, (Const, Numeros(TypeSurMatiere), ATableauSurMatieres),    \
    (Valeur, TypeOptionOperationTableau, AOption))
NV_INTERFACE(IServiceSurMatiere, IInterface)

}  // namespace nv
