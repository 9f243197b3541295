/*
 * Builds and maintains, for one council session, the picture of who takes part in one or more
 * class councils and where in the session they are busy or unavailable. A reset sizes the grid and
 * lays one sentinel per genre; adding a council then merges its people and resources into the
 * participant list and records what it counted, so that removal subtracts the same amounts.
 * Recomputing fills the cells' flags first and, for a single council only, the participants'
 * places and then the synthesis. The zone update reads those participant places, so it needs a
 * recomputation before it.
 */
#include "engine/domain/occupation_conseils.h"

#include <algorithm>

#include "core/domaine.h"
#include "engine/domain/conseils.h"
#include "engine/domain/groupes.h"
#include "engine/domain/parcours_articles.h"
#include "engine/domain/parcours_ressources.h"
#include "model/params/requetes_conseils.h"
#include "model/params/requetes_ressource.h"
#include "model/shared/table_drv_professeur.h"
#include "model/timetable/base_xi_zyv.h"
#include "model/timetable/table_zyv_annulation_cours.h"
#include "model/timetable/table_zyv_conseils.h"
#include "model/timetable/table_zyv_convocations_conseil.h"
#include "model/timetable/table_zyv_cours.h"
#include "model/timetable/table_zyv_relation_cours_ressource.h"
#include "model/timetable/types_cours.h"

