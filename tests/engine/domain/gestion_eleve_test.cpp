// Student management over a small current base and recording doubles of the services: the pairs of
// unlinked parts sharing pupils and the states of their pupils (2, 1, 3), the link toggle, the
// unchecking of a common pupil in every pair of that part, Valider only without a pair still `Bonhomme`
// and what it asks of the services, Annuler (and the headless window) turning management by pupils off,
// no pair showing nothing; the end of a step: the sizes removed on Yes, no extraction question without a
// recorded change, the groups of a re-linked pair recorded, extracted and shown; the reset of the pupils'
// display by kind and rank; the tracker's message by counts; a re-linked pair's placed courses that now
// meet unplaced and recorded; the question before a pupil leaves its last part of a partition; the
// application's subscribers told when management by pupils goes off.
#include "engine/domain/gestion_eleve.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/application_client_serveur.h"
#include "core/extensions.h"
#include "engine/domain/support/base_zyv_courante.h"
#include "engine/domain/support/services_moteur_essai.h"
#include "model/params/parametres_configuration.h"
#include "model/params/support/services_non_attendus_modele.h"
#include "model/timetable/table_zyv_classe.h"
#include "model/timetable/table_zyv_cours.h"
#include "model/timetable/table_zyv_groupe.h"
#include "model/timetable/table_zyv_partie_de_classe.h"
#include "model/timetable/table_zyv_relation_ressource_eleve.h"

