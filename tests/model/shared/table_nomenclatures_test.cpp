// The national nomenclatures and the small catalogues: a MEFSTAT4 code given as longer text, the MEFs
// of a MEFSTAT4 code (0 included), AHE entries sharing a label, the modality search through the index's
// article search, a company function longer than its field, the contracts and their empty contract,
// and the GEP groups: their defaults from the main establishment and the empty contract, refused on a
// base without establishment, and the contract a group uses.
#include "model/shared/table_drv_nomenclatures_gep.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/shared/base_xi_drv.h"
#include "model/shared/table_drv_contrat.h"
#include "model/shared/table_drv_etablissement.h"
#include "model/shared/table_drv_etablissement_base.h"
#include "model/shared/table_drv_groupe_gep.h"
#include "model/shared/table_drv_orientation.h"

namespace nv::test {
namespace NV_FICHIER {

// Each test gets a new fixture, hence a base of its own holding only what that test creates. The
// helpers start from the table's InitialiserArticle, override the fields the test cares about and
// hand back the result of CreerCS: the new article's number, or 0 when the article is refused as a
// duplicate.
class Nomenclatures : public ::testing::Test {
 protected:
  Nomenclatures() : FBase(Creer<TBaseXiDrv>(0)) {}

  uint32_t MEFStat4(const std::string& ACode) {
    TypeMEFStat4GEP m;
    FBase->FMEFStat4GEP->InitialiserArticle(m);
    m.Code = ACode;
    return FBase->FMEFStat4GEP->CreerCS(m);
  }
  // AMEFStat4 is the number returned by MEFStat4, not its code. 0 is accepted and means that the
  // MEF refers to no MEFSTAT4.
  uint32_t MEF(const std::string& ACode, const std::string& ACode2, uint32_t AMEFStat4) {
    TypeMEFGEP m;
    FBase->FMEFGEP->InitialiserArticle(m);
    m.Code = ACode;
    m.Code2 = ACode2;
    m.NumeroMEFStat4 = AMEFStat4;
    return FBase->FMEFGEP->CreerCS(m);
  }
  // An empty code creates the empty contract, but does not record it: a test that needs it as the
  // table's empty article must also call SetNumeroArticleVide with the number returned here.
  uint32_t Contrat(const std::string& ACode, const std::string& ALabel = "") {
    TypeContrat c;
    FBase->FContrat->InitialiserArticle(c);
    c.Code = ACode;
    c.LabelCourt = ALabel;
    return FBase->FContrat->CreerCS(c);
  }

  UniqueObjet<TBaseXiDrv> FBase;
};

TEST_F(Nomenclatures, MEFStat4CodeGivenAsText) {
  const uint32_t code = MEFStat4("2111");
  struct Cas {
    const char* texte;
    uint32_t numero;
  };
  // The text is cut to the field's four characters before the look-up.
  const Cas cas[] = {{"2111", code}, {"21119", code}, {"2111 et plus", code}, {"211", 0}, {"", 0}, {"3111", 0}};
  // "21119" and "2111 et plus" are both cut to "2111" and give its number. "211" is shorter than
  // the field and is not taken as a prefix, so it gives 0 like the unknown "3111".
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.texte);
    // Starts at a value that is neither 0 nor expected, so that a failed look-up has to write 0
    // itself: leaving the variable untouched would show 99.
    uint32_t numero = 99;
    EXPECT_EQ(FBase->FMEFStat4GEP->Existe(c.texte, numero), c.numero != 0);
    EXPECT_EQ(numero, c.numero);
  }
  EXPECT_TRUE(FBase->FMEFStat4GEP->Existe(code));  // the kernel's test of a number stays
  EXPECT_EQ(FBase->FMEFStat4GEP->NumeroArticleDeMEFsStat4GEPParCode("2111"), code);
}

