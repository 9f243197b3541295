// The getters and guarded calls of the structure services over recording doubles (applied, refused with an
// error result, raised, missing service): an empty array calls nothing and answers true, a raise answers
// false, a subject generation goes through the subject form; the colours of every class go on past a
// failing class. The selection of the unused automatic structures on a small base: a split group that
// only a cancelled course holds is kept, an unused one goes, a group not made by a split and the reserved
// empty group stay; a subject part without course and pupil goes, one with a pupil or a course stays, a
// part not generated stays; a generated partition goes when none of its parts is kept. Their deletion:
// groups, parts, then the partitions still there once those parts are gone.
#include "engine/domain/services_proxy.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/erreur.h"
#include "engine/domain/support/services_moteur_essai.h"
#include "model/params/parametres_configuration.h"
#include "model/params/support/base_zyv_essai.h"
#include "model/params/support/services_non_attendus_modele.h"
#include "model/timetable/table_zyv_classe.h"
#include "model/timetable/table_zyv_eleve.h"
#include "model/timetable/table_zyv_groupe.h"
#include "model/timetable/table_zyv_partie_de_classe.h"
#include "model/timetable/table_zyv_relation_ressource_eleve.h"
#include "model/timetable/types_cours.h"

namespace nv::test {
namespace NV_FICHIER {

using G = TypeGenreRessource;
using GA = TypeGenreGenerationAutomatiquePartie;

// The size test puts a space before each number but the first: {4, 7} grows as "[", "[4", "[4 7"
// and ends as "[4 7]". An empty array gives "[]".
std::string Texte(const TCardinalDynArray& ANumeros) {
  std::string texte = "[";
  for (uint32_t n : ANumeros) texte += (texte.size() > 1 ? " " : "") + std::to_string(n);
  return texte + "]";
}
// Only the continuing option has its own word and the others share one text, so an expected line
// ending in "continuer" also checks which option the wrapper passed.
std::string Texte(TypeOptionOperationTableau AOption) {
  return AOption == TypeOptionOperationTableau::OOT_ContinuerSiErreur ? "continuer" : "autre option";
}

// What the three doubles share: the base, and the answer of an array method (an error result when told
// to refuse).
class TStructureEssai : public TObjetInterfacable, public TEnregistreurServices {
  NV_CLASSE(TStructureEssai, TObjetInterfacable)
 public:
  // The base is kept by reference, so it has to outlive the double.
  explicit TStructureEssai(TBaseZyvEssai& ABase) : TObjetInterfacable(false), FBase(ABase) {}

 protected:
  // Only Refuser builds an error result. The other answers give a null result, which the wrappers
  // are expected to take as success. The array methods call Entrer first, so a refused call is
  // still noted.
  IPtr<IResultat> ResultatTableau() const {
    return Reponse == TypeReponseDouble::Refuser ? IPtr<IResultat>(NouvelleErreur("élément refusé")) : nullptr;
  }
  // Two accesses go through this one member: FBase. calls the test base's own helpers, while
  // FBase-> reaches the tables of the base under test.
  TBaseZyvEssai& FBase;
};

// Creates groups in the table; the other methods are noted only.
class TGroupeEssai : public TStructureEssai, public virtual TNonAttendu<IServiceGroupe> {
  NV_CLASSE(TGroupeEssai, TStructureEssai)
 public:
  using TStructureEssai::TStructureEssai;
  // The registration is withdrawn here, while the interface pointer handed to Inscrire still
  // designates a whole object. It needs the base to be alive at this point, which the member order
  // of the fixture provides.
  ~TGroupeEssai() override { Desinscrire(); }
  // Registration is a separate call, not part of construction, so that a test can first check the
  // answers given without the service. The cast selects the interface subobject, whose address may
  // differ from that of the whole double.
  void Enregistrer() { Inscrire(&*FBase, {{IServiceGroupe::IID, static_cast<IServiceGroupe*>(this)}}); }

