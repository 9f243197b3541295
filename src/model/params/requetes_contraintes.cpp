// The constraint, contract, availability and absence queries.
#include "model/params/requetes_contraintes.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace nv {

namespace {
using G = TypeGenreRessource;

// The teacher's and the class's constraints are distinct types that share these field names, so
// one template serves both. It leaves genre, number, occurrences and the guaranteed free days and
// half-days alone: the caller must set those. A constraint added to both types has to be copied
// here, or the accessors below will not see it.
template <class TContraintes>
void CopierCommun(const TContraintes& AContraintes, TypeContraintesRessource& AResultat) {
  AResultat.TravailEnDemiJournee = AContraintes.TravailEnDemiJournee;
  AResultat.MaxHeuresParJour = AContraintes.MaxHeuresParJour;
  AResultat.MaxHeuresMatin = AContraintes.MaxHeuresMatin;
  AResultat.MaxHeuresApresMidi = AContraintes.MaxHeuresApresMidi;
  AResultat.MaxMatinsTravailles = AContraintes.MaxMatinsTravailles;
  AResultat.MaxApresMidisTravailles = AContraintes.MaxApresMidisTravailles;
  AResultat.JoursEcourtesAuPlusTotGarantis = AContraintes.JoursEcourtesAuPlusTotGarantis;
  AResultat.NombreHeuresEcourteesAuPlusTot = AContraintes.NombreHeuresEcourteesAuPlusTot;
  AResultat.JoursEcourtesAuPlusTardGarantis = AContraintes.JoursEcourtesAuPlusTardGarantis;
  AResultat.NombreHeuresEcourteesAuPlusTard = AContraintes.NombreHeuresEcourteesAuPlusTard;
  AResultat.JoursConcernesDemiPension = AContraintes.JoursConcernesDemiPension;
}

// The days of a year's weeks that the half-days of an absence are looked for in.
constexpr int64_t JoursMaxAnnee = 7 * 53;
}  // namespace

// --- TRequetesContraintes ---

TRequetesContraintes::TRequetesContraintes(TXiProfesseur* AXiProfesseur,
                                           TXiContraintesProfesseur* AXiContraintesProfesseur, TXiClasse* AXiClasse,
                                           TXiContraintesClasse* AXiContraintesClasse,
                                           TXiPartieDeClasse* AXiPartieDeClasse, TXiGroupe* AXiGroupe,
                                           TXiSalle* AXiSalle)
    : FXiProfesseur(AXiProfesseur),
      FXiContraintesProfesseur(AXiContraintesProfesseur),
      FXiClasse(AXiClasse),
      FXiContraintesClasse(AXiContraintesClasse),
      FXiPartieDeClasse(AXiPartieDeClasse),
      FXiGroupe(AXiGroupe),
      FXiSalle(AXiSalle) {}

// Two lookups in a row: the teacher, then the constraints article the teacher points to. If either
// is missing the result holds the table's initial values, so a caller cannot tell an unknown
// teacher from one without constraints; ContraintesRessource therefore tests the teacher itself.
TypeContraintesProfesseur TRequetesContraintes::ContraintesProfesseur(uint32_t ANumero) const {
  TypeContraintesProfesseur contraintes;
  const auto* professeur = FXiProfesseur->GetArticle(ANumero);
  if (professeur && FXiContraintesProfesseur->TryGet(professeur->FContenu.NumeroContraintes, contraintes))
    return contraintes;
  FXiContraintesProfesseur->InitialiserArticle(contraintes);
  return contraintes;
}

// Same fallback as for a teacher: a missing class and a missing constraints article both give the
// initial values of the class constraints table.
TypeContraintesClasse TRequetesContraintes::ContraintesClasse(uint32_t ANumero) const {
  TypeContraintesClasse contraintes;
  const auto* classe = FXiClasse->GetArticle(ANumero);
  if (classe && FXiContraintesClasse->TryGet(classe->FContenu.NumeroContraintes, contraintes)) return contraintes;
  FXiContraintesClasse->InitialiserArticle(contraintes);
  return contraintes;
}

