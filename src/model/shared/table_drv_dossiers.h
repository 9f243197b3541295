// Table units of the catalogues of the pupils' case-file entries: who was involved
// (`TXiActeurDossier`), where it happened (`TXiLieuDossier`, places of school life and of internships)
// and what the entry is about (`TXiObjetDossier`, objects by category, each with a colour and whether
// a file is required). Articles other than a user's carry a creation origin, at most one per origin
// (index 3): example articles, which users may change like any other, and one predefined object, the
// internship object "Envoi courrier", which can be neither modified nor deleted once the
// initial-articles manager has recorded it (`SetNumeroEnvoiCourrierStage`); that number is 0 until
// then, again 0 after Vider, and follows rollbacks.
// Threads: the tables' (main thread only).
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/type_info.h"
#include "model/shared/protections.h"
#include "model/shared/table_declaration.h"

namespace nv {

NV_ENUM(TypeOrigineCreationActeurDossier, uint8_t, OCAD_Utilisateur, OCAD_Expl_LEleve, OCAD_Expl_UnProfesseur,
        OCAD_Expl_UnAutreEleve)
NV_ENUM(TypeOrigineCreationLieuDossier, uint8_t, OCLD_Utilisateur, OCLD_Expl_VieScolaire_Etablissement,
        OCLD_Expl_VieScolaire_CoursRecreation, OCLD_Expl_VieScolaire_SalleClasse, OCLD_Expl_VieScolaire_Gymnase,
        OCLD_Expl_VieScolaire_SalleRetenue, OCLD_Expl_VieScolaire_Maison, OCLD_Expl_Stage_College,
        OCLD_Expl_Stage_Lycee, OCLD_Expl_Stage_Entreprise)
NV_ENUM(TypeGenreLieuDossier, uint8_t, LD_Stage, LD_VieScolaire)
NV_ENUM(TypeOrigineCreationObjetDossier, uint8_t, OCOD_Utilisateur, OCOD_Pre_Stage_EnvoieCourrier,
        OCOD_Expl_Stage_EnvoiFax, OCOD_Expl_Stage_VisiteEntreprise, OCOD_Expl_Stage_AppelTel, OCOD_Expl_Stage_Autres,
        OCOD_Expl_Social_AccidentParent, OCOD_Expl_Social_DecesFratrie, OCOD_Expl_Social_DecesPArent,
        OCOD_Expl_Social_Demenagement, OCOD_Expl_Social_Divorce, OCOD_Expl_Social_MaladieParent,
        OCOD_Expl_Sante_Accident, OCOD_Expl_Sante_Maladie, OCOD_Expl_Sante_Hospitalisation,
        OCOD_Expl_Comportement_ViolencePhysique, OCOD_Expl_Comportement_Insulte, OCOD_Expl_Comportement_Degradation,
        OCOD_Expl_Comportement_Incivisme, OCOD_Expl_Comportement_Dissipation)
NV_ENUM(TypeGenreCategorieDossier, uint8_t, CD_Comportement, CD_Sante, CD_Social, CD_Divers, CD_Stage, CD_Aucun)

#define NV_TABLE_ActeurDossier(E)                                        \
  E(Champ, uint32_t, Ident)                                              \
  E(Champ, TypeOrigineCreationActeurDossier, OrigineCreation)            \
  E(Champ, std::string, Nom)                                             \
  E(Index, Nom, Unique, "Nom")                                           \
  E(IndexNonUniforme, OrigineCreationSaufUtilisateur, "OrigineCreation") \
  E(Cle, NumeroArticleDeNom, Nom, Nom)                                   \
  E(CleNonUniforme, NumeroArticleDOrigineCreationSaufUtilisateur, OrigineCreationSaufUtilisateur, OrigineCreation)

NV_TABLE(ActeurDossier)

class TXiActeurDossier : public TAvecIndexOrigineCreation<TXiActeurDossier_Base> {
  NV_CLASSE(TXiActeurDossier, TXiActeurDossier_Base)
 public:
  TXiActeurDossier() = default;

