// The resource queries: occurrences, calendars, linked resources, absences, a resource in a course.
#include "model/params/requetes_ressource.h"

#include <algorithm>
#include <array>
#include <bit>
#include <tuple>

namespace nv {

namespace {
using G = TypeGenreRessource;

// Works out how a teacher, group, class, part or room is tied to others and to courses: calendar,
// absences, courses, occurrences needed, subjects. Most course queries combine two steps:
// ParcourirRessourcesLiees visits the resource and its linked ones, and RelationDansCours looks
// for a relation of each in one course. A callback that returns true ends the walk, and 0 is the
// relation number for "not found". Missing articles are not treated alike: queries reading through
// Get raise, while those testing GetArticle or Existe mostly return 0 or false. The table pointers
// are the only state, and no result is kept between calls.
bool Contient(const TCardinalDynArray& ANumeros, uint32_t ANumero) {
  return std::find(ANumeros.begin(), ANumeros.end(), ANumero) != ANumeros.end();
}

void AjouterRequeteRessource(ListeGenreRessourceEtNumero& AListe, TypeGenreRessource AGenre, uint32_t ANumero) {
  AListe.Add(TypeGenreRessourceEtNumero{AGenre, ANumero});
}
}  // namespace

TRequetesRessource::TRequetesRessource(
    TXiProfesseur* AXiProfesseur, TXiGroupe* AXiGroupe, TXiClasse* AXiClasse, TXiPartieDeClasse* AXiPartieDeClasse,
    TXiSalle* AXiSalle, TXiRelationGroupeComposante* AXiRelationGroupeComposante, TXiCalendrier* AXiCalendrier,
    TXiRelationPartiesDeClasse* AXiRelationPartiesDeClasse, TXiRelationSalles* AXiRelationSalles,
    TXiAbsenceRessource* AXiAbsenceRessource, TXiRelationCoursRessource* AXiRelationCoursRessource, TXiCours* AXiCours,
    TXiMatiere* AXiMatiere, TXiPartition* AXiPartition, TAssocParGenreValeurEtTable* AInfoParGenre)
    : FXiProfesseur(AXiProfesseur),
      FXiGroupe(AXiGroupe),
      FXiClasse(AXiClasse),
      FXiPartieDeClasse(AXiPartieDeClasse),
      FXiSalle(AXiSalle),
      FXiRelationGroupeComposante(AXiRelationGroupeComposante),
      FXiCalendrier(AXiCalendrier),
      FXiRelationPartiesDeClasse(AXiRelationPartiesDeClasse),
      FXiRelationSalles(AXiRelationSalles),
      FXiAbsenceRessource(AXiAbsenceRessource),
      FXiRelationCoursRessource(AXiRelationCoursRessource),
      FXiCours(AXiCours),
      FXiMatiere(AXiMatiere),
      FXiPartition(AXiPartition),
      FInfoParGenre(AInfoParGenre) {}

// Fewer initialisers than NombreTablesLues would still compile and leave null pointers at the end
// of the array, so the constant and this list have to change together. FInfoParGenre is not part
// of the list.
std::array<const TXi*, TRequetesRessource::NombreTablesLues> TRequetesRessource::TablesLues() const {
  return {FXiProfesseur,
          FXiGroupe,
          FXiClasse,
          FXiPartieDeClasse,
          FXiSalle,
          FXiRelationGroupeComposante,
          FXiCalendrier,
          FXiRelationPartiesDeClasse,
          FXiRelationSalles,
          FXiAbsenceRessource,
          FXiRelationCoursRessource,
          FXiCours,
          FXiMatiere,
          FXiPartition};
}

// Teachers and rooms carry their own count, so a teacher article holding 3 gives 3. Groups,
// classes and parts count for 1 as soon as they exist. A missing article gives 0 for the five
// genres.
uint32_t TRequetesRessource::NombreOccurrences(TypeGenreRessource AGenre, uint32_t ANumero) const {
  switch (AGenre) {
    case G::Professeur: {
      const auto* article = FXiProfesseur->GetArticle(ANumero);
      return article ? article->FContenu.NombreDoccurences : 0;
    }
    case G::Salle: {
      const auto* article = FXiSalle->GetArticle(ANumero);
      return article ? article->FContenu.NombreDOccurences : 0;
    }
    case G::Groupe: return FXiGroupe->Existe(ANumero) ? 1 : 0;
    case G::Classe: return FXiClasse->Existe(ANumero) ? 1 : 0;
    case G::PartieDivision: return FXiPartieDeClasse->Existe(ANumero) ? 1 : 0;
  }
  return 0;
}

// A teacher article is a group from two occurrences up: 1 gives false, 2 gives true. It is read
// through Get, so a missing teacher raises here where NombreOccurrences would give 0.
bool TRequetesRessource::EstUnGroupeDeRessources(TypeGenreRessource AGenre, uint32_t ANumero) const {
  switch (AGenre) {
    case G::Professeur: return FXiProfesseur->Get(ANumero).NombreDoccurences > 1;
    case G::Salle: return FXiSalle->EstUnGroupeDeSalles(ANumero);
    default: return false;
  }
}

uint32_t TRequetesRessource::NumeroArticleVideDuGenre(TypeGenreRessource AGenreRessource) const {
  switch (AGenreRessource) {
    case G::Professeur: return FXiProfesseur->NumeroArticleVide();
    case G::Groupe: return FXiGroupe->NumeroArticleVide();
    case G::Classe: return FXiClasse->NumeroArticleVide();
    case G::PartieDivision: return FXiPartieDeClasse->NumeroArticleVide();
    case G::Salle: return FXiSalle->NumeroArticleVide();
  }
  return 0;
}

// Calendars are read from classes alone, the other genres having to lead to one. A part climbs to
// its class and a group follows its first component: a group starting with part 12 of class 5 gets
// the calendar of class 5. Teachers and rooms give 0.
uint32_t TRequetesRessource::NumeroCalendrier(TypeGenreRessource AGenre, uint32_t ANumero) const {
  switch (AGenre) {
    case G::Classe: {
      const auto* classe = FXiClasse->GetArticle(ANumero);
      return classe ? classe->FContenu.NumeroCalendrier : 0;
    }
    case G::PartieDivision: {
      const auto* partie = FXiPartieDeClasse->GetArticle(ANumero);
      return partie ? NumeroCalendrier(G::Classe, partie->FContenu.NumeroClasse) : 0;
    }
    case G::Groupe: {
      if (!FXiGroupe->Existe(ANumero)) return 0;
      ListeGenreRessourceEtNumero composantes;
      FXiRelationGroupeComposante->ListeComposantesDuGroupe(ANumero, composantes);
      // GetItem(0) below needs at least one component, so an empty group leaves here with 0.
      if (composantes.Count() == 0) return 0;
      // The first component answers for the whole group; the calendars of the others are not
      // compared with it.
      const TypeGenreRessourceEtNumero premiere = composantes.GetItem(0);
      // A group among the components of a group would climb back here: only classes and parts count.
      return premiere.Genre == G::Groupe ? 0 : NumeroCalendrier(premiere.Genre, premiere.Numero);
    }
    default: return 0;
  }
}

TCardinalDynArray TRequetesRessource::SallesDuGroupe(uint32_t ANumeroGroupe) const {
  using O = TypeOptionGroupeDeSalle;
  return FXiRelationSalles->ListeSallesDeGroupeDeSallesNumero(ANumeroGroupe,
                                                              {O::TOGS_Racine, O::TOGS_Filles, O::TOGS_PetitesFilles});
}

ListeGenreRessourceEtNumero TRequetesRessource::ListeRessourcesLiees(TypeGenreRessource AGenreRessource,
                                                                     uint32_t ANumeroRessource,
                                                                     bool AAussiLesPartiesLiees, bool AAussiLaMere,
                                                                     bool AAussiLesGroupes,
                                                                     bool AToutesLesSalles) const {
  ListeGenreRessourceEtNumero liste;
  ParcourirRessourcesLiees(AGenreRessource, ANumeroRessource, AAussiLesPartiesLiees, AAussiLaMere, AAussiLesGroupes,
                           AToutesLesSalles, [&liste](TypeGenreRessource AGenre, uint32_t ANumero) {
                             AjouterRequeteRessource(liste, AGenre, ANumero);
                             // False asks the walk to go on, so the list receives every resource
                             // visited; the search queries return true here to stop at their first
                             // match.
                             return false;
                           });
  return liste;
}

TCardinalDynArray TRequetesRessource::NumerosAbsencesDeRessource(
    TypeGenreRessource AGenreRessource, uint32_t ANumeroRessource, TypeOrdreParcoursAbsence AOrdreParcoursAbsence,
    TypeOptionsParcoursAbsenceRessource AOptionsParcoursAbsences) const {
  using O = TypeOptionParcoursAbsenceRessource;
  // For a part, opaAvecComposantes has no effect: the walk is not widened to its linked parts. Its
  // class can still be added through opaAvecClasseMere.
  const bool parties = AOptionsParcoursAbsences.Contient(O::opaAvecComposantes) && AGenreRessource != G::PartieDivision;
  const bool mere = AOptionsParcoursAbsences.Contient(O::opaAvecClasseMere);
  TCardinalDynArray absences;
  for (const TypeGenreRessourceEtNumero& r :
       ListeRessourcesLiees(AGenreRessource, ANumeroRessource, parties, mere, false, false))
    for (uint32_t absence : FXiAbsenceRessource->NumerosArticlesDeRessourceNumeroEtGenre(r.Numero, r.Genre))
      absences.push_back(absence);
  // The keys of the absences table: (resource, reason, first place) or (resource, first place, reason).
  const bool parMotif = AOrdreParcoursAbsence == TypeOrdreParcoursAbsence::opaParMotif;
  // Genre comes before number because the same number can designate a class and a part. Within one
  // resource, an absence of reason 2 at place 10 precedes one of reason 3 at place 5 when ordering
  // by reason, and follows it otherwise. The article is dereferenced untested, so only numbers
  // taken from this table may be passed.
  auto cle = [&](uint32_t ANumero) {
    const TypeAbsenceRessource& a = FXiAbsenceRessource->GetArticle(ANumero)->FContenu;
    return std::make_tuple(static_cast<uint8_t>(a.GenreRessource), a.NumeroRessource,
                           parMotif ? a.NumeroMotif : a.PlaceDebut, parMotif ? a.PlaceDebut : a.NumeroMotif);
  };
  // The sort is stable: absences with equal keys stay in the order in which the walk collected
  // them.
  std::stable_sort(absences.begin(), absences.end(), [&](uint32_t A, uint32_t B) { return cle(A) < cle(B); });
  return absences;
}

// One single absence has to cover the whole range, both ends included. For places 10 to 13, an
// absence from 8 to 15 answers true, while two absences from 10 to 11 and from 12 to 13 do not add
// up.
bool TRequetesRessource::LaRessourceNumeroDuGenreEstAbsenteEntrePlaces(TypeGenreRessource AGenreRessource,
                                                                       uint32_t ANumeroRessource, uint32_t APlaceDebut,
                                                                       uint32_t APlaceFin, bool AAvecClasseMere) const {
  auto couverte = [&](TypeGenreRessource AGenre, uint32_t ANumero) {
    // The empty options keep parts and class out of this lookup; the class is handled separately
    // below. The order requested has no effect on the answer, since one covering absence is
    // enough.
    for (uint32_t absence : NumerosAbsencesDeRessource(AGenre, ANumero, TypeOrdreParcoursAbsence::opaParMotif, {})) {
      const TypeAbsenceRessource& a = FXiAbsenceRessource->GetArticle(absence)->FContenu;
      if (a.PlaceDebut <= APlaceDebut && APlaceFin <= a.PlaceFin) return true;
    }
    return false;
  };
  if (couverte(AGenreRessource, ANumeroRessource)) return true;
  // The class is consulted only when the part's own absences do not cover the range. Get raises
  // for a missing part, but only on this path.
  return AGenreRessource == G::PartieDivision && AAvecClasseMere &&
         couverte(G::Classe, FXiPartieDeClasse->Get(ANumeroRessource).NumeroClasse);
}

TCardinalDynArray TRequetesRessource::NumerosCoursDeRessourcesLieesNumeroDuGenre(
    TypeGenreRessource AGenreRessource, uint32_t ANumeroRessource, const TypeDomaine& ADomaine,
    const TypeEnsembleStatut& AStatutsCours, const TypeEnsembleParenteCours& AParentesRefusees) const {
  TCardinalDynArray cours;
  for (const TypeGenreRessourceEtNumero& r :
       ListeRessourcesLiees(AGenreRessource, ANumeroRessource, true, true, false, false)) {
    // Statuses, weeks and refused parentages are filtered for one linked resource at a time, so a
    // course can be collected again through another one.
    const TCardinalDynArray deRessource = FXiRelationCoursRessource->NumerosCoursDeRessource(
        r.Genre, r.Numero, AStatutsCours, ADomaine, AParentesRefusees, false);
    cours.insert(cours.end(), deRessource.begin(), deRessource.end());
  }
  // Sorting must come first, as std::unique removes only neighbouring duplicates. A class giving 7
  // and 3 and one of its parts giving 3 and 9 end as 3, 7, 9.
  std::sort(cours.begin(), cours.end());
  cours.erase(std::unique(cours.begin(), cours.end()), cours.end());
  return cours;
}

// Returns the first relation of exactly this resource in the course, without linked resources, or
// 0. Callers use that 0 as their test for absence.
uint32_t TRequetesRessource::RelationDansCours(uint32_t ANumeroCours, TypeGenreRessource AGenre, uint32_t ANumero,
                                               const TypeDomaine& ADomaine,
                                               const TCardinalDynArray& ARelationsAIgnorer) const {
  uint32_t trouvee = 0;
  FXiRelationCoursRessource->ParcourirRelationsDuCours(
      ANumeroCours, AGenre, ANumero, 3, [&](uint32_t ARelation, const TypeRelationCoursRessource& AContenu) {
        // One shared week is enough: a relation on weeks 1 to 10 meets a domain of weeks 10 to 20
        // through week 10. An ignored relation does not end the walk, so a later one can still be
        // found.
        if (!AContenu.DomaineRelation.Rencontre(ADomaine) || Contient(ARelationsAIgnorer, ARelation)) return false;
        trouvee = ARelation;
        return true;
      });
  return trouvee;
}

bool TRequetesRessource::LaRessourceNumeroDuGenreEstDansLeCoursNumero(
    uint32_t& ANoRelationResultat, TypeGenreRessource AGenreRessource, uint32_t ANumeroRessource, uint32_t ANumeroCours,
    const TypeDomaine& ADomaineDeReference, bool AAussiCoursFils, const TCardinalDynArray& ARelationsAIgnorer) const {
  FXiCours->Get(ANumeroCours);  // a missing course raises
  // In the course itself only the exact resource is looked for. Linked resources come into play
  // further down, and only in the child courses.
  ANoRelationResultat =
      RelationDansCours(ANumeroCours, AGenreRessource, ANumeroRessource, ADomaineDeReference, ARelationsAIgnorer);
  if (ANoRelationResultat != 0) return true;
  if (!AAussiCoursFils) return false;
  // A class is also sought through its parts and a part through its class; teachers, groups and
  // rooms are sought in the children with neither widening.
  const bool parties = AGenreRessource == G::Classe, mere = AGenreRessource == G::PartieDivision;
  if (mere) FXiPartieDeClasse->Get(ANumeroRessource);  // a missing part raises, children or not
  return FXiCours->ParcourirFils(ANumeroCours, [&](uint32_t AFils) {
    return ParcourirRessourcesLiees(AGenreRessource, ANumeroRessource, parties, mere, false, false,
                                    [&](TypeGenreRessource AGenre, uint32_t ANumero) {
                                      // Each attempt overwrites the output, so after a failed
                                      // search it holds 0 and not a leftover number.
                                      ANoRelationResultat = RelationDansCours(AFils, AGenre, ANumero,
                                                                              ADomaineDeReference, ARelationsAIgnorer);
                                      return ANoRelationResultat != 0;
                                    });
  });
}

bool TRequetesRessource::LaRessourceNumeroDuGenreEstDansLeCoursNumero(
    TypeGenreRessource AGenreRessource, uint32_t ANumeroRessource, uint32_t ANumeroCours,
    const TypeDomaine& ADomaineDeReference, bool AAussiCoursFils, const TCardinalDynArray& ARelationsAIgnorer) const {
  uint32_t relation = 0;
  return LaRessourceNumeroDuGenreEstDansLeCoursNumero(relation, AGenreRessource, ANumeroRessource, ANumeroCours,
                                                      ADomaineDeReference, AAussiCoursFils, ARelationsAIgnorer);
}

bool TRequetesRessource::ChercherSiRessourceNumeroDuGenreEstDansCoursNumero(
    uint32_t& ANoRelationCoursRessourceTrouvee, TypeGenreRessource AGenreRessource, uint32_t ANumeroRessource,
    uint32_t ANumeroCours, const TypeDomaine& ADomaine, bool AAvecGroupe, bool AIgnorerLesPartiesLiees,
    bool AUniquementDansCoursFils, const TCardinalDynArray& ARelationsAIgnorer) const {
  // Reset before the first return, so a missing course leaves 0 and answers false. The similar
  // LaRessourceNumeroDuGenreEstDansLeCoursNumero raises in that case.
  ANoRelationCoursRessourceTrouvee = 0;
  const auto* article = FXiCours->GetArticle(ANumeroCours);
  if (!article) return false;
  const bool salle = AGenreRessource == G::Salle;
  // Rooms are never widened. With AAvecGroupe, a class takes its parts whatever
  // AIgnorerLesPartiesLiees says, and the other genres obey that flag; without it, only a class
  // takes parts. A part searched with both flags set thus gets no linked parts but still gets its
  // class, from the next test.
  const bool parties =
      AAvecGroupe ? !salle && (AGenreRessource == G::Classe || !AIgnorerLesPartiesLiees) : AGenreRessource == G::Classe;
  const bool mere = AAvecGroupe ? !salle : AGenreRessource == G::PartieDivision;
  // The linked resources of each course in turn, walked without lists.
  const auto dansCours = [&](uint32_t ACours) {
    return ParcourirRessourcesLiees(AGenreRessource, ANumeroRessource, parties, mere, false, false,
                                    [&](TypeGenreRessource AGenre, uint32_t ANumero) {
                                      ANoRelationCoursRessourceTrouvee =
                                          RelationDansCours(ACours, AGenre, ANumero, ADomaine, ARelationsAIgnorer);
                                      return ANoRelationCoursRessourceTrouvee != 0;
                                    });
  };
  // With the flag set, the relations held by a father course itself are left out and only its
  // children are searched. For a simple or child course the flag changes nothing: the course
  // itself is searched.
  if (article->FContenu.Parente == TypeParenteCours::CoursPere && AUniquementDansCoursFils) {
    if (mere && AGenreRessource == G::PartieDivision)
      FXiPartieDeClasse->Get(ANumeroRessource);  // a missing part raises, children or not
    return FXiCours->ParcourirFils(ANumeroCours, dansCours);
  }
  return dansCours(ANumeroCours);
}

bool TRequetesRessource::ChercherSiRessourceNumeroDuGenreEstDansCoursNumero(
    TypeGenreRessource AGenreRessource, uint32_t ANumeroRessource, uint32_t ANumeroCours, const TypeDomaine& ADomaine,
    bool AAvecGroupe, bool AIgnorerLesPartiesLiees, bool AUniquementDansCoursFils,
    const TCardinalDynArray& ARelationsAIgnorer) const {
  uint32_t relation = 0;
  return ChercherSiRessourceNumeroDuGenreEstDansCoursNumero(relation, AGenreRessource, ANumeroRessource, ANumeroCours,
                                                            ADomaine, AAvecGroupe, AIgnorerLesPartiesLiees,
                                                            AUniquementDansCoursFils, ARelationsAIgnorer);
}

// Tells whether a relation on another resource counts towards the one asked for. For rooms the
// link goes one way: when group 4 is asked for, a relation on a room whose direct or root group is
// 4 counts, but asking for that room does not bring in group 4.
bool TRequetesRessource::RessourceLieePourOccurrences(TypeGenreRessource AGenre, uint32_t ANumero,
                                                      uint32_t ARessourceRelation) const {
  switch (AGenre) {
    case G::PartieDivision: return FXiRelationPartiesDeClasse->PartiesLiees(ANumero, ARessourceRelation);
    case G::Salle:
      return FXiRelationSalles->NumeroGroupeDeSalles(ARessourceRelation) == ANumero ||
             FXiRelationSalles->NumeroGroupeDeSallesRacine(ARessourceRelation) == ANumero;
    default: return false;
  }
}

// The result is the highest number of relations held in any one week of the domain, not their
// total. Three relations on weeks 1-2, 2-3 and 2 count 1, 3 and 1 over weeks 1 to 3, which gives
// 3.
uint32_t TRequetesRessource::NombreDOccurencesNecessairesPourCoursNumero(TypeGenreRessource AGenreRessource,
                                                                         uint32_t ANumeroRessource,
                                                                         uint32_t ANumeroCours,
                                                                         const TypeDomaine& ADomaine,
                                                                         bool AAvecRessourcesLiees) const {
  // Tested before the course, so an empty domain gives 0 even for a course that does not exist.
  if (ADomaine.EstVide()) return 0;
  if (!FXiCours->GetArticle(ANumeroCours)) throw EExceptionArticleInexistant(FXiCours, ANumeroCours);
  // Weeks as bits: the weeks held once or more and twice or more answer the usual course (one relation
  // of the resource, or several on distinct weeks); the weeks of each relation held are kept for the
  // count week by week only when some week is held twice.
  const uint64_t domaine = ADomaine.ValeurMasquee();
  uint64_t uneFois = 0, deuxFois = 0;
  constexpr size_t Gardees = 16;
  std::array<uint64_t, Gardees> semainesGardees{};
  size_t retenues = 0;
  std::array<uint32_t, TypeDomaine::SemaineMax + 1> compteurs{};
  const auto compter = [&compteurs](uint64_t ASemaines) {
    // Clearing the lowest set bit at each turn visits only the weeks present: binary 10100
    // increments counters 2 and 4. A bit above SemaineMax would index past the array.
    for (uint64_t mot = ASemaines; mot != 0; mot &= mot - 1) ++compteurs[static_cast<size_t>(std::countr_zero(mot))];
  };
  TXiRelationCoursRessource& relations = *FXiRelationCoursRessource;
  TypeRelationCoursRessource masque{};
  // The mask names the course and genre but no resource. The resource is checked inside the loop,
  // where relations on linked ones can be accepted too.
  masque.NumeroCours = ANumeroCours;
  masque.GenreRessource = AGenreRessource;
  for (uint32_t numero : relations.FIndexParCoursEtRessource->NumerosEgaux(&masque, 2)) {
    const auto* article = relations.GetArticle(numero);
    if (!article) continue;
    const TypeRelationCoursRessource& r = article->FContenu;
    const uint64_t semaines = r.DomaineRelation.ValeurMasquee() & domaine;
    if (semaines == 0) continue;
    // Checked after the weeks, so the link tables are consulted only for relations that overlap
    // the domain.
    if (r.NumeroRessource != ANumeroRessource &&
        !(AAvecRessourcesLiees && RessourceLieePourOccurrences(AGenreRessource, ANumeroRessource, r.NumeroRessource)))
      continue;
    // deuxFois must be updated before uneFois, otherwise a week would count as held twice from its
    // first relation. With binary 0110 then 1100, deuxFois becomes 0100 and uneFois 1110.
    deuxFois |= uneFois & semaines;
    uneFois |= semaines;
    // The first 16 relations wait in the array and later ones go straight to the counters, so none
    // is lost. retenues keeps rising past 16, which is why the final loop is bounded by the
    // smaller of the two.
    if (retenues < Gardees)
      semainesGardees[retenues] = semaines;
    else
      compter(semaines);
    ++retenues;
  }
  if (uneFois == 0) return 0;
  // Several relations on distinct weeks also end here with 1, as no week needs the resource twice.
  if (deuxFois == 0) return 1;
  // Adds the waiting relations to whatever the overflow has already counted; until this point the
  // counters are incomplete.
  for (size_t i = 0; i < std::min(retenues, Gardees); ++i) compter(semainesGardees[i]);
  return *std::max_element(compteurs.begin(), compteurs.end());
}

bool TRequetesRessource::IlExisteUneRelationCoursRessourceParmisRessourcesLiees(
    uint32_t& ANumeroRelation, uint32_t ANumeroCours, uint32_t ANumeroRessource, TypeGenreRessource AGenreRessource,
    const TypeDomaine& ADomaine, bool AAussiLesPartiesLiees, bool AAussiLaMere, bool AAussiLesGroupes,
    bool AToutesLesSalles, TypeGenresRessource AExcepteGenresLies) const {
  ANumeroRelation = 0;
  return ParcourirRessourcesLiees(AGenreRessource, ANumeroRessource, AAussiLesPartiesLiees, AAussiLaMere,
                                  AAussiLesGroupes, AToutesLesSalles, [&](TypeGenreRessource AGenre, uint32_t ANumero) {
                                    // A refused genre is skipped without ending the walk, so a
                                    // linked resource of another genre can still match.
                                    if (AExcepteGenresLies.Contient(AGenre)) return false;
                                    ANumeroRelation = RelationDansCours(ANumeroCours, AGenre, ANumero, ADomaine, {});
                                    return ANumeroRelation != 0;
                                  });
}

// Subjects are appended to the caller's list, which is not emptied first. A father course is
// resolved by calling this method again on each child.
void TRequetesRessource::ChercherMatieresDuCoursNumeroPourLaRessourceNumeroDuGenre(
    uint32_t ANumeroCours, TypeGenreRessource AGenreRessource, uint32_t ANumeroRessource, bool AAvecMatierePere,
    const TypeDomaine& ADomaine, ListeCardinal& AListeMatieres) const {
  const TypeCours cours = FXiCours->Get(ANumeroCours);
  const uint32_t matiere = cours.NumeroMatiere;
  uint32_t relation = 0;
  // Besides answering, this leaves the number of the relation found in relation, which the teacher
  // branch below depends on.
  auto present = [&] {
    return IlExisteUneRelationCoursRessourceParmisRessourcesLiees(
        relation, ANumeroCours, ANumeroRessource, AGenreRessource, ADomaine, true, true, false, false, {});
  };
  switch (cours.Parente) {
    case TypeParenteCours::CoursPere:
      FXiCours->ParcourirFils(ANumeroCours, [&](uint32_t AFils) {
        // The children are called with AAvecMatierePere false, so the father's subject is added
        // once, after the loop, and not once per child. That addition does not depend on the
        // resource being in a child.
        ChercherMatieresDuCoursNumeroPourLaRessourceNumeroDuGenre(AFils, AGenreRessource, ANumeroRessource, false,
                                                                  ADomaine, AListeMatieres);
        return false;
      });
      if (AAvecMatierePere) AListeMatieres.Add(matiere);
      break;
    case TypeParenteCours::CoursFils:
      if (present()) {
        AListeMatieres.Add(matiere);
        if (AAvecMatierePere) AListeMatieres.Add(FXiCours->Get(cours.NumeroCoursPere).NumeroMatiere);
      }
      break;
    case TypeParenteCours::CoursSimple: {
      if (!present()) break;
      // Stays true until a teacher relation supplies a subject; the course's own subject then
      // serves as the fallback.
      bool sansMatiere = true;
      const uint32_t matiereVide = FXiMatiere->NumeroArticleVide();
      // A class, group or part takes the subjects of the course's teachers within the domain, a
      // teacher takes the one on its own relation, and a room takes neither. In a course of
      // subject 5 whose teachers carry 8 and the empty subject, a class gets 8, and 5 as well only
      // with AAvecMatierePere.
      if (AGenreRessource != G::Professeur) {
        if (AGenreRessource != G::Salle)
          FXiRelationCoursRessource->ParcourirRelationsDuCours(
              ANumeroCours, G::Professeur, 0, 2, [&](uint32_t, const TypeRelationCoursRessource& prof) {
                if (prof.NumeroMatiere == matiereVide || !prof.DomaineRelation.Rencontre(ADomaine)) return false;
                AListeMatieres.Add(prof.NumeroMatiere);
                sansMatiere = false;
                return false;
              });
      } else {
        // Get needs an existing relation; present() has just returned true, so the number is not
        // 0.
        const uint32_t propre = FXiRelationCoursRessource->Get(relation).NumeroMatiere;
        if (propre != matiereVide) {
          AListeMatieres.Add(propre);
          sansMatiere = false;
        }
      }
      if (AAvecMatierePere || sansMatiere) AListeMatieres.Add(matiere);
      break;
    }
  }
}

bool TRequetesRessource::LaRessourceNumeroDuGenreEstMalPreciseDansLeCoursNumero(TypeGenreRessource AGenreRessource,
                                                                                uint32_t ANumeroRessource,
                                                                                uint32_t ANumeroCours) const {
  // Only a father course can answer true, since the test compares what it holds with what its
  // children hold.
  if (FXiCours->Get(ANumeroCours).Parente != TypeParenteCours::CoursPere) return false;
  const TypeDomaine plein = TypeDomaine::DomainePlein();
  // Rooms are compared by quantity. If the father needs 2 occurrences and its children need 1 and
  // 0, the sum of 1 is below 2 and the answer is true; with 1 and 1 it is false.
  if (AGenreRessource == G::Salle) {
    uint32_t dansLesFils = 0;
    for (uint32_t fils : FXiCours->ListeFils(ANumeroCours))
      dansLesFils += NombreDOccurencesNecessairesPourCoursNumero(G::Salle, ANumeroRessource, fils, plein, false);
    return dansLesFils <
           NombreDOccurencesNecessairesPourCoursNumero(G::Salle, ANumeroRessource, ANumeroCours, plein, false);
  }
  // Other genres are compared by presence: true when neither the resource nor its linked ones
  // appear in a child. The last argument matters, because without it the father's own relation
  // would satisfy the search.
  return !ChercherSiRessourceNumeroDuGenreEstDansCoursNumero(AGenreRessource, ANumeroRessource, ANumeroCours, plein,
                                                             true, false, true);
}

// The order of the arguments matters. Part 12 of class 5 in the first set is present in a second
// set holding class 5, but class 5 in the first set is not matched by part 12 in the second.
bool TRequetesRessource::ClasseOuPartiePresenteDans(const TypeEnsemblesRessources& AClassesEtParties1,
                                                    const TypeEnsemblesRessources& AClassesEtParties2) const {
  const EnsembleCardinal& classes2 = AClassesEtParties2[G::Classe];
  const EnsembleCardinal& parties2 = AClassesEtParties2[G::PartieDivision];
  for (uint32_t classe : AClassesEtParties1[G::Classe])
    if (classes2.Contains(classe)) return true;
  for (uint32_t partie : AClassesEtParties1[G::PartieDivision])
    if (parties2.Contains(partie)) return true;
  // Left for last because it reads each part's article, and Get raises on a missing part; a direct
  // match above returns before that.
  for (uint32_t partie : AClassesEtParties1[G::PartieDivision])
    if (classes2.Contains(FXiPartieDeClasse->Get(partie).NumeroClasse)) return true;
  return false;
}

}  // namespace nv
