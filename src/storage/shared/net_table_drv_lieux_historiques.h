// Storage of three tables about the pupils' surroundings: the family links ("LIENPARENTE", 112-byte
// blocks, read from this product's 14 format and the marks product's formats before 11.0.0), the places
// of the pupils' files ("LIEUDOSSIER", field by field, nine example places, read from three older
// layouts of the marks product) and the pupils of former years ("ELEVEHISTORIQUE", field by field).
//
// The current places store their origin and kind as 4-byte numbers of which the low byte is the value
// (enumerations_cardinal.h). The older places had no origin: it is given back from the trimmed name,
// case aside, compared with the fixed words of the example places of the place's own kind; the oldest
// layout had no kind either, every place being a school-life place.
//
// Threads: the base's.
#pragma once

#include <cstdint>
#include <string>

#include "model/shared/service_drv_dossiers_eleves.h"
#include "model/shared/table_drv_dossiers.h"
#include "model/shared/table_drv_grades_statuts.h"
#include "model/shared/table_drv_historiques_eleves.h"
#include "model/timetable/gestionnaire_articles_initiaux_dravon.h"
#include "storage/shared/declaration_stockage.h"

namespace nv {

inline void GetServiceLieuDossier(TListeProxiesServicesInvocables* AListe, IPtr<IServiceLieuDossier>& AService) {
  GetService(AListe, AService);
}

// The name of an example place in the current language (origins 1 to 9; empty otherwise).
std::string NomLieuDossierExemple(TypeOrigineCreationLieuDossier AOrigine);
// The kind of an example place (school life for the user origin).
TypeGenreLieuDossier GenreLieuDossierExemple(TypeOrigineCreationLieuDossier AOrigine);

// The origin of an older place: the first example place of the same kind whose fixed word equals the
// trimmed name, case aside (for work placements "En entreprise" and "L'entreprise" first); a user
// place otherwise, and for a kind outside the two.
TypeOrigineCreationLieuDossier OrigineCreationLieuDossierDeNom(TypeGenreLieuDossier AGenreLieu,
                                                               const std::string& ANom);

struct TReglesNetLieuDossier {
  // The hooks look into no table of their own: a load reads the articles in series.
  static constexpr bool CrochetsEnSerie = true;
  static void OrigineCourante(stockage::TContexteCodec& AContexte, const uint32_t& AValeur, TypeLieuDossier& AArticle);
  static void OrigineCourante(stockage::TContexteCodec& AContexte, const TypeLieuDossier& AArticle, uint32_t& AValeur);
  static void GenreCourant(stockage::TContexteCodec& AContexte, const uint32_t& AValeur, TypeLieuDossier& AArticle);
  static void GenreCourant(stockage::TContexteCodec& AContexte, const TypeLieuDossier& AArticle, uint32_t& AValeur);
  // An older name, and the origin it stands for with the kind already read.
  static void NomAncien(stockage::TContexteCodec& AContexte, const std::string& ANom, TypeLieuDossier& AArticle);
  // The oldest layout: a school-life place.
  static void NomAvant10(stockage::TContexteCodec& AContexte, const std::string& ANom, TypeLieuDossier& AArticle);
};

// In a table that held no place: the nine example places, each found by its origin, else by its kind
// and name (then rewritten with the origin), else created. In a table that held places, while a file
// older than 11.0.0 is read: the company placement found by its origin is renamed to the current text
// of "En entreprise" (or found or created as above).
class TGestionnaireArticlesInitiauxLieuDossier : public TGestionnaireArticlesInitiauxDravon {
  NV_CLASSE(TGestionnaireArticlesInitiauxLieuDossier, TGestionnaireArticlesInitiauxDravon)
 public:
  TGestionnaireArticlesInitiauxLieuDossier(TBaseXi* ABaseXi, bool AEnConversion)
      : TGestionnaireArticlesInitiauxDravon(ABaseXi), FEnConversion(AEnConversion) {}
  void GererArticlesExemples(uint32_t ANombreArticlesInitiaux) override;
  uint32_t TrouverOuCreerLieu(TypeOrigineCreationLieuDossier AOrigine, TypeGenreLieuDossier AGenreLieu, bool ARenommer,
                              const std::string& ANom);
  bool EnConversion() const { return FEnConversion; }

