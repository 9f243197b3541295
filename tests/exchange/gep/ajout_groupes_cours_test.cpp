// The groups added to courses on a small product base made current, the course and substitute services
// answered by recording doubles: which courses are eligible, the options of the course service, the
// refused substitute traced and passed over, another exception ending the routine after the unlock, the
// current establishment's courses alone, and the last position of the list entry.
#include "exchange/gep/ajout_groupes_cours.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "core/extensions.h"
#include "core/objet_interfacable.h"
#include "engine/domain/echanges_gep.h"
#include "engine/domain/erreurs_pose_substitut.h"
#include "engine/domain/etablissements.h"
#include "engine/domain/support/base_zyv_courante.h"
#include "exchange/gep/modele_gep.h"
#include "kernel/base_xi.h"
#include "kernel/proxies_services.h"
#include "kernel/support/proxies_fixtures.h"
#include "model/params/support/services_non_attendus_modele.h"
#include "model/shared/table_drv_etablissement_base.h"
#include "model/shared/table_drv_nomenclatures_gep.h"
#include "model/shared/table_drv_professeur.h"
#include "model/timetable/table_zyv_classe.h"
#include "model/timetable/table_zyv_cours.h"
#include "model/timetable/table_zyv_groupe.h"
#include "model/timetable/table_zyv_modalite.h"
#include "model/timetable/table_zyv_relation_cours_ressource.h"

namespace nv {
namespace NV_FICHIER {

using G = TypeGenreRessource;
using St = TypeStatutCours;

// The course and substitute services, each call noted; the substitute raises what the test asks for the
// course of that number.
class TServicesCoursEssai : public TObjetInterfacable,
                            public virtual test::TNonAttendu<IServiceCours>,
                            public virtual test::TNonAttendu<IServiceSubstitut> {
  NV_CLASSE(TServicesCoursEssai, TObjetInterfacable)
 public:
  TServicesCoursEssai() : TObjetInterfacable(false) {}
  TypeRefus ModifierRessource(uint32_t ACours, TypeGenreRessource AGenre, uint32_t ARemplacee, uint32_t ARemplacante,
                              TypeDomaine ADomaine, TypeOptionsModifRessource AOptions) override {
    uint32_t bits = 0;
    for (unsigned i = 0; i < 16; ++i)
      if (AOptions.Contient(static_cast<TypeOptionModifRessource>(i))) bits |= 1u << i;
    Appels.push_back("ModifierRessource " + std::to_string(ACours) + " " + std::to_string(static_cast<int>(AGenre)) +
                     " " + std::to_string(ARemplacee) + ">" + std::to_string(ARemplacante) + " " +
                     std::to_string(ADomaine.ValeurMasquee() != 0) + " " + std::to_string(bits));
    return {};
  }
  void VerrouillerMajAnnulationsPourFairePlace() override { Appels.push_back("Verrouiller"); }
  void DeverrouillerMajAnnulationsPourFairePlace() override { Appels.push_back("Deverrouiller"); }
  uint32_t ModifierRessourceCoursNumero(uint32_t ACours, TypeGenreRessource, uint32_t, uint32_t ARemplacante, uint32_t,
                                        TypeDomaine, TypeDomaine, uint32_t APlace, uint32_t ADuree, bool) override {
    Appels.push_back("Substitut " + std::to_string(ACours) + " >" + std::to_string(ARemplacante) + " " +
                     std::to_string(APlace) + "+" + std::to_string(ADuree));
    if (ACours == Refuse)
      throw EErreurPoseSubstitutFairePlace(static_cast<TXiClientServeur_*>(nullptr), TypeObstaclesSuperposition(),
                                           TypePlaceEtDuree::Create(0, 0, TypeGenrePeriode::SemaineAB, TypeDomaine()),
                                           TCardinalDynArray());
    if (ACours == Echoue) throw std::runtime_error("panne");
    return ACours;
  }
  std::vector<std::string> Appels;
  uint32_t Refuse = 0, Echoue = 0;

 protected:
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override {
    return TrouverInterface<IServiceCours>(this, iid, obj) || TrouverInterface<IServiceSubstitut>(this, iid, obj) ||
           TObjetInterfacable::ObtenirInterface(iid, obj);
  }
};

class AjoutGroupesCours : public ::testing::Test {
 protected:
  AjoutGroupesCours() {
    if (!Base->ListeProxies()) {
      FListe.reset(Creer<TListeProxiesServicesInvocables>());
      TSetupBaseXi::SetListeProxies(Base.operator->(), FListe.get());
    }
    for (const TGUID& iid : {IServiceCours::IID, IServiceSubstitut::IID})
      Base->ListeProxies()->SetProxy(
          iid, test::NouveauProxy(iid, iid == IServiceCours::IID
                                           ? static_cast<IInterface*>(static_cast<IServiceCours*>(&Services))
                                           : static_cast<IServiceSubstitut*>(&Services)));
    FTrace = SetTraceAjoutGroupes([this](const std::string& ALigne) { Traces.push_back(ALigne); });
    Classe = Base.Article(*Base->FClasse, [](TypeClasse& c) { c.Nom = TypeChaineCourte16("3A"); });
    // The group of the class, so that no course needs one made.
    Groupe = Base.Article(*Base->FGroupe, [](TypeGroupe& g) { g.Nom = TypeChaineCourte16("G3A"); });
    Base.Composante(Groupe, G::Classe, Classe);
    const auto professeur = [&](const char* ANom) {
      return Base.Article(*Base->FProfesseur, [&](TypeProfesseur& p) { p.Nom = ANom; });
    };
    T1 = professeur("MARTIN");
    T2 = professeur("DURAND");
  }
  ~AjoutGroupesCours() override {
    SetTraceAjoutGroupes(FTrace);
    for (const TGUID& iid : {IServiceCours::IID, IServiceSubstitut::IID}) Base->ListeProxies()->SetProxy(iid, nullptr);
  }

