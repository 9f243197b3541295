// The rows of the version table that call services: the forecast course of its own that a service of an
// alignment loses (not a course of a service outside alignments, not the alignment's own) and the empty
// alternation emptied; the group levels (a group made by the distribution whose components share a
// level, whose components differ, a group without components named after a level, a group of another
// level, no translated text); the spreading of courses set back to its default only when it differs; the
// parents' random passwords in one call, going on after an error. The doubles write into the tables and
// note their calls.
#include "storage/timetable/corrections_selon_version.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/support/journaux_espion.h"
#include "core/textes_traduits.h"
#include "engine/domain/support/base_zyv_courante.h"
#include "kernel/proxies_services.h"
#include "kernel/support/proxies_poses_essai.h"
#include "model/params/parametres_calculateur.h"
#include "model/params/service_drv_personnes_salles.h"
#include "model/params/service_parametres_calculateur.h"
#include "model/params/support/services_non_attendus_modele.h"
#include "model/shared/table_drv_alternance.h"
#include "model/shared/table_drv_niveau.h"
#include "model/shared/table_drv_responsable.h"
#include "model/timetable/service_zyv_classes.h"
#include "model/timetable/service_zyv_previsionnel.h"
#include "model/timetable/table_zyv_alignement_previsionnel.h"
#include "model/timetable/table_zyv_classe.h"
#include "model/timetable/table_zyv_cours_previsionnel.h"
#include "model/timetable/table_zyv_groupe.h"
#include "model/timetable/table_zyv_service_previsionnel.h"
#include "storage/timetable/corrections_apres_chargement.h"

namespace nv::test {
namespace NV_FICHIER {

using G = TypeGenreRessource;

// The forecast courses' deletion, noted in the calls of its owner.
class TCoursPrevLignesEssai : public TObjetInterfacable, public virtual TNonAttendu<IServiceCoursPrevisionnel> {
  NV_CLASSE(TCoursPrevLignesEssai, TObjetInterfacable)
 public:
  // The double keeps references to the owner's call list and failure flag, not copies: its
  // deletions land in the same sequence as the owner's calls, and a flag raised after construction
  // takes effect at once.
  TCoursPrevLignesEssai(std::vector<std::string>& AAppels, bool& AEchec)
      : TObjetInterfacable(false), FAppels(AAppels), FEchec(AEchec) {}
  // The call is noted before the refusal, so a refused deletion still shows in the list while its
  // row stays in the table. When nothing refuses, the row is really destroyed, which lets a test
  // check the table as well as the call.
  void Supprimer(uint32_t ACours) override {
    FAppels.push_back("CoursPrev.Supprimer " + std::to_string(ACours));
    if (FEchec) throw Exception("refusé");
    Base->FCoursPrevisionnel->DetruireArticle(ACours);
  }
  // Null until the owner's Enregistrer fills it. Supprimer dereferences it without a test, so
  // registration must come before any deletion that is not refused.
  TBaseXiZYV* Base = nullptr;

 protected:
  // Answers for the forecast course interface first and leaves every other identifier to the base
  // class.
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override {
    return TrouverInterface<IServiceCoursPrevisionnel>(this, iid, obj) ||
           TObjetInterfacable::ObtenirInterface(iid, obj);
  }