// Gathers the constraints of a resource of one of five genres in one common record. An unknown
// number, or a genre without a case, returns the record as constructed, with neither Genre nor
// NumeroArticle set here.
TypeContraintesRessource TRequetesContraintes::ContraintesRessource(TypeGenreRessource AGenreRessource,
                                                                    uint32_t ANumeroRessource) const {
  TypeContraintesRessource r;
  switch (AGenreRessource) {
    case G::Professeur:
      // The existence test comes first because ContraintesProfesseur also answers for a missing
      // teacher, and its initial values would then pass for those of a real one.
      if (const auto* professeur = FXiProfesseur->GetArticle(ANumeroRessource)) {
        const TypeContraintesProfesseur c = ContraintesProfesseur(ANumeroRessource);
        r.Genre = G::Professeur;
        r.NumeroArticle = ANumeroRessource;
        r.NombreDOccurences = professeur->FContenu.NombreDoccurences;
        CopierCommun(c, r);
        // The free days and half-days are filled for teachers only; for the other genres they keep
        // the value the record was constructed with.
        r.JoursLibresGarantis = c.JoursLibresGarantis;
        r.DemiJoursLibresGarantis = c.DemiJoursLibresGarantis;
      }
      break;
    case G::Groupe:
      // A group has no constraints of its own here, and those of its classes are not merged in:
      // only its identity is filled.
      if (FXiGroupe->Existe(ANumeroRessource)) {
        r.Genre = G::Groupe;
        r.NumeroArticle = ANumeroRessource;
        r.NombreDOccurences = 1;
      }
      break;
    case G::Classe:
      if (FXiClasse->Existe(ANumeroRessource)) {
        r.Genre = G::Classe;
        r.NumeroArticle = ANumeroRessource;
        r.NombreDOccurences = 1;
        CopierCommun(ContraintesClasse(ANumeroRessource), r);
      }
      break;
    case G::PartieDivision:
      if (const auto* partie = FXiPartieDeClasse->GetArticle(ANumeroRessource)) {
        // A part of a class takes all the constraints of its class. The call goes one level deep,
        // since the class case does not call back. The identity must be written after it, because
        // the assignment replaces the whole record and would leave the class's genre and number.
        // If the class is missing, the part still gets its identity, with constructed constraints.
        r = ContraintesRessource(G::Classe, partie->FContenu.NumeroClasse);
        r.Genre = G::PartieDivision;
        r.NumeroArticle = ANumeroRessource;
        r.NombreDOccurences = 1;
      }
      break;
    case G::Salle:
      // For a room only the number of occurrences is read; the hour and half-day limits stay as
      // constructed.
      if (const auto* salle = FXiSalle->GetArticle(ANumeroRessource)) {
        r.Genre = G::Salle;
        r.NumeroArticle = ANumeroRessource;
        r.NombreDOccurences = salle->FContenu.NombreDOccurences;
      }
      break;
  }
  return r;
}

// Each accessor builds the whole record, table lookups included, and returns one field of it. Code
// that needs several constraints of the same resource does better to call ContraintesRessource
// once.
#define NV_CHAMP_CONTRAINTE(Type, Champ)                                                \
  Type TRequetesContraintes::Champ(TypeGenreRessource AGenre, uint32_t ANumero) const { \
    return ContraintesRessource(AGenre, ANumero).Champ;                                 \
  }
// The name must be both a method declared in the class and a field of TypeContraintesRessource, as
// the macro uses it for the two.
NV_CHAMP_CONTRAINTE(bool, TravailEnDemiJournee)
NV_CHAMP_CONTRAINTE(uint32_t, MaxHeuresParJour)
NV_CHAMP_CONTRAINTE(uint32_t, MaxHeuresMatin)
NV_CHAMP_CONTRAINTE(uint32_t, MaxHeuresApresMidi)
NV_CHAMP_CONTRAINTE(uint32_t, MaxMatinsTravailles)
NV_CHAMP_CONTRAINTE(uint32_t, MaxApresMidisTravailles)
NV_CHAMP_CONTRAINTE(uint32_t, JoursLibresGarantis)
NV_CHAMP_CONTRAINTE(uint32_t, DemiJoursLibresGarantis)
NV_CHAMP_CONTRAINTE(uint32_t, JoursEcourtesAuPlusTotGarantis)
NV_CHAMP_CONTRAINTE(uint32_t, NombreHeuresEcourteesAuPlusTot)
NV_CHAMP_CONTRAINTE(uint32_t, JoursEcourtesAuPlusTardGarantis)
NV_CHAMP_CONTRAINTE(uint32_t, NombreHeuresEcourteesAuPlusTard)
NV_CHAMP_CONTRAINTE(TypeJoursSemaine, JoursConcernesDemiPension)
#undef NV_CHAMP_CONTRAINTE