  // A course placed at place 3 for 2 places on every week, with the class unless told, and its teachers.
  uint32_t Cours(St AStatut, std::vector<uint32_t> AProfesseurs = {}, bool AAvecClasse = true,
                 TypeParenteCours AParente = TypeParenteCours::CoursSimple) {
    const uint32_t numero = Base.Article(*Base->FCours, [&](TypeCours& c) {
      c.StatutCours = AStatut;
      c.Parente = AParente;
      c.Etat = TypeEtatCours::Pose;
      c.Place = 3;
      c.Duree = 2;
      c.DomaineCours = TypeDomaine::DomainePlein();
      c.DomainePotentiel = TypeDomaine::DomainePlein();
    });
    if (AAvecClasse) Base.Relation(numero, G::Classe, Classe);
    for (uint32_t p : AProfesseurs) Base.Relation(numero, G::Professeur, p);
    return numero;
  }
  std::string Normal(uint32_t ACours) const {
    return "ModifierRessource " + std::to_string(ACours) + " " + std::to_string(static_cast<int>(G::Groupe)) + " 0>" +
           std::to_string(Groupe) + " 1 264";
  }
  std::string Substitut(uint32_t ACours) const {
    return "Substitut " + std::to_string(ACours) + " >" + std::to_string(Groupe) + " 3+2";
  }

  test::TBaseZyvCourante Base;
  TServicesCoursEssai Services;
  std::vector<std::string> Traces;
  uint32_t Classe = 0, Groupe = 0, T1 = 0, T2 = 0;

