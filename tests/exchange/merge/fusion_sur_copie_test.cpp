// The merge of a base file into the served base on a copy, over product bases on files in a temporary
// folder (opened in free ranks by an instantiator of the test's product bases, with the service doubles
// of their predefined articles) and a double of the change of the served base: a merge that runs makes the
// written copy the served base, which then holds the source's records; a refused source (a forecast
// structure in any case, a missing or damaged file), a cancelled options window or an exception in the
// run leave both files as they were, the served base without the source's records and no copy left.
// The conversion of an old base the same way: the new base of the grid the form chose, holding the old
// base's records, made the served base; a cancelled or refused grid, a missing or damaged old base or an
// exception save nothing and leave no hidden file; the served base's own file converted through a copy.
#include "exchange/merge/fusion_sur_copie.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "app/programme_serveur.h"
#include "app/support/retenue_taches_essai.h"
#include "core/extensions.h"
#include "core/objet_interfacable.h"
#include "core/support/dossier_temporaire.h"
#include "core/textes_traduits.h"
#include "engine/domain/parametrage_creation_base.h"
#include "exchange/merge/fusion_produit.h"
#include "exchange/merge/fusion_serveur_programme.h"
#include "exchange/merge/parametre_zyv_fusion.h"
#include "kernel/liste_net_bases.h"
#include "kernel/net_base.h"
#include "kernel/proxies_services.h"
#include "kernel/support/identifiants_doubles.h"
#include "kernel/support/proxies_fixtures.h"
#include "model/params/parametres_grille.h"
#include "model/shared/table_drv_alternance.h"
#include "model/shared/table_drv_civilite.h"
#include "model/shared/table_drv_matiere.h"
#include "model/timetable/base_xi_zyv.h"
#include "model/timetable/service_zyv_cours.h"
#include "model/timetable/support/services_non_attendus_zyv.h"
#include "model/timetable/table_zyv_cours.h"
#include "model/timetable/table_zyv_modalite.h"
#include "model/timetable/table_zyv_ponderation.h"
#include "storage/timetable/carte_identite_zyv.h"
#include "storage/timetable/formatteurs_zyv.h"
#include "storage/timetable/support/net_base_zyv_essai.h"

namespace nv::test {
namespace NV_FICHIER {

// A course service that writes into its base's table and raises at the course EchecAuCours.
class TServiceCoursEssai : public TObjetInterfacable, public virtual TNonAttendu<IServiceCoursDirect> {
  NV_CLASSE(TServiceCoursEssai, TObjetInterfacable)
 public:
  // AEchecAuCours is counted from 1. The base is borrowed: the service writes into its tables and
  // never frees it.
  TServiceCoursEssai(TBaseXiZYV* ABase, uint32_t AEchecAuCours)
      : TObjetInterfacable(true), FBase(ABase), FEchecAuCours(AEchecAuCours) {}
  void CreerCoursSurModele(TypeCours& ACours, uint32_t& ANumeroCours) override {
    // The counter goes up before the comparison, so with FEchecAuCours at 5 the calls 1 to 4 each
    // write a course and the fifth raises before it has touched the table.
    if (++FCrees == FEchecAuCours) throw Exception("Refus du service des cours");
    // ACours is the caller's own record: the identifier drawn from the table is put in it before
    // the article is created, so the caller sees it as well.
    ACours.Ident = FBase->FCours->GetIdentValide();
    ANumeroCours = FBase->FCours->CreerArticle(ACours);
  }
  // Changes are not counted, so placing or completing a course already written does not bring the
  // failure nearer.
  void ModifierCoursSurModele(uint32_t ANumeroCours, const TypeCours& AModele) override {
    FBase->FCours->ModifierArticle(ANumeroCours, AModele);
  }

 protected:
  // The interface of this double is tried first, then the base class answers for the rest. The
  // other doubles below follow the same pattern.
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override {
    return TrouverInterface<IServiceCoursDirect>(this, iid, obj) || TObjetInterfacable::ObtenirInterface(iid, obj);
  }

 private:
  TBaseXiZYV* FBase;
  uint32_t FEchecAuCours;
  // Counts the creations over the whole life of the service, which belongs to one base; a new base
  // gets a new service and starts again from 0.
  uint32_t FCrees = 0;
};

// The product bases of the test at any rank, each with the service doubles of its predefined articles
// (and, when EchecAuCours is set, a course service raising at that course).
class TInstanciateurFusionEssai : public TObjetInterfacable, public virtual IInstanciateurBase {
  NV_CLASSE(TInstanciateurFusionEssai, TObjetInterfacable)
 public:
  TInstanciateurFusionEssai() : TObjetInterfacable(true) {}
  // Builds the pair for one rank: the model base, then the net base over it, then what the net
  // base needs to write a file (formatters and version), then the service doubles. Both results go
  // out through the reference parameters.
  void InstancierBaseEtNetBase(uint32_t ARang, TBaseXi*& ABaseXi, TNetBase*& ANetBase) override {
    auto* baseXi = Creer<TBaseXiZYV>(ARang);
    auto* net = Creer<TNetBaseZYVEssai>(ARang, baseXi, TypeEtatsBase{}, nullptr, nullptr,
                                        &TNetControleBaseZYVEssai::CreateControleBase);
    net->SetBaseXi(baseXi);
    net->AffecterListeNetFormatterClass(Creer<TListeNetFormatterClassZYV>());
    net->DefinirVersionEcriture(VersionEcritureZYV());
    net->Chargee = true;
    // The doubles are kept here rather than in the base. Holding them by unique_ptr keeps their
    // addresses fixed while the vector grows with further bases.
    FCommuns.push_back(std::make_unique<TServicesTablesCommunes>(net, baseXi));
    FProduits.push_back(std::make_unique<TServicesTablesZYV>(baseXi));
    // The field is read when a base is built, not when a course is created. A base built while it
    // was 0 keeps no course double, whatever value is set afterwards.
    if (EchecAuCours != 0) {
      FCours.emplace_back(nv::Creer<TServiceCoursEssai>(baseXi, EchecAuCours));
      // The proxy is built on the pointer cast to the interface, to match the IID it is registered
      // under; FCours holds the reference that keeps the service alive.
      baseXi->ListeProxies()->SetProxy(
          IServiceCoursDirect::IID,
          NouveauProxy(IServiceCoursDirect::IID, static_cast<IServiceCoursDirect*>(FCours.back().get())));
    }
    ABaseXi = baseXi;
    ANetBase = net;
  }
  // No published base here: the tests hand the served base to the merge as an argument.
  TNetBase* GetNetBasePubliee() override { return nullptr; }
  // 0 means no course service at all; a value N makes the Nth creation raise in each base built
  // from then on.
  uint32_t EchecAuCours = 0;

