// The dated changes and publications of the resources' timetables on a product base with the product's
// local proxy list, the services' clocks set to a clock that moves on at every reading (so that a call
// reading it twice would store two moments): only weeks 1 to 52 dated, the other weeks kept or left at 0,
// one moment per call over both kinds of a marking and over every resource of a course, each resource of
// a course dated on the weeks its relation shares with the weeks asked, an infinite date of a publication
// (either sign, in every method that takes one) stored as the clock's moment and a finite one as sent, a
// missing record and a resource of no live record refused before anything is written, the number of a
// resource declared over the table of each of the seven extended genres, and the engine's marks of a
// course's resources reaching the real service.
#include "services/timetable/services_modifications_publications.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "engine/domain/support/base_zyv_courante.h"
#include "engine/placement/marques_modification_ressources.h"
#include "kernel/base_xi.h"
#include "model/shared/table_drv_calendrier.h"
#include "model/shared/table_drv_professeur.h"
#include "model/shared/table_drv_responsable.h"
#include "model/shared/table_drv_salle.h"
#include "model/timetable/table_zyv_classe.h"
#include "model/timetable/table_zyv_eleve.h"
#include "model/timetable/table_zyv_groupe.h"
#include "model/timetable/table_zyv_modifications_publications.h"
#include "model/timetable/table_zyv_partie_de_classe.h"
#include "net/services/proxies_services_locaux.h"
#include "net/services/serialisateurs_articles.h"

namespace nv::test {
namespace NV_FICHIER {

using O = TypeOptionOperationTableau;
using G = TypeGenreRessource;
using GX = TypeGenreRessourceEx;
using GM = TypeGenreModificationRessource;
using GP = TypeGenrePublication;

constexpr double Infini = std::numeric_limits<double>::infinity();

// The raw set of the weeks given (0 to 55).
TypeDomaineHebdomadaire Hebdo(const std::vector<int>& ASemaines) {
  TypeDomaineHebdomadaire d;
  for (int w : ASemaines) d.Octets[w >> 3] = static_cast<uint8_t>(d.Octets[w >> 3] | 1u << (w & 7));
  return d;
}
std::vector<int> Intervalle(int ADebut, int AFin) {
  std::vector<int> semaines;
  for (int w = ADebut; w <= AFin; ++w) semaines.push_back(w);
  return semaines;
}

// The weeks whose date is AMoment, and the weeks dated at all.
std::vector<int> SemainesA(const TypeDatesParSemaine& ADates, TDateTime AMoment) {
  std::vector<int> semaines;
  for (int w = 1; w <= NombreSemainesDates; ++w)
    if (ADates[w - 1] == AMoment) semaines.push_back(w);
  return semaines;
}
std::vector<int> SemainesDatees(const TypeDatesParSemaine& ADates) {
  std::vector<int> semaines;
  for (int w = 1; w <= NombreSemainesDates; ++w)
    if (ADates[w - 1] != 0) semaines.push_back(w);
  return semaines;
}

class ModificationsPublications : public ::testing::Test {
 protected:
  void SetUp() override {
    Liste.reset(Creer<TProxiesServicesLocauxZYV>(static_cast<TBaseXi*>(B.operator->()), nullptr));
    const THorloge horloge([this] {
      ++Lectures;
      const TDateTime moment = Prochain;
      Prochain += 1.0 / 24;
      return moment;
    });
    ConversionDynamique<TServiceModificationRessource>(Modifs().get())->SetHorloge(horloge);
    ConversionDynamique<TServicePublication>(Publis().get())->SetHorloge(horloge);
    Prof = B.Article(*B->FProfesseur, [](TypeProfesseur& p) { p.Nom = "PROF"; });
    Salle = B.Article(*B->FSalle, [](TypeSalle& s) { s.Nom = "S1"; });
    Classe = B.Classe();
  }
  void TearDown() override {
    if (B->ListeProxies() == Liste.get()) TSetupBaseXi::SetListeProxies(B.operator->(), nullptr);
  }
  IPtr<IServiceModificationRessource> Modifs() { return ServiceDeListe<IServiceModificationRessource>(Liste.get()); }
  IPtr<IServicePublication> Publis() { return ServiceDeListe<IServicePublication>(Liste.get()); }
  // The moment the clock gives at its next reading.
  TDateTime Suivant() const { return Prochain; }
  uint32_t ModifDe(GX AGenre, uint32_t ARessource, GM AGenreModification) {
    return B->FModificationRessource->NumeroArticleDeGenreModificationEtRessource(AGenre, ARessource,
                                                                                  AGenreModification);
  }
  const TypeDatesParSemaine& DatesModif(uint32_t ANumero) {
    return B->FModificationRessource->Contenu(ANumero)->DatesModification;
  }
  const TypeDatesParSemaine& DatesPubli(uint32_t ANumero) {
    return B->FPublication->Contenu(ANumero)->DatesPublication;
  }

