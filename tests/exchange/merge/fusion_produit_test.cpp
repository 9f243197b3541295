// The product's run over two of its bases: the conformity pass of a merge (another first weekday or
// grid refuses it with its message, another school year makes the dates incompatible, an absence notes
// the changed courses, a cancelled options window ends it, nothing written in every case), and the
// placement of the merged courses through a double of the destination's course and substitution
// services, as a table of courses.
#include "exchange/merge/fusion_produit.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/objet_interfacable.h"
#include "core/textes_traduits.h"
#include "engine/domain/support/base_zyv_courante.h"
#include "exchange/merge/parametre_zyv_fusion.h"
#include "kernel/base_xi.h"
#include "kernel/proxies_services.h"
#include "kernel/support/proxies_fixtures.h"
#include "model/params/parametres_annee.h"
#include "model/params/parametres_grille.h"
#include "model/timetable/base_xi_zyv.h"
#include "model/timetable/service_zyv_cours.h"
#include "model/timetable/support/services_non_attendus_zyv.h"
#include "model/timetable/table_zyv_absences.h"
#include "model/timetable/table_zyv_cours.h"
#include "verify/support/images_tables.h"

namespace nv {
namespace NV_FICHIER {

using test::TBaseZyvCourante;
using test::TGrilleEssai;

// A plain global because the merge is handed `NoterMessage` by address, which can carry no state
// of its own. It outlives each case, so the test empties it before running.
std::vector<std::string> GMessages;
// Puts the title first although it arrives second, giving strings such as "WinFusionImpossible:
// WinFusionErreurGrille", the form the table's expected messages take.
void NoterMessage(const std::string& AMessage, const std::string& ATitre) {
  GMessages.push_back(ATitre + ": " + AMessage);
}

TNetBase* Net(const TBaseZyvCourante& ABase) { return ListeNetBasesGlobale()->GetNetBase(ABase.Rang(), nullptr); }

const TGrilleEssai DepuisDimanche{
    "Sunday to Thursday, 10 places", Dimanche, {true, true, true, true, true, false, false}, 10};

// --- the conformity pass --------------------------------------------------------------------------------

struct CasConformite {
  const char* Nom;
  // Changes the source only, so the destination keeps the fixture's defaults and the row's
  // difference is the one the pass must detect. As a bare function pointer it accepts only lambdas
  // that capture nothing.
  void (*Preparer)(TBaseZyvCourante& ASource);
  // The message shown (empty: none, the options window then asked).
  std::string Message;
  // This flag and the next are compared only when the options window was asked; in a row with a
  // message their values are not read.
  bool DatesIncompatibles;
  bool Amenagements;
};

const CasConformite CasConformites[] = {
    {"memes bases", [](TBaseZyvCourante&) {}, "", false, false},
    // The grid differs too: the first weekday alone is told.
    {"autre premier jour",
     [](TBaseZyvCourante& S) {
       S.DefinirGrille(DepuisDimanche);
       S.Grille()->SetDureeSequence(TypeDuree{1.0 / 48});
     },
     "WinFusionImpossible: WinFusionErreurPremierJour", false, false},
    {"autre duree de sequence", [](TBaseZyvCourante& S) { S.Grille()->SetDureeSequence(TypeDuree{1.0 / 48}); },
     "WinFusionImpossible: WinFusionErreurGrille", false, false},
    {"autre debut d'annee",
     [](TBaseZyvCourante& S) {
       // The first date moves by 7 while the last one stays, so the two school years differ by
       // their start alone. No message is expected: the merge goes on to the options window with
       // another context.
       TParametresAnnee* a = S->FParametresAnnee;
       a->SetPremiereEtDerniereDate(a->PremiereDate() + 7, a->DerniereDate(), true);
     },
     "", true, false},
    {"une absence", [](TBaseZyvCourante& S) { S.Article(*S->FAbsenceRessource, [](TypeAbsenceRessource&) {}); }, "",
     false, true},
};

class ConformiteFusion : public ::testing::TestWithParam<CasConformite> {};

// Each case ends in an error, either from a refusal with its message or because the options
// callback returns false. The checks after the run tell which of the two ways was taken.
TEST_P(ConformiteFusion, RefuseOuPoseLesContextesSansRienEcrire) {
  const CasConformite& cas = GetParam();
  TBaseZyvCourante source, dest;
  // Gives the destination a course, so that its image has a row in which an unwanted write could
  // show.
  dest.Article(*dest->FCours, [](TypeCours&) {});
  cas.Preparer(source);
  // Taken after `Preparer`, so the changes the case itself makes to the source are not mistaken
  // for writes of the merge.
  const std::string avant = test::Image(*dest->FCours) + test::Image(*source->FCours);
  TypeParametreZYVFusion options;
  // Paired with `LibererListesParametreZYVFusion` at the end. The checks in between are EXPECT and
  // not ASSERT, so a failed one still lets the release and the hook's restoring run.
  InitialiserParametreZYVFusion(options);
  GMessages.clear();
  // The keys as their texts, so that the message tells which refusal it is.
  const THookTexteTraduit precedent = InstallerHookTexteTraduit([](const std::string& ACle) { return ACle; });
  bool demande = false;
  TypeContextesFusion vus;
  {
    UniqueObjet<TFusionBasesZYV> fusion(Creer<TFusionBasesZYV>(Net(source), Net(dest)));
    fusion->SetInformation(&NoterMessage);
    // Stands for the options window: it copies the contexts out, since they are checked after the
    // merge object is gone, and returns false to cancel.
    fusion->SetChoixOptions([&](TFusionBasesZYV&, TypeParametreZYVFusion& AOptions) {
      demande = true;
      vus = AOptions.ContextesFusion;
      return false;
    });
    TNetParametresFusion parametres(MF_Fusion, &options);
    const IPtr<IErreur> erreur = fusion->Fusionner(&parametres);
    EXPECT_TRUE(erreur) << cas.Nom;
  }
  // The hook is shared by the whole process; left in place, it would make later tests see keys
  // instead of texts.
  InstallerHookTexteTraduit(precedent);
  // Compares the whole list, so a second message fails as much as a missing one. That is how the
  // first-weekday row, whose grid differs too, proves that a single refusal is told.
  EXPECT_EQ(GMessages, cas.Message.empty() ? std::vector<std::string>{} : std::vector<std::string>{cas.Message})
      << cas.Nom;
  EXPECT_EQ(demande, cas.Message.empty()) << cas.Nom;
  // Without the window `vus` was never filled and says nothing. When filled, normal and
  // incompatible dates exclude each other, while the changed courses are independent: "une
  // absence" expects `cfNormal` together with `cfAmenagements`.
  if (demande) {
    EXPECT_EQ(vus.Contient(cfAvecDatesIncompatibles), cas.DatesIncompatibles) << cas.Nom;
    EXPECT_EQ(vus.Contient(cfNormal), !cas.DatesIncompatibles) << cas.Nom;
    EXPECT_EQ(vus.Contient(cfAmenagements), cas.Amenagements) << cas.Nom;
  }
  EXPECT_EQ(test::Image(*dest->FCours) + test::Image(*source->FCours), avant) << cas.Nom;
  LibererListesParametreZYVFusion(options);
}

INSTANTIATE_TEST_SUITE_P(Cas, ConformiteFusion, ::testing::ValuesIn(CasConformites));

// --- the placement after the merge ------------------------------------------------------------------------

// The destination's course and substitution services as a double noting each call with the course, and
// whether the course's volatile-children flag was cleared while it is placed; the placement at
// PlaceRefusee is refused.
class TServicesPlacementEssai : public TObjetInterfacable,
                                public virtual test::TNonAttendu<IServiceCours>,
                                public virtual test::TNonAttendu<IServiceSubstitut> {
  NV_CLASSE(TServicesPlacementEssai, TObjetInterfacable)
 public:
  // `FProxies` already exists here, as members are initialised before the body runs. Each proxy
  // gets `this` cast to its own interface, because the two interfaces are distinct base subobjects
  // with different addresses.
  explicit TServicesPlacementEssai(TBaseXiZYV* ABase) : TObjetInterfacable(false), FBase(ABase) {
    TSetupBaseXi::SetListeProxies(ABase, FProxies.get());
    FProxies->SetProxy(IServiceCours::IID, test::NouveauProxy(IServiceCours::IID, static_cast<IServiceCours*>(this)));
    FProxies->SetProxy(IServiceSubstitut::IID,
                       test::NouveauProxy(IServiceSubstitut::IID, static_cast<IServiceSubstitut*>(this)));
  }
  // Undoes the constructor while `FProxies` is still alive, since the member is destroyed just
  // after this body and the base must not keep pointing to it. The base must therefore outlive
  // this object.
  ~TServicesPlacementEssai() override {
    for (const TGUID& service : {IServiceCours::IID, IServiceSubstitut::IID}) FProxies->SetProxy(service, nullptr);
    TSetupBaseXi::SetListeProxies(FBase, nullptr);
  }

  void VerrouillerTousCompactages() override { Noter(0, "verrou compactages"); }
  void DeverrouillerTousCompactages() override { Noter(0, "fin verrou compactages"); }
  void VerrouillerMajAnnulationsPourFairePlace() override { Noter(0, "verrou annulations"); }
  void DeverrouillerMajAnnulationsPourFairePlace() override { Noter(0, "fin verrou annulations"); }
  TypeResultatPlacement Placer(uint32_t ACours, uint32_t APlace, TypeGenrePeriode, uint32_t ADuree, TypeDomaine,
                               TypeOptionsPlacementCours) override {
    // The flag is read from the destination at the moment of the call. Were it still set, the row
    // "impose" would get "placer 12 duree 0 volatiles" instead of "placer 12 duree 0" and fail.
    Noter(ACours, "placer " + std::to_string(APlace) + " duree " + std::to_string(ADuree) +
                      (FBase->FCours->Contenu(ACours)->CoursFilsVolatiles ? " volatiles" : ""));
    TypeResultatPlacement r;
    // One code in the set is enough to make the result a refusal. The call is noted beforehand, so
    // the refused row sees "placer 20 duree 0" and then "echec", with no lock change.
    if (APlace == PlaceRefusee) r.Refus.Inclure(TypeCodeRefus(0));
    return r;
  }
  TypeRefus Deposer(uint32_t ACours, TypeDomaine, TypeOptionsDeposeCours) override {
    Noter(ACours, "deposer");
    return {};
  }
  TypeRefus ModifierEchec(uint32_t ACours, TypeRaisonEchec ARaison) override {
    Noter(ACours, ARaison == TypeRaisonEchec::PasEnEchec ? "pas en echec" : "echec");
    return {};
  }
  TypeRefus ModifierVerrou(uint32_t ACours, TypeVerrou AVerrou) override {
    Noter(ACours, AVerrou == TypeVerrou::VerrouilleMemePlace ? "verrouille" : "non verrouille");
    return {};
  }
  void SupprimerAmenagementsALaSemaineDeCoursNumero(uint32_t ACours, bool) override { Noter(ACours, "amenagements"); }
  void PoserSubstitutNumero(uint32_t ACours, TypeDomaine, TypeDomaine, uint32_t APlace, uint32_t ADuree,
                            bool) override {
    Noter(ACours, "substitut " + std::to_string(APlace) + " duree " + std::to_string(ADuree));
  }
  void EnleverDomaineDeSubstitutNumero(uint32_t ACours, TypeDomaine, uint32_t) override {
    Noter(ACours, "substitut enleve");
  }

  // A real place, below `SansPlace`, where a course of length 1 fits its day, so the refusal comes
  // from the service and not from the checks before it. No other row may use 20.
  static constexpr uint32_t PlaceRefusee = 20;
  // Each call: the destination course (0 for the locks) and what was done.
  std::vector<std::pair<uint32_t, std::string>> Appels;

 protected:
  // Tries the two service interfaces first and leaves any other identifier to the base class.
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override {
    return TrouverInterface<IServiceCours>(this, iid, obj) || TrouverInterface<IServiceSubstitut>(this, iid, obj) ||
           TObjetInterfacable::ObtenirInterface(iid, obj);
  }

 private:
  void Noter(uint32_t ACours, std::string AQuoi) { Appels.emplace_back(ACours, std::move(AQuoi)); }

  TBaseXiZYV* FBase;
  UniqueObjet<TListeProxiesServicesInvocables> FProxies{nv::Creer<TListeProxiesServicesInvocables>()};
};

// A source course, the destination course it was merged into, and what the placement is handed.
struct CasPlacement {
  const char* Nom;
  TypeStatutCours Statut;
  TypeParenteCours Parente;
  // The destination course's length.
  uint32_t Duree;
  // The place and the state, stored under the source course's number; the calls they lead to bear
  // the destination's number.
  TypeInfosCoursFusion Infos;
  // The calls for this course alone, in order. An empty list means that none may be made.
  std::vector<std::string> Attendu;
};

// Places count from 0 to 49, so 50 is the first value that is no place.
constexpr uint32_t SansPlace = 50;  // the destination's places per week: 5 days of 10
using S = TypeStatutCours;
using P = TypeParenteCours;
using E = TypeEtatCours;

// Replacement, permanence and cancelled courses go through the substitution service, and lose
// their substitute when they have no place or a length of 0. Class councils and child courses get
// no call. For the blocked row, places 9 and 10 would be needed, but 10 already belongs to the
// next day: the course is marked failed without being placed or removed.
const CasPlacement CasPlacements[] = {
    {"impose", S::EnseignementNormal, P::CoursSimple, 1, {12, E::Impose}, {"placer 12 duree 0", "verrouille"}},
    {"pose", S::EnseignementNormal, P::CoursPere, 1, {3, E::Pose}, {"placer 3 duree 0", "non verrouille"}},
    {"a poser sans place",
     S::EnseignementNormal,
     P::CoursSimple,
     1,
     {SansPlace, E::APoser},
     {"deposer", "pas en echec", "amenagements"}},
    {"en echec sans place",
     S::EnseignementNormal,
     P::CoursSimple,
     1,
     {SansPlace, E::EnEchec},
     {"deposer", "echec", "amenagements"}},
    // Two places from the day's last one run past the day: blocked.
    {"place bloquee", S::EnseignementNormal, P::CoursSimple, 2, {9, E::Pose}, {"echec", "amenagements"}},
    {"placement refuse",
     S::EnseignementNormal,
     P::CoursSimple,
     1,
     {TServicesPlacementEssai::PlaceRefusee, E::Pose},
     {"placer 20 duree 0", "echec"}},
    {"remplacement", S::EnseignementRemplacement, P::CoursSimple, 2, {5, E::Pose}, {"substitut 5 duree 2"}},
    {"permanence sans place", S::EnseignementPermanence, P::CoursSimple, 1, {SansPlace, E::Pose}, {"substitut enleve"}},
    {"substitut de longueur nulle", S::EnseignementAnnule, P::CoursSimple, 0, {5, E::Pose}, {"substitut enleve"}},
    {"conseil", S::ConseilDeClasse, P::CoursSimple, 1, {5, E::Pose}, {}},
    {"fils", S::EnseignementNormal, P::CoursFils, 1, {5, E::Pose}, {}},
};

// All rows share one pair of bases and a single merge, so the locks are taken once around the
// whole set and each row is recognised by its destination course.
TEST(PlacementCoursFusionnes, ChaqueCoursSelonSaPlaceEtSonEtat) {
  TBaseZyvCourante source, dest;
  // Declared after `dest`, hence destroyed before it, as its destructor still writes to that base.
  TServicesPlacementEssai services(dest.operator->());
  TypeParametreZYVFusion options;
  InitialiserParametreZYVFusion(options);
  std::vector<std::pair<uint32_t, uint32_t>> paires;
  for (const CasPlacement& cas : CasPlacements) {
    const uint32_t s = source.Article(*source->FCours, [&](TypeCours& c) {
      c.StatutCours = cas.Statut;
      c.Parente = cas.Parente;
    });
    const uint32_t d = dest.Article(*dest->FCours, [&](TypeCours& c) {
      c.StatutCours = cas.Statut;
      c.Parente = cas.Parente;
      c.Duree = cas.Duree;
      c.DomainePotentiel = TypeDomaine::DomainePlein();
      // Set beforehand so that both its clearing during the placement and its return afterwards
      // can be seen.
      c.CoursFilsVolatiles = true;
    });
    options.MappingInfosCours.Ecrire(s, cas.Infos);
    paires.emplace_back(s, d);
  }
  {
    UniqueObjet<TFusionBasesZYV> fusion(Creer<TFusionBasesZYV>(Net(source), Net(dest)));
    // Registers by hand which destination course each source course became; this links the infos,
    // kept by source number, to the course to place.
    for (const auto& [s, d] : paires) fusion->AjouterTranslation(TXiCours::ClasseStatique(), s, d);
    TNetParametresFusion parametres(MF_Fusion, &options);
    ASSERT_FALSE(fusion->Fusionner(&parametres));
  }
  const auto& appels = services.Appels;
  // Stops here if there are fewer than four calls, as the next lines index the first two and the
  // last two. The locks must nest: the last one taken is the first released.
  ASSERT_GE(appels.size(), 4u);
  EXPECT_EQ(appels.front().second, "verrou compactages");
  EXPECT_EQ(appels[1].second, "verrou annulations");
  EXPECT_EQ(appels[appels.size() - 2].second, "fin verrou annulations");
  EXPECT_EQ(appels.back().second, "fin verrou compactages");
  // `paires` was filled in the table's order, so one index serves both. Filtering keeps the order
  // of the calls, which makes the comparison check their sequence as well.
  for (size_t i = 0; i < paires.size(); ++i) {
    const CasPlacement& cas = CasPlacements[i];
    const uint32_t d = paires[i].second;
    std::vector<std::string> faits;
    for (const auto& [cours, quoi] : appels)
      if (cours == d) faits.push_back(quoi);
    EXPECT_EQ(faits, cas.Attendu) << cas.Nom;
    // Holds for every row, including those for which no call is expected.
    EXPECT_TRUE(dest->FCours->Contenu(d)->CoursFilsVolatiles) << cas.Nom;
  }
  LibererListesParametreZYVFusion(options);
}

}  // namespace NV_FICHIER
}  // namespace nv
