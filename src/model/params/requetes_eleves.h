// The pupil queries of the timetable base (`TRequetesEleves`): the pupils of a class, a class part or a
// group; the groups of a pupil; the teachers a pupil meets on weeks; and which stored pupil an incoming
// pupil record designates (`TrouverEleveCompatible`).
//
// Finding a compatible pupil runs, in this order, the searches asked for, and answers the first pupil
// one of them yields (0 when none does):
//   1. the national number (an empty number designates nobody);
//   2. the number in the establishment (an empty number designates nobody), the first pupil of that
//      number being taken when at least two of surname, first name (both compared ignoring case and
//      accents) and birth date agree;
//   3. the name search with one first name and the birth date;
//   4. the first-word search;
//   5. the name search with one first name and no birth date;
//   6. the name search with three first names and no birth date;
//   7. the name search with one first name and no first name;
//   8. the date-free search with one first name; 9. the date-free search with three first names.
// Searches 4, 8 and 9 count the pupils they find: when more than one is counted the answer is ambiguous
// and is taken only when the first pupil may be accepted; an ambiguous answer not taken ends the search
// (no later search runs).
//
// Name search (n first names): the exact key (surname, first name, birth date) of the name ordering;
// else the first pupil of that exact surname with the birth date whose n first names match; else, walking
// the name ordering from the surname without accents while the surnames are equal ignoring case and
// accents, the first pupil with the birth date whose n first names match.
// First-word search: pupils of the birth date whose first name's first word (up to the first blank)
// equals the searched one's, among the pupils of the exact surname, then walking from the surname
// without accents (from the last pupil counted when the first may be accepted) while the surnames are
// equal. Date-free search: pupils whose n first names match, among the pupils of the exact surname, then
// (unless a pupil was counted and the first may be accepted) by the walk.
//
// No state besides the tables and the precision queries it reads (borrowed); no operation changes a
// table. Ownership: the base's list of queries. Threads: the base's.
#pragma once

#include <cstdint>

#include "core/domaine.h"
#include "core/listes.h"
#include "core/type_info.h"
#include "kernel/base_xi.h"
#include "model/params/requetes_precisions.h"
#include "model/timetable/table_zyv_cours.h"
#include "model/timetable/table_zyv_eleve.h"
#include "model/timetable/table_zyv_groupe.h"
#include "model/timetable/table_zyv_relation_cours_ressource.h"
#include "model/timetable/table_zyv_relation_ressource_eleve.h"

namespace nv {

// The searches TrouverEleveCompatible may run (value = bit of the set).
NV_ENUM(TypeRechercheEleveCompatible, uint8_t, RechercheEleveCompatibleComplet, RechercheEleveCompatiblePremierPrenom,
        RechercheEleveCompatibleAvecDateVide, RechercheEleveCompatible3PrenomsAvecDateVide,
        RechercheEleveCompatibleAvecPrenomVide, RechercheEleveCompatibleSansLaDate,
        RechercheEleveCompatible3PrenomsSansLaDate, RechercheEleveCompatibleParNumeroNational,
        RechercheEleveCompatibleParNumeroDansEtabEt2Champs)
using TypeRecherchesEleveCompatible = TEnsemble<TypeRechercheEleveCompatible, 9>;

class TRequetesEleves : public TRequetesXi {
  NV_CLASSE(TRequetesEleves, TRequetesXi)
 public:
  TRequetesEleves(TRequetesPrecisions* ARequetesPrecisions, TXiEleve* AXiEleve, TXiCours* AXiCours,
                  TXiProfesseur* AXiProfesseur, TXiRelationGroupeComposante* AXiRelationGroupeComposante,
                  TXiRelationRessourceEleve* AXiRelationRessourceEleve,
                  TXiRelationCoursRessource* AXiRelationCoursRessource);

  // Ascending, without repetition: the pupils of a class or class part; of the classes and class parts
  // of a group; none for a teacher or a room.
  TCardinalDynArray NumerosElevesDeRessourceNumeroDuGenre(uint32_t ANumeroRessource,
                                                          TypeGenreRessource AGenreRessource) const;
  // Ascending, without repetition: the groups having the pupil's class (its first class membership) or
  // one of its class parts as a component.
  TCardinalDynArray NumerosGroupesDeLEleveNumero(uint32_t ANumeroEleve) const;
  // The teachers of the normal-teaching courses (parent courses aside) of the pupil's classes and parts
  // on the weeks, as the precisions of each course seen from that resource give them.
  void EnsembleProfesseursDeEleveNumero(uint32_t ANumeroEleve, const TypeDomaine& ADomaine,
                                        EnsembleCardinal& AEnsemble) const;
  // The stored pupil the record designates; 0 when none (or an ambiguous answer not accepted).
  uint32_t TrouverEleveCompatible(const TypeEleve& AEleveAChercher,
                                  const TypeRecherchesEleveCompatible& ATypeRecherches,
                                  bool AAccepterPremierEleve) const;

 private:
  struct TResultatComptage {
    uint32_t Eleve = 0;
    bool Ambigu = false;
  };
  uint32_t RechercheParNom(const TypeEleve& AEleve, int ANombrePrenoms) const;
  TResultatComptage RecherchePremierMot(const TypeEleve& AEleve, bool AAccepterPremierEleve) const;
  TResultatComptage RechercheSansDate(const TypeEleve& AEleve, int ANombrePrenoms, bool AAccepterPremierEleve) const;
  uint32_t RechercheParNumeroDansEtablissement(const TypeEleve& AEleve) const;

  TRequetesPrecisions* FRequetesPrecisions;
  TXiEleve* FXiEleve;
  TXiCours* FXiCours;
  TXiProfesseur* FXiProfesseur;
  TXiRelationGroupeComposante* FXiRelationGroupeComposante;
  TXiRelationRessourceEleve* FXiRelationRessourceEleve;
  TXiRelationCoursRessource* FXiRelationCoursRessource;
};

}  // namespace nv
