// The reopen menus without a display: the items a menu is built with, the captions of the shown
// bases (missing ones dropped and the stored list renumbered, leading blanks from ten remembered
// bases), dated captions, and a list left alone when nothing was dropped.
#include "app/menu_reouverture_bases.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/support/dossier_temporaire.h"
#include "core/support/versions.h"
#include "core/valeurs_session.h"

namespace nv::test {
namespace NV_FICHIER {

// Keeps whatever the menu code sets in plain fields, so a test can read captions and visibility
// and call FClic directly as if the item had been clicked.
struct TElementEssai : IElementMenuRouvrir {
  std::string FCaption;
  bool FVisible = false;
  int32_t FTag = 0;
  std::function<void()> FClic;
  std::string Caption() const override { return FCaption; }
  void SetCaption(const std::string& ACaption) override { FCaption = ACaption; }
  bool Visible() const override { return FVisible; }
  void SetVisible(bool AVisible) override { FVisible = AVisible; }
  int32_t Tag() const override { return FTag; }
};

struct TMenuEssai : IMenuRouvrir {
  std::vector<std::unique_ptr<TElementEssai>> FElements;  // a separator is an item captioned "-"
  // Destroys the items, so pointers handed out by AjouterElement before this call must not be used
  // afterwards.
  void Vider() override { FElements.clear(); }
  // The returned pointer stays valid while the vector grows, because each item is its own heap
  // object and only the owning unique_ptr moves.
  IElementMenuRouvrir* AjouterElement(const std::string& ACaption, int32_t ATag, bool AVisible,
                                      std::function<void()> AClic) override {
    auto element = std::make_unique<TElementEssai>();
    element->FCaption = ACaption;
    element->FTag = ATag;
    element->FVisible = AVisible;
    element->FClic = std::move(AClic);
    FElements.push_back(std::move(element));
    return FElements.back().get();
  }
  // A separator takes a place in FElements like an ordinary item: three bases, the separator and
  // the settings give indexes 0 to 4.
  void AjouterSeparateur() override { AjouterElement("-", 0, true, {}); }
};

class MenuRouvrir : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(FDossier.Valide());
    // Both registry locations lie in the fixture's temporary folder, so each test starts without
    // stored bases and leaves nothing behind for the next.
    InitialiserRegistreApplication(Version("X", 3, 2, 7), 10, TEmplacementsRegistre{FDossier / "m", FDossier / "u"});
  }
  void TearDown() override { LibererRegistreApplication(); }

  // N remembered bases, the given paths stored under 1, 2...; answers the built menu's items.
  std::vector<IElementMenuRouvrir*> Preparer(uint32_t ANombre, const std::vector<std::string>& AChemins) {
    // The count must be set before the menu is built: ConstruireMenuRouvrir receives no count and
    // takes it from this setting.
    DefinirNombreBasesMemorisees(ANombre);
    for (size_t i = 0; i < AChemins.size(); ++i)
      EcrireValeurSession(PrefixeBaseRecente + std::to_string(i + 1), AChemins[i]);
    // The callbacks write into the fixture: FOuverte receives the number of the base clicked,
    // FParametrages counts the clicks on the settings.
    return ConstruireMenuRouvrir(
        FMenu, [this](int32_t ANumero) { FOuverte = ANumero; }, [this] { ++FParametrages; });
  }
  // Reads all the slots up to ANombre, cleared ones included, so a slot emptied by renumbering
  // shows up as the blank stored in it.
  std::vector<std::string> Stockes(uint32_t ANombre) {
    std::vector<std::string> r;
    for (uint32_t i = 1; i <= ANombre; ++i) r.push_back(LireBaseRecente(i));
    return r;
  }

  DossierTemporaire FDossier;
  TMenuEssai FMenu;
  int32_t FOuverte = 0;
  int FParametrages = 0;
};

