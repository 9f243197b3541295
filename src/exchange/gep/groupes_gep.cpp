// The GEP model routines over groups (modele_gep.h): the group of a course's classes and parts, the
// correspondence of a group to a GEP group, whether courses accept a group, the occupation of a resource
// at a course's places, the pupils and service correspondences a GEP group governs, and the meetings'
// unavailable places.
#include <algorithm>
#include <string>

#include "core/chaine_courte.h"
#include "core/listes.h"
#include "engine/domain/domaines_evaluation.h"
#include "engine/domain/parcours_ressources.h"
#include "engine/domain/relation_cours_ressource.h"
#include "engine/domain/zyv_annuel.h"
#include "exchange/gep/modele_gep.h"
#include "kernel/xi_courant.h"
#include "model/params/parametres_configuration.h"
#include "model/params/requetes_ressource.h"
#include "model/shared/table_drv_division_gep.h"
#include "model/shared/table_drv_groupe_gep.h"
#include "model/timetable/base_xi_zyv.h"
#include "model/timetable/table_zyv_classe.h"
#include "model/timetable/table_zyv_cours.h"
#include "model/timetable/table_zyv_eleve.h"
#include "model/timetable/table_zyv_eleve_gep.h"
#include "model/timetable/table_zyv_groupe.h"
#include "model/timetable/table_zyv_partie_de_classe.h"
#include "model/timetable/table_zyv_relation_ressource_eleve.h"
#include "model/timetable/table_zyv_rencontres.h"
#include "model/timetable/table_zyv_structure_gep.h"
#include "net/services/aides_imports.h"
#include "net/services/appels_services_declares.h"

namespace nv {

namespace {

using G = TypeGenreRessource;

// Links the timetable's groups to courses and to GEP groups, reading the tables of the current
// base and making its changes through service calls. GroupeDuCours finds or creates the group
// whose composition is exactly that of a course. CoursAcceptentGroupe takes the courses of a
// group's components and asks RessourceOccupeeParCours about each one that has a known place; that
// function walks the related resources and tests them with TOccupation. The GEP part compares a
// group's components with the divisions of a GEP group, and this comparison can itself write a
// class's division. The meeting routines at the end stand apart and only read availabilities.
TBaseXiZYV& Base() { return BaseXiZYVCourante(); }

// The tables given keep their current article whatever the way out.
class TGardeCourants {
 public:
  explicit TGardeCourants(std::initializer_list<TXiCourant*> ATables) : FTables(ATables) {
    for (TXiCourant* table : FTables) table->SauverCourant();
  }
  ~TGardeCourants() {
    // Restores in the reverse order of saving.
    for (auto it = FTables.rbegin(); it != FTables.rend(); ++it) {
      // An exception leaving a destructor would end the program; catching it for each table also
      // lets the remaining ones be restored.
      try {
        (*it)->RestaurerCourant();
      } catch (...) {
      }
    }
  }
  // A copy would restore the same tables a second time.
  TGardeCourants(const TGardeCourants&) = delete;
  TGardeCourants& operator=(const TGardeCourants&) = delete;

