// The groups of rooms of one occurrence after a load: a base read holding one has its extraction set on
// them (inside a group, on the groups that hold them, up to the outermost) and the room list's address
// remembered through the display engines the application is given; a base without one keeps its flags
// and remembers nothing; a base created remembers nothing either.
#include "serveur/extraction_salles_simples.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/moteurs_affichage_application.h"
#include "core/support/application_essai.h"
#include "core/support/dossier_temporaire.h"
#include "core/support/versions.h"
#include "kernel/net_base.h"
#include "kernel/support/identifiants_doubles.h"
#include "model/shared/base_xi_drv.h"
#include "model/shared/table_drv_relation_salles.h"
#include "model/shared/table_drv_salle.h"
#include "serveur/base_programme.h"

namespace nv::test {
namespace NV_FICHIER {

// Extraite: the room is marked extracted before the extraction is run again.
struct TSalleEssai {
  const char* Nom;
  uint32_t Occurrences;
  bool Extraite;
};
struct TLienEssai {
  const char* Groupe;
  const char* Salle;
};
struct TCas {
  const char* Nom;
  std::vector<TSalleEssai> Salles;
  std::vector<TLienEssai> Liens;
  bool Memorisee;
  // The rooms extracted after the load.
  std::vector<std::string> Extraites;
};

TBaseXiDrv& BaseXi(TBaseServeurProgramme& ABase) { return *static_cast<TBaseXiDrv*>(ABase.NetBase()->BaseXi()); }

// The names of the extracted rooms, sorted.
std::vector<std::string> Extraites(TBaseXiDrv& ABase) {
  std::vector<std::string> noms;
  for (uint32_t numero : ABase.FSalle->NumerosArticles())
    if (ABase.FSalle->GetArticle(numero)->FContenu.EstExtraite)
      noms.push_back(ABase.FSalle->GetArticle(numero)->FContenu.Nom);
  std::sort(noms.begin(), noms.end());
  return noms;
}

TEST(ExtractionSallesSimples, ApresLeChargementLesGroupesDUneOccurrenceSontExtraitsEtLaListeRetenue) {
  const TCas cas[] = {
      {"a group of one occurrence", {{"G", 1, false}, {"S", 1, true}}, {{"G", "S"}}, true, {"G"}},
      {"a group of two occurrences", {{"G", 2, false}, {"S", 1, true}}, {{"G", "S"}}, false, {}},
      {"inside groups",
       {{"O", 3, false}, {"P", 2, false}, {"G", 1, false}, {"S", 1, true}},
       {{"O", "P"}, {"P", "G"}, {"G", "S"}},
       true,
       {"O", "P"}},
      {"no group", {{"S", 1, true}, {"T", 1, false}}, {}, false, {}},
  };
  ApplicationEnregistree application(Version("ZYV", 16, 0, 3, 1));
  TChiffrementTestInstalle chiffrement;
  for (const TCas& c : cas) {
    SCOPED_TRACE(c.Nom);
    DossierTemporaire dossier;
    ASSERT_TRUE(dossier.Valide());
    const std::string chemin = dossier.Chemin() + "/";
    std::vector<std::string> memorisees;
    TMoteursAffichageApplication espion;
    espion.DefinirAdresseAffichageMemorisee = [&memorisees](const std::string& AAdresse) {
      memorisees.push_back(AAdresse);
    };
    TMoteursAffichageApplication precedents = InstallerMoteursAffichage(std::move(espion));
    {
      IPtr<TBaseServeurProgramme> base(Creer<TBaseServeurProgramme>());
      ASSERT_TRUE(base->Ouvrir(chemin));
      TBaseXiDrv& baseXi = BaseXi(*base);
      auto numero = [&](const char* ANom) { return baseXi.FSalle->NumeroArticleDeNom(ANom); };
      for (const TSalleEssai& s : c.Salles) {
        TypeSalle salle;
        baseXi.FSalle->InitialiserArticle(salle);
        salle.Nom = s.Nom;
        salle.NombreDOccurences = s.Occurrences;
        base->NetBase()->NetXiParNomDonnee("SALLE")->NetCreerArticle(&salle);
      }
      for (const TLienEssai& l : c.Liens) {
        TypeRelationSalles lien{};
        lien.NumeroGroupe = numero(l.Groupe);
        lien.NumeroSalle = numero(l.Salle);
        ASSERT_NE(lien.NumeroGroupe, 0u);
        ASSERT_NE(lien.NumeroSalle, 0u);
        base->NetBase()->NetXiParNomDonnee("RELATIONSALLES")->NetCreerArticle(&lien);
      }
      base->Fermer();
    }
    EXPECT_TRUE(memorisees.empty()) << "a base created remembers nothing";

    IPtr<TBaseServeurProgramme> base(Creer<TBaseServeurProgramme>());
    ASSERT_FALSE(base->Ouvrir(chemin));
    EXPECT_EQ(memorisees, c.Memorisee ? std::vector<std::string>{"ZYVANNUEL.SALLE.LISTE"} : std::vector<std::string>{});
    EXPECT_EQ(Extraites(BaseXi(*base)), c.Extraites);
    // Run again once the rooms marked are extracted (the flag is not stored): the same answer; without a
    // group of one occurrence the flags stay as they were.
    TBaseXiDrv& baseXi = BaseXi(*base);
    std::vector<std::string> marquees;
    for (const TSalleEssai& s : c.Salles) {
      if (!s.Extraite) continue;
      const uint32_t numero = baseXi.FSalle->NumeroArticleDeNom(s.Nom);
      TypeSalle salle = baseXi.FSalle->GetArticle(numero)->FContenu;
      salle.EstExtraite = true;
      baseXi.FSalle->ModifierArticle(numero, salle);
      marquees.push_back(s.Nom);
    }
    EXPECT_EQ(ExtraireSallesSimples(baseXi), c.Memorisee);
    EXPECT_EQ(Extraites(baseXi), c.Memorisee ? c.Extraites : marquees);
    base->Fermer();
    InstallerMoteursAffichage(std::move(precedents));
  }
}

}  // namespace NV_FICHIER
}  // namespace nv::test