// --- TRequetesContrat ---

TRequetesContrat::TRequetesContrat(TXiClasse* AXiClasse, TXiContrat* AXiContrat, TXiDivisionGEP* AXiDivisionGEP,
                                   TXiGroupe* AXiGroupe, TXiRelationGroupeComposante* AXiRelationGroupeComposante)
    : FXiClasse(AXiClasse),
      FXiContrat(AXiContrat),
      FXiDivisionGEP(AXiDivisionGEP),
      FXiGroupe(AXiGroupe),
      FXiRelationGroupeComposante(AXiRelationGroupeComposante) {}

// The number is looked up again at each call, so it follows changes in the contract table. Callers
// treat 0 as "no such contract".
uint32_t TRequetesContrat::NumeroContratCode3() const {
  TypeChaineCourte1 code;
  code = std::string("3");
  return FXiContrat->NumeroParCode(code);
}

// Compares the group's contract with the one shared by the GEP divisions of its component classes.
// ANumeroContratOK receives that shared contract, or the empty article's number when there is
// none, even if the answer is false; it is left untouched when the group does not exist.
bool TRequetesContrat::LeContratDuGroupeNumeroEstValide(uint32_t ANumeroGroupe, uint32_t& ANumeroContratOK) const {
  const auto* groupe = FXiGroupe->GetArticle(ANumeroGroupe);
  if (!groupe) return false;
  const uint32_t vide = FXiContrat->NumeroArticleVide();
  const uint32_t contratGroupe = groupe->FContenu.NumeroContrat;
  uint32_t commun = vide;
  // A group with the empty contract can never be valid: this starts false and the code 3 exception
  // further down also requires a contract. The loop still runs, so that the common contract is
  // reported.
  bool valide = contratGroupe != vide;
  EnsembleCardinal classes;
  FXiRelationGroupeComposante->EnsembleClassesDeComposantesDeGroupeNumero(ANumeroGroupe, classes);
  for (uint32_t classe : classes) {
    const auto* article = FXiClasse->GetArticle(classe);
    const uint32_t division = article ? article->FContenu.NumeroDivisionGEP : 0;
    // One class that is missing or has no division settles the matter: no common contract can be
    // stated, and resetting commun also closes the code 3 exception below.
    if (division == 0) {
      valide = false;
      commun = vide;
      break;
    }
    const auto* divisionGEP = FXiDivisionGEP->GetArticle(division);
    // A division number without an article says nothing about the contract, so the class is passed
    // over rather than making the group invalid.
    if (!divisionGEP) continue;
    // Once a common contract is held, a division with another one ends the search with none. With
    // divisions on contracts 7 and 8, commun goes from 7 back to vide and the group is invalid.
    if (commun != vide && divisionGEP->FContenu.NumeroContrat != commun) {
      valide = false;
      commun = vide;
      break;
    }
    if (commun == vide) commun = divisionGEP->FContenu.NumeroContrat;
  }
  ANumeroContratOK = commun;
  // A group without classes ends here with commun still vide, which differs from its contract, so
  // it is not valid.
  if (valide) valide = commun == contratGroupe;
  // A differing contract is still accepted when the classes share the contract of code 3. With the
  // group on 5 and both classes on 7, the group is valid if code 3 is contract 7, and invalid if
  // it is contract 9.
  if (!valide && commun != vide && contratGroupe != vide) {
    const uint32_t code3 = NumeroContratCode3();
    valide = code3 != 0 && code3 == commun;
  }
  return valide;
}

// Modifiable means valid with the classes' common contract being that of code 3, the one case
// where the group's contract may differ from theirs. A group on 5 whose classes are on 5 is valid
// but not modifiable when code 3 is contract 9.
bool TRequetesContrat::LeContratDuGroupeNumeroEstModifiable(uint32_t ANumeroGroupe) const {
  uint32_t commun = 0;
  if (!LeContratDuGroupeNumeroEstValide(ANumeroGroupe, commun)) return false;
  const uint32_t code3 = NumeroContratCode3();
  return code3 != 0 && code3 == commun;
}

// --- TRequetesDisponibilite ---

