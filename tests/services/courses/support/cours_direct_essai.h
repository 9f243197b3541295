// The fixture of the direct course service's tests (`TCoursDirectEssai`): the absences' product base
// (services/timetable/support/absences_cours_essai.h) with its product list, on which the direct course
// service is registered as a subclass whose calls into the operations not built yet are recording doubles
// (`TCoursDirectEnregistre`: the alternation, modality and co-teaching changes, the compaction locks, the
// free place in a father), and one double (`TApiCoursEssai`) of the course interface, the substitutes'
// interface and the session hindrances: the compaction locks counted, a course taken off the grid as asked
// (or refused with the codes the test gives, or raising), a course deleted with its relations, resources
// noted and attached, cancellations and week arrangements passed on noted, room made again for the
// substitute courses noted (or raising), the substitutes' compaction noted, a course duplicated through the direct
// course service as the course interface relays it. Every call is noted as a line
// ("Cours.Deposer 4", "Direct.ModifierAlternance [4,5] 0"). The base is a simulation base (its rank is not 0):
// resources are attached to new courses directly. A model course record carries the references every course needs; the
// year is cut in two calendar periods (weeks 1-10, 11-52), its odd weeks A and even weeks B; a calendar of
// them and weeks closed in a calendar are made on demand.
//
// Ownership: the test owns the fixture; the doubles are not counted. One thread.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "model/params/parametres_annee.h"
#include "model/params/requetes_domaines.h"
#include "model/params/support/services_non_attendus_modele.h"
#include "model/shared/genres_semaines.h"
#include "model/shared/table_drv_alternance.h"
#include "model/shared/table_drv_calendrier.h"
#include "model/shared/table_drv_matiere.h"
#include "model/shared/table_drv_salle.h"
#include "model/timetable/table_zyv_convocations_conseil.h"
#include "model/timetable/table_zyv_cours.h"
#include "model/timetable/table_zyv_modalite.h"
#include "model/timetable/table_zyv_ponderation.h"
#include "model/timetable/table_zyv_relation_cours_ressource.h"
#include "model/timetable/types_cours.h"
#include "net/services/exceptions_services.h"
#include "services/courses/service_cours_direct.h"
#include "services/timetable/support/absences_cours_essai.h"

namespace nv::test {

// A relation of the course with the resource on the weeks, of the model's subject and alternation, written by
// the writer.
inline uint32_t RelationParEcrivain(IServiceCours_DirectBasNiveau& AEcrivain, TBaseXiZYV& ABase,
                                    const TypeCours& AModele, uint32_t ACours, TypeGenreRessource AGenre,
                                    uint32_t ARessource, const TypeDomaine& ASemaines) {
  TypeRelationCoursRessource r{};
  ABase.FRelationCoursRessource->InitialiserArticle(r);
  r.NumeroCours = ACours;
  r.GenreRessource = AGenre;
  r.NumeroRessource = ARessource;
  r.DomaineRelation = ASemaines;
  r.NumeroMatiere = AModele.NumeroMatiere;
  r.NumeroAlternance = AModele.NumeroAlternance;
  return AEcrivain.DoCreerRelationCoursRessource(r);
}

class TCoursDirectEnregistre : public TServiceCoursDirect {
  NV_CLASSE(TCoursDirectEnregistre, TServiceCoursDirect)
 public:
  using TServiceCoursDirect::TServiceCoursDirect;

  std::vector<std::string>* Appels = nullptr;
  int Verrous = 0;
  TypeRefusMultiple RefusAlternance;
  // The free run a father offers (none when its length is 0).
  uint32_t DebutLibre = 0, LongueurLibre = 0;
  TypeGenrePeriode PeriodeLibre = TypeGenrePeriode::SemaineAB;

  TypeRefusMultiple ModifierAlternance(const TCardinalDynArray& ACours, const TypeDomaineHebdomadaire&,
                                       uint32_t AAlternance) override {
    Noter("Direct.ModifierAlternance " + TexteNumeros(ACours) + " " + std::to_string(AAlternance));
    return RefusAlternance;
  }
  TypeRefusMultiple ModifierModalite(const TCardinalDynArray& ACours, const TypeDomaineHebdomadaire&,
                                     uint32_t AModalite) override {
    Noter("Direct.ModifierModalite " + TexteNumeros(ACours) + " " + std::to_string(AModalite));
    return {};
  }
  TypeRefusMultiple ModifierCoEnseignement(const TCardinalDynArray& ACours, const TypeDomaineHebdomadaire&,
                                           bool AValeur) override {
    Noter("Direct.ModifierCoEnseignement " + TexteNumeros(ACours) + " " + std::to_string(AValeur));
    return {};
  }
  void VerrouillerCompactage(int32_t ASens, const TCardinalDynArray&, uint32_t) override { Verrous += ASens; }

