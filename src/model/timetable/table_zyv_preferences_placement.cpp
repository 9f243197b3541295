// Generated parts and rules of the placement preferences, room-group priorities and relaxations.
#include "model/timetable/table_zyv_preferences_placement.h"

#include "model/shared/table_drv_matiere.h"
#include "model/shared/table_drv_professeur.h"
#include "model/shared/table_drv_salle.h"
#include "model/timetable/parcours_liens.h"
#include "model/timetable/table_zyv_classe.h"
#include "model/timetable/table_zyv_groupe.h"
#include "model/timetable/table_zyv_partie_de_classe.h"

namespace nv {

// Fills new records and answers look-ups for placement preferences, room-group priorities and
// relaxations. A resource is identified by genre and number together, so the look-ups by resource
// compare both. Those an index can serve search it with a partly filled record; the others filter
// a scan of the creation index.
NV_TABLE_DEFINITIONS(PrefsOptim)
NV_TABLE_DEFINITIONS(PrioriteRessourceGroupeDeSalles)
NV_TABLE_DEFINITIONS(RelationAssouplissementMatiereRessource)

// --- Preferences ---

void TXiPrefsOptim::InitialiserArticle(TypePrefsOptim& APrefsOptim) {
  TXiPrefsOptim_Base::InitialiserArticle(APrefsOptim);
  APrefsOptim.Preference = TypePrefAmenagementOptim::paoAucune;
  APrefsOptim.NbTrous = NbTrousParDefaut;
}

TCardinalDynArray TXiPrefsOptim::NumerosArticlesDeRessourceNumeroEtGenre(uint32_t ANumero, TypeGenreRessource AGenre) {
  TypePrefsOptim masque{};
  masque.GenreRessource = AGenre;
  masque.NumeroRessource = ANumero;
  return FIndexParRessource->TrouverNumeros(masque, 2).ToArray();
}

TypePrefsOptim TXiPrefsOptim::GetOrDefault(TypeGenreRessource AGenreRessource, uint32_t ANumeroRessource) {
  TypePrefsOptim resultat;
  // The same record is both the default answer and the search key. Initialising must come first,
  // or it would erase the genre and number set next. When the search finds nothing the record is
  // returned as it stands: for a room 12 without preferences, paoAucune, 2 hours of gaps and Ident
  // 0.
  InitialiserArticle(resultat);
  resultat.GenreRessource = AGenreRessource;
  resultat.NumeroRessource = ANumeroRessource;
  FIndexParRessource->TrouverArticle(resultat, 0);
  return resultat;
}

// --- Room-group priorities ---

void TXiPrioriteRessourceGroupeDeSalles::InitialiserArticle(TypePrioriteRessourceGroupeDeSalles& APriorite) {
  TXiPrioriteRessourceGroupeDeSalles_Base::InitialiserArticle(APriorite);
  APriorite.NumeroGroupeDeSalles = 0;
  APriorite.NumeroRessource = 0;
  APriorite.GenreRessource = TypeGenreRessource::Classe;
}

TCardinalDynArray TXiPrioriteRessourceGroupeDeSalles::NumerosArticlesDeRessourceNumeroEtGenre(
    uint32_t ANumero, TypeGenreRessource AGenre) {
  // Both indexes of this table start with the room group, so neither can find a resource alone and
  // the articles are scanned.
  return ArticlesTels(*FIndexCreation, [&](const TypePrioriteRessourceGroupeDeSalles& A) {
    return A.GenreRessource == AGenre && A.NumeroRessource == ANumero;
  });
}

TCardinalDynArray TXiPrioriteRessourceGroupeDeSalles::NumerosArticlesDeGroupeDeSallesNumero(uint32_t ANumero) {
  TypePrioriteRessourceGroupeDeSalles masque{};
  masque.NumeroGroupeDeSalles = ANumero;
  // Level 1 compares the group only. Priorities increase within one genre, not over the whole
  // list: a priority 3 of an earlier genre precedes a priority 1 of a later one.
  return FIndexParGroupeEtGenreEtPriorite->TrouverNumeros(masque, 1).ToArray();
}

// --- Relaxations ---

void TXiRelationAssouplissementMatiereRessource::InitialiserArticle(
    TypeRelationAssouplissementMatiereRessource& ARelation) {
  TXiRelationAssouplissementMatiereRessource_Base::InitialiserArticle(ARelation);
  ARelation.Diagnostic = TypeDiagnostic::DiagAucun;
  ARelation.GenreRessource = TypeGenreRessource::Classe;
  // A record left with these defaults has the same four-field key as the reserved empty
  // relaxation, and that index is unique, so a creator has to change at least one of them before
  // adding it.
  ARelation.NumeroRessource = FTableClasse ? FTableClasse->FNumeroArticleVide : 0;
  ARelation.NumeroMatiere = FTableMatiere ? FTableMatiere->FNumeroArticleVide : 0;
}

TCardinalDynArray TXiRelationAssouplissementMatiereRessource::NumerosArticlesDeRessourceNumero(uint32_t ANumero) {
  return ArticlesTels(*FIndexCreation, [ANumero](const TypeRelationAssouplissementMatiereRessource& A) {
    // Numbers are distinct only within a genre, hence the test on Classe. The index starts with
    // the diagnostic, so it cannot serve this search.
    return A.GenreRessource == TypeGenreRessource::Classe && A.NumeroRessource == ANumero;
  });
}

}  // namespace nv