TEST_F(Nomenclatures, MEFsOfAMEFStat4CodeInCreationOrder) {
  // No MEF refers to this one: its list further down must be empty, which differs from the list of
  // 0.
  const uint32_t a = MEFStat4("1000");
  const uint32_t b = MEFStat4("2000");
  // The codes are deliberately out of order: sorted by code, the MEFs of b would come as M3 then
  // Z1, whereas creation order gives Z1 then M3.
  const uint32_t m1 = MEF("Z1", "1", b);
  const uint32_t m2 = MEF("A2", "1", 0);
  const uint32_t m3 = MEF("M3", "1", b);
  const uint32_t m4 = MEF("B4", "2", 0);
  using V = TCardinalDynArray;
  EXPECT_EQ(FBase->FMEFGEP->NumerosArticlesDeMEFStat4Numero(b), (V{m1, m3}));
  // 0 is looked up like any other reference and lists the MEFs created without a MEFSTAT4; it is
  // not a request for all of them.
  EXPECT_EQ(FBase->FMEFGEP->NumerosArticlesDeMEFStat4Numero(0), (V{m2, m4}));
  EXPECT_EQ(FBase->FMEFGEP->NumerosArticlesDeMEFStat4Numero(a), V{});
  // The case of the code is ignored, but the pair has to match as a whole: M3 exists with second
  // code "1" only, so M3 with "2" gives 0.
  EXPECT_EQ(FBase->FMEFGEP->NumeroArticleDeMEFsGEPParCodeEtCode2("m3", "1"), m3);
  EXPECT_EQ(FBase->FMEFGEP->NumeroArticleDeMEFsGEPParCodeEtCode2("M3", "2"), 0u);
}

TEST_F(Nomenclatures, AHEEntriesSharingALabel) {
  TXiAHE& ahe = *FBase->FAHE;
  auto creer = [&](const char* ACode, const char* ALibelle, TypeGenreAHE AGenre) {
    TypeAHE a;
    ahe.InitialiserArticle(a);
    a.Code = ACode;
    a.Libelle = ALibelle;
    a.Genre = AGenre;
    return ahe.CreerCS(a);
  };
  const uint32_t academie = creer("A1", "Soutien", TypeGenreAHE::Academie);
  // Created after the academy entry of the same label, yet expected before it in the index by
  // label and level. Creation order therefore cannot produce the expected list, which begins with
  // "Aide" because the label is compared first.
  const uint32_t etablissement = creer("E1", "Soutien", TypeGenreAHE::Etablissement);
  const uint32_t autre = creer("A2", "Aide", TypeGenreAHE::Academie);
  // Stops the test if this creation was refused, since a 0 would make the expected order of the
  // index meaningless.
  ASSERT_NE(autre, 0u);
  // Same code and label as the first entry, case aside, with another level: it is refused, so the
  // level does not help to tell two entries apart.
  EXPECT_EQ(creer("a1", "SOUTIEN", TypeGenreAHE::Etablissement), 0u);
  EXPECT_EQ(ahe.NumeroArticleDeCodeEtLibelle("A1", "Soutien"), academie);
  // "A1" and "Aide" both exist, but on two different entries; the look-up wants them on the same
  // one.
  EXPECT_EQ(ahe.NumeroArticleDeCodeEtLibelle("A1", "Aide"), 0u);
  // Both entries of the label, ordered by level: the establishment first.
  EXPECT_EQ(ahe.FIndexParLibelleEtGenre->NumerosArticles(), (std::vector<uint32_t>{autre, etablissement, academie}));
}

