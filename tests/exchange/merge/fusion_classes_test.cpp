// The members of classes, groups and pupils on two product bases storing those tables, the translations
// of earlier tables given as their members would have recorded them: the calendar test of homonym
// classes, the new names of homonym groups of another make-up, a group's component of another
// calendar, a pupil's one class and its fitting parts, the room-group priorities after the
// destination's, and a national pupil's untranslated MEF.
#include "exchange/merge/fusion_classes.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "core/textes_traduits.h"
#include "engine/domain/support/base_zyv_courante.h"
#include "exchange/merge/fusion_bases_zyv.h"
#include "exchange/merge/fusion_tables_partagees.h"
#include "exchange/merge/fusion_tables_zyv.h"
#include "exchange/merge/parametre_zyv_fusion.h"
#include "kernel/net_base_trans.h"
#include "model/shared/table_drv_calendrier.h"
#include "model/shared/table_drv_contraintes.h"
#include "model/shared/table_drv_etablissement_base.h"
#include "model/shared/table_drv_professeur.h"
#include "model/shared/table_drv_regimes_examens.h"
#include "model/shared/table_drv_salle.h"
#include "model/timetable/base_xi_zyv.h"
#include "model/timetable/table_zyv_classe.h"
#include "model/timetable/table_zyv_eleve.h"
#include "model/timetable/table_zyv_eleve_gep.h"
#include "model/timetable/table_zyv_groupe.h"
#include "model/timetable/table_zyv_partie_de_classe.h"
#include "model/timetable/table_zyv_preferences_placement.h"
#include "model/timetable/table_zyv_relation_ressource_eleve.h"
#include "net/services/proxies_services_locaux.h"
#include "storage/timetable/net_table_zyv_classe.h"
#include "storage/timetable/net_table_zyv_eleve.h"
#include "storage/timetable/net_table_zyv_eleve_gep.h"
#include "storage/timetable/net_table_zyv_groupes.h"
#include "storage/timetable/net_table_zyv_relations_structure.h"
#include "storage/timetable/net_table_zyv_ressources_datees.h"
#include "verify/support/images_tables.h"

namespace nv {
namespace {

using test::TBaseZyvCourante;

std::vector<std::string>& MessagesClasses() {
  static std::vector<std::string> messages;
  return messages;
}

class TFusionClassesEssai : public TCustomFusionBasesZYV {
  NV_CLASSE(TFusionClassesEssai, TCustomFusionBasesZYV)
 public:
  using TCustomFusionBasesZYV::TCustomFusionBasesZYV;

