// The GEP export assistant over the current base and the display engine (assistant_gep.h).
#include <algorithm>

#include "app/navigation_affichage.h"
#include "core/chaines.h"
#include "core/date_heure.h"
#include "core/horloge.h"
#include "engine/domain/correspondances_gep.h"
#include "engine/domain/domaines_evaluation.h"
#include "engine/domain/etablissements.h"
#include "engine/domain/extraction.h"
#include "engine/domain/relation_cours_ressource.h"
#include "exchange/gep/lecture_gep.h"
#include "exchange/gep/noms_gep.h"
#include "exchange/transfert/assistant_gep.h"
#include "exchange/transfert/export_charlemagne.h"
#include "model/params/parametres_annee.h"
#include "model/params/requetes_cours.h"
#include "model/params/requetes_etablissement.h"
#include "model/shared/table_drv_calendrier.h"
#include "model/shared/table_drv_etablissement_base.h"
#include "model/shared/table_drv_matiere.h"
#include "model/shared/table_drv_professeur.h"
#include "model/shared/table_drv_salle.h"
#include "model/timetable/base_xi_zyv.h"
#include "model/timetable/service_zyv_cours.h"
#include "model/timetable/table_zyv_classe.h"
#include "model/timetable/table_zyv_cours.h"
#include "model/timetable/table_zyv_groupe.h"
#include "net/services/appels_services.h"