 protected:
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override {
    return TrouverInterface<IInstanciateurBase>(this, iid, obj) || TObjetInterfacable::ObtenirInterface(iid, obj);
  }

 private:
  std::vector<std::unique_ptr<TServicesTablesCommunes>> FCommuns;
  std::vector<std::unique_ptr<TServicesTablesZYV>> FProduits;
  std::vector<IPtr<TServiceCoursEssai>> FCours;
};

// The change of the served base noted, accepted.
class TChangementBaseEssai : public TObjetInterfacable, public virtual IChangementBaseServeur {
  NV_CLASSE(TChangementBaseEssai, TObjetInterfacable)
 public:
  TChangementBaseEssai() : TObjetInterfacable(true) {}
  // Answers true without renaming or loading anything. The written copy therefore stays under its
  // own name after a successful run, which is what lets the tests open it and look inside.
  bool ChangerBase(const std::string& AFichierACharger, const std::string& AFichierEnregistrerSous) override {
    // Kept as one text, "file to load -> file to save as", so that a single comparison checks both
    // names and their order.
    Changements.push_back(AFichierACharger + " -> " + AFichierEnregistrerSous);
    return true;
  }
  std::vector<std::string> Changements;

 protected:
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override {
    return TrouverInterface<IChangementBaseServeur>(this, iid, obj) || TObjetInterfacable::ObtenirInterface(iid, obj);
  }
};

// Walks up from ADepuis to the first rank with no base: with 40 and 41 taken it gives 42. Nothing
// is reserved, so the rank must be used by GetNetBase before another is asked for, or the same
// number comes back.
uint32_t RangLibre(uint32_t ADepuis) {
  while (ListeNetBasesGlobale()->NetBaseAssignee(ADepuis)) ++ADepuis;
  return ADepuis;
}

// The record is filled with the table's defaults before the name is set, then created through the
// net table found by its datum name. NetCreerArticle takes the address of the record, so the
// record type must be the one that belongs to that name.
void AjouterCivilite(TNetBase* ABase, const std::string& ANom) {
  auto* baseXi = static_cast<TBaseXiDrv*>(ABase->BaseXi());
  TypeCivilite civilite;
  baseXi->FCivilite->InitialiserArticle(civilite);
  civilite.Nom = ANom;
  ABase->NetXiParNomDonnee("CIVILITE")->NetCreerArticle(&civilite);
}

// The lookup gives 0 when no article has the name, so the test against 0 is the answer.
bool ACivilite(TNetBase* ABase, const std::string& ANom) {
  return static_cast<TBaseXiDrv*>(ABase->BaseXi())->FCivilite->NumeroArticleDeNom(ANom) != 0;
}

// Two states are ready when a test starts: a closed source file holding the civility "Source", and
// an open served base, already written, holding "Servie". These two names are the markers by which
// the tests tell whose records have reached a base.
class FusionSurCopie : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(FDossier.Valide());
    // The clock is fixed at noon on 15 March 2024 (a date plus half a day), so the files do not
    // depend on the time of the run. The call gives back the clock it replaces, which TearDown
    // puts back.
    FHorloge = TCarteIdentiteBaseZYV::InstallerHorloge([] { return EncoderDate(2024, 3, 15) + 0.5; });
    // Read before the replacement on the next line; in the other order TearDown would put back the
    // test's own instantiator.
    FInstanciateurPrecedent = ListeNetBasesGlobale()->InstanciateurBase();
    // Must come before the first GetNetBase, since the bases of this fixture are to be built by
    // the test's instantiator.
    ListeNetBasesGlobale()->SetInstanciateurBase(FInstanciateur.get());
    TSingletonDictionnaireExtensions::AjouterExtension(IChangementBaseServeur::IID,
                                                       static_cast<IChangementBaseServeur*>(FChangement.get()));
    // The source, written and closed.
    {
      const uint32_t rang = RangLibre(40);
      TNetBase* source = ListeNetBasesGlobale()->GetNetBase(rang);
      Creer(source, FSource);
      AjouterCivilite(source, "Source");
      Ecrire(source);
      // The source was created with exclusive access, so it is closed, base then files, and its
      // rank released before a run opens the same file again.
      source->FermerBase();
      source->FermerFichiers();
      LibererNetBaseDeRang(rang);
    }
    // Asked for after the source's rank has been released, so the same number may be used again.
    // The served base keeps this rank until TearDown, and later calls to RangLibre pass over it.
    FRangServi = RangLibre(40);
    FServie = ListeNetBasesGlobale()->GetNetBase(FRangServi);
    Creer(FServie, FServi);
    AjouterCivilite(FServie, "Servie");
    // Writes the marker to the disk as well: the tests compare the bytes of this file before and
    // after a refused run.
    Ecrire(FServie);
    // Paired with LibererListesParametreZYVFusion in TearDown. The same options serve for all the
    // runs of a test.
    InitialiserParametreZYVFusion(FOptions);
  }
  void TearDown() override {
    LibererListesParametreZYVFusion(FOptions);
    // TBaseServieEssai::Fermer may have closed the base already and says so through this flag; the
    // rank is released in both cases.
    if (!FServieFermee) {
      FServie->FermerBase();
      FServie->FermerFichiers();
    }
    // Done while FInstanciateur is still alive, because its vectors own the service doubles that
    // this base was given.
    LibererNetBaseDeRang(FRangServi);
    TSingletonDictionnaireExtensions::SupprimerExtension(IChangementBaseServeur::IID);
    ListeNetBasesGlobale()->SetInstanciateurBase(FInstanciateurPrecedent.get());
    TCarteIdentiteBaseZYV::InstallerHorloge(FHorloge);
  }

