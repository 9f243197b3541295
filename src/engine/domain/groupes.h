// Groups of pupils and the relations between resources of any kind.
//
// - `TGroupe`: class methods over the groups (whether a group has a component, the name exported to the
//   marks product, the group coming from a national group).
// - Group routines over the current group (the current article of the groups table) and positioning
//   routines (Acceder: the table is left on the row found, untouched when none is found).
// - `GenresRessourcesIncompatibles`: kinds of different families (teachers; groups, classes and class
//   parts; rooms); a value outside the five kinds is incompatible with everything.
// - `RessourcesEnRelation`: false for incompatible kinds; true for the same resource; a group and a class
//   or class part when the group has it as a direct component; a class and a class part when the part
//   belongs to the class; two class parts when they are related; two rooms when one belongs, directly or
//   not, to the other; otherwise false.
// - Collecting routines for the walks (they answer false so that everything is visited).
// - Service calls of the course operations, on the base of a rank: the proxies of the base's list; a
//   base or a service that is missing makes the call do nothing (0 or false).
//
// Walks put every table they move back, whatever the way out. No state. Threads: the thread that works
// on the base.
#pragma once

#include <cstdint>
#include <string>

#include "core/domaine.h"
#include "core/listes.h"
#include "engine/domain/parcours_ressources.h"
#include "model/timetable/base_xi_zyv.h"
#include "model/timetable/service_zyv_cours.h"
#include "model/timetable/table_zyv_groupe.h"