TEST_F(MenuRouvrir, BuildingGivesHiddenNumberedItemsASeparatorAndTheSettings) {
  const auto elements = Preparer(3, {});
  ASSERT_EQ(elements.size(), 3u);
  ASSERT_EQ(FMenu.FElements.size(), 5u);
  for (int32_t i = 0; i < 3; ++i) {
    EXPECT_EQ(elements[i]->Tag(), i + 1);
    EXPECT_FALSE(elements[i]->Visible());
  }
  EXPECT_EQ(FMenu.FElements[3]->FCaption, "-");
  EXPECT_EQ(FMenu.FElements[4]->FCaption, "Paramétrage...");
  // Index 1 is the second base, so the callback must receive its tag 2, not its position in the
  // vector.
  FMenu.FElements[1]->FClic();
  EXPECT_EQ(FOuverte, 2);
  FMenu.FElements[4]->FClic();
  EXPECT_EQ(FParametrages, 1);
  // Built again: the old items are gone; without remembered bases, no separator.
  DefinirNombreBasesMemorisees(0);
  // Rebuilding empties FMenu, so the pointers in elements dangle from here on and are not read
  // again.
  EXPECT_TRUE(ConstruireMenuRouvrir(FMenu, {}, {}).empty());
  ASSERT_EQ(FMenu.FElements.size(), 1u);
  EXPECT_EQ(FMenu.FElements[0]->FCaption, "Paramétrage...");
}

TEST_F(MenuRouvrir, AMissingBaseIsDroppedAndTheListRenumbered) {
  const std::set<std::string> presents = {"/bases/a.zyv", "/bases/c.zyv"};
  const auto elements = Preparer(3, {"/bases/a.zyv", "/bases/b.zyv", "/bases/c.zyv"});
  // Only a and c count as present: a keeps number 1, c moves from 3 to 2, and slot 3 is
  // overwritten with a single blank.
  MettreAJourMenuRouvrir(elements, false, [&](const std::string& p) { return presents.contains(p); });
  EXPECT_EQ(elements[0]->Caption(), "1:  /bases/a.zyv");
  EXPECT_EQ(elements[1]->Caption(), "2:  /bases/c.zyv");
  EXPECT_TRUE(elements[0]->Visible());
  EXPECT_TRUE(elements[1]->Visible());
  EXPECT_FALSE(elements[2]->Visible());
  EXPECT_EQ(elements[2]->Caption(), "");
  EXPECT_EQ(Stockes(3), (std::vector<std::string>{"/bases/a.zyv", "/bases/c.zyv", " "}));

  // Again: nothing left to drop, the stored list stays as it is.
  EcrireValeurSession("Base 3", "  ");
  // The two blanks just put in slot 3 act as a marker: had the list been stored again, the slot
  // would be back to one blank.
  MettreAJourMenuRouvrir(elements, false, [&](const std::string& p) { return presents.contains(p); });
  EXPECT_EQ(Stockes(3), (std::vector<std::string>{"/bases/a.zyv", "/bases/c.zyv", "  "}));
}

TEST_F(MenuRouvrir, TwelveBasesGiveLeadingBlanksToTheFirstNine) {
  std::vector<std::string> chemins;
  for (int i = 1; i <= 12; ++i) chemins.push_back("/b/" + std::to_string(i));
  const auto elements = Preparer(12, chemins);
  // The predicate accepts every path, so the files need not exist and nothing is dropped; the
  // stored list must come back unchanged.
  MettreAJourMenuRouvrir(elements, false, [](const std::string&) { return true; });
  EXPECT_EQ(elements[0]->Caption(), " 1:  /b/1");
  EXPECT_EQ(elements[8]->Caption(), " 9:  /b/9");
  EXPECT_EQ(elements[9]->Caption(), "10:  /b/10");
  EXPECT_EQ(elements[11]->Caption(), "12:  /b/12");
  EXPECT_EQ(Stockes(12), chemins);
}

TEST_F(MenuRouvrir, RealFilesAndDatedCaptions) {
  const std::string present = FDossier.Ecrire("Ecole.zyv");
  const auto elements = Preparer(2, {FDossier / "Absente.zyv", present});
  // Without a predicate the real files decide. The absent one held slot 1, so the existing file
  // moves up to elements[0].
  MettreAJourMenuRouvrir(elements, true);
  EXPECT_TRUE(elements[0]->Caption().ends_with(" - " + present)) << elements[0]->Caption();
  // The date itself changes with the file, so only the length is checked: 10 characters of date, 3
  // for the " - " and the path. That leaves no room for a "1:" number in front.
  EXPECT_EQ(elements[0]->Caption().size(), present.size() + 3 + 10);  // "dd/mm/yyyy - path"
  EXPECT_EQ(Stockes(2), (std::vector<std::string>{present, " "}));
}

}  // namespace NV_FICHIER
}  // namespace nv::test
