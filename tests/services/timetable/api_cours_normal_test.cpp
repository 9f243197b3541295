// The server's own course interface over recording doubles of the direct course services and a recording
// subscriber of the base's publisher, on a product base with the product's local proxy list: every
// method's direct call with its arguments and the announcements around it, in order (one table); a course
// missing at the start or gone at the end; nothing announced in simulation; the publisher's mutes and
// API block given back after every bracket, also when the direct call raises and when brackets nest; the
// locks of a removal from the grid given back in order whatever raises; a duplication making two courses;
// the resource announcement only without refusal; a resource taken out of every course stopping at the
// first refusal; the interface unreachable from a client.
#include "services/timetable/api_cours_normal.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include "core/flux.h"
#include "engine/domain/codes_refus.h"
#include "engine/domain/support/base_zyv_courante.h"
#include "kernel/support/proxies_fixtures.h"
#include "model/params/blocs_parametres.h"
#include "model/params/parametres_annee.h"
#include "model/params/support/services_non_attendus_modele.h"
#include "model/shared/genres_semaines.h"
#include "model/shared/table_drv_calendrier.h"
#include "model/shared/table_drv_relation_salles.h"
#include "model/shared/table_drv_salle.h"
#include "model/timetable/place_et_duree.h"
#include "model/timetable/table_zyv_cours.h"
#include "model/timetable/table_zyv_relation_cours_ressource.h"
#include "model/timetable/types_cours.h"
#include "net/services/proxies_services_locaux.h"
#include "services/shared/service_table.h"
#include "storage/timetable/corrections_salles.h"