 private:
  std::vector<TXiCourant*> FTables;
};

// The sorted numbers of the course's resources of a genre on the weeks, each once.
TCardinalDynArray RessourcesTriees(uint32_t ACours, G AGenre, const TypeDomaine& ADomaine) {
  TCardinalDynArray numeros =
      TRelationCoursRessource::ListeRessourcesDuCoursDuGenre(ACours, AGenre, false, false, ADomaine);
  // std::unique drops only neighbouring duplicates, so the sort must come first. GroupeDuCours
  // also compares these lists element by element, where order counts.
  std::sort(numeros.begin(), numeros.end());
  numeros.erase(std::unique(numeros.begin(), numeros.end()), numeros.end());
  return numeros;
}

// The name of a group made of those components: their names joined by "+", cut to the 16 characters of the
// field; when a group has it already, a number from 2 on is added, the name's end cut to make room.
std::string NomGroupeDeComposantes(TBaseXiZYV& ABase, const TCardinalDynArray& AClasses,
                                   const TCardinalDynArray& AParties) {
  std::string nom;
  const auto ajouter = [&nom](const std::string& ANom) { nom += (nom.empty() ? "" : "+") + ANom; };
  // Numbers that no longer exist are passed over, so the name may hold fewer parts than the lists.
  for (uint32_t classe : AClasses)
    if (ABase.FClasse->Existe(classe)) ajouter(ABase.FClasse->Get(classe).Nom.VersChaine());
  for (uint32_t partie : AParties)
    if (ABase.FPartieDeClasse->Existe(partie)) ajouter(ABase.FPartieDeClasse->Get(partie).Nom.VersChaine());
  const std::string base = TypeChaineCourte16(nom).VersChaine();
  std::string candidat = base;
  for (uint32_t rang = 2; ABase.FGroupe->NumeroArticleDeNom(TypeChaineCourte16(candidat)) != 0 && rang < 1000; ++rang) {
    const std::string suffixe = std::to_string(rang);
    // The number replaces the end only when room is short: "3A+3B" becomes "3A+3B2", while
    // "3A+3B+3C+3D+3E+3F", cut to "3A+3B+3C+3D+3E+3", becomes "3A+3B+3C+3D+3E+2".
    candidat = base.substr(0, 16 - std::min<size_t>(16, suffixe.size())) + suffixe;
  }
  return candidat;
}

// A resource conflicts with the course at its places on the weeks.
struct TOccupation {
  TBaseXiZYV& Base;
  uint32_t Cours;
  uint32_t SaufRelation;
  bool AvecMarque;
  TypeDomaine Semaines;
  uint32_t Place;
  uint32_t Duree;