  // Only the name is taken from the model; its other fields are not carried into the created
  // group.
  void CreerSurModele(TypeGroupe& AGroupe, uint32_t& ANumeroCree) override {
    if (Entrer("Groupe.CreerSurModele " + std::string(AGroupe.Nom)))
      ANumeroCree = FBase.Article(FBase->FGroupe, [&](TypeGroupe& g) { g.Nom = AGroupe.Nom; });
  }
  void Creer(const std::string& ANom, uint32_t& ANumeroCree) override {
    // The answer of Entrer decides whether the table is touched. When it is false, ANumeroCree is
    // not assigned, so the wrapper sees a call that succeeded without giving a number.
    if (Entrer("Groupe.Creer " + ANom))
      ANumeroCree = FBase.Article(FBase->FGroupe, [&](TypeGroupe& g) { g.Nom = ANom; });
  }
  void Supprimer(uint32_t ANumero) override { Entrer("Groupe.Supprimer " + N(ANumero)); }
  // The deletion is noted but not applied: the groups remain in the table afterwards, unlike the
  // parts deleted through TPartieEssai. A second purge in the same test therefore finds them
  // again.
  IPtr<IResultat> SupprimerTableau(const TCardinalDynArray& AGroupes, TypeOptionOperationTableau AOption) override {
    Entrer("Groupe.SupprimerTableau " + Texte(AGroupes) + " " + Texte(AOption));
    return ResultatTableau();
  }
  void ModifierNom(uint32_t ANumero, const std::string& ANom) override {
    Entrer("Groupe.ModifierNom " + N(ANumero) + " " + ANom);
  }
  IPtr<IResultat> ModifierEffectifTableau(const TCardinalDynArray& AGroupes, uint32_t AEffectif,
                                          TypeOptionOperationTableau AOption) override {
    Entrer("Groupe.ModifierEffectifTableau " + Texte(AGroupes) + " " + N(AEffectif) + " " + Texte(AOption));
    return ResultatTableau();
  }
  void ModifierGEPGroupe(uint32_t ANumero, uint32_t AGEP) override {
    Entrer("Groupe.ModifierGEPGroupe " + N(ANumero) + " " + N(AGEP));
  }
  void ModifierContrat(uint32_t ANumero, uint32_t AContrat) override {
    Entrer("Groupe.ModifierContrat " + N(ANumero) + " " + N(AContrat));
  }
  void MettreAJourContratDeClasse(uint32_t AClasse) override {
    Entrer("Groupe.MettreAJourContratDeClasse " + N(AClasse));
  }

 protected:
  // The service's own interface is tried first and the base class handles the other identifiers.
  // The short circuit keeps the second lookup from running once obj has been filled.
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override {
    return TrouverInterface<IServiceGroupe>(this, iid, obj) || TObjetInterfacable::ObtenirInterface(iid, obj);
  }
};

// Creates parts in the table; deletes them as the service does, a partition going with its last part.
class TPartieEssai : public TStructureEssai, public virtual TNonAttendu<IServicePartieDeClasse> {
  NV_CLASSE(TPartieEssai, TStructureEssai)
 public:
  using TStructureEssai::TStructureEssai;
  ~TPartieEssai() override { Desinscrire(); }
  void Enregistrer() { Inscrire(&*FBase, {{IServicePartieDeClasse::IID, static_cast<IServicePartieDeClasse*>(this)}}); }

  // The unnamed flag is neither noted nor stored, so a test cannot check its value through this
  // double.
  void Creer(const std::string& ANom, uint32_t ANumeroClasse, uint32_t ANumeroPartition, bool,
             uint32_t& ANumeroCree) override {
    if (Entrer("PartieDeClasse.Creer " + ANom))
      ANumeroCree = FBase.Article(FBase->FPartieDeClasse, [&](TypePartieDeClasse& p) {
        p.Nom = ANom;
        p.NumeroClasse = ANumeroClasse;
        // This link is what NumerosArticlesDePartitionNumero relies on when SupprimerTableau looks
        // for the remaining parts of a partition.
        p.NumeroPartition = ANumeroPartition;
      });
  }
  // The flag is written as a number: deleting part 9 with true gives "PartieDeClasse.Supprimer 9
  // 1", with false it would end in 0.
  void Supprimer(uint32_t ANumero, bool AGestionParEleve) override {
    Entrer("PartieDeClasse.Supprimer " + N(ANumero) + " " + N(AGestionParEleve));
  }
  IPtr<IResultat> SupprimerTableau(const TCardinalDynArray& AParties, bool AGestionParEleve,
                                   TypeOptionOperationTableau AOption) override {
    // The parts are destroyed only when Entrer answers true. With a merely noted call the numbers
    // need not exist, which lets ArrayCalls pass 4 and 7 without creating them.
    if (Entrer("PartieDeClasse.SupprimerTableau " + Texte(AParties) + " " + N(AGestionParEleve) + " " + Texte(AOption)))
      for (uint32_t n : AParties) {
        // The partition number must be read before the part is destroyed, since the article that
        // holds it is gone afterwards.
        const uint32_t partition = FBase->FPartieDeClasse->Get(n).NumeroPartition;
        FBase->FPartieDeClasse->DetruireArticle(n);
        // Tested after each destruction, so with two parts in one partition the first deletion
        // leaves one part and the partition stays; the second leaves none and the partition goes.
        if (FBase->FPartieDeClasse->NumerosArticlesDePartitionNumero(partition).empty())
          FBase->FPartition->DetruireArticle(partition);
      }
    return ResultatTableau();
  }
  IPtr<IResultat> ModifierEffectifTableau(const TCardinalDynArray& AParties, uint32_t AEffectif,
                                          TypeOptionOperationTableau AOption) override {
    Entrer("PartieDeClasse.ModifierEffectifTableau " + Texte(AParties) + " " + N(AEffectif) + " " + Texte(AOption));
    return ResultatTableau();
  }
  // The kind is written as its enumeration value, between the part and the value: part 9 with
  // GAPDedoublement and 2 gives "9 2 2", where the first 2 is the kind.
  void ModifierGenerationAutomatique(uint32_t ANumero, GA AGeneration, uint32_t AValeur) override {
    Entrer("PartieDeClasse.ModifierGenerationAutomatique " + N(ANumero) + " " + N(static_cast<uint32_t>(AGeneration)) +
           " " + N(AValeur));
  }
  // Noted under a name of its own, so that a test can tell whether a change of generation took the
  // subject route or the general one.
  void ModifierGenerationAutomatiqueMatiere(uint32_t ANumero, uint32_t AMatiere) override {
    Entrer("PartieDeClasse.ModifierGenerationAutomatiqueMatiere " + N(ANumero) + " " + N(AMatiere));
  }
  void ModifierDivisionGEP(uint32_t ANumero, uint32_t ADivision) override {
    Entrer("PartieDeClasse.ModifierDivisionGEP " + N(ANumero) + " " + N(ADivision));
  }

