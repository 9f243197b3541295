// Table unit of the staff functions (`TXiFonctionPersonnel`): a unique name of 30 characters and a kind
// (management, school life, supervision, other). Five functions are predefined (teacher, social worker,
// head of school, supervisor, senior education adviser), each at most once (index 3 by origin); the
// initial-articles manager names each with its origin's display name, gives it the kind of its origin
// (`GenreFonctionSelonOrigine`) and registers its number (`AjouterPreExistants`), after which the
// function can be neither modified nor deleted. The table remembers the teacher function
// (`NumeroFonctionProfesseur`).
//
// Invariants: the registered set and the remembered teacher function are empty and 0 until registered
// or looked up, emptied by Vider, and follow rollbacks (a registration undone by a rollback protects
// nothing). Registering a number that designates no function raises and changes nothing. The table
// refuses nothing itself: the services ask first. Threads: the table's (main thread only).
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/chaine_courte.h"
#include "core/type_info.h"
#include "model/shared/protections.h"
#include "model/shared/table_declaration.h"

namespace nv {

NV_ENUM(TypeOrigineCreationFonctionPersonnel, uint8_t, OCFP_Utilisateur, OCFP_Professeur, OCFP_AssistanteSociale,
        OCFP_Proviseur, OCFP_Surveillant, OCFP_CPE)
NV_ENUM(TypeGenreFonctionPersonnel, uint8_t, FP_Aucune, FP_Direction, FP_VieScolaire, FP_Encadrement, FP_Autre)

// The translated display names of the origins ("Utilisateur", "Professeur", "Assistante sociale",
// "Proviseur", "Surveillant", "CPE") and of the kinds ("Aucun", "Direction", "Vie scolaire",
// "Encadrement", "Autre genre").
std::string NomOrigineCreationFonctionPersonnel(TypeOrigineCreationFonctionPersonnel AOrigine);
std::string NomGenreFonctionPersonnel(TypeGenreFonctionPersonnel AGenre);

// The kind each predefined function receives when it is created, by origin.
inline constexpr std::array<TypeGenreFonctionPersonnel, 6> GenreFonctionSelonOrigine = {
    TypeGenreFonctionPersonnel::FP_Autre,       TypeGenreFonctionPersonnel::FP_Encadrement,
    TypeGenreFonctionPersonnel::FP_VieScolaire, TypeGenreFonctionPersonnel::FP_Direction,
    TypeGenreFonctionPersonnel::FP_Encadrement, TypeGenreFonctionPersonnel::FP_VieScolaire};

#define NV_TABLE_FonctionPersonnel(E)                                    \
  E(Champ, uint32_t, Ident)                                              \
  E(Champ, TypeOrigineCreationFonctionPersonnel, OrigineCreation)        \
  E(Champ, TypeChaineCourte30, Nom)                                      \
  E(Champ, TypeGenreFonctionPersonnel, GenreFonction)                    \
  E(Index, Nom, Unique, "Nom")                                           \
  E(IndexNonUniforme, OrigineCreationSaufUtilisateur, "OrigineCreation") \
  E(Cle, NumeroArticleDeNom, Nom, Nom)                                   \
  E(CleNonUniforme, NumeroArticleDOrigineCreationSaufUtilisateur, OrigineCreationSaufUtilisateur, OrigineCreation)

NV_TABLE(FonctionPersonnel)

class TXiFonctionPersonnel : public TAvecArticlesPreExistants<TAvecIndexOrigineCreation<TXiFonctionPersonnel_Base>> {
  NV_CLASSE(TXiFonctionPersonnel, TXiFonctionPersonnel_Base)
  using TPolitiques = TAvecArticlesPreExistants<TAvecIndexOrigineCreation<TXiFonctionPersonnel_Base>>;

 public:
  TXiFonctionPersonnel() = default;

  // Emptied record; a user's function of kind FP_Autre.
  void InitialiserArticle(TypeFonctionPersonnel& AArticle) override;
  void Vider() override;

  // Registers a predefined function, and remembers it when it is the teacher function.
  // EExceptionArticleInexistant, the set unchanged, when ANumero designates no function (0 included).
  void AjouterPreExistants(uint32_t ANumero);
  // The teacher function: the remembered number while it designates the live function of origin
  // OCFP_Professeur; otherwise looked up again by origin, and remembered when found. 0 when none.
  uint32_t NumeroFonctionProfesseur();

  // The function's name; empty when ANumero designates no function.
  std::string StrNom(uint32_t ANumero) const;
  // The function's kind; FP_Aucune when ANumero designates no function.
  TypeGenreFonctionPersonnel GetGenreFonction(uint32_t ANumero) const;

 protected:
  void SauverEtatPropre(std::vector<std::function<void()>>& ARestaurations) const override;

 private:
  bool EstFonctionProfesseur(uint32_t ANumero) const;
  void Retenir(uint32_t ANumero);

  uint32_t FNumeroFonctionProfesseur = 0;
};

}  // namespace nv