TRequetesDisponibilite::TRequetesDisponibilite(TXiProfesseur* AXiProfesseur, TXiClasse* AXiClasse, TXiSalle* AXiSalle,
                                               TXiCours* AXiCours, TXiDisponibilite* AXiDisponibilite,
                                               TXiPartieDeClasse* AXiPartieDeClasse,
                                               TXiRelationSalles* AXiRelationSalles, TParametresAnnee* AParametresAnnee,
                                               TRequetesDomaines* ARequetesDomaines)
    : FXiProfesseur(AXiProfesseur),
      FXiClasse(AXiClasse),
      FXiSalle(AXiSalle),
      FXiCours(AXiCours),
      FXiDisponibilite(AXiDisponibilite),
      FXiPartieDeClasse(AXiPartieDeClasse),
      FXiRelationSalles(AXiRelationSalles),
      FParametresAnnee(AParametresAnnee),
      FRequetesDomaines(ARequetesDomaines) {}

// The frequency's numeric value is the index in the year's table of week domains, so the
// enumeration and that table must keep the same order.
TypeDomaine TRequetesDisponibilite::Quinzaine(TypeFrequencePlace AFrequence) const {
  return FParametresAnnee->DomainesFrequences()[static_cast<size_t>(AFrequence)];
}

// An availability is compatible when it covers at least one fortnight in full. A missing article,
// or one that belongs to a course, is never reported as incompatible.
bool TRequetesDisponibilite::LaDisponibiliteRessourceNumeroEstIncompatibleAvecLeCalendrierNumero(
    uint32_t ANumeroDisponibilite, uint32_t ANumeroCalendrier) const {
  const auto* article = FXiDisponibilite->GetArticle(ANumeroDisponibilite);
  if (!article || article->FContenu.GenreArticle == TypeGenreArticleDispo::GA_Cours) return false;
  const TypeDomaine a = article->FContenu.DomaineDisponibilite;
  const TypeDomaine q1 = Quinzaine(TypeFrequencePlace::QZ1), q2 = Quinzaine(TypeFrequencePlace::QZ2);
  // The product is the intersection, so a * q1 == q1 means that a contains the whole of q1. With
  // q1 = {1,3} and q2 = {2,4}, a = {1,3} contains q1 and is compatible, while a = {1,2} contains
  // neither.
  const bool horsQuinzaines = !(a * q1 == q1) && !(a * q2 == q2);
  // A calendar can only relax the verdict: what already covers a fortnight is compatible at once,
  // and without a calendar the fortnight test is final.
  if (ANumeroCalendrier == 0 || !horsQuinzaines) return horsQuinzaines;
  // The fortnights are now compared only within the calendar periods that a touches. With the
  // fortnights above and a = {1,2}, periods giving p = {1,2} make it compatible, since p * q1 = a
  // * q1 = {1}; p = {1,2,3,4} leaves it incompatible, as {1,3} differs from {1} and {2,4} from
  // {2}.
  const TypeDomaine p = FRequetesDomaines->DomaineDesPeriodesCalendrierConcerneesParLeDomaine(a, ANumeroCalendrier);
  return !(p * q1 == a * q1) && !(p * q2 == a * q2);
}

// Keeps the order in which the table lists the availabilities. Calendar 0 applies the plain
// fortnight test.
TCardinalDynArray TRequetesDisponibilite::NumerosIndisponibilitesIncompatiblesAvecCalendrierNumero(
    TypeGenreArticleDispo AGenreArticle, uint32_t ANumeroArticle, uint32_t ANumeroCalendrier, bool ATout,
    const TypeDomaine& ADomaineDeReference) const {
  TCardinalDynArray resultat;
  for (uint32_t disponibilite : FXiDisponibilite->NumerosArticlesDArticleNumeroEtGenrePourDomaine(
           ANumeroArticle, AGenreArticle, ATout, ADomaineDeReference))
    if (LaDisponibiliteRessourceNumeroEstIncompatibleAvecLeCalendrierNumero(disponibilite, ANumeroCalendrier))
      resultat.push_back(disponibilite);
  return resultat;
}

// The availabilities of a part of a class are held by its class and those of a room by its root
// room. For a part the number returned is a class number, so it must not be used with the part's
// genre.
uint32_t TRequetesDisponibilite::NumeroArticleDisponibilitesPourRessourceNumeroDuGenre(
    TypeGenreRessource AGenreRessource, uint32_t ANumeroRessource) const {
  switch (AGenreRessource) {
    case G::PartieDivision: return FXiPartieDeClasse->NumeroClasseDePartieDeClasseNumero(ANumeroRessource);
    case G::Salle: return FXiRelationSalles->NumeroSalleRacineDeSalleNumero(ANumeroRessource);
    default: return ANumeroRessource;
  }
}