 protected:
  bool PlaceLibreDansPere(uint32_t ACoursFils, uint32_t& ADebut, uint32_t& ALongueur,
                          TypeGenrePeriode& APeriode) override {
    Noter("Direct.PlaceLibreDansPere " + std::to_string(ACoursFils));
    ADebut = DebutLibre;
    ALongueur = LongueurLibre;
    APeriode = PeriodeLibre;
    return LongueurLibre > 0;
  }

 private:
  void Noter(const std::string& AAppel) {
    if (Appels) Appels->push_back(AAppel);
  }
};

class TApiCoursEssai : public TObjetInterfacable,
                       public virtual TNonAttendu<IServiceCours>,
                       public virtual TNonAttendu<IServiceSubstitut>,
                       public virtual TNonAttendu<IServiceCoursGenantSession> {
  NV_CLASSE(TApiCoursEssai, TObjetInterfacable)
 public:
  explicit TApiCoursEssai(TBaseXiZYV* ABase) : TObjetInterfacable(false), B(ABase) {}

  std::vector<std::string> Appels;
  int Verrous = 0;
  // The refusal of taking a course off (by course); the course whose taking off raises.
  std::map<uint32_t, TypeRefus> RefusDepose;
  uint32_t DeposeLevee = 0;
  // Making room again for the substitute courses raises.
  bool FairePlaceLevee = false;
  // The direct course service the duplications go to.
  IServiceCoursDirect* Direct = nullptr;
  TypeRefusMultiple RefusRessources;

  void VerrouillerTousCompactages() override {
    ++Verrous;
    Appels.push_back("Cours.VerrouillerTousCompactages");
  }
  void DeverrouillerTousCompactages() override {
    --Verrous;
    Appels.push_back("Cours.DeverrouillerTousCompactages");
  }
  TypeRefus Deposer(uint32_t ACours, TypeDomaine, TypeOptionsDeposeCours AOptions) override {
    Appels.push_back("Cours.Deposer " + std::to_string(ACours) + " " + std::to_string(AOptions.Octets[0]));
    if (ACours == DeposeLevee) throw EEtapeRefusee("dépose impossible");
    if (const auto r = RefusDepose.find(ACours); r != RefusDepose.end()) return r->second;
    TypeCours c = B->FCours->Get(ACours);
    c.Etat = TypeEtatCours::APoser;
    c.DomaineCours = TypeDomaine::DomaineVide();
    B->FCours->ModifierCS(ACours, c);
    return {};
  }
  TypeRefusMultiple ModifierRessources(const TCardinalDynArray& ACours, TypeGenreRessource, const TCardinalDynArray&,
                                       const TCardinalDynArray& ARemplacantes, TypeDomaine,
                                       TypeOptionsModifRessource) override {
    Appels.push_back("Cours.ModifierRessources " + TexteNumeros(ACours) + " " + TexteNumeros(ARemplacantes));
    return RefusRessources;
  }
  TypeRefus ModifierRessource(uint32_t ACours, TypeGenreRessource, uint32_t, uint32_t ARemplacante, TypeDomaine,
                              TypeOptionsModifRessource) override {
    Appels.push_back("Cours.ModifierRessource " + std::to_string(ACours) + " " + std::to_string(ARemplacante));
    return {};
  }
  // A duplicate made by the direct course service, as the course interface relays it (0: refused).
  uint32_t Dupliquer(uint32_t AModele, TypeDomaine ADomaine, uint32_t ADuree, bool ASansLesSalles) override {
    Appels.push_back("Cours.Dupliquer " + std::to_string(AModele) + " " + TexteSemaines(ADomaine));
    return Duplicata(AModele, ADomaine, ADuree,
                     ASansLesSalles ? TypeModeDuplicationCours::dupCreerSurModeleSansLesSalles
                                    : TypeModeDuplicationCours::dupCreerSurModele);
  }
  uint32_t DupliquerCoursEnSimple(uint32_t AModele, TypeDomaine ADomaine) override {
    Appels.push_back("Cours.DupliquerCoursEnSimple " + std::to_string(AModele) + " " + TexteSemaines(ADomaine));
    return Duplicata(AModele, ADomaine, 0, TypeModeDuplicationCours::dupDupliquerEnSimple);
  }
  // A course deleted by the writer, its relations first.
  TypeRefus Supprimer(uint32_t ACours, TypeOptionsSuppressionCours) override {
    Appels.push_back("Cours.Supprimer " + std::to_string(ACours));
    for (uint32_t r : B->FRelationCoursRessource->NumerosArticlesDeCoursNumero(ACours))
      B->FRelationCoursRessource->DetruireCS(r);
    B->FCours->DetruireCS(ACours);
    return {};
  }
  void TransfererAmenagementsCours(uint32_t ADepuis, uint32_t AVers, TypeDomaine ADomaine) override {
    Appels.push_back("Substitut.TransfererAmenagementsCours " + std::to_string(ADepuis) + " " + std::to_string(AVers) +
                     " " + TexteSemaines(ADomaine));
  }
  void TransfererAnnulations(uint32_t ASource, uint32_t ACible, TypeDomaine ADomaine, bool ASupprimer) override {
    Appels.push_back("Substitut.TransfererAnnulations " + std::to_string(ASource) + " " + std::to_string(ACible) + " " +
                     std::to_string(ADomaine == TypeDomaine::DomainePlein()) + " " + std::to_string(ASupprimer));
  }
  void CompacterTousSubstituts() override { Appels.push_back("Substitut.CompacterTousSubstituts"); }
  void FairePlaceATousSubstitutsSurDomaine(TypeDomaine ADomaine) override {
    Appels.push_back("Substitut.FairePlaceATousSubstitutsSurDomaine " + TexteSemaines(ADomaine));
    if (FairePlaceLevee) throw EEtapeRefusee("place impossible");
  }
  IPtr<IResultat> SupprimerTableau(const TCardinalDynArray& ANumeros, TypeOptionOperationTableau) override {
    Appels.push_back("Genants.SupprimerTableau " + TexteNumeros(ANumeros));
    for (uint32_t n : ANumeros) B->FCoursGenantSession->DetruireCS(n);
    return {};
  }

  void Enregistrer(TListeProxiesServicesInvocables* AListe) {
    AListe->SetProxy(IServiceCours::IID, NouveauProxy(IServiceCours::IID, static_cast<IServiceCours*>(this)));
    AListe->SetProxy(IServiceSubstitut::IID,
                     NouveauProxy(IServiceSubstitut::IID, static_cast<IServiceSubstitut*>(this)));
    AListe->SetProxy(IServiceCoursGenantSession::IID,
                     NouveauProxy(IServiceCoursGenantSession::IID, static_cast<IServiceCoursGenantSession*>(this)));
  }

 protected:
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override {
    return TrouverInterface<IServiceCours, IServiceSubstitut, IServiceCoursGenantSession>(this, iid, obj) ||
           TObjetInterfacable::ObtenirInterface(iid, obj);
  }

 private:
  uint32_t Duplicata(uint32_t AModele, TypeDomaine ADomaine, uint32_t ADuree, TypeModeDuplicationCours AMode) {
    const TCardinalDynArray crees = Direct->Dupliquer({AModele}, 0, ADomaine.EnDomaineHebdomadaire(), ADuree, AMode);
    return crees.empty() ? 0 : crees.front();
  }

  TBaseXiZYV* B;
};

class TCoursDirectEssai {
 public:
  TCoursDirectEssai() : Api(F.B.operator->()) {
    TBaseXi* base = static_cast<TBaseXi*>(F.B.operator->());
    Direct = Creer<TCoursDirectEnregistre>(F.Liste.get(), nullptr, base);
    Direct->Appels = &Api.Appels;
    Api.Direct = Direct;
    Api.Enregistrer(F.Liste.get());
    Modele = F.B->FCours->Get(F.Cours(F.Place(1, 0), 1, SemainesEssai(1, 20), {}));
    F.B->FCours->DetruireCS(F.B->FCours->NumerosArticles().back());
    Modele.NumeroMatiere = F.B.Article(*F.B->FMatiere, [](TypeMatiere& m) { m.Code = "MATH"; });
    F.B->FMatiere->SetNumeroArticleVide(F.B.Article(*F.B->FMatiere, [](TypeMatiere&) {}));
    Modele.NumeroPonderation = F.B.Article(*F.B->FPonderation, [](TypePonderation&) {});
    Modele.NumeroAlternance = F.B.Article(
        *F.B->FAlternance, [](TypeAlternance& a) { a.OrigineCreation = TypeOrigineCreationAlternance::OCA_Vide; });
    Modele.NumeroModalite = F.B.Article(*F.B->FModalite, [](TypeModalite&) {});
    // Two calendar periods cutting the year after week 10; odd weeks A, even weeks B.
    F.B.Article(*F.B->FPeriodeCalendrier, [](TypePeriodeCalendrier& p) {
      p.Libelle = "P1";
      p.DomainePeriode = SemainesEssai(1, 10);
    });
    F.B.Article(*F.B->FPeriodeCalendrier, [](TypePeriodeCalendrier& p) {
      p.Libelle = "P2";
      p.DomainePeriode = SemainesEssai(11, 52);
    });
    TypeDomaine a, b;
    for (int w = 1; w <= 52; ++w) (w % 2 ? a : b) = (w % 2 ? a : b) + SemainesEssai(w, w);
    F.B->FParametresAnnee->SetDomainesFrequences(TypeFrequencePlace::QZ1, a);
    F.B->FParametresAnnee->SetDomainesFrequences(TypeFrequencePlace::QZ2, b);
    F.B->FParametresAnnee->SetDomainesFrequences(TypeFrequencePlace::H, SemainesEssai(1, 52));
    // The defaults of a new course: the neutral weighting, the empty alternation, the general modality
    // (and the empty subject of a new relation).
    F.B->FPonderation->SetNumeroPonderationNeutre(Modele.NumeroPonderation);
    F.B->FModalite->SetNumeroCG(Modele.NumeroModalite);
    F.B->FAlternance->_AffecterAlternanceStd(TypeOrigineCreationAlternance::OCA_Vide, Modele.NumeroAlternance);
    Modele.NumeroLibelle = Modele.NumeroSite = Modele.NumeroCalendrier = Modele.NumeroPresident = 0;
  }