TEST_F(Nomenclatures, ModalitiesAndConstants) {
  TXiModaliteGEP& modalites = *FBase->FModaliteGEP;
  TypeModaliteGEP m;
  modalites.InitialiserArticle(m);
  m.Code = "CG";
  m.CoEns = true;
  const uint32_t cg = modalites.CreerCS(m);
  EXPECT_EQ(modalites.NumeroArticleParCode("cg"), cg);
  EXPECT_EQ(modalites.NumeroArticleDeCode("cg"), cg);
  // Only "CG" was created here: the table brings no modality of its own.
  EXPECT_EQ(modalites.NumeroArticleParCode("CO"), 0u);

  TypeConstanteGEP c;
  // The last slot is dirtied before InitialiserArticle, so the 0 read afterwards proves that the
  // method clears the whole array, up to index 24, and does not count on receiving a fresh record.
  c.SequenceEtDuree[24].Duree = 5;
  FBase->FConstanteGEP->InitialiserArticle(c);
  EXPECT_EQ(c.SequenceEtDuree[24].Duree, 0u);
  c.NombreSemainesAnnuelles = 36;
  c.SequenceEtDuree[0] = {480, 55};
  // The values go to HeureDebut then Duree, in the order of the fields. Filling slots 0 and 24
  // touches both ends of the array.
  c.SequenceEtDuree[24] = {1080, 60};
  const uint32_t constantes = FBase->FConstanteGEP->CreerCS(c);
  EXPECT_EQ(FBase->FConstanteGEP->Get(constantes).SequenceEtDuree[24].HeureDebut, 1080u);
  // Pins the memory layout: 25 slots of 8 bytes, 200 bytes in all. Adding a slot, a field or
  // padding makes this line fail.
  EXPECT_EQ(sizeof(TypeSequencesEtDurees), 25 * 8u);
}

TEST_F(Nomenclatures, CataloguesAndACompanyFunctionLongerThanItsField) {
  TXiFonctionEntreprise& fonctions = *FBase->FFonctionEntreprise;
  const std::string trente(30, 'g');
  TypeFonctionEntreprise f;
  fonctions.InitialiserArticle(f);
  // The accented letter comes right after the thirtieth character, so the cut falls just before it
  // and exactly trente remains.
  f.Nom = trente + "érant";  // 31 characters and more: kept cut to 30
  const uint32_t gerant = fonctions.CreerCS(f);
  EXPECT_EQ(fonctions.Get(gerant).Nom.VersChaine(), trente);
  // The searched name is cut like the stored one: 31 characters become 30 and match, in capitals
  // too. With 29 characters nothing is cut and the names differ, so the answer is 0 and not a
  // prefix match.
  EXPECT_EQ(fonctions.NumeroArticleDeNom(trente + "x"), gerant);
  EXPECT_EQ(fonctions.NumeroArticleDeNom(std::string(31, 'G')), gerant);
  EXPECT_EQ(fonctions.NumeroArticleDeNom(std::string(29, 'g')), 0u);

  TypeOrientation o;
  FBase->FOrientation->InitialiserArticle(o);
  EXPECT_EQ(o.Cycle, TypeCycle::CycleIndetermine);
  o.Libelle = "Seconde GT";
  o.Cycle = TypeCycle::CycleLong;
  const uint32_t seconde = FBase->FOrientation->CreerCS(o);
  EXPECT_EQ(FBase->FOrientation->NumeroArticleDeLibelle("SECONDE gt"), seconde);
  TypeAvisOrientation a;
  FBase->FAvisOrientation->InitialiserArticle(a);
  a.Libelle = "Favorable, sous réserve d'un travail régulier";
  const uint32_t avis = FBase->FAvisOrientation->CreerCS(a);
  EXPECT_EQ(FBase->FAvisOrientation->NumeroArticleDeLibelle("favorable, sous réserve d'un travail régulier"), avis);
  TypeSujetDeStage s;
  FBase->FSujetDeStage->InitialiserArticle(s);
  s.Libelle = std::string(255, 's');
  const uint32_t sujet = FBase->FSujetDeStage->CreerCS(s);
  EXPECT_EQ(FBase->FSujetDeStage->NumeroArticleDeLibelle(std::string(255, 'S')), sujet);
  TypeDomaineProfessionnel d;
  FBase->FDomaineProfessionnel->InitialiserArticle(d);
  d.Libelle = "Hôtellerie";
  const uint32_t domaine = FBase->FDomaineProfessionnel->CreerCS(d);
  // Ignoring case covers accented letters, so Ô matches ô, but the accent itself still counts:
  // "Hotellerie" on the next line finds nothing.
  EXPECT_EQ(FBase->FDomaineProfessionnel->NumeroArticleDeLibelle("HÔTELLERIE"), domaine);
  EXPECT_EQ(FBase->FDomaineProfessionnel->NumeroArticleDeLibelle("Hotellerie"), 0u);
}

