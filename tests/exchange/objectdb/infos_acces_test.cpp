// Access paths and virtual fields: a forward link on a plain field, a backward link over two tables of
// the link's class, a filter that keeps nothing, two links; a virtual field seeing a change on its path
// at its next read; the verification reporting every invalid path of a class.
#include "exchange/objectdb/infos_acces.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "exchange/objectdb/references.h"
#include "exchange/objectdb/support/articles_essai.h"

namespace nv::test {
namespace NV_FICHIER {

class TLienVirtuelEssai;

// Field 1: the links that reference the target (backward), a virtual field.
class TCibleVirtuelleEssai : public TArticle {
  NV_ARTICLE(TCibleVirtuelleEssai, TArticle, (0, Code, String), (1, Liens, Objet<TListeArticles>))
 public:
  static void DeclarerChemins(const std::vector<TChampPublie*>& AChamps);
};
class TLienVirtuelEssai : public TArticle {
  NV_ARTICLE(TLienVirtuelEssai, TArticle, (0, Code, String), (1, Cible, Objet<TCibleVirtuelleEssai>))
};
// Two kinds of links, a table each in a base.
class TLienDeriveEssai : public TLienVirtuelEssai {
  NV_ARTICLE(TLienDeriveEssai, TLienVirtuelEssai, (2, Note, Integer))
};
class TLienAutreEssai : public TLienVirtuelEssai {
  NV_ARTICLE(TLienAutreEssai, TLienVirtuelEssai)
};
inline void TCibleVirtuelleEssai::DeclarerChemins(const std::vector<TChampPublie*>& AChamps) {
  AChamps[1]->Referencer(AChamps, {{&TLienVirtuelEssai::ClasseStatique(), 1}});
}

// Two invalid paths and a sound one.
class TCheminsEssai : public TArticle {
  NV_ARTICLE(TCheminsEssai, TArticle, (0, Code, String), (1, Lien, Objet<TLienVirtuelEssai>),
             (2, PlainAuMilieu, Objet<TArrayOfString>), (3, ReferenceSansListe, Objet<TArrayOfString>),
             (4, CodeDuLien, Objet<TArrayOfString>))
 public:
  static void DeclarerChemins(const std::vector<TChampPublie*>& AChamps) {
    AChamps[2]->Referencer(AChamps, {{&ClasseStatique(), 0}, {&TLienVirtuelEssai::ClasseStatique(), 0}});
    AChamps[3]->Referencer(AChamps, {{&ClasseStatique(), 1}});
    AChamps[4]->Referencer(AChamps, {{&ClasseStatique(), 1}, {&TLienVirtuelEssai::ClasseStatique(), 0}});
  }
};

class TFiltreRien : public TCustomFiltreArticle {
 public:
  TFiltreRien() : TCustomFiltreArticle(false) {}
  bool SelectionnerArticle(TChampReference*) override { return false; }
};

// Target "c"; the links of two classes descending from the links' class, a table each.
struct TBaseLiens {
  UniqueObjet<TBase> Base{Creer<TBase>("Chemins", false)};
  TTable* Cibles = Base->DefinirTable(&TCibleVirtuelleEssai::ClasseStatique());
  TTable* Liens = Base->DefinirTable(&TLienAutreEssai::ClasseStatique());
  TTable* Derives = Base->DefinirTable(&TLienDeriveEssai::ClasseStatique());
  TypeNumeroArticle Cible = Ajouter(*Cibles, "c", nullptr);

