// The pupil queries: memberships read through the pupil-resource and group-component relations, the
// teachers through the precision queries, and the searches of a compatible pupil over the name ordering.
#include "model/params/requetes_eleves.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "model/shared/recherche_sans_accents.h"

namespace nv {

namespace {

using R = TypeRechercheEleveCompatible;

// Resolves pupils to groups, teachers and resources by joining relation tables, and matches an
// incoming pupil record to a stored one. TrouverEleveCompatible runs the requested searches in a
// fixed order, from identifying numbers to looser name comparisons, and stops at the first answer.
// The name searches first read the pupils indexed under the exact surname, then walk the name
// ordering for spellings that differ by case or accents. Some of them count distinct matches, so
// that an ambiguous answer can be refused. Throughout, pupil number 0 means nobody.
bool MemeNom(std::string_view A, std::string_view B) { return ComparerChainesLocale(A, B) == 0; }

// The text before the first blank; the whole text when it has none.
std::string_view PremierMot(std::string_view APrenom) {
  // Only a space separates words: "Jean Paul" gives "Jean", while "Jean-Paul" stays whole and a
  // leading space gives an empty word. The result is a view into APrenom, so it must not outlive
  // that text.
  const size_t blanc = APrenom.find(' ');
  return blanc == std::string_view::npos ? APrenom : APrenom.substr(0, blanc);
}

// The first ANombre first names of the candidate equal the searched pupil's, ignoring case and accents.
bool PrenomsConcordent(const TypeEleve& ACandidat, const TypeEleve& AEleve, int ANombre) {
  // The member pointers let one loop compare the three separate fields in order. ANombre is capped
  // at 3 by the loop, and 0 would accept any candidate.
  const TypeChaineCourte25 TypeEleve::*prenoms[] = {&TypeEleve::Prenom, &TypeEleve::Prenom2, &TypeEleve::Prenom3};
  for (int i = 0; i < ANombre && i < 3; ++i)
    if (!MemeNom((ACandidat.*prenoms[i]).VersChaine(), (AEleve.*prenoms[i]).VersChaine())) return false;
  return true;
}

// Plain concatenation, which keeps repeats; callers run TrierSansDoublon once after the last
// union.
void Unir(TCardinalDynArray& AResultat, const TCardinalDynArray& AAjout) {
  AResultat.insert(AResultat.end(), AAjout.begin(), AAjout.end());
}
void TrierSansDoublon(TCardinalDynArray& ANumeros) {
  // std::unique drops only adjacent repeats, so the sort must come first: {7, 3, 7} becomes {3, 7,
  // 7}, then {3, 7}.
  std::sort(ANumeros.begin(), ANumeros.end());
  ANumeros.erase(std::unique(ANumeros.begin(), ANumeros.end()), ANumeros.end());
}

// The pupils counted by a search: each once, the first remembered.
struct TComptage {
  // The set makes counting idempotent: a pupil met both under the exact surname and during the
  // walk counts once, so it does not create a false ambiguity.
  EnsembleCardinal Comptes;
  // 0 stands for "nobody counted yet", which relies on pupil numbers being non-zero.
  uint32_t Premier = 0;
  // True when the pupil was not counted yet.
  bool Compter(uint32_t ANumero) {
    if (!Comptes.Add(ANumero)) return false;
    if (Premier == 0) Premier = ANumero;
    return true;
  }
};

}  // namespace

TRequetesEleves::TRequetesEleves(TRequetesPrecisions* ARequetesPrecisions, TXiEleve* AXiEleve, TXiCours* AXiCours,
                                 TXiProfesseur* AXiProfesseur, TXiRelationGroupeComposante* AXiRelationGroupeComposante,
                                 TXiRelationRessourceEleve* AXiRelationRessourceEleve,
                                 TXiRelationCoursRessource* AXiRelationCoursRessource)
    : FRequetesPrecisions(ARequetesPrecisions),
      FXiEleve(AXiEleve),
      FXiCours(AXiCours),
      FXiProfesseur(AXiProfesseur),
      FXiRelationGroupeComposante(AXiRelationGroupeComposante),
      FXiRelationRessourceEleve(AXiRelationRessourceEleve),
      FXiRelationCoursRessource(AXiRelationCoursRessource) {}

TCardinalDynArray TRequetesEleves::NumerosElevesDeRessourceNumeroDuGenre(uint32_t ANumeroRessource,
                                                                         TypeGenreRessource AGenreRessource) const {
  using G = TypeGenreRessource;
  TCardinalDynArray eleves;
  switch (AGenreRessource) {
    case G::Classe:
    case G::PartieDivision:
      eleves = FXiRelationRessourceEleve->NumerosElevesDeRessourceNumeroEtGenre(ANumeroRessource, AGenreRessource);
      break;
    case G::Groupe:
      // A group holds no pupils directly here: it is expanded into its classes and class parts,
      // and their pupils are joined. A pupil reached through several components is reduced to one
      // entry by the final sort.
      for (G genre : {G::Classe, G::PartieDivision})
        for (uint32_t composante :
             FXiRelationGroupeComposante->NumerosComposantesDuGenreDeGroupeNumero(genre, ANumeroRessource))
          Unir(eleves, FXiRelationRessourceEleve->NumerosElevesDeRessourceNumeroEtGenre(composante, genre));
      break;
    // Other kinds leave the list empty, which is a valid answer rather than an error.
    default: break;
  }
  TrierSansDoublon(eleves);
  return eleves;
}

TCardinalDynArray TRequetesEleves::NumerosGroupesDeLEleveNumero(uint32_t ANumeroEleve) const {
  using G = TypeGenreRessource;
  TCardinalDynArray groupes;
  const uint32_t classe = FXiRelationRessourceEleve->NumeroDerniereClasseDeLEleve(ANumeroEleve);
  // A pupil without a class (0) can still belong to groups through class parts, so the loop below
  // runs either way.
  if (classe != 0) groupes = FXiRelationGroupeComposante->ListeGroupesDeComposante(G::Classe, classe);
  for (uint32_t partie : FXiRelationRessourceEleve->NumerosPartiesDeEleveNumero(ANumeroEleve))
    Unir(groupes, FXiRelationGroupeComposante->ListeGroupesDeComposante(G::PartieDivision, partie));
  TrierSansDoublon(groupes);
  return groupes;
}

void TRequetesEleves::EnsembleProfesseursDeEleveNumero(uint32_t ANumeroEleve, const TypeDomaine& ADomaine,
                                                       EnsembleCardinal& AEnsemble) const {
  // The caller's set is replaced, not extended; a pupil without memberships leaves it empty.
  AEnsemble.Clear();
  const TypeEnsembleStatut normal{TypeStatutCours::EnseignementNormal};
  const TypeEnsembleParenteCours peres{TypeParenteCours::CoursPere};
  TypePrecisionsDuCours precisions;
  // Each membership leads to the courses of its class or part, and each course to its teachers.
  // The precisions are asked for from that same resource, so the teachers are those the course
  // gives to this class or part. Teachers shared by several courses merge in the set.
  for (uint32_t relation : FXiRelationRessourceEleve->NumerosArticlesDEleveNumero(ANumeroEleve)) {
    TypeRelationRessourceEleve r;
    if (!FXiRelationRessourceEleve->TryGet(relation, r)) continue;
    for (uint32_t cours : FXiRelationCoursRessource->NumerosCoursDeRessource(r.GenreRessource, r.NumeroRessource,
                                                                             normal, ADomaine, peres, false)) {
      FRequetesPrecisions->ChercherPrecisionsDuCours(TypeGenreRecherchePrecision::RP_Professeur, cours,
                                                     r.NumeroRessource, r.GenreRessource, ADomaine, precisions, true);
      for (uint32_t professeur : precisions.Ressources(TypeGenreRessource::Professeur)) AEnsemble.Add(professeur);
    }
  }
}

// Three passes, from the strictest to the loosest: the full index key, the exact surname, then the
// walk. ANombrePrenoms matters only in the last two, since a hit on the full key is returned at
// once.
uint32_t TRequetesEleves::RechercheParNom(const TypeEleve& AEleve, int ANombrePrenoms) const {
  auto* index = FXiEleve->FIndexParNomPrenomEtDate;
  if (const uint32_t exact = index->TrouverNumero(AEleve, 0); exact != 0) return exact;
  const auto candidatConvient = [&](const TypeEleve& ACandidat) {
    // The date is compared as stored, so a searched date of 0 matches only pupils whose stored
    // date is also 0.
    return ACandidat.InfoNaissance.Date == AEleve.InfoNaissance.Date &&
           PrenomsConcordent(ACandidat, AEleve, ANombrePrenoms);
  };
  for (uint32_t numero : index->TrouverNumeros(AEleve, 1)) {
    TypeEleve candidat;
    if (FXiEleve->TryGet(numero, candidat) && candidatConvient(candidat)) return numero;
  }
  TypeEleve masque{};
  // The mask holds only the unaccented surname, which is where the walk enters the ordering. The
  // original spelling is kept in nom for the comparison that ends the walk.
  masque.Nom = TexteSansAccents(AEleve.Nom.VersChaine());
  const std::string nom = AEleve.Nom.VersChaine();
  TypeIter<TypeEleve> iter = index->InitSearch(masque, 1);
  while (iter.Suivant()) {
    const TypeEleve& candidat = iter.FArticle->FContenu;
    // The walk relies on equal surnames being neighbours in the ordering; the first different one
    // ends it, which avoids reading the rest of the table.
    if (!MemeNom(candidat.Nom.VersChaine(), nom)) break;
    if (candidatConvient(candidat)) return iter.Numero();
  }
  return 0;
}

TRequetesEleves::TResultatComptage TRequetesEleves::RecherchePremierMot(const TypeEleve& AEleve,
                                                                        bool AAccepterPremierEleve) const {
  auto* index = FXiEleve->FIndexParNomPrenomEtDate;
  const std::string nom = AEleve.Nom.VersChaine();
  const std::string prenom = AEleve.Prenom.VersChaine();
  const auto convient = [&](const TypeEleve& ACandidat) {
    // The words are views into temporary texts, so they are compared within this one expression
    // and not kept.
    return ACandidat.InfoNaissance.Date == AEleve.InfoNaissance.Date &&
           MemeNom(PremierMot(ACandidat.Prenom.VersChaine()), PremierMot(prenom));
  };
  TComptage comptage;
  uint32_t dernier = 0;
  for (uint32_t numero : index->TrouverNumeros(AEleve, 1)) {
    TypeEleve candidat;
    if (!FXiEleve->TryGet(numero, candidat)) continue;
    // When the first pupil is acceptable, the loop breaks right after counting one, so dernier is
    // then that pupil and gives the walk its starting point.
    dernier = numero;
    if (convient(candidat) && comptage.Compter(numero) && AAccepterPremierEleve) break;
  }
  TypeEleve masque{};
  // With a pupil already accepted, the walk starts from that pupil's full record and key;
  // otherwise it starts from the surname alone and sees the earlier candidates again, which
  // Compter ignores.
  if (comptage.Premier != 0 && AAccepterPremierEleve)
    FXiEleve->TryGet(dernier, masque);
  else
    masque.Nom = TexteSansAccents(nom);
  TypeIter<TypeEleve> iter = index->InitSearch(masque, comptage.Premier != 0 && AAccepterPremierEleve ? 0 : 1);
  while (iter.Suivant()) {
    const TypeEleve& candidat = iter.FArticle->FContenu;
    if (!MemeNom(candidat.Nom.VersChaine(), nom)) break;
    // In accepting mode one newly counted pupil is enough to stop. Premier keeps the pupil counted
    // first, so a match under the exact surname wins over one found by the walk.
    if (convient(candidat) && comptage.Compter(iter.Numero()) && AAccepterPremierEleve) break;
  }
  return {comptage.Premier, comptage.Comptes.Count() > 1};
}

TRequetesEleves::TResultatComptage TRequetesEleves::RechercheSansDate(const TypeEleve& AEleve, int ANombrePrenoms,
                                                                      bool AAccepterPremierEleve) const {
  auto* index = FXiEleve->FIndexParNomPrenomEtDate;
  const std::string nom = AEleve.Nom.VersChaine();
  TComptage comptage;
  for (uint32_t numero : index->TrouverNumeros(AEleve, 1)) {
    TypeEleve candidat;
    if (!FXiEleve->TryGet(numero, candidat)) continue;
    if (PrenomsConcordent(candidat, AEleve, ANombrePrenoms) && comptage.Compter(numero) && AAccepterPremierEleve) break;
  }
  // The walk is skipped only when a pupil is found and acceptable. If ambiguity matters it must
  // run even after a match, since a second pupil may be stored under another spelling of the
  // surname.
  if (comptage.Premier == 0 || !AAccepterPremierEleve) {
    TypeEleve masque{};
    masque.Nom = TexteSansAccents(nom);
    TypeIter<TypeEleve> iter = index->InitSearch(masque, 1);
    while (iter.Suivant()) {
      const TypeEleve& candidat = iter.FArticle->FContenu;
      if (!MemeNom(candidat.Nom.VersChaine(), nom)) break;
      if (PrenomsConcordent(candidat, AEleve, ANombrePrenoms) && comptage.Compter(iter.Numero()) &&
          AAccepterPremierEleve)
        break;
    }
  }
  // With two matches and no acceptance, Ambigu is true and Premier is still filled in; the caller
  // decides whether to use it.
  return {comptage.Premier, comptage.Comptes.Count() > 1};
}

uint32_t TRequetesEleves::RechercheParNumeroDansEtablissement(const TypeEleve& AEleve) const {
  // An empty number would take any pupil stored without one for the searched pupil.
  if (Rogner(AEleve.NumeroDansEtablissement.VersChaine()).empty()) return 0;
  const uint32_t numero = FXiEleve->FIndexParNumeroDansEtablissement->TrouverNumero(AEleve, 0);
  TypeEleve trouve;
  if (numero == 0 || !FXiEleve->TryGet(numero, trouve)) return 0;
  // Each agreement adds 1. Same surname and birth date with another first name gives 1 + 0 + 1 = 2
  // and is accepted; a surname alone gives 1 and is refused.
  const int accords = int(MemeNom(trouve.Nom.VersChaine(), AEleve.Nom.VersChaine())) +
                      int(MemeNom(trouve.Prenom.VersChaine(), AEleve.Prenom.VersChaine())) +
                      int(trouve.InfoNaissance.Date == AEleve.InfoNaissance.Date);
  return accords >= 2 ? numero : 0;
}

uint32_t TRequetesEleves::TrouverEleveCompatible(const TypeEleve& AEleveAChercher,
                                                 const TypeRecherchesEleveCompatible& ATypeRecherches,
                                                 bool AAccepterPremierEleve) const {
  // Separates the two meanings of a 0 result: nobody found, where later searches go on, and
  // several found, where they must stop.
  bool ambigu = false;
  // A counting search's answer: taken when found and not ambiguous or accepted; an ambiguous answer not
  // accepted stops every later search.
  const auto prendre = [&](const TResultatComptage& AResultat) -> uint32_t {
    if (AResultat.Eleve == 0) return 0;
    if (AResultat.Ambigu && !AAccepterPremierEleve) {
      ambigu = true;
      return 0;
    }
    return AResultat.Eleve;
  };
  const auto demande = [&](R ARecherche) { return ATypeRecherches.Contient(ARecherche); };
  uint32_t resultat = 0;

  // The number alone decides here: no name or date is checked against the pupil found.
  if (demande(R::RechercheEleveCompatibleParNumeroNational) &&
      !Rogner(AEleveAChercher.NumeroNational.VersChaine()).empty())
    resultat = FXiEleve->FIndexParNumeroNational->TrouverNumero(AEleveAChercher, 0);
  if (resultat == 0 && demande(R::RechercheEleveCompatibleParNumeroDansEtabEt2Champs))
    resultat = RechercheParNumeroDansEtablissement(AEleveAChercher);
  if (resultat == 0 && demande(R::RechercheEleveCompatibleComplet)) resultat = RechercheParNom(AEleveAChercher, 1);
  if (resultat == 0 && demande(R::RechercheEleveCompatiblePremierPrenom))
    resultat = prendre(RecherchePremierMot(AEleveAChercher, AAccepterPremierEleve));
  // This exit also covers the ambiguous case, where resultat is 0: the looser searches below must
  // not pick one of the pupils that could not be told apart.
  if (resultat != 0 || ambigu) return resultat;

  TypeEleve sansDate = AEleveAChercher;
  // A date of 0 is searched as a value, so searches on this copy find pupils stored without a
  // birth date. The SansLaDate searches further down ignore the date altogether.
  sansDate.InfoNaissance.Date = 0;
  if (demande(R::RechercheEleveCompatibleAvecDateVide)) resultat = RechercheParNom(sansDate, 1);
  if (resultat == 0 && demande(R::RechercheEleveCompatible3PrenomsAvecDateVide))
    resultat = RechercheParNom(sansDate, 3);
  if (resultat == 0 && demande(R::RechercheEleveCompatibleAvecPrenomVide)) {
    TypeEleve sansPrenom = AEleveAChercher;
    // Blanking the first name targets pupils stored without one, while the birth date still has to
    // agree.
    sansPrenom.Prenom = TypeChaineCourte25();
    resultat = RechercheParNom(sansPrenom, 1);
  }
  if (resultat == 0 && demande(R::RechercheEleveCompatibleSansLaDate))
    resultat = prendre(RechercheSansDate(AEleveAChercher, 1, AAccepterPremierEleve));
  // An ambiguous answer with one first name blocks the three-name search, even though that
  // comparison is stricter.
  if (resultat == 0 && !ambigu && demande(R::RechercheEleveCompatible3PrenomsSansLaDate))
    resultat = prendre(RechercheSansDate(AEleveAChercher, 3, AAccepterPremierEleve));
  return resultat;
}

}  // namespace nv