  // A new base's grid and every other block's defaults, as the server creates a base.
  static void Creer(TNetBase* ABase, const std::string& AFichier) {
    IPtr<IErreur> erreur;
    ABase->SetNomBase(AFichier);
    TParametrageCreationBaseZYV parametrage(false);
    ABase->CreerBaseAvecFichiers(AFichier, {GOF_LectureEcritureExclusive}, &parametrage, nullptr, 0, 0, nullptr,
                                 erreur);
    // The message is streamed only when the assertion fails, so the null pointer of a success is
    // not followed. A fatal assertion returns from the enclosing function, which must be void, as
    // here.
    ASSERT_EQ(erreur, nullptr) << erreur->GetMessage();
  }
  static void Ecrire(TNetBase* ABase) {
    IPtr<IErreur> erreur;
    ABase->EcrireBase(nullptr, nullptr, nullptr, erreur);
    ASSERT_EQ(erreur, nullptr) << erreur->GetMessage();
  }

  // Members are built in the order they are declared and destroyed in the reverse order, so this
  // one is in place before the folder and the bases and goes after them.
  TChiffrementTestInstalle FChiffrement;
  DossierTemporaire FDossier;
  // Built from FDossier, which must stay declared above the two file names.
  const std::string FServi = FDossier / "Base.zyv";
  const std::string FSource = FDossier / "Autre.zyv";
  // Written nv::Creer because the fixture's own static Creer hides the template of that name
  // inside the class.
  IPtr<TInstanciateurFusionEssai> FInstanciateur{nv::Creer<TInstanciateurFusionEssai>()};
  IPtr<IInstanciateurBase> FInstanciateurPrecedent;
  IPtr<TChangementBaseEssai> FChangement{nv::Creer<TChangementBaseEssai>()};
  TRetenueTachesInstallee FRetenue;
  THorlogeCarteIdentite FHorloge;
  uint32_t FRangServi = 0;
  TNetBase* FServie = nullptr;
  // Set from outside by TBaseServieEssai, which holds a reference to it.
  bool FServieFermee = false;
  TypeParametreZYVFusion FOptions;
};

// The program's base side over the test's served base: its close saves it and closes it, noted.
class TBaseServieEssai : public TObjetInterfacable, public virtual IBaseServeurProgramme {
  NV_CLASSE(TBaseServieEssai, TObjetInterfacable)
 public:
  // AFermee is kept by reference: the fixture reads the flag in TearDown, after this object has
  // gone.
  TBaseServieEssai(TNetBase* ABase, bool& AFermee) : TObjetInterfacable(true), FBase(ABase), FFermee(AFermee) {}
  // Opening is refused. The merge without a window is still expected to answer true below, so its
  // result does not rest on this call.
  bool Ouvrir(const std::string&) override { return false; }
  std::string NomFichier() override { return FBase->GetNomBase(); }
  // The order matters: the base is written while its files are open, then closed, then its files.
  // The flag comes last and spares TearDown a second close.
  void Fermer() override {
    IPtr<IErreur> erreur;
    FBase->EcrireBase(nullptr, nullptr, nullptr, erreur);
    FBase->FermerBase();
    FBase->FermerFichiers();
    FFermee = true;
  }

 protected:
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override {
    return TrouverInterface<IBaseServeurProgramme>(this, iid, obj) || TObjetInterfacable::ObtenirInterface(iid, obj);
  }

 private:
  TNetBase* FBase;
  bool& FFermee;
};

TEST_F(FusionSurCopie, UneFusionQuiAboutitFaitDeLaCopieEcriteLaBaseServie) {
  // With no window argument, the options given are taken as they stand.
  const IPtr<IErreur> erreur = FusionnerBaseSurCopie(*FServie, FSource, FOptions);
  ASSERT_EQ(erreur, nullptr) << erreur->GetMessage();
  const std::string copie = NomCopieFusion(FServi);
  // The copy lies in the folder of the served file, its name made of a dot, the file's name and
  // ".fusion~": Base.zyv gives .Base.zyv.fusion~.
  EXPECT_EQ(copie, FDossier / ".Base.zyv.fusion~");
  // Comparing the whole vector also checks that the change was asked for once and not twice.
  EXPECT_EQ(FChangement->Changements, std::vector<std::string>{copie + " -> " + FServi});
  EXPECT_EQ(FRetenue->Retenues, 1) << "the tasks held for the run";
  EXPECT_EQ(FRetenue->Relachees, 1);
  // The served base itself is not touched: its change is the copy's.
  EXPECT_FALSE(ACivilite(FServie, "Source"));
  // The served base is still open at its own rank, so the copy is read into another one, as a base
  // in its own right.
  const uint32_t rang = RangLibre(40);
  TNetBase* relue = ListeNetBasesGlobale()->GetNetBase(rang);
  IPtr<IErreur> lecture;
  relue->LireBaseDepuisFichiers(copie, {GOF_LectureSeule}, nullptr, 0, 0, nullptr, lecture);
  EXPECT_EQ(lecture, nullptr);
  EXPECT_TRUE(ACivilite(relue, "Source"));
  // A merge adds to what the served base held: both markers must be there, unlike a conversion,
  // where "Servie" is gone.
  EXPECT_TRUE(ACivilite(relue, "Servie"));
  relue->FermerBase();
  relue->FermerFichiers();
  LibererNetBaseDeRang(rang);
}