// Sorts the articles that have an availability at APlace by kind of availability, once per
// fortnight. Both mappings are emptied first, so nothing from an earlier call remains.
void TRequetesDisponibilite::MappingsGenreDisponibiliteRessourcesPourGenreArticleDispoSurPlace(
    TypeGenreArticleDispo AGenreArticleDispo, const TypeDomaine& ADomaine, uint32_t APlace,
    TMappingGenreDisponibiliteRessources& AMappingQ1, TMappingGenreDisponibiliteRessources& AMappingQ2,
    const EnsembleCardinal* ASelectionNumerosArticles) const {
  AMappingQ1.Vider();
  AMappingQ2.Vider();
  const TypeDomaine d1 = ADomaine * Quinzaine(TypeFrequencePlace::QZ1);
  const TypeDomaine d2 = ADomaine * Quinzaine(TypeFrequencePlace::QZ2);
  for (uint32_t disponibilite : FXiDisponibilite->NumerosArticlesDuGenre(AGenreArticleDispo)) {
    const auto* article = FXiDisponibilite->GetArticle(disponibilite);
    // Both ends of the range are included: an availability from 8 to 10 counts at place 10 and not
    // at 11.
    if (!article || article->FContenu.PlaceDebut > APlace || article->FContenu.PlaceFin < APlace) continue;
    const TypeDisponibilite& d = article->FContenu;
    // The two tests are independent: an availability whose weeks meet both fortnights puts its
    // article in both mappings, and one that meets neither puts it in none.
    if (!(d.DomaineDisponibilite * d1).EstVide()) AMappingQ1.AjouterValeur(d.GenreDisponibilite, d.NumeroArticle);
    if (!(d.DomaineDisponibilite * d2).EstVide()) AMappingQ2.AjouterValeur(d.GenreDisponibilite, d.NumeroArticle);
  }
  // A null selection means no filter, whereas an empty one empties the kinds listed below.
  if (!ASelectionNumerosArticles) return;
  // The filter reaches only the kinds named here; a new kind of availability must be added to the
  // list to be filtered.
  for (TypeGenreDisponibilite genre :
       {TypeGenreDisponibilite::GD_Voeu, TypeGenreDisponibilite::GD_IndisponibiliteSouple,
        TypeGenreDisponibilite::GD_IndisponibiliteDure, TypeGenreDisponibilite::GD_Priorite1,
        TypeGenreDisponibilite::GD_Priorite2})
    for (TMappingGenreDisponibiliteRessources* mapping : {&AMappingQ1, &AMappingQ2}) {
      // The set is worked on as a local copy, so it has to be written back with SetValeur for the
      // filter to take effect.
      EnsembleCardinal ensemble = mapping->GetValeur(genre);
      ensemble.Intersect(*ASelectionNumerosArticles);
      mapping->SetValeur(genre, ensemble);
    }
}

// --- TRequetesAbsenceRessource ---

TRequetesAbsenceRessource::TRequetesAbsenceRessource(TXiAbsenceRessource* AXiAbsenceRessource,
                                                     TXiRelationAbsenceProf* AXiRelationAbsenceProf,
                                                     TXiMotifAbsenceRessource* AXiMotifAbsenceRessource,
                                                     TParametresGrille* AParametresGrille,
                                                     TParametresAnnee* AParametresTemps, TXiJourFerie* AXiJourFerie,
                                                     TRequetesPlaces* ARequetesPlaces)
    : FXiAbsenceRessource(AXiAbsenceRessource),
      FXiRelationAbsenceProf(AXiRelationAbsenceProf),
      FXiMotifAbsenceRessource(AXiMotifAbsenceRessource),
      FParametresGrille(AParametresGrille),
      FParametresAnnee(AParametresTemps),
      FXiJourFerie(AXiJourFerie),
      FRequetesPlaces(ARequetesPlaces) {}

// Days count from 0 at the start of the first week, so day 15 gives index 1 of the working days.
// The sign test must come first, as a negative remainder cast to size_t would be an index far out
// of range.
bool TRequetesAbsenceRessource::JourOuvre(int64_t AJour) const {
  return AJour >= 0 && FParametresGrille->JoursOuvres()[static_cast<size_t>(AJour % 7)];
}