namespace nv::test {
namespace NV_FICHIER {

using G = TypeGenreRessource;

// --- the texts of the recorded arguments ---

std::string T(uint32_t AValeur) { return std::to_string(AValeur); }
std::string T(int32_t AValeur) { return std::to_string(AValeur); }
std::string T(bool AValeur) { return AValeur ? "1" : "0"; }
std::string T(const std::string& AValeur) { return "'" + AValeur + "'"; }
std::string T(const TCardinalDynArray& AListe) {
  std::string texte = "(";
  for (size_t i = 0; i < AListe.size(); ++i) texte += (i ? "," : "") + std::to_string(AListe[i]);
  return texte + ")";
}
std::string T(const TypeDomaineHebdomadaire& ASemaines) {
  return TypeDomaine::DepuisDomaineHebdomadaire(ASemaines).ToString();
}
template <class E>
requires std::is_enum_v<E> std::string T(E AValeur) { return "#" + std::to_string(static_cast<int>(AValeur)); }
template <class E, size_t N>
std::string T(const TEnsemble<E, N>& AEnsemble) {
  std::string texte = "{";
  for (size_t i = 0; i < N; ++i)
    if (AEnsemble.Contient(static_cast<E>(i))) texte += (texte.size() > 1 ? "," : "") + std::to_string(i);
  return texte + "}";
}
std::string T(TSubstitutionRessources* ASubst) { return ASubst ? "subst" : "nil"; }

TypeDomaine Semaines(int ADebut, int AFin) {
  TypeDomaine d;
  for (int s = ADebut; s <= AFin; ++s) d.Inclure(s);
  return d;
}

// --- the doubles ---

// What the subscriber heard and the direct services were asked, in one journal.
struct TJournal {
  std::vector<std::string> Lignes;
  template <class... A>
  void Noter(const char* ANom, const A&... AArguments) {
    std::string ligne = ANom;
    ((ligne += " " + T(AArguments)), ...);
    Lignes.push_back(ligne);
  }
};

// The direct course services: each call noted; the answers set by the test; a hook run inside the call
// (a direct service that calls back, deletes a course, or raises).
class TServicesDirectsEssai : public TObjetInterfacable,
                              public virtual TNonAttendu<IServiceCoursDirect>,
                              public virtual TNonAttendu<IServicePlacementCoursDirect>,
                              public virtual TNonAttendu<IServiceRessourceCoursDirect>,
                              public virtual TNonAttendu<IServiceSubstitut> {
  NV_CLASSE(TServicesDirectsEssai, TObjetInterfacable)
 public:
  explicit TServicesDirectsEssai(TJournal& AJournal) : TObjetInterfacable(false), J(AJournal) {}

  void Enregistrer(TListeProxiesServicesInvocables* AListe) {
    AListe->SetProxy(IServiceCoursDirect::IID,
                     NouveauProxy(IServiceCoursDirect::IID, static_cast<IServiceCoursDirect*>(this)));
    AListe->SetProxy(IServicePlacementCoursDirect::IID,
                     NouveauProxy(IServicePlacementCoursDirect::IID, static_cast<IServicePlacementCoursDirect*>(this)));
    AListe->SetProxy(IServiceRessourceCoursDirect::IID,
                     NouveauProxy(IServiceRessourceCoursDirect::IID, static_cast<IServiceRessourceCoursDirect*>(this)));
    AListe->SetProxy(IServiceSubstitut::IID,
                     NouveauProxy(IServiceSubstitut::IID, static_cast<IServiceSubstitut*>(this)));
  }

  TJournal& J;
  TypeRefusMultiple Refus;
  TCardinalDynArray Crees;
  uint32_t Cree = 0;
  TypeObstaclesSuperposition Obstacles{};
  TCardinalDynArray Cousins;
  // Run inside every direct call, after it is noted.
  std::function<void(const std::string&)> Pendant;

  template <class R = TypeRefusMultiple, class... A>
  R Appel(const char* ANom, const A&... AArguments) {
    J.Noter(ANom, AArguments...);
    if (Pendant) Pendant(ANom);
    if constexpr (std::is_same_v<R, TypeRefusMultiple>)
      return Refus;
    else if constexpr (std::is_same_v<R, TCardinalDynArray>)
      return Crees;
    else if constexpr (std::is_same_v<R, uint32_t>)
      return Cree;
    else if constexpr (std::is_same_v<R, TypeRefus>)
      return RefusDeRefusMultiple(Refus);
  }

  // IServiceCoursDirect
  TCardinalDynArray CreerCoursSimples(int32_t ANombre, TypeGenrePeriode AQ, const TypeDomaineHebdomadaire& AD,
                                      uint32_t ADuree, uint32_t AMatiere, const TCardinalDynArray& ARessources,
                                      TypeGenreRessource AGenre, uint32_t ACalendrier, bool AVide) override {
    return Appel<TCardinalDynArray>("Direct.CreerCoursSimples", ANombre, AQ, AD, ADuree, AMatiere, ARessources, AGenre,
                                    ACalendrier, AVide);
  }
  TypeRefusMultiple Supprimer(const TCardinalDynArray& L, TypeOptionsSuppressionCours AO) override {
    return Appel("Direct.Supprimer", L, AO);
  }
  TCardinalDynArray Dupliquer(const TCardinalDynArray& L, uint32_t APere, const TypeDomaineHebdomadaire& AD,
                              uint32_t ADuree, TypeModeDuplicationCours AMode) override {
    return Appel<TCardinalDynArray>("Direct.Dupliquer", L, APere, AD, ADuree, AMode);
  }
  uint32_t CreerFils(uint32_t APere, TypeGenrePeriode AQ, uint32_t APlace, uint32_t ADuree, uint32_t AMatiere,
                     uint32_t AAlternance, uint32_t APonderation) override {
    return Appel<uint32_t>("Direct.CreerFils", APere, AQ, APlace, ADuree, AMatiere, AAlternance, APonderation);
  }
  uint32_t DupliquerFils(uint32_t AFils) override { return Appel<uint32_t>("Direct.DupliquerFils", AFils); }
  TCardinalDynArray CreerCoursImportCoenseignement(uint32_t ADuree, uint32_t AMatiere, const TCardinalDynArray& AC,
                                                   const TCardinalDynArray& AP, const TCardinalDynArray& AM,
                                                   uint32_t AModalite, const std::string& ANom) override {
    return Appel<TCardinalDynArray>("Direct.CreerCoursImportCoenseignement", ADuree, AMatiere, AC, AP, AM, AModalite,
                                    ANom);
  }
  TCardinalDynArray CreerCoursImportNonCoenseignement(uint32_t AMatiere, const TCardinalDynArray& AC,
                                                      const TCardinalDynArray& AP, const TCardinalDynArray& ADurees,
                                                      uint32_t AModalite, const std::string& ANom) override {
    return Appel<TCardinalDynArray>("Direct.CreerCoursImportNonCoenseignement", AMatiere, AC, AP, ADurees, AModalite,
                                    ANom);
  }
  TypeRefusMultiple ModifierLibelle(const TCardinalDynArray& L, const TypeDomaineHebdomadaire& D, uint32_t N) override {
    return Appel("Direct.ModifierLibelle", L, D, N);
  }
  TypeRefusMultiple ModifierSite(const TCardinalDynArray& L, const TypeDomaineHebdomadaire& D, uint32_t N) override {
    return Appel("Direct.ModifierSite", L, D, N);
  }
  TypeRefusMultiple ModifierPonderation(const TCardinalDynArray& L, const TypeDomaineHebdomadaire& D,
                                        uint32_t N) override {
    return Appel("Direct.ModifierPonderation", L, D, N);
  }
  TypeRefusMultiple ModifierAlternance(const TCardinalDynArray& L, const TypeDomaineHebdomadaire& D,
                                       uint32_t N) override {
    return Appel("Direct.ModifierAlternance", L, D, N);
  }
  TypeRefusMultiple ModifierModalite(const TCardinalDynArray& L, const TypeDomaineHebdomadaire& D,
                                     uint32_t N) override {
    return Appel("Direct.ModifierModalite", L, D, N);
  }
  TypeRefusMultiple ModifierCoEnseignement(const TCardinalDynArray& L, const TypeDomaineHebdomadaire& D,
                                           bool V) override {
    return Appel("Direct.ModifierCoEnseignement", L, D, V);
  }
  TypeRefusMultiple ModifierAvecInterClasse(const TCardinalDynArray& L, const TypeDomaineHebdomadaire& D,
                                            bool V) override {
    return Appel("Direct.ModifierAvecInterClasse", L, D, V);
  }
  TypeRefusMultiple ModifierStatutExportationSTS(const TCardinalDynArray& L, TypeStatutExportationSTSWEB V,
                                                 const TypeDomaineHebdomadaire& D) override {
    return Appel("Direct.ModifierStatutExportationSTS", L, V, D);
  }
  TypeRefusMultiple ModifierChoixSemaine(const TCardinalDynArray& L, TypeChoixSemaine V,
                                         const TypeDomaineHebdomadaire& D) override {
    return Appel("Direct.ModifierChoixSemaine", L, V, D);
  }
  TypeRefusMultiple ModifierVerrouSurDomaine(const TCardinalDynArray& L, const TypeDomaineHebdomadaire& D,
                                             TypeVerrou V) override {
    return Appel("Direct.ModifierVerrouSurDomaine", L, D, V);
  }
  TypeRefusMultiple ModifierModeRepartitionReel(const TCardinalDynArray& L, TypeModeRepartition V) override {
    return Appel("Direct.ModifierModeRepartitionReel", L, V);
  }
  TypeRefusMultiple ModifierStatutExportationTamBrix(const TCardinalDynArray& L,
                                                     TypeStatusExportationTamBrix V) override {
    return Appel("Direct.ModifierStatutExportationTamBrix", L, V);
  }
  TypeRefusMultiple ModifierImpressionMonoBloc(const TCardinalDynArray& L, TypeImpsMonoBloc V) override {
    return Appel("Direct.ModifierImpressionMonoBloc", L, V);
  }
  TypeRefusMultiple ModifierImpressionSeancesProfs(const TCardinalDynArray& L, TypeImpSeancesProfs V) override {
    return Appel("Direct.ModifierImpressionSeancesProfs", L, V);
  }
  TypeRefusMultiple ModifierCalendrier(const TCardinalDynArray& L, uint32_t V) override {
    return Appel("Direct.ModifierCalendrier", L, V);
  }
  TypeRefusMultiple ModifierVerrou(const TCardinalDynArray& L, TypeVerrou V) override {
    return Appel("Direct.ModifierVerrou", L, V);
  }
  TypeRefusMultiple SetVerrouJaune(const TCardinalDynArray& L, bool V) override {
    return Appel("Direct.SetVerrouJaune", L, V);
  }
  TypeRefusMultiple ModifierRaisonEchec(const TCardinalDynArray& L, TypeRaisonEchec V) override {
    return Appel("Direct.ModifierRaisonEchec", L, V);
  }
  TypeRefusMultiple ModifierFractionnabilite(const TCardinalDynArray& L, bool V) override {
    return Appel("Direct.ModifierFractionnabilite", L, V);
  }
  TypeRefusMultiple ModifierMatiere(const TCardinalDynArray& L, uint32_t M, TypeModaliteDElection V) override {
    return Appel("Direct.ModifierMatiere", L, M, V);
  }
  TypeRefusMultiple AncrerSeancesPere(uint32_t C, bool V) override { return Appel("Direct.AncrerSeancesPere", C, V); }
  TypeRefusMultiple CoursPeresEnSimples(const TCardinalDynArray& L, bool V) override {
    return Appel("Direct.CoursPeresEnSimples", L, V);
  }
  TypeRefusMultiple CoursFilsEnSimples(const TCardinalDynArray& L, TCardinalDynArray& AFinaux) override {
    AFinaux = Crees;
    return Appel("Direct.CoursFilsEnSimples", L);
  }
  TypeRefusMultiple RemplacerCalendrier(uint32_t A, uint32_t B) override {
    return Appel("Direct.RemplacerCalendrier", A, B);
  }
  void MajDomainesTousCoursSurModificationPeriode(uint32_t C, const TypeDomaineHebdomadaire& A1,
                                                  const TypeDomaineHebdomadaire& N1, const TypeDomaineHebdomadaire& A2,
                                                  const TypeDomaineHebdomadaire& N2) override {
    Appel<void>("Direct.MajDomainesTousCoursSurModificationPeriode", C, A1, N1, A2, N2);
  }
  TCardinalDynArray DupliquerPermuter(uint32_t C, const TypeDomaineHebdomadaire& D) override {
    return Appel<TCardinalDynArray>("Direct.DupliquerPermuter", C, D);
  }
  TypeRefus Fractionner(uint32_t C, const TypeDomaineHebdomadaire& D, uint32_t& ACree) override {
    ACree = Cree;
    return Appel<TypeRefus>("Direct.Fractionner", C, D);
  }
  void FractionnerCoursDuTableau(const TCardinalDynArray& L, uint32_t P) override {
    Appel<void>("Direct.FractionnerCoursDuTableau", L, P);
  }
  void VerrouillerCompactage(int32_t ASens, const TCardinalDynArray& L, uint32_t AConnexion) override {
    Appel<void>("Direct.VerrouillerCompactage", ASens, L, AConnexion);
  }
  void DesactiverRecompactageCoursNumero(uint32_t C) override {
    Appel<void>("Direct.DesactiverRecompactageCoursNumero", C);
  }

  // IServicePlacementCoursDirect
  TypeObstaclesSuperposition Placer(uint32_t C, uint32_t P, TypeGenrePeriode Q, uint32_t D,
                                    const TypeDomaineHebdomadaire& S, TypeOptionsPlacementCours O,
                                    TCardinalDynArray& ACousins) override {
    Appel<void>("Placement.Placer", C, P, Q, D, S, O);
    ACousins = Cousins;
    return Obstacles;
  }
  TypeObstaclesSuperposition PoserFils(uint32_t C, uint32_t P, TypeGenrePeriode Q, uint32_t D,
                                       const TypeDomaineHebdomadaire& S, TypeOptionsPlacementCours O,
                                       TCardinalDynArray& ACousins) override {
    Appel<void>("Placement.PoserFils", C, P, Q, D, S, O);
    ACousins = Cousins;
    return Obstacles;
  }
  TypeRefusMultiple Deposer(const TCardinalDynArray& L, const TypeDomaineHebdomadaire& S,
                            TypeOptionsDeposeCours O) override {
    return Appel("Placement.Deposer", L, S, O);
  }
  TypeRefusMultiple ModifierDomaine(const TCardinalDynArray& L, const TypeDomaineHebdomadaire& A,
                                    const TypeDomaineHebdomadaire& E, uint32_t C, bool F) override {
    return Appel("Placement.ModifierDomaine", L, A, E, C, F);
  }
  void ActiverViolations(TypeOptionViolation A) override { Appel<void>("Placement.ActiverViolations", A); }
  void MettreAJourViolations(const TCardinalDynArray& L, const TypeDomaineHebdomadaire& S, uint32_t P) override {
    Appel<void>("Placement.MettreAJourViolations", L, S, P);
  }

  // IServiceRessourceCoursDirect
  TypeRefus SetDomaineRelationCoursRessource(uint32_t R, const TypeDomaineHebdomadaire& S, TypeGenreRessource G,
                                             const TCardinalDynArray& L, TypeOptionsModifRessource O) override {
    return Appel<TypeRefus>("Ressource.SetDomaineRelationCoursRessource", R, S, G, L, O);
  }
  void ModifierMatiereProfDansCours(uint32_t C, uint32_t P, uint32_t M) override {
    Appel<void>("Ressource.ModifierMatiereProfDansCours", C, P, M);
  }
  TypeRefusMultiple ModifierRessources(const TCardinalDynArray& L, TypeGenreRessource G, const TCardinalDynArray& R,
                                       const TCardinalDynArray& N, const TypeDomaineHebdomadaire& S,
                                       TypeOptionsModifRessource O) override {
    return Appel("Ressource.ModifierRessources", L, G, R, N, S, O);
  }
  void AppliquerSubstitutionRessources(TSubstitutionRessources* S) override {
    Appel<void>("Ressource.AppliquerSubstitutionRessources", S);
  }

  // IServiceSubstitut
  void VerrouillerMajAnnulationsPourFairePlace() override {
    Appel<void>("Substitut.VerrouillerMajAnnulationsPourFairePlace");
  }
  void DeverrouillerMajAnnulationsPourFairePlace() override {
    Appel<void>("Substitut.DeverrouillerMajAnnulationsPourFairePlace");
  }

 protected:
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override {
    return TrouverInterface<IServiceCoursDirect>(this, iid, obj) ||
           TrouverInterface<IServicePlacementCoursDirect>(this, iid, obj) ||
           TrouverInterface<IServiceRessourceCoursDirect>(this, iid, obj) ||
           TrouverInterface<IServiceSubstitut>(this, iid, obj) || TObjetInterfacable::ObtenirInterface(iid, obj);
  }
};

// --- the fixture ---

class ApiCoursNormal : public ::testing::Test {
 protected:
  void SetUp() override {
    Liste.reset(Creer<TProxiesServicesLocauxZYV>(static_cast<TBaseXi*>(B.operator->()), nullptr));
    Directs.Enregistrer(Liste.get());
    Api = ServiceDeListe<IServiceCours>(Liste.get());
    Salle = B.Article(*B->FSalle, [](TypeSalle& s) { s.Nom = "S1"; });
    C1 = Cours(Semaines(1, 10));
    C2 = Cours(Semaines(1, 52));
    Fils = Cours(Semaines(1, 52), C2);
    Relation1 = B.Article(*B->FRelationCoursRessource, [&](TypeRelationCoursRessource& r) {
      r.NumeroCours = C1;
      r.GenreRessource = G::Salle;
      r.NumeroRessource = Salle;
      r.DomaineRelation = Semaines(1, 52);
    });
    Relation2 = B.Article(*B->FRelationCoursRessource, [&](TypeRelationCoursRessource& r) {
      r.NumeroCours = C2;
      r.GenreRessource = G::Salle;
      r.NumeroRessource = Salle;
      r.DomaineRelation = Semaines(1, 52);
    });
    B->Publisher().Abonner({"API"}, TypeCallbackNotification::De(this, &ApiCoursNormal::Entendre));
  }
  void TearDown() override {
    B->Publisher().Desabonner({"API"}, TypeCallbackNotification::De(this, &ApiCoursNormal::Entendre));
  }