  // Exactly (case ignored) without AAuxAccentsPre; with it, accents aside (recherche_sans_accents.h). 0
  // when none.
  uint32_t TrouverNumeroDeNom(const std::string& ANom, bool AAuxAccentsPre);
};

#define NV_TABLE_LieuDossier(E)                                          \
  E(Champ, uint32_t, Ident)                                              \
  E(Champ, TypeOrigineCreationLieuDossier, OrigineCreation)              \
  E(Champ, TypeGenreLieuDossier, GenreLieu)                              \
  E(Champ, std::string, Nom)                                             \
  E(Index, GenreEtNom, Unique, "GenreLieu", "Nom")                       \
  E(IndexNonUniforme, OrigineCreationSaufUtilisateur, "OrigineCreation") \
  E(Cle, NumeroArticleDeGenreEtNom, GenreEtNom, GenreLieu, Nom)          \
  E(CleNonUniforme, NumeroArticleDOrigineCreationSaufUtilisateur, OrigineCreationSaufUtilisateur, OrigineCreation)

NV_TABLE(LieuDossier)

class TXiLieuDossier : public TAvecIndexOrigineCreation<TXiLieuDossier_Base> {
  NV_CLASSE(TXiLieuDossier, TXiLieuDossier_Base)
 public:
  TXiLieuDossier() = default;
};

#define NV_TABLE_ObjetDossier(E)                                                                               \
  E(Champ, uint32_t, Ident)                                                                                    \
  E(Champ, TypeOrigineCreationObjetDossier, OrigineCreation)                                                   \
  E(Champ, TypeGenreCategorieDossier, GenreCategorieDossier)                                                   \
  E(Champ, std::string, Libelle)                                                                               \
  E(Champ, bool, DossierObligatoire)                                                                           \
  E(Champ, TColor, Couleur)                                                                                    \
  E(Index, GenreCategorieDossierEtLibelle, Unique, "GenreCategorieDossier", "Libelle")                         \
  E(IndexNonUniforme, OrigineCreationSaufUtilisateur, "OrigineCreation")                                       \
  E(Cle, NumeroArticleDeGenreCategorieDossierEtLibelle, GenreCategorieDossierEtLibelle, GenreCategorieDossier, \
    Libelle)                                                                                                   \
  E(CleNonUniforme, NumeroArticleDOrigineCreationSaufUtilisateur, OrigineCreationSaufUtilisateur, OrigineCreation)

NV_TABLE(ObjetDossier)

class TXiObjetDossier : public TAvecIndexOrigineCreation<TXiObjetDossier_Base> {
  NV_CLASSE(TXiObjetDossier, TXiObjetDossier_Base)
 public:
  static constexpr TColor CouleurParDefaut = 0xFFFFFF;  // white

  TXiObjetDossier() = default;

  // The emptied record (category CD_Comportement, no file required), created by a user, white.
  void InitialiserArticle(TypeObjetDossier& AArticle) override;
  // As the actors' look-up, the category being the first field of the key: accents aside, an object of
  // another category is never the answer.
  uint32_t TrouverNumeroDeGenreEtLibelle(TypeGenreCategorieDossier AGenreCategorieDossier, const std::string& ALibelle,
                                         bool AAuxAccentsPre);

  // The predefined internship object "Envoi courrier"; 0 while unknown.
  uint32_t NumeroEnvoiCourrierStage() const { return FNumeroEnvoiCourrierStage; }
  void SetNumeroEnvoiCourrierStage(uint32_t ANumero);
  bool EstModifiable(uint32_t ANumero) override;
  bool EstSupprimable(uint32_t ANumero) override;
  void Vider() override;

 protected:
  void SauverEtatPropre(std::vector<std::function<void()>>& ARestaurations) const override;

 private:
  bool EstEnvoiCourrierStage(uint32_t ANumero) const {
    return FNumeroEnvoiCourrierStage != 0 && ANumero == FNumeroEnvoiCourrierStage;
  }

  uint32_t FNumeroEnvoiCourrierStage = 0;
};

}  // namespace nv
