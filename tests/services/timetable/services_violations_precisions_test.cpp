// The violations and the precision entries on a product base with the product's local proxy list: a
// link's father courses derived and written back (a child's father, a course without father its own),
// the accomplice's father kept as sent without accomplice; a violation deleted with its three links, or
// nothing when one link's deletion is refused; records naming no live record refused before anything
// is written; the precision entries' field changes without check but the entry's existence, their
// arrays, the deletion of all entries, and the change on a model keeping the stored ident.
#include "services/timetable/services_violations_precisions.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/domain/support/base_zyv_courante.h"
#include "kernel/support/proxies_fixtures.h"
#include "model/shared/table_drv_alternance.h"
#include "model/shared/table_drv_matiere.h"
#include "model/shared/table_drv_professeur.h"
#include "model/timetable/table_zyv_cours.h"
#include "model/timetable/table_zyv_partie_de_classe.h"
#include "model/timetable/table_zyv_ponderation.h"
#include "model/timetable/table_zyv_saisie_precision.h"
#include "model/timetable/table_zyv_violation.h"
#include "model/timetable/types_cours.h"
#include "net/services/proxies_services_locaux.h"
#include "services/shared/resultats_services.h"

namespace nv::test {
namespace NV_FICHIER {

using O = TypeOptionOperationTableau;
using P = TypeParenteCours;

// The violations' service of the base, but the deletion of one link refused: what a failing cascade
// step looks like to the violation's deletion.
class TViolationsRefusantUnLien : public TObjetInterfacable, public virtual IServiceViolation {
  // Stands in for the violations' service in the proxy list, so that the deletion of a whole
  // violation meets it when it comes to the links. Except for the deletion of the link numbered
  // FRefuse, each call goes straight to the wrapped service, which leaves the rest of the cascade
  // as it is with the real one.
  NV_CLASSE(TViolationsRefusantUnLien, TObjetInterfacable)
 public:
  TViolationsRefusantUnLien(IPtr<IServiceViolation> AReel, uint32_t ARefuse)
      : TObjetInterfacable(true), FReel(std::move(AReel)), FRefuse(ARefuse) {}
  // The record and the number travel by reference through the forwarding methods, so what the
  // wrapped service writes back, such as a created number or a derived father, reaches the caller
  // unchanged.
  void CreerViolationSurModele(TypeViolation& AViolation, uint32_t& ANumeroCree) override {
    FReel->CreerViolationSurModele(AViolation, ANumeroCree);
  }
  void ModifierViolationSurModele(uint32_t ANumero, TypeViolation& AViolation) override {
    FReel->ModifierViolationSurModele(ANumero, AViolation);
  }
  void SupprimerViolation(uint32_t ANumero) override { FReel->SupprimerViolation(ANumero); }
  void CreerRelationViolationCoursSurModele(TypeRelationViolationCours& ARelation, uint32_t& ANumeroCree) override {
    FReel->CreerRelationViolationCoursSurModele(ARelation, ANumeroCree);
  }
  void ModifierRelationViolationCoursSurModele(uint32_t ANumero, TypeRelationViolationCours& ARelation) override {
    FReel->ModifierRelationViolationCoursSurModele(ANumero, ARelation);
  }
  void SupprimerRelationViolationCours(uint32_t ANumero) override {
    // Thrown before anything is forwarded: the refused link is never touched, and the exception
    // leaves through whoever asked for the deletion. The message is the one the test compares, so
    // both have to change together.
    if (ANumero == FRefuse) throw Exception("lien refusé");
    FReel->SupprimerRelationViolationCours(ANumero);
  }

 protected:
  // A request for the violations' interface is answered with this object itself; other interfaces
  // are left to the base class. Without the first test, a lookup by IServiceViolation::IID would
  // not find the overrides above.
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override {
    return TrouverInterface<IServiceViolation>(this, iid, obj) || TObjetInterfacable::ObtenirInterface(iid, obj);
  }