// The run's steps are told to the caller's measure, each started then ended: the members' passes under
// their datum names, the placement of the merged courses, the copy's writing last.
TEST_F(FusionSurCopie, LesEtapesDeLaFusionSontDites) {
  std::vector<std::string> etapes;
  TypeFenetresFusion fenetres;
  // One text per call, "+" for a start and "-" for an end, so "CIVILITE" gives "+CIVILITE" then
  // "-CIVILITE". The vector is captured by reference and must outlive the run.
  fenetres.SuiviEtapes = [&](const std::string& AEtape, bool AFin) { etapes.push_back((AFin ? "-" : "+") + AEtape); };
  const IPtr<IErreur> erreur = FusionnerBaseSurCopie(*FServie, FSource, FOptions, fenetres);
  ASSERT_EQ(erreur, nullptr) << erreur->GetMessage();
  ASSERT_GE(etapes.size(), 4u);
  // Taken two by two, an end must directly follow its own start: a step told inside another would
  // give "+A", "+B" and fail here.
  for (size_t i = 0; i + 1 < etapes.size(); i += 2) {
    EXPECT_EQ(etapes[i][0], '+') << i;
    EXPECT_EQ(etapes[i + 1], "-" + etapes[i].substr(1)) << i;
  }
  // Gives the place of the first occurrence, or the size of the vector when the step is absent;
  // that is why a place below the size is the test of presence further down.
  auto rang = [&](const std::string& AEtape) {
    return std::find(etapes.begin(), etapes.end(), AEtape) - etapes.begin();
  };
  // The command's steps in their order, the conformity pass whole (its tables untold), the tables of the
  // merge, the after-merge step on both sides of the placement.
  const std::vector<std::string> ordre = {std::string("-") + EtapeEnregistrementServieFusion,
                                          std::string("-") + EtapeCopieFichierFusion,
                                          std::string("-") + EtapeOuvertureCopieFusion,
                                          std::string("-") + EtapeOuvertureSourceFusion,
                                          std::string("-") + EtapeConformiteFusion,
                                          "-CIVILITE",
                                          std::string("-") + EtapeApresFusion,
                                          std::string("-") + EtapePlacementFusion,
                                          std::string("-") + EtapeEcritureFusion,
                                          std::string("-") + EtapeFermetureFusion};
  for (size_t i = 0; i < ordre.size(); ++i) {
    EXPECT_LT(rang(ordre[i]), static_cast<std::ptrdiff_t>(etapes.size())) << ordre[i];
    // Comparing each step with the one before it is enough to fix the whole order.
    if (i > 0) EXPECT_LT(rang(ordre[i - 1]), rang(ordre[i])) << ordre[i];
  }
  // One end for the table: were the conformity pass to tell its tables too, there would be two.
  EXPECT_EQ(std::count(etapes.begin(), etapes.end(), "-CIVILITE"), 1);
  // rang finds the first of the two ends, so the list above checks the one before the placement;
  // this count makes sure that a second one was told.
  EXPECT_EQ(std::count(etapes.begin(), etapes.end(), std::string("-") + EtapeApresFusion), 2);
  EXPECT_EQ(etapes.back(), std::string("-") + EtapeFermetureFusion);
}

// Without a window: the served base closed, then the copy renamed over its file, which then holds the merge;
// a refused source closes nothing and leaves the file.
TEST_F(FusionSurCopie, SansFenetreLaCopieRemplaceLeFichierDeLaBaseFermee) {
  // Lives to the end of the test, beyond the removal of its extension below, as the registry is
  // handed a bare interface pointer.
  IPtr<TBaseServieEssai> cote(nv::Creer<TBaseServieEssai>(FServie, FServieFermee));
  TSingletonDictionnaireExtensions::AjouterExtension(IBaseServeurProgramme::IID,
                                                     static_cast<IBaseServeurProgramme*>(cote.get()));
  // Registers the merge service as an extension; the test then fetches it by its IID, as a caller
  // in the program would.
  EnregistrerFusionServeurProgramme();
  IPtr<IFusionServeurProgramme> fusion =
      Supports<IFusionServeurProgramme>(TSingletonDictionnaireExtensions::GetExtension(IFusionServeurProgramme::IID));
  ASSERT_TRUE(fusion);
  std::string message;
  // Taken before the refused call, to compare the file with itself afterwards.
  const std::string octets = LireFichier(FServi);
  EXPECT_FALSE(fusion->FusionnerBase(*FServie, FDossier / "Absent.zyv", {}, message));
  EXPECT_NE(message.find("Absent.zyv"), std::string::npos) << message;
  EXPECT_FALSE(FServieFermee);
  EXPECT_EQ(LireFichier(FServi), octets);
  // The refused call left its text in the variable; emptied, it shows the words of the second call
  // alone if that one fails.
  message.clear();
  EXPECT_TRUE(fusion->FusionnerBase(*FServie, FSource, {}, message)) << message;
  EXPECT_TRUE(FServieFermee);
  // The copy has become the served file by renaming, so nothing may remain under its own name.
  EXPECT_FALSE(std::filesystem::exists(NomCopieFusion(FServi)));
  // This route closes the base through IBaseServeurProgramme and does not go through the change of
  // base used by the other tests.
  EXPECT_TRUE(FChangement->Changements.empty());
  TSingletonDictionnaireExtensions::SupprimerExtension(IFusionServeurProgramme::IID);
  TSingletonDictionnaireExtensions::SupprimerExtension(IBaseServeurProgramme::IID);
  const uint32_t rang = RangLibre(40);
  TNetBase* relue = ListeNetBasesGlobale()->GetNetBase(rang);
  IPtr<IErreur> lecture;
  // Opened under the served name, which is possible because Fermer has let the file go. The closed
  // served base still has its rank, so this reading uses another.
  relue->LireBaseDepuisFichiers(FServi, {GOF_LectureSeule}, nullptr, 0, 0, nullptr, lecture);
  EXPECT_EQ(lecture, nullptr);
  EXPECT_TRUE(ACivilite(relue, "Source"));
  EXPECT_TRUE(ACivilite(relue, "Servie"));
  relue->FermerBase();
  relue->FermerFichiers();
  LibererNetBaseDeRang(rang);
}