 private:
  // Both referred objects belong to the owner and must live at least as long as this double.
  std::vector<std::string>& FAppels;
  bool& FEchec;
};

// One object stands for three services and owns the double of a fourth, so all four share one call
// list and one failure flag. Except for the passwords, which are only noted, an accepted call also
// changes the row or the setting, so a test can compare the result in the tables with the calls
// that led to it.
class TServicesLignesEssai : public TObjetInterfacable,
                             public virtual TNonAttendu<IServiceGroupe>,
                             public virtual TNonAttendu<IServiceParametresCalculateur>,
                             public virtual TNonAttendu<IServiceResponsable> {
  NV_CLASSE(TServicesLignesEssai, TObjetInterfacable)
 public:
  TServicesLignesEssai() : TObjetInterfacable(false) {}
  // Must run before a correction is called, because the overrides write through the base stored
  // here. CoursPrev gets the same base before it is registered, so it is usable from its first
  // call.
  void Enregistrer(TBaseXiZYV* ABase) {
    FBase = ABase;
    CoursPrev.Base = ABase;
    FPoses.Poser(ABase, static_cast<IServiceCoursPrevisionnel*>(&CoursPrev));
    // The object has several interface bases, so each cast picks the one under which it is
    // registered. Without the cast, the call would not say which of the three services is meant.
    FPoses.Poser(ABase, static_cast<IServiceGroupe*>(this));
    FPoses.Poser(ABase, static_cast<IServiceParametresCalculateur*>(this));
    FPoses.Poser(ABase, static_cast<IServiceResponsable*>(this));
  }

  // Noter comes first because it may throw: on a refusal the group keeps its old level. Otherwise
  // the row is read into a local copy, only its level is changed, and the whole row is written
  // back, so the name and the distribution mark survive.
  void ModifierNiveau(uint32_t AGroupe, uint32_t ANiveau) override {
    Noter("Groupe.ModifierNiveau " + std::to_string(AGroupe) + " " + std::to_string(ANiveau));
    TypeGroupe g = FBase->FGroupe->Get(AGroupe);
    g.NumeroNiveau = ANiveau;
    FBase->FGroupe->ModifierArticle(AGroupe, g);
  }
  // The value is noted as 1 or 0, then written through the parameter table's own setter, so a
  // later read of EtalerCoursSurSemaine shows it.
  void ModifierEtalerCoursSurSemaine_Optim(bool AVal) override {
    Noter(std::string("Calculateur.ModifierEtalerCoursSurSemaine_Optim ") + (AVal ? "1" : "0"));
    FBase->FParametresCalculateur->SetEtalerCoursSurSemaine_Optim(AVal);
  }
  // Only notes the call: no password is written, and the result is a null pointer. The numbers are
  // joined in the order received, so parents 4 and 7 give "[4,7]" followed by the option as an
  // integer.
  IPtr<IResultat> ModifierMotDePasseAleatoireTableau(const TCardinalDynArray& AResponsables,
                                                     TypeOptionOperationTableau AOption) override {
    std::string liste;
    for (uint32_t r : AResponsables) liste += (liste.empty() ? "" : ",") + std::to_string(r);
    Noter("Responsable.ModifierMotDePasseAleatoireTableau [" + liste + "] " +
          std::to_string(static_cast<int>(AOption)));
    return nullptr;
  }

  // Appels and Echec must stay declared before CoursPrev. Members are built in declaration order
  // and destroyed in reverse, so the two objects that CoursPrev refers to exist before it and
  // outlast it.
  std::vector<std::string> Appels;
  bool Echec = false;
  TCoursPrevLignesEssai CoursPrev{Appels, Echec};

 protected:
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override {
    return TrouverInterface<IServiceGroupe>(this, iid, obj) ||
           TrouverInterface<IServiceParametresCalculateur>(this, iid, obj) ||
           TrouverInterface<IServiceResponsable>(this, iid, obj) || TObjetInterfacable::ObtenirInterface(iid, obj);
  }

 private:
  // Adds the call to the list, then throws if Echec is set. Overrides call it before they write,
  // which is what keeps the tables unchanged on a refusal while the attempt stays visible.
  void Noter(const std::string& AAppel) {
    Appels.push_back(AAppel);
    if (Echec) throw Exception("refusé : " + AAppel);
  }
  TBaseXiZYV* FBase = nullptr;
  TProxiesPosesEssai FPoses;
};

// The translated texts of the test: the label of the level to look at again, when set.
std::string GLibelleNiveau1 = "NIVEAU 1";
// Reads the global label at each call, so a test can change it between two corrections without
// installing the hook again. Any other key gives an empty text.
std::string TexteTraduitEssai(const std::string& ACle) {
  return ACle == CleLibelleNiveauAReprendre ? GLibelleNiveau1 : std::string();
}

// Each test gets a new base with the doubles registered on it and the test's own translated texts
// in place of the current ones.
class CorrectionsSelonVersion : public ::testing::Test {
 protected:
  // Installing the hook returns the one it replaces, which is kept for the destructor. The label
  // is a global that outlives each test, so it is set again here in case an earlier test changed
  // it.
  CorrectionsSelonVersion() : FHookPrecedent(InstallerHookTexteTraduit(&TexteTraduitEssai)) {
    Services.Enregistrer(B.B);
    GLibelleNiveau1 = "NIVEAU 1";
  }
  // The hook is global to the program, so the previous one is put back; otherwise later tests
  // would go on reading this test's texts.
  ~CorrectionsSelonVersion() override { InstallerHookTexteTraduit(FHookPrecedent); }