 protected:
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override {
    return TrouverInterface<IServicePartieDeClasse>(this, iid, obj) || TObjetInterfacable::ObtenirInterface(iid, obj);
  }
};

// Creates partitions in the table; raises for the class in `ClasseEnEchec`; deletions noted only.
class TPartitionEssai : public TStructureEssai, public virtual TNonAttendu<IServicePartition> {
  NV_CLASSE(TPartitionEssai, TStructureEssai)
 public:
  using TStructureEssai::TStructureEssai;
  ~TPartitionEssai() override { Desinscrire(); }
  void Enregistrer() { Inscrire(&*FBase, {{IServicePartition::IID, static_cast<IServicePartition*>(this)}}); }

  // The name appears in the noted line but is not stored in the partition; only the class and the
  // kind of generation reach the table.
  void Creer(const std::string& ANom, uint32_t ANumeroClasse, GA AGeneration, uint32_t& ANumeroCree) override {
    if (Entrer("Partition.Creer " + ANom)) {
      ANumeroCree = FBase.Partition(ANumeroClasse);
      // p is a copy, so the new kind takes effect only once ModifierArticle writes it back.
      TypePartition p = FBase->FPartition->Get(ANumeroCree);
      p.GenerationAutomatique = AGeneration;
      FBase->FPartition->ModifierArticle(ANumeroCree, p);
    }
  }
  // Noted only: the partitions stay in the table even when the call succeeds. The ones that really
  // disappear in these tests do so through the parts double or a direct call on the table.
  IPtr<IResultat> SupprimerTableau(const TCardinalDynArray& APartitions, bool AGestionParEleve,
                                   TypeOptionOperationTableau AOption) override {
    Entrer("Partition.SupprimerTableau " + Texte(APartitions) + " " + N(AGestionParEleve) + " " + Texte(AOption));
    return ResultatTableau();
  }
  void MettreAJourCouleurDeClasse(uint32_t AClasse) override {
    // The line is noted before the raise, so a failing class still appears in Appels. The colours
    // test depends on this order to compare both of its runs with the same list.
    Entrer("Partition.MettreAJourCouleurDeClasse " + N(AClasse));
    if (AClasse == ClasseEnEchec) throw Exception("classe en échec");
  }
  // Left at 0, it makes none of the refreshed classes fail in the colours test, whose first run
  // expects true.
  uint32_t ClasseEnEchec = 0;