// One refused merge: a null Source stands for the fixture's source file, a null Choix for a run
// with no options window. Debut is compared over its own length, which leaves the end of the
// message free.
struct CasRefus {
  const char* Nom;
  // The source file given (empty: the test's source).
  std::string (*Source)(const DossierTemporaire& ADossier, const std::string& ASource);
  TFusionBasesZYV::TChoixOptions Choix;
  // How the error begins.
  std::string Debut;
};

const CasRefus CasRefusFusion[] = {
    {"structure de previsionnel",
     [](const DossierTemporaire& D, const std::string& S) {
       // The content is a whole, readable copy of the source; the name alone, its extension in
       // mixed case, can bring the refusal.
       const std::string nom = D / "Prev.Str.ZyV";
       std::filesystem::copy_file(S, nom);
       return nom;
     },
     nullptr, TexteTraduit(MsgFusionPrevisionnel)},
    {"fichier absent", [](const DossierTemporaire& D, const std::string&) { return D / "Absent.zyv"; }, nullptr,
     "Le fichier source de la fusion n'existe pas"},
    {"fichier tronque",
     [](const DossierTemporaire& D, const std::string& S) {
       const std::string nom = D / "Tronque.zyv";
       const std::string octets = LireFichier(S);
       // Keeps the first third of the bytes, by whole division: 1000 bytes would leave 333. The
       // file exists, so the failure comes at the opening and not at the check for a missing file.
       EcrireFichier(nom, octets.substr(0, octets.size() / 3));
       return nom;
     },
     nullptr, "Ouverture impossible pour la fusion de"},
    {"options annulees", nullptr, [](TFusionBasesZYV&, TypeParametreZYVFusion&) { return false; },
     MsgErreurAvantFusionner},
    {"exception pendant la fusion", nullptr,
     [](TFusionBasesZYV&, TypeParametreZYVFusion&) -> bool { throw Exception("Refus du service"); },
     "Refus du service"},
};

TEST_F(FusionSurCopie, UnRefusOuUnEchecLaisseLesDeuxFichiersEtNeLaissePasDeCopie) {
  // The cases share one served base and one folder, so a copy or a change left by one of them
  // would also show in the next.
  for (const CasRefus& cas : CasRefusFusion) {
    const std::string source = cas.Source ? cas.Source(FDossier, FSource) : FSource;
    const std::string octetsServi = LireFichier(FServi);
    // A missing source gives an empty text, which skips the comparison of its bytes below.
    const std::string octetsSource = std::filesystem::exists(source) ? LireFichier(source) : "";
    TypeFenetresFusion fenetres;
    fenetres.ChoixOptions = cas.Choix;
    const IPtr<IErreur> erreur = FusionnerBaseSurCopie(*FServie, source, FOptions, fenetres);
    // Fatal, because the next line follows the pointer.
    ASSERT_NE(erreur, nullptr) << cas.Nom;
    EXPECT_EQ(erreur->GetMessage().substr(0, cas.Debut.size()), cas.Debut) << cas.Nom;
    EXPECT_TRUE(FChangement->Changements.empty()) << cas.Nom;
    EXPECT_FALSE(std::filesystem::exists(NomCopieFusion(FServi))) << cas.Nom;
    EXPECT_EQ(LireFichier(FServi), octetsServi) << cas.Nom;
    if (!octetsSource.empty()) EXPECT_EQ(LireFichier(source), octetsSource) << cas.Nom;
    EXPECT_FALSE(ACivilite(FServie, "Source")) << cas.Nom;
    // The two counts are compared with each other and not with 1: they add up over the cases, and
    // a run refused before it holds the tasks adds to neither.
    EXPECT_EQ(FRetenue->Relachees, FRetenue->Retenues) << cas.Nom << ": the tasks released";
  }
}