TEST_F(Nomenclatures, ContractsAndTheEmptyContract) {
  TXiContrat& contrats = *FBase->FContrat;
  // Asked before any contract exists: an empty code gives 0 and creates nothing.
  EXPECT_EQ(contrats.NumeroParCode(""), 0u);
  const uint32_t public_ = Contrat("P", "Public");
  const uint32_t vide = Contrat("");
  // One contract per character, plus the empty one.
  EXPECT_EQ(Contrat("p"), 0u);
  EXPECT_EQ(Contrat(""), 0u);
  EXPECT_EQ(contrats.NumeroParCode("p"), public_);
  EXPECT_EQ(contrats.NumeroArticleDeCode("P"), public_);
  EXPECT_EQ(contrats.NumeroParCode("PR"), public_);  // cut to its one character
  // The empty contract is found by its empty code as soon as it is created, even though its number
  // has not been recorded yet.
  EXPECT_EQ(contrats.NumeroParCode(""), vide);
  // While it is not recorded, every contract is deletable.
  EXPECT_TRUE(contrats.EstSupprimable(vide));
  // From here the table knows the number, so the search by empty code and the recorded number must
  // designate the same article.
  contrats.SetNumeroArticleVide(vide);
  EXPECT_EQ(contrats.NumeroParCode(""), contrats.NumeroArticleVide());
}

// Adds what a group refers to: a base establishment and a contract. Both references are required
// when the group is created.
class GroupesGEP : public Nomenclatures {
 protected:
  // Creates two linked articles, the establishment first because the base establishment stores its
  // number. The number returned is that of the base establishment, the one a group keeps in
  // NumeroEtablissementBase.
  uint32_t EtablissementBase(TypeRangEtablissement ARang) {
    TypeEtablissement e;
    FBase->FEtablissement->InitialiserArticle(e);
    e.Nom = "Collège";
    TypeEtablissementBase b;
    FBase->FEtablissementBase->InitialiserArticle(b);
    b.Rang = ARang;
    b.NumeroEtablissement = FBase->FEtablissement->CreerCS(e);
    return FBase->FEtablissementBase->CreerCS(b);
  }
  // Returns a record that is not created yet, so that a test can read or replace its defaults.
  // These are taken at the time of the call: establishments and the empty contract have to be in
  // place before it.
  TypeGroupeGEP Groupe(const std::string& ANom) {
    TypeGroupeGEP g;
    FBase->FGroupeGEP->InitialiserArticle(g);
    g.Nom = ANom;
    return g;
  }
};

TEST_F(GroupesGEP, DefaultsFromTheMainEstablishmentAndTheEmptyContract) {
  TXiGroupeGEP& groupes = *FBase->FGroupeGEP;
  struct Cas {
    const char* nom;
    std::vector<TypeRangEtablissement> rangs;  // the base establishments present
    bool contratVide;                          // the empty contract recorded
    int principal;                             // index in rangs of the group's establishment, -1: none
  };
  using R = TypeRangEtablissement;
  // Wherever two establishments are present, the expected one is created second (index 1), so an
  // implementation that simply took the first article would fail.
  const Cas cas[] = {
      {"no establishment, no empty contract", {}, false, -1},
      {"no establishment", {}, true, -1},
      {"no empty contract", {R::Et_Principal}, false, 0},
      {"main establishment and empty contract", {R::Et_Secondaire, R::Et_Principal}, true, 1},
      {"a secondary establishment only: the lowest rank present", {R::Et_Transitoire, R::Et_Secondaire}, true, 1},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    // All cases share one base, so each begins by emptying it: groups first, then the tables they
    // refer to, and base establishments before establishments, so that no article is left pointing
    // at an emptied table.
    groupes.Vider();
    FBase->FEtablissementBase->Vider();
    FBase->FEtablissement->Vider();
    FBase->FContrat->Vider();
    std::vector<uint32_t> etablissements;
    for (R rang : c.rangs) etablissements.push_back(EtablissementBase(rang));
    const uint32_t vide = c.contratVide ? Contrat("") : 0;
    // Called in every case, with 0 when there is no empty contract, so that the number recorded by
    // the previous case cannot serve as a default here.
    FBase->FContrat->SetNumeroArticleVide(vide);

    TypeGroupeGEP g = Groupe("G1");
    // The sign is tested before the conversion: -1 turned into size_t would be a huge index.
    const uint32_t etablissement = c.principal < 0 ? 0 : etablissements[static_cast<size_t>(c.principal)];
    EXPECT_EQ(g.NumeroEtablissementBase, etablissement);
    EXPECT_EQ(g.NumeroContrat, vide);
    EXPECT_FALSE(g.Traite);
    // A new group satisfies both required references only when the base has both.
    if (etablissement != 0 && vide != 0)
      EXPECT_NE(groupes.CreerCS(g), 0u);
    else
      EXPECT_THROW(groupes.CreerCS(g), EExceptionReferencementInvalide);
  }
}

