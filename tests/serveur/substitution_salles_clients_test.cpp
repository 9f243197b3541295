// A week-by-week substitution of rooms sent by a client of the server program, over real TCP on 127.0.0.1
// with the program's base in a temporary folder (the grid of a new base, the year's weeks odd for fortnight
// A and even for fortnight B, three rooms, a subject) and a users base in memory. A user of a modifying group
// makes a weekly course in one room and places it, then reads the base's copy and hands the course-resource
// service a substitution of its room by a room on the A weeks and another on the B weeks, the relation and
// the rooms named by the copy's numbers. The server's base, and a copy downloaded afterwards, then hold an A
// course with the first room and a B course with the second, both placed where the course was. A user whose
// group holds a consultation group's rights is refused, and the base is left as it was.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <stdexcept>
#include <string>

#include "core/exceptions_serialisables.h"
#include "core/support/application_essai.h"
#include "core/support/dossier_temporaire.h"
#include "core/support/versions.h"
#include "engine/domain/substitution_ressources.h"
#include "kernel/net_base.h"
#include "kernel/net_donnees.h"
#include "model/params/parametres_annee.h"
#include "model/params/parametres_grille.h"
#include "model/shared/genres_semaines.h"
#include "model/shared/table_drv_alternance.h"
#include "model/shared/table_drv_matiere.h"
#include "model/shared/table_drv_salle.h"
#include "model/timetable/base_xi_zyv.h"
#include "model/timetable/place_et_duree.h"
#include "model/timetable/service_zyv_cours.h"
#include "model/timetable/table_zyv_cours.h"
#include "model/timetable/table_zyv_relation_cours_ressource.h"
#include "net/services/interfaces_declarees.h"
#include "net/transport/codes_ordres.h"
#include "serveur/client_serveur.h"
#include "serveur/copie_base_client.h"
#include "serveur/services_integres.h"
#include "serveur/support/programme_servi_essai.h"
#include "serveur/support/serveur_essai.h"
#include "serveur/support/utilisateurs_droits_essai.h"

namespace nv::test {
namespace NV_FICHIER {

using G = TypeGenreRessource;

TypeDomaine Semaines(int ADebut, int AFin, int APas = 1) {
  TypeDomaine d;
  for (int w = ADebut; w <= AFin; w += APas) d.Inclure(w);
  return d;
}

TBaseXiZYV& Produit(TNetBase& ANetBase) {
  auto* base = ConversionDynamique<TBaseXiZYV>(ANetBase.BaseXi());
  if (!base) throw std::runtime_error("la base n'est pas une base du produit");
  return *base;
}

// Every course that holds a room, as "state place period room", the room by its name.
std::multiset<std::string> CoursEnSalle(TBaseXiZYV& B) {
  static const char* const etats[] = {"EnEchec", "Impose", "Pose", "APoser"};
  static const char* const periodes[] = {"SemaineA", "SemaineB", "SemaineAB", "SemaineQ"};
  std::multiset<std::string> d;
  for (uint32_t c : B.FCours->NumerosArticles()) {
    const TypeCours cours = B.FCours->Get(c);
    for (uint32_t r : B.FRelationCoursRessource->NumerosArticlesDuCoursDuGenre(c, G::Salle)) {
      const TypeRelationCoursRessource rel = B.FRelationCoursRessource->Get(r);
      d.insert(std::string(etats[static_cast<size_t>(cours.Etat)]) + " " + std::to_string(cours.Place) + " " +
               periodes[static_cast<size_t>(cours.Periode)] + " " +
               std::string(B.FSalle->Get(rel.NumeroRessource).Nom));
    }
  }
  return d;
}

// A logged-in client with the base's copy: the published base's services are called through the proxies
// the server described, read in the copy's context, so that the article numbers a call names are the
// copy's and travel as idents.
struct TClientDeLaBase {
  std::unique_ptr<TSessionClient> Session;
  TCopieBaseClient Copie;
  UniqueObjet<TInterlocuteurClientUnique> Interlocuteur;
  TGUID Liste;
  TypeTableauProxies Proxies;

