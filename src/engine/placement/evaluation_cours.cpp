// The placement evaluation of a course: the scan of the evaluated places, the urgency and the counts.
#include "engine/placement/evaluation_cours.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <new>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/duree.h"
#include "core/octets.h"
#include "engine/domain/domaines_evaluation.h"
#include "engine/domain/parcours_articles.h"
#include "engine/domain/parcours_ressources.h"
#include "engine/placement/cousinage.h"
#include "engine/placement/etat_moteur.h"
#include "model/params/parametres_annee.h"
#include "model/params/parametres_calculateur.h"
#include "model/params/parametres_grille.h"
#include "model/params/requetes_cours.h"
#include "model/timetable/base_xi_zyv.h"
#include "model/timetable/table_zyv_contrainte_matiere_classe.h"
#include "model/timetable/table_zyv_cours.h"
#include "model/timetable/table_zyv_relation_cours_ressource.h"
#include "model/timetable/types_cours.h"

namespace nv {

namespace {

using G = TypeGenreRessource;
using P = TypeGenrePeriode;
using M = TypeModeEvaluationCours;
using MM = TMethodesMathematique;

// A place competing for the best.
struct TypePlaceCandidate {
  uint32_t Place = 0;
  P Frequence = P::SemaineAB;
  int32_t Valeur = -MaxInt;
  int32_t Distance = MaxInt;
  bool Suspecte = true;
};

// a beats b: a clean place always beats a suspect one; then the higher value; on equal values the smaller
// distance, then the earlier place within its day.
bool MeilleurePlaceQue(const TypePlaceCandidate& a, const TypePlaceCandidate& b, uint32_t APlacesParJour) {
  if (a.Suspecte != b.Suspecte) return !a.Suspecte;
  if (a.Valeur != b.Valeur) return a.Valeur > b.Valeur;
  if (a.Distance != b.Distance) return a.Distance < b.Distance;
  return APlacesParJour != 0 && a.Place % APlacesParJour < b.Place % APlacesParJour;
}

void RetenirDeuxMeilleures(const TypePlaceCandidate& ACandidate, TypePlaceCandidate& AMeilleure,
                           TypePlaceCandidate& ASeconde, uint32_t APlacesParJour) {
  if (!MeilleurePlaceQue(ACandidate, ASeconde, APlacesParJour)) return;
  if (MeilleurePlaceQue(ACandidate, AMeilleure, APlacesParJour)) {
    ASeconde = AMeilleure;
    AMeilleure = ACandidate;
  } else {
    ASeconde = ACandidate;
  }
}

// The first subject-class constraint of the ordered pair of subjects, of any class, in the order of the
// index by subjects and class: (found, its kind).
std::pair<bool, TypeIncompatibiliteMatiereClasse> ContrainteMatiereEntre(TBaseXiZYV& ABase, uint32_t AMatiere1,
                                                                         uint32_t AMatiere2) {
  if (TXiContrainteMatiereClasse* table = ABase.FContrainteMatiereClasse) {
    TypeContrainteMatiereClasse masque{};
    masque.NumeroMatiere1 = AMatiere1;
    masque.NumeroMatiere2 = AMatiere2;
    if (const uint32_t numero = table->FIndexParMatieresEtClasse->TrouverNumero(masque, 2))
      if (const auto* article = table->GetArticle(numero)) return {true, article->FContenu.Incompatibilite};
  }
  return {false, TypeIncompatibiliteMatiereClasse::Rien};
}

// What the resources of a course (or of a father's children together) weigh in the evaluation.
struct TypeInfosRessources {
  uint32_t Occurrences = 0;
  int32_t Incompatibilites = 0;
};

// The next mark of a table of marks: a new one, the table cleared when the marks wrap round.
uint32_t MarqueSuivante(uint32_t& AMarque, std::vector<uint32_t>& AMarques) {
  if (++AMarque == 0) {
    std::fill(AMarques.begin(), AMarques.end(), 0);
    AMarque = 1;
  }
  return AMarque;
}

// Whether the number carries the mark; marks it. The table grows to the number (its storage kept).
bool Marquer(std::vector<uint32_t>& AMarques, uint32_t ANumero, uint32_t AMarque) {
  if (ANumero >= AMarques.size()) AMarques.resize(std::max<size_t>(ANumero + 1, 2 * AMarques.size()), 0);
  if (AMarques[ANumero] == AMarque) return true;
  AMarques[ANumero] = AMarque;
  return false;
}

// The course's relations walked on the weeks, and the largest sum, over its classes and parts (each with
// its class and the groups holding it, every course counted once), of the subject incompatibilities of
// the other normal courses there with its subject (2 for two days apart, 0 for a forbidden succession, 1
// for any other kind); fathers and the course's siblings are left out. Without any subject-class
// constraint the sums are 0 and the classes are not walked. Works in the state's storage: nothing
// allocated once warm.
TypeInfosRessources InfosRessourcesCours(TBaseXiZYV& ABase, uint32_t ANumeroCours, const TypeDomaine& ADomaine,
                                         TEtatEvaluationCours::TTravailRessources& ATravail) {
  TypeInfosRessources infos;
  const auto* article = ABase.FCours->GetArticle(ANumeroCours);
  if (!article || article->FContenu.StatutCours != TypeStatutCours::EnseignementNormal) return infos;
  const bool incompatibilites = ABase.FContrainteMatiereClasse && ABase.FContrainteMatiereClasse->NombreArticles() > 0;
  // What the walks read, reached through one pointer (a routine that small is kept in place by the
  // walk's std::function).
  struct TMarche {
    TBaseXiZYV& Base;
    TEtatEvaluationCours::TTravailRessources& Travail;
    const TypeDomaine& Domaine;
    TypeInfosRessources& Infos;
    bool Incompatibilites;
    uint32_t Matiere, Pere;
    uint32_t MarqueMatieres = 0, MarqueCours = 0;
    int32_t Somme = 0;

    // The courses of the linked resource (the current article of its genre's table): each normal course
    // not yet counted for this class, holding the resource on the weeks.
    bool CoursDeRessource(TypeRessourceParcourue& ALiee) {
      TXiClientServeur_* table = Base.TableDuGenreRessource(ALiee.Genre);
      if (!table || Domaine.EstVide()) return false;
      TXiRelationCoursRessource& relations = *Base.FRelationCoursRessource;
      relations.NumerosArticlesDeRessourceNumeroEtGenre(table->NumArticleCourant(), ALiee.Genre, Travail.Relations);
      const uint64_t semaines = Domaine.ValeurMasquee();
      for (uint32_t numeroRelation : Travail.Relations) {
        const auto* relation = relations.GetArticle(numeroRelation);
        if (!relation || (relation->FContenu.DomaineRelation.ValeurMasquee() & semaines) == 0) continue;
        const uint32_t numero = relation->FContenu.NumeroCours;
        const TypeCours* cours = Base.FCours->Contenu(numero);
        if (!cours || cours->StatutCours != TypeStatutCours::EnseignementNormal ||
            Marquer(Travail.MarquesCours, numero, MarqueCours))
          continue;
        if (cours->Parente == TypeParenteCours::CoursPere || cours->NumeroCoursPere == Pere) continue;
        // The constraint of each subject met, looked up once per course evaluated.
        const uint32_t m = cours->NumeroMatiere;
        if (!Marquer(Travail.MarquesMatieres, m, MarqueMatieres)) {
          if (m >= Travail.ContraintesMatieres.size())
            Travail.ContraintesMatieres.resize(Travail.MarquesMatieres.size());
          Travail.ContraintesMatieres[m] = ContrainteMatiereEntre(Base, m, Matiere);
        }
        const auto [trouvee, genre] = Travail.ContraintesMatieres[m];
        if (trouvee)
          Somme += genre == TypeIncompatibiliteMatiereClasse::DeuxJours             ? 2
                   : genre == TypeIncompatibiliteMatiereClasse::SuccessionInterdite ? 0
                                                                                    : 1;
      }
      return false;
    }

    bool Ressource(TypeRessourceParcourue& ARessource) {
      Infos.Occurrences += ARessource.NombreOccurrencesDansCours;
      if (!Incompatibilites || (ARessource.Genre != G::Classe && ARessource.Genre != G::PartieDivision)) return false;
      MarqueSuivante(MarqueCours, Travail.MarquesCours);
      Travail.MarqueCours = MarqueCours;
      Somme = 0;
      TypeOptionsParcoursRessource options;
      options.AvecGroupesContenants = true;
      options.AvecParents = true;
      ParcoursRessourceCourante(
          Base, ARessource.Genre, [this](TypeRessourceParcourue& ALiee) { return CoursDeRessource(ALiee); }, nullptr,
          options);
      Infos.Incompatibilites = std::max(Infos.Incompatibilites, Somme);
      return false;
    }
  } marche{ABase,
           ATravail,
           ADomaine,
           infos,
           incompatibilites,
           article->FContenu.NumeroMatiere,
           article->FContenu.NumeroCoursPere};
  marche.MarqueCours = ATravail.MarqueCours;
  marche.MarqueMatieres = MarqueSuivante(ATravail.MarqueMatieres, ATravail.MarquesMatieres);
  ParcoursRessourcesDeCoursSurDomaine(ABase, ANumeroCours, ADomaine, {}, [&marche](TypeRessourceParcourue& ARessource) {
    return marche.Ressource(ARessource);
  });
  return infos;
}

TValeursPlaces* ValeursPlacesDeBase(TBaseXiZYV& ABase) {
  return static_cast<TValeursPlaces*>(EtatMoteur(ABase).Objet(TypeObjetMoteur::ValeursPlacesCourantes));
}

// Puts the days to reserve back to 0 whatever the way out.
struct TRemiseJoursAReserver {
  TEtatEvaluationCours& Etat;
  ~TRemiseJoursAReserver() { Etat.JoursAReserverIncompatibilites = 0; }
};

bool MemeGrille(const TypeGrilleOccupation& a, const TypeGrilleOccupation& b) {
  return a.PlacesParJour == b.PlacesParJour && a.PlacesParSequence == b.PlacesParSequence &&
         a.DemiPensionActive == b.DemiPensionActive && a.DebutDemiPension == b.DebutDemiPension &&
         a.FinDemiPension == b.FinDemiPension && a.JoursDemiPension == b.JoursDemiPension;
}

// The resource evaluation seen by the best-place steps of the constraint set: the base's, held for the
// time of the evaluation, or, when another evaluation holds it, one of its own.
class TEvaluationRessourceCours final : public TEvaluationMeilleurePlace {
 public:
  // Made in the state's storage while it is free, else on the heap: a warm evaluation allocates
  // nothing. The storage's flag (nil from the heap) is written just ahead of the object, for delete.
  static void* operator new(std::size_t ATaille, TEtatEvaluationCours& AEtat) {
    constexpr std::size_t entete = alignof(std::max_align_t);
    static_assert(sizeof(bool*) <= entete);
    std::byte* debut = nullptr;
    bool* pris = nullptr;
    if (!AEtat.BlocVueEvaluationRessourcePris && ATaille + entete <= AEtat.BlocVueEvaluationRessource.size()) {
      debut = AEtat.BlocVueEvaluationRessource.data();
      pris = &AEtat.BlocVueEvaluationRessourcePris;
      *pris = true;
    } else {
      debut = static_cast<std::byte*>(::operator new(ATaille + entete));
    }
    std::memcpy(debut, &pris, sizeof pris);
    return debut + entete;
  }
  static void operator delete(void* APointeur) noexcept {
    if (!APointeur) return;
    std::byte* debut = static_cast<std::byte*>(APointeur) - alignof(std::max_align_t);
    bool* pris = nullptr;
    std::memcpy(&pris, debut, sizeof pris);
    if (pris)
      *pris = false;
    else
      ::operator delete(debut);
  }
  // A constructor that throws gives the storage back.
  static void operator delete(void* APointeur, TEtatEvaluationCours&) noexcept { operator delete(APointeur); }