 protected:
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override {
    return TrouverInterface<IServicePartition>(this, iid, obj) || TObjetInterfacable::ObtenirInterface(iid, obj);
  }
};

// One base and three doubles, none of them registered at the start: each test registers the
// services it needs, and the others count as missing.
class ServicesProxy : public ::testing::Test {
 protected:
  // With the default argument the group counts as made by a split and is a candidate for the
  // purge; false gives a group made by hand, which must be left alone.
  uint32_t GroupeReparti(bool ACreeParRepartition = true) {
    return B.Article(B->FGroupe, [&](TypeGroupe& g) {
      g.Nom = "G" + std::to_string(B.FIdent);
      g.CreeParRepartition = ACreeParRepartition;
    });
  }
  // The helper of the base takes only a class, so the kind of generation is set in a second step
  // on a copy that is then written back.
  uint32_t PartitionAuto(uint32_t AClasse, GA AGeneration) {
    const uint32_t n = B.Partition(AClasse);
    TypePartition p = B->FPartition->Get(n);
    p.GenerationAutomatique = AGeneration;
    B->FPartition->ModifierArticle(n, p);
    return n;
  }
  // The kind of the part is given separately from that of its partition and may differ from it:
  // UnusedAutomaticStructures puts a GAPAutre part in a GAPDedoublement partition.
  uint32_t PartieAuto(uint32_t AClasse, uint32_t APartition, GA AGeneration) {
    const uint32_t n = B.PartieDePartition(AClasse, APartition);
    TypePartieDeClasse p = B->FPartieDeClasse->Get(n);
    p.GenerationAutomatique = AGeneration;
    B->FPartieDeClasse->ModifierArticle(n, p);
    return n;
  }
  // Makes a part used by a pupil: a new pupil is created, then tied to the part by a relation.
  void Membre(uint32_t APartie) {
    const uint32_t eleve = B.Article(B->FEleve, [&](TypeEleve& e) { e.Nom = "E" + std::to_string(B.FIdent); });
    B.Article(B->FRelationRessourceEleve, [&](TypeRelationRessourceEleve& r) {
      // The kind says which table NumeroRessource refers to; with another kind the same number
      // would designate a different resource.
      r.GenreRessource = G::PartieDivision;
      r.NumeroRessource = APartie;
      r.NumeroEleve = eleve;
    });
  }
  // Joins the three records in a fixed order: groups, parts, partitions. The order of calls within
  // one service is kept, but the order between services is that of this method, not the one in
  // which they were called.
  std::vector<std::string> Appels() const {
    std::vector<std::string> appels = Groupes.Appels;
    appels.insert(appels.end(), Parties.Appels.begin(), Parties.Appels.end());
    appels.insert(appels.end(), Partitions.Appels.begin(), Partitions.Appels.end());
    return appels;
  }
  void Repondre(TypeReponseDouble AReponse) { Groupes.Reponse = Parties.Reponse = Partitions.Reponse = AReponse; }
  // The records only grow, and the answer set by Repondre is left as it is. Tests that loop over
  // cases clear them before each exact comparison.
  void Oublier() { Groupes.Appels.clear(), Parties.Appels.clear(), Partitions.Appels.clear(); }

