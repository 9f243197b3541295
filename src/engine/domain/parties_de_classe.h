// Class parts and partitions seen from the model: the parts of a class or a partition, the parts
// linked to a part, the sizes of a part, its names in the display modes, how it was generated and
// whether it is used. Nothing here creates or deletes a part (the course services do).
//
// A display mode and the flag "without class name" select the name form (ChainePartieDeAffichage):
// complete gives the partition's name, with the class's unless asked without; partial gives the
// class's name unless asked without; none gives the bare name. The names themselves come from the
// resource display strings (`TRequetesVisuRessource`).
//
// The routines work on the current base (`BaseZyvCourante`), except RechercherPartieParPartitionEtNom
// which takes the base's rank; without a base they answer 0, false or the empty text. A routine that
// moves a table's current article restores it before returning.
// Threads: the thread that works on the base.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "core/listes.h"
#include "core/objet_interfacable.h"
#include "model/params/requetes_visu_ressource.h"
#include "model/timetable/table_zyv_partie_de_classe.h"

namespace nv {

enum class TypeAffichagePartieDeClasse : uint8_t { AP_Aucun, AP_Complet, AP_Partiel };

// The reasons for which a part is in use (RaisonsPartieCouranteUtilisee), as bits.
inline constexpr uint32_t RaisonPartieArticleVide = 1;         // the table's empty article
inline constexpr uint32_t RaisonPartieDansUnCours = 2;         // a course of normal status holds it
inline constexpr uint32_t RaisonPartieDePartitionGeneree = 4;  // its partition was made by halves, thirds or sex
// The state of the current partition (EtatPartiesPartitionCourante), as bits.
inline constexpr uint32_t EtatPartitionAvecPartie = 1;
inline constexpr uint32_t EtatPartitionAvecPartieUtilisee = 2;

class TPartieDeClasse : public TClasseNonInstanciable {
 public:
  // The part of that partition named exactly ANom (case counts) in the base of rank AIBase; 0 when none.
  static uint32_t RechercherPartieParPartitionEtNom(uint32_t ANumeroPartition, const std::string& ANom,
                                                    uint32_t AIBase);
  // The parts linked to the part, from the links whose first part it is.
  static EnsembleCardinal EnsemblePartiesLiees(uint32_t ANumeroPartie);
  // The other parts of the part's class (every partition), ascending.
  static TCardinalDynArray ListePartiesSoeurs(uint32_t ANumeroPartie);
  static int32_t NombrePartiesDeClasse(uint32_t ANumeroClasse);
  static bool ExisteAuMoinsUnePartieDeClasse(uint32_t ANumeroClasse);
  // The computed size of the part.
  static uint32_t NombreEleves(uint32_t ANumeroPartie);
  static uint32_t EffectifSaisi(uint32_t ANumeroPartie);
  // The entered size when not 0, else the computed one.
  static uint32_t EffectifRetenu(uint32_t ANumeroPartie);
  // The first part linked to that national division; 0 when none.
  static uint32_t DeDivisionGEP(uint32_t ANoDivisionGEP);
  // The part's name in the form of the display mode, after five blanks when AAvecDecalage.
  static std::string StrNom(uint32_t ANumero, TypeAffichagePartieDeClasse AAffichagePartieDeClasse, bool AAvecDecalage,
                            bool ASansNomClasse);
  // The names in the form, joined by the separator (none before the first).
  static std::string StrNoms(std::span<const uint32_t> ANumeros, TypeChainePartieDeClasse AChainePartieDeClasse,
                             const std::string& ASeparateur);
  static std::string StrNoms(std::span<const uint32_t> ANumeros, TypeAffichagePartieDeClasse AAffichagePartieDeClasse,
                             bool ASansNomClasse, const std::string& ASeparateur);
  // How the part was generated, in words; empty when the part does not exist.
  static std::string StrInfosGeneration(uint32_t ANumeroPartie);
};

uint32_t PartitionDePartieNumero(uint32_t ANumeroPartie);
TypeGenreGenerationAutomatiquePartie GenerationAutomatiqueDePartieNumero(uint32_t ANumeroPartie);
uint32_t ValeurGenerationDePartieNumero(uint32_t ANumeroPartie);
// The requested reasons (bits above) that hold for the current part.
uint32_t RaisonsPartieCouranteUtilisee(uint32_t ARaisonsDemandees);
// The current part is the empty article or a course of normal status holds it.
bool PartieCouranteUtilisee();
// Stores the value into the current part and modifies the article (the table's hooks may refuse).
bool ModifierFantomitudePartieCourante(TypeFantomitudePartie AFantomitude);
// The class of the current part uses that calendar.
bool PartieCouranteDuCalendrier(uint32_t ANumeroCalendrier);
int32_t NombrePartiesDePartitionCourante();
// The requested bits (EtatPartition... above) that hold for the current partition.
uint32_t EtatPartiesPartitionCourante(uint32_t AEtatsDemandes);
bool PartitionCouranteAPartieUtilisee();
// Positions the partition table on the partition of that class with that name; true when found.
bool AccederPartitionParClasseEtNom(uint32_t ANumeroClasse, const std::string& ANom);
// Positions the class-part links table on the link of these two parts, in that order (first part, second
// part); true when found, the table not moved otherwise.
bool AccederRelationPartiesDeClasse(uint32_t ANumeroPartie1, uint32_t ANumeroPartie2);
// The current part's name in the form of the display mode, after six blanks when AIndente.
std::string StrNomPartieCourante(TypeAffichagePartieDeClasse AAffichagePartieDeClasse, bool AIndente,
                                 bool ASansNomClasse);
// The name of the national group (not division) of the course's first national service; empty when the
// course has none or when that service concerns a division.
std::string StrNomGroupeGEPDuCours(uint32_t ANumeroCours);
// The group name precised on the current course's single teacher (on the domain), when it is the
// national group's name of the course (above); otherwise empty.
std::string StrNomGroupePreciseCoursCourant(const TypeDomaine& ADomaine);
TypeChainePartieDeClasse ChainePartieDeAffichage(TypeAffichagePartieDeClasse AAffichagePartieDeClasse,
                                                 bool ASansNomClasse);

}  // namespace nv