TEST_F(GroupesGEP, NamesPerEstablishmentAndTheContractsTheyUse) {
  TXiGroupeGEP& groupes = *FBase->FGroupeGEP;
  const uint32_t principal = EtablissementBase(TypeRangEtablissement::Et_Principal);
  const uint32_t secondaire = EtablissementBase(TypeRangEtablissement::Et_Secondaire);
  const uint32_t vide = Contrat("");
  FBase->FContrat->SetNumeroArticleVide(vide);
  const uint32_t public_ = Contrat("P");
  auto creer = [&](const std::string& ANom, uint32_t AEtablissement, uint32_t AContrat) {
    TypeGroupeGEP g = Groupe(ANom);
    g.NumeroEtablissementBase = AEtablissement;
    g.NumeroContrat = AContrat;
    return groupes.CreerCS(g);
  };
  // "Z" is created before "A" on purpose: the list per establishment is in name order (A, Z),
  // while the list per contract below is in creation order.
  const uint32_t zPrincipal = creer("Z", principal, public_);
  const uint32_t aPrincipal = creer("A", principal, vide);
  // Same name as the first group, case aside, but in another establishment, so it is accepted.
  const uint32_t zSecondaire = creer("z", secondaire, public_);
  ASSERT_NE(zSecondaire, 0u);
  EXPECT_EQ(creer("z", principal, vide), 0u);  // one name per establishment, case ignored
  using V = TCardinalDynArray;
  EXPECT_EQ(groupes.NumerosArticlesDEtablissementBaseNumero(principal), (V{aPrincipal, zPrincipal}));
  EXPECT_EQ(groupes.NumerosArticlesDEtablissementBaseNumero(secondaire), (V{zSecondaire}));
  EXPECT_EQ(groupes.NumeroArticleDEtablissementBaseEtNom(secondaire, "Z"), zSecondaire);

  // A contract that groups use cannot be deleted; the groups to move first are listed, in creation
  // order, and once they use the empty contract it goes.
  EXPECT_THROW(FBase->FContrat->DetruireCS(public_), EExceptionReferencementArticleSurSuppression);
  EXPECT_TRUE(FBase->FContrat->Existe(public_));
  // Held as a copy: moving a group changes which groups use this contract, and the loop below must
  // go through the list as it was before the first move.
  const V aDeplacer = groupes.NumerosArticlesDeContratNumero(public_);
  EXPECT_EQ(aDeplacer, (V{zPrincipal, zSecondaire}));
  EXPECT_EQ(groupes.NumerosArticlesDeContratNumero(vide), (V{aPrincipal}));
  for (uint32_t groupe : aDeplacer) {
    // The whole record is read, one field is changed and the whole is written back, which keeps
    // the group's name and establishment.
    TypeGroupeGEP g = groupes.Get(groupe);
    g.NumeroContrat = FBase->FContrat->NumeroArticleVide();
    groupes.ModifierCS(groupe, g);
  }
  EXPECT_NO_THROW(FBase->FContrat->DetruireCS(public_));
  // The empty contract, used by every group now, stays.
  EXPECT_FALSE(FBase->FContrat->EstSupprimable(vide));
  EXPECT_THROW(FBase->FContrat->DetruireCS(vide), EExceptionReferencementArticleSurSuppression);
}

}  // namespace NV_FICHIER
}  // namespace nv::test
