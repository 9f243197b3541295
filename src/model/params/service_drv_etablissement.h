// The services of the establishments' table (`IServiceEtablissement`, with the server's own
// `IServiceEtablissementInterne`) and of the base's own establishments (`IServiceEtablissementBase`:
// their rank, national settings and automatic-export folders), declared whole in the form of invokable
// interfaces (kernel/interfaces_invocables.h). The shared-table services implement them; callers reach
// them through the base's proxies (`GetService`). Every operation raises on failure; a creation gives the
// new article's number in ANumeroCree.
#pragma once

#include <cstdint>
#include <string>

#include "core/date_heure.h"
#include "core/listes.h"
#include "core/resultat.h"
#include "kernel/interfaces_invocables.h"
#include "model/params/requetes_etablissement.h"
#include "model/shared/option_operation_tableau.h"
#include "model/shared/table_drv_etablissement.h"
#include "model/shared/table_drv_etablissement_base.h"
#include "model/timetable/resultat_operation_tableau.h"

namespace nv {

struct TypeDepartement;
struct TypeEtablissement;
struct TypeGenreEtablissement;
struct TypePays;
struct TypeVille;
struct TypeZone;

// The establishments' service, whole (slot order): CreerSurModele makes an establishment from the model,
// never sharing another's contact details; Creer one of that name, national number and uses; Supprimer
// deletes its contact details with it; ModifierSurModele replaces the record, its Ident and contact
// details kept; the address, telephones, web site and e-mail live in the establishment's contact-details
// record, created by the first of them (ModifierCoordonnees replaces that record whole). Each answers nil
// on success and raises on failure.
#define NV_INTERFACE_IServiceEtablissement(E)                                                                        \
  E(Guid, "{2C25FF07-E67B-4C56-B771-2F43F28226A6}")                                                                  \
  E(Methode, CreerSurModele, IPtr<IResultat>, (Var, Article(TypeEtablissement), AEtablissement),                     \
    (Out, Numero(TypeEtablissement), ANumeroCree))                                                                   \
  E(Methode, Creer, IPtr<IResultat>, (Const, std::string, ANom), (Const, std::string, ANumeroRNE),                   \
    (Valeur, TypeUtilisationsEtablissement, AUtilisation), (Out, Numero(TypeEtablissement), ANumeroCree))            \
  E(Methode, Supprimer, IPtr<IResultat>, (Valeur, Numero(TypeEtablissement), ANumeroEtablissement))                  \
  E(Methode, ModifierSurModele, IPtr<IResultat>, (Valeur, Numero(TypeEtablissement), ANumeroEtablissement),          \
    (Const, Article(TypeEtablissement), AEtablissement))                                                             \
  E(Methode, ModifierNom, IPtr<IResultat>, (Valeur, Numero(TypeEtablissement), ANumeroEtablissement),                \
    (Const, std::string, ANom))                                                                                      \
  E(Methode, ModifierAbreviation, IPtr<IResultat>, (Valeur, Numero(TypeEtablissement), ANumeroEtablissement),        \
    (Const, std::string, AAbreviation))                                                                              \
  E(Methode, ModifierSigle, IPtr<IResultat>, (Valeur, Numero(TypeEtablissement), ANumeroEtablissement),              \
    (Const, std::string, ASigle))                                                                                    \
  E(Methode, ModifierGenreEtablissement, IPtr<IResultat>, (Valeur, Numero(TypeEtablissement), ANumeroEtablissement), \
    (Valeur, Numero(TypeGenreEtablissement), ANumeroGenreEtablissement))                                             \
  E(Methode, ModifierAcademie, IPtr<IResultat>, (Valeur, Numero(TypeEtablissement), ANumeroEtablissement),           \
    (Const, std::string, AAcademie))                                                                                 \
  E(Methode, ModifierZone, IPtr<IResultat>, (Valeur, Numero(TypeEtablissement), ANumeroEtablissement),               \
    (Valeur, Numero(TypeZone), ANumeroZone))                                                                         \
  E(Methode, ModifierStatut, IPtr<IResultat>, (Valeur, Numero(TypeEtablissement), ANumeroEtablissement),             \
    (Valeur, TypeStatutEtablissement, AStatut))                                                                      \
  E(Methode, ModifierUtilisation, IPtr<IResultat>, (Valeur, Numero(TypeEtablissement), ANumeroEtablissement),        \
    (Valeur, TypeUtilisationsEtablissement, AUtilisation))                                                           \
  E(Methode, ModifierNumeroRNE, IPtr<IResultat>, (Valeur, Numero(TypeEtablissement), ANumeroEtablissement),          \
    (Const, std::string, ANumeroRNE))                                                                                \
  E(Methode, ModifierCoordonnees, IPtr<IResultat>, (Valeur, Numero(TypeEtablissement), ANumeroEtablissement),        \
    (Const,                                                                                                          \
     Champs(TypeCoordonneesEtablissement, (NumeroVille, Numero(TypeVille)),                                          \
            (NumeroDepartement, Numero(TypeDepartement)), (NumeroPays, Numero(TypePays))),                           \
     ACoordonnees))                                                                                                  \
  E(Methode, ModifierAdresse1, IPtr<IResultat>, (Valeur, Numero(TypeEtablissement), ANumeroEtablissement),           \
    (Const, std::string, AAdresse1))                                                                                 \
  E(Methode, ModifierAdresse2, IPtr<IResultat>, (Valeur, Numero(TypeEtablissement), ANumeroEtablissement),           \
    (Const, std::string, AAdresse2))                                                                                 \
  E(Methode, ModifierAdresse3, IPtr<IResultat>, (Valeur, Numero(TypeEtablissement), ANumeroEtablissement),           \
    (Const, std::string, AAdresse3))                                                                                 \
  E(Methode, ModifierAdresse4, IPtr<IResultat>, (Valeur, Numero(TypeEtablissement), ANumeroEtablissement),           \
    (Const, std::string, AAdresse4))                                                                                 \
  E(Methode, ModifierCodePostal, IPtr<IResultat>, (Valeur, Numero(TypeEtablissement), ANumeroEtablissement),         \
    (Const, std::string, ACodePostal))                                                                               \
  E(Methode, ModifierVille, IPtr<IResultat>, (Valeur, Numero(TypeEtablissement), ANumeroEtablissement),              \
    (Valeur, Numero(TypeVille), ANumeroVille))                                                                       \
  E(Methode, ModifierDepartement, IPtr<IResultat>, (Valeur, Numero(TypeEtablissement), ANumeroEtablissement),        \
    (Valeur, Numero(TypeDepartement), ANumeroDepartement))                                                           \
  E(Methode, ModifierPays, IPtr<IResultat>, (Valeur, Numero(TypeEtablissement), ANumeroEtablissement),               \
    (Valeur, Numero(TypePays), ANumeroPays))                                                                         \
  E(Methode, ModifierTelSecretariat, IPtr<IResultat>, (Valeur, Numero(TypeEtablissement), ANumeroEtablissement),     \
    (Const, std::string, ATelephoneSecretariat))                                                                     \
  E(Methode, ModifierTelScolarite, IPtr<IResultat>, (Valeur, Numero(TypeEtablissement), ANumeroEtablissement),       \
    (Const, std::string, ATelephoneScolarite))                                                                       \
  E(Methode, ModifierFax, IPtr<IResultat>, (Valeur, Numero(TypeEtablissement), ANumeroEtablissement),                \
    (Const, std::string, AFax))                                                                                      \
  E(Methode, ModifierEmail, IPtr<IResultat>, (Valeur, Numero(TypeEtablissement), ANumeroEtablissement),              \
    (Const, std::string, AEmail), (Valeur, bool, ACorrDefautEmailAutorise))                                          \
  E(Methode, ModifierSiteInternet, IPtr<IResultat>, (Valeur, Numero(TypeEtablissement), ANumeroEtablissement),       \
    (Const, std::string, ASiteInternet))
NV_INTERFACE(IServiceEtablissement, IInterface)

// The base establishments' service, whole (slot order): Creer makes a base establishment of that rank over
// the establishment of that national number, or over a new one of that name and number when none has it;
// the array operation answers the partial result of the elements that failed. Each other answers nil on
// success and raises on failure. The two export folders are checked as they are set: a relative path that
// stays below the folder it is resolved in (no leading separator, drive, ".." part or NUL), or empty.
#define NV_INTERFACE_IServiceEtablissementBase(E)                                                                      \
  E(Guid, "{DCA30121-CDF0-490C-B863-C402429402F1}")                                                                    \
  E(Methode, Creer, IPtr<IResultat>, (Valeur, TypeRangEtablissement, ARang), (Const, std::string, ANom),               \
    (Const, std::string, ANumeroRNE), (Out, Numero(TypeEtablissementBase), ANumeroCree))                               \
  E(Methode, Supprimer, IPtr<IResultat>, (Valeur, Numero(TypeEtablissementBase), ANumeroEtablissementBase))            \
  E(Methode, ModifierRang, IPtr<IResultat>, (Valeur, Numero(TypeEtablissementBase), ANumeroEtablissementBase),         \
    (Valeur, TypeRangEtablissement, ARang))                                                                            \
  E(Methode, ModifierSensible, IPtr<IResultat>, (Valeur, Numero(TypeEtablissementBase), ANumeroEtablissementBase),     \
    (Valeur, bool, ASensible))                                                                                         \
  E(Methode, ModifierNumeroRNESconet, IPtr<IResultat>,                                                                 \
    (Valeur, Numero(TypeEtablissementBase), ANumeroEtablissementBase), (Const, std::string, ANumeroRNESconet))         \
  E(Methode, ModifierDateFichiersSconet, IPtr<IResultat>,                                                              \
    (Valeur, Numero(TypeEtablissementBase), ANumeroEtablissementBase), (Valeur, TDateTime, ADateFichiersSconet))       \
  E(Methode, ModifierAnneeScolaireSconetEtablissement, IPtr<IResultat>,                                                \
    (Valeur, Numero(TypeEtablissementBase), ANumeroEtablissementBase), (Valeur, int32_t, AAnneeScolaireSconet))        \
  E(Methode, ModifierOrigineConstructionEtablissement, IPtr<IResultat>,                                                \
    (Valeur, Numero(TypeEtablissementBase), ANumeroEtablissementBase),                                                 \
    (Valeur, TypeOrigineConstruction, AOrigineConstruction))                                                           \
  E(Tableau, ModifierOrigineConstructionTableauEtablissements, ModifierOrigineConstructionEtablissement, Modification, \
    (Const, Numeros(TypeEtablissementBase), ATableauEtablissements),                                                   \
    (Valeur, TypeOrigineConstruction, AOrigineConstruction), (Valeur, TypeOptionOperationTableau, AOption))            \
  E(Methode, ModifierCheminExportTamBrixEtablissement, IPtr<IResultat>,                                                \
    (Valeur, Numero(TypeEtablissementBase), ANumeroEtablissementBase), (Const, std::string, ACheminExportTamBrix))     \
  E(Methode, ModifierNumeroHebergementEtablissement, IPtr<IResultat>,                                                  \
    (Valeur, Numero(TypeEtablissementBase), ANumeroEtablissementBase), (Const, std::string, ANumeroHebergement))       \
  E(Methode, ModifierCheminExportSocleEntEtablissement, IPtr<IResultat>,                                               \
    (Valeur, Numero(TypeEtablissementBase), ANumeroEtablissementBase), (Const, std::string, ACheminExportSocleEnt))    \
  E(Methode, ModifierEtablissement, IPtr<IResultat>,                                                                   \
    (Valeur, Numero(TypeEtablissementBase), ANumeroEtablissementBase),                                                 \
    (Valeur, Numero(TypeEtablissement), ANumeroEtablissement))
NV_INTERFACE(IServiceEtablissementBase, IInterface)

// The server's own question before it offers an establishment's deletion: PeutEtreSupprime sets
// AAConfirmer to false and answers whether the table lets the establishment go and neither a base
// establishment nor a teacher names it. Local only: a peer's call is refused.
#define NV_INTERFACE_IServiceEtablissementInterne(E) \
  E(Guid, "{8855B2A4-5B74-4EF4-AA0E-1E84C6F020DF}")  \
  E(Methode, PeutEtreSupprime, bool, (Valeur, uint32_t, ANumeroEtablissement), (Out, bool, AAConfirmer))
NV_INTERFACE(IServiceEtablissementInterne, IInterface)

}  // namespace nv