 private:
  // The service handed in at construction, not one looked up in the list: once this object has
  // taken the place there, a lookup would lead back to it and the forwarding would not end.
  IPtr<IServiceViolation> FReel;
  uint32_t FRefuse;
};

// Holds a base, a local proxy list on it and the records that violations and precision entries
// refer to. Tests write through the services taken from the list and read back from the tables of
// B, so that what a service reports is checked against what is stored. The helpers starting with
// Nouvelle or Nouveau only fill a record; Violation, Lien and Saisie send such a record through
// the service and return the number created.
class ViolationsPrecisions : public ::testing::Test {
 protected:
  // The order follows the references: the class exists before the partition that names it, and the
  // course before its relation to the class. The subjects, alternations and weightings come in
  // pairs, index 0 being what a new entry holds and index 1 a value to change it to.
  void SetUp() override {
    Liste.reset(Creer<TProxiesServicesLocauxZYV>(static_cast<TBaseXi*>(B.operator->()), nullptr));
    Prof = B.Article(*B->FProfesseur, [](TypeProfesseur& p) { p.Nom = "PROF"; });
    Classe = B.Classe();
    for (const char* code : {"MA", "FR"})
      Matieres.push_back(B.Article(*B->FMatiere, [&](TypeMatiere& m) { m.Code = code; }));
    for (const char* code : {"A", "B"})
      Alternances.push_back(B.Article(*B->FAlternance, [&](TypeAlternance& a) { a.Code = code; }));
    for (double n : {1.0, 2.0})
      Ponderations.push_back(B.Article(*B->FPonderation, [&](TypePonderation& p) {
        p.Numerateur = n;
        p.Denominateur = 1.0;
      }));
    Partition = B.Article(*B->FPartition, [&](TypePartition& p) {
      p.Nom = "Demi";
      p.NumeroClasse = Classe;
    });
    CoursPrecise = B.Cours();
    RelationPrecisee = B.Relation(CoursPrecise, TypeGenreRessource::Classe, Classe);
  }
  // Asks the list at each call and keeps nothing, so a service taken before a proxy is replaced
  // and one taken after can differ. The test of the refused link depends on this difference.
  template <class I>
  IPtr<I> Service() {
    return ServiceDeListe<I>(Liste.get());
  }

  // A violation of the teacher on that day.
  TypeViolation NouvelleViolation(uint8_t AJour) {
    TypeViolation v{};
    // The table's own initialisation runs first and the fields are set after it; in the other
    // order it could overwrite them.
    B->FViolation->InitialiserArticle(v);
    v.FIdentite.FGenreRessource = TypeGenreRessource::Professeur;
    v.FIdentite.FNumeroRessource = Prof;
    // First and last day are the same, so the violation covers one day. Tests pass different days
    // to get violations with distinct identities for the one teacher.
    v.FIdentite.FPremierJour = v.FIdentite.FDernierJour = AJour;
    v.FIdentite.FPlage = TypePlageViolation::pvJournee;
    v.FDomaineViole = TypeDomaine::DomainePlein();
    return v;
  }
  uint32_t Violation(uint8_t AJour) {
    TypeViolation v = NouvelleViolation(AJour);
    uint32_t numero = 0;
    Service<IServiceViolation>()->CreerViolationSurModele(v, numero);
    return numero;
  }
  TypeRelationViolationCours NouveauLien(uint32_t AViolation, uint32_t ACours, uint32_t AComplice = 0) {
    TypeRelationViolationCours r{};
    B->FRelationViolationCours->InitialiserArticle(r);
    r.FNumeroViolation = AViolation;
    r.FNumeroCours = ACours;
    // The course is put down as its own father, which is only right for a course without one. The
    // service derives the field again when the link is written, so for a child course this value
    // is not the one stored.
    r.FNumeroCoursPere = ACours;
    r.FContribution.FNumeroCompliceEsclave = AComplice;
    return r;
  }
  // Returns the number given by the service, or 0 if it left the number untouched. A refusal comes
  // out as an exception.
  uint32_t Lien(uint32_t AViolation, uint32_t ACours, uint32_t AComplice = 0) {
    TypeRelationViolationCours r = NouveauLien(AViolation, ACours, AComplice);
    uint32_t numero = 0;
    Service<IServiceViolation>()->CreerRelationViolationCoursSurModele(r, numero);
    return numero;
  }
  // Counts through the table's access by violation number and not through the service, so it also
  // shows links that a deletion would have left behind.
  uint32_t LiensDe(uint32_t AViolation) {
    return static_cast<uint32_t>(B->FRelationViolationCours->NumerosArticlesDeViolationNumero(AViolation).size());
  }