  TEvaluationRessourceCours(TBaseXiZYV& ABase, uint32_t ANombrePlaces, const TypeDomaine& ADomaine) {
    TEtatEvaluationCours& etat = EtatEvaluationCours(ABase);
    const TypeGrilleOccupation grille =
        ABase.FParametresGrille ? TypeGrilleOccupation::DeParametres(*ABase.FParametresGrille) : TypeGrilleOccupation{};
    if (etat.EvaluationRessourceTenue) {
      FPropre.reset(Creer<TEvaluationRessource>(ABase, grille, ANombrePlaces, ADomaine));
      FEvaluation = FPropre.get();
    } else {
      UniqueObjet<TEvaluationRessource>& gardee = etat.EvaluationRessource;
      if (!gardee || gardee->NombrePlaces() != ANombrePlaces ||
          gardee->DomaineEvaluation() != ADomaine * TypeDomaine::DomainePlein() ||
          !MemeGrille(etat.GrilleEvaluationRessource, grille)) {
        gardee.reset();
        gardee.reset(Creer<TEvaluationRessource>(ABase, grille, ANombrePlaces, ADomaine));
        etat.GrilleEvaluationRessource = grille;
      } else {
        gardee->Reprendre();
      }
      FEvaluation = gardee.get();
      FTenue = &etat.EvaluationRessourceTenue;
      *FTenue = true;
    }
    // The course evaluation reads none of the picture's counts of the cousins' places.
    FEvaluation->SetDecompterCours(false);
    TypeParametresEvaluationRessource& p = FEvaluation->ParametresEvaluation();
    p.BorneMin = etat.BorneMinEvaluationRessource;
    p.BorneMax = etat.BorneMaxEvaluationRessource;
    if (etat.DemiPensionFixee) p.DebutsFinsDemiPensionParJour = etat.DebutsFinsDemiPensionParJour;
  }
  ~TEvaluationRessourceCours() override {
    if (FTenue) *FTenue = false;
  }
  TEvaluationRessourceCours(const TEvaluationRessourceCours&) = delete;
  TEvaluationRessourceCours& operator=(const TEvaluationRessourceCours&) = delete;