// A teacher's absence accompanies that of a group, class or part when it covers it entirely, has
// the same reason, and that reason has the accompanying status for teachers. An absence from 10 to
// 20 accompanies one from 12 to 18, but one from 13 to 20 does not.
bool TRequetesAbsenceRessource::LAbsenceNumeroEstAccompagnanteDeLAbsenceNumero(uint32_t ANumeroAbsenceAccompagnante,
                                                                               uint32_t ANumeroAbsence,
                                                                               bool ATenirCompteAssociations) const {
  const TypeAbsenceRessource a = FXiAbsenceRessource->Get(ANumeroAbsenceAccompagnante);
  const TypeAbsenceRessource b = FXiAbsenceRessource->Get(ANumeroAbsence);
  if (ATenirCompteAssociations) {
    ListeCardinal associes;
    // The number is looked for among the associated teachers before the genre is known; the
    // G::Professeur test below rules out a class that happens to bear the same number.
    FXiRelationAbsenceProf->ListeDesProfsAssociesAAbsenceClasseNumero(ANumeroAbsence, associes);
    if (associes.IndexOf(a.NumeroRessource) < 0) return false;
  }
  return (b.GenreRessource == G::Groupe || b.GenreRessource == G::Classe || b.GenreRessource == G::PartieDivision) &&
         a.GenreRessource == G::Professeur && a.PlaceDebut <= b.PlaceDebut && b.PlaceFin <= a.PlaceFin &&
         a.NumeroMotif == b.NumeroMotif &&
         FXiMotifAbsenceRessource->StatutMotif(a.NumeroMotif, G::Professeur) == TypeStatutMotif::Accompagnateur;
}

// Scans the whole absence table for a second absence that the first would also accompany. The
// accompanying absence needs no exclusion: it would have to be both a teacher's and a class's or
// group's to match itself.
bool TRequetesAbsenceRessource::LAbsenceNumeroEstAccompagnanteUniquementDeLAbsenceNumero(
    uint32_t ANumeroAbsenceAccompagnante, uint32_t ANumeroAbsence, bool ATenirCompteAssociations) const {
  if (!LAbsenceNumeroEstAccompagnanteDeLAbsenceNumero(ANumeroAbsenceAccompagnante, ANumeroAbsence,
                                                      ATenirCompteAssociations))
    return false;
  for (uint32_t autre : FXiAbsenceRessource->NumerosArticles())
    if (autre != ANumeroAbsence &&
        LAbsenceNumeroEstAccompagnanteDeLAbsenceNumero(ANumeroAbsenceAccompagnante, autre, ATenirCompteAssociations))
      return false;
  return true;
}

TCardinalDynArray TRequetesAbsenceRessource::NumerosAbsenceAccompagnantUniquementAbsenceNumero(
    uint32_t ANumeroAbsence, const TCardinalDynArray& AAccompagnateursAIgnorer) const {
  TCardinalDynArray resultat;
  for (uint32_t absence : FXiAbsenceRessource->NumerosArticlesDuGenre(G::Professeur)) {
    const uint32_t professeur = FXiAbsenceRessource->Get(absence).NumeroRessource;
    // The list to ignore holds teacher numbers, not absence numbers. It is tested first because
    // the check that follows scans all the absences again for each candidate.
    if (std::find(AAccompagnateursAIgnorer.begin(), AAccompagnateursAIgnorer.end(), professeur) !=
        AAccompagnateursAIgnorer.end())
      continue;
    if (LAbsenceNumeroEstAccompagnanteUniquementDeLAbsenceNumero(absence, ANumeroAbsence, true))
      resultat.push_back(absence);
  }
  return resultat;
}