namespace nv {

namespace {

TBaseXiZYV& BaseAssistant() { return BaseXiZYVCourante(); }

// The weeks check's alert kept from the operator: the assistant shows its own panel.
class TVueMuette : public IVueControlesGEP {
 public:
  // The weeks check is run for its return value alone, so every notification below is dropped and
  // SemainesDifferentes reads only the result.
  bool ModeAssistant() const override { return false; }
  void AjouterNonConforme(TypeControleGEP, uint32_t) override {}
  void AfficherNombreNonConformes(TypeControleGEP) override {}
  void DeplacerJauge(TypeControleGEP, uint32_t) override {}
  void Alerte(const std::string&, const std::string&) override {}
};

// The courses walked in creation order, the current one put back, each passing the filter of the current
// establishment (with several) made current for ATest; the gauge moved after each.
template <class F>
void ParcourirCours(bool AFiltre, TCardinalDynArray& ACours, const std::function<void(uint32_t)>& AJauge, F ATest) {
  TBaseXiZYV& base = BaseAssistant();
  TXiCours& cours = *base.FCours;
  const uint32_t etablissement = NumeroEtablissementCourant(base);
  // The walk moves the table's current course, so the caller's position is saved here and put back
  // by the destructor of `restauration`, on a normal end as well as when ATest or AJauge throws.
  cours.SauverCourant();
  struct TRestauration {
    TXiCours& C;
    ~TRestauration() { C.RestaurerCourant(); }
  } restauration{cours};
  // The numbers are copied before the walk, so the list being iterated and the divisor of the
  // gauge stay fixed whatever the test does.
  const TCardinalDynArray numeros = cours.NumerosArticles();
  uint32_t rang = 0;
  for (uint32_t numero : numeros) {
    ++rang;
    const TypeCours c = cours.Get(numero);
    const bool retenu =
        !AFiltre || base.FRequetesCours->LeCoursNumeroAAuMoinsUneClasseDeLEtablissementNumero(numero, etablissement);
    // The order of these conditions matters: AccederParNumero must have made the course current
    // before ATest runs, because the tests passed in query the current course and not only the
    // copy `c`. A course that cannot be reached is left out.
    if (retenu && cours.AccederParNumero(numero) && ATest(numero, c)) {
      // Insertion at the lower bound keeps ACours ascending and free of duplicates, which the
      // binary search in ExtraireCours needs. ACours is not emptied first, so what the caller
      // passes in must already be ascending.
      const auto place = std::lower_bound(ACours.begin(), ACours.end(), numero);
      if (place == ACours.end() || *place != numero) ACours.insert(place, numero);
    }
    // Rejected courses move the gauge too, so it ends at 100 whatever was retained: three courses
    // give 33, 66, 100. The 64-bit 100 keeps the product from overflowing, and with no course the
    // loop body, hence the division, is not reached.
    if (AJauge) AJauge(static_cast<uint32_t>(100ull * rang / numeros.size()));
  }
}

}  // namespace

bool TBaseAssistantGEP::PlusieursEtablissements() { return EstMultiEtablissement(&BaseAssistant()); }

bool TBaseAssistantGEP::VersionGEP13() {
  return BaseAssistant().FParametresGEP &&
         BaseAssistant().FParametresGEP->VersionImportGEP() == TypeVersionImportGEP::GEP13;
}

uint32_t TBaseAssistantGEP::NombreSemainesAnnee() {
  return BaseAssistant().FParametresAnnee ? BaseAssistant().FParametresAnnee->NombreSemaines() : 0;
}

std::string TBaseAssistantGEP::AnneeCourte() {
  const int32_t annee = BaseAssistant().FParametresAnnee ? BaseAssistant().FParametresAnnee->AnneePremiereDate() : 0;
  // The second modulo keeps the result within 0 to 99 even for a negative year, since % keeps the
  // sign in C++: 2024 gives 24, -1 gives 99.
  const int32_t yy = ((annee % 100) + 100) % 100;
  // Starting from a one-character string makes + append; two chars would be added as integers. The
  // leading zero is kept: 5 gives "05".
  return std::string(1, static_cast<char>('0' + yy / 10)) + static_cast<char>('0' + yy % 10);
}

std::string TBaseAssistantGEP::CheminBaseGEPRetenu() {
  TBaseXiZYV& base = BaseAssistant();
  TypeEtablissement e;
  if (base.FRequetesEtablissementBase &&
      base.FRequetesEtablissementBase->TryGetEtablissement(NumeroEtablissementCourant(base), e))
    return LireCheminBaseGEP(e.NumeroRNE);
  // Reached when the establishment queries are absent or do not find the current one; the lookup
  // is then made with an empty number.
  return LireCheminBaseGEP(std::string());
}

bool TBaseAssistantGEP::SemainesDifferentes() {
  TVueMuette vue;
  // The check answers true when the week counts are acceptable, hence the negation.
  return !ControlerNombreDeSemainesPourGEP(vue);
}

// The nv:: qualifier is required: inside the class, the bare name would find this member, which
// takes no argument.
void TBaseAssistantGEP::EtablirCorrespondances() { nv::EtablirCorrespondances(BaseAssistant(), true, false); }

void TBaseAssistantGEP::CoursComplexes(TCardinalDynArray& ACours, const std::function<void(uint32_t)>& AJauge) {
  // The teachers are counted on the course ParcourirCours has just made current, over the full
  // domain. Both 0 and 2 or more list the course; exactly 1 does not. Status and parentage are
  // tested first, so the count is skipped for courses they exclude.
  ParcourirCours(PlusieursEtablissements(), ACours, AJauge, [](uint32_t, const TypeCours& c) {
    return c.StatutCours == TypeStatutCours::EnseignementNormal && c.Parente != TypeParenteCours::CoursFils &&
           NombreRessourcesDuGenreDuCoursCourantSurDomaine(TypeGenreRessource::Professeur,
                                                           TypeDomaine::DomainePlein()) != 1;
  });
}

void TBaseAssistantGEP::CoursSansAlternance(TCardinalDynArray& ACours, const std::function<void(uint32_t)>& AJauge) {
  ListerCoursSansAlternance(ACours);
  // The list is built in a single call with no intermediate progress, so the gauge goes straight
  // to its end.
  if (AJauge) AJauge(100);
}

bool TBaseAssistantGEP::FichiersNationauxDuJour(std::string& ADate) {
  TBaseXiZYV& base = BaseAssistant();
  const uint32_t etablissement = NumeroEtablissementCourant(base);
  const auto* article = base.FEtablissementBase ? base.FEtablissementBase->GetArticle(etablissement) : nullptr;
  const TDateTime date = article ? article->FContenu.DateFichiersSconet : 0;
  // Only whole days are compared: a date of 8:00 this morning still matches at 17:00. A date of 0,
  // also used when the establishment has no record, never counts as today's. ADate is left
  // untouched when the answer is true.
  if (date > 0 && JourEntier(date) == JourEntier(MaintenantLocal())) return true;
  ADate = StrDateFichiersSconetEtablissement(base, etablissement, "dd mmmm yyyy");
  return false;
}

std::array<uint32_t, 3> TBaseAssistantGEP::NombresRessources() {
  TBaseXiZYV& base = BaseAssistant();
  // The counts are unsigned, so the subtraction is clamped: one teacher less two reserved gives 0
  // instead of wrapping to 4294967295.
  const auto moins = [](uint32_t n, uint32_t r) { return n > r ? n - r : 0; };
  return {moins(base.FMatiere->NombreArticles(), 1), moins(base.FProfesseur->NombreArticles(), 2),
          moins(base.FClasse->NombreArticles(), 1)};
}

void TBaseAssistantGEP::ControlerConformite(IVueControlesGEP& AVue) {
  const bool plusieurs = PlusieursEtablissements();
  ControlerMatieresPourGEP(plusieurs, AVue);
  ControlerProfesseursPourGEP(plusieurs, AVue);
  ControlerClassesPourGEP(AVue);
}

void TBaseAssistantGEP::CoursNonConformesMEF(TCardinalDynArray& ACours, const std::function<void(uint32_t)>& AJauge) {
  // A named local because ModaliteCoursIncoherente takes an address; it outlives the walk that
  // uses the lambda.
  const bool depuisGEP = true;
  ParcourirCours(PlusieursEtablissements(), ACours, AJauge,
                 [&depuisGEP](uint32_t, const TypeCours&) { return ModaliteCoursIncoherente(&depuisGEP); });
}

std::vector<std::pair<std::string, std::string>> TBaseAssistantGEP::GroupesRenommes() {
  std::vector<std::pair<std::string, std::string>> modifies;
  // The names must be built before the table is read. A null table gives an empty list.
  ConstruireNomsGroupesGEP();
  TBaseXiZYV& base = BaseAssistant();
  if (const auto* table = TableGroupesVersGEP())
    for (const TypeGroupeVersGEP& g : table->Articles()) {
      if (!base.FGroupe->Existe(g.NumeroGroupeZyV)) continue;
      const std::string nom = base.FGroupe->Get(g.NumeroGroupeZyV).Nom.VersChaine();
      // The comparison is exact, so "Gr1" sent as "GR1" is listed; for rooms, SallesRenommees
      // would not list that same pair.
      if (nom != g.Nom) modifies.emplace_back(nom, g.Nom);
    }
  return modifies;
}

std::vector<std::pair<std::string, std::string>> TBaseAssistantGEP::SallesRenommees() {
  std::vector<std::pair<std::string, std::string>> modifies;
  ConstruireNomsSallesGEP();
  TBaseXiZYV& base = BaseAssistant();
  if (const auto* table = TableSallesVersGEP())
    for (const TypeSalleVersGEP& s : table->Articles()) {
      // An entry whose room is no longer in the base is skipped before Get is called on its
      // number.
      if (!base.FSalle->Existe(s.NumeroSalleZyV)) continue;
      const std::string nom = std::string(base.FSalle->Get(s.NumeroSalleZyV).Nom);
      if (!EgauxSansCasse(nom, s.Nom)) modifies.emplace_back(nom, s.Nom);
    }
  return modifies;
}

bool TBaseAssistantGEP::EcrireFichiers(const std::string& ADossier, IVueTransfertGEP& AVue) {
  TBaseXiZYV& base = BaseAssistant();
  const uint32_t annee = base.FPeriodeCalendrier ? base.FPeriodeCalendrier->NumeroAnneeComplete() : 0;
  return EcrireFichiersTransfertGEP(annee, ADossier, AVue);
}

void TBaseAssistantGEP::ExtraireCours(const TCardinalDynArray& ACours, bool ADesactiverRecompactage) {
  TBaseXiZYV& base = BaseAssistant();
  if (ADesactiverRecompactage)
    if (IPtr<IServiceCours> service = base.GetService<IServiceCours>())
      for (uint32_t cours : ACours) service->DesactiverRecompactageCoursNumero(cours);
  // With a single period there is nothing to switch. Otherwise the whole year is selected over the
  // full domain, and both fields must be set before the recalculation that reads them.
  if (base.FPeriodeCalendrier && base.FPeriodeCalendrier->NombreArticles() > 1) {
    TDomainesEvaluation& domaines = DomainesEvaluation(base);
    domaines.NumeroPeriodeCourante = base.FPeriodeCalendrier->NumeroAnneeComplete();
    domaines.DomainePeriodeChoisie = TypeDomaine::DomainePlein();
    RecalculerCoursDansDomaine(base);
  }
  // All the base's courses are walked, not just ACours, so that an earlier extraction is replaced:
  // with ACours {4, 9}, course 4 is marked and course 7 unmarked. Child courses and those outside
  // normal teaching keep their mark as it was, even if listed.
  for (uint32_t numero : base.FCours->NumerosArticles()) {
    const TypeCours c = base.FCours->Get(numero);
    if (c.Parente == TypeParenteCours::CoursFils || c.StatutCours != TypeStatutCours::EnseignementNormal) continue;
    // ACours must be in ascending order for this search.
    ModifierEstExtraitCours(&base, numero, std::binary_search(ACours.begin(), ACours.end(), numero), false);
  }
}

void TBaseAssistantGEP::ExtraireDonnees(const TCardinalDynArray& AMatieres, const TCardinalDynArray& AProfesseurs,
                                        const TCardinalDynArray& AClasses) {
  TBaseXiZYV& base = BaseAssistant();
  ExtraireMatieres(&base, AMatieres, true);
  ExtraireProfesseurs(&base, AProfesseurs, true);
  ExtraireClasses(&base, AClasses, true);
}

void TBaseAssistantGEP::Afficher(const std::string& AGroupe, const std::string& AOnglet,
                                 const std::string& AAffichage) {
  PermuterSurAffichageParID(AGroupe, AOnglet, AAffichage, true);
}

void TBaseAssistantGEP::Terminer() {
  // Releases the tables built by GroupesRenommes and SallesRenommees; they must be built again
  // before any later reading.
  LibererTablesNomsGEP();
  TerminerPreparationCoursExport();
}

}  // namespace nv