namespace nv::test {
namespace NV_FICHIER {

using G = TypeGenreRessource;
using L = TypeEtatDuLien;

// Gives "[4 9 12]" for three numbers and "[]" for none. While the text is only the opening bracket
// its size is 1, so the first number gets no space before it.
std::string Texte(const TCardinalDynArray& ANumeros) {
  std::string texte = "[";
  for (uint32_t n : ANumeros) texte += (texte.size() > 1 ? " " : "") + std::to_string(n);
  return texte + "]";
}
// A bool converts to 0 or 1 here, which is how the flags appear in the logs. A negative value
// would wrap around, so signed ranks go through std::to_string instead.
std::string N(uint32_t AValeur) { return std::to_string(AValeur); }

// The services the tools call, noted in one log; nothing is applied.
class TServicesEleves : public TObjetInterfacable,
                        public TEnregistreurServices,
                        public virtual TNonAttendu<IServiceRelationPartiesDeClasse>,
                        public virtual TNonAttendu<IServiceParametresConfiguration>,
                        public virtual TNonAttendu<IServiceRelationRessourceEleve> {
  NV_CLASSE(TServicesEleves, TObjetInterfacable)
 public:
  // The doubles that live on the stack pass false to the base class, unlike TAbonneEssai, which
  // passes true and is held by an IPtr. The Noter answer makes unexpected calls appear in the log
  // too.
  explicit TServicesEleves(TBaseXi* ABase) : TObjetInterfacable(false), FBase(ABase) {
    Reponse = TypeReponseDouble::Noter;
  }
  void Enregistrer() {
    // One object answers for three services. Each cast selects the sub-object of that interface,
    // since the three have different addresses within the object.
    Inscrire(FBase, {{IServiceRelationPartiesDeClasse::IID, static_cast<IServiceRelationPartiesDeClasse*>(this)},
                     {IServiceParametresConfiguration::IID, static_cast<IServiceParametresConfiguration*>(this)},
                     {IServiceRelationRessourceEleve::IID, static_cast<IServiceRelationRessourceEleve*>(this)}});
  }
  // The base belongs to the fixture and outlives this local object, so the services must be taken
  // out before the object goes.
  ~TServicesEleves() override { Desinscrire(); }
  TBaseXi* FBase;

 protected:
  // The interfaces are tried in turn and the first match ends the search; an identifier that none
  // of them knows goes to the base class.
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override {
    return TrouverInterface<IServiceRelationPartiesDeClasse>(this, iid, obj) ||
           TrouverInterface<IServiceParametresConfiguration>(this, iid, obj) ||
           TrouverInterface<IServiceRelationRessourceEleve>(this, iid, obj) ||
           TObjetInterfacable::ObtenirInterface(iid, obj);
  }

 public:
  void ModifierCreationManuelle(uint32_t ALien, bool AValeur) override {
    Entrer("Liens.ModifierCreationManuelle " + N(ALien) + " " + N(AValeur));
  }
  void LierLesParties(uint32_t AP1, uint32_t AP2, bool AObligatoire, bool AManuelle) override {
    Entrer("Liens.LierLesParties " + N(AP1) + " " + N(AP2) + " " + N(AObligatoire) + " " + N(AManuelle));
    // The hook runs after the call is noted. Left empty, the link is only logged and the base
    // stays as it was, which the tests on the log rely on.
    if (Lier) Lier(AP1, AP2);
  }
  std::function<void(uint32_t, uint32_t)> Lier;  // what LierLesParties writes, when given
  void ModifierGestionParEleves(bool AValeur) override { Entrer("Config.ModifierGestionParEleves " + N(AValeur)); }
  void ModifierGenreAffichageEtRangRessourceEleve(TypeGenreAffichageRessourceEleve AGenre, int32_t ARang) override {
    // The rank is signed and can be -1, so it is not sent through N, which would write 4294967295.
    Entrer("Config.ModifierGenreAffichageEtRangRessourceEleve " + N(static_cast<uint32_t>(AGenre)) + " " +
           std::to_string(ARang));
  }
  void Supprimer(uint32_t ARelation, bool AGestion, bool ALiensAuto, bool ADelegue) override {
    // The three flags are written without a space between them: "100" means AGestion true,
    // ALiensAuto false and ADelegue false.
    Entrer("Membres.Supprimer " + N(ARelation) + " " + N(AGestion) + N(ALiensAuto) + N(ADelegue));
  }
};

// Stands for the class, group and part services at once. The log does not name the service called,
// so a test recognises it by the article numbers in the line.
class TEffectifsEssai : public TObjetInterfacable,
                        public TEnregistreurServices,
                        public virtual TNonAttendu<IServiceClasse>,
                        public virtual TNonAttendu<IServiceGroupe>,
                        public virtual TNonAttendu<IServicePartieDeClasse> {
  NV_CLASSE(TEffectifsEssai, TObjetInterfacable)
 public:
  explicit TEffectifsEssai(TBaseXi* ABase) : TObjetInterfacable(false), FBase(ABase) {
    Reponse = TypeReponseDouble::Noter;
  }
  void Enregistrer() {
    Inscrire(FBase, {{IServiceClasse::IID, static_cast<IServiceClasse*>(this)},
                     {IServiceGroupe::IID, static_cast<IServiceGroupe*>(this)},
                     {IServicePartieDeClasse::IID, static_cast<IServicePartieDeClasse*>(this)}});
  }
  ~TEffectifsEssai() override { Desinscrire(); }
  TBaseXi* FBase;

 protected:
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override {
    return TrouverInterface<IServiceClasse>(this, iid, obj) || TrouverInterface<IServiceGroupe>(this, iid, obj) ||
           TrouverInterface<IServicePartieDeClasse>(this, iid, obj) || TObjetInterfacable::ObtenirInterface(iid, obj);
  }

 public:
  // This single method overrides the one declared by each of the three services. Removing the
  // sizes of articles 3 and 5 is logged as "Effectifs [3 5] 0", and the caller gets a null result.
  IPtr<IResultat> ModifierEffectifTableau(const TCardinalDynArray& ANumeros, uint32_t AEffectif,
                                          TypeOptionOperationTableau) override {
    Entrer("Effectifs " + Texte(ANumeros) + " " + N(AEffectif));
    return nullptr;
  }
};

// The window layer: its answers and what the window does before it closes.
class TDialoguesEssai : public TObjetInterfacable, public virtual IDialoguesGestionEleve {
  NV_CLASSE(TDialoguesEssai, TObjetInterfacable)
 public:
  TDialoguesEssai() : TObjetInterfacable(false) {
    // The dictionary is shared by the whole process, so declaring this object is enough for the
    // code under test to find it. Until a test declares one, that code runs headless.
    TSingletonDictionnaireExtensions::AjouterExtension(IDialoguesGestionEleve::IID,
                                                       static_cast<IDialoguesGestionEleve*>(this));
  }
  // Without this removal the dictionary would keep a pointer to a destroyed object, and the
  // headless tests that follow would call it.
  ~TDialoguesEssai() override { TSingletonDictionnaireExtensions::SupprimerExtension(IDialoguesGestionEleve::IID); }

  bool ConfirmerOuiNon(const std::string& AMessage) override {
    Appels.push_back("OuiNon " + AMessage);
    return Oui;
  }
  bool ConfirmerExtractionDonneesModifiees(const std::string& ATitre, const std::string& AMessage) override {
    Appels.push_back("Extraction " + ATitre + " | " + AMessage);
    return Extraire;
  }
  // The number of pairs is logged before the callback can change anything. The callback plays the
  // user; when there is none, the window closes without validation, which counts as Annuler.
  void AfficherElevesEnCommun(TElevesEnCommun& AModele) override {
    Appels.push_back("Fenetre " + N(static_cast<uint32_t>(AModele.Paires().size())));
    if (Fenetre) Fenetre(AModele);
  }
  void AfficherDonneesExtraites(bool ACours) override { Appels.push_back("Afficher " + N(ACours)); }
  void RafraichirAffichageEleves() override { Appels.push_back("Rafraichir"); }