// ANumeroRessource is looked up in the absence table: it is the number of an existing absence s,
// not of a resource. Both absences must have the same reason and the same resource before their
// places are compared.
bool TRequetesAbsenceRessource::UnionPossibleAvecAbsenceNumero(uint32_t ANumeroRessource,
                                                               const TypeAbsenceRessource& AAbsence) const {
  const auto* article = FXiAbsenceRessource->GetArticle(ANumeroRessource);
  if (!article) return false;
  const TypeAbsenceRessource& s = article->FContenu;
  if (AAbsence.NumeroMotif != s.NumeroMotif || AAbsence.GenreRessource != s.GenreRessource ||
      AAbsence.NumeroRessource != s.NumeroRessource)
    return false;
  // The sum is made in 64 bits: in 32 bits an end at the highest value would wrap to 0 and seem to
  // touch an absence starting at place 0.
  if (static_cast<uint64_t>(AAbsence.PlaceFin) + 1 == s.PlaceDebut) return true;
  const uint32_t ppj = FParametresGrille->PlacesParJour();
  // Past direct contact, the gap may only consist of whole days: AAbsence has to end on the last
  // place of a day and s to start on the first place of one.
  if (ppj == 0 || AAbsence.PlaceFin % ppj != ppj - 1 || s.PlaceDebut % ppj != 0) return false;
  // With 10 places per day, an absence ending at 49 (day 4) and one starting at 70 (day 7) can be
  // joined if days 5 and 6 are not worked; if day 5 is worked they cannot. Public holidays are not
  // consulted, so a holiday on a working weekday keeps them apart.
  const int64_t jourX = AAbsence.PlaceFin / ppj, jourS = s.PlaceDebut / ppj;
  // The next working day after x's day, searched over one week: a grid without working days has none.
  for (int64_t jour = jourX + 1; jour <= jourX + 7; ++jour)
    if (JourOuvre(jour)) return jour >= jourS;
  return false;
}

// The stored places run over the year; they are converted into places of the week grid plus a
// first and last week. The answer is that of the conversion, so the outputs are to be read only
// when it is true.
bool TRequetesAbsenceRessource::LimitesDeLAbsenceNumero(uint32_t ANumeroAbsence, uint32_t& ADebut, uint32_t& AFin,
                                                        uint32_t& ASemaineDebut, uint32_t& ASemaineFin) const {
  const TypeAbsenceRessource a = FXiAbsenceRessource->Get(ANumeroAbsence);
  return FRequetesPlaces->IntervalleAnnuelEnIntervalleZyV(a.PlaceDebut, a.PlaceFin, ADebut, AFin, ASemaineDebut,
                                                          ASemaineFin);
}

// Fills two sets of day numbers, counted from the first day of the first week. A day may be in
// both, and several absences on one day add up.
void TRequetesAbsenceRessource::DemiJourneesAbsenceProfesseurNumero(
    uint32_t ANumeroProfesseur, EnsembleCardinal& AListeJoursAbsencesMatin,
    EnsembleCardinal& AListeJoursAbsencesApresMidi) const {
  AListeJoursAbsencesMatin.Clear();
  AListeJoursAbsencesApresMidi.Clear();
  const int64_t ppj = FParametresGrille->PlacesParJour();
  // The sets are already emptied at this point, so a grid without places gives empty sets and no
  // division by zero.
  if (ppj == 0) return;
  const int64_t debutDP = FParametresGrille->DemiPension().FDebutDemiPension;
  const int64_t finDP = FParametresGrille->DemiPension().FFinDemiPension;
  const TDateTime premiere = FParametresAnnee->DateDebutPremiereSemaine();
  for (uint32_t absence :
       FXiAbsenceRessource->NumerosArticlesDeRessourceNumeroEtGenreParDebut(ANumeroProfesseur, G::Professeur)) {
    const TypeAbsenceRessource a = FXiAbsenceRessource->Get(absence);
    if (a.PlaceFin < a.PlaceDebut) continue;
    const int64_t premierJour = a.PlaceDebut / ppj;
    // Capped at day 370 (7 × 53 - 1), so that an absence with a very distant end does not make the
    // loop run on.
    const int64_t dernierJour = std::min<int64_t>(a.PlaceFin / ppj, JoursMaxAnnee - 1);
    for (int64_t jour = premierJour; jour <= dernierJour; ++jour) {
      // Days not worked and public holidays inside a long absence do not count as days of absence.
      // The day number is added to the date because a TDateTime counts in days.
      if (!JourOuvre(jour) || FXiJourFerie->CEstUnFerie(premiere + static_cast<double>(jour))) continue;
      // The places of the absence on that day, as positions in the day.
      const int64_t h0 = std::max<int64_t>(a.PlaceDebut, jour * ppj) - jour * ppj;
      // With 10 places per day, an absence from 12 to 34 gives positions 2 to 9 on day 1, 0 to 9
      // on day 2 and 0 to 4 on day 3.
      const int64_t h1 = std::min<int64_t>(a.PlaceFin, jour * ppj + ppj - 1) - jour * ppj;
      const uint32_t j = static_cast<uint32_t>(jour);
      // Positions before debutDP are the morning, and finDP is the first position of the
      // afternoon. With 4 and 6, positions 2 to 7 mark both half-days and 2 to 5 only the morning.
      if (h0 < debutDP) AListeJoursAbsencesMatin.Add(j);
      if (h1 >= finDP) AListeJoursAbsencesApresMidi.Add(j);
      const bool dansDemiPension = h0 < finDP && h1 >= debutDP;
      // An absence that touches the lunch break counts as an afternoon unless the morning is
      // already marked: with 4 and 6, positions 4 to 5 alone mark the afternoon. The morning may
      // come from an earlier absence of the loop, so this test must follow the two above and
      // depends on the order of the absences.
      if (dansDemiPension && !AListeJoursAbsencesMatin.Contains(j)) AListeJoursAbsencesApresMidi.Add(j);
    }
  }
}