 protected:
  void DeclarerFusionTables() override {
    SetInformation([](const std::string& AMessage, const std::string&) { MessagesClasses().push_back(AMessage); });
    DeclarerFusionTablesPartagees(*this);
    DeclarerFusionTablesZYV(*this);
  }
};

TNetBaseMonoFichier* NetClasses(const TBaseZyvCourante& ABase) {
  return static_cast<TNetBaseMonoFichier*>(ListeNetBasesGlobale()->GetNetBase(ABase.Rang(), nullptr));
}

// The tables each test stores, in the order of their references.
enum class TablesClasses { Classes, Groupes, Composantes, Eleves, ElevesGEP, Priorites };

void StockerClasses(TNetBaseMonoFichier* ABase, TablesClasses ATables) {
  switch (ATables) {
    case TablesClasses::Classes: TInstanciateurClasse::Instancier(ABase); break;
    case TablesClasses::Groupes: TInstanciateurGroupe::Instancier(ABase); break;
    case TablesClasses::Composantes: TInstanciateurRelationGroupeComposante::Instancier(ABase); break;
    case TablesClasses::Eleves: TInstanciateurRelationRessourceEleve::Instancier(ABase); break;
    case TablesClasses::ElevesGEP: TInstanciateurEleveGEP::Instancier(ABase); break;
    case TablesClasses::Priorites: TInstanciateurPrioriteRessourceGroupeDeSalles::Instancier(ABase); break;
  }
}

struct TranslationClasses {
  const TClasse* Classe;
  uint32_t Src, Dest;
};

struct DeuxBasesClasses {
  explicit DeuxBasesClasses(TablesClasses ATables) {
    StockerClasses(NetClasses(Source), ATables);
    StockerClasses(NetClasses(Dest), ATables);
    InitialiserParametreZYVFusion(Options);
    MessagesClasses().clear();
  }
  ~DeuxBasesClasses() { Dest->SetListeProxies(nullptr); }
  void AvecServices() {
    Services.reset(Creer<TProxiesServicesLocauxZYV>(static_cast<TBaseXi*>(Dest.operator->()), nullptr));
    Dest->SetListeProxies(Services.get());
  }
  IPtr<IErreur> Fusionner(TypeModeFusion AMode) {
    UniqueObjet<TFusionClassesEssai> fusion(Creer<TFusionClassesEssai>(NetClasses(Source), NetClasses(Dest)));
    for (const TranslationClasses& t : Translations) fusion->AjouterTranslation(*t.Classe, t.Src, t.Dest);
    TNetParametresFusion parametres(AMode, &Options);
    return fusion->Fusionner(&parametres);
  }
  std::vector<std::string> Images() const {
    std::vector<std::string> images = test::Images(*Source.operator->(), nullptr);
    for (std::string& image : test::Images(*Dest.operator->(), nullptr)) images.push_back(std::move(image));
    return images;
  }
  uint32_t Classe(TBaseZyvCourante& B, const char* ANom, uint32_t ACalendrier) {
    return B.Article(*B->FClasse, [&](TypeClasse& c) {
      c.Nom = ANom;
      c.NumeroCalendrier = ACalendrier;
    });
  }
  TBaseZyvCourante Source, Dest;
  TypeParametreZYVFusion Options;
  std::vector<TranslationClasses> Translations;
  UniqueObjet<TProxiesServicesLocauxZYV> Services;
};

// A class 3A on calendar 2 in the source, on calendar 1 in the destination (the calendars' ranks
// translate onto themselves): a merge is refused before anything is written, the user told; a class
// whose calendar does not translate (3B) refuses nothing. In a period merge no test is run and a new
// class (4A) takes the merge calendar; in a conversion none either, and it takes its translated one.
TEST(FusionClasses, UneClasseHomonymeDUnAutreCalendrierArreteLaFusion) {
  struct Cas {
    const char* Nom;
    TypeModeFusion Mode;
    bool DansPeriode;
    bool Refus;
    uint32_t Calendrier;  // rank of the calendar of the new class 4A
  };
  const Cas cas[] = {{"fusion", MF_Fusion, false, true, 0},
                     {"fusion dans une periode", MF_Fusion, true, false, 1},
                     {"conversion", MF_Conversion, false, false, 2}};
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    DeuxBasesClasses b(TablesClasses::Classes);
    const uint32_t cal1 = b.Dest.Article(*b.Dest->FCalendrier, [](TypeCalendrier& k) { k.Rang = 1; });
    const uint32_t cal2 = b.Dest.Article(*b.Dest->FCalendrier, [](TypeCalendrier& k) { k.Rang = 2; });
    b.Translations = {{&TXiCalendrier::ClasseStatique(), 1, cal1},
                      {&TXiCalendrier::ClasseStatique(), 2, cal2},
                      {&TXiProfesseur::ClasseStatique(), 50,
                       b.Dest.Article(*b.Dest->FProfesseur, [](TypeProfesseur& p) { p.Nom = "Martin"; })},
                      {&TXiEtablissementBase::ClasseStatique(), 51, 1},
                      {&TXiContraintesClasse::ClasseStatique(), 52, 1}};
    for (auto [nom, calendrier] : {std::pair{"3A", 2u}, {"3B", 5u}, {"4A", 2u}})
      b.Source.Article(*b.Source->FClasse, [&, &nom = nom, &calendrier = calendrier](TypeClasse& k) {
        k.Nom = nom;
        k.NumeroCalendrier = calendrier;
        k.NumeroProfPrincipal = k.NumeroProfPrincipal2 = 50;
        k.NumeroEtablissement = 51;
        k.NumeroContraintes = 52;
      });
    b.Classe(b.Dest, "3A", cal1);
    b.Classe(b.Dest, "3B", cal1);
    if (c.DansPeriode) {
      b.Options.ContextesFusion = TypeContextesFusion{cfDansPeriode};
      b.Options.NumeroCalendrierFusion = cal1;
    }
    const std::vector<std::string> avant = b.Images();
    const IPtr<IErreur> erreur = b.Fusionner(c.Mode);
    TypeClasse cle{};
    cle.Nom = "4A";
    const uint32_t nouvelle = b.Dest->FClasse->FIndexParNom->TrouverNumero_(&cle, 0);
    if (c.Refus) {
      ASSERT_NE(erreur, nullptr);
      EXPECT_EQ(erreur->GetMessage(), TexteTraduit("WinFusionErreurCalendrierClasse"));
      EXPECT_EQ(MessagesClasses(), std::vector<std::string>{TexteTraduit("WinFusionImpossible") + "\r\n" +
                                                            TexteTraduit("WinFusionErreurCalendrierClasse")});
      EXPECT_EQ(b.Images(), avant);
      EXPECT_EQ(nouvelle, 0u);
      continue;
    }
    EXPECT_EQ(erreur, nullptr);
    EXPECT_TRUE(MessagesClasses().empty());
    ASSERT_NE(nouvelle, 0u);
    EXPECT_EQ(b.Dest->FClasse->Get(nouvelle).NumeroCalendrier, c.Calendrier == 1 ? cal1 : cal2);
    EXPECT_TRUE(b.Dest->FClasse->Get(nouvelle).EstExtraite);
  }
}

// A source group Anglais of classes 3A and 3B: joined with the destination's of the same classes;
// created under a new name beside one of other classes, further extended when that name is taken in
// either base; a long name cut to 13 characters before its count.
TEST(FusionClasses, UnGroupeHomonymeDUneAutreCompositionPrendUnNomLibre) {
  struct Cas {
    const char* Nom;
    const char* NomGroupe;
    std::vector<const char*> ClassesDest;  // of the destination's homonym
    const char* NomPris;                   // another group of the source, nil for none
    const char* Attendu;                   // the name the source group takes
    uint32_t GroupesDest;
  };
  const Cas cas[] = {
      {"meme composition", "Anglais", {"3A", "3B"}, nullptr, "Anglais", 1},
      {"autre composition", "Anglais", {"3A"}, nullptr, "Anglais_1", 2},
      {"nom etendu deja pris", "Anglais", {"3A"}, "Anglais_1", "Anglais_1_2", 3},
      {"nom long", "Mathematiques2", {"3A"}, nullptr, "Mathematiques_1", 2},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    DeuxBasesClasses b(TablesClasses::Groupes);
    auto groupe = [&](TBaseZyvCourante& B, const char* ANom, const std::vector<const char*>& AClasses) {
      const uint32_t g = B.Article(*B->FGroupe, [&](TypeGroupe& x) { x.Nom = ANom; });
      for (const char* nom : AClasses) {
        const uint32_t classe = b.Classe(B, nom, 0);
        B.Article(*B->FRelationGroupeComposante, [&](TypeRelationGroupeComposante& r) {
          r.NumeroGroupe = g;
          r.NumeroComposante = classe;
          r.GenreComposante = TypeGenreRessource::Classe;
        });
      }
      return g;
    };
    groupe(b.Source, c.NomGroupe, {"3A", "3B"});
    const uint32_t dest = groupe(b.Dest, c.NomGroupe, c.ClassesDest);
    if (c.NomPris) groupe(b.Source, c.NomPris, {});
    EXPECT_EQ(b.Fusionner(MF_Fusion), nullptr);
    EXPECT_EQ(b.Dest->FGroupe->NombreArticles(), c.GroupesDest);
    TypeGroupe cle{};
    cle.Nom = c.Attendu;
    const uint32_t trouve = b.Dest->FGroupe->FIndexParNom->TrouverNumero_(&cle, 0);
    ASSERT_NE(trouve, 0u);
    EXPECT_EQ(trouve == dest, std::string(c.Attendu) == c.NomGroupe);
  }
}

// A class part of a class on calendar 2 given to a destination group whose first component is on
// calendar 1 is left out; a group without components (no calendar) takes it.
TEST(FusionClasses, UneComposanteDUnAutreCalendrierEstLaissee) {
  for (bool groupeAvecCalendrier : {true, false}) {
    SCOPED_TRACE(groupeAvecCalendrier);
    DeuxBasesClasses b(TablesClasses::Composantes);
    const uint32_t gSrc = b.Source.Article(*b.Source->FGroupe, [](TypeGroupe& g) { g.Nom = "G"; });
    const uint32_t cSrc = b.Classe(b.Source, "3B", 0);
    const uint32_t pSrc = b.Source.Partie(cSrc);
    b.Source.Article(*b.Source->FRelationGroupeComposante, [&](TypeRelationGroupeComposante& r) {
      r.NumeroGroupe = gSrc;
      r.NumeroComposante = pSrc;
      r.GenreComposante = TypeGenreRessource::PartieDivision;
    });
    const uint32_t gDest = b.Dest.Article(*b.Dest->FGroupe, [](TypeGroupe& g) { g.Nom = "G"; });
    const uint32_t c1 = b.Classe(b.Dest, "3A", 1);
    const uint32_t c2 = b.Classe(b.Dest, "3B", 2);
    const uint32_t pDest = b.Dest.Partie(c2);
    if (groupeAvecCalendrier)
      b.Dest.Article(*b.Dest->FRelationGroupeComposante, [&](TypeRelationGroupeComposante& r) {
        r.NumeroGroupe = gDest;
        r.NumeroComposante = c1;
        r.GenreComposante = TypeGenreRessource::Classe;
      });
    b.Translations = {{&TXiGroupe::ClasseStatique(), gSrc, gDest}, {&TXiPartieDeClasse::ClasseStatique(), pSrc, pDest}};
    const uint32_t avant = b.Dest->FRelationGroupeComposante->NombreArticles();
    EXPECT_EQ(b.Fusionner(MF_Fusion), nullptr);
    EXPECT_EQ(b.Dest->FRelationGroupeComposante->NombreArticles(), avant + (groupeAvecCalendrier ? 0u : 1u));
  }
}

// A pupil already in class 3A of the destination: the source's class 3B and a part of 3B are refused,
// a part of 3A and a group are given to it.
TEST(FusionClasses, UnEleveNAQuUneClasseEtDesPartiesQuiLuiVont) {
  struct Cas {
    const char* Nom;
    TypeGenreRessource Genre;
    int Ressource;  // 0: class 3B, 1: a part of 3B, 2: a part of 3A, 3: a group
    bool Donnee;
  };
  const Cas cas[] = {{"classe 3B", TypeGenreRessource::Classe, 0, false},
                     {"partie de 3B", TypeGenreRessource::PartieDivision, 1, false},
                     {"partie de 3A", TypeGenreRessource::PartieDivision, 2, true},
                     {"groupe", TypeGenreRessource::Groupe, 3, true}};
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    DeuxBasesClasses b(TablesClasses::Eleves);
    b.AvecServices();
    const uint32_t eleveSrc = b.Source.Article(*b.Source->FEleve, [](TypeEleve& e) { e.Nom = "Durand"; });
    const uint32_t eleve = b.Dest.Article(*b.Dest->FEleve, [](TypeEleve& e) { e.Nom = "Durand"; });
    const uint32_t classe3A = b.Classe(b.Dest, "3A", 0);
    const uint32_t classe3B = b.Classe(b.Dest, "3B", 0);
    b.Dest.Article(*b.Dest->FRelationRessourceEleve, [&](TypeRelationRessourceEleve& r) {
      r.GenreRessource = TypeGenreRessource::Classe;
      r.NumeroRessource = classe3A;
      r.NumeroEleve = eleve;
    });
    const uint32_t ressources[] = {classe3B, b.Dest.Partie(classe3B), b.Dest.Partie(classe3A), b.Dest.Groupe()};
    const uint32_t ressource = ressources[c.Ressource];
    const TClasse* table = TBaseXiZYV::ClasseTableDuGenreRessource(c.Genre);
    b.Translations = {{&TXiEleve::ClasseStatique(), eleveSrc, eleve}, {table, 40, ressource}};
    b.Source.Article(*b.Source->FRelationRessourceEleve, [&](TypeRelationRessourceEleve& r) {
      r.GenreRessource = c.Genre;
      r.NumeroRessource = 40;
      r.NumeroEleve = eleveSrc;
    });
    EXPECT_EQ(b.Fusionner(MF_Fusion), nullptr);
    TypeRelationRessourceEleve cle{};
    cle.GenreRessource = c.Genre;
    cle.NumeroRessource = ressource;
    cle.NumeroEleve = eleve;
    EXPECT_EQ(b.Dest->FRelationRessourceEleve->FIndexParGenreRessourceEtEleve->TrouverNumero_(&cle, 0) != 0, c.Donnee);
    EXPECT_EQ(b.Dest->FRelationRessourceEleve->NumeroDerniereClasseDeLEleve(eleve), classe3A);
  }
}

