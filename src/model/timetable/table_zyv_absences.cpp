// Generated parts and rules of the absence reasons, the absences and their teachers.
#include "model/timetable/table_zyv_absences.h"

#include "model/shared/table_drv_professeur.h"
#include "model/timetable/parcours_liens.h"
#include "model/timetable/table_zyv_classe.h"

namespace nv {

// Answers questions about absences by reading the articles and indexes of three tables. A reason
// is looked up by its number, an absence points to its reason through NumeroMotif, and link
// articles pair absences with teachers. The list queries take their order from the index they
// walk, so changing an index's fields changes what callers receive. Only the group, class and
// class part query crosses tables, reading the absence's genre before its links.
NV_TABLE_DEFINITIONS(MotifAbsenceRessource)
NV_TABLE_DEFINITIONS(AbsenceRessource)
NV_TABLE_DEFINITIONS(RelationAbsenceProf)

// --- Reasons ---

bool TXiMotifAbsenceRessource::EstUnMotifStandard(uint32_t ANumero) const {
  const TArticleXi<TypeMotifAbsenceRessource>* article = GetArticle(ANumero);
  // A missing article gives false, so EstModifiable and EstSupprimable then leave the answer to
  // the base.
  return article && article->FContenu.GenreDefaut != TypeMotifAbsenceParDefaut::madAucun;
}

TypeStatutMotif TXiMotifAbsenceRessource::StatutMotif(uint32_t ANumero, TypeGenreRessource AGenreRessource) const {
  const TArticleXi<TypeMotifAbsenceRessource>* article = GetArticle(ANumero);
  return article ? article->FContenu.StatutMotif[AGenreRessource] : TypeStatutMotif::SMAucun;
}

// --- Absences ---

void TXiAbsenceRessource::InitialiserArticle(TypeAbsenceRessource& AAbsence) {
  TXiAbsenceRessource_Base::InitialiserArticle(AAbsence);
  // The reference to the reason refuses zero, so a reason must be set before the article can be
  // stored.
  AAbsence.NumeroMotif = 0;
}

namespace {

// Search key for the indexes that begin with the genre; the fields left at zero must stay outside
// the compared prefix.
TypeAbsenceRessource MasqueRessource(TypeGenreRessource AGenre, uint32_t ANumero) {
  TypeAbsenceRessource masque{};
  masque.GenreRessource = AGenre;
  masque.NumeroRessource = ANumero;
  return masque;
}

auto MemeRessource(TypeGenreRessource AGenre, uint32_t ANumero) {
  return [AGenre, ANumero](const TypeAbsenceRessource& A) {
    return A.GenreRessource == AGenre && A.NumeroRessource == ANumero;
  };
}
bool Toutes(const TypeAbsenceRessource&) { return true; }

}  // namespace

TCardinalDynArray TXiAbsenceRessource::NumerosArticlesDeRessourceNumeroEtGenre(uint32_t ANumero,
                                                                               TypeGenreRessource AGenre) {
  // The 2 limits the match to genre and resource number, the index's leading fields; the mask's
  // zero PlaceFin plays no part.
  return NumerosDeLaCle(*FIndexParRessourceEtFin, MasqueRessource(AGenre, ANumero), 2, MemeRessource(AGenre, ANumero),
                        Toutes);
}

TCardinalDynArray TXiAbsenceRessource::NumerosArticlesDeRessourceNumeroEtGenreParDebut(uint32_t ANumero,
                                                                                       TypeGenreRessource AGenre) {
  return NumerosDeLaCle(*FIndexParRessourceDebutEtMotif, MasqueRessource(AGenre, ANumero), 2,
                        MemeRessource(AGenre, ANumero), Toutes);
}

TCardinalDynArray TXiAbsenceRessource::NumerosArticlesDuGenre(TypeGenreRessource AGenre) {
  // One compared field, the genre: the resource number 0 is not in this index, so it excludes
  // nothing.
  return FIndexParGenreEtDebut->TrouverNumeros(MasqueRessource(AGenre, 0), 1).ToArray();
}

bool TXiAbsenceRessource::ContientPlaces(uint32_t ANumeroAbsence, uint32_t APlaceDebut, uint32_t APlaceFin) const {
  const TypeAbsenceRessource& absence = GetArticleEx(ANumeroAbsence)->FContenu;
  // With an absence over 10..20, 12..20 gives true and 12..21 false. The bounds must arrive in
  // order, as they are not compared with each other.
  return absence.PlaceDebut <= APlaceDebut && APlaceFin <= absence.PlaceFin;
}

bool TXiAbsenceRessource::ToutesLesAbsencesOntLeMemeMotif(const TCardinalDynArray& ANumerosAbsences) const {
  if (ANumerosAbsences.empty()) return false;
  const uint32_t motif = GetArticleEx(ANumerosAbsences.front())->FContenu.NumeroMotif;
  // Stops at the first different reason: with reasons 3, 5 and then a missing absence, the result
  // is false and nothing is raised.
  for (uint32_t numero : ANumerosAbsences)
    if (GetArticleEx(numero)->FContenu.NumeroMotif != motif) return false;
  return true;
}

// --- Teachers of an absence ---

TCardinalDynArray TXiRelationAbsenceProf::NumerosProfsDAbsenceNumero(uint32_t ANumero) {
  // The index leads with the absence, so its links are adjacent and already sorted by teacher.
  return ChampsDesLiensDe(*FIndexParAbsenceEtProf, ANumero, &TypeRelationAbsenceProf::NumeroAbsence,
                          &TypeRelationAbsenceProf::NumeroProf);
}

TCardinalDynArray TXiRelationAbsenceProf::NumerosAbsencesDeProfNumero(uint32_t ANumero) {
  return ChampsDesLiensDe(*FIndexParProfEtAbsence, ANumero, &TypeRelationAbsenceProf::NumeroProf,
                          &TypeRelationAbsenceProf::NumeroAbsence);
}

void TXiRelationAbsenceProf::ListeDesProfsAssociesAAbsenceClasseNumero(uint32_t ANumeroAbsence, ListeCardinal& AListe) {
  // Cleared before the absence is read, so an exception cannot leave earlier contents in the list.
  AListe.Clear();
  switch (FTableAbsenceRessource->GetArticleEx(ANumeroAbsence)->FContenu.GenreRessource) {
    case TypeGenreRessource::Groupe:
    case TypeGenreRessource::Classe:
    case TypeGenreRessource::PartieDivision:
      for (uint32_t lien : NumerosArticlesDAbsenceNumero(ANumeroAbsence))
        AListe.Add(GetArticleEx(lien)->FContenu.NumeroProf);
      break;
    default: break;
  }
}

}  // namespace nv