  // Creates the level, then declares it as the predefined level of its origin, which needs the
  // number just obtained. This is how a group named "4 LATIN" can later be led to the level of
  // origin OCN_Pre_4EME, whatever that level's label.
  uint32_t Niveau(const std::string& ALibelle,
                  TypeOrigineCreationNiveau AOrigine = TypeOrigineCreationNiveau::OCN_Utilisateur) {
    const uint32_t n = B.Article(*B->FNiveau, [&](TypeNiveau& niveau) {
      niveau.Libelle = ALibelle;
      niveau.OrigineCreation = AOrigine;
    });
    B->FNiveau->AjouterNiveauPredefini(AOrigine, n);
    return n;
  }
  uint32_t Classe(uint32_t ANiveau) {
    const uint32_t c = B.Classe();
    TypeClasse classe = B->FClasse->Get(c);
    classe.NumeroNiveau = ANiveau;
    B->FClasse->ModifierArticle(c, classe);
    return c;
  }
  uint32_t Groupe(const std::string& ANom, uint32_t ANiveau, bool ARepartition) {
    return B.Article(*B->FGroupe, [&](TypeGroupe& g) {
      g.Nom = ANom;
      g.NumeroNiveau = ANiveau;
      g.CreeParRepartition = ARepartition;
    });
  }
  uint32_t NiveauDe(uint32_t AGroupe) { return B->FGroupe->Get(AGroupe).NumeroNiveau; }

  // B is declared before Services, so the base is destroyed after the doubles that hold a pointer
  // to it.
  TBaseZyvCourante B;
  TServicesLignesEssai Services;