namespace nv {

class TGroupe {
 public:
  TGroupe() = delete;
  // Some group-component relation has this group.
  static bool ExisteAuMoinsUneComposante(TBaseXiZYV& ABase, uint32_t ANumero);
  // NomTAMBRIX when not empty, else Nom; by number, empty for a missing group.
  static std::string StrNomTAMBRIXexporte(const TypeGroupe& AGroupe);
  static std::string StrNomTAMBRIXexporte(TBaseXiZYV& ABase, uint32_t ANumero);
  // The first group, in the order of the by-national-group index, coming from that national group; 0
  // when none.
  static uint32_t DeGroupeGEP(TBaseXiZYV& ABase, uint32_t ANoGroupeGEP);
};

uint32_t NombreGroupes(TBaseXiZYV& ABase);
uint32_t NombreComposantesDuGroupeCourant(TBaseXiZYV& ABase);
uint32_t NombreClassesDeGroupe(TBaseXiZYV& ABase, uint32_t ANumeroGroupe);
// The entered size as text, "-" when 0.
std::string StrEffectifGroupeCourant(TBaseXiZYV& ABase);
bool AccederGroupeDeNom(TBaseXiZYV& ABase, const TypeChaineCourte16& ANom);
bool AccederGroupeDeGroupeGEP(TBaseXiZYV& ABase, uint32_t ANoGroupeGEP);
bool AccederRelationGroupeComposante(TBaseXiZYV& ABase, uint32_t ANumeroComposante, TypeGenreRessource AGenreComposante,
                                     uint32_t ANumeroGroupe);

// The state flags of a group asked for and answered as bits.
enum : uint8_t { EtatGroupeVide = 1, EtatGroupeAvecCours = 2 };
// EtatGroupeVide when asked and the current group is the table's empty article; EtatGroupeAvecCours
// when asked and the group has a normal-teaching course (any weeks).
uint8_t EtatGroupeCourant(TBaseXiZYV& ABase, uint8_t AFlags);

// The groups coming from the national group, in creation order, the groups table on each.
bool ParcoursGroupesDeGroupeGEP(TBaseXiZYV& ABase, uint32_t ANoGroupeGEP, const TRoutineArticle& ARoutine);
bool ParcoursGroupesDuGroupeGEPCourant(TBaseXiZYV& ABase, const TRoutineArticle& ARoutine);
uint32_t NombreGroupesDuGroupeGEPCourant(TBaseXiZYV& ABase);
// One of the current group's classes belongs to the establishment.
bool GroupeCourantAUneClasseDeLEtablissement(TBaseXiZYV& ABase, uint32_t ANumeroEtablissement);

// The current group's components, by kind, are exactly the sets given.
bool GroupeCourantAMemesComposantes(TBaseXiZYV& ABase, const TypeEnsemblesRessources& AComposantes);
// The group contains the class or class part: a part when the group has it, a part related to it or its
// class; a class when the group has it or one of its parts. False for the other kinds.
bool GroupeContientRessource(TBaseXiZYV& ABase, TypeGenreRessource AGenre, uint32_t ANumero, uint32_t ANumeroGroupe);

// The data of GroupeVisiteAComposanteCommune: the reference group and whether it is skipped itself.
struct TypeDonneesComposanteCommune {
  TBaseXiZYV* Base = nullptr;
  uint32_t Groupe = 0;
  bool IgnorerLeGroupe = false;
};
// For a visited group (Donnees: a TypeDonneesComposanteCommune): the reference group contains one of its
// components; false for the other kinds and for the reference group itself when it is skipped.
bool GroupeVisiteAComposanteCommune(TypeRessourceParcourue& ARessource);

bool GenresRessourcesIncompatibles(TypeGenreRessource AGenre1, TypeGenreRessource AGenre2);
bool RessourcesEnRelation(TBaseXiZYV& ABase, TypeGenreRessource AGenre1, uint32_t ANumero1, TypeGenreRessource AGenre2,
                          uint32_t ANumero2);
// "Professeur", "Groupe", "Classe", "PartieDivision", "Salle"; "???" for another value.
std::string StrGenreRessource(TypeGenreRessource AGenre);
// A teacher or room with more than one occurrence; false for the other kinds.
bool RessourceCouranteAPlusieursOccurrences(TBaseXiZYV& ABase, TypeGenreRessource AGenre);
// The index of names of the kind's table: 2 for the five kinds, 0 otherwise.
int32_t NumeroIndexNomDuGenre(TypeGenreRessource AGenre);
uint32_t NumeroArticleCourantDuGenre(TBaseXiZYV& ABase, TypeGenreRessource AGenre);
// Ranks in the index of names (0 for another kind).
uint32_t RangArticleCourantDuGenre(TBaseXiZYV& ABase, TypeGenreRessource AGenre);
uint32_t RangNumeroDuGenre(TBaseXiZYV& ABase, TypeGenreRessource AGenre, uint32_t ANumero);

// --- Collecting routines (never stop the walk) ---
bool AjouterGroupeCourant(TBaseXiZYV& ABase, EnsembleCardinal& AGroupes);
bool AjouterGroupeCourantAuTableau(TBaseXiZYV& ABase, TCardinalDynArray& AGroupes);
bool AjouterRelationGroupeComposanteCourante(TBaseXiZYV& ABase, EnsembleCardinal& ARelations);
bool AjouterAuxCinqEnsembles(TypeEnsemblesRessources& AEnsembles, TypeGenreRessource AGenre, uint32_t AValeur);
// The groups having the current article of the kind's table as a component.
bool AjouterGroupesDeRessourceCourante(TBaseXiZYV& ABase, TypeGenreRessource AGenre, EnsembleCardinal& AGroupes);
// The classes of a visited resource (Donnees: an EnsembleCardinal): a group's through its components, a
// class itself, a class part its class.
bool AjouterClassesDeRessourceParcourue(TBaseXiZYV& ABase, TypeRessourceParcourue& ARessource);

// --- Service calls ---
IPtr<IServiceCours> GetServiceCours(TBaseXi& ABase);
IPtr<IServiceRessourceCoursDirect> GetServiceRessourceCoursDirect(TBaseXi& ABase);
// A relation made from the table's initial record and the values given, created through the service;
// its number (0 when the base or the service is missing).
uint32_t CreerRelationCoursRessourceParService(uint32_t ARangBase, uint32_t ANumeroCours, TypeGenreRessource AGenre,
                                               uint32_t ANumeroRessource, const TypeDomaine& ADomaine);
// True when the service took the call; false when it raised (swallowed) or is missing.
bool AppelServiceRessourceCoursDirect_ModifierPrecisionDeRelation(uint32_t ARangBase, uint32_t ANumeroRelation,
                                                                  TypePrecisionsRelation APrecisions,
                                                                  uint32_t ANumeroMatiere, uint32_t ANumeroAlternance,
                                                                  uint32_t ANumeroPonderation,
                                                                  const std::string& ANomGroupe);

}  // namespace nv