  // Both answers are No unless a test changes them, so a confirmation that a test did not plan
  // refuses the action.
  bool Oui = false, Extraire = false;
  std::function<void(TElevesEnCommun&)> Fenetre;
  std::vector<std::string> Appels;

 protected:
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override {
    return TrouverInterface<IDialoguesGestionEleve>(this, iid, obj) || TObjetInterfacable::ObtenirInterface(iid, obj);
  }
};

// Class C with parts P1 (pupils 1, 2, 4), P2 (1, 3) and P3 (4), and P4 linked to P1 sharing pupil 2;
// an other class D whose two parts share nothing. Pairs: (P1, P2) on pupil 1, (P1, P3) on pupil 4.
class GestionEleve : public ::testing::Test {
 protected:
  // The order of creation matters: the test on sizes expects the classes as C, D and the parts as
  // P1 to P4, D1, D2.
  GestionEleve() {
    C = B.Classe(30);
    P1 = B.Partie(C, 15);
    P2 = B.Partie(C, 15);
    P3 = B.Partie(C);
    P4 = B.Partie(C);
    D = B.Classe();
    D1 = B.Partie(D);
    D2 = B.Partie(D);
    // P1 shares one pupil with each of the other parts of C: 1 with P2, 4 with P3 and 2 with P4.
    // P2, P3 and P4 share none among themselves.
    for (uint32_t e : {1u, 2u, 4u}) B.Membre(G::PartieDivision, P1, e);
    for (uint32_t e : {1u, 3u}) B.Membre(G::PartieDivision, P2, e);
    B.Membre(G::PartieDivision, P3, 4);
    // Pupil 2 would make (P1, P4) a third pair; only the link written below keeps it out.
    B.Membre(G::PartieDivision, P4, 2);
    B.Membre(G::PartieDivision, D1, 7);
    B.Membre(G::PartieDivision, D2, 8);
    // A link is two articles, one in each direction, and both numbers are kept because Valider
    // addresses both. The captures rename a and b since C++17 does not let a lambda capture
    // structured bindings directly.
    for (auto [a, b] : {std::pair{P1, P4}, std::pair{P4, P1}})
      Lien.push_back(B.Article(*B->FRelationPartiesDeClasse, [&, &a = a, &b = b](TypeRelationPartiesDeClasse& l) {
        l.NumeroPartie1 = a;
        l.NumeroPartie2 = b;
      }));
  }
  // Writes each row as pair:pupil=state/edited state. "0:1=3/3" is pupil 1 of the first pair, in
  // both parts and not yet edited.
  std::vector<std::string> Lignes(const TElevesEnCommun& AModele) {
    std::vector<std::string> lignes;
    for (const TypeEleveEnCommun& e : AModele.Eleves())
      lignes.push_back(N(e.NumeroPartieEleve) + ":" + N(e.NumeroEleve) + "=" + N(e.EtatCoches) + "/" +
                       N(e.EtatCochesEdites));
    return lignes;
  }
  // Rows are sorted by pair, state and pupil, so tests ask for a row by its pair and pupil rather
  // than by a fixed index. 999 stands for a row not found.
  uint32_t Rang(const TElevesEnCommun& AModele, uint32_t APaire, uint32_t AEleve) {
    for (uint32_t r = 0; r < AModele.Eleves().size(); ++r)
      if (AModele.Eleves()[r].NumeroPartieEleve == APaire && AModele.Eleves()[r].NumeroEleve == AEleve) return r;
    return 999;
  }

