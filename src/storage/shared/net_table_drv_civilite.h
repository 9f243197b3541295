// Storage of four small tables of the pupils' files: the civilities ("CIVILITE"), the actors of a
// file ("ACTEURDOSSIER"), the guidance opinions ("AVISORIENTATION") and the half-board meal controls
// (stored under "CONSTROLEDEMIPENSION", spelled so in every base file).
//
// The civilities and the actors carry a creation origin that marks the predefined articles. The older
// layouts had none: their readers give it back from the stored name (the civilities through
// `TXiCivilite::RechercherOrigineCreationCiviliteAvantDravon`, with the product that wrote the file;
// the actors by comparing the trimmed name, case aside, with the three example actors' names).
//
// Threads: the base's.
#pragma once

#include <cstdint>
#include <string>

#include "model/shared/service_drv_articles_vocabulaire.h"
#include "model/shared/table_drv_civilite.h"
#include "model/shared/table_drv_contraintes.h"
#include "model/shared/table_drv_dossiers.h"
#include "model/shared/table_drv_orientation.h"
#include "model/timetable/gestionnaire_articles_initiaux_dravon.h"
#include "storage/shared/declaration_stockage.h"

namespace nv {

// The origin of an actor read from a base that did not store it: its name without the blanks around
// it, compared case aside with "L'élève", "Un professeur" and "Un autre élève"; a user actor otherwise.
TypeOrigineCreationActeurDossier OrigineActeurDossierDeNom(const std::string& ANom);

// The hooks of the older layouts: the stored name into the record, and the origin it stands for.
struct TReglesNetCivilite {
  static void NomTBX(stockage::TContexteCodec& AContexte, const std::string& ANom, TypeCivilite& AArticle);
  static void NomZYV(stockage::TContexteCodec& AContexte, const std::string& ANom, TypeCivilite& AArticle);
};
struct TReglesNetActeurDossier {
  static void NomAncien(stockage::TContexteCodec& AContexte, const std::string& ANom, TypeActeurDossier& AArticle);
};

// The four predefined civilities ("M.", "Mlle", "Mme", "M. et Mme", translated), in that order: each
// found by its origin, else by its name (then given the origin through the service), else created
// through the civilities' service; the numbers (0 when none) are registered as the table's predefined
// articles. In a base of this product older than 16.0.0.0 the couple's civility found by its origin is
// renamed to its current name; the others keep a name a user gave them. A search-only pass changes
// nothing.
class TGestionnaireArticlesInitiauxCivilite : public TGestionnaireArticlesInitiauxDravon {
  NV_CLASSE(TGestionnaireArticlesInitiauxCivilite, TGestionnaireArticlesInitiauxDravon)
 public:
  TGestionnaireArticlesInitiauxCivilite(TBaseXi* ABaseXi, bool AZYVAvant16)
      : TGestionnaireArticlesInitiauxDravon(ABaseXi), FZYVAvant16(AZYVAvant16) {}
  void GererArticlesPreExistants(bool AChercherSeulement) override;