  TBaseZyvCourante B;
  UniqueObjet<TProxiesServicesLocauxZYV> Liste;
  TDateTime Prochain = 46000.0;
  int Lectures = 0;
  uint32_t Prof = 0, Salle = 0, Classe = 0;
};

TEST_F(ModificationsPublications, ACreationDatesOnlyItsWeeksUpTo52) {
  struct Cas {
    std::vector<int> demandees, datees;
  };
  uint32_t ressource = 0;
  for (const Cas& c : {Cas{{3, 60}, {3}}, Cas{{1, 52, 53, 55}, {1, 52}}, Cas{{0}, {}}, Cas{{}, {}}}) {
    SCOPED_TRACE(::testing::PrintToString(c.demandees));
    const uint32_t prof =
        B.Article(*B->FProfesseur, [&](TypeProfesseur& p) { p.Nom = "P" + std::to_string(++ressource); });
    const TDateTime moment = Suivant();
    uint32_t numero = 0;
    Modifs()->Creer(GX::greProfesseur, prof, GM::gmrEdtActualise, Hebdo(c.demandees), numero);
    ASSERT_NE(numero, 0u);
    const TypeModificationRessource& m = *B->FModificationRessource->Contenu(numero);
    EXPECT_EQ(m.GenreRessource, GX::greProfesseur);
    EXPECT_EQ(m.NumeroRessource, prof);
    EXPECT_EQ(m.GenreModification, GM::gmrEdtActualise);
    EXPECT_EQ(SemainesDatees(m.DatesModification), c.datees);
    EXPECT_EQ(SemainesA(m.DatesModification, moment), c.datees);
  }
}

TEST_F(ModificationsPublications, AChangeOfDatesKeepsTheOtherWeeks) {
  uint32_t numero = 0;
  const TDateTime premier = Suivant();
  Modifs()->Creer(GX::greSalle, Salle, GM::gmrEdt, Hebdo(Intervalle(1, 10)), numero);
  const TDateTime second = Suivant();
  Modifs()->ModifierDatesModification(numero, Hebdo({5, 6, 54}));
  EXPECT_EQ(SemainesA(DatesModif(numero), second), (std::vector<int>{5, 6}));
  EXPECT_EQ(SemainesA(DatesModif(numero), premier), (std::vector<int>{1, 2, 3, 4, 7, 8, 9, 10}));
  EXPECT_EQ(SemainesDatees(DatesModif(numero)), Intervalle(1, 10));

  // A missing record: refused, nothing written.
  EXPECT_THROW(Modifs()->ModifierDatesModification(numero + 50, Hebdo({5})), EExceptionArticleInexistant);

  // The array: one moment for the whole call, the missing element reported, the others dated.
  uint32_t autre = 0;
  Modifs()->Creer(GX::greClasse, Classe, GM::gmrEdt, Hebdo({}), autre);
  const TDateTime tableau = Suivant();
  IPtr<IResultat> r =
      Modifs()->ModifierDatesModificationTableau({numero, 999, autre}, Hebdo({20}), O::OOT_ContinuerSiErreur);
  ASSERT_TRUE(r);
  EXPECT_EQ(Supports<IResultatOperationTableau>(r)->GetEchecs(), TCardinalDynArray{999});
  EXPECT_EQ(SemainesA(DatesModif(numero), tableau), std::vector<int>{20});
  EXPECT_EQ(SemainesA(DatesModif(autre), tableau), std::vector<int>{20});

  // Deletions.
  Modifs()->Supprimer(autre);
  EXPECT_FALSE(B->FModificationRessource->Existe(autre));
  EXPECT_THROW(Modifs()->Supprimer(autre), EExceptionArticleInexistant);
  EXPECT_FALSE(Modifs()->SupprimerTableau({numero}, O::OOT_ContinuerSiErreur));
  EXPECT_FALSE(B->FModificationRessource->Existe(numero));
}

// A marking dates the record of each kind asked, creating the missing one, all at one moment; the kinds
// not asked are left alone.
TEST_F(ModificationsPublications, AMarkingDatesEachKindAskedAtOneMoment) {
  struct Cas {
    TypeGenresModificationRessource genres;
    bool edtDate, actualiseCree;
  };
  const TypeGenresModificationRessource deux{GM::gmrEdt, GM::gmrEdtActualise};
  int rang = 0;
  for (const Cas& c : {Cas{deux, true, true}, Cas{{GM::gmrEdt}, true, false}, Cas{{GM::gmrEdtActualise}, false, true},
                       Cas{{}, false, false}}) {
    SCOPED_TRACE(rang++);
    const uint32_t prof = B.Article(*B->FProfesseur, [&](TypeProfesseur& p) { p.Nom = "M" + std::to_string(rang); });
    uint32_t edt = 0;
    const TDateTime avant = Suivant();
    Modifs()->Creer(GX::greProfesseur, prof, GM::gmrEdt, Hebdo({1, 2}), edt);
    const TDateTime moment = Suivant();
    Modifs()->MarquerModifieeALaDateRessourceNumeroDuGenre(GX::greProfesseur, prof, c.genres, SemainesEssai(2, 4));
    EXPECT_EQ(SemainesA(DatesModif(edt), moment), c.edtDate ? (std::vector<int>{2, 3, 4}) : std::vector<int>{});
    EXPECT_EQ(SemainesA(DatesModif(edt), avant), c.edtDate ? std::vector<int>{1} : (std::vector<int>{1, 2}));
    const uint32_t actualise = ModifDe(GX::greProfesseur, prof, GM::gmrEdtActualise);
    EXPECT_EQ(actualise != 0, c.actualiseCree);
    if (actualise != 0) {
      EXPECT_EQ(SemainesA(DatesModif(actualise), moment), (std::vector<int>{2, 3, 4}));
      EXPECT_EQ(SemainesDatees(DatesModif(actualise)), (std::vector<int>{2, 3, 4}));
    }
  }
}

TEST_F(ModificationsPublications, ACoursesMarkingDatesEachResourceOnTheWeeksItSharesAtOneMoment) {
  const uint32_t cours = B.Cours();
  B.Relation(cours, G::Professeur, Prof, SemainesEssai(1, 10));
  B.Relation(cours, G::Salle, Salle, SemainesEssai(5, 20));
  B.Relation(cours, G::Classe, Classe, SemainesEssai(30, 40));  // does not meet the weeks asked
  const TDateTime moment = Suivant();
  Modifs()->MarquerModifieeALaDateRessourcesDeCoursNumero(cours, {GM::gmrEdt, GM::gmrEdtActualise},
                                                          SemainesEssai(8, 12));
  for (GM genre : {GM::gmrEdt, GM::gmrEdtActualise}) {
    SCOPED_TRACE(static_cast<int>(genre));
    const uint32_t prof = ModifDe(GX::greProfesseur, Prof, genre), salle = ModifDe(GX::greSalle, Salle, genre);
    ASSERT_NE(prof, 0u);
    ASSERT_NE(salle, 0u);
    EXPECT_EQ(SemainesA(DatesModif(prof), moment), Intervalle(8, 10));
    EXPECT_EQ(SemainesDatees(DatesModif(prof)), Intervalle(8, 10));
    EXPECT_EQ(SemainesA(DatesModif(salle), moment), Intervalle(8, 12));
    EXPECT_EQ(SemainesDatees(DatesModif(salle)), Intervalle(8, 12));
    EXPECT_EQ(ModifDe(GX::greClasse, Classe, genre), 0u);
  }

  // A missing course: refused before anything is written.
  const uint32_t avant = B->FModificationRessource->NombreArticles();
  EXPECT_THROW(Modifs()->MarquerModifieeALaDateRessourcesDeCoursNumero(cours + 50, {GM::gmrEdt}, SemainesEssai(1, 52)),
               EExceptionArticleInexistant);
  EXPECT_EQ(B->FModificationRessource->NombreArticles(), avant);
}

// The engine's marks of a course's resources, alone and in a batch, reach the product's service: the
// records are written.
TEST_F(ModificationsPublications, TheEnginesMarksReachTheService) {
  TSetupBaseXi::SetListeProxies(B.operator->(), Liste.get());
  const uint32_t cours = B.Cours();
  B.Relation(cours, G::Professeur, Prof, SemainesEssai(1, 52));
  const TDateTime moment = Suivant();
  MarquerModificationsRessourcesDeCours(*B.operator->(), cours, SemainesEssai(3, 4));
  for (GM genre : {GM::gmrEdt, GM::gmrEdtActualise}) {
    const uint32_t numero = ModifDe(GX::greProfesseur, Prof, genre);
    ASSERT_NE(numero, 0u);
    EXPECT_EQ(SemainesA(DatesModif(numero), moment), (std::vector<int>{3, 4}));
  }

  const bool ouvert = DebuterLotModificationsRessources(*B.operator->());
  ASSERT_TRUE(ouvert);
  MarquerModificationsRessourcesDeCours(*B.operator->(), cours, SemainesEssai(7, 7));
  MarquerModificationsRessourcesDeCours(*B.operator->(), cours, SemainesEssai(9, 9));
  EXPECT_EQ(SemainesDatees(DatesModif(ModifDe(GX::greProfesseur, Prof, GM::gmrEdt))), (std::vector<int>{3, 4}));
  const TDateTime fermeture = Suivant();
  TerminerLotModificationsRessources(*B.operator->(), ouvert);
  EXPECT_EQ(SemainesA(DatesModif(ModifDe(GX::greProfesseur, Prof, GM::gmrEdt)), fermeture), (std::vector<int>{7, 9}));
}

// Every date a caller gives a publication: infinite (either sign) the clock's moment, read once per call;
// finite, stored as sent.
TEST_F(ModificationsPublications, AnInfiniteDateOfAPublicationIsTheMomentOfTheCall) {
  const uint32_t calendrier = B.Article(*B->FCalendrier, [](TypeCalendrier& c) { c.Libelle = "Trimestres"; });
  struct Cas {
    TDateTime date;
    bool maintenant;
  };
  uint32_t ressource = 0;
  for (const Cas& c : {Cas{Infini, true}, Cas{-Infini, true}, Cas{45123.5, false}}) {
    SCOPED_TRACE(c.date);
    const uint32_t prof =
        B.Article(*B->FProfesseur, [&](TypeProfesseur& p) { p.Nom = "Q" + std::to_string(++ressource); });
    const TDateTime attendue = c.maintenant ? Suivant() : c.date;
    uint32_t numero = 0;
    Publis()->Creer(GX::greProfesseur, prof, GP::gpEdtHTML, c.date, Hebdo({3, 60}), calendrier, numero);
    ASSERT_NE(numero, 0u);
    EXPECT_EQ(SemainesA(DatesPubli(numero), attendue), std::vector<int>{3});
    EXPECT_EQ(SemainesDatees(DatesPubli(numero)), std::vector<int>{3});
    EXPECT_EQ(B->FPublication->Contenu(numero)->NumeroCalendrier, calendrier);

    const TDateTime modifiee = c.maintenant ? Suivant() : c.date + 1;
    Publis()->ModifierDatesPublication(numero, c.maintenant ? c.date : modifiee, Hebdo({5, 6}));
    EXPECT_EQ(SemainesA(DatesPubli(numero), modifiee), (std::vector<int>{5, 6}));
    EXPECT_EQ(SemainesA(DatesPubli(numero), attendue), std::vector<int>{3});

    const TDateTime tableau = c.maintenant ? Suivant() : c.date + 2;
    EXPECT_FALSE(Publis()->ModifierDatesTableau({numero}, c.maintenant ? c.date : tableau, Hebdo({7}),
                                                O::OOT_ContinuerSiErreur));
    EXPECT_EQ(SemainesA(DatesPubli(numero), tableau), std::vector<int>{7});

    // On a model: every infinite date the one moment of the call, the record given back converted.
    TypePublication modele{};
    B->FPublication->InitialiserArticle(modele);
    modele.GenreRessource = GX::greProfesseur;
    modele.NumeroRessource = prof;
    modele.GenrePublication = GP::gpEdtImpression;
    modele.DatesPublication[0] = c.date;
    modele.DatesPublication[1] = 40000.0;
    modele.DatesPublication[2] = c.date;
    const TDateTime surModele = c.maintenant ? Suivant() : c.date;
    uint32_t cree = 0;
    Publis()->CreerSurModele(modele, cree);
    EXPECT_EQ(SemainesA(DatesPubli(cree), surModele), (std::vector<int>{1, 3}));
    EXPECT_EQ(DatesPubli(cree)[1], 40000.0);
    EXPECT_EQ(SemainesA(modele.DatesPublication, surModele), (std::vector<int>{1, 3}));
  }
}

TEST_F(ModificationsPublications, MissingRecordsAndResourcesAreRefusedBeforeAnyWrite) {
  uint32_t publication = 0;
  Publis()->Creer(GX::greSalle, Salle, GP::gpEdtImpression, 45000.0, Hebdo({1}), 0, publication);
  try {
    Publis()->ModifierDatesPublication(publication + 50, Infini, Hebdo({1}));
    ADD_FAILURE() << "a missing publication was changed";
  } catch (const EExceptionArticleInexistant& e) {
    EXPECT_NE(std::string(e.what()).find("Article inexistant"), std::string::npos) << e.what();
  }
  EXPECT_THROW(Publis()->Supprimer(publication + 50), EExceptionArticleInexistant);

  const uint32_t detruit = B.Article(*B->FProfesseur, [](TypeProfesseur& p) { p.Nom = "PARTI"; });
  B->FProfesseur->DetruireCS(detruit);
  const uint32_t modifs = B->FModificationRessource->NombreArticles();
  const uint32_t publis = B->FPublication->NombreArticles();
  const std::function<void()> refusees[] = {
      [&] {
        uint32_t n = 0;
        Modifs()->Creer(GX::greProfesseur, detruit, GM::gmrEdt, Hebdo({1}), n);
      },
      [&] {
        Modifs()->MarquerModifieeALaDateRessourceNumeroDuGenre(GX::greProfesseur, detruit, {GM::gmrEdt},
                                                               SemainesEssai(1, 2));
      },
      [&] {
        uint32_t n = 0;
        Publis()->Creer(GX::greProfesseur, detruit, GP::gpEdtHTML, Infini, Hebdo({1}), 0, n);
      },
      [&] {
        uint32_t n = 0;
        Publis()->Creer(GX::greEleve, 77, GP::gpEdtHTML, Infini, Hebdo({1}), 0, n);
      }};
  for (const auto& appel : refusees) {
    try {
      appel();
      ADD_FAILURE() << "a resource of no live record was dated";
    } catch (const EExceptionReferencementInvalide& e) {
      EXPECT_EQ(std::string(e.what()).rfind("Erreur de référencement", 0), 0u) << e.what();
    }
  }
  EXPECT_EQ(B->FModificationRessource->NombreArticles(), modifs);
  EXPECT_EQ(B->FPublication->NombreArticles(), publis);

  // A pupil and a guardian are resources of their own genres.
  const uint32_t eleve = B.Article(*B->FEleve, [](TypeEleve&) {});
  const uint32_t responsable = B.Article(*B->FResponsable, [](TypeResponsable&) {});
  uint32_t n = 0;
  Modifs()->Creer(GX::greEleve, eleve, GM::gmrEdt, Hebdo({1}), n);
  EXPECT_EQ(ModifDe(GX::greEleve, eleve, GM::gmrEdt), n);
  Publis()->Creer(GX::greResponsable, responsable, GP::gpEdtHTML, 45000.0, Hebdo({1}), 0, n);
  EXPECT_EQ(B->FPublication->Contenu(n)->NumeroRessource, responsable);
}

// The number of a resource travels with the table of its extended genre, the seven in genre order.
TEST_F(ModificationsPublications, TheResourceNumberIsDeclaredOverTheTableOfEachExtendedGenre) {
  const std::vector<TXiClientServeur_*> tables{B->FProfesseur, B->FGroupe, B->FClasse,     B->FPartieDeClasse,
                                               B->FSalle,      B->FEleve,  B->FResponsable};
  struct Cas {
    TGUID service;
    const char* methode;
  };
  for (const Cas& c : {Cas{IServiceModificationRessource::IID, "Creer"},
                       Cas{IServiceModificationRessource::IID, "MarquerModifieeALaDateRessourceNumeroDuGenre"},
                       Cas{IServicePublication::IID, "Creer"}}) {
    SCOPED_TRACE(c.methode);
    auto* proxy = ConversionDynamique<TProxyGeneriqueServiceInvocable>(
        ConversionDynamique<TObject>(Liste->GetProxy(c.service).get()));
    ASSERT_NE(proxy, nullptr);
    EXPECT_EQ(proxy->GetVisibilite(), VisibiliteProduit);
    TListeInfoParametresServiceInvocable* parametres = proxy->ChercherMethode(c.methode)->Parametres();
    auto* serialisateur = ConversionDynamique<TSerialisateurNumeroEtGenreArticle>(
        parametres->ChercherParNom("ANumeroRessource")->Serialisateur());
    ASSERT_NE(serialisateur, nullptr);
    EXPECT_EQ(serialisateur->InfoParametreGenre(), parametres->ChercherParNom("AGenreRessource"));
    EXPECT_EQ(serialisateur->Tables(), tables);
  }
}

}  // namespace NV_FICHIER
}  // namespace nv::test
