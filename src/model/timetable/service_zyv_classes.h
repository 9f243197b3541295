// The services of the classes, groups, class parts and partitions, declared whole in the form of
// invokable interfaces (kernel/interfaces_invocables.h), for the storage (the reserved empty class, group
// and part of a base), the call wrappers and the domain model's guarded calls, and the services of the part
// links and of the groups' components. The timetable-table services implement them; callers
// reach them through the base's proxies (`GetService`). Every operation raises on failure (an array
// method reports the elements that failed in its result); a creation gives the new article's number in
// ANumeroCree.
// Threads: declarations only.
#pragma once

#include <cstdint>
#include <string>

#include "core/domaine.h"
#include "core/listes.h"
#include "core/resultat.h"
#include "kernel/interfaces_invocables.h"
#include "model/shared/genres_ressource.h"
#include "model/shared/option_operation_tableau.h"
#include "model/shared/table_drv_contraintes.h"
#include "model/shared/table_famille.h"
#include "model/timetable/resultat_operation_tableau.h"
#include "model/timetable/table_zyv_groupe.h"
#include "model/timetable/table_zyv_partie_de_classe.h"

namespace nv {

// Describes six service interfaces as macro lists, each turned into an interface by the
// NV_INTERFACE line that follows it. A list holds one entry per method, with a passing mode, type
// and name for each parameter. Callers name articles by number, and a creation hands back a number
// that later calls take to rename, link or delete the article. A Tableau entry names the
// single-article method it goes with, so the two signatures have to change together. Entry order
// is slot order, so inserting or moving an entry shifts the slots of those after it. The types
// declared here serve only to say which table a number belongs to.
struct TypeCalendrier;
// Five of the six interfaces name this type; the links between class parts do without it, since
// they know only the parts. It appears solely inside Numero, Numeros and NumeroSelonGenre, never
// inside Article, so a declaration without its fields is enough. The class service has no
// CreerSurModele, unlike the other five, so a class is created from separate values and not from a
// filled record. The one record it takes is the constraints article, which comes from an included
// header.
struct TypeClasse;
// Used by the group service alone. ModifierContrat and its array form take the contract's number
// from the caller. MettreAJourContratSiNecessaire takes just a group and
// MettreAJourContratDeClasse just a class: with no contract among their parameters, the choice
// falls to the implementation, which goes by the components. Use the first pair to impose a given
// contract and the others after a change of components.
struct TypeContrat;
// Classes and class parts both carry this number and, apart from it, a name as text. Each service
// sets them through two methods, ModifierDivisionGEP for the number and ModifierNomDivisionGEP for
// the name, so a caller that changes both makes two calls and handles a failure of either.
// CreerInfosCompletAvecContraintes is the one method that receives the two together. Neither
// setter has an array form, so a change to several classes or parts is a loop in the caller.
struct TypeDivisionGEP;
// Only the class service names it, in CreerInfosCompletAvecContraintes and in
// ModifierEtablissement with its array form. The array form takes one establishment for the whole
// array: to give three classes two different establishments takes at least two calls. The group
// and part services have no parameter for an establishment.
struct TypeEtablissementBase;
// The group's counterpart of the division number held by classes and parts, with the same split:
// ModifierGEPGroupe takes the number and ModifierNomGEPGroupe the text. Neither
// CreerParRepartition nor Creer takes them, so a group created from its name gets them by later
// calls; CreerSurModele takes a whole group record instead. Both setters work on one group at a
// time.
struct TypeGroupeGEP;
// Gives a type to the generation value of a class part. In CreerPartieAuto that value is read
// according to the generation kind: of the six positions listed, the second alone names a table,
// this one, and the other five say Aucune. So under the second kind the value is a subject's
// number, and under the others it refers to no article. ModifierGenerationAutomatique takes the
// same value as a plain uint32_t, which no longer says what it refers to;
// ModifierGenerationAutomatiqueMatiere takes a subject's number and needs no kind.
struct TypeMatiere;
// Shared by the class and group services, whose ModifierNiveau methods differ. The class version
// has an extra flag, AAvecRepercutionSurGroupe, with which the caller decides whether the change
// also reaches groups; the group version has none. The array forms keep this difference, with the
// flag placed before AOption. A caller moving from one service to the other must therefore review
// the argument list and not just the name.
struct TypeNiveau;
// A class holds two of these numbers, ANumeroProfPrincipal and ANumeroProfPrincipal2, set by
// separate methods that each have an array form. Both have the same type, so swapping the two
// arguments of CreerInfosCompletAvecContraintes still compiles: the order there is the first, then
// the second. The array forms give one teacher to the whole array. The type also stands first in
// the table lists that resolve a group component's number.
struct TypeProfesseur;
// Named only as the last of the five tables in NumeroSelonGenre, in the Creer and
// ModifierNumeroComposante methods of the group components. The order there is teacher, group,
// class, class part, room, and the genre selects among them, so both lists must keep the same
// order. A number means nothing without its genre: 12 given with the class genre and 12 given with
// the group genre are two different articles. That is why both methods take the genre along with
// the number, and why changing a component means passing both again.
struct TypeSalle;

// The classes' service, whole (methods in slot order). Creer: a class of that name with its own default
// constraints article (ACreationClasseParDefaut: the class's other fields take the defaults of a new
// class); CreerInfosCompletAvecContraintes: a class of those fields with a copy of the constraints
// record; AGestionParEleve: the pupils' memberships follow. The array methods report the elements that
// failed in their result.
#define NV_INTERFACE_IServiceClasse(E)                                                                               \
  E(Guid, "{762CCFC5-4394-40AC-970E-2153198B3CDC}")                                                                  \
  E(Methode, CreerInfosCompletAvecContraintes, void, (Const, std::string, ANom), (Const, std::string, AInfos),       \
    (Valeur, uint32_t, AEffectif), (Valeur, Numero(TypeCalendrier), ANumeroCalendrier),                              \
    (Valeur, Numero(TypeNiveau), ANumeroNiveau), (Valeur, Numero(TypeProfesseur), ANumeroProfPrincipal),             \
    (Valeur, Numero(TypeProfesseur), ANumeroProfPrincipal2), (Valeur, Numero(TypeDivisionGEP), ANumeroDivisionGEP),  \
    (Const, std::string, ANomDivisionGEP), (Valeur, bool, AEstExtraite),                                             \
    (Valeur, Numero(TypeEtablissementBase), ANumeroEtablissement), (Valeur, TColor, ACouleur),                       \
    (Var, Article(TypeContraintesClasse), AContraintesClasse), (Out, Numero(TypeClasse), ANumeroCree))               \
  E(Methode, Creer, void, (Const, std::string, ANom), (Out, Numero(TypeClasse), ANumeroCree),                        \
    (Valeur, bool, ACreationClasseParDefaut))                                                                        \
  E(Methode, Supprimer, void, (Valeur, Numero(TypeClasse), ANumeroClasse), (Valeur, bool, AGestionParEleve))         \
  E(Tableau, SupprimerTableau, Supprimer, Suppression, (Const, Numeros(TypeClasse), ATableauClasses),                \
    (Valeur, bool, AGestionParEleve), (Valeur, TypeOptionOperationTableau, AOption))                                 \
  E(Methode, SupprimerToutes, IPtr<IResultat>, (Valeur, bool, AGestionParEleve),                                     \
    (Valeur, TypeOptionOperationTableau, AOption))                                                                   \
  E(Methode, ModifierNom, void, (Valeur, Numero(TypeClasse), ANumeroClasse), (Const, std::string, ANom))             \
  E(Methode, ModifierInfos, void, (Valeur, Numero(TypeClasse), ANumeroClasse), (Const, std::string, AInfos))         \
  E(Tableau, ModifierInfosTableau, ModifierInfos, Modification, (Const, Numeros(TypeClasse), ATableauClasses),       \
    (Const, std::string, AInfos), (Valeur, TypeOptionOperationTableau, AOption))                                     \
  E(Methode, ModifierEffectif, void, (Valeur, Numero(TypeClasse), ANumeroClasse), (Valeur, uint32_t, AEffectif))     \
  E(Tableau, ModifierEffectifTableau, ModifierEffectif, Modification, (Const, Numeros(TypeClasse), ATableauClasses), \
    (Valeur, uint32_t, AEffectif), (Valeur, TypeOptionOperationTableau, AOption))                                    \
  E(Methode, ModifierTravailEnDemiJournee, void, (Valeur, Numero(TypeClasse), ANumeroClasse),                        \
    (Valeur, bool, ATravailEnDemiJournee))                                                                           \
  E(Tableau, ModifierTravailEnDemiJourneeTableau, ModifierTravailEnDemiJournee, Modification,                        \
    (Const, Numeros(TypeClasse), ATableauClasses), (Valeur, bool, ATravailEnDemiJournee),                            \
    (Valeur, TypeOptionOperationTableau, AOption))                                                                   \
  E(Methode, ModifierMaxHeuresParJour, void, (Valeur, Numero(TypeClasse), ANumeroClasse),                            \
    (Valeur, uint32_t, AMaxHeuresParJour))                                                                           \
  E(Tableau, ModifierMaxHeuresParJourTableau, ModifierMaxHeuresParJour, Modification,                                \
    (Const, Numeros(TypeClasse), ATableauClasses), (Valeur, uint32_t, AMaxHeuresParJour),                            \
    (Valeur, TypeOptionOperationTableau, AOption))                                                                   \
  E(Methode, ModifierMaxHeuresMatin, void, (Valeur, Numero(TypeClasse), ANumeroClasse),                              \
    (Valeur, uint32_t, AMaxHeuresMatin))                                                                             \
  E(Tableau, ModifierMaxHeuresMatinTableau, ModifierMaxHeuresMatin, Modification,                                    \
    (Const, Numeros(TypeClasse), ATableauClasses), (Valeur, uint32_t, AMaxHeuresMatin),                              \
    (Valeur, TypeOptionOperationTableau, AOption))                                                                   \
  E(Methode, ModifierMaxHeuresApresMidi, void, (Valeur, Numero(TypeClasse), ANumeroClasse),                          \
    (Valeur, uint32_t, AMaxHeuresApresMidi))                                                                         \
  E(Tableau, ModifierMaxHeuresApresMidiTableau, ModifierMaxHeuresApresMidi, Modification,                            \
    (Const, Numeros(TypeClasse), ATableauClasses), (Valeur, uint32_t, AMaxHeuresApresMidi),                          \
    (Valeur, TypeOptionOperationTableau, AOption))                                                                   \
  E(Methode, ModifierMaxMatinsTravailles, void, (Valeur, Numero(TypeClasse), ANumeroClasse),                         \
    (Valeur, uint32_t, AMaxMatinsTravailles))                                                                        \
  E(Tableau, ModifierMaxMatinsTravaillesTableau, ModifierMaxMatinsTravailles, Modification,                          \
    (Const, Numeros(TypeClasse), ATableauClasses), (Valeur, uint32_t, AMaxMatinsTravailles),                         \
    (Valeur, TypeOptionOperationTableau, AOption))                                                                   \
  E(Methode, ModifierMaxApresMidisTravailles, void, (Valeur, Numero(TypeClasse), ANumeroClasse),                     \
    (Valeur, uint32_t, AMaxApresMidisTravailles))                                                                    \
  E(Tableau, ModifierMaxApresMidisTravaillesTableau, ModifierMaxApresMidisTravailles, Modification,                  \
    (Const, Numeros(TypeClasse), ATableauClasses), (Valeur, uint32_t, AMaxApresMidisTravailles),                     \
    (Valeur, TypeOptionOperationTableau, AOption))                                                                   \
  E(Methode, ModifierCalendrier, void, (Valeur, Numero(TypeClasse), ANumeroClasse),                                  \
    (Valeur, Numero(TypeCalendrier), ANumeroCalendrier))                                                             \
  E(Tableau, ModifierCalendrierTableau, ModifierCalendrier, Modification,                                            \
    (Const, Numeros(TypeClasse), ATableauClasses), (Valeur, Numero(TypeCalendrier), ANumeroCalendrier),              \
    (Valeur, TypeOptionOperationTableau, AOption))                                                                   \
  E(Methode, ModifierNiveau, void, (Valeur, Numero(TypeClasse), ANumeroClasse),                                      \
    (Valeur, Numero(TypeNiveau), ANumeroNiveau), (Valeur, bool, AAvecRepercutionSurGroupe))                          \
  E(Tableau, ModifierNiveauTableau, ModifierNiveau, Modification, (Const, Numeros(TypeClasse), ATableauClasses),     \
    (Valeur, Numero(TypeNiveau), ANumeroNiveau), (Valeur, bool, AAvecRepercutionSurGroupe),                          \
    (Valeur, TypeOptionOperationTableau, AOption))                                                                   \
  E(Methode, ModifierProfPrincipal, void, (Valeur, Numero(TypeClasse), ANumeroClasse),                               \
    (Valeur, Numero(TypeProfesseur), ANumeroProfPrincipal))                                                          \
  E(Tableau, ModifierProfPrincipalTableau, ModifierProfPrincipal, Modification,                                      \
    (Const, Numeros(TypeClasse), ATableauClasses), (Valeur, Numero(TypeProfesseur), ANumeroProfPrincipal),           \
    (Valeur, TypeOptionOperationTableau, AOption))                                                                   \
  E(Methode, ModifierProfPrincipal2, void, (Valeur, Numero(TypeClasse), ANumeroClasse),                              \
    (Valeur, Numero(TypeProfesseur), ANumeroProfPrincipal2))                                                         \
  E(Tableau, ModifierProfPrincipal2Tableau, ModifierProfPrincipal2, Modification,                                    \
    (Const, Numeros(TypeClasse), ATableauClasses), (Valeur, Numero(TypeProfesseur), ANumeroProfPrincipal2),          \
    (Valeur, TypeOptionOperationTableau, AOption))                                                                   \
  E(Methode, ModifierDivisionGEP, void, (Valeur, Numero(TypeClasse), ANumeroClasse),                                 \
    (Valeur, Numero(TypeDivisionGEP), ANumeroDivisionGEP))                                                           \
  E(Methode, ModifierNomDivisionGEP, void, (Valeur, Numero(TypeClasse), ANumeroClasse),                              \
    (Const, std::string, ANomDivisionGEP))                                                                           \
  E(Methode, ModifierEtablissement, void, (Valeur, Numero(TypeClasse), ANumeroClasse),                               \
    (Valeur, Numero(TypeEtablissementBase), ANumeroEtablissement))                                                   \
  E(Tableau, ModifierEtablissementTableau, ModifierEtablissement, Modification,                                      \
    (Const, Numeros(TypeClasse), ATableauClasses), (Valeur, Numero(TypeEtablissementBase), ANumeroEtablissement),    \
    (Valeur, TypeOptionOperationTableau, AOption))                                                                   \
  E(Methode, ModifierJoursEcourtesMatin, void, (Valeur, Numero(TypeClasse), ANumeroClasse),                          \
    (Valeur, uint32_t, AJoursEcourtesMatin))                                                                         \
  E(Tableau, ModifierJoursEcourtesMatinTableau, ModifierJoursEcourtesMatin, Modification,                            \
    (Const, Numeros(TypeClasse), ATableauClasses), (Valeur, uint32_t, AJoursEcourtesMatin),                          \
    (Valeur, TypeOptionOperationTableau, AOption))                                                                   \
  E(Methode, ModifierHeuresEcourteesMatin, void, (Valeur, Numero(TypeClasse), ANumeroClasse),                        \
    (Valeur, uint32_t, AHeuresEcourteesMatin))                                                                       \
  E(Tableau, ModifierHeuresEcourteesMatinTableau, ModifierHeuresEcourteesMatin, Modification,                        \
    (Const, Numeros(TypeClasse), ATableauClasses), (Valeur, uint32_t, AHeuresEcourteesMatin),                        \
    (Valeur, TypeOptionOperationTableau, AOption))                                                                   \
  E(Methode, ModifierJoursEcourtesApresMidi, void, (Valeur, Numero(TypeClasse), ANumeroClasse),                      \
    (Valeur, uint32_t, AJoursEcourtesApresMidi))                                                                     \
  E(Tableau, ModifierJoursEcourtesApresMidiTableau, ModifierJoursEcourtesApresMidi, Modification,                    \
    (Const, Numeros(TypeClasse), ATableauClasses), (Valeur, uint32_t, AJoursEcourtesApresMidi),                      \
    (Valeur, TypeOptionOperationTableau, AOption))                                                                   \
  E(Methode, ModifierHeuresEcourteesApresMidi, void, (Valeur, Numero(TypeClasse), ANumeroClasse),                    \
    (Valeur, uint32_t, AHeuresEcourteesApresMidi))                                                                   \
  E(Tableau, ModifierHeuresEcourteesApresMidiTableau, ModifierHeuresEcourteesApresMidi, Modification,                \
    (Const, Numeros(TypeClasse), ATableauClasses), (Valeur, uint32_t, AHeuresEcourteesApresMidi),                    \
    (Valeur, TypeOptionOperationTableau, AOption))                                                                   \
  E(Methode, ModifierJoursConcernesDemiPension, void, (Valeur, Numero(TypeClasse), ANumeroClasse),                   \
    (Valeur, TypeJoursSemaine, AJoursConcernes))                                                                     \
  E(Tableau, ModifierJoursConcernesDemiPensionTableau, ModifierJoursConcernesDemiPension, Modification,              \
    (Const, Numeros(TypeClasse), ATableauClasses), (Valeur, TypeJoursSemaine, AJoursConcernes),                      \
    (Valeur, TypeOptionOperationTableau, AOption))                                                                   \
  E(Methode, AjouterOuRetirerJoursDansJoursConcernesDemiPension, void, (Valeur, Numero(TypeClasse), ANumeroClasse),  \
    (Valeur, TypeJoursSemaine, AJoursConcernes), (Valeur, bool, AAjout))                                             \
  E(Tableau, AjouterOuRetirerJoursDansJoursConcernesDemiPensionTableau,                                              \
    AjouterOuRetirerJoursDansJoursConcernesDemiPension, Modification, (Const, Numeros(TypeClasse), ATableauClasses), \
    (Valeur, TypeJoursSemaine, AJoursConcernes), (Valeur, bool, AAjout),                                             \
    (Valeur, TypeOptionOperationTableau, AOption))                                                                   \
  E(Methode, ReInitialiserContraintesTableau, IPtr<IResultat>, (Const, Numeros(TypeClasse), ATableauClasses),        \
    (Valeur, TypeOptionOperationTableau, AOption))                                                                   \
  E(Methode, ModifierCouleur, void, (Valeur, Numero(TypeClasse), ANumeroClasse), (Valeur, TColor, ACouleur))         \
  E(Tableau, ModifierCouleurTableau, ModifierCouleur, Modification, (Const, Numeros(TypeClasse), ATableauClasses),   \
    (Valeur, TColor, ACouleur), (Valeur, TypeOptionOperationTableau, AOption))                                       \
  E(Methode, AffecterContraintesInitiales, void, (Valeur, Numero(TypeClasse), ANumeroClasse))
// Turns the list above into the interface; until this line the list is just a macro and declares
// nothing. In its Tableau entries the class number becomes an array, the other parameters stay in
// order and AOption comes last: ModifierNiveau(class, level, flag) gives
// ModifierNiveauTableau(classes, level, flag, option). SupprimerToutes and
// ReInitialiserContraintesTableau are plain Methode entries with no single-class method behind
// them, so they declare their IPtr<IResultat> return themselves. In Creer the new number comes
// before ACreationClasseParDefaut, whereas CreerInfosCompletAvecContraintes puts it last. A
// parameter added to a single-class method has to be added to its array entry too.
NV_INTERFACE(IServiceClasse, IInterface)

// The groups' service, whole (methods in slot order). Creer: a group of that name; CreerParRepartition:
// the same, marked as made by a split of pupils; Identifier: the second group merged into the first over
// the weeks; the MettreAJourContrat methods: the contract follows the group's components (private
// establishments only, nothing elsewhere). The array methods report the elements that failed in their result.
#define NV_INTERFACE_IServiceGroupe(E)                                                                                 \
  E(Guid, "{A9BBD7EE-8FC0-490B-94E6-B985971E8B5B}")                                                                    \
  E(Methode, CreerSurModele, void, (Var, Article(TypeGroupe), AGroupe), (Out, Numero(TypeGroupe), ANumeroCree))        \
  E(Methode, Creer, void, (Const, std::string, ANom), (Out, Numero(TypeGroupe), ANumeroCree))                          \
  E(Methode, CreerParRepartition, void, (Const, std::string, ANom), (Out, Numero(TypeGroupe), ANumeroCree))            \
  E(Methode, Supprimer, void, (Valeur, Numero(TypeGroupe), ANumeroGroupe))                                             \
  E(Tableau, SupprimerTableau, Supprimer, Suppression, (Const, Numeros(TypeGroupe), ATableauGroupes),                  \
    (Valeur, TypeOptionOperationTableau, AOption))                                                                     \
  E(Methode, SupprimerTous, IPtr<IResultat>, (Valeur, TypeOptionOperationTableau, AOption))                            \
  E(Methode, ModifierNom, void, (Valeur, Numero(TypeGroupe), ANumeroGroupe), (Const, std::string, ANom))               \
  E(Methode, ModifierEffectif, void, (Valeur, Numero(TypeGroupe), ANumeroGroupe), (Valeur, uint32_t, AEffectif))       \
  E(Tableau, ModifierEffectifTableau, ModifierEffectif, Modification, (Const, Numeros(TypeGroupe), ATableauGroupes),   \
    (Valeur, uint32_t, AEffectif), (Valeur, TypeOptionOperationTableau, AOption))                                      \
  E(Methode, ModifierNiveau, void, (Valeur, Numero(TypeGroupe), ANumeroGroupe),                                        \
    (Valeur, Numero(TypeNiveau), ANumeroNiveau))                                                                       \
  E(Tableau, ModifierNiveauTableau, ModifierNiveau, Modification, (Const, Numeros(TypeGroupe), ATableauGroupes),       \
    (Valeur, Numero(TypeNiveau), ANumeroNiveau), (Valeur, TypeOptionOperationTableau, AOption))                        \
  E(Methode, ModifierGEPGroupe, void, (Valeur, Numero(TypeGroupe), ANumeroGroupe),                                     \
    (Valeur, Numero(TypeGroupeGEP), ANumeroGroupeGEP))                                                                 \
  E(Methode, ModifierNomGEPGroupe, void, (Valeur, Numero(TypeGroupe), ANumeroGroupe),                                  \
    (Const, std::string, ANomGroupeGEP))                                                                               \
  E(Methode, ModifierNomTAMBRIX, void, (Valeur, Numero(TypeGroupe), ANumeroGroupe), (Const, std::string, ANomTAMBRIX)) \
  E(Methode, ModifierContrat, void, (Valeur, Numero(TypeGroupe), ANumeroGroupe),                                       \
    (Valeur, Numero(TypeContrat), ANumeroContrat))                                                                     \
  E(Tableau, ModifierContratTableau, ModifierContrat, Modification, (Const, Numeros(TypeGroupe), ATableauGroupes),     \
    (Valeur, Numero(TypeContrat), ANumeroContrat), (Valeur, TypeOptionOperationTableau, AOption))                      \
  E(Methode, MettreAJourContratSiNecessaire, void, (Valeur, Numero(TypeGroupe), ANumeroGroupe))                        \
  E(Tableau, MettreAJourContratTableauSiNecessaire, MettreAJourContratSiNecessaire, Modification,                      \
    (Const, Numeros(TypeGroupe), ATableauGroupes), (Valeur, TypeOptionOperationTableau, AOption))                      \
  E(Methode, MettreAJourContratDeClasse, void, (Valeur, Numero(TypeClasse), ANumeroClasse))                            \
  E(Methode, Identifier, void, (Valeur, Numero(TypeGroupe), ANumeroGroupe1),                                           \
    (Valeur, Numero(TypeGroupe), ANumeroGroupe2), (Const, TypeDomaineHebdomadaire, ADomaine))
NV_INTERFACE(IServiceGroupe, IInterface)

// The class parts' service, whole (methods in slot order). Creer: a part of that name of the class, in the
// partition (0: none); AOptionsCreerRelations: the part's links to the class's parts in its other
// partitions are made with it. CreerPartieAuto: a generated part (the kind and its value checked first),
// always linked. AGestionParEleve: the pupils' memberships follow. TransformerPartieEnClasse: a class made
// of the part; its number. The array methods report the elements that failed in their result.
#define NV_INTERFACE_IServicePartieDeClasse(E)                                                                        \
  E(Guid, "{D76966B2-6BD9-492E-AA88-237EAA35719E}")                                                                   \
  E(Methode, CreerSurModele, void, (Var, Article(TypePartieDeClasse), APartieDeClasse),                               \
    (Out, Numero(TypePartieDeClasse), ANumeroCree))                                                                   \
  E(Methode, Creer, void, (Const, std::string, ANom), (Valeur, Numero(TypeClasse), ANumeroClasse),                    \
    (Valeur, Numero(TypePartition), ANumeroPartition), (Valeur, bool, AOptionsCreerRelations),                        \
    (Out, Numero(TypePartieDeClasse), ANumeroCree))                                                                   \
  E(Methode, CreerPartieAuto, void, (Const, std::string, ANom), (Valeur, Numero(TypeClasse), ANumeroClasse),          \
    (Valeur, Numero(TypePartition), ANumeroPartition),                                                                \
    (Valeur, TypeGenreGenerationAutomatiquePartie, AGenreGenerationAutomatique),                                      \
    (Valeur, NumeroSelonGenre(AGenreGenerationAutomatique, Aucune, TypeMatiere, Aucune, Aucune, Aucune, Aucune),      \
     AValeurGeneration),                                                                                              \
    (Out, Numero(TypePartieDeClasse), ANumeroCree))                                                                   \
  E(Methode, Supprimer, void, (Valeur, Numero(TypePartieDeClasse), ANumeroPartieDeClasse),                            \
    (Valeur, bool, AGestionParEleve))                                                                                 \
  E(Tableau, SupprimerTableau, Supprimer, Suppression, (Const, Numeros(TypePartieDeClasse), ATableauPartiesDeClasse), \
    (Valeur, bool, AGestionParEleve), (Valeur, TypeOptionOperationTableau, AOption))                                  \
  E(Methode, ModifierNom, void, (Valeur, Numero(TypePartieDeClasse), ANumeroPartieDeClasse),                          \
    (Const, std::string, ANom))                                                                                       \
  E(Methode, ModifierEffectif, void, (Valeur, Numero(TypePartieDeClasse), ANumeroPartieDeClasse),                     \
    (Valeur, uint32_t, AEffectif))                                                                                    \
  E(Tableau, ModifierEffectifTableau, ModifierEffectif, Modification,                                                 \
    (Const, Numeros(TypePartieDeClasse), ATableauPartiesDeClasse), (Valeur, uint32_t, AEffectif),                     \
    (Valeur, TypeOptionOperationTableau, AOption))                                                                    \
  E(Methode, ModifierHorsEnseignement, void, (Valeur, Numero(TypePartieDeClasse), ANumeroPartieDeClasse),             \
    (Valeur, bool, AHorsEnseignement))                                                                                \
  E(Methode, ModifierGenerationAutomatique, void, (Valeur, Numero(TypePartieDeClasse), ANumeroPartieDeClasse),        \
    (Valeur, TypeGenreGenerationAutomatiquePartie, AGenerationAutomatique), (Valeur, uint32_t, AValeurGeneration))    \
  E(Methode, ModifierGenerationAutomatiqueMatiere, void, (Valeur, Numero(TypePartieDeClasse), ANumeroPartieDeClasse), \
    (Valeur, Numero(TypeMatiere), ANumeroMatiere))                                                                    \
  E(Methode, ModifierDivisionGEP, void, (Valeur, Numero(TypePartieDeClasse), ANumeroPartieDeClasse),                  \
    (Valeur, Numero(TypeDivisionGEP), ANumeroDivisionGEP))                                                            \
  E(Methode, ModifierNomDivisionGEP, void, (Valeur, Numero(TypePartieDeClasse), ANumeroPartieDeClasse),               \
    (Const, std::string, ANomDivisionGEP))                                                                            \
  E(Methode, TransformerPartieEnClasse, void, (Valeur, Numero(TypePartieDeClasse), ANumeroPartie),                    \
    (Out, Numero(TypeClasse), ANumeroCree))
NV_INTERFACE(IServicePartieDeClasse, IInterface)

// The partitions' service, whole (methods in slot order). MettreAJourCouleurDeClasse: the alternating
// colours of the parts of the class's partitions recomputed. AGestionParEleve: the pupils' memberships
// follow. The array method reports the elements that failed in its result.
#define NV_INTERFACE_IServicePartition(E)                                                                              \
  E(Guid, "{42B571D1-7D39-4F87-A516-84BB0797D0BF}")                                                                    \
  E(Methode, CreerSurModele, void, (Var, Article(TypePartition), APartition),                                          \
    (Out, Numero(TypePartition), ANumeroCree))                                                                         \
  E(Methode, Creer, void, (Const, std::string, ANom), (Valeur, Numero(TypeClasse), ANumeroClasse),                     \
    (Valeur, TypeGenreGenerationAutomatiquePartie, AGenerationAutomatique), (Out, Numero(TypePartition), ANumeroCree)) \
  E(Methode, Supprimer, void, (Valeur, Numero(TypePartition), ANumeroPartition), (Valeur, bool, AGestionParEleve))     \
  E(Tableau, SupprimerTableau, Supprimer, Suppression, (Const, Numeros(TypePartition), ATableauPartitions),            \
    (Valeur, bool, AGestionParEleve), (Valeur, TypeOptionOperationTableau, AOption))                                   \
  E(Methode, ModifierNom, void, (Valeur, Numero(TypePartition), ANumeroPartition), (Const, std::string, ANom))         \
  E(Methode, ModifierCouleurParties, void, (Valeur, Numero(TypePartition), ANumeroPartition),                          \
    (Valeur, TColor, ACouleurParties))                                                                                 \
  E(Methode, ModifierGenerationAutomatique, void, (Valeur, Numero(TypePartition), ANumeroPartition),                   \
    (Valeur, TypeGenreGenerationAutomatiquePartie, AGenerationAutomatique))                                            \
  E(Methode, MettreAJourCouleurDeClasse, void, (Valeur, Numero(TypeClasse), ANumeroClasse))
NV_INTERFACE(IServicePartition, IInterface)

// The links of groups to their components, whole (methods in slot order). Creer: the component of that
// genre (the table of its number) added to the group; ModifierNumeroComposante: the link names another
// component. The array method reports the elements that failed in its result.
#define NV_INTERFACE_IServiceRelationGroupeComposante(E)                                                        \
  E(Guid, "{0CBA7556-DC3B-415D-972A-6AC22BEE77D8}")                                                             \
  E(Methode, CreerSurModele, void, (Var, Article(TypeRelationGroupeComposante), ARelationGroupeComposante),     \
    (Out, Numero(TypeRelationGroupeComposante), ANumeroCree))                                                   \
  E(Methode, Creer, void, (Valeur, Numero(TypeGroupe), ANumeroGroupe),                                          \
    (Valeur,                                                                                                    \
     NumeroSelonGenre(AGenreComposante, TypeProfesseur, TypeGroupe, TypeClasse, TypePartieDeClasse, TypeSalle), \
     ANumeroComposante),                                                                                        \
    (Valeur, TypeGenreRessource, AGenreComposante), (Out, Numero(TypeRelationGroupeComposante), ANumeroCree))   \
  E(Methode, Supprimer, void, (Valeur, Numero(TypeRelationGroupeComposante), ANumeroRelationGroupeComposante))  \
  E(Tableau, SupprimerTableau, Supprimer, Suppression,                                                          \
    (Const, Numeros(TypeRelationGroupeComposante), ATableauRelationsGroupeComposante),                          \
    (Valeur, TypeOptionOperationTableau, AOption))                                                              \
  E(Methode, ModifierNumeroComposante, void,                                                                    \
    (Valeur, Numero(TypeRelationGroupeComposante), ANumeroRelationGroupeComposante),                            \
    (Valeur,                                                                                                    \
     NumeroSelonGenre(AGenreComposante, TypeProfesseur, TypeGroupe, TypeClasse, TypePartieDeClasse, TypeSalle), \
     ANumeroComposante),                                                                                        \
    (Valeur, TypeGenreRessource, AGenreComposante))
NV_INTERFACE(IServiceRelationGroupeComposante, IInterface)

// The links between two parts of one class, whole (methods in slot order). Creer and CreerSurModele
// make the one link given, in that direction; LierLesParties links two parts of one class both ways
// (the existing links given the flags), and does nothing for a part with itself or with a part of
// another class; LierLaPartieAuxParties does so for the part and each part of the array in turn. The
// array methods report the elements that failed in their result.
#define NV_INTERFACE_IServiceRelationPartiesDeClasse(E)                                                                \
  E(Guid, "{B6E25374-26CB-4CB5-A893-938F9D558D52}")                                                                    \
  E(Methode, CreerSurModele, void, (Var, Article(TypeRelationPartiesDeClasse), ARelationPartiesDeClasse),              \
    (Out, Numero(TypeRelationPartiesDeClasse), ANumeroCree))                                                           \
  E(Methode, Creer, void, (Valeur, Numero(TypePartieDeClasse), ANumeroPartie1),                                        \
    (Valeur, Numero(TypePartieDeClasse), ANumeroPartie2), (Valeur, bool, AObligatoire),                                \
    (Out, Numero(TypeRelationPartiesDeClasse), ANumeroCree))                                                           \
  E(Methode, Supprimer, void, (Valeur, Numero(TypeRelationPartiesDeClasse), ANumeroRelationPartiesDeClasse))           \
  E(Tableau, SupprimerTableau, Supprimer, Suppression,                                                                 \
    (Const, Numeros(TypeRelationPartiesDeClasse), ATableauRelationsPartiesDeClasse),                                   \
    (Valeur, TypeOptionOperationTableau, AOption))                                                                     \
  E(Methode, ModifierObligatoire, void, (Valeur, Numero(TypeRelationPartiesDeClasse), ANumeroRelationPartiesDeClasse), \
    (Valeur, bool, AObligatoire))                                                                                      \
  E(Tableau, ModifierObligatoireTableau, ModifierObligatoire, Modification,                                            \
    (Const, Numeros(TypeRelationPartiesDeClasse), ATableauRelationsPartiesDeClasse), (Valeur, bool, AObligatoire),     \
    (Valeur, TypeOptionOperationTableau, AOption))                                                                     \
  E(Methode, ModifierCreationManuelle, void,                                                                           \
    (Valeur, Numero(TypeRelationPartiesDeClasse), ANumeroRelationPartiesDeClasse), (Valeur, bool, ACreationManuelle))  \
  E(Tableau, ModifierCreationManuelleTableau, ModifierCreationManuelle, Modification,                                  \
    (Const, Numeros(TypeRelationPartiesDeClasse), ATableauRelationsPartiesDeClasse),                                   \
    (Valeur, bool, ACreationManuelle), (Valeur, TypeOptionOperationTableau, AOption))                                  \
  E(Methode, LierLesParties, void, (Valeur, Numero(TypePartieDeClasse), ANumeroPartie1),                               \
    (Valeur, Numero(TypePartieDeClasse), ANumeroPartie2), (Valeur, bool, AObligatoire),                                \
    (Valeur, bool, ACreationManuelle))                                                                                 \
  E(Methode, LierLaPartieAuxParties, void, (Valeur, Numero(TypePartieDeClasse), ANumeroPartie),                        \
    (Const, Numeros(TypePartieDeClasse), ATableauPartiesDeClasse), (Valeur, bool, AObligatoire),                       \
    (Valeur, bool, ACreationManuelle))
NV_INTERFACE(IServiceRelationPartiesDeClasse, IInterface)

}  // namespace nv
