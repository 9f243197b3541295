// The members of the shared school tables on two product bases whose network bases store a few shared
// tables (their storage objects registered in the base file's order, references after their targets):
// a base merged into a copy of itself, the references of a room as a table over the merge and the
// conversion, the matching of predefined and user records, and the constraints and travel times counted
// in the destination's grid.
#include "exchange/merge/fusion_tables_partagees.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/domain/support/base_zyv_courante.h"
#include "exchange/merge/application_disponibilite.h"
#include "exchange/merge/fusion_bases_zyv.h"
#include "exchange/merge/parametre_zyv_fusion.h"
#include "kernel/identifiants_cryptes.h"
#include "kernel/net_base_trans.h"
#include "model/shared/table_drv_authentifiant.h"
#include "model/shared/table_drv_civilite.h"
#include "model/shared/table_drv_contraintes.h"
#include "model/shared/table_drv_coordonnees.h"
#include "model/shared/table_drv_etablissement.h"
#include "model/shared/table_drv_inspecteur_pedagogique.h"
#include "model/shared/table_drv_niveau.h"
#include "model/shared/table_drv_personnel.h"
#include "model/shared/table_drv_professeur.h"
#include "model/shared/table_drv_relation_salles.h"
#include "model/shared/table_drv_responsable.h"
#include "model/shared/table_drv_salle.h"
#include "model/shared/table_drv_salle_gep.h"
#include "model/shared/table_drv_site.h"
#include "model/shared/table_drv_trajet_site.h"
#include "model/timetable/base_xi_zyv.h"
#include "model/timetable/table_zyv_disponibilite.h"
#include "net/services/proxies_services_locaux.h"
#include "storage/shared/net_table_drv_civilite.h"
#include "storage/shared/net_table_drv_classe_prev.h"
#include "storage/shared/net_table_drv_etablissements.h"
#include "storage/shared/net_table_drv_geographie.h"
#include "storage/shared/net_table_drv_niveaux.h"
#include "storage/shared/net_table_drv_personnel.h"
#include "storage/shared/net_table_drv_responsable.h"
#include "storage/shared/net_table_drv_salles.h"

namespace nv {
namespace {

using test::TBaseZyvCourante;
using test::TGrilleEssai;

// Runs the real merge with its table list narrowed: the override registers what
// DeclarerFusionTablesPartagees declares and nothing else, so a failure here points at the shared
// tables or at the base class's common steps.
class TFusionPartageesEssai : public TCustomFusionBasesZYV {
  NV_CLASSE(TFusionPartageesEssai, TCustomFusionBasesZYV)
 public:
  using TCustomFusionBasesZYV::TCustomFusionBasesZYV;