// A source of six courses into a copy whose course service raises at the fifth: the four courses
// written before it go with the copy, which is deleted; the served base and its file stay as they were.
TEST_F(FusionSurCopie, UneExceptionAuCinquiemeCoursLaisseLaDestinationEtSupprimeLaCopie) {
  {
    const uint32_t rang = RangLibre(40);
    TNetBase* source = ListeNetBasesGlobale()->GetNetBase(rang);
    IPtr<IErreur> lecture;
    // Opened for writing, as the subject and the courses are added to the source file itself
    // before the run.
    source->LireBaseDepuisFichiers(FSource, {GOF_LectureEcritureExclusive}, nullptr, 0, 0, nullptr, lecture);
    ASSERT_EQ(lecture, nullptr) << lecture->GetMessage();
    auto* baseXi = static_cast<TBaseXiZYV*>(source->BaseXi());
    TypeMatiere matiere;
    baseXi->FMatiere->InitialiserArticle(matiere);
    matiere.Code = "MATH";
    matiere.Libelle = "MATHEMATIQUES";
    source->NetXiParNomDonnee("MATIERE")->NetCreerArticle(&matiere);
    // The new article is taken as the last of the table's numbers; the courses below refer to it.
    const uint32_t numeroMatiere = baseXi->FMatiere->NumerosArticles().back();
    // The three checks guard the calls to front() below, which need a table that is not empty.
    ASSERT_GT(baseXi->FPonderation->NombreArticles(), 0u) << "a new base's weightings";
    ASSERT_GT(baseXi->FAlternance->NombreArticles(), 0u) << "a new base's alternations";
    ASSERT_GT(baseXi->FModalite->NombreArticles(), 0u) << "a new base's modalities";
    for (uint32_t i = 1; i <= 6; ++i) {
      TypeCours cours;
      // Defaults first, in a fresh record each time round, then the fields the test sets: six
      // distinct identifiers over the same subject, weighting, alternation and modality.
      baseXi->FCours->InitialiserArticle(cours);
      cours.IdentifiantCours = i;
      cours.NumeroMatiere = numeroMatiere;
      cours.NumeroPonderation = baseXi->FPonderation->NumerosArticles().front();
      cours.NumeroAlternance = baseXi->FAlternance->NumerosArticles().front();
      cours.NumeroModalite = baseXi->FModalite->NumerosArticles().front();
      cours.Duree = 1;
      source->NetXiParNomDonnee("COURS")->NetCreerArticle(&cours);
    }
    ASSERT_EQ(baseXi->FCours->NombreArticles(), 6u);
    Ecrire(source);
    source->FermerBase();
    source->FermerFichiers();
    // The rank and the exclusive hold on the file must be gone before the merge opens the source.
    LibererNetBaseDeRang(rang);
  }
  const std::string octetsServi = LireFichier(FServi);
  const uint32_t coursServis = static_cast<TBaseXiZYV*>(FServie->BaseXi())->FCours->NombreArticles();
  // Set this late so that the served base, built in SetUp, has no course double; the bases built
  // during the run receive one that raises at its fifth creation.
  FInstanciateur->EchecAuCours = 5;
  const IPtr<IErreur> erreur = FusionnerBaseSurCopie(*FServie, FSource, FOptions);
  // Back to 0 before the assertions, so that a base built later gets no failing service.
  FInstanciateur->EchecAuCours = 0;
  ASSERT_NE(erreur, nullptr);
  // rfind from position 0 can match only at the start of the text, so 0 means that the message
  // begins with these words.
  EXPECT_EQ(erreur->GetMessage().rfind("Refus du service des cours", 0), 0u) << erreur->GetMessage();
  EXPECT_TRUE(FChangement->Changements.empty());
  EXPECT_FALSE(std::filesystem::exists(NomCopieFusion(FServi)));
  EXPECT_EQ(LireFichier(FServi), octetsServi);
  EXPECT_EQ(static_cast<TBaseXiZYV*>(FServie->BaseXi())->FCours->NombreArticles(), coursServis);
  EXPECT_FALSE(ACivilite(FServie, "Source"));
  EXPECT_EQ(FRetenue->Relachees, FRetenue->Retenues);
}

// The grid form answered by a grid as text.
TFicheGrilleModale FicheGrille(const std::string& AGrille) {
  // The text is captured by copy, since the returned form is called after the parameter has gone.
  // A text that cannot be applied makes the form answer false, the same as a cancelled form, and
  // the reason is dropped.
  return [AGrille](TModeleParametresGrille& AModele) {
    std::string raison;
    EXPECT_TRUE(AModele.EnConversion());
    return AppliquerGrilleTexte(AModele, AGrille, raison);
  };
}

// The grid of the base in the file, read in a free rank; and whether it holds the civility.
struct TypeBaseRelue {
  TypeParametresGrilleNouvelleBase Grille;
  bool Source = false, Servie = false;
};
// The file must not be held by another base when this is called. What is returned is copied out,
// so the result stays usable once the base is closed.
TypeBaseRelue Relire(const std::string& AFichier) {
  const uint32_t rang = RangLibre(40);
  TNetBase* relue = ListeNetBasesGlobale()->GetNetBase(rang);
  IPtr<IErreur> lecture;
  relue->LireBaseDepuisFichiers(AFichier, {GOF_LectureSeule}, nullptr, 0, 0, nullptr, lecture);
  // Not fatal: the function returns a value, and a fatal assertion needs a void one.
  EXPECT_EQ(lecture, nullptr) << AFichier;
  // Filled before the base is closed, because the grid and both lookups read from the open base.
  // The order of the values is that of the fields.
  TypeBaseRelue base{ParametresGrilleDeBase(relue), ACivilite(relue, "Source"), ACivilite(relue, "Servie")};
  relue->FermerBase();
  relue->FermerFichiers();
  LibererNetBaseDeRang(rang);
  return base;
}