  static TypeNumeroArticle Ajouter(TTable& ATable, const std::string& ACode, TArticle* ACible) {
    TArticle* copie = TArticle::CreerTransitoire(ATable.ClasseArticle(), nullptr, AucunArticle);
    copie->SetChampString(0, ACode);
    if (ACible) copie->SetChampReference(1, ACible);
    const TypeNumeroArticle numero = copie->Creer(&ATable) ? AucunArticle : copie->NumeroArticle();
    copie->LibererTransitoire();
    return numero;
  }
  TArticle* ArticleCible() const { return Cibles->AccederParNumero(Cible, maTable); }
};

std::string Textes(TCustomArray* AValeurs) {
  // varies: the walk gives the array of the last field's class.
  auto* textes = ConversionDynamique<TArrayOfString>(AValeurs);
  if (!textes) return "<pas de textes>";
  std::string r;
  for (int32_t i = 0; i < textes->NombreElements(); ++i) r += textes->Elements(i) + " ";
  return r;
}

TEST(InfosAcces, ParcoursDeChemins) {
  TBaseLiens base;
  const TypeNumeroArticle l1 = TBaseLiens::Ajouter(*base.Liens, "l1", base.ArticleCible());
  TBaseLiens::Ajouter(*base.Derives, "d1", base.ArticleCible());
  TBaseLiens::Ajouter(*base.Liens, "l2", nullptr);
  TArticle* lien = base.Liens->AccederParNumero(l1, maTable);
  struct Cas {
    const char* nom;
    std::vector<TypeItemInfoAcces> liens;
    TArticle* depart;
    std::string attendu;  // the texts reached, "<nil>", or "<n références>"
  };
  const TypeItemInfoAcces code{&TLienVirtuelEssai::ClasseStatique(), 0, nullptr};
  const TypeItemInfoAcces cible{&TLienVirtuelEssai::ClasseStatique(), 1, nullptr};
  const TypeItemInfoAcces codeCible{&TCibleVirtuelleEssai::ClasseStatique(), 0, nullptr};
  const std::vector<Cas> cas = {
      {"un lien vers un champ simple", {code}, lien, "l1 "},
      {"en avant puis un champ simple", {cible, codeCible}, lien, "c "},
      {"en arrière sur deux tables", {cible}, base.ArticleCible(), "<2 références>"},
      {"en arrière puis un champ simple", {cible, code}, base.ArticleCible(), "l1 d1 "},
  };
  for (const Cas& c : cas) {
    TInfosAcces chemin;
    for (const TypeItemInfoAcces& l : c.liens) ASSERT_TRUE(chemin.AjouterLien(l.ClasseArticle, l.NumeroChamp, nullptr));
    UniqueObjet<TCustomArray> resultat(chemin.ParcourirChemin(c.depart));
    // varies: references or values, by the last link.
    if (auto* references = ConversionDynamique<TArrayOfReferenceArticle>(resultat.get()))
      EXPECT_EQ("<" + std::to_string(references->NombreElements()) + " références>", c.attendu) << c.nom;
    else
      EXPECT_EQ(resultat ? Textes(resultat.get()) : "<nil>", c.attendu) << c.nom;
  }
  // A filter that keeps nothing: nil.
  TInfosAcces vide;
  ASSERT_TRUE(vide.AjouterLien(&TLienVirtuelEssai::ClasseStatique(), 0, Creer<TFiltreRien>()));
  EXPECT_EQ(vide.ParcourirChemin(lien), nullptr);
}

TEST(InfosAcces, ChampVirtuelRecalculeApresUnChangement) {
  TBaseLiens base;
  auto* cible = static_cast<TCibleVirtuelleEssai*>(base.ArticleCible());
  EXPECT_TRUE(base.Cibles->Champ(1)->Virtuel());
  EXPECT_FALSE(base.Cibles->Champ(0)->Virtuel());
  ASSERT_TRUE(TReferentiel::GetInfoAcces(&TCibleVirtuelleEssai::ClasseStatique(), 1));
  EXPECT_EQ(TReferentiel::GetInfoAcces(&TCibleVirtuelleEssai::ClasseStatique(), 1)->NombreElements(), 1);
  EXPECT_EQ(TReferentiel::GetInfoAcces(&TCibleVirtuelleEssai::ClasseStatique(), 0), nullptr);
  EXPECT_EQ(cible->GetLiens(), nullptr);
  TBaseLiens::Ajouter(*base.Liens, "l1", cible);
  ASSERT_TRUE(cible->GetLiens());
  EXPECT_EQ(cible->GetLiens()->NombreElements(), 1);
  // The same value until something on the path changes.
  TListeArticles* avant = cible->GetLiens();
  EXPECT_FALSE(base.Cibles->Champ(1)->MettreAJour());
  EXPECT_EQ(cible->GetLiens(), avant);
  const TypeNumeroArticle d1 = TBaseLiens::Ajouter(*base.Derives, "d1", cible);
  EXPECT_TRUE(base.Cibles->Champ(1)->MettreAJour());
  EXPECT_EQ(cible->GetLiens()->NombreElements(), 2);
  ASSERT_TRUE(base.Derives->SupprimerArticle(d1));
  EXPECT_EQ(cible->GetLiens()->NombreElements(), 1);
}

TEST(InfosAcces, ChaqueCheminIncorrectSignale) {
  ASSERT_TRUE(TReferentiel::DeclarerClasseArticle(&TCheminsEssai::ClasseStatique()));
  std::vector<std::string> constats;
  if (IPtr<IErreur> erreur = TReferentiel::Racine()->NoeudClasse(&TCheminsEssai::ClasseStatique())->VerifierNoeud())
    for (const auto& fils : erreur->Fils()) constats.push_back(fils->GetMessage());
  EXPECT_EQ(constats, (std::vector<std::string>{"L'élément (TCheminsEssai, 0) du chemin est incorrect",
                                                "L'élément (TCheminsEssai, 1) du chemin est incorrect"}));
  // Both paths mended: the class is sound, and so is the process's tree for the other tests.
  const TListeChampsPublies champs = TReferentiel::ConstruireListeChampsPublies(&TCheminsEssai::ClasseStatique());
  for (size_t n : {2u, 3u})
    champs[n]->Referencer(champs, {{&TCheminsEssai::ClasseStatique(), 1}, {&TLienVirtuelEssai::ClasseStatique(), 0}});
  EXPECT_EQ(TReferentiel::Racine()->NoeudClasse(&TCheminsEssai::ClasseStatique())->VerifierNoeud(), nullptr);
}

}  // namespace NV_FICHIER
}  // namespace nv::test
