// The checks of the letter and SMS tables: the lists of their verifiers in the tree (the sent messages'
// with the addressee and target checks the shared school base's level appends), the table each kind of
// person is looked up in, what passes, and each field broken alone in a base of sound messages: one
// exact line and nothing changed without correction, the field put to 0 or the message deleted with it,
// the other tables untouched.
#include "verify/catalogue_lettres_sms.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/domain/support/base_zyv_courante.h"
#include "model/shared/messages_cp.h"
#include "model/shared/table_cp_fichier_externe.h"
#include "model/shared/table_cp_lettres.h"
#include "model/shared/table_cp_sms.h"
#include "model/shared/table_drv_inspecteur_pedagogique.h"
#include "model/shared/table_drv_professeur.h"
#include "model/shared/table_drv_responsable.h"
#include "model/timetable/base_xi_zyv.h"
#include "model/timetable/table_zyv_eleve.h"
#include "model/timetable/table_zyv_participants_conseil.h"
#include "verify/support/images_tables.h"
#include "verify/verificateurs_base.h"
#include "verify/verifications_declarees.h"

namespace nv {
namespace NV_FICHIER {

using test::Image;
using test::Images;
using test::TBaseZyvCourante;

// Nonzero on purpose, since several checks accept 0 as "no reference". It serves for article
// numbers and also for an Ident that no letter template carries.
constexpr uint32_t Personne = 0x00FFFFF0;  // a number no article has

using enum TypeGenreIndividuMessage;
// A kind of person as the tables store it.
int32_t G(TypeGenreIndividuMessage AGenre) { return GenreIndividuMessageEnEntier(AGenre); }

// Members are initialised in declaration order and the later ones depend on it: Modele stores
// Fichier's number, and Arbre is built on the pointer Base gives. Arbre, declared last, is also
// destroyed before Base. Each TEST_F gets its own fixture, so a test may delete articles or
// rebuild a verifier without harm to the others.
struct LettresEtSMS : ::testing::Test {
  TBaseZyvCourante Base;
  uint32_t Fichier = Base.Article(*Base->FFichierExterne, [](TypeFichierExterne& f) { f.CheminRelatif = "a.odt"; });
  uint32_t Modele = Base.Article(*Base->FLettreType, [&](TypeLettreType& l) {
    l.Libelle = "Modele";
    l.NumeroFichierExterne = Fichier;
  });
  uint32_t ModeleSMS = Base.Article(*Base->FSMSType, [](TypeSMSType& s) { s.Libelle = "Modele"; });
  uint32_t Professeur = Base.Article(*Base->FProfesseur, [](TypeProfesseur&) {});
  uint32_t Eleve = Base.Article(*Base->FEleve, [](TypeEleve&) {});
  UniqueObjet<TVerificateurBaseZYV> Arbre{Creer<TVerificateurBaseZYV>(Base.operator->())};