 private:
  THookTexteTraduit FHookPrecedent;
};

TEST_F(CorrectionsSelonVersion, NiveauxDesGroupes) {
  const uint32_t aRevoir = Niveau("NIVEAU 1");
  const uint32_t troisieme = Niveau("3EME", TypeOrigineCreationNiveau::OCN_Pre_3EME);
  const uint32_t quatrieme = Niveau("4EME", TypeOrigineCreationNiveau::OCN_Pre_4EME);
  const uint32_t c3a = Classe(troisieme), c3b = Classe(troisieme), c4 = Classe(quatrieme);
  // The part belongs to c3b, not to c3a, so REP1 below mixes a class and a part of two different
  // classes. It is still corrected, since both lead to the level 3EME.
  const uint32_t partie3 = B.Partie(c3b);

  const uint32_t communs = Groupe("REP1", aRevoir, true);  // a class and a part of the same level
  B.Composante(communs, G::Classe, c3a);
  B.Composante(communs, G::PartieDivision, partie3);
  const uint32_t differents = Groupe("REP2", aRevoir, true);  // two levels: kept
  B.Composante(differents, G::Classe, c3a);
  B.Composante(differents, G::Classe, c4);
  const uint32_t nomme = Groupe("4 LATIN", aRevoir, false);  // no component: its name gives the level
  const uint32_t sansNiveauDeNom = Groupe("LATIN", aRevoir, false);
  // Its name points to 3EME and its component to 4EME, yet neither is applied: the name counts
  // only without components, and the components only for a group made by the distribution.
  const uint32_t avecComposante = Groupe("3 GREC", aRevoir, false);  // not made by the distribution
  B.Composante(avecComposante, G::Classe, c4);
  // Its single component is of 4EME, which would move it if its own level were the one labelled
  // "NIVEAU 1". It stays on 3EME because only groups of that labelled level are candidates.
  const uint32_t autreNiveau = Groupe("REP3", troisieme, true);  // another level: never looked at
  B.Composante(autreNiveau, G::Classe, c4);
  const uint32_t vide = Groupe("REP4", aRevoir, true);  // made by the distribution, no component

  const TCardinalDynArray corriges = CorrigerNiveauxDesGroupes(*B.B);

  const struct {
    uint32_t Groupe;
    uint32_t Niveau;
  } attendus[] = {{communs, troisieme},      {differents, aRevoir},    {nomme, quatrieme}, {sansNiveauDeNom, aRevoir},
                  {avecComposante, aRevoir}, {autreNiveau, troisieme}, {vide, aRevoir}};
  for (const auto& a : attendus) EXPECT_EQ(NiveauDe(a.Groupe), a.Niveau) << B->FGroupe->Get(a.Groupe).Nom.VersChaine();
  EXPECT_EQ(corriges, (TCardinalDynArray{communs, nomme}));
  // Exactly two calls are expected, so a group that keeps its level must not be rewritten with the
  // same value.
  EXPECT_EQ(Services.Appels, (std::vector<std::string>{
                                 "Groupe.ModifierNiveau " + std::to_string(communs) + " " + std::to_string(troisieme),
                                 "Groupe.ModifierNiveau " + std::to_string(nomme) + " " + std::to_string(quatrieme)}));
}

TEST_F(CorrectionsSelonVersion, NiveauxDesGroupesSansTexteTraduitOuSansNiveau) {
  const uint32_t vide = Niveau("");
  const uint32_t quatrieme = Niveau("4EME", TypeOrigineCreationNiveau::OCN_Pre_4EME);
  const uint32_t g = Groupe("4 LATIN", vide, false);
  // The group's level also has an empty label. If an empty text were searched for like any other,
  // that level would match and "4 LATIN" would move to 4EME; the run must stop before the search.
  GLibelleNiveau1.clear();  // no language module: no label to look for
  EXPECT_TRUE(CorrigerNiveauxDesGroupes(*B.B).empty());
  GLibelleNiveau1 = "NIVEAU 1";  // a label no level bears
  EXPECT_TRUE(CorrigerNiveauxDesGroupes(*B.B).empty());
  EXPECT_EQ(NiveauDe(g), vide);
  EXPECT_NE(quatrieme, 0u);
  EXPECT_TRUE(Services.Appels.empty());
}

TEST_F(CorrectionsSelonVersion, NiveauxDesGroupesServiceQuiRefuse) {
  const uint32_t aRevoir = Niveau("NIVEAU 1");
  Niveau("4EME", TypeOrigineCreationNiveau::OCN_Pre_4EME);
  const uint32_t g = Groupe("4 LATIN", aRevoir, false);
  Services.Echec = true;
  // The exception must reach the caller rather than be swallowed. The double throws before
  // writing, so the group is still on its first level afterwards.
  EXPECT_THROW(CorrigerNiveauxDesGroupes(*B.B), Exception);
  EXPECT_EQ(NiveauDe(g), aRevoir);
}

TEST_F(CorrectionsSelonVersion, CoursPrevisionnelsAlignes) {
  TXiCoursPrevisionnel& cours = *B->FCoursPrevisionnel;
  // A service is tied to an alignment through a row of the alignment's subjects, not directly.
  // Passing 0 creates no such row and leaves the service outside alignments.
  auto service = [&](uint32_t AAlignement) {
    const uint32_t alignementMatiere =
        AAlignement ? B.Article(*B->FAlignementMatierePrevisionnel,
                                [&](TypeAlignementMatierePrevisionnel& a) { a.NumeroAlignementPrev = AAlignement; })
                    : 0;
    return B.Article(*B->FServicePrevisionnel,
                     [&](TypeServicePrevisionnel& s) { s.NumeroAlignementMatiere = alignementMatiere; });
  };
  auto coursPrev = [&](uint32_t AService, uint32_t AAlignement) {
    return B.Article(cours, [&](TypeCoursPrevisionnel& c) {
      c.NumeroServicePrev = AService;
      c.NumeroAlignementPrev = AAlignement;
    });
  };
  const uint32_t alignement = B.Article(*B->FAlignementPrevisionnel, [](TypeAlignementPrevisionnel&) {});
  const uint32_t sansCoursCommun = B.Article(*B->FAlignementPrevisionnel, [](TypeAlignementPrevisionnel&) {});
  const uint32_t s1 = service(alignement), s2 = service(alignement), s3 = service(sansCoursCommun), hors = service(0);
  // This course carries an alignment and no service. Its presence makes propre1 superfluous, since
  // s1 belongs to the same alignment.
  const uint32_t commun = coursPrev(0, alignement);
  const uint32_t propre1 = coursPrev(s1, 0);
  const uint32_t propre3 = coursPrev(s3, 0);  // its alignment has no common course: kept
  const uint32_t propreHors = coursPrev(hors, 0);
  EXPECT_NE(s2, 0u);

  // The empty alternation as an older version left it: with a week.
  const uint32_t videAlt = B.Article(*B->FAlternance, [](TypeAlternance& a) {
    a.OrigineCreation = TypeOrigineCreationAlternance::OCA_Vide;
    a.Code = TypeChaineCourte3("V");
    a.DomaineAlternance = TypeDomaine::DeSemaine(3);
  });
  // Setting the origin on the row is not all: the table is also told which row is its standard
  // empty alternation.
  B->FAlternance->_AffecterAlternanceStd(TypeOrigineCreationAlternance::OCA_Vide, videAlt);

  EXPECT_EQ(CorrigerCoursPrevisionnelsAlignes(*B.B), (TCardinalDynArray{propre1}));
  EXPECT_FALSE(cours.Existe(propre1));
  for (uint32_t garde : {commun, propre3, propreHors}) EXPECT_TRUE(cours.Existe(garde)) << garde;
  EXPECT_TRUE(B->FAlternance->Get(videAlt).DomaineAlternance.EstVide());
  // The alternation is emptied too, but the only service call noted is the deletion.
  EXPECT_EQ(Services.Appels, (std::vector<std::string>{"CoursPrev.Supprimer " + std::to_string(propre1)}));

  Services.Appels.clear();
  EXPECT_TRUE(CorrigerCoursPrevisionnelsAlignes(*B.B).empty()) << "a second run finds nothing";
  EXPECT_TRUE(Services.Appels.empty());
}

TEST_F(CorrectionsSelonVersion, EtalementCoursSurSemaine) {
  // The default is read from a freshly built value rather than written here, so the test holds
  // whichever default the model has.
  const bool parDefaut = TypeValeursCalculateur{}.EtalerCoursSurSemaine;
  EXPECT_FALSE(CorrigerEtalementCoursSurSemaine(*B.B)) << "already the default";
  EXPECT_TRUE(Services.Appels.empty());
  // Written straight into the table, not through the service, so that the only call noted
  // afterwards is the one made by the correction.
  B->FParametresCalculateur->SetEtalerCoursSurSemaine_Optim(!parDefaut);
  EXPECT_TRUE(CorrigerEtalementCoursSurSemaine(*B.B));
  EXPECT_EQ(B->FParametresCalculateur->EtalerCoursSurSemaine(), parDefaut);
  EXPECT_EQ(Services.Appels, (std::vector<std::string>{std::string("Calculateur.ModifierEtalerCoursSurSemaine_Optim ") +
                                                       (parDefaut ? "1" : "0")}));
}

TEST_F(CorrectionsSelonVersion, MotsDePasseAleatoiresDeTousLesResponsables) {
  DonnerMotsDePasseAleatoiresResponsables(*B.B);
  EXPECT_TRUE(Services.Appels.empty()) << "no parent, no call";
  const uint32_t r1 = B.Article(*B->FResponsable, [](TypeResponsable& r) { r.Nom = "A"; });
  const uint32_t r2 = B.Article(*B->FResponsable, [](TypeResponsable& r) { r.Nom = "B"; });
  DonnerMotsDePasseAleatoiresResponsables(*B.B);
  // Both parents go in a single call, in the order of their creation, with the option to go on
  // after an error.
  EXPECT_EQ(Services.Appels,
            (std::vector<std::string>{
                "Responsable.ModifierMotDePasseAleatoireTableau [" + std::to_string(r1) + "," + std::to_string(r2) +
                "] " + std::to_string(static_cast<int>(TypeOptionOperationTableau::OOT_ContinuerSiErreur))}));
}

// The message of a session the treatments modified goes to the event journal (a server has no window);
// the version rows run through the server's steps.
TEST_F(CorrectionsSelonVersion, LesEtapesDuServeurJournalisentLaSessionModifieeEtCorrigentLesLignes) {
  TJournauxEspionEnregistre journaux;
  TEtapesApresChargementServeur etapes(*B.B);
  etapes.Executer(TypeEtapeApresChargement::MessageSessionModifiee);
  EXPECT_EQ(
      journaux->Textes({&TEvenementEspion::Categorie, &TEvenementEspion::Priorite, &TEvenementEspion::Description}),
      (std::vector<std::string>{std::string("Base|Avertissement|") + MsgSessionModifieeApresLecture}));
  // Without this opposite value the spreading step would find nothing to change and make no call,
  // and the count of two below would not be reached. The parent created next plays the same part
  // for the password step.
  B->FParametresCalculateur->SetEtalerCoursSurSemaine_Optim(!TypeValeursCalculateur{}.EtalerCoursSurSemaine);
  const uint32_t r = B.Article(*B->FResponsable, [](TypeResponsable& p) { p.Nom = "A"; });
  etapes.Executer(TypeEtapeApresChargement::L15_EtalerCoursSurSemaine);
  etapes.Executer(TypeEtapeApresChargement::L25_MotsDePasseResponsables);
  EXPECT_EQ(Services.Appels.size(), 2u);
  EXPECT_EQ(Services.Appels.back(),
            "Responsable.ModifierMotDePasseAleatoireTableau [" + std::to_string(r) + "] " +
                std::to_string(static_cast<int>(TypeOptionOperationTableau::OOT_ContinuerSiErreur)));
}

}  // namespace NV_FICHIER
}  // namespace nv::test
