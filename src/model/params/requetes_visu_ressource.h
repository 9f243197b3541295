// The display strings of the timetable's resources (`TRequetesVisuRessource`): the names of teachers (in
// one of the name forms), groups, classes, class parts, partitions, rooms, pupils and guardians; class
// headcounts and levels; lists of names joined by a separator.
//
// A number that designates no live article (0 included) gives the empty text; the forms taking the
// record make no look-up. Values outside the enumerations give the empty text (names), "???"
// (`StrGenre`).
//
// No state; the tables are read, not owned. Ownership: the base's list of queries. Threads: the base's.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "core/listes.h"
#include "kernel/base_xi.h"
#include "model/shared/genres_ressource.h"
#include "model/shared/table_drv_calendrier.h"
#include "model/shared/table_drv_civilite.h"
#include "model/shared/table_drv_niveau.h"
#include "model/shared/table_drv_professeur.h"
#include "model/shared/table_drv_responsable.h"
#include "model/shared/table_drv_salle.h"
#include "model/timetable/table_zyv_classe.h"
#include "model/timetable/table_zyv_eleve.h"
#include "model/timetable/table_zyv_groupe.h"
#include "model/timetable/table_zyv_modifications_publications.h"
#include "model/timetable/table_zyv_partie_de_classe.h"
#include "model/timetable/table_zyv_relation_ressource_eleve.h"

namespace nv {

class TRequetesRessource;

// The forms of a teacher's name.
enum class TypeNomEtPrenomProfesseur : uint8_t {
  Prof_Nom,
  Prof_Prenom,
  Prof_Nom_Prenom,
  Prof_Nom_IPrenom,
  Prof_INom_IPrenom,
  Prof_Civ_Nom_Prenom,
  Prof_Civ_Nom_IPrenom,
  Prof_Civ_Nom,
  Prof_Prenom_Nom,
  Prof_Civ_Prenom_Nom,
  Prof_Nom_Prenom_Civ
};
// The forms of a partition's name: alone, or after its class's name in angle brackets.
enum class TypeChainePartition : uint8_t { Partition_Nom, Partition_ClasseNom };
// The forms of a class part's name: alone, after its partition's name, its class's name, or both.
enum class TypeChainePartieDeClasse : uint8_t {
  Partie_Nom,
  Partie_PartitionNom,
  Partie_ClasseNom,
  Partie_ClassePartitionNom
};

class TRequetesVisuRessource : public TRequetesVisu {
  NV_CLASSE(TRequetesVisuRessource, TRequetesVisu)
 public:
  TRequetesVisuRessource(TXiCalendrier* AXiCalendrier, TXiCivilite* AXiCivilite, TXiClasse* AXiClasse,
                         TXiEleve* AXiEleve, TXiGroupe* AXiGroupe, TXiNiveau* AXiNiveau,
                         TXiPartieDeClasse* AXiPartieDeClasse, TXiPartition* AXiPartition, TXiProfesseur* AXiProfesseur,
                         TXiRelationRessourceEleve* AXiRelationRessourceEleve, TXiResponsable* AXiResponsable,
                         TXiSalle* AXiSalle, TRequetesRessource* ARequetesRessource);

  // The translated name of the genre; "???" for a value outside the genres.
  std::string StrGenre(TypeGenreRessource AGenre) const;
  std::string StrNomCivilite(uint32_t ANumeroCivilite) const;

  std::string StrNomPartition(const TypePartition& APartition, TypeChainePartition AChainePartition) const;
  std::string StrNomPartition(uint32_t ANumeroPartition, TypeChainePartition AChainePartition) const;

  std::string StrNomClasse(const TypeClasse& AClasse) const;
  std::string StrNomClasse(uint32_t ANumeroClasse) const;
  // The label of the class's level; empty when the class or its level does not exist.
  std::string StrNiveauClasse(uint32_t ANumeroClasse) const;
  // The entered headcount in decimal, "-" when it is 0.
  std::string StrEffectifClasse(const TypeClasse& AClasse) const;
  std::string StrEffectifClasse(uint32_t ANumeroClasse) const;
  // The name of the class of the pupil's first class membership; empty when none.
  std::string StrNomDerniereClasseDeLEleve(uint32_t ANumeroEleve) const;
  // The names in the given order, joined (see JoindreTextes).
  std::string StrNomsClasses(std::span<const uint32_t> ANumeros, const std::string& ASeparateur) const;
  // The names in the order of the class name index, each class once, joined.
  std::string StrNomsClassesParNom(const EnsembleCardinal& ANumeros, const std::string& ASeparateur) const;