  IPtr<IServiceCoursDirect> Service() { return F.Service<IServiceCoursDirect>(); }
  // A course made from the model by the writer: unplaced (or in the state given) on the weeks.
  uint32_t Nouveau(TypeEtatCours AEtat = TypeEtatCours::APoser, const TypeDomaine& ASemaines = SemainesEssai(1, 20),
                   TypeParenteCours AParente = TypeParenteCours::CoursSimple, uint32_t APere = 0,
                   TypeStatutCours AStatut = TypeStatutCours::EnseignementNormal) {
    TypeCours c = Modele;
    c.Ident = 0;
    c.IdentifiantCours = 0;
    c.Etat = AEtat;
    c.StatutCours = AStatut;
    c.Place = EstPlace(AEtat) ? F.Place(1, 0) : F.B->FParametresGrille->PlacesParSemaine();
    c.DomaineCours = EstPlace(AEtat) ? ASemaines : TypeDomaine::DomaineVide();
    c.DomainePotentiel = ASemaines;
    c.Parente = AParente;
    c.NumeroCoursPere = APere;
    return Direct->DoCreerCours(c);
  }
  uint32_t Relation(uint32_t ACours, TypeGenreRessource AGenre, uint32_t ARessource,
                    const TypeDomaine& ASemaines = SemainesEssai(1, 20)) {
    return RelationParEcrivain(*Direct, *F.B.operator->(), Modele, ACours, AGenre, ARessource, ASemaines);
  }
  uint32_t Salle() {
    return F.B.Article(*F.B->FSalle, [](TypeSalle& s) { s.Nom = "S1"; });
  }
  // A calendar of display rank 1 holding the year's two periods.
  uint32_t NouveauCalendrier() {
    const uint32_t calendrier = F.B.Article(*F.B->FCalendrier, [](TypeCalendrier& c) {
      c.Rang = 1;
      c.Libelle = "C1";
    });
    for (uint32_t p : F.B->FPeriodeCalendrier->NumerosArticles()) LierPeriode(calendrier, p);
    return calendrier;
  }
  void LierPeriode(uint32_t ACalendrier, uint32_t APeriode) {
    F.B.Article(*F.B->FRelationAlternancePeriodeCalendrierCalendrier,
                [&](TypeRelationAlternancePeriodeCalendrierCalendrier& l) {
                  l.NumeroAlternance = Modele.NumeroAlternance;
                  l.NumeroCalendrier = ACalendrier;
                  l.NumeroPeriodeCalendrier = APeriode;
                });
  }
  // The weeks closed in the calendar (a closed period of its own), the closed weeks computed again.
  void Cloturer(uint32_t ACalendrier, const TypeDomaine& ASemaines) {
    LierPeriode(ACalendrier, F.B.Article(*F.B->FPeriodeCalendrier, [&](TypePeriodeCalendrier& p) {
      p.Libelle = "Close";
      p.DomainePeriode = ASemaines;
      p.EstCloturee = true;
    }));
    F.B->FRequetesDomaines->InitialiserDomainesClotures();
  }
  bool Existe(uint32_t ACours) { return F.B->FCours->Existe(ACours); }
  size_t NombreCours() { return F.B->FCours->NombreArticles(); }

  TAbsencesCoursEssai F;
  TApiCoursEssai Api;
  TCoursDirectEnregistre* Direct = nullptr;
  TypeCours Modele{};
};

}  // namespace nv::test