  uint32_t Cours(const TypeDomaine& APotentiel, uint32_t APere = 0) {
    return B.Article(*B->FCours, [&](TypeCours& c) {
      c.DomainePotentiel = APotentiel;
      c.NumeroCoursPere = APere;
      if (APere) c.Parente = TypeParenteCours::CoursFils;
    });
  }

  // "evt <operation> <course>" for a course ("vide" after it when the record given is empty), "evt
  // RESSOURCE <genre> (<resources>)" for a resource announcement.
  void Entendre(TPublisher*, std::span<const std::string> AMots, void* AArg) {
    std::string ligne = "evt";
    if (!AMots.empty() && AMots[0] == "RESSOURCE") {
      for (const std::string& mot : AMots) ligne += " " + mot;
      ligne += " " + T(*static_cast<const TCardinalDynArray*>(AArg));
    } else {
      for (size_t i = 1; i < AMots.size(); ++i) ligne += " " + AMots[i];
      if (AArg && static_cast<const TypeCours*>(AArg)->Ident == 0) ligne += " vide";
    }
    Journal.Lignes.push_back(ligne);
  }

  // Avant<op> for each existing course of the list, the direct call, Apres<op> for each course.
  std::vector<std::string> Crochet(const char* AOperation, const TCardinalDynArray& AListe,
                                   std::vector<std::string> AAppels) {
    std::vector<std::string> attendu;
    for (uint32_t c : AListe)
      if (B->FCours->Existe(c)) attendu.push_back(std::string("evt Avant") + AOperation + " " + T(c));
    attendu.insert(attendu.end(), AAppels.begin(), AAppels.end());
    for (uint32_t c : AListe) attendu.push_back(std::string("evt Apres") + AOperation + " " + T(c));
    return attendu;
  }
  std::vector<std::string> M(const TCardinalDynArray& AListe, std::vector<std::string> AAppels) {
    return Crochet("Modification", AListe, std::move(AAppels));
  }
  std::vector<std::string> Creation(std::vector<std::string> AAppels, const TCardinalDynArray& ACrees) {
    for (uint32_t c : ACrees) AAppels.push_back("evt ApresCreation " + T(c));
    return AAppels;
  }