 protected:
  void DeclarerFusionTables() override { DeclarerFusionTablesPartagees(*this); }
};

// Finds the network base by the rank of the given base. The static_cast is unchecked, so it holds
// only as long as the base registered at that rank really is a TNetBaseMonoFichier.
TNetBaseMonoFichier* NetDe(const TBaseZyvCourante& ABase) {
  return static_cast<TNetBaseMonoFichier*>(ListeNetBasesGlobale()->GetNetBase(ABase.Rang(), nullptr));
}

// The storage objects of the tables under test, in the base file's order.
void StockerTables(TNetBaseMonoFichier* ABase) {
  // The order matters because a table must come after those its records refer to. Rooms hold
  // NumeroSite and NumeroSalleGEP, so TInstanciateurSalle follows the site and the national room;
  // travel times follow the sites, room links follow the rooms, and class forecasts follow the
  // levels. Insert a new table after its targets.
  TInstanciateurAuthentifiant::Instancier(ABase);
  TInstanciateurCivilite::Instancier(ABase);
  TInstanciateurContraintesClasse::Instancier(ABase);
  TInstanciateurDepartement::Instancier(ABase);
  TInstanciateurVille::Instancier(ABase);
  TInstanciateurCoordonnees::Instancier(ABase);
  TInstanciateurResponsable::Instancier(ABase);
  TInstanciateurEtablissement::Instancier(ABase);
  TInstanciateurNiveau::Instancier(ABase);
  TInstanciateurClassePrev::Instancier(ABase);
  TInstanciateurSalleGEP::Instancier(ABase);
  TInstanciateurSite::Instancier(ABase);
  TInstanciateurSalle::Instancier(ABase);
  TInstanciateurTrajetSite::Instancier(ABase);
  TInstanciateurRelationSalles::Instancier(ABase);
}

// The two grids share their first day and their open days and differ only in the number of places.
// A value changed between them is therefore due to the shorter day alone.
const TGrilleEssai DixPlaces{"Monday to Friday, 10 places", Lundi, {true, true, true, true, true, false, false}, 10};
const TGrilleEssai HuitPlaces{"Monday to Friday, 8 places", Lundi, {true, true, true, true, true, false, false}, 8};

// Two bases and the options of a run. Each test, and each pass of a loop of cases, builds its own,
// so no record of an earlier case can be matched by a later merge.
struct DeuxBasesPartagees {
  DeuxBasesPartagees() {
    // Source and Dest are already built when this body runs, although they are declared further
    // down. Storage is set up here so that it exists before a test creates its first record.
    StockerTables(NetDe(Source));
    StockerTables(NetDe(Dest));
  }
  // A run of that mode; its result.
  IPtr<IErreur> Fusionner(TypeModeFusion AMode) {
    // The source goes first and the destination second; swapping them would merge the wrong way,
    // and the counts read from Dest would no longer mean anything.
    UniqueObjet<TFusionPartageesEssai> fusion(Creer<TFusionPartageesEssai>(NetDe(Source), NetDe(Dest)));
    // Options are initialised at the start of the run, so a test reads them afterwards rather than
    // filling them in before. The parameters get a pointer to this member, not to a local, which
    // is why the results can still be read once Fusionner has returned.
    InitialiserParametreZYVFusion(Options);
    TNetParametresFusion parametres(AMode, &Options);
    // A null result is what the tests expect of a completed run. Records left out on the way do
    // not make it an error.
    return fusion->Fusionner(&parametres);
  }
  TBaseZyvCourante Source, Dest;
  TypeParametreZYVFusion Options;
};

// A small school's shared records, the same in whichever base it is made.
struct TEcolePartagee {
  // Records are made in the order of their references: the sites before the rooms and the travel
  // time, the level before the class. Each lambda needs the number returned by an earlier call.
  explicit TEcolePartagee(TBaseZyvCourante& B) {
    // OrigineCreation marks a predefined record, which is matched by that mark whatever its label.
    // "Dr" just below has no mark, so it stands for a user's own title, matched by name.
    Madame = B.Article(*B->FCivilite, [](TypeCivilite& c) {
      c.Nom = "Mme";
      c.OrigineCreation = TypeOrigineCreationCivilite::OCC_Pre_Madame;
    });
    B.Article(*B->FCivilite, [](TypeCivilite& c) { c.Nom = "Dr"; });
    Principal = B.Article(*B->FSite, [](TypeSite& s) {
      s.Nom = "Principal";
      s.OrigineCreation = TypeOrigineCreationSite::OCS_Pre_Principal;
    });
    Annexe = B.Article(*B->FSite, [](TypeSite& s) { s.Nom = "Annexe"; });
    // Both rooms are on the predefined site, which lets a test follow what becomes of their
    // reference when that site is matched with another one.
    for (const char* nom : {"S1", "S2"})
      B.Article(*B->FSalle, [&](TypeSalle& s) {
        s.Nom = nom;
        s.NumeroSite = Principal;
      });
    B.Article(*B->FTrajetSite, [&](TypeTrajetSite& t) {
      t.NumeroSiteA = Principal;
      t.NumeroSiteB = Annexe;
      t.DureeTrajet = TypeDuree::CreerDepuisEntier(60, TypeDuree::UnitesMinutes);
    });
    // The address and the constraints are the two records that a merge into an identical base
    // creates again instead of matching.
    B.Article(*B->FCoordonnees, [](TypeCoordonnees& c) { c.Adresse1 = "1 rue Haute"; });
    B.Article(*B->FContraintesClasse, [](TypeContraintesClasse& c) { c.MaxHeuresParJour = 6; });
    const uint32_t sixieme = B.Article(*B->FNiveau, [](TypeNiveau& n) {
      n.Libelle = "6EME";
      n.OrigineCreation = TypeOrigineCreationNiveau::OCN_Pre_6EME;
    });
    B.Article(*B->FClassePrev, [&](TypeClassePrev& c) {
      c.Nom = "6A";
      c.NumeroNiveau = sixieme;
    });
  }
  // Numbers valid only in the base given to the constructor. The same record may have another
  // number in the other base, so compare across bases by name.
  uint32_t Madame = 0, Principal = 0, Annexe = 0;
};

// The positions are part of the contract: the copy test doubles entries 6 and 7, the addresses and
// the constraints. Add a table at the end, or change those indexes too. One small school in an
// empty base gives {2, 2, 2, 1, 1, 1, 1, 1}.
std::vector<uint32_t> Effectifs(TBaseZyvCourante& B) {
  return {B->FCivilite->NombreArticles(),    B->FSite->NombreArticles(),
          B->FSalle->NombreArticles(),       B->FTrajetSite->NombreArticles(),
          B->FNiveau->NombreArticles(),      B->FClassePrev->NombreArticles(),
          B->FCoordonnees->NombreArticles(), B->FContraintesClasse->NombreArticles()};
}

TEST(FusionTablesPartagees, UneBaseDansSaCopieNeCreeQueLesAdressesEtLesContraintes) {
  DeuxBasesPartagees b;
  TEcolePartagee source(b.Source), dest(b.Dest);
  // Counted before the run, since the merge changes Dest. With one school on each side the
  // expected counts go from {2, 2, 2, 1, 1, 1, 1, 1} to {2, 2, 2, 1, 1, 1, 2, 2}; a 4 among the
  // first entries would mean that matching failed.
  std::vector<uint32_t> attendus = Effectifs(b.Dest);
  attendus[6] *= 2;  // addresses
  attendus[7] *= 2;  // constraints
  EXPECT_EQ(b.Fusionner(MF_Fusion), nullptr);
  EXPECT_EQ(Effectifs(b.Dest), attendus);
}

// The references of a room: its site required, its national room cleared.
struct CasReferenceSalle {
  // Also becomes the suffix of the test's name, so it must be unique and hold only letters, digits
  // and underscores.
  const char* Nom;
  TypeModeFusion Mode;
  bool AvecSite;
  uint32_t SalleGEP;  // 0, or a number no national room has
  // False when the room must be left out of the destination; SalleGEPAttendue is then not read.
  bool Creee;
  uint32_t SalleGEPAttendue;
};

class FusionReferencesSalle : public testing::TestWithParam<CasReferenceSalle> {};

TEST_P(FusionReferencesSalle, Cas) {
  const CasReferenceSalle& c = GetParam();
  DeuxBasesPartagees b;
  // The site is made even when the room does not refer to it, so the cases differ by the reference
  // alone and not by what the source holds.
  const uint32_t site = b.Source.Article(*b.Source->FSite, [](TypeSite& s) { s.Nom = "Annexe"; });
  b.Source.Article(*b.Source->FSalle, [&](TypeSalle& s) {
    s.Nom = "Labo";
    s.NumeroSite = c.AvecSite ? site : 0;
    s.NumeroSalleGEP = c.SalleGEP;
  });
  EXPECT_EQ(b.Fusionner(c.Mode), nullptr);
  const uint32_t salle = b.Dest->FSalle->NumeroArticleDeNom("Labo");
  // An assertion and not an expectation: going on with number 0 would read a room that does not
  // exist.
  ASSERT_EQ(salle != 0, c.Creee);
  if (!c.Creee) return;
  const TypeSalle copie = b.Dest->FSalle->Get(salle);
  // The expected site is looked up by name in the destination, because the reference must have
  // been translated to the destination's number and not copied from the source.
  EXPECT_EQ(copie.NumeroSite, b.Dest->FSite->NumeroArticleDeNom("Annexe"));
  EXPECT_EQ(copie.NumeroSalleGEP, c.SalleGEPAttendue);
}

// The last two rows have the same input, site present and national room 999, and differ only by
// mode: the merge clears the unknown reference and keeps the room, while the conversion drops the
// room. The second row shows that a required reference at 0 drops the room in a merge as well.
INSTANTIATE_TEST_SUITE_P(
    Cas, FusionReferencesSalle,
    testing::Values(CasReferenceSalle{"optionnelle_a_0_reste_0", MF_Fusion, true, 0, true, 0},
                    CasReferenceSalle{"obligatoire_a_0_laisse_la_salle", MF_Fusion, false, 0, false, 0},
                    CasReferenceSalle{"effacee_inconnue_devient_0", MF_Fusion, true, 999, true, 0},
                    CasReferenceSalle{"effacee_inconnue_en_conversion_laisse_la_salle", MF_Conversion, true, 999, false,
                                      0}),
    [](const testing::TestParamInfo<CasReferenceSalle>& AInfo) { return std::string(AInfo.param.Nom); });

TEST(FusionTablesPartagees, LesArticlesPredefinisVontSurCeuxDeLaDestination) {
  DeuxBasesPartagees b;
  TEcolePartagee source(b.Source);
  // The destination's own predefined title and main site, under other labels.
  const uint32_t madame = b.Dest.Article(*b.Dest->FCivilite, [](TypeCivilite& c) {
    c.Nom = "Madame";
    c.OrigineCreation = TypeOrigineCreationCivilite::OCC_Pre_Madame;
  });
  // A title with no predefined mark, so it can be matched with the source's "Dr" only by its name.
  // Its number is kept to check that this very record is still the one found afterwards.
  const uint32_t docteur = b.Dest.Article(*b.Dest->FCivilite, [](TypeCivilite& c) { c.Nom = "Dr"; });
  const uint32_t principal = b.Dest.Article(*b.Dest->FSite, [](TypeSite& s) {
    s.Nom = "Site central";
    s.OrigineCreation = TypeOrigineCreationSite::OCS_Pre_Principal;
  });
  EXPECT_EQ(b.Fusionner(MF_Fusion), nullptr);
  // Two titles on each side and still two after the run: "Mme" went onto "Madame" by its origin
  // and "Dr" onto "Dr" by its name. The next check shows that the destination's label wins.
  EXPECT_EQ(b.Dest->FCivilite->NombreArticles(), 2u);
  EXPECT_EQ(b.Dest->FCivilite->Get(madame).Nom, "Madame");
  EXPECT_EQ(b.Dest->FCivilite->NumeroArticleDeNom("Dr"), docteur);
  // The rooms of the source's main site are on the destination's.
  EXPECT_EQ(b.Dest->FSalle->Get(b.Dest->FSalle->NumeroArticleDeNom("S1")).NumeroSite, principal);
  // Number 0 means no record of that name: the source's main site was neither created beside "Site
  // central" nor allowed to rename it.
  EXPECT_EQ(b.Dest->FSite->NumeroArticleDeNom("Principal"), 0u);
}

TEST(FusionTablesPartagees, UnEtablissementSansRNEEstToujoursCree) {
  DeuxBasesPartagees b;
  for (TBaseZyvCourante* base : {&b.Source, &b.Dest}) {
    // No RNE number, so nothing identifies this school and the name alone does not match it. The
    // destination's 2 schools plus the source's "College" make 3; "Lycee", with the same RNE on
    // both sides, is not created again.
    base->Article(*(*base)->FEtablissement, [](TypeEtablissement& e) { e.Nom = "College"; });
    base->Article(*(*base)->FEtablissement, [](TypeEtablissement& e) {
      e.Nom = "Lycee";
      e.NumeroRNE = "0750001A";
    });
  }
  EXPECT_EQ(b.Fusionner(MF_Fusion), nullptr);
  EXPECT_EQ(b.Dest->FEtablissement->NombreArticles(), 3u);
}

// The constraints of a class from a day of 10 places into a day of 8 (half-board from place 3 to 5:
// the morning and the afternoon hold 4 places each); places of the same length.
struct CasContraintes {
  // The first four values count places and JoursTot counts days. The order is that of the
  // initialiser rows, inputs first and then the expected results in the same sequence.
  uint32_t ParJour, Matin, ApresMidi, EcourteesTot, JoursTot;
  uint32_t ParJourAttendu, MatinAttendu, ApresMidiAttendu, EcourteesTotAttendu, JoursTotAttendu;
};

TEST(FusionTablesPartagees, LesContraintesSeComptentDansLaJourneeDeLaDestination) {
  // In the second row the half-days go from 6 to 3, the day's maximum, which is tighter than their
  // 4 places; 9 shortened places become 7, one less than the day's 8. In the third row a daily
  // maximum of 0 sets no limit, so the morning is bound only by its 4 places and the afternoon
  // keeps its 2.
  const CasContraintes cas[] = {
      {10, 0, 0, 0, 0, 8, 0, 0, 0, 0},  // 10 places into a day of 8 give 8; 0 stays 0
      {3, 6, 6, 9, 7, 3, 3, 3, 7, 5},   // the half-days lowered to the day's maximum; 5 days a week
      {0, 6, 2, 0, 2, 0, 4, 2, 0, 2},   // the morning bound
  };
  for (const CasContraintes& c : cas) {
    // A number that tells the rows apart in a failure message: 1000, 306 and 6 for the three rows.
    SCOPED_TRACE(c.ParJour * 100 + c.Matin);
    DeuxBasesPartagees b;
    // Both grids are set before any record is made or merged, since the values are counted in the
    // source's places and converted to the destination's.
    b.Source.DefinirGrille(DixPlaces);
    b.Dest.DefinirGrille(HuitPlaces);
    // The half-board is read, changed and put back whole, so its other settings stay as the grid
    // had them. It is set on the destination only, whose half-days bound the result.
    TypeDemiPension dp = b.Dest.Grille()->DemiPension();
    dp.FDebutDemiPension = 3;
    dp.FFinDemiPension = 5;
    b.Dest.Grille()->InitialiserDemiPension(dp);
    b.Source.Article(*b.Source->FContraintesClasse, [&](TypeContraintesClasse& k) {
      k.MaxHeuresParJour = c.ParJour;
      k.MaxHeuresMatin = c.Matin;
      k.MaxHeuresApresMidi = c.ApresMidi;
      k.NombreHeuresEcourteesAuPlusTot = c.EcourteesTot;
      k.JoursEcourtesAuPlusTotGarantis = c.JoursTot;
    });
    EXPECT_EQ(b.Fusionner(MF_Fusion), nullptr);
    // The destination had no constraints of its own, so the single record is the merged one. This
    // must hold before item 0 of the list is read below.
    ASSERT_EQ(b.Dest->FContraintesClasse->NombreArticles(), 1u);
    ListeCardinal numeros;
    b.Dest->FContraintesClasse->IndexCreation()->ListeArticles(numeros);
    const TypeContraintesClasse k = b.Dest->FContraintesClasse->Get(numeros.GetItem(0));
    EXPECT_EQ(k.MaxHeuresParJour, c.ParJourAttendu);
    EXPECT_EQ(k.MaxHeuresMatin, c.MatinAttendu);
    EXPECT_EQ(k.MaxHeuresApresMidi, c.ApresMidiAttendu);
    EXPECT_EQ(k.NombreHeuresEcourteesAuPlusTot, c.EcourteesTotAttendu);
    EXPECT_EQ(k.JoursEcourtesAuPlusTotGarantis, c.JoursTotAttendu);
  }
}

// Travel times on a destination of one-hour places: less than a place gives one, more is rounded down.
TEST(FusionTablesPartagees, LesTrajetsSontArrondisALaPlaceDeLaDestination) {
  // Minutes in, minutes expected. 25 is less than one place and is raised to 60; 130 holds two
  // whole places and falls to 120; 0 stays 0, so no travel time is not turned into one place.
  const int32_t cas[][2] = {{25, 60}, {130, 120}, {0, 0}};
  for (const auto& c : cas) {
    SCOPED_TRACE(c[0]);
    DeuxBasesPartagees b;
    // The destination has neither site, so the merge must bring both over for the travel time's
    // two references to be resolved there.
    const uint32_t a = b.Source.Article(*b.Source->FSite, [](TypeSite& s) { s.Nom = "A"; });
    const uint32_t z = b.Source.Article(*b.Source->FSite, [](TypeSite& s) { s.Nom = "Z"; });
    b.Source.Article(*b.Source->FTrajetSite, [&](TypeTrajetSite& t) {
      t.NumeroSiteA = a;
      t.NumeroSiteB = z;
      t.DureeTrajet = TypeDuree::CreerDepuisEntier(c[0], TypeDuree::UnitesMinutes);
    });
    EXPECT_EQ(b.Fusionner(MF_Fusion), nullptr);
    ASSERT_EQ(b.Dest->FTrajetSite->NombreArticles(), 1u);
    ListeCardinal numeros;
    b.Dest->FTrajetSite->IndexCreation()->ListeArticles(numeros);
    EXPECT_EQ(b.Dest->FTrajetSite->Get(numeros.GetItem(0)).DureeTrajet.EnEntier(TypeDuree::UnitesMinutes), c[1]);
  }
}

// Logins whose login, connection and credential the destination already uses: each owner's gets a
// fresh login from the destination's rules, a guardian's of the program's own credential; a pupil's and
// a trainee's are left out; one the destination does not use comes as it is.
struct CasLogin {
  // Not just a label: the test compares it to choose which owner to create. A renamed row would
  // lose its owner and be treated as a login without one.
  const char* Nom;
  TypeGenreConnexion Connexion;
  TypeGenreAuthentifiant Genre;
  // When true, the destination gets a login with the same name, connection and credential before
  // the run.
  bool DejaUtilise;
  bool Cree;
};

TEST(FusionTablesPartagees, ChaqueLoginDejaPrisEstRecreeAvecUnLoginNeuf) {
  // "sans proprietaire" has the same connection and credential as "inspecteur" but no owner, which
  // shows that the owner decides whether a new login is made. "libre" is a pupil's connection with
  // no clash, which shows that a pupil's login is left out only when it is already taken.
  const CasLogin cas[] = {
      {"professeur", TypeGenreConnexion::GConnex_PersonnelProfs, TypeGenreAuthentifiant::GAut_Dravon, true, true},
      {"personnel", TypeGenreConnexion::GConnex_PersonnelProfs, TypeGenreAuthentifiant::GAut_Dravon, true, true},
      {"responsable", TypeGenreConnexion::GConnex_Resp, TypeGenreAuthentifiant::GAut_ENT, true, true},
      {"inspecteur", TypeGenreConnexion::GConnex_Academie, TypeGenreAuthentifiant::GAut_Dravon, true, true},
      {"eleve", TypeGenreConnexion::GConnex_Eleves, TypeGenreAuthentifiant::GAut_Dravon, true, false},
      {"maitre de stage", TypeGenreConnexion::GConnex_MaitresStages, TypeGenreAuthentifiant::GAut_Dravon, true, false},
      {"sans proprietaire", TypeGenreConnexion::GConnex_Academie, TypeGenreAuthentifiant::GAut_Dravon, true, false},
      {"libre", TypeGenreConnexion::GConnex_Eleves, TypeGenreAuthentifiant::GAut_Dravon, false, true},
  };
  for (const CasLogin& c : cas) {
    SCOPED_TRACE(c.Nom);
    DeuxBasesPartagees b;
    // Used for both bases, so that the two logins agree on all three values and really do clash.
    auto login = [&](TBaseZyvCourante& B) {
      return B.Article(*B->FAuthentifiant, [&](TypeAuthentifiant& a) {
        a.Login = LoginCrypteDe("dupont");
        a.GenreConnexion = c.Connexion;
        a.GenreAuthentifiant = c.Genre;
      });
    };
    // The number is kept because the owner created below must refer to this login in the source.
    const uint32_t source = login(b.Source);
    if (c.DejaUtilise) login(b.Dest);
    const std::string nom = c.Nom;
    if (nom == "professeur")
      b.Source.Article(*b.Source->FProfesseur, [&](TypeProfesseur& p) {
        p.Nom = "Martin";
        p.Prenom = "Paul";
        p.NumeroAuthentifiant = source;
      });
    if (nom == "personnel")
      b.Source.Article(*b.Source->FPersonnel, [&](TypePersonnel& p) {
        p.Nom = "Martin";
        p.Prenom = "Paul";
        p.NumeroAuthentifiant = source;
      });
    if (nom == "responsable")
      b.Source.Article(*b.Source->FResponsable, [&](TypeResponsable& r) {
        r.Nom = "Martin";
        r.Prenoms = "Paul";
        r.NumeroAuthentifiantENT = source;  // the credential of its genre
      });
    if (nom == "inspecteur")
      b.Source.Article(*b.Source->FInspecteurPedagogique, [&](TypeInspecteurPedagogique& i) {
        i.Nom = "Martin";
        i.Prenom = "Paul";
        i.NumeroAuthentifiant = source;
      });
    // Taken after the destination's own login may have been added: a clash that gives a fresh
    // login goes from 1 to 2, one left out stays at 1, and "libre" goes from 0 to 1.
    const uint32_t avant = b.Dest->FAuthentifiant->NombreArticles();
    EXPECT_EQ(b.Fusionner(MF_Fusion), nullptr);
    ASSERT_EQ(b.Dest->FAuthentifiant->NombreArticles(), avant + (c.Cree ? 1 : 0));
    // The free login comes over unchanged, still "dupont", so the checks for a fresh one apply
    // only where there was a clash.
    if (!c.Cree || !c.DejaUtilise) continue;
    ListeCardinal numeros;
    b.Dest->FAuthentifiant->IndexCreation()->ListeArticles(numeros);
    // The list comes from the creation index, where the last entry is the login the merge has just
    // made. The destination's "dupont" comes before it.
    const TypeAuthentifiant cree = b.Dest->FAuthentifiant->Get(numeros.GetItem(numeros.Count() - 1));
    EXPECT_NE(LoginCrypteVersChaine(cree.Login), "dupont");
    EXPECT_FALSE(LoginCrypteVersChaine(cree.Login).empty());
    EXPECT_EQ(cree.GenreConnexion, c.Connexion);
  }
}

// Room links: the destination's group "Sciences" ranks its member at 2, group "Atelier" its member at
// 0; the destination's "Petit" is a single room.
struct SallesDeLiens {
  // Makes the same rooms by name in either base, so the merge matches them. Only the destination
  // has links from the start, and only there is "Petit" a single room, with one occurrence instead
  // of 3.
  explicit SallesDeLiens(TBaseZyvCourante& B, bool ADestination) : Base(B) {
    // Must come before the first call of Salle, which copies Site into each room; a room with no
    // site would be left out by the merge.
    Site = B.Article(*B->FSite, [](TypeSite& s) { s.Nom = "Principal"; });
    for (const char* nom : {"S1", "S2", "S3", "S4", "S5"}) Salle(nom, 1);
    Salle("Sciences", 4);
    Salle("Atelier", 3);
    Salle("Petit", ADestination ? 1 : 3);
    if (!ADestination) return;
    // Links come after all the rooms, because Lien finds both ends by name.
    Lien("Sciences", "S5", 2);
    Lien("Atelier", "S4", 0);
  }
  uint32_t Salle(const char* ANom, uint32_t AOccurrences) {
    return Base.Article(*Base->FSalle, [&](TypeSalle& s) {
      s.Nom = ANom;
      s.NombreDOccurences = AOccurrences;
      s.NumeroSite = Site;
    });
  }
  // Looks the name up at each call instead of keeping numbers, so it also gives the right number
  // after a merge has added rooms.
  uint32_t Numero(const char* ANom) const { return Base->FSalle->NumeroArticleDeNom(ANom); }
  void Lien(const char* AGroupe, const char* ASalle, uint32_t APriorite) {
    Base.Article(*Base->FRelationSalles, [&](TypeRelationSalles& l) {
      l.NumeroGroupe = Numero(AGroupe);
      l.NumeroSalle = Numero(ASalle);
      l.PrioriteSalle = APriorite;
    });
  }
  // The priority of the destination's link; -1 when there is none.
  int32_t Priorite(const char* AGroupe, const char* ASalle) const {
    // Goes through the links of the group until one leads to the room. The result is signed so
    // that -1 stays distinct from 0, which is a real priority.
    for (uint32_t n : Base->FRelationSalles->NumerosArticlesDeGroupeNumero(Numero(AGroupe))) {
      const TypeRelationSalles l = Base->FRelationSalles->Get(n);
      if (l.NumeroSalle == Numero(ASalle)) return static_cast<int32_t>(l.PrioriteSalle);
    }
    return -1;
  }
  // A reference, not a copy: the base must outlive this object, and Priorite sees what a merge has
  // changed in it since.
  TBaseZyvCourante& Base;
  uint32_t Site = 0;
};

TEST(FusionTablesPartagees, LesLiensDeSallesSeRangentApresCeuxDuGroupe) {
  DeuxBasesPartagees b;
  SallesDeLiens source(b.Source, false), dest(b.Dest, true);
  source.Lien("Sciences", "S1", 1);
  source.Lien("Atelier", "S2", 1);
  // "Petit" is a group in the source but a single room in the destination, so this link cannot be
  // made there; it is the case behind the error flag and the unavailability checked below.
  source.Lien("Petit", "S3", 1);
  // The source's unavailability of "Petit", which S3 takes when it cannot join it in the destination.
  b.Source.Article(*b.Source->FDisponibilite, [&](TypeDisponibilite& d) {
    d.GenreArticle = TypeGenreArticleDispo::GA_Salle;
    d.NumeroArticle = source.Numero("Petit");
    d.GenreDisponibilite = TypeGenreDisponibilite::GD_IndisponibiliteDure;
    d.PlaceDebut = 2;
    d.PlaceFin = 4;
    d.DomaineDisponibilite = TypeDomaine::DomainePlein();
  });
  // The services work on the destination and are installed on it for the length of the run.
  UniqueObjet<TProxiesServicesLocauxZYV> services(
      Creer<TProxiesServicesLocauxZYV>(static_cast<TBaseXi*>(b.Dest.operator->()), nullptr));
  b.Dest->SetListeProxies(services.get());
  EXPECT_EQ(b.Fusionner(MF_Fusion), nullptr);
  // Detached before the end of the test: services is declared after b and so is destroyed first,
  // which would leave the base with a pointer to a deleted object.
  b.Dest->SetListeProxies(nullptr);
  EXPECT_EQ(dest.Priorite("Sciences", "S1"), 4);  // 1 + the group's highest 2 + 1
  EXPECT_EQ(dest.Priorite("Atelier", "S2"), 1);   // a group at 0 keeps the source's
  EXPECT_EQ(dest.Priorite("Petit", "S3"), -1);
  // The link that could not be made is reported through this flag, while Fusionner itself still
  // returns null.
  EXPECT_TRUE(b.Options.ResultatsFusion.FusionRelationSallesEnErreur);
  EXPECT_EQ(b.Options.ParametreLocal, nullptr);
  // Reads the destination's unavailabilities back. S3 had none of its own in the source, so the
  // single one found, from place 2 to 4, can only be that of "Petit".
  TStockDisponibilitesBase stock(*b.Dest.operator->());
  const std::vector<TypeArticleDisponibilite> indispos = stock.Articles(
      TypeGenreArticleDispo::GA_Salle, dest.Numero("S3"), TypeGenreDisponibilite::GD_IndisponibiliteDure);
  ASSERT_EQ(indispos.size(), 1u);
  EXPECT_EQ(indispos[0].PlaceDebut, 2u);
  EXPECT_EQ(indispos[0].PlaceFin, 4u);
}

// A guardian of the same name, first names and title is the destination's only with the same first
// address line.
TEST(FusionTablesPartagees, UnResponsableSeRetrouveParSaPremiereLigneDAdresse) {
  // The destination's guardian stays at "1 rue Haute". The first pass gives the source the same
  // address and leaves one guardian; the second gives another address and ends with two.
  for (const char* adresse : {"1 rue Haute", "3 rue Basse"}) {
    SCOPED_TRACE(adresse);
    DeuxBasesPartagees b;
    auto responsable = [](TBaseZyvCourante& B, const char* AAdresse, const char* ALogin) {
      const uint32_t coordonnees = B.Article(*B->FCoordonnees, [&](TypeCoordonnees& c) { c.Adresse1 = AAdresse; });
      auto login = [&](TypeGenreAuthentifiant AGenre) {
        return B.Article(*B->FAuthentifiant, [&](TypeAuthentifiant& a) {
          // The prefix differs between the bases and the suffix between the two credentials of one
          // guardian, so no login is already taken and the address alone decides the outcome.
          a.Login = LoginCrypteDe(std::string(ALogin) + Texte(static_cast<uint32_t>(AGenre)));
          a.GenreConnexion = TypeGenreConnexion::GConnex_Resp;
          a.GenreAuthentifiant = AGenre;
        });
      };
      B.Article(*B->FResponsable, [&](TypeResponsable& r) {
        r.Nom = "Martin";
        r.Prenoms = "Paul";
        r.NumeroCoordonnees = coordonnees;
        r.NumeroAuthentifiant = login(TypeGenreAuthentifiant::GAut_Dravon);
        r.NumeroAuthentifiantENT = login(TypeGenreAuthentifiant::GAut_ENT);
      });
    };
    responsable(b.Source, adresse, "source");
    responsable(b.Dest, "1 rue Haute", "dest");
    EXPECT_EQ(b.Fusionner(MF_Fusion), nullptr);
    // Compared as std::string because == on two const char* would compare addresses in memory, not
    // the text.
    EXPECT_EQ(b.Dest->FResponsable->NombreArticles(), std::string(adresse) == "1 rue Haute" ? 1u : 2u);
  }
}

}  // namespace
}  // namespace nv