// Destination priorities 1 and 2 of two teachers for room group G: the source's 1 and 2 of two other
// teachers become 4 and 5 in a merge and stay 1 and 2 in a conversion; a teacher who has one for G in
// the destination keeps it; a priority on a room that is no group is left out.
TEST(FusionClasses, LesPrioritesDUnGroupeDeSallesViennentApresCellesDeLaDestination) {
  for (TypeModeFusion mode : {MF_Fusion, MF_Conversion}) {
    SCOPED_TRACE(static_cast<int>(mode));
    DeuxBasesClasses b(TablesClasses::Priorites);
    const uint32_t groupe = b.Dest.Article(*b.Dest->FSalle, [](TypeSalle& s) {
      s.Nom = "G";
      s.NombreDOccurences = 3;
    });
    const uint32_t salle = b.Dest.Article(*b.Dest->FSalle, [](TypeSalle& s) { s.Nom = "S"; });
    b.Translations = {{&TXiSalle::ClasseStatique(), 1, groupe}, {&TXiSalle::ClasseStatique(), 2, salle}};
    std::vector<uint32_t> profs;
    for (int i = 0; i < 5; ++i) {
      profs.push_back(
          b.Dest.Article(*b.Dest->FProfesseur, [&](TypeProfesseur& p) { p.Nom = "P" + std::to_string(i); }));
      b.Translations.push_back({&TXiProfesseur::ClasseStatique(), 100u + i, profs.back()});
    }
    auto priorite = [](TBaseZyvCourante& B, uint32_t ASalle, uint32_t AProf, uint32_t APriorite) {
      B.Article(*B->FPrioriteRessourceGroupeDeSalles, [&](TypePrioriteRessourceGroupeDeSalles& p) {
        p.NumeroGroupeDeSalles = ASalle;
        p.GenreRessource = TypeGenreRessource::Professeur;
        p.NumeroRessource = AProf;
        p.PrioriteRessource = APriorite;
      });
    };
    priorite(b.Dest, groupe, profs[0], 1);
    priorite(b.Dest, groupe, profs[1], 2);
    priorite(b.Source, 1, 102, 1);
    priorite(b.Source, 1, 103, 2);
    priorite(b.Source, 1, 100, 7);  // the destination's record of that teacher keeps its priority
    priorite(b.Source, 2, 104, 1);  // not a room group
    EXPECT_EQ(b.Fusionner(mode), nullptr);
    auto lue = [&](uint32_t AProf) {
      TypePrioriteRessourceGroupeDeSalles cle{};
      cle.NumeroGroupeDeSalles = groupe;
      cle.GenreRessource = TypeGenreRessource::Professeur;
      cle.NumeroRessource = AProf;
      const uint32_t n = b.Dest->FPrioriteRessourceGroupeDeSalles->FIndexParGroupeEtRessource->TrouverNumero_(&cle, 0);
      return n == 0 ? 0u : b.Dest->FPrioriteRessourceGroupeDeSalles->Get(n).PrioriteRessource;
    };
    const bool fusion = mode == MF_Fusion;
    EXPECT_EQ(lue(profs[2]), fusion ? 4u : 1u);
    EXPECT_EQ(lue(profs[3]), fusion ? 5u : 2u);
    EXPECT_EQ(lue(profs[0]), 1u);
    EXPECT_EQ(b.Dest->FPrioriteRessourceGroupeDeSalles->NombreArticles(), 4u);
  }
}