  // Must stay declared before the doubles: members are built in declaration order and destroyed in
  // reverse, so the base exists when they bind to it and is still there when their destructors
  // unregister.
  TBaseZyvEssai B;
  TGroupeEssai Groupes{B};
  TPartieEssai Parties{B};
  TPartitionEssai Partitions{B};
};

TEST_F(ServicesProxy, GettersAndGuardedCreations) {
  EXPECT_FALSE(GetServiceGroupe(*B));
  EXPECT_FALSE(GetServiceCoursGenantSession(*B));
  EXPECT_EQ(AppelServiceGroupe_Creer(*B, "Sans service"), 0u) << "no service registered";

  Groupes.Enregistrer();
  Parties.Enregistrer();
  EXPECT_TRUE(GetServiceGroupe(*B));
  EXPECT_TRUE(GetServicePartieDeClasse(*B));
  // Two services registered do not make the third available: each getter answers for its own
  // service, and the creation below gives 0 even though the base is otherwise ready.
  EXPECT_FALSE(GetServicePartition(*B));
  EXPECT_EQ(AppelServicePartition_Creer(*B, "Sans service", B.Classe(), GA::GAPAucun), 0u);
  Partitions.Enregistrer();
  EXPECT_TRUE(GetServicePartition(*B));

  // No answer has been set, so the doubles start in the mode that applies creations to the tables.
  const uint32_t groupe = AppelServiceGroupe_Creer(*B, "Latin");
  ASSERT_NE(groupe, 0u);
  EXPECT_EQ(B->FGroupe->NumArticleCourant(), groupe);
  TypeGroupe modele;
  modele.Nom = "Grec";
  EXPECT_TRUE(AppelServiceGroupe_CreerSurModele(*B, modele));
  // This wrapper answers only true or false, so the created group is reached through the current
  // article of the table.
  EXPECT_EQ(std::string(B->FGroupe->Get(B->FGroupe->NumArticleCourant()).Nom), "Grec");
  const uint32_t classe = B.Classe();
  // Partition 0 here means that the part is created outside the partitions of this test.
  const uint32_t partie = AppelServicePartieDeClasse_Creer(*B, "G1", classe, 0, true);
  ASSERT_NE(partie, 0u);
  EXPECT_EQ(B->FPartieDeClasse->NumArticleCourant(), partie);
  const uint32_t partition = AppelServicePartition_Creer(*B, "Langues", classe, GA::GAPMatiere);
  ASSERT_NE(partition, 0u);
  EXPECT_EQ(B->FPartition->NumArticleCourant(), partition);
  EXPECT_EQ(B->FPartition->Get(partition).GenerationAutomatique, GA::GAPMatiere);

  Repondre(TypeReponseDouble::Lever);
  EXPECT_EQ(AppelServiceGroupe_Creer(*B, "Russe"), 0u) << "a raising service gives 0, never an exception";
  EXPECT_FALSE(AppelServiceGroupe_CreerSurModele(*B, modele));
  EXPECT_EQ(AppelServicePartition_Creer(*B, "Options", classe, GA::GAPAutre), 0u);
  // Latin has the number groupe and Grec the next one, groupe + 1. The failed creations of Russe
  // and of the second Grec must leave the table on the first Grec.
  EXPECT_EQ(B->FGroupe->NumArticleCourant(), groupe + 1) << "the table stays where it was";
  // Unlike a raise, the call now goes through normally; the 0 comes from a service that returned
  // without assigning a number.
  Repondre(TypeReponseDouble::Noter);
  EXPECT_EQ(AppelServiceGroupe_Creer(*B, "Arabe"), 0u) << "no number created";
}

// Each array wrapper: nothing called for an empty array; otherwise one call continuing past errors,
// false when the result reports an error or the service raises.
TEST_F(ServicesProxy, ArrayCalls) {
  struct Cas {
    const char* Nom;
    std::function<bool(TBaseXiZYV&, const TCardinalDynArray&)> Appel;
    const char* Ligne;  // for [4 7]
  };
  // The lambdas pass no option, so the "continuer" of each expected line comes from the wrapper.
  // Flags appear as 1 or 0 and head counts as given, which also checks that the arguments arrive
  // in order.
  const std::vector<Cas> cas = {
      {"groups deleted",
       [](TBaseXiZYV& b, const TCardinalDynArray& a) { return AppelServiceGroupe_SupprimerTableau(b, a); },
       "Groupe.SupprimerTableau [4 7] continuer"},
      {"groups' head count",
       [](TBaseXiZYV& b, const TCardinalDynArray& a) { return AppelServiceGroupe_ModifierEffectifTableau(b, a, 25); },
       "Groupe.ModifierEffectifTableau [4 7] 25 continuer"},
      {"parts deleted",
       [](TBaseXiZYV& b, const TCardinalDynArray& a) {
         return AppelServicePartieDeClasse_SupprimerTableau(b, a, true);
       },
       "PartieDeClasse.SupprimerTableau [4 7] 1 continuer"},
      {"parts' head count",
       [](TBaseXiZYV& b, const TCardinalDynArray& a) {
         return AppelServicePartieDeClasse_ModifierEffectifTableau(b, a, 12);
       },
       "PartieDeClasse.ModifierEffectifTableau [4 7] 12 continuer"},
      {"partitions deleted",
       [](TBaseXiZYV& b, const TCardinalDynArray& a) { return AppelServicePartition_SupprimerTableau(b, a, false); },
       "Partition.SupprimerTableau [4 7] 0 continuer"},
  };
  // This loop has to run before the registrations below: it separates the failure of a missing
  // service from the empty array, which answers true without looking for one.
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    EXPECT_FALSE(c.Appel(*B, {4, 7})) << "no service";
    EXPECT_TRUE(c.Appel(*B, {})) << "an empty array needs no service";
  }
  Groupes.Enregistrer();
  Parties.Enregistrer();
  Partitions.Enregistrer();
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    Oublier();
    // Each round ends with the doubles raising, so the answer must be set back before the next
    // case.
    Repondre(TypeReponseDouble::Noter);
    EXPECT_TRUE(c.Appel(*B, {}));
    EXPECT_TRUE(Appels().empty()) << "an empty array calls nothing";
    EXPECT_TRUE(c.Appel(*B, {4, 7}));
    // The joined record must equal a single line, which rules out both a repeated call and a call
    // to one of the other two services.
    EXPECT_EQ(Appels(), (std::vector<std::string>{c.Ligne}));
    Repondre(TypeReponseDouble::Refuser);
    EXPECT_FALSE(c.Appel(*B, {4, 7})) << "an error result";
    Repondre(TypeReponseDouble::Lever);
    EXPECT_FALSE(c.Appel(*B, {4, 7})) << "a raise";
  }
}