TEST_F(FusionSurCopie, UneConversionFaitDeLaNouvelleBaseDeLaGrilleChoisieLaBaseServie) {
  // The old grid is read first, so that the expected values follow from it and not from fixed
  // numbers.
  const TypeParametresGrilleNouvelleBase ancienne = Relire(FSource).Grille;
  ASSERT_GE(ancienne.SequencesParJour, 2u);
  const IPtr<IErreur> erreur =
      ConvertirBaseSurCopie(*FServie, FSource, FicheGrille("duree=55,pas=1,debut=+1"), FOptions);
  ASSERT_EQ(erreur, nullptr) << erreur->GetMessage();
  const std::string copie = NomCopieConversion(FServi);
  EXPECT_EQ(copie, FDossier / ".Base.zyv.conversion~");
  EXPECT_EQ(FChangement->Changements, std::vector<std::string>{copie + " -> " + FServi});
  // The sequence added at the start of the day is reported back in the caller's options; an old
  // day of 8 sequences would become one of 9.
  EXPECT_EQ(FOptions.NbSequencesDebut, 1);
  EXPECT_EQ(FRetenue->Retenues, 1);
  EXPECT_EQ(FRetenue->Relachees, 1);
  // The old base is another file than the served one, and no copy of it may be left.
  EXPECT_FALSE(std::filesystem::exists(NomCopieSourceConversion(FServi)));
  const TypeBaseRelue convertie = Relire(copie);
  EXPECT_TRUE(convertie.Source) << "the old base's records";
  EXPECT_FALSE(convertie.Servie) << "a conversion replaces the served base";
  EXPECT_EQ(convertie.Grille.SequencesParJour, ancienne.SequencesParJour + 1);
  EXPECT_EQ(convertie.Grille.PlacesParSequence, 1u);
  EXPECT_EQ(convertie.Grille.DureeSequence.EnEntier(TypeDuree::UnitesMinutes), 55);
  EXPECT_EQ(convertie.Grille.PremierJourSemaine, ancienne.PremierJourSemaine);
}

TEST_F(FusionSurCopie, LaBaseServieElleMemeSeConvertitParUneCopieDeSonFichier) {
  // The old base and the served base are the same file here, and the served base has it open; the
  // conversion therefore reads a copy, which must be gone at the end.
  const IPtr<IErreur> erreur = ConvertirBaseSurCopie(*FServie, FServi, FicheGrille("fin=-1"), FOptions);
  ASSERT_EQ(erreur, nullptr) << erreur->GetMessage();
  EXPECT_FALSE(std::filesystem::exists(NomCopieSourceConversion(FServi)));
  const TypeBaseRelue convertie = Relire(NomCopieConversion(FServi));
  EXPECT_TRUE(convertie.Servie);
  // Compared with the served base still in memory, whose grid is the old one: 8 sequences a day
  // would give 7.
  EXPECT_EQ(convertie.Grille.SequencesParJour, ParametresGrilleDeBase(FServie).SequencesParJour - 1);
  // The sequence was taken from the end of the day, so the start has not moved.
  EXPECT_EQ(FOptions.NbSequencesDebut, 0);
}

// Like CasRefus, with the grid form in place of the options window. Here Source may also return an
// empty text, which the loop reads as the served file itself.
struct CasRefusConversion {
  const char* Nom;
  std::string (*Source)(const DossierTemporaire& ADossier, const std::string& ASource);
  TFicheGrilleModale Fiche;
  std::string Debut;
};

TEST_F(FusionSurCopie, UneConversionAnnuleeOuQuiEchoueNEnregistreRien) {
  // A cancelled form and a grid that cannot be applied end in the same message. The last case
  // cancels on the served base, where the copy made of the old file has to be removed too.
  const CasRefusConversion cas[] = {
      {"grille annulee", nullptr, [](TModeleParametresGrille&) { return false; }, MsgConversionAnnulee},
      {"grille refusee", nullptr, FicheGrille("duree=20"), MsgConversionAnnulee},
      {"fichier absent", [](const DossierTemporaire& D, const std::string&) { return D / "Absent.zyv"; },
       FicheGrille(""), "La base à convertir n'existe pas"},
      {"fichier tronque",
       [](const DossierTemporaire& D, const std::string& S) {
         const std::string nom = D / "Tronque.zyv";
         const std::string octets = LireFichier(S);
         EcrireFichier(nom, octets.substr(0, octets.size() / 3));
         return nom;
       },
       FicheGrille(""), "Ouverture impossible pour la fusion de"},
      {"exception dans la fiche", nullptr,
       [](TModeleParametresGrille&) -> bool { throw Exception("Refus de la fiche"); }, "Refus de la fiche"},
      {"base servie annulee", [](const DossierTemporaire&, const std::string&) { return std::string(); },
       [](TModeleParametresGrille&) { return false; }, MsgConversionAnnulee},
  };
  for (const CasRefusConversion& c : cas) {
    std::string source = c.Source ? c.Source(FDossier, FSource) : FSource;
    // The table is built without access to the served file's name, so the empty text is replaced
    // by it here.
    if (source.empty()) source = FServi;
    const std::string octetsServi = LireFichier(FServi);
    const std::string octetsSource = std::filesystem::exists(source) ? LireFichier(source) : "";
    const IPtr<IErreur> erreur = ConvertirBaseSurCopie(*FServie, source, c.Fiche, FOptions);
    ASSERT_NE(erreur, nullptr) << c.Nom;
    EXPECT_EQ(erreur->GetMessage().substr(0, c.Debut.size()), c.Debut) << c.Nom << ": " << erreur->GetMessage();
    EXPECT_TRUE(FChangement->Changements.empty()) << c.Nom;
    EXPECT_FALSE(std::filesystem::exists(NomCopieConversion(FServi))) << c.Nom;
    // Checked for all the cases, though a copy of the old file is of use when that file is the
    // served one.
    EXPECT_FALSE(std::filesystem::exists(NomCopieSourceConversion(FServi))) << c.Nom;
    EXPECT_EQ(LireFichier(FServi), octetsServi) << c.Nom;
    if (!octetsSource.empty()) EXPECT_EQ(LireFichier(source), octetsSource) << c.Nom;
    EXPECT_EQ(FRetenue->Relachees, FRetenue->Retenues) << c.Nom << ": the tasks released";
  }
}

