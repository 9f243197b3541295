// The group correspondences of a pupils' synchronisation on the product imports' test base (its own local
// services): a group of the GEP name it remembers linked to its GEP group, renamed to the GEP name with one
// more "_" each time the name is taken and the message saying so, the groups that match none counted; the
// synchronisation over its establishments, which stand for the time of its run only.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/textes_traduits.h"
#include "engine/domain/etablissements.h"
#include "exchange/gep/import_gep.h"
#include "exchange/gep/modele_gep.h"
#include "exchange/import_produit/support/base_import_essai.h"
#include "model/shared/table_drv_contrat.h"
#include "model/shared/table_drv_division_gep.h"
#include "model/shared/table_drv_etablissement_base.h"
#include "model/shared/table_drv_groupe_gep.h"
#include "model/shared/table_drv_regimes_examens.h"
#include "model/timetable/table_zyv_classe.h"
#include "model/timetable/table_zyv_eleve.h"
#include "model/timetable/table_zyv_eleve_gep.h"
#include "model/timetable/table_zyv_groupe.h"
#include "model/timetable/table_zyv_structure_gep.h"

namespace nv::test {
namespace NV_FICHIER {

using G = TypeGenreRessource;

struct TModes {
  explicit TModes(uint16_t AModes) { SetModesTraitementGEP(AModes); }
  ~TModes() { SetModesTraitementGEP(0); }
};

std::string Traduit(const std::string& ACle) {
  if (ACle == CleDejaUnGroupeNomme) return "Déjà un groupe nommé";
  if (ACle == CleLeGroupe) return "Le groupe";
  if (ACle == CleSAppelleraDesormais) return "s'appellera désormais";
  if (ACle == CleGroupesCorrespondanceImpossible) return "%d groupe(s) sans correspondance";
  if (ACle == CleMessageAffectationEleve) return "Aucun élève à affecter";
  return ACle;
}

struct THook {
  THookTexteTraduit Precedent = InstallerHookTexteTraduit(&Traduit);
  ~THook() { InstallerHookTexteTraduit(Precedent); }
};

// A base of one establishment: the GEP groups LATIN and GREC of the division 3A, the class 3A of that
// division, the group "Latin 3e" remembering the GEP name LATIN and the group GREC of a class of no
// division (which cannot match).
struct TFixture {
  TBaseImportEssai Essai;
  TBaseXiZYV& B = Essai.B();
  uint32_t Etablissement = 0, Latin = 0, Groupe = 0, Grec = 0;

