// Storage of the tables that organise the teaching: the subject families ("METAMATIERE", thirty of
// them predefined), the levels ("NIVEAU", seven predefined), the first modern languages ("LV1"), the
// option triples ("OPTION"), the orientations ("ORIENTATION"), the competence stages ("PALIER") and the
// competence pillars ("PILIERDECOMPETENCE").
//
// Several were first written by the marks product, whose older layouts are still read; the levels also
// have two older layouts of this product. The older layouts had no creation origin: the families and
// levels get it back from their label (`OrigineCreationMetaMatiereDeLibelle`,
// `OrigineCreationNiveauDeLibelle`), the marks product's pillars their order from their code.
//
// A deletion command converts nothing for the levels, the languages, the options and the orientations
// (their current layouts and the marks product's older ones): the records stay as they came.
//
// Threads: the base's.
#pragma once

#include <cstdint>
#include <string>

#include "model/shared/service_drv_niveaux_pays_salles.h"
#include "model/shared/table_drv_competences.h"
#include "model/shared/table_drv_meta_matiere.h"
#include "model/shared/table_drv_niveau.h"
#include "model/shared/table_drv_options.h"
#include "model/shared/table_drv_orientation.h"
#include "model/shared/table_drv_paliers.h"
#include "model/timetable/gestionnaire_articles_initiaux_dravon.h"
#include "storage/shared/declaration_stockage.h"