  void Initialiser(TypeGenreRessource AGenre, uint32_t ANumero) override { FEvaluation->Initialiser(AGenre, ANumero); }
  void AjouterOccupation(uint32_t APlaceDebut, uint32_t APlaceFin, uint32_t /*ANumeroCousin*/,
                         const TypeDomaine& ASemaines) override {
    FEvaluation->AjouterOccupation(APlaceDebut, APlaceFin, ASemaines);
  }
  bool ReprendreOccupationCousins(TypeGenreRessource AGenre, uint32_t ANumero, std::span<const uint32_t> ARelations,
                                  const TypeDomaine& ADomaine, bool AFilsDePereNonPlace) override {
    return FEvaluation->ReprendreOccupationCousins(AGenre, ANumero, ARelations, ADomaine, AFilsDePereNonPlace);
  }
  void GarderOccupationCousins() override { FEvaluation->GarderOccupationCousins(); }
  void AjouterVoeu(uint32_t APremiere, uint32_t ADerniere, const TypeDomaine& ASemaines) override {
    FEvaluation->AjouterVoeu(APremiere, ADerniere, ASemaines);
  }
  void AjouterIndisponibilite(uint32_t APremiere, uint32_t ADerniere, const TypeDomaine& ASemaines) override {
    FEvaluation->AjouterIndisponibilite(APremiere, ADerniere, ASemaines);
  }
  void AjouterIndisponibiliteSouple(uint32_t APremiere, uint32_t ADerniere, const TypeDomaine& ASemaines) override {
    FEvaluation->AjouterIndisponibiliteSouple(APremiere, ADerniere, ASemaines);
  }
  void Appliquer(TValeursPlaces& AValeursPlaces, const TContexteContraintesCours& AContexte,
                 const TMasqueCours& AMasqueCoursAEvaluer, const TMasqueCours& /*AMasqueCoursARetirer*/,
                 const TypeDomaine& ADomaine, uint32_t /*ADuree*/) override {
    FEvaluation->Appliquer(AValeursPlaces, AContexte, &AMasqueCoursAEvaluer, ADomaine);
  }

