// Absences of resources and their reasons.
#include "engine/domain/absences_ressource.h"

#include <cmath>
#include <limits>
#include <vector>

#include "app/affichages_listes.h"
#include "engine/domain/domaines_evaluation.h"
#include "engine/domain/occupation.h"
#include "engine/domain/parcours_articles.h"
#include "engine/domain/semaines_libelles.h"
#include "model/params/parametres_annee.h"
#include "model/params/parametres_grille.h"
#include "model/params/requetes_contraintes.h"
#include "model/params/requetes_places.h"
#include "model/params/requetes_ressource.h"
#include "model/shared/genres_semaines.h"
#include "model/shared/table_drv_professeur.h"
#include "model/timetable/base_xi_zyv.h"
#include "model/timetable/service_zyv_cours.h"
#include "model/timetable/table_zyv_absences.h"
#include "model/timetable/table_zyv_annulation_cours.h"
#include "model/timetable/table_zyv_cours.h"
#include "model/timetable/table_zyv_disponibilite.h"
#include "model/timetable/table_zyv_partie_de_classe.h"
#include "model/timetable/table_zyv_relation_cours_ressource.h"
#include "model/timetable/types_cours.h"

namespace nv {

namespace {

// Answers questions about reasons for absence and about the absences of resources, and links
// absences to courses. Reasons are read per resource kind through their status, and absences
// through the index by kind, resource and end. Course checks go from a course to its children,
// then to the resources tied to it, then to the absences of each resource, week by week; a
// collector passed down gathers the absences and weeks found, from which the course is cancelled.
// The tables of the base are the shared state: a search moves the current article of the absence
// table, so callers that must not disturb it take a `TSauvegardeCourants` first. The last
// functions prepare the absence views: closed days, displayed weeks and refreshes.
constexpr uint32_t TousUns = std::numeric_limits<uint32_t>::max();

// Raises when the base has no table of reasons, so callers use the reference without a test.
// Functions that must answer quietly test `FMotifAbsenceRessource` themselves instead.
TXiMotifAbsenceRessource& Motifs(TBaseXiZYV& ABase) {
  if (!ABase.FMotifAbsenceRessource) throw EExceptionArticleInexistant(nullptr, 0);
  return *ABase.FMotifAbsenceRessource;
}
TXiAbsenceRessource& Absences(TBaseXiZYV& ABase) {
  if (!ABase.FAbsenceRessource) throw EExceptionArticleInexistant(nullptr, 0);
  return *ABase.FAbsenceRessource;
}
// The reference points into the article held by the table, not to a copy; a number without article
// raises.
const TypeMotifAbsenceRessource& Motif(TBaseXiZYV& ABase, uint32_t ANumero) {
  return Motifs(ABase).GetArticleEx(ANumero)->FContenu;
}
const TypeAbsenceRessource& Absence(TBaseXiZYV& ABase, uint32_t ANumero) {
  return Absences(ABase).GetArticleEx(ANumero)->FContenu;
}

// Groups count as class kinds here, whereas `EstAbsenceEleve` accepts only classes and parts.
bool EstGenreClasse(TypeGenreRessource AGenre) {
  return AGenre == TypeGenreRessource::Groupe || AGenre == TypeGenreRessource::Classe ||
         AGenre == TypeGenreRessource::PartieDivision;
}

// The kind indexes an array of the reason, so its range is checked first: a kind outside it
// answers `SMAucun`, which everywhere here means that the reason does not apply to that kind.
TypeStatutMotif StatutDe(const TypeMotifAbsenceRessource& AMotif, TypeGenreRessource AGenre) {
  return static_cast<size_t>(AGenre) < NombreGenresRessource ? AMotif.StatutMotif[AGenre] : TypeStatutMotif::SMAucun;
}

// The reasons of the kind in label order.
std::vector<uint32_t> MotifsDuGenreParLibelle(TBaseXiZYV& ABase, TypeGenreRessource AGenre) {
  std::vector<uint32_t> resultat;
  TXiMotifAbsenceRessource& motifs = Motifs(ABase);
  auto* index = motifs.FIndexParLibelle;
  // Ranks of the index start at 1, and walking them in order is what gives the label order;
  // nothing is sorted afterwards.
  for (uint32_t rang = 1; rang <= index->NombreArticlesIndex(); ++rang) {
    const uint32_t numero = index->NumeroDuRang(rang);
    if (const auto* article = motifs.GetArticle(numero))
      if (StatutDe(article->FContenu, AGenre) != TypeStatutMotif::SMAucun) resultat.push_back(numero);
  }
  return resultat;
}

// The annual places of one week: every calendar day of it owns a day of places, worked or not (the
// annual encoding of the places queries), so a week is 7 days of places, not the grid's working week.
uint32_t PlacesParSemaineAnnuelle(TBaseXiZYV& ABase) {
  // Without grid parameters the answer is 0, which callers must test before using it. With 10
  // places a day, a week has 70.
  auto* grille = ABase.FParametresGrille;
  return grille ? 7 * grille->PlacesParJour() : 0;
}

}  // namespace

// The status `AbsEleve` is shown as "Classe". The switch has no default case: a value without a
// label falls through to the empty string.
std::string LibelleStatutMotif(TypeStatutMotif AStatut) {
  switch (AStatut) {
    case TypeStatutMotif::SMAucun: return "Aucun";
    case TypeStatutMotif::Administratif: return "Administratif";
    case TypeStatutMotif::Personnel: return "Personnel";
    case TypeStatutMotif::Accompagnateur: return "Accompagnateur";
    case TypeStatutMotif::AbsEleve: return "Classe";
  }
  return {};
}

// --- Reasons ---

bool TMotifAbsenceRessource::GenreDefautExiste(TBaseXiZYV& ABase, TypeMotifAbsenceParDefaut AGenreDefaut) {
  // Walks the reasons up to the first one with this default kind; raises when the table of reasons
  // is absent.
  TXiMotifAbsenceRessource& motifs = Motifs(ABase);
  for (uint32_t numero : motifs.NumerosArticles())
    if (motifs.GetArticle(numero)->FContenu.GenreDefaut == AGenreDefaut) return true;
  return false;
}

std::string TMotifAbsenceRessource::StrLibelleMotif(TBaseXiZYV& ABase, uint32_t ANumero) {
  return Motif(ABase, ANumero).Libelle.VersChaine();
}

TColor TMotifAbsenceRessource::Couleur(TBaseXiZYV& ABase, uint32_t ANumero) {
  return Motif(ABase, ANumero).CouleurMotif;
}

TypeStatutMotif TMotifAbsenceRessource::StatutMotif(TBaseXiZYV& ABase, uint32_t ANumero,
                                                    TypeGenreRessource AGenreRessource) {
  Motif(ABase, ANumero);  // raises for a missing reason
  return Motifs(ABase).StatutMotif(ANumero, AGenreRessource);
}

std::string TMotifAbsenceRessource::StrStatutMotif(TBaseXiZYV& ABase, uint32_t ANumero,
                                                   TypeGenreRessource AGenreRessource) {
  return LibelleStatutMotif(StatutMotif(ABase, ANumero, AGenreRessource));
}

// `Accompagnateur` belongs both here and in `EstLieAuxProfesseurs`, so the two answers do not
// exclude each other: a reason with that status is linked to classes and to teachers.
bool TMotifAbsenceRessource::EstLieAuxClasses(TBaseXiZYV& ABase, uint32_t ANumero, TypeGenreRessource AGenreRessource) {
  const TypeStatutMotif statut = StatutMotif(ABase, ANumero, AGenreRessource);
  return statut == TypeStatutMotif::Accompagnateur || statut == TypeStatutMotif::AbsEleve;
}

bool TMotifAbsenceRessource::EstLieAuxProfesseurs(TBaseXiZYV& ABase, uint32_t ANumero,
                                                  TypeGenreRessource AGenreRessource) {
  const TypeStatutMotif statut = StatutMotif(ABase, ANumero, AGenreRessource);
  return statut == TypeStatutMotif::Administratif || statut == TypeStatutMotif::Personnel ||
         statut == TypeStatutMotif::Accompagnateur;
}

// The list is rebuilt at each call, here and in the rank functions below; in a loop over the ranks
// the cost is one full walk of the index per turn.
uint32_t TMotifAbsenceRessource::NombreDeMotifsDeGenre(TBaseXiZYV& ABase, TypeGenreRessource AGenreRessource) {
  return static_cast<uint32_t>(MotifsDuGenreParLibelle(ABase, AGenreRessource).size());
}

// Ranks run from 1 within the reasons of the kind, not within the whole index. If the kind keeps
// reasons 8, 3 and 5 in label order, rank 2 gives 3; ranks 0 and 4 answer false.
bool TMotifAbsenceRessource::NumeroDeMotifDeRangParLibelleDuGenre(TBaseXiZYV& ABase, TypeGenreRessource AGenreRessource,
                                                                  uint32_t ARang, uint32_t& ANumero) {
  const std::vector<uint32_t> motifs = MotifsDuGenreParLibelle(ABase, AGenreRessource);
  if (ARang >= 1 && ARang <= motifs.size()) {
    ANumero = motifs[ARang - 1];
    return true;
  }
  // On failure the output is overwritten with all ones, not left as it was, so it must not be used
  // as a reason number.
  ANumero = TousUns;
  return false;
}

// The inverse of `NumeroDeMotifDeRangParLibelleDuGenre`: with reasons 8, 3 and 5, number 3 gives
// rank 2. A reason that exists but has no status for this kind is not found.
bool TMotifAbsenceRessource::RangParLibelleDuGenreDeMotifNumero(TBaseXiZYV& ABase, TypeGenreRessource AGenreRessource,
                                                                uint32_t ANumero, uint32_t& ARang) {
  const std::vector<uint32_t> motifs = MotifsDuGenreParLibelle(ABase, AGenreRessource);
  for (size_t i = 0; i < motifs.size(); ++i)
    if (motifs[i] == ANumero) {
      ARang = static_cast<uint32_t>(i + 1);
      return true;
    }
  ARang = TousUns;
  return false;
}

// Copies the whole reason into AMotif, which is left untouched when the rank is out of range.
bool TMotifAbsenceRessource::MotifDeRangParLibelleDuGenre(TBaseXiZYV& ABase, TypeGenreRessource AGenreRessource,
                                                          uint32_t ARang, TypeMotifAbsenceRessource& AMotif) {
  uint32_t numero = 0;
  if (!NumeroDeMotifDeRangParLibelleDuGenre(ABase, AGenreRessource, ARang, numero)) return false;
  AMotif = Motif(ABase, numero);
  return true;
}

// --- Absences ---

uint32_t TAbsenceRessource::NumeroRessource(TBaseXiZYV& ABase, uint32_t ANumero) {
  return Absence(ABase, ANumero).NumeroRessource;
}
TypeGenreRessource TAbsenceRessource::GenreRessource(TBaseXiZYV& ABase, uint32_t ANumero) {
  return Absence(ABase, ANumero).GenreRessource;
}
bool TAbsenceRessource::EstAbsenceClasse(TBaseXiZYV& ABase, uint32_t ANumero) {
  return GenreRessource(ABase, ANumero) == TypeGenreRessource::Classe;
}
// A part of a class counts as well as a whole class, but a group does not.
bool TAbsenceRessource::EstAbsenceEleve(TBaseXiZYV& ABase, uint32_t ANumero) {
  const TypeGenreRessource genre = GenreRessource(ABase, ANumero);
  return genre == TypeGenreRessource::Classe || genre == TypeGenreRessource::PartieDivision;
}
bool TAbsenceRessource::EstAbsenceProfesseur(TBaseXiZYV& ABase, uint32_t ANumero) {
  return GenreRessource(ABase, ANumero) == TypeGenreRessource::Professeur;
}
// The status is looked up for the kind of the absence itself: the same reason can be linked to
// classes for one kind and not for another.
bool TAbsenceRessource::EstLieeAuxClasses(TBaseXiZYV& ABase, uint32_t ANumero) {
  const TypeAbsenceRessource& absence = Absence(ABase, ANumero);
  return TMotifAbsenceRessource::EstLieAuxClasses(ABase, absence.NumeroMotif, absence.GenreRessource);
}
bool TAbsenceRessource::EstLieeAuxProfesseurs(TBaseXiZYV& ABase, uint32_t ANumero) {
  const TypeAbsenceRessource& absence = Absence(ABase, ANumero);
  return TMotifAbsenceRessource::EstLieAuxProfesseurs(ABase, absence.NumeroMotif, absence.GenreRessource);
}

// A part of a class is also concerned by the absences of its class: if part 12 belongs to class 5,
// an absence of class 5 concerns part 12. The reverse does not hold, as an absence of part 12 does
// not concern class 5.
bool TAbsenceRessource::ConcerneLaRessource(TBaseXiZYV& ABase, const TypeAbsenceRessource& AAbsence,
                                            TypeGenreRessource AGenreRessource, uint32_t ANumeroRessource) {
  if (AAbsence.GenreRessource == AGenreRessource && AAbsence.NumeroRessource == ANumeroRessource) return true;
  if (AGenreRessource != TypeGenreRessource::PartieDivision || AAbsence.GenreRessource != TypeGenreRessource::Classe ||
      !ABase.FPartieDeClasse)
    return false;
  const auto* partie = ABase.FPartieDeClasse->GetArticle(ANumeroRessource);
  return partie && partie->FContenu.NumeroClasse == AAbsence.NumeroRessource;
}

bool TAbsenceRessource::ConcerneLaRessource(TBaseXiZYV& ABase, uint32_t ANumeroAbsence,
                                            TypeGenreRessource AGenreRessource, uint32_t ANumeroRessource) {
  return ConcerneLaRessource(ABase, Absence(ABase, ANumeroAbsence), AGenreRessource, ANumeroRessource);
}

bool TAbsenceRessource::AChevalSurSemaineNumero(TBaseXiZYV& ABase, const TypeAbsenceRessource& AAbsence,
                                                uint32_t ASemaine) {
  const uint64_t p = PlacesParSemaineAnnuelle(ABase);
  // Weeks count from 1; week 0 is refused before the subtraction below, which would wrap around.
  if (p == 0 || ASemaine == 0) return false;
  const uint64_t debut = (static_cast<uint64_t>(ASemaine) - 1) * p;
  // Both bounds are inclusive, and the products are made in 64 bits so that a large week number
  // cannot overflow. With 70 places a week, week 2 covers places 70 to 139, so an absence from 60
  // to 75 is in both week 1 and week 2.
  const uint64_t fin = static_cast<uint64_t>(ASemaine) * p - 1;
  return AAbsence.PlaceDebut <= fin && debut <= AAbsence.PlaceFin;
}

// The absence must be of a class kind, yet the status is read for the teacher kind: what counts is
// whether the same reason makes a teacher an accompanying one.
bool TAbsenceRessource::EstAbsenceAccompagnable(TBaseXiZYV& ABase, uint32_t ANumeroAbsence) {
  const TypeAbsenceRessource& absence = Absence(ABase, ANumeroAbsence);
  return EstGenreClasse(absence.GenreRessource) &&
         TMotifAbsenceRessource::StatutMotif(ABase, absence.NumeroMotif, TypeGenreRessource::Professeur) ==
             TypeStatutMotif::Accompagnateur;
}

// Both ranges include their last place: an absence from 10 to 20 overlaps 20 to 25, but not 21 to
// 25.
bool TAbsenceRessource::ChevaucheLesPlages(TBaseXiZYV& ABase, uint32_t ANumeroAbsence, uint32_t APlaceDebut,
                                           uint32_t APlaceFin) {
  const TypeAbsenceRessource& absence = Absence(ABase, ANumeroAbsence);
  return absence.PlaceDebut <= APlaceFin && APlaceDebut <= absence.PlaceFin;
}

bool TAbsenceRessource::ContientPlaces(TBaseXiZYV& ABase, uint32_t ANumeroAbsence, uint32_t APlaceDebut,
                                       uint32_t APlaceFin) {
  // Called only for its exception: a missing absence raises here, before the table is asked.
  Absence(ABase, ANumeroAbsence);
  return Absences(ABase).ContientPlaces(ANumeroAbsence, APlaceDebut, APlaceFin);
}

// The reason is matched by its label and its status for the kind, not by its number, so two
// reasons with the same label and status are both accepted. Resource number 0 takes the absences
// of every resource of the kind.
TCardinalDynArray TAbsenceRessource::ListeDesAbsencesDeRessourceEtDeMotif(TBaseXiZYV& ABase,
                                                                          TypeGenreRessource AGenreRessource,
                                                                          const std::string& ALibelleMotif,
                                                                          TypeStatutMotif AMotif,
                                                                          uint32_t ANumeroRessource) {
  TXiAbsenceRessource& absences = Absences(ABase);
  const TCardinalDynArray candidates =
      ANumeroRessource != 0 ? absences.NumerosArticlesDeRessourceNumeroEtGenre(ANumeroRessource, AGenreRessource)
                            : absences.NumerosArticlesDuGenre(AGenreRessource);
  TCardinalDynArray resultat;
  for (uint32_t numero : candidates) {
    const auto* absence = absences.GetArticle(numero);
    // An absence whose reason no longer exists is left out of the result instead of raising.
    const auto* motif = absence && ABase.FMotifAbsenceRessource
                            ? ABase.FMotifAbsenceRessource->GetArticle(absence->FContenu.NumeroMotif)
                            : nullptr;
    if (motif && motif->FContenu.Libelle.VersChaine() == ALibelleMotif &&
        StatutDe(motif->FContenu, AGenreRessource) == AMotif)
      resultat.push_back(numero);
  }
  return resultat;
}

// Delegates to the absence queries of the base; without them no union is possible and the answer
// is false.
bool TAbsenceRessource::UnionPossibleAvecAbsenceNumero(TBaseXiZYV& ABase, uint32_t ANumeroRessource,
                                                       const TypeAbsenceRessource& AAbsence) {
  auto* requetes = ABase.FRequetesAbsenceRessource;
  return requetes && requetes->UnionPossibleAvecAbsenceNumero(ANumeroRessource, AAbsence);
}

// Gives the absences in the order by reason, or an empty list when the base has no resource
// queries.
TCardinalDynArray TAbsenceRessource::ListeAbsencesDeRessource(TBaseXiZYV& ABase, TypeGenreRessource AGenreRessource,
                                                              uint32_t ANumeroRessource) {
  auto* requetes = ABase.FRequetesRessource;
  return requetes ? requetes->NumerosAbsencesDeRessource(AGenreRessource, ANumeroRessource,
                                                         TypeOrdreParcoursAbsence::opaParMotif, {})
                  : TCardinalDynArray();
}

// --- Searches and course checks ---

uint32_t NumeroMotifDeLAbsence(TBaseXiZYV& ABase, uint32_t ANumeroAbsence) {
  // Unlike the methods of `TAbsenceRessource`, this does not raise: a missing table or absence
  // gives 0.
  const auto* absence = ABase.FAbsenceRessource ? ABase.FAbsenceRessource->GetArticle(ANumeroAbsence) : nullptr;
  return absence ? absence->FContenu.NumeroMotif : 0;
}

namespace {

// The rank, in the index by kind, resource and end, of the first absence of the resource ending at or
// after the place (past the end of the index when none).
uint32_t RangPremiereAbsenceFinissantApres(TXiAbsenceRessource& AAbsences, TypeGenreRessource AGenre,
                                           uint32_t ANumeroRessource, uint32_t APlace) {
  // Only the kind, the resource and the end are filled in, the fields by which the index is
  // ordered. For a resource whose absences end at 40 and 90, place 50 gives the rank of the one
  // ending at 90. The rank found may belong to another resource, so callers must check the
  // article.
  TypeAbsenceRessource masque{};
  masque.GenreRessource = AGenre;
  masque.NumeroRessource = ANumeroRessource;
  masque.PlaceFin = APlace;
  return AAbsences.FIndexParRessourceEtFin->RangArticle(&masque, 0, 3);
}

}  // namespace

// On success the absence found is left as the current article of the table, which is how callers
// get its number. The current article may have moved on failure too.
bool TrouverAbsenceSurPlace(TBaseXiZYV& ABase, TypeGenreRessource AGenre, uint32_t ANumeroRessource,
                            uint32_t APlaceAnnuelle) {
  if (!ABase.FAbsenceRessource) return false;
  TXiAbsenceRessource& absences = *ABase.FAbsenceRessource;
  auto* index = absences.FIndexParRessourceEtFin;
  const uint32_t rang = RangPremiereAbsenceFinissantApres(absences, AGenre, ANumeroRessource, APlaceAnnuelle);
  if (rang < 1 || rang > index->NombreArticlesIndex() || !absences.AccederParRang(index, rang)) return false;
  const TypeAbsenceRessource& absence = absences.ArticleCourant();
  // The end is already known to be at or after the place, so only the owner and the start remain
  // to be tested. For an absence from 80 to 95, place 85 is inside, while place 70 reaches the
  // same rank but fails on the start.
  return absence.GenreRessource == AGenre && absence.NumeroRessource == ANumeroRessource &&
         absence.PlaceDebut <= APlaceAnnuelle;
}

// Finds the teacher's own absence at the first place of the class's absence, then asks the queries
// whether that one accompanies the other. A teacher who is not absent at that first place is not
// accompanying, whatever happens later in the range.
bool ProfesseurAccompagneLAbsence(TBaseXiZYV& ABase, uint32_t ANumeroProfesseur, uint32_t ANumeroAbsence,
                                  bool ATenirCompteAssociations) {
  auto* requetes = ABase.FRequetesAbsenceRessource;
  const TypeAbsenceRessource& absence = Absence(ABase, ANumeroAbsence);
  if (!requetes || !EstGenreClasse(absence.GenreRessource)) return false;
  const uint32_t debut = absence.PlaceDebut;
  TXiAbsenceRessource& absences = Absences(ABase);
  // Taken before the search, which moves the current article of the absence table.
  TSauvegardeCourants sauvegarde{&absences};
  if (!TrouverAbsenceSurPlace(ABase, TypeGenreRessource::Professeur, ANumeroProfesseur, debut)) return false;
  const uint32_t accompagnante = absences.NumArticleCourant();
  return requetes->LAbsenceNumeroEstAccompagnanteDeLAbsenceNumero(accompagnante, ANumeroAbsence,
                                                                  ATenirCompteAssociations);
}

void ProfesseursAccompagnateursDeLAbsence(TBaseXiZYV& ABase, uint32_t ANumeroAbsence, bool ATenirCompteAssociations,
                                          EnsembleCardinal& AProfesseurs) {
  // Cleared before any test, so the set is empty, not stale, when the base has no teachers.
  AProfesseurs.Clear();
  if (!ABase.FProfesseur) return;
  TXiProfesseur& professeurs = *ABase.FProfesseur;
  // Numbers may have gaps, hence the test of each article before the teacher is checked.
  for (uint32_t numero = 1; numero <= professeurs.NumeroMax(); ++numero)
    if (professeurs.GetArticle(numero) &&
        ProfesseurAccompagneLAbsence(ABase, numero, ANumeroAbsence, ATenirCompteAssociations))
      AProfesseurs.Add(numero);
}

// Tells whether the resource is absent during the placed range in at least one week of its domain.
// Without a collector the first hit ends the search; with one, every week is visited and each
// absence is recorded with the weeks it touches.
bool AbsencesRessourceSurPlaceEtDomaine(TBaseXiZYV& ABase, TypeGenreRessource AGenre, uint32_t ANumeroRessource,
                                        const TypePlaceEtDuree& APlace, TAssociationCardinalDomaine* ACollecteur) {
  auto* places = ABase.FRequetesPlaces;
  if (!ABase.FAbsenceRessource || !places) return false;
  TXiAbsenceRessource& absences = *ABase.FAbsenceRessource;
  auto* index = absences.FIndexParRessourceEtFin;
  TSauvegardeCourants sauvegarde{&absences};
  bool resultat = false;
  for (int w = 1; w <= 55; ++w) {
    if (!APlace.Domaine.Contient(w)) continue;
    // Only ranges set on A or B weeks are filtered by the kind of the week; for other periods each
    // week of the domain is kept.
    if ((APlace.Periode == TypeGenrePeriode::SemaineA || APlace.Periode == TypeGenrePeriode::SemaineB) &&
        GenrePeriodeDeSemaine(ABase, w) != APlace.Periode)
      continue;
    // The range in the week is a included to b excluded. With a = 100 and b = 102, an absence from
    // 90 to 100 touches it, and one starting at 102 does not.
    const uint32_t a = places->PlaceZyVEnPlaceAnnuelle(APlace.Place, static_cast<uint32_t>(w));
    const uint32_t b = places->PlaceZyVEnPlaceAnnuelle(APlace.Place + APlace.Duree, static_cast<uint32_t>(w));
    for (uint32_t rang = RangPremiereAbsenceFinissantApres(absences, AGenre, ANumeroRessource, a);
         rang >= 1 && rang <= index->NombreArticlesIndex(); ++rang) {
      const uint32_t numero = index->NumeroDuRang(rang);
      const TypeAbsenceRessource& absence = absences.GetArticleEx(numero)->FContenu;
      // The rank may run into another resource, and the index is ordered by end, so the walk stops
      // at the first absence of another owner or starting at b or later. Stopping on the start
      // relies on the absences of one resource having their starts in the same order as their
      // ends.
      if (absence.GenreRessource != AGenre || absence.NumeroRessource != ANumeroRessource || absence.PlaceDebut >= b)
        break;
      resultat = true;
      if (!ACollecteur) return true;
      ACollecteur->Inclure(numero, w);
    }
  }
  return resultat;
}

// A parent course is judged through its children, by recursion with a range and weeks adapted to
// each; any other course through the resources related to it. The collector receives absence
// numbers and weeks only, not the child concerned.
bool CoursTouchesParAbsences(TBaseXiZYV& ABase, uint32_t ANumeroCours, const TypePlaceEtDuree& APlace,
                             TAssociationCardinalDomaine* ACollecteur) {
  if (!ABase.FCours || !ABase.FRelationCoursRessource) return false;
  TXiCours& cours = *ABase.FCours;
  const auto* article = cours.GetArticle(ANumeroCours);
  if (!article) return false;
  bool resultat = false;
  if (article->FContenu.Parente == TypeParenteCours::CoursPere) {
    const TypeGenrePeriode periodePere = article->FContenu.Periode;
    for (uint32_t numeroFils : cours.NumerosArticlesDeCoursPereNumero(ANumeroCours)) {
      // The parent is skipped if it is in its own list; otherwise the recursion would not end.
      if (numeroFils == ANumeroCours) continue;
      const auto* fils = cours.GetArticle(numeroFils);
      if (!fils) continue;
      // The place of a child is an offset from the start of its parent. For a parent placed at 20
      // for 4 places, a child at offset 1 is tested from place 21 for 3 places, up to the end of
      // the parent's range.
      const uint32_t place = APlace.Place + fils->FContenu.Place;
      // A child placed at or after the end of the parent's range has no duration left: not tested.
      if (place >= APlace.Place + APlace.Duree) continue;
      TypePlaceEtDuree e = APlace;
      e.Place = place;
      e.Duree = APlace.Place + APlace.Duree - place;
      const TypeGenrePeriode periodeFils = fils->FContenu.Periode;
      // In these cases the weeks of the range suit the child as they are, so the empty branch
      // leaves the domain unchanged.
      if (periodeFils == TypeGenrePeriode::SemaineAB || periodePere == TypeGenrePeriode::SemaineQ ||
          APlace.Periode == periodeFils) {
      } else if (APlace.Periode == TypeGenrePeriode::SemaineAB) {
        // The range covers both kinds of week but the child only one: its domain is cut down to
        // the weeks of the child's period.
        e.Periode = periodeFils;
        TypeDomaine semaines;
        DomaineDuGenrePeriode(ABase, periodeFils, semaines);
        e.Domaine = APlace.Domaine * semaines;
      } else {
        // The range and the child are on different kinds of week, so they share none.
        continue;
      }
      if (CoursTouchesParAbsences(ABase, numeroFils, e, ACollecteur)) {
        resultat = true;
        if (!ACollecteur) return true;
      }
    }
    return resultat;
  }
  TXiRelationCoursRessource& relations = *ABase.FRelationCoursRessource;
  for (uint32_t numero : relations.NumerosArticlesDuCoursSurDomaine(ANumeroCours, APlace.Domaine)) {
    const TypeRelationCoursRessource relation = relations.GetArticleEx(numero)->FContenu;
    TypePlaceEtDuree e = APlace;
    // The resource counts only in the weeks when it is tied to the course: a range on weeks 1 to
    // 10 and a relation on weeks 5 to 20 leave weeks 5 to 10.
    e.Domaine = APlace.Domaine * relation.DomaineRelation;
    bool touche =
        AbsencesRessourceSurPlaceEtDomaine(ABase, relation.GenreRessource, relation.NumeroRessource, e, ACollecteur);
    // A part of a class is also missing when its whole class is absent, and such an absence is
    // stored under the class, so it needs a second search.
    if (!touche && relation.GenreRessource == TypeGenreRessource::PartieDivision && ABase.FPartieDeClasse)
      if (const auto* partie = ABase.FPartieDeClasse->GetArticle(relation.NumeroRessource))
        touche = AbsencesRessourceSurPlaceEtDomaine(ABase, TypeGenreRessource::Classe, partie->FContenu.NumeroClasse, e,
                                                    ACollecteur);
    if (touche) {
      resultat = true;
      if (!ACollecteur) return true;
    }
  }
  return resultat;
}

// Cancels the course in the weeks where absences touch it, one call per absence with that absence
// as the cause. If absence 7 touches weeks 3 and 4, the service gets both weeks in a single
// domain. All absences are collected before the first cancellation, and for a parent course it is
// the parent's number that is cancelled.
void AnnulerCoursSurAbsencesRessources(TBaseXiZYV& ABase, uint32_t ANumeroCours, const TypePlaceEtDuree& APlace) {
  TAssociationCardinalDomaine collecteur;
  if (!CoursTouchesParAbsences(ABase, ANumeroCours, APlace, &collecteur)) return;
  IPtr<IServiceSubstitut> service = GetServiceSubstitut(ABase);
  // Without the service nothing is cancelled, and the caller is not told.
  if (!service) return;
  for (const TypeNumeroEtDomaine& couple : collecteur.GetListe())
    service->AnnulerCours(ANumeroCours, couple.Domaine, TypeGenreCauseAnnulation::gcaAbsence, couple.Numero, false);
}

IPtr<IServiceAbsenceRessource> GetServiceAbsenceRessource(TBaseXiZYV& ABase) {
  return ABase.GetService<IServiceAbsenceRessource>();
}

IPtr<IServiceSubstitut> GetServiceSubstitut(TBaseXiZYV& ABase) { return ABase.GetService<IServiceSubstitut>(); }

// --- Helpers of the absence views ---

bool PlaceFerieeOuHorsAnnee(TBaseXiZYV& ABase, uint32_t APlace, uint32_t ASemaine, bool AVerifierLimites) {
  const TParametresAnnee* annee = ABase.FParametresAnnee;
  const uint32_t parJour = ABase.FParametresGrille ? ABase.FParametresGrille->PlacesParJour() : 0;
  // Also keeps the division below from dividing by zero when the grid is missing or has no places.
  if (!annee || !ABase.FRequetesPlaces || parJour == 0) return false;
  const uint32_t placeAnnuelle = ABase.FRequetesPlaces->PlaceZyVEnPlaceAnnuelle(APlace, ASemaine);
  // Annual places count from 0 at the first day of week 1, and the whole division gives the number
  // of days since then: with 10 places a day, place 75 is 7 days later, the first day of week 2.
  const TDateTime date = std::floor(annee->DateDebutPremiereSemaine()) + placeAnnuelle / parJour;
  // A date outside the year counts as closed only when the caller asks for the limits; otherwise
  // only the holidays decide.
  if (AVerifierLimites && (date < annee->PremiereDate() || date > annee->DerniereDate())) return true;
  return ABase.FJourFerie && ABase.FJourFerie->CEstUnFerie(date);
}

// Marks every teacher, not only those whose absences changed, as having an occupation to update.
// The list is refreshed after the marking, and only when it is the one on display.
void SignalerChangementAbsences(TBaseXiZYV& ABase) {
  if (!ABase.FProfesseur) return;
  EnsembleCardinal& marques = OccupationsRessources(ABase).RessourcesAMettreAJour[TypeGenreRessource::Professeur];
  for (uint32_t numero : ABase.FProfesseur->NumerosArticles()) marques.Add(numero);
  constexpr int32_t ListeProfesseursAbsences = 2;
  if (GenreListeAffichageCourant() == ListeProfesseursAbsences) ActualiserAffichageListe(ListeProfesseursAbsences);
}

// Replaces the absence weeks with week 1 alone, then resets the displayed domains.
void InitialiserDomaineSurPremiereSemaine(TBaseXiZYV& ABase) {
  TypeDomaine premiere;
  premiere.Inclure(1);
  SemainesAffichees(ABase).DomaineAbsences = premiere;
  ReinitialiserDomainesAffiches(ABase);
}

// Without year parameters there is no current week, and an empty domain is set. Unlike the
// first-week function, this one also passes the domain on as the choice of displayed week, after
// the reset.
void InitialiserDomaineSurSemaineCourante(TBaseXiZYV& ABase) {
  TypeDomaine courante;
  if (ABase.FParametresAnnee) courante.Inclure(ABase.FParametresAnnee->SemaineCourante());
  SemainesAffichees(ABase).DomaineAbsences = courante;
  ReinitialiserDomainesAffiches(ABase);
  ChoisirDomaineSemaineAffichee(ABase, courante, false);
}

}  // namespace nv