  template <class I>
  IPtr<I> Service() {
    for (const IPtr<IProxyServiceInvocable>& proxy : Proxies)
      if (proxy->GetService() == I::IID) {
        proxy->SetInvocateur(IPtr<IInvocateurService>(Creer<TInvocateurReseau>(Interlocuteur.get(), Liste)));
        return As<I>(proxy.get());
      }
    ADD_FAILURE() << "the published base has no proxy of that service";
    return nullptr;
  }
  // A service called outside the copy's context: the article numbers it names are the idents they travel
  // as (for a call answering an article the copy does not hold).
  template <class I>
  IPtr<I> ServiceHorsCopie() {
    IPtr<TProxyAutoServiceInvocable> proxy = NouveauProxyAuto<I>();
    proxy->SetInvocateur(IPtr<IInvocateurService>(Creer<TInvocateurReseau>(Session->Interlocuteur.get(), Liste)));
    return As<I>(proxy.get());
  }
  TBaseXiZYV& Base() { return Copie.BaseXi(); }
};

class SubstitutionSallesClients : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { AssurerApplicationQt("serveur_composant_tests"); }
  void SetUp() override {
    ASSERT_TRUE(FDossier.Valide());
    TBaseXiUtilisateurs& b = Programme.PreparerUtilisateurs();
    // A modifying group whose rights are a consultation group's: no right on the courses' rooms.
    CreerUtilisateur(b, 3, "MARTIN", "autre", GU_Standard,
                     CreerGroupeUtilisateurs(b, 3, "Lecture", TypeGenreAutorisation::GA_Modif,
                                             OctetsParDefaut(TypeGenreAutorisation::GA_Consult)));
    // The base made in the folder (a creation: Ouvrir answers true) gets a grid, the year's weeks, three
    // rooms and a subject, and is saved at its close.
    ASSERT_TRUE(Programme.OuvrirBase(FDossier.Chemin() + "/"));
    {
      TNetBase& net = *Programme.Base->NetBase();
      TBaseXiZYV& base = Produit(net);
      TypeParametresGrilleNouvelleBase grille;
      TParametresGrille::InitialiserParametresGrilleNouvelleBase(grille);
      base.FParametresGrille->InitialiserParametresGrille(grille);
      base.FParametresAnnee->SetDomainesFrequences(TypeFrequencePlace::H, Semaines(1, 52));
      base.FParametresAnnee->SetDomainesFrequences(TypeFrequencePlace::QZ1, Semaines(1, 52, 2));
      base.FParametresAnnee->SetDomainesFrequences(TypeFrequencePlace::QZ2, Semaines(2, 52, 2));
      for (const char* nom : {"S0", "SA", "SB"}) {
        TypeSalle s;
        base.FSalle->InitialiserArticle(s);
        s.Nom = nom;
        net.NetXiParNomDonnee("SALLE")->NetCreerArticle(&s);
      }
      TypeMatiere m;
      base.FMatiere->InitialiserArticle(m);
      m.Libelle = "SUBST";
      m.Code = "SUBST";
      net.NetXiParNomDonnee("MATIERE")->NetCreerArticle(&m);
    }
    Programme.Base->Fermer();
    ASSERT_FALSE(Programme.OuvrirBase(FDossier.Chemin() + "/")) << "the base saved in the folder is read";
    Programme.DemarrerReseau();
  }
  void TearDown() override { Programme.Arreter(); }

  // A session of ALogin that has downloaded the base's copy and read the published base's proxies in it.
  std::unique_ptr<TClientDeLaBase> Client(const std::string& ALogin, const std::string& AMotDePasse) {
    auto c = std::make_unique<TClientDeLaBase>();
    c->Session = OuvrirSession(Programme.Port, ALogin, AMotDePasse);
    std::string flux, erreur;
    EXPECT_TRUE(c->Session->Client.Telecharger(StreamBase, flux, erreur)) << erreur;
    EXPECT_TRUE(c->Copie.Lire(flux, erreur)) << erreur;
    c->Liste =
        ServiceDuProgramme<IServiceBasePubliee>(c->Session->Interlocuteur.get())->IdentifiantReseauBasePubliee(1);
    IPtr<TLienClient> lien = c->Session->Client.Lien();
    c->Interlocuteur.reset(Creer<TInterlocuteurClientUnique>(IPtr<ICommuniquantReseau>(lien.get()), 0));
    c->Interlocuteur->SetContexteSerialisation(c->Copie.Contexte());
    IPtr<TProxyAutoServiceInvocable> gestion = NouveauProxyAuto<IServiceGestionProxies>();
    gestion->SetInvocateur(IPtr<IInvocateurService>(Creer<TInvocateurReseau>(c->Interlocuteur.get(), c->Liste)));
    c->Proxies = As<IServiceGestionProxies>(gestion.get())->TableauProxies(VisibiliteProduit);
    return c;
  }
  TBaseXiZYV& Serveur() { return Produit(*Programme.Base->NetBase()); }