 private:
  TEvaluationRessource* FEvaluation = nullptr;
  UniqueObjet<TEvaluationRessource> FPropre;
  bool* FTenue = nullptr;
};

}  // namespace

std::array<uint8_t, TailleResultatEvaluationCours> OctetsResultatEvaluationCours(
    const TypeResultatEvaluationCours& AResultat) {
  std::array<uint8_t, TailleResultatEvaluationCours> o{};
  EcrirePetitBoutiste<uint32_t>(&o[0], AResultat.Place);
  o[4] = static_cast<uint8_t>(AResultat.Periode);
  std::copy_n(AResultat.Domaine.FSemaines.Octets, sizeof AResultat.Domaine.FSemaines.Octets, &o[5]);
  o[12] = AResultat.Domaine.FEmpty;
  EcrirePetitBoutiste<uint32_t>(&o[16], AResultat.NombrePlaces);
  EcrirePetitBoutiste<int32_t>(&o[20], AResultat.Urgence);
  o[24] = AResultat.Deplace ? 1 : 0;
  return o;
}

TEtatEvaluationCours& EtatEvaluationCours(TBaseXiZYV& ABase) {
  // The private values give their counters back to the engine state's pools: that state must outlive
  // this one, and the base frees its singletons last made first.
  EtatMoteur(ABase);
  return *ABase.ObjetsTransactionnels().Singleton<TEtatEvaluationCours>();
}

namespace {

// The meal window of each day of the grid kept in the state, for the resource evaluation and the
// distance of a place to it.
void FixerDemiPensionParJour(TEtatEvaluationCours& AEtat, const TParametresGrille* AParametresGrille,
                             const TypeInfoGrilleCalcul& AGrille) {
  AEtat.DebutsFinsDemiPensionParJour = {};
  if (AParametresGrille) {
    const TypeDemiPension& dp = AParametresGrille->DemiPension();
    for (uint32_t j = 0; j < std::min<uint32_t>(AGrille.JoursParSemaine, NombreJoursHebdo); ++j)
      AEtat.DebutsFinsDemiPensionParJour[j] = {dp.FDebutDemiPension, dp.FFinDemiPension};
  }
  AEtat.DemiPensionFixee = true;
}

// The resources of the course on the weeks A: a father's children together.
TypeInfosRessources InfosRessourcesCoursOuFils(TBaseXiZYV& ABase, uint32_t ANumeroCours, const TypeCours& ACours,
                                               const TypeDomaine& A, TEtatEvaluationCours& AEtat) {
  if (ACours.Parente != TypeParenteCours::CoursPere)
    return InfosRessourcesCours(ABase, ANumeroCours, A, AEtat.TravailRessources);
  TypeInfosRessources infos;
  // The list kept with the state (a child's walk lists nothing of the kind).
  ABase.FCours->ListeFils(ANumeroCours, AEtat.TravailRessources.Fils);
  for (uint32_t fils : AEtat.TravailRessources.Fils) {
    const TypeInfosRessources f = InfosRessourcesCours(ABase, fils, A, AEtat.TravailRessources);
    infos.Occurrences += f.Occurrences;
    infos.Incompatibilites = std::max(infos.Incompatibilites, f.Incompatibilites);
  }
  return infos;
}

// The evaluation weeks E by frequency (SemaineA, SemaineB, SemaineAB): the fortnights' and the weekly
// weeks; no weekly week when a fortnight of the weeks A has none of E.
std::array<TypeDomaine, 3> SemainesParFrequence(TBaseXiZYV& ABase, const TypeDomaine& E, const TypeDomaine& A) {
  TypeDomainesFrequences frequences{};
  if (ABase.FParametresAnnee) frequences = ABase.FParametresAnnee->DomainesFrequences();
  const TypeDomaine qz1 = frequences[static_cast<size_t>(TypeFrequencePlace::QZ1)];
  const TypeDomaine qz2 = frequences[static_cast<size_t>(TypeFrequencePlace::QZ2)];
  std::array<TypeDomaine, 3> W{};
  W[static_cast<size_t>(P::SemaineA)] = E * qz1;
  W[static_cast<size_t>(P::SemaineB)] = E * qz2;
  W[static_cast<size_t>(P::SemaineAB)] = E * frequences[static_cast<size_t>(TypeFrequencePlace::H)];
  if ((W[static_cast<size_t>(P::SemaineA)].EstVide() && !(A * qz1).EstVide()) ||
      (W[static_cast<size_t>(P::SemaineB)].EstVide() && !(A * qz2).EstVide()))
    W[static_cast<size_t>(P::SemaineAB)] = TypeDomaine();
  return W;
}

// The distance of a place to the meal window of its day when the calculator groups the courses around
// it, else its slot in the day.
struct TDistanceDemiPension {
  bool Regrouper;
  uint32_t PlacesParJour;
  const TEtatEvaluationCours& Etat;
  uint32_t Duree;