  // Only the group index varies between entries; the rest names live records at index 0. A test
  // can therefore spoil a single reference and know that this one causes the refusal.
  TypeSaisiePrecision NouvelleSaisie(int32_t AGroupe) {
    TypeSaisiePrecision s{};
    B->FSaisiePrecision->InitialiserArticle(s);
    s.NumeroRelationCoursRessource = RelationPrecisee;
    s.IndiceGroupePrecision = AGroupe;
    s.NumeroMatierePrecisee = Matieres[0];
    s.NumeroAlternancePrecisee = Alternances[0];
    s.NumeroPonderationPrecisee = Ponderations[0];
    s.DomainePrecise = TypeDomaine::DomainePlein();
    return s;
  }
  uint32_t Saisie(int32_t AGroupe) {
    TypeSaisiePrecision s = NouvelleSaisie(AGroupe);
    uint32_t numero = 0;
    Service<IServiceSaisiePrecision>()->CreerSurModele(s, numero);
    return numero;
  }

  // Declared before Liste, which is built on a pointer to this base. Members are destroyed in
  // reverse order, so the list goes first and never outlives the base it points to.
  TBaseZyvCourante B;
  UniqueObjet<TProxiesServicesLocauxZYV> Liste;
  uint32_t Prof = 0, Classe = 0, Partition = 0, CoursPrecise = 0, RelationPrecisee = 0;
  std::vector<uint32_t> Matieres, Alternances, Ponderations;
};

// --- violations --------------------------------------------------------------------------------------

TEST_F(ViolationsPrecisions, TheFatherCoursesOfALinkAreDerivedAndWrittenBack) {
  const uint32_t pere = B.Cours(P::CoursPere);
  const uint32_t fils = B.Cours(P::CoursFils, pere);
  const uint32_t simple = B.Cours();  // holds no father (0)
  const uint32_t propre = B.Cours();  // holds itself, as the course services keep a course without father
  {
    // The number is known only once the course exists, hence the creation followed by a second
    // write. It goes directly to the table, to set up the stored state without a service adjusting
    // it.
    TypeCours k = B->FCours->Get(propre);
    k.NumeroCoursPere = propre;
    B->FCours->ModifierArticle(propre, k);
  }
  // A course that is the father of none of the others. Sent as a wrong father, it shows up at once
  // if a service stores what it received.
  const uint32_t autre = B.Cours();
  struct Cas {
    const char* nom;
    uint32_t cours, complice, pereEnvoyeDuComplice;
    uint32_t pereAttendu, pereDuCompliceAttendu;
  };
  // The link's own father depends on the course alone, the accomplice's father on whether there is
  // an accomplice. With course simple, accomplice fils and autre sent, the link ends with simple
  // and pere; with course fils, no accomplice and autre sent, it ends with pere and autre, since
  // nothing replaces the value sent.
  const Cas cas[] = {
      {"a child, no accomplice: the father sent for the accomplice kept", fils, 0, autre, pere, autre},
      {"a child, no accomplice, none sent", fils, 0, 0, pere, 0},
      {"a course without father is its own", simple, 0, 0, simple, 0},
      {"a course holding itself", propre, 0, 0, propre, 0},
      {"a child accomplice: its father whatever was sent", simple, fils, autre, simple, pere},
      {"a simple accomplice: itself", fils, propre, 0, pere, propre},
  };
  IPtr<IServiceViolation> service = Service<IServiceViolation>();
  uint8_t jour = 0;
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    // A new violation for each case, on days 0 to 5, so no case works on a violation that already
    // has a link.
    const uint32_t v = Violation(jour++);
    TypeRelationViolationCours r = NouveauLien(v, c.cours, c.complice);
    r.FNumeroCoursPere = autre;  // what the caller sends is replaced
    r.FContribution.FNumeroPereDeCompliceEsclave = c.pereEnvoyeDuComplice;
    uint32_t lien = 0;
    service->CreerRelationViolationCoursSurModele(r, lien);
    ASSERT_NE(lien, 0u);
    EXPECT_EQ(r.FNumeroCoursPere, c.pereAttendu) << "written back into the record";
    EXPECT_EQ(r.FContribution.FNumeroPereDeCompliceEsclave, c.pereDuCompliceAttendu);
    // The record given back and the stored one are checked separately: a service could derive the
    // fathers for the table and leave the caller's copy stale, or the reverse.
    const TypeRelationViolationCours stocke = B->FRelationViolationCours->Get(lien);
    EXPECT_EQ(stocke.FNumeroCoursPere, c.pereAttendu);
    EXPECT_EQ(stocke.FContribution.FNumeroPereDeCompliceEsclave, c.pereDuCompliceAttendu);
    EXPECT_NE(stocke.Ident, 0u);

    // A change on a model derives them again.
    TypeRelationViolationCours modele = NouveauLien(v, c.cours, c.complice);
    modele.Ident = stocke.Ident;
    // The wrong father is sent again although the link already holds the right one. A change that
    // simply copied the model would put autre in the table, and the reads below would show it.
    modele.FNumeroCoursPere = autre;
    modele.FContribution.FNumeroPereDeCompliceEsclave = c.pereEnvoyeDuComplice;
    service->ModifierRelationViolationCoursSurModele(lien, modele);
    EXPECT_EQ(modele.FNumeroCoursPere, c.pereAttendu);
    EXPECT_EQ(B->FRelationViolationCours->Get(lien).FNumeroCoursPere, c.pereAttendu);
    EXPECT_EQ(B->FRelationViolationCours->Get(lien).FContribution.FNumeroPereDeCompliceEsclave,
              c.pereDuCompliceAttendu);
  }
}

TEST_F(ViolationsPrecisions, AViolationIsDeletedWithItsThreeLinksInOneTransaction) {
  const uint32_t v = Violation(1);
  std::vector<uint32_t> liens;
  for (int i = 0; i < 3; ++i) liens.push_back(Lien(v, B.Cours()));
  // A second violation with a link of its own, as a control: a cascade that selected too many
  // links would take this one as well.
  const uint32_t autre = Violation(2);
  const uint32_t lienAutre = Lien(autre, B.Cours());
  ASSERT_EQ(LiensDe(v), 3u);

  Service<IServiceViolation>()->SupprimerViolation(v);
  EXPECT_FALSE(B->FViolation->Existe(v));
  for (uint32_t l : liens) EXPECT_FALSE(B->FRelationViolationCours->Existe(l)) << l;
  EXPECT_TRUE(B->FViolation->Existe(autre));
  EXPECT_TRUE(B->FRelationViolationCours->Existe(lienAutre));
  EXPECT_THROW(Service<IServiceViolation>()->SupprimerViolation(v), EExceptionArticleInexistant);
}

TEST_F(ViolationsPrecisions, ALinkWhoseDeletionIsRefusedKeepsTheViolationAndAllItsLinks) {
  const uint32_t v = Violation(1);
  std::vector<uint32_t> liens;
  for (int i = 0; i < 3; ++i) liens.push_back(Lien(v, B.Cours()));
  // The third link's deletion refused, after the first two were made inside the transaction.
  IPtr<IServiceViolation> reel = Service<IServiceViolation>();
  // The order matters: the real service is taken first, wrapped, and only then replaced in the
  // list. The deletion is then called on the real one, which runs its normal cascade and meets the
  // refusal when it asks the list for the service that deletes the links.
  IPtr<TViolationsRefusantUnLien> refus(Creer<TViolationsRefusantUnLien>(reel, liens[2]));
  Liste->SetProxy(IServiceViolation::IID,
                  NouveauProxy(IServiceViolation::IID, static_cast<IServiceViolation*>(refus.get())));
  // The message is compared, not just the exception's type, to make sure the failure comes from
  // the refused link and not from an earlier step that would have deleted nothing.
  try {
    reel->SupprimerViolation(v);
    ADD_FAILURE() << "the deletion went through";
  } catch (const Exception& e) {
    EXPECT_STREQ(e.what(), "lien refusé");
  }
  // The violation and the three links must all be there again, including those whose deletion had
  // already been forwarded; stopping at the failure without undoing them would leave fewer than
  // three.
  EXPECT_TRUE(B->FViolation->Existe(v));
  for (uint32_t l : liens) EXPECT_TRUE(B->FRelationViolationCours->Existe(l)) << l;
  EXPECT_EQ(LiensDe(v), 3u);
}

// Records naming no live record are refused with "Erreur de référencement" before anything is written;
// a number of no live record with "Article inexistant".
TEST_F(ViolationsPrecisions, BadReferencesAndMissingRecordsAreRefusedBeforeAnyWrite) {
  const uint32_t v = Violation(1);
  const uint32_t cours = B.Cours();
  const uint32_t lien = Lien(v, cours);
  const uint32_t saisie = Saisie(1);
  // The lost records are created and then destroyed in their tables, which gives numbers that were
  // valid once and no longer name a live record. None of the three tables is counted by nombres.
  const uint32_t perdu = B.Cours();
  B->FCours->DetruireArticle(perdu);
  const uint32_t profPerdu = B.Article(*B->FProfesseur, [](TypeProfesseur& p) { p.Nom = "PERDU"; });
  B->FProfesseur->DetruireArticle(profPerdu);
  const uint32_t matierePerdue = B.Article(*B->FMatiere, [](TypeMatiere& m) { m.Code = "XX"; });
  B->FMatiere->DetruireArticle(matierePerdue);

  IPtr<IServiceViolation> violations = Service<IServiceViolation>();
  IPtr<IServiceSaisiePrecision> saisies = Service<IServiceSaisiePrecision>();
  const auto nombres = [&] {
    return std::to_string(B->FViolation->NombreArticles()) + "/" +
           std::to_string(B->FRelationViolationCours->NombreArticles()) + "/" +
           std::to_string(B->FSaisiePrecision->NombreArticles());
  };
  // Taken after all the preparation, otherwise the records made above would count as writes of the
  // refused calls.
  const std::string avant = nombres();
  struct Cas {
    const char* nom;
    std::function<void()> appel;
    const char* message;
  };
  uint32_t n = 0;
  // Each call has one thing wrong, either a reference or the number of the record to change, so
  // the expected message points to a single check. The lambdas capture by reference and run in the
  // loop below, while the locals they use are still alive.
  const Cas cas[] = {
      {"a violation of a deleted teacher",
       [&] {
         TypeViolation x = NouvelleViolation(5);
         x.FIdentite.FNumeroRessource = profPerdu;
         violations->CreerViolationSurModele(x, n);
       },
       "Erreur de référencement"},
      {"a violation changed to a deleted teacher",
       [&] {
         TypeViolation x = NouvelleViolation(5);
         x.FIdentite.FNumeroRessource = profPerdu;
         violations->ModifierViolationSurModele(v, x);
       },
       "Erreur de référencement"},
      {"a violation changed that does not exist",
       [&] {
         TypeViolation x = NouvelleViolation(5);
         // The teacher is live here, so only the number of the violation can cause the refusal;
         // the case before has it the other way round.
         violations->ModifierViolationSurModele(v + 100, x);
       },
       "Article inexistant"},
      {"a link to a deleted course",
       [&] {
         TypeRelationViolationCours r = NouveauLien(v, perdu);
         violations->CreerRelationViolationCoursSurModele(r, n);
       },
       "Erreur de référencement"},
      {"a link with a deleted accomplice",
       [&] {
         TypeRelationViolationCours r = NouveauLien(v, cours, perdu);
         violations->ModifierRelationViolationCoursSurModele(lien, r);
       },
       "Erreur de référencement"},
      {"a link changed that does not exist",
       [&] {
         TypeRelationViolationCours r = NouveauLien(v, cours);
         violations->ModifierRelationViolationCoursSurModele(lien + 100, r);
       },
       "Article inexistant"},
      {"a link deleted that does not exist", [&] { violations->SupprimerRelationViolationCours(lien + 100); },
       "Article inexistant"},
      {"an entry of a deleted subject",
       [&] {
         TypeSaisiePrecision s = NouvelleSaisie(7);
         s.NumeroMatierePrecisee = matierePerdue;
         saisies->CreerSurModele(s, n);
       },
       "Erreur de référencement"},
      {"an entry changed to a deleted subject", [&] { saisies->ModifierMatiere(saisie, matierePerdue); },
       "Erreur de référencement"},
      {"an entry changed on a model of a deleted subject",
       [&] {
         TypeSaisiePrecision s = NouvelleSaisie(1);
         s.NumeroMatierePrecisee = matierePerdue;
         saisies->ModifierSurModele(saisie, s);
       },
       "Erreur de référencement"},
      {"the subject of a missing entry", [&] { saisies->ModifierMatiere(saisie + 100, Matieres[1]); },
       "Article inexistant"},
      {"the model of a missing entry",
       [&] {
         TypeSaisiePrecision s = NouvelleSaisie(1);
         saisies->ModifierSurModele(saisie + 100, s);
       },
       "Article inexistant"},
      {"a missing entry deleted", [&] { saisies->Supprimer(saisie + 100); }, "Article inexistant"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    try {
      c.appel();
      ADD_FAILURE() << "accepted";
    } catch (const std::exception& e) {
      // Searching backwards from position 0 can only match at the very start, so this tests a
      // prefix: the service may add details after the expected words.
      EXPECT_EQ(std::string(e.what()).rfind(c.message, 0), 0u) << e.what();
    }
    EXPECT_EQ(nombres(), avant);
  }
  // The counts show records added or removed but not one changed in place. These two reads cover
  // that: the link still has no accomplice and the entry still has its first subject.
  EXPECT_EQ(B->FRelationViolationCours->Get(lien).FContribution.FNumeroCompliceEsclave, 0u);
  EXPECT_EQ(B->FSaisiePrecision->Get(saisie).NumeroMatierePrecisee, Matieres[0]);
}

TEST_F(ViolationsPrecisions, AViolationIsWrittenAsGivenAndChangedOnAModel) {
  TypeViolation v = NouvelleViolation(3);
  v.FDebutDP = 4;
  v.FDureeDP = 2;
  v.FNbComplicesHebdo[0] = 2;
  uint32_t numero = 0;
  Service<IServiceViolation>()->CreerViolationSurModele(v, numero);
  ASSERT_NE(numero, 0u);
  const TypeViolation stocke = B->FViolation->Get(numero);
  EXPECT_NE(stocke.Ident, 0u);
  EXPECT_EQ(v.Ident, stocke.Ident) << "the stored record given back";
  EXPECT_EQ(stocke.FDebutDP, 4u);
  EXPECT_EQ(stocke.FNbComplicesHebdo[0], 2);

  // Starting from the stored record keeps its ident and other fields, so the duration, going from
  // 2 to 3, is the only difference sent.
  TypeViolation modele = stocke;
  modele.FDureeDP = 3;
  Service<IServiceViolation>()->ModifierViolationSurModele(numero, modele);
  EXPECT_EQ(B->FViolation->Get(numero).FDureeDP, 3u);
}

// --- precision entries -------------------------------------------------------------------------------

TEST_F(ViolationsPrecisions, TheFieldsOfAnEntryChangeOneByOneOrByArrays) {
  IPtr<IServiceSaisiePrecision> saisies = Service<IServiceSaisiePrecision>();
  const uint32_t a = Saisie(0), b = Saisie(1);
  saisies->ModifierFormePrecision(a, TypeFormePrecision::fpClasseAPartager);
  saisies->ModifierPartition(a, Partition);
  saisies->ModifierMatiere(a, Matieres[1]);
  saisies->ModifierAlternance(a, Alternances[1]);
  saisies->ModifierPonderation(a, Ponderations[1]);
  const TypeSaisiePrecision s = B->FSaisiePrecision->Get(a);
  EXPECT_EQ(s.FormePrecision, TypeFormePrecision::fpClasseAPartager);
  EXPECT_EQ(s.NumeroPartitionImposee, Partition);
  EXPECT_EQ(s.NumeroMatierePrecisee, Matieres[1]);
  EXPECT_EQ(s.NumeroAlternancePrecisee, Alternances[1]);
  EXPECT_EQ(s.NumeroPonderationPrecisee, Ponderations[1]);
  // Zero is accepted here as a value and not refused as a missing reference. It also clears entry
  // a, so the partition array below has something to change on it.
  saisies->ModifierPartition(a, 0);  // no imposed partition
  EXPECT_EQ(B->FSaisiePrecision->Get(a).NumeroPartitionImposee, 0u);

  // Each array over [a, missing, b]: the missing entry reported, the others changed.
  const uint32_t absente = b + 100;
  struct Cas {
    const char* nom;
    std::function<IPtr<IResultat>(const TCardinalDynArray&)> tableau;
    std::function<bool(const TypeSaisiePrecision&)> change;
  };
  // The values are chosen so that an array call has real work to do. For the subject, a already
  // holds index 1 and b goes from 0 to 1; for the alternation and the weighting, b already holds
  // index 0 and a goes back from 1 to 0.
  const Cas cas[] = {
      {"partition",
       [&](const TCardinalDynArray& t) {
         return saisies->ModifierPartitionTableau(t, Partition, O::OOT_ContinuerSiErreur);
       },
       [&](const TypeSaisiePrecision& x) { return x.NumeroPartitionImposee == Partition; }},
      {"subject",
       [&](const TCardinalDynArray& t) {
         return saisies->ModifierMatiereTableau(t, Matieres[1], O::OOT_ContinuerSiErreur);
       },
       [&](const TypeSaisiePrecision& x) { return x.NumeroMatierePrecisee == Matieres[1]; }},
      {"alternation",
       [&](const TCardinalDynArray& t) {
         return saisies->ModifierAlternanceTableau(t, Alternances[0], O::OOT_ContinuerSiErreur);
       },
       [&](const TypeSaisiePrecision& x) { return x.NumeroAlternancePrecisee == Alternances[0]; }},
      {"weighting",
       [&](const TCardinalDynArray& t) {
         return saisies->ModifierPonderationTableau(t, Ponderations[0], O::OOT_ContinuerSiErreur);
       },
       [&](const TypeSaisiePrecision& x) { return x.NumeroPonderationPrecisee == Ponderations[0]; }},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    // The missing entry stands in the middle: b is changed only if the operation goes on after the
    // failure, which a missing one at the end would not show.
    IPtr<IResultat> r = c.tableau({a, absente, b});
    ASSERT_TRUE(r);
    EXPECT_NE(ConversionDynamique<TResultatBaseModificationTableauPartielle>(r.get()), nullptr);
    EXPECT_EQ(Supports<IResultatOperationTableau>(r)->GetEchecs(), TCardinalDynArray{absente});
    EXPECT_TRUE(c.change(B->FSaisiePrecision->Get(a)));
    EXPECT_TRUE(c.change(B->FSaisiePrecision->Get(b)));
    // Repeating the call with live entries only gives a nil result, even though the values are
    // already in place. A caller has to test the result before using it.
    EXPECT_FALSE(c.tableau({a, b})) << "all good: nothing to report";
  }
}

TEST_F(ViolationsPrecisions, AChangeOnAModelKeepsTheStoredIdent) {
  IPtr<IServiceSaisiePrecision> saisies = Service<IServiceSaisiePrecision>();
  const uint32_t a = Saisie(0);
  const uint32_t ident = B->FSaisiePrecision->Get(a).Ident;
  // Three idents that differ from the stored one: zero, one 1000 higher, and the largest 32-bit
  // value. Whatever the model carries, the ident must neither be taken over nor cause a refusal.
  for (uint32_t mauvais : {0u, ident + 1000, 0xFFFFFFFFu}) {
    SCOPED_TRACE(mauvais);
    TypeSaisiePrecision modele = NouvelleSaisie(0);
    modele.Ident = mauvais;
    modele.NumeroMatierePrecisee = Matieres[1];
    // The name differs at each pass. The subject is the same from the second pass on, so only the
    // name proves that this pass was written too.
    modele.NomGroupePrecise = "G" + std::to_string(mauvais);
    saisies->ModifierSurModele(a, modele);
    EXPECT_EQ(modele.Ident, ident) << "the record given back carries the stored ident";
    const TypeSaisiePrecision s = B->FSaisiePrecision->Get(a);
    EXPECT_EQ(s.Ident, ident);
    EXPECT_EQ(s.NumeroMatierePrecisee, Matieres[1]);
    EXPECT_EQ(std::string(s.NomGroupePrecise), "G" + std::to_string(mauvais));
  }
}

TEST_F(ViolationsPrecisions, AllTheEntriesAreDeletedInTableOrder) {
  IPtr<IServiceSaisiePrecision> saisies = Service<IServiceSaisiePrecision>();
  // An empty table: nil with option 1, an empty result with option 2.
  EXPECT_FALSE(saisies->SupprimerToutes(O::OOT_ContinuerSiErreur));
  // This option gives a result object even when there was nothing to do, whereas the previous one
  // gives nil. The object must then be neutral: no success counted, no failure, no child, and not
  // an error.
  IPtr<IResultat> vide = saisies->SupprimerToutes(O::OOT_ContinuerSiErreurRetourSucces);
  ASSERT_TRUE(vide);
  IPtr<IResultatOperationTableau> tableau = Supports<IResultatOperationTableau>(vide);
  EXPECT_EQ(tableau->GetNombreSucces(), 0);
  EXPECT_TRUE(tableau->GetEchecs().empty());
  EXPECT_EQ(vide->NombreFils(), 0);
  EXPECT_FALSE(vide->GetEstUneErreur());
  EXPECT_NE(ConversionDynamique<TResultatBaseSuppressionTableauPartielle>(vide.get()), nullptr);

  // Indices -1, 0, 1 and 2 make four entries, a negative group index being accepted like the
  // others.
  for (int32_t g = -1; g < 3; ++g) Saisie(g);
  ASSERT_EQ(B->FSaisiePrecision->NombreArticles(), 4u);
  // With no failure this option reports nothing either, so the nil result means success and the
  // empty table confirms it.
  EXPECT_FALSE(saisies->SupprimerToutes(O::OOT_AnnulerSiErreur));
  EXPECT_EQ(B->FSaisiePrecision->NombreArticles(), 0u);

  // One by one and by arrays: a missing one reported, the others deleted.
  const uint32_t a = Saisie(0), b = Saisie(1);
  // As with the changes by arrays, the missing number sits between two live ones, so the deletion
  // of b shows that the failure did not stop the rest.
  IPtr<IResultat> r = saisies->SupprimerTableau({a, b + 100, b}, O::OOT_ContinuerSiErreur);
  ASSERT_TRUE(r);
  EXPECT_EQ(Supports<IResultatOperationTableau>(r)->GetEchecs(), TCardinalDynArray{b + 100});
  EXPECT_EQ(B->FSaisiePrecision->NombreArticles(), 0u);
}

}  // namespace NV_FICHIER
}  // namespace nv::test