 private:
  bool FZYVAvant16;
};

// The three example actors ("L'élève", "Un professeur", "Un autre élève"), only in a table that held no
// article: each found by its origin, else by its name (then given the origin through the service's
// modification), else created through the actors' service.
class TGestionnaireArticlesInitiauxActeurDossier : public TGestionnaireArticlesInitiauxDravon {
  NV_CLASSE(TGestionnaireArticlesInitiauxActeurDossier, TGestionnaireArticlesInitiauxDravon)
 public:
  using TGestionnaireArticlesInitiauxDravon::TGestionnaireArticlesInitiauxDravon;
  void GererArticlesExemples(uint32_t ANombreArticlesInitiaux) override;
};

// The six example opinions, from "Très favorable" to "Défavorable": each one whose label is missing is
// created through the opinions' service, whatever the table held.
class TGestionnaireArticlesInitiauxAvisOrientation : public TGestionnaireArticlesInitiauxDravon {
  NV_CLASSE(TGestionnaireArticlesInitiauxAvisOrientation, TGestionnaireArticlesInitiauxDravon)
 public:
  using TGestionnaireArticlesInitiauxDravon::TGestionnaireArticlesInitiauxDravon;
  void GererArticlesExemples(uint32_t ANombreArticlesInitiaux) override;
};

// clang-format off
#define NV_STOCKAGE_Civilite(E)                                                                          \
  E(Nom, "CIVILITE")                                                                                     \
  E(Regles, TReglesNetCivilite)                                                                          \
  E(Gestionnaire, TGestionnaireArticlesInitiauxCivilite, PNV_ZYV, 16, 0, 0, 0)                           \
  E(Choix, TBXAvant11_0_0, PNV_TAMBRIX, 11, 0, 0)                                                        \
  E(Choix, TBXAvant12_0_0, PNV_TAMBRIX, 12, 0, 0, 0)                                                     \
  E(Choix, ZYVAvant1500, PNV_ZYV, 15, 0, 0, 0)                                                           \
  E(Choix, ZYVAvant1600, PNV_ZYV, 16, 0, 0, 0)                                                           \
                                                                                                         \
  E(Courante, TNetCivilite, "TypeNetCivilite", ParChamps, 9)                                             \
  E(Champ, Courante, 0, Cardinal, Ident, Ident, Copie)                                                   \
  E(Champ, Courante, 4, Enum, OrigineCreation, OrigineCreation, Copie)                                   \
  E(Champ, Courante, 5, Chaine, Nom, Nom, Copie)                                                         \
                                                                                                         \
  E(Ancienne, TBXAvant11_0_0, TNetCiviliteTBXAvant11_0_0, "TypeNetCiviliteTBXAvant11_0_0", Bloc, 28)     \
  E(Champ, TBXAvant11_0_0, 0, Cardinal, Ident, Ident, Copie)                                             \
  E(Champ, TBXAvant11_0_0, 4, ASlot(24), Nom, Nom, Crochet(NomTBX))                                      \
                                                                                                         \
  E(Ancienne, TBXAvant12_0_0, TNetCiviliteTBXAvant12_0_0, "TypeNetCiviliteTBXAvant12_0_0", Bloc, 46)     \
  E(Champ, TBXAvant12_0_0, 0, Cardinal, Ident, Ident, Copie)                                             \
  E(Champ, TBXAvant12_0_0, 4, W(20), Nom, Nom, Crochet(NomTBX))                                          \
                                                                                                         \
  E(Ancienne, ZYVAvant1500, TNetCiviliteZYVAvant1500, "TypeNetCiviliteZYVAvant1500", Bloc, 12)           \
  E(Champ, ZYVAvant1500, 0, Cardinal, Ident, Ident, Copie)                                               \
  E(Champ, ZYVAvant1500, 4, ASlot(8), Libelle, Nom, Crochet(NomZYV))                                     \
                                                                                                         \
  E(Ancienne, ZYVAvant1600, TNetCiviliteZYVAvant1600, "TypeNetCiviliteZYVAvant1600", Bloc, 16)           \
  E(Champ, ZYVAvant1600, 0, Cardinal, Ident, Ident, Copie)                                               \
  E(Champ, ZYVAvant1600, 4, W(5), Libelle, Nom, Crochet(NomZYV))

#define NV_STOCKAGE_ActeurDossier(E)                                                                     \
  E(Nom, "ACTEURDOSSIER")                                                                                \
  E(Regles, TReglesNetActeurDossier)                                                                     \
  E(Gestionnaire, TGestionnaireArticlesInitiauxActeurDossier)                                            \
  E(Choix, TBXAvant11_0_0, PNV_TAMBRIX, 11, 0, 0)                                                        \
  E(Choix, TBXAvant12_0_0, PNV_TAMBRIX, 12, 0, 0, 0)                                                     \
                                                                                                         \
  E(Courante, TNetActeurDossier, "TypeNetActeurDossier", ParChamps, 9)                                   \
  E(Champ, Courante, 0, Cardinal, Ident, Ident, Copie)                                                   \
  E(Champ, Courante, 4, Enum, OrigineCreation, OrigineCreation, Copie)                                   \
  E(Champ, Courante, 5, Chaine, Nom, Nom, Copie)                                                         \
                                                                                                         \
  E(Ancienne, TBXAvant11_0_0, TNetActeurDossierTBXAvant11_0_0, "TypeNetActeurDossierTBXAvant11_0_0", Bloc, 48) \
  E(Champ, TBXAvant11_0_0, 0, Cardinal, Ident, Ident, Copie)                                             \
  E(Champ, TBXAvant11_0_0, 4, ASlot(44), Nom, Nom, Crochet(NomAncien))                                   \
                                                                                                         \
  E(Ancienne, TBXAvant12_0_0, TNetActeurDossierTBXAvant12_0_0, "TypeNetActeurDossierTBXAvant12_0_0", Bloc, 86) \
  E(Champ, TBXAvant12_0_0, 0, Cardinal, Ident, Ident, Copie)                                             \
  E(Champ, TBXAvant12_0_0, 4, W(40), Nom, Nom, Crochet(NomAncien))

#define NV_STOCKAGE_AvisOrientation(E)                                                                   \
  E(Nom, "AVISORIENTATION")                                                                              \
  E(Gestionnaire, TGestionnaireArticlesInitiauxAvisOrientation)                                          \
  E(Courante, TNetAvisOrientation, "TypeNetAvisOrientation", ParChamps, 8)                               \
  E(Champ, Courante, 0, Cardinal, Ident, Ident, Copie)                                                   \
  E(Champ, Courante, 4, Chaine, Libelle, Libelle, Copie)

// Each count is two Cardinals (midday, evening), the locks two Booleans. The older layout is aligned on
// its doubles: padding after the ident, after the locks and at the end (to 80 bytes).
#define NV_STOCKAGE_ControleDemiPension(E)                                                               \
  E(Nom, "CONSTROLEDEMIPENSION")                                                                         \
  E(VersionCreation, 10, 0, 0, 0)                                                                        \
  E(Choix, TBXAvant11_0_0, PNV_TAMBRIX, 11, 0, 0)                                                        \
                                                                                                         \
  E(Courante, TNetControleDemiPension, "TypeNetControleDemiPension", Bloc, 70)                           \
  E(Champ, Courante, 0, Cardinal, Ident, Ident, Copie)                                                   \
  E(Champ, Courante, 4, Double, Date, Date, Copie)                                                       \
  E(Champ, Courante, 12, Double, Heure, Heure, Copie)                                                    \
  E(Champ, Courante, 20, Brut(2), Verrouille, Verrouille, Copie)                                         \
  E(Champ, Courante, 22, Brut(8), NombreInscrits, NombreInscrits, Copie)                                 \
  E(Champ, Courante, 30, Brut(8), NombreAbsentsPrevus, NombreAbsentsPrevus, Copie)                       \
  E(Champ, Courante, 38, Brut(8), NombreRepasAPreparer, NombreRepasAPreparer, Copie)                     \
  E(Champ, Courante, 46, Brut(8), NombreRepasAPreparerSup, NombreRepasAPreparerSup, Copie)               \
  E(Champ, Courante, 54, Brut(8), NombreRepasServis, NombreRepasServis, Copie)                           \
  E(Champ, Courante, 62, Brut(8), NombreRepasServisSup, NombreRepasServisSup, Copie)                     \
                                                                                                         \
  E(Ancienne, TBXAvant11_0_0, TNetControleDemiPensionTBXAvant11_0_0, "TypeNetControleDemiPensionTBXAvant11_0_0", \
    Bloc, 80)                                                                                            \
  E(Champ, TBXAvant11_0_0, 0, Cardinal, Ident, Ident, Copie)                                             \
  E(Bourrage, TBXAvant11_0_0, 4, 4)                                                                      \
  E(Champ, TBXAvant11_0_0, 8, Double, Date, Date, Copie)                                                 \
  E(Champ, TBXAvant11_0_0, 16, Double, Heure, Heure, Copie)                                              \
  E(Champ, TBXAvant11_0_0, 24, Brut(2), Verrouille, Verrouille, Copie)                                   \
  E(Bourrage, TBXAvant11_0_0, 26, 2)                                                                     \
  E(Champ, TBXAvant11_0_0, 28, Brut(8), NombreInscrits, NombreInscrits, Copie)                           \
  E(Champ, TBXAvant11_0_0, 36, Brut(8), NombreAbsentsPrevus, NombreAbsentsPrevus, Copie)                 \
  E(Champ, TBXAvant11_0_0, 44, Brut(8), NombreRepasAPreparer, NombreRepasAPreparer, Copie)               \
  E(Champ, TBXAvant11_0_0, 52, Brut(8), NombreRepasAPreparerSup, NombreRepasAPreparerSup, Copie)         \
  E(Champ, TBXAvant11_0_0, 60, Brut(8), NombreRepasServis, NombreRepasServis, Copie)                     \
  E(Champ, TBXAvant11_0_0, 68, Brut(8), NombreRepasServisSup, NombreRepasServisSup, Copie)                    \
  E(Bourrage, TBXAvant11_0_0, 76, 4)
// clang-format on

NV_STOCKAGE(Civilite)
NV_STOCKAGE(ActeurDossier)
NV_STOCKAGE(AvisOrientation)
NV_STOCKAGE(ControleDemiPension)

}  // namespace nv