  int32_t operator()(uint32_t APlace) const {
    const auto s = static_cast<int32_t>(PlacesParJour ? APlace % PlacesParJour : APlace);
    if (!Regrouper || PlacesParJour == 0) return s;
    const uint32_t jour = APlace / PlacesParJour;
    const auto m = static_cast<int32_t>(jour < NombreJoursHebdo ? Etat.DebutsFinsDemiPensionParJour[jour].Debut : 0);
    const auto d = static_cast<int32_t>(Duree);
    if (m >= s + d) return m - d - s;
    if (s >= m) return s - m;
    return m - s;
  }
};

// Every place scanned on the weeks of each frequency of the course (weekly or the two fortnights), the
// two best kept; the number of places possible without relaxation.
inline uint32_t ParcourirPlaces(const TValeursPlaces& V, const std::array<TypeDomaine, 3>& W, bool AHebdomadaire,
                                uint32_t APlacesParSemaine, uint32_t APlacesParJour,
                                const TDistanceDemiPension& ADistance, TypePlaceCandidate& AMeilleure,
                                TypePlaceCandidate& ASeconde) {
  uint32_t nombrePlaces = 0;
  for (P f : {P::SemaineA, P::SemaineB, P::SemaineAB}) {
    if ((f == P::SemaineAB) != AHebdomadaire) continue;
    const TypeDomaine w = W[static_cast<size_t>(f)];
    if (w.EstVide()) continue;
    for (uint32_t p = 0; p < APlacesParSemaine; ++p) {
      TypePlaceCandidate candidate{p, f, 0, 0, false};
      if (V.PossibleSansAssouplissement(w, p))
        ++nombrePlaces;
      else if (V.Possible(w, p))
        candidate.Suspecte = true;
      else
        continue;
      candidate.Valeur = V.ValeurMoyenne(w, p);
      candidate.Distance = ADistance(p);
      RetenirDeuxMeilleures(candidate, AMeilleure, ASeconde, APlacesParJour);
    }
  }
  return nombrePlaces;
}

// The possible places (suspect ones too) on the weekly weeks w, and those left once the AJoursAReserver
// fullest days are reserved for the subject incompatibilities.
std::pair<int32_t, int32_t> PlacesPossiblesEtRestantes(const TValeursPlaces& V, const TypeDomaine& w,
                                                       const TypeInfoGrilleCalcul& AGrille, int32_t AJoursAReserver) {
  const uint32_t placesParJour = AGrille.PlacesParJour, placesParSemaine = AGrille.PlacesParSemaine;
  int32_t total = 0;
  std::array<int32_t, NombreJoursHebdo> parJour{};
  const uint32_t jours = std::min<uint32_t>(AGrille.JoursParSemaine, NombreJoursHebdo);
  if (!w.EstVide())
    for (uint32_t j = 0; j < jours; ++j)
      for (uint32_t k = 0; k < placesParJour && j * placesParJour + k < placesParSemaine; ++k)
        if (V.Possible(w, j * placesParJour + k)) {
          ++parJour[j];
          ++total;
        }
  int32_t restant = total;
  for (int32_t i = 0; i < AJoursAReserver; ++i) {
    const auto plus = std::max_element(parJour.begin(), parJour.begin() + jours);
    if (plus == parJour.begin() + jours) break;
    restant -= *plus;
    *plus = 0;
  }
  return {total, restant};
}

// The urgency of the course from its best place (the one it holds) and the second: their gap, or a
// penalty by its length and its resources' occurrences N without a clean second; weighted by the
// calculator, plus the share of places the reserved days leave, less for a fortnight course when
// fortnight gaps cost.
int32_t UrgenceCours(const TypePlaceCandidate& AMeilleure, const TypePlaceCandidate& ASeconde, const TypeCours& ACours,
                     const TypeInfoGrilleCalcul& AGrille, int32_t N, const TParametresCalculateur* ACalcul,
                     int32_t ATotal, int32_t ARestant) {
  int32_t urgence = 0;
  if (ASeconde.Place < AGrille.PlacesParSemaine && !ASeconde.Suspecte) {
    urgence = ASeconde.Valeur;
    MM::IncrementerSansDebordement(urgence, AMeilleure.Valeur == -MaxInt ? MaxInt : -AMeilleure.Valeur);
  } else {
    const auto parSequence = static_cast<int32_t>(AGrille.PlacesParSequence);
    int32_t penalite =
        parSequence > 0 ? MM::ProduitSansDebordement(31, 2 * static_cast<int32_t>(ACours.Duree) / parSequence) : 0;
    MM::IncrementerSansDebordement(penalite, N);
    urgence = MM::ProduitSansDebordement(-10, penalite);
  }
  const TypeOptions poids = ACalcul ? ACalcul->OptionsCalcul() : TypeOptions{};
  urgence = MM::ProduitSansDebordement(urgence, poids[TypeGenreOption::Esthetique]);
  MM::IncrementerSansDebordement(urgence, MM::ProduitSansDebordement(10, MM::ProduitSansDebordement(ARestant, ATotal)));
  if (poids[TypeGenreOption::TrouQuinzaine] < 0 && ACours.Periode != P::SemaineAB)
    MM::IncrementerSansDebordement(urgence, -800);
  return urgence;
}

}  // namespace

void EvaluerCours(TBaseXiZYV& ABase, uint32_t ANumeroCours, TypeModeEvaluationCours AMode, bool AAvecDiagnostic,
                  const TypeDiagnostics& ADiagnosticsInactifs, const TypeDomaine& ADomaine, bool ASansFilsVolatils,
                  TypeResultatEvaluationCours& AResultat) {
  AResultat = TypeResultatEvaluationCours();
  const TypeCours cours = ABase.FCours->Get(ANumeroCours);
  if (cours.Duree == 0 || cours.StatutCours != TypeStatutCours::EnseignementNormal) return;
  TJeuDeContraintesCours* jeu = JeuDeContraintesCoursDeBase(ABase, false);
  TValeursPlaces* valeurs = ValeursPlacesDeBase(ABase);
  if (!jeu || !valeurs) return;
  TValeursPlaces& V = *valeurs;
  const TypeInfoGrilleCalcul& grille = V.InfoBase();
  const uint32_t placesParSemaine = grille.PlacesParSemaine;
  const uint32_t placesParJour = grille.PlacesParJour;
  TEtatEvaluationCours& etat = EtatEvaluationCours(ABase);
  TRemiseJoursAReserver remise{etat};
  FixerDemiPensionParJour(etat, ABase.FParametresGrille, grille);

  const bool automatique = jeu->EnModeAutomatique();
  const TypeDomaine A = DomaineSemainesJumeleesDuCours(ABase, ANumeroCours, ADomaine, automatique, false);
  const TypeInfosRessources infos = InfosRessourcesCoursOuFils(ABase, ANumeroCours, cours, A, etat);
  const auto n = static_cast<int32_t>(std::min<uint32_t>(infos.Occurrences, MaxInt));
  etat.BorneMinEvaluationRessource = n >= 1 ? -MaxInt / n : -MaxInt;
  etat.BorneMaxEvaluationRessource = n >= 1 ? MaxInt / n : MaxInt;
  etat.JoursAReserverIncompatibilites = infos.Incompatibilites > 0 ? infos.Incompatibilites - 1 : 0;

  if (cours.Parente == TypeParenteCours::CoursPere && cours.CoursFilsVolatiles && !ASansFilsVolatils) {
    if (etat.EvaluationFilsVolatils)
      etat.EvaluationFilsVolatils->Evaluer(ABase, ANumeroCours, A, AMode, V, ADiagnosticsInactifs, AAvecDiagnostic);
    else
      EvaluerCoursAFilsVolatiles(ABase, ANumeroCours, A, AMode, V, ADiagnosticsInactifs, AAvecDiagnostic);
  } else {
    jeu->AppliquerContraintesCoursNumero(ANumeroCours, A, AMode, AAvecDiagnostic, ADiagnosticsInactifs, V);
  }

  // The evaluation weeks, per frequency.
  const TypeDomaine E = V.DomainePourEvaluation(ABase, A, cours.Periode != P::SemaineAB, cours.NumeroCalendrier,
                                                cours.Fractionnable && automatique);
  const std::array<TypeDomaine, 3> W = SemainesParFrequence(ABase, E, A);  // by SemaineA, SemaineB, SemaineAB
  const auto semainesDe = [&](P AFrequence) {
    return static_cast<size_t>(AFrequence) < W.size() ? W[static_cast<size_t>(AFrequence)] : TypeDomaine();
  };
  const TParametresCalculateur* calcul = ABase.FParametresCalculateur;
  const TDistanceDemiPension distance{calcul && calcul->RegrouperAutourDemiPension(), placesParJour, etat, cours.Duree};

  const bool hebdomadaire = cours.Periode == P::SemaineAB;
  TypePlaceCandidate meilleure{placesParSemaine, hebdomadaire ? P::SemaineAB : P::SemaineA, -MaxInt, MaxInt, true};
  TypePlaceCandidate seconde = meilleure;
  const uint32_t nombrePlaces =
      ParcourirPlaces(V, W, hebdomadaire, placesParSemaine, placesParJour, distance, meilleure, seconde);

  if (AMode != M::meEvaluerCoursMeilleurePlace && AMode != M::meEvaluerCoursSolutionEchec) {
    AResultat.NombrePlaces = nombrePlaces;
    return;
  }

  // A placed course keeps its place when the best is not strictly better (a place off the grid is none).
  const bool place =
      EstPlace(cours.Etat) && cours.Place < placesParSemaine && static_cast<size_t>(cours.Periode) < W.size();
  const auto candidateActuelle = [&] {
    const TypeDomaine w = semainesDe(cours.Periode);
    return TypePlaceCandidate{cours.Place, cours.Periode, V.ValeurMoyenne(w, cours.Place), distance(cours.Place),
                              !V.PossibleSansAssouplissement(w, cours.Place)};
  };
  const auto ailleurs = [&] { return cours.Place != meilleure.Place || cours.Periode != meilleure.Frequence; };
  if (place && ailleurs()) {
    const TypePlaceCandidate actuelle = candidateActuelle();
    if (!MeilleurePlaceQue(meilleure, actuelle, placesParJour)) {
      seconde = meilleure;
      meilleure = actuelle;
    }
  }

  AResultat.Place = meilleure.Place;
  AResultat.Periode = meilleure.Frequence;
  AResultat.NombrePlaces = nombrePlaces;
  AResultat.Domaine = meilleure.Place < placesParSemaine ? E : A;

  // The possible places (suspect ones too) every week, and those left once the days the subject
  // incompatibilities need are reserved.
  const auto [total, restant] =
      PlacesPossiblesEtRestantes(V, W[static_cast<size_t>(P::SemaineAB)], grille, etat.JoursAReserverIncompatibilites);
  etat.JoursAReserverIncompatibilites = 0;

  AResultat.Deplace = cours.Etat == TypeEtatCours::Pose && meilleure.Place != cours.Place;

  // The urgency is measured from the place the course holds.
  if (place && ailleurs()) {
    seconde = meilleure;
    meilleure = candidateActuelle();
  }
  AResultat.Urgence = UrgenceCours(meilleure, seconde, cours, grille, n, calcul, total, restant);
}

void EvaluerCoursMeilleurePlace(TBaseXiZYV& ABase, uint32_t ANumeroCours, const TypeDomaine& ADomaine,
                                TypeResultatEvaluationCours& AResultat) {
  EvaluerCours(ABase, ANumeroCours, M::meEvaluerCoursMeilleurePlace, false, TypeDiagnostics(), ADomaine, false,
               AResultat);
}

uint32_t NombrePlacesPossiblesCours(TBaseXiZYV& ABase, uint32_t ANumeroCours) {
  const TypeCours cours = ABase.FCours->Get(ANumeroCours);
  if (cours.StatutCours != TypeStatutCours::EnseignementNormal) return 0;
  TJeuDeContraintesCours* jeu = JeuDeContraintesCoursDeBase(ABase, false);
  if (!jeu || !ABase.FRequetesCours) return 0;
  const bool automatique = jeu->EnModeAutomatique();
  const TypeDomaine annee =
      ABase.FRequetesCours->DomaineTraitementCoursNumero(ANumeroCours, TypeDomaine::DomainePlein(), automatique, false);
  const TypeDomaine D = DomaineSemainesJumeleesDuCours(ABase, ANumeroCours, annee, automatique, false);
  if (D.EstVide()) return 0;

  // The private values on the grid and pools of the current ones (or of the engine when there are none).
  TEtatMoteur& moteur = EtatMoteur(ABase);
  TEtatEvaluationCours& etat = EtatEvaluationCours(ABase);
  const TValeursPlaces* courantes = ValeursPlacesDeBase(ABase);
  const TypeInfoGrilleCalcul& grille = courantes ? courantes->InfoBase() : moteur.InfoGrilleCalcul();
  if (!etat.ValeursPlacesSecondaires || !(etat.ValeursPlacesSecondaires->InfoBase() == grille) ||
      etat.ValeursPlacesSecondaires->NombrePlaces() != grille.PlacesParSemaine ||
      (courantes && &etat.ValeursPlacesSecondaires->Reserves() != &courantes->Reserves())) {
    etat.ValeursPlacesSecondaires.reset();
    etat.ValeursPlacesSecondaires.reset(courantes ? Creer<TValeursPlaces>(*courantes)
                                                  : Creer<TValeursPlaces>(grille, moteur.Reserves()));
  }

  struct TRemise {
    TEtatMoteur& Moteur;
    TObject* Precedentes;
    ~TRemise() { Moteur.EchangerObjet(TypeObjetMoteur::ValeursPlacesCourantes, Precedentes); }
  } remise{moteur, moteur.EchangerObjet(TypeObjetMoteur::ValeursPlacesCourantes, etat.ValeursPlacesSecondaires.get())};
  TypeResultatEvaluationCours resultat;
  EvaluerCours(ABase, ANumeroCours, M::meEvaluerCoursPlacesPossibles, false, TypeDiagnostics(), D, false, resultat);
  return resultat.NombrePlaces;
}

uint32_t NombrePlacesPossiblesCoursEnCache(TBaseXiZYV& ABase, uint32_t ANumeroCours) {
  auto& cache = EtatEvaluationCours(ABase).CacheNombrePlacesPossibles;
  if (const auto it = cache.find(ANumeroCours); it != cache.end()) return it->second;
  const uint32_t nombre = NombrePlacesPossiblesCours(ABase, ANumeroCours);
  // Nothing is kept while the engine is not built (no count could be made).
  if (JeuDeContraintesCoursDeBase(ABase, false))
    EtatEvaluationCours(ABase).CacheNombrePlacesPossibles[ANumeroCours] = nombre;
  return nombre;
}

void OublierNombrePlacesPossibles(TBaseXiZYV& ABase, uint32_t ANumeroCours) {
  EtatEvaluationCours(ABase).CacheNombrePlacesPossibles.erase(ANumeroCours);
}

void ViderCacheNombrePlacesPossibles(TBaseXiZYV& ABase) {
  EtatEvaluationCours(ABase).CacheNombrePlacesPossibles.clear();
}

TFabriqueEvaluationMeilleurePlace FabriqueEvaluationRessourceCours() {
  return [](TBaseXiZYV& ABase, uint32_t ANombrePlaces,
            const TypeDomaine& ADomaine) -> std::unique_ptr<TEvaluationMeilleurePlace> {
    return std::unique_ptr<TEvaluationMeilleurePlace>(new (EtatEvaluationCours(ABase))
                                                          TEvaluationRessourceCours(ABase, ANombrePlaces, ADomaine));
  };
}

}  // namespace nv
