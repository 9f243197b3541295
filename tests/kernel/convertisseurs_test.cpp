// The converters: the Cardinal translator, the dictionary of named translators and its post-read
// work in the order the translators were added.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "kernel/convertisseurs.h"

namespace NV_FICHIER {

using namespace nv;

// A translator with post-read work: writes its name into a shared journal, and may remove another
// translator from the dictionary when it runs.
class TConvertisseurPostLectureTest : public TObjetInterfacable, public virtual IConvertisseurPostLecture {
  NV_CLASSE(TConvertisseurPostLectureTest, TObjetInterfacable)
 public:
  TConvertisseurPostLectureTest(std::string ANom, std::vector<std::string>* AJournal,
                                TDictionnaireConvertisseurs* ADictionnaire = nullptr, std::string AARetirer = {})
      : TObjetInterfacable(false),
        FNom(std::move(ANom)),
        FJournal(AJournal),
        FDictionnaire(ADictionnaire),
        FARetirer(std::move(AARetirer)) {}
  ~TConvertisseurPostLectureTest() override { FJournal->push_back("libere:" + FNom); }
  void TraiterPostLecture() override {
    FJournal->push_back(FNom);
    if (FDictionnaire && !FARetirer.empty()) FDictionnaire->Supprimer(FARetirer);
  }

 protected:
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override {
    return TrouverInterface<IConvertisseurPostLecture>(this, iid, obj) ||
           TObjetInterfacable::ObtenirInterface(iid, obj);
  }

 private:
  std::string FNom;
  std::vector<std::string>* FJournal;
  TDictionnaireConvertisseurs* FDictionnaire;
  std::string FARetirer;
};

TEST(Convertisseurs, TranslateurCardinal) {
  UniqueObjet<TTranslateurCardinal> t(Creer<TTranslateurCardinal>());
  t->Ajouter(5, 50);
  t->Ajouter(6, 0);
  struct Cas {
    uint32_t Ancienne, Attendue;
  };
  for (const Cas& c : {Cas{0, 0}, Cas{5, 50}, Cas{6, 0}, Cas{7, 0}})
    EXPECT_EQ(t->Translater(c.Ancienne), c.Attendue) << c.Ancienne;
  EXPECT_THROW(t->Ajouter(5, 51), EListError);
  EXPECT_EQ(t->Translater(5), 50u);
}

TEST(Convertisseurs, DictionnaireParNom) {
  // The journal outlives the dictionary, whose translators write into it when they go.
  std::vector<std::string> journal;
  TDictionnaireConvertisseurs d;
  d.AjouterTranslateurCardinal("SALLES");
  d.AjouterTranslation("SALLES", 3, 30);
  // A translator that does not translate Cardinals takes no pair and translates nothing.
  d.AjouterTranslateur("AUTRE", Creer<TConvertisseurPostLectureTest>("AUTRE", &journal));
  d.AjouterTranslation("AUTRE", 3, 30);
  d.AjouterTranslation("ABSENT", 3, 30);
  struct Cas {
    const char* Nom;
    uint32_t Ancienne, Attendue;
  };
  for (const Cas& c : {Cas{"SALLES", 3, 30}, Cas{"SALLES", 4, 0}, Cas{"SALLES", 0, 0}, Cas{"AUTRE", 3, 0},
                       Cas{"ABSENT", 3, 0}, Cas{"salles", 3, 0}})
    EXPECT_EQ(d.Translater(c.Nom, c.Ancienne), c.Attendue) << c.Nom << " " << c.Ancienne;
  EXPECT_NE(d.Get("SALLES"), nullptr);
  EXPECT_EQ(d.Get("ABSENT"), nullptr);
  // A duplicate name fails and the translator offered is freed.
  EXPECT_THROW(d.AjouterTranslateur("AUTRE", Creer<TConvertisseurPostLectureTest>("DOUBLON", &journal)), EListError);
  EXPECT_EQ(journal, (std::vector<std::string>{"libere:DOUBLON"}));
  EXPECT_EQ(d.Count(), 2);
}

TEST(Convertisseurs, PostLectureDansLOrdreEtSeulementPourLesPresents) {
  std::vector<std::string> journal;
  {
    TDictionnaireConvertisseurs d;
    // "B" removes "C" when it runs: "C" is then skipped.
    d.AjouterTranslateur("B", Creer<TConvertisseurPostLectureTest>("B", &journal, &d, "C"));
    d.AjouterTranslateurCardinal("CARDINAL");
    d.AjouterTranslateur("A", Creer<TConvertisseurPostLectureTest>("A", &journal));
    d.AjouterTranslateur("C", Creer<TConvertisseurPostLectureTest>("C", &journal));
    EXPECT_EQ(d.ListeConvertisseursPostLecture(), (std::vector<std::string>{"B", "A", "C"}));
    d.TraiterPostLecture();
    EXPECT_EQ(journal, (std::vector<std::string>{"B", "libere:C", "A"}));
    journal.clear();
  }
  // The dictionary frees what it still holds.
  std::sort(journal.begin(), journal.end());
  EXPECT_EQ(journal, (std::vector<std::string>{"libere:A", "libere:B"}));
}

}  // namespace NV_FICHIER
