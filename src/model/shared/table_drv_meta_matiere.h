// Table unit of the meta-subjects (`TXiMetaMatiere`): groups of subjects, 30 of them predefined and
// marked by their creation origin. The predefined meta-subjects can be neither modified nor deleted
// (origin policy); index 4 holds one article per predefined origin.
#pragma once

#include <cstdint>
#include <string>

#include "core/chaine_courte.h"
#include "core/type_info.h"
#include "model/shared/protections.h"
#include "model/shared/table_declaration.h"

namespace nv {

NV_ENUM(TypeOrigineCreationMetaMatiere, uint8_t, OCMM_Utilisateur, OCMM_Pre_Francais, OCMM_Pre_Mathematiques,
        OCMM_Pre_LV1, OCMM_Pre_SVT, OCMM_Pre_PhysiqueChimie, OCMM_Pre_EPS, OCMM_Pre_ArtsPlastiques,
        OCMM_Pre_EducationMusicale, OCMM_Pre_Technologie, OCMM_Pre_LV2, OCMM_Pre_Latin, OCMM_Pre_Grec,
        OCMM_Pre_LangueRegionale, OCMM_Pre_HistoireGeographie, OCMM_Pre_EducationCivique, OCMM_Pre_SciencesPhysiques,
        OCMM_Pre_VieSocialeEtPprofessionnelle, OCMM_Pre_EducationArtistique, OCMM_Pre_HistGeoEdCivique,
        OCMM_Pre_EconomieFamillialeEtSociale, OCMM_Pre_EducationSocioCulturelle, OCMM_Pre_SciencesBiologiques,
        OCMM_Pre_SectTechnAgricTert, OCMM_Pre_DecouvProfession6H, OCMM_Pre_DecouvProfession3H, OCMM_Pre_VieScolaire,
        OCMM_Pre_B2I, OCMM_Pre_NiveauA2EnLangueEtrangere, OCMM_Pre_NiveauA2EnLangueRegionale, OCMM_Pre_HistoireDesArts)

#define NV_TABLE_MetaMatiere(E)                                          \
  E(Champ, uint32_t, Ident)                                              \
  E(Champ, TypeOrigineCreationMetaMatiere, OrigineCreation)              \
  E(Champ, TypeChaineCourte30, Libelle)                                  \
  E(Champ, TypeChaineCourte50, LibelleLong)                              \
  E(Champ, TColor, CouleurMeta)                                          \
  E(Champ, uint32_t, Ordre)                                              \
  E(Champ, bool, EstAffichee)                                            \
  E(Index, Libelle, Unique, "Libelle")                                   \
  E(Index, OrdreEtLibelle, NonUnique, "Ordre", "Libelle")                \
  E(IndexNonUniforme, OrigineCreationSaufUtilisateur, "OrigineCreation") \
  E(Cle, NumeroArticleDeLibelle, Libelle, Libelle)                       \
  E(CleNonUniforme, NumeroArticleDOrigineCreationSaufUtilisateur, OrigineCreationSaufUtilisateur, OrigineCreation)

NV_TABLE(MetaMatiere)

class TXiMetaMatiere : public TAvecOrigineCreation<TXiMetaMatiere_Base> {
  NV_CLASSE(TXiMetaMatiere, TXiMetaMatiere_Base)
 public:
  TXiMetaMatiere() = default;

  // Emptied record, then: last in order (all bits set), shown, created by a user, yellow.
  void InitialiserArticle(TypeMetaMatiere& AArticle) override {
    ViderArticle(AArticle);
    AArticle.Ordre = 0xFFFFFFFFu;
    AArticle.EstAffichee = true;
    AArticle.OrigineCreation = TypeOrigineCreationMetaMatiere::OCMM_Utilisateur;
    AArticle.CouleurMeta = 65535;
  }
  // The meta-subject of a label: exactly (case ignored, cut at 30 characters) when AAuxAccentsPre is
  // False; otherwise accents aside (recherche_sans_accents.h): the first label from the place of the
  // trimmed accent-free key, accepted only when its trimmed text equals the trimmed label ignoring case
  // and accents. 0 when none.
  uint32_t TrouverNumeroDeLibelle(const std::string& ALibelle, bool AAuxAccentsPre);
};

}  // namespace nv
