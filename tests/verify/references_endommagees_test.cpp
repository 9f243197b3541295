// Every reference a table of the product base declares, broken in one article written below the
// kernel's reference checks (as an old file can carry it): the reference check of the table's verifier
// reports exactly one line and changes nothing without correction; with correction it puts 0 (or the
// target's predefined article its row names) or deletes the article, as its row or the declared reference
// says, and every other table is left as it was.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "engine/domain/support/base_zyv_courante.h"
#include "kernel/verificateurs.h"
#include "model/timetable/base_xi_zyv.h"
#include "model/timetable/table_zyv_cours.h"
#include "verify/support/article_casse_essai.h"
#include "verify/support/images_tables.h"
#include "verify/verificateurs_base.h"
#include "verify/verifications_declarees.h"

namespace nv {
namespace NV_FICHIER {

using test::Image;
using test::Images;
using test::TBaseZyvCourante;
using test::VerifierArticle;

constexpr uint32_t ValeurCassee = 0x00FFFFF0;

// An article of the table's defaults whose reference holds a number (or an ident) no article has; 0
// when the table refuses it.
uint32_t ArticleCasse(TXiClientServeur_& ATable, const TReferencement& AReference) {
  struct Tampon {
    TXiClientServeur_& xi;
    void* contenu;
    ~Tampon() { xi.LibererBufferTmp(contenu, true); }
  } tampon{ATable, ATable.AllouerBufferTmp(true)};
  ATable.InitialiserArticle_(tampon.contenu);
  const uint32_t ident = ATable.CompteurIdent() + 1000;
  if (ATable.OffsetIdent() >= 0) ATable.SetIdent_(tampon.contenu, ident);
  std::memcpy(static_cast<char*>(tampon.contenu) + AReference.FChamp->Offset(), &ValeurCassee, sizeof ValeurCassee);
  try {
    const uint32_t numero = ATable.CreerArticle_Untyped(tampon.contenu);
    if (ATable.OffsetIdent() >= 0) ATable.SetCompteurIdent(ident);
    return numero;
  } catch (...) {
    return 0;
  }
}

TEST(ReferencesEndommagees, UneLigneSansCorrectionEtLaValeurOuLaSuppressionAvec) {
  TBaseZyvCourante base;
  UniqueObjet<TVerificateurBaseZYV> arbre(Creer<TVerificateurBaseZYV>(base.operator->()));
  int verifiees = 0, refusees = 0, sansCible = 0, avecValeur = 0;
  for (int32_t i = 0; i < base->NombreTables(); ++i) {
    TXiClientServeur_* table = base->TableDIndice(i);
    TVerificateurTable* verificateur = arbre->GetVerificateurTable(table);
    if (!verificateur || table == base->FCours) continue;
    for (TVerificationArticle* check : verificateur->VerificationsArticles()) {
      const TDescriptionReference* description = DescriptionDeVerification(check);
      // A row writing a value of its own is tried with its table's catalogue.
      if (!description) continue;
      if (description->Valeur) {
        ++avecValeur;
        continue;
      }
      const TReferencement& reference = *description->Reference;
      SCOPED_TRACE(table->ClassName() + std::string(".") + description->Champ);
      const uint32_t numero = ArticleCasse(*table, reference);
      if (numero == 0) {
        ++refusees;
        continue;
      }
      if (!reference.TableDest(table->ContenuArticle_(numero))) {
        // A reference by genre whose default genre names no table.
        ++sansCible;
        table->DetruireArticle(numero);
        continue;
      }
      ++verifiees;
      const std::string standard = " (Table " + table->ClassName() + " ArticleNumero " + std::to_string(numero) + ")";
      const std::string avant = Image(*table);
      const std::vector<std::string> autres = Images(*base.operator->(), table);

      EXPECT_EQ(VerifierArticle(NouvelleVerificationReference(*description, nullptr), base.operator->(), table, numero,
                                TypeOptionsVerification{OV_AvecMessage}),
                std::vector<std::string>{description->Champ + " incorrect" + standard});
      EXPECT_EQ(Image(*table), avant);

      const bool zero = description->Genre == TypeGenreVerification::Modification;
      const std::vector<std::string> lignes =
          VerifierArticle(NouvelleVerificationReference(*description, nullptr), base.operator->(), table, numero,
                          TypeOptionsVerification{OV_AvecCorrection});
      if (description->Genre == TypeGenreVerification::Rapport) {
        // A reference no value mends is reported once, the article left as it is.
        EXPECT_EQ(lignes, std::vector<std::string>{description->Champ + " incorrect" + standard});
        EXPECT_EQ(Image(*table), avant);
        table->DetruireArticle(numero);
        continue;
      }
      ASSERT_EQ(lignes.size(), 2u);
      EXPECT_EQ(lignes[0], description->Champ + " incorrect" + standard);
      if (zero && table->Existe(numero)) {
        EXPECT_EQ(lignes[1], std::string(MsgModificationArticleEffectuee) + standard);
        // 0 (a row writing a value of its own is tried with its table's catalogue).
        EXPECT_EQ(reference.Valeur(table->ContenuArticle_(numero)), 0u);
      } else {
        EXPECT_FALSE(zero) << lignes[1];
        EXPECT_EQ(lignes[1], std::string(MsgSuppressionArticleEffectuee) + standard);
        EXPECT_FALSE(table->Existe(numero));
      }
      EXPECT_EQ(Images(*base.operator->(), table), autres);
      if (table->Existe(numero)) table->DetruireArticle(numero);
    }
  }
  std::printf("%d references broken and verified, %d refused by their table, %d without target\n", verifiees, refusees,
              sansCible);
  // Nearly every reference of the product base is tried (the references by genre that a catalogue checks by
  // hand, tested for some genres only, are tried with their catalogue); the sixteen of the pupils' and
  // national pupils' year information (four fields, two years, two tables) are checked by the checks of
  // each year's information instead, which their catalogue's tests break one field at a time; the eight by
  // genre of the council participants' unavailabilities, the resource changes, the publications, the
  // placement preferences, the room group priorities, the national services' groups and the violations'
  // resources, the pupils' resources, and the violations' subject constraints, and the four of the course-resource
  // relations, families, group components and national group links, are checked by hand for every genre (or some), and
  // tried with their catalogue, as are the father's number of the forecast services and the course of a national
  // service's link, whose message names the product's courses; so are the relaxations' resource by genre (a class only)
  // and the forecast classes' MEF (its message names the field otherwise), and the mother of a subject-MEF relations'
  // link by a check that also asks the daughter.
  EXPECT_GE(verifiees + avecValeur + 16 + 17, 309);
  EXPECT_EQ(refusees, 0);
  EXPECT_LE(sansCible, 4);
}

}  // namespace NV_FICHIER
}  // namespace nv