// Each plain wrapper and its current-article form: the call made, true; false on a raise.
TEST_F(ServicesProxy, PlainCalls) {
  Groupes.Enregistrer();
  Parties.Enregistrer();
  Partitions.Enregistrer();
  const uint32_t groupe = B.Groupe();
  const uint32_t classe = B.Classe();
  const uint32_t partie = B.Partie(classe);
  // The wrappers for the current article take their number from the position of these tables, so
  // both tables must be placed before the cases run.
  B->FGroupe->AccederParNumero(groupe);
  B->FPartieDeClasse->AccederParNumero(partie);
  const std::string g = std::to_string(groupe), p = std::to_string(partie), c = std::to_string(classe);
  struct Cas {
    std::function<bool(TBaseXiZYV&)> Appel;
    std::string Ligne;
  };
  // The forms with an explicit number use 9, the others expect the number of the current article.
  // The generation cases check the routing: GAPMatiere with 12 goes to the subject method as "9
  // 12", while GAPDedoublement and GAPAucun go to the general one with their kind.
  const std::vector<Cas> cas = {
      {[](TBaseXiZYV& b) { return AppelServiceGroupe_Supprimer(b, 9); }, "Groupe.Supprimer 9"},
      {[](TBaseXiZYV& b) { return SupprimerGroupeCourant(b); }, "Groupe.Supprimer " + g},
      {[](TBaseXiZYV& b) { return AppelServiceGroupe_ModifierNom(b, 9, "Allemand"); }, "Groupe.ModifierNom 9 Allemand"},
      {[](TBaseXiZYV& b) { return ModifierNomGroupeCourant(b, "Grec"); }, "Groupe.ModifierNom " + g + " Grec"},
      {[](TBaseXiZYV& b) { return AppelServiceGroupe_ModifierGEPGroupe(b, 9, 3); }, "Groupe.ModifierGEPGroupe 9 3"},
      {[](TBaseXiZYV& b) { return ModifierGEPGroupeCourant(b, 0); }, "Groupe.ModifierGEPGroupe " + g + " 0"},
      {[](TBaseXiZYV& b) { return AppelServiceGroupe_ModifierContrat(b, 9, 2); }, "Groupe.ModifierContrat 9 2"},
      {[](TBaseXiZYV& b) { return ModifierContratGroupeCourant(b, 5); }, "Groupe.ModifierContrat " + g + " 5"},
      {[&](TBaseXiZYV& b) { return AppelServiceGroupe_MettreAJourContratDeClasse(b, classe); },
       "Groupe.MettreAJourContratDeClasse " + c},
      {[](TBaseXiZYV& b) { return AppelServicePartieDeClasse_Supprimer(b, 9, true); }, "PartieDeClasse.Supprimer 9 1"},
      {[](TBaseXiZYV& b) { return SupprimerPartieCourante(b, false); }, "PartieDeClasse.Supprimer " + p + " 0"},
      {[](TBaseXiZYV& b) { return AppelServicePartieDeClasse_ModifierDivisionGEP(b, 9, 4); },
       "PartieDeClasse.ModifierDivisionGEP 9 4"},
      {[](TBaseXiZYV& b) { return ModifierDivisionGEPPartieCourante(b, 6); },
       "PartieDeClasse.ModifierDivisionGEP " + p + " 6"},
      {[](TBaseXiZYV& b) { return ModifierGenerationAutomatiquePartie(b, 9, GA::GAPMatiere, 12); },
       "PartieDeClasse.ModifierGenerationAutomatiqueMatiere 9 12"},
      {[](TBaseXiZYV& b) { return ModifierGenerationAutomatiquePartie(b, 9, GA::GAPDedoublement, 2); },
       "PartieDeClasse.ModifierGenerationAutomatique 9 2 2"},
      {[](TBaseXiZYV& b) { return ModifierGenerationAutomatiquePartieCourante(b, GA::GAPAucun, 0); },
       "PartieDeClasse.ModifierGenerationAutomatique " + p + " 0 0"},
      {[&](TBaseXiZYV& b) { return AppelServicePartition_MettreAJourCouleurDeClasse(b, classe); },
       "Partition.MettreAJourCouleurDeClasse " + c},
  };
  for (const Cas& ca : cas) {
    SCOPED_TRACE(ca.Ligne);
    Oublier();
    Repondre(TypeReponseDouble::Noter);
    EXPECT_TRUE(ca.Appel(*B));
    EXPECT_EQ(Appels(), (std::vector<std::string>{ca.Ligne}));
    Repondre(TypeReponseDouble::Lever);
    EXPECT_FALSE(ca.Appel(*B));
  }
}