namespace nv {

// The origin of a family of an older base: the user origin when it was not deletable; otherwise the
// first predefined family whose label equals it (case aside, the locale's rules), else the user origin.
TypeOrigineCreationMetaMatiere OrigineCreationMetaMatiereDeLibelle(const std::string& ALibelle, bool ASupprimable);
// The origin of a level of an older base, from its label (case aside): "6EME" ... "3EME", "2ND", "1ERE",
// "TERMINALE"; the user origin otherwise ("2NDE" included: older bases named that level "2ND").
TypeOrigineCreationNiveau OrigineCreationNiveauDeLibelle(const std::string& ALibelle);

// The storage classes whose records a deletion command leaves as they came: nothing is converted either
// way.
template <class B>
class TSuppressionNonConvertie : public B {
 public:
  using B::B;
  // Read in series: a load converts the record alone, as without the policy.
  using TSerieAdmise = TSuppressionNonConvertie;
  IPtr<IErreur> DeserialiserArticle(const uint8_t* ANet, typename B::TypeArticle& AArticle,
                                    TypeNetCommande ACommande) override {
    if (ACommande == TypeNetCommande::S) return nullptr;
    return B::DeserialiserArticle(ANet, AArticle, ACommande);
  }
  IPtr<IErreur> SerialiserArticle(const typename B::TypeArticle& AArticle, uint8_t* ANet, TypeNetCommande ACommande,
                                  uint32_t ANumero) override {
    if (ACommande == TypeNetCommande::S) return nullptr;
    return B::SerialiserArticle(AArticle, ANet, ACommande, ANumero);
  }
};

// The hooks of the older layouts.
struct TReglesNetMetaMatiere {
  // The old deletable flag, with the label already read: the origin.
  static void SupprimableAncien(stockage::TContexteCodec& AContexte, bool ASupprimable, TypeMetaMatiere& AArticle);
};
struct TReglesNetNiveau {
  // The old label (whole) and the origin it stands for.
  static void LibelleAncien(stockage::TContexteCodec& AContexte, const std::string& ALibelle, TypeNiveau& AArticle);
};
struct TReglesNetPilierDeCompetence {
  // The marks product's code: the two computer-skills pillars ("B2ICollège", "B2ILycée", case and
  // accents aside, blanks around it ignored) take the orders -2 and -1 and their current code; the
  // foreign-language pillar "LVE-A2" the order 2; any other keeps its code and the defaults.
  static void CodeAncien(stockage::TContexteCodec& AContexte, const std::string& ACode,
                         TypePilierDeCompetence& AArticle);
};

// The thirty predefined families, in origin order (their labels are not translated): each found by its
// origin, else by its label (cut to 30 characters, case aside; then given the origin), else, unless
// only searching, created through the families' service and given the origin. A family renamed by a
// user is found by its origin and keeps its name.
class TGestionnaireArticlesInitiauxMetaMatiere : public TGestionnaireArticlesInitiauxDravon {
  NV_CLASSE(TGestionnaireArticlesInitiauxMetaMatiere, TGestionnaireArticlesInitiauxDravon)
 public:
  using TGestionnaireArticlesInitiauxDravon::TGestionnaireArticlesInitiauxDravon;
  void GererArticlesPreExistants(bool AChercherSeulement) override;
  // The family of that origin, found or created; 0 when none.
  uint32_t TrouverOuCreerMetaMatiere(bool AChercherSeulement, const std::string& ALibelle,
                                     TypeOrigineCreationMetaMatiere AOrigine, const std::string& ALibelleLong);
};

// The seven predefined levels ("6EME" to "TERMINALE", translated), the same way through the levels'
// service; each number found or created is registered with the table (`AjouterNiveauPredefini`).
class TGestionnaireArticlesInitiauxNiveau : public TGestionnaireArticlesInitiauxDravon {
  NV_CLASSE(TGestionnaireArticlesInitiauxNiveau, TGestionnaireArticlesInitiauxDravon)
 public:
  using TGestionnaireArticlesInitiauxDravon::TGestionnaireArticlesInitiauxDravon;
  void GererArticlesPreExistants(bool AChercherSeulement) override;
  uint32_t TrouverOuCreerNiveau(bool AChercherSeulement, const std::string& ALibelle,
                                TypeOrigineCreationNiveau AOrigine);
};

// clang-format off
#define NV_STOCKAGE_MetaMatiere(E)                                                                       \
  E(Nom, "METAMATIERE")                                                                                  \
  E(Regles, TReglesNetMetaMatiere)                                                                       \
  E(Gestionnaire, TGestionnaireArticlesInitiauxMetaMatiere)                                              \
  E(Choix, TBXAvant11_0_0, PNV_TAMBRIX, 11, 0, 0)                                                        \
  E(Choix, TBXAvant12_0_0, PNV_TAMBRIX, 12, 0, 0)                                                        \
                                                                                                         \
  E(Courante, TNetMetaMatiere, "TypeNetMetaMatiere", Bloc, 173)                                          \
  E(Champ, Courante, 0, Cardinal, Ident, Ident, Copie)                                                   \
  E(Champ, Courante, 4, Enum, OrigineCreation, OrigineCreation, Copie)                                   \
  E(Champ, Courante, 5, W(30), Libelle, Libelle, Copie)                                                  \
  E(Champ, Courante, 67, W(50), LibelleLong, LibelleLong, Copie)                                         \
  E(Champ, Courante, 169, Integer, CouleurMeta, CouleurMeta, Copie)                                      \
                                                                                                         \
  E(Ancienne, TBXAvant12_0_0, TNetMetaMatiereTBXAvant12_0_0, "TypeNetMetaMatiereTBXAvant12_0_0", Bloc, 173) \
  E(Champ, TBXAvant12_0_0, 0, Cardinal, Ident, Ident, Copie)                                             \
  E(Champ, TBXAvant12_0_0, 4, W(30), Libelle, Libelle, Copie)                                            \
  E(Champ, TBXAvant12_0_0, 66, W(50), LibelleLong, LibelleLong, Copie)                                   \
  E(Crochet, TBXAvant12_0_0, 168, Booleen, Supprimable, SupprimableAncien)                               \
  E(Champ, TBXAvant12_0_0, 169, Integer, CouleurMeta, CouleurMeta, Copie)                                \
                                                                                                         \
  E(Ancienne, TBXAvant11_0_0, TNetMetaMatiereTBXAvant11_0_0, "TypeNetMetaMatiereTBXAvant11_0_0", Bloc, 92) \
  E(Champ, TBXAvant11_0_0, 0, Cardinal, Ident, Ident, Copie)                                             \
  E(Champ, TBXAvant11_0_0, 4, ASat(30), Libelle, Libelle, Copie)                                         \
  E(Champ, TBXAvant11_0_0, 35, ASat(50), LibelleLong, LibelleLong, Copie)                                \
  E(Crochet, TBXAvant11_0_0, 86, Booleen, Supprimable, SupprimableAncien)                                \
  E(Bourrage, TBXAvant11_0_0, 87, 1)                                                                     \
  E(Champ, TBXAvant11_0_0, 88, Integer, CouleurMeta, CouleurMeta, Copie)

#define NV_STOCKAGE_Niveau(E)                                                                            \
  E(Nom, "NIVEAU")                                                                                       \
  E(Regles, TReglesNetNiveau)                                                                            \
  E(Gestionnaire, TGestionnaireArticlesInitiauxNiveau)                                                   \
  E(Choix, TBXAvant11_0_0, PNV_TAMBRIX, 11, 0, 0)                                                        \
  E(Choix, TBXAvant12_0_0, PNV_TAMBRIX, 12, 0, 0)                                                        \
  E(Choix, ZYVAvant1500, PNV_ZYV, 15, 0, 0)                                                              \
  E(Choix, ZYVAvant1600, PNV_ZYV, 16, 0, 0)                                                              \
                                                                                                         \
  E(Courante, TNetNiveau, "TypeNetNiveau", ParChamps, 14, TSuppressionNonConvertie)                      \
  E(Champ, Courante, 0, Cardinal, Ident, Ident, Copie)                                                   \
  E(Champ, Courante, 4, Chaine, Libelle, Libelle, Copie)                                                 \
  E(Champ, Courante, 8, Enum, OrigineCreation, OrigineCreation, Copie)                                   \
  E(Champ, Courante, 9, Chaine, TexteInformatif, TexteInformatif, Copie)                                 \
  E(Champ, Courante, 13, Booleen, PublierTexteInformatif, PublierTexteInformatif, Copie)                 \
                                                                                                         \
  E(Ancienne, TBXAvant12_0_0, TNetNiveauTBXAvant12_0_0, "TypeNetNiveauTBXAvant12_0_0", Bloc, 540,        \
    TSuppressionNonConvertie)                                                                            \
  E(Champ, TBXAvant12_0_0, 0, Cardinal, Ident, Ident, Copie)                                             \
  E(Champ, TBXAvant12_0_0, 4, W(10), Libelle, Libelle, Crochet(LibelleAncien))                           \
  E(Ignore, TBXAvant12_0_0, 26, Booleen, Modifiable)                                                     \
  E(Champ, TBXAvant12_0_0, 27, W(255), TexteInformatif, TexteInformatif, Copie)                          \
  E(Champ, TBXAvant12_0_0, 539, Booleen, PublierTexteInformatif, PublierTexteInformatif, Copie)          \
                                                                                                         \
  E(Ancienne, TBXAvant11_0_0, TNetNiveauTBXAvant11_0_0, "TypeNetNiveauTBXAvant11_0_0", Bloc, 276,        \
    TSuppressionNonConvertie)                                                                            \
  E(Champ, TBXAvant11_0_0, 0, Cardinal, Ident, Ident, Copie)                                             \
  E(Champ, TBXAvant11_0_0, 4, ASat(10), Libelle, Libelle, Crochet(LibelleAncien))                        \
  E(Ignore, TBXAvant11_0_0, 15, Booleen, Modifiable)                                                     \
  E(Champ, TBXAvant11_0_0, 16, ASat(255), TexteInformatif, TexteInformatif, Copie)                       \
  E(Champ, TBXAvant11_0_0, 272, Booleen, PublierTexteInformatif, PublierTexteInformatif, Copie)          \
  E(Bourrage, TBXAvant11_0_0, 273, 3)                                                                    \
                                                                                                         \
  E(Ancienne, ZYVAvant1600, TNetNiveauZYVAvant1600, "TypeNetNiveauZYVAvant1600", Bloc, 26)               \
  E(Champ, ZYVAvant1600, 0, Cardinal, Ident, Ident, Copie)                                               \
  E(Champ, ZYVAvant1600, 4, W(10), Libelle, Libelle, Crochet(LibelleAncien))                             \
                                                                                                         \
  E(Ancienne, ZYVAvant1500, TNetNiveauZYVAvant1500, "TypeNetNiveauZYVAvant1500", Bloc, 16)               \
  E(Champ, ZYVAvant1500, 0, Cardinal, Ident, Ident, Copie)                                               \
  E(Champ, ZYVAvant1500, 4, ASlot(12), Libelle, Libelle, Crochet(LibelleAncien))

#define NV_STOCKAGE_LV1(E)                                                                               \
  E(Nom, "LV1")                                                                                          \
  E(Choix, TBXAvant11_0_0, PNV_TAMBRIX, 11, 0, 0)                                                        \
  E(Courante, TNetLV1, "TypeNetLV1", Bloc, 30, TSuppressionNonConvertie)                                 \
  E(Champ, Courante, 0, Cardinal, Ident, Ident, Copie)                                                   \
  E(Champ, Courante, 4, W(12), Libelle, Libelle, Copie)                                                  \
  E(Ancienne, TBXAvant11_0_0, TNetLV1TBXAvant11_0_0, "TypeNetLV1TBXAvant11_0_0", Bloc, 20,               \
    TSuppressionNonConvertie)                                                                            \
  E(Champ, TBXAvant11_0_0, 0, Cardinal, Ident, Ident, Copie)                                             \
  E(Champ, TBXAvant11_0_0, 4, ASat(12), Libelle, Libelle, Copie)                                         \
  E(Bourrage, TBXAvant11_0_0, 17, 3)

#define NV_STOCKAGE_Option(E)                                                                            \
  E(Nom, "OPTION")                                                                                       \
  E(Choix, TBXAvant11_0_0, PNV_TAMBRIX, 11, 0, 0)                                                        \
  E(Courante, TNetOption, "TypeNetOption", Bloc, 82, TSuppressionNonConvertie)                           \
  E(Champ, Courante, 0, Cardinal, Ident, Ident, Copie)                                                   \
  E(Champ, Courante, 4, W(12), Option1, Option1, Copie)                                                  \
  E(Champ, Courante, 30, W(12), Option2, Option2, Copie)                                                 \
  E(Champ, Courante, 56, W(12), Option3, Option3, Copie)                                                 \
  E(Ancienne, TBXAvant11_0_0, TNetOptionTBXAvant11_0_0, "TypeNetOptionTBXAvant11_0_0", Bloc, 44,         \
    TSuppressionNonConvertie)                                                                            \
  E(Champ, TBXAvant11_0_0, 0, Cardinal, Ident, Ident, Copie)                                             \
  E(Champ, TBXAvant11_0_0, 4, ASat(12), Option1, Option1, Copie)                                         \
  E(Champ, TBXAvant11_0_0, 17, ASat(12), Option2, Option2, Copie)                                        \
  E(Champ, TBXAvant11_0_0, 30, ASat(12), Option3, Option3, Copie)                                        \
  E(Bourrage, TBXAvant11_0_0, 43, 1)

#define NV_STOCKAGE_Orientation(E)                                                                       \
  E(Nom, "ORIENTATION")                                                                                  \
  E(Choix, TBXAvant11_0_0, PNV_TAMBRIX, 11, 0, 0)                                                        \
  E(Courante, TNetOrientation, "TypeNetOrientation", Bloc, 31, TSuppressionNonConvertie)                 \
  E(Champ, Courante, 0, Cardinal, Ident, Ident, Copie)                                                   \
  E(Champ, Courante, 4, W(12), Libelle, Libelle, Copie)                                                  \
  E(Champ, Courante, 30, Enum, Cycle, Cycle, Copie)                                                      \
  E(Ancienne, TBXAvant11_0_0, TNetOrientationTBXAvant11_0_0, "TypeNetOrientationTBXAvant11_0_0", Bloc, 20, \
    TSuppressionNonConvertie)                                                                            \
  E(Champ, TBXAvant11_0_0, 0, Cardinal, Ident, Ident, Copie)                                             \
  E(Champ, TBXAvant11_0_0, 4, ASat(12), Libelle, Libelle, Copie)                                         \
  E(Champ, TBXAvant11_0_0, 17, Enum, Cycle, Cycle, Copie)                                                \
  E(Bourrage, TBXAvant11_0_0, 18, 2)

#define NV_STOCKAGE_Palier(E)                                                                            \
  E(Nom, "PALIER")                                                                                       \
  E(Courante, TNetPalier, "TypeNetPalier", ParChamps, 20)                                                \
  E(Champ, Courante, 0, Cardinal, Ident, Ident, Copie)                                                   \
  E(Champ, Courante, 4, Chaine, Libelle, Libelle, Copie)                                                 \
  E(Champ, Courante, 8, Chaine, Code, Code, Copie)                                                       \
  E(Champ, Courante, 12, Integer, Ordre, Ordre, Copie)                                                   \
  E(Champ, Courante, 16, Chaine, EquivalenceCadreEuropeen, EquivalenceCadreEuropeen, Copie)

#define NV_STOCKAGE_PilierDeCompetence(E)                                                                \
  E(Nom, "PILIERDECOMPETENCE")                                                                           \
  E(Regles, TReglesNetPilierDeCompetence)                                                                \
  E(VersionCreation, 10, 0, 0, 0)                                                                        \
  E(Choix, TBXAvant11_0_0, PNV_TAMBRIX, 11, 0, 0)                                                        \
  E(Courante, TNetPilierDeCompetence, "TypeNetPilierDeCompetence", ParChamps, 21)                        \
  E(Champ, Courante, 0, Cardinal, Ident, Ident, Copie)                                                   \
  E(Champ, Courante, 4, Enum, OrigineCreation, OrigineCreation, Copie)                                   \
  E(Champ, Courante, 5, Chaine, Code, Code, Copie)                                                       \
  E(Champ, Courante, 9, Chaine, Libelle, Libelle, Copie)                                                 \
  E(Champ, Courante, 13, Chaine, LibelleCourt, LibelleCourt, Copie)                                      \
  E(Champ, Courante, 17, Integer, Ordre, Ordre, Copie)                                                   \
  E(Ancienne, TBXAvant11_0_0, TNetPilierDeCompetenceTBXAvant11_0_0, "TypeNetPilierDeCompetenceTBXAvant11_0_0", \
    Bloc, 272)                                                                                           \
  E(Champ, TBXAvant11_0_0, 0, Cardinal, Ident, Ident, Copie)                                             \
  E(Champ, TBXAvant11_0_0, 4, ASat(10), Code, Code, Crochet(CodeAncien))                                    \
  E(Champ, TBXAvant11_0_0, 15, ASat(255), Libelle, Libelle, Copie)                                          \
  E(Bourrage, TBXAvant11_0_0, 271, 1)
// clang-format on

NV_STOCKAGE(MetaMatiere)
NV_STOCKAGE(Niveau)
NV_STOCKAGE(LV1)
NV_STOCKAGE(Option)
NV_STOCKAGE(Orientation)
NV_STOCKAGE(Palier)
NV_STOCKAGE(PilierDeCompetence)

}  // namespace nv