  TFixture() {
    if (B.FEtablissementBase->NombreArticles() == 0)
      Essai.Base.Article(*B.FEtablissementBase,
                         [](TypeEtablissementBase& e) { e.Rang = TypeRangEtablissement::Et_Principal; });
    Etablissement = B.FEtablissementBase->NumerosArticles()[0];
    B.FContrat->SetNumeroArticleVide(Essai.Base.Article(*B.FContrat, [](TypeContrat&) {}));
    EXPECT_TRUE(ChoisirEtablissementCourant(B, Etablissement));
    B.FRegimeSortie->SetNumeroArticleVide(Essai.Base.Article(*B.FRegimeSortie, [](TypeRegimeSortie&) {}));
    const uint32_t d3a = Essai.Base.Article(*B.FDivisionGEP, [&](TypeDivisionGEP& d) {
      d.Nom = "3A";
      d.NumeroEtablissementBase = Etablissement;
    });
    Latin = GroupeGEP("LATIN", d3a);
    GroupeGEP("GREC", d3a);
    const uint32_t a = Classe("3A", d3a), b = Classe("4B", 0);
    Groupe = Essai.Base.Article(*B.FGroupe, [](TypeGroupe& g) {
      g.Nom = "Latin 3e";
      g.NomGroupeGEP = "LATIN";
    });
    Essai.Base.Composante(Groupe, G::Classe, a);
    Grec = Essai.Base.Article(*B.FGroupe, [](TypeGroupe& g) { g.Nom = "GREC"; });
    Essai.Base.Composante(Grec, G::Classe, b);
  }
  uint32_t GroupeGEP(const char* ANom, uint32_t ADivision) {
    const uint32_t g = Essai.Base.Article(*B.FGroupeGEP, [&](TypeGroupeGEP& r) {
      r.Nom = ANom;
      r.NumeroEtablissementBase = Etablissement;
    });
    Essai.Base.Article(*B.FRelationGroupeDivisionGEP, [&](TypeRelationGroupeDivisionGEP& r) {
      r.GenreRelationRessourceGEP = TypeGenreRelationRessourceGEP::tgr_GroupeComposante;
      r.NumeroGroupe = g;
      r.NumeroDivision = ADivision;
    });
    return g;
  }
  uint32_t Classe(const char* ANom, uint32_t ADivision) {
    return Essai.Base.Article(*B.FClasse, [&](TypeClasse& c) {
      c.Nom = ANom;
      c.NumeroDivisionGEP = ADivision;
      c.NumeroEtablissement = Etablissement;
    });
  }
  // A group holding the name, of no class (so never matched itself).
  void Occuper(const char* ANom) {
    Essai.Base.Article(*B.FGroupe, [&](TypeGroupe& g) { g.Nom = ANom; });
  }
};

TEST(ImportGroupesGEP, LeGroupeLieASonGroupeGEPPrendLeNomGEPAvecSesTirets) {
  THook hook;
  const std::string impossible = "1 groupe(s) sans correspondance";
  struct Cas {
    bool NomsGEP;
    std::vector<const char*> Occupes;
    const char* Nom;
    std::vector<std::string> Messages;
  };
  const std::vector<Cas> cas{
      {false, {}, "Latin 3e", {impossible}},
      {true, {}, "LATIN", {impossible}},
      {true,
       {"LATIN"},
       "_LATIN",
       {"Déjà un groupe nommé 'LATIN' \nLe groupe 'Latin 3e' s'appellera désormais '_LATIN' ", impossible}},
      {true,
       {"LATIN", "_LATIN"},
       "__LATIN",
       {"Déjà un groupe nommé 'LATIN' \nLe groupe 'Latin 3e' s'appellera désormais '__LATIN' ", impossible}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    TFixture f;
    for (const char* nom : c.Occupes) f.Occuper(nom);
    TOptionsGroupesGEP options;
    options.NomsGEP = c.NomsGEP;
    std::vector<std::string> messages;
    EXPECT_EQ(MettreEnCorrespondanceGroupesGEP(f.B, f.Etablissement, false, options, messages),
              std::vector<uint32_t>{f.Groupe});
    const TypeGroupe g = f.B.FGroupe->Get(f.Groupe);
    EXPECT_EQ(g.Nom.VersChaine(), c.Nom);
    EXPECT_EQ(g.NumeroGroupeGEP, f.Latin);
    EXPECT_TRUE(f.B.FGroupeGEP->Get(f.Latin).Traite);
    EXPECT_EQ(f.B.FGroupe->Get(f.Grec).NumeroGroupeGEP, 0u);
    EXPECT_EQ(messages, c.Messages);
    // Run again, a linked group is left as it is; the other still matches none.
    const std::vector<std::string> images = f.Essai.Images();
    messages.clear();
    EXPECT_TRUE(MettreEnCorrespondanceGroupesGEP(f.B, f.Etablissement, false, options, messages).empty());
    EXPECT_EQ(messages, std::vector<std::string>{impossible});
    EXPECT_EQ(f.Essai.Images(), images);
  }
}

TEST(ImportGroupesGEP, UnNomGEPQueLesTiretsNeLiberentPasLaisseLeNom) {
  THook hook;
  TFixture f;
  // Every name of one to sixteen "_" before LATIN, cut to 16 characters, is taken.
  std::string nom = "LATIN";
  for (int i = 0; i <= 16; ++i, nom = "_" + nom) f.Occuper(TypeChaineCourte16(nom).VersChaine().c_str());
  TOptionsGroupesGEP options;
  options.NomsGEP = true;
  std::vector<std::string> messages;
  EXPECT_EQ(MettreEnCorrespondanceGroupesGEP(f.B, f.Etablissement, false, options, messages).size(), 1u);
  EXPECT_EQ(f.B.FGroupe->Get(f.Groupe).Nom.VersChaine(), "Latin 3e");
  EXPECT_EQ(f.B.FGroupe->Get(f.Groupe).NumeroGroupeGEP, f.Latin);
}

TEST(ImportGroupesGEP, LaSynchronisationSurSesEtablissements) {
  THook hook;
  // Without the option 256, the groups are left alone.
  for (const uint16_t mode : {static_cast<uint16_t>(ModeGEPSynchroEleves | ModeGEPOptionSCONET),
                              static_cast<uint16_t>(ModeGEPSynchroEleves)}) {
    SCOPED_TRACE(mode);
    const bool option = mode != ModeGEPSynchroEleves;
    TModes modes(mode);
    TFixture f;
    TOptionsGroupesGEP options;
    options.NomsGEP = true;
    bool abandonne = true;
    const TBilanElevesGEP bilan = ImporterElevesSCONET(f.B, {f.Etablissement}, abandonne, options);
    EXPECT_FALSE(abandonne);
    EXPECT_EQ(EtablissementsImportes(), nullptr);
    EXPECT_EQ(f.B.FGroupe->Get(f.Groupe).NumeroGroupeGEP, option ? f.Latin : 0u);
    EXPECT_EQ(f.B.FGroupe->Get(f.Groupe).Nom.VersChaine(), option ? "LATIN" : "Latin 3e");
    // No pupil of the group's parts to move.
    EXPECT_EQ(bilan.Messages,
              option ? (std::vector<std::string>{"1 groupe(s) sans correspondance", "Aucun élève à affecter"})
                     : std::vector<std::string>{});
  }
}

// The pupils of a linked group's parts that its GEP group does not hold are handed over only once the
// operator says yes; with none, the message says so.
TEST(ImportGroupesGEP, LAffectationDesElevesAttendLaConfirmation) {
  THook hook;
  struct Cas {
    const char* Nom;
    bool HorsGEP;
    int Reponse;  // -1: no question can be put
    size_t Affectes;
    std::vector<std::string> Questions, Messages;
  };
  const std::vector<Cas> cas{
      {"un élève hors du groupe GEP, oui", true, 1, 1, {CleConfirmationAffectationEleveGroupe}, {}},
      {"un élève hors du groupe GEP, non", true, 0, 0, {CleConfirmationAffectationEleveGroupe}, {}},
      {"sans question possible", true, -1, 0, {}, {}},
      {"tous dans le groupe GEP", false, 1, 0, {}, {"Aucun élève à affecter"}},
  };
  for (const Cas& k : cas) {
    SCOPED_TRACE(k.Nom);
    TFixture f;
    TBaseXiZYV& b = f.B;
    const uint32_t classe = b.FClasse->NumerosArticles().back();
    const uint32_t partie = f.Essai.Base.Partie(classe);
    f.Essai.Base.Composante(f.Groupe, G::PartieDivision, partie);
    TypeGroupe g = b.FGroupe->Get(f.Groupe);
    g.NumeroGroupeGEP = f.Latin;
    b.FGroupe->ModifierArticle(f.Groupe, g);
    const uint32_t eleveGEP = f.Essai.Base.Article(*b.FEleveGEP, [](TypeEleveGEP& e) { e.Nom = "DUPONT"; });
    const uint32_t eleve = f.Essai.Base.Article(*b.FEleve, [&](TypeEleve& e) {
      e.Nom = "DUPONT";
      e.NumeroEleveGEP = eleveGEP;
    });
    f.Essai.Base.Membre(G::PartieDivision, partie, eleve);
    if (!k.HorsGEP)
      f.Essai.Base.Article(*b.FRelationGroupeEleveGEP, [&](TypeRelationGroupeEleveGEP& r) {
        r.NumeroEleveGEP = eleveGEP;
        r.NumeroGroupeGEP = f.Latin;
      });
    std::vector<std::string> questions, messages;
    TOptionsGroupesGEP options;
    if (k.Reponse >= 0)
      options.Confirmer = [&](const std::string& AQuestion) {
        questions.push_back(AQuestion);
        return k.Reponse == 1;
      };
    EXPECT_EQ(AffecterElevesGroupesGEP(b, {f.Groupe}, options, messages), k.Affectes);
    EXPECT_EQ(questions, k.Questions);
    EXPECT_EQ(messages, k.Messages);
  }
}

}  // namespace NV_FICHIER
}  // namespace nv::test