TEST_F(ServicesProxy, ColoursOfEveryClassGoOnAfterAFailingClass) {
  Partitions.Enregistrer();
  Partitions.Reponse = TypeReponseDouble::Noter;
  // Classes already in the base are refreshed as well, so they must be in the expected list, ahead
  // of the three added here, for the exact comparison to hold.
  TCardinalDynArray classes = B->FClasse->NumerosArticles();  // the base's own, if any
  for (int i = 0; i < 3; ++i) classes.push_back(B.Classe());
  std::vector<std::string> attendus;
  for (uint32_t n : classes) attendus.push_back("Partition.MettreAJourCouleurDeClasse " + std::to_string(n));

  EXPECT_TRUE(MettreAJourCouleursToutesClasses(*B));
  EXPECT_EQ(Partitions.Appels, attendus);
  Partitions.Appels.clear();
  // The last but one, so the middle one of the three new classes: one class still follows it, and
  // its line shows that the walk did not stop at the raise.
  Partitions.ClasseEnEchec = classes[classes.size() - 2];
  EXPECT_FALSE(MettreAJourCouleursToutesClasses(*B));
  EXPECT_EQ(Partitions.Appels, attendus) << "the class after the failing one is refreshed too";
}

TEST_F(ServicesProxy, UnusedAutomaticStructures) {
  const TypeDomaine annee = SemainesEssai(1, 44);
  // Groups: the reserved empty one, split ones used or not, one made by hand.
  const uint32_t vide = GroupeReparti();
  // This group is marked as split and is in no course, just like reparti below; only its role as
  // the table's empty group keeps it out of the selection.
  B->FGroupe->SetNumeroArticleVide(vide);
  const uint32_t reparti = GroupeReparti();
  const uint32_t repartiAnnule = GroupeReparti();
  const uint32_t aLaMain = GroupeReparti(false);
  const uint32_t annule = B.Cours(TypeStatutCours::EnseignementAnnule);
  // The relation has no week left, yet it is enough to keep the group: what counts is that a
  // course refers to it, not the weeks it covers.
  B.Relation(annule, G::Groupe, repartiAnnule, TypeDomaine());  // its weeks all cancelled away

  // Parts and partitions of one class.
  const uint32_t classe = B.Classe();
  // One subject partition with two parts, to separate the two levels: libre is selected, while
  // avecEleve, which has a pupil, is kept and so keeps the partition.
  const uint32_t parMatiere = PartitionAuto(classe, GA::GAPMatiere);
  const uint32_t libre = PartieAuto(classe, parMatiere, GA::GAPMatiere);
  const uint32_t avecEleve = PartieAuto(classe, parMatiere, GA::GAPMatiere);
  Membre(avecEleve);
  // Its only part is unused, so both the part and the partition are expected in the selection.
  const uint32_t parAutre = PartitionAuto(classe, GA::GAPAutre);
  const uint32_t autreLibre = PartieAuto(classe, parAutre, GA::GAPAutre);
  const uint32_t parDedoublement = PartitionAuto(classe, GA::GAPDedoublement);
  // Unused, but its number is not needed: a part of this kind is not listed among the parts to
  // delete and can only go with its partition.
  PartieAuto(classe, parDedoublement, GA::GAPDedoublement);
  const uint32_t enCours = PartieAuto(classe, parDedoublement, GA::GAPAutre);
  // This course keeps enCours, and through it the whole partition, including the unused part
  // created just before.
  B.Relation(B.Cours(), G::PartieDivision, enCours, annee);
  const uint32_t manuelle = B.Partition(classe);
  // Neither this part nor its partition is used, and neither is selected, because they were not
  // generated.
  PartieAuto(classe, manuelle, GA::GAPAucun);

  // Both tables are placed on articles outside the selection, so that the checks at the end show
  // that the search puts the current articles back.
  B->FPartition->AccederParNumero(manuelle);
  B->FGroupe->AccederParNumero(aLaMain);
  const TypeStructuresInutilisees s = StructuresAutomatiquesInutilisees(*B);
  EXPECT_EQ(s.Groupes, (TCardinalDynArray{reparti}));
  EXPECT_EQ(s.Parties, (TCardinalDynArray{libre, autreLibre}));
  EXPECT_EQ(s.Partitions, (TCardinalDynArray{parAutre}))
      << "a subject partition keeps its part with a pupil; a split one its part in a course";
  EXPECT_EQ(B->FPartition->NumArticleCourant(), manuelle);
  EXPECT_EQ(B->FGroupe->NumArticleCourant(), aLaMain);
}