  // A letter from a teacher to a student, sound.
  uint32_t Lettre(const std::function<void(TypeLettreEnvoyee&)>& AModifier = {}) {
    // The sound values are written first and AModifier runs last, so a test overrides just the
    // fields it names. An empty function leaves the letter sound.
    return Base.Article(*Base->FLettreEnvoyee, [&](TypeLettreEnvoyee& l) {
      l._GenreDestinataire = G(GIM_Professeur);
      l.NumeroDestinataire = Professeur;
      l._GenreCible = G(GIM_Eleve);
      l.NumeroCible = Eleve;
      l.NumeroFichierExterne = Fichier;
      l.NumeroLettreType = Modele;
      if (AModifier) AModifier(l);
    });
  }
  uint32_t SMS(const std::function<void(TypeSMSEnvoye&)>& AModifier = {}) {
    return Base.Article(*Base->FSMSEnvoye, [&](TypeSMSEnvoye& s) {
      // The table's article count gives each message its own identifier as the table grows. When a
      // broken SMS is deleted the count falls back, so the next one takes over an identifier that
      // is free again.
      s.TBSMID = "id" + std::to_string(Base->FSMSEnvoye->NombreArticles());
      s._GenreDestinataire = G(GIM_Professeur);
      s.NumeroDestinataire = Professeur;
      s._GenreCible = G(GIM_Eleve);
      s.NumeroCible = Eleve;
      s.NumeroSMSType = ModeleSMS;
      if (AModifier) AModifier(s);
    });
  }
  std::vector<std::string> Verifier(TXiClientServeur_* ATable, TypeOptionsVerification AOptions) {
    UniqueObjet<TOptionsVerification> options(Creer<TOptionsVerification>(AOptions, false));
    // GetVerificateurTable picks the verifier of this one table, so a run checks a single table
    // and its report holds that table's lines alone.
    return LignesDuRapport(Arbre->GetVerificateurTable(ATable)->Verifier(options.get()));
  }
  // The checks of a table's verifier: a reference check by its field, another by its class.
  std::vector<std::string> Checks(TXiClientServeur_* ATable) {
    std::vector<std::string> noms;
    for (TVerificationArticle* check : Arbre->GetVerificateurTable(ATable)->VerificationsArticles()) {
      // A null description marks a check that does not come from a declared reference. The list
      // therefore mixes field names and class names: for sent SMS, NumeroSMSType and then two
      // class names.
      const TDescriptionReference* d = DescriptionDeVerification(check);
      noms.push_back(d ? d->Champ : check->ClassName());
    }
    return noms;
  }
};

TEST_F(LettresEtSMS, ListesDesVerificateurs) {
  // Vectors compare in order, so these lists pin the sequence of the checks as well as their
  // presence. The indices used further down and the order of the report lines rest on it.
  EXPECT_EQ(Checks(Base->FLettreType), (std::vector<std::string>{"IdentLettreTypeSuivante", "NumeroFichierExterne"}));
  EXPECT_EQ(Checks(Base->FLettreEnvoyee), (std::vector<std::string>{"NumeroFichierExterne", "NumeroLettreType",
                                                                    "TVerificateurDestinataireDeLettreEnvoyee",
                                                                    "TVerificateurCibleDeLettreEnvoyee"}));
  EXPECT_EQ(Checks(Base->FSMSEnvoye), (std::vector<std::string>{"NumeroSMSType", "TVerificateurDestinataireDeSMSEnvoye",
                                                                "TVerificateurCibleDeSMSEnvoye"}));
  // SMS templates carry no check at all, which is why the later tests run over three tables and
  // not four.
  EXPECT_TRUE(Checks(Base->FSMSType).empty());
  // Every reference is mended by putting 0, under the test and target its row gives.
  struct Attendu {
    TXiClientServeur_* Table;
    size_t Indice;
    TypeTestReference Test;
    const TClasse* Cible;
  };
  // Indice is a position in the lists asserted above: sent letters at 1 is NumeroLettreType. The
  // tests differ on 0: a letter's document is under Existe, so 0 is refused, while its template is
  // under ZeroOuExiste, so 0 passes.
  for (const Attendu& a : std::vector<Attendu>{
           {Base->FLettreType, 0, TypeTestReference::IdentZeroOuConnu, &TXiLettreTypeDRV::ClasseStatique()},
           {Base->FLettreType, 1, TypeTestReference::Existe, &TXiFichierExterne::ClasseStatique()},
           {Base->FLettreEnvoyee, 0, TypeTestReference::Existe, &TXiFichierExterne::ClasseStatique()},
           {Base->FLettreEnvoyee, 1, TypeTestReference::ZeroOuExiste, &TXiLettreTypeDRV::ClasseStatique()},
           {Base->FSMSEnvoye, 0, TypeTestReference::ZeroOuExiste, &TXiSMSTypeDRV::ClasseStatique()}}) {
    const TDescriptionReference* d =
        DescriptionDeVerification(Arbre->GetVerificateurTable(a.Table)->VerificationsArticles()[a.Indice]);
    // Must stop the test here, as the next lines read through d.
    ASSERT_TRUE(d);
    SCOPED_TRACE(d->Champ);
    EXPECT_EQ(d->Test, a.Test);
    EXPECT_EQ(d->Cible, a.Cible);
    // Modification goes with the broken fields that are put to 0 in UnChampCasseALaFois. The
    // addressee and target checks have no row here, and there they delete the message.
    EXPECT_EQ(d->Genre, TypeGenreVerification::Modification);
  }
  // The appended checks are not the verifiers' own: a second Initialiser drops them.
  Arbre->GetVerificateurTable(Base->FLettreEnvoyee)->Initialiser();
  EXPECT_EQ(Checks(Base->FLettreEnvoyee), (std::vector<std::string>{"NumeroFichierExterne", "NumeroLettreType"}));
}

TEST_F(LettresEtSMS, TableDeChaqueGenreDePersonne) {
  // A null table means the kind has nowhere to be looked up, so a person of that kind is not
  // tested. The last two rows are the value just past GIM_IPR and one far beyond it.
  const struct {
    int32_t Genre;
    TXiClientServeur_* Table;
  } cas[] = {{G(GIM_Professeur), Base->FProfesseur},
             {G(GIM_Responsable), Base->FResponsable},
             {G(GIM_Eleve), Base->FEleve},
             {G(GIM_PresidentConseil), Base->FPresidentConseil},
             {G(GIM_Personnel), Base->FAutreParticipantConseil},
             {G(GIM_MaitreDeStage), nullptr},
             {G(GIM_IPR), Base->FInspecteurPedagogique},
             {G(GIM_IPR) + 1, nullptr},
             {0x7F, nullptr}};
  // Each row is looked up twice, bare and with two higher bits set: 0x7F becomes 0x37F, whose low
  // byte is still 0x7F, and must give the same result.
  for (const auto& c : cas) {
    SCOPED_TRACE(c.Genre);
    EXPECT_EQ(TableDePersonnesDeMessage(Base.operator->(), GenreIndividuMessageDEntier(c.Genre)), c.Table);
    // The genre is the stored Integer's low byte.
    EXPECT_EQ(TableDePersonnesDeMessage(Base.operator->(), GenreIndividuMessageDEntier(c.Genre | 0x0300)), c.Table);
  }
}

TEST_F(LettresEtSMS, CeQuiPasse) {
  // The next template is referred to by its Ident, unlike the other references, which hold article
  // numbers. This gives the IdentZeroOuConnu check a known, nonzero value to accept.
  const uint32_t suivant = Base.Article(*Base->FLettreType, [&](TypeLettreType& l) {
    l.Libelle = "Suivant";
    l.NumeroFichierExterne = Fichier;
    l.IdentLettreTypeSuivante = Base->FLettreType->Get(Modele).Ident;
  });
  ASSERT_NE(suivant, 0u);
  Lettre();
  // A letter may have no template: its check is ZeroOuExiste.
  Lettre([](TypeLettreEnvoyee& l) { l.NumeroLettreType = 0; });
  // A training supervisor's number is not tested, nor are kinds beyond the known ones.
  Lettre([](TypeLettreEnvoyee& l) {
    l._GenreDestinataire = G(GIM_MaitreDeStage);
    l.NumeroDestinataire = Personne;
  });
  Lettre([](TypeLettreEnvoyee& l) {
    // One past the last known kind maps to no table, so even a number that no article has goes
    // unreported.
    l._GenreCible = G(GIM_IPR) + 1;
    l.NumeroCible = Personne;
  });
  SMS();
  SMS([](TypeSMSEnvoye& s) { s.NumeroSMSType = 0; });
  // Without an addressee, neither person is tested.
  SMS([](TypeSMSEnvoye& s) {
    s.NumeroDestinataire = 0;
    s.NumeroCible = Personne;
  });
  // Correction is on, so an empty report also means that no repair was made. The casts give the
  // list one element type, without which the loop could not deduce it.
  for (TXiClientServeur_* table :
       {static_cast<TXiClientServeur_*>(Base->FLettreType), static_cast<TXiClientServeur_*>(Base->FLettreEnvoyee),
        static_cast<TXiClientServeur_*>(Base->FSMSEnvoye)})
    EXPECT_TRUE(Verifier(table, TypeOptionsVerification{OV_AvecCorrection, OV_AvecMessage}).empty())
        << table->ClassName();
}

// One field broken in one message among sound ones.
struct Cassure {
  const char* Nom;
  int Table;  // 0 letter templates, 1 sent letters, 2 sent SMS
  // The article is passed as void* so that rows on three article types fit in one vector. The type
  // given to Casse and Lu must be the one stored in the table that Table designates.
  std::function<void(void*)> Casser;
  std::string Message;
  // The field mended to 0 (nil: the article is deleted).
  std::function<uint32_t(const void*)> Champ;
};

// R has to be written out by the caller, because it cannot be deduced from a lambda. The function
// is captured by copy, so the row keeps it after the temporary is gone.
template <class R>
std::function<void(void*)> Casse(std::function<void(R&)> AModifier) {
  return [AModifier](void* AArticle) { AModifier(*static_cast<R*>(AArticle)); };
}
// Here R is deduced from the member pointer, and the field is read when called, after the
// correction.
template <class R>
std::function<uint32_t(const void*)> Lu(uint32_t R::*AChamp) {
  return [AChamp](const void* AArticle) { return static_cast<const R*>(AArticle)->*AChamp; };
}

TEST_F(LettresEtSMS, UnChampCasseALaFois) {
  using L = TypeLettreEnvoyee;
  using S = TypeSMSEnvoye;
  using T = TypeLettreType;
  // Two rows break the kind and leave the number alone: a teacher's number is then looked up among
  // the responsables, and a student's in FPresidentConseil, where they are not found. A target of
  // 0 is refused when the letter has an addressee.
  const std::vector<Cassure> cassures = {
      {"modele suivant inconnu", 0, Casse<T>([](T& t) { t.IdentLettreTypeSuivante = Personne; }),
       "IdentLettreTypeSuivante incorrect", Lu(&T::IdentLettreTypeSuivante)},
      {"document du modele", 0, Casse<T>([](T& t) { t.NumeroFichierExterne = Personne; }),
       "NumeroFichierExterne incorrect", Lu(&T::NumeroFichierExterne)},
      {"document de la lettre", 1, Casse<L>([](L& l) { l.NumeroFichierExterne = Personne; }),
       "NumeroFichierExterne incorrect", Lu(&L::NumeroFichierExterne)},
      {"document de la lettre absent", 1, Casse<L>([](L& l) { l.NumeroFichierExterne = 0; }),
       "NumeroFichierExterne incorrect", Lu(&L::NumeroFichierExterne)},
      {"modele de la lettre", 1, Casse<L>([](L& l) { l.NumeroLettreType = Personne; }), "NumeroLettreType incorrect",
       Lu(&L::NumeroLettreType)},
      {"destinataire de la lettre", 1, Casse<L>([](L& l) { l.NumeroDestinataire = Personne; }),
       "NumeroDestinataire incorrect", nullptr},
      {"cible de la lettre", 1, Casse<L>([](L& l) { l.NumeroCible = Personne; }), "NumeroCible incorrect", nullptr},
      {"cible de la lettre 0", 1, Casse<L>([](L& l) { l.NumeroCible = 0; }), "NumeroCible incorrect", nullptr},
      {"responsable destinataire", 1, Casse<L>([](L& l) { l._GenreDestinataire = G(GIM_Responsable); }),
       "NumeroDestinataire incorrect", nullptr},
      {"modele du SMS", 2, Casse<S>([](S& s) { s.NumeroSMSType = Personne; }), "NumeroSMSType incorrect",
       Lu(&S::NumeroSMSType)},
      {"destinataire du SMS", 2, Casse<S>([](S& s) { s.NumeroDestinataire = Personne; }),
       "NumeroDestinataire incorrect", nullptr},
      {"cible du SMS", 2, Casse<S>([](S& s) { s._GenreCible = G(GIM_PresidentConseil); }), "NumeroCible incorrect",
       nullptr},
  };
  // The order must match the numbering of Cassure::Table.
  TXiClientServeur_* tables[] = {Base->FLettreType, Base->FLettreEnvoyee, Base->FSMSEnvoye};
  // One sound letter and one sound SMS stand beside the broken article, so a correction that
  // reaches too far shows in the images.
  Lettre();
  SMS();
  for (const Cassure& c : cassures) {
    SCOPED_TRACE(c.Nom);
    TXiClientServeur_* table = tables[c.Table];
    // Taken before the broken article exists; the table must return to exactly this once that
    // article is gone.
    const std::string sain = Image(*table);
    uint32_t numero = 0;
    // Templates have no helper in the fixture, so the sound fields are set here, before the break,
    // for the same reason as in Lettre.
    if (c.Table == 0)
      numero = Base.Article(*Base->FLettreType, [&](T& t) {
        t.Libelle = c.Nom;
        t.NumeroFichierExterne = Fichier;
        c.Casser(&t);
      });
    else if (c.Table == 1)
      numero = Lettre([&](L& l) { c.Casser(&l); });
    else
      numero = SMS([&](S& s) { c.Casser(&s); });
    // The ending shared by the finding and by the line that tells its outcome; for article 7 of
    // the sent letters it reads " (Table TXiLettreEnvoyeeDRV ArticleNumero 7)".
    const std::string standard = " (Table " + table->ClassName() + " ArticleNumero " + std::to_string(numero) + ")";
    const std::string avant = Image(*table);
    // Leaves out the table under test: it is compared again after the broken article has gone.
    const std::vector<std::string> autres = Images(*Base.operator->(), table);

    // The run without correction has to come first, since the other one removes the fault it looks
    // for.
    EXPECT_EQ(Verifier(table, TypeOptionsVerification{OV_AvecMessage}), std::vector<std::string>{c.Message + standard});
    EXPECT_EQ(Image(*table), avant);

    // Correction alone, without OV_AvecMessage, still reports the finding, followed by what was
    // done.
    const std::vector<std::string> lignes = Verifier(table, TypeOptionsVerification{OV_AvecCorrection});
    if (c.Champ) {
      EXPECT_EQ(lignes, (std::vector<std::string>{c.Message + standard, MsgModificationArticleEffectuee + standard}));
      ASSERT_TRUE(table->Existe(numero));
      EXPECT_EQ(c.Champ(table->ContenuArticle_(numero)), 0u);
      // The mended article is removed by hand so that the table can equal its first image. It
      // could not stay in any case: a document number put to 0 still fails Existe, and the last
      // run below would report it.
      table->DetruireArticle(numero);
    } else {
      EXPECT_EQ(lignes, (std::vector<std::string>{c.Message + standard, MsgSuppressionArticleEffectuee + standard}));
      EXPECT_FALSE(table->Existe(numero));
    }
    EXPECT_EQ(Images(*Base.operator->(), table), autres);
    // Only the broken article was touched.
    EXPECT_EQ(Image(*table), sain);
    // Shows that the base is sound again before the next row breaks something else.
    EXPECT_TRUE(Verifier(table, TypeOptionsVerification{OV_AvecMessage}).empty());
  }
}

// A letter whose addressee and target both fail is reported twice; corrected, it is deleted at its
// addressee and its target is not tested.
TEST_F(LettresEtSMS, DestinataireSupprimeSansTesterLaCible) {
  const uint32_t lettre = Lettre([](TypeLettreEnvoyee& l) {
    l.NumeroDestinataire = Personne;
    l.NumeroCible = Personne;
  });
  const std::string standard = " (Table TXiLettreEnvoyeeDRV ArticleNumero " + std::to_string(lettre) + ")";
  // Without correction the first failure does not end the article's checks, and the lines follow
  // the order of the verifier's list, addressee before target.
  EXPECT_EQ(Verifier(Base->FLettreEnvoyee, TypeOptionsVerification{OV_AvecMessage}),
            (std::vector<std::string>{"NumeroDestinataire incorrect" + standard, "NumeroCible incorrect" + standard}));
  // Two lines and no mention of NumeroCible: the addressee's check comes first and its deletion
  // ends the checks of this letter. Swapping the two appended checks would change the field named
  // here.
  EXPECT_EQ(
      Verifier(Base->FLettreEnvoyee, TypeOptionsVerification{OV_AvecCorrection}),
      (std::vector<std::string>{"NumeroDestinataire incorrect" + standard, MsgSuppressionArticleEffectuee + standard}));
  EXPECT_FALSE(Base->FLettreEnvoyee->Existe(lettre));
}

}  // namespace NV_FICHIER
}  // namespace nv