  // Whether any node of the publisher's tree is muted.
  static bool NoeudMuet(const TNoeudEvenement& ANoeud) {
    if (ANoeud.EstDesactive()) return true;
    for (const auto& fils : ANoeud.FSuffixes)
      if (NoeudMuet(*fils)) return true;
    return false;
  }
  void VerifierRendu() {
    EXPECT_FALSE(NoeudMuet(B->Publisher().Racine()));
    EXPECT_FALSE(B->Publisher().GetBlocageApi());
  }

  TBaseZyvCourante B{0};  // rank 0: a base of rank 9 is a simulation base, which announces nothing
  UniqueObjet<TProxiesServicesLocauxZYV> Liste;
  TJournal Journal;
  TServicesDirectsEssai Directs{Journal};
  IPtr<IServiceCours> Api;
  uint32_t Salle = 0, C1 = 0, C2 = 0, Fils = 0, Relation1 = 0, Relation2 = 0;
  static constexpr uint32_t Absent = 999;
};

struct TLigneMethode {
  const char* Methode;
  std::function<void()> Appel;
  std::vector<std::string> Attendu;
};

TEST_F(ApiCoursNormal, EveryMethodCallsItsDirectServiceInsideItsAnnouncements) {
  const TypeDomaine d13 = Semaines(1, 3);
  const std::string s13 = d13.ToString();
  const std::string plein = TypeDomaine::DomainePlein().ToString();
  const TCardinalDynArray deux{C1, C2};
  const TCardinalDynArray un{C1};
  TypeOptionsSuppressionCours optSup;
  optSup.Inclure(TypeOptionSuppressionCours::cAutoriserSuppressionVerrouilles);
  TypeOptionsPlacementCours optPla;
  optPla.Inclure(TypeOptionPlacementCours::cConserverVerrou);
  TypeOptionsDeposeCours optDep;
  optDep.Inclure(TypeOptionDeposeCours::cAutoriserDeposeFils);
  TypeOptionsModifRessource optRes;
  optRes.Inclure(TypeOptionModifRessource::cSansGererComposantes);
  TypeChoixSemaine choix;
  choix.Inclure(TypeSemaineFrequence::S2);
  TypeImpsMonoBloc monoBloc;
  monoBloc.Inclure(TypeImpMonoBloc::TISC_Parties);
  const TypePlaceEtDuree emplacement{12, 2, TypeGenrePeriode(1), d13};
  const std::string L2 = T(deux), L1 = T(un), Q1 = T(TypeGenrePeriode(1));
  const auto verrouDeposer = [&](const std::string& AListe) {
    return std::vector<std::string>{
        "Direct.VerrouillerCompactage 1 () 0", "Substitut.VerrouillerMajAnnulationsPourFairePlace",
        "Placement.Deposer " + AListe + " " + s13 + " " + T(optDep),
        "Substitut.DeverrouillerMajAnnulationsPourFairePlace", "Direct.VerrouillerCompactage -1 () 0"};
  };
  // Two courses that the direct creations answer (a created course is announced only if it exists).
  const uint32_t N1 = Cours(Semaines(1, 52)), N2 = Cours(Semaines(1, 52));
  Directs.Crees = {N1, N2};
  Directs.Cree = N1;

  const std::vector<TLigneMethode> lignes = {
      {"CreerCoursSimples",
       [&] { Api->CreerCoursSimples(2, TypeGenrePeriode(1), d13, 2, 7, G::Classe, {4, 5}, 3); },
       Creation({"Direct.CreerCoursSimples 2 " + Q1 + " " + s13 + " 2 7 (4,5) #2 3 0"}, {N1, N2})},
      {"CreerCoursSimple",
       [&] { EXPECT_EQ(Api->CreerCoursSimple(TypeGenrePeriode(1), d13, 2, 7, G::Salle, {4}, 3), N1); },
       Creation({"Direct.CreerCoursSimples 1 " + Q1 + " " + s13 + " 2 7 (4) #4 3 0"}, {N1, N2})},
      {"Supprimer(liste)", [&] { Api->Supprimer(deux, optSup); },
       Crochet("Suppression", deux, {"Direct.Supprimer " + L2 + " " + T(optSup)})},
      {"Supprimer(cours)", [&] { Api->Supprimer(C1, optSup); },
       Crochet("Suppression", un, {"Direct.Supprimer " + L1 + " " + T(optSup)})},
      {"Dupliquer(cours)",
       [&] {
         Directs.Crees = {N1};
         EXPECT_EQ(Api->Dupliquer(C1, d13, 2, true), N1);
         Directs.Crees = {N1, N2};
       },
       Creation({"Direct.Dupliquer " + L1 + " 0 " + s13 + " 2 #4"}, {N1})},
      {"Dupliquer(liste)", [&] { Api->Dupliquer(deux, d13, false); },
       Creation({"Direct.Dupliquer " + L2 + " 0 " + s13 + " 0 #2"}, {N1, N2})},
      {"DupliquerCoursEnSimple",
       [&] {
         Directs.Crees = {};
         EXPECT_EQ(Api->DupliquerCoursEnSimple(C1, d13), 0u);
         Directs.Crees = {N1, N2};
       },
       {"Direct.Dupliquer " + L1 + " 0 " + s13 + " 0 #5"}},
      {"CreerFils", [&] { EXPECT_EQ(Api->CreerFils(C2, TypeGenrePeriode(1), 3, 2, 7, 8, 9), N1); },
       Creation({"Direct.CreerFils " + T(C2) + " " + Q1 + " 3 2 7 8 9"}, {N1})},
      {"DupliquerSeance", [&] { Api->DupliquerSeance(Fils); }, Creation({"Direct.DupliquerFils " + T(Fils)}, {N1})},
      {"CreerCoursImportCoenseignement", [&] { Api->CreerCoursImportCoenseignement(2, 7, {1}, {2}, {3}, 4, "G"); },
       Creation({"Direct.CreerCoursImportCoenseignement 2 7 (1) (2) (3) 4 'G'"}, {N1, N2})},
      {"CreerCoursImportNonCoenseignement",
       [&] { Api->CreerCoursImportNonCoenseignement(7, {1}, {2}, {3}, 4, "G"); },
       Creation({"Direct.CreerCoursImportNonCoenseignement 7 (1) (2) (3) 4 'G'"}, {N1, N2})},
      {"ModifierLibelle", [&] { Api->ModifierLibelle(deux, 5, d13); },
       M(deux, {"Direct.ModifierLibelle " + L2 + " " + s13 + " 5"})},
      {"ModifierSite", [&] { Api->ModifierSite(deux, 5, d13); },
       M(deux, {"Direct.ModifierSite " + L2 + " " + s13 + " 5"})},
      {"ModifierPonderation(liste)", [&] { Api->ModifierPonderation(deux, 5, d13); },
       M(deux, {"Direct.ModifierPonderation " + L2 + " " + s13 + " 5"})},
      {"ModifierAlternance(liste)", [&] { Api->ModifierAlternance(deux, 5, d13); },
       M(deux, {"Direct.ModifierAlternance " + L2 + " " + s13 + " 5"})},
      {"ModifierModalite", [&] { Api->ModifierModalite(deux, 5, d13); },
       M(deux, {"Direct.ModifierModalite " + L2 + " " + s13 + " 5"})},
      {"ModifierCoEnseignement(liste)", [&] { Api->ModifierCoEnseignement(deux, true, d13); },
       M(deux, {"Direct.ModifierCoEnseignement " + L2 + " " + s13 + " 1"})},
      {"ModifierInterClasse", [&] { Api->ModifierInterClasse(deux, true, d13); },
       M(deux, {"Direct.ModifierAvecInterClasse " + L2 + " " + s13 + " 1"})},
      {"ModifierModeRepartitionReel(liste)", [&] { Api->ModifierModeRepartitionReel(deux, TypeModeRepartition(2)); },
       M(deux, {"Direct.ModifierModeRepartitionReel " + L2 + " #2"})},
      {"ModifierCalendrier", [&] { Api->ModifierCalendrier(deux, 6); },
       M(deux, {"Direct.ModifierCalendrier " + L2 + " 6"})},
      {"ModifierStatutExportationTamBrix",
       [&] { Api->ModifierStatutExportationTamBrix(deux, TypeStatusExportationTamBrix(1)); },
       M(deux, {"Direct.ModifierStatutExportationTamBrix " + L2 + " #1"})},
      {"ModifierStatutExportationSTS",
       [&] { Api->ModifierStatutExportationSTS(deux, TypeStatutExportationSTSWEB(1), d13); },
       M(deux, {"Direct.ModifierStatutExportationSTS " + L2 + " #1 " + s13})},
      {"ModifierImpressionMonoBloc", [&] { Api->ModifierImpressionMonoBloc(deux, monoBloc); },
       M(deux, {"Direct.ModifierImpressionMonoBloc " + L2 + " {2}"})},
      {"ModifierImpressionSeancesProfs", [&] { Api->ModifierImpressionSeancesProfs(deux, TypeImpSeancesProfs(3)); },
       M(deux, {"Direct.ModifierImpressionSeancesProfs " + L2 + " #3"})},
      {"ModifierEchec(liste)", [&] { Api->ModifierEchec(deux, TypeRaisonEchec(2)); },
       M(deux, {"Direct.ModifierRaisonEchec " + L2 + " #2"})},
      {"ModifierFractionnabilite(liste)", [&] { Api->ModifierFractionnabilite(deux, true); },
       M(deux, {"Direct.ModifierFractionnabilite " + L2 + " 1"})},
      {"ModifierMatiereEtModalite(liste)",
       [&] { Api->ModifierMatiereEtModalite(deux, 7, TypeModaliteDElection::Obligatoire); },
       M(deux, {"Direct.ModifierMatiere " + L2 + " 7 #2"})},
      {"ModifierVerrou(liste)", [&] { Api->ModifierVerrou(deux, TypeVerrou::VerrouilleMemePlace); },
       M(deux, {"Direct.ModifierVerrou " + L2 + " #1"})},
      {"ModifierVerrouSurDomaine(liste)",
       [&] { Api->ModifierVerrouSurDomaine(deux, TypeVerrou::VerrouilleMemePlace, d13); },
       M(deux, {"Direct.ModifierVerrouSurDomaine " + L2 + " " + s13 + " #1"})},
      {"SetVerrouJaune(liste)", [&] { Api->SetVerrouJaune(deux, true); },
       M(deux, {"Direct.SetVerrouJaune " + L2 + " 1"})},
      {"ModifierChoixSemaine", [&] { Api->ModifierChoixSemaine(C1, choix, d13); },
       M(un, {"Direct.ModifierChoixSemaine " + L1 + " {1} " + s13})},
      {"AncrerSeancesPere", [&] { Api->AncrerSeancesPere(C1, true); },
       M(un, {"Direct.AncrerSeancesPere " + T(C1) + " 1"})},
      {"ModifierPonderation(cours)", [&] { Api->ModifierPonderation(C1, 5, d13); },
       M(un, {"Direct.ModifierPonderation " + L1 + " " + s13 + " 5"})},
      {"ModifierAlternance(cours)", [&] { Api->ModifierAlternance(C1, 5, d13); },
       M(un, {"Direct.ModifierAlternance " + L1 + " " + s13 + " 5"})},
      {"ModifierCoEnseignement(cours)", [&] { Api->ModifierCoEnseignement(C1, false, d13); },
       M(un, {"Direct.ModifierCoEnseignement " + L1 + " " + s13 + " 0"})},
      {"ModifierModeRepartitionReel(cours)", [&] { Api->ModifierModeRepartitionReel(C1, TypeModeRepartition(3)); },
       M(un, {"Direct.ModifierModeRepartitionReel " + L1 + " #3"})},
      {"ModifierMatiereEtModalite(cours)",
       [&] { Api->ModifierMatiereEtModalite(C1, 7, TypeModaliteDElection::Facultative); },
       M(un, {"Direct.ModifierMatiere " + L1 + " 7 #3"})},
      {"ModifierVerrou(cours)", [&] { Api->ModifierVerrou(C1, TypeVerrou::NonVerrouille); },
       M(un, {"Direct.ModifierVerrou " + L1 + " #0"})},
      {"ModifierVerrouSurDomaine(cours)", [&] { Api->ModifierVerrouSurDomaine(C1, TypeVerrou::NonVerrouille, d13); },
       M(un, {"Direct.ModifierVerrouSurDomaine " + L1 + " " + s13 + " #0"})},
      {"SetVerrouJaune(cours)", [&] { Api->SetVerrouJaune(C1, false); },
       M(un, {"Direct.SetVerrouJaune " + L1 + " 0"})},
      {"ModifierEchec(cours)", [&] { Api->ModifierEchec(C1, TypeRaisonEchec(1)); },
       M(un, {"Direct.ModifierRaisonEchec " + L1 + " #1"})},
      {"ModifierFractionnabilite(cours)", [&] { Api->ModifierFractionnabilite(C1, false); },
       M(un, {"Direct.ModifierFractionnabilite " + L1 + " 0"})},
      {"MajDomainesTousCoursSurModificationPeriode",
       [&] { Api->MajDomainesTousCoursSurModificationPeriode(6, d13, Semaines(4, 5), Semaines(6, 6), Semaines(7, 8)); },
       {"Direct.MajDomainesTousCoursSurModificationPeriode 6 " + s13 + " [4..5] [6] [7..8]"}},
      {"RemplacerCalendrier", [&] { Api->RemplacerCalendrier(6, 7); }, {"Direct.RemplacerCalendrier 6 7"}},
      {"CoursFilsEnSimples",
       [&] {
         TCardinalDynArray finaux;
         Api->CoursFilsEnSimples(deux, finaux);
         EXPECT_EQ(finaux, (TCardinalDynArray{N1, N2}));
       },
       {"Direct.CoursFilsEnSimples " + L2}},
      {"CoursPeresEnSimples", [&] { Api->CoursPeresEnSimples(deux, true); },
       M(deux, {"Direct.CoursPeresEnSimples " + L2 + " 1"})},
      {"CoursPereEnSimple", [&] { Api->CoursPereEnSimple(C2, false); },
       M({C2}, {"Direct.CoursPeresEnSimples " + T(TCardinalDynArray{C2}) + " 0"})},
      {"DupliquerPermuter", [&] { EXPECT_EQ(Api->DupliquerPermuter(C1, d13), (TCardinalDynArray{N1, N2})); },
       M(un, {"Direct.DupliquerPermuter " + T(C1) + " " + s13})},
      {"Fractionner",
       [&] {
         uint32_t cree = 0;
         Api->Fractionner(C1, d13, cree);
         EXPECT_EQ(cree, N1);
       },
       M(un, {"Direct.Fractionner " + T(C1) + " " + s13})},
      {"FractionnerCoursDuTableau", [&] { Api->FractionnerCoursDuTableau(deux, 4); },
       M(deux, {"Direct.FractionnerCoursDuTableau " + L2 + " 4"})},
      {"VerrouillerTousCompactages", [&] { Api->VerrouillerTousCompactages(); },
       {"Direct.VerrouillerCompactage 1 () 0"}},
      {"DeverrouillerCompactage", [&] { Api->DeverrouillerCompactage(deux); },
       {"Direct.VerrouillerCompactage -1 " + L2 + " 0"}},
      {"DeverrouillerTousCompactages", [&] { Api->DeverrouillerTousCompactages(); },
       {"Direct.VerrouillerCompactage -1 () 0"}},
      {"Compacter", [&] { Api->Compacter(deux); }, {"Direct.VerrouillerCompactage 0 " + L2 + " 0"}},
      {"ToutCompacter", [&] { Api->ToutCompacter(); }, {"Direct.VerrouillerCompactage 0 (0) 0"}},
      {"DesactiverRecompactageCoursNumero", [&] { Api->DesactiverRecompactageCoursNumero(C1); },
       {"Direct.DesactiverRecompactageCoursNumero " + T(C1)}},
      {"Placer(place)",
       [&] {
         Directs.Cousins = {C2};
         const TypeResultatPlacement r = Api->Placer(C1, 12, TypeGenrePeriode(1), 2, d13, optPla);
         EXPECT_EQ(r.CousinsGenants, (TCardinalDynArray{C2}));
         EXPECT_TRUE(r.Refus.EstVide());
       },
       M(un, {"Placement.Placer " + T(C1) + " 12 " + Q1 + " 2 " + s13 + " " + T(optPla)})},
      {"Placer(emplacement)", [&] { Api->Placer(C1, emplacement, optPla); },
       M(un, {"Placement.Placer " + T(C1) + " 12 " + Q1 + " 2 " + s13 + " " + T(optPla)})},
      {"PoserFils", [&] { Api->PoserFils(Fils, 3, TypeGenrePeriode(1), 2, Semaines(1, 55), optPla); },
       M({Fils}, {"Placement.PoserFils " + T(Fils) + " 3 " + Q1 + " 2 " + plein + " " + T(optPla)})},
      {"Deposer(liste)", [&] { Api->Deposer(deux, d13, optDep); }, M(deux, verrouDeposer(L2))},
      {"Deposer(cours)", [&] { Api->Deposer(C1, d13, optDep); }, M(un, verrouDeposer(L1))},
      {"ModifierDomaine(liste)", [&] { Api->ModifierDomaine(deux, d13, Semaines(4, 5), 6); },
       M(deux, {"Placement.ModifierDomaine " + L2 + " " + s13 + " [4..5] 6 0"})},
      {"ModifierDomaine(cours)", [&] { Api->ModifierDomaine(C1, Semaines(5, 15), 6); },
       M(un, {"Placement.ModifierDomaine " + L1 + " [11..15] [1..4] 6 0"})},
      {"ActiverViolations", [&] { Api->ActiverViolations(TypeOptionViolation::cReconstruireViolations); },
       {"Placement.ActiverViolations #2"}},
      {"MettreAJourViolations", [&] { Api->MettreAJourViolations(deux, d13, 40); },
       {"Placement.MettreAJourViolations " + L2 + " " + s13 + " 40"}},
      {"ModifierRessources", [&] { Api->ModifierRessources(deux, G::Salle, {Salle}, {77, 78}, d13, optRes); },
       M(deux, {"Ressource.ModifierRessources " + L2 + " #4 " + T(TCardinalDynArray{Salle}) + " (77,78) " + s13 +
                    " " + T(optRes),
                "evt RESSOURCE Salle " + T(TCardinalDynArray{Salle, 77, 78})})},
      {"ModifierRessource", [&] { Api->ModifierRessource(C1, G::Professeur, 0, 77, d13, optRes); },
       M(un, {"Ressource.ModifierRessources " + L1 + " #0 () (77) " + s13 + " " + T(optRes),
              "evt RESSOURCE Professeur (77)"})},
      {"AppliquerSubstitutionRessources", [&] { Api->AppliquerSubstitutionRessources(nullptr); },
       {"Ressource.AppliquerSubstitutionRessources nil"}},
      {"SetDomaineRelationCoursRessource", [&] { Api->SetDomaineRelationCoursRessource(Relation1, d13, optRes, {77}); },
       M(un, {"Ressource.SetDomaineRelationCoursRessource " + T(Relation1) + " " + s13 + " #4 (77) " + T(optRes)})},
      {"SupprimerToutesRelationsDeRessourceAvecException",
       [&] { Api->SupprimerToutesRelationsDeRessourceAvecException(G::Salle, Salle); },
       [&] {
         std::vector<std::string> attendu =
             M(un, {"Ressource.SetDomaineRelationCoursRessource " + T(Relation1) + " [] #4 () " + T(optRes)});
         const std::vector<std::string> second = M(
             {C2}, {"Ressource.SetDomaineRelationCoursRessource " + T(Relation2) + " [] #4 () " + T(optRes)});
         attendu.insert(attendu.end(), second.begin(), second.end());
         return attendu;
       }()},
      {"ModifierMatiereProfDansCours", [&] { Api->ModifierMatiereProfDansCours(C1, 3, 7); },
       M(un, {"Ressource.ModifierMatiereProfDansCours " + T(C1) + " 3 7"})},
  };
  ASSERT_EQ(lignes.size(), 71u);
  for (const TLigneMethode& ligne : lignes) {
    SCOPED_TRACE(ligne.Methode);
    Journal.Lignes.clear();
    ligne.Appel();
    EXPECT_EQ(Journal.Lignes, ligne.Attendu);
    VerifierRendu();
  }
}

// A course missing when the operation begins is announced only after it, as deleted; one gone during a
// deletion is announced with an empty record.
TEST_F(ApiCoursNormal, ACourseMissingOrGoneIsAnnouncedAsDeleted) {
  Api->ModifierLibelle({C1, Absent}, 5, Semaines(1, 3));
  EXPECT_EQ(Journal.Lignes, (std::vector<std::string>{
                                "evt AvantModification " + T(C1), "Direct.ModifierLibelle (" + T(C1) + ",999) [1..3] 5",
                                "evt ApresModification " + T(C1), "evt ApresSuppression 999 vide"}));
  Journal.Lignes.clear();
  Directs.Pendant = [&](const std::string&) { B->FCours->DetruireArticle(C1); };
  Api->Supprimer({C1, C2}, {});
  EXPECT_EQ(Journal.Lignes,
            (std::vector<std::string>{"evt AvantSuppression " + T(C1), "evt AvantSuppression " + T(C2),
                                      "Direct.Supprimer (" + T(C1) + "," + T(C2) + ") {}",
                                      "evt ApresSuppression " + T(C1) + " vide", "evt ApresSuppression " + T(C2)}));
  VerifierRendu();
}

// The direct services' own announcements of the bracketed courses are muted; a nested bracket on the same
// course announces its "before" but not its "after", which the outer bracket announces once; a nested
// deletion of a course already gone does not give back the outer bracket's mute.
TEST_F(ApiCoursNormal, BracketsMuteTheDirectServicesAndNest) {
  TPublisherBaseXi& publisher = B->Publisher();
  Directs.Pendant = [&](const std::string& AAppel) {
    if (AAppel != "Direct.ModifierSite") return;
    TypeCours c = B->FCours->Get(C1);
    publisher.NotifierApi(NomClasseApiCours, cNotifApresModification, &c, C1);
    EXPECT_TRUE(publisher.GetBlocageApi());
    Api->ModifierLibelle({C1}, 5, Semaines(1, 3));
  };
  Api->ModifierSite({C1}, 4, Semaines(1, 3));
  EXPECT_EQ(Journal.Lignes, (std::vector<std::string>{
                                "evt AvantModification " + T(C1), "Direct.ModifierSite (" + T(C1) + ") [1..3] 4",
                                "evt AvantModification " + T(C1), "Direct.ModifierLibelle (" + T(C1) + ") [1..3] 5",
                                "evt ApresModification " + T(C1)}));
  VerifierRendu();

  Journal.Lignes.clear();
  bool interieur = false;
  Directs.Pendant = [&](const std::string& AAppel) {
    if (AAppel != "Direct.Supprimer" || interieur) return;
    interieur = true;
    B->FCours->DetruireArticle(C1);
    Api->Supprimer({C1}, {});
    TypeCours vide{};
    publisher.NotifierApi(NomClasseApiCours, cNotifApresSuppression, &vide, C1);
  };
  Api->Supprimer({C1}, {});
  EXPECT_EQ(Journal.Lignes, (std::vector<std::string>{
                                "evt AvantSuppression " + T(C1), "Direct.Supprimer (" + T(C1) + ") {}",
                                "Direct.Supprimer (" + T(C1) + ") {}", "evt ApresSuppression " + T(C1) + " vide"}));
  VerifierRendu();
}

// In simulation nothing is announced and the publisher's counters do not move.
TEST_F(ApiCoursNormal, NothingIsAnnouncedInSimulation) {
  IPtr<ITransactionBase> simulation = B->CreerTransaction(true);
  ASSERT_TRUE(B->EnSimulation());
  Directs.Pendant = [&](const std::string&) { EXPECT_FALSE(B->Publisher().GetBlocageApi()); };
  Api->ModifierLibelle({C1, C2}, 5, Semaines(1, 3));
  Api->Deposer(C1, Semaines(1, 3), {});
  Directs.Crees = {50};
  Api->Dupliquer(C1, Semaines(1, 3), 0, false);
  Api->ModifierRessource(C1, G::Salle, Salle, 0, Semaines(1, 3), {});
  simulation->Rollback();
  for (const std::string& ligne : Journal.Lignes) EXPECT_EQ(ligne.rfind("evt", 0), std::string::npos) << ligne;
  VerifierRendu();
}

// A creation that makes nothing announces nothing; a one-course duplication that makes two raises with
// its context, the courses staying made and unannounced.
TEST_F(ApiCoursNormal, CreationsAnnounceOnlyWhatTheyMade) {
  Directs.Crees = {};
  EXPECT_EQ(Api->CreerCoursSimple(TypeGenrePeriode(1), Semaines(1, 3), 1, 0, G::Classe, {}, 0), 0u);
  EXPECT_EQ(Journal.Lignes.size(), 1u);
  VerifierRendu();
  struct {
    const char* Nom;
    std::function<void()> Appel;
    const char* Message;
  } const cas[] = {
      {"Dupliquer", [&] { Api->Dupliquer(C1, Semaines(1, 3), 0, false); },
       "TAPICoursNormal.DupliquerUnique a anormalement créé plus d'un cours"},
      {"DupliquerCoursEnSimple", [&] { Api->DupliquerCoursEnSimple(C1, Semaines(1, 3)); },
       "TAPICoursNormal.DupliquerCoursEnSimple a anormalement créé plus d'un cours"},
  };
  Directs.Crees = {50, 51};
  for (const auto& c : cas) {
    SCOPED_TRACE(c.Nom);
    Journal.Lignes.clear();
    try {
      c.Appel();
      ADD_FAILURE() << "no exception";
    } catch (const ETropCoursCrees& e) {
      EXPECT_STREQ(e.what(), c.Message);
      EXPECT_EQ(e.ListeCours(), (TCardinalDynArray{50, 51}));
    }
    EXPECT_EQ(Journal.Lignes.size(), 1u);
    VerifierRendu();
  }
}

// A removal from the grid gives back what it locked, in the reverse order, and closes its bracket,
// whichever step raises.
TEST_F(ApiCoursNormal, ARemovalFromTheGridGivesBackItsLocksWhateverRaises) {
  const std::string c = T(C1), l = "(" + c + ")";
  struct {
    const char* Etape;
    std::vector<std::string> Attendu;
  } const cas[] = {
      {"Placement.Deposer",
       {"evt AvantModification " + c, "Direct.VerrouillerCompactage 1 () 0",
        "Substitut.VerrouillerMajAnnulationsPourFairePlace", "Placement.Deposer " + l + " [1..3] {}",
        "Substitut.DeverrouillerMajAnnulationsPourFairePlace", "Direct.VerrouillerCompactage -1 () 0",
        "evt ApresModification " + c}},
      {"Substitut.VerrouillerMajAnnulationsPourFairePlace",
       {"evt AvantModification " + c, "Direct.VerrouillerCompactage 1 () 0",
        "Substitut.VerrouillerMajAnnulationsPourFairePlace", "Direct.VerrouillerCompactage -1 () 0",
        "evt ApresModification " + c}},
      {"Direct.VerrouillerCompactage",
       {"evt AvantModification " + c, "Direct.VerrouillerCompactage 1 () 0", "evt ApresModification " + c}},
  };
  for (const auto& k : cas) {
    SCOPED_TRACE(k.Etape);
    Journal.Lignes.clear();
    bool leve = false;
    Directs.Pendant = [&](const std::string& AAppel) {
      if (AAppel == k.Etape && !leve) {
        leve = true;
        throw Exception("refusé");
      }
    };
    EXPECT_THROW(Api->Deposer(C1, Semaines(1, 3), {}), Exception);
    EXPECT_EQ(Journal.Lignes, k.Attendu);
    VerifierRendu();
  }
}

// A change of resources that meets a refusal announces no resource; taking a resource out of every
// course stops at the first refused relation with "Modification impossible".
TEST_F(ApiCoursNormal, RefusalsStopTheResourceAnnouncementsAndTheRemovalOfAResource) {
  TypeRefusMultiple refus;
  AjouterCodeRefus(refus, TypeCodeRefus::CODE_REFUS_SUPERPOSITION);
  Directs.Refus = refus;
  const TypeRefus r = Api->ModifierRessource(C1, G::Salle, Salle, 77, Semaines(1, 3), {});
  EXPECT_TRUE(r.Contient(TypeCodeRefus::CODE_REFUS_SUPERPOSITION));
  for (const std::string& ligne : Journal.Lignes) EXPECT_EQ(ligne.find("RESSOURCE"), std::string::npos) << ligne;

  Journal.Lignes.clear();
  try {
    Api->SupprimerToutesRelationsDeRessourceAvecException(G::Salle, Salle);
    ADD_FAILURE() << "no exception";
  } catch (const std::exception& e) {
    EXPECT_STREQ(e.what(), "Modification impossible");
  }
  size_t appels = 0;
  for (const std::string& ligne : Journal.Lignes) appels += ligne.rfind("Ressource.", 0) == 0;
  EXPECT_EQ(appels, 1u);
  VerifierRendu();

  EXPECT_THROW(Api->SetDomaineRelationCoursRessource(Absent, {}, {}, {}), EExceptionArticleInexistant);
  EXPECT_THROW(Api->ModifierDomaine(Absent, Semaines(1, 3), 0), EExceptionArticleInexistant);
}

// The after-load repair of a suspicious room, run through the real interface, hands the direct service
// the change it asked for (the course, the room replaced by its group on the weeks, the options) inside
// the course's announcements.
TEST_F(ApiCoursNormal, TheRoomRepairAfterALoadReachesTheDirectServiceThroughTheInterface) {
  TSetupBaseXi::SetListeProxies(B.operator->(), Liste.get());
  BlocParametresDeClasse<TParametresAnnee>(B.operator->())
      ->InitialiserFrequences({Semaines(1, 50), Semaines(1, 50), Semaines(1, 50)}, {}, true);
  const uint32_t hebdo = B.Article(*B->FCalendrier, [](TypeCalendrier& c) {
    c.Libelle = "Hebdo";
    c.Rang = 1;
    c.ModeleCalendrier = TypeModeleCalendrier::Hebdomadaire;
  });
  const uint32_t groupe = B.Article(*B->FSalle, [](TypeSalle& s) { s.Nom = "GS"; });
  for (uint32_t salle : {Salle, B.Article(*B->FSalle, [](TypeSalle& s) { s.Nom = "S2"; })})
    B.Article(*B->FRelationSalles, [&](TypeRelationSalles& l) {
      l.NumeroGroupe = groupe;
      l.NumeroSalle = salle;
    });
  for (uint32_t relation : {Relation1, Relation2}) B->FRelationCoursRessource->DetruireArticle(relation);
  const uint32_t cours = Cours(Semaines(1, 52));
  TypeCours c = B->FCours->Get(cours);
  c.DomaineCours = Semaines(1, 52);
  c.NumeroCalendrier = hebdo;
  B->FCours->ModifierArticle(cours, c);
  B.Article(*B->FRelationCoursRessource, [&](TypeRelationCoursRessource& r) {
    r.NumeroCours = cours;
    r.GenreRessource = G::Salle;
    r.NumeroRessource = Salle;
    r.DomaineRelation = Semaines(51, 52);
  });

  TCorrectionSallesSuspectes correction(*B.operator->());
  correction.Corriger();
  TSetupBaseXi::SetListeProxies(B.operator->(), nullptr);

  const std::string appel = "Ressource.ModifierRessources (" + T(cours) + ") #4 (" + T(Salle) + ") (" + T(groupe) +
                            ") " + Semaines(51, 52).ToString();
  const auto trouve = std::find_if(Journal.Lignes.begin(), Journal.Lignes.end(),
                                   [&](const std::string& l) { return l.rfind(appel, 0) == 0; });
  ASSERT_NE(trouve, Journal.Lignes.end()) << ::testing::PrintToString(Journal.Lignes);
  ASSERT_NE(trouve, Journal.Lignes.begin());
  EXPECT_EQ(*(trouve - 1), "evt AvantModification " + T(cours));
  VerifierRendu();
}

// The interface is registered for the server's own code only.
TEST_F(ApiCoursNormal, NoClientReachesTheCourseInterface) {
  IPtr<IProxyServiceInvocable> proxy = Liste->GetProxy(IServiceCours::IID);
  ASSERT_TRUE(proxy);
  EXPECT_EQ(proxy->GetVisibilite(), VisibiliteLocale);
  TMemoryStream flux;
  try {
    proxy->InvoquerLocalement(3, nullptr, flux);
    ADD_FAILURE() << "a remote call of the course interface ran";
  } catch (const std::exception& e) {
    EXPECT_STREQ(e.what(), "L'invocation à distance n'est pas autorisée pour ce type de service");
  }
}

}  // namespace NV_FICHIER
}  // namespace nv::test
