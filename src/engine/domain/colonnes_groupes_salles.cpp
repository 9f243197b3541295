// The group and room lists' columns.
#include <array>
#include <cmath>
#include <cstdlib>

#include "core/date_heure.h"
#include "core/textes_traduits.h"
#include "engine/domain/acces_articles.h"
#include "engine/domain/colonnes_listes.h"
#include "engine/domain/domaines_evaluation.h"
#include "engine/domain/effectifs.h"
#include "engine/domain/eleves_mef.h"
#include "engine/domain/occupation.h"
#include "engine/domain/salles.h"
#include "engine/domain/valeurs_tri_cours.h"
#include "model/params/requetes_modification_ressource.h"
#include "model/params/requetes_visu_cours.h"
#include "model/params/requetes_visu_ressource.h"
#include "model/shared/table_drv_calendrier.h"
#include "model/shared/table_drv_contrat.h"
#include "model/shared/table_drv_niveau.h"
#include "model/shared/table_drv_salle.h"
#include "model/timetable/base_xi_zyv.h"
#include "model/timetable/table_zyv_groupe.h"
#include "model/timetable/table_zyv_modifications_publications.h"

namespace nv {
namespace {
namespace cellules_groupes_salles {

using G = TypeGenreRessource;
using C = TypeContexteCellules;
using V = TypeVideColonne;
using L = TypeLectureSeuleColonne;
using P = TBaseXiZYV&;
using N = uint32_t;

// Returns the group by value, so the column routines hold no pointer into the table. Without
// FGroupe the record stays value-initialised, which the size columns show as a dash and the GEP
// column as a blank.
TypeGroupe GroupeCellule(P ABase, N ANumero) {
  TypeGroupe g{};
  if (ABase.FGroupe) ABase.FGroupe->TryGet(ANumero, g);
  return g;
}

TypeSalle SalleCellule(P ABase, N ANumero) {
  TypeSalle s{};
  if (ABase.FSalle) ABase.FSalle->TryGet(ANumero, s);
  return s;
}

std::string DerniereModifCellule(P ABase, TypeGenreRessourceEx AGenre, N ANumero) {
  if (!ABase.FRequetesModificationRessource) return {};
  const TDateTime date = ABase.FRequetesModificationRessource->DerniereDateDeModificationRessourceNumeroDuGenre(
      AGenre, ANumero, DomainePeriodeChoisie(&ABase), TypeGenreModificationRessource::gmrEdt);
  // A zero date gives a blank, since formatting it would show day zero of the TDateTime scale as
  // if it were a real change.
  return date == 0 ? std::string() : DateEnChaineCourte(date);
}

// The level key of a group: the complement of the number its level's text reads, 0 without one.
int64_t CleNiveauGroupe(P ABase, N ANumero) {
  const TypeGroupe g = GroupeCellule(ABase, ANumero);
  const auto* niveau = Article(ABase.FNiveau, g.NumeroNiveau);
  if (!niveau) return 0;
  const std::string texte = niveau->FContenu.Libelle;
  if (texte.empty()) return 0;
  // atoi keeps only the leading number, and the complement reverses the order: "6EME" gives ~6 =
  // -7 and "3EME" gives ~3 = -4, so in ascending order the higher number comes first. Text with no
  // leading number reads 0 and gives -1, still ahead of the 0 of a group without a level.
  return ~static_cast<int32_t>(std::atoi(texte.c_str()));
}

std::string NiveauGroupeCellule(P ABase, N ANumero) {
  const auto* niveau = Article(ABase.FNiveau, GroupeCellule(ABase, ANumero).NumeroNiveau);
  return niveau ? std::string(niveau->FContenu.Libelle) : std::string();
}

// The calendar comes from the context and not from the group's record, so the caller must set
// CalendrierLigne for each row; 0 gives a blank without a look in the table.
std::string CalendrierLigneCellule(P ABase, const C& AContexte) {
  const TypeCalendrier* calendrier = ABase.FCalendrier && AContexte.CalendrierLigne != 0
                                         ? ABase.FCalendrier->Contenu(AContexte.CalendrierLigne)
                                         : nullptr;
  return calendrier ? std::string(calendrier->Libelle) : std::string();
}

// A group of components left with the contract table's empty contract has an incorrect contract.
std::string ContratGroupeCellule(P ABase, N ANumero) {
  const TypeGroupe g = GroupeCellule(ABase, ANumero);
  const bool composantes = ABase.FRelationGroupeComposante &&
                           !ABase.FRelationGroupeComposante->NumerosArticlesDeGroupeNumero(ANumero).empty();
  // Both conditions are needed: a group without components that has the empty contract still goes
  // through StrLibelleContratNumero, as does a group of components with another contract.
  if (composantes && ABase.FContrat && g.NumeroContrat == ABase.FContrat->NumeroArticleVide())
    return TexteTraduit("WinAffGroupeContratIncorrect");
  return StrLibelleContratNumero(ABase, g.NumeroContrat);
}

// Depth is the number of groups ListeGroupes returns for the room. ColSalleNom indents by three
// spaces for each, so a room with two groups starts after six spaces.
uint32_t ProfondeurSalleCellule(N ANumero) {
  const TCardinalDynArray groupes = TRelationSalles::ListeGroupes(ANumero, false);
  return static_cast<uint32_t>(groupes.size());
}

// True as soon as the room has one group. The room columns then leave the site blank and give
// capacity and occupation a key of 0, whatever their values.
bool SalleFilleCellule(N ANumero) { return !TRelationSalles::ListeGroupes(ANumero, false).empty(); }

// Row position is the column number, so inserting or moving a row changes what callers get for the
// columns after it, and the size of 11 must follow.
const std::array<TDescripteurColonne, 11> GColonnesGroupes = {{
    {"ColGroupeBidon", nullptr, nullptr, V::Jamais, L::LectureSeule, AlignementGauche},
    {"ColGroupeNom",
     [](P b, const C&, N n) {
       return b.FRequetesVisuRessource ? b.FRequetesVisuRessource->StrNomGroupe(n) : std::string();
     },
     [](P, const C&, N) -> int64_t { return 0; }, V::Jamais, L::RegleNom, AlignementGauche},
    {"ColGroupeEff",
     [](P b, const C&, N n) {
       const uint32_t e = GroupeCellule(b, n).Effectif;
       // A size of 0 is shown as a dash, gets the largest key and, through ValeurNulle, counts as
       // empty; a size of 24 gives "24" and key 24.
       return e == 0 ? std::string("-") : std::to_string(e);
     },
     [](P b, const C&, N n) { return MaxSiNulCleColonne(GroupeCellule(b, n).Effectif); }, V::ValeurNulle, L::SelonListe,
     AlignementDroite},
    {"ColGroupeEffSaisi",
     [](P b, const C&, N n) {
       const uint32_t e = GroupeCellule(b, n).Effectif;
       return e == 0 ? std::string("-") : std::to_string(e);
     },
     [](P b, const C&, N n) { return MaxSiNulCleColonne(GroupeCellule(b, n).Effectif); }, V::ValeurNulle, L::SelonListe,
     AlignementDroite},
    {"ColGroupeEffCalcule",
     [](P, const C&, N n) { return std::to_string(TEffectif::EffectifCalculeDeRessourceNumero(G::Groupe, n)); },
     [](P, const C&, N n) { return MaxSiNulCleColonne(TEffectif::EffectifCalculeDeRessourceNumero(G::Groupe, n)); },
     V::Jamais, L::LectureSeule, AlignementDroite},
    {"ColGroupeNiv", [](P b, const C&, N n) { return NiveauGroupeCellule(b, n); },
     [](P b, const C&, N n) { return CleNiveauGroupe(b, n); }, V::Jamais, L::SelonListe, AlignementGauche},
    {"ColGroupeOcc", [](P, const C&, N n) { return StrOccupationRessource(G::Groupe, n); },
     [](P, const C&, N n) {
       TypeDuree d{};
       // OccupationRessource fills d, and the key is its length in seconds, so rows sort by
       // duration and not by the displayed text: 90 minutes give 5400.
       OccupationRessource(G::Groupe, n, d);
       return SecondesCleColonne(d);
     },
     V::Jamais, L::LectureSeule, AlignementDroite},
    {"ColGroupeCalendrier", [](P b, const C& c, N) { return CalendrierLigneCellule(b, c); }, nullptr, V::TexteVide,
     L::LectureSeule, AlignementGauche},
    {"ColGroupeNomGroupeGEP",
     [](P b, const C&, N n) {
       const uint32_t gep = GroupeCellule(b, n).NumeroGroupeGEP;
       // Number 0 means no linked group, either object may be absent, and the number may have no
       // record in FGroupeGEP; the name is asked for only once these tests pass.
       return gep != 0 && b.FRequetesVisuGroupeGEP && b.FGroupeGEP && b.FGroupeGEP->Existe(gep)
                  ? b.FRequetesVisuGroupeGEP->StrNomGroupeGEP(gep)
                  : std::string();
     },
     nullptr, V::TexteVide, L::SelonListe, AlignementGauche},
    {"ColGroupeContrat", [](P b, const C&, N n) { return ContratGroupeCellule(b, n); }, nullptr, V::TexteVide,
     L::SelonListeEtContrat, AlignementGauche},
    {"ColGroupeDerniereModif",
     [](P b, const C&, N n) { return DerniereModifCellule(b, TypeGenreRessourceEx::greGroupe, n); },
     [](P, const C&, N) -> int64_t { return 0; }, V::Jamais, L::SelonListe, AlignementCentre},
}};

// The name, information, e-mail and last modification columns return key 0 for every room, so
// their keys alone leave the order of the rows undecided.
const std::array<TDescripteurColonne, 9> GColonnesSalles = {{
    {"ColSalleBidon", nullptr, nullptr, V::Jamais, L::LectureSeule, AlignementGauche},
    {"ColSalleNom",
     [](P b, const C&, N n) { return std::string(3 * ProfondeurSalleCellule(n), ' ') + SalleCellule(b, n).Nom; },
     [](P, const C&, N) -> int64_t { return 0; }, V::Jamais, L::SelonListe, AlignementGauche},
    {"ColSalleSite",
     [](P, const C&, N n) { return SalleFilleCellule(n) ? std::string() : StrNomSiteNumero(NumeroSiteSalle(n)); },
     nullptr, V::TexteVide, L::SelonListe, AlignementGauche},
    {"ColSalleEff",
     [](P b, const C&, N n) {
       const uint32_t c = SalleCellule(b, n).Capacite;
       // Unlike a group's size, a capacity of 0 is shown as a dash but is not an empty cell,
       // because this row's rule is Jamais.
       return c == 0 ? std::string("-") : std::to_string(c);
     },
     [](P b, const C&, N n) -> int64_t {
       // A room inside a group gets 0 although its text still shows the capacity. For other rooms
       // 30 gives 30, and 0 gives the largest key, which sorts last.
       return SalleFilleCellule(n) ? 0 : MaxSiNulCleColonne(SalleCellule(b, n).Capacite);
     },
     V::Jamais, L::SelonListe, AlignementDroite},
    {"ColSalleNb", [](P b, const C&, N n) { return std::to_string(SalleCellule(b, n).NombreDOccurences); },
     [](P b, const C&, N n) -> int64_t { return SalleCellule(b, n).NombreDOccurences; }, V::Jamais,
     L::SelonListeSaufSalleSimpleDansGroupe, AlignementDroite},
    {"ColSalleOcc", [](P, const C&, N n) { return StrOccupationRessource(G::Salle, n); },
     [](P, const C&, N n) -> int64_t {
       // Tested first, so no duration is computed for the key of a room inside a group; its text
       // still comes from StrOccupationRessource.
       if (SalleFilleCellule(n)) return 0;
       TypeDuree d{};
       OccupationRessource(G::Salle, n, d);
       return SecondesCleColonne(d);
     },
     V::Jamais, L::LectureSeule, AlignementDroite},
    {"ColSalleInfos", [](P b, const C&, N n) { return SalleCellule(b, n).Infos; },
     [](P, const C&, N) -> int64_t { return 0; }, V::TexteVide, L::SelonListe, AlignementGauche},
    {"ColSalleDerniereModif",
     [](P b, const C&, N n) { return DerniereModifCellule(b, TypeGenreRessourceEx::greSalle, n); },
     [](P, const C&, N) -> int64_t { return 0; }, V::Jamais, L::SelonListe, AlignementCentre},
    {"ColSalleEmailResponsable", [](P b, const C&, N n) { return SalleCellule(b, n).EmailResponsable; },
     [](P, const C&, N) -> int64_t { return 0; }, V::TexteVide, L::SelonListe, AlignementGauche},
}};

}  // namespace cellules_groupes_salles
}  // namespace

// The span views a static array, so it stays valid after the call and its data pointer is the same
// each time, which ValeurCellule relies on.
std::span<const TDescripteurColonne> ColonnesGroupes() { return cellules_groupes_salles::GColonnesGroupes; }
std::span<const TDescripteurColonne> ColonnesSalles() { return cellules_groupes_salles::GColonnesSalles; }

}  // namespace nv
