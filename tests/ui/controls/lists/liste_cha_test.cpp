// Tests of the doubly linked pointer list: positions from inserts past the end, extraction and its
// relinking, position 0 taken as 1, removal of another list's element, destruction leaving the data.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ui/controls/lists/liste_cha.h"

using namespace nv;

namespace NV_FICHIER {

class ListeCha : public ::testing::Test {
 protected:
  ~ListeCha() override {
    DetruireListe(FListe);
    DetruireListe(FAutre);
  }
  TPT_Element Element(std::string& ADonnee) {
    TPT_Element element = CreerElement();
    element->InfoElement = &ADonnee;
    return element;
  }
  // The data read from Tete to Queue, checking every back link on the way.
  std::string Contenu() const {
    std::string contenu;
    TPT_Element precedent = nullptr;
    for (TPT_Element courant = FListe->Tete; courant; courant = courant->Suivant) {
      EXPECT_EQ(courant->Precedent, precedent);
      contenu += *static_cast<std::string*>(courant->InfoElement);
      precedent = courant;
    }
    EXPECT_EQ(FListe->Queue, precedent);
    return contenu;
  }
  std::string FA = "A", FB = "B", FC = "C";
  TPT_Liste FListe = CreerListe();
  TPT_Liste FAutre = CreerListe();
};

TEST_F(ListeCha, InsertionsAuDelaDeLaFin) {
  TPT_Element a = Element(FA), b = Element(FB), c = Element(FC);
  InsererElement(a, 1, FListe);
  InsererElement(b, 5, FListe);
  InsererElement(c, 2, FListe);
  EXPECT_EQ(Contenu(), "ACB");
  EXPECT_EQ(PositionElement(a, FListe), 1u);
  EXPECT_EQ(PositionElement(b, FListe), 3u);
  EXPECT_EQ(PositionElement(c, FListe), 2u);
  EXPECT_EQ(NombreElements(FListe), 3);
  // Position 1 of a list that has elements: the new first.
  TPT_Element d = CreerElement();
  InsererElement(d, 1, FListe);
  EXPECT_EQ(FListe->Tete, d);
  EXPECT_EQ(a->Precedent, d);
  DetruireElement(d, FListe);
  EXPECT_EQ(Contenu(), "ACB");
}

TEST_F(ListeCha, Extraction) {
  TPT_Element a = Element(FA), b = Element(FB), c = Element(FC);
  InsererElement(a, 1, FListe);
  InsererElement(b, 5, FListe);
  InsererElement(c, 2, FListe);
  TPT_Element extrait = ExtraireElement(2, FListe);
  EXPECT_EQ(extrait, c);
  EXPECT_EQ(c->Suivant, nullptr);
  EXPECT_EQ(c->Precedent, nullptr);
  EXPECT_EQ(a->Suivant, b);
  EXPECT_EQ(b->Precedent, a);
  EXPECT_EQ(Contenu(), "AB");
  EXPECT_EQ(ExtraireElement(4, FListe), nullptr);
  EXPECT_EQ(Contenu(), "AB");
  EXPECT_EQ(ElementALaPosition(0, FListe), a);
  EXPECT_EQ(ElementALaPosition(2, FListe), b);
  EXPECT_EQ(ElementALaPosition(3, FListe), nullptr);
  EXPECT_EQ(PositionElement(c, FListe), 0u);
  // Extracting the last and then the first moves Queue and Tete.
  EXPECT_EQ(ExtraireElement(2, FListe), b);
  EXPECT_EQ(FListe->Queue, a);
  EXPECT_EQ(ExtraireElement(0, FListe), a);
  EXPECT_EQ(FListe->Tete, nullptr);
  EXPECT_EQ(FListe->Queue, nullptr);
  for (TPT_Element element : {a, b, c}) DetruireElement(element, FListe);
}

TEST_F(ListeCha, RetraitDUnElementDUneAutreListe) {
  TPT_Element a = Element(FA), b = Element(FB);
  InsererElement(a, 1, FListe);
  InsererElement(b, 1, FAutre);
  RetirerElement(b, FListe);
  EXPECT_EQ(Contenu(), "A");
  EXPECT_EQ(FAutre->Tete, b);
  EXPECT_FALSE(ElementDansListe(b, FListe));
  EXPECT_TRUE(ElementDansListe(b, FAutre));
  // Destroying it against the wrong list only frees it when it is free: here it stays in its own.
  DetruireElement(nullptr, FListe);
  EXPECT_EQ(NombreElements(FAutre), 1);
}

TEST_F(ListeCha, DestructionSansLesDonnees) {
  TPT_Liste vide = nullptr;
  DetruireListe(vide);
  EXPECT_EQ(vide, nullptr);
  InsererElement(Element(FA), 1, FListe);
  InsererElement(Element(FB), 2, FListe);
  DetruireListe(FListe);
  EXPECT_EQ(FListe, nullptr);
  EXPECT_EQ(FA, "A");
  EXPECT_EQ(FB, "B");
}

}  // namespace NV_FICHIER