  TBaseZyvCourante B;
  uint32_t C = 0, P1 = 0, P2 = 0, P3 = 0, P4 = 0, D = 0, D1 = 0, D2 = 0;
  std::vector<uint32_t> Lien;
};

TEST_F(GestionEleve, PairsOfUnlinkedPartsAndTheirPupilStates) {
  TElevesEnCommun m;
  m.Construire(*B.B);
  ASSERT_EQ(m.Paires().size(), 2u) << "the linked parts and the parts sharing no pupil make no pair";
  EXPECT_EQ(m.Paires()[0].NumeroPartie1, P1);
  EXPECT_EQ(m.Paires()[0].NumeroPartie2, P2);
  EXPECT_EQ(m.Paires()[1].NumeroPartie2, P3);
  EXPECT_EQ(m.Paires()[0].NumeroClasse, C);
  // Each pair starts as Bonhomme, because sharing a pupil is the very reason it is listed.
  for (const auto& p : m.Paires()) EXPECT_EQ(p.EtatDuLien, L::Bonhomme);
  // By pair, then state (1 in part 2 alone, 2 in part 1 alone, 3 in both), then pupil.
  EXPECT_EQ(Lignes(m),
            (std::vector<std::string>{"0:3=1/1", "0:2=2/2", "0:4=2/2", "0:1=3/3", "1:1=2/2", "1:2=2/2", "1:4=3/3"}));
  // The first pair joins {1, 2, 4} and {1, 3}: four different pupils, of whom only pupil 1 is in
  // both.
  EXPECT_EQ(m.NombreCochesDansLesDeux(0), 1u);
  EXPECT_EQ(m.NombreEleves(0), 4u);
}

TEST_F(GestionEleve, UncheckingAndLinkingDecideValider) {
  TElevesEnCommun m;
  m.Construire(*B.B);
  EXPECT_FALSE(m.ValiderPossible());
  EXPECT_FALSE(m.BasculerCoche(Rang(m, 0, 2), 1)) << "only a common pupil can be clicked";
  // The second argument is the part, 1 or 2, that the pupil is unchecked from. Taken out of part
  // 1, pupil 1 keeps only the check of part 2, and the pair has no common pupil left.
  ASSERT_TRUE(m.BasculerCoche(Rang(m, 0, 1), 1));
  EXPECT_EQ(m.Eleves()[Rang(m, 0, 1)].EtatCochesEdites, CochePartie2);
  EXPECT_EQ(m.Paires()[0].EtatDuLien, L::Rien);
  EXPECT_FALSE(m.ValiderPossible()) << "the second pair still has its pupil in both parts";
  m.BasculerLien(1);
  EXPECT_EQ(m.Paires()[1].EtatDuLien, L::Lien);
  // One pair is now Rien and the other Lien. Valider needs no pair at Bonhomme, not one particular
  // state for all.
  EXPECT_TRUE(m.ValiderPossible());
  // Leaving the link works the state out again from the edited checks, so pupil 4, still in both
  // parts, brings Bonhomme back.
  m.BasculerLien(1);
  EXPECT_EQ(m.Paires()[1].EtatDuLien, L::Bonhomme) << "back from the link while a pupil is in both";
  m.BasculerLien(1);
  // A second click on the same part puts the check back, which makes the first pair Bonhomme
  // again.
  ASSERT_TRUE(m.BasculerCoche(Rang(m, 0, 1), 1));
  EXPECT_EQ(m.Paires()[0].EtatDuLien, L::Bonhomme) << "checked again";
  // The same pupil can be taken out of either part; this time it is part 2, and the pair again
  // ends at Rien.
  ASSERT_TRUE(m.BasculerCoche(Rang(m, 0, 1), 2));
  EXPECT_EQ(m.Paires()[0].EtatDuLien, L::Rien);
  // The first call sets the link and the second removes it. Since pupil 1 is no longer in both
  // parts, the pair falls back to Rien and not to Bonhomme.
  m.BasculerLien(0);
  m.BasculerLien(0);
  EXPECT_EQ(m.Paires()[0].EtatDuLien, L::Rien) << "back from the link with no pupil in both";
}

TEST_F(GestionEleve, ValiderTakesPupilsOutAndLinksTheAskedPairs) {
  TServicesEleves services(B.B);
  services.Enregistrer();
  TElevesEnCommun m;
  m.Construire(*B.B);
  // Both pairs are still Bonhomme, so Valider must refuse before it calls any service; the empty
  // log proves that nothing was half done.
  EXPECT_FALSE(m.Valider(*B.B));
  EXPECT_TRUE(services.Appels.empty());
  // The two pairs are settled in the two possible ways, a pupil taken out for the first and a link
  // for the second, so one validation goes through both paths.
  ASSERT_TRUE(m.BasculerCoche(Rang(m, 0, 1), 2));
  m.BasculerLien(1);
  ASSERT_TRUE(m.Valider(*B.B));
  EXPECT_TRUE(m.Valide());
  // The double deletes nothing, so the membership of pupil 1 in P2 can still be looked up after
  // Valider.
  const uint32_t membre = B->FRelationRessourceEleve->NumeroArticleDeGenreRessourceEtEleve(G::PartieDivision, P2, 1);
  // The order is part of what is checked: both articles of the existing P1-P4 link are marked
  // manual first, then the pupil is removed, then the new link is asked for. The final "1 0" reads
  // obligatory, not manual.
  EXPECT_EQ(services.Appels, (std::vector<std::string>{"Liens.ModifierCreationManuelle " + N(Lien[0]) + " 1",
                                                       "Liens.ModifierCreationManuelle " + N(Lien[1]) + " 1",
                                                       "Membres.Supprimer " + N(membre) + " 100",
                                                       "Liens.LierLesParties " + N(P1) + " " + N(P3) + " 1 0"}));
}

TEST_F(GestionEleve, WithoutValidationManagementByPupilsGoesOff) {
  TServicesEleves services(B.B);
  services.Enregistrer();
  // No dialogue double is declared yet at this point. The function answers true because offending
  // pairs were found, whatever the window answered.
  EXPECT_TRUE(VerifierElevesEnCommun(*B.B)) << "headless: the window answers Annuler";
  EXPECT_EQ(services.Appels, (std::vector<std::string>{"Config.ModifierGestionParEleves 0"}));
  TDialoguesEssai dialogues;
  // The same request is expected again from the second call, so the log has to start empty.
  services.Appels.clear();
  EXPECT_TRUE(VerifierElevesEnCommun(*B.B));
  // The window was shown with its two pairs, but with no callback nobody validated, and the
  // outcome is the same as headless.
  EXPECT_EQ(dialogues.Appels, (std::vector<std::string>{"Fenetre 2"}));
  EXPECT_EQ(services.Appels, (std::vector<std::string>{"Config.ModifierGestionParEleves 0"}));
}

TEST_F(GestionEleve, NoOffendingPairShowsNothing) {
  TServicesEleves services(B.B);
  services.Enregistrer();
  TDialoguesEssai dialogues;
  // With no pupil in any part there is no common pupil, hence no pair. The answer is then false,
  // no window opens and management by pupils is left on.
  B->FRelationRessourceEleve->Vider();
  EXPECT_FALSE(VerifierElevesEnCommun(*B.B));
  EXPECT_TRUE(dialogues.Appels.empty());
  EXPECT_TRUE(services.Appels.empty());
}

TEST_F(GestionEleve, EndOfStepRemovesSizesOnYesAndAsksNoExtractionWithoutChange) {
  TServicesEleves services(B.B);
  services.Enregistrer();
  TEffectifsEssai effectifs(B.B);
  effectifs.Enregistrer();
  TDialoguesEssai dialogues;
  dialogues.Oui = true;
  // Plays a user who links both pairs and validates. The lambda captures nothing, so it reaches
  // the base through BaseZyvCourante.
  dialogues.Fenetre = [](TElevesEnCommun& M) {
    M.BasculerLien(0);
    M.BasculerLien(1);
    M.Valider(*BaseZyvCourante());
  };
  // Linking pairs again records the groups that hold both parts. With no component left there is
  // none to record, and so no reason to ask about extraction.
  B->FRelationGroupeComposante->Vider();
  EXPECT_EQ(TerminerGestionEleves(*B.B, false), 1);
  // The tracker exists only during the step and must be gone once the step has ended.
  EXPECT_EQ(GestionEleveCourante(), nullptr);
  // The two entries are the window and the question on sizes. That question is not logged in the
  // tests that pass false as third argument.
  ASSERT_EQ(dialogues.Appels.size(), 2u) << "no recorded change: no extraction question";
  EXPECT_EQ(dialogues.Appels[1], "OuiNon " + QuestionEffectifsSaisis(false));
  // One call covers all the classes and another all the parts, D and its parts included although
  // they had no offending pair.
  EXPECT_EQ(effectifs.Appels, (std::vector<std::string>{"Effectifs " + Texte({C, D}) + " 0",
                                                        "Effectifs " + Texte({P1, P2, P3, P4, D1, D2}) + " 0"}))
      << "the groups' table holds only its empty article";
}

TEST_F(GestionEleve, ReLinkedPartsRecordTheirGroupsWhichAreExtractedAndShown) {
  TServicesEleves services(B.B);
  services.Enregistrer();
  TDialoguesEssai dialogues;
  dialogues.Extraire = true;
  const uint32_t g = B.Groupe(), autre = B.Groupe();
  // Group g holds both parts of the pair (P1, P3), so linking that pair again concerns it. The
  // other group holds P1 alone and must stay out of the extraction.
  B.Composante(g, G::PartieDivision, P1);
  B.Composante(g, G::PartieDivision, P3);
  B.Composante(autre, G::PartieDivision, P1);
  dialogues.Fenetre = [](TElevesEnCommun& M) {
    M.BasculerLien(0);
    M.BasculerLien(1);
    M.Valider(*BaseZyvCourante());
  };
  // The third argument is false, and the log then holds the window, the extraction question and
  // the display, with no question on sizes.
  TerminerGestionEleves(*B.B, true, false);
  ASSERT_EQ(dialogues.Appels.size(), 3u);
  EXPECT_EQ(dialogues.Appels[0], "Fenetre 2");
  EXPECT_NE(dialogues.Appels[1].find("Extraction "), std::string::npos);
  EXPECT_EQ(dialogues.Appels[2], "Afficher 0") << "groups alone changed: the groups' tab";
  // Saying yes to the extraction marks the recorded group itself in its table, which is how the
  // selection reaches the display.
  EXPECT_TRUE(B->FGroupe->Get(g).EstExtrait);
  EXPECT_FALSE(B->FGroupe->Get(autre).EstExtrait);
}

// Pair 1 (P1, P3) linked again: K1 of P1 and K3 of P3 stand at the same place, K2 of P3 elsewhere, K4 of
// P1 beside a course of another class: K1 is unplaced (the first part's courses are checked first) and
// recorded, so the courses are extracted and the display moves to them; the others keep their places.
TEST_F(GestionEleve, ReLinkedPartsUnplaceTheCoursesThatNowMeet) {
  TServicesEleves services(B.B);
  services.Enregistrer();
  // Here the link has to exist in the base, in both directions, because the search for courses
  // that meet runs on related parts. A link merely noted would leave P1 and P3 unrelated.
  services.Lier = [&](uint32_t AP1, uint32_t AP2) {
    for (auto [a, b] : {std::pair{AP1, AP2}, std::pair{AP2, AP1}})
      B.Article(*B->FRelationPartiesDeClasse, [&, &a = a, &b = b](TypeRelationPartiesDeClasse& l) {
        l.NumeroPartie1 = a;
        l.NumeroPartie2 = b;
      });
  };
  TServicesMoteurEssai cours;
  cours.Enregistrer(B.B);
  TDialoguesEssai dialogues;
  dialogues.Extraire = true;
  // Builds a placed course attached to one resource. The article is read as a copy, changed and
  // written back, since changing the copy alone would leave the table as it was.
  const auto place = [&](uint32_t APartie, TypeGenreRessource AGenre, uint32_t APlace) {
    const uint32_t k = B.Cours();
    TypeCours c = B->FCours->Get(k);
    c.Etat = TypeEtatCours::Pose;
    c.Place = APlace;
    // Each course lasts two places, so a start on 4 covers 4 and 5, and a start on 5 covers 5 and
    // 6.
    c.Duree = 2;
    // All the courses have every week, so differing weeks cannot be what keeps two of them from
    // meeting.
    c.DomaineCours = TypeDomaine::DomainePlein();
    B->FCours->ModifierArticle(k, c);
    B.Relation(k, AGenre, APartie);
    return k;
  };
  // k1 covers places 4 and 5, and k3 covers 5 and 6, so they meet on 5. k2, on 10 and 11, touches
  // no course of P1.
  const uint32_t k1 = place(P1, G::PartieDivision, 4), k2 = place(P3, G::PartieDivision, 10);
  const uint32_t k3 = place(P3, G::PartieDivision, 5), k4 = place(P1, G::PartieDivision, 20);
  // This course starts on the same place as k4, but its class D has no relation with P1, so
  // sharing the place must not unplace k4.
  place(D, G::Classe, 20);
  dialogues.Fenetre = [](TElevesEnCommun& M) {
    M.BasculerLien(0);
    M.BasculerLien(1);
    M.Valider(*BaseZyvCourante());
  };
  TerminerGestionEleves(*B.B, false, false);
  // Calling rfind from position 0 tests whether the line starts with this text, so the other calls
  // to the course services are not counted.
  const auto deposes = std::count_if(cours.Appels.begin(), cours.Appels.end(),
                                     [](const std::string& A) { return A.rfind("Cours.Deposer ", 0) == 0; });
  EXPECT_EQ(deposes, 1) << ::testing::PrintToString(cours.Appels);
  // Unlike the other doubles, this service applies the change, so the state can be read back from
  // the table.
  EXPECT_EQ(B->FCours->Get(k1).Etat, TypeEtatCours::APoser);
  // k3 keeps its place because k1 has already left by the time it is looked at: one of the two has
  // to move, not both.
  for (uint32_t k : {k2, k3, k4}) EXPECT_EQ(B->FCours->Get(k).Etat, TypeEtatCours::Pose) << k;
  ASSERT_EQ(dialogues.Appels.size(), 3u) << ::testing::PrintToString(dialogues.Appels);
  EXPECT_NE(dialogues.Appels[1].find("Extraction "), std::string::npos);
  EXPECT_EQ(dialogues.Appels[2], "Afficher 1") << "a course changed: the courses' tab";
  EXPECT_TRUE(B->FCours->Get(k1).EstExtrait);
  // k3 was part of the meeting but did not change, so it is not recorded and not extracted.
  EXPECT_FALSE(B->FCours->Get(k3).EstExtrait);
  EXPECT_TRUE(EnregistrerCoursDepositionnesDePartie(*B.B, P3).empty()) << "no tracker: nothing recorded";
}

// Pupil 1 is in P1 and P2, pupil 4 in P1 and P3: the parts of partition A are P1 and P2, P3 has none.
// Unchecking pupil 1 from P2 leaves it in P1, of the same partition: no question; unchecking pupil 4 from
// P3 leaves it in no part without partition (P1 has one): the question is asked, and No keeps it.
TEST_F(GestionEleve, LeavingTheLastPartOfAPartitionAsksFirst) {
  const uint32_t a = B.Article(*B->FPartition, [&](TypePartition& p) { p.NumeroClasse = C; });
  // P3 is left out on purpose and stays without a partition, a case the check treats as a group of
  // its own.
  for (uint32_t p : {P1, P2}) {
    TypePartieDeClasse partie = B->FPartieDeClasse->Get(p);
    partie.NumeroPartition = a;
    B->FPartieDeClasse->ModifierArticle(p, partie);
  }
  TServicesEleves services(B.B);
  services.Enregistrer();
  TDialoguesEssai dialogues;
  // These three calls only tell whether a question is needed; they show nothing, as the log
  // checked further down holds just the question asked by Valider.
  EXPECT_FALSE(ConfirmationSuppressionEleveDeLaPartieDemandee(*B.B, P2, 1)) << "still in P1 of partition A";
  EXPECT_TRUE(ConfirmationSuppressionEleveDeLaPartieDemandee(*B.B, P3, 4)) << "its only part without partition";
  EXPECT_TRUE(ConfirmationSuppressionEleveDeLaPartieDemandee(*B.B, P2, 3)) << "its only part of partition A";
  TElevesEnCommun m;
  m.Construire(*B.B);
  // The pairs sort by partition: (P1, P3) first.
  ASSERT_EQ(m.Paires().size(), 2u);
  // With partitions set the pairs change places, so (P1, P2) is now at index 1 and the clicks
  // below use the new indices.
  ASSERT_EQ(m.Paires()[1].NumeroPartie2, P2);
  // Both clicks take the pupil out of part 2 of its pair: pupil 1 leaves P2 and pupil 4 leaves P3.
  ASSERT_TRUE(m.BasculerCoche(Rang(m, 1, 1), 2));
  ASSERT_TRUE(m.BasculerCoche(Rang(m, 0, 4), 2));
  // Validation succeeds although the question gets a No: refusing keeps that one pupil in its part
  // and does not cancel the rest.
  ASSERT_TRUE(m.Valider(*B.B));
  const uint32_t membre1 = B->FRelationRessourceEleve->NumeroArticleDeGenreRessourceEtEleve(G::PartieDivision, P2, 1);
  // Two pupils were unchecked but one question was asked, since pupil 1 remains in partition A
  // through P1.
  EXPECT_EQ(dialogues.Appels, (std::vector<std::string>{"OuiNon " + QuestionSuppressionEleveDeLaPartie(*B.B, P3, 4)}));
  EXPECT_NE(dialogues.Appels[0].find(std::string(B->FPartieDeClasse->Get(P3).Nom)), std::string::npos);
  // Keeps only the removals, because Valider also logs its calls on the existing links, which are
  // not the subject here.
  const auto supprimes = [&] {
    std::vector<std::string> lignes;
    for (const std::string& l : services.Appels)
      if (l.rfind("Membres.Supprimer ", 0) == 0) lignes.push_back(l);
    return lignes;
  };
  EXPECT_EQ(supprimes(), (std::vector<std::string>{"Membres.Supprimer " + N(membre1) + " 100"})) << "No keeps pupil 4";
  dialogues.Oui = true;
  services.Appels.clear();
  // The same removal asked for directly goes through the same question, and this time it is
  // answered Yes.
  EXPECT_TRUE(SupprimerEleveDeLaPartie(*B.B, P3, 4));
  EXPECT_EQ(supprimes().size(), 1u) << "Yes takes it out";
  // Pupil 99 has no membership in P3, so there is nothing to remove and the answer is false.
  EXPECT_FALSE(SupprimerEleveDeLaPartie(*B.B, P3, 99)) << "not a member";
}

// The subscriber of the program's application is told when the window's Annuler turns management off.
class TAbonneEssai : public TObjetInterfacable, public virtual IAbonneGestionParEleves {
  // Interface reached through ObtenirInterface like those of the service doubles, but this object
  // is declared to an application and not to a base.
  NV_CLASSE(TAbonneEssai, TObjetInterfacable)
 public:
  TAbonneEssai() : TObjetInterfacable(true) {}
  // Every notification is kept, not just the last, so the test can also see a notification sent
  // twice.
  void GestionParElevesModifiee(bool AValeur) override { Valeurs.push_back(AValeur); }
  std::vector<bool> Valeurs;