// The base opened in the list under that file's name; nil when none.
TNetBase* BaseOuverte(const std::string& ANom) {
  // Ranks start at 1. A free rank is passed over before GetNetBase is called, and the name is
  // compared as an exact text, so it must be written as it was when the base was opened.
  for (uint32_t rang = 1; rang < NbMaxRangsNetBases; ++rang)
    if (ListeNetBasesGlobale()->NetBaseAssignee(rang))
      if (TNetBase* base = ListeNetBasesGlobale()->GetNetBase(rang, nullptr); base && base->GetNomBase() == ANom)
        return base;
  return nullptr;
}

// False in two cases, no base open under that name or a base that keeps its settings; the "-" in
// the texts below covers both.
bool IgnoreParametres(const std::string& ANom) {
  TNetBase* base = BaseOuverte(ANom);
  return base && base->EstDansEtat(ebIgnorerParametresUtilisateurs);
}

// A merge reads the source without its users' settings; a conversion holds the old base in memory alone,
// its file let go before the grid is asked, and leaves both bases' settings aside, the new base's given back
// before it is written.
TEST_F(FusionSurCopie, LesParametresDesUtilisateursSontLaissesDeCoteEtLAncienneBaseLacheSonFichier) {
  TypeFenetresFusion fenetres;
  std::vector<std::string> vus;
  fenetres.SuiviEtapes = [&](const std::string& AEtape, bool) {
    // One table's step serves as the moment of observation, when records are being passed between
    // the two bases.
    if (AEtape != "CIVILITE") return;
    vus.push_back(std::string(IgnoreParametres(FSource) ? "source" : "-") + "/" +
                  (IgnoreParametres(NomCopieFusion(FServi)) ? "copie" : "-"));
  };
  ASSERT_EQ(FusionnerBaseSurCopie(*FServie, FSource, FOptions, fenetres), nullptr);
  ASSERT_FALSE(vus.empty());
  // The step is told at its start and at its end, so the same text comes several times; as a set,
  // one value means that it held at each of those moments.
  EXPECT_EQ(std::set<std::string>(vus.begin(), vus.end()), std::set<std::string>{"source/-"})
      << "the merge: the source alone";
  EXPECT_EQ(BaseOuverte(FSource), nullptr) << "closed at the end";

  // The first pass converts the separate source file, the second the served file, which is read
  // through a copy.
  for (const bool servie : {false, true}) {
    SCOPED_TRACE(servie ? "the served file" : "another file");
    FChangement->Changements.clear();
    const std::string ancienne = servie ? FServi : FSource;
    // The name under which the old base is open during the run: the copy's name when the served
    // file is converted.
    const std::string lue = servie ? NomCopieSourceConversion(FServi) : FSource;
    const std::string nouvelle = NomCopieConversion(FServi);
    vus.clear();
    // Set again on each pass, because it captures the names of that pass by reference.
    fenetres.SuiviEtapes = [&](const std::string& AEtape, bool) {
      if (AEtape == "CIVILITE")
        vus.push_back(std::string(IgnoreParametres(lue) ? "ancienne" : "-") + "/" +
                      (IgnoreParametres(nouvelle) ? "nouvelle" : "-"));
    };
    // Stays false if the form is never called, so the check after the run also proves that the
    // grid was asked for.
    bool fichierLache = false;
    const auto fiche = [&](TModeleParametresGrille&) {
      TNetBase* base = BaseOuverte(lue);
      // The last comparison covers both passes: with another file, it must still exist (true !=
      // false); with the served file, its copy must already be deleted (false != true). The base
      // is loaded while no file is open for it.
      fichierLache = base && base->GetEstChargee() && base->ModeOuvertureFichier() == GOF_Aucun &&
                     base->EstDansEtat(ebIgnorerParametresUtilisateurs) && std::filesystem::exists(lue) != servie;
      // The old file is free: another base opens it for writing alone.
      if (!servie) {
        const uint32_t rang = RangLibre(60);
        TNetBase* autre = ListeNetBasesGlobale()->GetNetBase(rang);
        IPtr<IErreur> lecture;
        autre->LireBaseDepuisFichiers(FSource, {GOF_LectureEcritureExclusive}, nullptr, 0, 0, nullptr, lecture);
        EXPECT_EQ(lecture, nullptr) << "the old base's file is no longer held";
        autre->FermerBase();
        autre->FermerFichiers();
        LibererNetBaseDeRang(rang);
      }
      // Accepted with the model left as it was proposed, since the grid is of no interest to this
      // test.
      return true;
    };
    const IPtr<IErreur> erreur = ConvertirBaseSurCopie(*FServie, ancienne, fiche, FOptions, fenetres);
    ASSERT_EQ(erreur, nullptr) << erreur->GetMessage();
    EXPECT_TRUE(fichierLache) << "read, its file closed, its users' settings aside, a copy gone";
    ASSERT_FALSE(vus.empty());
    // Both bases set their users' settings aside during a conversion, where the merge above did so
    // for its source alone.
    EXPECT_EQ(std::set<std::string>(vus.begin(), vus.end()), std::set<std::string>{"ancienne/nouvelle"});
    EXPECT_EQ(BaseOuverte(lue), nullptr);
    EXPECT_EQ(BaseOuverte(nouvelle), nullptr);
    std::error_code code;
    // The double of the change renames nothing, so the new base's file is still there and is
    // removed before the next pass. With an error code, a failed removal does not raise.
    std::filesystem::remove(nouvelle, code);
  }
}

}  // namespace NV_FICHIER
}  // namespace nv::test