  ApplicationEnregistree FApplication{Version("ZYV", 16, 0, 3, 1)};
  DossierTemporaire FDossier;
  TChiffrementInstalle FChiffrement;
  TProgrammeServiEssai Programme;
};

TEST_F(SubstitutionSallesClients, ASubstitutionOfOneRoomOnTheAWeeksAndAnotherOnTheBWeeksSplitsTheCourse) {
  constexpr uint32_t PlaceDuCours = 12;
  {
    // The user of the modifying group makes a weekly course of one place of the subject, then gives it S0
    // on every week and places it.
    auto dupont = Client("DUPONT", "secret");
    uint32_t matiere = 0;
    for (uint32_t m : dupont->Base().FMatiere->NumerosArticles())
      if (std::string(dupont->Base().FMatiere->Get(m).Libelle) == "SUBST") matiere = m;
    ASSERT_NE(matiere, 0u);
    // The course the call makes is not in the copy.
    const TCardinalDynArray crees = dupont->ServiceHorsCopie<IServiceCoursDirect>()->CreerCoursSimples(
        1, TypeGenrePeriode::SemaineAB, Semaines(1, 52).EnDomaineHebdomadaire(), 1,
        dupont->Base().FMatiere->NumeroEnIdent(matiere), {}, G::Salle, 0, true);
    ASSERT_EQ(crees.size(), 1u);
  }
  {
    auto dupont = Client("DUPONT", "secret");
    TBaseXiZYV& b = dupont->Base();
    ASSERT_EQ(b.FCours->NombreArticles(), 1u);
    const uint32_t cours = b.FCours->NumerosArticles()[0];
    // The relation made outside the copy's context too: its references as idents.
    const TypeCours lu = b.FCours->Get(cours);
    TypeRelationCoursRessource relation;
    b.FRelationCoursRessource->InitialiserArticle(relation);
    relation.NumeroCours = b.FCours->NumeroEnIdent(cours);
    relation.NumeroRessource = b.FSalle->NumeroEnIdent(b.FSalle->NumeroArticleDeNom("S0"));
    relation.GenreRessource = G::Salle;
    relation.DomaineRelation = Semaines(1, 52);
    relation.NumeroAlternance = b.FAlternance->NumeroEnIdent(lu.NumeroAlternance);
    relation.NumeroMatiere = b.FMatiere->NumeroEnIdent(lu.NumeroMatiere);
    relation.RessourceObligatoire = true;
    uint32_t creee = 0;
    dupont->ServiceHorsCopie<IServiceRessourceCoursDirect>()->CreerSurModele(relation, creee);
    EXPECT_NE(creee, 0u);
    TCardinalDynArray genants;
    const TypeObstaclesSuperposition obstacles = dupont->Service<IServicePlacementCoursDirect>()->Placer(
        cours, PlaceDuCours, TypeGenrePeriode::SemaineAB, 0, Semaines(1, 52).EnDomaineHebdomadaire(), {}, genants);
    EXPECT_TRUE(obstacles.EstVide());
    EXPECT_TRUE(genants.empty());
  }
  const std::multiset<std::string> avant{"Pose 12 SemaineAB S0"};
  ASSERT_EQ(CoursEnSalle(Serveur()), avant);

  // The substitution as a client builds it from its copy: the course's room relation, SA on the odd weeks,
  // SB on the even ones.
  auto substitution = [](TClientDeLaBase& C) {
    TBaseXiZYV& b = C.Base();
    const TCardinalDynArray relations = b.FRelationCoursRessource->NumerosArticles();
    uint32_t relation = 0;
    for (uint32_t r : relations)
      if (b.FRelationCoursRessource->Get(r).GenreRessource == G::Salle) relation = r;
    EXPECT_NE(relation, 0u);
    auto subst = std::make_unique<TSubstitutionRessources>(0, TypeDomaine::DomainePlein());
    subst->Vecteur(relation).AffecterSurDomaine(Semaines(1, 52, 2), b.FSalle->NumeroArticleDeNom("SA"));
    subst->Vecteur(relation).AffecterSurDomaine(Semaines(2, 52, 2), b.FSalle->NumeroArticleDeNom("SB"));
    return subst;
  };

  // Without the rooms' right the call is refused before the service runs: nothing changes.
  {
    auto martin = Client("MARTIN", "autre");
    auto subst = substitution(*martin);
    bool refuse = false;
    try {
      martin->Service<IServiceRessourceCoursDirect>()->AppliquerSubstitutionRessources(subst.get());
    } catch (const EResultat& e) {
      refuse = dynamic_cast<TResultatBaseDroitsInsuffisants*>(e.GetResultat().get()) != nullptr;
    }
    EXPECT_TRUE(refuse) << "MARTIN holds no right on the courses' rooms";
    EXPECT_EQ(CoursEnSalle(Serveur()), avant);
  }

  auto dupont = Client("DUPONT", "secret");
  auto subst = substitution(*dupont);
  dupont->Service<IServiceRessourceCoursDirect>()->AppliquerSubstitutionRessources(subst.get());

  // An A course in SA and a B course in SB, both put back at the course's place, on the server and in a
  // copy downloaded afterwards.
  const std::multiset<std::string> apres{"Pose 12 SemaineA SA", "Pose 12 SemaineB SB"};
  EXPECT_EQ(CoursEnSalle(Serveur()), apres);
  auto relu = Client("DUPONT", "secret");
  EXPECT_EQ(CoursEnSalle(relu->Base()), apres);
}

}  // namespace NV_FICHIER
}  // namespace nv::test
