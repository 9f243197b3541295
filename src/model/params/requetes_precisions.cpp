// The precision queries: the details of a course's relation rows by kind, and teaching staffs.
#include "model/params/requetes_precisions.h"

#include <algorithm>

namespace nv {

namespace {

using G = TypeGenreRessource;
using K = TypeGenreRecherchePrecision;
using A = TypeAutrePrecision;

// The enum value is used directly as the index. Both groups of five arrays have the same type, so
// the compiler does not notice a resource kind paired with AutresPrecisions: each caller must pass
// the group that goes with its enum.
TypeTableauIndices& Ensemble(TypeCinqTableauxIndices& AEnsembles, G AGenre) {
  return AEnsembles[static_cast<size_t>(AGenre)];
}
TypeTableauIndices& Ensemble(TypeCinqTableauxIndices& AEnsembles, A AGenre) {
  return AEnsembles[static_cast<size_t>(AGenre)];
}
void Ajouter(TypeCinqTableauxIndices& AEnsembles, G AGenre, uint32_t ANumero) {
  AjouterIndiceDansTableau(ANumero, Ensemble(AEnsembles, AGenre));
}
void Ajouter(TypeCinqTableauxIndices& AEnsembles, A AGenre, uint32_t ANumero) {
  AjouterIndiceDansTableau(ANumero, Ensemble(AEnsembles, AGenre));
}

}  // namespace

// Both groups are initialised here and released in the destructor. Any further group of arrays has
// to be added to both, and to Ouvrir.
TypePrecisionsDuCours::TypePrecisionsDuCours() {
  InitCinqTableauxIndices(RessourcesPrecisees);
  InitCinqTableauxIndices(AutresPrecisions);
}

TypePrecisionsDuCours::~TypePrecisionsDuCours() {
  LibererCinqTableauxIndices(RessourcesPrecisees);
  LibererCinqTableauxIndices(AutresPrecisions);
}

// Brings the object back to a blank result, so that one instance can serve several searches.
// Without this call, a new search adds to the arrays left by the previous one.
void TypePrecisionsDuCours::Ouvrir() {
  ReinitCinqTableauxIndices(RessourcesPrecisees);
  ReinitCinqTableauxIndices(AutresPrecisions);
  NomDuGroupe = TypeChaineCourte16();
  SiPrecision = false;
}

TCardinalDynArray TypePrecisionsDuCours::Ressources(TypeGenreRessource AGenre) const {
  return TableauIndicesEnTableauCardinal(RessourcesPrecisees[static_cast<size_t>(AGenre)]);
}

TCardinalDynArray TypePrecisionsDuCours::Autres(TypeAutrePrecision AGenre) const {
  return TableauIndicesEnTableauCardinal(AutresPrecisions[static_cast<size_t>(AGenre)]);
}

// The pointers are stored as given. FParametresSite is tested before use and may be null; the
// course, relation, alternation, subject, room and resource query objects are dereferenced without
// a test by the methods below.
TRequetesPrecisions::TRequetesPrecisions(TXiCours* AXiCours, TXiAlternance* AXiAlternance,
                                         TXiRelationCoursRessource* AXiRelationCoursRessource,
                                         TXiRelationGroupeComposante* AXiRelationGroupeComposante, TXiSalle* AXiSalle,
                                         TXiMatiere* AXiMatiere, TXiProfesseur* AXiProfesseur,
                                         TXiRelationRessourceEleve* AXiRelationRessourceEleve,
                                         TXiPartieDeClasse* AXiPartieDeClasse, TParametresSite* AParametresSite,
                                         TRequetesRessource* ARequetesRessources)
    : FXiCours(AXiCours),
      FXiAlternance(AXiAlternance),
      FXiRelationCoursRessource(AXiRelationCoursRessource),
      FRequetesRessources(ARequetesRessources),
      FXiSalle(AXiSalle),
      FParametresSite(AParametresSite),
      FXiRelationGroupeComposante(AXiRelationGroupeComposante),
      FXiMatiere(AXiMatiere),
      FXiProfesseur(AXiProfesseur),
      FXiRelationRessourceEleve(AXiRelationRessourceEleve),
      FXiPartieDeClasse(AXiPartieDeClasse) {}

// Works from the rows that the resource, or a resource linked to it, has in the course, and falls
// back on the course's own values when there is no such row. With AOuvrirNouvellesPrecisions
// false, the findings are added to what APrecisionsDuCours already holds.
void TRequetesPrecisions::ChercherPrecisionsDuCours(K AGenreRecherchePrecision, uint32_t ANumeroCours,
                                                    uint32_t ANumeroRessource, G AGenreRessource,
                                                    const TypeDomaine& ADomaine,
                                                    TypePrecisionsDuCours& APrecisionsDuCours,
                                                    bool AOuvrirNouvellesPrecisions) const {
  if (AOuvrirNouvellesPrecisions) APrecisionsDuCours.Ouvrir();
  const TypeCours cours = FXiCours->Get(ANumeroCours);
  // The resource is widened to its linked ones first, because the course may hold a row for a
  // linked resource rather than for the one asked about. The first two flags are set for a class
  // and for a class part respectively.
  const ListeGenreRessourceEtNumero liees =
      FRequetesRessources->ListeRessourcesLiees(AGenreRessource, ANumeroRessource, AGenreRessource == G::Classe,
                                                AGenreRessource == G::PartieDivision, false, false);
  bool trouve = false;
  for (const TypeGenreRessourceEtNumero& liee : liees.ToArray()) {
    const TCardinalDynArray lignes =
        FXiRelationCoursRessource->NumerosArticlesDuCoursDeRessource(ANumeroCours, liee.Genre, liee.Numero, ADomaine);
    if (lignes.empty()) continue;
    trouve = true;
    // The group name and the flag are reset for each linked resource that has rows, so at the end
    // they describe the last one, whereas the arrays gather the findings of all of them.
    APrecisionsDuCours.NomDuGroupe = TypeChaineCourte16();
    APrecisionsDuCours.SiPrecision = false;
    // Only the first row found for a linked resource is read; further rows of the same resource in
    // these weeks add nothing.
    const TypeRelationCoursRessource relation = FXiRelationCoursRessource->Get(lignes.front());
    PrecisionsDeRelation(AGenreRecherchePrecision, relation, cours, ADomaine, APrecisionsDuCours);
  }
  // The course's values serve only when no linked resource had a row. A row that was found but
  // yielded no detail still counts as found and blocks this fallback.
  if (trouve) return;
  auto& autres = APrecisionsDuCours.AutresPrecisions;
  switch (AGenreRecherchePrecision) {
    case K::RP_Matiere: Ajouter(autres, A::apMatiere, cours.NumeroMatiere); break;
    case K::RP_Ponderation: Ajouter(autres, A::apPonderation, cours.NumeroPonderation); break;
    case K::RP_Alternance: Ajouter(autres, A::apAlternance, cours.NumeroAlternance); break;
    case K::RP_Site: Ajouter(autres, A::apSite, cours.NumeroSite); break;
    case K::RP_LibelleCours: Ajouter(autres, A::apLibelleCours, cours.NumeroLibelle); break;
    // Professors, groups, classes and rooms have no value on the course itself, so for these kinds
    // the arrays stay as they were.
    default: break;
  }
}

// Finds the resource through which the pupil attends the course, then hands over to
// ChercherPrecisionsDuCours. Class parts are tried before the class, and the first part found in
// the course wins.
void TRequetesPrecisions::ChercherPrecisionsDuCoursPourLEleveNumero(uint32_t ANumeroEleve, K AGenreRecherchePrecision,
                                                                    uint32_t ANumeroCours, const TypeDomaine& ADomaine,
                                                                    TypePrecisionsDuCours& APrecisionsDuCours) const {
  APrecisionsDuCours.Ouvrir();
  G genre = G::PartieDivision;
  uint32_t ressource = 0;
  for (uint32_t partie : FXiRelationRessourceEleve->NumerosPartiesDeEleveNumero(ANumeroEleve)) {
    if (FRequetesRessources->LaRessourceNumeroDuGenreEstDansLeCoursNumero(G::PartieDivision, partie, ANumeroCours,
                                                                          ADomaine, true)) {
      ressource = partie;
      break;
    }
  }
  // Zero means that no part was found. The class is tried only then, and it is itself tested
  // against 0 for a pupil without a class.
  if (ressource == 0) {
    const uint32_t classe = FXiRelationRessourceEleve->NumeroDerniereClasseDeLEleve(ANumeroEleve);
    if (classe != 0 && FRequetesRessources->LaRessourceNumeroDuGenreEstDansLeCoursNumero(
                           G::Classe, classe, ANumeroCours, ADomaine, true)) {
      genre = G::Classe;
      ressource = classe;
    }
  }
  // The pupil does not attend the course in these weeks: the caller gets the blank result left by
  // Ouvrir, without the fallback on the course's values.
  if (ressource == 0) return;
  // False because the result was already opened at the top of this method.
  ChercherPrecisionsDuCours(AGenreRecherchePrecision, ANumeroCours, ressource, genre, ADomaine, APrecisionsDuCours,
                            false);
}

void TRequetesPrecisions::ChercherPrecisionsDeLaRelationCoursRessourceNumero(uint32_t ANumeroRelationCoursRessource,
                                                                             K AGenreRecherchePrecision,
                                                                             const TypeDomaine& ADomaine,
                                                                             TypePrecisionsDuCours& APrecisionsDuCours,
                                                                             bool AOuvrirNouvellesPrecisions) const {
  if (AOuvrirNouvellesPrecisions) APrecisionsDuCours.Ouvrir();
  const TypeRelationCoursRessource relation = FXiRelationCoursRessource->Get(ANumeroRelationCoursRessource);
  // The course is read through the row, so the two always belong together. Unlike the search by
  // resource, this path has no fallback on the course's values.
  const TypeCours cours = FXiCours->Get(relation.NumeroCours);
  PrecisionsDeRelation(AGenreRecherchePrecision, relation, cours, ADomaine, APrecisionsDuCours);
}

// Gathers the professors of the resource's normal parent courses, each once and in ascending order
// of number.
TCardinalDynArray TRequetesPrecisions::ChercherEquipePedagogiqueDeLaRessourceNumeroDuGenre(
    G AGenreRessource, uint32_t ANumeroRessource, const TypeDomaine& ADomaine) const {
  TCardinalDynArray equipe;
  const TCardinalDynArray cours = FRequetesRessources->NumerosCoursDeRessourcesLieesNumeroDuGenre(
      AGenreRessource, ANumeroRessource, ADomaine, TypeEnsembleStatut{TypeStatutCours::EnseignementNormal},
      TypeEnsembleParenteCours{TypeParenteCours::CoursPere});
  TypePrecisionsDuCours precisions;
  for (uint32_t numero : cours) {
    // Reopening the result for each course keeps the inner loop to that course's professors
    // instead of going again through all those found earlier.
    ChercherPrecisionsDuCours(K::RP_Professeur, numero, ANumeroRessource, AGenreRessource, ADomaine, precisions, true);
    for (uint32_t prof : precisions.Ressources(G::Professeur)) {
      if (std::find(equipe.begin(), equipe.end(), prof) != equipe.end()) continue;
      // Only professors whose occurrence count is exactly 1 are kept; 0 is rejected just as 2 is.
      if (FRequetesRessources->NombreOccurrences(G::Professeur, prof) != 1) continue;
      equipe.push_back(prof);
    }
  }
  std::sort(equipe.begin(), equipe.end());
  return equipe;
}

TCardinalDynArray TRequetesPrecisions::EquipePedagogiqueDeClasses(const TCardinalDynArray& ATableauClasses,
                                                                  const TypeDomaine& ADomaine,
                                                                  uint32_t ASaufProfesseurNumero) const {
  TCardinalDynArray equipe;
  for (uint32_t classe : ATableauClasses)
    for (uint32_t prof : ChercherEquipePedagogiqueDeLaRessourceNumeroDuGenre(G::Classe, classe, ADomaine))
      if (prof != ASaufProfesseurNumero) equipe.push_back(prof);
  // std::unique removes only neighbouring duplicates, so the sort has to come first. Classes
  // giving {3, 7} and {3, 9}, with professor 7 excluded, yield {3, 3, 9} and then {3, 9}.
  std::sort(equipe.begin(), equipe.end());
  equipe.erase(std::unique(equipe.begin(), equipe.end()), equipe.end());
  return equipe;
}

bool TRequetesPrecisions::AlternanceStandard(const TypeCours& ACours, uint32_t ANumeroAlternance) const {
  // A course whose potential domain is not the full one has no standard alternation, whatever its
  // number.
  if (!(ACours.DomainePotentiel == TypeDomaine::DomainePlein())) return false;
  using P = TypeGenrePeriode;
  const P periode = ACours.Periode;
  // A standard number of 0 matches nothing, so an alternation number of 0 is never taken for
  // standard.
  auto est = [&](uint32_t AStandard) { return AStandard != 0 && ANumeroAlternance == AStandard; };
  // The standard alternation depends on the course's period: H for SemaineAB, Q for any other,
  // plus Q1 for SemaineA and Q2 for SemaineB. Q1 on a SemaineB course is therefore not standard
  // and gets reported.
  return (periode == P::SemaineAB && est(FXiAlternance->NumeroAlternanceH())) ||
         (periode != P::SemaineAB && est(FXiAlternance->NumeroAlternanceQ())) ||
         (periode == P::SemaineA && est(FXiAlternance->NumeroAlternanceQ1())) ||
         (periode == P::SemaineB && est(FXiAlternance->NumeroAlternanceQ2()));
}

// Records the resources and also returns them, so that the groups just added can be passed on to
// AjouterClassesHorsGroupes.
TCardinalDynArray TRequetesPrecisions::AjouterLiees(uint32_t ANumeroCours, G AGenre, const TypeDomaine& ADomaine,
                                                    TypePrecisionsDuCours& AP) const {
  TCardinalDynArray liees = FXiRelationCoursRessource->NumerosRessourcesDuCoursDuGenre(ANumeroCours, AGenre, ADomaine);
  for (uint32_t numero : liees) Ajouter(AP.RessourcesPrecisees, AGenre, numero);
  return liees;
}

// Adds the course's classes and class parts that no listed group already covers. If the course has
// classes 2 and 5 and a group composed of class 2, only class 5 is added. With no group at all,
// every class and part is added.
void TRequetesPrecisions::AjouterClassesHorsGroupes(uint32_t ANumeroCours, const TCardinalDynArray& AGroupes,
                                                    const TypeDomaine& ADomaine, TypePrecisionsDuCours& AP) const {
  EnsembleGenreRessourceEtNumero composantes;
  for (uint32_t groupe : AGroupes) {
    EnsembleGenreRessourceEtNumero duGroupe;
    FXiRelationGroupeComposante->EnsembleComposantesDuGroupe(groupe, duGroupe);
    for (const TypeGenreRessourceEtNumero& c : duGroupe.ToArray()) composantes.Add(c);
  }
  for (G genre : {G::Classe, G::PartieDivision}) {
    for (uint32_t numero : FXiRelationCoursRessource->NumerosRessourcesDuCoursDuGenre(ANumeroCours, genre, ADomaine)) {
      int32_t position = 0;
      // The search uses kind and number together, since a class and a class part may bear the same
      // number.
      if (composantes.Find(TypeGenreRessourceEtNumero{genre, numero}, position)) continue;
      Ajouter(AP.RessourcesPrecisees, genre, numero);
    }
  }
}

void TRequetesPrecisions::PrecisionsDeRelation(K AGenre, const TypeRelationCoursRessource& ARelation,
                                               const TypeCours& ACours, const TypeDomaine& ADomaine,
                                               TypePrecisionsDuCours& AP) const {
  const uint32_t c = ARelation.NumeroCours;
  // The lookups below use this domain, which combines the row's weeks with those asked for, rather
  // than ADomaine alone.
  const TypeDomaine domaine = ARelation.DomaineRelation * ADomaine;
  const G genreLigne = ARelation.GenreRessource;
  const bool prof = genreLigne == G::Professeur;
  const bool salle = genreLigne == G::Salle;
  // For a professor's row, the flag is left to each case, and some do not set it. The caller must
  // therefore have reset it, as ChercherPrecisionsDuCours does before each row.
  if (!prof) AP.SiPrecision = false;
  auto& autres = AP.AutresPrecisions;
  switch (AGenre) {
    case K::RP_Professeur:
      // A professor's row asked for professors adds nothing: colleagues on the same course are not
      // a detail of that row.
      if (!prof) AjouterLiees(c, G::Professeur, domaine, AP);
      break;
    case K::RP_Groupe:
    case K::RP_Classe:
      if (prof) {
        // On a child course the row's group name is not taken over, and NomDuGroupe keeps the
        // value it had on entry.
        if (ACours.Parente != TypeParenteCours::CoursFils) AP.NomDuGroupe = ARelation.NomGroupe;
        const TCardinalDynArray groupes = AjouterLiees(c, G::Groupe, domaine, AP);
        AP.SiPrecision = false;
        if (AGenre == K::RP_Classe) AjouterClassesHorsGroupes(c, groupes, domaine, AP);
      } else if (salle) {
        // A room's row gives groups and classes for RP_Classe but nothing for RP_Groupe. The inner
        // call is evaluated first, so the groups are recorded before they serve to filter the
        // classes.
        if (AGenre == K::RP_Classe) AjouterClassesHorsGroupes(c, AjouterLiees(c, G::Groupe, domaine, AP), domaine, AP);
      } else if (AGenre == K::RP_Groupe) {
        AjouterLiees(c, G::Groupe, domaine, AP);
      }
      break;
    case K::RP_Salle:
      if (!salle) AjouterLiees(c, G::Salle, domaine, AP);
      if (prof) AP.SiPrecision = false;
      break;
    case K::RP_Matiere:
      if (prof) {
        // The empty subject stands for no subject of the row's own.
        const uint32_t vide = FXiMatiere->NumeroArticleVide();
        // Both 0 and the empty subject mean that the row follows the course. Nothing is added
        // then, and the flag stays false.
        const bool propre = ARelation.NumeroMatiere != 0 && ARelation.NumeroMatiere != vide;
        if (propre) Ajouter(autres, A::apMatiere, ARelation.NumeroMatiere);
        AP.SiPrecision = propre;
      } else {
        Ajouter(autres, A::apMatiere, ACours.NumeroMatiere);
      }
      break;
    case K::RP_Ponderation:
      if (prof) {
        if (ARelation.NumeroPonderation != 0) Ajouter(autres, A::apPonderation, ARelation.NumeroPonderation);
        AP.SiPrecision = ARelation.NumeroPonderation != 0;
      } else {
        Ajouter(autres, A::apPonderation, ACours.NumeroPonderation);
      }
      break;
    case K::RP_Alternance: {
      const uint32_t a = ARelation.NumeroAlternance;
      if (prof) {
        // On a professor's row, an alternation is reported only for normal teaching and class
        // councils, and only when it is neither 0 nor standard for the course.
        const bool statut = ACours.StatutCours == TypeStatutCours::EnseignementNormal ||
                            ACours.StatutCours == TypeStatutCours::ConseilDeClasse;
        if (statut && a != 0 && !AlternanceStandard(ACours, a)) {
          Ajouter(autres, A::apAlternance, a);
          // The empty alternation is still added to the array, but it does not raise the flag.
          AP.SiPrecision = a != FXiAlternance->NumeroArticleVide();
        }
      } else if (!AlternanceStandard(ACours, a)) {
        Ajouter(autres, A::apAlternance, a);
      }
      break;
    }
    case K::RP_Site:
      if (salle) {
        // For a room, the course's site takes precedence, and the room's own site is read only
        // when the course has none. TryGet lets a room that cannot be read simply add nothing.
        if (ACours.NumeroSite != 0) {
          Ajouter(autres, A::apSite, ACours.NumeroSite);
        } else {
          TypeSalle piece;
          if (FXiSalle->TryGet(ARelation.NumeroRessource, piece) && piece.NumeroSite != 0)
            Ajouter(autres, A::apSite, piece.NumeroSite);
        }
      } else {
        if (ACours.NumeroSite != 0) Ajouter(autres, A::apSite, ACours.NumeroSite);
        // For the other rows, the sites of all rooms of the course in these weeks come on top of
        // the course's own.
        for (uint32_t numero : FXiRelationCoursRessource->NumerosRessourcesDuCoursDuGenre(c, G::Salle, domaine))
          Ajouter(autres, A::apSite, FXiSalle->Get(numero).NumeroSite);
        // The flag follows the activation of sites, not what was found: it can be true with no
        // site added, and it is false without a site block.
        AP.SiPrecision = FParametresSite && FParametresSite->GenreActivation() != TypeGenreActivation::Aucune;
      }
      break;
    case K::RP_LibelleCours:
      // The label comes from the course whatever the row's kind; a professor's row leaves the flag
      // as it was on entry.
      if (ACours.NumeroLibelle != 0) Ajouter(autres, A::apLibelleCours, ACours.NumeroLibelle);
      break;
  }
}

}  // namespace nv