 private:
  bool FEnConversion;
};

// clang-format off
#define NV_STOCKAGE_LienParente(E)                                                                         \
  E(Nom, "LIENPARENTE")                                                                                    \
  E(Choix, ZYVAvant1500, PNV_ZYV, 14, 0, 99, 0)                                                            \
  E(Choix, TBXAvant11_0_0, PNV_TAMBRIX, 11, 0, 0)                                                          \
                                                                                                           \
  E(Courante, TNetLienParente, "TypeNetLienParente", Bloc, 112)                                            \
  E(Champ, Courante, 0, Cardinal, Ident, Ident, Copie)                                                     \
  E(Champ, Courante, 4, W(40), LibelleLong, LibelleLong, Copie)                                            \
  E(Champ, Courante, 86, W(10), LibelleCourt, LibelleCourt, Copie)                                         \
  E(Champ, Courante, 108, W(1), CodeSconet, CodeSconet, Copie)                                             \
                                                                                                           \
  E(Ancienne, ZYVAvant1500, TNetLienParenteZYVAvant1500, "TypeNetLienParenteZYVAvant1500", Bloc, 60)       \
  E(Champ, ZYVAvant1500, 0, Cardinal, Ident, Ident, Copie)                                                 \
  E(Champ, ZYVAvant1500, 4, ASlot(41), LibelleLong, LibelleLong, Copie)                                    \
  E(Champ, ZYVAvant1500, 45, ASlot(11), LibelleCourt, LibelleCourt, Copie)                                 \
  E(Champ, ZYVAvant1500, 56, ASlot(4), CodeSconet, CodeSconet, Copie)                                      \
                                                                                                           \
  E(Ancienne, TBXAvant11_0_0, TNetLienParenteTBXAvant11_0_0, "TypeNetLienParenteTBXAvant11_0_0", Bloc, 60) \
  E(Champ, TBXAvant11_0_0, 0, Cardinal, Ident, Ident, Copie)                                               \
  E(Champ, TBXAvant11_0_0, 4, ASlot(41), LibelleLong, LibelleLong, Copie)                                  \
  E(Champ, TBXAvant11_0_0, 45, ASlot(11), LibelleCourt, LibelleCourt, Copie)                               \
  E(Champ, TBXAvant11_0_0, 56, ASlot(4), CodeSconet, CodeSconet, Copie)

#define NV_STOCKAGE_EleveHistorique(E)                                                                     \
  E(Nom, "ELEVEHISTORIQUE")                                                                                \
  E(Courante, TNetEleveHistorique, "TypeNetEleveHistorique", ParChamps, 20)                                \
  E(Champ, Courante, 0, Cardinal, Ident, Ident, Copie)                                                     \
  E(Champ, Courante, 4, Chaine, Nom, Nom, Copie)                                                           \
  E(Champ, Courante, 8, Chaine, Prenom, Prenom, Copie)                                                     \
  E(Champ, Courante, 12, Double, DateDeNaissance, DateDeNaissance, Copie)

#define NV_STOCKAGE_LieuDossier(E)                                                                         \
  E(Nom, "LIEUDOSSIER")                                                                                    \
  E(Regles, TReglesNetLieuDossier)                                                                         \
  E(Gestionnaire, TGestionnaireArticlesInitiauxLieuDossier, TousProduits, 11, 0, 0)                        \
  E(Choix, TBXAvant10_0_0, PNV_TAMBRIX, 10, 0, 0, 0)                                                       \
  E(Choix, TBXAvant11_0_0, PNV_TAMBRIX, 11, 0, 0)                                                          \
  E(Choix, TBXAvant12_0_0, PNV_TAMBRIX, 12, 0, 0, 0)                                                       \
                                                                                                           \
  E(Courante, TNetLieuDossier, "TypeNetLieuDossier", ParChamps, 16)                                        \
  E(Champ, Courante, 0, Cardinal, Ident, Ident, Copie)                                                     \
  E(Champ, Courante, 4, Cardinal, OrigineCreation, OrigineCreation, Crochet(OrigineCourante))              \
  E(Champ, Courante, 8, Cardinal, GenreLieu, GenreLieu, Crochet(GenreCourant))                             \
  E(Champ, Courante, 12, Chaine, Nom, Nom, Copie)                                                          \
                                                                                                           \
  E(Ancienne, TBXAvant12_0_0, TNetLieuDossierTBXAvant12_0_0, "TypeNetLieuDossierTBXAvant12_0_0", Bloc, 87) \
  E(Champ, TBXAvant12_0_0, 0, Cardinal, Ident, Ident, Copie)                                               \
  E(Champ, TBXAvant12_0_0, 4, Enum, GenreLieu, GenreLieu, Copie)                                           \
  E(Champ, TBXAvant12_0_0, 5, W(40), Nom, Nom, Crochet(NomAncien))                                         \
                                                                                                           \
  E(Ancienne, TBXAvant11_0_0, TNetLieuDossierTBXAvant11_0_0, "TypeNetLieuDossierTBXAvant11_0_0", Bloc, 48) \
  E(Champ, TBXAvant11_0_0, 0, Cardinal, Ident, Ident, Copie)                                               \
  E(Champ, TBXAvant11_0_0, 4, Enum, GenreLieu, GenreLieu, Copie)                                           \
  E(Champ, TBXAvant11_0_0, 5, ASlot(43), Nom, Nom, Crochet(NomAncien))                                     \
                                                                                                           \
  E(Ancienne, TBXAvant10_0_0, TNetLieuDossierTBXAvant10_0_0, "TypeNetLieuDossierTBXAvant10_0_0", Bloc, 48) \
  E(Champ, TBXAvant10_0_0, 0, Cardinal, Ident, Ident, Copie)                                               \
  E(Champ, TBXAvant10_0_0, 4, ASlot(44), Nom, Nom, Crochet(NomAvant10))
// clang-format on

NV_STOCKAGE(LienParente)
NV_STOCKAGE(EleveHistorique)
NV_STOCKAGE(LieuDossier)

}  // namespace nv
