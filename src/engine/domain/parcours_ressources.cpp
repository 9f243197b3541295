// Traversals of a resource and of the resources linked to it.
#include "engine/domain/parcours_ressources.h"
#include "model/shared/table_drv_professeur.h"
#include "model/shared/table_drv_relation_salles.h"
#include "model/shared/table_drv_salle.h"
#include "model/timetable/table_zyv_classe.h"
#include "model/timetable/table_zyv_groupe.h"
#include "model/timetable/table_zyv_partie_de_classe.h"

#include <algorithm>
#include <vector>

namespace nv {

namespace {

using G = TypeGenreRessource;

// Unlike the bare record of ParcoursComposantesDeGroupe, this one also carries the number of
// occurrences and a full domain. ParcoursGroupe therefore rebuilds each component through here
// instead of passing on the record it receives.
TypeRessourceParcourue Enregistrement(TBaseXiZYV& ABase, G AGenre, uint32_t ANumero, void* ADonnees) {
  TypeRessourceParcourue ressource;
  ressource.Donnees = ADonnees;
  ressource.Genre = AGenre;
  ressource.Numero = ANumero;
  ressource.NombreOccurrences = NombreOccurrencesRessource(ABase, AGenre, ANumero);
  ressource.Domaine = TypeDomaine::DomainePlein();
  return ressource;
}

// The routine gets a reference to a local record made anew for each call. What it writes there is
// lost on return, so results have to travel through ADonnees or the routine's own captures.
bool Appeler(TBaseXiZYV& ABase, const TRoutineRessource& ARoutine, G AGenre, uint32_t ANumero, void* ADonnees) {
  TypeRessourceParcourue ressource = Enregistrement(ABase, AGenre, ANumero, ADonnees);
  return ARoutine(ressource);
}

// Adds the number to the ascending set; false when it was there already.
bool AjouterUneFois(std::vector<uint32_t>& AEnsemble, uint32_t ANumero) {
  // The search relies on the ascending order, and inserting at the found place keeps it. With {3,
  // 7}, adding 5 stops at 7 and gives {3, 5, 7}; adding 7 again finds it and answers false.
  const auto place = std::lower_bound(AEnsemble.begin(), AEnsemble.end(), ANumero);
  if (place != AEnsemble.end() && *place == ANumero) return false;
  AEnsemble.insert(place, ANumero);
  return true;
}

// The kinds of a room as a mask: 1 a plain room, 2 a group, 4 in a group, 8 in a group of groups.
uint8_t MasqueGenresSalle(TBaseXiZYV& ABase, uint32_t ASalle) {
  // The bits combine: 6 is 2 + 4, a group that itself lies in a group. ParcoursSalle reads 0 as a
  // room that does not exist.
  return ABase.FRelationSalles->GenresSalle(ASalle).Octets[0];
}
// ParcoursSalle compares with == when no other bit may be set, and with & when one bit matters
// whatever the others are.
constexpr uint8_t GSSimple = 1, GSGroupe = 2, GSDansUnGroupe = 4;

// The group itself comes first, then its components when AvecLies is set.
bool ParcoursGroupe(TBaseXiZYV& ABase, const TRoutineRessource& ARoutine, void* ADonnees,
                    TypeOptionsParcoursRessource AOptions) {
  const uint32_t groupe = ABase.FGroupe->NumArticleCourant();
  if (Appeler(ABase, ARoutine, G::Groupe, groupe, ADonnees)) return true;
  if (!AOptions.AvecLies) return false;
  std::vector<uint32_t> parties;
  return ParcoursComposantesDeGroupe(ABase, groupe, [&](TypeRessourceParcourue& AComposante) {
    // A part named by several links is reported once. False here means "go on", not "failed", so a
    // repeated part is skipped without ending the walk.
    if (AComposante.Genre == G::PartieDivision && !AjouterUneFois(parties, AComposante.Numero)) return false;
    return Appeler(ABase, ARoutine, AComposante.Genre, AComposante.Numero, ADonnees);
  });
}

// The order is the groups that contain the class, the class, then its parts. The first true answer
// ends everything, so later stages never run.
bool ParcoursClasse(TBaseXiZYV& ABase, const TRoutineRessource& ARoutine, void* ADonnees,
                    TypeOptionsParcoursRessource AOptions) {
  const uint32_t classe = ABase.FClasse->NumArticleCourant();
  // During the callback the group table stands on the visited group, which is why its current
  // number is the one reported. This stage does not depend on AvecLies.
  if (AOptions.AvecGroupesContenants && ParcoursGroupesDeComposante(ABase, G::Classe, classe, [&] {
        return Appeler(ABase, ARoutine, G::Groupe, ABase.FGroupe->NumArticleCourant(), ADonnees);
      }))
    return true;
  if (Appeler(ABase, ARoutine, G::Classe, classe, ADonnees)) return true;
  if (!AOptions.AvecLies) return false;
  std::vector<uint32_t> parties;
  return ParcoursPartiesDeClasse(ABase, classe, [&] {
    const uint32_t partie = ABase.FPartieDeClasse->NumArticleCourant();
    // A part already seen makes the whole expression false, which the walk takes as a request to
    // continue.
    return AjouterUneFois(parties, partie) && Appeler(ABase, ARoutine, G::PartieDivision, partie, ADonnees);
  });
}

// The order is the containing groups, the parent class, the part itself, then the linked parts.
bool ParcoursPartie(TBaseXiZYV& ABase, const TRoutineRessource& ARoutine, void* ADonnees,
                    TypeOptionsParcoursRessource AOptions) {
  const uint32_t partie = ABase.FPartieDeClasse->NumArticleCourant();
  // The parent stage below moves the class table and leaves it on the parent while the part and
  // its linked parts are reported. This guard puts it back at the end.
  TSauvegardeCourants sauvegarde{ABase.FClasse};
  if (AOptions.AvecGroupesContenants && ParcoursGroupesDeComposante(ABase, G::PartieDivision, partie, [&] {
        return Appeler(ABase, ARoutine, G::Groupe, ABase.FGroupe->NumArticleCourant(), ADonnees);
      }))
    return true;
  if (AOptions.AvecParents) {
    const auto* article = ABase.FPartieDeClasse->GetArticle(partie);
    // When the part has no article or its class cannot be reached, the parent is left out and the
    // walk goes on with the part.
    if (article && ABase.FClasse->AccederParNumero(article->FContenu.NumeroClasse) &&
        Appeler(ABase, ARoutine, G::Classe, article->FContenu.NumeroClasse, ADonnees))
      return true;
  }
  if (Appeler(ABase, ARoutine, G::PartieDivision, partie, ADonnees)) return true;
  if (!AOptions.AvecLies) return false;
  // The set starts with the part itself, already reported above, so a link leading back to it does
  // not report it twice.
  std::vector<uint32_t> donnees{partie};
  return ParcoursPartiesLieesDePartie(ABase, partie, [&] {
    const uint32_t liee = ABase.FPartieDeClasse->NumArticleCourant();
    return AjouterUneFois(donnees, liee) && Appeler(ABase, ARoutine, G::PartieDivision, liee, ADonnees);
  });
}

bool ParcoursSalle(TBaseXiZYV& ABase, const TRoutineRessource& ARoutine, void* ADonnees,
                   TypeOptionsParcoursRessource AOptions) {
  TXiSalle& salles = *ABase.FSalle;
  TXiRelationSalles& liens = *ABase.FRelationSalles;
  const uint32_t salle = salles.NumArticleCourant();
  const uint8_t genres = MasqueGenresSalle(ABase, salle);
  if (genres == 0) return false;  // no such room
  // Taken before the first move, so the table returns to the starting room whichever branch below
  // ends the walk.
  TSauvegardeCourants sauvegarde{&salles};
  // Reports whatever room the table stands on now, so it serves both as a direct call and as the
  // callback of the member walk.
  auto courante = [&] { return Appeler(ABase, ARoutine, G::Salle, salles.NumArticleCourant(), ADonnees); };
  // The exact comparison matters: only a room without any group bit stops here, and the options
  // change nothing for it.
  if (genres == GSSimple) return courante();
  // The group the table stands on, then every room and sub-group below it.
  auto groupeEtMembres = [&] {
    return courante() || ParcoursSallesDeGroupeDeSalles(ABase, salles.NumArticleCourant(), courante,
                                                        SallesSimples | GroupesDeSalles | Recursion);
  };
  if (AOptions.GroupeDeSallesEntier) {
    const uint32_t racine = liens.NumeroGroupeDeSallesRacine(salle);
    // A mask of exactly GSGroupe is an outermost group, and the table is already on it. Otherwise
    // the table climbs to the root. For room 12 in group 5 in group 2, the calls are for 2, then
    // 5, then 12 in its place among the members. If no root can be reached, the stages below
    // apply.
    if (genres == GSGroupe || (racine != 0 && salles.AccederParNumero(racine))) return groupeEtMembres();
  }
  const uint32_t groupeDirect = (genres & GSDansUnGroupe) ? liens.NumeroGroupeDeSalles(salle) : 0;
  if (AOptions.AvecParents && groupeDirect != 0) {
    // This inner guard brings the table back to the starting room before the next stages. Without
    // it, the last call of the method would report the group a second time instead of the room.
    TSauvegardeCourants groupe{&salles};
    if (salles.AccederParNumero(groupeDirect) && courante()) return true;
  }
  const bool estGroupe = (genres & GSGroupe) != 0;
  // A group is tested first, so the table stays on it and its own members are walked. A plain room
  // has to move up to its direct group, and only with AvecParents; with AvecLies alone it is
  // reported by itself.
  if (AOptions.AvecLies &&
      (estGroupe || (AOptions.AvecParents && groupeDirect != 0 && salles.AccederParNumero(groupeDirect)))) {
    // For a plain room the direct group was already reported by the parent stage, and the room
    // itself arrives among the members, so neither gets a call here.
    if (estGroupe && courante()) return true;
    return ParcoursSallesDeGroupeDeSalles(ABase, salles.NumArticleCourant(), courante,
                                          SallesSimples | GroupesDeSalles | Recursion);
  }
  return courante();
}

}  // namespace

bool ParcoursRessourceCourante(TBaseXiZYV& ABase, TypeGenreRessource AGenre, const TRoutineRessource& ARoutine,
                               void* ADonnees, TypeOptionsParcoursRessource AOptions) {
  switch (AGenre) {
    case G::Professeur:
      // A teacher has no linked resources in this walk, so AOptions is not used.
      return Appeler(ABase, ARoutine, G::Professeur, ABase.FProfesseur->NumArticleCourant(), ADonnees);
    case G::Groupe: return ParcoursGroupe(ABase, ARoutine, ADonnees, AOptions);
    case G::Classe: return ParcoursClasse(ABase, ARoutine, ADonnees, AOptions);
    case G::PartieDivision: return ParcoursPartie(ABase, ARoutine, ADonnees, AOptions);
    case G::Salle: return ParcoursSalle(ABase, ARoutine, ADonnees, AOptions);
  }
  return false;
}

bool ParcoursRessourceNumero(TBaseXiZYV& ABase, TypeGenreRessource AGenre, uint32_t ANumero,
                             const TRoutineRessource& ARoutine, void* ADonnees, TypeOptionsParcoursRessource AOptions) {
  TXiClientServeur_* table = ABase.TableDuGenreRessource(AGenre);
  // ParcoursRessourceCourante works from the table's position, not from ANumero. A number without
  // article must stop here, or another record could be visited in its place.
  if (!table || !table->GetArticle_(ANumero)) return false;
  TSauvegardeCourants sauvegarde{table};
  table->AccederParNumero(ANumero);
  return ParcoursRessourceCourante(ABase, AGenre, ARoutine, ADonnees, AOptions);
}

bool ParcoursPartiesDeClasse(TBaseXiZYV& ABase, uint32_t ANumeroClasse, const TRoutineArticle& ARoutine) {
  TXiPartieDeClasse& parties = *ABase.FPartieDeClasse;
  // The list is complete before the first call, so the walk does not depend on the index while
  // routines run. A part that can no longer be reached is skipped.
  const TCardinalDynArray liste = parties.NumerosArticlesDeClasseNumero(ANumeroClasse);
  TSauvegardeCourants sauvegarde{&parties};
  for (uint32_t partie : liste)
    if (parties.AccederParNumero(partie) && ARoutine()) return true;
  return false;
}

bool ParcoursPartiesDeClasseCourante(TBaseXiZYV& ABase, const TRoutineArticle& ARoutine) {
  return ParcoursPartiesDeClasse(ABase, ABase.FClasse->NumArticleCourant(), ARoutine);
}

namespace {
// Each number of the list whose article exists, the table on it, until the routine answers true.
template <class TTable>
bool VisiterExistants(TTable& ATable, const TCardinalDynArray& ANumeros, const TRoutineArticle& ARoutine) {
  TSauvegardeCourants sauvegarde{&ATable};
  for (uint32_t numero : ANumeros)
    if (ATable.AccederParNumero(numero) && ARoutine()) return true;
  return false;
}
}  // namespace

bool ParcoursPartiesDePartition(TBaseXiZYV& ABase, uint32_t ANumeroPartition, const TRoutineArticle& ARoutine) {
  TXiPartieDeClasse& parties = *ABase.FPartieDeClasse;
  TCardinalDynArray liste = parties.NumerosArticlesDePartitionNumero(ANumeroPartition);
  // Gives the parts in ascending number, whatever order the index returns.
  std::sort(liste.begin(), liste.end());
  return VisiterExistants(parties, liste, ARoutine);
}

bool ParcoursPartiesDePartitionCourante(TBaseXiZYV& ABase, const TRoutineArticle& ARoutine) {
  return ParcoursPartiesDePartition(ABase, ABase.FPartition->NumArticleCourant(), ARoutine);
}

bool ParcoursPartitionsDeClasse(TBaseXiZYV& ABase, uint32_t ANumeroClasse, const TRoutineArticle& ARoutine) {
  // The list is a temporary, but it lives until the whole call has returned, so the walk may hold
  // it by reference.
  return VisiterExistants(*ABase.FPartition, ABase.FPartition->NumerosArticlesDeClasseNumero(ANumeroClasse), ARoutine);
}

bool ParcoursPartitionsDeClasseCourante(TBaseXiZYV& ABase, const TRoutineArticle& ARoutine) {
  return ParcoursPartitionsDeClasse(ABase, ABase.FClasse->NumArticleCourant(), ARoutine);
}

// Classes are gathered first by reading the links without moving their table, then visited with
// the class table on each one.
bool ParcoursClassesDeGroupe(TBaseXiZYV& ABase, uint32_t ANumeroGroupe, const TRoutineArticle& ARoutine) {
  TXiRelationGroupeComposante& composantes = *ABase.FRelationGroupeComposante;
  TCardinalDynArray classes;
  for (uint32_t numero : composantes.NumerosArticlesDeGroupeNumero(ANumeroGroupe)) {
    const auto* article = composantes.GetArticle(numero);
    if (!article) continue;
    const TypeRelationGroupeComposante& composante = article->FContenu;
    if (composante.GenreComposante == G::Classe) {
      classes.push_back(composante.NumeroComposante);
    } else if (composante.GenreComposante == G::PartieDivision) {
      // A part stands for its class: two parts of class 4 add 4 once. A class number of 0 adds
      // nothing.
      const uint32_t classe = ABase.FPartieDeClasse->NumeroClasseDePartieDeClasseNumero(composante.NumeroComposante);
      const auto place = std::lower_bound(classes.begin(), classes.end(), classe);
      if (classe != 0 && std::find(classes.begin(), classes.end(), classe) == classes.end())
        classes.insert(place, classe);
    }
  }
  return VisiterExistants(*ABase.FClasse, classes, ARoutine);
}

bool ParcoursClassesDeGroupeCourant(TBaseXiZYV& ABase, const TRoutineArticle& ARoutine) {
  return ParcoursClassesDeGroupe(ABase, ABase.FGroupe->NumArticleCourant(), ARoutine);
}

bool ParcoursComposantesDeGroupeCourant(TBaseXiZYV& ABase, const TRoutineRessource& ARoutine, void* ADonnees) {
  return ParcoursComposantesDeGroupe(ABase, ABase.FGroupe->NumArticleCourant(), ARoutine, ADonnees);
}

bool ParcoursComposantesDeGroupe(TBaseXiZYV& ABase, uint32_t ANumeroGroupe, const TRoutineRessource& ARoutine,
                                 void* ADonnees) {
  TXiRelationGroupeComposante& composantes = *ABase.FRelationGroupeComposante;
  const TCardinalDynArray liste = composantes.NumerosArticlesDeGroupeNumero(ANumeroGroupe);
  // All three tables move during the walk: the links at each step, and the class or part table
  // according to the component.
  TSauvegardeCourants sauvegarde{&composantes, ABase.FClasse, ABase.FPartieDeClasse};
  for (uint32_t numero : liste) {
    const auto* article = composantes.GetArticle(numero);
    if (!article) continue;
    // The content is copied because the tables move and the routine runs afterwards; nothing below
    // reads through the article pointer again.
    const TypeRelationGroupeComposante composante = article->FContenu;
    // Every component that is not a class is looked up among the parts. The casts give both
    // branches of the conditional one common type.
    TXiCourant* table = composante.GenreComposante == G::Classe ? static_cast<TXiCourant*>(ABase.FClasse)
                                                                : static_cast<TXiCourant*>(ABase.FPartieDeClasse);
    composantes.AccederParNumero(numero);
    if (!table->AccederParNumero(composante.NumeroComposante)) continue;
    // Only the data, genre and number are filled in; the other fields keep their defaults.
    TypeRessourceParcourue ressource;
    ressource.Donnees = ADonnees;
    ressource.Genre = composante.GenreComposante;
    ressource.Numero = composante.NumeroComposante;
    if (ARoutine(ressource)) return true;
  }
  return false;
}

bool ParcoursGroupesDeComposante(TBaseXiZYV& ABase, TypeGenreRessource AGenre, uint32_t ANumero,
                                 const TRoutineArticle& ARoutine) {
  // Only classes and parts can be components of a group, so other genres answer false before any
  // lookup.
  if (AGenre != G::Classe && AGenre != G::PartieDivision) return false;
  const TCardinalDynArray groupes = ABase.FRelationGroupeComposante->ListeGroupesDeComposante(AGenre, ANumero);
  TSauvegardeCourants sauvegarde{ABase.FGroupe};
  for (uint32_t groupe : groupes)
    if (ABase.FGroupe->AccederParNumero(groupe) && ARoutine()) return true;
  return false;
}

bool ParcoursGroupesDeComposanteCourante(TBaseXiZYV& ABase, TypeGenreRessource AGenre,
                                         const TRoutineArticle& ARoutine) {
  TXiClientServeur_* table = ABase.TableDuGenreRessource(AGenre);
  return table && ParcoursGroupesDeComposante(ABase, AGenre, table->NumArticleCourant(), ARoutine);
}

bool ParcoursPartiesLieesDePartieCourante(TBaseXiZYV& ABase, const TRoutineArticle& ARoutine) {
  return ParcoursPartiesLieesDePartie(ABase, ABase.FPartieDeClasse->NumArticleCourant(), ARoutine);
}

// Links are followed from their first part to their second. A part reached by several links is
// visited once for each; ParcoursPartie does its own filtering of repeats.
bool ParcoursPartiesLieesDePartie(TBaseXiZYV& ABase, uint32_t ANumeroPartie, const TRoutineArticle& ARoutine) {
  TXiRelationPartiesDeClasse& liens = *ABase.FRelationPartiesDeClasse;
  const TCardinalDynArray liste = liens.NumerosArticlesDePartie1Numero(ANumeroPartie);
  TSauvegardeCourants sauvegarde{ABase.FPartieDeClasse};
  for (uint32_t lien : liste) {
    const auto* article = liens.GetArticle(lien);
    if (article && ABase.FPartieDeClasse->AccederParNumero(article->FContenu.NumeroPartie2) && ARoutine()) return true;
  }
  return false;
}

bool ParcoursSallesDeGroupeDeSalles(TBaseXiZYV& ABase, uint32_t ANumeroGroupe, const TRoutineArticle& ARoutine,
                                    uint32_t AOptions) {
  TXiSalle& salles = *ABase.FSalle;
  const TCardinalDynArray membres = ABase.FRelationSalles->NumerosSallesDeGroupeNumero(ANumeroGroupe);
  // Each level of the recursion holds its own guard, so a nested call returns the table to the
  // sub-group it was started for.
  TSauvegardeCourants sauvegarde{&salles};
  for (uint32_t membre : membres) {
    if (!salles.AccederParNumero(membre)) continue;
    if (MasqueGenresSalle(ABase, membre) & GSGroupe) {
      if ((AOptions & GroupesDeSalles) && ARoutine()) return true;
      // The nested call gets SallesSimples alone, so the walk goes down one level and reports only
      // plain rooms there, even when AOptions lacks SallesSimples. With all three options, a group
      // holding room 3 and sub-group 5, which holds room 12, gives 3, 5, 12 if its members come in
      // that order.
      if ((AOptions & Recursion) && ParcoursSallesDeGroupeDeSalles(ABase, membre, ARoutine, SallesSimples)) return true;
    } else if ((AOptions & SallesSimples) && ARoutine()) {
      return true;
    }
  }
  return false;
}

bool ParcoursSallesDuGroupeDeSallesCourant(TBaseXiZYV& ABase, const TRoutineArticle& ARoutine, uint32_t AOptions) {
  return ParcoursSallesDeGroupeDeSalles(ABase, ABase.FSalle->NumArticleCourant(), ARoutine, AOptions);
}

namespace {
bool AccederSiExiste(TXiSalle& ASalles, uint32_t ANumero) {
  // The order of the tests means the table is asked to move only for a nonzero number whose
  // article exists.
  return ANumero != 0 && ASalles.GetArticle(ANumero) && ASalles.AccederParNumero(ANumero);
}
}  // namespace

// Unlike the traversals, this leaves the table on the group when it answers true. A caller that
// still needs the former position must save it first.
bool AccederGroupeDeSallesDeSalle(TBaseXiZYV& ABase, uint32_t ANumeroSalle) {
  return AccederSiExiste(*ABase.FSalle, ABase.FRelationSalles->NumeroGroupeDeSalles(ANumeroSalle));
}

bool AccederGroupeDeSallesDeSalleCourante(TBaseXiZYV& ABase) {
  // The current number is read before the table moves. From room 12 in group 5 in group 2 this
  // lands on 5, and a second call starts from 5.
  return AccederGroupeDeSallesDeSalle(ABase, ABase.FSalle->NumArticleCourant());
}

// Goes straight to the outermost group, 2 in the same example, and also leaves the table there. A
// root of 0 answers false without a move.
bool AccederGroupeDeSallesRacineDeSalle(TBaseXiZYV& ABase, uint32_t ANumeroSalle) {
  return AccederSiExiste(*ABase.FSalle, ABase.FRelationSalles->NumeroGroupeDeSallesRacine(ANumeroSalle));
}

bool AccederGroupeDeSallesRacineDeSalleCourante(TBaseXiZYV& ABase) {
  return AccederGroupeDeSallesRacineDeSalle(ABase, ABase.FSalle->NumArticleCourant());
}

}  // namespace nv