// A national pupil whose MEF has no translation: kept with MEF 0 (its exit regime the empty record) in
// a merge, left out in a conversion.
TEST(FusionClasses, UnEleveNationalSansSonMEFGardeUnMEFVideEnFusion) {
  for (TypeModeFusion mode : {MF_Fusion, MF_Conversion}) {
    SCOPED_TRACE(static_cast<int>(mode));
    DeuxBasesClasses b(TablesClasses::ElevesGEP);
    b.Source.Article(*b.Source->FEleveGEP, [](TypeEleveGEP& e) {
      e.Nom = "Petit";
      e.InfosAnnees[TypeGenreAnnee::IA_EnCours].NumeroMEF = 12;
    });
    EXPECT_EQ(b.Fusionner(mode), nullptr);
    if (mode == MF_Conversion) {
      EXPECT_EQ(b.Dest->FEleveGEP->NombreArticles(), 0u);
      continue;
    }
    ASSERT_EQ(b.Dest->FEleveGEP->NombreArticles(), 1u);
    const TypeEleveGEP e = b.Dest->FEleveGEP->Get(b.Dest->FEleveGEP->NumerosArticles().front());
    EXPECT_EQ(e.Nom, "Petit");
    EXPECT_EQ(e.InfosAnnees[TypeGenreAnnee::IA_EnCours].NumeroMEF, 0u);
    EXPECT_EQ(e.InfosAnnees[TypeGenreAnnee::IA_EnCours].NumeroRegimeSortie, b.Dest->FRegimeSortie->NumeroArticleVide());
  }
}

}  // namespace
}  // namespace nv