 private:
  UniqueObjet<TListeProxiesServicesInvocables> FListe;
  TTraceAjoutGroupes FTrace;
};

// Which courses receive the group, by status, parenthood, classes and co-teaching, for each set of options.
TEST_F(AjoutGroupesCours, LesCoursEligibles) {
  const uint32_t normal = Cours(St::EnseignementNormal);
  const uint32_t pere = Cours(St::EnseignementNormal, {}, true, TypeParenteCours::CoursPere);
  const uint32_t conseil = Cours(St::ConseilDeClasse);
  const uint32_t sansClasse = Cours(St::EnseignementNormal, {T1}, false);
  const uint32_t deuxProfs = Cours(St::EnseignementNormal, {T1, T2});
  const uint32_t remplacement = Cours(St::EnseignementRemplacement);
  const uint32_t permanence = Cours(St::EnseignementPermanence, {T1, T2});
  (void)pere, (void)conseil, (void)sansClasse;
  struct Cas {
    const char* Nom;
    bool AvecCoEnseignement, TousStatuts;
    std::vector<std::string> Appels;
  };
  const std::vector<Cas> cas{
      {"cours normaux", false, false, {"Verrouiller", Normal(normal), Normal(deuxProfs), "Deverrouiller"}},
      // Two teachers without co-teaching by the course's flag nor by its modality: left out.
      {"co-enseignement regarde", true, false, {"Verrouiller", Normal(normal), "Deverrouiller"}},
      {"tous statuts",
       false,
       true,
       {"Verrouiller", Normal(normal), Normal(deuxProfs), Substitut(remplacement), Substitut(permanence),
        "Deverrouiller"}},
      // Every status: a course of two teachers is kept when it is not of normal teaching.
      {"tous statuts et co-enseignement regarde",
       true,
       true,
       {"Verrouiller", Normal(normal), Substitut(remplacement), Substitut(permanence), "Deverrouiller"}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    Services.Appels.clear();
    AjouterGroupesAuxCoursDeLaBase(c.AvecCoEnseignement, c.TousStatuts, false);
    EXPECT_EQ(Services.Appels, c.Appels);
  }
  EXPECT_TRUE(Traces.empty());
  // The engine's entry, through the port registered, does the same.
  EnregistrerEchangesGEPModele();
  struct TRetrait {
    ~TRetrait() { TSingletonDictionnaireExtensions::SupprimerExtension(IEchangesGEPMoteur::IID); }
  } retrait;
  Services.Appels.clear();
  AjouterGroupesAuxCours(false, false, false);
  EXPECT_EQ(Services.Appels, cas.front().Appels);
}

// A refused substitute leaves its trace line and the next courses are treated; another exception ends the
// routine after the unlock, the current course put back.
TEST_F(AjoutGroupesCours, SubstitutRefuseOuEnPanne) {
  const uint32_t refuse = Cours(St::EnseignementRemplacement);
  const uint32_t suivant = Cours(St::EnseignementRemplacement);
  const uint32_t normal = Cours(St::EnseignementNormal);
  Services.Refuse = refuse;
  AjouterGroupesAuxCoursDeLaBase(false, true, false);
  EXPECT_EQ(Services.Appels, (std::vector<std::string>{"Verrouiller", Substitut(refuse), Substitut(suivant),
                                                       Normal(normal), "Deverrouiller"}));
  EXPECT_EQ(Traces, (std::vector<std::string>{"!!! Ajout groupe " + std::to_string(Groupe) + " (G3A) dans cours " +
                                              std::to_string(refuse) + " refusé !!!"}));
  Services.Appels.clear();
  Services.Echoue = suivant;
  Base->FCours->AccederParNumero(normal);
  EXPECT_THROW(AjouterGroupesAuxCoursDeLaBase(false, true, false), std::runtime_error);
  EXPECT_EQ(Services.Appels,
            (std::vector<std::string>{"Verrouiller", Substitut(refuse), Substitut(suivant), "Deverrouiller"}));
  EXPECT_EQ(Base->FCours->NumArticleCourant(), normal);
}

// With the option of the current establishment only a course with a class of it gets its group; without it,
// every course does.
TEST_F(AjoutGroupesCours, SeulementLEtablissementCourant) {
  const uint32_t etablissement = Base.Article(*Base->FEtablissementBase, [](TypeEtablissementBase&) {});
  ASSERT_TRUE(ChoisirEtablissementCourant(*Base.operator->(), etablissement));
  TypeClasse fiche = Base->FClasse->Get(Classe);
  fiche.NumeroEtablissement = etablissement;
  Base->FClasse->ModifierArticle(Classe, fiche);
  const uint32_t ailleurs = Base.Article(*Base->FClasse, [&](TypeClasse& c) {
    c.Nom = TypeChaineCourte16("4B");
    c.NumeroEtablissement = etablissement + 1;
  });
  const uint32_t groupeAilleurs =
      Base.Article(*Base->FGroupe, [](TypeGroupe& g) { g.Nom = TypeChaineCourte16("G4B"); });
  Base.Composante(groupeAilleurs, G::Classe, ailleurs);
  const uint32_t ici = Cours(St::EnseignementNormal);
  const uint32_t autre = Cours(St::EnseignementNormal, {}, false);
  Base.Relation(autre, G::Classe, ailleurs);
  const std::string autreNormal = "ModifierRessource " + std::to_string(autre) + " " +
                                  std::to_string(static_cast<int>(G::Groupe)) + " 0>" + std::to_string(groupeAilleurs) +
                                  " 1 264";
  AjouterGroupesAuxCoursDeLaBase(false, false, true);
  EXPECT_EQ(Services.Appels, (std::vector<std::string>{"Verrouiller", Normal(ici), "Deverrouiller"}));
  Services.Appels.clear();
  AjouterGroupesAuxCoursDeLaBase(false, false, false);
  EXPECT_EQ(Services.Appels, (std::vector<std::string>{"Verrouiller", Normal(ici), autreNormal, "Deverrouiller"}));
}

// The list entry treats the courses from position 0 to the last position given.
TEST_F(AjoutGroupesCours, DernierEstLaPositionDuDernier) {
  const TCardinalDynArray cours{Cours(St::EnseignementNormal), Cours(St::EnseignementNormal),
                                Cours(St::EnseignementNormal)};
  struct Cas {
    int32_t Dernier;
    size_t Traites;
  };
  for (const Cas& c : std::vector<Cas>{{2, 3}, {1, 2}, {0, 1}, {-1, 0}, {7, 3}}) {
    SCOPED_TRACE(c.Dernier);
    Services.Appels.clear();
    AjouterGroupesAuxCoursListe(cours, c.Dernier, false, false);
    std::vector<std::string> attendus{"Verrouiller"};
    for (size_t i = 0; i < c.Traites; ++i) attendus.push_back(Normal(cours[i]));
    attendus.push_back("Deverrouiller");
    EXPECT_EQ(Services.Appels, attendus);
  }
}

}  // namespace NV_FICHIER
}  // namespace nv
