// Storage of the school calendars ("CALENDRIER") and of the week alternations ("ALTERNANCE").
//
// The alternations carry a creation origin that marks the standard ones. This product's layouts before
// 16 had none: their reader gives it back from the code and the numerator (`OrigineAlternanceAvantDravon`),
// with codes that depend on the distribution country. The older calendars had no weekly model: their
// third model is the custom one.
//
// Threads: the base's (the distribution country is read, never written).
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "core/pays_distribution.h"
#include "model/shared/service_drv_articles_vocabulaire.h"
#include "model/shared/table_drv_alternance.h"
#include "model/shared/table_drv_calendrier.h"
#include "model/timetable/gestionnaire_articles_initiaux_dravon.h"
#include "storage/shared/declaration_stockage.h"

namespace nv {

// The origin of an alternation of a base that did not store it: an empty code is the empty alternation;
// the twelve standard codes of the country (case aside) give their origins; "F<i>" with numerator 0, or
// "<i>" with numerator 1, for i from 1 to 52, is an alternation made for one week; anything else was
// made by a user.
TypeOrigineCreationAlternance OrigineAlternanceAvantDravon(const std::string& ACode, uint32_t ANumerateur,
                                                           TypePaysDistribution APays);

struct TReglesNetCalendrier {
  // The older models: 0 and 1 kept, 2 (the last one then) is the custom model.
  static constexpr stockage::TPaireValeurs<uint8_t, TypeModeleCalendrier> ModelesAnciens[] = {
      {0, TypeModeleCalendrier::Trimestriel},
      {1, TypeModeleCalendrier::Semestriel},
      {2, TypeModeleCalendrier::Personnalise}};
};

struct TReglesNetAlternance {
  // The code, and the origin it stands for with the numerator already read.
  static void CodeAncien(stockage::TContexteCodec& AContexte, const std::string& ACode, TypeAlternance& AArticle);
  // The 7 bytes of weeks, the domain's last byte 0.
  static void SemainesAnciennes(stockage::TContexteCodec& AContexte, const std::array<uint8_t, 7>& ASemaines,
                                TypeAlternance& AArticle);
};

// The five standard alternations: the empty one (no code, no week), the weekly "H" (numerator N, the
// year's number of weeks) and the fortnightly "Q", "Q1", "Q2" (numerator (N + 1) div 2), every week.
// Each is found by its origin, else (unless only searching) created through the alternations' service;
// the number found or created (0 when none) becomes the table's standard alternation of that origin.
class TGestionnaireArticlesInitiauxAlternance : public TGestionnaireArticlesInitiauxDravon {
  NV_CLASSE(TGestionnaireArticlesInitiauxAlternance, TGestionnaireArticlesInitiauxDravon)
 public:
  using TGestionnaireArticlesInitiauxDravon::TGestionnaireArticlesInitiauxDravon;
  void GererArticlesPreExistants(bool AChercherSeulement) override;
};

// clang-format off
#define NV_STOCKAGE_Calendrier(E)                                                                        \
  E(Nom, "CALENDRIER")                                                                                   \
  E(Regles, TReglesNetCalendrier)                                                                        \
  E(Choix, ZYVAvant1500, PNV_ZYV, 14, 0, 99, 0)                                                          \
                                                                                                         \
  E(Courante, TNetCalendrier, "TypeNetCalendrier", Bloc, 61)                                             \
  E(Champ, Courante, 0, Cardinal, Ident, Ident, Copie)                                                   \
  E(Champ, Courante, 4, W(25), Libelle, Libelle, Copie)                                                  \
  E(Champ, Courante, 56, Enum, ModeleCalendrier, ModeleCalendrier, Copie)                                \
  E(Champ, Courante, 57, Cardinal, Rang, Rang, Copie)                                                    \
                                                                                                         \
  E(Ancienne, ZYVAvant1500, TNetCalendrierZYVAvant1500, "TypeNetCalendrierZYVAvant1500", Bloc, 36)       \
  E(Champ, ZYVAvant1500, 0, Cardinal, Ident, Ident, Copie)                                               \
  E(Champ, ZYVAvant1500, 4, ASlot(26), Libelle, Libelle, Copie)                                          \
  E(Champ, ZYVAvant1500, 30, Octet, ModeleCalendrier, ModeleCalendrier, Valeurs(ModelesAnciens))         \
  E(Bourrage, ZYVAvant1500, 31, 1)                                                                       \
  E(Champ, ZYVAvant1500, 32, Cardinal, Rang, Rang, Copie)

#define NV_STOCKAGE_Alternance(E)                                                                        \
  E(Nom, "ALTERNANCE")                                                                                   \
  E(Regles, TReglesNetAlternance)                                                                        \
  E(Gestionnaire, TGestionnaireArticlesInitiauxAlternance)                                               \
  E(Choix, ZYVAvant1500, PNV_ZYV, 14, 0, 99, 0)                                                          \
  E(Choix, ZYVAvant1600, PNV_ZYV, 15, 0, 99, 0)                                                          \
                                                                                                         \
  E(Courante, TNetAlternance, "TypeNetAlternance", Bloc, 26)                                             \
  E(Champ, Courante, 0, Cardinal, Ident, Ident, Copie)                                                   \
  E(Champ, Courante, 4, Enum, OrigineCreation, OrigineCreation, Copie)                                   \
  E(Champ, Courante, 5, W(3), Code, Code, Copie)                                                         \
  E(Champ, Courante, 13, Cardinal, Numerateur, Numerateur, Copie)                                        \
  E(Champ, Courante, 17, Brut(1), ChoixFrequence, ChoixFrequence, Copie)                                 \
  E(Champ, Courante, 18, Brut(8), DomaineAlternance, DomaineAlternance, Copie)                           \
                                                                                                         \
  E(Ancienne, ZYVAvant1600, TNetAlternanceZYVAvant1600, "TypeNetAlternanceZYVAvant1600", Bloc, 25)       \
  E(Champ, ZYVAvant1600, 0, Cardinal, Ident, Ident, Copie)                                               \
  E(Champ, ZYVAvant1600, 4, W(3), Code, Code, Crochet(CodeAncien))                                       \
  E(Champ, ZYVAvant1600, 12, Cardinal, Numerateur, Numerateur, Copie)                                    \
  E(Champ, ZYVAvant1600, 16, Brut(1), ChoixFrequence, ChoixFrequence, Copie)                             \
  E(Champ, ZYVAvant1600, 17, Brut(8), DomaineAlternance, DomaineAlternance, Copie)                       \
                                                                                                         \
  E(Ancienne, ZYVAvant1500, TNetAlternanceZYVAvant1500, "TypeNetAlternanceZYVAvant1500", Bloc, 20)       \
  E(Champ, ZYVAvant1500, 0, Cardinal, Ident, Ident, Copie)                                               \
  E(Champ, ZYVAvant1500, 4, ASlot(4), Code, Code, Crochet(CodeAncien))                                   \
  E(Champ, ZYVAvant1500, 8, Cardinal, Numerateur, Numerateur, Copie)                                     \
  E(Champ, ZYVAvant1500, 12, Brut(1), ChoixFrequence, ChoixFrequence, Copie)                             \
  E(Champ, ZYVAvant1500, 13, Brut(7), DomaineAlternance, DomaineAlternance, Crochet(SemainesAnciennes))
// clang-format on

NV_STOCKAGE(Calendrier)
NV_STOCKAGE(Alternance)

}  // namespace nv