  std::string StrNomEtPrenomProf(const TypeProfesseur& AProfesseur,
                                 TypeNomEtPrenomProfesseur ANomEtPrenomProfesseur) const;
  std::string StrNomEtPrenomProf(uint32_t ANumeroProfesseur, TypeNomEtPrenomProfesseur ANomEtPrenomProfesseur) const;
  std::string StrNomProf(uint32_t ANumeroProfesseur) const;
  std::string StrPrenomProf(uint32_t ANumeroProfesseur) const;
  std::string StrNomsEtPrenomsProfs(std::span<const uint32_t> ANumeros, const std::string& ASeparateur,
                                    TypeNomEtPrenomProfesseur ANomEtPrenomProfesseur) const;
  std::string StrNomJeuneFilleProfesseur(uint32_t ANumeroProfesseur) const;

  std::string StrNomGroupe(const TypeGroupe& AGroupe) const;
  std::string StrNomGroupe(uint32_t ANumeroGroupe) const;
  std::string StrNomSalle(const TypeSalle& ASalle) const;
  std::string StrNomSalle(uint32_t ANumeroSalle) const;
  // Name, one blank, first name (the blank stays when a part is empty).
  std::string StrNomPrenomEleve(const TypeEleve& AEleve) const;
  std::string StrNomPrenomEleve(uint32_t ANumeroEleve) const;

  std::string StrNomPartieDeClasse(const TypePartieDeClasse& APartie,
                                   TypeChainePartieDeClasse AChainePartieDeClasse) const;
  std::string StrNomPartieDeClasse(uint32_t ANumeroPartie, TypeChainePartieDeClasse AChainePartieDeClasse) const;
  std::string StrEffectifPartieDeClasse(const TypePartieDeClasse& APartie) const;
  std::string StrEffectifPartieDeClasse(uint32_t ANumeroPartie) const;

  // The civility and one blank when there is one, then name, one blank, first names.
  std::string StrCiviliteNomPrenomResponsable(const TypeResponsable& AResponsable) const;
  std::string StrCiviliteNomPrenomResponsable(uint32_t ANumeroResponsable) const;

  std::string StrNomRessourceDuGenre(TypeGenreRessource AGenreRessource, uint32_t ANumeroRessource,
                                     TypeNomEtPrenomProfesseur ANomEtPrenomProfesseur,
                                     TypeChainePartieDeClasse AChainePartieDeClasse) const;
  std::string StrNomRessourceDuGenre(TypeGenreRessourceEx AGenreRessource, uint32_t ANumeroRessource,
                                     TypeNomEtPrenomProfesseur ANomEtPrenomProfesseur,
                                     TypeChainePartieDeClasse AChainePartieDeClasse) const;

  // Joins texts: the first non-empty one starts the result without separator; once the result is not
  // empty, every further text adds the separator, even an empty one.
  static void JoindreTexte(std::string& AResultat, const std::string& ATexte, const std::string& ASeparateur);

 private:
  TXiCalendrier* FXiCalendrier;
  TXiCivilite* FXiCivilite;
  TXiClasse* FXiClasse;
  TXiEleve* FXiEleve;
  TXiGroupe* FXiGroupe;
  TXiNiveau* FXiNiveau;
  TXiPartieDeClasse* FXiPartieDeClasse;
  TXiPartition* FXiPartition;
  TXiProfesseur* FXiProfesseur;
  TXiRelationRessourceEleve* FXiRelationRessourceEleve;
  TXiResponsable* FXiResponsable;
  TXiSalle* FXiSalle;
  TRequetesRessource* FRequetesRessource;  // held for the display layer; no operation here reads it
};

}  // namespace nv
