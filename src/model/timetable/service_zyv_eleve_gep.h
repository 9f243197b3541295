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
#include "model/timetable/infos_eleve.h"
#include "model/timetable/resultat_operation_tableau.h"
#include "model/timetable/table_zyv_eleve_gep.h"

namespace nv {

#define NV_INTERFACE_IServiceEleveGEP(E)                                                                               \
  E(Guid, "{7D1DE729-F829-4D25-A351-3D78B6F3A28D}")                                                                    \
  E(Methode, CreerSurModele, void, (Var, TypeEleveGEP, AEleveGEP), (Out, uint32_t, ANumeroCree))                       \
  E(Methode, Supprimer, void, (Valeur, uint32_t, ANumeroEleveGEP))                                                     \
  E(Methode, SupprimerTableau, IPtr<IResultat>, (Const, TCardinalDynArray, ATableauElevesGEP),                         \
    (Valeur, TypeOptionOperationTableau, AOption))                                                                     \
  E(Methode, SupprimerTous, IPtr<IResultat>, (Valeur, TypeOptionOperationTableau, AOption))                            \
  E(Methode, ModifierSurModele, void, (Valeur, uint32_t, ANumeroEleveGEP), (Var, TypeEleveGEP, AEleveGEP))             \
  E(Methode, ModifierNom, void, (Valeur, uint32_t, ANumeroEleveGEP), (Const, std::string, ANom))                       \
  E(Methode, ModifierPrenom, void, (Valeur, uint32_t, ANumeroEleveGEP), (Const, std::string, APrenom))                 \
  E(Methode, ModifierPrenom2, void, (Valeur, uint32_t, ANumeroEleveGEP), (Const, std::string, APrenom2))               \
  E(Methode, ModifierPrenom3, void, (Valeur, uint32_t, ANumeroEleveGEP), (Const, std::string, APrenom3))               \
  E(Methode, ModifierNumeroDansEtablissement, void, (Valeur, uint32_t, ANumeroEleveGEP),                               \
    (Const, std::string, ANumeroDansEtablissement))                                                                    \
  E(Methode, ModifierResponsablesEleveGEP, void, (Valeur, uint32_t, ANumeroEleveGEP),                                  \
    (Valeur, uint32_t, ANumeroResponsablesEleveGEP))                                                                   \
  E(Methode, ModifierResponsablesEleveGEPTableau, IPtr<IResultat>, (Const, TCardinalDynArray, ATableauElevesGEP),      \
    (Valeur, uint32_t, ANumeroResponsablesEleveGEP), (Valeur, TypeOptionOperationTableau, AOption))                    \
  E(Methode, ModifierNumeroNational, void, (Valeur, uint32_t, ANumeroEleveGEP), (Const, std::string, ANumeroNational)) \
  E(Methode, ModifierIdPrv, void, (Valeur, uint32_t, ANumeroEleveGEP), (Valeur, uint32_t, AIdPrv))                     \
  E(Methode, ModifierDate, void, (Valeur, uint32_t, ANumeroEleveGEP), (Valeur, TDateTime, ADate))                      \
  E(Methode, ModifierVilleNaissance, void, (Valeur, uint32_t, ANumeroEleveGEP),                                        \
    (Valeur, uint32_t, ANumeroVilleNaissance))                                                                         \
  E(Methode, ModifierVilleNaissanceTableau, IPtr<IResultat>, (Const, TCardinalDynArray, ATableauElevesGEP),            \
    (Valeur, uint32_t, ANumeroVilleNaissance), (Valeur, TypeOptionOperationTableau, AOption))                          \
  E(Methode, ModifierPaysNationalite, void, (Valeur, uint32_t, ANumeroEleveGEP),                                       \
    (Valeur, uint32_t, ANumeroPaysNationalite))                                                                        \
  E(Methode, ModifierPaysNationaliteTableau, IPtr<IResultat>, (Const, TCardinalDynArray, ATableauElevesGEP),           \
    (Valeur, uint32_t, ANumeroPaysNationalite), (Valeur, TypeOptionOperationTableau, AOption))                         \
  E(Methode, ModifierPaysNaissance, void, (Valeur, uint32_t, ANumeroEleveGEP),                                         \
    (Valeur, uint32_t, ANumeroPaysNaissance))                                                                          \
  E(Methode, ModifierPaysNaissanceTableau, IPtr<IResultat>, (Const, TCardinalDynArray, ATableauElevesGEP),             \
    (Valeur, uint32_t, ANumeroPaysNaissance), (Valeur, TypeOptionOperationTableau, AOption))                           \
  E(Methode, ModifierSexe, void, (Valeur, uint32_t, ANumeroEleveGEP), (Valeur, bool, ASexe))                           \
  E(Methode, ModifierMEFGEP, void, (Valeur, uint32_t, ANumeroEleveGEP), (Valeur, uint32_t, ANumeroMEF),                \
    (Valeur, TypeGenreAnnee, AGenreAnnee))                                                                             \
  E(Methode, ModifierMEFGEPTableau, IPtr<IResultat>, (Const, TCardinalDynArray, ATableauElevesGEP),                    \
    (Valeur, uint32_t, ANumeroMEF), (Valeur, TypeGenreAnnee, AGenreAnnee),                                             \
    (Valeur, TypeOptionOperationTableau, AOption))                                                                     \
  E(Methode, ModifierRedoublant, void, (Valeur, uint32_t, ANumeroEleveGEP), (Valeur, bool, ARedoublant),               \
    (Valeur, TypeGenreAnnee, AGenreAnnee))                                                                             \
  E(Methode, ModifierDivisionGEP, void, (Valeur, uint32_t, ANumeroEleveGEP), (Valeur, uint32_t, ANumeroDivision))      \
  E(Methode, ModifierDivisionGEPTableau, IPtr<IResultat>, (Const, TCardinalDynArray, ATableauElevesGEP),               \
    (Valeur, uint32_t, ANumeroDivision), (Valeur, TypeOptionOperationTableau, AOption))                                \
  E(Methode, ModifierTelephone, void, (Valeur, uint32_t, ANumeroEleveGEP), (Const, std::string, ATelephone))           \
  E(Methode, ModifierRegimeEleve, void, (Valeur, uint32_t, ANumeroEleveGEP), (Valeur, uint32_t, ANumeroRegimeEleve),   \
    (Valeur, TypeGenreAnnee, AGenreAnnee))                                                                             \
  E(Methode, ModifierRegimeEleveTableau, IPtr<IResultat>, (Const, TCardinalDynArray, ATableauElevesGEP),               \
    (Valeur, uint32_t, ANumeroRegimeEleve), (Valeur, TypeGenreAnnee, AGenreAnnee),                                     \
    (Valeur, TypeOptionOperationTableau, AOption))                                                                     \
  E(Methode, ModifierRegimeSortie, void, (Valeur, uint32_t, ANumeroEleveGEP), (Valeur, uint32_t, ANumeroRegimeSortie), \
    (Valeur, TypeGenreAnnee, AGenreAnnee))                                                                             \
  E(Methode, ModifierRegimeSortieTableau, IPtr<IResultat>, (Const, TCardinalDynArray, ATableauElevesGEP),              \
    (Valeur, uint32_t, ANumeroRegimeSortie), (Valeur, TypeGenreAnnee, AGenreAnnee),                                    \
    (Valeur, TypeOptionOperationTableau, AOption))                                                                     \
  E(Methode, ModifierStatutEleve, void, (Valeur, uint32_t, ANumeroEleveGEP), (Valeur, uint32_t, ANumeroStatutEleve),   \
    (Valeur, TypeGenreAnnee, AGenreAnnee))                                                                             \
  E(Methode, ModifierStatutEleveTableau, IPtr<IResultat>, (Const, TCardinalDynArray, ATableauEleves),                  \
    (Valeur, uint32_t, ANumeroStatutEleve), (Valeur, TypeGenreAnnee, AGenreAnnee),                                     \
    (Valeur, TypeOptionOperationTableau, AOption))                                                                     \
  E(Methode, ModifierAvecSMS, void, (Valeur, uint32_t, ANumeroEleveGEP), (Valeur, bool, AAvecSMS))                     \
  E(Methode, ModifierAdhesionTransport, void, (Valeur, uint32_t, ANumeroEleveGEP), (Valeur, bool, AAdhesionTransport)) \
  E(Methode, ModifierAdresse, void, (Valeur, uint32_t, ANumeroEleveGEP), (Const, std::string, AAdresse),               \
    (Valeur, int32_t, AIndexLigne))                                                                                    \
  E(Methode, ModifierCodePostal, void, (Valeur, uint32_t, ANumeroEleveGEP), (Const, std::string, ACodePostal))         \
  E(Methode, ModifierEMail, void, (Valeur, uint32_t, ANumeroEleveGEP), (Const, std::string, AEmail))                   \
  E(Methode, ModifierDateSortieEtablissement, void, (Valeur, uint32_t, ANumeroEleveGEP),                               \
    (Valeur, TDateTime, ADateSortieEtablissement))                                                                     \
  E(Methode, ModifierVille, void, (Valeur, uint32_t, ANumeroEleveGEP), (Valeur, uint32_t, ANumeroVille))               \
  E(Methode, ModifierVilleTableau, IPtr<IResultat>, (Const, TCardinalDynArray, ATableauElevesGEP),                     \
    (Valeur, uint32_t, ANumeroVille), (Valeur, TypeOptionOperationTableau, AOption))                                   \
  E(Methode, ModifierProvenance, void, (Valeur, uint32_t, ANumeroEleveGEP), (Valeur, uint32_t, ANumeroProvenance))     \
  E(Methode, ModifierProvenanceTableau, IPtr<IResultat>, (Const, TCardinalDynArray, ATableauEleves),                   \
    (Valeur, uint32_t, ANumeroProvenance), (Valeur, TypeOptionOperationTableau, AOption))                              \
  E(Methode, ModifierMotifDeSortie, void, (Valeur, uint32_t, ANumeroEleveGEP),                                         \
    (Valeur, uint32_t, ANumeroMotifDeSortie))                                                                          \
  E(Methode, ModifierMotifDeSortieTableau, IPtr<IResultat>, (Const, TCardinalDynArray, ATableauEleves),                \
    (Valeur, uint32_t, ANumeroMotifDeSortie), (Valeur, TypeOptionOperationTableau, AOption))                           \
  E(Methode, ModifierPays, void, (Valeur, uint32_t, ANumeroEleveGEP), (Valeur, uint32_t, ANumeroPays))                 \
  E(Methode, ModifierPaysTableau, IPtr<IResultat>, (Const, TCardinalDynArray, ATableauElevesGEP),                      \
    (Valeur, uint32_t, ANumeroPays), (Valeur, TypeOptionOperationTableau, AOption))                                    \
  E(Methode, ModifierNomClasse, void, (Valeur, uint32_t, ANumeroEleveGEP), (Const, std::string, ANomClasse),           \
    (Valeur, TypeGenreAnnee, AGenreAnnee))                                                                             \
  E(Methode, ModifierNomClasseTableau, IPtr<IResultat>, (Const, TCardinalDynArray, ATableauEleves),                    \
    (Const, std::string, ANomClasse), (Valeur, TypeGenreAnnee, AGenreAnnee),                                           \
    (Valeur, TypeOptionOperationTableau, AOption))                                                                     \
  E(Methode, ReinitialiserMEFGEPTous, IPtr<IResultat>, (Valeur, TypeOptionOperationTableau, AOption))
NV_INTERFACE(IServiceEleveGEP, IInterface)

}  // namespace nv
