// The service of the national-exchange (GEP) pupils that the call wrappers reach, declared whole in the
// form of invokable interfaces (kernel/interfaces_invocables.h), methods in slot order. The
// timetable-table services implement it; callers reach it through the base's proxies (`GetService`). A
// creation gives the new article's number in ANumeroCree; the array methods and the deletion of every
// pupil report the elements that failed in their result; every other failure raises. The setters of a
// year's data take the year kind (`AGenreAnnee`); `ModifierAdresse` sets the address line 1 to 4 given.
#pragma once

#include <cstdint>
#include <string>

#include "core/date_heure.h"
#include "core/listes.h"
#include "core/resultat.h"
#include "kernel/interfaces_invocables.h"
#include "model/shared/option_operation_tableau.h"
#include "model/timetable/infos_eleve.h"
#include "model/timetable/resultat_operation_tableau.h"
#include "model/timetable/table_zyv_eleve_gep.h"

namespace nv {

struct TypeDivisionGEP;
struct TypeEleveGEP;
struct TypeMEFGEP;
struct TypeMotifDeSortie;
struct TypePays;
struct TypeProvenance;
struct TypeRegimeEleve;
struct TypeRegimeSortie;
struct TypeStatutEleve;
struct TypeVille;

#define NV_INTERFACE_IServiceEleveGEP(E)                                                                              \
  E(Guid, "{7D1DE729-F829-4D25-A351-3D78B6F3A28D}")                                                                   \
  E(Methode, CreerSurModele, void, (Var, Article(TypeEleveGEP), AEleveGEP), (Out, Numero(TypeEleveGEP), ANumeroCree)) \
  E(Methode, Supprimer, void, (Valeur, Numero(TypeEleveGEP), ANumeroEleveGEP))                                        \
  E(Tableau, SupprimerTableau, Supprimer, Suppression, (Const, Numeros(TypeEleveGEP), ATableauElevesGEP),             \
    (Valeur, TypeOptionOperationTableau, AOption))                                                                    \
  E(Methode, SupprimerTous, IPtr<IResultat>, (Valeur, TypeOptionOperationTableau, AOption))                           \
  E(Methode, ModifierSurModele, void, (Valeur, Numero(TypeEleveGEP), ANumeroEleveGEP),                                \
    (Var, Article(TypeEleveGEP), AEleveGEP))                                                                          \
  E(Methode, ModifierNom, void, (Valeur, Numero(TypeEleveGEP), ANumeroEleveGEP), (Const, std::string, ANom))          \
  E(Methode, ModifierPrenom, void, (Valeur, Numero(TypeEleveGEP), ANumeroEleveGEP), (Const, std::string, APrenom))    \
  E(Methode, ModifierPrenom2, void, (Valeur, Numero(TypeEleveGEP), ANumeroEleveGEP), (Const, std::string, APrenom2))  \
  E(Methode, ModifierPrenom3, void, (Valeur, Numero(TypeEleveGEP), ANumeroEleveGEP), (Const, std::string, APrenom3))  \
  E(Methode, ModifierNumeroDansEtablissement, void, (Valeur, Numero(TypeEleveGEP), ANumeroEleveGEP),                  \
    (Const, std::string, ANumeroDansEtablissement))                                                                   \
  E(Methode, ModifierResponsablesEleveGEP, void, (Valeur, Numero(TypeEleveGEP), ANumeroEleveGEP),                     \
    (Valeur, NumeroSansTable, ANumeroResponsablesEleveGEP))                                                           \
  E(Tableau, ModifierResponsablesEleveGEPTableau, ModifierResponsablesEleveGEP, Modification,                         \
    (Const, Numeros(TypeEleveGEP), ATableauElevesGEP), (Valeur, NumeroSansTable, ANumeroResponsablesEleveGEP),        \
    (Valeur, TypeOptionOperationTableau, AOption))                                                                    \
  E(Methode, ModifierNumeroNational, void, (Valeur, Numero(TypeEleveGEP), ANumeroEleveGEP),                           \
    (Const, std::string, ANumeroNational))                                                                            \
  E(Methode, ModifierIdPrv, void, (Valeur, Numero(TypeEleveGEP), ANumeroEleveGEP), (Valeur, uint32_t, AIdPrv))        \
  E(Methode, ModifierDate, void, (Valeur, Numero(TypeEleveGEP), ANumeroEleveGEP), (Valeur, TDateTime, ADate))         \
  E(Methode, ModifierVilleNaissance, void, (Valeur, Numero(TypeEleveGEP), ANumeroEleveGEP),                           \
    (Valeur, Numero(TypeVille), ANumeroVilleNaissance))                                                               \
  E(Tableau, ModifierVilleNaissanceTableau, ModifierVilleNaissance, Modification,                                     \
    (Const, Numeros(TypeEleveGEP), ATableauElevesGEP), (Valeur, Numero(TypeVille), ANumeroVilleNaissance),            \
    (Valeur, TypeOptionOperationTableau, AOption))                                                                    \
  E(Methode, ModifierPaysNationalite, void, (Valeur, Numero(TypeEleveGEP), ANumeroEleveGEP),                          \
    (Valeur, Numero(TypePays), ANumeroPaysNationalite))                                                               \
  E(Tableau, ModifierPaysNationaliteTableau, ModifierPaysNationalite, Modification,                                   \
    (Const, Numeros(TypeEleveGEP), ATableauElevesGEP), (Valeur, Numero(TypePays), ANumeroPaysNationalite),            \
    (Valeur, TypeOptionOperationTableau, AOption))                                                                    \
  E(Methode, ModifierPaysNaissance, void, (Valeur, Numero(TypeEleveGEP), ANumeroEleveGEP),                            \
    (Valeur, Numero(TypePays), ANumeroPaysNaissance))                                                                 \
  E(Tableau, ModifierPaysNaissanceTableau, ModifierPaysNaissance, Modification,                                       \
    (Const, Numeros(TypeEleveGEP), ATableauElevesGEP), (Valeur, Numero(TypePays), ANumeroPaysNaissance),              \
    (Valeur, TypeOptionOperationTableau, AOption))                                                                    \
  E(Methode, ModifierSexe, void, (Valeur, Numero(TypeEleveGEP), ANumeroEleveGEP), (Valeur, bool, ASexe))              \
  E(Methode, ModifierMEFGEP, void, (Valeur, Numero(TypeEleveGEP), ANumeroEleveGEP),                                   \
    (Valeur, Numero(TypeMEFGEP), ANumeroMEF), (Valeur, TypeGenreAnnee, AGenreAnnee))                                  \
  E(Tableau, ModifierMEFGEPTableau, ModifierMEFGEP, Modification, (Const, Numeros(TypeEleveGEP), ATableauElevesGEP),  \
    (Valeur, Numero(TypeMEFGEP), ANumeroMEF), (Valeur, TypeGenreAnnee, AGenreAnnee),                                  \
    (Valeur, TypeOptionOperationTableau, AOption))                                                                    \
  E(Methode, ModifierRedoublant, void, (Valeur, Numero(TypeEleveGEP), ANumeroEleveGEP), (Valeur, bool, ARedoublant),  \
    (Valeur, TypeGenreAnnee, AGenreAnnee))                                                                            \
  E(Methode, ModifierDivisionGEP, void, (Valeur, Numero(TypeEleveGEP), ANumeroEleveGEP),                              \
    (Valeur, Numero(TypeDivisionGEP), ANumeroDivision))                                                               \
  E(Tableau, ModifierDivisionGEPTableau, ModifierDivisionGEP, Modification,                                           \
    (Const, Numeros(TypeEleveGEP), ATableauElevesGEP), (Valeur, Numero(TypeDivisionGEP), ANumeroDivision),            \
    (Valeur, TypeOptionOperationTableau, AOption))                                                                    \
  E(Methode, ModifierTelephone, void, (Valeur, Numero(TypeEleveGEP), ANumeroEleveGEP),                                \
    (Const, std::string, ATelephone))                                                                                 \
  E(Methode, ModifierRegimeEleve, void, (Valeur, Numero(TypeEleveGEP), ANumeroEleveGEP),                              \
    (Valeur, Numero(TypeRegimeEleve), ANumeroRegimeEleve), (Valeur, TypeGenreAnnee, AGenreAnnee))                     \
  E(Tableau, ModifierRegimeEleveTableau, ModifierRegimeEleve, Modification,                                           \
    (Const, Numeros(TypeEleveGEP), ATableauElevesGEP), (Valeur, Numero(TypeRegimeEleve), ANumeroRegimeEleve),         \
    (Valeur, TypeGenreAnnee, AGenreAnnee), (Valeur, TypeOptionOperationTableau, AOption))                             \
  E(Methode, ModifierRegimeSortie, void, (Valeur, Numero(TypeEleveGEP), ANumeroEleveGEP),                             \
    (Valeur, Numero(TypeRegimeSortie), ANumeroRegimeSortie), (Valeur, TypeGenreAnnee, AGenreAnnee))                   \
  E(Tableau, ModifierRegimeSortieTableau, ModifierRegimeSortie, Modification,                                         \
    (Const, Numeros(TypeEleveGEP), ATableauElevesGEP), (Valeur, Numero(TypeRegimeSortie), ANumeroRegimeSortie),       \
    (Valeur, TypeGenreAnnee, AGenreAnnee), (Valeur, TypeOptionOperationTableau, AOption))                             \
  E(Methode, ModifierStatutEleve, void, (Valeur, Numero(TypeEleveGEP), ANumeroEleveGEP),                              \
    (Valeur, Numero(TypeStatutEleve), ANumeroStatutEleve), (Valeur, TypeGenreAnnee, AGenreAnnee))                     \
  E(Tableau, ModifierStatutEleveTableau, ModifierStatutEleve, Modification,                                           \
    (Const, Numeros(TypeEleveGEP), ATableauEleves), (Valeur, Numero(TypeStatutEleve), ANumeroStatutEleve),            \
    (Valeur, TypeGenreAnnee, AGenreAnnee), (Valeur, TypeOptionOperationTableau, AOption))                             \
  E(Methode, ModifierAvecSMS, void, (Valeur, Numero(TypeEleveGEP), ANumeroEleveGEP), (Valeur, bool, AAvecSMS))        \
  E(Methode, ModifierAdhesionTransport, void, (Valeur, Numero(TypeEleveGEP), ANumeroEleveGEP),                        \
    (Valeur, bool, AAdhesionTransport))                                                                               \
  E(Methode, ModifierAdresse, void, (Valeur, Numero(TypeEleveGEP), ANumeroEleveGEP), (Const, std::string, AAdresse),  \
    (Valeur, int32_t, AIndexLigne))                                                                                   \
  E(Methode, ModifierCodePostal, void, (Valeur, Numero(TypeEleveGEP), ANumeroEleveGEP),                               \
    (Const, std::string, ACodePostal))                                                                                \
  E(Methode, ModifierEMail, void, (Valeur, Numero(TypeEleveGEP), ANumeroEleveGEP), (Const, std::string, AEmail))      \
  E(Methode, ModifierDateSortieEtablissement, void, (Valeur, Numero(TypeEleveGEP), ANumeroEleveGEP),                  \
    (Valeur, TDateTime, ADateSortieEtablissement))                                                                    \
  E(Methode, ModifierVille, void, (Valeur, Numero(TypeEleveGEP), ANumeroEleveGEP),                                    \
    (Valeur, Numero(TypeVille), ANumeroVille))                                                                        \
  E(Tableau, ModifierVilleTableau, ModifierVille, Modification, (Const, Numeros(TypeEleveGEP), ATableauElevesGEP),    \
    (Valeur, Numero(TypeVille), ANumeroVille), (Valeur, TypeOptionOperationTableau, AOption))                         \
  E(Methode, ModifierProvenance, void, (Valeur, Numero(TypeEleveGEP), ANumeroEleveGEP),                               \
    (Valeur, Numero(TypeProvenance), ANumeroProvenance))                                                              \
  E(Tableau, ModifierProvenanceTableau, ModifierProvenance, Modification,                                             \
    (Const, Numeros(TypeEleveGEP), ATableauEleves), (Valeur, Numero(TypeProvenance), ANumeroProvenance),              \
    (Valeur, TypeOptionOperationTableau, AOption))                                                                    \
  E(Methode, ModifierMotifDeSortie, void, (Valeur, Numero(TypeEleveGEP), ANumeroEleveGEP),                            \
    (Valeur, Numero(TypeMotifDeSortie), ANumeroMotifDeSortie))                                                        \
  E(Tableau, ModifierMotifDeSortieTableau, ModifierMotifDeSortie, Modification,                                       \
    (Const, Numeros(TypeEleveGEP), ATableauEleves), (Valeur, Numero(TypeMotifDeSortie), ANumeroMotifDeSortie),        \
    (Valeur, TypeOptionOperationTableau, AOption))                                                                    \
  E(Methode, ModifierPays, void, (Valeur, Numero(TypeEleveGEP), ANumeroEleveGEP),                                     \
    (Valeur, Numero(TypePays), ANumeroPays))                                                                          \
  E(Tableau, ModifierPaysTableau, ModifierPays, Modification, (Const, Numeros(TypeEleveGEP), ATableauElevesGEP),      \
    (Valeur, Numero(TypePays), ANumeroPays), (Valeur, TypeOptionOperationTableau, AOption))                           \
  E(Methode, ModifierNomClasse, void, (Valeur, Numero(TypeEleveGEP), ANumeroEleveGEP),                                \
    (Const, std::string, ANomClasse), (Valeur, TypeGenreAnnee, AGenreAnnee))                                          \
  E(Tableau, ModifierNomClasseTableau, ModifierNomClasse, Modification,                                               \
    (Const, Numeros(TypeEleveGEP), ATableauEleves), (Const, std::string, ANomClasse),                                 \
    (Valeur, TypeGenreAnnee, AGenreAnnee), (Valeur, TypeOptionOperationTableau, AOption))                             \
  E(Methode, ReinitialiserMEFGEPTous, IPtr<IResultat>, (Valeur, TypeOptionOperationTableau, AOption))
NV_INTERFACE(IServiceEleveGEP, IInterface)

}  // namespace nv
