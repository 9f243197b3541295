// The service of the availabilities of teachers, classes, rooms and courses (`IServiceDisponibilite`),
// declared whole in the form of invokable interfaces (kernel/interfaces_invocables.h), methods in slot
// order; callers reach it through the base's proxies. A creation gives the new row's number in
// ANumeroCree; the array methods and `CopierArticle` report the elements that failed in their result;
// every other failure raises. The weeks travel as a `TypeDomaineHebdomadaire`.
#pragma once

#include <cstdint>
#include <vector>

#include "core/domaine.h"
#include "core/listes.h"
#include "core/resultat.h"
#include "kernel/interfaces_invocables.h"
#include "model/shared/option_operation_tableau.h"
#include "model/timetable/resultat_operation_tableau.h"
#include "model/timetable/table_zyv_disponibilite.h"

namespace nv {

struct TypeClasse;
struct TypeCours;
struct TypeProfesseur;
struct TypeSalle;

using TTypeDisponibiliteDynArray = std::vector<TypeDisponibilite>;

// CopierArticle: the rows of the source article of that genre copied to the destination (its own rows
// stay); AffecterStandardsATousLesArticles: every article of the genre gets the rows of the genre's
// standard article; AffecterValeursStandards: the standard article's rows replaced by those given.
#define NV_INTERFACE_IServiceDisponibilite(E)                                                                        \
  E(Guid, "{19D1F152-B9A9-472B-96C7-BC11C0166F2D}")                                                                  \
  E(Methode, CreerSurModele, void, (Var, Article(TypeDisponibilite), ADisponibilite),                                \
    (Out, Numero(TypeDisponibilite), ANumeroCree))                                                                   \
  E(Methode, Creer, void, (Valeur, TypeGenreArticleDispo, AGenreArticle),                                            \
    (Valeur, NumeroSelonGenre(AGenreArticle, TypeProfesseur, TypeClasse, TypeSalle, TypeCours), ANumeroArticle),     \
    (Valeur, TypeGenreDisponibilite, AGenreDisponibilite), (Valeur, uint32_t, APlaceDebut),                          \
    (Valeur, uint32_t, APlaceFin), (Valeur, TypeDomaineHebdomadaire, ADomaineDisponibilite),                         \
    (Out, Numero(TypeDisponibilite), ANumeroCree))                                                                   \
  E(Methode, Supprimer, void, (Valeur, Numero(TypeDisponibilite), ANumeroDisponibilite))                             \
  E(Tableau, SupprimerTableau, Supprimer, Suppression, (Const, Numeros(TypeDisponibilite), ATableauDisponibilites),  \
    (Valeur, TypeOptionOperationTableau, AOption))                                                                   \
  E(Methode, ModifierPlaces, void, (Valeur, Numero(TypeDisponibilite), ANumeroDisponibilite),                        \
    (Valeur, uint32_t, APlaceDebut), (Valeur, uint32_t, APlaceFin))                                                  \
  E(Tableau, ModifierPlacesTableau, ModifierPlaces, Modification,                                                    \
    (Const, Numeros(TypeDisponibilite), ATableauDisponibilites), (Valeur, uint32_t, APlaceDebut),                    \
    (Valeur, uint32_t, APlaceFin), (Valeur, TypeOptionOperationTableau, AOption))                                    \
  E(Methode, ModifierDomaine, void, (Valeur, Numero(TypeDisponibilite), ANumeroDisponibilite),                       \
    (Valeur, TypeDomaineHebdomadaire, ADomaine))                                                                     \
  E(Methode, CopierArticle, IPtr<IResultat>, (Valeur, TypeGenreArticleDispo, AGenreArticle),                         \
    (Valeur, NumeroSelonGenre(AGenreArticle, TypeProfesseur, TypeClasse, TypeSalle, TypeCours), ANumeroArticleSrc),  \
    (Valeur, NumeroSelonGenre(AGenreArticle, TypeProfesseur, TypeClasse, TypeSalle, TypeCours), ANumeroArticleDest), \
    (Valeur, TypeOptionOperationTableau, AOption))                                                                   \
  E(Methode, AffecterStandardsATousLesArticles, void, (Valeur, TypeGenreArticleDispo, AGenreArticle))                \
  E(Methode, AffecterValeursStandards, void, (Valeur, TypeGenreArticleDispo, AGenre),                                \
    (Valeur, Articles(TypeDisponibilite), ATabArticles))
NV_INTERFACE(IServiceDisponibilite, IInterface)

}  // namespace nv