namespace nv {

namespace {

using GOccupationConseils = TypeGenreOccupant;

// A session of more places than this is taken as damaged: its occupation holds no place.
constexpr uint32_t PlacesSessionMax = 1u << 20;

size_t Rang(GOccupationConseils AGenre) { return static_cast<size_t>(AGenre); }
// One bit per place in 32-bit words, rounded up: 32 places need 1 word, 33 need 2, and 0 places
// need none.
uint32_t Mots(uint32_t APlaces) { return (APlaces + 31) / 32; }

// These genres are tied to a council through its course's relations, and the next group through
// convocation records. The president is in neither, as it is a field of the course; the code that
// looks for a compulsory link depends on this split.
bool EstRessource(GOccupationConseils AGenre) {
  return AGenre == GOccupationConseils::goProfPrincipal || AGenre == GOccupationConseils::goProfesseur ||
         AGenre == GOccupationConseils::goClasse || AGenre == GOccupationConseils::goSalle;
}
bool EstConvoque(GOccupationConseils AGenre) {
  return AGenre == GOccupationConseils::goEleve || AGenre == GOccupationConseils::goParent ||
         AGenre == GOccupationConseils::goAutreConvoque;
}
bool EstProfesseur(GOccupationConseils AGenre) {
  return AGenre == GOccupationConseils::goProfPrincipal || AGenre == GOccupationConseils::goProfesseur;
}

// Any genre outside the resource group falls to Salle, so callers test EstRessource first or pass
// a genre known to be a resource.
TypeGenreRessource GenreRessourceDe(GOccupationConseils AGenre) {
  switch (AGenre) {
    case GOccupationConseils::goProfPrincipal:
    case GOccupationConseils::goProfesseur: return TypeGenreRessource::Professeur;
    case GOccupationConseils::goClasse: return TypeGenreRessource::Classe;
    default: return TypeGenreRessource::Salle;
  }
}

// Both teacher genres give pcProfesseur, so the principal distinction is lost here. Classes and
// rooms fall to pcAutre, which is why ParticipantConvoque tests EstConvoque before comparing.
TypeGenreParticipantConseil GenreParticipantDe(GOccupationConseils AGenre) {
  switch (AGenre) {
    case GOccupationConseils::goPresident: return TypeGenreParticipantConseil::pcPresident;
    case GOccupationConseils::goProfPrincipal:
    case GOccupationConseils::goProfesseur: return TypeGenreParticipantConseil::pcProfesseur;
    case GOccupationConseils::goEleve: return TypeGenreParticipantConseil::pcEleve;
    case GOccupationConseils::goParent: return TypeGenreParticipantConseil::pcParentDEleve;
    default: return TypeGenreParticipantConseil::pcAutre;
  }
}

// Without the council queries nobody is principal and the teacher is filed under goProfesseur.
bool EstPrincipal(TBaseXiZYV& ABase, uint32_t AProfesseur, uint32_t AConseil) {
  return ABase.FRequetesConseils &&
         ABase.FRequetesConseils->LeProfNumeroEstProfPrincipalDuConseilNumero(AProfesseur, AConseil);
}

// The council is needed because being principal depends on it. A teacher who is principal for one
// council and not for another gets two participants, since the list is keyed by number and genre
// together.
GOccupationConseils GenreDeConvoque(TBaseXiZYV& ABase, TypeGenreParticipantConseil AGenre, uint32_t ANumero,
                                    uint32_t AConseil) {
  switch (AGenre) {
    case TypeGenreParticipantConseil::pcPresident: return GOccupationConseils::goPresident;
    case TypeGenreParticipantConseil::pcProfesseur:
      return EstPrincipal(ABase, ANumero, AConseil) ? GOccupationConseils::goProfPrincipal
                                                    : GOccupationConseils::goProfesseur;
    case TypeGenreParticipantConseil::pcEleve: return GOccupationConseils::goEleve;
    case TypeGenreParticipantConseil::pcParentDEleve: return GOccupationConseils::goParent;
    default: return GOccupationConseils::goAutreConvoque;
  }
}

// Keeps the array ascending and without duplicates, as the binary search of ContientTrie requires:
// 5 put into {3, 8} gives {3, 5, 8}, and putting it again changes nothing.
void InsererTrie(TCardinalDynArray& ANumeros, uint32_t AValeur) {
  auto it = std::lower_bound(ANumeros.begin(), ANumeros.end(), AValeur);
  if (it == ANumeros.end() || *it != AValeur) ANumeros.insert(it, AValeur);
}

bool ContientTrie(const TCardinalDynArray& ANumeros, uint32_t AValeur) {
  return std::binary_search(ANumeros.begin(), ANumeros.end(), AValeur);
}

uint32_t RangProfesseur(TBaseXiZYV& ABase, uint32_t ANumero) {
  return ABase.FProfesseur ? RangNumeroDuGenre(ABase, TypeGenreRessource::Professeur, ANumero) : 0;
}

// The pointer designates an element of the vector and stops being valid as soon as a participant
// is inserted or erased.
TypeOccupationParticipant* Chercher(TypeOccupationConseil& AOccupation, uint32_t ANumero, GOccupationConseils AGenre) {
  for (TypeOccupationParticipant& p : AOccupation.Participants)
    if (p.Numero == ANumero && p.Genre == AGenre) return &p;
  return nullptr;
}

// What adding a council counted, taken back exactly by its removal.
void Apporter(TBaseXiZYV& ABase, TypeOccupationConseil& AOccupation, TypeApportConseil& AApport, uint32_t ANumero,
              uint32_t ANombre, bool AObligatoire, GOccupationConseils AGenre) {
  // Number 0 belongs to the sentinels, whose counts must not move, and a count of 0 would create a
  // participant that no removal could bring down to zero occurrences.
  if (ANumero == 0 || ANombre == 0) return;
  AjouterOccurrenceParticipant(ABase, ANumero, ANombre, AObligatoire, AOccupation, AGenre);
  AApport.Participants.push_back({ANumero, AGenre, ANombre, AObligatoire});
}

// The session of the councils table's current council; 0 when none.
uint32_t SessionCourante(TBaseXiZYV& ABase) {
  // The answer depends on the councils table being on the right council, which
  // RecalculerOccupation ensures before it recomputes the participants.
  return ABase.FConseilDeClasse->NumArticleCourant() != 0 ? ABase.FConseilDeClasse->ArticleCourant().NumeroSession : 0;
}

// The participant's unavailabilities at the session marked; answers its councils of the session (a
// class's unavailabilities are the cells' own, and it has no councils of its own).
TCardinalDynArray MarquerParticipant(TBaseXiZYV& ABase, TypeOccupationConseil& AOccupation,
                                     TypeOccupationParticipant& AParticipant, uint32_t ASession) {
  // The bit vector must already have its size: the marking writes no further than its last word,
  // so an empty one would receive nothing.
  TypeOccupationParticipant& p = AParticipant;
  TRequetesConseils* requetes = ABase.FRequetesConseils;
  TCardinalDynArray conseils;
  switch (p.Genre) {
    case GOccupationConseils::goPresident:
      MarquerIndisponibilitesParticipant(ABase, ASession, TypeGenreParticipantConseil::pcPresident, p.Numero,
                                         p.Indisponibilites);
      if (requetes) conseils = requetes->GetTableauConseilsDePresidentNumeroPourLaSessionNumero(ASession, p.Numero);
      break;
    case GOccupationConseils::goProfPrincipal:
    case GOccupationConseils::goProfesseur:
      MarquerIndisponibilitesParticipant(ABase, ASession, TypeGenreParticipantConseil::pcProfesseur, p.Numero,
                                         p.Indisponibilites);
      if (requetes)
        conseils = requetes->GetTableauConseilsDeClasseDeRessourceNumeroPourLaSessionNumero(
            ASession, TypeGenreRessource::Professeur, p.Numero, false);
      break;
    case GOccupationConseils::goClasse:
      // With several classes in the list, the last one visited is the number kept. The cells'
      // flags must be final by now, as the class copies them: place 37 goes to word 1, bit 5.
      AOccupation.NumeroClasse = p.Numero;
      for (uint32_t q = 0; q < AOccupation.NbPlaces; ++q)
        if (AOccupation.Cellules[q] & CelluleUnConseilIndisponible) p.Indisponibilites[q / 32] |= 1u << (q % 32);
      break;
    case GOccupationConseils::goEleve:
    case GOccupationConseils::goParent:
    case GOccupationConseils::goAutreConvoque:
      MarquerIndisponibilitesParticipant(ABase, ASession, GenreParticipantDe(p.Genre), p.Numero, p.Indisponibilites);
      if (requetes)
        conseils = requetes->GetTableauConseilsDeRessourceConvoqueeNumeroPourLaSessionNumero(
            ASession, GenreParticipantDe(p.Genre), p.Numero, false);
      break;
    case GOccupationConseils::goSalle:
      // A room has councils but no unavailability records are looked up for it, so its bits stay
      // 0.
      if (requetes)
        conseils = requetes->GetTableauConseilsDeClasseDeRessourceNumeroPourLaSessionNumero(
            ASession, TypeGenreRessource::Salle, p.Numero, false);
      break;
  }
  return conseils;
}

// Each placed council of the participant written at every place its course takes.
void PlacerConseilsParticipant(TBaseXiZYV& ABase, TypeOccupationParticipant& AParticipant, uint32_t ANbPlaces,
                               const TCardinalDynArray& AConseils) {
  for (uint32_t conseil : AConseils) {
    const auto* article = ABase.FConseilDeClasse->GetArticle(conseil);
    const auto* cours = article ? ABase.FCours->GetArticle(article->FContenu.NumeroCours) : nullptr;
    // A council without a course, or whose course is not placed, takes no place and is left out.
    if (!cours || !EstPlace(cours->FContenu.Etat)) continue;
    // The end is exclusive and computed in 64 bits, so a large place plus duration cannot wrap
    // round. With 8 places, a course at place 6 lasting 3 is written at 6 and 7 only.
    const uint64_t fin = uint64_t(cours->FContenu.Place) + cours->FContenu.Duree;
    for (uint64_t q = cours->FContenu.Place; q < fin && q < ANbPlaces; ++q)
      InsererTrie(AParticipant.ConseilsParPlace[q], conseil);
  }
}

// The participant counted in the cells where it has a council, and marked where it is unavailable.
void CompterParticipantDansCellules(TypeOccupationConseil& AOccupation, const TypeOccupationParticipant& AParticipant) {
  for (uint32_t q = 0; q < AOccupation.NbPlaces; ++q) {
    uint32_t& cellule = AOccupation.Cellules[q];
    // A participant counts once per place however many councils it has there. The count stops at
    // its largest value, because one more increment would carry into the flag bits of the same
    // word.
    if (!AParticipant.ConseilsParPlace[q].empty() && (cellule & CelluleCompte) != CelluleCompte) ++cellule;
    if (AParticipant.Indisponible(q)) cellule |= CelluleParticipantIndisponible;
  }
}

// The places of the session that the resource's own courses (its linked resources' too, and its parents'
// but for a room) take, those that must be there during the session, on the session's weeks.
void NoterPlacesCoursParticipant(TBaseXiZYV& ABase, TypeOccupationParticipant& AParticipant, uint32_t ANbPlaces,
                                 uint32_t ASession, const TypeDomaine& ASemaines) {
  // The set handed to the occurrence walk holds the causes of values 0 to 7 except
  // cacSessionConseil and cacConseilDeClasse.
  TypeCausesAnnulationCours filtre;
  for (size_t c = 0; c < 8; ++c) filtre.Inclure(static_cast<TypeCauseAnnulationCours>(c));
  filtre.Exclure(TypeCauseAnnulationCours::cacSessionConseil);
  filtre.Exclure(TypeCauseAnnulationCours::cacConseilDeClasse);
  const TypeMasqueStatuts statuts =
      MasqueStatut(TypeStatutCours::EnseignementNormal) | MasqueStatut(TypeStatutCours::EnseignementRemplacement) |
      MasqueStatut(TypeStatutCours::EnseignementAnnule) | MasqueStatut(TypeStatutCours::EnseignementPermanence);
  const TypeGenreRessource genre = GenreRessourceDe(AParticipant.Genre);
  TypeOptionsParcoursRessource options;
  options.AvecParents = genre != TypeGenreRessource::Salle;
  options.AvecLies = true;
  ParcoursRessourceNumero(
      ABase, genre, AParticipant.Numero,
      [&](TypeRessourceParcourue& ARessource) {
        ParcoursCoursDesStatutsDeRessourceSurDomaine(
            ABase, ARessource.Genre, ARessource.Numero, statuts, ASemaines, {}, [&]() {
              const uint32_t numeroCours = ABase.FCours->NumArticleCourant();
              if (ABase.FCours->ArticleCourant().Parente == TypeParenteCours::CoursPere) return false;
              // Courses of any other priority towards the session leave no trace in PlacesCours,
              // so they neither block nor occupy the participant in the synthesis.
              if (PrioriteCoursGenantSession(ABase, numeroCours, ASession) != TypePrioriteCoursGenant::pcgObligatoire)
                return false;
              ParcoursOccurrencesCoursDansSession(
                  ABase,
                  [&](uint32_t APlace, uint32_t ADuree) {
                    const uint64_t fin = uint64_t(APlace) + ADuree;
                    // Several courses, or one course on several weeks, can fall on the same place;
                    // the sorted insertion keeps it once, ready for the binary searches made
                    // later.
                    for (uint64_t q = APlace; q < fin && q < ANbPlaces; ++q)
                      InsererTrie(AParticipant.PlacesCours, static_cast<uint32_t>(q));
                    return false;
                  },
                  &filtre);
              return false;
            });
        return false;
      },
      nullptr, options);
}

// Step 5: the participants' councils, unavailabilities and own courses at each place, and the counts.
void RecalculerParticipants(TBaseXiZYV& ABase, TypeOccupationConseil& AOccupation) {
  const uint32_t nbPlaces = AOccupation.NbPlaces;
  // Clears the counts and keeps the flags that RecalculerOccupation has just set, which the class
  // participant still has to read.
  for (uint32_t& cellule : AOccupation.Cellules) cellule &= CelluleDrapeaux;
  const uint32_t session = SessionCourante(ABase);
  const TypeDomaine semaines =
      ABase.FRequetesSessionsConseil ? ABase.FRequetesSessionsConseil->DomaineDeSession(session) : TypeDomaine();
  for (TypeOccupationParticipant& p : AOccupation.Participants) {
    if (p.Numero == 0) continue;
    // These are sized before the next call because the helpers index them directly by place or by
    // word. They are rebuilt whole, so nothing of an earlier computation remains.
    p.ConseilsParPlace.assign(nbPlaces, {});
    p.Indisponibilites.assign(Mots(nbPlaces), 0);
    p.PlacesCours.clear();
    // The inner call runs first: it marks the unavailabilities and returns the council numbers,
    // which the outer one spreads over the places.
    PlacerConseilsParticipant(ABase, p, nbPlaces, MarquerParticipant(ABase, AOccupation, p, session));
    // A class's bits come from the council's own unavailability. Counting it here would flag those
    // cells as if a participant were unavailable too.
    if (p.Genre != GOccupationConseils::goClasse) CompterParticipantDansCellules(AOccupation, p);
    if (EstRessource(p.Genre) && !semaines.EstVide())
      NoterPlacesCoursParticipant(ABase, p, nbPlaces, session, semaines);
  }
}

// Step 6: the summary of a single-council occupation.
void ConstruireSynthese(TBaseXiZYV& ABase, TypeOccupationConseil& AOccupation) {
  const uint32_t nbPlaces = AOccupation.NbPlaces;
  AOccupation.Synthese.assign(nbPlaces, 0);
  AOccupation.NbProfsBloques.assign(nbPlaces, 0);
  AOccupation.NbProfsOccupes.assign(nbPlaces, 0);
  // The council being studied is left out of each place below, so its present position does not
  // appear as a conflict with itself.
  const uint32_t conseil = AOccupation.Conseils.empty() ? 0 : AOccupation.Conseils.front();
  TCardinalDynArray autres;
  for (TypeOccupationParticipant& p : AOccupation.Participants) {
    if (p.Numero == 0) continue;
    p.Marques.assign(nbPlaces, 0);
    const bool professeur = EstProfesseur(p.Genre);
    // Teachers count as convened here, unlike in EstConvoque, so their unavailability gets the
    // SyntheseIndisponibleConvoque bit; classes, rooms and the president get SyntheseIndisponible.
    const bool convoque = professeur || p.Genre == GOccupationConseils::goEleve ||
                          p.Genre == GOccupationConseils::goParent || p.Genre == GOccupationConseils::goAutreConvoque;
    for (uint32_t q = 0; q < nbPlaces; ++q) {
      uint8_t marque = 0;
      const bool propre = ContientTrie(p.PlacesCours, q);
      if (propre) marque |= SyntheseCoursPropre;
      autres.clear();
      if (q < p.ConseilsParPlace.size())
        for (uint32_t k : p.ConseilsParPlace[q])
          if (k != conseil) autres.push_back(k);
      // Another council blocks a teacher only when UnConseilConvoqueLaRessource answers true for
      // it. For the other genres it sets a synthesis bit and no counter.
      bool bloque = false;
      if (!autres.empty()) {
        if (professeur) {
          marque |= SyntheseConseilProfesseur;
          bloque = UnConseilConvoqueLaRessource(ABase, TypeGenreRessource::Professeur, p.Numero, autres);
        } else {
          marque |=
              p.Genre == GOccupationConseils::goAutreConvoque ? SyntheseConseilAutreConvoque : SyntheseAutreConseil;
        }
      }
      const bool indisponible = p.Indisponible(q);
      if (indisponible) marque |= convoque ? SyntheseIndisponibleConvoque : SyntheseIndisponible;
      // The bits of all participants are merged at each place, so the synthesis tells which kinds
      // of conflict exist there, not who has them.
      AOccupation.Synthese[q] |= marque;
      if (!professeur) continue;
      // A teacher entry raises at most one counter per place. With a compulsory occurrence, an own
      // course or an unavailability counts as blocked, and another council that does not convene
      // the teacher as occupied; without one, each of these conflicts counts as occupied.
      if (p.NbObligatoires != 0) {
        if (bloque || indisponible || propre)
          ++AOccupation.NbProfsBloques[q];
        else if (!autres.empty())
          ++AOccupation.NbProfsOccupes[q];
      } else if (!autres.empty() || indisponible || propre) {
        ++AOccupation.NbProfsOccupes[q];
      }
    }
  }
}

// The first relation of (course, resource) whose weeks are not empty is compulsory.
bool RelationObligatoire(TBaseXiZYV& ABase, uint32_t ACours, TypeGenreRessource AGenre, uint32_t ANumero) {
  // The relations are tried in the order the table gives them, and the first match with a week in
  // the full domain decides, even if a later one differs. No match means not compulsory.
  for (uint32_t n : ABase.FRelationCoursRessource->NumerosArticlesDeCoursNumero(ACours)) {
    const auto* r = ABase.FRelationCoursRessource->GetArticle(n);
    if (!r || r->FContenu.GenreRessource != AGenre || r->FContenu.NumeroRessource != ANumero) continue;
    if ((r->FContenu.DomaineRelation * TypeDomaine::DomainePlein()).EstVide()) continue;
    return r->FContenu.RessourceObligatoire;
  }
  return false;
}

}  // namespace

// --- Participants ---

void AjouterOccurrenceParticipant(TBaseXiZYV& ABase, uint32_t ANumero, uint32_t ANombre, bool AObligatoire,
                                  TypeOccupationConseil& AOccupation, TypeGenreOccupant AGenre) {
  // Occurrences of the same number and genre share one entry: a teacher counted twice for one
  // council and once for another has 3, and leaves the list only when all 3 are taken back.
  if (TypeOccupationParticipant* existant = Chercher(AOccupation, ANumero, AGenre)) {
    existant->NbOccurrences += ANombre;
    if (AObligatoire) existant->NbObligatoires += ANombre;
    return;
  }
  TypeOccupationParticipant nouveau;
  nouveau.Numero = ANumero;
  nouveau.Genre = AGenre;
  nouveau.NbOccurrences = ANombre;
  nouveau.NbObligatoires = AObligatoire ? ANombre : 0;
  nouveau.NbPlaces = AOccupation.NbPlaces;
  nouveau.NbMots = Mots(AOccupation.NbPlaces);

  auto& liste = AOccupation.Participants;
  // Teachers are kept in the order of their rank, and the other genres in order of arrival. The
  // sentinel has no rank, so number 0 is left out of the comparison.
  const bool professeur = AGenre == GOccupationConseils::goProfesseur && ANumero != 0;
  const uint32_t rang = professeur ? RangProfesseur(ABase, ANumero) : 0;
  size_t position = liste.size();
  // The new entry goes before the first one of a later genre or, for a teacher, of a higher rank;
  // otherwise at the end. Index 0 is never tried: it holds the first genre's sentinel, which
  // nothing may precede.
  for (size_t i = 0; i + 1 < liste.size(); ++i) {
    const TypeOccupationParticipant& suivant = liste[i + 1];
    if (suivant.Genre > AGenre || (professeur && suivant.Genre == GOccupationConseils::goProfesseur &&
                                   suivant.Numero != 0 && RangProfesseur(ABase, suivant.Numero) > rang)) {
      position = i + 1;
      break;
    }
  }
  liste.insert(liste.begin() + static_cast<std::ptrdiff_t>(position), std::move(nouveau));
  ++AOccupation.NbParGenre[Rang(AGenre)];
  // DebutGenre[k] is the index just after genre k's sentinel. After a reset it is k + 1, so adding
  // a participant of rank 1 moves DebutGenre[2] from 3 to 4, while NbParGenre[1] goes from 1 to 2,
  // sentinel included.
  for (size_t k = Rang(AGenre) + 1; k < NombreGenresOccupant; ++k) ++AOccupation.DebutGenre[k];
}

void RetirerOccurrenceParticipant(uint32_t ANumero, uint32_t ANombre, bool AObligatoire,
                                  TypeOccupationConseil& AOccupation, TypeGenreOccupant AGenre) {
  if (ANumero == 0) return;  // the sentinels stay
  auto& liste = AOccupation.Participants;
  auto it = std::find_if(liste.begin(), liste.end(),
                         [&](const TypeOccupationParticipant& p) { return p.Numero == ANumero && p.Genre == AGenre; });
  if (it == liste.end()) return;
  // The subtraction is capped by what is there, so the unsigned counts stop at 0 and cannot wrap
  // to a huge value.
  it->NbOccurrences -= std::min(ANombre, it->NbOccurrences);
  if (AObligatoire) it->NbObligatoires -= std::min(ANombre, it->NbObligatoires);
  if (it->NbOccurrences != 0) return;
  // The entry goes with its last occurrence, and the indexes of the later genres move back by one,
  // the exact reverse of the insertion.
  liste.erase(it);
  --AOccupation.NbParGenre[Rang(AGenre)];
  for (size_t k = Rang(AGenre) + 1; k < NombreGenresOccupant; ++k) --AOccupation.DebutGenre[k];
}

// --- Building and releasing ---

void LibererOccupation(TypeOccupationConseil& AOccupation) {
  // The sentinels go with the list while the size and the counts by genre keep their values;
  // ReinitialiserOccupationPourSession must rebuild them together before a council is added.
  AOccupation.Conseils.clear();
  AOccupation.Apports.clear();
  AOccupation.Participants.clear();
  AOccupation.Cellules.clear();
  AOccupation.Synthese.clear();
  AOccupation.NbProfsBloques.clear();
  AOccupation.NbProfsOccupes.clear();
}

void ReinitialiserOccupationPourSession(TBaseXiZYV& ABase, TypeOccupationConseil& AOccupation,
                                        uint32_t ANumeroSession) {
  LibererOccupation(AOccupation);
  AOccupation.NumeroSession = ANumeroSession;
  // The grid has no place when the session is 0, missing or larger than PlacesSessionMax, that is
  // above 1,048,576 places. The loops over places then do nothing.
  AOccupation.NbPlaces = 0;
  if (ANumeroSession != 0)
    if (const auto* session = ABase.FSessionConseil->GetArticle(ANumeroSession))
      if (session->FContenu.PlacesDansSession <= PlacesSessionMax)
        AOccupation.NbPlaces = session->FContenu.PlacesDansSession;
  AOccupation.Cellules.assign(AOccupation.NbPlaces, 0);
  AOccupation.DureeTotale = 0;
  AOccupation.DureeExtraite = 0;
  AOccupation.NumeroClasse = 0;
  AOccupation.NbMaxConseilsAtteint = false;
  AOccupation.NbParGenre.fill(0);
  // Starts at 1, then each sentinel added below pushes the later genres by one, which gives rank k
  // the value k + 1. The sentinels must be added in ascending rank for this to match their
  // positions.
  AOccupation.DebutGenre.fill(1);
  for (size_t k = 0; k < NombreGenresOccupant; ++k)
    AjouterOccurrenceParticipant(ABase, 0, 1, false, AOccupation, static_cast<GOccupationConseils>(k));
}

void ConstruireOccupationConseil(TBaseXiZYV& ABase, uint32_t ANumeroConseil, bool AGarderContexte, bool ARecalculer,
                                 TypeOccupationConseil& AOccupation) {
  TSauvegardeCourants sauvegarde{ABase.FConseilDeClasse};
  // When the context is kept, the council joins those already there and the session is not looked
  // at again; the grid stays that of the first reset. A missing council gives session 0, hence an
  // empty grid.
  if (!AGarderContexte) {
    const auto* conseil = ABase.FConseilDeClasse->GetArticle(ANumeroConseil);
    ReinitialiserOccupationPourSession(ABase, AOccupation, conseil ? conseil->FContenu.NumeroSession : 0);
  }
  AjouterConseilAOccupation(ABase, ANumeroConseil, ARecalculer, AOccupation);
}

void AjouterConseilAOccupation(TBaseXiZYV& ABase, uint32_t ANumeroConseil, bool ARecalculer,
                               TypeOccupationConseil& AOccupation) {
  // Adding a council twice would double its durations and occurrences, so the second call ends
  // here, without recomputing.
  if (ContientTrie(AOccupation.Conseils, ANumeroConseil)) return;
  {
    TSauvegardeCourants sauvegarde{ABase.FConseilDeClasse, ABase.FCours, ABase.FSessionConseil,
                                   ABase.FRelationCoursRessource};
    // Tested before anything is counted, so a council that cannot be reached leaves the occupation
    // as it was.
    if (!AccederConseilDeClasse(ABase, ANumeroConseil)) return;
    const uint32_t numeroCours = ABase.FCours->NumArticleCourant();
    // A copy, because the resource walk below may move the courses table while the president and
    // the duration are still needed.
    const TypeCours cours = ABase.FCours->ArticleCourant();
    TypeApportConseil apport;
    apport.Conseil = ANumeroConseil;
    apport.Duree = cours.Duree;
    apport.Extrait = cours.EstExtrait;
    AOccupation.DureeTotale += cours.Duree;
    if (cours.EstExtrait) AOccupation.DureeExtraite += cours.Duree;
    InsererTrie(AOccupation.Conseils, ANumeroConseil);

    // The president comes from the course itself and is never counted as compulsory; number 0, no
    // president, is dropped by Apporter.
    Apporter(ABase, AOccupation, apport, cours.NumeroPresident, 1, false, GOccupationConseils::goPresident);
    ParcoursRessourcesDeCoursSurDomaine(
        ABase, numeroCours, TypeDomaine::DomainePlein(), {}, [&](TypeRessourceParcourue& ARessource) {
          GOccupationConseils genre = GOccupationConseils::goSalle;
          if (ARessource.Genre == TypeGenreRessource::Professeur)
            genre = EstPrincipal(ABase, ARessource.Numero, ANumeroConseil) ? GOccupationConseils::goProfPrincipal
                                                                           : GOccupationConseils::goProfesseur;
          else if (ARessource.Genre == TypeGenreRessource::Classe)
            genre = GOccupationConseils::goClasse;
          // One resource may be needed several times by the course, and that number is what gets
          // counted; without the resource queries it is 1.
          const uint32_t nombre =
              ABase.FRequetesRessource
                  ? ABase.FRequetesRessource->NombreDOccurencesNecessairesPourCoursNumero(
                        ARessource.Genre, ARessource.Numero, numeroCours, TypeDomaine::DomainePlein(), false)
                  : 1;
          // Read from the current relation, so it relies on the walk leaving the relations table
          // on the one being visited.
          const bool obligatoire = ABase.FRelationCoursRessource->ArticleCourant().RessourceObligatoire;
          Apporter(ABase, AOccupation, apport, ARessource.Numero, nombre, obligatoire, genre);
          return false;
        });
    // A person convened here who is also a resource of the course under the same genre adds to the
    // same entry rather than making a second one.
    for (uint32_t n : ABase.FConvocationConseil->NumerosArticlesDeConseilNumero(ANumeroConseil)) {
      const auto* convocation = ABase.FConvocationConseil->GetArticle(n);
      if (!convocation) continue;
      const TypeConvocationConseil& c = convocation->FContenu;
      Apporter(ABase, AOccupation, apport, c.NumeroConvoque, 1, c.EstObligatoire,
               GenreDeConvoque(ABase, c.GenreConvoque, c.NumeroConvoque, ANumeroConseil));
    }
    // The record keeps the numbers, genres, counts and compulsory flags as they were at this
    // moment, so the removal stays exact even if the course or its relations change in between.
    AOccupation.Apports.push_back(std::move(apport));
  }
  // Done once the guard has put the tables back. A caller adding several councils can pass false
  // until the last one and pay for a single recomputation.
  if (ARecalculer) RecalculerOccupation(ABase, AOccupation);
}

void RetirerConseilDeOccupation(TBaseXiZYV& ABase, uint32_t ANumeroConseil, bool ARecalculer,
                                TypeOccupationConseil& AOccupation) {
  auto position = std::find(AOccupation.Conseils.begin(), AOccupation.Conseils.end(), ANumeroConseil);
  if (position == AOccupation.Conseils.end()) return;
  AOccupation.Conseils.erase(position);
  auto apport = std::find_if(AOccupation.Apports.begin(), AOccupation.Apports.end(),
                             [&](const TypeApportConseil& a) { return a.Conseil == ANumeroConseil; });
  if (apport != AOccupation.Apports.end()) {
    // The amounts come from the record made when the council was added, not from the base, which
    // may have changed or lost the council since.
    for (const TypeApportParticipant& a : apport->Participants)
      RetirerOccurrenceParticipant(a.Numero, a.Nombre, a.Obligatoire, AOccupation, a.Genre);
    AOccupation.DureeTotale -= std::min(apport->Duree, AOccupation.DureeTotale);
    if (apport->Extrait) AOccupation.DureeExtraite -= std::min(apport->Duree, AOccupation.DureeExtraite);
    AOccupation.Apports.erase(apport);
  }
  if (!AOccupation.Conseils.empty() && ARecalculer) RecalculerOccupation(ABase, AOccupation);
}

void RecalculerOccupation(TBaseXiZYV& ABase, TypeOccupationConseil& AOccupation) {
  // Without a session there is no grid to fill. A session that can no longer be reached also ends
  // the work, before any cell is touched.
  if (AOccupation.NumeroSession == 0) return;
  TSauvegardeCourants sauvegarde{ABase.FConseilDeClasse, ABase.FCours, ABase.FSessionConseil};
  if (!ABase.FSessionConseil->AccederParNumero(AOccupation.NumeroSession)) return;
  const uint32_t nbPlaces = AOccupation.NbPlaces;
  AOccupation.Cellules.assign(nbPlaces, 0);
  std::vector<uint32_t> indisponibles(nbPlaces);
  for (size_t i = 0; i < AOccupation.Conseils.size(); ++i) {
    // The buffer serves each council in turn and must start from zero, or one council's
    // unavailabilities would be charged to the next.
    std::fill(indisponibles.begin(), indisponibles.end(), 0u);
    ParcoursIndisponibilitesConseil(ABase, AOccupation.Conseils[i], [&]() {
      const TypeIndisponibiliteConseil& ind = ABase.FIndisponibiliteConseil->ArticleCourant();
      for (uint64_t q = ind.PlaceDebut; q <= ind.PlaceFin && q < nbPlaces; ++q)
        indisponibles[q] |= CelluleUnConseilIndisponible;
      return false;
    });
    for (uint32_t q = 0; q < nbPlaces; ++q) {
      uint32_t& cellule = AOccupation.Cellules[q];
      const uint32_t s = indisponibles[q] & CelluleDrapeaux;
      // The "all" flag can be set by the first council alone and is cleared by any council that is
      // available. With two councils, a place unavailable to both keeps both flags; one
      // unavailable to the first only, or to the second only, ends with the "one" flag.
      if ((s & CelluleUnConseilIndisponible) &&
          !(cellule & (CelluleUnConseilIndisponible | CelluleTousConseilsIndisponibles))) {
        cellule |= CelluleUnConseilIndisponible;
        if (i == 0) cellule |= CelluleTousConseilsIndisponibles;
      } else if (s == 0) {
        cellule &= ~CelluleTousConseilsIndisponibles;
      }
    }
  }
  AOccupation.NumeroClasse = 0;
  if (AOccupation.Conseils.size() != 1) {
    // What a single council computed no longer holds: it goes rather than stay stale.
    AOccupation.Synthese.clear();
    AOccupation.NbProfsBloques.clear();
    AOccupation.NbProfsOccupes.clear();
    for (TypeOccupationParticipant& p : AOccupation.Participants) {
      p.ConseilsParPlace.clear();
      p.Indisponibilites.clear();
      p.PlacesCours.clear();
      p.Marques.clear();
    }
    return;
  }
  // The session number used by the participants' step is read from the current council, so the
  // councils table must be on it first.
  if (!ABase.FConseilDeClasse->AccederParNumero(AOccupation.Conseils.front())) return;
  // The synthesis reads the councils by place, the unavailabilities and the own courses that this
  // step writes, so the order of the two calls matters.
  RecalculerParticipants(ABase, AOccupation);
  ConstruireSynthese(ABase, AOccupation);
}

void MettreAJourZoneOccupation(TBaseXiZYV& ABase, const TypeZoneOccupation& AZone, TypeOccupationConseil& AOccupation) {
  // The participants' places are kept for a single council only, so there is nothing to compare a
  // zone with otherwise.
  if (AOccupation.Conseils.size() != 1) return;
  const uint32_t conseil = AOccupation.Conseils.front();
  const uint32_t nbPlaces = AOccupation.NbPlaces;
  const auto* session = ABase.FSessionConseil->GetArticle(AOccupation.NumeroSession);
  const uint32_t dureeParJour = session ? session->FContenu.DureeParJour : 0;
  // The day holding the zone's start: with 10 places a day, place 23 gives 20 up to but not
  // including 30. With no day length the range shrinks to the place itself.
  const uint64_t debutJour = dureeParJour ? uint64_t(AZone.Place / dureeParJour) * dureeParJour : AZone.Place;
  const uint64_t finJour = debutJour + (dureeParJour ? dureeParJour : 1);
  const uint64_t finZone = uint64_t(AZone.Place) + AZone.Duree;

  for (TypeOccupationParticipant& p : AOccupation.Participants) {
    if (p.Numero == 0) continue;
    // The marks of the whole day are wiped so that a zone tried earlier on that day leaves none;
    // those of other days stay. A vector of the wrong size is rebuilt at zero.
    if (p.Marques.size() != nbPlaces)
      p.Marques.assign(nbPlaces, 0);
    else
      for (uint64_t q = debutJour; q < finJour && q < nbPlaces; ++q) p.Marques[q] = 0;
    if (AZone.Place >= nbPlaces) continue;
    // What is found at any place of the zone is gathered at its first place, so a reader looks
    // there alone to judge the position.
    uint8_t& marque = p.Marques[AZone.Place];
    bool arret = false;
    for (uint64_t q = AZone.Place; q < finZone && q < nbPlaces && !arret; ++q) {
      const uint32_t place = static_cast<uint32_t>(q);
      if (p.Indisponible(place)) marque |= MarqueIndisponible;
      if (ContientTrie(p.PlacesCours, place)) marque |= MarqueCoursPropre;
      if (place >= p.ConseilsParPlace.size()) continue;
      for (uint32_t k : p.ConseilsParPlace[place]) {
        // The council being moved is no obstacle to itself, though it appears in the participant's
        // places if it is already placed.
        if (k == conseil) continue;
        const auto* autre = ABase.FConseilDeClasse->GetArticle(k);
        const auto* cours = autre ? ABase.FCours->GetArticle(autre->FContenu.NumeroCours) : nullptr;
        if (!cours) {
          arret = true;  // the council lost its course: the marks made so far stay
          break;
        }
        marque |= cours->FContenu.Etat == TypeEtatCours::Impose ? MarqueAutreConseilImpose : MarqueAutreConseilPose;
        // A resource's compulsory link is sought in the relations of the other council's course, a
        // convened person's in its convocation. A president matches neither branch and never gets
        // this mark.
        if (EstRessource(p.Genre)) {
          if (RelationObligatoire(ABase, autre->FContenu.NumeroCours, GenreRessourceDe(p.Genre), p.Numero))
            marque |= MarqueObligatoire;
        } else if (EstConvoque(p.Genre)) {
          const uint32_t n =
              ABase.FConvocationConseil->NumeroArticleDeConvoqueEtConseil(GenreParticipantDe(p.Genre), p.Numero, k);
          const auto* convocation = n ? ABase.FConvocationConseil->GetArticle(n) : nullptr;
          if (convocation && convocation->FContenu.EstObligatoire) marque |= MarqueObligatoire;
        }
      }
    }
  }

  AOccupation.NbMaxConseilsAtteint = false;
  const uint32_t nbMax = session ? session->FContenu.NbMaxConseils : 0;
  if (nbMax == 0) return;
  // Counts down from the session's limit and stops at 0, so the rest of the session need not be
  // visited. A limit of 0 has already returned above with the flag false.
  uint32_t reste = nbMax;
  AOccupation.NbMaxConseilsAtteint = ParcoursConseilsPlacesDeSession(ABase, AOccupation.NumeroSession, [&]() {
    if (ABase.FConseilDeClasse->NumArticleCourant() == conseil) return false;
    const TypeCours& cours = ABase.FCours->ArticleCourant();
    const uint64_t fin = uint64_t(cours.Place) + cours.Duree;
    // Both ends are exclusive. For a zone at 10 lasting 4, a council at 12 lasting 3 overlaps,
    // whereas one at 14, or one at 6 lasting 4, only touches it and is not counted.
    if (cours.Place < finZone && fin > AZone.Place) --reste;
    return reste == 0;
  });
}

// --- Lookups ---

TypeOccupationParticipant* ParticipantDeRessource(TypeGenreRessource AGenreRessource, uint32_t ANumero,
                                                  TypeOccupationConseil& AOccupation) {
  // Number 0 would match a sentinel, which is not a participant.
  if (ANumero == 0) return nullptr;
  // The two teacher genres both match Professeur, so a teacher listed as principal and as ordinary
  // gives the first of the two, in list order.
  for (TypeOccupationParticipant& p : AOccupation.Participants)
    if (p.Numero == ANumero && EstRessource(p.Genre) && GenreRessourceDe(p.Genre) == AGenreRessource) return &p;
  return nullptr;
}

TypeOccupationParticipant* ParticipantConvoque(TypeGenreParticipantConseil AGenreConvoque, uint32_t ANumero,
                                               TypeOccupationConseil& AOccupation) {
  if (ANumero == 0) return nullptr;
  // Only pupils, parents and other convened people can be found this way; asking for a president
  // or a teacher gives null.
  for (TypeOccupationParticipant& p : AOccupation.Participants)
    if (p.Numero == ANumero && EstConvoque(p.Genre) && GenreParticipantDe(p.Genre) == AGenreConvoque) return &p;
  return nullptr;
}

TypeOccupationParticipant* ParcoursParticipants(TypeOccupationConseil& AOccupation,
                                                const std::function<bool(TypeOccupationParticipant&)>& ARoutine) {
  // The sentinels are visited like the rest, so the routine must test for number 0. It must not
  // add or remove participants, which would invalidate the walk and the pointer returned.
  for (TypeOccupationParticipant& p : AOccupation.Participants)
    if (ARoutine(p)) return &p;
  return nullptr;
}

// --- Unavailability walks ---

namespace {
template <class TTable>
bool VisiterCroissants(TTable& ATable, TCardinalDynArray ANumeros, const std::function<bool()>& ARoutine) {
  // The numbers are a private copy, visited in ascending order, so the routine may change the
  // table's index without disturbing the walk. Numbers that can no longer be reached are passed
  // over, and true from the routine stops the visit.
  std::sort(ANumeros.begin(), ANumeros.end());
  TSauvegardeCourants sauvegarde{&ATable};
  for (uint32_t n : ANumeros)
    if (ATable.AccederParNumero(n) && ARoutine()) return true;
  return false;
}
}  // namespace

bool ParcoursIndisponibilitesConseil(TBaseXiZYV& ABase, uint32_t ANumeroConseil,
                                     const std::function<bool()>& ARoutine) {
  TXiIndisponibiliteConseil& table = *ABase.FIndisponibiliteConseil;
  return VisiterCroissants(table, table.NumerosArticlesDeConseilNumero(ANumeroConseil), ARoutine);
}

bool ParcoursIndisponibilitesParticipant(TBaseXiZYV& ABase, uint32_t ANumeroSession,
                                         TypeGenreParticipantConseil AGenreParticipant, uint32_t ANumeroParticipant,
                                         const std::function<bool()>& ARoutine) {
  TXiIndisponibiliteParticipantConseil& table = *ABase.FIndisponibiliteParticipantConseil;
  TCardinalDynArray numeros;
  // The session's records are narrowed here to the participant's genre and number, since the same
  // number may stand for different people in different genres.
  for (uint32_t n : table.NumerosArticlesDeSessionNumero(ANumeroSession)) {
    const auto* article = table.GetArticle(n);
    if (article && article->FContenu.GenreParticipant == AGenreParticipant &&
        article->FContenu.NumeroParticipant == ANumeroParticipant)
      numeros.push_back(n);
  }
  return VisiterCroissants(table, std::move(numeros), ARoutine);
}

void MarquerIndisponibilitesParticipant(TBaseXiZYV& ABase, uint32_t ANumeroSession,
                                        TypeGenreParticipantConseil AGenreParticipant, uint32_t ANumeroParticipant,
                                        std::vector<uint32_t>& ABits) {
  // The bound is the smaller of the bits available and the highest allowed place plus one, so a
  // record with a very distant end neither writes past the vector nor loops for long. Both ends of
  // a record are inclusive: places 30 to 33 set bits 30 and 31 of word 0 and bits 0 and 1 of word
  // 1.
  const uint64_t borne = std::min<uint64_t>(uint64_t(ABits.size()) * 32, uint64_t(PlaceIndisponibiliteMax) + 1);
  ParcoursIndisponibilitesParticipant(ABase, ANumeroSession, AGenreParticipant, ANumeroParticipant, [&]() {
    const TypeIndisponibiliteParticipantConseil& ind = ABase.FIndisponibiliteParticipantConseil->ArticleCourant();
    for (uint64_t q = ind.PlaceDebut; q <= ind.PlaceFin && q < borne; ++q) ABits[q / 32] |= 1u << (q % 32);
    return false;
  });
}

}  // namespace nv