 protected:
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override {
    return TrouverInterface<IAbonneGestionParEleves>(this, iid, obj) || TObjetInterfacable::ObtenirInterface(iid, obj);
  }
};

TEST_F(GestionEleve, AnnulerTellsTheSubscribers) {
  TServicesEleves services(B.B);
  services.Enregistrer();
  TElevesEnCommun m;
  m.Construire(*B.B);
  // Must work with no application registered: the service is still called, and the step of telling
  // subscribers finds nobody.
  m.Annuler(*B.B);  // no client-server application: nobody to tell
  auto* application = Creer<TApplicationClientServeur>(std::vector<std::string>{"/chemin/serveur_test"});
  // Annuler finds the application through this single registered instance, so the registration has
  // to come before the call that is to notify.
  TInstanceApplicationNorvane::Enregistrer(application);
  IPtr<TAbonneEssai> abonne(Creer<TAbonneEssai>());
  application->AjouterAbonne(static_cast<IAbonneGestionParEleves*>(abonne.get()));
  EXPECT_TRUE(VerifierElevesEnCommun(*B.B)) << "headless: Annuler";
  // One value only: the first Annuler ran before the subscription, and the headless window sent a
  // single false.
  EXPECT_EQ(abonne->Valeurs, std::vector<bool>{false});
  // The teardown goes in this order so that nothing keeps a dangling pointer: the subscriber
  // leaves the application, the application is forgotten as the program's instance, and only then
  // is it freed.
  application->SupprimerAbonne(static_cast<IAbonneGestionParEleves*>(abonne.get()));
  TInstanceApplicationNorvane::Oublier();
  application->Free();
}

TEST(GestionEleveMessage, CountsGiveTheirLines) {
  TGestionEleve g;
  // Taken while nothing is recorded, to check at the end that the message without counts is a
  // single line.
  const std::string vide = g.MessageDonneesModifiees();
  // Three courses against one group, so that the same message shows the plural line for courses
  // and its absence for groups.
  g.TableauCoursModifies.AjouterIndices({4, 9, 12});
  g.TableauGroupesModifies.AjouterUnIndice(3);
  EXPECT_TRUE(g.CoursModifies());
  EXPECT_TRUE(g.GroupesModifies());
  const std::string message = g.MessageDonneesModifiees();
  EXPECT_NE(message.find("\n3 cours ont été modifiés."), std::string::npos) << message;
  EXPECT_EQ(message.find("groupes ont"), std::string::npos) << "one group is not the plural line";
  // A new tracker is used here, since g already holds recorded changes.
  EXPECT_FALSE(TGestionEleve().DonneesModifiees());
  EXPECT_EQ(vide.find('\n'), std::string::npos);
}

TEST(GestionEleveAffichage, ResetByKindAndRank) {
  const uint8_t classe = static_cast<uint8_t>(TypeGenreAffichageRessourceEleve::greElevesDeClasse);
  const uint8_t groupe = static_cast<uint8_t>(TypeGenreAffichageRessourceEleve::greElevesDeGroupe);
  struct Cas {
    uint8_t Genre;
    int32_t Rang, Type;
    bool Agit;
  };
  // With type 1, the class display resets at rank 1 but not at 0 or 2. With type 2, it resets at
  // rank 2 but not at 0 or 1. The group display resets for both types at the ranks tried. Type 3
  // resets the class display even at rank 0, while types 0 and 4 do nothing.
  for (const Cas& c :
       {Cas{classe, 0, 1, false}, Cas{classe, 2, 1, false}, Cas{classe, 1, 1, true}, Cas{groupe, 3, 1, true},
        Cas{classe, 0, 2, false}, Cas{classe, 1, 2, false}, Cas{classe, 2, 2, true}, Cas{groupe, 0, 2, true},
        Cas{classe, 0, 3, true}, Cas{groupe, 5, 4, false}, Cas{classe, 1, 0, false}})
    EXPECT_EQ(ReinitialisationAffichageRessourceEleveAgit(c.Genre, c.Rang, c.Type), c.Agit)
        << int(c.Genre) << " " << c.Rang << " " << c.Type;
}

TEST_F(GestionEleve, ResetCallsTheServiceAndRefreshes) {
  TServicesEleves services(B.B);
  services.Enregistrer();
  TDialoguesEssai dialogues;
  // Class display at rank 0 is a setting where type 1 has nothing to reset and type 3 does, so the
  // two calls below differ only by their type.
  B->FParametresConfiguration->SetGenreAffichageEtRangRessourceEleve(
      TypeGenreAffichageRessourceEleve::greElevesDeClasse, 0);
  EXPECT_FALSE(ReinitialiserAffichageRessourceEleve(*B.B, 1));
  EXPECT_TRUE(services.Appels.empty());
  EXPECT_TRUE(ReinitialiserAffichageRessourceEleve(*B.B, 3));
  // The reset keeps the class kind, written 0, and sets the rank to -1.
  EXPECT_EQ(services.Appels, (std::vector<std::string>{"Config.ModifierGenreAffichageEtRangRessourceEleve 0 -1"}));
  // A single refresh for the two calls shows that the one answering false did not refresh the
  // display either.
  EXPECT_EQ(dialogues.Appels, (std::vector<std::string>{"Rafraichir"}));
}

}  // namespace NV_FICHIER
}  // namespace nv::test
