// The tolerated constraints of the course sheets' candidates: the diagnostic sets, the constraint rows and
// the availability rules.
#include "engine/domain/choix_contraintes.h"

#include <algorithm>
#include <iterator>

#include "model/params/parametres_calculateur.h"
#include "model/params/parametres_configuration.h"
#include "model/params/parametres_grille.h"
#include "model/timetable/base_xi_zyv.h"

namespace nv {
namespace {
namespace choix_contraintes_detail {

using D = TypeDiagnostics;
using GS = TypeGenreSelection;
using L = TypeLigneContrainte;

// The diagnostics of the ordinals and inclusive ranges given.
D De(std::initializer_list<std::pair<int, int>> AIntervalles) {
  // Bounds are inclusive and a single diagnostic is written as a pair of equal bounds: {{14, 16},
  // {21, 21}} gives 14, 15, 16 and 21. A pair whose end is below its start adds nothing.
  D d;
  for (auto [debut, fin] : AIntervalles)
    for (int n = debut; n <= fin; ++n) d.Inclure(static_cast<TypeDiagnostic>(n));
  return d;
}

// The left set is taken by value in these three operations and serves as the result, so the
// caller's sets are never modified.
D Union(D A, const D& B) {
  for (size_t i = 0; i < std::size(A.Octets); ++i) A.Octets[i] |= B.Octets[i];
  return A;
}
D Intersection(D A, const D& B) {
  for (size_t i = 0; i < std::size(A.Octets); ++i) A.Octets[i] &= B.Octets[i];
  return A;
}
D Difference(D A, const D& B) {
  // The complement is computed as an int by integer promotion; the cast brings it back to one byte
  // before the mask.
  for (size_t i = 0; i < std::size(A.Octets); ++i) A.Octets[i] &= static_cast<uint8_t>(~B.Octets[i]);
  return A;
}
// An empty set meets nothing, which is why the wishes row, whose group is empty, needs its own
// handling wherever rows are tested.
bool Rencontre(const D& A, const D& B) { return !Intersection(A, B).EstVide(); }
// An empty A is included in every B, so a candidate without diagnostics is tolerated even by a
// kind whose tolerated set is empty.
bool Inclus(const D& A, const D& B) { return Difference(A, B).EstVide(); }

const D DemiPension = De({{40, 41}});
const D Sites = De({{37, 39}});
const D Poids = De({{33, 36}});

// The test relies on the six kinds being contiguous in the enumeration, from teachers to
// components. EtatChoixContraintes uses the same lower bound to index GEtats, so both must change
// together.
bool EstGenreAvecContraintes(GS AGenre) {
  return AGenre >= GS::SelectionProfesseurs && AGenre <= GS::SelectionComposantes;
}

std::array<TypeEtatChoixContraintes, 6> GEtats{};
TypeEtatChoixContraintes GEtatHorsGenres;
// Tag left by the last layout of a kind other than components; DisposerLignesContraintes writes it
// and TagIndisponibiliteSouple reads it for the components.
int32_t GTagSoupleComposantes = 30;

// What the base's parameters leave out: half-board, sites, pedagogical weights.
struct TypeInactifs {
  // Each option starts as absent, so a null base or a missing parameter object takes the matching
  // diagnostics out rather than leaving them in.
  bool SansDemiPension = true;
  bool SansSites = true;
  bool SansPoids = true;
};
TypeInactifs Inactifs(TBaseXiZYV* ABase) {
  TypeInactifs i;
  if (!ABase) return i;
  if (ABase->FParametresGrille) i.SansDemiPension = !ABase->FParametresGrille->DemiPension().FActivation;
  if (ABase->FParametresSite) i.SansSites = ABase->FParametresSite->GenreActivation() == TypeGenreActivation::Aucune;
  if (ABase->FParametresCalculateur) {
    const TypeInfosPoids& p = ABase->FParametresCalculateur->Valeurs().InfosPoids;
    // The weights count as absent only when the three limits add up to 0; one non-zero limit is
    // enough to keep diagnostics 33 to 36.
    i.SansPoids = p.LimiteMatin + p.LimiteJournee + p.LimiteApMidi == 0;
  }
  return i;
}

// The order must stay that of TypeLigneContrainte: InitialiserChoixContraintes fills its ticks by
// position in this table, and the layout stacks the rows in the same order. The soft row's tag
// here is a fixed 30, whereas the functions below take the tag from TagIndisponibiliteSouple.
const std::array<TypeDescriptionLigneContrainte, NombreLignesContraintes> GLignes{{
    {L::Voeux, "CheckBoxVoeux", "FicSelecLegendeVoeux", -1, "", true},
    {L::Indisponibilite, "CheckBoxIndispo", "FicSelecLegendeIndisp", 44, "", true},
    {L::IndisponibiliteSouple, "CheckBoxIndispoSouple", "FicSelecLegendeIndispSouple", 30, "", true},
    {L::MaximumHoraire, "CheckBoxMH", "FicSelecLegendeMH", 4, "DiagFicheCoursJaune", false},
    {L::PlagesGaranties, "CheckBoxPG", "FicSelecLegendePG", 12, "DiagFicheCoursOrangeGaranti", false},
    {L::DemiJournees, "CheckBoxDJ", "FicSelecLegendeDJ", 13, "DiagFicheCoursViolet", false},
    {L::Matiere, "CheckBoxMatiere", "FicSelecLegendeContrainteMatiere", 14, "DiagFicheCoursBleuClairIncomp", false},
    {L::PoidsPedagogiques, "CheckBoxPP", "FicSelecLegendePP", 33, "DiagFicheCoursVert", false},
    {L::DemiPension, "CheckBoxDP", "FicSelecLegendeDP", 40, "DiagFicheCoursMarronDemiPension", false},
    {L::Sites, "CheckBoxSite", "FicSelecLegendeS", 37, "DiagFicheCoursRose", false},
    {L::JoursEcourtes, "CheckBoxJEG", "FicSelecLegendeJEG", 54, "DiagFicheCoursOrange", false},
}};

inline constexpr int32_t HautPremiereLigne = 2;
inline constexpr int32_t HauteurLigne = 20;

int32_t HauteurPanel(size_t ALignes) {
  if (ALignes <= 6) return 62;
  if (ALignes == 7) return 80;
  if (ALignes == 8) return 98;
  return 118;
}

// Teachers; groups, classes and parts; rooms.
int FamilleDeGenre(TypeGenreRessource AGenre) {
  switch (AGenre) {
    case TypeGenreRessource::Professeur: return 0;
    case TypeGenreRessource::Salle: return 2;
    default: return 1;
  }
}

}  // namespace choix_contraintes_detail
}  // namespace

using namespace choix_contraintes_detail;

TypeDiagnostics DiagnosticsDeBaseDuGenre(TypeGenreSelection AGenre) {
  // Every kind holds 0, 2, 44 and 52, so the set of "only the free ones" is a strict subset of
  // each base set. InitialiserChoixContraintes depends on this to tell the two radio choices
  // apart.
  switch (AGenre) {
    case GS::SelectionProfesseurs:
      return De({{0, 0}, {2, 2}, {4, 13}, {30, 30}, {37, 41}, {44, 44}, {52, 52}, {54, 54}});
    case GS::SelectionGroupes:
      return De({{0, 0}, {2, 2}, {14, 19}, {21, 29}, {37, 41}, {44, 44}, {48, 48}, {52, 52}, {63, 64}});
    case GS::SelectionClasses:
      return De(
          {{0, 0}, {2, 2}, {4, 11}, {14, 19}, {21, 29}, {33, 41}, {44, 44}, {48, 48}, {52, 52}, {54, 54}, {63, 64}});
    case GS::SelectionParties:
      return De({{0, 0}, {2, 2}, {14, 19}, {21, 29}, {33, 41}, {44, 44}, {48, 48}, {52, 52}, {63, 64}});
    case GS::SelectionSalles: return De({{0, 0}, {2, 2}, {31, 31}, {44, 44}, {52, 52}});
    case GS::SelectionComposantes:
      return De({{0, 0}, {2, 2}, {4, 11}, {14, 19}, {21, 29}, {33, 41}, {44, 44}, {48, 48}, {52, 52}, {63, 64}});
    default: return {};
  }
}

TypeDiagnostics DiagnosticsSignificatifs(TBaseXiZYV* ABase, TypeGenreSelection AGenre) {
  D d = DiagnosticsDeBaseDuGenre(AGenre);
  // The rooms' base set holds none of 33 to 41, so no parameter of the base could change it.
  if (AGenre == GS::SelectionSalles) return d;
  const TypeInactifs inactifs = Inactifs(ABase);
  if (inactifs.SansDemiPension) d = Difference(d, DemiPension);
  if (inactifs.SansSites) d = Difference(d, Sites);
  // Only these three kinds have 33 to 36 in their base set; for teachers and groups there is
  // nothing to take out.
  if (inactifs.SansPoids &&
      (AGenre == GS::SelectionClasses || AGenre == GS::SelectionParties || AGenre == GS::SelectionComposantes))
    d = Difference(d, Poids);
  return d;
}

TypeDiagnostics DiagnosticsUniquementLibres() { return De({{0, 0}, {2, 2}, {52, 52}}); }

TypeEtatChoixContraintes& EtatChoixContraintes(TypeGenreSelection AGenre) {
  if (!EstGenreAvecContraintes(AGenre)) {
    // Cleared at each call, so whatever a caller wrote through the reference for a kind outside
    // the range is gone at the next one, and such a kind reads as tolerating nothing.
    GEtatHorsGenres = {};
    return GEtatHorsGenres;
  }
  return GEtats[static_cast<size_t>(AGenre) - static_cast<size_t>(GS::SelectionProfesseurs)];
}

void ReinitialiserChoixContraintes() {
  GEtats = {};
  GTagSoupleComposantes = 30;
}

// Works on the stored sets of all six kinds at once, whichever is shown. It only removes: an
// option switched on again in the base does not bring its diagnostics back, and the two choice
// flags are left alone.
void RetirerDiagnosticsInactifs(TBaseXiZYV* ABase) {
  const TypeInactifs inactifs = Inactifs(ABase);
  for (TypeEtatChoixContraintes& etat : GEtats) {
    if (inactifs.SansPoids) etat.ContraintesAcceptees = Difference(etat.ContraintesAcceptees, Poids);
    if (inactifs.SansDemiPension) etat.ContraintesAcceptees = Difference(etat.ContraintesAcceptees, DemiPension);
    if (inactifs.SansSites) etat.ContraintesAcceptees = Difference(etat.ContraintesAcceptees, Sites);
  }
}

std::span<const TypeDescriptionLigneContrainte> LignesContraintes() { return GLignes; }

int32_t TagIndisponibiliteSouple(TypeGenreSelection AGenre) {
  switch (AGenre) {
    case GS::SelectionProfesseurs: return 30;
    case GS::SelectionSalles: return 31;
    case GS::SelectionGroupes:
    case GS::SelectionClasses:
    case GS::SelectionParties: return 29;
    // Components have no tag of their own. After a layout for classes they use 29, after one for
    // teachers 30.
    default: return GTagSoupleComposantes;
  }
}

TypeDiagnostics GroupeDeLigne(TypeLigneContrainte ALigne, int32_t ATag) {
  switch (ALigne) {
    case L::Voeux: return {};
    // Of 42 to 44, only 44 belongs to a base set, so ticking this row adds 44 alone once
    // CocherLigneContrainte has cut the group.
    case L::Indisponibilite: return De({{42, 44}});
    case L::IndisponibiliteSouple: return ATag == 30 ? De({{29, 32}}) : De({{ATag, ATag}});
    case L::MaximumHoraire: return De({{4, 11}});
    case L::PlagesGaranties: return De({{12, 12}});
    case L::DemiJournees: return De({{13, 13}});
    // 29 is left out of the ranges because it belongs to the optional-unavailability row; the two
    // rows can then be ticked independently.
    case L::Matiere: return De({{14, 19}, {21, 28}, {48, 48}, {63, 64}});
    case L::PoidsPedagogiques: return Poids;
    case L::DemiPension: return DemiPension;
    case L::Sites: return Sites;
    case L::JoursEcourtes: return De({{54, 54}});
  }
  return {};
}

// Besides computing positions, this changes process state: it records the tag for the components
// and unticks the hidden rows. For rooms the significant set is {0, 2, 31, 44, 52}, so only the
// three permanent rows remain, at 2, 22 and 42, in a panel of 62.
TypeDispositionContraintes DisposerLignesContraintes(TBaseXiZYV* ABase, TypeGenreSelection AGenre) {
  TypeDispositionContraintes disposition;
  const D significatifs = DiagnosticsSignificatifs(ABase, AGenre);
  const int32_t tag = TagIndisponibiliteSouple(AGenre);
  if (EstGenreAvecContraintes(AGenre) && AGenre != GS::SelectionComposantes) GTagSoupleComposantes = tag;
  for (const TypeDescriptionLigneContrainte& ligne : GLignes) {
    const D groupe = GroupeDeLigne(ligne.Ligne, tag);
    if (ligne.ToujoursPresente || Rencontre(groupe, significatifs)) {
      // The top is pushed before the row, while the size of Lignes is still the index of the new
      // row: the fourth row shown gets 2 + 20 * 3 = 62. Hidden rows leave no gap.
      disposition.Hauts.push_back(HautPremiereLigne + HauteurLigne * static_cast<int32_t>(disposition.Lignes.size()));
      disposition.Lignes.push_back(ligne.Ligne);
    } else {
      // Without this, a diagnostic tolerated earlier would go on accepting candidates although its
      // check box is no longer on the panel to remove it.
      CocherLigneContrainte(AGenre, ligne.Ligne, false);
    }
  }
  disposition.HauteurPanel = HauteurPanel(disposition.Lignes.size());
  return disposition;
}

void ChoisirUniquementLibres(TypeGenreSelection AGenre) {
  if (!EstGenreAvecContraintes(AGenre)) return;
  TypeEtatChoixContraintes& etat = EtatChoixContraintes(AGenre);
  // The whole set is replaced, so earlier row ticks are lost; the detailed-choice flag keeps its
  // value.
  etat.ContraintesAcceptees = DiagnosticsUniquementLibres();
  etat.AvecChoixContraintes = false;
}

void ChoisirAvecContraintes(TBaseXiZYV* ABase, TypeGenreSelection AGenre) {
  if (!EstGenreAvecContraintes(AGenre)) return;
  TypeEtatChoixContraintes& etat = EtatChoixContraintes(AGenre);
  // Starts again from every significant diagnostic of the kind, whatever rows had been unticked
  // before.
  etat.ContraintesAcceptees = DiagnosticsSignificatifs(ABase, AGenre);
  etat.AvecChoixContraintes = true;
  etat.AvecChoixDetaille = true;
}

void CocherLigneContrainte(TypeGenreSelection AGenre, TypeLigneContrainte ALigne, bool ACoche) {
  if (!EstGenreAvecContraintes(AGenre)) return;
  D& acceptees = ContraintesAcceptees(AGenre);
  // The cut keeps a row from adding diagnostics foreign to the kind: for teachers the soft row
  // stands for 29 to 32, but only 30 is in their base set. The cut uses the base set, not the
  // significant one, since the base's parameters are not known here. The wishes row changes
  // nothing, its group being empty.
  const D groupe =
      Intersection(GroupeDeLigne(ALigne, TagIndisponibiliteSouple(AGenre)), DiagnosticsDeBaseDuGenre(AGenre));
  acceptees = ACoche ? Union(acceptees, groupe) : Difference(acceptees, groupe);
}

TypeCochesContraintes InitialiserChoixContraintes(TypeGenreSelection AGenre) {
  TypeCochesContraintes coches;
  // A copy, so the later write to the state cannot alter the set being examined.
  const D acceptees = ContraintesAcceptees(AGenre);
  const int32_t tag = TagIndisponibiliteSouple(AGenre);
  for (size_t i = 0; i < GLignes.size(); ++i) {
    const L ligne = GLignes[i].Ligne;
    D groupe = GroupeDeLigne(ligne, tag);
    // The group is widened whatever the tag, so the row shows as ticked when the set holds any of
    // 29, 30 or 31, even one that the current tag would not cover.
    if (ligne == L::IndisponibiliteSouple) groupe = Union(groupe, De({{29, 31}}));
    // The wishes row is forced to ticked, because its empty group could never meet the set.
    coches.Coches[i] = ligne == L::Voeux || Rencontre(acceptees, groupe);
  }
  const D libres = DiagnosticsUniquementLibres();
  // True only for a strict superset of {0, 2, 52}: {0, 2, 44, 52} gives true, while {0, 2, 52},
  // the empty set and {0, 44} give false.
  coches.AvecContraintes = Inclus(libres, acceptees) && !(acceptees == libres);
  // The flag is only ever lowered here; a set richer than the free one does not switch it on by
  // itself.
  if (!coches.AvecContraintes && EstGenreAvecContraintes(AGenre))
    EtatChoixContraintes(AGenre).AvecChoixContraintes = false;
  return coches;
}

bool DiagnosticsTolerees(TypeGenreSelection AGenre, const TypeDiagnostics& ADiagnostics) {
  return Inclus(ADiagnostics, ContraintesAcceptees(AGenre));
}

bool RessourceLibrePourCours(TypeGenreSelection AGenre, std::span<const TypeReponseCours> AReponses,
                             bool ATotalementLibre, TypeDiagnostics& ADiagnostics) {
  // Emptied first and filled before any decision, so the caller gets the union of the accepting
  // courses even when the answer is false.
  ADiagnostics = {};
  size_t acceptes = 0;
  for (const TypeReponseCours& reponse : AReponses) {
    // A refusing course counts only through its absence from the total; its diagnostics do not
    // weigh on the tolerance test.
    if (!reponse.Accepte) continue;
    ++acceptes;
    ADiagnostics = Union(ADiagnostics, reponse.Diagnostics);
  }
  // The empty case must be refused here, otherwise "free for every course" would compare 0 with 0
  // and succeed. One untolerated diagnostic from a single accepting course rejects the candidate
  // for all of them.
  if (AReponses.empty() || !DiagnosticsTolerees(AGenre, ADiagnostics)) return false;
  // With three courses of which two accept, the candidate passes the "for some" choice and fails
  // the "for every course" one.
  return ATotalementLibre ? acceptes == AReponses.size() : acceptes > 0;
}

uint32_t EffectifNecessaire(std::span<const TypeBesoinSalleCours> ACours) {
  uint32_t besoin = 0;
  for (const TypeBesoinSalleCours& cours : ACours) {
    // Another room without capacity gives no figure to subtract, so the course asks for nothing
    // and the maximum comes from the remaining courses.
    if (std::ranges::find(cours.CapacitesAutresSalles, 0u) != cours.CapacitesAutresSalles.end()) continue;
    // Signed and wider than the inputs, because the other rooms may hold more than the headcount;
    // an unsigned difference would wrap to a huge need.
    int64_t reste = 0;
    for (uint32_t effectif : cours.Effectifs) reste += effectif;
    for (uint32_t capacite : cours.CapacitesAutresSalles) reste -= capacite;
    // Sizes 20 and 15 with another room of 30 leave 5; a second course of 24 without other rooms
    // raises the result to 24.
    besoin = std::max(besoin, static_cast<uint32_t>(std::max<int64_t>(0, reste)));
  }
  return besoin;
}

// A capacity equal to the need is enough.
int32_t MarqueCapaciteSalle(uint32_t ACapacite, uint32_t ABesoin) { return ACapacite < ABesoin ? -1 : 1; }

bool OccurrencesEpuiseesDansCours(uint32_t ANecessaires, uint32_t AOccurrences, bool ARemplaceCompteEnPlus) {
  // With 2 needed out of 2 the resource is refused; if the replaced resource counts as one more, 2
  // is compared with 3 and it is accepted.
  return ANecessaires >= AOccurrences + (ARemplaceCompteEnPlus ? 1u : 0u);
}

uint32_t OccurrencesLibresSalleMode0(uint32_t AOccurrences, std::span<const TypeOccurrencesCours> ACours,
                                     bool ARemplaceeDansLeGroupe) {
  if (AOccurrences < 2) return 1;
  // Starting from 0 also sets the floor: a course needing more than the room's occurrences gives a
  // negative value that the maximum discards, so the final cast never sees one.
  int64_t libres = 0;
  for (const TypeOccurrencesCours& cours : ACours) {
    // The replaced room's occurrence is credited only to a placed course. With 3 occurrences, an
    // unplaced course needing 1 gives 2, a placed one with 0 free and a replacement gives 1, and
    // the result is 2.
    const int64_t ici = cours.Place ? static_cast<int64_t>(cours.LibresAnalyseur) + (ARemplaceeDansLeGroupe ? 1 : 0)
                                    : static_cast<int64_t>(AOccurrences) - cours.Necessaires;
    libres = std::max(libres, ici);
  }
  return static_cast<uint32_t>(libres);
}

uint32_t OccurrencesLibresSalleFiche(uint32_t AOccurrences, uint32_t ADansRubriques, bool ARemplacee,
                                     uint32_t AParGroupesEnglobants) {
  // Signed, since the rubrics may hold more than the room's occurrences. With 2 occurrences, both
  // held and one of them replaced, 1 is left; an enclosing group offering 3 raises the result to
  // 3.
  const int64_t libres = static_cast<int64_t>(AOccurrences) - ADansRubriques + (ARemplacee ? 1 : 0);
  return std::max(static_cast<uint32_t>(std::max<int64_t>(0, libres)), AParGroupesEnglobants);
}

// The flag is only lowered, so callers must set EstDispo beforehand. The fields read in the inner
// loop are not written here, hence the order of the rooms has no effect.
void AppliquerOccurrencesSalles(std::span<TypeSalleEnSelection> ASalles) {
  for (TypeSalleEnSelection& salle : ASalles) {
    if (salle.Selectionnee || !salle.Multiple) continue;
    uint32_t ajoutees = salle.NbOccurencesAAjouter;
    for (const TypeSalleEnSelection& autre : ASalles)
      if (autre.Selectionnee && autre.Famille == salle.Famille) ajoutees += autre.NbOccurencesAAjouter;
    // With 2 free occurrences and 1 for the room itself, one selected room of the family adding 1
    // reaches 2 and is allowed; a second one reaches 3 and makes the room unavailable.
    if (ajoutees > salle.NbOccurencesLibres) salle.EstDispo = false;
  }
}

bool RubriqueEnConflit(ILiensRessources& ALiens, TypeGenreRessource AGenre, uint32_t ANumero,
                       const TypeRubriqueRessource& ARubrique, TypeGenreRessource AGenreRemplace, uint32_t ARemplace) {
  using G = TypeGenreRessource;
  // Once the families match, the inner switches can treat their default as the one kind left: a
  // part against a group candidate, a group against a class candidate.
  if (ARubrique.EstMatiere || ARubrique.Numero == 0 || FamilleDeGenre(ARubrique.Genre) != FamilleDeGenre(AGenre))
    return false;
  const uint32_t r = ARubrique.Numero;
  switch (AGenre) {
    case G::Groupe:
      switch (ARubrique.Genre) {
        case G::Groupe: return r == ANumero || ALiens.PartagentUneComposante(ANumero, r);
        case G::Classe:
          // In every case of this function the walk of EstLiee starts from the group, whether the
          // group is the candidate or the rubric. A class that is a direct component is excluded
          // first.
          return !ALiens.EstComposante(ANumero, G::Classe, r) && ALiens.EstLiee(G::Groupe, ANumero, G::Classe, r);
        default:
          return !ALiens.EstComposante(ANumero, G::PartieDivision, r) &&
                 (ALiens.EstLiee(G::Groupe, ANumero, G::PartieDivision, r) ||
                  ALiens.EstComposante(ANumero, G::Classe, ALiens.ClasseDePartie(r)));
      }
    case G::Classe:
      switch (ARubrique.Genre) {
        case G::Classe: return r == ANumero;
        case G::PartieDivision: return ALiens.ClasseDePartie(r) == ANumero;
        default: return ALiens.EstLiee(G::Groupe, r, G::Classe, ANumero);
      }
    case G::PartieDivision: {
      if (ARubrique.Genre == G::Groupe) return ALiens.EstLiee(G::Groupe, r, G::PartieDivision, ANumero);
      // Tested after the group case, so the exemption covers a replaced class or part but not a
      // replaced group.
      if (ARubrique.Genre == AGenreRemplace && r == ARemplace) return false;
      if (ARubrique.Genre == G::Classe) return ALiens.ClasseDePartie(ANumero) == r;
      return ALiens.PartiesLiees(ANumero, r);
    }
    default:
      // A rubric standing for 2 courses of a resource with 3 occurrences leaves one free and does
      // not conflict; at 3 courses it does.
      return ARubrique.Genre == AGenre && r == ANumero &&
             ARubrique.NombreCoursAssocies >= ALiens.NombreOccurrences(AGenre, ANumero);
  }
}

void AppliquerCalendriersSelection(std::span<TypeLigneEnSelection> ALignes, bool AAvecTitres, bool AModeConsultation) {
  if (!AAvecTitres) return;
  // Must come before the search for the first selected line, which would otherwise take its
  // reference rank from a line about to be unselected.
  if (!AModeConsultation)
    for (TypeLigneEnSelection& ligne : ALignes)
      if (ligne.Selectionnee && !ligne.EstCalendrier && !ligne.EstAucun) ligne.Selectionnee = false;
  const auto premiere = std::ranges::find_if(ALignes, [](const TypeLigneEnSelection& L) { return L.Selectionnee; });
  if (premiere == ALignes.end() ||
      std::ranges::count_if(ALignes, [](const TypeLigneEnSelection& L) { return L.Selectionnee; }) < 2)
    return;
  // The first selected line in list order sets the calendar: for selected ranks 1, 2 and 1, only
  // the second line is dropped.
  const uint32_t rang = premiere->RangCalendrier;
  for (TypeLigneEnSelection& ligne : ALignes)
    if (ligne.Selectionnee && ligne.RangCalendrier != rang) ligne.Selectionnee = false;
}

void AppliquerRessourcesLiees(ILiensRessources& ALiens, std::span<TypeLigneEnSelection> ALignes) {
  using G = TypeGenreRessource;
  // This reset erases any earlier unavailability, so AppliquerGroupesPartages, which only lowers
  // the flag, has to run after this function for its marks to last.
  for (TypeLigneEnSelection& ligne : ALignes) ligne.EstDispo = ligne.EstLibre;
  size_t choisies = 0;
  for (const TypeLigneEnSelection& choisie : ALignes) {
    if (!choisie.Selectionnee) continue;
    // Counted before the filter, so partition lines and the line for no item count as choices: a
    // partition selected with a class makes 2 and the partition is then unselected.
    ++choisies;
    if (choisie.EstPartition || choisie.EstAucun) continue;
    for (TypeLigneEnSelection& ligne : ALignes) {
      // Selected lines are not skipped, apart from the choice itself: two selected resources
      // linked to each other may both become unavailable while staying selected.
      if (&ligne == &choisie || ligne.EstPartition || ligne.EstAucun) continue;
      const bool liee = ALiens.EstLiee(choisie.Genre, choisie.Numero, ligne.Genre, ligne.Numero) ||
                        (choisie.Genre == G::PartieDivision && ligne.Genre == G::PartieDivision &&
                         ALiens.PartiesLiees(choisie.Numero, ligne.Numero));
      if (liee) ligne.EstDispo = false;
    }
  }
  // Done after the loop, so the count reflects the selection as it was on entry; if only
  // partitions are selected and there are several, none stays.
  if (choisies > 1)
    for (TypeLigneEnSelection& ligne : ALignes)
      if (ligne.EstPartition) ligne.Selectionnee = false;
}

void AppliquerGroupesPartages(ILiensRessources& ALiens, std::span<TypeLigneEnSelection> ALignes) {
  for (const TypeLigneEnSelection& choisie : ALignes) {
    if (!choisie.Selectionnee || choisie.Genre != TypeGenreRessource::Groupe || choisie.EstAucun) continue;
    for (TypeLigneEnSelection& ligne : ALignes)
      if (&ligne != &choisie && ligne.Genre == TypeGenreRessource::Groupe && !ligne.EstAucun &&
          ALiens.PartagentUneComposante(choisie.Numero, ligne.Numero))
        ligne.EstDispo = false;
  }
}

TypeBoutonLegende EtatBoutonLegende(bool AAvecPeriodeRemplacant, bool AAvecChoixContraintes, bool ADeplie) {
  // The substitute's period wins when both conditions hold. The hint names what the next click
  // does: "Masquer" while unfolded, "Afficher" while folded.
  if (AAvecPeriodeRemplacant)
    return {ADeplie, ADeplie ? "FicSelecMasquerLegendeRemplacant" : "FicSelecAfficherLegendeRemplacant"};
  if (AAvecChoixContraintes)
    return {ADeplie, ADeplie ? "FicSelecMasquerChoixContraintes" : "FicSelecAfficherChoixContraintes"};
  return {};
}

TypeClicPeriode ClicListePeriodes(uint32_t ARang, bool ADeuxListes, uint32_t ANombre1, uint32_t ANombre2,
                                  uint32_t ACalendrierSeul) {
  if (!ADeuxListes) {
    const uint32_t nombre = ACalendrierSeul == 2 ? ANombre2 : ANombre1;
    // A single list has one row more than its periods, row 0 standing for the calendar, so a rank
    // equal to the count is still the last period.
    if (ARang > nombre) return {};
    return {ACalendrierSeul, static_cast<int32_t>(ARang) - 1};
  }
  // With counts of 3 and 2, rows 0 to 2 are periods of calendar 1, row 3 is calendar 2 itself,
  // rows 4 and 5 are its periods 0 and 1, and row 6 gives nothing.
  if (ARang < ANombre1) return {1, static_cast<int32_t>(ARang)};
  if (ARang == ANombre1) return {2, -1};
  // The two tests above ensure that the rank exceeds the first count, so this unsigned subtraction
  // cannot wrap.
  if (ARang - ANombre1 - 1 < ANombre2) return {2, static_cast<int32_t>(ARang - ANombre1 - 1)};
  return {};
}

TypeDomaine BasculerSemainesPeriode(const TypeDomaine& ADomaineTravail, const TypeDomaine& ASemaines,
                                    const TypeDomaine& ASemainesAnnee) {
  if (ASemaines.EstVide()) return ADomaineTravail;
  // A period only partly present is completed, not removed: with weeks 1 and 2 in the domain,
  // toggling 2 and 3 gives 1 to 3, and toggling again leaves 1.
  const bool toutes = (ASemaines - ADomaineTravail).EstVide();
  const TypeDomaine bascule = toutes ? ADomaineTravail - ASemaines : ADomaineTravail + ASemaines;
  // The toggled result is kept only inside the year's weeks, and the weeks outside it are taken
  // from the domain as it came in.
  return (bascule * ASemainesAnnee) + (ADomaineTravail - ASemainesAnnee);
}

bool LigneModeConseil(TypeGenreRessource AGenre, bool AOccupeParConseil, bool AOccupeParEnseignement,
                      TypeSelection& ALigne) {
  // Both refusals come before any write, so the line is left untouched when the answer is false.
  if (AGenre != TypeGenreRessource::Professeur && AGenre != TypeGenreRessource::Salle) return false;
  if (AGenre == TypeGenreRessource::Salle && AOccupeParConseil) return false;
  ALigne.EstExtrait = true;
  ALigne.EstLibre = true;
  // An occupied room has already been refused, so only a teacher can end up unavailable here; that
  // line still counts as free.
  ALigne.EstDispo = AGenre == TypeGenreRessource::Salle || !AOccupeParConseil;
  // Diagnostics from an earlier use of the line are dropped, leaving at most the one for a
  // teaching course, which does not affect availability.
  ALigne.Diagnostics.reset();
  if (AOccupeParEnseignement) ALigne.Diagnostics.set(static_cast<size_t>(TypeDiagnostic::DiagOccupeCoursPrioritaire));
  return true;
}

}  // namespace nv