  // Stops at the first conflict, going week by week over the places from Place up to, but not
  // including, Place + Duree.
  bool EnConflit(const TypeRessourceParcourue& ARessource) const {
    TZyVAnnuelRessource annuel(Base, false);
    annuel.AjouterRessourceNumeroDuGenre(ARessource.Genre, ARessource.Numero, false, Semaines, Cours, false,
                                         SaufRelation);
    // A resource of several occurrences is short of them when the course needs as many as it has.
    const bool insuffisantes =
        ARessource.NombreOccurrences > 1 &&
        Base.FRequetesRessource->NombreDOccurencesNecessairesPourCoursNumero(
            ARessource.Genre, ARessource.Numero, Cours, Semaines, false) >= ARessource.NombreOccurrences;
    // Bit n of the mask stands for week n; the loop starts at 1, so bit 0 is not read.
    const uint64_t bits = Semaines.ValeurMasquee();
    for (uint32_t semaine = 1; semaine <= static_cast<uint32_t>(TypeDomaine::SemaineMax); ++semaine) {
      if ((bits >> semaine & 1u) == 0) continue;
      for (uint32_t place = Place; place < Place + Duree; ++place) {
        // The mark is tested before the value: when marks count, a hard unavailability is a
        // conflict even on a place with value 0, and whatever the number of occurrences.
        if (AvecMarque && (annuel.GetIndicateurs(semaine, place) & CaseZyvIndispoDure) != 0) return true;
        if (annuel.GetValeur(semaine, place) == 0) continue;
        // An occupied place always blocks a single resource. One with 3 occurrences is blocked if
        // the course needs 3, but not if it needs 2.
        if (ARessource.NombreOccurrences <= 1 || insuffisantes) return true;
      }
    }
    return false;
  }
};

// Whether the component (a class, or a part with its class made current) names the division in its GEP
// division.
bool ComposanteDeDivision(TBaseXiZYV& ABase, const TypeRessourceParcourue& AComposante, uint32_t ADivision) {
  // Any genre other than a class is looked up among the parts, so callers pass classes and parts
  // only. A part is judged by its own division number, not by that of its class.
  if (AComposante.Genre == G::Classe)
    return ABase.FClasse->Existe(AComposante.Numero) &&
           ABase.FClasse->Get(AComposante.Numero).NumeroDivisionGEP == ADivision;
  return ABase.FPartieDeClasse->Existe(AComposante.Numero) &&
         ABase.FPartieDeClasse->Get(AComposante.Numero).NumeroDivisionGEP == ADivision;
}

// The GEP divisions of the GEP group's composition, in the order of its walk.
TCardinalDynArray DivisionsDuGroupeGEP(TBaseXiZYV& ABase, uint32_t AGroupeGEP) {
  TCardinalDynArray divisions;
  // The walk makes each relation current before the call, which is why the callback reads
  // ArticleCourant and ignores its argument. Returning false lets the walk go on to the end.
  ParcoursComposantesDeGroupeGEP(AGroupeGEP, [&](void*) {
    divisions.push_back(ABase.FRelationGroupeDivisionGEP->ArticleCourant().NumeroDivision);
    return false;
  });
  return divisions;
}

}  // namespace

// --- groups on courses -------------------------------------------------------------------------------------

uint32_t GroupeDuCours(uint32_t ACours, const TypeDomaine& ADomaine) {
  // Answers 0 for an unknown course, for a course without class or part on those weeks, and when a
  // creation fails.
  TBaseXiZYV& base = Base();
  if (ACours == 0 || !base.FCours->Existe(ACours)) return 0;
  const TCardinalDynArray classes = RessourcesTriees(ACours, G::Classe, ADomaine);
  const TCardinalDynArray parties = RessourcesTriees(ACours, G::PartieDivision, ADomaine);
  if (classes.empty() && parties.empty()) return 0;
  TXiRelationGroupeComposante& composantes = *base.FRelationGroupeComposante;
  // A group with the same composition must contain the first component, so only the groups of that
  // one need checking. For classes 4 and 9 with part 12, the candidates are the groups of class 4,
  // and the one kept has exactly those classes and that part.
  const G genre = classes.empty() ? G::PartieDivision : G::Classe;
  const uint32_t premiere = classes.empty() ? parties.front() : classes.front();
  for (uint32_t groupe : composantes.ListeGroupesDeComposante(genre, premiere))
    if (composantes.NumerosClassesDeGroupeNumero(groupe) == classes &&
        composantes.NumerosPartiesDeGroupeNumero(groupe) == parties)
      return groupe;
  const uint32_t groupe = CreerViaServiceGroupe(NomGroupeDeComposantes(base, classes, parties));
  if (groupe == 0) return 0;
  for (uint32_t classe : classes)
    if (CreerViaServiceRelationGroupeComposante(groupe, classe, G::Classe) == 0) return 0;
  for (uint32_t partie : parties)
    if (CreerViaServiceRelationGroupeComposante(groupe, partie, G::PartieDivision) == 0) return 0;
  return groupe;
}

// True means that no conflict was found, and CoursAcceptentGroupe relies on that sense.
bool RessourceOccupeeParCours(TypeGenreRessource AGenre, uint32_t ARessource, TypeGenrePeriode APeriode,
                              bool AAvecMarque, uint32_t ASaufRelation, uint32_t ACours, const TypeDomaine& ASemaines,
                              uint32_t APlace, uint32_t ADuree) {
  TBaseXiZYV& base = Base();
  TypeDomaine periode = TypeDomaine::DomainePlein();
  DomaineDuGenrePeriode(base, APeriode, periode);
  // The weeks tested are those common to the request, the period and the full domain.
  const TOccupation occupation{
      base, ACours, ASaufRelation, AAvecMarque, ASemaines * periode * TypeDomaine::DomainePlein(), APlace, ADuree};
  // With no week or no duration there is no place to test, hence no conflict.
  if (occupation.Semaines.EstVide() || ADuree == 0) return true;
  TypeOptionsParcoursRessource options;
  // The options widen the walk beyond the resource itself, so a conflict on a related one counts
  // as well.
  options.AvecGroupesContenants = true;
  options.AvecParents = true;
  options.AvecLies = true;
  bool conflit = false;
  ParcoursRessourceNumero(
      base, AGenre, ARessource,
      [&](TypeRessourceParcourue& ARessourceParcourue) {
        // Returning true ends the walk, so the first conflict decides and later resources cannot
        // overwrite it.
        conflit = occupation.EnConflit(ARessourceParcourue);
        return conflit;
      },
      nullptr, options);
  return !conflit;
}

bool CoursAcceptentGroupe(uint32_t AGroupe, uint32_t /*AGroupeGEP*/) {
  TBaseXiZYV& base = Base();
  TXiCours& tableCours = *base.FCours;
  TGardeCourants garde{&tableCours};
  // A set, because two classes of the group may share a course, which then needs examining only
  // once.
  EnsembleCardinal cours;
  for (uint32_t classe : base.FRelationGroupeComposante->NumerosClassesDeGroupeNumero(AGroupe))
    for (uint32_t numero : TRelationCoursRessource::ListeCoursDeRessource(G::Classe, classe)) cours.Add(numero);
  for (uint32_t partie : base.FRelationGroupeComposante->NumerosPartiesDeGroupeNumero(AGroupe))
    for (uint32_t numero : TRelationCoursRessource::ListeCoursDeRessource(G::PartieDivision, partie)) cours.Add(numero);
  for (uint32_t numero : cours) {
    if (!tableCours.Existe(numero)) continue;
    // This is a copy, so the values stay the same whatever the calls below do to the table.
    const TypeCours c = tableCours.Get(numero);
    // Courses of another status are skipped; they never cause a refusal.
    if (c.StatutCours != TypeStatutCours::EnseignementNormal) continue;
    // A course that is placed or imposed is judged on its actual weeks, any other on its potential
    // ones.
    const bool place = c.Etat == TypeEtatCours::Pose || c.Etat == TypeEtatCours::Impose;
    const TypeDomaine semaines = (place ? c.DomaineCours : c.DomainePotentiel) * TypeDomaine::DomainePlein();
    TypeDomaine dejaLa;
    DomaineRessourceDansCours(G::Groupe, AGroupe, numero, dejaLa, semaines);
    // Only the weeks the group would newly join are tested: for a course on weeks 1 to 10 with the
    // group present on 1 to 4, weeks 5 to 10 remain. If none remain, the course has nothing to
    // refuse.
    if ((semaines - dejaLa).EstVide()) continue;
    uint64_t debut = 0;
    // Without a known place there is nothing to compare, so the course does not count against the
    // group.
    if (!PlaceVraieConnue(base, c, debut)) continue;
    if (!RessourceOccupeeParCours(G::Groupe, AGroupe, c.Periode, false, 0, numero, semaines - dejaLa,
                                  static_cast<uint32_t>(debut), c.Duree))
      return false;
  }
  // Also reached when the group's components have no course at all.
  return true;
}

// --- groups and GEP groups ---------------------------------------------------------------------------------

bool GroupeCorrespondAuGroupeGEP(uint32_t AGroupe, uint32_t AGroupeGEP) {
  // More than a test: it may write the GEP division of a class on the way. Every component must
  // find a division, but a division without a component does not prevent a match.
  TBaseXiZYV& base = Base();
  if (AGroupeGEP == 0 || !base.FGroupeGEP->Existe(AGroupeGEP)) return false;
  TGardeCourants garde{base.FGroupeGEP, base.FClasse, base.FPartieDeClasse, base.FDivisionGEP};
  base.FGroupeGEP->AccederParNumero(AGroupeGEP);
  const TCardinalDynArray divisions = DivisionsDuGroupeGEP(base, AGroupeGEP);
  // The components are collected first, so the service calls below run after the walk is over.
  std::vector<TypeRessourceParcourue> composantes;
  ParcoursComposantesDeGroupe(base, AGroupe, [&](TypeRessourceParcourue& AComposante) {
    composantes.push_back(AComposante);
    return false;
  });
  // The first component must already carry the number of the first division. Matching by name can
  // therefore only help the later components, and the order of both walks matters.
  if (composantes.empty() || divisions.empty() || !ComposanteDeDivision(base, composantes.front(), divisions.front()))
    return false;
  for (const TypeRessourceParcourue& composante : composantes) {
    bool trouvee = false;
    for (uint32_t division : divisions) {
      if (ComposanteDeDivision(base, composante, division)) {
        trouvee = true;
        break;
      }
      // A class of the division's name takes it as its GEP division.
      if (composante.Genre == G::Classe && base.FClasse->Existe(composante.Numero) &&
          base.FDivisionGEP->Existe(division) &&
          base.FClasse->Get(composante.Numero).Nom.VersChaine() == base.FDivisionGEP->Get(division).Nom.VersChaine()) {
        // Suppose class 3A already carries the first division and 3B does not yet carry the
        // second, which is also named 3B: 3B receives it here and the group matches. If the
        // service refuses, the next division is tried. A division written here stays even if a
        // later component fails.
        trouvee = ModifierDivisionGEPViaServiceClasse(composante.Numero, division);
        if (trouvee) break;
      }
    }
    if (!trouvee) return false;
  }
  return true;
}

// Works on the current article of the group table, so the caller positions it first, and while the
// group still has its GEP group number: with 0 nothing is removed. Only the group's parts are
// handled, not its classes.
void SupprimerCorrespondancesGroupeCourant() {
  TBaseXiZYV& base = Base();
  const uint32_t groupe = base.FGroupe->NumArticleCourant();
  if (groupe == 0 || !base.FGroupe->Existe(groupe) || base.FGroupe->Get(groupe).NumeroGroupeGEP == 0) return;
  for (uint32_t partie : base.FRelationGroupeComposante->NumerosPartiesDeGroupeNumero(groupe))
    SupprimerCorrespondancesRessourceViaServiceRelationCoursServiceGEP(G::PartieDivision, partie, groupe);
}

void AffecterElevesGroupeSelonGEP(uint32_t AGroupe) {
  TBaseXiZYV& base = Base();
  if (AGroupe == 0 || !base.FGroupe->Existe(AGroupe)) return;
  const uint32_t groupeGEP = base.FGroupe->Get(AGroupe).NumeroGroupeGEP;
  if (groupeGEP == 0) return;
  // The GEP pupils linked to the GEP group, kept as a set because the pupils of the parts are
  // looked up in it one by one.
  EnsembleCardinal elevesGEP;
  TXiRelationGroupeEleveGEP& liens = *base.FRelationGroupeEleveGEP;
  for (uint32_t lien : liens.NumerosArticlesDeGroupeGEPNumero(groupeGEP)) elevesGEP.Add(liens.Get(lien).NumeroEleveGEP);
  // Without configuration parameters the setting counts as false.
  const bool gestionParEleves = base.FParametresConfiguration && base.FParametresConfiguration->GestionParEleves();
  for (uint32_t partie : base.FRelationGroupeComposante->NumerosPartiesDeGroupeNumero(AGroupe))
    for (uint32_t eleve :
         base.FRelationRessourceEleve->NumerosElevesDeRessourceNumeroEtGenre(partie, G::PartieDivision)) {
      if (!base.FEleve->Existe(eleve)) continue;
      const uint32_t eleveGEP = base.FEleve->Get(eleve).NumeroEleveGEP;
      if (eleveGEP == 0 || elevesGEP.Contains(eleveGEP)) continue;
      CreationRelationRessourceEleveViaServiceRelationRessourceEleve(partie, eleve, G::PartieDivision,
                                                                     gestionParEleves);
    }
}

// --- meetings -------------------------------------------------------------------------------------------------

bool ChercherDisponibiliteRencontre(uint32_t ASession, uint32_t AElement, TypeGenreRencontre AGenre) {
  // On success the availability found becomes the table's current article, ready for the caller to
  // read. A number of 0 means there is none, and the position is then left alone.
  TXiDisponibiliteRencontre& dispos = *Base().FDisponibiliteRencontre;
  const uint32_t numero = dispos.NumeroArticleDeSession(ASession, AGenre, AElement);
  return numero != 0 && dispos.AccederParNumero(numero);
}

uint32_t NombrePlacesIndisponiblesRencontre(TypeGenreRencontre AGenre, uint32_t AElement, uint32_t ASession) {
  // Other genres get 0, as does an unknown session, so 0 does not prove that availabilities were
  // examined.
  if (AGenre != TypeGenreRencontre::GR_Professeur && AGenre != TypeGenreRencontre::GR_Responsable) return 0;
  TBaseXiZYV& base = Base();
  if (ASession == 0 || !base.FSessionRencontre->Existe(ASession)) return 0;
  const TypeSessionRencontre& session = base.FSessionRencontre->Get(ASession);
  TXiDisponibiliteRencontre& dispos = *base.FDisponibiliteRencontre;
  // The session's own unavailability is filed under the session as its element. Either record may
  // be missing, and it then blocks nothing.
  const uint32_t deLaSession = dispos.NumeroArticleDeSession(ASession, TypeGenreRencontre::GR_Session, ASession);
  const uint32_t delElement = dispos.NumeroArticleDeSession(ASession, AGenre, AElement);
  uint32_t nombre = 0;
  // Places are minutes here, the end excluded. A minute blocked by both records counts once: in a
  // session from 1020 lasting 60, blocks on 1020 to 1029 and 1025 to 1034 give 15, not 20.
  for (uint32_t minute = session.DebutSession; minute < session.DebutSession + session.Duree; ++minute)
    if ((deLaSession != 0 && MinuteIndisponible(dispos.Get(deLaSession).Indisponibilites, minute)) ||
        (delElement != 0 && MinuteIndisponible(dispos.Get(delElement).Indisponibilites, minute)))
      ++nombre;
  return nombre;
}

}  // namespace nv