TEST_F(ServicesProxy, PurgeOfTheUnusedAutomaticStructures) {
  Groupes.Enregistrer();
  Parties.Enregistrer();
  Partitions.Enregistrer();
  const uint32_t reparti = GroupeReparti();
  const uint32_t repartiAnnule = GroupeReparti();
  B.Relation(B.Cours(TypeStatutCours::EnseignementAnnule), G::Groupe, repartiAnnule, TypeDomaine());
  const uint32_t classe = B.Classe();
  // A subject partition whose only part is unused: the part goes, and the partition with it.
  const uint32_t parMatiere = PartitionAuto(classe, GA::GAPMatiere);
  const uint32_t libre = PartieAuto(classe, parMatiere, GA::GAPMatiere);
  // A split partition of unused parts that are not deleted one by one: the partition goes.
  const uint32_t parDedoublement = PartitionAuto(classe, GA::GAPDedoublement);
  PartieAuto(classe, parDedoublement, GA::GAPDedoublement);
  // Expected to reach the services as the flag of the part and partition deletions: it is the 1 in
  // their two lines below.
  B->FParametresConfiguration->SetGestionParEleves(true);

  // The doubles are in their applying mode, so the deletion of libre really empties parMatiere and
  // removes it before the partitions are dealt with.
  EXPECT_TRUE(SupprimerStructuresAutomatiquesInutilisees(*B));
  EXPECT_EQ(Appels(), (std::vector<std::string>{
                          "Groupe.SupprimerTableau [" + std::to_string(reparti) + "] continuer",
                          "PartieDeClasse.SupprimerTableau [" + std::to_string(libre) + "] 1 continuer",
                          "Partition.SupprimerTableau [" + std::to_string(parDedoublement) + "] 1 continuer",
                      }))
      << "the split group a cancelled course holds stays; a partition gone with its parts is not asked again";

  // Nothing left to delete: nothing called. A failed deletion makes the answer false, the next ones run.
  Oublier();
  EXPECT_TRUE(B->FPartieDeClasse->NumerosArticlesDePartitionNumero(parMatiere).empty());
  // From here each service returns an error result, so the three calls counted below also show
  // that one refusal does not prevent the next deletion.
  Repondre(TypeReponseDouble::Refuser);
  GroupeReparti();
  PartieAuto(classe, PartitionAuto(classe, GA::GAPAutre), GA::GAPAutre);
  EXPECT_FALSE(SupprimerStructuresAutomatiquesInutilisees(*B));
  // Only the number of calls is compared. The groups and partitions of the first purge are still
  // in the table, since their doubles merely note deletions, so the arrays hold more than the
  // structures just added.
  EXPECT_EQ(Appels().size(), 3u) << "groups, parts, then the partition still there";
}

TEST_F(ServicesProxy, AutomaticPartitionsByKindAndDeletionDuringTheWalk) {
  const uint32_t classe = B.Classe();
  const uint32_t autre = PartitionAuto(classe, GA::GAPAutre);
  const uint32_t matiere = PartitionAuto(classe, GA::GAPMatiere);
  PartitionAuto(classe, GA::GAPAucun);
  const uint32_t tiers = PartitionAuto(classe, GA::GAPUnTiersDeuxTiers);
  TCardinalDynArray vues;
  // The answer of the routine drives the walk: false goes on to the next partition, true stops it
  // and becomes the result. Here it is false throughout, so the walk reaches its end and answers
  // false.
  EXPECT_FALSE(ParcourirPartitionsAutomatiques(*B, [&] {
    vues.push_back(B->FPartition->NumArticleCourant());
    B->FPartition->DetruireArticleCourant();  // the routine may delete the partition it is given
    return false;
  }));
  // The visit goes by kind, not by creation: autre was created first and comes last. The GAPAucun
  // partition is not visited.
  EXPECT_EQ(vues, (TCardinalDynArray{matiere, tiers, autre}));
  EXPECT_FALSE(B->FPartition->Existe(matiere));
  vues.clear();
  // The first walk deleted the three generated partitions, so these two are the only ones left to
  // visit. Stopping on the first must leave a single number in vues.
  const uint32_t premiere = PartitionAuto(classe, GA::GAPMatiere);
  PartitionAuto(classe, GA::GAPMatiere);
  EXPECT_TRUE(ParcourirPartitionsAutomatiques(*B, [&] {
    vues.push_back(B->FPartition->NumArticleCourant());
    return true;
  }));
  EXPECT_EQ(vues, (TCardinalDynArray{premiere}));
}

}  // namespace NV_FICHIER
}  // namespace nv::test