// The status depends on the resource's genre as well as on the reason, so the same reason may have
// another status for a teacher than for a class.
TypeStatutMotif TRequetesAbsenceRessource::StatutMotifDeAbsenceNumero(uint32_t ANumeroAbsence) const {
  const auto* article = FXiAbsenceRessource->GetArticle(ANumeroAbsence);
  if (!article) return TypeStatutMotif::SMAucun;
  return FXiMotifAbsenceRessource->StatutMotif(article->FContenu.NumeroMotif, article->FContenu.GenreRessource);
}

// Converts the first and last places into dates, then into the weeks of the year they span. A
// missing absence gives the empty domain.
TypeDomaine TRequetesAbsenceRessource::DomaineDeLAbsenceNumero(uint32_t ANumeroAbsenceRessource) const {
  const auto* article = FXiAbsenceRessource->GetArticle(ANumeroAbsenceRessource);
  if (!article) return TypeDomaine::DomaineVide();
  return TMethodesDomaine::CreerDepuisDates(FRequetesPlaces->PlaceAnnuelleEnDate(article->FContenu.PlaceDebut),
                                            FRequetesPlaces->PlaceAnnuelleEnDate(article->FContenu.PlaceFin),
                                            FParametresAnnee->DateDebutPremiereSemaine());
}

// A place within the day asks about that place alone; a value at or beyond the number of places
// per day asks whether the whole day is covered. A date the year cannot place, or a grid without
// places, answers false.
bool TRequetesAbsenceRessource::LaRessourceNumeroDuGenreEstAbsenteALaDate(uint32_t ANumeroRessource,
                                                                          TypeGenreRessource AGenreRessource,
                                                                          TDateTime ADate,
                                                                          uint32_t APlaceDansJour) const {
  const int64_t a = FRequetesPlaces->DateEnPlaceAnnuelle(ADate);
  const int64_t ppj = FParametresGrille->PlacesParJour();
  if (a < 0 || ppj == 0) return false;
  // The place of ADate is taken as the first of its day, so f is the last one and both ends are
  // included.
  const int64_t f = a + ppj - 1;
  const bool journeeEntiere = APlaceDansJour >= ppj;
  // The places of the day some absence covers (absences of a resource may overlap).
  std::vector<bool> couvertes(journeeEntiere ? static_cast<size_t>(ppj) : 0, false);
  int64_t compte = 0;
  for (uint32_t absence :
       FXiAbsenceRessource->NumerosArticlesDeRessourceNumeroEtGenreParDebut(ANumeroRessource, AGenreRessource)) {
    const TypeAbsenceRessource abs = FXiAbsenceRessource->Get(absence);
    if (abs.PlaceDebut > f || abs.PlaceFin < a) continue;
    // For a single place, one absence that covers it is enough, and the covered places need no
    // tracking.
    if (!journeeEntiere) {
      const int64_t place = a + APlaceDansJour;
      if (abs.PlaceDebut <= place && place <= abs.PlaceFin) return true;
      continue;
    }
    // Only places not yet covered are counted, as adding up lengths would count overlaps twice.
    // With 10 places, absences 0 to 5 and 4 to 9 cover all ten; 0 to 5 and 4 to 8 cover nine,
    // although their lengths add up to 11, so the day is not a full absence.
    for (int64_t q = std::max<int64_t>(a, abs.PlaceDebut); q <= std::min<int64_t>(f, abs.PlaceFin); ++q)
      if (!couvertes[static_cast<size_t>(q - a)]) {
        couvertes[static_cast<size_t>(q - a)] = true;
        if (++compte == ppj) return true;
      }
  }
  return false;
}

}  // namespace nv
